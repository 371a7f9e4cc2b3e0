/*
 * Replaces the tags and "%" quantities of a report text, in place or by making output lines from
 * it. ExpandAllowableStressTags runs the fixed tag tables first, then ExpandChapterQuantities,
 * which takes the table of the report kind and chapter and works through it in table order. A
 * quantity with several rows copies the text around its tag into each line; in some chapters these
 * lines are held back so that later quantities can fill them too. Installed tables live in statics
 * shared by all report states, so they must be set before the expansion that needs them.
 */
#include "report/composition/tag_expansion.h"

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include "calc/results/basics/check_values.h"
#include "core/keisan/keisan_env.h"
#include "core/settings/project_settings.h"
#include "platform/mbcs.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"

namespace {

// A character as the report texts count them: a lead byte takes the next
// byte with it when that is a trail byte.
size_t CharSize(std::string_view s, size_t i) {
    // A lead byte at the very end of the text counts as one byte, so a caller that steps by this
    // size cannot run past the end.
    if (i + 1 < s.size() && IsCp932LeadByte(static_cast<unsigned char>(s[i])) &&
        IsCp932TrailByte(static_cast<unsigned char>(s[i + 1])))
        return 2;
    return 1;
}

// "$" and "%" are never lead or trail bytes, so a plain byte search finds
// placeholders only where they start.
bool ReplaceFirst(std::string& Text, std::string_view What, std::string_view By) {
    const size_t p = Text.find(What);
    if (p == std::string::npos) return false;
    Text.replace(p, What.size(), By);
    return true;
}

// A report prints no check value of no capacity (9999) in a check-value
// column but the mark of no value; the verdict beside it stays NG.
constexpr const char* cNoCapacityMark = "-";
// Matched as endings, so a longer quantity name that closes with one of these words counts as a
// check value too.
constexpr std::array<std::string_view, 4> cCheckValueItems = {"検定値", "検定比", "判定値", "応力度比"};

bool IsCheckValue(std::string_view Name) {
    for (const std::string_view item : cCheckValueItems)
        if (Name.ends_with(item)) return true;
    return false;
}

// Value as the quantity printed it, or the mark where it printed a check
// value of no capacity in its setting.
void MarkNoCapacity(const TKeisanMain& Results, const TChapterQuantity& Q, const TStaUnit& Setting,
                    std::string& Value) {
    // The printed texts are compared, not the numbers: 9999 is formatted with the same setting, so
    // the match holds for whatever format that setting gives. A value with anything added to it
    // does not match.
    if (IsCheckValue(Q.Name) && Value == FormatValue(Results, 0, cNoCapacityCheckValue, Setting, false))
        Value = cNoCapacityMark;
}

}  // namespace

void TTagCall::Wrap() { WrapTagValue(Head, Tail, Value, Width, Out); }

void WrapTagValue(const std::string& Head, const std::string& Tail, std::string& Value, int32_t Width,
                  TStringList& Out) {
    // A value that fits, or a width of 0 or less, stays in Value and adds no line; the caller then
    // prints it in place.
    if (Width <= 0 || Value.size() <= static_cast<size_t>(Width)) return;
    const size_t width = static_cast<size_t>(Width);
    // Blanks as long in bytes as the text on each side keep the further lines aligned, since a
    // double-byte character also takes two columns.
    const std::string indent(Head.size(), ' ');
    const std::string trail(Tail.size(), ' ');
    std::string_view rest = Value;
    bool first = true;
    while (rest.size() > width) {
        size_t n = 0;
        while (n < rest.size()) {
            const size_t w = CharSize(rest, n);
            // Stops before a character that would cross the width, so no double-byte character is
            // split. With width 5, three double-byte characters (6 bytes) give a piece of 4 bytes
            // and a rest of 2.
            if (n + w > width) break;
            n += w;
        }
        // A width narrower than the first character still takes it, so the
        // rest always shrinks.
        if (n == 0) n = CharSize(rest, 0);
        const std::string piece(rest.substr(0, n));
        Out.Add(first ? Head + piece + Tail : indent + piece + trail);
        first = false;
        rest.remove_prefix(n);
    }
    // Nothing is left when the last piece took a character wider than the width; no blank line is
    // added then.
    if (!rest.empty()) Out.Add(indent + std::string(rest) + trail);
    Value.clear();
}

// Applies the rules in table order, each to the first place of its tag. Text is rebuilt after each
// rule, so a later rule also sees the values put in by earlier ones. A rule that leaves Value
// empty, as Wrap does after cutting, removes the tag from Text.
void RunTagTable(TTagCall& Call, std::string& Text, std::span<const TReportTagRule> Rules) {
    for (const TReportTagRule& r : Rules) {
        const std::string_view tag = r.Name;
        const size_t p = Text.find(tag);
        if (p == std::string::npos) continue;
        Call.Head = Text.substr(0, p);
        Call.Tail = Text.substr(p + tag.size());
        Call.Value.clear();
        r.Rule(Call);
        Text = Call.Head + Call.Value + Call.Tail;
    }
}

const TKeisanEnv& ReportEnv(const TReportWindowState& State) {
    // The state's own settings win; the defaults are loaded once, on the first call without them,
    // and shared from then on.
    if (State.Settings) return *State.Settings;
    static const std::unique_ptr<TKeisanEnv> defaults = [] {
        auto e = std::make_unique<TKeisanEnv>();
        e->LoadFromIni("", "", "");
        return e;
    }();
    return *defaults;
}

const TDataWorkFile& ReportProject(const TReportWindowState& State) {
    if (State.ProjectSettings) return *State.ProjectSettings;
    static const std::unique_ptr<TDataWorkFile> defaults = [] {
        auto f = std::make_unique<TDataWorkFile>();
        f->Read("");
        return f;
    }();
    return *defaults;
}

// Chapter quantities ------------------------------------------------------

int ChapterUnitSection(uint8_t ReportKind, uint8_t Chapter) {
    // Chapter -> block of StaUnitSections; -1 none.
    static constexpr std::array<int8_t, 17> cAllowable = {-1, -1, -1, 0, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -1, -1};
    static constexpr std::array<int8_t, 17> cWall = {-1, -1, -1, 10, -1, 11, 12, 13, 14, 15, 16,
                                                     17, 18, 19, 20, 21, 22};
    // Both tables have 17 entries, so this one bound serves both. Chapter 5 gives block 1 for the
    // allowable stress report and block 11 for the wall quantity report.
    if (Chapter >= cWall.size()) return -1;
    if (ReportKind == cAllowableStressReport) return cAllowable[Chapter];
    if (ReportKind == cWallQuantityReport) return cWall[Chapter];
    return -1;
}

// The case numbers are the block numbers from ChapterUnitSection and must change together with its
// tables. The span only views the settings in Env, so Env has to outlive it.
std::span<const TStaUnit> ChapterUnits(const TKeisanEnv& Env, int Section) {
    switch (Section) {
        case 0: return Env.KyoSta_Ippan;
        case 1: return Env.KyoSta_Zairyou;
        case 2: return Env.KyoSta_Katei;
        case 3: return Env.KyoSta_Keisan;
        case 4: return Env.KyoSta_Suihei46;
        case 5: return Env.KyoSta_Hari;
        case 6: return Env.KyoSta_Suihei82;
        case 7: return Env.KyoSta_Kajyuu;
        case 8: return Env.KyoSta_Kiso;
        case 9: return Env.KyoSta_Fuki;
        case 10: return Env.HekSta_Ippan;
        case 11: return Env.HekSta_Zairyou;
        case 12: return Env.HekSta_Hekiryou;
        case 13: return Env.HekSta_Balance;
        case 14: return Env.HekSta_Chutou;
        case 15: return Env.HekSta_Seinou;
        case 16: return Env.HekSta_Tairyoku;
        case 17: return Env.HekSta_Yuka;
        case 18: return Env.HekSta_Dousashi;
        case 19: return Env.HekSta_Gaisyuu;
        case 20: return Env.HekSta_Katei;
        case 21: return Env.HekSta_Kajyuu;
        case 22: return Env.HekSta_Kiso;
        default: return {};
    }
}

// In these chapters several row quantities can share one line: the lines made by the first become
// the texts that the next one fills. In the other chapters row lines are final once they are in
// Out.
bool IsPendingLineChapter(uint8_t ReportKind, uint8_t Chapter) {
    if (ReportKind == cAllowableStressReport) return Chapter >= 10 && Chapter <= 12;
    if (ReportKind == cWallQuantityReport) return Chapter == 8 || Chapter == 9 || Chapter == 15 || Chapter == 16;
    return false;
}

namespace {

using TTableKey = std::pair<uint8_t, uint8_t>;

std::map<TTableKey, const TChapterQuantityTable*>& InstalledTables() {
    // Created on first use, so a table can be installed even while other static objects are still
    // being initialised. Only pointers are kept; the tables must outlive their use.
    static std::map<TTableKey, const TChapterQuantityTable*> tables;
    return tables;
}

// The names and settings of a block, without rules.
const TChapterQuantityTable* BuiltInTable(int Section) {
    // Built once for all blocks. Having no rules, these quantities get their unit labels replaced
    // but their value tags stay as written.
    static const auto tables = [] {
        std::array<TChapterQuantityTable, cStaUnitSectionCount> t;
        for (size_t s = 0; s < cStaUnitSectionCount; ++s) {
            for (size_t k = 0; k < StaUnitSections[s].Count; ++k) {
                TChapterQuantity q;
                q.Name = StaUnitSections[s].Entries[k].Key;
                t[s].Quantities.push_back(std::move(q));
            }
            t[s].Units = [s](const TKeisanEnv& Env) { return ChapterUnits(Env, static_cast<int>(s)); };
        }
        return t;
    }();
    return &tables[static_cast<size_t>(Section)];
}

bool HasPercent(const std::string& Text) { return Text.find('%') != std::string::npos; }

// Whether "%" followed by Name stands in Text.
bool HoldsPercentName(std::string_view Text, std::string_view Name) {
    // Only the start of the name is compared, so "%AB%" also passes for the name "A". That is
    // enough for a quick rejection; the exact forms are searched later.
    for (size_t p = Text.find('%'); p != std::string_view::npos; p = Text.find('%', p + 1))
        if (Text.substr(p + 1, Name.size()) == Name) return true;
    return false;
}

}  // namespace

// A null Table removes the installed one, and the chapter goes back to its built-in table.
void SetChapterQuantityTable(uint8_t ReportKind, uint8_t Chapter, const TChapterQuantityTable* Table) {
    if (Table)
        InstalledTables()[{ReportKind, Chapter}] = Table;
    else
        InstalledTables().erase({ReportKind, Chapter});
}

const TChapterQuantityTable* GetChapterQuantityTable(uint8_t ReportKind, uint8_t Chapter) {
    const int section = ChapterUnitSection(ReportKind, Chapter);
    // A chapter without a settings block has no table, even when one was installed for it.
    if (section < 0) return nullptr;
    const auto it = InstalledTables().find({ReportKind, Chapter});
    return it != InstalledTables().end() ? it->second : BuiltInTable(section);
}

void ExpandChapterQuantities(const BuildingModel& Building, const TKeisanMain& Results,
                             const TReportWindowState& State, std::string& Text, TStringList& Out, uint8_t ReportKind,
                             uint8_t Chapter) {
    const TChapterQuantityTable* table = GetChapterQuantityTable(ReportKind, Chapter);
    if (!table || !HasPercent(Text)) return;
    const bool pendingChapter = IsPendingLineChapter(ReportKind, Chapter);
    const bool singleAsLine = ReportKind == cAllowableStressReport && Chapter == 13;
    // Units are paired with the quantities by index, so both must keep the same order; a quantity
    // past the end gets a default setting.
    const std::span<const TStaUnit> units =
        table->Units ? table->Units(ReportEnv(State)) : std::span<const TStaUnit>();
    TStringList pending;

    for (size_t k = 0; k < table->Quantities.size(); ++k) {
        const TChapterQuantity& q = table->Quantities[k];
        // Every form of the quantity but its fixed one starts "%<name>": a
        // text without it (most table cells) has nothing of this quantity.
        if (q.FixedForm.empty() && !HoldsPercentName(Text, q.Name)) continue;
        const TStaUnit setting = k < units.size() ? units[k] : TStaUnit{};

        // Lines already made carry the label too.
        const std::string label = "%" + q.Name + "_単位%";
        const std::string unit = ReportUnitLabel(setting.UnitCode);
        // Pending lines are copies of the text around a tag, so a label found in Text may stand in
        // them as well.
        if (ReplaceFirst(Text, label, unit))
            for (int j = 0; j < pending.Count(); ++j) {
                std::string line = pending[j];
                if (ReplaceFirst(line, label, unit)) pending.Put(j, line);
            }

        std::string P = "%" + q.Name + "%";
        int number = 0;
        if (Text.find(P) == std::string::npos) {
            bool found = false;
            // The lowest number present wins: with both "2" and "3" forms in the text, only "2" is
            // replaced in this call, and number tells the rule which one it was.
            for (int n = 1; n <= q.LastNumber && !found; ++n) {
                const std::string form = "%" + q.Name + std::to_string(n) + "%";
                if (Text.find(form) != std::string::npos) {
                    P = form;
                    number = n;
                    found = true;
                }
            }
            if (!found && !q.FixedForm.empty() && Text.find(q.FixedForm) != std::string::npos) {
                P = q.FixedForm;
                found = true;
            }
            if (!found) continue;
        }
        const bool rows = q.RowCount && q.Row;
        // A quantity whose rule is not there yet stays as written.
        if (!rows && !q.Single) continue;

        const TQuantityCall call{Building, Results, State, setting, number};
        size_t p = Text.find(P);
        std::string head = Text.substr(0, p), tail = Text.substr(p + P.size());
        if (!rows) {
            std::string value = q.Single(call);
            MarkNoCapacity(Results, q, setting, value);
            // Here each single value makes a line of its own, and Text goes on without the tag, so
            // the next quantity's line does not repeat this value.
            if (singleAsLine) {
                Out.Add(head + value + tail);
                value.clear();
            }
            // The lines of earlier row quantities take the value as well.
            for (int j = 0; j < pending.Count(); ++j) {
                std::string line = pending[j];
                if (ReplaceFirst(line, P, value)) pending.Put(j, line);
            }
            Text = head + value + tail;
        } else {
            const int count = q.RowCount(call);
            int j = 0;
            bool blankHead = false;
            for (int r = 0; r < count; ++r) {
                if (pendingChapter && pending.Count() > 0) {
                    // Each pending line takes one value, so rows beyond the last pending line are
                    // not printed.
                    if (j >= pending.Count()) break;
                    Text = pending[j];
                    p = Text.find(P);
                    // An earlier quantity may have ended this line before the tag. The line is
                    // passed on unchanged and uses up row r as well.
                    if (p == std::string::npos) {
                        Out.Add(Text);
                        ++j;
                        continue;
                    }
                    head = Text.substr(0, p);
                    tail = Text.substr(p + P.size());
                }
                std::string value;
                // A refused row does not advance j, so values meet pending lines by order of
                // acceptance, not by row number. With two pending lines and row 1 of 0..2 refused,
                // row 0 fills the first and row 2 the second. Quantities on one line therefore
                // have to accept the same rows.
                if (!q.Row(call, r, value)) continue;
                MarkNoCapacity(Results, q, setting, value);
                const bool ends = q.EndsLine && q.EndsLine(call, r);
                // With BlankHeadAfterFirst, a head "A: " and the values 1 and 2 give "A: 1" and
                // then "2" after three blanks.
                Out.Add((blankHead ? std::string(head.size(), ' ') : head) + value + (ends ? std::string() : tail));
                blankHead = q.BlankHeadAfterFirst;
                ++j;
            }
            Text = head + tail;
        }
        // Leaving before the move below keeps finished row lines in Out. While a "%" remains, they
        // go to pending instead, and Out is emptied for the lines the next row quantity makes from
        // them.
        if (!HasPercent(Text)) break;
        if (pendingChapter && rows) {
            pending.Assign(Out);
            Out.Clear();
        }
    }
    // A "%" left in the text (a literal one, the label "%") must not make the
    // row lines vanish.
    if (pendingChapter && Out.Count() == 0 && pending.Count() > 0) Out.Assign(pending);
}

namespace {

// The form of quantity Q a text holds, as the "%" phase takes it: the plain
// form, else the lowest number; -1 when none.
int FoundForm(const TChapterQuantity& Q, std::string_view Text) {
    // Must choose the form in the same order as ExpandChapterQuantities, or the check would test
    // another tag than the one replaced.
    if (Text.find("%" + Q.Name + "%") != std::string_view::npos) return 0;
    for (int n = 1; n <= Q.LastNumber; ++n)
        if (Text.find("%" + Q.Name + std::to_string(n) + "%") != std::string_view::npos) return n;
    return -1;
}

std::string FormText(const TChapterQuantity& Q, int Number) {
    return "%" + Q.Name + (Number > 0 ? std::to_string(Number) : std::string()) + "%";
}

}  // namespace

// Returns one message for each row quantity in Text whose row test differs from that of the first
// one in table order; an empty list means no conflict was found. Only pending-line chapters are
// checked, because only there do row quantities fill the same lines.
std::vector<std::string> CheckQuantityRowTests(std::string_view Text, uint8_t ReportKind, uint8_t Chapter) {
    std::vector<std::string> messages;
    const TChapterQuantityTable* table = GetChapterQuantityTable(ReportKind, Chapter);
    if (!table || !IsPendingLineChapter(ReportKind, Chapter)) return messages;
    const TChapterQuantity* first = nullptr;
    int firstNumber = 0;
    std::string firstTest;
    for (const TChapterQuantity& q : table->Quantities) {
        if (!q.RowCount || !q.Row) continue;
        const int n = FoundForm(q, Text);
        if (n < 0) continue;
        // A quantity without a RowTest counts as an empty test, so it conflicts with one that
        // names a test.
        const std::string test = q.RowTest ? q.RowTest(n) : std::string();
        if (!first) {
            first = &q;
            firstNumber = n;
            firstTest = test;
        } else if (test != firstTest) {
            messages.push_back("「" + FormText(q, n) + "」は「" + FormText(*first, firstNumber) +
                               "」と値を出す行が違うため、同じ行には置けません");
        }
    }
    return messages;
}

// Expanders ----------------------------------------------------------------

namespace {

std::span<const TReportTagRule>& Table2() {
    static std::span<const TReportTagRule> rules;
    return rules;
}

}  // namespace

// Only the span is stored, so the rules must stay alive as long as expansions use them. Until it
// is set the table is empty and replaces nothing.
void SetAllowableStressTable2(std::span<const TReportTagRule> Rules) { Table2() = Rules; }

void ExpandAllowableStressTags(const BuildingModel& Building, const TKeisanMain& Results,
                               const TReportWindowState& Window, std::string& Text, TStringList& Out, uint8_t Chapter,
                               int32_t Width) {
    Out.Clear();
    TTagCall call(Building, Results, Window, Out, Width);
    RunTagTable(call, Text, AllowableStressTable1());
    if (Chapter == 10) RunTagTable(call, Text, Table2());
    ExpandChapterQuantities(Building, Results, Window, Text, Out, cAllowableStressReport, Chapter);
    // Out ends with at least one line. When wrapping or rows have already made lines, the
    // remaining Text is not added.
    if (Out.Count() == 0) Out.Add(Text);
}
