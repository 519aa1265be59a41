#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine quietly, in a prefix of its own that is
# made on first use without the Mono and Gecko installers.
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/lqas-wine-prefix-$(id -u)}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
exec /usr/lib/wine/wine64 "$@"
