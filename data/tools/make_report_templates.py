#!/usr/bin/env python3
"""Writes the shipped template set of the wall-quantity report into
data/program/KouzouKeisan/Hekryo_Statement/.

Run once after changing the tables below; commit the script and its output.
Every file is CP932 with CR LF and the same bytes on every run (no dates, a
fixed order). Our own layout: no original template was used.

  壁量計算書（基準）.ini         the page standard (paper, fonts, header,
                                  footer, chapter templates)
  壁量計算書（基準）/template/   one template per chapter
  壁量計算書（基準）/diagram/    one table definition per table kind
  壁量計算書（基準）/picture/    pictures the templates place (none yet)
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "program", "KouzouKeisan", "Hekryo_Statement")
SET = "壁量計算書（基準）"


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("cp932"))


def quote(item):
    # A cell item between delimiters; a comma or quote needs double quotes.
    text = "'" + item + "'"
    if "," in text or '"' in text or " " in text:
        text = '"' + text.replace('"', '""') + '"'
    return text


# Fonts 1..10: (name, size, bold).
FONTS = [
    ("ＭＳ 明朝", 3.5, 0),   # 1 body text
    ("ＭＳ ゴシック", 5.0, 1),  # 2 chapter heading
    ("ＭＳ ゴシック", 4.0, 1),  # 3 section heading
    ("ＭＳ 明朝", 2.8, 0),   # 4 table cells
    ("ＭＳ ゴシック", 2.8, 1),  # 5 table NG cells
    ("ＭＳ 明朝", 3.0, 0),   # 6 header and footer
    ("ＭＳ ゴシック", 10.0, 1),  # 7 cover title
    ("ＭＳ 明朝", 5.0, 0),   # 8 cover text
    ("ＭＳ 明朝", 2.5, 0),   # 9 notes
    ("ＭＳ ゴシック", 3.5, 0),  # 10 emphasis
]

# Chapters in print order: (chapter code, file, lines). Headings carry the
# page mark %PAGE<chapter>-<item>% that puts them into the heading guide.
CHAPTERS = [
    (1, "表紙.txt", [
        "M,200",
        "T,中,7,壁量計算書",
        "S,20",
        "T,中,8,木造軸組工法住宅の壁量計算",
    ]),
    (6, "壁量のチェック.txt", [
        "T,左,2,$No1+$　壁量のチェック%PAGE6-0%",
        "S,3",
        "T,左,3,$No1$.$No2+$　床面積求積図%PAGE6-1%",
        "D,壁量_床面積求積.ini,0",
        "S,3",
        "T,左,3,$No1$.$No2+$　見付図%PAGE6-2%",
        "D,壁量_見付図X.ini,0",
        "S,2",
        "D,壁量_見付図Y.ini,0",
        "S,3",
        "T,左,3,$No1$.$No2+$　必要壁量の算定%PAGE6-3%",
        "D,壁量_必要壁量地震.ini,0",
        "S,2",
        "D,壁量_必要壁量風圧.ini,0",
        "S,3",
        "T,左,3,$No1$.$No2+$　地震力・風圧力に対する検定%PAGE6-4%",
        "D,壁量_検定.ini,0",
    ]),
    (7, "バランスよい壁配置のチェック.txt", [
        "T,左,2,$No1+$　バランスよい壁配置のチェック%PAGE7-0%",
        "S,3",
        "T,左,3,$No1$.$No2+$　1/4必要壁量の算定%PAGE7-1%",
        "D,バランス_必要壁量.ini,0",
        "S,3",
        "T,左,3,$No1$.$No2+$　1/4存在壁量の算定%PAGE7-2%",
        "D,バランス_存在壁量.ini,0",
        "S,3",
        "T,左,3,$No1$.$No2+$　壁配置のチェック%PAGE7-3%",
        "D,バランス_壁配置.ini,0",
        "S,3",
        "T,左,3,$No1$.$No2+$　偏心率のチェック%PAGE7-4%",
        "D,バランス_偏心率.ini,0",
    ]),
]

# Table definitions: file -> (kind, headings, cells of the data row, widths).
TABLES = {
    "壁量_床面積求積.ini": (16,
        ["階", "面積(㎡)", "吹抜面積(㎡)", "小屋裏面積A(㎡)", "内法h(m)", "A×h／2.1(㎡)", "床面積(㎡)"],
        ["$壁量チェック_階1$", "%床面積求積図_面積%", "%床面積求積図_吹抜面積%", "%床面積求積図_小屋裏面積A%",
         "%床面積求積図_小屋裏内法h%", "%床面積求積図_A×h／2.1%", "%床面積求積図_床面積%"]),
    "壁量_見付図X.ini": (43,
        ["階", "W(m)", "H(m)", "面積(㎡)", "合計(㎡)", "累積(㎡)"],
        ["$壁量チェック_階1$", "%見付図_W%", "%見付図_H%", "%見付図_面積%", "%見付図_合計%", "%見付図_累積%"]),
    "壁量_見付図Y.ini": (44,
        ["階", "W(m)", "H(m)", "面積(㎡)", "合計(㎡)", "累積(㎡)"],
        ["$壁量チェック_階1$", "%見付図_W%", "%見付図_H%", "%見付図_面積%", "%見付図_合計%", "%見付図_累積%"]),
    "壁量_必要壁量地震.ini": (17,
        ["階", "床面積(㎡)", "単位必要壁量(m/㎡)", "必要壁量(m)"],
        ["$壁量チェック_階1$", "%必要壁量の算定_(地震)床面積%", "%必要壁量の算定_(地震)単位必要壁量%",
         "%必要壁量の算定_(地震)必要壁量%"]),
    "壁量_必要壁量風圧.ini": (18,
        ["階", "方向", "見付面積(㎡)", "単位必要壁量(m/㎡)", "必要壁量(m)"],
        ["$壁量チェック_階1$", "$壁量チェック_方向$", "%必要壁量の算定_(風圧)見付面積%",
         "%必要壁量の算定_(風圧)単位必要壁量%", "%必要壁量の算定_(風圧)必要壁量%"]),
    "壁量_検定.ini": (20,
        ["階", "方向", "存在壁量(m)", "地震必要壁量(m)", "地震充足率", "判定", "風圧必要壁量(m)", "風圧充足率",
         "判定"],
        ["$壁量チェック_階1$", "$壁量チェック_方向$", "%地震力・風圧力に対する検定_存在壁量%",
         "%地震力・風圧力に対する検定_(地震)必要壁量%", "%地震力・風圧力に対する検定_(地震)充足率%",
         "$壁量チェック_地震力判定$", "%地震力・風圧力に対する検定_(風圧)必要壁量%",
         "%地震力・風圧力に対する検定_(風圧)充足率%", "$壁量チェック_風圧力判定$"]),
    "バランス_必要壁量.ini": (13,
        ["階", "方向", "位置", "1/4面積(㎡)", "バルコニー(㎡)", "小屋裏(㎡)", "床面積(㎡)", "単位必要壁量(m/㎡)",
         "必要壁量(m)"],
        ["$バランスよい壁_階$", "$バランスよい壁_方向$", "$バランスよい壁_通り$", "%1/4必要壁量の算定_1/4面積%",
         "%1/4必要壁量の算定_バルコニー面積%", "%1/4必要壁量の算定_小屋裏面積%",
         "%1/4必要壁量の算定_壁量計算用床面積%", "%1/4必要壁量の算定_単位必要壁量%",
         "%1/4必要壁量の算定_必要壁量%"]),
    "バランス_存在壁量.ini": (14,
        ["階", "方向", "位置", "壁量(m)", "存在壁量(m)"],
        ["$バランスよい壁_階$", "$バランスよい壁_方向$", "$バランスよい壁_通り$", "%1/4存在壁量の算定_壁量%",
         "%1/4存在壁量の算定_存在壁量%"]),
    "バランス_壁配置.ini": (15,
        ["階", "方向", "位置", "存在壁量(m)", "必要壁量(m)", "充足率", "判定", "壁率比", "判定"],
        ["$バランスよい壁_階$", "$バランスよい壁_方向$", "$バランスよい壁_通り$", "%壁配置のチェック_存在壁量%",
         "%壁配置のチェック_必要壁量%", "%壁配置のチェック_充足率%", "$バランスよい壁_充足率判定$",
         "%壁配置のチェック_壁率比%", "$バランスよい壁_壁率比判定$"]),
    "バランス_偏心率.ini": (192,
        ["階", "方向", "図心(m)", "剛心(m)", "剛性2次ﾓｰﾒﾝﾄ", "ねじり剛性KT", "弾力半径(m)", "偏心距離(m)",
         "偏心率"],
        ["$バランスよい壁_階$", "$バランスよい壁_方向$", "%偏心率のチェック_図心%", "%偏心率のチェック_剛心%",
         "%偏心率のチェック_剛性2次ﾓｰﾒﾝﾄ%", "%偏心率のチェック_ねじり剛性KT%", "%偏心率のチェック_弾力半径%",
         "%偏心率のチェック_偏心距離%", "%偏心率のチェック_偏心率%"]),
}

WIDTH = 180.0  # mm across the printable width of A4 portrait


def table_lines(kind, heads, cells):
    n = len(heads)
    lines = [
        "[基本設定]",
        "種類=%d" % kind,
        "ColCount=%d" % n,
        "RowCount=2",
        "FixedCols=0",
        "FixedRows=1",
        "文字余白=1",
        "フォント_NG=5",
        "[線設定]",
        "外枠線=実線,2,0",
        "固定列線=実線,1,0",
        "固定行線=実線,2,0",
        "中線=実線,1,0",
        "[Cell設定]",
        "1_T=" + ",".join(quote(h) for h in heads),
        "1_F=" + ",".join(quote("中中4") for _ in heads),
        "2_T=" + ",".join(quote(c) for c in cells),
        "2_F=" + ",".join(quote("右中4") for _ in cells),
        "ColWidth=" + ",".join("%.1f" % (WIDTH / n) for _ in heads),
        "RowHeight=6.0,5.0",
    ]
    return lines


def page_standard():
    lines = ["[用紙]", "サイズ=A4縦", "余白上=15", "余白下=15", "余白左=15", "余白右=15", "ヘッダー位置=8",
             "フッター位置=8", "縮尺=100"]
    for i, (name, size, bold) in enumerate(FONTS, 1):
        lines += ["[フォント%d]" % i, "フォント名=" + name, "色=0", "サイズ=%.1f" % size, "隙間=1",
                  "太字=%d" % bold]
    lines += ["[ヘッダー1]", "出力文字=$計算書No$", "文字基点=右上", "フォント=6"]
    lines += ["[フッター1]", "出力文字=$ページ番号$／$総ページ数$", "文字基点=中下", "フォント=6"]
    lines += ["[内容]"]
    for i, (code, name, _) in enumerate(CHAPTERS, 1):
        lines.append("%d=%d,%s" % (i, code, name))
    return lines


def main():
    write(os.path.join(OUT, SET + ".ini"), page_standard())
    folder = os.path.join(OUT, SET)
    for _, name, body in CHAPTERS:
        write(os.path.join(folder, "template", name), body)
    for name, (kind, heads, cells) in sorted(TABLES.items()):
        write(os.path.join(folder, "diagram", name), table_lines(kind, heads, cells))
    # The run needs the picture folder even while no template places one.
    write(os.path.join(folder, "picture", "README.txt"), ["この帳票が配置する画像の置き場所です。"])


if __name__ == "__main__":
    main()
