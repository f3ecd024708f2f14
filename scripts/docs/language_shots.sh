#!/usr/bin/env bash
# The frame and a dialog in German and in Japanese, as a player whose
# desktop speaks the language sees them, to look at for texts cut off:
# docs/lang-<lang>-frame.png (a scrambled game, the status panes, the Pieces
# menu open), docs/lang-<lang>-pieces.png (Custom pieces) and
# docs/lang-<lang>-about.png. Japanese needs a font with its characters:
# fonts-noto-cjk, as on every Japanese desktop.
set -euo pipefail
source "$(dirname "$0")/../checks/xvfb_session.sh"
pikora_build
pikora_need fonts-noto-cjk
pikora_xvfb_start 1024x700
trap 'kill "${game:-}" 2>/dev/null || true; pikora_xvfb_stop' EXIT
pikora_wm_start

# The menus' access keys in each language (the phrase books').
declare -A pieces=([de]=t [ja]=p) custom=([de]=t [ja]=p) help=([de]=h [ja]=h) about=([de]=b [ja]=a)
for lang in de ja; do
  LANGUAGE=$lang pikora_launch
  sleep 1
  xdotool windowfocus --sync "$window"
  xdotool key F2
  sleep 0.3
  xdotool key "alt+${pieces[$lang]}"
  pikora_shot "lang-$lang-frame.png"
  xdotool key "${custom[$lang]}"
  pikora_shot "lang-$lang-pieces.png"
  xdotool key Escape
  sleep 0.3
  xdotool windowfocus --sync "$window"
  xdotool key "alt+${help[$lang]}"
  sleep 0.3
  xdotool key "${about[$lang]}"
  pikora_shot "lang-$lang-about.png"
  xdotool key Escape
  kill "$game"
  wait "$game" 2>/dev/null || true
done
