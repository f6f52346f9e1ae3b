# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the smoke scripts (sourced, bash): a private Xvfb display, the real program on it in
# a copy of the sample quiz, its window, and clean-up of both on exit. Every wait is a short
# poll with a deadline.
#
# Before sourcing, set VELMOR, XWINDOW, SAMPLE and WORK (the build's program, the xwindow
# helper, the sample folder and a scratch folder for the run, emptied here). A program that
# runs through another one (velmor.exe through wine) names that command in the array
# VELMOR_LAUNCHER; a function session_cleanup_more, when defined, ends what that command left.

CTEST_SKIP=77

# Window coordinates of the controls the scripts look at or click.
PANEL1=25,24,235,217
GRADE_AREA=29,28,227,209  # Panel1 inside its two bevels of 2 pixels
BUTTON1=82,393,105,26
BUTTON1_CENTRE="134 406"
ANSWERS=14,245,255,143
ANSWER_TOPS=(245 274 303 332 361)
WINDOW_AREA=0,0,283,422
DISABLED_FACE=241,241,237
GRADE_RED=255,0,0
LIME=0,255,0
GREEN=0,128,0

XVFB_PID=
VELMOR_PID=
WINDOW=
[ -v VELMOR_LAUNCHER ] || VELMOR_LAUNCHER=()

ok() { echo "ok: $*"; }

fail() {
  echo "FAIL: $*"
  if [ -s "$WORK/velmor.log" ]; then
    echo "--- program output ($WORK/velmor.log):"
    cat "$WORK/velmor.log"
  fi
  if [ -s "$WORK/xvfb.log" ]; then
    echo "--- X server output ($WORK/xvfb.log):"
    cat "$WORK/xvfb.log"
  fi
  exit 1
}

session_cleanup() {
  if [ -n "$VELMOR_PID" ] && kill -0 "$VELMOR_PID" 2>/dev/null; then
    kill "$VELMOR_PID" 2>/dev/null || true
    wait "$VELMOR_PID" 2>/dev/null || true
  fi
  if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  if declare -F session_cleanup_more >/dev/null; then session_cleanup_more; fi
}

# poll_until <seconds> <command...>: runs the command every 50 ms until it succeeds; fails
# (status 1) when the deadline passes first.
poll_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# running <pid>: the process is alive (a child that has ended but is not yet waited for counts
# as ended).
running() {
  local state=
  { read -r _ _ state _ <"/proc/$1/stat"; } 2>/dev/null || return 1
  [ "$state" != Z ]
}

display_ready() { grep -q '^[0-9][0-9]*$' "$WORK/display" 2>/dev/null; }

# One try at the X server and the program: status 1 when the program could not connect to the
# display, so that the caller can try again; any other trouble fails the script.
session_try_start() {
  # Xvfb picks a free display itself and writes its number once it accepts clients. It keeps
  # running its first server generation (no reset when the last client leaves).
  : >"$WORK/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" \
    >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  poll_until 15 display_ready || fail "Xvfb did not start (see $WORK/xvfb.log)"
  export DISPLAY=":$(cat "$WORK/display")"
  echo "Xvfb runs on display $DISPLAY"

  # The program reads Ris/ below its current folder and must draw through X, not offscreen.
  (cd "$WORK/quiz" && exec env -u QT_QPA_PLATFORM "${VELMOR_LAUNCHER[@]}" "$VELMOR") \
    >"$WORK/velmor.log" 2>&1 &
  VELMOR_PID=$! WINDOW=
  if ! poll_until 20 window_or_end; then
    fail "no window named Velmor showed within 20 s"
  fi
  if [ -z "$WINDOW" ]; then
    grep -q 'could not connect to display' "$WORK/velmor.log" && return 1
    fail "the program ended before its window showed"
  fi
}

# Polled while the program starts: its window has shown (WINDOW set) or it has ended.
window_or_end() {
  running "$VELMOR_PID" || return 0
  WINDOW=$(xdotool search --onlyvisible --name '^Velmor$' 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ]
}

# Starts Xvfb on a free display and the program on it; sets DISPLAY and WINDOW.
session_start() {
  for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "skip: $tool is not installed (scripts/setup installs it)"
      exit "$CTEST_SKIP"
    fi
  done
  VELMOR=$(realpath "$VELMOR") XWINDOW=$(realpath "$XWINDOW")
  SAMPLE=$(realpath "$SAMPLE") WORK=$(realpath -m "$WORK")
  trap session_cleanup EXIT
  # A signal (a CTest timeout) ends the script through exit, so that the clean-up runs.
  trap 'exit 1' INT TERM HUP
  rm -rf "$WORK"
  mkdir -p "$WORK/quiz" "$WORK/runtime"
  chmod 700 "$WORK/runtime"
  cp -r "$SAMPLE/Ris" "$WORK/quiz/"

  # Under AddressSanitizer, its strict string checks stop the X keyboard library while it
  # reads the key map (a name that is not NUL-terminated, read with strndup): that check is
  # turned off for the X clients here; every other check stays.
  if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi
  export XDG_RUNTIME_DIR="$WORK/runtime"

  # On a machine where other X servers come and go, a fresh display now and then takes no
  # client: the program then stops at once with "could not connect to display". That is the
  # X server's fault, not the program's, so the server and the program are started afresh, at
  # most three times; every other way of ending before the window shows fails at once.
  local try
  for try in 1 2 3; do
    session_try_start && break
    echo "display $DISPLAY took no client (try $try); Xvfb said:"
    cat "$WORK/xvfb.log"
    [ "$try" -lt 3 ] || fail "no X display took the program's connection"
    session_cleanup
    VELMOR_PID= XVFB_PID=
  done
  settle
  echo "the program runs (pid $VELMOR_PID), window $WINDOW"
}

# Ticks Uk with Space (the first focus is on the Uk box) and presses the start button, so
# the first question shows. Bare Xvfb has no window manager to give the window the focus.
start_first_question() {
  xdotool windowfocus --sync "$WINDOW"
  xdotool key space
  settle
  click_at $BUTTON1_CENTRE
  settle
}

# Waits until the program has handled all input sent so far (it answers three pings) and
# checks that no second window (an error box) has opened.
settle() {
  "$XWINDOW" sync "$WINDOW" 10000 || fail "the program does not answer (hung or gone)"
  local windows
  windows=$(xdotool search --onlyvisible --pid "$VELMOR_PID" 2>/dev/null | wc -l)
  if [ "$windows" -gt 1 ]; then
    local w
    for w in $(xdotool search --onlyvisible --pid "$VELMOR_PID" 2>/dev/null); do
      [ "$w" = "$WINDOW" ] || echo "second window: '$(xdotool getwindowname "$w")'"
    done
    "$XWINDOW" grab "$(xdotool search --onlyvisible --pid "$VELMOR_PID" | tail -n 1)" \
      "$WORK/error-box.png" >/dev/null 2>&1 || true
    fail "the program opened a second window (an error box?); picture in $WORK/error-box.png"
  fi
}

# grab <name> <query>...: saves $WORK/<name>.png and keeps the helper's answer in GRABBED.
grab() {
  local name=$1
  shift
  GRABBED=$("$XWINDOW" grab "$WINDOW" "$WORK/$name.png" "$@") || fail "could not grab the window"
}

# count <query name>: the matching pixels of that query in the last grab or diff.
count() { awk -v n="$1" '$1 == n { print $2 }' <<<"$GRABBED"; }

# diff_pictures <a> <b> <query>...: compares $WORK/<a>.png and $WORK/<b>.png.
diff_pictures() {
  local a=$1 b=$2
  shift 2
  GRABBED=$("$XWINDOW" diff "$WORK/$a.png" "$WORK/$b.png" "$@") || fail "could not compare"
}

# expected_grade <rights> <questions>: the grade the quiz must show, worked out here: 11 for all
# right, else the rights out of 10, a half to the even neighbour.
expected_grade() {
  local rights=$1 questions=$2 grade rest
  if [ "$rights" -eq "$questions" ]; then
    echo 11
    return
  fi
  grade=$((rights * 10 / questions)) rest=$((rights * 10 % questions * 2))
  if ((rest > questions || (rest == questions && grade % 2 == 1))); then grade=$((grade + 1)); fi
  echo "$grade"
}

# read_grade: the grade that $WORK/end.png shows in red, read by drawing each candidate in
# Liberation Serif; sets SHOWN and MISMATCH (the pixels off the best candidate's drawing).
read_grade() {
  read -r SHOWN MISMATCH < <("$XWINDOW" read "$WORK/end.png" "$GRADE_AREA:$GRADE_RED" \
    "Liberation Serif" 96 0 1 2 3 4 5 6 7 8 9 10 11)
}

click_at() { xdotool mousemove --window "$WINDOW" "$1" "$2" click 1; }

program_ended() { ! running "$VELMOR_PID"; }

# Asks the window to close as a window manager would and waits for a clean exit.
session_close() {
  "$XWINDOW" close "$WINDOW" || fail "could not send the close request"
  poll_until 20 program_ended ||
    fail "the program did not end within 20 s of the close request"
  local status=0
  wait "$VELMOR_PID" || status=$?
  VELMOR_PID=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  ok "the window closed on request and the program ended with status 0"
  if [ -s "$WORK/velmor.log" ]; then
    echo "--- program output:"
    cat "$WORK/velmor.log"
  fi
}
