// SPDX-License-Identifier: MIT
#include "input/answer_text.h"

#include "input/csv_records.h"

namespace lqas {

std::string FoldedAnswer(std::string_view text) {
  std::string folded(TrimmedField(text));
  for (std::size_t k = 0; k < folded.size(); ++k) {
    const auto byte = static_cast<unsigned char>(folded[k]);
    if (byte >= 'A' && byte <= 'Z') {
      folded[k] = static_cast<char>(byte - 'A' + 'a');
    } else if (byte == 0xC3 && k + 1 < folded.size()) {
      // U+00C0 … U+00DE less U+00D7 (×): C3 80 … C3 9E, lower case 0x20 on.
      const auto next = static_cast<unsigned char>(folded[k + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) folded[k + 1] = static_cast<char>(next + 0x20);
      ++k;
    }
  }
  return folded;
}

}  // namespace lqas
