// The display layer dialog's copy of the layer table and the information
// dialog's file of build conditions.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "dialogs/display_layers_model.h"
#include "dialogs/information_model.h"
#include "model/tables/fix_id.h"
#include "tests/support/folder_tree.h"
#include "tests/support/scratch_folder.h"

namespace {

// Builds a zeroed layer record. The id lies in the raw bytes of Attr0, hence the memcpy. Fixed 1
// marks a built-in layer that may only be renamed, 0 one of the user's. Z is in hundredths of a
// millimetre.
TGridRec Layer(int32_t Id, uint8_t Fixed, const char* Name, uint8_t Floor, double Z) {
    TGridRec r{};
    std::memcpy(r.Attr0, &Id, sizeof Id);
    r.Kind = Fixed;
    r.Name.set(Name);
    r.Floor = Floor;
    r.Z = Z;
    return r;
}

// The raw bytes of the records, in table order, so that a comparison notices a change in any field
// and not just in the ones a test names. Tables count from 1.
std::string TableBytes(const TRecordTable<TGridRec>& T) {
    std::string out;
    for (int32_t i = 1; i <= T.Count(); ++i) {
        const TGridRec r = T[i];
        out.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return out;
}

struct TTempFolder {
    TScratchFolder folder;
    std::string path = folder.Dir();
};

}  // namespace

// The roof entry comes on top of the storeys, so even zero storeys leave one choice.
TEST(DisplayLayers, StoreyChooserEndsWithTheRoof) {
    EXPECT_EQ(DisplayLayerStoreyItems(2), (std::vector<std::string>{"１階", "２階", "Ｒ階"}));
    EXPECT_EQ(DisplayLayerStoreyItems(0), std::vector<std::string>{"Ｒ階"});
}

TEST(DisplayLayers, ALayerAddedLowDownSortsBelowAndStaysSelected) {
    TRecordTable<TGridRec> table;
    table.Append(Layer(5, 1, "2F床", 2, 0));
    table.Append(Layer(6, 1, "1F床", 1, 0));
    TDisplayLayersModel m;
    m.Load(table);
    TDisplayLayersModel::TEdits e;
    // Position 0 means no record: the edits get their starting values, with the first storey
    // chosen.
    m.Select(0, e);
    EXPECT_EQ(e.StoreyIndex, 0);
    e.Name = "1F天井";
    e.StoreyIndex = 0;
    e.Base = "2400";
    e.Lower = "100";
    e.Upper = "50.5";
    m.Add(e);
    // 2F first; on storey 1 the higher base height first.
    ASSERT_EQ(m.Count(), 3);
    // Current counts from 1 while the list rows count from 0, so the new layer is Current 2 and
    // rows[1].
    EXPECT_EQ(m.Current(), 2);
    const auto rows = m.ListRows();
    EXPECT_EQ(rows[0][1], "2F床");
    EXPECT_EQ(rows[1][1], "1F天井");
    EXPECT_EQ(rows[1][2], "1");
    EXPECT_EQ(rows[1][3], "2400");
    EXPECT_EQ(rows[1][4], "100 ～ 50.5");
    EXPECT_EQ(rows[2][1], "1F床");
    // A roof layer shows storey number + 1.
    e.Name = "R";
    // With two storeys, index 2 is the roof entry. The layer sorts above 2F and so becomes the
    // first row.
    e.StoreyIndex = 2;
    m.Add(e);
    EXPECT_EQ(m.Current(), 1);
    EXPECT_EQ(m.ListRows()[0][2], "3");
}

// Edits stay in the model's copy until Confirm. Dropping the model changes neither the table nor
// the counter; Confirm replaces the table and numbers the new layers.
TEST(DisplayLayers, CancelLeavesTheTableAndConfirmNumbersNewLayers) {
    TRecordTable<TGridRec> table;
    table.Append(Layer(5, 1, "2F床", 2, 0));
    table.Append(Layer(9, 0, "1F上", 1, 300000));
    const std::string before = TableBytes(table);
    TFixID ids;
    // Counter 158 gives layers their ids: it stands at 40, so the next new layer gets 41.
    ids.SetCounter(158, 40);
    {
        TDisplayLayersModel m;
        m.Load(table);
        TDisplayLayersModel::TEdits e;
        // Position 2 is the user's layer on storey 1, which may be deleted; the fixed layer on
        // storey 2 sorts before it.
        m.Select(2, e);
        m.Delete();
        e.Name = "新";
        m.Add(e);
    }  // 中止: the copy goes
    EXPECT_EQ(TableBytes(table), before);
    EXPECT_EQ(ids.GetCounter(158), 40);

    TDisplayLayersModel m;
    m.Load(table);
    TDisplayLayersModel::TEdits e;
    m.Select(2, e);
    // Z 300000 is shown as 3000 mm.
    EXPECT_EQ(e.Base, "3000");
    m.Delete();
    // After deleting, nothing is selected.
    EXPECT_EQ(m.Current(), 0);
    e.Name = "新";
    e.StoreyIndex = 1;
    e.Base = "10";
    m.Add(e);
    m.Confirm(table, ids);
    ASSERT_EQ(table.Count(), 2);
    // The new layer lies on storey 2 at height 10, above 2F床 at 0, so it sorts first and takes id
    // 41. The layer that was kept holds on to its id 5.
    EXPECT_EQ(TDisplayLayersModel::IdOf(table[1]), 41);
    EXPECT_EQ(table[1].Name.str(), "新");
    EXPECT_EQ(TDisplayLayersModel::IdOf(table[2]), 5);
}

// Two layers added with the counter one short of its end: the first takes
// 999,999, the second meets the end, and the whole list is refused, the
// table and the counter as they were. One layer added takes 999,999.
TEST(DisplayLayers, ACounterAtItsEndRefusesTheWholeList) {
    for (const int added : {2, 1}) {
        SCOPED_TRACE(added);
        TRecordTable<TGridRec> table;
        table.Append(Layer(5, 1, "2F床", 2, 0));
        const std::string before = TableBytes(table);
        TFixID ids;
        ids.SetCounter(158, 999998);
        TDisplayLayersModel m;
        m.Load(table);
        TDisplayLayersModel::TEdits e;
        m.Select(1, e);
        for (int k = 0; k < added; ++k) {
            e.Name = "新" + std::to_string(k);
            // Different base heights, 10 and 11, give the added layers a definite order.
            e.Base = std::to_string(10 + k);
            m.Add(e);
        }
        if (added == 2) {
            EXPECT_THROW(m.Confirm(table, ids), EIdentifierCounterFull);
            EXPECT_EQ(TableBytes(table), before);
            EXPECT_EQ(ids.GetCounter(158), 999998);
            continue;
        }
        m.Confirm(table, ids);
        ASSERT_EQ(table.Count(), 2);
        EXPECT_EQ(ids.GetCounter(158), 999999);
        // Finds the new layer by its id, so the check does not depend on which of the two places
        // it sorted into.
        const bool firstIsNew = TDisplayLayersModel::IdOf(table[1]) != 5;
        EXPECT_EQ(TDisplayLayersModel::IdOf(table[firstIsNew ? 1 : 2]), 999999);
    }
}

TEST(DisplayLayers, AFixedLayerCanOnlyBeRenamed) {
    TRecordTable<TGridRec> table;
    table.Append(Layer(5, 1, "床", 1, 0));
    // The two heights differ by far less than the stored unit and count as equal, so the kind
    // decides the order.
    table.Append(Layer(7, 0, "床上", 1, 0.00005));  // equal heights: user layer first
    TDisplayLayersModel m;
    m.Load(table);
    TDisplayLayersModel::TEdits e;
    m.Select(2, e);
    m.Change(e);  // unchanged values, but the copy is sorted
    EXPECT_EQ(m.Current(), 1);
    EXPECT_EQ(m.Record(1).Name.str(), "床上");  // sorted before the fixed one
    EXPECT_EQ(m.Record(2).Name.str(), "床");
    // Position 2 is now the fixed layer, since the change above sorted the copy. For it only the
    // change button is offered, and storey and heights are locked.
    const auto s = m.Select(2, e);
    EXPECT_FALSE(s.Add);
    EXPECT_TRUE(s.Change);
    EXPECT_FALSE(s.Delete);
    EXPECT_FALSE(s.StoreyAndHeights);
    e.Name = "基礎";
    e.StoreyIndex = 1;
    e.Base = "500";
    // Only the name gets through: storey index 1 would have made Floor 2, and base 500 a Z of
    // 50000, but both keep their old values.
    m.Change(e);
    EXPECT_EQ(m.Record(2).Name.str(), "基礎");
    EXPECT_EQ(m.Record(2).Floor, 1);
    EXPECT_EQ(static_cast<double>(m.Record(2).Z), 0.0);
    // A long name is cut at 50 bytes.
    e.Name = std::string(30, 'a') + "あいうえおかきくけここ";
    m.Change(e);
    EXPECT_EQ(m.Record(2).Name.str().size(), 50u);
}

// Writes the condition names, one per line, into an existing folder. A missing or empty folder
// counts as success without a file, so the caller has nothing to report.
TEST(Information, ConditionNamesGoToTheDebugFolderOnlyWhenItExists) {
    const auto& conds = BuildConditions();
    ASSERT_EQ(conds.size(), 193u);
    EXPECT_EQ(std::string(conds.front().Name), "  TOKAVERU_NEWINPUT");
    std::string zumen;
    for (const TBuildCondition& c : conds)
        if (std::string(c.Name) == "  TOKAVERU_ZUMENCOPY") zumen = c.Description;
    EXPECT_EQ(zumen, "図面設定のコピーができるように");

    TTempFolder dir;
    std::string error;
    ASSERT_TRUE(WriteBuildConditionNames(dir.path + "/", error)) << error;
    std::string first = FolderTree(dir.path)["/コンパイル条件.txt"];
    // The path works with or without a trailing slash, and a second run replaces the file instead
    // of adding to it.
    ASSERT_TRUE(WriteBuildConditionNames(dir.path, error));
    EXPECT_EQ(FolderTree(dir.path)["/コンパイル条件.txt"], first);  // twice, the same bytes
    std::string expected;
    for (const TBuildCondition& c : conds) expected += std::string(c.Name) + "\r\n";
    EXPECT_EQ(first, expected);
    EXPECT_EQ(first.find("図面"), std::string::npos);  // no descriptions
    // No folder, no file and no complaint.
    EXPECT_TRUE(WriteBuildConditionNames("", error));
    EXPECT_TRUE(WriteBuildConditionNames(dir.path + "/none/", error));
    // Still a single entry: the missing folder "none" was not created.
    EXPECT_EQ(FolderTree(dir.path).size(), 1u);
    EXPECT_EQ(InformationPathRows().size(), 19u);
    EXPECT_EQ(InformationPathRows()[15].first, "gDebugDir");
}
