// SPDX-License-Identifier: MIT
#include "input/survey_table_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <tuple>

#include "calc/domain_limits.h"
#include "designs/lot_design.h"
#include "input/csv_records.h"

namespace lqas {

namespace {

// Reads a table of surveyed areas from CSV text and stops at the first fault. Both ScanSurveyTable
// forms and ReadSurveyTable end in one TableReader, whose Scan takes the header first, to learn
// where the columns are, and then checks each row in full before handing it to the caller's
// function. ReadTypedArea skips the CSV part but shares WholeNumber and CountsFault with the rows,
// so that typed and tabled counts follow the same rules.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lowered;
}

// Zero-based positions in a record's fields, none for a column the header lacks. Faults count
// columns from 1, hence the + 1 wherever a position goes into one.
struct TColumns {
  std::optional<std::size_t> Area, SampleSize, Positives, Population, Clusters;
};

// The whole text must be used up, so "12a", "3.0", "+3" and an empty text give nothing, as does a
// value too large for 64 bits. "-3" does read, and is left for the range checks to refuse with a
// more exact reason.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// n and positives out of their ranges, at the column of the one at fault.
std::optional<TSurveyTableError> CountsFault(const TSurveyArea& area, std::int64_t line, std::int64_t nColumn,
                                             std::int64_t positivesColumn,
                                             std::int64_t maxSampleSize = kMaxSampleSize) {
  // n is judged before positives, so a row wrong in both is reported at n. Positives equal to n
  // pass.
  if (area.SampleSize < kMinAnySampleSize)
    return CsvFault(line, nColumn, TFileReason::SampleSizeTooSmall, {std::to_string(kMinAnySampleSize)});
  if (area.SampleSize > maxSampleSize)
    return CsvFault(line, nColumn, TFileReason::SampleSizeTooLarge, {std::to_string(maxSampleSize)});
  if (area.Positives < 0) return CsvFault(line, positivesColumn, TFileReason::PositivesNegative);
  if (area.Positives > area.SampleSize)
    return CsvFault(line, positivesColumn, TFileReason::PositivesAboveSampleSize);
  return std::nullopt;
}

// Good for one scan: the scanner's place in the text and the columns found are kept in the object.
class TableReader {
 public:
  TableReader(std::string_view text, std::optional<std::int64_t> defaultPopulation,
              std::optional<TSurveyClusters> clusters)
      : scanner_(text, {.MaxRowBytes = kMaxSurveyRowBytes, .MaxFieldBytes = kMaxSurveyFieldBytes}),
        defaultPopulation_(defaultPopulation),
        clusters_(clusters) {}

  std::optional<TSurveyTableError> Scan(const std::function<void(const TSurveyArea&)>& onArea) {
    TCsvRecord header;
    // Next returns false both at the end of the text and at a fault; only error_ tells the two
    // apart.
    if (!scanner_.Next(header, error_)) return error_.value_or(CsvFault(1, 0, TFileReason::FileEmpty));
    if (auto fault = ReadHeader(header)) return *fault;
    std::int64_t areas = 0;
    TCsvRecord record;
    TSurveyArea area;
    while (scanner_.Next(record, error_)) {
      // Tested before the row is read, so a table of exactly kMaxSurveyAreas areas passes and the
      // fault names the first row beyond them.
      if (areas == kMaxSurveyAreas)
        return CsvFault(record.Line, 0, TFileReason::TooManySurveyAreas, {std::to_string(kMaxSurveyAreas)});
      // The same area serves every row, and ReadRow sets these two only when it has a value for
      // them. Without the reset a row with a blank population would keep the one from the row
      // before.
      area.PopulationSize.reset();
      area.Clusters.reset();
      if (auto fault = ReadRow(record, area)) return *fault;
      ++areas;
      // Reached only by rows that passed every check. A fault further down does not take back the
      // areas already handed over.
      onArea(area);
    }
    // Must come before the count is looked at, or a scanner fault in the first row would be
    // reported as a table without areas.
    if (error_) return *error_;
    if (areas == 0) return CsvFault(header.Line + 1, 0, TFileReason::NoSurveyAreas);
    return std::nullopt;
  }

 private:
  // Columns with unknown names are passed over here but still count towards the width each row
  // must have.
  std::optional<TSurveyTableError> ReadHeader(const TCsvRecord& header) {
    for (std::size_t k = 0; k < header.Fields.size(); ++k) {
      const std::string name = Lowered(TrimmedField(header.Fields[k]));
      for (auto [column, known] :
           {std::pair{&columns_.Area, "area"}, std::pair{&columns_.SampleSize, "n"},
            std::pair{&columns_.Positives, "positives"}, std::pair{&columns_.Population, "population"},
            std::pair{&columns_.Clusters, "clusters"}}) {
        // Without clusters, a column so named is none of the table's.
        if (name != known || (column == &columns_.Clusters && !clusters_)) continue;
        // For the header "area,n,N" the fault is at column 3 and carries "n" and 2, the column
        // that had the name first.
        if (*column)
          return CsvFault(header.Line, static_cast<std::int64_t>(k) + 1, TFileReason::ColumnNamedTwice,
                          {known, std::to_string(**column + 1)});
        *column = k;
      }
    }
    width_ = header.Fields.size();
    // Only these three are required. Column 0 marks a fault of the whole line, as a missing column
    // has no place of its own.
    for (const auto& [column, name] : {std::pair{columns_.Area, "area"}, std::pair{columns_.SampleSize, "n"},
                                       std::pair{columns_.Positives, "positives"}})
      if (!column)
        return CsvFault(header.Line, 0, TFileReason::ColumnMissing, {name, ListedColumns(header.Fields)});
    return std::nullopt;
  }

  // Takes a zero-based column and leaves value untouched when the field is not a whole number.
  std::optional<TSurveyTableError> NumberAt(const TCsvRecord& record, std::size_t column, const char* name,
                                            std::int64_t& value) {
    const std::string_view text = TrimmedField(record.Fields[column]);
    const auto number = WholeNumber(text);
    if (!number)
      return CsvFault(record.Line, static_cast<std::int64_t>(column) + 1, TFileReason::NotAWholeNumber,
                      {name, FieldPrefix(text)});
    value = *number;
    return std::nullopt;
  }

  // A fault at a zero-based column of the record; CsvFault itself is given columns counted from 1.
  TSurveyTableError At(const TCsvRecord& record, std::size_t column, TFileReason reason,
                       std::vector<std::string> values = {}) {
    return CsvFault(record.Line, static_cast<std::int64_t>(column) + 1, reason, std::move(values));
  }

  std::optional<TSurveyTableError> ReadRow(const TCsvRecord& record, TSurveyArea& area) {
    // Has to be the first check: it is what keeps the column positions used below within the
    // record's fields.
    if (record.Fields.size() != width_)
      return CsvFault(record.Line, 0, TFileReason::WrongFieldCount,
                      {std::to_string(width_), std::to_string(record.Fields.size())});
    area.Line = record.Line;
    area.Name.assign(TrimmedField(record.Fields[*columns_.Area]));
    if (auto fault = NumberAt(record, *columns_.SampleSize, "n", area.SampleSize)) return fault;
    if (auto fault = NumberAt(record, *columns_.Positives, "positives", area.Positives)) return fault;
    // These positions are already counted from 1, as CountsFault passes them on unchanged.
    if (auto fault = CountsFault(area, record.Line, *columns_.SampleSize + 1, *columns_.Positives + 1,
                                 clusters_ ? kMaxLotSampleSize : kMaxSampleSize))
      return fault;
    if (clusters_)
      if (auto fault = ReadClusters(record, area)) return fault;
    // A blank field counts as no population given, not as a faulty number.
    if (columns_.Population && !TrimmedField(record.Fields[*columns_.Population]).empty()) {
      std::int64_t population = 0;
      if (auto fault = NumberAt(record, *columns_.Population, "population", population)) return fault;
      if (population < kMinPopulationSize || population > kMaxPopulationSize)
        return At(record, *columns_.Population, TFileReason::PopulationOutOfRange,
                  {std::to_string(kMinPopulationSize), std::to_string(kMaxPopulationSize)});
      area.PopulationSize = population;
    }
    // The row's own population wins over the default. The default is only compared with n and is
    // not stored in the area, so PopulationSize still tells whether the row gave one.
    const auto population = area.PopulationSize ? area.PopulationSize : defaultPopulation_;
    // The fault points at the population field if the row filled it, else at n, the only one of
    // the two numbers found in the row.
    if (population && area.SampleSize > *population)
      return At(record, area.PopulationSize ? *columns_.Population : *columns_.SampleSize,
                TFileReason::SampleSizeAbovePopulation);
    return std::nullopt;
  }

  // k from the row's clusters column, else n / m; n must be k × m.
  std::optional<TSurveyTableError> ReadClusters(const TCsvRecord& record, TSurveyArea& area) {
    const std::int64_t m = clusters_->PerCluster;
    const std::size_t nColumn = *columns_.SampleSize;
    // A blank clusters field is treated like a missing column, and k is then worked out from n.
    if (columns_.Clusters && !TrimmedField(record.Fields[*columns_.Clusters]).empty()) {
      std::int64_t k = 0;
      if (auto fault = NumberAt(record, *columns_.Clusters, "clusters", k)) return fault;
      if (k < 1) return At(record, *columns_.Clusters, TFileReason::ClustersNotPositive);
      // With k = 4, m = 10 and n = 38 the fault is placed at n and carries 4, 10 and 40, the n
      // that would fit.
      if (area.SampleSize != k * m)
        return At(record, nColumn, TFileReason::SampleSizeNotClustersTimesPerCluster,
                  {std::to_string(k), std::to_string(m), std::to_string(k * m)});
      area.Clusters = k;
      return std::nullopt;
    }
    // With m = 10, n = 40 gives k = 4, while n = 45 is refused because it would leave a cluster
    // half filled.
    if (area.SampleSize % m != 0)
      return At(record, nColumn, TFileReason::SampleSizeNotWholeClusters, {std::to_string(m)});
    area.Clusters = area.SampleSize / m;
    return std::nullopt;
  }

  CsvScanner scanner_;
  std::optional<std::int64_t> defaultPopulation_;
  std::optional<TSurveyClusters> clusters_;
  // Set by the scanner alone; faults found in the header or a row are returned directly.
  std::optional<TCsvFault> error_;
  TColumns columns_;
  // Fields in the header, unknown columns included.
  std::size_t width_ = 0;
};

}  // namespace

// Each area is copied, since the scan reuses the one it hands over. On a fault the areas gathered
// so far are dropped.
TSurveyTableReading ReadSurveyTable(std::string_view text, std::optional<std::int64_t> defaultPopulation) {
  std::vector<TSurveyArea> areas;
  if (auto fault = ScanSurveyTable(text, defaultPopulation,
                                   [&areas](const TSurveyArea& area) { areas.push_back(area); }))
    return *fault;
  return areas;
}

// Without clusters, a column named clusters is ignored and n is held to kMaxSampleSize.
std::optional<TSurveyTableError> ScanSurveyTable(std::string_view text,
                                                 std::optional<std::int64_t> defaultPopulation,
                                                 const std::function<void(const TSurveyArea&)>& onArea) {
  return ScanSurveyTable(text, defaultPopulation, std::nullopt, onArea);
}

std::optional<TSurveyTableError> ScanSurveyTable(std::string_view text,
                                                 std::optional<std::int64_t> defaultPopulation,
                                                 std::optional<TSurveyClusters> clusters,
                                                 const std::function<void(const TSurveyArea&)>& onArea) {
  return TableReader(text, defaultPopulation, clusters).Scan(onArea);
}

std::variant<TSurveyArea, TSurveyTableError> ReadTypedArea(std::string_view n, std::string_view positives,
                                                           std::optional<std::int64_t> defaultPopulation) {
  // The places n and positives would have in a table "area,n,positives" with this area as its
  // first row.
  constexpr std::int64_t kLine = 2, kNColumn = 2, kPositivesColumn = 3;
  TSurveyArea area;
  area.Line = kLine;
  // Both texts are read before either range is checked, so unreadable positives are reported ahead
  // of an n that is too large.
  for (const auto& [text, column, name, value] :
       {std::tuple{n, kNColumn, "n", &area.SampleSize},
        std::tuple{positives, kPositivesColumn, "positives", &area.Positives}}) {
    const std::string_view trimmed = TrimmedField(text);
    const auto number = WholeNumber(trimmed);
    if (!number) return CsvFault(kLine, column, TFileReason::NotAWholeNumber, {name, FieldPrefix(trimmed)});
    *value = *number;
  }
  if (auto fault = CountsFault(area, kLine, kNColumn, kPositivesColumn)) return *fault;
  if (defaultPopulation && area.SampleSize > *defaultPopulation)
    return CsvFault(kLine, kNColumn, TFileReason::SampleSizeAbovePopulation);
  // Name stays empty and PopulationSize unset, even when a default population was checked.
  return area;
}

std::string DescribeSurveyTableError(const TSurveyTableError& error) { return DescribeCsvFault(error); }

}  // namespace lqas
