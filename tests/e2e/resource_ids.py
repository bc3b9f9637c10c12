"""The IDs and window-class names of resources/resource.h, read from the header itself, so the
tests use the numbers that the program was built with:

    import resource_ids as rid
    rid.IDC_SPEED            # 1002
    rid.SAVER_WINDOW_CLASS   # "ScrClass"

The header holds plain `#define NAME value` lines (decimal numbers or quoted strings) and
comments; any other line in it is an error here rather than a silently missing name.
"""

import os
import re

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "resource.h")

_DEFINE_RE = re.compile(r'^#define\s+(\w+)\s+(\d+|"[^"\\]*")\s*(?://.*)?$')


def read(path=HEADER):
    """{name: int or str} of every #define in the header."""
    values = {}
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("//") or line == "#pragma once":
                continue
            m = _DEFINE_RE.match(line)
            if not m:
                raise ValueError("%s:%d: not a plain #define: %s" % (path, number, line))
            name, value = m.groups()
            values[name] = value[1:-1] if value.startswith('"') else int(value)
    return values


globals().update(read())
