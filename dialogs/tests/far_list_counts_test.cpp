// Lists whose count says a billion over the one entry the file holds: the
// pattern names, the drawing types and the hardware print abbreviations
// read that entry and the defaulted ones a list takes past what it holds,
// not a list of defaults up to a count read from the file.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/drawing_types_model.h"
#include "editor/view/drawing_pattern_sets.h"
#include "joints/settings/machine_settings_values.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(FarListCounts, ListsReadTheEntriesTheFileHolds) {
    // A copy: the machine settings bring an old file up to date in place.
    TScratchFolder dir;
    dir.CopyFixture("damaged/far_lists.ini");
    const std::string file = dir.File("far_lists.ini");
    const TMemIniFile ini(file);
    // The entry held, then the defaulted ones a list takes past it.
    const std::vector<TDrawTypeText> types = ReadDrawTypeTexts(ini, ",");
    ASSERT_EQ(types.size(), size_t(cDefaultedEntries));
    EXPECT_EQ(types[0].ID, 5);
    EXPECT_EQ(types[0].Text, "a,b,c");
    EXPECT_EQ(types[1].ID, 1);
    const std::vector<TPatternLabel> labels = ReadPatternLabels(ini);
    ASSERT_EQ(labels.size(), size_t(cDefaultedEntries));
    EXPECT_EQ(labels[0].ID, 5);

    TMachineSettingsValues values;
    values.Load(file);
    ASSERT_EQ(values.Abbrevs.size(), size_t(cDefaultedEntries));
    EXPECT_EQ(values.Abbrevs[0], (std::pair<std::string, std::string>{"HQ", "x"}));
}

}  // namespace
