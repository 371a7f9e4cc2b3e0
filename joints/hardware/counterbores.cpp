/*
 * Decides which of two member ends meeting at a host need a counterbore and sets their end code to
 * 1. Bolt points are built from the hardware catalogue for both ends in one shared frame, so that
 * bolts passing through to the other side can be recognised by position. An end qualifies when the
 * other has no hardware or lacks one of its bolts, and the perimeter test can then rule it out.
 */
#include "joints/hardware/counterbores.h"

#include <algorithm>
#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "joints/decisions/perimeter_sides.h"
#include "model/access/member_access.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"

namespace {

// Catalogue positions are scaled by 100, so this limit is one catalogue unit.
bool Near(const TPoint2D& a, const TPoint2D& b) { return std::hypot(a.X - b.X, a.Y - b.Y) <= 100; }

bool HardwareAt(const BuildingModel& md, Integer KanaIdx, TKanaRec& k) {
    if (KanaIdx < 1 || KanaIdx > md.Kana.Count()) return false;
    k = md.Kana[KanaIdx];
    return k.Code == 1;
}

}  // namespace

void CollectBoltPoints(int End, double HardwareNo, double T3, double Level, TBoltPointList& Points,
                       bool& AllowsCounterbore) {
    const double sign = End == 1 ? -1 : 1;
    AllowsCounterbore = true;
    Points = TBoltPointList{};
    const TList_MetalData* master = gMastBeamMetal.get();
    // Without a catalogue or a matching number the list stays empty and a counterbore stays
    // allowed.
    if (!master) return;
    const int at = master->IndexOfCode(HardwareNo);
    if (at < 0) return;
    const TMetalData* m = master->Get(at);
    // The position array holds ten: a count above it is a data error.
    const int n = std::clamp<Integer>(m->GetInt(TBeamHardwareColumns::Holes), 0, 10);
    TPoint2D prev{0, Level - T3};
    for (int i = 0; i < n; ++i) {
        const TPoint3D p = m->GetPosA(i);
        // X is taken afresh for each bolt, but Y steps down from the previous one. With Level
        // 30000, T3 500 and Y values 40 and 60, the heights are 25500 and 19500.
        const TPoint2D next{std::round(p.X * sign * 100), prev.Y - std::round(p.Y * 100)};
        Points.Points[static_cast<size_t>(Points.Count++)] = next;
        prev = next;
    }
    if (m->GetInt(TBeamHardwareColumns::Counterbore) == 2) AllowsCounterbore = false;
}

void MarkEndCounterbores(BuildingModel& Building, const std::array<Integer, 2>& KanaIdx, const std::array<Integer,
                         2>& MemberIds, const std::array<Byte, 2>& EndFlags, const std::array<double, 2>& Levels,
                         const std::array<Byte, 2>& LockedEnds, int SideMode, double Z, double X, double Y) {
    static constexpr Byte kSides[3][2] = {{2, 0}, {3, 1}, {11, 10}};
    for (size_t e = 0; e < 2; ++e) {
        const size_t o = 1 - e;
        TKanaRec k{};
        if (MemberIds[e] == 0 || KanaIdx[e] == 0 || !HardwareAt(Building, KanaIdx[e], k)) continue;
        TBoltPointList p;
        bool allows = true;
        CollectBoltPoints(static_cast<int>(e), k.Values.get(0), k.Real161, Levels[e], p, allows);
        if (!allows) continue;
        TKanaRec ko{};
        bool qualifies = MemberIds[o] == 0 || KanaIdx[o] == 0 || !HardwareAt(Building, KanaIdx[o], ko);
        if (!qualifies) {
            TBoltPointList q;
            bool ignored = true;
            CollectBoltPoints(static_cast<int>(o), ko.Values.get(0), ko.Real161, Levels[o], q, ignored);
            // One unmatched bolt is enough. If this end has no bolt points while the other has
            // hardware, it does not qualify.
            for (int i = 0; i < p.Count && !qualifies; ++i) {
                bool matched = false;
                for (int j = 0; j < q.Count && !matched; ++j) matched = Near(p.Points[size_t(i)], q.Points[size_t(j)]);
                if (!matched) qualifies = true;
            }
        }
        if (qualifies && SideMode >= 0 && SideMode <= 2) {
            const Byte side = kSides[SideMode][e];
            const TPoint2D at{X, Y};
            bool s1 = false, s2 = false;
            if (p.Count >= 1) {
                // Turns the bolt height into a building height: Z 60000, level 30000 and Y 25500
                // give 55500. The first and last bolts are tested, and one hit suffices.
                s1 = PerimeterSideTest(Building, at, side, Z - Levels[e] + p.Points[0].Y, 10000);
                if (p.Count >= 2)
                    s2 = PerimeterSideTest(Building, at, side, Z - Levels[e] + p.Points[p.Count - 1].Y, 10000);
            } else {
                s1 = PerimeterSideTest(Building, at, side, Z - Levels[e], 10000);
            }
            qualifies = s1 || s2;
        }
        // A locked end keeps its code, and an end that does not qualify is not reset.
        if (qualifies && LockedEnds[e] == 0) SetMemberEndCode(Building, MemberIds[e], EndFlags[e], 1);
    }
}
