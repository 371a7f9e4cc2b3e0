#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/ini_file.h"
#include "report/filler/kinds/table_filler.h"
#include "report/filler/kinds/report_table_kinds.h"

namespace {

bool FromFilledRows(TTableRows R) { return R >= TTableRows::Buzai; }

// One row a kind: the lookup finds each row by its kind, so a kind
// described twice loses one of its rows.
TEST(ReportTableKinds, EveryKindHasExactlyOneRow) {
    int32_t previous = 0;
    for (const TReportTableKindRow& row : cReportTableKinds) {
        EXPECT_GT(row.Kind, previous) << "rows out of kind order at " << row.Kind;
        previous = row.Kind;
        EXPECT_EQ(FindReportTableKind(row.Kind), &row) << row.Kind;
        EXPECT_NE(row.Modes, 0) << row.Kind << " belongs to no report";
        EXPECT_EQ(row.Modes & ~7, 0) << row.Kind;
    }
    for (const int32_t kind : {-1, 0, cLastReportTableKind + 1})
        EXPECT_EQ(FindReportTableKind(kind), nullptr) << kind;
}

// A kind whose rows come from the work lists names the filler that fills
// them; a kind counted or laid out without one names none.
TEST(ReportTableKinds, EveryFilledKindNamesItsFiller) {
    for (const TReportTableKindRow& row : cReportTableKinds) {
        EXPECT_EQ(row.Filler != nullptr, FromFilledRows(row.Rows)) << row.Kind;
        EXPECT_GT(row.PerItem, 0) << row.Kind;
        // The summary fills its own list alone, and no other report fills it.
        EXPECT_EQ(row.Modes == kSummaryReport, row.Rows == TTableRows::Gaiyou) << row.Kind;
        if (row.KeepAs) {
            EXPECT_EQ(row.Rows, TTableRows::Katei) << row.Kind;
        }
        if (row.HeavySnowGroupSize) {
            EXPECT_NE(row.GroupSize, 0) << row.Kind;
        }
    }
}

// Each row's filler is the handler of every report the row names, with
// nothing installed, and the dispatch knows no other.
TEST(ReportTableKinds, EachFillerIsTheHandlerOfItsReports) {
    for (int32_t kind = -1; kind <= cLastReportTableKind + 2; ++kind) {
        const TReportTableKindRow* row = FindReportTableKind(kind);
        for (uint8_t mode = 0; mode <= 4; ++mode) {
            const TReportTableHandler filler = row && InReport(*row, mode) ? row->Filler : nullptr;
            EXPECT_EQ(ReportKindHasHandler(mode, kind), filler != nullptr) << int(mode) << " " << kind;
            EXPECT_EQ(FindReportTableHandler(mode, kind), filler) << int(mode) << " " << kind;
        }
    }
}

// Every table a shipped template set defines has its row in that set's
// report.
TEST(ReportTableKinds, EveryShippedTableHasItsRowInItsReport) {
    struct TSet {
        std::string Dir;
        uint8_t Mode;
    };
    const std::string root = NUPERAKU_SOURCE_DIR "/data/program/KouzouKeisan/";
    const TSet sets[] = {{root + "Hekryo_Statement/壁量計算書（基準）/diagram/", 1},
                         {root + "Kyoyou_Statement/構造計算書（基準）/diagram/", 2},
                         {root + "Gaiyou_Statement/構造計算概要書（基準）/diagram/", 3}};
    for (const TSet& s : sets) {
        const std::vector<TSearchRec> files = ListFolder(s.Dir, "*.ini", 0);
        EXPECT_FALSE(files.empty()) << s.Dir;
        for (const TSearchRec& f : files) {
            const TMemIniFile def(s.Dir + f.Name);
            const int32_t kind = def.ReadInteger("基本設定", "種類", 0);
            EXPECT_NE(FindReportTableKind(s.Mode, kind), nullptr) << f.Name << " kind " << kind;
        }
    }
}

// A grouped kind is described whole by its row: a kind whose rows are its
// records names the rule that finds them, lines between sub-records come
// with the rule that counts the sub-records, and the two template blocks
// and the sided rows each need what they lay out.
TEST(ReportTableKinds, EveryGroupedKindDescribesItsRecords) {
    for (const TReportTableKindRow& row : cReportTableKinds) {
        const TRecordGrouping& g = row.Grouping;
        SCOPED_TRACE(row.Kind);
        if (row.Rows == TTableRows::Groups) {
            EXPECT_NE(g.Records, nullptr);
        }
        if (!g.Records) {
            EXPECT_EQ(g.Subs, nullptr);
            EXPECT_FALSE(g.LeadingRows || g.TemplateBlocks || g.Sided);
        }
        EXPECT_EQ(g.Subs != nullptr, g.SubLines.To1 >= 0);
        if (g.SubLines.To1 >= 0) {
            EXPECT_LE(g.SubLines.From1, g.SubLines.To1);
            EXPECT_EQ(g.SubLines.From1, g.FirstSub);
        }
        if (g.TemplateBlocks) {
            EXPECT_NE(g.Subs, nullptr);
        }
        if (g.Sided) {
            EXPECT_EQ(g.Subs, nullptr);
            EXPECT_EQ(row.Rows, TTableRows::Groups);
        }
        EXPECT_GE(g.FirstSub, 1);
    }
}

}  // namespace
