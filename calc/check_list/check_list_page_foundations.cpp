// Sills with their columns, anchor bolts and hold-downs, strip foundations
// and the column-leg axial forces of the section-check page.

#include "calc/check_list/check_list_page.h"
#include "calc/check_list/check_list_rows.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "platform/exceptions.h"

using namespace CheckRows;

namespace {

// Captions for a BarKind code, read by position: 0 is 丸鋼 and 1 is 異形鉄筋. Reordering the list would
// relabel bars throughout the page, because anchor bolts, hold-downs, strip foundation bars and
// mat bars share it. At namespace scope the list keeps its backing array alive for the whole run.
const std::initializer_list<const char*> cBarKinds = {"丸鋼", "異形鉄筋"};

// The jump key of an element from its storey and start point.
std::string StartJumpKey(const BuildingModel& Building, int32_t OfsIndex) {
    return Guard([&] {
        TBuzaiInfoRec info;
        FillMemberInfo(Building, OfsIndex, info);
        // A record without an element has no storey or start point to build a key from, so the
        // unknown text takes its place. The explicit std::string is needed because a lambda with a
        // deduced return type must get the same type from both returns.
        if (info.Kind == kKindNoElement) return std::string(cUnknown);
        return JumpKeyText(info.FloorS, info.P1.X, info.P1.Y);
    });
}

// Takes a plain column number and indexes Building.Columns with it, unlike StartJumpKey, which
// takes an offset index and goes through FillMemberInfo. Mixing up the two kinds of identifier
// would pick the wrong entry. The key is built from the column's lower storey and its position.
std::string ColumnJumpKey(const BuildingModel& Building, int32_t ColumnNo) {
    return Guard([&] {
        const TColmRec c = Building.Columns[ColumnNo];
        return JumpKeyText(c.FloorLo, c.Pos.X, c.Pos.Y);
    });
}

}  // namespace

// Adds one node per stored sill: its section and allowable stresses first, then the columns
// standing on it, its anchor bolts and its hold-downs, and last the shear capacities of the sill.
// The figures are printed as the calculation left them; nothing is recomputed here, so a wrong
// number has to be traced to the run's results.
void TCheckListPageFill::Sills() {
    TCheckNode* top = Top("土台情報");
    for (int32_t i = 0; i < R.BaseInfos.Count(); ++i) {
        const TBaseInfo& b = *R.BaseInfos.GetItem(i);
        // On a page for one element the test depends on the key. A sill key keeps just the record
        // with that very index, so with Key 5 a related sill 6 is skipped. With another kind of
        // key, the sills related to the element are kept.
        if (OneElement() && !(KeyKind == kKindSill ? b.SillIndex == Key : IsRelated(b.SillIndex))) continue;
        TCheckNode* n = MemberNode(top, b.SillIndex);
        I(n, "土台オフセットIndex", b.SillIndex);
        F(n, "断面積Ａ", b.Area, "㎜2");
        F(n, "形状係数α", b.ShapeFactor);
        F(n, "断面係数Ｚ", b.SectionModulus, "㎜3");
        F(n, "曲げ許容応力度fb", b.AllowableBendFb, "N/㎜2");
        F(n, "せん断許容応力度fs", b.AllowableShearFs, "N/㎜2");
        Add(n, "樹種", Guard([&] { return MaterialGradeText(b.Species); }));
        F(n, "めり込み許容応力度fm", b.AllowableBearingFm, "N/㎜2");
        TCheckNode* cols = I(n, "土台・柱情報", b.Columns.Count());
        for (int32_t c = 0; c < b.Columns.Count(); ++c) {
            const TBaseColmInfo& ci = *b.Columns.GetItem(c);
            // The caption shows the element number derived by ElementNumber, while the first row
            // beneath shows the raw offset index. The jump key needs the offset index as well, not
            // the number in the caption.
            TCheckNode* cn = Add(cols, "土台・柱情報 柱[" + Int(ElementNumber(ci.ColumnIndex)) + "]",
                                 StartJumpKey(Building, ci.ColumnIndex));
            I(cn, "柱オフセットIndex", ci.ColumnIndex);
            F(cn, "位置", ci.Pos, "㎜");
            F(cn, "欠損率(せん断)", ci.ShearLossRatio, "％");
            F(cn, "欠損率(曲げ)", ci.BendLossRatio, "％");
            // Sides are indexed 0 for (-) and 1 for (+), the reverse of the direction index used a
            // few lines below. Copying a line from one loop to the other without turning the
            // captions round would swap the results.
            for (int s = 0; s < 2; ++s) {
                const std::string side = s == 0 ? "(-)側" : "(+)側";
                // The mask drops the top bit of the byte before the caption is looked up. A stored
                // 129 becomes 129 & 127 = 1 and reads アンカーボルト; unmasked it would lie far outside
                // the three captions.
                Add(cn, side + "固定種類", CodeCaption({"なし", "アンカーボルト", "柱"}, ci.GetFixKind(s) & 127));
                I(cn, side + "情報", ci.GetInfo(s));
                F(cn, side + "距離", ci.GetDistance(s), "㎜");
                F(cn, side + "配分比率", ci.GetShareRatio(s));
            }
            // Directions are indexed 0 for (+) and 1 for (-). The block reads through ci.Data for
            // both directions of a listed column, so the pointer has to be set for any column in
            // the list.
            for (int d = 0; d < 2; ++d) {
                const TBaseColmData& x = *ci.Data;
                TCheckNode* g = Add(cn, d == 0 ? "(+)方向" : "(-)方向");
                F(g, "引張力", x.GetTension(d), "Ｎ");
                F(g, "せん断力", x.GetShearForce(d), "Ｎ");
                F(g, "せん断応力σs", x.GetShearStress(d), "N/㎜2");
                F(g, "せん断判定値", x.GetShearValue(d));
                B(g, "せん断判定", x.GetShearOk(d));
                F(g, "曲げモーメント", x.GetMoment(d), "N･㎜");
                F(g, "曲げ応力σb", x.GetBendStress(d), "N/㎜2");
                F(g, "曲げ判定値", x.GetBendValue(d));
                B(g, "曲げ判定", x.GetBendOk(d));
            }
        }
        // Anchor bolts and hold-downs are both passed in as TKeisanBoltCommon, so one lambda
        // writes the six stress rows for either of them. Index 0 is long-term and 1 is short-term,
        // as in the bar rows of the foundations.
        auto stresses = [&](TCheckNode* P, const TKeisanBoltCommon& x) {
            for (int c = 0; c < 2; ++c) {
                const std::string when = c == 0 ? "[長期]" : "[短期]";
                F(P, "許容応力度圧縮" + when, x.GetAllowableCompression(c), "N/㎜2");
                F(P, "許容応力度引張" + when, x.GetAllowableTension(c), "N/㎜2");
                F(P, "許容応力度せん断" + when, x.GetAllowableShear(c), "N/㎜2");
            }
        };
        TCheckNode* bolts = I(n, "アンカーボルト情報", b.AnchorBolts.Count());
        for (int32_t k = 0; k < b.AnchorBolts.Count(); ++k) {
            const TAnkBoltInfo& a = *b.AnchorBolts.GetItem(k);
            TCheckNode* an = Add(bolts, "アンカーボルト情報[" + Int(ElementNumber(a.BoltIndex)) + "]",
                                 StartJumpKey(Building, a.BoltIndex));
            I(an, "アンカーボルトオフセットIndex", a.BoltIndex);
            F(an, "位置", a.Pos, "㎜");
            Add(an, "名称", a.Name);
            Add(an, "種類", CodeCaption(cBarKinds, a.BarKind));
            F(an, "断面積Ａ", a.Area, "㎜2");
            F(an, "周長φ", a.Perimeter, "㎜");
            F(an, "基準強度", a.BaseStrength, "N/㎜2");
            stresses(an, a);
            F(an, "引張許容耐力Ta", a.AllowableTensionTa, "Ｎ");
            F(an, "座金面積", a.WasherArea, "㎜2");
            F(an, "めり込み時許容耐力Ta", a.BearingAllowableTa, "Ｎ");
            F(an, "基礎index", a.FoundationIndex);
            F(an, "コンクリート設計強度Ｆ", a.ConcreteStrengthF, "N/㎜2");
            F(an, "付着許容応力度fa", a.BondFa, "N/㎜2");
            F(an, "付着許容耐力", a.BondCapacity, "Ｎ");
            F(an, "コーン面積Ac", a.ConeAreaAc, "㎜2");
            F(an, "コーン破壊耐力", a.ConeBreakCapacity, "Ｎ");
            F(an, "せん断許容耐力Qa", a.AllowableShearQa, "Ｎ");
            // The two links and the two share ratios belong together by their number: ratio 1 goes
            // with link 1. The links are printed as stored integers and are not followed to the
            // column nodes above.
            I(an, "土台・柱情報リンク１", a.ColumnLink1);
            I(an, "土台・柱情報リンク２", a.ColumnLink2);
            F(an, "土台・柱情報配分比１", a.ShareRatio1);
            F(an, "土台・柱情報配分比２", a.ShareRatio2);
            // The check results sit in a separate record behind Check, which has the same type for
            // bolts and hold-downs. That lets BoltDirections write both, and it requires Check to
            // be set for each item listed.
            BoltDirections(an, *a.Check);
        }
        // Follows the bolt block row by row, with three differences: the name of the anchor bolt
        // and its embedment length are added, and there are no links or share ratios to columns. A
        // change to the common rows has to be made in both blocks.
        TCheckNode* hds = I(n, "ホールダウン情報", b.HoldDowns.Count());
        for (int32_t k = 0; k < b.HoldDowns.Count(); ++k) {
            const THdwnInfo& h = *b.HoldDowns.GetItem(k);
            TCheckNode* hn = Add(hds, "ホールダウン情報[" + Int(ElementNumber(h.HoldDownIndex)) + "]",
                                 StartJumpKey(Building, h.HoldDownIndex));
            I(hn, "ホールダウンオフセットIndex", h.HoldDownIndex);
            F(hn, "位置", h.Pos, "㎜");
            Add(hn, "名称", h.Name);
            Add(hn, "アンカーボルト", h.AnchorBoltName);
            Add(hn, "種類", CodeCaption(cBarKinds, h.BarKind));
            F(hn, "断面積Ａ", h.Area, "㎜2");
            F(hn, "周長φ", h.Perimeter, "㎜");
            F(hn, "基準強度", h.BaseStrength, "N/㎜2");
            stresses(hn, h);
            F(hn, "引張許容耐力Ta", h.AllowableTensionTa, "Ｎ");
            F(hn, "座金面積", h.WasherArea, "㎜2");
            F(hn, "めり込み時許容耐力Ta", h.BearingAllowableTa, "Ｎ");
            F(hn, "基礎index", h.FoundationIndex);
            F(hn, "コンクリート設計強度Ｆ", h.ConcreteStrengthF, "N/㎜2");
            F(hn, "付着許容応力度fa", h.BondFa, "N/㎜2");
            F(hn, "アンカーボルト埋込長さ", h.AnchorEmbedLength, "㎜");
            F(hn, "付着許容耐力", h.BondCapacity, "Ｎ");
            F(hn, "コーン面積Ac", h.ConeAreaAc, "㎜2");
            F(hn, "コーン破壊耐力", h.ConeBreakCapacity, "Ｎ");
            F(hn, "せん断許容耐力Qa", h.AllowableShearQa, "Ｎ");
            BoltDirections(hn, *h.Check);
        }
        // These three capacities come from the sill record itself. They are not summed from the
        // bolts and hold-downs listed above, so the page does not show by itself how they follow
        // from the single Qa values.
        F(n, "アンカーボルトせん断許容耐力Qa", b.AnchorBoltShearQa, "Ｎ");
        F(n, "ホールダウンせん断許容耐力Qa", b.HoldDownShearQa, "Ｎ");
        F(n, "せん断許容耐力Qa", b.ShearQa, "Ｎ");
    }
}

// Writes the tension checks of one bolt or hold-down for both directions. The required tension
// comes first, then four pairs of ratio and verdict: bar tension, washer bearing, bond and cone
// failure. Index 0 is the (+) direction. The verdicts are read from the record, not derived from
// the ratios printed beside them.
void TCheckListPageFill::BoltDirections(TCheckNode* P, const TBoltHdwnData& D) {
    for (int d = 0; d < 2; ++d) {
        TCheckNode* g = Add(P, d == 0 ? "(+)方向" : "(-)方向");
        F(g, "必要引張耐力Ｔ", D.GetRequiredT(d), "Ｎ");
        F(g, "引張判定値", D.GetTensionValue(d));
        B(g, "引張判定", D.GetTensionOk(d));
        F(g, "座金めり込み判定値", D.GetWasherBearingValue(d));
        B(g, "座金めり込み判定", D.GetWasherBearingOk(d));
        F(g, "付着判定値", D.GetBondValue(d));
        B(g, "付着判定", D.GetBondOk(d));
        F(g, "コーン破壊判定値", D.GetConeBreakValue(d));
        B(g, "コーン破壊判定", D.GetConeBreakOk(d));
    }
}

// Strip foundations -----------------------------------------------------------

void TCheckListPageFill::BarRows(TCheckNode* P, const TTekinData& Bar, double Fa0, double Fa1) {
    // These rows describe the bar alone. Bond stress is passed in by the caller, because it is
    // kept with the place where the bar is used and not in TTekinData; the same bar can thus show
    // different fa values in different places.
    Add(P, "名称", Bar.Name);
    Add(P, "種類", CodeCaption(cBarKinds, Bar.BarKind));
    F(P, "断面積", Bar.Area, "㎜2");
    F(P, "周長", Bar.Perimeter, "㎜");
    F(P, "基準強度", Bar.BaseStrength, "N/㎜2");
    for (int c = 0; c < 2; ++c) {
        TCheckNode* g = Add(P, c == 0 ? "長期" : "短期");
        F(g, "許容応力度圧縮", Bar.AllowableCompression.Get(c), "N/㎜2");
        F(g, "許容応力度引張", Bar.AllowableTension.Get(c), "N/㎜2");
        F(g, "許容応力度せん断", Bar.AllowableShear.Get(c), "N/㎜2");
        // The two bond values arrive as separate arguments, Fa0 for long-term and Fa1 for
        // short-term, and are matched to the loop index here. Swapped arguments would compile
        // without complaint and exchange the two rows.
        F(g, "付着許容応力度fa", c == 0 ? Fa0 : Fa1, "N/㎜2");
    }
}

// Gives each bar of the set its own node, numbered from 1, so k = 0 is 鉄筋1. The allowable moment
// belongs to the set as a whole and is therefore written once after the loop; an empty set still
// shows the two moment rows.
void TCheckListPageFill::MainBarRows(TCheckNode* P, const TSyukinTopBtmData& D) {
    for (int32_t k = 0; k < D.Bars.Count(); ++k) {
        const TSyukinEdgeCent& e = *D.Bars.GetItem(k);
        BarRows(Add(P, "鉄筋" + Int(k + 1)), *e.Rebar, e.BondFa.Get(0), e.BondFa.Get(1));
    }
    F(P, "基礎梁許容曲げモーメントMa[長期]", D.AllowableMomentMa.Get(0), "N･ｍ");
    F(P, "基礎梁許容曲げモーメントMa[短期]", D.AllowableMomentMa.Get(1), "N･ｍ");
}

// Builds the node of each strip foundation: weights, bearing capacity, concrete, main bars,
// stirrups, footing, sections and eccentric sections. Nearly all of it comes from the result
// record. The footing block also consults the building model, and the details of a section are
// left to FoundationSection.
void TCheckListPageFill::Foundations() {
    TCheckNode* top = Top("基礎情報");
    for (int32_t i = 0; i < R.KisoInfos.Count(); ++i) {
        const TKisoInfo& k = *R.KisoInfos.GetItem(i);
        // Keeps the keyed foundation as well as the related ones, without looking at KeyKind. This
        // differs from the sills, where a key of the same kind shuts out related records.
        if (OneElement() && !(IsRelated(k.FoundationOfsIndex) || k.FoundationOfsIndex == Key)) continue;
        TCheckNode* n = MemberNode(top, k.FoundationOfsIndex);
        I(n, "基礎オフセットIndex", k.FoundationOfsIndex);
        F(n, "長さＬ", k.Length, "ｍ");
        F(n, "上部断面積Ａ", k.UpperArea, "㎡");
        F(n, "下部断面積Ａ", k.LowerArea, "㎡");
        F(n, "上部体積Ｖ", k.UpperVolume, "ｍ3");
        F(n, "下部体積Ｖ", k.LowerVolume, "ｍ3");
        F(n, "比重", k.UnitWeight);
        F(n, "上部自重Ｇ", k.UpperWeight, "Ｎ");
        F(n, "下部自重Ｇ", k.LowerWeight, "Ｎ");
        F(n, "有効地耐力fe", k.EffectiveBearingFe.Get(0), "N/㎡");
        F(n, "有効地耐力fe(短期)", k.EffectiveBearingFe.Get(1), "N/㎡");
        TCheckNode* g = Add(n, "コンクリート");
        Add(g, "名称", k.ConcreteName);
        F(g, "設計強度Ｆ", k.DesignStrengthF, "N/㎜2");
        for (int c = 0; c < 2; ++c) {
            TCheckNode* cn = Add(g, c == 0 ? "長期" : "短期");
            F(cn, "圧縮許容応力度fc", k.AllowableCompressionFc.Get(c), "N/㎜2");
            F(cn, "せん断許容応力度fs", k.AllowableShearFs.Get(c), "N/㎜2");
        }
        g = Add(n, "主筋");
        // Bar sets are indexed 0 for the end and 1 for the centre. The upper side shows its centre
        // set alone, while the lower side shows both. The lever arm j uses another index, 0 for
        // the upper and 1 for the lower side.
        TCheckNode* upper = Add(g, "上側");
        F(upper, "基礎梁ｊ", k.GetBeamLeverJ(0), "㎜");
        MainBarRows(Add(upper, "中央"), *k.MainBars->GetTopBar(1));
        TCheckNode* lower = Add(g, "下側");
        F(lower, "基礎梁ｊ", k.GetBeamLeverJ(1), "㎜");
        MainBarRows(Add(lower, "端部"), *k.MainBars->GetBottomBar(0));
        MainBarRows(Add(lower, "中央"), *k.MainBars->GetBottomBar(1));
        g = Add(n, "あばら筋");
        // The stirrup rows are spelled out instead of going through BarRows, which would also add
        // rows for a bond stress that this block has no value for. The stirrup ratio Pw sits
        // between the bar data and the stresses.
        const TTekinData& st = *k.Stirrups->Rebar;
        Add(g, "名称", st.Name);
        Add(g, "種類", CodeCaption(cBarKinds, st.BarKind));
        F(g, "断面積", st.Area, "㎜2");
        F(g, "周長", st.Perimeter, "㎜");
        F(g, "基準強度", st.BaseStrength, "N/㎜2");
        F(g, "あばら筋比Pw", k.Stirrups->StirrupRatioPw);
        for (int c = 0; c < 2; ++c) {
            TCheckNode* cn = Add(g, c == 0 ? "長期" : "短期");
            F(cn, "許容応力度圧縮", st.AllowableCompression.Get(c), "N/㎜2");
            F(cn, "許容応力度引張", st.AllowableTension.Get(c), "N/㎜2");
            F(cn, "許容応力度せん断", st.AllowableShear.Get(c), "N/㎜2");
        }
        bool footing = false;
        // The lookup can throw, for instance on an index the list does not hold. The flag then
        // stays false, the footing block is left out and the rest of the foundation is still
        // written.
        try {
            // The member record's index of a list item is its list position.
            TBuzaiInfoRec info;
            FillMemberInfo(Building, k.FoundationOfsIndex, info);
            const TKiso& m = Building.Lists.Kiso.GetItem(info.Index);
            // A footing counts as present when its thickness differs from zero and it is wider
            // than the stem, both within 1e-4. Thickness 150 with widths 450 and 150 gives true.
            // If both widths are 150, LessEqEps holds and the result is false, since nothing
            // projects beyond the stem.
            footing = !EqualEps(m.FootingThickness, 0, 1e-4) && !LessEqEps(m.FootingWidth, m.StemWidth, 1e-4);
        } catch (const Exception&) {
        }
        if (footing) {
            // The footing results are dereferenced only after the model has confirmed a footing.
            // Moving this line above the test would read through the pointer for plain foundations
            // too.
            const TFuchiData& f = *k.Footing;
            g = Add(n, "フーチング");
            F(g, "ｊ", f.LeverJ, "㎜");
            Add(g, "横筋名称", f.Rebar->Name);
            Add(g, "横筋種類", CodeCaption(cBarKinds, f.Rebar->BarKind));
            F(g, "横筋断面積", f.Rebar->Area, "㎜2");
            F(g, "横筋周長", f.Rebar->Perimeter, "㎜");
            F(g, "横筋基準強度", f.Rebar->BaseStrength, "N/㎜2");
            for (int c = 0; c < 2; ++c) {
                TCheckNode* cn = Add(g, c == 0 ? "長期" : "短期");
                F(cn, "横筋許容応力度圧縮", f.Rebar->AllowableCompression.Get(c), "N/㎜2");
                F(cn, "横筋許容応力度引張", f.Rebar->AllowableTension.Get(c), "N/㎜2");
                F(cn, "横筋許容応力度せん断", f.Rebar->AllowableShear.Get(c), "N/㎜2");
                F(cn, "横筋付着許容応力度fa", f.BarBondFa.Get(c), "N/㎜2");
                F(cn, "横筋付着許容耐力", f.BarBondCapacity.Get(c), "Ｎ");
            }
            F(g, "許容曲げモーメントMa[長期]", f.AllowableMomentMa.Get(0), "N･m/m");
            F(g, "許容曲げモーメントMa[短期]", f.AllowableMomentMa.Get(1), "N･m/m");
        }
        TCheckNode* secs = I(n, "区間", k.Sections.Count());
        for (int32_t s = 0; s < k.Sections.Count(); ++s)
            FoundationSection(Add(secs, "区間[" + Int(s) + "]"), *k.Sections.GetItem(s));
        F(n, "偏心距離ｅ", k.EccentE, "ｍ");
        F(n, "長期許容ねじりモーメントMa", k.AllowableTorsion, "N･ｍ");
        TCheckNode* ecc = F(n, "偏心区間", k.EccentSections.Count());
        // Eccentric sections form a list of their own with its own numbering from 0. Row 区間インデックス
        // prints the stored section index, which need not equal the number in the caption.
        for (int32_t e = 0; e < k.EccentSections.Count(); ++e) {
            const TKisoEccentSectionData& d = *k.EccentSections.GetItem(e);
            TCheckNode* en = Add(ecc, "偏心区間[" + Int(e) + "]");
            F(en, "偏心区間位置－側", d.MinusPos, "㎜");
            F(en, "偏心区間位置＋側", d.PlusPos, "㎜");
            F(en, "偏心区間Ｌ", d.Length, "ｍ");
            I(en, "区間インデックス", d.SectionIndex);
            auto cases = [&](std::string_view Name, const TKeisanLoadCases& V, std::string_view Unit) {
                TCheckNode* cg = Add(en, Name);
                // Just load cases 0 and 2 are shown here, the ones MatFoundations captions 長期 and
                // 積雪時長期. The verdicts written after these rows use the same pair, so ratio and
                // verdict lines match up.
                for (int c : {0, 2}) F(cg, LoadCaseNames[c], V.Get(c), Unit);
            };
            cases("ねじりモーメントMe", d.TorsionMe, "N･ｍ");
            cases("最大長期せん断検定値", d.MaxLongShearRatio, {});
            cases("ねじりモーメント検定値", d.TorsionRatio, {});
            cases("偏心基礎ばり検定値", d.EccentBeamRatio, {});
            TCheckNode* ok = Add(en, "偏心基礎ばり判定");
            for (int c : {0, 2}) B(ok, LoadCaseNames[c], d.EccentBeamOk.Get(c));
        }
    }
}

// Writes one section in the order loads, ground pressure and footing, columns, spans with
// long-term results, then both directions with short-term results, and finally the crossing
// eccentric beams. Spans therefore appear twice, once for each group of results.
void TCheckListPageFill::FoundationSection(TCheckNode* P, const TKisoSectionData& S) {
    F(P, "区間位置－側", S.MinusPos, "㎜");
    F(P, "区間位置＋側", S.PlusPos, "㎜");
    F(P, "区間Ｌ", S.Length, "ｍ");
    F(P, "区間上部体積Ｖ", S.UpperVolume, "ｍ3");
    F(P, "区間下部体積Ｖ", S.LowerVolume, "ｍ3");
    F(P, "区間上部自重Ｇ", S.UpperWeight, "Ｎ");
    F(P, "区間下部自重Ｇ", S.LowerWeight, "Ｎ");
    // The count row is created while the arguments are evaluated and becomes the parent of the
    // load nodes, so the loads appear below their own count.
    AddLoadInfoNodes(Building, &T, I(P, "荷重情報", S.LoadInfos.Count()), S.LoadInfos);
    F(P, "固定荷重Ｇ", S.DeadLoadG, "Ｎ");
    F(P, "積載荷重(床用)Ｐ", S.LiveLoadFloorP, "Ｎ");
    F(P, "積載荷重(梁用)Ｐ", S.LiveLoadBeamP, "Ｎ");
    F(P, "積載荷重(地震用)Ｐ", S.LiveLoadSeismicP, "Ｎ");
    F(P, "積雪荷重Ｓ      ", S.SnowLoadS, "Ｎ");
    // The caller names the load cases to print, because the sets differ: loads, ground pressure
    // and footing use 0, 2 and 3, while the spans use 0 and 2. A number in the list serves as
    // index for both the caption and the value, so it must be valid for both.
    auto cases = [&](TCheckNode* Parent, std::string_view Name, const TKeisanLoadCases& V, std::string_view Unit,
                     std::initializer_list<int> Cases) {
        TCheckNode* g = Add(Parent, Name);
        for (int c : Cases) F(g, LoadCaseNames[c], V.Get(c), Unit);
    };
    auto flags = [&](TCheckNode* Parent, std::string_view Name, const TKeisanCaseBytes& V,
                     std::initializer_list<int> Cases, std::string_view Unit = "True/False") {
        TCheckNode* g = Add(Parent, Name);
        for (int c : Cases) B(g, LoadCaseNames[c], V.Get(c), Unit);
    };
    cases(P, "荷重", S.Load, "Ｎ", {0, 2, 3});
    cases(P, "等分布荷重", S.DistributedLoad, "N/ｍ", {0, 2, 3});
    cases(P, "接地圧σe ", S.GroundPressure, "N/㎡", {0, 2, 3});
    flags(P, "接地圧判定", S.GroundPressureOk, {0, 2, 3});
    cases(P, "フーチング根元モーメントＭ", S.FootingRootMoment, "N･m/m", {0, 2, 3});
    cases(P, "フーチング横筋検定比", S.FootingBarRatio, {}, {0, 2, 3});
    flags(P, "フーチング横筋判定", S.FootingBarOk, {0, 2, 3});
    TCheckNode* cols = I(P, "柱情報", S.Columns.Count());
    for (int32_t c = 0; c < S.Columns.Count(); ++c) {
        const TKisoColmData& d = *S.Columns.GetItem(c);
        // The column number is the offset index less the base of the column range. If the base
        // were 1000, index 1007 would read 柱[7]. The position goes straight onto this row, with no
        // node per column.
        F(cols, "柱[" + Int(d.ColumnIndex - OfsBaseValue(kBaseColumn)) + "]位置", d.Pos, "ｍ");
    }
    TCheckNode* spans = I(P, "スパン情報", S.Spans.Count());
    for (int32_t j = 0; j < S.Spans.Count(); ++j) {
        const TKisoSpanData& d = *S.Spans.GetItem(j);
        TCheckNode* sn = Add(spans, "スパン[" + Int(j) + "]");
        F(sn, "スパンＬ", d.Length, "ｍ");
        Add(sn, "スパン形式", CodeCaption({"単純ばり", "片持ち", "なし"}, d.SpanForm));
        // Long-term ratios are kept per span, but the verdicts that follow the loop are kept once
        // for the whole section. The page therefore does not say which span decided a verdict; the
        // ratios have to be compared for that.
        cases(sn, "長期せん断力Ｑ", d.LongShearQ, "Ｎ", {0, 2});
        cases(sn, "長期端部モーメントＭ", d.LongEndMoment, "N･ｍ", {0, 2});
        cases(sn, "長期中央モーメントＭ", d.LongCentreMoment, "N･ｍ", {0, 2});
        cases(sn, "長期せん断検定値", d.LongShearRatio, {}, {0, 2});
        cases(sn, "長期曲げ検定値(中央上端主筋)", d.LongBendRatioCentre, {}, {0, 2});
        cases(sn, "長期曲げ検定値(端部上端主筋)", d.LongBendRatioEnd, {}, {0, 2});
    }
    flags(P, "長期せん断検定", S.LongShearOk, {0, 2});
    flags(P, "長期曲げ検定(中央上端主筋)", S.LongBendOkCentre, {0, 2});
    flags(P, "長期曲げ検定(端部下端主筋)", S.LongBendOkEnd, {0, 2});
    for (int s = 0; s < 2; ++s) {
        TCheckNode* sn = Add(P, s == 0 ? "＋方向" : "－方向");
        // Picks the record of one load direction, 0 for ＋ and 1 for －. The span loop further down
        // makes the same choice on the span record; the two must agree, or a direction would mix
        // forces of one side with ratios of the other.
        const TKisoSectionDataPlusMnus& d = s == 0 ? *S.PlusSide : *S.MinusSide;
        TCheckNode* ni = I(sn, "脚部軸力Ni", d.FootAxialForces.Count());
        for (int32_t k = 0; k < d.FootAxialForces.Count(); ++k) F(ni, Int(k), d.FootAxialForces.Items()[k], "Ｎ");
        F(sn, "Σ脚部軸力", d.FootAxialSum, "Ｎ");
        F(sn, "軸反力", d.AxialReaction, "Ｎ");
        F(sn, "Σ脚部モーメント", d.FootMomentSum, "N･ｍ");
        // The index here is the support at the － or ＋ end, not the direction of load. Each
        // direction node thus holds two reactions, four for the section.
        F(sn, "支点反力No[－側]", d.GetSupportReactionNo(0), "Ｎ");
        F(sn, "支点反力No[＋側]", d.GetSupportReactionNo(1), "Ｎ");
        TCheckNode* sp = I(sn, "スパン情報", S.Spans.Count());
        // Walks the same spans again, now for the short-term results of this direction. The
        // caption uses the same j, so スパン[2] here is スパン[2] of the long-term list above.
        for (int32_t j = 0; j < S.Spans.Count(); ++j) {
            const TKisoSpanData& span = *S.Spans.GetItem(j);
            const TKisoSectionSpanDataPlusMnus& x = s == 0 ? *span.PlusSide : *span.MinusSide;
            TCheckNode* jn = Add(sp, "スパン[" + Int(j) + "]");
            F(jn, "短期せん断力Ｑ", x.ShortShearQ, "Ｎ");
            F(jn, "短期モーメントＭ", x.ShortMoment, "N･ｍ");
            TCheckNode* a = Add(jn, "割増係数α");
            F(a, "長期", x.IncreaseAlpha.Get(0));
            F(a, "短期", x.IncreaseAlpha.Get(1));
            a = Add(jn, "基礎梁許容せん断力Qa");
            F(a, "長期", x.AllowableShearQa.Get(0), "Ｎ");
            F(a, "短期", x.AllowableShearQa.Get(1), "Ｎ");
            cases(jn, "短期せん断検定値", x.ShortShearRatio, {}, {0, 2});
            // The ratio at the centre is a single value without load cases, whereas shear and the
            // end bars have one each for cases 0 and 2. The verdicts below are split in the same
            // way.
            F(jn, "短期曲げ検定値(中央上端主筋)", x.ShortBendRatioCentre);
            cases(jn, "短期曲げ検定値(端部下端主筋)", x.ShortBendRatioEnd, {}, {0, 2});
        }
        flags(sn, "短期せん断検定", d.ShortShearOk, {0, 2});
        B(sn, "短期曲げ検定(中央上端主筋)", d.ShortBendOkCentre);
        flags(sn, "短期曲げ検定(端部下端主筋)", d.ShortBendOkEnd, {0, 2});
        // The overall verdict also covers case 1, which no other row of this method prints. It is
        // placed last, so the rows run 0, 2, 1.
        flags(sn, "判定", d.JudgeOk, {0, 2, 1});
    }
    TCheckNode* cross = I(P, "直交偏心基礎ばり", S.CrossEccentFoundations.Count());
    for (int32_t k = 0; k < S.CrossEccentFoundations.Count(); ++k) {
        Add(cross, "直交偏心基礎ばり[" + Int(S.CrossEccentFoundations.Items()[k]) + "]");
        // The foundation list sets the number of rows and the section list is read alongside it.
        // With three foundations and two sections the third section shows the unknown text, and
        // the shorter list is not read past its end.
        const std::string sec = k < S.CrossEccentSections.Count() ? Int(S.CrossEccentSections.Items()[k]) : cUnknown;
        Add(cross, "直交偏心基礎ばり区間[" + sec + "]");
    }
    cases(P, "直交偏心基礎ばりMe", S.CrossEccentBeamMe, "N･ｍ", {0, 2});
    cases(P, "直交偏心基礎ばり検定値", S.CrossEccentBeamRatio, {}, {0, 2});
    // The last argument replaces the default unit True/False, so these verdicts differ from the
    // other flag rows in how their unit is given.
    flags(P, "直交偏心基礎ばり判定", S.CrossEccentBeamOk, {0, 2}, {});
}

// Shows the axial forces at the column feet that load the foundations. For a foundation key it
// first adds the columns of that foundation to fRelated, since the filter below asks about
// columns. The additions stay in the object after the method ends, so any section built later that
// calls IsRelated sees them too; the order of the sections matters.
void TCheckListPageFill::ColumnLegs() {
    if (KeyKind == kKindKiso) {
        // A key not found among the results gives a negative position. Nothing is added then, and
        // only columns that were already related pass the filter.
        const int32_t at = R.KisoInfos.IndexOfId(Key);
        if (at >= 0) {
            const TKisoInfo& k = *R.KisoInfos.GetItem(at);
            for (int32_t s = 0; s < k.Sections.Count(); ++s) {
                const TKisoSectionData& sec = *k.Sections.GetItem(s);
                for (int32_t c = 0; c < sec.Columns.Count(); ++c) fRelated.push_back(sec.Columns.GetItem(c)->ColumnIndex);
            }
        }
    }
    TCheckNode* top = Top("基礎用脚部軸力");
    for (int32_t i = 0; i < R.KisoColmLegs.Count(); ++i) {
        const TKisoColmLeg& leg = *R.KisoColmLegs.GetItem(i);
        // The leg record holds a column number, while the identifiers added to fRelated are offset
        // indexes. OfsAddress converts the number first; comparing it unconverted would match the
        // wrong elements.
        if (OneElement() && !IsRelated(OfsAddress(kBaseColumn, leg.ColumnNo))) continue;
        TCheckNode* n = Add(top, "柱[" + Int(leg.ColumnNo) + "]", ColumnJumpKey(Building, leg.ColumnNo));
        for (int32_t r = 0; r < leg.StoreyData.Count(); ++r) {
            const TKisoColmLegData& d = *leg.StoreyData.GetItem(r);
            TCheckNode* sn = Add(n, StoreyText(d.Storey, N));
            TCheckNode* g = I(sn, "脚部軸力Ｎ配分先", d.DistribColumns.Count());
            for (int32_t k = 0; k < d.DistribColumns.Count(); ++k) {
                // Ratios are matched to target columns by position, and a target without a ratio
                // shows the unknown text. The targets are column numbers here, so they are printed
                // without ElementNumber.
                const std::string v = k < d.DistribRatios.Count() ? FloatText(d.DistribRatios.Items()[k]) : cUnknown;
                Add(g, "柱[" + Int(d.DistribColumns.Items()[k]) + "]への配分比", v);
            }
            g = I(sn, "上階脚部軸力", d.UpperColumns.Count());
            for (int32_t k = 0; k < d.UpperColumns.Count(); ++k) Add(g, "柱[" + Int(d.UpperColumns.Items()[k]) + "]");
            for (int a = 0; a < 2; ++a) {
                const TKisoColmLegXY& xy = a == 0 ? *d.DirX : *d.DirY;
                TCheckNode* an = Add(sn, a == 0 ? "Ｘ方向" : "Ｙ方向");
                for (int s = 0; s < 2; ++s) {
                    const TKisoColmLegPlusMnus& p = s == 0 ? *xy.PlusSide : *xy.MinusSide;
                    TCheckNode* pn = Add(an, s == 0 ? "＋方向" : "－方向");
                    // The force of the storey, the force from above and the resulting force are
                    // three stored values. The last one is not added up here, so the rows show
                    // what the calculation used even if they do not seem to agree.
                    F(pn, "当該階脚部軸力Ｎ", p.StoreyAxialN, "Ｎ");
                    F(pn, "上階からの脚部軸力Ｎ", p.UpperAxialN, "Ｎ");
                    F(pn, "脚部軸力Ｎ", p.AxialN, "Ｎ");
                }
            }
        }
    }
}

// Mat foundations --------------------------------------------------------------

void TCheckListPageFill::MatBars(TCheckNode* P, const TFunbSyukin& D, bool Short) {
    // Short changes the captions alone: it drops the prefix 主筋 from the strength and stress rows.
    // Bond stress and allowable moment come from D, which describes the bars in place, and the
    // rest from the bar itself.
    const TTekinData& bar = *D.Rebar;
    const std::string pre = Short ? "" : "主筋";
    Add(P, "名称", bar.Name);
    Add(P, "種類", CodeCaption(cBarKinds, bar.BarKind));
    F(P, "断面積", bar.Area, "㎜2");
    F(P, "周長", bar.Perimeter, "㎜");
    F(P, pre + "基準強度", bar.BaseStrength, "N/㎜2");
    for (int c = 0; c < 2; ++c) {
        TCheckNode* g = Add(P, c == 0 ? "長期" : "短期");
        F(g, pre + "許容応力度圧縮", bar.AllowableCompression.Get(c), "N/㎜2");
        F(g, pre + "許容応力度引張", bar.AllowableTension.Get(c), "N/㎜2");
        F(g, pre + "許容応力度せん断", bar.AllowableShear.Get(c), "N/㎜2");
        F(g, pre + "付着許容応力度fa", D.GetBondFa(c), "N/㎜2");
    }
    F(P, "許容曲げモーメントMa[長期]", D.GetAllowableMomentMa(0), "N･m/m");
    F(P, "許容曲げモーメントMa[短期]", D.GetAllowableMomentMa(1), "N･m/m");
}

void TCheckListPageFill::MatFoundations() {
    // Pairs each caption with its load case number. The numbers skip 1, so they cannot be replaced
    // by the position in the array: the second entry is case 2, not 1.
    static const std::array<std::pair<const char*, int>, 3> slabCases = {
        {{"長期", 0}, {"積雪時長期", 2}, {"積雪時短期", 3}}};
    TCheckNode* top = Top("べた基礎情報");
    for (int32_t i = 0; i < R.FunbInfos.Count(); ++i) {
        const TFunbInfo& f = *R.FunbInfos.GetItem(i);
        if (OneElement() && !(IsRelated(f.MatOfsIndex) || f.MatOfsIndex == Key)) continue;
        TCheckNode* n = MemberNode(top, f.MatOfsIndex);
        // Takes a getter of TFunbInfo as a member pointer and calls it for the three slab cases. A
        // getter used here must return double and take one int64_t, and must accept 0, 2 and 3.
        // The lambda refers to the current f, so it is made anew for each mat.
        auto cases = [&](TCheckNode* P, std::string_view Name, double (TFunbInfo::*Get)(int64_t) const,
                         std::string_view Unit) {
            TCheckNode* g = Add(P, Name);
            for (const auto& [caption, c] : slabCases) F(g, caption, (f.*Get)(c), Unit);
        };
        auto flags = [&](TCheckNode* P, std::string_view Name, uint8_t (TFunbInfo::*Get)(int64_t) const) {
            TCheckNode* g = Add(P, Name);
            for (const auto& [caption, c] : slabCases) B(g, caption, (f.*Get)(c));
        };
        I(n, "べた基礎オフセットIndex", f.MatOfsIndex);
        F(n, "面積Ａ", f.Area, "㎡");
        F(n, "上部体積Ｖ", f.UpperVolume, "ｍ3");
        F(n, "下部体積Ｖ", f.LowerVolume, "ｍ3");
        F(n, "比重", f.UnitWeight);
        F(n, "上部自重Ｇ", f.UpperWeight, "Ｎ");
        F(n, "下部自重Ｇ", f.LowerWeight, "Ｎ");
        F(n, "有効地耐力fe", f.GetEffectiveBearingFe(0), "N/㎡");
        F(n, "有効地耐力fe(短期)", f.GetEffectiveBearingFe(1), "N/㎡");
        TCheckNode* g = Add(n, "コンクリート");
        Add(g, "名称", f.ConcreteName);
        F(g, "設計強度Ｆ", f.DesignStrengthF, "N/㎜2");
        for (int c = 0; c < 2; ++c) {
            TCheckNode* cn = Add(g, c == 0 ? "長期" : "短期");
            F(cn, "圧縮許容応力度fc", f.GetAllowableCompressionFc(c), "N/㎜2");
            F(cn, "せん断許容応力度fs", f.GetAllowableShearFs(c), "N/㎜2");
        }
        F(n, "ｊ[上側]", f.GetLeverJ(0), "㎜");
        F(n, "ｊ[下側]", f.GetLeverJ(1), "㎜");
        for (int d = 0; d < 2; ++d) {
            const TFunbSyukinXY& xy = d == 0 ? *f.MainBarsX : *f.MainBarsY;
            TCheckNode* dn = Add(n, d == 0 ? "主筋Ｘ" : "主筋Ｙ");
            // Only the end bars in X direction get the short captions. The X centre set and both Y
            // sets keep the prefix 主筋, which matters to anyone searching the page by caption.
            MatBars(Add(dn, "端部"), *xy.EndBars, d == 0);
            MatBars(Add(dn, "中央"), *xy.CentreBars, false);
        }
        Add(n, "用途名称", f.UsageName);
        F(n, "積載荷重(床用)Ｐ", f.LiveLoadFloorP, "N/㎡");
        F(n, "積載荷重(梁用)Ｐ", f.LiveLoadBeamP, "N/㎡");
        F(n, "積載荷重(地震用)Ｐ", f.LiveLoadSeismicP, "N/㎡");
        g = I(n, "基礎情報", f.Foundations.Count());
        // Three lists run in parallel and the foundation list leads. Where sections or share
        // ratios run out, the unknown text fills the gap. With three foundations and two ratios,
        // all three foundations appear and the last has no ratio.
        for (int32_t k = 0; k < f.Foundations.Count(); ++k) {
            const std::string no = Int(f.Foundations.Items()[k]);
            const std::string sec = k < f.FoundationSections.Count() ? Int(f.FoundationSections.Items()[k]) : cUnknown;
            Add(g, "基礎[" + no + "]", "区間[" + sec + "]");
            const std::string ratio = k < f.LoadShareRatios.Count() ? FloatText(f.LoadShareRatios.Items()[k]) : cUnknown;
            Add(g, "荷重配分比[" + no + "]", ratio);
        }
        g = I(n, "基礎束", f.Struts.Count());
        for (int32_t k = 0; k < f.Struts.Count(); ++k)
            I(g, "基礎束[" + Int(ElementNumber(f.Struts.Items()[k])) + "]", f.Struts.Items()[k]);
        F(n, "基礎束固定荷重Ｇ", f.StrutDeadLoadG, "Ｎ");
        F(n, "基礎束積載荷重(床用)Ｐ", f.StrutLiveLoadFloorP, "Ｎ");
        F(n, "基礎束積載荷重(梁用)Ｐ", f.StrutLiveLoadBeamP, "Ｎ");
        F(n, "基礎束積載荷重(地震用)Ｐ", f.StrutLiveLoadSeismicP, "Ｎ");
        F(n, "基礎束積雪荷重Ｓ", f.StrutSnowLoadS, "Ｎ");
        cases(n, "基礎束荷重", &TFunbInfo::GetStrutLoad, "Ｎ");
        cases(n, "鉛直荷重Ｗ", &TFunbInfo::GetVerticalLoad, {});
        cases(n, "接地圧σe", &TFunbInfo::GetGroundPressure, "N/㎡");
        flags(n, "接地圧判定", &TFunbInfo::GetGroundPressureOk);
        cases(n, "接地圧σe’", &TFunbInfo::GetGroundPressureDash, "N/㎡");
        cases(n, "σex", &TFunbInfo::GetGroundPressureEx, "N/㎡");
        I(n, "固定辺数", f.FixedEdgeCount);
        g = Add(n, "短辺方向");
        F(g, "Ｌ", f.ShortSideL, "ｍ");
        // Moments are listed for the ends and the centre, followed by verdicts in the same order.
        // The long side repeats the block with its own getters, so a row added to one side usually
        // needs its twin in the other.
        cases(g, "両端モーメント", &TFunbInfo::GetShortSideEndMoment, "N･ｍ");
        cases(g, "中央モーメント", &TFunbInfo::GetShortSideCentreMoment, "N･ｍ");
        flags(g, "両端判定", &TFunbInfo::GetShortSideEndOk);
        flags(g, "中央判定", &TFunbInfo::GetShortSideCentreOk);
        g = Add(n, "長辺方向");
        F(g, "Ｌ", f.LongSideL, "ｍ");
        cases(g, "両端モーメント", &TFunbInfo::GetLongSideEndMoment, "N･ｍ");
        cases(g, "中央モーメント", &TFunbInfo::GetLongSideCentreMoment, "N･ｍ");
        flags(g, "両端判定", &TFunbInfo::GetLongSideEndOk);
        flags(g, "中央判定", &TFunbInfo::GetLongSideCentreOk);
        flags(n, "判定", &TFunbInfo::GetJudgeOk);
    }
}
