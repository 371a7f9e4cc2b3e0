#include "core/masters/globals_records.h"

#include "core/masters/master_base.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

void TSokuStyp::Clear() {
    Code = 0;
    Values.fill(0);
}

Integer TSokuStyp::GetValue(int Index) const {
    if (Index < 0 || Index > 5) throw ERangeError("Range check error");
    return Values[static_cast<size_t>(Index)];
}

void TSokuStyp::SetValue(int Index, Integer Value) {
    if (Index < 0 || Index > 5) throw ERangeError("Range check error");
    Values[static_cast<size_t>(Index)] = Value;
}

void TList_SokuStyp::Assign(const TList_SokuStyp& Other) {
    if (&Other == this) return;
    Clear();
    for (const auto& e : Other.fItems) Add(std::make_unique<TSokuStyp>(*e));
}

int TList_SokuStyp::IndexOfCode(Byte Code) const {
    for (int i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)]->Code == Code) return i;
    return -1;
}

void TSokuWork::Setup(Byte Kind, const void* Ref1, const void* Ref2, Byte Flag1, Byte Flag2,
                      const TStringList* Texts, const std::vector<Byte>& Codes) {
    this->Kind = Kind;
    this->Ref1 = Ref1;
    this->Ref2 = Ref2;
    this->Flag1 = Flag1;
    this->Flag2 = Flag2;
    Entries.Clear();
    for (Byte c : Codes) {
        auto e = std::make_unique<TSokuStyp>();
        e->Code = c;
        Entries.Add(std::move(e));
    }
    this->Texts.Clear();
    if (Texts) this->Texts.Assign(*Texts);
}

void TSokuWork::Assign(const TSokuWork& Other) {
    if (&Other == this) return;
    Kind = Other.Kind;
    Ref1 = Other.Ref1;
    Ref2 = Other.Ref2;
    Flag1 = Other.Flag1;
    Flag2 = Other.Flag2;
    Entries.Assign(Other.Entries);
    Texts.Assign(Other.Texts);
}

void TList_SokuWork::Assign(const TList_SokuWork& Other) {
    if (&Other == this) return;
    Clear();
    for (const auto& w : Other.fItems) {
        auto copy = std::make_unique<TSokuWork>();
        copy->Assign(*w);
        Add(std::move(copy));
    }
}

void TRosuPoly::ClearFaces() {
    for (int i = 0; i < Faces.Count(); ++i) Faces.Face(i).Clear();
}

void TRosuPoly::Assign(const TRosuPoly& Other) {
    if (&Other == this) return;
    Tag = Other.Tag;
    Faces.Assign(Other.Faces);
}

void TFlpb::Assign(const TFlpb& Other) {
    if (&Other == this) return;
    ID = Other.ID;
    Points.Assign(Other.Points);
}

void TFlpb::Load(TStream& Stream) {
    ID = Stream.ReadInt32();
    Points.LoadFromStream(Stream);
}

void TFlpb::Save(TStream& Stream) const {
    Stream.WriteInt32(ID);
    Points.SaveToStream(Stream);
}

int TList_Flpb::IndexOfID(Integer ID) const {
    for (int i = 0; i < Count(); ++i)
        if (fItems[static_cast<size_t>(i)]->ID == ID) return i;
    return -1;
}

void TList_Flpb::Load(Integer, bool Present, TStream& Stream) {
    if (!Present) return;
    const Integer count = Stream.ReadInt32();
    const Int64 end = Stream.Size();
    // Every record holds at least its size field.
    if (count < 0 || static_cast<Int64>(count) * 4 > end - Stream.Position())
        throw EReadError("床合板外形の表が壊れています（件数が正しくありません）。");
    std::vector<std::unique_ptr<TFlpb>> loaded;
    for (Integer i = 0; i < count; ++i) {
        const Int64 at = Stream.Position();
        const Integer size = Stream.ReadInt32();
        if (size < 8 || at + size > end)
            throw EReadError("床合板外形の表が壊れています（レコード長が正しくありません）。");
        auto rec = std::make_unique<TFlpb>();
        rec->Load(Stream);
        if (Stream.Position() > at + size)
            throw EReadError("床合板外形の表が壊れています（レコードが長さを超えています）。");
        loaded.push_back(std::move(rec));
        Stream.SetPosition(at + size);
    }
    fItems.swap(loaded);
}

void TList_Flpb::Save(TStream& Stream) const {
    Stream.WriteInt32(Count());
    for (const auto& r : fItems) {
        const Int64 p = Stream.Position();
        Stream.WriteInt32(0);
        r->Save(Stream);
        const Int64 e = Stream.Position();
        Stream.SetPosition(p);
        Stream.WriteInt32(static_cast<Integer>(e - p));
        Stream.SetPosition(e);
    }
}

void TInputSize::Assign(const TInputSize* Other) {
    if (!Other || Other == this) return;
    *this = *Other;
}

void TInputSize::Clear() {
    Text1.clear();
    Text2.clear();
    Category = Size1 = Size2 = Size3 = Size4 = -1;
    Spare.fill(0);
}

std::string InputSizeText(const TInputSize& Size) {
    return Format("%d,%d,%d,%d", Size.Size1, Size.Size2, Size.Size3, Size.Size4);
}

void SetInputSizeText(TInputSize& Size, std::string_view Text) {
    TStringList v;
    SplitCommaText(Text, v, false);
    Integer* sizes[4] = {&Size.Size1, &Size.Size2, &Size.Size3, &Size.Size4};
    for (int i = 0; i < 4; ++i) *sizes[i] = i < v.Count() ? StrToInt(v[i]) : -1;
}
