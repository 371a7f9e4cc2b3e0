/*
 * Resets the building record and streams it. A new field has to be added to both functions, or it
 * survives a reset or is lost on saving.
 */
#include "calc/results/records/keisan_build.h"

void TKeisanBuild::Clear() {
    UseName.clear();
    LiveLoadFloor = LiveLoadBeam = LiveLoadSeismic = 0;
    GroundTc = FloorFactorIncrease = 0;
    SeismicGradeFactor = WindGradeFactor = SnowGradeFactor = 0;
    ColmRatioTop = ColmRatioOther = 0;
    ColmJointMethod = 0;
    TotalFloorArea = MaxHeight = EaveHeight = 0;
    // These ten share one type, indices 1 to 5, so one loop can take their addresses. The arrays
    // cleared singly below have other index ranges and cannot join this list.
    for (auto* a : {&fFloorRegionArea, &fAtriumArea, &fCentroidX, &fCentroidY, &fCumCentroidX, &fCumCentroidY,
                    &fStoreyElevAreaX, &fElevAreaX, &fStoreyElevAreaY, &fElevAreaY})
        a->Clear();
    fDiaphragmRegionArea.Clear();
    fAtticArea.Clear();
    fAtticClearHeight.Clear();
    fAtticAreaAdded.Clear();
    fFloorArea.Clear();
    // Empties the region list of all five storeys, for the floors and for both elevations.
    for (auto* r : {&fFloorAreaRegions, &fElevRegionsX, &fElevRegionsY})
        for (auto& l : *r) l.Clear();
}

template <class Self, class Io>
void TKeisanBuild::Transfer(Self& s, Io& io) {
    // The order of the arguments is the stream layout. The storey centroids are left out here
    // because they follow separately, tied to a version.
    io(s.RoundingMode, s.UseName, s.LiveLoadFloor, s.LiveLoadBeam, s.LiveLoadSeismic, s.GroundTc, s.FloorFactorIncrease,
       s.SeismicGradeFactor, s.WindGradeFactor, s.SnowGradeFactor, s.ColmRatioTop, s.ColmRatioOther, s.ColmJointMethod,
       s.fDiaphragmRegionArea, s.fFloorRegionArea, s.fFloorAreaRegions, s.fAtriumArea, s.fAtticArea,
       s.fAtticClearHeight, s.fAtticAreaAdded, s.fFloorArea, s.TotalFloorArea, s.MaxHeight, s.EaveHeight,
       s.fCumCentroidX, s.fCumCentroidY, s.fElevRegionsX, s.fStoreyElevAreaX, s.fElevAreaX, s.fElevRegionsY,
       s.fStoreyElevAreaY, s.fElevAreaY);
    // Before 10004 the cumulative centroids were the storey centroids.
    io.Since(10004, s.fCentroidX, s.fCentroidY);
}
NUPERAKU_KEISAN_STREAMED_BY_TRANSFER(TKeisanBuild)
