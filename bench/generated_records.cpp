// SPDX-License-Identifier: MIT
#include "bench/generated_records.h"

#include <random>

namespace lqas::bench {

TGeneratedSurvey GeneratedSurvey() {
  TGeneratedSurvey survey;
  survey.Records = "_uuid,area";
  survey.Indicators = "indicator,column,positive,negative,excluded,lower,upper,classes\n";
  for (int k = 1; k <= kGeneratedIndicators; ++k) {
    const std::string column = "q" + std::to_string(k);
    survey.Records += "," + column;
    survey.Indicators += "Indicator " + std::to_string(k) + "," + column + ",yes,no,dont_know," +
                         std::to_string(20 + k) + "," + std::to_string(50 + k) + "," + (k % 2 ? "2" : "3") +
                         "\n";
  }
  survey.Records += "\n";
  survey.Areas = "area,population\n";
  for (int a = 0; a < kGeneratedAreas; ++a) survey.Areas += "Area " + std::to_string(a) + ",\n";
  std::mt19937 random(11);
  std::uniform_int_distribution<int> answer(0, 9);
  constexpr const char* kAnswers[] = {"Yes", "yes", "YES", "yes", "yes", "no", "No", "no", "dont_know", "no"};
  const int perArea = kGeneratedRecords / kGeneratedAreas;
  survey.Records.reserve(std::size_t{100} * kGeneratedRecords);
  for (int r = 0; r < kGeneratedRecords; ++r) {
    // Teams enter an area's records together.
    const int area = r / perArea, within = r % perArea;
    survey.Records.append("uuid-").append(std::to_string(r)).append(",Area ").append(std::to_string(area));
    for (int k = 0; k < kGeneratedIndicators; ++k) {
      survey.Records += ',';
      if ((within + k) % 4 == 0) survey.Records += kAnswers[answer(random)];
    }
    survey.Records += '\n';
  }
  return survey;
}

}  // namespace lqas::bench
