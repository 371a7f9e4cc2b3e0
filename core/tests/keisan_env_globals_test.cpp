/*
 * Checks that settings saved to a project folder reach the global variables. The test fills a
 * settings record, saves it, makes that folder the open project and calls LoadCalcEnvGlobals with
 * a calculation kind. Switches, distances and decimals are checked after the first load, and the
 * drawing text size after a load for each of two kinds.
 */
#include "core/keisan/keisan_env_globals.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scoped_global.h"

namespace {

// The index of a key in the allowable-stress report's vertical-load units.
size_t KajyuuIndex(const char* Key) {
    // The index is used on KyoSta_Kajyuu, so the test relies on that array following the entry
    // order of section 7.
    const TStaUnitSection& s = StaUnitSections[7];
    for (size_t i = 0; i < s.Count; ++i)
        if (std::strcmp(s.Entries[i].Key, Key) == 0) return i;
    // ADD_FAILURE does not end the test: a missing key is reported and entry 0 is used instead.
    ADD_FAILURE() << "no key";
    return 0;
}

TEST(KeisanEnvGlobals, MirrorTheProjectSettingsForItsCalculationKind) {
    TScratchFolder project, master;
    TKeisanEnv env;
    env.LoadFromIni("", "", "");
    env.NValueZatuWall = true;
    env.HiuchiKuga = 0;
    env.WallLineDist = 3456.5;
    env.Mitsu = 2;
    env.MitsuDist = 12.5;
    env.EccentWallCompEffic = true;
    env.KyoSta_OuryokuSiz = 3.5;
    env.HekSta_OuryokuSiz = 2.25;
    // Shear, bending and deflection get different decimals, so {4, 1, 3} below also proves their
    // order in gOuryokuDecimals.
    env.KyoSta_Kajyuu[KajyuuIndex("(応力図及び断面検定比図)_最大値(せん断)")].Decimals = 4;
    env.KyoSta_Kajyuu[KajyuuIndex("(応力図及び断面検定比図)_最大値(曲げ)")].Decimals = 1;
    env.KyoSta_Kajyuu[KajyuuIndex("(応力図及び断面検定比図)_最大値(たわみ)")].Decimals = 3;
    env.SaveToIni(project.Dir());

    TScopedOpenProjectDir data(project.Dir());
    TScopedGlobal<std::string> est(gEstablishmentDir, master.Dir());
    TScopedGlobal<std::string> mast(gMastDir, master.Dir());
    TScopedGlobal<uint8_t> g1(gNValueZatuWall);
    TScopedGlobal<int32_t> g2(gHiuchiKuga), g3(gMitsu);
    TScopedGlobal<double> g4(gWallLineDist), g5(gMitsuDist), g6(gDrawTextSize);
    TScopedGlobal<std::array<int32_t, 3>> g7(gOuryokuDecimals);
    TScopedGlobal<uint8_t> g8(gEccentWallCompEffic);
    LoadCalcEnvGlobals(2);
    EXPECT_EQ(gNValueZatuWall, 1);
    EXPECT_EQ(gHiuchiKuga, 0);
    EXPECT_DOUBLE_EQ(gWallLineDist, 3456.5);
    EXPECT_EQ(gMitsu, 2);
    EXPECT_DOUBLE_EQ(gMitsuDist, 12.5);
    EXPECT_EQ(gOuryokuDecimals, (std::array<int32_t, 3>{4, 1, 3}));
    EXPECT_EQ(gEccentWallCompEffic, 1);
    EXPECT_DOUBLE_EQ(gDrawTextSize, 2.25);  // wall-quantity kind: its report's size
    // The same saved file is loaded for kind 1, so the size moves from the HekSta value 2.25 to
    // the KyoSta value 3.5.
    LoadCalcEnvGlobals(1);
    EXPECT_DOUBLE_EQ(gDrawTextSize, 3.5);
}

}  // namespace
