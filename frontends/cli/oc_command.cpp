// SPDX-License-Identifier: MIT
#include "cli/oc_command.h"

#include <optional>
#include <string>
#include <variant>

#include "calc/hypergeometric_risks.h"
#include "calc/sampling_plan.h"
#include "cli/command_support.h"
#include "report/oc_report.h"
#include "requests/design_requests.h"
#include "requests/field_ranges.h"
#include "requests/oc_calculation.h"
#include "requests/request_checks.h"

namespace lqas {

// Serves the oc subcommand in two forms: the curve of a plain plan, and the curves of cluster,
// curtailed or three-class designs. Both keep options as strings, build a request from them, have
// it calculated and hand a table or CSV to Write. DefineOcOptions must run first, because
// DefineDesignOcOptions looks up --lower and RelaxForDesignCurves looks up --n and --d.
// DesignCurveAsked tells from the raw arguments which form is meant, and so whether RunDesignOc or
// RunOc is to follow.
void DefineOcOptions(CLI::App& app, TOcOptions& options) {
  app.add_option("--n", options.SampleSize, "Sample size")
      ->required()
      ->check(WholeNumberFor(TInputField::SampleSize))
      ->type_name("N");
  app.add_option("--d", options.DecisionRule, "Decision rule: above when more than d are positive")
      ->required()
      ->check(WholeNumberFor(TInputField::DecisionRule))
      ->type_name("D");
  AddPopulationOption(app, options.Population);
  CLI::Option* lower =
      app.add_option("--lower", options.LowerText, "Lower standard in percent, for the plan's risks")
          ->type_name("TEXT");
  CLI::Option* upper =
      app.add_option("--upper", options.UpperText, "Upper standard in percent")->type_name("TEXT");
  // Each needs the other, so a plan's risks are asked for with both standards or not at all.
  lower->needs(upper);
  upper->needs(lower);
  app.add_option(
         "--step", options.Step,
         "Step between levels in percent, 0.01 to 100 (default " + std::string(kDefaultCurveStepText) + ")")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // An empty string means accepted to CLI11, any other is the error shown. "0.5" becomes
            // 50 and is held against the range in hundredths; "0.125" has three decimals and gives
            // nothing.
            const auto step = ParseHundredths(text);
            return step && WithinRange(TInputField::Step, *step)
                       ? std::string()
                       : "must be 0.01 to 100 with at most two decimals";
          },
          ""))
      ->type_name("S");
  AddFormatOption(app, options.Format, {"table", "csv"});
}

int RunOc(const TOcOptions& options, const std::string& program, std::ostream& out, std::ostream& err) {
  // The narrowing casts and the dereference rest on the option checks having passed. CLI11 does
  // not check a default that was not typed, so the default step must itself be readable by
  // ParseHundredths.
  TOcRequest request{.SampleSize = static_cast<std::int32_t>(CheckedWholeNumber(options.SampleSize)),
                     .DecisionRule = static_cast<std::int32_t>(CheckedWholeNumber(options.DecisionRule)),
                     .StepHundredths = *ParseHundredths(options.Step)};
  if (!options.Population.empty()) request.PopulationSize = CheckedWholeNumber(options.Population);
  // One text is enough to set both standards, so with "--lower= --upper=80" the empty one still
  // reaches the request's check and gets its message there.
  if (!options.LowerText.empty() || !options.UpperText.empty()) {
    request.LowerStandard = options.LowerText;
    request.UpperStandard = options.UpperText;
  }
  const TStandardTexts texts{program, options.LowerText, options.UpperText};
  // ReportFault picks the exit status by the kind of fault. A fault may still come out of the
  // calculation, as an overflow does, and is reported next; only then does the result hold a
  // TOcCalculation, without which std::get would throw.
  if (const auto fault = CheckOcRequest(request)) return ReportFault(*fault, program, err, texts);
  const TOcCalculationResult result = CalculateOperatingCharacteristic(request);
  if (ReportedRejection(result, err, texts)) return kRejectedInput;
  const auto& calculation = std::get<TOcCalculation>(result);
  const TOcHeading heading{.SampleSize = request.SampleSize,
                           .DecisionRule = request.DecisionRule,
                           .PopulationSize = request.PopulationSize,
                           .Risks = calculation.Risks};
  // The heading, and with it the plan's risks, goes into the table only; the CSV gets the points
  // alone.
  return Write(
      out, err, program,
      options.Format == "csv" ? FormatOcCsv(calculation.Points) : FormatOcTable(heading, calculation.Points));
}

}  // namespace lqas

namespace lqas {

namespace {

// Said as CLI11 says a missing option, since it is one for this design.
int MissingOption(const std::string& program, const std::string& what, std::ostream& err) {
  // The help line names oc outright, so this function suits no other subcommand.
  err << program << ": " << what << "\nRun '" << program << " oc --help' for its options.\n";
  return kUsageError;
}

// Tells an absent option from a zero: "--d 0" gives 0, no --d gives nothing. The option must be
// declared on app, since count throws for an unknown name.
std::optional<std::int32_t> GivenCount(const CLI::App& app, const char* name, const std::string& text) {
  if (app.count(name) == 0) return std::nullopt;
  return static_cast<std::int32_t>(CheckedWholeNumber(text));
}

}  // namespace

void DefineDesignOcOptions(CLI::App& app, TDesignOcOptions& options) {
  // The curve is of one given design, so the options that limit a search are left out.
  AddClusterOptions(app, options.Design, false);
  app.add_option("--classes", options.Classes, "2 (default): above or below; 3: low, moderate or high")
      ->check(CLI::IsMember({"2", "3"}))
      ->type_name("C");
  CLI::Option* low = app.add_option("--d-low", options.DLow, "Three classes: low when at most d_low are positive")
                         ->check(WholeNumberFor(TInputField::DLow))
                         ->type_name("A");
  CLI::Option* high =
      app.add_option("--d-high", options.DHigh, "Three classes: high when more than d_high are positive")
          ->check(WholeNumberFor(TInputField::DHigh))
          ->type_name("B");
  low->needs(high);
  high->needs(low);
  // Needing --lower brings in --upper as well, because those two need each other.
  app.add_flag("--summary", options.Summary,
               "Three classes: after the table, how often each class is told correctly over the levels 1-100%")
      ->needs(app.get_option("--lower"));
  AddCurtailOptions(app, options.Design);
}

// args[0] is the program, so the subcommand is looked for at args[1]. An option added in
// DefineDesignOcOptions belongs in this list too; given alone, it would otherwise be parsed and
// then ignored by RunOc. Even "--classes=2", the default, selects the design form.
bool DesignCurveAsked(const std::vector<std::string>& args) {
  return args.size() > 1 && args[1] == "oc" &&
         HasAnyOption(args, {"--clusters", "--per-cluster", "--icc", "--cluster-sd", "--design-effect",
                             "--cluster-model", "--lot-clusters", "--classes", "--d-low", "--d-high", "--summary",
                             "--curtail", "--curtail-check"});
}

// A cluster design can do without --n, and three classes without --d, so neither can stay required
// in the parse; RunDesignOc asks for them where the design calls for them.
void RelaxForDesignCurves(CLI::App& app) {
  app.get_option("--n")->required(false);
  CLI::Option* d = app.get_option("--d");
  d->required(false);
  // The option has one validator at this point, so it is found without a name. It must be switched
  // off before the next is added, since a value has to pass every active validator and would be
  // held to both ranges.
  d->get_validator()->active(false);
  d->check(WholeNumberFor(TInputField::DLow));
}

int RunDesignOc(const TOcOptions& options, const TDesignOcOptions& design, const CLI::App& app,
                const std::string& program, std::ostream& out, std::ostream& err) {
  TDesignCurveRequest request{.SampleSize = GivenCount(app, "--n", options.SampleSize),
                              .Cluster = ClusterFieldsOf(app, design.Design),
                              .Classes = design.Classes == "3" ? 3 : 2,
                              .DecisionRule = GivenCount(app, "--d", options.DecisionRule),
                              .DLow = GivenCount(app, "--d-low", design.DLow),
                              .DHigh = GivenCount(app, "--d-high", design.DHigh),
                              .StepHundredths = *ParseHundredths(options.Step),
                              .Curtail = CurtailFieldsOf(design.Design),
                              .Summary = design.Summary};
  if (!options.Population.empty()) request.Population = CheckedWholeNumber(options.Population);
  if (!options.LowerText.empty() || !options.UpperText.empty()) {
    request.LowerStandard = options.LowerText;
    request.UpperStandard = options.UpperText;
  }
  // These stand in for the required() that was lifted, and the first one missing is reported: "oc
  // --n 50 --curtail" ends with "--d is required" and status 2.
  if (!request.SampleSize && !request.Cluster) return MissingOption(program, "--n is required", err);
  if (request.Classes == 2 && !request.DecisionRule) return MissingOption(program, "--d is required", err);
  // Testing one of each pair is enough, because the parse refuses --d-low without --d-high and
  // --lower without --upper.
  if (request.Classes == 3 && !request.DLow && !request.LowerStandard)
    return MissingOption(program, "three classes need --d-low and --d-high, or --lower and --upper", err);
  const auto result = CalculateDesignCurve(request);
  // There is no separate check beforehand as in RunOc; a fault of any kind arrives in the result,
  // and ReportFault chooses between status 1 and 2.
  if (const TFieldFault* fault = FieldFaultOf(result))
    return ReportFault(*fault, program, err, TStandardTexts{program, options.LowerText, options.UpperText});
  const auto& calculation = std::get<TDesignCurveCalculation>(result);
  return Write(out, err, program, options.Format == "csv" ? calculation.Csv : calculation.Report);
}

}  // namespace lqas
