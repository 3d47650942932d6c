#!/usr/bin/env bash
# Installs the missing Debian packages and builds, optimised, into build/.
#
#   tools/build.sh run     what ZELTO needs
#   tools/build.sh test    the tests and the benchmarks too
#   tools/build.sh ci      and the packages of the checks in .ci/run
#   tools/build.sh fuzz    the fuzzers alone, with clang, into build-fuzz/
#
# It speaks Italian, since run.sh is the first thing that a user hears of ZELTO.
set -euo pipefail
cd "$(dirname "$0")/.."

purpose=${1:?run, test, ci o fuzz}
preset=release folder=build target=all
tests=OFF
packages=(build-essential cmake ninja-build ccache pkg-config libespeak-ng-dev espeak-ng-data libsdl2-dev
    libncurses-dev console-setup-linux libfluidsynth-dev timgm6mb-soundfont libadplug-dev hunspell-it witalian
    fortunes-it manpages-it)
if [[ $purpose != run ]]; then
    tests=ON
    packages+=(libgtest-dev libgmock-dev xvfb xdotool tmux sox espeak-ng hunspell festlex-ifd
        debian-reference-it maint-guide-it developers-reference-it debian-edu-doc-it)
fi
if [[ $purpose == ci ]]; then
    packages+=(clang-format clang-tidy-16)
elif [[ $purpose == fuzz ]]; then
    preset=fuzz folder=build-fuzz target=fuzzers
    packages+=(clang-16 libclang-rt-16-dev)
fi

install_missing() {
    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        if ! dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installo i pacchetti che mancano: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

if command -v dpkg-query >/dev/null; then
    install_missing
else
    echo "Questo sistema non è Debian: servono gli equivalenti di ${packages[*]}"
fi

# A screen reader would read out every line of the build, so it is shown only when it fails.
echo "Preparo ZELTO: la prima volta ci vuole qualche minuto."
mkdir -p $folder
if ! { cmake --preset $preset -DZELTO_TESTS=$tests && cmake --build $folder --target $target; } \
    >$folder/build.log 2>&1; then
    cat $folder/build.log
    echo "La compilazione non è riuscita."
    exit 1
fi
