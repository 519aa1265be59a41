// SPDX-License-Identifier: MIT
// The SLEAC table reader and calculation behind lqas sleac, on any bytes:
// every input must end in a result or a fault, within the limits, with
// its report and CSV written.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input/csv_records.h"
#include "requests/sleac_calculation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lqas;
  // The first byte, when there is one, picks the classes, the overall
  // form and the recovering factor.
  const std::uint8_t choice = size > 0 ? data[0] : 0;
  const std::string_view table(reinterpret_cast<const char*>(data), size);
  const TSleacResult result = CalculateSleac({.Table = table,
                                              .Classes = choice % 2 == 1 ? 3 : 2,
                                              .RecoveringFactor = 1 + (choice >> 2) % kMaxRecoveringFactor,
                                              .Overall = (choice & 2) != 0});
  if (const TFileFault* fault = FileFaultOf(result)) (void)DescribeCsvFault(fault->Fault);
  return 0;
}
