/*
 * Names roof members through NumberRoofMembers and checks the strings they end up with. A
 * TNumberingScope puts faces, rafters, struts, framing and panels into the model that Model()
 * returns; the test then presets some names or flags, runs the numbering for a set of kinds and a
 * mode, and reads the names back. Later runs in a test build on the names left by earlier ones, so
 * the order of calls matters.
 */
#include <gtest/gtest.h>

#include "model/numbering/roof_numbering.h"
#include "model/tables/roof_records.h"
#include "model/tests/numbering_fixture.h"

namespace {

// Kinds missing from the set are left alone, which tests below rely on: with 15 and 19 given, the
// member of kind 20 keeps its name.
TNumberingKinds Kinds(std::initializer_list<int> ks) {
    TNumberingKinds k;
    for (int v : ks) k.set(static_cast<size_t>(v));
    return k;
}

}  // namespace

TEST(RoofNumbering, FacesContinueAfterTheHighestNumber) {
    TNumberingScope s;
    auto& f = Model().RoofFaces;
    const auto sq = [](double x) { return TNumberingScope::Rect(x, 0, x + 100000, 100000); };
    f[s.Face(3, 1, sq(0))].Name.set("2");
    f[s.Face(3, 2, sq(100000))].Name.set("1");
    f[s.Face(3, 3, sq(200000))].Name.set("屋根");
    // Its x of 900000 lies far right of lower's -500000, yet it is numbered first, so the level
    // outranks the position. The highest numeric name is 2, so these two get 3 and 4.
    const int32_t upper = s.Face(1, 4, sq(900000));
    const int32_t lower = s.Face(3, 5, sq(-500000));
    const int32_t other = s.Face(3, 6, sq(300000), 2);  // another face group
    NumberRoofMembers(Model(), Kinds({12}), s.Modes(0));
    EXPECT_EQ(f[upper].Name.str(), "3") << "level 1 first";
    EXPECT_EQ(f[lower].Name.str(), "4");
    EXPECT_EQ(f[other].Name.str(), "");
    EXPECT_EQ(f[1].Name.str(), "2") << "named faces keep their names in mode 0";
}

TEST(RoofNumbering, RaftersWithoutEaveFollowPlanX) {
    TNumberingScope s;
    const int32_t face = s.Face(3, 1, TNumberingScope::Rect(0, 0, 300000, 100000));
    auto& t = Model().Taru;
    for (double x : {200000.0, 0.0, 100000.0}) s.Rafter(1, {x, 0}, {x, 100000});
    // Lies between the rafters at 0 and 100000. Flagged, it loses its old name and uses up no
    // number, so the rafter at 100000 gets 2, not 3.
    const int32_t excluded = s.Rafter(1, {50000, 0}, {50000, 100000});
    t[excluded].Name.set("x");
    t[excluded].Flags = kFlagNoNumber21;
    s.Rafter(2, {0, 0}, {0, 1});  // another face: untouched
    NumberRoofMembers(Model(), Kinds({33}), s.Modes(1));
    EXPECT_EQ(t[1].Name.str(), "3");
    EXPECT_EQ(t[2].Name.str(), "1");
    EXPECT_EQ(t[3].Name.str(), "2");
    EXPECT_EQ(t[excluded].Name.str(), "");
    EXPECT_EQ(t[5].Name.str(), "");
    // A named face lends its name; clockwise outer search counts from the far end.
    Model().RoofFaces[face].Name.set("3");
    s.SetKey("外周検索の向き", "0");
    // Run again in mode 1, the rafters swap 3, 1 and 2 for new names; the reversed count makes x =
    // 200000 the first and x = 0 the third.
    NumberRoofMembers(Model(), Kinds({33}), s.Modes(1));
    EXPECT_EQ(t[1].Name.str(), "3-1");
    EXPECT_EQ(t[2].Name.str(), "3-3");
}

TEST(RoofNumbering, StrutsAndFramingFromTheirCounters) {
    TNumberingScope s;
    auto& tuka = Model().Tuka;
    auto& rosu = Model().Rosu;
    const int32_t a = s.Strut(0, 0, 3);
    // The 3 after the letter is the level and 007 the running number, so the unnamed strut on the
    // same level gets 008 and the counter ends at 8.
    tuka[a].Name.set("T3007");
    const int32_t b = s.Strut(100000, 0, 3);
    const int32_t flagged = s.Strut(200000, 0, 1);
    tuka[flagged].Name.set("T1001");
    tuka[flagged].Flags = kFlagNoNumber28;
    const int32_t hip = s.Framing(19, {0, 0}, {100000, 100000}, 3);
    const int32_t valley = s.Framing(20, {0, 0}, {100000, 100000}, 3);
    rosu[valley].Name.set("T3002");
    NumberRoofMembers(Model(), Kinds({15, 19}), s.Modes(1));
    EXPECT_EQ(tuka[a].Name.str(), "T3007");
    EXPECT_EQ(tuka[b].Name.str(), "T3008");
    EXPECT_EQ(tuka[flagged].Name.str(), "");
    EXPECT_EQ(rosu[hip].Name.str(), "S3001");
    EXPECT_EQ(rosu[valley].Name.str(), "T3002") << "valley rafters were not asked for";
    EXPECT_EQ(NumberCounter(Model(), cCounterStrut, 3), 8);
}

TEST(RoofNumbering, PanelsByRowsAndContinuingInModeOne) {
    TNumberingScope s;
    s.Face(3, 1, TNumberingScope::Rect(0, 0, 400000, 200000));
    auto& p = Model().Ropl;
    // No rows: corner code 0 orders by falling X, then rising Y.
    const int32_t p1 = s.Panel(1, 3, 0, 0, TNumberingScope::Rect(0, 0, 100000, 100000));
    const int32_t p2 = s.Panel(1, 3, 0, 0, TNumberingScope::Rect(100000, 100000, 200000, 200000));
    const int32_t p3 = s.Panel(1, 3, 0, 0, TNumberingScope::Rect(100000, 0, 200000, 100000));
    NumberRoofMembers(Model(), Kinds({12, 15, 17, 18, 19, 20, 21, 33, 35, 37}), s.Modes(0));
    EXPECT_EQ(p[p1].Name.str(), "") << "the save command numbers no roof panels";
    NumberRoofMembers(Model(), Kinds({48}), s.Modes(0));
    EXPECT_EQ(p[p3].Name.str(), "1");
    EXPECT_EQ(p[p2].Name.str(), "2");
    EXPECT_EQ(p[p1].Name.str(), "3");
    // Now 7 is the highest name on the face, so the new panel gets 8 although falling X would put
    // it first.
    p[p2].Name.set("7");
    const int32_t p4 = s.Panel(1, 3, 0, 0, TNumberingScope::Rect(300000, 0, 400000, 100000));
    NumberRoofMembers(Model(), Kinds({48}), s.Modes(1));
    EXPECT_EQ(p[p4].Name.str(), "8");
    EXPECT_EQ(p[p1].Name.str(), "3");
}
