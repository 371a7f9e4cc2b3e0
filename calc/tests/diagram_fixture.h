/*
 * Builds a one-span member in memory and, unless told not to, runs the stress check on it. The
 * constructor goes in order of dependence: member figures, two supports with their connections,
 * the section that names those supports by index, then the load put on that section.
 */
#pragma once

// The 105 × 240 simple beam of the member checks, 3,640 long on supports at
// both ends with 1,000 N at mid-span, ready for the diagrams: its length,
// span bounds and the two support connections set, stresses computed.

#include <cmath>
#include <memory>

#include "calc/common/section_loads.h"
#include "calc/members/member_checks.h"
#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/parts/keisan_warnings.h"

struct TDiagramBeam {
    std::unique_ptr<TDSantei> Owned = std::make_unique<TDSantei>();
    // Bound to the object Owned holds, so Owned has to stay declared first: members are
    // initialised in declaration order.
    TDSantei& M = *Owned;
    TDSanteiSection* S = nullptr;
    TList_KeisanWarning Warnings;

    // LoadPos doesn't follow Length: a 5,000 beam with the other defaults still carries its load
    // at 1,820.
    explicit TDiagramBeam(double Length = 3640, double LoadPos = 1820, double Load = 1000, bool Compute = true) {
        M.SetOfsIndex(7);
        M.SetLength(Length);
        M.SetWidth(105), M.SetHeight(240), M.SetArea(105 * 240);
        // Worked out from the rectangle: 105 × 240³ / 12 = 120,960,000 and 105 × 240² / 6 =
        // 1,008,000, so another width or height has to be carried through here by hand.
        M.SetYoungE(7000), M.SetIy(120960000), M.SetZy(1008000), M.SetShapeFactorAlpha(1.5);
        // 0.625 to the power 1/9 is about 0.949, which takes fb below from 22.2 to about 21.07.
        const double kzy = std::pow(150.0 / 240.0, 1.0 / 9.0);
        M.SetSizeFactorKzy(kzy);
        const double fb = 22.2 * kzy, fs = 1.8;
        const double k[4] = {1.1 / 3, 2.0 / 3, 1.1 / 3 * 1.3, 2.0 / 3 * 0.8};
        for (int c = 0; c < 4; ++c) M.SetAllowableBendingFby(c, fb * k[c]), M.SetAllowableShearFs(c, fs * k[c]);
        M.SetStressPartType(2);
        for (int i = 0; i < 2; ++i) {
            // Support 0 ends section 0 on its − side, support 1 on its ＋ side.
            TDSanteiSPos& sp = *M.Supports.GetItem(M.Supports.Add(std::make_unique<TDSanteiSPos>()));
            sp.SetSectionMinus(i == 0 ? -1 : 0), sp.SetSectionPlus(i == 0 ? 0 : -1), sp.SetSectionOn(-1);
            auto c = std::make_unique<TDSanteiConnect>();
            c->SetTargetOfsIndex(6000000 + 1 + i);
            c->SetConnectKind(0);
            c->SetConnectPosMinus(i == 0 ? 0 : Length);
            c->SetConnectPosPlus(i == 0 ? 0 : Length);
            c->SetSupportIndex(i);
            M.Connects.Add(std::move(c));
        }
        S = M.Sections.GetItem(M.Sections.Add(std::make_unique<TDSanteiSection>()));
        S->SetSupportMinus(0), S->SetSupportPlus(1), S->SetSupportForm(1);
        S->SetPosMinus(0), S->SetPosPlus(Length);
        S->SetSectionLength(Length), S->SetSupportPosMinus(0), S->SetSupportPosPlus(Length);
        S->SetSystemFactorFsys(1);
        for (int c : {0, 2, 3}) S->SetDeflectionLimit(c, Length / 300), S->SetCreepFactor(c, 2);
        TLoadComponents l;
        l.G = Load;
        AddSectionLoad(2, M.Supports, 0, *S, l, LoadPos, LoadPos, {}, 1, -1, 9000001, 0);
        if (Compute) CheckMemberStresses(M, 1, TStressSettings{}, Warnings);
    }
};
