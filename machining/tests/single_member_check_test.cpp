/*
 * Runs RunSingleMemberNcCheck on one beam or column of a small model, with a recording writer in
 * place of a real one. The writer logs how far a run got: prepare, then collect with the kind of
 * the built data, then write with the output flag. The fixture registers it before a test and
 * removes it afterwards, and clears the shared logs so that no steps carry over. Tests compare the
 * log, the output folder and the last dialog text, which tells where and why a run stopped.
 */
#include "machining/single_member_check.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "core/paths/program_paths.h"
#include "core/settings/roof_settings.h"
#include "machining/kako_record.h"
#include "machining/nc_dispatch.h"
#include "machining/tests/machining_fixture.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/tables/element_bases.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/scripted_dialogs_testing.h"
#include "tests/support/scoped_global.h"


namespace {

using namespace machining_fixture;

// Global because the check makes its writer through the registered factory, so a test holds no
// pointer to the instance that ran.
std::vector<std::string> gSteps;

class TStepWriter : public INcWriter {
public:
    void PrepareNcOutput(TNCSet&) override { gSteps.push_back("prepare"); }
    bool CollectNcMembers(TNCSet&, bool, const TErrorEnvSet&, TKakoData& Kako, void*) override {
        gSteps.push_back("collect " + std::to_string(Kako.KakoKind));
        // True lets the run go on to WriteNcFiles; a collecting step never ends a run in these
        // tests.
        return true;
    }
    void WriteNcFiles(TNCSet&, std::string& Path, uint8_t Flag) override {
        gSteps.push_back("write " + std::to_string(Flag));
        written.push_back(Path);
    }
    // Static so that the paths outlast the writer: two runs leave two entries here.
    static inline std::vector<std::string> written;
};

class SingleMemberCheck : public ::testing::Test {
protected:
    void SetUp() override {
        Levels(*model);
        gSteps.clear();
        TStepWriter::written.clear();
        ScriptedDialogs().Reset();
        RegisterNcWriter("OU008", [](const BuildingModel&) { return std::make_unique<TStepWriter>(); });
        // The scoped members `tmp` and `app` are constructed before SetUp runs, so they already
        // hold these globals when the paths are overwritten.
        gTmpPath = folder.Path() + "Tmp/";
        gAppPath = folder.Path();
    }
    void TearDown() override { UnregisterNcWriter("OU008"); }
    Integer BeamId(Byte Floor) {
        // AddBeam gives a table index, OfsAddress places it in the beam range, and the result is
        // turned into the member id the check takes. Each call adds another beam.
        return MemberIdFromIndex(Model(), OfsAddress(kBaseBeam, AddBeam(Model(), BeamRec({0, 0}, {182000, 0}, Floor), 0, 0)));
    }
    TScopedModel model;
    // Must stay declared before `set`, whose initializer uses it; members are initialized in
    // declaration order.
    TPrivateFolder folder{"nuperaku-onemember-"};
    TScopedGlobal<std::string> tmp{gTmpPath};
    TScopedGlobal<std::string> app{gAppPath};
    std::unique_ptr<TNCSet> set = Settings(folder, 1);
    TErrorEnvSet env;
};

TEST_F(SingleMemberCheck, WritesIntoAFreshFolderAndAsksForTheChecker) {
    const Integer beam = BeamId(2);
    std::string first, second;
    EXPECT_TRUE(RunSingleMemberNcCheck(Model(), *set, env, beam, nullptr, &first));
    EXPECT_TRUE(RunSingleMemberNcCheck(Model(), *set, env, beam, nullptr, &second));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"prepare", "collect 1", "write 1", "prepare", "collect 1", "write 1"}));
    ASSERT_EQ(TStepWriter::written.size(), 2u);
    // Same member, same settings: the second run must still get a folder of its own.
    EXPECT_NE(first, second);
    // rfind from position 0 finds only a match at the very start, so this tests that the path
    // begins with gTmpPath.
    EXPECT_EQ(first.rfind(gTmpPath, 0), 0u);
    EXPECT_TRUE(DirectoryExists(first));
    // A checker that is not configured is only reported; both runs above still returned true.
    EXPECT_EQ(ScriptedDialogs().LastText(), "NCCheckJ.exeが設定されていない。");
}

TEST_F(SingleMemberCheck, AFailedBuildStopsBeforeCollecting) {
    const Integer beam = BeamId(9);  // no storey 9: the build fails
    // The only beam sits at index 1. Its record is copied, named and stored back, so that the
    // message can be matched by that name.
    TBeamRec b = model->Beams[1];
    b.Name.set("B12");
    model->Beams[1] = b;
    EXPECT_FALSE(RunSingleMemberNcCheck(Model(), *set, env, beam));
    // Preparation comes before the build, so it is logged even though the build fails.
    EXPECT_EQ(gSteps, (std::vector<std::string>{"prepare"}));
    EXPECT_EQ(ScriptedDialogs().LastText(),
              "B12 の加工データを作成できませんでした。\n部材の値が範囲を超えています（Range check error）。");
}

TEST_F(SingleMemberCheck, APostUnderARoofBuiltToItsLinesWritesItsFile) {
    TScopedGlobal<TClear> clear(gRoofClearance);
    gRoofClearance.RoofSpec = 1;
    TColmRec c = ColumnRec({91000, 91000}, 1);
    c.HeadFlag = 1;  // cut to the roof
    const Integer post = MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, AddColm(Model(), c, false)));
    std::string out;
    EXPECT_TRUE(RunSingleMemberNcCheck(Model(), *set, env, post, nullptr, &out));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"prepare", "collect 0", "write 1"}));
    EXPECT_TRUE(DirectoryExists(out));
}

// A column whose foot joint keeps a tenon length that is no number: the
// check says which member and what of it is no number, and nothing is
// collected or written.
TEST_F(SingleMemberCheck, AValueThatIsNoNumberStopsBeforeCollecting) {
    const int32_t i = AddColm(Model(), ColumnRec({91000, 91000}, 1), false);
    const Double tenon[1] = {1};
    // The NaN goes into the joint record, and the column refers to that record through JointNo1.
    model->Columns[i].JointNo1 =
        AddKanaRec(Model(), 0, 20, 1, tenon, 0, 0, std::numeric_limits<double>::quiet_NaN(), -1, -1, 0, 0, 0);
    model->Columns[i].Name.set("K1001");
    EXPECT_FALSE(RunSingleMemberNcCheck(Model(), *set, env, MemberIdFromIndex(Model(), OfsAddress(kBaseColumn, i))));
    EXPECT_EQ(gSteps, (std::vector<std::string>{"prepare"}));
    // What of it is named first depends on what the build made of the
    // value (the length it gives the post, or the joint itself).
    const std::string said = ScriptedDialogs().LastText();
    EXPECT_EQ(said.rfind("K1001 の", 0), 0u) << said;
    const std::string tail = "（NaN）が数値ではないため、NCデータを出力できません。";
    // The size test comes first: with a shorter text the unsigned subtraction would wrap and
    // compare would throw.
    EXPECT_TRUE(said.size() > tail.size() && said.compare(said.size() - tail.size(), tail.size(), tail) == 0) << said;
}

TEST_F(SingleMemberCheck, AKindWithoutWriterSaysSoAndWritesNothing) {
    set->NcKind = 17;
    EXPECT_FALSE(RunSingleMemberNcCheck(Model(), *set, env, BeamId(2)));
    // Not even "prepare" is logged: the writer is looked up before any step runs, unlike a failed
    // build.
    EXPECT_TRUE(gSteps.empty());
    EXPECT_EQ(ScriptedDialogs().LastText(), cNcKindNotAvailableMessage);
    // Kind 0 gets a message of its own, distinct from that of a kind without a writer.
    set->NcKind = 0;
    EXPECT_FALSE(RunSingleMemberNcCheck(Model(), *set, env, BeamId(2)));
    EXPECT_EQ(ScriptedDialogs().LastText(), cNcMakerNotSetMessage);
}

}  // namespace
