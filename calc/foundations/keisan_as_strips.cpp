/*
 * Calculates the foundation strips in two passes over one result record. CalcFoundations1 creates
 * the strip's TKisoInfo, derives its sizes and capacities, cuts it into sections at the crossings
 * with other strips, gathers the loads on each and works out ground pressure and long-term beam
 * forces. CalcFoundations2 finds that record by id, adds the axial forces of the column legs in
 * both senses and judges shear and bending. The first pass reads Run.Root.SectionChecks and the
 * second Run.Root.KisoColmLegs, so these must be filled before. StripValuesUsable tests beforehand
 * the sizes that the lever arms depend on.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/section_loads.h"
#include "calc/foundations/keisan_as_foundations.h"
#include "calc/results/records/keisan_column_legs.h"
#include "calc/results/records/keisan_foundations.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/geometry_routines.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/object_lists.h"
#include "core/masters/master_columns.h"

namespace {

constexpr double kTol = 1e-4;
// Strips are counted from 0 and columns from 1. The added 1 evens this out, so strip 0 gets the
// first id after its base just as column 1 does.
constexpr int32_t kStripBase = kBaseKiso * kOfsBaseStep + 1;
constexpr int32_t kColumnBase = kBaseColumn * kOfsBaseStep;

// A strip's centre line in the positive axis sense, internal units.
struct TStripLine {
    // The swap makes section bounds grow in the positive direction whichever way the strip was
    // entered. A strip without length keeps a zero direction instead of dividing by 0.
    TPoint2D S{}, E{};
    double Ux = 0, Uy = 0, Length = 0;
    explicit TStripLine(const TKiso& K) : S{K.StartX, K.StartY}, E{K.EndX, K.EndY} {
        if (IsBackwardDirection(S.X, S.Y, E.X, E.Y)) std::swap(S, E);
        Length = std::hypot(E.X - S.X, E.Y - S.Y);
        if (Length > 0) Ux = (E.X - S.X) / Length, Uy = (E.Y - S.Y) / Length;
    }
    // The result is in internal units, so callers divide by 100 where they need mm.
    double Along(const TPoint2D& P) const { return (P.X - S.X) * Ux + (P.Y - S.Y) * Uy; }
    double Off(const TPoint2D& P) const { return std::fabs(-(P.X - S.X) * Uy + (P.Y - S.Y) * Ux); }
};

// The crossing of two segments lying on both, as the plan point.
bool Crossing(const TPoint2D& A1, const TPoint2D& A2, const TPoint2D& B1, const TPoint2D& B2, TPoint2D& X) {
    // Solves A1 + t * (A2 - A1) = B1 + u * (B2 - B1). For A from (0, 0) to (1000, 0) and B from
    // (400, -300) to (400, 300), den is 600000, t is 0.4 and u is 0.5, so X is (400, 0).
    const double dx = A2.X - A1.X, dy = A2.Y - A1.Y, ex = B2.X - B1.X, ey = B2.Y - B1.Y;
    const double den = dx * ey - dy * ex;
    // The limit grows with the two lengths, so nearly parallel long lines are turned away as well.
    // Collinear strips meeting end to end also give false here; ColumnShareFactor has its own test
    // for them.
    if (std::fabs(den) < 1e-9 * std::max(1.0, std::hypot(dx, dy) * std::hypot(ex, ey))) return false;
    const double t = ((B1.X - A1.X) * ey - (B1.Y - A1.Y) * ex) / den;
    const double u = ((B1.X - A1.X) * dy - (B1.Y - A1.Y) * dx) / den;
    // t and u are fractions of a line, so the tolerance, a distance, is divided by the line's
    // length. An end that just touches the other line thus counts as a crossing. The lower limit
    // avoids a division by 0.
    const double et = kTol / std::max(std::hypot(dx, dy), 1e-12), eu = kTol / std::max(std::hypot(ex, ey), 1e-12);
    if (t < -et || t > 1 + et || u < -eu || u > 1 + eu) return false;
    X = {A1.X + t * dx, A1.Y + t * dy};
    return true;
}

bool SamePoint(const TPoint2D& A, const TPoint2D& B) { return EqualEps(A.X, B.X, kTol) && EqualEps(A.Y, B.Y, kTol); }

// An exchange sort that leaves values within the tolerance in the order in which it meets them.
void SortAscending(std::vector<double>& V) {
    for (size_t i = 0; i < V.size(); ++i)
        for (size_t j = i + 1; j < V.size(); ++j)
            if (GreaterEps(V[i], V[j], kTol)) std::swap(V[i], V[j]);
}

// Compares exactly, so a crossing that falls right on 0 or on the strip's end adds no bound, while
// one a rounding away is kept as a bound of its own.
void AddUnique(std::vector<double>& V, double X) {
    if (std::find(V.begin(), V.end(), X) == V.end()) V.push_back(X);
}

// Gives the long-term bond stress; callers multiply it for the short term. The branches meet at F
// = 22.5, with 1.5 for top bars and 2.25 for the others. F = 21 gives 1.4 at the top and 2.1 at
// the bottom, so the same bar counts for less at the top.
double BondStress(uint8_t Kind, double F, bool Top) {
    if (Kind == kBarRound) return 0.7;
    if (Top) return LessEqEps(F, 22.5, kTol) ? F / 15 : 0.9 + 2 * F / 75;
    return LessEqEps(F, 22.5, kTol) ? F / 10 : 1.35 + F / 25;
}

// The loads of the supports of a connection as one load entry.
void FillFromSupport(TDSanteiLoadInfo& L, const TDSanteiSPos& S, double Share) {
    // Each load kind is scaled by the same share, so a column on a crossing is divided evenly
    // among the strip ends that meet there.
    L.SetDeadLoadG(S.DeadLoadG * Share);
    L.SetFloorLiveLoadP(S.FloorLiveLoadP * Share);
    L.SetBeamLiveLoadP(S.BeamLiveLoadP * Share);
    L.SetSeismicLiveLoadP(S.SeismicLiveLoadP * Share);
    L.SetSnowLoadS(S.SnowLoadS * Share);
    L.SetLocalWindLoadW(S.LocalWindLoadW * Share);
}

bool IsColumnMember(int32_t OfsIndex) { return OfsIndex > kColumnBase && OfsIndex <= kColumnBase + kOfsBaseStep; }

// One stretch of a strip between two bounds. A and E are plan points in internal units, while Ls
// is in mm. First and Last tell whether an end is the strip's own end or a cut shared with the
// next section, which decides whether a load on it is halved.
struct TSectionSpan {
    TPoint2D A{}, E{};
    double Ls = 0;  // mm
    bool First = false, Last = false;
    double UpperWeight = 0;
};

// Fills the section's load list from three sources: columns standing on it, sills supported by
// this strip, and the weight of the upper part. The sources must not overlap, which is why the
// sill part passes over loads that came from columns.
void CollectLoads(TCalcRun& Run, int32_t Strip, const TKiso& K, const TSectionSpan& Sec, TKisoSectionData& Out) {
    const int32_t mode = Run.Root.RoundingMode;
    const int32_t stripId = kStripBase + Strip;
    const double interval = Run.Env.KazyuToutoSyu > 0 ? Run.Env.KazyuToutoSyu : 50;
    // An interval that would cut more pieces than this is no calculation's.
    constexpr double kMaxPieces = 10000;
    // Multiplying Ls by 100 brings it back to internal units, so that ux and uy have unit length.
    // along then gives mm from the section's start, while off stays in internal units and can be
    // compared with half the stem width.
    const double ux = Sec.Ls > 0 ? (Sec.E.X - Sec.A.X) / (Sec.Ls * 100) : 0;
    const double uy = Sec.Ls > 0 ? (Sec.E.Y - Sec.A.Y) / (Sec.Ls * 100) : 0;
    auto along = [&](const TPoint2D& P) { return ((P.X - Sec.A.X) * ux + (P.Y - Sec.A.Y) * uy) / 100; };
    auto off = [&](const TPoint2D& P) { return std::fabs(-(P.X - Sec.A.X) * uy + (P.Y - Sec.A.Y) * ux); };
    TList_DSanteiLoadInfo& loads = Out.LoadInfos;
    const TList_DSantei& list = Run.Root.SectionChecks;
    for (int32_t m = 0; m < list.Count(); ++m) {
        const TDSantei& d = *list.GetItem(m);
        if (IsColumnMember(d.OfsIndex)) {
            TBuzaiInfoRec c{};
            FillMemberInfo(Run.Building, d.OfsIndex, c);
            if (c.FloorS != 1) continue;
            const double at = along(c.P1);
            // Both ends count as inside, so a column on a cut is found by the sections on either
            // side. ColumnShareFactor allows for this by counting the strip ends that meet at the
            // column.
            if (!(GreaterEqEps(at, 0, kTol) && LessEqEps(at, Sec.Ls, kTol) && LessEqEps(off(c.P1), K.StemWidth / 2, kTol)))
                continue;
            for (int32_t i = 0; i < d.Connects.Count(); ++i) {
                const TDSanteiConnect& con = *d.Connects.GetItem(i);
                if (con.SupportIndex < 0 || con.SupportIndex >= d.Supports.Count()) continue;
                const int32_t target = con.TargetOfsIndex;
                // A column on a crossing can be connected to several strips. The connections to
                // other strips are left to the runs for those strips, or their loads would be
                // counted here too.
                const bool otherStrip = target / kOfsBaseStep == kBaseKiso && target != stripId;
                if (otherStrip) continue;
                auto l = std::make_unique<TDSanteiLoadInfo>(mode);
                l->SetSourceId(d.OfsIndex);
                // The number is taken from the list before the entry is added, so every column
                // load gets its own. The pieces of a spread load below share one number instead,
                // which marks them as belonging together.
                l->SetNumber(loads.NextNumber());
                l->SetLoadType(1);
                l->SetPosMinus(at), l->SetPosPlus(at);
                FillFromSupport(*l, *d.Supports.GetItem(con.SupportIndex),
                                ColumnShareFactor(Run.Building, Strip, c.P1));
                loads.Add(std::move(l));
            }
            continue;
        }
        TBuzaiInfoRec info{};
        FillMemberInfo(Run.Building, d.OfsIndex, info);
        if (info.Kind != kKindSill) continue;
        bool onStrip = false;
        // One connection that has a support and names this strip is enough; the search stops at
        // the first.
        for (int32_t i = 0; i < d.Connects.Count() && !onStrip; ++i) {
            const TDSanteiConnect& con = *d.Connects.GetItem(i);
            onStrip = con.SupportIndex >= 0 && con.TargetOfsIndex == stripId;
        }
        if (!onStrip) continue;
        TPoint2D s = info.P1, e = info.P2;
        if (IsBackwardDirection(s.X, s.Y, e.X, e.Y)) std::swap(s, e);
        // The sill's own loads, decomposed along the part of it over this
        // section when it runs along the section's line.
        double sum[6] = {0, 0, 0, 0, 0, 0};
        int own = 0;
        for (int32_t q = 0; q < d.Sections.Count(); ++q) {
            const TList_DSanteiLoadInfo& src = d.Sections.GetItem(q)->Loads;
            for (int32_t j = 0; j < src.Count(); ++j) {
                const TDSanteiLoadInfo& l = *src.GetItem(j);
                // Only the loads that the sill itself is the source of are summed here. What
                // reaches it from other members is handled separately below, because it keeps its
                // position.
                if (l.SourceId != d.OfsIndex) continue;
                ++own;
                sum[0] += l.DeadLoadG, sum[1] += l.FloorLiveLoadP, sum[2] += l.BeamLiveLoadP;
                sum[3] += l.SeismicLiveLoadP, sum[4] += l.SnowLoadS, sum[5] += l.LocalWindLoadW;
            }
        }
        // off is in internal units, so the limit of 0.01 stands for 0.0001 mm. Both ends have to
        // lie on the line; a sill that merely crosses the strip adds none of its own load here.
        const bool alongLine = off(s) <= kTol * 100 && off(e) <= kTol * 100;
        if (own > 0 && alongLine) {
            const double f = std::max(along(s), 0.0), g = std::min(along(e), Sec.Ls);
            if (g > f) {
                // The limit is applied before the cast, because converting a double too large for
                // int32_t is undefined. For f = 0, g = 120 and an interval of 50, J is 3.
                const int32_t J = static_cast<int32_t>(std::min(kMaxPieces, std::ceil((g - f) / interval)));
                const int32_t group = loads.NextNumber();
                for (int32_t j = 0; j < J; ++j) {
                    auto l = std::make_unique<TDSanteiLoadInfo>(mode);
                    l->SetSourceId(d.OfsIndex), l->SetNumber(group), l->SetLoadType(3);
                    // Each piece sits in the middle of its part: with f = 0, g = 120 and J = 3 the
                    // positions are 20, 60 and 100. The centre of the pieces thus stays at the
                    // middle of the stretch.
                    const double x = f + (g - f) * (j + 0.5) / J;
                    l->SetPosMinus(x), l->SetPosPlus(x);
                    l->SetDeadLoadG(sum[0] / J), l->SetFloorLiveLoadP(sum[1] / J), l->SetBeamLiveLoadP(sum[2] / J);
                    l->SetSeismicLiveLoadP(sum[3] / J), l->SetSnowLoadS(sum[4] / J), l->SetLocalWindLoadW(sum[5] / J);
                    loads.Add(std::move(l));
                }
            }
        }
        // Loads reaching the sill on its side faces, mapped onto the section.
        const double sillStart = along(s);
        for (int32_t q = 0; q < d.Sections.Count(); ++q) {
            const TList_DSanteiLoadInfo& src = d.Sections.GetItem(q)->Loads;
            for (int32_t j = 0; j < src.Count(); ++j) {
                const TDSanteiLoadInfo& l = *src.GetItem(j);
                // Column loads were already entered through the columns' own supports, and the
                // sill's own loads just above; taking them again would double them.
                if (l.SourceId == d.OfsIndex || IsColumnMember(l.SourceId)) continue;
                bool side = false;
                for (int32_t i = 0; i < d.Connects.Count() && !side; ++i) {
                    const TDSanteiConnect& con = *d.Connects.GetItem(i);
                    // Faces 5 and 6 are the ends of the member. A load counts here when its source
                    // is connected to the sill on some other face.
                    side = con.TargetOfsIndex == l.SourceId && con.OwnFace != 5 && con.OwnFace != 6;
                }
                if (!side) continue;
                // Load positions are measured from the sill's start and are moved to the section's
                // by adding sillStart. A sill starting 910 mm before the section has sillStart =
                // -910, so its load at 1820 lands at 910.
                const double a = sillStart + l.PosMinus, b = sillStart + l.PosPlus;
                if (!((GreaterEqEps(a, 0, kTol) || GreaterEqEps(b, 0, kTol)) &&
                      (LessEqEps(a, Sec.Ls, kTol) || LessEqEps(b, Sec.Ls, kTol))))
                    continue;
                auto c = std::make_unique<TDSanteiLoadInfo>(mode);
                c->Assign(l);
                c->SetPosMinus(std::clamp(a, 0.0, Sec.Ls)), c->SetPosPlus(std::clamp(b, 0.0, Sec.Ls));
                // A load on a cut is picked up by both neighbouring sections, so each takes half.
                // With cuts at 0, 1820 and 3640 a load at 1820 goes half to each section, while
                // one at 0 stays whole because the strip ends there. The test uses the limited
                // positions, so the clamping has to come first.
                if ((EqualEps(c->PosMinus, 0, kTol) && !Sec.First) || (EqualEps(c->PosPlus, Sec.Ls, kTol) && !Sec.Last)) {
                    c->SetDeadLoadG(c->DeadLoadG / 2), c->SetFloorLiveLoadP(c->FloorLiveLoadP / 2);
                    c->SetBeamLiveLoadP(c->BeamLiveLoadP / 2), c->SetSeismicLiveLoadP(c->SeismicLiveLoadP / 2);
                    c->SetSnowLoadS(c->SnowLoadS / 2);
                }
                loads.Add(std::move(c));
            }
        }
    }
    // The section's own weight.
    if (Sec.Ls > 0) {
        // Spread in the same way as a sill's load, with J pieces in the middle of equal parts,
        // each carrying 1 / J of the weight. It is entered as dead load with the strip itself as
        // the source.
        const int32_t J = static_cast<int32_t>(std::min(kMaxPieces, std::ceil(Sec.Ls / interval)));
        const int32_t group = loads.NextNumber();
        for (int32_t j = 0; j < J; ++j) {
            auto l = std::make_unique<TDSanteiLoadInfo>(mode);
            l->SetSourceId(stripId), l->SetNumber(group), l->SetLoadType(3);
            const double x = Sec.Ls * (j + 0.5) / J;
            l->SetPosMinus(x), l->SetPosPlus(x);
            l->SetDeadLoadG(Sec.UpperWeight / J);
            loads.Add(std::move(l));
        }
    }
    // Merging has to see the whole list, so it comes after the last source has been added; the
    // sort then orders what is left.
    if (Run.Env.TouToOneSyu) MergeDecomposedLoads(loads, Sec.Ls, 0);
    loads.Sort();
}

void Warn(TCalcRun& Run, TCalcWarning W, int32_t Id, const std::string& Detail = {}) {
    Run.Warnings.AddWarning(W, Id, 1, {}, Detail, 0, -1);
}

}  // namespace

// Everything is reset first, so that an unknown code or an unloaded master leaves zeros instead of
// values from an earlier bar. Of the seven entries of each allowable stress, only 0 for the long
// term and 1 for the short term are filled.
void LookupBarMaster(Integer Code, TTekinData& Bar) {
    Bar.SetName({}), Bar.SetBarKind(0), Bar.SetArea(0), Bar.SetPerimeter(0), Bar.SetBaseStrength(0);
    for (int c = 0; c < 7; ++c) {
        Bar.AllowableCompression.Set(c, 0), Bar.AllowableTension.Set(c, 0), Bar.AllowableShear.Set(c, 0);
    }
    const int i = gMastTekin ? gMastTekin->IndexOfCode(Code) : -1;
    if (i < 0) return;
    const TMastGeneral& r = *gMastTekin->Get(i);
    Bar.SetName(r.Name);
    using RB = TRebarColumns;
    Bar.SetArea(r.GetInt(RB::Area));
    Bar.SetBarKind(static_cast<uint8_t>(r.GetInt(RB::Kind)));
    Bar.SetPerimeter(r.GetInt(RB::Perimeter));
    Bar.SetBaseStrength(r.GetFloat(RB::BaseStrength));
    Bar.AllowableTension.Set(0, r.GetFloat(RB::LongTension)), Bar.AllowableTension.Set(1, r.GetFloat(RB::ShortTension));
    Bar.AllowableCompression.Set(0, r.GetFloat(RB::LongCompression));
    Bar.AllowableCompression.Set(1, r.GetFloat(RB::ShortCompression));
    Bar.AllowableShear.Set(0, r.GetFloat(RB::LongShear)), Bar.AllowableShear.Set(1, r.GetFloat(RB::ShortShear));
}

// Gives the part of a column's load that one strip end takes at P: 1 over the number of strip ends
// meeting there. Where two strips cross in mid-run four ends meet, so the share is 1/4; a strip
// ending on another gives 1/3. A point at no crossing gives 1.
double ColumnShareFactor(const BuildingModel& Building, int32_t Strip, const TPoint2D& P) {
    const TList_Kiso& list = Building.Lists.Kiso;
    if (Strip < 0 || Strip >= list.Count()) return 1;
    std::vector<std::pair<TPoint2D, TPoint2D>> lines;
    const TKiso& own = list.GetItem(Strip);
    const TPoint2D s{own.StartX, own.StartY}, e{own.EndX, own.EndY};
    lines.push_back({s, e});
    for (int32_t k = 0; k < list.Count(); ++k) {
        if (k == Strip) continue;
        const TKiso& o = list.GetItem(k);
        const TPoint2D a{o.StartX, o.StartY}, b{o.EndX, o.EndY};
        TPoint2D x{};
        const bool crosses = Crossing(s, e, a, b, x);
        const double cr = (e.X - s.X) * (b.Y - a.Y) - (e.Y - s.Y) * (b.X - a.X);
        // Crossing turns parallel lines away, so a strip that carries on from this one end to end
        // needs a test of its own. Without it, a column on the joint would count one end instead
        // of two and load both strips in full.
        const bool parallelTouching = std::fabs(cr) <= 1e-9 * std::hypot(e.X - s.X, e.Y - s.Y) * std::hypot(b.X - a.X, b.Y - a.Y) &&
                                      (SamePoint(a, s) || SamePoint(a, e) || SamePoint(b, s) || SamePoint(b, e));
        if (crosses || parallelTouching) lines.push_back({a, b});
    }
    // Split every line at its crossings with the others and count the ends
    // meeting at P.
    int count = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<TPoint2D> cuts{lines[i].first, lines[i].second};
        for (size_t j = 0; j < lines.size(); ++j) {
            TPoint2D x{};
            // The lines are also cut by each other, not just by the strip in question, so that a
            // neighbour running through the crossing counts as two ends.
            if (j != i && Crossing(lines[i].first, lines[i].second, lines[j].first, lines[j].second, x)) cuts.push_back(x);
        }
        const TPoint2D a = lines[i].first, b = lines[i].second;
        // The projection onto the line is not divided by its length; it is used only to put the
        // cuts in order, and for that the scale doesn't matter.
        auto t = [&](const TPoint2D& q) { return (q.X - a.X) * (b.X - a.X) + (q.Y - a.Y) * (b.Y - a.Y); };
        std::sort(cuts.begin(), cuts.end(), [&](const TPoint2D& u, const TPoint2D& v) { return t(u) < t(v); });
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            // A crossing on the end of a line repeats that end among the cuts. The empty piece
            // between the two would add two more ends at P, so it is skipped.
            if (SamePoint(cuts[c], cuts[c + 1])) continue;
            count += SamePoint(cuts[c], P);
            count += SamePoint(cuts[c + 1], P);
        }
    }
    // A count of 0 means P is at no strip end or cut, and 1 means a free end. In both cases the
    // strip takes the whole load.
    return count > 1 ? 1.0 / count : 1.0;
}

namespace {

std::string WholeMm(double V) { return std::to_string(static_cast<long long>(std::llround(V))); }

// The row of the strip foundation master whose sizes the strip carries
// (the input copies them from the row chosen); -1 when none does.
int StripMasterRow(const TKiso& K) {
    if (!gMastKiso) return -1;
    using SF = TStripFoundationColumns;
    // The master holds mm and the strip internal units, hence the division by 100 in the
    // comparison. All seven sizes have to agree, and the first such row is returned.
    const std::pair<int, double> sizes[7] = {{SF::StemWidth, K.StemWidth}, {SF::FootingWidth, K.FootingWidth},
                                             {SF::Dg, K.Dg},   {SF::Df, K.Df},
                                             {SF::FootingThickness, K.FootingThickness},
                                             {SF::TopCover, K.TopCover}, {SF::BottomCover, K.BottomCover}};
    for (int i = 0; i < gMastKiso->Count(); ++i) {
        const TMastGeneral& r = *gMastKiso->Get(i);
        bool same = true;
        for (const auto& [column, value] : sizes) same = same && EqualEps(r.GetFloat(column), value / 100, kTol);
        if (same) return i;
    }
    return -1;
}

}  // namespace

// Returns false and adds one warning when the sizes can't give a meaningful check. The tests form
// one chain, so just the first reason found is reported. The strip's record isn't touched; leaving
// out the calculation is up to the caller.
bool StripValuesUsable(TCalcRun& Run, int32_t Strip) {
    const TKiso& k = Run.Building.Lists.Kiso.GetItem(Strip);
    const double b = k.StemWidth / 100, dg = k.Dg / 100, df = k.Df / 100, d = k.FootingThickness / 100;
    // This is the depth from the far concrete edge to the bars. df is negative below ground, so
    // subtracting it adds to the depth: dg = 400, df = -120 and a cover of 60 give 460. At 0 or
    // less, the lever arms of 7/8 of it would no longer be positive.
    const double top = dg - df - k.TopCover / 100, bottom = dg - df - k.BottomCover / 100;
    // The same condition as in CalcFoundations1: a footing exists when it has a thickness and is
    // wider than the stem. Its cover is tested for that case alone, as otherwise the thickness
    // isn't used.
    const bool footing = k.FootingThickness != 0 && GreaterEps(k.FootingWidth, k.StemWidth, kTol);
    std::string why;
    if (LessEqEps(b, 0, kTol)) why = "立上がり部の幅ｂが0以下です";
    else if (GreaterEps(df, 0, kTol))
        why = "GLからの深さDf（" + WholeMm(df) + "mm）が正です（底が地盤面より上になります。地盤面より下は負で入れます）";
    else if (LessEqEps(std::min(top, bottom), 0, kTol))
        why = "鉄筋の有効せい Dg − Df − かぶり厚（" + WholeMm(std::min(top, bottom)) + "mm）が0以下で、応力中心間距離jが負になります";
    else if (footing && LessEqEps(d - k.BottomCover / 100, 0, kTol))
        why = "フーチング厚d − 下端筋かぶり厚（" + WholeMm(d - k.BottomCover / 100) + "mm）が0以下です";
    if (why.empty()) return true;
    const int row = StripMasterRow(k);
    const std::string whose =
        row >= 0 ? "基礎マスター（MastKiso.CSV） " + std::to_string(row + 3) + "行目（" + gMastKiso->Get(row)->Name + "）"
                 : "基礎 " + std::to_string(Strip + 1) + "（符号 " + k.Symbol + "）";
    Run.Warnings.AddWarning(TCalcWarning::UncheckableValues, kStripBase + Strip, 1, {},
                            whose + "の値では検定できません：" + why, 0, -1);
    return false;
}

// Builds the strip's record from nothing, so a second call for the same strip would add a second
// record. The record goes into the list before it is filled; later steps work through the
// reference.
void CalcFoundations1(TCalcRun& Run, int32_t Strip) {
    TKeisanMain& root = Run.Root;
    const TKiso& k = Run.Building.Lists.Kiso.GetItem(Strip);
    const int32_t id = kStripBase + Strip;
    const bool footing = k.FootingThickness != 0 && GreaterEps(k.FootingWidth, k.StemWidth, kTol);
    auto item = std::make_unique<TKisoInfo>(root.RoundingMode);
    TKisoInfo& info = *item;
    root.KisoInfos.Add(std::move(item));
    const TStripLine line(k);
    info.SetFoundationOfsIndex(id);
    // Internal units become mm with the first division and metres with the second.
    info.SetLength(line.Length / 100 / 1000);
    if (info.Length <= 0) Warn(Run, TCalcWarning::FoundationLengthZero, id);
    const double b = k.StemWidth / 100, B = k.FootingWidth / 100, dg = k.Dg / 100, df = k.Df / 100;
    const double d = k.FootingThickness / 100;
    // Areas are in m². With b = 150, dg = 400, df = -120, B = 450 and d = 150 the upper part is
    // 0.06, and the lower is (150 * 120 + 300 * 150) / 1e6 = 0.063. Without a footing the second
    // term drops out.
    info.SetUpperArea(b * std::fabs(dg) / 1e6);
    info.SetLowerArea((b * std::fabs(df) + (footing ? (B - b) * d : 0)) / 1e6);
    if (info.UpperArea + info.LowerArea <= 0) Warn(Run, TCalcWarning::FoundationAreaZero, id);
    // The totals stay 0 until CalcFoundations2 sums them from the sections.
    info.SetUpperVolume(0), info.SetLowerVolume(0), info.SetUpperWeight(0), info.SetLowerWeight(0);
    const int ci = gMastConku ? gMastConku->IndexOfCode(k.Concrete) : -1;
    double F = 0;
    if (ci >= 0) {
        const TMastGeneral& r = *gMastConku->Get(ci);
        info.SetUnitWeight(r.GetFloat(TConcreteColumns::UnitWeight));
        info.SetConcreteName(r.Name);
        info.SetDesignStrengthF(r.GetFloat(TConcreteColumns::DesignStrength));
        F = info.DesignStrengthF;
        info.SetAllowableCompressionFc(0, F / 3), info.SetAllowableCompressionFc(1, 2 * F / 3);
        // The two branches meet at F = 21, where both give 0.7. The short-term value is the
        // long-term one times the factor from the settings.
        const double fs = LessEqEps(F, 21, kTol) ? F / 30 : 0.49 + F / 100;
        info.SetAllowableShearFs(0, fs), info.SetAllowableShearFs(1, fs * Run.Env.ConkQLongBai);
    } else {
        info.SetUnitWeight(0), info.SetConcreteName({}), info.SetDesignStrengthF(0);
        for (int c = 0; c < 2; ++c) info.SetAllowableCompressionFc(c, 0), info.SetAllowableShearFs(c, 0);
    }
    if (F <= 0) Warn(Run, TCalcWarning::FoundationConcreteZero, id);
    const double fa = Run.Work.Kouzou.BearingFe, gamma = Run.Work.Kouzou.FoundationWeight;
    // df is negative below ground, so this term lowers the bearing value: fa = 30000, df = -120
    // and gamma = 20000 give 30000 - 2400 = 27600. For the short term only fa is doubled, not the
    // deduction, which gives 57600.
    info.SetEffectiveBearingFe(0, fa + df * 0.001 * gamma);
    info.SetEffectiveBearingFe(1, 2 * fa + df * 0.001 * gamma);
    if (info.EffectiveBearingFe.Get(0) <= 0) Warn(Run, TCalcWarning::FoundationBearingZero, id);
    // Lever arm between tension and compression, 7/8 of the effective depth: 460 gives 402.5.
    // Index 0 belongs to the top bars and index 1 to the bottom bars, which differ when their
    // covers differ.
    const double jTop = 7.0 / 8 * (dg - df - k.TopCover / 100), jBottom = 7.0 / 8 * (dg - df - k.BottomCover / 100);
    info.SetBeamLeverJ(0, jTop), info.SetBeamLeverJ(1, jBottom);
    // Main bars: end top, centre top, end bottom, centre bottom.
    struct TGroup {
        int List;
        bool Top;
        int Position;
    };
    // The lists in k.Bars run end top, end bottom, centre top, centre bottom, so the top bars are
    // lists 0 and 2. Position 0 means the end and 1 the centre; CalcFoundations2 reads the centre
    // top and end bottom entries by these numbers.
    const TGroup groups[4] = {{0, true, 0}, {2, true, 1}, {1, false, 0}, {3, false, 1}};
    for (const TGroup& g : groups) {
        TSyukinTopBtmData& entry = g.Top ? *info.MainBars->GetTopBar(g.Position) : *info.MainBars->GetBottomBar(g.Position);
        double longSum = 0, shortSum = 0;
        for (Integer code : k.Bars[static_cast<size_t>(g.List)]) {
            auto bar = std::make_unique<TSyukinEdgeCent>(root.RoundingMode);
            LookupBarMaster(code, *bar->Rebar);
            const double f = BondStress(bar->Rebar->BarKind, F, g.Top);
            bar->SetBondFa(0, f), bar->SetBondFa(1, f * Run.Env.ConkFLongBai);
            // The sums take stress times area bar by bar, so bars of different sizes or grades can
            // be mixed. This has to come before the bar is moved into the list, which leaves the
            // pointer empty.
            longSum += bar->Rebar->AllowableTension.Get(0) * bar->Rebar->Area;
            shortSum += bar->Rebar->AllowableTension.Get(1) * bar->Rebar->Area;
            entry.Bars.Add(std::move(bar));
        }
        const double j = g.Top ? jTop : jBottom;
        // The factor 0.001 takes the moment from mm to metres: j = 402.5 and a sum of 24765 give
        // about 9968.
        entry.SetAllowableMomentMa(0, j * longSum * 0.001);
        entry.SetAllowableMomentMa(1, j * shortSum * 0.001);
    }
    LookupBarMaster(k.Stirrup, *info.Stirrups->Rebar);
    // Bar area over pitch times width: 71 / (200 * 150) = 0.0024. SafeDivide stands in for a plain
    // division because the pitch can be 0 when no stirrup is entered.
    info.Stirrups->SetStirrupRatioPw(SafeDivide(info.Stirrups->Rebar->Area, k.StirrupPitch / 100 * b));
    if (footing) {
        TFuchiData& ft = *info.Footing;
        const double j = 7.0 / 8 * (d - k.BottomCover / 100);
        ft.SetLeverJ(j);
        LookupBarMaster(k.CrossBar, *ft.Rebar);
        const double f = ft.Rebar->BarKind == kBarRound ? 0.7 : BondStress(kBarDeformed, F, false);
        ft.SetBarBondFa(0, f), ft.SetBarBondFa(1, f * Run.Env.ConkFLongBai);
        for (int c = 0; c < 2; ++c) {
            ft.SetBarBondCapacity(c, ft.BarBondFa.Get(c) * ft.Rebar->Perimeter * j);
            // Dividing by the pitch gives the moment for one metre of strip, which is what
            // FootingRootMoment is compared with later.
            ft.SetAllowableMomentMa(c, SafeDivide(ft.Rebar->AllowableTension.Get(c) * ft.Rebar->Area * j, k.CrossBarPitch / 100));
        }
    }
    // Sections between the crossings with the other strips.
    const double L = line.Length / 100;
    // Bounds are in mm from the strip's start. With KisoSection other than 0 no cuts are added and
    // the whole strip is one section.
    std::vector<double> bounds{0, L};
    if (Run.Env.KisoSection == 0)
        for (int32_t o = 0; o < Run.Building.Lists.Kiso.Count(); ++o) {
            if (o == Strip) continue;
            const TKiso& ok = Run.Building.Lists.Kiso.GetItem(o);
            TPoint2D x{};
            if (Crossing(line.S, line.E, {ok.StartX, ok.StartY}, {ok.EndX, ok.EndY}, x)) AddUnique(bounds, line.Along(x) / 100);
        }
    // Crossings are found in the order of the strip list, so they have to be sorted before
    // neighbouring bounds can be taken as sections.
    SortAscending(bounds);
    const bool heavySnow = Run.Work.Kouzou.HeavySnow;
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        auto sec = std::make_unique<TKisoSectionData>(root.RoundingMode);
        TKisoSectionData& s = *sec;
        info.Sections.Add(std::move(sec));
        // Positions stay in mm while Length is in metres; the volumes and line loads below depend
        // on that.
        s.SetMinusPos(bounds[i]), s.SetPlusPos(bounds[i + 1]);
        s.SetLength((bounds[i + 1] - bounds[i]) / 1000);
        s.SetUpperVolume(info.UpperArea * s.Length), s.SetLowerVolume(info.LowerArea * s.Length);
        s.SetUpperWeight(s.UpperVolume * info.UnitWeight * 9806.7), s.SetLowerWeight(s.LowerVolume * info.UnitWeight * 9806.7);
        TSectionSpan span;
        span.A = {line.S.X + line.Ux * bounds[i] * 100, line.S.Y + line.Uy * bounds[i] * 100};
        span.E = {line.S.X + line.Ux * bounds[i + 1] * 100, line.S.Y + line.Uy * bounds[i + 1] * 100};
        span.Ls = bounds[i + 1] - bounds[i];
        // The last section ends on the last bound: with three bounds the sections are 0 and 1, and
        // 1 + 2 equals 3.
        span.First = i == 0, span.Last = i + 2 == bounds.size();
        // Has to follow SetUpperWeight, since CollectLoads enters this value as the section's dead
        // load.
        span.UpperWeight = s.UpperWeight;
        CollectLoads(Run, Strip, k, span, s);
        double G = 0, Pf = 0, Pb = 0, Ps = 0, S = 0;
        for (int32_t l = 0; l < s.LoadInfos.Count(); ++l) {
            const TDSanteiLoadInfo& e = *s.LoadInfos.GetItem(l);
            G += e.DeadLoadG, Pf += e.FloorLiveLoadP, Pb += e.BeamLiveLoadP, Ps += e.SeismicLiveLoadP, S += e.SnowLoadS;
        }
        s.SetDeadLoadG(G), s.SetLiveLoadFloorP(Pf), s.SetLiveLoadBeamP(Pb), s.SetLiveLoadSeismicP(Ps), s.SetSnowLoadS(S);
        // Case 0 is long-term, 2 long-term with 0.7 of the snow and 3 short-term with all of it;
        // case 1 isn't used here. G = 10000, Pb = 3000 and S = 2000 give 13000, 14400 and 15000.
        // The floor and seismic live loads are recorded above but don't enter these cases.
        const double load[4] = {G + Pb, 0, G + Pb + 0.7 * S, G + Pb + S};
        for (int c : {0, 2, 3}) {
            s.SetLoad(c, load[c]);
            s.SetDistributedLoad(c, SafeDivide(s.Load.Get(c), s.Length));
        }
        if (footing) {
            // Length of the footing's overhang in metres. With the stem in the middle it is half
            // the difference, with the stem at one side all of it: B = 450 and b = 150 give 0.15
            // or 0.3.
            const double c2 = k.CoreOffset != 0 ? (B - b) / 1000 : (B - b) / 2 / 1000;
            for (int c : {0, 2, 3}) {
                // Case 3 is compared with the short-term capacity, the other two with the
                // long-term one.
                const int e = c == 3 ? 1 : 0;
                const double sigma = s.DistributedLoad.Get(c) / (B / 1000);
                s.SetGroundPressure(c, sigma);
                const bool ok = LessEqEps(s.GroundPressure.Get(c), info.EffectiveBearingFe.Get(e), kTol);
                s.GroundPressureOk.Set(c, ok ? 1 : 0);
                // The result for case 2 is stored in any event, but it warns only in a heavy snow
                // area. The same holds for the footing bars below.
                if (!ok && (c != 2 || heavySnow))
                    Warn(Run, LoadCaseWarning(TCalcWarning::FoundationPressureLong, c), id);
                // Moment of a cantilever under even pressure, for one metre of strip: 25000 * 0.5
                // * 0.15 * 0.15 = 281.
                s.SetFootingRootMoment(c, s.GroundPressure.Get(c) * 0.5 * c2 * c2);
                const double ratio = CapacityRatio(s.FootingRootMoment.Get(c), info.Footing->AllowableMomentMa.Get(e));
                s.SetFootingBarRatio(c, ratio);
                const bool barOk = LessEqEps(ratio, 1, kTol);
                s.FootingBarOk.Set(c, barOk ? 1 : 0);
                if (!barOk && (c != 2 || heavySnow)) Warn(Run, LoadCaseWarning(TCalcWarning::FootingBarLong, c), id);
            }
        }
        // Columns standing on the section with a support.
        const TSectionSpan& sp = span;
        const double sux = sp.Ls > 0 ? (sp.E.X - sp.A.X) / (sp.Ls * 100) : 0, suy = sp.Ls > 0 ? (sp.E.Y - sp.A.Y) / (sp.Ls * 100) : 0;
        const TList_DSantei& list = root.SectionChecks;
        for (int32_t m = 0; m < list.Count(); ++m) {
            const TDSantei& dm = *list.GetItem(m);
            if (!IsColumnMember(dm.OfsIndex)) continue;
            TBuzaiInfoRec c{};
            FillMemberInfo(Run.Building, dm.OfsIndex, c);
            if (c.FloorS != 1) continue;
            const double at = ((c.P1.X - sp.A.X) * sux + (c.P1.Y - sp.A.Y) * suy) / 100;
            const double off = std::fabs(-(c.P1.X - sp.A.X) * suy + (c.P1.Y - sp.A.Y) * sux);
            // The same position test as in CollectLoads, so the columns that cut the spans are
            // found in the same way as those that bring loads.
            if (!(GreaterEqEps(at, 0, kTol) && LessEqEps(at, sp.Ls, kTol) && LessEqEps(off, k.StemWidth / 2, kTol))) continue;
            bool supported = false;
            for (int32_t q = 0; q < dm.Connects.Count() && !supported; ++q) supported = dm.Connects.GetItem(q)->SupportIndex >= 0;
            if (!supported) continue;
            auto cd = std::make_unique<TKisoColmData>(root.RoundingMode);
            cd->SetColumnIndex(dm.OfsIndex);
            cd->SetPos(at / 1000);
            s.Columns.Add(std::move(cd));
        }
        // The spans below run from column to column, so an unsorted list would give negative
        // lengths.
        s.Columns.Sort();
        const int32_t n = s.Columns.Count();
        double from = 0;
        // n columns make n + 1 spans. The first and the last run to the section's ends and exist
        // even when a column stands right there, with length 0.
        for (int32_t c = 0; c <= n; ++c) {
            const double to = c < n ? s.Columns.GetItem(c)->Pos : s.Length;
            auto sd = std::make_unique<TKisoSpanData>(root.RoundingMode);
            TKisoSpanData& span2 = *sd;
            s.Spans.Add(std::move(sd));
            span2.SetStartPos(from), span2.SetEndPos(to), span2.SetLength(to - from);
            const bool simple = c > 0 && c < n;
            // Form 0 lies between two columns, 1 is an overhang at an end of the section and 2 an
            // end piece without length.
            span2.SetSpanForm(simple ? 0 : EqualEps(span2.Length, 0, kTol) ? 2 : 1);
            const double len = span2.Length;
            for (int lc : {0, 2}) {
                const double w = s.DistributedLoad.Get(lc);
                // Between columns the span is treated as fixed at both ends, otherwise as a
                // cantilever. For w = 7000 and a length of 2, the shear is 7000 and the end moment
                // 2333; as a cantilever both are 14000. The centre moment is w * len * len / 8 =
                // 3500 in either form.
                span2.SetLongShearQ(lc, simple ? w * len / 2 : w * len);
                span2.SetLongEndMoment(lc, simple ? w * len * len / 12 : w * len * len / 2);
                span2.SetLongCentreMoment(lc, w * len * len / 8);
            }
            from = to;
        }
    }
}

// Second pass; does nothing for a strip that CalcFoundations1 hasn't entered. For each section and
// each sense it walks along the spans to get shear and moment from the column legs, adds the
// long-term forces from the first pass and judges the result.
void CalcFoundations2(TCalcRun& Run, int32_t Strip) {
    TKeisanMain& root = Run.Root;
    const int32_t id = kStripBase + Strip;
    const int32_t at = root.KisoInfos.IndexOfId(id);
    if (at < 0) return;
    TKisoInfo& info = *root.KisoInfos.GetItem(at);
    const TKiso& k = Run.Building.Lists.Kiso.GetItem(Strip);
    double uv = 0, lv = 0, uw = 0, lw = 0;
    for (int32_t s = 0; s < info.Sections.Count(); ++s) {
        const TKisoSectionData& sec = *info.Sections.GetItem(s);
        uv += sec.UpperVolume, lv += sec.LowerVolume, uw += sec.UpperWeight, lw += sec.LowerWeight;
    }
    info.SetUpperVolume(uv), info.SetLowerVolume(lv), info.SetUpperWeight(uw), info.SetLowerWeight(lw);
    // A strip a hair off square, within half its stem's width, runs along its axis.
    const bool alongY = RunsAlongAxis({k.StartX, k.StartY}, {k.EndX, k.EndY}, false, AlongAxisReach(k.StemWidth));
    const bool heavySnow = Run.Work.Kouzou.HeavySnow;
    const double b = k.StemWidth / 100, j = info.GetBeamLeverJ(0);
    const double depth = (k.Dg - k.Df - k.TopCover) / 100 / 1000;
    const TTekinData& stirrup = *info.Stirrups->Rebar;
    const double pw = info.Stirrups->StirrupRatioPw;
    // Two bar groups are used for the beam: the top bars in the centre and the bottom bars at the
    // ends, each with the long-term value first and the short-term one second.
    const double maTopCentre[2] = {info.MainBars->GetTopBar(1)->AllowableMomentMa.Get(0),
                                   info.MainBars->GetTopBar(1)->AllowableMomentMa.Get(1)};
    const double maBottomEnd[2] = {info.MainBars->GetBottomBar(0)->AllowableMomentMa.Get(0),
                                   info.MainBars->GetBottomBar(0)->AllowableMomentMa.Get(1)};
    // Raises the shear capacity for short, deep spans, within 1 and 2. M = 6000, Q = 10000 and a
    // depth of 0.46 give M / Qd = 1.30 and 4 / 2.30 = 1.74. Without shear the quotient is taken as
    // 0, which ends at the upper limit of 2. The setting KisoQSpanRate1 fixes the factor at 1.
    auto alphaOf = [&](double M, double Q) {
        if (Run.Env.KisoQSpanRate1) return 1.0;
        const double qd = Q * depth;
        const double a = 4 / ((EqualEps(qd, 0, kTol) ? 0 : M / qd) + 1);
        return std::clamp(a, 1.0, 2.0);
    };
    auto qa = [&](int Term, double Alpha) {
        // Stirrups add to the capacity only when they have a hook, and with the part of their
        // ratio above 0.002: a ratio of 0.0024 counts as 0.0004.
        const double w = k.StirrupHook ? 0.5 * stirrup.AllowableTension.Get(Term) * (pw - 0.002) : 0;
        return (info.AllowableShearFs.Get(Term) * Alpha + w) * b * j;
    };
    for (int32_t si = 0; si < info.Sections.Count(); ++si) {
        TKisoSectionData& sec = *info.Sections.GetItem(si);
        const double L = sec.Length;
        for (int dsense = 0; dsense < 2; ++dsense) {
            TKisoSectionDataPlusMnus& pm = dsense == 0 ? *sec.PlusSide : *sec.MinusSide;
            // The list is cleared and filled in step with xs, so entry c of both belongs to the
            // same column. A column without leg results is left out of both.
            pm.FootAxialForces.Clear();
            std::vector<double> xs;
            double sumN = 0, sumXN = 0;
            for (int32_t c = 0; c < sec.Columns.Count(); ++c) {
                const TKisoColmData& cd = *sec.Columns.GetItem(c);
                const int32_t li = root.KisoColmLegs.IndexOfId(cd.ColumnIndex - kColumnBase);
                if (li < 0) continue;
                const TKisoColmLeg& leg = *root.KisoColmLegs.GetItem(li);
                const int32_t ri = leg.StoreyData.IndexOfKind(1);
                if (ri < 0) continue;
                const TKisoColmLegData& rd = *leg.StoreyData.GetItem(ri);
                const TKisoColmLegXY& xy = alongY ? *rd.DirY : *rd.DirX;
                const double N = (dsense == 0 ? *xy.PlusSide : *xy.MinusSide).AxialN;
                pm.FootAxialForces.Add(N);
                xs.push_back(cd.Pos);
                sumN += N, sumXN += cd.Pos * N;
            }
            pm.SetFootAxialSum(sumN);
            // Treats the section as a simple beam over its length. N = 10000 at 1 m of 4 m gives a
            // half reaction of -5000, a moment sum of 10000 - 20000 = -10000 and ml = -2500, so
            // the end reactions are -7500 and -2500. Together they cancel the column force.
            pm.SetAxialReaction(-pm.FootAxialSum / 2);
            pm.SetFootMomentSum(sumXN + L * pm.AxialReaction);
            const double ml = SafeDivide(pm.FootMomentSum, L);
            pm.SetSupportReactionNo(0, ml + pm.AxialReaction);
            pm.SetSupportReactionNo(1, -ml + pm.AxialReaction);
            double qrun = 0, mrun = 0, prevM = 0;
            bool shearOk[2] = {true, true}, endOk[2] = {true, true}, centreOk = true;
            const int32_t n = sec.Spans.Count();
            for (int32_t s = 0; s < n; ++s) {
                TKisoSpanData& span = *sec.Spans.GetItem(s);
                TKisoSectionSpanDataPlusMnus& sp = dsense == 0 ? *span.PlusSide : *span.MinusSide;
                const bool last = s + 1 == n;
                double dq = 0;
                // With a column right at the start the first span runs from 0 to 0 and fails the
                // second condition, so the next span takes the reaction and it enters once.
                if (span.StartPos <= 0 && 0 < span.EndPos) dq += pm.GetSupportReactionNo(0);
                if ((span.StartPos <= L && L < span.EndPos) || last) dq += pm.GetSupportReactionNo(1);
                for (size_t c = 0; c < xs.size(); ++c) {
                    const double x = xs[c];
                    // A column belongs to the span that starts at it, so its force isn't counted
                    // again by the span that ends there. The last span also takes a column on its
                    // far end, since no other span follows.
                    if ((LessEqEps(span.StartPos, x, kTol) && LessEps(x, span.EndPos, kTol)) || (last && EqualEps(x, span.EndPos, kTol)))
                        dq += pm.FootAxialForces[static_cast<int32_t>(c)];
                }
                // Shear carries over from span to span; each adds just the forces that enter at
                // it. The moment at the span's end is the one at its start plus length times
                // shear.
                sp.SetShortShearQ(qrun + dq);
                qrun = sp.ShortShearQ;
                sp.SetShortMoment(span.Length * sp.ShortShearQ + mrun);
                mrun = sp.ShortMoment;
                const double aLong = alphaOf(std::max(std::fabs(span.LongCentreMoment.Get(0)), std::fabs(span.LongEndMoment.Get(0))),
                                             std::fabs(span.LongShearQ.Get(0)));
                // The short-term factor uses the larger of the moments at the two ends of the
                // span, so prevM may be replaced only after this call.
                const double aShort = alphaOf(std::max(std::fabs(sp.ShortMoment), std::fabs(prevM)),
                                              std::fabs(span.LongShearQ.Get(0)) + std::fabs(sp.ShortShearQ));
                prevM = sp.ShortMoment;
                sp.SetIncreaseAlpha(0, aLong), sp.SetIncreaseAlpha(1, aShort);
                sp.SetAllowableShearQa(0, qa(0, aLong)), sp.SetAllowableShearQa(1, qa(1, aShort));
                for (int lc : {0, 2}) {
                    const int f = lc == 0 ? 0 : 1;
                    // The sign of the short-term shear depends on the sense, so its size is added
                    // to the long-term shear. Case 0 adds the plain long-term force, case 2 the
                    // one with snow; both are measured against the short-term capacity.
                    sp.SetShortShearRatio(lc, CapacityRatio(std::fabs(sp.ShortShearQ) + span.LongShearQ.Get(lc), sp.AllowableShearQa.Get(1)));
                    if (GreaterEps(sp.ShortShearRatio.Get(lc), 1, kTol)) shearOk[f] = false;
                    sp.SetShortBendRatioEnd(lc, CapacityRatio(std::fabs(sp.ShortMoment) + span.LongEndMoment.Get(lc), maBottomEnd[1]));
                    if (GreaterEps(sp.ShortBendRatioEnd.Get(lc), 1, kTol)) endOk[f] = false;
                }
                sp.SetShortBendRatioCentre(CapacityRatio(std::fabs(sp.ShortMoment), maTopCentre[1]));
                if (GreaterEps(sp.ShortBendRatioCentre, 1, kTol)) centreOk = false;
            }
            // The local flags are packed as 0 and 1, while the result lists use the load case
            // numbers 0 and 2.
            pm.ShortShearOk.Set(0, shearOk[0]), pm.ShortShearOk.Set(2, shearOk[1]);
            pm.ShortBendOkEnd.Set(0, endOk[0]), pm.ShortBendOkEnd.Set(2, endOk[1]);
            pm.SetShortBendOkCentre(centreOk);
        }
        bool lShear[2] = {true, true}, lCentre[2] = {true, true}, lEnd[2] = {true, true};
        for (int32_t s = 0; s < sec.Spans.Count(); ++s) {
            TKisoSpanData& span = *sec.Spans.GetItem(s);
            for (int lc : {0, 2}) {
                const int f = lc == 0 ? 0 : 1;
                // The long-term capacity depends on long-term forces alone and is the same on both
                // sides, so the plus side serves for both. It is set in the loop above, which
                // therefore has to run first.
                span.SetLongShearRatio(lc, CapacityRatio(span.LongShearQ.Get(lc), span.PlusSide->AllowableShearQa.Get(0)));
                span.SetLongBendRatioCentre(lc, CapacityRatio(span.LongCentreMoment.Get(lc), maTopCentre[0]));
                span.SetLongBendRatioEnd(lc, CapacityRatio(span.LongEndMoment.Get(lc), maBottomEnd[0]));
                if (GreaterEps(span.LongShearRatio.Get(lc), 1, kTol)) lShear[f] = false;
                if (GreaterEps(span.LongBendRatioCentre.Get(lc), 1, kTol)) lCentre[f] = false;
                if (GreaterEps(span.LongBendRatioEnd.Get(lc), 1, kTol)) lEnd[f] = false;
            }
        }
        for (int lc : {0, 2}) {
            const int f = lc == 0 ? 0 : 1;
            sec.LongShearOk.Set(lc, lShear[f]), sec.LongBendOkCentre.Set(lc, lCentre[f]), sec.LongBendOkEnd.Set(lc, lEnd[f]);
        }
        const std::string detail = "区間[" + std::to_string(si) + "]";
        // The long-term results belong to the section and not to a sense, so a long-term failure
        // is reported for both senses, each under its own code.
        for (int dsense = 0; dsense < 2; ++dsense) {
            TKisoSectionDataPlusMnus& pm = dsense == 0 ? *sec.PlusSide : *sec.MinusSide;
            // 長期, 積雪時長期 and 短期 follow one another from the sense's first.
            const TCalcWarning first =
                dsense == 0 ? TCalcWarning::FoundationBeamPlusLong : TCalcWarning::FoundationBeamMinusLong;
            const bool j0 = lShear[0] && lCentre[0] && lEnd[0];
            const bool j2 = lShear[1] && lCentre[1] && lEnd[1];
            // In a heavy snow area the short-term verdict uses the case that includes snow,
            // otherwise the plain one.
            const int sc = heavySnow ? 2 : 0;
            const bool j1 = pm.ShortShearOk.Get(sc) && pm.ShortBendOkCentre && pm.ShortBendOkEnd.Get(sc);
            // The order of the verdicts differs from that of the warnings: index 1 is short-term
            // and 2 long-term with snow, while the warning codes put snow one after the first and
            // short-term two after it.
            pm.JudgeOk.Set(0, j0), pm.JudgeOk.Set(1, j1), pm.JudgeOk.Set(2, j2);
            if (!j0) Warn(Run, first, id, detail);
            if (!j2 && heavySnow) Warn(Run, WarningAfter(first, 1), id, detail);
            if (!j1) Warn(Run, WarningAfter(first, 2), id, detail);
        }
    }
}
