#pragma once

// The machine settings the whole-house NC tests write into the installed
// master's NCMaker.ini, and an output folder's files read back as lines.

#include <map>
#include <string>
#include <vector>

#include <sstream>

#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"

// The makers' processing lists, so that the kinds that translate each step
// through them write every step: kind 1 every code key, kind 5 every
// hardware, hole and face record of every member letter.
inline void WriteMakerProcessingLists() {
    TMemIniFile ini(gMastDir + "/NCMaker.ini");
    int n = 0;
    for (char d = '1'; d <= '9'; ++d)
        for (char c = 'A'; c <= 'Z'; ++c) {
            const std::string key{d, c};
            ini.WriteString("城南製作所_加工", std::to_string(++n), key + "," + key + "," + key + ",");
        }
    ini.WriteString("城南製作所_加工", "数", std::to_string(n));
    std::string keys;
    for (const char letter : std::string("PBFORMHCVADQ"))
        for (const char* code : {"260", "310", "311", "312", "313", "320", "321", "322", "323", "211", "212", "221",
                                 "222", "231", "232", "241", "242", "251", "252", "210", "220", "230", "240", "250"})
            keys += (keys.empty() ? "" : ",") + std::string(1, letter) + code;
    ini.WriteString("トステムＴＳ_加工", "数", "1");
    ini.WriteString("トステムＴＳ_加工", "1", keys);
    ini.UpdateFile();
}

// The machine makers of the installed NCMaker.ini, in its list's order.
inline std::vector<std::string> InstalledMakers() {
    std::vector<std::string> makers;
    TMemIniFile ini(gMastDir + "/NCMaker.ini");
    const int n = ini.ReadInteger("機械メーカー", "リスト数", 0);
    TStringList items;
    for (int i = 1; i <= n; ++i) {
        items.SetCommaText(ini.ReadString("機械メーカー", "リスト" + std::to_string(i), ""));
        if (items.Count() >= 2) makers.push_back(items[0]);
    }
    return makers;
}

// The hardware lists a factory fills in for each maker, as its writer reads
// them: every hardware name of the project's masters (column, beam and
// fitting hardware, anchor bolts), with its label, its name and the
// fittings' codes below and above (one small number each).
inline void WriteMakerHardwareLists() {
    std::vector<std::string> names;
    for (const TList_MetalData* l : {gMastColmMetal.get(), gMastBeamMetal.get(), gMastApplMetal.get()})
        for (int i = 0; l && i < l->Count(); ++i) names.push_back(l->Get(i)->Name);
    for (int i = 0; gMastAnkBoltHiki && i < gMastAnkBoltHiki->Count(); ++i)
        names.push_back(gMastAnkBoltHiki->Get(i)->Name);
    TMemIniFile ini(gMastDir + "/NCMaker.ini");
    for (const std::string& maker : InstalledMakers()) {
        int k = 0;
        for (const std::string& name : names) {
            if (name.empty()) continue;
            ++k;
            const std::string n = std::to_string(k % 100 + 1);
            // A name holds spaces: quoted where the maker's writer reads its
            // rows as comma text, as it is where 丸仲Kuretec's cuts them at
            // their commas alone.
            const std::string quoted = maker == "丸仲Kuretec" ? name : "\"" + name + "\"";
            ini.WriteString(maker + "_金物", std::to_string(k), quoted + ",K" + std::to_string(k) + "," + quoted + "," + n + "," + n);
        }
        ini.WriteString(maker + "_金物", "数", std::to_string(k));
    }
    ini.UpdateFile();
}

// The maker the installation serves, which selects the NC kind.
inline void ServeNcMaker(const std::string& Name) {
    TMemIniFile ini(gMastDir + "/NCMaker.ini");
    ini.WriteString("機械メーカー", "会社名", Name);
    ini.UpdateFile();
}

// The lines of every file of a tree (FolderTree's map: a folder's entry is
// "/"), each named by its file, in the tree's order; a line's CR dropped.
inline std::vector<std::string> FileTreeLines(const std::map<std::string, std::string>& Tree) {
    std::vector<std::string> out;
    for (const auto& [path, bytes] : Tree) {
        if (bytes == "/") continue;
        std::istringstream in(bytes);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            out.push_back(path + ": " + l);
        }
    }
    return out;
}
