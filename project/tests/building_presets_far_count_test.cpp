// A building presets file whose [設定] 数 names presets it does not hold:
// the dialog lists those the file holds, at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "project/building_info_dialog_model.h"
#include "project/building_presets.h"
#include "project/tests/dialog_test_folders.h"

namespace {

std::vector<std::string> Listed(const TBuildingInfoDialogModel& M) {
    std::vector<std::string> names;
    for (const auto& [text, obj] : M.cmbEnvMstr.Items) names.push_back(text);
    return names;
}

TEST(BuildingPresetsFarCount, ACountOfBillionsListsNoMoreThanTheListTakes) {
    TDialogTestFolders folders;
    // "[設定]\r\n数=999999999\r\n": a hang before. Missing names read as
    // "名称なし" up to the most presets the list takes.
    ASSERT_TRUE(CopyFile(NUPERAKU_FIXTURES "/damaged/_BuildInstitute.ini", BuildPresetFileName(), false));
    TBuildingInfoDialogModel m;
    LoadPresetNames(m);
    EXPECT_EQ(Listed(m), std::vector<std::string>(cMaxBuildPresets, "名称なし"));
    EXPECT_EQ(PresetModules(), std::vector<Integer>(cMaxBuildPresets, 0));

    // Names held, one far off: that one is damage, the rest are listed.
    {
        TMemIniFile ini(BuildPresetFileName());
        ini.WriteString("設定", "名称1", "標準");
        ini.WriteString("設定", "名称3", "平屋");
        ini.WriteString("設定", "名称999999999", "遠い");
        ini.WriteString("平屋", "モジュール", "1000");
        ini.UpdateFile();
    }
    LoadPresetNames(m);
    const std::vector<std::string> listed = Listed(m);
    ASSERT_EQ(listed.size(), size_t(cMaxBuildPresets));
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 4),
              (std::vector<std::string>{"標準", "名称なし", "平屋", "名称なし"}));
    EXPECT_EQ(PresetModules()[2], 1000);
}

}  // namespace
