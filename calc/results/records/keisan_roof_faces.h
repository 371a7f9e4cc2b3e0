/*
 * Keeps what the calculation knows of one roof face, from its geometry and loads to the rafter,
 * joint and roofing checks, and lists such faces. Callers feed computed values through the
 * setters; some round at a fixed place under the record's mode, while others store the input as it
 * is. Wind values are arrays indexed by the part of the face, and the two omega arrays leave out
 * the last part. The list can also reduce its faces to their distinct slopes.
 */
#pragma once

// The calculation's view of a roof face: area and slope, loads, roof
// diaphragm, rafter check, rafter joints and roofing with their wind checks.

#include <cstdint>
#include <string>

#include "calc/results/parts/keisan_bend_check.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

// One roof face. The fields are public for reading and streaming; a direct write to a rounded
// field bypasses its Rnd, so use the setter.
class TKeisanRosu : public TKeisanRounded {
public:
    explicit TKeisanRosu(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    // Parts of the face in the order of the wind values: eaves, upper end of
    // a shed roof, roof face, flat roof, verge.
    enum { wpEaves, wpUpperEnd, wpRoof, wpFlatRoof, wpVerge, wpCount };

    // The key that IndexOfId searches for; it is independent of the position in the list.
    int32_t FaceIndex = 0;
    // Angle, rise and run are kept as given, so two faces of the same pitch may differ by a tiny
    // amount. CollectDistinctPairs therefore compares rise and run with a tolerance.
    double Area = 0, SlopeAngle = 0, SlopeRise = 0, SlopeRun = 0, ShapeFactorMu = 0;
    std::string FinishLoadName;
    double FinishLoad = 0;
    std::string PurlinLoadName;
    double PurlinLoad = 0, SnowLoad = 0;
    std::string DiaphragmSymbol, DiaphragmName;
    int32_t RafterEndKind = 0;
    double RafterPitch = 0, DiaphragmMultiplier = 0, SystemFactor = 0, ShearAngle = 0;
    uint8_t RafterCheck = 0;
    // A nested record that Transfer passes on as one item, between RafterCheck and the eave joint;
    // its place in that order belongs to the layout.
    TKeisanBendCheck Rafter;
    std::string EaveJointSymbol, EaveJointName;
    double EaveJointTa = 0;
    std::string PurlinJointSymbol, PurlinJointName;
    double PurlinJointTa = 0;
    std::string RoofingSymbol, RoofingName;
    double RoofingUpliftAllow = 0;
    std::array<double, wpCount> ForceCoefficient{};  // Cf
    // Sized by wpCount like ForceCoefficient, so a part added to the enum before wpCount enlarges
    // both arrays, and with them the streamed data.
    std::array<double, wpCount> UnitWindPressure{};
    double EaveOverhang = 0, UpperEndOverhang = 0;
    double OmegaD = 0;
    // Eaves, upper end, roof, flat roof (no verge).
    std::array<double, 4> OmegaW{}, Omega{};
    double EaveMoment = 0, EaveBendStress = 0;
    uint8_t EaveBendVerdict = 0;
    double UpperEndMoment = 0, UpperEndBendStress = 0;
    uint8_t UpperEndBendVerdict = 0;
    double EaveJointPullOut = 0, RidgeJointPullOut = 0;
    uint8_t EaveJointVerdict = 0;
    double PurlinJointPullOut = 0;
    uint8_t PurlinJointVerdict = 0;
    double RoofingRatio = 0;
    uint8_t RoofingVerdict = 0;

    void SetFaceIndex(int32_t V) { FaceIndex = V; }
    // Area rounds at -7 and is much finer than the loads and moments, so totals over many faces
    // lose little by it.
    void SetArea(double V) { Area = Rnd(-7, V); }
    void SetSlopeAngle(double V) { SlopeAngle = V; }
    void SetSlopeRise(double V) { SlopeRise = V; }
    void SetSlopeRun(double V) { SlopeRun = V; }
    void SetShapeFactorMu(double V) { ShapeFactorMu = Rnd(-7, V); }
    void SetFinishLoadName(const std::string& V) { FinishLoadName = V; }
    void SetFinishLoad(double V) { FinishLoad = V; }
    void SetPurlinLoadName(const std::string& V) { PurlinLoadName = V; }
    void SetPurlinLoad(double V) { PurlinLoad = V; }
    // The snow load rounds at -1, whereas the finish and purlin loads are stored unrounded.
    void SetSnowLoad(double V) { SnowLoad = Rnd(-1, V); }
    void SetDiaphragmSymbol(const std::string& V) { DiaphragmSymbol = V; }
    void SetDiaphragmName(const std::string& V) { DiaphragmName = V; }
    void SetRafterEndKind(int32_t V) { RafterEndKind = V; }
    void SetRafterPitch(double V) { RafterPitch = V; }
    void SetDiaphragmMultiplier(double V) { DiaphragmMultiplier = V; }
    void SetSystemFactor(double V) { SystemFactor = V; }
    void SetShearAngle(double V) { ShearAngle = V; }
    void SetRafterCheck(uint8_t V) { RafterCheck = V; }
    KEISAN_BEND_CHECK_ACCESSORS(Rafter, Rafter)
    void SetEaveJointSymbol(const std::string& V) { EaveJointSymbol = V; }
    void SetEaveJointName(const std::string& V) { EaveJointName = V; }
    void SetEaveJointTa(double V) { EaveJointTa = V; }
    void SetPurlinJointSymbol(const std::string& V) { PurlinJointSymbol = V; }
    void SetPurlinJointName(const std::string& V) { PurlinJointName = V; }
    void SetPurlinJointTa(double V) { PurlinJointTa = V; }
    void SetRoofingSymbol(const std::string& V) { RoofingSymbol = V; }
    void SetRoofingName(const std::string& V) { RoofingName = V; }
    void SetRoofingUpliftAllow(double V) { RoofingUpliftAllow = V; }
    // Part is one of the wp values, 0 to 4. The comma operator runs the check before the write, so
    // a wrong part does not reach the array.
    void SetForceCoefficient(int Part, double V) {
        CheckIndexRange(Part, 0, wpCount - 1), ForceCoefficient[Part] = Rnd(-6, V);
    }
    // Same parts as the force coefficient, but rounded at -3 instead of -6.
    void SetUnitWindPressure(int Part, double V) {
        CheckIndexRange(Part, 0, wpCount - 1), UnitWindPressure[Part] = Rnd(-3, V);
    }
    void SetEaveOverhang(double V) { EaveOverhang = Rnd(-3, V); }
    void SetUpperEndOverhang(double V) { UpperEndOverhang = Rnd(-3, V); }
    void SetOmegaD(double V) { OmegaD = Rnd(-6, V); }
    // Only 0 to 3 are accepted: wpEaves to wpFlatRoof match the array positions, while wpVerge is
    // 4 and fails the check. An entry added to the enum ahead of wpFlatRoof would break this
    // match.
    void SetOmegaW(int Part, double V) { CheckIndexRange(Part, 0, 3), OmegaW[Part] = Rnd(-6, V); }
    void SetOmega(int Part, double V) { CheckIndexRange(Part, 0, 3), Omega[Part] = Rnd(-6, V); }
    void SetEaveMoment(double V) { EaveMoment = Rnd(-1, V); }
    // Stress keeps three places more than the moment (-4 against -1). A stress should come from
    // the unrounded moment, not from the stored EaveMoment.
    void SetEaveBendStress(double V) { EaveBendStress = Rnd(-4, V); }
    // Verdicts are plain numbers from the caller. Changing a moment or stress afterwards does not
    // update them; set both again.
    void SetEaveBendVerdict(uint8_t V) { EaveBendVerdict = V; }
    void SetUpperEndMoment(double V) { UpperEndMoment = Rnd(-1, V); }
    void SetUpperEndBendStress(double V) { UpperEndBendStress = Rnd(-4, V); }
    void SetUpperEndBendVerdict(uint8_t V) { UpperEndBendVerdict = V; }
    void SetEaveJointPullOut(double V) { EaveJointPullOut = Rnd(-3, V); }
    void SetRidgeJointPullOut(double V) { RidgeJointPullOut = Rnd(-3, V); }
    void SetEaveJointVerdict(uint8_t V) { EaveJointVerdict = V; }
    // The pull-out values round at -3, while the Ta values they stand beside in this record are
    // unrounded.
    void SetPurlinJointPullOut(double V) { PurlinJointPullOut = Rnd(-3, V); }
    void SetPurlinJointVerdict(uint8_t V) { PurlinJointVerdict = V; }
    // Set separately from RoofingUpliftAllow and the wind pressures; a change to those leaves the
    // stored ratio as it was.
    void SetRoofingRatio(double V) { RoofingRatio = Rnd(-4, V); }
    void SetRoofingVerdict(uint8_t V) { RoofingVerdict = V; }

    NUPERAKU_KEISAN_STREAMED;
};

// The roof faces of the calculation. Neither method below changes the list: the slopes are sorted
// in a local copy.
class TList_KeisanRosu : public TKeisanList<TKeisanRosu> {
public:
    int32_t IndexOfId(int32_t FaceIndex) const;
    // The distinct slopes (rise and run equal within 1e-4 count once),
    // ordered by rise, then run. Each array holds High + 1 entries; writing
    // past it is a range error. Returns the number of slopes.
    int32_t CollectDistinctPairs(double* Rise, int32_t RiseHigh, double* Run, int32_t RunHigh, double* Angle,
                                 int32_t AngleHigh) const;
};
