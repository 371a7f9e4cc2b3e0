/*
 * Draws the roof items of the plan, one record per call: eave lines, faces, struts, framing
 * members, rafters, boards, panels, soffits and inclined ceilings. A call reads its record from
 * the building the draw parameters select, checks view, face visibility or outline data as the
 * item needs, sets the pen colour and then strokes lines in the style and width of a numbered
 * drawing item. Rafter names and calculation results come through callbacks kept in one shared
 * store, which must be installed before painting for the finish figure and rafter texts to appear.
 * Faces, struts and rafters also add calculation figures.
 */
#include "drawing/elements/roof_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/settings/environment_globals.h"
#include "core/keisan/keisan_example.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "drawing/texts/area_hatching.h"
#include "drawing/elements/bolt_drawing.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/texts/member_texts.h"
#include "drawing/params/styled_lines.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "geometry/ex_canvas.h"
#include "geometry/face_list.h"
#include "geometry/key_guard.h"
#include "geometry/point_lists.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/canvas.h"
#include "platform/service_seams.h"
#include "model/tables/element_records.h"
#include "model/access/generated_regions.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The one store behind the setter, the getter and the face drawing. As a function-local static it
// is built on first use, so it does not depend on the initialisation order of other globals.
TRoofDrawSources& Sources() {
    static TRoofDrawSources s;
    return s;
}

// The high bit of GetKeyState means the key is down; the low bit is the toggle state and is masked
// out. Both keys must be down.
bool ShiftCtrlHeld() {
    return (GetKeyState(VK_SHIFT) & 0x8000) != 0 && (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

// A point count of a record within its capacity Max; a count from a
// damaged file gives 0, so the record is skipped instead of stopping the paint.
int32_t SaneCount(Integer Count, int32_t Max) { return Count < 0 || Count > Max ? 0 : Count; }

// The first Count points of a record outline, checked for plan values.
template <class Array>
bool CopyOutline(const Array& A, int32_t Count, std::vector<TPoint2D>& Out) {
    // A false result leaves in Out the points before the bad one, so callers must drop the list
    // instead of drawing it. A Count of 0 succeeds with an empty list.
    Out.clear();
    for (int32_t i = 0; i < Count; ++i) {
        const TPoint2D p = A[static_cast<size_t>(i)];
        if (!PlanPointSane(p)) return false;
        Out.push_back(p);
    }
    return true;
}

// Strokes the points as given, without closing them: a closed outline must repeat its first point
// at the end. Fewer than two points draw nothing.
void DrawChain(TExCanvas& Canvas, const std::vector<TPoint2D>& Pts, int32_t Style, int32_t Width) {
    if (Pts.size() >= 2) DrawStyledPolyline2(Canvas, Pts, nullptr, Style, Width);
}

// The face of member kind Kind with face number FaceNo, drawn only when it
// exists and is shown.
bool FaceGate(const BuildingModel& Building, Byte Kind, Word FaceNo) {
    // Face numbers are looked up within the category of the member kind, so the number alone does
    // not identify a face.
    const int32_t f = FindRoofFace(Building, RoofMemberCategory(Kind), FaceNo);
    return f > 0 && RoofFaceIsShown(Building, f);
}

// The point at distance Len from P in direction Angle, in radians.
TPoint2D Polar(const TPoint2D& P, double Angle, double Len) {
    return {P.X + Len * std::cos(Angle), P.Y + Len * std::sin(Angle)};
}

// Outline of a roof member's shape record, or its bare centre line while
// Shift and Ctrl are held.
bool MemberShape(const TRosuExtRec& Ext, int32_t MaxPoints, const TPoint2D& A, const TPoint2D& B,
                 std::vector<TPoint2D>& Out) {
    // The keys are tested before the point count, so the centre line replaces the outline even
    // when the record's outline could not be used.
    if (ShiftCtrlHeld()) {
        Out = {A, B};
        return true;
    }
    const int32_t n = SaneCount(Ext.PointCount, MaxPoints);
    if (n < 2) return false;
    return CopyOutline(Ext.Outline, n, Out);
}

}  // namespace

void SetRoofDrawSources(TRoofDrawSources S) {
    // The seam is noted as complete when both callbacks are set. This has to come before the move
    // below, which may leave S without its callbacks.
    NoteSeam("RoofDrawSources", S.RafterName && S.FaceCalc);
    Sources() = std::move(S);
}
const TRoofDrawSources& RoofDrawSources() { return Sources(); }

bool RoofFaceIsShown(const BuildingModel& m, Integer Index) {
    // Indexes are 1-based, and one outside the table counts as not shown, so a failed lookup
    // giving 0 can be passed in directly.
    if (Index < 1 || Index > m.RoofFaces.Count()) return false;
    return m.RoofFaces.Par(Index) != 0;
}

// Kinds 0 to 5 map to entries 135 to 140, so kind 3 gives 138; higher kinds share entry 141.
int32_t EaveLineColourEntry(Byte Kind) { return Kind <= 5 ? 135 + Kind : 141; }

// Pairs a colour entry with the drawing item that holds line style and width. Two kinds share item
// 112 under different colours, and an unlisted kind gets -1, which callers must test before using
// it as a colour entry.
TRoofMemberStyle RoofMemberStyleOfKind(Byte Kind) {
    switch (Kind) {
        case kKindMunagi: return {145, 112};
        case kKindMoya: return {146, 113};
        case kKindSumigi: return {147, 114};
        case kKindTanigi: return {148, 115};
        case kKindNoboriBari: return {149, 116};
        case kKindKorobidome: return {153, 120};
        case kKindTaruTsunagi: return {154, 112};
        default: return {-1, 112};
    }
}

// Outline must hold EdgeCount + 1 points, since each edge reads its end point too. For A = (0,0),
// B = (100,0) and a rectangle crossed at X = 0 and X = 100, E becomes (100,0) and S becomes (0,0),
// so the result runs from the A side to the B side. A single crossing also succeeds, with S and E
// equal.
bool ClipCentreLineToOutline(const TPoint2D& A, const TPoint2D& B, const TPoint2D* Outline, int32_t EdgeCount,
                             TPoint2D& S, TPoint2D& E) {
    bool haveS = false, haveE = false;
    double dS = 0, dE = 0;
    for (int32_t i = 0; i < EdgeCount; ++i) {
        TPoint2D x;
        if (Seg_Cross(A, B, Outline[i], Outline[i + 1], x) < 0) continue;
        const double fromA = std::hypot(x.X - A.X, x.Y - A.Y), fromB = std::hypot(x.X - B.X, x.Y - B.Y);
        // E is the crossing farthest from A and S the one farthest from B. The 1e-4 margin keeps
        // the first of nearly equal crossings, such as the two found where the line passes through
        // a corner shared by two edges.
        if (!haveE || fromA > dE + 1e-4) E = x, dE = fromA, haveE = true;
        if (!haveS || fromB > dS + 1e-4) S = x, dS = fromB, haveS = true;
    }
    return haveS && haveE;
}

void DrawPlan_RoofBody(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TKetaRec r = DrawnBuilding(P).Keta[Index];
    // The eave line has no width, so the view test gets no margin.
    if (!SegmentInView(P, r.P1, r.P2, 0)) return;
    SetPenColour(Canvas, ElementColour(P, EaveLineColourEntry(r.KetaKind), r.Mark, r.Flags));
    const TPoint2D line[] = {r.P1, r.P2};
    DrawStyledPolyline2(Canvas, line, nullptr, ItemStyle(P, 106), ItemWidth(P, 106));
}

void DrawPlan_RoofFace(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    const TRoofFaceRec r = m.RoofFaces[Index];
    const int32_t n = SaneCount(r.PointCount, 50);
    std::vector<TPoint2D> ring;
    // One point more than the count is read, because the outline carries its closing point after
    // the n corners. The count limit of 50 therefore means up to 51 stored points.
    if (n < 2 || !CopyOutline(r.Outline, n + 1, ring)) return;
    // A face that is not shown is still drawn, in entry 143 instead of 142. Rafters, boards and
    // panels on such a face are left out altogether.
    SetPenColour(Canvas, ElementColour(P, RoofFaceIsShown(DrawnBuilding(P), Index) ? 142 : 143, r.Mark, r.Flags));
    // Item 107 supplies the outline style and width in values 0 and 1, the hatch settings in 2 to
    // 4 and the hatch pitch in 5.
    const TDrawPtnParam& it = DrawItem(P, 107);
    const int32_t style = it.Values[0], width = it.Values[1];
    DrawChain(Canvas, ring, style, width);

    // The part of the face inside the wall-quantity diaphragm region of its
    // storey is hatched.
    if (n >= 3) {
        const bool generated = DrawsDerivedRows(P);
        for (int32_t i = 1; i <= m.Perimeters.Count(); ++i) {
            const TPerimeterRec g = m.Perimeters[i];
            if (g.RegionKind != kRegionWallQtyDiaphragm || g.Floor != r.Floor || !RegionOfThisPlan(g, generated))
                continue;
            const int32_t gn = g.PointCount;
            std::vector<TPoint2D> region;
            if (gn >= 3 && gn <= 40 && CopyOutline(g.Outline, gn + 1, region)) {
                // Both rings are closed exactly by copying their first point over the last, so a
                // slightly different stored closing point cannot leave a gap in the intersection.
                region[static_cast<size_t>(gn)] = region[0];
                ring[static_cast<size_t>(n)] = ring[0];
                // A pitch of 0 stands for 10. The pitch is multiplied by the drawing scale when
                // used: 10 at a scale of 100 gives a hatch spacing of 1000.
                const int32_t pitch = it.Values[5] == 0 ? 10 : it.Values[5];
                // The result rings stay in the polygon work area and are fetched one by one,
                // counted from 1. The work area may be freed only after the last one has been
                // read.
                const int32_t rings = Poly_Boolean(ring.data(), n, region.data(), gn, 1);
                for (int32_t k = 1; k <= rings; ++k) {
                    std::vector<TPoint2D> part;
                    int32_t high = 0;
                    Poly_GetP(k, part, high);
                    if (part.size() < 3) continue;
                    // The outline stroke does not close a ring by itself, so the first point is
                    // appended when the ends differ. Parts with fewer than three points were
                    // dropped just before.
                    if (part.front().X != part.back().X || part.front().Y != part.back().Y) part.push_back(part.front());
                    DrawChain(Canvas, part, style, width);
                    DrawAreaHatch(Canvas, it.Values[2], P.Scale * pitch, P.Scale, part,
                                  static_cast<int32_t>(part.size()), nullptr, it.Values[3], it.Values[4], nullptr);
                }
                Poly_FreeWork();
            }
            // The first matching region of the storey ends the search, even when its outline was
            // unusable and nothing was hatched.
            break;
        }
    }

    TRoofFaceCalc finish;
    // Added before the rafter checks below, so the finish figure does not depend on the face
    // having its own rafter information.
    if (Sources().FaceCalc && Sources().FaceCalc(Index, finish))
        AddFinishFigure(Canvas, 12, 0, OfsBaseValue(kBaseRoofFace) + r.FaceNo, 265, finish.FinishSymbol,
                        finish.FinishName, it, P);

    // Rafter direction across the eave line of the face's roof body, for a
    // face whose own rafter information is set.
    if (!DrawItemShown(P, 273) || r.UseRafterInfo == 0) return;
    const TRoofDrawSources& s = Sources();
    // A face whose roof body cannot be found gets no arrow, because the eave line is what gives
    // the direction.
    const int32_t body = FindKeta(m, r.KetaID);
    if (body == 0) return;
    const TKetaRec k = m.Keta[body];
    double angle;
    // The arrow stands at right angles to the eave line. An eave from (0,0) to (5000,0) has equal
    // Y values and gives 90 degrees; one parallel to the Y axis gives 0. A skewed eave line ends
    // the drawing here, without arrow or texts.
    if (EqualEps(k.P1.X, k.P2.X, 1e-4)) angle = 0;
    else if (EqualEps(k.P1.Y, k.P2.Y, 1e-4)) angle = kPi / 2;
    else return;
    const TPoint2D c = Poly_LabelPoint(n, ring.data(), 0);
    TPoint2D arrow[11];
    // The double arrow is a chain of 11 points, drawn as 10 separate segments.
    BuildDoubleArrow(c, arrow, angle, 50000, 4000);
    // A face line width of 0 is raised to 1 for the arrow alone; the outline keeps the width as
    // set.
    const int32_t aw = width == 0 ? 1 : width;
    for (int i = 0; i < 10; ++i) DrawStyledLine(Canvas, arrow[i], arrow[i + 1], nullptr, style, aw);
    AddCalcFigure(13, 0, "垂木方向", [&](TList_KeisanExampleZumen& z) {
        TPoint2D half[11];
        // The figure shows the arrow at half the plan size, around the origin and at angle 0, so
        // it looks the same for every face.
        BuildDoubleArrow({0, 0}, half, 0, 25000, 2000);
        for (int i = 0; i < 10; ++i) z.AddLine(style, aw, half[i].X, half[i].Y, half[i + 1].X, half[i + 1].Y);
    });
    TRoofFaceCalc calc;
    // Without a calculation record the arrow and its figure remain and just the four text lines
    // are left out.
    if (!s.FaceCalc || !s.FaceCalc(Index, calc)) return;
    const std::string rafter = s.RafterName ? s.RafterName(r.RafterMaterialCode) : std::string();
    const std::string lines[] = {Inner100ToStr(r.RafterWidth), Inner100ToStr(r.RafterDepth), rafter,
                                 "＠" + FloatToStrTrim(calc.RafterPitch)};
    // Four lines stacked across the arrow, centred on its middle.
    const TDrawPtnParam& t = DrawItem(P, 273);
    const double h = t.Values[2] > 0 ? t.Values[2] : 3;
    // The texts take the pen colour set for the face outline, so nothing in between may change the
    // pen for another purpose.
    const TColor colour = Canvas.GetPen() ? Canvas.GetPen()->Color() : clBlack;
    const double across = angle + kPi / 2;
    for (int i = 0; i < 4; ++i) {
        // The lines are 1.5 text heights apart. With h = 3 and a scale of 100 the offsets are 675,
        // 225, -225 and -675, symmetric about the label point.
        const TPoint2D at = Polar(c, across, (1.5 - i) * 1.5 * h * P.Scale);
        DrawMemberTextPlain(Canvas, lines[i], colour, P.Scale, h, at, angle, 0, 0, &t, "");
    }
}

void DrawPlan_RoofStrut(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    const TTukaRec r = m.Tuka[Index];
    const double R = gEnvSettings.ThroughColmRadius;
    // The ring radius serves as the view margin, so a strut whose centre is just outside the view
    // still shows the part of its ring that reaches in.
    if (!PointInView(P, r.Pos, R)) return;
    if (!PlanValueSane(r.Width) || !PlanValueSane(r.Depth) || !PlanValueSane(r.Angle)) return;
    // Four corners plus the first one repeated. The marks below rely on q[4] when they take side 4
    // as q[3] to q[4].
    TPoint2D q[5];
    PointMemberOutline(r.Pos, q, r.Width, r.Depth, r.Angle);
    SetPenColour(Canvas, ElementColourMaster(P, 144, r.Mark, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, 110);
    const int32_t style = it.Values[0], width = it.Values[1];
    // This flag selects the line width of the diagonals and adds a ring around the strut, both on
    // the plan and in the figure.
    const bool wins = r.HeadWins != 0;
    if (it.Values[2] == 0) {
        const int32_t xw = wins ? it.Values[3] : it.Values[4];
        DrawStyledLine(Canvas, q[1], q[3], nullptr, style, xw);
        DrawStyledLine(Canvas, q[0], q[2], nullptr, style, xw);
    }
    DrawRing(Canvas, q, style, width);
    if (wins && PlanValueSane(R) && R > 0) DrawArcWithPen(Canvas, style, width, r.Pos.X, r.Pos.Y, R, 0, 2 * kPi);
    AddCalcFigure(6, 0, "小屋束", [&](TList_KeisanExampleZumen& z) {
        // The figure uses a fixed square of side 10000, whatever the strut's own size and angle.
        const TPoint2D d[5] = {{-5000, -5000}, {5000, -5000}, {5000, 5000}, {-5000, 5000}, {-5000, -5000}};
        if (it.Values[2] == 0) {
            z.AddLine(style, width, d[1].X, d[1].Y, d[3].X, d[3].Y);
            z.AddLine(style, width, d[0].X, d[0].Y, d[2].X, d[2].Y);
        }
        for (int k = 0; k < 4; ++k) z.AddLine(style, width, d[k].X, d[k].Y, d[k + 1].X, d[k + 1].Y);
        if (!wins) return;
        if (gEnvSettings.StrutCircle) {
            z.AddCircle(style, width, 0, 0, 12000);
            return;
        }
        // Without the circle setting the ring becomes a hexagon. It starts at the top and steps by
        // 60 degrees, from 150 degrees at k = 1 to 450 at k = 6, which is the top again and closes
        // it.
        TPoint2D prev{0, 12000};
        for (int k = 1; k <= 6; ++k) {
            const double a = kPi / 2 + k * kPi / 3;
            const TPoint2D next{12000 * std::cos(a), 12000 * std::sin(a)};
            z.AddLine(style, width, prev.X, prev.Y, next.X, next.Y);
            prev = next;
        }
    });

    // Notch marks: the middle mark of a side brings its two neighbours.
    uint32_t bits = static_cast<uint32_t>(r.Reserved145);
    // Bits 1 to 12 hold the marks, three for each of the four sides, with the middle ones at 2, 5,
    // 8 and 11. Bit 5 alone (0x20) becomes bits 4 to 6 (0x70).
    if (bits & 0x1FFEu) {
        for (int b : {2, 5, 8, 11})
            if (bits & (1u << b)) bits |= (1u << (b - 1)) | (1u << (b + 1));
        // Drawing writes the completed marks back to the building's own record, since r is a copy.
        // Repeating it changes nothing more, because the neighbours are then already set.
        m.Tuka[Index].Reserved145 = static_cast<Integer>(bits);
        TSegment2D segs[20];
        // The shift moves the first mark from bit 1 to bit 0 for the run builder.
        const int32_t ns = BuildEdgeRuns(bits >> 1, q, 2500, segs, 20);
        for (int32_t i = 0; i < ns; ++i) DrawStyledLine(Canvas, segs[i].P1, segs[i].P2, nullptr, style, width);
    }
    // Edge mark on side 1..4: a stem out from the side's midpoint and a crossbar.
    if (r.Reserved143 >= 1 && r.Reserved143 <= 4) {
        const int sdx = r.Reserved143 - 1;
        const TPoint2D a = q[sdx], b = q[sdx + 1];
        const TPoint2D mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
        // Outwards is the side's direction turned by -90 degrees: a side running along +X has its
        // stem towards -Y. This depends on the corner order of q, as does the opposite turn used
        // for the side lines below.
        const double along = std::atan2(b.Y - a.Y, b.X - a.X), out = along - kPi / 2;
        // The stem starts 1000 clear of the side and is 3800 long; the crossbar at its far end
        // reaches 1500 to each side.
        const TPoint2D s1 = Polar(mid, out, 1000), s2 = Polar(s1, out, 3800);
        DrawStyledLine(Canvas, s1, s2, nullptr, style, width);
        DrawStyledLine(Canvas, s2, Polar(s2, along, 1500), nullptr, style, width);
        DrawStyledLine(Canvas, s2, Polar(s2, along + kPi, 1500), nullptr, style, width);
    }
    // Side lines: two opposite sides moved inwards by a fifth of the width.
    if (r.Reserved142 == 1 || r.Reserved142 == 2) {
        const double d = static_cast<double>(DivTol(static_cast<long double>(r.Width), 5, 1e-11L));
        // Code 1 takes the sides starting at corners 0 and 2, code 2 those at corners 1 and 3. A
        // width of 10500 moves both lines in by 2100.
        for (int sdx : {r.Reserved142 == 1 ? 0 : 1, r.Reserved142 == 1 ? 2 : 3}) {
            const TPoint2D a = q[sdx], b = q[sdx + 1];
            const double in = std::atan2(b.Y - a.Y, b.X - a.X) + kPi / 2;
            DrawStyledLine(Canvas, Polar(a, in, d), Polar(b, in, d), nullptr, style, width);
        }
    }
    // Direction arrow from a corner or side midpoint, turned with the strut.
    if (r.Reserved141 >= 1 && r.Reserved141 <= 8) {
        const int code = r.Reserved141;
        auto mid = [&](int i, int j) { return TPoint2D{(q[i].X + q[j].X) / 2, (q[i].Y + q[j].Y) / 2}; };
        TPoint2D base;
        // Codes go round the outline in steps of an eighth: odd codes start at a side midpoint,
        // even ones at a corner. The order must match the 45 degree steps of the angle below, or
        // arrows would no longer point away from their base.
        switch (code) {
            case 1: base = mid(1, 2); break;
            case 2: base = q[2]; break;
            case 3: base = mid(2, 3); break;
            case 4: base = q[3]; break;
            case 5: base = mid(3, 0); break;
            case 6: base = q[0]; break;
            case 7: base = mid(0, 1); break;
            default: base = q[1]; break;
        }
        // The strut angle is in tenths of a degree. An angle of 450 with code 3 gives 45 + 90 =
        // 135 degrees.
        const double a = r.Angle / 10 * kPi / 180 + (code - 1) * kPi / 4;
        // The shaft starts 5000 away from the outline and is 15000 long. The barbs lie 135 degrees
        // off its direction, so they point back from the tip.
        const TPoint2D s = Polar(base, a, 5000), tip = Polar(s, a, 15000);
        DrawStyledLine(Canvas, s, tip, nullptr, style, width);
        DrawStyledLine(Canvas, tip, Polar(tip, a + 3 * kPi / 4, 5000), nullptr, style, width);
        DrawStyledLine(Canvas, tip, Polar(tip, a - 3 * kPi / 4, 5000), nullptr, style, width);
    }
}

void DrawPlan_RoofMember(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    const TRosuRec r = m.Rosu[Index];
    // Half the width is the view margin, so a member stays visible while just its edge reaches
    // into the view.
    if (!SegmentInView(P, r.P1, r.P2, r.Width / 2)) return;
    std::vector<TPoint2D> shape;
    const int32_t ext = FindRosu(m, r.ID);
    if (ext > 0) {
        // A shape record that exists but cannot be used ends the drawing; the plain outline
        // further down is for members without a record.
        if (!MemberShape(m.Rosu.Par(ext), 31, r.P1, r.P2, shape)) return;
    } else if (ShiftCtrlHeld()) {
        shape = {r.P1, r.P2};
    } else if (r.Kind == kKindMunagi || r.Kind == kKindMoya || r.Kind == kKindNoboriBari || r.Kind == kKindKorobidome) {
        // Ridges, purlins, rising beams and roll stops have their plain
        // outline while no shape record is kept for them.
        if (!PlanValueSane(r.Width) || r.Width <= 0) return;
        TPoint2D q[5];
        MemberOutline(r.P1, r.P2, r.Width, q, 0, 0);
        shape.assign(q, q + 5);
    } else {
        // Other kinds without a shape record are not drawn, except as a centre line while the keys
        // are held.
        return;
    }
    const TRoofMemberStyle st = RoofMemberStyleOfKind(r.Kind);
    // Entry -1 must not reach the master colour lookup; such kinds take entry 13 through the
    // ordinary one.
    SetPenColour(Canvas, st.Entry < 0 ? ElementColour(P, 13, r.Mark, r.Flags)
                                      : ElementColourMaster(P, st.Entry, r.Mark, r.Flags));
    DrawChain(Canvas, shape, ItemStyle(P, st.Item), ItemWidth(P, st.Item));
    // Counterbores at both ends.
    if (!DrawItemShown(P, 129) || r.Floor > 6) return;
    // The end heights Z1 and Z2 are relative to the storey level, so the level is added before the
    // ends are drawn.
    const double base = m.LevelHeight(r.Floor);
    DrawPlan_LineMemberEnds(static_cast<Byte>(r.EndByte1), Canvas, r.Mark == 1 || (r.Flags & 4), r.Floor, r.P1, r.P2,
                            base + r.Z1, r.Depth, P);
    // The second call swaps the points so that the treated end comes first again, and tests flag
    // bit 8 where the first end tests bit 4. Mark 1 applies to both ends.
    DrawPlan_LineMemberEnds(static_cast<Byte>(r.EndByte2), Canvas, r.Mark == 1 || (r.Flags & 8), r.Floor, r.P2, r.P1,
                            base + r.Z2, r.Depth, P);
}

void DrawPlan_Rafter(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    const TTaruRec r = m.Taru[Index];
    if (!SegmentInView(P, r.P1, r.P2, r.Width / 2)) return;
    if (!FaceGate(DrawnBuilding(P), r.Kind, r.FaceNo)) return;
    const int32_t ext = FindTaru(m, r.ID);
    // A rafter without a shape record is not drawn, even while the keys are held.
    if (ext <= 0) return;
    std::vector<TPoint2D> shape;
    if (!MemberShape(m.Taru.Par(ext), 11, r.P1, r.P2, shape)) return;
    SetPenColour(Canvas, r.Kind == kKindTaru ? ElementColourMaster(P, 150, r.Mark, r.Flags)
                                      : ElementColour(P, 13, r.Mark, r.Flags));
    const TDrawPtnParam& it = DrawItem(P, 117);
    // A nonzero value 2 asks for the full outline. A shape of two points is already the bare
    // centre line and has no outline to clip against, so it takes the same path and returns before
    // the figure is added.
    if (it.Values[2] != 0 || shape.size() < 3) {
        DrawChain(Canvas, shape, it.Values[0], it.Values[1]);
        return;
    }
    TPoint2D s, e;
    // The closing point makes the edge count one less than the point count. When the centre line
    // meets no edge nothing is stroked, but the figure is still added.
    if (ClipCentreLineToOutline(r.P1, r.P2, shape.data(), static_cast<int32_t>(shape.size()) - 1, s, e))
        DrawStyledLine(Canvas, s, e, nullptr, it.Values[0], it.Values[1]);
    AddCalcFigure(7, 0, "垂木", [&](TList_KeisanExampleZumen& z) { z.AddLine(it.Values[0], it.Values[1], 0, 0, 0, 120000); });
}

void DrawPlan_RoofBoard(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    const TRoofBoardRec r = m.RoofBoards[Index];
    if (!SegmentInView(P, r.P1, r.P2, r.Width / 2)) return;
    if (!FaceGate(DrawnBuilding(P), r.Kind, r.FaceNo)) return;
    const int32_t ext = FindRoofBoard(m, r.ID);
    if (ext <= 0) return;
    std::vector<TPoint2D> shape;
    if (!MemberShape(m.RoofBoards.Par(ext), 7, r.P1, r.P2, shape)) return;
    // Kinds not named below keep entry 13 and item 118. Entry 13 also decides that the colour is
    // looked up without the master variant.
    int32_t entry = 13, item = 118;
    if (r.Kind == kKindHanakakushi) entry = 151;
    else if (r.Kind == kKindHafuShita) entry = 152, item = 119;
    SetPenColour(Canvas, entry == 13 ? ElementColour(P, 13, r.Mark, r.Flags)
                                     : ElementColourMaster(P, entry, r.Mark, r.Flags));
    DrawChain(Canvas, shape, ItemStyle(P, item), ItemWidth(P, item));
}

void DrawPlan_RoofPanel(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TRoplRec r = DrawnBuilding(P).Ropl[Index];
    if (!FaceGate(DrawnBuilding(P), r.Kind, r.FaceNo)) return;
    const bool region = r.Kind == kKindNojiArea;
    SetPenColour(Canvas, ElementColour(P, region ? 155 : 156, r.Mark, r.Flags));
    // The record keeps the point count less one.
    const int32_t n = static_cast<int32_t>(static_cast<int8_t>(r.PointCount)) + 1;
    // The stored count is read as a signed byte, so 255 means -1 and gives n = 0, which draws
    // nothing.
    if (n < 2) return;
    std::vector<TPoint2D> pts;
    // More than 21 points turn into a count of 0: the copy then succeeds with an empty list and
    // the chain is not drawn.
    if (!CopyOutline(r.Outline, SaneCount(n, 21), pts)) return;
    const int32_t item = region ? 121 : 122;
    DrawChain(Canvas, pts, ItemStyle(P, item), ItemWidth(P, item));
}

void DrawPlan_RoofPanelLine(TExCanvas& Canvas, Integer Index, Byte Kind, const TDrawParam& P) {
    const TRoofRec40 r = DrawnBuilding(P).RoofRec40[Index];
    // Lines with tag 2 are drawn whether or not their face exists or is shown; others need a shown
    // face.
    if (r.Tag != 2) {
        const int32_t f = FindRoofFace(DrawnBuilding(P), RoofMemberCategory(Kind), r.FaceNo);
        if (f == 0 || !RoofFaceIsShown(DrawnBuilding(P), f)) return;
    }
    if (!SegmentInView(P, r.P1, r.P2, 0)) return;
    int32_t entry = 13, item = 0;
    // Tag 1 overrides the colour of the kind, while the drawing item still follows the kind.
    if (r.Tag == 1) entry = 7;
    else if (Kind == kKindNojiGohan) entry = 156;
    else if (Kind == kKindNojiArea) entry = 155;
    if (Kind == kKindNojiGohan) item = 122;
    else if (Kind == kKindNojiArea) item = 121;
    // The colour is read straight from the environment table, so no mark or flag of the line
    // affects it. Monochrome output forces black.
    SetPenColour(Canvas, P.Monochrome ? clBlack : gEnvColors.at(static_cast<size_t>(entry)));
    DrawStyledLine(Canvas, r.P1, r.P2, nullptr, ItemStyle(P, item), ItemWidth(P, item));
}

namespace {

// The points of a list as a plan chain, closed when Close is set; false
// when a point is not a plan value.
bool ChainOf(const TList_Point3D& L, bool Close, std::vector<TPoint2D>& Out) {
    // The height Z is dropped. As with record outlines, a false result can leave a partial list
    // that must not be drawn.
    Out.clear();
    for (int32_t i = 0; i < L.Count(); ++i) {
        const TPoint3D q = L.Item(i);
        if (!PlanPointSane({q.X, q.Y})) return false;
        Out.push_back({q.X, q.Y});
    }
    // The ends are compared exactly, so a list that already repeats its first point gets no second
    // closing point.
    if (Close && Out.size() >= 2 && (Out.front().X != Out.back().X || Out.front().Y != Out.back().Y))
        Out.push_back(Out.front());
    return true;
}

}  // namespace

void DrawPlan_Soffit(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TNktn& item = DrawnBuilding(P).Lists.Nktn.GetItem(Index);
    // The range is checked before the number is narrowed to a Word; otherwise 65537 would wrap to
    // 1 and find an unrelated face.
    const int32_t f = item.RoofFaceNo >= 0 && item.RoofFaceNo <= 65535
                          ? FindRoofFace(DrawnBuilding(P), RoofMemberCategory(82), static_cast<Word>(item.RoofFaceNo))
                          : 0;
    const bool shown = f > 0 && RoofFaceIsShown(DrawnBuilding(P), f);
    // A soffit whose face is missing or not shown is still drawn, in entry 143, the colour of roof
    // faces that are not shown.
    SetPenColour(Canvas, ElementColour(P, shown ? 158 : 143, 0, static_cast<uint32_t>(item.Flags)));
    std::vector<TPoint2D> ring;
    // Each face is checked by itself, so one with an unusable point is skipped while the others
    // are drawn.
    for (int32_t k = 0; k < item.Faces.Count(); ++k)
        if (ChainOf(item.Faces.Face(k), true, ring)) DrawChain(Canvas, ring, ItemStyle(P, 107), ItemWidth(P, 107));
}

void DrawPlan_InclineCeiling(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    const TInclineCeilling& item = DrawnBuilding(P).Lists.InclineCeilling.GetItem(Index);
    SetPenColour(Canvas, ElementColour(P, 159, 0, static_cast<uint32_t>(item.Flags)));
    std::vector<TPoint2D> pts;
    // The points are drawn as an open chain; the outline closes only if the list itself repeats
    // its first point.
    if (ChainOf(item.Points, false, pts)) DrawChain(Canvas, pts, ItemStyle(P, 124), ItemWidth(P, 124));
}
