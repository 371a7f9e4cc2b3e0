#pragma once

// Values of the machine settings dialog (TKF003) and of the constants table
// dialog (TKF004) that live apart from their forms: the machine environment
// list of the master folder's Zairai, the bearing rows of the joint pages and
// the ABC rows of one dimension set.

#include <array>
#include <map>
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings/nc_dimension_sets.h"

class TStringList;
class TMemIniFile;

// A bearing row: the other of G (架かり) and GG (伸び返り) for the female
// width W, both in millimetres as typed: W / 2 − Value, trimmed.
std::string DeriveBearingValue(std::string_view Width, std::string_view Value);

// The machine environments ("_List.dat": one "name,number" line each).
class TMachineEnvList {
public:
    struct TEntry {
        std::string Name;
        int Number = 0;
    };
    std::vector<TEntry> Entries;
    int Index = -1;  // the chosen entry; applied only on 確定

    // A missing or unreadable file gives an empty list; a line without a
    // number gets the next number; names that cannot be file names are
    // skipped.
    void Load(const std::string& Folder);
    // One "name,number" line per entry, safely.
    void Save(const std::string& Folder) const;
    // The entry named by the file name of Path (letter case ignored).
    void SelectFile(const std::string& Path);
    int IndexOf(std::string_view Name) const;  // letter case ignored
    std::string Selected() const;
    // Why the name cannot be registered ("" when it can); otherwise appends
    // it unless listed, with the number of entries before it, and selects it.
    std::string Register(std::string_view Name);
    // Removes the selected entry's file inside Folder and the entry, selects
    // the first one. False without a selection.
    bool DeleteSelected(const std::string& Folder);
    static std::string FileName(const std::string& Folder, std::string_view Name);
};

// 確定 of the machine settings: the chosen environment becomes gIniMFile and
// the open project's DataWork.ini names it. Nothing is written without an
// open project (gDataDir empty).
void ApplyMachineEnvChoice(const TMachineEnvList& List, const std::string& Folder);

// The ABC table of one dimension set as the constants table dialog shows it:
// 26 rows "font,back,C,D" for the letters A..Z.
class TAbcTableValues {
public:
    static constexpr int cRowCount = 26;
    struct TRow {
        int32_t Font = 0;
        int32_t Back = 16777215;
        std::string C, D;
    };
    std::array<TRow, cRowCount> Rows;
    int Selected = -1;

    // Rows beyond the 26th are not shown; missing items take the defaults.
    // A colour that is no integer raises EConvertError.
    void Fill(const TStringList& List);
    void Read(TStringList& List) const;  // always 26 rows
    void InsertRow();  // an empty row before the selected one; Z falls off
    void DeleteRow();  // the following rows move up; Z becomes empty
    // Font (or background) colour of the selected row.
    void SetColor(bool Font, int32_t Color);
};

// What the machine settings dialog edits of one environment file: the
// sixteen dimension sets, the tenon settings and the keys of its two その他
// pages. Pages hidden by the maker's switches still carry their sets.
class TMachineSettingsValues {
public:
    TMachineSettingsValues();

    std::array<std::unique_ptr<TArikamaSet>, TArikamaSet::cSetCount> Sets;
    THozoSet Hozo;
    // Tenon values typed as text their readers would not take as a length
    // whole ("15abc"), by THozoSet's index: the value stays as it was and
    // Save refuses, naming the key.
    std::map<int, std::string> HozoTyped;
    TMachineEnvList List;

    struct TKey {
        const char* Section;
        const char* Key;
        const char* Default;
    };
    // The plain keys of the two その他 pages, in writing order.
    static const std::vector<TKey>& EtcKeys();
    std::string Value(std::string_view Section, std::string_view Key) const;
    void SetValue(std::string_view Section, std::string_view Key, std::string_view Text);
    // 金物印字略称: name, abbreviation.
    std::vector<std::pair<std::string, std::string>> Abbrevs;
    // なぶり rows 柱 .. 母屋: check, width, depth.
    struct TNaburi {
        bool On = false;
        std::string Width = "0.0", Depth = "0.0";
    };
    std::array<TNaburi, 7> Naburi;
    static const std::array<const char*, 7> cNaburiNames;

    // Every page from the file (a missing file gives the defaults).
    void Load(const std::string& Path);
    // Why the pages may not be stored over the file they were loaded from,
    // empty when they may: it holds values its fields cannot hold (1e400
    // in a length), which the pages show as their defaults. Names the file,
    // each value and the way out.
    std::string LoadRefusal() const;
    // The first その他 key whose text the file's readers would not take as
    // the length it shows (ReadWholeInnerLength); null when each would.
    const TKey* FirstValueItsReaderRefuses() const;
    // Why Save refuses a value of the tenon page (a typed value above, or a
    // size of a row that is no length as a whole); "" when none.
    std::string TenonValueItsReaderRefuses() const;
    // Every set, the tenon page and the その他 pages into one ini, stored
    // once and safely; raises on a failed write (the file stays as it was),
    // EWriteRefused on a value its readers refuse and, with the refusal
    // above, before writing over the file loaded.
    void Save(const std::string& Path) const;
    // The refusal above when Path is the file loaded, else "": for any
    // write of the pages' values over it (the ABC table's 確定 too).
    std::string WriteRefusal(const std::string& Path) const;
    // 登録: the current pages under a new or listed name, then the list.
    // "" on success, else the message of a refused name.
    std::string RegisterEnv(const std::string& Folder, std::string_view Name);
    // The chosen entry's file into the pages (gIniMFile is left alone).
    void PickEnv(const std::string& Folder, int Index);

private:
    std::vector<std::pair<std::string, std::string>> fValues;
    std::string fLoadedPath;
    std::vector<std::string> fUnfit;  // "[section] key=value" of the file loaded
};
