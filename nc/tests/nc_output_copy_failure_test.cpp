// The marking writer (kind 6) and the OU013 house-file writer (kind 12)
// copy their work folder to the output: a file that cannot be copied fails
// the run (the caller then keeps the previous output), naming the file and
// why, instead of a run that says it wrote what it did not.

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "core/paths/open_project_testing.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "machining/nc_dispatch.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU006/ou006_writer.h"
#include "nc/OU013/ou013_writer.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "tests/support/scoped_global.h"

namespace {

// The failure of a run, which must name the file it could not copy and why.
std::string FailureOf(INcWriter& W, TNCSet& Set, const std::string& Out) {
    std::string path = Out;
    try {
        W.WriteNcFiles(Set, path, 0);
    } catch (const EInOutError& e) {
        return e.Message();
    }
    return "";
}

class NcOutputCopyFailure : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Project());
        ForceDirectories(Temp());
        ForceDirectories(Out());
        TBuilder b;
        b.SetItem(9, "B705");
        b.Save(Project());
        OpenBuildInfo().FloorCount = 2;
    }
    std::string Project() const { return folder.Path() + "見本邸"; }
    std::string Temp() const { return folder.Path() + "tmp/"; }
    std::string Out() const { return folder.Path() + "out/"; }

    TPrivateFolder folder{"nuperaku-nc-copy-"};
    TScopedModel model;
    TScopedOpenProjectDir dataDir{Project()};
    TScopedGlobal<std::string> tmpPath{gTmpPath, Temp()};
    TScopedGlobal<std::string> iniM{gIniMFile, std::string()};
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    TErrorEnvSet env;
};

// A folder in the place of a member's file inside a range folder.
TEST_F(NcOutputCopyFailure, TheMarkingWriterFailsWhenAMemberFileIsNotCopied) {
    auto set = NcTestSettings(folder.Path(), 6, "シンクス墨付け");
    TOU006Writer w{Model()};
    w.PrepareNcOutput(*set);
    auto K = std::make_unique<TKakoData>();
    SquareColumn(*K);
    w.CollectNcMembers(*set, true, env, *K, nullptr);
    ASSERT_TRUE(FileExists(Temp() + "NCOut/0001/0000"));
    ForceDirectories(Out() + "0001/0000");
    const std::string failure = FailureOf(w, *set, Out());
    EXPECT_NE(failure.find(Out() + "0001/0000"), std::string::npos) << failure;
    EXPECT_NE(failure.find(WriteFailureReason(EISDIR)), std::string::npos) << failure;
}

// A folder in the place of the house file.
TEST_F(NcOutputCopyFailure, TheHouseFileWriterFailsWhenItsFileIsNotCopied) {
    auto set = NcTestSettings(folder.Path(), 12);
    nc_ou013::TOU013Writer w{Model()};
    w.PrepareNcOutput(*set);
    ASSERT_EQ(w.FileName(), "B705.DAT");
    ForceDirectories(Out() + "B705.DAT");
    const std::string failure = FailureOf(w, *set, Out());
    EXPECT_NE(failure.find(Out() + "B705.DAT"), std::string::npos) << failure;
    EXPECT_NE(failure.find(WriteFailureReason(EISDIR)), std::string::npos) << failure;
    // Copied whole, the same run answers.
    DeletePermanently(Out() + "B705.DAT", Out());
    nc_ou013::TOU013Writer again{Model()};
    again.PrepareNcOutput(*set);
    std::string path = Out();
    EXPECT_NO_THROW(again.WriteNcFiles(*set, path, 0));
    EXPECT_TRUE(FileExists(Out() + "B705.DAT"));
}

}  // namespace
