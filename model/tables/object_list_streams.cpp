/*
 * Saves and restores the object lists through one field lambda per record type, which runs with a
 * TFieldReader on loading and a TFieldWriter on saving. A list's load method clears the list,
 * stops there when its section is absent, and otherwise reads a head, then builds, fills and adds
 * one item at a time. The shape helpers own the framing (counts, lengths, versions, last
 * identifier), while the lambdas know only field order and the version steps. Reader, writer and
 * helpers share a single stream position, so the order of the calls is the file format. The
 * extension pass restores the identifier counter and has to run after the items are in the list.
 */
#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>

#include "model/tables/element_bases.h"
#include "model/tables/object_lists.h"
#include "platform/streams.h"

// Stream forms of the model's object lists (plan data file, undo snapshot).
// Every variable item carries its own length, and the reader continues at
// the item's start plus that length, so items written by a later version
// with more fields read correctly.

namespace {

const char* const kDamaged = "データが壊れています。";

void Fail() { throw EReadError(kDamaged); }

// Checks the count against the bytes left before a caller sizes a container with it. With 100
// bytes left and 24 bytes per item, 4 passes (96) and 5 fails (120). The product is taken in Int64
// so a huge count cannot wrap around, and a minimum of 0 turns the size check off.
Integer ReadCount(TStream& s, Int64 minBytesEach) {
    Integer n = s.ReadInt32();
    if (n < 0) Fail();
    if (minBytesEach > 0 && Int64(n) * minBytesEach > s.Size() - s.Position()) Fail();
    return n;
}

// Continue at start + length, refusing a length that leads outside the stream.
void SkipTo(TStream& s, Int64 start, Int64 length) {
    // The last test catches an item whose fields ran past its own length: with start 100 and
    // length 36 the position may be at most 136. Stopping short of the end is accepted, and the
    // rest is skipped.
    if (length < 0 || start + length > s.Size() || start + length < s.Position()) Fail();
    s.SetPosition(start + length);
}

// Copies the bytes of T as they lie in memory, so the member order, padding and size of every type
// passed here belong to the file format. Changing such a struct changes the files.
template <class T>
void ReadRaw(TStream& s, T& v) {
    s.ReadBuffer(&v, sizeof(T));
}
template <class T>
void WriteRaw(TStream& s, const T& v) {
    s.WriteBuffer(&v, sizeof(T));
}

// A length of zero or below gives an empty text. A length beyond the end of the stream is refused
// before the bytes are asked for.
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

// 24 is the size of one point, three doubles, so the count is known to fit before the vector is
// allocated.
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

// The whole fixed-size text is read, then its length is cut to the 20 characters it can hold, so a
// damaged length cannot point past the buffer.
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
    // The remainder by kOfsBaseStep has to stay below 10000: a remainder of 9999 is still packed,
    // 10000 gives 0. Values of 0 and below skip the test and go straight to PackOfsId.
    if (v > 0 && v % kOfsBaseStep >= 10000) return 0;
    return PackOfsId(v);
}

// One field list per record serves both directions: a record's fields are
// written once, as a function of an IO that either reads them from the
// stream (at the version the stream holds) or writes them (always in the
// current form), so load and save cannot drift apart.
class TFieldReader {
public:
    // A compile-time constant, so that a field list can drop its storing statements with if
    // constexpr when the record is const.
    static constexpr bool Reading = true;
    TFieldReader(TStream& S, int32_t Version) : s(S), fVersion(Version) {}
    bool Since(int32_t Version) const { return fVersion >= Version; }
    template <class T>
    void I32(T& v) { v = static_cast<T>(s.ReadInt32()); }
    template <class T>
    void U8(T& v) { v = static_cast<T>(s.ReadUInt8()); }
    void F64(double& v) { v = s.ReadDouble(); }
    template <class T>
    void Raw(T& v) { ReadRaw(s, v); }
    void Text(std::string& v) { v = ReadText(s); }
    void ShortText(TText<20>& v) { v = ReadShortText(s); }
    void Points(std::vector<TPoint3D>& v) { v = ReadPoints(s); }
    void Ints(std::vector<Integer>& v) { v = ReadInts(s); }
    template <class T>
    void Nested(T& v) { v.LoadFromStream(s); }
    // A count of items of at least MinBytesEach each, and the list sized to it.
    template <class V>
    void Items(V& v, Int64 MinBytesEach) { v.resize(static_cast<size_t>(ReadCount(s, MinBytesEach))); }
    // Overwrites the field at once, so a call has to stand in the branch that did not read the
    // field, or before the reads that fill it. The cast lets an int literal set a Byte field.
    template <class T, class U>
    void Default(T& v, const U& Value) { v = static_cast<T>(Value); }

private:
    // Borrowed, not owned. The length helpers around a field list move the position of this same
    // stream.
    TStream& s;
    // What the number counts depends on the list: the file version passed in by the caller for
    // shapes P, L and C, the item version from the list's head for shapes R, H and D. Steps such
    // as 10063 and 2 are therefore not on one scale.
    int32_t fVersion;
};

// The mirror of TFieldReader: each method has to write exactly the bytes its namesake reads. Since
// answers true for every step, so saving takes the newest branch of a field list, and records are
// taken as const.
class TFieldWriter {
public:
    static constexpr bool Reading = false;
    explicit TFieldWriter(TStream& S) : s(S) {}
    bool Since(int32_t) const { return true; }
    template <class T>
    void I32(const T& v) { s.WriteInt32(static_cast<Integer>(v)); }
    template <class T>
    void U8(const T& v) { s.WriteUInt8(static_cast<Byte>(v)); }
    void F64(double v) { s.WriteDouble(v); }
    template <class T>
    void Raw(const T& v) { WriteRaw(s, v); }
    void Text(const std::string& v) { WriteText(s, v); }
    void ShortText(const TText<20>& v) { WriteRaw(s, v); }
    void Points(const std::vector<TPoint3D>& v) { WritePoints(s, v); }
    void Ints(const std::vector<Integer>& v) { WriteInts(s, v); }
    template <class T>
    void Nested(const T& v) { v.SaveToStream(s); }
    template <class V>
    void Items(const V& v, Int64) { s.WriteInt32(static_cast<Integer>(v.size())); }
    // What an older form fills in on reading; never reached on writing.
    template <class T, class U>
    void Default(const T&, const U&) {}

private:
    TStream& s;
};

// Whether a field list runs for reading: fields kept through an accessor
// are set only then.
template <class IO>
constexpr bool kReading = std::remove_reference_t<IO>::Reading;

// Writes an Int32 placeholder, then the item, then the item's length, which
// counts itself unless told otherwise.
template <class F>
void WriteSized(TStream& s, F writeItem, bool lengthCountsItself = true) {
    // The length is known only after the item is written, so the stream must allow going back.
    // With the placeholder at 100 and 16 bytes of fields, the end is 120 and the stored length is
    // 20, or 16 when it leaves itself out. The last SetPosition returns to the end; without it the
    // next item would overwrite this one.
    Int64 p = s.Position();
    s.WriteInt32(0);
    writeItem();
    Int64 end = s.Position();
    s.SetPosition(p);
    s.WriteInt32(static_cast<Integer>(end - p - (lengthCountsItself ? 0 : 4)));
    s.SetPosition(end);
}

// Reads the form whose length counts itself, hence the minimum of 4 and the jump measured from the
// position before the length. The end is checked against the stream before any field is read.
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
    // Without a stored counter the largest identifier present takes its place, which is why the
    // items must already be loaded.
    if (!present) {
        l.LastId = l.LargestId();
        return;
    }
    // This length leaves itself out, so the position is taken after it. Anything beyond the
    // identifier is skipped.
    Integer len = s.ReadInt32();
    Int64 p = s.Position();
    if (len < 4) Fail();
    l.LastId = s.ReadInt32();
    SkipTo(s, p, len);
}
template <class List>
void SaveExt(const List& l, TStream& s) {
    // 4 is the size of the one Int32 that follows, not counting the length itself.
    s.WriteInt32(4);
    s.WriteInt32(l.LastId);
}

// Shape C: header (length 4, last identifier), count, sized items.
template <class List, class Fields>
void LoadShapeC(List& l, bool present, TStream& s, int32_t version, Fields fields) {
    // An absent section leaves an empty list, not the previous content.
    l.Clear();
    if (!present) return;
    Int64 p0 = s.Position();
    Integer hl = s.ReadInt32();
    Int64 p = s.Position();
    (void)p0;
    if (hl < 4) Fail();
    l.LastId = s.ReadInt32();
    SkipTo(s, p, hl);
    // The smallest item is its own 4-byte length, which sets the bound for the count.
    Integer n = ReadCount(s, 4);
    for (Integer i = 0; i < n; ++i) {
        auto item = std::make_unique<std::remove_reference_t<decltype(l.GetItem(0))>>();
        TFieldReader r(s, version);
        // The item joins the list only after it has been read in full. A failure here discards
        // this item, while those added before it stay in the list, so the caller has to deal with
        // a partly filled list.
        ReadSized(s, [&] { fields(r, *item); });
        l.Add(std::move(item));
    }
}
// The head has the order LoadShapeC expects. An empty list takes 12 bytes: the header length 4,
// LastId and a count of 0.
template <class List, class Fields>
void SaveShapeC(const List& l, TStream& s, Fields fields) {
    s.WriteInt32(4);
    s.WriteInt32(l.LastId);
    s.WriteInt32(l.Count());
    TFieldWriter w(s);
    for (Integer i = 0; i < l.Count(); ++i) WriteSized(s, [&] { fields(w, l.GetItem(i)); });
}

// Shape R: item version, count, record size, fixed records.
template <class List, class Fields>
void LoadShapeR(List& l, bool present, TStream& s, Fields fields) {
    // The version and record size stored here belong to this list alone, apart from the file
    // version. The jump by the stored size lets records longer than the known fields load, while a
    // field list reading more than that size fails, so fields added later need a Since step.
    l.Clear();
    if (!present) return;
    Integer version = s.ReadInt32();
    Integer n = s.ReadInt32();
    Integer size = s.ReadInt32();
    if (n < 0 || size < 0 || Int64(n) * size > s.Size() - s.Position()) Fail();
    for (Integer i = 0; i < n; ++i) {
        Int64 p = s.Position();
        auto item = std::make_unique<std::remove_reference_t<decltype(l.GetItem(0))>>();
        TFieldReader r(s, version);
        fields(r, *item);
        SkipTo(s, p, size);
        l.Add(std::move(item));
    }
}
// Size has to equal the bytes the field list writes; nothing compares the two on saving. Too small
// a value makes the load fail, too large a one makes it start the next record in the wrong place.
template <class List, class Fields>
void SaveShapeR(const List& l, TStream& s, Integer version, Integer size, Fields fields) {
    s.WriteInt32(version);
    s.WriteInt32(l.Count());
    s.WriteInt32(size);
    TFieldWriter w(s);
    for (Integer i = 0; i < l.Count(); ++i) fields(w, l.GetItem(i));
}

}  // namespace

// --- TWariNameCnt (shape W) ---

namespace {

// A block (a category, a figure): a length that leaves itself out, then its
// fields; a reader continues after the length, so blocks of a later version
// with more fields read correctly.
template <class F>
void WriteBlock(TStream& s, F writeFields) {
    WriteSized(s, writeFields, false);
}

// Reads what WriteBlock wrote: the length counts from just behind itself, so 0 is a valid empty
// block.
template <class F>
void ReadBlock(TStream& s, F readFields) {
    Integer len = s.ReadInt32();
    Int64 p = s.Position();
    if (len < 0) Fail();
    readFields();
    SkipTo(s, p, len);
}

// Six Int32 values, 24 bytes in all, passed through a local variable because the category gives
// them out by accessor. SetValue is compiled only for reading, since the category is const on
// saving.
constexpr auto WariCategoryFields = [](auto& io, auto& c) {
    for (int slot = 1; slot <= 6; ++slot) {
        Integer v = c.GetValue(slot);
        io.I32(v);
        if constexpr (kReading<decltype(io)>) c.SetValue(slot, v);
    }
};

}  // namespace

void TWariNameCnt::LoadFromStream(int32_t, bool present, TStream& s) {
    ClearAll();
    if (!present) return;
    // The last category index: a later version may keep more categories.
    int k = s.ReadUInt8();
    TFieldReader r(s, 0);
    // The byte holds the last index, not a count, so 0 still means one block. Categories missing
    // from the file stay as ClearAll left them.
    for (int c = 0; c <= k; ++c)
        ReadBlock(s, [&] {
            // A block beyond the categories kept here reads no field; ReadBlock then steps over it
            // by its length.
            if (c < kCategories) WariCategoryFields(r, fCats[static_cast<size_t>(c)]);
        });
}

void TWariNameCnt::SaveToStream(TStream& s) const {
    s.WriteUInt8(kCategories - 1);
    TFieldWriter w(s);
    for (auto& c : fCats) WriteBlock(s, [&] { WariCategoryFields(w, c); });
}

// --- TList_DrawPosi (shape P) ---

namespace {

// The packed address is computed from Element for saving; on reading, the stream value replaces
// it. It still has to be read from newer files to keep the place, but is used only below version
// 10063, where the raw address is missing.
constexpr auto DrawPosiFields = [](auto& io, auto& d) {
    Integer id = d.ID;
    io.I32(id);  // stored identifier: on reading the list gives a new one
    io.I32(d.Flags);
    Integer packed = PackCompanion(d.Element);
    io.I32(packed);
    io.U8(d.Storey);
    io.U8(d.LabelKind);
    io.U8(d.LabelSubKind);
    io.I32(d.LabelNumber);
    io.U8(d.PosSet);
    io.Raw(d.Pos);
    io.U8(d.Pos2Set);
    io.Raw(d.Pos2);
    if (io.Since(10063)) io.I32(d.Element);
    else io.Default(d.Element, UnpackOfsId(packed));
    if (io.Since(10081)) io.U8(d.Shown);
    else io.Default(d.Shown, Byte(1));
};

}  // namespace

// Fixed-size records like shape R, but without a version of their own: the steps in the field list
// are compared with the file version.
void TList_DrawPosi::LoadFromStream(int32_t fileVersion, bool present, TStream& s) {
    Clear();
    if (!present) return;
    Integer n = s.ReadInt32();
    Integer size = s.ReadInt32();
    if (n < 0 || size < 0 || Int64(n) * size > s.Size() - s.Position()) Fail();
    TFieldReader r(s, fileVersion);
    for (Integer i = 0; i < n; ++i) {
        Int64 p = s.Position();
        auto d = std::make_unique<TDrawPosi>();
        DrawPosiFields(r, *d);
        SkipTo(s, p, size);
        Add(std::move(d));
    }
}

void TList_DrawPosi::SaveToStream(TStream& s) const {
    s.WriteInt32(Count());
    // The bytes DrawPosiFields writes: 20 up to PosSet, 24 for Pos, 1 for Pos2Set, 24 for Pos2, 4
    // for Element and 1 for Shown. A field added there has to raise this number too.
    s.WriteInt32(74);
    TFieldWriter w(s);
    for (Integer i = 0; i < Count(); ++i) DrawPosiFields(w, GetItem(i));
}

void TList_DrawPosi::LoadExtFromStream(int32_t, bool present, TStream& s) { LoadExt(*this, present, s); }
void TList_DrawPosi::SaveExtToStream(TStream& s) const { SaveExt(*this, s); }

// --- TList_DanNet, TList_Gohan (shape L) ---

namespace {

// The head every piece of board and insulation carries.
template <class IO, class Piece>
void PieceHeadFields(IO& io, Piece& d) {
    // The stored identifier goes into the item itself, unlike the drawing positions, whose stored
    // number is read and dropped.
    io.I32(d.ID);
    io.I32(d.Flags);
    io.U8(d.PieceKind);
    io.I32(d.Orientation);
    io.ShortText(d.Name);
    io.U8(d.Storey);
    io.F64(d.Height);
    io.F64(d.Thickness);
    // No count is written for these values, so their number is part of the format.
    for (auto& v : d.MatValues) io.I32(v);
    io.Points(d.Outline);
    io.Raw(d.BaseLine);
}

// Shape L has only a count and sized items. The head holds no LastId; the counter comes from the
// extension pass.
template <class List, class Fields>
void LoadShapeL(List& l, bool present, TStream& s, int32_t version, Fields fields) {
    l.Clear();
    if (!present) return;
    Integer n = ReadCount(s, 4);
    TFieldReader r(s, version);
    for (Integer i = 0; i < n; ++i) {
        auto item = std::make_unique<std::remove_reference_t<decltype(l.GetItem(0))>>();
        ReadSized(s, [&] { fields(r, *item); });
        l.Add(std::move(item));
    }
}

template <class List, class Fields>
void SaveShapeL(const List& l, TStream& s, Fields fields) {
    s.WriteInt32(l.Count());
    TFieldWriter w(s);
    for (Integer i = 0; i < l.Count(); ++i) WriteSized(s, [&] { fields(w, l.GetItem(i)); });
}

// A difference of 1e-4 on a single axis is enough. An all-zero line, the state of one that was not
// read, has no length.
bool LineHasLength(const TLine3D& l) {
    return std::fabs(l.P1.X - l.P2.X) >= 1e-4 || std::fabs(l.P1.Y - l.P2.Y) >= 1e-4 ||
           std::fabs(l.P1.Z - l.P2.Z) >= 1e-4;
}

}  // namespace

// The steps follow the order in which the fields are stored, so a new field goes last under a
// higher version. A file of version 10042 gives Wall, SecondNo and Byte1, and Group becomes -1;
// fields without a default keep the value of a fresh item.
constexpr auto DanNetFields = [](auto& io, auto& d) {
    PieceHeadFields(io, d);
    if (io.Since(10041)) {
        io.I32(d.Wall);
        io.I32(d.SecondNo);
    }
    if (io.Since(10042)) io.U8(d.Byte1);
    if (io.Since(10043)) io.I32(d.Group);
    else io.Default(d.Group, -1);
};

void TList_DanNet::LoadFromStream(int32_t v, bool present, TStream& s) { LoadShapeL(*this, present, s, v, DanNetFields); }
void TList_DanNet::SaveToStream(TStream& s) const { SaveShapeL(*this, s, DanNetFields); }

void TList_DanNet::LoadExtFromStream(int32_t, bool present, TStream& s) { LoadExt(*this, present, s); }
void TList_DanNet::SaveExtToStream(TStream& s) const { SaveExt(*this, s); }

constexpr auto GohanFields = [](auto& io, auto& d) {
    PieceHeadFields(io, d);
    // A single joint line of old files; written empty since the list of them.
    TLine3D extra{};
    if (io.Since(10041)) {
        io.I32(d.Wall);
        io.I32(d.SecondNo);
        io.Raw(extra);
    }
    // Files without a second outline get a copy of the first, which therefore has to be read
    // before this point.
    if (io.Since(10045)) io.Points(d.Outline2);
    else io.Default(d.Outline2, d.Outline);
    // Versions 10041 to 10045 hold one line: from (0,0,0) to (910,0,0) it becomes a list of one,
    // with zero length it adds nothing. Below 10041 extra was not read and is still zero, so no
    // joint line arises.
    if (io.Since(10046)) {
        // On reading this sizes the list and the loop fills it; on writing it stores the count. 48
        // bytes are the two end points of one line.
        io.Items(d.JointLines, 48);
        for (auto& l : d.JointLines) io.Raw(l);
    } else if (LineHasLength(extra)) {
        io.Default(d.JointLines, std::vector<TLine3D>{extra});
    }
};

void TList_Gohan::LoadFromStream(int32_t v, bool present, TStream& s) { LoadShapeL(*this, present, s, v, GohanFields); }
void TList_Gohan::SaveToStream(TStream& s) const { SaveShapeL(*this, s, GohanFields); }

void TList_Gohan::LoadExtFromStream(int32_t, bool present, TStream& s) { LoadExt(*this, present, s); }
void TList_Gohan::SaveExtToStream(TStream& s) const { SaveExt(*this, s); }

// --- Shape R lists ---

namespace {

// Old items hold the element only in its packed form.
template <class IO, class D>
void ElementFields(IO& io, D& d, Integer& packed) {
    // Stands at the end of the record because the raw address was appended in item version 2. The
    // packed value must have been read by then, as version 1 derives Element from it.
    if (io.Since(2)) io.I32(d.Element);
    else io.Default(d.Element, UnpackOfsId(packed));
}

// Writes 4 + 8 + 4 = 16 bytes, the record size given in SaveToStream; the two must change
// together.
constexpr auto InpLowerHFields = [](auto& io, auto& d) {
    Integer packed = PackCompanion(d.Element);
    io.I32(packed);
    io.F64(d.Depth);
    ElementFields(io, d, packed);
};

constexpr auto AdjstPosFields = [](auto& io, auto& d) {
    Integer packed = PackCompanion(d.Element);
    io.I32(packed);
    io.I32(d.Flags);
    io.Raw(d.Pos);
    io.F64(d.Value);
    ElementFields(io, d, packed);
};

constexpr auto AdjstLineFields = [](auto& io, auto& d) {
    Integer packed = PackCompanion(d.Element);
    io.I32(packed);
    io.I32(d.Flags);
    io.Raw(d.Seg);
    io.F64(d.Value);
    ElementFields(io, d, packed);
};

// Every element of Vertices is stored whatever VertexCount says, which keeps the record at a fixed
// 670 bytes: 14 for the fields before it and 656 for the array.
constexpr auto AdjstFaceFields = [](auto& io, auto& d) {
    io.I32(d.Flags);
    io.F64(d.Value);
    io.U8(d.Storey);
    io.U8(d.VertexCount);
    for (auto& p : d.Vertices) io.Raw(p);
};

constexpr auto LoadFlowFields = [](auto& io, auto& d) {
    io.I32(d.Flags);
    Integer member = PackCompanion(d.Member);
    Integer receiver = PackCompanion(d.Receiver);
    io.I32(member);
    io.I32(receiver);
    io.U8(d.FlowKind);
    io.U8(d.Dir1);
    io.F64(d.Angle);
    io.Raw(d.Pos);
    if (io.Since(2)) io.U8(d.LoadKind);
    else io.Default(d.LoadKind, Byte(0));
    // Before version 3, Dir2 is derived from Flags and Dir1, both read above. With bit 0x800 set,
    // Dir1 0 gives 1 and any other Dir1 gives 0; with the bit clear Dir2 equals Dir1.
    if (io.Since(3)) {
        io.U8(d.Dir2);
        io.I32(d.Member);
        io.I32(d.Receiver);
    } else {
        // Old items knew the second direction only by a flag.
        if (d.Flags & 0x800)
            io.Default(d.Dir2, d.Dir1 == 0 ? 1 : 0);
        else
            io.Default(d.Dir2, d.Dir1);
        // Both addresses come from the packed values at the head of the record, the only form
        // these versions carry.
        io.Default(d.Member, UnpackOfsId(member));
        io.Default(d.Receiver, UnpackOfsId(receiver));
    }
};

constexpr auto OutTyoFields = [](auto& io, auto& d) {
    io.I32(d.Flags);
    io.Raw(d.Line);
    io.F64(d.Length);
};

}  // namespace

void TList_InpLowerH::LoadFromStream(bool present, TStream& s) { LoadShapeR(*this, present, s, InpLowerHFields); }
void TList_InpLowerH::SaveToStream(TStream& s) const { SaveShapeR(*this, s, 2, 16, InpLowerHFields); }

void TList_AdjstPos::LoadFromStream(bool present, TStream& s) { LoadShapeR(*this, present, s, AdjstPosFields); }
void TList_AdjstPos::SaveToStream(TStream& s) const { SaveShapeR(*this, s, 2, 36, AdjstPosFields); }

void TList_AdjstLine::LoadFromStream(bool present, TStream& s) { LoadShapeR(*this, present, s, AdjstLineFields); }
void TList_AdjstLine::SaveToStream(TStream& s) const { SaveShapeR(*this, s, 2, 52, AdjstLineFields); }

void TList_AdjstFace::LoadFromStream(bool present, TStream& s) { LoadShapeR(*this, present, s, AdjstFaceFields); }
void TList_AdjstFace::SaveToStream(TStream& s) const { SaveShapeR(*this, s, 1, 670, AdjstFaceFields); }

void TList_LoadFlow::LoadFromStream(bool present, TStream& s) { LoadShapeR(*this, present, s, LoadFlowFields); }
// The field list has steps at 2 and 3 only, so a record of version 4 is read just like one of
// version 3. The 48 bytes include both the packed and the raw form of the two addresses.
void TList_LoadFlow::SaveToStream(TStream& s) const { SaveShapeR(*this, s, 4, 48, LoadFlowFields); }

void TList_OutTyo::LoadFromStream(bool present, TStream& s) { LoadShapeR(*this, present, s, OutTyoFields); }
void TList_OutTyo::SaveToStream(TStream& s) const { SaveShapeR(*this, s, 1, 60, OutTyoFields); }

// --- TList_HojoData (shape H) ---

namespace {

constexpr auto HojoFields = [](auto& io, auto& d) {
    io.I32(d.ID);
    io.U8(d.Mark);
    io.I32(d.Flags);
    io.I32(d.PatternSet);
    io.U8(d.FigType);
    io.U8(d.Window);
    io.U8(d.Storey);
    io.U8(d.SectionDir);
    io.I32(d.Section);
    io.I32(d.Colour);
    io.I32(d.LineType);
    io.I32(d.LineWidth);
    if (io.Since(2)) {
        // 28 bytes per point cover the 24 of the point and the 4 of its attribute, which follow in
        // two separate runs: first all points, then all attributes.
        io.Items(d.Points, 28);
        for (auto& p : d.Points) io.Raw(p);
        // One attribute per point; a point without one is written as 0.
        io.Default(d.PointAttrs, std::vector<Integer>(d.Points.size()));
        // The attribute list may be shorter than the point list on saving; 3 points with 1
        // attribute store that attribute and two zeros. On reading the list has just been sized to
        // the points, so the index is valid.
        for (size_t k = 0; k < d.Points.size(); ++k) {
            Integer attr = k < d.PointAttrs.size() ? d.PointAttrs[k] : 0;
            io.I32(attr);
            if constexpr (kReading<decltype(io)>) d.PointAttrs[k] = attr;
        }
        io.U8(d.HatchType);
        io.I32(d.HatchLineType);
        io.F64(d.HatchPitch);
        io.Ints(d.GroupPath);
    } else {
        // The first items: a line from (X1, Y1, Z1) to (X2, Y2, Z2).
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, z1 = 0, z2 = 0;
        // The two Z values come after both X, Y pairs in the stream, so the order in this list
        // must not be tidied into point order.
        for (double* v : {&x1, &y1, &x2, &y2, &z1, &z2}) io.F64(*v);
        io.Default(d.Points, std::vector<TPoint3D>{TPoint3D{x1, y1, z1}, TPoint3D{x2, y2, z2}});
        io.Default(d.PointAttrs, std::vector<Integer>{0, 0});
    }
};

}  // namespace

void TList_HojoData::LoadFromStream(bool legacyForm, bool present, TStream& s) {
    Clear();
    if (!present) return;
    Integer ver = 1;
    // The legacy form starts directly with the count: it has no version, which makes it version 1,
    // and no LastId.
    if (!legacyForm) ver = s.ReadInt32();
    Integer n = ReadCount(s, 4);
    if (!legacyForm) LastId = s.ReadInt32();
    TFieldReader r(s, ver);
    for (Integer i = 0; i < n; ++i) {
        auto d = std::make_unique<THojoData>();
        ReadSized(s, [&] { HojoFields(r, *d); });
        Add(std::move(d));
    }
}

void TList_HojoData::SaveToStream(TStream& s) const {
    s.WriteInt32(2);
    s.WriteInt32(Count());
    s.WriteInt32(LastId);
    TFieldWriter w(s);
    for (Integer i = 0; i < Count(); ++i) WriteSized(s, [&] { HojoFields(w, GetItem(i)); });
}

// Replaces the counter taken from the head. Where the pass is absent, LastId becomes the largest
// identifier in the list, so this has to follow LoadFromStream.
void TList_HojoData::LoadExtFromStream(int32_t, bool present, TStream& s) { LoadExt(*this, present, s); }

// --- Shape C lists ---

namespace {

// None of the shape C field lists tests the version. A field added to one of them needs a Since
// step and a place at the end, or existing items would be read out of step.
constexpr auto KariLineFields = [](auto& io, auto& d) {
    io.I32(d.ID);
    io.I32(d.Flags);
    io.I32(d.PatternSet);
    io.U8(d.Direction);
    io.I32(d.Section);
    io.Raw(d.Point);
};

constexpr auto KisoFields = [](auto& io, auto& d) {
    io.I32(d.ID);
    io.I32(d.Flags);
    io.Text(d.Symbol);
    io.I32(d.Concrete);
    io.F64(d.StemWidth);
    io.F64(d.FootingWidth);
    io.I32(d.CoreOffset);
    io.F64(d.Dg);
    io.F64(d.Df);
    io.F64(d.FootingThickness);
    io.F64(d.TopCover);
    io.F64(d.BottomCover);
    io.U8(d.StirrupHook);
    io.I32(d.Stirrup);
    io.F64(d.StirrupPitch);
    io.I32(d.CrossBar);
    io.F64(d.CrossBarPitch);
    io.F64(d.StartX);
    io.F64(d.StartY);
    io.F64(d.EndX);
    io.F64(d.EndY);
    // Each bar list carries its own count, but the number of lists is not stored and so is fixed
    // by the format.
    for (auto& b : d.Bars) io.Ints(b);
};

constexpr auto FlplBeamLoadFields = [](auto& io, auto& d) {
    io.I32(d.ID);
    io.I32(d.Flags);
    io.U8(d.Byte1);
    io.U8(d.Generated);
    io.U8(d.Storey);
    io.I32(d.Load);
    io.I32(d.PointCount);
    // All elements of Points are stored, not just the first PointCount, so the reader needs no
    // count to find the end.
    for (auto& p : d.Points) io.Raw(p);
};

constexpr auto KouzouBlockLineFields = [](auto& io, auto& d) {
    io.I32(d.ID);
    io.U8(d.Byte1);
    io.I32(d.Flags);
    io.U8(d.Storey);
    io.Raw(d.Seg);
};

constexpr auto KouzouBlockFields = [](auto& io, auto& d) {
    io.I32(d.ID);
    io.U8(d.Mark);
    io.I32(d.Flags);
    io.U8(d.Byte1);
    io.U8(d.LayoutDir);
    io.Raw(d.LabelSeg);
    io.Points(d.Outline);
};

constexpr auto TsuukiSoFields = [](auto& io, auto& d) {
    io.I32(d.ID);
    io.I32(d.Flags);
    io.U8(d.Kind);
    io.Raw(d.Line);
};

}  // namespace

void TList_KariLine::LoadFromStream(int32_t v, bool present, TStream& s) { LoadShapeC(*this, present, s, v, KariLineFields); }
void TList_KariLine::SaveToStream(TStream& s) const { SaveShapeC(*this, s, KariLineFields); }

void TList_Kiso::LoadFromStream(int32_t v, bool present, TStream& s) { LoadShapeC(*this, present, s, v, KisoFields); }
void TList_Kiso::SaveToStream(TStream& s) const { SaveShapeC(*this, s, KisoFields); }

void TList_FlplBeamLoad::LoadFromStream(int32_t v, bool present, TStream& s) {
    LoadShapeC(*this, present, s, v, FlplBeamLoadFields);
}
void TList_FlplBeamLoad::SaveToStream(TStream& s) const { SaveShapeC(*this, s, FlplBeamLoadFields); }

void TList_KouzouBlockLine::LoadFromStream(int32_t v, bool present, TStream& s) {
    LoadShapeC(*this, present, s, v, KouzouBlockLineFields);
}
void TList_KouzouBlockLine::SaveToStream(TStream& s) const { SaveShapeC(*this, s, KouzouBlockLineFields); }

void TList_KouzouBlock::LoadFromStream(int32_t v, bool present, TStream& s) {
    LoadShapeC(*this, present, s, v, KouzouBlockFields);
}
void TList_KouzouBlock::SaveToStream(TStream& s) const { SaveShapeC(*this, s, KouzouBlockFields); }

void TList_TsuukiSo::LoadFromStream(int32_t v, bool present, TStream& s) { LoadShapeC(*this, present, s, v, TsuukiSoFields); }
void TList_TsuukiSo::SaveToStream(TStream& s) const { SaveShapeC(*this, s, TsuukiSoFields); }

// --- TList_DXFData (shape D) ---

namespace {

// One byte stands for both follow settings. Saving takes it from FollowScale alone, as 255 or 0;
// on reading any nonzero value sets both to true. Default does nothing on saving, so the record is
// left untouched.
constexpr auto DXFFields = [](auto& io, auto& d) {
    Byte follow = d.FollowScale ? 255 : 0;
    io.U8(follow);
    io.Default(d.FollowPosition, follow != 0);
    io.Default(d.FollowScale, follow != 0);
    // The reference's position, written for older readers: no reference is
    // bound in the model.
    double refX = 0, refY = 0;
    io.F64(refX);
    io.F64(refY);
    io.F64(d.Scale);
    // The position of the first items, written for older readers.
    double absX = d.RelX, absY = d.RelY;
    io.F64(absX);
    io.F64(absY);
    Integer id = d.ID;
    io.I32(id);  // stored identifier: on reading the list gives a new one
    io.I32(d.Flags);
    io.I32(d.PatternSet);
    io.I32(d.ShownStoreys);
    io.F64(d.ScaleNum);
    io.F64(d.ScaleDen);
    // Entities is dereferenced in both directions, so a figure must already own its entity list
    // here, including one just created by the load.
    io.Nested(*d.Entities);
    if (io.Since(2)) {
        io.F64(d.RelX);
        io.F64(d.RelY);
        io.Text(d.FileName);
    } else {
        io.Default(d.RelX, absX);
        io.Default(d.RelY, absY);
    }
};

}  // namespace

void TList_DXFData::LoadFromStream(bool legacyForm, bool oldItemVersion, bool present, TStream& s) {
    Clear();
    if (!present) return;
    Integer ver;
    Integer n;
    if (legacyForm) {
        // The legacy form stores no version, so the caller's flag chooses it, and no LastId
        // either.
        ver = oldItemVersion ? 2 : 1;
        n = ReadCount(s, 4);
    } else {
        ver = s.ReadInt32();
        n = ReadCount(s, 4);
        LastId = s.ReadInt32();
    }
    // The figures take new numbers as they are read; where the counter has
    // too few left they take 1 up, which no other figure holds.
    if (LastId > cLastId - n) LastId = 0;
    TFieldReader r(s, ver);
    for (Integer i = 0; i < n; ++i) {
        auto d = std::make_unique<TDXFData>();
        // The length leaves itself out, as WriteBlock stores it. Unlike ReadBlock, this refuses an
        // end outside the stream before the fields and the nested entities are read.
        Integer size = s.ReadInt32();
        Int64 p = s.Position();
        if (size < 0 || p + size > s.Size()) Fail();
        DXFFields(r, *d);
        SkipTo(s, p, size);
        Add(std::move(d));
    }
}

// Version, count and LastId go out in the order the current form is read. Version 3 takes the same
// branches as 2, the only step the field list tests.
void TList_DXFData::SaveToStream(TStream& s) const {
    s.WriteInt32(3);
    s.WriteInt32(Count());
    s.WriteInt32(LastId);
    TFieldWriter w(s);
    for (Integer i = 0; i < Count(); ++i) WriteBlock(s, [&] { DXFFields(w, GetItem(i)); });
}

void TList_DXFData::LoadExtFromStream(int32_t, bool present, TStream& s) { LoadExt(*this, present, s); }
