#!/usr/bin/env bash
# The game in a window on a virtual X server, destroyed from outside (as `xdotool windowclose` or a
# window manager does): it must save and exit 0 with no X error, and keep the window's size and
# place for the next run, which must open there. Skips (77) without Xvfb or xdotool.
# Usage: window_destroyed.sh GAME WORK
set -uo pipefail
game="$1"
work="$2"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/deps"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work/home"
mkdir -p -m 700 "$work/runtime"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY

# A server of its own on the first free display number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1280x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 77; }
export DISPLAY=":$(head -n1 "$work/display")"

# Starts the game, waits for its window and prints the window's id.
start() {
  "$game" --verbose "$@" >"$work/game.log" 2>&1 &
  pid=$!
  # A sanitizer build opening a GL window beside the rest of the test run can take many seconds.
  for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name Hullcraft 2>/dev/null | head -n1)
    [ -n "$window" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the game opened no window:"; cat "$work/game.log"
  kill "$pid" 2>/dev/null
  exit 1
}

# Destroys the window under the game and checks how the game ended.
destroy() {
  xdotool windowclose "$window"
  for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the game kept running after its window was destroyed"
    kill -9 "$pid"
    exit 1
  fi
  wait "$pid"
  status=$?
  if [ "$status" -ne 0 ] || grep -q "X Error" "$work/game.log"; then
    echo "the game ended with status $status after its window was destroyed:"
    cat "$work/game.log"
    exit 1
  fi
}

start --window 500x900
sleep 1
xdotool windowmove --sync "$window" 37 45 2>/dev/null || xdotool windowmove "$window" 37 45
sleep 0.5
destroy
store="$XDG_DATA_HOME/hullcraft/hullcraft.db"
[ -s "$store" ] || { echo "no saved game at $store after the window was destroyed"; exit 1; }
if ! "$game" --export-save "$work/save.json" >"$work/export.log" 2>&1 || ! grep -q '"' "$work/save.json"; then
  echo "the saved game left behind does not export:"; cat "$work/export.log"
  exit 1
fi
placement="$XDG_DATA_HOME/hullcraft/window-placement"
[ "$(cat "$placement" 2>/dev/null)" = "37 45 500 900" ] || {
  echo "the window's place and size were kept as '$(cat "$placement" 2>/dev/null)', not '37 45 500 900'"
  exit 1
}

# The next run opens where the last one was left, at its size.
start
sleep 1
geometry=$(xdotool getwindowgeometry "$window")
destroy
case "$geometry" in
  *"Position: 37,45 "*"Geometry: 500x900"*) ;;
  *) echo "the second run's window is not where the first was left: $geometry"; exit 1 ;;
esac
echo "destroyed windows saved and ended cleanly; the window came back at 37,45 500x900"
