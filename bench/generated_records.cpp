// SPDX-License-Identifier: MIT
#include "bench/generated_records.h"

#include <random>

namespace lqas::bench {

// Builds the benchmarks' CSV texts in memory, each header first and then row by row from loop
// counters. Where answers or counts are random, the generator is local and its seed fixed, so
// repeated calls give equal text. The drawn numbers can still differ between standard libraries,
// which choose the distribution's algorithm themselves.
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
  // 200 records an area. The division must leave no remainder, or the last records would name an
  // area past those listed in Areas.
  const int perArea = kGeneratedRecords / kGeneratedAreas;
  survey.Records.reserve(std::size_t{100} * kGeneratedRecords);
  for (int r = 0; r < kGeneratedRecords; ++r) {
    // Teams enter an area's records together.
    const int area = r / perArea, within = r % perArea;
    survey.Records.append("uuid-").append(std::to_string(r)).append(",Area ").append(std::to_string(area));
    for (int k = 0; k < kGeneratedIndicators; ++k) {
      survey.Records += ',';
      // k counts from 0 here, so k = 0 fills q1. Record 0 answers q1, q5, q9, q13 and q17, and
      // over an area's 200 records each column gets 50 answers. The comma above is written for a
      // blank too, which keeps later columns in place.
      if ((within + k) % 4 == 0) survey.Records += kAnswers[answer(random)];
    }
    survey.Records += '\n';
  }
  return survey;
}

std::string GeneratedSurveyTable(int areas, bool withPopulation) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> size(10, 99);
  std::string text = withPopulation ? "area,n,positives,population\n" : "area,n,positives\n";
  for (int k = 0; k < areas; ++k) {
    const int n = size(random);
    text.append("Area ").append(std::to_string(k)).append(",").append(std::to_string(n)).append(",");
    // Drawn from 0 to n, so positives never exceed the sample. Populations come from the same
    // generator, so asking for them also changes the draws of later rows.
    text.append(std::to_string(std::uniform_int_distribution<int>(0, n)(random)));
    if (withPopulation)
      text.append(",").append(std::to_string(std::uniform_int_distribution<int>(n, 5000)(random)));
    text.append("\n");
  }
  return text;
}

TGeneratedSurvey OneRecordAreas(int areas, int indicators) {
  TGeneratedSurvey survey;
  survey.Indicators = "indicator,column,positive,negative,excluded,lower,upper,classes\n";
  for (int k = 1; k <= indicators; ++k)
    survey.Indicators += "I" + std::to_string(k) + ",q,yes,no,,50,80," + (k % 2 ? "2" : "3") + "\n";
  survey.Records = "area,q\n";
  for (int a = 0; a < areas; ++a)
    survey.Records.append("A").append(std::to_string(a)).append(a % 3 ? ",yes\n" : ",no\n");
  return survey;
}

}  // namespace lqas::bench
