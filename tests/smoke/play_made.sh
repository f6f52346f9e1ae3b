#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a quiz with velmor-quiz and plays it through in the real program on a private Xvfb
# display, choosing the right answer of every question: each must be judged right (its
# caption lime, none red), and the grade at the end is the perfect one.
#
# usage: play_made.sh <velmor> <xwindow helper> <velmor-quiz> <source> <work folder>
set -euo pipefail

VELMOR=$1 XWINDOW=$2 QUIZTOOL=$3 SOURCE=$4 WORK=$(realpath -m "$5")
MADE=$WORK.made
rm -rf "$MADE"
"$QUIZTOOL" make "$SOURCE" "$MADE" || { echo "FAIL: velmor-quiz make failed"; exit 1; }
SAMPLE=$MADE
source "$(dirname "$0")/xsession.sh"

session_start
QUESTIONS=$(head -n 1 "$SAMPLE/Ris/vopruk.txt" | tr -d '\r')
start_first_question

# The right answer's caption holds far more black ink than any wrong one.
for ((q = 1; q <= QUESTIONS; q++)); do
  tag=$(printf 'question%02d' "$q")
  queries=()
  for i in 0 1 2 3 4; do queries+=("ink$i=14,${ANSWER_TOPS[i]},255,27:0,0,0"); done
  grab "$tag" "${queries[@]}"
  best=0
  for i in 1 2 3 4; do
    [ "$(count "ink$i")" -gt "$(count "ink$best")" ] && best=$i
  done
  top=${ANSWER_TOPS[best]}
  click_at 140 $((top + 13))
  settle
  grab "$tag-answered" "lime=14,$top,255,27:$LIME" "red=$ANSWERS:$GRADE_RED"
  [ "$(count lime)" -gt 0 ] && [ "$(count red)" -eq 0 ] ||
    fail "question $q: the right answer (button $((best + 1))) was not judged right ($tag-answered.png)"
  ok "question $q: the right answer, on button $((best + 1)), was judged right"
  click_at $BUTTON1_CENTRE
  settle
done

grab end "red=$PANEL1:$GRADE_RED"
[ "$(count red)" -gt 500 ] || fail "no grade shows after the last question"
# Every answer right earns 11, read from the picture against every grade there could be.
read -r shown _ < <("$XWINDOW" read "$WORK/end.png" "$GRADE_AREA:$GRADE_RED" \
  "Liberation Serif" 96 0 1 2 3 4 5 6 7 8 9 10 11)
[ "$shown" = 11 ] || fail "all $QUESTIONS answers right, yet end.png shows the grade $shown"
ok "all $QUESTIONS answers judged right; the grade 11 shows"
session_close
