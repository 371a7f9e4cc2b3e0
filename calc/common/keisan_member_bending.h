#pragma once

// The bending and deflection check of a joist or a rafter (cases 0 長期,
// 2 長期積雪, 3 短期積雪), shared by the room and the roof phases. Ops adapts
// the setters and the getters of the record (Joist..., Rafter...).

#include <cmath>

#include "calc/common/keisan_run_helpers.h"
#include "calc/results/parts/keisan_bend_check.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_code_tables.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "calc/common/stocked_section.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"

struct TBendCodes {
    TCalcWarning ZeroZ, ZeroE, ZeroFb;  // warnings of a missing section or strength
    int ElementId;
    uint8_t Storey;
    // The member's stock position and name, for a section the stock does
    // not carry: it is checked, and said to be a stand-in.
    Integer StockPosition = -1;
    const char* Member = "";
};

// Section and strength (the section in mm); false after a missing Z or E.
template <class Ops, class Rec>
bool BendSectionAndStrength(Rec& R, double B, double H, Integer MatCode, const TBendCodes& C,
                            TList_KeisanWarning& Warnings) {
    bool ok = true;
    if (C.StockPosition >= 0 && gMastData && gMastSet &&
        StockedSection(*gMastData, *gMastSet, C.StockPosition, B, H) == TStockedSection::NotStocked)
        Warnings.AddWarning(TCalcWarning::StandInSection, C.ElementId, C.Storey, {},
                            std::string(C.Member) + " " + FloatToStrTrim(B) + "×" + FloatToStrTrim(H), 0, -1);
    Ops::Z(R, H * H * B / 6);
    if (EqualEps(Ops::B(R).Z, 0, 1e-4)) {
        Warnings.AddWarning(C.ZeroZ, C.ElementId, C.Storey, {}, {}, 1, -1);
        ok = false;
    }
    Ops::I(R, H * H * H * B / 12);
    TBuzaiKyoudo k;
    if (gMastSet) gMastSet->GetSheet(0).GetStrengthByCode(MatCode, k);
    Ops::E(R, k.E);
    if (LessEqEps(k.E, 0, 1e-4)) {
        Warnings.AddWarning(C.ZeroE, C.ElementId, C.Storey, {}, {}, 1, -1);
        ok = false;
    }
    double kz = 1;
    if (!EqualEps(k.H0, 0, 1e-4) && !LessEqEps(H, k.H0, 1e-4)) kz = std::pow(k.H0 / H, k.K);
    Ops::Kz(R, kz);
    Ops::Fb(R, k.Fb * Ops::B(R).Kz);
    const double fb = Ops::B(R).Fb;
    if (LessEqEps(fb, 0, 1e-4)) Warnings.AddWarning(C.ZeroFb, C.ElementId, C.Storey, {}, {}, 0, -1);
    Ops::Allow(R, 0, 1.1 * fb / 3);
    Ops::Allow(R, 1, 2 * fb / 3);
    Ops::Allow(R, 2, 1.1 * fb / 3 * 1.3);
    Ops::Allow(R, 3, 2 * fb / 3 * 0.8);
    return ok;
}

// Moments, stresses, deflections and their verdicts of the cases 0, 2, 3
// from the loads already stored. The deflection limits come from the row
// of the member kind; column 0 serves case 0, column 2 case 2, column 1
// case 3.
template <class Ops, class Rec>
void BendVerdicts(Rec& R, double SystemFactor, uint8_t MemberKind, const TKeisanEnv& Env) {
    static const uint8_t cCases[3] = {0, 2, 3};
    static const int cColumns[3] = {0, 2, 1};
    const TKeisanBendCheck& b0 = Ops::B(R);
    const double L = b0.Span;
    TTawamiRow row{};
    if (Env.Tawami) row = Env.Tawami->ReadRow(MemberKindToLoadClass(MemberKind, 0));
    for (int k = 0; k < 3; ++k) {
        const uint8_t c = cCases[k];
        const TKeisanBendCheck& b = Ops::B(R);
        Ops::Moment(R, c, b.BendLoadW[c] * L * 0.125);
        Ops::BendStress(R, c, SafeDivide(Ops::B(R).Moment[c], b.Z));
        Ops::BendVerdict(R, c, LessEqEps(Ops::B(R).BendStress[c], b.AllowBendStress[c] * SystemFactor, 1e-4) ? 255 : 0);
        // A missing E or I has been warned about; no deflection follows.
        const double ei = b.E * b.I;
        Ops::Deflection(R, c, ei == 0 ? 0 : 5 * b.DeflLoadW[c] * L * L * L / (384 * ei));
        const int col = cColumns[k];
        const double n = row.SpanRatio[col];
        const double creep = row.CreepFactor[col];
        Ops::DeflLimitRatio(R, c, n);
        Ops::DeflLimitFlag(R, c, row.MmLimitOn[col] ? 255 : 0);
        Ops::DeflLimitMm(R, c, row.MmLimit[col]);
        Ops::CreepFactor(R, c, creep);
        double limit = SafeDivide(SafeDivide(L, n), creep);
        const double mm = SafeDivide(row.MmLimit[col], creep);
        if (row.MmLimitOn[col] && LessEps(mm, limit, 1e-4)) limit = mm;
        Ops::DeflLimit(R, c, limit);
        Ops::DeflVerdict(R, c, LessEqEps(Ops::B(R).Deflection[c], Ops::B(R).DeflLimit[c], 1e-4) ? 255 : 0);
    }
}

#define KEISAN_BEND_OPS(Name, RecType, P)                                                             \
    struct Name {                                                                                    \
        static const TKeisanBendCheck& B(const RecType& r) { return r.P; }                           \
        static void Z(RecType& r, double v) { r.Set##P##Z(v); }                                      \
        static void I(RecType& r, double v) { r.Set##P##I(v); }                                      \
        static void E(RecType& r, double v) { r.Set##P##E(v); }                                      \
        static void Kz(RecType& r, double v) { r.Set##P##Kz(v); }                                    \
        static void Fb(RecType& r, double v) { r.Set##P##Fb(v); }                                    \
        static void Span(RecType& r, double v) { r.Set##P##Span(v); }                                \
        static void Allow(RecType& r, uint8_t c, double v) { r.Set##P##AllowBendStress(c, v); }     \
        static void BendLoadW(RecType& r, uint8_t c, double v) { r.Set##P##BendLoadW(c, v); }       \
        static void DeflLoadW(RecType& r, uint8_t c, double v) { r.Set##P##DeflLoadW(c, v); }       \
        static void Moment(RecType& r, uint8_t c, double v) { r.Set##P##Moment(c, v); }             \
        static void BendStress(RecType& r, uint8_t c, double v) { r.Set##P##BendStress(c, v); }     \
        static void BendVerdict(RecType& r, uint8_t c, uint8_t v) { r.Set##P##BendVerdict(c, v); }  \
        static void Deflection(RecType& r, uint8_t c, double v) { r.Set##P##Deflection(c, v); }     \
        static void DeflLimitRatio(RecType& r, uint8_t c, double v) { r.Set##P##DeflLimitRatio(c, v); } \
        static void DeflLimitFlag(RecType& r, uint8_t c, uint8_t v) { r.Set##P##DeflLimitFlag(c, v); } \
        static void DeflLimitMm(RecType& r, uint8_t c, double v) { r.Set##P##DeflLimitMm(c, v); }   \
        static void CreepFactor(RecType& r, uint8_t c, double v) { r.Set##P##CreepFactor(c, v); }   \
        static void DeflLimit(RecType& r, uint8_t c, double v) { r.Set##P##DeflLimit(c, v); }       \
        static void DeflVerdict(RecType& r, uint8_t c, uint8_t v) { r.Set##P##DeflVerdict(c, v); }  \
    }
