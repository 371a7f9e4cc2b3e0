/*
 * Compares columns with the roof faces over them and beams with the deeper members that rest on
 * them, and finds floor panels without a name. The column check takes its members from
 * ColumnSideList, so that list has to be filled before it runs. The beam check gets its pairs from
 * ForEachSidePartner, while the panel check reads only the model's floor tables.
 * DeclareRoofCarriedSteps registers all three with their error kinds.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "core/panels/roof_height_probe.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "geometry/tolerance.h"
#include "model/access/roof_height_probe.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/string_list.h"
#include "roof/geometry/roof_face_heights.h"

namespace {

constexpr Byte cHighest = 1;  // the roof face heights' mode that keeps the highest
constexpr Integer cFloorPanelBase = 9000000;

// BuildSideLists stores the member's address as the object beside each text, and this reads it
// back.
Integer IdAt(const TStringList& L, int i) { return static_cast<Integer>(L.Objects(i)); }

// The roof height over a column of width W at P under face F, lowered by
// the seat of the face's eave line; false when the face gives none.
bool RoofHeightOverColumn(const BuildingModel& Building, Integer Face, const TRoofFaceRec& F, const TPoint2D& P,
                          double W, double& H) {
    double z = 0;
    const TPoint2D pts[1] = {P};
    // With a single point to probe, the highest height is just the height at P.
    if (!ExtremeFaceHeight(Building, Face, pts, cHighest, 0, z)) return false;
    RoofHeightProbeRec probe{};
    probe.KetaRec[0] = FindKeta(Building, F.KetaID);
    probe.Height[0] = z;
    double level = 0;
    if (!LevelHeightOf(Building, F.Floor, level)) return false;
    // The height from the face counts from the face's floor; adding the level makes it comparable
    // with the member's tops. H is written only on success.
    H = RoofAdjustedHeight(Building, probe, W) + level;
    return true;
}

}  // namespace

void CheckColumnAboveRoof(const TErrorCheckArgs& A) {
    // The category of this kind picks the roof layer to compare with; faces of other layers are
    // skipped.
    const Byte s = RoofMemberCategory(kKindTuka);
    const BuildingModel& m = A.Building;
    const auto& faces = m.RoofFaces;
    TBuzaiInfoRec C{};
    for (int i = 0; i < A.ColumnSideList.Count(); ++i) {
        if (!ReadMember(m, IdAt(A.ColumnSideList, i), C)) continue;
        double own = 0;
        if (!LevelHeightOf(A.Building, C.FloorS, own)) continue;
        const TPoint2D P = C.P1;
        for (int32_t f = 1; f <= faces.Count(); ++f) {
            const TRoofFaceRec& F = faces[f];
            if (F.Layer != s) continue;
            const auto ring = ClosedRoofFaceRing(F);
            // Only the answer 3 is accepted, which is narrower than the nonzero test of the region
            // checks.
            if (ring.size() < 4 || Poly_PointInside(P, ring.data(), int32_t(ring.size() - 1)) != 3) continue;
            double h = 0;
            if (!RoofHeightOverColumn(m, f, F, P, C.W, h)) continue;
            // The roof must lie between the two tops by more than the tolerance. With tops of
            // 30000 and 65000 a roof at 62000 is reported and one at 65000 is not. The loop goes
            // on, so a column can be reported once for each face. The column's own level is taken
            // off, because the report wants the height above its floor.
            if (LessEps(C.ZTopS, h, cCheckEps) && LessEps(h, C.ZTopE, cCheckEps))
                ReportError(A.Errors, cErrorKindColumnAboveRoof, C.FloorS, C.OfsID, h - own, P);
        }
    }
}

void CheckCarriedDeeperMember(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, gErrorKindTable[cErrorKindSmallBeamCarriesLarge].Message);
    const bool on = A.Env.GetEnv(cErrorKindSmallBeamCarriesLarge).Enabled;
    ForEachSidePartner(A, [&](const TBuzaiInfoRec& M, double level, const TBuzaiInfoRec& B, bool finish) {
        // Depths that are equal within the tolerance pass; B has to be clearly deeper than the
        // member M that carries it.
        if (!GreaterEps(B.H, M.H, cCheckEps) || !on) return;
        const TPoint2D P = finish ? B.P2 : B.P1;
        // Takes the top of M at the point where B meets it, so a sloping M is read at the right
        // place. If M rises from 30000 to 34000 over a length of 4000, a partner at 1000 gives
        // 31000.
        const double top = InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZTopS, M.P2.X, M.P2.Y, M.ZTopE, P.X, P.Y);
        ReportError(A.Errors, cErrorKindSmallBeamCarriesLarge, M.FloorS, M.OfsID, top - level, P);
    });
}

void CheckFloorPlywoodName(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "合板名称なし");
    auto& floors = A.Building.Floors;
    for (int32_t i = 1; i <= floors.Count(); ++i) {
        const TFlplRec& r = floors[i];
        if (!r.Name.empty()) continue;
        // The outline is kept in a second record beside the panel, reached with the same index.
        const TFlplShapeRec& shape = floors.Par(i);
        const int count = shape.PointCount;
        const int n = std::clamp(count, 0, 60);
        std::vector<TPoint2D> pts;
        for (int k = 0; k < n; ++k) pts.push_back(shape.Outline[size_t(k)]);
        const TPoint2D P = Poly_LabelPoint(n, pts.data(), 0);
        ReportError(A.Errors, cErrorKindFloorPlywoodNoNumber, r.Floor, cFloorPanelBase + i, r.Z, P);
    }
}

void DeclareRoofCarriedSteps(TErrorSearchSteps& Steps) {
    // Registered as a silent step, which fits a check that does not call BeginErrorCheck as the
    // others do.
    Steps.push_back(SilentErrorCheckStep("CheckColumnAboveRoof", CheckColumnAboveRoof, {cErrorKindColumnAboveRoof}));
    Steps.push_back(ErrorCheckStep(
        "CheckCarriedDeeperMember", CheckCarriedDeeperMember,
        {cErrorKindSmallBeamCarriesLarge, cErrorKindCarriesDeeperNoColumnBelow, cErrorKindCarriesDeeperColumnBelow}));
    Steps.push_back(ErrorCheckStep("CheckFloorPlywoodName", CheckFloorPlywoodName, {cErrorKindFloorPlywoodNoNumber}));
}
