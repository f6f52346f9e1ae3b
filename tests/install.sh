#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a scratch root: the laid-out files, the menu entry and the
# software-centre data (both checked by their validators), the icons' sizes, and a menu entry
# whose command and folder lead to a playable quiz.
#
# usage: install.sh <build folder> <install prefix> <work folder> <1 when velmor-quiz is built>
set -uo pipefail
build=$1 prefix=$2 work=$3 with_tool=$4
for tool in desktop-file-validate appstreamcli file; do
  if ! command -v "$tool" >/dev/null; then
    echo "skip: $tool is not installed (scripts/setup --tests installs it)"
    exit 77
  fi
done
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

rm -rf "$work"
DESTDIR=$work cmake --install "$build" >"$work.log" 2>&1 || {
  cat "$work.log"
  echo "FAIL: cmake --install"
  exit 1
}
root=$work$prefix

expected=(
  bin/velmor
  share/applications/org.velmor.velmor.desktop
  share/doc/velmor/changelog.gz
  share/doc/velmor/copyright
  share/icons/hicolor/128x128/apps/org.velmor.velmor.png
  share/icons/hicolor/256x256/apps/org.velmor.velmor.png
  share/icons/hicolor/32x32/apps/org.velmor.velmor.png
  share/icons/hicolor/48x48/apps/org.velmor.velmor.png
  share/icons/hicolor/64x64/apps/org.velmor.velmor.png
  share/man/man1/velmor.1.gz
  share/metainfo/org.velmor.velmor.metainfo.xml
  share/velmor/sample/Ris/voprru.txt
  share/velmor/sample/Ris/vopruk.txt
)
for f in "${expected[@]}"; do
  [ -f "$root/$f" ] || fail "not installed: $f"
done
[ -x "$root/bin/velmor" ] || fail "bin/velmor is not executable"
if [ "$with_tool" = 1 ]; then
  [ -x "$root/bin/velmor-quiz" ] || fail "bin/velmor-quiz is not installed"
  [ -x "$root/bin/velmor-maker" ] || fail "bin/velmor-maker is not installed"
  maker=$root/share/applications/org.velmor.maker.desktop
  if [ -f "$maker" ]; then
    out=$(desktop-file-validate "$maker" 2>&1) || fail "desktop-file-validate failed on $maker"
    [ -z "$out" ] || fail "desktop-file-validate says: $out"
    grep -q '^Exec=velmor-maker %f$' "$maker" || fail "the maker's entry does not start velmor-maker"
    grep -q '^Icon=org.velmor.velmor$' "$maker" || fail "the maker's entry names another icon"
  else
    fail "not installed: share/applications/org.velmor.maker.desktop"
  fi
fi
for page in "$(dirname "$0")"/../man/*.1; do
  [ -f "$root/share/man/man1/$(basename "$page").gz" ] || fail "$(basename "$page") is not installed"
done
for gz in "$root"/share/man/man1/*.gz "$root/share/doc/velmor/changelog.gz"; do
  gzip -t "$gz" || fail "$gz is not gzip data"
done

desktop=$root/share/applications/org.velmor.velmor.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$out" ] || fail "desktop-file-validate says: $out"
out=$(appstreamcli validate --no-net --pedantic "$root/share/metainfo/org.velmor.velmor.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate failed: $out"
grep -q 'Validation was successful\.$' <<<"$out" || fail "appstreamcli validate says: $out"
grep -q '<launchable type="desktop-id">org.velmor.velmor.desktop</launchable>' \
  "$root/share/metainfo/org.velmor.velmor.metainfo.xml" || fail "the metainfo does not launch the entry"

for size in 32 48 64 128 256; do
  icon=$root/share/icons/hicolor/${size}x$size/apps/org.velmor.velmor.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "$icon: $(file -b "$icon")"
done

# The entry starts the installed program in the installed sample.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
path_line=$(sed -n 's/^Path=//p' "$desktop")
[ "$exec_line" = velmor ] || fail "Exec=$exec_line"
[ "$path_line" = "$prefix/share/velmor/sample" ] || fail "Path=$path_line"
[ -f "$work$path_line/Ris/vopruk.txt" ] || fail "no Ris/vopruk.txt below Path=$path_line"
grep -q '^Icon=org.velmor.velmor$' "$desktop" || fail "the entry names another icon"

[ "$failed" -eq 0 ] && echo "ok: ${#expected[@]} files laid out, both validators pass"
exit $failed
