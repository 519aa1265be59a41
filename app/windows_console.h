// SPDX-License-Identifier: MIT
#pragma once

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace lqas {

// The programs write UTF-8, and a Windows console shows its own code page
// unless told otherwise. That code page belongs to the console, which
// outlives the program, so it is put back at the end.
class TUtf8Console {
 public:
  TUtf8Console() {
#if defined(_WIN32)
    FormerCodePage = GetConsoleOutputCP();  // 0 without a console
    if (FormerCodePage != 0) SetConsoleOutputCP(CP_UTF8);
#endif
  }
  ~TUtf8Console() {
#if defined(_WIN32)
    if (FormerCodePage != 0) SetConsoleOutputCP(FormerCodePage);
#endif
  }
  TUtf8Console(const TUtf8Console&) = delete;
  TUtf8Console& operator=(const TUtf8Console&) = delete;

 private:
#if defined(_WIN32)
  UINT FormerCodePage = 0;
#endif
};

}  // namespace lqas
