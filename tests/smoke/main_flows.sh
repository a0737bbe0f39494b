#!/usr/bin/env bash
# Drives the real program under a real X server and window manager with real pointer and
# key events: first start, a typed location with Enter, drop-down picks, a patch click, a
# map from the Maps popup, an edited field, a QuakeSet copied, renamed by Enter and left for
# the first again, and Exit. The preview is read after each step the
# way a player copies it (click, Ctrl+A, Ctrl+C); the settings file after Exit must hold
# what was done. Exits 77 (skipped) when the X tools are missing.
#
# usage: main_flows.sh IGNITE SMOKE_LAYOUT MAKE_SMOKE_GAME SCREENSHOT_DIR
set -uo pipefail

ignite=$1 layout=$2 make_game=$3 shots=$4

for tool in Xvfb openbox xdotool xwininfo xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

shot() {
    command -v import >/dev/null 2>&1 && import -window root "$shots/smoke_$1.png" 2>/dev/null
    return 0
}

fail() {
    echo "FAIL: $*"
    shot failure
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

mkdir -p "$work/app" "$work/home" "$work/run" "$work/layout" "$shots"
chmod 700 "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# The settings file goes beside the program when that directory is writable: a copy of
# the program in a fresh directory starts without one.
cp "$ignite" "$work/app/ignite"
game=$work/game
"$make_game" "$game" || fail "cannot write the game directory"

# A display of our own: the server picks a free number and tells it on a pipe.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>"$work/xvfb.log")
pids+=($!)
read -r -t 10 number <&3 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$number
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
# On a busy machine the window manager may take its time or give up: wait, and start it once more.
for attempt in 1 2; do
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 20 wm_ready && break
    kill "${pids[-1]}" 2>/dev/null
    [[ $attempt == 2 ]] && fail "no window manager: $(cat "$work/openbox.log")"
done

# Where the controls lie, from the same window built offscreen.
declare -A at
while read -r name x y; do at[$name]="$x $y"; done < <(QT_QPA_PLATFORM=offscreen "$layout" "$work/layout" "$game/quakespasm")
[[ -n ${at[location]:-} && -n ${at[patch_ctf]:-} && -n ${at[dropdown_1]:-} ]] || fail "no layout: ${!at[*]}"

"$work/app/ignite" >"$work/ignite.log" 2>&1 &
ignite_pid=$!
pids+=($ignite_pid)
wait_for 15 bash -c 'xdotool search --name "^Ignite \[Default\]$" >/dev/null 2>&1' || fail "no main window"
win=$(xdotool search --name "^Ignite \[Default\]$" | head -1)
xdotool windowactivate --sync "$win" >/dev/null 2>&1
read -r _ width height <<<"window $(xwininfo -id "$win" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')"
[[ "window $width $height" == "window ${at[window]}" ]] ||
    echo "note: window is ${width}x${height}, the layout was measured at ${at[window]/ /x}"

click() { xdotool mousemove --window "$win" ${at[$1]} click 1; }
keys() { xdotool key --clearmodifiers "$@"; }

preview_text() {
    click preview
    keys ctrl+a ctrl+c
    "$layout" --clipboard
}
# Waits until the preview matches the extended regular expression $1.
expect_preview() {
    local end=$((SECONDS + 10)) text
    while :; do
        text=$(preview_text)
        grep -Eq -- "$1" <<<"$text" && break
        ((SECONDS < end)) || fail "preview does not match '$1' after $2: $text"
        sleep 0.2
    done
    echo "ok: $2"
    shot "$3"
}

expect_preview '^quake( |$)' "first start" 1_first_start

# Type a location and press Enter: the letter typed next must not reach the box.
click location
keys ctrl+a
xdotool type --delay 5 "$game/quakespasm"
keys Return
xdotool type --delay 5 "x"
expect_preview '^quakespasm( |$)' "a typed location and Enter" 2_typed_location

# Pick the other history entry from the drop-down, then the game again. The list takes a
# release within a double-click interval of the press that opened it as part of that press.
click location_arrow
sleep 0.5
click dropdown_1
expect_preview '^quake( |$)' "a drop-down pick" 3_dropdown_other
click location_arrow
sleep 0.5
click dropdown_0
expect_preview '^quakespasm( |$)' "a drop-down pick back" 4_dropdown_game

click patch_ctf
expect_preview '^quakespasm .*-game ctf' "a click on a patch" 5_patch

# The Maps menu opens at the pointer; its first entry opens the list of the base game's archive.
click btnMaps
sleep 0.3
read -r bx by <<<"${at[btnMaps]}"
read -r mx my <<<"${at[menu_0]}"
xdotool mousemove --window "$win" $((bx + mx)) $((by + my)) click 1
wait_for 10 bash -c 'xdotool search --name "^Quake Maps \(2 Maps\)$" >/dev/null 2>&1' || fail "no map list"
list=$(xdotool search --name "^Quake Maps \(2 Maps\)$" | head -1)
xdotool windowactivate --sync "$list" >/dev/null 2>&1
shot 6_map_list
# The filter box has the focus: Down moves into the list at its first entry, Down again to the second.
keys Down Down Return
expect_preview 'map e1m2' "a map chosen from the Maps popup" 6_map

click txtMap
keys ctrl+a
xdotool type --delay 5 "start"
expect_preview 'map start' "an edited Start Map field" 7_field

# Copy the QuakeSet under a new name, rename the copy with Enter, then pick the first again.
title_is() { wait_for 10 bash -c "xdotool search --name '^Ignite \\[$1\\]\$' >/dev/null 2>&1" || fail "the title is not 'Ignite [$1]' after $2"; }
click txtSetName
keys ctrl+a
xdotool type --delay 5 "Team"
click btnAddQuakeSet
title_is "Team" "a copy"
expect_preview 'map start' "a copied QuakeSet keeps its options" 8_copy
click txtSetName
keys ctrl+a
xdotool type --delay 5 "Team Red"
keys Return
title_is "Team Red" "a rename by Enter"
click quakeset_0
title_is "Default" "a click on the first QuakeSet"
expect_preview '^quakespasm .*-game ctf' "the first QuakeSet selected again" 9_reselect

click btnExit
wait_for 10 bash -c "! kill -0 $ignite_pid 2>/dev/null" || fail "the program did not exit"

ini=$work/app/Ignite.ini
[[ -f $ini ]] || fail "no settings file after Exit"
check_ini() { grep -qxF -- "$1"$'\r' "$ini" || fail "settings file lacks '$1': $(tr '\r' ' ' <"$ini" | head -c 600)"; }
check_ini "QuakeLocations=$game/quakespasm*$HOME/quake/quake"
check_ini "QuakeDir=$game"
check_ini "QuakeApp=quakespasm"
check_ini "SelectedPatch=ctf"
check_ini "SelectedMap=start"
check_ini "QuakeSets=Default,Team Red"
check_ini "DefaultQuakeSet=Default"
check_ini "[QuakeSet Team Red]"
echo "ok: the settings file holds what was done"
