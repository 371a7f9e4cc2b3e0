/*
 * Draws bolts and joint hardware on a plan. DrawBoltRecsOfMember picks the bolt records of a host
 * member and DrawPlan_BoltRec draws symbol and label; DrawPlan_Bolt finds the end records of a
 * member and DrawShikuEnd draws their slots; DrawPlan_LineMemberEnds puts a triangle where a
 * member end meets its receiver. Shapes are built from polar steps along and across the member's
 * direction. Lengths are in hundredths of a millimetre, angles in radians except where an outline
 * call takes tenths of a degree.
 */
#include "drawing/elements/bolt_drawing.h"

#include <cmath>
#include <optional>

#include "core/keisan/keisan_example.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/params/joint_label_sources.h"
#include "drawing/pass/joint_labels.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/params/styled_lines.h"
#include "drawing/pass/text_move_picks.h"
#include "drawing/overlays/wall_quantity_overlays.h"
#include "geometry/ex_canvas.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/sample_shapes.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"

// Height of the triangle and half its base: 10000 gives one 100 mm high on a 200 mm base.
double gCounterboreSize = 10000;
// When true, every triangle of DrawPlan_LineMemberEnds gets the inner stroke pair, whatever its
// end code.
bool gDoubleCounterbore = false;

namespace {

constexpr double kPi = 3.14159265358979323846;

// N points give N - 1 sides, and Closed adds the one back to the start. Five-point outlines
// already repeat their first corner and are passed as not closed.
void DrawSides(TExCanvas& Canvas, const TPoint2D* Q, int N, bool Closed, int32_t Style, int32_t Width) {
    for (int i = 0; i + 1 < N; ++i) DrawStyledLine(Canvas, Q[i], Q[i + 1], nullptr, Style, Width);
    if (Closed) DrawStyledLine(Canvas, Q[N - 1], Q[0], nullptr, Style, Width);
}

// A 16 mm bar from A to B drawn as its two long sides.
void DrawBar(TExCanvas& Canvas, const TPoint2D& A, const TPoint2D& B) {
    TPoint2D q[5];
    MemberOutline(A, B, 1600, q, 0, 0);
    DrawStyledLine(Canvas, q[0], q[1], nullptr, 0, 1);
    DrawStyledLine(Canvas, q[2], q[3], nullptr, 0, 1);
}

// Where the triangle's tip goes and the direction in which it points.
struct TReceiver {
    TPoint2D Mark;
    double Angle;
};

// The end point bears on a line member A-B of width W at level Z when it
// lies in its outline, at its height and square to it.
std::optional<TReceiver> OnLineMember(const TPoint2D& A, const TPoint2D& B, double W, double Z, double Level,
                                      const TPoint2D& End, double OwnAngle) {
    if (!PlanPointSane(A) || !PlanPointSane(B) || !PlanValueSane(W) || W <= 0) return std::nullopt;
    if (!EqualEps(Z, Level, 1e-4)) return std::nullopt;
    TPoint2D q[5];
    MemberOutline(A, B, W, q, 0, 0);
    if (Poly_PointInside(End, q, 4) <= 0) return std::nullopt;
    const double theirs = Pt_Angle(A.X, A.Y, B.X, B.Y);
    // The difference between the two directions in tenths of a degree, so that a right angle is
    // 900.
    const int32_t diff = static_cast<int32_t>(std::lround((OwnAngle - theirs) * 1800 / kPi));
    if (IntModTol(diff, 900) != 0) return std::nullopt;
    // The foot must also fall between A and B. The mark then moves from the end point onto the
    // receiver's axis, while the angle remains the arriving member's own.
    if (!FootOnSegment(A, B, End)) return std::nullopt;
    return TReceiver{Pt_ProjectOnLine(A, B, End), OwnAngle};
}

// The member-end bolt record has no bolt position offset, washer byte or
// per-slot end flags of its own; the symbols read them from these fields.
// Offset (along, across; + across is to the right of the member): the core
// offset across.
TPoint2D BoltOffset(const TShikuEndRec& R) { return {0, R.CoreOffset}; }
// The washer bar of the plate slots 0 and 1.
bool PlateWasher(const TShikuEndRec& R, int Slot) { return R.PartnerCounterbore.get(static_cast<size_t>(Slot)) != 0; }
// The two line ends of the pull-bolt slots 2..5: at the own member, far end.
bool OwnEndWasher(const TShikuEndRec& R, int Slot) { return R.OwnCounterbore.get(static_cast<size_t>(Slot)) != 0; }
// Reads the same field as PlateWasher; the slot ranges 2..5 and 0..1 keep the two uses apart.
bool FarEndWasher(const TShikuEndRec& R, int Slot) { return R.PartnerCounterbore.get(static_cast<size_t>(Slot)) != 0; }
// Bolt kinds of a joint end's slots: 羽子板 bolts, and the pull bolts
// (片引き・両引き) of every other kind.
constexpr Byte cBoltKindHagoita = 0;
// Bolt kind drawn with the round (spectacle) washer.
constexpr Byte cBoltKindRoundWasher = 4;

// The strokes of one slot's symbol.
struct TSlotSegments {
    // The fullest slots use 9 entries: one line and two strips of four sides. Add throws beyond
    // 11, so a symbol with more strokes needs a larger array.
    alignas(8) TSegment2D Seg[11];
    int Count = 0;
    void Add(const TPoint2D& A, const TPoint2D& B) {
        if (Count >= 11) throw ERangeError("Range check error");
        Seg[Count++] = {A, B};
    }
    // A strip of width W from A to B, its four sides.
    void Strip(const TPoint2D& A, const TPoint2D& B, double W) {
        alignas(8) TPoint2D q[5];
        MemberOutline(A, B, W, q, 0, 0);
        for (int i = 0; i < 4; ++i) Add(q[i], q[i + 1]);
    }
};

// Kind 0 adds figure 27-0 and every other kind 27-1 to the calculation examples.
void AddBoltFigure(Byte Kind) {
    if (Kind != cBoltKindHagoita) {
        AddCalcFigure(27, 1, "片引き・両引きボルト", [](TList_KeisanExampleZumen& z) {
            alignas(8) TPoint2D q[5];
            DefaultRectOutline100(q);
            for (int i = 0; i < 4; ++i) z.AddLine(0, 1, q[i].X, q[i].Y, q[i + 1].X, q[i + 1].Y);
            z.AddLine(0, 1, 0, 0, 30000, 0);
        });
    } else {
        AddCalcFigure(27, 0, "羽子板ボルト", [](TList_KeisanExampleZumen& z) {
            z.AddLine(0, 1, 0, 0, 35000, 0);
            z.AddLine(0, 1, 0, 0, 0, 15000);
        });
    }
}

// Draws the hardware at one end of a member. R.End selects the joint, and theta points from it
// into the member, so theta + kPi leads out through the partner. Slots 0 and 1 are plates on the
// axis, 2 to 5 pull bolts beside the member, and 6 and 7 a short plate on one side with its bolt
// line.
void DrawShikuEnd(TExCanvas& Canvas, const TShikuEndRec& R, const TDrawParam& P) {
    SetPenColour(Canvas, ElementColour(P, 178, R.Mark, R.Flags));
    if (TPen* pen = Canvas.GetPen()) {
        pen->SetStyle(psSolid);
        pen->SetMode(pmCopy);
        pen->SetWidth(1);
    }
    const int32_t style = ItemStyle(P, 127), width = ItemWidth(P, 127);
    Double w = 0, d = 0;
    GetMemberSection(DrawnBuilding(P), R.Member, w, d);
    TSegment2D line{};
    GetMemberLine(DrawnBuilding(P), R.Member, line);
    if (!PlanPointSane(line.P1) || !PlanPointSane(line.P2) || !PlanValueSane(w)) return;
    const TPoint2D joint = R.End ? line.P2 : line.P1, other = R.End ? line.P1 : line.P2;
    const double theta = Pt_Angle(joint.X, joint.Y, other.X, other.Y);
    const double half = w / 2;
    const TPoint2D offset = BoltOffset(R);
    const TPoint2D base = Pt_Polar(Pt_Polar(joint, theta, offset.X), theta - kPi / 2, offset.Y);
    // The inner end of the plate, 150 mm into the member from the base point.
    const TPoint2D bolt = Pt_Polar(base, theta, 15000);
    // Left and right faces as seen along the member turned into the right half-plane.
    const bool turned = GreaterEps(theta, kPi / 2, 1e-7) && LessEqEps(theta, kPi * 3 / 2, 1e-7);
    for (int slot = 0; slot < 8; ++slot) {
        const size_t k = static_cast<size_t>(slot);
        if (R.InUse.get(k) == 0) continue;
        const Integer partner = R.Partner.get(k);
        Double pw = 0, pd = 0;
        GetMemberSection(DrawnBuilding(P), partner, pw, pd);
        // A partner without a usable width counts as width 0, so the slot is still drawn, measured
        // from the joint itself.
        if (!PlanValueSane(pw)) pw = 0;
        const double near = MemberLengthAt(DrawnBuilding(P), joint, other, partner);
        // These slots are drawn in line style 3 in place of the item's own; slot 7 is not among
        // them.
        const bool lower = slot == 1 || slot == 3 || slot == 5;
        const Byte kind = R.BoltKind.get(k);
        // The side is swapped for turned members so that a slot stays on the same side of the
        // drawing from either end. Slot 2 has side 1: at theta 0 it lies at +90°, and at theta
        // 180° side becomes -1, which again gives +90°.
        double side = (slot == 2 || slot == 3 || slot == 6) ? 1 : -1;
        if (turned) side = -side;
        TSlotSegments segs;
        if (slot <= 1) {
            segs.Strip(base, bolt, slot == 0 ? 8000 : 3000);
            if (kind == cBoltKindRoundWasher) {
                const double r = slot == 0 ? 1500 : 800;
                // Going back 15000 from the bolt point returns to the base, and pw / 2 more
                // reaches the partner's far face when the joint is on its axis. Taking off r makes
                // the circle touch that face from inside: with pw 10500 and r 1500 its centre is
                // 3750 past the base.
                const TPoint2D c = Pt_Polar(bolt, theta + kPi, pw / 2 + 15000 - r);
                DrawArcWithPen(Canvas, lower ? 3 : style, width, c.X, c.Y, r, 0, 2 * kPi);
                // The bolt line runs 50 mm beyond the partner's far face.
                segs.Add(bolt, Pt_Polar(bolt, theta + kPi, pw / 2 + 20000));
            }
            if (PlateWasher(R, slot)) {
                // The washer bar starts at that far face and lies outside it, 21 mm thick and 50
                // mm wide for slot 0, half of that for slot 1.
                const TPoint2D f = Pt_Polar(bolt, theta + kPi, pw / 2 + 15000);
                segs.Strip(f, Pt_Polar(f, theta + kPi, slot == 0 ? 2100 : 1050), slot == 0 ? 5000 : 2500);
            }
        } else if (slot <= 5) {
            const bool upper = slot == 2 || slot == 4;
            // The upper bolts run 50 mm off the member's face and the lower ones 100 mm. As their
            // own ends differ by 50 mm too, two bolts on one side do not cover each other.
            const double lat = half + (upper ? 5000 : 10000);
            // The same measurement as near, but taken from the joint away from the member, which
            // gives the length on the partner's other side.
            const double far = MemberLengthAt(DrawnBuilding(P), joint, Pt_Polar(joint, theta + kPi, 100), partner);
            const TPoint2D a = Pt_Polar(Pt_Polar(joint, theta + kPi, far), theta + side * kPi / 2, lat);
            const TPoint2D b = Pt_Polar(Pt_Polar(joint, theta, near + (upper ? 20000 : 25000)), theta + side * kPi / 2, lat);
            segs.Add(a, b);
            // The order, own end first and then far end, must match that of the washers array.
            const TPoint2D ends[2] = {b, a};
            const bool washers[2] = {OwnEndWasher(R, slot), FarEndWasher(R, slot)};
            for (int e = 0; e < 2; ++e)
                if (washers[e]) segs.Strip(Pt_Polar(ends[e], theta, -1050), Pt_Polar(ends[e], theta, 1050), 5000);
        } else {
            // Half the member's width plus half the plate's 5500, so the plate lies with one edge
            // along the member's side.
            const TPoint2D p = Pt_Polar(bolt, theta + side * kPi / 2, half + 2750);
            const TPoint2D c1 = Pt_Polar(p, theta, 1500);
            segs.Strip(c1, Pt_Polar(c1, theta, 5500), 5500);
            segs.Add(p, Pt_Polar(p, theta + kPi, pw / 2 + 20000));
        }
        for (int i = 0; i < segs.Count; ++i)
            DrawStyledLine(Canvas, segs.Seg[i].P1, segs.Seg[i].P2, nullptr, lower ? 3 : style, width);
        if (TPen* pen = Canvas.GetPen()) pen->SetStyle(psSolid);
        AddBoltFigure(kind);
    }
}

}  // namespace

// t is the place of the foot along the line, 0 at A and 1 at B: A (0,0), B (1000,0) and P (250,40)
// give 0.25. The division by 100 cancels out in t. A line without length has no foot and gives
// false, and the tolerance is a share of the length, not a distance.
bool FootOnSegment(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const TPoint2D a{A.X / 100, A.Y / 100}, b{B.X / 100, B.Y / 100}, p{P.X / 100, P.Y / 100};
    const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
    if (len2 <= 0) return false;
    const double t = ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2;
    return GreaterEqEps(t, 0, 1e-4) && LessEqEps(t, 1, 1e-4);
}

// The tip is at Point and the triangle opens in the direction of Angle, its base S away and S to
// either side.
void DrawBoltTriangle(TExCanvas& Canvas, const TPoint2D& Point, double Angle) {
    const double S = gCounterboreSize;
    const TPoint2D b = Pt_Polar(Point, Angle, S);
    const TPoint2D q[3] = {Point, Pt_Polar(b, Angle - kPi / 2, S), Pt_Polar(b, Angle + kPi / 2, S)};
    DrawSides(Canvas, q, 3, true, 0, 1);
}

void DrawPlan_BoltRec(TExCanvas& Canvas, Integer Index, const TDrawParam& P) {
    BuildingModel& m = DrawnBuilding(P);
    // The flag goes into the table before the copy is taken, so r.Flags below already carries it.
    m.Bolts[Index].Flags |= cFlagDrawn;
    const TBoltRec r = m.Bolts[Index];
    SetPenColour(Canvas, ElementColour(P, (r.Flags & 64) ? 188 : 184, 0, r.Flags));
    const TPoint2D at{r.X, r.Y};
    if (!PlanPointSane(at)) return;
    TSegment2D line{};
    GetMemberLine(m, r.Host, line);
    TBuzaiInfoRec info{};
    GetMemberInfo(m, r.Host, info);
    // An unusable width becomes 0, which draws the bar without length but keeps the label.
    const double W = PlanValueSane(info.W) ? info.W : 0;
    double angle = Pt_Angle(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y);
    const Byte sub = r.Side;
    const double ratio = r.Params.get(0), offset = r.Params.get(1);
    switch (r.Code) {
        case 31: {
            // Taking half a turn off gives the same bar and triangle side whichever way the host
            // was drawn: 270° becomes 90°.
            if (angle >= kPi) angle -= kPi;
            const TPoint2D a = Pt_Polar(at, angle + kPi / 2, W / 2), b = Pt_Polar(at, angle - kPi / 2, W / 2);
            DrawBar(Canvas, a, b);
            // The first parameter works as a switch here: exactly 1 adds the triangle.
            if (ratio == 1) DrawBoltTriangle(Canvas, at, angle + (sub == 3 ? kPi / 2 : -kPi / 2));
            break;
        }
        case 44: {
            // A square of 30 mm, or 60 mm for any side value but 0, turned with the host.
            // PointMemberOutline takes the angle in tenths of a degree.
            const double s = sub == 0 ? 3000 : 6000;
            TPoint2D q[5];
            PointMemberOutline(at, q, s, s, angle * 1800 / kPi);
            DrawSides(Canvas, q, 5, false, 0, 1);
            break;
        }
        case 45: {
            // Across the member at the bolt point, moved by the offset.
            const double side = (sub & 1) ? -1 : 1;
            const TPoint2D c = Pt_Polar(at, angle, side * offset);
            const TPoint2D a = Pt_Polar(c, angle + kPi / 2, W / 2), b = Pt_Polar(c, angle - kPi / 2, W / 2);
            DrawBar(Canvas, a, b);
            // The tip is at the bar's end b. Without bit 1 the triangle opens away from the host,
            // with it back across the host.
            if (ratio == 1) DrawBoltTriangle(Canvas, b, angle + ((sub & 2) ? kPi / 2 : -kPi / 2));
            break;
        }
        case 62: {
            // The 150 mm strip runs along the host from the bolt point, backwards when Side is 1.
            const double a = sub == 1 ? angle + kPi : angle;
            TPoint2D q[5];
            MemberOutline(at, Pt_Polar(at, a, 15000), 3000, q, 0, 0);
            DrawSides(Canvas, q, 5, false, 0, 1);
            break;
        }
        // A code without a symbol still gets its label below.
        default: break;
    }
    TPoint2D lead, e1, e2;
    const Integer id = cBoltBase + r.BoltNo;
    const double size = DrawItem(P, 181).Values[0];
    // Only labels that were drawn join the list of drawn labels.
    if (!DrawBoltLabel(Canvas, id, size, P.Scale, P, lead, e1, e2, true)) return;
    DrawnLabels().push_back(BoltLabel(id, size));
}

// Codes 31, 44 and 45 follow the auxiliary item 183 and all others the joint item 181; codes above
// 64 are not drawn. Record numbers start at 1.
void DrawBoltRecsOfMember(TExCanvas& Canvas, Integer OfsID, const TDrawParam& P) {
    const bool joints = DrawItemShown(P, 181), auxiliary = DrawItemShown(P, 183);
    if (!joints && !auxiliary) return;
    BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.Bolts.Count(); ++i) {
        const TBoltRec r = m.Bolts[i];
        if (r.Host != OfsID) continue;
        const bool aux = r.Code == 31 || r.Code == 44 || r.Code == 45;
        if (r.Code <= 64 && (aux ? auxiliary : joints)) DrawPlan_BoltRec(Canvas, i, P);
    }
}

// Looks for the member that receives this end and puts the triangle there, or at the end point
// itself when there is none. Sills and sleepers are searched on storey 1 only, then Rosu, beams
// and columns; the first hit stops the search, so this order decides between overlapping members.
// End codes from 128 draw nothing.
void DrawPlan_LineMemberEnds(Byte EndCode, TExCanvas& Canvas, bool Highlight, Byte Storey, const TPoint2D& EndPoint,
                             const TPoint2D& OtherPoint, double Level, double, const TDrawParam& P) {
    if (EndCode >= 128 || !PlanPointSane(EndPoint) || !PlanPointSane(OtherPoint)) return;
    const BuildingModel& m = DrawnBuilding(P);
    // The member's own direction, pointing out of it through the end.
    const double own = Pt_Angle(OtherPoint.X, OtherPoint.Y, EndPoint.X, EndPoint.Y);
    // Up to level 6 the height is counted from that level; above it Z is taken as it stands.
    auto level = [&](Byte L, double Z) { return L <= 6 ? m.LevelHeight(L) + Z : Z; };
    std::optional<TReceiver> rec;
    if (Storey == 1) {
        for (int32_t i = 1; i <= m.Sills.Count() && !rec; ++i) {
            const TSillRec s = m.Sills[i];
            rec = OnLineMember(s.Line.P1, s.Line.P2, s.Width, level(1, s.Z), Level, EndPoint, own);
        }
        for (int32_t i = 1; i <= m.Sleepers.Count() && !rec; ++i) {
            const TSillRec s = m.Sleepers[i];
            rec = OnLineMember(s.Line.P1, s.Line.P2, s.Width, level(1, s.Z), Level, EndPoint, own);
        }
    }
    for (int32_t i = 1; i <= m.Rosu.Count() && !rec; ++i) {
        const TRosuRec s = m.Rosu[i];
        rec = OnLineMember(s.P1, s.P2, s.Width, level(s.Floor, s.Z1), Level, EndPoint, own);
    }
    for (int32_t i = 1; i <= m.Beams.Count() && !rec; ++i) {
        const TBeamRec s = m.Beams[i];
        rec = OnLineMember(s.Line.P1, s.Line.P2, s.Width, level(s.Floor, s.Z), Level, EndPoint, own);
    }
    for (int32_t i = 1; i <= m.Columns.Count() && !rec; ++i) {
        const TColmRec c = m.Columns[i];
        if (!PlanPointSane(c.Pos) || !PlanValueSane(c.Width) || !PlanValueSane(c.Depth) || !PlanValueSane(c.Angle))
            continue;
        TPoint2D q[5];
        PointMemberOutline(c.Pos, q, c.Width, c.Depth, c.Angle);
        // A column needs only to contain the end in plan, with no test of height or angle, and the
        // mark goes to its centre.
        if (Poly_PointInside(EndPoint, q, 4) > 0) rec = TReceiver{c.Pos, own};
    }
    const TPoint2D mark = rec ? rec->Mark : EndPoint;
    const double phi = rec ? rec->Angle : own;
    SetPenColour(Canvas, ElementColour(P, 176, 0, Highlight ? 2u : 0u));
    const int32_t style = ItemStyle(P, 129), width = ItemWidth(P, 129);
    const double S = gCounterboreSize;
    // phi points out of the member, so the base lies half a turn back from the tip, over the
    // member's own end.
    const TPoint2D b = Pt_Polar(mark, phi + kPi, S);
    const TPoint2D q[3] = {mark, Pt_Polar(b, phi - kPi / 2, S), Pt_Polar(b, phi + kPi / 2, S)};
    DrawSides(Canvas, q, 3, true, style, width);
    if (EndCode == 2 || gDoubleCounterbore) {
        // The second pair of strokes meets a third of S behind the tip and ends on the base at two
        // thirds of S to each side: 3333 and 6667 for S 10000.
        const TPoint2D inner = Pt_Polar(mark, phi + kPi, S / 3);
        DrawStyledLine(Canvas, Pt_Polar(b, phi + kPi / 2, 2 * S / 3), inner, nullptr, style, width);
        DrawStyledLine(Canvas, inner, Pt_Polar(b, phi - kPi / 2, 2 * S / 3), nullptr, style, width);
    }
}

// The end records carry a member's id, not its index, so the index is translated first and 0 means
// there is nothing to draw. The search runs through all records because a member can have one for
// each end.
void DrawPlan_Bolt(TExCanvas& Canvas, Integer OfsIndex, const TDrawParam& P) {
    const BuildingModel& m = DrawnBuilding(P);
    const int32_t n = m.ShikuEnds.Count();
    if (n == 0) return;
    const Integer id = MemberIdFromIndex(m, OfsIndex);
    if (id == 0) return;
    for (int32_t i = 1; i <= n; ++i) {
        if (m.ShikuEnds[i].Member != id) continue;
        const TShikuEndRec r = m.ShikuEnds[i];
        DrawShikuEnd(Canvas, r, P);
    }
}
