// The drawing types, the drawing settings' patterns and their grid cells.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/shapes/drawing_styles.h"
#include "dialogs/drawing_settings_model.h"
#include "dialogs/drawing_types_model.h"
#include "dialogs/pattern_grid_model.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "tests/support/folder_tree.h"
#include "tests/support/scratch_folder.h"

namespace drawing_settings_model_test {

namespace {

// Members are initialised in the order they are declared, so folder must stay above path, which
// asks it for the directory. The destructor body runs before the members are destroyed, so the
// owner's permissions are back by the time folder's own destructor runs.
struct TTempFolder {
    TScratchFolder folder;
    std::string path = folder.Dir();
    ~TTempFolder() {
        // The overload with an error code reports failure through ec, where the other one would
        // throw out of a destructor; the result is ignored.
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
    }
    void Write(const std::string& Name, const std::vector<std::string>& Lines) const {
        TStringList l;
        for (const std::string& s : Lines) l.Add(s);
        l.SaveToFile(path + "/" + Name);
    }
    // The tree is looked up by the file name with a leading slash, and the content comes back with
    // its line ends, so a test can check for "\r\n" itself.
    std::string Bytes(const std::string& Name) const { return FolderTree(path)["/" + Name]; }
};

// Puts the lines straight into the ini object, so the tests that build one with an empty file name
// need no file on disk.
void Fill(TMemIniFile& Ini, const std::vector<std::string>& Lines) {
    TStringList l;
    for (const std::string& s : Lines) l.Add(s);
    Ini.SetStrings(l);
}

// Gives the whole ini back as text lines, headers and blank lines included, so one comparison
// covers the order of the keys as well as their values.
std::vector<std::string> Lines(const TMemIniFile& Ini) {
    TStringList l;
    Ini.GetStrings(l);
    std::vector<std::string> out;
    for (int i = 0; i < l.Count(); ++i) out.push_back(l[i]);
    return out;
}

}  // namespace

// Add takes the name and the value by reference and turns the name into its stored form in the
// caller's variable. The escapes are needed because a Val entry is itself one comma-separated
// line: a plain "a,b" would read back as two fields, and a line break would end the entry.
TEST(DrawingTypes, CommaAndLineBreakAreStoredAsEscapesAndShownPlain) {
    TMemIniFile ini("");
    Fill(ini, {"[ﾊﾟﾀｰﾝﾘｽﾄ]", "LastID=3", "Count=1", "ID0=2", "Val0=0,寸法,%W%,0"});
    TDrawTypesModel m;
    m.Load(ini);
    std::string name = "a,b", value = "%W%×%H%\r\n%L%";
    m.Add(1, name, value, 2);
    EXPECT_EQ(name, "a%CM%b");  // the edits show the stored form
    ASSERT_EQ(m.Count(), 2);
    // A row holds identifier, alignment, name, text and enclosure. The identifier is the LastID
    // that was read: LastID=3 gives the new type 3, and the counter then moves to 4, so LastID is
    // the next number to hand out and not the last one used.
    const auto row = m.Row(1);
    EXPECT_EQ(row[0], "3");
    EXPECT_EQ(row[1], "1");
    EXPECT_EQ(row[2], "a,b");
    EXPECT_EQ(row[3], "%W%×%H%\r\n%L%");
    EXPECT_EQ(row[4], "2");
    EXPECT_EQ(m.NextID(), 4);
    m.Save(ini);
    // The stored order is alignment, name, text, enclosure. The two characters "\r\n" become the
    // single escape %CR%.
    EXPECT_EQ(ini.ReadString("ﾊﾟﾀｰﾝﾘｽﾄ", "Val1", ""), "1,a%CM%b,%W%×%H%%CR%%L%,2");
    EXPECT_EQ(ini.ReadInteger("ﾊﾟﾀｰﾝﾘｽﾄ", "ID1", -1), 3);
    EXPECT_EQ(ini.ReadInteger("ﾊﾟﾀｰﾝﾘｽﾄ", "LastID", -1), 4);
    // Read back, the value is on two lines again.
    TDrawTypesModel again;
    again.Load(ini);
    TDrawTypesModel::TEdits e;
    // Select fills the edits with a mix of forms: the text has its line break back, while the name
    // keeps %CM% for the comma.
    ASSERT_TRUE(again.Select(1, e));
    EXPECT_EQ(e.Value, "%W%×%H%\r\n%L%");
    EXPECT_EQ(e.Name, "a%CM%b");
    EXPECT_EQ(e.Align, 1);
    EXPECT_EQ(e.Frame, 2);
    // A memo's bare LF is one line break too.
    std::string n2 = "x", v2 = "1\n2";
    again.Add(0, n2, v2, 0);
    again.Save(ini);
    EXPECT_EQ(ini.ReadString("ﾊﾟﾀｰﾝﾘｽﾄ", "Val2", ""), "0,x,1%CR%2,0");
}

// The なし entry takes identifier 0 and not the counter's 5, yet the counter still goes up by one,
// from 5 to 6.
TEST(DrawingTypes, AnEmptyListOpensWithNashiAndSavesItWithTheNextIdentifierRaised) {
    TMemIniFile ini("");
    Fill(ini, {"[ﾊﾟﾀｰﾝﾘｽﾄ]", "LastID=5", "Count=0"});
    TDrawTypesModel m;
    m.Load(ini);
    ASSERT_EQ(m.Count(), 1);
    EXPECT_EQ(m.Row(0)[2], "なし");
    m.Save(ini);
    // The new entry is saved with three fields, the text empty and no enclosure; the last, empty
    // string is the blank line after the section.
    EXPECT_EQ(Lines(ini), (std::vector<std::string>{"[ﾊﾟﾀｰﾝﾘｽﾄ]", "LastID=6", "Count=1", "ID0=0", "Val0=0,なし,", ""}));
    // A missing section: the same, from LastID 0.
    TMemIniFile none("");
    Fill(none, {});
    // The model is used again on purpose: its counter stood at 6, so a result of 1 shows that Load
    // starts afresh and keeps nothing from the list before.
    m.Load(none);
    EXPECT_EQ(m.NextID(), 1);
    // The settings dialog's type list holds なし with identifier 0.
    const auto names = ReadDrawTypeNames(none);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].Name, "なし");
    EXPECT_EQ(names[0].ID, 0);
}

// Change works on the entry last chosen with Select. Before any selection it returns false and
// leaves the list alone.
TEST(DrawingTypes, ChangeNeedsASelectionAndKeepsTheIdentifier) {
    TMemIniFile ini("");
    Fill(ini, {"[ﾊﾟﾀｰﾝﾘｽﾄ]", "LastID=9", "Count=2", "ID0=4", "Val0=0,甲,%W%,0", "ID1=7", "Val1=2,乙,%H%"});
    TDrawTypesModel m;
    m.Load(ini);
    EXPECT_EQ(m.Row(1)[4], "0");  // three fields: enclosure 0
    std::string name = "丙", value = "%L%";
    EXPECT_FALSE(m.Change(0, name, value, 0));
    EXPECT_EQ(m.Row(0)[2], "甲");
    TDrawTypesModel::TEdits e;
    ASSERT_TRUE(m.Select(1, e));
    EXPECT_EQ(e.Align, 2);
    // An alignment of -1 is stored as 0; the 2 that the entry had before is not kept.
    EXPECT_TRUE(m.Change(-1, name, value, 1));
    // Only the text of the entry is replaced. Identifier 7 stays and the counter stays at 9, since
    // no new number is handed out.
    EXPECT_EQ(m.Type(1).ID, 7);
    EXPECT_EQ(m.Type(1).Text, "0,丙,%L%,1");
    EXPECT_EQ(m.NextID(), 9);
}

// The palette is a flat array laid out in rows of cMacroPaletteColumns; 255 marks a cell without a
// button and has an empty text. Captions and texts are looked up by macro code, not by position,
// and the codes go beyond the number of buttons: 33 is valid with 31 buttons.
TEST(DrawingTypes, PaletteHoldsThirtyOneMacrosInElevenRows) {
    int buttons = 0;
    for (uint8_t c : cMacroPaletteCodes)
        if (c != 255) ++buttons;
    EXPECT_EQ(buttons, 31);
    EXPECT_EQ(cMacroPaletteCodes.size() / cMacroPaletteColumns, 11u);
    EXPECT_EQ(MacroCaption(cMacroPaletteCodes[4]), "壁倍率");
    EXPECT_EQ(MacroText(8), "%壁倍率%");
    EXPECT_EQ(MacroText(30), "%倍率%");
    EXPECT_EQ(MacroCaption(33), "許容せん断耐力ΔQa");
    EXPECT_EQ(MacroText(255), "");
}

// BuildItemRows returns indexes into DrawItems, in the order the grid shows them. Register writes
// one key for each row, so the 110 of kind 0 comes back in the key count of the register test
// below.
TEST(DrawingSettings, RowListsOfTheThreeKinds) {
    EXPECT_EQ(BuildItemRows(0).size(), 110u);
    EXPECT_EQ(BuildItemRows(1).size(), 87u);
    EXPECT_EQ(BuildItemRows(2).size(), 28u);
    EXPECT_EQ(std::string(DrawItems[BuildItemRows(0).front()].Name), "通り芯");
    EXPECT_EQ(std::string(DrawItems[BuildItemRows(2).back()].Name), "火打ち");
}

// Fields are counted from 1. For item 7, "1,2,3,4,5,6" has its 6 moved to field 7 and the line
// width 3 from field 3 copied into field 6. Where the later fields are empty they get defaults,
// such as 10 in field 7. Item 107 with the single field "1" is first lengthened to seven fields,
// after which field 4 becomes 0 and field 7 becomes 10.
TEST(DrawingSettings, OldValuesAreUpgradedOnReading) {
    struct {
        int Item;
        const char* Stored;
        const char* Read;
    } cases[] = {
        // A pitch in field 6 moves to 7; the line width comes into 6.
        {7, "1,2,3,4,5,6,,,,,,,,,", "1,2,3,4,5,3,6,,,,,,,,"},
        {7, "1,2,3,,,,,,,,,,,,", "1,2,3,0,2,3,10,,,,,,,,"},
        {29, "1,2,3,,,,,,,,,,,,", "1,2,3,1,2,3,1,,,,,,,,"},
        {126, "0,0,1,,,,,,,,,,,,", "0,0,1,1,,,,,,,,,,,"},
        {14, "0,0,1,,,,", "0,0,1,,,,"},  // no rule: unchanged
        {107, "1", "1,,,0,,,10"},          // too short: padded first
    };
    for (const auto& c : cases) EXPECT_EQ(UpgradePatternValue(c.Item, c.Stored), c.Read) << c.Item << c.Stored;
}

// The second argument of Load is a set of bits: 4 brings up tab 2, and 2 | 4 brings up tabs 1 and
// 2. The third is the kind and the fourth the pattern to open.
TEST(DrawingSettings, OpeningShowsDefaultsNamesAndOnlyTheWallQuantityTab) {
    TTempFolder dir;
    // Keys count from 1 and the model's lists from 0, so 名称2 and ID2 land in entry 1. Section
    // No.01 has rows but no 名称1, so its pattern is still listed as 未設定, and its missing ID1 reads
    // as 0.
    dir.Write("作図環境_壁量.ini", {"[名称]", "名称2=壁量図", "[ID]", "ID2=11", "[No.01]", "通り柱=1,0,1,0,0,0,,,,,,,,,",
                                "勝手=9"});
    TDrawingSettingsModel m;
    m.Load(dir.path, 4, 0, -1);
    EXPECT_EQ(m.LayerTabs(), std::vector<int>{2});
    EXPECT_EQ(m.Layer(), 2);
    const auto items = m.ChooserItems();
    ASSERT_EQ(items.size(), 30u);
    EXPECT_EQ(items[0], "No.01 : [ 未設定 ]");
    EXPECT_EQ(items[1], "No.02 : [ 壁量図 ]");
    EXPECT_EQ(m.Directory()[0].ID, 0);
    EXPECT_EQ(m.Directory()[1].ID, 11);
    // Row of 通り柱: shown as 通し柱; stored 0 mark widths show 3 and 1.
    int row = 0;
    // The search starts at 1 because row 0 is the header, which also lets 0 stand for "not found"
    // in the check that guards the indexing below.
    for (int r = 1; r < static_cast<int>(m.Grid.size()); ++r)
        if (m.ItemOfRow(r) == 13) row = r;
    ASSERT_GT(row, 0);
    EXPECT_EQ(m.Grid[static_cast<size_t>(row)][0], "通し柱");
    // Column 0 is the row's name, so column n shows field n of the stored value.
    EXPECT_EQ(m.Grid[static_cast<size_t>(row)][5], "3");
    EXPECT_EQ(m.Grid[static_cast<size_t>(row)][6], "1");
    EXPECT_EQ(m.Grid[static_cast<size_t>(row)][7], "");  // no caption
    // Header of row 1 (通り芯, type 0).
    EXPECT_EQ(m.Grid[0][1], "表示");
    EXPECT_EQ(m.Grid[0][3], "線太");
    EXPECT_EQ(m.Grid[0][4], "");
    // With the allowable-stress kind too, its tab comes first.
    m.Load(dir.path, 2 | 4, 1, 3);
    EXPECT_EQ(m.LayerTabs(), (std::vector<int>{1, 2}));
    EXPECT_EQ(m.Kind(), 1);
    EXPECT_EQ(m.ChooserIndex(), 3);
    m.Load(dir.path, 2, 0, -1);
    EXPECT_EQ(m.Layer(), 0);
}

// 仕口名称 and 外周 are keys of the file that match no grid row. Register must carry them through
// untouched and in place, one before and one after the row 通り芯.
TEST(DrawingSettings, RegisterKeepsKeysThatAreNoRowsByteForByte) {
    TTempFolder dir;
    const std::vector<std::string> plan = {"[名称]", "名称1=標準", "[ID]", "ID1=0", "[No.01]", "仕口名称=1,0,1,3,0,0,,,,,,,,,",
                                           "通り芯=1,0,1,,,,,,,,,,,,", "外周=0,1,2,,,,,,,,,,,,"};
    dir.Write("作図環境.ini", plan);
    dir.Write("作図環境_許容.ini", {"[断面]", "名称1=許容断面", "[断面No.01]", "壁=1,2,3,,,,,,,,,,,,"});
    TDrawingSettingsModel m;
    m.Load(dir.path, 4, 0, 0);
    // Bit 4 opens the dialog on layer 2, so the layer kept in 作図環境.ini has to be chosen before the
    // grid is edited.
    m.SwitchLayer(0);
    // The edit goes straight into Grid and no other call announces it; Register picks it up from
    // there, turning "1,0,1" into "1,0,5".
    m.Grid[1][3] = "5";  // 通り芯 線太
    std::string error;
    ASSERT_TRUE(m.Register(dir.path, error)) << error;
    TMemIniFile ini(dir.path + "/作図環境.ini");
    TStringList keys;
    ini.ReadSection("No.01", keys);
    ASSERT_GE(keys.Count(), 3);
    EXPECT_EQ(keys[0], "仕口名称");
    EXPECT_EQ(keys[1], "通り芯");
    EXPECT_EQ(keys[2], "外周");
    EXPECT_EQ(ini.ReadString("No.01", "仕口名称", ""), "1,0,1,3,0,0,,,,,,,,,");
    EXPECT_EQ(ini.ReadString("No.01", "外周", ""), "0,1,2,,,,,,,,,,,,");
    EXPECT_EQ(ini.ReadString("No.01", "通り芯", ""), "1,0,5,,,,,,,,,,,,");
    // The file began with three keys. 通り芯 is rewritten where it stood and the other 109 rows are
    // added, which with the two foreign keys makes 112.
    EXPECT_EQ(keys.Count(), 2 + 110);  // every row written, 15 fields each
    const std::string bytes = dir.Bytes("作図環境.ini");
    EXPECT_NE(bytes.find("仕口名称=1,0,1,3,0,0,,,,,,,,,\r\n"), std::string::npos);
    // A pattern left 未設定 keeps no rows, but its other keys stay.
    EXPECT_FALSE(ini.ValueExists("No.02", "通り芯"));
    // All three files are written, the ones without a tab too.
    EXPECT_FALSE(dir.Bytes("作図環境_許容.ini").empty());
    EXPECT_FALSE(dir.Bytes("作図環境_壁量.ini").empty());
    // The allowable-stress layer has no tab and is written as it was read.
    TMemIniFile allowable(dir.path + "/作図環境_許容.ini");
    EXPECT_EQ(allowable.ReadString("断面No.01", "壁", ""), "1,2,3,,,,,,,,,,,,");
    EXPECT_EQ(allowable.ReadString("断面", "名称1", ""), "許容断面");
    // Identifiers the file did not have are written as the pattern's number less one, so ID10
    // becomes 9.
    EXPECT_EQ(allowable.ReadInteger("断面ID", "ID10", -1), 9);
    // Reopened, the grid shows what was registered.
    TDrawingSettingsModel again;
    again.Load(dir.path, 4, 0, 0);
    again.SwitchLayer(0);
    EXPECT_EQ(again.Grid[1][3], "5");
    EXPECT_EQ(again.Directory()[0].Name, "標準");
}

// Load accepts a folder without any settings files. Register does not create a missing folder; it
// returns false and puts the name of the file it could not save into the message.
TEST(DrawingSettings, RegisterFailureNamesTheFile) {
    TTempFolder dir;
    TDrawingSettingsModel m;
    m.Load(dir.path, 4, 0, 0);
    std::string error;
    EXPECT_FALSE(m.Register(dir.path + "/missing-folder", error));
    EXPECT_NE(error.find("「作図環境.ini」を保存できませんでした。"), std::string::npos) << error;
}

TEST(DrawingSettings, CopyOverwritesTheTargetAndKeepsTheSource) {
    TTempFolder dir;
    dir.Write("作図環境_壁量.ini", {"[名称]", "名称1=元", "名称3=既存", "[ID]", "ID1=0", "ID2=1", "ID3=2"});
    TDrawingSettingsModel m;
    m.Load(dir.path, 4, 0, 0);
    m.Grid[1][1] = "1";
    // The start value -2 is no index, so finding 0 afterwards shows that CopyTargets set it. It
    // counts within the target list, which leaves out the source: 30 patterns less one, with entry
    // 0 being No.02.
    int pre = -2;
    const auto targets = m.CopyTargets(0, pre);
    ASSERT_EQ(targets.size(), 29u);
    EXPECT_EQ(targets[0].Text, "No.02 : [ 未設定 ]");
    EXPECT_EQ(pre, 0);
    // The target is given as an index among all patterns, so 2 is No.03, the one named 既存. The
    // copy includes the grid edit that was never registered, and the chooser moves to the target.
    m.Copy(0, 2, "写し");
    EXPECT_EQ(m.ChooserIndex(), 2);
    EXPECT_EQ(m.PatternName(), "写し");
    EXPECT_EQ(m.Grid[1][1], "1");
    m.ChoosePattern(0);
    EXPECT_EQ(m.PatternName(), "元");
    EXPECT_EQ(m.Grid[1][1], "1");
    // Switching tabs remembers the pattern chosen there.
    m.ChoosePattern(2);
    m.SwitchKind(1);
    EXPECT_EQ(m.ChooserIndex(), 0);
    m.SwitchKind(0);
    EXPECT_EQ(m.ChooserIndex(), 2);
}

TEST(PatternGrid, CellsShowTheirLabels) {
    // Label types are found by identifier and not by position: a stored "5" shows 寸法, the second
    // entry, and an unknown "9" falls back to the first.
    const std::vector<TDrawTypeName> types = {{"なし", 0}, {"寸法", 5}};
    struct {
        uint8_t Type;
        int Column;
        const char* Value;
        const char* Shown;
        TPatternCellView::TAlign Align;
    } cases[] = {
        {0, 1, "2", "ﾎﾞﾀﾝなし", TPatternCellView::Centre},
        {0, 1, "0", "-", TPatternCellView::Centre},
        {0, 1, "1", "あり", TPatternCellView::Centre},
        {1, 4, "1", "なし", TPatternCellView::Centre},  // 一線描画, stored inverted
        {1, 4, "0", "あり", TPatternCellView::Centre},
        {21, 4, "0", "なし", TPatternCellView::Centre},  // 耐力壁線
        {21, 4, "1", "あり", TPatternCellView::Centre},
        {3, 6, "2", "○", TPatternCellView::Centre},
        {3, 6, "7", "7", TPatternCellView::Centre},  // outside the list: as stored
        {12, 6, "5", "寸法", TPatternCellView::Left},
        {12, 6, "9", "なし", TPatternCellView::Left},  // no match after the first
        {5, 7, "3", "引出線(部材に平行)", TPatternCellView::Left},
        {5, 10, "2", "＋側", TPatternCellView::Left},
        {5, 8, "前", "前", TPatternCellView::Left},
        {5, 4, "3", "3", TPatternCellView::Right},
        {8, 2, "3", "3", TPatternCellView::Right},
    };
    for (const auto& c : cases) {
        const TPatternCellView v = PatternCellView(c.Type, c.Column, c.Value, types);
        EXPECT_EQ(v.Kind, TPatternCellView::Label) << int(c.Type) << "/" << c.Column;
        EXPECT_EQ(v.Text, c.Shown) << int(c.Type) << "/" << c.Column;
        EXPECT_EQ(v.Align, c.Align) << int(c.Type) << "/" << c.Column;
    }
    // Line and hatch cells are drawn, so the view carries a number in place of a text. It is the
    // stored value itself: hatch 100 is far beyond the seven choices of its drop-down list.
    const TPatternCellView line = PatternCellView(0, 2, "2", types);
    EXPECT_EQ(line.Kind, TPatternCellView::LineSample);
    EXPECT_EQ(line.Sample, 2);
    const TPatternCellView hatch = PatternCellView(18, 4, "100", types);
    EXPECT_EQ(hatch.Kind, TPatternCellView::HatchSample);
    EXPECT_EQ(hatch.Sample, 100);
    // The label in the drop-down list differs from the one in the cell, which shows "-" without
    // the space.
    EXPECT_EQ(PatternDropDownLabel(TPatternCellEditor::Display, "0", types), " -");
}

// The editor depends on type and column together: column 4 is a number for type 27, a hatch for
// type 18 and nothing for type 0. Values is the length of the drop-down list, 0 for editors that
// are typed into. Display offers three choices for type 0 but two for type 5, so the list needs
// the type as well.
TEST(PatternGrid, EditorsByColumnType) {
    using E = TPatternCellEditor;
    struct {
        uint8_t Type;
        int Column;
        E Editor;
        size_t Values;
    } cases[] = {
        {0, 1, E::Display, 3},  {5, 1, E::Display, 2},       {26, 2, E::LineType, 4}, {30, 2, E::Number, 0},
        {0, 3, E::Number, 0},   {3, 7, E::SignedNumber, 0},  {18, 4, E::Hatch, 7},    {23, 4, E::InvertedYesNo, 2},
        {23, 5, E::LineType, 4}, {5, 6, E::LabelType, 2},    {5, 8, E::Text, 0},      {0, 4, E::None, 0},
        {14, 6, E::OutlineMark, 2}, {12, 10, E::PositionReference, 3}, {27, 4, E::Number, 0},
    };
    const std::vector<TDrawTypeName> types = {{"なし", 0}, {"寸法", 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(PatternCellEditor(c.Type, c.Column), c.Editor) << int(c.Type) << "/" << c.Column;
        EXPECT_EQ(PatternDropDownValues(c.Editor, c.Type, types).size(), c.Values) << int(c.Type) << "/" << c.Column;
    }
    EXPECT_EQ(PatternDropDownWidth(E::LineType), 100);
    EXPECT_EQ(PatternDropDownWidth(E::Display), 0);
    // The list holds the identifiers to be stored, not the names shown for them.
    EXPECT_EQ(PatternDropDownValues(E::LabelType, 5, types), (std::vector<std::string>{"0", "5"}));
    // A negative number in a 位置 column, not in 線太.
    EXPECT_TRUE(PatternNumberAccepted(PatternCellEditor(3, 7), "-12"));
    EXPECT_FALSE(PatternNumberAccepted(PatternCellEditor(0, 3), "-1"));
    EXPECT_TRUE(PatternNumberAccepted(PatternCellEditor(0, 3), "12"));
    EXPECT_FALSE(PatternNumberAccepted(PatternCellEditor(3, 7), "1-2"));
}

// The rule remembers one text, set by Clicked and replaced on every Moving by that of the cell
// entered. Only the width column, 3, gets it back when left empty. Here "2" is remembered and
// returned; later, entering a cell with "1" makes "1" the text returned next. A typed "6" is kept
// as it is.
TEST(PatternGrid, AnEmptiedWidthCellGetsItsTextBack) {
    TPatternWidthRule rule;
    rule.Clicked("2");
    EXPECT_EQ(rule.Moving(3, "", "0"), "2");
    // Another column may be left empty.
    rule.Clicked("4");
    EXPECT_EQ(rule.Moving(4, "", "1"), "");
    // The text of the cell entered is what comes back next time.
    EXPECT_EQ(rule.Moving(3, "", "7"), "1");
    EXPECT_EQ(rule.Moving(3, "6", "0"), "6");
}

}  // namespace drawing_settings_model_test
