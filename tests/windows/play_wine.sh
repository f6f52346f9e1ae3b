#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build from outside, under Wine: the portable zip's contents, then the quiz
# velmor.exe on a private Xvfb display with real pointer and key events, playing a quiz folder
# written by hand on Windows (Windows-1251 text with CR LF ends, a hexadecimal count, a Cyrillic
# picture name whose file carries the name's UTF-8 form, a picture in a subfolder named with a
# backslash) through to its grade, once with Wine's ANSI code page 1252 and once with 1251; both
# plays must show the quiz's texts alike. Last, velmor-quiz.exe checks that folder, and makes and
# checks a quiz from a teacher's source file. Pictures of each stage stay in the work folder.
#
# usage: play_wine.sh <zip> <xwindow helper> <work folder>
#
# shellcheck disable=SC2015,SC2016  # "a && b || fail" fails when either fails; '$3' is literal
set -euo pipefail

ZIP=$1 XWINDOW=$2 TOP=$(realpath -m "$3")
HERE=$(dirname "$(realpath "$0")")
MAX_ZIP_BYTES=12582912

for tool in wine wineserver wineboot Xvfb xdotool unzip localedef; do
  if ! command -v "$tool" >/dev/null; then
    echo "skip: $tool is not installed"
    exit 77
  fi
done
# localedef needs the locale sources of the package locales for the Ukrainian locale below.
if [ ! -e /usr/share/i18n/locales/uk_UA ]; then
  echo "skip: the package locales is not installed (no /usr/share/i18n/locales/uk_UA)"
  exit 77
fi
[ -f "$ZIP" ] || { echo "FAIL: no zip $ZIP"; exit 1; }
ZIP=$(realpath "$ZIP")

# The first run of Wine in a fresh prefix takes 10 to 16 s: it starts now, in the background,
# while the zip is checked and the hand-made quiz written.
rm -rf "$TOP"
mkdir -p "$TOP"
export WINEPREFIX=$TOP/prefix WINEDEBUG=-all
# No .NET or HTML engine to fetch, and no menu entries in the user's home.
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
# The grade is read by drawing candidates in Liberation Serif, so the prefix draws the quiz's
# "Times New Roman" with that face; left to itself, Wine picks a face by its own rules and
# thickens it for bold.
(env -u DISPLAY wineboot --init && wineserver -w &&
  env -u DISPLAY wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' \
    /d 'Liberation Serif' /f && wineserver -w) >"$TOP/wineboot.log" 2>&1 &
WINEBOOT_PID=$!

# The session script's clean-up also ends every Wine process of the prefix.
# The prefix's server is ended, and waited for, so that the next Wine program starts a fresh one
# rather than meeting one on its way out.
session_cleanup_more() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}
WORK=$TOP
# shellcheck source=SCRIPTDIR/../smoke/xsession.sh
source "$HERE/../smoke/xsession.sh"
trap 'kill "$WINEBOOT_PID" 2>/dev/null || true; session_cleanup' EXIT
trap 'exit 1' INT TERM HUP

# --- The zip ---------------------------------------------------------------------------------

size=$(stat -c %s "$ZIP")
[ "$size" -le "$MAX_ZIP_BYTES" ] || fail "the zip has $size bytes, more than $MAX_ZIP_BYTES"
ok "the zip has $size bytes (at most $MAX_ZIP_BYTES)"
unzip -Z1 "$ZIP" >"$TOP/zip-entries.txt" || fail "unzip cannot list $ZIP"
unzip -q "$ZIP" -d "$TOP/unzipped" || fail "unzip cannot unpack $ZIP"
# The programs sit in one folder, the portable folder, at the zip's top or one folder down.
exe=$(grep -E '^([^/]+/)?velmor\.exe$' "$TOP/zip-entries.txt" | head -n 1) ||
  fail "the zip holds no velmor.exe in its top folder (entries in $TOP/zip-entries.txt)"
prefix=${exe%velmor.exe}
PORTABLE=$TOP/unzipped/${prefix%/}
missing=()
for want in velmor.exe velmor-quiz.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  platforms/qwindows.dll Ris/vopruk.txt README.txt licenses/COPYING.txt; do
  grep -qxF "$prefix$want" "$TOP/zip-entries.txt" || missing+=("$want")
done
[ ${#missing[@]} -eq 0 ] || fail "the zip lacks ${missing[*]} in ${prefix:-its top}"
ok "the zip holds the two programs, the Qt DLLs, the window plugin, the sample, README and licence"
# Debug symbols, debug builds of Qt, linker leftovers and the project's test programs.
if leftovers=$(grep -E -i '\.(pdb|debug|dbg|map|ilk|exp|lib|a|o|obj)$|Qt6[a-z]+d\.dll$|(^|/)(tst_|test_|smoke_|bench|fuzz)[^/]*$|(^|/)tests?/' \
  "$TOP/zip-entries.txt"); then
  fail "the zip holds debug or test files: $(tr '\n' ' ' <<<"$leftovers")"
fi
ok "the zip holds no debug or test files ($(wc -l <"$TOP/zip-entries.txt") entries)"
# README.txt is the pupil's and teacher's guide: text, with its version and names filled in.
[ -s "$PORTABLE/README.txt" ] || fail "README.txt is empty"
if grep -n '@[A-Z_]*@' "$PORTABLE/README.txt"; then fail "README.txt holds placeholders not filled in"; fi
for exe_name in velmor.exe velmor-quiz.exe; do
  [ "$(head -c 2 "$PORTABLE/$exe_name")" = MZ ] || fail "$exe_name is no Windows program"
done
VELMOR=$PORTABLE/velmor.exe QUIZTOOL=$PORTABLE/velmor-quiz.exe

# --- A quiz folder written by hand on Windows, then copied to the Wine drive ------------------

# Ris/vopruk.txt in Windows-1251 with CR LF ends and the count in hexadecimal. In every question
# the right answer is by far the longest, so that it holds the most black ink of the five
# captions on screen; its wrong answers are short.
HANDMADE=$TOP/handmade
mkdir -p "$HANDMADE/Ris/tema"
{
  printf '$3\r\n'
  # питання / Київ, столиця України / Львів / Одеса / Харків / Дніпро
  printf '\xEF\xE8\xF2\xE0\xED\xED\xFF\r\n'
  printf '\xCA\xE8\xBF\xE2, \xF1\xF2\xEE\xEB\xE8\xF6\xFF \xD3\xEA\xF0\xE0\xBF\xED\xE8\r\n'
  printf '\xCB\xFC\xE2\xB3\xE2\r\n\xCE\xE4\xE5\xF1\xE0\r\n\xD5\xE0\xF0\xEA\xB3\xE2\r\n'
  printf '\xC4\xED\xB3\xEF\xF0\xEE\r\n'
  # tema\q1 / Дніпро, Славутич / Дунай / Десна / Прут / Рось
  printf 'tema\\q1\r\n'
  printf '\xC4\xED\xB3\xEF\xF0\xEE, \xD1\xEB\xE0\xE2\xF3\xF2\xE8\xF7\r\n'
  printf '\xC4\xF3\xED\xE0\xE9\r\n\xC4\xE5\xF1\xED\xE0\r\n\xCF\xF0\xF3\xF2\r\n\xD0\xEE\xF1\xFC\r\n'
  # q3 / Говерла, 2061 метр / Ґорґани / Петрос / Піп Іван / Сивуля
  printf 'q3\r\n'
  printf '\xC3\xEE\xE2\xE5\xF0\xEB\xE0, 2061 \xEC\xE5\xF2\xF0\r\n'
  printf '\xA5\xEE\xF0\xB4\xE0\xED\xE8\r\n\xCF\xE5\xF2\xF0\xEE\xF1\r\n'
  printf '\xCF\xB3\xEF \xB2\xE2\xE0\xED\r\n\xD1\xE8\xE2\xF3\xEB\xFF\r\n'
} >"$HANDMADE/Ris/vopruk.txt"
# The pictures: three of the sample's, under the names the file gives. The Cyrillic name's
# file carries the UTF-8 form of "питання", as a folder copied from Windows has.
PICTURES=("$HANDMADE/Ris/$(printf '\xD0\xBF\xD0\xB8\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBD\xD1\x8F').jpg"
  "$HANDMADE/Ris/tema/q1.jpg" "$HANDMADE/Ris/q3.jpg")
for i in 0 1 2; do
  cp "$PORTABLE/Ris/uk0$((i + 1)).jpg" "${PICTURES[i]}" || fail "the sample has no uk0$((i + 1)).jpg"
done
QUESTIONS=3
ok "wrote the hand-made quiz: 3 questions, count \$3, Windows-1251, CR LF, pictures in $HANDMADE/Ris"

# Wine's ANSI code page follows the locale: C.UTF-8 gives 1252, a Ukrainian locale 1251. Only
# C locales are installed here, so the Ukrainian one is compiled into the work folder.
mkdir -p "$TOP/locale"
localedef -i uk_UA -f UTF-8 "$TOP/locale/uk_UA.UTF-8" >"$TOP/localedef.log" 2>&1 ||
  [ -e "$TOP/locale/uk_UA.UTF-8/LC_CTYPE" ] || fail "localedef could not make uk_UA.UTF-8"

# locale_for <code page>: sets LOCALE_ENV to the settings (for env) of the locale that gives
# Wine that ANSI code page; the Ukrainian locale is looked up in the work folder, C.UTF-8 where
# the system keeps it. The script's own locale stays as it is.
locale_for() {
  case $1 in
    1251) LOCALE_ENV=(LOCPATH="$TOP/locale" LC_ALL=uk_UA.UTF-8) ;;
    1252) LOCALE_ENV=(-u LOCPATH LC_ALL=C.UTF-8) ;;
  esac
}

wait "$WINEBOOT_PID" || fail "wineboot failed (see $TOP/wineboot.log)"
ok "made the Wine prefix $WINEPREFIX"

# --- Waiting for the window under Wine ---------------------------------------------------------

# Every step waits for what it expects on screen, and then for the picture to stay the same
# from one grab to the next, so that the painting has finished; this asks nothing of the
# window itself. No second window (an error box) may show meanwhile.
no_second_window() {
  local windows
  windows=$(xdotool search --onlyvisible --pid "$VELMOR_PID" 2>/dev/null | wc -l)
  if [ "$windows" -gt 1 ]; then
    "$XWINDOW" grab "$(xdotool search --onlyvisible --pid "$VELMOR_PID" | tail -n 1)" \
      "$WORK/error-box.png" >/dev/null 2>&1 || true
    fail "the program opened a second window (an error box?); picture in $WORK/error-box.png"
  fi
}

# await <name> <test> <query>...: grabs $WORK/<name>.png with the queries until the test (a
# command reading the counts) holds on two grabs in a row that show the same picture.
await() {
  local name=$1 test=$2
  shift 2
  local deadline=$((SECONDS + 20))
  rm -f "$WORK/$name.png"
  while :; do
    [ -f "$WORK/$name.png" ] && mv "$WORK/$name.png" "$WORK/$name.before.png"
    no_second_window
    running "$VELMOR_PID" || fail "the program ended while awaiting $name"
    grab "$name" "$@"
    if "$test" && [ -f "$WORK/$name.before.png" ] && cmp -s "$WORK/$name.png" "$WORK/$name.before.png"; then
      rm -f "$WORK/$name.before.png"
      return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "awaiting $name: $AWAITED did not show within 20 s ($WORK/$name.png)"
    sleep 0.1
  done
}
any_picture() { true; }
settle() {
  AWAITED="a steady picture"
  await steady any_picture
}

# --- Playing the hand-made quiz ----------------------------------------------------------------

IMAGE1=$GRADE_AREA  # the question's picture: Image1 fills Panel1 inside its bevels
COUNTER_RIGHT=9,223,17,17 COUNTER_WRONG=259,223,17,17 STATUS_LINE=25,0,234,24
# Each bar is 17 by 197 pixels with a frame of one pixel; its inside, 15 by 195, fills from the
# bottom by whole rows, 195 / 3 = 65 rows a question of the three.
BAR_RIGHT=9,26,17,197 BAR_WRONG=259,26,17,197 BAR_PIXELS_PER_QUESTION=$((15 * 65))
BACKGROUND_SPOT=(68 405)  # the window's background picture, between the Uk box and the button
read -r -a NEXT_BUTTON <<<"$BUTTON1_CENTRE"

start_disabled() { [ "$(count face)" -gt 1000 ]; }
start_enabled() { [ "$(count face)" -lt 100 ]; }

# ink_of <picture>: the black pixels of the five answer captions, top to bottom.
ink_of() {
  local queries=() i
  for i in 0 1 2 3 4; do queries+=("ink$i=14,${ANSWER_TOPS[i]},255,27:0,0,0"); done
  GRABBED=$("$XWINDOW" grab "$WINDOW" "$WORK/$1.png" "${queries[@]}") || fail "could not grab"
  INK=()
  for i in 0 1 2 3 4; do INK+=("$(count "ink$i")"); done
}

# picture_is <png> <q>: the question area shows question q's picture (a copy of the sample's
# uk0<q>.jpg), closer to it than to the other two.
picture_is() {
  local png=$1 q=$2 i best=-1 best_off='' off
  for i in 0 1 2; do
    off=$("$XWINDOW" like "$WORK/$png.png" "$IMAGE1" "$PORTABLE/Ris/uk0$((i + 1)).jpg") ||
      fail "could not compare"
    if [ "$best" -lt 0 ] || awk -v a="$off" -v b="$best_off" 'BEGIN { exit !(a < b) }'; then
      best=$i best_off=$off
    fi
  done
  [ "$best" -eq $((q - 1)) ] && awk -v a="$best_off" 'BEGIN { exit !(a < 8) }'
}

# One answer judged: the next button enabled, and either the clicked caption lime and no red
# anywhere, or the clicked caption red and another green.
judged() {
  start_enabled || return 1
  if [ "$(count lime)" -gt 0 ] && [ "$(count red)" -eq 0 ]; then
    JUDGED=right
  elif [ "$(count clickedred)" -gt 0 ] && [ "$(count green)" -gt 0 ] && [ "$(count lime)" -eq 0 ]; then
    JUDGED=wrong
  else
    return 1
  fi
}
next_question_shows() { start_disabled; }
grade_shows() { start_disabled && [ "$(count red)" -ge $((QUESTION1_RED + 500)) ]; }

# play <code page> <plan>: one play of the hand-made quiz, its pictures in $TOP/cp<code page>. The
# plan says per question which button to click: "first" (the top one, judged by its colour
# afterwards), "right" (the caption with the most ink) or "wrong" (the one with the least).
play() {
  local codepage=$1 plan acp
  read -r -a plan <<<"$2"
  # Wine keeps the ANSI code page of the process in its registry.
  locale_for "$codepage"
  acp=$(env -u DISPLAY "${LOCALE_ENV[@]}" wine reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP |
    tr -d '\r' | awk '$1 == "ACP" { print $3 }')
  [ "$acp" = "$codepage" ] || fail "Wine's ANSI code page is '$acp', not $codepage"
  ok "cp$codepage: Wine runs with the ANSI code page $acp"

  # The session script starts velmor.exe through Wine, in that locale.
  VELMOR_LAUNCHER=("${LOCALE_ENV[@]}" wine)
  SAMPLE=$HANDMADE WORK=$TOP/cp$codepage XVFB_PID='' VELMOR_PID=''
  session_start
  AWAITED="the start screen with its start button disabled"
  await start start_disabled "face=$BUTTON1:$DISABLED_FACE"
  ok "cp$codepage: velmor.exe shows its window; the start button is disabled"

  # A click on the background gives the window the focus (Wine takes no windowfocus without a
  # window manager); the first focus is on the Uk box, which Space ticks.
  click_at "${BACKGROUND_SPOT[@]}"
  xdotool key space
  AWAITED="the start button enabled after Space on the Uk box"
  await ticked start_enabled "face=$BUTTON1:$DISABLED_FACE"
  ok "cp$codepage: Space ticked Uk and enabled the start button"

  click_at "${NEXT_BUTTON[@]}"
  AWAITED="question 1 with the start button disabled"
  await question01 next_question_shows "face=$BUTTON1:$DISABLED_FACE" "red=$PANEL1:$GRADE_RED"
  QUESTION1_RED=$(count red)

  local q rights=0 wrongs=0 tag choice i top
  for ((q = 1; q <= QUESTIONS; q++)); do
    tag=$(printf 'question%02d' "$q")
    picture_is "$tag" "$q" || fail "cp$codepage: question $q does not show its picture ($WORK/$tag.png)"
    ink_of "$tag-ink"
    # The captions' ink in size order: the same for both code pages, as the texts are.
    printf '%s\n' "${INK[@]}" | sort -n | tr '\n' ' ' >"$WORK/$tag.ink"
    case ${plan[q - 1]} in
      first) choice=0 ;;
      right | wrong)
        choice=0
        for i in 1 2 3 4; do
          if [ "${plan[q - 1]}" = right ]; then
            [ "${INK[i]}" -gt "${INK[choice]}" ] && choice=$i
          else
            [ "${INK[i]}" -lt "${INK[choice]}" ] && choice=$i
          fi
        done
        ;;
    esac
    top=${ANSWER_TOPS[choice]}
    click_at 140 $((top + 13))
    AWAITED="question $q judged (the next button enabled, lime, or red and green)"
    await "$tag-answered" judged "face=$BUTTON1:$DISABLED_FACE" "lime=14,$top,255,27:$LIME" \
      "clickedred=14,$top,255,27:$GRADE_RED" "red=$ANSWERS:$GRADE_RED" "green=$ANSWERS:$GREEN"
    case ${plan[q - 1]} in
      right | wrong)
        [ "$JUDGED" = "${plan[q - 1]}" ] || fail "cp$codepage: question $q: the caption with the" \
          "$([ "${plan[q - 1]}" = right ] && echo most || echo least) ink was judged $JUDGED"
        ;;
    esac
    if [ "$JUDGED" = right ]; then rights=$((rights + 1)); else wrongs=$((wrongs + 1)); fi
    ok "cp$codepage: question $q: button $((choice + 1)) (${plan[q - 1]}) was judged $JUDGED"

    # The counter of its kind changes, the other stays; each bar holds its count's rows.
    diff_pictures "$tag" "$tag-answered" "right=$COUNTER_RIGHT" "wrong=$COUNTER_WRONG"
    if [ "$JUDGED" = right ]; then
      [ "$(count right)" -gt 0 ] && [ "$(count wrong)" -eq 0 ] ||
        fail "cp$codepage: question $q: a right answer changed the counters right $(count right), wrong $(count wrong)"
    else
      [ "$(count wrong)" -gt 0 ] && [ "$(count right)" -eq 0 ] ||
        fail "cp$codepage: question $q: a wrong answer changed the counters right $(count right), wrong $(count wrong)"
    fi
    grab "$tag-bars" "green=$BAR_RIGHT:$GREEN" "red=$BAR_WRONG:$GRADE_RED"
    [ "$(count green)" -eq $((rights * BAR_PIXELS_PER_QUESTION)) ] &&
      [ "$(count red)" -eq $((wrongs * BAR_PIXELS_PER_QUESTION)) ] ||
      fail "cp$codepage: after $rights right and $wrongs wrong the bars hold $(count green) green and $(count red) red pixels"

    click_at "${NEXT_BUTTON[@]}"
    if [ "$q" -lt "$QUESTIONS" ]; then
      AWAITED="question $((q + 1)) with the next button disabled"
      await "$(printf 'question%02d' $((q + 1)))" next_question_shows "face=$BUTTON1:$DISABLED_FACE"
    fi
  done
  ok "cp$codepage: the counters and bars followed every answer ($rights right, $wrongs wrong)"

  AWAITED="the grade in red in the question area"
  await end grade_shows "face=$BUTTON1:$DISABLED_FACE" "red=$PANEL1:$GRADE_RED"
  local grade
  grade=$(expected_grade "$rights" "$QUESTIONS")
  read_grade
  [ "$SHOWN" = "$grade" ] ||
    fail "cp$codepage: with $rights of $QUESTIONS right the grade should be $grade, end.png shows $SHOWN"
  ok "cp$codepage: with $rights of $QUESTIONS right the grade $grade shows in red ($MISMATCH pixels off its drawing)"

  session_close
  session_cleanup
  XVFB_PID=
}

# Under 1252 the first question is judged by its colour and the other two are known; under 1251
# every answer is the right one, for the highest grade.
play 1252 "first right wrong"
play 1251 "right right right"

# The quiz's Windows-1251 texts show alike whatever the code page: the start screen pixel for
# pixel, and each question's picture, status line and answer captions (those in random order,
# so compared by their ink).
diff_pictures ../cp1252/start ../cp1251/start "window=$WINDOW_AREA"
[ "$(count window)" -eq 0 ] || fail "the start screens of cp1252 and cp1251 differ in $(count window) pixels"
ok "the start screens under cp1252 and cp1251 are the same, pixel for pixel"
for ((q = 1; q <= QUESTIONS; q++)); do
  tag=$(printf 'question%02d' "$q")
  # The status line, the rank, depends on the answers so far: it is compared at question 1.
  diff_pictures "../cp1252/$tag" "../cp1251/$tag" "picture=$IMAGE1" "status=$STATUS_LINE"
  [ "$(count picture)" -eq 0 ] || fail "question $q: the picture differs between cp1252 and cp1251"
  [ "$q" -gt 1 ] || [ "$(count status)" -eq 0 ] ||
    fail "question 1: the status line differs between cp1252 and cp1251"
  cmp -s "$TOP/cp1252/$tag.ink" "$TOP/cp1251/$tag.ink" ||
    fail "question $q: the answer captions differ: ink $(cat "$TOP/cp1252/$tag.ink") under cp1252, $(cat "$TOP/cp1251/$tag.ink") under cp1251"
done
ok "every question shows the same picture, status line and captions under cp1252 and cp1251"

# --- The error box -----------------------------------------------------------------------------

# A count line that is no number: the start button opens the system's own error box, a second
# window of the program captioned after its file ("velmor"), and Return closes it, leaving the
# quiz window open.
BAD_QUIZ=$TOP/bad-quiz
mkdir -p "$BAD_QUIZ/Ris"
printf 'abc\r\nq1\r\n' >"$BAD_QUIZ/Ris/vopruk.txt"
locale_for 1251
VELMOR_LAUNCHER=("${LOCALE_ENV[@]}" wine)
SAMPLE=$BAD_QUIZ WORK=$TOP/errorbox XVFB_PID='' VELMOR_PID=''
session_start
AWAITED="the start screen"
await start start_disabled "face=$BUTTON1:$DISABLED_FACE"
click_at "${BACKGROUND_SPOT[@]}"
xdotool key space
AWAITED="the start button enabled after Space on the Uk box"
await ticked start_enabled "face=$BUTTON1:$DISABLED_FACE"
click_at "${NEXT_BUTTON[@]}"
box_window() {
  BOX=$(xdotool search --onlyvisible --pid "$VELMOR_PID" 2>/dev/null | grep -vx "$WINDOW" | head -n 1)
  [ -n "$BOX" ]
}
poll_until 20 box_window || fail "no error box within 20 s of the start click on a count line 'abc'"
[ "$(xdotool getwindowname "$BOX")" = velmor ] ||
  fail "the error box is captioned '$(xdotool getwindowname "$BOX")', not velmor"
"$XWINDOW" grab "$BOX" "$WORK/error-box.png" >/dev/null || fail "could not grab the error box"
ok "the start click on a count line 'abc' opened the system's error box, captioned velmor"
xdotool key Return
box_gone() { ! box_window; }
poll_until 20 box_gone || fail "Return did not close the error box ($WORK/error-box.png)"
running "$VELMOR_PID" || fail "the program ended with the error box"
ok "Return closed the error box and the quiz window stayed"
session_close
session_cleanup
XVFB_PID=

# --- velmor-quiz.exe ---------------------------------------------------------------------------

WORK=$TOP/tool
mkdir -p "$WORK"
# quiz_tool <code page> <log name> <arguments...>: runs velmor-quiz.exe in $WORK with that ANSI
# code page; its status in STATUS.
quiz_tool() {
  local log=$2
  locale_for "$1"
  shift 2
  local try
  for try in 1 2; do
    STATUS=0
    (cd "$WORK" && env -u DISPLAY "${LOCALE_ENV[@]}" wine "$QUIZTOOL" "$@") >"$WORK/$log.log" 2>&1 ||
      STATUS=$?
    # The tool always prints what it did; a run that printed nothing at all never reached it
    # (Wine could not start it), and is made once more.
    [ "$STATUS" -ne 0 ] && [ ! -s "$WORK/$log.log" ] && [ "$try" -eq 1 ] || break
    echo "Wine started velmor-quiz.exe $* without output and status $STATUS; once more"
    wineserver -w 2>/dev/null || true
  done
}
cp -r "$HANDMADE" "$WORK/handmade"
for codepage in 1252 1251; do
  quiz_tool "$codepage" "check-handmade-cp$codepage" check handmade
  log=$WORK/check-handmade-cp$codepage.log
  [ "$STATUS" -eq 0 ] || fail "cp$codepage: velmor-quiz.exe check on the hand-made quiz exited $STATUS: $(cat "$log")"
  # Under the Ukrainian locale (code page 1251) the tool speaks the teacher's language.
  if [ "$codepage" = 1251 ]; then
    summary='Ris/vopruk.txt: можна грати, 3 питання, кількість $3, 0 помилок, 0 попереджень'
  else
    summary='Ris/vopruk.txt: playable, 3 questions, count $3, 0 errors, 0 warnings'
  fi
  grep -qxF "$summary" <(tr -d '\r' <"$log") ||
    fail "cp$codepage: velmor-quiz.exe check does not say '$summary' of the hand-made quiz: $(cat "$log")"
  # Picture names read from Windows-1251 show as the file names they are.
  grep -qF 'Ris/питання.jpg' "$log" ||
    fail "cp$codepage: velmor-quiz.exe check does not name the picture Ris/питання.jpg: $(cat "$log")"
done
ok "velmor-quiz.exe check finds the hand-made quiz playable, 3 questions, count \$3, in English under cp1252 and in Ukrainian under cp1251"

# A teacher's source, UTF-8: two questions.
printf '%s\n' '# Geography' '? Яка столиця України?' '+ Київ' '- Львів' '- Одеса' '- Харків' \
  '- Дніпро' '' '? Яка річка тече через Київ?' '+ Дніпро' '- Дунай' '- Десна' '- Дністер' \
  '- Прут' >"$WORK/lesson.txt"
# The question file it makes, byte for byte: the count, each picture name and its answers in
# Windows-1251, the right one first, CR LF.
{
  printf '2\r\nuk01\r\n'
  # Київ / Львів / Одеса / Харків / Дніпро
  printf '\xCA\xE8\xBF\xE2\r\n\xCB\xFC\xE2\xB3\xE2\r\n\xCE\xE4\xE5\xF1\xE0\r\n'
  printf '\xD5\xE0\xF0\xEA\xB3\xE2\r\n\xC4\xED\xB3\xEF\xF0\xEE\r\n'
  printf 'uk02\r\n'
  # Дніпро / Дунай / Десна / Дністер / Прут
  printf '\xC4\xED\xB3\xEF\xF0\xEE\r\n\xC4\xF3\xED\xE0\xE9\r\n\xC4\xE5\xF1\xED\xE0\r\n'
  printf '\xC4\xED\xB3\xF1\xF2\xE5\xF0\r\n\xCF\xF0\xF3\xF2\r\n'
} >"$WORK/expected.txt"

# make_and_check <code page> <source> <folder>: velmor-quiz.exe make, the question file and the
# pictures it wrote, and check on the folder.
make_and_check() {
  local codepage=$1 source=$2 folder=$3 picture
  rm -rf "${WORK:?}/$folder"
  quiz_tool "$codepage" "make-$folder-cp$codepage" make "$source" "$folder"
  [ "$STATUS" -eq 0 ] ||
    fail "cp$codepage: velmor-quiz.exe make $source $folder exited $STATUS: $(cat "$WORK/make-$folder-cp$codepage.log")"
  cmp "$WORK/expected.txt" "$WORK/$folder/Ris/vopruk.txt" ||
    fail "cp$codepage: velmor-quiz.exe make wrote another $folder/Ris/vopruk.txt than $WORK/expected.txt"
  for picture in uk01 uk02; do
    [ "$(head -c 2 "$WORK/$folder/Ris/$picture.jpg" | od -An -tx1 | tr -d ' ')" = ffd8 ] ||
      fail "cp$codepage: velmor-quiz.exe make wrote no JPEG $folder/Ris/$picture.jpg"
  done
  quiz_tool "$codepage" "check-$folder-cp$codepage" check "$folder"
  [ "$STATUS" -eq 0 ] ||
    fail "cp$codepage: velmor-quiz.exe check $folder exited $STATUS: $(cat "$WORK/check-$folder-cp$codepage.log")"
  ok "cp$codepage: velmor-quiz.exe make $source $folder wrote Ris/vopruk.txt (count line 2, Windows-1251, CR LF), uk01.jpg and uk02.jpg; check exits 0"
}
make_and_check 1252 lesson.txt made
# A teacher's file and folder named in Cyrillic, under both code pages.
cp "$WORK/lesson.txt" "$WORK/урок.txt"
make_and_check 1252 урок.txt урок
make_and_check 1251 урок.txt урок
echo "pictures: $TOP/cp1252/*.png $TOP/cp1251/*.png"
