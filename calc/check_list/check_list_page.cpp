/*
 * Turns the calculation results held under one root into the rows of a single tree page. The
 * registered fill function builds a short-lived object for each request. Its constructor resolves
 * the page key to an element kind and a list of related elements, and Run then chooses the
 * sections by that kind and by the calculation kind K. The sections shown here each walk one
 * result list, skip what the key does not ask for, and append a heading with label, value and unit
 * rows. They share the found flag, which the room, roof, wall and brace sections set and Run reads
 * afterwards, so those four must come before the member part.
 */
#include "calc/check_list/check_list_page.h"

#include <algorithm>

#include "calc/check_list/check_list_model.h"
#include "calc/check_list/check_list_rows.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "core/settings/project_settings.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"
#include "platform/text_field.h"

using namespace CheckRows;

// The fill object keeps references to all its arguments except the key, and lives only for this
// one statement, so nothing is retained after the call. Rows are appended and the page is not
// cleared here; the caller must hand in an emptied tree, or the old rows would stay above the new
// ones.
void FillCheckListSectionPage(TCheckTree& Page, const BuildingModel& Building, TKeisanMain& Root,
                              const TDataWorkKouzou& Settings, int32_t Key) {
    TCheckListPageFill(Building, Page, Root, Settings, Key).Run();
}

void InstallCheckListSectionPages() { SetCheckListSectionFill(&FillCheckListSectionPage); }

namespace {

// A free function rather than a method, because it runs in the constructor's initialiser list
// before the object is complete. A key below 1 gives 0 without a lookup. An Exception from the
// lookup also gives 0, so a key that no longer resolves still gets a page instead of failing in
// the constructor.
uint8_t KindOfKey(const BuildingModel& Building, int32_t Key) {
    if (Key < 1) return 0;
    try {
        TBuzaiInfoRec info;
        FillMemberInfo(Building, Key, info);
        return info.Kind;
    } catch (const Exception&) {
        return 0;
    }
}

}  // namespace

// Only the low byte of KeisanRoute is kept as K, so 0x0102 would count as calculation kind 2.
// Inside the initialiser list the name Building means the parameter, not the member.
TCheckListPageFill::TCheckListPageFill(const BuildingModel& Building, TCheckTree& Page, TKeisanMain& Root,
                                       const TDataWorkKouzou& Settings, int32_t PageKey)
    : Building(Building),
      T(Page),
      R(Root),
      Key(PageKey),
      K(static_cast<uint8_t>(Settings.KeisanRoute & 0xFF)),
      KeyKind(KindOfKey(Building, PageKey)),
      N(Building.Info.FloorCount) {
    // For -1 and 0 the related list stays empty. With -1 that does not matter, since the sections
    // skip the filter. With 0 OneElement() is still true, so IsRelated refuses every element.
    if (Key < 1) return;
    // The element itself, what its member connects to and the members of a
    // counterweight it stands for.
    fRelated.push_back(Key);
    // A negative index means the key has no section check, and the page then relies on the key
    // itself and the counterweight below. Targets are appended without a duplicate check;
    // IsRelated only asks for membership, but RelatedElementKeys would show a repeat.
    const int32_t m = R.SectionChecks.IndexOfId(Key);
    if (m >= 0) {
        const TDSantei& d = *R.SectionChecks.GetItem(m);
        for (int32_t i = 0; i < d.Connects.Count(); ++i) fRelated.push_back(d.Connects.GetItem(i)->TargetOfsIndex);
    }
    const int32_t c = R.CounterWeights.IndexOfId(Key);
    if (c >= 0) {
        const TList_Longint& members = R.CounterWeights.GetItem(c)->LowerColumns;
        // Only members not yet listed are added. Key 7 with connections 9 and 9 and lower columns
        // 9 and 12 ends as 7, 9, 9, 12.
        for (int32_t i = 0; i < members.Count(); ++i)
            if (!IsRelated(members.Items()[i])) fRelated.push_back(members.Items()[i]);
    }
}

// A section adds its heading before it looks for a match. A wall key without a wall result
// therefore leaves an empty wall heading, keeps the found flag false and goes on into the member
// part. With a result, the flag is set and that part is skipped.
void TCheckListPageFill::Run() {
    // Key 0 names the page "断面算定" but filters like an element key.
    if (Key == -1 || KeyKind == kKindRoom) Rooms();
    if (Key == -1 || KeyKind == kKindRoofFace) Roofs();
    if (Key == -1 || KeyKind == kKindWall) Walls();
    if (Key == -1 || KeyKind == kKindHiuchi) Braces();
    // Tested once for the whole block, so a later change of the flag inside it has no effect on
    // the sections that follow. For key -1 the flag is set as well, but the first half of the test
    // lets the block run regardless.
    if (Key == -1 || !fFound) {
        Members();
        // K and the element kind narrow the block independently. With key -1, K 2 leaves only
        // Members here, while K 3 leaves Members, ColumnJoints, BeamJoints, Foundations,
        // ColumnLegs and MatFoundations. K 0 and 1 run all of them.
        if ((K == 0 || K == 1) && KeyKind != kKindSill && KeyKind != kKindSleeper) CounterWeights();
        if (K != 2) ColumnJoints();
        if (K == 0 || K == 1) RoofJoints();
        if (K != 2 && KeyKind != kKindSumigi && KeyKind != kKindTanigi) BeamJoints();
        if ((K == 0 || K == 1) && KeyKind != kKindSleeper) Sills();
        if (K != 2) {
            Foundations();
            if (KeyKind != kKindSill && KeyKind != kKindSleeper) ColumnLegs();
            MatFoundations();
        }
        if (K == 0 || K == 1) BeamReductions();
    }
    // Stands outside the block above, so a column key gets these rows whatever the found flag
    // says. K 1 is the one kind from 0 to 3 that omits them.
    if ((K == 0 || K == 2 || K == 3) && (Key == -1 || KeyKind == kKindColumn)) NValues();
}

TCheckNode* TCheckListPageFill::I(TCheckNode* P, std::string_view Name, int64_t V, std::string_view Unit) {
    return Add(P, Name, Int(V), Unit);
}

std::string TCheckListPageFill::KindName(int32_t OfsIndex) const {
    return Guard([&] {
        TBuzaiInfoRec info;
        FillMemberInfo(Building, OfsIndex, info);
        // A lookup can succeed and still report no element; that case is answered here so that
        // ElementKindName is not asked for a name of it.
        if (info.Kind == kKindNoElement) return std::string(cUnknown);
        return ElementKindName(info.Kind);
    });
}

TCheckNode* TCheckListPageFill::MemberNode(TCheckNode* P, int32_t OfsIndex) {
    return Add(P, KindName(OfsIndex) + " [" + Int(ElementNumber(OfsIndex)) + "]", MemberJumpKey(Building, OfsIndex));
}

// The list holds element addresses, so callers pass the result of OfsAddress and not the bare
// record index of a room, roof, wall or brace.
bool TCheckListPageFill::IsRelated(int32_t OfsIndex) const {
    return std::find(fRelated.begin(), fRelated.end(), OfsIndex) != fRelated.end();
}

// To be called after the rows of an element are in place, because nodes added later are not
// covered by the expansion. When several related elements match, each one calls it again and so
// opens its own rows too.
void TCheckListPageFill::Reveal(TCheckNode* Section) {
    ExpandCheckNodeAll(Section);
    T.TopItem = Section;
}

// Rooms ---------------------------------------------------------------------

void TCheckListPageFill::BendCheckRows(TCheckNode* P, const TKeisanBendCheck& C, std::string_view Member) {
    // A string_view cannot be joined to a literal with +, hence the copy. The member name becomes
    // a label prefix: "根太" gives "根太制限比率" and "根太制限値".
    const std::string m(Member);
    F(P, "断面係数Ｚ", C.Z, "㎜3");
    F(P, "断面２次モーメントＩ", C.I, "㎜4");
    F(P, "ヤング係数Ｅ", C.E, "N/㎜2");
    F(P, "寸法効果係数Kz", C.Kz);
    F(P, "曲げ基準強度Fb", C.Fb, "N/㎜2");
    TCheckNode* fb = Add(P, "曲げ許容応力度fb");
    for (int c = 0; c < 4; ++c) F(fb, LoadCaseNames[c], C.AllowBendStress[static_cast<size_t>(c)], "N/㎜2");
    F(P, "最大スパンＬ", C.Span, "㎜");
    // Load case 1 is left out of these groups and of the flags below, although the allowable
    // stress above lists all four cases. The case number indexes both the names and the values, so
    // the gap must be kept as 0, 2, 3 and not renumbered.
    auto cases = [&](std::string_view Name, const TKeisanBendCheck::TCases& V, std::string_view Unit) {
        TCheckNode* g = Add(P, Name);
        for (int c : {0, 2, 3}) F(g, LoadCaseNames[c], V[static_cast<size_t>(c)], Unit);
    };
    auto flags = [&](std::string_view Name, const TKeisanBendCheck::TCaseFlags& V) {
        TCheckNode* g = Add(P, Name);
        for (int c : {0, 2, 3}) B(g, LoadCaseNames[c], V[static_cast<size_t>(c)]);
    };
    cases("曲げ用分布荷重Ｗ", C.BendLoadW, "Ｎ");
    cases("曲げモーメントＭ", C.Moment, "N･㎜");
    cases("曲げ応力度σb", C.BendStress, "N/㎜2");
    flags("曲げ判定", C.BendVerdict);
    cases("たわみ用分布荷重Ｗ", C.DeflLoadW, "Ｎ");
    cases("たわみδ", C.Deflection, "㎜");
    cases(m + "制限比率", C.DeflLimitRatio, {});
    flags(m + "たわみ制限フラグ", C.DeflLimitFlag);
    cases(m + "制限値", C.DeflLimitMm, "㎜");
    cases(m + "変形増大係数", C.CreepFactor, {});
    cases("たわみ制限値", C.DeflLimit, "㎜");
    flags("たわみ判定", C.DeflVerdict);
}

void TCheckListPageFill::Rooms() {
    // Static, so that the array behind the initializer_list lives as long as the list itself. The
    // position of a name is its kind code, so the order must not change.
    static const std::initializer_list<const char*> roomKinds = {"部屋", "ベランダ", "吹抜け", "床構面専用", "部屋Ex"};
    TCheckNode* top = Top("部屋");
    for (int32_t i = 0; i < R.Rooms.Count(); ++i) {
        const TKeisanRoom& d = *R.Rooms.GetItem(i);
        if (OneElement() && !IsRelated(OfsAddress(kBaseRoom, d.RoomIndex))) continue;
        // Set before the building record is read. A result whose room can no longer be looked up
        // still counts as found and still suppresses the member part.
        fFound = true;
        // Fallbacks for a failed lookup. The caption is replaced first and the jump key last, so a
        // failure while making the key keeps the full caption and loses only the key.
        std::string caption = "部屋" + Int(d.RoomIndex) + " [?]";
        std::string key = cUnknown;
        try {
            const TRoomRec r = Building.Rooms[d.RoomIndex];
            const std::string name = r.AttrText.str();
            caption = "部屋" + Int(d.RoomIndex) + " [" + CodeCaption(roomKinds, r.RoomKind) + " '" +
                      name.substr(0, Cp932FitLength(name, 100)) + "']";
            TPoint2D ring[40];
            // Bounded by the size of ring: an outline with 45 points is cut to its first 40.
            const int n = std::min<int>(r.PointCount, 40);
            for (int p = 0; p < n; ++p) ring[p] = r.Outline[static_cast<size_t>(p)];
            key = RingJumpKey(r.Floor, ring, n);
        } catch (const Exception&) {
        }
        TCheckNode* n = Add(top, caption, key);
        F(n, "面積Ａ", d.Area, "㎡");
        if (K != 2) {
            Add(n, "天井仕上荷重名称", d.CeilingLoadName);
            F(n, "天井単位荷重Ｇ", d.CeilingLoad, "N/㎡");
            Add(n, "床仕上荷重名称", d.FloorLoadName);
            F(n, "床単位荷重Ｇ", d.FloorLoad, "N/㎡");
            Add(n, "用途名称", d.UseName);
            F(n, "床単位積載荷重Ｐ(床用)", d.LiveLoadFloor, "N/㎡");
            F(n, "床単位積載荷重Ｐ(梁用)", d.LiveLoadBeam, "N/㎡");
            F(n, "床単位積載荷重Ｐ(地震用)", d.LiveLoadSeismic, "N/㎡");
            F(n, "単位積雪荷重Ｓ", d.SnowLoad, "N/㎡");
        }
        TCheckNode* g = Add(n, "構面");
        Add(g, "構面記号", d.DiaphragmSymbol);
        Add(g, "構面名称", d.DiaphragmName);
        Add(g, "根太端部", CodeCaption({"なし", "落込み", "半欠き", "転ばし"}, d.JoistEndKind));
        F(g, "根太ピッチ", d.JoistPitch, "㎜");
        F(g, "水平構面倍率", d.DiaphragmMultiplier, "倍");
        F(g, "システム係数Fsys", d.SystemFactor);
        F(g, "せん断変形角", d.ShearAngle, "1/rad");
        // Without a joist check there is no joist group at all, rather than one with empty values.
        if (d.JoistCheck != 0) BendCheckRows(Add(n, "根太"), d.Joist, "根太");
        if (OneElement()) Reveal(top);
    }
}

void TCheckListPageFill::Roofs() {
    TCheckNode* top = Top("屋根");
    for (int32_t i = 0; i < R.RoofFaces.Count(); ++i) {
        const TKeisanRosu& d = *R.RoofFaces.GetItem(i);
        if (OneElement() && !IsRelated(OfsAddress(kBaseRoofFace, d.FaceIndex))) continue;
        fFound = true;
        // The caption needs only the index from the result, so here, unlike in Rooms, the building
        // record serves just the jump key.
        const std::string key = Guard([&] {
            const TRoofFaceRec r = Building.RoofFaces[d.FaceIndex];
            TPoint2D ring[51];
            // A copy: the record is packed, a reference to its field misaligned.
            const int count = r.PointCount;
            // Bounded at both ends: a count of 60 gives 51 and a negative one gives 0, so the loop
            // cannot write past ring.
            const int n = std::clamp(count, 0, 51);
            for (int p = 0; p < n; ++p) ring[p] = r.Outline[static_cast<size_t>(p)];
            return RingJumpKey(r.Floor, ring, n);
        });
        TCheckNode* n = Add(top, "屋根" + Int(d.FaceIndex), key);
        F(n, "水平投影面積Ａ", d.Area, "㎡");
        F(n, "勾配角度", d.SlopeAngle, "Rad");
        F(n, "勾配分子", d.SlopeRise);
        F(n, "勾配分母", d.SlopeRun);
        if (K != 2) {
            F(n, "屋根形状係数μb", d.ShapeFactorMu, "μb");
            Add(n, "仕上げ荷重名称", d.FinishLoadName);
            F(n, "単位固定荷重Ｇ", d.FinishLoad, "N/㎡");
            Add(n, "もや荷重名称", d.PurlinLoadName);
            F(n, "もや単位固定荷重Ｇ", d.PurlinLoad, "N/㎡");
            F(n, "単位積雪荷重Ｓ", d.SnowLoad, "N/㎡");
        }
        TCheckNode* g = Add(n, "構面");
        Add(g, "構面記号", d.DiaphragmSymbol);
        Add(g, "構面名称", d.DiaphragmName);
        Add(g, "垂木端部", CodeCaption({"なし", "落込み", "半欠き", "転ばし"}, d.RafterEndKind));
        F(g, "垂木ピッチ", d.RafterPitch, "㎜");
        F(g, "屋根構面倍率", d.DiaphragmMultiplier, "倍");
        F(g, "システム係数", d.SystemFactor);
        F(g, "せん断変形角", d.ShearAngle, "1/rad");
        // g is moved on to each new group in turn. A row belongs to the group most recently
        // assigned, so moving a row across one of these assignments changes its parent.
        g = Add(n, "接合部");
        Add(g, "軒桁接合部記号", d.EaveJointSymbol);
        Add(g, "軒桁接合部名称", d.EaveJointName);
        F(g, "軒桁接合部短期許容耐力Ta", d.EaveJointTa, "Ｎ");
        Add(g, "母屋接合部記号", d.PurlinJointSymbol);
        Add(g, "母屋接合部名称", d.PurlinJointName);
        F(g, "母屋接合部短期許容耐力Ta", d.PurlinJointTa, "Ｎ");
        g = Add(n, "屋根ふき材");
        Add(g, "屋根ふき材記号", d.RoofingSymbol);
        Add(g, "屋根ふき材名称", d.RoofingName);
        F(g, "短期許容引き上げ荷重", d.RoofingUpliftAllow);
        F(g, "屋根ふき材判定値", d.RoofingRatio);
        B(g, "屋根ふき材判定", d.RoofingVerdict);
        static const char* const parts[5] = {"(軒先)", "(片流れ上端)", "(屋根面)", "(陸屋根面)", "(けらば)"};
        g = Add(n, "風力係数");
        for (size_t w = 0; w < 5; ++w)
            F(g, std::string("風力係数Cf") + parts[w], d.ForceCoefficient[w], w == 0 ? "N/㎡" : "");
        TCheckNode* wind = Add(n, "単位風圧力");
        for (size_t w = 0; w < 5; ++w) F(wind, std::string("単位風圧力") + parts[w], d.UnitWindPressure[w]);
        // The rows after this block are added whether or not the rafter was checked. With
        // RafterCheck 0 they hang below the wind pressure group; otherwise they follow the bending
        // rows in the rafter group.
        TCheckNode* rows = wind;
        if (d.RafterCheck != 0) {
            rows = Add(n, "垂木");
            BendCheckRows(rows, d.Rafter, "垂木");
        }
        F(rows, "軒の出寸法a", d.EaveOverhang, "㎜");
        F(rows, "片流れ上端の出寸法b", d.UpperEndOverhang, "㎜");
        F(rows, "垂木ωD", d.OmegaD, "N/㎜");
        // Stops at four although parts has five names: the ω values have no row for the last one,
        // "(けらば)".
        for (size_t w = 0; w < 4; ++w) {
            F(rows, std::string("垂木ωw") + parts[w], d.OmegaW[w], "N/㎜");
            F(rows, std::string("垂木ω") + parts[w], d.Omega[w], "N/㎜");
        }
        F(rows, "軒の最大曲げモーメントＭ", d.EaveMoment, "N･㎜");
        F(rows, "軒の曲げ応力度σb", d.EaveBendStress, "N/㎜2");
        B(rows, "軒の曲げ判定", d.EaveBendVerdict);
        F(rows, "片流れ上端の最大曲げモーメントＭ", d.UpperEndMoment, "N･㎜");
        F(rows, "片流れ上端の曲げ応力度σb", d.UpperEndBendStress, "N/㎜2");
        B(rows, "片流れ上端の曲げ判定", d.UpperEndBendVerdict);
        F(rows, "垂木・軒桁接合部の引抜力Ｒ", d.EaveJointPullOut, "Ｎ");
        F(rows, "垂木・片流れ棟接合部の引抜力Ｒ", d.RidgeJointPullOut, "Ｎ");
        B(rows, "垂木・軒桁接合部の引抜判定", d.EaveJointVerdict);
        F(rows, "垂木・母屋接合部の引抜力Ｒ", d.PurlinJointPullOut, "Ｎ");
        B(rows, "垂木・母屋接合部の引抜判定", d.PurlinJointVerdict);
        if (OneElement()) Reveal(top);
    }
}

// Walls and braces ------------------------------------------------------------

void TCheckListPageFill::Walls() {
    // The position is the wall type code. The two empty texts keep places 6 and 7, so that code 8
    // gives "パラペット壁" and 9 gives "間仕切り壁".
    static const std::initializer_list<const char*> wallKinds = {"外壁", "内壁", "垂れ壁", "腰壁", "ﾍﾞﾗﾝﾀﾞ壁",
                                                                 "妻壁", "",     "",       "パラペット壁", "間仕切り壁"};
    TCheckNode* top = Top("壁");
    for (int32_t i = 0; i < R.Walls.Count(); ++i) {
        TKeisanWall& d = *R.Walls.GetItem(i);
        const int32_t ofs = OfsAddress(kBaseWall, d.WallIndex);
        if (OneElement() && !IsRelated(ofs)) continue;
        fFound = true;
        const std::string kind = Guard([&] {
            const TWallRec w = Building.Walls[d.WallIndex];
            // A type beyond the table gives an empty text instead of reading past the end; type 12
            // would leave the brackets with only the direction arrow.
            return w.WallType < wallKinds.size() ? std::string(wallKinds.begin()[w.WallType]) : std::string();
        });
        TCheckNode* n = Add(top, "壁" + Int(d.WallIndex) + " [" + kind + " " +
                                     DirectionArrowText(d.StartX, d.StartY, d.EndX, d.EndY) + "]",
                            MemberJumpKey(Building, ofs));
        if (K != 2) {
            Add(n, "軸組名称", d.FrameName);
            F(n, "軸組単位固定荷重Ｇ", d.FrameLoad, "N/㎡");
        }
        // The two faces are parallel sets of fields ending in 1 and 2, not an array. Each row
        // picks its side through a, so a new row needs both fields in the right order.
        for (int face = 0; face < 2; ++face) {
            const bool a = face == 0;
            TCheckNode* g = Add(n, a ? "面材１" : "面材２");
            if (K != 2) {
                Add(g, "仕上名称", a ? d.FinishName1 : d.FinishName2);
                F(g, "仕上単位固定荷重Ｇ", a ? d.FinishLoad1 : d.FinishLoad2, "N/㎡");
            }
            Add(g, "記号", a ? d.PanelSymbol1 : d.PanelSymbol2);
            Add(g, "名称", a ? d.PanelName1 : d.PanelName2);
            F(g, "倍率", a ? d.PanelMult1 : d.PanelMult2, "倍");
            F(g, "換算倍率", a ? d.PanelConvMult1 : d.PanelConvMult2, "倍");
            F(g, "幅最小値制限", a ? d.PanelMinWidth1 : d.PanelMinWidth2, "㎜");
            F(g, "高さ/幅比制限", a ? d.PanelMaxHWRatio1 : d.PanelMaxHWRatio2);
            F(g, "せん断変形角", a ? d.PanelShearAngle1 : d.PanelShearAngle2, "1/rad");
            F(g, "釘配列低減係数", a ? d.PanelNailFactor1 : d.PanelNailFactor2);
            Add(g, "壁種類", CodeCaption({"土塗壁", "大壁用", "真壁用"}, a ? d.PanelWallType1 : d.PanelWallType2));
            Add(g, "壁分類", CodeCaption({"令46条", "建告1100号", "詳細計算", "試験"}, a ? d.PanelClass1 : d.PanelClass2));
            F(g, "面材貼高さ", a ? d.PanelHeight1 : d.PanelHeight2, "㎜");
            F(g, "有効面材高さ", a ? d.PanelEffHeight1 : d.PanelEffHeight2, "㎜");
            Add(g, "耐力種類", CodeCaption({"耐力", "準耐力", "腰壁等", "非耐力"}, a ? d.StrengthKind1 : d.StrengthKind2));
            F(g, "有効倍率", a ? d.PanelEffMult1 : d.PanelEffMult2, "倍");
        }
        TCheckNode* g = Add(n, "筋かい");
        if (K != 2) {
            F(g, "体積Ｖ", d.BraceVolume, "mm3");
            F(g, "比重", d.BraceDensity);
            F(g, "固定荷重Ｇ", d.BraceLoad, "N");
        }
        F(g, "高さ幅比", d.BraceHWRatio);
        B(g, "無効", d.BraceInvalid);
        Add(g, "倍率名称", d.BraceMultName);
        F(g, "倍率", d.BraceMult, "倍");
        if (K != 2) {
            F(g, "倍率(圧縮時)", d.BraceMultComp, "倍");
            F(g, "倍率(引張時)", d.BraceMultTens, "倍");
        }
        Add(g, "接合部仕様", d.BraceJointSpec);
        F(n, "延長－側X", d.StartX, "座標");
        F(n, "延長－側Y", d.StartY, "座標");
        F(n, "延長＋側X", d.EndX, "座標");
        F(n, "延長＋側Y", d.EndY, "座標");
        F(n, "長さＬ", d.Length, "㎜");
        F(n, "横架材間内法", d.ClearHeight, "㎜");
        F(n, "横架材天端間寸法", d.TopToTopHeight, "㎜");
        F(n, "横架材芯間寸法", d.CentreHeight, "㎜");
        F(n, "階高/幅比", d.StoreyHWRatio);
        F(n, "上側Ｈ", d.UpperH, "㎜");
        F(n, "下側Ｈ", d.LowerH, "㎜");
        if (K != 2) {
            F(n, "上側面積Ａ", d.UpperArea, "㎡");
            F(n, "下側面積Ａ", d.LowerArea, "㎡");
            F(n, "上側荷重Ｇ", d.UpperLoad, "Ｎ");
            F(n, "下側荷重Ｇ", d.LowerLoad, "Ｎ");
        }
        F(n, "壁倍率(46条)", d.WallMult46, "倍");
        F(n, "壁倍率(Ｎ値計算)", d.WallMultN, "倍");
        F(n, "壁倍率(性能表示)", d.WallMultPerf, "倍");
        // Dir is the number the wall getters expect: 0 for N, 1 for Y, 2 for X. The apportioning
        // ratio and the effective values exist as rows for X and Y only. With K 2, X and Y get
        // five rows each and N gets four.
        auto direction = [&](TCheckNode* P, int Dir) {
            const bool xy = Dir != 0;
            if (xy && K != 2) {
                F(P, "筋かい等価壁倍率((+)方向)", d.GetBraceEqMultPlus(Dir), "倍");
                F(P, "筋かい等価壁倍率((-)方向)", d.GetBraceEqMultMinus(Dir), "倍");
            }
            if (xy) F(P, "按分率", d.GetApportionRatio(Dir));
            F(P, "壁倍率((+)方向)", d.GetWallMultPlus(Dir), "倍");
            F(P, "壁倍率((-)方向)", d.GetWallMultMinus(Dir), "倍");
            F(P, Dir == 1 ? "壁量(46条)[Y]" : "壁量(46条)", d.GetWallQty46(Dir), "㎜");
            F(P, "壁量(性能表示)", d.GetWallQtyPerf(Dir), "㎜");
            // The row order carries meaning, because the two early returns cut the list short.
            // Anything added below this line is missing for K 2, and anything below the next
            // return is missing for N as well.
            if (K == 2) return;
            F(P, "壁量((+)方向)", d.GetWallQtyPlus(Dir), "㎜");
            F(P, "壁量((-)方向)", d.GetWallQtyMinus(Dir), "㎜");
            F(P, "許容せん断耐力ΔQa(+方向)", d.GetAllowShearDQaPlus(Dir), "N/ｍ");
            F(P, "許容せん断耐力ΔQa(-方向)", d.GetAllowShearDQaMinus(Dir), "N/ｍ");
            F(P, "許容耐力Pa((+)方向)", d.GetAllowCapPlus(Dir), "Ｎ");
            F(P, "許容耐力Pa((-)方向)", d.GetAllowCapMinus(Dir), "Ｎ");
            if (!xy) return;
            F(P, "有効許容耐力Pa((+)方向)", d.GetEffAllowCapPlus(Dir), "Ｎ");
            F(P, "有効許容耐力Pa((-)方向)", d.GetEffAllowCapMinus(Dir), "Ｎ");
            F(P, "有効せん断剛性Ｋ((+)方向)", d.GetEffShearStiffPlus(Dir), "N/ｍ");
            F(P, "有効せん断剛性Ｋ((-)方向)", d.GetEffShearStiffMinus(Dir), "N/ｍ");
        };
        direction(Add(n, "N方向"), 0);
        F(n, "せん断変形角((+)方向)", d.ShearAnglePlus, "1/rad");
        F(n, "せん断変形角((-)方向)", d.ShearAngleMinus, "1/rad");
        F(n, "梁上剛性低減係数(+)方向", d.BeamStiffRedPlus);
        F(n, "梁上剛性低減係数(-)方向", d.BeamStiffRedMinus);
        // X comes before Y on the page although its number is the higher one; the caption and the
        // number must be changed together.
        direction(Add(n, "X方向"), 2);
        direction(Add(n, "Y方向"), 1);
        if (OneElement()) Reveal(top);
    }
}

// Unlike the other three input sections this one does not look at K, so the dead load row appears
// for K 2 as well.
void TCheckListPageFill::Braces() {
    TCheckNode* top = Top("火打ち");
    for (int32_t i = 0; i < R.Braces.Count(); ++i) {
        const TKeisanHiuc& d = *R.Braces.GetItem(i);
        const int32_t ofs = OfsAddress(kBaseHiuchi, d.BraceIndex);
        if (OneElement() && !IsRelated(ofs)) continue;
        fFound = true;
        TCheckNode* n = Add(top, "火打ち" + Int(d.BraceIndex), MemberJumpKey(Building, ofs));
        F(n, "始点接続材背", d.StartDepth, "㎜");
        F(n, "終点接続材背", d.EndDepth, "㎜");
        F(n, "平均接続材背", d.AvgDepth, "㎜");
        F(n, "始点接続材幅", d.StartWidth, "㎜");
        F(n, "終点接続材幅", d.EndWidth, "㎜");
        F(n, "平均接続材幅", d.AvgWidth, "㎜");
        F(n, "隅長さ", d.CornerLength, "㎜");
        F(n, "体積", d.Volume, "㎜3");
        F(n, "比重", d.SpecificGravity);
        F(n, "固定荷重Ｇ", d.DeadLoad, "Ｎ");
        if (OneElement()) Reveal(top);
    }
}
