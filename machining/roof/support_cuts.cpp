// The close of every sloped-member build: the eave allowance, the turn into
// member coordinates and the short-edge clean-up.
#include <algorithm>
#include <cmath>

#include "core/nc_joint_env.h"
#include "core/nc_settings.h"
#include "core/point_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "machining/roof_members.h"
#include "model/tables/element_kinds.h"

namespace {
constexpr double cEps = 1e-4;
double Dist(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }
}  // namespace

void BuildRoofMemberSupportCuts(TKakoBuild& b, bool Apply, Byte Kind, const TPoint2D& Start, const TPoint2D& End,
                                const TPoint2D& RefStart, const TPoint2D& RefEnd, const TPoint2D& Origin,
                                const TPoint2D& Bottom0, const TPoint2D& Bottom1, double Depth, double SectionHeight,
                                double Width, double LowLevel, double HighLevel, Byte Floor) {
    (void)Apply, (void)Start, (void)End, (void)RefStart, (void)RefEnd, (void)Depth, (void)SectionHeight, (void)Width,
        (void)LowLevel, (void)HighLevel, (void)Floor;
    TSlopedBlock& s = b.Kako.SlopedBlock;
    auto& pr = s.Profile;
    // Into member coordinates: X along the bottom edge from its lowest
    // point, Y up from it.
    s.PlainProfileHigh = s.ProfileHigh;
    for (int i = 0; i <= s.ProfileHigh; ++i) s.PlainProfile[i] = pr[i];
    const TPoint2D b0 = Bottom0, b1 = Bottom1;
    const double psi = -Pt_Angle(b0.X, b0.Y, b1.X, b1.Y);
    auto turn = [&](TPoint2D& p) { p = Pt_RotateAbout(p, Origin, psi); };
    for (int i = 0; i <= s.ProfileHigh; ++i) turn(pr[i]);
    for (int i = 0; i <= s.PlainProfileHigh; ++i) turn(s.PlainProfile[i]);
    for (int i = 1; i <= s.CutCount; ++i)
        if (s.Cuts[i].Kind == 3) turn(s.Cuts[i].P1), turn(s.Cuts[i].P2);
    for (int i = 1; i <= s.TriCutCount; ++i)
        if (s.TriCuts[i].Kind == 3) turn(s.TriCuts[i].P1), turn(s.TriCuts[i].P2), turn(s.TriCuts[i].P3);
    auto minX = [](auto& ring, int high) {
        double x = ring[0].X;
        for (int i = 1; i <= high; ++i) x = std::min(x, ring[i].X);
        return x;
    };
    const double dy = -Origin.Y, dx = -minX(pr, s.ProfileHigh), pdx = -minX(s.PlainProfile, s.PlainProfileHigh);
    auto shift = [&](TPoint2D& p) { p.X += dx, p.Y += dy; };
    for (int i = 0; i <= s.ProfileHigh; ++i) shift(pr[i]);
    for (int i = 0; i <= s.PlainProfileHigh; ++i) s.PlainProfile[i].X += pdx, s.PlainProfile[i].Y += dy;
    for (int i = 1; i <= s.CutCount; ++i)
        if (s.Cuts[i].Kind == 3) shift(s.Cuts[i].P1), shift(s.Cuts[i].P2);
    for (int i = 1; i <= s.TriCutCount; ++i)
        if (s.TriCuts[i].Kind == 3) shift(s.TriCuts[i].P1), shift(s.TriCuts[i].P2), shift(s.TriCuts[i].P3);
    // The rafter's eave allowance lengthens its marking line's place.
    const TNCEnvIni* env = b.Set.EnvIni.get();
    if (Kind == kKindTaru && env && env->TaruEaveCut != 0)
        for (int i = 1; i <= s.CutCount; ++i)
            if (s.Cuts[i].Kind == 3 && s.Cuts[i].Flag2 == 100) s.Cuts[i].P1.X += env->TaruEaveCut,
                                                                 s.Cuts[i].P2.X += env->TaruEaveCut;
    auto dropShort = [](auto& ring, Integer& high) {
        for (bool again = true; again;) {
            again = false;
            for (int i = 0; i < high; ++i) {
                if (!LessEps(Dist(ring[i], ring[i + 1]), 100, cEps)) continue;
                for (int j = i + 1; j < high; ++j) std::swap(ring[j], ring[j + 1]);
                --high;
                again = true;
                break;
            }
        }
    };
    dropShort(pr, s.ProfileHigh);
    dropShort(s.PlainProfile, s.PlainProfileHigh);

}
