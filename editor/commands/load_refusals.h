#pragma once

// A project whose load refused a file, or found a settings file damaged, may
// be looked at; nothing is built, placed or written from the defaults (or
// the empty tables) standing in for what it lost. Each command that builds,
// places or writes output declares with its row of the operation table
// (TOperationDescriptor::Reads) which of the project's files it reads; the
// menu frame asks here before the command starts.

#include <string>
#include <vector>

#include "core/operations/operation_codes.h"
#include "core/paths/open_project.h"

class BuildingModel;

// The commands that build, place or write output: the immediate commands
// of the 自動配置 and 出力 menus. Each declares the files it reads; one
// without marks counts as reading every file (the table fails closed).
bool BuildsPlacesOrWrites(TOpeType Op);
bool HasLoadRefusalRow(TOpeType Op);

// Why Op may not run on the open project as its load left it: the command,
// the lost files it reads and the way out; "" when it may run (no project,
// a command that neither has a row nor builds, places or writes, or nothing
// it reads was lost).
std::string LoadRefusalOf(TOpeType Op);

// The commands LoadRefusalOf refuses while Part is lost, as their refusals
// name them, in the table's order: what the open tells of a damaged file.
std::vector<std::string> CommandsRefusedFor(TProjectPart Part);

// Whether Op's run reads the machine settings, and why it may not run on
// them as they are now: a value no field of theirs holds, naming each
// file and value; "" when it may.
bool ReadsMachineSettings(TOpeType Op);
std::string MachineSettingsRefusalOf(TOpeType Op);

// Whether Op's run reads the model's master codes, and why it may not run
// on the open model: a code no row of its master carries, naming the file,
// the member and the command that sets it; "" when it may.
bool ReadsMasterCodes(TOpeType Op);
std::string MasterCodeRefusalOf(TOpeType Op, const BuildingModel& Building);
// The timber members' material codes Op reads besides (cCodeGrades,
// cCodeSizes of ModelMasterCodeProblem), 0 for none.
unsigned MaterialCodesReadBy(TOpeType Op);

// Says the refusal of Op (the load's, then the machine settings', then the
// model's codes), if any; false when Op must not start.
bool MayRunOnProjectAsLoaded(TOpeType Op, const BuildingModel& Building);
