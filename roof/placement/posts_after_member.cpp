#include "roof/placement/posts_after_member.h"

#include <array>

#include "core/polygon_boolean.h"
#include "core/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/generation/column_heights.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"

namespace {

using TRing = std::array<TPoint2D, 5>;

// The first rule that holds gives the work mark: 1 refit the head, 2 the foot.
Byte PostMark(double F, double H, bool headLocked, bool footLocked, double T, double oldDepth, double N,
              double newDepth) {
    if (T - oldDepth == H && !headLocked) return 1;
    if (F == T && !headLocked) return 2;
    if (LessEps(N - newDepth, H, 1e-4) && LessEqEps(H, N, 1e-4) && !headLocked) return 1;
    if (LessEqEps(N - newDepth, F, 1e-4) && LessEps(F, N, 1e-4) && !footLocked) return 2;
    if (F < T && T - oldDepth < H && !headLocked) return 1;
    return 0;
}

// A stud's band has no width: its line meets the member's band when an end
// lies in it or the line crosses one of its edges.
bool LineMeetsBand(const TPoint2D& a, const TPoint2D& b, const TRing& band) {
    if (Poly_PointInside(a, band.data(), 4) != 0 || Poly_PointInside(b, band.data(), 4) != 0) return true;
    for (size_t k = 0; k < 4; ++k) {
        TPoint2D x;
        if (Seg_Cross(a, b, band[k], band[k + 1], x) == 3) return true;
    }
    return false;
}

}  // namespace

void UpdatePostsUnderMember(Byte Level, const TPoint2D& Start, const TPoint2D& End, Double Width, Double NewDepth,
                            Double NewTop, Double OldDepth, Double OldTop, Double CutAngle1, Double CutAngle2) {
    BuildingModel& m = Model();
    const double base = m.LevelHeight(Level);
    const double T = base + OldTop, N = base + NewTop;
    TRing band{};
    MemberOutline(Start, End, Width, band, CutAngle1, CutAngle2);
    bool marked = false;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        TColmRec c = m.Columns[i];
        TRing foot{};
        PointMemberOutline(c.Pos, foot, c.Width, c.Depth, c.Angle);
        if (Poly_Overlap(foot.data(), 5, band.data(), 5) == 0) continue;
        c.Mark = PostMark(m.LevelHeight(c.FloorLo) + c.Z1, m.LevelHeight(c.FloorHi) + c.Z2, c.HeadFlag != 0,
                          c.PostByte131 != 0, T, OldDepth, N, NewDepth);
        marked = marked || c.Mark != 0;
        m.Columns[i] = c;
    }
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TTukaRec t = m.Tuka[i];
        TRing foot{};
        PointMemberOutline(t.Pos, foot, t.Width, t.Depth, t.Angle);
        if (Poly_Overlap(foot.data(), 5, band.data(), 5) == 0) continue;
        t.Mark = PostMark(m.LevelHeight(t.Floor1) + t.Z1, m.LevelHeight(t.Floor2) + t.Z2, t.HeadWins != 0,
                          t.FootWins != 0, T, OldDepth, N, NewDepth);
        marked = marked || t.Mark != 0;
        m.Tuka[i] = t;
    }
    // Studs: the sub-kind is the byte at offset 20, the length the double at
    // 81, the head the double at 105 with its copy at 113.
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        THagaraRec s = m.Hagara[i];
        if (s.FrameKind != 4 && s.FrameKind != 8) continue;
        if (!LineMeetsBand(s.P1, s.P2, band)) continue;
        const double lb = m.LevelHeight(s.FloorLo), head = lb + s.Z1, length = s.Depth;
        if (EqualEps(head, T - OldDepth, 1e-4)) s.Z1 = N - NewDepth - lb;
        else if (EqualEps(head - length, T, 1e-4)) s.Z1 = N + length - lb;
        else continue;
        s.Z2 = s.Z1;
        m.Hagara[i] = s;
    }
    if (marked) RecalcMarkedColumnHeights();
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        TColmRec c = m.Columns[i];
        c.Mark = 0;
        m.Columns[i] = c;
    }
    ClearTukaMarks();
}
