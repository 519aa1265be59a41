// SPDX-License-Identifier: MIT
#pragma once

// A precondition the code relies on, checked in every build: the presets
// all define NDEBUG, and a broken precondition here would loop for ever or
// read past an array rather than fail. The checks run once per call, never
// in an inner loop. The request checks (core/requests/request_checks.h)
// refuse such input before it gets here.

#include <cstdio>
#include <cstdlib>

#define LQAS_EXPECTS(condition)                                                                 \
  do {                                                                                          \
    if (!(condition)) {                                                                         \
      std::fprintf(stderr, "%s:%d: precondition failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                             \
    }                                                                                           \
  } while (false)
