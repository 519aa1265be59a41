// SPDX-License-Identifier: MIT
// Writes the benchmarks' surveys as files, for measuring `lqas tabulate`
// and `lqas classify` on real files:
//   lqas_generate_records FOLDER                      records.csv, indicators.csv, areas.csv
//   lqas_generate_records FOLDER table AREAS [population]    survey.csv
//   lqas_generate_records FOLDER one-record AREAS INDICATORS  records.csv, indicators.csv

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "bench/generated_records.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view kind = argc >= 3 ? argv[2] : "";
  const bool survey = argc == 2, table = (argc == 4 || argc == 5) && kind == "table",
             oneRecord = argc == 5 && kind == "one-record";
  if (!survey && !table && !oneRecord) {
    std::cerr << "usage: lqas_generate_records FOLDER [table AREAS [population] | one-record AREAS "
                 "INDICATORS]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  if (table) {
    const bool withPopulation = argc == 5 && std::string_view(argv[4]) == "population";
    WriteFile(folder / "survey.csv", lqas::bench::GeneratedSurveyTable(std::stoi(argv[3]), withPopulation));
    return 0;
  }
  const lqas::bench::TGeneratedSurvey generated =
      oneRecord ? lqas::bench::OneRecordAreas(std::stoi(argv[3]), std::stoi(argv[4]))
                : lqas::bench::GeneratedSurvey();
  WriteFile(folder / "records.csv", generated.Records);
  WriteFile(folder / "indicators.csv", generated.Indicators);
  if (survey) WriteFile(folder / "areas.csv", generated.Areas);
  return 0;
}
