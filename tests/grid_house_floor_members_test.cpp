#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/driver/keisan_driver.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "calc/results/records/keisan_section_checks.h"
#include "core/keisan/keisan_labels.h"
#include "core/settings/project_settings.h"
#include "model/tables/element_bases.h"
#include "platform/scripted_dialogs.h"
#include "tests/support/houses/grid_house_runs.h"
#include "tests/support/test_results.h"

namespace {

// A floor member of the grid house's upper floor in its one bay (1,820 mm
// square, 105 × 240 beams flush at level 2 on its four corner columns):
// the bay's joist made deeper or hung lower, or a 105 × 240 小梁 beside it
// at x = 1,365, from the south beam (beam 1) to the north one (beam 2).
struct TFloorMember {
    const char* Name;
    bool Joist;  // the bay's joist changed, else a 小梁 added
    double Depth, Drop;
};
void PrintTo(const TFloorMember& M, std::ostream* Os) { *Os << M.Name; }

class GridHouseFloorMembers : public ::testing::TestWithParam<TFloorMember> {};

// Whatever its depth and height against the beams', a member whose ends lie
// on them rests on them. By hand: each beam is a simple span of 1,820 mm on
// the columns at its ends (supports at 0 and 1,820 mm along it and no
// other), and the member a simple span of 1,820 mm on the two beams
// (supports at 0 and 1,820 mm), named by no warning as resting on nothing.
// The house is run without its rooms (their use and finishes left to
// project settings that set none, which the route refuses) and the
// members' own weight is not taken, so the south beam carries the upper
// storey's wall alone: 木造の壁の軸組 150 N/m²
// over the storey's 2.9 m, w = 435 N/m along 1.82 m; 791.7 N, 395.85 N to
// each column, M = wL²/8 = 435 × 1.82² / 8 = 180.11 N·m at its middle.
// The calculation lays the wall's weight on in strips of about 49 mm, each
// kept to 0.001 N, which puts its M 0.1 % above the uniform load's.
TEST_P(GridHouseFloorMembers, RestOnTheBeamsTheyFrameInto) {
    const TFloorMember& c = GetParam();
    const TGridHouseProgram program;
    TGridHouseProject h(1, 1);
    // The settings files of the shipped sample project, then the route's.
    namespace fs = std::filesystem;
    for (const auto& project : fs::directory_iterator(NUPERAKU_SOURCE_DIR "/data/program/Data"))
        if (project.is_directory())
            for (const auto& f : fs::directory_iterator(project.path()))
                if (f.path().extension() == ".ini")
                    fs::copy_file(f.path(), fs::path(h.Folder.Path()) / f.path().filename(),
                                  fs::copy_options::overwrite_existing);
    TDataWorkFile w;
    w.Read("");
    w.Kouzou.KeisanRoute = cCalcKindAllowable;
    w.Kouzou.RoofSpec = 1;
    w.Kouzou.ZoneFactorZ = 1.0;
    w.Kouzou.WindSpeedVo = 34;
    w.Kouzou.OuterFrame = 19;  // 木造の壁の軸組
    w.Write(h.Folder.Path());
    BuildingModel& m = *h.House.M;
    m.Rooms.Clear();
    int32_t member = 0;
    if (c.Joist) {
        TJoistRec j = m.Joists[1];
        j.Depth = mm(c.Depth);
        j.Z = -mm(c.Drop);
        m.Joists[1] = j;
        member = OfsAddress(kBaseJoist, 1);
    } else {
        const int32_t i = h.House.Beam(1365, 0, 1365, 1820, 2, c.Depth);
        TBeamRec b = m.Beams[i];
        b.JointNo1 = b.JointNo2 = -1;
        b.Z = -mm(c.Drop);
        m.Beams[i] = b;
        member = OfsAddress(kBaseBeam, i);
    }
    TestResults().Clear();
    ASSERT_TRUE(RunStructuralCalculation(Model(), &TestResults(), &h.House.Warnings)) << ScriptedDialogs().LastText();
    const TKeisanMain& r = TestResults();
    // Where along the member its supports stand, mm.
    auto supports = [&](int32_t OfsIndex) {
        std::vector<double> at;
        const int32_t i = r.SectionChecks.IndexOfId(OfsIndex);
        if (i < 0) return at;
        const TDSantei& d = *r.SectionChecks.GetItem(i);
        for (int32_t k = 0; k < d.Connects.Count(); ++k) {
            const TDSanteiConnect& q = *d.Connects.GetItem(k);
            if (q.LoadDirection == 2 && std::find(at.begin(), at.end(), q.PosMinus) == at.end())
                at.push_back(q.PosMinus);
        }
        std::sort(at.begin(), at.end());
        return at;
    };
    const std::vector<double> ends{0, 1820};
    EXPECT_EQ(supports(member), ends) << c.Name;
    for (const int32_t beam : {1, 2}) EXPECT_EQ(supports(OfsAddress(kBaseBeam, beam)), ends) << c.Name << ", beam " << beam;
    const int32_t south = r.SectionChecks.IndexOfId(OfsAddress(kBaseBeam, 1));
    ASSERT_GE(south, 0);
    const TDSantei& d = *r.SectionChecks.GetItem(south);
    ASSERT_EQ(d.Supports.Count(), 2) << c.Name;
    for (int32_t k = 0; k < 2; ++k) EXPECT_NEAR(d.Supports.GetItem(k)->DeadLoadG, 395.85, 0.1) << c.Name;
    ASSERT_EQ(d.Sections.Count(), 1) << c.Name;
    EXPECT_NEAR(d.Sections.GetItem(0)->GetStressInfoM(0)->MaxValue, 180113, 180113 * 0.002) << c.Name;
    for (int32_t k = 0; k < h.House.Warnings.Count(); ++k) {
        const TKeisanWarning& e = *h.House.Warnings.GetItem(k);
        EXPECT_FALSE(e.Is(TCalcWarning::MemberRestsOnNothing) && e.ElementId == member) << c.Name;
    }
    TestResults().Clear();
}

INSTANTIATE_TEST_SUITE_P(Heights, GridHouseFloorMembers,
                         ::testing::Values(TFloorMember{"DeepJoistHalfAMillimetreDown", true, 240, 0.5},
                                           TFloorMember{"DeepJoist15Down", true, 240, 15},
                                           TFloorMember{"JoistHung136", true, 105, 136},
                                           TFloorMember{"SmallBeam15Down", false, 240, 15},
                                           TFloorMember{"SmallBeam15Up", false, 240, -15}),
                         [](const ::testing::TestParamInfo<TFloorMember>& I) { return std::string(I.param.Name); });

}  // namespace
