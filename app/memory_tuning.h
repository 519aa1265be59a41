// SPDX-License-Identifier: MIT
#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lqas {

// A large report and its plan list are a few hundred kilobytes, freed after
// each calculation. glibc by default hands such blocks back to the kernel
// and takes them again on the next calculation, and each new page costs a
// fault: on virtual machines that doubles the time of a whole calculation.
// Keeping freed memory in the process avoids that.
inline void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

}  // namespace lqas
