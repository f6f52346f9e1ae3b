# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the posix thread model, which has
# std::mutex and std::thread). VELMOR_WINDOWS_PREFIX names the folder with Qt and libjpeg-turbo
# built for Windows; it is searched before the host's own libraries, which are never used.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR ${triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
if(DEFINED ENV{VELMOR_WINDOWS_PREFIX})
  set(VELMOR_WINDOWS_PREFIX "$ENV{VELMOR_WINDOWS_PREFIX}" CACHE PATH "")
endif()
if(VELMOR_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${VELMOR_WINDOWS_PREFIX}")
  list(PREPEND CMAKE_PREFIX_PATH "${VELMOR_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs run under Wine (scripts/test-windows sets up its prefix).
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
