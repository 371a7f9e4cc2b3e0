/*
 * Holds the values behind the machine settings pages and the ABC table and moves them between
 * memory and ini files. Load fills the dimension sets, tenon values, plain length keys,
 * abbreviations and なぶり rows from one file, and notes what could not be held. Save consults those
 * notes and checks the texts before it opens the target, so a refusal comes before any write. The
 * environment list changes in memory and reaches its own file through its Save. The chosen
 * environment takes effect for the program when ApplyMachineEnvChoice sets gIniMFile.
 */
#include "joints/settings/machine_settings_values.h"

#include <algorithm>

#include "core/text/numeric_helpers.h"
#include "core/text/settings_file_damage.h"
#include "core/text/whole_length_text.h"
#include "core/text/text_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/nc_settings.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "joints/settings/joint_settings_file.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_cache.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/write_guard.h"

namespace {

const char* const cListFile = "_List.dat";

}  // namespace

// The same formula serves both directions, since G and GG add up to half the width. Width "105"
// with Value "50" gives 52.5 − 50 = 2.5, and feeding 2.5 back gives 50. A Value above half the
// width gives a negative result.
std::string DeriveBearingValue(std::string_view Width, std::string_view Value) {
    const int32_t half = DivTol(StrToInner100(Width), 2, 1e-11);
    return Inner100ToStr(static_cast<double>(half - StrToInner100(Value)));
}

void TMachineEnvList::Load(const std::string& Folder) {
    // Cleared before the early returns, so a folder without a readable list doesn't keep showing
    // the entries of the previous one.
    Entries.clear();
    Index = -1;
    const std::string path = IncludeTrailingPathDelimiter(Folder) + cListFile;
    if (Folder.empty() || !FileExists(path)) return;
    TStringList lines;
    try {
        lines.LoadFromFile(path);
    } catch (const Exception&) {
        return;
    }
    for (int i = 0; i < lines.Count(); ++i) {
        TStringList fields;
        fields.SetCommaText(lines[i]);
        // The count is tested first because a blank line has no field 0 to look at.
        if (fields.Count() == 0 || !JointEnvNameProblem(fields[0]).empty()) continue;
        TEntry e;
        e.Name = fields[0];
        Integer n = 0;
        // The fallback number counts accepted entries, not lines: after "A,5" and one skipped
        // name, a line "B" gets 1.
        e.Number = fields.Count() > 1 && TryStrToInt(fields[1], n) ? static_cast<int>(n)
                                                                   : static_cast<int>(Entries.size());
        Entries.push_back(e);
    }
}

void TMachineEnvList::Save(const std::string& Folder) const {
    TStringList lines;
    for (const TEntry& e : Entries) lines.Add(e.Name + "," + IntToStr(e.Number));
    lines.SaveToFile(IncludeTrailingPathDelimiter(Folder) + cListFile);
}

int TMachineEnvList::IndexOf(std::string_view Name) const {
    for (size_t i = 0; i < Entries.size(); ++i)
        if (AnsiCompareText(Entries[i].Name, Name) == 0) return static_cast<int>(i);
    return -1;
}

void TMachineEnvList::SelectFile(const std::string& Path) {
    // Just the last extension is cut, so "Zairai\\Abc.ini" looks for "Abc". A file that isn't
    // listed leaves nothing selected (-1).
    Index = Path.empty() ? -1 : IndexOf(ChangeFileExt(ExtractFileName(Path), ""));
}

std::string TMachineEnvList::Selected() const {
    return Index >= 0 && Index < static_cast<int>(Entries.size()) ? Entries[static_cast<size_t>(Index)].Name
                                                                  : std::string();
}

std::string TMachineEnvList::FileName(const std::string& Folder, std::string_view Name) {
    return IncludeTrailingPathDelimiter(Folder) + std::string(Name) + ".ini";
}

// Works in memory alone; the caller has to write the environment file and the list. A name already
// listed in other letter case is selected again and keeps its stored spelling and number. With
// three entries listed, a new one gets number 3.
std::string TMachineEnvList::Register(std::string_view Name) {
    const std::string why = JointEnvNameProblem(Name);
    if (!why.empty()) return why;
    int i = IndexOf(Name);
    if (i < 0) {
        Entries.push_back({std::string(Name), static_cast<int>(Entries.size())});
        i = static_cast<int>(Entries.size()) - 1;
    }
    Index = i;
    return "";
}

bool TMachineEnvList::DeleteSelected(const std::string& Folder) {
    if (Index < 0 || Index >= static_cast<int>(Entries.size())) return false;
    const std::string name = Entries[static_cast<size_t>(Index)].Name;
    // Only a listed entry's own file inside the folder, never a typed text.
    if (JointEnvNameProblem(name).empty()) {
        const std::string file = FileName(Folder, name);
        if (FileExists(file)) DeleteFile(file);
    }
    // The list file still names the entry until the caller runs Save. Loading the newly selected
    // first entry is also left to the caller.
    Entries.erase(Entries.begin() + Index);
    Index = Entries.empty() ? -1 : 0;
    return true;
}

void ApplyMachineEnvChoice(const TMachineEnvList& List, const std::string& Folder) {
    const std::string name = List.Selected();
    if (name.empty()) return;
    // The project's file first: refused, the project keeps its environment.
    if (!gDataDir.empty()) {
        TDataWorkFile settings;
        // Read before the one field is changed, so that Write carries the project's other settings
        // over instead of replacing them.
        settings.Read(gDataDir);
        settings.MachineEnvName = name;
        settings.Write(gDataDir);
    }
    gIniMFile = TMachineEnvList::FileName(Folder, name);
}

void TAbcTableValues::Fill(const TStringList& List) {
    // Resets all rows first, so a short list leaves defaults below it, not rows of the set shown
    // before.
    Rows.fill(TRow{});
    for (int k = 0; k < List.Count() && k < cRowCount; ++k) {
        TStringList items;
        items.SetCommaText(List[k]);
        TRow& r = Rows[static_cast<size_t>(k)];
        // Defaults stand in for missing items only. A colour that is present but empty still goes
        // through StrToInt and raises, at which point the rows above it are already filled.
        if (items.Count() > 0) r.Font = StrToInt(items[0]);
        if (items.Count() > 1) r.Back = StrToInt(items[1]);
        if (items.Count() > 2) r.C = items[2];
        if (items.Count() > 3) r.D = items[3];
    }
}

void TAbcTableValues::Read(TStringList& List) const {
    List.Clear();
    for (const TRow& r : Rows) List.Add(IntToStr(r.Font) + "," + IntToStr(r.Back) + "," + r.C + "," + r.D);
}

void TAbcTableValues::InsertRow() {
    if (Selected < 0 || Selected >= cRowCount) return;
    // Runs from the bottom up so each row is copied before it is overwritten. With Selected 23,
    // row 25 takes 24, 24 takes 23, then 23 is cleared; the other direction would repeat row 23
    // down to the end.
    for (int k = cRowCount - 1; k > Selected; --k) Rows[static_cast<size_t>(k)] = Rows[static_cast<size_t>(k - 1)];
    Rows[static_cast<size_t>(Selected)] = TRow{};
}

void TAbcTableValues::DeleteRow() {
    if (Selected < 0 || Selected >= cRowCount) return;
    for (int k = Selected; k + 1 < cRowCount; ++k) Rows[static_cast<size_t>(k)] = Rows[static_cast<size_t>(k + 1)];
    // After the shift the last two rows are equal, so the last one is emptied.
    Rows[cRowCount - 1] = TRow{};
}

void TAbcTableValues::SetColor(bool Font, int32_t Color) {
    if (Selected < 0 || Selected >= cRowCount) return;
    (Font ? Rows[static_cast<size_t>(Selected)].Font : Rows[static_cast<size_t>(Selected)].Back) = Color;
}

// These are both the order of the Naburi array and the keys of [なぶり] in the file. Changing a
// spelling or the order would detach stored values from their rows.
const std::array<const char*, 7> TMachineSettingsValues::cNaburiNames = {"柱",     "梁",   "土台", "大引き",
                                                                        "小屋束", "棟木", "母屋"};

const std::vector<TMachineSettingsValues::TKey>& TMachineSettingsValues::EtcKeys() {
    // Built once and kept for the whole run, which is what lets FirstValueItsReaderRefuses hand
    // out a pointer into it.
    static const std::vector<TKey> keys = [] {
        std::vector<TKey> v;
        for (const TMachineEnvLengthKey& k : cMachineEnvLengthKeys) v.push_back({k.Section, k.Key, k.Default});
        return v;
    }();
    return keys;
}

TMachineSettingsValues::TMachineSettingsValues() {
    for (int n = 0; n < TArikamaSet::cSetCount; ++n) Sets[static_cast<size_t>(n)] = std::make_unique<TArikamaSet>(n);
    // Seeds one slot per key. SetValue changes existing slots and never adds one, so a key outside
    // EtcKeys is silently ignored on writing and reads as "".
    for (const TKey& k : EtcKeys()) fValues.emplace_back(std::string(k.Section) + "/" + k.Key, k.Default);
}

std::string TMachineSettingsValues::Value(std::string_view Section, std::string_view Key) const {
    const std::string id = std::string(Section) + "/" + std::string(Key);
    for (const auto& [k, v] : fValues)
        if (k == id) return v;
    return {};
}

void TMachineSettingsValues::SetValue(std::string_view Section, std::string_view Key, std::string_view Text) {
    const std::string id = std::string(Section) + "/" + std::string(Key);
    for (auto& [k, v] : fValues)
        if (k == id) v = std::string(Text);
}

void TMachineSettingsValues::Load(const std::string& Path) {
    // The sets stay the same objects: the pages hold on to them.
    for (int n = 0; n < TArikamaSet::cSetCount; ++n) {
        // Reading into a new set makes keys absent from this file fall back to defaults rather
        // than keep the values of the file loaded before.
        TArikamaSet fresh(n);
        fresh.LoadFromFile(Path, 0);
        *Sets[static_cast<size_t>(n)] = fresh;
    }
    Hozo = THozoSet();
    // Rejected texts typed against the previous file must go, or Save would go on refusing because
    // of them.
    HozoTyped.clear();
    Hozo.LoadFromFile(Path);
    TMemIniFile ini(Path);
    for (const TKey& k : EtcKeys()) {
        // Shown and stored as typed; one its loose reading would change
        // ("1e400" as 1400) keeps the file from the save.
        const std::string text = ini.ReadString(k.Section, k.Key, k.Default);
        if (!LengthTextWhole(text)) ini.NoteUnfit(k.Section, k.Key);
        SetValue(k.Section, k.Key, text);
    }
    Abbrevs.clear();
    const Integer count = ini.ReadInteger("印字", "略称数", 0);
    if (count < 1) {
        // A count of 0 or none brings in these five names with empty abbreviations, so a list
        // saved empty comes back filled.
        for (const char* n : {"HQ-1", "HQ-2", "HQ-3", "HQ-SH", "HQ-MH"}) Abbrevs.emplace_back(n, "");
    } else {
        // The abbreviations the section holds, a missing one reading as empty.
        const Integer held = HeldEntryCount(ini, "印字", {"略称"}, count, 1, cDefaultedEntries);
        for (Integer i = 1; i <= held; ++i) {
            TStringList items;
            items.SetCommaText(ini.ReadString("印字", "略称" + IntToStr(i), ",,"));
            Abbrevs.emplace_back(items.Count() > 0 ? items[0] : "", items.Count() > 1 ? items[1] : "");
        }
    }
    for (size_t i = 0; i < Naburi.size(); ++i) {
        // Cut at its commas alone, as the joint decision reads it: the page
        // shows what the machining takes.
        TStringList items;
        SplitText(ini.ReadString("なぶり", cNaburiNames[i], "0,0.0,0.0"), ",", items);
        // "1,30.0,5.0" gives a checked row of width 30.0 and depth 5.0. Anything but exactly "1"
        // in the first item reads as unchecked.
        Naburi[i].On = items.Count() > 0 && items[0] == "1";
        Naburi[i].Width = items.Count() > 1 ? items[1] : "0.0";
        Naburi[i].Depth = items.Count() > 2 ? items[2] : "0.0";
    }
    // Has to run before UnfitValues is collected below, otherwise its notes would be missing from
    // the refusal.
    NoteUnfitNaburi(ini);
    // What the readers could not hold, the sets' and the tenon page's too.
    fLoadedPath = Path;
    fUnfit = ini.UnfitValues();
    if (!Path.empty() && FileExists(Path))
        for (const std::string& l : CachedIniFile(Path)->UnfitValues())
            if (std::find(fUnfit.begin(), fUnfit.end(), l) == fUnfit.end()) fUnfit.push_back(l);
    // A cut file shows built-in rows for what it lost.
    if (const std::string why = MachineEnvFileDamage(Path); !why.empty()) fUnfit.push_back(why);
}

std::string TMachineSettingsValues::LoadRefusal() const {
    if (fUnfit.empty()) return "";
    std::string text = "機械設定のファイルに、扱える範囲を超えた値があります。\n" + fLoadedPath;
    for (const std::string& l : fUnfit) text += "\n" + l;
    return text + "\n画面には既定値を表示しています。このファイルは書き換えません。"
                  "ファイルの値を直してから、もう一度開いてください。";
}

std::string TMachineSettingsValues::WriteRefusal(const std::string& Path) const {
    // Another path is not refused, so the pages can still be registered under a different name.
    // The paths are compared as exact text.
    return Path == fLoadedPath ? LoadRefusal() : std::string();
}

const TMachineSettingsValues::TKey* TMachineSettingsValues::FirstValueItsReaderRefuses() const {
    for (const TKey& k : EtcKeys())
        if (!LengthTextWhole(Value(k.Section, k.Key))) return &k;
    return nullptr;
}

std::string TMachineSettingsValues::TenonValueItsReaderRefuses() const {
    // Typed texts are checked first because they never reached Hozo; looking at its rows alone
    // would miss them.
    for (const auto& [index, text] : HozoTyped)
        if (!LengthTextWhole(text)) return ValueItsReaderRefusesText(THozoSet::KeyOf(index), text, "機械設定");
    TStringList items;
    for (int r = 0; r < Hozo.Rows.Count(); ++r) {
        items.SetCommaText(Hozo.Rows[r]);
        // One bad item refuses the row, and the message gives the row number counted from 1 with
        // the full row text.
        for (int k = 0; k < items.Count(); ++k)
            if (!LengthTextWhole(items[k])) return ValueItsReaderRefusesText(std::to_string(r + 1), Hozo.Rows[r], "機械設定");
    }
    return "";
}

void TMachineSettingsValues::Save(const std::string& Path) const {
    if (const std::string why = WriteRefusal(Path); !why.empty()) throw EInOutError(why);
    if (const TKey* k = FirstValueItsReaderRefuses())
        throw EWriteRefused(ValueItsReaderRefusesText(k->Key, Value(k->Section, k->Key), "機械設定"));
    if (const std::string why = TenonValueItsReaderRefuses(); !why.empty()) throw EWriteRefused(why);
    // Opened on the existing file, so sections and keys not written below survive. Changes stay in
    // memory until UpdateFile.
    TMemIniFile ini(Path);
    for (const auto& set : Sets) set->SaveToIni(ini);
    Hozo.SaveToIni(ini);
    for (const TKey& k : EtcKeys()) ini.WriteString(k.Section, k.Key, Value(k.Section, k.Key));
    // [印字] keeps the abbreviations the NC settings print with.
    for (Integer i = 1; ini.ValueExists("印字", "略称" + IntToStr(i)); ++i) ini.DeleteKey("印字", "略称" + IntToStr(i));
    ini.WriteInteger("印字", "略称数", static_cast<Integer>(Abbrevs.size()));
    for (size_t i = 0; i < Abbrevs.size(); ++i)
        ini.WriteString("印字", "略称" + IntToStr(static_cast<Int64>(i + 1)), Abbrevs[i].first + "," + Abbrevs[i].second);
    ini.EraseSection("なぶり");
    for (size_t i = 0; i < Naburi.size(); ++i)
        ini.WriteString("なぶり", cNaburiNames[i],
                        std::string(Naburi[i].On ? "1" : "0") + "," + Naburi[i].Width + "," + Naburi[i].Depth);
    ini.UpdateFile();
}

std::string TMachineSettingsValues::RegisterEnv(const std::string& Folder, std::string_view Name) {
    // Register changes the list before anything is on disk, so the copy restores entries and
    // selection if either write raises. The environment file goes first, so a failed write of it
    // leaves the stored list without the new name.
    const TMachineEnvList kept = List;
    const std::string why = List.Register(Name);
    if (!why.empty()) return why;
    try {
        Save(TMachineEnvList::FileName(Folder, Name));
        List.Save(Folder);
    } catch (const Exception&) {
        List = kept;
        throw;
    }
    return "";
}

void TMachineSettingsValues::PickEnv(const std::string& Folder, int Index) {
    if (Index < 0 || Index >= static_cast<int>(List.Entries.size())) return;
    List.Index = Index;
    // Replaces the values of all pages, including edits not yet saved. An index outside the list
    // returns above and leaves them alone.
    Load(TMachineEnvList::FileName(Folder, List.Entries[static_cast<size_t>(Index)].Name));
}
