/*
 * Keeps two numbered name lists in ini files, one for environment masters and one for colour sets,
 * and moves settings between them and a TEnvironmentSettings. Each master's values sit in a file
 * of their own named after it, while a colour set is a section of the same ini that holds its
 * list, reached through Ini(). List changes go to disk at once, so the list and the data behind an
 * entry are written in separate steps. EnsureUserEnvFiles has to succeed first, because it creates
 * the folder the rest write into.
 */
#include "core/settings/environment_masters.h"

#include "core/settings/environment_settings.h"
#include "core/paths/program_paths.h"
#include "platform/cp932.h"
#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"

namespace {

const char* const kEnvListFile = "_環境設定.ini";
const char* const kColourListFile = "_色設定.ini";
const char* const kUnselectedFile = "_未選択環境.ini";
const char* const kReferenceName = "参考値";

std::string EnviFile(std::string_view name) { return gEnviDir + "/" + std::string(name); }

}  // namespace

// ------------------------------------------------------------ name lists

TEnvNameList TEnvNameList::EnvMasters() { return TEnvNameList(EnviFile(kEnvListFile), "環境マスタ", "設定数"); }

TEnvNameList TEnvNameList::ColourSets() { return TEnvNameList(EnviFile(kColourListFile), "_全般設定_", "配色数"); }

// fIni opens fPath and not the parameter, which has been moved from by then; this relies on fPath
// being declared before fIni.
TEnvNameList::TEnvNameList(std::string FilePath, std::string Section, std::string CountKey)
    : fPath(std::move(FilePath)),
      fSection(std::move(Section)),
      fCountKey(std::move(CountKey)),
      fIni(std::make_unique<TMemIniFile>(fPath)) {}

// Defaulted here and not in the header, where TMemIniFile is only forward declared and the
// unique_ptr could not destroy it.
TEnvNameList::TEnvNameList(TEnvNameList&&) noexcept = default;
TEnvNameList::~TEnvNameList() = default;

Integer TEnvNameList::StoredCount() const { return fIni->ReadInteger(fSection, fCountKey, 0); }

std::vector<std::string> TEnvNameList::Names() const {
    std::vector<std::string> names;
    // Within the limit, a missing name reading as empty.
    const Integer n = HeldEntryCount(*fIni, fSection, {"名称"}, std::min<Integer>(StoredCount(), cEnvMasterLimit), 0,
                                     cEnvMasterLimit);
    for (Integer i = 0; i < n; ++i) names.push_back(fIni->ReadString(fSection, "名称" + IntToStr(i), ""));
    return names;
}

// Compares byte for byte, so names that differ in case or width are different entries; of
// duplicates the first is found.
int TEnvNameList::IndexOf(std::string_view Name) const {
    std::vector<std::string> names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == Name) return static_cast<int>(i);
    return -1;
}

// Appends at the end, so existing indices stay valid: with two names held, the count becomes 3 and
// the new name goes to 名称2.
int TEnvNameList::Register(std::string_view Name) {
    int i = IndexOf(Name);
    if (i >= 0) return i;
    std::vector<std::string> names = Names();
    if (static_cast<int>(names.size()) >= cEnvMasterLimit) return -1;
    int count = static_cast<int>(names.size()) + 1;
    fIni->WriteInteger(fSection, fCountKey, count);
    fIni->WriteString(fSection, "名称" + IntToStr(count - 1), Name);
    fIni->UpdateFile();
    return count - 1;
}

// Indices after the removed one move down by one. With three names and Index 1, 名称0 and 名称1 are
// rewritten, the count becomes 2 and the leftover 名称2 is deleted.
void TEnvNameList::Delete(int Index) {
    std::vector<std::string> names = Names();
    if (Index < 0 || Index >= static_cast<int>(names.size())) return;
    names.erase(names.begin() + Index);
    int count = static_cast<int>(names.size());
    fIni->WriteInteger(fSection, fCountKey, count);
    for (int i = 0; i < count; ++i) fIni->WriteString(fSection, "名称" + IntToStr(i), names[i]);
    fIni->DeleteKey(fSection, "名称" + IntToStr(count));
    fIni->UpdateFile();
}

// ------------------------------------------------------------ masters

std::string CheckEnvMasterName(std::string_view Name) {
    if (Name.empty()) return "名称を入力してください";
    // The name becomes a file name: decoded to characters first, so a lone
    // lead byte never hides a separator or a "." behind it.
    const TFileNameFault fault = FileNameFault(Name);
    // Must come before the loop, which steps by character size and needs whole characters.
    if (fault == TFileNameFault::Broken) return "この名称は使用できません";
    // Whole characters from here: a trail byte may look like '[', ']', '_' or '\'.
    for (size_t i = 0; i < Name.size(); i += Cp932CharSize(Name, i)) {
        const char c = Name[i];
        if (Cp932CharSize(Name, i) == 1 && (c == '[' || c == ']' || c == '_')) return "[]_ は使用できません";
    }
    if (fault == TFileNameFault::Separator) return "/ \\ は使用できません";
    if (fault != TFileNameFault::None) return "この名称は使用できません";
    return "";
}

std::string EnvMasterFileName(std::string_view Name) { return EnviFile(std::string(Name) + ".ini"); }

int RegisterEnvMaster(TEnvNameList& List, const TEnvironmentSettings& Settings, std::string_view Name) {
    // The name becomes a file name in gEnviDir: it never reaches outside it.
    std::string why = CheckEnvMasterName(Name);
    // Thrown before the list is touched, so a refused name leaves no entry behind.
    if (!why.empty()) throw EInOutError(why);
    int i = List.Register(Name);
    Settings.SaveToFile(EnvMasterFileName(Name), true);
    return i;
}

int RegisterColorSet(TEnvNameList& List, TEnvironmentSettings& Settings, std::string_view Name) {
    int i = List.Register(Name);
    // The list's own ini also takes the colours, in a section named after the set. Register has
    // already saved the list, so the second UpdateFile is what stores the colours.
    TMemIniFile& ini = List.Ini();
    for (int k = 0; k < cColTypeCount; ++k)
        ini.WriteInteger(Name, ColourKeyName(cColTypes[k].KeyNo), Settings.Colours[k]);
    ini.UpdateFile();
    Settings.ColoursChangedByHand = false;
    return i;
}

void DeleteEnvMaster(TEnvNameList& List, int Index) {
    // Taken before the list changes: afterwards Index belongs to the next entry, and the removed
    // name is needed to find its file.
    std::vector<std::string> names = List.Names();
    if (Index < 0 || Index >= static_cast<int>(names.size())) return;
    List.Delete(Index);
    // The name came from our own list; still, never delete outside gEnviDir.
    if (CheckEnvMasterName(names[Index]).empty()) {
        std::string file = EnvMasterFileName(names[Index]);
        if (FileExists(file)) DeleteFile(file);
    }
}

void DeleteColorSet(TEnvNameList& List, int Index) {
    std::vector<std::string> names = List.Names();
    if (Index < 0 || Index >= static_cast<int>(names.size())) return;
    List.Delete(Index);
    // names still holds the list from before the deletion, so this is the removed set's section.
    List.Ini().EraseSection(names[Index]);
    List.Ini().UpdateFile();
}

// An index outside the list leaves the settings untouched, including the changed-by-hand flag.
void ApplyColorSet(TEnvNameList& List, TEnvironmentSettings& Settings, int Index) {
    std::vector<std::string> names = List.Names();
    if (Index < 0 || Index >= static_cast<int>(names.size())) return;
    const TMemIniFile& ini = List.Ini();
    for (int k = 0; k < cColTypeCount; ++k)
        Settings.Colours[k] = ini.ReadInteger(names[Index], ColourKeyName(cColTypes[k].KeyNo), cColTypes[k].Default);
    Settings.ColourSetIndex = Index;
    Settings.ColoursChangedByHand = false;
}

void ApplyEnvMaster(TEnvironmentSettings& Settings, std::string_view Name) {
    if (!CheckEnvMasterName(Name).empty()) return;  // a hand-edited list entry naming a path
    // Colours are kept because RegisterEnvMaster saves a master without them; reading them here
    // would reset them all to defaults.
    Settings.LoadFromFile(EnvMasterFileName(Name), true);
}

void EnsureUserEnvFiles() {
    if (!DirectoryExists(gEnviDir) && !ForceDirectories(gEnviDir))
        throw EInOutError("フォルダを作成できません: " + gEnviDir);
    TEnvNameList envs = TEnvNameList::EnvMasters();
    TEnvNameList colours = TEnvNameList::ColourSets();
    std::string unselected = EnviFile(kUnselectedFile);
    bool haveUnselected = FileExists(unselected);
    // A count of zero or below means an empty list, so a list the user has filled never gets the
    // reference entry added.
    if (envs.StoredCount() > 0 && colours.StoredCount() > 0 && haveUnselected) return;

    // The environment of _未選択環境.ini, or the defaults when it is missing.
    TEnvironmentSettings settings;
    settings.LoadFromFile(unselected, false);
    if (envs.StoredCount() <= 0) RegisterEnvMaster(envs, settings, kReferenceName);
    if (colours.StoredCount() <= 0) {
        // The colour set comes from fresh defaults, not from the user's unselected environment,
        // which only the reference master takes over.
        TEnvironmentSettings defaults;
        RegisterColorSet(colours, defaults, kReferenceName);
    }
    if (!haveUnselected) settings.SaveToFile(unselected, false);
}
