// SPDX-License-Identifier: MIT
// Writes the benchmark's survey as records.csv, indicators.csv and
// areas.csv into a folder, for measuring `lqas tabulate` on real files.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "bench/generated_records.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: lqas_generate_records FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const lqas::bench::TGeneratedSurvey survey = lqas::bench::GeneratedSurvey();
  std::ofstream(folder / "records.csv", std::ios::binary) << survey.Records;
  std::ofstream(folder / "indicators.csv", std::ios::binary) << survey.Indicators;
  std::ofstream(folder / "areas.csv", std::ios::binary) << survey.Areas;
  return 0;
}
