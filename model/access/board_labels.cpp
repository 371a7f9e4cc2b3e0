/*
 * Labels wall boards by their place against the wall's openings, renames insulation pieces in
 * height order and collects openings of equal heights. The routines read the building model
 * directly and share only small helpers and the tolerance kEps. Walls and openings are addressed
 * from 1, the object lists of boards and insulation from 0. Opening heights come from
 * OpeningHeightRange, so labelling and grouping see the same values.
 */
#include "model/access/board_labels.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/text/text_helpers.h"
#include "geometry/geometry_routines.h"
#include "geometry/tolerance.h"
#include "model/access/member_access.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"

namespace {

constexpr Double kEps = 1e-4;
constexpr Cardinal kInspectionOpening = 8192;

TBox3D BoxOf(const std::vector<TPoint3D>& pts) {
    TBox3D b;
    Box3DInit(b);
    if (!pts.empty()) Box3DExtend(b, pts.data(), static_cast<int>(pts.size()));
    return b;
}

// Distance of a point's foot from the start of a base line along it.
Double Along(const TLine3D& base, const TPoint2D& p) {
    // The distance to the start comes out negative once the foot lies past P1, so its sign is
    // turned; a line that cannot be measured gives 0.
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(base.P1.X, base.P1.Y, base.P2.X, base.P2.Y, p.X, p.Y, side, before, after)) return 0;
    return -before;
}

// The lenient reading of a name as a number, rounded half up.
Double NameNumber(const std::string& name) { return std::floor(static_cast<Double>(StrToFloatLoose(name)) + 0.5); }

}  // namespace

// A range test, so it depends on the wall kinds keeping consecutive codes between these two ends.
bool IsWallBoardKind(Byte Kind) { return Kind >= kPieceOuterWall && Kind <= kPieceGableWall; }

void BoardPositionLabel(const BuildingModel& m, Integer BoardIndex, Byte Mode, std::string& Text) {
    Text.clear();
    const auto& boards = m.Lists.Gohan;
    const TGohan& g = boards.GetItem(BoardIndex);
    if (!IsWallBoardKind(g.PieceKind)) {
        if ((static_cast<Cardinal>(g.Flags) & kInspectionOpening) != 0) Text = "点検口";
        return;
    }
    const Integer wall = FindWallIndexByID(m, g.Wall);
    if (wall < 1) return;
    const Integer wallId = m.Walls[wall].ID;
    const TBox3D box = BoxOf(g.Outline);
    const Double mid = (box.Min.Z + box.Max.Z) / 2;
    const TPoint2D c{(box.Min.X + box.Max.X) / 2, (box.Min.Y + box.Max.Y) / 2};
    const Double s = Along(g.BaseLine, c);
    const Double len = PointPlanDistance(g.BaseLine.P1, g.BaseLine.P2);
    bool any = false;
    Double lowest = 0, highest = 0, t = 0;
    // Heights are merged over the wall's openings, while t keeps the position of the last one met.
    for (Integer i = 1; i <= m.Openings.Count(); ++i) {
        const TOpeningRec o = m.Openings[i];
        if (o.WallID != wallId) continue;
        Double bottom = 0, top = 0;
        OpeningHeightRange(m, o, bottom, top);
        if (!any || bottom < lowest) lowest = bottom;
        if (!any || top > highest) highest = top;
        any = true;
        t = Along(g.BaseLine, Pt_Mid(o.P1, o.P2));
    }
    if (any) {
        // Height decides before side: with the board's middle at 2450 and opening tops up to 2000
        // the answer is 上. Only when the openings reach across the middle do s and t count: on a
        // line of 3640, s = 500 and t = 1800 give 左, the side towards P1.
        if (highest < mid)
            Text = "上";
        else if (lowest > mid)
            Text = "下";
        else if (LessEps(s, len / 2, kEps) && GreaterEps(t, s, kEps))
            Text = "左";
        else if (GreaterEps(s, len / 2, kEps) && LessEps(t, s, kEps))
            Text = "右";
        else
            Text = "中";
    }
    if (Mode == 1) return;
    std::vector<Integer> same;
    for (int32_t i = 0; i < boards.Count(); ++i) {
        if (i == BoardIndex) continue;
        const TGohan& o = boards.GetItem(i);
        if (o.Wall != g.Wall) continue;
        const TLine3D& a = g.BaseLine;
        const TLine3D& b = o.BaseLine;
        if (!ParallelSegmentsMeet(a.P1, a.P2, b.P1, b.P2, 3, true, kEps, kEps) &&
            !ParallelSegmentsMeet(a.P1, a.P2, b.P1, b.P2, 2, true, kEps, kEps))
            continue;
        const TBox3D ob = BoxOf(o.Outline);
        if (!EqualEps(ob.Min.Z, box.Min.Z, kEps) || !EqualEps(ob.Max.Z, box.Max.Z, kEps)) continue;
        same.push_back(i);
    }
    // A board without peers gets no number and loses its position label too, unless it is an
    // opening wall; Mode 1 has returned before this.
    if (g.PieceKind != kPieceOpeningWall && same.empty()) {
        Text.clear();
        return;
    }
    // The serial is one plus the peers with a smaller name number, so equal numbers share it:
    // names reading 3, 5 and 5 get 1, 2 and 2.
    const Double own = NameNumber(g.Name.str());
    Integer number = 1;
    for (Integer i : same)
        if (NameNumber(boards.GetItem(i).Name.str()) < own) ++number;
    Text += ToZenkaku(std::to_string(number));
}

void RenameInsulationSeries(BuildingModel& Building, Integer ItemIndex) {
    auto& list = Building.Lists.DanNet;
    const TDanNet& item = list.GetItem(ItemIndex);
    if (item.Group == -1) return;
    // Base and group are copied first because the last loop renames this item as well.
    const std::string base = RemoveLetters(item.Name.str());
    const Integer group = item.Group;
    std::vector<Integer> members;
    std::vector<Double> keys;
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TDanNet& d = list.GetItem(i);
        if (d.Group != group) continue;
        members.push_back(i);
        keys.push_back(static_cast<Double>(StrToFloatLoose(FloatToStrTrim(d.Height))));
    }
    // Keys and indices must swap together. Heights 300, 900 and 600 end as 900, 600, 300 and take
    // A, B and C; pieces of equal height may change their order.
    for (size_t i = 0; i < members.size(); ++i)
        for (size_t j = i + 1; j < members.size(); ++j)
            if (keys[i] < keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(members[i], members[j]);
            }
    for (size_t j = 0; j < members.size(); ++j)
        list.GetItem(members[j]).Name.set(base + CharOffsetA(static_cast<int32_t>(j)));
}

Integer OpeningsOfSameHeight(const BuildingModel& Building, Integer OpeningIndex,
                             std::vector<TOpeningGroupEntry>& Group) {
    if (OpeningIndex < 1) return 0;
    const auto& t = Building.Openings;
    const Integer wallId = t[OpeningIndex].WallID;
    Double bottom = 0, top = 0;
    OpeningHeightRange(Building, t[OpeningIndex], bottom, top);
    Integer count = 0;
    for (Integer i = 1; i <= t.Count(); ++i) {
        if (t[i].WallID != wallId) continue;
        Double b = 0, u = 0;
        OpeningHeightRange(Building, t[i], b, u);
        // The opening itself passes this test, so a valid index yields at least 1.
        if (!EqualEps(b, bottom, kEps) || !EqualEps(u, top, kEps)) continue;
        Group.push_back({-1, i, -1});
        ++count;
    }
    return count;
}
