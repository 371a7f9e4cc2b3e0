// On-beam stiffness reduction and the N-value joints of the section-check
// page, its last two sections.

#include <algorithm>

#include "calc/check_list/check_list_page.h"
#include "calc/check_list/check_list_rows.h"
#include "calc/results/main/keisan_main.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "platform/exceptions.h"
#include "model/tables/element_kinds.h"

using namespace CheckRows;

namespace {

// The position in this list is the support code, so entries must not be moved or inserted on their
// own. Section rows and secondary beam rows both pass it to CodeCaption, which shows a code past
// the end, such as 5, as its number.
const std::initializer_list<const char*> cSupportForms = {"不明", "単純ばり", "(-)固定片持", "(+)固定片持", "片持ち"};

}  // namespace

// Writes one node per primary beam record and below it one per section; BeamReductionBeam and
// BeamReductionSense fill the groups inside a section.
void TCheckListPageFill::BeamReductions() {
    TCheckNode* top = Top("梁上剛性低減情報");
    for (int32_t i = 0; i < R.BeamDecs.Count(); ++i) {
        const TBeamDec& d = *R.BeamDecs.GetItem(i);
        const TBeamDecInfo& p = d.PrimaryBeam;
        // With a single element shown, a beam matches only as the primary beam of a record: a
        // record that holds it just as a secondary beam is left out. Keys of other kinds go
        // through IsRelated.
        if (OneElement() && !(KeyKind == kKindBeam ? p.OfsIndex == Key : IsRelated(p.OfsIndex))) continue;
        TCheckNode* n = MemberNode(top, p.OfsIndex);
        I(n, "１次梁OfsIndex", p.OfsIndex);
        F(n, "１次梁曲げ強度Fb", p.Fb, "N/㎜2");
        F(n, "１次梁許容曲げ応力度fb", p.fb, "N/㎜2");
        F(n, "１次梁ヤング係数Ｅ", p.E, "N/㎜2");
        F(n, "１次梁断面係数", p.Z, "㎜3");
        F(n, "１次梁２次モーメントＩ", p.I, "㎜4");
        F(n, "１次梁必要材せい", p.RequiredDepth, "㎜");
        F(n, "２次梁①必要材せい", d.RequiredDepth1, "㎜");
        F(n, "２次梁②必要材せい", d.RequiredDepth2, "㎜");
        TCheckNode* list = I(n, "区間情報", d.Sections.Count());
        for (int32_t k = 0; k < d.Sections.Count(); ++k) {
            const TBeamDecSection& s = *d.Sections.GetItem(k);
            TCheckNode* sn = Add(list, "[" + Int(k) + "]");
            F(sn, "欠損率(曲げ用)", s.LossRatioBend, "％");
            F(sn, "欠損率(たわみ用)", s.LossRatioDefl, "％");
            F(sn, "－側位置", s.MinusPos);
            F(sn, "＋側位置", s.PlusPos);
            Add(sn, "支持形式", CodeCaption(cSupportForms, s.SupportKind));
            Add(sn, "タイプ", CodeCaption({"不明", "１", "２", "３"}, s.SpanType));
            static const char* const walls[3] = {"壁a[", "壁b[", "壁c["};
            for (size_t w = 0; w < 3; ++w) {
                const int32_t id = s.Walls[w];
                // -1 stands for no wall and is shown as it is, without a lookup. For other ids the
                // caption needs the member's local number; if that lookup raises an Exception the
                // caption reads 壁a[?], while the row's value still shows the stored id.
                const std::string no = id == -1 ? std::string("-1") : Guard([&] { return Int(GetMemberLocalId(id)); });
                I(sn, walls[w] + no + "]", id);
            }
            F(sn, "Ｌa", s.WallLengths[0]);
            F(sn, "Ｌb", s.WallLengths[1]);
            F(sn, "Ｌc", s.WallLengths[2]);
            F(sn, "Ｌ", s.L);
            BeamReductionBeam(sn, s.SecondaryBeam1, "２次梁①");
            BeamReductionBeam(sn, s.SecondaryBeam2, "２次梁②");
            BeamReductionSense(Add(sn, "(+)方向情報"), s.PlusData);
            BeamReductionSense(Add(sn, "(-)方向情報"), s.MinusData);
        }
    }
}

// A missing secondary beam, address -1, becomes a single leaf with the value -1, so the section
// keeps a row for it and the address never reaches KindName or ElementNumber. Otherwise the values
// hang below a node named by label, kind and record number.
void TCheckListPageFill::BeamReductionBeam(TCheckNode* P, const TBeamDecInfo& B, std::string_view Label) {
    if (B.OfsIndex == -1) {
        Add(P, Label, "-1");
        return;
    }
    TCheckNode* n = Add(P, std::string(Label) + " " + KindName(B.OfsIndex) + " [" + Int(ElementNumber(B.OfsIndex)) + "]");
    I(n, "OfsIndex", B.OfsIndex);
    Add(n, "支持形式", CodeCaption(cSupportForms, B.SupportKind));
    F(n, "a", B.A, "㎜");
    F(n, "b", B.B, "㎜");
    F(n, "曲げ強度Fb", B.Fb, "N/㎜2");
    F(n, "許容曲げ応力度fb", B.fb, "N/㎜2");
    F(n, "ヤング係数Ｅ", B.E, "N/㎜2");
    F(n, "断面係数", B.Z, "㎜3");
    F(n, "２次モーメントＩ", B.I, "㎜4");
    F(n, "欠損率(曲げ用)", B.LossRatioBend, "％");
    F(n, "欠損率(たわみ用)", B.LossRatioDefl, "％");
}

// Called twice for a section, with the data of the plus and of the minus direction, so both groups
// have the same rows in the same order.
void TCheckListPageFill::BeamReductionSense(TCheckNode* P, const TBeamDecSectionData& D) {
    using V = TBeamDecSectionData;
    struct TRow {
        const char* Caption;
        int Value;
        const char* Unit;
    };
    // Each row ties a caption to the index passed to GetValue, so rows may be reordered without
    // showing a wrong value; the table order is the display order.
    static const TRow rows[] = {
        {"許容耐力Pa", V::vPa, "Ｎ"},
        {"許容耐力Pb", V::vPb, "Ｎ"},
        {"許容耐力Pc", V::vPc, "Ｎ"},
        {"Σ許容耐力Ｐ", V::vSumP, "Ｎ"},
        {"せん断変形角a", V::vGammaA, "1/rad"},
        {"せん断変形角b", V::vGammaB, "1/rad"},
        {"せん断変形角c", V::vGammaC, "1/rad"},
        {"横架材天端間寸法Ha", V::vHa, "㎜"},
        {"横架材天端間寸法Hb", V::vHb, "㎜"},
        {"横架材天端間寸法Hc", V::vHc, "㎜"},
        {"せん断剛性Ka", V::vKa, "N/㎜"},
        {"せん断剛性Kb", V::vKb, "N/㎜"},
        {"せん断剛性Kc", V::vKc, "N/㎜"},
        {"Σせん断剛性Ｋ", V::vSumK, "N/㎜"},
        {"ＣＲa", V::vCRa, ""},
        {"ＣＲb", V::vCRb, ""},
        {"ＣＲc", V::vCRc, ""},
        {"ＣＲ①", V::vCR1, ""},
        {"ＣＲ②", V::vCR2, ""},
        {"剛性低減係数Ca", V::vCa, ""},
        {"剛性低減係数Cb", V::vCb, ""},
        {"剛性低減係数Cc", V::vCc, ""},
        {"短期曲げモーメントMab", V::vShortMab, "N･ｍ"},
        {"短期曲げモーメントMbc", V::vShortMbc, "N･ｍ"},
        {"短期曲げモーメントM1", V::vShortM1, "N･ｍ"},
        {"短期曲げモーメントM2", V::vShortM2, "N･ｍ"},
        {"長期曲げモーメントMab", V::vLongMab, "N･ｍ"},
        {"長期曲げモーメントMbc", V::vLongMbc, "N･ｍ"},
        {"長期曲げモーメントM1", V::vLongM1, "N･ｍ"},
        {"長期曲げモーメントM2", V::vLongM2, "N･ｍ"},
        {"１次梁曲げ判定値ab", V::vCheckAB, ""},
        {"１次梁曲げ判定値bc", V::vCheckBC, ""},
        {"２次梁曲げ判定値①", V::vCheck1, ""},
        {"２次梁曲げ判定値②", V::vCheck2, ""},
    };
    for (const TRow& r : rows) F(P, r.Caption, D.GetValue(r.Value), r.Unit);
    // These captions pair with D.Verdicts by position alone. A larger jVerdictCount would leave
    // null captions at the end, so extend the list together with the constant; the depth captions
    // below follow the same rule.
    static const char* const verdicts[V::jVerdictCount] = {"１次梁ab判定", "１次梁bc判定", "２次梁①曲げ判定",
                                                           "２次梁②曲げ判定", "曲げ判定"};
    for (size_t j = 0; j < V::jVerdictCount; ++j) B(P, verdicts[j], D.Verdicts[j]);
    static const char* const depths[V::dDepthCount] = {"１次梁ab必要材せい", "１次梁bc必要材せい", "２次梁①必要材せい",
                                                       "２次梁②必要材せい"};
    for (size_t j = 0; j < V::dDepthCount; ++j) F(P, depths[j], D.RequiredDepths[j], "㎜");
}

// N-value joints -------------------------------------------------------------

void TCheckListPageFill::NValues() {
    TCheckNode* top = Top("Ｎ値計算");
    for (int32_t i = 0; i < R.NValues.Count(); ++i) {
        const TKeisanNValue& v = *R.NValues.GetItem(i);
        // v.ColumnIndex is an index among the columns, so OfsAddress turns it into an element
        // address before IsRelated gets it.
        if (OneElement() && !IsRelated(OfsAddress(kBaseColumn, v.ColumnIndex))) continue;
        // The jump key needs the column from the model. If that lookup raises an Exception the key
        // becomes "?", which ParseJumpKey rejects, and the stored results are still listed.
        const std::string key = Guard([&] {
            const TColmRec c = Building.Columns[v.ColumnIndex];
            return JumpKeyText(c.FloorLo, c.Pos.X, c.Pos.Y);
        });
        TCheckNode* n = Add(top, "柱[" + Int(v.ColumnIndex) + "]", key);
        F(n, "断面積Ａ", v.Area, "㎜2");
        F(n, "引張基準強度Ft", v.BaseFt, "N/㎜2");
        F(n, "引張許容応力度ft", v.AllowFt, "N/㎜2");
        for (int32_t r = 0; r < v.Storeys.Count(); ++r) {
            const TKeisanNValueData& d = *v.Storeys.GetItem(r);
            TCheckNode* sn = Add(n, StoreyText(d.Storey, N));
            // 1 is the column head and 0 the foot, the same indexes that GetJudgeValue and
            // GetJudgeOk take below.
            for (int e : {1, 0}) {
                const TKeisanNValueShiku& j = *d.GetShiku(e);
                TCheckNode* en = Add(sn, e == 1 ? "柱頭" : "柱脚");
                Add(en, "仕口", JointCodeText(j.JointKind));
                Add(en, "金物名称", j.HardwareName);
                Add(en, "金物記号", j.HardwareMark);
                // Ids and names are two parallel lists; the shorter length keeps both reads in
                // range. With 3 ids and 2 names, 2 pairs are shown and the third id is dropped.
                const int32_t count = std::min(j.AuxHardware.Count(), j.AuxHardwareNames.Count());
                I(en, "補助金物", count);
                for (int32_t k = 0; k < count; ++k) {
                    const int32_t id = j.AuxHardware.Items()[k];
                    // The id row and the name row share this suffix, so a pair can be recognised
                    // when there are several.
                    const std::string hd = " ホールダウン[" + Int(ElementNumber(id)) + "]";
                    I(en, "補助金物" + hd, id);
                    Add(en, "補助金物名称" + hd, j.AuxHardwareNames[k]);
                }
                F(en, "存在接合部倍率", j.JointRatio, "倍");
            }
            B(sn, "出隅", d.IsCorner);
            F(sn, "押さえ効果係数Ｂ", d.HoldEffectB);
            F(sn, "押さえ込み力Ｌ", d.HoldDownForceL);
            TCheckNode* g = I(sn, "下階への配分先", d.LowerTargets.Count());
            for (int32_t k = 0; k < d.LowerTargets.Count(); ++k) {
                // A target without a ratio at the same position stays in the list and shows "?",
                // unlike the auxiliary hardware above, where unpaired entries are dropped.
                const std::string ratio = k < d.LowerRatios.Count() ? FloatText(d.LowerRatios.Items()[k]) : cUnknown;
                Add(g, "下階配分先[" + Int(d.LowerTargets.Items()[k]) + "]への配分比", ratio);
            }
            for (int a = 0; a < 2; ++a) {
                const TKeisanNValueXY& xy = a == 0 ? *d.DirX : *d.DirY;
                TCheckNode* an = Add(sn, a == 0 ? "Ｘ方向" : "Ｙ方向");
                for (int s = 0; s < 2; ++s) {
                    const TKeisanNValuePlusMnus& pm = s == 0 ? *xy.PlusSide : *xy.MinusSide;
                    TCheckNode* side = Add(an, s == 0 ? "＋側" : "－側");
                    TCheckNode* walls = I(side, "壁情報", pm.Walls.Count());
                    for (int32_t w = 0; w < pm.Walls.Count(); ++w) {
                        const TKeisanNValuePlusMnusWall& wall = *pm.Walls.GetItem(w);
                        TCheckNode* wn = Add(walls, "壁[" + Int(wall.WallIndex) + "]");
                        Add(wn, "筋かい接続", CodeCaption({"無し", "上端", "下端", "両端"}, wall.BraceConnection));
                        F(wn, "壁倍率", wall.WallRatio, "倍");
                        F(wn, "按分率", wall.ShareRatio);
                        F(wn, "有効壁倍率", wall.EffectiveWallRatio, "倍");
                    }
                    F(side, "Ｎ値用壁倍率", pm.NWallRatio, "倍");
                }
                F(an, "筋かい補正値", xy.BraceCorrection);
                F(an, "壁倍率差Ａ", xy.WallRatioDiffA, "倍");
                TCheckNode* up = I(an, "上階柱情報", xy.TopColumns.Count());
                for (int32_t k = 0; k < xy.TopColumns.Count(); ++k) {
                    const TKeisanNValueXYTopColm& c = *xy.TopColumns.GetItem(k);
                    TCheckNode* cn = Add(up, "上階柱[" + Int(c.ColumnIndex) + "]");
                    F(cn, "壁倍率差A2", c.WallRatioDiffA2, "倍");
                    F(cn, "押さえ効果係数B2", c.HoldEffectB2);
                    F(cn, "配分比", c.ShareRatio);
                }
                F(an, "Ｎ値", xy.NValue);
                F(an, "判定値[柱脚]", xy.GetJudgeValue(0));
                F(an, "判定値[柱頭]", xy.GetJudgeValue(1));
                B(an, "判定[柱脚]", xy.GetJudgeOk(0));
                B(an, "判定[柱頭]", xy.GetJudgeOk(1));
            }
        }
        // Runs after each column that passed the filter, on the whole section again, so the state
        // after the last one covers the earlier columns too. With no matching column, T.TopItem
        // keeps its value.
        if (OneElement() && K == 2) {
            // Columns and storeys open, the groups below a storey closed.
            ExpandCheckNodeAll(top);
            // Must follow the full expansion, which would reopen these groups. From top the loops
            // go through column, storey and group; nodes inside a group keep Expanded set, so
            // opening a group shows its contents unfolded.
            for (const auto& c : top->Children)
                for (const auto& s : c->Children)
                    for (const auto& g : s->Children) g->Expanded = false;
            T.TopItem = top;
        }
    }
}
