/*
 * Draws the load, shear, moment and deflection diagrams of one calculated member on a canvas, or
 * only measures them. A drawer object lives for one call: Run sets the scale, then draws the parts
 * asked for by the kind bits. Each part adds positions to shared lists, and the dimension chains
 * are drawn from these lists last. The parts go through a few primitives that either draw or, when
 * measuring, widen the extent and record the call if asked. Recorded calls can then be replayed on
 * a canvas without a new layout.
 */
#include "calc/views/member_diagrams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/common/section_roofs.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/basics/check_values.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/keisan/keisan_env_globals.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_measures.h"
#include "drawing/texts/member_texts.h"
#include "drawing/params/styled_lines.h"
#include "geometry/ex_canvas.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/grid_crossings.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "platform/mbcs.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kDeg = 3.14159265358979323846 / 180.0;

constexpr TColor cBlack = 0x000000;
constexpr TColor cLoadBlue = 0xFF0000;
constexpr TColor cShearPurple = 0x800080;
constexpr TColor cMomentAqua = 0xFFFF00;
constexpr TColor cDeflectionRed = 0x0000FF;
constexpr TColor cLoadPosLime = 0x00FF00;
constexpr TColor cSectionGreen = 0x008000;

TPoint2D PolarAt(const TPoint2D& P, double Dist, double AngleRad) {
    return {P.X + Dist * std::cos(AngleRad), P.Y + Dist * std::sin(AngleRad)};
}

// Compares exactly, so two positions that differ by a rounding error both stay in. DimensionChain
// later skips the gap between them, because its length rounds to 0.
void AddUnique(std::vector<double>& List, double V) {
    if (std::find(List.begin(), List.end(), V) == List.end()) List.push_back(V);
}

size_t CharCount(const std::string& Text) {
    size_t n = 0;
    // The step is the size of the CP932 character, so a double-byte character counts once. The
    // lower bound of 1 keeps the loop moving if the size comes back as 0.
    for (size_t i = 0; i < Text.size(); i += std::max<size_t>(1, Cp932CharSize(Text, i))) ++n;
    return n;
}

// A model record that is gone (results older than the plan) reads as an
// empty description: the diagram is drawn as for a horizontal member.
TBuzaiInfoRec MemberInfoSafe(const BuildingModel& Building, Integer OfsIndex) {
    TBuzaiInfoRec info{};
    try {
        FillMemberInfo(Building, OfsIndex, info);
    } catch (const Exception&) {
        // The call may have filled some fields before it threw, so the whole record is reset
        // rather than used half filled.
        info = TBuzaiInfoRec{};
    }
    return info;
}

// Divides a plan length by the slope cosine; a vertical slope keeps it.
struct TSlope {
    double Cos = 1;
    // With a cosine of 0.8 a plan length of 800 becomes 1000 along the slope.
    double operator()(double V) const { return Cos == 0 ? V : V / Cos; }
};

// Side is 1 above or -1 below the axis for a horizontal member. VerticalLoadLabels uses it as a
// placement code of 0, 1 or 2 instead.
struct TLabel {
    TPoint2D P;
    int32_t Side = 0;
    std::string Text;
};

struct TBox {
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

TBox PointsBox(const std::vector<TPoint2D>& Points) {
    // The first point seeds the box, so the list must not be empty; callers check this beforehand.
    TBox b{Points[0].X, Points[0].Y, Points[0].X, Points[0].Y};
    for (const TPoint2D& p : Points) {
        b.MinX = std::min(b.MinX, p.X), b.MaxX = std::max(b.MaxX, p.X);
        b.MinY = std::min(b.MinY, p.Y), b.MaxY = std::max(b.MaxY, p.Y);
    }
    return b;
}

// The extent of a shape, at least U high about its middle.
TBox ShapeBox(const std::vector<TPoint2D>& Shape, double U) {
    TBox b = PointsBox(Shape);
    if (LessEps(b.MaxY - b.MinY, U, kEps)) {
        // A shape from 0 to 40 with U at 100 gets the box -30 to 70: the height grows evenly about
        // the middle, which leaves room for a label of that height.
        const double mid = (b.MinY + b.MaxY) / 2;
        b.MinY = mid - U / 2, b.MaxY = mid + U / 2;
    }
    return b;
}

// Moves the new shape above the earlier ones it overlaps.
void StackLoadShape(const std::vector<std::vector<TPoint2D>>& Shapes, std::vector<TPoint2D>& Shape, double U) {
    if (Shape.empty()) return;
    TBox nb = ShapeBox(Shape, U);
    for (const std::vector<TPoint2D>& s : Shapes) {
        if (s.empty()) continue;
        const TBox eb = ShapeBox(s, U);
        // Boxes that only touch do not count as overlapping, so loads lying end to end stay on one
        // level.
        if (LessEps(nb.MinX, eb.MaxX, kEps) && GreaterEps(nb.MaxX, eb.MinX, kEps) && LessEps(nb.MinY, eb.MaxY, kEps) &&
            GreaterEps(nb.MaxY, eb.MinY, kEps)) {
            // An earlier shape from 0 to 100 pushes a new one from 0 to 100 up by 150, to 150 to
            // 250. The box nb moves with the points, so the remaining shapes are tested against
            // the new place.
            const double dy = eb.MaxY - nb.MinY + 50;
            for (TPoint2D& p : Shape) p.Y += dy;
            nb.MinY += dy, nb.MaxY += dy;
        }
    }
}

int32_t FindLoadLabel(const std::vector<TLabel>& Labels, const TPoint2D& P, int32_t Side) {
    for (size_t i = 0; i < Labels.size(); ++i)
        if (Labels[i].Side == Side && EqualEps(Labels[i].P.X, P.X, kEps) && EqualEps(Labels[i].P.Y, P.Y, kEps))
            return static_cast<int32_t>(i);
    return -1;
}

// Drops each point equal to its predecessor, then, with three or more left,
// each inner point on the line through its neighbours.
void RemoveRepeatedAndCollinear(std::vector<TPoint2D>& Points) {
    std::vector<TPoint2D> out;
    for (const TPoint2D& p : Points)
        if (out.empty() || !(EqualEps(out.back().X, p.X, kEps) && EqualEps(out.back().Y, p.Y, kEps))) out.push_back(p);
    if (out.size() >= 3) {
        std::vector<TPoint2D> kept{out[0]};
        for (size_t i = 1; i + 1 < out.size(); ++i) {
            // The left neighbour is the last point kept, not the last one read, so a run of points
            // on one line shrinks to its two ends.
            const TPoint2D& a = kept.back();
            const TPoint2D& b = out[i];
            const TPoint2D& c = out[i + 1];
            const double cross = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
            const double len = std::hypot(c.X - a.X, c.Y - a.Y);
            // The cross product divided by the chord length is the distance of b from the line
            // through a and c. When a and c coincide there is no such line and b is kept, which
            // preserves a spike that goes up and comes back down to the same point.
            if (len > 0 && std::fabs(cross) / len < kEps) continue;
            kept.push_back(b);
        }
        kept.push_back(out.back());
        out.swap(kept);
    }
    Points.swap(out);
}

}  // namespace

// One call of the drawing primitives below, with the arguments it drew with.
struct TDiagramCalls::TCall {
    // Kind decides how the other fields are read. The colours are stored after the black-and-white
    // choice, so a replay needs no colour flag.
    enum TKind : uint8_t { kPen, kLine, kPolyline, kText, kDimension } Kind = kPen;
    TColor Colour = 0;
    std::vector<TPoint2D> Points{};  // a line's or a dimension's two ends, a polyline's points
    int32_t Width = 0;               // a line's width, a dimension's offset, a text's horizontal side
    int32_t Side = 0;                // a text's vertical side
    double Angle = 0, Height = 0;    // a text's (radians); a dimension's tick in Height
    std::string Text{};
};

// Constructor and destructor are defined here because TCall is complete only from this point on,
// and the container of calls needs the full type.
TDiagramCalls::TDiagramCalls() = default;
TDiagramCalls::~TDiagramCalls() = default;

namespace {

// --- the drawing primitives, as a drawing pass and drawn calls use them

void DrawPen(TExCanvas& Canvas, TColor Colour) {
    if (TPen* p = Canvas.GetPen()) p->SetColor(Colour);
}

// L and R are filled in even when Draw is false; measuring relies on them to find the space the
// text takes.
void DrawDiagramText(TExCanvas& Canvas, const std::string& S, TColor Colour, int32_t HAlign, int32_t VAlign,
                     double Angle, const TPoint2D& At, double Height, bool Draw, TPoint2D& L, TPoint2D& R) {
    DrawMarkedText(Canvas, S, Colour, 1, Height, At, Angle, HAlign, VAlign, L, R, Draw, std::string());
}

void DrawDimensionLine(TExCanvas& Canvas, const TPoint2D& P, const TPoint2D& Q, int32_t Offset, double Tick,
                       TColor Pen, TList_Line3D* Segments, bool Draw) {
    DrawLabelledLine(Canvas, P, Q, 1, 0, 1, Tick, kEndMarkDot, Offset, Pen, 0, std::string(), nullptr, Segments, Draw);
}

// The drawing context of one call.
class TDiagramDrawer {
public:
    // The arguments are held by reference, so they must outlive the object, which is used for a
    // single Run. A recording is taken only while measuring: with Draw set, fCalls stays null and
    // Keep does nothing.
    TDiagramDrawer(const BuildingModel& Building, TExCanvas& Canvas, const TDSantei& Member, uint8_t Kinds, double X,
                   double Y, uint8_t LoadCase, const TDiagramScale& Scale, bool Detail, bool Draw,
                   TDiagramExtent& Extent, bool Header, bool Colour, TDiagramCalls* Calls)
        : fBuilding(Building), fCanvas(Canvas), fMember(Member), fKinds(Kinds), fX(X), fY(Y), fCase(LoadCase),
          fScale(Scale), fDetail(Detail), fDraw(Draw), fExtent(Extent), fHeader(Header), fColour(Colour),
          fCalls(Draw ? nullptr : Calls) {}

    void Run();

private:
    using TCall = TDiagramCalls::TCall;
    // --- primitives: each decides by the draw flag alone; measuring, each
    // keeps its call when asked
    void Keep(TCall C) {
        if (fCalls) fCalls->Calls.push_back(std::move(C));
    }
    void Widen(const TPoint2D& P) {
        fExtent.MinX = std::min(fExtent.MinX, P.X), fExtent.MinY = std::min(fExtent.MinY, P.Y);
        fExtent.MaxX = std::max(fExtent.MaxX, P.X), fExtent.MaxY = std::max(fExtent.MaxY, P.Y);
    }
    void SetPen(TColor C) {
        fPen = fColour ? C : cBlack;
        // The canvas pen is set in both modes. fPen also remembers the colour for the dimension
        // lines and texts that are given it explicitly.
        DrawPen(fCanvas, fPen);
        Keep({.Kind = TCall::kPen, .Colour = fPen});
    }
    void Line(const TPoint2D& P1, const TPoint2D& P2, int32_t Width) {
        if (!fDraw) {
            Widen(P1), Widen(P2);
            Keep({.Kind = TCall::kLine, .Points = {P1, P2}, .Width = Width});
            return;
        }
        DrawStyledLine(fCanvas, P1, P2, nullptr, 0, Width);
    }
    void Polyline(const std::vector<TPoint2D>& Points) {
        if (!fDraw) {
            for (const TPoint2D& p : Points) Widen(p);
            Keep({.Kind = TCall::kPolyline, .Points = Points});
            return;
        }
        DrawStyledPolyline(fCanvas, Points, nullptr, 0, 1);
    }
    void Text(const std::string& S, TColor Font, int32_t HAlign, int32_t VAlign, double AngleDeg, const TPoint2D& At,
              double Height, double Factor) {
        TPoint2D l, r;
        const double a = AngleDeg * kDeg;
        const TColor colour = fColour ? Font : cBlack;
        DrawDiagramText(fCanvas, S, colour, HAlign, VAlign, a, At, Height * Factor, fDraw, l, r);
        if (fDraw) return;
        // For level text the point one text height above l is the upper left corner and r the
        // right end, so these two points span the text's box.
        Widen(PolarAt(l, Height * Factor, a + 90 * kDeg));
        Widen(r);
        Keep({.Kind = TCall::kText, .Colour = colour, .Points = {At}, .Width = HAlign, .Side = VAlign, .Angle = a,
              .Height = Height * Factor, .Text = S});
    }
    void DimensionLine(const TPoint2D& P, const TPoint2D& Q, double Offset, double Tick) {
        TList_Line3D segs;
        // The caller passes 40 or -40, so the cast to a whole number loses nothing.
        const int32_t offset = static_cast<int32_t>(Offset);
        DrawDimensionLine(fCanvas, P, Q, offset, Tick, fPen, fDraw ? nullptr : &segs, fDraw);
        if (fDraw) return;
        // The extent is taken from the pieces the dimension line consists of, not from P and Q,
        // because the line itself lies offset from them.
        for (int32_t i = 0; i < segs.Count(); ++i) {
            const TLine3D s = segs.Item(i);
            Widen({s.P1.X, s.P1.Y}), Widen({s.P2.X, s.P2.Y});
        }
        Keep({.Kind = TCall::kDimension, .Colour = fPen, .Points = {P, Q}, .Width = offset, .Height = Tick});
    }

    // --- parts
    void Caption(const char* S);
    void Support(const TDSanteiConnect& C, int32_t Upright, const TPoint2D& P1, const TPoint2D& P2);
    void Supports();
    void LoadDiagram();
    void VerticalLoadLabels();
    void StressDiagram(int Kind);
    void DimensionChain(TColor Colour, std::vector<double> Positions, double Offset);
    void GridAxisLabels(double LabelY);
    void Hatch(const std::vector<TPoint2D>& Shape, double Spacing, const TPoint2D& Ref);
    // Turns shape coordinates, which run along the slope from the member's start, into canvas
    // ones. Only X is shrunk by fC, and the shapes stand 500 above the axis: with the origin at 0
    // and fC at 0.5, the point (2000, 100) lands at (1000, 600).
    TPoint2D Drawn(const TPoint2D& Local) const { return {fX + Local.X * fC, fY + 500 + Local.Y}; }

    const BuildingModel& fBuilding;
    TExCanvas& fCanvas;
    const TDSantei& fMember;
    uint8_t fKinds;
    double fX, fY;
    uint8_t fCase;
    const TDiagramScale& fScale;
    bool fDetail, fDraw;
    TDiagramExtent& fExtent;
    bool fHeader, fColour;
    TDiagramCalls* fCalls;

    TColor fPen = cBlack;
    // fU is the text height and the unit for spacing labels, fL the member length along the slope,
    // and fC the factor that shrinks the length to the width allowed. fC stays 1 for a vertical
    // member.
    double fU = 0, fL = 0, fC = 1;
    TSlope fSlope;
    TBuzaiInfoRec fInfo{};
    bool fVertical = false;
    TPoint2D fStart, fEnd;  // plan ends in drawing order
    // Canvas positions for the dimension chains, x for a horizontal member and y for a vertical
    // one. The diagram parts fill them and DimensionChain sorts its own copy.
    std::vector<double> fLoadSupportDims, fLoadPosDims, fSectionDims, fQDims, fMDims, fDeltaDims;
};

void TDiagramDrawer::Run() {
    // The extent starts inside out, so the first point widened sets all four sides. A drawing pass
    // does not widen it, so it comes back empty from there.
    fExtent = {cDiagramExtentReset, cDiagramExtentReset, -cDiagramExtentReset, -cDiagramExtentReset};
    SetPen(cBlack);
    fU = gDrawTextSize * 10;
    fSlope.Cos = static_cast<double>(CosSnap(fMember.SlopeAngle));
    fL = fSlope(fMember.Length);
    fInfo = MemberInfoSafe(fBuilding, fMember.OfsIndex);
    fVertical = IsVerticalDiagramKind(fInfo.Kind);

    // A vertical member has only the load part. Its three stress lists stay empty, so
    // DimensionChain returns at once when those kinds are asked for.
    if (fVertical) {
        if (fKinds & cDiagramLoad) {
            Caption("荷重");
            for (auto* l : {&fLoadSupportDims, &fLoadPosDims, &fSectionDims}) AddUnique(*l, fY), AddUnique(*l, fY + fL);
            Line({fX, fY + fL}, {fX, fY}, 2);
            Supports();
            VerticalLoadLabels();
        }
    } else {
        // A length of 6000 with a width of 3000 gives fC 0.5. A shorter member is not enlarged.
        if (GreaterEps(fL, fScale.Width, kEps)) fC = SafeRatio(fScale.Width, fL);
        for (auto* l : {&fLoadSupportDims, &fLoadPosDims, &fSectionDims, &fQDims, &fMDims, &fDeltaDims})
            AddUnique(*l, fX), AddUnique(*l, fX + fL * fC);
        fStart = fInfo.P1, fEnd = fInfo.P2;
        const uint8_t k = fInfo.Kind;
        bool swap;
        // These kinds are turned by height, so that the lower end comes first; the others are
        // turned by their direction in plan. Only the grid axis labels read fStart and fEnd
        // afterwards.
        if (k == 19 || k == 20 || k == 21 || k == 33) {
            const double zs = fInfo.ZTopS, ze = fInfo.ZTopE;
            swap = LessEps(ze, zs, kEps);
        } else {
            swap = IsBackwardDirection(fStart.X, fStart.Y, fEnd.X, fEnd.Y);
        }
        if (swap) std::swap(fStart, fEnd);
        Line({fX + fL * fC, fY}, {fX, fY}, 2);
        Supports();
        if (fKinds & cDiagramLoad) LoadDiagram();
        if (fKinds & cDiagramShear) StressDiagram(cStressShear);
        if (fKinds & cDiagramMoment) StressDiagram(cStressMoment);
        if (fKinds & cDiagramDeflection) StressDiagram(cStressDeflection);
    }

    // The chains of the kinds asked, under the diagrams.
    double e = 200;
    // With fU at 100 the load chains lie 200, 400 and 600 from the axis. Each kind drawn moves the
    // later chains on through e: the shear chain lies at 400 on its own and at 500 after the load
    // chains.
    if (fKinds & cDiagramLoad) {
        DimensionChain(cBlack, fLoadSupportDims, -200);
        DimensionChain(cLoadPosLime, fLoadPosDims, -(200 + 2 * fU));
        DimensionChain(cSectionGreen, fSectionDims, -(200 + 4 * fU));
        e += 100;
    }
    if (fKinds & cDiagramShear) {
        DimensionChain(cShearPurple, fQDims, -(e + 2 * fU));
        e += 50;
    }
    if (fKinds & cDiagramMoment) {
        DimensionChain(cMomentAqua, fMDims, -(e + 2 * fU));
        e += 50;
    }
    if (fKinds & cDiagramDeflection) DimensionChain(cDeflectionRed, fDeltaDims, -(e + 2 * fU));
}

void TDiagramDrawer::Caption(const char* S) {
    if (!fHeader) return;
    // The caption leaves the pen black when it is drawn, so callers choose their diagram colour
    // after it, not before.
    SetPen(cBlack);
    Text(S, cBlack, 0, 0, 0, {fX - 1000, fY}, 80, 1);
    Line({fX - 1100, fY - 50}, {fX - 900, fY - 50}, 1);
    Line({fX - 1100, fY + 50}, {fX - 900, fY + 50}, 1);
    Line({fX - 1100, fY - 50}, {fX - 1100, fY + 50}, 1);
    Line({fX - 900, fY - 50}, {fX - 900, fY + 50}, 1);
}

void TDiagramDrawer::Supports() {
    const TList_DSanteiConnect& cs = fMember.Connects;
    for (int32_t i = 0; i < cs.Count(); ++i) {
        const TDSanteiConnect& c = *cs.GetItem(i);
        // A connection without a support is neither drawn nor given a dimension.
        if (c.SupportIndex == -1) continue;
        TPoint2D p1, p2;
        int32_t upright = 0;
        if (fVertical) {
            p1 = {fX, fY + c.PosMinus}, p2 = {fX, fY + c.PosPlus};
            // A support at position 0 is the foot of the vertical member and gets its mark
            // underneath. Supports higher up get it at the side.
            upright = IsZeroEps(c.PosMinus) ? 0 : 1;
            AddUnique(fLoadSupportDims, p1.Y), AddUnique(fLoadSupportDims, p2.Y);
        } else {
            p1 = {fX + fSlope(c.PosMinus * fC), fY}, p2 = {fX + fSlope(c.PosPlus * fC), fY};
            AddUnique(fLoadSupportDims, p1.X), AddUnique(fLoadSupportDims, p2.X);
        }
        Support(c, upright, p1, p2);
    }
}

void TDiagramDrawer::Support(const TDSanteiConnect& C, int32_t Upright, const TPoint2D& P1, const TPoint2D& P2) {
    SetPen(cBlack);
    if (C.ConnectKind == kConnectPoint) {
        // The triangle has its tip on the support point. With a side of 50, the angles 240 and 300
        // put the base at (-25, -43) and (25, -43), below the tip; 30 and 330 put it to the right.
        const double a1 = Upright == 0 ? 240 : 30, a2 = Upright == 0 ? 300 : 330;
        const TPoint2D a = PolarAt(P1, 50, a1 * kDeg), b = PolarAt(P1, 50, a2 * kDeg);
        Polyline({P1, a, b, P1});
        // A support index outside the list (damaged results) shows no reaction.
        if (C.SupportIndex < 0 || C.SupportIndex >= fMember.Supports.Count()) return;
        const TDSanteiSPos& s = *fMember.Supports.GetItem(C.SupportIndex);
        double p;
        // The test is for equality, so the seismic live load is used only when deflection is the
        // sole kind asked for. Together with another kind, the floor or beam live load applies.
        if (fKinds == cDiagramDeflection) p = s.SeismicLiveLoadP;
        else if (fVertical) p = s.BeamLiveLoadP;
        else p = fMember.StressPartType == 1 ? s.FloorLiveLoadP : s.BeamLiveLoadP;
        // With G 1000, P 500 and snow 300, load case 2 adds 0.7 of the snow, 210, and prints a
        // reaction of 1710.
        const double r = s.DeadLoadG + p + SnowForCase(s.SnowLoadS, fCase);
        const std::string text = "R=" + FloatToStrTrim(r);
        if (Upright == 0) Text(text, cBlack, 0, -1, 0, {P1.X, P1.Y - 50}, fU, 1);
        else Text(text, cBlack, 1, 0, 0, {P1.X + 50, P1.Y}, fU, 1);
    } else if (C.ConnectKind == kConnectRange) {
        // A support over a length is drawn as a closed trapezoid hanging from the contact line.
        // For a horizontal member its foot sticks out 25 beyond each end.
        Polyline({P2, P1, PolarAt(P1, 50, 240 * kDeg), PolarAt(P2, 50, 300 * kDeg), P2});
    }
}

void TDiagramDrawer::Hatch(const std::vector<TPoint2D>& Shape, double Spacing, const TPoint2D& Ref) {
    // A closed ring repeats its first point, so even a triangle has four points. Anything shorter
    // has no area to hatch.
    if (Shape.size() < 4) return;
    TList_Line3D lines;
    // The ring without its closing point, as the hatch takes it.
    HatchPolygon(static_cast<int32_t>(Shape.size() - 1), Shape.data(), 1, Spacing, Spacing, Ref, 90 * kDeg, lines);
    lines.MergeParallel(true);
    for (int32_t i = 0; i < lines.Count(); ++i) {
        const TLine3D s = lines.Item(i);
        // The hatch is laid out in shape coordinates and converted line by line, so Spacing and
        // Ref are in those coordinates too, and the lines move closer together when fC is below 1.
        Line(Drawn({s.P1.X, s.P1.Y}), Drawn({s.P2.X, s.P2.Y}), 1);
    }
}

// Walks the sections and draws single loads as arrows, type 2 as a rectangle, and types 1 and 3
// with a group number as one shape for each number. The labels are only collected on the way and
// placed at the end, because spacing them needs the full set.
void TDiagramDrawer::LoadDiagram() {
    Caption("荷重");
    SetPen(cLoadBlue);
    const uint8_t part = fMember.StressPartType;
    int32_t pCount = 0, wCount = 0;
    std::vector<TLabel> pLabels, wLabels;
    std::vector<std::vector<TPoint2D>> shapes;
    for (int32_t si = 0; si < fMember.Sections.Count(); ++si) {
        const TDSanteiSection& s = *fMember.Sections.GetItem(si);
        // Starts afresh in each section, so a group that reaches over two sections is drawn once
        // in each, under its own W number.
        std::vector<int32_t> drawnKeys;
        const double sx0 = fX + fSlope(s.PosMinus * fC), sx1 = fX + fSlope(s.PosPlus * fC);
        for (int32_t li = 0; li < s.Loads.Count(); ++li) {
            const TDSanteiLoadInfo& e = *s.Loads.GetItem(li);
            if (!IsJointDrawable(fBuilding, fMember.Connects, e.SourceId)) continue;
            const uint8_t t = e.LoadType;
            const int32_t key = e.Number;
            if (((t == 1 || t == 3) && key == -1) || t == 4) {
                const double total = LoadEntryTotal(e, part, fCase);
                // The tip of the arrow is on the axis. A total of 0 or more puts the shaft above
                // it, pointing down; a negative total mirrors shaft and head below the axis,
                // pointing up.
                const double sign = GreaterEqEps(total, 0, kEps) ? 1 : -1;
                const double x = sx0 + fSlope(e.PosMinus * fC);
                SetPen(cLoadBlue);
                Line({x, fY}, {x, fY + 100 * sign}, 2);
                Line({x, fY}, PolarAt({x, fY}, 50, sign * 120 * kDeg), 2);
                Line({x, fY}, PolarAt({x, fY}, 50, sign * 60 * kDeg), 2);
                // Type 4 takes its number from the W count shared with the distributed loads, but
                // it is drawn as an arrow and its label is spaced together with the P labels.
                const std::string text = t == 4 ? "W" + std::to_string(++wCount) : "P" + std::to_string(++pCount);
                pLabels.push_back({{x, fY + 100 * sign}, static_cast<int32_t>(sign), text});
                AddUnique(fLoadPosDims, x);
            } else if (t == 2) {
                // Load positions count from the start of the section, so its own start is added
                // first. The result is not yet shrunk: fC is applied in Drawn and in the label and
                // dimension positions.
                const double xs = fSlope(s.PosMinus + e.PosMinus), xe = fSlope(s.PosMinus + e.PosPlus);
                // The height of 100 is fixed and says nothing about the size of the load. The
                // first corner is repeated to close the ring.
                std::vector<TPoint2D> shape{{xs, 0}, {xe, 0}, {xe, 100}, {xs, 100}, {xs, 0}};
                StackLoadShape(shapes, shape, fU);
                const std::string text = "W" + std::to_string(++wCount);
                if (fDetail) {
                    SetPen(cLoadBlue);
                    for (size_t k = 0; k + 1 < shape.size(); ++k) Line(Drawn(shape[k]), Drawn(shape[k + 1]), 1);
                    Hatch(shape, 10, {0, 0});
                    const TBox b = PointsBox(shape);
                    Text(text, cBlack, 0, 0, 0, Drawn({(b.MinX + b.MaxX) / 2, (b.MinY + b.MaxY) / 2}), fU, 1);
                }
                wLabels.push_back({{fX + fC * (xs + xe) / 2, fY}, 1, text});
                AddUnique(fLoadPosDims, fX + xs * fC), AddUnique(fLoadPosDims, fX + xe * fC);
                // The first load of a group brings in the others, since BuildGroupLoadShape
                // gathers all loads of the section with that number. The key is then noted so that
                // the rest of the group is skipped.
                shapes.push_back(shape);
            } else if ((t == 1 || t == 3) && std::find(drawnKeys.begin(), drawnKeys.end(), key) == drawnKeys.end()) {
                std::vector<TPoint2D> shape;
                TDSanteiLoadInfo sum(fMember.RoundingMode);
                BuildGroupLoadShape(part, fCase, fMember.Connects, fMember.SlopeAngle, s, key, s.Loads, shape, sum);
                StackLoadShape(shapes, shape, fU);
                const std::string text = "W" + std::to_string(++wCount);
                TBox b{};
                // A group whose only entry totals 0 shrinks to a single point once repeated points
                // are removed. It gets a box without height, as there is nothing to put a name in.
                if (shape.size() == 1) b = {shape[0].X, shape[0].Y, shape[0].X, shape[0].Y};
                else if (!shape.empty()) b = ShapeBox(shape, fU);
                if (fDetail && !shape.empty()) {
                    SetPen(cLoadBlue);
                    for (size_t k = 0; k + 1 < shape.size(); ++k) Line(Drawn(shape[k]), Drawn(shape[k + 1]), 1);
                    // The hatch starts from the lower left corner of the shape's box, so its lines
                    // move along with a shape that was stacked higher.
                    Hatch(shape, 100, {b.MinX, b.MinY});
                    Text(text, cBlack, 0, 0, 0, Drawn({(b.MinX + b.MaxX) / 2, (b.MinY + b.MaxY) / 2}), fU, 1);
                }
                wLabels.push_back({{fX + fC * (b.MinX + b.MaxX) / 2, fY}, 1, text});
                AddUnique(fLoadPosDims, fX + b.MinX * fC), AddUnique(fLoadPosDims, fX + b.MaxX * fC);
                drawnKeys.push_back(key);
                shapes.push_back(shape);
            }
        }
        AddUnique(fSectionDims, sx0), AddUnique(fSectionDims, sx1);
    }
    // P labels: later ones near by move away from the axis.
    for (size_t i = 0; i < pLabels.size(); ++i) {
        // Each label pushes the later ones near it one step outwards. Three labels at the same x
        // with fU 100 end up 0, 100 and 200 further out. A label is final when its turn comes,
        // because only earlier ones move it.
        for (size_t j = i + 1; j < pLabels.size(); ++j)
            if (pLabels[j].Side == pLabels[i].Side && LessEps(std::fabs(pLabels[j].P.X - pLabels[i].P.X), 2 * fU, kEps))
                pLabels[j].P.Y += pLabels[j].Side * fU;
        Text(pLabels[i].Text, cBlack, 0, pLabels[i].Side, 0, pLabels[i].P, fU, 1);
    }
    // W labels: clear of the P labels above the axis, then of each other.
    for (size_t i = 0; i < wLabels.size(); ++i) {
        TLabel& w = wLabels[i];
        bool moved = false;
        for (const TLabel& p : pLabels)
            if (p.Side == w.Side && LessEps(std::fabs(p.P.X - w.P.X), 2 * fU, kEps) && GreaterEps(p.P.Y, 0, kEps)) {
                // One step for each P label close by, then 100 once for the length of the arrow.
                // Two near P labels with fU 80 raise a W label by 260.
                w.P.Y += w.Side * fU;
                moved = true;
            }
        if (moved) w.P.Y += w.Side * 100;
        for (size_t j = i + 1; j < wLabels.size(); ++j)
            if (wLabels[j].Side == w.Side && LessEps(std::fabs(wLabels[j].P.X - w.P.X), 2 * fU, kEps))
                wLabels[j].P.Y += wLabels[j].Side * fU;
        Text(w.Text, cBlack, 0, w.Side, 0, w.P, fU, 1);
    }
    // With fU at 100 the axis names are 900 below the member, clear of the lowest load chain at
    // 600.
    GridAxisLabels(fY - 200 - 7 * fU);
}

// Loads of types 1, 3 and 4 share one P count here. Those at the same height and side are joined
// into one label such as "P1,P3", so that their texts do not cover each other.
void TDiagramDrawer::VerticalLoadLabels() {
    std::vector<TLabel> labels;
    int32_t pCount = 0;
    for (int32_t si = 0; si < fMember.Sections.Count(); ++si) {
        const TDSanteiSection& s = *fMember.Sections.GetItem(si);
        AddUnique(fSectionDims, fY + s.PosMinus);
        for (int32_t li = 0; li < s.Loads.Count(); ++li) {
            const TDSanteiLoadInfo& e = *s.Loads.GetItem(li);
            if (e.LoadType != 1 && e.LoadType != 3 && e.LoadType != 4) continue;
            const TPoint2D p{fX, fY + e.PosMinus};
            const std::string n = std::to_string(++pCount);
            const int32_t ci = fMember.Connects.IndexOfId(e.SourceId);
            // A load whose source is not among the connections falls on side 0, like one on any
            // face other than 1.
            const int32_t side = ci >= 0 && fMember.Connects.GetItem(ci)->OwnFace == 1 ? 1 : 0;
            const int32_t at = FindLoadLabel(labels, p, side);
            if (at >= 0) labels[static_cast<size_t>(at)].Text += ",P" + n;
            else labels.push_back({p, side, "P" + n});
            AddUnique(fLoadPosDims, p.Y);
        }
    }
    for (TLabel& l : labels) {
        if (l.Side != 0) continue;
        for (const TLabel& o : labels)
            if (o.Side == 1 && EqualEps(o.P.Y, l.P.Y, kEps)) {
                // Side 1 is written above the point and side 0 to the right at its level. When
                // both occur at one height, the right-hand label becomes side 2 and moves below
                // that level.
                l.Side = 2;
                break;
            }
    }
    for (const TLabel& l : labels) {
        if (l.Side == 1) Text(l.Text, cBlack, 0, 1, 0, l.P, fU, 1);
        else if (l.Side == 0) Text(l.Text, cBlack, 1, 0, 0, l.P, fU, 1);
        else Text(l.Text, cBlack, 1, -1, 0, l.P, fU, 1);
    }
}

// Finds the largest value, derives a scale from it, draws the curve section by section and labels
// the maximum. The load case picks the record within each section, and the kind picks which of the
// three records is read.
void TDiagramDrawer::StressDiagram(int Kind) {
    static const char* const captions[] = {"", "Ｑ図", "Ｍ図", "σ図"};
    static const TColor colours[] = {cBlack, cShearPurple, cMomentAqua, cDeflectionRed};
    Caption(captions[Kind]);
    SetPen(colours[Kind]);
    auto recordOf = [&](const TDSanteiSection& S) -> const TDSanteiStress& {
        switch (Kind) {
            case cStressShear:
                return *S.GetStressInfoQ(fCase);
            case cStressMoment:
                return *S.GetStressInfoM(fCase);
            default: return *S.GetDeflectionInfo(fCase);
        }
    };
    const TList_DSanteiSection& sections = fMember.Sections;
    // p at -1 means that no value other than 0 was found. Then no position is added to the chain
    // and no maximum is labelled.
    double e = 0, p = -1, ratio = 0;
    for (int32_t i = 0; i < sections.Count(); ++i) {
        const TDSanteiSection& s = *sections.GetItem(i);
        const TDSanteiStress& r = recordOf(s);
        // Compares magnitudes but keeps the sign in e, which later decides the side of the label.
        // On a tie the earlier section wins.
        if (GreaterEps(std::fabs(r.MaxValue), std::fabs(e), kEps)) {
            e = r.MaxValue;
            // MaxPos is already measured along the slope from the start of the section, while
            // PosMinus is a plan length. Only the latter goes through fSlope.
            p = fX + fC * (r.MaxPos + fSlope(s.PosMinus));
            ratio = r.StressRatio;
        }
    }
    std::vector<double>& dims = Kind == cStressShear ? fQDims : (Kind == cStressMoment ? fMDims : fDeltaDims);
    if (p != -1) AddUnique(dims, p);

    double d = 1;
    const double ae = std::fabs(e);
    if (Kind == cStressShear || Kind == cStressMoment) {
        const double h = Kind == cStressShear ? fScale.QHeight : fScale.MHeight;
        const double f = Kind == cStressShear ? fScale.QFactor : fScale.MFactor;
        // Shear and moment are only shrunk. A height of 500, a factor of 1 and a maximum of 2000
        // give d 0.25, so the peak is drawn 500 high.
        if (LessEps(h, ae * f, kEps)) d = SafeRatio(h, ae * f);
    } else if (!EqualEps(e, 0, kEps)) {
        // Deflection is also enlarged when it would be too flat to see. With a height of 400, a
        // factor of 1 and a maximum of 2, d becomes 100 and the peak is drawn at 200, half the
        // height.
        if (LessEps(fScale.DeltaHeight, ae * fScale.DeltaFactor, kEps))
            d = SafeRatio(fScale.DeltaHeight, ae * fScale.DeltaFactor);
        else if (LessEps(ae, fScale.DeltaHeight / 2, kEps))
            d = SafeRatio(fScale.DeltaHeight / 2, ae);
    }
    const double sy = Kind == cStressShear ? 1 : -1;  // shear up, moment and deflection down

    TPoint2D cur{fX, fY};
    for (int32_t i = 0; i < sections.Count(); ++i) {
        const TDSanteiSection& s = *sections.GetItem(i);
        const TDSanteiStress& r = recordOf(s);
        // Taking the shorter list keeps the index valid when there are not as many positions as
        // values.
        const int32_t n = std::min(r.Positions.Count(), r.Values.Count());
        if (n > 0) {
            for (int32_t k = 0; k < n; ++k) {
                const double q = r.Positions.GetItem(k), v = r.Values.GetItem(k);
                const TPoint2D pt{fX + fC * (q + fSlope(s.PosMinus)), fY + sy * v * d};
                // A deflection curve may begin away from the axis, so its first point only sets
                // cur. Shear and moment do start with a line from the axis.
                if (!(Kind == cStressDeflection && i == 0 && k == 0)) Line(cur, pt, 1);
                cur = pt;
            }
        } else {
            // A section without values returns the curve to the axis and runs along it to the
            // section's end, so that the next section joins on there.
            const TPoint2D a{fX + fC * fSlope(s.PosMinus), fY}, b{fX + fC * fSlope(s.PosPlus), fY};
            Line(cur, a, 1);
            Line(a, b, 1);
            cur = b;
        }
    }
    // Shear and moment are closed by a line back to the axis. The deflection curve stays open.
    if (Kind != cStressDeflection) {
        Line(cur, {cur.X, fY}, 1);
    } else if (sections.Count() > 0) {
        // End values of the curve, when they say something the maximum does not.
        auto endLabel = [&](const TDSanteiSection& S, bool First) {
            const TDSanteiStress& r = recordOf(S);
            const int32_t n = std::min(r.Positions.Count(), r.Values.Count());
            if (n == 0) return;
            const int32_t k = First ? 0 : n - 1;
            const double q = r.Positions.GetItem(k), v = r.Values.GetItem(k);
            // MaxValue belongs to the end section's own record, not to the whole member. An end
            // value of 0 or equal to that maximum is left out, as is one within a text height of
            // the maximum's position.
            if (EqualEps(v, 0, kEps) || EqualEps(v, r.MaxValue, kEps)) return;
            if (!GreaterEps(std::fabs(q - r.MaxPos), fU, kEps)) return;
            const TPoint2D pt{fX + fC * (q + fSlope(S.PosMinus)), fY + sy * v * d};
            Text(FloatToStrTrim(v), fPen, 0, v > 0 ? -1 : 1, 0, pt, fU, 1);
        };
        endLabel(*sections.GetItem(0), true);
        endLabel(*sections.GetItem(sections.Count() - 1), false);
    }

    if (p == -1) return;
    // Keeps the value clear of the word "Max", which starts at the axis. With d 1, fU 100 and a
    // peak of 30, the value is put 105 from the axis instead of 35.
    const double b = LessEps(std::fabs(e * d), fU, kEps) ? d * fU : ae * d;
    const bool positive = GreaterEps(e, 0, kEps);
    // Follows the sign in sy: a positive shear is labelled above the axis, a positive moment or
    // deflection below it.
    const bool up = Kind == cStressShear ? positive : !positive;
    const TPoint2D a1{p, fY}, a2{p, up ? fY + 5 + b : fY - 5 - b};
    const int32_t v = up ? 1 : -1;
    const uint8_t mode = RoundingModeByte(fMember.RoundingMode);
    auto rounded = [mode](double X, int32_t Decimals) {
        // Two decimals are passed on as -3. The clamp keeps that argument between 0 and -16, so
        // the cast to 16 bits cannot overflow.
        const int32_t dd = std::clamp(Decimals, -1, 15);
        return FloatToStrTrim(RoundByMode(static_cast<int16_t>(-(dd + 1)), mode, X));
    };
    // A stress over an allowable of 0 has no ratio to print: it fails.
    const std::string ratioText = IsNoCapacityCheckValue(ratio) ? "NG" : FloatToStrTrim(ratio);
    std::string text;
    // Only the printed moment is divided by 1000; the curve uses the stored value. Deflection is
    // printed without a ratio.
    if (Kind == cStressShear) text = rounded(e, gOuryokuDecimals[0]) + "(" + ratioText + ")";
    else if (Kind == cStressMoment) text = rounded(e * 0.001, gOuryokuDecimals[1]) + "(" + ratioText + ")";
    else text = rounded(e, gOuryokuDecimals[2]);
    Text("Max", fPen, 0, v, 0, a1, fU, 1);
    Text(text, fPen, 0, v, 0, a2, fU, 1);
}

void TDiagramDrawer::DimensionChain(TColor Colour, std::vector<double> Positions, double Offset) {
    // A dimension needs two positions. An empty list, as for a stress kind on a vertical member,
    // draws nothing.
    if (Positions.size() < 2) return;
    if (fColour) SetPen(Colour);
    const TColor pen = fPen;
    // Positions arrive in the order they were drawn. Sorting them makes each pair of neighbours
    // one dimension.
    for (size_t i = 0; i < Positions.size(); ++i)
        for (size_t j = i + 1; j < Positions.size(); ++j)
            if (LessEps(Positions[j], Positions[i], kEps)) std::swap(Positions[i], Positions[j]);
    std::vector<TPoint2D> pts;
    // Offsets are negative, so the chain lies left of a vertical member and below a horizontal
    // one.
    for (double v : Positions) pts.push_back(fVertical ? TPoint2D{fX + Offset, v} : TPoint2D{v, fY + Offset});
    const double tick = -40;
    // The sign turns with the direction because the shift is taken at 90 degrees to the chain.
    // Upwards that is the left side, so 40 fits; to the right it is the upper side, so -40 is
    // needed to go below.
    const double t = fVertical ? -tick : tick;
    // Labels are held back until the chain is complete, since the overlap check may still change
    // the alignment of earlier ones.
    struct TItem {
        int32_t HAlign = 0, Side = 1;
        std::string Text;
        TPoint2D At;
        double Angle = 0;
        TBox Box;
    };
    auto boxOf = [this](TItem& I) {
        // The width is estimated at half the text height for each character: "1234" with fU 100
        // counts as 200 wide.
        const double w = static_cast<double>(CharCount(I.Text)) * fU / 2;
        double a0 = -w / 2, a1 = w / 2;
        if (I.HAlign == -1) a0 = -w, a1 = 0;
        if (I.HAlign == 1) a0 = 0, a1 = w;
        // The extents along and across the text are worked out about the anchor first and then
        // turned by the angle, so the box is right for the rotated texts of a vertical chain too.
        double c0 = -fU / 4, c1 = fU / 4;
        if (I.Side == -1) c0 = -fU / 2, c1 = 0;
        if (I.Side == 1) c0 = 0, c1 = fU / 2;
        const double a = I.Angle * kDeg;
        const TPoint2D p = PolarAt(PolarAt(I.At, a0, a), c0, a + 90 * kDeg);
        const TPoint2D q = PolarAt(PolarAt(I.At, a1, a), c1, a + 90 * kDeg);
        I.Box = {std::min(p.X, q.X), std::min(p.Y, q.Y), std::max(p.X, q.X), std::max(p.Y, q.Y)};
    };
    std::vector<TItem> items;
    int32_t side = 1;
    bool prevNotFit = false;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const TPoint2D& p = pts[i];
        const TPoint2D& q = pts[i + 1];
        const double drawn = std::hypot(q.X - p.X, q.Y - p.Y);
        // Dividing by fC undoes the shrinking, so the figure is the true length along the slope
        // and not the drawn one.
        const double dist = fVertical ? drawn : SafeRatio(drawn, fC);
        // Rounds to two decimals: 1234.567 becomes 1234.57. A gap that rounds to 0 is skipped
        // without changing the side of the next label.
        const std::string text = FloatToStrTrim(std::floor(dist * 100 + 0.5) / 100);
        if (text == "0") continue;
        // The line 40 below (left of) the points, its extension lines back to them.
        DimensionLine(p, q, t, -t);
        const bool fits = !LessEps(drawn, static_cast<double>(CharCount(text)) * fU / 2, kEps);
        // Short gaps alternate sides, and a gap wide enough for its text returns to side 1 unless
        // a short one just took it. The sequence wide, short, short, wide gives the sides 1, -1,
        // 1, -1.
        if (fits) side = side == 1 && prevNotFit ? -1 : 1;
        else side = -side;
        prevNotFit = !fits;
        const double dir = Pt_Angle(p.X, p.Y, q.X, q.Y);
        TItem item;
        item.Side = side;
        item.Text = text;
        item.At = PolarAt({(p.X + q.X) / 2, (p.Y + q.Y) / 2}, t, dir + 90 * kDeg);
        item.Angle = fVertical ? 270 : 0;
        boxOf(item);
        items.push_back(item);
    }
    if (!fVertical) {
        for (size_t i = 0; i < items.size(); ++i)
            for (size_t j = 0; j < items.size(); ++j) {
                if (j == i || items[j].Side != items[i].Side) continue;
                // Comparing x is enough, because labels on one side of a horizontal chain share
                // the same height.
                if (LessEps(items[i].Box.MinX, items[j].Box.MaxX, kEps) &&
                    GreaterEps(items[i].Box.MaxX, items[j].Box.MinX, kEps)) {
                    // A label that meets an earlier one now runs right from its anchor; one that
                    // meets a later one ends at it. The box is rebuilt at once so that the next
                    // comparisons use the new place, and the last overlap found decides.
                    items[i].HAlign = j < i ? 1 : -1;
                    boxOf(items[i]);
                }
            }
    }
    for (const TItem& it : items) Text(it.Text, pen, it.HAlign, it.Side, it.Angle, it.At, fU, 1);
}

// Names the grid axes that cross the member, between the axes nearest to its two ends. A member
// running along X uses the X table and one along Y the Y table; a slanting member gets no names.
void TDiagramDrawer::GridAxisLabels(double LabelY) {
    if (fColour) SetPen(cBlack);
    TNearestGridAxes s, e;
    NearestGridAxes(fBuilding, fStart, s);
    NearestGridAxes(fBuilding, fEnd, e);
    const double a = Pt_Angle(fStart.X, fStart.Y, fEnd.X, fEnd.Y);
    const auto at = [a](double Deg) { return AngleEqualEps(a, Deg * kDeg, ZeroEps); };
    bool xTable;
    if (at(90) || at(270)) xTable = false;
    else if (at(0) || at(180)) xTable = true;
    else return;
    const Integer i0 = xTable ? s.XIndex : s.YIndex, i1 = xTable ? e.XIndex : e.YIndex;
    // An index of 0 at either end leaves no range of axes to run through.
    if (i0 == 0 || i1 == 0) return;
    const double sc = xTable ? fStart.X : fStart.Y, ec = xTable ? fEnd.X : fEnd.Y;
    const BuildingModel& m = fBuilding;
    const auto& table = xTable ? m.AxisPosX : m.AxisPosY;
    // The ends may have been swapped for drawing, so the first index can be the larger one.
    for (Integer i = std::min(i0, i1); i <= std::max(i0, i1); ++i) {
        const TAxisPosRec r = table[i];
        if (r.NoNaming == 1) continue;
        const double c = r.Coord;
        // Distance from the drawn start, counted positive towards the end whichever way the
        // coordinates run. A coordinate difference of 91000 becomes 910, which is then stretched
        // for the slope and shrunk by fC.
        const double rr = (LessEps(sc, ec, kEps) ? c - sc : sc - c) / 100;
        Text(r.Label.str(), fPen, 0, 0, 0, {fX + fC * fSlope(rr), LabelY}, fU, 1);
    }
}

}  // namespace

void InitDiagramScale(TDiagramScale& Scale) { Scale = TDiagramScale{}; }

// An extent holding a single point is not empty; one left in its inside-out starting state is.
bool DiagramExtentEmpty(const TDiagramExtent& Extent) { return Extent.MinX > Extent.MaxX || Extent.MinY > Extent.MaxY; }

bool IsVerticalDiagramKind(uint8_t Kind) { return Kind == kKindColumn || Kind == kKindTuka || Kind == kKindKisoTuka; }

// A divisor within the tolerance of 0 gives 0, so a zero length or value does not turn into an
// infinite scale.
double SafeRatio(double A, double B) { return EqualEps(B, 0, kEps) ? 0 : A / B; }

double SnowForCase(double Snow, uint8_t LoadCase) {
    if (LoadCase == 2) return 0.7 * Snow;
    if (LoadCase == 3) return Snow;
    return 0;
}

double LoadEntryTotal(const TDSanteiLoadInfo& Entry, uint8_t PartType, uint8_t LoadCase) {
    const double p = PartType == 1 ? Entry.FloorLiveLoadP : Entry.BeamLiveLoadP;
    const double w = LoadCase == 6 ? Entry.LocalWindLoadW : 0;
    // Wind counts only in load case 6 and may outweigh the rest: G 100, P 60 and wind -300 give
    // -140, which LoadDiagram draws as an arrow below the axis.
    return Entry.DeadLoadG + p + SnowForCase(Entry.SnowLoadS, LoadCase) + w;
}

// Answers true whenever the source cannot be judged: not among the connections, not found in the
// building, or with no matching roof face. Only a kKindTaru source under a directly carried roof
// face is left out.
bool IsJointDrawable(const BuildingModel& Building, const TList_DSanteiConnect& Connects, int32_t SourceId) {
    const int32_t ci = Connects.IndexOfId(SourceId);
    if (ci < 0) return true;
    uint8_t kind = 0;
    try {
        kind = GetMemberKindOfIndex(Building, SourceId);
    } catch (const Exception&) {
        return true;
    }
    // A joist always carries its part of the floor; a rafter carries nothing
    // under a roof face borne directly.
    if (kind != kKindTaru) return true;
    const int base = kBaseRoofFace;
    const double pos = Connects.GetItem(ci)->PosMinus;
    int32_t last = 0;
    for (int32_t i = 0; i < Connects.Count(); ++i) {
        const TDSanteiConnect& c = *Connects.GetItem(i);
        // Only real connections to roof faces are candidates. If several cover the position, the
        // last in the list is used.
        if (c.IsVirtual() || c.TargetOfsIndex < 1 || OfsBaseOf(c.TargetOfsIndex) != base) continue;
        if (LessEqEps(c.PosMinus, pos, kEps) && LessEqEps(pos, c.PosPlus, kEps)) last = c.TargetOfsIndex;
    }
    if (last == 0) return true;
    const BuildingModel& m = Building;
    const int32_t local = last - OfsBaseValue(base);
    // The index can point past the roof faces now in the building, so it is checked before the
    // lookup; the load is then still drawn.
    if (local < 1 || local > m.RoofFaces.Count()) return true;
    return !RoofFaceCarriedDirectly(m.RoofFaces[local]);
}

// Builds the closed outline of one load group in shape coordinates and adds up its entries in Sum.
// Each entry gives one point on the load line, and the line is then extended to the joint's ends
// and closed along the axis.
void BuildGroupLoadShape(uint8_t PartType, uint8_t LoadCase, const TList_DSanteiConnect& Connects, double SlopeAngle,
                         const TDSanteiSection& Section, int32_t Key, const TList_DSanteiLoadInfo& Loads,
                         std::vector<TPoint2D>& Points, TDSanteiLoadInfo& Sum) {
    TSlope slope;
    slope.Cos = static_cast<double>(CosSnap(SlopeAngle));
    Points.clear();
    Sum.Clear();
    for (int32_t i = 0; i < Loads.Count(); ++i) {
        const TDSanteiLoadInfo& e = *Loads.GetItem(i);
        if (e.Number != Key) continue;
        // The height is ten times the load, so a total of 25 stands 250 high.
        Points.push_back({slope(e.PosMinus + Section.PosMinus), LoadEntryTotal(e, PartType, LoadCase) * 10});
        // Each entry overwrites the source, so the last one of the group decides which connection
        // is looked up below.
        Sum.SetSourceId(e.SourceId);
        Sum.SetDeadLoadG(Sum.DeadLoadG + e.DeadLoadG);
        Sum.SetFloorLiveLoadP(Sum.FloorLiveLoadP + e.FloorLiveLoadP);
        Sum.SetBeamLiveLoadP(Sum.BeamLiveLoadP + e.BeamLiveLoadP);
        Sum.SetSeismicLiveLoadP(Sum.SeismicLiveLoadP + e.SeismicLiveLoadP);
        Sum.SetSnowLoadS(Sum.SnowLoadS + e.SnowLoadS);
        Sum.SetLocalWindLoadW(Sum.LocalWindLoadW + e.LocalWindLoadW);
        Sum.SetTribArea(Sum.TribArea + e.TribArea);
    }
    // Points at the same x keep their list order, so a sudden step in the load keeps its
    // direction.
    std::stable_sort(Points.begin(), Points.end(),
                     [](const TPoint2D& A, const TPoint2D& B) { return LessEps(A.X, B.X, kEps); });
    const int32_t ci = Connects.IndexOfId(Sum.SourceId);
    if (Points.size() >= 2 && ci >= 0) {
        const TDSanteiConnect& c = *Connects.GetItem(ci);
        // The load line reaches as far as the joint does, but not beyond the section.
        const double start = slope(std::max(c.PosMinus, Section.PosMinus));
        const double end = slope(std::min(c.PosPlus, Section.PosPlus));
        auto yAt = [](const TPoint2D& A, const TPoint2D& B, double X, double& Y) {
            // Two points at the same x define no line to extend, so that end is left as it is.
            if (EqualEps(A.X, B.X, kEps)) return false;
            Y = A.Y + (X - A.X) * (B.Y - A.Y) / (B.X - A.X);
            return true;
        };
        double y = 0;
        // Copies are taken before anything is inserted, since an insertion shifts the elements.
        // With (100, 200) and (300, 400), extending to a start at 0 adds the point (0, 100).
        const TPoint2D a = Points[0], b = Points[1];
        const TPoint2D c2 = Points[Points.size() - 2], d2 = Points.back();
        if (yAt(a, b, start, y)) Points.insert(Points.begin(), TPoint2D{start, y});
        if (yAt(c2, d2, end, y)) Points.push_back({end, y});
    }
    if (!Points.empty()) {
        const double first = Points.front().X, last = Points.back().X;
        // Adds the foot at each end and repeats the first foot to close the ring, the form that
        // Hatch and the outline loop expect.
        Points.insert(Points.begin(), TPoint2D{first, 0});
        Points.push_back({last, 0});
        Points.push_back({first, 0});
    }
    // After reversing, the ring runs along the axis first and back over the load line, the same
    // way round as the type 2 rectangle. It still starts and ends at the same foot.
    std::reverse(Points.begin(), Points.end());
    RemoveRepeatedAndCollinear(Points);
}

void DrawMemberDiagrams(const BuildingModel& Building, TExCanvas& Canvas, const TDSantei& Member, uint8_t Kinds,
                        double OriginX, double OriginY, uint8_t LoadCase, const TDiagramScale& Scale, bool Detail,
                        bool Draw, TDiagramExtent& Extent, bool Header, bool Colour, TDiagramCalls* Calls) {
    // Only a measuring pass clears the earlier recording; a drawing pass leaves it as it was.
    if (Calls && !Draw) Calls->Calls.clear();
    TDiagramDrawer d(Building, Canvas, Member, Kinds, OriginX, OriginY, LoadCase, Scale, Detail, Draw, Extent, Header,
                     Colour, Calls);
    d.Run();
}

void TDiagramCalls::DrawOn(TExCanvas& Canvas) const {
    // The order must be kept, because a pen call colours the lines after it. Positions were stored
    // as canvas coordinates, so the replay lands at the origin used for measuring.
    for (const TCall& c : Calls) {
        switch (c.Kind) {
            case TCall::kPen: DrawPen(Canvas, c.Colour); break;
            case TCall::kLine: DrawStyledLine(Canvas, c.Points[0], c.Points[1], nullptr, 0, c.Width); break;
            case TCall::kPolyline: DrawStyledPolyline(Canvas, c.Points, nullptr, 0, 1); break;
            case TCall::kText: {
                TPoint2D l, r;
                DrawDiagramText(Canvas, c.Text, c.Colour, c.Width, c.Side, c.Angle, c.Points[0], c.Height, true, l, r);
                break;
            }
            case TCall::kDimension:
                DrawDimensionLine(Canvas, c.Points[0], c.Points[1], c.Width, c.Height, c.Colour, nullptr, true);
                break;
        }
    }
}
