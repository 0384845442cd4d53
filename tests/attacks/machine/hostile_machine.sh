#!/usr/bin/env bash
# Runs the installed game on a machine that works against it. Needs a display without a window manager.
# Usage: hostile_machine.sh <cmake> <build folder> [how often to close it while it loads]
# Exits with 77 when the system lets an attack not be tried, after all the others have passed.
set -euo pipefail
build=$(readlink -f "$2")
closings=${3:-3}
source "$(dirname "$0")/../../installed_game.sh" "$1" "$build"
saves=$XDG_DATA_HOME/quorvil

without_sound_card() {
    ALSOFT_DRIVERS=none start --scene level_1
    await Rebuild
    await "No sound device"
    stop
}

with_a_second_copy() {
    start --scene level_1
    await Rebuild
    log=$folder/second.log refuses "already running" "$game" "${small[@]}"
    kill -KILL "$running"
    wait "$running" 2>/dev/null || true
    start --scene level_1
    await Rebuild
    stop
}

with_a_gamepad_pulled_out() {
    # The sanitizers would rather be loaded first.
    ASAN_OPTIONS=verify_asan_link_order=0 SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1 \
        LD_PRELOAD=$build/tests/attacks/libpassing_gamepad.so start --scene level_1
    await "pulled out" 3
    stop
}

with_its_window_abused() {
    start --scene level_1
    await Rebuild
    local window
    window=$(xdotool search --sync --pid "$running" --name Quorvil)
    for abuse in "windowsize $window 1 1" "windowsize $window 900 1" "windowsize $window 1 600" \
        "windowunmap $window" "windowsize $window 2 2" "windowmap $window" "windowsize $window 320 180" \
        "windowunmap $window"; do
        xdotool $abuse sleep 0.3
    done
    stop
}

closed_while_loading() {
    for ((closing = 0; closing < closings; ++closing)); do
        start --scene level_30
        # Before it has a window, there is nothing to close.
        xdotool search --sync --pid "$running" --name Quorvil >/dev/null
        sleep "0.$((closing * 10 / closings))"
        stop
    done
}

in_a_read_only_folder() {
    local as_user=()
    if ((EUID == 0)); then
        as_user=(setpriv --reuid 65534 --regid 65534 --clear-groups env HOME="$folder" XAUTHORITY="$folder/display")
        install -m 644 "${XAUTHORITY:-/dev/null}" "$folder/display"
        chmod -R a+rX "$folder"
    fi
    echo '{"playerPrefs": []}' | tee "$folder/before" >"$saves/save.json"
    chmod a-w "$saves"
    refuses "save.json: Permission denied" "${as_user[@]}" "$game" "${small[@]}"
    chmod u+w "$saves"
    cmp "$folder/before" "$saves/save.json" || fail "the save was changed"
}

on_a_full_disk() {
    local with_own_mounts=(unshare --map-root-user --mount)
    if ! "${with_own_mounts[@]}" mount -t tmpfs tmpfs "$saves" 2>/dev/null; then
        echo "not tried: this system lets no process mount a disk of its own"
        untried+=("$FUNCNAME")
        return
    fi
    echo '{"playerPrefs": []}' >"$folder/before"
    refuses "save.json: No space left on device" "${with_own_mounts[@]}" bash -c '
        mount -t tmpfs -o size=64k tmpfs "$0" && cp "$1/before" "$0/save.json"
        cat /dev/zero >"$0/filler" 2>/dev/null
        "${@:2}" && exit
        cp -r "$0" "$1/after"
        exit 1' "$saves" "$folder" "$game" "${small[@]}"
    cmp "$folder/before" "$folder/after/save.json" || fail "the save was torn"
    test ! -e "$folder/after/save.json.tmp" || fail "half a save was left behind"
}

untried=()
for attack in without_sound_card with_a_second_copy with_a_gamepad_pulled_out with_its_window_abused \
    closed_while_loading in_a_read_only_folder on_a_full_disk; do
    echo "${attack//_/ }"
    "$attack"
done
# What could not be tried makes the run a skipped one, for CTest.
((${#untried[@]} == 0)) || exit 77
