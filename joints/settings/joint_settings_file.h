#pragma once

// The joint settings file "仕口設定.ini" as the joint settings dialog edits
// it: one ordered table of its sections and keys (form, default, when in
// use) drives a plain values object that loads and saves the project file
// and the named joint environments of the metal maker folder.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/paths/owner_info.h"
#include "joints/settings/joint_rules.h"

class TMemIniFile;
class TList_MetalData;
class TList_MastGeneral;

// How a value is read: text as typed, or an integer with its rule.
enum class TJointKeyForm : uint8_t {
    Length,    // text (lengths, angles, pair lists)
    Integer,   // a plain integer or code
    Flag,      // non-zero reads as 1
    Inverted,  // 0 ticks the box; anything else reads as 1
    Choice,    // item index; beyond the last item selects the last, negative none (-1)
    OneOrZero  // two-button choices where only 1 selects the second button
};

// When a key is written and read at all.
enum class TJointKeyGate : uint8_t {
    Always,
    Housing,         // 在来 and its [在来] flag 大入れ
    InitColmMetal,   // placement type 0, 4, 5, 7 or 8
    Nc7,             // フンデガー
    Nc7Or16,         // フンデガー and フンデガー(ダイテック)
    Thp,             // NC kinds 10, 11, 20
    Aps,             // placement type 10
};

// Places of the table that expand from the rules, the names or the masters.
enum class TJointKeyPlace : uint8_t { Key, Rules, Names };

struct TJointKeyDef {
    std::string Section;
    std::string Key;
    TJointKeyForm Form = TJointKeyForm::Length;
    std::string Default;
    TJointKeyGate Gate = TJointKeyGate::Always;
    int Items = 0;  // number of items of a Choice
    TJointKeyPlace Place = TJointKeyPlace::Key;
    bool BoltTable = false;  // a stored "0" reads as the computed default
    bool CurrentAsDefault = false;  // hardware rows: the shown cell is the default
};

// What decides the keys in use: the project's NC kind, its metal maker and
// the hardware masters the dialog offers.
struct TJointSettingsContext {
    int NcKind = 0;
    TMetalMaker Maker;
    const TList_MetalData* ColmMetal = nullptr;  // MastColmMetal.CSV
    const TList_MetalData* BeamMetal = nullptr;  // MastBeamMetal.CSV
    const TList_MastGeneral* Bolts = nullptr;    // MastBoltMastFile.CSV
};

// The fourteen depths of the 羽子板 and 胴差し tables, without blanks.
extern const std::array<const char*, 14> cBoltTableDepths;
// The computed default of a 羽子板 cell (Upper: 上側) and of column 1..10
// of a 同横差し row.
std::string HagoitaDefault(int DepthIndex, bool Upper);
std::string DousashiDefault(int DepthIndex, int Column);

// Every key in the order of first writing, with the gates of the context;
// the hardware keys expand from the masters.
std::vector<TJointKeyDef> BuildJointSettingsKeys(const TJointSettingsContext& Context);
bool JointKeyInUse(const TJointKeyDef& Def, const TJointSettingsContext& Context);

// The open project's context: the NC kind of a TNCSet built from gMastDir,
// gIniSFile and gIniMFile, the metal maker of gMetalPath and the masters.
TJointSettingsContext JointSettingsContextFromGlobals();

// Why the joint settings file at Path cannot be read whole, empty when it
// can or is missing: empty, cut inside a line, without a section that
// every save stores (the keys in use for any maker and machine), or ending
// in a section without a key the saves for the open project's maker store.
std::string JointSettingsFileDamage(const std::string& Path);

// Notes on File each value of Keys and of the placement rules its readers
// cannot hold: a length by its digits, an integer, a rule's joint code.
void NoteUnfitJointSettings(const TMemIniFile& File, const std::vector<TJointKeyDef>& Keys);

// The codes of the joint settings File that choose a master row no row of
// which carries ([金物配置] 柱金物初期N, ボルト変更<code>; -1 chooses none or
// leaves it to the master), each said with the file, the key, the code, the
// master, what cannot be done (Cannot: "仕口[全自動]を実行できません") and
// the page that holds it; empty when every code has its row.
std::vector<std::string> JointSettingsCodeProblems(const TMemIniFile& File, const TJointSettingsContext& Context,
                                                   const std::string& Cannot);
// The context of the open project's hardware maker and masters, without
// the machine settings.
TJointSettingsContext JointSettingsMastersFromGlobals();

// Why the work What ("NCデータを出力") may not run on the project's joint
// settings file as it is now (edited since the open): the file, each value
// no reader of it holds and the way out, as the readers that refuse such a
// value say it; "" when it may.
std::string JointSettingsRefusal(const std::string& What);

// Why the joint settings file at Path reads as cut (or holds a value no
// reader of it holds), as the open says it; "" when whole.
std::string JointSettingsCut(const std::string& Path);

// Why a joint environment name cannot be registered; "" when it can. The
// name is also the file name "<name>.ini" in the environment folder.
std::string JointEnvNameProblem(std::string_view Name);

class TJointSettingsValues {
public:
    static constexpr const char* cNameSection = "環境名称";

    explicit TJointSettingsValues(TJointSettingsContext Context);

    const TJointSettingsContext& Context() const { return fContext; }
    const std::vector<TJointKeyDef>& Keys() const { return fKeys; }

    // The value of a key of the table as its control holds it (text, or the
    // integer as text); "" for a key the table does not have.
    std::string Value(std::string_view Section, std::string_view Key) const;
    int IntValue(std::string_view Section, std::string_view Key) const;
    void SetValue(std::string_view Section, std::string_view Key, std::string_view Text);
    bool HasKey(std::string_view Section, std::string_view Key) const;
    // Every key with its value, in table order (for comparisons).
    std::vector<std::pair<std::string, std::string>> AllValues() const;

    // A pair list's eleven boxes W1, L1, .. W6.
    std::array<std::string, 11> PairBoxes(std::string_view Key) const;
    void SetPairBox(std::string_view Key, int Box, std::string_view Text);

    // Rule grids and joint names.
    TShikuList& Rules() { return fRules; }
    const TShikuList& Rules() const { return fRules; }
    // Codes with a row in the name grids, display name per code.
    std::map<int, std::string>& JointNames() { return fNames; }

    // Items (name, code) of the initial column hardware list 1..6.
    const std::vector<std::pair<std::string, int>>& InitColmItems(int Position) const;

    // Joint environments of the metal maker folder.
    std::vector<std::string> EnvNames;
    int EnvIndex = -1;
    std::string SelectedEnv() const;

    // Sets every value from the file (a missing file gives every default);
    // keys not in use keep their values.
    void Load(const std::string& Path);
    // Writes the keys in use in table order, after the stud notch mirror;
    // what the file held beyond them (other sections, keys of other NC
    // kinds, unknown keys) stays. The write is safe; a failed one raises
    // EFCreateError or EWriteError and leaves the file as it was.
    void Save(const std::string& Path);
    // The keys in use as Save writes them, into Out (cleared first).
    void SaveToIni(TMemIniFile& Out);
    // The two stud notch depths of the clearance page and of page 仕口Ⅰ
    // agree: NC kind 3 takes the clearance values, every other kind the
    // other way round.
    void ApplyStudMirror();

    // Environments: the list file of Folder (a missing or unreadable file
    // gives an empty list; names that cannot be file names are skipped).
    void LoadEnvList(const std::string& Folder);
    // Registers the current values under Name: "" on success, else the
    // message shown (nothing changed). Raises EInOutError on a failed write.
    std::string RegisterEnv(const std::string& Folder, std::string_view Name);
    // Deletes the file of the selected listed entry, selects the first one
    // and loads it. False when none is selected.
    bool DeleteSelectedEnv(const std::string& Folder);
    // Loads the file of entry Index and selects it.
    void PickEnv(const std::string& Folder, int Index);
    void WriteEnvList(const std::string& Folder) const;
    static std::string EnvFileName(const std::string& Folder, std::string_view Name);

    // 確定: writes the file; a failed write shows its name and leaves it as
    // it was. Whether it was written.
    bool Confirm(const std::string& Path);
    // Why the file last loaded may not be stored over, "" when it may: a
    // value no control holds, shown as its default.
    std::string LoadRefusal() const;
    // 登録...: the message of a refused name or a failed write is shown.
    // Whether the environment was written.
    bool RegisterEnvClick(const std::string& Folder, std::string_view Name);
    // 削除: asks first; nothing selected gives an information message.
    void DeleteEnvClick(const std::string& Folder);

private:
    void ReadKey(const TMemIniFile& Ini, const TJointKeyDef& Def);
    // The file last loaded and its values no control holds: its 確定 would
    // store the defaults shown in their place.
    std::string fLoadedPath;
    std::vector<std::string> fUnfit;
    std::vector<std::string> fNoRow;  // its codes no master row carries
    // Owned: every key in use that the save decides, written or not.
    void WriteOwnedKeys(TMemIniFile& Out, std::set<std::string>& Owned);
    std::string& Slot(std::string_view Section, std::string_view Key);
    void BuildInitColmLists();

    TJointSettingsContext fContext;
    std::vector<TJointKeyDef> fKeys;
    std::map<std::string, std::string> fValues;  // section "\x01" key (upper-cased) → value
    TShikuList fRules;
    std::map<int, std::string> fNames;
    std::array<std::vector<std::pair<std::string, int>>, 6> fInitColm;
};
