/*
 * Registers version resources under file names and checks which texts TFileVersionInfo takes from
 * them. Registrations outlive a test, so each test ends by putting an empty resource over its own.
 */
#include "core/paths/version_info.h"

#include <gtest/gtest.h>

#include "platform/files.h"

namespace {

TEST(VersionInfo, ReadsTheRegisteredResource) {
    TVersionResource r;
    r.HasFixed = true;
    r.Fixed.dwFileVersionMS = (2u << 16) | 3u;
    r.Fixed.dwFileVersionLS = (4u << 16) | 5u;
    r.HasTranslation = true;
    r.Language = 0x0411;
    r.CodePage = 0x04b0;
    // The key joins language and code page as four hex digits each: 0x0411 and 0x04b0 give
    // 041104b0.
    r.Strings["\\StringFileInfo\\041104b0\\FileVersion"] = "2.3.4.5";
    RegisterVersionResource("/x/prog", r);

    TFileVersionInfo info;
    info.SetFileName("/x/prog");
    info.SetFileName("/x/prog");
    EXPECT_EQ(info.ReadCount(), 1);
    EXPECT_EQ(info.FileVersion, "2.3.4.5");
    EXPECT_EQ(info.InternalName, "UnKnown");
    EXPECT_EQ(KolvantaVersionText(info), "2.3.4 XRB");

    TFileVersionInfo none;
    none.SetFileName("/x/other");
    EXPECT_EQ(none.FileVersion, "");

    r.HasTranslation = false;
    RegisterVersionResource("/x/prog", r);
    // Setting the same name again would not read, so the changed resource needs an explicit Read.
    // Without a translation no key can be formed, and the text is empty.
    info.Read();
    EXPECT_EQ(info.FileVersion, "");
    RegisterVersionResource("/x/prog", TVersionResource{});
}

TEST(VersionInfo, ProgramVersionFromTheBuild) {
    RegisterProgramVersion("0.1.7");
    TFileVersionInfo info;
    info.SetFileName(ProgramFileName());
    EXPECT_EQ(info.FileVersion, "0.1.7.0");
    EXPECT_EQ(info.ProductName, "ぬぺらく壁量");
    EXPECT_EQ(KolvantaVersionText(info), "0.1.7 XRB");
    RegisterVersionResource(ProgramFileName(), TVersionResource{});
}

}  // namespace
