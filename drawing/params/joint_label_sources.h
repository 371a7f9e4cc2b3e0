#pragma once

#include "model/tables/joint_records.h"

#include <memory>
#include <string>

#include "drawing/params/draw_params.h"
#include "geometry/vector_math.h"
#include "model/tables/element_bases.h"
#include "platform/types.h"

class TList_MetalData;

// What the joint, hardware and bolt labels read, shared by their pixel
// layout (the picking) and their drawing in world coordinates.

// Where the user moved a label (TList_DrawPosi): Kind 1 joint labels, 2
// bolts; EndIndex 0 or 1. A missing entry is shown and not moved.
struct TMovedLabel {
    bool Shown = true;
    bool BaseMoved = false;
    TPoint2D Base;
    bool TextGiven = false;
    TPoint2D Text;
};
TMovedLabel FindMovedLabel(Integer OfsID, const TDrawParam& DrawParam, Byte Kind, Byte EndIndex);

// Name of hardware Code in a hardware master list (empty when none).
std::string MetalNameOfCode(const std::unique_ptr<TList_MetalData>& List, double Code);
// The hardware name of a hardware joint (beam or column hardware list);
// empty for a joint of any other kind or none.
std::string JointHardwareName(const BuildingModel& Building, Integer Joint, bool BeamList);
// The label of a joint: the hardware's name for a hardware joint (beam or
// column hardware list), else the joint's own label text and side.
std::string JointLabelOf(const BuildingModel& Building, Integer Joint, bool BeamList, double Angle, ShortInt& SideX,
                         ShortInt& SideY);
// The attribute word of the element at OfsID in the building.
Integer MemberAttrOf(const BuildingModel& Building, Integer OfsID);

// Element addresses of bolts: this base plus the bolt number.
constexpr Integer cBoltBase = OfsBaseValue(kBaseBolt);

// The bolt record behind a bolt address and the text of its label (the
// hardware name for code 1, else the joint-code name); false for no such
// bolt or a kind that carries no label (codes 0, 31, 44, 45, 62).
bool BoltLabelSource(const BuildingModel& Building, Integer OfsID, TBoltRec& Bolt, std::string& Text);
