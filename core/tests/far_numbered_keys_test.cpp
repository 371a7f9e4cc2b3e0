// NC settings and list files whose count and keys name a row far beyond those they
// hold ("999999999=1"): the lists read what the files hold, at once, and the
// cut counts are named.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/environment_masters.h"
#include "core/settings/nc_dimension_sets.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/settings/program_ini.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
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

// A window's list numbered from 0 and a name list whose counts say a billion
// over one entry each: each reads the entry the file holds and no more
// defaulted entries than it takes past it.
TEST(FarNumberedKeys, ListsFromZeroReadTheEntriesTheFileHolds) {
    TScratchFolder dir;
    dir.CopyFixture("damaged/far_lists.ini");
    const std::string file = dir.File("far_lists.ini");
    TFormSaveRec form;
    form.Load(TMemIniFile(file), "窓");
    // The entry held and the empty ones a list takes past it.
    ASSERT_EQ(form.Lists.Count(), cDefaultedEntries);
    EXPECT_EQ(form.Lists[0], "a");
    EXPECT_EQ(form.Lists[1], "");
    // The names list has a limit of its own.
    const std::vector<std::string> names = TEnvNameList(file, "環境マスタ", "設定数").Names();
    ASSERT_EQ(names.size(), size_t(cEnvMasterLimit));
    EXPECT_EQ(names[0], "標準");
}

}  // namespace
