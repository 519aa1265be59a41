// SPDX-License-Identifier: MIT
#include "input/areas_file_reader.h"

#include <array>
#include <unordered_map>

#include "calc/domain_limits.h"
#include "input/csv_header.h"
#include "input/whole_number_text.h"

namespace lqas {

namespace {

// Reads a CSV list of areas with optional population sizes, and returns either the whole list or
// the first fault met. The header is read first, and the column positions found there pick the
// fields out of each later record. Positions come back in the order of this array, so the indexes
// 0 and 1 in the reader depend on it.
constexpr std::array<TCsvColumn, 2> kColumns = {{{"area"}, {"population"}}};

}  // namespace

TAreasReading ReadAreasFile(std::string_view text) {
  CsvScanner scanner(text, {.MaxRowBytes = kMaxAreasRowBytes, .MaxFieldBytes = kMaxAreasFieldBytes});
  std::optional<TCsvFault> fault;
  TCsvRecord header;
  if (!scanner.Next(header, fault)) return fault.value_or(CsvFault(1, 0, TFileReason::FileEmpty));
  auto found = FindCsvColumns(header, kColumns);
  if (auto* missing = std::get_if<TCsvFault>(&found)) return *missing;
  const std::size_t area = *std::get<TCsvColumns>(found)[0], population = *std::get<TCsvColumns>(found)[1];
  const auto populationColumn = static_cast<std::int64_t>(population) + 1;
  std::vector<TListedArea> areas;
  std::unordered_map<std::string, std::int64_t> lines;
  TCsvRecord record;
  while (scanner.Next(record, fault)) {
    // Tested before the row is examined, so a row past the limit gives this fault whatever it
    // contains.
    if (static_cast<std::int64_t>(areas.size()) == kMaxAreas)
      return CsvFault(record.Line, 0, TFileReason::TooManyListedAreas, {std::to_string(kMaxAreas)});
    if (auto wrong = CheckCsvWidth(record, header.Fields.size())) return *wrong;
    TListedArea listed{.Name = std::string(TrimmedField(record.Fields[area])),
                       .Line = record.Line,
                       .PopulationColumn = populationColumn};
    const auto areaColumn = static_cast<std::int64_t>(area) + 1;
    if (listed.Name.empty()) return CsvFault(record.Line, areaColumn, TFileReason::AreaWithoutName);
    // A failed emplace keeps the earlier entry, so the fault can give the line where the name
    // first appeared. Names are compared after trimming but with case kept.
    if (const auto [earlier, added] = lines.emplace(listed.Name, record.Line); !added)
      return CsvFault(record.Line, areaColumn, TFileReason::AreaListedTwice,
                      {FieldPrefix(listed.Name), std::to_string(earlier->second)});
    const std::string_view size = TrimmedField(record.Fields[population]);
    // A blank population is accepted and leaves the size unset.
    if (!size.empty()) {
      const auto number = ReadWholeNumberText(size);
      if (!number)
        return CsvFault(record.Line, populationColumn, TFileReason::NotAWholeNumber,
                        {"population", FieldPrefix(size)});
      if (*number < kMinPopulationSize || *number > kMaxPopulationSize)
        return CsvFault(record.Line, populationColumn, TFileReason::PopulationOutOfRange,
                        {std::to_string(kMinPopulationSize), std::to_string(kMaxPopulationSize)});
      listed.PopulationSize = number;
    }
    areas.push_back(std::move(listed));
  }
  // The loop ends both at the end of the text and on a scanner fault. The fault is checked first,
  // or one in the first data row would be reported as an empty list.
  if (fault) return *fault;
  if (areas.empty()) return CsvFault(header.Line + 1, 0, TFileReason::NoListedAreas);
  return areas;
}

}  // namespace lqas
