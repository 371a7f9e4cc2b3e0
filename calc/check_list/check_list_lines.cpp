/*
 * Builds the street and span sections of the check list's main tree from the calculation results.
 * FillStreetAndSpanSections creates one filler around the tree, the building and the results, and
 * runs the streets before the spans, which fixes the order of the two top nodes. Both passes walk
 * direction, then storey from the highest down, then line or span, and hand each result record to
 * a method that writes its rows below a new node. Single values are read through small callables,
 * so a getter that raises Exception costs one row its value and the fill goes on.
 */
#include <functional>

#include "calc/check_list/check_list_sections.h"
#include "calc/check_list/check_list_tree.h"
#include "calc/results/main/keisan_main.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

namespace {

// The value has to be read inside the callable: anything computed before the call is outside the
// try block. An Exception becomes "?", so the row still appears and the rows after it keep their
// places. Other thrown types pass through to the caller.
std::string Guard(const std::function<std::string()>& Text) {
    try {
        return Text();
    } catch (const Exception&) {
        return "?";
    }
}

// Keeps references and copies nothing but the storey count, so the tree, the building and the
// results must outlive it.
class TLineFill {
public:
    TLineFill(TCheckTree& Tree, const BuildingModel& Building, TKeisanMain& Root, int StoreyCount)
        : T(Tree), Building(Building), R(Root), N(StoreyCount) {}

    void Streets();
    void Spans();

private:
    // The new node is returned so that callers can nest rows below it. With Value and Unit left
    // out the row is a plain heading.
    TCheckNode* Add(TCheckNode* P, std::string_view Name, std::string_view Value = {}, std::string_view Unit = {}) {
        return AddCheckNode(&T, 1, P, Name, Value, Unit);
    }
    // V is called within Guard, so a failure in the getter or in the formatting gives "?" in this
    // row. The callable runs at once and is not kept, which is why callers may capture loop
    // variables by reference.
    TCheckNode* F(TCheckNode* P, std::string_view Name, const std::function<double()>& V, std::string_view Unit = {}) {
        return Add(P, Name, Guard([&] { return FloatText(V()); }), Unit);
    }
    // Works like F for flags; the unit column carries the fixed text "True/False" whatever the
    // value.
    TCheckNode* B(TCheckNode* P, std::string_view Name, const std::function<uint8_t()>& V) {
        return Add(P, Name, Guard([&] { return BoolText(V()); }), "True/False");
    }
    // A list group: one child per entry with an empty name.
    void Ids(TCheckNode* P, std::string_view Caption, const TList_Longint& L) {
        // The heading is added even for an empty list, so the layout of the section does not
        // depend on the data. A list holding 3 and 7 gives the heading and two unnamed children
        // with the values 3 and 7.
        TCheckNode* g = Add(P, Caption);
        for (int32_t i = 0; i < L.Count(); ++i) Add(g, "", IntToStr(L.Items()[i]));
    }
    // Same shape as Ids, but for measured values, so each child carries the unit as well.
    void Values(TCheckNode* P, std::string_view Caption, const TList_Double& L, std::string_view Unit) {
        TCheckNode* g = Add(P, Caption);
        for (int32_t i = 0; i < L.Count(); ++i) Add(g, "", FloatText(L.Items()[i]), Unit);
    }
    // Unlike Ids, the count goes on the heading and the entries go in the name column: a list
    // holding 4 and 9 gives a heading with the value 2 and the children "[4]" and "[9]".
    void Numbers(TCheckNode* P, std::string_view Caption, const TList_Longint& L) {
        TCheckNode* g = Add(P, Caption, IntToStr(L.Count()));
        for (int32_t i = 0; i < L.Count(); ++i) Add(g, "[" + IntToStr(L.Items()[i]) + "]");
    }
    void StreetLine(TCheckNode* P, TKeisanStreetData& D, bool X);
    void Span(TCheckNode* P, TKeisanSectionData& D, bool X);

    TCheckTree& T;
    const BuildingModel& Building;
    TKeisanMain& R;
    // Serves both as the number of storeys and as the highest storey number, because storeys are
    // numbered from 1.
    int N;
};

// X selects captions and row order only. Both directions read the same fields of the record, so a
// new field normally needs a row in each branch below.
void TLineFill::StreetLine(TCheckNode* P, TKeisanStreetData& d, bool X) {
    F(P, "鉛直構面通り位置", [&] { return d.Position; }, "ｍ");
    // These groups hold index lists, not quantities; the matching areas and weights follow in a
    // separate group and are not paired with the indices row by row, as they are in Span.
    TCheckNode* ids = Add(P, "インデックス");
    Ids(ids, "壁(上)", d.WallsAbove);
    Ids(ids, "壁(下)", d.WallsBelow);
    Ids(ids, "斜め壁", d.ObliqueWalls);
    Ids(ids, "荷重加減(点)", d.PointAdjusts);
    Ids(ids, "荷重加減(線)", d.LineAdjusts);
    Ids(ids, "壁突出部(上)", d.WallProjAbove);
    Ids(ids, "壁突出部(下)", d.WallProjBelow);
    Ids(ids, "床突出部", d.FloorProj);
    Ids(ids, X ? "床ばり荷重突出部" : "床ばり突出部", d.FloorBeamProj);
    Ids(ids, "天井突出部", d.CeilingProj);
    Ids(ids, "軒裏突出部", d.EaveProj);
    Ids(ids, "屋根突出部", d.RoofProj);
    Ids(ids, "荷重加減(点)突出部", d.PointAdjustProj);
    Ids(ids, "荷重加減(線)突出部", d.LineAdjustProj);
    Ids(ids, "荷重加減(面)突出部", d.FaceAdjustProj);
    F(P, "通り重量(上)", [&] { return d.WeightAbove; }, "Ｎ");
    F(P, "通り重量(下)", [&] { return d.WeightBelow; }, "Ｎ");
    F(P, "通り重量(荷重加減)", [&] { return d.WeightAdjust; }, "Ｎ");
    TCheckNode* pr = Add(P, "突出部");
    // Both branches show the same lists. In X each area is followed by its weight, while in Y the
    // two wall areas come before the two wall weights, so the branches cannot be merged by
    // swapping captions alone.
    if (X) {
        Values(pr, "壁面積(上)", d.WallAreaAbove, "㎡");
        Values(pr, "壁重量(上)", d.WallWeightAbove, "Ｎ");
        Values(pr, "壁面積(下)", d.WallAreaBelow, "㎡");
        Values(pr, "壁重量(下)", d.WallWeightBelow, "Ｎ");
        Values(pr, "床面積", d.FloorArea, "㎡");
        Values(pr, "床重量", d.FloorWeight, "Ｎ");
        Values(pr, "床ばり面積", d.FloorBeamArea, "㎡");
        Values(pr, "床ばり重量", d.FloorBeamWeight, "Ｎ");
        Values(pr, "天井面積", d.CeilingArea, "㎡");
        Values(pr, "天井重量", d.CeilingWeight, "Ｎ");
        Values(pr, "軒裏面積", d.EaveArea, "㎡");
        Values(pr, "軒裏重量", d.EaveWeight, "Ｎ");
        Values(pr, "屋根面積", d.RoofArea, "㎡");
        Values(pr, "屋根重量", d.RoofWeight, "Ｎ");
        Values(pr, "荷重加減(線)長さ", d.AdjustLineLength, "ｍ");
        Values(pr, "荷重加減(面)面積", d.AdjustFaceArea, "㎡");
        F(pr, "荷重加減重量", [&] { return d.AdjustWeight; }, "Ｎ");
    } else {
        Values(pr, "壁突出部面積(上)", d.WallAreaAbove, "㎡");
        Values(pr, "壁突出部面積(下)", d.WallAreaBelow, "㎡");
        Values(pr, "壁突出部通り重量(上)", d.WallWeightAbove, "Ｎ");
        Values(pr, "壁突出部通り重量(下)", d.WallWeightBelow, "Ｎ");
        Values(pr, "床突出部面積", d.FloorArea, "㎡");
        Values(pr, "床突出部通り重量", d.FloorWeight, "Ｎ");
        Values(pr, "床ばり荷重突出部面積", d.FloorBeamArea, "㎡");
        Values(pr, "床ばり荷重突出部通り重量", d.FloorBeamWeight, "Ｎ");
        Values(pr, "天井突出部面積", d.CeilingArea, "㎡");
        Values(pr, "天井突出部通り重量", d.CeilingWeight, "Ｎ");
        Values(pr, "軒裏突出部面積", d.EaveArea, "㎡");
        Values(pr, "軒裏突出部通り重量", d.EaveWeight, "Ｎ");
        Values(pr, "屋根突出部面積", d.RoofArea, "㎡");
        Values(pr, "屋根突出部通り重量", d.RoofWeight, "Ｎ");
        Values(pr, "荷重加減(線)突出部長さ", d.AdjustLineLength, "ｍ");
        Values(pr, "荷重加減(面)突出部面積", d.AdjustFaceArea, "㎡");
        // In Y this row sits directly under the line, whereas the X branch puts the same field
        // inside the projection group.
        F(P, "荷重加減突出部通り重量", [&] { return d.AdjustWeight; }, "Ｎ");
    }
    F(P, "通り重量(突出部)", [&] { return d.ProjectionWeight; }, "Ｎ");
    F(P, "通り重量", [&] { return d.LineWeight; }, "Ｎ");
    F(P, "通り重量１次モーメント", [&] { return d.LineWeightMoment; }, "N･ｍ");
    // Here the heading carries the count and each child repeats a caption, so neither Ids nor
    // Numbers fits.
    TCheckNode* sills = Add(P, "土台情報数", IntToStr(d.SillInfos.Count()));
    for (int32_t i = 0; i < d.SillInfos.Count(); ++i) Add(sills, "土台情報インデックス", IntToStr(d.SillInfos.Items()[i]));
    F(P, "アンカーボルトせん断許容耐力Qa", [&] { return d.AnchorShearQa; }, "Ｎ");
    static const char* const captionsX[2] = {"Ｘ(+)", "Ｘ(-)"};
    static const char* const captionsY[2] = {"Ｙ(+)", "Ｙ(-)"};
    // The index s is 0 for (+) and 1 for (-), as the caption arrays show, and the same index is
    // passed to each getter in the loop.
    for (int s = 0; s < 2; ++s) {
        TCheckNode* sn = Add(P, X ? captionsX[s] : captionsY[s]);
        TCheckNode* m = Add(sn, "見付");
        F(m, "通り鉛直面見付面積", [&] { return d.GetVertElevArea(s); }, "㎡");
        F(m, "通り勾配面見付面積", [&] { return d.GetSlopeElevArea(s); }, "㎡");
        // The list getters are called and dereferenced outside Guard. They must return a list for
        // both values of s, and an exception raised here ends the fill instead of showing "?".
        Numbers(m, "通り鉛直面見付面積番号", *d.GetVertElevAreaNo(s));
        Numbers(m, "通り勾配面見付面積番号", *d.GetSlopeElevAreaNo(s));
        F(m, "通り風圧力", [&] { return d.GetLineWindForce(s); }, "Ｎ");
        F(m, "通り風圧力１次モーメント", [&] { return d.GetLineWind1stMoment(s); }, "N･ｍ");
        F(sn, "通りせん断許容耐力Pa", [&] { return d.GetLineAllowShearPa(s); }, "Ｎ");
        F(sn, "通り剛性Di", [&] { return d.GetLineStiffDi(s); }, "N/ｍ");
        F(sn, "通り剛性１次モーメント", [&] { return d.GetStiff1stMoment(s); }, "N･ｍ/rad");
        F(sn, "通り剛心距離", [&] { return d.GetStiffCentreDist(s); }, "ｍ");
        F(sn, "通り剛性２次モーメント", [&] { return d.GetStiff2ndMoment(s); }, "N･㎡/rad");
        TCheckNode* g = Add(sn, "地震時");
        F(g, "通り捻れ補正α", [&] { return d.GetTorsionCorrAlpha(s); });
        F(g, "割増係数Ce", [&] { return d.GetIncreaseFactorCe(s); });
        F(g, "通り水平力Q", [&] { return d.GetLineShearQ(s); }, "Ｎ");
        F(g, "通り検定比", [&] { return d.GetLineCheckRatio(s); });
        B(g, "通り判定", [&] { return d.GetLineVerdict(s); });
        F(g, "通りP", [&] { return d.GetLineP(s); }, "Ｎ");
        // The wind group repeats the captions of the seismic group with its own getters, so only
        // the parent node tells the two sets apart. Rows added from here on go to the new group
        // because g is reassigned.
        g = Add(sn, "風圧時");
        F(g, "通り捻れ補正α", [&] { return d.GetWindTorsionCorrAlpha(s); });
        F(g, "割増係数Ce", [&] { return d.GetWindIncreaseFactorCe(s); });
        F(g, "通り水平力Q", [&] { return d.GetWindShearQ(s); }, "Ｎ");
        F(g, "通り検定比", [&] { return d.GetWindCheckRatio(s); });
        B(g, "通り判定", [&] { return d.GetWindVerdict(s); });
        F(g, "通りP", [&] { return d.GetWindLineP(s); }, "Ｎ");
        F(sn, "層間変形角γ", [&] { return d.GetStoreyDriftAngle(s); }, "rad");
        g = Add(sn, "地震時通りモーメント");
        F(g, "地震時通りモーメント", [&] { return d.GetSeismicLineMoment(s); }, "N･ｍ");
        // The counts and targets are integers, so they call Guard directly; F would format them as
        // floating-point numbers.
        Add(g, "配分先数", Guard([&] { return IntToStr(d.GetDistribCount(s)); }));
        Add(g, "配分先１", Guard([&] { return IntToStr(d.GetDistribTarget1(s)); }));
        Add(g, "配分先２", Guard([&] { return IntToStr(d.GetDistribTarget2(s)); }));
        F(g, "配分比１", [&] { return d.GetDistribRatio1(s); });
        F(g, "配分比２", [&] { return d.GetDistribRatio2(s); });
        F(g, "１次設計時モーメントＭ", [&] { return d.GetPrimaryDesignMoment(s); }, "N･ｍ");
        F(g, "応力中心高さＨ上", [&] { return d.GetStressCentreHeight(s); }, "ｍ");
        F(sn, "アンカーボルトせん断判定値", [&] { return d.GetAnchorShearRatio(s); });
        B(sn, "アンカーボルトせん断判定", [&] { return d.GetAnchorShearVerdict(s); });
    }
}

void TLineFill::Streets() {
    TCheckNode* top = AddCheckNode(&T, 1, nullptr, "通り算定");
    for (int dir = 0; dir < 2; ++dir) {
        const bool x = dir == 0;
        TCheckNode* dn = Add(top, x ? "通り算定Ｘ方向" : "通り算定Ｙ方向");
        // Three storeys are listed as 3, 2, 1. With a count of zero the direction nodes are still
        // added but stay without children.
        for (int n = N; n >= 1; --n) {
            TList_KeisanStreetData& lines = *(x ? R.StreetCalc.GetLinesX(n) : R.StreetCalc.GetLinesY(n));
            TCheckNode* sn = Add(dn, IntToStr(n) + "階");
            Add(sn, "鉛直構面通り数", IntToStr(lines.Count()));
            for (int32_t j = 0; j < lines.Count(); ++j) {
                // X lines are listed from the last to the first, Y lines in stored order. With
                // four lines, j = 0 picks item 3 in X and item 0 in Y. The caption comes from the
                // record picked, so reversing the order cannot mismatch caption and rows.
                TKeisanStreetData& d = *lines.GetItem(x ? lines.Count() - 1 - j : j);
                // Positions are stored in metres, as the unit of the first row in StreetLine
                // shows, and the axis lookup is given a thousand times that: 3.64 becomes 3640.
                const std::string axis = AxisPositionText(Building, x ? 0 : 1, d.Position * 1000);
                StreetLine(Add(sn, std::string(x ? "通り算定Ｘ方向[" : "通り算定Ｙ方向[") + axis + "]"), d, x);
            }
        }
    }
}

// Writes the rows of one span. Area, weight and depth lists run parallel to an index list, so
// entry i of each belongs to index i; the helpers below keep that pairing.
void TLineFill::Span(TCheckNode* P, TKeisanSectionData& d, bool X) {
    // Pairs of (+) and (-) rows come (+) first in X and (-) first in Y.
    const auto pair = [&](auto&& Plus, auto&& Centre, auto&& Minus) {
        // Each callable adds its rows when it runs, so the call order is the row order. The centre
        // stays in the middle in both directions.
        if (X) {
            Plus();
            Centre();
            Minus();
        } else {
            Minus();
            Centre();
            Plus();
        }
    };
    // Fills the centre slot of pair for quantities that have rows for the two ends only.
    const auto nothing = [] {};
    F(P, "区間スパン", [&] { return d.Span; }, "ｍ");
    pair([&] { F(P, "区間(+)側位置", [&] { return d.PlusPosition; }, "ｍ"); },
         [&] { F(P, "区間スパン中央位置", [&] { return d.CentrePosition; }, "ｍ"); },
         [&] { F(P, "区間(-)側位置", [&] { return d.MinusPosition; }, "ｍ"); });
    F(P, "区間奥行き", [&] { return d.Depth; }, "ｍ");
    F(P, "区間奥行き(最小値)", [&] { return d.MinDepth; }, "ｍ");
    F(P, "区間面積", [&] { return d.Area; }, "㎡");
    // Reads one entry of a parallel list. The bounds are checked before the raw item access,
    // because a value list may be shorter than its index list: with three indices and two areas,
    // the third area row shows "?" and the other rows are unaffected.
    const auto item = [&](const TList_Double& L, int32_t I) {
        return Guard([&] {
            if (I < 0 || I >= L.Count()) throw ERangeError("index");
            return FloatText(L.Items()[I]);
        });
    };
    // Adds one node per index and passes that node and its position to Rows, which looks up the
    // parallel lists at the same position. The index list sets the number of entries, so surplus
    // values in a parallel list are not shown.
    const auto group = [&](std::string_view Caption, std::string_view Entry, const TList_Longint& Ids,
                           const std::function<void(TCheckNode*, int32_t)>& Rows) {
        TCheckNode* g = Add(P, Caption);
        for (int32_t i = 0; i < Ids.Count(); ++i) Rows(Add(g, Entry, IntToStr(Ids.Items()[i])), i);
    };
    group("壁(上)", "壁(上)インデックス", d.WallsAbove, [&](TCheckNode* n, int32_t i) {
        Add(n, "壁区間面積(上)", item(d.WallAreaAbove, i), "㎡");
        Add(n, "壁区間重量(上)", item(d.WallWeightAbove, i), "Ｎ");
    });
    group("壁(下)", "壁(下)インデックス", d.WallsBelow, [&](TCheckNode* n, int32_t i) {
        Add(n, "壁区間面積(下)", item(d.WallAreaBelow, i), "㎡");
        Add(n, "壁区間重量(下)", item(d.WallWeightBelow, i), "Ｎ");
    });
    // Rooms above drive the depth and floor lists, rooms below drive the ceiling lists. The two
    // index lists are independent, so a position in one says nothing about the other.
    group("部屋(上)", "部屋(上)インデックス", d.RoomsAbove, [&](TCheckNode* n, int32_t i) {
        pair([&] { Add(n, "部屋(上)奥行き(+)側", item(d.RoomDepthPlus, i), "ｍ"); },
             [&] { Add(n, "部屋(上)奥行き中央", item(d.RoomDepthCentre, i), "ｍ"); },
             [&] { Add(n, "部屋(上)奥行き(-)側", item(d.RoomDepthMinus, i), "ｍ"); });
        Add(n, "床区間面積", item(d.FloorArea, i), "㎡");
        Add(n, "床区間重量", item(d.FloorWeight, i), "Ｎ");
    });
    group("部屋(下)", "部屋(下)インデックス", d.RoomsBelow, [&](TCheckNode* n, int32_t i) {
        Add(n, "天井区間面積", item(d.CeilingArea, i), "㎡");
        Add(n, "天井区間重量", item(d.CeilingWeight, i), "Ｎ");
    });
    group("床ばり", "床ばり荷重インデックス", d.FloorBeams, [&](TCheckNode* n, int32_t i) {
        Add(n, "床ばり荷重区間面積", item(d.FloorBeamArea, i), "㎡");
        Add(n, "床ばり荷重区間重量", item(d.FloorBeamWeight, i), "Ｎ");
    });
    group("屋根", "屋根インデックス", d.Roofs, [&](TCheckNode* n, int32_t i) {
        pair([&] { Add(n, "屋根奥行き(+)側", item(d.RoofDepthPlus, i), "ｍ"); },
             [&] { Add(n, "屋根奥行き中央", item(d.RoofDepthCentre, i), "ｍ"); },
             [&] { Add(n, "屋根奥行き(-)側", item(d.RoofDepthMinus, i), "ｍ"); });
        Add(n, "屋根区間面積", item(d.RoofArea, i), "㎡");
        Add(n, "屋根区間重量", item(d.RoofWeight, i), "Ｎ");
    });
    group("軒裏", "軒裏インデックス", d.Eaves, [&](TCheckNode* n, int32_t i) {
        Add(n, "軒裏区間面積", item(d.EaveArea, i), "㎡");
        Add(n, "軒裏区間重量", item(d.EaveWeight, i), "Ｎ");
    });
    group("火打ち構面領域", "火打ち構面領域インデックス", d.BraceRegions, [&](TCheckNode* n, int32_t i) {
        pair([&] { Add(n, "火打ち構面領域奥行き(+)側", item(d.BraceDepthPlus, i), "ｍ"); },
             [&] { Add(n, "火打ち構面領域奥行き中央", item(d.BraceDepthCentre, i), "ｍ"); },
             [&] { Add(n, "火打ち構面領域奥行き(-)側", item(d.BraceDepthMinus, i), "ｍ"); });
    });
    // The adjustments are written as flat lists, without pairing a length or area to its index,
    // and the weight is one figure for the span.
    TCheckNode* adj = Add(P, "荷重加減");
    Ids(adj, "(点)インデックス", d.PointAdjusts);
    Ids(adj, "(線)インデックス", d.LineAdjusts);
    Ids(adj, "(面)インデックス", d.FaceAdjusts);
    Values(adj, "(線)長さ", d.AdjustLineLength, "ｍ");
    Values(adj, "(面)面積", d.AdjustFaceArea, "㎡");
    F(adj, "区間重量", [&] { return d.AdjustWeight; }, "Ｎ");
    F(P, "区間重量", [&] { return d.Weight; }, "Ｎ");
    F(P, "区間重量１次モーメント", [&] { return d.WeightMoment; }, "N･ｍ");
    pair([&] { F(P, "区間(+)側せん断許容耐力Pa ", [&] { return d.PlusAllowPa; }, "Ｎ"); },
         [&] { F(P, "区間中央せん断許容耐力Pa", [&] { return d.CentreAllowPa; }, "Ｎ"); },
         [&] { F(P, "区間(-)側せん断許容耐力Pa ", [&] { return d.MinusAllowPa; }, "Ｎ"); });
    static const char* const captionsX[2] = {"Ｘ(+)", "Ｘ(-)"};
    static const char* const captionsY[2] = {"Ｙ(+)", "Ｙ(-)"};
    for (int s = 0; s < 2; ++s) {
        TCheckNode* sn = Add(P, X ? captionsX[s] : captionsY[s]);
        TCheckNode* m = Add(sn, "見付");
        F(m, "区間鉛直面見付面積", [&] { return d.GetVertElevArea(s); }, "㎡");
        F(m, "区間勾配面見付面積", [&] { return d.GetSlopeElevArea(s); }, "㎡");
        Numbers(m, "区間鉛直面見付面積番号", *d.GetVertElevAreaNo(s));
        Numbers(m, "区間勾配面見付面積番号", *d.GetSlopeElevAreaNo(s));
        F(m, "区間見付面積", [&] { return d.GetSpanElevArea(s); }, "㎡");
        F(m, "区間風圧力", [&] { return d.GetSpanWindForce(s); }, "Ｎ");
        F(m, "区間風圧力１次モーメント", [&] { return d.GetSpanWind1stMoment(s); }, "N･ｍ");
        // Pass 0 is seismic and pass 1 is wind. The choice of getter is made inside each callable,
        // so only the getter of the current case runs, and it runs under Guard.
        for (int w = 0; w < 2; ++w) {
            const bool wind = w == 1;
            TCheckNode* g = Add(sn, wind ? "風圧時" : "地震時");
            const std::string corr = wind ? "風圧時補正用" : "地震時補正用";
            pair([&] { F(g, "区間(+)側" + corr, [&] { return wind ? d.GetWindPlusCorrBase(s) : d.GetSeismicPlusCorrBase(s); }, "Ｎ"); },
                 nothing,
                 [&] { F(g, "区間(-)側" + corr, [&] { return wind ? d.GetWindMinusCorrBase(s) : d.GetSeismicMinusCorrBase(s); }, "Ｎ"); });
            F(g, "区間捻れ補正α", [&] { return wind ? d.GetWindTorsionCorr(s) : d.GetTorsionCorrAlpha(s); });
            F(g, "区間水平力Ｗ", [&] { return wind ? d.GetWindSpanForceW(s) : d.GetSpanForceW(s); }, "Ｎ");
            pair([&] { F(g, "区間(+)側せん断力Ｑ", [&] { return wind ? d.GetWindPlusEndShearQ(s) : d.GetPlusEndShearQ(s); }, "Ｎ"); },
                 [&] { F(g, "区間中央せん断力Ｑ", [&] { return wind ? d.GetWindCentreShearQ(s) : d.GetCentreShearQ(s); }, "Ｎ"); },
                 [&] { F(g, "区間(-)側せん断力Ｑ", [&] { return wind ? d.GetWindMinusEndShearQ(s) : d.GetMinusEndShearQ(s); }, "Ｎ"); });
            pair([&] { B(g, "区間(+)側判定", [&] { return wind ? d.GetWindPlusEndVerdict(s) : d.GetPlusEndVerdict(s); }); },
                 [&] { B(g, "区間中央判定", [&] { return wind ? d.GetWindCentreVerdict(s) : d.GetCentreVerdict(s); }); },
                 [&] { B(g, "区間(-)側判定", [&] { return wind ? d.GetWindMinusEndVerdict(s) : d.GetMinusEndVerdict(s); }); });
        }
        // This is a second loop, not part of the first, so that both M' groups come after both
        // plain groups: seismic, wind, seismic M', wind M'.
        for (int w = 0; w < 2; ++w) {
            const bool wind = w == 1;
            TCheckNode* g = Add(sn, wind ? "風圧時M'" : "地震時M'");
            F(g, wind && !X ? "時せん断分布(積分)" : "せん断分布(積分)",
              [&] { return wind ? d.GetWindShearDistrib(s) : d.GetShearDistrib(s); }, "N･ｍ");
            // The corrected figures are shown for the two ends only, hence the empty centre here
            // and for the moments below.
            pair([&] { F(g, "補正後区間(+)側せん断力Ｑ", [&] { return wind ? d.GetWindCorrPlusEndShearQ(s) : d.GetCorrPlusEndShearQ(s); }, "Ｎ"); },
                 nothing,
                 [&] { F(g, "補正後区間(-)側せん断力Ｑ", [&] { return wind ? d.GetWindCorrMinusEndShearQ(s) : d.GetCorrMinusEndShearQ(s); }, "Ｎ"); });
            F(g, wind ? "補正後せん断分布(積分)" : "補正後せん断分布(積分) ",
              [&] { return wind ? d.GetWindCorrShearDistrib(s) : d.GetCorrShearDistrib(s); }, "N･ｍ");
            pair([&] { F(g, "補正後区間(+)側Ｍ’", [&] { return wind ? d.GetWindCorrPlusEndMoment(s) : d.GetCorrPlusEndMoment(s); }, "N･ｍ"); },
                 nothing,
                 [&] { F(g, "補正後区間(-)側Ｍ’", [&] { return wind ? d.GetWindCorrMinusEndMoment(s) : d.GetCorrMinusEndMoment(s); }, "N･ｍ"); });
        }
    }
}

void TLineFill::Spans() {
    TCheckNode* top = AddCheckNode(&T, 1, nullptr, "区間算定");
    for (int dir = 0; dir < 2; ++dir) {
        const bool x = dir == 0;
        TCheckNode* dn = Add(top, x ? "区間算定Ｘ方向" : "区間算定Ｙ方向");
        for (int n = N; n >= 1; --n) {
            TList_KeisanSectionData& spans = *(x ? R.SectionCalc.GetSpansX(n) : R.SectionCalc.GetSpansY(n));
            // StoreyText is given n + 1, so with two storeys the calls pass 3 and then 2, while
            // Streets builds its caption from n itself. The results are still fetched with n. The
            // cast to eight bits holds as long as n + 1 does not exceed 255.
            TCheckNode* sn = Add(dn, StoreyText(static_cast<uint8_t>(n + 1), N));
            Add(sn, "区間数", IntToStr(spans.Count()));
            for (int32_t j = 0; j < spans.Count(); ++j) {
                // Same order as in Streets: last to first in X, stored order in Y.
                TKeisanSectionData& d = *spans.GetItem(x ? spans.Count() - 1 - j : j);
                // Centre and length are turned from metres into thousandths for the lookup. A
                // centre of 2.73 with a span of 1.82 is passed as 2730 and 1820, which is the
                // stretch from 1820 to 3640.
                const std::string range =
                    AxisRangeText(Building, x ? 0 : 1, x ? 1 : 0, d.CentrePosition * 1000, d.Span * 1000);
                Span(Add(sn, std::string(x ? "区間算定Ｘ方向[" : "区間算定Ｙ方向[") + range + "]"), d, x);
            }
        }
    }
}

}  // namespace

// Only adds nodes, so the caller must have cleared the tree if old sections are to go. The results
// must hold a line list and a span list for each storey from 1 to StoreyCount, because the lists
// are dereferenced without a check.
void FillStreetAndSpanSections(TCheckTree& Tree, const BuildingModel& Building, TKeisanMain& Root, int StoreyCount) {
    TLineFill fill(Tree, Building, Root, StoreyCount);
    fill.Streets();
    fill.Spans();
}
