// SPDX-License-Identifier: MIT
#include "input/sleac_table_reader.h"

#include <array>
#include <unordered_map>

#include "calc/domain_limits.h"
#include "input/csv_header.h"
#include "input/csv_records.h"
#include "input/whole_number_text.h"

namespace lqas {

namespace {

// Turns the text of a table into a list of areas, or into the first fault met. Read finds the
// columns from the header, then ReadRow checks and fills one area per record, using Count for the
// three required numbers and Population for the optional one. These values index both kColumns and
// the positions found in columns_, so their order must match that of kColumns. The lines of
// earlier names are kept across rows to detect a repeated area.
enum TSleacColumn : std::size_t { kArea, kCasesIn, kCasesOut, kRecoveringIn, kPopulation };

// Only population may be absent; without one of the others, Read stops at the header.
constexpr std::array<TCsvColumn, 5> kColumns{{{"area"},
                                              {"cases_in"},
                                              {"cases_out"},
                                              {"rec_in"},
                                              {.Name = "population", .Required = false}}};

class SleacReader {
 public:
  explicit SleacReader(std::string_view text)
      : scanner_(text, {.MaxRowBytes = kMaxSurveyRowBytes, .MaxFieldBytes = kMaxSurveyFieldBytes}) {}

  // Meant for one call per reader, as the scanner moves on and lines_ keeps the names met.
  TSleacTableReading Read() {
    TCsvRecord header;
    if (!scanner_.Next(header, fault_)) return fault_.value_or(CsvFault(1, 0, TFileReason::FileEmpty));
    auto found = FindCsvColumns(header, kColumns);
    if (auto* missing = std::get_if<TCsvFault>(&found)) return *missing;
    columns_ = std::get<TCsvColumns>(found);
    width_ = header.Fields.size();
    std::vector<TSleacArea> areas;
    TCsvRecord record;
    while (scanner_.Next(record, fault_)) {
      // Tested before the row is read, so exactly kMaxSurveyAreas areas pass and the next record
      // is refused whatever it holds.
      if (static_cast<std::int64_t>(areas.size()) == kMaxSurveyAreas)
        return CsvFault(record.Line, 0, TFileReason::TooManySurveyAreas, {std::to_string(kMaxSurveyAreas)});
      TSleacArea area;
      if (auto wrong = ReadRow(record, area)) return *wrong;
      areas.push_back(std::move(area));
    }
    // A scanning fault also ends the loop, and must be reported before the areas read so far can
    // pass for the whole table.
    if (fault_) return *fault_;
    if (areas.empty()) return CsvFault(header.Line + 1, 0, TFileReason::NoSurveyAreas);
    return areas;
  }

 private:
  // Turns a zero-based position into a 1-based column. The column must be present, so for
  // kPopulation the caller checks first.
  std::int64_t ColumnOf(TSleacColumn column) const { return static_cast<std::int64_t>(*columns_[column]) + 1; }

  // Writes value only on success; kMaxSleacCount itself is still accepted.
  std::optional<TCsvFault> Count(const TCsvRecord& record, TSleacColumn column, std::int64_t& value) const {
    const std::string_view text = TrimmedField(record.Fields[*columns_[column]]);
    const auto number = ReadWholeNumberText(text);
    if (!number)
      return CsvFault(record.Line, ColumnOf(column), TFileReason::NotAWholeNumber,
                      {std::string(kColumns[column].Name), FieldPrefix(text)});
    if (*number > kMaxSleacCount)
      return CsvFault(record.Line, ColumnOf(column), TFileReason::SleacCountTooLarge,
                      {std::string(kColumns[column].Name), std::to_string(kMaxSleacCount)});
    value = *number;
    return std::nullopt;
  }

  // Without the column, PopulationColumn stays 0; with a blank cell it is set but PopulationSize
  // stays empty. Both are accepted, and only a cell with text can be a fault.
  std::optional<TCsvFault> Population(const TCsvRecord& record, TSleacArea& area) const {
    if (!columns_[kPopulation]) return std::nullopt;
    area.PopulationColumn = ColumnOf(kPopulation);
    const std::string_view text = TrimmedField(record.Fields[*columns_[kPopulation]]);
    if (text.empty()) return std::nullopt;
    const auto number = ReadWholeNumberText(text);
    if (!number)
      return CsvFault(record.Line, area.PopulationColumn, TFileReason::NotAWholeNumber,
                      {"population", FieldPrefix(text)});
    if (*number < kMinPopulationSize || *number > kMaxPopulationSize)
      return CsvFault(record.Line, area.PopulationColumn, TFileReason::PopulationOutOfRange,
                      {std::to_string(kMinPopulationSize), std::to_string(kMaxPopulationSize)});
    area.PopulationSize = *number;
    return std::nullopt;
  }

  // The width is checked first because every later step indexes the fields by header positions.
  std::optional<TCsvFault> ReadRow(const TCsvRecord& record, TSleacArea& area) {
    if (auto wrong = CheckCsvWidth(record, width_)) return wrong;
    area.Line = record.Line;
    area.Name.assign(TrimmedField(record.Fields[*columns_[kArea]]));
    if (area.Name.empty()) return CsvFault(record.Line, ColumnOf(kArea), TFileReason::AreaWithoutName);
    if (const auto [earlier, added] = lines_.emplace(area.Name, record.Line); !added)
      return CsvFault(record.Line, ColumnOf(kArea), TFileReason::AreaListedTwice,
                      {FieldPrefix(area.Name), std::to_string(earlier->second)});
    // With several wrong counts in a row, this order decides which is reported, not the order of
    // the columns in the file.
    for (const auto& [column, value] : {std::pair{kCasesIn, &area.Counts.CasesIn},
                                        std::pair{kCasesOut, &area.Counts.CasesOut},
                                        std::pair{kRecoveringIn, &area.Counts.RecoveringIn}})
      if (auto fault = Count(record, column, *value)) return fault;
    return Population(record, area);
  }

  CsvScanner scanner_;
  std::optional<TCsvFault> fault_;
  // Zero-based positions by TSleacColumn, empty for a population column the header lacks.
  TCsvColumns columns_;
  std::size_t width_ = 0;
  // Each area name, trimmed, with the line of the row that first gave it.
  std::unordered_map<std::string, std::int64_t> lines_;
};

}  // namespace

TSleacTableReading ReadSleacTable(std::string_view text) { return SleacReader(text).Read(); }

}  // namespace lqas
