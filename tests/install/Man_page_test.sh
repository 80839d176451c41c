#!/usr/bin/env bash
# The man page has an entry for every option of --help and every console
# command of docs/CONSOLE.md, so neither can be added and forgotten there,
# and formats without warnings.
#   Man_page_test.sh BINARY MAN_PAGE CONSOLE_MD
set -euo pipefail
bin=$1 man=$2 console=$3
# The lines that head an entry: those right after a .TP.
heads=$(awk 'tp { print; tp = 0 } /^\.TP/ { tp = 1 }' "$man")
missing=()

# Long options as --help lists them (first column), written \-\- in roff.
while read -r opt; do
  roff=${opt//-/\\-}
  grep -qF -- "$roff" <<<"$heads" || missing+=("option $opt")
done < <("$bin" --help | grep -oE '^ +(-[a-z],)?--[a-z-]+' | grep -oE -- '--[a-z-]+')

# Commands: the leading lower-case words of each `...` in the first cell of
# the command table, written in bold: \fBprint log\fR.
while read -r cmd; do
  grep -qF -- "\\fB$cmd\\fR" <<<"$heads" || missing+=("console command '$cmd'")
done < <(grep -E '^\| `' "$console" | cut -d'|' -f2 | grep -oE '`[^`]+`' |
  tr -d '`' | sed -E 's/^(([a-z]+)( [a-z]+)*).*/\1/' | sort -u)

# And it reads without a formatter's warning, when man is there to ask.
if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null) || true
  [ -z "$warnings" ] || missing+=("a clean format: $warnings")
fi

if [ ${#missing[@]} -gt 0 ]; then
  printf 'not in %s (packaging/weekly-fortune.6.in): %s\n' "$man" "${missing[@]}" >&2
  exit 1
fi
echo "man page covers every option and console command"
