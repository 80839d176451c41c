#!/usr/bin/env bash
# Installs the built game into a scratch prefix, moves the prefix elsewhere
# and plays a few weeks with the installed binary and data from an unrelated
# folder. Then proves the data came from the prefix (not the source tree) and
# checks what a desktop needs: the desktop entry, the metainfo, the icon and
# the man page, with the desktop's own validators when they are installed.
#   Install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 src=$2 version=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/wf-install-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/staged" >/dev/null
# Nothing in the prefix may depend on where it was installed.
mv "$work/staged" "$work/moved"
P=$work/moved
data=$P/share/weekly-fortune
cd "$work"

play() {  # play DATA_DIR BINARY: a new life (the biography that keeps the starting money), three weeks
  "$2" --headless --seed 7 --data-dir "$1" <<'END'
new 0 0 "Ann Lee"
get money
next
next
next
get week
print log
quit
END
}

[ "$("$P/bin/weekly-fortune" --version)" = "weekly-fortune $version" ] ||
  fail "--version does not print $version"

out=$(play "$work/data1" "$P/bin/weekly-fortune") || fail "the installed game failed: $out"
! grep -q '^error:' <<<"$out" || fail "console errors: $out"
start=$(grep -oE '<start money="[0-9]+"' "$data/config/game.xml" | grep -oE '[0-9]+')
grep -q "^money = $start\$" <<<"$out" || fail "not the shipped starting money $start: $out"
grep -q '^week = 3$' <<<"$out" && grep -q '^log: Living costs' <<<"$out" ||
  fail "three English weeks were not played: $out"

# Texts whose every line is its key, and a starting sum of our own: only the
# installed copy has them, so the game's output says which files it read.
cp "$src/tests/data/identity/Lang/EN.xml" "$data/Lang/EN.xml"
ours=$((start + 1))
sed -i "s/<start money=\"$start\"/<start money=\"$ours\"/" "$data/config/game.xml"
# Started through a link from yet another folder, as a launcher may.
mkdir "$work/elsewhere"
ln -s "$P/bin/weekly-fortune" "$work/elsewhere/wf"
out=$(cd / && play "$work/data2" "$work/elsewhere/wf") || fail "the linked game failed: $out"
grep -q "^money = $ours\$" <<<"$out" || fail "the configuration was not the installed one: $out"
grep -q '^log: spending_header' <<<"$out" || fail "the texts were not the installed ones: $out"
# The scenarios come with the game: a life starts from one of them.
out=$(printf '%s\n' 'new 0 0 "Ann Lee" scenario=late_starter' "get age" quit |
  "$P/bin/weekly-fortune" --headless --data-dir "$work/data3") || fail "no scenario: $out"
grep -q '^age = 40$' <<<"$out" || fail "the installed scenario did not start the life: $out"

desktop=$P/share/applications/weekly-fortune.desktop
metainfo=$(ls "$P"/share/metainfo/*.metainfo.xml)
[ -f "$desktop" ] || fail "no desktop entry"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for f in scalable/apps/$icon.svg 48x48/apps/$icon.png 256x256/apps/$icon.png; do
  [ -s "$P/share/icons/hicolor/$f" ] || fail "no icon $f"
done
[ -s "$P/share/man/man6/weekly-fortune.6.gz" ] || [ -s "$P/share/man/man6/weekly-fortune.6" ] ||
  fail "no man page"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "the metainfo names no project licence"
# The licences: machine-readable, the game's own first, and every short name
# a Files paragraph uses given its text in a License paragraph of its own.
copyright=$P/share/doc/weekly-fortune/copyright
[ -s "$copyright" ] || fail "no copyright file"
head -1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "the copyright file is not in the machine-readable format"
awk '/^Files: \*$/ {f=1} f && /^License:/ {print; exit}' "$copyright" | grep -q 'GPL-3.0-or-later' ||
  fail "the copyright file does not give the game's own licence first"
for name in $(awk '/^Files:/ {f=1} f && /^License:/ {sub(/^License: /, ""); gsub(/ or /, "\n"); print; f=0}' "$copyright" | sort -u); do
  grep -qx "License: $name" "$copyright" || fail "the copyright file has no text for licence $name"
done
grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "the metainfo has no release $version: add it to packaging/weekly-fortune.metainfo.xml"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate not installed: desktop entry not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo"; fail "appstreamcli validate"; }
  appstreamcli validate-tree --no-net "$P" >/dev/null || {
    appstreamcli validate-tree --no-net "$P"; fail "appstreamcli validate-tree"; }
else
  echo "appstreamcli not installed: metainfo not validated"
fi
echo "installed game played from $P"
