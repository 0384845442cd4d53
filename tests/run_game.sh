#!/usr/bin/env bash
# Installs the game into a temporary folder and runs it from there, in a real window.
# Usage: run_game.sh <cmake> <build folder>
set -euo pipefail
source "$(dirname "$0")/installed_game.sh" "$1" "$2"

refuses Usage "$game" --nonsense
refuses 1280x720 "$game" --windowed large
refuses MainMenu "$game" --scene Nowhere
refuses window env -u DISPLAY "$game"
refuses "/dev/null/quorvil/save.json" env XDG_DATA_HOME=/dev/null "$game" "${small[@]}"

start --scene level_1
await Rebuild
await "Initializing XR Failed"
stop
test -s "$XDG_DATA_HOME/quorvil/save.json" || fail "nothing was saved"
test -f "$(sed -n 's/^Icon=//p' "$folder/game/share/applications/quorvil.desktop")" || fail "the desktop entry has no icon"
