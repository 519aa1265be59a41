// SPDX-License-Identifier: MIT
#include "cli/tabulate_command.h"

#include <optional>

#include "calc/domain_limits.h"
#include "cli/command_support.h"
#include "cli/file_byte_source.h"
#include "report/tabulation_report.h"
#include "requests/tabulation_calculation.h"

namespace lqas {

// Counts field records into indicator results by supervision area and writes them as a table or
// CSV. RunTabulate reads the records, the indicator definitions and, when given, the area list as
// whole texts, then passes them to Tabulate in one request. Options must be parsed first, since
// the error levels are converted here from text. A fault in a field or a file ends the run before
// any result is written to out.
void DefineTabulateOptions(CLI::App& app, TTabulateOptions& options) {
  app.add_option("RECORDS", options.Records, "Field records, CSV with a header, one row per respondent")
      ->required();
  app.add_option("--indicators", options.Indicators,
                 "CSV: indicator,column,positive,negative,excluded,lower,upper,classes")
      ->required()
      ->type_name("FILE");
  app.add_option("--area", options.AreaColumn, "The records column naming the supervision area")
      ->required()
      ->type_name("COLUMN");
  // Not required: an empty Areas means the option was not given, and RunTabulate then reads no
  // third file.
  app.add_option("--areas", options.Areas, "CSV: area,population; areas without records show as not surveyed")
      ->type_name("FILE");
  AddRuleOption(app, options.Rule);
  AddErrorLevelOptions(app, options.UpperError, options.LowerError);
  AddFormatOption(app, options.Format, {"table", "csv"});
  // Has no effect on the table; RunTabulate looks at it only when the format is csv.
  app.add_flag("--overall", options.Overall,
               "With csv: a row per indicator with its class counts and overall coverage");
}

int RunTabulate(const TTabulateOptions& options, const std::string& program, std::ostream& out,
                std::ostream& err) {
  // Standard input can be read once: two files from it would leave the
  // second empty, a fault that names the wrong cause.
  const int fromStandardInput =
      (options.Records == "-") + (options.Indicators == "-") + (options.Areas == "-");
  // Each comparison adds 0 or 1, so "-" for both RECORDS and --areas gives 2 and is refused before
  // anything is read.
  if (fromStandardInput > 1) {
    err << program << ": only one of RECORDS, --indicators and --areas may be - (standard input)\n"
        << "Run '" << program << " tabulate --help' for its options.\n";
    return kUsageError;
  }
  // Each file is read whole before anything is counted, so that a fault
  // anywhere leaves no partial result.
  const auto read = [&](const std::string& path, std::size_t maxBytes,
                        std::size_t maxRowBytes) -> std::optional<std::string> {
    // Not const, so that the text can be moved out instead of copied; these files may be large. On
    // failure the message is written here, and callers only have to return the status.
    TTextReading reading = ReadInputFile(path, stdin, maxBytes, maxRowBytes);
    if (auto* text = std::get_if<std::string>(&reading)) return std::move(*text);
    err << program << ": cannot read " << (path == "-" ? "standard input" : path) << ": "
        << std::get<TReadFailure>(reading).Reason << '\n';
    return std::nullopt;
  };
  // The files are read one at a time and the first that fails ends the run, so at most one read
  // error is reported. Each has its own limits for the file and for a row.
  const auto records = read(options.Records, kMaxRecordsFileBytes, kMaxRecordsRowBytes);
  if (!records) return kRejectedInput;
  const auto indicators = read(options.Indicators, kMaxIndicatorsFileBytes, kMaxIndicatorsRowBytes);
  if (!indicators) return kRejectedInput;
  std::optional<std::string> areas;
  if (!options.Areas.empty()) {
    areas = read(options.Areas, kMaxAreasFileBytes, kMaxAreasRowBytes);
    if (!areas) return kRejectedInput;
  }
  TTabulationRequest request{
      .Records = *records,
      .Indicators = *indicators,
      .AreaColumn = options.AreaColumn,
      .UpperErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.UpperError)),
      .LowerErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.LowerError)),
      .Convention = RuleConvention(options.Rule)};
  // Without --areas the field is left untouched, so a missing option is not passed on as an empty
  // file.
  if (areas) request.Areas = *areas;
  const TTabulationResult result = Tabulate(request);
  if (const TFieldFault* fault = FieldFaultOf(result)) return ReportFault(*fault, program, err);
  if (const TFileFault* fault = FileFaultOf(result)) {
    // Maps the fault back to the path the user typed. Whatever is neither Records nor Indicators
    // is taken as the areas file, so a further TFaultFile value would need its own case here.
    const std::string& file = fault->File == TFaultFile::Records      ? options.Records
                              : fault->File == TFaultFile::Indicators ? options.Indicators
                                                                      : options.Areas;
    err << program << ": " << (file == "-" ? "standard input" : file) << ": "
        << DescribeCsvFault(fault->Fault) << '\n';
    return kRejectedInput;
  }
  const auto& tabulation = std::get<TTabulation>(result);
  if (options.Format == "csv" && options.Overall)
    WriteTabulationOverallCsv(out, tabulation);
  else if (options.Format == "csv")
    WriteTabulationCsv(out, tabulation);
  else
    WriteTabulationTable(out, tabulation);
  // The writers above send their text straight to out. This call adds no text and supplies the
  // exit status.
  return Write(out, err, program, "");
}

}  // namespace lqas
