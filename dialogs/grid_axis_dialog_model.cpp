/*
 * Keeps the values of a dialog that lays out and names the grid axes of a plan in two directions,
 * and writes them into the building model. Values come from the constructor, the environment file
 * or the model, and edits then change them in place. A new count first resizes the row lists, then
 * renews the totals, then repeats the span copy and the pressed naming button, because both index
 * rows up to the count. The last naming is remembered so that a changed start label can renew the
 * names. Apply turns the texts into coordinates and replaces only axes whose NoNaming is 0.
 */
#include "dialogs/grid_axis_dialog_model.h"

#include <algorithm>

#include "core/text/numeric_helpers.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/tables/plan_core_lists.h"
#include "model/edits/object_list_deletion.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

// Section of the environment file holding the defaults; its keys start with X or Y, as in X方向本数.
const char* const kCommon = "共通";
const char* const kKanaList =
    "いろはにほへとちりぬるをわかよたれそつねならむうゐのおくやまけふこえてあさきゆめみしゑひもせすん"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Digit cuts this text by bytes, two per numeral, so it relies on a double-byte encoding just as
// the kana list does.
const char* const kKanjiDigits = "一二三四五六七八九十";

// Character p (0-based) of the kana list: 48 double-byte kana, then 26 letters.
std::string KanaLabel(int p) {
    std::string_view list = kKanaList;
    if (p < 48) return std::string(list.substr(static_cast<size_t>(p) * 2, 2));
    return std::string(1, static_cast<char>('A' + (p - 48)));
}

// Takes 1..10, where 10 gives 十; 0 would put the offset below the start of the text.
std::string Digit(int d) { return std::string(std::string_view(kKanjiDigits).substr(static_cast<size_t>(d - 1) * 2, 2)); }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The loosely read integer part of a text (digits, first '.', leading '-').
int LooseInt(std::string_view text) {
    Extended v = Trunc(StrToFloatLoose(text));
    // Limited before the cast, since converting a floating value outside the range of int is
    // undefined. At 1e9 there is still room to add the offsets of 300 axes.
    if (v > 1e9) return 1000000000;
    if (v < -1e9) return -1000000000;
    return static_cast<int>(v);
}

// The whole trimmed text must be an integer within lo..hi. A value outside is replaced by def, not
// moved to the nearer bound: with 0..51 and default 0, "60" gives 0.
int IndexOr(std::string_view text, int lo, int hi, int def) {
    Integer v;
    if (!TryStrToInt(Trim(text), v) || v < lo || v > hi) return def;
    return v;
}

std::string Prefix(int d) { return d == TGridAxisDialogModel::dirX ? "X" : "Y"; }

}  // namespace

// Buttons 0..4 name forwards and 5..9 backwards, with the kind in Button % 5 as MakeAxisNames
// expects. For X, button 0 reads X0～ and button 5 reads ～X0.
std::string GridAxisButtonCaption(int D, int Button) {
    static const char* const kinds[5] = {"", "1", "A", "い", "一"};
    int kind = Button % 5;
    std::string label = kind == 0 ? Prefix(D) + "0" : kinds[kind];
    return Button < 5 ? label + "～" : "～" + label;
}

// Zero and negative values give an empty label. The digit one is not written before 千 or 百: 1110
// becomes 千百十 and 2345 becomes 二千三百四十五.
std::string TGridAxisDialogModel::KanjiNumeral(int v) {
    if (v <= 0) return "";
    int t = v / 1000, h = (v % 1000) / 100, r = v % 100;
    std::string s;
    if (t == 1) s += "千";
    else if (t >= 2 && t <= 9) s += Digit(t) + "千";
    if (h == 1) s += "百";
    else if (h >= 2) s += Digit(h) + "百";
    // The numeral list ends with 十, so a remainder of 10 needs no case of its own.
    if (r >= 1 && r <= 10) s += Digit(r);
    else if (r >= 11 && r <= 19) s += "十" + Digit(r - 10);
    else if (r >= 20) {
        s += Digit(r / 10) + "十";
        if (r % 10 != 0) s += Digit(r % 10);
    }
    return s;
}

TGridAxisDialogModel::TGridAxisDialogModel(double GridModule) : fGridModule(GridModule) {
    for (int d : {dirX, dirY}) {
        UpdateRows(d, false);
        // Internal lengths are hundredths of a millimetre, so the default module 91000 is shown as
        // 910. The totals are renewed afterwards because UpdateRows summed the spans before this
        // one was set.
        Dir(d).Spans[1] = FloatToStrTrim(fGridModule / 100);
        UpdateTotals(d);
    }
}

void TGridAxisDialogModel::SetMode(TMode Mode, const TMemIniFile& EnvIni, const TDataWorkNaming& Naming) {
    if (Mode == fMode) return;
    TMode old = fMode;
    fMode = Mode;
    // Defaults load only when no mode was set before, so going from edit to input keeps the
    // current values. Edit mode reads the model whenever it is entered from another mode.
    if (Mode == gmInput && old == gmNone) LoadDefaults(EnvIni);
    else if (Mode == gmEdit) LoadFromModel(Naming);
}

void TGridAxisDialogModel::LoadDefaults(const TMemIniFile& ini) {
    for (int d : {dirX, dirY}) {
        TGridAxisDirection& a = Dir(d);
        std::string p = Prefix(d);
        // A value that is no integer takes the default (the up-down keeps the range).
        a.Count = Clamp(IndexOr(ini.ReadString(kCommon, p + "方向本数", "2"), -32768, 32767, 2), cGridAxisMinCount,
                        cGridAxisMaxCount);
        // The text follows the clamped count: a file value of 500 becomes 300, while a value that
        // is no integer becomes 2.
        a.CountText = IntToStr(a.Count);
        a.NamePosition = IndexOr(ini.ReadString(kCommon, p + "方向名称", "0"), 0, 2, 0);
        a.Base = ini.ReadString(kCommon, p + "方向基点", "0");
        a.EndName = ini.ReadString(kCommon, p + "方向端部名称", "");
        // The file stores the button as a tag, not as an index: Y with button 7 is 100 + 10 + 2 =
        // 112. The default -1 equals no tag, so no button goes down.
        Integer tag = ini.ReadInteger(kCommon, p + "方向ボタン", -1);
        a.ButtonDown.fill(false);
        for (int b = 0; b < 10; ++b)
            if (ButtonTag(d, b) == tag) {
                a.ButtonDown[b] = true;
                break;
            }
        a.SpanCopy = ini.ReadBool(kCommon, p + "方向スパン", false);
        // Keys are numbered from 1, the array from 0; a button without a key stays enabled.
        for (int n = 1; n <= 10; ++n) a.ButtonEnabled[n - 1] = ini.ReadBool(kCommon, p + "表示_" + IntToStr(n), true);
        a.StartNumber = ini.ReadString(kCommon, p + "方向開始数字", "0");
        a.StartLetter = IndexOr(ini.ReadString(kCommon, p + "方向開始英字", "0"), 0, 51, 0);
        a.StartKana = IndexOr(ini.ReadString(kCommon, p + "方向開始和字", "0"), 0, 73, 0);
        // The axes the file asks for beyond the second lie one module apart
        // like the second, not on top of the last one.
        a.Spans.resize(static_cast<size_t>(a.Count));
        // Starts at index 2 because row 1 has no span and the constructor has filled row 2. Spans
        // already present are kept.
        for (size_t r = 2; r < a.Spans.size(); ++r)
            if (a.Spans[r].empty()) a.Spans[r] = FloatToStrTrim(fGridModule / 100);
    }
    // Runs after the start labels and buttons are read, since it makes the names from them; it
    // also brings Names to the new count, which the loop above did only for Spans.
    UpdateRows(dirX, true);
    UpdateRows(dirY, true);
}

void TGridAxisDialogModel::LoadFromModel(const TDataWorkNaming& n) {
    // Gathers the X and Y fields in one shape so that a single loop serves both directions. The
    // strings are pointed to, not copied, so the naming record must outlive this call's use of
    // them.
    struct TSrc {
        Byte reversed;
        const std::string *name, *number, *letter, *kana;
        Byte position;
        Integer button, span;
    } src[2] = {
        {n.XAllocation, &n.XName, &n.XStartNumber, &n.XStartLetter, &n.XStartKana, n.XNotation, n.XButtonDown, n.XSpanDown},
        {n.YAllocation, &n.YName, &n.YStartNumber, &n.YStartLetter, &n.YStartKana, n.YNotation, n.YButtonDown, n.YSpanDown},
    };
    for (int d : {dirX, dirY}) {
        TGridAxisDirection& a = Dir(d);
        const TSrc& s = src[d];
        a.ReversedStored = s.reversed;
        a.EndName = *s.name;
        a.NamePosition = s.position <= 2 ? s.position : 0;
        a.StartNumber = *s.number;
        a.StartLetter = IndexOr(*s.letter, 0, 51, 0);
        a.StartKana = IndexOr(*s.kana, 0, 73, 0);
        a.ButtonDown.fill(false);
        // Stored button numbers run from 1 to 10; anything else, such as the -1 that
        // ButtonDownNumber gives, leaves every button up.
        if (s.button >= 1 && s.button <= 10) a.ButtonDown[s.button - 1] = true;
        a.SpanCopy = s.span == 1;
    }

    BuildingModel& m = Model();
    const TRecordTable<TAxisPosRec>* tables[2] = {&m.AxisPosX, &m.AxisPosY};
    // Counts the axes that belong to the dialog; those with NoNaming set are left out here and
    // below.
    int own[2] = {0, 0};
    for (int d : {dirX, dirY})
        for (int i = 1; i <= tables[d]->Count(); ++i)
            if ((*tables[d])[i].NoNaming == 0) ++own[d];

    // One direction with two axes is enough to load both, and the other is then raised to at least
    // two rows. If neither has two, the present rows stay and only the naming settings are taken
    // over.
    if (own[dirX] >= 2 || own[dirY] >= 2) {
        for (int d : {dirX, dirY}) {
            TGridAxisDirection& a = Dir(d);
            a.Count = Clamp(own[d], cGridAxisMinCount, cGridAxisMaxCount);
            a.CountText = IntToStr(a.Count);
            // Must come before the rows are filled: it sizes the lists and remembers the pressed
            // button's naming for later start label changes. The spans and names it generates are
            // then overwritten by those of the model.
            UpdateRows(d, true);
            const TRecordTable<TAxisPosRec>& t = *tables[d];
            int row = 0;
            double prev = 0;
            for (int i = 1; i <= std::min(t.Count(), cGridAxisMaxCount) && row < a.Count; ++i) {
                TAxisPosRec r = t[i];
                if (r.NoNaming != 0) continue;
                // The first axis gives the base and each later one its distance from the axis
                // before: coordinates 10000, 101000 and 192000 become base 100 and spans 910 and
                // 910.
                if (row == 0) a.Base = Inner100ToStr(r.Coord);
                else a.Spans[row] = Inner100ToStr(r.Coord - prev);
                a.Names[row] = r.Label.str();
                prev = r.Coord;
                ++row;
            }
        }
    }
    UpdateTotals(dirX);
    UpdateTotals(dirY);
}

// Lowering the count drops the last rows for good; raising it again adds empty ones. The lists
// must have Count entries before the naming is repeated, which writes to every row.
void TGridAxisDialogModel::UpdateRows(int D, bool Reapply) {
    TGridAxisDirection& a = Dir(D);
    a.Spans.resize(static_cast<size_t>(a.Count));
    a.Names.resize(static_cast<size_t>(a.Count));
    UpdateTotals(D);
    if (Reapply) ReapplyNaming(D);
}

void TGridAxisDialogModel::UpdateTotals(int D) {
    TGridAxisDirection& a = Dir(D);
    double total = 0;
    // Summed in internal units and turned into text only at the end. Base 100 with spans 910 and
    // 910 gives a total of 1820 and an end of 1920.
    for (const std::string& s : a.Spans) total += static_cast<double>(StrToInner100(s));
    a.Total = Inner100ToStr(total);
    a.End = Inner100ToStr(total + static_cast<double>(StrToInner100(a.Base)));
}

void TGridAxisDialogModel::SetCountByArrow(int D, int Count) {
    TGridAxisDirection& a = Dir(D);
    a.Count = Clamp(Count, cGridAxisMinCount, cGridAxisMaxCount);
    a.CountText = IntToStr(a.Count);
    UpdateRows(D, true);
}

void TGridAxisDialogModel::CountEditExit(int D) {
    TGridAxisDirection& a = Dir(D);
    int old = a.Count;
    // The typed text is cut to its integer part, then clamped: "12.7" gives 12 and "1" gives 2.
    // The text is rewritten to match.
    a.Count = Clamp(LooseInt(a.CountText), cGridAxisMinCount, cGridAxisMaxCount);
    a.CountText = IntToStr(a.Count);
    // With an unchanged count the naming is not repeated, so names edited by hand survive merely
    // leaving the field.
    UpdateRows(D, a.Count != old);
}

void TGridAxisDialogModel::BaseChanged(int D, std::string_view Text) {
    Dir(D).Base = Text;
    UpdateTotals(D);
}

void TGridAxisDialogModel::ReapplyNaming(int D) {
    TGridAxisDirection& a = Dir(D);
    // With no naming button down the names stay as they are; the span copy depends only on its own
    // switch.
    if (a.SpanCopy) SetSpanCopy(D, true);
    for (int b = 0; b < 10; ++b)
        if (a.ButtonDown[b]) {
            MakeAxisNames(b >= 5, D, b % 5);
            break;
        }
}

void TGridAxisDialogModel::ClickNamingButton(int D, int Button, bool Down) {
    TGridAxisDirection& a = Dir(D);
    if (Button < 0 || Button > 9 || !a.ButtonEnabled[Button]) return;
    // Releasing a button keeps the names and the remembered naming, so a later change of the
    // matching start label still renews them.
    if (!Down) {
        a.ButtonDown[Button] = false;
        return;
    }
    a.ButtonDown.fill(false);
    a.ButtonDown[Button] = true;
    MakeAxisNames(Button >= 5, D, Button % 5);
}

// Builds the labels in counting order and then places them from the first row or from the last.
// Names must already have Count entries. The naming is remembered for the start label setters, and
// the direction is also kept in the form StoreNaming writes.
void TGridAxisDialogModel::MakeAxisNames(bool Reversed, int D, int Kind) {
    TGridAxisDirection& a = Dir(D);
    a.LastKind = Kind;
    a.LastReversed = Reversed;
    a.ReversedStored = Reversed ? 1 : 0;
    int n = a.Count;
    int start = LooseInt(a.StartNumber);
    std::vector<std::string> labels;
    std::string suffix;
    for (int k = 0; k < n; ++k) {
        switch (Kind) {
            case kAxisNamePrefixedNumber: labels.push_back(Prefix(D) + IntToStr(start + k)); break;
            case kAxisNameNumber: labels.push_back(IntToStr(start + k)); break;
            case kAxisNameLetter: {
                // Positions 0..25 are A..Z and 26..51 a..z. Starting at 50, four axes are named y,
                // z, A' and B'.
                int p = (a.StartLetter + k) % 52;
                labels.push_back(std::string(1, static_cast<char>(p < 26 ? 'A' + p : 'a' + (p - 26))) + suffix);
                // Added after the label is stored, so z itself stays without the new prime and the
                // next round carries it. Each further round adds one more, which keeps names
                // distinct when the letters run out.
                if (p == 51) suffix += "'";
                break;
            }
            case kAxisNameKana: {
                // The cycle has 74 places, 48 kana and 26 letters, and gains a prime after Z in
                // the same way.
                int p = (a.StartKana + k) % 74;
                labels.push_back(KanaLabel(p) + suffix);
                if (p == 73) suffix += "'";
                break;
            }
            // A number of zero or below has no kanji numeral, so with start number 0 the first
            // label is empty.
            default: labels.push_back(KanjiNumeral(start + k)); break;
        }
    }
    // With three axes and start number 1, forward naming gives 1, 2, 3 by row and reversed naming
    // 3, 2, 1.
    for (int r = 1; r <= n; ++r) a.Names[r - 1] = Reversed ? labels[n - r] : labels[r - 1];
}

void TGridAxisDialogModel::SetSpanCopy(int D, bool Down) {
    TGridAxisDirection& a = Dir(D);
    a.SpanCopy = Down;
    // Copies the span of row 2 down the rows, each taking it from the row above. A zero span in
    // row 2 copies nothing, so the spans below are not wiped out. Switching off leaves the copied
    // spans in place.
    if (Down && a.Count >= 2 && StrToFloatLoose(a.Spans[1]) != 0)
        for (int r = 3; r <= a.Count; ++r) a.Spans[r - 1] = FloatToStrTrim(StrToFloatLoose(a.Spans[r - 2]));
    UpdateTotals(D);
}

void TGridAxisDialogModel::SetStartNumber(int D, std::string_view Text) {
    TGridAxisDirection& a = Dir(D);
    a.StartNumber = Text;
    // The names change only if the last naming used the start number; after letters, kana or no
    // naming at all the text is just stored.
    if (a.LastKind == kAxisNamePrefixedNumber || a.LastKind == kAxisNameNumber || a.LastKind == kAxisNameKanji)
        MakeAxisNames(a.LastReversed, D, a.LastKind);
}

void TGridAxisDialogModel::SetStartLetter(int D, int Index) {
    TGridAxisDirection& a = Dir(D);
    a.StartLetter = Clamp(Index, 0, 51);
    if (a.LastKind == kAxisNameLetter) MakeAxisNames(a.LastReversed, D, kAxisNameLetter);
}

void TGridAxisDialogModel::SetStartKana(int D, int Index) {
    TGridAxisDirection& a = Dir(D);
    a.StartKana = Clamp(Index, 0, 73);
    if (a.LastKind == kAxisNameKana) MakeAxisNames(a.LastReversed, D, kAxisNameKana);
}

// Enter goes from span to name, then to the span of the next row, filling blanks from the row
// above on the way. A row outside 1..Count returns the same cell and changes nothing.
TGridAxisDialogModel::TCell TGridAxisDialogModel::GridEnter(int D, int Row, int Col) {
    TGridAxisDirection& a = Dir(D);
    TCell next{Row, Col, false};
    if (Row < 1 || Row > a.Count) return next;
    if (Col == colSpan) {
        if (Row > 1) a.Spans[Row - 1] = FloatToStrTrim(StrToFloatLoose(a.Spans[Row - 1]));
        // Row is 1-based, so Row - 2 is the row above; the test for Row > 1 keeps that index
        // valid.
        if (Row > 1 && a.Names[Row - 1].empty() && !a.Names[Row - 2].empty()) a.Names[Row - 1] = a.Names[Row - 2];
        next = {Row, colName, false};
    } else if (Col == colName) {
        if (Row < a.Count) {
            // Index Row is the next row. Only an empty span is filled, and leaving row 1 normally
            // fills nothing because its own span is empty.
            if (a.Spans[Row].empty() && !a.Spans[Row - 1].empty()) a.Spans[Row] = a.Spans[Row - 1];
            next = {Row + 1, colSpan, false};
        } else {
            next.FocusNext = true;
        }
    }
    UpdateTotals(D);
    return next;
}

bool TGridAxisDialogModel::SpanKeyAllowed(char Key, bool CtrlOrAlt) {
    if (CtrlOrAlt) return true;
    // 27 is Escape. A minus sign is not accepted as a plain key, while combinations with Ctrl or
    // Alt pass unchecked.
    return Key == '\b' || Key == '\t' || Key == '\r' || Key == 27 || Key == '.' || (Key >= '0' && Key <= '9');
}

bool TGridAxisDialogModel::SelectCell(int D, int Row, int Col) {
    UpdateTotals(D);
    return !(Row == 1 && Col == colSpan);
}

bool TGridAxisDialogModel::InsertRow(int D, int Row) {
    TGridAxisDirection& a = Dir(D);
    // Cleared first so that Message() speaks of this call and not of an earlier refusal.
    fMessage.clear();
    if (Row < 1 || Row > a.Count) {
        fMessage = "挿入する行を選択して下さい";
        MessageDlg(fMessage, mtInformation, {mbOK});
        return false;
    }
    if (a.Count >= cGridAxisMaxCount) {
        fMessage = "通り芯は300本までです";
        MessageDlg(fMessage, mtInformation, {mbOK});
        return false;
    }
    ++a.Count;
    a.CountText = IntToStr(a.Count);
    // Both lists grow by one along with Count, which the totals and the naming rely on.
    a.Spans.insert(a.Spans.begin() + (Row - 1), "");
    // Before row 1 the names move down with their axes and are not made anew. Elsewhere the blank
    // name goes to the end, and a pressed naming button then renames all rows.
    if (Row == 1) a.Names.insert(a.Names.begin(), "");
    else a.Names.push_back("");
    UpdateTotals(D);
    // With the span copy on, a row inserted at 3 takes its span from row 2. Inserted at 2, its
    // blank span counts as zero and nothing is copied.
    if (Row > 1) ReapplyNaming(D);
    return true;
}

int TGridAxisDialogModel::ButtonDownNumber(int D) const {
    const TGridAxisDirection& a = Dir(D);
    for (int b = 0; b < 10; ++b)
        if (a.ButtonDown[b]) return b + 1;
    return -1;
}

void TGridAxisDialogModel::StoreNaming(TDataWorkNaming& n) const {
    n.XAllocation = X.ReversedStored;
    n.YAllocation = Y.ReversedStored;
    n.XName = X.EndName;
    n.YName = Y.EndName;
    n.XNotation = static_cast<Byte>(X.NamePosition);
    n.YNotation = static_cast<Byte>(Y.NamePosition);
    n.XStartNumber = X.StartNumber;
    n.YStartNumber = Y.StartNumber;
    // The start letter and kana are stored as index texts, which LoadFromModel reads back with its
    // range check.
    n.XStartLetter = IntToStr(X.StartLetter);
    n.YStartLetter = IntToStr(Y.StartLetter);
    n.XStartKana = IntToStr(X.StartKana);
    n.YStartKana = IntToStr(Y.StartKana);
    n.XButtonDown = ButtonDownNumber(dirX);
    n.YButtonDown = ButtonDownNumber(dirY);
    n.XSpanDown = X.SpanCopy ? 1 : 0;
    n.YSpanDown = Y.SpanCopy ? 1 : 0;
}

bool TSectionMarkViews::Empty() const {
    const TList_TDanmen* marks = PlanCoreLists().Danmen.get();
    return !marks || marks->Count() == 0;
}

void TSectionMarkViews::DeleteAll(BuildingModel& Building) {
    TList_TDanmen* marks = Building.CoreLists.Danmen.get();
    if (!marks) return;
    // All marks are flagged before the deletion runs, so the list does not change while it is
    // being walked.
    for (int i = 0; i < marks->Count(); ++i) marks->GetItem(i)->Flags |= cSectionMarkDeleteBit;
    DeleteMarked_TDanmen(Building);
}

bool TGridAxisDialogModel::Apply(TGridAxisElevationViews* Views, std::string_view ProjectFolder) {
    if (X.Count < cGridAxisMinCount || Y.Count < cGridAxisMinCount) return false;
    // The naming is stored first: a write that fails leaves the plan as it
    // was, and the dialog can be answered again.
    if (!ProjectFolder.empty()) {
        // The building information is read first so that only its naming part is replaced when it
        // is written back.
        TDataWorkFile work;
        work.Read(ProjectFolder);
        StoreNaming(work.Naming);
        work.Write(ProjectFolder);
    }
    BuildingModel& m = Model();
    TRecordTable<TAxisPosRec>* tables[2] = {&m.AxisPosX, &m.AxisPosY};

    // Mark the dialog's axes (flag 0) for removal, keep every other one.
    std::vector<TAxisPosRec> saved[2];
    // The old axes are copied before the purge removes them, for the comparison with the views at
    // the end.
    for (int d : {dirX, dirY}) {
        TRecordTable<TAxisPosRec>& t = *tables[d];
        for (int i = 1; i <= t.Count(); ++i) {
            TAxisPosRec r = t[i];
            if (r.NoNaming == 0) saved[d].push_back(r);
            r.Status = r.NoNaming == 0 ? 1 : 0;
            t[i] = r;
        }
    }
    // Axis lines go into the purge with status 0, so a mark left from earlier is not carried into
    // it.
    for (int i = 1; i <= m.AxisLines.Count(); ++i) {
        TAxisLineRec l = m.AxisLines[i];
        l.Status = 0;
        m.AxisLines[i] = l;
    }
    PurgeDeletedAxes(m);

    std::vector<TAxisPosRec> written[2];
    for (int d : {dirX, dirY}) {
        TRecordTable<TAxisPosRec>& t = *tables[d];
        const TGridAxisDirection& a = Dir(d);
        // Must be read after the purge, when only the axes outside the dialog remain; the new ones
        // follow them.
        int kept = t.Count(), n = a.Count;
        t.SetCapacity(kept + n);
        t.SetCount(kept + n);
        double coord = 0;
        for (int i = 1; i <= n; ++i) {
            // The empty record leaves NoNaming at 0, by which the next load or Apply recognises
            // the axis as the dialog's own.
            TAxisPosRec r{};
            // The coordinate is a running sum from the base: base 100 and spans 910 and 910 give
            // 10000, 101000 and 192000.
            coord = i == 1 ? static_cast<double>(StrToInner100(a.Base))
                           : coord + static_cast<double>(StrToInner100(a.Spans[i - 1]));
            r.Coord = coord;
            r.Label.set(a.Names[i - 1]);  // cut to 10 bytes on a character boundary
            t[kept + i] = r;
            written[d].push_back(r);
        }
    }

    if (Views && !Views->Empty()) {
        bool fit = true;
        for (int d : {dirX, dirY}) {
            // The sizes are compared first because the loop below uses one index for both lists.
            if (written[d].size() != saved[d].size()) {
                fit = false;
                break;
            }
            for (size_t i = 0; i < saved[d].size(); ++i)
                if (written[d][i].Label.str() != saved[d][i].Label.str() || written[d][i].Coord != saved[d][i].Coord)
                    fit = false;
        }
        // The comparison uses labels as cut for the table and exact coordinates, row by row, so
        // even a renamed axis brings up the question. Answering no keeps the views, and the new
        // axes stay written either way.
        if (!fit &&
            MessageDlg("既存の立面図データと整合しません。\r立面図データを消去しますか？", mtConfirmation, mbYesNo) ==
                mrYes)
            Views->DeleteAll(m);
    }
    return true;
}
