#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb with a session bus and the accessibility bus, read from outside
# through AT-SPI once the sample quiz shows its first question. The script runs itself on a
# private session bus (dbus-run-session), so that no desktop's bus is touched.
#
# usage: screen_reader.sh <velmor> <xwindow helper> <sample folder> <work folder>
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

VELMOR=$1 XWINDOW=$2 SAMPLE=$3 WORK=$4
source "$(dirname "$0")/xsession.sh"

reader=$(dirname "$0")/screen_reader.py
if ! [ -x /usr/libexec/at-spi-bus-launcher ] || ! command -v dbus-send iconv >/dev/null ||
  ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  echo "skip: at-spi2-core, dbus or python3-gi with gir1.2-atspi-2.0 is missing (scripts/setup --tests)"
  exit "$CTEST_SKIP"
fi

# As a screen reader does when it starts: switch the desktop's accessibility on. This starts
# the accessibility bus, which the program then finds and joins.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null || fail "could not switch the accessibility bus on"

session_start
start_first_question

# The answers of the first question, lines 3 to 7 of the question file, in UTF-8 by iconv.
mapfile -t answers < <(sed -n '3,7{s/\r$//;p}' "$SAMPLE/Ris/vopruk.txt" | iconv -f CP1251 -t UTF-8)
[ ${#answers[@]} -eq 5 ] || fail "the sample's first question has no five answers"
/usr/bin/python3 "$reader" "Далі" "Uk" "Ru" "${answers[@]}" || fail "the accessibility tree is wrong"
session_close
