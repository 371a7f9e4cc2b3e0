/*
 * Empties the roof engine seam by setting a null engine.
 */
#include "roof/placement/roof_engine_testing.h"

#include "model/services/edit_services.h"

void RemoveRoofPlacementEngine() { SetModelRoofEngine(nullptr); }
