// SPDX-License-Identifier: MIT
#pragma once

// A fault's words in one of the languages the front ends speak, made from
// its reason and the values it carries: the one wording every front end
// shows, so that none keeps a translation of its own.

#include <optional>
#include <string>
#include <string_view>

#include "input/file_fault.h"
#include "input/input_fault.h"

namespace lqas {

enum class TLanguage { English, French, Spanish, Portuguese };

// "en", "fr", "es", "pt"; nothing for a language the catalogue lacks.
std::optional<TLanguage> LanguageFromCode(std::string_view code);
std::string_view LanguageCode(TLanguage language);

// Why a field is refused, its numbers in the language's notation.
std::string FieldFaultMessage(const TFieldFault& fault, TLanguage language);

// What is wrong at the line.
std::string FileFaultMessage(const TCsvFault& fault, TLanguage language);

// "line 4, column 2: …", all of it in the language.
std::string CsvFaultMessage(const TCsvFault& fault, TLanguage language);

}  // namespace lqas
