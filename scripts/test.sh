#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, checks the formatting, then builds and runs every
# test in legs, one CMake preset each: optimised (where any compiler warning
# is an error), with the software extended-precision backend forced, under
# AddressSanitizer + UndefinedBehaviorSanitizer, for ARM64, Windows and
# WebAssembly through their emulators, and the web page in a headless
# Chromium. Each leg says how long it took, and the end sums them up.
set -euo pipefail
cd "$(dirname "$0")/.."

# In the order they run: the cross legs and the web page compare their
# output with the release build's programs, so release comes first.
all_legs=(format release soft sanitize arm64 windows wasm web fuzz)

usage() {
  cat <<EOF
Usage: scripts/test.sh [--quick] [LEG...]

  (nothing)         every leg, as CI runs it: ${all_legs[*]}
  --quick           format and release, less the tests labelled slow
  LEG...            only these legs, in the order above
  --quick LEG...    only these legs, less the tests labelled slow
  -h, --help        this text

Legs: format is the .clang-format check; fuzz builds the libFuzzer targets
with clang and runs each a bounded number of times (scripts/fuzz.sh); every
other leg is a CMake preset of that name, configured, built and tested. A leg that compares with the
release build's programs (soft, arm64, windows, wasm, web) brings them up
to date first when release is not among the legs.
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
# The chosen legs in the fixed order, each once.
legs=()
for leg in "${all_legs[@]}"; do
  for wanted in "${chosen[@]}"; do
    if [ "$wanted" = "$leg" ]; then
      legs+=("$leg")
      break
    fi
  done
done
selected() {
  local leg
  for leg in "${legs[@]}"; do [ "$leg" = "$1" ] && return 0; done
  return 1
}

# Format and release need only the quick set; any other leg, the whole one.
install_set=--quick
for leg in "${legs[@]}"; do
  case "$leg" in format | release) ;; *) install_set=--test ;; esac
done
scripts/install-deps.sh "$install_set"
export QT_QPA_PLATFORM=offscreen
# ccache keys on paths relative to here, so a fresh clone elsewhere hits the
# objects an earlier clone compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"

# Every core of the machine, for the builds and the tests alike.
jobs=$(nproc)
ctest_arguments=(--parallel "$jobs")
[ "$quick" = no ] || ctest_arguments+=(--label-exclude slow)

times=()
current=""
summary() {
  local status=$?
  if [ ${#times[@]} -gt 0 ] || [ -n "$current" ]; then
    echo "== leg times"
    local line
    for line in "${times[@]}"; do echo "   $line"; done
    [ -z "$current" ] || printf '   %-9s FAILED after %d s\n' "$current" $((SECONDS - leg_start))
    printf '   %-9s %d s\n' total $((SECONDS - run_start))
  fi
  exit $status
}
trap summary EXIT
run_start=$SECONDS

# Builds what the comparing legs read from build/release (its lqas-plans
# tests and lqas), without testing it, when the release leg is not run.
release_programs_built=no
bring_release_programs_up_to_date() {
  selected release && return 0
  [ "$release_programs_built" = no ] || return 0
  echo "== release programs to compare with"
  cmake --preset release >/dev/null
  cmake --build --preset release --parallel "$jobs" --target lqas_plans_cli_tests lqas
  release_programs_built=yes
}

for leg in "${legs[@]}"; do
  echo "== $leg"
  current=$leg
  leg_start=$SECONDS
  if [ "$leg" = format ]; then
    scripts/check-format.sh
  elif [ "$leg" = fuzz ]; then
    # The libFuzzer targets, built with clang, a bounded number of runs each.
    scripts/fuzz.sh
  else
    case "$leg" in soft | arm64 | windows | wasm | web) bring_release_programs_up_to_date ;; esac
    cmake --preset "$leg" >/dev/null
    cmake --build --preset "$leg" --parallel "$jobs"
    ctest --preset "$leg" "${ctest_arguments[@]}"
  fi
  took=$((SECONDS - leg_start))
  echo "== $leg took $took s"
  times+=("$(printf '%-9s %d s' "$leg" "$took")")
  current=""
done
