#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/masters/general_masters.h"
#include "core/masters/material_masters.h"
#include "platform/ini_file.h"

// Appends a row to a master sheet, usable at the given positions (usage byte
// 1), and keeps the sheet's next code beyond it: the fixture masters of the
// panel and dialog tests.
inline void AddMasterRow(TMastSheet& Sheet, Integer Code, const std::string& Name,
                         std::initializer_list<int> Positions = {}) {
    TMastRec r(Code, Name);
    for (int p : Positions) r.Usage[static_cast<size_t>(p)] = 1;
    Sheet.InsertRow(Sheet.Rows.Count(), r);
    Sheet.NextCode = std::max(Sheet.NextCode, Code + 1);
}

// Appends a hardware row of Code and Name with the given integer fields
// (field, value): the fixture hardware masters of the NC tests.
inline void AddMetalRow(TList_MetalData& List, Integer Code, const std::string& Name,
                        std::initializer_list<std::pair<int, Integer>> Ints) {
    TMetalData m;
    m.SetCode(Code);
    m.SetName(Name);
    for (const auto& [i, v] : Ints) m.SetInt(i, v);
    List.AddCopy(m);
}

// Writes the roof settings master of a master folder with the one setting a
// new project names (標準): the fixture of the project open and save tests.
inline void WriteStandardRoofSetting(const std::string& MastDir) {
    TMemIniFile clear(MastDir + "/TClear.ini");
    clear.WriteInteger("設定", "Count", 1);
    clear.WriteInteger("設定", "LastID", 1);
    clear.WriteInteger("0", "ID", 0);
    clear.WriteString("0", "名称", "標準");
    clear.UpdateFile();
}
