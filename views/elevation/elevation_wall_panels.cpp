/*
 * Draws the wall panels that face an elevation mark and runs the commands that join panels, divide
 * one at a point and move an edge. Drawing sets the shown bit, which the edge pick requires.
 * Divide and edge pick a panel at Step 0, post ceIndexPicked to reach Step 1, follow the snapped
 * cursor with a preview and change the model on the second click; joining takes a single click.
 * Outlines are closed rings of plan points with heights, and the geometry flattens them to
 * distance along a line and height before converting the result back.
 */
#include "views/elevation/elevation_wall_panels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/panels/panel_readers.h"
#include "core/shapes/point_helpers.h"
#include "drawing/params/rubber_bands.h"
#include "geometry/ex_canvas.h"
#include "geometry/face_list.h"
#include "geometry/geometry_routines.h"
#include "geometry/point_lists.h"
#include "geometry/polygon_cutting.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/edits/object_list_deletion.h"
#include "model/edits/wall_board_joining.h"
#include "model/picking/element_marks.h"
#include "model/picking/section_pickers.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "views/elevation/elevation_drawing.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/elevation_wall_underlays.h"
#include "views/elevation/section_window_host.h"
#include "views/elevation/section_window_model.h"
#include "model/access/member_type_codes.h"

namespace {

// The selection bit in Flags, toggled by the picks and cleared by ClearSelect_Gohan at the start
// and end of a command.
constexpr Integer kMarked = 2;
constexpr int kPanelColourEntry = 8;
// A cursor move shorter than this does not redraw a preview already shown.
constexpr double kNear = 100;
// How far the cutting lines reach beyond the outline's extent on each side.
constexpr double kCutMargin = 50000;

int32_t& PickIndex(TInpVar& Inp) { return Inp.Pick1; }
// The snapped cursor: the crossing of the cross hair, or the point the moved edge passes through.
TPoint2D& PointC(TInpVar& Inp) { return Inp.Pt1; }

TList_Gohan& Panels(BuildingModel& Building) { return Building.Lists.Gohan; }
bool Valid(BuildingModel& Building, int32_t I) { return I >= 0 && I < Panels(Building).Count(); }

// The piece kinds handled here, 3 to 6, built at the first call and shared afterwards.
const TPieceKindSet& WallPanelKinds() {
    static const TPieceKindSet kinds = [] {
        TPieceKindSet k;
        for (int i : {3, 4, 5, 6}) k.set(static_cast<size_t>(i));
        return k;
    }();
    return kinds;
}

// The range is checked first so that the set is not asked about a kind above 31.
bool IsWallPanel(const TGohan& G) { return G.PieceKind <= 31 && WallPanelKinds().test(G.PieceKind); }

// Toggling twice restores the panel, so a pick and its cancel must each call this once for the
// same index.
void ToggleMark(BuildingModel& Building, int32_t I) {
    if (Valid(Building, I)) Panels(Building).GetItem(I).Flags ^= kMarked;
}

// The position of a plan point along a line from its start.
double Along(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(A.X, A.Y, B.X, B.Y, P.X, P.Y, side, before, after)) return 0;
    // The distance is returned with its sign turned, so positions grow from the start of the line
    // towards its end. Without a usable line the answer is 0.
    return -before;
}

// The directions have to agree, not merely be parallel: a base line running against the mark
// differs by half a turn and does not count.
bool FacesAlong(const TGohan& G, const TDanmen& Mark) {
    const TLine3D& l = G.BaseLine;
    return std::fabs(Pt_Angle(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y) - Pt_Angle(Mark.X1, Mark.Y1, Mark.X2, Mark.Y2)) < 1e-4;
}

// A single vertex outside the band excludes the panel, as does an empty outline. The limits are
// ten times the mark's values: Lower -50 and Upper 100 allow depths from -500 to 1000.
bool InPanelBand(const TGohan& G, const TDanmen& Mark) {
    for (const TPoint3D& q : G.Outline) {
        const double d = MarkDepth(Mark, {q.X, q.Y});
        if (!LessEqEps(10 * Mark.Lower, d, 1e-4) || !LessEqEps(d, 10 * Mark.Upper, 1e-4)) return false;
    }
    return !G.Outline.empty();
}

// Draws across the whole visible area through PointC. It draws nothing unless Step is 1, so it
// must be erased before the step changes.
void DrawCrossHair(TQPaintBox& Box, TInpVar& Inp) {
    TCanvas* c = Box.Canvas();
    if (!c || Inp.Step != 1) return;
    const double x1 = Box.GetWorldRect(0), y1 = Box.GetWorldRect(1), x2 = Box.GetWorldRect(2),
                 y2 = Box.GetWorldRect(3);
    DrawWorldLine(*c, Box, x1, PointC(Inp).Y, x2, PointC(Inp).Y);
    DrawWorldLine(*c, Box, PointC(Inp).X, y1, PointC(Inp).X, y2);
}

// Finds the wall panel near an elevation point; any answer outside the list becomes -1, which
// callers treat as no pick.
int32_t PickPanel(BuildingModel& Building, int32_t MarkIndex, const TDanmen& Mark, const TPoint2D& P) {
    double x = 0, y = 0, z = 0;
    SecElevToPlan(Building, MarkIndex, P, x, y, z);
    const int32_t i = FindNearest_SheathingInSection(Building, {Mark.X1, Mark.Y1}, {Mark.X2, Mark.Y2}, {x, y}, z,
                                                     WallPanelKinds(), gEnvSettings.SectionSearchDist);
    return Valid(Building, i) ? i : -1;
}


// The edge command's step fields: the picked edge with the edges before and
// after it (elevation points), and the turn of the outline they came from.
TPoint2D& Seg(TInpVar& Inp, int Which, int End) {
    return Inp.PointArrays[0][static_cast<size_t>((Which + 1) * 2 + End)];
}
// The turn sign before any reversal, which MoveWallPanelEdge needs to put the edge back in the
// panel's own order.
int32_t& OutlineTurn(TInpVar& Inp) { return Inp.Mode; }

constexpr double kPiE = 3.14159265358979323846;

// Brings an angle into the range above -pi up to and including pi: 3/2 pi becomes -pi/2, and -pi
// becomes pi.
double NormalAngle(double A) {
    A = static_cast<double>(ReduceTurns(A, 2 * kPiE));
    while (A > kPiE) A -= 2 * kPiE;
    while (A <= -kPiE) A += 2 * kPiE;
    return A;
}

// The crossing of the lines A1-A2 and B1-B2; false for parallel lines.
bool LinesCross(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, TPoint2D& X) {
    const double dax = A2.X - A1.X, day = A2.Y - A1.Y, dbx = B2.X - B1.X, dby = B2.Y - B1.Y;
    const double den = dax * dby - day * dbx;
    const double la = std::hypot(dax, day), lb = std::hypot(dbx, dby);
    // The limit grows with both lengths, so the test depends on the angle between the lines and
    // not on their size.
    if (la == 0 || lb == 0 || std::fabs(den) < 1e-9 * la * lb) return false;
    const double t = ((B1.X - A1.X) * dby - (B1.Y - A1.Y) * dbx) / den;
    X = {A1.X + t * dax, A1.Y + t * day};
    return true;
}

// Positive to the left of A-B, negative to the right, 0 for a line without length. With A (0, 0),
// B (10, 0) and P (3, 2) the result is 2.
double SignedDistance(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double l = std::hypot(B.X - A.X, B.Y - A.Y);
    if (l == 0) return 0;
    return ((B.X - A.X) * (P.Y - A.Y) - (B.Y - A.Y) * (P.X - A.X)) / l;
}

// The outline as the elevation of the mark A-B shows it (E, height).
std::vector<TPoint3D> ElevOutline(const TGohan& G, const TPoint2D& A, const TPoint2D& B) {
    std::vector<TPoint3D> o;
    for (const TPoint3D& q : G.Outline) o.push_back({Along(A, B, {q.X, q.Y}), q.Z, 0});
    return o;
}

void RecordPickedEdge(TInpVar& Inp, const std::vector<TPoint3D>& O, size_t I) {
    const size_t n = O.size();
    const size_t prev = I == 0 ? n - 2 : I - 1;
    const size_t next = I + 2 == n ? 0 : I + 1;
    auto put = [&](int which, size_t k) {
        Seg(Inp, which, 0) = {O[k].X, O[k].Y};
        Seg(Inp, which, 1) = {O[k + 1].X, O[k + 1].Y};
    };
    put(0, I);
    put(-1, prev);
    put(1, next);
}

// Finds the panel edge to move, records it with its neighbours and marks the panel; -1 if nothing
// is in reach. A panel that contains the cursor wins at once, however far its edges are, while
// outside the panels the edge nearest within Dist is taken.
int32_t PickWallPanelEdge(BuildingModel& Building, TInpVar& Inp, const TPoint2D& A, const TPoint2D& B,
                          const TPoint2D& P, double Dist) {
    double best = Dist;
    int32_t result = -1;
    for (int32_t i = 0; i < Panels(Building).Count(); ++i) {
        const TGohan& g = Panels(Building).GetItem(i);
        // A closed outline needs at least four points, a triangle and its repeated first point.
        if ((static_cast<uint32_t>(g.Flags) & cElevWallItemShown) == 0 || !IsWallPanel(g) || g.Outline.size() < 4)
            continue;
        std::vector<TPoint3D> o = ElevOutline(g, A, B);
        const int t = PolygonTurnSign(o.data(), static_cast<int>(o.size()) - 1);
        // Outlines with turn -1 are reversed so that the recorded edges follow one common order;
        // the original sign is kept in OutlineTurn.
        if (t == -1) std::reverse(o.begin(), o.end());
        auto edgeDist = [&](size_t k) {
            return DistancePointSegment(o[k].X, o[k].Y, o[k + 1].X, o[k + 1].Y, P.X, P.Y);
        };
        // The closing point is left out of the count handed to the polygon tests.
        if (PointInPolygonXY(o.data(), static_cast<int>(o.size()) - 1, P.X, P.Y) != 0) {
            result = i;
            // The limit is lifted so that the nearest edge is found even in the middle of a large
            // panel. It also discards any edge recorded earlier from outside another panel.
            best = 2147483647.0;
            for (size_t k = 0; k + 1 < o.size(); ++k)
                if (LessEps(edgeDist(k), best, 1e-4)) {
                    best = edgeDist(k);
                    RecordPickedEdge(Inp, o, k);
                    OutlineTurn(Inp) = t;
                }
            break;
        }
        for (size_t k = 0; k + 1 < o.size(); ++k)
            if (LessEps(edgeDist(k), best, 1e-4)) {
                best = edgeDist(k);
                result = i;
                RecordPickedEdge(Inp, o, k);
                OutlineTurn(Inp) = t;
            }
    }
    if (Valid(Building, result)) ToggleMark(Building, result);
    return result;
}

// Shows the picked edge shifted to the cursor, with the two neighbouring edges lengthened or
// shortened to meet it.
void DrawEdgeMovePreview(TQPaintBox& Box, TInpVar& Inp) {
    TCanvas* c = Box.Canvas();
    if (!c || Inp.Step != 1) return;
    // The far ends S and N of the neighbours stay put; A and B are the ends that move.
    const TPoint2D S = Seg(Inp, -1, 0), A = Seg(Inp, 0, 0), B = Seg(Inp, 0, 1), N = Seg(Inp, 1, 1);
    const double th = Pt_Angle(A.X, A.Y, B.X, B.Y);
    const double d = SignedDistance(A, B, PointC(Inp));
    const TPoint2D off{d * std::cos(th + kPiE / 2), d * std::sin(th + kPiE / 2)};
    const TPoint2D A1{A.X + off.X, A.Y + off.Y}, B1{B.X + off.X, B.Y + off.Y};
    // The shifted ends remain in use where a neighbour is parallel to the edge and no crossing
    // exists.
    TPoint2D A2 = A1, B2 = B1;
    LinesCross(S, A, A1, B1, A2);
    LinesCross(B, N, A1, B1, B2);
    DrawWorldLine(*c, Box, S.X, S.Y, A2.X, A2.Y);
    DrawWorldLine(*c, Box, A2.X, A2.Y, B2.X, B2.Y);
    DrawWorldLine(*c, Box, B2.X, B2.Y, N.X, N.Y);
}

// The preview follows the cursor, snapped to the drawing; drawing it twice erases it.
void FollowSnappedCursor(TSectionWindowModel& Form, TQPaintBox& Box, TInpVar& Inp, uint8_t& PreviewShown,
                         const TPoint2D& P, void (*Draw)(TQPaintBox&, TInpVar&)) {
    TPoint2D c = P;
    double sx = 0, sy = 0;
    // A snap point replaces the cursor where one is found within the search distance.
    if (Form.SnapToDrawing(P, sx, sy, ModelEditorServices().SearchDistance())) c = {sx, sy};
    if (PreviewShown && Pt_Dist(c.X, c.Y, PointC(Inp).X, PointC(Inp).Y) < kNear) return;
    // Erase before PointC changes, because the preview is computed from it.
    if (PreviewShown) Draw(Box, Inp);
    PointC(Inp) = c;
    Draw(Box, Inp);
    PreviewShown = 255;
}

}  // namespace

// Draws the panels that run with the mark and lie wholly in its band, with distance along the mark
// across and height upwards. The same segments go into PickLines.
void DrawElevWallPanels(TExCanvas& Canvas, const TElevDrawParam& Param, TList_Line3D& PickLines) {
    const TDanmen* mark = SectionMarkAt(ElevBuilding(Param), Param.MarkIndex);
    if (!mark) return;
    const TPoint2D a{mark->X1, mark->Y1}, b{mark->X2, mark->Y2};
    BuildingModel& Building = ElevBuilding(Param);
    for (int32_t i = 0; i < Panels(Building).Count(); ++i) {
        TGohan& g = Panels(Building).GetItem(i);
        if (!IsWallPanel(g) || !FacesAlong(g, *mark) || !InPanelBand(g, *mark)) continue;
        if (TPen* pen = Canvas.GetPen()) {
            pen->SetStyle(psSolid);
            pen->SetColor(MemberColorDefault(kPanelColourEntry, Param.ReportMode, 0, static_cast<Cardinal>(g.Flags)));
        }
        // Neighbouring points are joined in turn; the repeated last point of the ring closes the
        // figure.
        for (size_t k = 1; k < g.Outline.size(); ++k) {
            const TPoint3D& p = g.Outline[k - 1];
            const TPoint3D& q = g.Outline[k];
            const double e1 = Along(a, b, {p.X, p.Y}), e2 = Along(a, b, {q.X, q.Y});
            Canvas.Line(e1, p.Z, e2, q.Z);
            PickLines.AddSegment(e1, p.Z, 0, e2, q.Z, 0, 0);
        }
        // Marks the panel as visible for PickWallPanelEdge, which passes over panels without this
        // bit.
        g.Flags = static_cast<Integer>(static_cast<uint32_t>(g.Flags) | cElevWallItemShown);
    }
}

// Collects the members standing on the mark's line, for the stud lines of a joined board. Each
// entry has empty text and carries a number made of a base value for the element type plus the ID,
// so equal IDs of different types can be told apart.
void CollectMembersOnLine(const BuildingModel& m, const TDanmen& Mark, TStringList& List) {
    auto depth = [&](const TPoint2D& P) {
        double side = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(Mark.X1, Mark.Y1, Mark.X2, Mark.Y2, P.X, P.Y, side, before, after)) return 0.0;
        return side;
    };
    // A member counts when the line passes through its width, edges included: width 105 allows a
    // distance of up to 52.5 on either side.
    auto within = [](double D, double W) { return LessEqEps(-W / 2, D, 1e-4) && LessEqEps(D, W / 2, 1e-4); };
    for (Integer i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        double w1 = c.Width, w2 = c.Depth;
        const double turn = c.Angle;
        // At these angles width and depth change places before the section's kind chooses one. A
        // column of 105 by 120 at Angle 900 is measured with 105 for kSectionAtX and with 120
        // otherwise.
        if (turn == 900 || turn == 2700) std::swap(w1, w2);
        if (within(depth(c.Pos), Mark.Kind == kSectionAtX ? w2 : w1))
            List.AddObject("", OfsBaseValue(kBaseColumn) + c.ID);
    }
    for (Integer i = 1; i <= m.Tuka.Count(); ++i) {
        const TTukaRec t = m.Tuka[i];
        if (within(depth(t.Pos), t.Width)) List.AddObject("", OfsBaseValue(kBaseTuka) + t.ID);
    }
    for (Integer w = 1; w <= m.Walls.Count(); ++w) {
        const TWallRec wall = m.Walls[w];
        // Both ends have to be on the line, so a wall that merely crosses the mark is left out.
        if (!within(depth(wall.P1), wall.Thickness) || !within(depth(wall.P2), wall.Thickness)) continue;
        for (Integer h = 1; h <= m.Hagara.Count(); ++h) {
            const THagaraRec r = m.Hagara[h];
            // From the walls on the line, pieces of these two frame kinds are taken; the wall
            // itself is not added.
            if (r.WallID == wall.ID && (r.FrameKind == kFrameMabashira || r.FrameKind == kFrameKirizumaMabashira))
                List.AddObject("", OfsBaseValue(kBaseHagara) + r.ID);
        }
    }
}

// Cuts a panel along the vertical and the horizontal through P, adds the pieces as new panels and
// deletes the original. It answers false and changes nothing if the cuts leave one face or none.
bool DivideWallPanel(BuildingModel& Building, int32_t MarkIndex, int32_t PanelIndex, const TPoint2D& P) {
    if (!Valid(Building, PanelIndex)) return false;
    // A copy, because panels are added to the list below while its values are still needed.
    const TGohan g = Panels(Building).GetItem(PanelIndex);
    if (g.Outline.size() < 4) return false;
    const TPoint2D b0{g.BaseLine.P1.X, g.BaseLine.P1.Y}, b1{g.BaseLine.P2.X, g.BaseLine.P2.Y};
    double x = 0, y = 0, z = 0;
    SecElevToPlan(Building, MarkIndex, P, x, y, z);
    // Working along the panel's own base line keeps the pieces in the panel's plane, whatever the
    // mark's position.
    const double u0 = Along(b0, b1, {x, y}), z0 = z;
    TList_Point3D o;
    double umin = 1e300, umax = -1e300, zmin = 1e300, zmax = -1e300;
    for (const TPoint3D& q : g.Outline) {
        const double u = Along(b0, b1, {q.X, q.Y});
        o.AddPoint(u, q.Z, 0, 0);
        umin = std::min(umin, u), umax = std::max(umax, u), zmin = std::min(zmin, q.Z), zmax = std::max(zmax, q.Z);
    }
    const bool reversed = PolygonTurnSign(o.Items(), o.Count() - 1) == -1;
    // The cuts work on one turn direction; each piece is turned back further down so that it runs
    // as the original did.
    if (reversed) std::reverse(o.Items(), o.Items() + o.Count());
    TList_Face3D faces;
    faces.AddPoints(o, 0);
    // The cutting lines have to pass right through the outline, so they extend beyond its extent:
    // a panel from 0 to 910 is cut from -50000 to 50910.
    umin -= kCutMargin, umax += kCutMargin, zmin -= kCutMargin, zmax += kCutMargin;
    CutFacesByLine(faces, {u0, zmax, 0}, {u0, zmin, 0}, 0, 0, faces);
    // The second cut takes the faces left by the first. On a rectangle, a point inside gives four
    // pieces, while a point beside it, level with its middle, gives two.
    CutFacesByLine(faces, {umax, z0, 0}, {umin, z0, 0}, 0, 0, faces);
    if (faces.Count() <= 1) return false;
    for (int32_t f = 0; f < faces.Count(); ++f) {
        const TList_Point3D& face = faces.Face(f);
        std::vector<TPoint3D> ring;
        double lo = 1e300, hi = -1e300;
        for (int32_t k = 0; k < face.Count(); ++k) {
            const TPoint3D q = face.Item(k);
            lo = std::min(lo, q.X), hi = std::max(hi, q.X);
            double px = 0, py = 0, pz = 0;
            SecLineElevToPlan(b0, b1, {q.X, q.Y}, px, py, pz);
            ring.push_back({px, py, q.Y});
        }
        if (ring.empty()) continue;
        // Makes the last point an exact copy of the first, so that the conversion to plan cannot
        // leave the ring slightly open.
        ring.back() = ring.front();
        if (reversed) std::reverse(ring.begin(), ring.end());
        // A piece keeps the support lines that start inside it along the base line.
        TList_Line3D support;
        for (const TLine3D& l : g.JointLines) {
            // lo and hi are the piece's extent along the base line: a piece from 0 to 455 keeps a
            // line starting at 303 and drops one at 606.
            const double u = Along(b0, b1, {l.P1.X, l.P1.Y});
            if (LessEps(lo, u, 1e-4) && LessEps(u, hi, 1e-4)) support.AddSegment(l.P1, l.P2, 0);
        }
        // The count passed is one less than the ring's size because of the repeated point. The
        // pieces take over the other values and the full base line of the original.
        const int32_t n = Panels(Building).Add(g.PieceKind, g.Storey, g.Wall, g.SecondNo, g.Height, g.MatValues,
                                               g.Thickness, static_cast<int32_t>(ring.size()) - 1, ring, g.BaseLine,
                                               &support, g.Orientation);
        TGohan& piece = Panels(Building).GetItem(n);
        // The pieces start unmarked and not yet shown; the next drawing sets the shown bit again.
        piece.Flags = 0;
        piece.Name.set("");
    }
    // The original goes last, and this relies on Add having left its index unchanged.
    Panels(Building).Delete(PanelIndex);
    return true;
}

// Moves an edge of the picked panel and the same edge of other panels with equal Wall and
// PieceKind, so that boards sharing it stay together. Edge and P are elevation points, and X is
// added to the distance from the edge to P. Answers false if nothing moved.
bool MoveWallPanelEdge(BuildingModel& Building, int32_t MarkIndex, int32_t PanelIndex, const TPoint2D& P,
                       const TSegment2D& Edge, double X, int32_t Turn) {
    if (!Valid(Building, PanelIndex)) return false;
    const double d = SignedDistance(Edge.P1, Edge.P2, P);
    // X extends the distance on the side where the cursor lies: with X 20, a distance of 30
    // becomes 50 and -30 becomes -50. An X of -30 cancels either one, and nothing is moved.
    double q = d >= 0 ? d + X : d - X;
    if (q == 0) return false;
    TPoint3D e1, e2;
    SecElevToPlan(Building, MarkIndex, Edge.P1, e1.X, e1.Y, e1.Z);
    SecElevToPlan(Building, MarkIndex, Edge.P2, e2.X, e2.Y, e2.Z);
    // Swapping the ends turns theta by half a turn and the changed sign of q turns the shift back,
    // so the edge still moves to the cursor's side.
    if (Turn == -1) {
        std::swap(e1, e2);
        q = -q;
    }
    const TGohan& picked = Panels(Building).GetItem(PanelIndex);
    const Integer group = picked.Wall;
    const Byte kind = picked.PieceKind;
    bool result = false;
    for (int32_t k = 0; k < Panels(Building).Count(); ++k) {
        TGohan& g = Panels(Building).GetItem(k);
        if (g.Wall != group || g.PieceKind != kind || g.Outline.size() < 4) continue;
        const TPoint2D b0{g.BaseLine.P1.X, g.BaseLine.P1.Y}, b1{g.BaseLine.P2.X, g.BaseLine.P2.Y};
        // Each panel may have its own base line, so the edge is expressed anew in the coordinates
        // of the panel being tested.
        const TPoint2D p1{Along(b0, b1, {e1.X, e1.Y}), e1.Z}, p2{Along(b0, b1, {e2.X, e2.Y}), e2.Z};
        const double theta = NormalAngle(std::atan2(p2.Y - p1.Y, p2.X - p1.X));
        std::vector<TPoint2D> o;
        for (const TPoint3D& v : g.Outline) o.push_back({Along(b0, b1, {v.X, v.Y}), v.Z});
        std::vector<TPoint3D> o3;
        for (const TPoint2D& v : o) o3.push_back({v.X, v.Y, 0});
        const bool reversed = PolygonTurnSign(o3.data(), static_cast<int>(o3.size()) - 1) == -1;
        if (reversed) std::reverse(o.begin(), o.end());
        const size_t n = o.size();
        auto same = [](const TPoint2D& A, const TPoint2D& B) {
            return std::fabs(A.X - B.X) <= 1e-4 && std::fabs(A.Y - B.Y) <= 1e-4;
        };
        bool moved = false;
        for (size_t j = 0; j + 1 < n; ++j) {
            const TPoint2D a = o[j], b = o[j + 1];
            // The edge has to agree at both ends within 1e-4, in either order. A longer edge that
            // merely contains it is not moved.
            const bool ends = (same(a, p1) && same(b, p2)) || (same(a, p2) && same(b, p1));
            if (!ends) continue;
            const double dir = NormalAngle(std::atan2(b.Y - a.Y, b.X - a.X));
            const double n1 = std::atan2(std::sin(dir - theta), std::cos(dir - theta));
            // The same edge, whichever way the outline runs along it.
            if (std::fabs(n1) > 1e-6 && std::fabs(std::fabs(n1) - kPiE) > 1e-6) continue;
            // The shift follows the picked edge's angle and not this outline's, so panels that run
            // the other way move to the same side.
            const TPoint2D off{q * std::cos(theta + kPiE / 2), q * std::sin(theta + kPiE / 2)};
            const TPoint2D m1{a.X + off.X, a.Y + off.Y}, m2{b.X + off.X, b.Y + off.Y};
            // Both neighbours skip the repeated point: with n = 5, edge 0 has point 3 before it,
            // and edge 3 has point 1 after it.
            const TPoint2D before = o[j == 0 ? n - 2 : j - 1];
            const TPoint2D after = o[j + 2 < n ? j + 2 : 1];
            TPoint2D na = m1, nb = m2;
            // Beside a parallel edge the vertex moves with the edge.
            LinesCross(m1, m2, before, a, na);
            LinesCross(m1, m2, b, after, nb);
            o[j] = na;
            o[j + 1] = nb;
            // The first and last points are the same corner, so a change to one is copied to the
            // other and the ring stays closed.
            if (j == 0) o[n - 1] = na;
            if (j + 1 == n - 1) o[0] = nb;
            moved = true;
        }
        if (!moved) continue;
        // The ring goes back to the order in which the panel stored it.
        if (reversed) std::reverse(o.begin(), o.end());
        std::vector<TPoint3D> ring;
        for (const TPoint2D& v : o) {
            double px = 0, py = 0, pz = 0;
            SecLineElevToPlan(b0, b1, v, px, py, pz);
            if (!ring.empty() && std::fabs(ring.back().X - px) <= 1e-4 && std::fabs(ring.back().Y - py) <= 1e-4 &&
                std::fabs(ring.back().Z - v.Y) <= 1e-4)
                continue;  // a vertex run into its neighbour
            ring.push_back({px, py, v.Y});
        }
        // Just the outline is replaced; the base line and joint lines keep their values.
        g.Outline = ring;
        result = true;
    }
    return result;
}

// Runs the edge command: Step 0 picks an edge, Step 1 follows the cursor until a click asks for a
// distance and moves the edge. Click state 3 returns to Step 0.
uint8_t SecCmd_WallPlywoodEdge(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                               TInpVar& Inp, uint8_t, TOpeType, TShiftState) {
    BuildingModel& Building = Form.Building();
    if (Event == ceStart || Event == ceEnd) {
        ClearSelect_Gohan(Building);
        PickIndex(Inp) = -1;
        return crNothing;
    }
    const int32_t markIndex = Form.GetMarkIndex();
    const TDanmen* mark = SectionMarkAt(Building, markIndex);
    if (!Box || !mark) return crNothing;
    if (Event == ceRestart) {
        if (Inp.Step == 1) DrawEdgeMovePreview(*Box, Inp);
        // Setting this at Step 0 does no harm, since the preview draws at Step 1 alone.
        PreviewShown = 255;
        return crNothing;
    }
    const TPoint2D P{Box->MouseWorldX(), Box->MouseWorldY()};
    if (Event == ceIndexPicked) {
        if (Inp.Step != 0 || !Valid(Building, PickIndex(Inp))) return crNothing;
        // Redraw first to show the marked panel, then draw the preview over it.
        Form.DrawNow();
        PointC(Inp) = P;
        ++Inp.Step;
        DrawEdgeMovePreview(*Box, Inp);
        PreviewShown = 255;
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const int32_t code = Box->ClickState() & ~32;
    auto hide = [&] {
        if (PreviewShown) DrawEdgeMovePreview(*Box, Inp);
        PreviewShown = 0;
    };
    if (code == 0 && Inp.Step == 1) {
        FollowSnappedCursor(Form, *Box, Inp, PreviewShown, P, DrawEdgeMovePreview);
        return crNothing;
    }
    if (code == 1 && Inp.Step == 0) {
        PickIndex(Inp) = PickWallPanelEdge(Building, Inp, {mark->X1, mark->Y1}, {mark->X2, mark->Y2}, P,
                                           ModelEditorServices().SearchDistance());
        if (PickIndex(Inp) > -1) Form.PostEvent(ceIndexPicked);
        return crNothing;
    }
    if (code == 1 && Inp.Step == 1) {
        ISectionWindowHost* host = SectionWindowHost();
        TPF301Reader* panel = host ? host->Panel() : nullptr;
        if (!panel) return crNothing;
        TPanelCall call;
        call.Caption = "移動距離";
        const TPoint at = host->CursorScreenPoint();
        call.X = at.X;
        call.Y = at.Y;
        TMoveAmountValues v;
        v.Kind = 0;
        // ModalDepth is raised while the panel is open and lowered on each way out, including an
        // exception, which is passed on.
        ++Form.ModalDepth;
        bool ok = false;
        try {
            ok = panel->ReadGneMov(call, v);
        } catch (...) {
            --Form.ModalDepth;
            throw;
        }
        --Form.ModalDepth;
        // Cancelling keeps Step 1 and the preview, so the edge can be placed again.
        if (!ok) return crNothing;
        hide();
        const bool moved = MoveWallPanelEdge(Building, markIndex, PickIndex(Inp), PointC(Inp),
                                             {Seg(Inp, 0, 0), Seg(Inp, 0, 1)}, v.Amount, OutlineTurn(Inp));
        // Moving an edge rewrites outlines but adds and removes no panel, so the index still names
        // the panel marked at the pick.
        ToggleMark(Building, PickIndex(Inp));
        if (!moved) {
            Form.DrawNow();
            return crNothing;
        }
        Form.SetContinuousEnabled(true);
        return crModelChanged;
    }
    if (code == 3 && Inp.Step == 1) {
        // Erase before the step goes back; at Step 0 the preview would not be drawn and its lines
        // would stay.
        hide();
        --Inp.Step;
        ToggleMark(Building, PickIndex(Inp));
        Form.DrawNow();
    }
    return crNothing;
}

// Joins boards in one click, starting from the panel under the cursor. It has no Step 1 and no
// preview, and each failure clears the selection and redraws before it ends.
uint8_t SecCmd_WallPlywoodCompose(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t&, TInpVar& Inp,
                                  uint8_t, TOpeType, TShiftState) {
    BuildingModel& Building = Form.Building();
    if (Event == ceStart || Event == ceEnd) {
        ClearSelect_Gohan(Building);
        return crNothing;
    }
    if (!Box || Event < cePress || Event > ceRelease || (Box->ClickState() & ~32) != 1) return crNothing;
    const int32_t markIndex = Form.GetMarkIndex();
    const TDanmen* mark = SectionMarkAt(Building, markIndex);
    if (!mark) return crNothing;
    double x = 0, y = 0, z = 0;
    SecElevToPlan(Building, markIndex, {Box->MouseWorldX(), Box->MouseWorldY()}, x, y, z);
    const TPoint2D a{mark->X1, mark->Y1}, b{mark->X2, mark->Y2};
    const int32_t i = FindSheathingAtSectionPoint(Building, WallPanelKinds(), a, b, x, y, z);
    if (!Valid(Building, i)) return crNothing;
    Panels(Building).GetItem(i).Flags |= kMarked;
    // The redraw shows the chosen board before a message box can appear.
    Form.DrawNow();
    PickIndex(Inp) = i;
    // The joined board takes its sizes from the master's rows: a row whose
    // name is no size would be passed over without a word.
    if (const std::string p = WallBoardJoinSizeProblem(Building, i, "壁面材合成を実行できません"); !p.empty()) {
        MessageDlg(p, mtError, {mbOK});
        ClearSelect_Gohan(Building);
        Form.DrawNow();
        return crNothing;
    }
    const Integer r = ComposeWallBoards(Building, i, true, a, b, {x, y, z});
    if (r < 0) {
        MessageDlg(cBoardJoinFailed, mtError, {mbOK});
        ClearSelect_Gohan(Building);
        Form.DrawNow();
        return crNothing;
    }
    // The stud lines are rebuilt from the members now on the mark's line, after the join has given
    // the index of the resulting board.
    TStringList members;
    CollectMembersOnLine(Building, *mark, members);
    RebuildBoardStudLines(Building, r, members);
    ClearSelect_Gohan(Building);
    return crModelChanged;
}

// Runs the divide command with the same two steps as the edge command: pick a panel, then place
// the cross hair and click to cut.
uint8_t SecCmd_WallPlywoodDivide(TSectionWindowModel& Form, TQPaintBox* Box, uint8_t Event, uint8_t& PreviewShown,
                                 TInpVar& Inp, uint8_t, TOpeType, TShiftState) {
    BuildingModel& Building = Form.Building();
    if (Event == ceStart || Event == ceEnd) {
        ClearSelect_Gohan(Building);
        PickIndex(Inp) = -1;
        return crNothing;
    }
    const int32_t markIndex = Form.GetMarkIndex();
    const TDanmen* mark = SectionMarkAt(Building, markIndex);
    if (!Box || !mark) return crNothing;
    if (Event == ceRestart) {
        if (Inp.Step == 1) DrawCrossHair(*Box, Inp);
        PreviewShown = 255;
        return crNothing;
    }
    const TPoint2D P{Box->MouseWorldX(), Box->MouseWorldY()};
    if (Event == ceIndexPicked) {
        if (Inp.Step != 0 || !Valid(Building, PickIndex(Inp))) return crNothing;
        PointC(Inp) = P;
        ++Inp.Step;
        DrawCrossHair(*Box, Inp);
        PreviewShown = 255;
        return crNothing;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const int32_t code = Box->ClickState() & ~32;
    auto hide = [&] {
        if (PreviewShown) DrawCrossHair(*Box, Inp);
        PreviewShown = 0;
    };
    if (code == 0 && Inp.Step == 1) {
        FollowSnappedCursor(Form, *Box, Inp, PreviewShown, P, DrawCrossHair);
        return crNothing;
    }
    if (code == 1 && Inp.Step == 0) {
        PickIndex(Inp) = PickPanel(Building, markIndex, *mark, P);
        if (!Valid(Building, PickIndex(Inp))) return crNothing;
        // Marked before the redraw so that the panel shows as picked; a cancel toggles it back.
        ToggleMark(Building, PickIndex(Inp));
        Form.DrawNow();
        Form.PostEvent(ceIndexPicked);
        return crNothing;
    }
    if (code == 1 && Inp.Step == 1) {
        // The cut goes through the snapped point shown by the cross hair, not through the raw
        // click. If it misses the panel, Step stays at 1 and another point can be tried.
        if (!DivideWallPanel(Building, markIndex, PickIndex(Inp), PointC(Inp))) return crNothing;
        hide();
        Form.SetContinuousEnabled(true);
        // No mark has to be taken off here: the marked panel has been deleted and its pieces start
        // with Flags 0.
        return crModelChanged;
    }
    if (code == 3 && Inp.Step == 1) {
        hide();
        --Inp.Step;
        ToggleMark(Building, PickIndex(Inp));
        Form.DrawNow();
    }
    return crNothing;
}

// Registers the three handlers, each under its name as text.
void InstallElevationWallPanelCommands() {
    InstallSectionCommand("SecCmd_WallPlywoodCompose", SecCmd_WallPlywoodCompose);
    InstallSectionCommand("SecCmd_WallPlywoodDivide", SecCmd_WallPlywoodDivide);
    InstallSectionCommand("SecCmd_WallPlywoodEdge", SecCmd_WallPlywoodEdge);
}
