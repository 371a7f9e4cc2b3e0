#!/usr/bin/env python3
"""Writes data/program/Master/DMainMenu.dat, the command menu of the elevation window.

Run once after changing the table below; commit the script and its output.
Same format as MainMenu.dat: CP932 text, one entry per line, six comma-text
fields (caption, operation name, tool flag, radio flag, handler, feature
switch), children after their parent with one more leading tab. Captions
saying 断面 read 立面 in the window.
"""

import os

# (group, [(caption, operation name)]); the first command of a group is its
# tool item, started when the group opens.
GROUPS = [
    ("寸法", [("入力", "cOpDtld_Inp"), ("変更", "cOpDtld_Chg"), ("足長変更", "cOpDtld_DistChg"),
              ("削除", "cOpDtld_Del")]),
    ("記入文字", [("入力", "cOpMoji_Inp"), ("引出線入力", "cOpMoji_Inp1"), ("移動", "cOpMoji_Mov"),
                  ("変更", "cOpMoji_Chg"), ("削除", "cOpMoji_Del")]),
    ("記入線", [("入力", "cOpHojoLine_Inp"), ("オフセット", "cOpHojoLine_Ofs"), ("変更", "cOpHojoLine_Chg"),
                ("移動", "cOpHojoLine_Mov"), ("削除", "cOpHojoLine_Del")]),
    ("記入矩形", [("入力", "cOpHojoRect_Inp"), ("オフセット", "cOpHojoRect_Ofs"), ("変更", "cOpHojoRect_Chg"),
                  ("移動", "cOpHojoRect_Mov"), ("削除", "cOpHojoRect_Del")]),
    ("記入円", [("入力", "cOpHojoCircle_Inp"), ("オフセット", "cOpHojoCircle_Ofs"), ("変更", "cOpHojoCircle_Chg"),
                ("移動", "cOpHojoCircle_Mov"), ("削除", "cOpHojoCircle_Del")]),
    ("仮芯", [("オフセット", "cOpTmpl_Ofs"), ("削除", "cOpTmpl_Del")]),
    ("壁面材", [("合成", "cOpWallGohan_Plus"), ("分割", "cOpWallGohan_Div"), ("伸縮", "cOpWallGohan_Edge"),
                ("削除", "cOpFlplGohan_Del")]),
    ("壁下地", [("変更", "cOpWallShitaji_Chg"), ("削除", "cOpWallShitaji_Del"),
                ("出隅調整材変更", "cOpOutTyo_Chg")]),
    ("壁断熱", [("削除", "cOpWallDanNet_Del")]),
    ("通気層", [("オフセット", "cOpTsuukiSo_Ofs"), ("詳細", "cOpTsuukiSo_Dtl"), ("伸縮", "cOpTsuukiSo_Edge"),
                ("削除", "cOpTsuukiSo_Del"), ("自動生成", "cOpTsuukiSo_Auto")]),
]

# Commands that run at once.
IMMEDIATE = [
    ("断面図名称変更", "cOpDanNameChg"),
    ("図面マスター", "cOpZumenMast"),
    ("閉じる", "cOpCancelEnd"),
]


def field(text):
    return '"' + text + '"' if any(c in text for c in ' ,"') or not text.isascii() else text


def entry(depth, caption, op, tool=False, radio=False, click=True):
    return "\t" * depth + ",".join(
        [field(caption), op, "Yes" if tool else "No", "Yes" if radio else "No", "MenuClick" if click else "", ""])


def build():
    out = []
    for group, cmds in GROUPS:
        out.append(entry(0, group, "cOpNone", click=False))
        for i, (cap, op) in enumerate(cmds):
            out.append(entry(1, cap, op, tool=i == 0, radio=op != "cOpTsuukiSo_Auto"))
    out.append(entry(0, "断面図", "cOpNone", click=False))
    for cap, op in IMMEDIATE:
        out.append(entry(1, cap, op))
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "program", "Master", "DMainMenu.dat")
    lines = build()
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))
    print(path, len(lines), "lines")


if __name__ == "__main__":
    main()
