/*
 * Stores the wind figures of a building, with one set of scalars for the whole and a child record
 * for each of four faces holding values per storey. Setters round most figures as they are stored,
 * using the mode of the record they belong to. The building record owns its faces and creates them
 * with its own mode, and SetRoundingMode keeps the five records in step. Set the mode before
 * filling in values, since a later change affects only what is stored after it.
 */
#pragma once

// The wind-pressure figures of one building and of its four faces
// ("Ｙ(+)", "Ｘ(-)", "Ｙ(-)", "Ｘ(+)", index 0..3).

#include <array>
#include <cstdint>
#include <memory>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

// Holds four figures for each storey of one face. Storeys count from 1 to 5, not from 0, and the
// getters and setters pass the number on unchanged.
class TKeisanWindMenData : public TKeisanRounded {
public:
    using TStoreys = TKeisanRangeArray<1, 5>;

    explicit TKeisanWindMenData(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    double GetHeightZ(int64_t Storey) const { return fHeightZ.Get(Storey); }
    double GetKz(int64_t Storey) const { return fKz.Get(Storey); }
    double GetVerticalCf(int64_t Storey) const { return fVerticalCf.Get(Storey); }
    double GetWindBeamCf(int64_t Storey) const { return fWindBeamCf.Get(Storey); }
    // Heights are rounded at digit -4 and the three coefficients below at -6. The rounding happens
    // before storing, so the getters return the rounded figure.
    void SetHeightZ(int64_t Storey, double V) { fHeightZ.Set(Storey, Rnd(-4, V)); }
    void SetKz(int64_t Storey, double V) { fKz.Set(Storey, Rnd(-6, V)); }
    void SetVerticalCf(int64_t Storey, double V) { fVerticalCf.Set(Storey, Rnd(-6, V)); }
    void SetWindBeamCf(int64_t Storey, double V) { fWindBeamCf.Set(Storey, Rnd(-6, V)); }

    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
    TStoreys fHeightZ, fKz, fVerticalCf, fWindBeamCf;
};

// Groups the building's scalars with its faces. The scalars are public, so assigning one directly
// skips the rounding in its setter.
class TKeisanWindCa : public TKeisanRounded {
public:
    // Sets the size of the face array and the upper bound in GetFaceData, so faces 0 to 3 are
    // valid.
    static constexpr int cFaceCount = 4;

    explicit TKeisanWindCa(int32_t Mode = 0);
    // The faces are held by unique_ptr and so cannot be copied member by member. Pass the record
    // by reference.
    TKeisanWindCa(const TKeisanWindCa&) = delete;
    TKeisanWindCa& operator=(const TKeisanWindCa&) = delete;

    double MeanHeightH = 0, TerrainZb = 0, TerrainZg = 0, TerrainAlpha = 0, GustFactorGf = 0;
    double FactorEr = 0, FactorE = 0, VelocityPressure = 0, Cpi = 0;
    double RoofCpeWindwardPos = 0, RoofCpeWindwardNeg = 0, RoofCpeLeeward = 0, RoofCf = 0;
    double WallCpeWindward = 0, WallCpeLeeward = 0, PeakCpe = 0, PeakCpi = 0, PeakCf = 0;
    double MeanZb = 0, MeanZg = 0, MeanAlpha = 0, MeanEr = 0, MeanVelocityPressure = 0;
    double RoofingWindPressure = 0;

    // This setter keeps the value as given, as do those for Cpi, RoofCpeLeeward, the two wall
    // coefficients, PeakCpe, PeakCpi and MeanAlpha. The others round.
    void SetMeanHeightH(double V) { MeanHeightH = V; }
    void SetTerrainZb(double V) { TerrainZb = Rnd(-1, V); }
    void SetTerrainZg(double V) { TerrainZg = Rnd(-1, V); }
    void SetTerrainAlpha(double V) { TerrainAlpha = Rnd(-4, V); }
    void SetGustFactorGf(double V) { GustFactorGf = Rnd(-4, V); }
    void SetFactorEr(double V) { FactorEr = Rnd(-5, V); }
    void SetFactorE(double V) { FactorE = Rnd(-6, V); }
    void SetVelocityPressure(double V) { VelocityPressure = Rnd(-4, V); }
    void SetCpi(double V) { Cpi = V; }
    void SetRoofCpeWindwardPos(double V) { RoofCpeWindwardPos = Rnd(-6, V); }
    void SetRoofCpeWindwardNeg(double V) { RoofCpeWindwardNeg = Rnd(-6, V); }
    void SetRoofCpeLeeward(double V) { RoofCpeLeeward = V; }
    void SetRoofCf(double V) { RoofCf = Rnd(-6, V); }
    void SetWallCpeWindward(double V) { WallCpeWindward = V; }
    void SetWallCpeLeeward(double V) { WallCpeLeeward = V; }
    void SetPeakCpe(double V) { PeakCpe = V; }
    void SetPeakCpi(double V) { PeakCpi = V; }
    void SetPeakCf(double V) { PeakCf = Rnd(-6, V); }
    void SetMeanZb(double V) { MeanZb = Rnd(-1, V); }
    void SetMeanZg(double V) { MeanZg = Rnd(-1, V); }
    // Not rounded, while TerrainAlpha is rounded at digit -4, so the same input can be stored as
    // two different numbers.
    void SetMeanAlpha(double V) { MeanAlpha = V; }
    void SetMeanEr(double V) { MeanEr = Rnd(-5, V); }
    void SetMeanVelocityPressure(double V) { MeanVelocityPressure = Rnd(-4, V); }
    void SetRoofingWindPressure(double V) { RoofingWindPressure = Rnd(-4, V); }

    // The pointer stays owned by this record and must not be deleted by the caller. Faces count
    // from 0, unlike storeys, which count from 1.
    TKeisanWindMenData* GetFaceData(int64_t Face) const;
    // On itself and on the four faces.
    void SetRoundingMode(int32_t Mode);

    // Every value to 0, of the faces too; the rounding modes stay.
    void Clear();
    NUPERAKU_KEISAN_STREAMED;

private:
    // The 24 scalars in stream order, of a const or a non-const record.
    template <class Self>
    static auto Scalars(Self& R) {
        // Both Clear and Transfer walk this array, so a scalar missing from it is neither reset
        // nor streamed. Moving an entry changes the stream layout. The elements are pointers to
        // double, or to const double for a const record, and the array type is deduced from them,
        // so a field of another type cannot be added here.
        return std::array{&R.MeanHeightH,        &R.TerrainZb,          &R.TerrainZg,       &R.TerrainAlpha,
                          &R.GustFactorGf,       &R.FactorEr,           &R.FactorE,         &R.VelocityPressure,
                          &R.Cpi,                &R.RoofCpeWindwardPos, &R.RoofCpeWindwardNeg, &R.RoofCpeLeeward,
                          &R.RoofCf,             &R.WallCpeWindward,    &R.WallCpeLeeward,  &R.PeakCpe,
                          &R.PeakCpi,            &R.PeakCf,             &R.MeanZb,          &R.MeanZg,
                          &R.MeanAlpha,          &R.MeanEr,             &R.MeanVelocityPressure,
                          &R.RoofingWindPressure};
    }
    std::array<std::unique_ptr<TKeisanWindMenData>, cFaceCount> fFaces;
};
