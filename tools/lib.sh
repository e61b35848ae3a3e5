# What the scripts in tools/ share; each sources it after `cd`-ing to the project's root:
#   source tools/lib.sh
# Sourced, never run, so it sets no shell options of its own.

# Ends the script with its name and the message on standard error.
fail() {
    printf '%s: %s\n' "$(basename "$0")" "$*" >&2
    exit 1
}

# Runs a command as a named step of a longer run, printing the time it took, so that a slow step
# shows in CI's log; the command's status is the step's. The command runs where `set -e` does not
# act, so a shell function given here must pass its own failures on (&&).
step() {
    local name=$1 start status=0
    shift
    start=$(date +%s)
    echo "=== $name"
    "$@" || status=$?
    echo "=== $name: $(($(date +%s) - start)) s$([[ $status -eq 0 ]] || echo ", failed ($status)")"
    return "$status"
}

# Waits, up to ten seconds, until the X server of $DISPLAY takes connections: xvfb-run may hand
# over before it does.
wait_for_display() {
    local i
    for ((i = 0; i < 200; i++)); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "the X server of $DISPLAY did not start"
}

# Starts openbox on $DISPLAY, its output in the file given, and returns once it manages windows
# (it has set the root window's _NET_SUPPORTING_WM_CHECK): a window mapped before that would get no
# frame and no focus. Its process is $window_manager; stop_window_manager ends it.
window_manager=
start_window_manager() {
    local log=$1 i running id
    shift
    wait_for_display
    # A window manager that has ended leaves the property naming its window, which ended with it:
    # on a display used again, only a property set anew, naming a window that exists, tells that
    # this openbox manages. One still running is not this one (which then ends at start).
    running=$(supporting_wm_window) || xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null || true
    openbox --sm-disable "$@" >"$log" 2>&1 &
    window_manager=$!
    for ((i = 0; i < 200; i++)); do
        id=$(supporting_wm_window) && [[ $id != "$running" ]] && return 0
        kill -0 "$window_manager" 2>/dev/null || fail "openbox ended at start: $(cat "$log")"
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$log")"
}

# Prints the window that the root window's _NET_SUPPORTING_WM_CHECK names, if it exists and names
# itself as well, as a running window manager keeps it; fails otherwise.
supporting_wm_window() {
    local id
    id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        sed -n 's/.*window id # \(0x[0-9a-f]*\)$/\1/p')
    [[ -n $id && $(xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id # $id" ]] &&
        echo "$id"
}

stop_window_manager() {
    if [[ -n $window_manager ]]; then
        kill "$window_manager" 2>/dev/null || true
        wait "$window_manager" 2>/dev/null || true
        window_manager=
    fi
}

# The environment every Wine run of the project has: a 64-bit prefix (the one given, or the
# user's own under the temporary folder), Wine's messages off, and no offer to download .NET or
# the HTML engine.
wine_environment() {
    export WINEPREFIX=${1:-${WINEPREFIX:-${TMPDIR:-/tmp}/burimora-wine-$(id -u)}}
    export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

# Configures the Windows build (MinGW-w64, Release unless $BUILD_TYPE says otherwise) in the
# folder given, passing the further arguments to CMake.
windows_configure() {
    local build_dir=$1
    shift
    cmake -S . -B "$build_dir" -G Ninja --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" "$@" >/dev/null
}

# Configures the native build (Ninja; RelWithDebInfo unless $BUILD_TYPE says otherwise) in the
# folder given, passing the further arguments to CMake.
native_configure() {
    local build_dir=$1
    shift
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" \
        >/dev/null
}

# The browser page the packages ship beside the programs, for `burimora-check --web`: made by
# tools/build-web when that is there, and printed as an absolute path when build-web/burimora.html
# exists then; nothing is printed without one, and the packages are made without the page.
# Output of the build goes to standard error.
web_page() {
    if [[ -x tools/build-web ]]; then
        tools/build-web >&2 || fail "tools/build-web failed"
    fi
    if [[ -f build-web/burimora.html ]]; then
        echo "$PWD/build-web/burimora.html"
    fi
}

# Runs a command on a virtual X server of its own (xvfb-run picks a free display) with one screen
# of the size given (WIDTHxHEIGHTxDEPTH) and the further server options given as one word.
# -noreset always: a server that resets when its last client leaves turns the next one away
# (openbox after a first probe, the program after the AT-SPI bus launcher).
on_virtual_display() {
    local screen=$1 options=$2
    shift 2
    xvfb-run -a -s "-screen 0 $screen -noreset $options" "$@"
}

# The way back in of a script that re-runs itself on a virtual display: "$0" --inside-x with the
# arguments given, on a display as on_virtual_display makes it, stopped after `guard` seconds
# (0 for never) should it hang. The script handles --inside-x first thing.
rerun_inside_x() {
    local screen=$1 options=$2 guard=$3
    shift 3
    local run=("$(realpath "$0")" --inside-x "$@")
    [[ $guard -eq 0 ]] || run=(timeout --kill-after=10 "$guard" "${run[@]}")
    exec xvfb-run -a -s "-screen 0 $screen -noreset $options" "${run[@]}"
}
