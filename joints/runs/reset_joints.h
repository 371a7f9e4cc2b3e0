#pragma once

#include "geometry/vector_math.h"
#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;
class TKeisanMain;
class TList_KeisanWarning;

// The user's automatic joint re-set: every joint that is not locked
// (KeepExisting false), only ends without a joint (KeepExisting true), or
// after a calculation only the column hardware (ColumnsOnly). Asks when
// joints would be replaced or an option applies, clears what is placed
// again, runs the placement and its checks, gives temporarily kept ends
// back their state and has the joint results recomputed when there are
// results, with their warnings. Floor 0: all floors. ErrorLines may be
// null. False when the user cancelled. The bolt marks and end codes still
// go through the model's open-document helpers, so Building is the open
// document for now. Results calculated on another order of the plan's
// records, stale or not, are not used: the run tells
// cResultsOfAnotherPlanNote and places nothing (false). Results of another
// route than the plan's hold none of its forces: the run goes as without
// results and leaves them as they are.
inline constexpr const char* cResultsOfAnotherPlanNote =
    "計算結果は、いまの図面とは柱・梁の並びや位置が違う図面で計算されています"
    "（計算の後で柱や梁を入力・移動・削除した場合や、図面ファイルがほかのプログラムで書き直された場合など）。\n"
    "このままでは柱や梁に別の部材の力が使われるため、配置しませんでした。\n"
    "構造計算[計算]を実行してから、もう一度実行してください。";
bool ResetJointsCommand(BuildingModel& Building, bool KeepExisting, Byte Floor, const TPoint2D& DialogPos,
                        bool ColumnsOnly, TStringList* ErrorLines, TKeisanMain& Results,
                        TList_KeisanWarning& Warnings);

// An end with a joint that the user did not lock, locked for this run only:
// "<end><keep-record bit>" with the member's OfsID as object.
void KeepEndForRun(BuildingModel& Building, Integer Member, Byte End, Integer JointNo, TStringList& Kept,
                   Cardinal Flags);
void RestoreKeptEnds(BuildingModel& Building, const TStringList& Kept);
