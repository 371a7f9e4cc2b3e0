#pragma once

// The expansion of one report template text into output lines: the tag
// step over a tag table, the wrapping of long values, the chapter-quantity
// phase with its pending lines, and the allowable-stress expander that runs
// them. Expanders read the report state and the results and change neither;
// they raise nothing: a placeholder no table knows stays in the text.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/keisan/keisan_report_units.h"
#include "platform/string_list.h"

class BuildingModel;
class TKeisanMain;
class TReportWindowState;
class TKeisanEnv;
class TDataWorkFile;

// One tag being expanded: the text around it, its value, and the output
// lines of the call. A rule sets Value, or adds its own lines (AddLine) and
// leaves Value empty.
struct TTagCall {
    // The building the report is printed for and its results.
    const BuildingModel& Building;
    const TKeisanMain& Results;
    const TReportWindowState& State;
    TStringList& Out;
    int32_t Width = -1;
    std::string Head, Tail, Value;
    // Unit settings from the wall-quantity report's own blocks.
    bool WallQuantityUnits = false;

    TTagCall(const BuildingModel& B, const TKeisanMain& R, const TReportWindowState& S, TStringList& O, int32_t W)
        : Building(B), Results(R), State(S), Out(O), Width(W) {}
    void AddLine(std::string_view Item) { Out.Add(Head + std::string(Item) + Tail); }
    // The line of an entry with nothing in the tag's place.
    void AddBlank() { Out.Add(Head + Tail); }
    // Passes Value through WrapTagValue with the call's width and lines.
    void Wrap();
};

struct TReportTagRule {
    const char* Name;  // with both "$"
    void (*Rule)(TTagCall& Call);
};

// Breaks a value longer than Width bytes into lines of Out: the first
// Head + piece + Tail, the others padded with blanks to the same columns;
// a double-byte character is never split and every line takes at least one
// character. Value is then empty; with Width <= 0 or a short value nothing
// happens.
void WrapTagValue(const std::string& Head, const std::string& Tail, std::string& Value, int32_t Width,
                  TStringList& Out);

// The tag step for every rule in table order: the first occurrence of its
// tag is replaced by Head + value + Tail.
void RunTagTable(TTagCall& Call, std::string& Text, std::span<const TReportTagRule> Rules);

// Settings every expander reads; defaults when the state holds none.
const TKeisanEnv& ReportEnv(const TReportWindowState& State);
const TDataWorkFile& ReportProject(const TReportWindowState& State);

// Chapter quantities ------------------------------------------------------

// What the rule of a chapter quantity is given.
struct TQuantityCall {
    const BuildingModel& Building;
    const TKeisanMain& Results;
    const TReportWindowState& State;
    const TStaUnit& Setting;
    int Number = 0;  // the numbered form found, 0 for the plain form
};

// One chapter quantity "%" + Name + "%" (Name = group "_" item), with its
// unit-label form "%" + Name + "_単位%". A quantity without rules only has
// its unit-label form expanded.
struct TChapterQuantity {
    std::string Name;
    int LastNumber = 0;     // numbered forms Name + 1 .. LastNumber
    std::string FixedForm;  // a further placeholder taken when the plain form is absent
    // A single value ...
    std::function<std::string(const TQuantityCall&)> Single;
    // ... or one line per row of the chapter's row list; Row returns false
    // for a row that gives no line.
    std::function<int(const TQuantityCall&)> RowCount;
    std::function<bool(const TQuantityCall&, int Row, std::string& Value)> Row;
    // Lines after the first carry blanks for the text before the value.
    bool BlankHeadAfterFirst = false;
    // A row whose line ends right after its value (the tail left off).
    std::function<bool(const TQuantityCall&, int Row)> EndsLine;
    // The rows a form gives lines for, named for the template check ("" for
    // every row); quantities of one line must agree on it.
    std::function<std::string(int Number)> RowTest;
};

// The quantities of one chapter in table order; quantity k has the k-th
// unit setting of Units.
struct TChapterQuantityTable {
    std::vector<TChapterQuantity> Quantities;
    std::function<std::span<const TStaUnit>(const TKeisanEnv&)> Units;
};

constexpr uint8_t cWallQuantityReport = 1;
constexpr uint8_t cAllowableStressReport = 2;
constexpr uint8_t cSummaryReport = 3;

// The unit settings block of a chapter (the index into StaUnitSections), -1
// when the chapter has no quantities.
int ChapterUnitSection(uint8_t ReportKind, uint8_t Chapter);
// The settings of that block in the settings object.
std::span<const TStaUnit> ChapterUnits(const TKeisanEnv& Env, int Section);
// Chapters whose row quantities fill several quantities into one line per row.
bool IsPendingLineChapter(uint8_t ReportKind, uint8_t Chapter);

// Installs the quantity table of one chapter (null: back to the built-in
// one, which knows the names and settings but no rules).
void SetChapterQuantityTable(uint8_t ReportKind, uint8_t Chapter, const TChapterQuantityTable* Table);
const TChapterQuantityTable* GetChapterQuantityTable(uint8_t ReportKind, uint8_t Chapter);

// The "%" phase of the wall-quantity and allowable-stress expanders.
void ExpandChapterQuantities(const BuildingModel& Building, const TKeisanMain& Results,
                             const TReportWindowState& State, std::string& Text, TStringList& Out, uint8_t ReportKind,
                             uint8_t Chapter);

// The template check of one text: a row quantity whose form gives lines
// for other rows than the first row quantity of the text would put its
// values beside the wrong rows. One message per such quantity.
std::vector<std::string> CheckQuantityRowTests(std::string_view Text, uint8_t ReportKind, uint8_t Chapter);

// Expanders ----------------------------------------------------------------

// The tag table of the allowable-stress report searched in every chapter,
// in its order, and the rule of one of its tags by name (null if none).
std::span<const TReportTagRule> AllowableStressTable1();
const TReportTagRule* FindAllowableStressTag(std::string_view Name);
// Lines the calculation-settings listing prints for these settings (its
// table is sized to them).
int CalcSettingLineCount(const TKeisanEnv& Env);
// The second table, searched in chapter 10 only; empty until installed.
void SetAllowableStressTable2(std::span<const TReportTagRule> Rules);

void ExpandAllowableStressTags(const BuildingModel& Building, const TKeisanMain& Results,
                               const TReportWindowState& Window, std::string& Text, TStringList& Out, uint8_t Chapter,
                               int32_t Width);
