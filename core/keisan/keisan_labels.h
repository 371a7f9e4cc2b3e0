#pragma once

#include <cstdint>

// Label tables shared by the calculation, its reports, result views and the
// dialogs that show calculation settings. Index = the enumeration value.
// They are read-only: callers stay within the stated counts.

// The calculation kind "計算ルート".
enum : uint8_t { cCalcKindNone = 0, cCalcKindAllowable = 1, cCalcKindWall = 2, cCalcKindWallSection = 3,
                 cCalcKindSection = 4 };

// Enumeration labels.
inline constexpr const char* CalcKindNames[5] = {"なし", "許容応力度計算", "壁量計算", "壁量計算＋断面算定", "断面算定"};
inline constexpr const char* LoadCaseNames[7] = {"長期", "短期", "長期積雪", "短期積雪", "水平力時", "風圧力時", "局部風圧"};
inline constexpr const char* DirectionNames[4] = {"Ｙ(+)", "Ｘ(-)", "Ｙ(-)", "Ｘ(+)"};
inline constexpr const char* TawamiMemberNames[10] = {"小屋組", "小屋梁", "軒桁", "床梁", "胴差", "バルコニー", "根太", "垂木", "大引き", "土台"};
inline constexpr const char* RoofWeightNames[2] = {"軽い屋根", "重い屋根"};
inline constexpr const char* SnowRowNames[2] = {"多雪１ｍ", "多雪２ｍ"};
inline constexpr const char* BraceSizeNames[5] = {"15×90", "30×90", "45×90", "90×90", "－"};
inline constexpr const char* GradeNames[3] = {"等級１", "等級２", "等級３"};
inline constexpr const char* GradeKeyNames[3] = {"１等級", "２等級", "３等級"};
inline constexpr int32_t GradeNumbers[3] = {1, 2, 3};
inline constexpr const char* WallLineMarks[3] = {"×", "○", "◎"};
inline constexpr const char* WallLineReportMarks[3] = {"××", "○", "◎"};
inline constexpr int32_t WallLineClassOrder[3] = {2, 1, 0};
inline constexpr const char* WallLineKindNames[3] = {"非耐力壁線", "耐力壁線 最外周壁線で◎でないもの", "耐力壁線 存在壁量≧(床長さ×0.6 かつ ４ｍ)"};
inline constexpr const char* RoofAngleNames[5] = {"10度未満", "10度", "30度", "45度", "90度"};
inline constexpr const char* RoofSlopeNames[3] = {"10度以下", "20度", "30度以上"};
inline constexpr const char* WallStrengthNames[4] = {"耐力", "準耐力", "腰壁等", "非耐力"};
inline constexpr const char* HoleShapeNames[3] = {"なし", "長方形", "円"};
inline constexpr const char* MemberFaceNames[11] = {"なし", "上", "下", "右", "左", "始点小口", "終点小口", "側面0", "側面90", "側面180", "側面270"};
inline constexpr const char* InOutNames[3] = {"なし", "入力", "出力"};
inline constexpr const char* LoadSpreadNames[2] = {"一点", "範囲"};
inline constexpr const char* SupportKindNames[5] = {"不明", "単純ばり", "片持ち", "面支持", "縦材"};
inline constexpr const char* FloorLoadUseNames[3] = {"なし", "床用", "梁用"};
inline constexpr const char* PointLoadKindNames[5] = {"なし", "集中荷重", "等分布荷重", "分解集中荷重", "中央集中荷重"};
inline constexpr const char* RoofJointNames[3] = {"なし", "軒桁接合部", "母屋接合部"};
inline constexpr const char* UpliftAnchorNames[3] = {"なし", "アンカーボルト", "柱"};
inline constexpr const char* RebarKindNames[2] = {"丸鋼", "異形鉄筋"};
inline constexpr const char* BeamSupportNames[3] = {"単純ばり", "片持ち", "なし"};
inline constexpr const char* BeamEndSupportNames[5] = {"不明", "単純ばり", "(-)固定片持", "(+)固定片持", "片持ち"};
inline constexpr const char* StoreyNumberNames[4] = {"不明", "１", "２", "３"};
inline constexpr const char* AxialSenseNames[4] = {"無し", "圧縮", "引張", "両方"};
inline constexpr const char* BeamEdgeNames[4] = {"無し", "上端", "下端", "両端"};
inline constexpr const char* LoadSideNames[3] = {"無し", "加力側", "加力反対側"};
inline constexpr const char* FaceShapeNames[5] = {"四角形", "三角形(左下基点)", "三角形(右下基点)", "三角形(左上基点)", "三角形(右上基点)"};
inline constexpr const char* FaceShapeMarks[5] = {"□", "⊿", "⊿", "⊿", "⊿"};
inline constexpr const char* SpanEndNames[3] = {"－端", "＋端", "中間"};

// Method and option names: the index is the stored option value.
inline constexpr const char* NValueMethodNames[5] = {"Ｎ値計算法に準拠", "Ｎ値計算法", "ラーメン置換", "せん断パネル置換", "旧詳細計算法"};
inline constexpr const char* HiuchiKugaNames[2] = {"横架材で囲まれた区画", "耐力壁線間床区画"};
inline constexpr const char* LoadShareNames[3] = {"全て下部材に配分", "上下部材に配分", "左右の柱に配分"};
inline constexpr const char* WindHeightNames[2] = {"FL+1350㎜", "FL+階高の1/2"};
inline constexpr const char* EccentCheckNames[2] = {"四分割法", "偏心率"};
inline constexpr const char* CeMethodNames[2] = {"ねじれ補正係数α", "割増係数Fe"};
inline constexpr const char* ShearShareNames[2] = {"面積比例配分", "区間重量"};
inline constexpr const char* FoundationSpanNames[2] = {"直交する基礎ばり間", "入力の始点～終点"};
inline constexpr const char* WallShareNames[2] = {"距離の比の逆数", "面積の比の逆数"};
inline constexpr const char* WallAddNames[2] = {"単純加算", "(46条＋告示第1100号)を5倍制限としてから準耐力壁等を加算"};
inline constexpr const char* DousaJointCaseNames[3] = {"柱の片側に胴差がとりつく", "柱の両側に胴差がとりつく", "柱の胴差の接合部の近くに断面寸法90×90㎜以上の木製筋かいがとりつく"};
inline constexpr const char* OuterBeamJointCaseNames[4] = {"下屋の付け根の接合部", "建物の最外周の耐力壁線から1.5ｍを超える位置にある入隅部の接合部", "耐力壁線間距離が4ｍを超える床・屋根の中間にある接合部", "その他"};
inline constexpr const char* BeamCeilingNames[2] = {"梁まで", "天井まで"};
// Appended to a folder path (paths in memory use "/").
inline constexpr const char* SummaryTextFolders[4] = {"/構造上の特徴", "/構造計算方針", "/基礎・地盤説明書", "/特定行政庁で定める規則"};

// Figures of the reports; also the keys of their drawing choices.
inline constexpr const char* KyoStaFigureNames[24] = {"柱壁伏図", "基礎伏図", "土台伏図", "梁伏図", "小屋組図", "水平構面･屋根構面図", "柱頭柱脚金物配置図", "横架材端部金物配置図", "追加荷重位置図", "耐力壁配置図", "床面積求積図", "鉛直構面の許容せん断耐力図", "水平構面の許容せん断耐力図", "鉛直構面の水平荷重時応力図", "鉛直構面の水平荷重時断面検定比図", "柱頭柱脚接合部の引張力図", "横架材端部接合部の引張力図", "柱軸力図", "基礎反力図", "立面図", "軸組図", "見付図", "風圧面積算出図", "柱頭柱脚接合部の引張力架構図"};
inline constexpr const char* GaiStaFigureNames[4] = {"略伏図等", "架構モデル図", "基礎反力図", "略軸組図等"};
inline constexpr const char* HekStaFigureNames[16] = {"柱壁伏図", "基礎伏図", "土台伏図", "梁伏図", "小屋組図", "耐力壁配置図", "床面積求積図", "柱頭柱脚金物配置図", "耐力壁･準耐力壁･腰壁等配置図", "水平構面･屋根構面図", "横架材端部金物配置図", "追加荷重位置図", "柱軸力図", "基礎反力図", "立面図", "見付図"};

// Units of the report values: the code indexes both name tables. The markup
// form is what the report texts put after a formatted value.
inline constexpr const char* UnitNames[53] = {"-", "㎜", "㎝", "m", "㎜2", "㎝2", "㎡", "㎜3", "㎝3", "m3", "㎜4", "㎝4", "m4", "㎜/㎡", "㎝/㎡", "m/㎡", "s", "m/s", "N", "N･m", "N･m/m", "N/m", "N/㎜2", "N/㎝2", "N/㎡", "N/m3", "N/㎜/㎡", "N/㎝/㎡", "N/m/㎡", "kN", "kN･m", "kN･m/m", "kN/m", "kN/㎜2", "kN/㎝2", "kN/㎡", "kN/m3", "kN/㎜/㎡", "kN/㎝/㎡", "kN/m/㎡", "倍", "度", "%", "本", "1/rad", "N/㎜", "kN/㎜", "N･㎡/m", "kN･㎡/m", "秒", "N/㎝", "kN/㎝", "㎡･m/m"};
inline constexpr const char* UnitMarkupNames[53] = {"", "㎜", "㎝", "m", "㎜$^2$", "㎝$^2$", "m$^2$", "㎜$^3$", "㎝$^3$", "m$^3$", "㎜$^4$", "㎝$^4$", "m$^4$", "㎜/m$^2$", "㎝/m$^2$", "m/m$^2$", "s", "m/s", "N", "N･m", "N･m/m", "N/m", "N/㎜$^2$", "N/㎝$^2$", "N/m$^2$", "N/m$^3$", "N/㎜/m$^2$", "N/㎝/m$^2$", "N/m/m$^2$", "kN", "kN･m", "kN･m/m", "kN/m", "kN/㎜$^2$", "kN/㎝$^2$", "kN/m$^2$", "kN/m$^3$", "kN/㎜/m$^2$", "kN/㎝/m$^2$", "kN/m/m$^2$", "倍", "度", "%", "本", "1/rad", "N/㎜", "kN/㎜", "N･m$^2$/m", "kN･m$^2$/m", "秒", "N/㎝", "kN/㎝", "m$^2$･m/m"};

// Quantity kinds of the report values: bit u allows unit code u. The settings
// dialog offers a value exactly the units of its kind, in code order.
constexpr uint64_t UnitBit(int Code) { return uint64_t{1} << Code; }
inline constexpr uint64_t UnitKindSets[34] = {
    UnitBit(0),  // 0: -
    UnitBit(1) | UnitBit(2),  // 1: ㎜, ㎝
    UnitBit(1) | UnitBit(2) | UnitBit(3),  // 2: ㎜, ㎝, m
    UnitBit(3),  // 3: m
    UnitBit(6),  // 4: ㎡
    UnitBit(9),  // 5: m3
    UnitBit(4) | UnitBit(5),  // 6: ㎜2, ㎝2
    UnitBit(7) | UnitBit(8),  // 7: ㎜3, ㎝3
    UnitBit(10) | UnitBit(11),  // 8: ㎜4, ㎝4
    UnitBit(13) | UnitBit(14) | UnitBit(15),  // 9: ㎜/㎡, ㎝/㎡, m/㎡
    UnitBit(16),  // 10: s
    UnitBit(17),  // 11: m/s
    UnitBit(18) | UnitBit(29),  // 12: N, kN
    UnitBit(19) | UnitBit(30),  // 13: N･m, kN･m
    UnitBit(20) | UnitBit(31),  // 14: N･m/m, kN･m/m
    UnitBit(21) | UnitBit(32),  // 15: N/m, kN/m
    UnitBit(22) | UnitBit(23),  // 16: N/㎜2, N/㎝2
    UnitBit(25) | UnitBit(36),  // 17: N/m3, kN/m3
    UnitBit(24) | UnitBit(35),  // 18: N/㎡, kN/㎡
    UnitBit(27) | UnitBit(28),  // 19: N/㎝/㎡, N/m/㎡
    UnitBit(40),  // 20: 倍
    UnitBit(41),  // 21: 度
    UnitBit(42),  // 22: %
    UnitBit(2) | UnitBit(3),  // 23: ㎝, m
    UnitBit(14) | UnitBit(15),  // 24: ㎝/㎡, m/㎡
    UnitBit(43),  // 25: 本
    UnitBit(44),  // 26: 1/rad
    UnitBit(45) | UnitBit(46),  // 27: N/㎜, kN/㎜
    UnitBit(47) | UnitBit(48),  // 28: N･㎡/m, kN･㎡/m
    UnitBit(49),  // 29: 秒
    UnitBit(4) | UnitBit(5) | UnitBit(6),  // 30: ㎜2, ㎝2, ㎡
    UnitBit(21) | UnitBit(32) | UnitBit(45) | UnitBit(50),  // 31: N/m, kN/m, N/㎜, N/㎝
    UnitBit(5) | UnitBit(6),  // 32: ㎝2, ㎡
    UnitBit(52),  // 33: ㎡･m/m
};
