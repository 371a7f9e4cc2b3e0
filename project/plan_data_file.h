#pragma once

// PlanData.prs: the whole plan model of a project. A header of kind 平面
// and a fixed sequence of sections (tables framed as count, stored record
// size and records; object lists in their own stream forms).
//
// A file is read into a fresh model; only when every section was read is
// the result swapped into the program-wide model (and the core lists), so a
// damaged file leaves the model as it was. The load state then tells the
// project layer not to save over the file on disk.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "platform/types.h"

class TStringList;
struct TPlanCoreLists;

extern const char* const cPlanDataFileName;  // "PlanData.prs"

// Results of ReadPlanData.
constexpr Byte cPlanReadNoFile = 0;
constexpr Byte cPlanReadOk = 1;
constexpr Byte cPlanReadGrooveNotice = 2;  // read; wall grooves of 10088-10093 changed kind
constexpr Byte cPlanReadDamaged = 253;     // truncated or corrupt: nothing taken over
constexpr Byte cPlanReadCannotOpen = 254;
constexpr Byte cPlanReadForeign = 255;

struct TPlanLoadState {
    Byte Result = cPlanReadNoFile;
    Integer Version = 0;
    // The file exists but was not loaded: the project must not be saved over it.
    bool SaveBlocked = false;
    std::string Detail;  // what was wrong (CP932), empty on success
};

// True when Folder is not empty and Folder/PlanData.prs is a file.
bool PlanDataExists(std::string_view Folder);

// Reads gDataDir/PlanData.prs. RemapLines is cleared and receives one
// "old,new" OfsID line per legacy combined beam; Version is 0, or on success
// the file version (10076 for converted data).
Byte ReadPlanData(const TElementKindSet& Kinds, TStringList& RemapLines, Integer& Version,
                  TPlanLoadState* State = nullptr);

// The same on a file image, into the program-wide model and core lists.
Byte ReadPlanDataBytes(std::string Bytes, const TElementKindSet& Kinds, TStringList& RemapLines,
                       Integer& Version, TPlanLoadState* State = nullptr);

// The file image of a model (the writer's column copy changes the model).
std::string PlanDataImage(BuildingModel& Model, const TPlanCoreLists& Lists);

// Writes the program-wide model to gDataDir/PlanData.prs, replacing the old
// file only once the new one is complete; result 1. An empty gDataDir raises
// EInOutError; write failures raise the platform's file errors.
Byte WritePlanData();

// The message the loader shows for a result ("" for 0 and 1).
std::string PlanReadMessage(Byte Result);
