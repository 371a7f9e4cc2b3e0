#pragma once

// A checked 105 × 240 floor beam of 2730 mm over three sections: 910 mm,
// 1820 mm (the governing span) and a 0 mm cantilever end whose supports
// coincide, with the shear, moment and deflection of the load cases 0
// (long term), 3 (short term, snow) and 2 (long term, snow) per section;
// its end joints and bearings, and a checked column.

#include <cstdint>
#include <memory>
#include <vector>

#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/results/records/keisan_section_checks.h"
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
        // Section losses in percent, as the calculation keeps them.
        s->LossRatioShear = 12.34 + 5 * i, s->LossRatioBending = 10, s->LossRatioDeflection = 5;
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

// Loads on the governing section (910 to 2730 mm): a pair of linked
// entries from Source, 1.25 and 0.25 m², 1000 + 250 N dead and 600 + 150 N
// live load, and a point load of 400 N at 455 mm into the section; one
// column (Columns[0]) holds the section's start, taking 1500 N and 500 N,
// two (Columns[1], Columns[2]) its end, sharing 2400 N and 800 N. The
// case loads of the long term (stress, deflection): 1300 + 300 and
// 1100 + 200 N for the pair, 400 N for the point load. Local wind: the
// pair projects 0.75 + 0.25 m², 0.5 m² of it at the eaves, with -300 - 100
// N; the supports take -900 N and -1300 N.
inline void AddCheckedBeamLoads(TDSantei& D, int32_t Source, const int32_t (&Columns)[3]) {
    // Supports 0 (the beam's start, holding nothing), 1 and 2.
    const std::vector<std::vector<int32_t>> held = {{}, {Columns[0]}, {Columns[1], Columns[2]}};
    for (const std::vector<int32_t>& columns : held) {
        auto support = std::make_unique<TDSanteiSPos>();
        for (const int32_t c : columns) {
            auto connect = std::make_unique<TDSanteiConnect>();
            connect->TargetOfsIndex = c;
            support->ConnectIndexes.Add(D.Connects.Add(std::move(connect)));
        }
        D.Supports.Add(std::move(support));
    }
    TDSanteiSection& s = *D.Sections.GetItem(1);
    s.SetDeadLoadAtSupport(0, 1500), s.SetLiveLoadAtSupport(0, 500);
    s.SetDeadLoadAtSupport(1, 2400), s.SetLiveLoadAtSupport(1, 800);
    s.SetWindLoadAtSupport(0, -900), s.SetWindLoadAtSupport(1, -1300);
    struct TLoad {
        int32_t Source, Link;
        uint8_t Type;
        double Area, Pos, G, P, Stress, Deflection, Projecting, Eaves, W;
    };
    for (const TLoad& l : {TLoad{Source, 0, 2, 1.25, 0, 1000, 600, 1300, 1100, 0.75, 0.5, -300},
                           TLoad{Source, 0, 2, 0.25, 0, 250, 150, 300, 200, 0.25, 0, -100},
                           TLoad{Columns[0], -1, 1, 0, 455, 400, 0, 400, 400, 0, 0, 0}}) {
        auto e = std::make_unique<TDSanteiLoadInfo>();
        e->SourceId = l.Source, e->Number = l.Link, e->LoadType = l.Type;
        e->TribArea = l.Area, e->PosMinus = l.Pos, e->DeadLoadG = l.G, e->BeamLiveLoadP = l.P;
        e->TribAreaProjecting = l.Projecting, e->TribAreaEaves = l.Eaves, e->LocalWindLoadW = l.W;
        e->SetCaseLoad(0, l.Stress), e->SetCaseLoad2(0, l.Deflection);
        s.Loads.Add(std::move(e));
    }
}

// The checked beam's two joints: a shape at its start, hardware taking an
// upward shear at its end; and two bearings on supports.
inline void AddBeamJointsAndBearings(TDSantei& Beam, TList_BeamJoint& Joints) {
    Beam.BaseFs = 1.785;
    Beam.EdgeMinus->SetJointAlpha(0.6), Beam.EdgeMinus->SetJointWidth(105), Beam.EdgeMinus->SetJointHeight(120);
    Beam.EdgeMinus->SetJointAreaAo(12600), Beam.EdgeMinus->SetJointAreaAe(8820);
    auto j = std::make_unique<TBeamJoint>();
    j->OfsIndex = Beam.OfsIndex;
    TBeamJointData& shape = *j->EndMinus;
    shape.JointKind = 128 + 5;
    shape.SetRequiredQN(0, 1500), shape.SetAllowableShearQa(0, 4000), shape.SetShearValue(0, 0.375);
    shape.SetShearOk(0, 255);
    shape.SetRequiredQN(3, 1900), shape.SetAllowableShearQa(3, 5200), shape.SetShearValue(3, 0.365);
    shape.SetShearOk(3, 255);
    TBeamJointData& metal = *j->EndPlus;
    metal.JointKind = 1;
    metal.MetalSymbol = "BP-2";
    metal.SetRequiredQN(0, -1200), metal.SetAllowableReverseShearQa(0, 3000), metal.SetAllowableShearQa(0, 9000);
    metal.SetShearValue(0, 0.4), metal.SetShearOk(0, 0);
    metal.SetRequiredQN(3, -1500), metal.SetAllowableReverseShearQa(3, 3000), metal.SetShearValue(3, 0.5);
    metal.SetShearOk(3, 255);
    Joints.Add(std::move(j));

    auto c = std::make_unique<TDSanteiConnect>();
    c->TargetOfsIndex = cVirtualConnection;
    Beam.Connects.Add(std::move(c));
    const double areas[2] = {11025, 9450}, loads[2] = {5000, 4200}, stresses[2] = {0.45, 0.44},
                 ratios[2] = {0.193, 0.189};
    for (int k = 0; k < 2; ++k) {
        auto e = std::make_unique<TDSanteiInto>();
        e->TargetIndex = 0, e->ContactArea = areas[k];
        e->SetLoad(0, loads[k]), e->SetBearingStress(0, stresses[k]), e->SetJudgeValue(0, ratios[k]);
        e->SetJudgeOk(0, 255);
        Beam.Bearings.Add(std::move(e));
    }
    Beam.SetAllowableBearingFm(0, 2.35);
}

// A checked column with one buckling entry and wind in X.
inline std::unique_ptr<TDSantei> MakeCheckedColumn(int32_t Address) {
    auto d = std::make_unique<TDSantei>();
    d->OfsIndex = Address;
    d->RadiusIx = 34.6, d->RadiusIy = 30.3, d->BaseFbx = 28.2, d->BaseFby = 26.4;
    auto s = std::make_unique<TDSanteiSection>();
    auto z = std::make_unique<TDSanteiZakutu>();
    z->BucklingLength = 2640, z->LambdaX = 76.3, z->LambdaY = 87.1, z->BaseFkx = 9.1, z->BaseFky = 8.2;
    z->DeadLoadG = 8000, z->BeamLiveLoadP = 3000, z->SnowLoadS = 1200;
    TDSanteiZakutuData& x = *z->DataX;
    x.HasWindPressure = 1;
    x.HeightZ = 3.2, x.SetKz(0.92), x.SetWindLoadWindward(520.5), x.WindMomentWindward = 420000;
    x.SetAxialForce(0, 9000), x.SetAxialForce(3, 10500), x.SetAxialForce(5, 7300);
    x.SetBucklingStress(0, 0.826), x.SetBucklingStress(3, 0.964);
    TDSanteiZakutuWindData& w = *x.WindX;
    w.SetBucklingStressRatio(0, 0.305), w.SetBucklingStressRatio(3, 0.178);
    w.SetJudgeValue(0, 0.305), w.SetJudgeValue(3, 0.178), w.SetJudgeValue(5, 0.402);
    w.SetJudgeOk(0, 255), w.SetJudgeOk(3, 255), w.SetJudgeOk(5, 255);
    w.SetBendStress(1.9), w.SetBendingStressRatio(5, 0.22);
    s->Bucklings.Add(std::move(z));
    d->Sections.Add(std::move(s));
    return d;
}

// The first member of a base among a house's members (0 when it has none).
inline int32_t FirstOfBase(const std::vector<int32_t>& Members, int Base) {
    for (int32_t a : Members)
        if (OfsBaseOf(a) == Base) return a;
    return 0;
}
inline int32_t FirstBeam(const std::vector<int32_t>& Members) { return FirstOfBase(Members, kBaseBeam); }
