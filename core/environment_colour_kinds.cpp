/*
 * Holds the fixed table of colour kinds, with the grid, name, key number and default colour of
 * each, and answers small questions about it. The key number identifies a kind and is what the
 * three functions take; the row index is just its place in the table. A caller with a key turns it
 * into a row with ColourRowOfKey, rules out -1, and then reads cColTypes at that row. A second,
 * shorter list says which keys are offered. All the data is constant, so the functions share no
 * changing state and can be called in any order.
 */
#include "core/environment_colour_kinds.h"

#include <algorithm>
#include <string>

#include "platform/sysutils.h"

// Defaults: those the program has always shipped with for the telling kinds
// (background white, input blue, warnings yellow, openings aqua, values and
// numbers black); the rest are plain colours of their grid.
const std::array<TColTypeRec, cColTypeCount> cColTypes = {{
    {0, "背景", 1, clWhite},  // 0
    {0, "用紙枠", 2, clGray},  // 1
    {0, "モジュール", 3, clSilver},  // 2
    {0, "グリッド", 4, clSilver},  // 3
    {0, "寸法線", 5, clGray},  // 4
    {0, "寸法値", 151, clBlack},  // 5
    {0, "入力中部材", 6, 0xFF0000},  // 6
    {0, "選択済部材", 7, clRed},  // 7
    {0, "選択矩形枠", 8, clBlue},  // 8
    {0, "クイックズーム", 9, clBlue},  // 9
    {0, "通り芯名称", 10, clBlack},  // 10
    {0, "通り芯", 11, clRed},  // 11
    {0, "仮芯", 12, clFuchsia},  // 12
    {0, "警告部材", 13, 0x00FFFF},  // 13
    {0, "割付番号", 14, clBlack},  // 14
    {0, "外周", 77, clBlack},  // 15
    {0, "断熱外周", 128, clBlack},  // 16
    {0, "吹抜領域", 129, clBlack},  // 17
    {0, "床面積領域", 152, clBlack},  // 18
    {0, "水平構面(壁量)", 153, clBlack},  // 19
    {0, "水平構面", 168, clBlack},  // 20
    {0, "火打構面", 154, clBlack},  // 21
    {0, "基礎底盤", 167, clBlack},  // 22
    {0, "別計算床区画", 161, clBlack},  // 23
    {0, "文字", 78, clBlack},  // 24
    {0, "引き出し線", 79, clBlack},  // 25
    {0, "未断面算定", 135, clBlack},  // 26
    {0, "梁成・金物過不足", 136, clBlack},  // 27
    {0, "荷重流れ方向", 138, clBlack},  // 28
    {0, "横材スパン", 139, clBlack},  // 29
    {0, "壁スパン", 157, clBlack},  // 30
    {0, "構造ﾌﾞﾛｯｸ線", 165, clBlack},  // 31
    {0, "構造ﾌﾞﾛｯｸ", 166, clBlack},  // 32
    {0, "共通部材", 173, clBlack},  // 33
    {1, "部屋", 37, clSilver},  // 34
    {1, "下部屋", 119, clSilver},  // 35
    {1, "基礎", 155, clGray},  // 36
    {1, "基礎", 16, clGray},  // 37
    {1, "基礎束", 17, clMaroon},  // 38
    {1, "地中梁", 18, clMaroon},  // 39
    {1, "床下ダンパー", 19, clMaroon},  // 40
    {1, "通柱", 20, clRed},  // 41
    {1, "管柱", 21, clMaroon},  // 42
    {1, "ベランダ柱", 22, clOlive},  // 43
    {1, "独立柱", 23, clPurple},  // 44
    {1, "下柱", 24, clSilver},  // 45
    {1, "床柱", 96, clMaroon},  // 46
    {1, "役柱", 97, clMaroon},  // 47
    {1, "ダミー柱", 98, clMaroon},  // 48
    {1, "半柱", 99, clMaroon},  // 49
    {1, "ポーチ柱", 100, clMaroon},  // 50
    {1, "吊束", 101, clMaroon},  // 51
    {1, "地束", 102, clMaroon},  // 52
    {1, "階段柱", 103, clMaroon},  // 53
    {1, "補強柱", 172, clMaroon},  // 54
    {1, "ダミー材", 92, clMaroon},  // 55
    {1, "梁(床)", 25, clNavy},  // 56
    {1, "梁(桁)", 141, clMaroon},  // 57
    {1, "梁(胴差)", 142, clMaroon},  // 58
    {1, "梁(小屋)", 143, clMaroon},  // 59
    {1, "梁(ﾊﾞﾙｺﾆｰ)", 149, clMaroon},  // 60
    {1, "構造まぐさ", 120, clMaroon},  // 61
    {1, "構造窓台", 121, clMaroon},  // 62
    {1, "土台", 26, clGreen},  // 63
    {1, "大引", 27, clTeal},  // 64
    {1, "上がり", 28, clMaroon},  // 65
    {1, "下がり", 29, clMaroon},  // 66
    {1, "外部壁", 67, clBlack},  // 67
    {1, "内部壁", 68, clGray},  // 68
    {1, "垂れ壁", 69, clMaroon},  // 69
    {1, "腰壁", 70, clMaroon},  // 70
    {1, "バルコニー壁", 71, clMaroon},  // 71
    {1, "妻壁", 88, clMaroon},  // 72
    {1, "パネル壁", 163, clMaroon},  // 73
    {1, "パラペット壁", 174, clMaroon},  // 74
    {1, "間仕切り壁", 175, clMaroon},  // 75
    {1, "下壁", 140, clMaroon},  // 76
    {1, "壁枠材", 144, clMaroon},  // 77
    {1, "表面材", 145, clMaroon},  // 78
    {1, "裏面材", 146, clMaroon},  // 79
    {1, "外張断熱材", 147, clMaroon},  // 80
    {1, "充填断熱材", 148, clMaroon},  // 81
    {1, "隙間", 156, clMaroon},  // 82
    {1, "開口", 76, 0xFFFF00},  // 83
    {1, "壁シャクリ", 93, clMaroon},  // 84
    {1, "ラスシャクリ", 94, clMaroon},  // 85
    {1, "柱シャクリ", 169, clMaroon},  // 86
    {1, "根太", 30, clMaroon},  // 87
    {1, "際根太", 31, clMaroon},  // 88
    {1, "バルコニー根太", 32, clMaroon},  // 89
    {1, "天井根太", 33, clMaroon},  // 90
    {1, "根太掛", 34, clMaroon},  // 91
    {1, "床合板", 35, clMaroon},  // 92
    {1, "床開口", 36, clMaroon},  // 93
    {1, "床スペーサー", 183, clMaroon},  // 94
    {1, "天井合板", 38, clMaroon},  // 95
    {1, "天井開口", 39, clMaroon},  // 96
    {1, "野縁", 179, clMaroon},  // 97
    {1, "野縁受材", 180, clMaroon},  // 98
    {1, "吊木", 181, clMaroon},  // 99
    {1, "吊木受材", 182, clMaroon},  // 100
    {1, "吊木受支持梁", 194, clMaroon},  // 101
    {1, "床断熱材", 130, clMaroon},  // 102
    {1, "外気断熱材", 133, clMaroon},  // 103
    {1, "天井断熱材", 134, clMaroon},  // 104
    {1, "面材", 131, clMaroon},  // 105
    {1, "面材受材", 132, clMaroon},  // 106
    {1, "間柱受材", 86, clMaroon},  // 107
    {1, "頭つなぎ", 87, clMaroon},  // 108
    {1, "笠木", 184, clMaroon},  // 109
    {1, "入り隅調整材", 95, clMaroon},  // 110
    {1, "壁下地材", 178, clMaroon},  // 111
    {1, "筋違い", 90, clGreen},  // 112
    {1, "出隅調整材", 186, clMaroon},  // 113
    {1, "貫", 80, clMaroon},  // 114
    {1, "ボード受材", 89, clMaroon},  // 115
    {1, "胴縁", 91, clMaroon},  // 116
    {1, "間柱", 72, clMaroon},  // 117
    {1, "まぐさ", 73, clMaroon},  // 118
    {1, "窓台", 74, clMaroon},  // 119
    {1, "方立て", 75, clMaroon},  // 120
    {1, "受け材", 176, clMaroon},  // 121
    {1, "ﾊﾟｯｷﾝ", 177, clMaroon},  // 122
    {1, "根太領域", 83, clMaroon},  // 123
    {1, "天井根太領域", 84, clMaroon},  // 124
    {1, "床ばり荷重", 160, clMaroon},  // 125
    {1, "荷重加減", 137, clMaroon},  // 126
    {1, "床面積求積", 162, clMaroon},  // 127
    {1, "庇", 170, clMaroon},  // 128
    {1, "通気層胴縁", 188, clMaroon},  // 129
    {1, "通気層胴縁合欠", 189, clMaroon},  // 130
    {1, "通気層胴縁横下地", 190, clMaroon},  // 131
    {1, "通気層貫合欠", 191, clMaroon},  // 132
    {1, "通気層貫横下地", 192, clMaroon},  // 133
    {1, "通気層貫5ﾐﾘ欠き", 193, clMaroon},  // 134
    {2, "軒桁線", 40, clBlue},  // 135
    {2, "妻桁線", 41, clBlue},  // 136
    {2, "入母屋桁線", 42, clBlue},  // 137
    {2, "片流れ桁線", 43, clBlue},  // 138
    {2, "陸屋根桁線", 44, clBlue},  // 139
    {2, "半切妻桁線", 45, clBlue},  // 140
    {2, "壁際桁線", 46, clBlue},  // 141
    {2, "屋根面", 47, clTeal},  // 142
    {2, "隠蔽屋根面", 59, clNavy},  // 143
    {2, "小屋束", 48, clNavy},  // 144
    {2, "棟木", 49, clNavy},  // 145
    {2, "母屋", 50, clNavy},  // 146
    {2, "隅木", 51, clNavy},  // 147
    {2, "谷木", 52, clNavy},  // 148
    {2, "登り梁", 53, clNavy},  // 149
    {2, "垂木", 54, clNavy},  // 150
    {2, "鼻隠し", 55, clNavy},  // 151
    {2, "破風下地", 82, clNavy},  // 152
    {2, "転止", 56, clNavy},  // 153
    {2, "垂木繋ぎ", 57, clNavy},  // 154
    {2, "野地領域", 185, clNavy},  // 155
    {2, "野地合板", 58, clNavy},  // 156
    {2, "ケラバ加工領域", 81, clNavy},  // 157
    {2, "軒裏天井", 150, clNavy},  // 158
    {2, "勾配天井領域", 158, clNavy},  // 159
    {2, "屋根線軒", 104, clNavy},  // 160
    {2, "屋根線ケラバ", 105, clNavy},  // 161
    {2, "屋根線棟", 106, clNavy},  // 162
    {2, "屋根線稜", 107, clNavy},  // 163
    {2, "屋根線片流れ棟", 108, clNavy},  // 164
    {2, "屋根線平行谷", 109, clNavy},  // 165
    {2, "屋根線登り谷", 111, clNavy},  // 166
    {2, "屋根線勾配境界線", 112, clNavy},  // 167
    {2, "屋根線壁際線(勾配)", 113, clNavy},  // 168
    {2, "屋根線壁際線(水平)", 114, clNavy},  // 169
    {2, "屋根線軒裏水平", 115, clNavy},  // 170
    {2, "屋根線軒裏勾配", 116, clNavy},  // 171
    {2, "屋根線軒裏棟線", 117, clNavy},  // 172
    {2, "屋根線軒裏棟線(入母屋)", 118, clNavy},  // 173
    {3, "アンカーボルト", 62, clRed},  // 174
    {3, "火打ち金物", 63, clGreen},  // 175
    {3, "座掘り", 64, clGreen},  // 176
    {3, "仕口名称", 65, clGreen},  // 177
    {3, "羽子板ボルト", 66, clGreen},  // 178
    {3, "ホールダウン", 85, clFuchsia},  // 179
    {3, "短冊金物", 122, clGreen},  // 180
    {3, "Ｎ値円", 164, clGreen},  // 181
    {0, "ＢＬ", 60, clBlack},  // 182
    {0, "ＦＬ", 61, clBlack},  // 183
    {0, "ＤＸＦ", 15, clBlack},  // 184
    {0, "", 123, clBlack},  // 185
    {0, "", 124, clBlack},  // 186
    {0, "", 125, clBlack},  // 187
    {3, "金物ロック", 126, clGreen},  // 188
    {0, "ダミー材", 127, clBlack},  // 189
    {0, "無加工材", 187, clBlack},  // 190
}};

// Indexed by the first value of a cColTypes row: row 0 holds 0 and belongs to 一般, row 142 holds 2
// and belongs to 屋根. The rows of one grid need not be adjacent: grid 0 covers rows 0 to 33 and
// comes back at row 182, and row 188 returns to grid 3. Code that fills a grid therefore has to
// test this value over the whole table instead of stopping at the first change. A new grid number
// needs a name here, or it would index past the end.
const std::array<const char*, 4> cColGridNames = {"一般", "平面", "屋根", "金物"};

namespace {
// These are key numbers, not row indexes: 129 means 吹抜領域 in row 17, not row 129. Each of them has
// a row in cColTypes, and a new entry has to keep to that, since nothing here checks it. The array
// size is written out and must change with the list: too many values do not compile, while too few
// leave zeros at the end, and key 0, which has no row, would then count as offered.
constexpr std::array<int32_t, 72> kOffered = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 129, 152, 153, 154, 161, 78, 79, 173, 37, 119, 20, 21, 22, 23, 24, 96, 97, 98, 99, 100, 101, 102, 103, 25, 141, 142, 143, 149, 120, 121, 26, 67, 68, 69, 70, 71, 88, 76, 179, 180, 181, 182, 194, 90, 40, 41, 42, 43, 44, 45, 46, 47, 63, 65, 66, 85, 122, 164};
}  // namespace

// A key can have a row and still give false: 15 stands in row 184 of the table but not in the
// offered list. A number without a row, such as 110, gives false as well.
bool IsOfferedColourKey(int32_t KeyNo) {
    return std::find(kOffered.begin(), kOffered.end(), KeyNo) != kOffered.end();
}

// Builds the name from the key and not from the row, so key 151 gives 色151 although it stands in
// row 5, and moving rows leaves the names as they are. The key is not checked: a number without a
// row gets a name too.
std::string ColourKeyName(int32_t KeyNo) { return "色" + IntToStr(KeyNo); }

// The table uses the keys 1 to 194 except 110, 159 and 171, and none of them twice, so at most one
// row matches. A key cannot serve as an index itself: key 6 happens to be in row 6, but key 15 is
// in row 184.
int ColourRowOfKey(int32_t KeyNo) {
    // Stops at the first match, so if two rows were given one key, the later row could not be
    // reached.
    for (int i = 0; i < cColTypeCount; ++i)
        if (cColTypes[i].KeyNo == KeyNo) return i;
    // No row has this key; the result must be tested before it indexes cColTypes.
    return -1;
}
