/*
 * Computes and applies edits to annotation lines and dimension lines, with small conversions for
 * text, leaders and drawing moves. The line edits read the end points of a list item, work in
 * double with angles in radians, and write back through the item or add new items to the list.
 * Chamfering first gets the corner from LinesMeetForChamfer, then trims both lines and adds the
 * joining shape. For dimensions, DimensionMoveGroup collects the indices that DimensionMoveApply
 * then shifts.
 */
#include "model/edits/annotation_edits.h"

#include <cmath>
#include <numbers>

#include "core/shapes/dimension_lines.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/object_lists.h"

namespace {

constexpr double cEps = 1e-4;
constexpr double cMinLineLength = 1000;  // 10 mm

double Dist(const TPoint2D& A, const TPoint2D& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

double Deg(double Rad) { return Rad * 180.0 / std::numbers::pi; }

// The edits read points 0 and 1 without further checks, so both the index and the point count are
// tested here.
bool ValidLine(const TList_HojoData& List, int32_t Index) {
    return Index >= 0 && Index < List.Count() && List.GetItem(Index).Points.size() >= 2;
}

// The crossing of the infinite lines A1-A2 and B1-B2.
bool CrossInfinite(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, TPoint2D& Out) {
    const double a1 = A2.Y - A1.Y, b1 = A1.X - A2.X, c1 = a1 * A1.X + b1 * A1.Y;
    const double a2 = B2.Y - B1.Y, b2 = B1.X - B2.X, c2 = a2 * B1.X + b2 * B1.Y;
    const double det = a1 * b2 - a2 * b1;
    // det is the cross product of the two direction vectors, so it grows with both lengths; close
    // to zero the lines are parallel and the division below would fail.
    if (std::fabs(det) < 0.001) return false;
    const double x = (c1 * b2 - c2 * b1) / det, y = (a1 * c2 - a2 * c1) / det;
    // Nearly parallel lines can cross very far away. The test is written negated so that a NaN is
    // refused as well.
    if (!(std::fabs(x) <= 2147483647.0 && std::fabs(y) <= 2147483647.0)) return false;
    Out = {x, y};
    return true;
}

// The end of Line nearer to Corner measured along the line.
int32_t NearEndAlong(const THojoData& Line, const TPoint2D& Corner) {
    TPoint2D p0, p1, foot;
    Line.GetPoint(0, p0);
    Line.GetPoint(1, p1);
    Pt_LineFootDist(p0, p1, Corner, foot);
    return LessEps(Dist(p0, foot), Dist(foot, p1), cEps) ? 0 : 1;
}

// Direction in tenths of a degree, rounded half up.
int32_t Tenths(const TPoint2D& C, const TPoint2D& P) {
    // The result can be 3600 as well as 0: 359.96 degrees gives floor(3599.6 + 0.5) = 3600.
    return static_cast<int32_t>(std::floor(Deg(Pt_Angle(C.X, C.Y, P.X, P.Y)) * 10 + 0.5));
}

}  // namespace

int32_t AnnotationNearEnd(const THojoData& Line, const TPoint2D& P) {
    TPoint2D p0, p1;
    Line.GetPoint(0, p0);
    Line.GetPoint(1, p1);
    return LessEps(Dist(P, p0), Dist(P, p1), cEps) ? 0 : 1;
}

bool AnnotationLineStretch(THojoData& Line, int32_t End, double Amount) {
    if (Line.Points.size() < 2 || (End != 0 && End != 1)) return false;
    TSegment2D s;
    Line.GetLine(s);
    double a = Deg(Pt_Angle(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y));  // [0, 360)
    // A line drawn at 200 degrees folds to 20 and one at 350 folds to -10, so the sign of Amount
    // means the same whichever way the line was drawn.
    if (a >= 315) a -= 360;
    else if (a >= 135) a -= 180;
    const double rad = a * std::numbers::pi / 180.0;
    TPoint2D& end = End == 0 ? s.P1 : s.P2;
    // Both ends move in the same folded direction: on a line drawn rightwards a positive Amount
    // lengthens it at end 1 and shortens it at end 0.
    end = Pt_Polar(end, rad, Amount);
    if (LessEps(Dist(s.P1, s.P2), cMinLineLength, cEps)) return false;
    Line.SetLine(s);
    return true;
}

bool LinesMeetForChamfer(const TList_HojoData& List, int32_t Index1, int32_t Index2, TPoint2D& BasePt) {
    if (!ValidLine(List, Index1) || !ValidLine(List, Index2) || Index1 == Index2) return false;
    TSegment2D a, b;
    List.GetItem(Index1).GetLine(a);
    List.GetItem(Index2).GetLine(b);
    TPoint2D x;
    if (!CrossInfinite(a.P1, a.P2, b.P1, b.P2, x)) return false;
    // The crossing already lies on the first line's infinite line, so a box test is enough to
    // place it within the extent. The second line is not tested, so swapping the indices can
    // change the answer.
    if (x.X < std::min(a.P1.X, a.P2.X) - cEps || x.X > std::max(a.P1.X, a.P2.X) + cEps ||
        x.Y < std::min(a.P1.Y, a.P2.Y) - cEps || x.Y > std::max(a.P1.Y, a.P2.Y) + cEps)
        return false;
    BasePt = x;
    return true;
}

bool AnnotationLinesChamfer(TList_HojoData& List, int32_t Index1, int32_t Index2, int32_t Pattern, double X,
                            double Y) {
    if (EqualEps(Y, 0, cEps)) Y = X;
    if (EqualEps(X, 0, cEps) || Pattern < 0 || Pattern > 3) return false;
    TPoint2D base;
    if (!LinesMeetForChamfer(List, Index1, Index2, base)) return false;
    // A copy, because the shapes added further down take their attributes from it while the list
    // grows; l1 and l2 are not used once adding starts.
    const THojoData first = List.GetItem(Index1);
    THojoData& l1 = List.GetItem(Index1);
    THojoData& l2 = List.GetItem(Index2);
    // The end nearer the corner is the one cut back. The other end gives the direction from the
    // corner in which the cut is measured, so it must be read before the points are set.
    const int32_t near1 = NearEndAlong(l1, base), near2 = NearEndAlong(l2, base);
    TPoint2D far1, far2;
    l1.GetPoint(1 - near1, far1);
    l2.GetPoint(1 - near2, far2);
    const double t1 = Pt_Angle(base.X, base.Y, far1.X, far1.Y);
    const double t2 = Pt_Angle(base.X, base.Y, far2.X, far2.Y);
    double d1 = X, d2 = Y;
    if (Pattern == 1) {
        double diff = std::fmod(Deg(t1 - t2), 360.0);
        if (diff < 0) diff += 360;
        // X is the length of the face here, and both legs are equal: at a right angle X = 1000
        // gives 1000 / (2 * 0.7071), about 707. The refusal below is the last one, and no line has
        // been changed before it.
        const double s = std::sin(diff / 2 * std::numbers::pi / 180.0);
        if (EqualEps(s, 0, 1e-12)) return false;
        d1 = d2 = std::fabs(X / (2 * s));
    }
    const TPoint2D cut1 = Pt_Polar(base, t1, d1), cut2 = Pt_Polar(base, t2, d2);
    l1.SetPoint(near1, cut1);
    l2.SetPoint(near2, cut2);

    auto addLine = [&](const TPoint2D& a, const TPoint2D& b) {
        List.Add(first.PatternSet, first.FigType, first.Window, first.Storey, first.SectionDir, first.Section,
                 first.Colour, first.LineType, first.LineWidth, a, b, first.GetZ(0), first.GetZ(1), 0, 0, 0);
    };
    if (Pattern <= 1) {
        addLine(cut1, cut2);
    } else {
        // C: where the perpendiculars through the cut points meet.
        TPoint2D c;
        // With the corner at (0,0) and cuts at (500,0) and (0,500), the perpendiculars meet at
        // (500,500).
        const TPoint2D n1 = Pt_Polar(cut1, t1 + std::numbers::pi / 2, 1000);
        const TPoint2D n2 = Pt_Polar(cut2, t2 + std::numbers::pi / 2, 1000);
        if (!CrossInfinite(cut1, n1, cut2, n2, c)) c = base;
        if (Pattern == 3) {
            addLine(cut1, c);
            addLine(cut2, c);
        } else {
            const int32_t a1 = Tenths(c, cut1), a2 = Tenths(c, cut2);
            bool firstStarts = a1 < a2;
            if ((a1 == 0 && a2 == 3600) || (a1 == 3600 && a2 == 0)) firstStarts = a1 == 3600;
            const TPoint2D& st = firstStarts ? cut1 : cut2;
            const TPoint2D& en = firstStarts ? cut2 : cut1;
            List.AddArc(first.PatternSet, first.Window, first.Storey, first.SectionDir, first.Section, first.Colour,
                        first.LineType, first.LineWidth, {c.X, c.Y, 0}, {st.X, st.Y, 0}, {en.X, en.Y, 0});
        }
    }
    // The marks of all items in the list are cleared, not just those of the two lines.
    for (int32_t i = 0; i < List.Count(); ++i) List.GetItem(i).Mark = 0;
    return true;
}

int8_t AnnotationOffsetSide(const TSegment2D& Ref, const TPoint2D& P) {
    // For Ref from (0,0) to (1000,0), a P at (0,500) gives a cross product of 500000 and side 1,
    // while (0,-500) gives -1.
    const double cross = (Ref.P2.X - Ref.P1.X) * (P.Y - Ref.P1.Y) - (Ref.P2.Y - Ref.P1.Y) * (P.X - Ref.P1.X);
    return cross < 0 ? -1 : 1;
}

int32_t AnnotationLineOffset(TList_HojoData& List, int32_t Index, int8_t Side, double Distance) {
    if (!ValidLine(List, Index)) return -1;
    // Confirmed before the pointer chose a side: take the counter-clockwise one.
    if (Side == 0) Side = 1;
    THojoData& src = List.GetItem(Index);
    // Copied before the mark is cleared; Add below reads from this copy, not from a reference into
    // the list it extends.
    const THojoData s = src;
    src.Mark = 0;
    TSegment2D r;
    s.GetLine(r);
    const double t = Pt_Angle(r.P1.X, r.P1.Y, r.P2.X, r.P2.Y) + Side * std::numbers::pi / 2;
    return List.Add(s.PatternSet, s.FigType, s.Window, s.Storey, s.SectionDir, s.Section, s.Colour, s.LineType,
                    s.LineWidth, Pt_Polar(r.P1, t, Distance), Pt_Polar(r.P2, t, Distance), s.GetZ(0), s.GetZ(1),
                    s.HatchType, s.HatchLineType, s.HatchPitch);
}

void DrawingMoveOffsetDelta(const TPoint2D& Pointer, const TPoint2D& Size, const TPoint2D& Base, double Scale,
                            int32_t& DX, int32_t& DY) {
    // A zero scale would divide by zero and a negative one would reverse the move, so both count
    // as 1.
    if (Scale <= 0) Scale = 1;
    const double cx = Pointer.X - Size.X / 2, cy = Pointer.Y - Size.Y / 2;
    // Pointer.X 10000, Size.X 4000, Base.X 2000 and Scale 2 give (8000 - 2000) / 2 = 3000.
    DX = static_cast<int32_t>(std::lround((cx - Base.X) / Scale));
    DY = static_cast<int32_t>(std::lround((cy - Base.Y) / Scale));
}

TPoint2D TextInputPosition(const TPoint2D& Click, double MoveXmm, double MoveYmm) {
    return {Click.X + MoveXmm * 100, Click.Y + MoveYmm * 100};
}

int32_t TextAngleTenths(double Degrees) {
    // A small allowance so 0.1-step inputs do not fall one tenth short.
    return static_cast<int32_t>(std::floor(Degrees * 10 + 1e-9));
}

uint8_t LeaderBaseCode(const TPoint2D& Start, const TPoint2D& TextPoint) { return Start.X <= TextPoint.X ? 2 : 8; }

std::vector<int32_t> DimensionMoveGroup(const TList_Dimensions& List, int32_t Picked) {
    std::vector<int32_t> held;
    if (Picked < 0 || Picked >= List.Count()) return held;
    const int32_t group = List.GetItem(Picked)->Number;
    // Numbers below 1 stand for no group, so lines that merely share a 0 are not moved together.
    if (group < 1) return {Picked};
    for (int32_t i = 0; i < List.Count(); ++i)
        if (List.GetItem(i)->Number == group) held.push_back(i);
    return held;
}

void DimensionMoveApply(TList_Dimensions& List, const std::vector<int32_t>& Held, double Distance) {
    for (int32_t i : Held) {
        if (i < 0 || i >= List.Count()) continue;
        TDimensions* d = List.GetItem(i);
        // Taken before P1 is moved: an angle worked out between a moved P1 and an unmoved P2 would
        // no longer be the line's own.
        const double t = Pt_Angle(d->P1.X, d->P1.Y, d->P2.X, d->P2.Y) + std::numbers::pi / 2;
        d->P1 = Pt_Polar(d->P1, t, Distance);
        d->P2 = Pt_Polar(d->P2, t, Distance);
        d->P3 = Pt_Polar(d->P3, t, Distance);
        d->Mark = 0;
    }
}
