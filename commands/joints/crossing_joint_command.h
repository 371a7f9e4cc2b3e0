#pragma once

// The intermediate joints where horizontal members cross or lie on each
// other (横材中間加工設定): one side-joint record on each member of a pair,
// side 1 on the upper and 0 on the lower, with one number.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/operations/command_handlers.h"
#include "core/operations/editor_services.h"
#include "core/masters/globals_records.h"
#include "core/operations/operation_codes.h"
#include "geometry/paint_box.h"
#include "geometry/vector_math.h"
#include "model/access/member_info.h"
#include "platform/types.h"

class TInpVar;

uint8_t Cmd_JointDirectionChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState Shift,
                                 TOpeType Op, uint8_t Floor, TInpVar& InpVar, uint8_t& BandShown);

// The members a crossing's Ref1 (upper) and Ref2 (lower) point at.
using TSideJointMembers = std::vector<std::unique_ptr<TBuzaiInfoRec>>;
// The pairs of Members that cross (直交) or lie on each other (平行) at P,
// highest upper member first, each read back from the model.
void FindSideJointCrossings(BuildingModel& Building, const TPoint2D& P, const std::vector<Integer>& Members,
                            TList_SokuWork& List, TSideJointMembers& Pairs);
// A crossing's chosen kind, lock and values from the upper member's record.
void ReadSideJointFromModel(BuildingModel& Building, const TPoint2D& P, TSokuWork& W);
