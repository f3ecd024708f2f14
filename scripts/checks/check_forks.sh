#!/usr/bin/env bash
# Checks that playing starts no process: runs the game under a virtual X
# server and strace, with the sound on and SDL free to find the machine's
# audio, starts a sliding game (F2) and presses 400 arrow keys, then lists
# every process the game created (clone without CLONE_VM, fork, vfork),
# those before the first key apart. Fails when the keys made any.
#   scripts/checks/check_forks.sh [PICTURE]   PICTURE: played cut into 4 x 4 pieces
set -euo pipefail
picture=${1:-}
source "$(dirname "$0")/xvfb_session.sh"
pikora_build
pikora_need strace procps
pikora_xvfb_start 1280x800
trap 'pikora_xvfb_stop' EXIT
# As on a player's machine: no fixed audio driver, no bus address.
unset SDL_AUDIODRIVER DBUS_SESSION_BUS_ADDRESS

{
  echo "[PIKORA]"
  echo "SOUND=1"
  if [ -n "$picture" ]; then
    echo "TYPE=3"
    echo "GAME=1"
    echo "PIECESX=4"
    echo "PIECESY=4"
    echo "FILE=$(readlink -f "$picture")"
  fi
} >"$PIKORA_RUN_DIR/pikora.ini"

trace=$PIKORA_RUN_DIR/trace
cd "$PIKORA_RUN_DIR"
strace -f -e trace=clone,clone3,fork,vfork -o "$trace" "$PIKORA_EXE" >"$PIKORA_RUN_DIR/game.log" 2>&1 &
game=$!
id=$(pikora_wait_window)
[ -n "$id" ] || { echo "no window"; cat "$PIKORA_RUN_DIR/game.log"; kill "$(pgrep -P "$game")" 2>/dev/null; exit 2; }
sleep 2  # the picture, if any, is on the board and the first paint done
pikora_focus "$id"
before=$(wc -l <"$trace")
xdotool key F2
sleep 0.5
for _ in $(seq 100); do
  xdotool key --delay 2 Left Up Right Down
done
sleep 1
# The game is strace's child; strace ends with it.
kill "$(pgrep -P "$game")" 2>/dev/null || true
wait "$game" 2>/dev/null || true

# A new process: a clone or clone3 without CLONE_VM (a thread shares the
# memory), or fork and vfork themselves.
spawns() { grep -E 'fork\(|clone3?\(' | grep -v 'CLONE_VM' || true; }
startup=$(head -n "$before" "$trace" | spawns)
play=$(tail -n +"$((before + 1))" "$trace" | spawns)
echo "processes started before the first key: $(printf '%s' "$startup" | grep -c . || true)"
[ -n "$startup" ] && printf '%s\n' "$startup" | sed 's/^/  /'
echo "processes started by F2 and 400 arrow keys: $(printf '%s' "$play" | grep -c . || true)"
[ -n "$play" ] && printf '%s\n' "$play" | sed 's/^/  /'
[ -z "$play" ]
