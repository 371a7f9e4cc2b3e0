/*
 * Shifts the plan coordinates that lie on the far side of a line, along one axis. StretchPlan
 * builds one constant TStretch from its arguments and applies it to table after table and then to
 * the object lists, so a single rule decides what lies beyond. Elements differ in how they follow:
 * points singly, lines end by end or whole, outlines point by point or all or none. Tables are
 * 1-based and written back from a copy, while the object lists are 0-based and changed in place.
 * Nothing records that a stretch was made, so a repeated call moves again whatever still lies
 * beyond.
 */
#include "model/edits/grid_stretch.h"

#include <algorithm>
#include <vector>

#include "core/shapes/dimension_lines.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/section_view_settings.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"

namespace {

class TStretch {
public:
    TStretch(Byte axis, ShortInt direction, Double line, Double amount)
        : fOnX(axis == 0), fBack(direction == -1), fLine(line), fStep((direction == -1 ? -1 : 1) * amount) {}

    // Without the tolerance, two ends that meet on the line could part when rounding leaves one of
    // them a hair short of it.
    bool Beyond(double c) const { return fBack ? LessEqEps(c, fLine, 0.0001L) : GreaterEqEps(c, fLine, 0.0001L); }
    bool Beyond(const TPoint2D& p) const { return Beyond(fOnX ? p.X : p.Y); }
    double Coord(double c) const { return Beyond(c) ? c + fStep : c; }
    void Move(TPoint2D& p) const {
        if (fOnX) p.X += fStep;
        else p.Y += fStep;
    }

    // Point: moves when it is beyond.
    TPoint2D Point(TPoint2D p) const {
        if (Beyond(p)) Move(p);
        return p;
    }
    // X and Y fields of an unpacked item.
    template <class R>
    void PointXY(R& r, double R::*x, double R::*y) const {
        const TPoint2D p = Point(TPoint2D{r.*x, r.*y});
        r.*x = p.X;
        r.*y = p.Y;
    }

    // Segment: an axis-parallel one stretches end by end, any other moves
    // only as a whole; with wholeOnly every direction moves as a whole.
    TSegment2D Segment(TSegment2D s, bool wholeOnly = false) const {
        const bool b1 = Beyond(s.P1), b2 = Beyond(s.P2);
        const int32_t deg10 = RadToDeg10(Pt_Angle(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y));
        if (!wholeOnly && deg10 % 900 == 0) {
            if (b1) Move(s.P1);
            if (b2) Move(s.P2);
        } else if (b1 && b2) {
            Move(s.P1);
            Move(s.P2);
        }
        return s;
    }
    void Segment(TPoint2D& a, TPoint2D& b, bool wholeOnly = false) const {
        TSegment2D s = Segment(TSegment2D{a, b}, wholeOnly);
        a = s.P1;
        b = s.P2;
    }

    // Point list: every point beyond moves; with wholeOnly all or none.
    // True when any point moved.
    bool Points(std::vector<TPoint2D>& pts, bool wholeOnly = false) const {
        // The whole list is tested before the first move, so a list that fails is left untouched.
        if (wholeOnly && !std::all_of(pts.begin(), pts.end(), [&](const TPoint2D& p) { return Beyond(p); }))
            return false;
        bool moved = false;
        for (TPoint2D& p : pts)
            if (Beyond(p)) {
                Move(p);
                moved = true;
            }
        return moved;
    }

    // Rectangle by two corners, moved as its five-point outline.
    void Rect(TPoint2D& c1, TPoint2D& c2) const {
        std::vector<TPoint2D> o = RectRing(c1, c2);
        if (!Points(o)) return;
        c1 = o[0];
        c2 = o[2];
    }
    // Rectangle by corner and size, always whole only here; only the corner
    // is written back.
    void SizedRect(TPoint2D& corner, double sx, double sy) const {
        std::vector<TPoint2D> o = RectRing(corner, TPoint2D{corner.X + sx, corner.Y + sy});
        if (Points(o, true)) corner = o[0];
    }

private:
    static std::vector<TPoint2D> RectRing(const TPoint2D& a, const TPoint2D& b) {
        return {a, {b.X, a.Y}, b, {a.X, b.Y}, a};
    }

    bool fOnX;
    bool fBack;
    double fLine;
    double fStep;
};

// Both bounds are inclusive, so 0 to PointCount covers PointCount + 1 entries. The range is cut to
// the array, and an empty range does nothing.
template <class T, size_t N>
void StretchArray(const TStretch& s, TRecArray<T, N>& arr, int first, int last, bool wholeOnly) {
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(N) - 1);
    if (last < first) return;
    std::vector<TPoint2D> pts;
    for (int k = first; k <= last; ++k) pts.push_back(arr[static_cast<size_t>(k)]);
    s.Points(pts, wholeOnly);
    for (int k = first; k <= last; ++k) arr.set(static_cast<size_t>(k), pts[static_cast<size_t>(k - first)]);
}

// The callback works on a copy, which is stored even when the callback returns early. It must not
// add or delete records, since the index simply walks up.
template <class T, class P, class F>
void EachRec(TRecordTable<T, P>& t, F f) {
    for (int32_t i = 1; i <= t.Count(); ++i) {
        T r = t[i];
        f(r);
        t[i] = r;
    }
}

template <class T, class P>
void StretchLine(const TStretch& s, TRecordTable<T, P>& t) {
    EachRec(t, [&](T& r) { r.Line = s.Segment(r.Line); });
}

}  // namespace

void StretchPlan(BuildingModel& m, Byte Axis, ShortInt Direction, Double Line, Double Amount) {
    const TStretch s(Axis, Direction, Line, Amount);

    // A grid position is a single coordinate, so only the table of the chosen axis can be
    // affected.
    EachRec(Axis == 0 ? m.AxisPosX : m.AxisPosY, [&](TAxisPosRec& r) { r.Coord = s.Coord(r.Coord); });
    EachRec(m.AxisLines, [&](TAxisLineRec& r) { s.Segment(r.P1, r.P2); });
    EachRec(m.Rooms, [&](TRoomRec& r) { StretchArray(s, r.Outline, 0, r.PointCount, false); });
    EachRec(m.Perimeters, [&](TPerimeterRec& r) { StretchArray(s, r.Outline, 0, r.PointCount, false); });
    TList_Dimensions& dims = *m.CoreLists.Dimensions;
    for (int i = 0; i < dims.Count(); ++i) {
        TDimensions* d = dims.GetItem(i);
        // bare: the plan kind; the dimension record names only the elevation kind
        if (d->Kind == 0) d->SetSegment(s.Segment(d->GetSegment()));
    }
    EachRec(m.Annotations, [&](TAnnotationRec& r) { s.Segment(r.P1, r.P2); });
    EachRec(m.Columns, [&](TColmRec& r) {
        r.Pos = s.Point(r.Pos);
        r.RefPoint = s.Point(r.RefPoint);
    });
    EachRec(m.Tuka, [&](TTukaRec& r) { r.Pos = s.Point(r.Pos); });
    EachRec(m.Beams, [&](TBeamRec& r) {
        r.Line = s.Segment(r.Line);
        r.Line2 = s.Segment(r.Line2);
    });
    StretchLine(s, m.Sills);
    StretchLine(s, m.Sleepers);
    StretchLine(s, m.Joists);
    StretchLine(s, m.JoistLedgers);
    EachRec(m.Rosu, [&](TRosuRec& r) {
        // Other kinds return before any change and are written back as they were.
        if (r.Kind != kKindMunagi && r.Kind != kKindMoya) return;
        s.Segment(r.P1, r.P2);
        s.Segment(r.Q1, r.Q2);
    });
    for (int32_t i = 1; i <= m.Floors.Count(); ++i) {
        TFlplRec r = m.Floors[i];
        s.Segment(r.Layout1, r.Layout2);
        s.Segment(r.Attr222, r.Attr238);
        m.Floors[i] = r;
        // The outline lives in a parallel record under the same index, which EachRec would not
        // reach. It moves all or none, so a panel crossed by the line keeps its outline.
        TFlplShapeRec sh = m.Floors.Par(i);
        StretchArray(s, sh.Outline, 0, sh.PointCount - 1, true);
        m.Floors.Par(i) = sh;
    }
    EachRec(m.FloorOpenings, [&](TFloorOpeningRec& r) {
        StretchArray(s, r.Outline, 0, r.PointCount, true);
        TPoint2D c = r.Corner;
        s.SizedRect(c, r.SizeX, r.SizeY);
        r.Corner = c;
    });
    StretchLine(s, m.FloorSpacers);
    EachRec(m.AnkBolts, [&](TAnkBoltRec& r) {
        const TPoint2D p = s.Point(TPoint2D{r.X, r.Y});
        r.X = p.X;
        r.Y = p.Y;
    });
    StretchLine(s, m.Hiuchi);
    EachRec(m.Bolts, [&](TBoltRec& r) {
        const TPoint2D p = s.Point(TPoint2D{r.X, r.Y});
        r.X = p.X;
        r.Y = p.Y;
    });
    EachRec(m.HoldDowns, [&](THoldDownRec& r) { r.Position = s.Point(r.Position); });
    EachRec(m.Walls, [&](TWallRec& r) { s.Segment(r.P1, r.P2); });
    // Moving only as a whole keeps the opening's width: one that the line crosses stays where it
    // is, even when its wall stretches.
    EachRec(m.Openings, [&](TOpeningRec& r) { s.Segment(r.P1, r.P2, true); });
    EachRec(m.Hagara, [&](THagaraRec& r) { s.Segment(r.P1, r.P2); });
    EachRec(m.NukiInfo, [&](TNukiInfoRec& r) { s.Segment(r.P1, r.P2); });
    StretchLine(s, m.NunoKiso);
    StretchLine(s, m.KisoBlocks);
    EachRec(m.BetaKiso, [&](TBetaKisoRec& r) { s.Rect(r.P1, r.P2); });
    EachRec(m.Dampers, [&](TDamperRec& r) { r.Line = s.Segment(r.Line, true); });
    EachRec(m.KisoTuka, [&](TKisoTukaRec& r) { r.Pos = s.Point(r.Pos); });
    StretchLine(s, m.GroundBeams);

    TList_TDanmen& marks = *m.CoreLists.Danmen;
    for (int i = 0; i < marks.Count(); ++i) {
        TDanmen* d = marks.GetItem(i);
        // Each end is tested by itself, so a slanted mark with one end beyond changes direction,
        // unlike a line that goes through Segment.
        s.PointXY(*d, &TDanmen::X1, &TDanmen::Y1);
        s.PointXY(*d, &TDanmen::X2, &TDanmen::Y2);
    }
    TModelObjects& l = m.Lists;
    for (int32_t i = 0; i < l.DXFData.Count(); ++i) {
        TDXFData& d = l.DXFData.GetItem(i);
        TPoint2D p = s.Point(TPoint2D{d.RelX, d.RelY});
        d.SetX(p.X);
        d.SetY(p.Y);
    }
    for (int32_t i = 0; i < l.HojoData.Count(); ++i) {
        THojoData& h = l.HojoData.GetItem(i);
        TSegment2D seg;
        h.GetLine(seg);
        h.SetLine(s.Segment(seg));
    }
    for (int32_t i = 0; i < l.KariLine.Count(); ++i) {
        TKariLine& k = l.KariLine.GetItem(i);
        TPoint3D p = k.Point;
        // Only the plan position is stretched; Z is carried over unchanged.
        const TPoint2D q = s.Point(TPoint2D{p.X, p.Y});
        p.X = q.X;
        p.Y = q.Y;
        k.Point = p;
    }
    for (int32_t i = 0; i < l.Kiso.Count(); ++i) {
        TKiso& k = l.Kiso.GetItem(i);
        s.PointXY(k, &TKiso::StartX, &TKiso::StartY);
        s.PointXY(k, &TKiso::EndX, &TKiso::EndY);
    }
    for (int32_t i = 0; i < l.FlplBeamLoad.Count(); ++i) {
        TFlplBeamLoad& b = l.FlplBeamLoad.GetItem(i);
        // The stored count is limited to the array's size, so a count that is too large or
        // negative cannot lead outside it.
        const int n = std::clamp<int>(b.PointCount, 0, static_cast<int>(b.Points.size()));
        for (int k = 0; k < n; ++k) b.Points[static_cast<size_t>(k)] = s.Point(b.Points[static_cast<size_t>(k)]);
    }
    for (int32_t i = 0; i < l.KouzouBlockLine.Count(); ++i) {
        TSegment2D& seg = l.KouzouBlockLine.GetItem(i).Seg;
        seg.P1 = s.Point(seg.P1);
        seg.P2 = s.Point(seg.P2);
    }
    for (int32_t i = 0; i < l.KouzouBlock.Count(); ++i) {
        TKouzouBlock& b = l.KouzouBlock.GetItem(i);
        b.LabelSeg.P1 = s.Point(b.LabelSeg.P1);
        b.LabelSeg.P2 = s.Point(b.LabelSeg.P2);
        // The outline is built anew with each point's height kept, and replaces the old one only
        // after the loop has finished reading it.
        std::vector<TPoint3D> rebuilt;
        for (const TPoint3D& p : b.Outline) {
            TPoint2D q = s.Point(TPoint2D{p.X, p.Y});
            rebuilt.push_back({q.X, q.Y, p.Z});
        }
        b.Outline = std::move(rebuilt);
    }
}
