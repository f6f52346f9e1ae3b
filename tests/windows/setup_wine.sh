#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows setup program under Wine, in a fresh private Wine prefix: a silent install for
# the current user (twice, the second over the first as an upgrade does), then one for all
# users; after each, the programs, the sample quiz, the uninstaller, the Start-menu shortcut
# (its target and its working folder, read from the .lnk bytes) and the Uninstall key in the
# right registry hive, and the installed programs run. The silent uninstall then has to leave
# the prefix's files and registry as they were before the install, apart from what Wine
# changes by itself.
#
# usage: setup_wine.sh SETUP_EXE WORK_DIR [VERSION [XWINDOW]]
# VERSION (default: the project version in CMakeLists.txt) is what `velmor --version` and the
# Uninstall key must show. WORK_DIR gets the prefix, a private home and the snapshots. With the
# xwindow helper of the X smoke tests (and Xvfb and xdotool), the Start-menu shortcut is also
# opened as a click in the menu would, on a private X display, and its quiz started: the first
# question of the installed sample must show.
set -uo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 SETUP_EXE WORK_DIR [VERSION]" >&2
  exit 2
fi
# The setup program is made with makensis and runs in wine: without them there is nothing to
# test, and 77 is CTest's skip code.
for tool in wine wineboot wineserver makensis; do
  if ! command -v "$tool" >/dev/null; then
    echo "skip: $tool is not installed (apt-get install wine nsis)"
    exit 77
  fi
done
setup=$(realpath "$1")
work=$2
version=${3:-$(sed -n 's/^project(Velmor VERSION \([0-9.]*\).*/\1/p' \
  "$(dirname "$0")/../../CMakeLists.txt")}
xwindow=${4:+$(realpath "$4")}
[ -f "$setup" ] || {
  echo "FAIL: no setup program $1"
  exit 1
}
[ -n "$version" ] || {
  echo "FAIL: no version given and none in CMakeLists.txt"
  exit 1
}

fail() {
  echo "FAIL: $*"
  exit 1
}
ok() { echo "ok: $*"; }

mkdir -p "$work" || fail "cannot make $work"
work=$(realpath "$work")
# What an earlier run left: its wineserver (if still up) is stopped before its prefix goes.
[ -d "$work/prefix" ] && WINEPREFIX=$work/prefix wineserver -k 2>/dev/null
rm -rf "${work:?}"/{prefix,home,*.files,*.reg,*.log}
mkdir "$work/home" || fail "cannot make $work/home"
# A private prefix and home: nothing outside WORK_DIR is read or written. Mono and Gecko are
# not offered (they would be fetched), and the menu builder, which mirrors shortcuts into the
# Linux desktop's menu, stays off. No display: a silent setup opens no window.
export WINEPREFIX=$work/prefix HOME=$work/home WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
XVFB_PID=
trap 'wineserver -k 2>/dev/null; [ -z "$XVFB_PID" ] || kill "$XVFB_PID" 2>/dev/null' EXIT

# Waits, up to a deadline, until every program in the prefix has ended and the wineserver has
# written the registry files and quit.
settle() {
  timeout 120 wineserver -w || fail "the prefix still runs programs after 120 s ($1)"
}

# The file tree (type and path) of the prefix and the home, and the registry as one line per
# key and per value, each value under its key, with Wine's timestamps and headers left out and
# continued lines joined.
snapshot() {
  { (cd "$WINEPREFIX" && find . -printf '%y %p\n') && (cd "$HOME" && find . -printf 'home %y %p\n'); } |
    LC_ALL=C sort >"$1.files"
  for hive in system.reg user.reg userdef.reg; do
    awk -v hive="$hive" '
      /^\[/ { key = $0; sub(/\][^]]*$/, "]", key); print hive "|" key; next }
      /^#time=/ || /^$/ || /^WINE REGISTRY/ || /^;;/ || /^#arch=/ { next }
      {
        line = $0
        while (line ~ /\\$/ && (getline more) > 0) {
          sub(/\\$/, "", line); sub(/^ +/, "", more); line = line more
        }
        print hive "|" key "|" line
      }' "$WINEPREFIX/$hive"
  done | LC_ALL=C sort >"$1.reg"
}

# Drops what Wine itself changes from one start to the next: the display and monitor driver
# data it writes at each start without a display, and the network cards it lists anew. A line
# that names Velmor is never dropped.
drop_wine_noise() {
  awk 'tolower($0) ~ /velmor/ ||
    !/^\t?system\.reg\|\[(System\\\\CurrentControlSet\\\\Control\\\\Class\\\\|Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\NetworkCards\])/'
}
# The lines of two snapshots that differ, beyond Wine's own changes, marked before and after.
changes() {
  LC_ALL=C comm -3 "$1" "$2" | drop_wine_noise | sed 's/^\t/after:  /; t; s/^/before: /'
}

# The Windows path of a file in the prefix on drive C:, as a Linux path.
unix_path() {
  local path=${1#[Cc]:\\}
  printf '%s/drive_c/%s' "$WINEPREFIX" "${path//\\//}"
}

# The .lnk fields: the target's local path (from the link info, ANSI) and the working folder
# (from the string data, UTF-16 when the link says so), one per line.
u16() { od -An -tu2 --endian=little -j "$2" -N2 "$1" | tr -d ' '; }
u32() { od -An -tu4 --endian=little -j "$2" -N4 "$1" | tr -d ' '; }
read_lnk() {
  local lnk=$1 flags pos size info_flags base target="" dir="" bit count bytes text
  [ "$(u32 "$lnk" 0)" = 76 ] || return 1
  flags=$(u32 "$lnk" 20)
  pos=76
  ((flags & 0x1)) && pos=$((pos + 2 + $(u16 "$lnk" $pos)))
  if ((flags & 0x2)); then
    size=$(u32 "$lnk" $pos)
    info_flags=$(u32 "$lnk" $((pos + 8)))
    if ((info_flags & 0x1)); then
      base=$(u32 "$lnk" $((pos + 16)))
      target=$(tail -c +$((pos + base + 1)) "$lnk" | tr '\0' '\n' | head -n1)
    fi
    pos=$((pos + size))
  fi
  # The strings in their order: name, relative path, working folder.
  for bit in 0x4 0x8 0x10; do
    ((flags & bit)) || continue
    count=$(u16 "$lnk" $pos)
    bytes=$count
    ((flags & 0x80)) && bytes=$((count * 2))
    if ((flags & 0x80)); then
      text=$(tail -c +$((pos + 3)) "$lnk" | head -c "$bytes" | iconv -f UTF-16LE -t UTF-8 | tr -d '\0')
    else
      text=$(tail -c +$((pos + 3)) "$lnk" | head -c "$bytes" | tr -d '\0')
    fi
    ((bit == 0x10)) && dir=$text
    pos=$((pos + 2 + bytes))
  done
  printf '%s\n%s\n' "$target" "$dir"
}

# A value as the .reg files write it: backslashes and quotes escaped.
reg_escape() {
  local text=${1//\\/\\\\}
  printf '%s' "${text//\"/\\\"}"
}

# Runs a Windows program (a Windows path) in the prefix: its output without CR, its exit code.
run() {
  local output rc
  output=$(wine "$@" 2>&1)
  rc=$?
  printf '%s\n' "${output//$'\r'/}"
  return $rc
}

wineboot --init >"$work/wineboot.log" 2>&1 || {
  cat "$work/wineboot.log"
  fail "wineboot --init"
}
settle "wineboot --init"
# The folders as Wine defines them, to check the setup's choice of place against.
IFS='|' read -r local_appdata appdata program_files program_data < <(run cmd /c \
  'echo %LOCALAPPDATA%^|%APPDATA%^|%ProgramFiles%^|%ProgramData%')
[ -n "$program_data" ] || fail "Wine does not name its folders (cmd printed: $local_appdata)"
settle "cmd"
snapshot "$work/before"
ok "fresh Wine prefix in $WINEPREFIX"

# Opens the Start-menu shortcut (a Windows path) as the shell does, on a private X display, in
# a folder without Ris: the quiz finds its questions only in the working folder the shortcut
# names. Ticks Uk and presses the start button; the middle of the title picture must give way
# to the first question's picture, which shows only when the question file was found.
start_from_menu() {
  local mode=$1 menu=$2 display window deadline before=$work/menu-$1-title.png after
  after=$work/menu-$1-question.png
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  XVFB_PID=$!
  deadline=$((SECONDS + 20))
  until display=$(grep -o '^[0-9][0-9]*' "$work/display"); do
    ((SECONDS < deadline)) || fail "$mode: Xvfb did not start"
    sleep 0.1
  done
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && DISPLAY=:$display wine start "$menu") >"$work/menu-$mode.log" 2>&1
  deadline=$((SECONDS + 30))
  until window=$(DISPLAY=:$display xdotool search --onlyvisible --name '^Velmor$' 2>/dev/null |
    head -n 1) && [ -n "$window" ]; do
    ((SECONDS < deadline)) || fail "$mode: no quiz window within 30 s of opening $menu"
    sleep 0.2
  done
  export DISPLAY=:$display
  "$xwindow" sync "$window" 10000 || fail "$mode: the quiz from the menu does not answer"
  "$xwindow" grab "$window" "$before" >/dev/null || fail "$mode: cannot grab the quiz's window"
  # No window manager gives the focus: a click on the window's background does; Space ticks
  # Uk, the first control; then the start button.
  xdotool mousemove --window "$window" 68 405 click 1 key space
  "$xwindow" sync "$window" 10000 || fail "$mode: the quiz does not answer"
  xdotool mousemove --window "$window" 134 406 click 1
  deadline=$((SECONDS + 20))
  local changed=0
  while ((changed < 2000)); do
    ((SECONDS < deadline)) || fail "$mode: the first question did not show ($after)"
    sleep 0.2
    "$xwindow" sync "$window" 10000 || fail "$mode: the quiz does not answer"
    "$xwindow" grab "$window" "$after" >/dev/null || fail "$mode: cannot grab the quiz's window"
    changed=$("$xwindow" diff "$before" "$after" "picture=70,90,140,80" | awk '{print $2}')
  done
  "$xwindow" close "$window" || fail "$mode: cannot ask the quiz to close"
  settle "the quiz from the menu"
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
  unset DISPLAY
  rm -rf "$work/elsewhere"
  ok "$mode: the Start-menu shortcut started the quiz in the installed sample ($changed pixels of the title gave way to question 1)"
}

# One silent install, its checks, and the uninstall.
#   mode: current or all; options: the setup's arguments; installs: how often to run it
cycle() {
  local mode=$1 options=$2 installs=$3 dir menu hive other_hive i rc
  if [ "$mode" = current ]; then
    dir=$local_appdata\\Programs\\Velmor
    menu=$appdata\\Microsoft\\Windows\\Start\ Menu\\Programs\\Velmor.lnk
    hive=user.reg other_hive=system.reg
  else
    dir=$program_files\\Velmor
    menu=$program_data\\Microsoft\\Windows\\Start\ Menu\\Programs\\Velmor.lnk
    hive=system.reg other_hive=user.reg
  fi
  local unix_dir
  unix_dir=$(unix_path "$dir")

  for ((i = 1; i <= installs; i++)); do
    # shellcheck disable=SC2086 # the options are separate words
    run "$setup" $options >"$work/setup-$mode-$i.log"
    rc=$?
    [ "$rc" = 0 ] || fail "setup $options (run $i) exited with $rc: $(cat "$work/setup-$mode-$i.log")"
  done
  settle "setup $options"

  local file
  for file in velmor.exe velmor-quiz.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll imageformats/qjpeg.dll sample/Ris/vopruk.txt \
    sample/Ris/voprru.txt licenses/COPYING.txt uninstall.exe; do
    [ -f "$unix_dir/$file" ] || fail "$mode: no $dir\\${file//\//\\} after setup $options"
  done
  # The sample quiz lives in sample\, not beside the programs.
  [ ! -e "$unix_dir/Ris" ] || fail "$mode: a Ris folder beside the programs in $dir"
  snapshot "$work/installed-$mode"
  # Everything new is the install folder, the shortcut, folders above them, and the Uninstall
  # key in this mode's hive (with the Uninstall key above it, which a fresh profile lacks).
  local rel_dir rel_lnk stray type path
  local uninstall='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall]'
  local key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmor]'
  rel_dir=./$(realpath -m --relative-to="$WINEPREFIX" "$unix_dir")
  local maker_menu=${menu%\\*}\\Velmor\ Quiz\ Maker.lnk rel_maker_lnk
  rel_lnk=./$(realpath -m --relative-to="$WINEPREFIX" "$(unix_path "$menu")")
  rel_maker_lnk=./$(realpath -m --relative-to="$WINEPREFIX" "$(unix_path "$maker_menu")")
  stray=$(LC_ALL=C comm -13 "$work/before.files" "$work/installed-$mode.files" | drop_wine_noise |
    while read -r type path; do
      case $path in "$rel_dir" | "$rel_dir"/* | "$rel_lnk" | "$rel_maker_lnk") continue ;; esac
      if [ "$type" = d ]; then
        case "$rel_dir/" in "$path"/*) continue ;; esac
      fi
      echo "$type $path"
    done)
  [ -z "$stray" ] || fail "$mode: setup $options made files outside its folder: $stray"
  stray=$(LC_ALL=C comm -13 "$work/before.reg" "$work/installed-$mode.reg" | drop_wine_noise |
    grep -v -F "$hive|$key" | grep -v -x -F "$hive|$uninstall")
  [ -z "$stray" ] || fail "$mode: setup $options wrote registry entries beyond its Uninstall key: $stray"
  ok "$mode: setup $options installed into $dir and nowhere else"

  local lnk fields
  lnk=$(unix_path "$menu")
  [ -f "$lnk" ] || fail "$mode: no Start-menu shortcut $menu"
  fields=$(read_lnk "$lnk") || fail "$mode: $menu is not a shell link"
  [ "$(sed -n 1p <<<"$fields")" = "$dir\\velmor.exe" ] ||
    fail "$mode: the shortcut starts '$(sed -n 1p <<<"$fields")', not $dir\\velmor.exe"
  [ "$(sed -n 2p <<<"$fields")" = "$dir\\sample" ] ||
    fail "$mode: the shortcut starts in '$(sed -n 2p <<<"$fields")', not $dir\\sample"
  ok "$mode: the Start-menu shortcut starts $dir\\velmor.exe in $dir\\sample"
  lnk=$(unix_path "$maker_menu")
  [ -f "$lnk" ] || fail "$mode: no Start-menu shortcut $maker_menu"
  fields=$(read_lnk "$lnk") || fail "$mode: $maker_menu is not a shell link"
  [ "$(sed -n 1p <<<"$fields")" = "$dir\\velmor-maker.exe" ] ||
    fail "$mode: the quiz maker's shortcut starts '$(sed -n 1p <<<"$fields")', not $dir\\velmor-maker.exe"
  ok "$mode: the Start-menu shortcut \"Velmor Quiz Maker\" starts $dir\\velmor-maker.exe"

  local value size
  local -a values=(
    "\"DisplayName\"=\"Velmor\""
    "\"DisplayVersion\"=\"$version\""
    "\"Publisher\"=\"The Velmor developers\""
    "\"DisplayIcon\"=\"$(reg_escape "$dir\\velmor.exe")\""
    "\"UninstallString\"=\"$(reg_escape "\"$dir\\uninstall.exe\"")\""
    "\"QuietUninstallString\"=\"$(reg_escape "\"$dir\\uninstall.exe\" /S")\""
    "\"InstallLocation\"=\"$(reg_escape "$dir")\""
    "\"NoModify\"=dword:00000001"
    "\"NoRepair\"=dword:00000001"
  )
  for value in "${values[@]}"; do
    grep -q -x -F "$hive|$key|$value" "$work/installed-$mode.reg" ||
      fail "$mode: the Uninstall key in $hive lacks $value; it has: $(grep -F "$hive|$key|" "$work/installed-$mode.reg")"
  done
  # The size is in KB: the installed files come to more than 1 MB, and less than 1 GB.
  value=$(grep -F "$hive|$key|\"EstimatedSize\"=dword:" "$work/installed-$mode.reg" | sed 's/.*dword://')
  size=$((16#${value:-0}))
  ((size > 1024 && size < 1048576)) ||
    fail "$mode: EstimatedSize is '$value', not the installed size in KB"
  ! grep -q -i -F "$other_hive|$key" "$work/installed-$mode.reg" ||
    fail "$mode: an Uninstall key for Velmor in $other_hive too"
  ok "$mode: the Uninstall key in $hive names Velmor $version and its uninstaller"

  local output
  output=$(run "$dir\\velmor.exe" --version)
  [ "$output" = "velmor $version" ] || fail "$mode: installed velmor.exe --version printed '$output'"
  output=$(run "$dir\\velmor-quiz.exe" check "$dir\\sample")
  rc=$?
  [ "$rc" = 0 ] || fail "$mode: velmor-quiz.exe check on the installed sample exited with $rc: $output"
  ok "$mode: the installed velmor.exe is $version and the installed sample checks clean"
  [ -z "$xwindow" ] || start_from_menu "$mode" "$menu"

  # The uninstaller copies itself to $TEMP and returns at once; the copy removes the folder.
  run "$dir\\uninstall.exe" /S >"$work/uninstall-$mode.log"
  rc=$?
  [ "$rc" = 0 ] || fail "$mode: uninstall.exe /S exited with $rc: $(cat "$work/uninstall-$mode.log")"
  local deadline=$((SECONDS + 60))
  while [ -e "$unix_dir" ]; do
    ((SECONDS < deadline)) || fail "$mode: $dir still there 60 s after uninstall.exe /S: $(cd "$unix_dir" && find . | head)"
    sleep 0.5
  done
  settle "uninstall"
  # The copy in $TEMP goes at the next start of Windows, as Windows deletes it: a restart.
  wineboot -r >/dev/null 2>&1 || fail "wineboot -r"
  settle "restart"
  snapshot "$work/removed-$mode"
  local left
  left=$(changes "$work/before.files" "$work/removed-$mode.files")
  [ -z "$left" ] || fail "$mode: the file tree differs from before the install:"$'\n'"$left"
  left=$(changes "$work/before.reg" "$work/removed-$mode.reg")
  [ -z "$left" ] || fail "$mode: the registry differs from before the install:"$'\n'"$left"
  ok "$mode: uninstall.exe /S left the files and the registry as before the install"
}

cycle current /S 2
cycle all "/S /ALLUSERS" 1
ok "setup program $setup"
