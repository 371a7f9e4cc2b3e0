// The immediate command families: each code installed once, never over an
// interactive command, and the frame runs what a family installed.

#include "editor/commands/immediate_commands.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "editor/operations/command_families.h"
#include "editor/commands/sub_menu_click.h"
#include "tests/support/harness/command_harness.h"

namespace {

struct TQuietView : TSubMenuView {
    void ShowOnButtonPanel(TOpeType) override {}
    void ShowFollowUpOnButtonPanel(TOpeType, TOpeType) override {}
    void ReleaseZoomButtons() override {}
};

TEST(ImmediateCommands, EveryFamilyInstallsItsCodesOnce) {
    TImmediateCommandTable table;
    ASSERT_NO_THROW(InstallImmediateCommands(table));
    for (int op = 0; op < cOpeTypeCount; ++op) {
        if (table.Find(static_cast<TOpeType>(op))) {
            EXPECT_FALSE(HasInteractiveCommand(static_cast<TOpeType>(op))) << GetOpeTypeName(op);
        }
    }
    // A code of each family: files, help, settings, automatic layouts, plan
    // edits, clearing, calculation, output.
    for (TOpeType op : {cOpNewData, cOpHelp, cOpGridInp, cOpBeam_Auto, cOpYukaOutl_Del, cOpShikuAllDel, cOpKeisanGo,
                        cOpPDFOut})
        EXPECT_NE(table.Find(op), nullptr) << GetOpeTypeName(op);
    // A family installed a second time names a code already there.
    EXPECT_THROW(InstallHelpCommands(table), std::logic_error);
}

TEST(ImmediateCommands, RefusesCodesThatAreNotImmediate) {
    TImmediateCommandTable table;
    const TImmediateCommand nothing = [](TSubMenuClick&, TOpeType) {};
    EXPECT_THROW(table.Install({cOpColm_Inp}, nothing), std::logic_error);  // interactive
    EXPECT_THROW(table.Install({cOpNone}, nothing), std::logic_error);
    EXPECT_THROW(table.Install({static_cast<TOpeType>(cOpeTypeCount)}, nothing), std::logic_error);
    EXPECT_EQ(table.Find(cOpColm_Inp), nullptr);
    EXPECT_EQ(table.Find(static_cast<TOpeType>(cOpeTypeCount + 5)), nullptr);
}

// A subsystem outside the editor installs a command of its own; the frame
// runs it with the chosen code, and a code without one runs the frame alone.
TEST(ImmediateCommands, FrameRunsTheInstalledCommand) {
    TCommandHarness H;
    TQuietView view;
    TSubMenuClick menu{H.Core, view};
    ASSERT_EQ(menu.ImmediateCommands().Find(cOpDXFOut), nullptr);
    std::vector<TOpeType> ran;
    menu.ImmediateCommands().Install({cOpDXFOut, cOpDXFOut_Page},
                                     [&](TSubMenuClick& M, TOpeType Op) {
                                         EXPECT_EQ(&M, &menu);
                                         ran.push_back(Op);
                                     });
    menu.Click(cOpDXFOut_Page);
    menu.Click(cOpDXFOut);
    menu.Click(cOpDXFOut_One);
    EXPECT_EQ(ran, (std::vector<TOpeType>{cOpDXFOut_Page, cOpDXFOut}));
}

}  // namespace
