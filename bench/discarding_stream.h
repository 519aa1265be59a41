// SPDX-License-Identifier: MIT
#pragma once

// A stream that takes every byte and keeps none, so that a benchmark
// measures the formatting of a long report without holding it. Writers
// stop at a failed stream, so an unopened file would not do.

#include <ostream>
#include <streambuf>

namespace lqas::bench {

class DiscardingStream : public std::ostream {
 public:
  DiscardingStream() : std::ostream(&buffer_) {}

 private:
  struct Buffer : std::streambuf {
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
  };
  Buffer buffer_;
};

}  // namespace lqas::bench
