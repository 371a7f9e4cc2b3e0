#pragma once

#include <string_view>

#include "platform/string_list.h"
#include "platform/types.h"

class BuildingModel;

// One entry of the candidate menu: "name,selected,flag,number" (CP932, no
// quoting) with the element's identifier or index as the entry's object.

void AddMemberCsvLine(Integer ObjectValue, std::string_view Text, bool Selected, Integer Number,
                      TStringList& List, bool Flag);

// The same, the name being the element's column or beam type name (by the
// record's type byte) or its kind name, a blank, then Text; the OfsID is the
// object.
void AddNamedMemberCsvLine(const BuildingModel& Building, Integer OfsID, std::string_view Text, bool Selected,
                           Integer Number, TStringList& List, bool Flag);
