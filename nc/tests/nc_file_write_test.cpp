#include <gtest/gtest.h>

#include <string>

#include "nc/common/nc_text.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "tests/support/file_size_limit.h"

namespace {

std::string Entries(const std::string& Folder) {
    std::string names;
    for (const TSearchRec& r : ListFolder(Folder, "*", faAnyFile)) names += r.Name + ";";
    return names;
}

// A full disk while an NC file is rewritten: the write is reported, the
// previous file stays byte for byte and no partial file is left beside it.
TEST(NcFileWrite, AFailedWriteKeepsThePreviousFileWhole) {
    TPrivateFolder dir("nc-write");
    const std::string file = dir.Path() + "K001.NC";
    TStringList first;
    first.Add("previous NC data");
    NcSaveLines(first, file);
    const std::string before = LoadFileBytes(file);

    TStringList big;
    for (int i = 0; i < 2000; ++i) big.Add("G0 X1000 Y2000 Z3000 ; a line of a long member program");
    {
        TFileSizeLimit limit(4096);
        EXPECT_THROW(NcSaveLines(big, file), Exception);
    }
    EXPECT_EQ(LoadFileBytes(file), before);
    EXPECT_EQ(Entries(dir.Path()), "K001.NC;");

    NcSaveLines(big, file);  // with room again the new file goes in whole
    EXPECT_EQ(LoadFileBytes(file).size(), static_cast<size_t>(2000 * (big[0].size() + 2)));
}

}  // namespace
