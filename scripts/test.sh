#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, checks the formatting, then builds and runs every
# test in legs, one CMake preset each: optimised (where any compiler warning
# is an error), with the software extended-precision backend forced, under
# AddressSanitizer + UndefinedBehaviorSanitizer, the threaded tests under
# ThreadSanitizer, for ARM64, Windows and WebAssembly through their
# emulators, and the web page in a headless Chromium.
#
# Legs run side by side, one compiling at a time: a leg's tests, often
# bound by one long test or an emulator, leave cores the next leg's build
# can use. The web leg runs alone, last: its browser tests race the page's
# worker against its keys, and need the page to answer in time. Each leg
# writes to build/ci-logs/LEG.log, printed whole when it ends with its
# build and test times; the end sums them up.
set -euo pipefail
cd "$(dirname "$0")/.."

# In the order they are listed and summed up.
all_legs=(format release soft sanitize tsan arm64 windows wasm web fuzz)
# The order they start in: release first, as the comparing legs need its
# programs; then the longest, so that they do not end last; the one that
# runs alone at the end.
start_order=(release sanitize tsan soft wasm arm64 windows fuzz format web)
alone_legs=(web)
# The legs whose tests compare with the release build's programs.
comparing_legs=(soft arm64 windows wasm web)
log_dir=build/ci-logs

usage() {
  cat <<EOF
Usage: scripts/test.sh [--quick] [LEG...]

  (nothing)         every leg, as CI runs it: ${all_legs[*]}
  --quick           format and release, less the tests labelled slow
  LEG...            only these legs
  --quick LEG...    only these legs, less the tests labelled slow
  -h, --help        this text

Legs: format is the .clang-format check; fuzz builds the libFuzzer targets
with clang and runs each a bounded number of times (scripts/fuzz.sh); every
other leg is a CMake preset of that name, configured, built and tested. A leg
that compares with the release build's programs (${comparing_legs[*]})
brings them up to date first when release is not among the legs.

Legs run side by side, one building at a time, and ${alone_legs[*]} alone at the
end; each one's output goes to $log_dir/LEG.log and is printed when the leg
ends. LQAS_CI_LEGS sets how many run at once (one per four cores unless
set; 1 runs them one by one).
EOF
}

quick=no
chosen=()
for argument in "$@"; do
  case "$argument" in
    --quick) quick=yes ;;
    -h | --help)
      usage
      exit 0
      ;;
    -*)
      echo "test.sh: unknown option '$argument'" >&2
      usage >&2
      exit 2
      ;;
    *)
      known=no
      for leg in "${all_legs[@]}"; do [ "$leg" = "$argument" ] && known=yes; done
      if [ "$known" = no ]; then
        echo "test.sh: unknown leg '$argument' (legs: ${all_legs[*]})" >&2
        exit 2
      fi
      chosen+=("$argument")
      ;;
  esac
done
if [ ${#chosen[@]} -eq 0 ]; then
  if [ "$quick" = yes ]; then
    chosen=(format release)
  else
    chosen=("${all_legs[@]}")
  fi
fi
is_in() {
  local wanted=$1 item
  shift
  for item in "$@"; do [ "$item" = "$wanted" ] && return 0; done
  return 1
}
# The chosen legs, each once, in the order they start.
legs=()
for leg in "${start_order[@]}"; do is_in "$leg" "${chosen[@]}" && legs+=("$leg"); done

# Format, release and tsan need only the quick set; any other leg, the whole one.
install_set=--quick
for leg in "${legs[@]}"; do
  case "$leg" in format | release | tsan) ;; *) install_set=--test ;; esac
done
scripts/install-deps.sh "$install_set"
export QT_QPA_PLATFORM=offscreen
# ccache keys on paths relative to here, so a fresh clone elsewhere hits the
# objects an earlier clone compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"

# Every core of the machine for each build and each leg's tests.
jobs=$(nproc)
ctest_arguments=(--parallel "$jobs")
[ "$quick" = no ] || ctest_arguments+=(--label-exclude slow)
at_once=${LQAS_CI_LEGS:-$((jobs / 4 > 1 ? jobs / 4 : 1))}
if ! [[ "$at_once" =~ ^[1-9][0-9]*$ ]]; then
  echo "test.sh: LQAS_CI_LEGS must be a whole number of legs, not '$at_once'" >&2
  exit 2
fi

rm -rf "$log_dir"
mkdir -p "$log_dir"
build_lock=$log_dir/build.lock
release_ready=$log_dir/release-programs.ready
release_failed=$log_dir/release-programs.failed

# One build at a time, on every core: builds overlap others' tests only.
# built is how long it took once it had the lock.
locked_build() {
  local lock_fd start
  exec {lock_fd}>"$build_lock"
  flock "$lock_fd"
  start=$SECONDS
  "$@"
  built=$((SECONDS - start))
  flock --unlock "$lock_fd"
  exec {lock_fd}>&-
}

# A comparing leg waits for the release build's programs.
wait_for_release_programs() {
  while [ ! -e "$release_ready" ]; do
    if [ -e "$release_failed" ]; then
      echo "test.sh: the release build failed, so there is nothing to compare with"
      return 1
    fi
    sleep 1
  done
}

# Builds what the comparing legs read from build/release (its lqas-plans
# tests and lqas), without testing it, when the release leg is not run.
bring_release_programs_up_to_date() {
  echo "== release programs to compare with"
  cmake --preset release >/dev/null
  cmake --build --preset release --parallel "$jobs" --target lqas_plans_cli_tests lqas
  touch "$release_ready"
}

# One leg, its output on stdout; its build and test times in LEG.times.
run_leg() {
  local leg=$1 tests_start built=0
  case "$leg" in
    format)
      scripts/check-format.sh
      echo "0 0" >"$log_dir/$leg.times"
      return
      ;;
    fuzz)
      # The libFuzzer targets, built with clang, a bounded number of runs
      # each: short enough to hold the build lock throughout.
      locked_build scripts/fuzz.sh
      echo "0 0" >"$log_dir/$leg.times"
      return
      ;;
  esac
  cmake --preset "$leg" >/dev/null
  # Their build waits too, so that release, which they all wait for, is
  # not kept from building by theirs.
  if is_in "$leg" "${comparing_legs[@]}"; then wait_for_release_programs; fi
  locked_build cmake --build --preset "$leg" --parallel "$jobs"
  [ "$leg" != release ] || touch "$release_ready"
  tests_start=$SECONDS
  ctest --preset "$leg" "${ctest_arguments[@]}"
  echo "$built $((SECONDS - tests_start))" >"$log_dir/$leg.times"
}

declare -A leg_of_job=() leg_started=() leg_status=() leg_took=()
run_start=$SECONDS
stop_legs() {
  local job
  for job in "${!leg_of_job[@]}"; do kill -TERM -- "-$job" 2>/dev/null || true; done
}
trap 'stop_legs; exit 130' INT TERM
# Each leg in a process group of its own, so that stopping the run stops
# its builds and tests too.
set -m

if ! is_in release "${legs[@]}"; then
  for leg in "${legs[@]}"; do
    if is_in "$leg" "${comparing_legs[@]}"; then
      bring_release_programs_up_to_date
      break
    fi
  done
fi

start_leg() {
  local leg=$1
  echo "== $leg started ($log_dir/$leg.log)"
  run_leg "$leg" >"$log_dir/$leg.log" 2>&1 &
  leg_of_job[$!]=$leg
  leg_started[$leg]=$SECONDS
}

# A leg's output, then how it went.
report_leg() {
  local leg=$1 status=$2 took=$((SECONDS - leg_started[$1])) times
  echo "== $leg"
  cat "$log_dir/$leg.log"
  if [ "$status" -eq 0 ]; then
    read -r -a times <"$log_dir/$leg.times"
    if [ "${times[0]}" -gt 0 ] || [ "${times[1]}" -gt 0 ]; then
      leg_took[$leg]=$(printf '%4d s (build %d s, tests %d s)' "$took" "${times[0]}" "${times[1]}")
    else
      leg_took[$leg]=$(printf '%4d s' "$took")
    fi
    echo "== $leg took $took s"
  else
    leg_took[$leg]="FAILED after $took s"
    echo "== $leg FAILED after $took s"
  fi
  leg_status[$leg]=$status
  # A release leg that ended before its programs were built leaves the
  # comparing legs nothing to wait for.
  [ "$leg" != release ] || [ -e "$release_ready" ] || touch "$release_failed"
}

# Whether the next leg may start now: one that runs alone waits for the
# others to end, and none starts beside it.
may_start() {
  local running=${#leg_of_job[@]} leg
  if is_in "$1" "${alone_legs[@]}"; then
    [ "$running" -eq 0 ]
    return
  fi
  for leg in "${leg_of_job[@]}"; do is_in "$leg" "${alone_legs[@]}" && return 1; done
  [ "$running" -lt "$at_once" ]
}

next=0
while [ $next -lt ${#legs[@]} ] || [ ${#leg_of_job[@]} -gt 0 ]; do
  while [ $next -lt ${#legs[@]} ] && may_start "${legs[$next]}"; do
    start_leg "${legs[$next]}"
    next=$((next + 1))
  done
  status=0
  wait -n -p finished "${!leg_of_job[@]}" || status=$?
  report_leg "${leg_of_job[$finished]}" "$status"
  unset "leg_of_job[$finished]"
done

echo "== leg times"
failed=no
for leg in "${all_legs[@]}"; do
  [ -n "${leg_took[$leg]:-}" ] || continue
  printf '   %-9s %s\n' "$leg" "${leg_took[$leg]}"
  [ "${leg_status[$leg]}" -eq 0 ] || failed=yes
done
printf '   %-9s %4d s\n' total $((SECONDS - run_start))
[ "$failed" = no ]
