// Named views of the perspective: Projection.ini read and written, kinds
// stored by name, the working entry, the changed mark, save, overwrite and
// delete, and the form's preset combo.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/paint_box.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scoped_global.h"
#include "views/pers/persp_presets.h"
#include "views/pers/persp_window.h"
#include "views/ui/persp_form.h"

namespace {

// Fixture that gives the tests a throwaway settings folder and a small building of two columns.
// The scoped members are initialised before the constructor body assigns the globals and destroyed
// after the destructor body, so the window is released while the test's own paths are still in
// force.
class PerspPresetsTest : public ::testing::Test {
protected:
    PerspPresetsTest() {
        gMastDir = std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/";
        SetOpenProjectIniFileForTest("");
        // The folder is named after the running test, so tests in parallel processes do not share
        // one Projection.ini.
        dir = (std::filesystem::temp_directory_path() /
               ("nuperaku_presets_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())))
                  .string();
        // Leftovers of an aborted run would be read as presets, so the folder is emptied first.
        std::filesystem::remove_all(dir);
        // Named but not created: tests that prepare a file call ForceDirectories themselves, and
        // the first-use test needs the folder to be missing.
        gEnviDir = dir + "/UserEnv";
        OpenBuildInfo() = {};
        OpenBuildInfo().FloorCount = 1;
        OpenBuildInfo().BL = {0, 50000, 290000, 0, 0, 0, 0};
        OpenBuildInfo().FL = {0, 55000, 0, 0, 0, 0};
        // Works from the building info, so it must follow the floor count and the BL and FL
        // heights set above.
        DeriveBuildingLevels(Model());
        // Two columns 3640 mm apart, in hundredths of a millimetre. The position also gives the
        // IDs 1 and 364001, which keeps them distinct.
        for (double x : {0.0, 364000.0}) {
            TColmRec col{};
            col.ID = int32_t(x) + 1, col.ColmType = 1, col.FloorLo = 1, col.FloorHi = 2;
            col.Width = col.Depth = 10500, col.Pos = {x, 0};
            Model().Columns.Append(col);
        }
    }
    // Releasing the window can write Projection.ini, as the last test shows, so it comes before
    // the folder is removed; the other order could leave files behind.
    ~PerspPresetsTest() override {
        ReleasePerspectiveWindow();
        QApplication::processEvents();
        std::filesystem::remove_all(dir);
    }
    std::string File() const { return gEnviDir + "/Projection.ini"; }
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    TScopedGlobal<std::string> mast{gMastDir};
    TScopedOpenProjectIniFile ini;
    TScopedGlobal<std::string> envi{gEnviDir};
    TScopedModel M;
    std::string dir;
};

// Counts exact matches, duplicates included, because kinds sharing a name put that name in the
// list several times.
int CountOf(const TStringList& L, const std::string& S) {
    int n = 0;
    for (int i = 0; i < L.Count(); ++i) n += L[i] == S;
    return n;
}

TEST_F(PerspPresetsTest, APresetRoundTripsWithItsCameraAndKindsByName) {
    ASSERT_TRUE(ForceDirectories(gEnviDir));
    {
        // An older file: its view sections go, a section beyond the count stays.
        TMemIniFile old(File());
        old.WriteString("視野", "X", "1");
        old.WriteString("初期位置", "X", "1");
        old.WriteString("名称5", "Name", "古い");
        old.UpdateFile();
    }
    TPerspPresets p;
    p.List.resize(2);
    p.List[0].Name = "新しい設定";
    p.List[1].Name = "東南から";
    p.List[1].Eye = {1000, 2000, 3000};
    p.List[1].Tgt = {0, 500, -250.5};
    p.List[1].SetShown(431, true);  // 通り柱
    p.List[1].SetShown(436, true);  // 役柱
    p.Write(File());

    // Read as a plain ini file, so that a mistake made alike in Write and Read cannot cancel
    // itself out.
    const TMemIniFile raw(File());
    EXPECT_EQ(raw.ReadInteger("名称", "Count", 0), 2);
    EXPECT_EQ(raw.ReadString("名称0", "Name", "?"), "新しい設定");
    EXPECT_EQ(raw.ReadString("名称1", "Name", "?"), "東南から");
    EXPECT_EQ(raw.ReadString("名称1", "Eye", "?"), "1000,2000,3000");
    EXPECT_EQ(raw.ReadString("名称1", "Tgt", "?"), "0,500,-250.5");
    // Kinds are stored by name, not by number: the two marked kinds, 431 and 436, give two names.
    EXPECT_EQ(raw.ReadString("名称1", "表示", "?"), "通り柱,役柱");
    // The default "?" would show if the key were missing, so "" proves it was written empty. The
    // difference matters: an empty list shows nothing, a missing one takes the default kinds.
    EXPECT_EQ(raw.ReadString("名称0", "表示", "?"), "");
    EXPECT_FALSE(raw.SectionExists("視野"));
    EXPECT_FALSE(raw.SectionExists("初期位置"));
    EXPECT_EQ(raw.ReadString("名称5", "Name", "?"), "古い");

    TPerspPresets back;
    back.Read(File(), {}, {});
    ASSERT_EQ(back.ItemCount(), 2);
    EXPECT_EQ(back.List[0].Name, "新しい設定");
    const TPersIni& e = back.List[1];
    EXPECT_EQ(e.Name, "東南から");
    EXPECT_FLOAT_EQ(e.Eye.X, 1000);
    EXPECT_FLOAT_EQ(e.Eye.Y, 2000);
    EXPECT_FLOAT_EQ(e.Eye.Z, 3000);
    EXPECT_FLOAT_EQ(e.Tgt.Z, -250.5f);
    // A name several kinds share marks all of them: 通り柱 is 13, 298 and
    // 431, 役柱 18, 303 and 436.
    int shown = 0;
    for (int k = 0; k < cDrawItemCount; ++k) shown += e.GetShown(k);
    EXPECT_EQ(shown, 6);
    for (int k : {13, 298, 431, 18, 303, 436}) EXPECT_TRUE(e.GetShown(k)) << k;
    // Read by itself selects no preset; in the tests below, Index is 0 after ReadPresets.
    EXPECT_EQ(back.Index, -1);
}

TEST_F(PerspPresetsTest, MissingValuesAndShortListsTakeTheDefaults) {
    ASSERT_TRUE(ForceDirectories(gEnviDir));
    {
        TMemIniFile f(File());
        // Three presets are announced but sections exist for 0 and 1, which leaves preset 2 wholly
        // to the defaults.
        f.WriteInteger("名称", "Count", 3);
        f.WriteString("名称0", "Name", "作業");
        f.WriteString("名称1", "Eye", "1000,2000");  // two items
        f.WriteString("名称1", "Tgt", "1.5m,-x2,3");  // read leniently
        f.WriteString("名称1", "表示", "");
        f.UpdateFile();
    }
    TPerspPresets p;
    p.Read(File(), {}, {});
    ASSERT_EQ(p.ItemCount(), 3);
    // The file's 作業 is not taken over: entry 0 comes back under the working name.
    EXPECT_EQ(p.List[0].Name, "新しい設定");
    // A point with too few items is dropped whole. Neither the 1000 nor the 2000 survives, and X
    // is back at 0 along with the default Z of -20000.
    EXPECT_FLOAT_EQ(p.List[1].Eye.Z, -20000);
    EXPECT_FLOAT_EQ(p.List[1].Eye.X, 0);
    // Stray letters are skipped within a number: "1.5m" gives 1.5 and "-x2" gives -2.
    EXPECT_FLOAT_EQ(p.List[1].Tgt.X, 1.5f);
    EXPECT_FLOAT_EQ(p.List[1].Tgt.Y, -2);
    int shown = 0;
    for (int k = 0; k < cDrawItemCount; ++k) shown += p.List[1].GetShown(k);
    EXPECT_EQ(shown, 0);
    // No section at all: the names of the perspective kinds and every kind
    // sharing one of them.
    for (int k = cPerspKindFirst; k <= cPerspKindLast; ++k) EXPECT_TRUE(p.List[2].GetShown(k)) << k;
    // Kind 13 is marked through the name 通り柱 it shares with 431; kind 0 has no name in the default
    // list.
    EXPECT_TRUE(p.List[2].GetShown(13));
    EXPECT_FALSE(p.List[2].GetShown(0));
}

// A count of billions gives the presets the file holds, or at most a
// hundred default ones, at once.
TEST_F(PerspPresetsTest, AHugeCountIsBoundedByThePresetsTheFileCanHold) {
    ASSERT_TRUE(ForceDirectories(gEnviDir));
    {
        TMemIniFile f(File());
        // The largest signed 32-bit value, so adding one to the count in an int would overflow.
        f.WriteString("名称", "Count", "2147483647");
        f.WriteString("名称0", "Name", "作業");
        f.WriteString("名称150", "Name", "遠い");
        f.UpdateFile();
    }
    TPerspPresets p;
    p.Read(File(), {}, {});
    // The highest section held is 150, so presets 0 to 150 make 151. That exceeds the hundred
    // allowed without sections.
    ASSERT_EQ(p.ItemCount(), 151);
    EXPECT_EQ(p.List[150].Name, "遠い");
    {
        TMemIniFile f(File());
        f.EraseSection("名称150");
        f.UpdateFile();
    }
    // Reading into the same object replaces its list: with section 150 gone, the 151 presets
    // shrink to the default limit of 100.
    p.Read(File(), {}, {});
    EXPECT_EQ(p.ItemCount(), 100);
}

TEST_F(PerspPresetsTest, FirstUseWritesTheWorkingEntryWithTheDefaultCamera) {
    TQPaintBox box(600, 500);
    TPF30P s(Model(), box);
    s.Open(0);
    s.ReadPresets();
    EXPECT_EQ(s.Presets.ItemCount(), 1);
    // The working entry has a name in the list and in the file, but its combo text is empty until
    // a saved view is changed.
    EXPECT_EQ(s.Presets.ItemText(0), "");
    EXPECT_EQ(s.Presets.Index, 0);
    EXPECT_FALSE(s.CanDeletePreset());
    EXPECT_EQ(s.PresetNameOffered(), "新しい設定");
    s.WritePresets();  // makes the missing folder
    const TMemIniFile raw(File());
    EXPECT_EQ(raw.ReadInteger("名称", "Count", 0), 1);
    EXPECT_EQ(raw.ReadString("名称0", "Name", ""), "新しい設定");
    // Section 0 must hold the eye of the live camera, in the same trimmed number format as
    // "1000,2000,3000" in the round trip.
    const TPoint3S eye = s.R.Cam.Eye;
    EXPECT_EQ(raw.ReadString("名称0", "Eye", ""),
              FloatToStrTrim(eye.X) + "," + FloatToStrTrim(eye.Y) + "," + FloatToStrTrim(eye.Z));
    TStringList shown;
    shown.SetCommaText(raw.ReadString("名称0", "表示", ""));
    // Kinds 13, 298 and 431 are all shown and each writes its name, so 通り柱 appears three times
    // even though one entry would mark all three on reading.
    EXPECT_EQ(CountOf(shown, "通り柱"), 3);
    EXPECT_EQ(shown.Count(), 196);  // the 77 perspective names and the kinds sharing them
}

TEST_F(PerspPresetsTest, SaveMarkRecallOverwriteAndDelete) {
    TQPaintBox box(600, 500);
    TPF30P s(Model(), box);
    s.Open(0);
    s.ReadPresets();
    bool answer = true;
    std::string asked;
    // Captured by reference, so changing answer later steers the next question, and asked keeps
    // the last text put to the user.
    s.Confirm = [&](const std::string& Text) {
        asked = Text;
        return answer;
    };
    s.R.Cam.Eye = {1000, 2000, 3000};
    s.R.Cam.Target = {0, 0, 0};
    // Hiding 432 while 431 stays shown gives the preset one kind of each state to bring back.
    s.Patterns.SetShown(432, false);
    ASSERT_TRUE(s.Patterns.IsShown(431));
    ASSERT_TRUE(s.SavePreset("東南から"));
    EXPECT_EQ(s.Presets.ItemCount(), 2);
    EXPECT_EQ(s.Presets.ItemIndex, 1);
    EXPECT_TRUE(s.CanDeletePreset());
    EXPECT_TRUE(asked.empty());

    // A camera move marks the view changed under item 0.
    s.Nav.Move(1000);
    s.Redraw();
    // Item 0 borrows the name of the preset just left and adds the mark. The selection falls back
    // to item 0, which cannot be deleted, while preset 1 keeps its saved camera.
    EXPECT_EQ(s.Presets.ItemText(0), "東南から (変更)");
    EXPECT_EQ(s.Presets.ItemIndex, 0);
    EXPECT_FALSE(s.CanDeletePreset());
    // The next update leaves it alone.
    s.Redraw();
    EXPECT_EQ(s.Presets.ItemIndex, 0);

    // Recalling it brings back its camera and kinds, shown under its name.
    s.Patterns.SetShown(432, true);
    s.ChoosePreset(1);
    EXPECT_FLOAT_EQ(s.R.Cam.Eye.X, 1000);
    EXPECT_FLOAT_EQ(s.R.Cam.Eye.Z, 3000);
    // 432 was switched on just before the recall, so recalling must hide kinds as well as show
    // them.
    EXPECT_FALSE(s.Patterns.IsShown(432));
    EXPECT_TRUE(s.Patterns.IsShown(431));
    EXPECT_EQ(s.Presets.ItemIndex, 1);
    EXPECT_TRUE(s.PresetApplied);

    // The same name again: declined leaves it, confirmed replaces it in place.
    s.R.Cam.Eye = {5000, 6000, 7000};
    answer = false;
    EXPECT_FALSE(s.SavePreset("東南から"));
    EXPECT_EQ(asked, "同じ名称「東南から」があります。上書きしますか？");
    // Declining returns false and leaves the stored eye at 1000, although the live camera already
    // stands at 5000.
    EXPECT_FLOAT_EQ(s.Presets.List[1].Eye.X, 1000);
    answer = true;
    EXPECT_TRUE(s.SavePreset("東南から"));
    EXPECT_EQ(s.Presets.ItemCount(), 2);
    EXPECT_FLOAT_EQ(s.Presets.List[1].Eye.X, 5000);
    EXPECT_FALSE(s.SavePreset(""));

    // Written and read back on the next showing.
    s.WritePresets();
    s.ReadPresets();
    ASSERT_EQ(s.Presets.ItemCount(), 2);
    EXPECT_EQ(s.Presets.ItemText(1), "東南から");
    EXPECT_FLOAT_EQ(s.Presets.List[1].Eye.Y, 6000);
    // Names mark all kinds sharing them, so 432 stays hidden after the round trip only while no
    // stored kind carries its name.
    EXPECT_FALSE(s.Presets.List[1].GetShown(432));
    EXPECT_TRUE(s.Presets.List[1].GetShown(431));

    // Deleting: declined keeps it; confirmed removes it, and the next write
    // leaves its section behind a shorter count.
    s.ChoosePreset(1);
    answer = false;
    // Deletion acts on the current preset, which is why preset 1 is chosen first.
    EXPECT_FALSE(s.DeletePreset());
    EXPECT_EQ(asked, "「東南から」を削除しますか？");
    answer = true;
    EXPECT_TRUE(s.DeletePreset());
    EXPECT_EQ(s.Presets.ItemCount(), 1);
    EXPECT_EQ(s.Presets.ItemIndex, 0);
    s.WritePresets();
    const TMemIniFile raw(File());
    // The count ends the list: a section at or beyond it may hold an old preset and must not be
    // taken for a live one.
    EXPECT_EQ(raw.ReadInteger("名称", "Count", 0), 1);
    EXPECT_EQ(raw.ReadString("名称1", "Name", ""), "東南から");
}

TEST_F(PerspPresetsTest, AKindThePatternDoesNotAllowStaysHidden) {
    TQPaintBox box(600, 500);
    TPF30P s(Model(), box);
    s.Open(0);
    s.ReadPresets();
    TDrawPtnParam p;
    // The parameters are fetched, changed and put back, so the fields other than Enabled and
    // Visible keep their values.
    s.Patterns.GetDrawPattern(432, p);
    p.Enabled = false;
    p.Visible = false;
    s.Patterns.Patterns.SetParam(s.Patterns.PatternIndex, 432, p);
    TPersIni all;
    all.Name = "全部";
    for (int k = cPerspKindFirst; k <= cPerspKindLast; ++k) all.SetShown(k, true);
    // ReadPresets left the working entry alone in the list, so the appended preset has index 1.
    s.Presets.List.push_back(all);
    s.ChoosePreset(1);
    // The preset asks for 432, but the current pattern has it disabled and the pattern wins; 431,
    // allowed by both, is shown.
    EXPECT_FALSE(s.Patterns.IsShown(432));
    EXPECT_TRUE(s.Patterns.IsShown(431));
}

TEST_F(PerspPresetsTest, TheFormsComboSavesAndTheReleaseWritesTheFile) {
    ShowPerspectiveWindow(nullptr, Model(), 0);
    TPerspectiveForm* f = PerspectiveWindow();
    ASSERT_NE(f, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(f->cmbName1->count(), 1);
    EXPECT_EQ(f->cmbName1->itemText(0), QString());
    EXPECT_FALSE(f->btnDel->isEnabled());
    std::string offered;
    // Answers in place of the user. Name comes in holding the offered text and goes out holding
    // the chosen one; returning true accepts it.
    f->AskPresetName = [&](std::string& Name) {
        offered = Name;
        Name = "正面";
        return true;
    };
    f->btnSave->click();
    EXPECT_EQ(offered, "新しい設定");
    ASSERT_EQ(f->cmbName1->count(), 2);
    EXPECT_EQ(f->cmbName1->currentIndex(), 1);
    EXPECT_EQ(f->cmbName1->itemText(1), QStringLiteral("正面"));
    EXPECT_TRUE(f->btnDel->isEnabled());
    // Found by its Qt object name, so renaming the button makes findChild return null here. No
    // redraw is called by the test: the click itself must bring the combo to the changed mark.
    f->findChild<QToolButton*>(QStringLiteral("SpeedButton8"))->click();  // 前に移動
    EXPECT_EQ(f->cmbName1->currentIndex(), 0);
    EXPECT_EQ(f->cmbName1->itemText(0), QStringLiteral("正面 (変更)"));
    EXPECT_FALSE(f->btnDel->isEnabled());
    // Released with the project: the presets are not lost.
    ReleasePerspectiveWindow();
    // The test never writes the presets itself, so the file must come from the release. Its count
    // of 2 is the working entry plus 正面.
    const TMemIniFile raw(File());
    EXPECT_EQ(raw.ReadInteger("名称", "Count", 0), 2);
    EXPECT_EQ(raw.ReadString("名称1", "Name", ""), "正面");
}

}  // namespace
