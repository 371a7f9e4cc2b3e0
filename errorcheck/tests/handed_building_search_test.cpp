// The error checks over a building that is not the open document: each is
// run on a building holding its fault while the open document holds the
// same building without it, and the other way round. Only the handed
// building's fault is found, with the handed building's level heights.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "errorcheck/member_checks.h"
#include "errorcheck/side_data.h"
#include "errorcheck/tests/check_run.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/ini_file.h"
#include "tests/support/scoped_global.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr std::array<Double, 7> kHandedLevels = {0, 50000, 330000, 610000, 610000, 610000, 610000};
// The open document's levels lie 100 mm higher: a value measured from them
// would be off by that much.
constexpr std::array<Double, 7> kOpenLevels = {0, 60000, 340000, 620000, 620000, 620000, 620000};

void AddBeam(BuildingModel& M, Integer Id, TPoint2D A, TPoint2D B, double Z, Cardinal Flags) {
    TBeamRec b{};
    b.ID = Id;
    b.Floor = 2;
    b.Width = 10500;
    b.Depth = 24000;
    b.Z = Z;
    b.Flags = Flags;
    b.JointNo1 = b.JointNo2 = -1;
    b.Line = {A, B};
    M.Beams.Append(b);
}

// A column from Foot above level 1 to 240 mm below level 2.
void AddColumn(BuildingModel& M, Integer Id, TPoint2D At, double Foot) {
    TColmRec c{};
    c.ID = Id;
    c.Width = c.Depth = 10500;
    c.FloorLo = 1;
    c.FloorHi = 2;
    c.Z1 = c.Z1b = Foot;
    c.Z2 = c.Z2b = -24000;
    c.Length = 2700;
    c.JointNo1 = c.JointNo2 = -1;
    c.Pos = At;
    M.Columns.Append(c);
}

void AddJoist(BuildingModel& M, Integer Id, const TSegment2D& Line, double Z) {
    TJoistRec j{};
    j.ID = Id;
    j.Floor = 2;
    j.Width = j.Depth = 4500;
    j.Z = Z;
    j.JointNo1 = j.JointNo2 = -1;
    j.Line = Line;
    M.Joists.Append(j);
}

// A beam on two columns and a second beam, 30 mm below level 2, whose end
// rests on the first one's side face; with the fault it is marked as
// meeting that partner, and no joint is set.
void BeamOnBeam(BuildingModel& M, bool Fault) {
    AddBeam(M, 1, {0, 0}, {364000, 0}, 0, 0);
    AddColumn(M, 1, {0, 0}, 0);
    AddColumn(M, 2, {364000, 0}, 0);
    AddBeam(M, 2, {182000, 182000}, {182000, 5250}, -3000, Fault ? 32 : 0);
}

// A column whose foot stands 1,000 mm above level 1; with the fault its
// centre is 50 mm from another column's, the two footprints overlapping and
// its foot inside the other's height range.
void ColumnInColumn(BuildingModel& M, bool Fault) {
    AddColumn(M, 1, {0, 0}, 0);
    AddColumn(M, 2, {Fault ? 5000.0 : 100000.0, 0}, 100000);
}

// A floor joist across 1,820 mm; without the fault it lies in a joist
// region around it.
void JoistOutsideItsRegion(BuildingModel& M, bool Fault) {
    AddJoist(M, 1, {{0, 91000}, {182000, 91000}}, 0);
    if (Fault) return;
    TKerabaAreaRec region{};
    region.ID = 1;
    region.OwnKind = kKindJoistArea;
    region.Floor = 2;
    region.PointCount = 4;
    const std::array<TPoint3D, 5> ring = {{{0, 0, 0}, {182000, 0, 0}, {182000, 182000, 0}, {0, 182000, 0}, {0, 0, 0}}};
    for (size_t k = 0; k < ring.size(); ++k) region.Points.set(k, ring[k]);
    M.KerabaAreas.Append(region);
}

// A 90 mm brace across a 45 mm joist whose top is 45 mm below level 2. With
// the fault the brace hangs 80 mm low (125 to 35 mm below the level, the
// joist 90 to 45 mm); without it its bottom is 10 mm clear of the joist.
void BraceAcrossAJoist(BuildingModel& M, bool Fault) {
    AddJoist(M, 1, {{0, 50000}, {200000, 50000}}, -4500);
    THiuchiRec h{};
    h.ID = 3;
    h.Floor = 2;
    h.Width = h.Depth2 = 9000;
    h.Drop = Fault ? 8000 : -1000;
    h.JointNo1 = h.JointNo2 = -1;
    h.Line = {{0, 100000}, {100000, 0}};
    M.Hiuchi.Append(h);
}

// The one entry the check makes on the faulty building.
struct TFinding {
    Integer Member;
    Byte Floor;
    double Value;
    TPoint2D Point;
};

struct TCase {
    void (*Build)(BuildingModel& M, bool Fault);
    int Kind;
    TErrorCheck Check;
    bool WholeSearch;  // run as the one check of the whole search; else alone
    TFinding Found;
};

class HandedBuildingSearch : public ::testing::Test, protected TErrorCheckRun {
protected:
    void TearDown() override { UninstallChecks(); }
    static void UninstallChecks() {
        for (const auto* steps : {&FullSearchSteps(), &CombinationSearchSteps()})
            for (const auto& s : *steps) SetErrorCheck(s.Check, nullptr);
    }

    // What the case's check finds on a building holding its fault (or not)
    // while the open document holds the other one.
    std::vector<TErrorData> Search(const TCase& C, bool HandedFault) {
        TScopedModel open;
        open->LevelHeights = kOpenLevels;
        C.Build(*open, !HandedFault);
        BuildingModel handed;
        handed.LevelHeights = kHandedLevels;
        C.Build(handed, HandedFault);
        fErrors.Clear();
        if (C.WholeSearch) {
            for (const auto& s : FullSearchSteps())
                if (s.Run == C.Check) SetErrorCheck(s.Check, C.Check);
            RunErrorSearch(handed, 1, fErrors, fProgress);
            UninstallChecks();
        } else {
            TMemIniFile none(fFolder.Dir() + "/none.ini");
            fEnv.LoadFromIni(&none);
            for (int k = 0; k < cErrorKindCount; ++k) fEnv.GetEnv(k).SetEnabled(k == C.Kind);
            BuildSideLists(handed, fSide, fColumnSide);
            C.Check(TErrorCheckArgs{fEnv, fProgress, fErrors, fSide, fColumnSide, fMaker, handed, 0});
        }
        return Entries();
    }

    TScratchFolder fFolder;
    TScopedOpenProjectIniFile fIni{fFolder.Dir() + "/環境.ini"};
    TScopedGlobal<std::string> fMetal{gMetalPath,
                                      std::string(NUPERAKU_SOURCE_DIR) + "/data/program/MetalParts/汎用金物"};
};

}  // namespace

TEST_F(HandedBuildingSearch, FindsTheFaultOfTheBuildingItIsHandedOnly) {
    SetErrorRoofSpecQuery(nullptr);
    const TCase cases[] = {
        // The end's top less the handed level 2: -30 mm.
        {BeamOnBeam, cErrorKindHorizontalEndNoJoint, CheckEndJointMissing, true, {2000002, 2, -3000, {182000, 5250}}},
        {BraceAcrossAJoist, cErrorKindHiuchiClash, CheckHiuchiInterference, true, {10000003, 2, 0, {50000, 50000}}},
        // The foot above the handed level 1, at the first column.
        {ColumnInColumn, cErrorKindVerticalVerticalOverlap, CheckMemberOverlap, false, {6000002, 1, 100000, {0, 0}}},
        {JoistOutsideItsRegion, cErrorKindJoistRegionNotSet, CheckJoistRegions, false, {5000001, 2, 0, {91000, 91000}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind);
        const std::vector<TErrorData> found = Search(c, true);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].Kind, c.Kind);
        EXPECT_EQ(found[0].Member, c.Found.Member);
        EXPECT_EQ(found[0].Floor, c.Found.Floor);
        EXPECT_DOUBLE_EQ(found[0].Value, c.Found.Value);
        EXPECT_DOUBLE_EQ(found[0].Point.X, c.Found.Point.X);
        EXPECT_DOUBLE_EQ(found[0].Point.Y, c.Found.Point.Y);
        EXPECT_TRUE(Search(c, false).empty()) << "the open document's fault is not the handed building's";
    }
}
