#!/usr/bin/env bash
# start-ignite.sh IGNITE HOME
# Starts the desktop program IGNITE the way a player's session does: a real X server (Xvfb on
# a free display), a window manager, a clean environment with HOME as the home directory.
# Waits for the main window, closes it as a player does (Alt+F4 through the window manager),
# and checks that the settings were written under HOME/.config and not beside the program.
set -euo pipefail
ignite=$1
home=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number to fd 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.05; done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
display=":$(head -n1 "$work/display")"

mkdir -p "$home" "$work/run"
chmod 700 "$work/run"
session=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" DISPLAY="$display"
         XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8
         ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"})

"${session[@]}" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager owns the screen once it has set its supporting-WM property.
for _ in $(seq 200); do
  DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null && break
  sleep 0.05
done

"${session[@]}" "$ignite" >"$work/ignite.log" 2>&1 &
ignite_pid=$!
pids+=("$ignite_pid")

main=""
for _ in $(seq 600); do
  main=$(DISPLAY=$display xdotool search --all --onlyvisible --pid "$ignite_pid" --name '^Ignite( \[.*\])?$' 2>/dev/null | head -n1 || true)
  [[ -n "$main" ]] && break
  kill -0 "$ignite_pid" 2>/dev/null || { cat "$work/ignite.log" >&2; fail "ignite exited before showing its window"; }
  sleep 0.1
done
[[ -n "$main" ]] || { cat "$work/ignite.log" >&2; fail "no Ignite window appeared"; }

# A window that has only just been mapped may not take the key yet: try a few times.
for _ in 1 2 3 4 5; do
  DISPLAY=$display xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4 2>/dev/null || true
  for _ in $(seq 40); do kill -0 "$ignite_pid" 2>/dev/null || break 2; sleep 0.1; done
done
if kill -0 "$ignite_pid" 2>/dev/null; then
  cat "$work/ignite.log" >&2
  fail "ignite did not close on Alt+F4"
fi
wait "$ignite_pid" || fail "ignite exited with status $?"

settings="$home/.config/Ignite/Ignite.ini"
[[ -f "$settings" ]] || { find "$home" >&2; fail "no settings file at $settings"; }
grep -q '^\[Main\]' "$settings" || fail "$settings has no [Main] section"
[[ ! -e "$(dirname "$ignite")/Ignite.ini" ]] || fail "ignite wrote Ignite.ini beside itself"
echo "ok: $ignite wrote $settings"
