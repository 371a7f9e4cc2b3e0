// Two braces of the project's brace master (MastHiuchi.CSV) at two corners
// of the 2F floor beams, placed with 火打ち[入力] at the distance each row
// offers (750 mm), then 集計 from the menu.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tally/tally_records.h"
#include "tests/support/designer_day.h"
#include "tests/support/tally_csv_rows.h"
#include "tests/support/tally_stock_dialog.h"

namespace window_braces_test {

using namespace designer_day;

namespace {

constexpr uint8_t kBracePage = 77;
constexpr uint8_t kBraceType = 29;  // the tally's member type of 火打ち

class TallyBraces : public DesignersDay {};

struct TBraceLine {
    uint8_t Category = 0;
    double Length = 0;
    Integer RoundedLength = 0;
    int Count = 0;
};

// The wooden row HW90 (90 × 90, bolted: two washers) and the steel row HS
// (鋼製火打ち, its length the row's 距離), both offering 750 mm. The wooden
// brace's leg is d = RoundHalfUp((75,000 − √2 × 1,500) / √2 − √2 × 9,000 / 2)
// = RoundHalfUp(45,169.05) = 45,169 hundredths (the notch 火打ち切欠深さ
// 15 mm, the width 90), its ends that far apart along each beam; its
// machining length is the plan length 45,169 × √2 = 63,878.61 plus its
// width 9,000 and twice the notch offset RoundHalfUp(1,500 / √2) = 1,061:
// 75,000.61 hundredths, 750.0061 mm, listed to two decimals as 750.01.
// The steel brace is the master's 750 mm, listed at 750 among the
// hardware. So the two differ by their machining, as their rows say.
TEST_F(TallyBraces, ATimberBraceListsItsMachiningLengthAndASteelOneItsMastersLength) {
    Storey(2);
    Beams({{At(0, 1820), At(3640, 1820)}, {At(3640, 0), At(3640, 1820)}, {At(0, 0), At(0, 1820)}});
    for (Integer i = 1; i <= H.Model->Beams.Count(); ++i)
        H.Model->Beams[i].Flags = H.Model->Beams[i].Flags | kFlagDisplayed;
    Begin(cOpHiuchi_Inp, kKindHiuchi);
    fView->Then([](TPF301&) {});  // the page's first row, HW90
    ScriptedDialogs().Reset();
    H.Move(At(3340, 1520));
    H.Move(At(3440, 1620));
    H.Click(At(3440, 1620));
    ASSERT_EQ(H.Model->Hiuchi.Count(), 1) << PathToUtf8(ScriptedDialogs().LastText());
    fView->Then([](TPF301& P) {
        Pick(P.Page(kBracePage)["KanaCmbBox2"].Combo, "HS");
        P.ComboChanged(kBracePage, "KanaCmbBox2");
    });
    H.Move(At(300, 1520));
    H.Move(At(200, 1620));
    H.Click(At(200, 1620));
    ASSERT_EQ(H.Model->Hiuchi.Count(), 2) << PathToUtf8(ScriptedDialogs().LastText());
    H.Escape();
    const THiuchiRec wooden = H.Model->Hiuchi[1];
    EXPECT_NEAR(std::fabs(wooden.Line.P1.X - wooden.Line.P2.X), 45169, 1e-6);
    EXPECT_NEAR(std::fabs(wooden.Line.P1.Y - wooden.Line.P2.Y), 45169, 1e-6);

    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    const auto services = StartTheProgram();
    ScriptedDialogs().Reset();
    std::vector<TBraceLine> lines;
    std::vector<std::vector<std::string>> csv;
    TOutputCommandWindows w;
    w.TallyStockDialog = PressTallyStockDialog;
    w.ShowTallyResults = [&] {
        for (int i = 0; i < gPreDataList->Count(); ++i) {
            const TPreData& r = *gPreDataList->GetItem(i);
            if (r.ReportKind == 0 && r.MemberType == kBraceType)
                lines.push_back({r.Category, r.Length, r.RoundedLength, r.Count});
        }
        ASSERT_EQ(ExportReportKindCsv(0, "集計リスト"), 0);
        for (const std::vector<std::string>& f : TallyListCsvRows())
            if (f[1] == "火打ち") csv.push_back(f);
    };
    SetOutputCommandWindows(w);
    ChooseFromTheMenu(H, cOpSyukei);
    SetOutputCommandWindows({});
    // The wooden brace among the members, the steel one and the wooden
    // one's two washers among the hardware.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Category, 2);
    EXPECT_NEAR(lines[0].Length, 750.01, 1e-9);
    EXPECT_EQ(lines[0].Count, 1);
    EXPECT_EQ(lines[2].Category, 5);
    EXPECT_NEAR(lines[2].Length, 750, 1e-9);
    EXPECT_EQ(lines[2].RoundedLength, 750);
    EXPECT_EQ(lines[2].Count, 1);
    ASSERT_EQ(csv.size(), 3u);
    EXPECT_EQ(csv[0][0], "羽柄材");
    EXPECT_EQ(csv[0][9], "750.01");
    EXPECT_EQ(csv[2][0], "金物");
    EXPECT_EQ(csv[2][3], "HS");
    EXPECT_EQ(csv[2][9], "750");
}

}  // namespace

}  // namespace window_braces_test
