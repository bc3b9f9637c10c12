"""The program's own tables, read from its sources, so that the soak covers whatever they hold:
the steering keys (input/SteeringKeys.cpp) and the Visual page's boxes, menus and shape buttons
(config/VisualPage.cpp). The shapes the soak takes from the running program's shape list."""

import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def _source(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def _block(text, name):
    """The braces' contents of the table declared as name (the first "{" after it to its match)."""
    start = re.search(r"\b" + name + r"\s*\[[^\]]*\]\s*=\s*\{", text).end() - 1
    depth = 0
    for at in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[at], 0)
        if depth == 0:
            return text[start + 1:at]
    raise ValueError("no end to " + name)


def steering_keys():
    """Every steering key as xdotool names it: the keys that turn a setting over, then the others."""
    text = _source("input/SteeringKeys.cpp")
    keys = re.findall(r"\{'(.)', SettingRow\(", _block(text, "settingKeys"))
    keys += re.findall(r"case '(.)':", text)
    return sorted({k.lower() for k in keys})


def _ids(table):
    return re.findall(r"\b(IDC_\w+)", _block(_source("config/VisualPage.cpp"), table))


def setting_boxes():
    """The resource names of the Visual page's check boxes."""
    return _ids("settingBoxes")


def setting_lists():
    """The resource names of the Visual page's menus."""
    return _ids("settingLists") if "settingLists[" in _source("config/VisualPage.cpp") else []


def shape_buttons():
    """The resource names of the Visual page's shape buttons."""
    return _ids("shapeButtons")


if __name__ == "__main__":
    print("keys", steering_keys())
    print("boxes", setting_boxes())
    print("lists", setting_lists())
    print("buttons", shape_buttons())
