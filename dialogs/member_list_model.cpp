/*
 * Turns member rows and the material sheets into list cells, filter lines, combo lines and panel
 * values, and writes edits back. Rows hold codes, and the sheets of a TMastSet translate them to
 * names. A sheet-0 name packs species and grade around a "?", which is split for the combos and
 * the strength grid and blanked for display. The panel goes out through ShowMemberRecord and
 * returns through ReadMemberRecord, which changes the row only after every input has been
 * accepted. The strength grid relies on one column order shared by its headings, rows and cell
 * writer.
 */
#include "dialogs/member_list_model.h"

#include <algorithm>

#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "platform/sysutils.h"

namespace {

std::string Blanked(const std::string& s) { return StringReplace(s, "?", " ", rfReplaceAll); }

// The range check must come before the indexing, because Kind is used directly as the index into
// Usage. Only the values 1 to 3 make a record usable for the kind; 0 and anything from 4 up leave
// it out of the combos.
bool Usable(const TMastRec& r, Integer Kind) {
    if (Kind < 0 || Kind >= TMastRec::cUsages) return false;
    const Byte u = r.Usage[static_cast<size_t>(Kind)];
    return u >= 1 && u <= 3;
}

// Cuts at the first "?" only: "A?B?C" gives "A" and "B?C", and a name without "?" is all species
// with an empty grade.
std::pair<std::string, std::string> Split(const std::string& Name) {
    const auto q = Name.find('?');
    if (q == std::string::npos) return {Name, std::string()};
    return {Name.substr(0, q), Name.substr(q + 1)};
}

// Compares names, not codes, so a repeated name keeps the code it was first added with.
void AddOnce(TCodeLines& Lines, Integer Code, const std::string& Name) {
    if (std::none_of(Lines.begin(), Lines.end(), [&](const auto& l) { return l.second == Name; }))
        Lines.emplace_back(Code, Name);
}

Integer CodeOf(const TMastData& Row, int Sheet) {
    return Sheet == 0 ? Row.Material : Sheet == 1 ? Row.Width : Sheet == 2 ? Row.Height : Row.Length;
}

const char* const kSane[3] = {"無し", "オス－メス", "メス－メス"};

}  // namespace

TCodeLines MemberKinds() {
    TCodeLines kinds;
    // Without the shared type list the result is empty rather than an error.
    if (!gBuzaiTypeList) return kinds;
    for (int i = 0; i < gBuzaiTypeList->Count(); ++i) {
        const TBuzaiType& t = *gBuzaiTypeList->Get(i);
        if (t.Id != kTypeHiuchi) kinds.emplace_back(t.Id, t.Name);
    }
    return kinds;
}

bool MemberMatchesFilter(const TMastData& Row, const TMemberFilter& F) {
    auto pass = [](Integer filter, Integer code) { return filter < 0 || filter == code; };
    return pass(F.Material, Row.Material) && pass(F.Width, Row.Width) && pass(F.Height, Row.Height) &&
           pass(F.Length, Row.Length);
}

// Lines are made unique by code, unlike AddOnce, so two codes sharing a name stay two choices. A
// code the sheet does not know gets no line, though its rows still show while that filter is -1.
TCodeLines MemberFilterLines(const TList_MastData& List, const TMastSet& Set, Integer Kind, int Sheet) {
    TCodeLines lines;
    const TMastSheet& sheet = Set.GetSheet(Sheet);
    for (int i = 0; i < List.Count(); ++i) {
        const TMastData& r = *List.Get(i);
        if (r.Position != Kind) continue;
        const Integer code = CodeOf(r, Sheet);
        if (sheet.IndexOfCode(code) < 0) continue;
        if (std::none_of(lines.begin(), lines.end(), [&](const auto& l) { return l.first == code; }))
            lines.emplace_back(code, Blanked(sheet.GetNameOfCode(code)));
    }
    return lines;
}

// The results index List itself, not the filtered view, so they hold only until rows are inserted,
// removed or reordered.
std::vector<int> MemberRowPositions(const TList_MastData& List, Integer Kind, const TMemberFilter& Filter) {
    std::vector<int> rows;
    for (int i = 0; i < List.Count(); ++i)
        if (List.Get(i)->Position == Kind && MemberMatchesFilter(*List.Get(i), Filter)) rows.push_back(i);
    return rows;
}

std::vector<std::string> MemberColumns() {
    std::vector<std::string> c{"部材", "木取", "材種", "Ｗ", "Ｈ", "定尺・厚み", "色", "サネフラグ"};
    // The order must match the price loop of FormatMemberRow. The first price heading has index 8,
    // so user 2 starts at 8 + 3 = 11; the matching cell is 12, since a row begins with the code.
    for (int n = 1; n <= 10; ++n)
        for (const char* p : {"立米単価", "ﾒｰﾄﾙ単価", "定尺単価"}) c.push_back(p + IntToStr(n));
    return c;
}

std::vector<std::string> FormatMemberRow(const TMastData& Row, const TMastSet& Set) {
    auto name = [&](int sheet, Integer code) { return Blanked(Set.GetSheet(sheet).GetNameOfCode(code)); };
    // A Choice outside 0..2 is shown as its number, which also keeps the index into kSane within
    // range.
    std::vector<std::string> c{IntToStr(Row.Code),       IntToStr(Row.Position),    Row.Standard == 1 ? "○" : "－",
                               name(0, Row.Material),   name(1, Row.Width),        name(2, Row.Height),
                               name(3, Row.Length),     IntToStr(Row.Color),
                               Row.Choice >= 0 && Row.Choice <= 2 ? kSane[Row.Choice] : IntToStr(Row.Choice)};
    for (const auto& user : Row.Prices)
        for (Integer p : user) c.push_back(IntToStr(p));
    return c;
}

// The lines carry code 0 because a species alone does not identify a material; ReadMemberRecord
// looks the code up from species and grade together.
TCodeLines MemberSpeciesLines(const TMastSet& Set, Integer Kind) {
    TCodeLines lines;
    const TMastSheet& s = Set.GetSheet(0);
    for (int i = 0; i < s.Rows.Count(); ++i)
        if (Usable(*s.Rows.Get(i), Kind)) {
            const std::string species = Split(s.Rows.Get(i)->Name).first;
            if (!species.empty()) AddOnce(lines, 0, species);
        }
    return lines;
}

TCodeLines MemberGradeLines(const TMastSet& Set, Integer Kind, const std::string& Species) {
    TCodeLines lines;
    const TMastSheet& s = Set.GetSheet(0);
    for (int i = 0; i < s.Rows.Count(); ++i) {
        if (!Usable(*s.Rows.Get(i), Kind)) continue;
        auto [species, grade] = Split(s.Rows.Get(i)->Name);
        // Both sides are trimmed, so padding in the sheet names or the combo text does not hide
        // grades. A species whose names have no grade part yields no lines.
        if (Trim(species) == Trim(Species) && !grade.empty()) AddOnce(lines, 0, grade);
    }
    return lines;
}

TCodeLines MemberSheetLines(const TMastSet& Set, Integer Kind, int Sheet) {
    TCodeLines lines;
    const TMastSheet& s = Set.GetSheet(Sheet);
    for (int i = 0; i < s.Rows.Count(); ++i)
        if (Usable(*s.Rows.Get(i), Kind)) lines.emplace_back(s.Rows.Get(i)->Code, Blanked(s.Rows.Get(i)->Name));
    return lines;
}

TCodeLines ColourLines(const TList_MastGeneral& Colours) {
    TCodeLines lines;
    // Starts at 1 to skip the hidden record, so a list holding only that record gives no lines.
    for (int i = 1; i < Colours.Count(); ++i) lines.emplace_back(Colours.Get(i)->Code, Colours.Get(i)->Name);
    return lines;
}

TMemberPanel ShowMemberRecord(const TMastSet& Set, const TList_MastGeneral& Colours, Integer Kind,
                              const TMastData& Row) {
    TMemberPanel p;
    const bool empty = Row.Code < 0;
    auto pick = [](const TCodeLines& lines, Integer code) {
        if (lines.empty()) return Integer(-1);
        for (const auto& l : lines)
            if (l.first == code) return code;
        return lines.front().first;
    };
    p.Use = Row.Standard == 1 ? 1 : 0;
    // An unknown material code leaves species and grade empty, and the panel then cannot be read
    // back until a species is entered.
    if (!empty && Set.GetSheet(0).IndexOfCode(Row.Material) >= 0)
        std::tie(p.Species, p.Grade) = Split(Set.GetSheet(0).GetNameOfCode(Row.Material));
    p.Width = pick(MemberSheetLines(Set, Kind, 1), Row.Width);
    p.Height = pick(MemberSheetLines(Set, Kind, 2), Row.Height);
    p.Length = pick(MemberSheetLines(Set, Kind, 3), Row.Length);
    p.Color = pick(ColourLines(Colours), Row.Color);
    p.RawMaterial = Row.RawMaterial;
    p.Sane = KindHasSane(Kind) && Row.Choice >= 0 && Row.Choice <= 2 ? Row.Choice : 0;
    // An empty record shows blank prices, while a stored price of 0 shows as "0"; both are read
    // back as 0.
    for (size_t u = 0; u < 10; ++u)
        for (size_t k = 0; k < 3; ++k) p.Prices[u][k] = empty ? std::string() : IntToStr(Row.Prices[u][k]);
    return p;
}

bool ReadMemberRecord(const TMastSet& Set, const TMemberPanel& Panel, TMastData& Row) {
    // The grade is left out of this check because a material may have none.
    if (Panel.Use < 0 || Trim(Panel.Species).empty() || Panel.Width < 0 || Panel.Height < 0 || Panel.Length < 0 ||
        Panel.Color < 0)
        return false;
    // Edits go into a copy, so a price that makes StrToInt raise leaves Row untouched. Fields the
    // panel does not hold, such as code and kind, carry over from Row.
    TMastData r = Row;
    r.Standard = Panel.Use;
    r.Material = FindMaterialCode(Set, Trim(Panel.Species), Trim(Panel.Grade));
    r.Width = Panel.Width;
    r.Height = Panel.Height;
    r.Length = Panel.Length;
    r.Color = Panel.Color;
    r.RawMaterial = Panel.RawMaterial;
    r.Choice = Panel.Sane;
    for (size_t u = 0; u < 10; ++u)
        for (size_t k = 0; k < 3; ++k) {
            const std::string t = Trim(Panel.Prices[u][k]);
            r.Prices[u][k] = t.empty() ? 0 : StrToInt(t);
        }
    Row = r;
    return true;
}

// Row i here is sheet-0 row i, with none skipped, since StoreStrengthCell uses the grid row as the
// sheet index. A new or moved column has to be changed there and in StrengthColumns as well.
std::vector<std::vector<std::string>> StrengthRows(const TMastSet& Set) {
    std::vector<std::vector<std::string>> rows;
    const TMastSheet& s = Set.GetSheet(0);
    auto real = [](double v) { return FloatToStrTrim(v); };
    for (int i = 0; i < s.Rows.Count(); ++i) {
        const TMastRec& r = *s.Rows.Get(i);
        const TBuzaiKyoudo& k = r.Strength;
        auto [species, grade] = Split(r.Name);
        rows.push_back({species, grade, real(k.E), real(k.Fc), real(k.Ft), real(k.Fb), real(k.FbW), real(k.Fs),
                        real(k.Fcv), real(k.Gravity), IntToStr(k.Kind), real(k.H0), real(k.K), k.Material,
                        k.Standard});
    }
    return rows;
}

void StoreStrengthCell(TMastSet& Set, int Row, int Column, const std::string& Text) {
    TMastSheet& s = Set.GetSheet(0);
    if (Row < 0 || Row >= s.Rows.Count()) return;
    TMastRec rec = *s.Rows.Get(Row);
    TBuzaiKyoudo& k = rec.Strength;
    // Listed in grid order from column 2, so column 6 writes reals[4], the FbW value. The pointers
    // aim into the local copy, and nothing reaches the sheet before AssignItem.
    double* reals[] = {&k.E, &k.Fc, &k.Ft, &k.Fb, &k.FbW, &k.Fs, &k.Fcv, &k.Gravity};
    // Parsed for every column, including the text ones, which then ignore the result.
    const double v = static_cast<double>(StrToFloatLoose(Text));
    if (Column >= 2 && Column <= 9) *reals[Column - 2] = v;
    else if (Column == 10) k.Kind = StrToIntDef(Trim(Text), 0);
    else if (Column == 11) k.H0 = v;
    else if (Column == 12) k.K = v;
    else if (Column == 13) k.Material = Text;
    else if (Column == 14) k.Standard = Text;
    else return;
    s.Rows.AssignItem(Row, rec);
}

std::vector<std::string> StrengthColumns() {
    return {"　　　　材種", "　　　　等級", "E[N/mm2]", "Fc[N/mm2]", "Ft[N/mm2]", "Fb[N/mm2]", "Fb(幅方向)[N/mm2]",
            "Fs[N/mm2]", "Fcv[N/mm2]", "比重", "種類", "標準せいh0[mm]", "実験定数k", "材料", "規格"};
}

std::string StrengthKindName(Integer Kind) {
    return Kind == kTimberMixedGlulam ? "異等級集成材" : Kind == kTimberUniformGlulam ? "同一等級集成材" : "製材";
}

// The two lists are collected independently: "A?1", "A?2" and "B?1" give species A, B and grades
// 1, 2, although no "B?2" exists.
std::pair<std::vector<std::string>, std::vector<std::string>> SheetZeroParts(const TMastSet& Set) {
    std::pair<std::vector<std::string>, std::vector<std::string>> parts;
    auto add = [](std::vector<std::string>& v, const std::string& t) {
        if (!t.empty() && std::find(v.begin(), v.end(), t) == v.end()) v.push_back(t);
    };
    const TMastSheet& s = Set.GetSheet(0);
    for (int i = 0; i < s.Rows.Count(); ++i) {
        auto [species, grade] = Split(s.Rows.Get(i)->Name);
        add(parts.first, species);
        add(parts.second, grade);
    }
    return parts;
}
