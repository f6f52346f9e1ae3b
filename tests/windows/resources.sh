#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows programs of the zip as Explorer and the loader see them, read by tools of their
# own (icoutils' wrestool and icotool, binutils' objdump) rather than by anything of ours:
# each has the icon in every size Windows shows, a version resource with the project's
# version, and the manifest for the system's visual style; velmor.exe is a window program,
# velmor-quiz.exe a console one.
#
# usage: resources.sh <zip> <version>
set -uo pipefail
zip=$1 version=$2
for tool in wrestool icotool unzip x86_64-w64-mingw32-objdump; do
  command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work" || { echo "FAIL: cannot unpack $zip"; exit 1; }
folder=$work/velmor-$version
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# program | subsystem as objdump names it
for row in "velmor.exe|Windows GUI" "velmor-quiz.exe|Windows CUI"; do
  exe=$folder/${row%%|*} subsystem=${row#*|} name=${row%%|*}
  [ -f "$exe" ] || { fail "$name is not in the zip"; continue; }
  headers=$(x86_64-w64-mingw32-objdump -p "$exe")
  grep -q "^Subsystem.*($subsystem)" <<<"$headers" || fail "$name is not a $subsystem program"

  wrestool -x -t14 "$exe" >"$work/$name.ico" 2>/dev/null
  sizes=$(icotool -l "$work/$name.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\).*/\1/p' |
    sort -n | tr '\n' ' ')
  [ "$sizes" = "16 24 32 48 64 128 256 " ] || fail "$name's icon has the sizes '$sizes'"

  # The version resource's strings are UTF-16; the numbers are the project's version.
  wrestool -x --raw -t16 "$exe" 2>/dev/null | iconv -f UTF-16LE -t UTF-8 -c |
    tr -c '[:print:]' '\n' | grep -v '^$' >"$work/$name.version"
  for key in ProductVersion FileVersion; do
    grep -A1 -x "$key" "$work/$name.version" | tail -n 1 | grep -qx "$version" ||
      fail "$name's version resource has no $key $version"
  done
  { grep -qx "OriginalFilename" "$work/$name.version" && grep -qx "$name" "$work/$name.version"; } ||
    fail "$name's version resource does not name the file"

  manifest=$(wrestool -x --raw -t24 "$exe" 2>/dev/null)
  grep -q 'name="Microsoft.Windows.Common-Controls"' <<<"$manifest" ||
    fail "$name has no manifest for the system's visual style"
  [ "$failed" -eq 0 ] && echo "ok: $name: $subsystem, icon $sizes, version $version, manifest"
done
exit "$failed"
