// The load-refusal table holds a row for every command that builds, places
// or writes output: walked over the operation table, so a command added to
// the 自動配置 or 出力 menu without its row fails here, and on a damaged
// project it would refuse whatever the load lost.

#include <gtest/gtest.h>

#include "core/operations/operation_codes.h"
#include "editor/commands/load_refusals.h"
#include "editor/operations/operation_table.h"

namespace load_refusal_rows_test {

namespace {

TEST(LoadRefusalRows, EveryCommandThatBuildsPlacesOrWritesHasItsRow) {
    int builders = 0;
    for (int op = 0; op < cOpeTypeCount; ++op) {
        const TOpeType o = static_cast<TOpeType>(op);
        if (!BuildsPlacesOrWrites(o)) continue;
        ++builders;
        EXPECT_TRUE(HasLoadRefusalRow(o)) << GetOpeTypeName(op) << " "
                                          << (OperationDescriptor(o).Menu.Caption ? OperationDescriptor(o).Menu.Caption
                                                                                  : "");
    }
    // NC出力 .. 笠木[自動]: the walk found the menus' commands.
    EXPECT_GT(builders, 20);
}

}  // namespace

}  // namespace load_refusal_rows_test
