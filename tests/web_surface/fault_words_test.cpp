// SPDX-License-Identifier: MIT
// The page shows the core's words for a fault, in the request's language,
// so that the page and the workbench say the same thing.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "messages/fault_messages.h"
#include "tests/support/named_rows.h"
#include "web_surface/fault_json.h"
#include "web_surface/web_surface.h"

namespace lqas {
namespace {

using nlohmann::json;

// Checks that the JSON given to the page carries the core's own words for a fault in the four
// languages listed here. The parameterised test sends faulty requests and looks at the field, the
// reason and that there is a message. The FaultWords tests build faults directly and compare the
// JSON with what the core's message functions return for the same fault. Some then send a fault's
// JSON back to the surface to have it worded in another language. A language missing from this
// list is not tested by these loops.
constexpr TLanguage kLanguages[] = {TLanguage::English, TLanguage::French, TLanguage::Spanish,
                                    TLanguage::Portuguese};

// The request is kept as JSON text and parsed anew for each language, so setting the language on
// one copy leaves the row untouched.
struct FaultRow : test_support::TNamedRow {
  const char* request;
  TFieldFault fault;  // the one expected, its message aside
};

class Faults : public testing::TestWithParam<FaultRow> {};

TEST_P(Faults, NameTheFieldAndTheReasonInEveryLanguage) {
  for (const TLanguage language : kLanguages) {
    TWebSurface surface;
    json request = json::parse(GetParam().request);
    request["language"] = LanguageCode(language);
    const json result = surface.Respond(request);
    // Indexing a const json by a missing key is undefined in nlohmann, so the key is asserted
    // before it is used.
    ASSERT_TRUE(result.contains("faults")) << result.dump();
    ASSERT_FALSE(result["faults"].empty());
    // Only the first fault is compared; a row's expected fault must therefore be the one reported
    // first.
    const json& fault = result["faults"][0];
    EXPECT_EQ(fault["field"], FieldName(GetParam().fault.Field));
    EXPECT_EQ(fault["reason"], ReasonName(GetParam().fault.Reason));
    EXPECT_FALSE(fault["message"].get<std::string>().empty());
  }
}

// A row names the field to mark, which need not be the only one involved: for targets from 60 to
// 50 it is the last one. Line breaks inside the raw strings are plain JSON white space.
const FaultRow kFaults[] = {
    {{"plans_upper_standard_above_the_maximum"},
     R"({"kind":"plans","lower-standard":"50","upper-standard":"99.5","upper-error-level":"10",
         "lower-error-level":"10"})",
     {TInputField::UpperStandard, TReason::UpperAboveMaximum, ""}},
    {{"plans_error_level_out_of_range"},
     R"({"kind":"plans","lower-standard":"50","upper-standard":"80","upper-error-level":"30",
         "lower-error-level":"10"})",
     {TInputField::UpperErrorLevel, TReason::ErrorLevelOutOfRange, ""}},
    {{"oc_decision_rule_above_n"},
     R"({"kind":"oc","sample-size":"19","decision-rule":"20","step":"1"})",
     {TInputField::DecisionRule, TReason::DecisionRuleAboveSampleSize, ""}},
    {{"rules_check_targets_reversed"},
     R"({"kind":"rules-check","first-sample-size":"12","last-sample-size":"30","first-target":"60",
         "last-target":"50","target-step":"5","gap":"30","upper-error-level":"10","lower-error-level":"10"})",
     {TInputField::LastTarget, TReason::TargetsReversed, ""}},
    {{"classify_check_population_not_a_number"},
     R"({"kind":"classify-check","lower-standard":"50","upper-standard":"80","upper-error-level":"10",
         "lower-error-level":"10","population":"many"})",
     {TInputField::Population, TReason::NotANumber, ""}},
};

INSTANTIATE_TEST_SUITE_P(WebSurface, Faults, testing::ValuesIn(kFaults), test_support::RowName());

TEST(FaultWords, EveryFieldReasonInEveryLanguageIsTheCoresMessage) {
  // Walks the enum by number, so its values must run from 0 without gaps and kLastReason must stay
  // the highest; a reason added after it would not be tested.
  for (int reason = 0; reason <= static_cast<int>(kLastReason); ++reason) {
    // Exceeds is filled in whatever the reason, so a reason that speaks of two fields finds them.
    // The same fault goes to both sides of the comparison.
    const TFieldFault fault{.Field = TInputField::UpperStandard,
                            .Reason = static_cast<TReason>(reason),
                            .Message = "English",
                            .Exceeds = TExceedance{TInputField::SampleSize, TInputField::Population}};
    for (const TLanguage language : kLanguages)
      EXPECT_EQ(FieldFaultJson(fault, LanguageCode(language))["message"], FieldFaultMessage(fault, language))
          << ReasonName(fault.Reason) << " in " << LanguageCode(language);
  }
}

TEST(FaultWords, EveryFileReasonInEveryLanguageIsTheCoresMessage) {
  for (int reason = 0; reason <= static_cast<int>(kLastFileReason); ++reason) {
    // Three values are passed whatever the reason, at least as many as the faults worded further
    // down carry.
    const TCsvFault fault = CsvFault(4, 2, static_cast<TFileReason>(reason), {"a", "b", "c"});
    for (const TLanguage language : kLanguages) {
      const json shown = FileFaultResult("records", fault, LanguageCode(language))["fileFault"];
      EXPECT_EQ(shown["message"], FileFaultMessage(fault, language))
          << FileReasonName(fault.Reason) << " in " << LanguageCode(language);
      // The JSON holds two wordings, message and text, and each has its own function in the core.
      EXPECT_EQ(shown["text"], CsvFaultMessage(fault, language));
    }
  }
}

TEST(FaultWords, AnUnknownLanguageIsSpokenInEnglish) {
  const TFieldFault fault{.Field = TInputField::Gap, .Reason = TReason::GapOutOfRange, .Message = ""};
  // The code xx belongs to no language, and the answer must equal the English words, not be empty.
  EXPECT_EQ(FieldFaultJson(fault, "xx")["message"], FieldFaultMessage(fault, TLanguage::English));
}

}  // namespace
}  // namespace lqas

namespace lqas {
namespace {

// A file's fault shown in one language, worded again in another when the
// page switches: the same words as the core gives in that language.
TEST(FaultWords, AFileFaultIsWordedAgainInAnyLanguage) {
  // The three faults differ in shape: two values, a missing column with quoted names in its value,
  // and a refused standard. The last needs a lambda because its inner field fault is set after
  // CsvFault has made the rest.
  const TCsvFault faults[] = {
      CsvFault(4, 2, TFileReason::NotAWholeNumber, {"n", "abc"}),
      CsvFault(3, 0, TFileReason::ColumnMissing, {"area", "\"id\", \"n\""}),
      []() {
        TCsvFault refused = CsvFault(2, 5, TFileReason::StandardRefused, {"80"});
        refused.Standard = TFieldFault{
            .Field = TInputField::UpperStandard, .Reason = TReason::UpperAboveMaximum, .Message = ""};
        return refused;
      }(),
  };
  TWebSurface surface;
  for (const TCsvFault& fault : faults) {
    // The surface gets back only this JSON, so it must hold all that the wording needs: values,
    // position and any inner fault. French is tried again too, and must come out unchanged.
    const json shown = FileFaultResult("records", fault, "fr")["fileFault"];
    for (const TLanguage language : kLanguages) {
      const json worded = surface.Respond(
          json{{"kind", "file-fault-words"}, {"language", LanguageCode(language)}, {"fault", shown}});
      EXPECT_EQ(worded["message"], FileFaultMessage(fault, language)) << FileReasonName(fault.Reason);
      EXPECT_EQ(worded["text"], CsvFaultMessage(fault, language)) << FileReasonName(fault.Reason);
    }
  }
}

TEST(FaultWords, AFaultOfNoKnownReasonIsNotWorded) {
  TWebSurface surface;
  // An unknown reason is answered with an empty list of faults, without any message.
  EXPECT_EQ(surface.Respond(json{{"kind", "file-fault-words"}, {"fault", {{"reason", "sunspots"}}}}),
            json({{"faults", json::array()}}));
}

}  // namespace
}  // namespace lqas
