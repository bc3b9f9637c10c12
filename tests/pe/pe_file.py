"""A small reader of the parts of a PE file that the saver's checks need: the header's machine
and version fields, the resource tree, and the version resource's fixed part and strings."""

import struct


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        d = self.data
        if d[:2] != b"MZ":
            raise ValueError("%s: no DOS header" % path)
        pe = struct.unpack_from("<I", d, 0x3C)[0]
        if d[pe:pe + 4] != b"PE\0\0":
            raise ValueError("%s: no PE signature" % path)
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", d, pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", d, optional)[0]
        self.is64 = magic == 0x20B
        # Operating-system and subsystem versions sit at the same offsets in PE32 and PE32+.
        (self.os_version_major, self.os_version_minor, _, _, self.subsystem_version_major,
         self.subsystem_version_minor) = struct.unpack_from("<6H", d, optional + 40)
        self.subsystem = struct.unpack_from("<H", d, optional + 68)[0]
        directories = optional + (112 if self.is64 else 96)
        self.resource_rva, self.resource_size = struct.unpack_from("<II", d, directories + 2 * 8)
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            name, vsize, rva, raw_size, raw = struct.unpack_from("<8sIIII", d, table + 40 * i)
            self.sections.append((name.rstrip(b"\0").decode("latin-1"), rva, max(vsize, raw_size), raw))

    def offset(self, rva):
        for _, start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("address %#x is in no section" % rva)

    def resources(self):
        """Every resource as (type, name, language, bytes); ids as ints, names as strings."""
        if not self.resource_rva:
            return []
        base = self.offset(self.resource_rva)
        found = []

        def key(entry_name):
            if entry_name & 0x80000000:
                at = base + (entry_name & 0x7FFFFFFF)
                length = struct.unpack_from("<H", self.data, at)[0]
                return self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            return entry_name

        def walk(directory, path):
            named, ids = struct.unpack_from("<HH", self.data, base + directory + 12)
            for i in range(named + ids):
                name, target = struct.unpack_from("<II", self.data, base + directory + 16 + 8 * i)
                if target & 0x80000000:
                    walk(target & 0x7FFFFFFF, path + [key(name)])
                else:
                    rva, size = struct.unpack_from("<II", self.data, base + target)
                    at = self.offset(rva)
                    found.append(tuple(path + [key(name)]) + (self.data[at:at + size],))

        walk(0, [])
        return found

    def resource(self, kind, name):
        """The bytes of every language of one resource."""
        return [data for t, n, _, data in self.resources() if t == kind and n == name]


def _align4(offset):
    return (offset + 3) & ~3


def _version_node(data, at):
    """One node of a version resource: (key, value bytes, children, end offset)."""
    length, value_length, kind = struct.unpack_from("<HHH", data, at)
    end = at + length
    key_at = at + 6
    key_end = key_at
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_at:key_end].decode("utf-16-le")
    value_at = _align4(key_end + 2)
    value_bytes = value_length * 2 if kind == 1 else value_length
    value = data[value_at:value_at + value_bytes]
    children = []
    child = _align4(value_at + value_bytes)
    while child < end:
        node = _version_node(data, child)
        children.append(node)
        child = _align4(node[3])
    return key, value, children, end


def parse_version(data):
    """The version resource as (fixed file info dict, {string name: text})."""
    key, value, children, _ = _version_node(data, 0)
    if key != "VS_VERSION_INFO":
        raise ValueError("not a version resource: %r" % key)
    fields = struct.unpack_from("<13I", value)
    if fields[0] != 0xFEEF04BD:
        raise ValueError("no VS_FIXEDFILEINFO signature")
    fixed = {
        "file_version": (fields[2] >> 16, fields[2] & 0xFFFF, fields[3] >> 16, fields[3] & 0xFFFF),
        "product_version": (fields[4] >> 16, fields[4] & 0xFFFF, fields[5] >> 16, fields[5] & 0xFFFF),
        "file_os": fields[8],
        "file_type": fields[9],
    }
    strings = {}
    for child_key, _, tables, _ in children:
        if child_key != "StringFileInfo":
            continue
        for _, _, entries, _ in tables:
            for name, text, _, _ in entries:
                strings[name] = text.decode("utf-16-le").rstrip("\0")
    return fixed, strings
