#!/usr/bin/env bash
# Installs the game, starts it in a real window and clicks from the first start into the first battle.
# Usage: xvfb-run -a -s '-screen 0 1386x640x24' real_window_test.sh BUILD_DIR [gl|software|no-gl|failing-gl|picked]
# "gl" and "software" ask for GL or for drawing in software by name; "no-gl" hides the GL library and "failing-gl"
# names a GL driver that is not there, whose context the X server refuses with an error that ends the process that
# asked: either way the game draws in software; "picked" lets the game choose, and the X server's GL is Mesa's, drawn
# by the processor.
set -euo pipefail

renderer=${2:-gl}
sandbox=$(mktemp -d)
log=$sandbox/log
cmake --install "$1" --prefix "$sandbox/prefix" >/dev/null
unset SDL_RENDER_DRIVER
case $renderer in
    gl) export SDL_RENDER_DRIVER=opengl ;;
    software) export SDL_RENDER_DRIVER=software ;;
    no-gl) export SDL_OPENGL_LIBRARY=$sandbox/no-such-library.so ;;
    failing-gl) export GALLIUM_DRIVER=no-such-driver ;;
esac
env -u WAYLAND_DISPLAY XDG_DATA_HOME="$sandbox" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$sandbox/prefix/bin/kelvarion" --lang en --verbose >"$log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$sandbox"' EXIT

fail() {
    tail -n 30 "$log"
    echo "FAIL: $1"
    exit 1
}

# Waits up to the given tenths of a second for the log to show a line, and no longer than the game runs.
logged_within() {
    local line=$1 tenths=$2
    for ((tenth = 0; tenth < tenths; ++tenth)); do
        grep -qF "$line" "$log" && return
        kill -0 "$game" 2>/dev/null || break
        sleep 0.1
    done
    grep -qF "$line" "$log"
}

# Repeats an xdotool command until the log shows what it leads to, since a busy machine may be slow to show a button.
repeat_until() {
    local line=$1
    shift
    for _ in {1..30}; do
        xdotool "$@"
        logged_within "$line" 20 && return
    done
    fail "never logged: $line"
}

click_until() { repeat_until "$3" mousemove "$1" "$2" sleep 0.5 click 1; }

logged_within "new an Infobox" 600 || fail "the policy box never showed"
click_until 570 440 "to SC_FIRST"                    # agree to the policy
click_until 693 530 "to SC_CHOOSEHERO"               # START
click_until 693 440 "IMGButton touch down, type=73"  # collect the daily gems
click_until 1220 590 "to SC_ACT_SHOW"                # lead with Arthur
click_until 1220 590 "to SC_ACTSELECT"               # the first chapter
click_until 153 195 "act_node_do_func"               # the first act
click_until 693 450 "to SC_BATTLE"                   # its box's yes
click_until 65 495 "pos=11"                          # GO

# The game's own choice asks GL in a child process, so that this one loads none of it either.
gl_driver='/lib(GL|EGL)[^/]*\.so|_dri\.so'
if [[ $renderer == gl ]]; then
    grep -qE "$gl_driver" "/proc/$game/maps" || fail "no GL driver was loaded"
else
    ! grep -qE "$gl_driver" "/proc/$game/maps" || fail "a GL driver was loaded"
fi
if [[ $renderer == no-gl || $renderer == failing-gl ]]; then
    found=$(grep -c "^Warning, no usable GL found (.*): drawing in software instead" "$log" || true)
    [[ $found == 1 ]] || fail "the software renderer was not chosen, with its reason, once"
fi
chosen=$(grep -c "GL here is a software rasteriser (.*): drawing in software instead" "$log" || true)
if [[ $renderer == picked ]]; then
    [[ $chosen == 1 ]] || fail "the software renderer was not chosen, with its reason, once"
else
    [[ $chosen == 0 ]] || fail "a renderer asked for by name was not taken"
fi

kill -TERM "$game"
wait "$game" || fail "the game did not end cleanly"
! grep -iE '^[# ]*error' "$log" || fail "errors were logged"
compgen -G "$sandbox/kelvarion/qzrsa*" >/dev/null || fail "the first GO saved nothing"
