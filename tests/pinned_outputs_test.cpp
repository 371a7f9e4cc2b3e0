// Every output of the four pinned houses' whole chain from the main
// window's menu against the kept files of tests/fixtures/pinned/.

#include <gtest/gtest.h>

#include "tests/support/pinned_houses.h"

namespace designer_day {

// Each house a suite of its own, so that ctest runs them side by side.
class PinnedOutputsLHouse : public PinnedOutputs {};
class PinnedOutputsLeanToVoid : public PinnedOutputs {};
class PinnedOutputsBay : public PinnedOutputs {};

TEST_F(PinnedOutputs, TheShippedSampleGivesItsKeptOutputs) { ExpectHouseKept(&PinnedOutputs::Sample, "sample"); }
TEST_F(PinnedOutputsLHouse, TheLShapedHouseGivesItsKeptOutputs) { ExpectHouseKept(&PinnedOutputs::LHouse, "l-house"); }
TEST_F(PinnedOutputsLeanToVoid, TheHouseWithALeanToAndAVoidGivesItsKeptOutputs) {
    ExpectHouseKept(&PinnedOutputs::LeanToVoid, "lean-to-void");
}
TEST_F(PinnedOutputsBay, TheBayHouseGivesItsKeptOutputs) { ExpectHouseKept(&PinnedOutputs::Bay, "bay"); }

}  // namespace designer_day
