/*
 * Checks the $name$ tags of the allowable stress report, first the table that lists them and then
 * the text they expand to. Each expansion test builds a tag fixture for a number of storeys, sets
 * project settings, shared results or work rows, and compares the output of Expand, or of One
 * where a single line is expected. Tags backed by rows give one line per row that qualifies. Some
 * tests change a setting halfway and expand again, so the order of their statements matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/paths/version_info.h"
#include "platform/files.h"
#include "report/tests/tag_expansion_support.h"
#include "tests/support/test_results.h"

namespace {

// Stores a heap copy of Row that the list then owns. The caller can therefore change the same row
// object and add it again, as the balance rows below do.
template <class TList, class TRow>
void AddRowTo(TList& List, const TRow& Row) {
    List.Add(std::make_unique<TRow>(Row));
}

}  // namespace

// The fixed indices pin the order of the table, not just its size. The lookup must return the
// address of the very entry tested, so a duplicate name would fail: the search can return only one
// of the two entries.
TEST(AllowableStressTags, Table1HoldsEveryTagOnce) {
    const auto table = AllowableStressTable1();
    ASSERT_EQ(table.size(), 191u);
    EXPECT_STREQ(table[0].Name, "$工事名$");
    EXPECT_STREQ(table[23].Name, "$設計方針$");
    EXPECT_STREQ(table[56].Name, "$風圧力_Cpi$");
    EXPECT_STREQ(table[95].Name, "$梁上に載る耐力壁_判定4$");
    EXPECT_STREQ(table[156].Name, "$の検定_ΣW，ΣW1，W0，WB4$");
    EXPECT_STREQ(table[187].Name, "$屋根葺き材の検討_名称1$");
    EXPECT_STREQ(table[190].Name, "$鉛直荷重と局部荷重_判定9$");
    for (const auto& r : table) EXPECT_EQ(FindAllowableStressTag(r.Name), &r) << r.Name;
    EXPECT_EQ(FindAllowableStressTag("$無い$"), nullptr);
}

TEST(AllowableStressTags, BuildingAndDesign) {
    TTagFixture f(2);
    TDataWorkKouzou& k = f.Kouzou();
    // Storeys run from the roof down, with R standing for the level above the top storey.
    EXPECT_EQ(f.Expand("$降順階$"), (TLines{"R", "2", "1"}));
    EXPECT_EQ(f.Expand("$降順階1階RC混構造$"), (TLines{"R", "2", "1"}));
    EXPECT_EQ(f.One("[$1階RC混構造$]$1階RC混構造_基礎$"), "[]基礎");
    EXPECT_EQ(f.One("$屋根仕様$"), "重い屋根");
    // With a reinforced concrete first storey, the levels above it get the prefix 木造 and storey 1
    // stays bare. The tags without the mixed structure suffix are not affected.
    k.FirstStoreyRC = true;
    EXPECT_EQ(f.Expand("$降順階1階RC混構造$"), (TLines{"木造R", "木造2", "1"}));
    EXPECT_EQ(f.One("[$1階RC混構造$]$1階RC混構造_基礎$"), "[木造]RC");
    k.HeavySnow = true;
    k.SnowDepth = 100;
    EXPECT_EQ(f.One("$屋根仕様$"), "重い屋根　積雪量(100㎝)");
    EXPECT_EQ(f.One("$積雪地域$ $雪止め$ $積雪荷重_雪止め$"), "多雪地域 雪止めなし なし");
    EXPECT_EQ(f.One("$積雪荷重_垂直積雪量$ $積雪荷重_積雪単位重量$"), "100㎝ 20N/㎝/m$^2$");
    EXPECT_EQ(f.One("$地表面粗度区分$ $地盤種別$"), "Ⅲ 第１種地盤");
    EXPECT_EQ(f.One("$耐震等級$ $耐積雪等級$"), "等級１ 等級１");
    k.SnowGrade = 2;
    EXPECT_EQ(f.One("$積雪荷重_耐積雪倍率$"), "-1.00倍");
    // Settings out of their tables (a hand-edited file) print nothing.
    k.SeismicGrade = 7;
    k.RoofSpec = 5;
    k.SnowGrade = -1;
    k.SoilType = 9;
    EXPECT_EQ(f.One("[$耐震等級$][$屋根$][$積雪荷重_耐積雪倍率$][$地盤種別$]"), "[][][][]");
    TestResults().Build.FloorFactorIncrease = 1.5;
    EXPECT_EQ(f.One("$床面積割増$"), "1.5");
    TestResults().Build.FloorFactorIncrease = 1;
    EXPECT_EQ(f.One("$床面積割増$"), "1.0");
    // The design policy tag prints one line per entry of the settings list, and the text before
    // the tag is repeated on each. Once the list is cleared, one line with just that text remains.
    EXPECT_EQ(f.Expand("・$設計方針$").size(), 4u);
    EXPECT_EQ(f.Expand("・$設計方針$")[1], "・　1. 建築基準法並び施行令及び告示");
    f.Env().KyoSta_Sekkei.clear();
    EXPECT_EQ(f.Expand("・$設計方針$"), TLines{"・"});

    TTagFixture one(1);
    // In a one-storey building the roof is the only level above the concrete storey, so it alone
    // gets the prefix.
    one.Kouzou().FirstStoreyRC = true;
    EXPECT_EQ(one.Expand("$降順階1階RC混構造$"), (TLines{"木造R", "1"}));
    TTagFixture three(3);
    EXPECT_EQ(three.One("$階数$/$階数（大）$"), "3/３");
}

TEST(AllowableStressTags, MembersMaterialsAssumedLoadsAndWind) {
    TTagFixture f(2);
    // The three rows differ only in their digit, so the different results come from their place in
    // the list: 名称1 prints nothing for the first, Text(2) for the second and Text(3) for the
    // third.
    for (int i = 1; i <= 3; ++i) {
        TStatement_Work_Zairyou m;
        m.Text(1) = "S" + std::to_string(i);
        m.Text(2) = "N" + std::to_string(i);
        m.Text(3) = "K" + std::to_string(i);
        m.Text(4) = "D" + std::to_string(i);
        AddRowTo(f.State.Work.Zairyou, m);
    }
    EXPECT_EQ(f.Expand("$使用材料_記号2$"), (TLines{"S1", "", "S3"}));
    EXPECT_EQ(f.Expand("$使用材料_名称1$"), (TLines{"", "N2", "K3"}));
    EXPECT_EQ(f.Expand("$使用材料_寸法$"), (TLines{"D1", "D2", "D3"}));
    TStatement_Work_Buzai b;
    b.Text1 = "梁";
    b.Text2 = "E95-F315";
    // The same row is added twice on purpose: the numbers 1 and 2 can then come only from the
    // position in the list.
    AddRowTo(f.State.Work.Buzai, b);
    AddRowTo(f.State.Work.Buzai, b);
    EXPECT_EQ(f.Expand("$部材_No$"), (TLines{"1", "2"}));
    EXPECT_EQ(f.Expand("$部材_材種$"), (TLines{"E95-F315", "E95-F315"}));

    // Storeys 2, 2, 1, 3 of a two-storey building (3 is the roof).
    const int storeys[] = {2, 2, 1, 3};
    for (int i = 0; i < 4; ++i) {
        TStatement_Work_Katei r;
        r.Kind = static_cast<uint8_t>(storeys[i]);
        r.Int(1) = 10 + i;
        r.Int(2) = i - 1;  // -1 absent, then 0, 1, 2
        // The row with i = 1 has this flag cleared and prints the repeat mark 〃1〃 in place of both
        // its storey 2 and its number 11.
        r.Flag(2) = i != 1;
        AddRowTo(f.State.Work.Katei, r);
    }
    EXPECT_EQ(f.Expand("$仮定荷重_階1$"), (TLines{"2", "〃1〃", "1", "R"}));
    EXPECT_EQ(f.Expand("$仮定荷重_階2$"), (TLines{"2", "〃1〃", "1", "屋根"}));
    EXPECT_EQ(f.Expand("$仮定荷重_No$"), (TLines{"10", "〃1〃", "12", "13"}));
    EXPECT_EQ(f.Expand("$仮定荷重_No1$"), (TLines{"", "0", "1", "2"}));
    // The two storey tags part ways at the roof: 階1 turns R into 木造R, while 階2 keeps 屋根 without a
    // prefix.
    f.Kouzou().FirstStoreyRC = true;
    EXPECT_EQ(f.Expand("$仮定荷重_階1$"), (TLines{"木造2", "〃1〃", "1", "木造R"}));
    EXPECT_EQ(f.Expand("$仮定荷重_階2$"), (TLines{"木造2", "〃1〃", "1", "屋根"}));

    f.Kouzou().WindSpeedVo = 34;
    TestResults().Wind.Cpi = -0.2;
    TestResults().Wind.VelocityPressure = 1234.5678;
    EXPECT_EQ(f.One("$風圧力_Vo$ $風圧力_Cpi$ $風圧力_速度圧q$"), "34m/s -0.20000 1234.57N/m$^2$");
}

TEST(AllowableStressTags, CalculationSettingListing) {
    TTagFixture f;
    TLines items = f.Expand("$計算設定_項目$");
    TLines settings = f.Expand("$計算設定_設定$");
    // Items and settings are parallel by index, but the settings list ends with one blank line
    // more. This difference of one must hold whichever lines the settings switch on or off.
    ASSERT_EQ(items.size(), 37u);
    ASSERT_EQ(settings.size(), 38u);
    EXPECT_EQ(settings.back(), "");
    EXPECT_EQ(items[7], "柱頭柱脚接合部の必要引張耐力の算定");
    EXPECT_EQ(settings[7], "Ｎ値計算法に準拠");
    EXPECT_EQ(items[8], "上階／当該階水平力検定比、による低減");
    EXPECT_EQ(settings[9], "3000N");
    EXPECT_EQ(settings[16], "50㎜");
    EXPECT_EQ(items[23], "偏心率が0.15以下の場合");
    EXPECT_EQ(settings[23], "Ce=1");
    EXPECT_EQ(settings[31], "3.5");

    TKeisanEnv& e = f.Env();
    e.Mitsu = 1;
    // Method 2 brings in one extra line at index 8, so the item count goes from 37 to 38. The next
    // two changes take away one line and then two, giving 37 and 35.
    e.ColmSetuWay = 2;
    settings = f.Expand("$計算設定_設定$");
    EXPECT_EQ(settings[4], "部材芯からの割増100㎜");
    EXPECT_EQ(settings[8], "有効");
    EXPECT_EQ(f.Expand("$計算設定_項目$").size(), 38u);
    e.ZishinCeWay = 1;
    EXPECT_EQ(f.Expand("$計算設定_項目$").size(), 37u);
    e.WallPostWay = 0;
    EXPECT_EQ(f.Expand("$計算設定_項目$").size(), 35u);
    // Out of its table: a blank setting, the item still listed.
    e.Mitsu = 3;
    // A value outside its table must not drop the line, since the two lists would then no longer
    // match by index.
    e.KabeKazyuHaibun = 9;
    items = f.Expand("$計算設定_項目$");
    settings = f.Expand("$計算設定_設定$");
    EXPECT_EQ(items[4], "見付幅");
    EXPECT_EQ(settings[4], "");
    // Line 9 is in (method 2): the later lines move one down.
    EXPECT_EQ(items[15], "壁荷重の配分方法");
    EXPECT_EQ(settings[15], "");
    EXPECT_EQ(settings.size(), items.size() + 1);

    TStatement_Work_Keisan r;
    r.Text1 = "たわみ";
    AddRowTo(f.State.Work.Keisan, r);
    EXPECT_EQ(f.Expand("$計算設定_名称1$"), TLines{"たわみ"});
}

TEST(AllowableStressTags, WallQuantityBalanceAndWallsOnBeams) {
    TTagFixture f(2);
    const uint8_t floors[] = {1, 1, 2, 3};
    // Judgement codes in this table: 1 prints OK, 2 prints NG and 0 prints a dash. Other tables
    // below leave 0 blank, so the rule does not carry over.
    const uint8_t judge[] = {1, 2, 0, 1};
    for (int i = 0; i < 4; ++i) {
        TStatement_Work_Hekiryou r;
        r.Floor = floors[i];
        r.Flag(1) = judge[i];
        r.Direction = "X";
        AddRowTo(f.State.Work.Hekiryou, r);
    }
    // The second row has the same floor as the first and prints the repeat mark. Floor 3 lies
    // above the two storeys and prints R.
    EXPECT_EQ(f.Expand("$壁量チェック_階1$"), (TLines{"1", "〃1〃", "2", "R"}));
    EXPECT_EQ(f.Expand("$壁量チェック_地震力判定$"), (TLines{"OK", "NG", "-", "OK"}));
    f.Kouzou().FirstStoreyRC = true;
    EXPECT_EQ(f.Expand("$壁量チェック_階2$"), (TLines{"1", "〃1〃", "木造2", "木造R"}));

    TStatement_Work_Balance b;
    b.Floor = 1;
    b.Direction = "X";
    b.Flag1 = 1;
    b.Flag2 = 2;
    b.Flag3 = 0;
    AddRowTo(f.State.Work.Balance, b);
    // With the repeat mark as its direction, the second row repeats the ratio judgement and the
    // overall result as well, but still prints its own sufficiency judgement.
    b.Direction = "〃1〃";
    AddRowTo(f.State.Work.Balance, b);
    EXPECT_EQ(f.Expand("$バランスよい壁_充足率判定$"), (TLines{"○", "○"}));
    EXPECT_EQ(f.Expand("$バランスよい壁_壁率比判定$"), (TLines{"×", "〃1〃"}));
    EXPECT_EQ(f.Expand("$バランスよい壁_検定$"), (TLines{"-", "〃1〃"}));
    EXPECT_EQ(f.Expand("$バランスよい壁_階$"), (TLines{"1", "〃1〃"}));

    TStatement_Work_Hari h;
    h.Int(2) = 7;
    h.Text(2) = "片持ち";
    // A judgement of 0 prints blank here, and 2 prints NG without needing Flag(5).
    h.Flag(1) = 0;
    h.Flag(2) = 2;
    h.Flag(3) = 1;
    h.Span1Flag = 1;
    h.Span1Text = "X1～X2";
    AddRowTo(f.State.Work.Hari, h);
    EXPECT_EQ(f.One("$梁上に載る耐力壁_木材№1$"), "0");
    EXPECT_EQ(f.One("$梁上に載る耐力壁_木材№2$"), "");
    EXPECT_EQ(f.One("$梁上に載る耐力壁_支持形式2$"), "");
    EXPECT_EQ(f.One("$梁上に載る耐力壁_判定3$"), "");
    EXPECT_EQ(f.One("$梁上に載る耐力壁_判定1$"), "");
    EXPECT_EQ(f.One("$梁上に載る耐力壁_判定2$"), "NG");
    EXPECT_EQ(f.One("$梁上に載る耐力壁_壁位置1$"), "X1～X2");
    // Flag(5) opens the second timber number, the second support type and judgement 3, which were
    // blank above although their values 7, 片持ち and 1 were already stored.
    f.State.Work.Hari.GetItem(0)->Flag(5) = 1;
    EXPECT_EQ(f.One("$梁上に載る耐力壁_木材№2$"), "7");
    EXPECT_EQ(f.One("$梁上に載る耐力壁_支持形式2$"), "片持ち");
    EXPECT_EQ(f.One("$梁上に載る耐力壁_判定3$"), "OK");
}

TEST(AllowableStressTags, ProgramCheckListAndRoofing) {
    TTagFixture f(1);
    OpenBuildInfo().BL[2] = 290000;  // storey 1: 2,900 ㎜
    TDataWorkKouzou& k = f.Kouzou();
    k.ZoneFactorZ = 0.9;
    k.WindSpeedVo = 34;
    EXPECT_EQ(f.One("$プログラム名称$"), "ぬぺらく壁量");
    // The tag keeps the first three parts of the version and adds a suffix, so the trailing 7 is
    // lost. An empty version resource leaves the tag blank.
    RegisterProgramVersion("2.1.0.7");
    EXPECT_EQ(f.One("$プログラムバージョン$"), "2.1.0 XRB");
    RegisterVersionResource(ProgramFileName(), {});
    EXPECT_EQ(f.One("[$プログラムバージョン$]"), "[]");
    EXPECT_EQ(f.One("[$構造計算チェックリスト_1階$][$構造計算チェックリスト_2階$][$構造計算チェックリスト_3階$]"),
              "[2.900m][][]");
    EXPECT_EQ(f.One("[$構造計算チェックリスト_2階面積$][$構造計算チェックリスト_3階面積$]"), "[][]");
    EXPECT_EQ(f.One("$構造計算チェックリスト_地震地域係数$ $構造計算チェックリスト_基準風速$ "
                    "$構造計算チェックリスト_許容地耐力$"),
              "0.9 34m/s 50000N/m$^2$");
    EXPECT_EQ(f.One("$構造計算チェックリスト_等級$"), "□");
    // The grade setting counts from zero: 0 leaves the box empty, and 1 ticks it and prints 等級２.
    k.SnowGrade = 1;
    EXPECT_EQ(f.One("$構造計算チェックリスト_等級$ $構造計算チェックリスト_等級耐積雪$"), "■ 等級２");
    TestResults().Build.SetMaxHeight(7.1234567);
    TestResults().Build.SetFloorArea(1, 60.5);
    EXPECT_EQ(f.One("$構造計算チェックリスト_最高高さ$ $構造計算チェックリスト_1階面積$"), "7.123m 60.500m$^2$");

    // In a one-storey building floor 2 is the roof, so it prints as R.
    const uint8_t floors[] = {2, 2, 1};
    const uint8_t judge[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        TStatement_Work_Fuki r;
        r.Floor = floors[i];
        r.Flag1 = judge[i];
        r.Text1 = "瓦" + std::to_string(i);
        AddRowTo(f.State.Work.Fuki, r);
    }
    EXPECT_EQ(f.Expand("$屋根葺き材の検討_判定1$"), (TLines{"OK", "", "NG"}));
    EXPECT_EQ(f.Expand("$屋根葺き材の検討_階$"), (TLines{"R", "〃1〃", "1"}));
    EXPECT_EQ(f.Expand("$屋根葺き材の検討_名称1$"), (TLines{"瓦0", "瓦1", "瓦2"}));
}

TEST(AllowableStressTags, Foundations) {
    TTagFixture f(2);
    // The columns decide which rows a tag lists. Kind 1 picks rows 1 and 3, while Sub and Flag7
    // are both 1 in rows 2 and 3.
    const struct {
        int Kind, Sub;
        uint8_t Flag7, Judge1;
    } rows[] = {{1, 0, 0, 1}, {2, 1, 1, 2}, {1, 1, 1, 0}};
    for (int i = 0; i < 3; ++i) {
        TStatement_Work_Kiso r;
        r.Int(3) = rows[i].Kind;
        r.Int(4) = rows[i].Sub;
        r.Flag(7) = rows[i].Flag7;
        r.Flag(1) = rows[i].Judge1;
        r.PosText1 = "P" + std::to_string(i + 1);
        r.PosText2 = "Q" + std::to_string(i + 1);
        r.PosText4 = "S" + std::to_string(i + 1);
        r.Text(3) = "N" + std::to_string(i + 1);
        AddRowTo(f.State.Work.Kiso, r);
    }
    // Rows that do not qualify are dropped and leave no blank line, so the number of lines differs
    // from tag to tag.
    EXPECT_EQ(f.Expand("$基礎の検定_位置1$"), (TLines{"P1", "P3"}));
    EXPECT_EQ(f.Expand("$基礎の検定_位置4$"), (TLines{"Q1", "Q2", "Q3"}));
    EXPECT_EQ(f.Expand("$基礎の検定_名称3$"), (TLines{"", "N3"}));
    EXPECT_EQ(f.Expand("$基礎の検定_位置6$"), (TLines{"S2", "S3"}));
    EXPECT_EQ(f.Expand("$基礎の検定_判定8$"), (TLines{"NG", ""}));
    EXPECT_EQ(f.Expand("$基礎の検定_位置8$"), (TLines{"Q2", "Q3"}));
    // This position needs kind 1 and the flags of rows 2 and 3 together, which leaves row 3 alone.
    // Judgement 7 goes by kind only and still gives two lines, the second blank because its code
    // is 0.
    EXPECT_EQ(f.Expand("$基礎の検定_位置7$"), TLines{"P3"});
    EXPECT_EQ(f.Expand("$基礎の検定_判定7$"), (TLines{"OK", ""}));

    EXPECT_EQ(f.One("$布基礎の長期接地圧と底盤の検定_fe$|$基礎の検定_許容地耐力fe$|$転倒モーメントによる短期接地圧_qa$"),
              "50000.00N/m$^2$|50000.00N/m$^2$|50000.00N/m$^2$");
    // Held per area: the label agrees with the number by default.
    EXPECT_EQ(f.One("$布基礎の長期接地圧と底盤の検定_基礎平均自重$"), "20000.00N/m$^2$");
    OpenBuildInfo().BL[2] = 290000;
    // The height index is the storey plus one, and heights are held in hundredths of a millimetre:
    // 300000 is 3.0000m.
    OpenBuildInfo().BL[5] = 300000;  // storey 4, above the storey count
    EXPECT_EQ(f.One("$脚部軸力_階高1$ $脚部軸力_階高4$"), "2.9000m 3.0000m");
    TKeisanFallMoment& m = TestResults().FallMoment;
    m.SetTotalWeightW(123456);
    // The fourth form adds the foundation and mat foundation weights, 1000 + 234.5 = 1234.50,
    // while the first prints the total weight.
    m.SetFoundationW(1000);
    m.SetMatFoundationW(234.5);
    EXPECT_EQ(f.One("$の検定_ΣW，ΣW1，W0，WB1$ $の検定_ΣW，ΣW1，W0，WB4$"), "123456.00N 1234.50N");
}

TEST(AllowableStressTags, VerticalAndLocalLoads) {
    TTagFixture f;
    const struct {
        uint8_t F1, J1, J2, J4;
    } rows[] = {{1, 1, 0, 2}, {0, 2, 1, 1}, {1, 0, 2, 0}};
    for (int i = 0; i < 3; ++i) {
        TStatement_Work_Kajyuu r;
        // Flag(11) marks the rows that print their own position. Where it is 0, 位置4 skips the row
        // and 位置6 prints the repeat mark.
        r.Flag(11) = rows[i].F1;
        r.Flag(1) = rows[i].J1;
        r.Flag(2) = rows[i].J2;
        r.Flag(4) = rows[i].J4;
        r.Flag(5) = 1;
        r.PosText1 = "P" + std::to_string(i + 1);
        AddRowTo(f.State.Work.Kajyuu, r);
    }
    EXPECT_EQ(f.Expand("$鉛直荷重と局部荷重_位置4$"), (TLines{"P1", "P3"}));
    EXPECT_EQ(f.Expand("$鉛直荷重と局部荷重_位置6$"), (TLines{"P1", "〃1〃", "P3"}));
    // Judgements 1 and 2 print a dash in row 2, whatever its codes 2 and 1 say, because its
    // Flag(11) is 0. Judgements 4 and 5 ignore that flag.
    EXPECT_EQ(f.Expand("$鉛直荷重と局部荷重_判定1$"), (TLines{"OK", "-", ""}));
    EXPECT_EQ(f.Expand("$鉛直荷重と局部荷重_判定2$"), (TLines{"", "-", "NG"}));
    EXPECT_EQ(f.Expand("$鉛直荷重と局部荷重_判定4$"), (TLines{"NG", "OK", ""}));
    EXPECT_EQ(f.Expand("$鉛直荷重と局部荷重_判定5$"), (TLines{"OK", "OK", "OK"}));
    // The results follow Flag(2), with 0 shown as a dash, so row 2 prints the OK that judgement 2
    // holds back.
    EXPECT_EQ(f.Expand("$鉛直荷重と局部荷重_判定6$"), (TLines{"-", "OK", "NG"}));

    TestResults().Wind.VelocityPressure = 1234.5678;
    TestResults().Wind.WallCpeLeeward = -0.2;
    EXPECT_EQ(f.One("$軒、けらばの局部荷重に対する検定(垂木)_速度圧q$|$(母屋の局部荷重伝達)_速度圧q$|"
                    "$耐風梁の面外風圧力に対する検定_速度圧q$"),
              "1234.57N/m$^2$|1234.57N/m$^2$|1234.57N/m$^2$");
    EXPECT_EQ(f.One("$鉛直荷重と局部荷重_壁面のCpe風下壁面$"), "-0.2");
}
