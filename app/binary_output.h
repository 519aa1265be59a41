// SPDX-License-Identifier: MIT
#pragma once

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace lqas {

// The report's lines end in CR LF and the CSV's in LF, byte for byte. The
// Windows C library would turn each LF written to a text-mode stream into
// CR LF, so the standard streams are switched to binary there.
inline void WriteStandardOutputAsBytes() {
#if defined(_WIN32)
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace lqas
