#!/bin/bash
# Takes the figures of docs/performance.md. Use an optimised build and an otherwise idle machine.
# usage: tools/measure.sh [folder of the programs, build/bin by default]
set -euo pipefail
bin=${1:-build/bin}
readonly width=1280 height=720 launches=7

scratch=$(mktemp -d)
server=
cleanup() {
    [[ -z $server ]] || { kill "$server" && wait "$server" || true; }
    rm -rf "$scratch"
}
trap cleanup EXIT

show() {
    printf '%-16s' "$1"
    "$bin/playtest" "${@:2}" | tail -n 1
}

# A display without a GPU, whose pixels can be read from a file.
start_display() {
    mkfifo "$scratch/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${width}x${height}x24" -fbdir "$scratch" 3>"$scratch/display" 2>/dev/null &
    server=$!
    read -r number <"$scratch/display"
    export DISPLAY=:$number SDL_AUDIODRIVER=dummy
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}

# Judged by a pixel near the middle; the file ends with the picture.
display_is_black() {
    local offset=$(($(stat -c %s "$scratch/Xvfb_screen0") - (height / 2 * width + width / 2) * 4))
    cmp -s -n 3 -i "$offset:0" "$scratch/Xvfb_screen0" /dev/zero
}

# From starting the game until something shows on the display.
first_frame_milliseconds() {
    until display_is_black; do sleep 0.05; done
    local start=${EPOCHREALTIME//[.,]/}
    "$bin/ragtag" --data-dir "$scratch/data" >/dev/null &
    local game=$!
    while display_is_black; do kill -0 $game || exit 1; done
    echo $(((${EPOCHREALTIME//[.,]/} - start) / 1000))
    kill $game
    wait $game
}

# Processor time of the idle home screen, over ten seconds once it shows: the main thread's, and the whole process's
# with the drawing threads of Mesa, both in per cent of one processor.
idle_home_percent() {
    "$bin/playtest" campaign --to 3 --data-dir "$scratch/home" >/dev/null
    "$bin/ragtag" --data-dir "$scratch/home" >/dev/null &
    local game=$!
    until grep -qs '"screenID":"UI_home"' "$scratch/home/analytics.jsonl"; do
        kill -0 $game || exit 1
        sleep 0.1
    done
    sleep 2
    local main_before all_before
    main_before=$(ticks "/proc/$game/task/$game/stat")
    all_before=$(ticks "/proc/$game/stat")
    sleep 10
    # A hundredth of a second in ten seconds is a tenth of a per cent.
    echo "main $((($(ticks "/proc/$game/task/$game/stat") - main_before) / 10))" \
        "all $((($(ticks "/proc/$game/stat") - all_before) / 10))"
    kill $game
    wait $game
}

# User and system time of a process or thread, in hundredths of a second.
ticks() { awk '{ print $14 + $15 }' "$1"; }

show "busiest" bench
show "campaign" campaign || true
show "launch" bench --launch
show "launch promoted" bench --launch --promoted

start_display
show "window busiest" bench --window --seconds 10
show "window dark" bench --window --seconds 10 --dark
show "window home" bench --window --seconds 10 --home
show "window launch" bench --window --launch
show "window promoted" bench --window --launch --promoted
printf '%-16s' "first frame ms"
for ((launch = 0; launch < launches; ++launch)); do first_frame_milliseconds; done | sort -n | xargs
printf '%-16s' "idle home %"
idle_home_percent
