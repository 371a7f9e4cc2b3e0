#include "model/tables/scoped_model_testing.h"
#include "project/tests/plan_data_fixture.h"
#include "tests/support/scratch_folder.h"

// A PlanData.prs kept from an earlier writer, every table and list filled,
// and what that writer stored again after reading it (the figure list numbers
// its items anew as it loads them): the writer must still give the first,
// and reading it must still give the second.

namespace {

TEST_F(PlanDataTest, AFileKeptFromTheEarlierWriterIsWrittenAndReadTheSame) {
    const std::string kept = TScratchFolder::ReadBytes(TScratchFolder::Fixture("plan_data_every_table.prs"));
    ASSERT_FALSE(kept.empty());
    FillModel(*fModel, PlanCoreLists(), 2);
    EXPECT_EQ(PlanDataImage(*fModel, PlanCoreLists()), kept);

    TScopedModel other;
    PlanCoreLists().Clear();
    TPlanLoadState state;
    ASSERT_EQ(Read(kept, &state), cPlanReadOk) << state.Detail;
    const std::string readBack =
        TScratchFolder::ReadBytes(TScratchFolder::Fixture("plan_data_every_table_read_back.prs"));
    ASSERT_FALSE(readBack.empty());
    EXPECT_EQ(PlanDataImage(*other, PlanCoreLists()), readBack);
}

}  // namespace
