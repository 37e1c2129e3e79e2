#!/usr/bin/env python3
"""What a screen reader reads of a running program, through the AT-SPI bus: the role, name, states
and actions of every node of its windows, one node a line, indented by depth. With --press NAME it
then runs the first action of the node of that name, as a screen reader's "click" does, and lists
the windows again.

Run it with the quiz screen sample on a private X server and session bus (python3-pyatspi,
at-spi2-core, dbus and xvfb installed), from the top folder, with the build in build-h3:

  xvfb-run -a dbus-run-session -- sh -c 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \\
      build-h3/tests/quiz/quiz_screen_sample mc & sleep 5; \\
      /usr/bin/python3 tests/quiz/atspi_listing.py quiz_screen_sample --press "B. Mars"; kill $!'
"""
import argparse
import sys
import time

import pyatspi


def find_application(name, wait_seconds=20):
    deadline = time.monotonic() + wait_seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.5)
    sys.exit(f"no application named {name!r} on the accessibility bus")


def describe(node):
    states = sorted(pyatspi.stateToString(state) for state in node.getState().getStates())
    try:
        action = node.queryAction()
        actions = [action.getName(index) for index in range(action.nActions)]
    except NotImplementedError:
        actions = []
    text = f"{node.getRoleName()} {node.name!r}"
    if node.description:
        text += f" ({node.description})"
    try:
        value = node.queryValue()
        text += f" value={value.currentValue:g} of {value.minimumValue:g}..{value.maximumValue:g}"
    except NotImplementedError:
        pass
    return f"{text} [{', '.join(states)}] actions={actions}"


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def listing(app):
    for depth, node in walk(app):
        print("  " * depth + describe(node))


def press(app, name):
    for _, node in walk(app):
        if node.name == name:
            node.queryAction().doAction(0)
            return
    sys.exit(f"no node named {name!r}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("application", help="the application's name on the bus, e.g. quiz_screen_sample")
    parser.add_argument("--press", metavar="NAME", help="then run the first action of the node so named")
    args = parser.parse_args()
    app = find_application(args.application)
    listing(app)
    if args.press:
        press(app, args.press)
        time.sleep(1)
        print(f"\n--- after pressing {args.press!r} ---")
        listing(app)


if __name__ == "__main__":
    main()
