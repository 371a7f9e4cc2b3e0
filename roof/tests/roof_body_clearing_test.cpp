// What goes when a roof body is solved again: the members under it and on
// its faces, and the regions of that body only.

#include <gtest/gtest.h>

#include "core/settings/roof_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "model/tables/scoped_model_testing.h"
#include "roof/geometry/roof_body_clearing.h"
#include "tests/support/scoped_global.h"

namespace {

struct TClearing {
    TScopedModel M;
    TScopedGlobal<TRoofSettings> Settings{gRoofSettings};

    // Roof body 1 on storey 2 over (0,0)-(1000,600) mm.
    Integer Body() {
        TRoofBodyRec b{};
        b.Floor = 2;
        b.ID = 1;
        const TPoint2D c[] = {{0, 0}, {100000, 0}, {100000, 60000}, {0, 60000}, {0, 0}};
        b.PointCount = 4;
        for (size_t i = 0; i < 5; ++i) b.Outline.set(i, c[i]);
        return M->RoofBodies.Append(b);
    }
    void Strut(TPoint2D at, Byte lower, Byte upper, double head) {
        TTukaRec t{};
        t.Pos = at;
        t.Floor1 = lower;
        t.Floor2 = upper;
        t.Z2 = head;
        M->Tuka.Append(t);
    }
    void Member(Byte kind, TPoint2D a, TPoint2D b) {
        TRosuRec r{};
        r.Kind = kind;
        r.Floor = 2;
        r.P1 = a;
        r.P2 = b;
        M->Rosu.Append(r);
    }
    void Region(Byte storey, Byte body) {
        TRoofRegionRec r{};
        r.Floor = storey;
        r.RoofBodyID = body;
        M->RoofRegions.Append(r);
    }
};

TEST(ClearRoofBodyMembers, StrutsLoseTheStoreyUnderTheBodyOrGo) {
    TClearing c;
    const Integer body = c.Body();
    c.Strut({50000, 30000}, 1, 3, 500);   // spans 1..3: cut down to 2, head 0
    c.Strut({50000, 30000}, 2, 2, 0);     // one storey, head 0: goes
    c.Strut({40000, 30000}, 2, 2, -100);  // head below the base: stays
    c.Strut({150000, 30000}, 2, 2, 0);    // outside: stays
    ClearRoofBodyMembers(Model(), body, true);
    const BuildingModel& m = *c.M;
    ASSERT_EQ(m.Tuka.Count(), 3);
    EXPECT_EQ(m.Tuka[1].Floor2, 2);
    EXPECT_EQ(double(m.Tuka[1].Z2), 0.0);
    EXPECT_EQ(double(m.Tuka[2].Z2), -100.0);
    EXPECT_EQ(double(m.Tuka[3].Pos.X), 150000.0);
}

TEST(ClearRoofBodyMembers, RidgesWithAnEndInsideGoUnlessTheSettingKeepsThem) {
    for (bool deletion : {true, false}) {
        SCOPED_TRACE(deletion);
        TClearing c;
        gRoofSettings.RoofMemberDeletion = deletion;
        const Integer body = c.Body();
        c.Member(17, {-50000, 30000}, {50000, 30000});   // 棟木, one end inside
        c.Member(18, {120000, 0}, {150000, 0});          // 母屋 outside
        c.Member(19, {10000, 10000}, {50000, 30000});    // 隅木 is not touched here
        c.Strut({50000, 30000}, 2, 2, 0);
        ClearRoofBodyMembers(Model(), body, false);
        EXPECT_EQ(c.M->Rosu.Count(), deletion ? 2 : 3);
        EXPECT_EQ(c.M->Tuka.Count(), deletion ? 0 : 1);
    }
}

TEST(ClearRoofBodyMembers, OnlyTheRegionsOfThisBodyGo) {
    TClearing c;
    const Integer body = c.Body();
    c.Region(2, 1);  // this body
    c.Region(2, 5);  // another body of the storey
    c.Region(1, 5);
    ClearRoofBodyMembers(Model(), body, true);
    const BuildingModel& m = *c.M;
    ASSERT_EQ(m.RoofRegions.Count(), 2);
    EXPECT_EQ(m.RoofRegions[1].RoofBodyID, 5);
    EXPECT_EQ(m.RoofRegions[2].RoofBodyID, 5);
}

}  // namespace
