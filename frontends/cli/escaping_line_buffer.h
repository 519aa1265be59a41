// SPDX-License-Identifier: MIT
#pragma once

// Standard error as the commands write it: each line passed on with the
// control characters of the outside text it quotes (a file name, an
// option's value, a field) escaped by the core's EscapedControls, so that
// no message can steer the terminal it is shown on. A message of ordinary
// text passes unchanged.

#include <ostream>
#include <streambuf>
#include <string>

namespace lqas {

class EscapingLineBuffer final : public std::streambuf {
 public:
  explicit EscapingLineBuffer(std::ostream& target) : target_(target) {}
  ~EscapingLineBuffer() override;  // passes on a last line without its break

  EscapingLineBuffer(const EscapingLineBuffer&) = delete;
  EscapingLineBuffer& operator=(const EscapingLineBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  // The line so far, without its line break, escaped.
  void PassOn(bool lineEnds);

  std::ostream& target_;
  std::string line_;
};

}  // namespace lqas
