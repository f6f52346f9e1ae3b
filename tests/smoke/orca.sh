#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind pupil's quiz with the real screen reader: Orca runs on a private session bus with the
# accessibility bus and its registry, speech off and its debug log on, and a quiz made by
# velmor-quiz is played in the real program under Xvfb with keys alone. What Orca would have
# said is read back from its log ("SPEECH OUTPUT: '...'" lines): each question's text after the
# start and each "Далі", the verdict after each answer, the grade at the end, and what a counter
# counts when Tab lands on it.
#
# usage: orca.sh <velmor> <xwindow helper> <velmor-quiz> <source> <work folder>
set -euo pipefail

if [ -z "${VELMOR_PRIVATE_BUS:-}" ]; then
  if ! command -v orca >/dev/null; then
    echo "skip: orca is not installed (scripts/setup --tests installs it)"
    exit 77
  fi
  if ! command -v dbus-run-session >/dev/null || ! [ -x /usr/libexec/at-spi-bus-launcher ]; then
    echo "skip: dbus or at-spi2-core is not installed (scripts/setup --tests installs them)"
    exit 77
  fi
  # The accessibility bus puts its socket in the runtime folder of the bus that starts it, or
  # else in the home folder, where other sessions' buses come and go: a private one it is.
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/velmor-a11y.XXXXXX")
  exec env VELMOR_PRIVATE_BUS=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- bash "$0" "$@"
fi

VELMOR=$1 XWINDOW=$2 QUIZTOOL=$3 SOURCE=$4 WORK=$(realpath -m "$5")
MADE=$WORK.made ORCA_DIR=$WORK.orca
rm -rf "$MADE" "$ORCA_DIR"
mkdir -p "$ORCA_DIR/prefs"
"$QUIZTOOL" make "$SOURCE" "$MADE" >/dev/null || { echo "FAIL: velmor-quiz make failed"; exit 1; }
SAMPLE=$MADE
source "$(dirname "$0")/xsession.sh"

ORCA_PID= ORCA_LOG=$ORCA_DIR/orca.log
session_cleanup_more() {
  if [ -n "$ORCA_PID" ] && kill -0 "$ORCA_PID" 2>/dev/null; then
    kill "$ORCA_PID" 2>/dev/null || true
    wait "$ORCA_PID" 2>/dev/null || true
  fi
}

# The questions of the source: text (lines joined by a blank), right answer, wrong answers.
mapfile -t QUESTION_TEXT < <(awk '
  /^\?/ { if (q != "") print q; q = substr($0, 3); on = 1; next }
  on && /^  / { sub(/^ +/, ""); q = q " " $0; next }
  { on = 0 }
  END { if (q != "") print q }' "$SOURCE")
mapfile -t RIGHT_ANSWER < <(sed -n 's/^+ //p' "$SOURCE")
QUESTIONS=${#QUESTION_TEXT[@]}
[ "$QUESTIONS" -gt 0 ] && [ ${#RIGHT_ANSWER[@]} -eq "$QUESTIONS" ] || {
  echo "FAIL: $SOURCE holds no questions this script can read"
  exit 1
}

# Orca reads its settings from a folder of its own here, so that no user's settings count and
# it asks nothing at its first start. It writes its debug log through Python's block buffer;
# run through this wrapper, it writes each line at once, so that the log can be read as it
# grows. Orca refuses to start while another Orca of the same user runs (it never replaces it
# here): the test waits for that one to end.
orca_ready_or_ended() { grep -q 'ORCA: Starting registry' "$ORCA_LOG" || ! running "$ORCA_PID"; }

# Now and then Orca cannot register on an accessibility bus that has only just started and ends
# at once; it is started again, at most three times.
orca_start() {
  local try
  for try in 1 2 3; do
    orca_try_start
    poll_until 30 orca_ready_or_ended || fail "Orca did not start (see $ORCA_DIR/orca.out and $ORCA_LOG)"
    running "$ORCA_PID" && return 0
    echo "Orca ended at its start (try $try):"
    tail -n 3 "$ORCA_DIR/orca.out"
    sleep 1
  done
  fail "Orca did not start in three tries (see $ORCA_DIR/orca.out and $ORCA_LOG)"
}

orca_try_start() {
  : >"$ORCA_LOG"
  poll_until 120 bash -c "! pgrep -u $(id -u) -x orca >/dev/null" ||
    fail "another Orca of this user still runs after two minutes"
  /usr/bin/python3 -c '
import builtins, runpy, sys
log = sys.argv[1]
unbuffered_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and mode == "w" and not args and not kwargs:
        return unbuffered_open(file, mode, 1)
    return unbuffered_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca"] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
' "$ORCA_LOG" --disable speech --disable braille --disable braille-monitor \
    --user-prefs "$ORCA_DIR/prefs" --debug-file "$ORCA_LOG" >"$ORCA_DIR/orca.out" 2>&1 &
  ORCA_PID=$!
}

SPOKEN_FROM=0 SAID=
# Puts everything Orca said since the last call into SAID, one utterance a line.
heard() {
  local total
  total=$(wc -l <"$ORCA_LOG")
  SAID=$(sed -n "$((SPOKEN_FROM + 1)),${total}p" "$ORCA_LOG" |
    sed -En "s/.*SPEECH OUTPUT: '(.*)'( voice=[a-z]+)?[{].*/\1/p")
  SPOKEN_FROM=$total
}

# say <key> <what>: presses the key, waits until the program has handled it and Orca's log has
# gone quiet, and puts what Orca said meanwhile into SAID.
say() {
  xdotool key "$1"
  settle
  local size=-1 now
  local deadline=$((SECONDS + 10))
  # Orca handles the program's events in its own time: its log must stop growing for 0.5 s.
  while now=$(stat -c %s "$ORCA_LOG") && [ "$now" != "$size" ] && [ "$SECONDS" -lt "$deadline" ]; do
    size=$now
    sleep 0.5
  done
  heard
  printf '  %-8s %s\n' "$1:" "$(tr '\n' '|' <<<"$SAID")" | tee -a "$ORCA_DIR/spoken.txt"
}

# expect <text> <what>: the text is part of what Orca said after the last key.
expect() {
  grep -qF -- "$1" <<<"$SAID" || fail "Orca did not say \"$1\" $2; it said: $(tr '\n' '|' <<<"$SAID")"
}

# As a screen reader does when it starts: switch the desktop's accessibility on, so that the
# program joins the accessibility bus from its start. Orca then starts on the program's display.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null || fail "could not switch the accessibility bus on"
session_start
orca_start
: >"$ORCA_DIR/spoken.txt"
xdotool windowfocus --sync "$WINDOW"
settle
heard

say space "(tick Uk)"
expect "Почати" "when Uk was ticked"

right=0
for ((q = 0; q < QUESTIONS; q++)); do
  say Return "(start or next question $((q + 1)))"
  expect "${QUESTION_TEXT[q]}" "after the press that shows question $((q + 1))"
  expect "Питання $((q + 1)) з $QUESTIONS" "after the press that shows question $((q + 1))"
  # Tab to the first answer that Orca names; it is the one the pupil chooses.
  answer=
  for tab in 1 2 3 4 5 6 7 8 9 10; do
    say Tab "(look for an answer)"
    answer=$(grep -m 1 -o '^.* push button' <<<"$SAID" | sed 's/ push button$//' || true)
    [ -n "$answer" ] && [ "$answer" != "Далі" ] && break
    answer=
  done
  [ -n "$answer" ] || fail "ten Tab presses after question $((q + 1)) reached no answer"
  say space "(choose \"$answer\")"
  if [ "$answer" = "${RIGHT_ANSWER[q]}" ]; then
    expect "Правильно" "after the right answer \"$answer\""
    right=$((right + 1))
  else
    expect "Неправильно" "after the wrong answer \"$answer\""
    expect "${RIGHT_ANSWER[q]}" "after the wrong answer \"$answer\""
  fi
  ok "question $((q + 1)): its text and the verdict on \"$answer\" were spoken"
done

say Return "(past the last question)"
grade=11
[ "$right" -eq "$QUESTIONS" ] || grade=$(python3 -c "print(round($right * 10 / $QUESTIONS))")
expect "Оцінка: $grade" "at the end ($right of $QUESTIONS right)"
ok "the grade $grade was spoken"

# Tab from the grade reaches the counters, each saying what it counts.
say Tab "(onto a counter)"
expect "Правильних відповідей: $right" "when Tab reached the right-answers counter"
ok "the counter of right answers says what it counts"
echo "what Orca said is in $ORCA_DIR/spoken.txt"
session_close
