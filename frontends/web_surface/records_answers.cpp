// SPDX-License-Identifier: MIT
#include "web_surface/records_answers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>
#include <vector>

#include "calc/domain_limits.h"
#include "input/byte_source.h"
#include "input/column_answers.h"
#include "input/csv_records.h"
#include "input/indicator_definitions_reader.h"
#include "report/indicators_file.h"
#include "report/shown_name.h"
#include "report/tabulation_report.h"
#include "requests/indicators_file_fit.h"
#include "requests/tabulation_calculation.h"
#include "requests/unread_fields.h"
#include "web_surface/fault_json.h"
#include "web_surface/request_text.h"
#include "web_surface/summary_json.h"

namespace lqas {
namespace {

// Lets bytes already in memory go through ReadAllBytes. It only views them, so they must stay
// unchanged for as long as it is read.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    // at_ never passes the end, so the subtraction cannot wrap. Ten bytes read four at a time give
    // 4, 4, 2 and then 0, which is the end.
    const std::size_t count = std::min(size, bytes_.size() - at_);
    bytes_.copy(buffer, count, at_);
    at_ += count;
    return count;
  }
  std::optional<std::string> Failure() const override { return std::nullopt; }
  std::optional<std::size_t> ExpectedSize() const override { return bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// A missing name or a value that is no list gives no texts, and items that are not strings are
// passed over.
std::vector<std::string> Strings(const nlohmann::json& object, const char* name) {
  const auto list = object.find(name);
  std::vector<std::string> texts;
  if (list == object.end() || !list->is_array()) return texts;
  for (const nlohmann::json& text : *list)
    if (text.is_string()) texts.push_back(text.get<std::string>());
  return texts;
}

// Nothing is checked here: the texts are taken as typed, so an indicator still being filled in can
// be written out or measured too.
std::vector<TWrittenIndicator> WrittenIndicators(const nlohmann::json& request) {
  std::vector<TWrittenIndicator> indicators;
  const auto list = request.find("indicators");
  if (list == request.end() || !list->is_array()) return indicators;
  for (const nlohmann::json& indicator : *list)
    indicators.push_back({.Name = FieldText(indicator, "name"),
                          .Column = FieldText(indicator, "column"),
                          .Positive = Strings(indicator, "positive"),
                          .Negative = Strings(indicator, "negative"),
                          .Excluded = Strings(indicator, "excluded"),
                          .Lower = FieldText(indicator, "lower"),
                          .Upper = FieldText(indicator, "upper"),
                          .Classes = RequestClasses(indicator)});
  return indicators;
}

// k is the indicator's place in both Summaries and Indicators, which must run in the same order.
// The overall coverage is added only when the tabulation has one.
nlohmann::json SummaryJson(const TTabulation& tabulation, std::size_t k) {
  const TIndicatorSummary& summary = tabulation.Summaries[k];
  nlohmann::json shown{{"name", ShownName(tabulation.Indicators[k].Name).Text},
                       {"classes", tabulation.Indicators[k].Classes},
                       {"areas", summary.Areas}};
  AddClassCounts(shown, summary.Classes);
  if (summary.Overall) AddCoverage(shown, *summary.Overall);
  return shown;
}

// rowLimit shortens the areas and their cells but not the count or the summaries: with 250 areas
// and a limit of 100, the answer has 100 rows, a count of 250 and every indicator's summary.
nlohmann::json TabulationJson(const TTabulation& tabulation, std::size_t rowLimit, const TClassMarks& marks) {
  nlohmann::json indicators = nlohmann::json::array(), areas = nlohmann::json::array(),
                 cells = nlohmann::json::array(), summaries = nlohmann::json::array();
  for (const TTabulatedIndicator& indicator : tabulation.Indicators) indicators.push_back(indicator.Name);
  const std::size_t shown = std::min(tabulation.Areas.size(), rowLimit);
  // areas and cells are filled in step, so the row at a place in cells belongs to the area at that
  // place in areas, and its items follow the order of indicators.
  for (std::size_t a = 0; a < shown; ++a) {
    areas.push_back(tabulation.Areas[a].Name);
    nlohmann::json row = nlohmann::json::array();
    for (std::size_t k = 0; k < tabulation.Indicators.size(); ++k)
      row.push_back(TabulationCellText(tabulation.Areas[a], tabulation.Cell(a, k), marks));
    cells.push_back(std::move(row));
  }
  for (std::size_t k = 0; k < tabulation.Indicators.size(); ++k)
    summaries.push_back(SummaryJson(tabulation, k));
  return {{"indicators", std::move(indicators)},
          {"areas", std::move(areas)},
          {"count", tabulation.Areas.size()},
          {"cells", std::move(cells)},
          {"summaries", std::move(summaries)}};
}

// Without an object of marks the defaults of TClassMarks hold. With one, all three texts are taken
// from it.
TClassMarks Marks(const nlohmann::json& request) {
  const auto marks = request.find("marks");
  if (marks == request.end() || !marks->is_object()) return {};
  return {.Low = FieldText(*marks, "low"),
          .Moderate = FieldText(*marks, "moderate"),
          .High = FieldText(*marks, "high")};
}

}  // namespace

// The order matters: the methods below reach the files by place, 0 for the survey, 1 for the
// records, 2 for the areas and 3 for the indicators. Each has its own limits for the whole file
// and for a row.
TSurveyFiles::TSurveyFiles()
    : files_{TFile{"survey", kMaxSurveyTableBytes, kMaxSurveyRowBytes},
             TFile{"records", kMaxRecordsFileBytes, kMaxRecordsRowBytes},
             TFile{"areas", kMaxAreasFileBytes, kMaxAreasRowBytes},
             TFile{"indicators", kMaxIndicatorsFileBytes, kMaxIndicatorsRowBytes}} {}

TSurveyFiles::TFile* TSurveyFiles::Find(std::string_view name) {
  for (TFile& file : files_)
    if (name == file.Name) return &file;
  return nullptr;
}

// The cast lets both forms share one search, which changes nothing in the object.
const TSurveyFiles::TFile* TSurveyFiles::Find(std::string_view name) const {
  return const_cast<TSurveyFiles*>(this)->Find(name);
}

// First step of giving a file: the caller fills this buffer, up to BufferSize bytes, and then
// calls Read with the same name. The pointer holds until the next Buffer or Read for that file. An
// unknown name gives null.
char* TSurveyFiles::Buffer(std::string_view name, std::size_t size) {
  TFile* file = Find(name);
  if (!file) return nullptr;
  // One byte above the limit is enough for the reading to see that a file is too large, without
  // room for all of it: with a limit of 10, a file of 25 bytes gets a buffer of 11.
  file->Bytes.assign(std::min(size, file->MaxBytes + 1), '\0');
  return file->Bytes.data();
}

// May be less than the size asked for, so this and not the file's own size bounds what may be
// copied in. It is 0 for an unknown name and again once Read has taken the bytes.
std::size_t TSurveyFiles::BufferSize(std::string_view name) const {
  const TFile* file = Find(name);
  return file ? file->Bytes.size() : 0;
}

// Second step after Buffer: turns the raw bytes into the text the other methods use. An empty
// object means success.
nlohmann::json TSurveyFiles::Read(const nlohmann::json& request) {
  TFile* file = Find(FieldText(request, "file"));
  if (!file) return {{"faults", nlohmann::json::array()}};
  // A tabulation is made from the other files and not from the survey table, so only those make
  // the last one out of date. It is dropped before the reading, and so also when that fails.
  if (file != &files_[0]) last_tabulation_.reset();
  // A file counts as given unless the request says otherwise, which keeps an empty file that was
  // chosen apart from no file at all.
  file->Given = !request.contains("given") || RequestFlag(request, "given");
  MemorySource source(file->Bytes);
  TTextReading reading = ReadAllBytes(source, file->MaxBytes, file->MaxRowBytes);
  // The swap releases the memory, which clear() need not do, so a large file is not held twice. It
  // must follow ReadAllBytes, as source is a view of these bytes.
  std::string().swap(file->Bytes);
  if (auto* failure = std::get_if<TReadFailure>(&reading)) {
    // The text of an earlier file goes too, so that later requests do not answer from a file the
    // page has since replaced.
    file->Text.clear();
    file->Given = false;
    return ReadFailureResult(*failure);
  }
  file->Text = std::move(std::get<std::string>(reading));
  return nlohmann::json::object();
}

// A view of the stored text, good only until the next Read of the survey.
std::string_view TSurveyFiles::SurveyTable() const { return files_[0].Text; }

// Reads just the first record, so a fault further down the file does not show here but in the
// requests that read on.
nlohmann::json TSurveyFiles::Columns(const nlohmann::json& request) const {
  CsvScanner scanner(files_[1].Text,
                     {.MaxRowBytes = kMaxRecordsRowBytes, .MaxFieldBytes = kMaxRecordsFieldBytes});
  TCsvRecord header;
  std::optional<TCsvFault> fault;
  // Next also returns false without a fault; that is no refusal, and the answer is then made from
  // the header as it stands.
  if (!scanner.Next(header, fault) && fault)
    return FileFaultResult("records", *fault, RequestLanguage(request));
  nlohmann::json columns = nlohmann::json::array();
  for (const std::string& field : header.Fields) columns.push_back(TrimmedField(field));
  return {{"columns", std::move(columns)}};
}

// Each answer is a list of three: the text, its folded form and its count. Definitions gives
// folded answers as well, so the two can be compared.
nlohmann::json TSurveyFiles::Answers(const nlohmann::json& request) const {
  const auto answers = ColumnAnswers(files_[1].Text, FieldText(request, "column"), nullptr, progress_);
  if (const auto* fault = std::get_if<TCsvFault>(&answers))
    return FileFaultResult("records", *fault, RequestLanguage(request));
  nlohmann::json list = nlohmann::json::array();
  for (const TAnswerCount& answer : std::get<std::vector<TAnswerCount>>(answers))
    list.push_back({answer.Answer, answer.Folded, answer.Count});
  return {{"answers", std::move(list)}};
}

nlohmann::json TSurveyFiles::Definitions(const nlohmann::json& request) const {
  const TIndicatorReading reading = ReadIndicatorDefinitions(files_[3].Text);
  if (const auto* fault = std::get_if<TCsvFault>(&reading))
    return FileFaultResult("indicators", *fault, RequestLanguage(request));
  nlohmann::json list = nlohmann::json::array();
  for (const TIndicatorDefinition& indicator : std::get<std::vector<TIndicatorDefinition>>(reading)) {
    nlohmann::json answers = nlohmann::json::array();
    // The kind is sent as the enum's number, so changing the order of its values changes what the
    // page receives.
    for (const TListedAnswer& answer : indicator.Answers)
      answers.push_back({answer.Folded, static_cast<int>(answer.Kind)});
    list.push_back({{"name", indicator.Name},
                    {"column", indicator.Column},
                    {"lower", indicator.LowerText},
                    {"upper", indicator.UpperText},
                    {"classes", indicator.Classes},
                    {"answers", std::move(answers)}});
  }
  return {{"indicators", std::move(list)}};
}

// Works on the records and areas read earlier, but takes the indicators' text from the request
// itself and not from the indicators file. The result is kept for TabulationCsv.
nlohmann::json TSurveyFiles::Tabulate(const nlohmann::json& request) {
  // Dropped first, so that after a refused request TabulationCsv has nothing to give, rather than
  // the table of earlier choices.
  last_tabulation_.reset();
  const std::string language = RequestLanguage(request);
  const std::string indicators = FieldText(request, "indicators"), area = FieldText(request, "area-column");
  // As typed: a text that is no whole number is refused by the request's
  // own check of the levels.
  const auto level = [&](const char* name) { return WholeOrUnread(TrimmedField(FieldText(request, name))); };
  TTabulationRequest tabulation{.Records = files_[1].Text,
                                .Indicators = indicators,
                                .AreaColumn = area,
                                .UpperErrorLevel = level("upper-error-level"),
                                .LowerErrorLevel = level("lower-error-level"),
                                .Convention = RequestConvention(request),
                                .OnProgress = progress_};
  // Set only for a file that was given: an empty areas file is still passed on, while with none
  // the member keeps its default.
  if (files_[2].Given) tabulation.Areas = files_[2].Text;
  // The namespace is needed, since the plain name would find this method and not the function.
  TTabulationResult tabulated = lqas::Tabulate(tabulation);
  if (const TRequestFault* fault = FaultOf(tabulated)) return RequestFaultResult(*fault, language);
  const TTabulation& made = last_tabulation_.emplace(std::move(std::get<TTabulation>(tabulated)));
  // A negative limit is raised to 0 first, because converting a negative double to an unsigned
  // type is undefined. Without a limit no areas are listed, though the count and the summaries
  // still are.
  const auto limit = static_cast<std::size_t>(std::max(0.0, RequestNumber(request, "row-limit", 0)));
  return TabulationJson(made, limit, Marks(request));
}

// Writes the tabulation last made without calculating again, and in full, since the row limit only
// shortens the answer to the page. With none held, the text is empty.
nlohmann::json TSurveyFiles::TabulationCsv(const nlohmann::json& request) const {
  if (!last_tabulation_) return {{"csv", ""}};
  return {{"csv", RequestFlag(request, "overall")
                      ? FormatTabulationOverallCsv(*last_tabulation_, TCsvFor::Spreadsheets)
                      : FormatTabulationCsv(*last_tabulation_, TCsvFor::Spreadsheets)}};
}

// Takes the same indicators as AnswerIndicatorsOverflow, so the page can ask with one request body
// whether the file fits and for the file itself.
nlohmann::json AnswerIndicatorsFile(const nlohmann::json& request) {
  return {{"csv", FormatIndicatorsFile(WrittenIndicators(request))}};
}

// An empty object means that the file fits; otherwise the answer names the limit passed, the
// indicator and the bytes.
nlohmann::json AnswerIndicatorsOverflow(const nlohmann::json& request) {
  const auto overflow = IndicatorsFileOverflow(WrittenIndicators(request));
  if (!overflow) return nlohmann::json::object();
  // Indexed by the value of overflow->Limit, so the names must stay in the enum's order: a value
  // of 1 gives "row".
  constexpr const char* kLimits[] = {"field", "row", "file"};
  return {{"limit", kLimits[static_cast<std::size_t>(overflow->Limit)]},
          {"indicator", overflow->Indicator},
          {"bytes", overflow->Bytes},
          {"answer", FieldPrefix(FieldText(request, "answer"))}};
}

}  // namespace lqas
