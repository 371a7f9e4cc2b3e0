#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/shapes/drawing_styles.h"
#include "geometry/vector_math.h"
#include "platform/graphics.h"
#include "platform/types.h"

class BuildingModel;
class TExCanvas;
class TQPaintBox;

// Texts that elements carry on the plan: a drawing item names a drawing
// type whose template is filled with the element's values and laid out
// beside the element, with an optional leader.

// The drawing-type list of the main window: the comma text "k,template,m"
// of a registered type number. Installed by the editor; none installed or
// no such type: false.
using TDrawingTypeLookup = std::function<bool(int32_t TypeNumber, std::string& CommaText)>;
void SetDrawingTypeLookup(TDrawingTypeLookup Lookup);

// Fills the template of drawing type TypeNumber with Values: LineAlign =
// k + 1, FrameKind = m, Text the template with every placeholder replaced.
// False when the type is not registered.
bool ExpandDrawingType(int32_t TypeNumber, const TDrawSize& Values, int32_t& LineAlign, std::string& Text,
                       int32_t& FrameKind);

// The placeholders in the order they are replaced, and the TDrawSize text
// (0-based) each one takes: the record's order differs for the first nine.
extern const char* const cDrawSizePlaceholders[36];
extern const int cDrawSizeFieldOf[36];

// Base point and text angle on a member axis S->E: the angle is turned to
// read upright (from 180° on; with SecondForm from above 90° up to 270°)
// and the ends exchanged with it. AnchorChoice 1 the start, 2 the end,
// other the middle.
void MemberTextAxisBase(const TPoint2D& S, const TPoint2D& E, int32_t AnchorChoice, bool SecondForm,
                        TPoint2D& Base, double& Angle);

// Expands Item's drawing type with Values and lays it out from Base (see
// the layout modes of the text items: 1 along the member, 2 level with a
// leader, 3 turned with a leader, other level). False when nothing is
// drawn (type not registered, empty text).
bool DrawMemberLabel(TExCanvas& Canvas, TQPaintBox* PaintBox, TColor Colour, double Scale,
                     const TDrawPtnParam& Item, const TPoint2D& Base, double Angle, const TDrawSize& Values,
                     TPoint2D& BaseUsed, TPoint2D& End1, TPoint2D& End2, bool& HasLeader, bool Draw,
                     bool UseGiven, const TPoint2D& Given, uint8_t Alignment, bool Upright);

// A text beside Point (HorzSide, VertSide -1, 0, +1), turned by Angle,
// Height × Scale high; LeftEnd and RightEnd are the ends of its baseline.
// An empty FontName keeps the canvas font.
void DrawMarkedText(TExCanvas& Canvas, const std::string& Text, TColor Colour, double Scale, double Height,
                    const TPoint2D& Point, double Angle, int32_t HorzSide, int32_t VertSide, TPoint2D& LeftEnd,
                    TPoint2D& RightEnd, bool Draw, const std::string& FontName);
void DrawMemberTextPlain(TExCanvas& Canvas, const std::string& Text, TColor Colour, double Scale, double Height,
                         const TPoint2D& Point, double Angle, int32_t HorzSide, int32_t VertSide,
                         const TDrawPtnParam* Pattern, const std::string& FontName);
void DrawMarkedTextInt(TExCanvas& Canvas, const std::string& Text, TColor Colour, double Scale, int32_t Height,
                       const TPoint2D& Point, double Angle, int32_t HorzSide, int32_t VertSide,
                       const std::string& FontName);

// What the per-kind text needs from above and beside plan drawing: item N
// of the current drawing pattern (the main window) and an element's values
// for the placeholders (the model's member labels). Either missing: no text.
struct TMemberTextSources {
    std::function<bool(int32_t ItemNo, TDrawPtnParam& Item)> PatternItem;
    std::function<bool(const BuildingModel& Building, Integer OfsID, TDrawSize& Values)> LabelText;
};
void SetMemberTextSources(TMemberTextSources Sources);

// The text of drawing item ItemNo for the element at OfsID, at the point and
// angle its kind gives, unless the user moved it (slot Slot). False when the
// item is hidden or nothing is drawn; true without drawing for a hidden
// moved text and for an address of a kind that carries no text. Kinds whose
// tables are not served yet (the roof tables, foundations, wall framing,
// insulation and boards, adjustment items) give false.
bool DrawMemberTextByOfsID(BuildingModel& Building, TExCanvas& Canvas, TQPaintBox* PaintBox, TColor Colour,
                           double Scale, int32_t Slot, int32_t ItemNo, Integer OfsID, TPoint2D& Base, TPoint2D& End1,
                           TPoint2D& End2, bool& HasLeader, bool Draw);

// The storey a member text's moved position is stored for (the second
// value of its drawing-position key); false for an address of a kind that
// carries no text here.
bool MemberTextStorey(BuildingModel& Building, Integer OfsID, Byte& Storey);
