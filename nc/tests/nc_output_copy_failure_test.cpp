// The marking writer (kind 6) and the OU013 house-file writer (kind 12)
// copy their work folder to the output: a file that cannot be copied fails
// the run (the caller then keeps the previous output) instead of a run that
// says it wrote what it did not.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/nc_machine_settings.h"
#include "core/nc_settings.h"
#include "core/owner_info.h"
#include "core/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "nc/OU006/ou006_writer.h"
#include "nc/OU013/ou013_writer.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "tests/support/scoped_global.h"

namespace {

class NcOutputCopyFailure : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Project());
        ForceDirectories(Temp());
        ForceDirectories(Out());
        TBuilder b;
        b.SetItem(9, "B705");
        b.Save(Project());
        gBuildInfo.FloorCount = 2;
    }
    std::string Project() const { return folder.Path() + "見本邸"; }
    std::string Temp() const { return folder.Path() + "tmp/"; }
    std::string Out() const { return folder.Path() + "out/"; }

    TPrivateFolder folder{"nuperaku-nc-copy-"};
    TScopedModel model;
    TScopedGlobal<std::string> dataDir{gDataDir, Project()};
    TScopedGlobal<std::string> tmpPath{gTmpPath, Temp()};
    TScopedGlobal<std::string> iniM{gIniMFile, std::string()};
    TScopedGlobal<TBuildInfoRec> info{gBuildInfo};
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
    std::string path = Out();
    EXPECT_THROW(w.WriteNcFiles(*set, path, 0), EInOutError);
}

// A folder in the place of the house file.
TEST_F(NcOutputCopyFailure, TheHouseFileWriterFailsWhenItsFileIsNotCopied) {
    auto set = NcTestSettings(folder.Path(), 12);
    nc_ou013::TOU013Writer w{Model()};
    w.PrepareNcOutput(*set);
    ASSERT_EQ(w.FileName(), "B705.DAT");
    ForceDirectories(Out() + "B705.DAT");
    std::string path = Out();
    EXPECT_THROW(w.WriteNcFiles(*set, path, 0), EInOutError);
    // Copied whole, the same run answers.
    DeletePermanently(Out() + "B705.DAT", Out());
    nc_ou013::TOU013Writer again{Model()};
    again.PrepareNcOutput(*set);
    path = Out();
    EXPECT_NO_THROW(again.WriteNcFiles(*set, path, 0));
    EXPECT_TRUE(FileExists(Out() + "B705.DAT"));
}

}  // namespace
