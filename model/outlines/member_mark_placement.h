#pragma once

#include "geometry/vector_math.h"
#include "platform/types.h"

struct TDrawParam;

// Where the text and the marks of a member are drawn in the plan, so that
// the designer can pick a member by them. The placement itself is the plan
// drawing's; it installs these services at start-up. Without them nothing
// is placed and every answer is False.

enum class TMarkSwitch : uint8_t {
    JointMarks,      // point-member hardware marks
    EndMarks,        // line-member end marks
    RoofFaceLabels,
    MachiningMarks,  // intermediate machining marks
};

class IMemberMarkDrawing {
public:
    virtual ~IMemberMarkDrawing() = default;
    // The per-kind switch of the drawing parameters.
    virtual bool SwitchOn(const TDrawParam& Params, Byte Kind, TMarkSwitch Switch) = 0;
    // The drawing key of the parameters (the key of stored label positions).
    virtual Byte DrawKey(const TDrawParam& Params) = 0;
    // Mark symbol and pattern of the element's kind (0 when it has none).
    virtual Integer MemberMarkByOfsID(Integer OfsID) = 0;
    // DrawMemberTextByOfsID, DrawHardwareMarks, DrawHardwareMarksDebug and
    // DrawHardwareMarks2: True when something was placed.
    virtual bool PlaceMemberText(Integer OfsID, Integer Mark, Integer CallerValue, TPoint2D& P1, TPoint2D& P2,
                                 TPoint2D& P3, const TDrawParam& Params) = 0;
    virtual bool PlacePointMarks(Integer OfsID, Integer Mark, TPoint2D& P1, TPoint2D& P2, TPoint2D& P3,
                                 const TDrawParam& Params) = 0;
    virtual bool PlaceEndMarks(Integer OfsID, Integer Mark, Byte End, Double Angle, TPoint2D& P1, TPoint2D& P2,
                               TPoint2D& P3, const TDrawParam& Params) = 0;
    virtual bool PlaceMachiningMarks(Integer OfsID, Integer Mark, TPoint2D& P1, TPoint2D& P2, TPoint2D& P3,
                                     const TDrawParam& Params) = 0;
};
void SetMemberMarkDrawing(IMemberMarkDrawing* drawing);

// Label kinds: the member's text, its joint and hardware marks, its
// intermediate machining marks. Reverse 1 takes a line member's far end.
constexpr Byte kLabelMemberText = 0;
constexpr Byte kLabelEndMarks = 1;
constexpr Byte kLabelMachiningMarks = 2;
// PointMark becomes 1 after point or machining marks, 0 after end marks.
bool MemberMarkPlacement(Integer OfsID, Integer CallerValue, Byte Reverse, Byte& PointMark, TPoint2D& P1,
                         TPoint2D& P2, TPoint2D& P3, const TDrawParam& Params, Byte LabelKind);

// The label point of a roof face: its stored drawing position (True only
// when that is shown), else the mean of its outline points.
bool RoofFaceLabelPoint(Integer OfsID, const TDrawParam& Params, TPoint2D& Out);
