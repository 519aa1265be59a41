// SPDX-License-Identifier: MIT
#include "app/oc_command.h"

#include <optional>
#include <variant>

#include "app/command_support.h"
#include "calc/hypergeometric_risks.h"
#include "calc/sampling_plan.h"
#include "calculation/oc_calculation.h"
#include "report/oc_report.h"

namespace lqas {

namespace {

// "1", "0.5", "2.25": hundredths of a percent from 1 to 10,000, else 0.
std::int32_t StepHundredths(const std::string& text) {
  // Without a point, find gives npos and substr takes the whole text; "2.25" splits into "2" and
  // "25".
  const auto point = text.find('.');
  const std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  // A third decimal would be finer than a hundredth; an empty text and a lone "." have no digits
  // at all.
  if (fraction.size() > 2 || (whole.empty() && fraction.empty())) return 0;
  // Padding on the right gives the digits their place value: "5" becomes "50", so 0.5 counts as 50
  // hundredths, and no fraction becomes "00".
  fraction.resize(2, '0');
  const std::int64_t wholePart = whole.empty() ? 0 : ParseWholeNumber(whole);
  // A zero result counts as a number only when the text is all zeros; otherwise it marks text that
  // could not be read.
  if (!whole.empty() && wholePart == 0 && whole.find_first_not_of('0') != std::string::npos) return 0;
  const std::int64_t hundredths = wholePart * 100 + ParseWholeNumber(fraction);
  if (fraction != "00" && ParseWholeNumber(fraction) == 0) return 0;
  // "2.25" gives 2 * 100 + 25 = 225; "100.01" gives 10,001 and is refused, as is "0".
  return hundredths >= 1 && hundredths <= 10'000 ? static_cast<std::int32_t>(hundredths) : 0;
}

}  // namespace

// Values stay text in options, which must outlive the parse because CLI11 writes through these
// references. The checks here cover one option at a time; RunOc compares the numbers with each
// other.
void DefineOcOptions(CLI::App& app, TOcOptions& options) {
  app.add_option("--n", options.SampleSize, "Sample size")
      ->required()
      ->check(WholeNumberBetween(1, kMaxSampleSize))
      ->type_name("N");
  app.add_option("--d", options.DecisionRule, "Decision rule: above when more than d are positive")
      ->required()
      ->check(WholeNumberBetween(0, kMaxSampleSize))
      ->type_name("D");
  app.add_option("--population", options.Population, "Size of the area, for sampling without replacement")
      ->check(WholeNumberBetween(1, kMaxPopulationSize))
      ->type_name("N");
  CLI::Option* lower =
      app.add_option("--lower", options.LowerText, "Lower standard in percent, for the plan's risks")
          ->type_name("TEXT");
  CLI::Option* upper =
      app.add_option("--upper", options.UpperText, "Upper standard in percent")->type_name("TEXT");
  // Each standard requires the other, so giving just one is a usage error.
  lower->needs(upper);
  upper->needs(lower);
  app.add_option("--step", options.Step, "Step between levels in percent, 0.01 to 100 (default 1)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            // CLI11 takes an empty string as acceptance. Using the parser that RunOc uses keeps
            // the check and the later conversion in agreement.
            return StepHundredths(text) > 0 ? std::string() : "must be 0.01 to 100 with at most two decimals";
          },
          "S"))
      ->type_name("S");
  app.add_option("--format", options.Format, "table (default) or csv")
      ->check(CLI::IsMember({"table", "csv"}))
      ->type_name("FORMAT");
}

int RunOc(const TOcOptions& options, const std::string& program, std::ostream& out, std::ostream& err) {
  TOcRequest request{.SampleSize = static_cast<std::int32_t>(ParseWholeNumber(options.SampleSize)),
                     .DecisionRule = static_cast<std::int32_t>(ParseWholeNumber(options.DecisionRule)),
                     .StepHundredths = StepHundredths(options.Step)};
  // The limits on the options cannot compare two values, so it is done here; d equal to n passes.
  if (request.DecisionRule > request.SampleSize) {
    err << program << ": --d may not exceed --n\n";
    return kUsageError;
  }
  if (!options.Population.empty()) {
    // A sample as large as the area is allowed, but without replacement it cannot be larger.
    request.PopulationSize = ParseWholeNumber(options.Population);
    if (*request.PopulationSize < request.SampleSize) {
      err << program << ": --n may not exceed --population\n";
      return kUsageError;
    }
  }
  if (!options.LowerText.empty() || !options.UpperText.empty()) {
    request.LowerStandard = options.LowerText;
    request.UpperStandard = options.UpperText;
  }
  const TOcCalculationResult result = CalculateOperatingCharacteristic(request);
  // A rejection has to be handled first, since std::get throws when the result holds another
  // alternative.
  if (ReportedRejection(result, err)) return kRejectedInput;
  const auto& calculation = std::get<TOcCalculation>(result);
  const TOcHeading heading{.SampleSize = request.SampleSize,
                           .DecisionRule = request.DecisionRule,
                           .PopulationSize = request.PopulationSize,
                           .Risks = calculation.Risks};
  // Only the table carries the heading with the plan and its risks; the CSV holds the points
  // alone.
  return Write(
      out, err, program,
      options.Format == "csv" ? FormatOcCsv(calculation.Points) : FormatOcTable(heading, calculation.Points));
}

}  // namespace lqas
