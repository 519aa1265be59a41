#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the calculator in a real X window under Xvfb, runs one calculation
# and saves a screenshot: scripts/screenshot.sh [BUILD_DIR] [OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
output=${2:-docs/screenshot.png}
mkdir -p "$(dirname "$output")"

display=:97
Xvfb "$display" -screen 0 520x520x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$display QT_QPA_PLATFORM=xcb "$build/app/lqas-calculator" &
app=$!
sleep 2
# Typed as a user would: the focus starts in the lower standard.
export DISPLAY=$display
xdotool type --delay 50 "6.3"
xdotool key Tab
xdotool type --delay 50 "30"
xdotool key Tab Tab ctrl+a
xdotool type --delay 50 "3"
xdotool key shift+Tab shift+Tab Return
sleep 1
window=$(xdotool search --name "LQAS Calculator" | head -1)
import -window "$window" "$output"
kill $app 2>/dev/null || true
echo "saved $output"
