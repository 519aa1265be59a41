#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates calc/binomial_coefficient_data.cpp from the x87 steps. Needs
# an x86 machine; the result is checked in and read by every other target.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/coefficient-table
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLQAS_EXTENDED=x87 \
  -DLQAS_BUILD_GUI=OFF -DLQAS_BUILD_TESTS=OFF -DLQAS_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target lqas_coefficient_table
"$build/tools/lqas_coefficient_table" >calc/binomial_coefficient_data.cpp
clang-format -i calc/binomial_coefficient_data.cpp
echo "wrote calc/binomial_coefficient_data.cpp"
