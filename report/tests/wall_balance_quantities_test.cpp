#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/tables/report_work.h"
#include "report/tests/tag_expansion_support.h"
#include "report/tags/wall_check_quantities.h"
#include "report/tags/wall_quantity_tags.h"
#include "tests/support/test_results.h"

namespace {

const std::string cDitto = "〃1〃";

// The two-storey box 7,280 × 3,640 mm: floor area 7.28 × 3.64 = 26.4992 m²
// on both storeys; seismic required 0.33 × 26.4992 = 8.7447 m (1F) and
// 0.21 × 26.4992 = 5.5648 m (2F); existing X 36.40 m, Y 18.20 m; ratios
// 36.40 / 8.7447 = 4.1625, 18.20 / 8.7447 = 2.0813, 36.40 / 5.5648 =
// 6.5411, 18.20 / 5.5648 = 3.2705. Quarter zones 7.28 × 0.91 = 6.6248 m²
// need 2.1862 m (1F) and 1.3912 m (2F).
constexpr double cFloorArea = 7.28 * 3.64;
constexpr double cUnit1 = 0.33, cUnit2 = 0.21;
constexpr double cQuarterArea = 7.28 * 0.91;

class WallBalanceChapters : public ::testing::Test {
protected:
    void SetUp() override { InstallWallCheckChapterQuantities(); }
    void TearDown() override {
        for (uint8_t c = 6; c <= 13; ++c) SetChapterQuantityTable(cWallQuantityReport, c, nullptr);
        SetChapterQuantityTable(cAllowableStressReport, 8, nullptr);
    }
    TLines Wall(uint8_t Chapter, std::string Text) {
        TStringList out;
        ExpandWallQuantityTags(Model(), TestResults(), f.State, Text, out, Chapter, -1);
        fText = Text;
        TLines lines;
        for (int i = 0; i < out.Count(); ++i) lines.push_back(out[i]);
        return lines;
    }
    TStatement_Work& Work() { return f.State.Work; }
    // The rows of the floor-area table: the attic level over the top
    // storey, then one region per storey from the top.
    void AddFloorAreaRows() {
        TRowValues<30> attic{};
        attic[2] = 1.5, attic[3] = 1400, attic[4] = 1.0;
        Work().Hekiryou.AddRow(Model(), 3, {"-"}, "", "", 0, 0, 0, {}, 0, {}, attic);
        for (uint8_t s : {2, 1}) {
            TRowValues<30> v{};
            v[0] = cFloorArea, v[5] = cFloorArea;
            v[2] = 2.0, v[3] = 1050, v[4] = 1.0;
            Work().Hekiryou.AddRow(Model(), s, {"1"}, "", "", 0, 0, 0, {}, 0, {}, v);
        }
    }
    // The check rows, 2F X, 2F Y, 1F X, 1F Y.
    void AddCheckRows() {
        for (uint8_t s : {2, 1})
            for (const bool x : {true, false}) {
                const double required = cFloorArea * (s == 1 ? cUnit1 : cUnit2);
                const double existing = x ? 36.40 : 18.20;
                TRowValues<30> v{};
                v[25] = existing, v[26] = required, v[27] = existing / required;
                Work().Hekiryou.AddRow(Model(), s, {}, x ? "X" : "Y", "", 0, 0, 0, {1, 1}, 0, {}, v);
            }
    }
    // Quarter rows as the check table fills them: X first and second side,
    // Y second and first side, of storey 2 then 1; Y holds 9.10 m a side,
    // X 18.20 m.
    void AddQuarterRows(double EastY1 = 9.10) {
        for (uint8_t s : {2, 1}) {
            const double unit = s == 1 ? cUnit1 : cUnit2;
            for (int side = 0; side < 4; ++side) {
                const bool x = side < 2;
                const double existing = x ? 18.20 : (s == 1 && side == 2 ? EastY1 : 9.10);
                TRowValues<19> v{};
                v[0] = cQuarterArea, v[3] = cQuarterArea, v[4] = unit, v[5] = cQuarterArea * unit;
                v[6] = existing, v[7] = existing / v[5];
                v[8] = EastY1 == 0 && s == 1 && !x ? 0 : 1;
                Work().Balance.AddRow(Model(), root, s, x ? "X" : "Y", -1, true, true, v[8] != 0, false, 0, v);
            }
        }
    }

    TTagFixture f{2};
    TKeisanMain root;
    std::string fText;
};

// One placeholder per cell text: the lines it makes, one per row.
struct TColumn {
    std::string Name;
    TLines Lines;
};

TEST_F(WallBalanceChapters, FloorAreaItemsMarkTheLevelsWithoutThemAndRepeats) {
    AddFloorAreaRows();
    // A second region of storey 1 continues the storey's cells.
    TRowValues<30> v{};
    v[0] = 1.0, v[5] = cFloorArea;
    Work().Hekiryou.AddRow(Model(), 1, {"2"}, "", "", 0, 0, 0, {}, 0, {}, v);
    const TColumn columns[] = {
        {"床面積求積図_面積", {"-", "26.4992", "26.4992", "1.0000"}},
        {"床面積求積図_吹抜面積", {"-", "0.0000", "0.0000", cDitto}},
        {"床面積求積図_小屋裏面積A", {"1.5000", "2.0000", "-", cDitto}},
        {"床面積求積図_小屋裏内法h", {"1.400", "1.050", "-", cDitto}},
        {"床面積求積図_A×h／2.1", {"1.0000", "1.0000", "-", cDitto}},
        {"床面積求積図_床面積", {"-", "26.4992", "26.4992", cDitto}},
    };
    for (const TColumn& c : columns) EXPECT_EQ(Wall(6, "%" + c.Name + "%"), c.Lines) << c.Name;
}

TEST_F(WallBalanceChapters, CheckLinesOfTheBoxHouse) {
    AddCheckRows();
    const TColumn columns[] = {
        {"地震力・風圧力に対する検定_存在壁量", {"36.400", "18.200", "36.400", "18.200"}},
        {"地震力・風圧力に対する検定_(地震)必要壁量", {"5.565", cDitto, "8.745", cDitto}},
        {"地震力・風圧力に対する検定_(地震)充足率", {"6.541", "3.271", "4.163", "2.081"}},
    };
    for (const TColumn& c : columns) EXPECT_EQ(Wall(6, "%" + c.Name + "%"), c.Lines) << c.Name;
    // The unit form beside the value.
    EXPECT_EQ(Wall(6, "%地震力・風圧力に対する検定_存在壁量%%地震力・風圧力に対する検定_存在壁量_単位%")[0],
              "36.400m");
}

TEST_F(WallBalanceChapters, ExistingWallItems) {
    TRowValues<30> v{};
    v[17] = 1820, v[18] = 0.5, v[19] = 2.5, v[20] = 1.5, v[21] = 0.5, v[22] = 4.0, v[23] = 7280, v[24] = 7.28;
    Work().Hekiryou.AddRow(Model(), 1, {}, "X", "", 0, 0, 0, {}, 0, {1, 0, 1, 1, 1}, v);
    v[18] = 1.0;
    Work().Hekiryou.AddRow(Model(), 1, {}, "X", "", 0, 0, 0, {}, 0, {}, v);
    Work().Hekiryou.GetItem(1)->AxisText = cDitto;
    const TColumn columns[] = {
        {"存在壁量の算定_壁長", {"(斜)1.820", "1.820"}},
        {"存在壁量の算定_按分率", {"(0.500)", ""}},
        {"存在壁量の算定_倍率1", {"2.500", ""}},
        {"存在壁量の算定_倍率2", {"", ""}},
        {"存在壁量の算定_倍率3", {"0.500", ""}},
        {"存在壁量の算定_倍率", {"(手)4.000", "4.000"}},
        {"存在壁量の算定_倍率4", {"(手)4.000", "4.000"}},
        {"存在壁量の算定_壁量", {"7.280", "7.280"}},
        {"存在壁量の算定_通り壁量", {"7.280", cDitto}},
        {"必要壁量の算定_(風圧)単位必要壁量", {"0.000", cDitto}},
    };
    for (const TColumn& c : columns) EXPECT_EQ(Wall(6, "%" + c.Name + "%"), c.Lines) << c.Name;
}

TEST_F(WallBalanceChapters, EmptyListsLeaveOnlyTheUnit) {
    EXPECT_EQ(Wall(6, "%床面積求積図_面積%%床面積求積図_面積_単位%"), TLines{"m$^2$"});
    EXPECT_EQ(Wall(7, "[%壁配置のチェック_充足率%]"), TLines{"[]"});
}

TEST_F(WallBalanceChapters, QuarterLinesOfTheBoxHouse) {
    AddQuarterRows();
    // Rows 2F X+, X-, Y-, Y+, then 1F.
    const TColumn columns[] = {
        {"1/4必要壁量の算定_1/4面積", TLines(8, "6.6248")},
        {"1/4必要壁量の算定_必要壁量", {"1.391", "1.391", "1.391", "1.391", "2.186", "2.186", "2.186", "2.186"}},
        {"壁配置のチェック_存在壁量", {"18.200", "18.200", "9.100", "9.100", "18.200", "18.200", "9.100", "9.100"}},
        // 18.20 / 1.3912, 9.10 / 1.3912, 18.20 / 2.1862, 9.10 / 2.1862.
        {"壁配置のチェック_充足率", {"13.082", "13.082", "6.541", "6.541", "8.325", "8.325", "4.163", "4.163"}},
    };
    for (const TColumn& c : columns) EXPECT_EQ(Wall(7, "%" + c.Name + "%"), c.Lines) << c.Name;
}

// The east ground-floor wall without a face: its quarter holds 0 m and the
// wall-rate ratio is 0, not judged on that storey's Y rows.
TEST_F(WallBalanceChapters, AnEmptyQuarterReadsZero) {
    AddQuarterRows(0);
    EXPECT_EQ(Wall(7, "%壁配置のチェック_存在壁量%")[6], "0.000");
    EXPECT_EQ(Wall(7, "%壁配置のチェック_充足率%")[6], "0.000");
    Work().Balance.GetItem(6)->Value(9) = 0;
    EXPECT_EQ(Work().Balance.GetItem(6)->Flag3, 2);  // judged, failed
    EXPECT_EQ(Wall(7, "%壁配置のチェック_壁率比%")[6], "0.000");
    // A row without a judgement prints no ratio.
    Work().Balance.GetItem(6)->Flag3 = 0;
    EXPECT_EQ(Wall(7, "%壁配置のチェック_壁率比%")[6], "-");
    EXPECT_EQ(Wall(7, "%壁配置のチェック_壁率比%")[0], "1.000");
}

TEST_F(WallBalanceChapters, BalanceSpecialTexts) {
    AddQuarterRows();
    Work().Balance.GetItem(0)->Value(2) = 1.25;
    Work().Balance.GetItem(1)->Direction = cDitto;
    Work().Balance.GetItem(1)->AxisText = cDitto;
    f.Env().BalanceFlpl = false;
    EXPECT_EQ(Wall(7, "%1/4必要壁量の算定_バルコニー面積%")[0], "-");
    f.Env().BalanceFlpl = true;
    EXPECT_EQ(Wall(7, "%1/4必要壁量の算定_バルコニー面積%")[0], "1.2500");
    const TColumn columns[] = {
        {"1/4存在壁量の算定_存在壁量", {"18.200", cDitto, "9.100"}},
        {"壁配置のチェック_存在壁量", {"18.200", "18.200", "9.100"}},
        {"壁配置のチェック_壁率比", {"1.000", cDitto, "1.000"}},
        // Only the Y captions read the ditto mark, not a continued direction.
        {"偏心率のチェック_ねじり剛性KT", {"0.00", "0.00", cDitto}},
    };
    for (const TColumn& c : columns) {
        TLines l = Wall(7, "%" + c.Name + "%");
        l.resize(3);
        EXPECT_EQ(l, c.Lines) << c.Name;
    }
}

TEST_F(WallBalanceChapters, AllowableStressChapterEightChoosesTheMethodByNumber) {
    AddQuarterRows();
    AddCheckRows();
    Work().Balance.GetItem(0)->Value(11) = 9.5;
    const TColumn columns[] = {
        {"壁配置のチェック_充足率1", {"13.082"}},
        {"壁配置のチェック_充足率", {"9.500"}},
        {"壁配置のチェック_充足率2", {"9.500"}},
        {"壁配置のチェック_充足率3", {"9.500"}},
        {"壁配置のチェック_必要壁量", {"1.391"}},
        {"地震力・風圧力に対する検定_(地震)充足率", {"6.541"}},
    };
    for (const TColumn& c : columns) {
        TLines l = f.Expand("%" + c.Name + "%", 8);
        l.resize(1);
        EXPECT_EQ(l, c.Lines) << c.Name;
    }
    f.Expand("%壁配置のチェック_充足率4%", 8);
    EXPECT_NE(f.LastText.find("%壁配置のチェック_充足率4%"), std::string::npos);
}

}  // namespace
