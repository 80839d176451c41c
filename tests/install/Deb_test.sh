#!/usr/bin/env bash
# Makes the Debian package from the build (as scripts/package does from its
# own), checks its Depends and contents, unpacks it into a scratch folder and
# plays a week with the unpacked game. Skipped where the Debian tools are not.
#   Deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool not installed: package not checked"; exit 0; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/wf-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/weekly-fortune_*.deb)

# What the binary links, as dpkg-shlibdeps found it, and the font it draws with.
depends=$(dpkg-deb -f "$deb" Depends)
for want in 'libsdl2-2\.0-0 ' 'libpugixml[0-9a-z]* ' 'libstdc\+\+6 ' 'fonts-dejavu-core(,|$)'; do
  grep -qE "(^|, )$want" <<<"$depends" || fail "Depends lacks $want: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in section games"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in usr/bin/weekly-fortune usr/share/weekly-fortune/Lang/EN.xml usr/share/weekly-fortune/coach.xml \
    usr/share/weekly-fortune/config/game.xml usr/share/applications/weekly-fortune.desktop \
    usr/share/icons/hicolor/scalable/apps/weekly-fortune.svg usr/share/man/man6/weekly-fortune.6.gz \
    usr/share/doc/weekly-fortune/copyright; do
  grep -qxF "./$f" <<<"$contents" || fail "the package has no $f"
done
! grep -vE '^\./(usr/|$)' <<<"$contents" || fail "the package puts files outside /usr"

dpkg-deb -x "$deb" "$work/root"
out=$(cd / && printf 'new 0 0 "Ann Lee"\nnext\nget week\nquit\n' |
  "$work/root/usr/bin/weekly-fortune" --headless --seed 3 --data-dir "$work/data") ||
  fail "the packaged game failed: $out"
grep -q '^week = 1$' <<<"$out" || fail "the packaged game did not play a week: $out"
echo "package $(basename "$deb"): Depends: $depends"
