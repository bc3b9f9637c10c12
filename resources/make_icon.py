#!/usr/bin/env python3
"""Draws the saver's icon, a projected hypercube on a dark rounded tile, and writes it as a
Windows .ico with a 32x32 and a 16x16 image (256 colours each, with a transparency mask), or as
one PNG image of SIZE pixels (16 to 1024) for the web page.

Usage: make_icon.py OUTPUT.ico
       make_icon.py OUTPUT.png SIZE
"""

import math
import struct
import sys
import zlib

TILE = (18, 22, 44)
OUTER = (200, 200, 160)  # the outer cube: the 3-face farthest from the 4D eye
INNER = (255, 255, 255)  # the inner cube: the 3-face nearest to it
STRUTS = (220, 40, 40)   # edges joining the two
# The inner cube's three faces towards the viewer, in the grey levels the saver starts with.
FACE_GREYS = {"x": (159, 159, 159), "y": (224, 224, 224), "z": (122, 122, 122)}


YAW, PITCH = math.radians(32), math.radians(24)


def view(point):
    """A fixed oblique view of a 3D point: x right, y up, z towards the viewer."""
    x, y, z = point
    x1 = x * math.cos(YAW) - z * math.sin(YAW)
    z1 = x * math.sin(YAW) + z * math.cos(YAW)
    y1 = y * math.cos(PITCH) - z1 * math.sin(PITCH)
    z2 = y * math.sin(PITCH) + z1 * math.cos(PITCH)
    return x1, y1, z2


def project(point, size):
    """The view of a 3D point on icon pixels (y down)."""
    x, y, _ = view(point)
    scale = size * 0.235
    return (size / 2 + x * scale, size / 2 - y * scale)


def cube(half):
    return {(sx, sy, sz): (sx * half, sy * half, sz * half)
            for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)}


def cube_edges(vertices):
    keys = list(vertices)
    return [(a, b) for i, a in enumerate(keys) for b in keys[i + 1:]
            if sum(1 for p, q in zip(a, b) if p != q) == 1]


def scene(size):
    """Segments behind the inner cube, its visible faces, and their outlines, in painting order.

    A segment is (a, b, width, colour); a face is (corners, colour)."""
    outer, inner = cube(1.3), cube(0.62)
    po = {k: project(v, size) for k, v in outer.items()}
    pi = {k: project(v, size) for k, v in inner.items()}
    # The lines of the 32-pixel image are 1.5 pixels wide; larger images widen them in step.
    width = 1.0 if size <= 16 else 1.5 * max(1, size / 32)
    back = []
    for a, b in cube_edges(outer):
        back.append((po[a], po[b], width, OUTER))
    for k in outer:
        back.append((po[k], pi[k], width * 0.8, STRUTS))
    faces = []
    front = []
    for axis, index in (("x", 0), ("y", 1), ("z", 2)):
        normal = tuple(1.0 if i == index else 0.0 for i in range(3))
        side = 1 if view(normal)[2] > 0 else -1  # the face of this axis turned to the viewer
        others = [i for i in range(3) if i != index]
        quad = []
        for u, v in ((-1, -1), (-1, 1), (1, 1), (1, -1)):  # around the square
            corner = [0, 0, 0]
            corner[index], corner[others[0]], corner[others[1]] = side, u, v
            quad.append(tuple(corner))
        faces.append(([pi[k] for k in quad], FACE_GREYS[axis]))
        for i in range(4):
            front.append((pi[quad[i]], pi[quad[(i + 1) % 4]], width, INNER))
    return back, faces, front


def linear_span(k, low, high):
    """The x with low <= k * x <= high, as (lo, hi); None when there is none."""
    if k == 0:
        return (-math.inf, math.inf) if low <= 0 <= high else None
    a, b = low / k, high / k
    return (min(a, b), max(a, b))


def meet(spans):
    """The intersection of x intervals; None when one is None or they do not overlap."""
    lo, hi = -math.inf, math.inf
    for span in spans:
        if span is None:
            return None
        lo, hi = max(lo, span[0]), min(hi, span[1])
    return (lo, hi) if lo <= hi else None


def segment_span(y, a, b, width):
    """The x at height y within width / 2 of the segment ab: the hull of its two end discs and the
    band between them, which is an interval because the whole is convex."""
    r = width / 2
    (ax, ay), (bx, by) = a, b
    pieces = []
    for cx, cy in (a, b):
        d = r * r - (y - cy) ** 2
        if d >= 0:
            pieces.append((cx - math.sqrt(d), cx + math.sqrt(d)))
    dx, dy = bx - ax, by - ay
    length = math.hypot(dx, dy)
    if length > 0:
        # Along the segment 0 <= t <= length^2, across it |cross| <= r * length.
        along = linear_span(dx, -(y - ay) * dy, length * length - (y - ay) * dy)
        across = linear_span(dy, (y - ay) * dx - r * length, (y - ay) * dx + r * length)
        band = meet([along, across])
        if band:
            pieces.append((band[0] + ax, band[1] + ax))
    if not pieces:
        return None
    return (min(p[0] for p in pieces), max(p[1] for p in pieces))


def polygon_span(y, polygon):
    """The x at height y inside a convex polygon given in either turning direction."""
    n = len(polygon)
    area = sum(polygon[i][0] * polygon[(i + 1) % n][1] - polygon[(i + 1) % n][0] * polygon[i][1]
               for i in range(n))
    sign = 1 if area > 0 else -1
    spans = []
    for i in range(n):
        (x0, y0), (x1, y1) = polygon[i], polygon[(i + 1) % n]
        # sign * ((x1 - x0) (y - y0) - (y1 - y0) (x - x0)) >= 0
        spans.append(linear_span(sign * (y1 - y0), -math.inf, sign * ((x1 - x0) * (y - y0) + (y1 - y0) * x0)))
    return meet(spans)


def tile_span(y, size):
    """The x at height y on the tile, a square of the icon's size with corners rounded by a fifth."""
    if not 0 <= y <= size:
        return None
    radius = size / 5
    dy = max(radius - y, y - (size - radius), 0)
    if dy > radius:
        return None
    s = math.sqrt(radius * radius - dy * dy)
    return (radius - s, size - radius + s)


def samples_for(size):
    """Samples per pixel and axis: fewer on the large images, whose edges are many pixels long."""
    return 4 if size <= 64 else 2


def render(size):
    """Rows of (r, g, b, covered): the pixel's colour over its samples on the tile and how many of
    its samples (of samples_for(size) squared) the tile covers."""
    back, faces, front = scene(size)
    samples = samples_for(size)
    n = size * samples
    rows = []
    for py in range(size):
        sample_rows = []
        for sy in range(samples):
            y = py + (sy + 0.5) / samples
            line = [None] * n

            def fill(span, colour):
                if span:
                    first = max(0, math.ceil(span[0] * samples - 0.5))
                    last = min(n - 1, math.floor(span[1] * samples - 0.5))
                    if first <= last:
                        line[first:last + 1] = [colour] * (last + 1 - first)

            tile = tile_span(y, size)
            fill(tile, TILE)
            for a, b, width, pen in back:
                fill(meet([tile, segment_span(y, a, b, width)]), pen)
            for polygon, colour in faces:
                fill(meet([tile, polygon_span(y, polygon)]), colour)
            for a, b, width, pen in front:
                fill(meet([tile, segment_span(y, a, b, width)]), pen)
            sample_rows.append(line)
        row = []
        for px in range(size):
            covered = [c for line in sample_rows for c in line[px * samples:(px + 1) * samples] if c]
            if not covered:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(sum(c[i] for c in covered) / len(covered)) for i in range(3)) + (len(covered),))
        rows.append(row)
    return rows


def palette():
    """A 6x6x6 colour cube and a ramp of 40 greys: 256 entries."""
    levels = [0, 51, 102, 153, 204, 255]
    colours = [(r, g, b) for r in levels for g in levels for b in levels]
    colours += [(v, v, v) for v in (round(i * 255 / 41) for i in range(1, 41))]
    return colours


def nearest(colour, colours, cache):
    if colour not in cache:
        cache[colour] = min(range(len(colours)),
                            key=lambda i: sum((a - b) ** 2 for a, b in zip(colour, colours[i])))
    return cache[colour]


def icon_image(size, colours):
    """One icon image: BITMAPINFOHEADER, palette, colour rows and mask rows, both bottom-up."""
    rows = render(size)
    cache = {}
    colour_stride = (size + 3) & ~3
    mask_stride = ((size + 31) // 32) * 4
    colour_bits = bytearray()
    mask_bits = bytearray()
    for row in reversed(rows):
        line = bytearray(colour_stride)
        mask = bytearray(mask_stride)
        for x, (r, g, b, covered) in enumerate(row):
            if covered * 2 < samples_for(size) ** 2:
                mask[x // 8] |= 0x80 >> (x % 8)
            else:
                line[x] = nearest((r, g, b), colours, cache)
        colour_bits += line
        mask_bits += mask
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 8, 0, len(colour_bits) + len(mask_bits),
                         0, 0, 0, 0)
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)
    return header + table + bytes(colour_bits) + bytes(mask_bits)


def write_icon(path, sizes):
    colours = palette()
    images = [icon_image(size, colours) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in zip(sizes, images):
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 8, len(image), offset)
        offset += len(image)
    with open(path, "wb") as f:
        f.write(directory + entries + b"".join(images))


def write_png(path, size):
    """One RGBA PNG image, the tile's edge smoothed by the samples it covers."""
    full = samples_for(size) ** 2
    raw = bytearray()
    for row in render(size):
        raw.append(0)  # no filter
        for r, g, b, covered in row:
            raw += bytes((r, g, b, round(255 * covered / full)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1].endswith(".ico"):
        write_icon(sys.argv[1], [32, 16])
    elif len(sys.argv) == 3 and sys.argv[1].endswith(".png") and sys.argv[2].isdigit() and 16 <= int(sys.argv[2]) <= 1024:
        write_png(sys.argv[1], int(sys.argv[2]))
    else:
        sys.exit(__doc__)
