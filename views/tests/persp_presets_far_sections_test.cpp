// Projection.ini naming presets far beyond the sections it holds: a count of
// 2^31-1 with sections "名称2147483647" and "名称999999999" reads at once,
// without overflowing the preset number.

#include <gtest/gtest.h>

#include "views/pers/persp_presets.h"

namespace {

TEST(PerspPresetsFarSections, ReadOnlyThePresetsTheFileCanHold) {
    TPerspPresets p;
    p.Read(NUPERAKU_FIXTURES "/damaged/Projection.ini", {}, {});
    // The hundred presets that may take defaults; the far-off sections are damage.
    ASSERT_EQ(p.ItemCount(), 100);
    EXPECT_EQ(p.List[0].Name, cPersWorkingName);
    for (int i = 1; i < p.ItemCount(); ++i) EXPECT_EQ(p.List[size_t(i)].Name, "") << i;
}

}  // namespace
