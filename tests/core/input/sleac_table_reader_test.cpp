// SPDX-License-Identifier: MIT
#include "input/sleac_table_reader.h"

#include <gtest/gtest.h>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks ReadSleacTable, which turns the text of a delimited table into either a list of
// TSleacArea or one TCsvFault. The first two tests read well-formed tables and compare whole
// areas, including the place each came from. The parameterised test then feeds in one broken table
// per row and compares the line, column and message of the fault.
TEST(ReadSleacTable, ReadsAnyColumnOrderQuotedNamesAndABlankPopulation) {
  const auto reading = ReadSleacTable(
      "Rec_In;Population;AREA;cases_out;Cases_In\r\n"
      "4;1200;North;3;2\r\n"
      "0;;\"South; camp\";0;0\r\n");
  // ASSERT ends the test here when a fault came back; std::get on the wrong alternative would
  // throw instead.
  ASSERT_TRUE(std::holds_alternative<std::vector<TSleacArea>>(reading));
  const auto& areas = std::get<std::vector<TSleacArea>>(reading);
  ASSERT_EQ(areas.size(), 2u);
  // The counts stand as cases_in, cases_out, rec_in whatever the file's order: the row
  // "4;1200;North;3;2" gives {2, 3, 4}. The last two numbers are the line of the row and the
  // column of the population, both counted from 1.
  EXPECT_EQ(areas[0], (TSleacArea{"North", {2, 3, 4}, 1200, 2, 2}));
  // The quotes keep the semicolon in the name from splitting the field. A blank population is
  // nullopt, yet its column is still 2 because the header names one.
  EXPECT_EQ(areas[1], (TSleacArea{"South; camp", {0, 0, 0}, std::nullopt, 3, 2}));
}

TEST(ReadSleacTable, LeavesThePopulationColumnUnnamedWhenThereIsNone) {
  const auto reading = ReadSleacTable("area,cases_in,cases_out,rec_in\nA,1,2,3\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<TSleacArea>>(reading));
  // The final 0 says that the header has no population column, which differs from a blank field
  // under one.
  EXPECT_EQ(std::get<std::vector<TSleacArea>>(reading).front(), (TSleacArea{"A", {1, 2, 3}, std::nullopt, 2, 0}));
}

struct SleacFaultRow : test_support::TNamedRow {
  std::string text;
  // Both count from 1, and the column counts fields, not characters. Column 0 marks a fault of the
  // line as a whole, such as a missing field.
  std::int64_t line, column;
  std::string message;
};

class SleacTableFaults : public testing::TestWithParam<SleacFaultRow> {};

TEST_P(SleacTableFaults, AreReportedWithTheirLineAndColumn) {
  const auto reading = ReadSleacTable(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<TCsvFault>(reading));
  const auto& fault = std::get<TCsvFault>(reading);
  EXPECT_EQ(fault.Line, GetParam().line);
  EXPECT_EQ(fault.Column, GetParam().column);
  EXPECT_EQ(fault.Message, GetParam().message);
}

// Has five columns, so a row without a population still needs its last comma: "A,1,2,3," has five
// fields, the last one empty.
constexpr const char* kHeader = "area,cases_in,cases_out,rec_in,population\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, SleacTableFaults,
    testing::Values(
        SleacFaultRow{{"EmptyFile"}, "", 1, 0, "the file is empty"},
        SleacFaultRow{{"HeaderOnly"}, kHeader, 2, 0, "the table has a header but no areas"},
        SleacFaultRow{{"MissingColumn"},
                      "area,cases_in,cases_out\nA,1,2\n",
                      1,
                      0,
                      "the header has no column \"rec_in\" (its columns are \"area\", \"cases_in\", "
                      "\"cases_out\")"},
        SleacFaultRow{{"ColumnNamedTwice"},
                      "area,cases_in,cases_out,rec_in,CASES_IN\nA,1,2,3,4\n",
                      1,
                      5,
                      "the header names the column \"cases_in\" twice, in column 2 and here"},
        SleacFaultRow{{"ShortRow"},
                      std::string(kHeader) + "A,1,2,3,\nB,1,2\n",
                      3,
                      0,
                      "expected 5 fields as in the header, found 3"},
        SleacFaultRow{{"NegativeCount"},
                      std::string(kHeader) + "A,1,-2,3,\n",
                      2,
                      3,
                      "cases_out \"-2\" is not a whole number"},
        SleacFaultRow{{"DecimalCount"},
                      std::string(kHeader) + "A,1,2,3.5,\n",
                      2,
                      4,
                      "rec_in \"3.5\" is not a whole number"},
        SleacFaultRow{{"CountTooLarge"},
                      std::string(kHeader) + "A,10001,2,3,\n",
                      2,
                      2,
                      "cases_in may not exceed 10000"},
        SleacFaultRow{{"PopulationZero"},
                      std::string(kHeader) + "A,1,2,3,0\n",
                      2,
                      5,
                      "population must be from 1 to 10000000"},
        SleacFaultRow{{"AreaWithoutName"}, std::string(kHeader) + " ,1,2,3,\n", 2, 1, "the area has no name"},
        SleacFaultRow{{"AreaNamedTwice"},
                      std::string(kHeader) + "A,1,2,3,\nB,1,2,3,\nA,0,0,0,\n",
                      4,
                      1,
                      "the area \"A\" is already listed on line 2"}),
    test_support::RowName());

}  // namespace
}  // namespace lqas
