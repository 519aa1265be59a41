#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the project needs that are not there yet.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev libboost-dev
  qt6-base-dev qt6-svg-dev libgl-dev
  xvfb xauth x11-apps x11-utils xdotool imagemagick
  fonts-liberation fonts-dejavu-core
)
# The other platforms, built here and run through emulators.
packages+=(
  g++-aarch64-linux-gnu qemu-user
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64
  emscripten nodejs node-acorn
)
# The web page's browser tests: Chromium, driven by puppeteer-core from npm
# (npm comes with Node.js).
packages+=(chromium)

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

# The versions package-lock.json pins; puppeteer-core downloads no browser.
cd "$(dirname "$0")/../frontends/web/tests"
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
