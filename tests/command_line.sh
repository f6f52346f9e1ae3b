#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# velmor --version and --help: one line on standard output, nothing on standard error, status 0,
# with no display at all (they answer before the window system is touched); velmor itself then
# one line on standard error and status 1.
#
# usage: command_line.sh <velmor>
set -uo pipefail
velmor=$1
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# arguments | expected standard output
cases=(
  "--version|velmor 3.1"
  "--help|usage: velmor [--version | --help]: the quiz, reading Ris/vopruk.txt or Ris/voprru.txt below the current folder"
  "-x --version extra|velmor 3.1"
  "--help --version|usage: velmor [--version | --help]: the quiz, reading Ris/vopruk.txt or Ris/voprru.txt below the current folder"
)
for c in "${cases[@]}"; do
  args=${c%%|*} expected=${c#*|}
  # shellcheck disable=SC2086
  env -i PATH=/usr/bin:/bin "$velmor" $args >"$work/out" 2>"$work/err"
  status=$?
  printf '%s\n' "$expected" >"$work/want"
  if [ "$status" -ne 0 ] || ! cmp -s "$work/out" "$work/want" || [ -s "$work/err" ]; then
    echo "FAIL: velmor $args: status $status, stdout:"
    cat "$work/out"
    echo "stderr:"
    cat "$work/err"
    failed=1
  else
    echo "ok: velmor $args"
  fi
done

# Without a display the quiz says so in one line and ends with status 1, not with Qt's abort.
(cd "$work" && env -i PATH=/usr/bin:/bin "$velmor" >"$work/out" 2>"$work/err")
status=$?
if [ "$status" -ne 1 ] || [ -s "$work/out" ] || [ "$(wc -l <"$work/err")" -ne 1 ] ||
  ! grep -q '^velmor: cannot open a window: there is no display' "$work/err"; then
  echo "FAIL: velmor without a display: status $status, stderr:"
  cat "$work/err"
  failed=1
else
  echo "ok: velmor without a display"
fi
exit $failed
