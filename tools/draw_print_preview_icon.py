#!/usr/bin/env python3
# Draws the print preview frame's icon: a 32 x 32 PNG with alpha, a white
# sheet with grey lines of text under a magnifying glass. The picture in
# resources/png_images/ was made with it:
#   tools/draw_print_preview_icon.py resources/png_images/PRINT_PREVIEW_ICON.png
import math
import struct
import sys
import zlib

SIDE = 32
SAMPLES = 4


def in_rect(x, y, left, top, right, bottom):
    return left <= x < right and top <= y < bottom


def near_segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2


def ring(x, y, cx, cy, inner, outer):
    d = math.hypot(x - cx, y - cy)
    return inner <= d <= outer


# Layers in drawing order: (test, RGB).
LAYERS = [
    (lambda x, y: in_rect(x, y, 4, 2, 24, 30), (110, 110, 110)),
    (lambda x, y: in_rect(x, y, 5, 3, 23, 29), (255, 255, 255)),
] + [
    (lambda x, y, top=top, right=right: in_rect(x, y, 8, top, right, top + 2), (150, 150, 150))
    for top, right in ((7, 20), (11, 18), (15, 20), (19, 16), (23, 19))
] + [
    (lambda x, y: math.hypot(x - 19, y - 17) <= 7, (215, 235, 255)),
    (lambda x, y: ring(x, y, 19, 17, 6.0, 8.5), (30, 80, 170)),
    (lambda x, y: near_segment(x, y, 25, 23, 29.5, 27.5, 4), (60, 45, 35)),
]


def pixel(px, py):
    colour = [0.0, 0.0, 0.0]
    alpha = 0.0
    for test, rgb in LAYERS:
        hits = 0
        for sy in range(SAMPLES):
            for sx in range(SAMPLES):
                if test(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES):
                    hits += 1
        cover = hits / (SAMPLES * SAMPLES)
        if cover == 0:
            continue
        new_alpha = cover + alpha * (1 - cover)
        colour = [(c * cover + old * alpha * (1 - cover)) / new_alpha for c, old in zip(rgb, colour)]
        alpha = new_alpha
    return bytes([round(c) for c in colour] + [round(alpha * 255)])


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def main():
    rows = b"".join(b"\0" + b"".join(pixel(x, y) for x in range(SIDE)) for y in range(SIDE))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIDE, SIDE, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(sys.argv[1], "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
