#include "model/picking/rect_select.h"

#include <array>

#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"

namespace {

using TRing = std::array<TPoint2D, 5>;

bool FootprintMeets(const TRing& rect, const TPoint2D& c, Double w, Double d, Double angle) {
    TRing fp;
    PointMemberOutline(c, fp, w, d, angle);
    return Poly_OverlapSingle(fp.data(), 5, rect.data(), 5) != 0;
}

bool LineMeets(const TRing& rect, const TPoint2D& c1, const TPoint2D& c2, const TPoint2D& p1, const TPoint2D& p2,
               Double width) {
    if (LessEps(0, width, 1e-4) && !(p1.X == p2.X && p1.Y == p2.Y)) {
        TRing o;
        MemberOutline(p1, p2, width, o, 0, 0);
        return Poly_OverlapSingle(o.data(), 5, rect.data(), 5) != 0;
    }
    return Seg_CrossRect(p1, p2, c1, c2);
}

void Redraw(int base, Integer i, const TDrawParam* params, TExCanvas* canvas) {
    IModelPlanDrawing* drawing = ModelPlanDrawing();
    if (drawing && params && canvas) drawing->DrawPlanRecord(base, i, *canvas, *params);
}

}  // namespace

void SelectElementsInRect(BuildingModel& m, const TElementKindSet& Kinds, const TPoint2D& Corner1,
                          const TPoint2D& Corner2, const TDrawParam* Params, TExCanvas* Canvas) {
    TRing rect;
    RectOutline(Corner1, Corner2, rect, false);
    auto shown = [](Cardinal f) { return (f & kFlagDisplayed) != 0; };
    if (Kinds.Contains(kKindColumn))
        for (Integer i = 1; i <= m.Columns.Count(); ++i) {
            TColmRec& r = m.Columns[i];
            if (r.Mark == 1 || !shown(r.Flags) || !FootprintMeets(rect, r.Pos, r.Width, r.Depth, r.Angle)) continue;
            r.Mark = 1;
            Redraw(kBaseColumn, i, Params, Canvas);
        }
    if (Kinds.Contains(kKindBeam))
        for (Integer i = 1; i <= m.Beams.Count(); ++i) {
            TBeamRec& r = m.Beams[i];
            TSegment2D l = r.Line;
            if (!shown(r.Flags) || !LineMeets(rect, Corner1, Corner2, l.P1, l.P2, r.Width)) continue;
            r.Mark = 1;
            Redraw(kBaseBeam, i, Params, Canvas);
        }
    auto sills = [&](TRecordTable<TSillRec>& t, int base) {
        for (Integer i = 1; i <= t.Count(); ++i) {
            TSillRec& r = t[i];
            TSegment2D l = r.Line;
            if (!shown(r.Flags) || !LineMeets(rect, Corner1, Corner2, l.P1, l.P2, r.Width)) continue;
            r.Mark = 1;
            Redraw(base, i, Params, Canvas);
        }
    };
    if (Kinds.Contains(kKindSill)) sills(m.Sills, kBaseSill);
    if (Kinds.Contains(kKindSleeper)) sills(m.Sleepers, kBaseSleeper);
    if (Kinds.Contains(kKindWall))
        for (Integer i = 1; i <= m.Walls.Count(); ++i) {
            TWallRec& r = m.Walls[i];
            if (!shown(r.Flags) || !LineMeets(rect, Corner1, Corner2, r.P1, r.P2, r.Thickness)) continue;
            r.Flags = r.Flags | kFlagMarked;
            Redraw(kBaseWall, i, Params, Canvas);
        }
    if (Kinds.Contains(kKindTuka))
        for (Integer i = 1; i <= m.Tuka.Count(); ++i) {
            TTukaRec& r = m.Tuka[i];
            if (r.Mark == 1 || !shown(r.Flags) || !FootprintMeets(rect, r.Pos, r.Width, r.Depth, r.Angle)) continue;
            r.Mark = 1;
            Redraw(kBaseTuka, i, Params, Canvas);
        }
    bool anyRoof = false;
    for (int k = 17; k <= kKindKerabaUke; ++k) anyRoof = anyRoof || Kinds.Contains(k);
    if (anyRoof)
        for (Integer i = 1; i <= m.Rosu.Count(); ++i) {
            TRosuRec& r = m.Rosu[i];
            if (!shown(r.Flags) || !Kinds.Contains(r.Kind) || r.Mark != 0) continue;
            if (!LineMeets(rect, Corner1, Corner2, r.P1, r.P2, r.Width)) continue;
            r.Mark = 1;
            Redraw(kBaseRosu, i, Params, Canvas);
        }
}
