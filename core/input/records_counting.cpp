// SPDX-License-Identifier: MIT
#include "input/records_counting.h"

#include <unordered_map>

#include "calc/domain_limits.h"
#include "input/answer_text.h"
#include "input/csv_header.h"

namespace lqas {

namespace {

// Counts a records file in one pass: CountRecords builds a RecordsCounter, which resolves the
// header to column positions, then takes each record to its area's row of counts and sorts its
// answers with one AnswerKinds per indicator. The first fault ends the count, and what was counted
// so far is dropped with the counter. The header must be read before any record, since the
// positions found there index the fields of every later one. Populations are compared last, when
// the counts are complete. The interval below is in records, so a file shorter than that neither
// looks at the flag nor reports progress.
constexpr std::int64_t kCancelCheckInterval = 4096;

// An indicator's answers by their spelling in the records: the first time a
// spelling is met it is folded and looked up in the lists, and afterwards
// compared as it stands, so that a million cells cost a few comparisons
// each.
class AnswerKinds {
 public:
  // Keeps a pointer, not a copy: the definition must outlive this object.
  explicit AnswerKinds(const TIndicatorDefinition& definition) : definition_(&definition) {}

  // Expects a non-empty answer, as CountRecord deals with blanks first. Two spellings that fold
  // alike take an entry each in seen_, and none means that no list holds the answer.
  std::optional<TAnswerKind> Of(std::string_view trimmed) {
    for (const auto& [spelling, kind] : seen_)
      if (spelling == trimmed) return kind;
    const std::string folded = FoldedAnswer(trimmed);
    for (const TListedAnswer& listed : definition_->Answers)
      if (listed.Folded == folded) {
        // Stored as a string of its own, so that the entry does not depend on the record the view
        // was taken from.
        seen_.emplace_back(std::string(trimmed), listed.Kind);
        return listed.Kind;
      }
    return std::nullopt;
  }

 private:
  const TIndicatorDefinition* definition_;
  std::vector<std::pair<std::string, TAnswerKind>> seen_;
};

// Takes a zero-based field index and reports it 1-based: index 0 becomes column 1.
TFileFault InRecords(std::int64_t line, std::size_t column, TFileReason reason,
                     std::vector<std::string> values = {}) {
  return {TFaultFile::Records,
          CsvFault(line, static_cast<std::int64_t>(column) + 1, reason, std::move(values))};
}

// Column 0 marks a fault of the line as a whole rather than of one field.
TFileFault OnRecordsLine(std::int64_t line, TFileReason reason, std::vector<std::string> values = {}) {
  return {TFaultFile::Records, CsvFault(line, 0, reason, std::move(values))};
}

class RecordsCounter {
 public:
  // Listed areas enter count_ before any record is read, which fixes their order in the result;
  // they get no row of counts until a record names them. The indicators are referred to, not
  // copied, so they must outlive the counter.
  RecordsCounter(std::string_view records, const std::vector<TIndicatorDefinition>& indicators,
                 const std::optional<std::vector<TListedArea>>& listedAreas)
      : scanner_(records, {.MaxRowBytes = kMaxRecordsRowBytes, .MaxFieldBytes = kMaxRecordsFieldBytes}),
        indicators_(indicators),
        listed_(listedAreas.has_value()) {
    count_.Counts = AnswerCountTable(indicators.size());
    kinds_.reserve(indicators.size());
    for (const TIndicatorDefinition& definition : indicators) kinds_.emplace_back(definition);
    if (listedAreas)
      for (const TListedArea& area : *listedAreas)
        AddArea({area.Name, area.PopulationSize, area.Line, area.PopulationColumn, false});
  }

  // May run once per counter, since it uses up the scanner and moves count_ out.
  std::variant<TRecordsCount, TFileFault> Count(std::string_view areaColumn,
                                                const std::atomic<bool>* cancelled,
                                                const std::function<void(double)>& onProgress) {
    TCsvRecord header;
    if (!scanner_.Next(header, fault_))
      return TFileFault{TFaultFile::Records, fault_.value_or(CsvFault(1, 0, TFileReason::FileEmpty))};
    if (auto fault = ReadHeader(header, areaColumn)) return *fault;
    TCsvRecord record;
    std::int64_t records = 0;
    while (scanner_.Next(record, fault_)) {
      if (++records > kMaxRecords)
        return OnRecordsLine(record.Line, TFileReason::TooManyRecords, {std::to_string(kMaxRecords)});
      // Looked at now and then, so that a flag costs the count nothing.
      if (records % kCancelCheckInterval == 0) {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
          return OnRecordsLine(record.Line, TFileReason::CountCancelled);
        if (onProgress) onProgress(scanner_.ShareRead());
      }
      // Must come before CountRecord, which indexes the fields by header positions without
      // checking bounds.
      if (auto wrong = CheckCsvWidth(record, width_)) return TFileFault{TFaultFile::Records, *wrong};
      if (auto fault = CountRecord(record)) return *fault;
    }
    // Next also returns false at a fault, so the end of the loop alone does not mean that the file
    // was read through.
    if (fault_) return TFileFault{TFaultFile::Records, *fault_};
    if (records == 0) return OnRecordsLine(header.Line + 1, TFileReason::NoRecords);
    if (auto fault = CheckPopulations()) return *fault;
    return std::move(count_);
  }

 private:
  // Fills columns_ in the order of the indicators, so that index k means the same indicator in
  // columns_, kinds_ and indicators_.
  std::optional<TFileFault> ReadHeader(const TCsvRecord& header, std::string_view areaColumn) {
    width_ = header.Fields.size();
    std::unordered_map<std::string, std::size_t> columns;
    // The map is filled at the first search and, as emplace keeps the entry already there, gives
    // the leftmost of columns that fold alike.
    const auto find = [&](std::string_view name) -> std::optional<std::size_t> {
      if (columns.empty())
        for (std::size_t k = 0; k < header.Fields.size(); ++k)
          columns.emplace(FoldedAnswer(header.Fields[k]), k);
      const auto found = columns.find(FoldedAnswer(name));
      if (found == columns.end()) return std::nullopt;
      return found->second;
    };
    // A column named twice is a fault only where it is read.
    const auto twice = [&](std::size_t column) {
      for (std::size_t k = 0; k < header.Fields.size(); ++k)
        if (k != column && FoldedAnswer(header.Fields[k]) == FoldedAnswer(header.Fields[column])) return k;
      return std::string::npos;
    };
    const auto area = find(areaColumn);
    if (!area)
      return TFileFault{TFaultFile::Records,
                        CsvFault(header.Line, 0, TFileReason::ColumnMissing,
                                 {std::string(areaColumn), ListedColumns(header.Fields)})};
    area_ = *area;
    std::vector<std::size_t> read = {area_};
    for (const TIndicatorDefinition& definition : indicators_) {
      const auto column = find(definition.Column);
      // The missing column is blamed on the indicators file, at the field that names it, not on
      // the records.
      if (!column)
        return TFileFault{TFaultFile::Indicators,
                          CsvFault(definition.Line, definition.ColumnField, TFileReason::RecordsColumnMissing,
                                   {FieldPrefix(definition.Column), ListedColumns(header.Fields)})};
      columns_.push_back(*column);
      read.push_back(*column);
    }
    // Say the fields at indices 1 and 3 fold alike and an indicator reads that name: find gives 1,
    // twice gives 3, and the fault stands at column 4 with "2" as the earlier column. Two
    // indicators may still share one column, as only header fields are compared with each other.
    for (const std::size_t column : read)
      if (const std::size_t other = twice(column); other != std::string::npos)
        return InRecords(
            header.Line, std::max(column, other), TFileReason::ColumnNamedTwice,
            {FieldPrefix(TrimmedField(header.Fields[column])), std::to_string(std::min(column, other) + 1)});
    return std::nullopt;
  }

  // A population cannot hold fewer people than were asked.
  std::optional<TFileFault> CheckPopulations() const {
    for (const TCountedArea& area : count_.Areas) {
      // An area not surveyed still has Row 0, which belongs to another area, so its counts must
      // not be looked up.
      if (!area.PopulationSize || !area.Surveyed) continue;
      for (std::size_t k = 0; k < indicators_.size(); ++k)
        if (const std::int64_t n = count_.Counts.At(area.Row, k).SampleSize(); n > *area.PopulationSize)
          return TFileFault{TFaultFile::Areas,
                            CsvFault(area.Line, area.PopulationColumn, TFileReason::PopulationBelowSampleSize,
                                     {std::to_string(*area.PopulationSize), FieldPrefix(area.Name),
                                      std::to_string(n), FieldPrefix(indicators_[k].Name)})};
    }
    return std::nullopt;
  }

  // The name is indexed before the move, which may leave it empty.
  std::size_t AddArea(TCountedArea area) {
    const std::size_t index = count_.Areas.size();
    index_.emplace(area.Name, index);
    count_.Areas.push_back(std::move(area));
    return index;
  }

  // Records come area by area as teams enter them, so the last area is
  // tried before the index.
  std::optional<TFileFault> FindArea(const TCsvRecord& record, std::size_t& area) {
    // Area names are compared exactly once trimmed, not folded as column names are, so two
    // spellings make two areas.
    const std::string_view name = TrimmedField(record.Fields[area_]);
    if (name.empty()) return InRecords(record.Line, area_, TFileReason::RecordWithoutArea);
    // last_ starts as npos, so the size test also covers the first record, when there is no last
    // area.
    if (last_ < count_.Areas.size() && count_.Areas[last_].Name == name) {
      area = last_;
      return std::nullopt;
    }
    if (const auto found = index_.find(std::string(name)); found != index_.end()) {
      area = found->second;
    } else if (listed_) {
      return InRecords(record.Line, area_, TFileReason::AreaNotListed, {FieldPrefix(name)});
    } else {
      area = AddArea({std::string(name), std::nullopt, record.Line, 0, false});
    }
    last_ = area;
    return std::nullopt;
  }

  // Stops at the first wrong answer, with the earlier ones of the record already added; Count then
  // returns the fault instead of the counts.
  std::optional<TFileFault> CountRecord(const TCsvRecord& record) {
    std::size_t area = 0;
    if (auto fault = FindArea(record, area)) return fault;
    TCountedArea& counted = count_.Areas[area];
    // Only an area that records name takes room for its counts.
    if (!counted.Surveyed) {
      // Taken as at least 1, so that the division in the fault below holds even with no
      // indicators.
      const auto indicators = static_cast<std::int64_t>(std::max<std::size_t>(indicators_.size(), 1));
      // Tested before the row is added. If the limit were 10 cells with 3 indicators, three areas
      // would fit in 9 cells, and the fourth, needing 12, would be refused with 10 / 3 = 3 as the
      // most areas.
      if (static_cast<std::int64_t>(count_.Counts.Rows() + 1) * indicators > kMaxTabulationCells)
        return InRecords(record.Line, area_, TFileReason::TooManyTabulatedAreas,
                         {std::to_string(kMaxTabulationCells / indicators), std::to_string(indicators),
                          std::to_string(kMaxTabulationCells)});
      counted.Surveyed = true;
      // Rows follow the order of first mention, not that of Areas: if A and B are listed and B is
      // met first, B has row 0 and A row 1.
      counted.Row = count_.Counts.AddRow();
    }
    AnswerCountTable& counts = count_.Counts;
    for (std::size_t k = 0; k < indicators_.size(); ++k) {
      const std::string_view answer = TrimmedField(record.Fields[columns_[k]]);
      // A blank cell counts as excluded without being looked up in the lists.
      if (answer.empty()) {
        counts.AddExcluded(counted.Row, k);
        continue;
      }
      const auto kind = kinds_[k].Of(answer);
      if (!kind)
        return InRecords(
            record.Line, columns_[k], TFileReason::AnswerInNoList,
            {FieldPrefix(answer), FieldPrefix(indicators_[k].Column), FieldPrefix(indicators_[k].Name)});
      if (*kind == TAnswerKind::Excluded) {
        counts.AddExcluded(counted.Row, k);
        continue;
      }
      const std::int64_t n = *kind == TAnswerKind::Positive ? counts.AddPositive(counted.Row, k)
                                                            : counts.AddNegative(counted.Row, k);
      // Excluded answers have left the loop body by now, so they never lead to this fault.
      if (n > kMaxSampleSize)
        return InRecords(
            record.Line, columns_[k], TFileReason::TooManyAnswers,
            {FieldPrefix(counted.Name), std::to_string(kMaxSampleSize), FieldPrefix(indicators_[k].Name)});
    }
    return std::nullopt;
  }

  CsvScanner scanner_;
  const std::vector<TIndicatorDefinition>& indicators_;
  std::vector<AnswerKinds> kinds_;
  // Set by the presence of a list, not its length: an empty list refuses every area.
  bool listed_;
  std::optional<TCsvFault> fault_;
  std::size_t width_ = 0, area_ = 0, last_ = std::string::npos;
  std::vector<std::size_t> columns_;
  // From an area's name to its position in count_.Areas, which is not its row of counts.
  std::unordered_map<std::string, std::size_t> index_;
  TRecordsCount count_;
};

}  // namespace

// Makes a fresh counter for each call, so nothing carries over from one file to the next.
std::variant<TRecordsCount, TFileFault> CountRecords(
    std::string_view records, std::string_view areaColumn,
    const std::vector<TIndicatorDefinition>& indicators,
    const std::optional<std::vector<TListedArea>>& listedAreas, const std::atomic<bool>* cancelled,
    const std::function<void(double)>& onProgress) {
  return RecordsCounter(records, indicators, listedAreas).Count(areaColumn, cancelled, onProgress);
}

}  // namespace lqas
