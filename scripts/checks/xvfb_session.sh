# Sourced by the scripts that run Pikora under a virtual X server (the checks
# here, the screenshot makers in scripts/docs/, the benchmarks of the whole
# game): builds the game, copies it into a scratch folder as a portable copy
# (an empty pikora.ini beside it, so its settings and best times land there,
# not in the user's data folder) and starts Xvfb on a free display.
# Run by ctest, $PIKORA_GAME names the game already built: nothing is built
# or installed then, and a tool that is missing makes the script exit with
# 77, which ctest reports as skipped. $PIKORA_SHOTS is the folder the
# screenshots go to (docs/ by default).
#   pikora_need PACKAGE...    installs what is missing (or skips, see above)
#   pikora_build              the tools every session needs, and the game
#   pikora_xvfb_start [WxH]   sets DISPLAY, PIKORA_RUN_DIR, PIKORA_EXE
#   pikora_wm_start           starts openbox on that display (PIKORA_WM_PID)
#   pikora_launch [ARG...]    starts the game, waits for its window; sets
#                             game (its pid) and window (its id), or fails
#   pikora_focus WINDOW       gives WINDOW the keyboard focus, waiting for it
#   pikora_shot NAME [DELAY]  a screenshot of the whole screen into $PIKORA_SHOTS/NAME
#   pikora_xvfb_stop          ends the game, the window manager, Xvfb and the scratch folder
# A check that stops on a failing command says which one, so that a failure
# seen only on a busy CI machine can be read from its log.
set -E
trap 'echo "$(basename "$0"): line $LINENO: \"$BASH_COMMAND\" failed" >&2' ERR
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${PIKORA_BUILD_DIR:-$root/build}
PIKORA_SHOTS=${PIKORA_SHOTS:-$root/docs}

pikora_need() {
  if [ -z "${PIKORA_GAME:-}" ]; then
    bash "$root/scripts/deps.sh" "$@"
    return
  fi
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$(basename "$0"): skipped, $p is not installed (bash scripts/deps.sh --tests installs it)"
      exit 77
    fi
  done
}

pikora_build() {
  pikora_need xvfb xdotool imagemagick
  [ -n "${PIKORA_GAME:-}" ] && return
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target pikora -j "${PIKORA_JOBS:-$(nproc)}" >/dev/null
}

pikora_xvfb_start() {
  local size=${1:-1280x800}
  PIKORA_RUN_DIR=$(mktemp -d)
  cp "${PIKORA_GAME:-$build/src/app/pikora}" "$PIKORA_RUN_DIR/pikora"
  : >"$PIKORA_RUN_DIR/pikora.ini"
  PIKORA_EXE=$PIKORA_RUN_DIR/pikora
  mkdir -m 700 -p "$PIKORA_RUN_DIR/xdg"
  export XDG_RUNTIME_DIR=$PIKORA_RUN_DIR/xdg
  # Whatever would still reach the data folder stays in the scratch folder.
  export XDG_DATA_HOME=$PIKORA_RUN_DIR/data
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  local fdfile=$PIKORA_RUN_DIR/display
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fdfile" 2>/dev/null &
  PIKORA_XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  [ -s "$fdfile" ] || { echo "$(basename "$0"): Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$fdfile")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# A window manager that places the frame and gives it a title bar, as a
# desktop does.
pikora_wm_start() {
  pikora_need openbox x11-utils
  openbox >/dev/null 2>&1 &
  PIKORA_WM_PID=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
}

# Waits until the main window is mapped; prints its window id.
# Up to 30 s: a start under strace on a machine busy with a parallel test
# run has been seen to take more than ten.
pikora_wait_window() {
  local id="" deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name '^Pikora$' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.025
  done
  echo "$id"
}

pikora_launch() {
  "$PIKORA_EXE" "$@" >/dev/null 2>&1 &
  game=$!
  window=$(pikora_wait_window)
  [ -n "$window" ] || { echo "$(basename "$0"): the main window did not appear" >&2; exit 1; }
}

# A key sent before the window manager has handed the frame the focus goes
# nowhere (seen on a two-core machine running the suite in parallel), so the
# focus is asked for again until the X server reports it, for up to 15 s.
pikora_focus() {
  local deadline=$((SECONDS + 15)) focused
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
    focused=$(xdotool getwindowfocus 2>/dev/null || true)
    [ -n "$focused" ] && [ "$((focused))" -eq "$(($1))" ] && return 0
    sleep 0.1
  done
  echo "$(basename "$0"): the window $1 did not get the focus" >&2
  return 1
}

pikora_shot() {
  sleep "${2:-0.7}"
  mkdir -p "$PIKORA_SHOTS"
  import -window root "$PIKORA_SHOTS/$1"
  echo "saved $PIKORA_SHOTS/$1"
}

# The game, when one was started, ends first: a SIGTERM makes it keep its
# game and settings in the scratch folder, and a folder removed while it
# still writes there cannot be removed (seen once in a parallel run).
pikora_xvfb_stop() {
  if [ -n "${game:-}" ]; then
    kill "$game" 2>/dev/null || true
    for _ in $(seq 100); do
      kill -0 "$game" 2>/dev/null || break
      sleep 0.05
    done
    kill -9 "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  [ -n "${PIKORA_WM_PID:-}" ] && kill "$PIKORA_WM_PID" 2>/dev/null || true
  [ -n "${PIKORA_XVFB_PID:-}" ] && kill "$PIKORA_XVFB_PID" 2>/dev/null || true
  wait "${PIKORA_XVFB_PID:-}" 2>/dev/null || true
  [ -n "${PIKORA_RUN_DIR:-}" ] && { rm -rf "$PIKORA_RUN_DIR" 2>/dev/null || rm -rf "$PIKORA_RUN_DIR" || true; }
}
