#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/shapes/drawing_styles.h"
#include "platform/types.h"

class BuildingModel;

// The values of the label placeholders of one element ("%W%", "%L%", ...).
struct TMemberLabelTexts {
    std::string W, H, L, Drop, WName, Area, WallMult, SlopeNum, SlopeDen, Finish, EaveShape, MachNo, MachNo3,
        Floor, Designation, Height, LintelClear, SillClear, MullionClear, SweepOut, RoofTopThick, RoofBottomThick,
        Code, Grade, Pitch, Symbol, Index, WallMult46, WallMultN, WallMultPerf, Mult, WallMultPM, VertLoad,
        ShearDQa, FLHeight, T;
};

// Clears all texts and fills them for the element at the address.
void MemberLabelText(const BuildingModel& Building, Integer OfsID, TMemberLabelTexts& Texts);
// The texts in the order of the TDrawSize record.
TDrawSize ToDrawSize(const TMemberLabelTexts& Texts);

// The first wall framing member of the opening with the framing kind (1
// lintel, 2 window sill, 3 mullion): its three material codes and 1-based
// index. False (index 0, codes unchanged) when there is none.
bool FindFramingOfOpening(const BuildingModel& Building, Integer OpeningID, Byte FramingKind, Integer& Code1,
                          Integer& Code2, Integer& Code3, Integer& Index);

// Material grade name of a code: the first two "?"-separated parts of its
// name in the grade sheet, joined by a blank; empty for an unknown code.
std::string MaterialGradeName(Integer Code);

// The calculation results the label texts show, as the calculation layer
// installs them (records found by the element's record index).
struct TCalcMultResult {  // a room or a roof face
    std::string Symbol;
    Double Mult = 0;
};
struct TCalcWallResult {
    std::string Symbol1, Symbol2;
    Double Mult46 = 0, MultN = 0, MultPerf = 0;
    // By direction index: 0 the wall's own direction, 1 Y, 2 X.
    std::array<Double, 3> MultPlus{}, MultMinus{}, DQaPlus{}, DQaMinus{};
};
class IModelCalcResultsView {
public:
    virtual ~IModelCalcResultsView() = default;
    virtual bool Calculated() = 0;
    // Calculated on the plan as it stands, not stale: what the run derived
    // from the plan is still the plan's.
    virtual bool Current() = 0;
    virtual bool FindRoom(Integer index, TCalcMultResult& r) = 0;
    virtual bool FindRoofFace(Integer index, TCalcMultResult& r) = 0;
    virtual bool FindWall(Integer index, TCalcWallResult& r) = 0;
    virtual int32_t CalcMethod() = 0;  // TKeisanBuild's method value
};
// Installed view (not owned); nullptr: no results, no calculation texts.
void SetModelCalcResultsView(IModelCalcResultsView* view);
IModelCalcResultsView* ModelCalcResultsView();
