#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The quiz maker's window under Xvfb, read and driven from outside through AT-SPI as a screen
# reader does, on a private session bus: given a broken questions file, it lists the findings
# with their lines; the file mended on disk, they go; "Make the quiz" pressed through the
# button's action, it makes a folder that velmor-quiz check passes.
#
# usage: maker_screen_reader.sh <velmor-maker> <velmor-quiz> <work folder>
set -euo pipefail

if [ -z "${VELMOR_PRIVATE_BUS:-}" ]; then
  if ! command -v dbus-run-session >/dev/null; then
    echo "skip: dbus-run-session is not installed (scripts/setup --tests installs dbus)"
    exit 77
  fi
  # The accessibility bus puts its socket in the runtime folder of the bus that starts it, or
  # else in the home folder, where other sessions' buses come and go: a private one it is.
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/velmor-a11y.XXXXXX")
  exec env VELMOR_PRIVATE_BUS=1 XDG_RUNTIME_DIR="$runtime" dbus-run-session -- bash "$0" "$@"
fi

MAKER=$(realpath "$1") TOOL=$(realpath "$2") WORK=$(realpath -m "$3")
source "$(dirname "$0")/xsession.sh"
reader=$(dirname "$0")/maker_screen_reader.py
if ! command -v Xvfb >/dev/null || ! [ -x /usr/libexec/at-spi-bus-launcher ] ||
  ! command -v dbus-send >/dev/null ||
  ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  echo "skip: Xvfb, at-spi2-core, dbus or python3-gi with gir1.2-atspi-2.0 is missing (scripts/setup --tests)"
  exit "$CTEST_SKIP"
fi

trap session_cleanup EXIT
trap 'exit 1' INT TERM HUP
rm -rf "$WORK"
mkdir -p "$WORK/runtime"
chmod 700 "$WORK/runtime"
export XDG_RUNTIME_DIR="$WORK/runtime"
# Under AddressSanitizer its strict string checks stop the X keyboard library while it reads
# the key map (as in xsession.sh): that check is off for this X client; every other check stays.
if [ -n "${ASAN_OPTIONS:-}" ]; then export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"; fi

# Line 2: a character the quiz's code page lacks, at column 8; line 8: a question with one
# wrong answer.
cat >"$WORK/geo.txt" <<'TEXT'
? Яка столиця України?
+ Київ ☺
- Львів
- Одеса
- Харків
- Дніпро

? Яка річка тече через Київ?
+ Дніпро
- Дунай
TEXT

: >"$WORK/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" \
  >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
poll_until 15 display_ready || fail "Xvfb did not start (see $WORK/xvfb.log)"
export DISPLAY=":$(cat "$WORK/display")"

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null || fail "could not switch the accessibility bus on"

# The window's texts in English, which the reader looks for.
(cd "$WORK" && exec env -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 LANGUAGE= "$MAKER" "$WORK/geo.txt") \
  >"$WORK/velmor.log" 2>&1 &
VELMOR_PID=$!

/usr/bin/python3 "$reader" "$WORK/geo.txt" "$WORK/geo/Ris/vopruk.txt" ||
  fail "the window did not read or act as a screen reader expects"
running "$VELMOR_PID" || fail "velmor-maker ended"

out=$("$TOOL" check "$WORK/geo") || fail "velmor-quiz check finds errors in the folder made: $out"
grep -q '^Ris/vopruk.txt: playable, 2 questions' <<<"$out" || fail "velmor-quiz check says: $out"
ok "velmor-quiz check passes the folder that the window made"
