// Kind 12 over two storey-2 beams, 105 x 240 mm, laid end to end on grid
// line い (y = 0) and spliced with joint hardware on grid line 3: B2001 from
// 0 to 3,640 mm is exposed (あらわし, finish code 1), B2002 from 3,640 to
// 7,280 mm is hidden (finish code 0). Grid lines 1 to 5 stand every
// 1,820 mm. Each beam takes the joint hardware at the splice; its first pin
// lies 30 mm in from the end and 120 mm below the top, and both beams are
// 240 mm deep, so no splice extension is added.
// Both beams go through one run of the writer, as the whole-building output
// hands them in; the records are worked out by hand from the record forms.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/nc_settings.h"
#include "errorcheck/error_kinds.h"
#include "joints/runs/model_joint_rules.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU013/ou013_writer.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/files.h"
#include "tests/support/scoped_global.h"

namespace ou013_exposed_beam_test {

namespace {

constexpr Byte cHidden = 0;   // 化粧無し
constexpr Byte cExposed = 1;  // あらわし

class ExposedBeam : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(gTmpPath);
        TBuilder owner;
        owner.SetItem(0, "見本");
        owner.SetItem(9, "B705");
        owner.Save(folder.Path());
        OpenBuildInfo().FloorCount = 2;
        Model().LevelHeights = {0, 0, 280000, 560000, 560000, 560000, 560000};
        const char* xs[] = {"1", "2", "3", "4", "5"};
        for (int i = 0; i < 5; ++i) Axis(Model().AxisPosX, xs[i], 182000.0 * i);
        Axis(Model().AxisPosY, "い", 0);
        // Joint hardware of a maker's catalogue: placement key 1 (a joint
        // hardware, NC code 151 at a first end), one pin at 30 mm from the
        // end and 120 mm down.
        TMetalData hw;
        hw.SetCode(5);
        hw.SetInt(TBeamHardwareColumns::Kind, 1);
        hw.SetInt(TBeamHardwareColumns::Pins, 1);
        hw.SetPosB(0, {30, 120, 0});
        gMastBeamMetal->AddCopy(hw);
        exposed = Beam("B2001", 0, 364000);
        hidden = Beam("B2002", 364000, 728000);
        const Integer exposedId = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, exposed));
        const Integer hiddenId = MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, hidden));
        // The splice as the hardware placement stores it: the hardware at
        // the exposed beam's end and at the hidden beam's start.
        const Double code[1] = {5};
        Model().Beams[exposed].JointNo2 = AddKanaRec(Model(), hiddenId, 1, 0, code, 0, 0, 0, -1, -1, 0, 0, 0);
        Model().Beams[hidden].JointNo1 = AddKanaRec(Model(), exposedId, 1, 0, code, 0, 0, 0, -1, -1, 0, 0, 0);
    }
    static void Axis(TRecordTable<TAxisPosRec>& T, const char* Label, Double Coord) {
        const int32_t k = T.Append();
        T[k].Label.set(Label);
        T[k].Coord = Coord;
    }
    int32_t Beam(const char* Name, double X1, double X2) {
        TBeamRec b{};
        b.Floor = 2;
        b.Width = 10500;
        b.Depth = 24000;
        b.JointNo1 = b.JointNo2 = -1;
        b.Line = b.Line2 = {{X1, 0}, {X2, 0}};
        const int32_t i = AddBeam(Model(), b, 0, 0);
        Model().Beams[i].Name.set(Name);
        return i;
    }
    // The record lines of each beam in one run, read back from the file: the
    // lines after its member header up to the next header.
    std::vector<std::vector<std::string>> Run() {
        auto set = NcTestSettings(folder.Path(), 12);
        nc_ou013::TOU013Writer w{Model()};
        w.PrepareNcOutput(*set);
        auto k = std::make_unique<TKakoData>();
        for (const int32_t i : {exposed, hidden}) {
            EXPECT_EQ(MakeKakoData(Model(), KakoMode({0}), *set, OfsAddress(kBaseBeam, i), *k), 0);
            w.CollectNcMembers(*set, false, env, *k, nullptr);
        }
        std::string path = gTmpPath;
        w.WriteNcFiles(*set, path, 0);
        const std::vector<std::string> l = CrlfLines(LoadFileBytes(gTmpPath + "B705.DAT"));
        std::vector<std::vector<std::string>> out(2);
        std::vector<std::string>* at = nullptr;
        for (const std::string& s : l) {
            if (s.rfind("#B2001,", 0) == 0)
                at = &out[0];
            else if (s.rfind("#B2002,", 0) == 0)
                at = &out[1];
            else if (s.rfind("#", 0) == 0 || s.rfind("*", 0) == 0)
                at = nullptr;
            else if (at)
                at->push_back(s);
        }
        return out;
    }
    static bool Has(const std::vector<std::string>& L, const std::string& S) {
        for (const std::string& s : L)
            if (s == S) return true;
        return false;
    }

    TPrivateFolder folder{"nuperaku-ou013-finish-"};
    TScopedModel model;
    TModelJointRulesScope rules;
    TScopedOpenProjectDir dataDir{folder.Path()};
    TScopedGlobal<std::string> mastDir{gMastDir, folder.Path() + "Master/"};
    TScopedGlobal<std::string> tmpPath{gTmpPath, folder.Path() + "tmp/"};
    TScopedGlobal<std::string> debugDir{gDebugDir, folder.Path() + "debug/"};
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> beamHw{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TErrorEnvSet env;
    int32_t exposed = 0, hidden = 0;
};

}  // namespace

// The hidden beam, offset 0 and 3,640 mm long, gets its name (form 7 at 0),
// the owner (form 10), the grid names at its start (3-い), at line 4 which it
// crosses 1,820 mm along, and at its end (5-い) (form 8), the hardware at its
// start (form 1: 0, code 151, 30 mm in, 120 mm down) and the 継 mark 30 mm in.
// The exposed beam keeps only its hardware (form 1 at its end, 3,640 mm, code
// 151 + 10 for a second end): no name, owner or grid-name record and no 継
// mark at 3,640 - 30 = 3,610 mm. Hidden as well, it gets them too: 1-い,
// 2-い at 1,820 mm and 3-い, and the 継 mark at 3,610 mm.
TEST_F(ExposedBeam, OnlyHiddenBeamsGetPrintRecordsAndJointMarks) {
    const std::vector<std::string> hiddenLines = {"0,91,1,B2002",   "0,91,4,見本,",   "0,91,2,3,い", "1820,91,2,4,い",
                                                  "3640,91,2,5,い", "0,151,30,120", "30,91,2,継,"};
    const std::vector<std::string> firstHidden = {"0,91,1,B2001",   "0,91,4,見本,",      "0,91,2,1,い", "1820,91,2,2,い",
                                                  "3640,91,2,3,い", "3640,161,30,120", "3610,91,2,継,"};
    for (const Byte first : {cExposed, cHidden}) {
        Model().Beams[exposed].Finish = first;
        Model().Beams[hidden].Finish = cHidden;
        const auto r = Run();
        ASSERT_FALSE(r[0].empty() || r[1].empty()) << "a beam without records";
        for (const std::string& s : hiddenLines) EXPECT_TRUE(Has(r[1], s)) << +first << ": " << s;
        if (first == cExposed) {
            EXPECT_TRUE(Has(r[0], "3640,161,30,120"));
            for (const std::string& s : r[0]) EXPECT_EQ(s.find(",91,"), std::string::npos) << s;
        } else {
            for (const std::string& s : firstHidden) EXPECT_TRUE(Has(r[0], s)) << s;
        }
    }
}

}  // namespace ou013_exposed_beam_test
