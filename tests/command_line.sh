#!/bin/bash
# The real program from outside: its options, its exit codes and how it quits. Needs no display.
ragtag=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
cd "$folder" || exit 1
failed=0

# expect <exit code> <text of the one line printed> <options...>
expect() {
    local wanted=$1 text=$2
    shift 2
    output=$("$ragtag" --data-dir data "$@" 2>&1)
    code=$?
    if [[ $code != "$wanted" || $output != *"$text"* || $output == *$'\n'* ]]; then
        echo "ragtag $* gave $code: $output"
        failed=1
    fi
}

expect 0 "Ragtag " --version
expect 2 "--no-such-option" --no-such-option
for size in 1280 0x720 1280x720x3 wide; do expect 2 "not a size" --size "$size"; done
expect 1 "no display"

# The data folder is made once the window is open, and from then on SIGTERM is a request to quit.
SDL_VIDEODRIVER=offscreen "$ragtag" --data-dir played --size 640x360 --offline &
game=$!
while [[ ! -d played ]] && kill -0 "$game" 2>/dev/null; do sleep 0.1; done
kill -TERM "$game"
wait "$game" || { echo "SIGTERM gave $?"; failed=1; }

exit $failed
