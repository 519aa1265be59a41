// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "tests/support/named_rows.h"
#include "web_surface/web_surface.h"

namespace lqas {
namespace {

using nlohmann::json;

// Sends design and SLEAC requests as JSON to TWebSurface and checks the figures, CSV text and
// faults that come back. Many requests start from a builder with a full set of fields, and With
// adds or replaces the few a case is about, on its own copy. The design cases sit in a table that
// pairs a function making the request with one checking the answer, and a single parameterised
// test runs them. The tests after the table call Respond themselves, to compare languages or to
// look at a table of areas.
json With(json base, const json& more) {
  base.update(more);
  return base;
}

// Lots of m = 10 at 75/90 %, σ = 10 points, binomial-scaled: the
// campaign-monitoring design.
json ClusterSearch() {
  return {{"kind", "design-plans"},
          {"lower-standard", "75"},
          {"upper-standard", "90"},
          {"upper-error-level", "10"},
          {"lower-error-level", "10"},
          {"design", "clusters"},
          {"per-cluster", "10"},
          {"cluster-model", "binomial-scaled"},
          {"cluster-parameter", "cluster-sd"},
          {"cluster-value", "10"},
          {"first", true}};
}

// With n = 40, up to 12 positives is low, 13 to 28 moderate and 29 or more high, as the
// probabilities expected below show.
json ThreeClasses() {
  return {{"kind", "design-curve"}, {"sample-size", "40"}, {"classes", 3},
          {"d-low", "12"},          {"d-high", "28"},      {"step", "10"}};
}

// Under full curtailment the count can end at the 13th positive (above d = 12) or at the 7th
// negative (19 - 12), whichever comes first.
json Curtailed() {
  return {{"kind", "design-curve"}, {"sample-size", "19"}, {"decision-rule", "12"}, {"lower-standard", "50"},
          {"upper-standard", "80"}, {"step", "10"},        {"curtail", "full"}};
}

// The Decision rules page's default grid in lots of 5 and 6 clusters of
// 10, ρ = 0.1.
json ClusterRules() {
  // The sample sizes stay in the request beside the clusters; the case that switches the design to
  // simple gets its rows from them.
  return {{"kind", "design-rules"},
          {"first-target", "10"},
          {"last-target", "95"},
          {"target-step", "5"},
          {"gap", "30"},
          {"upper-error-level", "10"},
          {"lower-error-level", "10"},
          {"first-sample-size", "12"},
          {"last-sample-size", "30"},
          {"design", "clusters"},
          {"clusters", "5-6"},
          {"per-cluster", "10"},
          {"cluster-parameter", "icc"},
          {"cluster-value", "0.1"}};
}

// Counts line ends, so the header is included and the last line counts only if it ends in a
// newline.
std::size_t LineCount(const json& result) {
  const std::string csv = result.at("csv").get<std::string>();
  return static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n'));
}

// The row of a curve's table at a level ("30.00%").
json RowAt(const json& result, std::string_view level) {
  // The level must match the table's text exactly, decimals and percent sign included.
  for (const json& row : result.at("rows"))
    if (row.at(0) == level) return row;
  // A level not in the table gives null, which equals no expected row, so the comparison in the
  // case fails and shows it.
  return json();
}

// Both members are plain function pointers, so the lambdas in the table must capture nothing. The
// request is built when its case runs, not when the table is set up.
struct DesignRow : test_support::TNamedRow {
  json (*request)();
  void (*check)(const json& result);
};

class DesignAnswers : public testing::TestWithParam<DesignRow> {};

// Each case gets a surface of its own, so no answer depends on an earlier request.
TEST_P(DesignAnswers, CarryTheCoresFigures) {
  TWebSurface surface;
  GetParam().check(surface.Respond(GetParam().request()));
}

// The inner braces fill the TNamedRow base. The name becomes part of the GoogleTest case name, so
// it must be unique in the table and hold only letters, digits and underscores.
const DesignRow kDesignAnswers[] = {
    {{"cluster_search_stops_at_the_first_lot_with_a_plan"},
     ClusterSearch,
     [](const json& result) {
       // An ASSERT leaves the check at once, which keeps at(0) from throwing on an empty list; it
       // needs the check to return void.
       ASSERT_EQ(result.at("rows").size(), 1U) << result.dump();
       const json& row = result.at("rows").at(0);
       EXPECT_EQ(row.at("clusters"), 8);
       EXPECT_EQ(row.at("perCluster"), 10);
       // 8 clusters of 10 make n = 80.
       EXPECT_EQ(row.at("n"), 80);
       EXPECT_EQ(row.at("d"), 66);
       EXPECT_EQ(row.at("upperRisk"), "8");
       EXPECT_EQ(row.at("lowerRisk"), "8");
       // Null, because this request asks for no curtailment and so has no expected sample size.
       EXPECT_EQ(row.at("expectedAtLower"), json());
       // The newlines at both ends make this a whole CSV line: clusters, cluster size, n, d and
       // the two risks.
       EXPECT_NE(result.at("csv").get<std::string>().find("\n8,10,80,66,8,8\n"), std::string::npos);
       EXPECT_FALSE(result.at("report").get<std::string>().empty());
     }},
    {{"simple_random_plans_under_the_exact_rule_have_no_clusters"},
     [] {
       return json{{"kind", "design-plans"},    {"lower-standard", "50"},    {"upper-standard", "80"},
                   {"upper-error-level", "10"}, {"lower-error-level", "10"}, {"risk", "exact"}};
     },
     [](const json& result) {
       ASSERT_FALSE(result.at("rows").empty()) << result.dump();
       EXPECT_EQ(result.at("rows").at(0).at("clusters"), json());
       // Tenths under the exact rule.
       EXPECT_NE(result.at("rows").at(0).at("upperRisk").get<std::string>().find('.'), std::string::npos);
     }},
    {{"curtailed_plans_carry_e_n_at_both_standards"},
     [] {
       return json{{"kind", "design-plans"},    {"lower-standard", "50"},    {"upper-standard", "80"},
                   {"upper-error-level", "10"}, {"lower-error-level", "10"}, {"curtail", "full"}};
     },
     [](const json& result) {
       // Looks for the one plan whose expected sizes are known; the return on a match means the
       // failure after the loop is reached only when no row is 19/12.
       for (const json& row : result.at("rows")) {
         if (row.at("n") != 19 || row.at("d") != 12) continue;
         // At 50 % the 7th negative alone would take 7 / 0.5 = 14 records on average; stopping at
         // a 13th positive as well brings it to 13.66.
         EXPECT_EQ(row.at("expectedAtLower"), "13.66");
         // At 80 % the 13th positive alone would take 13 / 0.8 = 16.25, and the stop at 7
         // negatives brings it to 15.97.
         EXPECT_EQ(row.at("expectedAtUpper"), "15.97");
         return;
       }
       ADD_FAILURE() << "no plan 19/12 in " << result.dump();
     }},
    {{"three_class_curve_gives_the_three_probabilities"},
     ThreeClasses,
     [](const json& result) {
       EXPECT_EQ(result.at("classes"), 3);
       // The columns are low, moderate and high, and add up to 1: 0.577181 + 0.422819 + 0.
       EXPECT_EQ(RowAt(result, "30.00%"), json::array({"30.00%", "0.577181", "0.422819", "0.000000"}));
       // At 50 % the ends differ because a count equal to d-high is still moderate: low is 12 or
       // fewer of 40, high is 29 or more, as likely as 11 or fewer.
       EXPECT_EQ(RowAt(result, "50.00%"), json::array({"50.00%", "0.008295", "0.988492", "0.003213"}));
       EXPECT_EQ(result.at("summary"), json());
     }},
    {{"three_class_summary_when_asked_with_the_standards"},
     [] {
       json request = ThreeClasses();
       // Without the two cut-offs the request has to be answered from the standards added below.
       request.erase("d-low");
       request.erase("d-high");
       return With(request, {{"lower-standard", "30"}, {"upper-standard", "70"}, {"summary", true}});
     },
     [](const json& result) {
       ASSERT_TRUE(result.at("summary").is_object()) << result.dump();
       EXPECT_EQ(result.at("summary").at("lowLevels"), 30);
       EXPECT_EQ(result.at("summary").at("highLevels"), 30);
     }},
    {{"curtailed_curve_ends_each_row_with_e_n"},
     Curtailed,
     [](const json& result) {
       // The expected size is the last column, and must agree with the figures the plan search
       // gives for 19/12.
       EXPECT_EQ(RowAt(result, "50.00%").back(), "13.66");
       EXPECT_EQ(RowAt(result, "80.00%").back(), "15.97");
       EXPECT_NE(result.at("csv").get<std::string>().find("expected_n"), std::string::npos);
     }},
    {{"three_class_plot_draws_three_lines"},
     [] {
       return With(ThreeClasses(), {{"kind", "design-curve-plot"}, {"width", 400}, {"height", 300}});
     },
     [](const json& result) { EXPECT_EQ(result.at("lines").size(), 3U) << result.dump(); }},
    {{"refused_curve_plot_has_no_lines"},
     [] {
       // A d-high of 2 lies below the d-low of 12, so the curve is refused.
       return With(ThreeClasses(), {{"kind", "design-curve-plot"}, {"d-high", "2"}});
     },
     [](const json& result) {
       // A plot answers a refusal with an empty list of lines and nothing else, not with faults.
       EXPECT_EQ(result, json({{"lines", json::array()}}));
     }},
    {{"population_read_as_the_plans_page_reads_it"},
     [] {
       return With(Curtailed(), {{"population", "12x"}});
     },
     [](const json& result) { EXPECT_EQ(result.at("faults").at(0).at("field"), "population"); }},
    {{"rule_grid_rows_are_clusters_with_the_csv_of_the_command_line"},
     ClusterRules,
     [](const json& result) {
       ASSERT_EQ(result.at("heading"), "k") << result.dump();
       EXPECT_EQ(result.at("perCluster"), 10);
       ASSERT_EQ(result.at("rows").size(), 2U);
       // Rows follow k from 5 upwards, so the second is k = 6 with n = 6 x 10 = 60.
       EXPECT_EQ(result.at("rows").at(1).at("head"), 6);
       EXPECT_EQ(result.at("rows").at(1).at("n"), 60);
       // Targets from 10 to 95 in steps of 5: 85 / 5 + 1 = 18.
       EXPECT_EQ(result.at("targets").size(), 18U);
       EXPECT_EQ(result.at("rows").at(0).at("cells").size(), 18U);
       const std::string csv = result.at("csv").get<std::string>();
       // rfind from position 0 can match only at the start, so this tests a prefix.
       EXPECT_EQ(csv.rfind("clusters,per_cluster,n,target,lower,d,r,upper_risk,lower_risk,within\n", 0), 0U);
       // The header and one line for each of 2 x 18 cells, 37 in all.
       EXPECT_EQ(LineCount(result), 1U + 2U * 18U);
     }},
    {{"rule_grid_of_one_k_typed_alone"},
     [] {
       // A single number stands for a range of one, here k = 6.
       return With(ClusterRules(), {{"clusters", "6"}});
     },
     [](const json& result) {
       ASSERT_EQ(result.at("rows").size(), 1U) << result.dump();
       EXPECT_EQ(result.at("rows").at(0).at("head"), 6);
     }},
    {{"rule_grid_under_the_exact_rule_keeps_the_sample_sizes"},
     [] {
       // The cluster fields are still sent, but the rows are now the sizes 12 to 30, 19 of them.
       return With(ClusterRules(), {{"design", "simple"}, {"risk", "exact"}});
     },
     [](const json& result) {
       ASSERT_EQ(result.at("heading"), "n") << result.dump();
       EXPECT_EQ(result.at("perCluster"), json());
       EXPECT_EQ(result.at("rows").size(), 19U);
       EXPECT_EQ(result.at("rows").at(0).at("head"), 12);
       EXPECT_EQ(result.at("csv").get<std::string>().rfind("n,target", 0), 0U);
     }},
    {{"rule_grid_refuses_reversed_clusters_at_their_field"},
     [] {
       return With(ClusterRules(), {{"clusters", "6-5"}});
     },
     [](const json& result) {
       EXPECT_EQ(result.at("faults").at(0).at("field"), "clusters") << result.dump();
     }},
    {{"rule_grid_refuses_a_population_with_clusters"},
     [] {
       return With(ClusterRules(), {{"population", "500"}});
     },
     [](const json& result) {
       EXPECT_EQ(result.at("faults").at(0).at("field"), "population") << result.dump();
     }},
    {{"rule_grid_refuses_a_lot_above_the_largest"},
     [] {
       // The upper end asks for 101 clusters of 10, a lot of 1,010; one such lot refuses the whole
       // range.
       return With(ClusterRules(), {{"clusters", "5-101"}});
     },
     [](const json& result) {
       EXPECT_EQ(result.at("faults").at(0).at("reason"), "lot-too-large") << result.dump();
     }},
};

INSTANTIATE_TEST_SUITE_P(WebSurface, DesignAnswers, testing::ValuesIn(kDesignAnswers),
                         test_support::RowName());

// A refusal is worded in the request's language, as every other answer's.
TEST(DesignFaults, AreWordedInTheRequestsLanguage) {
  TWebSurface surface;
  // The loop takes each request by value, since a field is erased from it and the list's elements
  // are const.
  for (json request : {ClusterSearch(), ClusterRules()}) {
    request.erase("cluster-value");
    const json english = surface.Respond(request).at("faults").at(0);
    const json french = surface.Respond(With(request, {{"language", "fr"}})).at("faults").at(0);
    // Field and reason are codes for the page and stay the same in both languages; only the
    // message may change.
    EXPECT_EQ(french.at("field"), english.at("field")) << request.at("kind");
    EXPECT_EQ(french.at("reason"), english.at("reason"));
    EXPECT_NE(french.at("message"), english.at("message"));
    EXPECT_FALSE(french.at("message").get<std::string>().empty());
  }
}

constexpr std::string_view kSleacTable =
    "area,cases_in,cases_out,rec_in\n"
    "A,2,3,4\n"
    "B,0,0,5\n"
    "C,25,20,4\n";

json Sleac() {
  return {{"kind", "sleac"},
          {"table", kSleacTable},
          {"lower-standard", "20"},
          {"upper-standard", "58"},
          {"classes", 3}};
}

TEST(SleacAnswers, GiveEachAreasFiguresAsTheCsvWritesThem) {
  TWebSurface surface;
  const json result = surface.Respond(Sleac());
  ASSERT_EQ(result.at("rows").size(), 3U) << result.dump();
  // Area A: 2 / (2 + 3) = 40.00 lies between 20 and 58, so moderate. With rec_out 1, the second
  // figure is (2 + 4) / (2 + 4 + 3 + 1) = 60.00, above 58, so high.
  EXPECT_EQ(result.at("rows").at(0), json::parse(R"(["A",2,3,4,1,"40.00","moderate","60.00","high"])"));
  // Area B has no cases, so its first coverage is null and not 0, while 5 of 5 still gives 100.00.
  EXPECT_EQ(result.at("rows").at(1), json::parse(R"(["B",0,0,5,0,null,"no cases","100.00","high"])"));
  EXPECT_EQ(result.at("csv").get<std::string>().rfind("area,cases_in,cases_out,rec_in,rec_out,", 0), 0U);
  EXPECT_NE(result.at("overallReport"), result.at("report"));
  // 20 and 58 are 38 points apart: no warning.
  EXPECT_EQ(result.at("warnings"), json::array());
}

TEST(SleacAnswers, WarnOfCloseStandardsInTheRequestsLanguage) {
  TWebSurface surface;
  // An upper standard of 40 leaves 20 points above the lower one, close enough for one warning.
  const json english = surface.Respond(With(Sleac(), {{"upper-standard", "40"}})).at("warnings");
  const json french =
      surface.Respond(With(Sleac(), {{"upper-standard", "40"}, {"language", "fr"}})).at("warnings");
  ASSERT_EQ(english.size(), 1U);
  ASSERT_EQ(french.size(), 1U);
  EXPECT_NE(english, french);
}

TEST(SleacAnswers, RefuseARecoveringFactorOutOfRangeAtItsField) {
  TWebSurface surface;
  const json result = surface.Respond(With(Sleac(), {{"recovering-factor", "0"}}));
  EXPECT_EQ(result.at("faults").at(0).at("field"), "recovering-factor");
}

TEST(SleacAnswers, RefuseAFaultyTableAtItsLine) {
  TWebSurface surface;
  const json result =
      surface.Respond(With(Sleac(), {{"table", "area,cases_in,cases_out,rec_in\nA,x,3,4\n"}}));
  EXPECT_EQ(result.at("fileFault").at("line"), 2) << result.dump();
}

}  // namespace
}  // namespace lqas
