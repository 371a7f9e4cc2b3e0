#pragma once

#include <cstdint>

#include "platform/graphics.h"
#include "platform/types.h"

class BuildingModel;
struct TDrawParam;
class TExCanvas;

// Selection marks, end marks, redraw of one element by its address, member
// colours and the colour entry and styles of every element type. Drawing
// happens only with an installed plan drawing, a canvas and parameters.

void DrawDisplayedElement(const BuildingModel& Building, Integer OfsIndex, TExCanvas* Canvas, const TDrawParam* Params);
void MarkElementOfIndex(BuildingModel& Building, bool Redraw, Integer OfsIndex, Byte Mark, const TDrawParam* Params,
                        TExCanvas* Canvas);
void MarkElement(BuildingModel& Building, bool Redraw, Integer OfsID, Byte Mark, const TDrawParam* Params,
                 TExCanvas* Canvas);
void MarkElementNoRedraw(BuildingModel& Building, Integer OfsID, Byte Mark);
void MarkElementOfIndexNoRedraw(BuildingModel& Building, Integer OfsIndex, Byte Mark);

// Side 1: end mark 8, else 4; Value -1 clears it, anything else sets it.
void SetMemberEndMark(BuildingModel& Building, bool Redraw, int32_t Value, Integer OfsID, const TDrawParam* Params,
                      TExCanvas* Canvas, Byte Side);
void SetMemberEndMarkNoRedraw(BuildingModel& Building, int32_t Value, Integer OfsID, Byte Side);

// Entries of the drawing colour table this file chooses among.
constexpr int cColSelected = 7, cColFrame = 8, cColWarning = 13, cColCommon = 33, cColHardwareLock = 188,
              cColDummy = 189, cColUnmachined = 190;

// The colour-table entry a member is drawn in (the rules of MemberColor),
// -1 for black.
int MemberColorEntry(Byte Entry, Byte Black, Byte Mark, Cardinal Flags, bool CommonOwnColour, bool ShowUnmachined);
TColor MemberColor(Byte Entry, Byte Black, Byte Mark, Cardinal Flags, bool CommonOwnColour, bool ShowUnmachined);
TColor MemberColorDefault(Byte Entry, Byte Black, Byte Mark, Cardinal Flags);

// View 1: section and elevation styles, else plan styles. Nothing is written
// for an address of no listed table.
void MemberStyleByOfsID(const BuildingModel& Building, Byte View, Integer OfsID, Byte& Entry, int16_t& StyleA,
                        int16_t& StyleB);
