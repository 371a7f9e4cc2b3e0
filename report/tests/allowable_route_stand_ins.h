#pragma once

// The allowable-stress route for the report tests on a calculated house:
// the member, joint and foundation steps stand in for their subsystems and
// pass, and the project settings the route reads.

#include <string>

#include "calc/driver/calc_phases_testing.h"
#include "calc/driver/keisan_driver.h"
#include "calc/horizontal/keisan_as_route.h"
#include "core/settings/project_settings.h"
#include "tests/support/calc_page_codes.h"

inline void InstallStandInAllowableRoute() {
    ClearCalcPhases();
    for (TCalcPhaseId id : {TCalcPhaseId::SectionMembers, TCalcPhaseId::SectionModel, TCalcPhaseId::SectionChecks,
                            TCalcPhaseId::Foundations, TCalcPhaseId::Overturning})
        SetCalcPhase(id, [](TCalcPhaseContext&) { return true; });
    InstallAllowableStressRoute();
    for (auto stage : {TAllowableJointStage::AfterLineMoments, TAllowableJointStage::AfterSpanMoments})
        SetAllowableJointStage(stage, [](TCalcPhaseContext&) { return true; });
}

inline void RemoveStandInAllowableRoute() {
    ClearCalcPhases();
    SetAllowableJointStage(TAllowableJointStage::AfterLineMoments, nullptr);
    SetAllowableJointStage(TAllowableJointStage::AfterSpanMoments, nullptr);
}

// Allowable route, roof spec 1, Z = 1.0, Vo = 34 m/s and every load code
// the first entry the calculation page offers.
inline void WriteAllowableRouteSettings(const std::string& Folder) {
    TDataWorkFile w;
    w.Read("");
    w.Kouzou.KeisanRoute = cCalcKindAllowable;
    w.Kouzou.RoofSpec = 1;
    w.Kouzou.ZoneFactorZ = 1.0;
    w.Kouzou.WindSpeedVo = 34;
    ChooseFirstLoadCodes(w.Kouzou);
    w.Write(Folder);
}
