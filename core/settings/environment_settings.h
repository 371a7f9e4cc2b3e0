#pragma once

// The environment settings file (環境.ini of a project, an environment
// master, _未選択環境.ini): its sections, keys and defaults, and the values
// the environment dialog edits. Values are held as the texts the file holds.
//
// Reading never fails: a missing file, section or key gives the default, and
// a key whose text is not a valid value of its kind (no integer, a choice
// that names no option) also gives its default. Writing rewrites only the
// keys the dialog owns: every other key of the file (the loader's keys, the
// roof and shutter patterns, ErrorList, other readers' keys) stays as it was.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/environment_colour_kinds.h"
#include "platform/types.h"

class TMemIniFile;

// How a key's value is read.
enum class TEnvKeyKind : uint8_t {
    Text,        // any text, as written
    Number,      // a number read by its digits, kept as written; its hundredths fit an Integer
    Integer,     // a decimal integer (in [Min, Max] when Max >= Min)
    Bool,        // "1" / "0" (any integer: non-zero is true)
    Choice,      // an integer among the options Min..Max
    ChoiceRest,  // "0".."Max-1" by text, anything else is Max
    Code,        // a master code, -1 none
};

struct TEnvKeyDef {
    std::string Section;
    std::string Key;
    TEnvKeyKind Kind = TEnvKeyKind::Text;
    std::string Default;
    bool Written = true;  // false: read and passed on, never written (R keys)
    Integer Min = 0, Max = -1;
};

// The section names, in the order the dialog writes them.
extern const char* const cEnvSecCommon;     // 共通
extern const char* const cEnvSecPlan;       // 平面環境
extern const char* const cEnvSecRoof;       // 屋根環境
extern const char* const cEnvSecSection;    // 断面
extern const char* const cEnvSecTally;      // 集計
extern const char* const cEnvSecNumbering;  // 割付番号
extern const char* const cEnvSecMachining;  // 加工
extern const char* const cEnvSecPerspective;  // パース
extern const char* const cEnvSecInputSize;  // 入力初期ｻｲｽﾞ
extern const char* const cEnvSecColours;    // 色種

// The 22 member types of the tally's print selection keys 0_, 1_, 2_.
extern const std::array<const char*, 22> cEnvTallyTypes;
// Latin start labels ("A".."Z", "a ".."z ") and Japanese ones (74).
std::vector<std::string> EnvLatinStartLabels();
std::vector<std::string> EnvKanaStartLabels();

// One row of [入力初期ｻｲｽﾞ]: name, master position (0 columns, 1 beams,
// 2 sills, 3 sleepers) and four codes (species-and-grade, width, height,
// thickness; -1 none).
struct TEnvInputSizeRow {
    std::string Name;
    Integer Position = 0;
    std::array<Integer, 4> Codes{-1, -1, -1, -1};
};
// The rows of a project with the given number of storeys.
std::vector<TEnvInputSizeRow> EnvInputSizeRows(int StoreyCount);
// "a,b,c,d": a missing or unreadable item is -1.
std::array<Integer, 4> ParseInputSizeCodes(std::string_view Text);

class TEnvironmentSettings {
public:
    // GridModule (internal length) gives the default stud pitch; the
    // storey count the beam rows of the input sizes.
    explicit TEnvironmentSettings(double GridModule = 91000, int StoreyCount = 2);

    // Every key back to its default, colours included.
    void SetDefaults();

    // Fills the values from the file's keys (defaults for missing or bad
    // ones). KeepColours leaves 配色番号 and the colours as they are.
    void LoadFromIni(const TMemIniFile& Ini, bool KeepColours);
    void LoadFromFile(std::string_view Path, bool KeepColours);
    // Writes the owned keys into Ini; NoColours (environment masters) leaves
    // out 配色番号 and the 色<n> keys.
    void SaveToIni(TMemIniFile& Ini, bool NoColours) const;
    // Reads the file as it is on disk, writes the owned keys over it and
    // replaces the file safely. Raises the platform's file errors.
    void SaveToFile(std::string_view Path, bool NoColours) const;

    // Values by section and key (CP932). An unknown key raises EListError.
    const std::string& Text(std::string_view Section, std::string_view Key) const;
    Integer Int(std::string_view Section, std::string_view Key) const;
    bool Bool(std::string_view Section, std::string_view Key) const;
    void SetText(std::string_view Section, std::string_view Key, std::string_view Value);
    void SetInt(std::string_view Section, std::string_view Key, Integer Value);
    void SetBool(std::string_view Section, std::string_view Key, bool Value);
    bool Has(std::string_view Section, std::string_view Key) const;

    const std::vector<TEnvKeyDef>& Keys() const { return fKeys; }
    // The first written key whose value ReadEnvKey would refuse or read as
    // another text; null when every value reads back as it is held.
    const TEnvKeyDef* FirstValueItsReaderRefuses() const;

    // Column mark shapes, held once: true circle, false hexagon. The file
    // stores them twice (通柱種類 and 通柱種類1 ...).
    enum TMarkKind { mkThrough, mkVeranda, mkFree, mkCount };
    std::array<bool, mkCount> MarkCircle{true, true, true};

    // [入力初期ｻｲｽﾞ] rows of the project.
    std::vector<TEnvInputSizeRow> InputSizes;

    // [色種]: colour-set index (-1 none), colours by kind row.
    Integer ColourSetIndex = -1;
    std::array<TColor, cColTypeCount> Colours{};
    // Set when a colour was changed by hand since a colour set was applied;
    // saving then writes 配色番号 = -1.
    bool ColoursChangedByHand = false;

    double GridModule() const { return fGridModule; }
    int StoreyCount() const { return fStoreyCount; }

private:
    const TEnvKeyDef* FindDef(std::string_view Section, std::string_view Key) const;
    size_t IndexOf(std::string_view Section, std::string_view Key) const;

    double fGridModule;
    int fStoreyCount;
    std::vector<TEnvKeyDef> fKeys;
    std::vector<std::string> fValues;  // parallel to fKeys
};

// Reads one key of the table from an ini as the loader and the dialog do:
// the text that stands for its value, or the default.
std::string ReadEnvKey(const TMemIniFile& Ini, const TEnvKeyDef& Def);
