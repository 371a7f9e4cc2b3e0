#!/usr/bin/env python3
"""Writes the master and settings files shipped in data/program/.

The files are CP932 text with CR LF line ends, exactly as the program reads
them. This script is the source of their content: edit the tables here and
run it again (python3 data/tools/make_program_data.py). The public sources
of the values are named in data/program/SOURCES.md.
"""

import os
import re
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "program"))
# Where the files go: data/program, or the folder named on the command line
# (the build's check writes a copy there and compares it with the shipped one).
OUT = ROOT
COLUMNS_HEADER = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "core",
                                               "masters", "master_columns.h"))


# ----------------------------------------------------------------- writing

def to_cp932(text):
    # iconv's CP932 is the table the compiler uses for the program's own
    # literals, so keys written here match the keys the readers look up.
    res = subprocess.run(["iconv", "-f", "UTF-8", "-t", "CP932"], input=text.encode("utf-8"),
                         capture_output=True, check=False)
    if res.returncode != 0:
        sys.exit("iconv failed: " + res.stderr.decode("utf-8", "replace"))
    return res.stdout


def write_lines(rel, lines):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = to_cp932("".join(line + "\r\n" for line in lines))
    with open(path, "wb") as f:
        f.write(data)
    # A folder that holds a real file needs no placeholder any more.
    folder = os.path.dirname(path)
    while folder.startswith(OUT) and folder != OUT:
        keep = os.path.join(folder, ".keep")
        if os.path.exists(keep):
            os.remove(keep)
        folder = os.path.dirname(folder)


def write_ini(rel, sections):
    """sections: list of (name, list of (key, value))."""
    lines = []
    for name, keys in sections:
        if lines:
            lines.append("")
        lines.append("[" + name + "]")
        for k, v in keys:
            lines.append(k + "=" + str(v))
    write_lines(rel, lines)


def ftrim(v):
    """FloatToStrTrim: shortest plain decimal, no trailing zeros."""
    s = ("%.10f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("", "-0") else s


def check_field(text):
    assert "," not in text, text
    return text


# ------------------------------------------------------- usage positions
# A usage position is a member kind: position p is entry p + 1 of the
# member kind names (0 柱, 1 梁, 2 土台, 3 大引き, 4 根太, ... 17 野地合板,
# 18 間柱, 20 火打ち, 21 筋違い, 25 床合板 ...).

POS = {
    "柱": 0, "梁": 1, "土台": 2, "大引き": 3, "根太": 4, "根太掛け": 5, "基礎束": 6, "小屋束": 7,
    "棟木": 8, "母屋": 9, "隅木": 10, "谷木": 11, "登り梁": 12, "垂木": 13, "鼻隠し": 14, "転止": 15,
    "垂木繋ぎ": 16, "野地合板": 17, "間柱": 18, "合わせ梁": 19, "火打ち": 20, "筋違い": 21,
    "窓まぐさ": 22, "窓台": 23, "方立て": 24, "床合板": 25, "貫": 26, "破風下地板": 27, "天井根太": 28,
    "間柱受材": 29, "頭つなぎ": 30, "補強柱": 45,
}
BOARD_POSITIONS = {17, 25, 36, 37, 41, 42}
ALL_POSITIONS = set(range(100))
TIMBER_POSITIONS = ALL_POSITIONS - BOARD_POSITIONS


# --------------------------------------------------------- material set

# Sheet 0: species and grade. Strengths in N/mm²: E, Fc, Ft, Fb, Fs, Fcv,
# specific gravity, then FbW, the bending strength about the weak axis;
# H0 and K are the size-effect constants (300 mm, 1/9).
# (name, grade, E, Fc, Ft, Fb, Fs, Fcv, gravity, material, standard, kind, FbW)
# Sawn timber has one Fb for either axis; glulam has its own FbW.
SPECIES = [
    # Sawn timber without grade: notice 1452 item 5 (Fc, Ft, Fb, Fs by
    # species group); embedment Fcv notice 1024.
    ("スギ", "無等級", 7000, 17.7, 13.5, 22.2, 1.8, 6.0, 0.38, "製材", "無等級材", 0, 22.2),
    ("ヒノキ", "無等級", 9000, 20.7, 16.2, 26.7, 2.1, 7.8, 0.44, "製材", "無等級材", 0, 26.7),
    ("ベイマツ", "無等級", 10000, 22.2, 17.7, 28.2, 2.4, 9.0, 0.50, "製材", "無等級材", 0, 28.2),
    ("アカマツ", "無等級", 9000, 22.2, 17.7, 28.2, 2.4, 9.0, 0.47, "製材", "無等級材", 0, 28.2),
    ("カラマツ", "無等級", 9000, 20.7, 16.2, 26.7, 2.1, 7.8, 0.50, "製材", "無等級材", 0, 26.7),
    ("ヒバ", "無等級", 8000, 20.7, 16.2, 26.7, 2.1, 7.8, 0.45, "製材", "無等級材", 0, 26.7),
    ("ベイヒ", "無等級", 9000, 20.7, 16.2, 26.7, 2.1, 7.8, 0.45, "製材", "無等級材", 0, 26.7),
    ("ツガ", "無等級", 8000, 19.2, 14.7, 25.2, 2.1, 6.0, 0.45, "製材", "無等級材", 0, 25.2),
    ("ベイツガ", "無等級", 8000, 19.2, 14.7, 25.2, 2.1, 6.0, 0.45, "製材", "無等級材", 0, 25.2),
    ("エゾマツ", "無等級", 7000, 17.7, 13.5, 22.2, 1.8, 6.0, 0.40, "製材", "無等級材", 0, 22.2),
    ("トドマツ", "無等級", 7000, 17.7, 13.5, 22.2, 1.8, 6.0, 0.40, "製材", "無等級材", 0, 22.2),
    ("ベイスギ", "無等級", 7000, 17.7, 13.5, 22.2, 1.8, 6.0, 0.37, "製材", "無等級材", 0, 22.2),
    ("スプルース", "無等級", 7000, 17.7, 13.5, 22.2, 1.8, 6.0, 0.42, "製材", "無等級材", 0, 22.2),
    # Machine-graded sawn timber: notice 1452 item 2, by species group
    # (すぎ; からまつ, ひのき and ひば; あかまつ, べいまつ and the others);
    # shear and embedment of the species.
    ("スギ", "E70", 6900, 23.4, 17.4, 29.4, 1.8, 6.0, 0.38, "製材", "機械等級区分", 0, 29.4),
    ("スギ", "E90", 8800, 28.2, 21.0, 34.8, 1.8, 6.0, 0.38, "製材", "機械等級区分", 0, 34.8),
    ("ヒノキ", "E90", 8800, 24.6, 18.6, 30.6, 2.1, 7.8, 0.44, "製材", "機械等級区分", 0, 30.6),
    ("ヒノキ", "E110", 10800, 31.2, 23.4, 38.4, 2.1, 7.8, 0.44, "製材", "機械等級区分", 0, 38.4),
    ("ベイマツ", "E110", 10800, 24.6, 18.6, 30.6, 2.4, 9.0, 0.50, "製材", "機械等級区分", 0, 30.6),
    # Symmetric mixed-grade structural glulam: notice 1024 (Fc, Ft, Fb about
    # the strong axis and FbW across the laminations; shear and embedment by
    # species group).
    ("ベイマツ集成材", "E120-F330", 12000, 25.9, 22.4, 33.0, 3.6, 9.0, 0.50, "集成材", "JAS 対称異等級構成", 1,
     24.0),
    ("オウシュウアカマツ集成材", "E105-F300", 10500, 23.2, 20.2, 30.0, 3.0, 6.0, 0.45, "集成材",
     "JAS 対称異等級構成", 1, 21.6),
    ("ベイマツ集成材", "E95-F270", 9500, 21.7, 18.9, 27.0, 3.6, 9.0, 0.50, "集成材", "JAS 対称異等級構成", 1, 20.4),
    ("スギ集成材", "E65-F225", 6500, 16.7, 14.6, 22.5, 2.7, 6.0, 0.38, "集成材", "JAS 対称異等級構成", 1, 15.0),
]
BOARDS = [
    ("構造用合板", "特類", "合板", "JAS"),
    ("構造用合板", "１類", "合板", "JAS"),
    ("構造用パネル", "", "ＯＳＢ", "JAS"),
]

WIDTHS = [15, 27, 30, 36, 45, 60, 90, 105, 120, 150, 910]
HEIGHTS = [15, 27, 30, 36, 45, 60, 90, 105, 120, 150, 180, 210, 240, 270, 300, 330, 360, 390, 420, 450,
           1820, 2730]
LENGTHS = [9, 12, 24, 28, 3000, 3650, 4000, 6000]


def usage_for_dimension(value, sheet):
    """Positions at which a width (sheet 1), height (2) or length (3) may be chosen."""
    if sheet == 3:
        return BOARD_POSITIONS if value < 100 else TIMBER_POSITIONS
    if value >= 910:
        return BOARD_POSITIONS
    use = set(TIMBER_POSITIONS)
    # The main member types offer only the sections that suit them.
    if value < 90:
        use -= {POS["柱"], POS["梁"], POS["土台"], POS["大引き"], POS["火打ち"], POS["補強柱"]}
    if sheet == 1 and value > 150:
        use -= {POS["柱"], POS["梁"]}
    if sheet == 2 and value > 150:
        use -= {POS["柱"], POS["土台"], POS["大引き"], POS["火打ち"], POS["補強柱"]}
    if sheet == 1 and value not in (15, 30, 45, 90):
        use.discard(POS["筋違い"])
    if sheet == 2 and value != 90:
        use.discard(POS["筋違い"])
    if sheet == 2 and value < 105:
        use.discard(POS["梁"])
    # Studs: the thin sections the stock carries, as deep as a 105 or 120
    # column, so that the list's first line is a stud a wall can take.
    if (sheet == 1 and value not in (27, 30, 36, 45)) or (sheet == 2 and value not in (105, 120)):
        use.discard(POS["間柱"])
    # Head ties: as wide as a plate or a post, as deep as the wall.
    if (sheet == 1 and value not in (45, 60, 90, 105)) or (sheet == 2 and value not in (105, 120)):
        use.discard(POS["頭つなぎ"])
    # Lintels and sills as wide as a stud, a brace or a post, mullions as
    # a stud or a brace, all as deep as the wall, as the stock carries them.
    for pos, widths in (("窓まぐさ", (30, 45, 105)), ("窓台", (30, 45, 105)), ("方立て", (30, 45))):
        if (sheet == 1 and value not in widths) or (sheet == 2 and value != 105):
            use.discard(POS[pos])
    # These members offer only the widths and depths the stock carries them
    # in, so that a page's first line is a section the member comes in and
    # not a stand-in such as 15 x 15, a 90 x 90 sill, a 90 x 90 post or a
    # 90 wide beam.
    stocked = stocked_sections()
    for name in ("柱", "梁", "土台", "根太", "根太掛け", "基礎束", "小屋束", "棟木", "母屋", "隅木", "谷木",
                 "登り梁", "垂木", "鼻隠し", "転止", "垂木繋ぎ", "合わせ梁", "貫", "破風下地板", "天井根太",
                 "間柱受材", "補強柱"):
        pos = POS[name]
        widths, heights = stocked[pos]
        if value not in (widths if sheet == 1 else heights):
            use.discard(pos)
    return use


def sheet_row(code, name, usage, strength=None, material="", standard="", kind=0):
    e = fc = ft = fb = fs = fcv = grav = fbw = 0.0
    if strength:
        e, fc, ft, fb, fs, fcv, grav, fbw = strength
    h0, k = 300.0, 0.11111
    u = [1 if p in usage else 0 for p in range(100)]
    vals = ["%.2f" % v for v in (e, fc, ft, fb, fs, fcv, grav, h0)] + ["%.5f" % k, "%.2f" % fbw]
    fields = [str(code), check_field(name)] + [str(x) for x in u[:50]] + vals + \
             [check_field(material), check_field(standard)] + [str(x) for x in u[50:]] + [str(kind)]
    assert len(fields) == 115
    return ",".join(fields)


MATERIAL_CODE = {}  # (species, grade) -> code
WIDTH_CODE = {}
HEIGHT_CODE = {}
LENGTH_CODE = {}


def write_material_set():
    rows = []
    code = 0
    for sp in SPECIES:
        name, grade, e, fc, ft, fb, fs, fcv, grav, material, standard, kind, fbw = sp
        MATERIAL_CODE[(name, grade)] = code
        rows.append(sheet_row(code, name + "?" + grade, TIMBER_POSITIONS, (e, fc, ft, fb, fs, fcv, grav, fbw),
                              material, standard, kind))
        code += 1
    for name, grade, material, standard in BOARDS:
        MATERIAL_CODE[(name, grade)] = code
        full = name + "?" + grade if grade else name
        rows.append(sheet_row(code, full, BOARD_POSITIONS, None, material, standard))
        code += 1
    write_lines("Master/QMT/MastSet0.CSV", ["10007", str(code)] + rows)

    for sheet, values, table in ((1, WIDTHS, WIDTH_CODE), (2, HEIGHTS, HEIGHT_CODE), (3, LENGTHS, LENGTH_CODE)):
        rows = []
        for i, v in enumerate(values):
            table[v] = i
            rows.append(sheet_row(i, str(v), usage_for_dimension(v, sheet)))
        write_lines("Master/QMT/MastSet%d.CSV" % sheet, ["10007", str(len(values))] + rows)


# --------------------------------------------------------- timber stock

def timber_stock():
    """The stock the timber master carries: (position, (species, grade),
    width, height, lengths, colour) in the order of its rows."""
    combos = []

    def add(pos, species, widths_heights, lengths, colour=0):
        for sp in species:
            for w, h in widths_heights:
                combos.append((POS[pos] if isinstance(pos, str) else pos, sp, w, h, lengths, colour))

    square = lambda *sizes: [(s, s) for s in sizes]
    beam_depths = [105, 120, 150, 180, 210, 240, 270, 300, 330, 360, 390, 420, 450]
    add("柱", [("スギ", "無等級"), ("ヒノキ", "無等級"), ("スギ", "E70"), ("ヒノキ", "E90")],
        square(105, 120), [3000, 4000, 6000])
    add("補強柱", [("スギ", "無等級")], square(105, 120), [3000, 4000])
    add("梁", [("ベイマツ", "無等級"), ("ベイマツ集成材", "E120-F330"),
              ("オウシュウアカマツ集成材", "E105-F300"), ("スギ", "無等級"), ("スギ集成材", "E65-F225")],
        [(w, h) for w in (105, 120) for h in beam_depths], [3000, 4000, 6000])
    add("土台", [("ヒノキ", "無等級"), ("ヒバ", "無等級")], square(105, 120), [3000, 4000])
    add("大引き", [("ヒノキ", "無等級"), ("ベイツガ", "無等級")], square(90, 105), [3000, 4000])
    add("火打ち", [("スギ", "無等級"), ("ベイツガ", "無等級")], square(90), [3000, 4000])
    add("筋違い", [("スギ", "無等級"), ("ベイツガ", "無等級")], [(15, 90), (30, 90), (45, 90), (90, 90)],
        [3000, 4000])
    add("間柱", [("スギ", "無等級")], [(30, 105), (30, 120), (27, 105)], [3000])
    add("根太", [("スギ", "無等級"), ("ベイツガ", "無等級")], [(45, 45), (45, 60), (45, 105)], [4000])
    add("天井根太", [("スギ", "無等級")], [(45, 45), (45, 60)], [4000])
    add("根太掛け", [("スギ", "無等級")], [(27, 90), (30, 105)], [4000])
    add("小屋束", [("スギ", "無等級"), ("ベイツガ", "無等級")], square(90, 105), [3000])
    add("基礎束", [("ヒノキ", "無等級")], square(90), [3000])
    for pos in ("棟木", "母屋"):
        add(pos, [("スギ", "無等級"), ("ベイマツ", "無等級")], [(105, 105), (105, 120), (105, 150), (120, 120)],
            [3000, 4000, 6000])
    add("隅木", [("ベイマツ", "無等級")], [(105, 150), (105, 180)], [4000, 6000])
    add("谷木", [("ベイマツ", "無等級")], [(105, 150), (105, 180)], [4000, 6000])
    add("登り梁", [("ベイマツ", "無等級")], [(105, h) for h in (180, 210, 240, 270, 300)], [4000, 6000])
    add("垂木", [("スギ", "無等級"), ("ベイツガ", "無等級")], [(45, 60), (45, 90), (45, 105)], [4000, 6000])
    add("鼻隠し", [("スギ", "無等級")], [(27, 150), (30, 180)], [4000])
    add("破風下地板", [("スギ", "無等級")], [(27, 150), (30, 180)], [4000])
    add("転止", [("スギ", "無等級")], [(45, 60), (45, 90)], [3000])
    add("垂木繋ぎ", [("スギ", "無等級")], [(45, 60), (45, 90)], [3000])
    add("窓まぐさ", [("スギ", "無等級")], [(30, 105), (45, 105), (105, 105)], [3000])
    add("窓台", [("スギ", "無等級")], [(30, 105), (45, 105), (105, 105)], [3000])
    add("方立て", [("スギ", "無等級")], [(30, 105), (45, 105)], [3000])
    add("貫", [("スギ", "無等級")], [(15, 105)], [4000])
    add("間柱受材", [("スギ", "無等級")], [(30, 105), (45, 105)], [3000])
    add("頭つなぎ", [("スギ", "無等級")], [(45, 105), (105, 105)], [4000])
    add("合わせ梁", [("ベイマツ", "無等級")], [(105, h) for h in (180, 240, 300)], [4000, 6000])
    add(POS["野地合板"], [("構造用合板", "特類"), ("構造用パネル", "")], [(910, 1820)], [9, 12])
    add(POS["床合板"], [("構造用合板", "特類"), ("構造用合板", "１類")], [(910, 1820)], [24, 28])
    return combos


def stocked_sections():
    """{position: (widths, heights)} of every timber position the stock
    carries."""
    out = {}
    for pos, _, w, h, _, _ in timber_stock():
        widths, heights = out.setdefault(pos, (set(), set()))
        widths.add(w)
        heights.add(h)
    return out


def write_timber_stock():
    combos = timber_stock()
    rows = []
    code = 0
    for pos, sp, w, h, lengths, colour in combos:
        for length in lengths:
            prices = ["0"] * 30
            fields = [str(code), str(pos), "1", str(MATERIAL_CODE[sp]), str(WIDTH_CODE[w]), str(HEIGHT_CODE[h]),
                      str(LENGTH_CODE[length]), str(colour)] + prices + ["", "0", "", "999999", "999999", "0"]
            assert len(fields) == 44
            rows.append(",".join(fields))
            code += 1
    write_lines("Master/QMT/MastDataList.CSV", ["1", "0,標準仕様"])
    write_lines("Master/QMT/MastData.CSV", ["10004", str(code)] + rows)


# ------------------------------------------------------- general masters

def general_row(code, name, ints=(), texts=(), floats=(), price=0):
    ints = list(ints) + [0] * (15 - len(ints))
    texts = list(texts) + [""] * (5 - len(texts))
    floats = list(floats) + [0.0] * (10 - len(floats))
    assert len(ints) == 15 and len(texts) == 5 and len(floats) == 10
    fields = [str(code), check_field(name), str(price)] + [str(int(v)) for v in ints] + \
             [check_field(t) for t in texts] + [ftrim(v) for v in floats]
    assert len(fields) == 33
    return ",".join(fields)


def read_master_columns(path=COLUMNS_HEADER):
    """The column lists the program declares in core/masters/master_columns.h:
    {struct name: {"Int" | "Int2" | "Float" | "Text": {column name: index}}}. Every
    enumerator there is a plain `Name = number`, so a line this reader does
    not understand is a fault of the header and stops the script."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    masters = {}
    for struct, body in re.findall(r"^struct (T\w+Columns) \{(.*?)^\};", text, re.S | re.M):
        kinds = {}
        for kind, items in re.findall(r"enum (Int|Int2|Float|Text) : int \{(.*?)\}", body, re.S):
            items = re.sub(r"//[^\n]*", "", items)
            names = {}
            for item in filter(None, (i.strip() for i in items.split(","))):
                m = re.fullmatch(r"(\w+) = (\d+)", item)
                if not m:
                    sys.exit("%s: %s: not a plain column: %r" % (path, struct, item))
                if int(m.group(2)) in names.values():
                    sys.exit("%s: %s: two %s columns at %s" % (path, struct, kind, m.group(2)))
                names[m.group(1)] = int(m.group(2))
            kinds[kind] = names
        masters[struct] = kinds
    return masters


MASTER_COLUMNS = read_master_columns()


def by_column(struct, name, ints=None, floats=None, texts=None, price=0):
    """A general_row's arguments with its values placed by the column names
    of struct (keywords of ints, floats, texts); the others stay 0 or empty."""
    cols = MASTER_COLUMNS[struct]

    def place(kind, values, size, blank):
        row = [blank] * size
        for column, v in (values or {}).items():
            row[cols[kind][column]] = v
        return tuple(row)

    return dict(name=name, ints=place("Int", ints, 15, 0), floats=place("Float", floats, 10, 0.0),
                texts=place("Text", texts, 5, ""), price=price)


def write_general(rel, rows):
    """rows: list of dicts or tuples for general_row (code = position)."""
    lines = ["10003", str(len(rows))]
    for code, r in enumerate(rows):
        lines.append(general_row(code, **r))
    write_lines(rel, lines)


def tenths(mm):
    return int(round(mm * 10))


ROOMS = ["居間", "食堂", "台所", "ＬＤＫ", "ＤＫ", "和室", "洋室", "寝室", "主寝室", "子供室", "書斎", "客間",
         "玄関", "ホール", "廊下", "階段", "便所", "洗面所", "脱衣室", "浴室", "納戸", "押入", "物入",
         "クローゼット", "ＷＩＣ", "床の間", "仏間", "家事室", "ベランダ", "バルコニー", "吹抜け", "ポーチ",
         "土間", "車庫", "小屋裏収納", "機械室"]

# Live loads of Enforcement Order article 85, N/m²: floors, frames
# (beams, columns, foundations), seismic weight.
LIVE_LOADS = [
    ("住宅の居室・寝室・病室", 1800, 1300, 600),
    ("事務室", 2900, 1800, 800),
    ("教室", 2300, 2100, 1100),
    ("百貨店・店舗の売場", 2900, 2400, 1300),
    ("劇場・集会場等の客席（固定席）", 2900, 2600, 1600),
    ("劇場・集会場等の客席（その他）", 3500, 3200, 2100),
    ("自動車車庫・自動車通路", 5400, 3900, 2000),
    ("廊下・玄関・階段（集会室等に連絡）", 3500, 3200, 2100),
    ("屋上広場・バルコニー", 1800, 1300, 600),
    ("屋上広場・バルコニー（学校・百貨店）", 2900, 2400, 1300),
]

# Dead loads of Enforcement Order article 84 (N/m²) and usual values for
# the parts it does not list; area index: 0 屋根, 1 天井, 2 床, 3 壁軸組,
# 4 軒天, 5 壁仕上, 6 開口, 7 床ばり, 8 もや.
DEAD_LOADS = [
    ("瓦ぶき（ふき土なし）", 640, 0),
    ("瓦ぶき（ふき土あり）", 980, 0),
    ("厚形スレートぶき", 440, 0),
    ("薄鉄板ぶき", 200, 0),
    ("波形鉄板ぶき（もやに直接）", 50, 0),
    ("ガラス屋根", 290, 0),
    ("木造のもや（支点間2m以下）", 50, 8),
    ("木造のもや（支点間4m以下）", 100, 8),
    ("竿縁天井", 100, 1),
    ("繊維板・合板・金属板張天井", 150, 1),
    ("木毛セメント板張天井", 200, 1),
    ("格縁天井", 290, 1),
    ("しっくい塗天井", 390, 1),
    ("モルタル塗天井", 590, 1),
    ("板張床（根太を含む）", 150, 2),
    ("畳敷床（床板・根太を含む）", 340, 2),
    ("床ばり（張り間4m以下）", 100, 7),
    ("床ばり（張り間6m以下）", 170, 7),
    ("床ばり（張り間8m以下）", 250, 7),
    ("木造の壁の軸組", 150, 3),
    ("軒天井（繊維板・合板張）", 150, 4),
    ("下見板張・羽目板張・繊維板張", 100, 5),
    ("木ずりしっくい塗", 340, 5),
    ("鉄網モルタル塗", 640, 5),
    ("窓（サッシ・ガラス）", 400, 6),
]


def write_general_masters():
    write_general("Master/QMT/MastRoom.CSV", [dict(name=n) for n in ROOMS])
    write_general("Master/QMT/MastYoutoKajyu.CSV", [
        by_column("TLiveLoadColumns", n, ints=dict(Floor=a, Beam=b, Seismic=c)) for n, a, b, c in LIVE_LOADS])
    write_general("Master/QMT/MastEtcKajyu.CSV", [
        by_column("TDeadLoadColumns", n, ints=dict(Load=v, Part=area)) for n, v, area in DEAD_LOADS])

    # Colours, TColor 0x00BBGGRR.
    colours = [("黒", 0x000000), ("赤", 0x0000FF), ("青", 0xFF0000), ("緑", 0x008000), ("茶", 0x004080),
               ("橙", 0x0080FF), ("紫", 0x800080), ("水色", 0xC0C000), ("灰", 0x808080), ("黄土", 0x008080)]
    write_general("Master/QMT/MastColor.CSV", [by_column("TColourColumns", n, ints=dict(Colour=c)) for n, c in colours])

    # Wall codes: class 0 外壁 / 1 内壁, multiplier and thickness in tenths,
    # studs and braces placed.
    walls = [
        ("GW1", 0, 0.0, 120, 1, 0, "外壁"),
        ("GW2", 0, 2.5, 130, 1, 0, "外壁（構造用合板）"),
        ("NW1", 1, 0.0, 120, 1, 0, "内壁"),
        ("NW2", 1, 0.9, 130, 1, 0, "内壁（せっこうボード）"),
    ]
    write_general("Master/QMT/MastWall.CSV", [
        by_column("TWallCodeColumns", c, ints=dict(Class=k, Multiplier=tenths(b), Thickness=tenths(t), Studs=s, Braces=br),
                  texts=dict(Name=n))
        for c, k, b, t, s, br, n in walls])

    # Corner braces: material, width and height codes, 0 wood / 1 steel,
    # distance along the beams, bolt machining.
    sugi = MATERIAL_CODE[("スギ", "無等級")]
    write_general("Master/QMT/MastHiuchi.CSV", [
        by_column("THiuchiColumns", n, ints=dict(Material=sugi, Width=WIDTH_CODE[90], Height=HEIGHT_CODE[90],
                                                 Kind=kind, Distance=750, Bolt=1))
        for n, kind in (("HW90", 0), ("HS", 1))])

    # Bolts (generic sizes; capacities of the joint classes of notice 1460).
    write_general("Master/QMT/MastHagoBolt.CSV", [
        by_column("TStrapBoltColumns", n,
                  ints=dict(Hole1Position=tenths(50), Hole2Position=tenths(140), Hole1Diameter=13, Hole2Diameter=13,
                            Thickness=tenths(3.2), BoltDiameter=12, ShortTermTension=ta),
                  floats=dict(Multiplier=nv))
        for n, ta, nv in (("羽子板ボルト M12", 7500, 1.4), ("羽子板ボルト M12（スクリュー釘併用）", 8500, 1.6))])

    def straight(name, length, capacity=True):
        ints = dict(Length=tenths(length), BoltDiameter=12)
        if capacity:
            ints["ShortTermTension"] = 7500
        return by_column("TStraightBoltColumns", name, ints=ints, floats=dict(Multiplier=1.4) if capacity else None)

    write_general("Master/QMT/MastKataBolt.CSV", [straight("片引きボルト M12 L=%d" % L, L) for L in (180, 240, 300)])
    write_general("Master/QMT/MastRyouBolt.CSV", [straight("両引きボルト M12 L=%d" % L, L) for L in (240, 300, 360)])
    write_general("Master/QMT/MastMeganeBolt.CSV", [
        straight("めがねボルト M12 L=%d" % L, L, capacity=False) for L in (240, 300)])
    write_general("Master/QMT/MastTanzakuMetal.CSV", [
        by_column("TStrapPlateColumns", n, ints=dict(HolePosition=tenths(60), HoleDiameter=13, ShortTermTension=ta),
                  floats=dict(Multiplier=nv))
        for n, ta, nv in (("短冊金物", 7500, 1.4), ("短冊金物（スクリュー釘併用）", 8500, 1.6))])

    # Hold-downs of the classes へ to ぬ of notice 1460 (capacities in kN).
    holddowns = [("引き寄せ金物 10kN", 10.0, 1.8), ("引き寄せ金物 15kN", 15.0, 2.8),
                 ("引き寄せ金物 20kN", 20.0, 3.7), ("引き寄せ金物 25kN", 25.0, 4.7),
                 ("引き寄せ金物 15kN×2", 30.0, 5.6)]
    write_general("Master/QMT/MastHoleDown.CSV", [
        by_column("THoldDownColumns", n,
                  ints=dict(CapacityKN=int(round(kn * 100)), ShortTermTension=int(round(kn * 1000)), Anchor=-1),
                  floats=dict(Multiplier=nv)) for n, kn, nv in holddowns])

    write_general("Master/QMT/MastDamyWood.CSV", [])
    write_general("Master/QMT/MastHoleDownSelfFile.CSV", [])
    write_general("Master/QMT/MastHoleDownPartFile.CSV", [])

    write_wall_multipliers()
    write_floor_multipliers()
    write_steel_and_concrete()

    # Rafter-to-beam joints and roof coverings: capacities belong to the
    # products actually used, so the lists ship empty for the designer to fill.
    write_general("Master/QMT/MastTaruKetaSetu.CSV", [])
    write_general("Master/QMT/MastRosuFuki.CSV", [])

    # Joint classes い to ぬ of notice 1460 with the N value each may carry
    # and its short-term allowable tension (N value × 5.3 kN, rounded as
    # the classes are usually quoted).
    write_general("Master/QMT/MastShikuSetu.CSV", [
        by_column("TJointCapacityColumns", "（%s）%s" % (cls, desc), ints=dict(JointKind=code, ShortTermTension=n_),
                  floats=dict(Multiplier=nv))
        for code, (cls, desc, nv, n_) in enumerate(JOINT_CLASSES)])


# (class, description, N value, short-term allowable tension N)
JOINT_CLASSES = [
    ("い", "短ほぞ差し・かすがい打ち", 0.0, 0),
    ("ろ", "長ほぞ差し込み栓打ち・かど金物（釘打ち）", 0.65, 3400),
    ("は", "かど金物（T形）・山形プレート", 1.0, 5100),
    ("に", "羽子板ボルト・短冊金物", 1.4, 7500),
    ("ほ", "羽子板ボルト・短冊金物（スクリュー釘併用）", 1.6, 8500),
    ("へ", "引き寄せ金物 10kN", 1.8, 10000),
    ("と", "引き寄せ金物 15kN", 2.8, 15000),
    ("ち", "引き寄せ金物 20kN", 3.7, 20000),
    ("り", "引き寄せ金物 25kN", 4.7, 25000),
    ("ぬ", "引き寄せ金物 15kN×2", 5.6, 30000),
]


def write_wall_multipliers():
    # Wall boards (article 46 table 1 and notice 1100): kind 0 土塗壁, 1 大壁,
    # 2 真壁; line style 1 実線; line widths; minimum width mm; shear angle
    # 1/n; class 0 令46条 / 1 建告1100号. Floats: multiplier, nail reduction,
    # height/width ratio, converted multiplier.
    boards = [
        ("土塗壁", "TN", 0, 0.5, 0),
        ("木ずり（片面）", "KZ1", 1, 0.5, 0),
        ("木ずり（両面）", "KZ2", 1, 1.0, 0),
        ("構造用合板（大壁 7.5mm以上 N50@150）", "GO", 1, 2.5, 1),
        ("構造用パネル（大壁 N50@150）", "OSB", 1, 2.5, 1),
        ("パーティクルボード（大壁 12mm以上 N50@150）", "PB", 1, 2.5, 1),
        ("ハードボード（大壁 5mm以上 N50@150）", "HB", 1, 2.0, 1),
        ("硬質木片セメント板（大壁 12mm以上 N50@150）", "CB", 1, 2.0, 1),
        ("構造用せっこうボードＡ種（大壁 12mm以上 GNF40@150）", "GA", 1, 1.7, 1),
        ("構造用せっこうボードＢ種（大壁 12mm以上 GNF40@150）", "GB", 1, 1.2, 1),
        ("せっこうボード（大壁 12mm以上 GNF40@150）", "GN", 1, 0.9, 1),
        ("シージングボード（大壁 12mm以上 SN40@100）", "SB", 1, 1.0, 1),
        ("構造用合板（真壁 受材）", "GOS", 2, 2.5, 1),
        ("構造用合板（真壁 貫）", "GON", 2, 1.5, 1),
        ("せっこうボード（真壁 受材）", "GNS", 2, 1.0, 1),
        ("せっこうボード（真壁 貫）", "GNN", 2, 0.5, 1),
    ]
    write_general("Master/QMT/MastBaiWallMen.CSV", [
        by_column("TWallFacingColumns", n,
                  ints=dict(Kind=kind, LineType=1, LineWidthCeiling=1, LineWidthBeam=2, MinWidth=600, ShearAngle=120,
                            RatingClass=cls),
                  texts=dict(Symbol=sym),
                  floats=dict(Multiplier=bai, NailFactor=1.0, HeightWidthRatio=0.0, ConvertedMultiplier=bai))
        for n, sym, kind, bai, cls in boards])

    # Braces of article 46 table 1: kind 0 wood / 1 steel, W and H in mm,
    # joint rules of notice 1460 item 1; multipliers of article 46,
    # in compression and in tension.
    braces = [
        ("筋かい 15×90", 0, 15, 90, "N65釘 5本平打ち", 1.0),
        ("筋かい 30×90", 0, 30, 90, "筋かいプレート（厚1.6mm）", 1.5),
        ("筋かい 45×90", 0, 45, 90, "筋かいプレート（厚2.3mm）", 2.0),
        ("筋かい 90×90", 0, 90, 90, "M12ボルト（一面せん断）", 3.0),
        ("鉄筋筋かい φ9", 1, 9, 9, "端部ターンバックル", 1.0),
        ("筋かい 15×90 たすき掛け", 0, 15, 90, "N65釘 5本平打ち", 2.0),
        ("筋かい 30×90 たすき掛け", 0, 30, 90, "筋かいプレート（厚1.6mm）", 3.0),
        ("筋かい 45×90 たすき掛け", 0, 45, 90, "筋かいプレート（厚2.3mm）", 4.0),
        ("筋かい 90×90 たすき掛け", 0, 90, 90, "M12ボルト（一面せん断）", 5.0),
        ("鉄筋筋かい φ9 たすき掛け", 1, 9, 9, "端部ターンバックル", 2.0),
    ]
    write_general("Master/QMT/MastBaiSuji.CSV", [
        by_column("TBraceColumns", n, ints=dict(Kind=k, Width=w, Height=h), texts=dict(JointSpec=spec),
                  floats=dict(Multiplier46=bai, MultiplierCompression=bai, MultiplierTension=bai))
        for n, k, w, h, spec, bai in braces])


def write_floor_multipliers():
    # Floor and roof diaphragms of the housing performance evaluation
    # standard: joist or rafter end 0 なし 1 落込み 2 半欠き 3 転ばし, pitch,
    # part 0 床 / 1 屋根, shear angle 1/n. Floats: multiplier, Fsys,
    # allowable shear per metre (1.96 kN/m per unit multiplier).
    floors = [
        ("構造用合板24mm以上 根太なし直張り 四周釘打ち", "F1", 0, 0, 0, 4.0),
        ("構造用合板24mm以上 根太なし直張り 川の字釘打ち", "F2", 0, 0, 0, 1.2),
        ("構造用合板12mm以上 根太@340以下 落とし込み", "F3", 1, 340, 0, 2.0),
        ("構造用合板12mm以上 根太@340以下 半欠き", "F4", 2, 340, 0, 1.6),
        ("構造用合板12mm以上 根太@340以下 転ばし", "F5", 3, 340, 0, 1.0),
        ("構造用合板12mm以上 根太@500以下 落とし込み", "F6", 1, 500, 0, 1.4),
        ("構造用合板12mm以上 根太@500以下 半欠き", "F7", 2, 500, 0, 1.12),
        ("構造用合板12mm以上 根太@500以下 転ばし", "F8", 3, 500, 0, 0.7),
        ("構造用合板9mm以上 垂木@500以下 転ばし 勾配30°以下", "R1", 3, 500, 1, 0.7),
        ("構造用合板9mm以上 垂木@500以下 転ばし 勾配45°以下", "R2", 3, 500, 1, 0.5),
        ("構造用合板9mm以上 垂木@500以下 落とし込み 勾配30°以下", "R3", 1, 500, 1, 1.0),
        ("構造用合板9mm以上 垂木@500以下 落とし込み 勾配45°以下", "R4", 1, 500, 1, 0.7),
        ("杉板 垂木@500以下 転ばし 勾配30°以下", "R5", 3, 500, 1, 0.2),
        ("杉板 垂木@500以下 転ばし 勾配45°以下", "R6", 3, 500, 1, 0.1),
    ]
    write_general("Master/QMT/MastBaiFlplKoumen.CSV", [
        by_column("TDiaphragmColumns", n, ints=dict(JoistEnd=end, JoistPitch=pitch, Part=part, ShearAngle=120),
                  texts=dict(Symbol=sym), floats=dict(Multiplier=bai, Fsys=1.0, UnitShear=round(bai * 1.96, 4)))
        for n, sym, end, pitch, part, bai in floors])

    # Horizontal (corner) braces: multiplier by average tributary area and
    # depth of the connected beam.
    rows = []
    for area in (2.5, 3.3, 5.0):
        for depth, bai in zip((240, 150, 105), {2.5: (0.8, 0.6, 0.5), 3.3: (0.48, 0.36, 0.3),
                                               5.0: (0.24, 0.18, 0.15)}[area]):
            rows.append(by_column("THorizontalBraceColumns",
                                  "火打ち 平均負担面積%s㎡以下 梁せい%dmm以上" % (ftrim(area), depth),
                                  ints=dict(Kind=0, Width=90, Height=90, CornerLength=750, BeamDepth=depth,
                                            BeamWidth=105),
                                  floats=dict(TributaryArea=area, Multiplier=bai, UnitShear=round(bai * 1.96, 4),
                                              TributaryAreaAllowable=area)))
    write_general("Master/QMT/MastBaiHiuKoumen.CSV", rows)


def steel_floats(f, kind):
    """Allowable stresses of article 90, N/mm², by the real columns of the
    anchor bolt and rebar masters."""
    if kind == "bolt":
        lt = f / 1.5
        ls = f / (1.5 * 3 ** 0.5)
        values = (round(lt, 1), f, f, round(lt, 1), round(ls, 1), f, round(ls * 1.5, 1))
    elif kind == "round":  # 丸鋼
        lt = min(f / 1.5, 155.0)
        values = (round(lt, 1), f, f, round(lt, 1), round(min(f / 1.5, 195.0), 1), f, min(f, 390.0))
    else:
        lt = min(f / 1.5, 215.0)  # 異形鉄筋 (径28mm以下)
        values = (round(lt, 1), f, f, round(lt, 1), round(min(f / 1.5, 195.0), 1), f, min(f, 390.0))
    return dict(zip(("LongTension", "ShortTension", "BaseStrength", "LongCompression", "LongShear",
                     "ShortCompression", "ShortShear"), values))


# (name, area mm², perimeter mm, kind 0 丸鋼 / 1 異形鉄筋, F)
ANCHOR_BOLTS = [
    ("アンカーボルト M12（SS400）", 84, 38, 0, 235.0),
    ("アンカーボルト M16（SS400）", 157, 50, 0, 235.0),
    ("アンカーボルト M12（ABR490）", 84, 38, 0, 325.0),
]
REBARS = [
    ("D10（SD295）", 71, 1, 30, 295.0),
    ("D13（SD295）", 127, 1, 40, 295.0),
    ("D16（SD295）", 199, 1, 50, 295.0),
    ("D13（SD345）", 127, 1, 40, 345.0),
    ("D16（SD345）", 199, 1, 50, 345.0),
    ("D19（SD345）", 287, 1, 60, 345.0),
    ("φ9（SR235）", 64, 0, 28, 235.0),
]
CONCRETE = [("Fc18", 18.0), ("Fc21", 21.0), ("Fc24", 24.0)]


def write_steel_and_concrete():
    write_general("Master/QMT/MastAnkBoltHiki.CSV", [
        by_column("TAnchorBoltColumns", n, ints=dict(Area=a, Perimeter=p, Kind=k), floats=steel_floats(f, "bolt"))
        for n, a, p, k, f in ANCHOR_BOLTS])
    write_general("Master/QMT/MastTekin.CSV", [
        by_column("TRebarColumns", n, ints=dict(Area=a, Kind=k, Perimeter=p),
                  floats=steel_floats(f, "round" if k == 0 else "deformed"))
        for n, a, k, p, f in REBARS])
    write_general("Master/QMT/MastConku.CSV", [
        by_column("TConcreteColumns", n, floats=dict(DesignStrength=f, UnitWeight=2.3)) for n, f in CONCRETE])
    write_general("Master/QMT/MastAnkBoltSen.CSV", [])

    fc21 = 1
    d10, d13 = 0, 1
    # Strip foundations: concrete, centre offset, bottom bars at the ends,
    # top bars at the middle, stirrup hooks and bars, footing bars; sizes
    # b, B, Dg (top above ground), Df (bottom, negative below ground), d, covers
    # and pitches in mm. Notice 2000 No. 1347 and article 79: the top at least
    # 300 above ground (400 here), a strip at least 240 deep (300) on a footing
    # at least 150 thick; a mat's stem reaches the slab's underside (120 deep)
    # and has no footing of its own.
    write_general("Master/QMT/MastKiso.CSV", [
        by_column("TStripFoundationColumns", n,
                  ints=dict(Concrete=fc21, Offset=0, EdgeBottomCount=1, EdgeBottomBar=d13, CentreTopCount=1,
                            CentreTopBar=d13, StirrupHook=1, StirrupBar=d10, FootingBar=footing_bar),
                  texts=dict(Symbol=sym),
                  floats=dict(StemWidth=150, FootingWidth=width, Dg=400, Df=df, FootingThickness=d, TopCover=40,
                              BottomCover=60, StirrupPitch=300, FootingBarPitch=footing_pitch))
        for n, sym, width, df, d, footing_bar, footing_pitch in (
            ("布基礎 立上り150 底盤450", "FG1", 450, -300, 150, d10, 300),
            ("布基礎 立上り150 底盤600", "FG2", 600, -300, 150, d10, 300),
            ("べた基礎 立上り150", "FG3", 150, -120, 0, -1, 0))])
    # Mat foundations: the depth from ground level is negative below it, as
    # the mat input takes it; embedment at least 120 (notice 1347).
    write_general("Master/QMT/MastFunb.CSV", [
        by_column("TMatFoundationColumns", n,
                  ints=dict(Concrete=fc21, XEdgeBottomBar=bar, XCentreTopBar=bar, YEdgeBottomBar=bar, YCentreTopBar=bar),
                  texts=dict(Symbol=sym),
                  floats=dict(Depth=-120, Thickness=thickness, TopCover=40, BottomCover=60, XEdgeBottomPitch=200,
                              XCentreTopPitch=200, YEdgeBottomPitch=200, YCentreTopPitch=200))
        for n, sym, bar, thickness in (("べた基礎 底盤150 D10@200", "S1", d10, 150),
                                       ("べた基礎 底盤180 D13@200", "S2", d13, 180))])


# ------------------------------------------------------ deflection sets

def write_deflection():
    # 10 parts: 小屋梁, 床梁, 小屋組, 軒桁, 胴差, ﾊﾞﾙｺﾆｰ, 根太, 垂木, 大引き, 土台;
    # cases 長期, 短期（積雪）, 長期（積雪）. Per case: absolute limit used,
    # L/n, limit mm.
    def row(code, name, cases, factors):
        fields = [str(code), name]
        for _ in range(10):
            for use, n, mm in cases:
                fields += ["1" if use else "0", str(n), str(mm)]
            fields += [str(f) for f in factors]
            fields += ["1", "1", "1"]
        assert len(fields) == 152
        return ",".join(fields)

    write_lines("Master/QMT/MastTawami.CSV", [
        "10007", "2", "0",
        # Notice 1459: deflection × creep factor 2 ≤ span / 250.
        row(0, "建告1459号", [(False, 250, 20), (False, 200, 20), (False, 250, 20)], (2, 1, 2)),
        row(1, "推奨値（L/300・20mm）", [(True, 300, 20), (True, 200, 30), (True, 300, 20)], (2, 1, 2)),
    ])


# --------------------------------------------------- metal maker folder

METAL_MAKER = "汎用金物"


def metal_row(code, name, struct, ints=None, ints2=None, floats=None, texts=None):
    """A hardware row (TMetalData) with its values placed by the column names
    of struct; the positions and the unnamed columns stay 0 or empty."""
    cols = MASTER_COLUMNS[struct]

    def place(kind, values, size, blank):
        row = [blank] * size
        for column, v in (values or {}).items():
            row[cols[kind][column]] = v
        return row

    ints = place("Int", ints, 20, 0)
    ints2 = place("Int2", ints2, 10, 0)
    floats = place("Float", floats, 10, 0.0)
    texts = place("Text", texts, 10, "")
    fields = [str(code), check_field(name)] + [str(v) for v in ints] + ["0"] * 60 + \
             [str(v) for v in ints2] + [ftrim(v) for v in floats] + [check_field(t) for t in texts]
    assert len(fields) == 112
    return ",".join(fields)


def write_metal_maker():
    base = "MetalParts/" + METAL_MAKER + "/"
    write_ini(base + "MetalMaker.ini", [
        # Placement type 8: the column-end hardware is chosen from the
        # calculated forces (the N value or the required tension).
        ("会社", [("名称", METAL_MAKER), ("version", 1), ("在来", 1), ("配置", 8)]),
        ("在来", [(k, 1) for k in ("蟻", "鎌継手", "蟻継手", "胴差し", "横差し", "大入れ", "ホゾ", "相欠き",
                                  "渡欠き", "根太彫り", "大引き彫り", "火打ち彫り")]),
    ])
    names = [("（%s）%s" % (c, d)) for c, d, _, _ in JOINT_CLASSES]
    extra = ["筋かい端部金物（30×90用）", "筋かい端部金物（45×90用）", "筋かい端部金物（90×90用 M12ボルト）"]
    write_general(base + "MastMetal.CSV", [dict(name=n) for n in names + extra])
    write_general(base + "MastMetalSize.CSV", [])

    # Column-end hardware: its row in MastMetal.CSV, the short tension (N),
    # the exponent n, the N value and the mark.
    rows = [metal_row(code, "柱頭柱脚（%s）%s" % (c, d), "TColumnHardwareColumns", ints=dict(Fitting=code),
                      ints2=dict(ShortTension=n_, Exponent=1), floats=dict(Multiplier=nv), texts=dict(Symbol=c))
            for code, (c, d, nv, n_) in enumerate(JOINT_CLASSES)]
    write_lines(base + "MastColmMetal.CSV", ["10004", str(len(rows))] + rows)

    # Beam-end hardware: the short tension (N), the exponent n, the N value
    # and the mark; no shear capacities.
    beam = [(c, d, nv, n_) for c, d, nv, n_ in JOINT_CLASSES if c in "ろはにほへとち"]
    rows = [metal_row(code, "横架材端部（%s）%s" % (c, d), "TBeamHardwareColumns",
                      ints2=dict(ShortTension=n_, Exponent=1), floats=dict(Multiplier=nv), texts=dict(Symbol=c))
            for code, (c, d, nv, n_) in enumerate(beam)]
    write_lines(base + "MastBeamMetal.CSV", ["10004", str(len(rows))] + rows)

    # The brace-end fittings, keyed by their own fitting code; no pins.
    rows = [metal_row(code, n, "TAppliedHardwareColumns", ints=dict(NailKind=len(names) + code))
            for code, n in enumerate(extra)]
    write_lines(base + "MastApplMetal.CSV", ["10004", str(len(rows))] + rows)


# ------------------------------------------------------ opening makers

def write_openings():
    # Every opening here is a plain rectangle, shape 0 (形状１): a window,
    # a 掃出し or a door gets its lintel and mullions as any rectangle does;
    # the other two shapes are outlines with a second height H1. Width,
    # height and H1 in tenths; mounting height measured from the opening top
    # (0); no clearances; part 0 外部 / 1 内部.
    def opening(name, w, h, mount, group, part=0):
        return by_column("TOpeningColumns", name,
                         ints=dict(Style=0, Width=tenths(w), Height=tenths(h), MountFrom=0,
                                   MountHeight=tenths(mount), Part=part, Group=group))

    rows = []
    for w in (780, 1235, 1690):
        for h in (370, 570, 770, 970, 1170, 1370):
            rows.append(opening("引違い窓 W%d×H%d" % (w, h), w, h, 2000, 1))
    for w in (1690, 2560):
        rows.append(opening("掃出し窓 W%d×H2030" % w, w, 2030, 2030, 2))
    rows.append(opening("玄関ドア W880×H2330", 880, 2330, 2330, 3))
    rows.append(opening("室内ドア W778×H2000", 778, 2000, 2000, 3, part=1))
    write_general("Master/Open/標準開口.CSV", rows)
    write_ini("Master/Open/MastGroup.ini", [("Group", [("Count", 3), ("0", "1,窓"), ("1", "2,掃出し窓"),
                                                       ("2", "3,ドア")])])


# ------------------------------------------------- drawing environments

# Item names and kinds of the drawing item table, index 0..506 (the table
# the program builds at start-up); names are the keys of the pattern files.
def load_draw_items():
    """Reads the item table from the program's own source so the two never
    drift apart."""
    src = os.path.join(ROOT, "..", "..", "core", "shapes", "drawing_styles.cpp")
    import re
    text = open(src, encoding="utf-8").read()
    start = text.index("DrawItems")
    items = re.findall(r'\{"([^"]*)",\s*"([^"]*)",\s*(\d+)\}', text[start:])
    items = [(n, g, int(k)) for n, g, k in items][:507]
    assert len(items) == 507, len(items)
    return items


def load_draw_kinds():
    """Captions and default value strings of the 36 item kinds, from the
    same source as the items."""
    src = os.path.join(ROOT, "..", "..", "core", "shapes", "drawing_styles.cpp")
    import re
    text = open(src, encoding="utf-8").read()
    start = text.index("DrawKinds = ")
    kinds = re.findall(r'\{\{([^}]*)\},\s*(\d+),\s*"([^"]*)"\}', text[start:])[:36]
    assert len(kinds) == 36, len(kinds)
    return [([c.strip().strip('"') for c in caps.split(",")], default) for caps, _n, default in kinds]


DRAW_KINDS = load_draw_kinds()

# Line types: 0 solid, 1 dashed, 2 dash-dot, 3 dotted, 4 dash-dot-dot.
LINE_TYPE = {"通り芯": 2, "仮芯": 3, "下部屋": 3, "下壁": 3, "下柱": 1, "下柱(吊束)": 1, "下小屋束": 1,
             "開口ﾌﾚｰﾑ": 1, "桁線": 2, "屋根面流れ": 1, "軒裏天井": 3, "勾配天井領域": 3, "野地領域": 3,
             "根太領域": 3, "天井根太領域": 3, "吹抜領域": 1, "床面積領域": 1, "水平構面(壁量)": 2,
             "水平構面": 2, "火打構面": 2, "基礎底盤": 1, "別計算床区画": 1, "壁線": 2, "下壁線": 3,
             "荷重流れ方向": 1, "構造ﾌﾞﾛｯｸ線": 2, "鉛直構面位置": 2, "断熱外周": 1}
# Line widths other than 1: outer and inner walls and through columns stand out.
THICK = {"外壁": 2, "内壁": 2, "通り柱": 2}
# "位置" (mm on paper, towards the plan) of dimension lines: the pitches stand
# inside the overall dimension so that the two texts never meet.
DIMENSION_OFFSET = {"通り芯ﾋﾟｯﾁ": 7}
# Hatches ("ﾀｲﾌﾟ" 2 = 45°, "ﾋﾟｯﾁ" mm on paper): an area load shows as a hatched face.
HATCH = {"荷重加減(面)": (2, 3)}


def item_value(name, kind, visible):
    captions, default = DRAW_KINDS[kind]
    elems = default.split(",")
    elems += [""] * (16 - len(elems))
    elems[0] = "1" if visible else "0"
    if captions[1:3] == ["線種", "線太"]:
        if name in LINE_TYPE:
            elems[1] = str(LINE_TYPE[name])
        if name in THICK:
            elems[2] = str(THICK[name])
    if name in DIMENSION_OFFSET and "位置" in captions:
        elems[captions.index("位置")] = str(DIMENSION_OFFSET[name])
    if name in HATCH and "ﾀｲﾌﾟ" in captions and "ﾋﾟｯﾁ" in captions:
        elems[captions.index("ﾀｲﾌﾟ")], elems[captions.index("ﾋﾟｯﾁ")] = map(str, HATCH[name])
    return ",".join(elems)


def pattern_section(items, lo, hi, visible):
    """Keys of one pattern for the items lo..hi whose index is in visible."""
    keys = []
    seen = {}
    for i in range(lo, hi + 1):
        name, _group, kind = items[i]
        if i in (0, 1, 2, 3) or name in seen:
            continue
        seen[name] = i
        vis = i in visible
        default_visible = DRAW_KINDS[kind][1].startswith("1")
        if vis or default_visible:
            keys.append((name, item_value(name, kind, vis)))
    return keys


def rng(a, b):
    return set(range(a, b + 1))


GRID = {4, 5, 167, 168, 169, 170, 171, 172, 173, 174, 175, 26}
COLUMNS = rng(13, 25) | {27, 28}
BEAMS = rng(29, 35)
WALLS = rng(39, 48) | {67, 73}
ROOMS_ITEMS = {7, 8, 9, 10, 176}
FOUNDATION = rng(97, 105) | {125, 130}
ROOF = rng(106, 124) | {110}
PLAN_ALL = rng(4, 289)
# The eave lines and the roof faces (桁線, 屋根面, 軒先, 流れ) show on the
# storey that carries the roof in every plan pattern.
EAVES = {106, 107, 108, 109}
PLAN_STANDARD = GRID | COLUMNS | BEAMS | WALLS | ROOMS_ITEMS | EAVES | {36, 37, 11, 126, 130, 131, 177, 38, 85}

PLAN_PATTERNS_KYOYOU = [
    ("柱壁伏図", GRID | COLUMNS | WALLS | ROOMS_ITEMS),
    ("基礎伏図", GRID | FOUNDATION | {36, 37}),
    ("土台伏図", GRID | {36, 37, 104, 125, 130} | COLUMNS),
    ("梁伏図", GRID | BEAMS | COLUMNS | {126}),
    ("小屋組図", GRID | ROOF | rng(29, 33)),
    ("水平構面･屋根構面図", GRID | {135, 136, 137, 126, 107, 283} | rng(29, 33)),
    ("柱頭柱脚金物配置図", GRID | COLUMNS | WALLS | {178, 130, 282}),
    ("横架材端部金物配置図", GRID | BEAMS | COLUMNS | {179, 127, 128}),
    ("追加荷重位置図", GRID | COLUMNS | BEAMS | rng(145, 149) | {286, 287, 288, 289}),
    ("耐力壁配置図", GRID | COLUMNS | WALLS),
    ("床面積求積図", GRID | {131, 133, 134, 155, 284}),
    ("鉛直構面の許容せん断耐力図", GRID | WALLS | {156, 157, 158}),
    ("水平構面の許容せん断耐力図", GRID | {135, 136, 137, 163, 166}),
    ("鉛直構面の水平荷重時応力図", GRID | WALLS | {158, 159}),
    ("鉛直構面の水平荷重時断面検定比図", GRID | WALLS | {158, 160}),
    ("柱頭柱脚接合部の引張力図", GRID | COLUMNS | {188, 190, 191}),
    ("横架材端部接合部の引張力図", GRID | BEAMS | {189, 192}),
    ("柱軸力図", GRID | COLUMNS | {163, 193}),
    ("基礎反力図", GRID | FOUNDATION | {161, 162}),
]
PLAN_PATTERNS_HEKIRYO = [
    ("壁量計算", GRID | COLUMNS | WALLS | {150, 151, 152, 153, 154, 163, 164, 165, 166}),
    ("Ｎ値計算", GRID | COLUMNS | WALLS | {178, 187}),
] + [p for p in PLAN_PATTERNS_KYOYOU if p[0] in (
    "柱壁伏図", "基礎伏図", "土台伏図", "梁伏図", "小屋組図", "耐力壁配置図", "床面積求積図", "柱頭柱脚金物配置図",
    "水平構面･屋根構面図", "横架材端部金物配置図", "追加荷重位置図", "柱軸力図", "基礎反力図")] + [
    ("耐力壁･準耐力壁･腰壁等配置図", GRID | COLUMNS | WALLS | {152, 156}),
]

SECTION_GRID = rng(290, 297) | {360, 374, 375, 376, 377, 378, 379, 380, 381, 382, 383, 384, 385, 386}
SECTION_FRAME = SECTION_GRID | rng(298, 359) - {321, 327}
SECTION_ALL = rng(290, 429)
SECTION_PATTERNS_KYOYOU = [
    ("立面図", SECTION_GRID | {366, 367, 347, 348}),
    ("軸組図", SECTION_FRAME),
    ("見付図", SECTION_GRID | {368, 372, 373, 428}),
    ("風圧面積算出図", SECTION_GRID | {368, 369, 372, 373, 429}),
    ("柱頭柱脚接合部の引張力架構図", SECTION_GRID | rng(298, 320) | {332, 370, 371}),
]
SECTION_PATTERNS_HEKIRYO = [p for p in SECTION_PATTERNS_KYOYOU if p[0] in ("立面図", "見付図")]
PROJECTION_ALL = rng(430, 506)


def write_drawing_env(rel, plan, section, projection):
    items = load_draw_items()
    sections = []
    sections.append(("ID", [("ID%d" % (i + 1), i) for i in range(len(plan))]))
    sections.append(("名称", [("名称%d" % (i + 1), n) for i, (n, _) in enumerate(plan)]))
    for i, (_, vis) in enumerate(plan):
        sections.append(("No.%02d" % (i + 1), pattern_section(items, 0, 289, vis)))
    sections.append(("断面ID", [("ID%d" % (i + 1), i) for i in range(len(section))]))
    sections.append(("断面", [("名称%d" % (i + 1), n) for i, (n, _) in enumerate(section)]))
    for i, (_, vis) in enumerate(section):
        sections.append(("断面No.%02d" % (i + 1), pattern_section(items, 290, 429, vis)))
    sections.append(("投影ID", [("ID%d" % (i + 1), i) for i in range(len(projection))]))
    sections.append(("投影", [("名称%d" % (i + 1), n) for i, (n, _) in enumerate(projection)]))
    for i, (_, vis) in enumerate(projection):
        sections.append(("投影No.%02d" % (i + 1), pattern_section(items, 430, 506, vis)))
    write_ini(rel, sections)


def write_drawing_envs():
    base_plan = [("標準", PLAN_STANDARD), ("全表示", PLAN_ALL)]
    # The standard section pattern shows the building's elevation outline
    # over the framing: the cut alone shows a roof only where the mark's
    # line crosses it, near the eaves on an outer axis.
    base_section = [("標準", SECTION_FRAME | {366, 367}), ("全表示", SECTION_ALL)]
    proj = [("標準", PROJECTION_ALL)]
    write_drawing_env("Master/作図環境.ini",
                      base_plan + [("構造", GRID | COLUMNS | BEAMS | WALLS | {36, 37, 126, 130}),
                                   ("基礎", GRID | FOUNDATION | {36, 37}), ("小屋", GRID | ROOF | rng(29, 33))],
                      base_section, proj)
    write_drawing_env("Master/作図環境_許容.ini", base_plan + PLAN_PATTERNS_KYOYOU,
                      base_section[:1] + SECTION_PATTERNS_KYOYOU, proj)
    write_drawing_env("Master/作図環境_壁量.ini", base_plan + PLAN_PATTERNS_HEKIRYO,
                      base_section[:1] + SECTION_PATTERNS_HEKIRYO, proj)


# --------------------------------------------------- calculation settings

def write_keisan_settings():
    # Only the public code values are written; every other key takes its
    # default when read, and the calculation writes a complete copy into
    # each project it runs on.
    sections = [
        ("令46条 耐震必要壁量 床面積に乗ずる係数[m/㎡]",
         [("軽い屋根", "0.11,0.29,0.15,0.46,0.34,0.18"), ("重い屋根", "0.15,0.33,0.21,0.5,0.39,0.24")]),
        ("令46条 耐震必要壁量 床面積に乗ずる係数多雪[m/㎡]",
         [("多雪１ｍ", "0.25,0.43,0.33,0.6,0.51,0.35"), ("多雪２ｍ", "0.39,0.57,0.51,0.74,0.68,0.55")]),
        ("令46条 耐風必要壁量 見付面積に乗ずる係数[m/㎡]", [("耐風必要壁量", "0.5")]),
        ("等級倍率", [("１等級", "1,1,1"), ("２等級", "1.25,1.2,1.2"), ("３等級", "1.5,-1,-1")]),
        ("建築物の設計用一次固有周期[s]", [("固有周期", "1")]),
        ("横架材端部接合部の仕様規定の必要引張耐力", [("必要引張耐力", "3000")]),
        ("Ｎ値計算の最寄距離[㎜]", [("最寄距離", "1000")]),
    ]
    write_ini("Master/構造計算用設定.ini", sections)
    write_ini("KouzouKeisan/Establishment/構造計算用設定.ini", sections)


# -------------------------------------------------- user environments

# Colour kinds: key number, name, TColor (0x00BBGGRR) on a white background.
COLOUR_KINDS = [
    (1, 0xFFFFFF), (2, 0x000000), (3, 0xC0C0C0), (4, 0xC0C0C0), (5, 0x008000), (151, 0x000000),
    (6, 0xFF0000), (7, 0x0080FF), (8, 0x0080FF), (9, 0x808080), (10, 0x000000), (11, 0x0000C0),
    (12, 0x808000), (13, 0x00FFFF), (14, 0x000000), (77, 0x800000), (128, 0x804000), (129, 0x808080),
    (152, 0x008080), (153, 0x800080), (168, 0x800080), (154, 0x008040), (167, 0x404080), (161, 0x808000),
    (78, 0x000000), (79, 0x000000), (135, 0x0000FF), (136, 0x0000FF), (138, 0x408000), (139, 0x804000),
    (157, 0x804000), (165, 0x808000), (166, 0x808000), (173, 0x808040),
    # 平面
    (37, 0x808080), (119, 0xC0C0C0), (155, 0x606060), (16, 0x606060), (17, 0x404040), (18, 0x505050),
    (19, 0x0000A0), (20, 0x0000FF), (21, 0x000080), (22, 0x004080), (23, 0x800080), (24, 0x8080C0),
    (96, 0x000080), (97, 0x000080), (98, 0x808080), (99, 0x000080), (100, 0x004080), (101, 0x008080),
    (102, 0x408080), (103, 0x000080), (172, 0x0000C0), (92, 0xC000C0), (25, 0x008000), (141, 0x006000),
    (142, 0x00A000), (143, 0x408000), (149, 0x008040), (120, 0x408040), (121, 0x408040), (26, 0x004080),
    (27, 0x0060A0), (28, 0xFF00FF), (29, 0x8000FF), (67, 0x800000), (68, 0xC06000), (69, 0xA06060),
    (70, 0xA06060), (71, 0x806000), (88, 0x804040), (163, 0x804000), (174, 0x806040), (175, 0xA08040),
    (140, 0xC0A080), (144, 0x806040), (145, 0x408080), (146, 0x408080), (147, 0x80A0A0), (148, 0x80A0A0),
    (156, 0xA0A0A0), (76, 0xFFFF00), (93, 0x606060), (94, 0x606060), (169, 0x606060), (30, 0x408000),
    (31, 0x408000), (32, 0x408000), (33, 0x608040), (34, 0x408040), (35, 0x80A040), (36, 0x606060),
    (183, 0x808040), (38, 0x80A040), (39, 0x606060), (179, 0x608040), (180, 0x608040), (181, 0x608040),
    (182, 0x608040), (194, 0x406040), (130, 0x80A0A0), (133, 0x80A0A0), (134, 0x80A0A0), (131, 0x408080),
    (132, 0x406060), (86, 0x406080), (87, 0x406080), (184, 0x406080), (95, 0x406080), (178, 0x406080),
    (90, 0x0000C0), (186, 0x406080), (80, 0x406080), (89, 0x406080), (91, 0x406080), (72, 0x406080),
    (73, 0x406080), (74, 0x406080), (75, 0x406080), (176, 0x406080), (177, 0x406080), (83, 0x80A040),
    (84, 0x80A040), (160, 0x8000C0), (137, 0x8000C0), (162, 0x008080), (170, 0x606060), (188, 0x808080),
    (189, 0x808080), (190, 0x808080), (191, 0x808080), (192, 0x808080), (193, 0x808080),
    # 屋根
    (40, 0x800000), (41, 0x008000), (42, 0x808000), (43, 0x800080), (44, 0x008080), (45, 0x404080),
    (46, 0x804040), (47, 0x808080), (59, 0xC0C0C0), (48, 0x000080), (49, 0x004080), (50, 0x006080),
    (51, 0x0000A0), (52, 0x0000A0), (53, 0x008040), (54, 0x408000), (55, 0x606060), (82, 0x606060),
    (56, 0x408040), (57, 0x408040), (185, 0x80A0A0), (58, 0x80A040), (81, 0x808040), (150, 0x808080),
    (158, 0x808080), (104, 0x800000), (105, 0x008000), (106, 0x0000C0), (107, 0x0000C0), (108, 0x0000C0),
    (109, 0xC00000), (111, 0xC00000), (112, 0x808080), (113, 0x804040), (114, 0x804040), (115, 0x606060),
    (116, 0x606060), (117, 0x404040), (118, 0x404040),
    # 金物
    (62, 0x0000C0), (63, 0x0000C0), (64, 0x0000A0), (65, 0x000000), (66, 0x0000C0), (85, 0x0000FF),
    (122, 0x0000C0), (164, 0x0000FF),
    # 一般
    (60, 0x808000), (61, 0x008080), (15, 0x808080), (123, 0x808080), (124, 0x808080), (125, 0x808080),
    (126, 0x0080C0), (127, 0x808080), (187, 0xA0A0A0),
]
assert len(COLOUR_KINDS) == 191, len(COLOUR_KINDS)
assert len({k for k, _ in COLOUR_KINDS}) == 191


def colour_keys():
    return [("色%d" % k, c) for k, c in COLOUR_KINDS]


def environment_sections(with_colours):
    m = MATERIAL_CODE
    size = lambda sp, w, h: "%d,%d,%d,-1" % (m[sp], WIDTH_CODE[w], HEIGHT_CODE[h])
    sugi, hinoki, beimatsu = ("スギ", "無等級"), ("ヒノキ", "無等級"), ("ベイマツ", "無等級")
    common = [("環境名称", "参考値"), ("やり直し回数", 5), ("ﾃﾞｰﾀｻｰﾁ距離", 15), ("ﾃﾞｰﾀｻｰﾁ距離mm", 150),
              ("ﾄﾞﾗｯｸﾞ距離", 20), ("画面余白", 10)]
    for side in ("左", "右", "上", "下"):
        common.append(("通り脚" + side, 2000))
    for side in ("左", "右", "上", "下"):
        common.append(("断面通り脚" + side, 2000))
    common += [("通柱ﾊﾞﾙｰﾝ", 120), ("ﾍﾞﾗﾝﾀﾞ柱ﾊﾞﾙｰﾝ", 120), ("独立柱ﾊﾞﾙｰﾝ", 120), ("小屋束ﾊﾞﾙｰﾝ", 120),
               ("通柱種類", 1), ("ﾍﾞﾗﾝﾀﾞ柱種類", 1), ("独立柱種類", 1), ("小屋束種類", 1),
               ("通柱種類1", 1), ("ﾍﾞﾗﾝﾀﾞ柱種類1", 1), ("独立柱種類1", 1),
               ("グリッドＸ設定", 0), ("グリッドＹ設定", 0), ("グリッドＸ値", 500), ("グリッドＹ値", 500),
               ("X方向本数", 2), ("Y方向本数", 2), ("X方向名称", 0), ("Y方向名称", 0),
               ("X方向基点", 0), ("Y方向基点", 0), ("X方向端部名称", ""), ("Y方向端部名称", ""),
               ("X方向ボタン", 1), ("Y方向ボタン", 13), ("X方向スパン", 0), ("Y方向スパン", 0)]
    common += [("X表示_%d" % i, 1) for i in range(1, 11)] + [("Y表示_%d" % i, 1) for i in range(1, 11)]
    common += [("X方向開始数字", 0), ("Y方向開始数字", 0), ("X方向開始英字", 0), ("Y方向開始英字", 0),
               ("X方向開始和字", 0), ("Y方向開始和字", 0), ("図面枠", "(\\SYSTEM)\\図面枠"),
               ("横架材優先", 1), ("柱基準階超え", 0)]
    plan = [("根太と大引", 0), ("布基礎厚", 120), ("布基礎高", 40), ("地中梁厚", 600), ("地中梁高", 100),
            ("地中梁位置", -110), ("ﾀﾞﾝﾊﾟｰ厚", 480), ("ﾀﾞﾝﾊﾟｰ高", 200), ("ﾀﾞﾝﾊﾟｰ位置", 195), ("ﾀﾞﾝﾊﾟｰ基準", 1),
            ("下柱記入倍率", 1.8)]
    for part, (w, h) in (("窓まぐさ", (30, 105)), ("窓台", (30, 105)), ("方立て", (30, 105))):
        plan += [(part + "_配置", 1), (part + "_材種", m[sugi]), (part + "_横幅", WIDTH_CODE[w]),
                 (part + "_高幅", HEIGHT_CODE[h]), (part + "_配置限界値", 150),
                 (part + "_横幅サイズ", w), (part + "_高幅サイズ", h)]
        if part != "方立て":
            plan += [(part + "_間柱欠き", 0), (part + "_間柱欠き_寸法", 0)]
    plan += [("窓台まぐさ_柱欠き", 0), ("窓台まぐさ_柱欠き_寸法", 0), ("貫_本数", 1), ("貫_高さ", 0),
             ("貫_材種", m[sugi]), ("貫_横幅", WIDTH_CODE[15]), ("貫_高幅", HEIGHT_CODE[105]),
             ("間柱_基準", 1), ("間柱_材種", m[sugi]), ("間柱_横幅", WIDTH_CODE[30]), ("間柱_高幅", HEIGHT_CODE[105]),
             ("間柱_ピッチ", 455), ("間柱_ピッチ均等", 1), ("間柱_本数", 1), ("間柱_上欠き", 1), ("間柱_下欠き", 1),
             ("間柱_上欠き種類", 0), ("間柱_下欠き種類", 0), ("間柱_始点配置", 0), ("間柱_終点配置", 0),
             ("間柱_床合板欠き", 0), ("間柱_端部間柱欠き", 1), ("間柱_横幅サイズ", 30), ("間柱_高幅サイズ", 105),
             ("モジュール間柱_材種", m[sugi]), ("モジュール間柱_横幅", WIDTH_CODE[30]),
             ("モジュール間柱_高幅", HEIGHT_CODE[105]), ("モジュール間柱_横幅サイズ", 30),
             ("モジュール間柱_高幅サイズ", 105), ("頭つなぎ_配置", 1), ("頭つなぎ_材種", m[sugi]),
             ("頭つなぎ_横幅", WIDTH_CODE[45]), ("頭つなぎ_高幅", HEIGHT_CODE[105]),
             ("分割寸法", 0), ("分割寸法_土台", 0), ("分割寸法_大引き", 0), ("分割寸法_壁", 0),
             ("合わせ梁描画倍率", 1), ("筋違い描画", 0), ("筋違_材種", m[sugi]), ("筋違_横幅", WIDTH_CODE[45]),
             ("筋違_高幅", HEIGHT_CODE[90])]
    roof = [("屋根厚 上端", 89), ("屋根厚 下端", 131), ("入母屋ケラバの出", 750), ("入母屋妻壁位置", 1500),
            ("半切妻の棟の出", 1500), ("勾配 １ ： 分子", 4), ("勾配 １ ： 分母", 10), ("屋根との高さの差", 0),
            ("軒裏形状", 0), ("軒先形状", 0), ("桁移動方向", 0), ("桁移動量値", 60), ("垂木最短部材長", 300),
            ("野地合板ケラバの出", 0), ("野地合板軒の出", 0), ("野地合板最小寸法", 70), ("野地合板調整寸法", 455),
            ("野地領域厚み", 0), ("垂木軒先水平カット加工量", 75), ("野地合板条件", 1), ("隅木自動条件設定", 1),
            ("谷木自動条件設定", 1), ("転止縦配置条件", 0), ("転止横配置条件", 0), ("垂木架け値", 0),
            ("軒出寸法の押え方", 0), ("桁変更時の屋根面設定", 0), ("垂木オフセット入力", 0),
            ("端部取合い認識距離隅木", 400), ("端部取合い認識距離谷木", 400), ("端部取合い認識距離垂木", 200),
            ("隅木基準Ｈ", 105), ("垂木基準Ｈ", 90), ("分割寸法", 0), ("小屋組部材削除", 1)]
    section = [("前文字", "軸組立面図"), ("後文字", "通り"), ("自動展開検索_縦材", 1), ("自動展開検索_横材", 1),
               ("自動展開検索_壁", 1)]
    numbering = [("外周部材の検索", 1), ("部材の割付順序", 0), ("外周検索の向き", 1), ("部材検索の方向", 0),
                 ("部材の向き揃え", 0), ("大梁小梁を無視", 1), ("小屋部材階下げ", 0), ("保存終了時再割付", 1),
                 ("全加工図時再割付", 1), ("番号桁数", 3)]
    machining = [("面材加工機", 0), ("パネルシャクリ", 0), ("鋸アサリ巾", 15)]
    perspective = [("X軸", 0), ("Z軸", 0)]
    sizes = [("表示初期値", 1)]
    for col in ("通し柱", "ベランダ柱", "独立柱"):
        sizes.append((col, size(sugi, 120, 120)))
    for col in ("管柱", "床柱", "役柱", "ダミー柱", "半柱", "ポーチ柱", "吊束", "地束", "階段柱"):
        sizes.append((col, size(sugi, 105, 105)))
    sizes += [("RF梁", size(beimatsu, 105, 180)), ("3F梁", size(beimatsu, 105, 240)),
              ("2F梁", size(beimatsu, 105, 240)), ("土台", size(hinoki, 120, 120)),
              ("大引き", size(hinoki, 90, 90))]
    colours = [("印刷時線太さ", 1), ("PDF時線太さ", 6), ("カラー印刷", 0)]
    if with_colours:
        colours = [("配色番号", 0)] + colour_keys() + colours
    return [("共通", common), ("平面環境", plan), ("屋根環境", roof), ("断面", section), ("割付番号", numbering),
            ("加工", machining), ("パース", perspective), ("入力初期ｻｲｽﾞ", sizes), ("色種", colours)]


def write_roof_settings():
    # One roof setting, "標準", with no hold-downs and no extra conditions;
    # the eave offsets take the reader's own table (4 to 12.5 by 0.5).
    write_ini("Master/TClear.ini", [
        ("設定", [("Count", 1), ("LastID", 1)]),
        ("0", [("ID", 0), ("名称", "標準"), ("押え", ",".join(["0"] * 12)), ("条件", "0,0,0"), ("屋根仕様", 0)]),
    ])


def write_user_env():
    write_ini("UserEnv/_環境設定.ini", [("環境マスタ", [("設定数", 1), ("名称0", "参考値")])])
    write_ini("UserEnv/参考値.ini", environment_sections(False))
    write_ini("UserEnv/_色設定.ini", [("_全般設定_", [("配色数", 1), ("名称0", "参考値")]),
                                      ("参考値", colour_keys())])
    write_ini("UserEnv/_未選択環境.ini", environment_sections(True))


# ------------------------------------------------------- snap glyphs

def write_bmp(rel, pixels):
    """pixels: rows top to bottom of (r, g, b); written as a 24-bit BMP."""
    h = len(pixels)
    w = len(pixels[0])
    row_size = (w * 3 + 3) // 4 * 4
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (row_size - len(line))
        data += line
    header = b"BM" + (54 + len(data)).to_bytes(4, "little") + b"\0\0\0\0" + (54).to_bytes(4, "little")
    info = (40).to_bytes(4, "little") + w.to_bytes(4, "little") + h.to_bytes(4, "little") + \
        (1).to_bytes(2, "little") + (24).to_bytes(2, "little") + b"\0" * 4 + len(data).to_bytes(4, "little") + \
        (2835).to_bytes(4, "little") * 2 + b"\0" * 8
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(header + info + bytes(data))
    keep = os.path.join(os.path.dirname(path), ".keep")
    if os.path.exists(keep):
        os.remove(keep)


def glyph(draw):
    """A 16 × 16 glyph on white (the bottom-left pixel, the glyph's
    transparent colour); draw(put) sets pixels."""
    px = [[(255, 255, 255)] * 16 for _ in range(16)]

    def put(x, y, c=(0, 0, 0)):
        if 0 <= x < 16 and 0 <= y < 16 and (x, y) != (0, 15):
            px[y][x] = c
    draw(put)
    return px


RED, BLUE, GREY = (220, 0, 0), (0, 0, 200), (128, 128, 128)


def snap_all(put):
    for x in range(2, 16, 4):
        for y in range(2, 16, 4):
            put(x, y, GREY)
    for i in range(3, 13):
        put(i, i, RED)
        put(15 - i, i, RED)


def snap_grid(step):
    def draw(put):
        for x in range(1, 16, step):
            for y in range(1, 15, step):
                put(x, y, BLUE)
                put(x + 1, y, BLUE)
                put(x, y + 1, BLUE)
                put(x + 1, y + 1, BLUE)
    return draw


def snap_temp_axis(put):
    for x in range(1, 15):
        if x % 4 != 3:
            put(x, 7, RED)
    for y in range(1, 15):
        if y % 4 != 3:
            put(7, y, RED)


def snap_cross(put):
    for i in range(1, 15):
        put(i, 5)
        put(10, i)
    for d in range(-2, 3):
        put(10 + d, 5 + d, RED)
        put(10 + d, 5 - d, RED)


def snap_end(put):
    for i in range(2, 12):
        put(i, 13 - i)
    for x in range(10, 15):
        for y in range(0, 5):
            if x in (10, 14) or y in (0, 4):
                put(x, y, RED)


def snap_centre(put):
    for i in range(1, 15):
        put(i, 12)
    for x, y in ((6, 9), (7, 9), (8, 9), (9, 9), (5, 10), (10, 10), (5, 11), (10, 11), (5, 12), (10, 12),
                 (5, 13), (10, 13), (6, 14), (7, 14), (8, 14), (9, 14)):
        put(x, y, RED)


def snap_extension(put):
    for i in range(1, 9):
        put(i, 14 - i)
    for i in range(9, 15, 2):
        put(i, 14 - i, RED)


def write_snap_glyphs():
    for name, draw in (("ALL", snap_all), ("グリッド１", snap_grid(4)), ("グリッド２", snap_grid(8)),
                       ("仮芯", snap_temp_axis), ("クロス", snap_cross), ("エンドポイント", snap_end),
                       ("センター", snap_centre), ("延長", snap_extension)):
        write_bmp("Image/btnスナップ" + name + ".bmp", glyph(draw))


# ------------------------------------------------- column face and opening pictures

def column_face(bits):
    """24 × 24: the column's section with the finished faces of the button
    drawn thick in red. Face bits 1..12 run anticlockwise from the
    bottom-left corner, three to a side."""
    px = [[(255, 255, 255)] * 24 for _ in range(24)]

    def put(x, y, c):
        if 0 <= x < 24 and 0 <= y < 24:
            px[y][x] = c
    lo, hi = 4, 19
    for i in range(lo, hi + 1):
        for x, y in ((i, lo), (i, hi), (lo, i), (hi, i)):
            put(x, y, GREY)
    for b in bits:
        side, third = (b - 1) // 3, (b - 1) % 3
        for k in range(5):
            t = third * 5 + k
            if side == 0:      # bottom, left to right
                pts = [(lo + t, hi), (lo + t, hi + 1)]
            elif side == 1:    # right, bottom to top
                pts = [(hi, hi - t), (hi + 1, hi - t)]
            elif side == 2:    # top, right to left
                pts = [(hi - t, lo), (hi - t, lo - 1)]
            else:              # left, top to bottom
                pts = [(lo, lo + t), (lo - 1, lo + t)]
            for x, y in pts:
                put(x, y, RED)
    return px


COLUMN_FACES = (("左下", (1, 12)), ("中下", (1, 2, 3)), ("右下", (3, 4)), ("右中", (4, 5, 6)),
                ("右上", (6, 7)), ("中上", (7, 8, 9)), ("左上", (9, 10)), ("左中", (10, 11, 12)))


def opening_picture(shape):
    """120 × 80: a wall with an opening of the shape (1 window, 2 window
    with a transom at H1, 3 door), W and H marked."""
    w, h = 120, 80
    px = [[(255, 255, 255)] * w for _ in range(h)]

    def put(x, y, c=(0, 0, 0)):
        if 0 <= x < w and 0 <= y < h:
            px[y][x] = c

    def line(x0, y0, x1, y1, c=(0, 0, 0)):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            put(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n), c)
    line(4, 8, 115, 8, GREY)
    line(4, 70, 115, 70, GREY)
    top, bottom = 18, 58 if shape != 3 else 70
    left, right = 35, 85
    for x0, y0, x1, y1 in ((left, top, right, top), (left, bottom, right, bottom),
                           (left, top, left, bottom), (right, top, right, bottom)):
        line(x0, y0, x1, y1)
    if shape == 2:
        line(left, 30, right, 30)
        line(92, 18, 92, 30, BLUE)
    if shape == 3:
        line(60, top, 60, bottom)
    line(left, 13, right, 13, RED)
    line(28, top, 28, bottom, RED)
    for d in range(3):
        put(left + d, 13 - d, RED), put(left + d, 13 + d, RED)
        put(right - d, 13 - d, RED), put(right - d, 13 + d, RED)
        put(28 - d, top + d, RED), put(28 + d, top + d, RED)
        put(28 - d, bottom - d, RED), put(28 + d, bottom - d, RED)
    return px


def write_panel_pictures():
    for name, bits in COLUMN_FACES:
        write_bmp("Image/柱化粧" + name + ".bmp", column_face(bits))
    for shape, name in ((1, "開口１"), (2, "開口２"), (3, "開口３")):
        write_bmp("Image/" + name + ".bmp", opening_picture(shape))



# ------------------------------------------------- joint and machine settings

NC_MAKERS = ["城南製作所", "田辺鉄工所", "シンクス", "トステム", "トステムＴＳ", "シンクス墨付け", "フンデガー", "日高機械",
             "内外羽柄", "丸仲鐵工所", "宮川工機", "丸仲TW", "丸仲Kuretec", "羽柄加工連携", "内外羽柄加工連携",
             "フンデガー(ダイテック)", "宮川工機TW", "平安", "平安羽柄", "宮川工機(新)"]
NC_MAKER = "城南製作所"
MACHINE_ENV = "標準"
JOINT_ENV = "標準"

BOUNDS15 = "90,105,120,135,150,180,210,240,270,300,330,360,390,420,450"
ROWS0 = ("IIIIIIIIIIIIIII IAAAAAAAAAAAAAA IAABBBBBBBBBBBB IAABBBBBBBBBBBB I0ABBCCCCCCCCCC 0000BCDDDDDDDDD "
         "00000CDDEEEEEEE 000000DDEFFFFFF 0000000DEGGGGGG 00000000EFGKKKK 000000000FGKLLL 0000000000GKLMM "
         "00000000000KLMN 000000000000LMN 0000000000000MN")
BUILT_IN_ROWS = {
    0: ROWS0, 14: ROWS0, 15: ROWS0,
    11: ROWS0.replace("0000000DEGGGGGG", "0000000DEFGGGGG"),
    1: ("IIIIIIIIIIIIIII 0AAAAAAAAAAAAAA 00ABBBBBBBBBBBB 000BBBBBBBBBBBB 0000BCCCCCCCCCC 00000CDDDDDDDDD "
        "000000DDEEEEEEE 0000000DEFFFFFF 00000000EGGGGGG 000000000FGKKKK 0000000000GKLLL 00000000000KLMM "
        "000000000000LMN 0000000000000MN 00000000000000N"),
    2: ("ABCCCCCCCCCCCCC 0BCEEEEEEEEEEEE 00CDEEEEEEEEEEE 000DEFFFFFFFFFF 0000EFGGGGGGGGG 00000FGHHHHHHHH "
        "000000GHIJJJJJJ 0000000HIJKKKKK 00000000IJKLMMM 000000000JKLMNN 0000000000KLMNO 00000000000LMNO "
        "000000000000MNO 0000000000000MO 00000000000000O"),
    4: ("000000000000000 0AAAAAAAAAAAAAA 00ABBBBBBBBBBBB 000BBBBBBBBBBBB 0000BCCCCCCCCCC 00000CDDDDDDDDD "
        "000000DDEEEEEEE 0000000DEFFFFFF 00000000EFGGGGG 000000000FGGGGG 0000000000GGGGG 00000000000GGGG "
        "000000000000GGG 0000000000000GG 00000000000000G"),
    5: ("000000000000000 0AAAAAAAAAAAAAA 00AAAAAAAAAAAAA 000BBBBBBBBBBBB 0000BBBBBBBBBBB 00000CCCCCCCCCC "
        "000000DDDDDDDDD 0000000DDDDDDDD 00000000EEEEEEE 000000000FFFFFF 0000000000GGGGG 00000000000GGGG "
        "000000000000GGG 0000000000000GG 00000000000000G"),
    7: ("AAAAAAAAAAAAAAA ABBBBBBBBBBBBBB ABBCCCCCCCCCCCC A0BCCCCCCCCCCCC A0BCCDDDDDDDDDD 000CCDEEEEEEEEE "
        "00000DEEFFFFFFF 000000EEFGGGGGG 0000000EFGHHHHH 00000000FGHIIII 000000000GHIJJJ 0000000000HIJKK "
        "00000000000IJKL 000000000000JKL 0000000000000KL"),
    8: ("000000000000000 000000000000000 000000000000000 000000000000000 0A0000000000000 0ABB00000000000 "
        "0ABBC0000000000 0ABBCD000000000 0ABBCDE00000000 0ABBCDEF0000000 0ABBCDEFG000000 0ABBCDEFGK00000 "
        "0ABBCDEFGKL0000 0ABBCDEFGKLM000 0ABBCDEFGKLMN00"),
    13: ("0000000000000 0000000000000 0000000000000 0000000000000 0000000000000 00000CCCCCCCC 00000CCCCCCCC "
         "00000CDDDDDDD 00000CDEEEEEE 00000CDEFFFFF 00000CDEFGGGG 00000CDEFGGGG"),
}


def write_nc_maker():
    write_ini("Master/NCMaker.ini", [
        ("機械メーカー", [("会社名", NC_MAKER), ("リスト数", len(NC_MAKERS))] +
         [("リスト%d" % (i + 1), "%s,%d" % (n, i + 1)) for i, n in enumerate(NC_MAKERS)]),
        ("金物略称", [("数", 0)]),
        # The pattern machine of シンクス numbers its faces: a column's faces
        # 1 to 6 are 南 東 北 西 柱脚 柱頭, a cross member's 上 手前 下 奥
        # 始点 終点; its writer reads the symbols as those numbers, so the
        # letters other makers use cannot stand for them.
        ("シンクス_記号", [("南", 1), ("東", 2), ("北", 3), ("西", 4), ("柱脚", 5), ("柱頭", 6),
                          ("上", 1), ("手前", 2), ("下", 3), ("奥", 4), ("始点", 5), ("終点", 6)]),
    ])


def arikama_sections(n):
    """The sections of set n as the program saves them (current layout)."""
    rows = [",".join(r) for r in BUILT_IN_ROWS.get(n, "").split()]
    if n == 13:
        girl, man = "90,105,120,135,150,180,210,240,270,300,330,360,999", "90,105,120,135,150,180,210,240,270,300,330,999"
    elif n in (3, 6, 9, 10, 12):
        girl = man = ""
    else:
        girl = man = BOUNDS15
    out = [("%d_File" % n, [("Version", 1)]),
           ("%d_0テーブル" % n, [("Count", len(rows))] + [(str(i + 1), r) for i, r in enumerate(rows)] +
            [("GirlSize", girl), ("ManSize", man)])]
    out += [("%d_%dテーブル" % (n, t), [("Count", 0)]) for t in range(1, 5)]
    out.append(("%d_その他テーブル" % n, [("Count", 25)] + [(str(i + 1), 0) for i in range(25)]))
    out += [("%d_柱もたせ" % n, [("延び返り", 0)]), ("%d_蟻鎌継" % n, [("腰掛", 1)]),
            ("%d_ABCテーブル" % n, [("Count", 0)])]
    return out


def write_machine_env():
    sections = [("工具径", [("隅半径", 14), ("兜茶臼径", 38.5)]), ("間柱加工", [("ﾙｰﾀｰ加工部材長", 7000)]),
                ("柱落とし大入れ", [("残し幅", 30)]), ("ホゾ設定", [("Count", 0), ("間柱横ｻｲｽﾞ", 3000), ("間柱縦ｻｲｽﾞ", 3000)])]
    for n in range(16):
        sections += arikama_sections(n)
    write_ini("Master/Zairai/" + MACHINE_ENV + ".ini", sections)
    write_lines("Master/Zairai/_List.dat", [MACHINE_ENV + ",0"])


# The placement rules of the standard joint environment, (receiving or
# first member, other member, situation): joint code. Member categories:
# 0 柱, 1 梁, 2 土台, 3 大引き, 4 根太, 7 小屋束, 8 棟木, 9 母屋, 10 隅木,
# 11 谷木, 20 火打ち. Situations: 0 Ｔ字, 1 Ｌ字, 2 継手, 3 勝ち, 4 負け,
# 5..8 column feet and heads, 9, 10 strut foot and head, 18, 19 half
# columns, -1 none. Codes: 2 蟻 (大入れ蟻掛け), 5 鎌継手, 9 胴差し,
# 20 平ホゾ, 29 相欠き継, 48 根太彫り, 50 火打ち彫り; every row not named
# here stays 加工なし. The common practice of precut timber frames.
COLUMN_ENDS = (5, 6, 7, 8, 18, 19)
JOINT_RULES = {}
for host in (1, 8, 9):  # beams, ridges, purlins over and under columns and struts
    JOINT_RULES.update({(host, 0, s): 20 for s in COLUMN_ENDS})
    JOINT_RULES.update({(host, 7, 9): 20, (host, 7, 10): 20})
for host in (2, 3):  # sills and sleepers under columns
    JOINT_RULES.update({(host, 0, s): 20 for s in (5, 7, 18)})
JOINT_RULES.update({
    (0, 1, 3): 9, (0, 1, 4): 9,
    (2, 2, 0): 2, (2, 2, 1): 2, (2, 2, 2): 5, (2, 3, 0): 2, (2, 3, 1): 2,
    (3, 3, 0): 2, (3, 3, 2): 5,
    (1, 1, 0): 2, (1, 1, 1): 2, (1, 1, 2): 5, (1, 8, 0): 2, (1, 8, 1): 2, (1, 8, 2): 5,
    (1, 9, 0): 2, (1, 9, 1): 2, (1, 9, 2): 5,
    (8, 8, 0): 2, (8, 8, 1): 2, (8, 8, 2): 5, (8, 9, 0): 2, (8, 9, 2): 5,
    (9, 8, 0): 2, (9, 9, 0): 2, (9, 9, 1): 2, (9, 9, 2): 5,
    (10, 10, 2): 29, (11, 11, 2): 29,
    (1, 4, -1): 48, (2, 4, -1): 48, (3, 4, -1): 48, (1, 20, -1): 50, (2, 20, -1): 50,
})


def write_joint_envs():
    base = "MetalParts/" + METAL_MAKER + "/Shikuchi/"
    write_lines(base + "_List.dat", [JOINT_ENV])
    rules = [("仕口配置%d_%d_%d" % k, v) for k, v in sorted(JOINT_RULES.items())]
    write_ini(base + JOINT_ENV + ".ini", [
        ("仕口環境", [("仕口ボルト" + k, v) for k, v in zip("ＡＢＣＤＥＦＧ", (57, 57, 30, 15, 23, 45, 24))] + rules),
    ])


# ---------------------------------------------------------------- main

# ------------------------------------------------------------ tally CSV

def tally_csv_section(name, title, header, record):
    lines = [title, ",".join(header), "$BEGIN$", ",".join("$" + h + "$" for h in record), "$END$"]
    keys = [("count", len(lines))] + [(str(i + 1), line) for i, line in enumerate(lines)]
    return (name, keys)


def write_tally_csv_templates():
    """The CSV templates of the tally lists (SYUKEI_CSV.ini), report kinds 0 to 3."""
    title = "$帳票タイトル$,$工事名称$,$日付$"
    member = ["区分", "種類", "階", "名称", "割付名称", "材種", "等級", "Ｗ", "Ｈ", "Ｌ", "数量", "単位",
              "通り芯", "加工番号"]
    cutting = ["区分", "種類", "階", "材種", "等級", "Ｗ", "Ｈ", "定尺", "部材合計", "残材長", "単価", "金額",
               "木取単品長さ", "木取単品名称", "通り芯", "加工番号(木取り)"]
    stock = ["区分", "種類", "材種", "等級", "Ｗ", "Ｈ", "定尺", "数量", "単価", "金額"]
    hardware = ["名称", "数量", "単位", "単価", "金額", "箱数量", "箱数計算", "箱数余り"]
    write_ini("Master/SYUKEI_CSV.ini", [
        tally_csv_section("集計リスト", title, member, member),
        tally_csv_section("木取り表", title + ",鋸幅,$鋸幅$,端切,$端切$", cutting, cutting),
        tally_csv_section("木拾い集計表", title, stock, stock),
        tally_csv_section("金物集計表", title, hardware, hardware),
    ])


# The print layouts of the tally sheets 0 to 3 (SyukeiPre.ini): A4 landscape,
# a header with the title, the project, the date, the page and the column
# captions, ruled rows of 6 mm, and a footer with the page count.
TALLY_COLUMNS = {
    "集計リスト": [(7, "名称", 0, 40, "L"), (9, "材種", 40, 65, "L"), (10, "等級", 65, 85, "L"),
                 (11, "Ｗ", 85, 100, "R"), (12, "Ｈ", 100, 115, "R"), (13, "Ｌ", 115, 135, "R"),
                 (14, "数量", 135, 150, "R"), (15, "単位", 150, 162, "C"), (6, "階", 162, 172, "C"),
                 (8, "割付名称", 172, 200, "L"), (17, "通り芯", 200, 240, "L"), (36, "加工番号", 240, 287, "L")],
    "木取り表": [(5, "種類", 0, 30, "L"), (9, "材種", 30, 55, "L"), (10, "等級", 55, 75, "L"),
              (11, "Ｗ", 75, 90, "R"), (12, "Ｈ", 90, 105, "R"), (20, "定尺", 105, 125, "R"),
              (19, "材番号", 125, 155, "L"), (18, "実長", 155, 180, "R"), (24, "使用長さ", 180, 205, "R"),
              (25, "残材長", 205, 230, "R"), (17, "通り芯", 230, 287, "L")],
    "木拾い集計表": [(5, "種類", 0, 40, "L"), (9, "材種", 40, 80, "L"), (10, "等級", 80, 110, "L"),
                 (11, "Ｗ", 110, 135, "R"), (12, "Ｈ", 135, 160, "R"), (20, "定尺", 160, 190, "R"),
                 (14, "数量", 190, 215, "R"), (15, "単位", 215, 235, "C"), (33, "材積", 235, 287, "R")],
    "金物集計表": [(7, "名称", 0, 90, "L"), (14, "数量", 90, 120, "R"), (15, "単位", 120, 150, "C"),
                (16, "単価", 150, 185, "R"), (32, "金額", 185, 230, "R"), (34, "備考", 230, 287, "L")],
}


def tally_layout_section(name):
    cols = TALLY_COLUMNS[name]
    keys = [("用紙サイズ", "A4横"), ("用紙始点Ｘ", 0), ("用紙始点Ｙ", 0), ("用紙終点Ｘ", 297), ("用紙終点Ｙ", 210),
            ("範囲始点Ｘ", 5), ("範囲始点Ｙ", 5), ("範囲終点Ｘ", 292), ("範囲終点Ｙ", 205), ("縮尺Ｘ", 30),
            ("縮尺Ｙ", 30), ("寸法線サイズ", 4), ("寸法文字サイズ", 4), ("枠幅", 6), ("枠文字サイズ", 6),
            ("$帳票タイトル$", name)]
    # id, kind, start y, end y
    areas = [(1, 0, 185, 205), (2, 1, 5, 12), (3, 3, 179, 185)]
    if name == "木取り表":
        areas.append((4, 4, 173, 179))
    keys.append(("エリア数", len(areas)))
    for n, (aid, kind, y1, y2) in enumerate(areas, 1):
        keys += [("エリアＩＤ%d" % n, aid), ("エリア種類%d" % n, kind), ("エリア縦幅%d" % n, ftrim(y2 - y1)),
                 ("エリア始点Ｘ%d" % n, 5), ("エリア始点Ｙ%d" % n, y1), ("エリア終点Ｘ%d" % n, 292),
                 ("エリア終点Ｙ%d" % n, y2)]
    texts = []  # kind, base, area, width, height, size, string, x, y

    def column_text(kind, area, x1, x2, align, y, size, string=""):
        base = {"L": 2, "R": 8, "C": 5}[align]
        texts.append((kind, base, area, x2 - x1 - 3, 6, size, string, (x1 + x2) / 2, y))

    texts.append((26, 5, 1, 150, 8, 6, "", 143.5, 7))
    texts.append((3, 2, 1, 120, 6, 3.5, "", 60, 7))
    texts.append((2, 8, 1, 100, 4, 3, "", 237, 4))
    texts.append((23, 8, 1, 100, 4, 3, "", 237, 10))
    for kind, caption, x1, x2, _ in cols:
        column_text(1, 1, x1, x2, "C", 17, 3, caption)
    for kind, caption, x1, x2, align in cols:
        column_text(kind, 3, x1, x2, align, 3, 3)
    if name == "木取り表":
        for kind, caption, x1, x2, align in cols:
            if kind in (18, 19):
                column_text(kind, 4, x1, x2, align, 3, 3)
    texts.append((1, 5, 2, 60, 4, 3, "全 ?0 頁", 143.5, 3.5))
    texts.append((29, 8, 2, 100, 4, 3, "", 237, 3.5))
    keys.append(("文字数", len(texts)))
    for n, (kind, base, area, w, h, size, string, x, y) in enumerate(texts, 1):
        keys += [("文字種%d" % n, kind), ("文字基点%d" % n, base), ("文字エリアＩＤ%d" % n, area),
                 ("文字横幅%d" % n, ftrim(w)), ("文字縦幅%d" % n, ftrim(h)), ("文字サイズ%d" % n, ftrim(size)),
                 ("文字列%d" % n, string), ("文字線種%d" % n, 0), ("文字始点Ｘ%d" % n, ftrim(x)),
                 ("文字始点Ｙ%d" % n, ftrim(y)), ("文字終点Ｘ%d" % n, 0), ("文字終点Ｙ%d" % n, 0)]
    lines = [x1 for _, _, x1, _, _ in cols[1:]]
    keys += [("枠数", 1), ("枠行幅1", 600), ("枠行数1", 29), ("枠線種１_1", 1), ("枠線種２_1", 0),
             ("枠始点Ｘ1", 5), ("枠始点Ｙ1", 12), ("枠終点Ｘ1", 292), ("枠終点Ｙ1", 191), ("枠線数1", len(lines))]
    keys += [("枠線位置1_%d" % (j + 1), x * 100) for j, x in enumerate(lines)]
    return (name, keys)


def write_tally_layouts():
    write_ini("Master/SyukeiPre.ini", [tally_layout_section(n) for n in TALLY_COLUMNS])


def main():
    write_material_set()
    write_timber_stock()
    write_general_masters()
    write_deflection()
    write_metal_maker()
    write_nc_maker()
    write_machine_env()
    write_joint_envs()
    write_openings()
    write_drawing_envs()
    write_keisan_settings()
    write_roof_settings()
    write_user_env()
    write_tally_csv_templates()
    write_tally_layouts()
    write_snap_glyphs()
    write_panel_pictures()


if __name__ == "__main__":
    if len(sys.argv) > 1:
        OUT = os.path.abspath(sys.argv[1])
    main()
