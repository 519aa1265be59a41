// SPDX-License-Identifier: MIT
#include "messages/fault_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "input/indicator_definitions_reader.h"
#include "input/survey_table_reader.h"
#include "requests/request_checks.h"
#include "requests/rule_grid_text.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using namespace test_support;

// Pins the exact words shown for refused input in four languages. The field rows run a real check
// to obtain a TFieldFault, and the file rows read a faulty table to obtain a TCsvFault; the
// message functions then word that fault in the row's language. Comparing whole strings also fixes
// the separators, no-break spaces and decimal signs of a language. The last tests cover faults
// without an id, a standard's fault carried inside a file fault, and the language codes.
constexpr auto kEnglish = TLanguage::English, kFrench = TLanguage::French, kSpanish = TLanguage::Spanish,
               kPortuguese = TLanguage::Portuguese;

// Faults as the core refuses them, and the words the workbench and the
// page show for them today.
struct FieldRow : TNamedRow {
  // A function instead of a finished fault, so that the check runs inside the test body and not
  // while the rows are being built.
  std::function<TFieldFault()> fault;
  TLanguage language;
  const char* shown;
};

// The result is dereferenced without a look, so the arguments must be ones the check refuses: 5 is
// below the smallest size 30, and 0 is below 1.
TFieldFault PopulationFault(std::int64_t population, std::int32_t smallest) {
  return *CheckPopulation(population, smallest);
}

// Starts from a grid whose fields are all acceptable and replaces the one the member pointer
// names, so the fault can come from that field alone. A step of "0.01" reads as a number but would
// give (95 - 10) / 0.01 + 1 = 8,501 targets, far beyond the 100 allowed. std::get throws if the
// changed grid is accepted after all.
TFieldFault GridFault(std::string TRuleGridText::*field, const char* text) {
  TRuleGridText grid{.FirstSampleSize = "12",
                     .LastSampleSize = "30",
                     .FirstTarget = "10",
                     .LastTarget = "95",
                     .TargetStep = "5",
                     .Gap = "30",
                     .UpperErrorLevel = "10",
                     .LowerErrorLevel = "10",
                     .Population = "",
                     .GroupSeparator = ","};
  grid.*field = text;
  return std::get<TFieldFault>(ReadRuleGridText(grid));
}

// Takes the standards as typed text, so a row can pass "x" as well as a number out of range. At
// least one of the two must be refused, since the result is dereferenced directly.
TFieldFault StandardsFault(const char* lower, const char* upper) {
  return *CheckStandards({.LowerStandard = lower, .UpperStandard = upper}, TStandardOrder::Single);
}

class FieldMessages : public testing::TestWithParam<FieldRow> {};

TEST_P(FieldMessages, WordTheFaultInItsLanguage) {
  EXPECT_EQ(FieldFaultMessage(GetParam().fault(), GetParam().language), GetParam().shown);
}

// The same limit of ten million is grouped with commas in English, narrow no-break spaces in
// French and full stops in Spanish. French also sets a no-break space before the percent sign.
INSTANTIATE_TEST_SUITE_P(
    Faults, FieldMessages,
    testing::Values(
        FieldRow{"population_english_grouped", [] { return PopulationFault(5, 30); }, kEnglish,
                 "The population size must be a whole number from 30 to 10,000,000."},
        FieldRow{"population_french", [] { return PopulationFault(5, 30); }, kFrench,
                 "La taille de la population doit être un nombre entier de 30 à 10\u202f000\u202f000."},
        FieldRow{"population_spanish", [] { return PopulationFault(0, 1); }, kSpanish,
                 "El tamaño de la población debe ser un número entero de 1 a 10.000.000."},
        FieldRow{"upper_above_maximum_french", [] { return StandardsFault("10", "99.5"); }, kFrench,
                 "Le seuil supérieur ne peut pas dépasser 99,0\u00a0%."},
        FieldRow{"upper_above_maximum_english", [] { return StandardsFault("10", "99.5"); }, kEnglish,
                 "Upper level may not exceed 99.0%."},
        FieldRow{"lower_not_a_number_portuguese", [] { return StandardsFault("x", "80"); }, kPortuguese,
                 "Indique um número (%) para o limiar inferior."},
        FieldRow{"error_level_portuguese", [] { return *CheckErrorLevels(10, 25); }, kPortuguese,
                 "O nível de erro deve ser um número inteiro de 1 a 20."},
        FieldRow{"step_spanish",
                 [] { return *CheckOcRequest({.SampleSize = 19, .DecisionRule = 3, .StepHundredths = 0}); },
                 kSpanish, "El paso debe ser de 0,01 a 100 %."},
        FieldRow{
            "target_step_unread_french", [] { return GridFault(&TRuleGridText::TargetStep, "x"); }, kFrench,
            "Le pas des objectifs doit être un nombre d'au moins 0,01\u00a0%, avec au plus deux décimales."},
        FieldRow{"too_many_targets_english", [] { return GridFault(&TRuleGridText::TargetStep, "0.01"); },
                 kEnglish, "At most 100 targets fit the grid: choose a larger step."},
        FieldRow{"gap_french",
                 [] {
                   // The request counts the gap in hundredths of a percent: 10,000 is the 100 % of
                   // the message, so 10,001 is the first value above the range.
                   TRuleTableRequest request;
                   request.Gap = 10'001;
                   return *CheckRuleGridRequest(request);
                 },
                 kFrench, "L'écart doit être de 0 à 100\u00a0%."}),
    RowName());

// A hand-built fault has no message id: every language shows its English.
TEST(FieldMessages, OfAFaultWithoutAnIdAreItsMessage) {
  const TFieldFault fault{TInputField::Gap, TReason::GapOutOfRange, "as given"};
  EXPECT_EQ(FieldFaultMessage(fault, kFrench), "as given");
}

// One faulty table with its two wordings: the bare fault, and the same words behind the place
// where it was found. A missing column belongs to the header as a whole, so its place names the
// line without a column.
struct FileRow : TNamedRow {
  const char* table;
  TLanguage language;
  const char* what;   // FileFaultMessage
  const char* where;  // CsvFaultMessage
};

class FileMessages : public testing::TestWithParam<FileRow> {};

TEST_P(FileMessages, WordTheFaultAndItsPlaceInTheLanguage) {
  // Throws, and so fails the test, if the table turns out to be readable.
  const auto fault = std::get<TCsvFault>(ReadSurveyTable(GetParam().table));
  EXPECT_EQ(FileFaultMessage(fault, GetParam().language), GetParam().what);
  EXPECT_EQ(CsvFaultMessage(fault, GetParam().language), GetParam().where);
}

// The first field is 1,001 bytes, one more than the limit. The rows keep c_str() pointers into
// this string, so it has to outlive them and must not be changed or made local.
const std::string kLongField = "area,n,positives\n" + std::string(1001, 'a') + ",19,3\n";

// The limit of 1000 shows how four digits are written: plain in English and Spanish, grouped in
// French and Portuguese. Spanish does group longer numbers, as the population row above shows.
INSTANTIATE_TEST_SUITE_P(
    Faults, FileMessages,
    testing::Values(
        FileRow{"not_a_whole_number_english", "area,n,positives\nA,19,3\nB,abc,2\n", kEnglish,
                "n \"abc\" is not a whole number", "line 3, column 2: n \"abc\" is not a whole number"},
        FileRow{"not_a_whole_number_french", "area,n,positives\nA,19,3\nB,abc,2\n", kFrench,
                "la valeur «\u00a0abc\u00a0» de la colonne n n'est pas un nombre entier",
                "ligne 3, colonne 2\u00a0: la valeur «\u00a0abc\u00a0» de la colonne n n'est pas un nombre "
                "entier"},
        FileRow{
            "column_missing_french", "area,n\nA,19\n", kFrench,
            "l'en-tête n'a pas de colonne «\u00a0positives\u00a0» (colonnes présentes\u00a0: \"area\", "
            "\"n\")",
            "ligne 1\u00a0: l'en-tête n'a pas de colonne «\u00a0positives\u00a0» (colonnes présentes\u00a0: "
            "\"area\", \"n\")"},
        FileRow{"field_too_long_english_plain", kLongField.c_str(), kEnglish,
                "the field is longer than 1000 bytes",
                "line 2, column 1: the field is longer than 1000 bytes"},
        FileRow{"field_too_long_french_grouped", kLongField.c_str(), kFrench,
                "le champ dépasse 1\u202f000 octets",
                "ligne 2, colonne 1\u00a0: le champ dépasse 1\u202f000 octets"},
        FileRow{"field_too_long_spanish_four_digits_plain", kLongField.c_str(), kSpanish,
                "el campo supera los 1000 bytes", "línea 2, columna 1: el campo supera los 1000 bytes"},
        FileRow{"field_too_long_portuguese_grouped", kLongField.c_str(), kPortuguese,
                "o campo tem mais de 1.000 bytes", "linha 2, coluna 1: o campo tem mais de 1.000 bytes"}),
    RowName());

// An indicator's refused standard is worded as the standard's own fault.
TEST(FileMessages, OfARefusedStandardAreTheStandardsOwn) {
  const auto reading =
      ReadIndicatorDefinitions("indicator,column,positive,negative,lower,upper\nQ1,q1,yes,no,50,abc\n");
  const auto fault = std::get<TCsvFault>(reading);
  // The file fault carries the standard's own fault, and the Spanish words below are worded for
  // that field, without the line or column.
  ASSERT_TRUE(fault.Standard);
  EXPECT_EQ(FileFaultMessage(fault, kSpanish), "Indique un número (%) para el umbral superior.");
  // English needs no rewording here: it is the message the reader already put in the fault.
  EXPECT_EQ(FileFaultMessage(fault, kEnglish), fault.Message);
}

// Codes must survive the way there and back. An unknown code gives nullopt, and so does "EN",
// because case counts; a caller has to choose its own fallback.
TEST(Languages, AreNamedByTheirCodes) {
  for (const TLanguage language : {kEnglish, kFrench, kSpanish, kPortuguese})
    EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
  EXPECT_EQ(LanguageCode(kPortuguese), "pt");
  EXPECT_EQ(LanguageFromCode("de"), std::nullopt);
  EXPECT_EQ(LanguageFromCode("EN"), std::nullopt);
}

}  // namespace
}  // namespace lqas
