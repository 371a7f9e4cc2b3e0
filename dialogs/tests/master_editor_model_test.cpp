// The master editor's rules on working copies of the shipped masters: page
// table, duplicate rules, codes, selection after an operation, the anchor
// bolt's delete refusal, the drag move and the all-or-nothing save.

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/master_editor_model.h"
#include "platform/cp932.h"
#include "tests/support/scoped_global.h"

namespace fs = std::filesystem;

namespace {

// Serves twice: as the source of the scratch copies and as the reference the saved files are
// compared with byte for byte.
const fs::path kShipped = fs::path(NUPERAKU_SOURCE_DIR) / "data/program/Master/QMT";

class MasterEditorModel : public ::testing::Test {
protected:
    // The order matters: files first, then the folder override, then the shared lists, and the
    // model last, because it works on its own copies of what the lists hold when it is built.
    void SetUp() override {
        for (const auto& e : fs::directory_iterator(kShipped)) fs::copy_file(e.path(), fs::path(fScratch.Dir()) / e.path().filename());
        fFolder.emplace(gMastZaiDir, fScratch.Dir());
        LoadMasterLists();
        gMastSet->LoadFromFolder(gMastZaiDir);
        gMastData->LoadFromFolder(gMastZaiDir);
        gMastTawami->LoadFromFolder(gMastZaiDir);
        for (TList_MastGeneral* l : SharedLists()) l->LoadFromFolder(gMastZaiDir);
        fModel = std::make_unique<TMasterEditorModel>(0);
    }
    // The model goes before the shared lists it was built from.
    void TearDown() override {
        fModel.reset();
        FreeMasterLists();
    }
    // The pointers are borrowed from the globals at the time of the call, so this may be called
    // only between LoadMasterLists and FreeMasterLists.
    static std::vector<TList_MastGeneral*> SharedLists() {
        return {gMastRoom.get(),       gMastHiuchi.get(),       gMastHagoBolt.get(),         gMastKataBolt.get(),
                gMastRyouBolt.get(),   gMastColor.get(),        gMastWall.get(),             gMastHoleDown.get(),
                gMastMeganeBolt.get(), gMastDamyWood.get(),     gMastTanzakuMetal.get(),     gMastHoleDownSelfFile.get(),
                gMastHoleDownPartFile.get(), gMastYoutoKajyu.get(), gMastEtcKajyu.get(),     gMastBaiWallMen.get(),
                gMastBaiFlplKoumen.get(), gMastBaiSuji.get(),   gMastBaiHiuKoumen.get(),     gMastTaruKetaSetu.get(),
                gMastAnkBoltHiki.get(), gMastAnkBoltSen.get(),  gMastTekin.get(),            gMastConku.get(),
                gMastShikuSetu.get(),  gMastRosuFuki.get(),     gMastKiso.get(),             gMastFunb.get()};
    }
    // Names come from the shipped folder, not the scratch one, so a file that a save dropped would
    // still be asked for and noticed.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(kShipped)) names.push_back(e.path().filename().string());
        return names;
    }
    // Gives the model's working copy, not the shared list. Writing through the reference skips the
    // checks that RunGeneralAction makes.
    TList_MastGeneral& List(int page) { return *fModel->GeneralList(page); }
    // Lists shipped empty get one row to work on.
    TList_MastGeneral& Seeded(int page) {
        // A list with rows is returned untouched. The seed row carries 1 in Floats[1], Ints[2] and
        // Ints[3], values that lie within the limits WallRatingLimits checks on page 29, so a copy
        // of it can be added there.
        TList_MastGeneral& list = List(page);
        if (list.Count() == 0) {
            TMastGeneral rec;
            rec.Name = "seed";
            rec.Floats[1] = 1;
            rec.Ints[2] = rec.Ints[3] = 1;
            list.Append(rec);
        }
        return list;
    }

    TScratchFolder fScratch;
    std::optional<TScopedGlobal<std::string>> fFolder;
    // Declared last, so it would be destroyed first even without the reset in TearDown.
    std::unique_ptr<TMasterEditorModel> fModel;
};

// The page table needs no loaded masters, so this is a plain test without the fixture. The
// arguments are page and mode: page 0 is offered in mode 0 only, page 21 in mode 1 only, page 4 in
// both.
TEST(MasterPageTable, ModesCaptionsAndWrittenPages) {
    EXPECT_TRUE(MasterPageOffered(0, 0));
    EXPECT_FALSE(MasterPageOffered(0, 1));
    EXPECT_TRUE(MasterPageOffered(4, 0));
    EXPECT_TRUE(MasterPageOffered(4, 1));
    EXPECT_FALSE(MasterPageOffered(1, 0));   // hidden
    EXPECT_TRUE(MasterPageOffered(21, 1));
    EXPECT_FALSE(MasterPageOffered(21, 0));
    EXPECT_EQ(MasterEditorCaption(0), "マスター[部材マスタ]");
    EXPECT_EQ(MasterEditorCaption(35), "マスター[アンカーボルト(せん断)]");
    // Page 26 has the same caption as page 0, so a caption does not identify a page.
    EXPECT_EQ(MasterEditorCaption(26), "マスター[部材マスタ]");
    // The bolt master is written: the hold-down hole rows name its bolts.
    EXPECT_TRUE(MasterPages()[15].Written);
    EXPECT_FALSE(MasterPages()[16].Written);
    EXPECT_TRUE(MasterPages()[19].Written);
    // Masters that ship empty are offered in mode 1; those with rows are not.
    for (int page : {13, 15, 19, 20, 33, 35, 39, 44}) EXPECT_TRUE(MasterPageOffered(page, 1)) << page;
    // Together with the loop above this makes page 44 a page of mode 1 alone.
    EXPECT_FALSE(MasterPageOffered(44, 0));
    EXPECT_EQ(MasterEditorCaption(44), "マスター[金物サイズ]");
    for (int page : {2, 34, 36, 37, 42}) EXPECT_FALSE(MasterPageOffered(page, 1)) << page;
}

// A copy of the first row with blanks around its name, added on each page.
TEST_F(MasterEditorModel, BlanksAroundTheNameMakeADuplicateOnlyOnNamePages) {
    struct Case { int page; bool duplicate; };
    // On the pages marked true the name is compared without its outer blanks: with a row "seed"
    // present, " seed " is refused. On the others the padded copy goes in as a further row.
    const Case cases[] = {{2, true}, {3, true}, {9, true}, {11, true}, {14, true}, {22, true},
                          {29, false}, {31, false}, {35, false}, {37, false}, {43, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        TList_MastGeneral& list = Seeded(c.page);
        // A copy by value, so padding the name leaves the row in the list as it was.
        TMastGeneral rec = *list.Get(0);
        rec.Name = " " + rec.Name + " ";
        const int before = list.Count();
        // An add needs no selected row, hence -1. A refusal comes back as message and caption in
        // the result, with the list untouched.
        TMasterActionResult r = fModel->RunGeneralAction(c.page, maAdd, -1, &rec);
        if (c.duplicate) {
            EXPECT_EQ(r.Message, "同じマスターが登録されています。");
            EXPECT_EQ(r.MessageCaption, "重複確認");
            EXPECT_EQ(list.Count(), before);
        } else {
            EXPECT_EQ(r.Message, "");
            EXPECT_EQ(list.Count(), before + 1);
        }
    }
}

// Deleting the row with the highest code tells a counter from a "highest plus one" rule. Say the
// highest code is 12 and the counter 13: after the delete the second rule could hand out 12 again,
// while the counter gives 13.
TEST_F(MasterEditorModel, CodesComeFromTheCounterAndAreNeverReused) {
    TList_MastGeneral& rooms = List(2);
    // Row 0 is the first candidate, so the search starts at 1. The loop keeps an index, because
    // the delete below takes a row and not a code.
    int highest = 0;
    for (int i = 1; i < rooms.Count(); ++i)
        if (rooms.Get(i)->Code > rooms.Get(highest)->Code) highest = i;
    // Code and counter are copied now, since the row is gone after the delete and the add moves
    // the counter on.
    const Integer highCode = rooms.Get(highest)->Code;
    const Integer next = rooms.NextCode;
    ASSERT_GT(next, highCode);
    fModel->RunGeneralAction(2, maDelete, highest, nullptr);
    ASSERT_EQ(rooms.IndexOfCode(highCode), -1);
    // Page 2 refuses duplicate names, so this and the other room tests use names that the shipped
    // rooms must not contain.
    TMastGeneral rec;
    rec.Name = "納戸２";
    TMasterActionResult r = fModel->RunGeneralAction(2, maAdd, -1, &rec);
    EXPECT_EQ(rooms.Get(rooms.Count() - 1)->Code, next);
    EXPECT_EQ(rooms.NextCode, next + 1);
    EXPECT_EQ(r.SelectRow, rooms.Count() - 1);  // after 追加 the new last row is selected
}

TEST_F(MasterEditorModel, InsertChangeAndSelection) {
    TList_MastGeneral& rooms = List(2);
    const int n = rooms.Count();
    TMastGeneral a;
    a.Name = "書斎Ａ";
    TMasterActionResult r = fModel->RunGeneralAction(2, maInsert, -1, &a);  // no selection: appends
    EXPECT_EQ(rooms.Count(), n + 1);
    EXPECT_EQ(rooms.Get(n)->Name, a.Name);
    EXPECT_EQ(r.SelectRow, n);

    TMastGeneral b;
    b.Name = "書斎Ｂ";
    // The new row takes index 1 and the row that was there moves to 2, so the selection stays on
    // the inserted row.
    r = fModel->RunGeneralAction(2, maInsert, 1, &b);  // before the selected row
    EXPECT_EQ(rooms.Get(1)->Name, b.Name);
    EXPECT_EQ(r.SelectRow, 1);

    // Read after the insert, so it is the code of 書斎Ｂ. The record passed to the change below does
    // not carry it, and the row must still keep it.
    const Integer code = rooms.Get(1)->Code;
    TMastGeneral c;
    c.Name = "書斎Ｃ";
    r = fModel->RunGeneralAction(2, maChange, 1, &c);
    EXPECT_EQ(rooms.Get(1)->Name, c.Name);
    EXPECT_EQ(rooms.Get(1)->Code, code);  // a change keeps the code
    EXPECT_EQ(r.SelectRow, -1);           // after 更新 no row stays selected

    // For a change, a null record means there was no complete input and is answered with a
    // message. For a delete or a show, null is the normal argument, as other tests here pass it.
    r = fModel->RunGeneralAction(2, maChange, 1, nullptr);
    EXPECT_EQ(r.Message, "未入力項目があります。");
    EXPECT_EQ(r.MessageCaption, "確認");
}

// Rows on this page are counted without record 0, so row r stands for record r + 1: showing row 0
// must give the code of record 1. Code that indexes the list with a row number has to add that
// one.
TEST_F(MasterEditorModel, ColourRowsSkipTheHiddenFirstRecord) {
    TList_MastGeneral& colours = List(7);
    ASSERT_GE(colours.Count(), 2);
    EXPECT_EQ(fModel->RowCount(7), colours.Count() - 1);
    TMasterActionResult r = fModel->RunGeneralAction(7, maShow, 0, nullptr);
    ASSERT_TRUE(r.Show);
    EXPECT_EQ(r.ShownGeneral.Code, colours.Get(1)->Code);
}

TEST_F(MasterEditorModel, ReferencedAnchorBoltIsNotDeleted) {
    TList_MastGeneral& bolts = List(34);
    ASSERT_GT(bolts.Count(), 0);
    const Integer code = bolts.Get(0)->Code;
    // Both referring lists need at least one row, or there would be nothing to point at the bolt.
    Seeded(35);
    Seeded(11);
    // References are held by code: Ints[1] on page 35 and Ints[12] on page 11. Setting them all to
    // -99 first leaves the test in control of which list refers to the bolt.
    for (int i = 0; i < List(35).Count(); ++i) List(35).Get(i)->Ints[1] = -99;
    for (int i = 0; i < List(11).Count(); ++i) List(11).Get(i)->Ints[12] = -99;
    ASSERT_GT(List(35).Count(), 0);
    ASSERT_GT(List(11).Count(), 0);
    const int n = bolts.Count();

    List(11).Get(0)->Ints[12] = code;
    TMasterActionResult r = fModel->RunGeneralAction(34, maDelete, 0, nullptr);
    EXPECT_EQ(r.Message, "[ホールダウン]がマスタを参照しているため削除できません");

    // With both lists referring, one message names both, page 35 before page 11, although the page
    // 11 reference was set first. The order is fixed by the check, not by the data.
    List(35).Get(0)->Ints[1] = code;
    r = fModel->RunGeneralAction(34, maDelete, 0, nullptr);
    EXPECT_EQ(r.Message, "[アンカーボルト(せん断)][ホールダウン]がマスタを参照しているため削除できません");
    EXPECT_EQ(r.MessageType, mtError);
    // A refused delete must leave both the count and the row itself alone.
    EXPECT_EQ(bolts.Count(), n);
    EXPECT_EQ(bolts.Get(0)->Code, code);

    // Once both references are gone the same call deletes the row, which shows that the refusal
    // came from them and not from the page.
    List(35).Get(0)->Ints[1] = -99;
    List(11).Get(0)->Ints[12] = -99;
    r = fModel->RunGeneralAction(34, maDelete, 0, nullptr);
    EXPECT_EQ(r.Message, "");
    EXPECT_EQ(bolts.Count(), n - 1);
}

TEST_F(MasterEditorModel, WallRatingLimits) {
    TMastGeneral rec = *List(29).Get(0);
    rec.Name += "X";
    // The field lines holds what follows the heading 入力制限エラー; each broken limit adds its own line,
    // led by a line break. Empty means that the change is accepted.
    struct Case { double kei; Integer ceil, beam; std::string lines; };
    // The upper limit is inclusive: 1.0 passes and 1.00001 does not.
    const Case cases[] = {
        {1.0, 1, 1, ""},
        {1.00001, 1, 1, "\n[釘配列の低減係数]は0～1.0の間で値を指示"},
        {0.5, 0, 1, "\n[線幅(天井)]は1以上で値を指示"},
        {1.5, 0, 0, "\n[釘配列の低減係数]は0～1.0の間で値を指示\n[線幅(天井)]は1以上で値を指示\n[線幅(梁)]は1以上で値を指示"},
    };
    // One record is reused and just the three limited fields vary. The last case breaks all three
    // limits and expects three lines in field order, so the check must not stop at the first
    // error.
    for (const Case& c : cases) {
        rec.Floats[1] = c.kei;
        rec.Ints[2] = c.ceil;
        rec.Ints[3] = c.beam;
        TMasterActionResult r = fModel->RunGeneralAction(29, maChange, 0, &rec);
        EXPECT_EQ(r.Message, c.lines.empty() ? "" : "入力制限エラー" + c.lines) << c.kei;
        EXPECT_EQ(r.Changed, c.lines.empty());
    }
}

// Worked by hand on eight rows 0..7: the dragged row goes before the target.
TEST(MasterDragMove, RowEndsBeforeItsTarget) {
    // The fields are the row dragged, the row it is dropped on, the index it ends at, and the
    // resulting order.
    struct Case { int from, to, endsAt; std::vector<int> order; };
    // Dragging up, 4 onto 1, ends at 1. Dragging down, 4 onto 7, ends at 6, because the rows
    // between close the gap. Onto 5 nothing moves, since row 4 is already right before it, and
    // onto itself nothing moves either.
    const Case cases[] = {
        {4, 1, 1, {0, 4, 1, 2, 3, 5, 6, 7}},
        {4, 5, 4, {0, 1, 2, 3, 4, 5, 6, 7}},
        {4, 4, 4, {0, 1, 2, 3, 4, 5, 6, 7}},
        {4, 7, 6, {0, 1, 2, 3, 5, 6, 4, 7}},
    };
    for (const Case& c : cases) {
        std::vector<int> rows(8);
        // Each value starts equal to its index, so the final order shows directly where a row came
        // from.
        std::iota(rows.begin(), rows.end(), 0);
        // The function sees only a count and a swap callback, so it works for lists of different
        // types. Swapping 4 with 5 and then 5 with 6, for example, would give the order of the
        // last case.
        int at = MoveBeforeIndex(8, c.from, c.to, [&](int a, int b) { std::swap(rows[a], rows[b]); });
        EXPECT_EQ(at, c.endsAt) << c.from << "->" << c.to;
        EXPECT_EQ(rows, c.order) << c.from << "->" << c.to;
    }
}

TEST_F(MasterEditorModel, DragMovesTheWorkingRecordByCode) {
    TList_MastGeneral& rooms = List(2);
    // Row 7 is used as the target, so eight rows are needed.
    ASSERT_GE(rooms.Count(), 8);
    const Integer dragged = rooms.Get(4)->Code;
    // Rows are named by code and not by index. Row 4 dropped on row 7 lands at 6, as in the drag
    // table above.
    EXPECT_TRUE(fModel->MoveRow(2, 0, dragged, rooms.Get(7)->Code));
    EXPECT_EQ(rooms.Get(6)->Code, dragged);
    // An unknown target code gives false and leaves the order alone.
    EXPECT_FALSE(fModel->MoveRow(2, 0, dragged, 987654));
    EXPECT_EQ(rooms.Get(6)->Code, dragged);
}

TEST_F(MasterEditorModel, SheetRowsAddWithTheSheetCounterAndTrimmedDuplicates) {
    TMastSheet& w = fModel->Sheets().GetSheet(1);
    // The counter belongs to the sheet. It is read before the add, because the new row takes this
    // value as its code.
    const Integer next = w.NextCode;
    TMastRec rec;
    rec.Name = "999";
    TMasterActionResult r = fModel->RunSheetAction(1, maAdd, -1, &rec);
    ASSERT_EQ(r.Message, "");
    EXPECT_EQ(w.Rows.Get(w.Rows.Count() - 1)->Code, next);
    EXPECT_EQ(r.SelectRow, w.Rows.Count() - 1);
    // Sheet names are compared without outer blanks too, so this one collides with the 999 just
    // added.
    rec.Name = " 999 ";
    r = fModel->RunSheetAction(1, maAdd, -1, &rec);
    EXPECT_EQ(r.Message, "同じマスターが登録されています。");
    // Renaming a row to its own name with blanks is accepted.
    r = fModel->RunSheetAction(1, maChange, w.Rows.Count() - 1, &rec);
    // The row being changed is left out of the duplicate search; otherwise no row could be saved
    // under its own name.
    EXPECT_EQ(r.Message, "");
}

// Covers the whole shipped folder, so a number written with other decimals or a lost line end in
// one master is enough to fail it.
TEST_F(MasterEditorModel, SaveWithoutChangeKeepsEveryFileByteIdentical) {
    std::string error;
    ASSERT_TRUE(fModel->Save(error)) << error;
    for (const std::string& name : Files())
        EXPECT_EQ(fScratch.Read(name), TScratchFolder::ReadBytes((kShipped / name).string())) << name;
    EXPECT_FALSE(fs::exists(fs::path(fScratch.Dir()) / ".nuperaku-save"));
}

TEST_F(MasterEditorModel, SavedRowsReachTheFilesAndTheSharedLists) {
    TMastGeneral rec;
    rec.Name = "納戸２";
    fModel->RunGeneralAction(2, maAdd, -1, &rec);
    std::string error;
    ASSERT_TRUE(fModel->Save(error)) << error;
    // A successful save does two things: it carries the working rows over to the shared lists the
    // rest of the program reads, and it writes the files. Both are checked, the second through a
    // fresh list.
    EXPECT_GE(gMastRoom->IndexOfName(rec.Name), 0);
    TList_MastGeneral reread("\\MastRoom.CSV");
    reread.LoadFromFolder(gMastZaiDir);
    EXPECT_GE(reread.IndexOfName(rec.Name), 0);
}

// The third file is MastSet2.CSV; a folder in its place blocks its write.
TEST_F(MasterEditorModel, FailedSaveReplacesNothing) {
    TMastGeneral rec;
    rec.Name = "納戸２";
    fModel->RunGeneralAction(2, maAdd, -1, &rec);
    // The record is static inside the lambda so that the returned pointer stays valid after the
    // lambda ends. With this row a sheet master is changed as well as the room list.
    fModel->RunSheetAction(1, maAdd, -1, [] { static TMastRec r; r.Name = "998"; return &r; }());
    // The save writes its files into this folder first. A directory with the file's name makes the
    // write fail at the third file, after two have been written, which is the case where a partial
    // replacement could happen.
    fs::create_directories(fs::path(fScratch.Dir()) / ".nuperaku-save" / "MastSet2.CSV");
    const int rooms = gMastRoom->Count();
    std::string error;
    EXPECT_FALSE(fModel->Save(error));
    EXPECT_NE(error.find("MastSet2.CSV"), std::string::npos) << error;
    for (const std::string& name : Files())
        EXPECT_EQ(fScratch.Read(name), TScratchFolder::ReadBytes((kShipped / name).string())) << name;
    // The shared list keeps its old count, so the program goes on with data that matches the files
    // on disk.
    EXPECT_EQ(gMastRoom->Count(), rooms);
    EXPECT_GE(List(2).IndexOfName(rec.Name), 0);  // the working copy keeps the row
    // Once the obstacle is gone the same save goes through.
    fs::remove_all(fs::path(fScratch.Dir()) / ".nuperaku-save");
    // Because the working copy kept the edits, the second attempt needs no new input.
    EXPECT_TRUE(fModel->Save(error)) << error;
    EXPECT_GE(gMastRoom->IndexOfName(rec.Name), 0);
}

}  // namespace

#include "dialogs/usage_list_model.h"

namespace {

// The buttons work on the chosen lines only: 3 adds the selected candidates, 1 deletes the
// selected lines, 4 adds the missing candidates and 2 clears. Nothing reaches the stored list
// before StoreUsageLines.
TEST(UsageLists, SpeedButtonsAndStoredUsage) {
    const std::vector<TUsageLine> candidates{{1, "105", false, true}, {2, "120", false, false}, {3, "150", false, true}};
    std::vector<TUsageLine> chosen{{1, "105", false, true}, {2, "120", true, false}};
    // 105 and 150 are selected among the candidates, but 105 is held, so three lines result and
    // not four. The added line arrives checked.
    ApplyUsageButton(3, candidates, chosen);  // 105 is held already
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(chosen[2].Name, "150");
    EXPECT_TRUE(chosen[2].Checked);
    // Only 105 goes, though 150 was selected as a candidate: an added line does not bring its
    // selection along.
    ApplyUsageButton(1, candidates, chosen);  // deletes the selected 105
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0].Name, "120");

    TList_UseData list;
    chosen[1].Checked = false;
    // With true, a checked line is stored as 1 and an unchecked one as 2. With false, both become
    // 1.
    StoreUsageLines(chosen, true, list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(0)->Usage, 1);
    EXPECT_EQ(list.Get(1)->Usage, 2);
    StoreUsageLines(chosen, false, list);
    EXPECT_EQ(list.Get(1)->Usage, 1);

    // 105 is the one candidate missing at this point, so the count goes from 2 to 3.
    ApplyUsageButton(4, candidates, chosen);
    EXPECT_EQ(chosen.size(), 3u);
    ApplyUsageButton(2, candidates, chosen);
    EXPECT_TRUE(chosen.empty());
    // Two lines after two stores: storing replaces the earlier content and does not append to it.
    // The button presses since then have not touched the list.
    EXPECT_EQ(UsageLinesOf(list).size(), 2u);
}

}  // namespace

namespace {

// The member-master panel lists the types a row may use; reading it back
// writes 1 for checked and 2 for unchecked lines on sheets 1..3, 1 for every
// line on sheet 0, and never 3.
TEST(MasterSheetPanel, UsageBytesAndRowNames) {
    // The type's number is its place in the usage bytes. Type 2 has byte 0 and gets no line, so
    // the third line belongs to type 3.
    TList_BuzaiType types;
    const char* names[] = {"柱", "梁", "土台", "大引"};
    for (int i = 0; i < 4; ++i) types.Add(std::make_unique<TBuzaiType>(i, names[i]));
    TMastRec rec;
    rec.Usage.fill(0);
    rec.Usage[0] = 1;
    rec.Usage[1] = 2;
    rec.Usage[3] = 3;
    const auto lines = SheetUsageLines(rec, types);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Name, "柱");
    EXPECT_TRUE(lines[0].Checked);
    EXPECT_FALSE(lines[1].Checked);
    EXPECT_FALSE(lines[2].Checked);
    const auto w = SheetUsageBytes(1, lines);
    // The 3 in the record comes back as 2, since its line is shown unchecked, and type 2, having
    // no line, stays 0.
    EXPECT_EQ((std::vector<int>{w[0], w[1], w[2], w[3]}), (std::vector<int>{1, 2, 0, 2}));
    const auto s0 = SheetUsageBytes(0, lines);
    EXPECT_EQ((std::vector<int>{s0[0], s0[1], s0[2], s0[3]}), (std::vector<int>{1, 1, 0, 1}));

    struct Case { int sheet; const char* first; const char* grade; const char* name; };
    // On sheet 0 the name is species, "?" and grade without outer blanks. The "?" stays when one
    // part is missing, but with both empty the name is empty. Sheets 1 and 3 take the first text
    // alone, so the grade "x" is ignored.
    const Case cases[] = {{0, "スギ", "無等級", "スギ?無等級"}, {0, " スギ ", "", "スギ?"}, {0, "", "", ""},
                          {0, "", "特一等", "?特一等"},       {1, " 105 ", "x", "105"},   {3, "  ", "", ""}};
    for (const Case& c : cases) EXPECT_EQ(SheetRowName(c.sheet, c.first, c.grade), c.name) << c.first;
}

}  // namespace
