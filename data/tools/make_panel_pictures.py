#!/usr/bin/env python3
"""Writes the pictures of the panel pages, dialogs and tool buttons that no
other script draws into data/program/Image: simple line drawings of what
the page asks for (roof, eave and soffit shapes, the hanger bolt, the
hold-down, the brace height, the beam bolt, the storeys of the building
information dialog) and the 16 x 16 glyphs of the file and calculation
buttons.

Our own drawings; 24-bit BMP, the same bytes on every run. Run again after
a change."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_program_data import write_bmp  # noqa: E402  (the shipped data's one BMP writer)

WHITE = (255, 255, 255)
INK = (0, 0, 0)
GREY = (128, 128, 128)
RED = (220, 0, 0)
BLUE = (0, 0, 200)
WOOD = (222, 196, 150)
STEEL = (170, 170, 180)


class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[WHITE] * w for _ in range(h)]

    def put(self, x, y, c=INK):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c=INK):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            self.put(int(round(x0 + (x1 - x0) * i / n)), int(round(y0 + (y1 - y0) * i / n)), c)

    def box(self, x0, y0, x1, y1, c=INK, fill=None):
        if fill:
            for y in range(y0, y1 + 1):
                for x in range(x0, x1 + 1):
                    self.put(x, y, fill)
        self.line(x0, y0, x1, y0, c)
        self.line(x0, y1, x1, y1, c)
        self.line(x0, y0, x0, y1, c)
        self.line(x1, y0, x1, y1, c)

    def arrow(self, x0, y0, x1, y1, c=RED):
        """A dimension line with a tick at each end."""
        self.line(x0, y0, x1, y1, c)
        if y0 == y1:
            for x in (x0, x1):
                self.line(x, y0 - 3, x, y0 + 3, c)
        else:
            for y in (y0, y1):
                self.line(x0 - 3, y, x0 + 3, y, c)

    def circle(self, cx, cy, r, c=INK):
        for i in range(64):
            a0, a1 = i * 6.283185307179586 / 64, (i + 1) * 6.283185307179586 / 64
            self.line(int(round(cx + r * cos(a0))), int(round(cy + r * sin(a0))),
                      int(round(cx + r * cos(a1))), int(round(cy + r * sin(a1))), c)


def cos(a):
    # Taylor series: the same digits on every machine, unlike a libm call.
    a = a % 6.283185307179586
    term, total = 1.0, 1.0
    for k in range(1, 20):
        term *= -a * a / ((2 * k - 1) * (2 * k))
        total += term
    return total


def sin(a):
    return cos(a - 1.5707963267948966)


# ------------------------------------------------------------ roof pages

def roof_plan():
    """屋根１: a hip roof in plan, the eave line and the slope arrow."""
    p = Picture(200, 120)
    p.box(20, 15, 180, 105)
    for x0, y0, x1, y1 in ((20, 15, 65, 60), (20, 105, 65, 60), (180, 15, 135, 60), (180, 105, 135, 60)):
        p.line(x0, y0, x1, y1)
    p.line(65, 60, 135, 60)
    p.line(100, 100, 100, 70, BLUE)
    p.line(100, 70, 96, 76, BLUE)
    p.line(100, 70, 104, 76, BLUE)
    p.arrow(20, 112, 180, 112)
    return p


def roof_section():
    """屋根２: a gable roof in section, slope, eave and height marked."""
    p = Picture(200, 120)
    p.line(10, 80, 100, 25)
    p.line(100, 25, 190, 80)
    p.line(35, 80, 165, 80, GREY)
    p.box(35, 80, 40, 110, GREY)
    p.box(160, 80, 165, 110, GREY)
    p.arrow(35, 115, 165, 115)
    p.arrow(100, 25, 100, 80, BLUE)
    p.line(10, 80, 35, 80, RED)
    return p


def eave(kind):
    """80 x 60: the eave end of a rafter; 勾配/垂直 the cut of its end,
    軒裏 the soffit sloping with the roof or level."""
    p = Picture(80, 60)
    p.line(5, 45, 75, 10)
    p.line(5, 53, 75, 18)
    p.box(55, 25, 75, 55, GREY)
    if kind == "軒先勾配":
        p.line(5, 45, 9, 53, RED)
    elif kind == "軒先垂直":
        p.line(5, 45, 5, 53, RED)
    elif kind == "軒裏勾配":
        p.line(5, 53, 55, 28, RED)
    else:  # 軒裏水平
        p.line(5, 53, 5, 56)
        p.line(5, 56, 55, 56, RED)
    return p


# ------------------------------------------------------- hardware pictures

def hanger_bolt():
    """羽子板: the plate and bolt across a beam joint, the two hole
    positions and the plate thickness marked."""
    p = Picture(120, 80)
    p.box(5, 25, 55, 60, GREY, WOOD)
    p.box(60, 25, 115, 60, GREY, WOOD)
    p.box(30, 38, 100, 44, INK, STEEL)
    for x in (75, 90):
        p.circle(x, 41, 2)
    p.line(10, 41, 30, 41)
    p.arrow(30, 70, 75, 70)
    p.arrow(30, 15, 90, 15)
    return p


def hold_down():
    """ﾎｰﾙﾀﾞｳﾝ: the hardware on a column over the sill and the anchor."""
    p = Picture(120, 120)
    p.box(45, 5, 75, 80, GREY, WOOD)
    p.box(10, 80, 110, 95, GREY, WOOD)
    p.box(75, 30, 82, 78, INK, STEEL)
    for y in (40, 50, 60, 70):
        p.circle(78, y, 1)
        p.line(60, y, 75, y)
    p.line(78, 78, 78, 115)
    p.arrow(95, 30, 95, 78)
    return p


def brace_height(top):
    """火打ち高さ: a horizontal brace between two beams, its height from
    the beam top (火打ち高さ1: the brace on the top)."""
    p = Picture(120, 80)
    p.box(5, 20, 115, 35, GREY, WOOD)
    p.box(5, 45, 115, 60, GREY, WOOD)
    y = 22 if top else 38
    p.box(40, y, 80, y + 8, INK, WOOD)
    if top:
        p.line(90, 20, 100, 20, RED)
    else:
        p.arrow(95, 20, 95, y, RED)
    return p


def beam_bolt():
    """抱かせ梁ﾎﾞﾙﾄ: a beam held to another by through bolts."""
    p = Picture(120, 80)
    p.box(10, 15, 110, 35, GREY, WOOD)
    p.box(10, 35, 110, 55, GREY, WOOD)
    for x in (35, 60, 85):
        p.line(x, 10, x, 60)
        p.line(x - 3, 10, x + 3, 10)
        p.line(x - 3, 60, x + 3, 60)
    p.arrow(35, 70, 60, 70)
    return p


def building(storey):
    """建物n階: a section of a five-storey frame with storey n marked."""
    p = Picture(120, 100)
    levels = [90, 74, 58, 42, 26, 10]
    for i, y in enumerate(levels):
        p.line(20, y, 100, y, GREY if i else INK)
    p.line(20, 10, 20, 90, GREY)
    p.line(100, 10, 100, 90, GREY)
    lo, hi = levels[storey - 1], levels[storey]
    p.box(20, hi, 100, lo, RED)
    p.arrow(108, hi, 108, lo, BLUE)
    return p


# ------------------------------------------------------------- tool glyphs

def glyph(draw):
    p = Picture(16, 16)
    draw(p)
    return p


def new_file(p):
    p.line(3, 1, 10, 1)
    p.line(10, 1, 13, 4)
    p.line(13, 4, 13, 14)
    p.line(3, 14, 13, 14)
    p.line(3, 1, 3, 14)
    p.line(10, 1, 10, 4)
    p.line(10, 4, 13, 4)


def open_file(p):
    p.box(1, 5, 11, 14, INK, (240, 220, 120))
    p.line(1, 5, 4, 2)
    p.line(4, 2, 8, 2)
    p.line(8, 2, 9, 5)
    p.line(9, 9, 14, 4, BLUE)
    p.line(14, 4, 11, 4, BLUE)
    p.line(14, 4, 14, 7, BLUE)


def save_file(p):
    p.box(1, 1, 14, 14, INK, (60, 60, 160))
    p.box(4, 1, 11, 6, INK, WHITE)
    p.box(4, 9, 11, 14, INK, GREY)


def calculation(p):
    # A frame with a diagonal: the structural calculation.
    p.box(2, 3, 13, 13)
    p.line(2, 13, 13, 3, RED)
    p.line(2, 8, 13, 8, GREY)


def wall_report(p):
    p.box(3, 1, 12, 14)
    for y in (4, 7, 10):
        p.line(5, y, 10, y, GREY)
    p.line(5, 12, 10, 12, RED)


def pictures():
    out = {
        "屋根１.bmp": roof_plan(),
        "屋根２.bmp": roof_section(),
        "羽子板.bmp": hanger_bolt(),
        "ﾎｰﾙﾀﾞｳﾝ.bmp": hold_down(),
        "火打ち高さ.bmp": brace_height(False),
        "火打ち高さ1.bmp": brace_height(True),
        "抱かせ梁ﾎﾞﾙﾄ.bmp": beam_bolt(),
        "btnファイル新規作成.bmp": glyph(new_file),
        "btnファイル開く.bmp": glyph(open_file),
        "btnファイル上書保存.bmp": glyph(save_file),
        "btnぬぺらく.bmp": glyph(calculation),
        "btn壁量計算書.bmp": glyph(wall_report),
    }
    for kind in ("軒先勾配", "軒先垂直", "軒裏勾配", "軒裏水平"):
        out[kind + ".bmp"] = eave(kind)
    for n, digit in enumerate("１２３４５", 1):
        out["建物" + digit + "階.bmp"] = building(n)
    return out


def main():
    for name, picture in sorted(pictures().items()):
        write_bmp("Image/" + name, picture.px)


if __name__ == "__main__":
    main()
