/*
 * Keeps a box grid for each member table and answers which records may lie near a plan box. Each
 * query first goes through Follow, which appends new records, rereads touched ones and falls back
 * to Build when the grid cannot take the change. Grid items count from 0 and table positions from
 * 1, so item i - 1 stands for record i, and Near adds the one back. NearById then merges in the
 * records that their identifier does not lead to.
 */
#include "model/tables/member_plan_index.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <unordered_map>

#include "model/tables/element_bases.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"

namespace {

struct TBox {
    TPoint2D Lo, Hi;
};

TBox Grown(const TPoint2D& A, const TPoint2D& B, double Width, double Depth) {
    const double r = TMemberPlanIndex::Reach(Width, Depth);
    return {{std::min(A.X, B.X) - r, std::min(A.Y, B.Y) - r}, {std::max(A.X, B.X) + r, std::max(A.Y, B.Y) + r}};
}

// A record on a storey the model does not have stands everywhere: a
// lookup that reads its storey's level raises the range error there, so it
// must still reach that record wherever it lies.
bool Storey(Byte S) { return S <= 6; }
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// NaN corners are how a record is made to meet every query box; no finite box could promise that.
constexpr TBox kEverywhere{{kNaN, kNaN}, {kNaN, kNaN}};

// The packed records' points are copied out before use: they are not aligned.
TBox Extent(const TColmRec& R) {
    if (!Storey(R.FloorLo) || !Storey(R.FloorHi)) return kEverywhere;
    const TPoint2D p = R.Pos;
    return Grown(p, p, R.Width, R.Depth);
}
TBox Extent(const TTukaRec& R) {
    if (!Storey(R.Floor1) || !Storey(R.Floor2)) return kEverywhere;
    const TPoint2D p = R.Pos;
    return Grown(p, p, R.Width, R.Depth);
}
TBox Extent(const TBeamRec& R) {
    if (!Storey(R.Floor)) return kEverywhere;
    const TSegment2D l = R.Line;
    return Grown(l.P1, l.P2, R.Width, R.Depth);
}
// Serves sills and sleepers alike, and tests no storey.
TBox Extent(const TSillRec& R) {
    const TSegment2D l = R.Line;
    return Grown(l.P1, l.P2, R.Width, R.Depth);
}
TBox Extent(const TJoistRec& R) {
    if (!Storey(R.Floor)) return kEverywhere;
    const TSegment2D l = R.Line;
    return Grown(l.P1, l.P2, R.Width, R.Depth);
}
TBox Extent(const TWallRec& R) {
    if (!Storey(R.FloorLo) || !Storey(R.FloorHi)) return kEverywhere;
    const TPoint2D a = R.P1, b = R.P2;
    // The thickness stands in for the width and there is no depth: 1200 thick reaches 2 * 1200 +
    // 3000 = 5400.
    return Grown(a, b, R.Thickness, 0);
}
TBox Extent(const TRosuRec& R) {
    if (!Storey(R.Floor)) return kEverywhere;
    const TPoint2D a = R.P1, b = R.P2;
    return Grown(a, b, R.Width, R.Depth);
}
TBox Extent(const TRoofLineRec& R) {
    if (!Storey(R.Floor)) return kEverywhere;
    const TPoint2D a = R.P1, b = R.P2;
    return Grown(a, b, 0, 0);
}
TBox Extent(const TRoofFaceRec& R) {
    if (!Storey(R.Floor)) return kEverywhere;
    // A count of 4 reads corners 0 to 4, the closing one included. The clamp keeps k within 0..50
    // whatever count is stored.
    const int32_t n = std::clamp<int32_t>(+R.PointCount, 0, 50);
    TPoint2D lo = R.Outline[0], hi = lo;
    for (int32_t k = 0; k <= n; ++k) {
        const TPoint2D p = R.Outline[size_t(k)];
        // std::min and std::max would keep the old bound against a NaN and lose this corner
        // without a sign, so the whole face is made to stand everywhere.
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return kEverywhere;
        lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y)};
        hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y)};
    }
    return Grown(lo, hi, 0, 0);
}

// Bitwise, so that a box that is not finite equals itself.
bool SameBox(const TBox& A, const TBox& B) { return std::memcmp(&A, &B, sizeof(TBox)) == 0; }

// Do is instantiated for every table, so it must compile for records without an ID too. A new
// TPlanTable value needs a case here, or Do is not called for it.
template <class F>
void WithTable(const BuildingModel& M, TPlanTable T, F&& Do) {
    switch (T) {
        case TPlanTable::Columns: Do(M.Columns); break;
        case TPlanTable::Beams: Do(M.Beams); break;
        case TPlanTable::Sills: Do(M.Sills); break;
        case TPlanTable::Sleepers: Do(M.Sleepers); break;
        case TPlanTable::Joists: Do(M.Joists); break;
        case TPlanTable::Walls: Do(M.Walls); break;
        case TPlanTable::Tuka: Do(M.Tuka); break;
        case TPlanTable::Rosu: Do(M.Rosu); break;
        case TPlanTable::RoofLines: Do(M.RoofLines); break;
        case TPlanTable::RoofFaces: Do(M.RoofFaces); break;
    }
}

}  // namespace

double TMemberPlanIndex::Reach(double Width, double Depth) {
    // A section of 10500 by 10500 reaches 2 * 21000 + 3000 = 45000. The absolute values keep a
    // negative size from shrinking the box.
    return 2 * (std::fabs(Width) + std::fabs(Depth)) + 3000;
}

void TMemberPlanIndex::Build(TPlanTable Table) {
    TTable& x = fTables[static_cast<size_t>(Table)];
    WithTable(fModel, Table, [&](const auto& t) {
        // What was touched before is in the new layout.
        t.TakeTouched(fTouched);
        x.Grid = TBoxGrid();
        x.Ids.clear();
        x.First.clear();
        x.Astray.clear();
        for (int32_t i = 1; i <= t.Count(); ++i) {
            const auto& r = t[i];
            const TBox b = Extent(r);
            x.Grid.Add(b.Lo, b.Hi);
            Identify(x, r, i);
        }
        x.Grid.Build();
        // Follow compares these with the table to decide whether the grid can still be used.
        x.Body = t.BodyStamp();
        x.Count = t.Count();
        x.Built = true;
    });
}

template <class Rec>
void TMemberPlanIndex::Identify(TTable& X, const Rec& R, int32_t I) {
    if constexpr (requires { R.ID; }) {
        const Integer id = R.ID;
        X.Ids.push_back(id);
        const bool inRange = id >= 1 && id <= kOfsBaseStep;
        // Identifiers 7, 7, 0 at positions 1 to 3 make 2 astray as a duplicate and 3 as out of
        // range. Positions must arrive in ascending order, since NearById needs Astray sorted.
        if (!X.First.emplace(id, I).second || !inRange) X.Astray.push_back(I);
    }
}

void TMemberPlanIndex::Follow(TPlanTable Table) {
    TTable& x = fTables[static_cast<size_t>(Table)];
    bool again = false;
    WithTable(fModel, Table, [&](const auto& t) {
        if (!x.Built || x.Body != t.BodyStamp() || t.Count() < x.Count) {
            again = true;
            return;
        }
        // Only records appended since: each goes into the grid as it is now.
        for (int32_t i = x.Count + 1; i <= t.Count(); ++i) {
            const auto& r = t[i];
            const TBox b = Extent(r);
            // When the grid refuses, the identifiers already entered by this loop do not matter:
            // Build clears them.
            if (!x.Grid.Append(b.Lo, b.Hi)) {
                again = true;
                return;
            }
            Identify(x, r, i);
        }
        x.Count = t.Count();
        // Taken after the append loop, so Ids and the grid have an entry for every position looked
        // up below.
        t.TakeTouched(fTouched);
        for (int32_t i : fTouched) {
            if (i < 1 || i > t.Count()) continue;  // gone without a layout change: cannot be
            const auto& r = t[i];
            // A new identifier can change which record others lead to.
            if constexpr (requires { r.ID; })
                if (r.ID != x.Ids[static_cast<size_t>(i - 1)]) {
                    again = true;
                    return;
                }
            const TBox b = Extent(r);
            TPoint2D lo, hi;
            x.Grid.Box(i - 1, lo, hi);
            if (SameBox(b, {lo, hi})) continue;
            if (!x.Grid.Move(i - 1, b.Lo, b.Hi)) {
                again = true;
                return;
            }
        }
    });
    if (again) Build(Table);
}

void TMemberPlanIndex::Near(TPlanTable Table, const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out) {
    Follow(Table);
    fTables[static_cast<size_t>(Table)].Grid.Query(Lo, Hi, Out);
    for (int32_t& i : Out) ++i;
}

void TMemberPlanIndex::NearById(TPlanTable Table, const TPoint2D& Lo, const TPoint2D& Hi, std::vector<int32_t>& Out) {
    // The scratch list keeps Near's result apart from Out. Both inputs of the union are ascending,
    // so found 2, 5 and astray 3, 5 give 2, 3, 5 without a repeat.
    Near(Table, Lo, Hi, fFound);
    const std::vector<int32_t>& astray = fTables[static_cast<size_t>(Table)].Astray;
    Out.clear();
    std::set_union(fFound.begin(), fFound.end(), astray.begin(), astray.end(), std::back_inserter(Out));
}
