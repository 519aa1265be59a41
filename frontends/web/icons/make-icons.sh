#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the page's PNG icons, which phones want before they offer to
# install it, from its SVG ones (rsvg-convert, Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
page=../page
rsvg-convert -w 192 -h 192 "$page/icon.svg" -o "$page/icon-192.png"
rsvg-convert -w 512 -h 512 "$page/icon.svg" -o "$page/icon-512.png"
rsvg-convert -w 512 -h 512 icon-maskable.svg -o "$page/icon-maskable-512.png"
