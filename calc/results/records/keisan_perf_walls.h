/*
 * Stores two result sets for the storeys 1 to 5: the wall quantities with their ratios, stiffness
 * and eccentricity values, and the wall lines in Y and X. Both top classes own one object per
 * storey, created in the constructor and handed out as plain pointers after a range check. Callers
 * set the rounding mode, then pass computed values to the setters, many of which round on entry.
 * Nothing here works out a ratio or a verdict from the other fields.
 */
#pragma once

// The performance-indication route (性能表示): the wall quantity per storey
// and direction with its own floor areas (floor levels 2..6, storeys 1..5),
// and the wall lines (壁線) of every storey with their class
// (0 "×", 1 "○", 2 "◎").

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"
#include "calc/results/records/keisan_wall_results.h"
#include "geometry/number_lists.h"

// The wall quantity result of one storey in one direction. Copying is deleted, so pass it by
// reference or pointer.
class TKeisanWallCompEfficXY : public TKeisanRounded {
public:
    TKeisanWallCompEfficXY() = default;
    TKeisanWallCompEfficXY(const TKeisanWallCompEfficXY&) = delete;
    TKeisanWallCompEfficXY& operator=(const TKeisanWallCompEfficXY&) = delete;

    double WindRequired = 0;
    TList_KeisanWallCompTori Lines;
    double Existing = 0, StiffnessCentre = 0, SeismicRatio = 0;
    uint8_t SeismicOk = 0;
    double WindRatio = 0;
    uint8_t WindOk = 0;
    double StiffnessMoment = 0, TorsionKt = 0, ElasticRadius = 0, EccentricDistance = 0, EccentricRatio = 0;

    void SetWindRequired(double V) { WindRequired = Rnd(-4, V); }
    void SetExisting(double V) { Existing = Rnd(-4, V); }
    void SetStiffnessCentre(double V) { StiffnessCentre = Rnd(-4, V); }
    void SetSeismicRatio(double V) { SeismicRatio = Rnd(-4, V); }
    // The verdict is taken as given. A new SeismicRatio leaves it unchanged, so the two have to be
    // set together; the same holds for WindOk and WindRatio.
    void SetSeismicOk(uint8_t V) { SeismicOk = V; }
    void SetWindRatio(double V) { WindRatio = Rnd(-4, V); }
    void SetWindOk(uint8_t V) { WindOk = V; }
    void SetStiffnessMoment(double V) { StiffnessMoment = Rnd(-4, V); }
    void SetTorsionKt(double V) { TorsionKt = Rnd(-3, V); }
    // Radius, distance and ratio keep two places more than StiffnessCentre and StiffnessMoment (-6
    // against -4).
    void SetElasticRadius(double V) { ElasticRadius = Rnd(-6, V); }
    void SetEccentricDistance(double V) { EccentricDistance = Rnd(-6, V); }
    void SetEccentricRatio(double V) { EccentricRatio = Rnd(-6, V); }
    // Itself and its wall lines.
    void SetRoundingMode(int32_t Mode);

    void Clear();
    NUPERAKU_KEISAN_STREAMED;
};

// One storey: the seismic requirement is held once for both directions, whereas the wind
// requirement sits in DirY and DirX separately.
class TKeisanWallCompEfficData : public TKeisanRounded {
public:
    TKeisanWallCompEfficData() = default;
    TKeisanWallCompEfficData(const TKeisanWallCompEfficData&) = delete;
    TKeisanWallCompEfficData& operator=(const TKeisanWallCompEfficData&) = delete;

    std::string Formula;
    double SeismicUnitRequired = 0, SeismicRequired = 0;
    TKeisanWallCompEfficXY DirY, DirX;

    void SetFormula(const std::string& V) { Formula = V; }
    // The unit value rounds at -6 and the required total at -4, so a total recomputed from the
    // stored unit value can differ from the stored total in the last place.
    void SetSeismicUnitRequired(double V) { SeismicUnitRequired = Rnd(-6, V); }
    void SetSeismicRequired(double V) { SeismicRequired = Rnd(-4, V); }
    // Itself and both directions.
    void SetRoundingMode(int32_t Mode);

    void Clear();
    NUPERAKU_KEISAN_STREAMED;
};

class TKeisanWallCompEffic : public TKeisanRounded {
public:
    // The ranges <2, 6> and <1, 5> of the area arrays below are written out as numbers; a change
    // of this count has to be carried over to them by hand.
    static constexpr int cStoreys = 5;

    TKeisanWallCompEffic();
    TKeisanWallCompEffic(const TKeisanWallCompEffic&) = delete;
    TKeisanWallCompEffic& operator=(const TKeisanWallCompEffic&) = delete;

    double Rf = 0, K1 = 0, K2 = 0, WindUnitRequired = 0;

    // Two different indexes are in use: the diaphragm and balcony areas go by floor level 2..6,
    // the floor area for walls by storey 1..5. Level 6 has no counterpart among the storey
    // numbers, and storey 1 none among the levels.
    double GetDiaphragmArea(int64_t Level) const { return fDiaphragmArea.Get(Level); }
    double GetBalconyArea(int64_t Level) const { return fBalconyArea.Get(Level); }
    double GetFloorAreaForWalls(int64_t Storey) const { return fFloorAreaForWalls.Get(Storey); }
    void SetDiaphragmArea(int64_t Level, double V) { fDiaphragmArea.Set(Level, Rnd(-7, V)); }
    void SetBalconyArea(int64_t Level, double V) { fBalconyArea.Set(Level, Rnd(-7, V)); }
    void SetFloorAreaForWalls(int64_t Storey, double V) { fFloorAreaForWalls.Set(Storey, Rnd(-7, V)); }
    void SetRf(double V) { Rf = Rnd(-6, V); }
    void SetK1(double V) { K1 = Rnd(-6, V); }
    void SetK2(double V) { K2 = Rnd(-6, V); }
    // Stored unrounded, unlike Rf, K1 and K2.
    void SetWindUnitRequired(double V) { WindUnitRequired = V; }
    TKeisanWallCompEfficData* GetStoreyData(int64_t Storey) const {
        // Storey 1 is in slot 0 and storey 5 in slot 4. Without the check, storey 0 would give -1
        // and, after the cast, a huge index.
        CheckIndexRange(Storey, 1, cStoreys);
        return fStoreys[static_cast<size_t>(Storey - 1)].get();
    }
    // Itself, every storey, direction and wall line.
    void SetRoundingMode(int32_t Mode);

    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
    TKeisanRangeArray<2, 6> fDiaphragmArea, fBalconyArea;
    TKeisanRangeArray<1, 5> fFloorAreaForWalls;
    std::array<std::unique_ptr<TKeisanWallCompEfficData>, cStoreys> fStoreys;
};

// One wall line. The quantity and class exist twice, plain and corrected, and setting one version
// leaves the other alone, so both can be shown side by side.
class TKeisanWallLineData : public TKeisanRounded {
public:
    explicit TKeisanWallLineData(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    double Pos = 0;
    // The numbers of the walls on this line. There is no setter; the list is filled directly and
    // copied by Assign.
    TList_Longint WallIndexes;
    double WallQuantity = 0, FloorLength = 0, FloorLength60 = 0;
    uint8_t LineClass = 0;
    double CorrectedWallQuantity = 0;
    int32_t MergedInto = 0;
    uint8_t CorrectedClass = 0;
    int32_t SourceId = 0;

    void SetPos(double V) { Pos = Rnd(-6, V); }
    void SetWallQuantity(double V) { WallQuantity = Rnd(-4, V); }
    void SetFloorLength(double V) { FloorLength = Rnd(-4, V); }
    void SetFloorLength60(double V) { FloorLength60 = Rnd(-4, V); }
    void SetLineClass(uint8_t V) { LineClass = V; }
    void SetCorrectedWallQuantity(double V) { CorrectedWallQuantity = Rnd(-4, V); }
    void SetMergedInto(int32_t V) { MergedInto = V; }
    void SetCorrectedClass(uint8_t V) { CorrectedClass = V; }
    void SetSourceId(int32_t V) { SourceId = V; }
    // Every field but the rounding mode.
    void Assign(const TKeisanWallLineData& Other);

    NUPERAKU_KEISAN_STREAMED;
};

class TList_KeisanWallLineData : public TKeisanList<TKeisanWallLineData> {};

// The wall lines of the storeys, one list per storey and direction. The lists are empty after
// construction but never null unless moved from within the class.
class TKeisanWallLine : public TKeisanRounded {
public:
    static constexpr int cStoreys = 5;

    TKeisanWallLine();
    TKeisanWallLine(const TKeisanWallLine&) = delete;
    TKeisanWallLine& operator=(const TKeisanWallLine&) = delete;

    TList_KeisanWallLineData* GetListY(int64_t Storey) const { return List(fListY, Storey); }
    TList_KeisanWallLineData* GetListX(int64_t Storey) const { return List(fListX, Storey); }
    // Sets the mode of this container alone. A line rounds by its own mode, given to its
    // constructor.
    void SetRoundingMode(int32_t Mode) { RoundingMode = Mode; }

    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
    using TLists = std::array<std::unique_ptr<TList_KeisanWallLineData>, cStoreys>;
    // Shared by GetListY and GetListX, so both directions have the same range check and the same
    // shift from storey 1 to slot 0.
    static TList_KeisanWallLineData* List(const TLists& L, int64_t Storey) {
        CheckIndexRange(Storey, 1, cStoreys);
        return L[static_cast<size_t>(Storey - 1)].get();
    }
    TLists fListY, fListX;
};
