/*
 * Writes the calculated loads of foundation sections as small stacks of text beside the foundation
 * lines. The bulk call walks the results and hands each index to the single call, which passes the
 * same gate again, looks the member up in the model and places one stack per section. A position
 * stored in the model's DrawPosi list wins over the computed place. With Draw false the work stops
 * at the text points.
 */
#include "drawing/pass/foundation_load_overlays.h"

#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "drawing/params/calc_overlay_results.h"
#include "drawing/params/draw_primitives.h"
#include "drawing/pass/element_drawing_common.h"
#include "drawing/texts/member_texts.h"
#include "geometry/ex_canvas.h"
#include "geometry/point_lists.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "model/tables/element_records.h"
#include "model/access/generated_regions.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Integer cMovedBase = 60000000, cOfsFoundations = OfsBaseValue(kBaseKiso);

const TCalcOverlayResults* FoundationResults(const TDrawParam& P) {
    const TCalcOverlayResults* r = CalculatedOverlayResults();
    // Gate for both entry points: without results, for another calculation kind or on a floor
    // other than 1 they return without drawing.
    if (!r || (DrawnBuilding(P).CalcKind != cCalcKindAllowable && DrawnBuilding(P).CalcKind != cCalcKindWallSection && DrawnBuilding(P).CalcKind != cCalcKindSection) || P.Floor != 1) return nullptr;
    return r;
}

// Kilonewtons rounded half up at the fourth decimal.
double KiloNewtons(double Newtons) { return std::floor(Newtons * 10 + 0.5) / 10000; }

}  // namespace

void DrawCalc_FoundationLoads(TExCanvas& Canvas, const TDrawParam& P) {
    const TCalcOverlayResults* r = FoundationResults(P);
    if (!r) return;
    const int32_t n = static_cast<int32_t>(r->Foundations().size());
    for (int32_t i = 0; i < n; ++i) DrawCalc_FoundationLoad(Canvas, i, 0, nullptr, true, P);
}

void DrawCalc_FoundationLoad(TExCanvas& Canvas, int32_t Index, uint32_t Flags, TList_Point3D* TextPoints, bool Draw,
                             const TDrawParam& P) {
    const TCalcOverlayResults* r = FoundationResults(P);
    if (!r) return;
    if (TextPoints) TextPoints->Clear();
    const std::vector<TOverlayFoundation> all = r->Foundations();
    if (Index < 0 || Index >= static_cast<int32_t>(all.size())) return;
    // f refers into the local vector all, which therefore has to outlive it.
    const TOverlayFoundation& f = all[static_cast<size_t>(Index)];
    TDataWorkFile settings;
    if (!gDataDir.empty()) settings.Read(gDataDir);
    const bool heavySnow = settings.Kouzou.HeavySnow;
    const TColor colour = ElementColour(P, 14, 0, Flags);
    const double h = DrawItem(P, 161).Values[0] * P.Scale;
    const int32_t lines = heavySnow ? 3 : 2;
    // Indexes into Load and DistLoad in writing order: 0 and 3, with 2 as a third line only under
    // the heavy snow setting.
    static constexpr int kCases[3] = {0, 3, 2};

    // The first floor-area region of the first storey: texts keep out of it.
    std::vector<TPoint2D> region;
    const BuildingModel& m = DrawnBuilding(P);
    for (int32_t i = 1; i <= m.Perimeters.Count(); ++i) {
        const TPerimeterRec g = m.Perimeters[i];
        if (g.RegionKind != kRegionFloorArea || g.Floor != 1 || !RegionOfThisPlan(g, DrawsDerivedRows(P))) continue;
        // PointCount + 1 entries are copied, so a triangle gives four. That is why the inside test
        // below asks for at least four and passes size - 1.
        if (g.PointCount >= 3 && g.PointCount <= 40)
            for (int32_t k = 0; k <= g.PointCount; ++k) region.push_back(g.Outline[static_cast<size_t>(k)]);
        // Ends the search at the first matching region even when its point count was refused;
        // region then stays empty and no text is shifted.
        break;
    }

    // The results name foundations of the foundation list (index form);
    // one the model no longer holds draws nothing.
    const Integer pos = f.OfsID - cOfsFoundations;
    if (pos < 1 || pos > m.Lists.Kiso.Count()) return;
    TBuzaiInfoRec info{};
    FillMemberInfo(m, f.OfsID, info);
    TPoint2D s = info.P1, e = info.P2;
    if (!PlanPointSane(s) || !PlanPointSane(e)) return;
    // Swapping the ends also changes the end from which the section distances are measured and the
    // side on which the texts stand.
    if (r->BackwardDirection(s.X, s.Y, e.X, e.Y)) std::swap(s, e);
    const double th = Pt_Angle(s.X, s.Y, e.X, e.Y);
    const TList_DrawPosi& moved = m.Lists.DrawPosi;
    for (size_t j = 0; j < f.Sections.size(); ++j) {
        const TOverlayFoundationSection& sec = f.Sections[j];
        TPoint2D at;
        // The key is built from the result index, not from OfsID, so a moved text belongs to a
        // place in the result list.
        const int32_t mi = moved.IndexOf(cMovedBase + Index, static_cast<Byte>(P.PtnData.ID), 0,
                                         static_cast<Byte>(j), 1);
        if (mi >= 0) {
            const TDrawPosi& d = moved.GetItem(mi);
            at = {d.Pos.X, d.Pos.Y};
        } else {
            const TPoint2D mid = Pt_Polar(s, th, Mul100((sec.Start + sec.End) / 2));
            // With two lines the first text stands 2h off the foundation line and the second 1h.
            // If the first point falls inside the region, it moves by 4h to the other side: the
            // texts then stand at 2h and 3h there.
            at = Pt_Polar(mid, th + kPi / 2, lines * h);
            if (region.size() >= 4 &&
                Poly_PointInside(at, region.data(), static_cast<int32_t>(region.size()) - 1) != 0)
                at = Pt_Polar(at, th - kPi / 2, 2 * lines * h);
        }
        if (!PlanPointSane(at)) continue;
        // Comes before the Draw test so that picking gets its points too. A section skipped above
        // adds none.
        if (TextPoints) {
            const TPoint3D p3{at.X, at.Y, 0};
            TextPoints->AddPoints(&p3, 1);
        }
        if (!Draw) continue;
        for (int32_t k = 0; k < lines; ++k) {
            const int c = kCases[k];
            std::string text;
            if (DrawItemShown(P, 161)) text = FormatNumberText(P, 161, KiloNewtons(sec.Load[c]));
            if (DrawItemShown(P, 162)) text += "(" + FormatNumberText(P, 162, KiloNewtons(sec.DistLoad[c])) + ")";
            DrawMemberTextPlain(Canvas, text, colour, 1, h, Pt_Polar(at, th - kPi / 2, k * h), th, 0, 1, nullptr,
                                "");
        }
    }
}
