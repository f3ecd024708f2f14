#!/usr/bin/python3
"""Prints what a screen reader gets from Pikora over AT-SPI: the board, the
clock and the menu items (role, name, description, value), and the board's
description again after each key given on the command line has been sent
with xdotool. Run by atspi_check.sh inside a D-Bus session."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

heard = []


def listen(event):
    heard.append(f"{event.type} {event.source.getRoleName()}: {event.source.description or event.source.name!r}")


def pump(seconds):
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        context.iteration(False)
        time.sleep(0.01)


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name and app.name.lower().startswith("pikora"):
                return app
        time.sleep(0.1)
    sys.exit("pikora is not on the accessibility bus")


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    text = f"{node.getRoleName()} name={node.name!r}"
    if node.description:
        text += f" description={node.description!r}"
    try:
        value = node.queryValue()
        text += f" value={value.currentValue:g}"
    except NotImplementedError:
        pass
    return text


def main(keys):
    app = find_app()
    board = clock = None
    items = []
    for node, depth in walk(app):
        role = node.getRoleName()
        if role == "canvas":
            board = node
        elif "Elapsed time" in (node.name or ""):
            clock = node
        elif role in ("menu item", "check menu item", "radio menu item"):
            items.append(node.name)
    print("board:", describe(board) if board else "not found")
    print("clock:", describe(clock) if clock else "not found")
    print(f"menu items: {len(items)}, with a tab: {sum(1 for n in items if chr(9) in n)}")
    print("  first items:", items[:8])
    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-description")
    for key in keys:
        heard.clear()
        subprocess.run(["xdotool", "key", key], check=True)
        pump(0.6)
        print(f"after {key}:", describe(board))
        for line in heard:
            print("   event", line)
    if clock:
        print("clock:", describe(clock))


if __name__ == "__main__":
    main(sys.argv[1:])
