// SPDX-License-Identifier: MIT
// Runs the real lqas executable beside lqas-plans.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "requests/plan_calculation.h"
#include "tests/support/cli_runner.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Leaves the later parameters of RunCommand at their defaults. Tests that choose the program's
// standard input call RunCommand themselves and pass a path as its fourth argument.
CliResult RunLqas(std::vector<std::string> args) { return RunCommand(ShellQuoted(LQAS_EXE), args); }
CliResult RunLqasPlans(const std::vector<std::string>& args) {
  return RunCommand(ShellQuoted(LQAS_PLANS_EXE), args);
}

// The arguments after the command name: lqas gets them behind "plans", lqas-plans gets them as
// they stand.
struct SameRow : test_support::TNamedRow {
  std::vector<std::string> args;
};

class PlansWithoutPopulation : public testing::TestWithParam<SameRow> {};

// Compares the two programs with each other and not with a fixed text, so a row works whether its
// arguments give a report or an error. A change to the output of one program has to be made in the
// other; the same change in both passes here unnoticed.
TEST_P(PlansWithoutPopulation, WriteWhatLqasPlansWrites) {
  std::vector<std::string> args = {"plans"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const CliResult lqas = RunLqas(args);
  const CliResult plans = RunLqasPlans(GetParam().args);
  EXPECT_EQ(lqas.exitCode, plans.exitCode);
  EXPECT_EQ(lqas.out, plans.out);
  EXPECT_EQ(lqas.err, plans.err);
}

// The rows spell options both as one argument, "--lower=6.3", and as two, "--upper" and "30", and
// mix usable standards with empty, negative and overflowing ones. 1e39 is beyond the largest
// single-precision number, about 3.4e38.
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
    test_support::RowName());

// The command line gives no error levels while the direct call passes 10 for both, so the test
// also fixes 10 as the default of --upper-error and --lower-error.
TEST(LqasPlansWithPopulation, WritesTheFinitePopulationReport) {
  const CliResult result = RunLqas({"plans", "--lower=30", "--upper=80", "--population=80"});
  const auto expected = CalculatePlans(
      {.LowerStandard = "30", .UpperStandard = "80", .UpperErrorLevel = 10, .LowerErrorLevel = 10}, 80);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, std::get<TPlanCalculation>(expected).Report);
  // Checked apart from the equality above, which would still hold if the population line vanished
  // from the report on both sides.
  EXPECT_NE(result.out.find("    Population size : 80\r\n"), std::string::npos);
}

// The value at 50 % is the chance of more than 5 positives among 19: 1 − 16664 / 524288 =
// 0.968216. A count equal to d is therefore not above. Lines end in LF here, where the plan report
// uses CR LF.
TEST(LqasOc, WritesTheCurveAsCsv) {
  const CliResult result = RunLqas({"oc", "--n=19", "--d=5", "--step=50", "--format=csv"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, "level,p_above\n0.00,0.000000\n50.00,0.968216\n100.00,1.000000\n");
}

// A pair of standards in the wrong order gives exit code 1 and the bare message, without the
// "lqas: " that starts other errors. Wrong options and refused requests give exit code 2 in the
// tests below.
TEST(LqasOc, RejectsStandardsWithTheWindowsMessage) {
  const CliResult result = RunLqas({"oc", "--n=19", "--d=5", "--lower=50", "--upper=40"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Upper level may not be less than lower level.\n");
}

// 50 and 49.99999999 are the same Single. Where counts come from the
// texts (thresholds, positives in an area of N) the upper is below the
// lower and refused; the plan search without a population keeps comparing
// the Singles.
struct StandardOrderRow : test_support::TNamedRow {
  std::vector<std::string> args;
  // True expects exit code 1, the message about the order and no output; false checks the exit
  // code alone, since the rows run different commands with different output.
  bool refused;
};

class StandardOrder : public testing::TestWithParam<StandardOrderRow> {};

TEST_P(StandardOrder, RefusesAnUpperStandardBelowTheLowerWhereCountsComeFromTheTexts) {
  // The row's name in the file name keeps rows that run at the same time from writing and removing
  // the same file.
  const auto input = std::filesystem::temp_directory_path() /
                     ("lqas_standard_order_" + std::string(GetParam().name) + ".csv");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program opens it.
  std::ofstream(input) << "area,n,positives\nA,2,1\n";
  // Each row gets the table as standard input, though just the classify rows name it, with "-".
  const CliResult result = RunCommand(ShellQuoted(LQAS_EXE), GetParam().args, "", input.string());
  // Removed before the checks, so the early return below leaves no file behind.
  std::filesystem::remove(input);
  if (!GetParam().refused) {
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return;
  }
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Upper level may not be less than lower level.\n");
}

// Classify refuses the pair with two classes or three, with a population or without; plans and oc
// refuse it just where --population is given. The row with the two standards exchanged shows that
// their order is what gets refused, and not how close they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardOrder,
    testing::Values(
        StandardOrderRow{"classify_three_classes",
                         {"classify", "-", "--lower=50", "--upper=49.99999999", "--classes=3"},
                         true},
        StandardOrderRow{
            "classify_three_classes_in_a_population",
            {"classify", "-", "--lower=50", "--upper=49.99999999", "--classes=3", "--population=10"},
            true},
        StandardOrderRow{
            "classify_two_classes", {"classify", "-", "--lower=50", "--upper=49.99999999"}, true},
        StandardOrderRow{"classify_upper_just_above",
                         {"classify", "-", "--lower=49.99999999", "--upper=50", "--classes=3"},
                         false},
        StandardOrderRow{
            "plans_in_a_population", {"plans", "--lower=50", "--upper=49.99999999", "--population=10"}, true},
        StandardOrderRow{"plans_without_a_population", {"plans", "--lower=50", "--upper=49.99999999"}, false},
        StandardOrderRow{"oc_in_a_population",
                         {"oc", "--n=2", "--d=1", "--population=10", "--lower=50", "--upper=49.99999999"},
                         true},
        StandardOrderRow{
            "oc_without_a_population", {"oc", "--n=2", "--d=1", "--lower=50", "--upper=49.99999999"}, false}),
    test_support::RowName());

// One header line and 19 × 18 = 342 rows make 343 line ends. In the row sought, n = 19 with d = 12
// has an upper risk of 7, the 6.8 % chance of at most 12 positives at 80 %, and a lower risk of 8,
// the 8.4 % chance of 13 or more at 50 %.
TEST(LqasRules, WritesTheDefaultGridOfNineteenSizesAndEighteenTargets) {
  const CliResult result = RunLqas({"rules", "--format=csv"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1 + 19 * 18);
  EXPECT_NE(result.out.find("\n19,80,50,12,13,7,8,1\n"), std::string::npos) << result.out;
}

// A step of 3 gives 0, 3, ... 99, which is 34 levels, and 100 follows as one more row. With the
// header that makes 36 lines.
TEST(LqasOc, EndsAtOneHundredPercentWhenTheStepDoesNotDivideIt) {
  const CliResult result = RunLqas({"oc", "--n=19", "--d=5", "--step=3", "--format=csv"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.out.find("\n96.00,1.000000\n99.00,1.000000\n100.00,1.000000\n"), std::string::npos);
  EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 1 + 34 + 1);
}

// The n = 19 row, and "none" as an empty d and r in CSV and "-" in the grid.
TEST(LqasRules, ChoosesByTheConventionNamedInRule) {
  // Without --rule, target 10 still gets a rule: with d = 0 the upper risk is 0.9^19 = 13.5 %,
  // written as 14, and within is 0. For target 20 it is 0.8^19 = 1.4 %, and within is 1.
  const CliResult balanced = RunLqas({"rules", "--n=19", "--targets=10:20:10", "--format=csv"});
  EXPECT_EQ(balanced.out,
            "n,target,lower,d,r,upper_risk,lower_risk,within\n19,10,0,0,1,14,0,0\n19,20,0,0,1,1,0,1\n");
  // The table convention leaves target 10 without a rule and takes d = 1 for target 20. At most
  // one positive in 19 then has the chance 0.8^19 + 19 × 0.2 × 0.8^18 = 8.3 %, written as 8.
  const CliResult table = RunLqas({"rules", "--n=19", "--targets=10:20:10", "--rule=table", "--format=csv"});
  EXPECT_EQ(table.exitCode, 0);
  EXPECT_EQ(table.out, "n,target,lower,d,r,upper_risk,lower_risk,within\n19,10,0,,,,,0\n19,20,0,1,2,8,0,1\n");
  // A grid cell joins the CSV's d and r with a slash, so d = 1 and r = 2 read "1/2".
  const CliResult grid = RunLqas({"rules", "--n=19", "--rule=table"});
  EXPECT_NE(grid.out.find("\n 19      -     0/1     1/2     1/2     2/3     3/4"), std::string::npos)
      << grid.out;
  EXPECT_NE(grid.out.find("14/15   16/17 \n"), std::string::npos) << grid.out;
}

// With the standards 100 % apart, d and n − 1 − d tie exactly; the smaller
// d is taken, with and without a population column.
TEST(LqasClassify, ClassifiesExactTiesByTheSmallerRuleWithOrWithoutPopulations) {
  // Each area has an even n and exactly n / 2 positives, the count at which the tie decides the
  // class. For n = 14 the rules d = 6 and d = 7 tie, and 7 positives are above 6 but not above 7.
  // An area that took the larger rule would drop out of the count of areas above.
  for (const char* table :
       {"area,n,positives\nA,14,7\nB,20,10\nC,28,14\nD,12,6\n",
        "area,n,positives,population\nA,14,7,1000\nB,20,10,1000\nC,28,14,1000\nD,12,6,1000\n"}) {
    const auto input = std::filesystem::temp_directory_path() / "lqas_classify_ties.csv";
    std::ofstream(input) << table;
    const CliResult result =
        RunLqas({"classify", input.string(), "--lower=35", "--upper=65", "--overall", "--format=csv"});
    // Skips the header and compares the first two fields of the next line, areas and above. If the
    // output has no line end, npos + 1 wraps to 0 and the text is compared from its start, so
    // empty output fails the check instead of throwing.
    EXPECT_EQ(result.out.substr(result.out.find('\n') + 1, 4), "4,4,") << table;
    std::filesystem::remove(input);
  }
}

// LqasRules above shows that n = 19 has no rule for lower 0 and target 10 under the table
// convention. That is a result and not an error: the exit code is 0, the columns d, r and both
// risks stay empty, and the class says "no rule".
TEST(LqasClassify, SaysAnAreaWithoutARuleCannotBeClassified) {
  const auto input = std::filesystem::temp_directory_path() / "lqas_classify_no_rule.csv";
  std::ofstream(input) << "area,n,positives\nNorth,19,3\nSouth,19,10\n";
  const CliResult csv =
      RunLqas({"classify", input.string(), "--lower=0", "--upper=10", "--rule=table", "--format=csv"});
  EXPECT_EQ(csv.exitCode, 0);
  EXPECT_EQ(csv.out,
            "area,n,positives,population,d,r,upper_risk,lower_risk,class\n"
            "North,19,3,,,,,,no rule\nSouth,19,10,,,,,,no rule\n");
  // The summary counts these areas apart, so its three classes still add up to the number of
  // areas: 0 + 0 + 2 = 2.
  const CliResult table = RunLqas({"classify", input.string(), "--lower=0", "--upper=10", "--rule=table"});
  EXPECT_NE(table.out.find("Areas: 2, above: 0, below: 0, without a rule: 2\n"), std::string::npos)
      << table.out;
  std::filesystem::remove(input);
}

TEST(LqasClassify, WritesTheAreasAsCsvAndTheOverallRow) {
  const auto input = std::filesystem::temp_directory_path() / "lqas_classify_input.csv";
  // The two areas sit on either side of the rule d = 12: 13 positives are above, 12 are below. The
  // second also has a comma in its quoted name, which must be quoted again on output, and an empty
  // population, which is accepted and written back empty.
  std::ofstream(input) << "area,n,positives,population\nNorth,19,13,1200\n\"South, camp\",19,12,\n";
  const CliResult fromFile =
      RunLqas({"classify", input.string(), "--lower=50", "--upper=80", "--format=csv"});
  EXPECT_EQ(fromFile.exitCode, 0);
  EXPECT_EQ(fromFile.out,
            "area,n,positives,population,d,r,upper_risk,lower_risk,class\n"
            "North,19,13,1200,12,13,7,8,above\n"
            "\"South, camp\",19,12,,12,13,7,8,below\n");
  // With --overall the output starts with a header of its own instead of the one for the area
  // rows.
  const CliResult overall =
      RunLqas({"classify", input.string(), "--lower=50", "--upper=80", "--overall", "--format=csv"});
  EXPECT_EQ(overall.out.substr(0, overall.out.find('\n')), "areas,above,below,coverage,ci_low,ci_high");
  std::filesystem::remove(input);
}

// The table is written as its areas are classified, aligned to a name
// that comes only at the end.
TEST(LqasClassify, AlignsTheTableToTheWidestNameWhereverItComes) {
  const auto input = std::filesystem::temp_directory_path() / "lqas_classify_widest_last.csv";
  std::ofstream(input) << "area,n,positives\nN,19,13\nSouth camp,19,12\n";
  const CliResult result = RunLqas({"classify", input.string(), "--lower=50", "--upper=80"});
  // The three texts agree on one layout: n ends in column 16 in the header, in the row of the
  // short name and in the row of "South camp", whose 10 characters set the width. The short name
  // comes first in the input, so its padding depends on a row not yet reached.
  EXPECT_NE(result.out.find("Area           n  pos"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\nN             19   13"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\nSouth camp    19   12"), std::string::npos) << result.out;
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

struct UnreadableRow : test_support::TNamedRow {
  const char* file;           // the FILE argument
  const char* standardInput;  // what the program reads as "-"
  // Standard error without the leading "lqas: " and the final line end, which the test adds.
  const char* message;
};

class UnreadableTables : public testing::TestWithParam<UnreadableRow> {};

TEST_P(UnreadableTables, AreRefusedWithTheReasonAndNoResult) {
  const CliResult result =
      RunCommand(ShellQuoted(LQAS_EXE), {"classify", GetParam().file, "--lower=50", "--upper=80"}, "",
                 GetParam().standardInput);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, std::string("lqas: ") + GetParam().message + "\n");
}

// The /proc and /dev paths and the wording of the system errors are those of Linux in English, so
// these rows need such a system and locale. A directory can be opened there for reading and fails
// at the first read, so its row tests another step than the missing file does.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableTables,
    testing::Values(
        UnreadableRow{"missing_file", "/nonexistent/survey.csv", "/dev/null",
                      "cannot read /nonexistent/survey.csv: No such file or directory"},
        UnreadableRow{"directory", "/", "/dev/null", "cannot read /: Is a directory"},
        UnreadableRow{"directory_on_standard_input", "-", "/", "cannot read standard input: Is a directory"},
        // Its first bytes are not mapped, so the first read fails with EIO.
        UnreadableRow{"read_error", "/proc/self/mem", "/dev/null",
                      "cannot read /proc/self/mem: Input/output error"},
        UnreadableRow{"read_error_on_standard_input", "-", "/proc/self/mem",
                      "cannot read standard input: Input/output error"},
        // A device that never ends is read only up to its first line's limit.
        UnreadableRow{"endless_device", "/dev/zero", "/dev/null",
                      "/dev/zero: line 1, column 1: a control character (0x00) is not allowed"},
        UnreadableRow{"endless_standard_input", "-", "/dev/zero",
                      "standard input: line 1, column 1: a control character (0x00) is not allowed"}),
    test_support::RowName());

// Every whole-number option, and the texts none of them may read as a number.
struct WholeNumberOption : test_support::TNamedRow {
  std::vector<std::string> args;  // the command, with the option last, "=" and its value to follow
};

struct UnreadableText : test_support::TNamedRow {
  const char* text;
};

class UnreadableWholeNumbers : public testing::TestWithParam<std::tuple<WholeNumberOption, UnreadableText>> {
};

TEST_P(UnreadableWholeNumbers, AreUsageErrorsNamingTheOption) {
  const auto& [option, text] = GetParam();
  std::vector<std::string> args = option.args;
  // Extends the last argument, so "--d" and "abc" become "--d=abc".
  args.back() += std::string("=") + text.text;
  if (std::string(text.text).empty()) {
    // "--d=" is handed on as "--d" and an empty argument; give it as such.
    args.back().pop_back();
    args.emplace_back();
  }
  const CliResult result = RunLqas(args);
  EXPECT_EQ(result.exitCode, 2) << result.out;
  EXPECT_EQ(result.out, "");
  // Taken from the row and not from args, whose last element is by now "--d=abc" or the empty
  // argument.
  const std::string& optionName = option.args.back();
  EXPECT_NE(result.err.find(optionName), std::string::npos) << result.err;
}

// Combine pairs each of the 8 options with each of the 8 texts, 64 cases in all, so a new option
// is tried with the whole list of texts. The longest number is about 10^20, more than even an
// unsigned 64-bit integer holds, about 1.8 × 10^19.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableWholeNumbers,
    testing::Combine(
        testing::Values(
            WholeNumberOption{"oc_d", {"oc", "--n=19", "--d"}},
            WholeNumberOption{"oc_n", {"oc", "--d=0", "--n"}},
            WholeNumberOption{"oc_population", {"oc", "--n=19", "--d=0", "--population"}},
            WholeNumberOption{"plans_upper_error", {"plans", "--lower=5", "--upper=50", "--upper-error"}},
            WholeNumberOption{"plans_population", {"plans", "--lower=5", "--upper=50", "--population"}},
            WholeNumberOption{"rules_n", {"rules", "--n"}},
            WholeNumberOption{"rules_lower_error", {"rules", "--lower-error"}},
            WholeNumberOption{"classify_population",
                              {"classify", "-", "--lower=5", "--upper=50", "--population"}}),
        testing::Values(UnreadableText{"letters", "abc"}, UnreadableText{"negative", "-1"},
                        UnreadableText{"empty", ""}, UnreadableText{"leading_space", " 5"},
                        UnreadableText{"trailing_point", "5."}, UnreadableText{"plus_sign", "+5"},
                        UnreadableText{"beyond_64_bits", "99999999999999999999"},
                        UnreadableText{"nan", "nan"})),
    [](const auto& info) {
      // Joins the two row names, as in "oc_d_letters". GoogleTest wants case names that are unique
      // and made of letters, digits and underscores, so the row names have to keep to that.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// Zero is a value in its own right and must not be taken for a missing --d, which is a usage
// error. Just the exit code and the header are checked here.
TEST(LqasOc, ReadsDZeroAsTheRuleThatAcceptsNoPositive) {
  const CliResult result = RunLqas({"oc", "--n=19", "--d=0", "--step=50", "--format=csv"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')), "level,p_above");
}

struct RefusedRequestRow : test_support::TNamedRow {
  std::vector<std::string> args;
  const char* err;
};

class RefusedRequests : public testing::TestWithParam<RefusedRequestRow> {};

// The core's checks refuse these; lqas words the first three by its options.
TEST_P(RefusedRequests, ExitWithTwoAndOneLineOnStandardError) {
  const CliResult result = RunLqas(GetParam().args);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, GetParam().err);
}

// The third row gives no --n, so it is the default sizes that are held against the population, and
// the largest of them exceeds 20. In the last, 1:99:0.5 asks for (99 − 1) / 0.5 + 1 = 197 targets,
// well over the 100 allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRequests,
    testing::Values(
        RefusedRequestRow{"d_above_n", {"oc", "--n=19", "--d=20"}, "lqas: --d may not exceed --n\n"},
        RefusedRequestRow{"n_above_population",
                          {"oc", "--n=19", "--d=5", "--population=10"},
                          "lqas: --n may not exceed --population\n"},
        RefusedRequestRow{"largest_n_above_population",
                          {"rules", "--population=20"},
                          "lqas: --n may not exceed --population\n"},
        RefusedRequestRow{"too_many_targets",
                          {"rules", "--targets=1:99:0.5"},
                          "lqas: At most 100 targets fit the grid: choose a larger step.\n"}),
    test_support::RowName());

struct UsageRow : test_support::TNamedRow {
  std::vector<std::string> args;
  // A part that standard error must contain; the wording around it may change without breaking the
  // row. LqasUsageMessages below compares whole messages.
  const char* mentions;
};

class LqasUsageErrors : public testing::TestWithParam<UsageRow> {};

TEST_P(LqasUsageErrors, PrintTheUsageAndExitWithTwo) {
  const CliResult result = RunLqas(GetParam().args);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(GetParam().mentions), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LqasUsageErrors,
    testing::Values(
        UsageRow{"no_subcommand", {}, "A subcommand is required"},
        UsageRow{"unknown_subcommand", {"plan"}, "plan"},
        UsageRow{"population_zero", {"plans", "--lower=5", "--upper=50", "--population=0"}, "--population"},
        UsageRow{"population_too_large",
                 {"plans", "--lower=5", "--upper=50", "--population=10000001"},
                 "1 to 10000000"},
        UsageRow{"targets_step_below_a_hundredth", {"rules", "--targets=10:95:0.001"}, "the step 0.001"},
        UsageRow{"unknown_rule", {"rules", "--rule=manual"}, "--rule"},
        UsageRow{"population_not_whole",
                 {"plans", "--lower=5", "--upper=50", "--population=2.5"},
                 "1 to 10000000"}),
    test_support::RowName());

struct UsageMessageRow : test_support::TNamedRow {
  std::vector<std::string> args;
  const char* err;  // the whole of standard error
};

class LqasUsageMessages : public testing::TestWithParam<UsageMessageRow> {};

// Compares both lines exactly: the reason, then the help to ask for. That is the program's own
// help when the command is unknown, and the command's help once it is known.
TEST_P(LqasUsageMessages, NameWhatWentWrongAndHowToGetHelp) {
  const CliResult result = RunLqas(GetParam().args);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, GetParam().err);
}

// The first row lists the commands in order, so adding or renaming one means changing it here too.
// In the second, --lower and --upper are missing as well, but the unknown option is what gets
// reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, LqasUsageMessages,
    testing::Values(
        UsageMessageRow{
            "unknown_command",
            {"bogus"},
            "lqas: unknown command \"bogus\" (the commands are plans, oc, rules, classify, tabulate, sleac)\n"
            "Run 'lqas --help' for its options.\n"},
        UsageMessageRow{"unknown_option_before_a_missing_one",
                        {"plans", "--bogus"},
                        "lqas: unknown option \"--bogus\"\nRun 'lqas plans --help' for its options.\n"},
        UsageMessageRow{"missing_option",
                        {"oc", "--n=19"},
                        "lqas: --d is required\nRun 'lqas oc --help' for its options.\n"}),
    test_support::RowName());

struct StandardHintRow : test_support::TNamedRow {
  std::vector<std::string> args;
  const char* err;  // the whole of standard error
};

class StandardTextHints : public testing::TestWithParam<StandardHintRow> {};

// The window's message stays the first line; a second says how to write
// the standard only where a "%" or a "," is what kept it from a number.
TEST_P(StandardTextHints, FollowTheWindowsMessage) {
  const CliResult result = RunLqas(GetParam().args);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, GetParam().err);
}

// The whole of standard error for the rows without a hint; in the others a second line follows the
// same text.
constexpr const char* kLowerNotANumber = "You must specify a number (%) for the lower level.\n";
constexpr const char* kUpperNotANumber = "You must specify a number (%) for the upper level.\n";

// The hint shows the value rewritten: "80,5 %" loses its space and sign and gets a point, giving
// 80.5. "1,2,5" and a lone "%" leave no number to suggest, so they get the first line alone. The
// classify row reads an empty table from /dev/null, and the standard is still what it complains
// about.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardTextHints,
    testing::Values(
        StandardHintRow{"percent_sign",
                        {"plans", "--lower", "50%", "--upper=80"},
                        "You must specify a number (%) for the lower level.\n"
                        "lqas: write --lower=50: a number without %, with a point for decimals\n"},
        StandardHintRow{"decimal_comma",
                        {"plans", "--lower=0,5", "--upper=80"},
                        "You must specify a number (%) for the lower level.\n"
                        "lqas: write --lower=0.5: a number without %, with a point for decimals\n"},
        StandardHintRow{"spaced_percent_and_comma_in_the_upper",
                        {"plans", "--lower=50", "--upper=80,5 %"},
                        "You must specify a number (%) for the upper level.\n"
                        "lqas: write --upper=80.5: a number without %, with a point for decimals\n"},
        StandardHintRow{"oc_standards",
                        {"oc", "--n=19", "--d=12", "--lower=50", "--upper=80%"},
                        "You must specify a number (%) for the upper level.\n"
                        "lqas: write --upper=80: a number without %, with a point for decimals\n"},
        StandardHintRow{"classify_standards",
                        {"classify", "/dev/null", "--lower=50%", "--upper=80"},
                        "You must specify a number (%) for the lower level.\n"
                        "lqas: write --lower=50: a number without %, with a point for decimals\n"},
        StandardHintRow{"letters", {"plans", "--lower=abc", "--upper=80"}, kLowerNotANumber},
        StandardHintRow{"two_commas", {"plans", "--lower=1,2,5", "--upper=80"}, kLowerNotANumber},
        StandardHintRow{"percent_alone", {"plans", "--lower=50", "--upper=%"}, kUpperNotANumber},
        StandardHintRow{"empty", {"plans", "--lower=", "--upper=80"}, kLowerNotANumber}),
    test_support::RowName());

// The line ends around each text pin the usage to a line of its own, so extra words before or
// after it fail the check.
TEST(LqasHelp, NamesTheProgramInASubcommandsUsage) {
  const CliResult plans = RunLqas({"plans", "--help"});
  EXPECT_EQ(plans.exitCode, 0);
  EXPECT_NE(plans.out.find("\nUsage: lqas plans [OPTIONS]\n"), std::string::npos) << plans.out;
  const CliResult lqas = RunLqas({"--help"});
  EXPECT_NE(lqas.out.find("\nUsage: lqas [OPTIONS] SUBCOMMAND\n"), std::string::npos) << lqas.out;
}

// The two spaces after "--upper" are the point of the check: with one, the description would read
// on from the name of the needed option.
TEST(LqasHelp, KeepsWhatAnOptionNeedsApartFromItsDescription) {
  const CliResult oc = RunLqas({"oc", "--help"});
  EXPECT_NE(oc.out.find("--lower TEXT Needs: --upper  Lower standard"), std::string::npos) << oc.out;
}

TEST(LqasHelp, ShowsEachValueNameOnce) {
  const CliResult rules = RunLqas({"rules", "--help"});
  EXPECT_EQ(rules.exitCode, 0);
  // The space that ends each text matters: it closes the value's name, so "--gap GAP" would not
  // pass for "--gap G". The text for --step below works the same way.
  for (const char* plain : {"--n N|A-B ", "--targets FROM:TO:STEP ", "--gap G "})
    EXPECT_NE(rules.out.find(plain), std::string::npos) << plain << "\n" << rules.out;
  const CliResult oc = RunLqas({"oc", "--help"});
  EXPECT_NE(oc.out.find("--step S "), std::string::npos) << oc.out;
}

// The sentence is sought without a line break in it, so help that wraps it at a narrower width
// fails here as much as help that drops it.
TEST(LqasHelp, SaysWhatTheSixDecimalsOfTheCurveAre) {
  const CliResult oc = RunLqas({"oc", "--help"});
  EXPECT_EQ(oc.exitCode, 0);
  EXPECT_NE(oc.out.find("Without --population it is the plan search's own single-precision sum"),
            std::string::npos)
      << oc.out;
}

}  // namespace
}  // namespace lqas
