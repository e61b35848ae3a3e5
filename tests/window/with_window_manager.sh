#!/usr/bin/env bash
# Runs a Qt program on a virtual X display at 96 dpi, framed by the openbox window manager, as
# placement on a desktop needs: the offscreen platform frames nothing and places windows itself.
# Usage: with_window_manager.sh PROGRAM [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../../tools/lib.sh"

if [ "${1:-}" = --inside-x ]; then
    shift
    stage=$(mktemp -d)
    # Ends what this script started and removes its folder.
    cleanup() {
        stop_window_manager
        rm -rf "$stage"
    }
    trap cleanup EXIT
    mkdir -m 700 "$stage/run"
    export XDG_RUNTIME_DIR="$stage/run"
    # The window manager must run before the program maps a window, or that window goes unframed.
    start_window_manager "$stage/openbox.log"
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI QT_QPA_PLATFORM=xcb "$@"
    exit
fi

rerun_inside_x 1024x768x24 "-dpi 96" 0 "$@"
