/*
 * Keeps the drawing patterns of each environment and the list of element kinds that the user can
 * show or hide. Patterns is the working copy of the environment chosen by StructMode; edits go
 * there and return to EnvPatterns before another environment is selected. FillKindGrid numbers the
 * rows from the current pattern, so it must run after a change of environment or pattern. Clicks
 * and popup commands translate rows to kinds and then set visibility.
 */
#include "views/pers/persp_patterns.h"

#include "core/paths/program_paths.h"
#include "model/outlines/member_utilities.h"
#include "platform/sysutils.h"

namespace {

// Group joins kinds that are switched together and also selects their row colour.
struct TKindEntry {
    int Kind;
    Byte Group;
};

// Table order is row order. The array size must follow the entries: a size too large would add
// zero-filled kinds.
constexpr std::array<TKindEntry, 29> cKindEntries = {{
    {430, 1}, {431, 1}, {432, 1}, {433, 1}, {434, 1}, {435, 1}, {436, 1}, {437, 1}, {438, 1}, {439, 1},
    {440, 1}, {441, 1}, {442, 1}, {447, 1}, {448, 1}, {444, 1}, {445, 1}, {446, 1}, {449, 1}, {450, 1},
    {451, 1}, {452, 1}, {453, 1}, {454, 1}, {471, 1}, {463, 1}, {492, 3}, {493, 2}, {504, 4},
}};

}  // namespace

std::string PerspEnvironmentName(int Env) {
    static const char* names[cPerspEnvCount] = {"一般", "許容応力度計算", "壁量計算"};
    return Env >= 0 && Env < cPerspEnvCount ? names[Env] : "";
}

// Env indexes the table unchecked and must be in 0 .. cPerspEnvCount - 1.
std::string PerspEnvironmentFile(int Env) {
    static const char* files[cPerspEnvCount] = {"作図環境.ini", "作図環境_許容.ini", "作図環境_壁量.ini"};
    return IncludeTrailingPathDelimiter(gMastDir) + files[Env];
}

TPerspPatterns::TPerspPatterns() { InitKindList(); }

void TPerspPatterns::InitKindList() {
    KindList = TDrawBtnList();
    for (const TKindEntry& e : cKindEntries) KindList.Add(e.Kind, -1, e.Group);
}

void TPerspPatterns::LoadPatternEnvironments(bool Reset) {
    EnvPatterns[size_t(StructMode)].Assign(Patterns);
    for (int e = 0; e < cPerspEnvCount; ++e) {
        // A missing file reads as every default ("未設定").
        EnvPatterns[size_t(e)].Load(Reset ? 1 : 0, PerspEnvironmentFile(e));
    }
    Patterns.Assign(EnvPatterns[size_t(StructMode)]);
    Patterns.FillNames(PatternNames);
    FillKindGrid();
}

// Overwrites the working copy, so unsaved edits must be stored first; rows are not renumbered
// here.
void TPerspPatterns::SelectEnvironment() {
    Patterns.Assign(EnvPatterns[size_t(StructMode)]);
    Patterns.FillNames(PatternNames);
    PatternIndex = 0;
}

// Enabled kinds get consecutive rows and the others -1: enabled, disabled, enabled gives 0, -1, 1
// and a RowCount of 2.
void TPerspPatterns::FillKindGrid() {
    int r = 0;
    for (int i = 0; i < KindList.Count(); ++i) {
        TDrawBtnSet* b = KindList.Items(i);
        TDrawPtnParam p;
        Patterns.GetParam(PatternIndex, Word(b->Item), p);
        b->SetRow(p.Enabled ? r++ : -1);
    }
    RowCount = r;
}

void TPerspPatterns::SelectPattern(int Index) {
    if (Index < 0 || Index >= Patterns.Count()) return;
    PatternIndex = Index;
    FillKindGrid();
}

void TPerspPatterns::ChooseOtherPattern(int Env, int Index) {
    if (Env < 0 || Env >= cPerspEnvCount) return;
    // Must precede the change of StructMode, or the edits would land in the new environment.
    EnvPatterns[size_t(StructMode)].Assign(Patterns);
    StructMode = Env;
    SelectEnvironment();
    // An index out of range leaves pattern 0, set by SelectEnvironment.
    if (Index >= 0 && Index < Patterns.Count()) PatternIndex = Index;
    FillKindGrid();
}

void TPerspPatterns::GetDrawPattern(uint16_t Kind, TDrawPtnParam& Param) const {
    Patterns.GetParam(PatternIndex, Kind, Param);
}

bool TPerspPatterns::IsShown(int Kind) const {
    if (Kind < 0 || Kind >= cDrawItemCount) return false;
    TDrawPtnParam p;
    GetDrawPattern(uint16_t(Kind), p);
    return p.Visible;
}

void TPerspPatterns::SetShown(int Kind, bool Shown) {
    if (Kind < 0 || Kind >= cDrawItemCount) return;
    TDrawPtnParam p;
    // Reads the whole parameter first so that only Visible changes when it is written back.
    GetDrawPattern(uint16_t(Kind), p);
    p.Visible = Shown;
    Patterns.SetParam(PatternIndex, Word(Kind), p);
}

bool TPerspPatterns::IsListedKind(int Kind) const {
    for (const TKindEntry& e : cKindEntries)
        if (e.Kind == Kind) return true;
    return false;
}

int TPerspPatterns::KindOfRow(int Row) const {
    if (Row < 0 || Row >= RowCount) return -1;
    const int i = KindList.IndexOfRow(Row);
    return i < 0 ? -1 : KindList.Items(i)->Item;
}

int TPerspPatterns::GroupOfRow(int Row) const {
    // Kinds without a row carry -1, so a negative Row must not reach the search.
    const int i = Row < 0 ? -1 : KindList.IndexOfRow(Row);
    return i < 0 ? -1 : KindList.Items(i)->Group;
}

std::string TPerspPatterns::KindCaption(int Kind) {
    if (Kind < 0 || Kind >= cDrawItemCount) return "";
    std::string s = DrawItems[size_t(Kind)].Name;
    static const std::string from = "通り柱", to = "通し柱";
    // The search resumes after the inserted text, so a replacement is not scanned again.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

TColor TPerspPatterns::RowTextColor(int Row) const {
    TColor c = clBlack;
    switch (GroupOfRow(Row)) {
        case 1: c = clPurple; break;
        case 2: c = clBlue; break;
        case 3: c = clMaroon; break;
        case 4: c = clGreen; break;
        default: break;
    }
    const int kind = KindOfRow(Row);
    // Hidden kinds keep their group's hue but are blended with grey.
    if (kind >= 0 && !IsShown(kind)) c = BlendColor(c, TColor(0x808080), 67);
    return c;
}

// By group, kinds sharing Ref's group are shown and the rest hidden; otherwise Only shows Ref
// alone, and without it everything but Ref. Kinds that have no row keep their state.
void TPerspPatterns::ShowRows(int Ref, bool Only, bool ByGroup) {
    const int refGroup = GroupOfRow(Ref);
    for (int r = 0; r < RowCount; ++r) {
        const int kind = KindOfRow(r);
        if (kind < 0) continue;
        if (ByGroup) {
            const int g = GroupOfRow(r);
            if (g < 0 || refGroup < 0) continue;
            SetShown(kind, g == refGroup);
        } else {
            SetShown(kind, Only ? r == Ref : r != Ref);
        }
    }
}

void TPerspPatterns::ClickRow(int Row, bool Shift, bool Ctrl) {
    const int kind = KindOfRow(Row);
    if (kind < 0) return;
    // The combined test comes first, since the Ctrl branch would otherwise take it.
    if (Shift && Ctrl) ShowRows(Row, false, true);
    else if (Ctrl) ShowRows(Row, false, false);
    else if (Shift) ShowRows(Row, true, false);
    else SetShown(kind, !IsShown(kind));
}

// Row is passed on unchecked: with -1, tag 1 hides every row, tag 2 shows every row and tag 3
// changes nothing.
void TPerspPatterns::PopupCommand(int Tag, int Row) {
    switch (Tag) {
        case 1: ShowRows(Row, true, false); break;
        case 2: ShowRows(Row, false, false); break;
        case 3: ShowRows(Row, false, true); break;
        case 4: LoadPatternEnvironments(true); break;
        default: break;
    }
}
