/*
 * Checks the comma-separated lines that offer members for picking: a text, two flags and a number,
 * with the member's id kept as the entry's object number. The second test adds real columns, beams
 * and a wall, because the name in front of the text depends on their type.
 */
#include <gtest/gtest.h>

#include "model/picking/pick_candidate_lines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

TEST(PickCandidateLines, PlainEntries) {
    TStringList list;
    AddMemberCsvLine(42, "", false, 0, list, false);
    AddMemberCsvLine(-7, "名前", true, -12, list, true);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[0], ",0,0,0");
    EXPECT_EQ(list.Objects(0), 42);
    EXPECT_EQ(list[1], "名前,1,1,-12");
    EXPECT_EQ(list.Objects(1), -7);
}

TEST(PickCandidateLines, NamesByColumnTypeBeamTypeOrKind) {
    TScopedModel m;
    auto column = [&](Byte type) {
        TColmRec c{};
        c.ColmType = type;
        int32_t i = AddColm(Model(), c, false);
        // The id is the kind's base plus the record's ID, not its table index.
        return OfsBaseValue(kBaseColumn) + m->Columns[i].ID;
    };
    auto beam = [&](Byte type) {
        TBeamRec b{};
        b.BeamType = type;
        b.Line = {{0, 0}, {1000, 0}};
        int32_t i = AddBeam(Model(), b, 0, 0);
        return OfsBaseValue(kBaseBeam) + m->Beams[i].ID;
    };
    TWallRec w{};
    w.P2 = {1000, 0};
    int32_t wi = AddWall(Model(), w, 0, false, {});
    const Integer wall = OfsBaseValue(kBaseWall) + m->Walls[wi].ID;

    // Beam type 8 gets the plain kind name, whereas column type 13 gets no name at all and keeps
    // the space before the text. The true flag fills the second field and the final false the
    // third.
    struct {
        Integer ofsId;
        const char* text;
        const char* expected;
    } cases[] = {
        {beam(5), "2階", "梁(小屋梁) 2階,1,0,3"},
        {beam(0), "2階", "梁(床) 2階,1,0,3"},
        {beam(8), "2階", "梁 2階,1,0,3"},
        {column(0), "1階", "通し柱 1階,1,0,3"},
        {column(2), "1階", "ﾍﾞﾗﾝﾀﾞ柱 1階,1,0,3"},
        {column(11), "1階", "階段柱 1階,1,0,3"},
        {column(13), "1階", " 1階,1,0,3"},
        {wall, "x", "壁 x,1,0,3"},
    };
    for (const auto& c : cases) {
        TStringList list;
        AddNamedMemberCsvLine(Model(), c.ofsId, c.text, true, 3, list, false);
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list[0], c.expected);
        EXPECT_EQ(list.Objects(0), c.ofsId);
    }
}
