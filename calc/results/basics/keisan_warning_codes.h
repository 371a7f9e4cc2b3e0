/*
 * Builds the warning enum and the warning count from one macro list, so a single new line in the
 * list updates both at compile time. Each expansion picks the columns it needs: the enum takes
 * name and code, the count takes neither, and the kind and the message stay in the list for an
 * expansion that asks for them. The small constexpr functions below then work on the codes as
 * plain numbers. They step from a group's first warning to a neighbour or test a run of codes, so
 * they are right only while the related entries keep consecutive codes in their present order.
 */
#pragma once

// The warnings a calculation run raises. Each has a name, the code it is
// stored and looked up under (never renumbered: the code is what users and
// printed reports quote), its kind (0 failed check, shown "【ＮＧ】"; 1 notice; 2 missing input) and
// its message (CP932). Codes run 0, 1, 2 ... in list order; a group of
// codes by direction, sense or load case keeps a fixed order so that a
// phase can step from the group's first code.

#include <cstdint>

// The argument X is itself a macro, called once per entry as X(Name, Code, Kind, Text). All
// entries form one logical line joined by the trailing backslashes, so headings inside the list
// must be block comments: a double-slash comment would swallow every entry after it. A new warning
// goes at the end with the next number, which is 270 after StandInSection at 269, and the line
// before it then needs a backslash. A repeated code still compiles, because an enum may hold equal
// values. Messages do repeat, for example 引張判定 at 167 and 187, so only the code identifies a
// warning.
#define KEISAN_WARNINGS(X) \
    /* the building */ \
    X(StoreyCountOverLimit, 0, 2, "階数が制限値以上") \
    X(NoFloorArea, 1, 2, "床面積が取得できない") \
    X(NoWallQuantityDiaphragm, 2, 2, "水平構面(壁量)が取得できない") \
    X(NoDiaphragm, 3, 2, "水平構面が取得できない") \
    X(NoBraceDiaphragm, 4, 2, "火打ち構面が取得できない") \
    X(NoFloorBeamLoad, 5, 2, "床ばり荷重が取得できない") \
    X(NoElevationX, 6, 2, "X方向立面形状が取得できない") \
    X(NoElevationY, 7, 2, "Y方向立面形状が取得できない") \
    X(NoProjectionX, 8, 2, "X方向見付形状が取得できない") \
    X(NoProjectionY, 9, 2, "Y方向見付形状が取得できない") \
    X(FloorRegionAreaZero, 10, 2, "床面積領域面積が0以下") \
    X(AtticOverHalfFloor, 11, 1, "小屋裏面積が床面積の1/2より大きい") \
    X(AtticClearHeightZero, 12, 1, "小屋裏の内法が0以下") \
    X(FloorAreaZero, 13, 2, "床面積が0以下") \
    X(TotalFloorAreaOver500, 14, 1, "延床面積が500㎡以上") \
    X(ProjectedAreaXZero, 15, 2, "X見付け面積が0以下") \
    X(ProjectedAreaYZero, 16, 2, "Y見付け面積が0以下") \
    X(MaxHeightZero, 17, 2, "最高高さが0以下") \
    X(MaxHeightOver13m, 18, 1, "最高高さ13mを超える") \
    X(EaveHeightZero, 19, 2, "軒高さが0以下") \
    X(EaveHeightOver9m, 20, 1, "軒高さが9mを超える") \
    /* the extracted input */ \
    X(RoomAreaZero, 21, 1, "部屋面積が0以下") \
    X(RoofAreaZero, 22, 1, "屋根面積が0以下") \
    X(SoffitAreaZero, 23, 1, "軒裏天井面積が0以下") \
    X(BraceStartNoPartner, 24, 1, "火打ち始点端部相手材なし") \
    X(BraceEndNoPartner, 25, 1, "火打ち終点端部相手材なし") \
    X(BraceRegionAreaZero, 26, 1, "火打ち構面領域面積が0以下") \
    X(WallLengthZero, 27, 2, "壁長さ情報が0") \
    X(WallClearHeightZero, 28, 2, "壁横架材間内法が0以下") \
    X(BracingInvalid, 29, 1, "筋かい無効") \
    X(BracingRatioNotFound, 30, 1, "筋かい倍率が見つからない") \
    X(WallUpperLoadZero, 31, 1, "壁上側荷重が0以下") \
    X(WallLowerLoadZero, 32, 1, "壁下側荷重が0以下") \
    X(PointLoadLengthZero, 33, 1, "荷重加減(点)長さが0以下") \
    X(AreaLoadAreaZero, 34, 1, "荷重加減(面)面積が0以下") \
    X(FloorBeamLoadAreaZero, 35, 1, "床ばり荷重面積が0以下") \
    /* wall quantity */ \
    X(WallQuantitySeismicX, 36, 0, "壁量計算検定耐震Ｘ方向") \
    X(WallQuantitySeismicY, 37, 0, "壁量計算検定耐震Ｙ方向") \
    X(WallQuantityWindX, 38, 0, "壁量計算検定耐風Ｘ方向") \
    X(WallQuantityWindY, 39, 0, "壁量計算検定耐風Ｙ方向") \
    /* eccentricity, Ai distribution, storey drift and stiffness ratio */ \
    X(SeismicWeightZero, 40, 1, "偏心率等 地震重量が0") \
    X(WindForceZero, 41, 1, "偏心率等 風圧力が0") \
    X(StiffnessZero, 42, 1, "偏心率   剛性が0") \
    X(BaseShearUnder02, 43, 1, "Ai分布標準せん断係数Coが0.2未満") \
    X(AiAlphaZero, 44, 1, "Ai分布αiが0以下") \
    X(TorsionalStiffnessZero, 45, 1, "偏心率等 ねじり剛性Ktが0") \
    X(ElasticRadiusZero, 46, 1, "偏心率等 弾力半径が0") \
    X(SeismicEccentricityOver03, 47, 0, "偏心率等 地震時偏心率が0.3を超える") \
    X(WindEccentricityOver03, 48, 0, "偏心率等 風圧時偏心率が0.3を超える") \
    X(DriftOver1In120, 49, 1, "偏心率等 層間変形角γが1/120を超える") \
    X(StiffnessRatioUnder06, 50, 1, "偏心率等 剛性率Rsが0.6未満") \
    /* wall lines and anchor-bolt shear */ \
    X(LineSeismicYPlus, 51, 0, "Ｙ(+)方向 地震時通り判定") \
    X(LineSeismicXPlus, 52, 0, "Ｘ(+)方向 地震時通り判定") \
    X(LineSeismicYMinus, 53, 0, "Ｙ(-)方向 地震時通り判定") \
    X(LineSeismicXMinus, 54, 0, "Ｘ(-)方向 地震時通り判定") \
    X(LineWindYPlus, 55, 0, "Ｙ(+)方向 風圧時通り判定") \
    X(LineWindXPlus, 56, 0, "Ｘ(+)方向 風圧時通り判定") \
    X(LineWindYMinus, 57, 0, "Ｙ(-)方向 風圧時通り判定") \
    X(LineWindXMinus, 58, 0, "Ｘ(-)方向 風圧時通り判定") \
    X(AnchorShearYPlus, 59, 0, "Ｙ(+)方向 アンカーボルトせん断判定") \
    X(AnchorShearXPlus, 60, 0, "Ｘ(+)方向 アンカーボルトせん断判定") \
    X(AnchorShearYMinus, 61, 0, "Ｙ(-)方向 アンカーボルトせん断判定") \
    X(AnchorShearXMinus, 62, 0, "Ｘ(-)方向 アンカーボルトせん断判定") \
    /* spans between lines */ \
    X(SpanSeismicYPlus, 63, 0, "Ｙ(+)方向 地震時区間判定") \
    X(SpanSeismicYMinus, 64, 0, "Ｙ(-)方向 地震時区間判定") \
    X(SpanSeismicXPlus, 65, 0, "Ｘ(+)方向 地震時区間判定") \
    X(SpanSeismicXMinus, 66, 0, "Ｘ(-)方向 地震時区間判定") \
    X(SpanWindYPlus, 67, 0, "Ｙ(+)方向 風圧時区間判定") \
    X(SpanWindYMinus, 68, 0, "Ｙ(-)方向 風圧時区間判定") \
    X(SpanWindXPlus, 69, 0, "Ｘ(+)方向 風圧時区間判定") \
    X(SpanWindXMinus, 70, 0, "Ｘ(-)方向 風圧時区間判定") \
    /* member sections */ \
    X(SectionWidthZero, 71, 2, "断面算定部材Ｗが0以下") \
    X(SectionHeightZero, 72, 2, "断面算定部材Ｈが0以下") \
    X(SectionLengthZero, 73, 2, "断面算定部材Ｌが0以下") \
    X(SectionNoGrade, 74, 2, "断面算定部材材種等級未入力") \
    X(SectionEZero, 75, 2, "断面算定部材ヤング係数Eが0以下") \
    X(SectionFcZero, 76, 2, "断面算定部材圧縮基準強度Fcが0以下") \
    X(SectionFtZero, 77, 2, "断面算定部材引張基準強度Ftが0以下") \
    X(SectionFbZero, 78, 2, "断面算定部材曲げ基準強度Fbが0以下") \
    X(SectionFbWidthZero, 79, 2, "断面算定部材曲げ基準強度Fb(幅方向)が0以下") \
    X(SectionFsZero, 80, 2, "断面算定部材せん断基準強度Fsが0以下") \
    X(SectionFcvZero, 81, 2, "断面算定部材めり込み基準強度Fcvが0以下") \
    X(SectionZxZero, 82, 1, "断面係数Zxが0以下") \
    X(SectionZyZero, 83, 1, "断面係数Zyが0以下") \
    X(SectionIxZero, 84, 1, "断面２次モーメントIxが0以下") \
    X(SectionIyZero, 85, 1, "断面２次モーメントIyが0以下") \
    X(SectionRadiusXZero, 86, 1, "断面２次半径ixが0以下") \
    X(SectionRadiusYZero, 87, 1, "断面２次半径iyが0以下") \
    X(MemberSupportUnknown, 88, 1, "支持形式が不明") \
    X(MemberSpanDepthRatio, 89, 0, "Ｌ／Ｄ判定") \
    X(MemberSmallSideRatio, 90, 1, "小径割合判定") \
    X(JoistZZero, 91, 2, "根太断面係数Ｚが0") \
    X(JoistEZero, 92, 1, "根太ヤング係数Ｅが0以下") \
    X(JoistFbZero, 93, 2, "根太曲げ基準強度Fbが0以下") \
    X(JoistBendLong, 94, 1, "根太曲げ判定[長期]") \
    X(JoistBendSnowLong, 95, 1, "根太曲げ判定[積雪時長期]") \
    X(JoistBendSnowShort, 96, 1, "根太曲げ判定[積雪時短期]") \
    X(JoistDeflectionLong, 97, 1, "根太たわみ判定[長期]") \
    X(JoistDeflectionSnowLong, 98, 1, "根太たわみ判定[積雪時長期]") \
    X(JoistDeflectionSnowShort, 99, 1, "根太たわみ判定[積雪時短期]") \
    X(RafterZZero, 100, 2, "垂木断面係数Ｚが0") \
    X(RafterEZero, 101, 1, "垂木ヤング係数Ｅが0以下") \
    X(RafterFbZero, 102, 2, "垂木曲げ基準強度Fbが0以下") \
    X(RafterBendLong, 103, 1, "垂木曲げ判定[長期]") \
    X(RafterBendSnowLong, 104, 1, "垂木曲げ判定[積雪時長期]") \
    X(RafterBendSnowShort, 105, 1, "垂木曲げ判定[積雪時短期]") \
    X(RafterDeflectionLong, 106, 1, "垂木たわみ判定[長期]") \
    X(RafterDeflectionSnowLong, 107, 1, "垂木たわみ判定[積雪時長期]") \
    X(RafterDeflectionSnowShort, 108, 1, "垂木たわみ判定[積雪時短期]") \
    X(MemberShearLong, 109, 0, "断面算定応力せん断判定[長期]") \
    X(MemberShearSnowLong, 110, 0, "断面算定応力せん断判定[積雪時長期]") \
    X(MemberShearSnowShort, 111, 0, "断面算定応力せん断判定[積雪時短期]") \
    X(MemberShearLocalWind, 112, 0, "断面算定応力せん断判定[局部風圧]") \
    X(MemberBendLong, 113, 0, "断面算定応力曲げ判定[長期]") \
    X(MemberBendSnowLong, 114, 0, "断面算定応力曲げ判定[積雪時長期]") \
    X(MemberBendSnowShort, 115, 0, "断面算定応力曲げ判定[積雪時短期]") \
    X(MemberBendLocalWind, 116, 0, "断面算定応力曲げ判定[局部風圧]") \
    X(MemberDeflectionLong, 117, 0, "断面算定応力たわみ判定[長期]") \
    X(MemberDeflectionSnowLong, 118, 0, "断面算定応力たわみ判定[積雪時長期]") \
    X(MemberDeflectionSnowShort, 119, 0, "断面算定応力たわみ判定[積雪時短期]") \
    X(MemberSlendernessXOver150, 120, 1, "断面算定座屈情報有効細長比λxが150を超える") \
    X(MemberSlendernessYOver150, 121, 1, "断面算定座屈情報有効細長比λyが150を超える") \
    X(MemberBucklingLong, 122, 0, "断面算定座屈判定[長期]") \
    X(MemberBucklingSnowLong, 123, 0, "断面算定座屈判定[積雪時長期]") \
    X(MemberBucklingSnowShort, 124, 0, "断面算定座屈判定[積雪時短期]") \
    X(MemberBucklingHorizontal, 125, 0, "断面算定座屈判定[水平時]") \
    X(MemberBucklingWind, 126, 0, "断面算定座屈判定[風圧時]") \
    X(MemberBearingAreaZero, 127, 1, "断面算定めり込み接続面積が0") \
    X(MemberBearingLong, 128, 0, "断面算定めり込み判定[長期]") \
    X(MemberBearingSnowLong, 129, 0, "断面算定めり込み判定[積雪時長期]") \
    X(MemberBearingSnowShort, 130, 0, "断面算定めり込み判定[積雪時短期]") \
    /* column joints */ \
    X(ColumnJointTension, 131, 0, "柱頭柱脚接合部引張判定") \
    X(ColumnJointShear, 132, 1, "柱頭柱脚接合部せん断判定") \
    X(ColumnJointTensionShear, 133, 0, "柱頭柱脚接合部引張せん断判定") \
    /* roofs */ \
    X(EaveBend, 134, 1, "軒の曲げ判定") \
    X(MonoPitchTopBend, 135, 1, "片流れ上端の曲げ判定") \
    X(RafterEaveBeamPullOut, 136, 1, "垂木・軒桁接合部の引抜判定") \
    X(RafterPurlinPullOut, 137, 1, "垂木・母屋接合部の引抜判定") \
    X(Roofing, 138, 1, "屋根ふき材判定") \
    /* rafter, purlin and beam-end joints */ \
    X(RafterJoints, 139, 0, "垂木・軒桁母屋接合部判定") \
    X(PurlinPostFoot, 140, 0, "母屋・束接合部判定[柱脚]") \
    X(PurlinPostHead, 141, 0, "母屋・束接合部判定[柱頭]") \
    X(BeamEndTensionPlus, 142, 0, "横架材端部接合部引張判定(+)") \
    X(BeamEndTensionMinus, 143, 0, "横架材端部接合部引張判定(-)") \
    X(BeamEndShearLong, 144, 0, "横架材端部接合部せん断判定[長期]") \
    X(BeamEndShearSnowLong, 145, 0, "横架材端部接合部せん断判定[積雪時長期]") \
    X(BeamEndShearSnowShort, 146, 0, "横架材端部接合部せん断判定[積雪時短期]") \
    X(BeamEndTensionShearPlus, 147, 0, "横架材端部接合部引張せん断判定(+)") \
    X(BeamEndTensionShearMinus, 148, 0, "横架材端部接合部引張せん断判定(-)") \
    /* sills */ \
    X(SillNoFixing, 149, 1, "両端部固定種類なし") \
    X(SillShear, 150, 1, "せん断判定") \
    X(SillShearMinus, 151, 1, "せん断判定(-)方向") \
    X(SillBend, 152, 0, "曲げ判定") \
    X(SillBendMinus, 153, 0, "曲げ判定(-)方向") \
    /* sill anchor bolts */ \
    X(AnchorAreaZero, 154, 1, "土台情報アンカーボルト情報断面積Ａが0以下") \
    X(AnchorPerimeterZero, 155, 1, "土台情報アンカーボルト情報周長が0以下") \
    X(AnchorStrengthZero, 156, 1, "土台情報アンカーボルト情報基準強度が0以下") \
    X(AnchorLongCompressionZero, 157, 1, "土台情報アンカーボルト情報長期許容応力度圧縮が0以下") \
    X(AnchorLongTensionZero, 158, 1, "土台情報アンカーボルト情報長期許容応力度引張が0以下") \
    X(AnchorLongShearZero, 159, 1, "土台情報アンカーボルト情報長期許容応力度せん断が0以下") \
    X(AnchorShortCompressionZero, 160, 1, "土台情報アンカーボルト情報短期許容応力度圧縮が0以下") \
    X(AnchorShortTensionZero, 161, 1, "土台情報アンカーボルト情報短期許容応力度引張が0以下") \
    X(AnchorShortShearZero, 162, 1, "土台情報アンカーボルト情報短期許容応力度せん断が0以下") \
    X(AnchorWasherAreaZero, 163, 1, "土台情報アンカーボルト情報座金面積が0以下") \
    X(AnchorConcreteZero, 164, 1, "土台情報アンカーボルト情報コンクリート設計強度Ｆが0以下") \
    X(AnchorBondCapacityZero, 165, 1, "土台情報アンカーボルト情報付着許容耐力が0以下") \
    X(AnchorShearCapacityNotFound, 166, 1, "土台情報アンカーボルト情報せん断許容耐力Qa見つからない") \
    X(AnchorTension, 167, 0, "引張判定") \
    X(AnchorTensionMinus, 168, 0, "引張判定(-)方向") \
    X(AnchorWasherBearing, 169, 0, "座金めり込み判定") \
    X(AnchorWasherBearingMinus, 170, 0, "座金めり込み判定(-)方向") \
    X(AnchorBond, 171, 0, "付着判定") \
    X(AnchorBondMinus, 172, 0, "付着判定(-)方向") \
    X(AnchorCone, 173, 0, "コーン破壊判定") \
    X(AnchorConeMinus, 174, 0, "コーン破壊判定(-)側") \
    /* hold-downs */ \
    X(HoldDownAreaZero, 175, 1, "土台情報ホールダウン情報断面積Ａが0以下") \
    X(HoldDownPerimeterZero, 176, 1, "土台情報ホールダウン情報周長が0以下") \
    X(HoldDownStrengthZero, 177, 1, "土台情報ホールダウン情報基準強度が0以下") \
    X(HoldDownLongCompressionZero, 178, 1, "土台情報ホールダウン情報長期許容応力度圧縮が0以下") \
    X(HoldDownLongTensionZero, 179, 1, "土台情報ホールダウン情報長期許容応力度引張が0以下") \
    X(HoldDownLongShearZero, 180, 1, "土台情報ホールダウン情報長期許容応力度せん断が0以下") \
    X(HoldDownShortCompressionZero, 181, 1, "土台情報ホールダウン情報短期許容応力度圧縮が0以下") \
    X(HoldDownShortTensionZero, 182, 1, "土台情報ホールダウン情報短期許容応力度引張が0以下") \
    X(HoldDownShortShearZero, 183, 1, "土台情報ホールダウン情報短期許容応力度せん断が0以下") \
    X(HoldDownWasherAreaZero, 184, 1, "土台情報ホールダウン情報座金面積が0以下") \
    X(HoldDownConcreteZero, 185, 1, "土台情報ホールダウン情報コンクリート設計強度Ｆが0以下") \
    X(HoldDownShearCapacityNotFound, 186, 1, "土台情報ホールダウン情報せん断許容耐力Qa見つからない") \
    X(HoldDownTension, 187, 0, "引張判定") \
    X(HoldDownTensionMinus, 188, 0, "引張判定(-)方向") \
    X(HoldDownWasherBearing, 189, 0, "座金めり込み判定") \
    X(HoldDownWasherBearingMinus, 190, 0, "座金めり込み判定(-)方向") \
    X(HoldDownBond, 191, 0, "付着判定") \
    X(HoldDownBondMinus, 192, 0, "付着判定(-)方向") \
    X(HoldDownCone, 193, 0, "コーン破壊判定") \
    X(HoldDownConeMinus, 194, 0, "コーン破壊判定(-)方向") \
    /* strip foundations */ \
    X(FoundationLengthZero, 195, 1, "基礎情報長さが0以下") \
    X(FoundationAreaZero, 196, 1, "基礎情報断面積Ａが0以下") \
    X(FoundationConcreteZero, 197, 1, "基礎情報コンクリート設計強度Ｆが0以下") \
    X(FoundationBearingZero, 198, 1, "基礎情報有効地耐力feが0以下") \
    X(FoundationBeamPlusLong, 199, 0, "(+)方向 せん断・曲げ判定[長期]") \
    X(FoundationBeamPlusSnowLong, 200, 0, "(+)方向 せん断・曲げ判定[積雪時長期]") \
    X(FoundationBeamPlusShort, 201, 0, "(+)方向 せん断・曲げ判定[短期]") \
    X(FoundationBeamMinusLong, 202, 0, "(-)方向 せん断・曲げ判定[長期]") \
    X(FoundationBeamMinusSnowLong, 203, 0, "(-)方向 せん断・曲げ判定[積雪時長期]") \
    X(FoundationBeamMinusShort, 204, 0, "(-)方向 せん断・曲げ判定[短期]") \
    X(EccentricFoundationBeamLong, 205, 0, "偏心基礎ばり判定[長期]") \
    X(EccentricFoundationBeamSnowLong, 206, 0, "偏心基礎ばり判定[積雪時長期]") \
    X(CrossFoundationBeamLong, 207, 0, "直交基礎ばり判定[長期]") \
    X(CrossFoundationBeamSnowLong, 208, 0, "直交基礎ばり判定[積雪時長期]") \
    X(FoundationPressureLong, 209, 0, "基礎情報接地圧判定[長期]") \
    X(FoundationPressureSnowLong, 210, 0, "基礎情報接地圧判定[積雪時長期]") \
    X(FoundationPressureSnowShort, 211, 0, "基礎情報接地圧判定[積雪時短期]") \
    X(FootingBarLong, 212, 0, "基礎情報フーチング横筋判定[長期]") \
    X(FootingBarSnowLong, 213, 0, "基礎情報フーチング横筋判定[積雪時長期]") \
    X(FootingBarSnowShort, 214, 0, "基礎情報フーチング横筋判定[積雪時短期]") \
    /* mat foundations */ \
    X(FoundationInsideMat, 215, 1, "べた基礎内に基礎がある") \
    X(MatAreaZero, 216, 1, "面積Ａが0以下") \
    X(MatConcreteZero, 217, 1, "コンクリート設計強度Ｆが0以下") \
    X(MatBearingZero, 218, 1, "有効地耐力feが0以下") \
    X(MatTooThin, 219, 1, "厚さ＜短辺Ｌ×1/30") \
    X(MatPressureLong, 220, 0, "接地圧判定[長期]") \
    X(MatPressureSnowLong, 221, 0, "接地圧判定[積雪時長期]") \
    X(MatPressureSnowShort, 222, 0, "接地圧判定[積雪時短期]") \
    X(MatSlabLong, 223, 0, "判定[長期]") \
    X(MatSlabSnowLong, 224, 0, "判定[積雪時長期]") \
    X(MatSlabSnowShort, 225, 0, "判定[積雪時短期]") \
    /* on-beam stiffness reduction */ \
    X(OnBeamReductionNotComputed, 226, 1, "梁上剛性低減計算不可") \
    X(OnBeamReductionBendPlus, 227, 0, "梁上剛性低減曲げ判定(+)方向") \
    X(OnBeamReductionBendMinus, 228, 0, "梁上剛性低減曲げ判定(-)方向") \
    /* quarter-division balance */ \
    X(QuarterBalanceY, 229, 0, "バランス壁率比の検定Ｙ方向") \
    X(QuarterBalanceX, 230, 0, "バランス壁率比の検定Ｘ方向") \
    /* performance route: wall quantity and diaphragms */ \
    X(PerfWallSeismicY, 231, 0, "性能表示による壁量計算地震力に対する検定Ｙ方向") \
    X(PerfWallSeismicX, 232, 0, "性能表示による壁量計算地震力に対する検定Ｘ方向") \
    X(PerfWallWindY, 233, 0, "性能表示による壁量計算風圧力に対する検定Ｙ方向") \
    X(PerfWallWindX, 234, 0, "性能表示による壁量計算風圧力に対する検定Ｘ方向") \
    X(DiaphragmLineSpacingY, 235, 0, "床倍率耐力壁線間距離Ｙ方向判定") \
    X(DiaphragmLineSpacingX, 236, 0, "床倍率耐力壁線間距離Ｘ方向判定") \
    X(DiaphragmSeismicY, 237, 0, "床倍率耐震判定Ｙ方向") \
    X(DiaphragmSeismicX, 238, 0, "床倍率耐震判定Ｘ方向") \
    X(DiaphragmWindY, 239, 0, "床倍率耐風判定Ｙ方向") \
    X(DiaphragmWindX, 240, 0, "床倍率耐風判定Ｘ方向") \
    X(DiaphragmPerimeterJointY, 241, 0, "床倍率外周接合部判定Ｙ方向") \
    X(DiaphragmPerimeterJointX, 242, 0, "床倍率外周接合部判定Ｘ方向") \
    /* N values, girth and perimeter joints, wind beams */ \
    X(NValueYFoot, 243, 0, "Ｎ値計算判定Ｙ方向柱脚") \
    X(NValueYHead, 244, 0, "Ｎ値計算判定Ｙ方向柱頭") \
    X(NValueXFoot, 245, 0, "Ｎ値計算判定Ｘ方向柱脚") \
    X(NValueXHead, 246, 0, "Ｎ値計算判定Ｘ方向柱頭") \
    X(GirthThroughColumnJoint, 247, 0, "胴差・通し柱接合部") \
    X(PerimeterBeamJointMinus, 248, 0, "外周横架材接合部－側") \
    X(PerimeterBeamJointPlus, 249, 0, "外周横架材接合部＋側") \
    X(WindBeamSection, 250, 0, "耐風梁セクション") \
    /* overturning */ \
    X(OverturnTowerRatio, 251, 1, "転倒モーメント塔状比") \
    X(OverturnStability, 252, 0, "転倒モーメント転倒判定") \
    X(OverturnPressure, 253, 0, "転倒モーメント判定") \
    /* layout and hardware */ \
    X(Pinwheel, 254, 1, "卍組になっている") \
    X(NoFootHardwareMaster, 255, 1, "柱脚柱金物マスター無し") \
    X(NoHeadHardwareMaster, 256, 1, "柱頭柱金物マスター無し") \
    X(HoldDownShortFoot, 257, 1, "ホールダウンが不足") \
    X(HoldDownShortHead, 258, 1, "ホールダウンが不足") \
    /* eccentricity of the wall-quantity routes */ \
    X(WallQuantityEccentricityX, 259, 0, "偏心率[壁量計算46条]X方向") \
    X(WallQuantityEccentricityY, 260, 0, "偏心率[壁量計算46条]Y方向") \
    X(PerfEccentricityX, 261, 0, "偏心率[壁量計算性能表示]X方向") \
    X(PerfEccentricityY, 262, 0, "偏心率[壁量計算性能表示]Y方向") \
    /* shear-panel column joints */ \
    X(ShearPanelNotComputed, 263, 1, "柱頭柱脚接合部：せん断パネル置換の必要引張耐力は計算されません") \
    /* masters */ \
    X(EmptyMaster, 264, 2, "計算に使うマスター・加工テーブルに行がない") \
    X(UncheckableValues, 265, 2, "この値では検定できない（計算を中止）") \
    X(OverlappingWalls, 266, 2, "同じ通りの他の壁と重なる（壁量を二重に数える）") \
    /* load paths */ \
    X(MemberRestsOnNothing, 267, 2, "荷重を受けるが、支える部材・基礎がない（荷重が下へ伝わらない）") \
    /* walls' end posts */ \
    X(WallEndMissesPost, 268, 1, "壁の端がこの柱に届いていない（壁端の柱として数えない）") \
    /* sections the stock does not carry */ \
    X(StandInSection, 269, 1, "在庫にない断面（仮の寸法）で検定している")

// The fixed 16-bit underlying type matches what WarningCode returns, so converting to the stored
// form loses nothing. A single byte would not be enough, since the list already runs past 255.
// Because the underlying type is fixed, any int16_t value can be cast to this enum with a defined
// result, even one that has no name in the list; a switch over the enum should therefore allow for
// values it does not know. The enum is scoped, so a warning never turns into a number without an
// explicit conversion.
enum class TCalcWarning : int16_t {
// Turns one entry into an enumerator with its code written out, so X(NoFloorArea, 1, 2, ...)
// becomes NoFloorArea = 1, and drops the kind and the message. Since the value comes from the
// entry and not from its position, moving a line within the list would leave its code as it is.
// The comma after the last enumerator is allowed in an enum, so the final entry needs no special
// form.
#define KEISAN_WARNING_NAME(Name, Code, Kind, Text) Name = Code,
    // The list is expanded here, not where it is defined, so the helper macro has to exist by this
    // point and can be removed straight after. Removing it keeps the name from leaking into
    // whatever includes this header. A further expansion should follow the same steps: define a
    // helper with the four parameters, pass its name to the list, then undefine it.
    KEISAN_WARNINGS(KEISAN_WARNING_NAME)
#undef KEISAN_WARNING_NAME
};

// Ignores all four arguments and yields the text +1, so the expanded list is a chain of additions
// with one term per entry. The parameters must still be there, because every entry passes four
// arguments.
#define KEISAN_WARNING_ONE(Name, Code, Kind, Text) +1
// The leading 0 makes the chain an ordinary sum, 0 +1 +1 and so on, which comes to 270 for the
// present list. This counts entries and does not look at the codes. It equals the highest code
// plus one only because the codes run from 0 without gaps; with a skipped code, an array of this
// size indexed by code would be too short for the last warning. As a constexpr value it can serve
// as an array bound.
constexpr int32_t cKeisanWarningCount = 0 KEISAN_WARNINGS(KEISAN_WARNING_ONE);
#undef KEISAN_WARNING_ONE

// The code a warning is stored with.
constexpr int16_t WarningCode(TCalcWarning W) { return static_cast<int16_t>(W); }

// The warning Offset places after First in its group.
constexpr TCalcWarning WarningAfter(TCalcWarning First, int Offset) {
    // The addition is done in int and cast back with no check, so the caller must keep Offset
    // inside the group; one step too many silently names the next group's warning. The meaning of
    // an offset also differs between groups. From LineSeismicYPlus (51) offset 1 gives
    // LineSeismicXPlus (52), as the line checks run Y+, X+, Y-, X-, while from SpanSeismicYPlus
    // (63) offset 1 gives SpanSeismicYMinus (64), as the span checks run Y+, Y-, X+, X-. In both
    // of these families offset 4 leads from a seismic warning to the wind warning of the same
    // direction.
    return static_cast<TCalcWarning>(WarningCode(First) + Offset);
}

// The warning of load case 0 (長期), 2 (積雪時長期) or 3 (積雪時短期) in a
// group of three that starts with its case-0 warning.
constexpr TCalcWarning LoadCaseWarning(TCalcWarning Long, int Case) {
    // Load cases 2 and 3 sit at offsets 1 and 2, because the case numbers skip 1 while the codes
    // do not. With MemberShearLong (109), case 0 gives 109, case 2 gives 110 and case 3 gives 111.
    // Case 1 would also give 109, so it must not be passed in expecting a warning of its own. The
    // group really needs three entries: EccentricFoundationBeamLong (205) has only two, and case 3
    // there would land on 207, which belongs to the cross foundation beams. The local wind
    // entries, such as 112, are out of reach of these cases.
    return WarningAfter(Long, Case == 0 ? 0 : Case - 1);
}

// Whether a stored code lies in the run of codes First..Last.
constexpr bool WarningBetween(int16_t Code, TCalcWarning First, TCalcWarning Last) {
    // Both ends are included, so the run from MemberShearLong to MemberShearLocalWind accepts 109
    // to 112 and rejects 113. The code is taken as a raw number, so a stored value without an
    // enumerator can be tested without a cast. If First has the higher code, nothing matches. A
    // run says nothing about kind: SillNoFixing to SillBendMinus (149 to 153) mixes notices and
    // failed checks. A warning inserted into a run by code would be caught by every test that
    // spans it.
    return Code >= WarningCode(First) && Code <= WarningCode(Last);
}
