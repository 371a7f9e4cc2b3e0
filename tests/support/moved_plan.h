#pragma once

// A whole house put somewhere else on the plan, as another program would
// write its files: every stored point of its members, outlines, axes and
// roof moved, and its hardware (bolts, anchor bolts, 火打ち) and floor
// openings with them; or turned a number of quarters about a point and then
// moved. What a turn changes besides the points goes with it: the axes of X
// become axes of Y, a post's angle, a room's joist direction, a roof face's
// plane, a floor opening's sizes. The joint records (member ends' joints
// and end bolts) name members and hold no place. A table holding records
// this cannot carry is named in the answer, so that a house it cannot move
// is said so rather than moved in part.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/settings/section_view_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/plan_core_lists.h"
#include "model/tables/roof_records.h"

struct TPlanPlace {
    int Quarter = 0;       // quarter turns anticlockwise, 0..3
    double Cx = 0, Cy = 0;  // the point turned about (0.01 mm)
    double Dx = 0, Dy = 0;  // the move after the turn (0.01 mm)
    // False leaves the grid and the temporary axes where they were: a house
    // drawn off its grid.
    bool Grid = true;
    // Degrees anticlockwise more after the quarters, as a plan traced off
    // square gives it; the grid keeps its axes (only quarters turn them).
    double Degrees = 0;

    // A direction turned (exact for quarters).
    TPoint2D Turn(TPoint2D V) const {
        switch (((Quarter % 4) + 4) % 4) {
            case 1: V = {-V.Y, V.X}; break;
            case 2: V = {-V.X, -V.Y}; break;
            case 3: V = {V.Y, -V.X}; break;
            default: break;
        }
        return TurnedBy(V, Degrees);
    }
    TPoint2D TurnBack(TPoint2D V) const {
        return TPlanPlace{4 - ((Quarter % 4) + 4) % 4}.Turn(TurnedBy(V, -Degrees));
    }
    static TPoint2D TurnedBy(TPoint2D V, double Deg) {
        if (Deg == 0) return V;
        const double t = Deg * std::acos(-1.0) / 180, c = std::cos(t), s = std::sin(t);
        return {V.X * c - V.Y * s, V.X * s + V.Y * c};
    }
    TPoint2D operator()(TPoint2D P) const {
        const TPoint2D v = Turn({P.X - Cx, P.Y - Cy});
        return {v.X + Cx + Dx, v.Y + Cy + Dy};
    }
    // A point of the placed house where it stood.
    TPoint2D Back(TPoint2D P) const {
        const TPoint2D v = TurnBack({P.X - Cx - Dx, P.Y - Cy - Dy});
        return {v.X + Cx, v.Y + Cy};
    }
    bool Odd() const { return Quarter % 2 != 0; }
};

namespace moved_plan_detail {

template <class Table, class Each>
void EachRec(Table& T, Each&& E) {
    for (int32_t i = 1; i <= T.Count(); ++i) {
        auto r = T.Rec(i);
        E(r);
        T.Rec(i) = r;
    }
}

template <class Table, class Each>
void EachPar(Table& T, Each&& E) {
    for (int32_t i = 1; i <= T.Count(); ++i) {
        auto r = T.Par(i);
        E(r);
        T.Par(i) = r;
    }
}

struct TPlacer {
    TPlanPlace Place;
    void operator()(TPoint2D& P) const { P = Place(P); }
    void operator()(TSegment2D& S) const { (*this)(S.P1), (*this)(S.P2); }
    // The first Count points, and the point after them where it closes the
    // outline on its first.
    template <class T, size_t N>
    void operator()(TRecArray<T, N>& A, size_t Count) const {
        const size_t n = std::min(Count, N);
        const bool closed = n > 0 && n < N && A.get(n).X == A.get(0).X && A.get(n).Y == A.get(0).Y;
        for (size_t k = 0; k < n + (closed ? 1 : 0); ++k) {
            T p = A.get(k);
            TPoint2D q{p.X, p.Y};
            (*this)(q);
            p.X = q.X, p.Y = q.Y;
            A.set(k, p);
        }
    }
    // Fields of packed records are copied out and back.
    template <class R, class B>
    void Point(R& Rec, TPoint2D B::*Field) const {
        TPoint2D p = Rec.*Field;
        (*this)(p);
        Rec.*Field = p;
    }
    template <class R, class B>
    void Segment(R& Rec, TSegment2D B::*Field) const {
        TSegment2D s = Rec.*Field;
        (*this)(s);
        Rec.*Field = s;
    }
};

// A section's angle in tenths of a degree turned with the house: a
// rectangle half a turn round, and a square a quarter, is the same member,
// and another program writes it at its least angle.
inline double TurnedAngle10(double A, int Quarter, bool Square) {
    if (Quarter % 4 == 0) return A;
    const double period = Square ? 900.0 : 1800.0;
    double a = std::fmod(A + 900.0 * Quarter, period);
    if (a < 0) a += period;
    return a;
}

}  // namespace moved_plan_detail

// The house placed at Place. Returns the tables that hold records this
// cannot carry ("name count").
inline std::vector<std::string> PlaceHouse(BuildingModel& M, const TPlanPlace& Place) {
    using namespace moved_plan_detail;
    const TPlanPlace& Place_ = Place;
    const TPlacer mv{Place};
    // The grid: a turned axis of X lies along Y, taken in the order of its
    // new coordinate so the tables stay ascending.
    if (Place.Grid) {
        TPlanPlace Place = Place_;
        Place.Degrees = 0;
        std::vector<TAxisPosRec> xs, ys;
        for (int32_t i = 1; i <= M.AxisPosX.Count(); ++i) {
            TAxisPosRec a = M.AxisPosX.Rec(i);
            const TPoint2D p = Place({a.Coord, Place.Cy});
            a.Coord = Place.Odd() ? p.Y : p.X;
            (Place.Odd() ? ys : xs).push_back(a);
        }
        for (int32_t i = 1; i <= M.AxisPosY.Count(); ++i) {
            TAxisPosRec a = M.AxisPosY.Rec(i);
            const TPoint2D p = Place({Place.Cx, a.Coord});
            a.Coord = Place.Odd() ? p.X : p.Y;
            (Place.Odd() ? xs : ys).push_back(a);
        }
        const auto put = [](auto& Table, std::vector<TAxisPosRec> Recs) {
            std::stable_sort(Recs.begin(), Recs.end(),
                             [](const TAxisPosRec& A, const TAxisPosRec& B) { return A.Coord < B.Coord; });
            Table.SetCount(0);
            for (const TAxisPosRec& a : Recs) Table.Append(a);
        };
        put(M.AxisPosX, xs);
        put(M.AxisPosY, ys);
    }
    EachRec(M.Columns, [&](TColmRec& c) {
        mv.Point(c, &TColmRec::Pos), mv.Point(c, &TColmRec::RefPoint);
        c.Angle = TurnedAngle10(c.Angle + 10 * Place.Degrees, Place.Quarter, c.Width == c.Depth);
    });
    const auto lines = [&](auto& r) {
        using R = std::remove_reference_t<decltype(r)>;
        mv.Segment(r, &R::Line), mv.Segment(r, &R::Line2);
    };
    const auto line = [&](auto& r) { mv.Segment(r, &std::remove_reference_t<decltype(r)>::Line); };
    const auto ends = [&](auto& r) {
        using R = std::remove_reference_t<decltype(r)>;
        mv.Point(r, &R::P1), mv.Point(r, &R::P2);
    };
    EachRec(M.Beams, lines);
    // Temporary axes: one at an X turned a quarter stands at a Y.
    if (Place.Grid) EachRec(M.AxisLines, [&](TAxisLineRec& a) {
        ends(a);
        if (a.Direction == 0 || a.Direction == 1) {
            const TPoint2D p = Place(a.Direction == 0 ? TPoint2D{a.Coord, Place.Cy} : TPoint2D{Place.Cx, a.Coord});
            if (Place.Odd()) a.Direction = static_cast<Byte>(1 - a.Direction);
            a.Coord = a.Direction == 0 ? p.X : p.Y;
        }
    });
    EachRec(M.Sills, lines);
    EachRec(M.Sleepers, lines);
    EachRec(M.Joists, line);
    EachRec(M.JoistLedgers, line);
    EachRec(M.NunoKiso, line);
    EachRec(M.GroundBeams, line);
    EachRec(M.KisoBlocks, line);
    EachRec(M.Hagara, [&](THagaraRec& h) {
        ends(h);
        h.Angle = TurnedAngle10(h.Angle + 10 * Place.Degrees, Place.Quarter, h.Width == h.Depth);
    });
    EachRec(M.Openings, [&](TOpeningRec& o) { mv.Point(o, &TOpeningRec::BasePoint), ends(o); });
    EachRec(M.Walls, [&](TWallRec& w) {
        ends(w);
        mv(w.Outline, w.Outline.size());
    });
    EachRec(M.Rooms, [&](TRoomRec& r) {
        mv.Point(r, &TRoomRec::AttrPoint);
        mv(r.Outline, static_cast<size_t>(r.PointCount));
        if (Place.Odd() && r.JoistDir <= 1) r.JoistDir = static_cast<Byte>(1 - r.JoistDir);
    });
    EachRec(M.HoldDowns, [&](THoldDownRec& h) { mv.Point(h, &THoldDownRec::Position); });
    // The hardware stands at plan points; a bolt's values (heights, counts,
    // codes, whether its fitting's member stands upright) and a brace's
    // angles to its line turn with nothing.
    const auto xy = [&](auto& r) {
        TPoint2D p{r.X, r.Y};
        mv(p);
        r.X = p.X, r.Y = p.Y;
    };
    EachRec(M.Bolts, xy);
    EachRec(M.AnkBolts, xy);
    // A brace's outline is the two faces it lies between: four points, and
    // a fifth where it closes them.
    EachRec(M.Hiuchi, [&](THiuchiRec& h) {
        mv.Segment(h, &THiuchiRec::Line);
        mv(h.Outline, 4);
    });
    // A floor opening drawn as a rectangle keeps its lowest corner and its
    // sizes along X and Y: turned a quarter, the sizes change axes.
    EachRec(M.FloorOpenings, [&](TFloorOpeningRec& o) {
        const Integer last = o.PointCount;  // copied: a packed field
        mv(o.Outline, static_cast<size_t>(std::max<Integer>(last, 0)) + 1);
        const TPoint2D a = Place(o.Corner), b = Place({o.Corner.X + o.SizeX, o.Corner.Y + o.SizeY});
        o.Corner = {std::min(a.X, b.X), std::min(a.Y, b.Y)};
        if (Place.Odd()) {
            const Double sx = o.SizeX;
            o.SizeX = o.SizeY, o.SizeY = sx;
        }
    });
    EachRec(M.Perimeters, [&](TPerimeterRec& r) { mv(r.Outline, static_cast<size_t>(r.PointCount)); });
    EachRec(M.Keta, ends);
    EachRec(M.RoofLines, ends);
    EachRec(M.RoofBodies, [&](TRoofBodyRec& b) {
        mv.Point(b, &TRoofBodyRec::BasePt);
        mv(b.Outline, static_cast<size_t>(b.PointCount));
    });
    // A x + B y + C z + D = 0 over millimetres: the normal turns, and D takes
    // what the turn and the move carry the origin to.
    EachRec(M.RoofFaces, [&](TRoofFaceRec& f) {
        mv(f.Outline, static_cast<size_t>(f.PointCount));
        const TPoint2D n = Place.Turn({f.PlaneA, f.PlaneB});
        const TPoint2D o = Place({0, 0});
        f.PlaneA = n.X, f.PlaneB = n.Y;
        f.PlaneD = f.PlaneD - (n.X * o.X + n.Y * o.Y) / 100;
    });
    // The section marks the elevations of both reports are cut along: a cut
    // at one X turned a quarter is a cut at one Y.
    for (int i = 0; i < M.CoreLists.Danmen->Count(); ++i) {
        TDanmen& d = *M.CoreLists.Danmen->GetItem(i);
        TPoint2D a{d.X1, d.Y1}, b{d.X2, d.Y2};
        mv(a), mv(b);
        d.X1 = a.X, d.Y1 = a.Y, d.X2 = b.X, d.Y2 = b.Y;
        if (Place.Odd() && d.Kind <= kSectionAtY) d.Kind = d.Kind == kSectionAtX ? kSectionAtY : kSectionAtX;
    }
    std::vector<std::string> left;
    const auto unmoved = [&](const char* Name, int32_t Count) {
        if (Count > 0) left.push_back(std::string(Name) + " " + std::to_string(Count));
    };
    unmoved("Dimensions", M.CoreLists.Dimensions->Count());
    unmoved("Flpb", M.CoreLists.Flpb->Count());
    unmoved("BetaKiso", M.BetaKiso.Count());
    unmoved("Dampers", M.Dampers.Count());
    unmoved("KisoTuka", M.KisoTuka.Count());
    unmoved("Floors", M.Floors.Count());
    unmoved("FloorSpacers", M.FloorSpacers.Count());
    unmoved("NukiInfo", M.NukiInfo.Count());
    unmoved("Nuki", M.Nuki.Count());
    unmoved("KerabaAreas", M.KerabaAreas.Count());
    unmoved("DummyMembers", M.DummyMembers.Count());
    unmoved("WallGrooves", M.WallGrooves.Count());
    unmoved("Canopies", M.Canopies.Count());
    unmoved("OpeningFrames", M.OpeningFrames.Count());
    unmoved("TempGrids", M.TempGrids.Count());
    unmoved("Annotations", M.Annotations.Count());
    unmoved("RoofOpenings", M.RoofOpenings.Count());
    unmoved("Tuka", M.Tuka.Count());
    unmoved("Rosu", M.Rosu.Count());
    unmoved("Taru", M.Taru.Count());
    unmoved("RoofBoards", M.RoofBoards.Count());
    unmoved("RoofWalls", M.RoofWalls.Count());
    unmoved("Ropl", M.Ropl.Count());
    unmoved("RoofRegions", M.RoofRegions.Count());
    unmoved("PanelFrames", M.PanelFrames.Count());
    unmoved("RoofRec40", M.RoofRec40.Count());
    return left;
}
