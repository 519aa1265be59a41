// SPDX-License-Identifier: MIT
#include "cli/plan_command.h"

#include <variant>

#include "calc/hypergeometric_risks.h"
#include "cli/command_support.h"
#include "cli/escaping_line_buffer.h"
#include "input/spin_value.h"
#include "report/plan_csv.h"
#include "requests/design_requests.h"
#include "requests/plan_calculation.h"

namespace lqas {

// Turns the plan search's command-line texts into a request, runs it and writes a report or CSV.
// Options are bound to string fields first, parsing fills those fields, and a run function then
// converts the numeric ones, so define, parse and run must come in that order. The plain search
// and the design search share TPlanOptions, and DesignPlansAsked tells a caller which of the two
// to run. RunPlanCommand is a whole command around the plain search alone, and every run function
// returns the exit status.
void DefinePlanOptions(CLI::App& app, TPlanOptions& options, bool withPopulation) {
  app.add_option("--lower", options.LowerText, "Lower standard in percent, read as the window reads it")
      ->required()
      ->type_name("TEXT");
  app.add_option("--upper", options.UpperText, "Upper standard in percent")->required()->type_name("TEXT");
  AddErrorLevelOptions(app, options.UpperError, options.LowerError);
  // Without the option Population stays empty, which RunPlans takes as no population;
  // RunPlanCommand relies on this.
  if (withPopulation) AddPopulationOption(app, options.Population);
  AddFormatOption(app, options.Format, {"report", "csv"});
}

int RunPlans(const TPlanOptions& options, const std::string& program, std::ostream& out, std::ostream& err,
             bool hintAtStandardTexts) {
  std::optional<std::int64_t> population;
  if (!options.Population.empty()) population = CheckedWholeNumber(options.Population);
  const TPlanFields fields{
      .LowerStandard = options.LowerText,
      .UpperStandard = options.UpperText,
      .UpperErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.UpperError)),
      .LowerErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.LowerError))};
  // Only what is written is made: the CSV from the plans, or the report.
  const bool csv = options.Format == "csv";
  const TPlanCalculationResult result =
      csv ? CalculatePlansWithoutReport(fields, population) : CalculatePlans(fields, population);
  // TStandardTexts holds views into program and the option strings, which the caller keeps alive
  // throughout this call.
  const std::optional<TStandardTexts> texts =
      hintAtStandardTexts ? std::optional(TStandardTexts{program, options.LowerText, options.UpperText})
                          : std::nullopt;
  // A rejection has to be ruled out first, since std::get throws when the result holds another
  // alternative.
  if (ReportedRejection(result, err, texts)) return kRejectedInput;
  const auto& calculation = std::get<TPlanCalculation>(result);
  return Write(out, err, program, csv ? FormatPlanCsv(calculation.Plans) : calculation.Report);
}

void DefineDesignPlanOptions(CLI::App& app, TDesignPlanOptions& options) {
  AddClusterOptions(app, options.Design, true);
  app.add_flag("--first", options.First, "Stop at the smallest lot that has a plan");
  AddRiskOption(app, options.Design);
  AddCurtailOptions(app, options.Design);
}

// Call it after parsing, as it asks app what was given. One of the four is enough: --first alone
// leads to the design search.
bool DesignPlansAsked(const CLI::App& app, const TDesignPlanOptions& options) {
  return ClusterOptionsGiven(app) || options.First || RiskRuleOf(options.Design) == TRiskRule::Exact ||
         CurtailGiven(options.Design);
}

// Takes the standards as text, like RunPlans, but passes the standards' texts along with every
// field fault. The calculation carries both CSV and report, and Format only picks one.
int RunDesignPlans(const TPlanOptions& options, const TDesignPlanOptions& design, const CLI::App& app,
                   const std::string& program, std::ostream& out, std::ostream& err) {
  TDesignPlanRequest request{
      .Standards = {.LowerStandard = options.LowerText,
                    .UpperStandard = options.UpperText,
                    .UpperErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.UpperError)),
                    .LowerErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.LowerError))},
      .Cluster = ClusterFieldsOf(app, design.Design),
      .Rule = RiskRuleOf(design.Design),
      .FirstOnly = design.First,
      .Curtail = CurtailFieldsOf(design.Design)};
  if (!options.Population.empty()) request.Population = CheckedWholeNumber(options.Population);
  const auto result = CalculateDesignPlans(request);
  if (const TFieldFault* fault = FieldFaultOf(result))
    return ReportFault(*fault, program, err, TStandardTexts{program, options.LowerText, options.UpperText});
  const auto& calculation = std::get<TDesignPlanCalculation>(result);
  return Write(out, err, program, options.Format == "csv" ? calculation.Csv : calculation.Report);
}

int RunPlanCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& plainErr) {
  // Declared before err, which writes through it, so that it is destroyed after err.
  EscapingLineBuffer escaping(plainErr);
  std::ostream err(&escaping);
  const std::string program = "lqas-plans";
  CLI::App app("Lists every LQAS sampling plan (n " + SearchedSampleSizes() +
                   ", decision rule d) whose two classification risks, "
                   "in whole percent, stay within the error levels.",
               program);
  TPlanOptions options;
  DefinePlanOptions(app, options, false);
  app.set_version_flag("--version", program + " " + LQAS_VERSION);
  // A negative value means go on with the parsed options; zero or more is already the exit status.
  const int parsed = ParseArguments(app, program, argc, argv, out, err);
  if (parsed >= 0) return parsed;
  return RunPlans(options, program, out, err);
}

}  // namespace lqas
