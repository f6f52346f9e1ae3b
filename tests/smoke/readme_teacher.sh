#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every command of the README's section "Making your own quiz", in its order, as a
# teacher would: in a fresh home folder, with the section's example saved under the name it
# gives. Its `velmor` starts the real program on a private Xvfb display, where Uk is ticked,
# the quiz started and its first picture compared with the one velmor-quiz made.
#
# usage: readme_teacher.sh <README.md> <velmor> <xwindow helper> <velmor-quiz> <work folder>
set -euo pipefail

README=$1 VELMOR=$2 XWINDOW=$3 QUIZTOOL=$4 ROOT=$(realpath -m "$5")
source "$(dirname "$0")/xsession.sh"
rm -rf "$ROOT"
mkdir -p "$ROOT/home" "$ROOT/checkout"

section=$(awk '/^## Making your own quiz$/ { on = 1; next } on && /^## / { exit } on' "$README")
[ -n "$section" ] || fail "no section \"Making your own quiz\" in $README"
# The section's one example file, under the name that the text before it gives.
name=$(grep -o 'save them as `[^`]*`' <<<"$section" | head -n 1 | sed 's/.*`\(.*\)`/\1/')
[ -n "$name" ] || fail "the section does not say under which name to save the example"
awk '/^```text$/ { on = 1; next } on && /^```$/ { exit } on' <<<"$section" >"$ROOT/checkout/$name"
[ -s "$ROOT/checkout/$name" ] || fail "the section has no example file"
awk '/^```sh$/ { on = 1; next } on && /^```$/ { on = 0; next } on' <<<"$section" >"$ROOT/commands"
[ -s "$ROOT/commands" ] || fail "the section has no commands"
echo "commands of the section:"
sed 's/^/  /' "$ROOT/commands"

# The section runs from a checkout whose build/ holds the programs under test.
ln -s "$(dirname "$(realpath "$QUIZTOOL")")" "$ROOT/checkout/build"
[ "$(realpath "$ROOT/checkout/build/velmor")" = "$(realpath "$VELMOR")" ] ||
  fail "velmor and velmor-quiz are not built into one folder"

# The quiz's window: Image1 inside Panel1.
IMAGE1=29,28,227,209
started=0
velmor() {
  SAMPLE=$PWD WORK=$ROOT/x
  session_start
  start_first_question
  grab question01 "face=$BUTTON1:$DISABLED_FACE"
  [ "$(count face)" -gt 1000 ] || fail "the start click did not show the first question"
  local first difference
  first=$(sed -n 2p Ris/vopruk.txt | tr -d '\r')
  difference=$("$XWINDOW" like "$WORK/question01.png" "$IMAGE1" "Ris/$first.jpg")
  awk -v d="$difference" 'BEGIN { exit !(d < 8) }' ||
    fail "the question area differs from Ris/$first.jpg by $difference per channel"
  ok "the quiz shows the first question's picture as made (mean difference $difference)"
  session_close
  started=1
}

(
  export HOME=$ROOT/home
  unset XDG_DATA_HOME
  cd "$ROOT/checkout"
  # shellcheck disable=SC1091
  source "$ROOT/commands"
  [ "$started" -eq 1 ] || fail "the section's commands never started the quiz"
  [ -f "$HOME/geography/Ris/vopruk.txt" ] || fail "no quiz folder was made"
  ls "$HOME"/.local/share/applications/*.desktop >/dev/null || fail "no menu entry was made"
) || exit 1
ok "every command of the README's teacher section ran"
