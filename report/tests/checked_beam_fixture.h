#pragma once

// A checked 105 × 240 floor beam of 2730 mm over three sections: 910 mm,
// 1820 mm (the governing span) and a 0 mm cantilever end whose supports
// coincide, with the shear, moment and deflection of the load cases 0
// (long term), 3 (short term, snow) and 2 (long term, snow) per section.

#include <cstdint>
#include <memory>
#include <vector>

#include "calc/results/keisan_section_checks.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"

struct TCheckedStress {
    double Max, Stress, Ratio;
    uint8_t Ok;
};

inline void SetCheckedStress(TDSanteiStress& R, const TCheckedStress& S) {
    R.MaxValue = S.Max, R.Stress = S.Stress, R.StressRatio = S.Ratio, R.JudgeOk = S.Ok;
}

inline std::unique_ptr<TDSantei> MakeCheckedBeam(int32_t Address) {
    auto d = std::make_unique<TDSantei>();
    d->OfsIndex = Address;
    d->Width = 105, d->Height = 240, d->Length = 2730, d->Area = 25200;
    d->Zx = 1008000, d->Ix = 120960000, d->Zy = 441000, d->Iy = 23152500, d->YoungE = 9800;
    d->SlopeAngle = 0;
    for (int c = 0; c <= 6; ++c) d->SetAllowableShearFs(c, 0.8 + c), d->SetAllowableBendingFby(c, 10.0 + c);
    const double lengths[3] = {910, 1820, 0};
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_unique<TDSanteiSection>();
        s->SupportMinus = i, s->SupportPlus = i == 2 ? 2 : i + 1;
        s->PosMinus = i == 0 ? 0 : i == 1 ? 910 : 2730;
        s->PosPlus = s->PosMinus + lengths[i];
        s->SectionLength = lengths[i], s->SupportPosMinus = 0, s->SupportPosPlus = lengths[i];
        s->SupportForm = i == 2 ? 2 : 1;  // 片持ち, 単純ばり
        s->SpanDepthBetween = lengths[i] / 240, s->SpanDepthBetweenOk = i == 1 ? 0 : 255;
        s->LossRatioShear = 0.85 - 0.05 * i, s->LossRatioBending = 0.7, s->LossRatioDeflection = 1;
        for (int c = 0; c <= 6; ++c) s->SetDeflectionLimit(c, 9.1), s->SetCreepFactor(c, c == 2 ? 0 : 2);
        d->Sections.Add(std::move(s));
    }
    const auto set = [&](int Section, int Case, TCheckedStress Q, TCheckedStress M, TCheckedStress D) {
        const TDSanteiSection& s = *d->Sections.GetItem(Section);
        SetCheckedStress(*s.GetStressInfoQ(Case), Q), SetCheckedStress(*s.GetStressInfoM(Case), M);
        SetCheckedStress(*s.GetDeflectionInfo(Case), D);
    };
    set(0, 0, {-3200, -0.19, 0.24, 255}, {1.2e6, 2.72, 0.26, 255}, {1.1, 0, 0.12, 255});
    set(1, 0, {4100, 0.24, 0.31, 255}, {2.9e6, 6.58, 0.62, 255}, {4.3, 0, 0.47, 255});
    set(2, 0, {2800, 0.17, 0.21, 255}, {2.9e6, 6.60, 0.63, 255}, {0.9, 0, 0.10, 255});
    set(0, 3, {-5200, -0.31, 0.39, 255}, {1.5e6, 3.40, 0.33, 255}, {1.3, 0, 0.14, 255});
    set(1, 3, {4800, 0.29, 0.36, 255}, {3.4e6, 7.71, 0.74, 255}, {5.0, 0, 0.55, 255});
    set(2, 3, {1000, 0.06, 0.07, 255}, {0.2e6, 0.45, 0.04, 255}, {7.7, 0, 0.85, 0});
    set(0, 2, {-3900, -0.23, 0.29, 255}, {1.4e6, 3.17, 0.31, 255}, {1.2, 0, 0.13, 255});
    set(1, 2, {5600, 0.33, 1.02, 0}, {4.1e6, 9.30, 1.07, 0}, {6.2, 0, 0.68, 255});
    set(2, 2, {1200, 0.07, 0.09, 255}, {0.3e6, 0.68, 0.07, 255}, {1.0, 0, 0.11, 255});
    return d;
}

// The first beam among a house's members (0 when it has none).
inline int32_t FirstBeam(const std::vector<int32_t>& Members) {
    for (int32_t a : Members)
        if (OfsBaseOf(a) == kBaseBeam) return a;
    return 0;
}
