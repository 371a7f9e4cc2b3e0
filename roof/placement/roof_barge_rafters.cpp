/*
 * Lays parallel rafters across one roof face, each at a constant X or Y, at equal plan steps on
 * both sides of a reference position. PlaceBargeCrossRafters turns the pitch into a plan step with
 * BargeRafterPlanPitch, reads the face's extent across the rafters from its outline, and sends
 * each position through BargeCrossRafterLine to PlaceRafters. Each refusal shows its own message
 * before false is returned, except for face or eave indices out of range, which return silently.
 */
#include "roof/placement/roof_barge_rafters.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerance.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "roof/placement/rafter_placement.h"

namespace {
constexpr Byte kKindRafter = 33;
constexpr double kEps = 1e-4;
}  // namespace

void BargeCrossRafterLine(bool AlongY, const TPoint2D& A, const TPoint2D& B, double C, TPoint2D& P1, TPoint2D& P2) {
    if (AlongY) {
        P1 = {C, A.Y};
        P2 = {C, B.Y};
    } else {
        P1 = {A.X, C};
        P2 = {B.X, C};
    }
}

double BargeRafterPlanPitch(double Pitch, double Rise, double Run) {
    // Rise and Run give the slope length l, and the pitch shrinks by Run / l. With a pitch of 500
    // on a rise of 3 over a run of 4, l is 5 and the plan step is 400.
    const double l = std::hypot(Rise, Run);
    if (!(Pitch > 0) || !(Run > 0) || l <= 0) return 0;
    return Pitch * Run / l;
}

bool PlaceBargeCrossRafters(BuildingModel& building, bool AlongY, const TPoint2D& Reference, const TPoint2D& A,
                            const TPoint2D& B, Integer FaceIndex, Integer EaveIndex, double Pitch,
                            const TRoofGridSection& Section) {
    BuildingModel& m = building;
    if (EaveIndex < 1 || FaceIndex < 1 || EaveIndex > m.Keta.Count() || FaceIndex > m.RoofFaces.Count()) return false;
    const TKetaRec k = m.Keta[EaveIndex];
    const double step = BargeRafterPlanPitch(Pitch, k.SlopeNum / 100, k.SlopeDen / 100);
    // A step of 0 would keep both placing loops on one position until the line limit stops them.
    if (!(step > kEps)) {
        MessageDlg(cBargeRafterPitchMessage, mtWarning, {mbOK});
        return false;
    }
    if (std::fabs(AlongY ? A.Y - B.Y : A.X - B.X) < kEps) {
        MessageDlg(cBargeRafterRangeMessage, mtWarning, {mbOK});
        return false;
    }
    const TRoofFaceRec f = m.RoofFaces[FaceIndex];
    const int32_t n = std::clamp<int32_t>(int32_t(f.PointCount), 0, 50);
    if (n < 1) {
        MessageDlg(cBargeRafterNoneMessage, mtWarning, {mbOK});
        return false;
    }
    double lo = 0, hi = 0;
    for (int32_t i = 0; i < n; ++i) {
        const TPoint2D p = f.Outline[size_t(i)];
        const double v = AlongY ? p.X : p.Y;
        if (i == 0) lo = hi = v;
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    const double w = Section.Width / 2;
    // The bounds move in by half the width so that a rafter's body, not just its axis, stays
    // within the face's extent.
    lo += w, hi -= w;
    const double start = AlongY ? Reference.X : Reference.Y;
    const Byte layer = RoofMemberCategory(kKindRafter);
    bool placed = false;
    const auto place = [&](double C) {
        TPoint2D p1, p2;
        BargeCrossRafterLine(AlongY, A, B, C, p1, p2);
        if (PlaceRafters(building, kKindRafter, 5, m.Taru.Count(), f.Floor, p1, p2, Section.Material, Section.WidthCode,
                         Section.HeightCode, Section.Width, Section.Height, f.FaceNo, 0, 0, layer) > 0)
            placed = true;
    };
    int32_t count = 0;
    // The reference position belongs to this downward loop. The upward one therefore begins a full
    // step further on, which keeps the reference from being laid twice.
    for (double c = start; GreaterEps(c, lo, kEps) && count < cGridLineLimit; c -= step, ++count) place(c);
    count = 0;
    for (double c = start + step; LessEps(c, hi, kEps) && count < cGridLineLimit; c += step, ++count) place(c);
    if (!placed) MessageDlg(cBargeRafterNoneMessage, mtWarning, {mbOK});
    return placed;
}
