/*
 * Keeps the stock rows of one specification at a time, the list of specifications, and a separate
 * list of TMastTawami sets, all stored as comma-separated text. CurrentSpec picks the data file,
 * so LoadFromFolder reads the specification list before the rows. Row files open with a version
 * and the next free code, and the version decides which fields are taken from a row. New rows get
 * their code from NextCode, while loading and copying keep the codes the rows already have.
 */
#include "core/masters/timber_stock.h"

#include "core/text/numeric_helpers.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

namespace {

[[noreturn]] void RangeError() { throw ERangeError("Range check error"); }

// Files may hold -1 for an end limit; in memory that case is cAnyEnd, the value Clear also sets.
Integer EndLimit(Integer v) { return v == -1 ? TMastData::cAnyEnd : v; }

}  // namespace

// ---------------------------------------------------------------- TMastData

TMastData::TMastData(Integer Position, Integer Standard, Integer Material, Integer Width, Integer Height,
                     Integer Length, Integer Color) {
    // Gives the members that are not parameters their unset values first, some of which are not
    // zero: Code and SubKind are -1, both limits cAnyEnd.
    Clear();
    this->Position = Position;
    this->Standard = Standard;
    this->Material = Material;
    this->Width = Width;
    this->Height = Height;
    this->Length = Length;
    this->Color = Color;
}

void TMastData::Clear() {
    Code = -1;
    Position = Standard = Material = Width = Height = Length = Color = 0;
    RawMaterial.clear();
    for (auto& p : Prices) p.fill(0);
    SubKind = -1;
    SubText.clear();
    LimitA = LimitB = cAnyEnd;
    Choice = 0;
}

void TMastData::GetPrices(int User, Integer& PerM3, Integer& PerM, Integer& PerLength) const {
    if (User < 0 || User > 9) RangeError();
    const auto& p = Prices[static_cast<size_t>(User)];
    PerM3 = p[0], PerM = p[1], PerLength = p[2];
}

void TMastData::SetPrices(int User, Integer PerM3, Integer PerM, Integer PerLength) {
    if (User < 0 || User > 9) RangeError();
    Prices[static_cast<size_t>(User)] = {PerM3, PerM, PerLength};
}

// The field order is the file format: LoadFromStrings reads by running position, so a new field
// belongs at the end here and behind a new version test there.
std::string TMastData::RowText() const {
    TStringList f;
    for (Integer v : {Code, Position, Standard, Material, Width, Height, Length, Color}) f.Add(IntToStr(v));
    for (const auto& p : Prices)
        for (Integer v : p) f.Add(IntToStr(v));
    f.Add(RawMaterial);
    f.Add(IntToStr(SubKind));
    f.Add(SubText);
    f.Add(IntToStr(LimitA));
    f.Add(IntToStr(LimitB));
    f.Add(IntToStr(Choice));
    return JoinCommaText(f);
}

void TMastData::SaveToStream(TStream& Stream, Integer) const { Stream.WriteBytes(RowText() + "\r\n"); }

// ----------------------------------------------------------- TList_MastData

void TList_MastData::Assign(const TList_MastData& Source) {
    // Without this test, Clear would empty the source before it is copied.
    if (&Source == this) return;
    Clear();
    NextCode = Source.NextCode;
    CurrentSpec = Source.CurrentSpec;
    NextSpecId = Source.NextSpecId;
    Specs.Assign(Source.Specs);
    for (int i = 0; i < Source.Count(); ++i) {
        auto rec = std::make_unique<TMastData>();
        rec->Assign(*Source.Get(i));
        // Goes through Add with the copied code; Append would number the row anew and move
        // NextCode on.
        Add(std::move(rec));
    }
}

std::string TList_MastData::TextForm(Integer Version) const {
    std::string out = IntToStr(Version) + "\r\n" + IntToStr(NextCode) + "\r\n";
    for (const auto& r : fItems) out += r->RowText() + "\r\n";
    return out;
}

void TList_MastData::SaveToStream(TStream& Stream, Integer Version) const { Stream.WriteBytes(TextForm(Version)); }

void TList_MastData::ResetSpecs() {
    CurrentSpec = 0;
    NextSpecId = 0;
    Specs.Clear();
    Specs.AddObject("標準仕様", 0);
    NextSpecId = 1;
}

// Id 0 has no number in its file name, 3 gives "\MastData3.CSV". The empty text for a negative id
// makes LoadFromFolder stop and SaveToFolder throw.
std::string TList_MastData::DataFileName(Integer Id) {
    if (Id < 0) return "";
    if (Id == 0) return "\\MastData.CSV";
    return "\\MastData" + IntToStr(Id) + ".CSV";
}

void TList_MastData::LoadSpecList(std::string_view Folder) {
    std::string path = MasterFilePath(Folder, "MastDataList.CSV");
    TStringList lines;
    // When the list cannot be read, a default list with the single id 0 is built and written at
    // once, so merely loading can create the file. An empty file is a different case: it leaves no
    // specifications at all and NextSpecId as it was.
    if (!ReadMasterLines(path, lines)) {
        ResetSpecs();
        SaveSpecList(Folder);
        return;
    }
    if (lines.Count() == 0) {
        Specs.Clear();
        return;
    }
    NextSpecId = MasterHeaderInt(lines, 0, path);
    Specs.Clear();
    for (int i = 1; i < lines.Count(); ++i) {
        TStringList items;
        items.SetCommaText(lines[i]);
        if (items.Count() < 2) continue;
        Integer id = 0;
        ReadMasterRow(path, i + 1, [&] { id = StrToInt(items[0]); });
        Specs.AddObject(items[1], id);
    }
}

void TList_MastData::SaveSpecList(std::string_view Folder) const {
    TStringList lines;
    lines.Add(IntToStr(NextSpecId));
    for (int i = 0; i < Specs.Count(); ++i) {
        // The reader splits at blanks too, so a name that holds one is
        // quoted, or it would come back cut.
        TStringList one;
        one.Add(Specs[i]);
        lines.Add(IntToStr(static_cast<Int64>(Specs.Objects(i))) + "," + one.CommaText());
    }
    WriteMasterLines(MasterFilePath(Folder, "MastDataList.CSV"), lines);
}

// The id is stored as the entry's object and also selects the data file. DeleteCurrentSpec does
// not lower NextSpecId, so a specification added afterwards does not pick up a deleted one's file.
int TList_MastData::AddSpec(std::string_view Name) {
    int i = Specs.AddObject(Name, NextSpecId);
    ++NextSpecId;
    return i;
}

int TList_MastData::IndexOfSpecName(std::string_view Name) const {
    for (int i = 0; i < Specs.Count(); ++i)
        if (Specs[i] == Name) return i;
    return -1;
}

int TList_MastData::IndexOfCurrentSpec() const { return Specs.IndexOfObject(CurrentSpec); }

void TList_MastData::RenameCurrentSpec(std::string_view Name) {
    int i = IndexOfCurrentSpec();
    if (i >= 0) Specs.Put(i, Name);
}

// Only the list entry goes. CurrentSpec keeps the id, and the loaded rows and the data file stay
// as they are.
void TList_MastData::DeleteCurrentSpec() {
    int i = IndexOfCurrentSpec();
    if (i >= 0) Specs.Delete(i);
}

void TList_MastData::LoadFromFolder(std::string_view Folder) {
    Clear();
    LoadSpecList(Folder);
    // Id 0 may have been deleted from the list; the first entry then takes its place. With ids 2
    // and 5 listed, CurrentSpec 0 becomes 2. A nonzero CurrentSpec is kept even if it is not
    // listed.
    if (CurrentSpec == 0 && Specs.IndexOfObject(0) < 0 && Specs.Count() > 0)
        CurrentSpec = static_cast<Integer>(Specs.Objects(0));
    std::string name = DataFileName(CurrentSpec);
    if (name.empty()) return;
    std::string path = MasterFilePath(Folder, name);
    TStringList lines;
    if (!ReadMasterLines(path, lines) || lines.Count() == 0) return;
    LoadFromStrings(lines, MasterHeaderInt(lines, 0, path), path);
}

void TList_MastData::LoadFromStrings(const TStringList& Lines, Integer Version, std::string_view path) {
    Clear();
    std::string where = path.empty() ? std::string("MastData") : std::string(path);
    for (int i = 2; i < Lines.Count(); ++i) {
        TMastData tmp;
        ReadMasterRow(where, i + 1, [&] {
            TStringList f;
            SplitCommaText(Lines[i], f, true);
            int k = 0;
            // k runs on through the whole row, so the reads below must stay in the order RowText
            // writes them.
            for (Integer* v : {&tmp.Code, &tmp.Position, &tmp.Standard, &tmp.Material, &tmp.Width, &tmp.Height,
                               &tmp.Length, &tmp.Color})
                *v = FieldInt(f, k++);
            for (auto& p : tmp.Prices)
                for (auto& v : p) v = FieldInt(f, k++);
            // Each later version added fields at the end of the row. For an older file they are
            // not read and keep what a new TMastData holds.
            if (Version > 10001) tmp.RawMaterial = f.Get(k++);
            if (Version > 10002) {
                tmp.SubKind = FieldInt(f, k++);
                tmp.SubText = f.Get(k++);
                tmp.LimitA = EndLimit(FieldInt(f, k++));
                tmp.LimitB = EndLimit(FieldInt(f, k++));
            }
            if (Version > 10003) tmp.Choice = FieldInt(f, k++);
        });
        int at = Append(tmp);
        // Append has replaced the code with NextCode, so the one from the file is put back; other
        // data may refer to rows by it.
        Get(at)->Code = tmp.Code;
    }
    // Must come after the loop, since each Append raises NextCode: with 50 in the header and three
    // rows, reading it first would end at 53.
    if (Lines.Count() >= 2) NextCode = MasterHeaderInt(Lines, 1, where);
}

void TList_MastData::SaveToFolder(std::string_view Folder, Integer Version) const {
    // The list is written before the name is checked, so it is on disk even when a negative
    // CurrentSpec makes the next step throw.
    SaveSpecList(Folder);
    std::string name = DataFileName(CurrentSpec);
    if (name.empty()) throw EInOutError("現在の仕様が正しくないため木材マスタを保存できません。");
    WriteMasterText(MasterFilePath(Folder, name), TextForm(Version));
}

int TList_MastData::Append(const TMastData& Row) {
    InsertAt(Count(), Row);
    return Count() - 1;
}

// The new row gets the next free code whatever code Row carries. The counter moves only after
// Insert has returned, so an exception there uses up no code.
void TList_MastData::InsertAt(int Index, const TMastData& Row) {
    auto rec = std::make_unique<TMastData>();
    rec->Assign(Row);
    rec->Code = NextCode;
    Insert(Index, std::move(rec));
    ++NextCode;
}

int TList_MastData::IndexOfCode(Integer Code) const {
    for (int i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)]->Code == Code) return i;
    return -1;
}

// Each entry pairs a length as text with the row's Standard as its object. Unless IncludeAll is
// set, only rows of SubKind 0 count, which leaves out rows still at the -1 of Clear. Equal lengths
// from several rows are not merged here.
bool TList_MastData::FindLengths(Integer Position, Integer Material, Integer Width, Integer Height,
                                 TStringList& Lines, bool IncludeAll) const {
    Lines.Clear();
    for (const auto& r : fItems)
        if (r->Position == Position && r->Material == Material && r->Width == Width && r->Height == Height &&
            (IncludeAll || r->SubKind == 0))
            Lines.AddObject(IntToStr(r->Length), r->Standard);
    return Lines.Count() > 0;
}

// Choices is a bit mask over Choice: 5, binary 101, accepts rows with Choice 0 or 2. Only rows
// whose Standard is 1 can match. The test for 0 to 31 must stand before the shift, as shifting a
// 32-bit value by any other amount is undefined.
bool TList_MastData::FindMatch(Integer Position, Integer Material, Integer Width, Integer Height, Integer Length,
                               uint32_t Choices) const {
    for (const auto& r : fItems)
        if (r->Standard == 1 && r->Position == Position && r->Material == Material && r->Width == Width &&
            r->Height == Height && r->Length == Length && r->Choice >= 0 && r->Choice <= 31 &&
            ((Choices >> r->Choice) & 1u))
            return true;
    return false;
}

// Choice and Standard are not compared, so of rows that differ only in these the first is
// returned; IndexOfKeyChoice tells rows apart by Choice.
int TList_MastData::IndexOfKey(Integer Position, Integer Material, Integer Width, Integer Height,
                               Integer Length) const {
    for (int i = 0; i < Count(); ++i) {
        const auto& r = *fItems[static_cast<size_t>(i)];
        if (r.Position == Position && r.Material == Material && r.Width == Width && r.Height == Height &&
            r.Length == Length)
            return i;
    }
    return -1;
}

int TList_MastData::IndexOfKeyChoice(Integer Position, Integer Material, Integer Width, Integer Height,
                                     Integer Length, Integer Choice) const {
    for (int i = 0; i < Count(); ++i) {
        const auto& r = *fItems[static_cast<size_t>(i)];
        if (r.Position == Position && r.Material == Material && r.Width == Width && r.Height == Height &&
            r.Length == Length && r.Choice == Choice)
            return i;
    }
    return -1;
}

// Target receives pointers to rows the list still owns, so they end when the rows are removed or
// the list is cleared. A null Target does nothing.
void TList_MastData::ListByPosition(Integer Position, std::vector<TMastData*>* Target) const {
    if (!Target) return;
    Target->clear();
    for (const auto& r : fItems)
        if (r->Position == Position && r->SubKind == 1) Target->push_back(r.get());
}

// -------------------------------------------------------------- TMastTawami

void TMastTawami::GetPart(int Index, TawamiPart& Part) const {
    if (Index < 0 || Index >= cParts) RangeError();
    Part = Parts[static_cast<size_t>(Index)];
}

void TMastTawami::SetPart(int Index, const TawamiPart& Part) {
    if (Index < 0 || Index >= cParts) RangeError();
    Parts[static_cast<size_t>(Index)] = Part;
}

void TMastTawami::ParseRow(std::string_view Line, Integer Version) {
    TStringList f;
    SplitCommaText(Line, f, true);
    Code = FieldInt(f, 0);
    Name = f.Get(1);
    int k = 2;
    // The number of parts in a row grew with the version. The tests run upwards so that the last
    // one met decides: 10005 passes the first two and gives 8.
    int present = 2;
    if (Version >= 10003) present = 6;
    if (Version >= 10005) present = 8;
    if (Version >= 10006) present = 10;
    for (int p = 0; p < cParts; ++p) {
        TawamiPart& part = Parts[static_cast<size_t>(p)];
        // Reset before the test below, so parts the file does not hold lose any earlier values
        // too.
        part = TawamiPart{};
        if (p >= present) continue;
        for (size_t c = 0; c < 3; ++c) {
            part.UseMm[c] = f.Get(k++) == "1";
            // Before 10004 the flag was stored the other way round, so "1" there means false.
            if (Version < 10004) part.UseMm[c] = !part.UseMm[c];
            part.SpanRatio[c] = FieldInt(f, k++);
            part.LimitMm[c] = FieldInt(f, k++);
        }
        part.Factor[0] = FieldInt(f, k++);
        // Up to 10001 a part has only one factor; the other two are fixed at 2 and 1. A part thus
        // takes 10 fields in the oldest form and 15 from 10007 on, where part 1 starts at field
        // 17.
        if (Version > 10001) {
            part.Factor[1] = FieldInt(f, k++);
            part.Factor[2] = FieldInt(f, k++);
        } else {
            part.Factor[1] = 2;
            part.Factor[2] = 1;
        }
        for (size_t c = 0; c < 3; ++c)
            part.Embed[c] = Version >= 10007 ? static_cast<double>(StrToFloat(f.Get(k++))) : 1.0;
    }
}

// Writes the newest layout for every part, with the flags in their present sense, so the text fits
// only a reader told version 10007 or later. SaveToFolder therefore takes no version and writes
// cVersion.
std::string TMastTawami::RowText() const {
    TStringList f;
    f.Add(IntToStr(Code));
    f.Add(Name);
    for (const auto& part : Parts) {
        for (size_t c = 0; c < 3; ++c) {
            f.Add(part.UseMm[c] ? "1" : "0");
            f.Add(IntToStr(part.SpanRatio[c]));
            f.Add(IntToStr(part.LimitMm[c]));
        }
        for (Integer v : part.Factor) f.Add(IntToStr(v));
        for (double v : part.Embed) f.Add(FloatToStrTrim(v));
    }
    return JoinCommaText(f);
}

// --------------------------------------------------------- TList_MastTawami

void TList_MastTawami::Assign(const TList_MastTawami& Source) {
    if (&Source == this) return;
    Clear();
    NextCode = Source.NextCode;
    FileName = Source.FileName;
    Current = Source.Current;
    for (const auto& s : Source.fItems) AddCopy(*s);
}

TMastTawami* TList_MastTawami::Get(int Index) const {
    if (Index < 0 || Index >= Count()) RaiseListIndexError(Index);
    return fItems[static_cast<size_t>(Index)].get();
}

// Takes ownership and overwrites the set's code with the next free one. Set must not be null.
int TList_MastTawami::AddNew(std::unique_ptr<TMastTawami> Set) {
    Set->Code = NextCode++;
    fItems.push_back(std::move(Set));
    return Count() - 1;
}

// Keeps the code of the set and leaves NextCode alone, which is why Assign and LoadFromFolder,
// whose codes are already given, use it instead of AddNew.
int TList_MastTawami::AddCopy(const TMastTawami& Set) {
    auto copy = std::make_unique<TMastTawami>();
    copy->Assign(Set);
    fItems.push_back(std::move(copy));
    return Count() - 1;
}

int TList_MastTawami::IndexOfCode(Integer Code) const {
    for (int i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)]->Code == Code) return i;
    return -1;
}

void TList_MastTawami::LoadFromFolder(std::string_view Folder) {
    Clear();
    std::string path = MasterFilePath(Folder, FileName);
    TStringList lines;
    // Three header lines are needed: version, next code and current. With fewer, the list stays
    // empty and NextCode and Current are not read.
    if (!ReadMasterLines(path, lines) || lines.Count() < 3) return;
    Integer version = MasterHeaderInt(lines, 0, path);
    NextCode = MasterHeaderInt(lines, 1, path);
    Current = MasterHeaderInt(lines, 2, path);
    for (int i = 3; i < lines.Count(); ++i) {
        TMastTawami set;
        ReadMasterRow(path, i + 1, [&] { set.ParseRow(lines[i], version); });
        AddCopy(set);
    }
}

void TList_MastTawami::SaveToFolder(std::string_view Folder) const {
    TStringList lines;
    lines.Add(IntToStr(cVersion));
    lines.Add(IntToStr(NextCode));
    lines.Add(IntToStr(Current));
    for (const auto& s : fItems) lines.Add(s->RowText());
    WriteMasterLines(MasterFilePath(Folder, FileName), lines);
}
