/*
 * Finds hips and valleys with skewed end cuts, hips and valleys on roofs below a pitch limit, and
 * rafters that run into a kabuto dovetail. Records whose floor level or linked record can't be
 * found are passed over silently. Record tables are indexed from 1, while member lists start at 0.
 * Heights stored relative to a floor gain the floor level before they are compared.
 * FindRoofFaceAtHeight links a hip or valley to its roof face, and DeclareHipValleySteps hands the
 * three checks to the error search.
 */
#include <array>
#include <cmath>
#include <utility>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/outlines/roof_plane_height.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/string_list.h"

namespace {

// Hips and valleys are reported under this base plus their record ID, so ID 12 becomes 3000012.
constexpr Integer cRosuBase = 3000000;
constexpr Byte cKabutoAri = 4;

bool IsHipOrValley(const TRosuRec& R) { return R.Kind == kKindSumigi || R.Kind == kKindTanigi; }

// Whether the two side lines of one end cut lie across from each other
// along the centre line L-H; a cut whose lines are parallel is not judged.
bool EndCutSkewed(const TPoint2D& L, const TPoint2D& H, const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1,
                  const TPoint2D& B2) {
    TPoint2D x;
    if (Seg_Cross(A1, A2, B1, B2, x) < 0) return false;
    // The cut is square when matching points share a foot on the centre line, so A1 must be passed
    // against B1 and A2 against B2. Feet at 0 and 5000 on one line and 0 and 8000 on the other
    // make it skewed.
    const TPoint2D a1 = Pt_ProjectOnLine(L, H, A1), a2 = Pt_ProjectOnLine(L, H, A2);
    const TPoint2D b1 = Pt_ProjectOnLine(L, H, B1), b2 = Pt_ProjectOnLine(L, H, B2);
    return !(Pt_Near(a1, b1) && Pt_Near(a2, b2));
}

}  // namespace

void CheckHipValleyEndShape(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, gErrorKindTable[cErrorKindHipValleyEndShape].Message);
    const BuildingModel& m = A.Building;
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec R = m.Rosu[i];
        if (!IsHipOrValley(R)) continue;
        const int32_t ext = FindRosu(m, R.ID);
        if (ext < 1 || ext > m.Rosu.Count()) continue;
        const TRosuExtRec& X = m.Rosu.Par(ext);
        auto pt = [&](int k) { return X.Outline[size_t(k)]; };
        TPoint2D L = R.P1, H = R.P2;
        // L must be the lower end and H the higher, because the outline points below are tied to
        // those ends and not to P1 and P2. Ends of equal height keep P1 as L.
        if (GreaterEps(R.Z1, R.Z2, cCheckEps)) std::swap(L, H);
        const Integer id = cRosuBase + R.ID;
        // Points 4 and 3 are passed in reverse so that 6 pairs with 4 and 7 with 3. The lower end
        // pairs 9 with 1 and 8 with 2, and each end can give its own error.
        if (EndCutSkewed(L, H, pt(6), pt(7), pt(4), pt(3)))
            ReportError(A.Errors, cErrorKindHipValleyEndShape, R.Floor, id, 0, H);
        if (EndCutSkewed(L, H, pt(9), pt(8), pt(1), pt(2)))
            ReportError(A.Errors, cErrorKindHipValleyEndShape, R.Floor, id, 0, L);
    }
}

Integer FindRoofFaceAtHeight(const BuildingModel& Building, const TPoint2D& P, double Height) {
    const auto& faces = Building.RoofFaces;
    for (int32_t f = 1; f <= faces.Count(); ++f) {
        const TRoofFaceRec& F = faces[f];
        const auto ring = ClosedRoofFaceRing(F);
        // The closing point is left out of the count, so a ring of 5 points is tested as 4
        // corners.
        if (ring.size() < 4 || Poly_PointInside(P, ring.data(), int32_t(ring.size() - 1)) < 2) continue;
        double level = 0;
        if (!LevelHeightOf(Building, F.Floor, level)) continue;
        // The plane takes coordinates divided by 100 and gives a height above the face's floor, so
        // the level is added before comparing.
        const double h = PlaneHeightAt(P.X / 100, P.Y / 100, F.PlaneA, F.PlaneB, F.PlaneC, F.PlaneD) + level;
        if (EqualEps(h, Height, cCheckEps)) return f;
    }
    return 0;
}

void CheckLowPitchHipValley(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "緩勾配隅木谷木アリ");
    const double least = A.Env.GetEnv(cErrorKindLowPitchHipValley).Value1;
    const BuildingModel& m = A.Building;
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        const TRosuRec R = m.Rosu[i];
        if (!IsHipOrValley(R)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, R.Floor, level)) continue;
        const TPoint2D M = Pt_Mid(R.P1, R.P2);
        const double h = InterpolateAlongSegment(R.P1.X, R.P1.Y, R.Z1, R.P2.X, R.P2.Y, R.Z2, M.X, M.Y);
        // Several faces can cover the same plan position, so the height at the midpoint picks the
        // right one. The search wants an absolute height, hence the added level, while the error
        // carries h without it.
        const Integer f = FindRoofFaceAtHeight(m, M, h + level);
        if (f == 0) continue;
        const int32_t b = FindRoofBody(m, m.RoofFaces[f].RoofBodyID);
        if (b < 1) continue;
        // A stored slope of 300 is a pitch of 3, the scale of the limit. A pitch equal to the
        // limit passes.
        const double pitch = m.RoofBodies[b].SlopeNum / 100;
        if (LessEps(pitch, least, cCheckEps))
            ReportError(A.Errors, cErrorKindLowPitchHipValley, R.Floor, cRosuBase + R.ID, h, M);
    }
}

void CheckKabutoRafter(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "兜蟻に垂木が干渉する");
    TStringList beams;
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindBeam}, beams);
    const BuildingModel& m = A.Building;
    TBuzaiInfoRec B{};
    for (int i = 0; i < beams.Count(); ++i) {
        if (!ReadMember(m, static_cast<Integer>(beams.Objects(i)), B)) continue;
        for (int e = 0; e < 2; ++e) {
            const Integer k = FindKanaRec(m, e == 0 ? B.JointNoS : B.JointNoE);
            if (k < 1 || m.Kana[k].Code != cKabutoAri) continue;
            // E is the end that carries the dovetail and O the far end, so the angle from O to E
            // points out of the beam.
            const TPoint2D E = e == 0 ? B.P1 : B.P2;
            const TPoint2D O = e == 0 ? B.P2 : B.P1;
            const double T = e == 0 ? B.ZTopS : B.ZTopE;
            const Byte F = e == 0 ? B.FloorS : B.FloorE;
            double levelF = 0;
            if (!LevelHeightOf(A.Building, F, levelF)) continue;
            const double a = Pt_Angle(O.X, O.Y, E.X, E.Y);
            const double reach = m.Kana[k].Values[0];
            // P lies beyond the beam end by the joint's first stored value. With O at (0, 0), E at
            // (10000, 0) and a value of 500, P is (10500, 0).
            const TPoint2D P{E.X + reach * std::cos(a), E.Y + reach * std::sin(a)};
            for (int32_t r = 1; r <= m.Taru.Count(); ++r) {
                const TTaruRec R = m.Taru[r];
                if (R.Kind != kKindTaru) continue;
                double p = 0, before = 0, after = 0;
                if (!Pt_LineRelPos(R.P1.X, R.P1.Y, R.P2.X, R.P2.Y, P.X, P.Y, p, before, after)) continue;
                // before and after are both negative only while P falls between the rafter's ends,
                // and p is its sideways offset. With widths of 10500 and 4500 the offset must stay
                // under 7500; touching at the edge doesn't count.
                if (!LessEps(std::fabs(p), (B.W + R.Width) / 2, cCheckEps) || !LessEps(before, 0, cCheckEps) ||
                    !LessEps(after, 0, cCheckEps))
                    continue;
                double levelR = 0;
                if (!LevelHeightOf(A.Building, R.Floor, levelR)) continue;
                // The rafter may belong to another floor than the beam, so its top is made
                // absolute before it is compared with T, which is absolute already.
                const double top = InterpolateAlongSegment(R.P1.X, R.P1.Y, R.Z1, R.P2.X, R.P2.Y, R.Z2, P.X, P.Y) + levelR;
                const double v = SlopeLength(R.P1, R.P2, R.Depth, R.Z1, R.Z2);
                if (!TopDepthRangesOverlap(T, B.H, top, v)) continue;
                ReportError(A.Errors, cErrorKindKabutoRafter, F, B.OfsID, T - levelF, P);
                // One rafter is enough for an error at this beam end. This leaves only the rafter
                // loop, so the other end is still checked.
                break;
            }
        }
    }
}

// The kind listed with each step is the one its check passes to ReportError, so the two have to
// change together.
void DeclareHipValleySteps(TErrorSearchSteps& Steps) {
    Steps.push_back(ErrorCheckStep("CheckHipValleyEndShape", CheckHipValleyEndShape, {cErrorKindHipValleyEndShape}));
    Steps.push_back(ErrorCheckStep("CheckLowPitchHipValley", CheckLowPitchHipValley, {cErrorKindLowPitchHipValley}));
    Steps.push_back(ErrorCheckStep("CheckKabutoRafter", CheckKabutoRafter, {cErrorKindKabutoRafter}));
}
