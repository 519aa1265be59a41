#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, checks the formatting, then builds and runs every
# test twice: optimised (where any compiler warning is an error), and under
# AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
scripts/check-format.sh

for preset in release sanitize; do
  echo "== $preset"
  warnings_as_errors=OFF
  [ "$preset" = release ] && warnings_as_errors=ON
  cmake --preset "$preset" -DCMAKE_COMPILE_WARNING_AS_ERROR=$warnings_as_errors >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
