#pragma once

// The commands on the joints at horizontal member ends: the male/female swap
// of a splice (with and without the shift across its post), the 羽子板 and
// pull bolts of an end, and the 短冊 straps of two meeting ends.

#include <cstdint>
#include <string>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "platform/types.h"

class TInpVar;
struct TShikuEndRec;

uint8_t Cmd_HorizontalJointChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                  TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_HagoBoltInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_HagoBoltDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_TanzakuInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
uint8_t Cmd_TanzakuDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// Moves the splice of Member's end and Partner's end across the post that
// carries it by twice its distance, handing posts, beams framing into the
// stretch, bolts, anchor bolts and hold-downs to the member that takes the
// stretch over. Nothing changes without a post within half a module.
void ShiftSpliceAcrossPost(BuildingModel& Building, uint8_t Code, Integer Member, uint8_t End, uint8_t PartnerEnd,
                           Integer Partner);

// The eight mounting heights of a new 羽子板 record from the member's depth
// and direction and the project's joint settings.
void SetHagoDefaultHeights(const BuildingModel& Building, Integer Member, TShikuEndRec& Rec);
void SwapHagoFaces(TShikuEndRec& Rec, int A, int B);
void MirrorHagoSides(TShikuEndRec& Rec);

struct TKanaRec;
// Item kinds of a joint record from the sex of its code: 4 male, 5 female.
void MarkJointItemsBySex(TKanaRec& Rec);
// Aligns the item-count sign and lock of the joints met at the same place on
// the same partner as Rec.
void SyncFacingJointItems(BuildingModel& Building, Integer Member, const TKanaRec& Rec, uint8_t Lock);

constexpr const char* cSwapDepthMessage = "材成が異なる為、♂♀入替はできません";

// 横架材[仕口一括変更]: every marked end of the sills, sleepers, beams,
// purlins and ridges takes the joint its rules decide, with the page's code
// and its 大入れ and 金物 values, lock and 座彫. The end marks (flag bits 2
// and 3) are cleared either way.
uint8_t ConfirmBulkHorizontalJoints(TEditorServices& Form, const std::string& Title);
// The end nearer Click of the member toggles its end mark; true when either
// end of the member is marked afterwards.
bool ToggleHorizontalEndMark(BuildingModel& Building, Integer Member, const TPoint2D& Click);
// Shown, unmarked members of those kinds: the ends inside the box get their
// end marks; the members whose end was marked.
std::vector<Integer> MarkHorizontalEndsInBox(BuildingModel& Building, const TPoint2D& Corner1,
                                             const TPoint2D& Corner2);
