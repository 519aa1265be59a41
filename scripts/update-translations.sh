#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Brings the workbench's translation files up to date with its sources
# (lupdate), then lists every entry still to translate or mend:
#   scripts/update-translations.sh
# Translate the entries listed in Qt Linguist (Debian's linguist-qt6) or in
# the XML itself, remove type="unfinished", and run it again until it
# lists none; the `translations` test fails while any is left.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || command -v lupdate-qt6 || echo /usr/lib/qt6/bin/lupdate)
sources=frontends/workbench
folder=$sources/translations
translated=()
for file in "$folder"/lqas_workbench_*.ts; do
  [ "$(basename "$file")" = lqas_workbench_en.ts ] || translated+=("$file")
done
# No line numbers in the files, so that moving code changes none of them;
# texts that changed are kept as unfinished with the old translation.
"$lupdate" -silent -locations none -no-obsolete -I frontends -I core "$sources" -ts "${translated[@]}"
"$lupdate" -silent -locations none -no-obsolete -pluralonly -I frontends -I core "$sources" -ts "$folder/lqas_workbench_en.ts"
if python3 scripts/check-translations.py --lupdate "$lupdate" --sources "$sources" "$folder"/lqas_workbench_*.ts; then
  echo "every entry is translated"
fi
