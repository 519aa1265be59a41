#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the workbench in a real X window under Xvfb and saves a
# screenshot of each page: scripts/screenshot-workbench.sh [BUILD_DIR] [OUTPUT_DIR]
# Each page is taken at 1× in the light palette, and the plans page also
# at 2× and in the dark palette; the survey page also in each translation
# (workbench-survey-fr.png, …); the plans of clusters of 10 and a
# three-class curve with E[N] (workbench-plans-designs.png,
# workbench-oc-designs.png).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
output=${2:-docs}
mkdir -p "$output"
source=$PWD

# The first display no other X server holds, so that two runs never shoot
# each other's windows.
number=98
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
display=:$number
Xvfb "$display" -screen 0 2600x1700x24 -nolisten tcp &
xvfb=$!
settings=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$settings"' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$settings

# shoot NAME SCALE EXTRA_ARGS...: one run of the program, every page shot
# (those named in $pages, when set).
shoot() {
  local name=$1 scale=$2
  shift 2
  local wanted=${pages:-plans rules oc survey records}
  QT_SCALE_FACTOR=$scale "$build/app/lqas-workbench" "$@" --records "$source/docs/example-records.csv" \
    --areas "$source/docs/example-areas.csv" --indicators "$source/docs/example-indicators.csv" \
    "$source/docs/example-survey.csv" &
  local app=$!
  sleep 3
  local window
  window=$(xdotool search --name "LQAS Workbench" | head -1)
  local page=1
  for shot in plans rules oc survey records; do
    if [[ " $wanted " == *" $shot "* ]]; then
      xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
      xdotool key "ctrl+$page"
      sleep 1
      import -window "$window" "$output/workbench-$shot$name.png"
      echo "saved $output/workbench-$shot$name.png"
    fi
    page=$((page + 1))
  done
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
}
shoot "" 1
shoot "-2x" 2
shoot "-dark" 1 --dark
for language in fr es pt; do
  pages=survey shoot "-$language" 1 "--language=$language"
done
# The designs beyond the simple random sample, from saved inputs.
mkdir -p "$settings/LQAS"
cat >"$settings/LQAS/LQAS Workbench.conf" <<'INPUTS'
[plans]
lower=75
upper=90
design=clusters
perCluster=10
clusterModel=binomial-scaled
clusterParameter=cluster-sd
clusterValue=10

[curves]
plan1\n=40
classes=3
fromStandards=false
dLow=12
dHigh=28
summary=true
curtail=full
INPUTS
pages="plans oc" shoot "-designs" 1
