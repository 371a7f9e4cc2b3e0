#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/section_roofs.h"
#include "calc/members/member_checks.h"
#include "calc/members/section_members.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/roof_records.h"

namespace {

constexpr double kEps = 1e-4;

// Whether X has passed the boundary T, one met exactly counting as passed
// on the right side.
bool Passed(double X, double T, bool RightSide) {
    return GreaterEps(X, T, kEps) || (EqualEps(X, T, kEps) && RightSide);
}

// The region of X among ascending boundaries: the number of boundaries passed.
int RegionOf(double X, std::initializer_list<double> Bounds, bool RightSide) {
    int r = 0;
    for (double t : Bounds) r += Passed(X, t, RightSide);
    return r;
}

// The simple span's value in region r of x among a, c and b.
double SimpleSpanAt(int r, TStressMode Mode, double x, double a, double b, double c, double P, double K, bool Split) {
    const double L = b - a;
    const double Ra = P * (b - c) / L;
    switch (Mode) {
        case TStressMode::Q: return r == 1 ? Ra : r == 2 ? Ra - P : 0;
        case TStressMode::M: return r == 1 ? Ra * (x - a) : r == 2 ? Ra * (x - a) - P * (x - c) : 0;
        case TStressMode::Delta:
            switch (r) {
                case 0: return Split ? 0 : P * (b - c) * (x - a) * (L * L - (b - c) * (b - c)) / (K * L);
                case 1: return P * (b - c) * (x - a) * (L * L - (b - c) * (b - c) - (x - a) * (x - a)) / (K * L);
                case 2: return P * (c - a) * (b - x) * (L * L - (c - a) * (c - a) - (b - x) * (b - x)) / (K * L);
                default: return Split ? 0 : -P * (c - a) * (x - b) * (L * L - (c - a) * (c - a)) / (K * L);
            }
    }
    return 0;
}

double OverhangValue(bool Right, TStressMode Mode, double x, double Ls, double a, double b, double c, double P,
                     double K, bool Split) {
    const bool minusSide = c < a;
    // Overhang coordinates run from the free end of the loaded side.
    const double u = minusSide ? x : Ls - x, w = minusSide ? c : Ls - c;
    const double B = minusSide ? a : Ls - b, D = minusSide ? b : Ls - a;
    const double af = B - w, LB = D - B, R = P * (D - w) / LB;
    // u falls as x rises on the ＋ side, so the side of larger x is the side of smaller u.
    const int r = RegionOf(u, {w, B, D}, minusSide ? Right : !Right);
    switch (Mode) {
        case TStressMode::Q:
            if (r == 1) return (!minusSide && !Split) ? P : -P;
            if (r == 2) return Split ? 0 : minusSide ? R - P : P - R;
            return 0;
        case TStressMode::M:
            if (r == 1) return -P * (u - w);
            if (r == 2) return Split ? 0 : -P * (u - w) + R * (u - B);
            return 0;
        case TStressMode::Delta:
            switch (r) {
                case 0: {
                    const double cantilever = P * af * af * (3 * (B - u) - af) / K;
                    return Split ? cantilever : cantilever + P * af * LB * (B - u) * 2 / K;
                }
                case 1: {
                    // Cantilever deflection plus the near support's rotation
                    // times the distance: 0 at the support, region 0's value at the load.
                    const double s = B - u;
                    const double cantilever = P * s * s * (3 * af - s) / K;
                    return Split ? cantilever : cantilever + P * af * LB * s * 2 / K;
                }
                case 2: return Split ? 0 : -P * af * (D - u) * (LB * LB - (D - u) * (D - u)) / (K * LB);
                default: return Split ? 0 : P * af * LB * (u - D) / K;
            }
    }
    return 0;
}

double CantileverValue(bool Right, TStressMode Mode, double x, double Ls, double a, double c, double P, double K) {
    const bool fromEnd = EqualEps(a, 0, kEps);
    const double w = fromEnd ? Ls - c : c, u = fromEnd ? Ls - x : x;
    const double af = Ls - w, xf = Ls - u;
    const bool loaded = RegionOf(u, {w}, fromEnd ? !Right : Right) == 1;
    switch (Mode) {
        case TStressMode::Q: return loaded ? -P : 0;
        case TStressMode::M: return loaded ? -P * (u - w) : 0;
        case TStressMode::Delta:
            return loaded ? P * xf * xf * (3 * af - xf) / K : P * af * af * (3 * xf - af) / K;
    }
    return 0;
}

bool gSplitOverhang = false;  // the setting of the check in progress

// The part of a point load's value that depends on the section alone, so a
// check over many positions and loads divides by the cosine once per
// section, load and position, as the value itself does.
class TPointLoadSection {
public:
    TPointLoadSection(TStressMode Mode, uint8_t SupportForm, double SectionEnd, double SectionStart,
                      double SupportPlus, double SupportMinus, double Inclination, double Stiffness)
        : fMode(Mode), fForm(SupportForm), fK(Stiffness), fCs(static_cast<double>(CosSnap(Inclination))) {
        fNone = EqualEps(fCs, 0, kEps);
        if (fNone) return;
        fA = SupportMinus / fCs, fB = SupportPlus / fCs;
        fLs = (SectionEnd - SectionStart) / fCs;
        fNone = (Mode == TStressMode::Delta && EqualEps(Stiffness, 0, kEps)) ||
                (fForm == 1 && EqualEps(fA, fB, kEps)) || (fForm != 1 && fForm != 2);
    }
    // Positions and load positions in section coordinates, divided as Value wants them.
    double Across(double V) const { return fNone ? 0 : V / fCs; }
    double LoadAcross(double Load) const { return Load * fCs; }
    bool Carries(double C) const { return !fNone && !EqualEps(C, fA, kEps) && !EqualEps(C, fB, kEps); }
    // X and C from Across, P from LoadAcross, C one that Carries.
    double Value(bool RightSide, double X, double C, double P) const {
        return ValueAt(RightSide, X, SupportsPassed(RightSide, X), C, P);
    }
    // How many of the two supports X has passed, for ValueAt.
    int SupportsPassed(bool RightSide, double X) const {
        return int{Passed(X, fA, RightSide)} + int{Passed(X, fB, RightSide)};
    }
    // ValueAt at N positions for one load: on a simple span its factors that
    // do not depend on the position are taken once, in the same arithmetic.
    void ValuesAt(const char* Right, const double* X, const int* Supports, size_t N, double C, double P,
                  double* W) const {
        if (fForm == 2 || !(C > fA && C < fB)) {
            for (size_t k = 0; k < N; ++k) W[k] = ValueAt(Right[k] != 0, X[k], Supports[k], C, P);
            return;
        }
        const double a = fA, b = fB, c = C, L = b - a;
        const double Ra = P * (b - c) / L;
        const bool split = gSplitOverhang;
        switch (fMode) {
            case TStressMode::Q: {
                const double after = Ra - P;
                for (size_t k = 0; k < N; ++k) {
                    const int r = Supports[k] + int{Passed(X[k], c, Right[k] != 0)};
                    W[k] = r == 1 ? Ra : r == 2 ? after : 0;
                }
                return;
            }
            case TStressMode::M:
                for (size_t k = 0; k < N; ++k) {
                    const int r = Supports[k] + int{Passed(X[k], c, Right[k] != 0)};
                    const double x = X[k];
                    W[k] = r == 1 ? Ra * (x - a) : r == 2 ? Ra * (x - a) - P * (x - c) : 0;
                }
                return;
            case TStressMode::Delta: {
                const double pb = P * (b - c), pa = P * (c - a), npa = -P * (c - a);
                const double lb = L * L - (b - c) * (b - c), la = L * L - (c - a) * (c - a), kl = fK * L;
                for (size_t k = 0; k < N; ++k) {
                    const int r = Supports[k] + int{Passed(X[k], c, Right[k] != 0)};
                    const double x = X[k];
                    switch (r) {
                        case 0: W[k] = split ? 0 : pb * (x - a) * lb / kl; break;
                        case 1: W[k] = pb * (x - a) * (lb - (x - a) * (x - a)) / kl; break;
                        case 2: W[k] = pa * (b - x) * (la - (b - x) * (b - x)) / kl; break;
                        default: W[k] = split ? 0 : npa * (x - b) * la / kl; break;
                    }
                }
                return;
            }
        }
    }
    double ValueAt(bool RightSide, double X, int Supports, double C, double P) const {
        if (fForm == 2) return CantileverValue(RightSide, fMode, X, fLs, fA, C, P, fK);
        if (C > fA && C < fB)
            return SimpleSpanAt(Supports + int{Passed(X, C, RightSide)}, fMode, X, fA, fB, C, P, fK, gSplitOverhang);
        return OverhangValue(RightSide, fMode, X, fLs, fA, fB, C, P, fK, gSplitOverhang);
    }

private:
    TStressMode fMode;
    uint8_t fForm;
    double fK, fCs;
    bool fNone = true;
    double fA = 0, fB = 0, fLs = 0;
};

}  // namespace

double BeamPointLoadValue(bool RightSide, TStressMode Mode, uint8_t SupportForm, double X, double SectionEnd,
                          double SectionStart, double LoadPos, double SupportPlus, double SupportMinus, double Load,
                          double Inclination, double Stiffness) {
    const TPointLoadSection s(Mode, SupportForm, SectionEnd, SectionStart, SupportPlus, SupportMinus, Inclination,
                              Stiffness);
    const double c = s.Across(LoadPos);
    if (!s.Carries(c)) return 0;
    return s.Value(RightSide, s.Across(X), c, s.LoadAcross(Load));
}

namespace {

// The split setting reaches BeamPointLoadValue, whose argument list other
// callers share, for the duration of one check.
struct TSplitScope {
    bool Saved;
    explicit TSplitScope(bool On) : Saved(gSplitOverhang) { gSplitOverhang = On; }
    ~TSplitScope() { gSplitOverhang = Saved; }
};

void AddUnique(std::vector<double>& V, double X) {
    if (std::find(V.begin(), V.end(), X) == V.end()) V.push_back(X);
}

}  // namespace

void EvaluationPositions(bool AllEntries, const TDSanteiSection& S, TList_Double& Positions, double Inclination,
                         const TStressSettings& Settings) {
    Positions.Clear();
    const double cs = static_cast<double>(CosSnap(Inclination));
    const double len = S.SectionLength;
    if (!(len > 0) || EqualEps(cs, 0, kEps)) return;
    std::vector<double> base;
    AddUnique(base, 0);
    AddUnique(base, len);
    AddUnique(base, S.SupportPosMinus);
    AddUnique(base, S.SupportPosPlus);
    base.push_back((S.SupportPosMinus + S.SupportPosPlus) / 2);
    struct TGroup {
        int32_t Number;
        double Minus, Plus;
    };
    std::vector<TGroup> groups;
    for (int32_t i = 0; i < S.Loads.Count(); ++i) {
        const TDSanteiLoadInfo& e = *S.Loads.GetItem(i);
        if (AllEntries || e.Number == -1) {
            base.push_back(e.PosMinus), base.push_back(e.PosPlus);
            continue;
        }
        auto g = std::find_if(groups.begin(), groups.end(), [&](const TGroup& G) { return G.Number == e.Number; });
        if (g == groups.end()) groups.push_back({e.Number, e.PosMinus, e.PosPlus});
        else g->Minus = std::min(g->Minus, e.PosMinus), g->Plus = std::max(g->Plus, e.PosPlus);
    }
    for (const TGroup& g : groups) base.push_back(g.Minus), base.push_back(g.Plus);
    for (double& v : base) v /= cs;
    std::stable_sort(base.begin(), base.end(), [](double A, double B) { return LessEps(A, B, kEps); });
    const double interval = Settings.Interval > kEps ? Settings.Interval : 50;
    std::vector<double> out;
    for (size_t i = 0; i + 1 < base.size(); ++i) {
        const double p = base[i], q = base[i + 1];
        if (!(q - p > kEps)) continue;
        // An interval that would give more points than this is no calculation's.
        const int n = Settings.MergeCentral
                          ? 1
                          : std::max(1, static_cast<int>(std::min(10000.0, std::ceil((q - p) / interval - 1e-9))));
        for (int k = 0; k <= n; ++k) out.push_back(p + k * (q - p) / n);
    }
    Positions.AddArray(out.data(), static_cast<int32_t>(out.size()));
}

namespace {

struct TCaseAllow {
    double Check = 0;  // the allowable the ratio uses (case 6 takes 短期)
    double Depth = 0;  // the allowable of the case itself, for the required depth
};

// The loads of a section grouped by position (the first load of a group
// gives its position), the same for every case and mode.
struct TLoadGroups {
    std::vector<double> Minus;
    std::vector<size_t> Of;  // the group of each load
};

TLoadGroups GroupLoads(const TDSanteiSection& S) {
    TLoadGroups out;
    std::vector<double> plus;
    for (int32_t i = 0; i < S.Loads.Count(); ++i) {
        const TDSanteiLoadInfo& e = *S.Loads.GetItem(i);
        size_t g = 0;
        while (g < out.Minus.size() && !(EqualEps(out.Minus[g], e.PosMinus, kEps) && EqualEps(plus[g], e.PosPlus, kEps)))
            ++g;
        if (g == out.Minus.size()) out.Minus.push_back(e.PosMinus), plus.push_back(e.PosPlus);
        out.Of.push_back(g);
    }
    return out;
}

// The values at R's positions of the loads of one case summed in order.
std::vector<double> CaseValues(const TDSantei& M, TStressMode Mode, const TDSanteiStress& R, const TDSanteiSection& S,
                               const TLoadGroups& Groups, double K, const std::vector<double>& loads) {
    const double theta = M.SlopeAngle;
    const double cs = static_cast<double>(CosSnap(theta));
    const TPointLoadSection section(Mode, S.SupportForm, S.SectionLength, 0, S.SupportPosPlus, S.SupportPosMinus,
                                    theta, K);
    struct TAcross {
        double C, P;
        bool Carried;
    };
    std::vector<TAcross> across;
    across.reserve(loads.size());
    for (size_t g = 0; g < loads.size(); ++g) {
        const double c = section.Across(Groups.Minus[g]);
        across.push_back({c, section.LoadAcross(loads[g]), section.Carries(c)});
    }
    // Every position sums the loads in their order, rounding each step; the
    // positions are apart, so their roundings can overlap.
    const int32_t n = R.Positions.Count();
    std::vector<double> x(static_cast<size_t>(n)), v(static_cast<size_t>(n), 0.0);
    std::vector<char> right(static_cast<size_t>(n));
    std::vector<int> passed(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        const double xi = R.Positions.GetItem(i);
        right[k] = i == 0 || EqualEps(xi, R.Positions.GetItem(i - 1), kEps);
        // Positions are lengths along the member; the formulas take section coordinates.
        x[k] = section.Across(xi * cs);
        passed[k] = section.SupportsPassed(right[k] != 0, x[k]);
    }
    // Load by load, the values at every position first, then each
    // position's sum takes its value: the sums are apart, so their roundings
    // overlap, and each still adds the loads in their order.
    std::vector<double> w(static_cast<size_t>(n));
    for (const TAcross& g : across) {
        if (g.Carried)
            section.ValuesAt(right.data(), x.data(), passed.data(), w.size(), g.C, g.P, w.data());
        else
            std::fill(w.begin(), w.end(), 0.0);
        // Every sum so far is a rounded one, which adding a zero keeps.
        for (size_t k = 0; k < v.size(); ++k) v[k] = R.KeptSum(v[k], w[k]);
    }
    return v;
}

}  // namespace

// The values at the positions of the cases already summed: a case whose
// inputs match an earlier one bit for bit takes its values. A floor beam's
// snow cases are its long-term case when no snow reaches it, and a regular
// frame repeats its members' spans, supports and loads.
struct TStressValueCache {
    const std::vector<double>& Get(const TDSantei& M, TStressMode Mode, const TDSanteiStress& R,
                                   const TDSanteiSection& S, const TLoadGroups& Groups, double K,
                                   const std::vector<double>& Loads) {
        // Everything CaseValues reads; the counts keep the lists apart.
        const int32_t n = R.Positions.Count();
        fKey.clear();
        fKey.reserve(12 + 2 * Loads.size() + static_cast<size_t>(n));
        fKey.push_back(static_cast<uint64_t>(Mode)), fKey.push_back(static_cast<uint32_t>(R.RoundingMode));
        fKey.push_back(gSplitOverhang), fKey.push_back(S.SupportForm);
        for (double v : {K, M.SlopeAngle, S.SectionLength, S.SupportPosPlus, S.SupportPosMinus}) Put(v);
        fKey.push_back(Loads.size());
        for (size_t g = 0; g < Loads.size(); ++g) Put(Groups.Minus[g]), Put(Loads[g]);
        fKey.push_back(static_cast<uint64_t>(n));
        for (int32_t i = 0; i < n; ++i) Put(R.Positions.GetItem(i));
        const auto it = fValues.find(fKey);
        if (it != fValues.end()) return it->second;
        return fValues.emplace(fKey, CaseValues(M, Mode, R, S, Groups, K, Loads)).first->second;
    }

private:
    void Put(double V) { fKey.push_back(std::bit_cast<uint64_t>(V)); }
    struct THash {
        size_t operator()(const std::vector<uint64_t>& Key) const {
            uint64_t h = 0xCBF29CE484222325ull;
            for (uint64_t w : Key) h = (h ^ w) * 0x100000001B3ull, h ^= h >> 29;
            return static_cast<size_t>(h);
        }
    };
    std::vector<uint64_t> fKey;
    std::unordered_map<std::vector<uint64_t>, std::vector<double>, THash> fValues;
};

namespace {

void StressCase(const TDSantei& M, uint8_t Storey, TStressMode Mode, TDSanteiStress& R, const TDSanteiSection& S,
                const TLoadGroups& Groups, double Loss, double K, int Case, TCaseAllow Allow,
                const TStressSettings& Set, TList_KeisanWarning& Warnings, TStressValueCache& Done) {
    // Each group's load sums its loads in their order.
    std::vector<double> loads(Groups.Minus.size());
    std::vector<char> started(Groups.Minus.size(), 0);
    for (int32_t i = 0; i < S.Loads.Count(); ++i) {
        const TDSanteiLoadInfo& e = *S.Loads.GetItem(i);
        const double w = Mode == TStressMode::Delta ? e.GetCaseLoad2(Case) : e.GetCaseLoad(Case);
        const size_t g = Groups.Of[static_cast<size_t>(i)];
        if (started[g]) loads[g] += w;
        else loads[g] = w, started[g] = 1;
    }
    const int32_t n = R.Positions.Count();
    const std::vector<double>& v = Done.Get(M, Mode, R, S, Groups, K, loads);
    R.Values.Clear();
    R.Values.AddArray(v.data(), n);
    double maxV = 0, first = 0, last = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double xi = R.Positions.GetItem(i), vi = v[static_cast<size_t>(i)];
        if (GreaterEps(std::fabs(vi), std::fabs(maxV), kEps)) maxV = vi, first = last = xi;
        else if (Mode == TStressMode::Q && EqualEps(vi, maxV, kEps)) last = xi;
    }
    R.SetMaxPos((first + last) / 2);
    R.SetMaxValue(maxV);
    const bool floor = M.StressPartType == 1;
    auto reaction = [&](int Side) {
        const double G = S.GetDeadLoadAtSupport(Side);
        const double P = floor ? S.GetFloorLiveLoadAtSupport(Side) : S.GetLiveLoadAtSupport(Side);
        const double Sn = S.GetSnowLoadAtSupport(Side);
        switch (Case) {
            case 0: return G + P;
            case 2: return G + P + 0.7 * Sn;
            case 3: return G + P + Sn;
            default: return G + S.GetWindLoadAtSupport(Side);
        }
    };
    R.SetReactionRa(reaction(0));
    R.SetReactionRb(reaction(1));
    const double lam = 1 - Loss / 100;
    const double qm = std::fabs(R.MaxValue);
    double ratio = 0, depth = 0;
    bool ok = true;
    switch (Mode) {
        case TStressMode::Q: {
            R.SetStress(SafeDivide(M.ShapeFactorAlpha * R.MaxValue, lam * M.Area));
            ratio = EqualEps(Allow.Check, 0, kEps) ? 9999 : std::fabs(R.Stress) / Allow.Check;
            depth = SafeDivide(M.ShapeFactorAlpha * qm, Allow.Depth * lam * M.Width);
            break;
        }
        case TStressMode::M: {
            R.SetStress(SafeDivide(R.MaxValue, lam * M.Zy));
            const double fb = Allow.Check * S.SystemFactorFsys;
            ratio = EqualEps(fb, 0, kEps) ? 9999 : std::fabs(R.Stress) / fb;
            // The size factor divides once more here; it errs on the safe side.
            const double d = Allow.Depth * lam * M.Width * S.SystemFactorFsys * M.SizeFactorKzy;
            depth = std::sqrt(std::max(0.0, SafeDivide(6 * qm, d)));
            break;
        }
        case TStressMode::Delta: {
            R.SetStress(0);
            const double lim = S.GetDeflectionLimit(Case), ck = S.GetCreepFactor(Case);
            ratio = EqualEps(SafeDivide(lim, ck), 0, kEps) ? 9999 : qm * ck / lim;
            // |δ|·c_k ≤ δ_lim, so the creep factor multiplies the depth's numerator.
            depth = std::cbrt(std::max(0.0, SafeDivide(12 * M.Iy * qm * ck, lim * M.Width * lam)));
            break;
        }
    }
    R.SetStressRatio(ratio);
    ok = LessEqEps(R.StressRatio, 1, kEps) || (Mode == TStressMode::Delta && Case == 6);
    R.SetJudgeOk(ok ? 255 : 0);
    R.SetRequiredDepth(depth);
    if (ok) return;
    using W = TCalcWarning;
    static constexpr std::optional<W> kWarnings[3][7] = {
        {W::MemberShearLong, {}, W::MemberShearSnowLong, W::MemberShearSnowShort, {}, {}, W::MemberShearLocalWind},
        {W::MemberBendLong, {}, W::MemberBendSnowLong, W::MemberBendSnowShort, {}, {}, W::MemberBendLocalWind},
        {W::MemberDeflectionLong, {}, W::MemberDeflectionSnowLong, W::MemberDeflectionSnowShort, {}, {}, {}}};
    const std::optional<W> warning = kWarnings[static_cast<int>(Mode)][Case];
    if (!warning || (Case == 2 && !Set.HeavySnow)) return;
    Warnings.AddWarning(*warning, M.OfsIndex, Storey, {}, {}, 0, -1);
}

}  // namespace

void CheckMemberStresses(TDSantei& M, uint8_t Storey, const TStressSettings& Set, TList_KeisanWarning& Warnings,
                         TStressValueCache* Values) {
    TSplitScope split(Set.SplitOverhang);
    TStressValueCache own;
    TStressValueCache& done = Values ? *Values : own;
    const double K = 6 * M.YoungE * M.Iy;
    static const int cCases[4] = {0, 2, 3, 6};
    for (int32_t s = 0; s < M.Sections.Count(); ++s) {
        TDSanteiSection& S = *M.Sections.GetItem(s);
        if (S.SupportMinus == S.SupportPlus || EqualEps(S.SectionLength, 0, kEps)) continue;
        TList_Double qPos, mPos;
        EvaluationPositions(true, S, qPos, M.SlopeAngle, Set);
        EvaluationPositions(false, S, mPos, M.SlopeAngle, Set);
        const TLoadGroups groups = GroupLoads(S);
        double need = 0;
        // The positions each case rounds alike: rounded once per list and rounding mode.
        std::vector<const TDSanteiStress*> fromQ, fromM;
        auto assign = [](TDSanteiStress& R, const TList_Double& Pos, std::vector<const TDSanteiStress*>& Done) {
            for (const TDSanteiStress* o : Done)
                if (o->RoundingMode == R.RoundingMode) {
                    R.Positions.Assign(o->Positions);
                    return;
                }
            R.AssignPositions(&Pos);
            Done.push_back(&R);
        };
        for (int c : cCases) {
            const int a = c == 6 ? 1 : c;
            TDSanteiStress& q = *S.GetStressInfoQ(c);
            TDSanteiStress& m = *S.GetStressInfoM(c);
            TDSanteiStress& d = *S.GetDeflectionInfo(c);
            assign(q, qPos, fromQ);
            assign(m, mPos, fromM);
            assign(d, mPos, fromM);
            const double depthFs = c == 6 ? 0 : M.GetAllowableShearFs(c);
            const double depthFb = c == 6 ? 0 : M.GetAllowableBendingFby(c);
            StressCase(M, Storey, TStressMode::Q, q, S, groups, S.LossRatioShear, K, c,
                       {M.GetAllowableShearFs(a), depthFs}, Set, Warnings, done);
            StressCase(M, Storey, TStressMode::M, m, S, groups, S.LossRatioBending, K, c,
                       {M.GetAllowableBendingFby(a), depthFb}, Set, Warnings, done);
            StressCase(M, Storey, TStressMode::Delta, d, S, groups, S.LossRatioDeflection,
                       K * (1 - S.LossRatioDeflection / 100), c, {0, 0}, Set, Warnings, done);
            if (c == 2 && !Set.HeavySnow) continue;
            need = std::max({need, q.RequiredDepth, m.RequiredDepth, d.RequiredDepth});
        }
        S.SetRequiredDepth(need);
        if (GreaterEps(S.RequiredDepth, M.RequiredDepth, kEps)) M.RequiredDepth = RoundRequiredDepth(S.RequiredDepth);
    }
}

namespace {

// A rafter is checked when the roof face it carries is not borne directly.
bool RafterCarriesFace(const BuildingModel& Building, const TDSantei& M) {
    for (int32_t i = 0; i < M.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *M.Connects.GetItem(i);
        if (c.IsVirtual() || OfsBaseOf(c.TargetOfsIndex) != kBaseRoofFace) continue;
        const int32_t local = c.TargetOfsIndex - OfsBaseValue(kBaseRoofFace);
        const BuildingModel& m = Building;
        if (local < 1 || local > m.RoofFaces.Count()) continue;
        return !RoofFaceCarriedDirectly(m.RoofFaces[local]);
    }
    return false;
}

}  // namespace

std::shared_ptr<TStressValueCache> NewStressValueCache() { return std::make_shared<TStressValueCache>(); }

TStressSettings StressSettingsOf(const TSectionRunContext& Run) {
    TStressSettings s;
    s.Interval = Run.Env.KazyuToutoSyu;
    s.MergeCentral = Run.Env.TouToOneSyu;
    s.SplitOverhang = Run.Env.HaneBeamDivi;
    s.HeavySnow = Run.Work.Kouzou.HeavySnow;
    return s;
}

void CalcStressDeflection(TSectionRunContext& Run, TDSantei& M) {
    TBuzaiInfoRec info{};
    FillMemberInfo(Run.Building, M.OfsIndex, info);
    if (IsVerticalKind(info.Kind)) return;
    M.RequiredDepth = 0;
    const bool selected = IsMemberKindInCalc(info.Flags, info.Kind, Run.Env) || info.Kind == kKindMunagi ||
                          info.Kind == kKindMoya || (info.Kind == kKindTaru && RafterCarriesFace(Run.Building, M));
    if (!selected) return;
    if (!Run.StressValues) Run.StressValues = NewStressValueCache();
    CheckMemberStresses(M, info.FloorS, StressSettingsOf(Run), Run.Warnings, Run.StressValues.get());
}
