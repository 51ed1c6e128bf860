#!/bin/bash
# The real program in a real window: keys walk the hero in, the mouse fires, and a zombie must die.
# Run it under xvfb-run. It waits for what it can observe, never for a length of time; CTest sets the limit.
ragtag=$1
folder=$(mktemp -d)
cd "$folder" || exit 1
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

SDL_AUDIODRIVER=dummy "$ragtag" --data-dir data --size 640x360 2>errors &
game=$!
trap 'kill "$game" 2>/dev/null; rm -rf "$folder"' EXIT

fail() {
    echo "$1"
    cat errors
    exit 1
}

# repeat_until <condition> [<action>]
repeat_until() {
    until "$1"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before $1"
        ${2:-}
        sleep 0.2
    done
}

window_is_open() { window=$(xdotool search --onlyvisible --name '^Ragtag$' 2>/dev/null); }

# The achievement for kills is the one trace that a death leaves outside the process.
a_zombie_has_died() { grep -qsE 'AchievementState_17": ?"\{\\"Progress\\":[1-9]' data/preferences.json; }

# Pressed afresh each time, since a press counts only once its control is there. The same click dismisses the
# card that opens the game.
play() {
    xdotool windowfocus "$window" mousemove --window "$window" 578 300 keyup Right mouseup 1 \
        keydown Right mousedown 1 sleep 1
}

repeat_until window_is_open
repeat_until a_zombie_has_died play
xdotool keyup Right mouseup 1

kill -TERM "$game"
wait "$game" || fail "quitting gave $?"
[[ ! -s errors ]] || fail "the game complained:"
