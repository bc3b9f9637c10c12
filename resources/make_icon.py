#!/usr/bin/env python3
"""Draws the saver's icon, a projected hypercube on a dark rounded tile, and writes it as a
Windows .ico with a 32x32 and a 16x16 image (256 colours each, with a transparency mask).

Usage: make_icon.py OUTPUT.ico
"""

import math
import struct
import sys

SAMPLES = 4  # per pixel and axis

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
    width = 1.0 if size <= 16 else 1.5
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


def inside_polygon(x, y, polygon):
    sign = 0
    n = len(polygon)
    for i in range(n):
        (x0, y0), (x1, y1) = polygon[i], polygon[(i + 1) % n]
        cross = (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0)
        if cross != 0:
            s = 1 if cross > 0 else -1
            if sign and s != sign:
                return False
            sign = s
    return True


def distance_to_segment(x, y, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def inside_tile(x, y, size):
    radius = size / 5
    cx = min(max(x, radius), size - radius)
    cy = min(max(y, radius), size - radius)
    return 0 <= x <= size and 0 <= y <= size and math.hypot(x - cx, y - cy) <= radius


def render(size):
    """Rows of (r, g, b) or None for transparent pixels."""
    back, faces, front = scene(size)
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            total = [0, 0, 0]
            covered = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    if not inside_tile(x, y, size):
                        continue
                    colour = TILE
                    for a, b, width, pen in back:
                        if distance_to_segment(x, y, a, b) <= width / 2:
                            colour = pen
                    for polygon, fill in faces:
                        if inside_polygon(x, y, polygon):
                            colour = fill
                    for a, b, width, pen in front:
                        if distance_to_segment(x, y, a, b) <= width / 2:
                            colour = pen
                    covered += 1
                    total = [t + c for t, c in zip(total, colour)]
            if covered * 2 < SAMPLES * SAMPLES:
                row.append(None)
            else:
                row.append(tuple(round(t / covered) for t in total))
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
        for x, pixel in enumerate(row):
            if pixel is None:
                mask[x // 8] |= 0x80 >> (x % 8)
            else:
                line[x] = nearest(pixel, colours, cache)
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


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    write_icon(sys.argv[1], [32, 16])
