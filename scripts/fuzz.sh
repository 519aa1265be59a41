#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer harnesses with clang in build/fuzz and runs them.
#   scripts/fuzz.sh                 build, then the short CTest runs (label fuzz)
#   scripts/fuzz.sh survey_table 600 [ARGS…]   one harness (survey_table, sleac_table, arguments) for 600 seconds,
#                                   new inputs kept in build/fuzz/corpus/NAME
set -euo pipefail
cd "$(dirname "$0")/.."
CXX_COMPILER=${LQAS_FUZZ_CXX:-$(command -v clang++-14 || command -v clang++)}
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$CXX_COMPILER" \
  -DLQAS_BUILD_FUZZERS=ON -DLQAS_BUILD_TESTS=OFF -DLQAS_BUILD_BENCHMARKS=OFF -DLQAS_BUILD_GUI=OFF
cmake --build build/fuzz --parallel "$(nproc)" --target lqas_survey_table_fuzzer lqas_sleac_table_fuzzer lqas_arguments_fuzzer
if [[ $# -eq 0 ]]; then
  ctest --test-dir build/fuzz -L fuzz --output-on-failure --parallel "$(nproc)"
  exit
fi
name=$1
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
mkdir -p "build/fuzz/corpus/$name"
exec "build/fuzz/tests/fuzz/lqas_${name}_fuzzer" -max_total_time="$seconds" -max_len=4096 -timeout=10 "$@" \
  "build/fuzz/corpus/$name" "tests/fuzz/corpus/$name"
