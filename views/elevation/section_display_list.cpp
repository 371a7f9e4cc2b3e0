// The elevation window's display list and the choice of drawing pattern.

#include "core/shapes/drawing_styles.h"
#include "platform/sysutils.h"
#include "views/elevation/section_window_model.h"

// The order of the calls is the order of the list. The -1 at the end is the row number, which
// FillElementList gives out later; a name kind of -1 means that the element has no second column
// to switch.
void TSectionWindowModel::FillSectionElementRows() {
    SecElementRows.clear();
    auto add = [&](Integer Kind, Integer Name, Byte Group) { SecElementRows.push_back({Kind, Name, Group, -1}); };
    add(374, -1, 0);
    add(375, -1, 0);
    add(290, 381, 0);
    add(376, -1, 0);
    add(377, -1, 0);
    add(291, 382, 0);
    add(378, -1, 0);
    add(293, 384, 0);
    add(379, -1, 0);
    add(294, 385, 0);
    add(380, -1, 0);
    add(295, 386, 0);
    add(372, -1, 0);
    add(373, -1, 0);
    add(296, -1, 0);
    // The name kinds run parallel to the element kinds: 298 gets 387 and 309 gets 398, then 311
    // gets 400 and 320 gets 409.
    for (Integer k = 298; k <= 309; ++k) add(k, k - 298 + 387, 1);
    for (Integer k = 311; k <= 320; ++k) add(k, k - 311 + 400, 1);
    add(332, 422, 1);
    add(347, -1, 2);
    add(348, -1, 2);
    for (Integer k = 360; k <= 367; ++k) add(k, -1, 0);
    add(368, 428, 0);
}

// Numbers the entries enabled in the current pattern without gaps and gives the others -1. It has
// to run again when the pattern or its environment changes, as clicks find their entry by these
// numbers.
void TSectionWindowModel::FillElementList() {
    int32_t n = 0;
    for (TSectionElementRow& e : SecElementRows) {
        TDrawPtnParam p;
        GetDrawPattern(static_cast<Word>(e.Kind), p);
        if (p.Enabled && e.Group != 6) e.Row = n++;
        else e.Row = -1;
    }
    fListRows = n;
}

const TSectionElementRow* TSectionWindowModel::EntryOfRow(int32_t Row) const {
    // Unlisted entries carry row -1, so a negative row must be refused before the search or it
    // would match the first of them.
    if (Row < 0) return nullptr;
    for (const TSectionElementRow& e : SecElementRows)
        if (e.Row == Row) return &e;
    return nullptr;
}

bool TSectionWindowModel::ItemShown(Integer Kind) const {
    if (Kind < 0 || Kind >= cDrawItemCount) return false;
    TDrawPtnParam p;
    GetDrawPattern(static_cast<Word>(Kind), p);
    return p.Visible;
}

void TSectionWindowModel::SetItemShown(Integer Kind, bool Shown) {
    if (Kind < 0 || Kind >= cDrawItemCount) return;
    TDrawPtnParam p;
    // The parameter is read first and written back whole, so just its visibility changes. The
    // change lands in the working copy fPatterns, not yet in the stored environment.
    fPatterns->GetParam(fPatternIndex, static_cast<Word>(Kind), p);
    p.Visible = Shown;
    fPatterns->SetParam(fPatternIndex, static_cast<Word>(Kind), p);
}

void TSectionWindowModel::ListChanged() {
    Changed();
    Redraw();
    RedrawPreview();
}

std::string TSectionWindowModel::ListCellText(Integer Kind) {
    if (Kind >= 381 && Kind <= 386) return "名称";
    if (Kind >= 387 && Kind <= 429) return "属性";
    if (Kind < 0 || Kind >= cDrawItemCount) return {};
    return StringReplace(DrawItems[static_cast<size_t>(Kind)].Name, "通り柱", "通し柱", rfReplaceAll);
}

void TSectionWindowModel::ListClick(int32_t Column, int32_t Row, TShiftState Shift) {
    const TSectionElementRow* e = EntryOfRow(Row);
    if (!e || Column < 0 || Column > 1) return;
    const bool shift = Shift & ssShift, ctrl = Shift & ssCtrl;
    // With Shift the clicked row alone stays shown, with Ctrl it alone is hidden, and with both
    // its whole group is shown and the other groups are hidden. Entries without a row keep their
    // state.
    if (Column == 0 && (shift || ctrl)) {
        for (const TSectionElementRow& r : SecElementRows) {
            if (r.Row < 0) continue;
            if (shift && ctrl) SetItemShown(r.Kind, r.Group == e->Group);
            else if (ctrl) SetItemShown(r.Kind, r.Row != Row);
            else SetItemShown(r.Kind, r.Row == Row);
        }
        ListChanged();
        return;
    }
    if (Column == 1) {
        // The name column reacts only while the element itself is shown and has a name kind.
        if (e->NameKind < 0 || !ItemShown(e->Kind)) return;
        SetItemShown(e->NameKind, !ItemShown(e->NameKind));
    } else {
        SetItemShown(e->Kind, !ItemShown(e->Kind));
    }
    ListChanged();
}

void TSectionWindowModel::ListMiddleClick() {
    LoadPatternEnvironments(true);
    Changed();
    Redraw();
}

void TSectionWindowModel::ListPopup(int32_t Tag, int32_t Row) {
    // A row without an entry gives a null pointer here. Tags 1 and 2 compare row numbers and need
    // no entry; tag 3 needs its group and changes nothing without one.
    const TSectionElementRow* e = EntryOfRow(Row);
    if (Tag < 1 || Tag > 3) {
        ListMiddleClick();
        return;
    }
    for (const TSectionElementRow& r : SecElementRows) {
        if (r.Row < 0) continue;
        if (Tag == 1) SetItemShown(r.Kind, r.Row == Row);
        else if (Tag == 2) SetItemShown(r.Kind, r.Row != Row);
        else if (e) SetItemShown(r.Kind, r.Group == e->Group);
    }
    ListChanged();
}

std::vector<TSectionWindowModel::TEnvColumn> TSectionWindowModel::FillPatternGrid(int32_t Exclude) const {
    std::vector<TEnvColumn> cols;
    for (int32_t env = 0; env < 3; ++env) {
        if (!SecEnvEnabled[static_cast<size_t>(env)] || env == Exclude) continue;
        TEnvColumn c{env, {}};
        for (int i = 0; i < fEnv[static_cast<size_t>(env)]->Count(); ++i)
            c.Names.push_back(fEnv[static_cast<size_t>(env)]->Pattern(i).Name);
        cols.push_back(std::move(c));
    }
    return cols;
}

void TSectionWindowModel::PatternGridClick(int32_t Row, int32_t Env) {
    if (Row < 1 || Env < 0 || Env > 2) return;
    // The working patterns go back into the environment being left before fStructMode changes,
    // since SelectEnvironment overwrites fPatterns and their edits would be lost.
    fEnv[static_cast<size_t>(fStructMode)]->Assign(*fPatterns);
    fStructMode = Env;
    SelectEnvironment();
    // Row 0 is refused above, so row 1 is pattern 0. SelectEnvironment has just reset the index to
    // 0 and filled the list for it, which is why the index is set after that call and the list
    // filled once more.
    if (Row - 1 < fPatterns->Count()) fPatternIndex = Row - 1;
    FillElementList();
    Changed();
    Redraw();
}
