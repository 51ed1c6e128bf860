#!/bin/bash
# Includes point one way, and the big libraries stay out of the headers and of the game's rules.
# usage: layers.sh SOURCE_FOLDER
cd "$1" || exit 2
status=0

# usage: forbid REASON PATTERN GREP_ARGUMENTS...
forbid() {
    if grep -rnE "^#include $2" "${@:3}"; then
        echo "^ $1"
        status=1
    fi
}

forbid "the engine knows nothing of the layers above it" '"(platform|game|content)/' engine
forbid "the platform knows nothing of the game" '"(game|content)/' platform
forbid "the game asks for prepared objects by path" '"content/' game
forbid "the game reaches libraries through the engine and the platform" '<(SDL|box2d/|curl/)' game content
forbid "these are slow to compile" '<(SDL|box2d/|curl/|nlohmann/|CLI/)' --include='*.h' .
exit $status
