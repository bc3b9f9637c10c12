"""Fails on any import of a built saver that the oldest supported system may not have.

    check_imports.py OBJDUMP ALLOW_LIST FILE...

Reads each file's import table with the toolchain's objdump and its header with pe_file: every
imported function must be in a group of the allow-list that names the file, and the header must
not ask for a newer system than the floor (4.0 for the 32-bit file, 5.2 for the 64-bit one).
The allow-list is plain text:

    [DLL FILE...]       starts a group: functions of DLL allowed in the named files
    # ...               comments: each group says where its facts come from
    Name                one function a line
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pe_file  # noqa: E402

# Highest operating-system and subsystem versions the header may ask for: Windows 95/98 (4.0) for
# the 32-bit file, Windows XP x64 / Server 2003 (5.2) for the 64-bit one.
FLOOR_VERSION = {False: (4, 0), True: (5, 2)}


def read_allow_list(path):
    """{(DLL upper-case, file name): set of functions}."""
    allowed = {}
    group = None
    with open(path) as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            m = re.match(r"^\[(\S+)((?:\s+\S+)+)\]$", line)
            if m:
                group = [(m.group(1).upper(), name) for name in m.group(2).split()]
                continue
            if group is None:
                raise SystemExit("%s:%d: a function before the first group" % (path, number))
            for k in group:
                allowed.setdefault(k, set()).add(line)
    return allowed


def imports(objdump, path):
    """[(DLL upper-case, function)] from objdump -p; an import by ordinal reads as '#N'."""
    out = subprocess.run([objdump, "-p", path], check=True, capture_output=True, text=True).stdout
    found = []
    dll = None
    for line in out.splitlines():
        m = re.match(r"^\s*DLL Name: (\S+)", line)
        if m:
            dll = m.group(1).upper()
            continue
        if dll is None:
            continue
        if not line.strip():
            continue
        m = re.match(r"^\s+[0-9a-f]+\s+(\d+)\s+(\S+)\s*$", line)
        if m:
            found.append((dll, m.group(2)))
            continue
        m = re.match(r"^\s+[0-9a-f]+\s+<none>\s+([0-9a-f]+)\s*$", line)
        if m:
            found.append((dll, "#%d" % int(m.group(1), 16)))
            continue
        if not line.startswith("\t") and not line.startswith(" "):
            dll = None  # the import tables have ended
    return found


def check(objdump, allowed, path):
    name = os.path.basename(path)
    problems = []
    pe = pe_file.PeFile(path)
    floor = FLOOR_VERSION[pe.is64]
    for what, version in (("operating-system", (pe.os_version_major, pe.os_version_minor)),
                          ("subsystem", (pe.subsystem_version_major, pe.subsystem_version_minor))):
        if version > floor:
            problems.append("%s: %s version %d.%d is above %d.%d" % ((name, what) + version + floor))
    found = imports(objdump, path)
    if not found:
        problems.append("%s: no imports read (objdump output not understood?)" % name)
    for dll, function in found:
        if function not in allowed.get((dll, name), set()):
            problems.append("%s: %s!%s is not on the allow-list" % (name, dll, function))
    return problems, len(found)


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    objdump, allow_list, files = argv[1], argv[2], argv[3:]
    allowed = read_allow_list(allow_list)
    failed = 0
    for path in files:
        problems, count = check(objdump, allowed, path)
        for p in problems:
            print(p)
        failed += len(problems)
        print("%s: %d imports, %d problems" % (os.path.basename(path), count, len(problems)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
