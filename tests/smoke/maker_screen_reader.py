#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the quiz maker's findings through AT-SPI, mends the questions file on disk, waits until
# the findings are gone, presses "Make the quiz" through the button's action and waits for the
# question file of the quiz made.
#
# usage: maker_screen_reader.py <questions file> <question file the make writes>
import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The actions' plain names (get_action_name) are what the Qt bridge answers in every locale;
# Debian 12's AT-SPI marks that call deprecated without a replacement other than the localised one.
warnings.simplefilter("ignore", DeprecationWarning)

MENDED = """? Яка столиця України?
+ Київ
- Львів
- Одеса
- Харків
- Дніпро

? Яка річка тече через Київ?
+ Дніпро
- Дунай
- Десна
- Дністер
- Південний Буг
"""


def until(seconds, probe):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.1)
    return None


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "velmor-maker":
            return app
    return None


def find(node, role, name):
    if node.get_role() == role and node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            found = find(child, role, name)
            if found is not None:
                return found
    return None


def items(lst):
    names = []
    for i in range(lst.get_child_count()):
        child = lst.get_child_at_index(i)
        if child is not None and child.get_role() == Atspi.Role.LIST_ITEM:
            names.append(child.get_name())
    return names


def main():
    source, made = sys.argv[1:3]
    app = until(20, application)
    if app is None:
        print("FAIL: no application named velmor-maker on the accessibility bus")
        return 1
    findings = until(10, lambda: find(app, Atspi.Role.LIST, "Findings"))
    if findings is None:
        print("FAIL: no list named Findings")
        return 1
    wanted = ("line 2, column 8: error: ", "line 8: error: ")

    def broken():
        names = items(findings)
        return names if all(any(n.startswith(w) for n in names) for w in wanted) else None

    names = until(10, broken)
    if names is None:
        print("FAIL: the findings read %r, not the errors of lines 2 and 8" % items(findings))
        return 1
    print("findings: " + " | ".join(names))

    # Saved as editors do: a new file renamed over the old one.
    with open(source + ".new", "w", encoding="utf-8") as f:
        f.write(MENDED)
    os.rename(source + ".new", source)
    if until(10, lambda: items(findings) == [] or None) is None:
        print("FAIL: the findings after the mend read %r" % items(findings))
        return 1
    print("ok: the findings are gone after the mend")

    button = find(app, Atspi.Role.PUSH_BUTTON, "Make the quiz")
    if button is None or not button.get_state_set().contains(Atspi.StateType.ENABLED):
        print("FAIL: no enabled push button named 'Make the quiz'")
        return 1
    names = [button.get_action_name(i) for i in range(button.get_n_actions())]
    if "Press" not in names:
        print("FAIL: 'Make the quiz' offers the actions %r, no Press" % names)
        return 1
    button.do_action(names.index("Press"))
    if until(60, lambda: os.path.exists(made)) is None:
        print("FAIL: no %s within 60 s of the press" % made)
        return 1
    print("ok: the press made " + made)
    return 0


sys.exit(main())
