/*
 * Keeps master data as lists of records that are loaded from and saved to a master folder. General
 * and hardware masters are text tables: a version line, a line with the next free code, then one
 * comma-separated row per record, with more columns in later versions. Groups live in an ini file
 * instead. Records are found by linear search, mostly by code, and the first match wins. On
 * loading, codes come from the rows, while new records draw theirs from NextCode, so both must be
 * restored together.
 */
#include "core/masters/general_masters.h"

#include <algorithm>
#include <vector>

#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "geometry/tolerance.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "core/keisan/keisan_labels.h"

namespace {

[[noreturn]] void RangeError() { throw ERangeError("Range check error"); }

// Checks the index as a signed number before the cast, so -1 raises the range error instead of
// turning into a huge position. Returning auto& serves const and writable arrays alike.
template <class A>
auto& At(A& a, int i) {
    if (i < 0 || i >= static_cast<int>(a.size())) RangeError();
    return a[static_cast<size_t>(i)];
}

// Only a lower limit: longer input passes and its extra items are ignored by the copy loops that
// follow.
template <class V>
void NeedSize(const V& v, size_t n) {
    if (v.size() < n) RangeError();
}

// Some callers hold codes as double. Rounding instead of truncating makes 11.9999 find code 12
// rather than 11.
Integer RoundCode(double code) { return static_cast<Integer>(Round(code)); }

}  // namespace

// ------------------------------------------------------------ TMastGeneral

TMastGeneral::TMastGeneral(std::string_view Name, const std::vector<double>& Floats,
                           const std::vector<std::string>& Texts, const std::vector<Integer>& Ints, Integer Price) {
    // Sets Code to -1, and the constructor leaves it so: a list gives the real code on insertion.
    // The sizes are checked before the copy loops index the vectors.
    Clear();
    NeedSize(Floats, cFloats);
    NeedSize(Texts, cTexts);
    NeedSize(Ints, cInts);
    this->Name = Name;
    for (int i = 0; i < cFloats; ++i) this->Floats[i] = Floats[i];
    for (int i = 0; i < cTexts; ++i) this->Texts[i] = Texts[i];
    for (int i = 0; i < cInts; ++i) this->Ints[i] = Ints[i];
    this->Price = Price;
}

void TMastGeneral::Clear() {
    Code = -1;
    Name.clear();
    Ints.fill(0);
    for (auto& t : Texts) t.clear();
    Floats.fill(0);
    Price = 0;
}

Integer TMastGeneral::GetInt(int Index) const { return At(Ints, Index); }
const std::string& TMastGeneral::GetText(int Index) const { return At(Texts, Index); }
double TMastGeneral::GetFloat(int Index) const { return At(Floats, Index); }
void TMastGeneral::SetInt(int Index, Integer Value) { At(Ints, Index) = Value; }
void TMastGeneral::SetText(int Index, std::string_view Value) { At(Texts, Index) = Value; }
void TMastGeneral::SetFloat(int Index, double Value) { At(Floats, Index) = Value; }

// Column layout: 0 code, 1 name, 2 price, integers from 3, texts from 18, floats from 23. Texts
// exist above version 10001 and floats above 10002; for older rows those fields keep what the
// record had. RowText writes without gaps, so 18 and 23 fit only 15 integers and 5 texts.
void TMastGeneral::ParseRow(std::string_view Line, Integer Version) {
    TStringList f;
    SplitCommaText(Line, f, true);
    Code = FieldInt(f, 0);
    Name = f.Get(1);
    Price = FieldInt(f, 2);
    for (int i = 0; i < cInts; ++i) Ints[i] = FieldInt(f, 3 + i);
    if (Version > 10001) {
        for (int i = 0; i < cTexts; ++i) Texts[i] = f.Get(18 + i);
        if (Version > 10002)
            for (int i = 0; i < cFloats; ++i) Floats[i] = FieldFloatLoose(f, 23 + i);
    }
}

// Always writes every column, the form of the newest version; SaveToFolder puts cVersion in the
// header to match.
std::string TMastGeneral::RowText() const {
    TStringList f;
    f.Add(IntToStr(Code));
    f.Add(Name);
    f.Add(IntToStr(Price));
    for (Integer v : Ints) f.Add(IntToStr(v));
    for (const auto& t : Texts) f.Add(t);
    for (double v : Floats) f.Add(FloatToStrTrim(v));
    return JoinCommaText(f);
}

// ------------------------------------------------------- TList_MastGeneral

std::string TList_MastGeneral::Path(std::string_view Folder) const { return MasterFilePath(Folder, FileName); }

void TList_MastGeneral::Assign(const TList_MastGeneral& Source) {
    // Needed because Clear would empty the source before it is copied. Below, Add takes the
    // records directly; Append would hand out new codes.
    if (&Source == this) return;
    Clear();
    NextCode = Source.NextCode;
    FileName = Source.FileName;
    for (int i = 0; i < Source.Count(); ++i) {
        auto rec = std::make_unique<TMastGeneral>();
        rec->Assign(*Source.Get(i));
        Add(std::move(rec));
    }
}

void TList_MastGeneral::LoadFromFolder(std::string_view Folder) {
    Clear();
    std::string path = Path(Folder);
    TStringList lines;
    if (!ReadMasterLines(path, lines)) return;
    if (lines.Count() == 0) return;
    Integer version = MasterHeaderInt(lines, 0, path);
    // Rows start at the third line. The number passed to ReadMasterRow is i + 1, the line as
    // counted from 1.
    for (int i = 2; i < lines.Count(); ++i) {
        TMastGeneral tmp;
        ReadMasterRow(path, i + 1, [&] { tmp.ParseRow(lines[i], version); });
        // Append replaces the code with NextCode, so the code from the row has to be put back
        // afterwards.
        int at = Append(tmp);
        Get(at)->Code = tmp.Code;
    }
    // Must come after the loop, because each Append raised NextCode. With 40 in the second line
    // and three rows, the counter ends at 40 whatever it reached while loading.
    if (lines.Count() >= 2) NextCode = MasterHeaderInt(lines, 1, path);
}

void TList_MastGeneral::SaveToFolder(std::string_view Folder) const {
    TStringList lines;
    lines.Add(IntToStr(cVersion));
    lines.Add(IntToStr(NextCode));
    for (const auto& rec : fItems) lines.Add(rec->RowText());
    WriteMasterLines(Path(Folder), lines);
}

int TList_MastGeneral::Append(const TMastGeneral& Item) {
    InsertAt(Count(), Item);
    return Count() - 1;
}

// The code held by Item is ignored and the stored copy gets the next free one. The counter moves
// only after Insert has succeeded, so a failed insertion uses up no code.
void TList_MastGeneral::InsertAt(int Index, const TMastGeneral& Item) {
    auto rec = std::make_unique<TMastGeneral>();
    rec->Assign(Item);
    rec->Code = NextCode;
    Insert(Index, std::move(rec));
    ++NextCode;
}

std::string TList_MastGeneral::GetNameOfCode(Integer Code) const {
    int i = IndexOfCode(Code);
    return i < 0 ? std::string() : Get(i)->Name;
}

int TList_MastGeneral::IndexOfCode(Integer Code) const {
    for (int i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)]->Code == Code) return i;
    return -1;
}

// Spaces at the ends are ignored on both sides, so "A " finds "A". The other differences count.
int TList_MastGeneral::IndexOfName(std::string_view Name) const {
    std::string key = Trim(Name);
    for (int i = 0; i < Count(); ++i)
        if (Trim(fItems[static_cast<size_t>(i)]->Name) == key) return i;
    return -1;
}

// Finds the first record whose integers all equal Values; the inner loop stops at the first
// difference. Values needs at least cInts entries, and further ones are not compared.
int TList_MastGeneral::IndexOfInts(const std::vector<Integer>& Values) const {
    NeedSize(Values, TMastGeneral::cInts);
    for (int i = 0; i < Count(); ++i) {
        const auto& r = *fItems[static_cast<size_t>(i)];
        bool same = true;
        for (int k = 0; k < TMastGeneral::cInts && same; ++k) same = r.Ints[k] == Values[k];
        if (same) return i;
    }
    return -1;
}

int TList_MastGeneral::IndexOfTexts(const std::vector<std::string>& Values) const {
    NeedSize(Values, TMastGeneral::cTexts);
    for (int i = 0; i < Count(); ++i) {
        const auto& r = *fItems[static_cast<size_t>(i)];
        bool same = true;
        for (int k = 0; k < TMastGeneral::cTexts && same; ++k) same = Trim(r.Texts[k]) == Trim(Values[k]);
        if (same) return i;
    }
    return -1;
}

void TList_MastGeneral::FillStrings(TStringList& Lines) const {
    Lines.Clear();
    for (const auto& r : fItems) Lines.AddObject(r->Name, r->Code);
}

// The item's object carries the record's code, not its position, because positions in the filtered
// list differ from those in the master. An invalid IntIndex raises the range error as soon as
// there is a record to test.
void TList_MastGeneral::FillNamesWhere(int IntIndex, Integer Value, TStringList& Lines) const {
    Lines.Clear();
    for (const auto& r : fItems)
        if (r->GetInt(IntIndex) == Value) Lines.AddObject(r->Name, r->Code);
}

// On false Value is left as it was, so a caller can preset a default. GetTextOfCode and
// GetFloatOfCode behave the same way.
bool TList_MastGeneral::GetValueOfCode(int IntIndex, Integer& Value, double Code) const {
    int i = IndexOfCode(RoundCode(Code));
    if (i < 0) return false;
    Value = Get(i)->GetInt(IntIndex);
    return true;
}

bool TList_MastGeneral::GetTextOfCode(Integer Code, int TextIndex, std::string& Text) const {
    int i = IndexOfCode(Code);
    if (i < 0) return false;
    Text = Get(i)->GetText(TextIndex);
    return true;
}

bool TList_MastGeneral::GetFloatOfCode(Integer Code, int FloatIndex, double& Value) const {
    int i = IndexOfCode(Code);
    if (i < 0) return false;
    Value = Get(i)->GetFloat(FloatIndex);
    return true;
}

// An unknown code gives 0, which cannot be told apart from a record priced 0; use IndexOfCode
// where that matters.
Integer TList_MastGeneral::GetPriceOfCode(Integer Code) const {
    int i = IndexOfCode(Code);
    return i < 0 ? 0 : Get(i)->Price;
}

// -------------------------------------------------------------- TMetalData

void TMetalData::Clear() {
    Code = -1;
    Name.clear();
    Ints.fill(0);
    PosA.fill(TPoint3D{});
    PosB.fill(TPoint3D{});
    Ints2.fill(0);
    Floats.fill(0);
    for (auto& t : Texts) t.clear();
}

Integer TMetalData::GetInt(int Index) const { return At(Ints, Index); }

namespace {
// Offset that marks a kind derived from the record's own code and keeps it apart from plain kind
// values below 1000.
constexpr Integer cKindFromCode = 1000;
}

// Undoes SetKindFromCode: code 12 is stored as 1012 and read as 12, while a plain 7 is returned as
// 7. Compare kinds through this method, since GetInt returns the stored 1012.
Integer TMetalData::GetKind(int KindField) const {
    const Integer v = GetInt(KindField);
    return v >= cKindFromCode ? v - cKindFromCode : v;
}
void TMetalData::SetKindFromCode(int KindField) { SetInt(KindField, Code + cKindFromCode); }
void TMetalData::SetInt(int Index, Integer Value) { At(Ints, Index) = Value; }
Integer TMetalData::GetInt2(int Index) const { return At(Ints2, Index); }
void TMetalData::SetInt2(int Index, Integer Value) { At(Ints2, Index) = Value; }
double TMetalData::GetFloat(int Index) const { return At(Floats, Index); }
void TMetalData::SetFloat(int Index, double Value) { At(Floats, Index) = Value; }
const std::string& TMetalData::GetText(int Index) const { return At(Texts, Index); }
void TMetalData::SetText(int Index, std::string_view Value) { At(Texts, Index) = Value; }
TPoint3D TMetalData::GetPosA(int Index) const { return At(PosA, Index); }
void TMetalData::SetPosA(int Index, const TPoint3D& Value) { At(PosA, Index) = Value; }
TPoint3D TMetalData::GetPosB(int Index) const { return At(PosB, Index); }
void TMetalData::SetPosB(int Index, const TPoint3D& Value) { At(PosB, Index) = Value; }

namespace {
// Turns the Y steps of the first n points into running positions, in place. With start 100 and
// steps 30, 50, 50 the result is 130, 180, 230, as each point adds the already summed one before
// it. A second call would add again. For n of 0 or less nothing changes; n beyond the array raises
// the range error once the existing points have been changed.
void Accumulate(std::array<TPoint3D, TMetalData::cPos>& pos, int n, double start) {
    for (int i = 0; i < n; ++i) {
        auto& p = At(pos, i);
        p.Y += i == 0 ? start : pos[static_cast<size_t>(i - 1)].Y;
    }
}
}  // namespace

void TMetalData::AccumulateA(int IntIndex, double Start) { Accumulate(PosA, GetInt(IntIndex), Start); }
void TMetalData::AccumulateB(int IntIndex, double Start) { Accumulate(PosB, GetInt(IntIndex), Start); }

// Exchanges the whole point arrays together with the two integer fields given, so that values
// describing a side move with its points. A second call with the same indexes restores the record.
void TMetalData::SwapSides(int IndexA, int IndexB) {
    std::swap(At(Ints, IndexA), At(Ints, IndexB));
    std::swap(PosA, PosB);
}

// The version decides the columns: Ints2 and Floats appear above 10001, Texts above 10002. The
// order must match LoadFromStrings, which reads with a running index and would otherwise shift
// every later field.
std::string TMetalData::RowText(Integer Version) const {
    TStringList f;
    f.Add(IntToStr(Code));
    f.Add(Name);
    for (Integer v : Ints) f.Add(IntToStr(v));
    for (const auto* arr : {&PosA, &PosB})
        for (const auto& p : *arr) {
            f.Add(FloatToStrTrim(p.X));
            f.Add(FloatToStrTrim(p.Y));
            f.Add(FloatToStrTrim(p.Z));
        }
    if (Version > 10001) {
        for (Integer v : Ints2) f.Add(IntToStr(v));
        for (double v : Floats) f.Add(FloatToStrTrim(v));
        if (Version > 10002)
            for (const auto& t : Texts) f.Add(t);
    }
    return JoinCommaText(f);
}

void TMetalData::SaveToStream(TStream& Stream, Integer Version) const {
    Stream.WriteBytes(RowText(Version) + "\r\n");
}

// --------------------------------------------------------- TList_MetalData

std::string TList_MetalData::Path(std::string_view Folder) const { return MasterFilePath(Folder, FileName); }

void TList_MetalData::Assign(const TList_MetalData& Source) {
    if (&Source == this) return;
    Clear();
    NextCode = Source.NextCode;
    FileName = Source.FileName;
    for (int i = 0; i < Source.Count(); ++i) AddCopy(*Source.Get(i));
}

// The same Version goes into the header and to each row. The reader picks its columns by that
// header, so the two must not differ.
std::string TList_MetalData::TextForm(Integer Version) const {
    std::string out = IntToStr(Version) + "\r\n" + IntToStr(NextCode) + "\r\n";
    for (const auto& r : fItems) out += r->RowText(Version) + "\r\n";
    return out;
}

void TList_MetalData::SaveToStream(TStream& Stream, Integer Version) const { Stream.WriteBytes(TextForm(Version)); }

void TList_MetalData::LoadFromFolder(std::string_view Folder) {
    Clear();
    std::string path = Path(Folder);
    TStringList lines;
    if (!ReadMasterLines(path, lines) || lines.Count() == 0) return;
    LoadFromStrings(lines, MasterHeaderInt(lines, 0, path), path);
}

void TList_MetalData::LoadFromStrings(const TStringList& Lines, Integer Version, std::string_view path) {
    Clear();
    // Text that does not come from a file has no path, so FileName stands in for it in messages
    // about bad rows.
    std::string where = path.empty() ? FileName : std::string(path);
    // Can be read before the rows here, because AddCopy leaves NextCode alone, unlike Append in
    // the general list.
    if (Lines.Count() >= 2) NextCode = MasterHeaderInt(Lines, 1, where);
    const bool beam = FileName == "\\MastBeamMetal.CSV";
    const bool colm = FileName == "\\MastColmMetal.CSV";
    for (int i = 2; i < Lines.Count(); ++i) {
        TMetalData tmp;
        ReadMasterRow(where, i + 1, [&] {
            TStringList f;
            SplitCommaText(Lines[i], f, true);
            // Runs through the row in the order RowText wrote it. Columns of newer versions are
            // read only when the header says they exist; otherwise the fresh record's own values
            // stay.
            int k = 0;
            tmp.Code = FieldInt(f, k++);
            tmp.Name = f.Get(k++);
            for (auto& v : tmp.Ints) v = FieldInt(f, k++);
            for (auto* arr : {&tmp.PosA, &tmp.PosB})
                for (auto& p : *arr) {
                    p.X = FieldFloatLoose(f, k++);
                    p.Y = FieldFloatLoose(f, k++);
                    p.Z = FieldFloatLoose(f, k++);
                }
            if (Version > 10001) {
                for (auto& v : tmp.Ints2) v = FieldInt(f, k++);
                for (auto& v : tmp.Floats) v = FieldFloatLoose(f, k++);
                if (Version > 10002)
                    for (auto& t : tmp.Texts) t = f.Get(k++);
            }
        });
        // The exponent came with version 10004; the two masters' kinds are
        // their codes.
        static_assert(int{TBeamHardwareColumns::Exponent} == int{TColumnHardwareColumns::Exponent});
        // Rows up to version 10003 get exponent 1. This comes after the row has been read, so for
        // 10002 and 10003 it replaces whatever stood in that column.
        if (Version <= 10003) tmp.Ints2[TBeamHardwareColumns::Exponent] = 1;
        // Done on each load, so for these two masters the stored kind follows Code whatever the
        // row says. Other hardware masters keep the value from the file.
        if (beam)
            tmp.SetKindFromCode(TBeamHardwareColumns::Kind);
        else if (colm)
            tmp.SetKindFromCode(TColumnHardwareColumns::Kind);
        AddCopy(tmp);
    }
}

void TList_MetalData::SaveToFolder(std::string_view Folder, Integer Version) const {
    WriteMasterText(Path(Folder), TextForm(Version));
}

// Parameters do not follow the column order, and PosB comes before PosA with the same type, so
// swapped arguments would still compile. All sizes are checked before a record is made, so a bad
// call uses up no code.
int TList_MetalData::AddNew(std::string_view Name, const std::vector<std::string>& Texts,
                            const std::vector<double>& Floats, const std::vector<Integer>& Ints2,
                            const std::vector<TPoint3D>& PosB, const std::vector<TPoint3D>& PosA,
                            const std::vector<Integer>& Ints) {
    NeedSize(Texts, TMetalData::cTexts);
    NeedSize(Floats, TMetalData::cFloats);
    NeedSize(Ints2, TMetalData::cInts2);
    NeedSize(PosB, TMetalData::cPos);
    NeedSize(PosA, TMetalData::cPos);
    NeedSize(Ints, TMetalData::cInts);
    auto rec = std::make_unique<TMetalData>();
    rec->Name = Name;
    for (int i = 0; i < TMetalData::cTexts; ++i) rec->Texts[i] = Texts[i];
    for (int i = 0; i < TMetalData::cFloats; ++i) rec->Floats[i] = Floats[i];
    for (int i = 0; i < TMetalData::cInts2; ++i) rec->Ints2[i] = Ints2[i];
    for (int i = 0; i < TMetalData::cPos; ++i) rec->PosB[i] = PosB[i];
    for (int i = 0; i < TMetalData::cPos; ++i) rec->PosA[i] = PosA[i];
    for (int i = 0; i < TMetalData::cInts; ++i) rec->Ints[i] = Ints[i];
    rec->Code = NextCode++;
    return Add(std::move(rec));
}

// Stores a copy without handing out a code or moving NextCode, which is what loading and Assign
// need. A new record goes through AddNew instead.
int TList_MetalData::AddCopy(const TMetalData& Item) {
    auto rec = std::make_unique<TMetalData>();
    rec->Assign(Item);
    return Add(std::move(rec));
}

int TList_MetalData::IndexOfCode(double Code) const {
    Integer c = RoundCode(Code);
    for (int i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)]->Code == c) return i;
    return -1;
}

std::string TList_MetalData::GetNameOfCode(double Code) const {
    int i = IndexOfCode(Code);
    return i < 0 ? std::string() : Get(i)->Name;
}

bool TList_MetalData::GetIntOfCode(int IntIndex, Integer& Value, double Code) const {
    int i = IndexOfCode(Code);
    if (i < 0) return false;
    Value = Get(i)->GetInt(IntIndex);
    return true;
}

// Dest is cleared before the search, so on false it is an empty record with Code -1 and not the
// previous one. Dest must not be a record of this list, as clearing it would destroy the data
// being looked for.
bool TList_MetalData::CopyOfCode(TMetalData& Dest, double Code) const {
    Dest.Clear();
    int i = IndexOfCode(Code);
    if (i < 0) return false;
    Dest.Assign(*Get(i));
    return true;
}

// Compares the stored integer as it is. For a kind set from a code that includes the offset of
// 1000; FirstOfKind compares without it.
bool TList_MetalData::LookupInt(int KeyIndex, Integer KeyValue, int OutIndex, Integer& Value) const {
    for (const auto& r : fItems)
        if (r->GetInt(KeyIndex) == KeyValue) {
            Value = r->GetInt(OutIndex);
            return true;
        }
    return false;
}

// Returns the code of the first match, not its position in the list, and -1 when there is none.
Integer TList_MetalData::IndexOfIntValue(int IntIndex, Integer Value) const {
    for (const auto& r : fItems)
        if (r->GetInt(IntIndex) == Value) return r->Code;
    return -1;
}

bool TList_MetalData::GetKindOfCode(int KindField, Integer& Kind, double Code) const {
    const int i = IndexOfCode(Code);
    if (i < 0) return false;
    Kind = Get(i)->GetKind(KindField);
    return true;
}

// The list keeps ownership: the pointer is valid only while the record stays in the list, and is
// null when no record has this kind.
const TMetalData* TList_MetalData::FirstOfKind(int KindField, Integer Kind) const {
    for (const auto& r : fItems)
        if (r->GetKind(KindField) == Kind) return r.get();
    return nullptr;
}

Integer TList_MetalData::CodeOfKind(int KindField, Integer Kind) const {
    const TMetalData* r = FirstOfKind(KindField, Kind);
    return r ? r->Code : -1;
}

// Fills in the plain names first; they are also the result when Plain is set or no capacity is
// above zero. Otherwise each name gets its capacity in front, in brackets of equal width.
void TList_MetalData::FillStrings(TStringList& Lines, bool Plain, Integer CalcKind) const {
    Lines.Clear();
    for (const auto& r : fItems) Lines.AddObject(r->Name, r->Code);
    if (Plain) return;
    // The two masters keep the short tension value in different columns, so the file name selects
    // the layout; a list other than the beam master uses the column one. The multiplier shares one
    // position, which the assertion below guarantees.
    const int k = FileName == "\\MastBeamMetal.CSV" ? int{TBeamHardwareColumns::ShortTension}
                                                      : int{TColumnHardwareColumns::ShortTension};
    static_assert(int{TBeamHardwareColumns::Multiplier} == int{TColumnHardwareColumns::Multiplier});
    auto capacity = [&](const TMetalData& r) -> double {
        return CalcKind == cCalcKindAllowable ? static_cast<double>(r.Ints2[static_cast<size_t>(k)])
                                              : r.Floats[TBeamHardwareColumns::Multiplier];
    };
    double maxCap = 0;
    for (const auto& r : fItems)
        if (LessEps(maxCap, capacity(*r), 1e-4)) maxCap = capacity(*r);
    if (IsZeroEps(maxCap)) return;
    // Width comes from the text of the largest capacity. With 5, 12.5 and 8 it is 4, so 5 becomes
    // "[5   ] " before the name: the number is padded with four spaces and then cut to four.
    const size_t width = FloatToStrTrim(maxCap).size();
    TStringList out;
    for (int i = 0; i < Count(); ++i) {
        const auto& r = *fItems[static_cast<size_t>(i)];
        std::string label = FloatToStrTrim(capacity(r)) + std::string(width, ' ');
        out.AddObject("[" + Cp932Cut(label, width) + "] " + r.Name, r.Code);
    }
    Lines.Assign(out);
}

// --------------------------------------------------------- TList_MastGroup

void TList_MastGroup::Assign(const TList_MastGroup& Source) {
    // Clearing first would otherwise wipe the groups about to be copied. Ids are taken over
    // unchanged.
    if (&Source == this) return;
    Clear();
    for (const auto& g : Source.fItems) Add(g->Id, g->Name);
}

TMastGroup* TList_MastGroup::Get(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
    return fItems[static_cast<size_t>(Index)].get();
}

int TList_MastGroup::Add(Integer Id, std::string_view Name) {
    fItems.push_back(std::make_unique<TMastGroup>(Id, Name));
    return Count() - 1;
}

// Takes the smallest free id from 1 upward: with 1, 2 and 4 in use the new group gets 3. The id of
// a removed group can therefore come back for a new one.
int TList_MastGroup::AddNew(std::string_view Name) {
    Integer candidate = 1;
    while (IndexOfId(candidate) >= 0) ++candidate;
    return Add(candidate, Name);
}

int TList_MastGroup::IndexOfId(Integer Id) const {
    for (int i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)]->Id == Id) return i;
    return -1;
}

// An id without a group yields "未設定", not an empty string, so the result can be shown directly.
std::string TList_MastGroup::GetNameOfId(Integer Id) const {
    int i = IndexOfId(Id);
    return i < 0 ? std::string("未設定") : fItems[static_cast<size_t>(i)]->Name;
}

void TList_MastGroup::LoadFromFolder(std::string_view Folder) {
    Clear();
    if (Folder.empty()) return;
    TMemIniFile ini(IncludeTrailingPathDelimiter(Folder) + "MastGroup.ini");
    const Integer n = ini.ReadInteger("Group", "Count", 0);
    // Rows "0" .. Count - 1 in order, but only those the section holds: a
    // damaged count must not drive a loop of billions of look-ups.
    TStringList keys;
    ini.ReadSection("Group", keys);
    std::vector<Integer> rows;
    for (int k = 0; k < keys.Count(); ++k) {
        Integer i = 0;
        // The text must equal the number written back, so "01" is skipped and each row has one
        // valid spelling. The "Count" key falls out because it is not a number.
        if (TryStrToInt(keys[k], i) && i >= 0 && i < n && IntToStr(i) == keys[k]) rows.push_back(i);
    }
    // Numeric order, so row 10 follows 9 and not 1, whatever the order in the file. Duplicates are
    // adjacent after sorting, which std::unique relies on.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (Integer i : rows) {
        std::string key = IntToStr(i);
        TStringList items;
        items.SetCommaText(ini.ReadString("Group", key, ""));
        // A row without both id and name is skipped, but an id that is not an integer stops the
        // load with an error. Groups added before that row remain in the list.
        if (items.Count() < 2) continue;
        Integer id = 0;
        if (!TryStrToInt(items[0], id))
            throw EConvertError(Format("MastGroup.ini の [Group] %s の番号が整数ではありません。", key));
        Add(id, items[1]);
    }
}

void TList_MastGroup::SaveToFolder(std::string_view Folder) const {
    // An empty folder is an error when saving, though loading just gives an empty list: a save
    // must not seem to succeed without writing.
    if (Folder.empty()) throw EInOutError("MastGroup.ini の保存先フォルダが決まっていません。");
    TMemIniFile ini(IncludeTrailingPathDelimiter(Folder) + "MastGroup.ini");
    // Rows are numbered 0 to Count - 1 by position. Higher rows left in the file by a longer list
    // are not removed here; the loader ignores them because it accepts only numbers below Count.
    ini.WriteInteger("Group", "Count", Count());
    for (int i = 0; i < Count(); ++i) {
        TStringList items;
        items.Add(IntToStr(fItems[static_cast<size_t>(i)]->Id));
        items.Add(fItems[static_cast<size_t>(i)]->Name);
        ini.WriteString("Group", IntToStr(i), items.CommaText());
    }
    ini.UpdateFile();
}
