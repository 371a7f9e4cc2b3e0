#!/usr/bin/env python3
"""Writes the shipped template sets of the wall-quantity report into
data/program/KouzouKeisan/Hekryo_Statement/ and of the allowable-stress
report into data/program/KouzouKeisan/Kyoyou_Statement/.

Run once after changing the tables below; commit the script and its output.
Every file is CP932 with CR LF and the same bytes on every run (no dates, a
fixed order). Our own layout: no original template was used.

  壁量計算書（基準）.ini         the page standard (paper, fonts, header,
                                  footer, chapter templates)
  壁量計算書（基準）/template/   one template per chapter
  壁量計算書（基準）/diagram/    one table definition per table kind
  壁量計算書（基準）/picture/    pictures the templates place (none yet)

The allowable-stress set (構造計算書（基準）, the same layout) holds the
cover, the contents, the general items, the materials with their
allowable stresses, the assumed loads, the calculation settings, the
horizontal-force checks of 令第46条 and 令第82条, the bearing walls on
beams, the member checks, the foundations and the roofing.

The structural drawings place each figure with the drawing pattern the
calculation settings choose for it: by default the pattern of the figure's
own name, which the shipped drawing settings hold. The contents page of each set lists the chapters with their numbers and the
page each starts on ($PAGE<chapter>-0$, filled in once the pages are
composed).
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "program", "KouzouKeisan", "Hekryo_Statement")
SET = "壁量計算書（基準）"
KYO_OUT = os.path.join(HERE, "..", "program", "KouzouKeisan", "Kyoyou_Statement")
KYO_SET = "構造計算書（基準）"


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

D = "〃1〃"  # ditto: the table joins the cell to the one above


def heading(level, text, mark):
    # A chapter (level 2) or section (level 3) heading with its page mark.
    number = "$No1+$" if level == 2 else "$No1$.$No2+$"
    return "T,左,%d,%s　%s%%PAGE%s%%" % (level, number, text, mark)


def line(text):
    return "T,左,1,　" + text


def gated(condition, body, label="1", negate=False):
    # Lines kept only when the condition holds (or, negated, fails).
    if negate:
        return ["IF,%s,%s" % (label, condition), "ELSE,%s" % label] + body + ["ENDIF,%s" % label]
    return ["IF,%s,%s" % (label, condition)] + body + ["ENDIF,%s" % label]


def section(chapter, item, text, tables, condition=None, label="2"):
    body = ["S,3", heading(3, text, "%d-%d" % (chapter, item))]
    for i, t in enumerate(tables):
        if i:
            body.append("S,2")
        body.append("D,%s,0" % t)
    return gated(condition, body, label) if condition else body


def storey_section(chapter, item, text, upper, lower, captions=False):
    # The tables of storey 2 (X, Y) only in a two-storey building, then
    # those of storey 1; with captions each table is headed by its storey
    # and direction (for tables whose rows do not say them).
    def table(name, storey, direction):
        head = [line("%d階　%s方向" % (storey, direction))] if captions else []
        return head + ["D,%s,0" % name]
    body = ["S,3", heading(3, text, "%d-%d" % (chapter, item))]
    body += gated("$2階建て$", table(upper[0], 2, "X") + ["S,2"] + table(upper[1], 2, "Y") + ["S,2"], "2")
    return body + table(lower[0], 1, "X") + ["S,2"] + table(lower[1], 1, "Y")


def general_items(with_tc=False):
    # Chapter 3: the building, its site, the aimed grades and dimensions;
    # the allowable-stress report also states the ground period Tc.
    site = [
        line("積雪地域：$積雪地域$"),
        line("垂直積雪量：%建設予定地概要_垂直積雪量%"),
        line("単位積雪重量：%建設予定地概要_単位積雪重量%"),
        line("地域地震係数Ｚ：%建設予定地概要_地域地震係数Z%"),
        line("基準風速Ｖo：%建設予定地概要_基準風速Vo%"),
        line("地表面粗度区分：$地表面粗度区分$"),
        line("地盤種別：$地盤種別$"),
    ] + ([line("地盤周期Ｔc：%建設予定地概要_Tc%")] if with_tc else []) + [
        line("許容地耐力fe：%建設予定地概要_許容地耐力fe%"),
    ]
    return [
        heading(2, "一般事項", "3-0"),
        "S,3",
        heading(3, "建物概要", "3-1"),
        line("工事名称：$工事名$"),
        line("建設地：$建設地$"),
        line("建物用途：$建物用途$"),
        line("階数：$階数$"),
        line("屋根：$屋根$"),
        line("モジュール：%建物概要_モジュール%"),
        "S,3",
        heading(3, "建設予定地概要", "3-2"),
    ] + site + [
        "S,3",
        heading(3, "目標とする等級", "3-3"),
        line("耐震等級：$耐震等級$（%目標とする等級_耐震等級%）"),
        line("耐風等級：$耐風等級$（%目標とする等級_耐風等級%）"),
        line("耐積雪等級：$耐積雪等級$（%目標とする等級_耐積雪等級%）"),
        "S,3",
        heading(3, "規格・各部寸法", "3-4"),
        line("延べ床面積：%規格･各部寸法_延べ床面積%"),
        line("屋根勾配：%規格･各部寸法_屋根勾配%"),
        line("最高高さ：%規格･各部寸法_最高高さ%"),
        line("軒高さ：%規格･各部寸法_軒高さ%"),
        line("土台天端：%規格･各部寸法_土台天端%"),
        "S,2",
        "D,一般_各部寸法.ini,0",
        "S,3",
        heading(3, "計算設定", "3-5"),
        "D,一般_計算設定.ini,0",
    ]


def assumed_loads(chapter, report=None):
    # The dead, live and snow loads before their combinations (which read
    # them); in the allowable-stress report the snow and the added loads
    # print only where the house has them.
    def only(what, body):
        return gated("$%s＿%s＿数量確認$" % (report, what), body, "2") if report else body
    return ([heading(2, "仮定荷重", "%d-0" % chapter)]
        + section(chapter, 1, "固定荷重", ["荷重_固定荷重.ini"])
        + section(chapter, 2, "積載荷重", ["荷重_積載荷重.ini"])
        + only("積雪荷重", ["S,3", heading(3, "積雪荷重", "%d-3" % chapter),
           line("垂直積雪量：$積雪荷重_垂直積雪量$　単位重量：$積雪荷重_積雪単位重量$　雪止め：$積雪荷重_雪止め$　耐積雪倍率：$積雪荷重_耐積雪倍率$"),
           "D,荷重_積雪荷重.ini,0"])
        + section(chapter, 4, "設計荷重", ["荷重_設計荷重.ini"])
        + only("追加荷重", section(chapter, 5, "追加荷重", ["荷重_追加荷重.ini"]))
        + ["S,3", heading(3, "風圧力", "%d-6" % chapter),
           line("速度圧q：$風圧力_速度圧q$　耐風倍率：$風圧力_耐風倍率$　Er：$風圧力_Er$　Gf：$風圧力_Gf$"),
           line("Vo：$風圧力_Vo$　H：$風圧力_H$　Zb：$風圧力_Zb$　ZG：$風圧力_ZG$　α：$風圧力_α$"),
           "D,荷重_風圧力.ini,0"])


def figure(name, param, caption):
    # A figure of the chosen drawing pattern over most of the page width,
    # its legend below it.
    # The caption stays on the page of its figure.
    return ["S,3", "C,175", line(caption), "S,2",
            "Z,%s,%s,図面,0,0,180,125" % (name, param),
            "Z,%s,%s,凡例,0,0,180,35" % (name, param)]


def storeys(name, levels):
    # The figure on each level, upper first: "R" the roof level, 2 only in a
    # two-storey building.
    out = []
    for level in levels:
        label = "R階" if level == "R" else "%s階" % level
        body = figure(name, level, label)
        out += gated("$2階建て$", body, "3") if level == "2" else body
    return out


def drawings(chapter, items):
    # Chapter 4: one section per figure (items: figure name, levels or
    # elevation selectors, condition); each figure on its own page.
    body = [heading(2, "構造図", "%d-0" % chapter)]
    for k, (name, where, condition) in enumerate(items, 1):
        part = (["N"] if k > 1 else ["S,3"]) + [heading(3, name, "%d-%d" % (chapter, k))]
        if where and where[0] in ("X(+)", "Y(+)", "X(-)", "Y(-)"):
            faces = {"X(+)": "西面", "X(-)": "東面", "Y(+)": "南面", "Y(-)": "北面"}
            for sel in where:
                part += figure(name, sel, faces[sel])
        else:
            part += storeys(name, where)
        body += gated(condition, part, "2") if condition else part
    return body


BOTH_STOREYS = ["2", "1"]
# The plans of the framing both reports show first.
FRAMING_PLANS = [
    ("柱壁伏図", BOTH_STOREYS, None),
    ("基礎伏図", ["1"], None),
    ("土台伏図", ["1"], None),
    ("梁伏図", ["R", "2"], None),
    ("小屋組図", ["R"], None),
]
# The wall-quantity report's figures: the framing, the walls and the floor
# areas, the joints, then the elevations.
HEK_FIGURES = FRAMING_PLANS + [
    ("耐力壁配置図", BOTH_STOREYS, None),
    ("床面積求積図", BOTH_STOREYS, None),
    ("柱頭柱脚金物配置図", BOTH_STOREYS, None),
    ("立面図", ["Y(+)", "X(+)"], None),
    ("見付図", ["Y(+)", "X(+)"], None),
]


def foundations(chapter):
    # The foundations, where the calculation checked some: the shape and
    # weight of each, then the ground pressure and footing bending section
    # by section.
    return gated("$基礎形状等＿確認$", [heading(2, "基礎の検定", "%d-0" % chapter)]
        + section(chapter, 1, "基礎形状等", ["基礎_形状.ini", "基礎_断面.ini"], "$基礎形状等＿数量確認$")
        + gated("$布基礎＿数量確認$", [
            "S,3",
            heading(3, "布基礎の長期接地圧と底盤の検定", "%d-2" % chapter),
            line("許容地耐力　fe＝$布基礎の長期接地圧と底盤の検定_fe$"),
            line("基礎平均自重＝$布基礎の長期接地圧と底盤の検定_基礎平均自重$"),
            "D,基礎_接地圧長期.ini,0",
            "S,2",
            "D,基礎_接地圧短期.ini,0",
        ], "2"))


def area_and_required(chapter):
    # The floor areas, the projected areas and the required wall quantities
    # (items 1 to 3 of the wall-quantity check).
    return (section(chapter, 1, "床面積求積図", ["壁量_床面積求積.ini"])
            + section(chapter, 2, "見付図", ["壁量_見付図X.ini", "壁量_見付図Y.ini"])
            + section(chapter, 3, "必要壁量の算定", ["壁量_必要壁量地震.ini", "壁量_必要壁量風圧.ini"]))


def quarter_balance(chapter, first):
    # The quarter-split balance: required and existing quantities of the
    # side parts and their check.
    return (section(chapter, first, "1/4必要壁量の算定", ["バランス_必要壁量.ini"])
            + section(chapter, first + 1, "1/4存在壁量の算定", ["バランス_存在壁量.ini"])
            + section(chapter, first + 2, "壁配置のチェック", ["バランス_壁配置.ini"]))


# The member checks under vertical and local loads (the same chapter in both
# reports): the horizontal members' bending and deflection per storey and
# member kind, the stress diagram of each selected member and load case, and
# the wind beams. Each table prints only where the calculation checked such
# members.
MEMBER_KINDS = [  # (storeys: 0 the roof level, word of the condition, group)
    ([1], "土台", 1), ([1], "大引き", 2), ([0, 3, 2, 1], "梁", 3), ([0, 3, 2, 1], "棟木", 4), ([0, 3, 2, 1], "母屋", 5),
    ([0, 3, 2, 1], "隅木", 6), ([0, 3, 2, 1], "谷木", 7), ([0, 3, 2, 1], "登り梁", 8),
]
V = "鉛直荷重と局部荷重_"


def storey_word(storey):
    return "R" if storey == 0 else str(storey)


def bending_tables():
    # Kind 134, one table per storey and member kind; a heavy-snow region
    # adds the long-term snow case as the third block.
    out = []
    for storeys, word, group in MEMBER_KINDS:
        for s in storeys:
            table = ["IF,3,$多雪地域$", "D,横架_曲げたわみ多雪.ini,0,%d,-1,-1,%d" % (s, group),
                     "ELSE,3", "D,横架_曲げたわみ.ini,0,%d,-1,-1,%d" % (s, group), "ENDIF,3", "S,2"]
            out += storey_gated(s, gated("$%s階＿%s確認$" % (storey_word(s), word), table, "2"))
    return out


def stress_diagrams(chapter):
    # One diagram with its stresses and the member's section per member and
    # load case; the loop adds the member, case and kind to each record and
    # puts two diagrams on a page, the first at the top of a new page.
    return gated("$応力図＿数量確認$", [
        "N",
        heading(3, "応力図及び断面検定比図", "%d-4" % chapter),
        "FOR,5,$応力図数$",
        'T,左,10,"　荷重に対する曲げとたわみ（積載荷重＝"',
        "S,1",
        'Z,"応力図","","図面",0,0,180,55',
        "S,57",
        "D,応力図及び断面検定比図（応力）.ini,0,-1",
        "D,応力図及び断面検定比図（部材）.ini,68,-1",
        "D,応力図及び断面検定比図（荷重）.ini,116,-1",
        "ENDFOR,5",
    ], "2")


def any_of(conditions, body, label=5):
    # Lines kept when one of the conditions holds: each ELSE tries the next.
    if not conditions:
        return []
    rest = any_of(conditions[1:], body, label + 1)
    return (["IF,%d,%s" % (label, conditions[0])] + body + (["ELSE,%d" % label] + rest if rest else [])
            + ["ENDIF,%d" % label])


def storey_gated(s, body):
    # In a one-storey building the roof level is storey 2, in a two-storey
    # one storey 3.
    if s in (2, 3):
        return gated("$%d階建て$" % s, body, "4")
    return body


def snow_table(name, params):
    # A heavy-snow region checks the long-term snow case in a third block.
    return ["IF,3,$多雪地域$", "D,%s多雪.ini,0,%s" % (name, params), "ELSE,3", "D,%s.ini,0,%s" % (name, params),
            "ENDIF,3", "S,2"]


def beam_end_joints(chapter):
    # Kind 139, one table per storey and member kind that has joints; the
    # heading only where some storey has any.
    tables = []
    for storeys, word, group in MEMBER_KINDS:
        for s in storeys:
            table = snow_table("横架材端部接合部_検定", "%d,-1,-1,%d" % (s, group))
            tables += storey_gated(s, gated("$%s階＿横架材端部接合部＿%s確認$" % (storey_word(s), word), table, "2"))
    head = ["S,3", heading(3, "横架材端部接合部の検定", "%d-5" % chapter),
            line("接合部ごとに、荷重状態ごとの許容せん断耐力Qaと必要せん断耐力Qを示します。")]
    return any_of(["$R階＿横架材端部接合部$", "$3階＿横架材端部接合部$", "$2階＿横架材端部接合部$",
                   "$1階＿横架材端部接合部$"], head) + tables


def column_checks(chapter):
    # Kinds 141 to 144: the loads on each column, then per direction the
    # axial force of the walls beside it at their capacity (where that
    # check is asked for), the wind on it and the buckling check.
    body = ["S,3", heading(3, "柱の座屈と面外風圧に対する検定", "%d-6" % chapter),
            line("柱の位置ごとに、鉛直荷重、壁の許容耐力時の軸力、面外風圧による曲げモーメントと座屈の検定を示します。"),
            "D,柱_鉛直荷重.ini,0", "S,2"]
    for d in (0, 1):
        body += gated("$耐力壁の許容耐力時の軸力による座屈検定を行う$", ["D,柱_許容耐力時の軸力.ini,0,-1,%d" % d, "S,2"], "2")
        body += ["D,柱_風圧時の曲げ.ini,0,-1,%d" % d, "S,2", "D,柱_座屈検定.ini,0,-1,%d" % d, "S,2"]
    return body


def embedment(chapter):
    # Kind 153 per storey: every member kind with its bearings.
    body = ["S,3", heading(3, "めり込みに対する検定", "%d-10" % chapter),
            line("部材が支持部材にめり込む部分の応力度σcvを許容めり込み応力度fcvと比べます。")]
    for s in (0, 3, 2, 1):
        body += storey_gated(s, snow_table("めり込み_検定", "%d" % s))
    return body
def storey_tables(items, table, condition):
    # One table per storey and member kind of items, each under the
    # condition of its storey and kind.
    out = []
    for storeys, word, group in items:
        for s in storeys:
            out += storey_gated(s, gated(condition(storey_word(s), word), table(s, group) + ["S,2"], "3"))
    return out


RAFTERS_AND_JOISTS = [([0, 3, 2, 1], "垂木", 13), ([3, 2, 1], "根太", 14)]


def vertical_load_checks(chapter):
    # The loads each horizontal member takes, section by section, where the
    # report is set to print them; then the rafters and joists checked with
    # the values entered on their roof faces and rooms.
    report = "構造" if chapter == 11 else "壁量"
    loads = gated("$%s＿部材の検定に用いる鉛直荷重の算定$" % report, [
        "S,3",
        heading(3, "部材の検定に用いる鉛直荷重の算定", "%d-2" % chapter),
        line("左に部材が受ける荷重と負担面積、右にその荷重を支点で受ける部材と支点反力を示します。"),
    ] + storey_tables(MEMBER_KINDS, lambda s, g: ["D,鉛直荷重_部材.ini,0,%d,-1,-1,%d" % (s, g)],
                      lambda s, w: "$%s階＿%s確認$" % (s, w)), "2")
    def rafters(s, g):
        return ["IF,5,$多雪地域$", "D,垂木根太_曲げたわみ多雪.ini,0,%d,-1,-1,%d" % (s, g),
                "ELSE,5", "D,垂木根太_曲げたわみ.ini,0,%d,-1,-1,%d" % (s, g), "ENDIF,5"]
    # The report lists them only where its rafter or joist switch is on.
    checks = gated("$垂木・根太確認＿この情報を使用＿応力図$", [
        "S,3",
        heading(3, "垂木・根太の曲げとたわみに対する検定", "%d-3" % chapter),
        line("荷重状態ごとに分布荷重w、曲げモーメントM、曲げ応力度σb、たわみδとその制限値を示します。"),
    ] + storey_tables(RAFTERS_AND_JOISTS, rafters, lambda s, w: "$%s階＿%s確認＿この情報を使用＿応力図$" % (s, w)),
        "2")
    return loads + checks


def local_load_checks(chapter):
    # Local wind pressure at eaves and verges: the rafters of the roof faces
    # (entered values), the rafters checked as members with the loads they
    # pass on, their sections and their joints; then the purlins, their
    # sections and the joints of their struts.
    storeys = [0, 3, 2, 1]
    def per_storey(file, condition):
        out = []
        for s in storeys:
            out += storey_gated(s, gated(condition % storey_word(s),
                                         ["D,%s,0,%d,-1,-1,%s" % (file[0], s, file[1]), "S,2"], "3"))
        return out
    entered = "$%s階＿垂木確認＿この情報を使用$"
    rafters = gated("$垂木確認＿この情報を使用$", per_storey(("垂木_局部荷重部材.ini", -1), entered)
                    + per_storey(("垂木_局部荷重.ini", -1), entered), "5") \
        + gated("$垂木確認＿実データを使用$",
                [line("S：負担面積　S1：軒先部　S2：突出部（軒先部と片流れ上端部を除く）")]
                + per_storey(("垂木_局部荷重伝達.ini", 11), "$%s階＿垂木確認＿実データを使用$")
                + per_storey(("垂木_局部荷重断面.ini", 11), "$%s階＿垂木確認＿実データを使用$"), "5") \
        + per_storey(("垂木_接合部.ini", 11), "$%s階＿軒桁接合部＿垂木確認＿実データを使用$")
    purlins = gated("$母屋確認$", [line("S：負担面積　S1：突出部（軒先部と片流れ上端部を除く）")]
                    + per_storey(("母屋_局部荷重伝達.ini", 5), "$%s階＿母屋確認$")
                    + per_storey(("母屋_局部荷重断面.ini", 5), "$%s階＿母屋確認$"), "5") \
        + per_storey(("母屋_束接合部.ini", -1), "$%s階＿母屋・束接合部＿確認$")
    rafter_section = [
        "S,3",
        heading(3, "軒、けらばの局部荷重に対する検定(垂木)", "%d-7" % chapter),
        line("速度圧　q＝$軒、けらばの局部荷重に対する検定(垂木)_速度圧q$"),
    ] + rafters
    # Rafters with entered values, or rafters checked as members.
    return (any_of(["$垂木確認＿この情報を使用$", "$垂木確認＿実データを使用$"], rafter_section, 6)
        + gated("$母屋確認$", [
            "S,3",
            heading(3, "軒、けらばの局部荷重に対する検定(母屋)", "%d-8" % chapter),
            line("速度圧　q＝$(母屋の局部荷重伝達)_速度圧q$"),
        ] + purlins, "2"))


def member_checks(chapter):
    return ([heading(2, "鉛直荷重と局部荷重に対する検定", "%d-0" % chapter),
             "S,3",
             heading(3, "横架材の曲げとたわみに対する検定", "%d-1" % chapter),
             line("荷重状態ごとにせん断応力度、曲げ応力度とたわみを示し、括弧内は検定比です。")]
            + bending_tables()
            + vertical_load_checks(chapter)
            + stress_diagrams(chapter)
            + beam_end_joints(chapter) + column_checks(chapter)
            + local_load_checks(chapter)
            + gated("$耐風梁確認$", [
                "S,3",
                heading(3, "耐風梁の面外風圧力に対する検定", "%d-9" % chapter),
                line("速度圧　q＝$耐風梁の面外風圧力に対する検定_速度圧q$"),
                "D,耐風梁_検定.ini,0",
            ], "2")
            + embedment(chapter))


# Chapters in print order: (chapter code, file, lines). Headings carry the
# page mark %PAGE<chapter>-<item>% that puts them into the heading guide.
CHAPTERS = [
    (1, "表紙.txt", [
        "M,200",
        "T,中,7,壁量計算書",
        "S,20",
        "T,中,8,木造軸組工法住宅の壁量計算",
    ]),
    (2, "目次.txt", None),
    (3, "一般事項.txt", general_items()),
    (4, "構造図.txt", drawings(4, HEK_FIGURES)),
    (5, "使用材料.txt", [heading(2, "使用材料", "5-0")]
        + section(5, 1, "木材", ["材料_部材.ini", "材料_木材.ini"], "$壁量計算＋断面算定$")
        + section(5, 2, "コンクリート", ["材料_コンクリート.ini"], "$壁量＿コンクリート＿数量確認$")
        + section(5, 3, "壁面材", ["材料_壁面材.ini"])
        + section(5, 4, "筋かい", ["材料_筋かい.ini"])
        + section(5, 5, "柱頭柱脚接合部", ["材料_柱頭柱脚接合部.ini"])
        + section(5, 6, "横架材接合部", ["材料_横架材接合部.ini"], "$横架材入力$")
        + section(5, 7, "水平構面", ["材料_水平構面.ini"], "$壁量＿水平構面＿数量確認$")
        + section(5, 8, "火打ち構面", ["材料_火打ち構面.ini"])
        + section(5, 9, "屋根構面", ["材料_屋根構面.ini"], "$壁量＿屋根構面＿数量確認$")),
    (6, "壁量のチェック.txt", [heading(2, "壁量のチェック", "6-0")] + area_and_required(6)
        + storey_section(6, 4, "存在壁量の算定", ["壁量_存在壁量2X.ini", "壁量_存在壁量2Y.ini"],
                         ["壁量_存在壁量1X.ini", "壁量_存在壁量1Y.ini"])
        + section(6, 5, "地震力・風圧力に対する検定", ["壁量_検定.ini"])),
    (7, "バランスよい壁配置のチェック.txt", [heading(2, "バランスよい壁配置のチェック", "7-0")] + quarter_balance(7, 1)
        + section(7, 4, "偏心率のチェック", ["バランス_偏心率.ini"])),
    (8, "柱頭柱脚の接合部のチェック.txt", [heading(2, "柱頭柱脚の接合部のチェック", "8-0")]
        + storey_section(8, 1, "存在壁倍率の算定", ["柱頭柱脚_壁倍率2X.ini", "柱頭柱脚_壁倍率2Y.ini"],
                         ["柱頭柱脚_壁倍率1X.ini", "柱頭柱脚_壁倍率1Y.ini"], True)
        + storey_section(8, 2, "柱頭柱脚接合部の必要引張力の算定（Ｎ値計算）",
                         ["柱頭柱脚_N値2X.ini", "柱頭柱脚_N値2Y.ini"], ["柱頭柱脚_N値1X.ini", "柱頭柱脚_N値1Y.ini"],
                         True)
        + section(8, 3, "柱頭柱脚接合部のチェック", ["柱頭柱脚_検定.ini"])),
    # The performance-indication checks apply only where a grade above 1
    # is aimed at.
    (9, "性能表示の壁量のチェック.txt", gated("$耐震等級＆耐風等級＝１$", [
        heading(2, "性能表示の壁量のチェック", "9-0"),
        "S,3",
        heading(3, "必要壁量の算定", "9-1"),
        line("地域地震係数Ｚ：$地域地震係数Z$　基準風速Ｖo：$基準風速Vo$　積雪量：$積雪量H$"),
        "D,性能_必要壁量床面積.ini,0",
        "S,2",
        "D,性能_必要壁量見付面積.ini,0",
    ] + storey_section(9, 2, "存在壁量の算定", ["性能_存在壁量2X.ini", "性能_存在壁量2Y.ini"],
                       ["性能_存在壁量1X.ini", "性能_存在壁量1Y.ini"], True)
      + section(9, 3, "壁量のチェック", ["性能_検定.ini"]), negate=True)),
    (10, "耐力壁線のチェック.txt", gated("$耐震等級＆耐風等級＝１$", [
        heading(2, "耐力壁線のチェック", "10-0"),
        "S,3",
        "D,耐力壁線_検定.ini,0",
    ], negate=True)),
    (11, "床倍率のチェック.txt", gated("$耐震等級＆耐風等級＝１$", [
        heading(2, "床倍率のチェック", "11-0"),
        "S,3",
        heading(3, "耐力壁線間距離のチェックと必要床倍率の算定", "11-1"),
        line("耐力壁線間距離の上限：$筋かいの有無$ｍ"),
        "D,床倍率_必要床倍率.ini,0",
    ] + section(11, 2, "存在床倍率の算定", ["床倍率_存在床倍率.ini"])
      + section(11, 3, "床倍率のチェック", ["床倍率_検定.ini"]), negate=True)),
    (12, "胴差と通し柱の接合部のチェック.txt", gated("$耐震等級＆耐風等級＝１$", [
        heading(2, "胴差と通し柱の接合部のチェック", "12-0"),
        "S,3",
        "D,胴差_条件.ini,0",
        "S,2",
        "D,胴差_検定.ini,0",
    ], negate=True)),
    (13, "床・屋根の外周の横架材の接合部倍率のチェック.txt", gated("$耐震等級＆耐風等級＝１$", [
        heading(2, "床・屋根の外周の横架材の接合部倍率のチェック", "13-0"),
        "S,3",
        "D,外周_部位.ini,0",
        "S,3",
        heading(3, "横架材の接合部", "13-1"),
        "D,外周_検定.ini,0",
        "S,3",
        heading(3, "床区画の外周の接合部", "13-2"),
        "D,外周_床区画.ini,0",
    ], negate=True)),
    # The assumed loads feed the member checks only.
    (14, "仮定荷重.txt", gated("$壁量計算＋断面算定$", assumed_loads(14))),
    (15, "鉛直荷重と局部荷重に対する検定.txt", gated("$壁量計算＋断面算定$", member_checks(15))),
    (16, "基礎の検定.txt", foundations(16)),
]


# The conditions under which a chapter prints (as its template gates it):
# (condition, negated).
GRADES_ABOVE_1 = ("$耐震等級＆耐風等級＝１$", True)
WITH_SECTIONS = ("$壁量計算＋断面算定$", False)
CHAPTER_GATES = {9: GRADES_ABOVE_1, 10: GRADES_ABOVE_1, 11: GRADES_ABOVE_1, 12: GRADES_ABOVE_1,
                 13: GRADES_ABOVE_1, 14: WITH_SECTIONS, 15: WITH_SECTIONS, 16: ("$基礎形状等＿確認$", False)}


def chapter_title(body):
    # The chapter heading's text between its number and its page mark.
    for l in body:
        if l.startswith("T,左,2,"):
            return l.split("　", 1)[1].split("%PAGE", 1)[0]
    raise ValueError(body[:2])


def contents(chapters, gates):
    # One line per numbered chapter, numbered as the chapters number
    # themselves and gated as they are, with the page its heading stands on
    # (the page tag is filled in once every page is composed); the counter
    # is set back for the chapters.
    lines = ["T,中,2,目次", "S,8"]
    runs = []  # (gate, entry lines) of consecutive chapters under one gate
    for code, _, body in chapters:
        if code < 3:
            continue
        gate = gates.get(code)
        entry = ["T,左,10,　　$No1+$　%s$・40$$PAGE%d-0$" % (chapter_title(body), code), "S,3"]
        if runs and runs[-1][0] == gate:
            runs[-1][1].extend(entry)
        else:
            runs.append((gate, entry))
    label = 0
    for gate, entry in runs:
        if gate:
            label += 1
            entry = gated(gate[0], entry, str(label), gate[1])
        lines += entry
    return lines + ["I,No"]


def q(name):
    return "%" + name + "%"


def t(name):
    return "$" + name + "$"


def wall_lines(kind):
    # Per-line walls by 令46条: the wall's facings and brace on the first
    # row, its length, multiplier and quantity on the second; the line's
    # existing quantity in the last column (the total row keeps only it).
    g = "存在壁量の算定_"
    return (kind,
        ["階", "方向", "通り", "位置", "", "記号", "倍率", "筋かい", "倍率", "壁長(m)", "按分率", "壁倍率", "壁量(m)",
         "通り壁量(m)"],
        [[t("壁量チェック_階1"), t("壁量チェック_方向"), t("壁量チェック_通り"), t("壁量チェック_位置1"),
          t("壁量チェック_位置2"), t("壁量チェック_記号1"), q(g + "倍率1"), t("壁量チェック_記号3"), q(g + "倍率3"),
          "", "", "", "", ""],
         [D, D, D, D, D, t("壁量チェック_記号2"), q(g + "倍率2"), "", "", q(g + "壁長"), q(g + "按分率"), q(g + "倍率"),
          q(g + "壁量"), q(g + "通り壁量")]],
        # The short storey and direction columns give room to the line total's heading.
        [0.8, 0.8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.4])


def wall_make_up(kind, g, tag, last):
    # A wall over four rows: facing 1, facing 2 and the brace with their
    # multipliers, then the wall itself (length, height, opening, its
    # multiplier and the last columns); the total row keeps only the last
    # column of its fourth row.
    heads = ["通り", "位置", "", "記号", "貼高さ(m)", "倍率", "低減", "有効倍率", "高/幅比", "壁長(m)", "内法(m)",
             "開口h(m)", "壁倍率"] + last[0]
    n = len(heads)
    rest = [""] * len(last[0])
    start, end = ("位置3", "位置4") if tag.startswith("柱") else ("位置1", "位置2")

    def face(k, lead):
        return lead + [t(tag + "記号%d" % k), q(g + "貼高さ%d" % k), q(g + "倍率%d" % k), q(g + "低減%d" % k),
                       q(g + "有効倍率%d" % k), "", "", "", "", ""] + rest
    rows = [
        face(1, [t(tag + "通り"), t(tag + start), t(tag + end)]),
        face(2, [D, D, D]),
        [D, D, D, t(tag + "記号3"), "", "", "", q(g + "有効倍率3"), q(g + "高/幅比"), "", "", "", ""] + rest,
        [D, D, D, "", "", "", "", "", "", q(g + "壁長"), q(g + "内法"), q(g + "開口h"), q(g + "有効倍率")] + last[1],
    ]
    assert all(len(r) == n for r in rows)
    return (kind, heads, rows)


def n_value(kind):
    g = "柱頭柱脚接合部の必要引張力の算定_"
    tag = "柱頭柱脚接合部_"
    return (kind,
        ["位置", "上階柱", "筋かい－側", "壁倍率－側", "筋かい＋側", "壁倍率＋側", "筋かい補正", "A1", "B1", "A2",
         "B2", "配分比", "L", "N値"],
        [[t(tag + "位置1"), t(tag + "位置2"), t(tag + "筋交い－側"), q(g + "壁倍率－側"), t(tag + "筋交い＋側"),
          q(g + "壁倍率＋側"), q(g + "筋かい補正"), q(g + "A1"), q(g + "B1"), q(g + "A2"), q(g + "B2"),
          q(g + "配分比"), q(g + "L"), q(g + "N値")]])


def performance_lines(kind):
    g = "性能表示の存在壁量_"
    return wall_make_up(kind, g, "性能表示の壁量_",
                        (["壁量(m)", "通り壁量(m)"], [q(g + "壁量"), q(g + "通り壁量")]))


def joint_lines(kind):
    return wall_make_up(kind, "存在壁倍率の算定_", "柱頭柱脚接合部_", ([], []))


def one_row(kind, columns):
    # A table of one data row: (heading, cell[, width weight]) per column;
    # a column of weight 2 or more holds names and reads from the left.
    weights = [c[2] if len(c) > 2 else 1 for c in columns]
    return (kind, [c[0] for c in columns], [[c[1] for c in columns]], weights)


def floor_divisions():
    # Kind 36: each floor division over as many rows as it has faces or
    # braces (at least three); the builder takes template row 1 for its
    # first row, row 2 for the second and row 3 for the rest. The brace
    # region's area and load area stand once, on the first row; the third
    # heading row of column 11 names how the brace multipliers combine.
    g = "存在床倍率の算定_"
    per_row = [t("床倍率_階"), t("床倍率_方向"), t("床倍率_区間"), t("床倍率_記号"), q(g + "(床･屋根構面)倍率"),
               q(g + "(床･屋根構面)長さ")]
    tail = [q(g + "(火打構面)梁せい"), q(g + "(火打構面)倍率"), q(g + "(火打構面)平均倍率"),
            q(g + "(床･屋根構面)平均倍率"), q(g + "存在倍率"), q(g + "壁線方向距離")]
    first = per_row + [q(g + "(火打構面)面積"), q(g + "(火打構面)負担面積")] + tail
    rest = per_row + [D, D] + tail
    heads = [
        ["階", "方向", "区間", "床・屋根構面", "", "", "火打構面", "", "", "", "", "床構面", "存在", "壁線方向"],
        ["", "", "", "記号", "倍率", "長さ(m)", "面積(㎡)", "負担面積(㎡)", "梁せい(㎜)", "倍率", "構面倍率", "平均倍率",
         "床倍率", "距離(m)"],
        ["", "", "", "", "", "", "", "", "", "", "", "", "", ""],
    ]
    return (36, heads, [first, rest, rest], [1, 1, 1, 1, 1, 1, 1.5, 1.5, 1.2, 1, 1.2, 1.2, 1, 1.2])


# Table definitions: file -> (kind, headings, data rows, one list of cells
# each).
TABLES = {
    "壁量_床面積求積.ini": (16,
        ["階", "面積(㎡)", "吹抜面積(㎡)", "小屋裏面積A(㎡)", "内法h(m)", "A×h／2.1(㎡)", "床面積(㎡)"],
        [["$壁量チェック_階1$", "%床面積求積図_面積%", "%床面積求積図_吹抜面積%", "%床面積求積図_小屋裏面積A%",
          "%床面積求積図_小屋裏内法h%", "%床面積求積図_A×h／2.1%", "%床面積求積図_床面積%"]]),
    "壁量_見付図X.ini": (43,
        ["階", "W(m)", "H(m)", "面積(㎡)", "合計(㎡)", "累積(㎡)"],
        [["$壁量チェック_階1$", "%見付図_W%", "%見付図_H%", "%見付図_面積%", "%見付図_合計%", "%見付図_累積%"]]),
    "壁量_見付図Y.ini": (44,
        ["階", "W(m)", "H(m)", "面積(㎡)", "合計(㎡)", "累積(㎡)"],
        [["$壁量チェック_階1$", "%見付図_W%", "%見付図_H%", "%見付図_面積%", "%見付図_合計%", "%見付図_累積%"]]),
    "壁量_必要壁量地震.ini": (17,
        ["階", "床面積(㎡)", "単位必要壁量(m/㎡)", "必要壁量(m)"],
        [["$壁量チェック_階1$", "%必要壁量の算定_(地震)床面積%", "%必要壁量の算定_(地震)単位必要壁量%",
          "%必要壁量の算定_(地震)必要壁量%"]]),
    "壁量_必要壁量風圧.ini": (18,
        ["階", "方向", "見付面積(㎡)", "単位必要壁量(m/㎡)", "必要壁量(m)"],
        [["$壁量チェック_階1$", "$壁量チェック_方向$", "%必要壁量の算定_(風圧)見付面積%",
          "%必要壁量の算定_(風圧)単位必要壁量%", "%必要壁量の算定_(風圧)必要壁量%"]]),
    "壁量_存在壁量2X.ini": wall_lines(50),
    "壁量_存在壁量2Y.ini": wall_lines(51),
    "壁量_存在壁量1X.ini": wall_lines(52),
    "壁量_存在壁量1Y.ini": wall_lines(19),
    "壁量_検定.ini": (20,
        ["階", "方向", "存在壁量(m)", "地震必要壁量(m)", "地震充足率", "判定", "風圧必要壁量(m)", "風圧充足率",
         "判定"],
        [["$壁量チェック_階1$", "$壁量チェック_方向$", "%地震力・風圧力に対する検定_存在壁量%",
          "%地震力・風圧力に対する検定_(地震)必要壁量%", "%地震力・風圧力に対する検定_(地震)充足率%",
          "$壁量チェック_地震力判定$", "%地震力・風圧力に対する検定_(風圧)必要壁量%",
          "%地震力・風圧力に対する検定_(風圧)充足率%", "$壁量チェック_風圧力判定$"]]),
    "バランス_必要壁量.ini": (13,
        ["階", "方向", "位置", "1/4面積(㎡)", "バルコニー(㎡)", "小屋裏(㎡)", "床面積(㎡)", "単位必要壁量(m/㎡)",
         "必要壁量(m)"],
        [["$バランスよい壁_階$", "$バランスよい壁_方向$", "$バランスよい壁_1/4境界$", "%1/4必要壁量の算定_1/4面積%",
          "%1/4必要壁量の算定_バルコニー面積%", "%1/4必要壁量の算定_小屋裏面積%",
          "%1/4必要壁量の算定_壁量計算用床面積%", "%1/4必要壁量の算定_単位必要壁量%",
          "%1/4必要壁量の算定_必要壁量%"]]),
    "バランス_存在壁量.ini": (14,
        ["階", "方向", "位置", "壁量(m)", "存在壁量(m)"],
        [["$バランスよい壁_階$", "$バランスよい壁_方向$", "$バランスよい壁_通り$", "%1/4存在壁量の算定_壁量%",
          "%1/4存在壁量の算定_存在壁量%"]]),
    "バランス_壁配置.ini": (15,
        ["階", "方向", "位置", "存在壁量(m)", "必要壁量(m)", "充足率", "判定", "壁率比", "判定", "検定"],
        [["$バランスよい壁_階$", "$バランスよい壁_方向$", "$バランスよい壁_1/4境界$", "%壁配置のチェック_存在壁量%",
          "%壁配置のチェック_必要壁量%", "%壁配置のチェック_充足率%", "$バランスよい壁_充足率判定$",
          "%壁配置のチェック_壁率比%", "$バランスよい壁_壁率比判定$", "$バランスよい壁_検定$"]]),
    "バランス_偏心率.ini": (192,
        ["階", "方向", "図心(m)", "剛心(m)", "剛性2次ﾓｰﾒﾝﾄ", "ねじり剛性KT", "弾力半径(m)", "偏心距離(m)",
         "偏心率"],
        [["$バランスよい壁_階$", "$バランスよい壁_方向$", "%偏心率のチェック_図心%", "%偏心率のチェック_剛心%",
          "%偏心率のチェック_剛性2次ﾓｰﾒﾝﾄ%", "%偏心率のチェック_ねじり剛性KT%", "%偏心率のチェック_弾力半径%",
          "%偏心率のチェック_偏心距離%", "%偏心率のチェック_偏心率%"]]),
    # Chapter 3: the storeys top down, the calculation settings line by line.
    "一般_各部寸法.ini": one_row(1, [
        ("階", t("降順階")), ("床面積(㎡)", q("規格･各部寸法_床面積")), ("階高(㎜)", q("規格･各部寸法_階高")),
        ("天井高(㎜)", q("規格･各部寸法_天井高")), ("床高(㎜)", q("規格･各部寸法_床高")),
        ("小屋裏内法(㎜)", q("規格･各部寸法_小屋裏内法"))]),
    "一般_計算設定.ini": one_row(49, [("項目", t("計算設定_項目"), 3), ("設定", t("計算設定_設定"), 2)]),
    # Chapter 5.
    "材料_部材.ini": one_row(2, [
        ("No", t("部材_No")), ("名称", t("部材_名称"), 2), ("材種", t("部材_材種"), 2), ("W(㎜)", q("木材_W")),
        ("H(㎜)", q("木材_H")), ("A(㎜2)", q("木材_A")), ("Z(㎜3)", q("木材_Z")), ("I(㎜4)", q("木材_I"))]),
    "材料_木材.ini": one_row(4, [
        ("樹種・等級", t("使用材料_名称"), 2), ("圧縮", q("木材_圧縮")), ("引張", q("木材_引張")),
        ("曲げ", q("木材_曲げ")), ("せん断", q("木材_せん断")), ("めり込み", q("木材_めり込み")),
        ("ﾔﾝｸﾞ係数", q("木材_ﾔﾝｸﾞ係数"))]),
    "材料_コンクリート.ini": one_row(5, [
        ("名称", t("使用材料_名称"), 3), ("基準強度", q("コンクリート_基準強度")),
        ("圧縮", q("コンクリート_圧縮")), ("せん断", q("コンクリート_せん断")), ("付着(上端)", q("コンクリート_付着1")),
        ("付着(その他)", q("コンクリート_付着2"))]),
    "材料_壁面材.ini": one_row(8, [
        ("名称", t("使用材料_記号"), 4), ("記号", t("使用材料_名称")), ("倍率", q("壁面材_倍率")),
        ("釘低減係数", q("壁面材_釘低減係数")), ("数量", t("使用材料_数量"))]),
    "材料_筋かい.ini": one_row(9, [
        ("樹種・等級", t("使用材料_記号"), 2), ("名称", t("使用材料_名称"), 2), ("種別", t("使用材料_種類")),
        ("寸法", t("使用材料_寸法")), ("倍率", q("筋かい_倍率")), ("数量", t("使用材料_数量"))]),
    "材料_柱頭柱脚接合部.ini": one_row(6, [
        ("名称", t("使用材料_記号"), 3), ("メーカー等", t("使用材料_名称"), 2), ("倍率", q("柱頭柱脚接合部_倍率")),
        ("数量", t("使用材料_数量"))]),
    "材料_横架材接合部.ini": one_row(7, [
        ("名称", t("使用材料_記号"), 3), ("仕口・メーカー等", t("使用材料_名称"), 2), ("倍率", q("横架材接合部_倍率")),
        ("数量", t("使用材料_数量"))]),
    "材料_水平構面.ini": one_row(10, [
        ("名称", t("使用材料_記号"), 4), ("記号", t("使用材料_名称")), ("倍率", q("水平構面_倍率")),
        ("Fsys", q("水平構面_Fsys"))]),
    "材料_火打ち構面.ini": one_row(11, [
        ("名称", t("使用材料_記号"), 2), ("面積(㎡)", q("火打ち構面_面積")),
        ("負担面積(㎡)", q("火打ち構面_負担面積")), ("梁背(㎜)", q("火打ち構面_梁背")), ("倍率", q("火打ち構面_倍率")),
        ("構面倍率", q("火打ち構面_構面倍率"))]),
    "材料_屋根構面.ini": one_row(12, [
        ("名称", t("使用材料_記号"), 4), ("記号", t("使用材料_名称")), ("倍率", q("屋根構面_倍率")),
        ("Fsys", q("屋根構面_Fsys"))]),
    # Chapter 8: walls for the N values on storey 2 X, Y, storey 1 X, Y.
    "柱頭柱脚_壁倍率2X.ini": joint_lines(53),
    "柱頭柱脚_壁倍率2Y.ini": joint_lines(54),
    "柱頭柱脚_壁倍率1X.ini": joint_lines(55),
    "柱頭柱脚_壁倍率1Y.ini": joint_lines(56),
    "柱頭柱脚_N値2X.ini": n_value(21),
    "柱頭柱脚_N値2Y.ini": n_value(22),
    "柱頭柱脚_N値1X.ini": n_value(23),
    "柱頭柱脚_N値1Y.ini": n_value(24),
    "柱頭柱脚_検定.ini": one_row(25, [
        ("階", t("柱頭柱脚接合部_階")), ("位置", t("柱頭柱脚接合部_位置1")), ("仕様", t("柱頭柱脚接合部_仕様")),
        ("倍率", q("柱頭柱脚接合部のチェック_倍率")), ("N値(X)", q("柱頭柱脚接合部のチェック_N値1")),
        ("検定値(X)", q("柱頭柱脚接合部のチェック_検定値1")), ("判定", t("柱頭柱脚接合部_判定1")),
        ("N値(Y)", q("柱頭柱脚接合部のチェック_N値2")), ("検定値(Y)", q("柱頭柱脚接合部のチェック_検定値2")),
        ("判定", t("柱頭柱脚接合部_判定2"))]),
    # Chapter 9.
    "性能_必要壁量床面積.ini": one_row(26, [
        ("階", t("性能表示の壁量_階")), ("計算式", t("性能表示の壁量_計算式")),
        ("面積(㎡)", q("性能表示の必要壁量_面積(構面･見付)")), ("床面積(㎡)", q("性能表示の必要壁量_壁量計算用床面積")),
        ("Rf", q("性能表示の必要壁量_Rf")), ("Ki", q("性能表示の必要壁量_Ki")),
        ("単位必要壁量(m/㎡)", q("性能表示の必要壁量_単位必要壁量")), ("必要壁量(m)", q("性能表示の必要壁量_必要壁量"))]),
    "性能_必要壁量見付面積.ini": one_row(27, [
        ("階", t("性能表示の壁量_階")), ("方向", t("性能表示の壁量_方向")),
        ("見付面積(㎡)", q("性能表示の必要壁量_面積(構面･見付)")),
        ("単位必要壁量(m/㎡)", q("性能表示の必要壁量_単位必要壁量")), ("必要壁量(m)", q("性能表示の必要壁量_必要壁量"))]),
    "性能_存在壁量2X.ini": performance_lines(28),
    "性能_存在壁量2Y.ini": performance_lines(29),
    "性能_存在壁量1X.ini": performance_lines(30),
    "性能_存在壁量1Y.ini": performance_lines(31),
    "性能_検定.ini": one_row(32, [
        ("階", t("性能表示の壁量_階")), ("方向", t("性能表示の壁量_方向")),
        ("存在壁量(m)", q("性能表示の壁量チェック_存在壁量")), ("地震必要壁量(m)", q("性能表示の壁量チェック_(地震)必要壁量")),
        ("地震充足率", q("性能表示の壁量チェック_(地震)充足率")), ("判定", t("性能表示の壁量_(地震)判定")),
        ("風圧必要壁量(m)", q("性能表示の壁量チェック_(風圧)必要壁量")), ("風圧充足率", q("性能表示の壁量チェック_(風圧)充足率")),
        ("判定", t("性能表示の壁量_(風圧)判定"))]),
    # Chapter 10.
    "耐力壁線_検定.ini": one_row(33, [
        ("階", t("耐力壁線のチェック_階")), ("方向", t("耐力壁線のチェック_方向")), ("通り", t("耐力壁線のチェック_通り")),
        ("床長さ(m)", q("耐力壁線のチェック_床長さ")), ("床長さ60%(m)", q("耐力壁線のチェック_床長さ60%")),
        ("存在壁量(m)", q("耐力壁線のチェック_存在壁量")), ("補正壁量(m)", q("耐力壁線のチェック_補正壁量")),
        ("区分", t("耐力壁線のチェック_区分1")), ("補正", t("耐力壁線のチェック_区分2"))]),
    # Chapter 11.
    "床倍率_必要床倍率.ini": one_row(35, [
        ("階", t("床倍率_階")), ("方向", t("床倍率_方向")), ("区間", t("床倍率_区間")), ("区分", t("床倍率_区分")),
        ("壁線間距離(m)", q("耐力壁線間距離のチェック_耐力壁線間距離")), ("判定", t("床倍率_判定1")),
        ("α", q("と必要床倍率の算定_α")), ("奥行き(m)", q("と必要床倍率の算定_奥行き")),
        ("地震必要壁量", q("と必要床倍率の算定_(地震)必要壁量")), ("地震必要倍率", q("と必要床倍率の算定_(地震)必要倍率")),
        ("風圧係数", q("と必要床倍率の算定_(風圧)係数")), ("風圧必要倍率", q("と必要床倍率の算定_(風圧)必要倍率"))]),
    "床倍率_存在床倍率.ini": floor_divisions(),
    "床倍率_検定.ini": one_row(38, [
        ("階", t("床倍率_階")), ("方向", t("床倍率_方向")), ("区間", t("床倍率_区間")),
        ("存在倍率", q("床倍率のチェック_存在倍率")), ("地震必要倍率", q("床倍率のチェック_(地震)必要倍率")),
        ("地震充足率", q("床倍率のチェック_(地震)充足率")), ("判定", t("床倍率_判定2")),
        ("風圧必要倍率", q("床倍率のチェック_(風圧)必要倍率")), ("風圧充足率", q("床倍率のチェック_(風圧)充足率")),
        ("判定", t("床倍率_判定3"))]),
    # Chapter 12.
    "胴差_条件.ini": one_row(39, [
        ("記号", t("胴差と通し柱_記号")), ("条件", t("胴差と通し柱_条件"), 5), ("必要倍率", t("胴差と通し柱_必要倍率")),
        ("仕口", t("胴差と通し柱_仕口"), 6)]),
    "胴差_検定.ini": one_row(40, [
        ("階", t("胴差と通し柱_階")), ("柱位置", t("胴差と通し柱_柱位置")), ("横架材", t("胴差と通し柱_横架材")),
        ("条件", t("胴差と通し柱_条件記号")), ("接合部", t("胴差と通し柱_接合部")), ("補助金物", t("胴差と通し柱_補助金物")),
        ("必要倍率", q("胴差と通し柱の_必要倍率")), ("存在倍率", q("接合部のチェック_存在倍率")),
        ("検定値", q("接合部のチェック_検定値")), ("判定", t("胴差と通し柱_判定"))]),
    # Chapter 13.
    "外周_部位.ini": one_row(41, [
        ("記号", t("外周横架材_記号")), ("部位", t("外周横架材_部位"), 6), ("必要接合部倍率", t("外周横架材_必要倍率"), 4)]),
    "外周_検定.ini": one_row(42, [
        ("階", t("外周横架材_階")), ("方向", t("外周横架材_方向")), ("区間", t("外周横架材_区間1")),
        ("", t("外周横架材_区間2")), ("横架材", t("外周横架材_横架材")), ("部位", t("外周横架材_部位記号")),
        ("接合部", t("外周横架材_接合部")), ("補助金物", t("外周横架材_補助金物")),
        ("距離(m)", q("床･屋根の外周の横架材の_耐力壁線間距離")), ("床倍率", q("接合部倍率のチェック_存在床倍率")),
        ("必要倍率", q("接合部倍率のチェック_必要倍率")), ("存在倍率", q("接合部倍率のチェック_存在倍率")),
        ("検定値", q("接合部倍率のチェック_検定値")), ("判定", t("外周横架材_判定"))]),
    # Each floor division on two rows, one per bounding wall line.
    "外周_床区画.ini": (48,
        ["階", "方向", "区間", "部位", "記号", "距離(m)", "床倍率", "必要倍率", "存在倍率", "検定値", "判定"],
        [[t("外周横架材_階"), t("外周横架材_方向"), t("外周横架材_区間1"), t("外周横架材_横架材"),
          t("外周横架材_部位記号"), q("床･屋根の外周の横架材の_耐力壁線間距離"), q("接合部倍率のチェック_存在床倍率"),
          q("接合部倍率のチェック_必要倍率"), q("接合部倍率のチェック_存在倍率"), q("接合部倍率のチェック_検定値"),
          t("外周横架材_判定")],
         [D, D, t("外周横架材_区間2"), D, D, D, D, D, D, D, D]],
        [1, 1, 1, 3, 1, 1, 1, 1, 1, 1, 1]),
    # Chapter 14: dead, live and snow loads before their combinations.
    "荷重_固定荷重.ini": one_row(57, [
        ("No", t("仮定荷重_No")), ("名称", t("仮定荷重_名称1")), ("部位", t("仮定荷重_名称2")),
        ("仕上げ", t("仮定荷重_名称3")), ("荷重(N/㎡)", q("固定荷重_単位固定荷重1")),
        ("合計(N/㎡)", q("固定荷重_単位固定荷重2"))]),
    "荷重_積載荷重.ini": one_row(58, [
        ("No", t("仮定荷重_No")), ("室名", t("仮定荷重_名称1")), ("床用(N/㎡)", q("積載荷重_床用･梁用･地震用1")),
        ("梁用(N/㎡)", q("積載荷重_床用･梁用･地震用2")), ("地震用(N/㎡)", q("積載荷重_床用･梁用･地震用3"))]),
    "荷重_積雪荷重.ini": one_row(59, [
        ("No", t("仮定荷重_No")), ("屋根", t("仮定荷重_名称1")), ("勾配θ(度)", q("積雪荷重_勾配θ")),
        ("形状係数μb", q("積雪荷重_屋根形状係数μb")), ("単位積雪荷重(N/㎡)", q("積雪荷重_単位積雪荷重"))]),
    "荷重_設計荷重.ini": one_row(61, [
        ("No", t("仮定荷重_No")), ("名称", t("仮定荷重_名称1")), ("床用", q("設計荷重_床用･梁用･地震用1")),
        ("梁用", q("設計荷重_床用･梁用･地震用2")), ("地震用", q("設計荷重_床用･梁用･地震用3")),
        ("床用(積雪)", q("設計荷重_床用･梁用･地震用4")), ("梁用(積雪)", q("設計荷重_床用･梁用･地震用5"))]),
    "荷重_追加荷重.ini": one_row(62, [
        ("No", t("仮定荷重_No")), ("名称", t("仮定荷重_名称1")), ("荷重(N)", q("追加荷重_荷重")),
        ("面積・長さ", q("追加荷重_面積_長さ"))]),
    "荷重_風圧力.ini": one_row(63, [
        ("部位", t("仮定荷重_名称1")), ("Z(m)", q("風圧力_Z")), ("kz", q("風圧力_kz")), ("Cpe風上", q("風圧力_Cpe(風上)")),
        ("Cpe風下", q("風圧力_Cpe(風下)")), ("Cpi", q("風圧力_Cpi")), ("Cf", q("風圧力_Cf")), ("W(N/㎡)", q("風圧力_W"))]),
}


# ------------------------------------------------ the allowable-stress report

H82 = "水平力に対する検定82条_"

# The allowable-stress report's figures: the plans of the members, joints
# and loads, then the elevations.
KYO_FIGURES = FRAMING_PLANS + [
    ("水平構面･屋根構面図", ["R", "2"], None),
    ("柱頭柱脚金物配置図", BOTH_STOREYS, None),
    ("横架材端部金物配置図", ["R", "2"], None),
    ("耐力壁配置図", BOTH_STOREYS, None),
    ("床面積求積図", BOTH_STOREYS, None),
    ("立面図", ["Y(+)", "X(+)"], None),
    ("軸組図", ["Y(+)", "X(+)"], None),
    ("見付図", ["Y(+)", "X(+)"], None),
]


def storeys_and_senses(chapter, item, text, file, senses=True):
    # One table per storey (3 only in a building of three storeys, 2 only
    # in one of two or more), direction and, when the table has them, load
    # sense: D,<file>,0,<storey>,<dir>,<sense>.
    body = ["S,3", heading(3, text, "%d-%d" % (chapter, item))]

    def tables(storey):
        out = []
        for d, dname in ((0, "X"), (1, "Y")):
            for k, kname in (((0, "(+)"), (1, "(-)")) if senses else ((0, ""),)):
                out += [line("%d階　%s方向%s" % (storey, dname, kname)),
                        "D,%s,0,%d,%d,%d" % (file, storey, d, k), "S,2"]
        return out
    return body + gated("$3階建て$", tables(3), "2") + gated("$2階建て$", tables(2), "2") + tables(1)


KYO_CHAPTERS = [
    (1, "表紙.txt", [
        "M,200",
        "T,中,7,構造計算書",
        "S,20",
        "T,中,8,木造軸組工法住宅の許容応力度計算",
    ]),
    (2, "目次.txt", None),
    (3, "一般事項.txt", general_items(with_tc=True)),
    (4, "構造図.txt", drawings(4, KYO_FIGURES)),
    (5, "使用材料および許容応力度.txt", [heading(2, "使用材料および許容応力度", "5-0")]
        + section(5, 1, "木材", ["材料_部材.ini", "材料_木材.ini"], "$構造＿木材＿数量確認$")
        + section(5, 2, "鉄筋及びアンカーボルト", ["材料_鉄筋.ini"], "$構造＿鉄筋及びアンカーボルト＿数量確認$")
        + section(5, 3, "コンクリート", ["材料_コンクリート.ini"], "$構造＿コンクリート＿数量確認$")
        + section(5, 4, "柱頭柱脚接合部", ["材料_柱頭柱脚接合部.ini"], "$構造＿柱頭柱脚接合部＿数量確認$")
        + section(5, 5, "横架材接合部", ["材料_横架材接合部.ini"], "$構造＿横架材端部接合部＿数量確認$")
        + section(5, 6, "垂木・軒桁等接合部", ["材料_垂木軒桁接合部.ini"], "$構造＿垂木-軒桁等接合部＿数量確認$")
        + section(5, 7, "壁面材", ["材料_壁面材.ini"], "$構造＿壁面材＿数量確認$")
        + section(5, 8, "筋かい", ["材料_筋かい.ini"], "$構造＿筋かい＿数量確認$")
        + section(5, 9, "水平構面", ["材料_水平構面.ini"], "$構造＿水平構面＿数量確認$")
        + section(5, 10, "火打ち構面", ["材料_火打ち構面.ini"], "$構造＿火打ち構面＿数量確認$")
        + section(5, 11, "屋根構面", ["材料_屋根構面.ini"], "$構造＿屋根構面＿数量確認$")
        + section(5, 12, "屋根ふき材", ["材料_屋根ふき材.ini"], "$構造＿屋根ふき材＿数量確認$")),
    (6, "仮定荷重.txt", assumed_loads(6, "構造")),
    (7, "計算設定.txt", [
        heading(2, "計算設定", "7-0"),
        "S,3",
        heading(3, "たわみ制限", "7-1"),
        "D,計算_たわみ制限.ini,0",
        "S,3",
        heading(3, "断面欠損率", "7-2"),
        "D,計算_断面欠損率.ini,0",
    ]),
    (8, "水平力に対する検定(令第46条).txt", [heading(2, "水平力に対する検定(令第46条)", "8-0")]
        + area_and_required(8)
        + storeys_and_senses(8, 4, "存在壁量の算定", "壁量_存在壁量.ini", senses=False)
        + section(8, 5, "地震力・風圧力に対する検定", ["壁量_検定.ini"])
        + quarter_balance(8, 6)),
    (9, "梁上耐力壁と横架材の短期曲げ.txt", [
        heading(2, "梁上に載る耐力壁の剛性低減係数と横架材の短期曲げに対する断面検定", "9-0"),
        "S,3",
        heading(3, "梁上耐力壁の剛性低減係数", "9-1"),
        "D,梁上_剛性低減.ini,0,-1,-1,0",
        "S,3",
        heading(3, "下部横架材の短期曲げに対する断面検定", "9-2"),
        "D,梁上_短期曲げ.ini,0,-1,-1,0",
    ]),
    (10, "水平力に対する検定.txt", [
        heading(2, "水平力に対する検定(令第82条)", "10-0"),
        "S,3",
        heading(3, "地震時の偏心率", "10-1"),
    ] + storeys_and_senses(10, 2, "地震時の偏心率", "水平_偏心率地震.ini", senses=False)[2:] + [
        "S,3",
        heading(3, "Ai分布と各階地震力の算定", "10-3"),
        line("地域係数　Z＝" + t("Ai分布と各階地震力の算定_Z")),
        line("振動特性係数　Rt＝" + t("Ai分布と各階地震力の算定_Rt")),
        line("標準せん断力係数　Co＝" + t("Ai分布と各階地震力の算定_Co")),
        line("耐震等級による倍率＝" + t("Ai分布と各階地震力の算定_耐震倍率")),
        line("建築物の高さ　h＝" + t("Ai分布と各階地震力の算定_h")),
        line("設計用一次固有周期　T＝(0.02＋0.01α)h＝" + t("Ai分布と各階地震力の算定_T")
             + "（α＝" + t("Ai分布と各階地震力の算定_α") + "）"),
        line("地盤周期　Tc＝" + t("Ai分布と各階地震力の算定_Tc")),
        "D,水平_各階地震力.ini,0",
        "S,3",
        heading(3, "風圧時の偏心率", "10-4"),
    ] + storeys_and_senses(10, 4, "風圧時の偏心率", "水平_偏心率風圧.ini")[2:]
      + storeys_and_senses(10, 5, "鉛直構面の負担水平力と検定(地震時)", "水平_通り検定地震.ini")
      + storeys_and_senses(10, 6, "鉛直構面の負担水平力と検定(風圧時)", "水平_通り検定風圧.ini")),
    (11, "鉛直荷重と局部荷重に対する検定.txt", member_checks(11)),
    (12, "基礎の検定.txt", foundations(12)),
    (13, "屋根葺き材の検討.txt", [
        heading(2, "屋根葺き材の検討", "13-0"),
        "S,3",
        heading(3, "屋根葺き材に作用する風圧力の計算", "13-1"),
        line("基準風速　Vo＝" + q("屋根葺き材に作用する風圧力の計算_Vo")),
        line("平均高さ　H＝" + q("屋根葺き材に作用する風圧力の計算_H")),
        line("Zb＝" + q("屋根葺き材に作用する風圧力の計算_Zb")),
        line("ZG＝" + q("屋根葺き材に作用する風圧力の計算_ZG")),
        line("α＝" + q("屋根葺き材に作用する風圧力の計算_α")),
        line("Er＝" + q("屋根葺き材に作用する風圧力の計算_Er")),
        line("耐風等級による倍率＝" + q("屋根葺き材に作用する風圧力の計算_耐風倍率")),
        line("平均速度圧　q＝" + q("屋根葺き材に作用する風圧力の計算_平均速度圧q")),
        "S,3",
        heading(3, "屋根葺き材の検討", "13-2"),
        line("平均速度圧　q＝" + q("屋根葺き材の検討_平均速度圧q")),
        "D,屋根_屋根葺き材.ini,0",
    ]),
]


# The page references the summary cites ($参照NN$): the pages of each
# chapter of the allowable-stress report, recorded by O records (the first
# page once, the last page at every pass).
KYO_REFERENCES = {3: 1, 4: 2, 5: 3, 6: 4, 7: 5, 8: 6, 9: 7, 10: 8, 12: 9, 13: 10, 11: 11}


def with_reference(body, number):
    # The first page after the chapter heading, the last page at its end
    # (inside the chapter's condition when it has one).
    at = next(i for i, l in enumerate(body) if l.startswith("T,左,2,")) + 1
    out = body[:at] + ["O,%d,1,1" % number] + body[at:]
    end = len(out) - 1 if out[-1] == "ENDIF,1" else len(out)
    return out[:end] + ["O,%d,2" % number] + out[end:]


# The conditions under which a chapter of the allowable-stress report prints.
KYO_CHAPTER_GATES = {12: ("$基礎形状等＿確認$", False)}


def item_rows(kind, heads, lead, items, extra=None):
    # A record over several grid rows, one item each: the lead column's
    # placeholder on the first row (continued below), the item's name and
    # its values (numbered forms) across; extra adds a last column.
    n = len(heads)
    rows = []
    for i, (name, cells) in enumerate(items):
        row = [lead if i == 0 else D, name] + cells + [""] * (n - 2 - len(cells) - (1 if extra else 0))
        if extra:
            row.append(extra[1] if i == extra[0] else "")
        rows.append(row)
    return (kind, heads, rows, [1.2, 2] + [1] * (n - 2))


def beam_walls():
    # Kind 87: a beam over nine rows (the beam and its two sub-members, or
    # the three walls on it, across).
    g = "梁上耐力壁の剛性低減係数_"
    three = lambda item: [q(g + item + str(k)) for k in (1, 2, 3)]
    return item_rows(87, ["位置", "項目", "1", "2", "3", "4", "5"], t("梁上に載る耐力壁_位置1"), [
        ("W，H(㎜)", [q(g + "W"), q(g + "H")]),
        ("I(㎜4)", three("I")),
        ("E(N/㎜2)", three("E")),
        ("欠損(%)", three("欠損")),
        ("H1，H2，H3(㎜)", three("H1，H2，H3")),
        ("Pa(N)", three("Pa1，Pa2，Pa3")),
        ("変形角(1/rad)", three("変形角")),
        ("K(N/㎜)", three("K1，K2，K3")),
        ("CR", [q(g + "CR" + str(k)) for k in (1, 2, 3, 4, 5)]),
    ])


def beam_bending():
    # Kind 88: the lower member over six rows, the verdict on the last.
    g = "に対する断面検定_"
    nums = lambda item, last: [q(g + item + str(k)) for k in range(1, last + 1)]
    return item_rows(88, ["位置", "項目", "1", "2", "3", "4", "判定"], t("梁上に載る耐力壁_位置1"), [
        ("ΣPa(N)", [q("下部横架材の短期曲げ_ΣPa")]),
        ("Z(㎜3)", nums("Z", 3)),
        ("欠損(%)", nums("欠損", 3)),
        ("fb(N/㎜2)", nums("fb", 4)),
        ("M(N･m)", nums("M", 4)),
        ("検定比", nums("検定比", 4)),
    ], extra=(5, t("梁上に載る耐力壁_判定1")))


def seismic_eccentricity():
    # Kind 98: a storey and direction over five rows, the two senses across;
    # the ratio's row carries its limit and verdict.
    g = "(地震時：偏心率)_"
    heads = ["項目", "(+)", "限度", "判定", "(-)", "限度", "判定"]
    rows = [
        ["地震重量重心位置(m)", q(g + "地震重量重心位置"), "", "", "", "", ""],
        ["剛心(m)", q(g + "剛心1"), "", "", q(g + "剛心2"), "", ""],
        ["偏心距離(m)", q(g + "偏心距離1"), "", "", q(g + "偏心距離2"), "", ""],
        ["弾力半径(m)", q(g + "弾力半径1"), "", "", q(g + "弾力半径2"), "", ""],
        ["偏心率", q(g + "偏心率1"), t(g + "偏心率判定1"), t(g + "偏心率判定3"), q(g + "偏心率2"),
         t(g + "偏心率判定2"), t(g + "偏心率判定4")],
    ]
    return (98, heads, rows, [2, 1, 1, 1, 1, 1, 1])


def wind_eccentricity():
    # Kind 101: one sense over three rows, two items a row.
    g = "(風圧時：偏心率)_"
    rows = [
        ["風圧力重心位置(m)", q(g + "風圧力重心位置"), "剛心(m)", q(g + "剛心")],
        ["偏心距離(m)", q(g + "偏心距離"), "弾力半径(m)", q(g + "弾力半径")],
        ["偏心率", q(g + "偏心率"), t(g + "偏心率判定1"), t(g + "偏心率判定2")],
    ]
    return (101, ["項目", "値", "項目", "値"], rows, [2, 1, 2, 1])


def judged_line(kind, g, judge):
    # One row per wall line: the line, Ce, Kij, Qij, Qa, the ratio, verdict.
    return one_row(kind, [("通り", t(H82 + "位置1")), ("Ce", q(g + "Ce")), ("Kij(N/m)", q(g + "Kij")),
                          ("Qij(N)", q(g + "Qij")), ("Qa(N)", q(g + "許容耐力Qa")), ("検定比", q(g + "検定比")),
                          ("判定", t(judge))])


KYO_TABLES = {
    "計算_たわみ制限.ini": one_row(79, [
        ("部材", t("計算設定_名称1"), 2), ("スパン比 1/", q("たわみ制限_スパン比")),
        ("たわみ量(㎜)", q("たわみ制限_たわみ量")), ("変形増大係数", q("たわみ制限_変形増大係数")),
        ("めり込み割増", q("たわみ制限_めり込み応力度割増係数"))]),
    "計算_断面欠損率.ini": one_row(81, [
        ("用途", t("計算設定_名称1"), 2), ("上端(%)", q("断面欠損率_断面欠損率1")),
        ("下端(%)", q("断面欠損率_断面欠損率2")), ("側面(%)", q("断面欠損率_断面欠損率3")),
        ("最大(%)", q("断面欠損率_断面欠損率4"))]),
    "梁上_剛性低減.ini": beam_walls(),
    "梁上_短期曲げ.ini": beam_bending(),
    "水平_偏心率地震.ini": seismic_eccentricity(),
    "水平_各階地震力.ini": one_row(99, [
        ("階", t(H82 + "名称1")), ("Wi(N)", q("(各階地震力)_Wi")), ("ΣWi(N)", q("(各階地震力)_ΣWi")),
        ("αi", q("(各階地震力)_αi")), ("Ai", q("(各階地震力)_Ai")), ("Ci", q("(各階地震力)_Ci")),
        ("Qi(N)", q("(各階地震力)_Qi")), ("Pi(N)", q("(各階地震力)_Pi")), ("Ci’", q("(各階地震力)_Ci’"))]),
    "水平_偏心率風圧.ini": wind_eccentricity(),
    "水平_通り検定地震.ini": judged_line(104, "に対する検定(地震時)_", H82 + "判定1"),
    "水平_通り検定風圧.ini": judged_line(105, "に対する検定(風圧時)_", H82 + "判定1"),
    "屋根_屋根葺き材.ini": one_row(171, [
        ("階", t("屋根葺き材の検討_階")), ("ピーク外圧係数", q("屋根葺き材の検討_ピーク外圧係数")),
        ("ピーク内圧係数", q("屋根葺き材の検討_ピーク内圧係数")), ("Cf", q("屋根葺き材の検討_Cf")),
        ("W(N/㎡)", q("屋根葺き材の検討_W")), ("Wa(N/㎡)", q("屋根葺き材の検討_Wa")),
        ("検定値", q("屋根葺き材の検討_検定値"))]),
}

# Tables the allowable-stress report lays out as the wall-quantity report
# does (the same kinds in both reports, or a relative with the same rows).
SHARED = ["一般_各部寸法.ini", "材料_部材.ini", "材料_木材.ini", "材料_コンクリート.ini",
          "荷重_固定荷重.ini", "荷重_積載荷重.ini", "荷重_積雪荷重.ini", "荷重_設計荷重.ini", "荷重_追加荷重.ini",
          "荷重_風圧力.ini", "壁量_床面積求積.ini", "壁量_見付図X.ini", "壁量_見付図Y.ini", "壁量_検定.ini"]
KYO_TABLES.update({f: TABLES[f] for f in SHARED})
# The balance tables of the allowable-stress report. Their chapter is the
# 令第46条 check: the existing walls and ratios take the numbered form 1
# (the 令46条 figures, as the wall lists above them count and as the marks
# judge), where the plain form would print the performance-indication ones.
ART46_FORMS = ["1/4存在壁量の算定_壁量", "1/4存在壁量の算定_存在壁量", "壁配置のチェック_存在壁量",
               "壁配置のチェック_充足率", "壁配置のチェック_壁率比"]


def art46_cell(cell):
    for name in ART46_FORMS:
        cell = cell.replace("%" + name + "%", "%" + name + "1%")
    return cell


for f, kind in (("バランス_必要壁量.ini", 83), ("バランス_存在壁量.ini", 84), ("バランス_壁配置.ini", 85)):
    head, rows = TABLES[f][1], TABLES[f][2]
    KYO_TABLES[f] = (kind, head, [[art46_cell(c) for c in r] for r in rows]) + TABLES[f][3:]
KYO_TABLES.update({
    "壁量_必要壁量地震.ini": (17,
        ["階", "床面積(㎡)", "単位必要壁量(m/㎡)", "必要壁量(m)"],
        [["$壁量チェック_階1$", "%必要壁量の算定_床面積%", "%必要壁量の算定_(地震)単位必要壁量%",
          "%必要壁量の算定_(地震)必要壁量%"]]),
    # The allowable-stress report's own listing of the calculation settings.
    "一般_計算設定.ini": (82,) + TABLES["一般_計算設定.ini"][1:],
    "壁量_必要壁量風圧.ini": (18,
        ["階", "方向", "見付面積(㎡)", "単位必要壁量(m/㎡)", "必要壁量(m)"],
        [["$壁量チェック_階1$", "$壁量チェック_方向$", "%必要壁量の算定_見付面積%",
          "%必要壁量の算定_(風圧)単位必要壁量%", "%必要壁量の算定_(風圧)必要壁量%"]]),
    # One storey and direction per table (its parameters).
    "壁量_存在壁量.ini": wall_lines(86),
    "材料_鉄筋.ini": one_row(69, [
        ("樹種・等級", t("使用材料_記号"), 2), ("名称", t("使用材料_名称"), 2), ("種類", t("使用材料_種類"), 2),
        ("断面積(㎜2)", q("鉄筋及びアンカーボルト_断面積")), ("周長(㎜)", q("鉄筋及びアンカーボルト_周長")),
        ("引張(長期/短期)", q("鉄筋及びアンカーボルト_引張")), ("せん断耐力(N)", q("鉄筋及びアンカーボルト_せん断耐力"))]),
    "材料_柱頭柱脚接合部.ini": one_row(70, [
        ("名称", t("使用材料_記号"), 3), ("メーカー等", t("使用材料_名称"), 2),
        ("短期引張(N)", q("柱頭柱脚接合部_短期引張")), ("短期せん断(N)", q("柱頭柱脚接合部_短期せん断"))]),
    # Each joint on two rows, long term then short term.
    "材料_横架材接合部.ini": one_row(71, [
        ("名称", t("使用材料_記号"), 3), ("仕口・メーカー等", t("使用材料_名称"), 3),
        ("短期引張(N)", q("横架材接合部_短期引張")), ("せん断(N)", q("横架材接合部_せん断1")),
        ("逆せん断(N)", q("横架材接合部_せん断2"))]),
    "材料_垂木軒桁接合部.ini": one_row(72, [
        ("名称", t("使用材料_記号"), 3), ("メーカー等", t("使用材料_名称"), 3),
        ("短期許容耐力(N)", q("垂木･軒桁等接合部_短期許容耐力"))]),
    "材料_壁面材.ini": one_row(73, [
        ("名称", t("使用材料_記号"), 4), ("記号", t("使用材料_名称")), ("倍率", q("壁面材_倍率")),
        ("釘低減係数", q("壁面材_釘低減係数")), ("せん断変形角", q("壁面材_せん断変形角"))]),
    "材料_筋かい.ini": one_row(74, [
        ("樹種・等級", t("使用材料_記号"), 2), ("名称", t("使用材料_名称"), 2), ("種別", t("使用材料_種類")),
        ("寸法", t("使用材料_寸法")), ("倍率", q("筋かい_倍率1")), ("倍率(圧縮)", q("筋かい_倍率2")),
        ("倍率(引張)", q("筋かい_倍率3"))]),
    "材料_水平構面.ini": one_row(75, [
        ("名称", t("使用材料_記号"), 4), ("記号", t("使用材料_名称")),
        ("単位許容せん断耐力(N/m)", q("水平構面_単位許容せん断耐力"), 2), ("Fsys", q("水平構面_Fsys"))]),
    "材料_火打ち構面.ini": one_row(76, [
        ("名称", t("使用材料_記号"), 2), ("面積(㎡)", q("火打ち構面_面積")), ("本数", q("火打ち構面_火打本数")),
        ("負担面積(㎡)", q("火打ち構面_負担面積")), ("接続梁背(㎜)", q("火打ち構面_接続梁背")),
        ("単位許容せん断耐力", q("火打ち構面_単位許容せん断耐力"), 1.5),
        ("構面単位許容せん断耐力", q("火打ち構面_構面単位許容せん断耐力"), 1.5)]),
    "材料_屋根構面.ini": one_row(77, [
        ("名称", t("使用材料_記号"), 4), ("記号", t("使用材料_名称")),
        ("単位許容せん断耐力(N/m)", q("屋根構面_単位許容せん断耐力"), 2), ("Fsys", q("屋根構面_Fsys"))]),
    "材料_屋根ふき材.ini": one_row(78, [
        ("名称", t("使用材料_記号"), 4), ("記号", t("使用材料_名称"), 2),
        ("短期許容引き上げ荷重(N/㎡)", q("屋根ふき材_短期許容引き上げ荷重"), 2)]),
})

KYO_TABLES.update({
    # Kind 154 twice: the shape, then the section areas and weights.
    "基礎_形状.ini": one_row(154, [
        ("符号", t("基礎の検定_名称1")), ("種類", t("基礎の検定_名称2"), 2), ("コンクリート", t("基礎の検定_名称3"), 3),
        ("設計強度", q("基礎形状等_設計強度")), ("比重", q("基礎形状等_比重")),
        ("立上り(㎜)", q("基礎形状等_断面寸法1")), ("根入れ(㎜)", q("基礎形状等_断面寸法2")),
        ("底盤厚(㎜)", q("基礎形状等_断面寸法3")), ("立上り幅(㎜)", q("基礎形状等_断面寸法4")),
        ("底盤幅(㎜)", q("基礎形状等_断面寸法5"))]),
    "基礎_断面.ini": one_row(154, [
        ("符号", t("基礎の検定_名称1")), ("位置", t("基礎の検定_位置1"), 3),
        ("かぶり上端(㎜)", q("基礎形状等_かぶり厚1")), ("かぶり下端(㎜)", q("基礎形状等_かぶり厚2")),
        ("上部断面積", q("基礎形状等_断面積1")), ("下部断面積", q("基礎形状等_断面積2")),
        ("上部自重(N)", q("基礎形状等_自重1")), ("下部自重(N)", q("基礎形状等_自重2"))]),
    # Kind 158 twice: the long-term case, then the short-term case.
    "基礎_接地圧長期.ini": one_row(158, [
        ("区間", t("基礎の検定_位置4"), 2), ("", t("基礎の検定_位置5"), 2),
        ("L(m)", q("布基礎の長期接地圧と底盤の検定_L")), ("G(N)", q("布基礎の長期接地圧と底盤の検定_荷重1")),
        ("P(N)", q("布基礎の長期接地圧と底盤の検定_荷重2")), ("S(N)", q("布基礎の長期接地圧と底盤の検定_荷重3")),
        ("長期荷重(N)", q("布基礎の長期接地圧と底盤の検定_荷重4")), ("σe", q("布基礎の長期接地圧と底盤の検定_σe1")),
        ("判定", t("基礎の検定_判定1")), ("M(N･m/m)", q("布基礎の長期接地圧と底盤の検定_M，Ma1")),
        ("Ma(N･m/m)", q("布基礎の長期接地圧と底盤の検定_M，Ma4")), ("判定", t("基礎の検定_判定4"))]),
    "基礎_接地圧短期.ini": one_row(158, [
        ("区間", t("基礎の検定_位置4"), 2), ("", t("基礎の検定_位置5"), 2),
        ("短期荷重(N)", q("布基礎の長期接地圧と底盤の検定_荷重5")), ("σe", q("布基礎の長期接地圧と底盤の検定_σe2")),
        ("判定", t("基礎の検定_判定2")), ("M(N･m/m)", q("布基礎の長期接地圧と底盤の検定_M，Ma2")),
        ("Ma(N･m/m)", q("布基礎の長期接地圧と底盤の検定_M，Ma5")), ("判定", t("基礎の検定_判定5"))]),
})

# The foundation chapter lays out its tables alike in both reports.
TABLES.update({f: KYO_TABLES[f] for f in ("基礎_形状.ini", "基礎_断面.ini", "基礎_接地圧長期.ini", "基礎_接地圧短期.ini")})


def bending_check(third):
    # Kind 134: a member over six rows, two per load case (the stresses,
    # then their check ratios); the builder writes the storey and member
    # kind into the first heading cell.
    g = "(曲げとたわみの検定)_"
    case = lambda n, label: [
        ["", "", "", "", label, q(g + "(せん断)応力度%d" % n), q(g + "(曲げ)応力度%d" % n), q(g + "(たわみ)たわみ%d" % n)],
        ["", "", "", "", "", q(g + "(せん断)検定比%d" % n), q(g + "(曲げ)検定比%d" % n), ""]]
    # Outside heavy snow a record is the first two cases.
    rows = case(1, "長期") + case(2, "積雪時短期") + (case(3, third) if third else [])
    rows[0][:4] = [t(V + "位置1"), q("横架材の曲げとたわみに対する検定_W，H"), q("＋応力図及び断面検定比図_最大L"),
                   q(g + "H／L")]
    rows[1][0] = t(V + "位置2")
    rows[2][0] = t(V + "名称1")
    heads = [["", "", "", "", "", "", "", ""],
             ["位置", "W×H", "最大L", "", "荷重", "せん断", "曲げ", "たわみ"],
             ["符号", "(㎜)", "(㎜)", "H／L", "状態", "σs(N/㎜2)", "σb(N/㎜2)", "δ(㎜)"]]
    return (134, heads, rows, [2, 1.3, 1, 1.2, 1.3, 1.2, 1.2, 1])


def diagram_stresses():
    # Kind 137 beside the member's section (kind 136): maxima, loss ratios,
    # stresses against their allowable values, ratios and verdicts.
    g = "(応力図及び断面検定比図)_"
    rows = [
        ["最大値", q(g + "最大値(せん断)"), q(g + "最大値(曲げ)"), q(g + "最大値(たわみ)")],
        ["欠損低減率", t(V + "名称1"), t(V + "名称2"), t(V + "名称3")],
        ["応力度", q(g + "応力度1"), q(g + "応力度2"), ""],
        ["許容値", q(g + "応力度3"), q(g + "応力度4"), q(g + "応力度(たわみ)")],
        ["検定比", q(g + "検定比1"), q(g + "検定比2"), q(g + "検定比3")],
        ["判定", t(V + "判定1"), t(V + "判定2"), t(V + "判定3")],
    ]
    return (137, ["項目", "Q(N)/σs", "M(N･m)/σb", "δ(㎜)"], rows, [1.6, 1, 1, 1], 66.0)


def diagram_member():
    g = "(応力図及び断面検定比図)_"
    rows = [["部材", t(V + "名称1")], ["勾配(度)", q(g + "勾配")], ["E(N/㎜2)", q(g + "E")],
            ["W×H(㎜)", q(g + "W，H")], ["長さ(㎜)", q(g + "長さ")], ["A(㎜2)", q(g + "A")],
            ["Z(㎜3)", q(g + "Z")], ["I(㎜4)", q(g + "I")], ["Lmax(㎜)", q(g + "Lmax")],
            ["H／Lmax", q(g + "H／Lmax")]]
    return (136, ["項目", "値"], rows, [1, 1.4], 46.0)


def wind_beams():
    # Kind 152: a wind section over three rows, three items a row, the
    # check value and verdict on the first; the storey once per storey.
    g = "耐風梁の面外風圧力に対する検定_"
    heads = ["階", "位置・符号", "項目", "値", "項目", "値", "項目", "値", "検定値", "判定"]
    rows = [
        [t(V + "名称10"), t(V + "位置1"), "W×H(㎜)", q(g + "W，H"), "fb(N/㎜2)", q(g + "fb"), "l(m)", q(g + "l"),
         q(g + "検定値"), t(V + "判定1")],
        [D, t(V + "位置2"), "Z(㎜3)", q(g + "Z"), "Cf", q(g + "Cf"), "M(N･m)", q(g + "M"), "", ""],
        [D, t(V + "名称2"), "C欠(%)", q(g + "C欠"), "h(m)", q(g + "h"), "σb(N/㎜2)", q(g + "σb"), "", ""],
    ]
    return (152, heads, rows, [0.8, 1.8, 1.2, 1.2, 1.1, 1, 1.3, 1, 1, 0.8])


def sided(kind, key, left, right, heads, weights):
    # A load table: a section's rows under its position (the line on the
    # first row, the stretch on the second), the member's own loads on the
    # left beside what its supports take over on the right. Template rows:
    # both sides, the left alone, the right alone, then the stretch; the
    # builder gives each row the sides its loads have.
    n = 1 + len(left) + len(right)
    both = [t(V + key[0])] + left + right
    rows = [both, both[:1 + len(left)] + [""] * len(right), both[:1] + [""] * len(left) + right,
            [t(V + key[1])] + [""] * (n - 1)]
    return (kind, heads, rows, weights)


def vertical_loads():
    # Kind 133: loads G, P, S with the tributary area; the area only for
    # the loads that have one.
    g = "部材の検定に用いる鉛直荷重の算定_"
    left = [t(V + "名称7"), q(g + "負担面積"), q(g + "荷重1"), q(g + "荷重2"), q(g + "荷重3")]
    right = [t(V + "名称8"), q(g + "荷重4"), q(g + "荷重5"), q(g + "荷重6")]
    heads = [[""] * 10,
             ["位置", "荷重元", "負担面積", "G", "P", "S", "支点", "G", "P", "S"],
             ["区間", "", "(㎡)", "(N)", "(N)", "(N)", "", "(N)", "(N)", "(N)"]]
    return sided(133, ("位置4", "位置5"), left, right, heads, [2.2, 2.2, 1.2, 1, 1, 1, 2, 1, 1, 1])


def wind_loads(kind, g, areas):
    # The local wind loads of a member: the areas named by areas and the
    # loads G, W of each load; G, W at the supports.
    left = [t(V + "名称7")] + [q(g + item) for item, _ in areas] + [q(g + "G，W1"), q(g + "G，W2")]
    right = [t(V + "名称8"), q(g + "G，W3"), q(g + "G，W4")]
    n = 1 + len(left) + len(right)
    heads = [[""] * n,
             ["位置", "荷重元"] + [name for _, name in areas] + ["G", "W", "支点", "G", "W"],
             ["区間", ""] + ["(㎡)"] * len(areas) + ["(N)", "(N)", "", "(N)", "(N)"]]
    return sided(kind, ("位置7", "位置8"), left, right, heads, [2.2, 2.2] + [1] * (len(areas) + 2) + [2, 1, 1])


def rafter_wind_loads():
    # Kind 146: S, S1 (eaves) and S2 (the rest of the projection).
    return wind_loads(146, "(局部荷重伝達)_",
                      [("S，S1，S2，S31", "S"), ("S，S1，S2，S32", "S1"), ("S，S1，S2，S33", "S2")])


def purlin_wind_loads():
    # Kind 149: S and S1 (the projection beyond the eaves and a top).
    return wind_loads(149, "(母屋の局部荷重伝達)_", [("S，S11", "S"), ("S，S12", "S1")])


def rafter_bending(snow):
    # Kind 135: a rafter or joist over twelve rows: its section, strength,
    # span, pitch and Fsys down the left; per load case a block of four
    # rows: the case with its bending and deflection verdicts, the loads w,
    # then M and δ, σb and the limit. Outside heavy snow a record is two
    # blocks.
    g = "(垂木の曲げとたわみの検定)_"
    left = [("W×H(㎜)", "W，H"), ("Fb(N/㎜2)", "Fb"), ("E(N/㎜2)", "E"), ("最大L(㎜)", "最大L"),
            ("ピッチ(㎜)", "ﾋﾟｯﾁ"), ("Fsys", "Fsys")]
    cases = [("長期", 1, "判定1", "判定6"), ("積雪時短期", 2, "判定3", "判定4")] + \
        ([("積雪時長期", 3, "判定5", "判定9")] if snow else [])
    rows = []
    for name, n, bending, judge in cases:
        rows += [["", "", "", name, t(V + bending), t(V + judge)],
                 ["", "", "", "w(N)", q(g + "荷重%d" % (2 * n - 1)), q(g + "荷重%d" % (2 * n))],
                 ["", "", "", "M(N･m)／δ(㎜)", q(g + "曲げﾓｰﾒﾝﾄ%d" % n), q(g + "たわみ%d" % n)],
                 ["", "", "", "σb(N/㎜2)／制限値(㎜)", q(g + "応力度%d" % n), q(g + "制限値%d" % n)]]
    for i, name in enumerate(["名称1", "名称2", "名称3"]):
        rows[i][0] = t(V + name)
    for i, (label, item) in enumerate(left):
        rows[i][1:3] = [label, q(g + item)]
    heads = [[""] * 6, ["符号", "項目", "値", "荷重状態", "曲げ", "たわみ"]]
    return (135, heads, rows, [2, 1.2, 1.2, 2.2, 1.1, 1.1])


def rafter_uplift():
    # Kind 145 twice, a roof face over five rows, then six. First the rafter:
    # its load, section, pitch, slope and Fsys beside the joints to the eave
    # beam and to the purlin with Ta, the pull-out force R and the verdict;
    # then the wind: Cf, ωw, ω, M and σb／fb with the bending verdict at the
    # eaves, over the roof and at a mono-pitch top, with the eaves a, span L,
    # top b and ωD.
    g = "(垂木)_"
    rafter = [
        [t(V + "名称1"), "G", q(g + "単位固定荷重"), "軒桁", t(V + "名称2"), q(g + "Ta，R，Rb3"), q(g + "Ta，R，Rb1"),
         t(V + "判定3")],
        ["", "W×H", q(g + "W，H"), "母屋", t(V + "名称3"), q(g + "Ta，R，Rb4"), q(g + "Ta，R，Rb2"), t(V + "判定4")],
        ["", "ピッチ(m)", q(g + "垂木ﾋﾟｯﾁ"), "", "", "", "", ""],
        ["", "勾配", q(g + "勾配"), "", "", "", "", ""],
        ["", "Fsys", q(g + "Fsys"), "", "", "", "", ""],
    ]
    wind = [
        [t(V + "名称1"), "Cf", q(g + "Cf1"), q(g + "Cf2"), q(g + "Cf3"), "a(m)", q(g + "a，L，b1")],
        ["", "ωw(N/m)", q(g + "ω2"), q(g + "ω3"), q(g + "ω4"), "L(m)", q(g + "a，L，b2")],
        ["", "ω(N/m)", q(g + "ω5"), q(g + "ω6"), q(g + "ω7"), "b(m)", q(g + "a，L，b3")],
        ["", "M(N･m)", q(g + "M1"), "", q(g + "M2"), "ωD(N/m)", q(g + "ω1")],
        ["", "σb／fb(N/㎜2)", q(g + "σb1") + "／" + q(g + "fb1"), "", q(g + "σb2") + "／" + q(g + "fb2"), "", ""],
        ["", "判定", t(V + "判定1"), "", t(V + "判定2"), "", ""],
    ]
    # Widths in mm: σb／fb and the unit loads are the widest values.
    return ((145, [[""] * 8, ["構面", "項目", "値", "接合部", "記号", "Ta(N)", "R(N)", "判定"]], rafter,
             [12, 22, 34, 16, 36, 24, 24, 12]),
            (145, [[""] * 7, ["構面", "項目", "軒先", "屋根面", "片流れ上端", "項目", "値"]], wind,
             [12, 26, 32, 22, 32, 28, 28]))


def rafter_wind_section():
    # Kind 147: a rafter over two rows, shear then bending under the local
    # wind load: the force, its stress, the allowable value and the ratio.
    g = "(局部荷重に対する垂木断面の検討)_"
    heads = [[""] * 9, ["位置", "符号", "W，H(㎜)", "A(㎜2)", "項目", "応力", "応力度", "許容応力度", "検定比"],
             ["区間", "", "", "Z(㎜3)", "", "", "(N/㎜2)", "(N/㎜2)", ""]]
    rows = [[t(V + "位置1"), t(V + "名称1"), q(g + "W，H1"), q(g + "A"), "Q(N)", q(g + "応力1"), q(g + "応力度1"),
             q(g + "fs，fb1"), q(g + "検定比1")],
            [t(V + "位置2"), "", q(g + "W，H2"), q(g + "Z"), "M(N･m)", q(g + "応力2"), q(g + "応力度2"),
             q(g + "fs，fb2"), q(g + "検定比2")]]
    return (147, heads, rows, [2.2, 1.6, 1, 1.2, 1.1, 1.1, 1, 1.1, 1.2])


def rafter_joints():
    # Kind 148: a rafter's joints one per support, with Ta against the
    # uplift T = G + W.
    g = "(垂木－軒桁(母屋)接合部の検討)_"
    heads = [[""] * 8, ["垂木", "支持", "接合部", "Ta(N)", "T＝G＋W(N)", "G(N)", "W(N)", "判定"]]
    rows = [[t(V + "名称9"), t(V + "名称2"), t(V + "名称3"), q(g + "Ta，T1"), q(g + "Ta，T2"), q(g + "荷重1"),
             q(g + "荷重2"), t(V + "判定1")]]
    return (148, heads, rows, [2, 1, 2, 1, 1.2, 1, 1, 0.8])


def purlin_wind_section():
    # Kind 150: a purlin over four rows: section, span and H／L down the
    # left; shear then bending: the force, its stress, the allowable value
    # and the ratio.
    g = "(母屋断面の検討)_"
    heads = [[""] * 7, ["位置・符号", "W×H(㎜)", "項目", "応力", "応力度", "許容応力度", "検定比"],
             ["", "最大L(㎜)、H／L", "", "", "(N/㎜2)", "(N/㎜2)", ""]]
    rows = [[t(V + "位置1"), q(g + "W，H"), "Q(N)", q(g + "(せん断)応力"), q(g + "σs，σb1"), q(g + "fs，fb1"),
             q(g + "検定比1")],
            [t(V + "位置2"), q(g + "最大L"), "M(N･m)", q(g + "(曲げ)応力"), q(g + "σs，σb2"), q(g + "fs，fb2"),
             q(g + "検定比2")],
            [t(V + "名称1"), q(g + "H／L"), "", "", "", "", ""],
            [t(V + "名称2"), "", "", "", "", "", ""]]
    return (150, heads, rows, [2.2, 1.4, 1, 1.1, 1, 1.1, 1.2])


def strut_joints():
    # Kind 151: a strut over two rows, one per end joint with its Ta; the
    # uplift T = G + W on the first.
    g = "(母屋－束接合部の検討)_"
    heads = [[""] * 8, ["位置", "束", "接合部", "Ta(N)", "T＝G＋W(N)", "G(N)", "W(N)", "判定"]]
    rows = [[t(V + "位置1"), t(V + "名称1"), t(V + "名称2"), q(g + "Ta，T1"), q(g + "Ta，T3"), q(g + "荷重1"),
             q(g + "荷重2"), t(V + "判定1")],
            [t(V + "位置2"), "", t(V + "名称3"), q(g + "Ta，T2"), "", "", "", t(V + "判定2")]]
    return (151, heads, rows, [1.2, 2, 2, 1, 1.2, 1, 1, 0.8])


def diagram_loads():
    # Kind 138 beside the stresses: the member's point loads (P) and
    # distributed loads (W) of the case, with the load for the stresses
    # and the one for the deflection.
    g = "(応力図及び断面検定比図)_"
    rows = [[t(V + "名称1"), q(g + "位置"), q(g + "負担面積"), q(g + "荷重1"), q(g + "荷重2")]]
    return (138, ["荷重", "位置(㎜)", "面積(㎡)", "応力(N)", "たわみ(N)"], rows, [0.8, 1.1, 1.2, 1.1, 1.1], 64.0)


LOCAL_LOAD_TABLES = {
    "鉛直荷重_部材.ini": vertical_loads(),
    "垂木根太_曲げたわみ.ini": rafter_bending(False),
    "垂木根太_曲げたわみ多雪.ini": rafter_bending(True),
    "垂木_局部荷重部材.ini": rafter_uplift()[0],
    "垂木_局部荷重.ini": rafter_uplift()[1],
    "垂木_局部荷重伝達.ini": rafter_wind_loads(),
    "垂木_局部荷重断面.ini": rafter_wind_section(),
    "垂木_接合部.ini": rafter_joints(),
    "母屋_局部荷重伝達.ini": purlin_wind_loads(),
    "母屋_局部荷重断面.ini": purlin_wind_section(),
    "母屋_束接合部.ini": strut_joints(),
    "応力図及び断面検定比図（荷重）.ini": diagram_loads(),
}
def beam_end_joint_check(third):
    # Kind 139: a joint over two ends of three rows, one per load case; the
    # member and its Fs on the first row of the joint, the end's position
    # and joint above its α, W×H, Ao and Ae.
    g = "横架材端部接合部の検定_"
    case = lambda n, label, lead: lead + [label, q(g + "Qa%d" % n), q(g + "Q%d" % n), q(g + "検定値%d" % n),
                                          t(V + "判定%d" % n)]
    blank = lambda lead: lead + ["", "", "", "", ""]
    # The member and Fs stand for the whole joint: dittos below them let a
    # page that starts inside the joint repeat them.
    def end(first):
        return [
            case(1, "長期", [t(V + "名称9") if first else D, t(V + "位置1"), q(g + "Fs") if first else D, q(g + "α"),
                            q(g + "Ao")]),
            case(2, "積雪時短期", [D, t(V + "位置2"), D, q(g + "W，H"), q(g + "Ae")]),
            case(3, third, [D, t(V + "名称2"), D, "", ""]) if third else blank([D, t(V + "名称2"), D, "", ""]),
        ]
    heads = [[""] * 10,
             ["部材", "位置", "Fs", "α", "Ao", "荷重", "Qa", "Q", "検定値", "判定"],
             ["符号", "仕口・金物", "(N/㎜2)", "W×H(㎜)", "Ae(㎜2)", "状態", "(N)", "(N)", "", ""]]
    return (139, heads, end(True) + end(False), [0.8, 2, 1, 1.4, 1, 1.2, 1.1, 1.1, 0.9, 0.7])


def column_loads():
    # Kind 141: the vertical loads of each buckling entry, the position
    # once per column line through the storeys.
    g = "柱の座屈と面外風圧に対する検定_"
    return (141, ["位置", "階", "固定荷重G(N)", "積載荷重P(N)", "積雪荷重S(N)"],
            [[t(V + "位置6"), t(V + "名称1"), q(g + "G，P，S1"), q(g + "G，P，S2"), q(g + "G，P，S3")]],
            [1.6, 0.6, 1, 1, 1])


def column_wall_forces():
    # Kind 142: the walls on either side of the column with their capacity
    # in each loading sense, and the axial forces at that capacity.
    g = "(許容耐力時の軸力K)_"
    heads = [["", "", "", "", "－側の壁", "", "＋側の壁", "", "", "", ""],
             ["位置", "階", "階高(㎜)", "加力", "壁長さ(㎜)", "Pa(N)", "壁長さ(㎜)", "Pa(N)", "当該階N6(N)", "直上階N6(N)",
              "N6(N)"]]
    rows = [[t(V + "位置6"), t(V + "名称1"), q("(鉛直荷重による軸力)_階高"), "＋", q(g + "壁長さ1"), q(g + "壁耐力Pa1"),
             q(g + "壁長さ2"), q(g + "壁耐力Pa3"), q(g + "K1"), q(g + "K3"), q(g + "K4")],
            ["", "", "", "－", "", q(g + "壁耐力Pa2"), "", q(g + "壁耐力Pa4"), q(g + "K2"), q(g + "K5"), q(g + "K6")]]
    return (142, heads, rows, [1.6, 0.6, 1, 0.6, 1, 1, 1, 1, 1.1, 1.1, 1])


def column_wind():
    # Kind 143: the out-of-plane wind on the column, windward and leeward.
    g = "(風圧時の曲げﾓｰﾒﾝﾄ)_"
    heads = [[""] * 9,
             ["位置", "階", "Z(m)", "kz", "負担幅(m)", "w風上(N/m)", "w風下(N/m)", "M風上(N･m)", "M風下(N･m)"]]
    rows = [[t(V + "位置6"), t(V + "名称1"), q(g + "Z"), q(g + "kz"), q(g + "負担幅"), q(g + "w1"), q(g + "w2"),
             q(g + "M1"), q(g + "M2")]]
    return (143, heads, rows, [1.6, 0.6, 0.8, 0.8, 1, 1, 1, 1, 1])


def column_buckling():
    # Kind 144: a buckling entry over five rows, one per load case; the
    # builder empties the long-term snow and the seismic case labels where
    # those cases are not checked.
    g = "(座屈検定)_"
    def case(n, label, judge, lead, bend=("", "")):
        return lead + [label, q(g + "軸力%d" % n), q(g + "座屈σc%d" % n), q(g + "座屈応力度比%d" % n), bend[0], bend[1],
                       q(g + "検定値%d" % n), t(V + judge)]
    rows = [case(1, "長期", "判定1", [t(V + "位置6"), t(V + "名称1"), q(g + "lk"), q(g + "λ")]),
            case(2, "積雪時短期", "判定6", ["", t(V + "名称2"), q(g + "i"), q(g + "Fk，Fb1")]),
            case(3, "積雪時長期", "判定3", ["", "", "", q(g + "Fk，Fb2")]),
            case(4, "水平力時", "判定4", ["", "", "", ""]),
            case(5, "風圧力時", "判定5", ["", "", "", ""], (q(g + "曲げσb"), q(g + "曲げ応力度比"))),
            ]
    heads = ["", "階・符号", "lk・i(㎜)", "λ・Fk・Fb", "荷重状態", "軸力N(N)", "σc(N/㎜2)", "σc／fk", "σb(N/㎜2)",
             "σb／fb", "検定値", "判定"]
    return (144, heads, rows, [1.5, 0.8, 1, 1, 1.2, 1.1, 1, 0.9, 1, 0.9, 0.9, 0.7])


def embedment_check(snow):
    # Kind 153: a member over its bearings, one row each (two in a
    # heavy-snow region: long term, then long-term snow); the member kind,
    # its line (and span, where a bearing has two rows) and fcv on the first
    # bearing only. A cell holds one row tag: two would not expand.
    g = "めり込みに対する検定_"
    def bearing(first, n, label):
        return [t(V + "名称5") if first and n == 1 else D,
                (t(V + "位置7") if n == 1 else t(V + "位置8")) if first else "",
                t(V + "名称3") if n == 1 else "", q(g + "Ae") if n == 1 else "", label,
                q(g + "fcv%d" % n) if first else "", q(g + "N%d" % n), q(g + "σcv%d" % n), q(g + "検定値%d" % n),
                t(V + "判定%d" % n)]
    if snow:
        rows = [bearing(True, 1, "長期"), bearing(True, 2, "積雪時長期"), bearing(False, 1, "長期"),
                bearing(False, 2, "積雪時長期")]
    else:
        rows = [bearing(True, 1, "長期"), bearing(False, 1, "長期")]
    heads = [[""] * 10,
             ["部材", "位置", "支持部材", "Ae", "荷重", "fcv", "N", "σcv", "検定値", "判定"],
             ["符号", "", "", "(㎜2)", "状態", "(N/㎜2)", "(N)", "(N/㎜2)", "", ""]]
    return (153, heads, rows, [1, 2, 2, 0.9, 1.4, 0.9, 1, 0.9, 0.9, 0.7])


MEMBER_CHECK_TABLES = {
    "横架_曲げたわみ.ini": bending_check(""),
    "横架_曲げたわみ多雪.ini": bending_check("積雪時長期"),
    "応力図及び断面検定比図（応力）.ini": diagram_stresses(),
    "応力図及び断面検定比図（部材）.ini": diagram_member(),
    "耐風梁_検定.ini": wind_beams(),
    "横架材端部接合部_検定.ini": beam_end_joint_check(""),
    "横架材端部接合部_検定多雪.ini": beam_end_joint_check("積雪時長期"),
    "柱_鉛直荷重.ini": column_loads(),
    "柱_許容耐力時の軸力.ini": column_wall_forces(),
    "柱_風圧時の曲げ.ini": column_wind(),
    "柱_座屈検定.ini": column_buckling(),
    "めり込み_検定.ini": embedment_check(False),
    "めり込み_検定多雪.ini": embedment_check(True),
}
MEMBER_CHECK_TABLES.update(LOCAL_LOAD_TABLES)
TABLES.update(MEMBER_CHECK_TABLES)
KYO_TABLES.update(MEMBER_CHECK_TABLES)

WIDTH = 180.0  # mm across the printable width of A4 portrait


def table_lines(kind, heads, rows, weights=None, width=WIDTH):
    # heads: the heading row, or a list of heading rows; width in mm.
    head_rows = heads if isinstance(heads[0], list) else [heads]
    n = len(head_rows[0])
    weights = weights or [1] * n
    total = float(sum(weights))
    for r in head_rows + rows:
        assert len(r) == n, (kind, heads, r)
    lines = [
        "[基本設定]",
        "種類=%d" % kind,
        "ColCount=%d" % n,
        "RowCount=%d" % (len(head_rows) + len(rows)),
        "FixedCols=0",
        "FixedRows=%d" % len(head_rows),
        "文字余白=1",
        "フォント_NG=5",
        "[線設定]",
        "外枠線=実線,2,0",
        "固定列線=実線,1,0",
        "固定行線=実線,2,0",
        "中線=実線,1,0",
        "[Cell設定]",
    ]
    for i, cells in enumerate(head_rows, 1):
        lines.append("%d_T=" % i + ",".join(quote(h) for h in cells))
        lines.append("%d_F=" % i + ",".join(quote("中中4") for _ in cells))
    for i, cells in enumerate(rows, len(head_rows) + 1):
        lines.append("%d_T=" % i + ",".join(quote(c) for c in cells))
        lines.append("%d_F=" % i + ",".join(quote("左中4" if w >= 2 else "右中4") for w in weights))
    lines += [
        "ColWidth=" + ",".join("%.1f" % (width * w / total) for w in weights),
        "RowHeight=" + ",".join(["6.0"] * len(head_rows) + ["5.0"] * len(rows)),
    ]
    return lines


def page_standard(chapters=None):
    chapters = CHAPTERS if chapters is None else chapters
    lines = ["[用紙]", "サイズ=A4縦", "余白上=15", "余白下=15", "余白左=15", "余白右=15", "ヘッダー位置=8",
             "フッター位置=8", "縮尺=100"]
    for i, (name, size, bold) in enumerate(FONTS, 1):
        lines += ["[フォント%d]" % i, "フォント名=" + name, "色=0", "サイズ=%.1f" % size, "隙間=1",
                  "太字=%d" % bold]
    lines += ["[ヘッダー1]", "出力文字=$計算書No$", "文字基点=右上", "フォント=6"]
    lines += ["[フッター1]", "出力文字=$ページ番号$／$総ページ数$", "文字基点=中下", "フォント=6"]
    lines += ["[内容]"]
    for i, (code, name, _) in enumerate(chapters, 1):
        lines.append("%d=%d,%s" % (i, code, name))
    return lines


def write_set(out, name, chapters, tables, gates, references=None):
    write(os.path.join(out, name + ".ini"), page_standard(chapters))
    folder = os.path.join(out, name)
    for code, file, body in chapters:
        if body is None:
            body = contents(chapters, gates)
        elif references and code in references:
            body = with_reference(body, references[code])
        write(os.path.join(folder, "template", file), body)
    for file, table in sorted(tables.items()):
        write(os.path.join(folder, "diagram", file), table_lines(*table))
    # The run needs the picture folder even while no template places one.
    write(os.path.join(folder, "picture", "README.txt"), ["この帳票が配置する画像の置き場所です。"])


def main():
    write_set(OUT, SET, CHAPTERS, TABLES, CHAPTER_GATES)
    write_set(KYO_OUT, KYO_SET, KYO_CHAPTERS, KYO_TABLES, KYO_CHAPTER_GATES, KYO_REFERENCES)


if __name__ == "__main__":
    main()
