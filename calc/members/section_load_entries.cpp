/*
 * Turns loads on a member into load entries on its sections and into reactions at its supports.
 * The functions for point, line and range loads shift member positions to section positions, cut
 * longer loads into pieces and end in AddSectionLoad, which stores the entry, forms its load cases
 * and adds the shares from SplitToSupports to the section and to the member's supports. Pieces of
 * one decomposed load share a source and a number, by which MergeDecomposedLoads can join them
 * again. Merging and sorting work on the entries alone, so the reactions already summed stay as
 * they are.
 */
#include <algorithm>
#include <cmath>

#include "calc/common/keisan_run_helpers.h"
#include "calc/common/section_loads.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"

namespace {

constexpr double kEps = 1e-4;

// Pieces of a decomposed load: the count for the interval, with a guard
// against floating noise just above a whole number.
int PieceCount(double Length, double Interval) {
    // A length of 1000 at an interval of 300 gives ceil(3.33) = 4 pieces. The cap is applied to
    // the double before the cast, so a tiny interval cannot push the value outside the range of
    // int.
    if (Interval <= 0 || Length <= kEps) return 0;
    // An interval from the settings that would cut more pieces than this is no calculation's.
    return static_cast<int>(std::min(10000.0, std::ceil(Length / Interval - 1e-9)));
}

// For a vertical member the cosine is mere rounding residue; an exact zero keeps AddSectionLoad
// from dividing the wind load by a minute number.
double SnappedCos(double Angle) {
    const double c = std::cos(Angle);
    return std::fabs(c) < 1e-10 ? 0 : c;
}

}  // namespace

// Forms 1 and 3 share the load between two supports by lever arm. Forms 2 and 4 give it whole to
// one end, except that form 2 halves it when neither end has a support, which an index of -1
// marks. An unknown form leaves both reactions at zero.
void SplitToSupports(uint8_t Form, int32_t SupMinus, int32_t SupPlus, double F, double A, double B, double X,
                     double& RMinus, double& RPlus) {
    RMinus = RPlus = 0;
    switch (Form) {
        case 1:
        case 3: {
            if (SupMinus == SupPlus) {
                RMinus = RPlus = F / 2;
                return;
            }
            const double L = std::fabs(B - A);
            if (LessEqEps(A, X, kEps) && LessEqEps(X, B, kEps)) {
                const double d = std::fabs(A - X) + std::fabs(B - X);
                if (EqualEps(d, 0, kEps)) return;
                // With A = 0, B = 4, X = 1 and F = 8 the minus end takes 8 * 3 / 4 = 6 and the
                // plus end 2.
                RMinus = F * std::fabs(B - X) / d;
                RPlus = F * std::fabs(A - X) / d;
            } else if (LessEqEps(X, A, kEps)) {
                // Outside the span the far support is pulled up: with A = 0, B = 4, X = -1 and F =
                // 8 the minus end gets 8 * 5 / 4 = 10 and the plus end -2, so the sum is still F.
                const double c = std::fabs(X - A);
                RMinus = F * SafeDivide(L + c, L);
                RPlus = F * (1 - SafeDivide(L + c, L));
            } else {
                const double c = std::fabs(X - B);
                RMinus = F * (1 - SafeDivide(L + c, L));
                RPlus = F * SafeDivide(L + c, L);
            }
            return;
        }
        case 2:
            if (SupMinus == -1 && SupPlus == -1) RMinus = RPlus = F / 2;
            else if (SupMinus == -1) RPlus = F;
            else RMinus = F;
            return;
        case 4:
            if (SupPlus != -1 && LessEps(B, X, kEps)) RPlus = F;
            else RMinus = F;
            return;
        default: return;
    }
}

void AddSectionLoad(uint8_t PartType, TList_DSanteiSPos& Supports, int32_t SectionIndex, TDSanteiSection& Section,
                    const TLoadComponents& Loads, double PosMinus, double PosPlus, const TLoadAreas& Areas,
                    uint8_t LoadType, int32_t Number, int32_t Source, double Inclination) {
    TDSanteiLoadInfo& e = *Section.Loads.GetItem(Section.Loads.Add(std::make_unique<TDSanteiLoadInfo>(Section.RoundingMode)));
    e.SetSourceId(Source);
    e.SetNumber(Number);
    e.SetLoadType(LoadType);
    e.SetTribArea(Areas.Trib), e.SetTribAreaProjecting(Areas.Projecting);
    e.SetTribAreaEaves(Areas.Eaves), e.SetTribAreaMonoTop(Areas.MonoTop);
    e.SetPosMinus(PosMinus), e.SetPosPlus(PosPlus);
    e.SetDeadLoadG(Loads.G), e.SetFloorLiveLoadP(Loads.PFloor), e.SetBeamLiveLoadP(Loads.PBeam);
    e.SetSeismicLiveLoadP(Loads.PSeismic), e.SetSnowLoadS(Loads.S), e.SetLocalWindLoadW(Loads.W);

    // The cases use the values read back from the entry, so they agree with what it holds. With G
    // = 10, P = 5 and S = 10, case 0 is 15, case 3 is 25 and case 2, with its reduced snow, is 22.
    const double P = PartType == 1 ? e.FloorLiveLoadP : e.BeamLiveLoadP;
    const double G = e.DeadLoadG, S = e.SnowLoadS, Ps = e.SeismicLiveLoadP;
    const double wind = SafeDivide(e.LocalWindLoadW, SnappedCos(Inclination)) + G;
    e.SetCaseLoad(0, G + P), e.SetCaseLoad(3, G + P + S), e.SetCaseLoad(2, G + P + 0.7 * S), e.SetCaseLoad(6, wind);
    e.SetCaseLoad2(0, G + Ps), e.SetCaseLoad2(3, Ps + G + S), e.SetCaseLoad2(2, Ps + G + 0.7 * S);
    e.SetCaseLoad2(6, wind);

    Section.AddTributaryAreas(Areas.Trib, Areas.Projecting, Areas.Eaves, Areas.MonoTop);

    // A type 2 entry covers a length and acts at its middle; the other types have one position,
    // held in PosMinus.
    const double x = LoadType == 2 ? (e.PosMinus + e.PosPlus) / 2 : e.PosMinus;
    const double comps[6] = {e.DeadLoadG, e.FloorLiveLoadP, e.BeamLiveLoadP, e.SeismicLiveLoadP, e.SnowLoadS,
                             e.LocalWindLoadW};
    double rm[6], rp[6];
    for (int i = 0; i < 6; ++i)
        SplitToSupports(Section.SupportForm, Section.SupportMinus, Section.SupportPlus, comps[i],
                        Section.SupportPosMinus, Section.SupportPosPlus, x, rm[i], rp[i]);
    Section.AddLoadsAtSupport(0, rm);
    Section.AddLoadsAtSupport(1, rp);
    // A section on the plus side of a support rests on it with its minus end, hence rm, and the
    // other way round for rp. A support lying on the section itself takes both shares.
    for (int32_t j = 0; j < Supports.Count(); ++j) {
        TDSanteiSPos& s = *Supports.GetItem(j);
        const bool on = s.SectionOn == SectionIndex;
        if (s.SectionPlus == SectionIndex || on) s.AddLoads(rm);
        if (s.SectionMinus == SectionIndex || on) s.AddLoads(rp);
    }
}

// The pieces keep member coordinates, and their ratios add up to 1. A range from 500 to 2000 over
// sections 0-1000 and 1000-3000 gives pieces of 500 and 1000 with ratios 1/3 and 2/3. A point on
// the joint of two sections finds both, each with ratio 1/2. Note that Plus comes before Minus in
// the arguments.
std::vector<TSectionPiece> SectionPiecesInRange(const TDSantei& Member, double Plus, double Minus) {
    std::vector<TSectionPiece> out;
    const bool point = EqualEps(Minus, Plus, kEps);
    for (int32_t i = 0; i < Member.Sections.Count(); ++i) {
        const TDSanteiSection& s = *Member.Sections.GetItem(i);
        if (!(LessEqEps(Minus, s.PosPlus, kEps) && LessEqEps(s.PosMinus, Plus, kEps))) continue;
        TSectionPiece p;
        p.Section = i;
        p.From = LessEps(s.PosMinus, Minus, kEps) ? Minus : s.PosMinus;
        p.To = LessEps(Plus, s.PosPlus, kEps) ? Plus : s.PosPlus;
        // A range that merely touches a section's end would leave a piece of no length there, so
        // it is dropped; for a point such pieces are the normal result.
        if (!point && EqualEps(p.From, p.To, kEps)) continue;
        out.push_back(p);
    }
    double total = 0;
    for (const TSectionPiece& p : out) total += p.To - p.From;
    for (TSectionPiece& p : out) p.Ratio = point ? 1.0 / static_cast<double>(out.size()) : SafeDivide(p.To - p.From, total);
    return out;
}

void AddPointLoad(TDSantei& Member, int32_t SectionIndex, const TLoadComponents& Loads, double Pos, int32_t Source) {
    TDSanteiSection& s = *Member.Sections.GetItem(SectionIndex);
    const double at = Pos - s.PosMinus;
    AddSectionLoad(Member.StressPartType, Member.Supports, SectionIndex, s, Loads, at, at, {}, 1, -1, Source,
                   Member.SlopeAngle);
}

void AddLineLoad(TDSantei& Member, int32_t SectionIndex, const TLoadComponents& PerMm, double From, double To,
                 double Interval, int32_t Source) {
    TDSanteiSection& s = *Member.Sections.GetItem(SectionIndex);
    const int32_t number = s.Loads.NextNumber();
    const int n = PieceCount(To - From, Interval);
    const double step = n == 0 ? 0 : (To - From) / n;
    for (int i = 0; i < n; ++i) {
        // Each piece acts at its own middle, measured from the start of the section. A length of
        // 1000 cut into 4 gives 125, 375, 625 and 875 from From, each carrying PerMm times 250.
        const double mid = From + step * (i + 0.5) - s.PosMinus;
        AddSectionLoad(Member.StressPartType, Member.Supports, SectionIndex, s, PerMm * step, mid, mid, {}, 3, number,
                       Source, Member.SlopeAngle);
    }
}

// Unlike AddLineLoad, this takes the total for the range, not an intensity, so each of the n
// pieces gets 1/n of it.
void AddReactionRangeLoad(TDSantei& Member, int32_t SectionIndex, const TLoadComponents& Totals, double From,
                          double To, double Interval, int32_t Source) {
    TDSanteiSection& s = *Member.Sections.GetItem(SectionIndex);
    const int32_t number = s.Loads.NextNumber();
    const int n = PieceCount(To - From, Interval);
    const double step = n == 0 ? 0 : (To - From) / n;
    for (int i = 0; i < n; ++i) {
        const double mid = From + step * (i + 0.5) - s.PosMinus;
        AddSectionLoad(Member.StressPartType, Member.Supports, SectionIndex, s, Totals * (1.0 / n), mid, mid, {}, 3,
                       number, Source, Member.SlopeAngle);
    }
}

// Positions on a support, within the tolerance, count as between the supports.
int LoadZone(double Pos, double SupportPlus, double SupportMinus) {
    if (LessEps(Pos, SupportMinus, kEps)) return -1;
    if (LessEps(SupportPlus, Pos, kEps)) return 1;
    return 0;
}

void MergeDecomposedLoads(TList_DSanteiLoadInfo& Loads, double SupportPlus, double SupportMinus) {
    for (int32_t i = 0; i + 1 < Loads.Count(); ++i) {
        TDSanteiLoadInfo& a = *Loads.GetItem(i);
        if (a.LoadType != 3) continue;
        const int zone = LoadZone(a.PosMinus, SupportPlus, SupportMinus);
        // Running from the back lets Delete remove an entry without shifting those still to be
        // visited. Pieces on different sides of a support stay apart, because a cantilever load
        // and a span load act differently.
        for (int32_t j = Loads.Count() - 1; j > i; --j) {
            const TDSanteiLoadInfo& b = *Loads.GetItem(j);
            if (b.SourceId != a.SourceId || b.Number != a.Number || LoadZone(b.PosMinus, SupportPlus, SupportMinus) != zone)
                continue;
            a.SetLoadType(4);
            const double lo = std::min(a.PosMinus, b.PosMinus), hi = std::max(a.PosPlus, b.PosPlus);
            a.SetPosMinus(lo), a.SetPosPlus(hi);
            a.SetTribArea(a.TribArea + b.TribArea), a.SetTribAreaProjecting(a.TribAreaProjecting + b.TribAreaProjecting);
            a.SetTribAreaEaves(a.TribAreaEaves + b.TribAreaEaves), a.SetTribAreaMonoTop(a.TribAreaMonoTop + b.TribAreaMonoTop);
            a.SetDeadLoadG(a.DeadLoadG + b.DeadLoadG), a.SetFloorLiveLoadP(a.FloorLiveLoadP + b.FloorLiveLoadP);
            a.SetBeamLiveLoadP(a.BeamLiveLoadP + b.BeamLiveLoadP);
            a.SetSeismicLiveLoadP(a.SeismicLiveLoadP + b.SeismicLiveLoadP);
            a.SetSnowLoadS(a.SnowLoadS + b.SnowLoadS), a.SetLocalWindLoadW(a.LocalWindLoadW + b.LocalWindLoadW);
            for (int c = 0; c < 7; ++c) {
                a.SetCaseLoad(c, a.GetCaseLoad(c) + b.GetCaseLoad(c));
                a.SetCaseLoad2(c, a.GetCaseLoad2(c) + b.GetCaseLoad2(c));
            }
            Loads.Delete(j);
        }
    }
    // Type 4 marks the entries that absorbed others. They kept their full extent during the merge
    // and only now shrink to its middle: pieces at 125, 375, 625 and 875 end as one entry at 500.
    // A piece that found no partner stays type 3 with its number.
    for (int32_t i = 0; i < Loads.Count(); ++i) {
        TDSanteiLoadInfo& a = *Loads.GetItem(i);
        if (a.LoadType != 4) continue;
        a.SetNumber(-1);
        const double mid = (a.PosMinus + a.PosPlus) / 2;
        a.SetPosMinus(mid), a.SetPosPlus(mid);
    }
}

void SortSectionLoads(TList_DSantei& Members) {
    for (int32_t m = 0; m < Members.Count(); ++m) {
        TDSantei& d = *Members.GetItem(m);
        for (int32_t s = 0; s < d.Sections.Count(); ++s) d.Sections.GetItem(s)->Loads.Sort();
    }
}
