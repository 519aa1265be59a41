#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the project needs that are not there yet.
#   scripts/install-deps.sh               what building and running the programs needs
#   scripts/install-deps.sh --quick       that, and what the quick test loop
#                                         runs: format check, cache, package checks
#   scripts/install-deps.sh --test        that, and what the tests, the other
#                                         platforms and the screenshots need
#   scripts/install-deps.sh --list [--quick|--test]  prints the packages of each set
set -euo pipefail

usage() {
  sed -n '4,9s/^# \{0,1\}//p' "$0"
}

test_set=no
quick_set=no
list=no
for argument in "$@"; do
  case "$argument" in
    --test) test_set=yes ;;
    --quick) quick_set=yes ;;
    --list) list=yes ;;
    -h | --help)
      usage
      exit 0
      ;;
    *)
      echo "install-deps.sh: unknown argument '$argument'" >&2
      usage >&2
      exit 2
      ;;
  esac
done

# Enough for "cmake --preset release && cmake --build --preset release":
# that preset builds the tests and the benchmarks too, so GoogleTest and
# Google Benchmark are here. The fonts are what the window draws with;
# Qt's own translations are the workbench's standard dialogs in its
# languages, Python runs the check of its translation files, and help2man
# writes the manual pages from the programs' --help. nlohmann-json is the
# web page's JSON, whose surface the native tests run too.
run_packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev libboost-dev nlohmann-json3-dev
  qt6-base-dev qt6-svg-dev qt6-l10n-tools qt6-translations-l10n libgl-dev
  fonts-liberation fonts-dejavu-core python3 help2man
)
# The quick loop's: the format check, the compiler cache, Node.js (with
# npm) for the web page's lint, format check and bundler (from npm,
# frontends/web/package-lock.json), and the package checks among the
# release tests: lintian over the .deb, appstreamcli over the AppStream
# entries, bash-completion to run the completion.
quick_packages=(clang-format ccache nodejs lintian appstream bash-completion)
# Those, clang with its libFuzzer runtime for
# the fuzz targets, and the X tools the screenshot scripts drive a real
# window with.
test_packages=(
  "${quick_packages[@]}" clang libclang-rt-14-dev
  xvfb xauth x11-apps x11-utils xdotool imagemagick
)
# The other platforms, built here and run through emulators.
test_packages+=(
  g++-aarch64-linux-gnu qemu-user
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64
  emscripten nodejs node-acorn
)
# rsvg-convert, which draws the web page's PNG icons from its SVG.
test_packages+=(librsvg2-bin)
# The web page's browser tests: Chromium, driven by puppeteer-core from npm
# (npm comes with Node.js), and poppler's pdftotext and pdfinfo, which read
# back the sheets the page prints.
test_packages+=(chromium poppler-utils)

if [ "$list" = yes ]; then
  echo "run: ${run_packages[*]}"
  [ "$quick_set" = no ] || echo "quick: ${quick_packages[*]}"
  if [ "$quick_set" = yes ] || [ "$test_set" = yes ]; then
    echo "quick (npm, web/package-lock.json): esbuild eslint @eslint/js globals prettier"
  fi
  if [ "$test_set" = yes ]; then
    echo "test: ${test_packages[*]}"
    echo "test (npm, web/tests/package-lock.json): puppeteer-core"
  fi
  exit 0
fi

packages=("${run_packages[@]}")
if [ "$test_set" = yes ]; then
  packages+=("${test_packages[@]}")
elif [ "$quick_set" = yes ]; then
  packages+=("${quick_packages[@]}")
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The versions a package-lock.json pins, installed again when it changed.
npm_ci() {
  (
    cd "$(dirname "$0")/../$1"
    if [ ! -d "node_modules/$2" ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
      npm ci --no-audit --no-fund --loglevel=error
    fi
  )
}
if [ "$quick_set" = yes ] || [ "$test_set" = yes ]; then
  npm_ci frontends/web esbuild
fi
if [ "$test_set" = yes ]; then
  # puppeteer-core downloads no browser.
  npm_ci frontends/web/tests puppeteer-core
fi
