#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fails when a C++ source differs from what .clang-format makes of it, or
# when the web page's JavaScript does not pass ESLint or differs from what
# Prettier makes of it (frontends/web/eslint.config.js, .prettierrc.json).
# scripts/check-format.sh --fix rewrites the files instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(find core frontends app tools tests bench \
  -name node_modules -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
web=frontends/web
if [ ! -x "$web/node_modules/.bin/eslint" ] || [ ! -x "$web/node_modules/.bin/prettier" ]; then
  echo "check-format.sh: no ESLint or Prettier in $web/node_modules: run scripts/install-deps.sh --quick" >&2
  exit 1
fi
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  (cd "$web" && node_modules/.bin/prettier --write --log-level=warn 'page/**/*.js' '*.js' && node_modules/.bin/eslint --fix .)
else
  clang-format --dry-run -Werror "${sources[@]}"
  echo "format: ${#sources[@]} files as .clang-format lays them out"
  (cd "$web" && node_modules/.bin/eslint . && node_modules/.bin/prettier --check --log-level=warn 'page/**/*.js' '*.js')
  echo "format: the web page's JavaScript passes ESLint and is as Prettier lays it out"
fi
