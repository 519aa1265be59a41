// SPDX-License-Identifier: MIT
#include "input/column_answers.h"

#include <unordered_map>

#include "calc/domain_limits.h"
#include "input/answer_text.h"
#include "input/csv_header.h"

namespace lqas {

namespace {

// Tallies one column of a records text in a single pass. The header row gives the column's index
// and the width later rows must match; each trimmed field is then looked up by spelling, and only
// a new spelling is folded and compared with the answers so far. The first fault ends the pass,
// and the counts up to it are dropped.
constexpr std::int64_t kCancelCheckInterval = 4096;

}  // namespace

std::variant<std::vector<TAnswerCount>, TCsvFault> ColumnAnswers(
    std::string_view records, std::string_view column, const std::atomic<bool>* cancelled,
    const std::function<void(double)>& onProgress) {
  CsvScanner scanner(records, {.MaxRowBytes = kMaxRecordsRowBytes, .MaxFieldBytes = kMaxRecordsFieldBytes});
  std::optional<TCsvFault> fault;
  TCsvRecord record;
  if (!scanner.Next(record, fault)) return fault.value_or(CsvFault(1, 0, TFileReason::FileEmpty));
  const std::string wanted = FoldedAnswer(column);
  std::size_t index = 0;
  while (index < record.Fields.size() && FoldedAnswer(record.Fields[index]) != wanted) ++index;
  if (index == record.Fields.size())
    return CsvFault(record.Line, 0, TFileReason::ColumnMissing,
                    {std::string(column), ListedColumns(record.Fields)});
  const std::size_t width = record.Fields.size();
  std::vector<TAnswerCount> answers;
  std::unordered_map<std::string, std::size_t> bySpelling;  // as spelled, to fold each spelling once
  for (std::int64_t read = 0; scanner.Next(record, fault); ++read) {
    // Row 0 is looked at too, so a flag set beforehand ends the read before anything is counted.
    if (read % kCancelCheckInterval == 0) {
      if (cancelled && cancelled->load(std::memory_order_relaxed))
        return CsvFault(record.Line, 0, TFileReason::ReadCancelled);
      if (onProgress && read > 0) onProgress(scanner.ShareRead());
    }
    if (auto wrong = CheckCsvWidth(record, width)) return *wrong;
    const std::string spelled(TrimmedField(record.Fields[index]));
    // "Yes", "yes", "Yes" make one answer counted 3: the second folds to the first's text, the
    // third is found as spelled.
    auto found = bySpelling.find(spelled);
    if (found == bySpelling.end()) {
      std::string folded = FoldedAnswer(spelled);
      std::size_t at = 0;
      while (at < answers.size() && answers[at].Folded != folded) ++at;
      if (at == answers.size()) answers.push_back({spelled, std::move(folded), 0});
      found = bySpelling.emplace(spelled, at).first;
    }
    ++answers[found->second].Count;
  }
  // Next returns false at the end as on a fault; only fault tells them apart.
  if (fault) return *fault;
  return answers;
}

}  // namespace lqas
