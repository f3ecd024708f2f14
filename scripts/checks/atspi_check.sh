#!/usr/bin/env bash
# What a screen reader gets: starts Pikora under a virtual X server with an
# accessibility bus (dbus-run-session, at-spi2-core) and prints the board's,
# the clock's and the menu items' names, descriptions and values as AT-SPI
# gives them, before and after a scramble (F2) and a few moves. Debian's
# python3 runs the script: pyatspi is a Debian package.
set -euo pipefail
source "$(dirname "$0")/xvfb_session.sh"
pikora_build
pikora_need at-spi2-core python3-pyatspi dbus
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${1:-}" != --in-session ]; then
  exec dbus-run-session -- bash "$0" --in-session
fi
pikora_xvfb_start 1280x800
trap 'kill "${game:-}" 2>/dev/null || true; pikora_xvfb_stop' EXIT
# Qt speaks AT-SPI when asked to, as a desktop with a screen reader on asks.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 0.5
pikora_launch
sleep 1
xdotool windowfocus --sync "$window"
sleep 0.3
/usr/bin/python3 "$(dirname "$0")/atspi_tree.py" F2 Left Up Right
