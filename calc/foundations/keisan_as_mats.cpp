/*
 * Checks mat slabs in two passes, with a step between them that cuts the strip foundations at the
 * slab borders. The first pass creates a slab's result record in FunbInfos with its weights,
 * allowable stresses and post loads. The cutting step works over all strips and notes which slabs
 * lie on each piece. The second pass finds that record again by id, adds up the strip loads from
 * the pieces, and compares ground pressure and bending moments with the allowables stored earlier.
 * It therefore needs the first pass, the pieces and the section loads in KisoInfos to be ready.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/foundations/keisan_as_foundations.h"
#include "calc/results/records/keisan_foundations.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/polygon_cutting.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/object_lists.h"
#include "core/masters/master_columns.h"

namespace {

constexpr double kTol = 1e-4;
// Slab ids are this base plus the slab number, which counts from 1. Strip numbers count from 0.
constexpr int32_t kMatBase = kBaseBetaKiso * kOfsBaseStep;
constexpr int32_t kPostBase = kBaseKisoTuka * kOfsBaseStep;

void Warn(TCalcRun& Run, TCalcWarning W, int32_t Id) { Run.Warnings.AddWarning(W, Id, 1, {}, {}, 0, -1); }

// Plan length only; Z is ignored.
double Length(const TLine3D& L) { return std::hypot(L.P2.X - L.P1.X, L.P2.Y - L.P1.Y); }

TList_Point3D StripOutline(const BuildingModel& Building, int32_t K) {
    const TKiso& k = Building.Lists.Kiso.GetItem(K);
    TPoint2D strip[5], footing[5];
    // The footing is never passed narrower than the stem, so a strip without a footing still
    // yields a usable outline. The offset is limited to -1, 0 or 1.
    FoundationStripOutline(Building, K, {k.StartX, k.StartY}, {k.EndX, k.EndY}, k.StemWidth,
                           std::max(k.FootingWidth, k.StemWidth), std::clamp<int32_t>(k.CoreOffset, -1, 1),
                           std::span<TPoint2D>(strip), std::span<TPoint2D>(footing));
    TList_Point3D o;
    // The footing holds the stem; with no footing both are one outline.
    o.AddPoints2D(footing, 5, 0);
    return o;
}

// The total length of the parts of A-B outside every outline, a part
// running along an outline counting as inside it.
double OutsideAll(const TPoint3D& A, const TPoint3D& B, const std::vector<TList_Point3D>& Outlines) {
    std::vector<TLine3D> parts{{A, B}};
    // Each outline cuts only what the earlier ones left, so overlapping outlines are not counted
    // twice. On an edge 10 long, outlines covering 0 to 6 and 4 to 8 leave 4 after the first and 2
    // after the second.
    for (const TList_Point3D& o : Outlines) {
        std::vector<TLine3D> next;
        for (const TLine3D& p : parts) {
            TList_Line3D out;
            if (ClipLineToPolygon(p.P1, p.P2, o, false, false, out))
                for (int32_t i = 0; i < out.Count(); ++i) next.push_back(out.Items()[i]);
        }
        parts.swap(next);
        if (parts.empty()) break;
    }
    double sum = 0;
    for (const TLine3D& p : parts) sum += Length(p);
    return sum;
}

// Both branches for other than round bars meet at F = 22.5: 1.5 for top bars (22.5 / 15 and 0.9 +
// 0.6) and 2.25 for bottom bars (22.5 / 10 and 0.9 + 1.35). Round bars get 0.7 whatever the
// concrete.
double SlabBondStress(uint8_t Kind, double F, bool Top) {
    if (Kind == kBarRound) return 0.7;
    if (Top) return LessEqEps(F, 22.5, kTol) ? F / 15 : 0.9 + 2 * F / 75;
    return LessEqEps(F, 22.5, kTol) ? F / 10 : F / 25 + 1.35;
}

}  // namespace

// Out holds short side end, short side centre, long side end and long side centre, in that order.
// The long side moments also use Ls squared but take the full SigmaDash, while the short side
// takes the share SigmaEx. With four fixed edges, Ls = 4 and SigmaEx = 12000, s is 192000 and the
// short end moment is 16000. Only the number of fixed edges counts, not which ones they are.
void MatSlabMoments(int32_t FixedEdges, double Ls, double SigmaEx, double SigmaDash, double (&Out)[4]) {
    const double s = Ls * Ls * SigmaEx, l = Ls * Ls * SigmaDash;
    switch (FixedEdges) {
        case 1: Out[0] = s / 8, Out[1] = s / 8, Out[2] = l / 12, Out[3] = l / 27; break;
        case 2: Out[0] = s / 8, Out[1] = s / 18, Out[2] = l / 12, Out[3] = l / 36; break;
        case 3: Out[0] = s / 9, Out[1] = s / 18, Out[2] = l / 14, Out[3] = l / 36; break;
        case 4: Out[0] = s / 12, Out[1] = s / 18, Out[2] = l / 24, Out[3] = l / 36; break;
        // No fixed edge means no end moments, and the centres carry everything.
        default: Out[0] = 0, Out[1] = s / 8, Out[2] = 0, Out[3] = l / 27; break;
    }
}

// Appends a new record on each call, so it should run once per slab. Slab counts from 1. The post
// loads are read from SectionChecks, which must be filled before this.
void CalcMatFoundation1(TCalcRun& Run, int32_t Slab) {
    TKeisanMain& root = Run.Root;
    const TBetaKisoRec r = Run.Building.BetaKiso[Slab];
    const int32_t id = kMatBase + Slab;
    auto item = std::make_unique<TFunbInfo>(root.RoundingMode);
    // The reference is taken before the move; the list then owns the object, whose address does
    // not change.
    TFunbInfo& f = *item;
    root.FunbInfos.Add(std::move(item));
    f.SetMatOfsIndex(id);
    TList_Point3D rect;
    BuildRectOutline(Run.Building, Slab, rect);
    const TList_Kiso& kiso = Run.Building.Lists.Kiso;
    // One strip through the slab's interior is enough for the warning, so the search stops there
    // and the slab is reported once.
    for (int32_t k = 0; k < kiso.Count(); ++k) {
        const TKiso& s = kiso.GetItem(k);
        TList_Line3D in;
        if (ClipLineToPolygon({s.StartX, s.StartY, 0}, {s.EndX, s.EndY, 0}, rect, true, false, in)) {
            Warn(Run, TCalcWarning::FoundationInsideMat, id);
            break;
        }
    }
    f.SetArea(std::fabs(OutlineArea(rect)) / 1e6);
    // A zero area is reported but does not stop the calculation, which is why later divisions by
    // Area go through SafeDivide.
    if (f.Area <= 0) Warn(Run, TCalcWarning::MatAreaZero, id);
    // D is the underside's level against GL as the designer enters it
    // (minus below ground); the part of d below ground bears on the soil.
    const double D = r.ZTop / 100, d = -r.ZBottomAdd / 100;
    const double depth = -D;
    // The two parts always add up to d. With d = 150 and the underside 100 below ground, 50 is
    // upper and 100 lower; at 300 below ground all 150 is lower; with the underside above ground
    // all of it is upper.
    double upper = 0, lower = 0;
    if (depth < 0) upper = d, lower = 0;
    else if (depth < d) upper = d - depth, lower = depth;
    else upper = 0, lower = d;
    f.SetUpperVolume(upper * f.Area * 0.001), f.SetLowerVolume(lower * f.Area * 0.001);
    // A catalogue that is not loaded and a code that is not found both end in the zero branch
    // below, which leaves F at 0 and raises the concrete warning.
    const int ci = gMastConku ? gMastConku->IndexOfCode(r.Attr30) : -1;
    double F = 0;
    if (ci >= 0) {
        const TMastGeneral& c = *gMastConku->Get(ci);
        f.SetUnitWeight(c.GetFloat(TConcreteColumns::UnitWeight));
        f.SetUpperWeight(f.UpperVolume * f.UnitWeight * 9806.7), f.SetLowerWeight(f.LowerVolume * f.UnitWeight * 9806.7);
        f.SetConcreteName(c.Name);
        f.SetDesignStrengthF(c.GetFloat(TConcreteColumns::DesignStrength));
        F = f.DesignStrengthF;
        // Index 0 is the long-term value and index 1 the short-term one, here and in the other
        // allowables of this record.
        f.SetAllowableCompressionFc(0, F / 3), f.SetAllowableCompressionFc(1, 2 * F / 3);
        // The two formulas meet at F = 21, both giving 0.7. For F = 24 the long-term value is 0.73
        // and the short-term one 1.46.
        const double fs = LessEqEps(F, 21, kTol) ? F / 30 : 0.49 + F / 100;
        f.SetAllowableShearFs(0, fs), f.SetAllowableShearFs(1, 2 * fs);
    } else {
        f.SetUnitWeight(0), f.SetUpperWeight(0), f.SetLowerWeight(0), f.SetConcreteName({}), f.SetDesignStrengthF(0);
        for (int c = 0; c < 2; ++c) f.SetAllowableCompressionFc(c, 0), f.SetAllowableShearFs(c, 0);
    }
    if (F <= 0) Warn(Run, TCalcWarning::MatConcreteZero, id);
    const double fa = Run.Work.Kouzou.BearingFe;
    // The weight of the buried part is taken off the bearing capacity here, so the second pass
    // adds only the upper weight to the load. The short-term value doubles fa before the
    // deduction: 30000 with 2000 of lower weight per area gives 28000 and 58000.
    f.SetEffectiveBearingFe(0, fa - SafeDivide(f.LowerWeight, f.Area));
    f.SetEffectiveBearingFe(1, 2 * fa - SafeDivide(f.LowerWeight, f.Area));
    // Lever arms in mm, 7/8 of the effective depth: d = 150 with 40 taken off gives 96.25.
    const double jTop = 7.0 / 8 * (d - r.Attr50 / 100), jBottom = 7.0 / 8 * (d - r.Attr58 / 100);
    f.SetLeverJ(0, jTop), f.SetLeverJ(1, jBottom);
    struct TBarOf {
        TFunbSyukin* Entry;
        int Code;
        bool Top;
    };
    // Soil pressure bends the slab upwards, so the centre bars work at the top and the end bars at
    // the bottom. Code is the position in r.Codes: 0 and 1 are the X and Y centres, 2 and 3 the X
    // and Y ends.
    const TBarOf bars[4] = {{f.MainBarsX->EndBars.get(), 2, false},
                            {f.MainBarsX->CentreBars.get(), 0, true},
                            {f.MainBarsY->EndBars.get(), 3, false},
                            {f.MainBarsY->CentreBars.get(), 1, true}};
    for (const TBarOf& b : bars) {
        const TBetaKisoCode code = r.Codes[static_cast<size_t>(b.Code)];
        // Fills the entry's own Rebar, which the lines below read through bar, so it has to come
        // first.
        LookupBarMaster(code.Code, *b.Entry->Rebar);
        const TTekinData& bar = *b.Entry->Rebar;
        const double fb = SlabBondStress(bar.BarKind, F, b.Top);
        b.Entry->SetBondFa(0, fb), b.Entry->SetBondFa(1, fb * Run.Env.ConkFLongBai);
        // Bar area per metre of width, with the spacing converted from 1/100 mm. An area of 127 at
        // 200 mm gives 635 mm²; with a tension of 195 and j = 96.25 the allowable moment is about
        // 11918 N·m.
        const double at = SafeDivide(bar.Area * 1000, code.Value / 100);
        const double j = b.Top ? jTop : jBottom;
        b.Entry->SetAllowableMomentMa(0, bar.AllowableTension.Get(0) * at * j * 0.001);
        b.Entry->SetAllowableMomentMa(1, bar.AllowableTension.Get(1) * at * j * 0.001);
    }
    // These defaults stay when the slab carries no live load of its own or its usage is not in the
    // catalogue.
    f.SetUsageName({}), f.SetLiveLoadFloorP(0), f.SetLiveLoadBeamP(0), f.SetLiveLoadSeismicP(0);
    if (r.Attr114) {
        // -1 means the slab follows the usage set for the whole building.
        const Integer code = r.Attr115 == -1 ? Run.Work.Kouzou.Youto : r.Attr115;
        const int ui = gMastYoutoKajyu ? gMastYoutoKajyu->IndexOfCode(code) : -1;
        if (ui >= 0) {
            const TMastGeneral& u = *gMastYoutoKajyu->Get(ui);
            f.SetUsageName(u.Name);
            f.SetLiveLoadFloorP(u.GetInt(TLiveLoadColumns::Floor));
            f.SetLiveLoadBeamP(u.GetInt(TLiveLoadColumns::Beam));
            f.SetLiveLoadSeismicP(u.GetInt(TLiveLoadColumns::Seismic));
        }
    }
    f.Struts.Clear();
    double G = 0, Pf = 0, Pb = 0, Ps = 0, S = 0;
    const TList_DSantei& list = root.SectionChecks;
    for (int32_t m = 0; m < list.Count(); ++m) {
        const TDSantei& dm = *list.GetItem(m);
        // Only ids in the post range count; the list also holds checks with other ids.
        if (dm.OfsIndex <= kPostBase || dm.OfsIndex > kPostBase + kOfsBaseStep) continue;
        for (int32_t c = 0; c < dm.Connects.Count(); ++c) {
            const TDSanteiConnect& con = *dm.Connects.GetItem(c);
            if (con.TargetOfsIndex != id) continue;
            f.Struts.Add(dm.OfsIndex);
            if (con.SupportIndex >= 0 && con.SupportIndex < dm.Supports.Count()) {
                const TDSanteiSPos& s = *dm.Supports.GetItem(con.SupportIndex);
                G += s.DeadLoadG, Pf += s.FloorLiveLoadP, Pb += s.BeamLiveLoadP, Ps += s.SeismicLiveLoadP;
                S += s.SnowLoadS;
            }
            // One post counts once per slab, even if several of its connections name the same
            // slab. A post whose support index is out of range is still listed but adds no load.
            break;
        }
    }
    f.SetStrutDeadLoadG(G), f.SetStrutLiveLoadFloorP(Pf), f.SetStrutLiveLoadBeamP(Pb);
    f.SetStrutLiveLoadSeismicP(Ps), f.SetStrutSnowLoadS(S);
    // Case 0 is without snow, 2 with 0.7 of it and 3 with all of it. These are the cases the
    // second pass loops over; G = 10000, Pb = 2000 and S = 1000 give 12000, 12700 and 13000.
    f.SetStrutLoad(0, G + Pb), f.SetStrutLoad(2, G + Pb + 0.7 * S), f.SetStrutLoad(3, G + Pb + S);
}

// Splits each strip wherever a slab begins or ends along it, so that each piece has the same slabs
// over its whole length. Positions are kept in 1/100 mm from the strip's start after any reversal.
void CalcMatFoundationInfo(const BuildingModel& Building, const TList_KisoInfo& Infos, TList_KisoInfoFunbData& Pieces) {
    Pieces.Clear();
    const BuildingModel& m = Building;
    const TList_Kiso& kiso = m.Lists.Kiso;
    for (int32_t k = 0; k < kiso.Count(); ++k) {
        const TKiso& s = kiso.GetItem(k);
        TPoint2D a{s.StartX, s.StartY}, b{s.EndX, s.EndY};
        if (IsBackwardDirection(a.X, a.Y, b.X, b.Y)) std::swap(a, b);
        const double len = std::hypot(b.X - a.X, b.Y - a.Y);
        // A strip without length has no direction, and the division below would fail.
        if (!(len > 0)) continue;
        const double ux = (b.X - a.X) / len, uy = (b.Y - a.Y) / len;
        // Projects a point onto the strip's axis, giving its distance from a.
        auto along = [&](const TPoint3D& p) { return (p.X - a.X) * ux + (p.Y - a.Y) * uy; };
        struct TPart {
            double From, To;
            int32_t Tag;
        };
        std::vector<TPart> parts;
        for (int32_t i = 1; i <= m.BetaKiso.Count(); ++i) {
            TList_Point3D rect;
            BuildRectOutline(Building, i, rect);
            TList_Line3D in;
            if (!ClipLineToPolygon({a.X, a.Y, 0}, {b.X, b.Y, 0}, rect, true, true, in)) continue;
            for (int32_t p = 0; p < in.Count(); ++p) {
                const double u = along(in.Items()[p].P1), v = along(in.Items()[p].P2);
                parts.push_back({std::min(u, v), std::max(u, v), kMatBase + i});
            }
        }
        // Both strip ends are always bounds, so a strip touching no slab still gives one piece. A
        // strip of 600000 with slabs over 0 to 400000 and 400000 to 600000 gives two pieces, split
        // at 400000.
        std::vector<double> bounds{0, len};
        for (const TPart& p : parts)
            for (double x : {p.From, p.To})
                if (std::find(bounds.begin(), bounds.end(), x) == bounds.end()) bounds.push_back(x);
        for (size_t i = 0; i < bounds.size(); ++i)
            for (size_t j = i + 1; j < bounds.size(); ++j)
                if (GreaterEps(bounds[i], bounds[j], kTol)) std::swap(bounds[i], bounds[j]);
        const int32_t at = Infos.IndexOfId(36000001 + k);
        const TKisoInfo* info = at >= 0 ? Infos.GetItem(at) : nullptr;
        for (size_t i = 0; i + 1 < bounds.size(); ++i) {
            auto piece = std::make_unique<TKisoInfoFunbData>();
            const double from = bounds[i], to = bounds[i + 1];
            piece->SetFoundationIndex(k);
            piece->SetStartPos(from), piece->SetEndPos(to), piece->SetPieceLength(to - from);
            piece->SetSectionIndex(-1);
            if (info)
                for (int32_t s2 = 0; s2 < info->Sections.Count(); ++s2) {
                    const TKisoSectionData& sec = *info->Sections.GetItem(s2);
                    // Section positions are in mm, hence the division by 100. Merely touching is
                    // not enough, and the first overlapping section wins; without one the index
                    // stays -1 and the piece brings no load later.
                    if (LessEps(sec.MinusPos, to / 100, kTol) && LessEps(from / 100, sec.PlusPos, kTol)) {
                        piece->SetSectionIndex(s2);
                        break;
                    }
                }
            piece->SetMatSide1(-1), piece->SetMatSide2(-1);
            for (const TPart& p : parts) {
                // Parts that only meet the piece at an end are passed over. At most two slabs are
                // kept, and -1 marks a free side.
                if (!(p.From < to && from < p.To)) continue;
                if (piece->MatSide1 < 0) piece->SetMatSide1(p.Tag);
                else {
                    piece->SetMatSide2(p.Tag);
                    break;
                }
            }
            Pieces.Add(std::move(piece));
        }
    }
}

// Does nothing if the first pass left no record for the slab. The strip lists are appended to, so
// a second call would enter the same pieces again.
void CalcMatFoundation2(TCalcRun& Run, int32_t Slab, const TList_KisoInfoFunbData& Pieces) {
    TKeisanMain& root = Run.Root;
    const int32_t id = kMatBase + Slab;
    const int32_t at = root.FunbInfos.IndexOfId(id);
    if (at < 0) return;
    TFunbInfo& f = *root.FunbInfos.GetItem(at);
    const bool heavySnow = Run.Work.Kouzou.HeavySnow;
    std::vector<std::pair<int32_t, int32_t>> pieces;  // strip, section
    std::vector<double> shares;
    for (int32_t i = 0; i < Pieces.Count(); ++i) {
        const TKisoInfoFunbData& p = *Pieces.GetItem(i);
        if (p.MatSide1 != id && p.MatSide2 != id) continue;
        // A piece between two slabs gives half its load to each; a piece with one slab gives it
        // all.
        const double share = p.MatSide1 >= 0 && p.MatSide2 >= 0 ? 0.5 : 1;
        f.Foundations.Add(p.FoundationIndex);
        f.FoundationSections.Add(p.SectionIndex);
        f.AddLoadShareRatio(share);
        pieces.push_back({p.FoundationIndex, p.SectionIndex});
        shares.push_back(share);
    }
    const TBetaKisoRec r = Run.Building.BetaKiso[Slab];
    const double A = f.Area;

    const double lx = std::fabs(r.P2.X - r.P1.X) / 100 / 1000, ly = std::fabs(r.P2.Y - r.P1.Y) / 100 / 1000;
    // A square slab takes Y as its short side, which decides the bars compared below.
    const bool shortAlongX = lx < ly;
    f.SetShortSideL(shortAlongX ? lx : ly), f.SetLongSideL(shortAlongX ? ly : lx);
    const double Ls = f.ShortSideL, Ll = f.LongSideL;
    // The thickness must reach 1/30 of the short side: 0.15 m for a 4.5 m slab.
    if (LessEps(-r.ZBottomAdd / 100 / 1000, Ls / 30, kTol)) Warn(Run, TCalcWarning::MatTooThin, id);
    // Fixed edges: covered by strips and continued by a neighbouring slab.
    std::vector<TList_Point3D> strips, others;
    for (int32_t k = 0; k < Run.Building.Lists.Kiso.Count(); ++k) strips.push_back(StripOutline(Run.Building, k));
    for (int32_t i = 1; i <= Run.Building.BetaKiso.Count(); ++i) {
        // The slab's own outline would cover all its edges and make each of them look continued.
        if (i == Slab) continue;
        TList_Point3D o;
        BuildRectOutline(Run.Building, i, o);
        others.push_back(o);
    }
    TList_Point3D rect;
    BuildRectOutline(Run.Building, Slab, rect);
    int32_t fixed = 0;
    for (int32_t e = 0; e + 1 < rect.Count() && e < 4; ++e) {
        const TPoint3D a = rect.Items()[e], b = rect.Items()[e + 1];
        const double len = std::hypot(b.X - a.X, b.Y - a.Y);
        // Both tests must pass for the same edge. On an edge of 4000, 500 outside the strips and
        // 1000 outside the other slabs make it fixed; exactly half outside does not.
        if (OutsideAll(a, b, strips) < len / 2 && OutsideAll(a, b, others) < len / 2) ++fixed;
    }
    f.SetFixedEdgeCount(fixed);
    const TFunbSyukinXY& shortBars = shortAlongX ? *f.MainBarsX : *f.MainBarsY;
    const TFunbSyukinXY& longBars = shortAlongX ? *f.MainBarsY : *f.MainBarsX;
    for (int n : {0, 2, 3}) {
        double W = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].second < 0) continue;
            const int32_t ki = root.KisoInfos.IndexOfId(36000001 + pieces[i].first);
            if (ki < 0) continue;
            const TKisoInfo& info = *root.KisoInfos.GetItem(ki);
            if (pieces[i].second >= info.Sections.Count()) continue;
            W += shares[i] * info.Sections.GetItem(pieces[i].second)->Load.Get(n);
        }
        W += f.GetStrutLoad(n) + f.LiveLoadBeamP * A + f.UpperWeight;
        f.SetVerticalLoad(n, W);
        const double sigma = SafeDivide(f.GetVerticalLoad(n), A);
        f.SetGroundPressure(n, sigma);
        // Only full snow is checked against short-term values; case 2 uses the long-term ones.
        const int term = n == 3 ? 1 : 0;
        const bool ok = LessEqEps(f.GetGroundPressure(n), f.GetEffectiveBearingFe(term), kTol);
        f.SetGroundPressureOk(n, ok);
        // The result is stored for each case, but a failure in case 2 is reported only in heavy
        // snow areas.
        if (!ok && (n != 2 || heavySnow)) Warn(Run, LoadCaseWarning(TCalcWarning::MatPressureLong, n), id);
        // The slab's own weight presses straight down on the soil beneath it and does not bend the
        // slab, so it is left out of the bending pressure.
        const double dash = sigma - SafeDivide(f.UpperWeight, A);
        f.SetGroundPressureDash(n, dash);
        const double ls4 = std::pow(Ls, 4), ll4 = std::pow(Ll, 4);
        // Shares the pressure between the directions by the fourth power of the spans. A square
        // slab sends half to the short side; one twice as long as wide sends 16/17.
        const double ex = SafeDivide(dash * ll4, ls4 + ll4);
        f.SetGroundPressureEx(n, ex);
        double mo[4];
        MatSlabMoments(fixed, Ls, ex, dash, mo);
        f.SetShortSideEndMoment(n, mo[0]), f.SetShortSideCentreMoment(n, mo[1]);
        f.SetLongSideEndMoment(n, mo[2]), f.SetLongSideCentreMoment(n, mo[3]);
        const bool a1 = LessEqEps(f.GetShortSideEndMoment(n), shortBars.EndBars->GetAllowableMomentMa(term), kTol);
        const bool a2 = LessEqEps(f.GetShortSideCentreMoment(n), shortBars.CentreBars->GetAllowableMomentMa(term), kTol);
        const bool a3 = LessEqEps(f.GetLongSideEndMoment(n), longBars.EndBars->GetAllowableMomentMa(term), kTol);
        const bool a4 = LessEqEps(f.GetLongSideCentreMoment(n), longBars.CentreBars->GetAllowableMomentMa(term), kTol);
        f.SetShortSideEndOk(n, a1), f.SetShortSideCentreOk(n, a2), f.SetLongSideEndOk(n, a3), f.SetLongSideCentreOk(n, a4);
        const bool judge = a1 && a2 && a3 && a4;
        f.SetJudgeOk(n, judge);
        if (!judge && (n != 2 || heavySnow)) Warn(Run, LoadCaseWarning(TCalcWarning::MatSlabLong, n), id);
    }
}
