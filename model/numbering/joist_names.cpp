#include "model/numbering/joist_names.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "geometry/box_grid.h"
#include "geometry/tolerance.h"
#include "model/numbering/numbering_settings.h"
#include "model/tables/building_model.h"
#include "platform/sysutils.h"

namespace {

// The line-distance tolerance of a ledger against its support: half the two
// widths, as an integer. False for widths no record should hold, so a
// damaged record never stops the run.
bool AlongTolerance(Double supportWidth, Double ownWidth, Double& t) {
    const Extended sum = static_cast<Extended>(supportWidth) + ownWidth;
    if (!std::isfinite(static_cast<double>(sum)) || std::fabs(static_cast<double>(sum)) > 4e9) return false;
    t = DivTol(sum, 2, 1e-11L);
    return true;
}

// Candidates are the 1-based records that can lie along the support,
// ascending.
template <class Table, class Eligible>
void NameAlong(Table& t, const TPoint2D& s, const TPoint2D& e, Byte storey, const std::string& supportName,
               Double supportWidth, const TPerimeterLoops& loops, Eligible eligible,
               const std::vector<int32_t>& candidates) {
    TNumberingItems items;
    for (const int32_t i : candidates) {
        auto r = t[i];
        if (r.Floor != storey || !eligible(r)) continue;
        if ((r.Flags & kFlagNoNumber21) != 0) {
            t[i].Name.set("");
            continue;
        }
        if (!r.Name.empty()) continue;  // named after an earlier support
        const TSegment2D line = r.Line;
        if (!LiesAlongSupport(s, e, supportWidth, line, r.Width)) continue;
        const TPoint2D mid = Pt_Mid(line.P1, line.P2);
        items.push_back({i, static_cast<Double>(DirectionClassOfLine(line.P1, line.P2)), mid.X, mid.Y});
    }
    OrderForNumbering(loops, items);
    for (size_t k = 0; k < items.size(); ++k)
        t[items[k].Index].Name.set(supportName + AlphaSuffix(static_cast<Integer>(k + 1)));
}

// The ledgers or joists of a table by the boxes of their lines, so that each
// support reads only those near it. A line lies along a support only where
// a point of it lies within half the two widths of the support's segment
// (within the reach of a rounded distance and of the parallel test's
// 0.1 mm), so the support's box widened by that much finds every one.
template <class Table>
class TAlongIndex {
public:
    explicit TAlongIndex(const Table& T) {
        fGrid.Reserve(T.Count());
        for (int32_t i = 1; i <= T.Count(); ++i) {
            const auto r = T[i];
            const TSegment2D line = r.Line;
            fGrid.Add({std::min(line.P1.X, line.P2.X), std::min(line.P1.Y, line.P2.Y)},
                      {std::max(line.P1.X, line.P2.X), std::max(line.P1.Y, line.P2.Y)});
            const Double width = r.Width;
            if (std::isfinite(width)) fWidest = std::max(fWidest, width);
        }
        fGrid.Build();
    }
    // 1-based and ascending; every record for a support of no finite reach.
    // (The ends by value: a support's line may lie in a packed record.)
    const std::vector<int32_t>& Near(TPoint2D S, TPoint2D E, Double SupportWidth) {
        const double reach = (SupportWidth + fWidest) / 2 + cSlack;
        fGrid.Query({std::min(S.X, E.X) - reach, std::min(S.Y, E.Y) - reach},
                    {std::max(S.X, E.X) + reach, std::max(S.Y, E.Y) + reach}, fNear);
        for (int32_t& i : fNear) ++i;
        return fNear;
    }

private:
    static constexpr double cSlack = 100;  // 1 mm
    TBoxGrid fGrid;
    Double fWidest = 0;
    std::vector<int32_t> fNear;
};

bool AlongKind(const TJoistRec& r) { return r.JoistType != 0 && r.JoistType != 4; }

// Calls f(start, end, name, width) for the supports of a storey in their
// order: sills and sleepers on storey 1, then the storey's beams.
template <class F>
void ForEachSupport(BuildingModel& Building, Byte storey, F f) {
    if (storey == 1) {
        for (int32_t i = 1; i <= Building.Sills.Count(); ++i) {
            const TSillRec r = Building.Sills[i];
            f(r.Line.P1, r.Line.P2, r.Name.str(), r.Width);
        }
        for (int32_t i = 1; i <= Building.Sleepers.Count(); ++i) {
            const TSillRec r = Building.Sleepers[i];
            f(r.Line.P1, r.Line.P2, r.Name.str(), r.Width);
        }
    }
    for (int32_t i = 1; i <= Building.Beams.Count(); ++i) {
        const TBeamRec r = Building.Beams[i];
        if (r.Floor == storey) f(r.Line.P1, r.Line.P2, r.Name.str(), r.Width);
    }
}

}  // namespace

bool LiesAlongSupport(const TPoint2D& SupportStart, const TPoint2D& SupportEnd, Double SupportWidth,
                      const TSegment2D& Line, Double Width) {
    Double tol;
    if (!AlongTolerance(SupportWidth, Width, tol)) return false;
    return Seg_RelationNoGap(SupportStart, SupportEnd, Line.P1, Line.P2, tol, 0);
}

void NameFreeJoists(BuildingModel& Building, Byte Storey) {
    auto& t = Building.Joists;
    struct TType {
        Double Width, Height, Length;
    };
    // No cap on the number of types: a storey with many joist sizes still
    // gets every joist named.
    std::vector<TType> types;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TJoistRec r = t[i];
        if (r.Floor != Storey || r.JoistType != 0) continue;
        if ((r.Flags & kFlagNoNumber21) != 0) {
            t[i].Name.set("");
            continue;
        }
        if (!r.Name.empty()) continue;
        const Double len = Pt_Dist(r.Line.P1.X, r.Line.P1.Y, r.Line.P2.X, r.Line.P2.Y);
        size_t k = 0;
        while (k < types.size() && !(EqualEps(types[k].Width, r.Width, 1e-4L) &&
                                     EqualEps(types[k].Height, r.Depth, 1e-4L) &&
                                     EqualEps(types[k].Length, len, 1e-4L)))
            ++k;
        if (k == types.size()) types.push_back({r.Width, r.Depth, len});
        t[i].Name.set(ComposeMemberName(gNumberingSettings.KindLetters[cLetterFreeJoist], Storey,
                                        static_cast<Int64>(k + 1)));
    }
}

void NameStoreyLedgers(BuildingModel& Building, Byte Storey, const TPerimeterLoops& Loops) {
    auto& t = Building.JoistLedgers;
    for (int32_t i = 1; i <= t.Count(); ++i)
        if ((t[i].Flags & kFlagNoNumber21) != 0 || t[i].Floor == Storey) t[i].Name.set("");
    // The storey's ledgers of no number are emptied above, so a support
    // need not read the ledgers far from it.
    TAlongIndex index(t);
    ForEachSupport(Building, Storey, [&](const TPoint2D& s, const TPoint2D& e, const std::string& name, Double width) {
        NameAlong(t, s, e, Storey, name, width, Loops, [](const TJoistLedgerRec&) { return true; },
                  index.Near(s, e, width));
    });
}

void NameStoreyJoists(BuildingModel& Building, Byte Storey, const TPerimeterLoops& Loops) {
    auto& t = Building.Joists;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TJoistRec r = t[i];
        if ((r.Flags & kFlagNoNumber21) != 0 || (r.Floor == Storey && AlongKind(r))) t[i].Name.set("");
    }
    TAlongIndex index(t);
    ForEachSupport(Building, Storey, [&](const TPoint2D& s, const TPoint2D& e, const std::string& name, Double width) {
        NameAlong(t, s, e, Storey, name, width, Loops, AlongKind, index.Near(s, e, width));
    });
    bool any = false;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TJoistRec r = t[i];
        if (r.Floor == Storey && r.JoistType == 0 && (r.Flags & kFlagNoNumber21) == 0) {
            t[i].Name.set("");
            any = true;
        }
    }
    if (any) NameFreeJoists(Building, Storey);
}
