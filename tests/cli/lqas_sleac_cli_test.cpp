// SPDX-License-Identifier: MIT
// Runs lqas sleac on a small table whose figures were checked by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/cli_runner.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Tests that pass "-" get this file on standard input, and others name its path as FILE, so both
// ways in are exercised with the same figures.
const std::string kTable = std::string(LQAS_GOLDEN_DIR) + "/sleac_coverage.csv";

// Binary mode keeps the line ends as stored, so the comparison is byte for byte. A file that
// cannot be opened yields an empty string, which then shows up as a mismatch with the program's
// output.
std::string Golden(const char* name) {
  std::ifstream file(std::string(LQAS_GOLDEN_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The arguments are taken by value because the subcommand is inserted in front of them. With
// /dev/null as the default input, a run that reads "-" meets the end of the file at once and does
// not wait for a terminal.
CliResult RunSleac(std::vector<std::string> args, const std::string& standardInput = "/dev/null") {
  args.insert(args.begin(), "sleac");
  return RunCommand(ShellQuoted(LQAS_EXE), args, "", standardInput);
}

struct GoldenRow : test_support::TNamedRow {
  std::vector<std::string> args;
  const char* golden;
};

class SleacGolden : public testing::TestWithParam<GoldenRow> {};

// Standard error must stay empty too, so a stray warning fails the test even when the figures are
// right.
TEST_P(SleacGolden, WritesTheFiguresWorkedByHand) {
  const CliResult result = RunSleac(GetParam().args, kTable);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, Golden(GetParam().golden));
}

// Two classes: n = 100 has no decision rule. Three classes: East's
// 25 of 45 is above ⌊45 × 0.5⌋ = 22.
INSTANTIATE_TEST_SUITE_P(Forms, SleacGolden,
                         testing::Values(GoldenRow{{"TwoClassTable"}, {"-"}, "sleac_coverage_table.txt"},
                                         GoldenRow{{"OverallWithItsTests"},
                                                   {"-", "--overall", "--classes=3"},
                                                   "sleac_coverage_overall.txt"}),
                         test_support::RowName());

TEST(LqasSleac, WritesThreeClassesAsCsv) {
  const CliResult result = RunSleac({kTable, "--classes=3", "--format=csv"});
  EXPECT_EQ(result.exitCode, 0);
  // North's cf is 2 / (2 + 3) = 40.00 and its tc is (2 + 4) / (2 + 3 + 4 + 1) = 60.00. South has
  // no cases, so its cf stays blank and its class says so, while its tc is still 5 / 5. River's 50
  // of 100 equals the upper threshold and is moderate, since high needs more than that. The comma
  // in South's name forces the quotes.
  EXPECT_EQ(result.out,
            "area,cases_in,cases_out,rec_in,rec_out,cf,cf_class,tc,tc_class\n"
            "North,2,3,4,1,40.00,moderate,60.00,high\n"
            "\"South, camp\",0,0,5,0,,no cases,100.00,high\n"
            "East,25,20,4,1,55.56,high,58.00,high\n"
            "West,2,9,1,1,18.18,low,23.08,moderate\n"
            "River,50,50,0,0,50.00,moderate,50.00,moderate\n");
}

TEST(LqasSleac, WarnsOfCloseStandardsInTheTableAndBesideTheCsv) {
  const std::string warning =
      "The standards are less than 30 points apart: with samples this small, many areas will be put in the "
      "wrong class.";
  // The table carries the warning in its own text. With CSV it goes to standard error, so that a
  // program reading standard output finds the header on the first line and nothing but data after
  // it.
  const CliResult table = RunSleac({kTable, "--upper=49.99"});
  EXPECT_NE(table.out.find("\nWarning: " + warning + "\n"), std::string::npos) << table.out;
  const CliResult csv = RunSleac({kTable, "--upper=49.99", "--format=csv"});
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
            "area,cases_in,cases_out,rec_in,rec_out,cf,cf_class,tc,tc_class");
  EXPECT_EQ(csv.err, "lqas: warning: " + warning + "\n");
}

TEST(LqasSleac, RefusesAnEmptyStandardInput) {
  // The default input of RunSleac is empty. The message has "standard input" where a file's path
  // would stand.
  const CliResult result = RunSleac({"-"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "lqas: standard input: line 1: the file is empty\n");
}

TEST(LqasSleac, NamesTheCountAtFault) {
  const auto input = std::filesystem::temp_directory_path() / "lqas_sleac_bad.csv";
  std::ofstream(input) << "area,cases_in,cases_out,rec_in\nNorth,2,3,4\nSouth,2,three,4\n";
  const CliResult result = RunSleac({input.string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "lqas: " + input.string() + ": line 3, column 3: cases_out \"three\" is not a whole number\n");
  // The checks above are EXPECTs, which let the test go on after a failure, so the file is removed
  // either way.
  std::filesystem::remove(input);
}

struct UsageRow : test_support::TNamedRow {
  std::vector<std::string> args;
  const char* firstLine;
};

class SleacUsage : public testing::TestWithParam<UsageRow> {};

// A good table waits on standard input, so only the options can be at fault. Just the first line
// of standard error is compared, which leaves the wording of what follows open.
TEST_P(SleacUsage, IsRefusedWithExitTwoAndNothingPrinted) {
  const CliResult result = RunSleac(GetParam().args, kTable);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.substr(0, result.err.find('\n')), GetParam().firstLine);
}

// NoFile shows that a table on standard input does not stand in for the FILE argument: "-" has to
// be written. A factor of 0 falls just below the range, and 2.5 lies inside it but is not whole.
INSTANTIATE_TEST_SUITE_P(
    Options, SleacUsage,
    testing::Values(UsageRow{{"NoFile"}, {}, "lqas: FILE is required"},
                    UsageRow{{"FactorZero"},
                             {"-", "--recovering-factor=0"},
                             "lqas: --recovering-factor: must be a whole number from 1 to 100"},
                    UsageRow{{"FactorDecimal"},
                             {"-", "--recovering-factor=2.5"},
                             "lqas: --recovering-factor: must be a whole number from 1 to 100"},
                    UsageRow{{"FourClasses"}, {"-", "--classes=4"}, "lqas: --classes: 4 not in {2,3}"}),
    test_support::RowName());

}  // namespace
}  // namespace lqas
