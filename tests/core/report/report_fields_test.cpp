// SPDX-License-Identifier: MIT
// A text cell of a CSV meant for a spreadsheet never runs as a formula;
// one meant for a script, and every number, is written as it is.

#include "report/report_fields.h"

#include <gtest/gtest.h>

#include "report/classification_report.h"
#include "report/tabulation_report.h"
#include "requests/tabulation_calculation.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks how text cells are written in CSV for two kinds of reader, first through CsvTextField
// alone and then through the classification and tabulation formatters. For spreadsheets, a cell
// whose first character could start a formula gets an apostrophe in front; for scripts the text
// stays as given apart from CSV quoting. The formatter tests use area and indicator names that
// start with such characters and compare both outputs, so they also show that number cells stay
// the same.
struct TextCellRow : test_support::TNamedRow {
  std::string text, forScripts, forSpreadsheets;
};

class CsvTextCells : public testing::TestWithParam<TextCellRow> {};

TEST_P(CsvTextCells, RunNoFormulaInASpreadsheet) {
  EXPECT_EQ(CsvTextField(GetParam().text, TCsvFor::Scripts), GetParam().forScripts);
  EXPECT_EQ(CsvTextField(GetParam().text, TCsvFor::Spreadsheets), GetParam().forSpreadsheets);
}

// The apostrophe is added before quoting, so it lands inside the quotes, as the carriage return
// row shows. Only the first character counts: a leading space or an apostrophe already there
// leaves the cell unchanged. Inner quotes are doubled for both readers.
INSTANTIATE_TEST_SUITE_P(
    Rows, CsvTextCells,
    testing::Values(TextCellRow{"plain", "North", "North", "North"}, TextCellRow{"empty", "", "", ""},
                    TextCellRow{"equals", "=1+1", "=1+1", "'=1+1"},
                    TextCellRow{"plus", "+33 1", "+33 1", "'+33 1"}, TextCellRow{"minus", "-5", "-5", "'-5"},
                    TextCellRow{"at", "@SUM(A1)", "@SUM(A1)", "'@SUM(A1)"},
                    TextCellRow{"tab", "\tx", "\tx", "'\tx"},
                    TextCellRow{"carriage_return", "\rx", "\"\rx\"", "\"'\rx\""},
                    TextCellRow{"hyperlink_quoted", "=HYPERLINK(\"http://a.example/\"&A2,\"click\")",
                                "\"=HYPERLINK(\"\"http://a.example/\"\"&A2,\"\"click\"\")\"",
                                "\"'=HYPERLINK(\"\"http://a.example/\"\"&A2,\"\"click\"\")\""},
                    TextCellRow{"sign_not_first", "North-East = 2", "North-East = 2", "North-East = 2"},
                    TextCellRow{"space_first", " =1", " =1", " =1"},
                    TextCellRow{"apostrophe_first", "'=1", "'=1", "'=1"}),
    test_support::RowName());

TEST(SpreadsheetCsv, NeutralisesTheNamesAndNoNumber) {
  // The r column is d + 1, so a decision rule of 12 is written as 12,13.
  const TAreaDecision below{.Rule = {.DecisionRule = 12, .UpperRisk = 7, .LowerRisk = 8, .Within = true},
                            .Class = TAreaClass::Below};
  // One name needs CSV quoting as well as the apostrophe, the other only the apostrophe. The first
  // row has no population and gives an empty cell.
  const std::vector<TClassificationRow> rows = {{"=HYPERLINK(\"x\")", 19, 3, std::nullopt, below},
                                                {"-North", 19, 3, 199, below}};
  const std::string header = "area,n,positives,population,d,r,upper_risk,lower_risk,class\n";
  EXPECT_EQ(FormatClassificationCsv(rows),
            header + "\"=HYPERLINK(\"\"x\"\")\",19,3,,12,13,7,8,below\n-North,19,3,199,12,13,7,8,below\n");
  EXPECT_EQ(FormatClassificationCsv(rows, TCsvFor::Spreadsheets),
            header + "\"'=HYPERLINK(\"\"x\"\")\",19,3,,12,13,7,8,below\n'-North,19,3,199,12,13,7,8,below\n");

  const auto tabulated =
      Tabulate({.Records = "area,q\n@North,yes\n@North,no\n",
                .Indicators = "indicator,column,positive,negative,lower,upper\n+card,q,yes,no,50,80\n",
                .AreaColumn = "area"});
  ASSERT_TRUE(std::holds_alternative<TTabulation>(tabulated));
  const TTabulation& tabulation = std::get<TTabulation>(tabulated);
  const std::string forScripts = FormatTabulationCsv(tabulation);
  const std::string forSpreadsheets = FormatTabulationCsv(tabulation, TCsvFor::Spreadsheets);
  // The text is cut at the first LF, which drops the header and keeps the data rows. With two
  // answers, one of them yes, and d = 1, the risks are 1 - 0.8² = 36 % and 0.5² = 25 %.
  EXPECT_EQ(forScripts.substr(forScripts.find('\n')), "\n+card,@North,2,1,0,,1,2,,,36,25,below\n");
  EXPECT_EQ(forSpreadsheets.substr(forSpreadsheets.find('\n')),
            "\n'+card,'@North,2,1,0,,1,2,,,36,25,below\n");
  const std::string overall = FormatTabulationOverallCsv(tabulation, TCsvFor::Spreadsheets);
  EXPECT_EQ(overall.substr(overall.find('\n') + 1, 7), "'+card,");
  // The position is found in the spreadsheet text and used on the script text, which works because
  // both headers have the same length.
  EXPECT_EQ(FormatTabulationOverallCsv(tabulation).substr(overall.find('\n') + 1, 6), "+card,");
}

}  // namespace
}  // namespace lqas
