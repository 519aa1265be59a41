// SPDX-License-Identifier: MIT
// lqas plans and lqas oc under cluster designs, curtailed sampling, three
// classes and the exact risk rule, run as a script runs them.

#include <gtest/gtest.h>

#include "tests/support/cli_runner.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Checks what plans and oc print for cluster designs, curtailed samples, three classes and the two
// risk rules, by running the program and comparing its exit code and both output streams. Much of
// it is driven by tables: a row holds a full argument list and the text expected, and one test
// body runs them all. Some rows check just the CSV header, others compare two runs with each
// other, and others expect an error with nothing on standard output. The remaining tests pin down
// complete results for a single design.
CliResult RunLqas(const std::vector<std::string>& args) { return RunCommand(ShellQuoted(LQAS_EXE), args); }

// Asks plans for the design that the rules tests also use, and expects the same lot from it: 8
// clusters of 10 with d = 66 and risks of 8 % and 8 %.
TEST(LqasDesignPlans, FindTheSmallestLotOfTheCampaignDesign) {
  const CliResult result =
      RunLqas({"plans", "--lower=75", "--upper=90", "--per-cluster=10", "--cluster-sd=10",
               "--cluster-model=binomial-scaled", "--first", "--format=csv"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Comparing the whole output also checks --first: a second plan after the header and this row
  // would fail. There is no r column here, unlike in the output of rules.
  EXPECT_EQ(result.out, "clusters,per_cluster,n,d,upper_risk,lower_risk\n8,10,80,66,8,8\n");
}

// The base comes first in aggregate initialisation, which is why the rows below open with the name
// in braces of its own.
struct FirstLineRow : test_support::TNamedRow {
  std::vector<std::string> args;
  const char* firstLine;
};

class DesignCsv : public testing::TestWithParam<FirstLineRow> {};

// Compares the header line and leaves the figures to other tests, so a change in the numbers does
// not fail here, while a renamed, moved or missing column does.
TEST_P(DesignCsv, NamesItsColumns) {
  const CliResult result = RunLqas(GetParam().args);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')), GetParam().firstLine);
}

// The columns follow the options. A clustered plan puts clusters and per_cluster before n, and
// does so even when --clusters is given without --per-cluster. Curtailing adds the expected sample
// size: for plans one at each standard, for a curve one at each level. Three classes replace
// p_above by three probabilities, whether the thresholds are given as --d-low and --d-high or left
// to be found from --lower and --upper.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignCsv,
    testing::Values(
        FirstLineRow{{"clustered_plans"},
                     {"plans", "--lower=75", "--upper=90", "--per-cluster=10", "--icc=0.1", "--format=csv"},
                     "clusters,per_cluster,n,d,upper_risk,lower_risk"},
        FirstLineRow{
            {"curtailed_clustered_plans"},
            {"plans", "--lower=75", "--upper=90", "--clusters=6", "--icc=0.1", "--curtail", "--format=csv"},
            "clusters,per_cluster,n,d,upper_risk,lower_risk,expected_n_lower,expected_n_upper"},
        FirstLineRow{{"exactly_held_simple_plans"},
                     {"plans", "--lower=50", "--upper=80", "--risk=exact", "--format=csv"},
                     "n,d,upper_risk,lower_risk"},
        FirstLineRow{{"clustered_curve"},
                     {"oc", "--clusters=6", "--per-cluster=10", "--d=50", "--icc=0.1", "--format=csv"},
                     "level,p_above"},
        FirstLineRow{{"curtailed_curve"},
                     {"oc", "--n=19", "--d=12", "--curtail=above", "--format=csv"},
                     "level,p_above,expected_n"},
        FirstLineRow{{"three_classes"},
                     {"oc", "--n=40", "--classes=3", "--d-low=12", "--d-high=28", "--format=csv"},
                     "level,p_low,p_moderate,p_high"},
        FirstLineRow{{"three_classes_in_an_area_curtailed"},
                     {"oc", "--n=40", "--classes=3", "--lower=30", "--upper=70", "--population=200",
                      "--curtail", "--format=csv"},
                     "level,p_low,p_moderate,p_high,expected_n"}),
    test_support::RowName());

// What the published design tables say of 6 × 10, d = 50 at 75/90 %.
TEST(LqasDesignCurve, NamesTheDesignAndItsRisksInTheHeading) {
  // A step of 50 keeps the curve to the levels 0, 50 and 100, short enough to compare in full. The
  // standards of 75 and 90 are not among them, and their risks appear in the heading instead.
  const CliResult result = RunLqas({"oc", "--clusters=6", "--per-cluster=10", "--d=50", "--icc=0.1",
                                    "--lower=75", "--upper=90", "--step=50"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The rule is strict: with d = 50 an area needs 51 of 60 to be above, hence r = 51. The lower
  // risk is the chance of being above at 75 %, the upper risk that of not being above at 90 %. The
  // ends of the curve are certain: at 0 % no one is positive, at 100 % all 60 are. The classify
  // test rounds the same two risks to 11 and 14.
  EXPECT_EQ(result.out,
            "Operating characteristic of the plan 6 clusters of 10 (n = 60), beta-binomial, ρ = 0.1, d = 50 "
            "(decision rule r = 51)\n"
            "An area is classified above when more than 50 of the 60 sampled cases are positive.\n"
            "Model: beta-binomial (a cluster's coverage varies as a beta distribution about the level)\n"
            "Lower standard 75%: lower risk (classified above) 11.3%\n"
            "Upper standard 90%: upper risk (classified below) 14.0%\n"
            "\n"
            "   Level  P(above)\n"
            "   0.00%  0.000000\n"
            "  50.00%  0.000022\n"
            " 100.00%  1.000000\n");
}

// Today's options alone, the whole-percent rule and two classes named
// outright among them, keep today's output.
struct SameOutputRow : test_support::TNamedRow {
  // Two complete command lines: args spells the new option out, todays leaves it away.
  std::vector<std::string> args, todays;
};

class TodaysOutput : public testing::TestWithParam<SameOutputRow> {};

// Compares two runs of the same program and not a stored text. A change of layout that affects
// both alike passes; the test fails once naming the option makes a difference.
TEST_P(TodaysOutput, StaysWithoutTheNewOptions) {
  const CliResult result = RunLqas(GetParam().args), todays = RunLqas(GetParam().todays);
  EXPECT_EQ(result.exitCode, todays.exitCode);
  EXPECT_EQ(result.out, todays.out);
  EXPECT_EQ(result.err, todays.err);
}

// Each pair differs in one option alone, so a difference can come from nowhere else. The curve's
// --step=25 is therefore given on both sides. Together the rows hold whole-percent as the default
// risk rule and 2 as the default number of classes.
INSTANTIATE_TEST_SUITE_P(Cases, TodaysOutput,
                         testing::Values(SameOutputRow{{"whole_percent_plans"},
                                                       {"plans", "--lower=75", "--upper=90",
                                                        "--risk=whole-percent"},
                                                       {"plans", "--lower=75", "--upper=90"}},
                                         SameOutputRow{{"two_class_curve"},
                                                       {"oc", "--n=19", "--d=12", "--classes=2", "--step=25"},
                                                       {"oc", "--n=19", "--d=12", "--step=25"}}),
                         test_support::RowName());

struct OptionFaultRow : test_support::TNamedRow {
  std::vector<std::string> args;
  // Includes the final newline and, where the program prints one, the line about --help.
  const char* err;  // the whole of standard error
};

class DesignOptionFaults : public testing::TestWithParam<OptionFaultRow> {};

// An empty standard output matters to a script that redirects it to a file: a refused command
// leaves no heading or half a table there.
TEST_P(DesignOptionFaults, AreUsageErrorsThatPrintNothingElse) {
  const CliResult result = RunLqas(GetParam().args);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, GetParam().err);
}

// Each case is meant to break one rule, so the other options must stay valid when a row is
// changed. The limits are tried from just outside where that is possible: d = 61 for a lot of 6 ×
// 10 = 60, --d-high=40 for n = 40, and a correlation of 1, the first value past the permitted
// range. The lot of 40 × 30 = 1200 breaks the limit of 1000 that rules and classify also keep. The
// effective model is refused just for its combination with --curtail.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignOptionFaults,
    testing::Values(
        OptionFaultRow{
            {"two_parameters"},
            {"plans", "--lower=75", "--upper=90", "--per-cluster=10", "--icc=0.1", "--design-effect=2"},
            "lqas: --icc, --cluster-sd and --design-effect exclude one another\n"},
        OptionFaultRow{{"no_parameter"},
                       {"plans", "--lower=75", "--upper=90", "--per-cluster=10"},
                       "lqas: a cluster design needs one of --icc, --cluster-sd and --design-effect\n"},
        OptionFaultRow{{"curve_without_a_parameter"},
                       {"oc", "--clusters=6", "--per-cluster=10", "--d=50"},
                       "lqas: a cluster design needs one of --icc, --cluster-sd and --design-effect\n"},
        OptionFaultRow{{"lot_above_1000"},
                       {"oc", "--clusters=40", "--per-cluster=30", "--d=50", "--icc=0.1"},
                       "lqas: n = K × M = 1200 is above 1000\n"},
        OptionFaultRow{{"d_low_not_below_d_high"},
                       {"oc", "--n=40", "--classes=3", "--d-low=28", "--d-high=12"},
                       "lqas: --d-low must be below --d-high\n"},
        OptionFaultRow{{"d_high_not_below_n"},
                       {"oc", "--n=40", "--classes=3", "--d-low=12", "--d-high=40"},
                       "lqas: --d-high must be below --n\n"},
        OptionFaultRow{{"d_beyond_the_lot"},
                       {"oc", "--clusters=6", "--per-cluster=10", "--d=61", "--icc=0.1"},
                       "lqas: --d may not exceed --n\n"},
        OptionFaultRow{
            {"icc_of_one"},
            {"oc", "--clusters=6", "--per-cluster=10", "--d=50", "--icc=1"},
            "lqas: The intra-cluster correlation must be a number from 0 up to but not including 1.\n"},
        OptionFaultRow{
            {"population_with_clusters"},
            {"plans", "--lower=75", "--upper=90", "--per-cluster=10", "--icc=0.1", "--population=900"},
            "lqas: A population size applies only to a simple random sample, not to clusters.\n"},
        OptionFaultRow{{"curtailed_effective_model"},
                       {"plans", "--lower=75", "--upper=90", "--per-cluster=10", "--icc=0.1",
                        "--cluster-model=effective", "--curtail"},
                       "lqas: The effective model samples no one in particular, so a curtailed sample has no "
                       "expected size under it.\n"},
        OptionFaultRow{{"clustered_curve_without_d"},
                       {"oc", "--clusters=6", "--per-cluster=10", "--icc=0.1"},
                       "lqas: --d is required\nRun 'lqas oc --help' for its options.\n"},
        OptionFaultRow{{"three_classes_without_thresholds"},
                       {"oc", "--n=40", "--classes=3"},
                       "lqas: three classes need --d-low and --d-high, or --lower and --upper\n"
                       "Run 'lqas oc --help' for its options.\n"},
        OptionFaultRow{{"unknown_curtailment"},
                       {"plans", "--lower=50", "--upper=80", "--curtail=sometimes"},
                       "lqas: --curtail: sometimes not in {full,above,below}\n"
                       "Run 'lqas plans --help' for its options.\n"}),
    test_support::RowName());

// Standards in the wrong order are no usage error here: the exit code is 1, not 2, and the message
// comes without the leading "lqas: ". A script that matches on either would notice a change. The
// cluster options are complete, so the order of 90 and 75 is all there is to refuse.
TEST(LqasDesignPlans, RefuseAStandardWithTheWindowsMessage) {
  const CliResult result = RunLqas({"plans", "--lower=90", "--upper=75", "--per-cluster=10", "--icc=0.1"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "Upper level may not be less than lower level.\n");
}

}  // namespace
}  // namespace lqas
