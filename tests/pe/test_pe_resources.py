"""The manifest, the version resource and the string table of each built saver, read from the PE file itself.

Environment: VORNIX_PE_FILES (the .scr files, separated by ';'), VORNIX_VERSION (the CMake
project version, e.g. 1.0.0), VORNIX_HELP_ADDRESS and VORNIX_HOME_ADDRESS (the help page's and
the home page's addresses the build was given, empty for none).
"""

import os
import struct
import sys
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pe_file  # noqa: E402

FILES = [f for f in os.environ.get("VORNIX_PE_FILES", "").split(";") if f]
VERSION = os.environ.get("VORNIX_VERSION", "")
HELP_ADDRESS = os.environ.get("VORNIX_HELP_ADDRESS", "")
HOME_ADDRESS = os.environ.get("VORNIX_HOME_ADDRESS", "")

ASM1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM3 = "{urn:schemas-microsoft-com:asm.v3}"
COMPAT = "{urn:schemas-microsoft-com:compatibility.v1}"
WS2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
WS2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"

SUPPORTED_OS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  # Vista
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  # 7
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  # 8
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  # 8.1
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  # 10 and 11
}
RT_STRING, RT_VERSION, RT_MANIFEST = 6, 16, 24
MACHINE_ARCH = {0x14C: "x86", 0x8664: "amd64"}


def quad(version):
    parts = [int(p) for p in version.split(".")]
    return tuple((parts + [0, 0, 0, 0])[:4])


def string_block(data):
    """The 16 strings of one string-table block, "" for each that is not there."""
    strings, at = [], 0
    for _ in range(16):
        length = struct.unpack_from("<H", data, at)[0]
        strings.append(data[at + 2:at + 2 + 2 * length].decode("utf-16-le"))
        at += 2 + 2 * length
    return strings


class SaverResourcesTest(unittest.TestCase):
    def setUp(self):
        self.assertTrue(FILES and VERSION, "VORNIX_PE_FILES and VORNIX_VERSION must be set")

    def test_manifest(self):
        for path in FILES:
            with self.subTest(file=os.path.basename(path)):
                pe = pe_file.PeFile(path)
                manifests = [r for r in pe.resources() if r[0] == RT_MANIFEST]
                self.assertEqual([(r[0], r[1]) for r in manifests], [(RT_MANIFEST, 1)], "one manifest, id 1")
                root = ET.fromstring(manifests[0][3])
                self.assertEqual(root.tag, ASM1 + "assembly")
                identity = root.find(ASM1 + "assemblyIdentity")
                self.assertEqual(identity.get("processorArchitecture"), MACHINE_ARCH[pe.machine])
                self.assertEqual(quad(identity.get("version")), quad(VERSION))

                level = root.find(".//%srequestedExecutionLevel" % ASM3)
                self.assertEqual((level.get("level"), level.get("uiAccess")), ("asInvoker", "false"))

                ids = {e.get("Id") for e in root.iter(COMPAT + "supportedOS")}
                self.assertEqual(ids, SUPPORTED_OS)

                # Per-monitor v2 first, per-monitor where v2 is unknown; dpiAware for systems
                # before Windows 10 1607 (per monitor on 8.1, system-aware before).
                awareness = root.find(".//%sdpiAwareness" % WS2016).text
                self.assertEqual([v.strip() for v in awareness.split(",")], ["PerMonitorV2", "PerMonitor"])
                self.assertEqual(root.find(".//%sdpiAware" % WS2005).text.strip().lower(), "true/pm")

                dependencies = [d.get("name") + " " + d.get("version")
                                for d in root.iter(ASM1 + "assemblyIdentity") if d is not identity]
                self.assertEqual(dependencies, ["Microsoft.Windows.Common-Controls 6.0.0.0"])
                common = [d for d in root.iter(ASM1 + "assemblyIdentity") if d is not identity][0]
                self.assertEqual(common.get("publicKeyToken"), "6595b64144ccf1df")

    def test_version_resource(self):
        for path in FILES:
            with self.subTest(file=os.path.basename(path)):
                pe = pe_file.PeFile(path)
                versions = pe.resource(RT_VERSION, 1)
                self.assertEqual(len(versions), 1)
                fixed, strings = pe_file.parse_version(versions[0])
                self.assertEqual(fixed["file_version"], quad(VERSION))
                self.assertEqual(fixed["product_version"], quad(VERSION))
                self.assertEqual(fixed["file_type"], 1)  # VFT_APP
                self.assertEqual(fixed["file_os"], 4)  # VOS__WINDOWS32: 9x and NT alike
                text = ".".join(str(n) for n in quad(VERSION))
                self.assertEqual(strings.get("FileVersion"), text)
                self.assertEqual(strings.get("ProductVersion"), text)
                self.assertEqual(strings.get("CompanyName"), "Lumasave")
                self.assertEqual(strings.get("ProductName"), "Vornix")
                self.assertEqual(strings.get("OriginalFilename"), os.path.basename(path))
                self.assertTrue(strings.get("FileDescription"))
                self.assertRegex(strings.get("LegalCopyright", ""), r"^Copyright \(C\) \d{4} ")

    def test_string_one_names_the_saver_and_strings_two_and_three_are_the_addresses_the_build_was_given(self):
        # Without an address its string is absent: the uninstall entry gets no HelpLink, the About
        # box no link.
        for path in FILES:
            with self.subTest(file=os.path.basename(path)):
                blocks = pe_file.PeFile(path).resource(RT_STRING, 1)  # strings 0 to 15
                self.assertEqual(len(blocks), 1)
                self.assertEqual(string_block(blocks[0])[1:4], ["Vornix", HELP_ADDRESS, HOME_ADDRESS])


if __name__ == "__main__":
    unittest.main()
