# For scripts that run the real executable: installs the game into a temporary folder, with a player's folder beside it.
# Usage: source installed_game.sh <cmake> <build folder>
folder=$(mktemp -d)
trap 'jobs -p | xargs -r kill; chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
"$1" --install "$2" --prefix "$folder/game" >/dev/null
cd /
game=$folder/game/bin/quorvil
log=$folder/log
small=(--windowed 320x180)
export XDG_DATA_HOME=$folder/player XR_RUNTIME_JSON=$folder/none.json
unset QUORVIL_STORE WAYLAND_DISPLAY

fail() {
    echo "$1" >&2
    cat "$log" >&2
    exit 1
}

# Ends only a game that hangs, and shows its log: however slow the machine, a working game is done long before.
hang_seconds=600

# refuses <what it must say> <command...>
refuses() {
    timeout "$hang_seconds" "${@:2}" &>"$log" && fail "${*:2} succeeded"
    grep -qF -- "$1" "$log" || fail "${*:2} did not say \"$1\""
}

# start <the game's arguments...>
start() {
    : >"$log"
    "$game" "${small[@]}" "$@" &>"$log" &
    running=$!
}

# await <what the running game must say> [how often]
await() {
    local give_up=$((SECONDS + hang_seconds))
    until said "$@"; do
        kill -0 "$running" 2>/dev/null && ((SECONDS < give_up)) || said "$@" || fail "the game did not say \"$1\""
        sleep 0.1
    done
}

said() {
    (($(grep -cF -- "$1" "$log") >= ${2:-1}))
}

# The game takes SIGTERM as it takes its window's close button.
stop() {
    kill -TERM "$running" || fail "the game had ended by itself"
    wait "$running" || fail "the game did not end cleanly"
    if grep -iw error "$log"; then fail "an error was logged"; fi
}
