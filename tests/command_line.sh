#!/bin/bash
# The real program from outside: its options, its exit codes and how it quits. Needs no display.
ragtag=$1 playtest=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
cd "$folder" || exit 1
failed=0

# [dir=FOLDER] expect <exit code> <text of the one line printed> <options...>
expect() {
    local wanted=$1 text=$2
    shift 2
    output=$("$ragtag" --data-dir "${dir:-data}" "$@" 2>&1)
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
# An empty name is no folder, and would keep nothing anywhere.
output=$("$ragtag" --data-dir "" 2>&1)
code=$?
if [[ $code != 2 || $output != *"an empty name is no folder"* ]]; then
    echo "an empty --data-dir gave $code: $output"
    failed=1
fi

# Without a home folder the game would keep its saves in whichever folder it was started from. The superuser can
# be a user whom the user database does not know, and who has none.
if [[ $(id -u) == 0 ]] && ! getent passwd 54321 >/dev/null; then
    output=$(env -u HOME -u XDG_DATA_HOME setpriv --reuid 54321 --regid 54321 --clear-groups "$ragtag" 2>&1)
    code=$?
    if [[ $code != 1 || $output != "ragtag: there is no home folder"*"--data-dir DIR" ]]; then
        echo "a game without a home folder gave $code: $output"
        failed=1
    fi
    [[ ! -e .local ]] || { echo "a game without a home folder made $PWD/.local"; failed=1; }
    output=$(env -u HOME setpriv --reuid 54321 --regid 54321 --clear-groups "$ragtag" --version 2>&1)
    [[ $output == "Ragtag "* ]] || { echo "--version asked for a home folder: $output"; failed=1; }
fi

# refused <text of the one line printed> <playtest options...>: a usage error, told as the game tells its own
refused() {
    local text=$1
    shift
    output=$("$playtest" "$@" 2>&1)
    code=$?
    if [[ $code != 2 || $output != "playtest: "*"$text"*" (see --help)" || $output == *$'\n'* ]]; then
        echo "playtest $* gave $code: $output"
        failed=1
    fi
}

# A seed out of range would be read as the largest one, and a sweep of such seeds would replay one game.
for seed in -1 18446744073709551616 seven; do
    refused "--seed: $seed is not a whole number" level 1 --seed "$seed"
done
for minutes in nan inf -1 0; do
    refused "--minutes: $minutes is not a finite number above zero" monkey --minutes "$minutes"
done
refused "--sitting" monkey --sitting 0
refused "A subcommand is required"
"$playtest" level 1 --seed 18446744073709551615 >/dev/null 2>&1 || { echo "the largest seed gave $?"; failed=1; }

# The preferences are written once the game runs, and from then on SIGTERM is a request to quit.
SDL_VIDEODRIVER=offscreen "$ragtag" --data-dir played --size 640x360 --offline &
game=$!
while [[ ! -f played/preferences.json ]] && kill -0 "$game" 2>/dev/null; do sleep 0.1; done

# A second game on the same folder, the robot's included, would write over the first one's progress.
in_use="the data folder played is in use by another game"
dir=played expect 1 "ragtag: $in_use"
output=$("$playtest" level 1 --data-dir played 2>&1)
code=$?
if [[ $code != 1 || $output != "playtest: $in_use" ]]; then
    echo "a second playtest gave $code: $output"
    failed=1
fi
# Nothing removed from the folder lets one in, as a cleaner might.
rm -rf played/*
dir=played expect 1 "ragtag: $in_use"

kill -TERM "$game"
wait "$game" || { echo "SIGTERM gave $?"; failed=1; }

# A hang-up, as when the terminal that started the game closes, quits as SIGTERM does: the last write lands.
# Here it is the quit's own, which gives back what was taken from the folder while the game stood still.
SDL_VIDEODRIVER=offscreen "$ragtag" --data-dir hung --size 640x360 --offline &
game=$!
while [[ ! -f hung/preferences.json ]] && kill -0 "$game" 2>/dev/null; do sleep 0.1; done
kill -STOP "$game"
rm -rf hung/*
kill -HUP "$game"
kill -CONT "$game"
wait "$game" || { echo "SIGHUP gave $?"; failed=1; }
[[ -f hung/preferences.json ]] || { echo "SIGHUP lost the last write"; failed=1; }

exit $failed
