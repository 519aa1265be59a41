// SPDX-License-Identifier: MIT
// The cells of a three-class tabulation carry the marks a reader's
// language gives, the English initials by default.

#include <gtest/gtest.h>

#include "report/tabulation_report.h"
#include "requests/tabulation_calculation.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Three areas of 19 answers: none, 13 and all of them positive.
std::string Records() {
  std::string records = "area,q\n";
  // Only the first element names std::pair; the element type of the list is deduced from it, and
  // the braced entries after it convert to that type.
  for (const auto& [area, positives] : {std::pair{"Low", 0}, {"Moderate", 13}, {"High", 19}})
    for (int i = 0; i < 19; ++i) records.append(area).append(i < positives ? ",yes\n" : ",no\n");
  return records;
}

struct MarksRow : test_support::TNamedRow {
  // Left as {}, the marks take their defaults L, M and H.
  TClassMarks marks;
  std::vector<std::string> cells;  // Low, Moderate, High
};

class ThreeClassCells : public testing::TestWithParam<MarksRow> {};

TEST_P(ThreeClassCells, CarryTheMarksGiven) {
  // The classes column set to 3 asks for three classes. 13 of 19 is about 68 %, between the
  // standards 50 and 80, so that area is moderate.
  const auto tabulated = Tabulate({.Records = Records(),
                                   .Indicators = "indicator,column,positive,negative,lower,upper,classes\n"
                                                 "card,q,yes,no,50,80,3\n",
                                   .AreaColumn = "area"});
  ASSERT_TRUE(std::holds_alternative<TTabulation>(tabulated));
  const TTabulation& tabulation = std::get<TTabulation>(tabulated);
  std::vector<std::string> cells;
  // There is one indicator, so its index is 0. The expected cells rely on the areas keeping the
  // order of the records; sorted by name, High would come first.
  for (std::size_t a = 0; a < tabulation.Areas.size(); ++a)
    cells.push_back(TabulationCellText(tabulation.Areas[a], tabulation.Cell(a, 0), GetParam().marks));
  EXPECT_EQ(cells, GetParam().cells);
}

// M is the same in both languages, so the low and high cells show that the marks given are used.
INSTANTIATE_TEST_SUITE_P(Rows, ThreeClassCells,
                         testing::Values(MarksRow{"english", {}, {"0/19 L", "13/19 M", "19/19 H"}},
                                         MarksRow{"french",
                                                  {.Low = "F", .Moderate = "M", .High = "É"},
                                                  {"0/19 F", "13/19 M", "19/19 É"}}),
                         test_support::RowName());

}  // namespace
}  // namespace lqas
