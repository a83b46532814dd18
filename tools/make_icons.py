#!/usr/bin/env python3
"""Draws Turnora's icons and bitmaps and writes them as PNG files.

Standard library only (PNG through zlib). The output is committed; run this
again after changing a drawing:  python3 tools/make_icons.py

app/res/icons/
  toolbar.png      tool bar strip, 19 images of 16 x 15 in button order:
                   New, Open, Save, Cut, Copy, Paste, Properties, Compute,
                   Demand, Single-shift rating, Edit shift type, Plan rating,
                   Sort, Separate, Release, Print, Print preview, About,
                   Context help
  Turnora16/32/48.png   application icon
  Dokument16/32.png     document icon (.tnd)
  Startbild.png         splash picture
  Zauberstab.png        row marker of the basic-data grid (a small magic wand)
"""

import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Colours (RGBA).
CLEAR = (0, 0, 0, 0)
OUT = (64, 64, 64, 255)
BLACK = (20, 20, 20, 255)
WHITE = (255, 255, 255, 255)
PAPER = (250, 250, 250, 255)
GREY = (160, 160, 160, 255)
LIGHTGREY = (215, 215, 215, 255)
DARKGREY = (110, 110, 110, 255)
BLUE = (40, 80, 180, 255)
DARKBLUE = (25, 45, 110, 255)
LIGHTBLUE = (130, 165, 230, 255)
RED = (205, 40, 40, 255)
GREEN = (40, 150, 60, 255)
YELLOW = (245, 205, 70, 255)
DARKYELLOW = (205, 160, 40, 255)
BROWN = (165, 115, 55, 255)
PINK = (235, 150, 160, 255)
# Shift kinds: early, late, night, free.
EARLY = (250, 210, 70, 255)
LATE = (240, 140, 50, 255)
NIGHT = (50, 60, 140, 255)
FREE = (225, 232, 242, 255)


class Canvas:
    def __init__(self, w, h, bg=CLEAR):
        self.w, self.h = w, h
        self.p = [[bg] * w for _ in range(h)]

    def px(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[y][x] = c

    def fill(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h - 1, y1) + 1):
            for x in range(max(0, x0), min(self.w - 1, x1) + 1):
                self.p[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.px(x, y0, c)
            self.px(x, y1, c)
        for y in range(y0, y1 + 1):
            self.px(x0, y, c)
            self.px(x1, y, c)

    def box(self, x0, y0, x1, y1, fillc, outc=OUT):
        self.fill(x0, y0, x1, y1, fillc)
        self.rect(x0, y0, x1, y1, outc)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.px(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def disc(self, cx, cy, r, c):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.px(x, y, c)

    def ring(self, cx, cy, r, width, c):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if r - width < d <= r:
                    self.px(x, y, c)

    def poly(self, pts, c):
        # Even-odd scan-line fill through pixel centres.
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.px(x, y, c)

    def polyline(self, pts, c):
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], c)

    def pattern(self, x, y, rows, c):
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch != '.':
                    self.px(x + i, y + j, c)

    def blit(self, other, x, y):
        for j in range(other.h):
            for i in range(other.w):
                if other.p[j][i][3]:
                    self.px(x + i, y + j, other.p[j][i])

    def save(self, path):
        raw = bytearray()
        for row in self.p:
            raw.append(0)
            for c in row:
                raw.extend(c)
        def chunk(tag, data):
            body = tag + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))
        png = b'\x89PNG\r\n\x1a\n'
        png += chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
        png += chunk(b'IEND', b'')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(png)


# A small pixel font: 5 columns, rows 0-6 above the base line, 7-8 below it.
FONT = {
    'T': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '..#..'],
    'S': ['.####', '#....', '#....', '.###.', '....#', '....#', '####.'],
    'V': ['#...#', '#...#', '#...#', '#...#', '#...#', '.#.#.', '..#..'],
    'M': ['#...#', '##.##', '#.#.#', '#.#.#', '#...#', '#...#', '#...#'],
    'D': ['####.', '#...#', '#...#', '#...#', '#...#', '#...#', '####.'],
    'F': ['#####', '#....', '#....', '####.', '#....', '#....', '#....'],
    'N': ['#...#', '##..#', '#.#.#', '#..##', '#...#', '#...#', '#...#'],
    'a': ['.....', '.....', '.###.', '....#', '.####', '#...#', '.####'],
    'c': ['.....', '.....', '.###.', '#....', '#....', '#...#', '.###.'],
    'e': ['.....', '.....', '.###.', '#...#', '#####', '#....', '.###.'],
    'g': ['.....', '.....', '.####', '#...#', '#...#', '#...#', '.####', '....#', '.###.'],
    'h': ['#....', '#....', '#.##.', '##..#', '#...#', '#...#', '#...#'],
    'i': ['..#..', '.....', '.##..', '..#..', '..#..', '..#..', '.###.'],
    'l': ['.##..', '..#..', '..#..', '..#..', '..#..', '..#..', '.###.'],
    'n': ['.....', '.....', '#.##.', '##..#', '#...#', '#...#', '#...#'],
    'o': ['.....', '.....', '.###.', '#...#', '#...#', '#...#', '.###.'],
    'p': ['.....', '.....', '####.', '#...#', '#...#', '#...#', '####.', '#....', '#....'],
    'r': ['.....', '.....', '#.##.', '##..#', '#....', '#....', '#....'],
    's': ['.....', '.....', '.####', '#....', '.###.', '....#', '####.'],
    't': ['.#...', '.#...', '####.', '.#...', '.#...', '.#..#', '..##.'],
    'u': ['.....', '.....', '#...#', '#...#', '#...#', '#..##', '.##.#'],
    '0': ['.###.', '#...#', '#..##', '#.#.#', '##..#', '#...#', '.###.'],
    '1': ['..#..', '.##..', '..#..', '..#..', '..#..', '..#..', '.###.'],
    '.': ['.....', '.....', '.....', '.....', '.....', '.##..', '.##..'],
    '*': ['.....', '..#..', '#.#.#', '.###.', '#.#.#', '..#..', '.....'],
    ' ': [],
}


def text_width(s, scale):
    return len(s) * 6 * scale - scale


def draw_text(cv, s, x, y, scale, c):
    for ch in s:
        for j, row in enumerate(FONT[ch]):
            for i, bit in enumerate(row):
                if bit == '#':
                    cv.fill(x + i * scale, y + j * scale, x + (i + 1) * scale - 1,
                            y + (j + 1) * scale - 1, c)
        x += 6 * scale


def draw_text_centred(cv, s, y, scale, c):
    draw_text(cv, s, (cv.w - text_width(s, scale)) // 2, y, scale, c)


# A rotating plan: week rows, each starting one day later in the same sequence.
KINDS = [EARLY, EARLY, LATE, LATE, NIGHT, NIGHT, FREE, FREE]


def plan_grid(cv, x, y, cols, rows, cell, gap, line=None):
    for r in range(rows):
        for k in range(cols):
            colour = KINDS[(k + 2 * r) % len(KINDS)]
            x0 = x + gap + k * (cell + gap)
            y0 = y + gap + r * (cell + gap)
            cv.fill(x0, y0, x0 + cell - 1, y0 + cell - 1, colour)
    if line:
        w = cols * (cell + gap) + gap
        h = rows * (cell + gap) + gap
        for k in range(cols + 1):
            cv.fill(x + k * (cell + gap), y, x + k * (cell + gap) + gap - 1, y + h - 1, line)
        for r in range(rows + 1):
            cv.fill(x, y + r * (cell + gap), x + w - 1, y + r * (cell + gap) + gap - 1, line)


def gradient(cv, top, bottom):
    for y in range(cv.h):
        t = y / max(1, cv.h - 1)
        c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
        for x in range(cv.w):
            cv.p[y][x] = c


# ---- tool bar images, 16 x 15 ----

def tb_new(c):
    c.poly([(3, 0), (10, 0), (13, 3), (13, 15), (3, 15)], WHITE)
    c.polyline([(3, 0), (9, 0), (12, 3), (12, 14), (3, 14), (3, 0)], OUT)
    c.polyline([(9, 0), (9, 3), (12, 3)], OUT)


def tb_open(c):
    c.box(1, 3, 12, 13, DARKYELLOW)
    c.box(1, 2, 5, 3, DARKYELLOW)
    c.poly([(4, 7), (16, 7), (13, 14), (1, 14)], YELLOW)
    c.polyline([(4, 7), (15, 7), (12, 13), (1, 13)], OUT)


def tb_save(c):
    c.box(1, 1, 14, 14, BLUE, DARKBLUE)
    c.box(4, 1, 11, 6, WHITE, DARKBLUE)
    c.fill(5, 3, 10, 3, LIGHTGREY)
    c.box(4, 9, 11, 14, LIGHTGREY, DARKBLUE)
    c.fill(8, 10, 9, 13, DARKBLUE)


def tb_cut(c):
    for a, b in (((5, 9), (11, 0)), ((6, 9), (12, 0)), ((10, 9), (4, 0)), ((9, 9), (3, 0))):
        c.line(a[0], a[1], b[0], b[1], DARKGREY)
    c.ring(4.5, 11.5, 2.6, 1.2, BLUE)
    c.ring(11.5, 11.5, 2.6, 1.2, BLUE)


def tb_copy(c):
    c.box(1, 0, 9, 10, WHITE)
    for y in (3, 5, 7):
        c.fill(3, y, 7, y, GREY)
    c.box(6, 4, 14, 14, WHITE)
    for y in (7, 9, 11):
        c.fill(8, y, 12, y, BLUE)


def tb_paste(c):
    c.box(1, 2, 11, 14, BROWN)
    c.box(4, 0, 8, 3, LIGHTGREY)
    c.box(6, 6, 14, 14, WHITE)
    for y in (8, 10, 12):
        c.fill(8, y, 12, y, BLUE)


def tb_properties(c):
    c.box(1, 1, 14, 13, WHITE)
    c.fill(2, 2, 13, 3, BLUE)
    for y in (6, 9, 12):
        c.fill(3, y - 1, 5, y - 1, GREY)
        c.rect(7, y - 2, 12, y, OUT)


def tb_compute(c):
    cx, cy = 7.5, 7.0
    for k in range(8):
        dx, dy = [(1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0), (-1, -1), (0, -1), (1, -1)][k]
        scale = 6 if dx == 0 or dy == 0 else 4.5
        c.disc(cx + dx * scale, cy + dy * scale, 1.5, DARKGREY)
    c.disc(cx, cy, 5.0, DARKGREY)
    c.disc(cx, cy, 4.0, LIGHTBLUE)
    c.disc(cx, cy, 1.8, WHITE)


def tb_demand(c):
    c.disc(10.5, 2.5, 2.2, GREEN)
    c.poly([(7, 13), (7, 8), (9, 6), (12, 6), (14, 8), (14, 13)], GREEN)
    c.disc(5.0, 4.5, 2.3, BLUE)
    c.poly([(1, 15), (1, 10), (3, 8), (7, 8), (9, 10), (9, 15)], BLUE)


def small_grid(c, x, y, cols, rows, mark=None):
    w, h = cols * 3 + 1, rows * 3 + 1
    c.fill(x, y, x + w - 1, y + h - 1, WHITE)
    for k in range(cols + 1):
        c.fill(x + 3 * k, y, x + 3 * k, y + h - 1, OUT)
    for r in range(rows + 1):
        c.fill(x, y + 3 * r, x + w - 1, y + 3 * r, OUT)
    if mark:
        (mk, mr), colour = mark
        c.fill(x + 3 * mk + 1, y + 3 * mr + 1, x + 3 * mk + 2, y + 3 * mr + 2, colour)


def tb_single_rating(c):
    small_grid(c, 1, 1, 4, 4, ((2, 1), RED))
    c.fill(4, 5, 5, 6, EARLY)
    c.fill(10, 8, 11, 9, NIGHT)


def tb_edit_shift(c):
    small_grid(c, 0, 5, 3, 3, ((1, 1), LATE))
    for i in range(7):
        c.px(7 + i, 8 - i, YELLOW)
        c.px(8 + i, 9 - i, YELLOW)
        c.px(8 + i, 8 - i, DARKYELLOW)
    c.px(14, 1, PINK)
    c.px(15, 2, PINK)
    c.px(15, 1, PINK)
    c.px(6, 9, BLACK)
    c.px(7, 9, DARKGREY)
    c.px(6, 10, DARKGREY)


def tb_plan_rating(c):
    c.fill(1, 0, 1, 14, OUT)
    c.fill(1, 14, 15, 14, OUT)
    c.box(3, 8, 5, 13, GREEN)
    c.box(7, 4, 9, 13, YELLOW)
    c.box(11, 1, 13, 13, RED)


def tb_sort(c):
    for (x1, y) in ((9, 1), (7, 5), (5, 9), (3, 13)):
        c.fill(1, y, x1, y + 1, BLUE)
    c.fill(13, 1, 13, 10, OUT)
    c.fill(11, 10, 15, 10, OUT)
    c.fill(12, 11, 14, 11, OUT)
    c.px(13, 12, OUT)


def tb_separate(c):
    c.box(2, 0, 13, 2, LIGHTGREY, GREY)
    c.box(2, 12, 13, 14, LIGHTGREY, GREY)
    c.box(0, 4, 15, 10, YELLOW)
    c.fill(2, 6, 4, 8, EARLY)
    c.fill(5, 6, 7, 8, LATE)
    c.fill(8, 6, 10, 8, NIGHT)
    c.fill(11, 6, 13, 8, FREE)
    c.rect(2, 6, 13, 8, OUT)


def tb_release(c):
    c.box(0, 2, 12, 13, WHITE)
    c.fill(1, 3, 11, 4, RED)
    c.fill(3, 0, 3, 2, OUT)
    c.fill(9, 0, 9, 2, OUT)
    for y in (7, 10):
        for x in (2, 5, 8):
            c.fill(x, y, x + 1, y, GREY)
    pts = [(5, 9), (8, 12), (15, 5)]
    for dy in (0, 1):
        c.polyline([(x, y + dy) for x, y in pts], GREEN)


def tb_print(c):
    c.box(4, 0, 11, 6, WHITE)
    c.box(1, 5, 14, 11, LIGHTGREY)
    c.fill(2, 6, 13, 6, WHITE)
    c.px(12, 8, GREEN)
    c.box(4, 10, 11, 14, WHITE)
    c.fill(6, 12, 9, 12, GREY)


def tb_preview(c):
    c.box(0, 0, 10, 14, WHITE)
    for y in (3, 5, 7):
        c.fill(2, y, 8, y, GREY)
    c.disc(9.5, 8.5, 3.2, LIGHTBLUE)
    c.ring(9.5, 8.5, 3.7, 1.2, OUT)
    for i in range(3):
        c.px(12 + i, 11 + i, OUT)
        c.px(13 + i, 11 + i, OUT)


def tb_about(c):
    c.disc(7.5, 7.0, 7.0, BLUE)
    c.fill(7, 2, 8, 3, WHITE)
    c.fill(6, 5, 8, 5, WHITE)
    c.fill(7, 6, 8, 10, WHITE)
    c.fill(6, 11, 9, 11, WHITE)


def tb_context_help(c):
    arrow = [(0, 0), (0, 11), (3, 8), (5, 13), (7, 12), (5, 7), (9, 7)]
    c.poly(arrow, WHITE)
    c.polyline(arrow + [(0, 0)], BLACK)
    c.pattern(10, 2, ['.###.', '#...#', '....#', '...#.', '..#..', '..#..', '.....', '..#..'], BLUE)


TOOLBAR = [tb_new, tb_open, tb_save, tb_cut, tb_copy, tb_paste, tb_properties, tb_compute,
           tb_demand, tb_single_rating, tb_edit_shift, tb_plan_rating, tb_sort, tb_separate,
           tb_release, tb_print, tb_preview, tb_about, tb_context_help]


def make_toolbar():
    strip = Canvas(16 * len(TOOLBAR), 15)
    for i, draw in enumerate(TOOLBAR):
        img = Canvas(16, 15)
        draw(img)
        strip.blit(img, 16 * i, 0)
    return strip


# ---- icons and pictures ----

def app_icon(size):
    c = Canvas(size, size)
    r = max(2, size // 6)
    c.fill(r, 0, size - 1 - r, size - 1, BLUE)
    c.fill(0, r, size - 1, size - 1 - r, BLUE)
    for (cx, cy) in ((r, r), (size - 1 - r, r), (r, size - 1 - r), (size - 1 - r, size - 1 - r)):
        c.disc(cx, cy, r, BLUE)
    n = 3 if size < 24 else 4
    gap = 1 if size < 40 else 2
    cell = (size - 4 - (n + 1) * gap) // n
    grid = n * (cell + gap) + gap
    x = (size - grid) // 2
    plan_grid(c, x, x, n, n, cell, gap, WHITE)
    return c


def document_icon(size):
    c = Canvas(size, size)
    m = size // 8
    x0, x1, y1 = m, size - 1 - m, size - 1
    fold = size // 4
    c.poly([(x0, 0), (x1 - fold + 1, 0), (x1 + 1, fold), (x1 + 1, y1 + 1), (x0, y1 + 1)], WHITE)
    c.polyline([(x0, 0), (x1 - fold, 0), (x1, fold), (x1, y1), (x0, y1), (x0, 0)], OUT)
    c.polyline([(x1 - fold, 0), (x1 - fold, fold), (x1, fold)], OUT)
    n = 3
    gap = 1
    cell = max(2, (x1 - x0 - 3 - (n + 1) * gap) // n)
    grid = n * (cell + gap) + gap
    plan_grid(c, x0 + (x1 - x0 + 1 - grid) // 2, y1 - grid - max(2, size // 8), n, n, cell, gap, OUT)
    return c


def magic_wand():
    c = Canvas(16, 16)
    for i in range(9):
        c.px(2 + i, 13 - i, BLACK)
        c.px(3 + i, 13 - i, DARKGREY)
        c.px(2 + i, 12 - i, DARKGREY)
    c.px(11, 4, WHITE)
    c.px(12, 3, WHITE)
    c.px(11, 3, WHITE)
    c.pattern(9, 0, ['...#...', '...#...', '..###..', '#######', '..###..', '...#...', '...#...'],
              YELLOW)
    c.px(12, 3, WHITE)
    c.px(5, 2, YELLOW)
    c.px(14, 9, YELLOW)
    return c


def shift_stripe(c, x, y, count, cell, gap, height):
    for k in range(count):
        colour = KINDS[k % len(KINDS)]
        x0 = x + k * (cell + gap)
        c.box(x0, y, x0 + cell - 1, y + height - 1, colour, WHITE)


def splash():
    c = Canvas(400, 240)
    gradient(c, (25, 50, 130), (60, 110, 205))
    c.rect(0, 0, c.w - 1, c.h - 1, WHITE)
    c.rect(1, 1, c.w - 2, c.h - 2, WHITE)
    draw_text_centred(c, 'Turnora', 40, 8, WHITE)
    draw_text_centred(c, 'Schichtplanung', 120, 2, WHITE)
    count, cell, gap = 14, 20, 4
    width = count * (cell + gap) - gap
    shift_stripe(c, (c.w - width) // 2, 160, count, cell, gap, 20)
    draw_text(c, 'Version 1.0', c.w - text_width('Version 1.0', 1) - 12, c.h - 18, 1, WHITE)
    return c


def main():
    icons = os.path.join(ROOT, 'app', 'res', 'icons')
    make_toolbar().save(os.path.join(icons, 'toolbar.png'))
    for s in (16, 32, 48):
        app_icon(s).save(os.path.join(icons, 'Turnora%d.png' % s))
    for s in (16, 32):
        document_icon(s).save(os.path.join(icons, 'Dokument%d.png' % s))
    splash().save(os.path.join(icons, 'Startbild.png'))
    magic_wand().save(os.path.join(icons, 'Zauberstab.png'))


if __name__ == '__main__':
    main()
