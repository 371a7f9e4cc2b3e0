// A fresh program folder and a new project on the allowable-stress route:
// the calculation page refuses for the roofing master, which ships without
// rows, opens the master editor on its page, takes the row typed there, and
// the calculation then runs to its report.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "calc/driver/keisan_driver.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_env.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/ui/master_editor_dialog.h"
#include "editor/plan/editor_settings.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/ui/qt_text.h"
#include "project/calc_page_model.h"
#include "report/tags/allowable_stress_quantities.h"
#include "report/tags/horizontal_force_quantities.h"
#include "report/tags/horizontal_force_tags.h"
#include "report/composition/tag_expansion.h"
#include "report/tests/allowable_route_stand_ins.h"
#include "report/ui/report_window.h"
#include "tests/support/houses/two_storey_box_house.h"
#include "tests/support/scoped_global.h"
#include "tests/support/shell_output.h"
#include "tests/support/test_results.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own program folder, copied whole from the shipped data, so what the master
// editor saves lands in the copy and the next test starts again with a roofing master without
// rows. The program-wide paths, lists, dialog service and report tables are set up on that copy
// and taken down again afterwards.
class FreshInstall : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(NUPERAKU_SOURCE_DIR) / "data/program", fProgram.Dir(), fs::copy_options::recursive);
        fs::create_directories(fs::path(fProgram.Dir()) / "Data/new");
        // The paths come first: the master lists load from the folders they name, and the hardware
        // path below is built from gMetalDir.
        InitProgramGlobals(fProgram.Dir(), {});
        ReloadMasterLists();
        fMetal.emplace(gMetalPath, gMetalDir + "汎用金物");
        for (TList_MastGeneral* l : {gMastMetal.get(), gMastMetalSize.get()}) l->LoadFromFolder(gMetalPath);
        for (TList_MetalData* l : {gMastBeamMetal.get(), gMastColmMetal.get()}) l->LoadFromFolder(gMetalPath);
        fDataDir.emplace(fProgram.Path() + "Data/new");
        SetDialogService(&fDialogs);
        InstallAllowableStressChapterQuantities();
        InstallHorizontalForceChapterQuantities();
        InstallAllowableStressTable2();
        InstallStandInAllowableRoute();
        TestResults().Clear();
        TestResults().SetAuxFlag(0);
    }
    // The dialog service goes back to null here because fDialogs is a member and dies with the
    // fixture. fDataDir and fMetal put their globals back only after this body has run, when the
    // members are destroyed in reverse order of declaration.
    void TearDown() override {
        SetCalcMasterEditor(nullptr);
        RemoveStandInAllowableRoute();
        for (const uint8_t c : {7, 9, 10, 13}) SetChapterQuantityTable(cAllowableStressReport, c, nullptr);
        SetAllowableStressTable2({});
        TestResults().Clear();
        SetDialogService(nullptr);
        FreeMasterLists();
        FreeProgramGlobals();
    }

    // Declared first and so destroyed last, after the members whose paths lie inside it.
    TScratchFolder fProgram;
    TScriptedDialogs fDialogs;
    std::optional<TScopedGlobal<std::string>> fMetal;
    std::optional<TScopedOpenProjectDir> fDataDir;
};

TEST_F(FreshInstall, RoofingRowEnteredFromTheRefusalLetsRouteOneRunToItsReport) {
    TKeisanEnv env;
    env.LoadFromIni(gMastDir, "", gEstablishmentDir);
    TDataWorkFile work;
    work.Read("");
    // Set before the page is loaded, since the page takes its route from these settings. Route 1
    // has to come back unchanged from SaveTo below.
    work.Kouzou.KeisanRoute = 1;
    TCalcPageModel page;
    page.FillFixedLists(TCalcMasters::ProgramWide());
    page.LoadFromProject(env, work, gMetalPath, 2, true);
    // The designer takes the first entry wherever one is offered.
    for (TComboValues& c : page.CodeCombos)
        if (!c.Selected() && !c.Items.empty()) c.ItemIndex = 0;
    for (TComboValues* c : {&page.ZishinZ, &page.FuuVo, &page.TihyoSodo, &page.ZibanSyu, &page.RoofType,
                            &page.TouKyuSin, &page.TouKyuFuu, &page.TouKyuSnow})
        if (!c->Selected() && !c->Items.empty()) c->ItemIndex = 0;
    // The loops above leave a combo without items unselected. If the shipped master had a row, the
    // first one would have been chosen and CheckOk would have nothing to refuse.
    ASSERT_TRUE(page.Code("cmbKeisan_RosuF").Items.empty());

    // The refusal offers the editor; the row is typed into its page there.
    SetCalcMasterEditor([](int Page) { return ShowMasterEditor(nullptr, 1, Page) == mrOk; });
    // Stays -1 if the timer never finds a visible editor, so the check for page 39 below also
    // proves that the editor was shown.
    int shownPage = -1;
    // EditEmptyMaster does not return until the editor is closed, so the typing is queued
    // beforehand. The timer fires once an event loop runs, which is the dialog's own, because the
    // scripted answer to the refusal needs none.
    QTimer::singleShot(0, [&shownPage] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = dynamic_cast<TMF000*>(w);
            if (!dlg || !dlg->isVisible()) continue;
            shownPage = dlg->curPage();
            dlg->findChild<QLineEdit*>("edtRosuFuki_Name")->setText(ToQString("瓦葺き"));
            dlg->findChild<QLineEdit*>("edtRosuFuki_Symbol")->setText("K1");
            dlg->findChild<QLineEdit*>("edtRosuFuki_param1")->setText("1600");
            // The click puts the typed row into the editor's list. SaveAndClose then writes the
            // masters and ends the dialog, which lets ShowMasterEditor return mrOk to the page.
            dlg->btnAdd->click();
            dlg->SaveAndClose();
        }
    });
    fDialogs.QueueAnswer(mrYes);
    std::string missing;
    int open = -1;
    // A refusal reports the control that stopped it in missing and, after the Yes, the editor page
    // to open in open.
    EXPECT_FALSE(page.CheckOk(2, &missing, &open));
    EXPECT_EQ(missing, "cmbKeisan_RosuF");
    EXPECT_NE(fDialogs.LastText().find("[屋根ふき材]のマスターに登録がありません。"), std::string::npos)
        << fDialogs.LastText();
    ASSERT_EQ(open, 39);
    ASSERT_TRUE(page.EditEmptyMaster(open, TCalcMasters::ProgramWide()));
    EXPECT_EQ(shownPage, 39);

    // Written in CP932 (瓦葺き: 8a a2 95 98 82 ab) and read back.
    std::ifstream in(fs::path(fProgram.Dir()) / "Master/QMT/MastRosuFuki.CSV", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The row starts right after a line end with code 0, the first code of an empty master,
    // followed by the name in its file encoding.
    EXPECT_NE(bytes.find("\r\n0,\x8a\xa2\x95\x98\x82\xab,"), std::string::npos) << bytes;
    // A list of its own, loaded from the disk, so the check does not pass merely on rows the
    // program still holds in memory.
    TList_MastGeneral back("\\MastRosuFuki.CSV");
    back.LoadFromFolder(gMastZaiDir);
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.Get(0)->Name, "瓦葺き");
    EXPECT_EQ(back.Get(0)->GetText(0), "K1");
    EXPECT_DOUBLE_EQ(back.Get(0)->GetFloat(0), 1600);

    // Back on the page the combo offers the row; the page is confirmed.
    TComboValues& roofing = page.Code("cmbKeisan_RosuF");
    ASSERT_EQ(roofing.Items.size(), 1u);
    EXPECT_EQ(roofing.Items[0].first, "瓦葺き");
    roofing.ItemIndex = 0;
    // Forgets the refusal, so the text printed on a failure belongs to this second check.
    fDialogs.Reset();
    ASSERT_TRUE(page.CheckOk(2, &missing, &open)) << fDialogs.LastText();
    page.SaveTo(work.Kouzou, 2);
    EXPECT_EQ(work.Kouzou.KeisanRoute, 1);
    // The row has code 0 in the file and index 0 in the combo, so this value does not tell which
    // of the two is stored.
    EXPECT_EQ(work.Kouzou.RoofingMaterial, 0);
    work.Write(gDataDir);

    // The allowable-stress calculation on these settings runs to its report.
    TTwoStoreyBoxHouse h;
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.Warnings)) << fDialogs.LastText();
    auto w = std::make_unique<TFKOZ10>(nullptr, Model(), TestResults(), 1);
    w->show();
    QApplication::processEvents();
    ASSERT_GT(w->State().Kijun.Paper.PageCount, 1);
    // Written inside the scratch folder, so it goes away with the fixture.
    const std::string pdf = fProgram.Path() + "report.pdf";
    ASSERT_TRUE(w->WritePdf(pdf)) << fDialogs.LastText();
    // Needs the pdftotext tool on the path. Its error output is dropped, so without the tool the
    // text is empty and both headings below are reported as not found.
    const std::string text = ShellOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    for (const char* s : {"構造計算書", "屋根葺き材の検討"})
        EXPECT_NE(text.find(PathToUtf8(s)), std::string::npos) << s;
}

}  // namespace
