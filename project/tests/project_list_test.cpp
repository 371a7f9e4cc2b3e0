/*
 * Exercises the project list from loader to window against real folders made in a temporary data
 * root, with dialogs answered from a script. Small helpers build records or whole project folders;
 * the plain tests use records alone, while the fixtures write folders, run the loader and drive
 * the window model through its commands. The outcome is read back from the grid, the logged dialog
 * texts, the ini file and the disk. Paths, the loaded list and the dialog log are process-wide, so
 * set-up and tear-down reset what tests share, and scripted answers must be queued before the
 * command that asks for them.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "platform/files.h"
#include "platform/scripted_dialogs_testing.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "project/building_info_file.h"
#include "project/new_project.h"
#include "project/owner_dialog_model.h"
#include "project/project_list.h"
#include "project/project_list_loader.h"
#include "project/project_list_window_model.h"
#include "project/plan_data_file.h"
#include "project/project_load_save.h"
#include "project/project_name_dialog_model.h"
#include "project/tests/dialog_test_folders.h"
#include "tests/support/file_size_limit.h"

namespace project_list_test {

namespace {

// The packed DOS date the settings keep.
Integer Dos(int y, int mo, int d, int h, int mi) {
    // Fields from the top bit down are year since 1980, month, day, hour and minute; the low five
    // bits for seconds stay zero. 2024-03-05 14:07 gives 44<<25 | 3<<21 | 5<<16 | 14<<11 | 7<<5 =
    // 1483043040. Shifting in uint32_t keeps the year field clear of signed overflow.
    return static_cast<Integer>((static_cast<uint32_t>(y - 1980) << 25) | (static_cast<uint32_t>(mo) << 21) |
                                (static_cast<uint32_t>(d) << 16) | (static_cast<uint32_t>(h) << 11) |
                                (static_cast<uint32_t>(mi) << 5));
}

// One row of test data, in the terms the list shows it. The two times have different sources:
// created is stored inside the settings file, modified is stamped on the files themselves.
struct TFixtureProject {
    std::string name, code, person, deliveryCode, delivery;
    Integer created;    // DOS date
    TDateTime modified;  // time of every data file
};

// A project folder as the program makes it: marker, BUILD.DAT, BUILDER.DAT
// and DataWork.ini.
void MakeProject(const std::string& root, const TFixtureProject& p, const std::string& maker = "") {
    // The root is joined without a separator, so it must already end in a slash, as gDataPath
    // does.
    const std::string folder = root + p.name;
    TDialogTestFolders::MakeDir(folder);
    TDialogTestFolders::Write(folder + "/" + cProjectMarkerFileName, "");
    TBuildInfoRec rec;
    rec.Module = 91000;
    rec.FloorCount = 2;
    WriteBuildingInfoFile(folder, rec);
    TBuilder owner;
    // The item numbers are fixed slots of the owner record: 5 person, 7 delivery code, 8 delivery,
    // 9 house code. Tests below read slot 9 back to tell which project a folder really holds.
    owner.SetItem(5, p.person);
    owner.SetItem(7, p.deliveryCode);
    owner.SetItem(8, p.delivery);
    owner.SetItem(9, p.code);
    owner.Save(folder);
    TDataWorkFile work;
    // Read comes first because the values set after it must be the ones that Write stores.
    work.Read(folder);
    work.CreateDate = p.created;
    work.SetMetalMakerName(maker);
    work.Write(folder);
    // Stamping comes last, since a later write to either file would replace its time with the
    // current one. The loader test expects this very time in the modified column, 2024/06/01 09:00
    // for 山田邸.
    for (const char* f : {"/BUILD.DAT", "/環境.ini"})
        if (FileExists(folder + f)) FileSetDate(folder + f, p.modified);
}

// A TDateTime counts days, with the time as a fraction of one, so date and time simply add up:
// 09:00 contributes 0.375.
TDateTime At(int y, int mo, int d, int h, int mi) { return EncodeDate(y, mo, d) + EncodeTime(h, mi, 0, 0); }

// The four projects come out in different orders by name, by delivery code and by modified time,
// so a test that sorts by one cannot pass by sorting on another. 山田邸 must stay first, because the
// folder fixture derives its leftover folders from front().
const std::vector<TFixtureProject>& Fixtures() {
    static const std::vector<TFixtureProject> list = {
        {"山田邸", "Y-01", "佐藤", "N10", "東京支店", Dos(2024, 3, 5, 14, 7), At(2024, 6, 1, 9, 0)},
        {"あいの家", "A-02", "鈴木", "N30", "大阪支店", Dos(2024, 3, 20, 8, 30), At(2024, 7, 1, 9, 0)},
        {"abc house", "B-03", "高橋", "N20", "東京支店", Dos(2023, 12, 1, 10, 0), At(2024, 5, 1, 9, 0)},
        {"ソフト邸", "S-04", "田中", "N40", "名古屋支店", Dos(2024, 4, 2, 11, 15), At(2024, 8, 1, 9, 0)},
    };
    return list;
}

// Returns names in list order. Passing false for shownOnly also returns the filtered-out records,
// which is how the sort test sees where hidden ones end up.
std::vector<std::string> Names(const TList_KoujiData& list, bool shownOnly = true) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i)
        if (!shownOnly || list.GetItem(i).Shown) out.push_back(list.GetItem(i).GetText(kjName));
    return out;
}

// Reads the grid as the user would see it. A list with nothing to show still has one blank row, so
// the result is then one empty string and not an empty vector.
std::vector<std::string> Column0(const TProjectListModel& m) {
    std::vector<std::string> out;
    for (const auto& r : m.Grid) out.push_back(r[0]);
    return out;
}

// Builds a record from texts alone, with no folder behind it. Dates are given in the form the
// loader produces, such as "2024/03/05 14:07", and an omitted field is an empty text.
TKoujiData Rec(std::string name, std::string code = "", std::string created = "", std::string modified = "") {
    TKoujiData r;
    r.SetText(kjName, name);
    r.SetText(kjCode, code);
    r.SetText(kjCreated, created);
    r.SetText(kjModified, modified);
    return r;
}

// Kana of either width and hiragana become full-width katakana, and ASCII becomes full-width
// capitals, so different ways of typing the same name meet in one form.
TEST(ProjectListFilter, NormalizedText) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"ｱｲ", "アイ"},        {"あい", "アイ"},        {"アイ", "アイ"},
        {"abc", "ＡＢＣ"},      {"Ａｂｃ", "ＡＢＣ"},    {"がぱゎん", "ガパヮン"},
        {"2024/03", "２０２４／０３"}, {"ソ表", "ソ表"},  // trail bytes 0x5C stay whole
    };
    for (const Case& c : cases) EXPECT_EQ(NormalizeFilterText(c.in), c.out) << c.in;
}

// A filter text matches anywhere inside the field, so ｱｲ finds 新あい邸 in the middle of the name. An
// empty text puts no condition on its slot.
TEST(ProjectListFilter, ShowsMatchingRecords) {
    TList_KoujiData list;
    list.Add(Rec("新あい邸", "", "2024/03/05 14:07"));
    list.Add(Rec("アイ工房", "", "2024/04/01 10:00"));
    list.Add(Rec("ＡＢＣ", "", "2024/03/31 23:59"));
    list.Add(Rec("Abc", "", "2023/03/01 00:00"));
    list.Add(Rec("山田", "", "2024/02/29 12:00"));
    struct Case {
        int slot;
        std::string text;
        std::vector<std::string> shown;
    } cases[] = {
        {kjName, "ｱｲ", {"新あい邸", "アイ工房"}},
        {kjName, "abc", {"ＡＢＣ", "Abc"}},
        {kjCreated, "2024/03", {"新あい邸", "ＡＢＣ"}},
        {kjName, "", {"新あい邸", "アイ工房", "ＡＢＣ", "Abc", "山田"}},
        {kjName, "無い", {}},
    };
    // The same list serves each case in turn, so Filter has to decide anew for each record: the
    // empty text must bring back all five after the narrower filters have hidden some.
    for (const Case& c : cases) {
        TKoujiFilter f;
        f[static_cast<size_t>(c.slot)] = c.text;
        list.Filter(f);
        EXPECT_EQ(Names(list), c.shown) << c.text;
    }
    // Two slots must both match.
    TKoujiFilter f;
    // ｱｲ alone would leave 新あい邸 and アイ工房; the creation month 2024/04 then drops the first, which
    // dates from 2024/03.
    f[kjName] = "ｱｲ";
    f[kjCreated] = "2024/04";
    list.Filter(f);
    EXPECT_EQ(Names(list), std::vector<std::string>{"アイ工房"});
}

// SortBy sorts in the direction it is handed and then flips that variable for the next call. The
// caller therefore has to keep one variable across calls, and after a call it holds the next
// direction, not the one just used.
TEST(ProjectListSort, DirectionFlipsAndHiddenGoLast) {
    TList_KoujiData list;
    for (const char* n : {"b", "C", "a", "D"}) list.Add(Rec(n));
    list.GetItem(1).Shown = false;  // C
    bool ascending = true;
    list.SortBy(kjName, ascending);
    EXPECT_FALSE(ascending);
    // Letter case does not count: byte order would put D before a. C is hidden and stays last in
    // both directions instead of moving to the front when the order reverses.
    EXPECT_EQ(Names(list, false), (std::vector<std::string>{"a", "b", "D", "C"}));
    list.SortBy(kjName, ascending);  // the same button again reverses
    EXPECT_TRUE(ascending);
    EXPECT_EQ(Names(list, false), (std::vector<std::string>{"D", "b", "a", "C"}));
    std::array<std::vector<std::string>, cKoujiTextCount> cols;
    // Only shown records reach the columns and the returned count, so four records with one hidden
    // give three rows.
    EXPECT_EQ(list.FillColumns(cols), 3);
    EXPECT_EQ(cols[kjName], (std::vector<std::string>{"D", "b", "a"}));
    // With four records the valid indexes are 0 to 3, hidden ones included, so 4 is the first that
    // throws.
    EXPECT_THROW(list.GetItem(4), EListError);
}

// An empty list answers with an empty name. Hidden records still compete, and on equal times the
// earlier record wins: b is hidden and ties with c, yet b is returned.
TEST(ProjectListSort, NewestProjectOverAllRecords) {
    TList_KoujiData list;
    EXPECT_EQ(list.NewestProject(), "");
    list.Add(Rec("a", "", "", "2024/01/01 00:00"));
    list.Add(Rec("b", "", "", "2024/05/01 00:00"));
    list.Add(Rec("c", "", "", "2024/05/01 00:00"));
    list.GetItem(1).Shown = false;
    EXPECT_EQ(list.NewestProject(), "b");
}

// Fills the data root with the four projects plus folders that look like projects in some respect
// but must not be listed, so a count of 4 checks both sides at once. The folder helper is a
// member, so it is constructed before SetUp runs and gDataPath can be used there.
class ProjectListFolders : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& p : Fixtures()) MakeProject(gDataPath, p, p.name == "山田邸" ? "メーカーA" : "");
        // Not projects: no marker, no BUILD.DAT, a hidden folder, a plain file.
        TDialogTestFolders::MakeDir(gDataPath + "印なし");
        TDialogTestFolders::Write(gDataPath + "印なし/BUILD.DAT", "x");
        TDialogTestFolders::Write(gDataPath + "建物なし/Kolvanta", "");
        TDialogTestFolders::Write(gDataPath + ".隠し/Kolvanta", "");
        TDialogTestFolders::Write(gDataPath + ".隠し/BUILD.DAT", "x");
        TDialogTestFolders::Write(gDataPath + "ファイル", "x");
        // The copy and the old folder a 名前を付けて保存 stopped half way
        // leaves beside its target: whole projects, but none of their own.
        const TFixtureProject& y = Fixtures().front();
        // These carry the same marker and building file as a true project, so nothing but the
        // ending of the name can keep them out of the list. The endings cover both kinds and one
        // to three digits.
        for (const char* aside : {"山田邸~new0", "山田邸~old12", "山田邸~new999"}) {
            TFixtureProject p = y;
            p.name = aside;
            MakeProject(gDataPath, p);
        }
        // The dialog log and the answer queue outlive a test, so leftovers would shift the counts
        // and answers of the next one.
        ScriptedDialogs().Reset();
    }
    void TearDown() override {
        // The loader is stopped before the list is released, so that no running load can still
        // work towards a list that is being dropped. The remaining globals are put back because
        // opening a project changes them.
        StopProjectListThread();
        gProjectList.reset();
        gSortAscending = false;
        gMetalPath.clear();
        gIniSDir.clear();
        gIniMDir.clear();
        gIniMFile.clear();
        gDataTmp.clear();
    }
    TDialogTestFolders fFolders;
};

// Loading replaces what the list held, so the old row is gone, and the records arrive in name
// order whatever order the folders were made in.
TEST_F(ProjectListFolders, LoaderReadsEveryProject) {
    TList_KoujiData list;
    list.Add(Rec("古い行"));
    LoadProjectList(list, gDataPath);
    ASSERT_EQ(Names(list), (std::vector<std::string>{"abc house", "あいの家", "ソフト邸", "山田邸"}));
    const TKoujiData& y = list.GetItem(3);
    EXPECT_EQ(y.GetText(kjCode), "Y-01");
    EXPECT_EQ(y.GetText(kjCreated), "2024/03/05 14:07");
    EXPECT_EQ(y.GetText(kjModified), "2024/06/01 09:00");
    EXPECT_EQ(y.GetText(kjPerson), "佐藤");
    EXPECT_EQ(y.GetText(kjDeliveryCode), "N10");
    EXPECT_EQ(y.GetText(kjDelivery), "東京支店");
    EXPECT_EQ(y.GetText(kjMaker), "メーカーA");

    // A stop flag that is already set still empties the list first: the four records become zero
    // instead of staying as stale rows.
    std::atomic<bool> stop{true};
    LoadProjectList(list, gDataPath, &stop);
    EXPECT_EQ(list.Count(), 0);
}

// Starting, waiting and stopping may be called in states where they have nothing to do. Waiting
// ends the thread's existence and leaves its result in gProjectList, and a stop afterwards does
// not take that result away.
TEST_F(ProjectListFolders, ThreadResultTakenAfterWait) {
    StartProjectListThread();
    EXPECT_TRUE(ProjectListThreadExists());
    StartProjectListThread();  // a second start does nothing
    WaitProjectListThread();
    EXPECT_FALSE(ProjectListThreadExists());
    ASSERT_TRUE(gProjectList);
    EXPECT_EQ(gProjectList->Count(), 4);
    StopProjectListThread();  // none running: nothing happens
    EXPECT_EQ(gProjectList->Count(), 4);
}

// Is the window's dialog provider itself: the model calls back into this object, which logs what
// it was asked and replies from the fields a test has set. Tests steer a command by setting these
// fields before they call it.
class ProjectListWindow : public ProjectListFolders, public TProjectListDialogs {
protected:
    void SetUp() override {
        ProjectListFolders::SetUp();
        // The ini folder and the callbacks are in place before Create and Show, because opening
        // the list already uses them.
        fModel.IniFolder = fFolders.Root() + "/";
        fModel.Dialogs = this;
        fModel.Trash = [this](const std::string& path) {
            // Two ways to fail: fTrashFails refuses every path, fTrashFailName refuses one
            // project. A refused path is neither moved nor logged, so fTrashed holds only paths
            // for which a move was attempted.
            if (fTrashFails || path == gDataPath + fTrashFailName) return false;
            // Trashing is a move within the test's own root. The number is the log's size before
            // this entry is added, so targets are Trash0, Trash1 and so on and do not collide.
            const std::string to = fFolders.Root() + "/Trash" + std::to_string(fTrashed.size());
            fTrashed.push_back(path);
            return MoveFile(path, to);
        };
        fModel.FOnProjectClosed = [this] { ++fClosed; };
        fModel.Create();
        fModel.Show();
        // What the list said of the folders beside 山田邸 as it opened.
        fOpenSaid = ScriptedDialogs().Texts();
        // What opening said is kept apart in fOpenSaid, and the log is cleared so that counts in
        // the tests start from zero at the first command.
        ScriptedDialogs().Reset();
    }
    // Name and Code arrive holding the model's proposal and leave holding the answer, so the
    // proposal is recorded before it is overwritten. A cancel leaves both untouched.
    bool AskProjectName(int Mode, std::string& Name, std::string& Code) override {
        fAskedMode = Mode;
        fAskedName = Name;
        fAskedCode = Code;
        if (!fAnswer) return false;
        Name = fNewName;
        Code = fNewCode;
        return true;
    }
    // The edit hook runs whatever the answer is, which lets a test act out a dialog that changed
    // the folder and was then cancelled.
    bool EditOwner(const std::string& Name) override {
        fAsked.push_back("owner " + Name);
        if (fOwnerEdit) fOwnerEdit(gDataPath + Name);
        return fAnswer;
    }
    void EditBuildingInfo(int Lock, const std::string& Name) override {
        fAsked.push_back("building " + Name + " " + std::to_string(Lock));
        if (fBuildingEdit) fBuildingEdit(gDataPath + Name);
    }
    // Folder goes both ways: it arrives with the proposed folder and may be changed. The result
    // tells whether something was read into the data folder, and without a hook nothing was.
    bool TransferProjects(std::string& Folder) override {
        fAsked.push_back("transfer " + Folder);
        if (fTransfer) return fTransfer(Folder);
        return false;
    }
    // Goes by name because row numbers change with each sort, filter and delete. FindRow answers
    // -1 for a name that has no row.
    int Select(const std::string& name) {
        const int r = fModel.FindRow(name);
        fModel.SelectRow(r);
        return r;
    }
    std::vector<std::string> fAsked, fOpenSaid;
    std::function<void(const std::string&)> fOwnerEdit, fBuildingEdit;
    std::function<bool(std::string&)> fTransfer;
    TProjectListModel fModel;
    std::string fNewName, fNewCode, fAskedName, fAskedCode;
    // The modes in use are 0 for copy and 1 for rename, so -1 means that no name was asked for.
    int fAskedMode = -1;
    bool fTrashFails = false;
    bool fAnswer = true;
    std::string fTrashFailName;
    std::vector<std::string> fTrashed;
    int fClosed = 0;
};

// With no stored sort the list opens by modified time, latest first: August, July, June, May. The
// first row is selected, but no project counts as open yet.
TEST_F(ProjectListWindow, FirstShowingNewestFirst) {
    EXPECT_EQ(Column0(fModel), (std::vector<std::string>{"ソフト邸", "あいの家", "山田邸", "abc house"}));
    EXPECT_EQ(fModel.lblKensu, "4物件");
    EXPECT_EQ(fModel.lblDataDir, "未選択");
    EXPECT_EQ(fModel.SelectedProjectName(), "ソフト邸");
    // Grid columns: name, code, person, delivery code, delivery, created, modified.
    EXPECT_EQ(fModel.Grid[2], (TProjectListModel::TRow{"山田邸", "Y-01", "佐藤", "N10", "東京支店", "2024/03/05 14:07",
                                                      "2024/06/01 09:00", ""}));
}

// The folders a stopped save or copy left beside 山田邸 are no projects of
// the list, and the list says so as it opens, naming each; it removes
// none, and says nothing more until it opens again. Once the user has
// dealt with them, the next opening says nothing.
TEST_F(ProjectListWindow, TheFoldersAStoppedSaveLeftAreSaidAndKept) {
    ASSERT_EQ(fOpenSaid.size(), 1u);
    const std::string said = fOpenSaid.front();
    EXPECT_NE(said.find("途中で止まった保存やコピーが残したフォルダがあります"), std::string::npos) << said;
    // Each name is searched with its leading line break, so it must start a line of its own.
    const size_t n0 = said.find("\n山田邸~new0"), n999 = said.find("\n山田邸~new999"), o12 = said.find("\n山田邸~old12");
    EXPECT_NE(n0, std::string::npos) << said;
    EXPECT_LT(n0, n999);
    EXPECT_LT(n999, o12);
    // A missing name yields npos, the largest size_t, which would satisfy the less-than just
    // above. Ruling it out for the last name completes the proof that all three were found, in
    // name order.
    EXPECT_NE(o12, std::string::npos) << said;
    EXPECT_EQ(Column0(fModel), (std::vector<std::string>{"ソフト邸", "あいの家", "山田邸", "abc house"}));
    for (const char* aside : {"山田邸~new0", "山田邸~old12", "山田邸~new999"})
        EXPECT_TRUE(DirectoryExists(gDataPath + aside)) << aside;

    // Shown again, or read again after a command: nothing more.
    fModel.Show();
    // FReload makes the next Show read the folders again, so this checks that even a fresh read
    // keeps silent.
    fModel.FReload = true;
    fModel.Show();
    EXPECT_EQ(ScriptedDialogs().Count(), 0);

    // Opened again: said again; gone, nothing.
    fModel.Create();
    fModel.Show();
    // The message is tied to Create: the first Show after it speaks, while the repeated Show calls
    // above did not.
    EXPECT_EQ(ScriptedDialogs().Count(), 1);
    for (const char* aside : {"山田邸~new0", "山田邸~old12", "山田邸~new999"})
        ASSERT_TRUE(DeletePermanently(gDataPath + aside, gDataPath)) << aside;
    ScriptedDialogs().Reset();
    fModel.Create();
    fModel.Show();
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
    EXPECT_EQ(Column0(fModel), (std::vector<std::string>{"ソフト邸", "あいの家", "山田邸", "abc house"}));
}

// Clicking a column again reverses it, and another column then sorts ascending, N10 to N40 here.
// The selection follows the project and not the row number.
TEST_F(ProjectListWindow, SortButtonsAndStoredSort) {
    fModel.SortButton(kjName);  // after the descending start: ascending
    EXPECT_EQ(Column0(fModel), (std::vector<std::string>{"abc house", "あいの家", "ソフト邸", "山田邸"}));
    EXPECT_EQ(fModel.SelectedProjectName(), "ソフト邸");  // the row follows its project
    fModel.SortButton(kjName);
    EXPECT_EQ(Column0(fModel), (std::vector<std::string>{"山田邸", "ソフト邸", "あいの家", "abc house"}));
    fModel.SortButton(kjDeliveryCode);
    EXPECT_EQ(Column0(fModel), (std::vector<std::string>{"山田邸", "abc house", "あいの家", "ソフト邸"}));
    TKolvantaIni ini;
    ini.Read(fModel.IniFolder);
    // 5 is the stored sort number for the delivery code, whose text sits in grid column 3, so the
    // two numberings must not be mixed. The stored direction is the one the last click sorted in.
    EXPECT_EQ(ini.SortIndex, 5);
    EXPECT_TRUE(ini.SortMuki);
}

// The typed text takes effect only through the command, which also stores it in the ini as
// entered, without normalizing it.
TEST_F(ProjectListWindow, FilterCommandStoresTexts) {
    fModel.FilterEdits[kjName] = "ｱｲ";
    fModel.FilterCommand();
    EXPECT_EQ(Column0(fModel), std::vector<std::string>{"あいの家"});
    EXPECT_EQ(fModel.lblKensu, "1物件");
    fModel.FilterEdits[kjName] = "無し";
    fModel.FilterCommand();
    // No match leaves one blank row to stand on. OK has to be disabled then, since that row has no
    // project behind it.
    EXPECT_EQ(Column0(fModel), std::vector<std::string>{""});
    EXPECT_FALSE(fModel.OkEnabled());
    TKolvantaIni ini;
    ini.Read(fModel.IniFolder);
    EXPECT_EQ(ini.GetFilter(0), "無し");
}

TEST_F(ProjectListWindow, CopyWhileFilteredIsLastRow) {
    fModel.FilterEdits[kjDelivery] = "東京";
    fModel.FilterCommand();
    ASSERT_EQ(Column0(fModel), (std::vector<std::string>{"山田邸", "abc house"}));
    Select("山田邸");
    fNewName = "山田邸2";
    fNewCode = "Y-02";
    fModel.CopyCommand();
    EXPECT_EQ(fAskedMode, 0);
    EXPECT_EQ(fAskedCode, "Y-01");
    // The copy goes below the visible rows instead of being sorted in, so the user finds it at the
    // end.
    EXPECT_EQ(Column0(fModel), (std::vector<std::string>{"山田邸", "abc house", "山田邸2"}));
    EXPECT_TRUE(FileExists(gDataPath + "山田邸2/BUILD.DAT"));
    EXPECT_EQ(TBuilder().ReadItem(gDataPath + "山田邸2", 9), "Y-02");
    EXPECT_EQ(TBuilder().ReadItem(gDataPath + "山田邸", 9), "Y-01");
    // A later command on that row acts on the copy.
    Select("山田邸2");
    // Two projects are hidden at this point, so row numbers in the grid and positions in the full
    // list need not agree. The trashed path shows that the row really leads to the copy and not to
    // a hidden project or the source.
    ScriptedDialogs().QueueAnswer(mrYes);
    fModel.DeleteCommand();
    EXPECT_EQ(fTrashed, std::vector<std::string>{gDataPath + "山田邸2"});
    EXPECT_TRUE(DirectoryExists(gDataPath + "山田邸"));
}

// Copy and rename share these refusals. The comparison with existing names ignores letter case, so
// ABC HOUSE collides with abc house, and it looks at the disk as well as the rows. The project's
// own name gets the message for an invalid name, not the one for an existing name.
TEST_F(ProjectListWindow, CopyAndRenameRefuseBadNames) {
    struct Case {
        std::string name, message;
    } cases[] = {
        {"", "工事名が正しく入力されていません"},
        {"山田邸", "工事名が正しく入力されていません"},
        {"a/b", cForbiddenCharMessage},
        {"..", ProjectNameProblem("..")},
        {".隠し", ProjectNameProblem(".隠し")},
        {"ABC HOUSE", "指定された工事名は既に存在します"},
        {"建物なし", "指定された工事名は既に存在します"},  // a folder without a row
        {" ", "工事名が正しく入力されていません"},          // blanks only: no name once trimmed
        {std::string(300, 'a'), "工事名が長すぎます（フォルダ名にできるのは全角で約82文字までです）"},
    };
    for (int mode = 0; mode < 2; ++mode)
        for (const Case& c : cases) {
            // Selecting anew and clearing the log keep an earlier round's message from passing as
            // this round's.
            Select("山田邸");
            ScriptedDialogs().Reset();
            fNewName = c.name;
            mode == 0 ? fModel.CopyCommand() : fModel.RenameCommand();
            EXPECT_EQ(ScriptedDialogs().LastText(), c.message) << c.name;
            EXPECT_EQ(fModel.Grid.size(), 4u);
            EXPECT_TRUE(DirectoryExists(gDataPath + "山田邸"));
        }
    // The name a/b must be refused before it is used as a path, or its first part would appear as
    // a folder.
    EXPECT_FALSE(DirectoryExists(gDataPath + "a"));
}

// The copy is made beside its target under the target's name and a few
// bytes more: the longest name the check lets through is copied whole, one
// byte more is refused by the check rather than by a failing copy.
TEST_F(ProjectListWindow, TheLongestNameTheCheckTakesIsCopied) {
    const std::string tooLong = "工事名が長すぎます（フォルダ名にできるのは全角で約82文字までです）";
    std::string kanji82;
    for (int i = 0; i < 82; ++i) kanji82 += "邸";  // 246 bytes once stored: three bytes each
    // The limit is 248 bytes, not characters. A seven-byte ending such as ~new999 on top makes
    // 255, the usual limit for one file name on Linux. 82 kanji take 246 bytes and pass; 83 take
    // 249 and do not. Each case has its own name, so a folder made by one cannot satisfy another.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(248, 'a'), ""},      {std::string(249, 'b'), tooLong}, {std::string(251, 'c'), tooLong},
        {std::string(255, 'd'), tooLong}, {kanji82, ""},                    {kanji82 + "邸", tooLong},
    };
    for (const auto& [name, said] : cases) {
        SCOPED_TRACE(name.size());
        Select("山田邸");
        ScriptedDialogs().Reset();
        fNewName = name;
        fModel.CopyCommand();
        EXPECT_EQ(ScriptedDialogs().LastText(), said);
        // Checks both directions: a silent copy must have produced the project, and a refused one
        // must have left none.
        EXPECT_EQ(FileExists(gDataPath + name + "/BUILD.DAT"), said.empty());
    }
}

// A file-size limit while copying (SIGXFSZ ignored, as a full disk): the
// refusal names the file it could not copy and why; no half copy is left.
TEST_F(ProjectListWindow, ACopyCutShortSaysWhichFileAndWhy) {
    // 65536 bytes are sixteen times the limit set below, so the copy must break off in this file.
    SaveFileBytes(gDataPath + "山田邸/PlanData.prs", std::string(64 * 1024, 'p'));
    Select("山田邸");
    fNewName = "山田邸2";
    {
        // The inner block confines the limit to the copy. The checks after it, and whatever later
        // tests write, run without it.
        TFileSizeLimit limit(4096);
        fModel.CopyCommand();
    }
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_TRUE(said.starts_with("[ 山田邸 ]を複写できませんでした\n")) << said;
    EXPECT_NE(said.find("PlanData.prs"), std::string::npos) << said;
    EXPECT_NE(said.find(WriteFailureReason(EFBIG)), std::string::npos) << said;
    EXPECT_FALSE(DirectoryExists(gDataPath + "山田邸2"));
}

// Blanks around a typed name are no part of the folder name.
TEST_F(ProjectListWindow, CopyTrimsTheTypedName) {
    Select("山田邸");
    fNewName = " 山田邸2 ";
    fModel.CopyCommand();
    EXPECT_EQ(ScriptedDialogs().Count(), 0) << ScriptedDialogs().LastText();
    EXPECT_TRUE(FileExists(gDataPath + "山田邸2/BUILD.DAT"));
    EXPECT_FALSE(DirectoryExists(gDataPath + " 山田邸2 "));
}

// Renaming the project that is open has to carry gDataDir along, or the program would keep
// pointing at a folder that no longer exists. The new house code is checked in the grid and in the
// owner file, because both must change.
TEST_F(ProjectListWindow, RenameOpenProject) {
    SetOpenProjectDirForTest(gDataPath + "あいの家");
    Select("あいの家");
    fNewName = "愛の家";
    fNewCode = "A-99";
    fModel.RenameCommand();
    EXPECT_EQ(fAskedMode, 1);
    EXPECT_EQ(ScriptedDialogs().Count(), 0);
    EXPECT_FALSE(DirectoryExists(gDataPath + "あいの家"));
    EXPECT_EQ(gDataDir, gDataPath + "愛の家");
    EXPECT_EQ(fModel.SelectedProjectName(), "愛の家");
    EXPECT_EQ(fModel.Grid[static_cast<size_t>(fModel.Row)][1], "A-99");
    EXPECT_EQ(TBuilder().ReadItem(gDataPath + "愛の家", 9), "A-99");
}

// First a delete that fails, where the row must survive because the folder is still there. Then
// the open project is deleted, which also has to remove its work copy, clear gDataDir, reset the
// label and report the closing once.
TEST_F(ProjectListWindow, DeleteOpenProjectAndFailedDelete) {
    fTrashFails = true;
    Select("山田邸");
    ScriptedDialogs().QueueAnswer(mrYes);
    fModel.DeleteCommand();
    EXPECT_EQ(Column0(fModel).size(), 4u);  // the row stays
    EXPECT_NE(ScriptedDialogs().LastText().find("ごみ箱に移せませんでした"), std::string::npos);

    fTrashFails = false;
    SetOpenProjectDirForTest(gDataPath + "山田邸");
    // Set up by hand what opening would leave behind, a work copy with a file in it, so that its
    // removal can be observed.
    gDataTmp = gTmpPath + "山田邸";
    TDialogTestFolders::Write(gDataTmp + "/BUILD.DAT", "x");
    fModel.lblDataDir = "山田邸";
    Select("山田邸");
    // Answering No comes first and must leave everything in place, so the single trashed path seen
    // later belongs to the Yes.
    ScriptedDialogs().QueueAnswer(mrNo);
    fModel.DeleteCommand();
    EXPECT_TRUE(fTrashed.empty());
    ScriptedDialogs().QueueAnswer(mrYes);
    fModel.DeleteCommand();
    EXPECT_EQ(ScriptedDialogs().Texts().back(), "[ 山田邸 ]をごみ箱に移しますか？");
    EXPECT_EQ(fTrashed, std::vector<std::string>{gDataPath + "山田邸"});
    EXPECT_EQ(Column0(fModel), (std::vector<std::string>{"ソフト邸", "あいの家", "abc house"}));
    EXPECT_EQ(gDataDir, "");
    EXPECT_EQ(fModel.lblDataDir, "未選択");
    EXPECT_EQ(fClosed, 1);
    EXPECT_FALSE(DirectoryExists(gTmpPath + "山田邸"));
}

// EditCommand takes 1 for move, 2 for copy and 3 for delete, and works on the rows from SelTop to
// SelBottom, both included. With only one name already at the destination, the summary question
// covers the replacement and no second question follows.
TEST_F(ProjectListWindow, EditModeMoveReplacesTheOneExisting) {
    const std::string dest = fFolders.Root() + "/Dest/";
    MakeProject(dest, {"あいの家", "OLD", "", "", "", Dos(2020, 1, 1, 0, 0), At(2020, 1, 1, 0, 0)});
    fModel.SelTop = 0;  // ソフト邸, あいの家
    fModel.SelBottom = 1;
    fModel.Row = 0;
    ScriptedDialogs().QueueAnswer(mrYes);
    fModel.EditCommand(1, dest);
    const auto texts = ScriptedDialogs().Texts();
    ASSERT_EQ(texts.size(), 2u);  // the summary question only, then the report
    EXPECT_EQ(texts[0], "コピー先フォルダには既に\r　あいの家\rが存在します。　工事データをコピー先フォルダに移動しますか？");
    EXPECT_EQ(texts[1], "以下の工事データ\r　ソフト邸\r　あいの家\rを、　データフォルダ　から　コピー先フォルダ　に移動しました。");
    // The destination held the code OLD, so A-02 proves that the moved project took its place.
    EXPECT_EQ(TBuilder().ReadItem(dest + "あいの家", 9), "A-02");
    EXPECT_TRUE(FileExists(dest + "ソフト邸/BUILD.DAT"));
    // A move puts both sources in the trash, including the one that replaced an existing folder.
    EXPECT_EQ(fTrashed.size(), 2u);
    EXPECT_EQ(Column0(fModel), (std::vector<std::string>{"山田邸", "abc house"}));
    EXPECT_FALSE(DirectoryExists(dest + "あいの家0"));  // the old copy set aside is gone
}

// The middle one of three rows fails, so the command has to carry on past a failure and remove
// only the rows whose folders went.
TEST_F(ProjectListWindow, EditModeDeleteKeepsRowsThatFailed) {
    fTrashFailName = "あいの家";
    fModel.SelTop = 0;  // ソフト邸, あいの家, 山田邸
    fModel.SelBottom = 2;
    ScriptedDialogs().QueueAnswer(mrYes);
    fModel.EditCommand(3, "");
    EXPECT_EQ(ScriptedDialogs().Texts().front(), "工事データをごみ箱に移しますか？");
    EXPECT_EQ(Column0(fModel), (std::vector<std::string>{"あいの家", "abc house"}));
    // The closing report lists only the two projects that were moved; あいの家 must not be claimed as
    // done.
    EXPECT_EQ(ScriptedDialogs().Texts()[2], "以下の工事データ\r　ソフト邸\r　山田邸\rを、　データフォルダ　から　ごみ箱　に移しました。");
}

TEST_F(ProjectListWindow, EditModeAsksEachWhenSeveralExist) {
    const std::string dest = fFolders.Root() + "/Dest/";
    for (const char* n : {"ソフト邸", "あいの家"})
        MakeProject(dest, {n, "OLD", "", "", "", Dos(2020, 1, 1, 0, 0), At(2020, 1, 1, 0, 0)});
    // Three rows are selected and two of them exist at the destination. Answers are used up in the
    // order of the questions, so the queue below has to follow the bottom-to-top walk, although
    // the final report lists the projects from the top.
    fModel.SelTop = 0;
    fModel.SelBottom = 2;
    ScriptedDialogs().QueueAnswer(mrYes);  // summary
    ScriptedDialogs().QueueAnswer(mrNo);   // あいの家 (bottom to top: 山田邸 has no copy yet)
    ScriptedDialogs().QueueAnswer(mrYes);  // ソフト邸
    fModel.EditCommand(2, dest);
    EXPECT_EQ(TBuilder().ReadItem(dest + "あいの家", 9), "OLD");
    EXPECT_EQ(TBuilder().ReadItem(dest + "ソフト邸", 9), "S-04");
    EXPECT_EQ(TBuilder().ReadItem(dest + "山田邸", 9), "Y-01");
    EXPECT_TRUE(fTrashed.empty());  // a copy keeps the sources
    EXPECT_EQ(ScriptedDialogs().LastText(), "以下の工事データ\r　ソフト邸\r　山田邸\rを、　データフォルダ　から　コピー先フォルダ　にコピーしました。");
}

// The destination is compared as a resolved folder and not as text: a detour through .. or a
// doubled slash still counts as the source folder.
TEST_F(ProjectListWindow, EditModeRefusesTheSourceFolder) {
    fModel.SelTop = fModel.SelBottom = 0;
    struct Case {
        std::string dest, message;
    } cases[] = {
        {"", "コピー先フォルダを指定して下さい"},
        {gDataPath, "コピー元フォルダ以外のフォルダを指定して下さい"},
        {fFolders.Root() + "/Data/../Data", "コピー元フォルダ以外のフォルダを指定して下さい"},
        {fFolders.Root() + "//Data/", "コピー元フォルダ以外のフォルダを指定して下さい"},
    };
    for (const Case& c : cases) {
        ScriptedDialogs().Reset();
        fModel.EditCommand(1, c.dest);
        EXPECT_EQ(ScriptedDialogs().LastText(), c.message) << c.dest;
    }
    // A destination inside the project itself: the project stays where it is.
    ScriptedDialogs().Reset();
    ScriptedDialogs().QueueAnswer(mrYes);
    // Moving a project into its own subfolder and then trashing the source would take the new copy
    // away with it. The Yes is queued to show that even a confirmed move leaves the project
    // untouched.
    fModel.EditCommand(1, gDataPath + "ソフト邸/sub");
    EXPECT_TRUE(fTrashed.empty());
    EXPECT_TRUE(FileExists(gDataPath + "ソフト邸/BUILD.DAT"));
    EXPECT_EQ(ScriptedDialogs().LastText(), "以下の工事データを移動できませんでした\r　ソフト邸\r");
}

TEST_F(ProjectListWindow, DataFolderChangeReloadsAndKeepsHistory) {
    const std::string other = fFolders.Root() + "/Other";
    MakeProject(other + "/", {"別邸", "X-1", "", "", "", Dos(2024, 1, 1, 0, 0), At(2024, 1, 1, 0, 0)});
    // The typed path is trimmed and gains its closing slash in gDataPath, while the history keeps
    // it without one. Blanks or a missing slash would break the joins of gDataPath with a project
    // name.
    fModel.DataFolderChanged(1, "  " + other + " ");
    EXPECT_EQ(gDataPath, other + "/");
    EXPECT_EQ(Column0(fModel), std::vector<std::string>{"別邸"});
    EXPECT_EQ(fModel.SelectedProjectName(), "別邸");
    // Kind 2 stores its path in IDataPath only: it neither enters the history of kind 1 nor
    // changes the listed folder.
    fModel.DataFolderChanged(2, other + "2");
    fModel.DataFolderChanged(1, fFolders.Root() + "/Data");
    EXPECT_EQ(fModel.Grid.size(), 4u);
    TKolvantaIni ini;
    ini.Read(fModel.IniFolder);
    EXPECT_EQ(ini.DataPath, fFolders.Root() + "/Data");
    // The latest folder stands first, so returning to Data puts it ahead of Other.
    ASSERT_GE(ini.DataPathList.Count(), 2);
    EXPECT_EQ(ini.DataPathList[0], fFolders.Root() + "/Data");
    EXPECT_EQ(ini.DataPathList[1], other);
    EXPECT_EQ(ini.IDataPath, other + "2");
}

TEST_F(ProjectListWindow, OpenMakesTheWorkCopy) {
    Select("山田邸");
    // An empty callback is enough here, as this project has a house code and the owner dialog is
    // not needed.
    ASSERT_TRUE(fModel.OpenCommand({}));
    EXPECT_EQ(gDataDir, gDataPath + "山田邸");
    EXPECT_EQ(gDataTmp, gTmpPath + "山田邸");
    EXPECT_TRUE(FileExists(gDataTmp + "/BUILD.DAT"));
    EXPECT_EQ(gMetalPath, gMetalDir + "メーカーA");
    EXPECT_EQ(ScriptedDialogs().Count(), 0);

    // Without a house code the owner dialog comes first; cancelled, nothing opens.
    TBuilder owner;
    owner.Load(gDataPath + "あいの家");
    owner.SetItem(9, "");
    owner.Save(gDataPath + "あいの家");
    Select("あいの家");
    std::vector<std::string> asked;
    // Answering false stands for a cancelled owner dialog. The project opened before must then
    // stay open, which the unchanged gDataDir shows.
    EXPECT_FALSE(fModel.OpenCommand([&](const std::string& n) {
        asked.push_back(n);
        return false;
    }));
    EXPECT_EQ(ScriptedDialogs().LastText(), "邸コードが設定されておりませんので、設定して下さい");
    EXPECT_EQ(asked, std::vector<std::string>{"あいの家"});
    EXPECT_EQ(gDataDir, gDataPath + "山田邸");
    // The callback's true is taken as the answer by itself: the code is still blank in the folder,
    // and the project opens.
    EXPECT_TRUE(fModel.OpenCommand([](const std::string&) { return true; }));
    EXPECT_EQ(gDataDir, gDataPath + "あいの家");
    gDataTmp.clear();
}

// A truncated BUILD.DAT opened from the list, as the OK button does (open,
// then the building information, then the project's files): the open says
// which file it could not read, and nothing can be saved over the project.
TEST_F(ProjectListWindow, OpeningATruncatedBuildingFileSaysItAndBlocksTheSave) {
    const std::string folder = gDataPath + "山田邸";
    ASSERT_TRUE(CopyFile(NUPERAKU_FIXTURES "/damaged/BUILD.DAT", folder + "/BUILD.DAT", false));
    // The damaged bytes are kept to prove at the end that the refused save did not touch the file.
    const std::string building = LoadFileBytes(folder + "/BUILD.DAT");
    Select("山田邸");
    ASSERT_TRUE(fModel.OpenCommand({}));
    // The log is cleared after the open so that the first text comes from reading the files. The
    // load state is cleared next, because a block left by an earlier load would make the result
    // meaningless.
    ScriptedDialogs().Reset();
    ClearProjectLoadState();
    TProjectListModel::FinishOpen();
    TStringList remap;
    LoadProjectData(remap);
    ASSERT_GE(ScriptedDialogs().Count(), 1);
    EXPECT_EQ(ScriptedDialogs().Texts()[0], "物件情報ファイルが開けません\n" + folder + "/BUILD.DAT\n行が足りません");
    EXPECT_TRUE(ProjectLoadState().SaveBlocked);
    // The block outweighs all three arguments, even when each is true.
    EXPECT_FALSE(SaveProjectData(true, true, true));
    EXPECT_FALSE(FileExists(folder + "/" + cPlanDataFileName)) << "no plan written over the project";
    EXPECT_EQ(LoadFileBytes(folder + "/BUILD.DAT"), building);
    // The load state is process-wide, so a block left standing would refuse saves in later tests.
    ClearProjectLoadState();
    gDataTmp.clear();
}

// 施主情報: the row shows what the folder holds after the dialog, also when
// it was cancelled; with no row nothing is asked.
TEST_F(ProjectListWindow, OwnerButtonRereadsTheRow) {
    // The dialog is answered as cancelled while its hook has already written to the folder. The
    // row must therefore come from a fresh read and not depend on the answer.
    const int r = Select("山田邸");
    fAnswer = false;
    fOwnerEdit = [](const std::string& Folder) {
        TBuilder b;
        b.Load(Folder);
        b.SetItem(9, "Y-99");
        b.SetItem(5, "伊藤");
        b.SetItem(7, "N11");
        b.SetItem(8, "横浜支店");
        b.Save(Folder);
    };
    fModel.OwnerCommand();
    EXPECT_EQ(fAsked, std::vector<std::string>{"owner 山田邸"});
    const TProjectListModel::TRow& row = fModel.Grid[static_cast<size_t>(r)];
    EXPECT_EQ(row[0], "山田邸");
    EXPECT_EQ(row[1], "Y-99");
    EXPECT_EQ(row[2], "伊藤");
    EXPECT_EQ(row[3], "N11");
    EXPECT_EQ(row[4], "横浜支店");
    // The record behind the grid must change as well, or the next sort or filter would bring the
    // old texts back. No filter is active, so row and record have the same index here.
    EXPECT_EQ(gProjectList->GetItem(r).GetText(kjCode), "Y-99");

    fAsked.clear();
    // Row -1 stands for no selection; both commands must return before they ask for a dialog.
    fModel.Row = -1;
    fModel.OwnerCommand();
    fModel.BuildingCommand();
    EXPECT_TRUE(fAsked.empty());
}

// 建物情報: lock level 1 once the project holds plan or roof data; the maker
// column, when shown, follows a maker changed there.
TEST_F(ProjectListWindow, BuildingButtonLocksOnceDataExists) {
    struct TCase {
        const char* file;
        int lock;
    };
    for (const TCase& c : {TCase{nullptr, 0}, TCase{"PlanData.prs", 1}, TCase{"RoofData.prs", 1}}) {
        SCOPED_TRACE(c.file ? c.file : "none");
        const std::string folder = gDataPath + "あいの家";
        // Both files are removed in each round, so that at most one exists and each is shown to
        // lock by itself.
        for (const char* f : {"PlanData.prs", "RoofData.prs"}) DeleteFile(folder + "/" + f);
        if (c.file) TDialogTestFolders::Write(folder + "/" + c.file, "x");
        fAsked.clear();
        Select("あいの家");
        fModel.BuildingCommand();
        EXPECT_EQ(fAsked, std::vector<std::string>{"building あいの家 " + std::to_string(c.lock)});
    }
    // The maker is the eighth cell, index 7, and stays blank until this flag is on and the grid is
    // filled again. This project starts without a maker, so メーカーB can only come from the edit.
    fModel.MakerColumn = true;
    fModel.FillProjectGrid();
    const int r = Select("あいの家");
    fBuildingEdit = [](const std::string& Folder) {
        TDataWorkFile work;
        work.Read(Folder);
        work.SetMetalMakerName("メーカーB");
        work.Write(Folder);
    };
    fModel.BuildingCommand();
    EXPECT_EQ(fModel.Grid[static_cast<size_t>(r)][7], "メーカーB");
}

// 読込／書込: the transfer folder goes to the ini; only something read
// reloads the list.
TEST_F(ProjectListWindow, TransferReloadsOnlyWhenSomethingWasRead) {
    const std::string media = fFolders.Root() + "/FD/";
    // The hook adds a project to the data folder and still answers false. This separates the two
    // effects: the folder is remembered, but the list must not show the addition.
    fTransfer = [&](std::string& Folder) {
        Folder = media;
        MakeProject(gDataPath, {"読込邸", "R-1", "", "", "", Dos(2024, 1, 1, 0, 0), At(2024, 1, 1, 0, 0)});
        return false;
    };
    fModel.TransferCommand();
    EXPECT_EQ(fModel.FindRow("読込邸"), -1);
    TKolvantaIni ini;
    ini.Read(fModel.IniFolder);
    EXPECT_EQ(ini.DataCompDir, media);

    fAsked.clear();
    // Nothing new is written this time; true alone causes the reload that finds the project from
    // the first call, making 4 + 1 = 5. The logged folder shows that the one remembered in the ini
    // is proposed.
    fTransfer = [](std::string&) { return true; };
    fModel.TransferCommand();
    EXPECT_EQ(fAsked, std::vector<std::string>{"transfer " + media});
    EXPECT_GE(fModel.FindRow("読込邸"), 0);
    EXPECT_EQ(fModel.lblKensu, "5物件");
}

// 新規作成 runs the new-project flow; without its dialogs nothing is made.
TEST_F(ProjectListWindow, NewButtonRunsTheNewProjectFlow) {
    // With no dialogs installed the command gives up early and does not report a closing, which is
    // why fClosed stands at 1, not 2, after the next attempt.
    InstallNewProjectDialogs(nullptr);
    EXPECT_FALSE(fModel.NewCommand());
    // Plays the user's part of the flow: the owner step creates the folder with its marker, and
    // the building step writes BUILD.DAT or cancels according to the flag. The later steps do
    // nothing.
    struct TDialogs : TNewProjectDialogs {
        bool building = true;
        bool AskOwner(std::string& Name) override {
            Name = "新築邸";
            TDialogTestFolders::Write(gDataPath + Name + "/" + cProjectMarkerFileName, "");
            return true;
        }
        bool AskBuildingInfo(const std::string& Name) override {
            if (building) WriteBuildingInfoFile(gDataPath + Name, TBuildInfoRec{});
            return building;
        }
        void AskOpeningMaker() override {}
        void AskMachineSettings() override {}
        void AskEnvironmentSettings(const std::string&) override {}
        void AskGridAxes() override {}
        void AskJointSettings() override {}
    } dialogs;
    InstallNewProjectDialogs(&dialogs);
    dialogs.building = false;
    EXPECT_FALSE(fModel.NewCommand());
    // A cancel at the building step must take back the folder that the owner step had already
    // created.
    EXPECT_FALSE(DirectoryExists(gDataPath + "新築邸"));
    EXPECT_EQ(fClosed, 1);  // the list's close procedure was told
    dialogs.building = true;
    EXPECT_TRUE(fModel.NewCommand());
    EXPECT_EQ(gDataDir, gDataPath + "新築邸");
    // The installed object is local to this test, so its pointer must be withdrawn before it goes
    // out of scope.
    InstallNewProjectDialogs(nullptr);
    gDataTmp.clear();
}

// Maker and machine environment names from DataWork.ini are single names:
// anything that would leave their folders gives no environment.
TEST_F(ProjectListWindow, SettingsNamesAreOneComponent) {
    struct Case {
        const char* maker;
        const char* env;
        bool makerOk, envOk;
    } cases[] = {{"メーカーA", "標準", true, true}, {"../etc", "../../x", false, false}, {"", "", false, false},
                 {"a/b", ".hidden", false, false}, {"メーカーA", "a\\b", true, false}};
    // The valid pair runs first, so a path left over from it would show up in the refused cases.
    // Maker and environment are judged separately: in the last case the backslash costs only the
    // environment.
    for (const Case& c : cases) {
        TDataWorkFile work;
        work.Read(gDataPath + "山田邸");
        work.SetMetalMakerName(c.maker);
        work.SetMachineEnvName(c.env);
        work.Write(gDataPath + "山田邸");
        Select("山田邸");
        ASSERT_TRUE(fModel.OpenCommand({}));
        EXPECT_EQ(gMetalPath, c.makerOk ? gMetalDir + c.maker : "") << c.maker;
        EXPECT_EQ(gIniSDir, c.makerOk ? gMetalDir + c.maker + "/Shikuchi" : "") << c.maker;
        EXPECT_EQ(gIniMFile, c.envOk ? gMastDir + "/Zairai/" + c.env + ".ini" : "") << c.env;
    }
    gDataTmp.clear();
}

TEST_F(ProjectListWindow, EmptyDataRootGivesOneEmptyRow) {
    TDialogTestFolders::Remove(fFolders.Root() + "/Data");
    TDialogTestFolders::MakeDir(fFolders.Root() + "/Data");
    // The first window is closed before a second model is opened over the emptied folder, since
    // both work with the same process-wide list.
    fModel.Close();
    TProjectListModel m;
    m.IniFolder = fModel.IniFolder;
    m.Create();
    m.Show();
    EXPECT_EQ(Column0(m), std::vector<std::string>{""});
    EXPECT_FALSE(m.OkEnabled());
}

// The text counts whole millions of bytes, rounded down and grouped by thousands: 19999999 gives
// 19 and 12345000000 gives 12,345. Below 20 million bytes the space counts as low; exactly
// 20000000 does not.
TEST(ProjectListWindowValues, FreeSpaceText) {
    struct Case {
        Int64 bytes;
        std::string text;
        bool low;
    } cases[] = {{19999999, "19", true},         {20000000, "20", false},   {0, "0", true},
                 {12345000000, "12,345", false}, {999999999, "999", false}, {1234567000000, "1,234,567", false}};
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check fails if the function leaves
        // it unset.
        bool low = !c.low;
        EXPECT_EQ(FreeSpaceText(c.bytes, low), c.text) << c.bytes;
        EXPECT_EQ(low, c.low) << c.bytes;
    }
}

TEST_F(ProjectListFolders, StopEndsARunningLoad) {
    for (int i = 0; i < 30; ++i)
        MakeProject(gDataPath, {"追加" + std::to_string(i), "", "", "", "", Dos(2024, 1, 1, 0, 0), At(2024, 1, 1, 0, 0)});
    StartProjectListThread();
    StopProjectListThread();
    EXPECT_FALSE(ProjectListThreadExists());
    ASSERT_TRUE(gProjectList);
    // The stop may come before, during or after the load, so only the upper bound holds: 4
    // fixtures + 30 added = 34.
    EXPECT_LE(gProjectList->Count(), 34);
    // An earlier stop must not carry over to the next loader, which has to reach the full 34.
    StartProjectListThread();  // a new loader after the stop reads everything
    WaitProjectListThread();
    EXPECT_EQ(gProjectList->Count(), 34);
}

// Leaving the name field cleans it, and Ok then checks what is left. 新;築:邸 loses its two signs,
// becomes the original name and is refused as unchanged, while the asterisk in 新*邸 is not stripped
// and gets the message about forbidden characters.
TEST(ProjectNameDialog, CleaningAndChecks) {
    TDialogTestFolders folders;
    TDialogTestFolders::MakeDir(gDataPath + "既存");
    TProjectNameDialogModel m;
    m.Begin(0, "新築邸", "K1");
    EXPECT_EQ(m.Caption, "[ 新築邸 ]を複写");
    m.Begin(2, "新築邸", "K1");
    EXPECT_EQ(m.Caption, "[ 新築邸 ]に名前を付けて保存");
    m.Begin(1, "新築邸", "K1");
    EXPECT_EQ(m.Caption, "[ 新築邸 ]を名称変更");
    struct Case {
        std::string typed, code;
        TModalResult answer;
        std::string message;  // "" closes with OK
    } cases[] = {
        {"", "K2", mrNone, "工事名が設定されておりませんので、設定して下さい"},
        {"新;築:邸", "K2", mrNone, "工事名が変更されておりませんので、異なる工事名に設定して下さい"},
        {"新*邸", "K2", mrNone, "工事名に[ \\/:,;*?\"<>| ]は使用できませんので、異なる工事名に設定して下さい"},
        {"..", "K2", mrNone, ProjectNameProblem("..")},
        {"既存", "K2", mrNone, "設定された工事名は既に存在しますので、異なる工事名に設定して下さい"},
        {"ソフト邸", "", mrNone, "邸コードが設定されておりませんので、設定して下さい"},
        {"ソフト邸", "K1", mrCancel, "邸コードが変更されておりませんが宜しいですか？"},
        {"ソフト邸", "K2", mrNone, ""},
    };
    for (const Case& c : cases) {
        ScriptedDialogs().Reset();
        m.Begin(1, "新築邸", "K1");
        m.edtDataDir = c.typed;
        m.edtBld10 = c.code;
        m.DataDirExit();
        // mrNone marks the cases in which no question is expected, so nothing is queued for them.
        // Only the unchanged house code asks back, and Cancel keeps the dialog open.
        if (c.answer != mrNone) ScriptedDialogs().QueueAnswer(c.answer);
        EXPECT_EQ(m.Ok(), c.message.empty()) << c.typed;
        EXPECT_EQ(ScriptedDialogs().LastText(), c.message) << c.typed;
    }
    ScriptedDialogs().Reset();
    // The same question answered with OK lets the unchanged house code through.
    ScriptedDialogs().QueueAnswer(mrOk);
    m.Begin(1, "新築邸", "K1");
    m.edtDataDir = "別邸";
    EXPECT_TRUE(m.Ok());
    m.edtDataDir.clear();
    m.DataDirChange();
    EXPECT_FALSE(m.OkEnabled);
}

// In CP932 the second byte of ソ and 表 is 0x5C, the code of the backslash. A check that went byte
// by byte would refuse such names, so the test has to go by whole characters.
TEST(ProjectNameDialog, ForbiddenCharactersAreCp932Aware) {
    struct Case {
        std::string text;
        bool forbidden;
    } cases[] = {{"ソ", false}, {"表示", false}, {"ﾎﾟｰﾙ", false}, {"a\\b", true}, {"a|b", true},
                 {"\"", true},   {"<", true},    {"?", true},      {"新邸", false}};
    for (const Case& c : cases) EXPECT_EQ(HasForbiddenChar(c.text), c.forbidden) << c.text;
}

}  // namespace

}  // namespace project_list_test
