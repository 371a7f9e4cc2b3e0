/*
 * Streams the roof face records, finds a face by its number and gathers the distinct roof slopes.
 * The stream layout is the argument order in Transfer, including a loop that interleaves two
 * arrays. Slopes are gathered in three steps: drop repeats, sort by rise and run, then check the
 * room in the caller's arrays and write them.
 */
#include "calc/results/records/keisan_roof_faces.h"

#include <vector>

#include "geometry/tolerance.h"

template <class Self, class Io>
void TKeisanRosu::Transfer(Self& s, Io& io) {
    io(s.RoundingMode, s.FaceIndex, s.Area, s.SlopeAngle, s.SlopeRise, s.SlopeRun, s.ShapeFactorMu, s.FinishLoadName,
       s.FinishLoad, s.PurlinLoadName, s.PurlinLoad, s.SnowLoad, s.DiaphragmSymbol, s.DiaphragmName, s.RafterEndKind,
       s.RafterPitch, s.DiaphragmMultiplier, s.SystemFactor, s.ShearAngle, s.RafterCheck, s.Rafter, s.EaveJointSymbol,
       s.EaveJointName, s.EaveJointTa, s.PurlinJointSymbol, s.PurlinJointName, s.PurlinJointTa, s.RoofingSymbol,
       s.RoofingName, s.RoofingUpliftAllow, s.ForceCoefficient, s.UnitWindPressure, s.EaveOverhang, s.UpperEndOverhang,
       s.OmegaD);
    // Writes pairs: OmegaW[0], Omega[0], OmegaW[1], Omega[1] and so on up to index 3. Passing the
    // two arrays whole would change the layout.
    for (size_t i = 0; i < s.OmegaW.size(); ++i) io(s.OmegaW[i], s.Omega[i]);
    io(s.EaveMoment, s.EaveBendStress, s.EaveBendVerdict, s.UpperEndMoment, s.UpperEndBendStress, s.UpperEndBendVerdict,
       s.EaveJointPullOut, s.RidgeJointPullOut, s.EaveJointVerdict, s.PurlinJointPullOut, s.PurlinJointVerdict,
       s.RoofingRatio, s.RoofingVerdict);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanRosu)

int32_t TList_KeisanRosu::IndexOfId(int32_t FaceIndex) const {
    return PositionOfKey(FaceIndex, [](const auto& E) { return E.FaceIndex; });
}

int32_t TList_KeisanRosu::CollectDistinctPairs(double* Rise, int32_t RiseHigh, double* Run, int32_t RunHigh,
                                               double* Angle, int32_t AngleHigh) const {
    constexpr Extended cEps = 1e-4L;
    struct TSlope {
        double rise, run, angle;
    };
    std::vector<TSlope> slopes;
    for (const auto& face : *this) {
        bool known = false;
        // A face is compared with the slopes kept so far, not with the faces dropped as repeats,
        // so small differences cannot chain into one large group.
        for (const TSlope& s : slopes)
            if (EqualEps(s.rise, face->SlopeRise, cEps) && EqualEps(s.run, face->SlopeRun, cEps)) known = true;
        // The angle plays no part in the comparison; the first face with a slope supplies the
        // angle for it.
        if (!known) slopes.push_back({face->SlopeRise, face->SlopeRun, face->SlopeAngle});
    }
    // A stable insertion sort: slopes equal within the tolerance keep their
    // order, and a comparison that is not a strict order cannot misbehave.
    auto after = [&](const TSlope& a, const TSlope& b) {
        return GreaterEps(a.rise, b.rise, cEps) || (EqualEps(a.rise, b.rise, cEps) && GreaterEps(a.run, b.run, cEps));
    };
    for (size_t i = 1; i < slopes.size(); ++i) {
        TSlope s = slopes[i];
        size_t j = i;
        // For (4, 10), (3, 10), (3, 5) the second entry moves ahead of the first, then the third
        // moves ahead of both, since its rise equals 3 and its run is smaller: (3, 5), (3, 10),
        // (4, 10).
        while (j > 0 && after(slopes[j - 1], s)) {
            slopes[j] = slopes[j - 1];
            --j;
        }
        slopes[j] = s;
    }
    const int32_t n = static_cast<int32_t>(slopes.size());
    // With no slopes the last index would be -1 and fail the check, although nothing is to be
    // written. The three checks precede the first write, so an array that is too short is noticed
    // before anything is stored.
    if (n > 0) {
        CheckIndexRange(n - 1, 0, RiseHigh);
        CheckIndexRange(n - 1, 0, RunHigh);
        CheckIndexRange(n - 1, 0, AngleHigh);
    }
    for (int32_t i = 0; i < n; ++i) {
        Rise[i] = slopes[static_cast<size_t>(i)].rise;
        Run[i] = slopes[static_cast<size_t>(i)].run;
        Angle[i] = slopes[static_cast<size_t>(i)].angle;
    }
    return n;
}
