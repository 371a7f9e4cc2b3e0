/*
 * Fills the wind record of a calculation root from the terrain row, the basic wind speed, the roof
 * slopes and the coefficient tables. CalcWindPressure goes from mean height to gust and height
 * factors, velocity pressure, roof and wall coefficients, and last the bands of each side and
 * storey. Later steps read back what earlier ones stored in the record, so the order of the
 * setters matters. TopIsFullHeight decides how high the topmost band of a side reaches.
 */
#include "calc/extraction/keisan_wind_pressure.h"

#include <cmath>
#include <limits>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/roof_records.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kPi = 3.14159265358979323846;

const TTihyoMenSodo& TerrainRow(const TKeisanEnv& Env, int32_t Index) { return *Env.TihyoMenSodo->GetItem(Index); }

// Column Col of the roof Cpe table at angle A (degrees); false above 90.
bool RoofCpeAt(const TKeisanEnv& Env, double A, size_t Col, double& Value) {
    // Row 0 serves slopes below 10 degrees and row 1 starts the interpolation at 10, so the value
    // may jump there. A slope of 20 lies halfway between rows 1 and 2 and gives their mean.
    static const double angles[5] = {10, 10, 30, 45, 90};
    if (LessEps(A, 10, kEps)) {
        Value = Env.RoofCpe[0][Col];
        return true;
    }
    for (size_t r = 1; r < 5; ++r)
        if (EqualEps(A, angles[r], kEps)) {
            Value = Env.RoofCpe[r][Col];
            return true;
        }
    for (size_t r = 1; r < 4; ++r) {
        const double lo = angles[r], hi = angles[r + 1];
        if (A > lo && A < hi) {
            const double vl = Env.RoofCpe[r][Col], vu = Env.RoofCpe[r + 1][Col];
            Value = vu + (vl - vu) * (A - hi) / (lo - hi);
            return true;
        }
    }
    return false;
}

// The rows stand for 10, 20 and 30 degrees, and the end rows hold beyond them. At 25 degrees the
// factor is (25 - 30) / (20 - 30) = 0.5, the mean of rows 1 and 2.
double PeakAt(const TKeisanEnv& Env, double A, size_t Col) {
    const auto& p = Env.RoofPeak;
    if (LessEqEps(A, 10, kEps)) return p[0][Col];
    if (EqualEps(A, 20, kEps)) return p[1][Col];
    if (LessEqEps(30, A, kEps)) return p[2][Col];
    if (A < 20) return p[1][Col] + (p[0][Col] - p[1][Col]) * (A - 20) / (10 - 20);
    return p[2][Col] + (p[1][Col] - p[2][Col]) * (A - 30) / (20 - 30);
}

// Heights up to Zb count as Zb, so the factor stays constant near the ground.
double FactorErOf(double H, double Zb, double Zg, double Alpha) {
    const double base = LessEqEps(H, Zb, kEps) ? Zb : H;
    return 1.7 * std::pow(base / Zg, Alpha);
}

}  // namespace

bool TopIsFullHeight(const BuildingModel& Building, int32_t Level, int32_t Face) {
    // The direction an eave of this side must run in: side 0 faces -Y with eaves along +X, side 1
    // faces +X with eaves along +Y.
    const double theta = Face * kPi / 2;
    // The eave nearest the side is the one farthest out along the side's
    // outward normal; measured from a point out there, a house far from the
    // origin would come near it or pass it.
    const TPoint2D out = Face == 0 ? TPoint2D{0, -1} : Face == 1 ? TPoint2D{1, 0} : Face == 2 ? TPoint2D{0, 1} : TPoint2D{-1, 0};
    const auto& keta = Building.Keta;
    int32_t best = 0;
    double bestDist = 0;
    for (int32_t i = 1; i <= keta.Count(); ++i) {
        const TKetaRec k = keta[i];
        if (k.Floor != Level) continue;
        const TPoint2D a = k.P1, b = k.P2;
        if (EqualEps(a.X, b.X, kEps) && EqualEps(a.Y, b.Y, kEps)) continue;
        if (!AngleEqualEps(Pt_Angle(a.X, a.Y, b.X, b.Y), theta, kEps)) continue;
        // Negated, so that the smallest value is the farthest out. For side 0, eaves at Y = 0 and
        // Y = 900 give 0 and 900, and the one at 0 wins.
        const double d = -((a.X + b.X) * out.X + (a.Y + b.Y) * out.Y) / 2;
        if (best == 0 || LessEps(d, bestDist, kEps)) {
            best = i, bestDist = d;
        } else if (EqualEps(d, bestDist, kEps)) {
            // On a tie a gable or shed ridge gives way to the later line while another kind stays,
            // so one line of another kind among equals makes the result false.
            const Byte kind = keta[best].KetaKind;
            if (kind == kKetaGable || kind == kKetaShedRidge) best = i, bestDist = d;
        }
    }
    if (best == 0) return false;
    const Byte kind = keta[best].KetaKind;
    return kind == kKetaGable || kind == kKetaShedRidge;
}

void CalcWindPressure(const BuildingModel& Building, TKeisanMain& Root, TList_KeisanWarning& Warnings,
                      const TDataWorkFile& Work, const TKeisanEnv& Env) {
    (void)Warnings;
    TKeisanWindCa& w = Root.Wind;
    const TKeisanBuild& b = Root.Build;
    const TTihyoMenSodo& t = TerrainRow(Env, Work.Kouzou.Roughness);
    const Integer grade = Work.Kouzou.WindGrade & 0x7F;
    if (grade < 0 || grade > 2) throw ERangeError("Range check error");
    const double g = Env.TouBai[static_cast<size_t>(grade)][1];
    const double v0 = Work.Kouzou.WindSpeedVo;

    w.SetMeanHeightH((b.MaxHeight + b.EaveHeight) * 0.5);
    const double h = w.MeanHeightH;
    w.SetTerrainZb(t.Zb);
    w.SetTerrainZg(t.ZG);
    w.SetTerrainAlpha(t.Alpha);
    // Linear between 10 m and 40 m: at 25 m it is GfLow plus 15 / 30 of the difference.
    if (LessEqEps(h, 10, kEps))
        w.SetGustFactorGf(t.GfLow);
    else if (LessEps(40, h, kEps))
        w.SetGustFactorGf(t.GfHigh);
    else
        w.SetGustFactorGf(t.GfLow + (h - 10) * (t.GfHigh - t.GfLow) / 30);
    w.SetFactorEr(FactorErOf(h, w.TerrainZb, w.TerrainZg, w.TerrainAlpha));
    w.SetFactorE(w.FactorEr * w.FactorEr * w.GustFactorGf);
    w.SetVelocityPressure(0.6 * w.FactorE * v0 * v0 * g);
    w.SetCpi(Env.Cpi);

    // The steepest face governs the positive windward and the leeward values, the flattest the
    // negative windward and the peak ones. Without roof faces amin stays huge: RoofCpeAt then
    // fails and its field is not set, while PeakAt gives its last row.
    double amax = 0, amin = 2147483647.0;
    for (const auto& f : Root.RoofFaces) {
        const double a = f->SlopeAngle * 180.0 / kPi;
        if (a > amax) amax = a;
        if (a < amin) amin = a;
    }
    double v = 0;
    if (RoofCpeAt(Env, amax, 0, v)) w.SetRoofCpeWindwardPos(v);
    if (RoofCpeAt(Env, amax, 2, v)) w.SetRoofCpeLeeward(v);
    if (RoofCpeAt(Env, amin, 1, v)) w.SetRoofCpeWindwardNeg(v);
    w.SetRoofCf(w.RoofCpeWindwardPos - w.RoofCpeLeeward - w.Cpi);
    w.SetWallCpeWindward(Env.WallCpe[0]);
    w.SetWallCpeLeeward(Env.WallCpe[2]);
    w.SetPeakCpe(PeakAt(Env, amin, 0));
    w.SetPeakCpi(PeakAt(Env, amin, 1));
    w.SetPeakCf(w.PeakCpe + w.PeakCpi);

    // The mean figures use terrain row 2 for roughness 3 as well, and their pressure takes Er
    // squared without the gust factor.
    const TTihyoMenSodo& tm = TerrainRow(Env, Work.Kouzou.Roughness == 3 ? 2 : Work.Kouzou.Roughness);
    w.SetMeanZb(tm.Zb);
    w.SetMeanZg(tm.ZG);
    w.SetMeanAlpha(tm.Alpha);
    w.SetMeanEr(FactorErOf(h, w.MeanZb, w.MeanZg, w.MeanAlpha));
    w.SetMeanVelocityPressure(0.6 * w.MeanEr * w.MeanEr * v0 * v0 * g);
    w.SetRoofingWindPressure(w.MeanVelocityPressure * w.PeakCf);

    const int32_t n = Building.Info.FloorCount;
    const double line = 1350.0 * 100;  // hundredths of a mm
    for (int32_t j = 0; j < TKeisanWindCa::cFaceCount; ++j) {
        TKeisanWindMenData* face = w.GetFaceData(j);
        for (int32_t k = 1; k <= n; ++k) {
            double top;
            if (k < n)
                top = CalcFloorLevel(Building, k + 1) + line;
            else if (TopIsFullHeight(Building, n + 1, j))
                top = b.MaxHeight * 100000.0;
            else
                top = CalcLevelHeight(Building, n + 1);
            // Middle of the band in metres. Floors at 50000 and 340000 give edges of 185000 and
            // 475000 and a middle of 330000, which is 3.3 m.
            face->SetHeightZ(k, (CalcFloorLevel(Building, k) + line + top) / 2 / 100.0 * 0.001);
            double kz = 1.0;
            // Kz stays 1 when the mean height is within Zb. Otherwise band heights below Zb are
            // raised to it, as FactorErOf does for Er.
            if (!LessEqEps(h, w.TerrainZb, kEps)) {
                const double z = LessEqEps(face->GetHeightZ(k), w.TerrainZb, kEps) ? w.TerrainZb : face->GetHeightZ(k);
                kz = std::pow(z / h, 2 * w.TerrainAlpha);
            }
            face->SetKz(k, kz);
            face->SetVerticalCf(k, face->GetKz(k) * w.WallCpeWindward - w.WallCpeLeeward - w.Cpi);
            face->SetWindBeamCf(k, face->GetKz(k) * w.WallCpeWindward - w.Cpi);
        }
    }
}
