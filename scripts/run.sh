#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and opens the calculator window, or the
# workbench with "scripts/run.sh workbench [SURVEY.csv]". Without a display
# it says so and shows the command-line companion instead.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

program=lqas-calculator
if [ "${1:-}" = workbench ]; then
  program=lqas-workbench
  shift
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "build/release/app/$program" "$@"
fi
echo "No display found: start a desktop session (or 'xvfb-run build/release/app/$program')," >&2
echo "or use the command line, as in this example:" >&2
echo "  build/release/app/lqas-plans --lower=6.3 --upper=30 --lower-error=3" >&2
exec build/release/app/lqas-plans --lower=6.3 --upper=30 --lower-error=3
