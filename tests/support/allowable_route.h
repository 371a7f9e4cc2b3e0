#pragma once

// The allowable-stress route chosen on the project's calculation page as a
// user fills it: every code the page leaves unchosen (the wall frames' loads,
// which the route needs) at its first entry, seismic zone factor 1 and a
// base wind speed of 34 m/s.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "core/keisan/keisan_env.h"
#include "core/paths/program_paths.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/string_list.h"
#include "project/calc_page_model.h"

// One roofing product in the program's roofing master, as the designer
// enters it before an allowable-stress calculation of a roofed house: the
// shipped master holds none, and the uplift capacity is the product's.
inline void EnterTestRoofingProduct() {
    TStringList rows;
    rows.Add("10003");
    rows.Add("1");
    rows.Add("0,試験用屋根材,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,R1,,,,,2400,0,0,0,0,0,0,0,0,0");
    rows.SaveToFile(gMastDir + "/QMT/MastRosuFuki.CSV");
}

// The route chosen on the project's calculation page as a user fills it:
// Choices (when given) made first, then every code the page leaves
// unchosen at its first entry, seismic zone factor 1 and a base wind speed
// of 34 m/s, and the page confirmed and saved.
// Storeys: the building's, whose rows the page shows.
inline void FillCalculationPage(uint8_t Route, const std::function<void(TCalcPageModel&)>& Choices = {},
                                int Storeys = 2) {
    TKeisanEnv env;
    env.LoadFromIni(gMastDir, gDataDir, gEstablishmentDir);
    TDataWorkFile work;
    work.Read(gDataDir);
    TCalcPageModel p;
    p.FillFixedLists(TCalcMasters::ProgramWide());
    p.LoadFromProject(env, work, gMetalDir + "汎用金物", Storeys, false);
    ASSERT_TRUE(p.KeisanRute.SelectObject(Route));
    p.UpdateCalcControls(Storeys, false);
    if (Choices) {
        Choices(p);
        if (::testing::Test::HasFatalFailure()) return;
    }
    for (TComboValues& v : p.CodeCombos)
        if (!v.Selected() && !v.Items.empty() && v.Visible) v.ItemIndex = 0;
    ASSERT_TRUE(p.ZishinZ.SelectText("1"));
    ASSERT_TRUE(p.FuuVo.SelectText("34"));
    ScriptedDialogs().Reset();
    ASSERT_TRUE(p.CheckOk(Storeys)) << ScriptedDialogs().LastText();
    p.SaveTo(work.Kouzou, Storeys);
    work.Write(gDataDir);
}

inline void ChooseAllowableRoute() { FillCalculationPage(cCalcKindAllowable); }
