// NC settings files whose count and keys name a row far beyond those they
// hold ("999999999=1"): the lists read what the files hold, at once, and the
// cut counts are named.

#include <gtest/gtest.h>

#include <string>

#include "core/nc_dimension_sets.h"
#include "core/nc_machine_settings.h"
#include "core/nc_settings.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(FarNumberedKeys, NcSettingsReadTheRowsTheFilesHold) {
    TScratchFolder dir;
    dir.CopyFixture("damaged/NCMaker.ini");
    // The dimension sets upgrade an old file in place: a copy.
    dir.CopyFixture("damaged/machine_env.ini");
    const std::string env = dir.File("machine_env.ini");
    TNCSet nc(dir.Dir(), dir.Path() + "missing.ini", env);
    EXPECT_EQ(nc.MakerList.Count(), 0) << "a far-off row is damage, not a list of a billion";
    ASSERT_EQ(nc.MetalAbbrevs.Count(), 1);
    EXPECT_EQ(nc.MetalAbbrevs[0], "Z") << "a list of what is there takes every row held";
    ASSERT_EQ(nc.PrintAbbrevs.Count(), 1);
    EXPECT_EQ(nc.PrintAbbrevs[0], "P");
    EXPECT_EQ(nc.HozoSet->Rows.Count(), 10) << "no row held: the default tenon table";
    int named = 0;
    for (const std::string& p : nc.LoadProblems) named += p.find("999999999") != std::string::npos ? 1 : 0;
    EXPECT_EQ(named, 2) << "[機械メーカー] リスト数 and [ホゾ設定] Count";
}

}  // namespace
