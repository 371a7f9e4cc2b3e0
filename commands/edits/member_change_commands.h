#pragma once

// Changing entered horizontal members and walls: the height of a selection,
// the packing group of walls, joining two members that continue each other,
// moving chosen member ends onto one line and swapping which of two members
// runs through a junction.

#include <cstdint>
#include <string>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "platform/types.h"

class BuildingModel;

class TInpVar;

// 横材高さ一括変更: the selected beams, sills, sleepers, ridge beams and
// purlins get one top height measured from the level of the level box.
uint8_t Cmd_BeamLevelChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                            uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// 梱包グループ: the selected walls of the storey get one group name.
uint8_t Cmd_GroupNameInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// Joins the clicked member (or wall) with the one continuing it at the
// clicked end.
uint8_t Cmd_MemberCombine(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                          uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// Moves the chosen ends of parallel joists, rafters or purlins onto the line
// at a typed distance from a base point.
uint8_t Cmd_MemberEdge1(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// Whether two members (OfsIDs) may not be combined; Walls picks the wall rule.
bool CombineAttrsDiffer(const BuildingModel& Building, bool Walls, Integer First, Integer Candidate);
// The member of the element kind that continues First at its end nearer the
// click point; -1 when none.
Integer FindCombinePartner(const BuildingModel& Building, uint8_t Kind, const TPoint2D& Click, Integer First);
// The packing group name as the wall record keeps it (20 bytes, cut on a
// character boundary).
std::string StoredGroupName(const std::string& Name);

void InstallMemberChangeCommands(TCommandHandlerTable& Table);

constexpr const char* cBeamLevelCaption = "横材高さ一括変更";
constexpr const char* cGroupNameCaption = "梱包グループ";
constexpr const char* cMoveDistanceCaption = "移動距離";

// Ｔ字勝負変更: the picked member runs through the junction where it butts
// against another, which is cut back to its faces; a member continuing the
// picked one beyond the junction is joined with it.
uint8_t Cmd_BeamEdgeSwap(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                         uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

constexpr const char* cSwapOffCentre = "芯がズレている為変更できません";
constexpr const char* cSwapWidthsDiffer = "幅が異なる為変更できません";

// 通り芯間伸縮: the plan on one side of a line parallel to a grid axis moves
// away from it by a typed amount.
uint8_t Cmd_GridStretch(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);
// The stretch line's direction for a drag from the first click at an angle
// in whole degrees: 1 (horizontal line) from 46 to 134 modulo 180, else 0.
uint8_t StretchDirectionOfAngle(int32_t Degrees);

constexpr const char* cStretchCaption = "通り芯間伸縮";
constexpr const char* cStretchPrompt = "移動量を入力";
constexpr const char* cStretchNotANumber = "移動量を数値で入力してください。";

// 分割・結合: one click divides a member at a point of its centre line or
// joins two members meeting end to end there.
uint8_t Cmd_BeamDandC(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                      uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// ダミー材の変更: one dummy member beside a column takes the page's offset
// from the column's centre, section, grooves, extension and height.
uint8_t Cmd_DummyChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

constexpr const char* cDummyChangeCaption = "ダミー材の変更";

// 土台⇔大引き変換: a picked sill becomes sleepers or a sleeper sills,
// carrying its joints, hardware and bolts; nothing is removed when nothing
// could be placed.
uint8_t Cmd_SillSleeperConvert(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                               uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

constexpr const char* cSillSleeperCaption = "土台⇔大引き変換";

// 横材詳細変更: the picked beam, sill or sleeper takes the values of its
// page; what hangs on it is refitted and its splices re-applied when its
// section changed.
uint8_t Cmd_HorizontalMemberDetail(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                   TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// 横材変更: the selected beams, sills and sleepers take every value the
// user leaves set on one page that shows what they share.
uint8_t Cmd_BeamDetailB(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift, TOpeType Op,
                        uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

constexpr const char* cBulkMemberCaption = "横材変更";

// One beam, sill, sleeper, ridge beam or purlin takes a new section,
// material, finish and top (above the base of its storey; sills and
// sleepers above storey 1's): what rests on it is refitted, and its splices
// are re-applied when its section changed. Other kinds are left alone.
struct TPanelMember;
void ApplyHorizontalMemberValues(BuildingModel& Building, Integer Id, const TPanelMember& Member, Byte Finish,
                                 double Top);
