#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, checks the formatting, then builds and runs every
# test: optimised (where any compiler warning is an error), with the software
# extended-precision backend forced, under AddressSanitizer +
# UndefinedBehaviorSanitizer, for ARM64, Windows and WebAssembly through
# their emulators, and the web page in a headless Chromium. Each leg says how
# long it took.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
scripts/check-format.sh

# The cross legs and the web page compare their output with the release
# build's programs, so release comes first.
for preset in release soft sanitize arm64 windows wasm web; do
  echo "== $preset"
  start=$SECONDS
  warnings_as_errors=OFF
  [ "$preset" = release ] && warnings_as_errors=ON
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=$warnings_as_errors >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
  echo "== $preset took $((SECONDS - start)) s"
done
