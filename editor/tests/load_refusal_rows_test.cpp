// Every command that builds, places or writes output declares with its row
// of the operation table the project's files it reads: walked over the
// table, so a command added to the 自動配置 or 出力 menu without its marks
// fails here (on a damaged project it would refuse whatever the load lost).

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

// Whatever else a command reads, it works on the plan of the storeys: a
// load that lost the building file, the plan, the identifiers (where the
// load stops) or a step naming no file leaves nothing it may build on.
TEST(LoadRefusalRows, EveryCommandsMarksHoldThePlanAndItsStoreys) {
    int declared = 0;
    for (int op = 0; op < cOpeTypeCount; ++op) {
        const TProjectReads& reads = OperationDescriptor(static_cast<TOpeType>(op)).Reads;
        if (!reads.Declared) continue;
        ++declared;
        for (TProjectPart part : {TProjectPart::BuildingInfo, TProjectPart::Plan, TProjectPart::Identifiers,
                                  TProjectPart::OtherStep})
            EXPECT_TRUE(reads.Has(static_cast<int>(part))) << GetOpeTypeName(op) << " part " << static_cast<int>(part);
    }
    EXPECT_GT(declared, 20);
}

}  // namespace

}  // namespace load_refusal_rows_test
