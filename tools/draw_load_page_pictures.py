#!/usr/bin/env python3
"""Draws the load page's pictures into resources/bitmaps/ as 24-bit BMP files.

Run from the repository root: python3 tools/draw_load_page_pictures.py
The picture buttons are drawn on white (their mask colour), the sort marks on
white, the diagram logo on black and the Meridane logo on (212, 208, 200).
"""
import math
import os
import struct

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (96, 96, 96)
FOLDER = (230, 180, 60)
FOLDER_DARK = (170, 120, 20)
PAPER = (250, 250, 240)
INK = (60, 60, 60)
GREEN = (40, 150, 40)
BLUE = (40, 80, 170)
RED = (190, 40, 40)
ACCENT = (228, 151, 113)


class Picture:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1 + 1):
            self.put(x, y0, colour)
            self.put(x, y1, colour)
        for y in range(y0, y1 + 1):
            self.put(x0, y, colour)
            self.put(x1, y, colour)

    def polygon(self, points, colour):
        ys = [p[1] for p in points]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            for x in range(self.width):
                if inside(points, x + 0.5, y + 0.5):
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i / steps
            y = y0 + (y1 - y0) * i / steps
            for dx in range(width):
                for dy in range(width):
                    self.put(int(round(x)) + dx, int(round(y)) + dy, colour)

    def disc(self, cx, cy, radius, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                    self.put(x, y, colour)

    def ring(self, cx, cy, radius, thickness, colour):
        for y in range(self.height):
            for x in range(self.width):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if radius - thickness <= d <= radius:
                    self.put(x, y, colour)

    def save(self, path):
        row_size = (self.width * 3 + 3) // 4 * 4
        data = bytearray()
        for y in range(self.height - 1, -1, -1):
            row = bytearray()
            for r, g, b in self.pixels[y]:
                row += bytes((b, g, r))
            row += bytes(row_size - len(row))
            data += row
        header = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 14 + 40)
        info = struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        with open(path, 'wb') as out:
            out.write(header + info + data)


def inside(points, x, y):
    result = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            result = not result
        j = i
    return result


def document(picture):
    picture.polygon([(5, 2), (15, 2), (19, 6), (19, 21), (5, 21)], PAPER)
    picture.line(5, 2, 15, 2, INK)
    picture.line(15, 2, 19, 6, INK)
    picture.line(19, 6, 19, 21, INK)
    picture.line(19, 21, 5, 21, INK)
    picture.line(5, 21, 5, 2, INK)
    picture.line(15, 2, 15, 6, INK)
    picture.line(15, 6, 19, 6, INK)
    for y in (9, 12, 15):
        picture.line(8, y, 15, y, (170, 170, 170))


def folder(picture):
    picture.rect(2, 5, 9, 7, FOLDER_DARK)
    picture.rect(2, 7, 21, 19, FOLDER)
    picture.frame(2, 7, 21, 19, FOLDER_DARK)


def plus(picture):
    picture.rect(14, 15, 22, 17, GREEN)
    picture.rect(17, 12, 19, 20, GREEN)


def floppy(picture):
    picture.rect(12, 12, 22, 22, BLUE)
    picture.rect(14, 12, 20, 15, (200, 210, 235))
    picture.rect(14, 18, 20, 22, (230, 230, 230))


def cross(picture):
    picture.line(13, 13, 21, 21, RED, 2)
    picture.line(21, 13, 13, 21, RED, 2)


def button_picture(draw, selected):
    picture = Picture(24, 24, WHITE)
    if selected:
        picture.rect(0, 0, 23, 23, (255, 236, 200))
        picture.frame(0, 0, 23, 23, ACCENT)
    for step in draw:
        step(picture)
    return picture


def sort_mark(direction):
    picture = Picture(16, 16, WHITE)
    if direction == 'up':
        picture.polygon([(8, 4), (13, 11), (3, 11)], GREY)
    elif direction == 'down':
        picture.polygon([(3, 5), (13, 5), (8, 12)], GREY)
    else:
        picture.polygon([(8, 1), (12, 6), (4, 6)], (170, 170, 170))
        picture.polygon([(4, 9), (12, 9), (8, 14)], (170, 170, 170))
    return picture


def diagram_logo():
    picture = Picture(32, 32, BLACK)
    picture.ring(16, 16, 15, 2, ACCENT)
    for x, height in ((8, 8), (13, 14), (18, 10), (23, 17)):
        picture.rect(x, 24 - height, x + 3, 24, (240, 200, 120))
    return picture


def meridane_logo():
    background = (212, 208, 200)
    picture = Picture(32, 32, background)
    picture.disc(16, 16, 14, ACCENT)
    picture.disc(16, 16, 9, background)
    picture.rect(15, 2, 17, 30, (120, 60, 30))
    picture.rect(2, 15, 30, 17, (120, 60, 30))
    return picture


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'bitmaps')
    buttons = {
        'FOLDER': [folder],
        'CREATE_YEB': [document, plus],
        'SAVE_YEB': [document, floppy],
        'DELETE_YEB': [document, cross],
    }
    for name, draw in buttons.items():
        button_picture(draw, False).save(os.path.join(out, name + '_FLAT_BMP.bmp'))
        button_picture(draw, True).save(os.path.join(out, name + '_SELECTED_BMP.bmp'))
    sort_mark('up').save(os.path.join(out, 'SORT_UP.bmp'))
    sort_mark('down').save(os.path.join(out, 'SORT_DOWN.bmp'))
    sort_mark('none').save(os.path.join(out, 'SORT.bmp'))
    diagram_logo().save(os.path.join(out, 'DIAGRAM_LOGO.bmp'))
    meridane_logo().save(os.path.join(out, 'MERIDANE_LOGO.bmp'))


if __name__ == '__main__':
    main()
