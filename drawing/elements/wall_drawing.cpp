/*
 * Draws walls, walls of the storey below, brace marks and wall framing on the plan. A kind byte is
 * first mapped to a drawing item, which gives line style and width, and to a colour entry; the pen
 * colour is set before the lines it applies to. DrawPlan_Wall settles which faces count as
 * bearing, then each face's material, then a line style per face, and draws the outline edge by
 * edge. It and DrawPlan_WallBrace also write flags back to the model.
 */
#include "drawing/elements/wall_drawing.h"

#include <cmath>

#include "core/keisan/keisan_example.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/masters/general_masters.h"
#include "core/settings/environment_globals.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/sample_shapes.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TPoint2D Polar(const TPoint2D& P, double Dist, double Angle) {
    return {P.X + Dist * std::cos(Angle), P.Y + Dist * std::sin(Angle)};
}

// Side of Q against the directed line A->B: 1 left, -1 right, 0 on it.
int SideOf(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Q) {
    // Cross product of the line and the vector to Q. With A (0, 0), B (10, 0) and Q (5, 3) it is
    // 30, so Q is left. A line of no length gives 0 for every Q.
    const double c = (B.X - A.X) * (Q.Y - A.Y) - (B.Y - A.Y) * (Q.X - A.X);
    return c > 1e-6 ? 1 : c < -1e-6 ? -1 : 0;
}

struct TFramingStyle {
    int32_t Item = 0, Entry = 0;
    char Form = 0;  // 'p' point, 'l' line, 'c' circle; 0 not drawn here
};

// Braces (kFrameSujikai) have no case here, so they get Form 0 and DrawPlan_WallFraming skips
// them; DrawPlan_WallBrace marks them instead.
TFramingStyle FramingStyle(Byte Kind) {
    switch (Kind) {
        case kFrameMabashira: case kFrameKirizumaMabashira: return {55, 117, 'p'};
        case kFrameHodate: return {64, 120, 'p'};
        case kFrameMabashiraUke: case kFrameMabashiraUke2: return {68, 107, 'l'};
        case kFrameAtamaTsunagi: return {69, 108, 'l'};
        case kFrameIrisumiChosei: return {71, 110, 'p'};
        case kFrameKabeShitajiTate: return {72, 111, 'p'};
        case kFrameKabeShitajiYoko: return {72, 111, 'l'};
        case kFrameNobuchi: return {89, 97, 'l'};
        case kFrameNobuchiUke: return {90, 98, 'l'};
        case kFrameTsurigi: return {91, 99, 'c'};
        case kFrameTsurigiUke: return {92, 100, 'l'};
        case kFrameKasagi: return {70, 109, 'l'};
        case kFrameTsurigiUkeShiji: return {93, 101, 'l'};
        default: return {};
    }
}

}  // namespace

int32_t WallFramingItem(Byte FrameKind) { return FramingStyle(FrameKind).Item; }

// Outer walls and unknown kinds share the default pair. DrawPlan_LowerWall has its own list of the
// colour entries 67 to 72, so a change here does not reach it.
TWallStyle WallStyleOfKind(Byte WallType) {
    switch (WallType) {
        case kWallInner: return {40, 68};
        case kWallHanging: return {41, 69};
        case kWallWaist: return {42, 70};
        case kWallBalcony: return {43, 71};
        case kWallGable: return {45, 72};
        case kWallPanel: return {46, 73};
        case kWallParapet: return {47, 74};
        case kWallPartition: return {48, 75};
        default: return {39, 67};
    }
}

int32_t LineKindToPenStyle(int32_t LineKind) {
    // Pen line types of the face master's line kinds 1..5.
    static constexpr int32_t kPenOfKind[] = {psSolid, psDashDot, psDash, psDot, psDashDotDot};
    // The test also keeps the array index in range: kind 3 reads slot 2 and gives psDash, while 0
    // or 6 gives -1.
    if (LineKind < 1 || LineKind > 5) return -1;
    return kPenOfKind[LineKind - 1];
}

namespace {

// Face class of a wall kind for the project's face defaults: 0 外壁,
// 1 内壁, 2 雑壁, -1 none.
int WallFaceClass(Byte WallType) {
    switch (WallType) {
        case kWallOuter: return 0;
        case kWallInner: return 1;
        case kWallHanging: case kWallWaist: case kWallBalcony: case kWallParapet: case kWallPartition: return 2;
        default: return -1;
    }
}

// One face's material as the face-material master gives it.
struct TWallFace {
    Integer Code = -1;
    bool Found = false;
    int32_t LineKind = 0;
    int32_t WidthColumn = -1;  // -1: the item's width
    std::string Name;
};

TWallFace FaceOf(Integer Code, Integer HeightCode) {
    TWallFace f;
    f.Code = Code;
    const TList_MastGeneral* m = gMastBaiWallMen.get();
    // Without the master the face stays not found with WidthColumn -1, so DrawPlan_Wall uses the
    // item's style and width.
    if (!m) return f;
    Integer kind = 0;
    f.Found = m->GetValueOfCode(TWallFacingColumns::LineType, kind, Code);
    f.LineKind = kind;
    f.Name = m->GetNameOfCode(Code);
    // HeightCode only picks the width column: 0 the beam one, any other value, -1 included, the
    // ceiling one.
    f.WidthColumn = HeightCode != 0 ? TWallFacingColumns::LineWidthCeiling : TWallFacingColumns::LineWidthBeam;
    return f;
}

// Faces 1 and 2 of the wall, in the allowable-stress and wall-quantity
// pattern sets only.
void WallFaces(const TWallRec& R, const TDrawParam& P, TWallFace (&Faces)[2]) {
    // Reset before the early return, so in other pattern sets both faces are not found and take
    // the wall item's style.
    Faces[0] = Faces[1] = TWallFace{};
    if (P.PatternSet != 1 && P.PatternSet != 2) return;
    const TWallFaceDefaults d = P.Pass.WallFacesRead ? P.Pass.WallFaces : ReadWallFaceDefaults();
    const int c = WallFaceClass(R.WallType);
    for (int f = 0; f < 2; ++f) {
        Integer code = WallPanelCode(R, f + 1), height = WallPanelHeightCode(R, f + 1);
        // -1 means the wall has no code of its own. An inner wall (class 1) with -1 for face 2
        // takes d.Material[1][1]; a gable or panel wall has no class and stays at -1. The height
        // code falls back separately.
        if (code == -1) code = c < 0 ? -1 : d.Material[c][f];
        if (height == -1) height = c < 0 ? -1 : d.Height[c][f];
        Faces[f] = FaceOf(code, height);
    }
}

// Whether each face (1, 2) counts as bearing in the results; both while
// the wall has no calculation entry.
void BearingFaces(Integer Index, const TWallRec& R, bool Bearing, bool (&Shown)[2]) {
    Shown[0] = Shown[1] = true;
    const TCalcOverlayResults* res = CalculatedOverlayResults();
    Byte k[2] = {0, 0};
    if (!Bearing || !res || !res->WallFaceStrengths(Index, k[0], k[1])) return;
    // Only the calculation's bearing faces (strength kind 0) show.
    for (int f = 0; f < 2; ++f) Shown[f] = k[f] == 0;
    // The results may have the wall running the other way; the swap ties Shown[0] to face 1 of the
    // wall as stored.
    if (res->BackwardDirection(R.P1.X, R.P1.Y, R.P2.X, R.P2.Y)) std::swap(Shown[0], Shown[1]);
}

}  // namespace

void DrawPlan_Wall(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    TWallRec r = m.Walls[Index];
    const TWallStyle st = WallStyleOfKind(r.WallType);
    const TDrawPtnParam& it = DrawItem(P, st.Item);
    const bool bearing = it.Values[2] == 1;
    bool shown[2];
    BearingFaces(Index, r, bearing, shown);
    if (shown[0] || shown[1]) r.Flags |= cWallBearingFace;
    else r.Flags &= ~cWallBearingFace;
    // Stored before the view test, so the bit is also current for walls outside the view.
    m.Walls[Index].Flags = r.Flags;
    if (!SegmentInView(P, r.P1, r.P2, r.Thickness / 2)) return;
    SetPenColour(Canvas, ElementColour(P, st.Entry, 0, r.Flags));
    const int32_t L = it.Values[0], W = it.Values[1];
    if (!PlanValueSane(r.Thickness) || r.Thickness <= 0) {
        DrawStyledLine(Canvas, r.P1, r.P2, nullptr, L, W);
        return;
    }
    TWallFace faces[2];
    WallFaces(r, P, faces);
    int32_t type[2];
    // -1 means the side is not drawn. A hidden face gets it at once; a found material gives the
    // style of its line kind, which can also be -1; a face without a found material keeps the
    // item's style L.
    for (int f = 0; f < 2; ++f)
        type[f] = !shown[f] ? -1 : faces[f].Found ? LineKindToPenStyle(faces[f].LineKind) : L;
    // Showing bearing faces, a wall whose centre-line byte is set is its
    // centre line; else a wall without a drawn side is.
    if ((bearing && r.Attr11 != 0) || (!bearing && type[0] == -1 && type[1] == -1)) {
        DrawStyledLine(Canvas, r.P1, r.P2, nullptr, L, W);
        return;
    }
    // End edges are left out once calculated results decide the faces; in bearing mode without
    // results they are still drawn.
    const bool ends = !(bearing && CalculatedOverlayResults());
    // The fifth point closes the ring, so q[t + 1] is valid for edge 3. Edges 0 and 2 are the long
    // sides, 1 and 3 the ends.
    TPoint2D q[5];
    MemberOutline(r.P1, r.P2, r.Thickness, q, 0, 0);
    for (int t = 0; t < 4; ++t) {
        if (t == 1 || t == 3) {
            if (ends) DrawStyledLine(Canvas, q[t], q[t + 1], nullptr, L, W);
            continue;
        }
        // Edge 0 shows face 2, edge 2 face 1.
        const TWallFace& face = faces[t == 0 ? 1 : 0];
        const int32_t style = type[t == 0 ? 1 : 0];
        if (style == -1) continue;
        Integer width = 0;
        const bool given = face.WidthColumn != -1 && gMastBaiWallMen &&
                           gMastBaiWallMen->GetValueOfCode(face.WidthColumn, width, face.Code);
        if (!given) width = W;
        DrawStyledLine(Canvas, q[t], q[t + 1], nullptr, style, width);
        AddCalcFigure(5, face.Code, face.Name, [&](TList_KeisanExampleZumen& z) {
            TSegment2D s;
            InitDefaultMemberRec(s);
            z.AddLine(style, width, s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
        });
    }
}

void DrawPlan_LowerWall(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TWallRec r = DrawnBuilding(P).Walls[Index];
    if (!SegmentInView(P, r.P1, r.P2, r.Thickness / 2)) return;
    // Panel, parapet and partition walls keep 67 here, where DrawPlan_Wall uses 73 to 75.
    int32_t entry = 67;
    switch (r.WallType) {
        case kWallInner: entry = 68; break;
        case kWallHanging: entry = 69; break;
        case kWallWaist: entry = 70; break;
        case kWallBalcony: entry = 71; break;
        case kWallGable: entry = 72; break;
        default: break;
    }
    SetPenColour(Canvas, ElementColour(P, entry, 0, 0));
    TPoint2D q[5];
    MemberOutline(r.P1, r.P2, PlanValueSane(r.Thickness) ? r.Thickness : 0, q, 0, 0);
    DrawRing(Canvas, q, ItemStyle(P, 44), ItemWidth(P, 44));
}

void DrawPlan_WallBrace(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    const TWallRec w = m.Walls[Index];
    if (!SegmentInView(P, w.P1, w.P2, w.Thickness / 2)) return;
    // Indexes into Hagara, which counts from 1, so 0 can mean no brace on that side.
    Integer right = 0, left = 0;
    // Stops once both sides have a brace, leaving further braces of the wall unflagged. Until then
    // a second one on the same side replaces the first, and both are flagged.
    for (int32_t i = 1; i <= m.Hagara.Count() && (right == 0 || left == 0); ++i) {
        THagaraRec h = m.Hagara[i];
        if (h.FrameKind != kFrameSujikai || h.WallID != w.ID) continue;
        // The middle decides the side; a brace whose middle lies on the wall line counts for
        // neither and is not flagged.
        const TPoint2D mid{(h.P1.X + h.P2.X) / 2, (h.P1.Y + h.P2.Y) / 2};
        const int side = SideOf(w.P1, w.P2, mid);
        if (side == -1) right = i;
        else if (side == 1) left = i;
        else continue;
        m.Hagara[i].Flags = h.Flags | cFlagDrawn;
    }
    if (!DrawItemShown(P, 67)) return;
    const TPoint2D M{(w.P1.X + w.P2.X) / 2, (w.P1.Y + w.P2.Y) / 2};
    const double a = std::atan2(w.P2.Y - w.P1.Y, w.P2.X - w.P1.X);
    const double half = PlanValueSane(w.Thickness) ? w.Thickness / 2 : 0;
    const int32_t L = ItemStyle(P, 67), W = ItemWidth(P, 67);
    const uint32_t flags = w.Flags;
    for (int s = 0; s < 2; ++s) {
        const double perp = s == 0 ? a - kPi / 2 : a + kPi / 2;
        const uint32_t b1 = s == 0 ? 0x0800 : 0x2000, b2 = s == 0 ? 0x1000 : 0x4000;
        // The direction comes from the wall's flag bits, not from the brace found, which only
        // supplies flags for the colour. With both bits set, direction 1 wins.
        const int dir = (flags & b1) ? 1 : (flags & b2) ? 2 : 0;
        const Integer brace = s == 0 ? right : left;
        const uint32_t bf = brace ? static_cast<uint32_t>(m.Hagara[brace].Flags) : 0u;
        SetPenColour(Canvas, PlanMemberColour(112, P.Monochrome, 0, bf, false, DrawItemShown(P, 2)));
        if (dir == 0) continue;
        if (gEnvSettings.BraceDrawStyle == 0) {
            // Right-angled triangle with one leg parallel to the wall, 5000 off the face. For a
            // wall along X with M at (0, 0) and half 6000, the left side (s = 1) has base (-15000,
            // 11000) and far (15000, 11000); direction 1 puts the apex at (15000, 21000),
            // direction 2 at (-15000, 21000).
            const TPoint2D base = Polar(Polar(M, half + 5000, perp), 15000, a + kPi);
            const TPoint2D far = Polar(base, 30000, a);
            const TPoint2D apex = Polar(dir == 1 ? far : base, 10000, perp);
            const TPoint2D tri[4] = {base, far, apex, base};
            DrawStyledPolyline(Canvas, tri, nullptr, L, W);
        } else {
            TPoint2D base = Polar(Polar(M, half + 15000, perp), 10000, a + kPi);
            TPoint2D far = Polar(base, 20000, a);
            TPoint2D third;
            if (dir == 1) {
                // third must be taken before base moves. With the same wall, base starts at
                // (-10000, 21000), third becomes (-10000, 31000) and base (-10000, 11000), so the
                // triangle points to far at (10000, 21000). Direction 2 points the other way.
                third = Polar(base, 10000, perp);
                base = Polar(base, 10000, perp + kPi);
            } else {
                third = Polar(far, 10000, perp);
                far = Polar(far, 10000, perp + kPi);
            }
            const TPoint2D tri[4] = {base, far, third, base};
            DrawStyledPolyline(Canvas, tri, nullptr, L, W);
        }
        AddCalcFigure(8, 0, "筋かい", [&](TList_KeisanExampleZumen& z) {
            const TPoint2D corner = gEnvSettings.BraceDrawStyle == 0 ? TPoint2D{30000, 0}
                                                                     : TPoint2D{10000, 10000 / std::sqrt(3.0)};
            const TPoint2D tri[4] = {{0, 0}, corner, {0, 10000}, {0, 0}};
            AddFigureRing(z, tri, L, W);
        });
    }
}

void DrawPlan_WallFraming(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const THagaraRec r = DrawnBuilding(P).Hagara[Index];
    const TFramingStyle st = FramingStyle(r.FrameKind);
    if (!st.Form) return;
    if (!SegmentInView(P, r.P1, r.P2, r.Width / 2)) return;
    if (!PlanValueSane(r.Width) || !PlanValueSane(r.Depth) || !PlanValueSane(r.Angle)) return;
    const bool studs = r.FrameKind == kFrameMabashira || r.FrameKind == kFrameKirizumaMabashira;
    SetPenColour(Canvas, studs ? PlanMemberColour(st.Entry, P.Monochrome, 0, r.Flags, false, DrawItemShown(P, 2))
                               : ElementColour(P, st.Entry, 0, r.Flags));
    const int32_t L = ItemStyle(P, st.Item), W = ItemWidth(P, st.Item);
    if (st.Form == 'c') {
        DrawArcWithPen2(Canvas, nullptr, r.P1.X, r.P1.Y, 10000, 0, 2 * kPi, L, W);
        return;
    }
    TPoint2D q[5];
    // Point members stand on P1 and turn by Angle; line members run from P1 to P2 and leave Depth
    // and Angle unused.
    if (st.Form == 'p') PointMemberOutline(r.P1, q, r.Width, r.Depth, r.Angle);
    else MemberOutline(r.P1, r.P2, r.Width, q, 0, 0);
    DrawRing(Canvas, q, L, W);
    if (st.Form == 'p') DrawStyledLine(Canvas, q[0], q[2], nullptr, L, W);
    if (studs)
        AddCalcFigure(kFigureWallFraming, 0, "間柱", [&](TList_KeisanExampleZumen& z) {
            // A standard outline, not the stud's own size.
            TPoint2D d[5];
            DefaultRectOutline40(d);
            z.AddLine(L, W, d[0].X, d[0].Y, d[2].X, d[2].Y);
            AddFigureRing(z, d, L, W);
        });
}
