#!/usr/bin/python3
"""Prints the AT-SPI object events of the session, one JSON object a line
(type, role, name, detail1), as a screen reader would receive them; "ready"
first, once it listens. Ended by its parent."""
import json
import sys

import pyatspi


def report(event):
    try:
        line = {"type": event.type, "role": event.source.getRoleName(), "name": event.source.name,
                "detail1": event.detail1}
    except Exception:  # the source is gone already
        return
    print(json.dumps(line, ensure_ascii=False), flush=True)


pyatspi.Registry.registerEventListener(report, "object")
print("ready", flush=True)
pyatspi.Registry.start()
sys.exit(0)
