/*
 * Lays rafters, climbing beams and rafter ties on a regular grid over the marked roof faces, and
 * rafters along one offset line. The grid commands collect the marked faces, drop those without a
 * roof body or eave line, and cut evenly spaced lines into pieces on each face. The pieces go to
 * the placement functions, and the change in record counts is the result. LayRaftersOnGrid can
 * also put boards along the eave and verge edges and clears what framed barge panels replace. Face
 * marks are the input and are cleared once a command gets past its checks.
 */
#include "roof/placement/roof_grid_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "roof/geometry/roof_lines.h"
#include "roof/geometry/roof_outline_helpers.h"
#include "roof/placement/rafter_placement.h"
#include "roof/placement/roof_board_placement.h"
#include "roof/geometry/roof_element_search.h"
#include "roof/geometry/roof_orphan_marks.h"
#include "core/shapes/segment_overlap.h"
#include "roof/placement/roof_member_placement.h"

namespace {

constexpr double kEps = 1e-4;
// Upper limit on the crossings collected for one grid line on one face.
constexpr size_t kCrossingLimit = 50;
constexpr Byte kKindClimb = 21, kKindTie = 27, kKindRafter = 33;

// A marked face with what the layouts read of it.
struct TGridFace {
    Integer Index = 0;
    Integer Keta = 0;
    TRoofFaceRec Rec{};
    std::vector<TPoint2D> Ring;  // closed
    int Pass = 0;                // 0: lines x = c, 1: lines y = c
};

std::vector<TGridFace> MarkedFaces(const BuildingModel& building) {
    const BuildingModel& m = building;
    std::vector<TGridFace> out;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        TGridFace f;
        f.Rec = m.RoofFaces[i];
        if (f.Rec.Mark != 1) continue;
        const int32_t n = std::clamp<Integer>(Integer(f.Rec.PointCount), 0, 50);
        if (n < 3) continue;
        f.Index = i;
        // The loop includes index n, the stored closing point, so Ring has one point more than the
        // face has corners. Edge loops rely on this by reading k and k + 1.
        for (int32_t k = 0; k <= n; ++k) f.Ring.push_back(f.Rec.Outline[size_t(k)]);
        out.push_back(f);
    }
    return out;
}

// The faces that take part: those with their roof body and eave line.
std::vector<TGridFace> TakingPart(const BuildingModel& building, std::vector<TGridFace> Faces) {
    // Keta and Pass are filled only here. Faces straight from MarkedFaces still hold 0 in both, so
    // code that reads either must take its faces from this function.
    const BuildingModel& m = building;
    std::vector<TGridFace> out;
    for (TGridFace& f : Faces) {
        if (FindRoofBody(building, f.Rec.RoofBodyID) == 0) continue;
        f.Keta = FindKeta(building, f.Rec.KetaID);
        if (f.Keta == 0) continue;
        const TKetaRec k = m.Keta[f.Keta];
        const TPoint2D a = k.P1, b = k.P2;
        // Grid lines run across the eave: an eave mainly along X gets lines x = c. An eave from
        // (0, 0) to (8000, 300) gives pass 0; one at exactly 45 degrees also counts as along X.
        f.Pass = GreaterEqEps(std::fabs(b.X - a.X), std::fabs(b.Y - a.Y), kEps) ? 0 : 1;
        out.push_back(f);
    }
    return out;
}

// Plan coordinates are divided by 100 before the plane is evaluated.
double FaceHeight(const TRoofFaceRec& F, const TPoint2D& P) {
    return PlaneHeightAt(P.X / 100, P.Y / 100, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD);
}

// The crossings of one grid line with the face's edges, lowest first;
// Keep filters the edges.
template <class EdgeFilter>
std::vector<TPoint2D> Crossings(const TGridFace& F, const TPoint2D& A, const TPoint2D& B, EdgeFilter Keep) {
    std::vector<TPoint2D> xs;
    for (size_t k = 0; k + 1 < F.Ring.size() && xs.size() < kCrossingLimit; ++k) {
        TPoint2D x;
        if (Seg_Cross(A, B, F.Ring[k], F.Ring[k + 1], x) != 3) continue;
        if (!Keep(F.Ring[k], F.Ring[k + 1])) continue;
        xs.push_back(x);
    }
    // An exchange sort that swaps only on a clear difference, so equal
    // heights keep their edge order.
    for (size_t i = 0; i < xs.size(); ++i)
        for (size_t j = i + 1; j < xs.size(); ++j)
            if (FaceHeight(F.Rec, xs[i]) - FaceHeight(F.Rec, xs[j]) > kEps) std::swap(xs[i], xs[j]);
    return xs;
}

// Calls Line(pass, A, B) for every grid line across the box of the faces.
template <class LineFn>
void ForEachGridLine(const std::vector<TGridFace>& Faces, const TPoint2D& Ref, Double Pitch, LineFn Line) {
    // One box is built over the faces together, so neighbouring faces are cut by the same grid
    // lines and their members line up.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool first = true;
    for (const TGridFace& f : Faces)
        for (const TPoint2D& p : f.Ring) {
            if (first) x1 = x2 = p.X, y1 = y2 = p.Y, first = false;
            x1 = std::min(x1, p.X), x2 = std::max(x2, p.X);
            y1 = std::min(y1, p.Y), y2 = std::max(y2, p.Y);
        }
    if (first) return;
    for (int pass = 0; pass < 2; ++pass) {
        const double r = pass == 0 ? Ref.X : Ref.Y;
        const double lo = pass == 0 ? x1 : y1, hi = pass == 0 ? x2 : y2;
        // The start stays in step with the reference point, not with the edge of the box. The loop
        // after it lifts a start that is still below the lower bound.
        double c = r + Pitch * DivTol(lo - r, Pitch, 1e-11);
        while (c < lo - kEps) c += Pitch;
        // A line on the lower bound is drawn but one on the upper bound isn't. With a box of
        // 0..1820, the reference at 0 and a pitch of 455, the lines are 0, 455, 910 and 1365.
        for (int32_t n = 0; c < hi - kEps && n < cGridLineLimit; ++n, c += Pitch) {
            const TPoint2D a = pass == 0 ? TPoint2D{c, y1} : TPoint2D{x1, c};
            const TPoint2D b = pass == 0 ? TPoint2D{c, y2} : TPoint2D{x2, c};
            Line(pass, a, b);
        }
    }
}

struct TPiece {
    // Points into the vector given to GridPieces, so that vector must outlive the pieces and must
    // not be changed meanwhile.
    const TGridFace* Face;
    TPoint2D A, B;
};

// The pieces of every grid line between consecutive crossings whose middle
// lies inside the face.
std::vector<TPiece> GridPieces(const std::vector<TGridFace>& Faces, const TPoint2D& Ref, Double Pitch) {
    std::vector<TPiece> out;
    ForEachGridLine(Faces, Ref, Pitch, [&](int Pass, const TPoint2D& A, const TPoint2D& B) {
        for (const TGridFace& f : Faces) {
            if (f.Pass != Pass) continue;
            const std::vector<TPoint2D> xs = Crossings(f, A, B, [](const TPoint2D&, const TPoint2D&) { return true; });
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                // A line through a corner crosses both edges there, which gives two crossings at
                // one place and no piece between them.
                if (Pt_Near(xs[i], xs[i + 1])) continue;
                const TPoint2D mid{(xs[i].X + xs[i + 1].X) / 2, (xs[i].Y + xs[i + 1].Y) / 2};
                // The middle decides because a line can leave a concave face and enter it again.
                // Only the result 3 passes here, while PlaceOffsetRafters takes any result but 0.
                if (Poly_PointInside(mid, f.Ring.data(), int32_t(f.Ring.size()) - 1) != 3) continue;
                out.push_back({&f, xs[i], xs[i + 1]});
            }
        }
    });
    return out;
}

// A pitch of 0 or less would never move the grid on. The marks are cleared here as well, so a
// refused command leaves the faces in the same state as a finished one.
bool PitchRefused(BuildingModel& building, Double Pitch) {
    if (Pitch > kEps) return false;
    MessageDlg(cGridPitchMessage, mtWarning, {mbOK});
    ClearRoofFaceMarks(building);
    return true;
}

// The eave outline of the face's roof body: the first ends, closed, of the
// eave lines of its run that form the outline.
std::vector<TPoint2D> EaveOutline(const BuildingModel& building, Integer Keta) {
    const BuildingModel& m = building;
    Integer first = 0, last = 0;
    EaveLineRunOfRoofBody(building, Keta, first, last);
    std::vector<TPoint2D> ring;
    // The run is limited to valid table indices, so a first of 0 or a last beyond the table does
    // no harm.
    for (Integer i = std::max<Integer>(first, 1); i <= last && i <= m.Keta.Count(); ++i) {
        const TKetaRec k = m.Keta[i];
        if (k.Generated == 0) ring.push_back(k.P1);
    }
    if (!ring.empty()) ring.push_back(ring.front());
    return ring;
}

// Tells whether a piece belongs to the part of the roof beyond the eave outline. A piece that
// crosses its own face's eave line is an ordinary rafter even though its lower end is outside, so
// that case is settled first.
bool InBargeOverhang(const BuildingModel& building, const TPiece& P) {
    const TKetaRec k = building.Keta[P.Face->Keta];
    TPoint2D x;
    if (Seg_Cross(P.A, P.B, k.P1, k.P2, x) == 3) return false;
    const std::vector<TPoint2D> eave = EaveOutline(building, P.Face->Keta);
    // Three corners and the closing point are the least that form an area; with fewer, the piece
    // counts as ordinary.
    if (eave.size() < 4) return false;
    const int32_t n = int32_t(eave.size()) - 1;
    return Poly_PointInside(P.A, eave.data(), n) == 0 || Poly_PointInside(P.B, eave.data(), n) == 0;
}

constexpr Byte kKindFascia = 35, kKindBargeBase = 37;

struct TBoardItem {
    Byte Kind = 0;
    Byte Floor = 0;
    Word FaceNo = 0;
    TRoofGridSection Section;
    // Kept apart from Section.Width because a tilted fascia looks narrower in plan than its
    // nominal width.
    double PlanWidth = 0;
    TPoint2D A, B;
};

// The kind of the roof line along face edge A-B (-1 without one).
int32_t EdgeLineKind(const BuildingModel& building, const TGridFace& F, const TPoint2D& A, const TPoint2D& B) {
    const double za = FaceHeight(F.Rec, A), zb = FaceHeight(F.Rec, B);
    // Heights at both ends are passed along with the plan points, so the search can tell apart
    // lines that coincide in plan.
    const Integer line = FindRoofLineAlong3D(building, A, B, F.Rec.Floor, ~TRoofLineKinds(0), 999900, zb, za);
    return line == 0 ? -1 : building.RoofLines[line].LineKind;
}

// Whether P is an end of a verge (ケラバ) line of the storey.
bool VergeEndAt(const BuildingModel& building, const TPoint2D& P, Byte Floor) {
    const BuildingModel& m = building;
    for (int32_t i = 1; i <= m.RoofLines.Count(); ++i) {
        const TRoofLineRec l = m.RoofLines[i];
        if (l.LineKind != kRoofLineVerge || l.Floor != Floor) continue;
        if (Pt_Near(l.P1, P) || Pt_Near(l.P2, P)) return true;
    }
    return false;
}

// Crosses the two lines as if endless; X is left untouched when they are parallel.
bool LineCross(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, TPoint2D& X) {
    const double dx1 = A2.X - A1.X, dy1 = A2.Y - A1.Y, dx2 = B2.X - B1.X, dy2 = B2.Y - B1.Y;
    const double den = dx1 * dy2 - dy1 * dx2;
    const double len = std::hypot(dx1, dy1) * std::hypot(dx2, dy2);
    // den / len is the sine of the angle between the lines, so the parallel test doesn't depend on
    // their lengths.
    if (len <= 0 || std::fabs(den) / len < 1e-9) return false;
    // t is the position along A. For A from (0, 0) to (10, 0) and B from (4, -1) to (4, 1), den is
    // 20 and t is 8 / 20 = 0.4, which gives X = (4, 0).
    const double t = ((B1.X - A1.X) * dy2 - (B1.Y - A1.Y) * dx2) / den;
    X = {A1.X + dx1 * t, A1.Y + dy1 * t};
    return true;
}

void AddFascias(const BuildingModel& building, const TGridFace& F, const TRoofGridSection& S,
                std::vector<TBoardItem>& Items) {
    const BuildingModel& m = building;
    const TKetaRec k = m.Keta[F.Keta];
    const TRoofBodyRec body = m.RoofBodies[FindRoofBody(building, F.Rec.RoofBodyID)];
    const Byte shape = GetKetaSideMode(building, body.EaveEndShape, F.Keta);
    const double num = k.SlopeNum / 100, den = k.SlopeDen / 100, l = std::hypot(num, den);
    // With shape 1 the fascia keeps its full width in plan; otherwise it is tilted with the roof
    // and the width shrinks by run over slope length. A slope of 3 in 4 turns a width of 100 into
    // 80.
    const double D = shape == 1 || l <= 0 ? S.Width : S.Width * den / l;
    const int32_t n = int32_t(F.Ring.size()) - 1;
    for (int32_t e = 0; e < n; ++e) {
        const TPoint2D a = F.Ring[size_t(e)], b = F.Ring[size_t(e + 1)];
        if (Pt_IsNear(a, b) || EdgeLineKind(building, F, a, b) != 0) continue;
        // A quarter turn clockwise from the edge's direction, which points outwards on a
        // counterclockwise ring. Moving by D / 2 puts the board's inner side on the edge.
        const double out = Pt_Angle(a.X, a.Y, b.X, b.Y) - std::numbers::pi / 2;
        TPoint2D p1 = Pt_Polar(a, out, D / 2), p2 = Pt_Polar(b, out, D / 2);
        // Each end meets the line of the neighbouring edge, but not where
        // that edge's corner is the end of a verge (whose ends are the upper
        // face's corners).
        const TPoint2D pa = F.Ring[size_t((e - 1 + n) % n)], nb = F.Ring[size_t((e + 2) % n)];
        TPoint2D x;
        if (!VergeEndAt(building, UpperFaceCorner(building, F.Rec, e), F.Rec.Floor) && LineCross(p1, p2, pa, a, x))
            p1 = x;
        // p1 may have moved already, but only along this same line, so the crossing for p2 doesn't
        // depend on the order.
        if (!VergeEndAt(building, UpperFaceCorner(building, F.Rec, e + 1), F.Rec.Floor) && LineCross(p1, p2, b, nb, x))
            p2 = x;
        Items.push_back({kKindFascia, F.Rec.Floor, F.Rec.FaceNo, S, D, p1, p2});
    }
}

void AddBargeBases(const BuildingModel& building, const TGridFace& F, const TRoofGridSection& S,
                   std::vector<TBoardItem>& Items) {
    const TKetaRec k = building.Keta[F.Keta];
    // The direction square to the eave line, a quarter turn counterclockwise from it.
    const double e = NormAngle(Pt_Angle(k.P1.X, k.P1.Y, k.P2.X, k.P2.Y) + std::numbers::pi / 2);
    const int32_t n = int32_t(F.Ring.size()) - 1;
    for (int32_t j = 0; j < n; ++j) {
        const TPoint2D a = F.Ring[size_t(j)], b = F.Ring[size_t(j + 1)];
        if (Pt_IsNear(a, b) || EdgeLineKind(building, F, a, b) != 1) continue;
        const double dir = Pt_Angle(a.X, a.Y, b.X, b.Y);
        TPoint2D p1 = Pt_Polar(a, dir - std::numbers::pi / 2, S.Width / 2);
        TPoint2D p2 = Pt_Polar(b, dir - std::numbers::pi / 2, S.Width / 2);
        // Turns a board that runs opposite to e, so that it points along e. With the eave along
        // +X, e is 90 degrees; an edge at 270 degrees gives a difference of 0 after normalising,
        // and its ends are swapped.
        if (NormAngle(e - dir - std::numbers::pi) <= 0.00001) std::swap(p1, p2);
        Items.push_back({kKindBargeBase, F.Rec.Floor, F.Rec.FaceNo, S, S.Width, p1, p2});
    }
}

// Boards of one kind and face that meet end to end become one.
void MergeBoards(std::vector<TBoardItem>& Items) {
    // Running from the back lets item i be erased without shifting the earlier ones. A board
    // widened at j comes up later as i itself, so a chain of several pieces also ends as one.
    for (size_t i = Items.size(); i-- > 1;) {
        for (size_t j = 0; j < i; ++j) {
            if (Items[j].Kind != Items[i].Kind || Items[j].FaceNo != Items[i].FaceNo) continue;
            TPoint2D c1, c2;
            if (!Seg_OverlapPart(Items[j].A, Items[j].B, Items[i].A, Items[i].B, 100, c1, c2)) continue;
            Items[j].A = c1, Items[j].B = c2;
            Items.erase(Items.begin() + std::ptrdiff_t(i));
            break;
        }
    }
}

// A barge panel that carries its own framing takes the place of the
// rafters and boards under it.
constexpr Byte kKindBargePanel = 49;

void ClearUnderBargePanels(BuildingModel& building) {
    BuildingModel& m = building;
    TRoofKindSet every;
    every.set();
    for (int32_t i = 1; i <= m.Ropl.Count(); ++i) {
        const TRoplRec r = m.Ropl[i];
        if (r.Kind != kKindBargePanel) continue;
        // The result is kept before the marks are cleared: only whether the panel has frames
        // matters here, and marks left behind would be seen by the next user of the frame table.
        const bool framed = MarkPanelFramesOfPanel(building, r.PanelNo) > 0;
        ClearPanelFrameMarks(m);
        if (!framed) continue;
        // No more than 20 outline points are read; fewer than 3 enclose no area, and such a panel
        // is skipped.
        const size_t n = std::min<size_t>(r.PointCount, 20);
        std::vector<TPoint2D> ring(n);
        for (size_t k = 0; k < n; ++k) ring[k] = r.Outline[k];
        if (n < 3) continue;
        // Members are marked first and removed in a second step, and the purge runs only when
        // something was marked.
        if (MarkTaruInRegion(building, every, r.FaceNo, ring) > 0) PurgeMarkedTaru(m);
        if (ClearRoofBoardsInRegion(building, every, r.FaceNo, ring) > 0) PurgeMarkedRoofBoards(m);
    }
}

}  // namespace

Integer LayRaftersOnGrid(BuildingModel& building, const TPoint2D& Reference, const TRoofGridSection& Rafter,
                         const TRoofGridSection& BargeRafter, Double Pitch, const TRafterGridBoards& Boards) {
    // Without marked faces the command ends quietly; the pitch is checked only when there is
    // something to lay.
    const std::vector<TGridFace> all = MarkedFaces(building);
    if (all.empty()) return 0;
    if (PitchRefused(building, Pitch)) return 0;
    BuildingModel& m = building;
    const Integer before = m.Taru.Count();
    // The pieces keep pointers into this vector, so it has to stay unchanged until the rafters are
    // placed.
    const std::vector<TGridFace> faces = TakingPart(building, all);
    const std::vector<TPiece> pieces = GridPieces(faces, Reference, Pitch);
    const Byte layer = RoofMemberCategory(kKindRafter);
    std::vector<TBoardItem> bases, fascias;
    for (const TGridFace& f : faces) {
        if (Boards.Fascia) AddFascias(building, f, Boards.FasciaSection, fascias);
        if (Boards.BargeBase) AddBargeBases(building, f, Boards.BargeBaseSection, bases);
    }
    // Collinear edges of one face would otherwise give separate boards end to end. Merging comes
    // before placement because PlaceRoofBoards sees only one line at a time.
    MergeBoards(bases);
    MergeBoards(fascias);
    const Integer boardsBefore = m.RoofBoards.Count();
    // The barge bases go in first, so the fascias find them in the table and are fitted to them
    // where they meet. The board count is read anew for each call, so boards just placed take part
    // in the duplicate check.
    for (const std::vector<TBoardItem>* items : {&bases, &fascias})
        for (const TBoardItem& b : *items)
            PlaceRoofBoards(building, b.Kind, m.RoofBoards.Count(), 0, b.Floor, b.A, b.B, b.Section.Material,
                            b.Section.WidthCode, b.Section.HeightCode, b.Section.Width, b.Section.Height, b.PlanWidth,
                            b.FaceNo);
    for (const TPiece& p : pieces) {
        // Each piece chooses its own section, so one face can carry both ordinary and barge
        // rafters.
        const TRoofGridSection& s = InBargeOverhang(building, p) ? BargeRafter : Rafter;
        PlaceRafters(building, kKindRafter, 0, m.Taru.Count(), p.Face->Rec.Floor, p.A, p.B, s.Material, s.WidthCode,
                     s.HeightCode, s.Width, s.Height, p.Face->Rec.FaceNo, 0, 0, layer);
    }
    ClearRoofFaceMarks(building);
    // The result is fixed before panels clear anything, so it counts what was laid, including
    // members that the next step removes. That step runs only if rafters were added; boards alone
    // don't start it.
    const Integer made = (m.Taru.Count() - before) + (m.RoofBoards.Count() - boardsBefore);
    if (m.Taru.Count() > before) ClearUnderBargePanels(building);
    return made;
}

Integer LayClimbingBeamsOnGrid(BuildingModel& building, const TPoint2D& Reference, const TRoofGridSection& Section,
                               Double Pitch, Byte Method, Double Attr2) {
    const std::vector<TGridFace> all = MarkedFaces(building);
    if (all.empty()) return 0;
    if (PitchRefused(building, Pitch)) return 0;
    BuildingModel& m = building;
    const Integer before = m.Rosu.Count();
    const std::vector<TGridFace> faces = TakingPart(building, all);
    const std::vector<TPiece> pieces = GridPieces(faces, Reference, Pitch);
    const Byte layer = RoofMemberCategory(kKindClimb);
    for (const TPiece& p : pieces) {
        // The face is looked up again in the layer for climbing beams. The end heights come from
        // that face's plane, not from the marked face, and a piece without such a face is skipped.
        const Integer face = FindRoofFace(building, layer, p.Face->Rec.FaceNo);
        if (face == 0) continue;
        const TRoofFaceRec f = m.RoofFaces[face];
        PlaceRoofMembersOnFaces(building, kKindClimb, p.A, p.B, p.A, p.B, Section.Material, Section.WidthCode,
                                Section.HeightCode, p.Face->Rec.Floor, Section.Width, Section.Height, 0, 0, Method,
                                FaceHeight(f, p.A), FaceHeight(f, p.B), 0, Attr2);
    }
    ClearRoofFaceMarks(building);
    return m.Rosu.Count() - before;
}

// Finds where grid lines cross the ridge, follows each face down to two thirds of the ridge
// height, and joins the low points of two faces that share a ridge point.
Integer LayRafterTiesOnGrid(BuildingModel& building, const TPoint2D& Reference, const TRoofGridSection& Section,
                            Double Pitch) {
    const std::vector<TGridFace> all = MarkedFaces(building);
    if (all.empty()) return 0;
    if (PitchRefused(building, Pitch)) return 0;
    BuildingModel& m = building;
    const Integer before = m.Rosu.Count();
    const std::vector<TGridFace> faces = TakingPart(building, all);
    struct TTie {
        TPoint2D P1, P2;
        Byte Floor;
    };
    std::vector<TTie> ties;
    // Starts at a value no pass has, so the first grid line calls pairUp on an empty list, which
    // does nothing.
    int lastPass = -1;
    std::vector<TTie> pass;
    // Empties pass into ties. A used entry is taken only once, so a third face at the same ridge
    // point remains without a tie unless a fourth joins it.
    const auto pairUp = [&] {
        // Each tie joins the first later one that starts at the same ridge
        // point; one without a partner has no other side.
        std::vector<bool> used(pass.size(), false);
        for (size_t i = 0; i < pass.size(); ++i) {
            if (used[i]) continue;
            for (size_t j = i + 1; j < pass.size(); ++j) {
                if (used[j] || !Pt_IsNear(pass[i].P1, pass[j].P1)) continue;
                used[j] = true;
                ties.push_back({pass[j].P2, pass[i].P2, pass[i].Floor});
                break;
            }
        }
        pass.clear();
    };
    ForEachGridLine(faces, Reference, Pitch, [&](int Pass, const TPoint2D& A, const TPoint2D& B) {
        // Ties are paired within one grid direction; without this step a line x = c and a line y =
        // c meeting at a ridge point could be joined.
        if (Pass != lastPass) {
            pairUp();
            lastPass = Pass;
        }
        for (const TGridFace& f : faces) {
            if (f.Pass != Pass) continue;
            const auto onRidge = [&](const TPoint2D& E1, const TPoint2D& E2) {
                // Only face edges whose roof line is of kind 2 supply crossings.
                return RoofLineKindAt(building, E1, E2, f.Keta, 0, 99999) == 2;
            };
            for (const TPoint2D& x : Crossings(f, A, B, onRidge)) {
                const double z = FaceHeight(f.Rec, x);
                // The tie's height is two thirds of the crossing's height, measured from 0 and not
                // from the eave: a ridge point at 3000 gives 2000.
                const double h = 2.0 * DivTol(z, 3, 1e-11);
                const double a = f.Rec.PlaneA, b = f.Rec.PlaneB, c = f.Rec.PlaneC, d = f.Rec.PlaneD;
                TPoint2D low = x;
                if (Pass == 0)
                    low.Y = double(SafeDiv(-(a * x.X / 100 + c * h / 100 + d), b)) * 100;
                else
                    low.X = double(SafeDiv(-(b * x.Y / 100 + c * h / 100 + d), a)) * 100;
                pass.push_back({x, low, f.Rec.Floor});
            }
        }
    });
    // The last direction has no later change of pass to empty it, so its ties would be lost
    // without this call.
    pairUp();
    for (const TTie& t : ties)
        PlaceRoofMembersOnFaces(building, kKindTie, t.P1, t.P2, t.P1, t.P2, Section.Material, Section.WidthCode,
                                Section.HeightCode, t.Floor, Section.Width, Section.Height, 0, 0, 0, 0, 0, 0, 0);
    ClearRoofFaceMarks(building);
    return m.Rosu.Count() - before;
}

namespace {

// Signed distance of P from A along A-B: negative before A, and 0 for every point when A and B
// coincide.
double Along(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double l = std::hypot(B.X - A.X, B.Y - A.Y);
    return l > 0 ? ((P.X - A.X) * (B.X - A.X) + (P.Y - A.Y) * (B.Y - A.Y)) / l : 0;
}

// The item lies on the range's line (both ends within 1 mm) and shares a
// part of some length with it.
bool OverlapsRange(const TPoint2D& A, const TPoint2D& B, const TPoint2D& R1, const TPoint2D& R2) {
    if (Pt_LineDistRound(R1.X, R1.Y, R2.X, R2.Y, A.X, A.Y) > 100 + kEps) return false;
    if (Pt_LineDistRound(R1.X, R1.Y, R2.X, R2.Y, B.X, B.Y) > 100 + kEps) return false;
    const double r1 = 0, r2 = Along(R1, R2, R2);
    const double a = Along(R1, R2, A), b = Along(R1, R2, B);
    // The common part is the lower of the two upper ends less the higher of the two lower ends.
    // For a range of 0..1000 and an item of 800..1500 that is 1000 - 800 = 200; touching at a
    // point gives 0 and doesn't count.
    return std::min(std::max(a, b), r2) - std::max(std::min(a, b), r1) > kEps;
}

}  // namespace

// Lays rafters along the line NewA-NewB within the stretch given by RefA and RefB. On each marked
// face the line is cut at the stretch's ends and at the face edges, and the pieces inside both the
// face and the stretch are placed. Faces need no roof body or eave line here.
Integer PlaceOffsetRafters(BuildingModel& building, Byte Kind, const TPoint2D& NewA, const TPoint2D& NewB,
                           const TPoint2D& RefA, const TPoint2D& RefB, const TRoofGridSection& Section) {
    // 0 and 1 choose how cut points at the face edges are gathered below; with another value,
    // edges give no cut points and only the range ends remain. A missing entry counts as 0.
    const int32_t setting = TMemIniFile(gIniFile).ReadInteger("屋根環境", "垂木オフセット入力", 0);
    BuildingModel& m = building;
    const Integer before = m.Taru.Count();
    const Byte layer = RoofMemberCategory(Kind);
    struct TItem {
        TPoint2D A, B;
        Byte Floor;
        Word FaceNo;
    };
    std::vector<TItem> items;
    TPoint2D rangeA, rangeB;
    for (const TGridFace& f : MarkedFaces(building)) {
        std::vector<TPoint2D> pts;
        const auto add = [&](const TPoint2D& P) {
            for (const TPoint2D& q : pts)
                if (Pt_Near(q, P)) return;
            pts.push_back(P);
        };
        const auto nearAnEdge = [&](const TPoint2D& P) {
            for (size_t k = 0; k + 1 < f.Ring.size(); ++k)
                if (Pt_InBoxNear(P, f.Ring[k], f.Ring[k + 1])) return true;
            return false;
        };
        // The references are projected onto the new line, because they usually lie beside it. The
        // result is the same for each face, and the placing loop uses it again.
        rangeA = Pt_ProjectOnLine(NewA, NewB, RefA);
        rangeB = Pt_ProjectOnLine(NewA, NewB, RefB);
        for (const TPoint2D& p : {rangeA, rangeB})
            if (setting != 1 || !nearAnEdge(p)) add(p);
        for (size_t k = 0; k + 1 < f.Ring.size(); ++k) {
            TPoint2D x;
            const int32_t r = Seg_Cross(NewA, NewB, f.Ring[k], f.Ring[k + 1], x);
            // Setting 1 also accepts the result 2 of Seg_Cross, where setting 0 takes only 3.
            if ((setting == 0 && r == 3) || (setting == 1 && (r == 2 || r == 3))) add(x);
        }
        // Ordered by their distance from the face's first edge.
        const TPoint2D c0 = f.Ring[0], c1 = f.Ring[1];
        // The signed distance orders the points along the new line and sets the direction of each
        // rafter, from the smaller value to the larger.
        const auto key = [&](const TPoint2D& P) { return Pt_SignedLineDist(c0.X, c0.Y, c1.X, c1.Y, P.X, P.Y); };
        for (size_t i = 0; i < pts.size(); ++i)
            for (size_t j = i + 1; j < pts.size(); ++j)
                if (key(pts[i]) - key(pts[j]) > kEps) std::swap(pts[i], pts[j]);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            if (Pt_Near(pts[i], pts[i + 1])) continue;
            const TPoint2D mid{(pts[i].X + pts[i + 1].X) / 2, (pts[i].Y + pts[i + 1].Y) / 2};
            if (Poly_PointInside(mid, f.Ring.data(), int32_t(f.Ring.size()) - 1) == 0) continue;
            items.push_back({pts[i], pts[i + 1], f.Rec.Floor, f.Rec.FaceNo});
        }
    }
    for (const TItem& it : items) {
        // Crossings are taken along the whole face, so pieces beyond the chosen stretch also arise
        // and are dropped here.
        if (!OverlapsRange(it.A, it.B, rangeA, rangeB)) continue;
        // The count from before the loop is passed for every piece, unlike in LayRaftersOnGrid,
        // which passes the current count each time.
        PlaceRafters(building, Kind, 3, before, it.Floor, it.A, it.B, Section.Material, Section.WidthCode,
                     Section.HeightCode, Section.Width, Section.Height, it.FaceNo, 0, 0, layer);
    }
    ClearRoofFaceMarks(building);
    return m.Taru.Count() - before;
}
