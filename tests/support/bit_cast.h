// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstring>
#include <type_traits>

namespace lqas {

// std::bit_cast where the C++ library has it; the WebAssembly toolchain's
// does not yet, so the same copy is spelt out there.
template <class To, class From>
To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

}  // namespace lqas
