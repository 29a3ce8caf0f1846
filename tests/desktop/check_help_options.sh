#!/usr/bin/env bash
# check_help_options.sh PROGRAM MAN_PAGE [COMPLETION]: every option that `PROGRAM --help`
# prints is described in the man page (and offered by the bash completion, when given), and
# the man page formats without a groff warning.
set -euo pipefail
program=$1 man_page=$2 completion=${3:-}

help=$("$program" --help)
# Options are words that start with one or two dashes after a space, "[" or "|".
mapfile -t options < <(grep -oE '(^|[ [|])--?[a-zA-Z][a-zA-Z0-9-]*' <<<"$help" | sed -E 's/^[ [|]//' | sort -u)
if [ ${#options[@]} -lt 2 ]; then
  echo "$program --help prints no options:" >&2
  echo "$help" >&2
  exit 1
fi

# In roff a dash is written "\-"; compare with the plain text.
man_text=$(sed 's/\\-/-/g' "$man_page")
failed=0
for option in "${options[@]}"; do
  if ! grep -qE -- "(^|[^a-zA-Z0-9-])${option}([^a-zA-Z0-9-]|$)" <<<"$man_text"; then
    echo "$(basename "$man_page") does not name $option" >&2
    failed=1
  fi
  if [ -n "$completion" ] && [[ $option == --* ]] && ! grep -qE -- "(^|[ \"])${option}([ \"]|$)" "$completion"; then
    echo "$(basename "$completion") does not offer $option" >&2
    failed=1
  fi
done

warnings=$(groff -man -ww -z -Tutf8 "$man_page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "groff: $warnings" >&2
  failed=1
fi
exit $failed
