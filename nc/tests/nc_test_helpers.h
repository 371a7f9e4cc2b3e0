#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "machining/kako_record.h"
#include "platform/string_list.h"

// Helpers of the NC writer tests.

// NC settings with their masters, joints and machine files in Folder (the
// joints list written empty), of NC kind Kind; Maker empty: no maker set.
inline std::unique_ptr<TNCSet> NcTestSettings(const std::string& Folder, int Kind, const std::string& Maker = {}) {
    TStringList empty;
    empty.Add(";");
    empty.SaveToFile(Folder + "joints.ini");
    auto s = std::make_unique<TNCSet>(Folder + "Master", Folder + "joints.ini", Folder + "machine.ini");
    s->NcKind = Kind;
    if (!Maker.empty()) s->MakerName = Maker;
    return s;
}

// The face marks numbered 1 to 6 in each group: 南 1, 東 2, 北 3, 西 4,
// 柱脚 5, 柱頭 6; 上 1, 手前 2, 下 3, 奥 4, 始点 5, 終点 6.
inline void NumberFaceMarks(TMachineIni& M) {
    std::string* faces[12] = {&M.MarkSouth, &M.MarkEast, &M.MarkNorth,  &M.MarkWest,   &M.MarkColmFoot,
                              &M.MarkColmHead, &M.MarkTop, &M.MarkNear, &M.MarkBottom, &M.MarkFar,
                              &M.MarkStart,    &M.MarkEnd};
    for (int i = 0; i < 12; ++i) *faces[i] = std::to_string(i % 6 + 1);
}

// The lines of a file's bytes, each ended by CR LF.
inline std::vector<std::string> CrlfLines(const std::string& Bytes) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < Bytes.size()) {
        const size_t e = Bytes.find("\r\n", at);
        out.push_back(Bytes.substr(at, e - at));
        at = e + 2;
    }
    return out;
}

// The machine takes only these processing codes (comma text).
inline void PassOnly(TNCSet& Set, const std::string& Codes) {
    Set.MachineIni->KakoList.Clear();
    Set.MachineIni->KakoList.Add(Codes);
}

// A column of 2730 mm, 105 square, on storey 1.
inline void SquareColumn(TKakoData& K) {
    K.KakoKind = 0;
    K.TypeByte = 1;
    K.Width = K.Height = 10500;
    K.Length = K.Length2 = 273000;
    K.Floor = 1;
}
