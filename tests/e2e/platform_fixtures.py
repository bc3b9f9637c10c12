"""The platform's programs and libraries that the saver reaches by name, as the end-to-end tests set them up.

Builds on vornix_e2e. The stand-ins are built in tests/fixtures (VORNIX_FIXTURES):

    Scrprev.exe                   the preview tool (VORNIX_SCRPREV in its environment picks a fault)
    password/PASSWORD.CPL         VerifyScreenSavePwd; answers what fixture_password_answer() stored
    mpr-traced/MPR.DLL            PwdChangePasswordA, which traces its arguments
    mpr-without-export/MPR.DLL    a library without PwdChangePasswordA

Every helper that changes the prefix registers its undoing with the test case (addCleanup), so
the prefix is put back even when the test fails:

    windows_98(test)                      GetVersionExA reports Windows 98 to the saver
    install_system_file(test, src, name)  a file in the system directory (any earlier one kept aside)
    fixture_password_answer(test, ok)     what the stand-in PASSWORD.CPL answers
    saver_copy(test, *extra)              the saver copied into a folder of its own, with files beside it
"""

import os
import shutil
import tempfile

import vornix_e2e as e2e

FIXTURE_KEY = r"HKCU\Software\VornixFixtures"


def fixture(*parts):
    return os.path.join(e2e.FIXTURES, *parts)


def system_folder():
    return os.path.join(e2e.drive_c(), "windows", "system32")


def windows_path(unix_path):
    """The path as Wine's drive Z: shows it."""
    return "Z:" + os.path.abspath(unix_path).replace("/", "\\")


def _restore_value(key, name, before):
    if before is None:
        e2e.reg_delete(key, name)
    else:
        kind, data = before
        e2e.reg_add(key, name, kind, data)


def windows_98(test):
    """Wine's Version value, here for the saver's program name only so that no other program of the
    run is affected; the earlier value is put back afterwards."""
    key = e2e.WINE_KEY + r"\AppDefaults\%s" % os.path.basename(e2e.SCR)
    if e2e.reg_key_exists(key):
        test.addCleanup(_restore_value, key, "Version", e2e.reg_query(key, "Version"))
    else:
        test.addCleanup(e2e.reg_delete, key)
    e2e.reg_add(key, "Version", "REG_SZ", "win98")


def install_system_file(test, source, name):
    """Copies `source` into the system directory as `name`; afterwards the directory is as before."""
    target = None
    for existing in os.listdir(system_folder()):
        if existing.lower() == name.lower():
            target = os.path.join(system_folder(), existing)
    target = target or os.path.join(system_folder(), name)
    kept = None
    if os.path.exists(target):
        handle, kept = tempfile.mkstemp(prefix="vornix-kept-")
        os.close(handle)
        shutil.copy2(target, kept)

    def restore():
        if kept:
            shutil.copy2(kept, target)
            os.unlink(kept)
        elif os.path.exists(target):
            os.unlink(target)

    test.addCleanup(restore)
    shutil.copyfile(source, target)
    return target


def system_file_exists(name):
    return any(existing.lower() == name.lower() for existing in os.listdir(system_folder()))


def fixture_password_answer(test, accept):
    if not e2e.reg_key_exists(FIXTURE_KEY):
        test.addCleanup(e2e.reg_delete, FIXTURE_KEY)
    e2e.reg_add(FIXTURE_KEY, "Password", "REG_DWORD", 1 if accept else 0)


def saver_copy(test, *extra):
    """A folder holding a copy of the saver and of each (source, name) in `extra`; the saver's path."""
    folder = tempfile.mkdtemp(prefix="vornix-saver-", dir=os.path.join(e2e.drive_c(), "temp"))
    test.addCleanup(shutil.rmtree, folder, True)
    copy = os.path.join(folder, os.path.basename(e2e.SCR))
    shutil.copy2(e2e.SCR, copy)
    for source, name in extra:
        shutil.copyfile(source, os.path.join(folder, name))
    return copy


def planted_folder(test, *extra):
    """Another folder holding each (source, name) in `extra`, to serve as a current directory."""
    folder = tempfile.mkdtemp(prefix="vornix-cwd-", dir=os.path.join(e2e.drive_c(), "temp"))
    test.addCleanup(shutil.rmtree, folder, True)
    for source, name in extra:
        shutil.copyfile(source, os.path.join(folder, name))
    return folder
