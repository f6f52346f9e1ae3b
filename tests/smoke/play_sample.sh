#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the sample quiz through in the real program on a private Xvfb display, with real pointer
# and key events: Space ticks "Uk", a click starts, the first answer is Space held on an answer
# button, every other one a click, each followed by a click on the next button, until the grade
# shows; at the end the window is unmapped and mapped again. Pictures of each stage stay in the
# work folder.
#
# usage: play_sample.sh <velmor> <xwindow helper> <sample folder> <work folder>
set -euo pipefail

VELMOR=$1 XWINDOW=$2 SAMPLE=$3 WORK=$4
source "$(dirname "$0")/xsession.sh"

# The start/next button shows the flat disabled face while it is disabled; enabled it is shaded.
button1_disabled() {
  grab "$1" "face=$BUTTON1:$DISABLED_FACE"
  [ "$(count face)" -gt 1000 ]
}
button1_enabled() {
  grab "$1" "face=$BUTTON1:$DISABLED_FACE"
  [ "$(count face)" -lt 100 ]
}

session_start
QUESTIONS=$(head -n 1 "$SAMPLE/Ris/vopruk.txt" | tr -d '\r')

grab start "face=$BUTTON1:$DISABLED_FACE" "red=$PANEL1:$GRADE_RED"
[ "$(count face)" -gt 1000 ] || fail "the start button is not disabled at start"
ok "at start the start button is disabled ($(count face) pixels of the disabled face)"

# Bare Xvfb has no window manager to give the window the keyboard focus.
xdotool windowfocus --sync "$WINDOW"
xdotool key space
settle
button1_enabled ticked || fail "Space did not tick Uk: the start button is still disabled"
ok "Space ticked Uk and enabled the start button"

click_at $BUTTON1_CENTRE
settle
grab question01 "face=$BUTTON1:$DISABLED_FACE" "red=$PANEL1:$GRADE_RED"
[ "$(count face)" -gt 1000 ] || fail "the start click did not show the first question"
first_question_red=$(count red)
ok "the start click showed question 1 and disabled the start/next button"

# While the quiz runs an answer button answers the pointer (its hover ring), so the picture
# comparison below can tell a live button from a dead one.
xdotool mousemove --window "$WINDOW" 140 $((ANSWER_TOPS[0] + 13))
settle
grab question01-hover
diff_pictures question01 question01-hover "answer=$ANSWERS"
[ "$(count answer)" -gt 0 ] || fail "an answer button did not react to the pointer"
ok "an answer button reacts to the pointer during the quiz ($(count answer) pixels changed)"

# A right answer turns the clicked caption lime; a wrong one turns it red and the right answer's
# caption green. A wrong colour is noted and the play goes on, so that one run shows them all.
colour_faults=()
rights=0
for ((q = 1; q <= QUESTIONS; q++)); do
  tag=$(printf 'question%02d' "$q")
  top=${ANSWER_TOPS[(q - 1) % 5]}
  if [ "$q" -eq 1 ]; then
    # Space held for 1.5 s on the last answer button (the focus left the disabled start button
    # for the next tab stop, so Shift+Tab goes back to it). The X server repeats the key all
    # along; only its release may click, once: the answer is judged and the quiz stays there
    # with the next button enabled, rather than running on to the next question.
    top=${ANSWER_TOPS[4]}
    xdotool key shift+Tab keydown space sleep 1.5 keyup space
  else
    click_at 140 $((top + 13))
  fi
  settle
  clicked=14,$top,255,27
  grab "$tag-answered" "face=$BUTTON1:$DISABLED_FACE" "lime=$clicked:$LIME" \
    "red=$clicked:$GRADE_RED" "green=$ANSWERS:$GREEN"
  if [ "$q" -eq 1 ]; then
    [ "$(count face)" -lt 100 ] ||
      fail "Space held on an answer did not leave the next button enabled: the quiz ran on"
    ok "Space held for 1.5 s on an answer button judged that answer, once"
  fi
  [ "$(count face)" -lt 100 ] || fail "question $q: the answer click did not enable the next button"
  if [ "$(count lime)" -gt 0 ] && [ "$(count red)" -eq 0 ]; then
    rights=$((rights + 1))
  elif [ "$(count red)" -gt 0 ] && [ "$(count lime)" -eq 0 ]; then
    [ "$(count green)" -gt 0 ] ||
      colour_faults+=("question $q: the wrong answer is red, none is green ($tag-answered.png)")
  else
    colour_faults+=("question $q: the clicked answer is neither lime nor red ($tag-answered.png)")
  fi
  click_at $BUTTON1_CENTRE
  settle
  button1_disabled "$tag-next" || fail "question $q: the next click did not take effect"
done
ok "answered all $QUESTIONS questions, one answer and one next click each ($rights right)"

grab end "red=$PANEL1:$GRADE_RED" "face=$BUTTON1:$DISABLED_FACE"
[ "$(count red)" -ge $((first_question_red + 500)) ] ||
  fail "no grade in the question area: $(count red) red pixels (question 1 had $first_question_red)"
ok "the grade shows in the question area ($(count red) pixels of the grade's red)"
# The grade: 11 for all right, else rights out of 10, a half to even. It is read from the
# picture by drawing every grade there could be in the grade's font and taking the closest.
grade=$(expected_grade "$rights" "$QUESTIONS")
read_grade
[ "$SHOWN" = "$grade" ] ||
  fail "with $rights of $QUESTIONS right the grade should be $grade, end.png shows $SHOWN"
ok "with $rights of $QUESTIONS right the grade $grade shows ($MISMATCH pixels off its drawing)"
[ "$(count face)" -gt 1000 ] || fail "the next button is not disabled after the last question"
ok "the next button is disabled for good"

# The answer buttons are disabled at the end but are not redrawn by that alone, so their look
# does not change; that they are dead shows in that they answer neither pointer nor click.
for top in "${ANSWER_TOPS[@]}"; do
  click_at 140 $((top + 13))
done
click_at $BUTTON1_CENTRE
settle
grab end-clicked
diff_pictures end end-clicked "window=$WINDOW_AREA"
[ "$(count window)" -eq 0 ] ||
  fail "after the end a click changed $(count window) pixels: a button is still live"
ok "after the end no click on the six buttons changes a pixel: all are disabled"
if [ ${#colour_faults[@]} -gt 0 ]; then
  printf 'FAIL: %s\n' "${colour_faults[@]}"
  fail "${#colour_faults[@]} of $QUESTIONS answers did not show their colours"
fi
ok "every answer showed its colours: lime when right, red and the right one green when wrong"

# Unmapped and mapped again, as when minimised and restored, the window is painted from the
# controls' state as it is now: the answer buttons show the disabled face.
xdotool windowunmap --sync "$WINDOW" windowmap --sync "$WINDOW"
settle
grab end-mapped-again "answerface=$ANSWERS:$DISABLED_FACE"
[ "$(count answerface)" -gt 20000 ] ||
  fail "mapped again, the answer buttons do not show the disabled face ($(count answerface) pixels)"
ok "mapped again, the answer buttons show the disabled face ($(count answerface) pixels)"

session_close
echo "pictures: $WORK/*.png"
