# Sourced by the scripts that run Pikora under a virtual X server: builds the
# game, copies it into a scratch folder (so its settings and best times land
# there, not in the build) and starts Xvfb on a free display.
#   pikora_xvfb_start [WxH]   sets DISPLAY, PIKORA_RUN_DIR, PIKORA_EXE
#   pikora_xvfb_stop          ends Xvfb and removes the scratch folder
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${PIKORA_BUILD_DIR:-$root/build}

pikora_build() {
  bash "$root/scripts/deps.sh" xvfb xdotool imagemagick
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target pikora -j "$(nproc)" >/dev/null
}

pikora_xvfb_start() {
  local size=${1:-1280x800}
  PIKORA_RUN_DIR=$(mktemp -d)
  cp "$build/src/app/pikora" "$PIKORA_RUN_DIR/"
  PIKORA_EXE=$PIKORA_RUN_DIR/pikora
  mkdir -m 700 -p "$PIKORA_RUN_DIR/xdg"
  export XDG_RUNTIME_DIR=$PIKORA_RUN_DIR/xdg
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  local fdfile=$PIKORA_RUN_DIR/display
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fdfile" 2>/dev/null &
  PIKORA_XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$fdfile" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -n1 "$fdfile")"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

# Waits until the main window is mapped; prints its window id.
pikora_wait_window() {
  local id=""
  for _ in $(seq 400); do
    id=$(xdotool search --onlyvisible --name '^Pikora$' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.025
  done
  echo "$id"
}

pikora_xvfb_stop() {
  [ -n "${PIKORA_XVFB_PID:-}" ] && kill "$PIKORA_XVFB_PID" 2>/dev/null || true
  wait "${PIKORA_XVFB_PID:-}" 2>/dev/null || true
  [ -n "${PIKORA_RUN_DIR:-}" ] && rm -rf "$PIKORA_RUN_DIR"
}
