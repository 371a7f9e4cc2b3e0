/*
 * Tests one column against one storey.
 */
#include "model/tables/model_appends.h"

bool ColumnReachesStorey(const TColmRec& C, Byte Storey) {
    // From 1 to 3: storey 2 counts, 3 needs HeadFlag.
    return (C.FloorLo < Storey && Storey < C.FloorHi) || (C.FloorHi == Storey && C.HeadFlag != 0);
}
