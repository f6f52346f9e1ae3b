#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running quiz's accessibility tree through AT-SPI, as a screen reader does, and
# checks it against what the pupil sees: the start/next button, the five answer buttons named
# by the current answers, and the language boxes with the ticked one checked.
#
# usage: screen_reader.py <next caption> <ticked box> <other box> <answer>... (UTF-8)
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find_application(name, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.1)
    return None


def walk(node, found):
    role = node.get_role()
    if role in (Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX):
        found.append(node)
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            walk(child, found)


def main():
    next_caption, ticked, other = sys.argv[1:4]
    answers = sys.argv[4:]
    app = find_application("velmor", 20)
    if app is None:
        print("FAIL: no application named velmor on the accessibility bus")
        return 1
    controls = []
    walk(app, controls)
    buttons = [c.get_name() for c in controls if c.get_role() == Atspi.Role.PUSH_BUTTON]
    boxes = {c.get_name(): c for c in controls if c.get_role() == Atspi.Role.CHECK_BOX}
    print("push buttons: " + " | ".join(buttons))
    print("check boxes: " + " | ".join(boxes))
    failed = False
    if sorted(buttons) != sorted(answers + [next_caption]):
        print("FAIL: the push buttons are not the five answers and %r" % next_caption)
        failed = True
    for name, checked in ((ticked, True), (other, False)):
        box = boxes.get(name)
        if box is None:
            print("FAIL: no check box named %r" % name)
            failed = True
        elif box.get_state_set().contains(Atspi.StateType.CHECKED) != checked:
            print("FAIL: the check box %r is %s" % (name, "not checked" if checked else "checked"))
            failed = True
    if not failed:
        print("ok: the screen reader finds the five answers, %r, and %r checked" % (next_caption, ticked))
    return 1 if failed else 0


sys.exit(main())
