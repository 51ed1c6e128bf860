#!/bin/bash
# The installed game plays from its prefix alone, and its desktop entry starts it. Needs no display.
# usage: install.sh BUILD_FOLDER
folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$folder"' EXIT
prefix="$folder/a prefix"
cmake --install "$1" --prefix "$prefix" >/dev/null || exit 1
cd "$folder" || exit 1
unset DISPLAY WAYLAND_DISPLAY

fail() {
    echo "$1"
    [[ ! -f errors ]] || cat errors
    exit 1
}

entry="$prefix/share/applications/ragtag.desktop"
program=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ $program == "$prefix/bin/ragtag" ]] || fail "the desktop entry starts \"$program\""
[[ -f $icon ]] || fail "the desktop entry's icon \"$icon\" is missing"
[[ $("$program" --version) == "Ragtag "* ]] || fail "the installed program gives no version"

# The first level is in play once the game reports the screen of play, by which time it has read every kind of
# asset. The run is then ended, as the window would be.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$program" --data-dir data --size 640x360 2>errors &
game=$!
until grep -qs '"screenID":"UI_Play"' data/analytics.jsonl; do
    kill -0 "$game" 2>/dev/null || fail "the installed game ended before the first level was in play"
    sleep 0.1
done
kill -TERM "$game"
wait "$game" || fail "quitting gave $?"
game=
[[ ! -s errors ]] || fail "the installed game complained:"
