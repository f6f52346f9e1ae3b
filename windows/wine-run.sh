#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a cross-built Windows program under Wine, for CTest (the cross build's emulator) and for
# scripts/test-windows: the Qt DLLs and the compiler's run-time DLLs on the program's path. The
# Wine prefix is VELMOR_WINE_PREFIX (made by scripts/test-windows); Wine stays quiet and
# offline.
#
# usage: wine-run.sh PROGRAM.exe [arguments...]
set -euo pipefail
prefix=${VELMOR_WINDOWS_PREFIX:?the folder of Qt built for Windows}
export WINEPREFIX=${VELMOR_WINE_PREFIX:?a Wine prefix made by scripts/test-windows}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree=d;mshtml=d"
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="Z:$prefix/bin;Z:$runtime;Z:$pthread"
# Wine hands no QT_* variable on to the programs: the tests' platform, plugins and fonts come
# from their command line and a qt.conf (tests/CMakeLists.txt), Qt Test's output to standard
# error from the prefix's own environment (scripts/test-windows).
exec wine "$@"
