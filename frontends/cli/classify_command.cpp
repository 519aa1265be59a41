// SPDX-License-Identifier: MIT
#include "cli/classify_command.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "cli/command_support.h"
#include "report/classification_report.h"
#include "requests/classification_calculation.h"

namespace lqas {

namespace {

std::optional<std::string> ReadAll(const std::string& file, std::istream& in) {
  std::ostringstream text;
  if (file == "-") {
    text << in.rdbuf();
    return text.str();
  }
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  text << stream.rdbuf();
  if (stream.bad()) return std::nullopt;
  return text.str();
}

}  // namespace

void DefineClassifyOptions(CLI::App& app, TClassifyOptions& options) {
  app.add_option("FILE", options.File,
                 "CSV with a header: area,n,positives[,population]; - reads standard input")
      ->required();
  app.add_option("--lower", options.LowerText, "Lower standard in percent, read as the window reads it")
      ->required()
      ->type_name("TEXT");
  app.add_option("--upper", options.UpperText, "Upper standard in percent")->required()->type_name("TEXT");
  AddErrorLevelOptions(app, options.UpperError, options.LowerError);
  AddPopulationOption(app, options.Population);
  app.add_flag("--overall", options.Overall,
               "Only the counts and the overall coverage with its 95% interval");
  AddFormatOption(app, options.Format, {"table", "csv"});
}

int RunClassify(const TClassifyOptions& options, const std::string& program, std::istream& in,
                std::ostream& out, std::ostream& err) {
  const std::optional<std::string> table = ReadAll(options.File, in);
  if (!table) {
    err << program << ": cannot read " << options.File << '\n';
    return kRejectedInput;
  }
  TClassificationRequest request{
      .Standards = {.LowerStandard = options.LowerText,
                    .UpperStandard = options.UpperText,
                    .UpperErrorLevel = static_cast<std::int32_t>(ParseWholeNumber(options.UpperError)),
                    .LowerErrorLevel = static_cast<std::int32_t>(ParseWholeNumber(options.LowerError))},
      .Table = *table};
  if (!options.Population.empty()) request.DefaultPopulation = ParseWholeNumber(options.Population);
  const TClassificationResult result = ClassifySurvey(request);
  if (ReportedRejection(result, err)) return kRejectedInput;
  if (const auto* fault = std::get_if<TSurveyTableError>(&result)) {
    err << program << ": " << (options.File == "-" ? "standard input" : options.File) << ": "
        << DescribeSurveyTableError(*fault) << '\n';
    return kRejectedInput;
  }
  const auto& classification = std::get<TClassification>(result);
  const std::vector<TClassificationRow> rows = ClassificationRows(classification);
  std::string text;
  if (options.Format == "csv")
    text = options.Overall ? FormatOverallCsv(rows, classification.Overall) : FormatClassificationCsv(rows);
  else
    text = options.Overall ? FormatOverallSummary(rows, classification.Overall)
                           : FormatClassificationTable(rows, classification.Overall);
  return Write(out, err, program, text);
}

}  // namespace lqas
