#!/usr/bin/env python3
"""Writes the shipped template set of the structural calculation summary
(構造計算概要書) into data/program/KouzouKeisan/Gaiyou_Statement/.

Same conventions as make_report_templates.py (whose writers it uses): CP932
with CR LF, the same bytes on every run, our own layout.

  構造計算概要書（基準）.ini        the page standard
  構造計算概要書（基準）/template/  one template per chapter
  構造計算概要書（基準）/diagram/   one table definition per table kind
  構造計算概要書（基準）/picture/   pictures the templates place (none yet)
  構造上の特徴/ 構造計算方針/ 基礎・地盤説明書/ 特定行政庁で定める規則/
                                    the free texts a project names (one
                                    sample each)

The summary follows the allowable-stress report on its pages, so it has no
cover and no table of contents of its own.
"""

import os

import make_report_templates as base

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "program", "KouzouKeisan", "Gaiyou_Statement")
SET = "構造計算概要書（基準）"


def heading(level, text, mark):
    return base.heading(level, text, mark)


def line(text):
    return base.line(text)


def cols(n):
    return ["$概要書_名称%d$" % k for k in range(1, n + 1)]


def table(chapter, item, text, name):
    return ["S,3", heading(3, text, "%d-%d" % (chapter, item)), "D,%s,0" % name]


def see(*references):
    # Where the structural calculation report shows the details: the pages
    # of its chapters ($参照NN$, recorded as that report is composed).
    # No ASCII space: the record splitter would cut the text there.
    return line("（構造計算書　" + "、".join("$参照%02d$" % n for n in references) + "）")


# The chapters of the structural calculation report the references name.
GENERAL, DRAWINGS, MATERIALS, LOADS, SETTINGS, ART46, BEAM_WALLS, ART82, FOUNDATIONS, ROOFING, MEMBERS = range(1, 12)


CHAPTERS = [
    (3, "建築物の概要.txt", [
        heading(2, "建築物の概要", "3-0"),
        "S,3",
        see(GENERAL, DRAWINGS),
        heading(3, "建築物の名称等", "3-1"),
        line("工事名称：$工事名$"),
        line("建設地：$建設地$"),
        line("主要用途：$建物用途$"),
        line("延べ面積：$延べ床面積$㎡　　建築面積：$建築面積$㎡"),
        line("階数：地上$階数$階"),
        line("高さ：$高さ$m　　軒の高さ：$軒の高さ$m　　基礎の底部の深さ：$基礎の底部の深さ$m"),
        line("構造計算に用いたプログラム：$プログラムの名称$"),
        "S,3",
        heading(3, "構造計算を行った者", "3-2"),
        line("資格：（$資格級$）建築士（$資格省$登録）第$資格省号$号"),
        line("氏名：$資格者$"),
        line("建築士事務所：（$資格級$）$資格事務所$（$資格県$知事登録）第$資格県号$号"),
        line("所在地：〒$資格郵便$　$資格所在$"),
        line("電話番号：$資格電話$"),
        "S,3",
        heading(3, "構造上の特徴", "3-3"),
        line("$構造上の特徴$"),
        "S,3",
        heading(3, "構造計算方針", "3-4"),
        line("$構造計算方針$"),
        "S,3",
        heading(3, "特定行政庁が定める規則", "3-5"),
        line("$特定行政庁で定める規則$"),
    ] + table(3, 6, "使用する木材", "概要_木材.ini") + [see(MATERIALS)]
      + table(3, 7, "木材の基準強度", "概要_木材基準強度.ini")
      + table(3, 8, "基礎の材料", "概要_基礎材料.ini")
      + table(3, 9, "コンクリートの許容応力度", "概要_コンクリート.ini")
      + table(3, 10, "鉄筋とボルトの許容応力度", "概要_鉄筋.ini")
      + table(3, 11, "壁面材", "概要_壁面材.ini")
      + table(3, 12, "筋かい", "概要_筋かい.ini")
      + table(3, 13, "床構面", "概要_床構面.ini")
      + table(3, 14, "屋根構面", "概要_屋根構面.ini")
      + table(3, 15, "接合部", "概要_接合部.ini")),
    (4, "荷重・外力等.txt", [
        heading(2, "荷重・外力等", "4-0"),
        see(LOADS, ART82, ROOFING),
        "S,3",
        heading(3, "積雪荷重", "4-1"),
        line("垂直積雪量：$垂直積雪量$cm　　単位荷重：$単位荷重$N/㎡/cm"),
        "S,3",
        heading(3, "風圧力", "4-2"),
        line("基準風速Vo：$基準風速$m/s　　Ｅの数値：$Ｅの数値$　　速度圧q：$速度圧$N/㎡"),
        "S,3",
        heading(3, "地震力", "4-3"),
        line("地震地域係数Z：$地震地域係数$　　地盤種別：$地盤種別$"),
        line("設計用一次固有周期T：$設計用一次固有周期$s　　振動特性係数Rt：$振動特性係数$"),
        line("標準せん断力係数Co：$標準せん断力係数$"),
    ] + table(4, 4, "地震力の分布", "概要_地震力.ini")),
    # The stresses and the section checks: where the report shows them.
    (5, "応力計算.txt", [
        heading(2, "応力計算", "5-0"),
        see(ART82, MEMBERS),
        "S,3",
        line("水平力は耐力壁の許容耐力と剛性により各通りに配分し、鉛直荷重は横架材と柱で支持するものとして応力を求める。"),
    ]),
    (6, "断面計算.txt", [
        heading(2, "断面計算", "6-0"),
        see(BEAM_WALLS, ART82, MEMBERS),
        "S,3",
        line("横架材の曲げ、せん断、たわみ、柱の座屈、接合部の耐力を長期と短期の荷重に対して検定する。"),
    ]),
    (7, "基礎ぐい等の検討.txt", [
        heading(2, "基礎ぐい等の検討", "7-0"),
        see(FOUNDATIONS),
        "S,3",
        line("$基礎・地盤説明書$"),
    ]),
    (8, "使用上の支障に関する検討.txt", [
        heading(2, "使用上の支障に関する検討", "8-0"),
        see(SETTINGS, MEMBERS),
        "S,3",
        line("横架材のたわみを変形増大係数を乗じて求め、計算設定のたわみ制限以下であることを確かめる。"),
    ]),
    (9, "層間変形角、剛性率、偏心率等.txt", [heading(2, "層間変形角、剛性率、偏心率等", "9-0"), see(ART46, ART82)]
        + table(9, 1, "層せん断力の検定", "概要_層せん断力.ini")
        + table(9, 2, "壁量", "概要_壁量.ini")
        + table(9, 3, "四分割法による壁配置", "概要_四分割.ini")
        + table(9, 4, "偏心率", "概要_偏心率.ini")
        + table(9, 5, "層間変形角と剛性率", "概要_層間変形角.ini")),
    (10, "保有水平耐力.txt", [
        heading(2, "保有水平耐力", "10-0"),
        "S,3",
        line("許容応力度計算（ルート1）のため、保有水平耐力の検討は行わない。"),
    ]),
    (11, "屋根ふき材等の検討.txt", [heading(2, "屋根ふき材等の検討", "11-0"), see(ROOFING)]),
]

TABLES = {
    "概要_木材.ini": (174, ["材料", "規格", "等級", "樹種", "使用部材"], [cols(5)], [2, 2, 1, 1, 4]),
    # The standard strengths of each timber and grade the members use.
    "概要_木材基準強度.ini": (177, ["材料", "樹種・等級", "Fc(N/㎜2)", "Fb(N/㎜2)", "Fs(N/㎜2)", "Fcv(N/㎜2)"], [cols(6)],
                         [2, 3, 1, 1, 1, 1]),
    "概要_基礎材料.ini": (173, ["種類", "名称", "使用箇所"], [cols(3)], [2, 2, 2]),
    "概要_コンクリート.ini": (175,
        ["種類", "圧縮Fc", "せん断Fs", "付着(上端)", "付着(その他)", "短期圧縮", "短期せん断", "短期付着"],
        [cols(8)], [2, 1, 1, 1, 1, 2, 2, 2]),
    "概要_鉄筋.ini": (176,
        ["種類", "長期圧縮", "長期引張", "長期せん断", "短期圧縮", "短期引張", "短期せん断", "基準強度F"],
        [cols(8)], [2, 1, 1, 1, 1, 1, 1, 1]),
    "概要_壁面材.ini": (178, ["壁面材", "倍率"], [cols(2)], [4, 1]),
    "概要_筋かい.ini": (179, ["筋かい", "配置", "倍率", "圧縮時", "引張時"], [cols(5)], [3, 2, 1, 1, 1]),
    "概要_床構面.ini": (180, ["床構面", "許容せん断耐力(N/m)"], [cols(2)], [4, 1]),
    "概要_屋根構面.ini": (181, ["屋根構面", "許容せん断耐力(N/m)"], [cols(2)], [4, 1]),
    "概要_接合部.ini": (182, ["部位", "仕様", "引張許容耐力Ta(N)"], [cols(3)], [2, 4, 1]),
    "概要_地震力.ini": (183, ["階", "Wi(kN)", "ΣWi(kN)", "αi", "Ai", "Ci", "Qi(kN)"], [cols(7)]),
    "概要_層せん断力.ini": (184,
        ["方向", "階", "加力", "地震時Qi(kN)", "風圧時Qi(kN)", "許容耐力Qa(kN)", "検定比(地震)", "検定比(風)"],
        [cols(8)]),
    "概要_壁量.ini": (185,
        ["方向", "階", "床面積(㎡)", "見付面積(㎡)", "必要壁量(地震)(m)", "必要壁量(風)(m)", "存在壁量(m)",
         "充足率"], [cols(8)]),
    "概要_四分割.ini": (186, ["方向", "階", "側", "存在壁量(m)", "必要壁量(m)", "充足率", "壁率比"], [cols(7)]),
    "概要_偏心率.ini": (187, ["方向", "階", "加力", "重心(m)", "剛心(m)", "弾力半径(m)", "偏心距離(m)", "偏心率"],
                     [cols(8)]),
    "概要_層間変形角.ini": (188,
        ["方向", "階", "加力", "階高(㎜)", "層間変形角", "剛性率用変形角", "剛性率Rs", "形状係数Fs"], [cols(8)]),
}

TEXT_FOLDERS = {
    "構造上の特徴": ["木造軸組工法による2階建ての住宅である。",
                     "水平力は耐力壁で、鉛直荷重は柱と横架材で支持する。"],
    "構造計算方針": ["許容応力度計算により、長期、短期の応力に対する部材と接合部の安全を確かめる。"],
    "基礎・地盤説明書": ["基礎は鉄筋コンクリート造の布基礎とし、地盤の許容応力度は調査の結果による。"],
    "特定行政庁で定める規則": ["なし"],
}


def page_standard():
    lines = base.page_standard()
    # The chapters of this set in place of the wall-quantity report's.
    lines = lines[:lines.index("[内容]") + 1]
    for i, (code, name, _) in enumerate(CHAPTERS, 1):
        lines.append("%d=%d,%s" % (i, code, name))
    return lines


def main():
    base.write(os.path.join(OUT, SET + ".ini"), page_standard())
    folder = os.path.join(OUT, SET)
    for _, name, body in CHAPTERS:
        base.write(os.path.join(folder, "template", name), body)
    for name, t in sorted(TABLES.items()):
        base.write(os.path.join(folder, "diagram", name), base.table_lines(*t))
    base.write(os.path.join(folder, "picture", "README.txt"), ["この帳票が配置する画像の置き場所です。"])
    for sub, text in sorted(TEXT_FOLDERS.items()):
        base.write(os.path.join(OUT, sub, "標準.txt"), text)


if __name__ == "__main__":
    main()
