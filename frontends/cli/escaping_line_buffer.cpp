// SPDX-License-Identifier: MIT
#include "cli/escaping_line_buffer.h"

#include "report/shown_name.h"

namespace lqas {

EscapingLineBuffer::~EscapingLineBuffer() {
  if (!line_.empty()) PassOn(false);
  target_.flush();
}

std::streambuf::int_type EscapingLineBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize EscapingLineBuffer::xsputn(const char* text, std::streamsize count) {
  for (std::streamsize k = 0; k < count; ++k) {
    if (text[k] == '\n')
      PassOn(true);
    else
      line_ += text[k];
  }
  return target_ ? count : 0;
}

int EscapingLineBuffer::sync() {
  // A line cut here would split a character's bytes, so only whole
  // lines pass until the end.
  target_.flush();
  return target_ ? 0 : -1;
}

void EscapingLineBuffer::PassOn(bool lineEnds) {
  target_ << EscapedControls(line_);
  if (lineEnds) target_ << '\n';
  line_.clear();
}

}  // namespace lqas
