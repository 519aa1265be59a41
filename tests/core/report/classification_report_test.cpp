// SPDX-License-Identifier: MIT
#include "report/classification_report.h"

#include <gtest/gtest.h>

#include "report/shown_name.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks that names are measured by the columns they take on screen, not by their bytes. ShownName
// puts a name on one line, cuts it to a limit and reports its width; the table test then looks for
// the same treatment in the rows of FormatClassificationTable, while the CSV has to keep the full
// name.
struct ShownRow : test_support::TNamedRow {
  std::string text;
  std::size_t maxColumns;
  std::string shown;
  std::size_t columns;
};

class ShownNames : public testing::TestWithParam<ShownRow> {};

TEST_P(ShownNames, TakeTheirColumnsOnScreenOnOneLine) {
  const TShownName shown = ShownName(GetParam().text, GetParam().maxColumns);
  EXPECT_EQ(shown.Text, GetParam().shown);
  EXPECT_EQ(shown.Columns, GetParam().columns);
}

// The ellipsis counts towards the limit. In "abcdefgh北京" it leaves nine of ten columns for
// letters; eight are taken and 北 needs two, so the cut falls before it and the width is 9. A line
// break of "\r\n" becomes one space. The stray byte's literal is split because "\xFFB" would be
// read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShownNames,
    testing::Values(ShownRow{"ascii", "North", 40, "North", 5},
                    ShownRow{"accented_letters", "Kénitra Médina", 40, "Kénitra Médina", 14},
                    ShownRow{"combining_accent", "Se\xCC\x81gou", 40, "Se\xCC\x81gou", 5},
                    ShownRow{"wide_letters", "北京", 40, "北京", 4},
                    ShownRow{"line_breaks_and_tabs", "East\r\nside\rcamp\nB\tC", 40, "East side camp B C",
                             18},
                    ShownRow{"exactly_the_limit", "abcdefghij", 10, "abcdefghij", 10},
                    ShownRow{"one_beyond_the_limit", "abcdefghijk", 10, "abcdefghi…", 10},
                    ShownRow{"cut_before_a_wide_letter", "abcdefgh北京", 10, "abcdefgh…", 9},
                    ShownRow{"stray_byte",
                             "A\xFF"
                             "B",
                             40,
                             "A\xFF"
                             "B",
                             3}),
    test_support::RowName());

TEST(FormatClassificationTable, AlignsRowsByColumnsOnScreenAndCutsLongNames) {
  const TAreaDecision above{.Rule = {.DecisionRule = 12, .UpperRisk = 7, .LowerRisk = 8, .Within = true},
                            .Class = TAreaClass::Above};
  const std::string longName(100'000, 'x');
  const std::vector<TClassificationRow> rows = {{"Ségou", 19, 13, std::nullopt, above},
                                                {"North", 19, 13, std::nullopt, above},
                                                {"East\nside", 19, 13, std::nullopt, above},
                                                {longName, 19, 13, std::nullopt, above}};
  const std::string table = FormatClassificationTable(rows, {});
  // "Ségou" is five columns but six bytes, so it gets the same 35 spaces as "North" to fill 40
  // columns; padding by bytes would give 34.
  EXPECT_NE(table.find("\nSégou" + std::string(35, ' ') + "    19   13"), std::string::npos) << table;
  EXPECT_NE(table.find("\nNorth" + std::string(35, ' ') + "    19   13"), std::string::npos) << table;
  EXPECT_NE(table.find("\nEast side" + std::string(31, ' ') + "    19   13"), std::string::npos) << table;
  EXPECT_NE(table.find("\n" + std::string(39, 'x') + "…    19   13"), std::string::npos) << table;
  // A name of 100,000 letters written whole in the table would break this bound.
  EXPECT_LT(table.size(), 2000u);
  // The CSV keeps every name whole.
  EXPECT_NE(FormatClassificationCsv(rows).find(longName + ",19,13,"), std::string::npos);
}

}  // namespace
}  // namespace lqas
