#pragma once

// A splice of the shipped sample and a strip plate across it, entered as a
// designer does: the sample's longest 2F beam split at a grid point near its
// middle by 梁 → 分割, and 短冊金物 → 入力 at one half's end there.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QString>

#include <cmath>
#include <string>
#include <vector>

#include "editor/ui/plan_editor_window.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "tests/support/hang_watchdog.h"
#include "tests/support/plan_click.h"
#include "tests/support/settled.h"
#include "tests/support/window_menu.h"

namespace splice_plate {

constexpr double kMm = 100;

// The menu entry run with its clicks (model units), then Esc twice.
inline void RunPlanEntry(TPF900& Window, const QString& Object, const QString& Entry,
                         const std::vector<TPoint2D>& Clicks) {
    QAction* entry = EntryOf(Window.menuBar()->actions(), Object, Entry);
    ASSERT_TRUE(entry && entry->isEnabled()) << (Object + " " + Entry).toStdString();
    entry->trigger();
    ASSERT_TRUE(Settled());
    THangWatchdog dog((Object + " " + Entry).toStdString());
    for (const TPoint2D& c : Clicks) {
        ClickPlanAt(Window, c.X, c.Y);
        ASSERT_TRUE(Settled());
    }
    PressEscape(Window);
    PressEscape(Window);
}

inline TPoint2D Along(const TPoint2D& From, const TPoint2D& To, double D) {
    const double l = std::hypot(To.X - From.X, To.Y - From.Y);
    return {From.X + (To.X - From.X) * D / l, From.Y + (To.Y - From.Y) * D / l};
}

inline bool Near(const TPoint2D& A, const TPoint2D& B) { return std::hypot(A.X - B.X, A.Y - B.Y) < 1; }

inline Integer BeamId(const BuildingModel& M, int32_t Index) { return OfsBaseValue(kBaseBeam) + M.Beams[Index].ID; }

// The halves (indices and addresses), the whole beam's ends, the splice and
// the halves' far ends.
struct TSplice {
    int32_t First = 0, Second = 0;
    TPoint2D Whole1, Whole2, Mid, Far1, Far2;
    Integer Id1 = 0, Id2 = 0;
};

inline void SplitTheLongestBeam(TPF900& Window, TSplice& S) {
    const BuildingModel& m = Model();
    int32_t longest = 0;
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        const TSegment2D& l = m.Beams[i].Line;
        const bool square = std::fabs(l.P1.X - l.P2.X) < 1 || std::fabs(l.P1.Y - l.P2.Y) < 1;
        if (m.Beams[i].Floor != 2 || !square) continue;
        if (longest == 0 || std::hypot(l.P2.X - l.P1.X, l.P2.Y - l.P1.Y) >
                                std::hypot(m.Beams[longest].Line.P2.X - m.Beams[longest].Line.P1.X,
                                           m.Beams[longest].Line.P2.Y - m.Beams[longest].Line.P1.Y))
            longest = i;
    }
    ASSERT_GT(longest, 0);
    const TSegment2D whole = m.Beams[longest].Line;
    ASSERT_GE(std::hypot(whole.P2.X - whole.P1.X, whole.P2.Y - whole.P1.Y), 1820 * kMm);
    // The middle on the 910 grid, and a point beside the beam for the side.
    auto grid = [](double V) { return std::round(V / (910 * kMm)) * 910 * kMm; };
    const bool alongX = std::fabs(whole.P1.Y - whole.P2.Y) < 1;
    const TPoint2D mid = alongX ? TPoint2D{grid((whole.P1.X + whole.P2.X) / 2), whole.P1.Y}
                                : TPoint2D{whole.P1.X, grid((whole.P1.Y + whole.P2.Y) / 2)};
    const TPoint2D side = alongX ? TPoint2D{mid.X + 200 * kMm, mid.Y + 300 * kMm}
                                 : TPoint2D{mid.X + 300 * kMm, mid.Y + 200 * kMm};
    const int32_t beams = m.Beams.Count();
    RunPlanEntry(Window, QStringLiteral("梁"), QStringLiteral("分割"), {mid, mid, side});
    ASSERT_EQ(m.Beams.Count(), beams + 1);
    // The halves: the one that starts (or ends) at the splice and the other.
    int32_t first = 0, second = 0;
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
        const TSegment2D& l = m.Beams[i].Line;
        if (!Near(l.P1, mid) && !Near(l.P2, mid)) continue;
        const TPoint2D other = Near(l.P1, mid) ? l.P2 : l.P1;
        if (Near(other, whole.P1) || Near(other, whole.P2)) (first == 0 ? first : second) = i;
    }
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    const TSegment2D half1 = m.Beams[first].Line, half2 = m.Beams[second].Line;
    S.First = first;
    S.Second = second;
    S.Whole1 = whole.P1;
    S.Whole2 = whole.P2;
    S.Mid = mid;
    S.Far1 = Near(half1.P1, mid) ? half1.P2 : half1.P1;
    S.Far2 = Near(half2.P1, mid) ? half2.P2 : half2.P1;
    S.Id1 = BeamId(m, first);
    S.Id2 = BeamId(m, second);
}

// 短冊金物 → 入力 100 mm from the splice along the half whose far end is Far.
inline void PlateTheSplice(TPF900& Window, const TSplice& S, const TPoint2D& Far) {
    RunPlanEntry(Window, QStringLiteral("短冊金物"), QStringLiteral("入力"), {Along(S.Mid, Far, 100 * kMm)});
}

}  // namespace splice_plate
