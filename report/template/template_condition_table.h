#pragma once

// The vocabulary of the template conditions, filled by the files of the
// results each group reads. Not used outside the interpreter.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class BuildingModel;
struct TemplateRunState;
struct TMemberView;
using TBuzaiInfoRec = TMemberView;

using TConditionPredicate = std::function<bool(const TemplateRunState&)>;
using TConditionTable = std::map<std::string, TConditionPredicate>;

// Section-check members, joints by member kind, storey families of the
// joints, counterweights, on-beam walls, additional loads and the
// entered-values families.
void AddMemberConditions(TConditionTable& Table);
// The quantity tables, loads, foundation shapes and brace fastening.
void AddQuantityConditions(TConditionTable& Table);

// The normalized member record of an element address; false when the
// address no longer resolves.
bool ConditionMemberAt(const BuildingModel& Building, int32_t Address, TBuzaiInfoRec& Info);
