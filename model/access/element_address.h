#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/types.h"

// Element addresses. An OfsID is the base of the element's container
// (K × 1,000,000) plus its identifier; an OfsIndex is the base plus the
// record index (tables) or the list position + 1 (object lists).

class BuildingModel;

Integer MemberIdFromIndex(const BuildingModel& building, Integer ofsIndex);
Integer ResolveMemberId(const BuildingModel& building, Integer ofsId);
Integer GetMemberLocalId(Integer v);

// Counters after opening a project: the counter file when it is not older
// than the plan data, never below a recount of the tables (a stale file must
// not hand out identifiers twice). planDataTime < 0: no plan data file, the
// counters stay as the clear left them.
void RestoreFixIDs(BuildingModel& Building, const std::string& projectFolder, double planDataTime);

// Internal assertions that the model raises and swallows itself (an unknown
// base); a hook lets the tests see them (model_assertion_hook_testing.h).
using TModelAssertionHook = std::function<void(const std::string& message)>;
void ModelInternalAssertion(const std::string& message);
