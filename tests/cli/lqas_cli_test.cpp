// SPDX-License-Identifier: MIT
// Runs the real lqas executable beside lqas-plans.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "requests/plan_calculation.h"
#include "tests/support/cli_runner.h"

namespace lqas {
namespace {

CliResult RunLqas(std::vector<std::string> args) { return RunCommand(ShellQuoted(LQAS_EXE), args); }
CliResult RunLqasPlans(const std::vector<std::string>& args) {
  return RunCommand(ShellQuoted(LQAS_PLANS_EXE), args);
}

struct SameRow {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const SameRow& row, std::ostream* os) { *os << row.name; }

class PlansWithoutPopulation : public testing::TestWithParam<SameRow> {};

TEST_P(PlansWithoutPopulation, WriteWhatLqasPlansWrites) {
  std::vector<std::string> args = {"plans"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const CliResult lqas = RunLqas(args);
  const CliResult plans = RunLqasPlans(GetParam().args);
  EXPECT_EQ(lqas.exitCode, plans.exitCode);
  EXPECT_EQ(lqas.out, plans.out);
  EXPECT_EQ(lqas.err, plans.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlansWithoutPopulation,
    testing::Values(
        SameRow{"report", {"--lower=6.3", "--upper", "30", "--lower-error=3"}},
        SameRow{"largest", {"--lower=0", "--upper=99", "--upper-error=20", "--lower-error=20"}},
        SameRow{"no_plans", {"--lower=50", "--upper=50"}},
        SameRow{"leading_spaces", {"--lower= 5", "--upper=80"}},
        SameRow{"csv", {"--lower=40", "--upper=60", "--upper-error=2", "--lower-error=2", "--format=csv"}},
        SameRow{"empty_lower", {"--lower=", "--upper=50"}},
        SameRow{"negative_lower", {"--lower=-10", "--upper=-5"}},
        SameRow{"upper_above_99", {"--lower=20", "--upper=150"}},
        SameRow{"overflow", {"--lower=1e39", "--upper=50"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LqasPlansWithPopulation, WritesTheFinitePopulationReport) {
  const CliResult result = RunLqas({"plans", "--lower=30", "--upper=80", "--population=80"});
  const auto expected = CalculatePlans(
      {.LowerStandard = "30", .UpperStandard = "80", .UpperErrorLevel = 10, .LowerErrorLevel = 10}, 80);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, std::get<TPlanCalculation>(expected).Report);
  EXPECT_NE(result.out.find("    Population size : 80\r\n"), std::string::npos);
}

TEST(LqasOc, WritesTheCurveAsCsv) {
  const CliResult result = RunLqas({"oc", "--n=19", "--d=5", "--step=50", "--format=csv"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "level,p_above\n0.00,0.000000\n50.00,0.968216\n100.00,1.000000\n");
}

TEST(LqasOc, RejectsStandardsWithTheWindowsMessage) {
  const CliResult result = RunLqas({"oc", "--n=19", "--d=5", "--lower=50", "--upper=40"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Upper level may not be less than lower level.\n");
}

TEST(LqasRules, WritesTheDefaultGridOfNineteenSizesAndEighteenTargets) {
  const CliResult result = RunLqas({"rules", "--format=csv"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1 + 19 * 18);
  EXPECT_NE(result.out.find("\n19,80,50,12,13,7,8,1\n"), std::string::npos) << result.out;
}

TEST(LqasClassify, WritesTheAreasAsCsvAndTheOverallRow) {
  const auto input = std::filesystem::temp_directory_path() / "lqas_classify_input.csv";
  std::ofstream(input) << "area,n,positives,population\nNorth,19,13,1200\n\"South, camp\",19,12,\n";
  const CliResult fromFile =
      RunLqas({"classify", input.string(), "--lower=50", "--upper=80", "--format=csv"});
  EXPECT_EQ(fromFile.exitCode, 0);
  EXPECT_EQ(fromFile.out,
            "area,n,positives,population,d,r,upper_risk,lower_risk,class\n"
            "North,19,13,1200,12,13,7,8,above\n"
            "\"South, camp\",19,12,,12,13,7,8,below\n");
  const CliResult overall =
      RunLqas({"classify", input.string(), "--lower=50", "--upper=80", "--overall", "--format=csv"});
  EXPECT_EQ(overall.out.substr(0, overall.out.find('\n')), "areas,above,below,coverage,ci_low,ci_high");
  std::filesystem::remove(input);
}

TEST(LqasClassify, NamesTheLineAndColumnOfABadRowAndPrintsNoResult) {
  const auto input = std::filesystem::temp_directory_path() / "lqas_classify_bad.csv";
  std::ofstream(input) << "area,n,positives\nNorth,19,13\nSouth,19,25\n";
  const CliResult result = RunLqas({"classify", input.string(), "--lower=50", "--upper=80"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  std::string expected = "lqas: ";
  expected.append(input.string()).append(": line 3, column 3: positives may not exceed n\n");
  EXPECT_EQ(result.err, expected);
  std::filesystem::remove(input);
}

TEST(LqasClassify, SaysWhenTheFileCannotBeRead) {
  const CliResult result = RunLqas({"classify", "/nonexistent/survey.csv", "--lower=50", "--upper=80"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "lqas: cannot read /nonexistent/survey.csv\n");
}

struct UsageRow {
  const char* name;
  std::vector<std::string> args;
  const char* mentions;
};

void PrintTo(const UsageRow& row, std::ostream* os) { *os << row.name; }

class LqasUsageErrors : public testing::TestWithParam<UsageRow> {};

TEST_P(LqasUsageErrors, PrintTheUsageAndExitWithTwo) {
  const CliResult result = RunLqas(GetParam().args);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(GetParam().mentions), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, LqasUsageErrors,
                         testing::Values(UsageRow{"no_subcommand", {}, "A subcommand is required"},
                                         UsageRow{"unknown_subcommand", {"plan"}, "plan"},
                                         UsageRow{"population_zero",
                                                  {"plans", "--lower=5", "--upper=50", "--population=0"},
                                                  "--population"},
                                         UsageRow{
                                             "population_too_large",
                                             {"plans", "--lower=5", "--upper=50", "--population=10000001"},
                                             "1 to 10000000"},
                                         UsageRow{"population_not_whole",
                                                  {"plans", "--lower=5", "--upper=50", "--population=2.5"},
                                                  "1 to 10000000"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lqas
