/*
 * Swaps a fresh model in and out; the old one returns first, so it receives the settings handed
 * back.
 */
#include "model/tables/scoped_model_testing.h"

#include "model/tables/level_heights.h"

TScopedModel::TScopedModel() {
    fModel.Info = OpenBuildInfo();
    fModel.FloorLevels = OpenFloorLevels();
    fPrev = SetModel(&fModel);
}

TScopedModel::~TScopedModel() {
    SetModel(fPrev);
    OpenBuildInfo() = fModel.Info;
    OpenFloorLevels() = fModel.FloorLevels;
}
