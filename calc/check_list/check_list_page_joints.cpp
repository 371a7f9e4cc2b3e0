// Joint sections of the section-check page: counterweights, column head and
// foot joints with the subtree of the run's required-tension method, rafter
// and roof-post joints and the joints at the ends of horizontal members.

#include <algorithm>

#include "calc/check_list/check_list_page.h"
#include "calc/check_list/check_list_rows.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "core/shapes/point_helpers.h"
#include "model/access/grid_address_names.h"
#include "model/access/member_info.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/exceptions.h"

using namespace CheckRows;

namespace {

// Identifiers of walls and columns as their numbers in captions.
std::string Number(int32_t Id) { return Int(ElementNumber(Id)); }

}  // namespace

// Lists each counterweight beam with the columns and walls below it, the beam zones that make up
// its weight, and the lengths and factors for both directions. Ids appear as element numbers in
// the captions and as raw offset indexes in the values.
void TCheckListPageFill::CounterWeights() {
    TCheckNode* top = Top("カウンターウェイト");
    for (int32_t i = 0; i < R.CounterWeights.Count(); ++i) {
        const TCounterWeight& w = *R.CounterWeights.GetItem(i);
        // A full page shows everything. For a beam key only the beam itself counts; for other keys
        // one related column below the beam is enough, and the search stops at the first hit. A
        // counterweight with no lower columns thus stays hidden on a column's page.
        bool shown = !OneElement();
        if (!shown && KeyKind == kKindBeam) shown = w.OfsIndex == Key;
        if (!shown && KeyKind != kKindBeam)
            for (int32_t c = 0; c < w.LowerColumns.Count() && !shown; ++c) shown = IsRelated(w.LowerColumns.Items()[c]);
        if (!shown) continue;
        TCheckNode* n = MemberNode(top, w.OfsIndex);
        I(n, "部材オフセットIndex", w.OfsIndex);
        TCheckNode* g = I(n, "下部柱", w.LowerColumns.Count());
        for (int32_t c = 0; c < w.LowerColumns.Count(); ++c)
            I(g, "柱[" + Number(w.LowerColumns.Items()[c]) + "]", w.LowerColumns.Items()[c]);
        g = I(n, "下部壁", w.LowerWalls.Count());
        for (int32_t c = 0; c < w.LowerWalls.Count(); ++c)
            I(g, "壁[" + Number(w.LowerWalls.Items()[c]) + "]", w.LowerWalls.Items()[c]);
        g = I(n, "梁ゾーン柱数", w.BeamZones.Count());
        for (int32_t z = 0; z < w.BeamZones.Count(); ++z) {
            const TBeamZone& b = *w.BeamZones.GetItem(z);
            TCheckNode* zn = Add(g, "柱[" + Number(b.ColumnOfsIndex) + "]");
            I(zn, "柱オフセットIndex", b.ColumnOfsIndex);
            F(zn, "配分", b.Distribution);
            F(zn, "重量", b.Weight, "Ｎ");
            F(zn, "重量１次モーメント", b.WeightMoment, "N･ｍ");
        }
        F(n, "カウンターウェイトＷ", w.CounterWeightW, "Ｎ");
        F(n, "累積梁ゾーン重量１次モーメント", w.ZoneWeightMoment, "N･ｍ");
        F(n, "カウンターウェイト重心", w.CounterWeightCentre, "ｍ");
        for (int s = 0; s < 2; ++s) {
            const TCounterWeightData& d = s == 0 ? *w.Plus : *w.Minus;
            TCheckNode* sn = Add(n, s == 0 ? "(+)方向" : "(-)方向");
            F(sn, "下部壁の許容せん断耐力ΣQa", d.SumQa);
            TCheckNode* l = Add(sn, "LiL");
            // Entries are numbered from 1, so the first is LiL1. LiL and LiR have separate loops
            // because the two lists may differ in length.
            for (int32_t k = 0; k < d.LiL.Count(); ++k) F(l, "LiL" + Int(k + 1), d.LiL.Items()[k], "ｍ");
            l = Add(sn, "LiR");
            for (int32_t k = 0; k < d.LiR.Count(); ++k) F(l, "LiR" + Int(k + 1), d.LiR.Items()[k], "ｍ");
            F(sn, "LwL", d.LwL, "ｍ");
            F(sn, "LwR", d.LwR, "ｍ");
            F(sn, "α", d.Alpha, "ｍ");
            F(sn, "β", d.Beta, "ｍ");
            F(sn, "γ", d.Gamma, "㎡");
            I(sn, "通り算定Index", d.StreetIndex);
        }
    }
}

// Collects the joint results of each column and leaves the details to helpers: ColumnJointEnd for
// head and foot, ColumnJointAxis for X and Y, and ColumnJointMethod for the values of the chosen
// tension method. The head is written before the foot throughout.
void TCheckListPageFill::ColumnJoints() {
    TCheckNode* top = Top("柱頭柱脚接合部");
    for (int32_t i = 0; i < R.ColmJoints.Count(); ++i) {
        const TColmJoint& j = *R.ColmJoints.GetItem(i);
        // IsRelated alone decides here, with no comparison against Key as in the mat foundations.
        // Whether the keyed column itself appears therefore depends on that test too.
        if (OneElement() && !IsRelated(j.OfsIndex)) continue;
        TCheckNode* n = MemberNode(top, j.OfsIndex);
        I(n, "柱オフセットindex", j.OfsIndex);
        I(n, "階", j.Storey, "階");
        Add(n, "出隅", BoolText(j.OutCorner));
        F(n, "固定荷重Ｇ", j.DeadLoadG, "Ｎ");
        F(n, "積載荷重(地震用)Ｐ", j.LiveLoadP, "Ｎ");
        F(n, "押さえ込み力Ｎ", j.HoldDownN, "Ｎ");
        Add(n, "金物基礎接続", BoolText(j.FoundationLink));
        ColumnJointEnd(Add(n, "柱頭"), *j.Top);
        ColumnJointEnd(Add(n, "柱脚"), *j.Bottom);
        ColumnJointAxis(Add(n, "Ｘ方向"), *j.DataX);
        ColumnJointAxis(Add(n, "Ｙ方向"), *j.DataY);
        ColumnJointMethod(n, j);
    }
}

void TCheckListPageFill::ColumnJointEnd(TCheckNode* P, const TColmJointTopBtm& E) {
    Add(P, "仕口", JointCodeText(E.JointKind));
    Add(P, "金物名称", E.MetalName);
    Add(P, "金物記号", E.MetalSymbol);
    F(P, "金物引張許容耐力Ta", E.MetalTa, "Ｎ");
    F(P, "金物せん断許容耐力Qa", E.MetalQa, "Ｎ");
    F(P, "仕口せん断許容耐力", E.JointQa, "Ｎ");
    // Parallel lists of unequal length show the shorter count.
    const int32_t count = std::min({E.HoldDownIds.Count(), E.HoldDownNames.Count(), E.HoldDownTa.Count()});
    I(P, "補助金物数", count);
    // The loop indexes three lists without further checks, so count must not exceed any of them.
    // With three ids, two names and three capacities it is 2, and the third hold-down is left out
    // of both the count and the rows.
    for (int32_t k = 0; k < count; ++k) {
        const int32_t id = E.HoldDownIds.Items()[k];
        // The rows of all hold-downs lie side by side under the same parent. This suffix with the
        // element number is what tells the rows of one hold-down from those of the next.
        const std::string hd = " ホールダウン[" + Number(id) + "]";
        I(P, "補助金物" + hd, id);
        Add(P, "補助金物名称" + hd, E.HoldDownNames[k]);
        F(P, "補助金物Ta" + hd, E.HoldDownTa.Items()[k], "Ｎ");
    }
    F(P, "引張許容耐力Ta", E.Ta, "Ｎ");
    F(P, "せん断許容耐力Qa", E.Qa, "Ｎ");
    B(P, "せん断・引張独立フラグ", E.IndependentFlag);
    F(P, "階乗指数n", E.ExponentN);
}

// The same two wall lists are read three times: once for the share ratios, which do not depend on
// direction, and once for each direction, where the getters take s. The side of the wall and the
// direction of load are independent, so both sides appear under both directions.
void TCheckListPageFill::ColumnJointAxis(TCheckNode* P, const TColmJointData& D) {
    auto shares = [&](std::string_view Name, const TList_ColmJointWall& L) {
        TCheckNode* g = I(P, Name, L.Count());
        for (int32_t w = 0; w < L.Count(); ++w) {
            const TColmJointWall& wall = *L.GetItem(w);
            F(g, "壁[" + Number(wall.WallOfsIndex) + "] 按分率", wall.ShareRatio);
        }
    };
    shares("－側壁", D.WallsMinus);
    shares("＋側壁", D.WallsPlus);
    for (int s = 0; s < 2; ++s) {
        const TColmJointDataPM& d = s == 0 ? *D.Plus : *D.Minus;
        TCheckNode* sn = Add(P, s == 0 ? "＋方向" : "－方向");
        // This lambda uses s and sn of the current pass, so it has to be defined inside the loop.
        // The outer shares lambda needs neither and is defined once.
        auto walls = [&](std::string_view Name, const TList_ColmJointWall& L) {
            TCheckNode* g = I(sn, Name, L.Count());
            for (int32_t w = 0; w < L.Count(); ++w) {
                const TColmJointWall& wall = *L.GetItem(w);
                TCheckNode* wn = Add(g, "壁[" + Number(wall.WallOfsIndex) + "]");
                // The codes select captions by position, so 3 reads 両方. Both codes are asked for
                // per direction, because a brace can be compressed under one direction of load and
                // pulled under the other.
                Add(wn, "筋かい種類", CodeCaption({"無し", "圧縮", "引張", "両方"}, wall.GetBraceKind(s)));
                Add(wn, "筋かい接続", CodeCaption({"無し", "加力側", "加力反対側"}, wall.GetBraceConnection(s)));
                F(wn, "低減係数Ｃμ[柱頭]", wall.GetReductionCmuHead(s));
                F(wn, "低減係数Ｃμ[柱脚]", wall.GetReductionCmuFoot(s));
                F(wn, "負担せん断力Ｑ", wall.GetShearQ(s), "Ｎ");
                F(wn, "壁倍率", wall.GetWallRatio(s), "倍");
                F(wn, "有効壁倍率", wall.GetEffectiveWallRatio(s), "倍");
            }
        };
        walls("－側壁", D.WallsMinus);
        walls("＋側壁", D.WallsPlus);
        F(sn, "Ｎ値用壁倍率－側", d.NWallRatioMinus, "倍");
        F(sn, "Ｎ値用壁倍率＋側", d.NWallRatioPlus, "倍");
        F(sn, "加力側壁許容せん断耐力Qa", d.LoadSideWallQa, "Ｎ");
        F(sn, "加力反対側許容せん断耐力Qa", d.OppositeWallQa, "Ｎ");
        F(sn, "加力側壁長さ", d.LoadSideWallLength, "ｍ");
        F(sn, "加力反対側壁長さ", d.OppositeWallLength, "ｍ");
        // Index 1 is the head and 0 the foot. The list {1, 0} prints the head first without
        // changing the index passed to the getters; turning it into a plain upward loop would
        // reverse the order on the page.
        for (int e : {1, 0}) {
            TCheckNode* en = Add(sn, e == 1 ? "柱頭" : "柱脚");
            F(en, "必要せん断耐力QN", d.GetRequiredQN(e), "Ｎ");
            F(en, "必要引張耐力Ｔ", d.GetRequiredT(e), "Ｎ");
            F(en, "Ta", d.GetTa(e), "Ｎ");
            F(en, "引張判定値", d.GetTensionValue(e));
            B(en, "引張判定", d.GetTensionOk(e));
            F(en, "せん断判定値", d.GetShearValue(e));
            B(en, "せん断判定", d.GetShearOk(e));
            F(en, "引張せん断判定値", d.GetTensionShearValue(e));
            B(en, "引張せん断判定", d.GetTensionShearOk(e));
        }
    }
}

// Shows the working of the one tension method the run used. The method comes from the results as a
// whole, so all columns get the same kind of block. Each branch follows only its own pointer; the
// records of the other methods are left untouched and need not be filled. A number without a
// branch adds no node.
void TCheckListPageFill::ColumnJointMethod(TCheckNode* P, const TColmJoint& J) {
    const int32_t method = R.Build.ColmJointMethod;
    // Writes the targets that receive a share with their ratios, then the columns above that pass
    // their force down. Methods 0 and 1 keep these lists per column, method 2 per axis, which is
    // why the lists are arguments.
    auto shareRows = [&](TCheckNode* M, std::string_view Count, std::string_view Target, const TList_Longint& Ids,
                         const TList_Double& Ratios, std::string_view UpperCount, std::string_view Upper,
                         const TList_Longint& Uppers) {
        TCheckNode* g = I(M, Count, Ids.Count());
        for (int32_t k = 0; k < Ids.Count(); ++k) {
            // Ids lead and ratios follow by position. For two targets and one ratio the second row
            // shows the unknown text and is not dropped, so the count above still matches the
            // number of rows.
            const std::string v = k < Ratios.Count() ? FloatText(Ratios.Items()[k]) : cUnknown;
            Add(g, std::string(Target) + "[" + Number(Ids.Items()[k]) + "] 配分比", v);
        }
        g = I(M, UpperCount, Uppers.Count());
        for (int32_t k = 0; k < Uppers.Count(); ++k)
            I(g, std::string(Upper) + " 柱[" + Number(Uppers.Items()[k]) + "]", Uppers.Items()[k]);
    };
    if (method == 0) {
        const TColmJointNeedTNomalWay& m = *J.NeedTNomal;
        TCheckNode* node = Add(P, "Ｎ値計算法に準拠");
        F(node, "押さえ効果係数Ｂ", m.PressEffectB);
        shareRows(node, "引張力Ｔ配分", "引張力Ｔ配分先", m.ShareColumns, m.ShareRatios, "上階の引張", "上階の引張",
                  m.UpperColumns);
        for (int a = 0; a < 2; ++a) {
            const TColmJointNeedTNomalWayXY& xy = a == 0 ? *m.DirX : *m.DirY;
            TCheckNode* an = Add(node, a == 0 ? "Ｘ方向" : "Ｙ方向");
            F(an, "横架材天端間寸法", xy.BeamTopGap, "ｍ");
            for (int s = 0; s < 2; ++s) {
                const TColmJointNeedTNomalWayPM& d = s == 0 ? *xy.Plus : *xy.Minus;
                TCheckNode* sn = Add(an, s == 0 ? "＋方向" : "－方向");
                F(sn, "ΔQa", d.DQa, "N/ｍ");
                F(sn, "当該階引張力Ｔ", d.StoreyT, "Ｎ");
                F(sn, "上階からの引張力Ｔ", d.UpperT, "Ｎ");
                F(sn, "引張力Ｔ", d.TensionT, "Ｎ");
                F(sn, "必要引張耐力TN", d.RequiredTN, "Ｎ");
            }
        }
    } else if (method == 1) {
        // Has the same shape as method 0, with the force L, the difference A of the wall ratios
        // and the N value added. The T rows carry no unit here, while method 0 prints them in Ｎ;
        // only the required TN has that unit in both.
        const TColmJointNeedTNValWay& m = *J.NeedTNVal;
        TCheckNode* node = Add(P, "Ｎ値計算法");
        F(node, "押さえ効果係数Ｂ", m.PressEffectB);
        F(node, "押さえ込み力Ｌ", m.PressForceL);
        shareRows(node, "引張力Ｔ配分", "引張力Ｔ配分先", m.ShareColumns, m.ShareRatios, "上階の引張", "上階の引張",
                  m.UpperColumns);
        for (int a = 0; a < 2; ++a) {
            const TColmJointNeedTNValWayXY& xy = a == 0 ? *m.DirX : *m.DirY;
            TCheckNode* an = Add(node, a == 0 ? "Ｘ方向" : "Ｙ方向");
            F(an, "横架材天端間寸法", xy.BeamTopGap, "ｍ");
            for (int s = 0; s < 2; ++s) {
                const TColmJointNeedTNValWayPM& d = s == 0 ? *xy.Plus : *xy.Minus;
                TCheckNode* sn = Add(an, s == 0 ? "＋方向" : "－方向");
                F(sn, "壁倍率差Ａ", d.WallRatioDiffA, "倍");
                F(sn, "当該階引張力Ｔ", d.StoreyT);
                F(sn, "上階からの引張力Ｔ", d.UpperT);
                F(sn, "引張力Ｔ", d.TensionT);
                F(sn, "Ｎ値", d.NValue);
                F(sn, "必要引張耐力TN", d.RequiredTN, "Ｎ");
            }
        }
    } else if (method == 2) {
        const TColmJointNeedTRMenWay& m = *J.NeedTRMen;
        TCheckNode* node = Add(P, "ラーメン置換");
        F(node, "鉛直荷重Nw", m.VerticalLoadNw, "Ｎ");
        for (int a = 0; a < 2; ++a) {
            const TColmJointNeedTRMenWayXY& xy = a == 0 ? *m.DirX : *m.DirY;
            TCheckNode* an = Add(node, a == 0 ? "Ｘ方向" : "Ｙ方向");
            I(an, "境界軸組Index", xy.FrameIndex);
            Add(an, "境界軸組内位置", CodeCaption({"－端", "＋端", "中間"}, xy.FramePosition));
            F(an, "直交壁負担割合", xy.OrthoWallShare);
            // In this method the shares belong to the axis, so the rows go under the axis node and
            // X and Y can name different target columns.
            shareRows(an, "QG配分", "QG配分先", xy.ShareColumns, xy.ShareRatios, "上階QG元", "上階QG元",
                      xy.UpperColumns);
            for (int s = 0; s < 2; ++s) {
                const TColmJointNeedTRMenWayPM& d = s == 0 ? *xy.Plus : *xy.Minus;
                TCheckNode* sn = Add(an, s == 0 ? "＋方向" : "－方向");
                auto walls = [&](std::string_view Name, const TList_ColmJointNeedTRMenWayWall& L) {
                    TCheckNode* g = I(sn, Name, L.Count());
                    for (int32_t w = 0; w < L.Count(); ++w) {
                        const TColmJointNeedTRMenWayWall& wall = *L.GetItem(w);
                        TCheckNode* wn = Add(g, std::string(Name) + "[" + Int(w) + "]");
                        // Index 1 is the head and 0 the foot, the same convention as in
                        // ColumnJointAxis. The walls are numbered by list position, because this
                        // record is shown without a wall identifier.
                        F(wn, "ΔQa[柱頭]", wall.GetDQa(1), "N/ｍ");
                        F(wn, "ΔQa[柱脚]", wall.GetDQa(0), "N/ｍ");
                        F(wn, "Ｈ[柱頭]", wall.GetHeightH(1), "ｍ");
                        F(wn, "Ｈ[柱脚]", wall.GetHeightH(0), "ｍ");
                        F(wn, "反曲点高比Ｂ[柱頭]", wall.GetInflectionRatioB(1));
                        F(wn, "反曲点高比Ｂ[柱脚]", wall.GetInflectionRatioB(0));
                    }
                };
                walls("加力側壁", d.LoadSideWalls);
                walls("加力反対側壁", d.OppositeWalls);
                F(sn, "NA[柱頭]", d.GetNA(1), "Ｎ");
                F(sn, "NA[柱脚]", d.GetNA(0), "Ｎ");
                F(sn, "当該階QG", d.StoreyQG, "Ｎ");
                F(sn, "上階からのQG", d.UpperQG, "Ｎ");
                F(sn, "付加軸力NM", d.AddedAxialNM, "Ｎ");
                F(sn, "必要引抜力Ｔ[柱頭]", d.GetRequiredPullOutT(1), "Ｎ");
                F(sn, "必要引抜力Ｔ[柱脚]", d.GetRequiredPullOutT(0), "Ｎ");
            }
        }
    } else if (method == 4) {
        const TColmJointNeedTSyouWay& m = *J.NeedTSyou;
        TCheckNode* node = Add(P, "旧詳細計算法");
        // An id of -1 means that there is no element, so the caption gets no number; any other id
        // is added as its element number. The value beside the caption is still printed, so a
        // missing wall reads (-)側壁 with -1.
        auto bracket = [](int32_t Id) { return Id == -1 ? std::string() : "[" + Number(Id) + "]"; };
        for (int a = 0; a < 2; ++a) {
            const TColmJointNeedTSyouWayXY& xy = a == 0 ? *m.DirX : *m.DirY;
            TCheckNode* an = Add(node, a == 0 ? "Ｘ方向" : "Ｙ方向");
            TCheckNode* g = I(an, "カウンターウェイト数", xy.CounterWeights.Count());
            for (int32_t k = 0; k < xy.CounterWeights.Count(); ++k) {
                // The stored value is a position in R.CounterWeights, not an element id. The beam
                // has to be fetched from that list to name it, and the fetch runs inside Guard
                // because the position comes from another record. The raw position remains the
                // value of the row.
                const int32_t index = xy.CounterWeights.Items()[k];
                const std::string beam = Guard([&] {
                    const int32_t ofs = R.CounterWeights.GetItem(index)->OfsIndex;
                    return KindName(ofs) + "[" + Number(ofs) + "]";
                });
                I(g, "カウンターウェイト " + beam, index);
            }
            I(an, "(-)側壁" + bracket(xy.WallMinus), xy.WallMinus);
            I(an, "(+)側壁" + bracket(xy.WallPlus), xy.WallPlus);
            B(an, "(-)側筋かい・真壁", xy.BraceMinus);
            B(an, "(+)側筋かい・真壁", xy.BracePlus);
            I(an, "直交壁効果柱数", xy.OrthoColumnCount);
            I(an, "直交壁効果柱１" + bracket(xy.OrthoColumn1), xy.OrthoColumn1);
            F(an, "直交壁効果柱１" + bracket(xy.OrthoColumn1) + "配分比", xy.OrthoRatio1);
            I(an, "直交壁効果柱２" + bracket(xy.OrthoColumn2), xy.OrthoColumn2);
            F(an, "直交壁効果柱２" + bracket(xy.OrthoColumn2) + "配分比", xy.OrthoRatio2);
            F(an, "直交壁効果柱脚", xy.OrthoFootN, "Ｎ");
            F(an, "直交壁効果柱頭", xy.OrthoHeadN, "Ｎ");
            for (int s = 0; s < 2; ++s) {
                const TColmJointNeedTSyouWayPM& d = s == 0 ? *xy.Plus : *xy.Minus;
                TCheckNode* sn = Add(an, s == 0 ? "＋方向" : "－方向");
                TCheckNode* td = Add(sn, "必要引張耐力Td");
                for (int32_t k = 0; k < d.TdList.Count(); ++k) F(td, Int(k), d.TdList.Items()[k], "Ｎ");
                TCheckNode* tu = Add(sn, "必要引張耐力Tu");
                for (int32_t k = 0; k < d.TuList.Count(); ++k) F(tu, Int(k), d.TuList.Items()[k], "Ｎ");
                F(sn, "必要引張耐力TD", d.RequiredTD, "Ｎ");
                F(sn, "必要引張耐力TU", d.RequiredTU, "Ｎ");
            }
        }
    }
    // Method 3 (せん断パネル置換) keeps nothing of its own to show.
}

// Writes two sections one after the other: rafter joints with their supports, then the joints
// between purlins and roof posts. The variable top is set again for the second, so nodes added
// after that point go under the new heading.
void TCheckListPageFill::RoofJoints() {
    TCheckNode* top = Top("垂木･軒桁母屋接合部");
    for (int32_t i = 0; i < R.TaruJoints.Count(); ++i) {
        const TTaruJoint& j = *R.TaruJoints.GetItem(i);
        if (OneElement() && !IsRelated(j.OfsIndex)) continue;
        TCheckNode* n = MemberNode(top, j.OfsIndex);
        I(n, "垂木オフセットindex", j.OfsIndex);
        I(n, "支持情報数", j.Supports.Count());
        for (int32_t s = 0; s < j.Supports.Count(); ++s) {
            const TTaruJointData& d = *j.Supports.GetItem(s);
            TCheckNode* sn = Add(n, Int(s));
            // The codes 0 to 2 select the caption by position. Each support has its own verdict,
            // and the verdict of the whole rafter follows after the loop on the parent node.
            Add(sn, "接続種類", CodeCaption({"なし", "軒桁接合部", "母屋接合部"}, d.ConnectionKind));
            Add(sn, "接合部金物記号", d.MetalSymbol);
            Add(sn, "接合部金物名称", d.MetalName);
            F(sn, "接合部短期許容耐力", d.ShortTermCapacity, "Ｎ");
            F(sn, "固定荷重Ｇ", d.DeadLoadG, "Ｎ");
            F(sn, "局部風圧荷重Ｗ", d.WindLoadW, "Ｎ");
            F(sn, "引抜力", d.PullOut, "Ｎ");
            B(sn, "判定", d.JudgeOk);
        }
        B(n, "判定", j.JudgeOk);
    }
    // For these two kinds of key the second section is left out completely. The test stands before
    // the call of Top, so not even an empty heading appears.
    if (KeyKind == kKindSumigi || KeyKind == kKindTanigi) return;
    top = Top("母屋･束接合部");
    for (int32_t i = 0; i < R.TukaJoints.Count(); ++i) {
        const TTukaJoint& j = *R.TukaJoints.GetItem(i);
        if (OneElement() && !IsRelated(j.OfsIndex)) continue;
        TCheckNode* n = MemberNode(top, j.OfsIndex);
        I(n, "小屋束オフセットIndex", j.OfsIndex);
        F(n, "固定荷重Ｇ", j.DeadLoadG, "Ｎ");
        F(n, "局部風圧荷重Ｗ", j.WindLoadW, "Ｎ");
        F(n, "引張力", j.TensionForce, "Ｎ");
        for (int e : {1, 0}) {
            TCheckNode* en = Add(n, e == 1 ? "柱頭" : "柱脚");
            // The two getters hand back their text through a reference argument. Declaring the
            // strings inside the loop gives head and foot fresh ones, so no text can carry over
            // from one end to the other.
            std::string symbol, name;
            j.GetMetalSymbol(e, symbol);
            j.GetMetalName(e, name);
            Add(en, "仕口", JointCodeText(j.GetThrough(e)));
            Add(en, "金物記号", symbol);
            Add(en, "金物名称", name);
            F(en, "引張許容耐力Ta", j.GetAllowableTensionTa(e), "Ｎ");
            B(en, "判定", j.GetJudgeOk(e));
        }
    }
}

void TCheckListPageFill::BeamJoints() {
    TCheckNode* top = Top("横架材端部接合部");
    for (int32_t i = 0; i < R.BeamJoints.Count(); ++i) {
        const TBeamJoint& j = *R.BeamJoints.GetItem(i);
        // A beam key matches only its own record, as for the counterweights. Other keys show the
        // beams related to the element.
        if (OneElement() && !(KeyKind == kKindBeam ? j.OfsIndex == Key : IsRelated(j.OfsIndex))) continue;
        TPoint2D ends[2];
        bool known = false;
        // Looks up both end points for the captions. If the lookup throws, known stays false and
        // the joint is still written, with unknown addresses. That is why known is assigned last,
        // after everything that can fail.
        try {
            TBuzaiInfoRec info;
            FillMemberInfo(Building, j.OfsIndex, info);
            ends[0] = info.P1, ends[1] = info.P2;
            // Puts the ends into － to ＋ order for a member drawn backwards. Below, ends[e] is
            // paired with GetEndData(e), where 0 is the － side; without the swap such a member
            // would show each address beside the results of the other end.
            if (IsBackwardDirection(ends[0].X, ends[0].Y, ends[1].X, ends[1].Y)) std::swap(ends[0], ends[1]);
            known = info.Kind != kKindNoElement;
        } catch (const Exception&) {
        }
        TCheckNode* n = MemberNode(top, j.OfsIndex);
        I(n, "横架材オフセットIndex", j.OfsIndex);
        for (int e = 0; e < 2; ++e) {
            std::string address = cUnknown;
            if (known) {
                Byte xi = 0, yi = 0;
                std::string x, y;
                // Fills the two axis names, which are joined into one address. The two Byte
                // variables are needed for the call but are not read afterwards.
                GridAddressName(Building, ends[e], xi, yi, x, 255, y, 255);
                address = x + y;
            }
            BeamJointEnd(Add(n, std::string(e == 0 ? "－側" : "＋側") + "端部情報[" + address + "]"), *j.GetEndData(e));
        }
    }
}

void TCheckListPageFill::BeamJointEnd(TCheckNode* P, const TBeamJointData& E) {
    B(P, "小口接続", E.EndConnect);
    // An end that is not connected has no joint to describe, so the flag row stays as its only
    // row.
    if (E.EndConnect == 0) return;
    // When full is false, the perimeter flag, auxiliary metals and everything about tension are
    // left out. Joint and allowable shear, the required QN and the shear verdicts remain. The flag
    // is tested at four places below, so a new tension row has to go inside one of them.
    const bool full = K != 3 && K != 4;
    if (full) B(P, "水平構面外周横架材", E.PerimeterBeam);
    Add(P, "仕口", JointCodeText(E.JointKind));
    Add(P, "金物名称", E.MetalName);
    Add(P, "金物記号", E.MetalSymbol);
    TCheckNode* g = Add(P, "仕口せん断許容耐力");
    for (int c = 0; c < 4; ++c) F(g, LoadCaseNames[c], E.GetJointShearCapacity(c), "Ｎ");
    if (full) {
        // The reference members bind to the lists of E without copying them. The table lives only
        // inside this call, so the references cannot outlast the record.
        struct TAux {
            const char* Kind;
            const TList_Longint& Items;
            const TStringList& Names;
        };
        const TAux aux[4] = {{"羽子板ボルト", E.StrapBolts, E.StrapBoltNames},
                             {"短冊金物", E.TanzakuMetals, E.TanzakuMetalNames},
                             {"片引きボルト", E.SingleBolts, E.SingleBoltNames},
                             {"両引きボルト", E.DoubleBolts, E.DoubleBoltNames}};
        for (const TAux& a : aux) {
            // Lists of unequal length show the shorter count.
            const int32_t count = std::min<int32_t>(a.Items.Count(), a.Names.Count());
            TCheckNode* h = I(P, std::string("補助金物数[") + a.Kind + "]数", count);
            // Only the names are printed; the item list serves to limit the count. Two bolts with
            // three names give 2 rows.
            for (int32_t k = 0; k < count; ++k) Add(h, std::string("補助金物名称[") + a.Kind + "]", a.Names[k]);
        }
        F(P, "引張許容耐力Ta", E.Ta, "Ｎ");
    }
    g = Add(P, "せん断許容耐力Qa");
    for (int c = 0; c < 4; ++c) F(g, LoadCaseNames[c], E.GetAllowableShearQa(c), "Ｎ");
    g = Add(P, "逆せん断許容耐力Qa");
    for (int c = 0; c < 4; ++c) F(g, LoadCaseNames[c], E.GetAllowableReverseShearQa(c), "Ｎ");
    if (full) {
        B(P, "せん断・引張独立フラグ", E.IndependentFlag);
        F(P, "階乗指数n", E.ExponentN);
        F(P, "必要引張耐力TN1", E.RequiredTN1, "Ｎ");
        // TN2 is broken down by earthquake and wind, with index 0 for (+) and 1 for (-) as in the
        // other pairs. TN1, TN2 and TN3 are shown as separate stored figures before the final TN,
        // which is read from the record and not derived here.
        g = Add(P, "必要引張耐力TN2");
        I(g, "区間", E.SectionIndex);
        F(g, "端部位置", E.EndPos, "ｍ");
        F(g, "地震時当該位置Ｍ’(+)", E.GetSeismicMomentAtPos(0), "N･ｍ");
        F(g, "地震時当該位置Ｍ’(-)", E.GetSeismicMomentAtPos(1), "N･ｍ");
        F(g, "風圧時当該位置Ｍ’(+)", E.GetWindMomentAtPos(0), "N･ｍ");
        F(g, "風圧時当該位置Ｍ’(-)", E.GetWindMomentAtPos(1), "N･ｍ");
        F(g, "地震時必要引張耐力TN2(+)", E.GetSeismicRequiredTN2(0), "Ｎ");
        F(g, "地震時必要引張耐力TN2(-)", E.GetSeismicRequiredTN2(1), "Ｎ");
        F(g, "風圧時必要引張耐力TN2(+)", E.GetWindRequiredTN2(0), "Ｎ");
        F(g, "風圧時必要引張耐力TN2(-)", E.GetWindRequiredTN2(1), "Ｎ");
        g = Add(P, "必要引張耐力TN3");
        I(g, "筋かい壁", E.BraceWall);
        F(g, "筋かい耐力壁Pa(+)", E.GetBraceWallPa(0), "Ｎ");
        F(g, "筋かい耐力壁Pa(-)", E.GetBraceWallPa(1), "Ｎ");
        F(g, "低減係数Ｃμ", E.ReductionCmu);
        F(g, "必要引張耐力TN3(+)", E.GetRequiredTN3(0), "Ｎ");
        F(g, "必要引張耐力TN3(-)", E.GetRequiredTN3(1), "Ｎ");
        F(P, "必要引張耐力TN(+)", E.GetRequiredTN(0), "Ｎ");
        F(P, "必要引張耐力TN(-)", E.GetRequiredTN(1), "Ｎ");
    }
    g = Add(P, "必要せん断耐力QN");
    for (int c = 0; c < 4; ++c) F(g, LoadCaseNames[c], E.GetRequiredQN(c), "Ｎ");
    g = Add(P, "せん断判定");
    for (int c = 0; c < 4; ++c) {
        F(g, std::string("判定値[") + LoadCaseNames[c] + "]", E.GetShearValue(c));
        // Case 1 shows its ratio but no verdict, so the four load cases give four values and three
        // verdicts, for 0, 2 and 3.
        if (c != 1) B(g, std::string("判定[") + LoadCaseNames[c] + "]", E.GetShearOk(c));
    }
    // The rest checks tension, alone and combined with shear, for both directions. Leaving here
    // keeps those nodes off the reduced form, which has no tension capacity row to compare them
    // with.
    if (!full) return;
    for (int s = 0; s < 2; ++s) {
        TCheckNode* sn = Add(P, s == 0 ? "(+)方向" : "(-)方向");
        g = Add(sn, "引張判定");
        F(g, "判定値", E.GetTensionValue(s));
        B(g, "判定", E.GetTensionOk(s));
        g = Add(sn, "引張せん断判定");
        F(g, "判定値", E.GetTensionShearValue(s));
        B(g, "判定", E.GetTensionShearOk(s));
    }
}
