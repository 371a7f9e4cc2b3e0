#include "report/filler/kinds/table_filler_testing.h"
#include "report/template/table_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/report_work.h"
#include "report/composition/tag_expansion.h"
#include "tests/support/scoped_global.h"
#include "tests/support/test_results.h"

namespace {

// The rows the installed test handlers add.
int gMaterialRows = 0;
std::vector<std::pair<int, int>> gSuiheiHeads;  // Int(6), Int(2)
std::vector<uint8_t> gYukaFlag4;

void AddMaterials(TStatement_Work& W, const TReportFillContext&) {
    for (int i = 0; i < gMaterialRows; ++i) W.Zairyou.AddRow({"M" + std::to_string(i)}, 0, 1, {});
}

// The one row of a diagram member's table.
void AddDiagramMember(TStatement_Work& W, const TReportFillContext&) {
    W.Kajyuu.AddRow(Model(), {}, {}, {}, 6, {1, 1, 1, 1, 1, 1}, {}, {});
}

void AddSuihei(TStatement_Work& W, const TReportFillContext&) {
    for (const auto& [head, n] : gSuiheiHeads) {
        auto r = std::make_unique<TStatement_Work_Suihei82>();
        r->Int(6) = head;
        r->Int(2) = n;
        W.Suihei82.Add(std::move(r));
    }
}

std::vector<int> gKajyuuCounts;  // Int(3) of each head row

void AddKajyuu(TStatement_Work& W, const TReportFillContext&) {
    for (int n : gKajyuuCounts) {
        auto r = std::make_unique<TStatement_Work_Kajyuu>();
        r->Int(6) = 1;
        r->Int(3) = n;
        W.Kajyuu.Add(std::move(r));
    }
}

// Beam-end joints: two rows (ends) per joint, Flag11 on the first.
int gJoints = 0;

void AddJointEnds(TStatement_Work& W, const TReportFillContext&) {
    for (int j = 0; j < 2 * gJoints; ++j) {
        auto r = std::make_unique<TStatement_Work_Kajyuu>();
        r->Int(6) = 1;
        r->Flag(11) = j % 2 == 0 ? 1 : 0;
        W.Kajyuu.Add(std::move(r));
    }
}

void AddYuka(TStatement_Work& W, const TReportFillContext&) {
    for (uint8_t f : gYukaFlag4) {
        auto r = std::make_unique<TStatement_Work_Yuka>();
        r->Flag(4) = f;
        W.Yuka.Add(std::move(r));
    }
}

// Stands in for a kind's handler for the test.
using TTestHandler = TReportHandlerOverride;

// Every kind's handler left out for one test, as if the rows named none.
std::vector<TReportHandlerOverride::TSlot> NoHandlers() {
    std::vector<TReportHandlerOverride::TSlot> slots;
    for (const uint8_t mode : {uint8_t{1}, uint8_t{2}, uint8_t{3}})
        for (int32_t kind = 0; kind < 256; ++kind)
            if (ReportKindHasHandler(mode, kind)) slots.push_back({mode, kind, nullptr});
    return slots;
}

class TBareHandlerTable : public TReportHandlerOverride {
public:
    TBareHandlerTable() : TReportHandlerOverride(NoHandlers()) {}
};

std::unique_ptr<TMemIniFile> Definition(const std::vector<std::string>& Lines) {
    auto ini = std::make_unique<TMemIniFile>("");
    TStringList l;
    for (const std::string& s : Lines) l.Add(s);
    ini->SetStrings(l);
    return ini;
}

std::string Row(const TStringGrid& G, int R) {
    std::string s;
    for (int c = 0; c < G.ColCount(); ++c) s += (c ? "|" : "") + G.Cells(c, R);
    return s;
}

std::string Lines(const TStringList& L) {
    std::string s;
    for (int i = 0; i < L.Count(); ++i) s += (i ? " " : "") + L[i];
    return s;
}

struct TBuildFixture : ::testing::Test {
    TBareHandlerTable Handlers;
    TKeisanEnv Env;
    TDataWorkFile Project;
    TStatement_Work Work;

    TReportTableRequest Request(const TMemIniFile& Def, uint8_t Mode) {
        TReportTableRequest q;
        q.Building = &Model();
        q.Results = &TestResults();
        q.Env = &Env;
        q.DataWork = &Project;
        q.TableDef = &Def;
        q.ReportMode = Mode;
        return q;
    }
};

const std::vector<std::string> cMaterialTable = {
    "[基本設定]",      "種類=11",         "ColCount=4",        "RowCount=3",    "FixedRows=1",
    "[線設定]",        "中線=点線,3,255", "外枠線=破線,2",      "固定列線=実線,x,y",
    "追加1=0,1,4,1,破線,2,0",             "追加2=0,2,4,2,鎖線,1,0", "追加3=0,3,4,3,実線,1",
    "追加4=0,4,4,4,実線,1,0,9",
    "[Cell設定]",      "1_T='No.',「名称」,x,''", "2_T='a1','a2','a3','a4'", "3_T='b1','b2'",
    "1_F='中','中'",   "2_F='左'",        "ColWidth=20,abc,15", "RowHeight=8,4,6",
};

TEST_F(TBuildFixture, DataRowsRepeatTheTemplateRowsWithTheirHeights) {
    TTestHandler h(1, 11, AddMaterials);
    const auto def = Definition(cMaterialTable);
    TReportTableRequest q = Request(*def, 1);
    q.PageScale = 0.5;
    q.TableOffset = 12.5;
    gMaterialRows = 3;
    ASSERT_TRUE(BuildReportTable(Work, q));
    const TStatement_Work_Diagram& d = Work.Diagram;
    EXPECT_EQ(Work.TableKind, 11);
    EXPECT_EQ(d.RowCount, 3);
    EXPECT_EQ(d.OffsetY, 12.5);
    ASSERT_EQ(d.TextGrid.RowCount(), 4);
    EXPECT_EQ(d.TextGrid.ColCount(), 4);
    EXPECT_EQ(d.TextGrid.FixedRows, 1);
    EXPECT_EQ(Row(d.TextGrid, 0), "No.|名称||");
    EXPECT_EQ(Row(d.TextGrid, 1), "a1|a2|a3|a4");
    EXPECT_EQ(Row(d.TextGrid, 2), "b1|b2||");
    EXPECT_EQ(Row(d.TextGrid, 3), "a1|a2|a3|a4");
    EXPECT_EQ(Row(d.FormatGrid, 3), "左|||");
    EXPECT_EQ(Lines(d.RowHeights), "4 2 3 2");
    EXPECT_EQ(Lines(d.ColWidths), "20 10 15 10");
    // Line settings: three items or the default; a width or colour that is
    // not a number takes the default too.
    EXPECT_EQ(int(d.InnerLine.Style), 3);
    EXPECT_EQ(int(d.InnerLine.Width), 3);
    EXPECT_EQ(int(d.InnerLine.Colour), 255);
    EXPECT_EQ(int(d.OuterLine.Style), 0);
    EXPECT_EQ(int(d.OuterLine.Width), 1);
    EXPECT_EQ(int(d.FixedColLine.Width), 1);
    EXPECT_EQ(int(d.FixedColLine.Colour), 0);
    EXPECT_EQ(int(d.FixedRowLine.Width), 1);
    // Additional lines up to the first that has not seven items; an unknown
    // style is 0.
    EXPECT_EQ(Lines(d.Additions), "0,1,4,1,1,2,0 0,2,4,2,0,1,0");
}

// A damaged definition's counts are cut to what a page can hold, so a count
// of billions neither throws bad_alloc nor loops over cells nobody wrote.
TEST_F(TBuildFixture, HugeCountsAreCutToTheCellsTheDefinitionHolds) {
    TTestHandler h(1, 11, AddMaterials);
    for (const char* count : {"2147483647", "10000"}) {
        std::vector<std::string> lines = cMaterialTable;
        for (std::string& l : lines) {
            if (l == "ColCount=4") l = std::string("ColCount=") + count;
            if (l == "RowCount=3") l = std::string("RowCount=") + count;
        }
        const auto def = Definition(lines);
        gMaterialRows = 3;
        ASSERT_TRUE(BuildReportTable(Work, Request(*def, 1))) << count;
        const TStatement_Work_Diagram& d = Work.Diagram;
        EXPECT_EQ(d.TextGrid.ColCount(), 256) << count;
        EXPECT_EQ(d.RowCount, 256) << count;
        EXPECT_EQ(Row(d.TextGrid, 1).substr(0, 12), "a1|a2|a3|a4|") << count;
        EXPECT_EQ(d.TextGrid.Cells(0, 3), "") << "rows past the written ones are empty";
    }
}

// One far-off row key ("999999999_T") names no billion rows: the rows are
// those the definition holds, as for a damaged RowCount.
TEST_F(TBuildFixture, AFarOffRowKeyIsCutToTheCellsTheDefinitionHolds) {
    TTestHandler h(1, 11, AddMaterials);
    const TMemIniFile def(NUPERAKU_FIXTURES "/damaged/far_row_key.ini");
    gMaterialRows = 3;
    ASSERT_TRUE(BuildReportTable(Work, Request(def, 1)));
    const TStatement_Work_Diagram& d = Work.Diagram;
    EXPECT_EQ(d.RowCount, 256);
    EXPECT_EQ(Row(d.TextGrid, 0), "a|b");
    EXPECT_EQ(d.TextGrid.Cells(0, 3), "");
}

TEST_F(TBuildFixture, NoDataRowsGiveNoTableAndFewerRowsStayInsideTheGrid) {
    TTestHandler h(1, 11, AddMaterials);
    const auto def = Definition(cMaterialTable);
    gMaterialRows = 0;
    EXPECT_FALSE(BuildReportTable(Work, Request(*def, 1)));
    EXPECT_EQ(Work.Diagram.ColWidths.Count(), 0);
    EXPECT_EQ(Work.Diagram.RowHeights.Count(), 0);
    EXPECT_EQ(Work.Diagram.Additions.Count(), 0);

    gMaterialRows = 1;
    ASSERT_TRUE(BuildReportTable(Work, Request(*def, 1)));
    EXPECT_EQ(Work.Diagram.TextGrid.RowCount(), 3);
    EXPECT_EQ(Row(Work.Diagram.TextGrid, 2), "b1|b2||");
    EXPECT_EQ(Work.Diagram.RowHeights.Count(), 3);

    // Only heading rows in the definition: the data rows get the default
    // height and empty cells.
    const auto headOnly = Definition({"[基本設定]", "種類=11", "ColCount=2", "RowCount=1", "FixedRows=1",
                                      "[Cell設定]", "1_T='H','I'", "RowHeight=7"});
    gMaterialRows = 2;
    ASSERT_TRUE(BuildReportTable(Work, Request(*headOnly, 1)));
    EXPECT_EQ(Lines(Work.Diagram.RowHeights), "7 10 10");
    EXPECT_EQ(Row(Work.Diagram.TextGrid, 2), "|");
}

TEST_F(TBuildFixture, AKindWithoutItsHandlerBuildsNoTable) {
    ASSERT_EQ(FindReportTableHandler(1, 2), nullptr);
    const auto def = Definition({"[基本設定]", "種類=2", "RowCount=2", "FixedRows=1"});
    EXPECT_FALSE(BuildReportTable(Work, Request(*def, 1)));
    // A kind the filler does not fill keeps the template rows.
    const auto plain = Definition({"[基本設定]", "種類=34", "RowCount=2", "FixedRows=1"});
    EXPECT_TRUE(BuildReportTable(Work, Request(*plain, 1)));
    EXPECT_EQ(Work.Diagram.TextGrid.RowCount(), 2);
}

TEST_F(TBuildFixture, ListingAndCheckListKindsCountTheirOwnRows) {
    const auto listing = Definition({"[基本設定]", "種類=49", "RowCount=2", "FixedRows=1"});
    ASSERT_TRUE(BuildReportTable(Work, Request(*listing, 1)));
    EXPECT_EQ(Work.Diagram.TextGrid.RowCount(), 1 + 14);
    Env.NValueZatuWall = true;
    ASSERT_TRUE(BuildReportTable(Work, Request(*listing, 1)));
    EXPECT_EQ(Work.Diagram.TextGrid.RowCount(), 1 + 18);
    Project.Kouzou.SeismicGrade = 2;
    ASSERT_TRUE(BuildReportTable(Work, Request(*listing, 1)));
    EXPECT_EQ(Work.Diagram.TextGrid.RowCount(), 1 + 21);

    const auto settings = Definition({"[基本設定]", "種類=82", "RowCount=2", "FixedRows=1"});
    ASSERT_TRUE(BuildReportTable(Work, Request(*settings, 2)));
    EXPECT_EQ(Work.Diagram.TextGrid.RowCount(), 1 + CalcSettingLineCount(Env));

    TList_KyoSta_ChkList empty;
    const auto checks = Definition({"[基本設定]", "種類=64", "RowCount=2", "FixedRows=1"});
    TReportTableRequest q = Request(*checks, 2);
    q.AllowableStressChecks = &empty;
    ASSERT_TRUE(BuildReportTable(Work, q));
    EXPECT_EQ(Work.Diagram.TextGrid.RowCount(), 2);
    const auto checks2 = Definition({"[基本設定]", "種類=64", "RowCount=2", "FixedRows=2"});
    q = Request(*checks2, 2);
    q.AllowableStressChecks = &empty;
    EXPECT_FALSE(BuildReportTable(Work, q));
}

TEST_F(TBuildFixture, HeightsScaleExceptForTheKindsDrawnAtFullSize) {
    TTestHandler h(1, 137, AddDiagramMember);
    for (const auto& [kind, expected] : {std::pair{"34", "9.6 9.6"}, std::pair{"137", "12 12"}}) {
        const auto def = Definition({"[基本設定]", std::string("種類=") + kind, "RowCount=2", "FixedRows=1",
                                     "[Cell設定]", "RowHeight=12,12"});
        TReportTableRequest q = Request(*def, 1);
        q.PageScale = 0.8;
        ASSERT_TRUE(BuildReportTable(Work, q)) << kind;
        EXPECT_EQ(Lines(Work.Diagram.RowHeights), expected) << kind;
    }
}

// Sizes typed in an exponent form are taken at their value, not by their
// digits: "1.2e1" is 12, not 1.21; "2e1" 20, not 21.
TEST_F(TBuildFixture, SizesInAnExponentFormAreTakenAtTheirValue) {
    TTestHandler h(1, 137, AddDiagramMember);
    const auto def = Definition({"[基本設定]", "種類=137", "ColCount=2", "RowCount=2", "FixedRows=1", "[Cell設定]",
                                 "1_T='a','b'", "ColWidth=2e1,15", "RowHeight=1.2e1,12"});
    TReportTableRequest q = Request(*def, 1);
    ASSERT_TRUE(BuildReportTable(Work, q));
    EXPECT_EQ(Lines(Work.Diagram.RowHeights), "12 12");
    EXPECT_EQ(Lines(Work.Diagram.ColWidths), "20 15");
}

// Kind 114: a record of max(Int2, 2) rows per head, a line across the
// table above every record but the first, the key column written once.
TEST_F(TBuildFixture, GroupedKindDrawsRecordLinesAndEmptiesContinuationKeys) {
    TTestHandler h(2, 114, AddSuihei);
    gSuiheiHeads = {{0, 9}, {1, 3}, {0, 0}, {1, 1}};
    const auto def = Definition({"[基本設定]", "種類=114", "ColCount=3", "RowCount=3", "FixedRows=1",
                                 "[線設定]", "中線=実線,2,8", "[Cell設定]", "1_T='H'", "2_T='k','v1','w'",
                                 "3_T='k2','v2','w2'"});
    TReportTableRequest q = Request(*def, 2);
    q.TableParam1 = -1;
    q.TableParam2 = 1;
    q.TableParam3 = 0;
    ASSERT_TRUE(BuildReportTable(Work, q));
    const TStringGrid& g = Work.Diagram.TextGrid;
    ASSERT_EQ(g.RowCount(), 1 + 3 + 2);
    // Hand-drawn:
    //   Y(＋)
    //   k  v1 w      first record
    //      v2 w2
    //      v1 w
    //   ---------    line above row 4
    //   k  v1 w      second record
    //      v2 w2
    const char* expected[] = {"Y(＋)||", "k|v1|w", "|v2|w2", "|v1|w", "k|v1|w", "|v2|w2"};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Row(g, r), expected[r]) << r;
    EXPECT_EQ(Lines(Work.Diagram.Additions), "0,4,10,4,0,2,8");

    gSuiheiHeads = {{0, 3}};  // no head: no record, no table
    EXPECT_FALSE(BuildReportTable(Work, q));
}

// Sub-records of a group get their own lines: kind 116 one row per wall of
// the wall line over columns 1-8 and 11-12 beside each other; kind 153 in
// a heavy-snow region two rows per load, the second span inside it.
TEST_F(TBuildFixture, SubRecordLinesOfGroupedKinds) {
    {
        TTestHandler h(2, 116, AddSuihei);
        gSuiheiHeads = {{1, 3}, {1, 1}};
        const auto def = Definition({"[基本設定]", "種類=116", "ColCount=13", "RowCount=2", "FixedRows=1",
                                     "[線設定]", "中線=実線,1,0"});
        TReportTableRequest q = Request(*def, 2);
        ASSERT_TRUE(BuildReportTable(Work, q));
        ASSERT_EQ(Work.Diagram.TextGrid.RowCount(), 1 + 3 + 2);
        //   row 1  wall 1
        //   ------ 1-8, 11-12
        //   row 2  wall 2
        //   ------ 1-8, 11-12
        //   row 3  wall 3
        //   ====== 0-12 (next record)
        //   rows 4, 5: one wall, no sub-record line
        EXPECT_EQ(Lines(Work.Diagram.Additions),
                  "1,2,8,2,0,1,0 11,2,12,2,0,1,0 1,3,8,3,0,1,0 11,3,12,3,0,1,0 0,4,12,4,0,1,0");
    }
    {
        TTestHandler h(2, 153, AddKajyuu);
        gKajyuuCounts = {2, 1};
        Project.Kouzou.HeavySnow = true;
        const auto def = Definition({"[基本設定]", "種類=153", "ColCount=11", "RowCount=2", "FixedRows=1",
                                     "[線設定]", "中線=実線,1,0"});
        TReportTableRequest q = Request(*def, 2);
        ASSERT_TRUE(BuildReportTable(Work, q));
        ASSERT_EQ(Work.Diagram.TextGrid.RowCount(), 1 + 4 + 2);
        //   rows 1-2 load 1 (4-10 between its rows), 1-10 above load 2,
        //   rows 3-4 load 2 (4-10 again), 0-10 above the next record,
        //   rows 5-6 its one load.
        EXPECT_EQ(Lines(Work.Diagram.Additions),
                  "4,2,10,2,0,1,0 1,3,10,3,0,1,0 4,4,10,4,0,1,0 0,5,10,5,0,1,0 4,6,10,6,0,1,0");
    }
}

// The loads of each work row: (section head, rows of its section, has a
// left side, has a right side).
struct TSideRow {
    bool Head;
    int Rows;
    bool Left, Right;
};
std::vector<TSideRow> gSideRows;

void AddSideRows(TStatement_Work& W, const TReportFillContext&) {
    for (const TSideRow& s : gSideRows) {
        auto r = std::make_unique<TStatement_Work_Kajyuu>();
        r->Int(6) = s.Head ? 1 : 2;
        r->Int(3) = s.Rows;
        r->Flag(13) = s.Left, r->Flag(14) = s.Right;
        W.Kajyuu.Add(std::move(r));
    }
}

// A load table gives each row the sides its loads have, so that a column's
// values come down the rows they belong to; a section's second row names
// its stretch; the rows a section counts beyond its loads stay blank.
TEST_F(TBuildFixture, LoadTableRowsShowTheSidesTheirLoadsHave) {
    TTestHandler h(1, 133, AddSideRows);
    // Section 1: a load with a reaction, then a reaction alone. Section 2:
    // a load alone (counted as two rows). Section 3: a reaction, a load.
    gSideRows = {{true, 2, true, true}, {false, 2, false, true}, {true, 1, true, false},
                 {true, 2, false, true}, {false, 2, true, false}};
    const auto def = Definition({"[基本設定]", "種類=133", "ColCount=3", "RowCount=5", "FixedRows=1",
                                 "[線設定]", "中線=実線,1,0", "[Cell設定]", "1_T='H'", "2_T='k','L','R'",
                                 "3_T='k','L',''", "4_T='k','','R'", "5_T='s','',''"});
    TReportTableRequest q = Request(*def, 1);
    q.TableParam1 = -1;
    ASSERT_TRUE(BuildReportTable(Work, q));
    const TStringGrid& g = Work.Diagram.TextGrid;
    ASSERT_EQ(g.RowCount(), 1 + 6);
    const char* expected[] = {"k|L|R", "s||R", "k|L|", "s||", "k||R", "s|L|"};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Row(g, r + 1), expected[r]) << r;
    // Each column's texts stand on the rows of its side only: two loads
    // and a third (section 3), three reactions.
    EXPECT_EQ(Lines(Work.Diagram.Additions), "0,3,10,3,0,1,0 0,5,10,5,0,1,0");

    // One section of two rows in a definition of four template rows: the
    // grid keeps the template's rows, blank below the record.
    gSideRows = {{true, 1, true, true}};
    ASSERT_TRUE(BuildReportTable(Work, q));
    ASSERT_EQ(g.RowCount(), 5);
    EXPECT_EQ(Row(g, 1), "k|L|R");
    EXPECT_EQ(Row(g, 2), "s||");
    EXPECT_EQ(Row(g, 3), "||");
    EXPECT_EQ(Row(g, 4), "||");

    // The rafter joints (one template row, three rows a rafter at least):
    // a rafter of two joints keeps its third row blank.
    TTestHandler joints(1, 148, AddSideRows);
    gSideRows = {{true, 2, true, true}, {false, 2, true, true}, {true, 3, true, true}, {false, 3, true, true},
                 {false, 3, true, true}};
    const auto one = Definition({"[基本設定]", "種類=148", "ColCount=2", "RowCount=2", "FixedRows=1",
                                 "[線設定]", "中線=実線,1,0", "[Cell設定]", "1_T='H'", "2_T='k','v'"});
    ASSERT_TRUE(BuildReportTable(Work, Request(*one, 1)));
    ASSERT_EQ(g.RowCount(), 1 + 6);
    const char* rafters[] = {"k|v", "|v", "|", "k|v", "|v", "|v"};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(Row(g, r + 1), rafters[r]) << r;
}

// Outside heavy snow a record of kind 134 is its first two load cases
// (four rows); the rows counted beyond the records carry no placeholders.
TEST_F(TBuildFixture, BendingRecordsOutsideHeavySnowLeaveTheSpareRowsBlank) {
    TTestHandler h(1, 134, AddKajyuu);
    gKajyuuCounts = {1, 1};
    const auto def = Definition({"[基本設定]", "種類=134", "ColCount=2", "RowCount=5", "FixedRows=1",
                                 "[線設定]", "中線=実線,1,0", "[Cell設定]", "1_T='H'", "2_T='a','1'",
                                 "3_T='','2'", "4_T='','3'", "5_T='','4'"});
    TReportTableRequest q = Request(*def, 1);
    q.TableParam1 = -1;
    ASSERT_TRUE(BuildReportTable(Work, q));
    const TStringGrid& g = Work.Diagram.TextGrid;
    ASSERT_EQ(g.RowCount(), 1 + 12);
    const char* expected[] = {"a|1", "|2", "|3", "|4", "a|1", "|2", "|3", "|4"};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(Row(g, r + 1), expected[r]) << r;
    for (int r = 9; r < 13; ++r) EXPECT_EQ(Row(g, r), "|") << r;
    // The second record starts four rows down, its second case two more.
    EXPECT_EQ(Lines(Work.Diagram.Additions), "4,3,7,3,3,1,0 0,5,7,5,0,1,0 4,7,7,7,3,1,0");
}

// A template of two blocks: the first sub-record of a record takes the
// first block (with the cells a record shows once), the later ones the
// second; rows a minimum count adds stay blank. Kind 139 keeps a joint's
// two ends in one record.
TEST_F(TBuildFixture, TwoBlockTemplatesGiveTheFirstSubRecordItsOwnRows) {
    {
        TTestHandler h(2, 139, AddJointEnds);
        gJoints = 2;
        const auto def = Definition({"[基本設定]", "種類=139", "ColCount=4", "RowCount=7", "FixedRows=1",
                                     "[線設定]", "中線=実線,1,0", "[Cell設定]", "2_T='m','p1','fs','c1'",
                                     "3_T='〃1〃','p2','','c2'", "4_T='','n','','c3'", "5_T='','p1','','c1'",
                                     "6_T='','p2','','c2'", "7_T='','n','','c3'"});
        ASSERT_TRUE(BuildReportTable(Work, Request(*def, 2)));
        const TStringGrid& g = Work.Diagram.TextGrid;
        ASSERT_EQ(g.RowCount(), 1 + 12);
        // The member's ditto mark stays in its key column.
        const char* joint[] = {"m|p1|fs|c1", "〃1〃|p2||c2", "|n||c3", "|p1||c1", "|p2||c2", "|n||c3"};
        for (int r = 0; r < 12; ++r) EXPECT_EQ(Row(g, 1 + r), joint[r % 6]) << r;
        //   the ends of a joint apart over columns 1-2 and 3-10 (Fs in
        //   column 2 stands for both), the joints apart over the full width.
        EXPECT_EQ(Lines(Work.Diagram.Additions),
                  "1,4,2,4,0,1,0 3,4,10,4,0,1,0 0,7,10,7,0,1,0 1,10,2,10,0,1,0 3,10,10,10,0,1,0");
    }
    {
        TTestHandler h(2, 153, AddKajyuu);
        gKajyuuCounts = {1, 3};
        const auto def = Definition({"[基本設定]", "種類=153", "ColCount=3", "RowCount=3", "FixedRows=1",
                                     "[Cell設定]", "2_T='k','e','f'", "3_T='','e',''"});
        ASSERT_TRUE(BuildReportTable(Work, Request(*def, 2)));
        const TStringGrid& g = Work.Diagram.TextGrid;
        ASSERT_EQ(g.RowCount(), 1 + 2 + 3);
        // A member of one bearing pads its second row with nothing, so the
        // next member's bearings keep their order down the column.
        const char* expected[] = {"k|e|f", "||", "k|e|f", "|e|", "|e|"};
        for (int r = 0; r < 5; ++r) EXPECT_EQ(Row(g, 1 + r), expected[r]) << r;
    }
    {
        TTestHandler h(2, 153, AddKajyuu);
        gKajyuuCounts = {2};
        Project.Kouzou.HeavySnow = true;
        const auto def = Definition({"[基本設定]", "種類=153", "ColCount=3", "RowCount=5", "FixedRows=1",
                                     "[Cell設定]", "2_T='k','e1','f1'", "3_T='','e2','f2'", "4_T='','e1',''",
                                     "5_T='','e2',''"});
        ASSERT_TRUE(BuildReportTable(Work, Request(*def, 2)));
        const TStringGrid& g = Work.Diagram.TextGrid;
        ASSERT_EQ(g.RowCount(), 1 + 4);
        const char* expected[] = {"k|e1|f1", "|e2|f2", "|e1|", "|e2|"};
        for (int r = 0; r < 4; ++r) EXPECT_EQ(Row(g, 1 + r), expected[r]) << r;
    }
}

TEST_F(TBuildFixture, FloorMultiplierRowsRestartTheTemplateAtEachSequence) {
    TTestHandler h(1, 36, AddYuka);
    gYukaFlag4 = {1, 0, 0, 1, 0, 0};
    const auto def = Definition({"[基本設定]", "種類=36", "ColCount=8", "RowCount=3", "FixedRows=1",
                                 "[Cell設定]", "2_T='a0','','','','','','','z0'",
                                 "3_T='a1','','','','','','','z1'"});
    ASSERT_TRUE(BuildReportTable(Work, Request(*def, 1)));
    const TStringGrid& g = Work.Diagram.TextGrid;
    ASSERT_EQ(g.RowCount(), 7);
    const char* col0[] = {"a0", "a1", "a1", "a0", "a1", "a1"};
    const char* col7[] = {"z0", "z1", "", "z0", "z1", ""};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.Cells(0, 1 + i), col0[i]) << i;
        EXPECT_EQ(g.Cells(7, 1 + i), col7[i]) << i;
    }
}

TEST_F(TBuildFixture, StoreyHeadingsOfTheSensedKinds) {
    TTestHandler h(2, 114, AddSuihei);
    gSuiheiHeads = {{1, 2}};
    const auto def = Definition({"[基本設定]", "種類=114", "ColCount=2", "RowCount=2", "FixedRows=1"});
    struct TCase {
        int32_t P1, P2, P3;
        const char* Heading;
    };
    const TCase cases[] = {{2, 0, 1, "2階X(－)"}, {1, 5, 5, "1階"}, {-1, -1, -1, ""}, {3, 1, 0, "R階Y(＋)"}};
    const Byte savedStoreys = OpenBuildInfo().FloorCount;
    OpenBuildInfo().FloorCount = 2;
    for (const TCase& c : cases) {
        TReportTableRequest q = Request(*def, 2);
        q.TableParam1 = c.P1;
        q.TableParam2 = c.P2;
        q.TableParam3 = c.P3;
        ASSERT_TRUE(BuildReportTable(Work, q));
        EXPECT_EQ(Work.Diagram.TextGrid.Cells(0, 0), c.Heading);
    }
    OpenBuildInfo().FloorCount = savedStoreys;
}

// The roof storey is the one above the building handed in, whatever the open
// document holds.
TEST_F(TBuildFixture, StoreyHeadingsCountTheBuildingHandedIn) {
    TTestHandler h(2, 114, AddSuihei);
    gSuiheiHeads = {{1, 2}};
    const auto def = Definition({"[基本設定]", "種類=114", "ColCount=2", "RowCount=2", "FixedRows=1"});
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    const struct {
        Byte Building, Open;
        int32_t Storey;
        const char* Heading;
    } cases[] = {{2, 3, 3, "R階X"}, {3, 2, 3, "3階X"}, {1, 2, 2, "R階X"}, {3, 1, 2, "2階X"}};
    for (const auto& c : cases) {
        OpenBuildInfo().FloorCount = c.Open;
        BuildingModel building;
        building.Info.FloorCount = c.Building;
        TReportTableRequest q = Request(*def, 2);
        q.Building = &building;
        q.TableParam1 = c.Storey;
        q.TableParam2 = 0;
        ASSERT_TRUE(BuildReportTable(Work, q));
        EXPECT_EQ(Work.Diagram.TextGrid.Cells(0, 0), c.Heading) << int(c.Building) << " " << c.Storey;
    }
}

// Kind 95: a record per head takes its Int2 rows, key texts (columns 0 and
// 6) on its first row; each head's sub-rows fill columns 1 to 5 from the
// first template row with a short line between them.
TEST_F(TBuildFixture, WallLineWeightRecordsAndTheirSubRows) {
    TTestHandler h(2, 95, AddSuihei);
    gSuiheiHeads = {{1, 2}, {0, 0}, {1, 1}};
    const auto def = Definition({"[基本設定]", "種類=95", "ColCount=7", "RowCount=3", "FixedRows=1", "[線設定]",
                                 "中線=実線,1,0", "[Cell設定]", "2_T='k','a','b','c','d','e','z'",
                                 "3_T='K','A','B','C','D','E','Z'", "2_F='f0','f1','f2','f3','f4','f5','f6'",
                                 "3_F='g0','g1','g2','g3','g4','g5','g6'"});
    ASSERT_TRUE(BuildReportTable(Work, Request(*def, 2)));
    const TStatement_Work_Diagram& d = Work.Diagram;
    ASSERT_EQ(d.TextGrid.RowCount(), 4);
    EXPECT_EQ(Row(d.TextGrid, 1), "k|a|b|c|d|e|z");
    EXPECT_EQ(Row(d.TextGrid, 2), "|a|b|c|d|e|");
    EXPECT_EQ(Row(d.TextGrid, 3), "k|a|b|c|d|e|z");
    EXPECT_EQ(Row(d.FormatGrid, 2), "g0|f1|f2|f3|f4|f5|g6");
    EXPECT_EQ(Lines(d.Additions), "1,2,6,2,0,1,0 0,3,7,3,0,1,0");
}

template <class TList>
void AddEntry(TList& L, uint8_t TextNo, uint8_t Check) {
    auto e = std::make_unique<typename std::remove_pointer_t<decltype(L.GetItem(0))>>();
    e->TextNo = TextNo;
    e->Check = Check;
    L.Add(std::move(e));
}

// Kind 64 writes its rows from the allowable-stress check list: the
// article's name and citation, the 項 label, ticks before the captions
// (after their leading full-width blanks), a line between data entries.
TEST_F(TBuildFixture, CheckListTableWritesItsArticles) {
    TList_KyoSta_ChkList list;
    for (uint8_t kind : {3, 9}) {
        auto article = std::make_unique<TKyoSta_ChkList>();
        article->Kind = kind;
        auto d1 = std::make_unique<TKyoSta_ChkListData>();
        auto kou = std::make_unique<TKyoSta_ChkListKou>();
        kou->No = 1;
        d1->Kous.Add(std::move(kou));
        AddEntry(d1->Kiteis, 43, 1);
        AddEntry(d1->Kiteis, 44, 0);
        AddEntry(d1->Tadashis, 46, 2);
        auto d2 = std::make_unique<TKyoSta_ChkListData>();
        AddEntry(d2->Kiteis, 47, 0);
        article->Datas.Add(std::move(d1));
        article->Datas.Add(std::move(d2));
        list.Add(std::move(article));
    }
    const auto def = Definition({"[基本設定]", "種類=64", "ColCount=4", "RowCount=2", "FixedRows=1", "[線設定]",
                                 "中線=実線,1,0", "[Cell設定]", "2_F='左','左','左','左'"});
    TReportTableRequest q = Request(*def, 2);
    q.AllowableStressChecks = &list;
    ASSERT_TRUE(BuildReportTable(Work, q));
    const TStringGrid& g = Work.Diagram.TextGrid;
    ASSERT_EQ(g.RowCount(), 1 + 3);  // article 9 lies outside groups 0..7
    const std::string blanks = "　　";
    const std::string r43 = KyoStaRowText(43), r44 = KyoStaRowText(44), r47 = KyoStaRowText(47);
    ASSERT_EQ(r43.substr(0, blanks.size()), blanks);
    EXPECT_EQ(g.Cells(0, 1), KyoStaArticle(3).Name);
    EXPECT_EQ(g.Cells(0, 2), KyoStaArticle(3).Citation);
    EXPECT_EQ(Work.Diagram.FormatGrid.Cells(0, 2), "右");
    EXPECT_EQ(g.Cells(1, 1), KyoStaKouLabel(1));
    EXPECT_EQ(g.Cells(2, 1), blanks + "■" + r43.substr(blanks.size()));
    EXPECT_EQ(g.Cells(2, 2), blanks + "□" + r44.substr(blanks.size()));
    EXPECT_EQ(g.Cells(3, 1), KyoStaRowText(46));  // tick 2: no box
    EXPECT_EQ(g.Cells(2, 3), blanks + "□" + r47.substr(blanks.size()));
    EXPECT_EQ(Lines(Work.Diagram.Additions), "1,3,3,3,0,1,0");
}

// Kinds 65 to 68 have one tick column: column 2 after the 項 labels for
// kind 66, column 1 for the others; a row shows its requirement, else its
// proviso. The lines end at that column.
TEST_F(TBuildFixture, CheckListTablesWithOneTickColumn) {
    TList_KyoSta_ChkList list;
    for (uint8_t kind : {9, 16}) {
        auto article = std::make_unique<TKyoSta_ChkList>();
        article->Kind = kind;
        auto d1 = std::make_unique<TKyoSta_ChkListData>();
        auto kou = std::make_unique<TKyoSta_ChkListKou>();
        kou->No = 1;
        d1->Kous.Add(std::move(kou));
        AddEntry(d1->Kiteis, 43, 1);
        AddEntry(d1->Kiteis, 44, 0);
        auto d2 = std::make_unique<TKyoSta_ChkListData>();
        AddEntry(d2->Tadashis, 47, 1);
        article->Datas.Add(std::move(d1));
        article->Datas.Add(std::move(d2));
        list.Add(std::move(article));
    }
    const std::string blanks = "　　";
    const auto ticked = [&](int Row, const char* Mark) {
        const std::string t = KyoStaRowText(static_cast<uint8_t>(Row));
        return t.substr(0, blanks.size()) == blanks ? blanks + Mark + t.substr(blanks.size()) : Mark + t;
    };
    struct TCase {
        int Kind, Cols, TickCol;
        uint8_t Article;
        const char* Line;
    };
    for (const TCase& c : {TCase{65, 2, 1, 9, "1,3,1,3,0,1,0"}, TCase{66, 3, 2, 16, "1,3,2,3,0,1,0"}}) {
        const auto def = Definition({"[基本設定]", "種類=" + std::to_string(c.Kind), "ColCount=" + std::to_string(c.Cols),
                                     "RowCount=2", "FixedRows=1", "[線設定]", "中線=実線,1,0"});
        TReportTableRequest q = Request(*def, 2);
        q.AllowableStressChecks = &list;
        TStatement_Work w;
        ASSERT_TRUE(BuildReportTable(w, q)) << c.Kind;
        const TStringGrid& g = w.Diagram.TextGrid;
        ASSERT_EQ(g.RowCount(), 1 + 3) << c.Kind;  // the other article lies outside the groups
        EXPECT_EQ(g.Cells(0, 1), KyoStaArticle(c.Article).Name);
        EXPECT_EQ(g.Cells(c.TickCol, 1), ticked(43, "■"));
        EXPECT_EQ(g.Cells(c.TickCol, 2), ticked(44, "□"));
        EXPECT_EQ(g.Cells(c.TickCol, 3), ticked(47, "■"));  // no requirement: the proviso
        if (c.TickCol == 2) {
            EXPECT_EQ(g.Cells(1, 1), KyoStaKouLabel(1));
        }
        EXPECT_EQ(Lines(w.Diagram.Additions), c.Line) << c.Kind;
    }
}

}  // namespace
