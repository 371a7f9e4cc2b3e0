/*
 * Judges how the edges of floor panels join their neighbours and keeps each panel's TongueState in
 * step. A direction picks the ahead side, FlplEdge turns a side into a segment, and
 * CheckFlplMaterial grades that segment against the floor panel table. The two
 * RecheckTonguesAround functions find the panels close to a changed panel or rectangle and have
 * Recheck grade their ahead edges again. Sides run 0 to 3 around the rectangle, so side + 2 is the
 * opposite one.
 */
#include "model/outlines/floor_panel_tongues.h"

#include <string>

#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "core/masters/timber_stock.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "platform/exceptions.h"

namespace {

void CheckDirection(Byte d) {
    // EdgeCode and Reverse index four-entry tables without a test of their own, so a direction has
    // to pass here first.
    if (d > 3) throw ERangeError("Range check error (direction " + std::to_string(d) + ")");
}

int EdgeCode(Byte d, int s) {
    // Turns a side into its place relative to the direction: 0 ahead, 2 opposite, 1 and 3 lateral.
    // Direction 2 has ahead side 1, and 3 + 1 = 4 gives 0. This table and the one in FlplAheadSide
    // must change together.
    static const int base[4] = {0, 2, 3, 1};
    return (base[d] + s) % 4;
}

Byte Reverse(Byte d) {
    static const Byte rev[4] = {1, 0, 3, 2};
    return rev[d];
}

double PanelHeight(const BuildingModel& Building, const TFlplRec& p) { return Building.LevelHeight(p.Floor) + p.Z; }

bool Tongued(const TFlplRec& p) {
    // Without a catalogue no panel counts as tongued, so an unjoined ahead edge is graded 6
    // instead of 0 on a recheck.
    return gMastData && gMastData->FindMatch(25, p.PanelCode, p.MatCode2, p.MatCode3, p.MatCode4, 1u << 2);
}

bool Overlaps(const TSegment2D& a, const TSegment2D& b, double tol) {
    return Seg_Relation(a.P1, a.P2, b.P1, b.P2, tol, 0, 4);
}

void Recheck(BuildingModel& Building, Integer j) {
    TFlplRec p = Building.Floors[j];
    p.TongueState = 0;
    // The cleared state is stored before grading, so it stands when the result is neither 3 nor 6.
    Building.Floors[j] = p;
    int code = CheckFlplMaterial(Building, j, p.Layout1, p.Layout2, p.Attr222, p.Attr238, PanelHeight(Building, p),
                                 p.Direction, static_cast<Byte>(FlplAheadSide(p.Direction)), 0, 1);
    if (code == 3 || code == 6) {
        p.TongueState = 1;
        Building.Floors[j] = p;
    }
}

// A null pointer stands for an edge that does not exist. The reach of 500 only picks candidates;
// whether edges really join is decided with 1e-4 in CheckFlplMaterial.
bool Touches(const TSegment2D* e0, const TSegment2D* e1, const TSegment2D* f0, const TSegment2D* f1) {
    for (const TSegment2D* e : {e0, e1})
        for (const TSegment2D* f : {f0, f1})
            if (e && f && Overlaps(*e, *f, 500)) return true;
    return false;
}

}  // namespace

int FlplAheadSide(Byte d) {
    CheckDirection(d);
    static const int ahead[4] = {0, 2, 1, 3};
    return ahead[d];
}

void FlplEdge(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D, int Side, TSegment2D& Edge,
              bool& Uncut) {
    // The two corners that A and B leave out. With A (0, 0) and B (910, 1820), side 0 runs from
    // (910, 0) to (910, 1820) and is uncut when D.X is 910 too.
    TPoint2D ba{B.X, A.Y}, ab{A.X, B.Y};
    switch (Side & 3) {
        case 0: Edge = {ba, B}; Uncut = EqualEps(D.X, B.X, 1e-4); break;
        case 1: Edge = {B, ab}; Uncut = EqualEps(D.Y, B.Y, 1e-4); break;
        case 2: Edge = {ab, A}; Uncut = EqualEps(C.X, A.X, 1e-4); break;
        default: Edge = {A, ba}; Uncut = EqualEps(C.Y, A.Y, 1e-4); break;
    }
}

bool TongueOrientationMatches(const BuildingModel& Building, Integer Panel, Byte Direction) {
    TFlplRec p = Building.Floors[Panel];
    CheckDirection(Direction);
    if (p.Direction == Direction) return true;
    // A tongued panel may also lie turned round: one stored with direction 1 then matches 0.
    return p.Direction <= 3 && Tongued(p) && p.Direction == Reverse(Direction);
}

int CheckFlplMaterial(const BuildingModel& Building, Integer Panel, const TPoint2D& A, const TPoint2D& B,
                      const TPoint2D& C, const TPoint2D& D, double Height, Byte Direction, Byte Side,
                      Integer TongueState, Byte Recheck) {
    CheckDirection(Direction);
    TSegment2D s;
    bool uncut;
    FlplEdge(A, B, C, D, Side, s, uncut);
    // For the other three sides being uncut is enough; the search below applies to the ahead side
    // alone.
    bool joined = uncut;
    bool tongued = Tongued(Building.Floors[Panel]);
    if (uncut && Side == FlplAheadSide(Direction)) {
        // An uncut ahead edge must find a partner: a panel at the same height with TongueFlag set
        // and a matching orientation, whose facing edge is itself uncut and overlaps this one.
        joined = false;
        for (int32_t j = 1; j <= Building.Floors.Count() && !joined; ++j) {
            TFlplRec q = Building.Floors[j];
            if (!EqualEps(PanelHeight(Building, q), Height, 1e-4) || q.TongueFlag == 0) continue;
            if (!TongueOrientationMatches(Building, j, Direction)) continue;
            TSegment2D e;
            bool u;
            FlplEdge(q.Layout1, q.Layout2, q.Attr222, q.Attr238, (Side + 2) % 4, e, u);
            if (u && Overlaps(s, e, 1e-4)) joined = true;
        }
    }
    switch (EdgeCode(Direction, Side)) {
        case 0:
            if (joined) return 1;
            // Codes 3 and 6 appear only when state 1 is passed or a recheck is asked for;
            // otherwise an unjoined ahead edge passes as 0.
            if (TongueState == 1 || Recheck != 0) {
                if (!uncut) return 3;
                return tongued ? 0 : 6;
            }
            return 0;
        case 2:
            return joined ? 2 : 4;
        default:
            return joined ? 0 : 5;
    }
}

bool RectEndEdge(Byte Direction, int Which, Integer TongueState, const TPoint2D& A, const TPoint2D& B,
                 TSegment2D& Edge) {
    int ahead = FlplAheadSide(Direction);
    bool u;
    switch (Which) {
        // The rectangle is compared with itself, so the uncut result is always true here and is
        // ignored.
        case 0: case 2: FlplEdge(A, B, A, B, (ahead + 2) % 4, Edge, u); return true;
        case 1:
            if (TongueState != 2) return false;
            FlplEdge(A, B, A, B, ahead, Edge, u);
            return true;
        case 3: FlplEdge(A, B, A, B, ahead, Edge, u); return true;
        default: return false;
    }
}

bool FlplEndEdge(const BuildingModel& Building, Integer Panel, int Which, TSegment2D& Edge) {
    TFlplRec p = Building.Floors[Panel];
    // The numbering differs from RectEndEdge: 2 here means its 3, the ahead edge whatever the
    // state, while 1 needs state 2.
    static const int map[3] = {0, 1, 3};
    if (Which < 0 || Which > 2) return false;
    return RectEndEdge(p.Direction, map[Which], p.TongueState, p.Layout1, p.Layout2, Edge);
}

void RecheckTonguesAround(BuildingModel& Building, Integer Panel) {
    TFlplRec p = Building.Floors[Panel];
    double bottom = PanelHeight(Building, p), top = bottom + p.Thickness;
    TSegment2D e0, e1;
    FlplEndEdge(Building, Panel, 0, e0);
    bool has1 = FlplEndEdge(Building, Panel, 1, e1);
    // The order of the panels does not matter, since grading reads the neighbours' TongueFlag and
    // not the TongueState that Recheck writes.
    for (int32_t j = 1; j <= Building.Floors.Count(); ++j) {
        if (j == Panel) continue;
        TFlplRec q = Building.Floors[j];
        double qb = PanelHeight(Building, q), qt = qb + q.Thickness;
        if (!(LessEps(qb, top, 1e-4) && LessEps(bottom, qt, 1e-4))) continue;
        TSegment2D f0, f2;
        FlplEndEdge(Building, j, 0, f0);
        FlplEndEdge(Building, j, 2, f2);
        if (Touches(&e0, has1 ? &e1 : nullptr, &f0, &f2)) Recheck(Building, j);
    }
}

void RecheckTonguesAroundRect(BuildingModel& Building, Integer Count, Byte Direction, Integer TongueState,
                              const TPoint2D& A, const TPoint2D& B, double Bottom, double Top) {
    TSegment2D e0, e1;
    RectEndEdge(Direction, 0, TongueState, A, B, e0);
    bool has1 = RectEndEdge(Direction, 1, TongueState, A, B, e1);
    // No panel is skipped as the rectangle's own, so one that must stay untouched has to lie
    // beyond Count.
    for (int32_t j = 1; j <= Count && j <= Building.Floors.Count(); ++j) {
        TFlplRec q = Building.Floors[j];
        double qb = PanelHeight(Building, q), qt = qb + q.Thickness;
        if (!(LessEps(qb, Top, 1e-4) && LessEps(Bottom, qt, 1e-4))) continue;
        TSegment2D f0, f3;
        // Numbers 2 and 3 give the same two edges as 0 and 2 of FlplEndEdge.
        RectEndEdge(q.Direction, 2, q.TongueState, q.Layout1, q.Layout2, f0);
        RectEndEdge(q.Direction, 3, q.TongueState, q.Layout1, q.Layout2, f3);
        if (Touches(&e0, has1 ? &e1 : nullptr, &f0, &f3)) Recheck(Building, j);
    }
}
