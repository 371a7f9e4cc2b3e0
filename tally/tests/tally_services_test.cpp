/*
 * Drives the tally's service functions through fake implementations of the two interfaces they
 * call, ITallyForms for dialogs and ITallyEditorServices for member numbers. Each fake is
 * installed for the length of a test, and calls made before the install show what happens with
 * none present: the NC run throws, the machining number is empty.
 */
#include <gtest/gtest.h>

#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "tally/tally_services.h"
#include "tally/tests/tally_fixture.h"

namespace {

struct TFakeForms : ITallyForms {
    bool answer = true;
    int dialogs = 0, launchers = 0;
    bool ShowStockDialogForNc(const BuildingModel&) override {
        ++dialogs;
        return answer;
    }
    void ShowLauncherForNc(const BuildingModel&) override { ++launchers; }
};

struct TFakeEditor : ITallyEditorServices {
    std::string GetMemberNumberText(Integer Id) override {
        return Id == 7 ? "一二三四五六七八九十壱" : "";  // 22 bytes
    }
    void UpdateMemberInfo() override {}
};

class TallyServicesTest : public TallyTest {
protected:
    // The member initializer runs before the body, so the folder created is the one below fRoot.
    TallyServicesTest() : fDebug(gDebugDir, fRoot.Path() + "_Debug/") { ForceDirectories(gDebugDir); }
    TScopedGlobal<std::string> fDebug;
};

TEST_F(TallyServicesTest, TheNcWritersTallyRunsAfterOkAndShowsTheLauncherOnlyWithTheMarker) {
    EXPECT_THROW(RunTallyForNcOutput(Model()), EServiceNotAvailable);
    TFakeForms forms;
    TScopedInstall<ITallyForms> install(SetTallyForms, &forms);
    forms.answer = false;
    EXPECT_FALSE(RunTallyForNcOutput(Model()));
    EXPECT_EQ(forms.dialogs, 1);

    // A record the NC writer handed in for a member the model lacks is
    // dropped by the stock assignment: nothing left to cut.
    TPreData r = Line(0, 0);
    r.MasterIndex = 6000001;
    AddOrMergePreData(r);
    forms.answer = true;
    EXPECT_TRUE(RunTallyForNcOutput(Model()));
    EXPECT_EQ(gPreDataList->Count(), 0);
    EXPECT_EQ(forms.launchers, 0);
    // The marker is an empty file, so its presence alone brings up the launcher.
    SaveFileBytes(gDebugDir + "Debug_SyukeiNC", "");
    EXPECT_TRUE(RunTallyForNcOutput(Model()));
    EXPECT_EQ(forms.launchers, 1);
}

TEST_F(TallyServicesTest, MachiningNumbersComeFromTheEditorCutTo20Bytes) {
    EXPECT_EQ(TallyMachiningNumber(7), "");
    TFakeEditor editor;
    TScopedInstall<ITallyEditorServices> install(SetTallyEditorServices, &editor);
    // Eleven characters of two bytes make 22 bytes; the cut at 20 drops the last character whole.
    EXPECT_EQ(TallyMachiningNumber(7), "一二三四五六七八九十");
    EXPECT_EQ(TallyMachiningNumber(8), "");
}

}  // namespace
