/*
 * Holds one wall's figures for the calculation, and a list of such walls that can be searched by
 * the model wall's index. Values come in through setters: some store what they get, others round
 * it first with the record's mode, so later steps read the rounded figure. Values that depend on
 * direction sit in private arrays behind getters and setters made by one macro, which check the
 * index before touching the array. Data for the two faces is kept in field pairs ending in 1 and
 * 2, and SwapSides exchanges most of these pairs. The rounding mode has to be in place before the
 * setters run, because a stored value is not rounded again when the mode changes.
 */
#pragma once

// The calculation's view of a wall: geometry, frame, finishes, panels and
// braces, and the multipliers, quantities, capacities and stiffnesses per
// direction (0 own, 1 Y, 2 X) and per sense of the force.

#include <array>
#include <cstdint>
#include <string>

#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/basics/keisan_stream.h"
#include "calc/results/basics/keisan_transfer.h"

// A wall panel's wall type: the one for 大壁 (its face joins the wall's faces).
constexpr int32_t kPanelWallOhkabe = 1;

// Strength kinds of a calculation wall's face (耐力種類; StrengthKind1, StrengthKind2).
enum TFaceStrengthKind : uint8_t {
    // The numbers go unchanged into the uint8_t fields StrengthKind1 and StrengthKind2, so
    // changing one changes the meaning of values already stored.
    kStrengthBearing = 0,       // 耐力
    kStrengthQuasiBearing = 1,  // 準耐力
    kStrengthSpandrel = 2,      // 腰壁等
    kStrengthNonBearing = 3,    // 非耐力
};

// The scalar fields are public, so writing to one directly skips the rounding its setter does. Use
// the setter wherever the result must match the other stored figures.
class TKeisanWall : public TKeisanRounded {
public:
    using TDirs = std::array<double, 3>;

    explicit TKeisanWall(int32_t Mode = 0) : TKeisanRounded(Mode) {}

    // The model wall's index, by which IndexOfId finds the entry. It is separate from the entry's
    // position in the list, and the two need not agree.
    int32_t WallIndex = 0;
    std::string FrameName;
    double FrameLoad = 0;
    std::string FinishName1;
    double FinishLoad1 = 0;
    std::string FinishName2;
    double FinishLoad2 = 0;
    // Per-face values come in pairs told apart by the final 1 or 2. A new pair that belongs to the
    // face also has to be handled in SwapSides, or it stays behind when the faces trade places.
    std::string PanelSymbol1, PanelName1;
    double PanelMult1 = 0, PanelConvMult1 = 0, PanelMinWidth1 = 0, PanelMaxHWRatio1 = 0, PanelShearAngle1 = 0;
    std::string PanelSymbol2, PanelName2;
    double PanelMult2 = 0, PanelConvMult2 = 0, PanelMinWidth2 = 0, PanelMaxHWRatio2 = 0, PanelShearAngle2 = 0;
    double PanelNailFactor1 = 0, PanelNailFactor2 = 0;
    int32_t PanelWallType1 = 0, PanelWallType2 = 0, PanelClass1 = 0, PanelClass2 = 0;
    double BraceVolume = 0, BraceDensity = 0, BraceLoad = 0, BraceHWRatio = 0;
    uint8_t BraceInvalid = 0;
    std::string BraceMultName;
    double BraceMult = 0, BraceMultComp = 0, BraceMultTens = 0;
    std::string BraceJointSpec;
    double StartX = 0, StartY = 0, EndX = 0, EndY = 0;
    double Length = 0, StoreyHWRatio = 0, UpperH = 0, LowerH = 0, UpperArea = 0, LowerArea = 0;
    double ClearHeight = 0, TopToTopHeight = 0, CentreHeight = 0, UpperLoad = 0, LowerLoad = 0;
    double PanelHeight1 = 0, PanelHeight2 = 0, PanelEffHeight1 = 0, PanelEffHeight2 = 0;
    // Both start at 0, which is kStrengthBearing, so a face whose kind was never set reads as
    // bearing and not as unknown.
    uint8_t StrengthKind1 = 0, StrengthKind2 = 0;
    // SwapSides leaves the two effective multipliers where they are. After a swap, PanelEffMult1
    // therefore still holds the figure stored for the panel that is now on face 2, until it is set
    // again.
    double PanelEffMult1 = 0, PanelEffMult2 = 0, WallMult46 = 0, WallMultN = 0, WallMultPerf = 0;
    double ShearAnglePlus = 0, ShearAngleMinus = 0, BeamStiffRedPlus = 0, BeamStiffRedMinus = 0;
    // Working values of the multiplier phase; never written to the file.
    uint8_t JoinCandidate1 = 0, JoinCandidate2 = 0;

    void SetWallIndex(int32_t V) { WallIndex = V; }
    void SetFrameName(const std::string& V) { FrameName = V; }
    void SetFrameLoad(double V) { FrameLoad = V; }
    void SetFinishName1(const std::string& V) { FinishName1 = V; }
    void SetFinishLoad1(double V) { FinishLoad1 = V; }
    void SetFinishName2(const std::string& V) { FinishName2 = V; }
    void SetFinishLoad2(double V) { FinishLoad2 = V; }
    void SetPanelSymbol1(const std::string& V) { PanelSymbol1 = V; }
    void SetPanelName1(const std::string& V) { PanelName1 = V; }
    void SetPanelMult1(double V) { PanelMult1 = V; }
    void SetPanelConvMult1(double V) { PanelConvMult1 = V; }
    void SetPanelMinWidth1(double V) { PanelMinWidth1 = V; }
    void SetPanelMaxHWRatio1(double V) { PanelMaxHWRatio1 = V; }
    void SetPanelShearAngle1(double V) { PanelShearAngle1 = V; }
    void SetPanelSymbol2(const std::string& V) { PanelSymbol2 = V; }
    void SetPanelName2(const std::string& V) { PanelName2 = V; }
    void SetPanelMult2(double V) { PanelMult2 = V; }
    void SetPanelConvMult2(double V) { PanelConvMult2 = V; }
    void SetPanelMinWidth2(double V) { PanelMinWidth2 = V; }
    void SetPanelMaxHWRatio2(double V) { PanelMaxHWRatio2 = V; }
    void SetPanelShearAngle2(double V) { PanelShearAngle2 = V; }
    void SetPanelNailFactor1(double V) { PanelNailFactor1 = V; }
    void SetPanelNailFactor2(double V) { PanelNailFactor2 = V; }
    void SetPanelWallType1(int32_t V) { PanelWallType1 = V; }
    void SetPanelWallType2(int32_t V) { PanelWallType2 = V; }
    void SetPanelClass1(int32_t V) { PanelClass1 = V; }
    void SetPanelClass2(int32_t V) { PanelClass2 = V; }
    // The volume is rounded at digit -1 and the load at digit -3, while the density is kept as
    // given. Multiplying the stored volume by the density need not give the stored load exactly.
    void SetBraceVolume(double V) { BraceVolume = Rnd(-1, V); }
    void SetBraceDensity(double V) { BraceDensity = V; }
    void SetBraceLoad(double V) { BraceLoad = Rnd(-3, V); }
    void SetBraceHWRatio(double V) { BraceHWRatio = Rnd(-4, V); }
    void SetBraceInvalid(uint8_t V) { BraceInvalid = V; }
    void SetBraceMultName(const std::string& V) { BraceMultName = V; }
    void SetBraceMult(double V) { BraceMult = V; }
    void SetBraceMultComp(double V) { BraceMultComp = V; }
    void SetBraceMultTens(double V) { BraceMultTens = V; }
    void SetBraceJointSpec(const std::string& V) { BraceJointSpec = V; }
    void SetStartX(double V) { StartX = V; }
    void SetStartY(double V) { StartY = V; }
    void SetEndX(double V) { EndX = V; }
    void SetEndY(double V) { EndY = V; }
    // Length is rounded on entry, but the start and end coordinates above are kept as given. Code
    // that needs the stored length should read it here and not work it out again from the
    // coordinates.
    void SetLength(double V) { Length = Rnd(-3, V); }
    void SetStoreyHWRatio(double V) { StoreyHWRatio = Rnd(-4, V); }
    void SetUpperH(double V) { UpperH = Rnd(-3, V); }
    void SetLowerH(double V) { LowerH = Rnd(-3, V); }
    // Areas keep digit -7 although the heights beside them keep only digit -3, so an area computed
    // again from the stored heights can differ from the stored area.
    void SetUpperArea(double V) { UpperArea = Rnd(-7, V); }
    void SetLowerArea(double V) { LowerArea = Rnd(-7, V); }
    void SetClearHeight(double V) { ClearHeight = Rnd(-1, V); }
    void SetTopToTopHeight(double V) { TopToTopHeight = Rnd(-1, V); }
    void SetCentreHeight(double V) { CentreHeight = Rnd(-1, V); }
    void SetUpperLoad(double V) { UpperLoad = Rnd(-3, V); }
    void SetLowerLoad(double V) { LowerLoad = Rnd(-3, V); }
    void SetPanelHeight1(double V) { PanelHeight1 = Rnd(-1, V); }
    void SetPanelHeight2(double V) { PanelHeight2 = Rnd(-1, V); }
    // Face 1 always rounds half up, face 2 with the record's mode: stored
    // results depend on the difference.
    void SetPanelEffHeight1(double V) {
        // The result of this call is not used. The mode that decides the rounding is the 0 passed
        // on the next line.
        RoundingModeByte(RoundingMode);
        // The arguments are digit -1, mode 0 and the value. Calling Rnd(-1, V) here, as face 2
        // does, would give the same result only for records whose own mode rounds the value the
        // same way.
        PanelEffHeight1 = static_cast<double>(RoundByMode(-1, 0, V));
    }
    void SetPanelEffHeight2(double V) { PanelEffHeight2 = Rnd(-1, V); }
    void SetStrengthKind1(uint8_t V) { StrengthKind1 = V; }
    void SetStrengthKind2(uint8_t V) { StrengthKind2 = V; }
    void SetPanelEffMult1(double V) { PanelEffMult1 = Rnd(-4, V); }
    void SetPanelEffMult2(double V) { PanelEffMult2 = Rnd(-4, V); }
    void SetWallMult46(double V) { WallMult46 = Rnd(-4, V); }
    void SetWallMultN(double V) { WallMultN = Rnd(-4, V); }
    void SetWallMultPerf(double V) { WallMultPerf = Rnd(-4, V); }
    void SetShearAnglePlus(double V) { ShearAnglePlus = Rnd(-3, V); }
    void SetShearAngleMinus(double V) { ShearAngleMinus = Rnd(-3, V); }
    // The two beam stiffness reductions are stored unrounded, unlike the shear angles just above,
    // which are rounded at digit -3.
    void SetBeamStiffRedPlus(double V) { BeamStiffRedPlus = V; }
    void SetBeamStiffRedMinus(double V) { BeamStiffRedMinus = V; }

// Makes a getter and a rounding setter for one array. The name is pasted after an f, so a matching
// private field must exist: WallQty46 with -3 gives GetWallQty46 and SetWallQty46, and
// SetWallQty46(1, V) stores Rnd(-3, V) in fWallQty46[1]. The macro is undefined after its last use
// so it does not leak into files that include this header.
#define KEISAN_WALL_DIR_ARRAY(Name, Digit)                   \
    double Get##Name(int I) const { return At(f##Name, I); } \
    void Set##Name(int I, double V) { At(f##Name, I) = Rnd(Digit, V); }
    // Multipliers are kept at digit -4, the apportion ratio at -6, and the quantities, capacities
    // and stiffnesses at -3. Changing a digit changes the stored figure and whatever is computed
    // from it.
    KEISAN_WALL_DIR_ARRAY(BraceEqMultPlus, -4)
    KEISAN_WALL_DIR_ARRAY(BraceEqMultMinus, -4)
    KEISAN_WALL_DIR_ARRAY(ApportionRatio, -6)
    KEISAN_WALL_DIR_ARRAY(WallMultPlus, -4)
    KEISAN_WALL_DIR_ARRAY(WallMultMinus, -4)
    KEISAN_WALL_DIR_ARRAY(WallQty46, -3)
    KEISAN_WALL_DIR_ARRAY(WallQtyPerf, -3)
    KEISAN_WALL_DIR_ARRAY(WallQtyPlus, -3)
    KEISAN_WALL_DIR_ARRAY(WallQtyMinus, -3)
    KEISAN_WALL_DIR_ARRAY(AllowShearDQaPlus, -3)
    KEISAN_WALL_DIR_ARRAY(AllowShearDQaMinus, -3)
    KEISAN_WALL_DIR_ARRAY(AllowCapPlus, -3)
    KEISAN_WALL_DIR_ARRAY(AllowCapMinus, -3)
    KEISAN_WALL_DIR_ARRAY(EffAllowCapPlus, -3)
    KEISAN_WALL_DIR_ARRAY(EffAllowCapMinus, -3)
    KEISAN_WALL_DIR_ARRAY(EffShearStiffPlus, -3)
    KEISAN_WALL_DIR_ARRAY(EffShearStiffMinus, -3)
#undef KEISAN_WALL_DIR_ARRAY

    // Exchanges the face-1 and face-2 values (finishes, panels, heights,
    // strength kinds, join flags); the effective multipliers and the
    // per-direction values stay.
    void SwapSides();

    NUPERAKU_KEISAN_STREAMED;

private:
    // The comma operator runs the index check first and then yields the element, so indices 0, 1
    // and 2 pass and 3 is out of range. This overload returns a reference because the setters
    // assign through it; the const one returns a copy for the getters.
    static double& At(TDirs& A, int I) { return CheckIndexRange(I, 0, 2), A[static_cast<size_t>(I)]; }
    static double At(const TDirs& A, int I) { return CheckIndexRange(I, 0, 2), A[static_cast<size_t>(I)]; }
    // The thirteen arrays written together, in file order.
    std::array<TDirs*, 13> MainArrays();
    // The class has seventeen direction arrays, so four of them are outside this group. The
    // pointers lead into this record and are valid only as long as it lives.
    std::array<const TDirs*, 13> MainArrays() const;

    // The empty braces set all three directions to 0, so a direction that was never computed reads
    // as 0.
    TDirs fBraceEqMultPlus{}, fBraceEqMultMinus{}, fApportionRatio{}, fWallMultPlus{}, fWallMultMinus{};
    TDirs fWallQty46{}, fWallQtyPerf{}, fWallQtyPlus{}, fWallQtyMinus{};
    TDirs fAllowShearDQaPlus{}, fAllowShearDQaMinus{}, fAllowCapPlus{}, fAllowCapMinus{};
    TDirs fEffAllowCapPlus{}, fEffAllowCapMinus{}, fEffShearStiffPlus{}, fEffShearStiffMinus{};
};

// A caller has to test the result of IndexOfId for -1 before using it as a position. The position
// is good only until the list is changed.
class TList_KeisanWall : public TKeisanList<TKeisanWall> {
public:
    // The position of the model wall's entry, -1 when none.
    int32_t IndexOfId(int32_t WallIndex) const;
};
