#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as an unprivileged user, so that its rows about files nobody may read
# run too (they skip as root, for whom access rights do not hold). The program is copied into a
# scratch folder that the user owns, since the build tree may lie below a folder it cannot
# enter; the program's own scratch folders go there as well.
#
# usage: unprivileged.sh <user> <test program> [arguments...]   (as root; needs setpriv)
set -euo pipefail
user=$1 program=$2
shift 2
if [ "$(id -u)" -ne 0 ]; then
  echo "unprivileged.sh: run as root, to change to $user" >&2
  exit 1
fi
group=$(id -gn "$user")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$program" "$scratch/"
chown -R "$user:$group" "$scratch"
chmod 700 "$scratch"
cd "$scratch"
TMPDIR=$scratch HOME=$scratch XDG_RUNTIME_DIR=$scratch \
  setpriv --reuid="$user" --regid="$group" --clear-groups -- "./$(basename "$program")" "$@"
