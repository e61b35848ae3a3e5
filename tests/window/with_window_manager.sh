#!/usr/bin/env bash
# Runs a Qt program on a virtual X display at 96 dpi, framed by the openbox window manager, as
# placement on a desktop needs: the offscreen platform frames nothing and places windows itself.
# Usage: with_window_manager.sh PROGRAM [ARGUMENTS...]
set -euo pipefail

if [ "${1:-}" = --inside-x ]; then
    shift
    stage=$(mktemp -d)
    openbox=
    # Ends what this script started, by process id, and removes its folder.
    cleanup() {
        if [ -n "$openbox" ]; then
            kill "$openbox" 2>/dev/null || true
            wait "$openbox" 2>/dev/null || true
        fi
        rm -rf "$stage"
    }
    trap cleanup EXIT
    mkdir -m 700 "$stage/run"
    export XDG_RUNTIME_DIR="$stage/run"
    # xvfb-run may hand over before its server takes connections.
    for ((i = 0; i < 200; i++)); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.05
    done
    # The window manager must run before the program maps a window, or that window goes unframed.
    openbox --sm-disable >"$stage/openbox.log" 2>&1 &
    openbox=$!
    for ((i = 0; i < 200; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        if ! kill -0 "$openbox" 2>/dev/null; then
            echo "openbox ended at start: $(cat "$stage/openbox.log")" >&2
            exit 1
        fi
        sleep 0.05
    done
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI QT_QPA_PLATFORM=xcb "$@"
    exit
fi

# Without -noreset the server resets when its last client leaves, and turns away the next one.
exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -noreset" "$(realpath "$0")" --inside-x "$@"
