/*
 * Checks the torsion that footings with an offset stem put on their own beam and on the beams they
 * cross. CalcFoundations3 cuts an eccentric strip at its crossings and stores a torsion moment and
 * a combined ratio for each piece. CalcFoundations4 then finds, for each section of a strip, the
 * pieces of other strips that touch its ends, and sets the sum of their moments against the bar
 * capacity. It reads the pieces of other strips, so CalcFoundations3 must have run for all strips
 * first. Both need the sections already filled, with ground pressure and shear ratios.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/common/keisan_extract_context.h"
#include "calc/foundations/keisan_as_foundations.h"
#include "calc/results/records/keisan_foundations.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"

namespace {

constexpr double kTol = 1e-4;
// A strip's identifier in KisoInfos is this base plus its 0-based place in the strip list.
constexpr int32_t kStripBase = 36000001;

// A strip's centre line, turned to run forward however it was drawn, so that distances from S mean
// the same in both functions. A line of zero length keeps a zero unit vector, and Along then gives
// 0.
struct TLine {
    TPoint2D S{}, E{};
    double Ux = 0, Uy = 0, Length = 0;
    explicit TLine(const TKiso& K) : S{K.StartX, K.StartY}, E{K.EndX, K.EndY} {
        if (IsBackwardDirection(S.X, S.Y, E.X, E.Y)) std::swap(S, E);
        Length = std::hypot(E.X - S.X, E.Y - S.Y);
        if (Length > 0) Ux = (E.X - S.X) / Length, Uy = (E.Y - S.Y) / Length;
    }
    // Distance from S in mm.
    double Along(const TPoint2D& P) const { return ((P.X - S.X) * Ux + (P.Y - S.Y) * Uy) / 100; }
};

// Solves A.S + t * dA = B.S + u * dB; the lines meet when both t and u lie within 0 to 1. For A
// from (0,0) to (1000,0) and B from (400,-300) to (400,0), den is 300000, t = 0.4 and u = 1, so a
// T-junction counts.
bool Cross(const TLine& A, const TLine& B, TPoint2D& X) {
    const double dx = A.E.X - A.S.X, dy = A.E.Y - A.S.Y, ex = B.E.X - B.S.X, ey = B.E.Y - B.S.Y;
    const double den = dx * ey - dy * ex;
    // Parallel lines, overlapping ones included, and lines of zero length have no crossing. The
    // limit grows with both lengths, so it tests the angle and not the size.
    if (std::fabs(den) < 1e-9 * std::max(1.0, A.Length * B.Length)) return false;
    const double t = ((B.S.X - A.S.X) * ey - (B.S.Y - A.S.Y) * ex) / den;
    const double u = ((B.S.X - A.S.X) * dy - (B.S.Y - A.S.Y) * dx) / den;
    // Dividing by the length turns the tolerance into a share of the line, so both ends get the
    // same slack in coordinate units.
    const double et = kTol / std::max(A.Length, 1e-12), eu = kTol / std::max(B.Length, 1e-12);
    if (t < -et || t > 1 + et || u < -eu || u > 1 + eu) return false;
    X = {A.S.X + t * dx, A.S.Y + t * dy};
    return true;
}

void Warn(TCalcRun& Run, TCalcWarning W, int32_t Id, const std::string& Detail) {
    Run.Warnings.AddWarning(W, Id, 1, {}, Detail, 0, -1);
}

}  // namespace

void CalcFoundations3(TCalcRun& Run, int32_t Strip) {
    TKeisanMain& root = Run.Root;
    const int32_t id = kStripBase + Strip;
    const int32_t at = root.KisoInfos.IndexOfId(id);
    if (at < 0) return;
    const TList_Kiso& list = Run.Building.Lists.Kiso;
    const TKiso& k = list.GetItem(Strip);
    if (k.CoreOffset == 0) return;
    TKisoInfo& info = *root.KisoInfos.GetItem(at);
    const double b = k.StemWidth / 100, B = k.FootingWidth / 100;
    // The eccentricity in metres comes from the widths alone; CoreOffset only decides whether the
    // strip is checked. A footing of 450 mm with a stem of 150 mm gives 0.15.
    info.SetEccentE((B - b) / 2 / 1000);
    // The torsion capacity 23/60 · b² (Dg − Df) · fs, as the reports show it.
    info.SetAllowableTorsion(23.0 / 60 * b * b * (k.Dg - k.Df) / 100 * info.AllowableShearFs.Get(0) * 0.001);
    const bool footing = k.FootingThickness != 0 && GreaterEps(k.FootingWidth, k.StemWidth, kTol);
    const TLine line(k);
    // The pieces run between neighbouring bounds: the two ends of the strip and each crossing,
    // sorted below because crossings come in list order.
    std::vector<double> bounds{0, line.Length / 100};
    for (int32_t o = 0; o < list.Count(); ++o) {
        TPoint2D x{};
        if (o == Strip || !Cross(line, TLine(list.GetItem(o)), x)) continue;
        const double d = line.Along(x);
        if (std::find(bounds.begin(), bounds.end(), d) == bounds.end()) bounds.push_back(d);
    }
    for (size_t i = 0; i < bounds.size(); ++i)
        for (size_t j = i + 1; j < bounds.size(); ++j)
            if (GreaterEps(bounds[i], bounds[j], kTol)) std::swap(bounds[i], bounds[j]);
    info.EccentSections.Clear();
    const bool heavySnow = Run.Work.Kouzou.HeavySnow;
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        auto item = std::make_unique<TKisoEccentSectionData>(root.RoundingMode);
        TKisoEccentSectionData& p = *item;
        const int32_t pi = info.EccentSections.Add(std::move(item));
        p.SetMinusPos(bounds[i]), p.SetPlusPos(bounds[i + 1]);
        p.SetLength((bounds[i + 1] - bounds[i]) / 1000);
        p.SetSectionIndex(-1);
        for (int32_t s = 0; s < info.Sections.Count(); ++s) {
            const TKisoSectionData& sec = *info.Sections.GetItem(s);
            // Takes the first section that overlaps the piece by more than a touch. With sections
            // 0 to 3000 and 3000 to 6000, a piece from 3000 to 4500 takes the second. A piece that
            // overlaps none keeps -1 and is not checked.
            if (LessEps(sec.MinusPos, p.PlusPos, kTol) && LessEps(p.MinusPos, sec.PlusPos, kTol)) {
                p.SetSectionIndex(s);
                break;
            }
        }
        if (p.SectionIndex < 0) continue;
        const TKisoSectionData& sec = *info.Sections.GetItem(p.SectionIndex);
        // Index 0 is the long-term case and 2 the long-term snow case, as the warnings chosen
        // below show.
        for (int n : {0, 2}) {
            // Pressure on the piece times the eccentricity, halved. A pressure of 30000 on 0.45 m
            // by 2 m at 0.15 m gives 4050, so 2025 is stored.
            p.SetTorsionMe(n, sec.GroundPressure.Get(n) * B / 1000 * p.Length * info.EccentE * 0.5);
            double shear = 0;
            for (int32_t s = 0; s < sec.Spans.Count(); ++s) shear = std::max(shear, sec.Spans.GetItem(s)->LongShearRatio.Get(n));
            p.MaxLongShearRatio.Set(n, shear);
            const double torsion = EqualEps(info.AllowableTorsion, 0, kTol) ? 0 : p.TorsionMe.Get(n) / info.AllowableTorsion;
            p.TorsionRatio.Set(n, torsion);
            // Squares are added: ratios of 0.6 and 0.7 give 0.85 and pass, 0.8 and 0.7 give 1.13
            // and fail. Without a wider footing the result is 0.
            p.SetEccentBeamRatio(n, footing ? torsion * torsion + shear * shear : 0);
            const bool ok = LessEqEps(p.EccentBeamRatio.Get(n), 1, kTol);
            p.EccentBeamOk.Set(n, ok);
            // The snow result is stored in any case, but it warns only in a heavy-snow area.
            if (!ok && (n == 0 || heavySnow))
                Warn(Run,
                     n == 0 ? TCalcWarning::EccentricFoundationBeamLong : TCalcWarning::EccentricFoundationBeamSnowLong,
                     id, "偏心区間[" + std::to_string(pi) + "]");
        }
    }
}

// Runs for straight strips too, since an eccentric strip may cross them; the offset is tested on
// the other strip instead.
void CalcFoundations4(TCalcRun& Run, int32_t Strip) {
    TKeisanMain& root = Run.Root;
    const int32_t id = kStripBase + Strip;
    const int32_t at = root.KisoInfos.IndexOfId(id);
    if (at < 0) return;
    TKisoInfo& info = *root.KisoInfos.GetItem(at);
    const TList_Kiso& list = Run.Building.Lists.Kiso;
    const TLine line(list.GetItem(Strip));
    const double ma = info.MainBars->GetTopBar(1)->AllowableMomentMa.Get(0);
    const bool heavySnow = Run.Work.Kouzou.HeavySnow;
    for (int32_t s = 0; s < info.Sections.Count(); ++s) {
        TKisoSectionData& sec = *info.Sections.GetItem(s);
        // Both lists are filled in step by AddCrossEccent, strip number and piece number at the
        // same place, so they are emptied together.
        sec.CrossEccentFoundations.Clear();
        sec.CrossEccentSections.Clear();
        for (int32_t i = 0; i < list.Count(); ++i) {
            const TKiso& other = list.GetItem(i);
            if (other.CoreOffset == 0) continue;
            const TLine ol(other);
            TPoint2D x{};
            if (i == Strip || !Cross(line, ol, x)) continue;
            const double d = line.Along(x);
            // Only crossings at a section end count. One at the joint between two sections is
            // taken up by both.
            if (!EqualEps(d, sec.MinusPos, kTol) && !EqualEps(d, sec.PlusPos, kTol)) continue;
            const int32_t oi = root.KisoInfos.IndexOfId(kStripBase + i);
            if (oi < 0) continue;
            const TKisoInfo& oinfo = *root.KisoInfos.GetItem(oi);
            const double od = ol.Along(x);
            for (int32_t p = 0; p < oinfo.EccentSections.Count(); ++p) {
                const TKisoEccentSectionData& piece = *oinfo.EccentSections.GetItem(p);
                // The crossing is now measured along the other strip. If it lies at 2000 there,
                // the pieces 0 to 2000 and 2000 to 5000 both touch it and both are added.
                if (EqualEps(piece.MinusPos, od, kTol) || EqualEps(piece.PlusPos, od, kTol)) sec.AddCrossEccent(i, p);
            }
        }
        for (int n : {0, 2}) {
            double me = 0;
            for (int32_t q = 0; q < sec.CrossEccentFoundations.Count(); ++q) {
                // No test for a missing record is needed, as strips without one were skipped when
                // the list was filled.
                const int32_t oi = root.KisoInfos.IndexOfId(kStripBase + sec.CrossEccentFoundations[q]);
                me += root.KisoInfos.GetItem(oi)->EccentSections.GetItem(sec.CrossEccentSections[q])->TorsionMe.Get(n);
            }
            sec.SetCrossEccentBeamMe(n, me);
            sec.SetCrossEccentBeamRatio(n, EqualEps(ma, 0, kTol) ? 0 : sec.CrossEccentBeamMe.Get(n) / ma);
            const bool ok = LessEqEps(sec.CrossEccentBeamRatio.Get(n), 1, kTol);
            sec.CrossEccentBeamOk.Set(n, ok);
            if (!ok && (n == 0 || heavySnow))
                Warn(Run, n == 0 ? TCalcWarning::CrossFoundationBeamLong : TCalcWarning::CrossFoundationBeamSnowLong,
                     id, "区間[" + std::to_string(s) + "]");
        }
    }
}
