// The member overlap, length, framing and column support checks, called
// directly with their kinds enabled by hand, and the full search that with
// a real maker never reaches them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "model/tables/scoped_model_testing.h"
#include "tests/support/scratch_folder.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/joint_checks.h"
#include "errorcheck/member_checks.h"
#include "errorcheck/side_data.h"
#include "errorcheck/tests/check_run.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "errorcheck/tests/recording_progress.h"
#include "model/edits/roof_upkeep.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "tests/support/master_rows.h"
#include "tests/support/scoped_global.h"

namespace member_checks_test {

namespace {

constexpr double kLevel1 = 50000, kLevel2 = 330000;

class MemberChecks : public ::testing::Test, protected TErrorCheckRun {
protected:
    using TErrorCheckRun::Run;  // not the test's own
    void SetUp() override {
        fModel->LevelHeights = {0, kLevel1, kLevel2, 610000, 610000, 610000, 610000};
        TMemIniFile none(fFolder.Dir() + "/none.ini");
        fEnv.LoadFromIni(&none);  // the built-in defaults
        for (int k = 0; k < cErrorKindCount; ++k) fEnv.GetEnv(k).SetEnabled(false);
        OpenBuildInfo().Module = 91000;
    }
    void TearDown() override {
        for (const auto* steps : {&FullSearchSteps(), &CombinationSearchSteps()})
            for (const auto& s : *steps) SetErrorCheck(s.Check, nullptr);
    }

    Integer Beam(Integer Id, TPoint2D A, TPoint2D B, double Z = 0, double Width = 10500, double Length = 0) {
        TBeamRec b{};
        b.ID = Id;
        b.Floor = 2;
        b.Width = Width;
        b.Depth = 24000;
        b.Z = Z;
        b.Length = Length;
        b.JointNo1 = b.JointNo2 = -1;
        b.Line = {A, B};
        Model().Beams.Append(b);
        return 2000000 + Id;
    }
    // A column from level 1 (foot Foot above it) to Head above level 2.
    Integer Column(Integer Id, TPoint2D At, double Foot = 0, double Head = -24000, double Length = 2700) {
        TColmRec c{};
        c.ID = Id;
        c.Width = c.Depth = 10500;
        c.FloorLo = 1;
        c.FloorHi = 2;
        c.Z1 = c.Z1b = Foot;
        c.Z2 = c.Z2b = Head;
        c.Length = Length;
        c.JointNo1 = c.JointNo2 = -1;
        c.Pos = At;
        Model().Columns.Append(c);
        return 6000000 + Id;
    }
    void Sill(Integer Id, TPoint2D A, TPoint2D B, double Z = 0) {
        TSillRec s{};
        s.ID = Id;
        s.Width = s.Depth = 10500;
        s.Z = Z;
        s.JointNo1 = s.JointNo2 = -1;
        s.Line = s.Line2 = {A, B};
        Model().Sills.Append(s);
    }
    // A brace from level 1 to 240 mm below level 2 in wall 0.
    Integer Brace(Integer Id, TPoint2D Low, TPoint2D High, BuildingModel* Into = nullptr) {
        THagaraRec h{};
        h.ID = Id;
        h.FrameKind = 7;
        h.FloorLo = 1;
        h.FloorHi = 2;
        h.Width = 9000;
        h.Depth = 4500;
        h.Z1 = 0;
        h.Z2 = -24000;
        h.P1 = Low;
        h.P2 = High;
        (Into ? *Into : Model()).Hagara.Append(h);
        return 12000000 + Id;
    }

    TScratchFolder fFolder;
    TScopedModel fModel;
    TScopedGlobal<TBuildInfoRec> fBuild{OpenBuildInfo()};
};

}  // namespace

// The defaults ① 0 and ② 6000 mm: at or above ② and at or below ① are
// reported, under the kind of the member's element kind.
TEST_F(MemberChecks, MemberLengthLimits) {
    struct TCase {
        double Length;
        bool Reported;
    };
    for (const TCase c : {TCase{6000, true}, TCase{5999.99, false}, TCase{6000.5, true}, TCase{3640, false}}) {
        fErrors.Clear();
        Model().Beams.Clear();
        const Integer beam = Beam(1, {0, 0}, {364000, 0}, -1000, 10500, c.Length);
        Enable({45});
        Run(CheckMemberLength);
        const auto e = Entries();
        ASSERT_EQ(e.size(), c.Reported ? 1u : 0u) << c.Length;
        if (!c.Reported) continue;
        EXPECT_EQ(e[0].Kind, 45);
        EXPECT_EQ(e[0].Member, beam);
        EXPECT_EQ(e[0].Floor, 2);
        EXPECT_DOUBLE_EQ(e[0].Point.X, 182000);  // the midpoint
        EXPECT_DOUBLE_EQ(e[0].Value, -1000);     // its top there less level 2
    }
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(部材長エラー)...");

    // A column of no length is at ① (0.0); one of 2700 mm is within both.
    fErrors.Clear();
    const Integer stub = Column(1, {0, 0}, 1200, -24000, 0);
    Column(2, {91000, 0});
    Run(CheckMemberLength);
    EXPECT_TRUE(Entries().empty());  // kind 43 is not enabled
    Enable({43});
    Run(CheckMemberLength);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 43);
    EXPECT_EQ(e[0].Member, stub);
    EXPECT_EQ(e[0].Floor, 1);
    EXPECT_DOUBLE_EQ(e[0].Value, 1200);  // its foot above level 1
    // A rerun adds nothing.
    Run(CheckMemberLength);
    EXPECT_EQ(fErrors.Count(), 1);
}

TEST_F(MemberChecks, ColumnsAndBeamsSharingSpace) {
    Enable({35, 36, 37});
    // B stands inside A's height range, 50 mm beside it.
    Column(1, {0, 0});
    const Integer b = Column(2, {5000, 0}, 100000);
    // A beam starting inside a third column, halfway up it.
    Column(3, {364000, 0});
    const Integer beam = Beam(1, {364000, 0}, {364000, 182000}, -100000);
    // A beam resting on a fourth column's head overlaps nothing.
    Column(4, {728000, 0});
    Beam(2, {728000, 0}, {728000, 182000}, 0);
    Run(CheckMemberOverlap);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Kind, 35);
    EXPECT_EQ(e[0].Member, b);
    EXPECT_EQ(e[0].Floor, 1);
    EXPECT_DOUBLE_EQ(e[0].Value, 100000);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 0);  // at the first column
    EXPECT_EQ(e[1].Kind, 36);
    EXPECT_EQ(e[1].Member, beam);
    EXPECT_EQ(e[1].Floor, 2);
    EXPECT_DOUBLE_EQ(e[1].Value, -100000);
    EXPECT_DOUBLE_EQ(e[1].Point.X, 364000);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(部材の重なり)...");
}

TEST_F(MemberChecks, TwoBeamsCrossingAtOneHeight) {
    Enable({37});
    const Integer a = Beam(1, {0, 91000}, {364000, 91000});
    Beam(2, {182000, 0}, {182000, 182000});
    // One resting on the first one's top only touches it.
    Beam(3, {273000, 0}, {273000, 182000}, 24000);
    Run(CheckMemberOverlap);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 37);
    EXPECT_EQ(e[0].Member, a);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 182000);
    EXPECT_DOUBLE_EQ(e[0].Point.Y, 91000);
}

// 合わせ梁: a beam laid on another along the same line.
TEST_F(MemberChecks, CombinedBeamWidths) {
    Enable({39});
    for (double upper : {12000.0, 10500.0}) {
        fErrors.Clear();
        Model().Beams.Clear();
        Beam(1, {0, 0}, {364000, 0}, 0, upper);
        const Integer lower = Beam(2, {0, 0}, {364000, 0}, -24000, 10500);
        Run(CheckCombinedBeamWidth);
        const auto e = Entries();
        if (upper == 10500) {
            EXPECT_TRUE(e.empty());
            continue;
        }
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].Kind, 39);
        EXPECT_EQ(e[0].Member, lower);
        EXPECT_DOUBLE_EQ(e[0].Value, -24000);
        EXPECT_DOUBLE_EQ(e[0].Point.X, 182000);
    }
    // Side by side at one height is not a combined beam.
    fErrors.Clear();
    Model().Beams.Clear();
    Beam(1, {0, 0}, {364000, 0}, 0, 12000);
    Beam(2, {0, 12000}, {364000, 12000}, 0, 10500);
    Run(CheckCombinedBeamWidth);
    EXPECT_TRUE(Entries().empty());
}

// One bay (１間) is twice the grid module of 910 mm.
TEST_F(MemberChecks, BraceSpanAgainstTwiceTheModule) {
    Enable({57});
    struct TCase {
        double Apart;
        bool Reported;
    };
    for (const TCase c : {TCase{182000, true}, TCase{181900, false}}) {
        Model().Columns.Clear();
        Model().Hagara.Clear();
        fErrors.Clear();
        Column(1, {0, 0});
        Column(2, {c.Apart, 0});
        // The brace runs between the columns' faces.
        const Integer brace = Brace(1, {5250, 0}, {c.Apart - 5250, 0});
        Run(CheckBraceSpan);
        const auto e = Entries();
        ASSERT_EQ(e.size(), c.Reported ? 1u : 0u) << c.Apart;
        if (!c.Reported) continue;
        EXPECT_EQ(e[0].Kind, 57);
        EXPECT_EQ(e[0].Member, brace);
        EXPECT_EQ(e[0].Floor, 1);
        EXPECT_DOUBLE_EQ(e[0].Point.X, c.Apart / 2);
    }
    // With no column at either end its own plan length counts.
    Model().Columns.Clear();
    Model().Hagara.Clear();
    fErrors.Clear();
    Brace(2, {0, 500000}, {182000, 500000});
    Brace(3, {0, 600000}, {181999, 600000});
    Run(CheckBraceSpan);
    ASSERT_EQ(fErrors.Count(), 1);
    EXPECT_EQ(Entries()[0].Member, 12000002);
}

// The bay is twice the module of the building searched, and its braces are
// the ones checked, whatever the open document holds.
TEST_F(MemberChecks, BraceSpanOfTheBuildingSearched) {
    Enable({57});
    TScopedGlobal<TBuildInfoRec> info(OpenBuildInfo());
    OpenBuildInfo().Module = 45500;
    Brace(9, {0, 900000}, {182000, 900000});  // the open document's own: never checked
    BuildingModel building;
    building.Info.Module = 91000;
    Brace(2, {0, 500000}, {182000, 500000}, &building);
    Brace(3, {0, 600000}, {181999, 600000}, &building);
    Brace(4, {0, 700000}, {91000, 700000}, &building);
    CheckBraceSpan(TErrorCheckArgs{fEnv, fProgress, fErrors, fSide, fColumnSide, fMaker, building, 0});
    ASSERT_EQ(fErrors.Count(), 1);
    EXPECT_EQ(Entries()[0].Member, 12000002);
}

TEST_F(MemberChecks, BraceEndsWithoutColumnsOrMembers) {
    Column(1, {0, 0});
    const Integer brace = Brace(1, {5250, 0}, {176750, 0});  // no column at the upper end
    const Integer loose = Brace(2, {0, 300000}, {182000, 300000});
    Enable({51});
    Run(CheckFramingSupports, 0);
    auto e = Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].Kind, 51);
    EXPECT_EQ(e[0].Member, brace);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 176750);
    EXPECT_EQ(e[1].Member, loose);
    EXPECT_EQ(e[2].Member, loose);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(筋違い端部に柱なし、筋違い上下横架材なし)...");

    // Both kinds: the free brace has four entries, two of each.
    fErrors.Clear();
    Model().Hagara.Clear();
    Brace(2, {0, 300000}, {182000, 300000});
    Enable({52});
    Run(CheckFramingSupports, 0);
    EXPECT_EQ(KindsFound(), (std::vector<Integer>{51, 51, 52, 52}));
}

TEST_F(MemberChecks, ColumnFeetAndHeadsOnNothing) {
    Enable({148, 149});
    // Column 1 stands on a sill and carries a beam; column 2 on nothing.
    Sill(1, {-50000, 0}, {400000, 0});
    Column(1, {0, 0});
    Beam(1, {-50000, 0}, {400000, 0}, 0);
    const Integer free = Column(2, {182000, 91000}, 0, -24000);
    // A gap of 0.01 mm under the foot counts.
    const Integer lifted = Column(3, {364000, 0}, 1);
    BuildSideLists(Model(), fSide, fColumnSide);
    Run(CheckColumnSupport);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].Kind, 148);
    EXPECT_EQ(e[0].Member, free);
    EXPECT_EQ(e[0].Floor, 1);
    EXPECT_DOUBLE_EQ(e[0].Value, 0);
    EXPECT_EQ(e[1].Kind, 149);
    EXPECT_EQ(e[1].Member, free);
    EXPECT_EQ(e[1].Floor, 1);  // the entry's floor is the start floor
    EXPECT_DOUBLE_EQ(e[1].Value, kLevel2 - 24000 - kLevel1);
    EXPECT_EQ(e[2].Kind, 148);
    EXPECT_EQ(e[2].Member, lifted);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(柱材上下に横架材なし)...");
    // A rerun over the same list adds nothing, the head included.
    Run(CheckColumnSupport);
    EXPECT_EQ(fErrors.Count(), 3);
}

TEST_F(MemberChecks, ColumnFootOnAnotherColumnsHead) {
    Column(1, {0, 0});
    TBuzaiInfoRec upper{};
    const Integer id = Column(2, {2000, 0}, kLevel2 - 24000 - kLevel1);
    BuildSideLists(Model(), fSide, fColumnSide);
    ASSERT_TRUE(ReadMember(Model(), id, upper));
    EXPECT_TRUE(IsColumnFootOnColumn(Model(), fColumnSide, upper));
    TBuzaiInfoRec lower{};
    ASSERT_TRUE(ReadMember(Model(), 6000001, lower));
    EXPECT_FALSE(IsColumnFootOnColumn(Model(), fColumnSide, lower));
}

// The walls of one floor meeting end to end and the studs at the seam.
TEST_F(MemberChecks, SpliceStudsAtWallSeams) {
    auto wall = [&](Integer Id, TPoint2D A, TPoint2D B) {
        TWallRec w{};
        w.ID = Id;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.Thickness = 10500;
        w.P1 = A;
        w.P2 = B;
        Model().Walls.Append(w);
    };
    auto stud = [&](Integer Id, Integer Wall, TPoint2D At, double Width) {
        THagaraRec h{};
        h.ID = Id;
        h.WallID = Wall;
        h.FrameKind = 0;
        h.FloorLo = 1;
        h.FloorHi = 2;
        h.Width = Width;
        h.Depth = 10500;
        h.P1 = h.P2 = At;
        Model().Hagara.Append(h);
    };
    Enable({142, 143, 159});
    struct TCase {
        double Width;  // 0: no stud
        std::vector<Integer> Kinds;
    };
    // Without a stud the two walls' entries share kind, floor, value and
    // point: the duplicate test keeps the first wall's.
    for (const TCase& c : {TCase{4500, {}}, TCase{3000, {143}}, TCase{0, {142}}}) {
        Model().Walls.Clear();
        Model().Hagara.Clear();
        fErrors.Clear();
        wall(1, {0, 0}, {182000, 0});
        wall(2, {182000, 0}, {364000, 0});
        if (c.Width > 0) stud(1, 1, {182000, 0}, c.Width);
        Run(CheckSpliceStuds);
        EXPECT_EQ(KindsFound(), c.Kinds) << c.Width;
    }
    const auto e = Entries();
    EXPECT_EQ(e[0].Member, 19000001);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 182000);  // its finish end

    // A stud 0.01 mm off the seam does not stand at it.
    Model().Hagara.Clear();
    fErrors.Clear();
    stud(1, 1, {181999, 0}, 4500);
    Run(CheckSpliceStuds);
    EXPECT_EQ(KindsFound(), (std::vector<Integer>{142}));

    // The framing width: a stud is judged by its depth, across the wall.
    fErrors.Clear();
    Model().Hagara.Clear();
    stud(1, 1, {91000, 0}, 3000);
    stud(2, 1, {120000, 0}, 10500);
    Model().Hagara[2].Depth = 9000;
    stud(3, 9, {130000, 0}, 10500);  // its wall is gone
    Model().Hagara[3].Depth = 9000;
    Run(CheckFramingWidth);
    ASSERT_EQ(fErrors.Count(), 1);
    EXPECT_EQ(Entries()[0].Member, 12000002);
    EXPECT_EQ(Entries()[0].Kind, 159);
}

// No maker offers these kinds: with every kind of the project's settings
// enabled, the full search still runs none of them.
TEST_F(MemberChecks, FullSearchNeverReachesThem) {
    TScopedOpenProjectIniFile ini{fFolder.Dir() + "/環境.ini"};
    TScopedGlobal<std::string> metal{gMetalPath, std::string(NUPERAKU_SOURCE_DIR) + "/data/program/MetalParts/汎用金物"};
    SetErrorRoofSpecQuery(nullptr);
    {
        TMemIniFile f(gIniFile);
        TErrorEnv on;
        on.SetEnabled(true);
        for (int key = 1; key <= cErrorKindCount; ++key)
            f.WriteString(TErrorEnv::SectionName(), std::to_string(key), on.ToIniText());
        f.UpdateFile();
    }
    InstallJointErrorChecks();
    InstallMemberErrorChecks();
    // Findings every one of the new checks would make.
    Column(1, {0, 0}, 0, -24000, 0);
    Column(2, {5000, 0}, 100000);
    Brace(1, {0, 300000}, {182000, 300000});
    Beam(1, {0, 91000}, {364000, 91000}, 0, 10500, 6000);
    THiuchiRec h{};
    h.ID = 1;
    h.Floor = 2;
    h.Width = h.Depth2 = 9000;
    h.JointNo1 = h.JointNo2 = -1;
    h.Line = {{500000, 100000}, {600000, 0}};
    Model().Hiuchi.Append(h);
    auto insulation = std::make_unique<TDanNet>();
    insulation->ID = 1;
    insulation->Storey = 2;
    insulation->Outline = {{530000, 30000, 0}, {570000, 30000, 0}, {570000, 70000, 0}, {530000, 70000, 0}, {530000, 30000, 0}};
    Model().Lists.DanNet.Add(std::move(insulation));
    RunErrorSearch(Model(), 1, fErrors, fProgress);
    const std::set<Integer> theirs = {10,  29,  30,  31,  34,  35,  36,  37,  39,  42,  43,  44,  45,  46,  47,  48,  49,  51,
                                      52,  57,  62,  63,  66,  69,  78,  140, 141, 142, 143, 146, 147, 148, 149, 155, 158,
                                      159};
    for (Integer k : KindsFound()) EXPECT_EQ(theirs.count(k), 0u) << k;
    for (const char* name : {"部材の重なり", "部材長エラー", "筋違い１間以上", "柱材上下に横架材なし", "上下間仕切り",
                             "継手間柱", "根太・天井根太領域", "野地合板", "断熱材", "火打ちと断熱材", "番号未設定", "床合板が横材", "床合板加工点数", "軒先", "梁上下"})
        for (const auto& m : fProgress.Messages) EXPECT_EQ(m.find(name), std::string::npos) << m;

    // Called directly, the same model gives their findings.
    fErrors.Clear();
    Enable({35, 43, 45, 51, 69, 148});
    BuildSideLists(Model(), fSide, fColumnSide);
    for (TErrorCheck c :
         {CheckMemberOverlap, CheckMemberLength, CheckFramingSupports, CheckColumnSupport, CheckBraceInsulation})
        Run(c);
    std::set<Integer> found;
    for (Integer k : KindsFound()) found.insert(k);
    EXPECT_EQ(found, (std::set<Integer>{35, 43, 45, 51, 69, 148}));
}

TEST_F(MemberChecks, JoistsOutsideTheirRegions) {
    TKerabaAreaRec region{};
    region.ID = 1;
    region.OwnKind = kKindJoistArea;
    region.Floor = 2;
    region.PointCount = 4;
    const std::array<TPoint3D, 5> ring = {{{0, 0, 0}, {182000, 0, 0}, {182000, 182000, 0}, {0, 182000, 0}, {0, 0, 0}}};
    for (size_t k = 0; k < ring.size(); ++k) region.Points.set(k, ring[k]);
    Model().KerabaAreas.Append(region);
    auto joist = [&](Integer Id, Byte Type, TPoint2D A, TPoint2D B) {
        TJoistRec j{};
        j.ID = Id;
        j.Floor = 2;
        j.JoistType = Type;
        j.Line = {A, B};
        Model().Joists.Append(j);
    };
    joist(1, 0, {0, 91000}, {182000, 91000});        // inside
    joist(2, 0, {182000, 0}, {182000, 182000});      // its midpoint on the boundary
    joist(3, 0, {364000, 0}, {364000, 182000});      // outside
    joist(4, 3, {45500, 0}, {45500, 182000});        // a ceiling joist in a 根太領域 only
    joist(5, 2, {500000, 0}, {500000, 182000});      // belongs in no region
    Enable({29});
    Run(CheckJoistRegions);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Member, 5000003);
    EXPECT_EQ(e[0].Kind, 29);
    EXPECT_EQ(e[0].Floor, 2);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 364000);
    EXPECT_DOUBLE_EQ(e[0].Point.Y, 91000);
    EXPECT_EQ(e[1].Member, 5000004);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(根太・天井根太領域未設定)...");
}

TEST_F(MemberChecks, RoofPlywoodWithoutANumber) {
    auto panel = [&](Integer Id, Byte Kind, const char* Name) {
        TRoplRec r{};
        r.ID = Id;
        r.Kind = Kind;
        r.Floor = 3;
        r.Name = Name;
        r.PointCount = 4;
        const std::array<TPoint2D, 4> pts = {{{0, 0}, {91000, 0}, {91000, 182000}, {0, 182000}}};
        for (size_t k = 0; k < pts.size(); ++k) r.Outline.set(k, pts[k]);
        Model().Ropl.Append(r);
    };
    panel(1, kKindNojiGohan, "");
    panel(2, kKindNojiGohan, "R1");
    panel(3, kKindNojiArea, "");
    Enable({31});
    Run(CheckRoofPlywoodNumbers);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 31);
    EXPECT_EQ(e[0].Member, 14000001);
    EXPECT_EQ(e[0].Floor, 3);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(野地合板名称なし)...");
}

TEST_F(MemberChecks, RoofPlywoodWithTooManyPoints) {
    auto panel = [&](Integer Id, Byte Kind, int Points) {
        TRoplRec r{};
        r.ID = Id;
        r.Kind = Kind;
        r.Floor = 3;
        r.Name = "R";
        r.PointCount = static_cast<Byte>(Points);
        // Points along a rectangle's edges, all distinct.
        for (int k = 0; k < Points; ++k) {
            const double t = 4.0 * k / Points;
            const TPoint2D p = t < 1   ? TPoint2D{t * 91000, 0}
                               : t < 2 ? TPoint2D{91000, (t - 1) * 91000}
                               : t < 3 ? TPoint2D{(3 - t) * 91000, 91000}
                                       : TPoint2D{0, (4 - t) * 91000};
            r.Outline.set(size_t(k), p);
        }
        Model().Ropl.Append(r);
    };
    panel(1, kKindNojiGohan, 8);
    panel(2, kKindNojiGohan, 9);
    panel(3, kKindRoofPanel, 12);
    Enable({62});
    Run(CheckRoofPlywoodPoints);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 62);
    EXPECT_EQ(e[0].Member, 14000002);
    EXPECT_EQ(e[0].Floor, 3);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(野地合板加工点数オーバー)...");
}

// A wall needs members directly above and below along its whole length.
TEST_F(MemberChecks, PartitionBetweenMembers) {
    TWallRec w{};
    w.ID = 1;
    w.FloorLo = 1;
    w.FloorHi = 2;
    w.Thickness = 10500;
    w.Z1 = 0;        // its bottom on level 1
    w.Z2 = -24000;   // its top 240 mm below level 2
    w.P1 = {0, 0};
    w.P2 = {182000, 0};
    Model().Walls.Append(w);
    Sill(1, {-10000, 0}, {200000, 0});
    Enable({78});
    struct TCase {
        double BeamEnd;
        bool Reported;
    };
    for (const TCase c : {TCase{200000, false}, TCase{150000, true}}) {
        Model().Beams.Clear();
        fErrors.Clear();
        Beam(1, {-10000, 0}, {c.BeamEnd, 0});
        Run(CheckPartitionSupport);
        const auto e = Entries();
        ASSERT_EQ(e.size(), c.Reported ? 1u : 0u) << c.BeamEnd;
        if (!c.Reported) continue;
        EXPECT_EQ(e[0].Kind, 78);
        EXPECT_EQ(e[0].Member, 19000001);
        EXPECT_EQ(e[0].Floor, 1);
        EXPECT_DOUBLE_EQ(e[0].Point.X, 91000);
        EXPECT_EQ(e[0].Items.Count(), 1);
    }
    // Nothing below at all.
    Model().Sills.Clear();
    Model().Beams.Clear();
    fErrors.Clear();
    Beam(1, {-10000, 0}, {200000, 0});
    Run(CheckPartitionSupport);
    EXPECT_EQ(fErrors.Count(), 1);
}

namespace {

// A side-list line for a beam: contacts (side, position in mm) along it.
struct TContact {
    int Side;
    double Pos;
};
void AddSideLine(TStringList& Side, Integer Member, std::initializer_list<TContact> Contacts) {
    TSideDataList work;
    Integer other = 2000100;
    for (const TContact& c : Contacts)
        AddSideContact(work, c.Side >= cSideBelow ? 6000001 : other++, c.Side, 1, {c.Pos * 100, 0}, c.Pos * 100);
    Side.AddObject(SideDataListToCommaText(work), Member);
}

}  // namespace

TEST_F(MemberChecks, CrossingNearAColumnContact) {
    const Integer beam = Beam(1, {0, 0}, {364000, 0}, 0, 10500, 3640);
    Run(CheckCrossingNearColumnEnd);  // ① = ② = 0: not even its text
    EXPECT_TRUE(fProgress.Messages.empty());
    fEnv.GetEnv(10).SetValue2(50);
    AddSideLine(fSide, beam, {{cSideBelow, 1000}, {0, 1000}, {1, 1050}, {0, 1050.01}});
    Run(CheckCrossingNearColumnEnd);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);  // 50 mm away; the same place and 50.01 mm are not
    EXPECT_EQ(e[0].Kind, 10);
    EXPECT_EQ(e[0].Member, 6000001);  // the column under the beam
    EXPECT_DOUBLE_EQ(e[0].Point.X, 100000);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(柱脚柱頭の0～50mm内に横材交点あり、仕口干渉の恐れ)...");
}

// A sloped purlin rising 364 mm over its 3640 mm (the record keeps its
// length in millimetres, the contacts lie in hundredths): at 1000 mm along
// its top stands 364 x 1000 / 3640 = 100 mm above its start.
TEST_F(MemberChecks, CrossingNearAColumnOnASlopedMemberTakesItsTopThere) {
    TRosuRec r{};
    r.ID = 3;
    r.Kind = kKindMoya;
    r.Floor = 2;
    r.Width = r.Depth = 10500;
    r.P1 = {0, 0};
    r.P2 = {364000, 0};
    r.Z1 = 0;
    r.Z2 = 36400;
    r.Length = 3640;
    r.JointNo1 = r.JointNo2 = -1;
    Model().Rosu.Append(r);
    fEnv.GetEnv(10).SetValue2(50);
    AddSideLine(fSide, MemberIdFromIndex(Model(), OfsAddress(kBaseRosu, 1)), {{cSideBelow, 1000}, {0, 1050}});
    Run(CheckCrossingNearColumnEnd);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_NEAR(e[0].Value, 10000, 1e-6);
}

TEST_F(MemberChecks, ContactsCloseToAColumnInWholeMillimetres) {
    fEnv.GetEnv(140).SetValue1(10);
    struct TCase {
        double Apart;
        bool Reported;
    };
    for (const TCase c : {TCase{9.99, true}, TCase{0.99, false}, TCase{10, false}}) {
        fSide.Clear();
        fErrors.Clear();
        const Integer beam = 2000001;
        AddSideLine(fSide, beam, {{cSideBelow, 1000}, {0, 1000 + c.Apart}, {cSideAbove, 1000 + 2 * c.Apart}});
        if (Model().Beams.Count() == 0) Beam(1, {0, 0}, {364000, 0}, 0, 10500, 3640);
        Run(CheckColumnCrossMemberGap);
        const auto e = Entries();
        // At most one entry for the contact, however many columns are near.
        ASSERT_EQ(e.size(), c.Reported ? 1u : 0u) << c.Apart;
        if (c.Reported) {
            EXPECT_EQ(e[0].Member, beam);
        }
    }
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(柱と直交横材の干渉(10㎜未満))...");
}

TEST_F(MemberChecks, MembersOnOppositeFacesCloseTogether) {
    const Integer beam = Beam(1, {0, 0}, {364000, 0}, 0, 10500, 3640);
    fEnv.GetEnv(155).SetValue1(30);
    AddSideLine(fSide, beam, {{0, 1000}, {1, 1030}, {1, 2000}, {0, 2030.01}, {0, 3000}, {0, 3010}});
    Run(CheckSideCentresClose);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 155);
    EXPECT_EQ(e[0].Member, beam);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 100000);
    EXPECT_DOUBLE_EQ(e[0].Value, 0);
}

TEST_F(MemberChecks, ColumnsAboveAndBelowWithoutHardware) {
    const Integer beam = Beam(1, {0, 0}, {364000, 0});
    Column(1, {100000, 0});
    TSideDataList work;
    AddSideContact(work, 6000001, cSideBelow, 1, {100000, 0}, 100000);
    work.back()->SetSideId(cSideAbove, 6000001);
    fSide.AddObject(SideDataListToCommaText(work), beam);
    Run(CheckColumnHardwareAtBeam);  // no hardware joint: nothing to judge
    EXPECT_EQ(fErrors.Count(), 0);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(梁上下の柱脚・柱頭金物干渉)...");
}

TEST_F(MemberChecks, InsulationWithoutANumber) {
    auto piece = [&](Integer Id, Byte Kind, const char* Name) {
        auto d = std::make_unique<TDanNet>();
        d->ID = Id;
        d->PieceKind = Kind;
        d->Name = Name;
        d->Storey = 2;
        d->Outline = {{0, 0, 0}, {91000, 0, 0}, {91000, 45500, 0}, {0, 45500, 0}, {0, 0, 0}};
        Model().Lists.DanNet.Add(std::move(d));
    };
    piece(1, 0, "");
    piece(2, 1, "D2");
    piece(3, 5, "");
    Enable({66});
    Run(CheckInsulationNumber);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 66);
    EXPECT_EQ(e[0].Member, 23000001);
    EXPECT_EQ(e[0].Floor, 2);
    EXPECT_DOUBLE_EQ(e[0].Point.X, 45500);  // the centre of its box
    EXPECT_DOUBLE_EQ(e[0].Point.Y, 22750);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(断熱材名称なし)...");
}

namespace {

// A square roof face over level 2 with its eave line along y = 0 and a hip
// rising from (50000, From) towards the middle, with its shape record.
void RoofWithHip(double From, bool WithShape) {
    BuildingModel& M = Model();
    TRoofFaceRec f{};
    f.Floor = 2;
    f.Layer = RoofMemberCategory(kKindSumigi);
    const TPoint2D pts[] = {{0, 0}, {400000, 0}, {400000, 400000}, {0, 400000}, {0, 0}};
    f.PointCount = 4;
    for (size_t i = 0; i < 5; ++i) f.Outline.set(i, pts[i]);
    M.RoofFaces.Append(f);
    TRoofLineRec eave{};
    eave.ID = 1;
    eave.Floor = 2;
    eave.LineKind = 0;
    eave.P1 = {0, 0};
    eave.P2 = {400000, 0};
    M.RoofLines.Append(eave);
    TRosuRec r{};
    r.ID = 7;
    r.Kind = kKindSumigi;
    r.Floor = 2;
    r.Width = r.Depth = 10500;
    r.P1 = {50000, From};
    r.P2 = {200000, 200000};
    r.Z1 = 0;
    r.Z2 = 100000;
    M.Rosu.Append(r);
    if (!WithShape) return;
    TRosuExtRec& x = M.Rosu.Par(M.Rosu.Count());
    x.OwnerID = 7;
    x.PointCount = 1;
    x.Outline.set(0, TPoint2D{50000, From});
}

}  // namespace

TEST_F(MemberChecks, HipShortOfTheEave) {
    Enable({42});
    struct TCase {
        double From;
        bool WithShape;
        bool Reported;
    };
    for (const TCase c : {TCase{50000, true, true}, TCase{0, true, false}, TCase{50000, false, false}}) {
        TScopedModel m;
        m->LevelHeights = fModel->LevelHeights;
        RoofWithHip(c.From, c.WithShape);
        fErrors.Clear();
        Run(CheckEaveReach);
        const auto e = Entries();
        ASSERT_EQ(e.size(), c.Reported ? 1u : 0u) << c.From << " " << c.WithShape;
        if (!c.Reported) continue;
        EXPECT_EQ(e[0].Kind, 42);
        EXPECT_EQ(e[0].Member, 3000007);
        EXPECT_EQ(e[0].Floor, 2);
        EXPECT_DOUBLE_EQ(e[0].Point.X, 50000);  // its lower end
        EXPECT_DOUBLE_EQ(e[0].Point.Y, 50000);
    }
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(隅谷垂木の軒先まで伸びてるか)...");
}

// Studs stand on a horizontal member, a floor panel on one, or a receiver,
// and meet one at their heads, unless their wall or position says not.
TEST_F(MemberChecks, StudFeetAndHeads) {
    auto wall = [&](Integer Id, Byte Type) {
        TWallRec w{};
        w.ID = Id;
        w.WallType = Type;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.Thickness = 10500;
        Model().Walls.Append(w);
    };
    auto framing = [&](Integer Id, Integer Wall, Byte Kind, TPoint2D At, double Bottom, double Top,
                       TPoint2D To = {}, double Depth = 10500) {
        THagaraRec h{};
        h.ID = Id;
        h.WallID = Wall;
        h.FrameKind = Kind;
        h.FloorLo = 1;
        h.FloorHi = Kind == 4 ? 1 : 2;
        h.Width = 4500;
        h.Depth = Depth;
        h.Z1 = Bottom;
        h.Z2 = Top;
        h.P1 = At;
        h.P2 = Kind == 4 ? To : At;
        Model().Hagara.Append(h);
        return 12000000 + Id;
    };
    wall(1, 0);
    wall(2, 2);  // 垂れ壁
    // A sill under and a beam over the first stud; the others stand free.
    Sill(1, {-10000, 0}, {200000, 0});
    Beam(1, {-10000, 0}, {200000, 0});
    const Integer held = framing(1, 1, 0, {91000, 0}, 0, -24000);
    const Integer free = framing(2, 1, 0, {91000, 300000}, 0, -24000);
    const Integer hanging = framing(3, 2, 0, {91000, 400000}, 0, -24000);
    const Integer gable = framing(4, 1, 5, {91000, 500000}, 0, -24000);
    // A floor panel 28 mm thick on a sill, and a stud standing on the panel.
    Sill(2, {-10000, 600000}, {200000, 600000});
    TFlplRec panel{};
    panel.ID = 1;
    panel.Floor = 1;
    panel.Thickness = 2800;
    Model().Floors.Append(panel);
    TFlplShapeRec shape{};
    shape.PointCount = 4;
    const TPoint2D corners[] = {{0, 550000}, {182000, 550000}, {182000, 650000}, {0, 650000}};
    for (size_t k = 0; k < 4; ++k) shape.Outline.set(k, corners[k]);
    Model().Floors.Par(1) = shape;
    const Integer onPanel = framing(5, 1, 0, {91000, 600000}, 2800, -24000);
    Enable({146, 147});
    Run(CheckFramingSupports, 1);
    std::map<Integer, std::vector<Integer>> found;
    for (const auto& e : Entries()) found[e.Member].push_back(e.Kind);
    EXPECT_EQ(found.count(held), 0u);
    EXPECT_EQ(found[free], (std::vector<Integer>{146, 147}));
    EXPECT_EQ(found[hanging], (std::vector<Integer>{147}));   // a 垂れ壁's stud: no foot
    EXPECT_EQ(found[gable], (std::vector<Integer>{146}));     // a 切妻間柱: no head
    EXPECT_EQ(found[onPanel], (std::vector<Integer>{147}));   // the panel holds its foot
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(間柱上下横架材も床もなし)...");

    // Lower stud receivers: one on the panel, one on nothing.
    fErrors.Clear();
    framing(6, 1, 4, {80000, 600000}, 0, 7300, {100000, 600000}, 4500);
    const Integer loose = framing(7, 1, 4, {80000, 800000}, 0, 7300, {100000, 800000}, 4500);
    Enable({158});
    Run(CheckStudReceiverSupport);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 158);
    EXPECT_EQ(e[0].Member, loose);
    EXPECT_DOUBLE_EQ(e[0].Value, 2800);  // its underside above level 1
    EXPECT_DOUBLE_EQ(e[0].Point.X, 90000);
}

TEST_F(MemberChecks, FloorPlywoodCornersAfterTheOpenings) {
    auto panel = [&](Integer Id) {
        TFlplRec p{};
        p.ID = Id;
        p.Floor = 2;
        p.Thickness = 2800;
        p.Layout1 = {0, 0};
        p.Layout2 = {182000, 91000};
        Model().Floors.Append(p);
        TFlplShapeRec s{};
        s.PointCount = 4;
        const TPoint2D corners[] = {{0, 0}, {182000, 0}, {182000, 91000}, {0, 91000}};
        for (size_t k = 0; k < 4; ++k) s.Outline.set(k, corners[k]);
        Model().Floors.Par(Model().Floors.Count()) = s;
    };
    auto opening = [&](std::vector<TPoint2D> Ring, double Z) {
        TFloorOpeningRec o{};
        o.Floor = 2;
        o.Z = Z;
        o.ShapeFlag = 1;
        o.PointCount = static_cast<Integer>(Ring.size());
        Ring.push_back(Ring.front());
        for (size_t k = 0; k < Ring.size(); ++k) o.Outline.set(k, Ring[k]);
        Model().FloorOpenings.Append(o);
    };
    panel(1);
    Enable({63});
    Run(CheckFloorPlywoodPoints);
    EXPECT_EQ(fErrors.Count(), 0);  // a plain rectangle
    // An opening 1 m higher, then one at a slant touching a corner: neither cuts.
    opening({{150000, 60000}, {200000, 60000}, {200000, 120000}, {150000, 120000}}, 100000);
    opening({{182000, 45500}, {200000, 91000}, {182000, 136500}, {164000, 91000}}, 0);
    Run(CheckFloorPlywoodPoints);
    EXPECT_EQ(fErrors.Count(), 0);
    // One across a corner leaves six corners.
    opening({{150000, 60000}, {200000, 60000}, {200000, 120000}, {150000, 120000}}, 1000);
    Run(CheckFloorPlywoodPoints);
    const auto e = Entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].Kind, 63);
    EXPECT_EQ(e[0].Member, 9000001);
    EXPECT_EQ(e[0].Floor, 2);
    EXPECT_EQ(fProgress.Messages.back(), "エラー検索(床合板加工点数オーバー)...");
}

// A 90 mm brace across a 100 mm insulation piece whose top is level 2: the
// brace's range [C - 45, C + 45] mm, C = level 2 - drop, against the piece's
// [level 2 - thickness, level 2]; the thickness is the sheet-3 name of the
// piece's master code, 0 when the code has no row.
TEST_F(MemberChecks, BraceRunningIntoInsulation) {
    auto set = std::make_unique<TMastSet>();
    AddMasterRow(set->GetSheet(3), 4, "100");
    TScopedGlobal<std::unique_ptr<TMastSet>> masters(gMastSet, std::move(set));
    THiuchiRec h{};
    h.ID = 3;
    h.Floor = 2;
    h.Width = h.Depth2 = 9000;
    h.JointNo1 = h.JointNo2 = -1;
    h.Line = {{0, 100000}, {100000, 0}};
    Model().Hiuchi.Append(h);
    auto piece = [&](Byte Kind, Integer Code, double X0) {
        auto d = std::make_unique<TDanNet>();
        d->ID = Model().Lists.DanNet.Count() + 1;
        d->PieceKind = Kind;
        d->Storey = 2;
        d->MatValues[0] = Code;
        d->Outline = {{X0, 30000, 0}, {X0 + 40000, 30000, 0}, {X0 + 40000, 70000, 0}, {X0, 70000, 0}, {X0, 30000, 0}};
        Model().Lists.DanNet.Add(std::move(d));
    };
    struct TCase {
        const char* What;
        Byte Kind;
        Integer Code;
        double X0, Drop;
        bool Hit;
    } cases[] = {
        {"ranges overlap", 0, 4, 30000, 8000, true},
        {"brace top 5 mm into the piece", 2, 4, 30000, 14000, true},
        {"brace top on the piece's bottom", 0, 4, 30000, 14500, false},
        {"brace 5 mm above the piece", 1, 4, 30000, -5000, false},
        {"no master row: the top alone, inside the brace", 0, 99, 30000, 0, true},
        {"no master row: the top above the brace", 0, 99, 30000, 8000, false},
        {"another insulation kind", 5, 4, 30000, 8000, false},
        {"beside the brace in plan", 0, 4, 200000, 8000, false},
    };
    Enable({69});
    for (const TCase& c : cases) {
        Model().Lists.DanNet.Clear();
        piece(c.Kind, c.Code, c.X0);
        THiuchiRec r = Model().Hiuchi[1];
        r.Drop = c.Drop;
        Model().Hiuchi[1] = r;
        fErrors.Clear();
        Run(CheckBraceInsulation);
        ASSERT_EQ(fErrors.Count(), c.Hit ? 1 : 0) << c.What;
        if (!c.Hit) continue;
        const auto e = Entries();
        EXPECT_EQ(e[0].Kind, 69);
        EXPECT_EQ(e[0].Member, 10000003);
        EXPECT_EQ(e[0].Floor, 2);
        EXPECT_DOUBLE_EQ(e[0].Value, 0);
        EXPECT_DOUBLE_EQ(e[0].Point.X, 50000);
        EXPECT_DOUBLE_EQ(e[0].Point.Y, 50000);
    }
    // Two pieces in the way, run twice: one entry.
    THiuchiRec r = Model().Hiuchi[1];
    r.Drop = 8000;
    Model().Hiuchi[1] = r;
    Model().Lists.DanNet.Clear();
    piece(0, 4, 30000);
    piece(1, 4, 40000);
    fErrors.Clear();
    Run(CheckBraceInsulation);
    Run(CheckBraceInsulation);
    EXPECT_EQ(fErrors.Count(), 1);
}

// Two 910 x 1820 mm panels side by side on level 2, laid in direction 0: the
// first one's tongue edge at x = 910 mm meets the second one's groove edge, so
// no member is needed there. Beams 105 mm wide, their tops at level 2, run
// round the outside.
TEST_F(MemberChecks, FloorPlywoodOnHorizontalMembers) {
    struct TPanel {
        TPoint2D C1, C2;
        Byte Direction = 0, Exclusion = 0;
        std::vector<TPoint2D> Shape;
    };
    auto rect = [](TPoint2D A, TPoint2D B) { return std::vector<TPoint2D>{A, {B.X, A.Y}, B, {A.X, B.Y}}; };
    const TPanel left{{0, 0}, {91000, 182000}, 0, 0, rect({0, 0}, {91000, 182000})};
    const TPanel right{{91000, 0}, {182000, 182000}, 0, 0, rect({91000, 0}, {182000, 182000})};
    struct TBeam {
        TPoint2D A, B;
        double Z = 0;
    };
    const std::vector<TBeam> outside = {{{0, 0}, {182000, 0}},
                                        {{0, 182000}, {182000, 182000}},
                                        {{0, 0}, {0, 182000}},
                                        {{182000, 0}, {182000, 182000}}};
    struct TFound {
        Integer Member;
        double X;
        std::vector<std::string> Items;
    };
    struct TCase {
        const char* What;
        std::vector<TPanel> Panels;
        std::vector<TBeam> Beams;
        bool Opening;
        std::vector<TFound> Found;
    };
    TPanel notJoined = right, excluded = left, notched = left;
    notJoined.Direction = 1;  // its groove is not on the shared edge
    excluded.Exclusion = 1;
    notched.Shape = {{45500, 0}, {91000, 0}, {91000, 182000}, {0, 182000}, {0, 45500}, {45500, 45500}};
    std::vector<TBeam> withMiddle = outside, withLowMiddle = outside, withoutFront = outside;
    withMiddle.push_back({{91000, 0}, {91000, 182000}});
    withLowMiddle.push_back({{91000, 0}, {91000, 182000}, -100});  // 1 mm lower
    withoutFront.erase(withoutFront.begin());
    const std::vector<TCase> cases = {
        {"joined edges, beams all round", {left, right}, outside, false, {}},
        {"edges not joined",
         {left, notJoined},
         outside,
         false,
         {{9000001, 45500, {"91000,5250,91000,176750"}}, {9000002, 136500, {"91000,176750,91000,5250"}}}},
        {"edges not joined, on a beam", {left, notJoined}, withMiddle, false, {}},
        {"edges not joined, the beam 1 mm low",
         {left, notJoined},
         withLowMiddle,
         false,
         {{9000001, 45500, {"91000,5250,91000,176750"}}, {9000002, 136500, {"91000,176750,91000,5250"}}}},
        {"front beam missing",
         {left, right},
         withoutFront,
         false,
         {{9000001, 45500, {"5250,0,91000,0"}}, {9000002, 136500, {"91000,0,176750,0"}}}},
        {"the neighbour excluded: nothing joins",
         {excluded, right},
         outside,
         false,
         {{9000002, 136500, {"91000,176750,91000,5250"}}}},
        {"edges along a floor opening",
         {notched, right},
         outside,
         true,
         {{9000001, 45500, {"5250,45500,45500,45500", "45500,45500,45500,5250"}}}},
    };
    Enable({34});
    for (const TCase& c : cases) {
        Model().Floors.Clear();
        Model().Beams.Clear();
        Model().FloorOpenings.Clear();
        Integer id = 0;
        for (const TPanel& p : c.Panels) {
            TFlplRec r{};
            r.ID = ++id;
            r.Floor = 2;
            r.FloorNo = p.Exclusion;
            r.Thickness = 2400;
            r.Direction = p.Direction;
            r.TongueFlag = 1;
            r.Layout1 = r.Attr222 = p.C1;
            r.Layout2 = r.Attr238 = p.C2;
            Model().Floors.Append(r);
            TFlplShapeRec s{};
            s.PointCount = static_cast<SmallInt>(p.Shape.size());
            for (size_t k = 0; k < p.Shape.size(); ++k) s.Outline.set(k, p.Shape[k]);
            Model().Floors.Par(Model().Floors.Count()) = s;
        }
        for (const TBeam& b : c.Beams) Beam(Model().Beams.Count() + 1, b.A, b.B, b.Z);
        if (c.Opening) {
            TFloorOpeningRec o{};
            o.ID = 1;
            o.Floor = 2;
            o.SizeX = o.SizeY = 45500;
            o.Corner = {0, 0};
            Model().FloorOpenings.Append(o);
        }
        fErrors.Clear();
        Run(CheckFloorPlywoodSupport);
        const auto e = Entries();
        ASSERT_EQ(e.size(), c.Found.size()) << c.What;
        for (size_t k = 0; k < e.size(); ++k) {
            EXPECT_EQ(e[k].Kind, 34) << c.What;
            EXPECT_EQ(e[k].Floor, 2) << c.What;
            EXPECT_EQ(e[k].Member, c.Found[k].Member) << c.What;
            EXPECT_DOUBLE_EQ(e[k].Value, 0) << c.What;
            EXPECT_DOUBLE_EQ(e[k].Point.X, c.Found[k].X) << c.What;
            EXPECT_DOUBLE_EQ(e[k].Point.Y, 91000) << c.What;
            std::vector<std::string> items;
            for (int i = 0; i < e[k].Items.Count(); ++i) items.push_back(e[k].Items[i]);
            EXPECT_EQ(items, c.Found[k].Items) << c.What;
        }
        Run(CheckFloorPlywoodSupport);  // a rerun adds nothing
        EXPECT_EQ(fErrors.Count(), int(c.Found.size())) << c.What;
    }
}

// Unnamed regions, roof faces and walls are reported only when they carry
// members of their kind; a name (their number) always clears them.
TEST_F(MemberChecks, NumbersNotSet) {
    BuildingModel& m = Model();
    auto region = [&](Integer Id, Byte Kind, const char* Name, double X0) {
        TKerabaAreaRec r{};
        r.ID = Id;
        r.OwnKind = Kind;
        r.Name.set(Name);
        r.Floor = 2;
        r.PointCount = 4;
        const std::array<TPoint3D, 5> ring = {
            {{X0, 0, 0}, {X0 + 182000, 0, 0}, {X0 + 182000, 182000, 0}, {X0, 182000, 0}, {X0, 0, 0}}};
        for (size_t k = 0; k < ring.size(); ++k) r.Points.set(k, ring[k]);
        m.KerabaAreas.Append(r);
    };
    // Regions 1..5 side by side, 2000 mm apart.
    region(1, kKindJoistArea, "", 0);              // a floor joist on its edge: reported
    region(2, kKindJoistArea, "R2", 200000);       // named
    region(3, kKindJoistArea, "", 400000);         // only a ceiling joist inside
    region(4, kKindCeilingJoistArea, "", 600000);  // a ceiling joist: reported
    region(5, kKindJoistArea, "", 800000);         // a joist ledger: reported
    auto joist = [&](Integer Id, Byte Type, double X) {
        TJoistRec j{};
        j.ID = Id;
        j.Floor = 2;
        j.JoistType = Type;
        j.Line = {{X, 0}, {X, 182000}};  // midpoint (X, 91000)
        m.Joists.Append(j);
    };
    joist(1, 0, 0);  // on region 1's boundary
    joist(2, 1, 291000);
    joist(3, 3, 491000);
    joist(4, 3, 691000);
    TJoistLedgerRec ledger{};
    ledger.ID = 1;
    ledger.Floor = 2;
    ledger.Line = {{850000, 91000}, {950000, 91000}};
    m.JoistLedgers.Append(ledger);

    auto face = [&](Word FaceNo, Byte Layer, const char* Name) {
        TRoofFaceRec f{};
        f.Floor = 3;
        f.Layer = Layer;
        f.FaceNo = FaceNo;
        f.Name.set(Name);
        f.PointCount = 4;
        const TPoint2D pts[] = {{0, 0}, {91000, 0}, {91000, 91000}, {0, 91000}};
        for (size_t k = 0; k < 4; ++k) f.Outline.set(k, pts[k]);
        m.RoofFaces.Append(f);
    };
    face(7, 1, "");    // boarded: reported
    face(8, 0, "");    // another layer
    face(9, 1, "Y9");  // named
    face(10, 1, "");   // no 野地合板 on it
    auto board = [&](Integer Id, Byte Kind, Word FaceNo) {
        TRoplRec r{};
        r.ID = Id;
        r.Kind = Kind;
        r.FaceNo = FaceNo;
        m.Ropl.Append(r);
    };
    for (Word f : {7, 8, 9}) board(f, kKindNojiGohan, f);
    board(10, kKindNojiGohan + 1, 10);

    auto wall = [&](Integer Id, Byte Type, const char* Name) {
        TWallRec w{};
        w.ID = Id;
        w.WallType = Type;
        w.FloorLo = 1;
        w.FloorHi = 2;
        w.Name.set(Name);
        w.P1 = {0, 0};
        w.P2 = {182000, 0};
        m.Walls.Append(w);
    };
    wall(1, 5, "");    // framed: reported
    wall(2, 4, "");    // another wall type
    wall(3, 5, "W3");  // named
    wall(4, 5, "");    // framing of another type only
    auto framing = [&](Integer Id, Integer Wall, Byte Kind) {
        THagaraRec h{};
        h.ID = Id;
        h.WallID = Wall;
        h.FrameKind = Kind;
        m.Hagara.Append(h);
    };
    framing(1, 1, 6);
    framing(2, 2, 5);
    framing(3, 3, 5);
    framing(4, 4, 7);

    Enable({30});
    Run(CheckNumbersNotSet);
    Run(CheckNumbersNotSet);  // a rerun adds nothing
    const auto e = Entries();
    std::vector<Integer> members;
    for (const auto& x : e) {
        EXPECT_EQ(x.Kind, 30);
        members.push_back(x.Member);
    }
    EXPECT_EQ(members, (std::vector<Integer>{17000001, 17000004, 17000005, 18000007, 19000001}));
    ASSERT_EQ(e.size(), 5u);
    struct TWhere {
        Byte Floor;
        double X1, Y1, X2, Y2;
    } where[] = {{2, 0, 0, 182000, 182000},
                 {2, 600000, 0, 782000, 182000},
                 {2, 800000, 0, 982000, 182000},
                 {3, 0, 0, 91000, 91000},
                 {1, 91000, 0, 91000, 0}};
    for (size_t k = 0; k < e.size(); ++k) {
        EXPECT_EQ(e[k].Floor, where[k].Floor) << k;
        EXPECT_DOUBLE_EQ(e[k].Value, 0) << k;
        // A label point inside the outline; the wall's line midpoint exactly.
        EXPECT_GE(e[k].Point.X, where[k].X1) << k;
        EXPECT_LE(e[k].Point.X, where[k].X2) << k;
        EXPECT_GE(e[k].Point.Y, where[k].Y1) << k;
        EXPECT_LE(e[k].Point.Y, where[k].Y2) << k;
    }
}

}  // namespace member_checks_test
