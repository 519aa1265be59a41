// SPDX-License-Identifier: MIT
// Runs the real lqas-plans executable, as a script would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "calc/plan_search.h"
#include "report/plan_report.h"
#include "tests/support/cli_runner.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// The command that runs lqas-plans: the one built beside this test or, to
// test a build for another platform, LQAS_PLANS_COMMAND, which is ready for
// the shell (an emulator and the program).
std::string PlansCommand() {
  // An empty LQAS_PLANS_COMMAND counts as unset, and the null test must come first because getenv
  // returns null when the variable is missing. The variable's text is returned unquoted, since
  // quoting would turn an emulator and its program into one word. The built path is a single word
  // and is quoted, so that a space in it cannot split it.
  if (const char* command = std::getenv("LQAS_PLANS_COMMAND"); command != nullptr && *command != '\0')
    return command;
  return ShellQuoted(LQAS_PLANS_EXE);
}

// The redirection is shell text such as ">/dev/full". Tests that read result.out leave it empty.
CliResult RunCli(const std::vector<std::string>& args, const std::string& stdoutRedirect = "") {
  return RunCommand(PlansCommand(), args, stdoutRedirect);
}

TEST(LqasPlans, WritesTheReportBytesWithCrLf) {
  // Both ways of giving a value are used here, "--lower=6.3" and "--upper 30". No --upper-error is
  // passed, so the limit of 10 in the criteria below is the default the program has to apply.
  const CliResult result = RunCli({"--lower=6.3", "--upper", "30", "--lower-error=3"});
  // The expected report comes from the same library calls, so this test pins the option parsing
  // and the output bytes, not the figures. The standards are needed twice, as numbers for the
  // search and as texts as typed for the report.
  const TPlanCriteria criteria{.LowerStandard = 6.3f,
                               .UpperStandard = 30,
                               .LowerText = "6.3",
                               .UpperText = "30",
                               .UpperErrorLimit = 10,
                               .LowerErrorLimit = 3};
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, FormatPlanReport(criteria, FindSamplingPlans(criteria)));
  EXPECT_EQ(result.err, "");
}

TEST(LqasPlans, KeepsLeadingSpacesOfTheStandardTexts) {
  // The space belongs to the argument, so it has to survive both the shell and the reading of the
  // number 5.
  const CliResult result = RunCli({"--lower= 5", "--upper=80"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.out.find("    Lower standard :   5%\r\n"), std::string::npos) << result.out;
}

TEST(LqasPlans, WritesCsvWithLfLineEnds) {
  const CliResult result =
      RunCli({"--lower=40", "--upper=60", "--upper-error=2", "--lower-error=2", "--format=csv"});
  EXPECT_EQ(result.exitCode, 0);
  // The standards 40 and 60 mirror each other about 50, and each d here is (n − 1) / 2, such as 47
  // for n = 95. More than 47 positives at 40 % is then as likely as 47 or fewer at 60 %, so both
  // risk columns agree in each row.
  EXPECT_EQ(result.out, "n,d,upper_risk,lower_risk\n95,47,2,2\n97,48,2,2\n99,49,2,2\n");
}

// The name inherited from TNamedRow labels the case through RowName. The message is kept without
// its line end, which the test adds.
struct RejectionRow : test_support::TNamedRow {
  std::vector<std::string> args;
  const char* message;
};

class RejectedInputs : public testing::TestWithParam<RejectionRow> {};

TEST_P(RejectedInputs, PrintOnlyTheWindowsMessageAndExitWithOne) {
  const CliResult result = RunCli(GetParam().args);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  // The comparison covers the whole of standard error: the message and one line feed, without the
  // "lqas-plans: " that opens a usage error. Exit code 1 also sets a refused standard apart from a
  // faulty command line, which gives 2.
  EXPECT_EQ(result.err, std::string(GetParam().message) + "\n");
}

// 1e39 is beyond the largest Single, about 3.4e38, and must be reported as an overflow, not as a
// level above 99. Text after a number spoils the whole value: "50%" is not read as 50, nor "0,8"
// as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedInputs,
    testing::Values(
        RejectionRow{
            "empty_lower", {"--lower=", "--upper=50"}, "You must specify a number (%) for the lower level."},
        RejectionRow{
            "negative_lower", {"--lower=-10", "--upper=-5"}, "You cannot enter percentages below zero"},
        RejectionRow{"upper_above_99", {"--lower=20", "--upper=150"}, "Upper level may not exceed 99.0%."},
        RejectionRow{"overflow", {"--lower=1e39", "--upper=50"}, "Floating point overflow."},
        RejectionRow{"percent_sign",
                     {"--lower=50%", "--upper=80"},
                     "You must specify a number (%) for the lower level."},
        RejectionRow{"decimal_comma",
                     {"--lower=50", "--upper=0,8"},
                     "You must specify a number (%) for the upper level."}),
    test_support::RowName());

struct UsageRow : test_support::TNamedRow {
  std::vector<std::string> args;
};

class UsageErrors : public testing::TestWithParam<UsageRow> {};

// One line naming the fault and one saying where the options are.
TEST_P(UsageErrors, SayWhatIsWrongAndExitWithTwo) {
  const CliResult result = RunCli(GetParam().args);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix. Anything else gives npos.
  EXPECT_EQ(result.err.rfind("lqas-plans: ", 0), 0u) << result.err;
  // Two line feeds, together with the fixed last line checked next, leave room for exactly one
  // line about the fault.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 2) << result.err;
  EXPECT_TRUE(result.err.ends_with("\nRun 'lqas-plans --help' for its options.\n")) << result.err;
}

// Each row has one fault, so nothing else can cause the refusal. Error limits of 0 and 21 are both
// refused, and so is a fraction such as 2.5. Unlike a bad standard, a bad error limit is a usage
// error.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrors,
    testing::Values(UsageRow{"missing_upper", {"--lower=5"}},
                    UsageRow{"error_level_zero", {"--lower=5", "--upper=50", "--upper-error=0"}},
                    UsageRow{"error_level_21", {"--lower=5", "--upper=50", "--lower-error=21"}},
                    UsageRow{"error_level_not_whole", {"--lower=5", "--upper=50", "--lower-error=2.5"}},
                    UsageRow{"unknown_format", {"--lower=5", "--upper=50", "--format=xml"}},
                    UsageRow{"unknown_option", {"--lower=5", "--upper=50", "--colour"}}),
    test_support::RowName());

struct UsageMessageRow : test_support::TNamedRow {
  std::vector<std::string> args;
  const char* err;  // the whole of standard error
};

class UsageMessages : public testing::TestWithParam<UsageMessageRow> {};

// The rows with unknown options also lack --lower and --upper, so they show which fault wins: the
// unknown option is named, not the missing one. For "-l 50" the message quotes just "-l".
TEST_P(UsageMessages, NameTheFaultBeforeAnythingMissing) {
  const CliResult result = RunCli(GetParam().args);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsageMessages,
    testing::Values(
        UsageMessageRow{"short_option",
                        {"-l", "50"},
                        "lqas-plans: unknown option \"-l\"\nRun 'lqas-plans --help' for its options.\n"},
        UsageMessageRow{"unknown_option",
                        {"--bogus"},
                        "lqas-plans: unknown option \"--bogus\"\nRun 'lqas-plans --help' for its options.\n"},
        UsageMessageRow{"missing_option",
                        {"--lower=5"},
                        "lqas-plans: --upper is required\nRun 'lqas-plans --help' for its options.\n"}),
    test_support::RowName());

TEST(LqasPlans, AnswersHelpAndVersionOnStandardOutput) {
  const CliResult help = RunCli({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--lower"), std::string::npos);
  const CliResult version = RunCli({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // Only the program's name and the space after it are pinned, so a new version number does not
  // break the test.
  EXPECT_EQ(version.out.rfind("lqas-plans ", 0), 0u) << version.out;
}

struct UnwritableRow : test_support::TNamedRow {
  std::vector<std::string> args;
  const char* redirect;
};

class UnwritableOutput : public testing::TestWithParam<UnwritableRow> {};

// Standard output is redirected away here, which leaves the exit code and standard error to judge
// by. Help and version are covered as well as results, because each must notice a failed write.
TEST_P(UnwritableOutput, IsAFailureWithAMessage) {
  const CliResult result = RunCli(GetParam().args, GetParam().redirect);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "lqas-plans: could not write the output\n");
}

// /dev/full can be opened but fails each write for lack of space, while ">&-" starts the program
// with no standard output at all. A text as short as the version can sit in a buffer, so its
// failure may show only when the buffer is flushed.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableOutput,
    testing::Values(UnwritableRow{"report_to_a_full_device", {"--lower=0", "--upper=99"}, ">/dev/full"},
                    UnwritableRow{
                        "csv_to_a_closed_stdout", {"--lower=0", "--upper=99", "--format=csv"}, ">&-"},
                    UnwritableRow{"help_to_a_full_device", {"--help"}, ">/dev/full"},
                    UnwritableRow{"help_to_a_closed_stdout", {"--help"}, ">&-"},
                    UnwritableRow{"version_to_a_full_device", {"--version"}, ">/dev/full"},
                    UnwritableRow{"version_to_a_closed_stdout", {"--version"}, ">&-"}),
    test_support::RowName());

}  // namespace
}  // namespace lqas
