// SPDX-License-Identifier: MIT
#include "cli/classify_command.h"

#include <optional>

#include "calc/domain_limits.h"
#include "catalogue/catalogue.h"
#include "cli/command_support.h"
#include "cli/file_byte_source.h"
#include "report/classification_report.h"
#include "requests/classification_calculation.h"

namespace lqas {

namespace {

// Turns the classify command's option texts into a survey request, checks the whole table and then
// writes the classified areas or their summary. A first pass over the table finds faults and
// measures the area names; a second classifies and writes row by row. Faults leave by two exit
// codes: those in the cluster options, or a population given together with clusters, are usage
// errors, while those in the standards or the table are rejected input.
bool IsClusterFault(const TFieldFault& fault) {
  switch (fault.Field) {
    case TInputField::Clusters:
    case TInputField::PerCluster:
    case TInputField::Icc:
    case TInputField::ClusterSd:
    case TInputField::DesignEffect:
    case TInputField::LotClusters:
    case TInputField::ClusterModel:
      return true;
    case TInputField::Population:
      return fault.Reason == TReason::PopulationWithClusters;
    default:
      return false;
  }
}

}  // namespace

// Binds each option to a member of options, which therefore has to outlive the parse. An option
// not given leaves its member alone, so the defaults are the ones set in the struct. The standards
// have no validator here; their faults come from the survey check.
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
  AddRuleOption(app, options.Rule);
  AddClassesOption(app, options.Classes);
  app.add_flag("--overall", options.Overall,
               "Only the counts and the overall coverage with its 95% interval");
  AddFormatOption(app, options.Format, {"table", "csv"});
  AddRiskOption(app, options.Risk);
  AddClusterOptions(app, options.Cluster);
  app.add_flag("--curtailed", options.Curtailed,
               "The counts come from curtailed sampling: --overall warns that its coverage is biased");
}

int RunClassify(const TClassifyOptions& options, const std::string& program, std::FILE* standardInput,
                std::ostream& out, std::ostream& err) {
  const TTextReading reading =
      ReadInputFile(options.File, standardInput, kMaxSurveyTableBytes, kMaxSurveyRowBytes);
  if (const auto* failure = std::get_if<TReadFailure>(&reading)) {
    err << program << ": cannot read " << (options.File == "-" ? "standard input" : options.File) << ": "
        << failure->Reason << '\n';
    return kRejectedInput;
  }
  const std::string& table = std::get<std::string>(reading);
  // CheckedWholeNumber() throws on a text that is not a whole number. The level texts are either
  // defaults or have passed their option's validator.
  TClassificationRequest request{
      .Standards = {.LowerStandard = options.LowerText,
                    .UpperStandard = options.UpperText,
                    .UpperErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.UpperError)),
                    .LowerErrorLevel = static_cast<std::int32_t>(CheckedWholeNumber(options.LowerError))},
      .Table = table,
      .Convention = RuleConvention(options.Rule),
      .Classes = options.Classes == "3" ? 3 : 2};
  // Without --population the text is empty and the request keeps its own default.
  if (!options.Population.empty()) request.DefaultPopulation = CheckedWholeNumber(options.Population);
  if (ClusterOptionsGiven(options.Cluster)) request.Cluster = ClusterFieldsOf(options.Cluster);
  request.Rule = RiskRule(options.Risk);
  // --overall chooses within the format: csv gives OverallCsv with it and Csv without, table gives
  // Summary or Table.
  const TClassificationForm form =
      options.Format == "csv" ? (options.Overall ? TClassificationForm::OverallCsv : TClassificationForm::Csv)
                              : (options.Overall ? TClassificationForm::Summary : TClassificationForm::Table);
  // Read twice and written as classified, so that neither the areas nor
  // the output are ever held: a fault anywhere is found before a line is
  // written.
  ClassificationWriter writer(out, form, request.Classes == 3);
  // The first pass hands each area's name to Measure(), so the writer has seen the names before
  // Begin().
  const TSurveyCheck check =
      CheckSurvey(request, [&writer](const TSurveyArea& area) { writer.Measure(area.Name); });
  // A cluster option refused is a usage error, as for the other commands.
  if (const TFieldFault* fault = FieldFaultOf(check); fault && IsClusterFault(*fault))
    return ReportFault(*fault, program, err);
  // Has to follow the cluster test, since every fault taken here leaves with kRejectedInput.
  if (ReportedRejection(check, err, TStandardTexts{program, options.LowerText, options.UpperText}))
    return kRejectedInput;
  if (const TFileFault* fault = FileFaultOf(check)) {
    err << program << ": " << (options.File == "-" ? "standard input" : options.File) << ": "
        << DescribeSurveyTableError(fault->Fault) << '\n';
    return kRejectedInput;
  }
  // Only a warning: it goes to err, apart from the table or CSV on out, and leaves the exit code
  // alone.
  if (options.Overall && options.Curtailed)
    err << program << ": " << CatalogueText(TMessage::CurtailedCountsBiasCoverage, kEnglishColumn) << '\n';
  writer.Begin();
  // The argument is evaluated before End() is entered, so the callback has written the rows by
  // then, and End() gets what the classification returns. The std::get relies on the faults having
  // returned above.
  writer.End(
      ClassifyCheckedSurvey(request, std::get<TCheckedSurvey>(check),
                            [&writer](const TClassifiedArea& area) { writer.Row(ClassificationRow(area)); }));
  // The rows are on out already. Write() is called for its flush and its test of the stream, which
  // turn a failed write into the exit code.
  return Write(out, err, program, "");
}

}  // namespace lqas
