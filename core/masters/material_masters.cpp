/*
 * Holds the material masters in memory and reads and writes them as text files. A set owns four
 * sheets, a sheet owns its rows and the counter for new codes, and a row holds a name, strength
 * values and a usage byte per position. A sheet file starts with a version line and a counter
 * line, followed by one comma-separated line per row. Codes stay with their rows when the order
 * changes, so lookups search the rows by code or by trimmed name, and the first match wins.
 */
#include "core/masters/material_masters.h"
#include "core/masters/sheet_sizes.h"

#include "core/text/numeric_helpers.h"
#include "core/text/text_helpers.h"
#include "platform/mbcs.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

namespace {

[[noreturn]] void RangeError() { throw ERangeError("Range check error"); }

// Valid positions run from 0 to cUsages - 1; any other raises ERangeError before the usage array
// is indexed.
void CheckPosition(int Position) {
    if (Position < 0 || Position >= TMastRec::cUsages) RangeError();
}

std::vector<std::string> SplitAtQuestion(std::string_view s) {
    TStringList parts;
    SplitText(s, "?", parts);
    std::vector<std::string> out;
    for (int i = 0; i < parts.Count(); ++i) out.push_back(parts[i]);
    return out;
}

}  // namespace

// ------------------------------------------------------------ member types

void TList_BuzaiType::Assign(const TList_BuzaiType& Source) {
    // Without this test, assigning a list to itself would clear the items before they are copied.
    if (&Source == this) return;
    Clear();
    SetCount(Source.Count());
    for (int i = 0; i < Source.Count(); ++i) AssignItem(i, *Source.Get(i));
}

Integer TList_BuzaiType::IdOfName(std::string_view Name) const {
    std::string key = Trim(Name);
    for (const auto& t : fItems)
        if (Trim(t->Name) == key) return t->Id;
    return -1;
}

// ----------------------------------------------------------------- TMastRec

TMastRec::TMastRec() {
    Clear();
    // These two defaults are set after Clear, which resets the whole strength record. ParseRow
    // clears again, so a row read from a file does not start from them.
    Strength.H0 = 300;
    Strength.K = 0.11111;
}

TMastRec::TMastRec(Integer Code, std::string_view Name) : TMastRec() {
    this->Code = Code;
    this->Name = Name;
}

void TMastRec::Clear() {
    Name.clear();
    Strength = TBuzaiKyoudo{};
    Code = 0;
    Usage.fill(0);
}

// The index is the value's place in the file row, 0 to 9, as ParseRow and RowText walk it. 0 and
// anything outside 1 to 9 mean E. SetValue must keep the same numbering.
double TMastRec::GetValue(int Index) const {
    const TBuzaiKyoudo& s = Strength;
    switch (Index) {
        case 1: return s.Fc;
        case 2: return s.Ft;
        case 3: return s.Fb;
        case 4: return s.Fs;
        case 5: return s.Fcv;
        case 6: return s.Gravity;
        case 7: return s.H0;
        case 8: return s.K;
        case 9: return s.FbW;
        default: return s.E;
    }
}

void TMastRec::SetValue(int Index, double Value) {
    TBuzaiKyoudo& s = Strength;
    switch (Index) {
        case 1: s.Fc = Value; break;
        case 2: s.Ft = Value; break;
        case 3: s.Fb = Value; break;
        case 4: s.Fs = Value; break;
        case 5: s.Fcv = Value; break;
        case 6: s.Gravity = Value; break;
        case 7: s.H0 = Value; break;
        case 8: s.K = Value; break;
        case 9: s.FbW = Value; break;
        default: s.E = Value; break;
    }
}

Byte TMastRec::GetUsage(int Position) const {
    CheckPosition(Position);
    return Usage[static_cast<size_t>(Position)];
}

// The object of each line is the usage, 1 to 3, not the type's id. The id serves as the position,
// so a type whose id is out of range raises ERangeError.
void TMastRec::FillUsedTypes(const TList_BuzaiType& Types, TStringList& Lines) const {
    Lines.Clear();
    for (int i = 0; i < Types.Count(); ++i) {
        const TBuzaiType* t = Types.Get(i);
        Byte u = GetUsage(t->Id);
        if (u >= 1 && u <= 3) Lines.AddObject(t->Name, u);
    }
}

// Each line's text is a position number and its object a flag: nonzero stores usage 1, zero stores
// 2. A line "12" with object 0 sets Usage[12] to 2. Positions without a line end at 0.
void TMastRec::SetUsageFromLines(const TStringList& Lines) {
    Usage.fill(0);
    for (int i = 0; i < Lines.Count(); ++i) {
        Integer pos = StrToInt(Lines[i]);
        CheckPosition(pos);
        Usage[static_cast<size_t>(pos)] = Lines.Objects(i) != 0 ? 1 : 2;
    }
}

// Fields are taken strictly in order: code, name, usages 0 to 49, ten values, material, standard,
// usages 50 to 99, kind; 115 in a full row. A shorter row stops early and the remaining members
// stay as Clear set them. RowText writes the same order, so the two must change together.
void TMastRec::ParseRow(std::string_view Line) {
    Clear();
    TStringList f;
    SplitCommaText(Line, f, false);
    int k = 0;
    auto more = [&] { return k < f.Count(); };
    if (more()) Code = StrToInt(f[k++]);
    if (more()) Name = f[k++];
    for (int p = 0; p < 50 && more(); ++p) Usage[static_cast<size_t>(p)] = static_cast<Byte>(StrToInt(f[k++]));
    for (int v = 0; v < 10 && more(); ++v) SetValue(v, static_cast<double>(StrToFloatLoose(Cp932Cut(f[k++], 255))));
    if (more()) Strength.Material = f[k++];
    if (more()) Strength.Standard = f[k++];
    for (int p = 50; p < 100 && more(); ++p) Usage[static_cast<size_t>(p)] = static_cast<Byte>(StrToInt(f[k++]));
    if (more()) Strength.Kind = StrToInt(f[k++]);
}

std::string TMastRec::RowText() const {
    TStringList f;
    f.Add(IntToStr(Code));
    f.Add(Name);
    for (int p = 0; p < 50; ++p) f.Add(IntToStr(Usage[static_cast<size_t>(p)]));
    // Value 8 is K, whose default 0.11111 would be cut to 0.11 by two decimals.
    for (int v = 0; v < 10; ++v) f.Add(Format(v == 8 ? "%.5f" : "%.2f", GetValue(v)));
    f.Add(Strength.Material);
    f.Add(Strength.Standard);
    for (int p = 50; p < 100; ++p) f.Add(IntToStr(Usage[static_cast<size_t>(p)]));
    f.Add(IntToStr(Strength.Kind));
    return JoinCommaText(f);
}

void TMastRec::SaveToStream(TStream& Stream, Integer) const { Stream.WriteBytes(RowText() + "\r\n"); }

// --------------------------------------------------------------- TMastSheet

std::string TMastSheet::Path(std::string_view Folder) const { return MasterFilePath(Folder, FileName); }

void TMastSheet::Assign(const TMastSheet& Source) {
    if (&Source == this) return;
    Clear();
    NextCode = Source.NextCode;
    FileName = Source.FileName;
    Rows.SetCount(Source.Rows.Count());
    for (int i = 0; i < Source.Rows.Count(); ++i) Rows.AssignItem(i, *Source.Rows.Get(i));
}

// FileName is kept, so a cleared sheet can still be loaded from or saved to a folder.
void TMastSheet::Clear() {
    Rows.Clear();
    NextCode = 0;
}

void TMastSheet::SaveToStream(TStream& Stream, Integer Version) const {
    Stream.WriteBytes(IntToStr(Version) + "\r\n" + IntToStr(NextCode) + "\r\n");
    for (int i = 0; i < Rows.Count(); ++i) Rows.Get(i)->SaveToStream(Stream, Version);
}

void TMastSheet::LoadFromStrings(const TStringList& Lines, Integer, std::string_view path) {
    Clear();
    std::string where = path.empty() ? FileName : std::string(path);
    // Two lines or fewer hold no rows; the counter is taken only if its line is there and
    // otherwise stays 0.
    if (Lines.Count() <= 2) {
        if (Lines.Count() == 2) NextCode = MasterHeaderInt(Lines, 1, where);
        return;
    }
    for (int i = 2; i < Lines.Count(); ++i) {
        TMastRec tmp;
        ReadMasterRow(where, i + 1, [&] { tmp.ParseRow(Lines[i]); });
        InsertRow(Rows.Count(), tmp);
        Rows.Get(Rows.Count() - 1)->Code = tmp.Code;
    }
    // Read last, because each InsertRow has raised NextCode by one. With 20 rows and a header of
    // 50 the counter would otherwise end at 20, and AddRow could hand out a code already in use.
    NextCode = MasterHeaderInt(Lines, 1, where);
}

void TMastSheet::LoadFromFolder(std::string_view Folder) {
    // Cleared before reading, so an unreadable or empty file leaves a sheet without rows and with
    // NextCode 0, not the previous contents.
    Clear();
    std::string path = Path(Folder);
    TStringList lines;
    if (!ReadMasterLines(path, lines) || lines.Count() == 0) return;
    LoadFromStrings(lines, MasterHeaderInt(lines, 0, path), path);
}

void TMastSheet::SaveToFolder(std::string_view Folder, Integer Version) const {
    TMemoryStream s;
    SaveToStream(s, Version);
    WriteMasterText(Path(Folder), s.Bytes());
}

// Returns the row's index, not its code. With NextCode at 7 the new row gets code 7 and the
// counter moves to 8.
int TMastSheet::AddRow(std::string_view Name) {
    int i = Rows.Add(std::make_unique<TMastRec>(NextCode, Name));
    ++NextCode;
    return i;
}

void TMastSheet::InsertRow(int Index, const TMastRec& Source) {
    auto rec = std::make_unique<TMastRec>();
    rec->Assign(Source);
    Rows.Insert(Index, std::move(rec));
    ++NextCode;
}

// An index past the last row returns false and leaves Dest untouched.
bool TMastSheet::CopyRow(int Index, TMastRec& Dest) const {
    if (Index >= Rows.Count()) return false;
    Dest.Assign(*Rows.Get(Index));
    return true;
}

int TMastSheet::IndexOfCode(Integer Code) const {
    for (int i = 0; i < Rows.Count(); ++i)
        if (Rows.Get(i)->Code == Code) return i;
    return -1;
}

// The code is rounded to a whole number before the search; an unknown code gives an empty string.
std::string TMastSheet::GetNameOfCode(double Code) const {
    int i = IndexOfCode(static_cast<Integer>(Round(Code)));
    return i < 0 ? std::string() : Rows.Get(i)->Name;
}

// Returns the row's Code, not its index, or -1 if no name matches. Spaces around either name are
// ignored.
Integer TMastSheet::IndexOfName(std::string_view Name) const {
    std::string key = Trim(Name);
    for (int i = 0; i < Rows.Count(); ++i)
        if (Trim(Rows.Get(i)->Name) == key) return Rows.Get(i)->Code;
    return -1;
}

// Mode 2 lists every row after a blank line with object 0, whatever the usage. Mode 0 lists usages
// 1, 2 and 3, and other modes leave out usage 2. Each row's object is its code, which the combos
// read back.
void TMastSheet::FillStrings(int Position, TStringList& Lines, int Mode) const {
    CheckPosition(Position);
    Lines.Clear();
    if (Mode == 2) Lines.AddObject("", 0);
    for (int i = 0; i < Rows.Count(); ++i) {
        const TMastRec* r = Rows.Get(i);
        Byte u = r->GetUsage(Position);
        if (u == 1 || u == 3 || (u == 2 && Mode == 0) || Mode == 2) Lines.AddObject(r->Name, r->Code);
    }
}

void TMastSheet::FillAll(TStringList& Lines) const {
    Lines.Clear();
    for (int i = 0; i < Rows.Count(); ++i) Lines.AddObject(Rows.Get(i)->Name, Rows.Get(i)->Code);
}

void TMastSheet::MakeUseList(int Position, TList_UseData& List) const {
    CheckPosition(Position);
    List.Clear();
    for (int i = 0; i < Rows.Count(); ++i) {
        const TMastRec* r = Rows.Get(i);
        Byte u = r->GetUsage(Position);
        if (u >= 1 && u <= 3) List.Add(std::make_unique<TUseData>(r->Code, u, r->Name));
    }
}

// Takes back a list such as MakeUseList builds. A row whose code is not in the list gets usage 0,
// so a partial list switches the other rows off at this position. Other positions are not touched.
void TMastSheet::ApplyUseList(int Position, const TList_UseData& List) {
    CheckPosition(Position);
    for (int i = 0; i < Rows.Count(); ++i) {
        TMastRec* r = Rows.Get(i);
        Byte u = 0;
        for (int k = 0; k < List.Count(); ++k)
            if (List.Get(k)->Code == r->Code) {
                u = List.Get(k)->Usage;
                break;
            }
        r->Usage[static_cast<size_t>(Position)] = u;
    }
}

// Orders the rows by the number in their names, so 90 comes before 105, which a text sort would
// reverse. Direction 1 sorts upwards and -1 downwards; any other value leaves the order alone.
void TMastSheet::SortByNumber(int Direction) {
    auto number = [&](int i) { return StrToFloatLoose(Cp932Cut(Rows.Get(i)->Name, 255)); };
    for (int i = 0; i + 1 < Rows.Count(); ++i)
        for (int j = i + 1; j < Rows.Count(); ++j) {
            // Both numbers are read again for each pair, because an exchange puts another row at
            // i.
            Extended a = number(i), b = number(j);
            if ((Direction == -1 && a < b) || (Direction == 1 && a > b)) Rows.Exchange(i, j);
        }
}

// Dest is reset first, so an unknown code gives a default record and not the caller's old values.
void TMastSheet::GetStrengthByCode(Integer Code, TBuzaiKyoudo& Dest) const {
    Dest = TBuzaiKyoudo{};
    int i = IndexOfCode(Code);
    if (i >= 0) Dest = Rows.Get(i)->Strength;
}

// ----------------------------------------------------------------- TMastSet

TMastSet::TMastSet() = default;

TMastSet::TMastSet(std::string_view f0, std::string_view f1, std::string_view f2, std::string_view f3) {
    fSheets[0].FileName = f0;
    fSheets[1].FileName = f1;
    fSheets[2].FileName = f2;
    fSheets[3].FileName = f3;
}

void TMastSet::Assign(const TMastSet& Source) {
    // Assigning a set to itself does no harm, since each sheet returns at once when it is its own
    // source.
    for (size_t i = 0; i < fSheets.size(); ++i) fSheets[i].Assign(Source.fSheets[i]);
}

TMastSheet& TMastSet::GetSheet(int Index) {
    if (Index < 0 || Index > 3) RangeError();
    return fSheets[static_cast<size_t>(Index)];
}

const TMastSheet& TMastSet::GetSheet(int Index) const {
    if (Index < 0 || Index > 3) RangeError();
    return fSheets[static_cast<size_t>(Index)];
}

void TMastSet::LoadFromFolder(std::string_view Folder) {
    for (auto& s : fSheets) s.LoadFromFolder(Folder);
}

void TMastSet::SaveToFolder(std::string_view Folder, Integer Version) const {
    for (const auto& s : fSheets) s.SaveToFolder(Folder, Version);
}

// A sheet 0 name A?B becomes "A B", and a name without a grade is returned alone. Parts after the
// second are dropped, and an unknown code gives an empty string.
std::string MaterialDisplayName(const TMastSet& Set, Integer Code) {
    auto parts = SplitAtQuestion(Set.GetSheet(0).GetNameOfCode(Code));
    if (parts.empty()) return "";
    if (parts.size() == 1) return parts[0];
    return parts[0] + " " + parts[1];
}

Integer FindMaterialCode(const TMastSet& Set, std::string_view Species, std::string_view Grade) {
    return Set.GetSheet(0).IndexOfName(std::string(Species) + "?" + std::string(Grade));
}

// Accepts a name only if it is a positive size in its shortest written form, and sets Mm only on
// success. The limit on v * 100 keeps the size in hundredths within a 32-bit integer, so
// 21474836.47 is about the largest. A name like ".5" fails because it is written back as "0.5".
bool SheetSizeOfName(std::string_view Name, double& Mm) {
    const std::string t(Name);
    if (t.empty() || t.size() > 15 || t.find_first_not_of("0123456789.") != std::string::npos) return false;
    const double v = static_cast<double>(StrToFloatLoose(t));
    // The form the program's own lookups find a row by (the open's sizes,
    // the tally's stock prices): "105", never "105.0", "0105" or " 105".
    if (!(v > 0) || v * 100 > 2147483647.0 || FloatToStr(v) != t) return false;
    Mm = v;
    return true;
}
