#include "report/filler/index_sorts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calc/keisan_border_beam.h"
#include "calc/keisan_street.h"
#include "platform/exceptions.h"

namespace {

TEST(IndexSorts, WallLinesByPositionLeaveTheListAsItIs) {
    TList_KeisanStreetData lines;
    for (double p : {3.0, 1.0, 2.0, 1.00005}) {
        auto l = std::make_unique<TKeisanStreetData>();
        l->Position = p;
        lines.Add(std::move(l));
    }
    std::vector<int> index(4, -1);
    SortWallLineIndex(lines, false, index);
    EXPECT_EQ(index, (std::vector<int>{0, 2, 1, 3}));  // 1 and 1.00005 are one position: kept as found
    SortWallLineIndex(lines, true, index);
    EXPECT_EQ(index, (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(lines.GetItem(0)->Position, 3.0);

    std::vector<int> shorter(2);
    EXPECT_THROW(SortWallLineIndex(lines, true, shorter), ERangeError);

    TList_BorderBeamQJiku none;
    std::vector<int> empty;
    SortBorderBeamAxes(none, true, empty);
}

}  // namespace
