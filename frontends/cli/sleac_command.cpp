// SPDX-License-Identifier: MIT
#include "cli/sleac_command.h"

#include "calc/domain_limits.h"
#include "catalogue/catalogue.h"
#include "catalogue/message_filling.h"
#include "cli/command_support.h"
#include "cli/file_byte_source.h"
#include "input/csv_records.h"

namespace lqas {

// Reads a survey table from a file or standard input, calculates its results against two standards
// and writes a report or CSV. The options are bound as text, and RunSleac converts them after
// parsing, so the validators must have run before it. It reads the whole input first, then hands
// table and settings to CalculateSleac in one request. Unreadable input, rejected standards and a
// faulty table each end the run with a message on err and the same status.
void DefineSleacOptions(CLI::App& app, TSleacOptions& options) {
  app.add_option("FILE", options.File,
                 "CSV with a header: area,cases_in,cases_out,rec_in[,population]; - reads standard input")
      ->required();
  app.add_option("--lower", options.LowerText,
                 "Lower standard in percent (default " + std::string(kDefaultSleacLowerText) + ")")
      ->type_name("TEXT");
  app.add_option("--upper", options.UpperText,
                 "Upper standard in percent (default " + std::string(kDefaultSleacUpperText) + ")")
      ->type_name("TEXT");
  AddErrorLevelOptions(app, options.UpperError, options.LowerError);
  AddRuleOption(app, options.Rule);
  AddClassesOption(app, options.Classes);
  // With R_in 10, C_out 20, C_in 9 and k 5 the formula gives floor(200 / 50) = 4. The 1 added to
  // C_in keeps the divisor from becoming zero when C_in is 0.
  app.add_option("--recovering-factor", options.RecoveringFactor,
                 "k in R_out = floor(R_in * C_out / (k * (C_in + 1))), a whole number (default " +
                     std::to_string(kDefaultRecoveringFactor) + ")")
      ->check(WholeNumberFor(TInputField::RecoveringFactor))
      ->type_name("K");
  app.add_flag("--overall", options.Overall,
               "Only the overall case-finding effectiveness and treatment coverage with their 95% intervals "
               "and the test of patchy coverage");
  AddFormatOption(app, options.Format, {"table", "csv"});
}

int RunSleac(const TSleacOptions& options, const std::string& program, std::FILE* standardInput,
             std::ostream& out, std::ostream& err) {
  // Serves the messages only; ReadInputFile is given the option as typed, "-" included.
  const std::string source = options.File == "-" ? "standard input" : options.File;
  const TTextReading reading =
      ReadInputFile(options.File, standardInput, kMaxSurveyTableBytes, kMaxSurveyRowBytes);
  if (const auto* failure = std::get_if<TReadFailure>(&reading)) {
    err << program << ": cannot read " << source << ": " << failure->Reason << '\n';
    return kRejectedInput;
  }
  // Any Classes text other than "3" counts as two classes. The standards go in as typed, so a
  // fault in them shows up in the result and not here.
  const TSleacResult result = CalculateSleac(
      {.Standards = {.LowerStandard = options.LowerText,
                     .UpperStandard = options.UpperText,
                     .UpperErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.UpperError)),
                     .LowerErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.LowerError))},
       .Table = std::get<std::string>(reading),
       .Convention = RuleConvention(options.Rule),
       .Classes = options.Classes == "3" ? 3 : 2,
       .RecoveringFactor = CheckedWholeNumber(options.RecoveringFactor),
       .Overall = options.Overall});
  // The result can hold a rejection, a file fault or the calculation. The first two must be ruled
  // out before std::get takes the third.
  if (ReportedRejection(result, err, TStandardTexts{program, options.LowerText, options.UpperText}))
    return kRejectedInput;
  if (const TFileFault* fault = FileFaultOf(result)) {
    err << program << ": " << source << ": " << DescribeCsvFault(fault->Fault) << '\n';
    return kRejectedInput;
  }
  const auto& sleac = std::get<TSleacCalculation>(result);
  if (options.Format != "csv") return Write(out, err, program, sleac.Report);
  // Reached for CSV only, since the report has returned above. Warnings do not change the exit
  // status.
  for (TMessage warning : sleac.Warnings)
    err << program << ": warning: " << FilledMessage(warning, kEnglishColumn, {}) << '\n';
  return Write(out, err, program, sleac.Csv);
}

}  // namespace lqas
