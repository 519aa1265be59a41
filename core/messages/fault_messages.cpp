// SPDX-License-Identifier: MIT
#include "messages/fault_messages.h"

#include "catalogue/catalogue.h"

namespace lqas {

namespace {

// Words a fault by using the TLanguage value as a column number in the catalogue. LanguageFromCode
// goes the other way, casting a position in kCatalogueCodes to a TLanguage, so the enum, the codes
// and the columns must share one order; this assertion checks only their number.
static_assert(static_cast<std::size_t>(TLanguage::Portuguese) + 1 == kCatalogueLanguages,
              "one language for each of the catalogue's columns, in its order");

std::size_t Column(TLanguage language) { return static_cast<std::size_t>(language); }

}  // namespace

std::optional<TLanguage> LanguageFromCode(std::string_view code) {
  // The match is exact: "EN" or "fr-FR" finds nothing.
  for (std::size_t k = 0; k < kCatalogueCodes.size(); ++k)
    if (kCatalogueCodes[k] == code) return static_cast<TLanguage>(k);
  return std::nullopt;
}

std::string_view LanguageCode(TLanguage language) { return kCatalogueCodes[Column(language)]; }

std::string FieldFaultMessage(const TFieldFault& fault, TLanguage language) {
  return FieldFaultWords(fault, Column(language));
}

std::string FileFaultMessage(const TCsvFault& fault, TLanguage language) {
  return FileFaultWords(fault, Column(language));
}

std::string CsvFaultMessage(const TCsvFault& fault, TLanguage language) {
  return CsvFaultWords(fault, Column(language));
}

}  // namespace lqas
