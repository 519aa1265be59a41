#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Completes command lines of lqas and lqas-plans with the installed
# completion and bash-completion, as bash would on Tab, and compares.
#   check_bash_completion.sh COMPLETION LQAS LQAS_PLANS FOLDER_WITH_CSV_FILES
set -uo pipefail
completion=$1 lqas=$2 lqas_plans=$3
cd "$4" || exit 1
if [ ! -f /usr/share/bash-completion/bash_completion ]; then
  echo "bash-completion is not installed: scripts/install-deps.sh --test installs it"
  exit 1
fi
source /usr/share/bash-completion/bash_completion
source "$completion"

# complete NAME EXPECTED FUNCTION WORD...: the words as readline splits the
# line (an "=" is a word of its own), the cursor at the end.
failures=0
complete_line() {
  local name=$1 expected=$2 function=$3
  shift 3
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$(printf '%s ' "$@" | sed 's/ = /=/g; s/ $//')
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd' ')
  if [ "$got" != "$expected" ]; then
    echo "$name: expected '$expected', got '$got'"
    failures=$((failures + 1))
  fi
}

complete_line "the subcommands and the two options" "--help --version classify oc plans rules sleac tabulate" \
  _lqas "$lqas" ""
complete_line "a subcommand from its start" "tabulate" _lqas "$lqas" ta
complete_line "a subcommand's option" "--indicators" _lqas "$lqas" tabulate --ind
complete_line "an option's choices" "balanced table" _lqas "$lqas" rules --rule ""
complete_line "an option's choice after =" "table" _lqas "$lqas" rules --rule = t
complete_line "nothing for a number" "" _lqas "$lqas" classify --lower ""
complete_line "a file after a file option" "example-indicators.csv" _lqas "$lqas" tabulate --indicators example-i
complete_line "a file after = too" "example-areas.csv" _lqas "$lqas" tabulate --areas = example-a
complete_line "a file as the argument" "example-survey.csv" _lqas "$lqas" classify example-s
complete_line "a cluster model" "beta-binomial binomial-scaled effective" _lqas "$lqas" plans --cluster-model ""
complete_line "a curtailment after =" "above" _lqas "$lqas" oc --curtail = a
complete_line "lqas-plans' options" "--format" _lqas_plans "$lqas_plans" --for
complete_line "lqas-plans' choices" "csv report" _lqas_plans "$lqas_plans" --format ""
complete_line "options where lqas-plans takes no file" \
  "--format --help --lower --lower-error --upper --upper-error --version" _lqas_plans "$lqas_plans" ""
exit $((failures > 0))
