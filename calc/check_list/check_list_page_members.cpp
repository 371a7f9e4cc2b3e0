// The member part of the section-check page: one node per checked member,
// grouped by element kind, with its ends, connections, supports, bearing,
// wind sections and sections.

#include <array>

#include "calc/check_list/check_list_page.h"
#include "calc/check_list/check_list_rows.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "model/access/member_info.h"
#include "model/tables/element_kinds.h"
#include "platform/exceptions.h"

using namespace CheckRows;

namespace {

// Kinds that pass this test get buckling rows in place of the bearing, wind, deflection and
// bending groups. Members() evaluates it once per record and hands the result down as Post, so
// adding a kind here changes both MemberDetails and Sections.
bool IsPost(uint8_t Kind) { return Kind == kKindColumn || Kind == kKindTuka || Kind == kKindKisoTuka; }

// Captions for the connection face codes, listed in code order: 0 is なし, 5 is 始点小口 and 7 is 側面0. A
// new face has to go where its code falls, because inserting one earlier would shift the caption
// of each later code. The backing array lives as long as this namespace-scope object, so the list
// stays valid for all later calls.
const std::initializer_list<const char*> cFaces = {"なし",     "上",       "下",     "右",      "左",     "始点小口",
                                                   "終点小口", "側面0", "側面90", "側面180", "側面270"};

}  // namespace

// Makes one pass over the section checks and creates each kind's group when its first member turns
// up. Groups therefore appear in the order their kinds are first met, not sorted by kind, and a
// kind without listed members gets no group.
void TCheckListPageFill::Members() {
    // One slot for each possible uint8_t value, so kind can index the array without a range check.
    // The braces set all slots to null, which is how the loop recognises a group that has not been
    // created yet.
    std::array<TCheckNode*, 256> groups{};
    for (int32_t i = 0; i < R.SectionChecks.Count(); ++i) {
        const TDSantei& d = *R.SectionChecks.GetItem(i);
        // The filter runs before any group is touched, so a record left out here can't leave an
        // empty group behind.
        if (OneElement() && !IsRelated(d.OfsIndex)) continue;
        // Kind 0 doubles as the mark for a failed lookup. If FillMemberInfo throws an Exception,
        // the assignment after it is skipped, kind stays 0, and the record is still listed, under
        // the cUnknown group.
        uint8_t kind = 0;
        try {
            TBuzaiInfoRec info;
            FillMemberInfo(Building, d.OfsIndex, info);
            kind = info.Kind;
        } catch (const Exception&) {
        }
        // A reference into the array, so the node created on the next line is remembered for later
        // records of the same kind.
        TCheckNode*& group = groups[kind];
        if (!group) group = Top(kind == 0 ? std::string(cUnknown) : ElementKindName(kind));
        TCheckNode* node = MemberNode(group, d.OfsIndex);
        // Filled by MemberInfo through its reference parameter. MemberDetails later appends two
        // more rows to that same node, so MemberInfo has to run first.
        TCheckNode* info = nullptr;
        MemberInfo(node, d, info);
        if (K == 2) {
            // Only the member records: the group opens one level, its
            // members' groups stay closed.
            group->Expanded = true;
            // The levels are member, its 部材情報 node, and that node's children such as 基準強度 and
            // 許容応力度. The loop repeats for every record and goes over members already handled, so
            // after the last record of a group all its members are closed.
            for (const auto& m : group->Children)
                for (const auto& c : m->Children)
                    for (const auto& g : c->Children) g->Expanded = false;
            // Assigned once per listed record, so the group of the last listed record is the one
            // that remains at the top.
            T.TopItem = group;
            continue;
        }
        // Not reached when the branch above has run, so in that case the tree holds nothing beyond
        // the rows MemberInfo adds.
        MemberDetails(node, info, d, IsPost(kind), kind);
    }
}

// Adds the 部材情報 node and returns it through Info, so that the caller can pass it on for further
// rows. The values are read from the record or its getters; no strength is worked out here.
void TCheckListPageFill::MemberInfo(TCheckNode* P, const TDSantei& D, TCheckNode*& Info) {
    TCheckNode* n = Info = Add(P, "部材情報");
    I(n, "部材オフセットIndex", D.OfsIndex);
    F(n, "Ｗ", D.Width, "㎜");
    F(n, "Ｈ", D.Height, "㎜");
    F(n, "Ｌ", D.Length, "㎜");
    F(n, "勾配角度", D.SlopeAngle, "Rad");
    F(n, "断面積Ａ", D.Area, "㎜2");
    F(n, "比重", D.SpecificGravity);
    F(n, "ヤング係数E", D.YoungE, "N/㎜2");
    // This group also takes the material, the grade, the section properties and the size factors,
    // all the way down to Fby. The variable g is then reused for the allowable stresses.
    TCheckNode* g = Add(n, "基準強度");
    F(g, "圧縮基準強度Fc", D.BaseFc, "N/㎜2");
    F(g, "引張基準強度Ft", D.BaseFt, "N/㎜2");
    F(g, "曲げ基準強度Fb", D.BaseFb, "N/㎜2");
    F(g, "曲げ基準強度Fb(幅方向)", D.BaseFbWidth, "N/㎜2");
    F(g, "せん断基準強度Fs", D.BaseFs, "N/㎜2");
    F(g, "めり込み基準強度Fcv", D.BaseFcv, "N/㎜2");
    Add(g, "材料", D.Material);
    Add(g, "規格", D.Grade);
    F(g, "形状係数α", D.ShapeFactorAlpha);
    F(g, "断面係数Zx", D.Zx, "㎜3");
    F(g, "断面係数Zy", D.Zy, "㎜3");
    F(g, "断面２次モーメントIx", D.Ix, "㎜4");
    F(g, "断面２次モーメントIy", D.Iy, "㎜4");
    F(g, "断面２次半径ix", D.RadiusIx, "㎜");
    F(g, "断面２次半径iy", D.RadiusIy, "㎜");
    F(g, "寸法効果係数Kzx", D.SizeFactorKzx);
    F(g, "寸法効果係数kzy", D.SizeFactorKzy);
    F(g, "曲げ基準強度Fbx", D.BaseFbx, "N/㎜2");
    F(g, "曲げ基準強度Fby", D.BaseFby, "N/㎜2");
    g = Add(n, "許容応力度");
    // The index c picks both the caption and the values, so LoadCaseNames must keep the same case
    // order as the getters.
    for (int c = 0; c < 4; ++c) {
        TCheckNode* cn = Add(g, LoadCaseNames[c]);
        F(cn, "圧縮許容応力度fc", D.GetAllowableCompressionFc(c), "N/㎜2");
        F(cn, "引張許容応力度ft", D.GetAllowableTensionFt(c), "N/㎜2");
        F(cn, "曲げ許容応力度fbx", D.GetAllowableBendingFbx(c), "N/㎜2");
        F(cn, "曲げ許容応力度fby", D.GetAllowableBendingFby(c), "N/㎜2");
        F(cn, "せん断許容応力度fs", D.GetAllowableShearFs(c), "N/㎜2");
        F(cn, "めり込み応力度割増係数", D.GetBearingIncreaseFactor(c));
        F(cn, "めり込み許容応力度fm", D.GetAllowableBearingFm(c), "N/㎜2");
    }
}

// Adds the rest of a member's rows after its 部材情報 node. The order of the calls is the order of the
// nodes in the tree. Post drops the bearing, wind and required depth parts, and Kind further
// limits the wind sections to beams.
void TCheckListPageFill::MemberDetails(TCheckNode* P, TCheckNode* Info, const TDSantei& D, bool Post, uint8_t Kind) {
    Add(Info, "部位タイプ(応力用)", CodeCaption({"なし", "床用", "梁用"}, D.StressPartType));
    Add(Info, "Ｌ／Ｄ判定", BoolText(D.SpanDepthOk));
    TCheckNode* ends = Add(P, "端部情報");
    // Both end records must exist, since the pointers are dereferenced without a test. Index 0 is
    // the minus end here and 1 the plus end.
    for (int e = 0; e < 2; ++e) {
        const TDSanteiEdge& edge = e == 0 ? *D.EdgeMinus : *D.EdgePlus;
        TCheckNode* n = Add(ends, e == 0 ? "－側" : "＋側");
        Add(n, "仕口形状", CodeCaption({"なし", "長方形", "円"}, edge.JointShape));
        F(n, "仕口形状係数α", edge.JointAlpha);
        F(n, "仕口Ｗ", edge.JointWidth, "㎜");
        F(n, "仕口Ｈ", edge.JointHeight, "㎜");
        F(n, "仕口面積Ao", edge.JointAreaAo, "㎜2");
        F(n, "仕口断面積Ae", edge.JointAreaAe, "㎜2");
        for (int c = 0; c < 4; ++c)
            F(Add(n, LoadCaseNames[c]), "仕口せん断許容耐力Qa", edge.GetJointAllowableShearQa(c), "Ｎ");
    }
    // The row shows the number of connections and is also the parent of the connection nodes. The
    // lists below follow the same pattern, so an empty list still leaves a row with the count 0.
    TCheckNode* conns = I(P, "接続情報", D.Connects.Count());
    for (int32_t i = 0; i < D.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *D.Connects.GetItem(i);
        // The virtual case is decided first, so the kind and number of the target are not looked
        // up for it. The first connection, if virtual, is captioned "0 [仮想接続]".
        const std::string target =
            c.IsVirtual() ? std::string("仮想接続") : KindName(c.TargetOfsIndex) + " " + Int(ElementNumber(c.TargetOfsIndex));
        TCheckNode* n = Add(conns, Int(i) + " [" + target + "]");
        I(n, "接続先オフセットIndex", c.TargetOfsIndex);
        Add(n, "接続先接続面", CodeCaption(cFaces, c.TargetFace));
        Add(n, "自材接続面", CodeCaption(cFaces, c.OwnFace));
        Add(n, "荷重方向", CodeCaption({"なし", "入力", "出力"}, c.LoadDirection));
        Add(n, "接続種類", CodeCaption({"一点", "範囲"}, c.ConnectKind));
        F(n, "接続位置(－側)", c.PosMinus, "㎜");
        F(n, "接続位置(＋側)", c.PosPlus, "㎜");
        // Refers to a node of the 支持情報 list below, whose captions are the zero-based positions. A
        // value of 2 is found there under the caption 2.
        I(n, "支持情報Index", c.SupportIndex);
    }
    TCheckNode* sups = I(P, "支持情報", D.Supports.Count());
    for (int32_t j = 0; j < D.Supports.Count(); ++j) {
        const TDSanteiSPos& s = *D.Supports.GetItem(j);
        TCheckNode* n = Add(sups, Int(j));
        // The link back from a support to its connections. It is a list because one support can
        // hold several connection indexes, so the count goes on the parent row and the indexes
        // below it.
        TCheckNode* idx = I(n, "接続情報Index", s.ConnectIndexes.Count());
        for (int32_t k = 0; k < s.ConnectIndexes.Count(); ++k)
            I(idx, "接続情報Index[" + Int(k) + "]", s.ConnectIndexes.Items()[k]);
        I(n, "セクション情報Index(－側)", s.SectionMinus);
        I(n, "セクション情報Index(＋側)", s.SectionPlus);
        I(n, "セクション情報Index(支持上)", s.SectionOn);
        F(n, "固定荷重Ｇ", s.DeadLoadG, "Ｎ");
        F(n, "積載荷重(床用)Ｐ", s.FloorLiveLoadP, "Ｎ");
        F(n, "積載荷重(梁用)Ｐ", s.BeamLiveLoadP, "Ｎ");
        F(n, "積載荷重(地震用)Ｐ", s.SeismicLiveLoadP, "Ｎ");
        F(n, "積雪荷重Ｓ", s.SnowLoadS, "Ｎ");
        F(n, "局部風圧荷重Ｗ", s.LocalWindLoadW, "Ｎ");
    }
    if (!Post) {
        // Pairs each caption with the load case index given to the getters. The indexes are not
        // consecutive: 積雪長期 reads case 2 and 積雪短期 case 3, while case 1 is left out. Load, stress
        // and judgement all loop over this one table, so their rows stay in step.
        static const std::array<std::pair<const char*, int>, 3> cases = {{{"長期", 0}, {"積雪長期", 2}, {"積雪短期", 3}}};
        TCheckNode* into = I(P, "めり込み情報", D.Bearings.Count());
        for (int32_t j = 0; j < D.Bearings.Count(); ++j) {
            const TDSanteiInto& b = *D.Bearings.GetItem(j);
            TCheckNode* n = Add(into, Int(j));
            I(n, "接続先情報Index", b.TargetIndex);
            I(n, "接続先オフセットIndex", b.TargetOfsIndex);
            F(n, "固定荷重Ｇ", b.DeadLoadG, "Ｎ");
            F(n, "積載荷重(床用)Ｐ", b.FloorLiveLoadP, "Ｎ");
            F(n, "積載荷重(梁用)Ｐ", b.BeamLiveLoadP, "Ｎ");
            F(n, "積載荷重(地震用)Ｐ", b.SeismicLiveLoadP, "Ｎ");
            F(n, "積雪荷重Ｓ", b.SnowLoadS, "Ｎ");
            TCheckNode* g = Add(n, "荷重");
            for (const auto& [name, c] : cases) F(g, name, b.GetLoad(c), "Ｎ");
            F(n, "接続面積", b.ContactArea, "㎜2");
            g = Add(n, "めり込み応力度");
            for (const auto& [name, c] : cases) F(g, name, b.GetBearingStress(c), "N/㎜2");
            g = Add(n, "判定");
            for (const auto& [name, c] : cases) {
                TCheckNode* cn = Add(g, name);
                F(cn, "判定値", b.GetJudgeValue(c));
                B(cn, "判定　", b.GetJudgeOk(c));
            }
        }
        // Nested in the non-post branch, so both tests must hold. Other horizontal kinds get no
        // wind node at all, not even one with the count 0.
        if (Kind == kKindBeam) {
            TCheckNode* wind = I(P, "耐風梁セクション情報", D.WindSections.Count());
            for (int32_t j = 0; j < D.WindSections.Count(); ++j) {
                const TDSanteiWindSection& w = *D.WindSections.GetItem(j);
                TCheckNode* n = Add(wind, Int(j));
                F(n, "セクション－側位置", w.PosMinus, "㎜");
                F(n, "セクション＋側位置", w.PosPlus, "㎜");
                F(n, "欠損率", w.LossRatio, "％");
                F(n, "スパンＬ", w.SpanL, "ｍ");
                F(n, "上下階高の平均ｈ", w.MeanStoreyHeight, "ｍ");
                F(n, "風力係数Cf", w.WindForceCoefCf);
                F(n, "曲げモーメントＭ", w.MomentM, "N･ｍ");
                F(n, "曲げ応力度σb", w.BendStress, "N/㎜2");
                F(n, "応力度比", w.StressRatio);
                B(n, "判定", w.JudgeOk, {});
            }
        }
    }
    // Called between the member's lists and its final row, so the member's own 必要材せい comes after
    // the section list. The sections of a non-post member each carry a separate row with the same
    // caption.
    Sections(P, D, Post);
    if (!Post) F(P, "必要材せい", D.RequiredDepth, "㎜");
}

// Adds one node per section. The rows down to the loads at the supports are shared by all kinds,
// apart from the deflection limit and creep factor groups; after them a post gets its buckling
// list and other members get the stress groups.
void TCheckListPageFill::Sections(TCheckNode* P, const TDSantei& D, bool Post) {
    TCheckNode* list = I(P, "セクション情報", D.Sections.Count());
    for (int32_t j = 0; j < D.Sections.Count(); ++j) {
        const TDSanteiSection& s = *D.Sections.GetItem(j);
        TCheckNode* n = Add(list, Int(j));
        I(n, "支持情報Index(－側)", s.SupportMinus);
        I(n, "支持情報Index(＋側)", s.SupportPlus);
        F(n, "セクション－側位置", s.PosMinus, "㎜");
        F(n, "セクション＋側位置", s.PosPlus, "㎜");
        F(n, "支持位置(－側)", s.SupportPosMinus, "㎜");
        F(n, "支持位置(＋側)", s.SupportPosPlus, "㎜");
        // Captions in code order, with 0 for an unknown form: code 1 shows 単純ばり and code 4 shows
        // 縦材.
        Add(n, "支持形式", CodeCaption({"不明", "単純ばり", "片持ち", "面支持", "縦材"}, s.SupportForm));
        F(n, "セクション長さＬ", s.SectionLength, "㎜");
        F(n, "体積Ｖ", s.Volume, "㎜3");
        F(n, "自重Ｇ", s.SelfWeightG, "Ｎ");
        TCheckNode* ld = Add(n, "Ｌ／Ｄ");
        F(ld, "(－側)", s.SpanDepthMinus);
        B(ld, "(－側)判定", s.SpanDepthMinusOk);
        F(ld, "(支持位置間)", s.SpanDepthBetween);
        B(ld, "(支持位置間)判定", s.SpanDepthBetweenOk);
        F(ld, "(＋側)", s.SpanDepthPlus);
        B(ld, "(＋側)判定", s.SpanDepthPlusOk);
        if (!Post) {
            TCheckNode* g = Add(n, "たわみ制限");
            for (int c = 0; c < 4; ++c) F(g, LoadCaseNames[c], s.GetDeflectionLimit(c), "㎜");
            g = Add(n, "変形増大係数");
            for (int c = 0; c < 4; ++c) F(g, LoadCaseNames[c], s.GetCreepFactor(c));
        }
        TCheckNode* loss = Add(n, "欠損率");
        F(loss, "せん断用", s.LossRatioShear, "％");
        F(loss, "曲げ用", s.LossRatioBending, "％");
        F(loss, "たわみ用", s.LossRatioDeflection, "％");
        F(n, "システム係数Fsys", s.SystemFactorFsys);
        // The count is the load list's, not the number of groups below it.
        AddLoadInfoNodes(Building, &T, I(n, "荷重情報", s.Loads.Count()), s.Loads);
        F(n, "負担面積", s.TribArea, "㎡");
        F(n, "負担面積(突出部)", s.TribAreaProjecting, "㎡");
        F(n, "負担面積(軒先部)", s.TribAreaEaves, "㎡");
        F(n, "負担面積(片流れ上端)", s.TribAreaMonoTop, "㎡");
        // Adds a caption with a minus and a plus row. It captures the node n of the current
        // section by reference, so it has to be defined inside the loop.
        auto sides = [&](std::string_view Name, double Minus, double Plus) {
            TCheckNode* g = Add(n, Name);
            F(g, "－側", Minus, "Ｎ");
            F(g, "＋側", Plus, "Ｎ");
        };
        // For these getters argument 0 is the minus side and 1 the plus side.
        sides("支持位置への固定荷重Ｇ", s.GetDeadLoadAtSupport(0), s.GetDeadLoadAtSupport(1));
        sides("支持位置への積載荷重(床用)Ｐ", s.GetFloorLiveLoadAtSupport(0), s.GetFloorLiveLoadAtSupport(1));
        // The getter without a use in its name supplies the beam load (梁用); the floor and seismic
        // loads have getters of their own.
        sides("支持位置への積載荷重(梁用)Ｐ", s.GetLiveLoadAtSupport(0), s.GetLiveLoadAtSupport(1));
        sides("支持位置への積載荷重(地震用)Ｐ", s.GetSeismicLiveLoadAtSupport(0), s.GetSeismicLiveLoadAtSupport(1));
        sides("支持位置への積雪荷重Ｓ", s.GetSnowLoadAtSupport(0), s.GetSnowLoadAtSupport(1));
        sides("支持位置への局部風圧荷重Ｗ", s.GetWindLoadAtSupport(0), s.GetWindLoadAtSupport(1));
        // The continue skips the three stress groups and the section's 必要材せい row, so a post
        // section ends with its buckling list.
        if (Post) {
            Buckling(n, s);
            continue;
        }
        // Describes one of the shear, moment and deflection groups, so that a single loop can
        // write all three. Unit applies to the point values and the maximum; positions, reactions
        // and the stress row have fixed units in the loop.
        struct TStressGroup {
            const char* Caption;
            const char* CountRow;
            const char* Unit;
            // Pointer to the getter that returns the record for a load case. The three getters
            // must share this exact signature, including const and the int64_t argument.
            TDSanteiStress* (TDSanteiSection::*Record)(int64_t) const;
            // False for deflection, which leaves out the 応力度 row; the ratio, judgement and
            // required depth rows are written for all three groups.
            bool HasStress;
        };
        static const TStressGroup groups[3] = {
            {"応力たわみ情報Ｑ", "応力計算位置・値", "Ｎ", &TDSanteiSection::GetStressInfoQ, true},
            {"応力たわみ情報Ｍ", "応力計算位置", "N･㎜", &TDSanteiSection::GetStressInfoM, true},
            {"応力たわみ情報δ", "応力計算位置", "㎜", &TDSanteiSection::GetDeflectionInfo, false},
        };
        for (const TStressGroup& sg : groups) {
            TCheckNode* g = Add(n, sg.Caption);
            // Case indexes, not a count: 1, 4 and 5 are passed over, and LoadCaseNames has to
            // reach index 6.
            for (int c : {0, 2, 3, 6}) {
                // The parentheses around s.*sg.Record are required, because a call binds tighter
                // than the .* operator. The getter must return a record for each of the four
                // cases, as the result is dereferenced at once.
                const TDSanteiStress& st = *(s.*sg.Record)(c);
                TCheckNode* cn = Add(g, LoadCaseNames[c]);
                TCheckNode* pts = I(cn, sg.CountRow, st.Positions.Count());
                for (int32_t p = 0; p < st.Positions.Count(); ++p) {
                    // Positions and values are separate lists and the positions set the number of
                    // rows. With 5 positions and 3 values, the rows for p = 3 and p = 4 show
                    // cUnknown, and the value list is not read past its end.
                    const std::string v = p < st.Values.Count() ? FloatText(st.Values.Items()[p]) : cUnknown;
                    Add(pts, "応力計算位置[" + FloatText(st.Positions.Items()[p]) + "]", v, sg.Unit);
                }
                F(cn, "最大の位置", st.MaxPos, "㎜");
                F(cn, "最大の値", st.MaxValue, sg.Unit);
                F(cn, "反力Ra", st.ReactionRa, "Ｎ");
                F(cn, "反力Rb", st.ReactionRb, "Ｎ");
                if (sg.HasStress) F(cn, "応力度", st.Stress, "N/㎜2");
                F(cn, "応力度比", st.StressRatio);
                B(cn, "判定", st.JudgeOk);
                F(cn, "必要材せい", st.RequiredDepth, "㎜");
            }
        }
        F(n, "必要材せい", s.RequiredDepth, "㎜");
    }
}

// Called for post sections, with the section's node as parent. Each buckling record gets the data
// common to both directions first, then one subtree for X and one for Y.
void TCheckListPageFill::Buckling(TCheckNode* P, const TDSanteiSection& S) {
    TCheckNode* list = I(P, "座屈情報", S.Bucklings.Count());
    for (int32_t k = 0; k < S.Bucklings.Count(); ++k) {
        const TDSanteiZakutu& z = *S.Bucklings.GetItem(k);
        TCheckNode* n = Add(list, Int(k));
        F(n, "座屈長さ", z.BucklingLength, "㎜");
        F(n, "小径割合", z.SlenderRatio);
        B(n, "小径割合判定", z.SlenderRatioOk);
        F(n, "有効細長比λx", z.LambdaX);
        F(n, "有効細長比λy", z.LambdaY);
        F(n, "座屈基準強度Fkx", z.BaseFkx, "N/㎜2");
        F(n, "座屈基準強度Fky", z.BaseFky, "N/㎜2");
        // Allowable stresses cover the consecutive cases 0 to 3, unlike the case list used in
        // BucklingDirection.
        for (int c = 0; c < 4; ++c) {
            TCheckNode* cn = Add(n, LoadCaseNames[c]);
            F(cn, "座屈許容応力度fkx", z.GetAllowableBucklingFkx(c), "N/㎜2");
            F(cn, "座屈許容応力度fky", z.GetAllowableBucklingFky(c), "N/㎜2");
        }
        F(n, "固定荷重Ｇ", z.DeadLoadG, "Ｎ");
        F(n, "積載荷重(床用)Ｐ", z.FloorLiveLoadP, "Ｎ");
        F(n, "積載荷重(梁用)Ｐ", z.BeamLiveLoadP, "Ｎ");
        F(n, "積載荷重(地震用)Ｐ", z.SeismicLiveLoadP, "Ｎ");
        F(n, "積雪荷重Ｓ", z.SnowLoadS, "Ｎ");
        // The same function writes both subtrees, so a row added there appears under X and Y
        // alike. DataX and DataY must both be set.
        BucklingDirection(Add(n, "Ｘ方向"), *z.DataX);
        BucklingDirection(Add(n, "Ｙ方向"), *z.DataY);
    }
}

void TCheckListPageFill::BucklingDirection(TCheckNode* P, const TDSanteiZakutuData& D) {
    // Load case indexes shared by the axial force, the buckling stress and all four result groups
    // below. Case 1 is left out, and LoadCaseNames must reach index 5. Changing the list changes
    // all of these rows together.
    static const int cases[5] = {0, 2, 3, 4, 5};
    I(P, "(-)側壁", D.WallMinus);
    I(P, "(+)側壁", D.WallPlus);
    F(P, "(-)側壁(+)方向許容耐力", D.WallMinusQaPlus, "Ｎ");
    F(P, "(+)側壁(+)方向許容耐力", D.WallPlusQaPlus, "Ｎ");
    F(P, "(-)側壁(-)方向許容耐力", D.WallMinusQaMinus, "Ｎ");
    F(P, "(+)側壁(-)方向許容耐力", D.WallPlusQaMinus, "Ｎ");
    F(P, "(+)方向時当該階Ｎ６", D.StoreyN6Plus, "Ｎ");
    F(P, "(-)方向時当該階Ｎ６", D.StoreyN6Minus, "Ｎ");
    // Index 0 is the plus direction here and 1 the minus direction, the reverse of the support
    // load getters in Sections, where 0 is the minus side.
    for (int i = 0; i < 2; ++i) {
        TCheckNode* g = Add(P, i == 0 ? "Ｎ６＋方向" : "Ｎ６－方向");
        F(g, "当該階Ｎ６", D.GetStoreyN6(i), "Ｎ");
        F(g, "直上階Ｎ６", D.GetUpperStoreyN6(i), "Ｎ");
        F(g, "Ｎ６", D.GetN6(i), "Ｎ");
    }
    for (int c : cases) {
        TCheckNode* g = Add(P, LoadCaseNames[c]);
        F(g, "軸力", D.GetAxialForce(c), "Ｎ");
        F(g, "座屈応力度", D.GetBucklingStress(c), "N/㎜2");
    }
    B(P, "風圧有無", D.HasWindPressure);
    F(P, "当該部分の地盤面からの高さＺ", D.HeightZ, "ｍ");
    F(P, "Ｋｚ", D.Kz);
    F(P, "負担幅", D.TribWidth, "㎜");
    F(P, "曲げ荷重(風上)", D.WindLoadWindward, "Ｎ/ｍ");
    F(P, "曲げ荷重(風下)", D.WindLoadLeeward, "Ｎ/ｍ");
    F(P, "曲げモーメント(風上)", D.WindMomentWindward, "N･㎜");
    F(P, "曲げモーメント(風下)", D.WindMomentLeeward, "N･㎜");
    // Each direction record holds wind data for both buckling axes, so one buckling record yields
    // 2 x 2 = 4 of these nodes. Each has four groups of five cases, which makes 80 case rows per
    // buckling record.
    for (int a = 0; a < 2; ++a) {
        const TDSanteiZakutuWindData& w = a == 0 ? *D.WindX : *D.WindY;
        TCheckNode* g = Add(P, a == 0 ? "座屈Ｘ方向" : "座屈Ｙ方向");
        F(g, "曲げ応力度", w.BendStress, "N/㎜2");
        // From here the quantity is the outer level and the load case the inner one, the other way
        // round from the axial force loop above.
        TCheckNode* r1 = Add(g, "座屈応力度比");
        for (int c : cases) F(r1, LoadCaseNames[c], w.GetBucklingStressRatio(c));
        TCheckNode* r2 = Add(g, "曲げ応力度比");
        for (int c : cases) F(r2, LoadCaseNames[c], w.GetBendingStressRatio(c));
        TCheckNode* r3 = Add(g, "判定値");
        for (int c : cases) F(r3, LoadCaseNames[c], w.GetJudgeValue(c));
        TCheckNode* r4 = Add(g, "判定");
        for (int c : cases) B(r4, LoadCaseNames[c], w.GetJudgeOk(c));
    }
}
