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
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/houses/grid_house_runs.h"
#include "tests/support/test_results.h"
#include "tests/support/calc_page_codes.h"

namespace {

// A floor member of the grid house's upper floor in its one bay (1,820 mm
// square, 105 × 240 beams flush at level 2 on its four corner columns):
// the bay's joist made deeper or hung lower, or a 105 × 240 小梁 beside it
// at x = 1,365, from the south beam (beam 1) to the north one (beam 2).
struct TFloorMember {
    const char* Name;
    bool Joist;  // the bay's joist changed, else a 小梁 added
    double Depth, Drop;
    double West, East, M;  // the south beam's supports (N) and moment (N·mm), by hand below
};
void PrintTo(const TFloorMember& M, std::ostream* Os) { *Os << M.Name; }

class GridHouseFloorMembers : public ::testing::TestWithParam<TFloorMember> {};

// Whatever its depth and height against the beams', a member whose ends lie
// on them rests on them. By hand: each beam is a simple span of 1,820 mm on
// the columns at its ends (supports at 0 and 1,820 mm along it and no
// other), and the member a simple span of 1,820 mm on the two beams
// (supports at 0 and 1,820 mm), named by no warning as resting on nothing.
// The house is run without its rooms and the members' own weight is not
// taken, so the south beam carries the upper storey's wall, the floor-beam
// load the run lays over the bay and, with a 小梁, the 小梁's share; the
// codes are the page's first entries:
// - the wall, 木造の壁の軸組 150 N/m² and two faces of 下見板張 100 N/m²,
//   350 N/m² over the storey's 2.9 m: w = 1,015 N/m along 1.82 m, 923.65 N
//   to each column, M = wL²/8 = 1,015 × 1.82² / 8 = 420,261 N·mm;
// - 床ばり（張り間4m以下）100 N/m² over the bay, each point to the
//   nearest member (joists take none). Beside a joist the south beam takes
//   the triangle 1.82 × 0.91 / 2 = 0.8281 m², 41.405 N to each column,
//   peak 91 N/m at the middle, M = w₀L²/12 = 91 × 1.82² / 12 = 25,119
//   N·mm: 965.055 N to each column, M = 445,380 N·mm.
// - With the 小梁 at x = 1,365 the south beam's part is y < x (x ≤ 682.5),
//   y < 1,365 − x (to 1,365), then two triangles of 227.5 mm: 517,562.5
//   mm², its moment about x = 0 400,334,564 mm³: 29.760 N to the west
//   column, 21.996 N to the east. The 小梁's part, |x − 1,365| below the
//   other distances, is 776,343.75 + 362,293.75 = 1,138,637.5 mm²: 113.864
//   N, 56.932 N at each end; on the south beam at 1,365 that gives 14.233 N
//   west, 42.699 N east. So 967.643 N and 988.345 N; the shear vanishes
//   near x = 917 (V(910) = 967.643 − 923.65 − 36.229 = 7.76 N, falling by
//   1.06 N/mm), where M = 967.643 × 910 − 420,260.75 − 10,597.09 − 1,569.94
//   + 7.76² / 2.12 = 448,153 N·mm.
// The calculation lays the loads on in cells and strips of about 50 mm,
// each kept to 0.001 N: within 0.1 % of the loads and 0.2 % of M.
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
    ChooseFirstLoadCodes(w.Kouzou);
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
    EXPECT_NEAR(d.Supports.GetItem(0)->DeadLoadG, c.West, c.West * 0.001) << c.Name;
    EXPECT_NEAR(d.Supports.GetItem(1)->DeadLoadG, c.East, c.East * 0.001) << c.Name;
    ASSERT_EQ(d.Sections.Count(), 1) << c.Name;
    EXPECT_NEAR(d.Sections.GetItem(0)->GetStressInfoM(0)->MaxValue, c.M, c.M * 0.002) << c.Name;
    for (int32_t k = 0; k < h.House.Warnings.Count(); ++k) {
        const TKeisanWarning& e = *h.House.Warnings.GetItem(k);
        EXPECT_FALSE(e.Is(TCalcWarning::MemberRestsOnNothing) && e.ElementId == member) << c.Name;
    }
    TestResults().Clear();
}

INSTANTIATE_TEST_SUITE_P(Heights, GridHouseFloorMembers,
                         ::testing::Values(TFloorMember{"DeepJoistHalfAMillimetreDown", true, 240, 0.5, 965.055, 965.055, 445380},
                                           TFloorMember{"DeepJoist15Down", true, 240, 15, 965.055, 965.055, 445380},
                                           TFloorMember{"JoistHung136", true, 105, 136, 965.055, 965.055, 445380},
                                           TFloorMember{"SmallBeam15Down", false, 240, 15, 967.643, 988.345, 448153},
                                           TFloorMember{"SmallBeam15Up", false, 240, -15, 967.643, 988.345, 448153}),
                         [](const ::testing::TestParamInfo<TFloorMember>& I) { return std::string(I.param.Name); });

}  // namespace
