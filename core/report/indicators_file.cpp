// SPDX-License-Identifier: MIT
#include "report/indicators_file.h"

#include "report/report_fields.h"

namespace lqas {

namespace {

std::string AnswerList(const std::vector<std::string>& answers) {
  std::string list;
  for (const std::string& answer : answers) list.append(list.empty() ? "" : "|").append(answer);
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
