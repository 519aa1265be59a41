// SPDX-License-Identifier: MIT
// lqas rules and lqas classify with lots in clusters and the exact risk
// rule, run as a script would run them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/cli_runner.h"
#include "tests/support/named_rows.h"

namespace lqas {
namespace {

// Drives the program at LQAS_EXE through its command line and checks exit code, standard output
// and standard error, so option parsing, table reading and printing are tested together. RunLqas
// quotes the program's path for the shell and passes the arguments on; With builds longer argument
// lists, and TableFile puts a survey table on disk for the time one test needs it. Successful runs
// exit with 0, a fault inside a table with 1 and a contradictory or incomplete set of options with
// 2.
CliResult RunLqas(const std::vector<std::string>& args) { return RunCommand(ShellQuoted(LQAS_EXE), args); }

// A survey table in a file of its own, removed afterwards.
class TableFile {
 public:
  // The name is the file's whole identity in the shared temporary directory, so tests that may run
  // at the same time need different names.
  TableFile(const std::string& name, const std::string& text)
      : path_(std::filesystem::temp_directory_path() / name) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the command opens the file.
    std::ofstream(path_) << text;
  }
  // Runs when the test's scope ends, also after a failed EXPECT. The object must therefore be a
  // named local that outlives the RunLqas call reading it.
  ~TableFile() { std::filesystem::remove(path_); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// Leaves out --clusters, so each test names its own range: 7-8 in one, 8 alone in the other.
const std::vector<std::string> kScaledClusters = {"--per-cluster=10", "--cluster-sd=10",
                                                  "--cluster-model=binomial-scaled"};

// Takes args by value, so the caller's list stays as it was and can be run again without the
// additions. The additions go last, which keeps the subcommand in first place.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(LqasDesignRules, WritesRowsOfKClustersWithTheirPeoplePerClusterAndN) {
  // At 75/90 %, 8 × 10 with d = 66 is the smallest lot whose risks, 8 % and
  // 8 %, are both within 10 %; 7 × 10 has none.
  const CliResult result = RunLqas(
      With({"rules", "--clusters=7-8", "--targets=90:90:1", "--gap=15", "--format=csv"}, kScaledClusters));
  // A gap of 15 below the target of 90 gives the lower standard of 75 seen in the rows.
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
            "clusters,per_cluster,n,target,lower,d,r,upper_risk,lower_risk,within");
  // The leading newline ties the match to the start of a row. Nothing after the lower standard is
  // compared, as no d meets both risks at 7 × 10.
  EXPECT_NE(result.out.find("\n7,10,70,90,75,"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\n8,10,80,90,75,66,67,8,8,1\n"), std::string::npos) << result.out;
}

TEST(LqasDesignRules, GridNamesKAndNForEveryRowAndTheModel) {
  const CliResult result =
      RunLqas(With({"rules", "--clusters=8", "--targets=90:90:1", "--gap=15"}, kScaledClusters));
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("Clusters of 10, binomial-scaled, SD of cluster coverage 10 points.\n"),
            std::string::npos)
      << result.out;
  // A cell reads d/r, here 66/67, where r is d + 1. The spaces are part of the match, so a change
  // of column width fails here.
  EXPECT_NE(result.out.find("\n  k    n    90% \n  8   80  66/67 \n"), std::string::npos) << result.out;
}

TEST(LqasDesignRules, TheExactRiskRuleRefusesACellWholePercentAccepts) {
  // n = 14 at 15 %: P(X = 0) = 0.85^14 = 10.28 %, 10 % once rounded.
  const std::vector<std::string> args = {"rules", "--n=14", "--targets=15:15:1", "--format=csv"};
  // Both runs differ in --risk alone. The rounded 10 passes as within, while the exact rule prints
  // 10.3 and turns the last column to 0. The lower risk is nil because at a level of 0 % nobody
  // can be positive.
  EXPECT_EQ(RunLqas(args).out, "n,target,lower,d,r,upper_risk,lower_risk,within\n14,15,0,0,1,10,0,1\n");
  EXPECT_EQ(RunLqas(With(args, {"--risk=exact"})).out,
            "n,target,lower,d,r,upper_risk,lower_risk,within\n14,15,0,0,1,10.3,0.0,0\n");
}

TEST(LqasDesignClassify, TakesEachAreasClustersFromItsColumnOrItsN) {
  // 6 × 10 with d = 50 at 75/90 %: 14.0 % and 11.3 % under a beta-binomial
  // with ρ = 0.1.
  const TableFile table("lqas_design_classify.csv",
                        "area,n,positives,clusters\nNorth,60,51,6\nSouth,60,50,\nEast,80,70,8\n");
  // North states its 6 clusters; South leaves the column empty, so its 60 people at 10 per cluster
  // must give the same 6 and the same d.
  const CliResult result = RunLqas({"classify", table.Path(), "--lower=75", "--upper=90", "--per-cluster=10",
                                    "--icc=0.1", "--format=csv"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The pair sits on either side of the rule: 51 is more than d = 50 and is above, 50 is not and
  // is below. East is cut off before the comparison, so its row is not checked.
  EXPECT_EQ(result.out.substr(0, result.out.find("East")),
            "area,n,positives,population,d,r,upper_risk,lower_risk,class\n"
            "North,60,51,,50,51,14,11,above\n"
            "South,60,50,,50,51,14,11,below\n");
}

TEST(LqasDesignClassify, WarnsThatCurtailedCountsBiasTheOverallCoverage) {
  const TableFile table("lqas_design_curtailed.csv", "area,n,positives\nNorth,19,13\nSouth,19,9\n");
  const std::vector<std::string> args = {"classify", table.Path(), "--lower=50", "--upper=80", "--overall"};
  const CliResult plain = RunLqas(args);
  const CliResult curtailed = RunLqas(With(args, {"--curtailed"}));
  EXPECT_EQ(curtailed.exitCode, 0);
  // The warning goes to standard error alone, so a script reading the results sees the same bytes
  // with or without --curtailed. The empty standard error of the plain run shows that --overall by
  // itself does not cause it.
  EXPECT_EQ(curtailed.out, plain.out);
  EXPECT_EQ(plain.err, "");
  EXPECT_NE(curtailed.err.find("Curtailed counts bias"), std::string::npos) << curtailed.err;
}

struct FileFaultRow : test_support::TNamedRow {
  const char* table;
  const char* err;  // after "lqas: FILE: "
};

class LqasDesignClassifyFaults : public testing::TestWithParam<FileFaultRow> {};

TEST_P(LqasDesignClassifyFaults, NameTheLineAndColumn) {
  // The row's name goes into the file name, so each case has a file of its own.
  const TableFile table(std::string("lqas_design_fault_") + GetParam().name + ".csv", GetParam().table);
  const CliResult result =
      RunLqas({"classify", table.Path(), "--lower=75", "--upper=90", "--per-cluster=10", "--icc=0.1"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  // The whole of standard error is compared, path included, so a second message would fail the
  // test.
  EXPECT_EQ(result.err, "lqas: " + table.Path() + ": " + GetParam().err + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LqasDesignClassifyFaults,
    testing::Values(FileFaultRow{"n_not_k_times_m", "area,n,positives,clusters\nA,60,50,6\nB,60,50,5\n",
                                 "line 3, column 2: n must be 5 clusters × 10 = 50"},
                    FileFaultRow{"n_not_whole_clusters", "area,n,positives\nA,65,50\n",
                                 "line 2, column 2: n must be a whole number of clusters of 10"},
                    FileFaultRow{"no_clusters", "area,n,positives,clusters\nA,60,50,0\n",
                                 "line 2, column 4: clusters must be at least 1"},
                    FileFaultRow{"lot_above_a_thousand", "area,n,positives\nA,1010,50\n",
                                 "line 2, column 2: n must be at most 1000"}),
    test_support::RowName());

struct UsageRow : test_support::TNamedRow {
  std::vector<std::string> args;
  const char* err;  // the whole of standard error
};

class LqasDesignUsageErrors : public testing::TestWithParam<UsageRow> {};

// Exit code 2 sets a fault in the options apart from the 1 given for a fault in a table.
TEST_P(LqasDesignUsageErrors, NameTheOptionAndExitWithTwo) {
  const CliResult result = RunLqas(GetParam().args);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, GetParam().err);
}

// The range 1-101 is refused for its largest lot, 101 × 10 = 1010, though its smaller lots would
// fit. Where one option excludes or requires another by name, the message also carries a line
// pointing to the subcommand's help. The classify cases pass - in place of a table, and the
// expected message concerns the options alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, LqasDesignUsageErrors,
    testing::Values(
        UsageRow{"no_parameter",
                 {"rules", "--per-cluster=10"},
                 "lqas: a cluster design needs one of --icc, --cluster-sd and --design-effect\n"},
        UsageRow{"two_parameters",
                 {"rules", "--per-cluster=10", "--icc=0.1", "--cluster-sd=3"},
                 "lqas: --icc, --cluster-sd and --design-effect exclude one another\n"},
        UsageRow{"clusters_reversed",
                 {"rules", "--per-cluster=10", "--icc=0.1", "--clusters=5-2"},
                 "lqas: The largest number of clusters may not be below the smallest.\n"},
        UsageRow{"lot_too_large",
                 {"rules", "--per-cluster=10", "--icc=0.1", "--clusters=1-101"},
                 "lqas: n = K × M = 1010 is above 1000\n"},
        UsageRow{"population_with_clusters",
                 {"rules", "--per-cluster=10", "--icc=0.1", "--population=500"},
                 "lqas: A population size applies only to a simple random sample, not to clusters.\n"},
        UsageRow{"sample_sizes_with_clusters",
                 {"rules", "--n=19", "--per-cluster=10", "--icc=0.1"},
                 "lqas: --n excludes --per-cluster\nRun 'lqas rules --help' for its options.\n"},
        UsageRow{"clusters_without_people_per_cluster",
                 {"rules", "--clusters=5", "--icc=0.1"},
                 "lqas: --clusters requires --per-cluster\nRun 'lqas rules --help' for its options.\n"},
        UsageRow{"classify_without_parameter",
                 {"classify", "-", "--lower=75", "--upper=90", "--per-cluster=10"},
                 "lqas: a cluster design needs one of --icc, --cluster-sd and --design-effect\n"},
        UsageRow{"classify_population_with_clusters",
                 {"classify", "-", "--lower=75", "--upper=90", "--per-cluster=10", "--icc=0.1",
                  "--population=900"},
                 "lqas: A population size applies only to a simple random sample, not to clusters.\n"}),
    test_support::RowName());

}  // namespace
}  // namespace lqas
