/*
 * Keeps the figures that apply to the whole building, together with areas, heights and centroids
 * for its storeys. Settings are stored as given, while geometric results are rounded when they are
 * set. Nothing here is derived on its own: totals, cumulative centroids and storey values are
 * separate fields, and the caller has to set each one. Storey indices start at 1 or 2 depending on
 * the array, and region lists are handed out by pointer so that callers fill them in place.
 */
#pragma once

// The building-wide data of a calculation: loads and factors from the
// settings and masters, and the per-storey areas, centroids and heights.

#include <array>
#include <cstdint>
#include <string>

#include "calc/results/parts/keisan_floor_regions.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

// Has no constructor taking a mode, unlike the other rounded records. Set the rounding mode on the
// object before the first rounding setter is called.
class TKeisanBuild : public TKeisanRounded {
public:
    TKeisanBuild() = default;

    std::string UseName;
    double LiveLoadFloor = 0, LiveLoadBeam = 0, LiveLoadSeismic = 0;
    double GroundTc = 0, FloorFactorIncrease = 0;
    double SeismicGradeFactor = 0, WindGradeFactor = 0, SnowGradeFactor = 0;
    double ColmRatioTop = 0, ColmRatioOther = 0;
    int32_t ColmJointMethod = 0;
    double TotalFloorArea = 0, MaxHeight = 0, EaveHeight = 0;

    void SetUseName(const std::string& V) { UseName = V; }
    // The loads, factors and ratios from here down to ColmJointMethod are stored without rounding,
    // so they read back exactly as given.
    void SetLiveLoadFloor(double V) { LiveLoadFloor = V; }
    void SetLiveLoadBeam(double V) { LiveLoadBeam = V; }
    void SetLiveLoadSeismic(double V) { LiveLoadSeismic = V; }
    void SetGroundTc(double V) { GroundTc = V; }
    void SetFloorFactorIncrease(double V) { FloorFactorIncrease = V; }
    void SetSeismicGradeFactor(double V) { SeismicGradeFactor = V; }
    void SetWindGradeFactor(double V) { WindGradeFactor = V; }
    void SetSnowGradeFactor(double V) { SnowGradeFactor = V; }
    void SetColmRatioTop(double V) { ColmRatioTop = V; }
    void SetColmRatioOther(double V) { ColmRatioOther = V; }
    void SetColmJointMethod(int32_t V) { ColmJointMethod = V; }
    // Areas are rounded at digit -7 and the two heights below at digit -6. The total is not summed
    // from the storey areas, so it has to be set again when one of them changes.
    void SetTotalFloorArea(double V) { TotalFloorArea = Rnd(-7, V); }
    void SetMaxHeight(double V) { MaxHeight = Rnd(-6, V); }
    void SetEaveHeight(double V) { EaveHeight = Rnd(-6, V); }

    double GetDiaphragmRegionArea(int I) const { return fDiaphragmRegionArea.Get(I); }
    // Runs from index 2 to 5, so it has no entry for storey 1, whereas the floor region area below
    // starts at 1.
    void SetDiaphragmRegionArea(int I, double V) { fDiaphragmRegionArea.Set(I, Rnd(-7, V)); }
    double GetFloorRegionArea(int I) const { return fFloorRegionArea.Get(I); }
    void SetFloorRegionArea(int I, double V) { fFloorRegionArea.Set(I, Rnd(-7, V)); }
    // Returns the list inside this record, so changes through the pointer change the record
    // directly and without rounding by this class. The const overload below gives read access
    // only.
    TList_FlplWHData* GetFloorAreaRegions(int I) { return &Regions(fFloorAreaRegions, I); }
    const TList_FlplWHData* GetFloorAreaRegions(int I) const { return &Regions(fFloorAreaRegions, I); }
    double GetAtriumArea(int I) const { return fAtriumArea.Get(I); }
    void SetAtriumArea(int I, double V) { fAtriumArea.Set(I, Rnd(-7, V)); }
    double GetAtticArea(int I) const { return fAtticArea.Get(I); }
    // The attic arrays run from 2 to 6. A loop over storeys 1 to 5 does not fit them: it starts
    // one too low and misses index 6.
    void SetAtticArea(int I, double V) { fAtticArea.Set(I, Rnd(-7, V)); }
    double GetAtticClearHeight(int I) const { return fAtticClearHeight.Get(I); }
    // Rounded at digit -1, while the attic areas on either side keep digit -7.
    void SetAtticClearHeight(int I, double V) { fAtticClearHeight.Set(I, Rnd(-1, V)); }
    double GetAtticAreaAdded(int I) const { return fAtticAreaAdded.Get(I); }
    void SetAtticAreaAdded(int I, double V) { fAtticAreaAdded.Set(I, Rnd(-7, V)); }
    double GetFloorArea(int I) const { return fFloorArea.Get(I); }
    // Accepts one index more than the centroids and elevation areas, 1 to 6 and not 1 to 5, so a
    // loop shared with those has to stop at 5.
    void SetFloorArea(int I, double V) { fFloorArea.Set(I, Rnd(-7, V)); }
    double GetCentroidX(int I) const { return fCentroidX.Get(I); }
    void SetCentroidX(int I, double V) { fCentroidX.Set(I, Rnd(-6, V)); }
    double GetCentroidY(int I) const { return fCentroidY.Get(I); }
    void SetCentroidY(int I, double V) { fCentroidY.Set(I, Rnd(-6, V)); }
    double GetCumCentroidX(int I) const { return fCumCentroidX.Get(I); }
    // Stored separately from the storey centroid of the same index. Setting one does not update
    // the other.
    void SetCumCentroidX(int I, double V) { fCumCentroidX.Set(I, Rnd(-6, V)); }
    double GetCumCentroidY(int I) const { return fCumCentroidY.Get(I); }
    void SetCumCentroidY(int I, double V) { fCumCentroidY.Set(I, Rnd(-6, V)); }
    TList_FlplWHData* GetElevRegionsX(int I) { return &Regions(fElevRegionsX, I); }
    const TList_FlplWHData* GetElevRegionsX(int I) const { return &Regions(fElevRegionsX, I); }
    double GetStoreyElevAreaX(int I) const { return fStoreyElevAreaX.Get(I); }
    // The storey's elevation area and ElevAreaX are two independent values. Neither is computed
    // from the region list, so changing the regions leaves both as they were.
    void SetStoreyElevAreaX(int I, double V) { fStoreyElevAreaX.Set(I, Rnd(-7, V)); }
    double GetElevAreaX(int I) const { return fElevAreaX.Get(I); }
    void SetElevAreaX(int I, double V) { fElevAreaX.Set(I, Rnd(-7, V)); }
    TList_FlplWHData* GetElevRegionsY(int I) { return &Regions(fElevRegionsY, I); }
    const TList_FlplWHData* GetElevRegionsY(int I) const { return &Regions(fElevRegionsY, I); }
    double GetStoreyElevAreaY(int I) const { return fStoreyElevAreaY.Get(I); }
    void SetStoreyElevAreaY(int I, double V) { fStoreyElevAreaY.Set(I, Rnd(-7, V)); }
    double GetElevAreaY(int I) const { return fElevAreaY.Get(I); }
    void SetElevAreaY(int I, double V) { fElevAreaY.Set(I, Rnd(-7, V)); }

    // Every value and list emptied; the rounding mode stays.
    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
    using TRegions = std::array<TList_FlplWHData, 5>;
    // Checks the storey and then shifts it to the array's base of 0, so storey 1 uses R[0] and
    // storey 5 uses R[4]. Index 6, valid for the attic and floor areas, is out of range here.
    static TList_FlplWHData& Regions(TRegions& R, int I) {
        CheckIndexRange(I, 1, 5);
        return R[static_cast<size_t>(I - 1)];
    }
    // Same mapping for a const record. Keep the bounds in both overloads equal, or reading and
    // filling would accept different storeys.
    static const TList_FlplWHData& Regions(const TRegions& R, int I) {
        CheckIndexRange(I, 1, 5);
        return R[static_cast<size_t>(I - 1)];
    }

    // The template arguments are the first and last valid index. Changing them affects the
    // callers' loops and the grouping by type in Clear.
    TKeisanRangeArray<2, 5> fDiaphragmRegionArea;
    TKeisanRangeArray<1, 5> fFloorRegionArea;
    TRegions fFloorAreaRegions;
    TKeisanRangeArray<1, 5> fAtriumArea;
    TKeisanRangeArray<2, 6> fAtticArea, fAtticClearHeight, fAtticAreaAdded;
    TKeisanRangeArray<1, 6> fFloorArea;
    // All four share the range 1 to 5, so a storey's own and cumulative centroids are read with
    // the same index.
    TKeisanRangeArray<1, 5> fCentroidX, fCentroidY, fCumCentroidX, fCumCentroidY;
    TRegions fElevRegionsX;
    TKeisanRangeArray<1, 5> fStoreyElevAreaX, fElevAreaX;
    TRegions fElevRegionsY;
    TKeisanRangeArray<1, 5> fStoreyElevAreaY, fElevAreaY;
};
