/*
 * Builds the content of a perspective scene: elements, the closed face rings that belong to them,
 * and label plates for the axis strips. Levels has to be filled first, because LevelAt reads it
 * for the member heights. A builder appends an element, works out plan corners and heights in
 * model units, scales them to scene points and hands the rings to AddFace, which ties them to the
 * element appended last. Beams, walls and gable walls share AxisCorners and AddPrism; posts and
 * braces lay out their own rings. A degenerate member can leave an element without faces.
 */
#include "views/pers/persp_scene.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "platform/cp932.h"
#include "platform/exceptions.h"

namespace {

// Count is a uint8_t, so a larger ring would wrap when its size is stored.
constexpr size_t cMaxCorners = 255;

// Compares plan positions only; callers that must keep a vertical member also compare heights.
bool NearPlan(const TPoint2D& A, const TPoint2D& B) { return Distance2D(A.X, A.Y, B.X, B.Y) < NearDist; }

// Height goes in the middle: plan X 12000, height 30000 and plan Y 5000 give (120, 300, 50).
TPoint3S ScenePoint(double X, double Height, double Y) {
    return {static_cast<float>(X / 100), static_cast<float>(Height / 100), static_cast<float>(Y / 100)};
}

// Points of a ring closed by repeating its first point.
std::vector<TPoint3S> ClosedRing(std::span<const TPoint3S> Pts) {
    // The empty case has to be refused before Pts[0] is read below.
    if (Pts.empty() || Pts.size() > cMaxCorners) throw ERangeError("面の点数が範囲外です");
    std::vector<TPoint3S> v(Pts.begin(), Pts.end());
    v.push_back(Pts[0]);
    return v;
}

}  // namespace

// ClosedRing runs before any field is written, so a refused ring leaves Face as it was. Count
// excludes the closing point: four corners give Count 4 and five Points.
void SetSceneFace(TSceneFace& Face, int16_t Elem, std::span<const TPoint3S> Pts) {
    Face.Points = ClosedRing(Pts);
    Face.Elem = Elem;
    Face.Count = static_cast<uint8_t>(Pts.size());
}

// Walks from the start because a CP932 trail byte can have the value of a lead byte, so a cut
// position cannot be judged by looking at its own byte alone.
std::string CutSceneText(const std::string& Text, size_t Max) {
    if (Text.size() <= Max) return Text;
    size_t i = 0;
    while (i < Text.size()) {
        size_t w = IsCp932LeadByte(static_cast<unsigned char>(Text[i])) ? 2 : 1;
        // With Max 50 and 49 single bytes before a two-byte character, 49 + 2 exceeds 50 and the
        // result is 49 bytes.
        if (i + w > Max) break;
        i += w;
    }
    return Text.substr(0, i);
}

void SetSceneLine(TSceneLine& Line, int16_t Elem, const TPoint3S& TextPos, std::span<const TPoint3S> Pts,
                  double TextAngle, double TextSize, const std::string& Text) {
    Line.Points = ClosedRing(Pts);
    Line.Elem = Elem;
    Line.Count = static_cast<uint8_t>(Pts.size());
    Line.TextPos = TextPos;
    Line.Text = CutSceneText(Text);
    Line.TextAngle = TextAngle;
    Line.TextSize = TextSize;
}

// Running sums from 0, with one level more than there are storeys. For StoreyCount 2, H = 500,
// 3000, 2800 and F = 0, 2900, LevelZ is 0, 500, 3500, 6300 and FloorZ is 0, 500, 3400, 6200. A
// floor height of 0 falls back to the storey height, and the last level uses its storey height
// whatever F holds. Entries beyond the last level repeat it, so a higher floor number still gives
// a usable height.
TSceneLevels ComputeSceneLevels(int StoreyCount, const std::array<double, 7>& H, const std::array<double, 6>& F) {
    TSceneLevels L;
    // The clamp keeps the indexes inside H and LevelZ; FloorZ has one entry less, hence the extra
    // min with 5.
    int s1 = std::clamp(StoreyCount + 1, 1, 6);
    for (int i = 1; i <= 6; ++i) L.LevelZ[i] = i <= s1 ? L.LevelZ[i - 1] + H[i] : L.LevelZ[s1];
    for (int i = 1; i <= std::min(s1, 5); ++i)
        L.FloorZ[i] = L.FloorZ[i - 1] + ((i != s1 && F[i] != 0) ? F[i] : H[i]);
    for (int i = std::min(s1, 5) + 1; i <= 5; ++i) L.FloorZ[i] = L.FloorZ[i - 1];
    return L;
}

// Levels survives, so a scene can be refilled without computing the heights again.
void TPerspScene::Clear() {
    Elems.clear();
    Faces.clear();
    Lines.clear();
}

double TPerspScene::LevelAt(int Floor) const {
    if (Floor < 0 || Floor > 6) throw ERangeError("階の番号が範囲外です: " + std::to_string(Floor));
    return Levels.LevelZ[Floor];
}

// The limit is the largest int16_t, the type in which faces and labels store their 1-based element
// number. A Selected value other than 1 adds nothing, but a selection bit already in Flags stays.
void TPerspScene::AddElem(uint8_t ColorNo, uint16_t Kind, int16_t RecIndex, int32_t Flags, uint8_t Selected) {
    if (Elems.size() >= 32767) throw ERangeError("部材の数が多すぎます");
    if (Selected == 1) Flags |= 2;
    Elems.push_back({ColorNo, Kind, RecIndex, Flags});
}

// The size after the last AddElem is that element's 1-based number, so AddElem must come first;
// without it the face would carry element 0, which ElemOf cannot look up.
void TPerspScene::AddFace(std::span<const TPoint3S> Pts) {
    TSceneFace f;
    SetSceneFace(f, static_cast<int16_t>(Elems.size()), Pts);
    Faces.push_back(std::move(f));
}

void TPerspScene::AddLine(const TPoint3S& TextPos, std::span<const TPoint3S> Pts, double TextAngle,
                          double TextSize, const std::string& Text) {
    TSceneLine l;
    SetSceneLine(l, static_cast<int16_t>(Elems.size()), TextPos, Pts, TextAngle, TextSize, Text);
    Lines.push_back(std::move(l));
}

namespace {

// The six faces of a box in the standard order.
void AddStandardBox(TPerspScene& S, const TPoint3S b[4], const TPoint3S t[4]) {
    // Corners 0 to 3 must run counter-clockwise in plan, as AxisCorners gives them. Then each ring
    // runs counter-clockwise seen from outside the box, and a new or reordered face has to keep
    // that sense.
    S.AddFace({b[0], b[1], t[1], t[0]});
    S.AddFace({b[2], b[3], t[3], t[2]});
    S.AddFace({t[0], t[1], t[2], t[3]});
    S.AddFace({b[3], b[2], b[1], b[0]});
    S.AddFace({b[1], b[2], t[2], t[1]});
    S.AddFace({b[3], b[0], t[0], t[3]});
}

// Plan corners P1 - d, P2 - d, P2 + d, P1 + d with d the left normal x W/2.
void AxisCorners(const TPoint2D& P1, const TPoint2D& P2, double W, TPoint2D c[4]) {
    double a = DirAngle2D(float(P1.X), float(P1.Y), float(P2.X), float(P2.Y));
    double dx, dy;
    RotateVec2DD(dx, dy, 0, W / 2, a);
    // From (0, 0) to (1000, 0) with W 200, d is (0, 100) and the corners are (0, -100), (1000,
    // -100), (1000, 100), (0, 100). Corners 0 and 3 stand at P1, 1 and 2 at P2, and the height
    // arrays of the callers follow this order.
    c[0] = {P1.X - dx, P1.Y - dy};
    c[1] = {P2.X - dx, P2.Y - dy};
    c[2] = {P2.X + dx, P2.Y + dy};
    c[3] = {P1.X + dx, P1.Y + dy};
}

// Heights are given per corner, so the top and bottom may slope along the axis.
void AddPrism(TPerspScene& S, const TPoint2D c[4], const double bottom[4], const double top[4]) {
    TPoint3S b[4], t[4];
    for (int i = 0; i < 4; ++i) {
        b[i] = ScenePoint(c[i].X, bottom[i], c[i].Y);
        t[i] = ScenePoint(c[i].X, top[i], c[i].Y);
    }
    AddStandardBox(S, b, t);
}

}  // namespace

void TPerspScene::AddPostBox(const TPoint2D& P, uint8_t LowerFloor, uint8_t UpperFloor, int32_t Flags,
                             uint8_t Selected, int16_t RecIndex, uint16_t Kind, uint8_t ColorNo, double TopOffset,
                             double BottomOffset, double Angle, double SizeAcross, double SizeAlong) {
    AddElem(ColorNo, Kind, RecIndex, Flags, Selected);
    double zLow = LevelAt(LowerFloor) + BottomOffset, zHigh = LevelAt(UpperFloor) + TopOffset;
    // Angle is in tenths of a degree: 900 becomes 90 degrees, then pi / 2.
    double r = Angle / 10 * M_PI / 180;
    double ux, uy, vx, vy;
    RotateVec2DD(ux, uy, -SizeAlong / 2, -SizeAcross / 2, r);
    RotateVec2DD(vx, vy, SizeAlong / 2, -SizeAcross / 2, r);
    // A rectangle is symmetric about its centre, so two rotated corners are enough and the other
    // two are their negatives.
    TPoint2D c[4] = {{P.X + ux, P.Y + uy}, {P.X + vx, P.Y + vy}, {P.X - ux, P.Y - uy}, {P.X - vx, P.Y - vy}};
    TPoint3S b[4], t[4];
    for (int i = 0; i < 4; ++i) {
        b[i] = ScenePoint(c[i].X, zLow, c[i].Y);
        t[i] = ScenePoint(c[i].X, zHigh, c[i].Y);
    }
    AddFace({b[1], t[1], t[0], b[0]});
    AddFace({b[3], t[3], t[2], b[2]});
    AddFace({b[2], t[2], t[1], b[1]});
    AddFace({b[0], t[0], t[3], b[3]});
    AddFace({t[0], t[1], t[2], t[3]});
    AddFace({b[3], b[2], b[1], b[0]});
}

void TPerspScene::AddBeamBox(const TPoint2D& P1, const TPoint2D& P2, uint8_t Floor, int32_t Flags, uint8_t Selected,
                             int16_t RecIndex, uint16_t Kind, uint8_t ColorNo, double StartHeight, double EndHeight,
                             double Depth, double Width) {
    AddElem(ColorNo, Kind, RecIndex, Flags, Selected);
    double level = LevelAt(Floor);
    // Both tests must hold: a steep segment short in plan still goes on. The element is already in
    // the list and stays there without faces.
    if (NearPlan(P1, P2) && std::fabs(StartHeight - EndHeight) < 10) return;
    float plan = Dist2S(float(P1.X), float(P1.Y), float(P2.X), float(P2.Y));
    if (plan == 0) return;  // a vertical segment is a post's, not a beam's
    float slope = Dist3S({float(P1.X), float(P1.Y), float(StartHeight)}, {float(P2.X), float(P2.Y), float(EndHeight)});
    // Depth is measured square to the slope, while the box needs it vertically. With a plan length
    // of 4000 and a rise of 3000 the slope length is 5000, so Depth 2400 becomes T = 3000.
    double T = double(slope) * Depth / plan;  // model units
    double hA = level + StartHeight, hB = level + EndHeight;
    TPoint2D c[4];
    AxisCorners(P1, P2, Width, c);
    // StartHeight and EndHeight give the upper edge; the body hangs T below it.
    double bottom[4] = {hA - T, hB - T, hB - T, hA - T}, top[4] = {hA, hB, hB, hA};
    AddPrism(*this, c, bottom, top);
}

void TPerspScene::AddWallBox(const TPoint2D& P1, const TPoint2D& P2, uint8_t LowerFloor, int32_t Flags,
                             uint8_t Selected, int16_t RecIndex, uint16_t Kind, uint8_t ColorNo, uint8_t UpperFloor,
                             double TopOffset, double BottomOffset, double Thickness) {
    AddElem(ColorNo, Kind, RecIndex, Flags, Selected);
    double zBottom = LevelAt(LowerFloor) + BottomOffset, zTop = LevelAt(UpperFloor) + TopOffset;
    // The height difference is compared in millimetres, hence the division by 100.
    if (NearPlan(P1, P2) && std::fabs(zBottom - zTop) / 100 < 1e-4) return;
    TPoint2D c[4];
    AxisCorners(P1, P2, Thickness, c);
    double bottom[4] = {zBottom, zBottom, zBottom, zBottom}, top[4] = {zTop, zTop, zTop, zTop};
    AddPrism(*this, c, bottom, top);
}

void TPerspScene::AddAxisStrip(const TPoint2D& P1, const TPoint2D& P2, int32_t Flags, uint8_t Selected,
                               uint8_t LabelMode, const std::string& Text, int16_t RecIndex, uint16_t Kind,
                               uint8_t ColorNo, double Height, double LabelSize, double Width) {
    AddElem(ColorNo, Kind, RecIndex, Flags, Selected);
    // Leaves before the second element is added and before the division by len.
    if (NearPlan(P1, P2)) return;
    double h = Levels.LevelZ[0] + Height;
    TPoint2D c[4];
    AxisCorners(P1, P2, Width, c);
    AddFace({ScenePoint(c[0].X, h, c[0].Y), ScenePoint(c[1].X, h, c[1].Y), ScenePoint(c[2].X, h, c[2].Y),
             ScenePoint(c[3].X, h, c[3].Y)});
    // A second element, so that the label plates belong to it and not to the strip's face.
    AddElem(ColorNo, Kind, RecIndex, Flags, Selected);
    double len = Distance2D(P1.X, P1.Y, P2.X, P2.Y);
    double ux = (P2.X - P1.X) / len, uy = (P2.Y - P1.Y) / len;
    double a = DirAngle2D(float(P1.X), float(P1.Y), float(P2.X), float(P2.Y));
    double dx, dy;
    RotateVec2DD(dx, dy, 0, LabelSize / 2, a);
    auto plate = [&](const TPoint2D c2[4]) {
        TPoint3S pts[4];
        for (int i = 0; i < 4; ++i) pts[i] = ScenePoint(c2[i].X, h, c2[i].Y);
        // The middle of the diagonal is the text position, and the edge from corner 0 to 1 sets
        // the text direction. The corner order in c2 therefore decides how the label reads.
        TPoint3S mid{(pts[0].X + pts[2].X) / 2, (pts[0].Y + pts[2].Y) / 2, (pts[0].Z + pts[2].Z) / 2};
        double ang = DirAngle2D(pts[0].X, pts[0].Z, pts[1].X, pts[1].Z);
        AddLine(mid, pts, ang, LabelSize, Text);
    };
    if (LabelMode == 0 || LabelMode == 2) {
        // The plate is a square of side LabelSize just beyond P1. For an axis along +X from (0, 0)
        // and LabelSize 800 it spans X -800 to 0 and Y -400 to 400, with the text running towards
        // -Y.
        TPoint2D q{P1.X - LabelSize * ux, P1.Y - LabelSize * uy};
        TPoint2D c2[4] = {{q.X + dx, q.Y + dy}, {q.X - dx, q.Y - dy}, {P1.X - dx, P1.Y - dy}, {P1.X + dx, P1.Y + dy}};
        plate(c2);
    }
    if (LabelMode == 1 || LabelMode == 2) {
        TPoint2D q{P2.X + LabelSize * ux, P2.Y + LabelSize * uy};
        // Starts at the opposite side from the plate at P1, so the two texts are half a turn
        // apart.
        TPoint2D c2[4] = {{q.X - dx, q.Y - dy}, {q.X + dx, q.Y + dy}, {P2.X + dx, P2.Y + dy}, {P2.X - dx, P2.Y - dy}};
        plate(c2);
    }
}

void TPerspScene::AddGableWall(const TPoint2D& P1, const TPoint2D& P2, uint8_t Floor, int32_t Flags,
                               uint8_t Selected, int16_t RecIndex, uint16_t Kind, uint8_t ColorNo, uint8_t TopFloor,
                               double StartHeight, double EndHeight, double BottomOffset, double Thickness) {
    AddElem(ColorNo, Kind, RecIndex, Flags, Selected);
    double zBottom = LevelAt(Floor) + BottomOffset, top = LevelAt(TopFloor);
    if (NearPlan(P1, P2) && std::fabs(zBottom - (top + StartHeight + EndHeight)) / 100 < 1e-4) return;
    TPoint2D c[4];
    AxisCorners(P1, P2, Thickness, c);
    double bottom[4] = {zBottom, zBottom, zBottom, zBottom};
    // Both heights count from the level of TopFloor and belong to the ends, so the top runs
    // straight from P1 to P2.
    double tops[4] = {top + StartHeight, top + EndHeight, top + EndHeight, top + StartHeight};
    AddPrism(*this, c, bottom, tops);
}

void TPerspScene::AddBraceBox(const TPoint2D& Q1, const TPoint2D& Q2, uint8_t ColorNo, int32_t Flags,
                              int16_t RecIndex, uint16_t Kind, double StartHeight, double EndHeight, double Depth,
                              double Width) {
    // No Selected argument is passed, so a selection has to be in Flags already.
    AddElem(ColorNo, Kind, RecIndex, Flags);
    if (NearPlan(Q1, Q2) && std::fabs(StartHeight - EndHeight) < 10) return;
    double L = Distance2D(Q1.X, Q1.Y, Q2.X, Q2.Y), H = std::fabs(EndHeight - StartHeight);
    double s = std::atan2(H, L);
    double sn = SinSnap(s), cs = CosSnap(s);
    // Both values are divisors just below.
    if (sn == 0 || cs == 0) return;  // without run or rise there is no brace shape
    double a = DirAngle2D(float(Q1.X), float(Q1.Y), float(Q2.X), float(Q2.Y));
    // Lengths that the brace's half depth cuts off the horizontal and the vertical. With a run of
    // 4000, a rise of 3000 and Depth 240, sin is 0.6 and cos 0.8, giving hOff 200 and vOff 150.
    double hOff = Depth / 2 / sn, vOff = Depth / 2 / cs;
    double ex, ey, mx, my;
    RotateVec2DD(ex, ey, hOff, 0, a);
    RotateVec2DD(mx, my, 0, Width, a);
    // The right face is a hexagon: a sloping band whose ends are trimmed to fit the corners at Q1
    // and Q2.
    const TPoint3S R[6] = {ScenePoint(Q1.X, StartHeight, Q1.Y),        ScenePoint(Q1.X + ex, StartHeight, Q1.Y + ey),
                           ScenePoint(Q2.X, EndHeight - vOff, Q2.Y),   ScenePoint(Q2.X, EndHeight, Q2.Y),
                           ScenePoint(Q2.X - ex, EndHeight, Q2.Y - ey), ScenePoint(Q1.X, StartHeight + vOff, Q1.Y)};
    TPoint3S Lf[6];
    // R is already in scene units, so the shift of Width to the left is scaled here; heights do
    // not change.
    for (int i = 0; i < 6; ++i)
        Lf[i] = {static_cast<float>(R[i].X + mx / 100), R[i].Y, static_cast<float>(R[i].Z + my / 100)};
    AddFace({R[0], R[1], R[2], R[3], R[4], R[5]});
    // Listed backwards so that the left face looks away from the right one. The six quads below
    // then close one hexagon edge each.
    AddFace({Lf[0], Lf[5], Lf[4], Lf[3], Lf[2], Lf[1]});
    AddFace({R[5], R[4], Lf[4], Lf[5]});
    AddFace({R[2], R[1], Lf[1], Lf[2]});
    AddFace({R[0], R[5], Lf[5], Lf[0]});
    AddFace({R[1], R[0], Lf[0], Lf[1]});
    AddFace({R[4], R[3], Lf[3], Lf[4]});
    AddFace({R[3], R[2], Lf[2], Lf[3]});
}
