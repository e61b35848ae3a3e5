#!/usr/bin/env bash
# Started on a display with no D-Bus session bus address, the program must not start a bus of its
# own: nothing may appear in its home folder (the D-Bus library's autolaunch writes ~/.dbus).
# Usage: no_session_bus_test.sh PROGRAM
set -euo pipefail
program=$1
home=$(mktemp -d)
quizzes=$(mktemp -d)
trap 'rm -rf "$home" "$quizzes"' EXIT

status=0
HOME=$home env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM \
    xvfb-run -a -s "-nolisten tcp" timeout 4 "$program" "$quizzes" 2>/dev/null || status=$?
# timeout's 124 means the program was still running after four seconds, as a window is.
if [ "$status" -ne 124 ]; then
    echo "the program ended with status $status instead of running" >&2
    exit 1
fi
left=$(find "$home" -mindepth 1)
if [ -n "$left" ]; then
    echo "the program wrote into its home folder:" >&2
    echo "$left" >&2
    exit 1
fi
echo "nothing written, no session bus started"
