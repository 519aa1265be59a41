// SPDX-License-Identifier: MIT
// Reading a records file whole as lqas tabulate does (ReadInputFile, with
// the records' limits), beside a plain read of the same file into one
// buffer of its size, the floor. Files of 10^4, 10^5 and 10^6 records of
// the benchmark survey's shape (about 58 bytes each) are written once to
// the temporary folder. Target: the time linear in the records and close
// to the plain read; the peak memory of `lqas tabulate` (at most 1.3 times
// the file) is measured on the program, see the README.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "calc/domain_limits.h"
#include "cli/file_byte_source.h"

namespace {

std::string RecordsText(std::int64_t records) {
  std::string text = "_uuid,area";
  for (int k = 1; k <= 20; ++k) text += ",q" + std::to_string(k);
  text += '\n';
  constexpr const char* kAnswers[] = {"Yes", "no", "dont_know", "yes", "No"};
  for (std::int64_t r = 0; r < records; ++r) {
    text.append("uuid-").append(std::to_string(r)).append(",Area ").append(std::to_string(r / 200));
    for (int k = 0; k < 20; ++k) {
      text += ',';
      if ((r + k) % 4 == 0) text += kAnswers[(r + k) % 5];
    }
    text += '\n';
  }
  return text;
}

// The file of that many records, written on first use.
std::string RecordsFile(std::int64_t records) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("lqas_read_benchmark_" + std::to_string(records) + ".csv");
  const std::string text = RecordsText(records);
  std::error_code ignored;
  if (std::filesystem::file_size(path, ignored) != text.size()) std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

void SetBytes(benchmark::State& state, const std::string& path) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

void ReadRecordsFile(benchmark::State& state) {
  const std::string path = RecordsFile(state.range(0));
  for (auto _ : state) {
    lqas::TTextReading reading =
        lqas::ReadInputFile(path, stdin, lqas::kMaxRecordsFileBytes, lqas::kMaxRecordsRowBytes);
    if (!std::holds_alternative<std::string>(reading)) state.SkipWithError("the file was refused");
    benchmark::DoNotOptimize(reading);
  }
  SetBytes(state, path);
}

void PlainReadOfRecordsFile(benchmark::State& state) {
  const std::string path = RecordsFile(state.range(0));
  for (auto _ : state) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    std::string text(std::filesystem::file_size(path), '\0');
    if (std::fread(text.data(), 1, text.size(), file.get()) != text.size()) state.SkipWithError("short read");
    benchmark::DoNotOptimize(text);
  }
  SetBytes(state, path);
}

BENCHMARK(ReadRecordsFile)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainReadOfRecordsFile)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
