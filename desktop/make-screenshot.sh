#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the software-centre screenshot from the real window on a private Xvfb display: the
# sample quiz in Ukrainian, its first question answered by a click on the top answer.
#
# usage: desktop/make-screenshot.sh <build folder> [<picture.png>]
# (after scripts/test has built everything; the default picture is desktop/screenshot.png)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
out=$(realpath -m "${2:-$here/screenshot.png}")

VELMOR=$build/velmor XWINDOW=$build/tests/smoke/smoke_xwindow
SAMPLE=$here/../sample WORK=$build/screenshot
source "$here/../tests/smoke/xsession.sh"

session_start
start_first_question
# The pointer goes off the window after the answer, so no hover ring shows.
click_at 140 $((ANSWER_TOPS[0] + 13))
xdotool mousemove 600 600
settle
grab shot
cp "$WORK/shot.png" "$out"
ok "screenshot in $out"
session_close
