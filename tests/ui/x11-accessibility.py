# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running editor through AT-SPI as a screen reader does; types with xdotool.
# usage: x11-accessibility.py CAPTIONS_FILE (one caption a line, in slot order)
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib



def unescaped(field):
    """A caption as vornctl layout writes it ("\\\\", "\\xHH"), as the screen shows it."""
    raw = re.sub(rb"\\(\\|x[0-9a-fA-F]{2})",
                 lambda m: b"\\" if m.group(1) == b"\\" else bytes([int(m.group(1)[1:], 16)]),
                 field)
    return raw.decode("cp437")


captions = [unescaped(line.rstrip(b"\n")) for line in open(sys.argv[1], "rb")]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def find(node, predicate, depth=0):
    if predicate(node):
        return node
    if depth > 12:
        return None
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(50):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Vorn":
                return app
        time.sleep(0.2)
    sys.exit("the editor is not on the accessibility bus")


events = []


def heard(event):
    events.append((event.type, event.source.name if event.source else "", event.detail1,
                   event.any_data))


def pump(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def keys(*args):
    subprocess.run(["xdotool"] + list(args), check=True)
    pump(0.8)


app = application()
view = find(app, lambda n: n.name == "Keyboard" and n.getRole() != pyatspi.ROLE_PUSH_BUTTON)
check(view is not None, "the drawn keyboard is in the tree")
if view is None:
    sys.exit(1)
buttons = [view.getChildAtIndex(i) for i in range(view.childCount)]
buttons = [b for b in buttons if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
check(len(buttons) == len(captions), f"{len(buttons)} key cap buttons, {len(captions)} caps")
names = [b.name for b in buttons]
check(names == captions, f"the buttons are named by the captions in order: {[(a, b) for a, b in zip(names, captions) if a != b][:5]}")
line = find(view, lambda n: n.getRole() in (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT))
check(line is not None and line.name == "Key content", "the content line is an editable text")
labels = [view.getChildAtIndex(i).name for i in range(view.childCount)
          if view.getChildAtIndex(i).getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC)]
check("ASCII Mode" in labels, f"the mode is readable: {labels}")
check(any(label.startswith("Total space left (bytes): ") for label in labels),
      "the free space is readable")
check(any(label.startswith("Port Name: ") for label in labels), "the port is readable")

pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused",
                                       "object:text-changed:insert", "object:text-caret-moved")
keys("key", "--delay", "60", "shift+Right")
states = buttons[1].getState()
check(states.contains(pyatspi.STATE_FOCUSED), "the selected key is focused after Shift+Right")
check(states.contains(pyatspi.STATE_SELECTED), "the selected key is selected")
check(not buttons[0].getState().contains(pyatspi.STATE_SELECTED), "the first key is no more")
check(any(t.startswith("object:state-changed:focused") and name == captions[1] and d == 1
          for t, name, d, _ in events), f"focus announced on {captions[1]}: {events}")

events.clear()
keys("type", "--delay", "60", "Tea")
text = line.queryText()
check(text.getText(0, -1) == "Tea", f"the content line says {text.getText(0, -1)!r}")
check(text.caretOffset == 3, f"the caret is at {text.caretOffset}")
inserted = "".join(str(data) for t, _, _, data in events if t.startswith("object:text-changed:insert"))
check(inserted == "Tea", f"insertions announced: {inserted!r}")
check(any(t.startswith("object:text-caret-moved") for t, _, _, _ in events), "caret moves announced")
check("Key text: Tea" in buttons[1].description, f"the key describes its text: {buttons[1].description!r}")

if failures:
    sys.exit(1)
print(f"screen reader view: {len(buttons)} key caps, focus and typing followed")
