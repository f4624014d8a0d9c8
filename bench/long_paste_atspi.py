#!/usr/bin/python3
"""Writes a file's text over AT-SPI (EditableText.SetTextContents) into the first point list of the
entry dialog of the calculator with the given process id, as bench/long_paste.sh's third way of
pasting, and prints in milliseconds the time until the program answers again.

Usage: long_paste_atspi.py PID FILE
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def find(obj, match):
    if match(obj):
        return obj
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        found = child is not None and find(child, match)
        if found:
            return found
    return None


def main():
    pid, path = int(sys.argv[1]), sys.argv[2]
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # The whole list may take the program a while: wait for it as long as the bench does.
    Atspi.set_timeout(600000, 600000)
    desktop = Atspi.get_desktop(0)
    app = None
    for _ in range(200):
        app = find(desktop, lambda o: o.get_role() == Atspi.Role.APPLICATION and o.get_process_id() == pid)
        if app:
            break
        time.sleep(0.05)
    app.set_cache_mask(Atspi.Cache.NONE)
    dialog = find(app, lambda o: o.get_role() == Atspi.Role.DIALOG and o.get_name() == "Multiple Point Entry")
    field = find(dialog, lambda o: o.get_role() == Atspi.Role.TEXT and o.get_name().endswith("point list"))
    start = time.monotonic()
    field.set_text_contents(text)
    field.get_character_count()
    print("%.1f" % ((time.monotonic() - start) * 1000))


main()
