#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A monkey on the real program on a private Xvfb display: a few hundred random pointer and key
# events through the X server, in batches; after each batch the program must still answer
# (three pings) and show no second window (an error box). At the end it must close cleanly
# on request. The seed is printed; VELMOR_MONKEY_SEED picks another, VELMOR_MONKEY_EVENTS
# another number of events.
#
# usage: monkey.sh <velmor> <xwindow helper> <sample folder> <work folder>
set -euo pipefail

VELMOR=$1 XWINDOW=$2 SAMPLE=$3 WORK=$4
source "$(dirname "$0")/xsession.sh"

SEED=${VELMOR_MONKEY_SEED:-20240517}
EVENTS=${VELMOR_MONKEY_EVENTS:-400}
BATCH=20
# A batch of 20 takes about a second, three under the sanitizers: a minute for the start plus
# a quarter of a second an event leaves room for both and still stops a hang.
LIMIT=$((60 + EVENTS / 4))
DEADLINE=$((SECONDS + LIMIT))
RANDOM=$SEED
echo "monkey seed $SEED (VELMOR_MONKEY_SEED), $EVENTS events"

# The XP controls, as left top width height: the start/next button (three times, so that it
# is hit as often as an answer), the five answer buttons and the two language boxes.
TARGETS=("82 393 105 26" "82 393 105 26" "82 393 105 26"
  "14 245 255 27" "14 274 255 27" "14 303 255 27" "14 332 255 27" "14 361 255 27"
  "14 397 41 17" "228 397 41 17")
KEYS=(space space Return Return Tab Tab shift+Tab Escape a k n z 1 2 8 Cyrillic_a
  Cyrillic_ka Cyrillic_i Ukrainian_i Cyrillic_PE Cyrillic_ve apostrophe period F4 alt+F4)

# Appends one random event to the xdotool command in BATCH_ARGS and its name to BATCH_LOG.
random_event() {
  local x y
  if ((RANDOM % 100 < 55)); then
    local t=(${TARGETS[RANDOM % ${#TARGETS[@]}]})
    x=$((t[0] + RANDOM % t[2])) y=$((t[1] + RANDOM % t[3]))
  else
    x=$((RANDOM % 283)) y=$((RANDOM % 422))
  fi
  local kind=$((RANDOM % 100))
  if ((kind < 35)); then
    BATCH_ARGS+=(mousemove --window "$WINDOW" "$x" "$y" click 1)
    BATCH_LOG+=("click ($x,$y)")
  elif ((kind < 45)); then
    BATCH_ARGS+=(mousemove --window "$WINDOW" "$x" "$y" mousedown 1)
    BATCH_LOG+=("press ($x,$y)")
  elif ((kind < 55)); then
    BATCH_ARGS+=(mousemove --window "$WINDOW" "$x" "$y" mouseup 1)
    BATCH_LOG+=("release ($x,$y)")
  elif ((kind < 65)); then
    BATCH_ARGS+=(mousemove --window "$WINDOW" "$x" "$y")
    BATCH_LOG+=("move ($x,$y)")
  elif ((kind < 70)); then
    BATCH_ARGS+=(mousemove --window "$WINDOW" "$x" "$y" click --repeat 2 --delay 40 1)
    BATCH_LOG+=("double-click ($x,$y)")
  elif ((kind < 73)); then
    BATCH_ARGS+=(mousemove --window "$WINDOW" "$x" "$y" click 3)
    BATCH_LOG+=("right click ($x,$y)")
  else
    local key=${KEYS[RANDOM % ${#KEYS[@]}]}
    case $((RANDOM % 4)) in
      0) BATCH_ARGS+=(keydown "$key") BATCH_LOG+=("key down $key") ;;
      1) BATCH_ARGS+=(keyup "$key") BATCH_LOG+=("key up $key") ;;
      *) BATCH_ARGS+=(key "$key") BATCH_LOG+=("key $key") ;;
    esac
  fi
}

session_start
xdotool windowfocus --sync "$WINDOW"

sent=0
while ((sent < EVENTS)); do
  ((SECONDS < DEADLINE)) || fail "the events took longer than $LIMIT s"
  BATCH_ARGS=() BATCH_LOG=()
  for ((i = 0; i < BATCH && sent + i < EVENTS; i++)); do random_event; done
  printf '%s\n' "${BATCH_LOG[@]}" >>"$WORK/events.log"
  xdotool "${BATCH_ARGS[@]}" 2>>"$WORK/xdotool.log" ||
    fail "xdotool could not send events $sent.. (see $WORK/xdotool.log)"
  sent=$((sent + ${#BATCH_LOG[@]}))
  settle || fail "after event $sent (seed $SEED; events in $WORK/events.log)"
  # A held button or key is let go, so that a held state does not swallow the next batch.
  xdotool mouseup 1 keyup space Return 2>/dev/null || true
done
ok "$sent random events (log in $WORK/events.log); the program answered after every $BATCH"

grab end "red=$PANEL1:$GRADE_RED"
ok "the window is still there; picture in $WORK/end.png"
if [ "$(count red)" -gt 500 ]; then
  echo "note: the monkey played the quiz to its grade"
else
  echo "note: the quiz was still running at the end"
fi
session_close
