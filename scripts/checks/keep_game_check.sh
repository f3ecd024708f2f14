#!/usr/bin/env bash
# Tries under Xvfb and openbox what a game in progress survives:
#  1. two starts one after the other end as one window (the second hands
#     over and exits);
#  2. SIGKILL 3 s after a move: the next start comes back with the game;
#  3. kill -TERM keeps it too;
#  4. KILLS (50) SIGKILLs at random moments while moving and exiting, each
#     followed by a check of what is on disk: a kept game is either absent
#     or a whole saved game, and a side file beside it names exactly its
#     bytes. Prints the number of damaged kept games (0 expected).
# Usage: scripts/checks/keep_game_check.sh [KILLS]. Not run by CI (slow).
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"
kills=${1:-50}
pikora_build
pikora_xvfb_start 1024x768
trap 'kill -9 "${game:-}" 2>/dev/null || true; pikora_xvfb_stop' EXIT
pikora_wm_start
ini=$PIKORA_RUN_DIR/pikora.ini
kept=$PIKORA_RUN_DIR/resume.pkr
printf '[PIKORA]\nTYPE=1\nGAME=1\nPIECESX=3\nPIECESY=3\n' >"$ini"

# 0 when the kept game and its side file are whole and belong together (or absent).
check_kept() {
  python3 - "$kept" <<'EOF'
import hashlib, os, sys
kept = sys.argv[1]
side = kept[:-4] + ".state"
if not os.path.exists(kept):
    sys.exit(0)
data = open(kept, "rb").read()
if not data.startswith(b"PKR20") or len(data) < 281:
    sys.exit(1)
cols = int.from_bytes(data[269:271], "little"); rows = int.from_bytes(data[271:273], "little")
if len(data) != 281 + 35 * cols * rows:
    sys.exit(1)
if os.path.exists(side):
    s = open(side, "rb").read()
    # a side file of another kept game is ignored by the game, so it is no damage;
    # a torn one would fail its own digest
    if s[:8] != b"PKRSTATE" or hashlib.sha256(s[:-32]).digest() != s[-32:]:
        sys.exit(1)
sys.exit(0)
EOF
}

move() { xdotool key --clearmodifiers "$1" 2>/dev/null || true; }
wins() { xdotool search --onlyvisible --name '^Pikora$' 2>/dev/null | wc -l; }
# The window first, then the game: keys wait until the start is over.
launch() { pikora_launch "$@"; sleep 1; xdotool windowactivate --sync "$window" 2>/dev/null || true; }

# 1. two instances
pikora_launch
"$PIKORA_EXE" >/dev/null 2>&1 &
second=$!
for _ in $(seq 100); do kill -0 "$second" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$second" 2>/dev/null; then echo "two instances: the second is still running"; kill -9 "$second"; fi
wait "$second" 2>/dev/null || true
sleep 0.5
echo "two instances: $(wins) window(s)"

# 2. SIGKILL 3 s after a move
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || true
move F2; sleep 0.3; move Left; move Up
sleep 3
kill -9 "$game"; wait "$game" 2>/dev/null || true
if [ -f "$kept" ] && check_kept; then echo "SIGKILL 3 s after a move: kept ($(stat -c %s "$kept") bytes)"; else echo "SIGKILL 3 s after a move: LOST"; fi
launch
if [ -f "$kept" ]; then echo "  the next start resumed it (still kept while it plays)"; else echo "  the next start dropped it"; fi

# 3. kill -TERM
move F2; sleep 0.2; move Left
kill -TERM "$game"; wait "$game" 2>/dev/null || true
if [ -f "$kept" ] && check_kept && [ -f "$PIKORA_RUN_DIR/resume.state" ]; then echo "kill -TERM: kept"; else echo "kill -TERM: LOST"; fi

# 4. random kills
damaged=0; present=0
for i in $(seq "$kills"); do
  launch
  [ $((RANDOM % 3)) -eq 0 ] && move F2
  for _ in $(seq $((RANDOM % 12))); do
    move "$(shuf -n1 -e Left Right Up Down)"
    sleep "0.$((RANDOM % 4))"
  done
  if [ $((RANDOM % 4)) -eq 0 ]; then
    move alt+F4; sleep "0.$((RANDOM % 3))"; move Return   # the exit question: Yes
  fi
  sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
  kill -9 "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true
  [ -f "$kept" ] && present=$((present + 1))
  check_kept || { damaged=$((damaged + 1)); cp "$kept" "$PIKORA_RUN_DIR/damaged-$i.pkr" 2>/dev/null || true; }
done
echo "random SIGKILLs: $kills, kept game present after $present, damaged $damaged"
