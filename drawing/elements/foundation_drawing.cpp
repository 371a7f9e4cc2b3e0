/*
 * Draws the foundation elements of the plan: strips, mats, blocks, dampers, posts, ground beams
 * and anchor bolts. Most routines copy one record by its index, test it against the view, set the
 * pen colour and draw an outline with the style and width of a numbered drawing item. Strips take
 * more work, since edges they share must disappear: StripFoundationBoxes gathers a bounding box
 * for each strip, Meeting picks the neighbours, and DrawStripFoundationAmong cuts the edges
 * against them. The boxes must be built from the same building that is then drawn, because both
 * are addressed by strip index.
 */
#include "drawing/elements/foundation_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/keisan/keisan_example.h"
#include "core/settings/environment_globals.h"
#include "core/shapes/point_helpers.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/sample_shapes.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "platform/exceptions.h"

// Used as the radius of the mark, which is therefore 3200 units across at this default. Zero or
// less draws no anchor bolts.
double gAnchorBoltSize = 1600;

namespace {

// Draws in the pen colour already set by the caller. An unusable width becomes 0, which collapses
// the band onto its centre line.
void DrawBand(TExCanvas& Canvas, const TDrawParam& P, const TPoint2D& A, const TPoint2D& B, double Width,
              int32_t Item) {
    TPoint2D q[5];
    MemberOutline(A, B, PlanValueSane(Width) ? Width : 0, q, 0, 0);
    DrawRing(Canvas, q, ItemStyle(P, Item), ItemWidth(P, Item));
}

// A stored 0 stands for a spacing of 10: at scale 50 it gives 500, while a stored 4 gives 200.
double HatchPitch(int32_t PaperMm, double Scale) { return (PaperMm == 0 ? 10 : PaperMm) * Scale; }

}  // namespace

namespace {

// Limit on cut points per edge. Each neighbour adds two, so at most ten neighbours cut one edge.
constexpr int32_t kMaxCuts = 20;

// Whether A-B lies within E1-E2: both ends on its line and inside its
// extent, within Tol.
bool SegmentWithin(const TPoint2D& A, const TPoint2D& B, const TPoint2D& E1, const TPoint2D& E2, double Tol) {
    const double L = std::hypot(E2.X - E1.X, E2.Y - E1.Y);
    // Written as a negated compare so that a NaN length is refused along with a too short one.
    if (!(L > Tol)) return false;
    const double dx = (E2.X - E1.X) / L, dy = (E2.Y - E1.Y) / L;
    for (const TPoint2D& q : {A, B}) {
        // t is the distance along E1-E2 and n the distance off its line. With E1-E2 from (0,0) to
        // (1000,0) and Tol 1, the point (-0.5,0.8) passes and (1002,0) fails on t.
        const double t = (q.X - E1.X) * dx + (q.Y - E1.Y) * dy;
        const double n = (q.X - E1.X) * dy - (q.Y - E1.Y) * dx;
        if (std::fabs(n) > Tol || t < -Tol || t > L + Tol) return false;
    }
    return true;
}

// Whether the direction from A to B is that of (DX, DY).
bool SameDirection(const TPoint2D& A, const TPoint2D& B, double DX, double DY) {
    const double L = std::hypot(B.X - A.X, B.Y - A.Y);
    // Coinciding points have no direction and count as different, which makes the cut code fall
    // back to the edge's own start.
    if (!(L > 0)) return false;
    return std::fabs((B.X - A.X) / L - DX) <= 1e-4 && std::fabs((B.Y - A.Y) / L - DY) <= 1e-4;
}

void StripOutline(const TNunoKisoRec& R, TPoint2D (&Q)[5]) {
    const TSegment2D l = R.Line;  // by value: the record is packed
    const double w = R.Width;
    MemberOutline(l.P1, l.P2, PlanValueSane(w) ? w : 0, Q, 0, 0);
}

}  // namespace

TStripBoxes StripFoundationBoxes(const BuildingModel& m) {
    TStripBoxes out;
    out.Boxes.resize(static_cast<size_t>(m.NunoKiso.Count()));
    for (int32_t j = 1; j <= m.NunoKiso.Count(); ++j) {
        const TNunoKisoRec& R = m.NunoKiso[j];
        const double w = R.Width;
        const TSegment2D l = R.Line;
        // The extra unit matches the tolerance of 1.0 used when edges are compared, so strips that
        // just touch still meet. A strip from (0,0) to (5000,0) of width 1500 gets h = 751 and a
        // box from (-751,-751) to (5751,751). The absolute value keeps a negative width from
        // turning the box inside out.
        const double h = std::fabs(w) / 2 + 1.0;  // a NaN width fails every compare of the overlap test
        out.Boxes[static_cast<size_t>(j - 1)] = {std::fmin(l.P1.X, l.P2.X) - h, std::fmin(l.P1.Y, l.P2.Y) - h,
                                                 std::fmax(l.P1.X, l.P2.X) + h, std::fmax(l.P1.Y, l.P2.Y) + h};
    }
    out.Grid.Reserve(static_cast<int32_t>(out.Boxes.size()));
    // Added in the order of Boxes, because Meeting uses the grid's answers as positions in that
    // list.
    for (const TStripBox& b : out.Boxes) out.Grid.Add({b.X1, b.Y1}, {b.X2, b.Y2});
    out.Grid.Build();
    return out;
}

// Index and the results count strips from 1, while the boxes and the grid count from 0. Out is
// emptied first, so one vector can serve several calls.
void TStripBoxes::Meeting(Integer Index, std::vector<int32_t>& Out) const {
    Out.clear();
    const TStripBox& own = Boxes[static_cast<size_t>(Index - 1)];
    // False for a NaN box, which therefore meets nothing.
    if (!(own.X1 <= own.X2)) return;
    Grid.Query({own.X1, own.Y1}, {own.X2, own.Y2}, Out);
    // The grid answers boxes that are not finite to every query: NaN boxes meet nothing.
    size_t kept = 0;
    for (const int32_t i : Out) {
        const TStripBox& b = Boxes[static_cast<size_t>(i)];
        // Kept entries are written back into the same vector. That works because kept never passes
        // the entry being read. The strip itself is dropped here, as it would otherwise hide its
        // own edges.
        if (i != Index - 1 && b.X1 <= own.X2 && b.X2 >= own.X1 && b.Y1 <= own.Y2 && b.Y2 >= own.Y1) Out[kept++] = i + 1;
    }
    Out.resize(kept);
}

void DrawPlan_StripFoundation(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    // Builds the boxes of every strip just to draw this one. When many strips are drawn, build
    // them once and call DrawStripFoundationAmong for each.
    DrawStripFoundationAmong(Canvas, Index, P, StripFoundationBoxes(DrawnBuilding(P)));
}

void DrawStripFoundationAmong(TExCanvas& Canvas, Integer Index, const TDrawParam& P,
                              const TStripBoxes& Boxes) {
    const BuildingModel& m = DrawnBuilding(P);
    const TNunoKisoRec r = m.NunoKiso[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    // Meeting indexes Boxes by strip number, so a list built before strips were added or removed
    // must not be used.
    if (Boxes.Boxes.size() != static_cast<size_t>(m.NunoKiso.Count())) throw ERangeError("Range check error");
    SetPenColour(Canvas, ElementColour(P, 37, r.Mark, r.Flags));
    const int32_t L = ItemStyle(P, 100), W = ItemWidth(P, 100);
    TPoint2D p[5];
    StripOutline(r, p);
    // Only strips whose box meets this one's can share an edge with it.
    std::vector<int32_t> meeting;
    Boxes.Meeting(Index, meeting);
    std::vector<std::array<TPoint2D, 5>> others;
    for (int32_t j : meeting) {
        TPoint2D q[5];
        StripOutline(m.NunoKiso[j], q);
        others.push_back({q[0], q[1], q[2], q[3], q[4]});
    }
    // Each edge leaves out the parts where another strip's edge lies on it,
    // and an edge lying on another strip's edge is inside their union.
    for (int i = 0; i < 4; ++i) {
        // The fifth outline point repeats the first, so i + 1 also closes the last edge.
        const TPoint2D a = p[i], b = p[i + 1];
        const double len = std::hypot(b.X - a.X, b.Y - a.Y);
        if (!(len > 0)) continue;
        const double dx = (b.X - a.X) / len, dy = (b.Y - a.Y) / len;
        std::vector<TPoint2D> cuts;
        bool hidden = false;
        for (size_t j = 0; j < others.size() && !hidden && cuts.size() < kMaxCuts; ++j) {
            const std::array<TPoint2D, 5>& q = others[j];
            for (int k = 0; k < 4; ++k) {
                // This test comes before the hidden test, so two equal edges take this branch. The
                // cuts then span the whole edge and nothing remains to draw, in either strip.
                if (SegmentWithin(q[k], q[k + 1], a, b, 1.0)) {
                    // Holds the cut inside the edge: a corner that the tolerance lets lie slightly
                    // before a is replaced by a, and the next line does the same for one beyond b.
                    cuts.push_back(SameDirection(a, q[k], dx, dy) ? q[k] : a);
                    cuts.push_back(SameDirection(b, q[k + 1], dx, dy) ? b : q[k + 1]);
                    break;
                }
                if (SegmentWithin(a, b, q[k], q[k + 1], 1.0)) {
                    hidden = true;
                    break;
                }
            }
        }
        if (hidden) continue;
        auto dist = [&](const TPoint2D& c) { return std::hypot(c.X - a.X, c.Y - a.Y); };
        // Sorts the cuts by distance from a, since neighbours arrive in no set order and their
        // edges may run the other way.
        for (size_t x = 0; x < cuts.size(); ++x)
            for (size_t y = x + 1; y < cuts.size(); ++y)
                if (dist(cuts[x]) > dist(cuts[y]) + 1e-4) std::swap(cuts[x], cuts[y]);
        const size_t n = cuts.size();
        auto piece = [&](const TPoint2D& u, const TPoint2D& v) {
            // Drops pieces of no length, as when a cut starts exactly at a corner.
            if (!Pt_Near(u, v)) DrawStyledLine(Canvas, u, v, nullptr, L, W);
        };
        if (n == 0) {
            piece(a, b);
            continue;
        }
        piece(a, cuts[0]);
        // Draws the gaps between cut pairs. On an edge from 0 to 5000 with cuts 1000, 1500, 3000
        // and 3500, the pieces are 0-1000 before the loop, 1500-3000 here and 3500-5000 after it.
        for (size_t k = 2; k <= n / 2; ++k) piece(cuts[2 * k - 3], cuts[2 * k - 2]);
        piece(cuts[n - 1], b);
    }
}

void DrawPlan_MatFoundation(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TBetaKisoRec r = DrawnBuilding(P).BetaKiso[Index];
    if (!BoxInView(P, r.P1, r.P2)) return;
    TPoint2D q[5];
    RectOutline(r.P1, r.P2, q, false);
    SetPenColour(Canvas, ElementColour(P, 186, r.Mark, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, 101);
    DrawRing(Canvas, q, it.Values[0], it.Values[1]);
    // The plan's hatch spacing follows value 5 of the item, while the report figure below uses a
    // fixed 3 times the scale.
    DrawAreaHatch(Canvas, it.Values[2], HatchPitch(it.Values[5], P.Scale), 1 * P.Scale, q, 5, &it, it.Values[3],
                  it.Values[4], nullptr);
    AddCalcFigure(15, 0, "べた基礎", [&](TList_KeisanExampleZumen& z) {
        TPoint2D d[5];
        DefaultRectOutline(d);
        AddFigureRing(z, d, it.Values[0], it.Values[1]);
        AddFigureHatch(Canvas, z, it.Values[2], 3 * P.Scale, 0.4 * P.Scale, d, it.Values[3], it.Values[4]);
    });
}

void DrawPlan_FoundationBlock(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TKisoBlockRec r = DrawnBuilding(P).KisoBlocks[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    const TPoint2D A = r.Line.P1, B = r.Line.P2;
    const double L = std::hypot(B.X - A.X, B.Y - A.Y);
    // A line without length has no direction, and the division below needs L above zero.
    if (!PlanValueSane(L) || IsZeroEps(L)) return;
    const TPoint2D a{(B.X - A.X) / L, (B.Y - A.Y) / L};
    // Attr17 is the block length. One of 0 or below, or one that would cut
    // the line into more blocks than any foundation has, draws one block.
    double block = r.Attr17;
    if (!PlanValueSane(block) || block <= 0 || L / block > cMaxFoundationBlocks) block = L;
    double s = block;
    // With Attr33 set, the odd length goes first instead of last. For L 10000 and blocks of 3000
    // the joints fall at 1000, 4000 and 7000, otherwise at 3000, 6000 and 9000. A remainder close
    // to 0 or to a full block is only rounding, and the first block then keeps its full length.
    if (r.Attr33 != 0) {
        const double rem = std::fmod(L, block);
        if (!IsZeroEps(rem) && !EqualEps(rem, block, 1e-7)) s = rem;
    }
    if (LessEps(L, s, 1e-4)) s = L;
    SetPenColour(Canvas, ElementColour(P, 187, r.Mark, r.Flags));
    double d = 0;
    // d is the start of the current block and s its end. The count bounds the loop whatever the
    // lengths are, and the test at its end stops a sliver from being drawn when d is almost L.
    for (int32_t n = 0; d < L && n <= cMaxFoundationBlocks + 1; ++n) {
        DrawBand(Canvas, P, {A.X + d * a.X, A.Y + d * a.Y}, {A.X + s * a.X, A.Y + s * a.Y}, r.Width, 102);
        d = s;
        s = std::fmin(s + block, L);
        if (EqualEps(d, L, 1e-4)) break;
    }
}

void DrawPlan_Damper(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TDamperRec r = DrawnBuilding(P).Dampers[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    // The length of two screen pixels in plan units, taken off the drawn width below. At 50 units
    // per pixel a width of 3000 is drawn as 2900. Without a pixel size nothing is taken off.
    const double twoPixels = P.PixelSize.Width > 0 ? std::fabs(ScaleLenFromRange(2, P.WorldRect, P.PixelSize)) : 0;
    SetPenColour(Canvas, ElementColour(P, 40, r.Mark, r.Flags));
    // Attr17 is the drawn width.
    DrawBand(Canvas, P, r.Line.P1, r.Line.P2, std::fmax(0.0, r.Attr17 - twoPixels), 103);
}

void DrawPlan_FoundationPost(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TKisoTukaRec r = DrawnBuilding(P).KisoTuka[Index];
    // The view test uses a fixed reach, 22500 or 10000 units, and not the post's own size.
    const double reach = (r.Attr9 == 1 ? 45000 : 20000) / 2;
    if (!PointInView(P, r.Pos, reach)) return;
    if (!PlanValueSane(r.Width) || !PlanValueSane(r.Depth)) return;
    SetPenColour(Canvas, ElementColour(P, 38, r.Mark, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, 104);
    // Registered before the plan drawing because the rectangle case below returns early.
    AddCalcFigure(16, 0, "基礎束", [&](TList_KeisanExampleZumen& z) {
        TPoint2D d[5];
        DefaultRectOutline100(d);
        if (it.Values[2] != 0) {
            AddFigureRing(z, d, it.Values[0], it.Values[1]);
            return;
        }
        z.AddLine(it.Values[0], it.Values[1], d[1].X, d[1].Y, d[3].X, d[3].Y);
        z.AddLine(it.Values[0], it.Values[1], d[0].X, d[0].Y, d[2].X, d[2].Y);
    });
    TPoint2D q[5];
    if (it.Values[2] != 0) {
        PointMemberOutline(r.Pos, q, r.Width, r.Depth, 0);
        DrawRing(Canvas, q, it.Values[0], it.Values[1]);
        return;
    }
    // The X form shares the size factor of the lower columns, whereas the rectangle form above
    // keeps the true size.
    double s = gEnvSettings.LowerColmScale * 100;
    if (!PlanValueSane(s) || s <= 0) s = 1;
    PointMemberOutline(r.Pos, q, r.Width * s, r.Depth * s, 0);
    DrawStyledLine(Canvas, q[1], q[3], &it, it.Values[0], it.Values[1]);
    DrawStyledLine(Canvas, q[0], q[2], &it, it.Values[0], it.Values[1]);
}

void DrawPlan_GroundBeam(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TGroundBeamRec r = DrawnBuilding(P).GroundBeams[Index];
    if (!SegmentInView(P, r.Line.P1, r.Line.P2, r.Width / 2)) return;
    SetPenColour(Canvas, ElementColour(P, 39, r.Mark, r.Flags));
    DrawBand(Canvas, P, r.Line.P1, r.Line.P2, r.Width, 105);
}

void DrawPlan_Kiso(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    // A reference into the list, not a copy as in the other routines, so the list must not change
    // while this runs.
    const TKiso& k = DrawnBuilding(P).Lists.Kiso.GetItem(Index);
    const TPoint2D A{k.StartX, k.StartY}, B{k.EndX, k.EndY};
    if (!SegmentInView(P, A, B, k.FootingWidth / 2)) return;
    if (!PlanValueSane(k.StemWidth) || !PlanValueSane(k.FootingWidth)) return;
    TPoint2D stem[5], footing[5];
    FoundationStripOutline(DrawnBuilding(P), Index, A, B, k.StemWidth, k.FootingWidth, k.CoreOffset, stem, footing);
    SetPenColour(Canvas, ElementColour(P, 36, 0, static_cast<uint32_t>(k.Flags)));
    DrawRing(Canvas, stem, ItemStyle(P, 98), ItemWidth(P, 98));
    // The footing is outlined only if it has a thickness and is wider than the stem.
    if (!IsZeroEps(k.FootingThickness) && GreaterEps(k.FootingWidth, k.StemWidth, 1e-4))
        DrawRing(Canvas, footing, ItemStyle(P, 99), ItemWidth(P, 99));
}

void DrawPlan_AnchorBolt(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TAnkBoltRec r = DrawnBuilding(P).AnkBolts[Index];
    const TPoint2D at{r.X, r.Y};
    // There is no view test here; only an unusable position or size stops the drawing.
    if (!PlanPointSane(at) || !PlanValueSane(gAnchorBoltSize) || gAnchorBoltSize <= 0) return;
    SetPenColour(Canvas, ElementColour(P, 174, r.Mark, r.Flags));
    DrawArcWithPen2(Canvas, &DrawItem(P, 125), at.X, at.Y, gAnchorBoltSize, 0, 2 * 3.14159265358979323846,
                    ItemStyle(P, 125), ItemWidth(P, 125));
    AddCalcFigure(20, 0, "アンカーボルト", [&](TList_KeisanExampleZumen& z) {
        z.AddCircle(ItemStyle(P, 125), ItemWidth(P, 125), at.X, at.Y, gAnchorBoltSize);
    });
}
