#include <cmath>
#include <cstring>

#include "model/access/element_address.h"
#include "model/tables/object_lists.h"
#include "platform/streams.h"

// Stream forms of the model's object lists (plan data file, undo snapshot).
// Every variable item carries its own length, and the reader continues at
// the item's start plus that length, so items written by a later version
// with more fields read correctly.

namespace {

const char* const kDamaged = "データが壊れています。";

void Fail() { throw EReadError(kDamaged); }

Integer ReadCount(TStream& s, Int64 minBytesEach) {
    Integer n = s.ReadInt32();
    if (n < 0) Fail();
    if (minBytesEach > 0 && Int64(n) * minBytesEach > s.Size() - s.Position()) Fail();
    return n;
}

// Continue at start + length, refusing a length that leads outside the stream.
void SkipTo(TStream& s, Int64 start, Int64 length) {
    if (length < 0 || start + length > s.Size() || start + length < s.Position()) Fail();
    s.SetPosition(start + length);
}

template <class T>
void ReadRaw(TStream& s, T& v) {
    s.ReadBuffer(&v, sizeof(T));
}
template <class T>
void WriteRaw(TStream& s, const T& v) {
    s.WriteBuffer(&v, sizeof(T));
}

std::string ReadText(TStream& s) {
    Integer n = s.ReadInt32();
    if (n <= 0) return std::string();
    if (n > s.Size() - s.Position()) Fail();
    return s.ReadBytes(static_cast<size_t>(n));
}
void WriteText(TStream& s, const std::string& t) {
    s.WriteInt32(static_cast<Integer>(t.size()));
    s.WriteBytes(t);
}

std::vector<TPoint3D> ReadPoints(TStream& s) {
    Integer n = ReadCount(s, 24);
    std::vector<TPoint3D> v(static_cast<size_t>(n));
    for (auto& p : v) ReadRaw(s, p);
    return v;
}
void WritePoints(TStream& s, const std::vector<TPoint3D>& v) {
    s.WriteInt32(static_cast<Integer>(v.size()));
    for (auto& p : v) WriteRaw(s, p);
}

std::vector<Integer> ReadInts(TStream& s) {
    Integer n = ReadCount(s, 4);
    std::vector<Integer> v(static_cast<size_t>(n));
    for (auto& x : v) x = s.ReadInt32();
    return v;
}
void WriteInts(TStream& s, const std::vector<Integer>& v) {
    s.WriteInt32(static_cast<Integer>(v.size()));
    for (auto x : v) s.WriteInt32(x);
}

TText<20> ReadShortText(TStream& s) {
    TText<20> t;
    ReadRaw(s, t);
    if (t.len > 20) t.len = 20;
    return t;
}

// The packed address beside a raw one: readers of current files take the
// raw value, so an address the packed form cannot carry is written as "no
// element" rather than as another element's address.
Integer PackCompanion(Integer v) {
    if (v > 0 && v % kOfsBaseStep >= 10000) return 0;
    return PackOfsId(v);
}

// Writes an Int32 placeholder, then the item, then the item's length.
template <class F>
void WriteSized(TStream& s, F writeItem) {
    Int64 p = s.Position();
    s.WriteInt32(0);
    writeItem();
    Int64 end = s.Position();
    s.SetPosition(p);
    s.WriteInt32(static_cast<Integer>(end - p));
    s.SetPosition(end);
}

template <class F>
void ReadSized(TStream& s, F readItem) {
    Int64 p = s.Position();
    Integer len = s.ReadInt32();
    if (len < 4 || p + len > s.Size()) Fail();
    readItem();
    SkipTo(s, p, len);
}

// Extension pass: Int32 length (4), Int32 last identifier.
template <class List>
void LoadExt(List& l, bool present, TStream& s) {
    if (!present) {
        l.LastId = l.LargestId();
        return;
    }
    Integer len = s.ReadInt32();
    Int64 p = s.Position();
    if (len < 4) Fail();
    l.LastId = s.ReadInt32();
    SkipTo(s, p, len);
}
template <class List>
void SaveExt(const List& l, TStream& s) {
    s.WriteInt32(4);
    s.WriteInt32(l.LastId);
}

// Shape C: header (length 4, last identifier), count, sized items.
template <class List, class ReadF>
void LoadShapeC(List& l, bool present, TStream& s, ReadF readItem) {
    l.Clear();
    if (!present) return;
    Int64 p0 = s.Position();
    Integer hl = s.ReadInt32();
    Int64 p = s.Position();
    (void)p0;
    if (hl < 4) Fail();
    l.LastId = s.ReadInt32();
    SkipTo(s, p, hl);
    Integer n = ReadCount(s, 4);
    for (Integer i = 0; i < n; ++i) {
        auto item = std::make_unique<std::remove_reference_t<decltype(l.GetItem(0))>>();
        ReadSized(s, [&] { readItem(*item); });
        l.Add(std::move(item));
    }
}
template <class List, class WriteF>
void SaveShapeC(const List& l, TStream& s, WriteF writeItem) {
    s.WriteInt32(4);
    s.WriteInt32(l.LastId);
    s.WriteInt32(l.Count());
    for (Integer i = 0; i < l.Count(); ++i) WriteSized(s, [&] { writeItem(l.GetItem(i)); });
}

// Shape R: item version, count, record size, fixed records.
template <class List, class ReadF>
void LoadShapeR(List& l, bool present, TStream& s, ReadF readItem) {
    l.Clear();
    if (!present) return;
    Integer version = s.ReadInt32();
    Integer n = s.ReadInt32();
    Integer size = s.ReadInt32();
    if (n < 0 || size < 0 || Int64(n) * size > s.Size() - s.Position()) Fail();
    for (Integer i = 0; i < n; ++i) {
        Int64 p = s.Position();
        auto item = std::make_unique<std::remove_reference_t<decltype(l.GetItem(0))>>();
        readItem(*item, version);
        SkipTo(s, p, size);
        l.Add(std::move(item));
    }
}
template <class List, class WriteF>
void SaveShapeR(const List& l, TStream& s, Integer version, Integer size, WriteF writeItem) {
    s.WriteInt32(version);
    s.WriteInt32(l.Count());
    s.WriteInt32(size);
    for (Integer i = 0; i < l.Count(); ++i) writeItem(l.GetItem(i));
}

}  // namespace

// --- TWariNameCnt (shape W) ---

void TWariNameCnt::LoadFromStream(int32_t, bool present, TStream& s) {
    ClearAll();
    if (!present) return;
    int k = s.ReadUInt8();
    for (int c = 0; c <= k; ++c) {
        Integer len = s.ReadInt32();
        Int64 p = s.Position();
        if (len < 0) Fail();
        if (c < kCategories) {
            for (int slot = 1; slot <= 6; ++slot) fCats[static_cast<size_t>(c)].SetValue(slot, s.ReadInt32());
        }
        SkipTo(s, p, len);
    }
}

void TWariNameCnt::SaveToStream(TStream& s) const {
    s.WriteUInt8(kCategories - 1);
    for (auto& c : fCats) {
        s.WriteInt32(24);
        for (int slot = 1; slot <= 6; ++slot) s.WriteInt32(c.GetValue(slot));
    }
}

// --- TList_DrawPosi (shape P) ---

void TList_DrawPosi::LoadFromStream(int32_t fileVersion, bool present, TStream& s) {
    Clear();
    if (!present) return;
    Integer n = s.ReadInt32();
    Integer size = s.ReadInt32();
    if (n < 0 || size < 0 || Int64(n) * size > s.Size() - s.Position()) Fail();
    for (Integer i = 0; i < n; ++i) {
        Int64 p = s.Position();
        auto d = std::make_unique<TDrawPosi>();
        s.ReadInt32();  // stored identifier: the list gives a new one
        d->Flags = s.ReadInt32();
        Integer packed = s.ReadInt32();
        d->Storey = s.ReadUInt8();
        d->LabelKind = s.ReadUInt8();
        d->LabelSubKind = s.ReadUInt8();
        d->LabelNumber = s.ReadInt32();
        d->PosSet = s.ReadUInt8();
        ReadRaw(s, d->Pos);
        d->Pos2Set = s.ReadUInt8();
        ReadRaw(s, d->Pos2);
        d->Element = fileVersion >= 10063 ? s.ReadInt32() : UnpackOfsId(packed);
        d->Shown = fileVersion >= 10081 ? s.ReadUInt8() : Byte(1);
        SkipTo(s, p, size);
        Add(std::move(d));
    }
}

void TList_DrawPosi::SaveToStream(TStream& s) const {
    s.WriteInt32(Count());
    s.WriteInt32(74);
    for (Integer i = 0; i < Count(); ++i) {
        const TDrawPosi& d = GetItem(i);
        s.WriteInt32(d.ID);
        s.WriteInt32(d.Flags);
        s.WriteInt32(PackCompanion(d.Element));
        s.WriteUInt8(d.Storey);
        s.WriteUInt8(d.LabelKind);
        s.WriteUInt8(d.LabelSubKind);
        s.WriteInt32(d.LabelNumber);
        s.WriteUInt8(d.PosSet);
        WriteRaw(s, d.Pos);
        s.WriteUInt8(d.Pos2Set);
        WriteRaw(s, d.Pos2);
        s.WriteInt32(d.Element);
        s.WriteUInt8(d.Shown);
    }
}

void TList_DrawPosi::LoadExtFromStream(int32_t, bool present, TStream& s) { LoadExt(*this, present, s); }
void TList_DrawPosi::SaveExtToStream(TStream& s) const { SaveExt(*this, s); }

// --- TList_DanNet, TList_Gohan (shape L) ---

namespace {

template <class Piece>
void ReadPieceHead(TStream& s, Piece& d) {
    d.ID = s.ReadInt32();
    d.Flags = s.ReadInt32();
    d.PieceKind = s.ReadUInt8();
    d.Orientation = s.ReadInt32();
    d.Name = ReadShortText(s);
    d.Storey = s.ReadUInt8();
    d.Height = s.ReadDouble();
    d.Thickness = s.ReadDouble();
    for (auto& v : d.MatValues) v = s.ReadInt32();
    d.Outline = ReadPoints(s);
    ReadRaw(s, d.BaseLine);
}

template <class Piece>
void WritePieceHead(TStream& s, const Piece& d) {
    s.WriteInt32(d.ID);
    s.WriteInt32(d.Flags);
    s.WriteUInt8(d.PieceKind);
    s.WriteInt32(d.Orientation);
    WriteRaw(s, d.Name);
    s.WriteUInt8(d.Storey);
    s.WriteDouble(d.Height);
    s.WriteDouble(d.Thickness);
    for (auto v : d.MatValues) s.WriteInt32(v);
    WritePoints(s, d.Outline);
    WriteRaw(s, d.BaseLine);
}

template <class List, class ReadF>
void LoadShapeL(List& l, bool present, TStream& s, ReadF readItem) {
    l.Clear();
    if (!present) return;
    Integer n = ReadCount(s, 4);
    for (Integer i = 0; i < n; ++i) {
        auto item = std::make_unique<std::remove_reference_t<decltype(l.GetItem(0))>>();
        ReadSized(s, [&] { readItem(*item); });
        l.Add(std::move(item));
    }
}

template <class List, class WriteF>
void SaveShapeL(const List& l, TStream& s, WriteF writeItem) {
    s.WriteInt32(l.Count());
    for (Integer i = 0; i < l.Count(); ++i) WriteSized(s, [&] { writeItem(l.GetItem(i)); });
}

bool LineHasLength(const TLine3D& l) {
    return std::fabs(l.P1.X - l.P2.X) >= 1e-4 || std::fabs(l.P1.Y - l.P2.Y) >= 1e-4 ||
           std::fabs(l.P1.Z - l.P2.Z) >= 1e-4;
}

}  // namespace

void TList_DanNet::LoadFromStream(int32_t v, bool present, TStream& s) {
    LoadShapeL(*this, present, s, [&](TDanNet& d) {
        ReadPieceHead(s, d);
        if (v >= 10041) {
            d.Wall = s.ReadInt32();
            d.SecondNo = s.ReadInt32();
        }
        if (v >= 10042) d.Byte1 = s.ReadUInt8();
        d.Group = v >= 10043 ? s.ReadInt32() : -1;
    });
}

void TList_DanNet::SaveToStream(TStream& s) const {
    SaveShapeL(*this, s, [&](const TDanNet& d) {
        WritePieceHead(s, d);
        s.WriteInt32(d.Wall);
        s.WriteInt32(d.SecondNo);
        s.WriteUInt8(d.Byte1);
        s.WriteInt32(d.Group);
    });
}

void TList_DanNet::LoadExtFromStream(int32_t, bool present, TStream& s) { LoadExt(*this, present, s); }
void TList_DanNet::SaveExtToStream(TStream& s) const { SaveExt(*this, s); }

void TList_Gohan::LoadFromStream(int32_t v, bool present, TStream& s) {
    LoadShapeL(*this, present, s, [&](TGohan& d) {
        ReadPieceHead(s, d);
        TLine3D extra{};
        if (v >= 10041) {
            d.Wall = s.ReadInt32();
            d.SecondNo = s.ReadInt32();
            ReadRaw(s, extra);
        }
        d.Outline2 = v >= 10045 ? ReadPoints(s) : d.Outline;
        if (v >= 10046) {
            Integer n = ReadCount(s, 48);
            d.JointLines.resize(static_cast<size_t>(n));
            for (auto& l : d.JointLines) ReadRaw(s, l);
        } else if (LineHasLength(extra)) {
            d.JointLines.push_back(extra);
        }
    });
}

void TList_Gohan::SaveToStream(TStream& s) const {
    SaveShapeL(*this, s, [&](const TGohan& d) {
        WritePieceHead(s, d);
        s.WriteInt32(d.Wall);
        s.WriteInt32(d.SecondNo);
        WriteRaw(s, TLine3D{});
        WritePoints(s, d.Outline2);
        s.WriteInt32(static_cast<Integer>(d.JointLines.size()));
        for (auto& l : d.JointLines) WriteRaw(s, l);
    });
}

void TList_Gohan::LoadExtFromStream(int32_t, bool present, TStream& s) { LoadExt(*this, present, s); }
void TList_Gohan::SaveExtToStream(TStream& s) const { SaveExt(*this, s); }

// --- Shape R lists ---

void TList_InpLowerH::LoadFromStream(bool present, TStream& s) {
    LoadShapeR(*this, present, s, [&](TInpLowerH& d, Integer ver) {
        Integer packed = s.ReadInt32();
        d.Depth = s.ReadDouble();
        d.Element = ver >= 2 ? s.ReadInt32() : UnpackOfsId(packed);
    });
}
void TList_InpLowerH::SaveToStream(TStream& s) const {
    SaveShapeR(*this, s, 2, 16, [&](const TInpLowerH& d) {
        s.WriteInt32(PackCompanion(d.Element));
        s.WriteDouble(d.Depth);
        s.WriteInt32(d.Element);
    });
}

void TList_AdjstPos::LoadFromStream(bool present, TStream& s) {
    LoadShapeR(*this, present, s, [&](TAdjstPos& d, Integer ver) {
        Integer packed = s.ReadInt32();
        d.Flags = s.ReadInt32();
        ReadRaw(s, d.Pos);
        d.Value = s.ReadDouble();
        d.Element = ver >= 2 ? s.ReadInt32() : UnpackOfsId(packed);
    });
}
void TList_AdjstPos::SaveToStream(TStream& s) const {
    SaveShapeR(*this, s, 2, 36, [&](const TAdjstPos& d) {
        s.WriteInt32(PackCompanion(d.Element));
        s.WriteInt32(d.Flags);
        WriteRaw(s, d.Pos);
        s.WriteDouble(d.Value);
        s.WriteInt32(d.Element);
    });
}

void TList_AdjstLine::LoadFromStream(bool present, TStream& s) {
    LoadShapeR(*this, present, s, [&](TAdjstLine& d, Integer ver) {
        Integer packed = s.ReadInt32();
        d.Flags = s.ReadInt32();
        ReadRaw(s, d.Seg);
        d.Value = s.ReadDouble();
        d.Element = ver >= 2 ? s.ReadInt32() : UnpackOfsId(packed);
    });
}
void TList_AdjstLine::SaveToStream(TStream& s) const {
    SaveShapeR(*this, s, 2, 52, [&](const TAdjstLine& d) {
        s.WriteInt32(PackCompanion(d.Element));
        s.WriteInt32(d.Flags);
        WriteRaw(s, d.Seg);
        s.WriteDouble(d.Value);
        s.WriteInt32(d.Element);
    });
}

void TList_AdjstFace::LoadFromStream(bool present, TStream& s) {
    LoadShapeR(*this, present, s, [&](TAdjstFace& d, Integer) {
        d.Flags = s.ReadInt32();
        d.Value = s.ReadDouble();
        d.Storey = s.ReadUInt8();
        d.VertexCount = s.ReadUInt8();
        for (auto& p : d.Vertices) ReadRaw(s, p);
    });
}
void TList_AdjstFace::SaveToStream(TStream& s) const {
    SaveShapeR(*this, s, 1, 670, [&](const TAdjstFace& d) {
        s.WriteInt32(d.Flags);
        s.WriteDouble(d.Value);
        s.WriteUInt8(d.Storey);
        s.WriteUInt8(d.VertexCount);
        for (auto& p : d.Vertices) WriteRaw(s, p);
    });
}

void TList_LoadFlow::LoadFromStream(bool present, TStream& s) {
    LoadShapeR(*this, present, s, [&](TLoadFlow& d, Integer ver) {
        d.Flags = s.ReadInt32();
        Integer member = s.ReadInt32();
        Integer receiver = s.ReadInt32();
        d.FlowKind = s.ReadUInt8();
        d.Dir1 = s.ReadUInt8();
        d.Angle = s.ReadDouble();
        ReadRaw(s, d.Pos);
        d.LoadKind = ver >= 2 ? s.ReadUInt8() : Byte(0);
        if (ver >= 3) {
            d.Dir2 = s.ReadUInt8();
            d.Member = s.ReadInt32();
            d.Receiver = s.ReadInt32();
        } else {
            if (d.Flags & 0x800)
                d.Dir2 = d.Dir1 == 0 ? 1 : 0;
            else
                d.Dir2 = d.Dir1;
            d.Member = UnpackOfsId(member);
            d.Receiver = UnpackOfsId(receiver);
        }
    });
}
void TList_LoadFlow::SaveToStream(TStream& s) const {
    SaveShapeR(*this, s, 4, 48, [&](const TLoadFlow& d) {
        s.WriteInt32(d.Flags);
        s.WriteInt32(PackCompanion(d.Member));
        s.WriteInt32(PackCompanion(d.Receiver));
        s.WriteUInt8(d.FlowKind);
        s.WriteUInt8(d.Dir1);
        s.WriteDouble(d.Angle);
        WriteRaw(s, d.Pos);
        s.WriteUInt8(d.LoadKind);
        s.WriteUInt8(d.Dir2);
        s.WriteInt32(d.Member);
        s.WriteInt32(d.Receiver);
    });
}

void TList_OutTyo::LoadFromStream(bool present, TStream& s) {
    LoadShapeR(*this, present, s, [&](TOutTyo& d, Integer) {
        d.Flags = s.ReadInt32();
        ReadRaw(s, d.Line);
        d.Length = s.ReadDouble();
    });
}
void TList_OutTyo::SaveToStream(TStream& s) const {
    SaveShapeR(*this, s, 1, 60, [&](const TOutTyo& d) {
        s.WriteInt32(d.Flags);
        WriteRaw(s, d.Line);
        s.WriteDouble(d.Length);
    });
}

// --- TList_HojoData (shape H) ---

namespace {

void ReadHojo(TStream& s, THojoData& d, Integer ver) {
    d.ID = s.ReadInt32();
    d.Mark = s.ReadUInt8();
    d.Flags = s.ReadInt32();
    d.PatternSet = s.ReadInt32();
    d.FigType = s.ReadUInt8();
    d.Window = s.ReadUInt8();
    d.Storey = s.ReadUInt8();
    d.SectionDir = s.ReadUInt8();
    d.Section = s.ReadInt32();
    d.Colour = s.ReadInt32();
    d.LineType = s.ReadInt32();
    d.LineWidth = s.ReadInt32();
    if (ver >= 2) {
        Integer n = ReadCount(s, 28);
        d.Points.resize(static_cast<size_t>(n));
        for (auto& p : d.Points) ReadRaw(s, p);
        d.PointAttrs.resize(static_cast<size_t>(n));
        for (auto& a : d.PointAttrs) a = s.ReadInt32();
        d.HatchType = s.ReadUInt8();
        d.HatchLineType = s.ReadInt32();
        d.HatchPitch = s.ReadDouble();
        d.GroupPath = ReadInts(s);
    } else {
        double x1 = s.ReadDouble(), y1 = s.ReadDouble(), x2 = s.ReadDouble(), y2 = s.ReadDouble();
        double z1 = s.ReadDouble(), z2 = s.ReadDouble();
        d.Points = {TPoint3D{x1, y1, z1}, TPoint3D{x2, y2, z2}};
        d.PointAttrs = {0, 0};
    }
}

}  // namespace

void TList_HojoData::LoadFromStream(bool legacyForm, bool present, TStream& s) {
    Clear();
    if (!present) return;
    Integer ver = 1;
    if (!legacyForm) ver = s.ReadInt32();
    Integer n = ReadCount(s, 4);
    if (!legacyForm) LastId = s.ReadInt32();
    for (Integer i = 0; i < n; ++i) {
        auto d = std::make_unique<THojoData>();
        ReadSized(s, [&] { ReadHojo(s, *d, ver); });
        Add(std::move(d));
    }
}

void TList_HojoData::SaveToStream(TStream& s) const {
    s.WriteInt32(2);
    s.WriteInt32(Count());
    s.WriteInt32(LastId);
    for (Integer i = 0; i < Count(); ++i)
        WriteSized(s, [&] {
            const THojoData& d = GetItem(i);
            s.WriteInt32(d.ID);
            s.WriteUInt8(d.Mark);
            s.WriteInt32(d.Flags);
            s.WriteInt32(d.PatternSet);
            s.WriteUInt8(d.FigType);
            s.WriteUInt8(d.Window);
            s.WriteUInt8(d.Storey);
            s.WriteUInt8(d.SectionDir);
            s.WriteInt32(d.Section);
            s.WriteInt32(d.Colour);
            s.WriteInt32(d.LineType);
            s.WriteInt32(d.LineWidth);
            s.WriteInt32(static_cast<Integer>(d.Points.size()));
            for (auto& p : d.Points) WriteRaw(s, p);
            for (size_t k = 0; k < d.Points.size(); ++k) s.WriteInt32(k < d.PointAttrs.size() ? d.PointAttrs[k] : 0);
            s.WriteUInt8(d.HatchType);
            s.WriteInt32(d.HatchLineType);
            s.WriteDouble(d.HatchPitch);
            WriteInts(s, d.GroupPath);
        });
}

void TList_HojoData::LoadExtFromStream(int32_t, bool present, TStream& s) { LoadExt(*this, present, s); }

// --- Shape C lists ---

void TList_KariLine::LoadFromStream(int32_t, bool present, TStream& s) {
    LoadShapeC(*this, present, s, [&](TKariLine& d) {
        d.ID = s.ReadInt32();
        d.Flags = s.ReadInt32();
        d.PatternSet = s.ReadInt32();
        d.Direction = s.ReadUInt8();
        d.Section = s.ReadInt32();
        ReadRaw(s, d.Point);
    });
}
void TList_KariLine::SaveToStream(TStream& s) const {
    SaveShapeC(*this, s, [&](const TKariLine& d) {
        s.WriteInt32(d.ID);
        s.WriteInt32(d.Flags);
        s.WriteInt32(d.PatternSet);
        s.WriteUInt8(d.Direction);
        s.WriteInt32(d.Section);
        WriteRaw(s, d.Point);
    });
}

void TList_Kiso::LoadFromStream(int32_t, bool present, TStream& s) {
    LoadShapeC(*this, present, s, [&](TKiso& d) {
        d.ID = s.ReadInt32();
        d.Flags = s.ReadInt32();
        d.Symbol = ReadText(s);
        d.Concrete = s.ReadInt32();
        d.StemWidth = s.ReadDouble();
        d.FootingWidth = s.ReadDouble();
        d.CoreOffset = s.ReadInt32();
        d.Dg = s.ReadDouble();
        d.Df = s.ReadDouble();
        d.FootingThickness = s.ReadDouble();
        d.TopCover = s.ReadDouble();
        d.BottomCover = s.ReadDouble();
        d.StirrupHook = s.ReadUInt8();
        d.Stirrup = s.ReadInt32();
        d.StirrupPitch = s.ReadDouble();
        d.CrossBar = s.ReadInt32();
        d.CrossBarPitch = s.ReadDouble();
        d.StartX = s.ReadDouble();
        d.StartY = s.ReadDouble();
        d.EndX = s.ReadDouble();
        d.EndY = s.ReadDouble();
        for (auto& b : d.Bars) b = ReadInts(s);
    });
}
void TList_Kiso::SaveToStream(TStream& s) const {
    SaveShapeC(*this, s, [&](const TKiso& d) {
        s.WriteInt32(d.ID);
        s.WriteInt32(d.Flags);
        WriteText(s, d.Symbol);
        s.WriteInt32(d.Concrete);
        s.WriteDouble(d.StemWidth);
        s.WriteDouble(d.FootingWidth);
        s.WriteInt32(d.CoreOffset);
        s.WriteDouble(d.Dg);
        s.WriteDouble(d.Df);
        s.WriteDouble(d.FootingThickness);
        s.WriteDouble(d.TopCover);
        s.WriteDouble(d.BottomCover);
        s.WriteUInt8(d.StirrupHook);
        s.WriteInt32(d.Stirrup);
        s.WriteDouble(d.StirrupPitch);
        s.WriteInt32(d.CrossBar);
        s.WriteDouble(d.CrossBarPitch);
        s.WriteDouble(d.StartX);
        s.WriteDouble(d.StartY);
        s.WriteDouble(d.EndX);
        s.WriteDouble(d.EndY);
        for (auto& b : d.Bars) WriteInts(s, b);
    });
}

void TList_FlplBeamLoad::LoadFromStream(int32_t, bool present, TStream& s) {
    LoadShapeC(*this, present, s, [&](TFlplBeamLoad& d) {
        d.ID = s.ReadInt32();
        d.Flags = s.ReadInt32();
        d.Byte1 = s.ReadUInt8();
        d.Generated = s.ReadUInt8();
        d.Storey = s.ReadUInt8();
        d.Load = s.ReadInt32();
        d.PointCount = s.ReadInt32();
        for (auto& p : d.Points) ReadRaw(s, p);
    });
}
void TList_FlplBeamLoad::SaveToStream(TStream& s) const {
    SaveShapeC(*this, s, [&](const TFlplBeamLoad& d) {
        s.WriteInt32(d.ID);
        s.WriteInt32(d.Flags);
        s.WriteUInt8(d.Byte1);
        s.WriteUInt8(d.Generated);
        s.WriteUInt8(d.Storey);
        s.WriteInt32(d.Load);
        s.WriteInt32(d.PointCount);
        for (auto& p : d.Points) WriteRaw(s, p);
    });
}

void TList_KouzouBlockLine::LoadFromStream(int32_t, bool present, TStream& s) {
    LoadShapeC(*this, present, s, [&](TKouzouBlockLine& d) {
        d.ID = s.ReadInt32();
        d.Byte1 = s.ReadUInt8();
        d.Flags = s.ReadInt32();
        d.Storey = s.ReadUInt8();
        ReadRaw(s, d.Seg);
    });
}
void TList_KouzouBlockLine::SaveToStream(TStream& s) const {
    SaveShapeC(*this, s, [&](const TKouzouBlockLine& d) {
        s.WriteInt32(d.ID);
        s.WriteUInt8(d.Byte1);
        s.WriteInt32(d.Flags);
        s.WriteUInt8(d.Storey);
        WriteRaw(s, d.Seg);
    });
}

void TList_KouzouBlock::LoadFromStream(int32_t, bool present, TStream& s) {
    LoadShapeC(*this, present, s, [&](TKouzouBlock& d) {
        d.ID = s.ReadInt32();
        d.Mark = s.ReadUInt8();
        d.Flags = s.ReadInt32();
        d.Byte1 = s.ReadUInt8();
        d.LayoutDir = s.ReadUInt8();
        ReadRaw(s, d.LabelSeg);
        d.Outline = ReadPoints(s);
    });
}
void TList_KouzouBlock::SaveToStream(TStream& s) const {
    SaveShapeC(*this, s, [&](const TKouzouBlock& d) {
        s.WriteInt32(d.ID);
        s.WriteUInt8(d.Mark);
        s.WriteInt32(d.Flags);
        s.WriteUInt8(d.Byte1);
        s.WriteUInt8(d.LayoutDir);
        WriteRaw(s, d.LabelSeg);
        WritePoints(s, d.Outline);
    });
}

void TList_TsuukiSo::LoadFromStream(int32_t, bool present, TStream& s) {
    LoadShapeC(*this, present, s, [&](TTsuukiSo& d) {
        d.ID = s.ReadInt32();
        d.Flags = s.ReadInt32();
        d.Kind = s.ReadUInt8();
        ReadRaw(s, d.Line);
    });
}
void TList_TsuukiSo::SaveToStream(TStream& s) const {
    SaveShapeC(*this, s, [&](const TTsuukiSo& d) {
        s.WriteInt32(d.ID);
        s.WriteInt32(d.Flags);
        s.WriteUInt8(d.Kind);
        WriteRaw(s, d.Line);
    });
}

// --- TList_DXFData (shape D) ---

namespace {

void ReadDXF(TStream& s, TDXFData& d, Integer ver) {
    Integer size = s.ReadInt32();
    Int64 p = s.Position();
    if (size < 0 || p + size > s.Size()) Fail();
    Byte follow = s.ReadUInt8();
    s.ReadDouble();  // the reference's position, written for older readers
    s.ReadDouble();
    d.Scale = s.ReadDouble();
    double absX = s.ReadDouble(), absY = s.ReadDouble();
    s.ReadInt32();  // stored identifier: the list gives a new one
    d.Flags = s.ReadInt32();
    d.PatternSet = s.ReadInt32();
    d.ShownStoreys = s.ReadInt32();
    d.ScaleNum = s.ReadDouble();
    d.ScaleDen = s.ReadDouble();
    d.Entities->LoadFromStream(s);
    if (ver >= 2) {
        d.RelX = s.ReadDouble();
        d.RelY = s.ReadDouble();
        d.FileName = ReadText(s);
    } else {
        d.RelX = absX;
        d.RelY = absY;
    }
    SkipTo(s, p, size);
    d.FollowPosition = d.FollowScale = follow != 0;
}

}  // namespace

void TList_DXFData::LoadFromStream(bool legacyForm, bool oldItemVersion, bool present, TStream& s) {
    Clear();
    if (!present) return;
    Integer ver;
    Integer n;
    if (legacyForm) {
        ver = oldItemVersion ? 2 : 1;
        n = ReadCount(s, 4);
    } else {
        ver = s.ReadInt32();
        n = ReadCount(s, 4);
        LastId = s.ReadInt32();
    }
    for (Integer i = 0; i < n; ++i) {
        auto d = std::make_unique<TDXFData>();
        ReadDXF(s, *d, ver);
        Add(std::move(d));
    }
}

void TList_DXFData::SaveToStream(TStream& s) const {
    s.WriteInt32(3);
    s.WriteInt32(Count());
    s.WriteInt32(LastId);
    for (Integer i = 0; i < Count(); ++i) {
        const TDXFData& d = GetItem(i);
        Int64 p = s.Position();
        s.WriteInt32(0);
        s.WriteUInt8(d.FollowScale ? 255 : 0);
        s.WriteDouble(0);  // no reference bound in the model
        s.WriteDouble(0);
        s.WriteDouble(d.Scale);
        s.WriteDouble(d.RelX);
        s.WriteDouble(d.RelY);
        s.WriteInt32(d.ID);
        s.WriteInt32(d.Flags);
        s.WriteInt32(d.PatternSet);
        s.WriteInt32(d.ShownStoreys);
        s.WriteDouble(d.ScaleNum);
        s.WriteDouble(d.ScaleDen);
        d.Entities->SaveToStream(s);
        s.WriteDouble(d.RelX);
        s.WriteDouble(d.RelY);
        WriteText(s, d.FileName);
        Int64 end = s.Position();
        s.SetPosition(p);
        s.WriteInt32(static_cast<Integer>(end - p - 4));
        s.SetPosition(end);
    }
}

void TList_DXFData::LoadExtFromStream(int32_t, bool present, TStream& s) { LoadExt(*this, present, s); }
