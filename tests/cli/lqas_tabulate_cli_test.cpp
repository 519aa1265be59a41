// SPDX-License-Identifier: MIT
// lqas tabulate and lqas classify --classes=3, run as a script runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/cli_runner.h"
#include "tests/support/named_rows.h"
#include "tests/support/tabulation_fixture.h"

namespace lqas {
namespace {

using namespace test_support;

// Standard input is empty unless a test supplies a file, so a run can never wait for a terminal.
CliResult RunLqas(const std::vector<std::string>& args, const std::string& standardInput = "/dev/null") {
  return RunCommand(ShellQuoted(LQAS_EXE), args, "", standardInput);
}

// The fixture's three files in a folder of their own, removed afterwards.
class FixtureFiles : public testing::Test {
 protected:
  void SetUp() override {
    // Naming the folder after the running test keeps tests that run at the same time apart. The
    // name of a parameterised test contains a "/", so the path can be more than one level deep and
    // needs create_directories.
    folder_ = std::filesystem::temp_directory_path() /
              ("lqas_tabulate_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
    Write("records.csv", kFixtureRecords);
    Write("indicators.csv", kFixtureIndicators);
    Write("areas.csv", kFixtureAreas);
  }
  // GoogleTest calls this after a failed ASSERT as well, so the folder goes away in that case too.
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // An existing file is replaced, which is how tests swap one fixture file for their own. Binary
  // mode keeps "\r\n" and "\n" in the text as given, and the temporary stream closes the file
  // before the path is returned.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return Path(name);
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  // The part common to the fixture's runs: records, indicators and the area column. The caller
  // adds --areas, the format or --overall. Tests with another area column build their own command.
  std::vector<std::string> Tabulate(std::vector<std::string> more) const {
    std::vector<std::string> args = {"tabulate", Path("records.csv"),
                                     "--indicators=" + Path("indicators.csv"),
                                     std::string("--area=") + kFixtureAreaColumn};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  std::filesystem::path folder_;
};

TEST_F(FixtureFiles, TabulateWritesARowPerIndicatorAndAreaAsCsv) {
  const CliResult result = RunLqas(Tabulate({"--areas=" + Path("areas.csv"), "--format=csv"}));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Two-class rows fill d and r, three-class rows d_low and d_high, and an area without records
  // stops after n = 0. Sud's 3 positives reach r = 2 and are above; Nord's 3 miss r = 4 and are
  // below. The population enters the risks: for Nord, 4 or more of 5 at 50 % is 18.75 % without
  // it, which would print as 19, but 18.43 % in an area of 200.
  EXPECT_EQ(result.out,
            "indicator,area,n,positives,excluded,population,d,r,d_low,d_high,upper_risk,lower_risk,class\n"
            "Measles,Sud,3,3,1,120,1,2,,,10,50,above\n"
            "Measles,Nord,5,3,1,200,3,4,,,26,18,below\n"
            "Measles,Est,0,,,,,,,,,,\n"
            "Bed net,Sud,3,2,1,120,,,1,2,21,6,moderate\n"
            "Bed net,Nord,4,3,2,200,,,1,2,8,18,high\n"
            "Bed net,Est,0,,,,,,,,,,\n");
}

// The two-class rows are what lqas classify writes for the same counts.
TEST_F(FixtureFiles, TabulateGivesTheRulesAndClassesOfLqasClassify) {
  // These are the n, positives and population of the Measles rows for Sud and Nord, so a rule
  // changed in just one of the two commands makes one of the tests fail.
  const std::string table = Write("counts.csv", "area,n,positives,population\nSud,3,3,120\nNord,5,3,200\n");
  const CliResult classify = RunLqas({"classify", table, "--lower=50", "--upper=80", "--format=csv"});
  EXPECT_EQ(classify.out,
            "area,n,positives,population,d,r,upper_risk,lower_risk,class\n"
            "Sud,3,3,120,1,2,10,50,above\n"
            "Nord,5,3,200,3,4,26,18,below\n");
}

TEST_F(FixtureFiles, TabulateWritesEachIndicatorsCountsAndCoverageWithOverall) {
  const CliResult result = RunLqas(Tabulate({"--areas=" + Path("areas.csv"), "--format=csv", "--overall"}));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Coverage is weighted by population: Measles is (120 × 3/3 + 200 × 3/5) / 320 = 75.00 %. Est
  // has no records and counts neither in areas nor in the weights. Sud's answers do not vary, so
  // Nord alone gives the half-width, 1.96 × 200/320 × √(0.6 × 0.4 / 4 × (1 − 5/200)) = 29.63
  // points. The upper end would be 104.63 and is held at 100.
  EXPECT_EQ(result.out,
            "indicator,areas,above,below,low,moderate,high,coverage,ci_low,ci_high\n"
            "Measles,2,1,1,,,,75.00,45.37,100.00\n"
            "Bed net,2,,,0,1,1,71.88,33.09,100.00\n");
}

TEST_F(FixtureFiles, TabulatePrintsTheTableAsTeamsFillIt) {
  const CliResult result = RunLqas(Tabulate({"--areas=" + Path("areas.csv")}));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const std::string rows =
      "Area  Measles  Bed net\n"
      "Sud   3/3 ▲*   2/3 M\n"
      "Nord  3/5 ▼*   3/4 H\n"
      "Est   -        -\n"
      "\n"
      "Measles: 2 areas (above 1, below 1); coverage 75.00%, 95% interval 45.37% to 100.00%, weighted by "
      "population\n"
      "Bed net: 2 areas (low 0, moderate 1, high 1); coverage 71.88%, 95% interval 33.09% to 100.00%, "
      "weighted "
      "by population\n";
  // Only the end of the output is compared, so the text above the table may change freely. This
  // has to be an ASSERT: with a shorter output the unsigned subtraction below would wrap and
  // substr would throw.
  ASSERT_GE(result.out.size(), rows.size());
  EXPECT_EQ(result.out.substr(result.out.size() - rows.size()), rows) << result.out;
}

// With the printed tables' convention an n can have no rule at all: its
// cell says so with its own mark, apart from the "-" of an area without
// records.
TEST_F(FixtureFiles, TabulateMarksAnAreaWhoseNHasNoRule) {
  // These calls replace what SetUp wrote. A has one record, B nine and C none, so A's cell shows a
  // count without a rule and C's no count at all. The blank populations are accepted.
  Write("records.csv",
        "area,vaccinated\nA,yes\nB,yes\nB,no\nB,yes\nB,yes\nB,yes\nB,yes\nB,yes\nB,yes\nB,yes\n");
  Write("indicators.csv",
        "indicator,column,positive,negative,lower,upper\nMeasles,vaccinated,yes,no,50,80\n");
  Write("areas.csv", "area,population\nA,\nB,\nC,\n");
  const CliResult result = RunLqas({"tabulate", Path("records.csv"), "--indicators=" + Path("indicators.csv"),
                                    "--area=area", "--areas=" + Path("areas.csv"), "--rule=table"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("A     1/1 ?\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("C     -\n"), std::string::npos) << result.out;
}

TEST_F(FixtureFiles, TabulateCountsASingleAreaInTheSingular) {
  Write("records.csv", "area,vaccinated\nA,yes\nA,no\n");
  Write("indicators.csv",
        "indicator,column,positive,negative,lower,upper\nMeasles,vaccinated,yes,no,50,80\n");
  // Without --areas the areas come from the records alone, here just A with 1 positive of 2.
  const CliResult result =
      RunLqas({"tabulate", Path("records.csv"), "--indicators=" + Path("indicators.csv"), "--area=area"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("Measles: 1 area (above 0, below 1)"), std::string::npos) << result.out;
}

struct FileFault : TNamedRow {
  const char* file;  // the fixture file replaced
  const char* text;
  const char* message;  // after "lqas: PATH: "
};

// FixtureFiles already derives from testing::Test, so the parameter is added through
// WithParamInterface. TestWithParam would bring in a second Test base.
class TabulateFaults : public FixtureFiles, public testing::WithParamInterface<FileFault> {};

TEST_P(TabulateFaults, NameTheFileLineAndColumnAndPrintNoResult) {
  // SetUp has written three good files and this overwrites one of them, so the message can have
  // only one cause.
  Write(GetParam().file, GetParam().text);
  const CliResult result = RunLqas(Tabulate({"--areas=" + Path("areas.csv")}));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "lqas: " + Path(GetParam().file) + ": " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabulateFaults,
    testing::Values(
        FileFault{"records", "records.csv",
                  "\"Supervision area\";\"child_vaccinated\";\"bednet_use\"\r\nNord;yes;no\r\nSud;Oui;no\r\n",
                  "line 3, column 2: the answer \"Oui\" in the column \"child_vaccinated\" is in none of the "
                  "lists of the indicator \"Measles\""},
        FileFault{"indicators", "indicators.csv",
                  "indicator,column,positive,negative,lower,upper\nMeasles,child_vaccinated,yes,no,50,101\n",
                  "line 2, column 6: Upper level may not exceed 99.0%."},
        // The same Single, but the thresholds come from the texts.
        FileFault{"indicators_upper_exactly_below", "indicators.csv",
                  "indicator,column,positive,negative,lower,upper,classes\n"
                  "Measles,child_vaccinated,yes,no,50,49.99999999,3\n",
                  "line 2, column 6: Upper level may not be less than lower level."},
        FileFault{
            "areas", "areas.csv", "area,population\nSud,120\nNord,4\n",
            "line 3, column 2: the population 4 of the area \"Nord\" is below its n of 5 for the indicator "
            "\"Measles\""}),
    RowName());

TEST_F(FixtureFiles, TabulateSaysAFileCannotBeRead) {
  // The file is never written. A file that cannot be opened has no line to name, so the message
  // gives the system's reason after the path.
  const CliResult result = RunLqas(Tabulate({"--areas=" + Path("missing.csv")}));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "lqas: cannot read " + Path("missing.csv") + ": No such file or directory\n");
}

// Outside text a message quotes, escaped so that it cannot steer the
// terminal: "{dir}/" stands for the fixture's folder; a row's copy is
// the fixture's records written under that name.
struct EscapedRow : TNamedRow {
  std::vector<std::string> args;
  std::string copy, err;
};

class EscapedMessages : public FixtureFiles, public testing::WithParamInterface<EscapedRow> {};

TEST_P(EscapedMessages, ShowControlCharactersAsEscapes) {
  // The folder is known only once SetUp has run, while the rows are built before that, hence the
  // placeholder. Path("") ends in a separator, so it replaces all six characters of "{dir}/". The
  // loop ends because the inserted path does not contain the placeholder.
  const auto inFolder = [&](std::string text) {
    for (std::size_t at; (at = text.find("{dir}/")) != std::string::npos;) text.replace(at, 6, Path(""));
    return text;
  };
  // An empty copy leaves the named file absent, and the message comes from the failed opening.
  // Otherwise the file exists under the odd name and the run gets as far as its header.
  if (!GetParam().copy.empty()) Write(GetParam().copy, kFixtureRecords);
  std::vector<std::string> args;
  for (const std::string& arg : GetParam().args) args.push_back(inFolder(arg));
  const CliResult result = RunLqas(args);
  // The rows mix failures in files with a usage error, whose exit codes differ, so any code but
  // zero will do.
  EXPECT_NE(result.exitCode, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, inFolder(GetParam().err));
}

// The first sequence sets a terminal's title and ends at the bell character, the second clears the
// screen. Printed raw, both would act on the terminal of whoever reads the message.
const std::string kEvil = "evil\x1B]0;owned\a\x1B[2J";
const std::string kEvilShown = "evil\\x1b]0;owned\\a\\x1b[2J";

INSTANTIATE_TEST_SUITE_P(
    Cases, EscapedMessages,
    testing::Values(
        EscapedRow{"records_that_cannot_be_read",
                   {"tabulate", "{dir}/" + kEvil, "--indicators={dir}/indicators.csv", "--area=a"},
                   "",
                   "lqas: cannot read {dir}/" + kEvilShown + ": No such file or directory\n"},
        EscapedRow{"indicators_that_cannot_be_read",
                   {"tabulate", "{dir}/records.csv", "--indicators={dir}/" + kEvil, "--area=a"},
                   "",
                   "lqas: cannot read {dir}/" + kEvilShown + ": No such file or directory\n"},
        EscapedRow{"a_fault_in_records_so_named",
                   {"tabulate", "{dir}/" + kEvil, "--indicators={dir}/indicators.csv", "--area=area"},
                   kEvil,
                   "lqas: {dir}/" + kEvilShown +
                       ": line 1: the header has no column \"area\" "
                       "(its columns are \"_uuid\", \"Supervision area\", \"child_vaccinated\", "
                       "\"bednet_use\", \"remarks\")\n"},
        EscapedRow{
            "the_area_column",
            {"tabulate", "{dir}/records.csv", "--indicators={dir}/indicators.csv", "--area=\x1B[2J\t\x7F"},
            "",
            "lqas: {dir}/records.csv: line 1: the header has no column \"\\x1b[2J\\t\\x7f\" "
            "(its columns are \"_uuid\", \"Supervision area\", \"child_vaccinated\", \"bednet_use\", "
            "\"remarks\")\n"},
        EscapedRow{"a_survey_table_that_cannot_be_read",
                   {"classify", "{dir}/" + kEvil, "--lower=50", "--upper=80"},
                   "",
                   "lqas: cannot read {dir}/" + kEvilShown + ": No such file or directory\n"},
        EscapedRow{"a_fault_in_a_survey_table_so_named",
                   {"classify", "{dir}/" + kEvil, "--lower=50", "--upper=80"},
                   kEvil,
                   "lqas: {dir}/" + kEvilShown +
                       ": line 1: the header has no column \"area\" "
                       "(its columns are \"_uuid\", \"Supervision area\", \"child_vaccinated\", "
                       "\"bednet_use\", \"remarks\")\n"},
        // A name that reads backwards after U+202E, a C1 control, a byte
        // that is not UTF-8; "é" and a backslash stay as they are.
        EscapedRow{"direction_and_c1_controls_and_stray_bytes",
                   {"tabulate",
                    "{dir}/r\xE2\x80\xAE"
                    "vsc.\xC2\x9B\xFF\\é",
                    "--indicators=i", "--area=a"},
                   "",
                   "lqas: cannot read {dir}/r\\u202evsc.\\u009b\\xff\\é: No such file or directory\n"},
        EscapedRow{"an_unknown_option",
                   {"tabulate", "--\x1B[31m"},
                   "",
                   "lqas: unknown option \"--\\x1b[31m\"\nRun 'lqas tabulate --help' for its options.\n"}),
    RowName());

struct UsageRow : TNamedRow {
  std::vector<std::string> args;
};

class TabulateUsage : public testing::TestWithParam<UsageRow> {};

TEST_P(TabulateUsage, IsAUsageError) {
  const CliResult result = RunLqas(GetParam().args);
  EXPECT_EQ(result.exitCode, 2) << result.err;
  EXPECT_EQ(result.out, "");
}

// The suite creates none of the files it names, and a file that cannot be read gives exit code 1,
// so a 2 shows that the options are checked before any file is opened. Standard input can be read
// only once, which rules out "-" for both the records and the indicators.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabulateUsage,
    testing::Values(
        UsageRow{"no_indicators", {"tabulate", "records.csv", "--area=area"}},
        UsageRow{"no_area_column", {"tabulate", "records.csv", "--indicators=i.csv"}},
        UsageRow{"unknown_format", {"tabulate", "r.csv", "--indicators=i.csv", "--area=a", "--format=pdf"}},
        UsageRow{"classes_four", {"classify", "-", "--lower=40", "--upper=60", "--classes=4"}},
        UsageRow{"two_files_from_standard_input", {"tabulate", "-", "--indicators=-", "--area=a"}}),
    RowName());

// d_low = ⌊n × lower / 100⌋ and d_high = ⌊n × upper / 100⌋ by hand; the
// risks P(high) at the lower standard and P(low) at the upper are the
// binomial (or hypergeometric) tails summed exactly apart: at n = 10, 40
// and 60 %, P(X > 6 | 0.4) = 5.48 % and P(X ≤ 4 | 0.6) = 16.62 %; in an
// area of 20 (K = 8 and 12), 0.99 % and 8.49 %.
struct ThreeClassRow : TNamedRow {
  // The standards stay texts so that they reach the program digit for digit. A floating-point
  // field would already have rounded 69.99999999999999999 to 70.
  const char* lower;
  const char* upper;
  const char* table;
  const char* csv;  // without the header
};

class ClassifyThreeClasses : public testing::TestWithParam<ThreeClassRow> {};

TEST_P(ClassifyThreeClasses, UseThresholdsCountedFromTheStandardsText) {
  // The row's name in the file name keeps the cases from overwriting each other when they run side
  // by side.
  const auto input = std::filesystem::temp_directory_path() / ("lqas_three_" + std::string(GetParam().name));
  std::ofstream(input) << GetParam().table;
  const CliResult result =
      RunLqas({"classify", input.string(), std::string("--lower=") + GetParam().lower,
               std::string("--upper=") + GetParam().upper, "--classes=3", "--format=csv"});
  std::filesystem::remove(input);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(
      result.out,
      std::string("area,n,positives,population,d_low,d_high,upper_risk,lower_risk,class\n") + GetParam().csv);
}

// Up to d_low positives is low, more than d_high is high, and anything between is moderate. With 4
// and 6 at n = 10, A's 4 is low, 5 and 6 are moderate and 7 is high. The risks are printed as
// whole percentages: 16.62 becomes the upper_risk of 17 and 5.48 the lower_risk of 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassifyThreeClasses,
    testing::Values(
        ThreeClassRow{"binomial", "40", "60", "area,n,positives\nA,10,4\nB,10,5\nC,10,6\nD,10,7\n",
                      "A,10,4,,4,6,17,5,low\nB,10,5,,4,6,17,5,moderate\nC,10,6,,4,6,17,5,moderate\n"
                      "D,10,7,,4,6,17,5,high\n"},
        ThreeClassRow{"hypergeometric", "40", "60", "area,n,positives,population\nA,10,7,20\n",
                      "A,10,7,20,4,6,8,1,high\n"},
        // 40 × 57.5 % is 23 exactly: 23 positives are moderate, not high.
        ThreeClassRow{"exact_product", "30", "57.5", "area,n,positives\nA,40,23\n",
                      "A,40,23,,12,23,0,0,moderate\n"},
        // The Single of this text is 70, but 10 × 69.999… % is below 7.
        ThreeClassRow{"decimal_text_not_its_float", "40", "69.99999999999999999",
                      "area,n,positives\nA,10,7\n", "A,10,7,,4,6,5,5,high\n"}),
    RowName());

TEST(LqasClassify, CountsThreeClassesInTheOverallRow) {
  const auto input = std::filesystem::temp_directory_path() / "lqas_three_overall.csv";
  std::ofstream(input) << "area,n,positives\nA,10,4\nB,10,5\nC,10,7\n";
  const CliResult result = RunLqas(
      {"classify", input.string(), "--lower=40", "--upper=60", "--classes=3", "--overall", "--format=csv"});
  std::filesystem::remove(input);
  // The inner find stops at the end of the header and the outer one at the end of the next line,
  // so exactly two lines are compared. Coverage is 16 positives of 30, 53.33 %. The half-width is
  // 1.96 × √((0.24 + 0.25 + 0.21) / 9) / 3 = 18.22 points, where 9 is n − 1, and neither end
  // reaches 0 or 100.
  EXPECT_EQ(result.out.substr(0, result.out.find('\n', result.out.find('\n') + 1) + 1),
            "areas,low,moderate,high,coverage,ci_low,ci_high\n3,1,1,1,53.33,35.11,71.55\n");
}

}  // namespace
}  // namespace lqas
