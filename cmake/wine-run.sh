#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine quietly, in a prefix of its own that is
# made on first use without the Mono and Gecko installers.
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/lqas-wine-prefix-$(id -u)}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Making the prefix writes its own messages on standard error, which a test
# of the program's output would read as the program's: the first run makes
# it apart, silently, and runs started beside it wait for it to be made.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 || true
      /usr/lib/wine/wineserver -w >/dev/null 2>&1 || true
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec /usr/lib/wine/wine64 "$@"
