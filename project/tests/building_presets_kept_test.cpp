// A _BuildInstitute.ini preset kept from an earlier writer with every field
// away from its default: saving the same choices must still give its bytes,
// and loading it must give every field back (a field left unread would save
// its default, one read into the wrong control another's value).

#include <gtest/gtest.h>

#include <string>

#include "core/masters/master_catalogue.h"
#include "project/building_info_dialog_model.h"
#include "project/building_presets.h"
#include "project/tests/dialog_test_folders.h"

void FillCalcMasters();  // building_info_dialog_test.cpp

namespace {

const char* const kKept = NUPERAKU_FIXTURES "/presets/_BuildInstitute_every_field.ini";
const char* const kName = "全項目";

// Lists the test environment leaves empty get entries of their own, as the
// masters would give them.
void FillEmptyLists(TBuildingInfoDialogModel& m) {
    for (TComboValues* c : {&m.cmbShikuchi, &m.cmbRoofType, &m.cmbCabiH_Gormel, &m.cmbPanel, &m.cmbEnergy})
        if (c->Items.empty())
            for (const char* t : {"甲", "乙"}) c->Add(t, c->Items.size());
}

// The last entry whose text and object name it alone, so that loading by
// either finds it again, and whose object is not the key's default.
void ChooseLast(TComboValues& c, Integer notDefault = -1) {
    for (int i = static_cast<int>(c.Items.size()) - 1; i >= 0; --i) {
        const auto& [text, obj] = c.Items[static_cast<size_t>(i)];
        if (c.IndexOfText(text) == i && c.IndexOfObject(obj) == i && obj != notDefault) {
            c.ItemIndex = i;
            return;
        }
    }
    ADD_FAILURE() << "no entry to choose";
}

void SetEveryField(TBuildingInfoDialogModel& m) {
    int n = 100;
    auto text = [&] { return std::to_string(++n); };
    FillEmptyLists(m);
    m.cmbModule.EditText = "955";
    m.SetFloorText("1");
    for (size_t i = 1; i <= 6; ++i) m.edtBL[i].Text = text();
    for (size_t i = 1; i <= 5; ++i) m.edtFL[i].Text = text();
    for (size_t i = 1; i <= 5; ++i) m.edtCL[i].Text = text();
    for (TComboValues* c : {&m.cmbShikuchi, &m.cmbRoofType, &m.cmbCabiH_Gormel, &m.cmbPanel, &m.cmbEnergy})
        ChooseLast(*c);
    m.chkAllDannetsu.Checked = true;
    m.chkSidingTate.Checked = true;
    m.LayoutRadio = 3;
    m.JointBaseRadio = 2;

    TCalcPageModel& c = m.Calc;
    for (TComboValues& code : c.CodeCombos) ChooseLast(code);
    for (TComboValues* combo : {&c.ZishinZ, &c.FuuVo, &c.ZibanSyu, &c.TouKyuSin, &c.TouKyuFuu, &c.TouKyuSnow})
        ChooseLast(*combo, 0);
    ChooseLast(c.TihyoSodo, 2);
    ChooseLast(c.RoofType, 1);
    // The RC tick is kept on the first route only.
    c.KeisanRute.SelectObject(1);
    for (TComboValues& s : c.Statements) ChooseLast(s);
    for (TEditValues* e : {&c.SekiSetu, &c.SekiJyu, &c.SenDanCo, &c.KyoTaife, &c.HeiZizyu, &c.RC, &c.IntoLossTop,
                           &c.IntoLossBtm, &c.AveBeamH2, &c.AveBeamHR, &c.AveBeamW2, &c.AveBeamWR, &c.DocNo})
        e->Text = text();
    for (TCheckValues* k : {&c.TaSetu, &c.YukiStop, &c.ChkRC, &c.ChkDocNo}) k->Checked = true;
    for (TLossRowValues& row : c.Loss) {
        for (std::string& cell : row.Cells) cell = text();
        row.Uniform = true;
    }
}

class BuildingPresetsKept : public ::testing::Test {
protected:
    void SetUp() override {
        LoadMasterLists();
        FillCalcMasters();
        TDialogTestFolders::MakeDir(fFolders.Project("邸"));
    }
    void TearDown() override { FreeMasterLists(); }
    std::string Saved(const TBuildingInfoDialogModel& m) const {
        const std::string file = fFolders.Root() + "/saved.ini";
        TDialogTestFolders::Remove(file);
        SavePreset(m, file, kName);
        return TDialogTestFolders::Read(file);
    }
    TDialogTestFolders fFolders;
};

TEST_F(BuildingPresetsKept, SavingGivesTheKeptBytesAndLoadingGivesEveryField) {
    TBuildingInfoDialogModel set;
    set.Begin(true, 0, "邸");
    SetEveryField(set);
    const std::string kept = TDialogTestFolders::Read(kKept);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(Saved(set), kept);

    TBuildingInfoDialogModel loaded;
    loaded.Begin(false, 0, "邸");
    FillEmptyLists(loaded);
    LoadPreset(loaded, kKept, kName);
    EXPECT_EQ(Saved(loaded), kept);
    EXPECT_EQ(loaded.spnFloor, 1);
    EXPECT_EQ(loaded.LayoutRadio, 3);
    EXPECT_EQ(loaded.JointBaseRadio, 2);
    EXPECT_TRUE(loaded.Calc.DocNo.Enabled);  // the hand-typed number's tick enables its edit
}

}  // namespace
