/*
 * Checks how calculation warnings become rows, an exported text, a window's contents and the
 * message of a stopped run. A TList_KeisanWarning is read together with the building model, which
 * supplies the element's name and the storey count, and the resulting TWarningRow values go on to
 * the export or the window. The model, gDataPath, the scripted dialogs, the installed window, the
 * bound list and the plan jump are global, so a test that changes one has to put it back for the
 * next. Refreshing the list needs a window and a list in place first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "calc/results/parts/keisan_warnings.h"
#include "calc/views/keisan_plan_jump.h"
#include "calc/views/keisan_warning_list.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "platform/exceptions.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace keisan_warning_list_test {

namespace {

class TTempFolder {
public:
    const std::string& Path() const { return fPath; }

private:
    TScratchFolder fFolder;
    // Must stay below fFolder: members are initialised in declaration order, and this initialiser
    // asks the folder for its path.
    std::string fPath = fFolder.Dir();
};

// Stands in for the real window by recording what it was last told. Showing is public so that a
// test can also pretend the window is already open.
class TFakeWarningWindow : public IWarningListWindow {
public:
    void ShowForm() override { Showing = true; }
    void HideForm() override { Showing = false; }
    bool IsShowing() const override { return Showing; }
    void Fill(const std::vector<TWarningRow>& Rows, bool KeepSelection) override {
        Shown = Rows;
        Kept = KeepSelection;
        ++Fills;
    }
    bool Showing = false, Kept = false;
    int Fills = 0;
    std::vector<TWarningRow> Shown;
};

// Gives each test two known warnings and a model with three beams, and empties the model again
// afterwards. The data path is held empty for the length of the test, so an export fails until the
// test sets a folder of its own.
class WarningListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearBuildingModel();
        // Beam number 3 must exist before a row is built, or the row would read "?[3]" in place of
        // "梁[3]".
        for (int i = 0; i < 3; ++i) Model().Beams.Append();
        // The third beam, storey 2, failed check; no element, storey 1, notice.
        fList.AddWarning(113, OfsAddress(kBaseBeam, 3), 2, "", "", 0, -1);
        fList.AddWarning(82, -1, 1, "", "", 1, -1);
    }
    void TearDown() override { ClearBuildingModel(); }
    TList_KeisanWarning fList;
    TScopedGlobal<std::string> fDataPath{gDataPath, std::string()};
};

TEST_F(WarningListTest, RowsCarryStoreyMarkLabelAndColour) {
    const std::vector<TWarningRow> rows = WarningListRows(Model(), fList);
    ASSERT_EQ(rows.size(), 2u);
    // The fourth column joins element, prefix and message with a blank after each of the first two
    // where there is an element, so an empty prefix leaves two blanks after "梁[3]". Without an
    // element one leading blank remains, as in the next row.
    EXPECT_EQ(rows[0].Columns, (std::array<std::string, 6>{"0", "2", "【ＮＧ】", "梁[3]  断面算定応力曲げ判定[長期]", "", "0"}));
    EXPECT_EQ(rows[1].Columns, (std::array<std::string, 6>{"1", "1", "", " 断面係数Zxが0以下", "", "1"}));
    EXPECT_FALSE(rows[0].Red());
    EXPECT_TRUE(rows[1].Red());
    EXPECT_EQ(WarningCountText(2), "２件");
    EXPECT_EQ(WarningCountText(12), "１２件");

    // Storey 0 leaves the column empty; an element the model no longer holds
    // keeps its number.
    fList.AddWarning(113, OfsAddress(kBaseBeam, 9999), 0, "t", "d", 0, -1);
    // Position 2 is the warning just added. The model has three beams, so 9999 finds none and its
    // kind of element shows as "?", with prefix "t" and detail "d" still in their places.
    const TWarningRow r = WarningListRow(Model(), fList, 2);
    EXPECT_EQ(r.Columns[1], "");
    EXPECT_EQ(r.Columns[3], "?[9999] t 断面算定応力曲げ判定[長期]");
    EXPECT_EQ(r.Columns[4], "d");
}

// On a two-storey house a warning of level 3, the roof's, reads Ｒ in the 階
// column, as the plan's level list names it; on a three-storey house level
// 3 is a storey and level 4 the roof.
TEST_F(WarningListTest, TheRoofLevelReadsR) {
    const uint8_t was = Model().Info.FloorCount;
    for (const auto& [storeys, level, shown] : {std::tuple{2, 3, "Ｒ"}, std::tuple{2, 2, "2"}, std::tuple{3, 3, "3"},
                                                 std::tuple{3, 4, "Ｒ"}}) {
        // Set before the row is built, since the row compares the warning's level with this count:
        // with 2 storeys level 3 is the roof, with 3 storeys it is level 4.
        Model().Info.FloorCount = static_cast<uint8_t>(storeys);
        TList_KeisanWarning list;
        list.AddWarning(82, -1, static_cast<uint8_t>(level), "", "", 1, -1);
        EXPECT_EQ(WarningListRow(Model(), list, 0).Columns[1], shown) << storeys << " " << level;
    }
    Model().Info.FloorCount = was;
}

// A wall end that misses a post is a notice: the stop message never lists
// it among the inputs that stopped the run, whatever stopped it.
TEST(StoppedCalculation, ListsTheStoppingRowsAndNoNotice) {
    // This test does not use the fixture, so it empties the model itself.
    ClearBuildingModel();
    const std::string head = "計算を中止しました。\n次の入力が足りないため、計算を続けられません。";
    TList_KeisanWarning missing;
    missing.AddWarning(WarningCode(TCalcWarning::WallEndMissesPost), -1, 1, "", "", 0, -1);
    missing.AddWarning(WarningCode(TCalcWarning::NoFloorArea), -1, 2, "", "", 0, -1);
    missing.AddWarning(WarningCode(TCalcWarning::WallEndMissesPost), -1, 2, "", "", 0, -1);
    std::string said = StoppedCalculationText(Model(), missing);
    // rfind with position 0 can match only at the very start, so this is a prefix check: the
    // heading must be followed at once by the storey 2 row, although a notice stands before it in
    // the list.
    EXPECT_EQ(said.rfind(head + "\n  2階  床面積が取得できない\n", 0), 0u) << said;
    EXPECT_EQ(said.find("壁の端"), std::string::npos) << said;

    // Stopped with no missing input: the last row that can stop a run.
    TList_KeisanWarning other;
    other.AddWarning(113, -1, 1, "", "", 0, -1);
    other.AddWarning(WarningCode(TCalcWarning::WallEndMissesPost), -1, 1, "", "", 0, -1);
    said = StoppedCalculationText(Model(), other);
    // The notice is the last entry here, so taking simply the last row would be wrong; the text
    // has to step back over it to code 113.
    EXPECT_EQ(said.rfind(head + "\n  1階  断面算定応力曲げ判定[長期]\n", 0), 0u) << said;
    EXPECT_EQ(said.find("壁の端"), std::string::npos) << said;

    // Only the notice: nothing to list.
    TList_KeisanWarning notice;
    notice.AddWarning(WarningCode(TCalcWarning::WallEndMissesPost), -1, 1, "", "", 0, -1);
    // With no row to list, the heading's second sentence goes too, and the text ends without a
    // line break.
    EXPECT_EQ(StoppedCalculationText(Model(), notice), "計算を中止しました。");
}

TEST_F(WarningListTest, ExportWritesFourTabbedFieldsPerRowInCp932) {
    TTempFolder root;
    const std::vector<TWarningRow> rows = WarningListRows(Model(), fList);
    // The four fields are storey, mark, text and detail, columns 1 to 4 of a row; the row number
    // and the last column are left out. A tab follows each field, the last included, so an empty
    // detail gives two tabs before the line end.
    const std::string want = "2\t【ＮＧ】\t梁[3]  断面算定応力曲げ判定[長期]\t\t\r\n1\t\t 断面係数Zxが0以下\t\t\r\n";
    EXPECT_EQ(WarningExportText(rows), want);

    EXPECT_FALSE(ExportWarningList(rows));  // no data root
    EXPECT_EQ(ScriptedDialogs().Count(), 1);

    // The trailing slash matters, because the file name is appended to the path as it stands.
    TScopedGlobal<std::string> path(gDataPath, root.Path() + "/");
    // Drops the dialog of the failed export, so that what is read below belongs to this one.
    ScriptedDialogs().Reset();
    std::string written;
    ASSERT_TRUE(ExportWarningList(rows, &written));
    EXPECT_EQ(written, root.Path() + "/構造計算警告リスト.txt");
    std::ifstream in(root.Path() + "/\xe6\xa7\x8b\xe9\x80\xa0\xe8\xa8\x88\xe7\xae\x97\xe8\xad\xa6\xe5\x91\x8a\xe3\x83\xaa\xe3\x82\xb9\xe3\x83\x88.txt",
                     std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Binary mode keeps the \r\n pairs as written. Since these bytes equal the literal and also
    // hold the CP932 mark checked next, the rows are CP932 in memory already.
    EXPECT_EQ(bytes, want);
    // "【ＮＧ】" in CP932.
    EXPECT_NE(bytes.find("\x81\x79\x82\x6d\x82\x66\x81\x7a"), std::string::npos);
    EXPECT_EQ(ScriptedDialogs().LastText(), "出力完了。\r\n[" + written + "]\r\n開きますか？");

    // The folder "gone" was never made, so the file can't be opened. The one dialog must name the
    // full path and must not report completion.
    TScopedGlobal<std::string> bad(gDataPath, root.Path() + "/gone/");
    ScriptedDialogs().Reset();
    EXPECT_FALSE(ExportWarningList(rows));
    ASSERT_EQ(ScriptedDialogs().Count(), 1);
    EXPECT_NE(ScriptedDialogs().LastText().find(root.Path() + "/gone/構造計算警告リスト.txt"), std::string::npos);
    EXPECT_EQ(ScriptedDialogs().LastText().find("出力完了"), std::string::npos);
}

TEST_F(WarningListTest, RefreshShowsAListWithRowsAndClosesAnEmptyOne) {
    // Neither a window nor a list has been set in this test, and refreshing then is an assertion
    // failure, not a silent return. It relies on earlier tests having left none behind.
    EXPECT_THROW(RefreshWarningList(Model(), true, false), EAssertionFailed);
    TFakeWarningWindow w;
    InstallWarningListWindow(&w);
    BindWarningList(&fList);
    RefreshWarningList(Model(), true, false);
    EXPECT_TRUE(w.Showing);
    EXPECT_EQ(w.Shown.size(), 2u);
    EXPECT_FALSE(w.Kept);

    class TJump : public IKeisanPlanJump {
    public:
        void ShowPlanPoint(uint8_t, double, double) override {}
        void ShowWarningOnPlan(const TKeisanWarning& W) override { Codes.push_back(W.Code); }
        std::vector<int> Codes;
    } jump;
    SetKeisanPlanJump(&jump);
    // Row 1 is the second warning, code 82. Row 2 is past the end of a two-row list, so it answers
    // false and the jump is not called, which is why only one code is recorded.
    EXPECT_TRUE(ShowWarningRowOnPlan(1));
    EXPECT_FALSE(ShowWarningRowOnPlan(2));
    SetKeisanPlanJump(nullptr);
    EXPECT_EQ(jump.Codes, std::vector<int>{82});

    // Hiding the form also empties the bound list, here the fixture's own fList, not a copy.
    HideWarningListForm(1);
    EXPECT_FALSE(w.Showing);
    EXPECT_EQ(fList.Count(), 0);
    // Opened by hand, so that the refresh of the now empty list has a window to close.
    w.Showing = true;
    RefreshWarningList(Model(), true, true);
    EXPECT_FALSE(w.Showing);  // nothing to show: closed
    // The window and the list both end with this test, so the global pointers to them are dropped
    // before that.
    DetachWarningList();
    EXPECT_EQ(BoundWarningList(), nullptr);
    InstallWarningListWindow(nullptr);
}

// Arguments are the current row, the row count and whether the key is Up. A row comes back only
// when the move would leave the list: Up from 0 of 3 gives 2, Down from 2 gives 0. A middle row or
// an empty list gives -1, no wrap.
TEST(WarningListKeys, UpAndDownWrapAtTheEnds) {
    EXPECT_EQ(WarningWrapRow(0, 3, true), 2);
    EXPECT_EQ(WarningWrapRow(2, 3, false), 0);
    EXPECT_EQ(WarningWrapRow(1, 3, true), -1);
    EXPECT_EQ(WarningWrapRow(1, 3, false), -1);
    EXPECT_EQ(WarningWrapRow(0, 0, true), -1);
}

TEST(WarningListLayout, LineOneHoldsBoundsAndColumnsInIniOrder) {
    TKolvantaIni ini;
    ini.CalcListPlaces.Add("10,20,600,300,0,40,310,100,1,x");
    const TWarningListLayout l = ReadWarningListLayout(ini);
    EXPECT_EQ(l.Bounds, (std::array<int, 4>{10, 20, 600, 300}));
    // After the four bounds come six widths whose order differs from the columns': the first five
    // go to columns 0, 1, 3, 4 and 5, and the last to column 2. That last one is "x", not a
    // number, and reads as -1.
    EXPECT_EQ(l.Columns, (std::array<int, 6>{0, 40, -1, 310, 100, 1}));
    TKolvantaIni out;
    TWarningListLayout w = l;
    w.Columns[2] = 50;
    StoreWarningListLayout(w, out);
    // Storing uses the same order as reading, so column 2's new width of 50 lands at the end of
    // the line.
    EXPECT_EQ(out.CalcListPlaces[0], "10,20,600,300,0,40,310,100,1,50");
}

// The stop message names each row's level as the plans do: the level above
// the top storey is the roof's, Ｒ階, on a two-storey house (level 3) and on
// a one-storey house (level 2) alike; the storeys keep their numbers.
TEST_F(WarningListTest, TheStopMessageCallsTheRoofLevelRAsItsPlanIs) {
    struct TCase {
        uint8_t Storeys;
        std::vector<std::string> Lines;
    };
    // The storey count is the open building's: the next test finds it as it was.
    TScopedGlobal<Byte> storeys(Model().Info.FloorCount);
    // In the one-storey case levels 2 and 3 both read Ｒ階, so a level more than one above the top
    // storey counts as roof as well. The bracketed detail is passed through unchanged, even where
    // it names 2階.
    for (const TCase& c : {TCase{2, {"  1階  床面積が取得できない", "  2階  水平構面が取得できない（2階床：外周の梁）",
                                     "  Ｒ階  水平構面が取得できない（Ｒ階：軒桁）"}},
                           TCase{1, {"  1階  床面積が取得できない", "  Ｒ階  水平構面が取得できない（2階床：外周の梁）",
                                     "  Ｒ階  水平構面が取得できない（Ｒ階：軒桁）"}}}) {
        SCOPED_TRACE(static_cast<int>(c.Storeys));
        Model().Info.FloorCount = c.Storeys;
        TList_KeisanWarning list;
        list.AddWarning(TCalcWarning::NoFloorArea, -1, 1, "", "", 0, -1);
        list.AddWarning(TCalcWarning::NoDiaphragm, -1, 2, "", "2階床：外周の梁", 0, -1);
        list.AddWarning(TCalcWarning::NoDiaphragm, -1, 3, "", "Ｒ階：軒桁", 0, -1);
        const std::string said = StoppedCalculationText(Model(), list);
        // The line breaks on both sides make it match a whole line, so a storey name inside a
        // bracketed detail can't satisfy it.
        for (const std::string& line : c.Lines) EXPECT_NE(said.find("\n" + line + "\n"), std::string::npos) << said;
    }
}

}  // namespace

}  // namespace keisan_warning_list_test
