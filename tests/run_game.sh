#!/usr/bin/env bash
# Installs the game into a temporary folder and runs it from there, in a real window.
# Usage: run_game.sh <cmake> <build folder>
set -euo pipefail
folder=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$folder"' EXIT
"$1" --install "$2" --prefix "$folder/game" >/dev/null
cd /
game=$folder/game/bin/quorvil
export XDG_DATA_HOME=$folder/player XR_RUNTIME_JSON=$folder/none.json
unset QUORVIL_STORE WAYLAND_DISPLAY

fail() {
    echo "$1" >&2
    cat "$folder/log" >&2
    exit 1
}

# refuses <what it must say> <command...>
refuses() {
    timeout 60 "${@:2}" &>"$folder/log" && fail "${*:2} succeeded"
    grep -qF -- "$1" "$folder/log" || fail "${*:2} did not say \"$1\""
}

refuses Usage "$game" --nonsense
refuses 1280x720 "$game" --windowed large
refuses MainMenu "$game" --scene Nowhere
refuses window env -u DISPLAY "$game"
refuses "/dev/null/quorvil/save.json" env XDG_DATA_HOME=/dev/null "$game" --windowed 320x180

"$game" --windowed 320x180 --scene level_1 &>"$folder/log" &
for _ in {1..600}; do
    grep -q Rebuild "$folder/log" && break
    sleep 0.1
done
kill -TERM $!
wait $! || fail "the game did not end cleanly on SIGTERM"
grep -q Rebuild "$folder/log" || fail "the level never started"
grep -q "Initializing XR Failed" "$folder/log" || fail "the game did not fall back to the flat screen"
grep -iw error "$folder/log" && fail "an error was logged"
test -s "$XDG_DATA_HOME/quorvil/save.json" || fail "nothing was saved"
test -f "$(sed -n 's/^Icon=//p' "$folder/game/share/applications/quorvil.desktop")" || fail "the desktop entry has no icon"
