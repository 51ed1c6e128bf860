# Shared by ./play, ./test and .ci/run, which source it from the project's root.

install_missing_packages() {
    local wanted installed missing sudo=
    wanted=$(sed 's/#.*//' packages.txt | xargs -n1 | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort -u) || true
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
    [ -n "$missing" ] || return 0

    echo "Installing missing packages: $missing"
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET]
build() {
    # Without this the cache turns away whatever uses a precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros
    # Paths below the checkout count as relative, so a second clone reuses the first one's objects.
    export CCACHE_BASEDIR="$PWD"
    if [ ! -f "$2/build.ninja" ]; then
        cmake --preset "$1" ${CI:+-DCMAKE_COMPILE_WARNING_AS_ERROR=ON}
    elif [ -n "${CI:-}" ]; then
        # A folder that was made outside CI would otherwise pass a warning.
        cmake "$2" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
    fi
    cmake --build "$2" --target "${3:-all}"
}
