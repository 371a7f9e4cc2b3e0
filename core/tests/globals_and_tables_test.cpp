/*
 * Tests the program's global paths and owner data, the fixed name tables, the multibyte text
 * helpers and a few widget helpers. Tests that need files write them into a scratch folder, run
 * the loader on that path and compare the resulting fields or bytes. The path globals are
 * process-wide state, so a test that calls InitProgramGlobals ends with FreeProgramGlobals, and
 * the one that points the open project at a scratch ini undoes that before it ends. The last test
 * builds real Qt widgets, so a QApplication has to exist before it runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/text/name_tables.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "tests/support/scratch_folder.h"

namespace {

// A private scratch folder per test (ASCII name, so the path is the same in
// CP932 and UTF-8).
struct TempFolder {
    // Must stay declared before path, whose initialiser calls folder.Path(); members are
    // initialised in declaration order.
    TScratchFolder folder;
    std::string path = folder.Path();
    void Write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps CR LF as given. The temporary stream closes at the end of the
        // statement, so the file is complete before a loader opens it.
        std::ofstream(path + name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream f(path + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

TEST(ProgramPaths, DerivedFromTheProgramFolder) {
    // Only the exact spelling XYPos sets the flag; the lower-case twin is there to be ignored, as
    // the ReadParams call with "xypos" alone shows further down.
    InitProgramGlobals("/App", {"XYPos", "xypos"});
    // Some of these paths end in a slash and some do not, so code that appends a name has to know
    // which kind it holds.
    EXPECT_EQ(gAppPath, "/App/");
    EXPECT_EQ(gAppDir, "/App");
    EXPECT_EQ(gMastDir, "/App/Master");
    EXPECT_EQ(gMastZaiDir, "/App/Master/QMT");
    EXPECT_EQ(gMetalDir, "/App/MetalParts/");
    EXPECT_EQ(gEstablishmentDir, "/App/KouzouKeisan/Establishment");
    EXPECT_EQ(gHelpDir, "/App/Help");
    EXPECT_EQ(gDebugDir, "/App/_Debug/");
    EXPECT_TRUE(gIniFile.empty());
    EXPECT_TRUE(gPanel_WallPath.empty());
    EXPECT_TRUE(gRunParam->XYPos);
    EXPECT_FALSE(gRunParam->PF900Page);
    ASSERT_TRUE(gMetalMaker);
    EXPECT_EQ(gMetalMaker->Kind, -1);
    auto list = ProgramPathList();
    ASSERT_EQ(list.size(), 19u);
    EXPECT_EQ(list.front().first, "gAppPath");
    EXPECT_EQ(list.back().first, "gPanel_WallPath");
    TRunParam p;
    p.ReadParams({"PF900Page", "XYPos", "XYPos"});
    EXPECT_TRUE(p.XYPos && p.PF900Page);
    // Each ReadParams call starts afresh: XYPos was on from the call before and goes off, because
    // "xypos" does not match.
    p.ReadParams({"xypos"});
    EXPECT_FALSE(p.XYPos);
    FreeProgramGlobals();
}

TEST(OwnerInfo, BuilderFile) {
    TempFolder t;
    // TBuilder takes its folder without the trailing separator, while t.path ends in one.
    const std::string folder = t.path.substr(0, t.path.size() - 1);
    std::string lines;
    for (int i = 0; i < 25; ++i) lines += "line" + std::to_string(i) + "\r\n";
    t.Write("BUILDER.DAT", lines);
    TBuilder b;
    b.Load(folder);
    EXPECT_EQ(b.GetItem(0), "line0");
    EXPECT_EQ(b.GetItem(19), "line19");
    EXPECT_THROW(b.GetItem(20), ERangeError);
    // Bare LF and no line end after the last name must also split into three items; slots past the
    // end of the file read as empty.
    t.Write("BUILDER.DAT", "施主\nb\nc");
    TBuilder fresh;
    fresh.Load(folder);
    EXPECT_EQ(fresh.GetItem(0), "施主");
    EXPECT_EQ(fresh.GetItem(2), "c");
    EXPECT_EQ(fresh.GetItem(3), "");
    fresh.SetItem(9, "K-001");
    fresh.Save(folder);
    std::string want = "施主\r\nb\r\nc\r\n";
    // Save writes all 20 slots, each ended by CR LF, whatever line ends were loaded: three names,
    // then 17 lines of which only slot 9 has text.
    for (int i = 3; i < 20; ++i) want += (i == 9 ? "K-001" : "") + std::string("\r\n");
    EXPECT_EQ(t.Read("BUILDER.DAT"), want);
    // ReadItem fetches one slot straight from the file, with no Load on the object first.
    EXPECT_EQ(TBuilder().ReadItem(folder, 9), "K-001");
    TBuilder none;
    none.SetItem(0, "keep");
    // A missing file leaves the items as they were, unlike TMetalMaker, whose name and kind are
    // reset in that case.
    none.Load(t.path + "missing");
    EXPECT_EQ(none.GetItem(0), "keep");
    // a failed write is reported, not swallowed
    EXPECT_THROW(fresh.Save(t.path + "no/such/folder"), EInOutError);
}

TEST(OwnerInfo, MetalMakerShorthandKeys) {
    TempFolder t;
    // Four joint keys are set to 1, yet eight flags are expected on below, so a shorthand key has
    // to switch several joints at once. An explicit 0 must still leave its own joint off.
    t.Write("MetalMaker.ini",
            "[会社]\r\n名称=テスト金物\r\nversion=3\r\n在来=1\r\n配置=2\r\n"
            "[在来]\r\n蟻=1\r\n胴差し=1\r\n胴差し(上側)=0\r\n横差し(上側)=1\r\n合掌下端=1\r\n");
    TMetalMaker m;
    m.Load(t.path + "MetalMaker.ini");
    EXPECT_EQ(m.Name, "テスト金物");
    EXPECT_EQ(m.Version, 3);
    EXPECT_TRUE(m.Zairai);
    EXPECT_EQ(m.Kind, 2);
    EXPECT_TRUE(m.Joints[0]);
    for (int i = 5; i <= 9; ++i) EXPECT_TRUE(m.Joints[i]) << cMetalMakerJointKeys[i];
    EXPECT_TRUE(m.Joints[11]);
    EXPECT_FALSE(m.Joints[10]);
    EXPECT_TRUE(m.Joints[42]);
    m.Load(t.path + "missing.ini");  // cleared, flags kept
    EXPECT_EQ(m.Kind, -1);
    EXPECT_TRUE(m.Name.empty());
    EXPECT_TRUE(m.Joints[0]);
}

TEST(NameTables, Samples) {
    // A two-step lookup: cMachiningShapeKinds turns shape 38 into an index into cJointKinds.
    // Inserting a row in either table without updating the indexes would pair shapes with the
    // wrong kind.
    EXPECT_STREQ(cJointKinds[cMachiningShapeKinds[38]], "追掛け継手");
    EXPECT_STREQ(cMachiningShapes[38], "追掛け継手オス");
    EXPECT_STREQ(cJointKinds[cMachiningShapeKinds[46]], "桁差し");
    EXPECT_STREQ(cJointKinds[cMachiningShapeKinds[1]], "なし");
    EXPECT_STREQ(cMemberWidths[0], " 90");
    // Shapes 20 and 23 carry the same text, so a search by text cannot tell them apart; the index
    // has to be kept.
    EXPECT_STREQ(cMachiningShapes[20], cMachiningShapes[23]);
    EXPECT_STREQ(cJointPositionNames[19], "  半柱(柱脚)");
    EXPECT_STREQ(cEaveOffsetRows[17], "12.5,0,0,0");
    EXPECT_STREQ(cPanelMaterials[14], "先行面材");
}

TEST(TextHelpers2, Routines) {
    // Lengths and positions count characters, not bytes, and CopyChars starts at 1: in "a漢b",
    // start 2 and length 1 give the middle character.
    EXPECT_EQ(StrLenMB("漢字1"), 3);
    EXPECT_EQ(StrRightMB("漢字1", 2), "字1");
    EXPECT_EQ(CopyChars("a漢b", 2, 1), "漢");
    EXPECT_EQ(CopyChars("", 1, 1), "");
    // The space after \x88 also ends the hex escape; without it the b would be read as another hex
    // digit.
    EXPECT_EQ(StrLeftMB2(std::string("a\x88 b"), 2), "a");  // a lone lead byte uses up one
    TStringList l;
    SplitText("a,,b,", ",", l);
    // The empty field between two commas is kept, but the one after the last comma is not: "a,,b,"
    // gives a, an empty string and b.
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[1], "");
    SplitChars("a漢", l);
    // The list still held three items from SplitText, so a count of 2 shows that SplitChars
    // empties it first.
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[1], "漢");
    EXPECT_EQ(RemoveLetters("X12y"), "12");
    EXPECT_EQ(RemoveLetters("表A"), "表");  // 表's trail byte is not a letter to remove
    EXPECT_EQ(ToZenkaku("AB1"), "ＡＢ１");
    // The half-width voicing mark becomes a character of its own and is not merged into ガ, so the
    // character count does not change.
    EXPECT_EQ(ToZenkaku("ｶﾞ"), "カ゛");
    EXPECT_EQ(ToZenkaku("`"), "`");
    EXPECT_EQ(ToZenkaku("漢"), "漢");
    const uint8_t zeros[4] = {0, 0, 0, 0};
    EXPECT_EQ(FirstNonZeroByte(zeros, 3, -1), -1);
    EXPECT_EQ(LetterIndex('A'), 0);
    EXPECT_EQ(CharOffsetA(32), 'a');
    // 断面 becomes 立面 except inside fixed terms: the leading 断面算定 stays while the second 断面 changes,
    // and 基準断面寸法 is left whole.
    EXPECT_EQ(ElevationWording("断面算定と断面"), "断面算定と立面");
    EXPECT_EQ(ElevationWording("基準断面寸法"), "基準断面寸法");
    TFormBounds f{-20, 10, 100, 50};
    KeepFormInWorkArea(f, 800, 600);
    EXPECT_EQ(f.Left, 0);
    // The form is 100 wide, so at 750 it would end at 850, past the 800 edge; it is moved back to
    // 800 - 100 = 700.
    f.Left = 800 - 50;
    KeepFormInWorkArea(f, 800, 600);
    EXPECT_EQ(f.Left, 700);
}

TEST(TextHelpers2, FoldersAndConditions) {
    TempFolder t;
    std::filesystem::create_directories(t.path + "src/empty");
    // The source folder holds nothing, so this checks that the target is created even when there
    // is no file to copy.
    EXPECT_TRUE(CopyFolderTree(t.path + "src/empty", t.path + "dst"));
    EXPECT_TRUE(std::filesystem::is_directory(t.path + "dst"));
    std::filesystem::create_directories(t.path + "MetalParts/Alpha");
    std::filesystem::create_directories(t.path + "MetalParts/Beta");
    std::filesystem::create_directories(t.path + "MetalParts/.hidden");
    t.Write("MetalParts/Alpha/MetalMaker.ini", "[会社]\r\n");
    t.Write("MetalParts/.hidden/MetalMaker.ini", "[会社]\r\n");
    // ListMetalMakers takes no folder argument and works from the globals, so they must be set
    // first. Beta has no ini and .hidden starts with a dot, which leaves Alpha alone.
    InitProgramGlobals(t.path, {});
    TStringList makers;
    ListMetalMakers(&makers);
    ASSERT_EQ(makers.Count(), 1);
    EXPECT_EQ(makers[0], "Alpha");
    ListMetalMakers(nullptr);
    t.Write("joint.ini", "[仕口環境]\r\n兜蟻条件量=12.5\r\n");
    SetOpenProjectIniSFileForTest(t.path + "joint.ini");
    TKabutoChausuConditions c = ReadKabutoChausuConditions();
    // The ini value is scaled by 100: 12.5 becomes 1250. The other two keys are absent, so their
    // defaults come back already scaled.
    EXPECT_EQ(c.KabutoAmount, 1250);
    EXPECT_EQ(c.KabutoEave, 7500);
    EXPECT_EQ(c.ChausuAmount, 3000);
    SetOpenProjectIniSFileForTest("");
    FreeProgramGlobals();
}

}  // namespace

#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include "core/ui/control_helpers.h"
#include "platform/ui/qt_text.h"

namespace {

TEST(ControlHelpers, ElevationWordingAndSpeedButtons) {
    QWidget form;
    form.setWindowTitle(ToQString("断面図"));
    auto* box = new QGroupBox(ToQString("断面算定"), &form);
    auto* tabs = new QTabWidget(&form);
    // The page is created without a parent because addTab hands it to the tab widget, which then
    // deletes it.
    tabs->addTab(new QWidget, ToQString("断面"));
    auto* panel = new QWidget(tabs->widget(0));
    auto* button = new QToolButton(panel);
    // Must come before setChecked, which Qt ignores on a button that is not checkable.
    button->setCheckable(true);
    button->setChecked(true);
    button->setText(ToQString("断面"));
    // The empty handler matters only by being connected: ReleaseNotebookSpeedButtons lets go of
    // buttons with a click handler and leaves the others down.
    QObject::connect(button, &QToolButton::clicked, [] {});
    auto* untouched = new QToolButton(panel);
    untouched->setCheckable(true);
    untouched->setChecked(true);  // no click handler: stays down
    ApplyElevationWording(&form);
    EXPECT_EQ(FromQString(form.windowTitle()), "立面図");
    EXPECT_EQ(FromQString(box->title()), "断面算定");
    EXPECT_EQ(FromQString(tabs->tabText(0)), "立面");
    EXPECT_EQ(FromQString(button->text()), "立面");
    ReleaseNotebookSpeedButtons(tabs);
    EXPECT_FALSE(button->isChecked());
    EXPECT_TRUE(untouched->isChecked());
    // The result is the pen colour that XOR turns into the wanted one over the background:
    // 0xFFFF00 ^ 0xFFFFFF = 0x0000FF.
    EXPECT_EQ(DeviceXorColor(0xFFFFFF, 0x0000FF), 0xFFFF00);
}

}  // namespace
