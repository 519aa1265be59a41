// SPDX-License-Identifier: MIT
#include "messages/fault_messages.h"

#include <array>

#include "input/csv_records.h"

namespace lqas {

namespace {

constexpr std::array<std::string_view, 4> kCodes = {"en", "fr", "es", "pt"};

}  // namespace

std::optional<TLanguage> LanguageFromCode(std::string_view code) {
  for (std::size_t k = 0; k < kCodes.size(); ++k)
    if (kCodes[k] == code) return static_cast<TLanguage>(k);
  return std::nullopt;
}

std::string_view LanguageCode(TLanguage language) { return kCodes[static_cast<std::size_t>(language)]; }

std::string FieldFaultMessage(const TFieldFault& fault, TLanguage) { return fault.Message; }

std::string FileFaultMessage(const TCsvFault& fault, TLanguage) { return fault.Message; }

std::string CsvFaultMessage(const TCsvFault& fault, TLanguage) { return DescribeCsvFault(fault); }

}  // namespace lqas
