#!/usr/bin/env bash
# Runs clang-tidy over src/ and tools/, or over the given folders. It takes minutes, so ./check leaves it out.
# Usage: [JOBS=n] tools/tidy.sh [folder]...
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh

# Nearly all of the time goes into the libraries' headers, so a folder's sources are read as one translation unit.
# File-private names must therefore differ within a folder, and the analyser follows no paths through them.
# Programs are read apart, and so is whatever includes X11, with its macros as common as None.
list_units() {
    local folder unit apart='^int main|#include <(X11|epoxy/glx)'
    for folder in "${@%/}"; do
        unit=build/tidy/${folder//\//-}.cpp
        { grep -rLE --include='*.cpp' "$apart" "$PWD/$folder" || true; } | sort |
            sed 's|.*|#include "&"  // NOLINT(bugprone-suspicious-include)|' >"$unit"
        echo "$unit"
        grep -rlE --include='*.cpp' "$apart" "$folder" || true
    done
}

install_packages play tidy
mkdir -p build/tidy
(($#)) || set -- src/{match,combat,ui,player,core,tutorial,app} src/engine/*/ tools/*/
read -ra libraries < <(pkg-config --cflags bullet freetype2 openal sdl2 spdlog stb | sed 's/-I/-isystem/g')
list_units "$@" | xargs -P "${JOBS:-$(nproc)}" -I{} \
    clang-tidy-16 --quiet --config-file=.clang-tidy --warnings-as-errors='*' {} -- -std=c++20 -fno-caret-diagnostics \
    -Isrc -Itools "${libraries[@]}" -isystem/usr/include/recastnavigation -DENGINE_DATA_FOLDER='""' -DQUORVIL_VERSION='""'
