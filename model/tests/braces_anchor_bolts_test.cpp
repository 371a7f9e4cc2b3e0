/*
 * Checks the outlines of horizontal corner braces, the adding and finding of anchor bolts, and the
 * bolt dialog settings kept in ini files. The fixture lays two beams at right angles on floor 2
 * and AddBrace sets a brace across their corner. BuildHiuchiShape then matches each brace end to a
 * beam and fills in the outline, centre line, end data and member numbers. The settings test does
 * not use the fixture: it works in a scratch folder set as the open project, where values are
 * read, written and read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>

#include <cmath>

#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "geometry/number_lists.h"
#include "model/access/joint_store.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace {

void AddBeam(BuildingModel& m, Integer id, TPoint2D a, TPoint2D b) {
    int32_t i = m.Beams.Append();
    m.Beams[i].ID = id;
    m.Beams[i].Floor = 2;
    // Half of 10000 puts the beam faces 5000 from the centre line, which is where the brace ends
    // lie.
    m.Beams[i].Width = 10000;
    m.Beams[i].Depth = 24000;
    m.Beams[i].Line = TSegment2D{a, b};
}

// A brace between the face y = 5000 of beam 1 (along X) and the face
// x = 5000 of beam 2 (along Y), at 45 degrees.
int32_t AddBrace(BuildingModel& m, Double drop, Integer joint1 = -1) {
    // Drop counts down from the floor height, so 1500 places the brace at 298500, within the
    // beams' depth.
    int32_t i = m.Hiuchi.Append();
    m.Hiuchi[i].Floor = 2;
    m.Hiuchi[i].Drop = drop;
    m.Hiuchi[i].Width = 9000;
    m.Hiuchi[i].JointNo1 = joint1;
    // The second end never gets a joint record, so a housing can appear at the first end only.
    m.Hiuchi[i].JointNo2 = -1;
    m.Hiuchi[i].Line = TSegment2D{{35000, 5000}, {5000, 35000}};
    // FindHiuchiNear passes over braces without this flag.
    m.Hiuchi[i].Flags = kFlagDisplayed;
    return i;
}

class Braces : public ::testing::Test {
protected:
    void SetUp() override {
        m->LevelHeights[2] = 300000;
        AddBeam(*m, 1, {0, 0}, {200000, 0});
        AddBeam(*m, 2, {0, 0}, {0, 200000});
    }
    TScopedModel m;
};

bool Near(const TPoint2D& a, double x, double y) { return std::fabs(a.X - x) < 1e-6 && std::fabs(a.Y - y) < 1e-6; }

}  // namespace

// Follows a brace of four corners whose first end has a joint record. Matched beams are reported
// as 2000000 plus their number, so beams 1 and 2 give 2000001 and 2000002.
TEST_F(Braces, TimberBraceEndsOnTheFacesWithAHousing) {
    Integer joint = AddKanaRec(Model(), 0, 50, 0, {}, 0, 0, 0, -1, -1, 0, 0, 0);
    int32_t b = AddBrace(*m, 1500, joint);
    Integer count = 0, ma = 0, mb = 0;
    std::array<TPoint2D, 10> pts{};
    std::array<TPoint2D, 2> line{};
    THiuchiEndData ends;
    BuildHiuchiShape(Model(), b, 1, 0, count, pts, line, ends, &ma, &mb);
    EXPECT_EQ(+count, 4);
    EXPECT_EQ(+ma, 2000001);
    EXPECT_EQ(+mb, 2000002);
    EXPECT_TRUE(Near(line[0], 35000, 5000));
    EXPECT_TRUE(Near(line[1], 5000, 35000));
    // The point after the last corner repeats the first, so the array needs one place more than
    // the count.
    EXPECT_TRUE(Near(pts[4], pts[0].X, pts[0].Y));
    EXPECT_EQ(+ends.EndCounts[0], 2);
    // Joint code 50 at end 0 and angle 0: 15 mm deep along the brace.
    ASSERT_EQ(+ends.HousingCounts[0], 5);
    EXPECT_EQ(+ends.HousingCounts[1], 0);
    const TPoint2D c0 = ends.HousingOutlines[0][0], d0 = ends.HousingOutlines[0][1];
    EXPECT_NEAR(std::hypot(d0.X - c0.X, d0.Y - c0.Y), 1500, 1e-6);
    // The brace runs towards smaller X and larger Y at 45 degrees, so a depth of 1500 changes X by
    // about -1060.7.
    EXPECT_NEAR(d0.X - c0.X, -1500 / std::sqrt(2.0), 1e-6) << "towards the other end";

    // F = 0: each end reaches its member's centre line, housings 0 deep.
    BuildHiuchiShape(Model(), b, 0, 0, count, pts, line, ends, &ma, &mb);
    // The brace lies on the line x + y = 40000. Carried on to the centre lines y = 0 and x = 0, it
    // ends at (40000, 0) and (0, 40000).
    EXPECT_TRUE(Near(line[0], 40000, 0));
    EXPECT_TRUE(Near(line[1], 0, 40000));
    EXPECT_TRUE(Near(ends.HousingOutlines[0][1], ends.HousingOutlines[0][0].X, ends.HousingOutlines[0][0].Y));
}

// The outline is built from the building handed in: its members, its joint
// record, not those of another document opened meanwhile.
TEST_F(Braces, BuildingHandedInGivesItsMembersAndHousingWhileAnotherIsOpen) {
    Integer joint = AddKanaRec(Model(), 0, 50, 0, {}, 0, 0, 0, -1, -1, 0, 0, 0);
    int32_t b = AddBrace(*m, 1500, joint);
    const BuildingModel& building = *m;
    // From here on the second model is the open one. It gets beam 1 but neither beam 2 nor a joint
    // record, so a lookup there could not give 2000002 or a housing of five points.
    TScopedModel open;
    AddBeam(*open, 1, {0, 0}, {200000, 0});
    Integer count = 0, ma = 0, mb = 0;
    std::array<TPoint2D, 10> pts{};
    std::array<TPoint2D, 2> line{};
    THiuchiEndData ends;
    BuildHiuchiShape(building, b, 1, 0, count, pts, line, ends, &ma, &mb);
    EXPECT_EQ(+count, 4);
    EXPECT_EQ(+ma, 2000001);
    EXPECT_EQ(+mb, 2000002);
    EXPECT_EQ(+ends.HousingCounts[0], 5);
    std::array<TPoint2D, 10> simple{};
    std::array<TPoint2D, 2> simpleLine{};
    // The simple form returns the outline and centre line without members or end data, and must
    // agree with the full one.
    BuildHiuchiShapeSimple(building, b, 1, 0, count, simple, simpleLine);
    EXPECT_TRUE(Near(simple[2], pts[2].X, pts[2].Y));
    EXPECT_TRUE(Near(simpleLine[0], 35000, 5000));
}

TEST_F(Braces, MembersOutsideTheBraceHeightOrBesideTheEndsDoNotMatch) {
    Integer count = 0, ma = 0, mb = 0;
    std::array<TPoint2D, 10> pts{};
    std::array<TPoint2D, 2> line{};
    THiuchiEndData ends;
    // The beams reach from 276,000 to 300,000: a brace 0.0002 below their bottom misses.
    int32_t low = AddBrace(*m, 24000.0002);
    BuildHiuchiShape(Model(), low, 1, 0, count, pts, line, ends, &ma, &mb);
    EXPECT_EQ(+ma, -1);
    EXPECT_EQ(+mb, -1);
    // A brace exactly level with the beams' underside, at 276000, still matches.
    int32_t atBottom = AddBrace(*m, 24000);
    BuildHiuchiShape(Model(), atBottom, 1, 0, count, pts, line, ends, &ma, &mb);
    EXPECT_EQ(+ma, 2000001);

    // 0.5 mm beside the face matches, 1 mm does not.
    struct Case {
        Double y;
        Integer member;
    } cases[] = {{5050, 2000001}, {5100, -1}, {4950, 2000001}};
    for (const Case& c : cases) {
        int32_t i = AddBrace(*m, 1500);
        // Only the first end moves. The second stays on the face of beam 2, so the first member
        // alone is compared.
        m->Hiuchi[i].Line = TSegment2D{{35000, c.y}, {5000, 35000}};
        BuildHiuchiShape(Model(), i, 0, 0, count, pts, line, ends, &ma, &mb);
        EXPECT_EQ(+ma, c.member) << c.y;
        if (c.member < 0) {
            // With F = 0 a matched end would have moved to y = 0, so keeping its own y shows that
            // no beam was taken.
            EXPECT_TRUE(Near(line[0], 35000, c.y)) << "an unmatched end stays";
        }
    }
    // Arrays too short and indexes outside the table are range errors.
    std::array<TPoint2D, 4> shortPts{};
    // Four corners and the closing point need five places, one more than this array has.
    EXPECT_THROW(BuildHiuchiShapeSimple(Model(), low, 1, 0, count, shortPts, line), ERangeError);
    EXPECT_THROW(BuildHiuchiShapeSimple(Model(), 99, 1, 0, count, pts, line), ERangeError);
}

TEST_F(Braces, SteelBraceOutline) {
    // The global catalogue is replaced for the length of this test. The brace finds its row by
    // MasterCode 4, which must equal the row's Code.
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> hiuchi(gMastHiuchi, std::make_unique<TList_MastGeneral>());
    auto* row = gMastHiuchi->Get(gMastHiuchi->Add(std::make_unique<TMastGeneral>()));
    row->Code = 4;
    row->SetInt(3, 1);
    int32_t b = AddBrace(*m, 1500);
    m->Hiuchi[b].MasterCode = 4;
    Integer count = 0;
    std::array<TPoint2D, 10> pts{};
    std::array<TPoint2D, 2> line{};
    THiuchiEndData ends;
    // The two member outputs may be left out when the caller does not need them.
    BuildHiuchiShape(Model(), b, 1, 0, count, pts, line, ends);
    // The steel outline has eight corners, four for each end, where timber has four in all. No
    // joint record was given, so there is no housing.
    EXPECT_EQ(+count, 8);
    EXPECT_TRUE(Near(pts[8], pts[0].X, pts[0].Y));
    EXPECT_EQ(+ends.EndCounts[0], 4);
    EXPECT_EQ(+ends.EndCounts[1], 4);
    EXPECT_EQ(+ends.HousingCounts[0], 0);
    // X5 falls on the far corner of the longer side: the end outline of the
    // other end starts at that corner's neighbour and runs X5, X4, X3.
    const TPoint2D x5 = ends.EndOutlines[1][1];
    bool onCorner = false;
    for (int i = 0; i < 8; ++i) onCorner |= Near(pts[i], x5.X, x5.Y) && i > 0;
    EXPECT_TRUE(onCorner);
}

TEST_F(Braces, AnchorBoltsAndNearestSearches) {
    // New bolts take the next number after the counter, so the first one gets ID 41.
    m->FixID.SetCounter(103, 40);
    // Rows count from 1: row 1 lies at x = 0, row 2 at 1000 and row 13 at 12000.
    for (int k = 0; k < 13; ++k) AddAnkBolt(Model(), 1, {Double(k) * 1000, 0}, 2, 4500, 25000, 255);
    EXPECT_EQ(m->AnkBolts.Count(), 13);
    EXPECT_EQ(m->AnkBolts.Capacity(), ListCapacityFor(13));
    TAnkBoltRec r = m->AnkBolts[1];
    EXPECT_EQ(+r.ID, 41);
    EXPECT_EQ(+r.Flags, 0u);
    EXPECT_EQ(+r.Hook, 255);
    EXPECT_EQ(+r.TypeCode, 2);

    EXPECT_EQ(+FindAnkBoltNear(Model(), {0, 3}, 100), 0) << "only displayed bolts";
    m->AnkBolts[1].Flags = kFlagDisplayed;
    m->AnkBolts[2].Flags = kFlagDisplayed;
    EXPECT_EQ(+FindAnkBoltNear(Model(), {500, 0}, 1000), 1) << "a tie keeps the earlier bolt";
    // The distance is exactly 300, and a bolt must be nearer than the maximum to be found.
    EXPECT_EQ(+FindAnkBoltNear(Model(), {0, 300}, 300), 0) << "exactly at the maximum";
    EXPECT_EQ(+FindAnkBoltNear(Model(), {1000, 200}, 300), 2);

    int32_t b = AddBrace(*m, 1500);
    // Beyond the first end of the centre line: measured to that end point.
    EXPECT_EQ(+FindHiuchiNear(Model(), {35000 + 300, 5000 - 300}, 500), b);
    // This point is on the extended centre line, so its distance to an endless line would be 0.
    // Measured to the end point it is about 566, beyond 500, while the 300 offset before gives
    // about 424.
    EXPECT_EQ(+FindHiuchiNear(Model(), {35000 + 400, 5000 - 400}, 500), 0);
    m->Hiuchi[b].Flags = 0;
    EXPECT_EQ(+FindHiuchiNear(Model(), {35000, 5000}, 500), 0);
}

TEST(BoltAutoSettings, DefaultsAndDataWorkKeys) {
    TScratchFolder scratch;
    std::string dir = scratch.Dir();
    TScopedOpenProjectDir dataDir(dir);
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> kata(gMastKataBolt, std::make_unique<TList_MastGeneral>());
    gMastKataBolt->Get(gMastKataBolt->Add(std::make_unique<TMastGeneral>()))->Code = 12;

    TBoltAutoSettings s;
    TShikuEndRec t{};
    // Field 5 is filled beforehand to show that reading leaves alone what it has no key for.
    t.BoltCode.set(5, 99);
    ReadBoltAutoSettings(s, t);
    EXPECT_FALSE(s.HangerOnSills);
    EXPECT_FALSE(s.HangerDepthCondition);
    EXPECT_EQ(s.HangerMinDepth, 21000);
    EXPECT_EQ(s.PullMinDepth, 21000);
    EXPECT_EQ(s.HangerMinLength, 2);
    EXPECT_EQ(s.PullMinLength, 2);
    EXPECT_EQ(s.TopBottomDepth1, 30000);
    EXPECT_EQ(s.TopBottomDepth2, 30000);
    EXPECT_TRUE(s.AutoHanger);
    EXPECT_TRUE(s.AutoPull);
    EXPECT_EQ(t.Height.get(0), 5000);
    EXPECT_EQ(t.Height.get(1), 7500);
    EXPECT_EQ(+t.NameCode.get(0), 12);
    EXPECT_EQ(+t.NameCode.get(1), 0) << "empty master";
    EXPECT_EQ(+t.BoltCode.get(5), 99) << "other fields stay";

    // "羽子板自動配置" = 0 without "引き自動配置": pull bolts off as well.
    {
        TMemIniFile work(dir + "/DataWork.ini");
        work.WriteString("仕口ﾎﾞﾙﾄ自動ﾀﾞｲｱﾛｸﾞ", "羽子板自動配置", "0");
        work.UpdateFile();
        TMemIniFile joint(dir + "/仕口設定.ini");
        joint.WriteString("仕口環境", "羽子板自動材成", "1");
        // The ini file holds millimetres: 180 is read as 18000 in internal units.
        joint.WriteString("仕口環境", "羽子板自動材成値", "180");
        joint.UpdateFile();
    }
    ReadBoltAutoSettings(s, t);
    EXPECT_FALSE(s.AutoHanger);
    EXPECT_FALSE(s.AutoPull);
    EXPECT_TRUE(s.HangerDepthCondition) << "default from 仕口設定.ini";
    EXPECT_EQ(s.HangerMinDepth, 18000);

    // Written and read back.
    s.HangerOnSleepers = true;
    // AutoHanger is still off here. Once AutoPull is written under its own key it no longer
    // follows AutoHanger, so it must read back as true.
    s.AutoPull = true;
    // The counterbore is kept as on or off, so the 1 set here comes back as 255.
    t.OwnCounterbore.set(2, 1);
    t.Height.set(1, 8250);
    WriteBoltAutoSettings(s, t);
    // Fresh records make sure the values compared come from the file and not from the earlier
    // ones.
    TBoltAutoSettings s2;
    TShikuEndRec t2{};
    ReadBoltAutoSettings(s2, t2);
    EXPECT_TRUE(s2.HangerOnSleepers);
    EXPECT_TRUE(s2.AutoPull);
    EXPECT_EQ(+t2.OwnCounterbore.get(2), 255);
    EXPECT_EQ(t2.Height.get(1), 8250);
    {
        TMemIniFile joint(dir + "/仕口設定.ini");
        EXPECT_FALSE(joint.ValueExists("仕口環境", "羽子板自動配置")) << "仕口環境 is never written";
    }

    DeleteFile(dir + "/DataWork.ini");
    DeleteFile(dir + "/仕口設定.ini");
    RemoveDir(dir);
}
