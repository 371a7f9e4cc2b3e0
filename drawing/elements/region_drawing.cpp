/*
 * Draws the areas of the plan: rooms with their names and joist directions, perimeter regions,
 * gable-side areas, structural blocks and floor beam loads, and also the text annotations. Record
 * outlines go through one helper that limits the point count, rejects bad coordinates and closes
 * the ring; the later steps rely on the repeated first point. Room names, finishes and joist data
 * come from callbacks held in two file-wide variables, which have to be set before drawing; while
 * they are empty those parts are left out. Several routines also register a sample figure for the
 * calculation report.
 */
#include "drawing/elements/region_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/keisan/keisan_env_globals.h"
#include "core/keisan/keisan_example.h"
#include "core/keisan/keisan_labels.h"
#include "core/shapes/point_helpers.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/texts/member_texts.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "model/access/member_labels.h"
#include "model/generation/foundations.h"
#include "model/outlines/sample_shapes.h"
#include "model/outlines/load_flows.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "platform/service_seams.h"
#include "platform/sysutils.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TRoomNameLookup gRoomNames = nullptr;
// Each callback is tested at its point of use, so a partly filled set is allowed.
TRoomDrawSources gRoomSources;

// The joist's size, species and the spacing the calculation took, across
// the joist arrow.
void DrawRoomJoistLabel(TExCanvas& Canvas, Integer Index, const TRoomRec& R, const TPoint2D& Centre, double Angle,
                        const TDrawParam& P) {
    double pitch = 0;
    // JoistPitch fills pitch and reports success. Without a source or a result the whole label is
    // dropped, sizes included.
    if (!DrawItemShown(P, 248) || !gRoomSources.JoistPitch || !gRoomSources.JoistPitch(Index, pitch)) return;
    TDrawSize v;
    v.Texts[0] = Inner100ToStr(RoomJoistWidth(R));
    v.Texts[1] = Inner100ToStr(RoomJoistDepth(R));
    v.Texts[23] = MaterialGradeName(RoomJoistMaterial(R));
    v.Texts[24] = "＠" + FloatToStrTrim(pitch);
    // The label takes the colour the pen already has, which is the room's colour set at the start
    // of DrawPlan_Room.
    const TColor colour = Canvas.GetPen() ? Canvas.GetPen()->Color() : clBlack;
    TPoint2D used, e1, e2;
    bool leader = false;
    DrawMemberLabel(Canvas, P.PaintBox, colour, P.Scale, DrawItem(P, 248), Centre, Angle, v, used, e1, e2, leader,
                    true, false, Centre, 5, false);
}

// A 500 mm double arrow about C, its heads 40 mm.
void DrawDoubleArrowAt(TExCanvas& Canvas, const TPoint2D& C, double Angle, int32_t Style, int32_t Width) {
    TPoint2D arrow[11];
    // Eleven points give ten strokes in one continuous path; array size and loop bound must change
    // together.
    BuildDoubleArrow(C, arrow, Angle, 50000, 4000);
    for (int i = 0; i < 10; ++i) DrawStyledLine(Canvas, arrow[i], arrow[i + 1], nullptr, Style, Width);
}

// The joist direction arrow at the room's label point, and its figure.
void DrawRoomJoistArrow(TExCanvas& Canvas, Integer Index, const TRoomRec& R, const std::vector<TPoint2D>& Ring,
                        const TDrawPtnParam& It, const TDrawParam& P) {
    // The arrow is left out only if both the room item's pattern value is 0 and the label item 248
    // is hidden. Showing the label alone therefore still brings the arrow it is written across.
    if (R.RoomKind == kRoomVoid || (It.Values[2] == 0 && !DrawItemShown(P, 248))) return;
    if (!gRoomSources.JoistArrow || !gRoomSources.JoistArrow(R) || R.JoistDir > 1) return;
    // Direction 0 runs along X and 1 along Y; greater values have returned above.
    const double angle = R.JoistDir == 0 ? 0 : kPi / 2;
    // The ring repeats its first point; the label point takes the distinct ones.
    const TPoint2D c = Poly_LabelPoint(static_cast<int32_t>(Ring.size()) - 1, Ring.data(), 0);
    // A stored width of 0 is raised to 1 for the arrow and its figure alike.
    const int32_t style = It.Values[3], width = It.Values[4] == 0 ? 1 : It.Values[4];
    DrawDoubleArrowAt(Canvas, c, angle, style, width);
    DrawRoomJoistLabel(Canvas, Index, R, c, angle, P);
    AddCalcFigure(11, 0, "根太方向", [&](TList_KeisanExampleZumen& z) {
        TPoint2D half[11];
        // The figure's arrow is half the plan size, 250 mm with 20 mm heads, and always lies along
        // X.
        BuildDoubleArrow({0, 0}, half, 0, 25000, 2000);
        for (int i = 0; i < 10; ++i) z.AddLine(style, width, half[i].X, half[i].Y, half[i + 1].X, half[i + 1].Y);
    });
}

template <size_t N>
std::vector<TPoint2D> Ring(const TRecArray<TPoint2D, N>& A, int32_t Count) {
    // Reading stops one short of the array, which leaves room for the closing point: with N = 5
    // and a stored count of 9, four points are read and the ring has at most five. A negative
    // count reads none.
    const int32_t n = std::clamp<int32_t>(Count, 0, static_cast<int32_t>(N) - 1);
    std::vector<TPoint2D> v;
    v.reserve(static_cast<size_t>(n) + 1);
    for (int32_t i = 0; i < n; ++i) v.push_back(A[static_cast<size_t>(i)]);
    // One point that is not sane empties the ring, so callers need only test for fewer than two
    // points.
    for (const TPoint2D& p : v)
        if (!PlanPointSane(p)) return {};
    if (v.size() >= 2 && (v.front().X != v.back().X || v.front().Y != v.back().Y)) v.push_back(v.front());
    return v;
}

// The drawing item that holds a room kind's line, hatch and arrow settings; a kind not listed gets
// the ordinary item 7.
int32_t RoomItem(Byte Kind) {
    switch (Kind) {
        case kRoomVeranda: return 8;
        case kRoomVoid: return 9;
        case kRoomFloorPlane: return 10;
        default: return 7;
    }
}

// Item selects line style and width, Entry the colour.
struct TRegionStyle {
    int32_t Item, Entry;
};
// In every pair Entry is Item less 116, for example 132 and 16. The pairs do not follow the order
// of the types (5 gives 137, 8 gives 136), so the item cannot be computed from the type.
TRegionStyle RegionStyle(Byte Type) {
    switch (Type) {
        case 1: return {132, 16};
        case 2: return {133, 17};
        case 3: return {134, 18};
        case 4: return {135, 19};
        case 5: return {137, 21};
        case 6: return {139, 23};
        case 7: return {138, 22};
        case 8: return {136, 20};
        default: return {131, 15};
    }
}

// A filled triangle on the outer side of a region's edge: apex Offset mm
// out from the edge, sides Size mm long at 30° either side of the normal.
void DrawRegionEdgeMark(TExCanvas& Canvas, const TPoint2D& At, double EdgeAngle, bool Void, double Offset,
                        double Size) {
    // The side depends on the direction of travel. On a ring running anticlockwise with Y up, the
    // bottom edge has angle 0 and the mark points to -90°, out of the region; a void takes the
    // opposite side.
    const double b = EdgeAngle + (Void ? kPi / 2 : -kPi / 2);
    // Offset and Size are in millimetres; the factor 100 turns them into internal units.
    const TPoint2D apex = Pt_Polar(At, b, Offset * 100);
    const TPoint2D t[4] = {apex, Pt_Polar(apex, b - kPi / 6, Size * 100), Pt_Polar(apex, b + kPi / 6, Size * 100),
                           apex};
    FillPolygonSolid(Canvas, t, nullptr);
}

// The edge marks of items 131 to 133 ("ﾊﾟﾀｰﾝ" 1): one per module of each
// edge, each in the middle of its share.
void DrawRegionEdgeMarks(TExCanvas& Canvas, const std::vector<TPoint2D>& Ring, const TDrawPtnParam& It, bool Void,
                         double Module) {
    TBrush* brush = Canvas.GetBrush();
    const TColor was = brush ? brush->Color() : clBlack;
    // The marks are filled in the pen's colour. The brush is shared with later drawing, so its old
    // colour is put back after the loop.
    if (brush && Canvas.GetPen()) brush->SetColor(Canvas.GetPen()->Color());
    for (size_t i = 0; i + 1 < Ring.size(); ++i) {
        const TPoint2D a = Ring[i], c = Ring[i + 1];
        const double L = std::hypot(c.X - a.X, c.Y - a.Y), angle = std::atan2(c.Y - a.Y, c.X - a.X);
        // With an edge of 3000 mm and a module of 910 mm, K is 3 and the step 1000 mm, so the
        // marks stand at 500, 1500 and 2500 mm. An edge shorter than the module, or a module of 0
        // or less, gets one mark in its middle.
        const int32_t K = Module > 0 ? static_cast<int32_t>(std::floor(L / Module)) : 0;
        const int32_t n = K == 0 ? 1 : K;
        const double step = L / n;
        for (int32_t k = 0; k < n; ++k)
            DrawRegionEdgeMark(Canvas, Pt_Polar(a, angle, step / 2 + k * step), angle, Void, It.Values[2],
                               It.Values[3]);
    }
    if (brush) brush->SetColor(was);
}

// The double arrows of a separately calculated floor: along X for
// direction 0 or 1, along Y for 0 or 2.
void DrawSeparateFloorArrows(TExCanvas& Canvas, const std::vector<TPoint2D>& Ring, Byte Direction, int32_t Style,
                             int32_t Width) {
    // The repeated last point is not counted, and no more than 41 corners go into the label point.
    const int32_t n = std::min<int32_t>(static_cast<int32_t>(Ring.size()) - 1, 41);
    const TPoint2D c = Poly_LabelPoint(n, Ring.data(), 0);
    for (const double angle : {0.0, kPi / 2}) {
        // Direction 0 passes for both angles and gives two crossing arrows; 1 or 2 gives one, and
        // any other value none.
        if (Direction == 0 || Direction == (angle == 0 ? 1 : 2)) DrawDoubleArrowAt(Canvas, c, angle, Style, Width);
    }
}

// The symbol, number and multiplier the calculation gave a brace plane, at
// its label point in drawing item 283's type ("%記号%", "%インデックス%",
// "%倍率%").
void DrawBracePlaneTexts(TExCanvas& Canvas, Integer Index, const TPerimeterRec& R, const std::vector<TPoint2D>& Ring,
                         const TDrawParam& P) {
    const TCalcOverlayResults* res = CalculatedOverlayResults();
    std::string symbol;
    double value = 0;
    // Nothing is written until the calculation has results and knows this plane on the drawn
    // floor; BracePlaneResult fills symbol and value only for use after this test.
    if (!DrawItemShown(P, 283) || !res || !res->BracePlaneResult(Index, P.Floor, symbol, value)) return;
    TDrawSize v;
    v.Texts[25] = symbol;
    v.Texts[26] = IntToStr(Index);
    v.Texts[30] = "[" + FloatToStrTrim(value) + "]";
    const int32_t n = std::min<int32_t>(static_cast<int32_t>(Ring.size()) - 1, 41);
    const TPoint2D c = Poly_LabelPoint(n, Ring.data(), 0);
    TPoint2D used, e1, e2;
    bool leader = false;
    // Colour entry 14 is used here, which is none of the entries RegionStyle hands out, so the
    // texts can be coloured apart from the outline.
    DrawMemberLabel(Canvas, P.PaintBox, ElementColour(P, 14, 0, R.Flags), P.Scale, DrawItem(P, 283), c, 0, v, used, e1,
                    e2, leader, true, false, c, 5, false);
}

// Comma text lines of an annotation ("a,b" two lines; quotes keep commas).
std::vector<std::string> CommaLines(const std::string& Text) {
    // There is at least one line, even for empty text. Quotes only switch the comma rule and are
    // not copied: a,"b,c" gives the lines a and b,c.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (char c : Text) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) out.emplace_back();
        else out.back() += c;
    }
    return out;
}

}  // namespace

void SetRoomNameLookup(TRoomNameLookup Lookup) { NoteSeam("RoomNameLookup", Lookup != nullptr); gRoomNames = Lookup; }

void SetRoomDrawSources(TRoomDrawSources Sources) {
    // The note is taken before the move, because Sources may be empty afterwards. JoistPitch does
    // not count towards it.
    NoteSeam("RoomDrawSources", Sources.JoistArrow && Sources.Finish);
    gRoomSources = std::move(Sources);
}

// The order matters: the pen colour is set first and is read back later by the joist label. The
// outline comes next, then the hatch, the finish figure and the joist arrow on top.
void DrawPlan_Room(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TRoomRec r = DrawnBuilding(P).Rooms[Index];
    const std::vector<TPoint2D> ring = Ring(r.Outline, r.PointCount);
    if (ring.size() < 2) return;
    SetPenColour(Canvas, ElementColour(P, 34, r.Mark, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, RoomItem(r.RoomKind));
    DrawStyledPolyline(Canvas, ring, &it, it.Values[0], it.Values[1]);
    // A stored pitch of 0 counts as 10 before scaling.
    const double pitch = (it.Values[5] == 0 ? 10 : it.Values[5]) * P.Scale;
    DrawAreaHatch(Canvas, it.Values[2], pitch, 1 * P.Scale, ring, static_cast<int32_t>(ring.size()), &it,
                  it.Values[3], it.Values[4], nullptr);
    std::string symbol, name;
    if (gRoomSources.Finish && gRoomSources.Finish(Index, symbol, name))
        AddFinishFigure(Canvas, 10, r.RoomKind, OfsBaseValue(kBaseRoom) + Index, 12, symbol, name, it, P);
    DrawRoomJoistArrow(Canvas, Index, r, ring, it, P);
}

// Only the outline is drawn, in colour entry 35 and item 11 whatever the room kind; hatch, finish
// and arrow belong to DrawPlan_Room.
void DrawPlan_LowerRoom(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TRoomRec r = DrawnBuilding(P).Rooms[Index];
    const std::vector<TPoint2D> ring = Ring(r.Outline, r.PointCount);
    if (ring.size() < 2) return;
    SetPenColour(Canvas, ElementColour(P, 35, r.Mark, r.Flags));
    DrawStyledPolyline(Canvas, ring, nullptr, ItemStyle(P, 11), ItemWidth(P, 11));
}

// Names are looked up by room code and placed at the record's own attribute point, not at a point
// computed from the outline. No lookup, or an empty name, writes nothing.
void DrawRoomName(TExCanvas& Canvas, Integer Index, const TDrawParam& P, bool Lower) {
    const TRoomRec r = DrawnBuilding(P).Rooms[Index];
    if (!gRoomNames || !PlanPointSane(r.AttrPoint)) return;
    const std::string name = gRoomNames(r.RoomCode);
    if (name.empty()) return;
    const TDrawPtnParam& it = DrawItem(P, Lower ? 177 : 176);
    const TColor c = ElementColour(P, Lower ? 35 : 34, r.Mark, r.Flags);
    SetPenColour(Canvas, c);
    DrawFramedLabel(Canvas, r.AttrPoint, it.Values[0], P.Scale, it.Values[1], it.Values[4], it.Values[3], c,
                    it.Values[2], 0, 0, name);
}

void DrawPlan_PerimeterRegion(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const BuildingModel& m = DrawnBuilding(P);
    const TPerimeterRec r = m.Perimeters[Index];
    // The wall-quantity routes take their brace diaphragms between wall
    // lines: the drawn brace planes do not count there.
    if (r.RegionKind == kRegionBracePlane && (m.CalcKind == cCalcKindWall || m.CalcKind == cCalcKindWallSection) &&
        gHiuchiKuga != 0)
        return;
    const std::vector<TPoint2D> ring = Ring(r.Outline, r.PointCount);
    if (ring.size() < 2) return;
    const TRegionStyle st = RegionStyle(r.RegionKind);
    SetPenColour(Canvas, ElementColour(P, st.Entry, 0, r.Flags));
    const int32_t L = ItemStyle(P, st.Item), W = ItemWidth(P, st.Item);
    DrawStyledPolyline(Canvas, ring, nullptr, L, W);
    // Items 131 to 133 belong to types 1, 2 and those RegionStyle does not list. Only for these is
    // value 4 read as the switch for edge marks, with values 2 and 3 as their offset and size.
    if (st.Item >= 131 && st.Item <= 133 && DrawItem(P, st.Item).Values[4] == 1)
        DrawRegionEdgeMarks(Canvas, ring, DrawItem(P, st.Item), r.RegionKind == kRegionVoid, m.ModuleLength);
    // Attr9 holds the direction for this region kind.
    if (r.RegionKind == kRegionSeparateFloor) DrawSeparateFloorArrows(Canvas, ring, r.Attr9, L, W);
    if (r.RegionKind == kRegionBracePlane) DrawBracePlaneTexts(Canvas, Index, r, ring, P);
    const char* name = r.RegionKind == kRegionWallQtyDiaphragm ? "水平構面(壁量)領域"
                       : r.RegionKind == kRegionBracePlane     ? "火打ち構面"
                       : r.RegionKind == kRegionDiaphragm      ? "水平構面領域"
                                                               : nullptr;
    // Only the three named kinds register a figure; the others end here with their outline drawn.
    if (!name) return;
    AddCalcFigure(14, r.RegionKind, name, [&](TList_KeisanExampleZumen& z) {
        TPoint2D d[5];
        DefaultRectOutline(d);
        AddFigureRing(z, d, L, W);
        // The brace across one corner, 90 mm along both sides.
        if (r.RegionKind == kRegionBracePlane) {
            // Both points are measured from corner 0, one towards corner 1 and one towards corner
            // 3, so the brace cuts that corner at equal distances.
            const TPoint2D a = Pt_Polar(d[0], std::atan2(d[1].Y - d[0].Y, d[1].X - d[0].X), 9000);
            const TPoint2D b = Pt_Polar(d[0], std::atan2(d[3].Y - d[0].Y, d[3].X - d[0].X), 9000);
            z.AddLine(0, W, a.X, a.Y, b.X, b.Y);
        }
    });
}

void DrawPlan_KerabaArea(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TKerabaAreaRec r = DrawnBuilding(P).KerabaAreas[Index];
    const int32_t item = r.OwnKind == 'r' ? 77 : r.OwnKind == 's' ? 78 : 140;
    const int32_t entry = r.OwnKind == 'r' ? 123 : r.OwnKind == 's' ? 124 : 157;
    // One point more than the count is read, because the closing point is expected in the record
    // itself; nothing is appended here. The clamp keeps the read inside the array.
    const int32_t n = std::clamp<int32_t>(r.PointCount + 1, 0, static_cast<int32_t>(r.Points.size()));
    std::vector<TPoint2D> pts;
    for (int32_t i = 0; i < n; ++i) {
        const TPoint3D q = r.Points[static_cast<size_t>(i)];
        if (!PlanValueSane(q.X) || !PlanValueSane(q.Y)) return;
        pts.push_back({q.X, q.Y});
    }
    SetPenColour(Canvas, ElementColour(P, entry, 0, r.Flags));
    DrawStyledPolyline(Canvas, pts, nullptr, ItemStyle(P, item), ItemWidth(P, item));
}

void DrawPlan_Annotation(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TAnnotationRec r = DrawnBuilding(P).Annotations[Index];
    // Display flags (byte 11, as the text commands write them): 1 leader,
    // 2 frame, 4 arrow at the leader start. Byte 9 is the view.
    const bool leader = (r.Attr11 & 1) != 0;
    const int32_t item = leader ? 169 : 168;
    const TColor c = ElementColour(P, leader ? 25 : 24, r.Mark, r.Flags);
    SetPenColour(Canvas, c);
    if (!PlanPointSane(r.P1) || !PlanPointSane(r.P2) || !PlanValueSane(r.Attr12)) return;
    // The angle is stored in tenths of a degree: 900 becomes 90° and then half of pi.
    const double angle = r.Attr12 / 10.0 * kPi / 180.0;
    // Heights from a file: 0 or less, or beyond any paper, write nothing.
    const int32_t height = r.Attr20;
    if (height <= 0 || height > 1000) return;
    const double H = height * P.Scale;
    const std::vector<std::string> lines = CommaLines(r.Text.str());
    size_t longest = 0;
    for (const std::string& l : lines) longest = std::max(longest, l.size());
    // The width is estimated at half a text height per byte of the longest line. Ten bytes at a
    // height H of 300 give 1500. It sets both the alignment anchor and the length of the line
    // drawn under the text.
    const double W = static_cast<double>(longest) * H / 2;
    const Byte align = r.Attr24;  // 0 right, 1 centre, 2 left
    // Each line is anchored at the right end, the middle or the left end of that width, and align
    // - 1 below passes the matching -1, 0 or 1.
    const double along = align == 0 ? W : align == 1 ? std::floor(W / 2) : 0;
    TPoint2D origin = r.P2;
    for (const std::string& l : lines) {
        const TPoint2D a{origin.X + along * std::cos(angle), origin.Y + along * std::sin(angle)};
        DrawMemberTextPlain(Canvas, l, c, P.Scale, height, a, angle, static_cast<int32_t>(align) - 1, -1, nullptr,
                            "");
        // The next line starts one text height away at a right angle to the writing direction,
        // downwards at angle 0. After the loop origin lies one height beyond the last line's
        // start, and the leader's line below depends on that.
        origin = {origin.X + H * std::cos(angle - kPi / 2), origin.Y + H * std::sin(angle - kPi / 2)};
    }
    if (leader) {
        const int32_t L = ItemStyle(P, item), Wd = ItemWidth(P, item);
        DrawStyledLine(Canvas, r.P1, r.P2, nullptr, L, Wd);
        // This stroke runs under the text block along the writing direction: with three lines, H
        // of 300 and angle 0 it lies 900 below P2.
        DrawStyledLine(Canvas, origin, {origin.X + W * std::cos(angle), origin.Y + W * std::sin(angle)}, nullptr, L,
                       Wd);
        // When both leader ends coincide there is no direction for the arrow to follow.
        if ((r.Attr11 & 4) != 0 && !Pt_IsNear(r.P1, r.P2)) {
            // Two strokes of 3 printed millimetres, so the arrow keeps its size on paper.
            const double len =
                ScaleLenFromRange(PaperMmToPixels(3, P.WorldRect, P.PixelSize), P.WorldRect, P.PixelSize);
            const double towards = std::atan2(r.P2.Y - r.P1.Y, r.P2.X - r.P1.X);
            // The strokes start at P1 and open 15° to either side of the direction to P2.
            for (double turn : {kPi / 12, -kPi / 12}) {
                const TPoint2D tip{r.P1.X + len * std::cos(towards + turn), r.P1.Y + len * std::sin(towards + turn)};
                DrawStyledLine(Canvas, r.P1, tip, nullptr, L, Wd);
            }
        }
    }
}

void DrawPlan_KouzouBlockLine(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TKouzouBlockLine& l = DrawnBuilding(P).Lists.KouzouBlockLine.GetItem(Index);
    if (!PlanPointSane(l.Seg.P1) || !PlanPointSane(l.Seg.P2)) return;
    SetPenColour(Canvas, ElementColour(P, 31, 0, static_cast<uint32_t>(l.Flags)));
    DrawStyledLine(Canvas, l.Seg.P1, l.Seg.P2, nullptr, ItemStyle(P, 141), ItemWidth(P, 141));
}

void DrawPlan_KouzouBlock(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TKouzouBlock& b = DrawnBuilding(P).Lists.KouzouBlock.GetItem(Index);
    std::vector<TPoint2D> ring;
    for (const TPoint3D& q : b.Outline) {
        if (!PlanValueSane(q.X) || !PlanValueSane(q.Y)) return;
        ring.push_back({q.X, q.Y});
    }
    if (ring.size() >= 2 && (ring.front().X != ring.back().X || ring.front().Y != ring.back().Y))
        ring.push_back(ring.front());
    // The outline is coloured without the block's mark; the direction text further down passes
    // b.Mark and so may differ.
    SetPenColour(Canvas, ElementColour(P, 32, 0, static_cast<uint32_t>(b.Flags)));
    const TDrawPtnParam& it = DrawItem(P, 142);
    if (ring.size() >= 2) DrawStyledPolyline(Canvas, ring, nullptr, it.Values[0], it.Values[1]);
    const TPoint2D a = b.LabelSeg.P1, c = b.LabelSeg.P2;
    // Both the cross and the text are placed from these two points, so a bad one ends the drawing
    // after the outline.
    if (!PlanPointSane(a) || !PlanPointSane(c)) return;
    // Here the value 0 turns the cross on. The two points are opposite corners of an upright
    // rectangle, and swapping their Y values gives the second diagonal.
    if (it.Values[2] == 0) {
        DrawStyledLine(Canvas, a, c, nullptr, it.Values[3], it.Values[4]);
        DrawStyledLine(Canvas, {a.X, c.Y}, {c.X, a.Y}, nullptr, it.Values[3], it.Values[4]);
    }
    if (!DrawItemShown(P, 285)) return;
    const TDrawPtnParam& t = DrawItem(P, 285);
    const TColor colour = ElementColour(P, 32, b.Mark, static_cast<uint32_t>(b.Flags));
    SetPenColour(Canvas, colour);
    // The text stands at the midpoint of the label segment, which is where the two diagonals
    // cross.
    DrawFramedLabel(Canvas, {(a.X + c.X) / 2, (a.Y + c.Y) / 2}, t.Values[0], P.Scale, t.Values[1], t.Values[4],
                    t.Values[3], colour, t.Values[2], 0, 0, KouzouBlockDirectionText(b.LayoutDir));
}

void DrawPlan_FlplBeamLoad(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TFlplBeamLoad& f = DrawnBuilding(P).Lists.FlplBeamLoad.GetItem(Index);
    // The corners the picker tests, closed.
    std::vector<TPoint2D> ring = FloorBeamLoadCorners(f);
    for (const TPoint2D& q : ring)
        if (!PlanPointSane(q)) return;
    // The size test must come before front(), which an empty ring does not have.
    if (ring.size() < 2) return;
    ring.push_back(ring.front());
    SetPenColour(Canvas, ElementColour(P, 125, 0, static_cast<uint32_t>(f.Flags)));
    DrawStyledPolyline(Canvas, ring, nullptr, ItemStyle(P, 145), ItemWidth(P, 145));
}
