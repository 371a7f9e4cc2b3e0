#include "report/filler/row_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/tables/report_work.h"

namespace {

// A composition in Katei2: head row with its row count, then the others.
void AddComposition(TList_Statement_Work_Katei& L, uint8_t Code, int32_t No, const std::string& Label,
                    const std::vector<std::tuple<std::string, std::string, double, double>>& Rows) {
    bool head = true;
    for (const auto& [part, item, v1, v2] : Rows) {
        L.AddRow(0, {No}, {Label, part, item}, {Code, uint8_t(head ? 1 : 0), 0}, int32_t(Rows.size()), {v1, v2});
        head = false;
    }
}

TEST(FindAssumedLoad, RoofCompositionWithTotalAndSlopeFindsItsCombination) {
    TStatement_Work w;
    const double slope = 0.5;
    const double total = 600 + 150;
    AddComposition(w.Katei2, 1, 4, "屋根", {{"仕上", "瓦", 600, 0}, {"もや", "杉", 150, 0}});
    AddComposition(w.Katei2, 1, 7, "屋根",
                   {{"仕上", "瓦", 600, 0}, {"もや", "杉", 150, 0}, {"合計", "", 0, total},
                    {"1/Cosθ", "4/10勾配", 0, total / std::cos(slope)}});
    w.Katei5.AddRow(0, {31, 7}, {"屋根"}, {1, 1, 0}, 1, {0, 0, 0, 0, 987.5});

    const std::vector<std::string> parts = {"仕上", "もや", "1/Cosθ"};
    const std::vector<std::string> items = {"瓦", "杉", "4/10勾配"};
    std::string number;
    double unit = -1;
    EXPECT_EQ(FindAssumedLoad(w, 1, "屋根", parts, items, std::vector<double>{600, 150, slope},
                              std::vector<double>{0, 0, 0}, number, unit),
              2);
    EXPECT_EQ(number, "31");
    EXPECT_EQ(unit, 987.5);

    // Without a slope there is no fourth component: no composition of three.
    EXPECT_EQ(FindAssumedLoad(w, 1, "屋根", parts, items, std::vector<double>{600, 150, 0},
                              std::vector<double>{0, 0, 0}, number, unit),
              -1);
    EXPECT_EQ(number, "");
    EXPECT_EQ(unit, 0);

    // A right angle snaps its cosine to 0: the corrected load is 0, not inf.
    AddComposition(w.Katei2, 1, 8, "屋根",
                   {{"仕上", "瓦", 600, 0}, {"もや", "杉", 150, 0}, {"合計", "", 0, total}, {"1/Cosθ", "垂直", 0, 0}});
    const std::vector<std::string> items2 = {"瓦", "杉", "垂直"};
    EXPECT_EQ(FindAssumedLoad(w, 1, "屋根", parts, items2, std::vector<double>{600, 150, M_PI / 2},
                              std::vector<double>{0, 0, 0}, number, unit),
              6);
}

TEST(FindAssumedLoad, SinglePartsOpeningsAndUnknownCodes) {
    TStatement_Work w;
    AddComposition(w.Katei2, 12, 2, "壁", {{"壁軸組", "筋かい", 0, 150}});
    std::string number;
    double unit = 0;
    const std::vector<std::string> parts = {"壁軸組", "仕上1", "仕上2"};
    const std::vector<std::string> items = {"筋かい", "", ""};
    EXPECT_EQ(FindAssumedLoad(w, 12, "壁", parts, items, std::vector<double>{150, 40, 0},
                              std::vector<double>{0, 0, 0}, number, unit),
              0);
    EXPECT_EQ(number, "");  // no combination row

    const std::vector<std::string> one = {"仕上"};
    const std::vector<std::string> door = {"ドア"};
    EXPECT_EQ(FindAssumedLoad(w, 13, "開口", one, door, std::vector<double>{0}, std::vector<double>{20}, number,
                              unit),
              -1);
    EXPECT_EQ(number, "-");
    EXPECT_EQ(FindAssumedLoad(w, 0, "x", one, door, std::vector<double>{0}, std::vector<double>{20}, number, unit),
              -1);
    EXPECT_EQ(number, "");
}

TEST(LabelCategory, BracketsGiveTheCategory) {
    struct TCase {
        const char* Label;
        int32_t Category, Number;
    };
    const TCase cases[] = {{"壁[12]", 1, 12}, {"束(3)", 2, 7}, {"屋根", 99, 0}, {"壁[]", 1, 7}, {"ソ[", 99, 0}, {"ー(3)", 2, 7}};
    for (const TCase& c : cases) {
        int32_t cat = -1, num = -1;
        LabelCategory(c.Label, 7, cat, num);
        EXPECT_EQ(cat, c.Category) << c.Label;
        EXPECT_EQ(num, c.Number) << c.Label;
    }
    std::string t = "old";
    AssignText("new", t);
    EXPECT_EQ(t, "new");
}

}  // namespace
