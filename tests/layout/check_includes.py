#!/usr/bin/env python3
"""Fails on any #include of a project header that points up the stack of folders.

Only the files git tracks are checked, so that build folders of any name and other untracked files
are left alone; a tree that is not a git checkout (an unpacked source archive) is walked whole,
less its hidden folders and the build folders that CMake marks with a CMakeCache.txt.

The stack (the same as the libraries of the top-level CMakeLists.txt), lowest first; a folder may
include its own headers and those of lower levels, never those of its level's other folders or of
a higher level. Test folders take the level of the folder they test. The Windows binding (win) and
the X11 binding (x11) share a level, as do the programs (shell, linux and the web page's webhost):
none of them may use another.
"""
import pathlib
import re
import subprocess
import sys

LEVELS = [
    ["platform", "resources"],
    ["linalg"],
    ["polytope", "view"],
    ["scene"],
    ["raster"],
    ["input"],
    ["win", "x11"],
    ["settings"],
    ["config", "install"],
    ["shell", "linux", "webhost"],
    ["tools"],
]
LEVEL = {folder: n for n, folders in enumerate(LEVELS) for folder in folders}
# Test programs that stand outside the stack and may use any of it.
TOP = len(LEVELS)
TEST_HARNESS = {"driver", "fixtures", "e2e", "support", "layout", "fuzz"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = {".h", ".cpp", ".rc"}


def owner_of(path: pathlib.Path, root: pathlib.Path):
    """The folder whose level applies to a source file, or None for files outside the stack."""
    parts = path.relative_to(root).parts
    if parts[0] == "tests" and len(parts) > 2:
        return parts[1]
    return parts[0] if len(parts) > 1 else None


def level_of(folder):
    if folder in TEST_HARNESS:
        return TOP
    return LEVEL.get(folder)


def source_files(root: pathlib.Path):
    """The sources to check: git's tracked files, or every file outside hidden and build folders."""
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], capture_output=True)
    if listed.returncode == 0:
        paths = [root / name for name in listed.stdout.decode().split("\0") if name]
    else:
        builds = [cache.parent for cache in root.rglob("CMakeCache.txt")]
        paths = [path for path in root.rglob("*")
                 if not any(part.startswith(".") for part in path.relative_to(root).parts)
                 and not any(build in path.parents for build in builds)]
    return sorted(path for path in paths if path.suffix in SOURCES and path.is_file())


def violations(root: pathlib.Path):
    for path in source_files(root):
        relative = path.relative_to(root)
        owner = owner_of(path, root)
        if owner is None:
            continue
        own_level = level_of(owner)
        if own_level is None:
            yield f"{relative}:1: folder '{owner}' is not in the stack"
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1):
                continue  # a header beside the file, or a system header
            target = match.group(1).split("/")[0]
            if target == "tests":
                continue
            target_level = level_of(target)
            if target_level is None:
                yield f"{relative}:{number}: includes \"{match.group(1)}\" from unknown folder '{target}'"
            elif target != owner and target_level >= own_level:
                yield (f"{relative}:{number}: '{owner}' (level {own_level}) includes \"{match.group(1)}\" "
                       f"from '{target}' (level {target_level})")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2]).resolve()
    found = list(violations(root))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) point up the stack")
        return 1
    print("every include points down the stack")
    return 0


if __name__ == "__main__":
    sys.exit(main())
