// SPDX-License-Identifier: MIT
#include "report/indicators_file.h"

#include "report/report_fields.h"

namespace lqas {

namespace {

// A "|" inside an answer is doubled, as the separator is one "|". An
// answer that begins or ends with one is set apart by a space, which the
// reader trims, so that its doubled bar is not read with the separator.
void AppendAnswer(std::string& list, const std::string& answer) {
  if (answer.starts_with('|')) list += ' ';
  for (const char c : answer) list.append(c == '|' ? 2 : 1, c);
  if (answer.ends_with('|')) list += ' ';
}

std::string AnswerList(const std::vector<std::string>& answers) {
  std::string list;
  for (const std::string& answer : answers) {
    if (&answer != &answers.front()) list += '|';
    AppendAnswer(list, answer);
  }
  return CsvField(list);
}

}  // namespace

std::string FormatIndicatorsFile(const std::vector<TWrittenIndicator>& indicators) {
  std::string text = "indicator,column,positive,negative,excluded,lower,upper,classes\n";
  for (const TWrittenIndicator& indicator : indicators) {
    text.append(CsvField(indicator.Name)).append(",").append(CsvField(indicator.Column)).append(",");
    text.append(AnswerList(indicator.Positive))
        .append(",")
        .append(AnswerList(indicator.Negative))
        .append(",");
    text.append(AnswerList(indicator.Excluded)).append(",");
    text.append(CsvField(indicator.Lower)).append(",").append(CsvField(indicator.Upper)).append(",");
    text.append(std::to_string(indicator.Classes)).append("\n");
  }
  return text;
}

}  // namespace lqas
