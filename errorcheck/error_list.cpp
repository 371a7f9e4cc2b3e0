/*
 * Turns stored error entries into what the list window displays, and back into the list kept for
 * the next run. Entries travel as comma text: each is decoded into a TErrorData, and its kind
 * number then decides how part, address and name are worded. Rows carry the entry's list position,
 * which KeepCheckedErrors later uses to match ticks to entries. One shared settings set supplies
 * colours and thresholds and is refilled by ReloadErrorEnv. Requests to the plan editor are
 * forwarded to a service object that must be installed first.
 */
#include "errorcheck/error_list.h"

#include <memory>

#include "core/text/numeric_helpers.h"
#include "core/text/text_helpers.h"
#include "errorcheck/error_data.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_plan_services.h"
#include "model/access/grid_address_names.h"
#include "model/access/member_info.h"
#include "model/services/edit_services.h"
#include "model/tables/element_kinds.h"
#include "platform/exceptions.h"
#include "platform/mbcs.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "platform/service_seams.h"

namespace {

TErrorListRepaint gRepaint = nullptr;

// Both ends are included.
bool In(int K, int A, int B) { return K >= A && K <= B; }

std::string FirstItem(const TErrorData& E) { return E.Items.Count() > 0 ? E.Items[0] : std::string(); }

}  // namespace

std::string ReplaceCp932(std::string_view Text, std::string_view What, std::string_view With) {
    std::string out;
    size_t i = 0;
    while (i < Text.size()) {
        // An empty What matches nothing, so the text is copied unchanged. Inserted text is not
        // scanned again, so With may contain What.
        if (!What.empty() && Text.compare(i, What.size(), What) == 0) {
            out += With;
            i += What.size();
            continue;
        }
        // Copies a whole character, so a search for a backslash does not hit the second byte of ソ
        // (83 5C). The minimum of 1 keeps the loop advancing even if the size comes back as 0.
        const size_t n = std::max<size_t>(1, Cp932CharSize(Text, i));
        out.append(Text.substr(i, n));
        i += n;
    }
    return out;
}

std::string ErrorRowPart(const BuildingModel& Building, const TErrorData& E) {
    const int k = E.Kind;
    const std::string floor = IntToStr(E.Floor) + "F";
    // Kinds in these ranges are named by a member, the next group by floor alone, and the rest
    // (95, 96 and 121 to 129) get an empty part.
    if (In(k, 0, 82) || In(k, 131, 164)) {
        const Byte kind = GetMemberKind(Building, E.Member);
        // A column or strut goes by the storey it stands on, also for an
        // entry at its head, which lies on the floor above.
        if (kind == kKindColumn || kind == kKindHokyoColumn || kind == kKindTuka) {
            TBuzaiInfoRec m{};
            GetMemberInfo(Building, E.Member, m);
            // A column whose FloorS is 1 gives "1F" plus its name even when the entry's Floor is
            // 2. If no element is found, the entry's own floor is used below.
            if (m.Kind != kKindNoElement) return IntToStr(m.FloorS) + "F" + ElementKindName(kind);
        }
        return floor + ElementKindName(kind);
    }
    if (In(k, 83, 94) || In(k, 97, 120) || k == 130) return floor;
    return "";
}

std::string ErrorRowAddress(const BuildingModel& Building, const TErrorData& E) {
    const int k = E.Kind;
    if (k == cErrorKindPinwheel) return "";
    // These kinds show their first item in place of a grid address; with no items the address is
    // empty.
    if (k == 70 || k == 71 || In(k, 75, 78)) return FirstItem(E);
    if (In(k, 83, 85) || k == 90 || In(k, 95, 98) || In(k, 121, 129)) return "";
    Byte xi = 0, yi = 0;
    std::string x, y;
    GridAddressName(Building, E.Point, xi, yi, x, 255, y, 255);
    return x + y;
}

std::string ErrorRowName(const TErrorData& E, const TErrorEnvSet& Env) {
    if (E.Kind < 0 || E.Kind >= cErrorKindCount) return "";
    std::string s = gErrorKindTable[E.Kind].Message;
    if (E.Kind == cErrorKindRafterNotchOver) s += FirstItem(E);
    // The rank is put in front of the word: with "3" as the second item, "ランク" becomes "3ランク".
    // With fewer than two items the message stays general.
    if (In(E.Kind, 70, 73) && E.Items.Count() > 1) s = ReplaceCp932(s, "ランク", E.Items[1] + "ランク");
    if (E.Kind == cErrorKindApsPattern && E.Items.Count() > 0) s += "(" + E.Items[0] + ")";
    const TErrorEnv& env = Env.GetEnv(E.Kind);
    // Thresholds come from the settings passed in, not from the entry, so the same entry reads
    // differently after its threshold is changed.
    s = ReplaceCp932(s, "①", FloatToStrTrimTwin(env.Value1));
    return ReplaceCp932(s, "②", FloatToStrTrimTwin(env.Value2));
}

std::vector<TErrorListRow> ErrorListRows(const BuildingModel& Building, const TStringList& List,
                                         const TErrorEnvSet& Env) {
    std::vector<TErrorListRow> rows;
    TErrorData e;
    for (int i = 0; i < List.Count(); ++i) {
        e.FromCommaText(List[i]);
        if (e.Done) continue;
        TErrorListRow r;
        // Position in the full list, not among the rows: if entry 1 of three is done, the rows
        // carry 0 and 2.
        r.Index = i;
        r.Checked = e.Ticked;
        r.Part = ErrorRowPart(Building, e);
        r.Address = ErrorRowAddress(Building, e);
        r.Name = ErrorRowName(e, Env);
        // GetEnv throws outside the table, so an entry of unknown kind keeps the row's default
        // black on white.
        if (e.Kind >= 0 && e.Kind < cErrorKindCount) {
            r.TextColor = Env.GetEnv(e.Kind).TextColor;
            r.BackColor = Env.GetEnv(e.Kind).BackColor;
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

TErrorCountTexts ErrorCountTexts(int Page, int Shown, int Total) {
    TErrorCountTexts t;
    // For example, 3 shown of 10 gives 残 ３件 and 済 ７件, in full-width digits.
    if (Page == 0 || Page == 1) {
        t.Left = "残: " + ToZenkaku(IntToStr(Shown)) + "件";
        t.Right = "済: " + ToZenkaku(IntToStr(Total - Shown)) + "件";
        t.RightVisible = true;
    } else {
        t.Left = ToZenkaku(IntToStr(Shown)) + "件";
    }
    return t;
}

void KeepCheckedErrors(TStringList& List, const std::vector<std::pair<int, bool>>& Shown) {
    // Built as a separate list because the indexes in Shown refer to positions in List, which
    // removing entries in place would shift.
    TStringList kept;
    TErrorData e;
    for (int i = 0; i < List.Count(); ++i) {
        e.FromCommaText(List[i]);
        if (e.Done) {
            kept.Add(List[i]);
            continue;
        }
        for (const auto& [index, checked] : Shown)
            if (index == i && checked) {
                // The break after adding means an index listed twice in Shown still keeps its
                // entry once.
                e.SetDone(1);
                kept.Add(e.ToCommaText());
                break;
            }
    }
    List.Assign(kept);
}

TErrorListLayout ParseErrorListLayout(std::string_view Line) {
    TErrorListLayout l;
    TStringList f;
    f.SetCommaText(Line);
    for (int i = 0; i < f.Count(); ++i) {
        // A field that is no number becomes -1, like a missing one. "10,20,300,400,50,60" gives
        // bounds 10, 20, 300, 400 and columns 50, 60.
        const Integer v = StrToIntDef(f[i], -1);
        if (i < 4) l.Bounds[i] = v;
        else l.Columns.push_back(v);
    }
    return l;
}

// Inverse of ParseErrorListLayout: the four bounds must come first, since parsing tells them from
// columns by position alone.
std::string ErrorListLayoutLine(const TErrorListLayout& L) {
    TStringList f;
    for (Integer v : L.Bounds) f.Add(IntToStr(v));
    for (Integer v : L.Columns) f.Add(IntToStr(v));
    return f.CommaText();
}

// The padding makes sure the page's line exists before Put: page 6 on an empty list first grows it
// to seven lines.
void StoreErrorListLayout(TStringList& Lines, int Page, const TErrorListLayout& Layout) {
    while (Lines.Count() < 5 || Lines.Count() <= Page) Lines.Add("");
    Lines.Put(Page, ErrorListLayoutLine(Layout));
}

TErrorEnvSet& ErrorListEnv() {
    static TErrorEnvSet set;
    return set;
}

void SetErrorListRepaint(TErrorListRepaint Repaint) { gRepaint = Repaint; }

void ReloadErrorEnv(const TMemIniFile& Ini, const std::string& MetalPath) {
    // The settings are refilled before the repaint, which would otherwise draw with the old
    // colours and thresholds.
    ApplyMakerToErrorEnv(&Ini, &ErrorListEnv(), MetalPath);
    if (gRepaint) gRepaint();
}

namespace {
IErrorPlanServices* gPlanServices = nullptr;

// The forwarding functions below go through here, so a call with nothing installed raises an
// exception instead of using a null pointer.
IErrorPlanServices& PlanServices() {
    if (!gPlanServices) throw EServiceNotAvailable("図面表示が組み込まれていません。");
    return *gPlanServices;
}
}  // namespace

// Only the pointer is kept. The installer must keep the object alive until it installs another one
// or nullptr.
void SetErrorPlanServices(IErrorPlanServices* Services) {
    NoteSeam("ErrorPlanServices", Services != nullptr);
    gPlanServices = Services;
}
const BuildingModel& ErrorListBuilding() { return PlanServices().Building(); }
void ShowErrorOnPlan(const TErrorData& Error) { PlanServices().ShowErrorOnPlan(Error); }
void ShowAllMachiningDrawings() { PlanServices().ShowAllMachiningDrawings(); }
void RefreshSearchedPlan() { PlanServices().RefreshSearchedPlan(); }
