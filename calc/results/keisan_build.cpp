/*
 * Resets, loads and saves the building-wide results: load settings, grade factors, floor and attic
 * areas, heights, centroids and elevation areas. The stream is positional, so the load and save
 * sequences must match item by item. Only the storey centroids at the end depend on the version,
 * which lets older streams be read up to that point.
 */
#include "calc/results/keisan_build.h"

#include "geometry/text_stream_helpers.h"

// Returns the values to zero or empty but leaves RoundingMode alone, so the object can be refilled
// under the same mode.
void TKeisanBuild::Clear() {
    UseName.clear();
    LiveLoadFloor = LiveLoadBeam = LiveLoadSeismic = 0;
    GroundTc = FloorFactorIncrease = 0;
    SeismicGradeFactor = WindGradeFactor = SnowGradeFactor = 0;
    ColmRatioTop = ColmRatioOther = 0;
    ColmJointMethod = 0;
    TotalFloorArea = MaxHeight = EaveHeight = 0;
    // A braced list of pointers needs one common type, so an array of another type cannot be added
    // to this loop and needs its own Clear call.
    for (auto* a : {&fFloorRegionArea, &fAtriumArea, &fCentroidX, &fCentroidY, &fCumCentroidX, &fCumCentroidY,
                    &fStoreyElevAreaX, &fElevAreaX, &fStoreyElevAreaY, &fElevAreaY})
        a->Clear();
    fDiaphragmRegionArea.Clear();
    fAtticArea.Clear();
    fAtticClearHeight.Clear();
    fAtticAreaAdded.Clear();
    fFloorArea.Clear();
    // Only the inner lists are emptied. The outer containers keep their size, which the loading
    // loops depend on.
    for (auto* r : {&fFloorAreaRegions, &fElevRegionsX, &fElevRegionsY})
        for (auto& l : *r) l.Clear();
}

void TKeisanBuild::LoadFromStream(int32_t Version, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    UseName = ReadStreamString(Stream);
    // The order of these ten pointers is the stream order and must equal the value list in
    // SaveToStream.
    for (double* v : {&LiveLoadFloor, &LiveLoadBeam, &LiveLoadSeismic, &GroundTc, &FloorFactorIncrease,
                      &SeismicGradeFactor, &WindGradeFactor, &SnowGradeFactor, &ColmRatioTop, &ColmRatioOther})
        *v = Stream.ReadDouble();
    ColmJointMethod = Stream.ReadInt32();
    fDiaphragmRegionArea.LoadFromStream(Stream);
    fFloorRegionArea.LoadFromStream(Stream);
    // No list count is read here; the loop takes one list from the stream for each one the member
    // already holds.
    for (auto& l : fFloorAreaRegions) l.LoadFromStream(Version, Stream);
    fAtriumArea.LoadFromStream(Stream);
    fAtticArea.LoadFromStream(Stream);
    fAtticClearHeight.LoadFromStream(Stream);
    fAtticAreaAdded.LoadFromStream(Stream);
    fFloorArea.LoadFromStream(Stream);
    // The total is stored rather than summed from fFloorArea, so a load brings back the figure as
    // it was saved.
    TotalFloorArea = Stream.ReadDouble();
    MaxHeight = Stream.ReadDouble();
    EaveHeight = Stream.ReadDouble();
    // The cumulative centroids are read for all versions, whereas the storey centroids come last
    // and only in newer streams.
    fCumCentroidX.LoadFromStream(Stream);
    fCumCentroidY.LoadFromStream(Stream);
    for (auto& l : fElevRegionsX) l.LoadFromStream(Version, Stream);
    fStoreyElevAreaX.LoadFromStream(Stream);
    fElevAreaX.LoadFromStream(Stream);
    for (auto& l : fElevRegionsY) l.LoadFromStream(Version, Stream);
    fStoreyElevAreaY.LoadFromStream(Stream);
    fElevAreaY.LoadFromStream(Stream);
    // Before 10004 the cumulative centroids were the storey centroids.
    if (Version >= 10004) {
        // For example, version 10004 reads both arrays, while 10003 takes the other branch and
        // consumes nothing more. Reading them from an older stream would eat data that belongs to
        // whatever follows.
        fCentroidX.LoadFromStream(Stream);
        fCentroidY.LoadFromStream(Stream);
    } else {
        // Clearing keeps values from an earlier use of this object from surviving the load of an
        // older stream.
        fCentroidX.Clear();
        fCentroidY.Clear();
    }
}

// Takes no version and writes the newest layout, so its output must be loaded with a version of at
// least 10004.
void TKeisanBuild::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    WriteStreamString(Stream, UseName);
    for (double v : {LiveLoadFloor, LiveLoadBeam, LiveLoadSeismic, GroundTc, FloorFactorIncrease, SeismicGradeFactor,
                     WindGradeFactor, SnowGradeFactor, ColmRatioTop, ColmRatioOther})
        Stream.WriteDouble(v);
    Stream.WriteInt32(ColmJointMethod);
    fDiaphragmRegionArea.SaveToStream(Stream);
    fFloorRegionArea.SaveToStream(Stream);
    for (auto& l : fFloorAreaRegions) l.SaveToStream(Stream);
    fAtriumArea.SaveToStream(Stream);
    fAtticArea.SaveToStream(Stream);
    fAtticClearHeight.SaveToStream(Stream);
    fAtticAreaAdded.SaveToStream(Stream);
    fFloorArea.SaveToStream(Stream);
    Stream.WriteDouble(TotalFloorArea);
    Stream.WriteDouble(MaxHeight);
    Stream.WriteDouble(EaveHeight);
    fCumCentroidX.SaveToStream(Stream);
    fCumCentroidY.SaveToStream(Stream);
    for (auto& l : fElevRegionsX) l.SaveToStream(Stream);
    fStoreyElevAreaX.SaveToStream(Stream);
    fElevAreaX.SaveToStream(Stream);
    for (auto& l : fElevRegionsY) l.SaveToStream(Stream);
    fStoreyElevAreaY.SaveToStream(Stream);
    fElevAreaY.SaveToStream(Stream);
    // These two are written last, where the version test in LoadFromStream expects them. A new
    // field needs a version test of its own to keep existing streams readable.
    fCentroidX.SaveToStream(Stream);
    fCentroidY.SaveToStream(Stream);
}
