// SPDX-License-Identifier: MIT
#include "web_surface/web_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "tests/support/named_rows.h"

namespace lqas {
namespace {

using nlohmann::json;

// The Plans page's fields as the page first shows them.
json PlanFields(std::string_view kind) {
  // The figures expected below, such as n = 19 with d = 12 and risks of 7 and 8, belong to these
  // standards; another value here changes them.
  return {{"kind", kind},
          {"lower-standard", "50"},
          {"upper-standard", "80"},
          {"upper-error-level", "10"},
          {"lower-error-level", "10"}};
}

// base with the fields of more added or replaced.
json With(json base, const json& more) {
  // Only top-level keys are merged: a nested object in more replaces the one in base as a whole.
  base.update(more);
  return base;
}

// The plan 19/12 with a step of 1 point, which gives a table of 101 levels.
json OcFields(std::string_view kind) {
  return With(PlanFields(kind), {{"sample-size", "19"}, {"decision-rule", "12"}, {"step", "1"}});
}

// Three sample sizes, 12 to 14, by three targets, 50, 55 and 60: a grid of 9 cells.
json RuleFields(std::string_view kind) {
  return {{"kind", kind},         {"first-sample-size", "12"}, {"last-sample-size", "14"},
          {"first-target", "50"}, {"last-target", "60"},       {"target-step", "5"},
          {"gap", "30"},          {"upper-error-level", "10"}, {"lower-error-level", "10"}};
}

void ReadFile(TWebSurface& surface, std::string_view file, std::string_view bytes) {
  // Copies without checking, so file must be a name the surface knows and bytes must be within its
  // size limit. The buffer has to be filled before the read request below.
  std::memcpy(surface.FileBuffer(file, bytes.size()), bytes.data(), bytes.size());
  // A failed ASSERT here ends this helper only; the calling test goes on.
  ASSERT_EQ(surface.Respond(json{{"kind", "read"}, {"file", file}}), json::object());
}

// Against d = 12, North with 15 positives is above and South with 9 is below.
constexpr std::string_view kSurvey = "area,n,positives\nNorth,19,15\nSouth,19,9\n";

// The check also gets the surface, since plans and rules leave their numbers there and not in the
// JSON.
struct AnswerRow : test_support::TNamedRow {
  json (*request)();
  void (*check)(const json& result, const TWebSurface& surface);
};

class Answers : public testing::TestWithParam<AnswerRow> {};

TEST_P(Answers, CarryTheCoresFigures) {
  TWebSurface surface;
  ReadFile(surface, "survey", kSurvey);
  // The surface is passed by reference, so the check sees it as it is after the request has been
  // answered.
  GetParam().check(surface.Respond(GetParam().request()), surface);
}

const AnswerRow kAnswers[] = {
    {{"plans_count_the_rows_left_beside_the_result"},
     [] { return PlanFields("plans"); },
     [](const json& result, const TWebSurface& surface) {
       const auto count = result.at("count").get<std::size_t>();
       // Asserted first because with no plans at all the size check below would hold as 0 == 0.
       ASSERT_GT(count, 0U);
       // The rows lie in one flat list, four numbers to a plan.
       EXPECT_EQ(surface.PlanRows().size(), 4 * count);
       EXPECT_EQ(result.at("population"), json());
       // The level was sent as the text 10 and comes back as a number.
       EXPECT_EQ(result.at("upper-error-level"), 10);
     }},
    {{"plans_of_an_area_read_its_grouped_population"},
     [] {
       // The separator must be named for the comma to be read as grouping: 1,000 becomes 1000.
       return With(PlanFields("plans"), {{"population", "1,000"}, {"group-separator", ","}});
     },
     [](const json& result, const TWebSurface&) { EXPECT_EQ(result.at("population"), 1000); }},
    {{"plans_csv_is_the_command_lines"},
     [] { return PlanFields("plans-csv"); },
     [](const json& result, const TWebSurface&) {
       EXPECT_EQ(result.at("csv").get<std::string>().rfind("n,d,", 0), 0U) << result.dump();
     }},
    {{"curve_gives_every_fifth_of_a_percent_and_the_risks"},
     [] {
       return With(PlanFields("curve"),
                   {{"sample-size", 19}, {"decision-rule", 12}, {"width", 400}, {"height", 300}});
     },
     [](const json& result, const TWebSurface&) {
       // From 0 to 100 % in steps of 0.2: 100 / 0.2 + 1 = 501 points.
       EXPECT_EQ(result.at("points").size(), 501U);
       EXPECT_EQ(result.at("points").front(), json::array({0, 0}));
       // At 80 % the chance of 12 or fewer positives in 19 is 6.8 %, shown as 7.
       EXPECT_EQ(result.at("upperRisk"), 7);
       // At 50 % the chance of 13 or more is 8.4 %, shown as 8.
       EXPECT_EQ(result.at("lowerRisk"), 8);
       EXPECT_EQ(result.at("lines").size(), 1U);
       EXPECT_EQ(result.at("standards").size(), 2U);
     }},
    {{"oc_gives_the_tables_rows_as_the_report_writes_them"},
     [] { return OcFields("oc"); },
     [](const json& result, const TWebSurface&) {
       // r is the smallest count above the rule: d + 1 = 13.
       EXPECT_EQ(result.at("r"), 13);
       // Both ends are included, so a step of 1 gives 101 rows and not 100.
       ASSERT_EQ(result.at("rows").size(), 101U);
       EXPECT_EQ(result.at("rows").front(), json::array({"0.00%", "0.000000"}));
       EXPECT_EQ(result.at("rows").back(), json::array({"100.00%", "1.000000"}));
       EXPECT_EQ(result.at("lower"), "50");
     }},
    {{"oc_csv_is_the_command_lines"},
     [] { return OcFields("oc-csv"); },
     [](const json& result, const TWebSurface&) {
       // The CSV writes the level without the percent sign that the table's rows carry.
       EXPECT_EQ(result.at("csv").get<std::string>().rfind("level,p_above\n0.00,0.000000\n", 0), 0U);
     }},
    {{"oc_plot_draws_a_line_per_plan_against_the_first_ones_marks"},
     [] {
       // A refused plan, n = 0, is left out.
       return json{{"kind", "oc-plot"},
                   {"width", 400},
                   {"height", 300},
                   {"plans",
                    {OcFields("oc"), With(OcFields("oc"), {{"sample-size", "0"}}),
                     With(OcFields("oc"), {{"sample-size", "30"}})}}};
     },
     [](const json& result, const TWebSurface&) {
       EXPECT_EQ(result.at("lines").size(), 2U);
       // Two marks although two plans are drawn, so they are not repeated for each plan.
       EXPECT_EQ(result.at("marks").size(), 2U);
       EXPECT_EQ(result.at("legend"), json());
     }},
    {{"oc_plot_without_a_plan_has_no_lines"},
     [] {
       // The plans key is left out altogether, which is answered like a plot with nothing to draw.
       return json{{"kind", "oc-plot"}, {"width", 400}, {"height", 300}};
     },
     [](const json& result, const TWebSurface&) {
       EXPECT_EQ(result, json({{"lines", json::array()}}));
     }},
    {{"rules_name_the_columns_and_leave_four_numbers_a_cell"},
     [] { return RuleFields("rules"); },
     [](const json& result, const TWebSurface& surface) {
       // The sizes are given by their first and last only, while the targets are listed in full.
       EXPECT_EQ(result.at("sizes"), json::array({12, 14}));
       EXPECT_EQ(result.at("targets"), json::array({"50", "55", "60"}));
       // Each is its target less the gap of 30, for example 50 - 30 = 20.
       EXPECT_EQ(result.at("lowers"), json::array({"20", "25", "30"}));
       // Three sizes by three targets, with four numbers to a cell: 36.
       EXPECT_EQ(surface.RuleCells().size(), 3U * 3U * 4U);
     }},
    {{"rules_check_accepts_without_a_grid"},
     [] { return RuleFields("rules-check"); },
     [](const json& result, const TWebSurface& surface) {
       EXPECT_EQ(result, json::object());
       // The check must accept the fields without computing a grid, so no cells are left on the
       // surface.
       EXPECT_TRUE(surface.RuleCells().empty());
     }},
    {{"rules_csv_is_the_command_lines"},
     [] { return RuleFields("rules-csv"); },
     [](const json& result, const TWebSurface&) {
       const auto csv = result.at("csv").get<std::string>();
       // A header, then a line a cell.
       EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 10);
     }},
    {{"classify_gives_each_area_and_the_overall_figures"},
     [] {
       // The limit cuts the rows shown; the count and the overall figures below still cover both
       // areas.
       return With(PlanFields("classify"), {{"row-limit", 1}});
     },
     [](const json& result, const TWebSurface&) {
       EXPECT_EQ(result.at("count"), 2);
       // 12 and 13 are d and r, and 7 and 8 the risks, the same as the curve gives for this plan.
       EXPECT_EQ(result.at("rows"), json::parse(R"([["North",19,15,null,12,13,7,8,"above",false]])"));
       EXPECT_EQ(result.at("overall").at("above"), 1);
       EXPECT_EQ(result.at("overall").at("below"), 1);
       EXPECT_EQ(result.at("overall").at("weighted"), false);
     }},
    {{"classify_check_reads_the_fields_alone"},
     [] { return PlanFields("classify-check"); },
     [](const json& result, const TWebSurface&) { EXPECT_EQ(result, json::object()); }},
    {{"classify_area_classifies_what_was_typed"},
     [] {
       return With(PlanFields("classify-area"), {{"sample-size", "19"}, {"positives", "15"}});
     },
     [](const json& result, const TWebSurface&) {
       // The same figures as North's in the survey, under an empty name because none was typed.
       EXPECT_EQ(result.at("row"), json::parse(R"(["",19,15,null,12,13,7,8,"above",false])"));
     }},
    {{"classify_area_marks_positives_above_n"},
     [] {
       return With(PlanFields("classify-area"), {{"sample-size", "19"}, {"positives", "20"}});
     },
     [](const json& result, const TWebSurface&) {
       // Columns are counted as in the survey file: area 1, n 2, positives 3.
       EXPECT_EQ(result.at("fileFault").at("column"), 3);
       EXPECT_EQ(result.at("fileFault").at("reason"), "positives-above-sample-size");
     }},
    {{"classify_area_marks_an_n_not_a_whole_number"},
     [] {
       return With(PlanFields("classify-area"), {{"sample-size", "1.5"}, {"positives", "0"}});
     },
     [](const json& result, const TWebSurface&) {
       EXPECT_EQ(result.at("fileFault").at("column"), 2);
       // The values carry the column's name and the text as typed, for the message to quote.
       EXPECT_EQ(result.at("fileFault").at("values"), json::array({"n", "1.5"}));
     }},
    {{"classify_area_marks_n_above_the_population"},
     [] {
       return With(PlanFields("classify-area"),
                   {{"sample-size", "19"}, {"positives", "2"}, {"population", "10"}});
     },
     [](const json& result, const TWebSurface&) {
       // The fault is put on n, not on the population that n = 19 exceeds.
       EXPECT_EQ(result.at("fileFault").at("column"), 2);
       EXPECT_EQ(result.at("fileFault").at("reason"), "sample-size-above-population");
     }},
    {{"classify_csv_overall_has_the_overall_line_alone"},
     [] {
       return With(PlanFields("classify-csv"), {{"overall", true}});
     },
     [](const json& result, const TWebSurface&) {
       // Coverage is (15 + 9) / (19 + 19) = 24 / 38 = 63.16 %, and the interval reaches 14.89
       // points to either side.
       EXPECT_EQ(result.at("csv"), "areas,above,below,coverage,ci_low,ci_high\n2,1,1,63.16,48.27,78.05\n");
     }},
    {{"defaults_are_the_cores"},
     [] {
       return json{{"kind", "defaults"}};
     },
     [](const json& result, const TWebSurface&) {
       // The fields' defaults are text, ready for input boxes, while the error level below is a
       // number.
       EXPECT_EQ(result.at("fields").at("lower-standard"), "50");
       EXPECT_EQ(result.at("fields").at("first-target"), "10");
       EXPECT_EQ(result.at("defaultErrorLevel"), 10);
     }},
    {{"an_unknown_kind_is_refused_with_no_field_to_mark"},
     [] {
       return json{{"kind", "plots"}};
     },
     [](const json& result, const TWebSurface&) {
       // The empty list still tells the page that the request was refused; an accepted check gives
       // an empty object instead.
       EXPECT_EQ(result, json({{"faults", json::array()}}));
     }},
};

INSTANTIATE_TEST_SUITE_P(WebSurface, Answers, testing::ValuesIn(kAnswers), test_support::RowName());

}  // namespace
}  // namespace lqas
