/*
 * Lays boards in rows over one roof face, seeking a rafter under the joints of a row.
 * LayoutRoplOnRafters drops the old panels, turns the eave direction into a code and picks a start
 * corner; the helpers use that code to tell which plan axis counts rows and which counts joints.
 * Rows run from the start line one way and then the other, and KeepEndsLong may shift a row's
 * joint after weighing the end pieces RowEndPieces measures. RafterDivisions has to run first,
 * since that shift is one rafter pitch. CutRoplPieces gets all the whole boards in one list at the
 * end.
 */
#include "roof/geometry/roof_sheathing_rafters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "geometry/key_guard.h"
#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

constexpr double kEps = 1e-4;
// Caps rows and joints, so a tiny board on a huge face cannot run the loops out of hand.
constexpr int32_t kLineLimit = 10000;

// With the eave along y (codes 0 and 1) the rows stack along x, so x tells the row and y the place
// along it; for the other codes the axes change roles.
bool RowAlongX(int32_t Code) { return Code <= 1; }
double RowOf(int32_t Code, const TPoint2D& P) { return RowAlongX(Code) ? P.X : P.Y; }
double ColOf(int32_t Code, const TPoint2D& P) { return RowAlongX(Code) ? P.Y : P.X; }
// The direction the joints advance along a row.
int32_t JointSign(int32_t Code) { return Code == 0 || Code == 2 ? 1 : -1; }
// The direction the rows of the first pass advance.
int32_t RowSign(int32_t Code) { return Code == 1 || Code == 2 ? 1 : -1; }
// Only P1 is read, which fits a rafter running square to the eave; a slanting one is placed by
// that end alone.
double RafterCoord(int32_t Code, const TFaceRafter& R) { return Code == 0 || Code == 1 ? R.P1.Y : R.P1.X; }

// GetKeyState sets the top bit of its 16-bit result while the key is down, which makes the value
// negative.
bool KeyHeld(int Key) { return GetKeyState(Key) < 0; }

// True when A is a whole number of boards H in either direction, so two joints that far apart line
// up. H must be above 0.
bool ModIsZero(double A, double H) {
    const double r = double(FloatModTol(std::fabs(A), H, 1e-7));
    return std::fabs(r) < 1e-7;
}

// Rounds up so that a part step gets a row of its own: 250 over 100 gives 3, 200 gives 2. The 1e-7
// keeps rounding noise from adding an empty row.
int32_t RowCount(double Distance, double Step) {
    const double q = std::fabs(Distance) / Step;
    // The limit is applied before the cast, because a huge quotient would not fit the integer.
    int32_t n = int32_t(std::min<double>(std::floor(q), kLineLimit));
    if (q - n > 1e-7 && n < kLineLimit) ++n;
    return n;
}

struct TBox {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Needs at least one point, as the box starts from Pts[0].
TBox BoundsOf(const std::vector<TPoint2D>& Pts) {
    TBox b{Pts[0].X, Pts[0].Y, Pts[0].X, Pts[0].Y};
    for (const TPoint2D& p : Pts) {
        b.X1 = std::min(b.X1, p.X), b.Y1 = std::min(b.Y1, p.Y);
        b.X2 = std::max(b.X2, p.X), b.Y2 = std::max(b.Y2, p.Y);
    }
    return b;
}

// Whether candidate A lies clearly beyond B in the start-corner order of the
// code (first the main coordinate, then the tie one).
bool BeyondCorner(int32_t Code, const TPoint2D& A, const TPoint2D& B) {
    // Code 0 seeks the greatest x and then the smallest y, code 2 the smallest y and then the
    // smallest x. The signs sm and st are the opposites of RowSign and JointSign, so rows and
    // joints both run from the corner into the face; change them together.
    double main = 0, tie = 0, bm = 0, bt = 0;
    int32_t sm = 1, st = 1;
    switch (Code) {
        case 0: main = A.X, bm = B.X, sm = 1, tie = A.Y, bt = B.Y, st = -1; break;
        case 1: main = A.X, bm = B.X, sm = -1, tie = A.Y, bt = B.Y, st = 1; break;
        case 2: main = A.Y, bm = B.Y, sm = -1, tie = A.X, bt = B.X, st = -1; break;
        default: main = A.Y, bm = B.Y, sm = 1, tie = A.X, bt = B.X, st = 1; break;
    }
    if (GreaterEps(sm * main, sm * bm, kEps)) return true;
    return EqualEps(main, bm, kEps) && GreaterEps(st * tie, st * bt, kEps);
}

// Outline and Rafters are borrowed from the caller and must outlive the layout. H and Pitch must
// be set before KeepEndsLong is called.
struct TRowLayout {
    int32_t Code = 0, S = 1, Type = 0, N = 4;
    double H = 0, Pitch = 0;
    const std::vector<TPoint2D>* Outline = nullptr;
    const std::vector<TFaceRafter>* Rafters = nullptr;

    // The end-piece rule: the joint of the row or one rafter pitch either
    // side of it, whichever leaves no end piece shorter than H/4.
    double KeepEndsLong(double J, double From, double To, const double* Previous) const {
        const double cand[3] = {J, J - S * Pitch, J + S * Pitch};
        double ea[3], eb[3];
        bool onRafter[3], excluded[3];
        for (int i = 0; i < 3; ++i) {
            onRafter[i] = RowEndPieces(Code, *Outline, cand[i], From, To, H, *Rafters, ea[i], eb[i]) >= 0;
            // In a staggered layout a joint lying whole boards away from the previous row's would
            // continue its seam.
            excluded[i] = Previous && Type == 1 && ModIsZero(cand[i] - *Previous, H);
        }
        // An end of 0 means the board finishes flush with the outline, so it is not short. For H
        // 1000 the limit is 250.
        const auto isShort = [&](double E) { return !IsZeroEps(E) && LessEps(E, H / 4, kEps); };
        const auto longEnds = [&](int i) { return !isShort(ea[i]) && !isShort(eb[i]); };
        // The row's own joint wins as soon as its ends are long enough, even off a rafter.
        if (longEnds(0)) return J;
        for (int i : {1, 2})
            if (onRafter[i] && !excluded[i] && longEnds(i)) return cand[i];
        // No joint passed, so the one whose shorter end is longest wins: 100, 200 and 150 pick J -
        // S * Pitch. Excluded joints rank at -1, and a rafter under the joint is no longer asked
        // for.
        double v[3];
        for (int i = 0; i < 3; ++i) v[i] = excluded[i] ? -1 : std::min(ea[i], eb[i]);
        if (GreaterEqEps(v[1], v[0], kEps) && GreaterEqEps(v[1], v[2], kEps)) return cand[1];
        if (GreaterEqEps(v[2], v[0], kEps) && GreaterEqEps(v[2], v[1], kEps)) return cand[2];
        return J;
    }
};

}  // namespace

void CollectFaceRafters(const BuildingModel& building, Word FaceNo, std::vector<TFaceRafter>& Rafters) {
    const BuildingModel& m = building;
    for (int32_t i = 1; i <= m.Taru.Count(); ++i) {
        const TTaruRec t = m.Taru[i];
        if (t.FaceNo != FaceNo || (t.Method >= 1 && t.Method <= 3)) continue;
        Rafters.push_back({t.P1, t.P2, t.Z1, t.Z2, t.Width, i});
    }
}

// Theta is in tenths of a degree and must match exactly: 901 gives 4, for which
// LayoutRoplOnRafters lays nothing.
int32_t LayoutDirectionCode(int32_t Theta) {
    switch (Theta) {
        case 900: return 0;
        case 2700: return 1;
        case 0:
        case 3600: return 2;
        case 1800: return 3;
        default: return 4;
    }
}

// Follows the edge's line one row width into the face and moves only the coordinate along the row,
// and only outward, so the joints are measured from the wider side of the first row. For code 2
// with the corner and P at (0, 0), the previous corner at (-50, 100) and Wp 100, P becomes (-50,
// 0).
void ExtendStartAlongEdge(int32_t Code, const TPoint2D& Corner, const TPoint2D& PreviousCorner, TPoint2D& P,
                          double Wp) {
    if (Code == 4) return;
    const double dx = Corner.X - PreviousCorner.X, dy = Corner.Y - PreviousCorner.Y;
    if (RowAlongX(Code)) {
        // An edge parallel to the eave has no single crossing with the row's far line, and the
        // division by dx would fail.
        if (std::fabs(dx) < 1e-12) return;
        const double x = Code == 0 ? P.X - Wp : P.X + Wp;
        const double y = PreviousCorner.Y + dy * (x - PreviousCorner.X) / dx;
        if (Code == 0 ? LessEps(y, P.Y, kEps) : GreaterEps(y, P.Y, kEps)) P.Y = y;
    } else {
        if (std::fabs(dy) < 1e-12) return;
        const double y = Code == 2 ? P.Y + Wp : P.Y - Wp;
        const double x = PreviousCorner.X + dx * (y - PreviousCorner.Y) / dy;
        if (Code == 2 ? LessEps(x, P.X, kEps) : GreaterEps(x, P.X, kEps)) P.X = x;
    }
}

double SnapJointToRafter(int32_t Code, const std::vector<TFaceRafter>& Rafters, double Start, double Max,
                         double Min) {
    const int32_t s = JointSign(Code);
    const double nearAt = Start + s * Min, farAt = Start + s * Max;
    // With Start 0, Min 750, Max 1000 and rafters every 455, the window holds 910, so the joint
    // lands there instead of at 1000.
    if (Code != 4) {
        const double lo = s > 0 ? nearAt : farAt, hi = s > 0 ? farAt : nearAt;
        const TFaceRafter* best = nullptr;
        double bestD = 0;
        for (const TFaceRafter& r : Rafters) {
            const double q = RafterCoord(Code, r);
            if (!(LessEps(lo, q, kEps) && LessEqEps(q, hi, kEps))) continue;
            const double d = std::fabs(q - farAt);
            if (!best || d < bestD) best = &r, bestD = d;
        }
        if (best) return RafterCoord(Code, *best);
    }
    // With the window empty, the rafter nearest its near end is taken: rafters at 0 and 600 give
    // 600, which is 150 from 750. Without rafters the joint stays a full Max from the start.
    const TFaceRafter* best = nullptr;
    double bestD = 0;
    for (const TFaceRafter& r : Rafters) {
        const double d = std::fabs(RafterCoord(Code, r) - nearAt);
        if (!best || d < bestD) best = &r, bestD = d;
    }
    if (best && LessEps(bestD, Max, kEps)) return RafterCoord(Code, *best);
    return farAt;
}

Integer RowEndPieces(int32_t Code, const std::vector<TPoint2D>& Outline, double Joint, double BandFrom,
                     double BandTo, double H, const std::vector<TFaceRafter>& Rafters, double& EndA, double& EndB) {
    // Both ends start as a whole board, so a row that misses the outline counts as having no short
    // end.
    EndA = EndB = H;
    if (Outline.size() >= 4) {
        // The band runs past the outline on both ends of the row.
        const TBox b = BoundsOf(Outline);
        const double reach = std::max(b.X2 - b.X1, b.Y2 - b.Y1) + 100000;
        const double r1 = std::min(BandFrom, BandTo), r2 = std::max(BandFrom, BandTo);
        const double c1 = (RowAlongX(Code) ? b.Y1 : b.X1) - reach, c2 = (RowAlongX(Code) ? b.Y2 : b.X2) + reach;
        std::vector<TPoint2D> band;
        if (RowAlongX(Code)) band = {{r1, c1}, {r2, c1}, {r2, c2}, {r1, c2}, {r1, c1}};
        else band = {{c1, r1}, {c1, r2}, {c2, r2}, {c2, r1}, {c1, r1}};
        // The counts leave out the closing corner of both polygons. The result rings have to be
        // fetched before Poly_FreeWork.
        const int32_t rings = Poly_Boolean(Outline.data(), int32_t(Outline.size()) - 1, band.data(), 4, 1);
        bool any = false;
        double bestA = 0, bestB = 0;
        for (int32_t k = 1; k <= rings; ++k) {
            std::vector<TPoint2D> p;
            int32_t high = 0;
            Poly_GetP(k, p, high);
            if (p.empty()) continue;
            double lo = ColOf(Code, p[0]), hi = lo;
            for (const TPoint2D& q : p) lo = std::min(lo, ColOf(Code, q)), hi = std::max(hi, ColOf(Code, q));
            // Joints repeat every H, so the remainder is the piece left at the low end. With H
            // 1000 and Joint 300, a low end at -900 leaves 200; one at 500 lies past the joint and
            // leaves 1000 - 200 = 800.
            double a = double(FloatModTol(std::fabs(lo - Joint), H, 1e-7));
            if (GreaterEps(lo, Joint, kEps)) a = H - a;
            double e = double(FloatModTol(std::fabs(hi - Joint), H, 1e-7));
            if (LessEps(hi, Joint, kEps)) e = H - e;
            // Codes 1 and 3 advance toward smaller coordinates, so the swap keeps EndA the end
            // where the row starts.
            if (Code == 1 || Code == 3) std::swap(a, e);
            if (!any) bestA = a, bestB = e, any = true;
            // An outline can split the row into several rings; the shortest end on each side
            // counts.
            bestA = std::min(bestA, a), bestB = std::min(bestB, e);
        }
        Poly_FreeWork();
        if (any) EndA = bestA, EndB = bestB;
    }
    for (size_t i = 0; i < Rafters.size(); ++i)
        if (LessEps(std::fabs(RafterCoord(Code, Rafters[i]) - Joint), Rafters[i].Width / 2, kEps)) return Integer(i);
    return -1;
}

// Takes the commonest gap between neighbouring rafters as the pitch. Rafters on one line are
// merged first, or they would add gaps of 0.
int32_t RafterDivisions(int32_t Code, const std::vector<TFaceRafter>& Rafters, double H, double& Span) {
    std::vector<double> q;
    for (const TFaceRafter& r : Rafters) q.push_back(RafterCoord(Code, r));
    std::sort(q.begin(), q.end());
    std::vector<double> distinct;
    for (double v : q)
        if (distinct.empty() || !EqualEps(v, distinct.back(), kEps)) distinct.push_back(v);
    std::vector<std::pair<double, int32_t>> gaps;
    for (size_t i = 1; i < distinct.size(); ++i) {
        const double g = distinct[i] - distinct[i - 1];
        auto it = std::find_if(gaps.begin(), gaps.end(), [&](const auto& e) { return EqualEps(e.first, g, kEps); });
        if (it == gaps.end()) gaps.emplace_back(g, 1);
        else ++it->second;
    }
    const auto divisions = [&](double Step) { return std::max<int32_t>(1, int32_t(RoundHalfUp(H / Step))); };
    if (!gaps.empty()) {
        auto best = gaps.begin();
        // On a tie the gap met first, from the low end, stays.
        for (auto it = gaps.begin(); it != gaps.end(); ++it)
            if (it->second > best->second) best = it;
        const double g = best->first;
        // The gap must be at least H/7 and fill H with less than 1 left over: 182000 by 45500
        // gives 4, while 50000 leaves 32000 and falls through to Span.
        if (g > 0 && GreaterEqEps(g, H / 7, kEps) && H - std::floor(H / g) * g < 1) return divisions(g);
    }
    // A known span need not divide H: 182000 by 50000 is 3.64 and gives 4.
    if (Span != -1 && Span > 0) return divisions(Span);
    std::string text = TMemIniFile(gIniFile).ReadString("屋根環境", "垂木スパン値", "500");
    // Cancelling or a bad number returns 4 and leaves Span as it was, so the next call asks again.
    if (!InputQuery(cRafterSpanTitle, cRafterSpanTitle, text)) return 4;
    Extended value = 0;
    // A span of 0 or no number would leave the board length undivided.
    if (!TryStrToFloat(Trim(text), value) || !(value > 0)) {
        MessageDlg(cRafterSpanMessage, mtWarning, {mbOK});
        return 4;
    }
    // Converts the typed value to internal units, 500 becoming 50000; storing it in Span spares
    // later calls the question.
    Span = double(value) * 100;
    return divisions(Span);
}

bool LayoutRoplOnRafters(BuildingModel& building, Byte Kind, Integer FaceIndex, double W, double H,
                         const TRoplSection& Section, const TRoplRafterOptions& O, double& Span) {
    BuildingModel& m = building;
    if (FaceIndex < 1 || FaceIndex > m.RoofFaces.Count()) return false;
    const TRoofFaceRec face = m.RoofFaces[FaceIndex];
    bool changed = false;
    // The old panels go before the other checks, so the later exits return changed: true can mean
    // removal alone.
    if (MarkRoplOfFace(building, Kind, face.FaceNo) > 0) {
        PurgeMarkedRopl(m);
        changed = true;
    }
    const Integer keta = FindKeta(building, face.KetaID);
    if (keta == 0) return changed;
    if (!(W > kEps) || !(H > kEps)) return changed;
    const TKetaRec k = m.Keta[keta];
    int32_t theta = RadToDeg10(Pt_Angle(k.P1.X, k.P1.Y, k.P2.X, k.P2.Y));
    const int32_t code = LayoutDirectionCode(theta);
    const std::vector<TPoint2D> outline = RoplFaceOutline(building, Kind, FaceIndex);
    // A closed triangle already has four points, the last repeating the first.
    if (outline.size() < 4 || code == 4) return changed;
    const size_t n = outline.size() - 1;
    const TBox box = BoundsOf(outline);
    size_t corner = 0;
    for (size_t i = 1; i < n; ++i)
        if (BeyondCorner(code, outline[i], outline[corner])) corner = i;

    std::vector<TFaceRafter> rafters;
    CollectFaceRafters(building, face.FaceNo, rafters);
    // Boards lie on the slope but rows are counted in plan: with a rise of 3 on a run of 4, l is 5
    // and a board 1000 wide covers 800.
    const double rise = k.SlopeNum, run = k.SlopeDen, l = std::hypot(rise, run);
    const double Wp = l > 0 ? W * run / l : W;
    if (!(Wp > kEps)) return changed;

    TPoint2D P = outline[corner];
    ExtendStartAlongEdge(code, outline[corner], outline[(corner + n - 1) % n], P, Wp);
    // A given point replaces the corner both ways and may lie inside the face, which is when the
    // second pass has rows to lay.
    if (O.RefGiven) P = O.Ref;
    const double base = RowOf(code, P);
    const int32_t d = RowSign(code), s = JointSign(code);
    const double rowMin = RowAlongX(code) ? box.X1 : box.Y1, rowMax = RowAlongX(code) ? box.X2 : box.Y2;
    const double colMin = RowAlongX(code) ? box.Y1 : box.X1, colMax = RowAlongX(code) ? box.Y2 : box.X2;

    TRowLayout lay;
    lay.Code = code, lay.S = s, lay.Type = O.Type, lay.H = H, lay.Outline = &outline, lay.Rafters = &rafters;
    std::vector<TRoplBoardRect> rects;
    double previous = 0;
    bool havePrevious = false;
    for (int32_t pass = 0; pass < 2; ++pass) {
        const int32_t dp = pass == 0 ? d : -d;
        const double e = dp > 0 ? rowMax : rowMin;
        // Starting from the outline's corner, pass 1 has no distance to cover and is skipped here.
        const int32_t rows = RowCount(e - base, Wp);
        if (rows <= 0) continue;
        std::vector<double> bounds;
        // Multiplying instead of adding up keeps rounding errors from growing over many rows.
        for (int32_t r = 0; r <= rows; ++r) bounds.push_back(base + r * Wp * dp);
        const double start = ColOf(code, P);
        // Comes after the row check because it may open an input box.
        lay.N = RafterDivisions(code, rafters, H, Span);
        lay.Pitch = H / lay.N;
        // A whole number of pitches keeps shifted joints in step with the rafters: N 4 shifts by
        // H/2, N 3 by only H/3.
        const double half = std::floor(lay.N / 2.0) * lay.Pitch * s;
        double a = SnapJointToRafter(code, rafters, start, H, 3 * H / 4);
        // Holding Ctrl keeps the snapped joint as it is; Shift does the same for the later rows
        // below.
        if (!KeyHeld(VK_CONTROL) && !(pass == 0 && O.RefGiven) && bounds.size() >= 2)
            a = lay.KeepEndsLong(a, bounds[0], bounds[1], nullptr);
        for (int32_t r = 0; r < rows; ++r) {
            double J = a;
            if (O.RefGiven && r == 0) J = pass == 0 ? start : start + half;
            else if (O.Type == 1 && ((pass == 0 && r % 2 == 1) || (pass == 1 && r % 2 == 0))) J = a + half;
            if (!KeyHeld(VK_SHIFT) && ((pass == 0 && r >= 1) || pass == 1))
                J = lay.KeepEndsLong(J, bounds[size_t(r)], bounds[size_t(r) + 1], havePrevious ? &previous : nullptr);
            const double ahead = s > 0 ? colMax : colMin, behind = s > 0 ? colMin : colMax;
            // Joints go far enough both ways to cover the face. With s 1, J 910, H 1000 and
            // columns 0 to 3000, c0 is 3 and c1 is 1, giving joints from -90 to 3910 and four
            // boards.
            const int32_t c0 = std::min(RowCount(ahead - J, H), kLineLimit);
            const int32_t c1 = std::min(RowCount(J - behind, H), kLineLimit);
            std::vector<double> joints;
            for (int32_t j = -c1; j <= c0; ++j) joints.push_back(J + j * H * s);
            // For codes 1 and 3 the joints come out descending, but a board rectangle needs its
            // smaller coordinate first.
            std::sort(joints.begin(), joints.end());
            const double r1 = std::min(bounds[size_t(r)], bounds[size_t(r) + 1]);
            const double r2 = std::max(bounds[size_t(r)], bounds[size_t(r) + 1]);
            // Pass 0 numbers its rows 1, 2, 3 and pass 1 -1, -2, -3, so rows on either side of the
            // start line stay distinct.
            const int32_t tag = pass == 0 ? r + 1 : -(r + 1);
            for (size_t j = 1; j < joints.size(); ++j) {
                if (RowAlongX(code)) rects.push_back({tag, r1, joints[j - 1], r2, joints[j]});
                else rects.push_back({tag, joints[j - 1], r1, joints[j], r2});
            }
            previous = J, havePrevious = true;
        }
    }
    if (!rects.empty() && CutRoplPieces(building, Kind, Section, rects, O.ExtraByte, keta, FaceIndex, Byte(code),
                                        O.Orientation, face.Floor) > 0)
        changed = true;
    return changed;
}
