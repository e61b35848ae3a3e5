#!/usr/bin/env bash
# The scripts' start_window_manager on a display that an openbox has managed and left: the
# property naming that openbox's window outlives it, and must not be taken for the new openbox
# managing. The new one here waits a second before it starts, as on a busy machine, so that a
# start taking the old property returns before it manages.
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../../tools/lib.sh"

if [ "${1:-}" != --inside-x ]; then
    # -noreset keeps the root window's properties after the last client leaves.
    exec xvfb-run -a -s "-screen 0 640x480x24 -noreset -nolisten tcp" "$(realpath "$0")" --inside-x
fi

stage=$(mktemp -d)
trap 'stop_window_manager; rm -rf "$stage"' EXIT

start_window_manager "$stage/first.log"
first=$window_manager
stop_window_manager
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    fail "the ended openbox left no property; this display cannot show the fault"

mkdir "$stage/bin"
printf '#!/bin/sh\nsleep 1\nexec %s "$@"\n' "$(command -v openbox)" >"$stage/bin/openbox"
chmod +x "$stage/bin/openbox"
PATH="$stage/bin:$PATH" start_window_manager "$stage/second.log"

# The property names a window that exists, of the openbox started second, which is running.
[[ $window_manager != "$first" ]] && kill -0 "$window_manager" ||
    fail "the second openbox is not running"
id=$(xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # \(0x[0-9a-f]*\)$/\1/p')
xprop -id "$id" _NET_WM_NAME >/dev/null 2>&1 ||
    fail "start_window_manager returned while the property named the ended openbox's window $id"
echo "the second openbox manages the display"
