/*
 * Reads the grid's private counter for tests, through its friend declaration.
 */
#include "geometry/box_grid_testing.h"

int32_t BoxesTestedByLastQuery(const TBoxGrid& Grid) { return Grid.fTested; }
