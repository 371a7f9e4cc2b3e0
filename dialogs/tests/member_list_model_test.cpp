// The member list page on the shipped masters: rows of a kind, filters,
// the duplicate key with its tongue-and-groove flag, the panel read.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "tests/support/scratch_folder.h"
#include "dialogs/master_editor_model.h"
#include "dialogs/member_list_model.h"
#include "platform/exceptions.h"
#include "tests/support/scoped_global.h"

namespace member_list_model_test {

namespace fs = std::filesystem;

namespace {

// Read only as a copy source; the tests work on the scratch copy, so the shipped masters stay
// untouched.
const fs::path kShipped = fs::path(NUPERAKU_SOURCE_DIR) / "data/program/Master/QMT";

// Gives each test a private copy of the shipped masters. The folder global must point at the copy
// before the lists are loaded, and the model is built last, on loaded lists. Teardown goes the
// other way, with the model released before the lists are freed.
class MemberListModel : public ::testing::Test {
protected:
    void SetUp() override {
        // The scan is not recursive and copy_file throws on a directory, so the shipped folder may
        // hold plain files only.
        for (const auto& e : fs::directory_iterator(kShipped))
            fs::copy_file(e.path(), fs::path(fScratch.Dir()) / e.path().filename());
        fFolder.emplace(gMastZaiDir, fScratch.Dir());
        LoadMasterLists();
        gMastSet->LoadFromFolder(gMastZaiDir);
        gMastData->LoadFromFolder(gMastZaiDir);
        gMastColor->LoadFromFolder(gMastZaiDir);
        fModel = std::make_unique<TMasterEditorModel>(0);
    }
    void TearDown() override {
        fModel.reset();
        FreeMasterLists();
    }
    // A panel holding the row's values.
    TMemberPanel PanelOf(const TMastData& row) {
        TMemberPanel p;
        const std::string name = fModel->Sheets().GetSheet(0).GetNameOfCode(row.Material);
        // A material name joins species and grade with "?": "スギ?無等級" gives species スギ and grade
        // 無等級. Without the mark, substr(0, npos) keeps the whole name as the species and the grade
        // stays empty.
        const auto q = name.find('?');
        p.Use = row.Standard;
        p.Species = name.substr(0, q);
        p.Grade = q == std::string::npos ? "" : name.substr(q + 1);
        p.Width = row.Width;
        p.Height = row.Height;
        p.Length = row.Length;
        p.Color = row.Color;
        p.Sane = row.Choice;
        return p;
    }
    TScratchFolder fScratch;
    std::optional<TScopedGlobal<std::string>> fFolder;
    std::unique_ptr<TMasterEditorModel> fModel;
};

TEST_F(MemberListModel, RowsOfAKindAndTheirFilters) {
    const TList_MastData& list = fModel->MemberList();
    // The tests take row 0 as their sample, so an empty list has to stop here.
    ASSERT_GT(list.Count(), 10);
    const Integer kind = list.Get(0)->Position;
    // An empty filter lets every row of the kind through, which the plain count below confirms.
    const auto all = MemberRowPositions(list, kind, {});
    int expected = 0;
    for (int i = 0; i < list.Count(); ++i) expected += list.Get(i)->Position == kind;
    EXPECT_EQ(static_cast<int>(all.size()), expected);

    // Each filter line names a code some row of the kind uses, once.
    for (int sheet = 0; sheet < 4; ++sheet) {
        const auto lines = MemberFilterLines(list, fModel->Sheets(), kind, sheet);
        ASSERT_FALSE(lines.empty()) << sheet;
        // A new filter for each sheet restricts one field at a time. The chained condition picks
        // the field to assign: sheets 0 to 3 stand for material, width, height and length.
        TMemberFilter f;
        (sheet == 0 ? f.Material : sheet == 1 ? f.Width : sheet == 2 ? f.Height : f.Length) = lines[0].first;
        const auto passed = MemberRowPositions(list, kind, f);
        // A filter line is built from a code in use, so filtering by it must leave at least one
        // row.
        EXPECT_FALSE(passed.empty());
        EXPECT_LE(passed.size(), all.size());
        for (size_t a = 0; a < lines.size(); ++a)
            for (size_t b = a + 1; b < lines.size(); ++b) EXPECT_NE(lines[a].first, lines[b].first);
    }
    const auto cells = FormatMemberRow(*list.Get(0), fModel->Sheets());
    // A formatted row has one cell more than there are column titles, so a cell index cannot be
    // used directly as a title index.
    ASSERT_EQ(cells.size(), MemberColumns().size() + 1);
    EXPECT_EQ(cells[2], list.Get(0)->Standard == 1 ? "○" : "－");
    EXPECT_EQ(MemberColumns().back(), "定尺単価10");
}

TEST_F(MemberListModel, DuplicateKeyIncludesTheTongueAndGrooveFlag) {
    TList_MastData& list = fModel->MemberList();
    const TMastData first = *list.Get(0);
    const Integer kind = first.Position;
    TMastData rec;
    ASSERT_TRUE(ReadMemberRecord(fModel->Sheets(), PanelOf(first), rec));
    // The panel holds species and grade as text; reading it must find the same material code
    // again.
    EXPECT_EQ(rec.Material, first.Material);
    const int before = list.Count();
    TMasterActionResult r = fModel->RunMemberAction(kind, maAdd, -1, &rec);
    EXPECT_EQ(r.Message, "同じマスターが登録されています。");
    EXPECT_EQ(list.Count(), before);

    // Picks a flag that is sure to differ from that of the first row. The add succeeds only while
    // the masters have no row with the same sizes and this flag.
    rec.Choice = first.Choice == 1 ? 2 : 1;  // another flag: another row
    // Read before the add, because adding uses this code up: the new row gets next and the row
    // inserted later gets next + 1.
    const Integer next = list.NextCode;
    r = fModel->RunMemberAction(kind, maAdd, -1, &rec);
    EXPECT_EQ(r.Message, "");
    ASSERT_EQ(list.Count(), before + 1);
    EXPECT_EQ(list.Get(before)->Code, next);
    EXPECT_EQ(r.SelectCode, next);

    // Inserting before the selected row; changing keeps code and kind.
    TMastData other = rec;
    // A third flag value and a changed length keep this key clear of both existing rows, so the
    // insert is not refused as a duplicate.
    other.Choice = 0;
    other.Length = first.Length + 1000;
    r = fModel->RunMemberAction(kind, maInsert, first.Code, &other);
    // The selected row was at index 0, so the inserted row takes index 0 and pushes it down.
    EXPECT_EQ(list.Get(0)->Code, next + 1);
    TMastData changed = *list.Get(0);
    changed.Prices[3][1] = 1500;
    // A different kind is passed on purpose. The row keeps its own kind, so for a change the
    // argument does not move the row to another kind.
    r = fModel->RunMemberAction(kind + 1, maChange, next + 1, &changed);
    EXPECT_TRUE(r.ResetFilters);
    EXPECT_EQ(list.Get(0)->Position, kind);
    EXPECT_EQ(list.Get(0)->Prices[3][1], 1500);
    // Changing it to the key of the first row is refused.
    changed = first;
    r = fModel->RunMemberAction(kind, maChange, next + 1, &changed);
    EXPECT_EQ(r.Message, "同じマスターが登録されています。");

    r = fModel->RunMemberAction(kind, maDelete, next + 1, nullptr);
    EXPECT_TRUE(r.Changed);
    EXPECT_LT(list.IndexOfCode(next + 1), 0);
    // Deleting a code that no row has is reported as no change and is not an error.
    EXPECT_FALSE(fModel->RunMemberAction(kind, maDelete, 999999, nullptr).Changed);
}

TEST_F(MemberListModel, PanelReadRules) {
    const TMastData first = *fModel->MemberList().Get(0);
    TMemberPanel p = PanelOf(first);
    TMastData rec;
    // An unknown species is not a missing input: the read succeeds and marks the material as -1.
    p.Species = "どこにもない材";
    ASSERT_TRUE(ReadMemberRecord(fModel->Sheets(), p, rec));
    EXPECT_EQ(rec.Material, -1);
    p = PanelOf(first);
    // An empty price counts as 0, so prices may be left blank without failing the read.
    p.Prices[0] = {"42000", "", "3100"};
    ASSERT_TRUE(ReadMemberRecord(fModel->Sheets(), p, rec));
    EXPECT_EQ(rec.Prices[0], (std::array<Integer, 3>{42000, 0, 3100}));
    // Each case spoils one field of an otherwise valid panel, so a refusal can only come from that
    // field. A species of blanks counts as empty, and -1 means that no code is chosen.
    struct Case { const char* what; void (*spoil)(TMemberPanel&); };
    const Case missing[] = {{"木取", [](TMemberPanel& q) { q.Use = -1; }},
                            {"材種", [](TMemberPanel& q) { q.Species = " "; }},
                            {"W", [](TMemberPanel& q) { q.Width = -1; }},
                            {"L", [](TMemberPanel& q) { q.Length = -1; }},
                            {"色", [](TMemberPanel& q) { q.Color = -1; }}};
    for (const Case& c : missing) {
        TMemberPanel q = PanelOf(first);
        c.spoil(q);
        EXPECT_FALSE(ReadMemberRecord(fModel->Sheets(), q, rec)) << c.what;
    }
    p = PanelOf(first);
    p.Grade = "";  // the grade may stay empty
    EXPECT_TRUE(ReadMemberRecord(fModel->Sheets(), p, rec));
    p.Prices[2][0] = "1.5";
    // Prices are whole numbers. Text that cannot be converted throws, while a missing field
    // returns false, so callers have to handle both.
    EXPECT_THROW(ReadMemberRecord(fModel->Sheets(), p, rec), EConvertError);
    // A null record is how an add reports an incomplete panel; it gives the message instead of
    // being dereferenced.
    EXPECT_EQ(fModel->RunMemberAction(first.Position, maAdd, -1, nullptr).Message, "未入力項目があります。");
}

// The first shipped row "スギ?無等級,...,7000.00,17.70,13.50,22.20,1.80,6.00,
// 0.38,300.00,0.11111,22.20,製材,無等級材" in grid order.
TEST_F(MemberListModel, StrengthGridRowsFromSheetZero) {
    const auto rows = StrengthRows(fModel->Sheets());
    ASSERT_EQ(static_cast<int>(rows.size()), fModel->Sheets().GetSheet(0).Rows.Count());
    std::vector<std::string> first = rows[0];
    // The kind is compared with the loaded record and then removed, which leaves the 14 cells that
    // can be compared with the shipped row. With the kind there are 15, matching the column count.
    EXPECT_EQ(first[10], std::to_string(fModel->Sheets().GetSheet(0).Rows.Get(0)->Strength.Kind));
    first.erase(first.begin() + 10);
    // Numbers lose their trailing zeros, so 7000.00 becomes 7000 and 17.70 becomes 17.7, while
    // 0.11111 keeps all its digits. The two 22.2 values stand side by side in the grid although
    // they are apart in the file.
    EXPECT_EQ(first, (std::vector<std::string>{"スギ", "無等級", "7000", "17.7", "13.5", "22.2", "22.2", "1.8", "6",
                                               "0.38", "300", "0.11111", "製材", "無等級材"}));
    EXPECT_EQ(StrengthColumns().size(), 15u);
    EXPECT_EQ(StrengthKindName(2), "同一等級集成材");
    EXPECT_EQ(StrengthKindName(7), "製材");
}

}  // namespace

}  // namespace member_list_model_test
