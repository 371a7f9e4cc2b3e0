#!/usr/bin/env python3
"""Writes the joint-shape pictures of the horizontal joint page into
data/program/Image: a side view of the male member's end (left) entering
the female member (right, in section), drawn to leave room for the letters
the page places over them (B, C, D ... at x 60..92, y 150..230).

Our own drawings; 8-bit BMP, 200 x 250 pixels. Run again after a change."""

import os
import struct

W, H = 200, 250
OUT = os.path.join(os.path.dirname(__file__), "..", "program", "Image")

WHITE = (255, 255, 255)
LINE = (40, 40, 40)
MALE = (222, 196, 150)
FEMALE = (196, 170, 128)
CUT = (250, 236, 210)
MARK = (200, 60, 40)


class Canvas:
    def __init__(self):
        self.px = [[WHITE] * W for _ in range(H)]

    def put(self, x, y, c):
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def rect(self, x1, y1, x2, y2, fill, edge=LINE):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                self.put(x, y, fill)
        if edge:
            self.line(x1, y1, x2, y1, edge)
            self.line(x1, y2, x2, y2, edge)
            self.line(x1, y1, x1, y2, edge)
            self.line(x2, y1, x2, y2, edge)

    def poly(self, pts, fill, edge=LINE):
        ys = [p[1] for p in pts]
        for y in range(min(ys), max(ys) + 1):
            xs = []
            n = len(pts)
            for i in range(n):
                (x1, y1), (x2, y2) = pts[i], pts[(i + 1) % n]
                if (y1 <= y < y2) or (y2 <= y < y1):
                    xs.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b)) + 1):
                    self.put(x, y, fill)
        if edge:
            for i in range(len(pts)):
                self.line(*pts[i], *pts[(i + 1) % len(pts)], edge)

    def line(self, x1, y1, x2, y2, c):
        n = max(abs(x2 - x1), abs(y2 - y1), 1)
        for i in range(n + 1):
            self.put(int(round(x1 + (x2 - x1) * i / n)), int(round(y1 + (y2 - y1) * i / n)), c)

    def dim(self, x, y1, y2):
        # A vertical dimension line with ticks, left of the letters.
        self.line(x, y1, x, y2, MARK)
        self.line(x - 3, y1, x + 3, y1, MARK)
        self.line(x - 3, y2, x + 3, y2, MARK)

    def save(self, name):
        # 8-bit with the few colours the drawing uses as its palette.
        colours = sorted({c for row in self.px for c in row})
        index = {c: i for i, c in enumerate(colours)}
        row = (W + 3) & ~3
        data = bytearray()
        for y in range(H - 1, -1, -1):
            data += bytes(index[c] for c in self.px[y]) + b"\0" * (row - W)
        palette = b"".join(bytes((b, g, r, 0)) for (r, g, b) in colours)
        offset = 54 + len(palette)
        head = b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 0, len(data), 2835, 2835, len(colours), 0)
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(head + info + palette + data)


# The members: the female in section on the right, the male from the left.
TOP, BOT = 150, 240  # the male's depth on the picture
FX1, FX2 = 110, 190  # the female's section


def base(c, female=True):
    if female:
        c.rect(FX1, 120, FX2, BOT, FEMALE)
    c.rect(5, TOP, FX1 - 1, BOT, MALE)


def tongue(c, y1, y2, reach=40, shape="rect"):
    if shape == "rect":
        c.rect(FX1 - 1, y1, FX1 + reach, y2, MALE)
    else:  # dovetail seen from above: widening into the female
        c.poly([(FX1 - 1, y1 + 6), (FX1 + reach, y1), (FX1 + reach, y2), (FX1 - 1, y2 - 6)], MALE)


def pictures():
    out = {}

    c = Canvas()
    base(c)
    out["なし.bmp"] = c

    c = Canvas()  # dovetail with its drop
    base(c)
    tongue(c, 160, 230, 45, "ari")
    c.dim(125, 120, TOP)
    out["蟻.bmp"] = c

    c = Canvas()  # 茶臼: eave and the seat below
    base(c)
    tongue(c, 160, 215, 40, "ari")
    c.rect(FX1 - 1, 215, FX1 + 20, BOT, CUT)
    c.dim(85, 150, 170)
    c.dim(22, 215, BOT)
    out["茶臼.bmp"] = c

    c = Canvas()  # 兜蟻: the head over the female
    base(c)
    c.rect(FX1 - 1, 120, FX2, 150, MALE)
    tongue(c, 150, 220, 40, "ari")
    c.dim(85, 150, 170)
    c.dim(22, 150, 200)
    out["兜蟻.bmp"] = c

    c = Canvas()  # 胴差し standard: one tenon of height B
    base(c)
    tongue(c, 180, 215, 45)
    c.dim(64, 180, 215)
    out["標準.bmp"] = c

    for name, (b, cc) in {"上側.bmp": ((180, 225), (150, 180)),
                          "下側.bmp": ((200, 240), (175, 200)),
                          "上下.bmp": ((170, 215), (150, 170))}.items():
        c = Canvas()
        base(c)
        tongue(c, b[0], b[1], 45)
        c.rect(FX1 - 1, cc[0], FX1 + 15, cc[1], CUT)
        c.dim(62, *b)
        c.dim(86, *cc)
        out[name] = c

    c = Canvas()  # 中間: B, C and D stacked
    base(c)
    tongue(c, 160, 185, 45)
    tongue(c, 192, 215, 25)
    c.dim(54, 160, 215)
    c.dim(76, 192, 215)
    c.dim(76, 160, 185)
    out["中間.bmp"] = c

    c = Canvas()  # 大入れ: housing with the top and bottom reveals
    base(c)
    c.rect(FX1 - 1, 165, FX1 + 18, 225, MALE)
    c.dim(26, TOP, 165)
    c.dim(26, 225, BOT)
    out["大入れ.bmp"] = c

    for name, male in (("相欠き♂.bmp", True), ("相欠き♀.bmp", False)):
        c = Canvas()
        c.rect(5, TOP, 180, BOT, MALE if male else FEMALE)
        if male:
            c.rect(110, TOP, 180, 195, WHITE)
        else:
            c.rect(5, 195, 110, BOT, WHITE)
        c.dim(110, 140, 140)
        c.line(110, 140, 180, 140, MARK)
        c.dim(18, 195, BOT)
        out[name] = c

    # エリワ and 短ホゾ: the male's depth split into the letter rows.
    for name, rows in {
        "エリワ１.bmp": [(160, 180, MALE), (190, 210, CUT), (215, 235, MALE)],
        "エリワ２.bmp": [(170, 205, MALE)],
        "エリワ３.bmp": [(168, 186, MALE), (188, 204, CUT), (206, 222, MALE), (224, 238, CUT)],
        "エリワ４.bmp": [(158, 172, MALE), (174, 188, CUT), (190, 206, MALE), (208, 220, CUT), (222, 236, MALE)],
        "短ホゾ１.bmp": [(170, 182, MALE), (192, 208, CUT), (218, 232, MALE)],
        "短ホゾ２.bmp": [(176, 200, MALE)],
    }.items():
        c = Canvas()
        base(c)
        reach = 22 if name.startswith("短") else 45
        for (y1, y2, col) in rows:
            if col == MALE:
                tongue(c, y1, y2, reach)
            else:
                c.rect(FX1 - 1, y1, FX1 + 10, y2, CUT)
        c.dim(64, TOP, BOT)
        out[name] = c
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, canvas in pictures().items():
        canvas.save(name)


if __name__ == "__main__":
    main()
