#include "model/files/joint_data_file.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "core/text/data_file_header.h"
#include "core/text/drawing_values.h"
#include "core/paths/program_paths.h"
#include "model/access/element_address.h"
#include "model/access/master_code_check.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/strip_plates.h"
#include "platform/byte_reader.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

namespace {

// Record sizes of the current form, as the writer stores them.
constexpr Integer cAnkBoltSize = 50;
constexpr Integer cHiuchiSize = 193;
constexpr Integer cKanaSize = 173;
constexpr Integer cShikuEndSize = 246;
constexpr Integer cBoltSize = 82;

// Versions that changed the file.
constexpr Integer cVerBoltNo = 10002;
constexpr Integer cVerHiuchiId = 10003;
constexpr Integer cVerHiuchiOption = 10004;
constexpr Integer cVerHiuchiAngles = 10005;
constexpr Integer cVerCurrentForms = 10006;
constexpr Integer cVerKanaIndexes = 10007;
constexpr Integer cVerHiuchiInts = 10008;
constexpr Integer cVerKana79 = 10009;
constexpr Integer cVerStripPlates = 10010;
constexpr Integer cVerKanaSeventh = 10012;
constexpr Integer cVerCoreOffset = 10013;
constexpr Integer cVerSlots67 = 10014;
constexpr Integer cVerBoltParamsFixed = 10015;
constexpr Integer cVerRawAddresses = 10016;
constexpr Integer cVerAnkType = 10017;
constexpr Integer cVerAnkEmbedment = 10018;
constexpr Integer cVerAnkHook = 10019;
constexpr Integer cVerKanaSubs = 10020;
constexpr Integer cVerFirst = 10001;

const char* const cDamaged = "仕口データファイル(KanaData.prs)が壊れているため読み込めません。";

[[noreturn]] void Damaged() { throw EReadError(cDamaged); }
[[noreturn]] void Damaged(const std::string& Why) { throw EReadError(cDamaged + ("\n" + Why)); }

// ---- the fields of each record ----

// Each record's stored fields in file order, listed once for the writer and
// the reader: the stored width, where the field sits in the record, the
// version that added it and what a file before that version leaves in it.
enum class TStored : uint8_t { U8, I32, U32, F64, StreamId };

struct TJointField {
    TStored Kind;
    size_t Offset;
    Integer Since = cVerFirst;
    double Absent = 0;
    // Left as the reader found it when absent: the raw address that an
    // older file stores only in its stream form.
    bool KeepWhenAbsent = false;
    // A Double that is an angle, not a length (what a drawing holds).
    bool Angle = false;
};

size_t Width(TStored k) {
    switch (k) {
        case TStored::U8: return 1;
        case TStored::F64: return 8;
        default: return 4;
    }
}

struct TFieldList {
    std::vector<TJointField> Fields;
    Integer Since = cVerFirst;
    double Absent = 0;
    void Add(TStored kind, size_t offset) { Fields.push_back({kind, offset, Since, Absent}); }
    void AddAngle(size_t offset) {
        Add(TStored::F64, offset);
        Fields.back().Angle = true;
    }
    // `count` fields `step` bytes apart.
    void Run(TStored kind, size_t offset, size_t count, size_t step) {
        for (size_t k = 0; k < count; ++k) Add(kind, offset + k * step);
    }
    // The raw address written after a record's other fields from 10016 on.
    void RawId(size_t offset) { Fields.push_back({TStored::I32, offset, cVerRawAddresses, 0, true}); }
    // Fields added by one version, with what older files give them.
    template <class F>
    void From(Integer since, double absent, F&& add) {
        Since = since;
        Absent = absent;
        add();
        Since = cVerFirst;
        Absent = 0;
    }
};

#define NPK_OF(T, f) offsetof(T, f)

std::vector<TJointField> AnkBoltFields() {
    using T = TAnkBoltRec;
    TFieldList l;
    l.Add(TStored::I32, NPK_OF(T, Owner));
    l.Add(TStored::I32, NPK_OF(T, ID));
    l.Add(TStored::U8, NPK_OF(T, Mark));
    l.Add(TStored::F64, NPK_OF(T, X));
    l.Add(TStored::F64, NPK_OF(T, Y));
    l.Add(TStored::U32, NPK_OF(T, Flags));
    l.From(cVerAnkType, -1, [&] { l.Add(TStored::I32, NPK_OF(T, TypeCode)); });
    l.From(cVerAnkType, 4500, [&] { l.Add(TStored::F64, NPK_OF(T, Washer)); });
    l.From(cVerAnkEmbedment, 25000, [&] { l.Add(TStored::F64, NPK_OF(T, Embedment)); });
    l.From(cVerAnkHook, 255, [&] { l.Add(TStored::U8, NPK_OF(T, Hook)); });
    return l.Fields;
}

std::vector<TJointField> HiuchiFields() {
    using T = THiuchiRec;
    TFieldList l;
    l.Add(TStored::I32, NPK_OF(T, MasterCode));
    l.Add(TStored::U8, NPK_OF(T, Mark));
    l.Add(TStored::U8, NPK_OF(T, Floor));
    l.Add(TStored::F64, NPK_OF(T, Width));
    l.Add(TStored::F64, NPK_OF(T, Depth2));
    l.Add(TStored::F64, NPK_OF(T, Drop));
    l.Run(TStored::F64, NPK_OF(T, Outline), 10, 8);
    l.Add(TStored::I32, NPK_OF(T, JointNo1));
    l.Add(TStored::I32, NPK_OF(T, JointNo2));
    l.Add(TStored::U8, NPK_OF(T, Counterbore1));
    l.Add(TStored::U8, NPK_OF(T, Counterbore2));
    l.Run(TStored::F64, NPK_OF(T, Line), 4, 8);
    l.Add(TStored::U32, NPK_OF(T, Flags));
    l.Add(TStored::I32, NPK_OF(T, ID));
    l.Add(TStored::F64, NPK_OF(T, Length));
    l.Add(TStored::U8, NPK_OF(T, Finish));
    l.AddAngle(NPK_OF(T, Angle1));
    l.AddAngle(NPK_OF(T, Angle2));
    l.From(cVerHiuchiInts, 0, [&] {
        l.Add(TStored::U32, NPK_OF(T, EndFlags1));
        l.Add(TStored::U32, NPK_OF(T, EndFlags2));
    });
    return l.Fields;
}

std::vector<TJointField> KanaFields() {
    using T = TKanaRec;
    TFieldList l;
    l.Add(TStored::U8, NPK_OF(T, Mark));
    l.Add(TStored::U8, NPK_OF(T, Byte1));
    l.Add(TStored::I32, NPK_OF(T, JointNo));
    l.Add(TStored::U8, NPK_OF(T, Code));
    l.Run(TStored::F64, NPK_OF(T, Values), 6, 8);
    l.From(cVerKanaSeventh, 0, [&] { l.Add(TStored::F64, NPK_OF(T, Values) + 6 * 8); });
    l.Add(TStored::F64, NPK_OF(T, Real145));
    l.Add(TStored::F64, NPK_OF(T, Real153));
    l.Add(TStored::F64, NPK_OF(T, Real161));
    l.Add(TStored::I32, NPK_OF(T, Int2));
    l.Add(TStored::StreamId, NPK_OF(T, Partner));
    l.From(cVerKanaIndexes, -1, [&] {
        l.Add(TStored::I32, NPK_OF(T, SizeIndex));
        l.Add(TStored::I32, NPK_OF(T, Index2));
    });
    l.From(cVerKana79, 0, [&] {
        l.Add(TStored::U8, NPK_OF(T, Byte79));
        l.Add(TStored::F64, NPK_OF(T, Real80));
        l.Add(TStored::F64, NPK_OF(T, Real88));
    });
    l.RawId(NPK_OF(T, Partner));
    l.From(cVerKanaSubs, 0, [&] {
        l.Add(TStored::I32, NPK_OF(T, SubCount));
        for (size_t k = 0; k < 5; ++k) {
            const size_t e = NPK_OF(T, Subs) + k * sizeof(TKanaSubEntry);
            l.Add(TStored::U8, e + offsetof(TKanaSubEntry, Kind));
            l.Add(TStored::F64, e + offsetof(TKanaSubEntry, Value));
        }
    });
    return l.Fields;
}

std::vector<TJointField> ShikuEndFields() {
    using T = TShikuEndRec;
    TFieldList l;
    // One face slot's fields, in the order slots 7 and 8 are stored.
    auto slot = [&](size_t k) {
        l.Add(TStored::StreamId, NPK_OF(T, Partner) + k * 4);
        l.Add(TStored::U8, NPK_OF(T, InUse) + k);
        l.Add(TStored::U8, NPK_OF(T, BoltKind) + k);
        l.Add(TStored::U8, NPK_OF(T, OwnCounterbore) + k);
        l.Add(TStored::U8, NPK_OF(T, PartnerCounterbore) + k);
        l.Add(TStored::F64, NPK_OF(T, Height) + k * 8);
        l.Add(TStored::I32, NPK_OF(T, NameCode) + k * 4);
    };
    l.Add(TStored::U8, NPK_OF(T, Mark));
    l.Add(TStored::U8, NPK_OF(T, End));
    l.Add(TStored::StreamId, NPK_OF(T, Member));
    // The first six slots are stored field by field.
    l.Run(TStored::StreamId, NPK_OF(T, Partner), 6, 4);
    l.Run(TStored::U8, NPK_OF(T, InUse), 6, 1);
    l.Run(TStored::U8, NPK_OF(T, BoltKind), 6, 1);
    l.Run(TStored::U8, NPK_OF(T, OwnCounterbore), 6, 1);
    l.Run(TStored::U8, NPK_OF(T, PartnerCounterbore), 6, 1);
    l.Run(TStored::F64, NPK_OF(T, Height), 6, 8);
    l.Run(TStored::I32, NPK_OF(T, NameCode), 6, 4);
    l.Add(TStored::U32, NPK_OF(T, Flags));
    l.From(cVerCoreOffset, 0, [&] { l.Add(TStored::F64, NPK_OF(T, CoreOffset)); });
    l.From(cVerSlots67, 0, [&] {
        slot(6);
        slot(7);
    });
    l.From(cVerSlots67, -1, [&] { l.Run(TStored::I32, NPK_OF(T, BoltCode), 8, 4); });
    l.RawId(NPK_OF(T, Member));
    for (size_t k = 0; k < 8; ++k) l.RawId(NPK_OF(T, Partner) + k * 4);
    return l.Fields;
}

std::vector<TJointField> BoltFields() {
    using T = TBoltRec;
    TFieldList l;
    l.Add(TStored::U32, NPK_OF(T, Flags));
    l.Add(TStored::U8, NPK_OF(T, Side));
    l.Add(TStored::StreamId, NPK_OF(T, Host));
    l.Add(TStored::U8, NPK_OF(T, Code));
    l.Run(TStored::F64, NPK_OF(T, Params), 6, 8);
    l.Add(TStored::F64, NPK_OF(T, X));
    l.Add(TStored::F64, NPK_OF(T, Y));
    l.Add(TStored::I32, NPK_OF(T, BoltNo));
    l.RawId(NPK_OF(T, Host));
    return l.Fields;
}

#undef NPK_OF

template <class T>
const std::vector<TJointField>& FieldsOf();
template <>
const std::vector<TJointField>& FieldsOf<TAnkBoltRec>() {
    static const std::vector<TJointField> f = AnkBoltFields();
    return f;
}
template <>
const std::vector<TJointField>& FieldsOf<THiuchiRec>() {
    static const std::vector<TJointField> f = HiuchiFields();
    return f;
}
template <>
const std::vector<TJointField>& FieldsOf<TKanaRec>() {
    static const std::vector<TJointField> f = KanaFields();
    return f;
}
template <>
const std::vector<TJointField>& FieldsOf<TShikuEndRec>() {
    static const std::vector<TJointField> f = ShikuEndFields();
    return f;
}
template <>
const std::vector<TJointField>& FieldsOf<TBoltRec>() {
    static const std::vector<TJointField> f = BoltFields();
    return f;
}

// ---- what a drawing can hold ----

// Every Double a record stores, from its field list: the joint dimensions
// and bolt parameters are lengths or the masters' codes, which lie well
// inside a drawing's lengths; a value beyond them, NaN or an infinity is no
// joint's, and would reach the NC files as it is.
template <class T>
void Values(const T& r, TDrawingValues& v) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
    for (const TJointField& f : FieldsOf<T>()) {
        if (f.Kind != TStored::F64) continue;
        double d;
        std::memcpy(&d, bytes + f.Offset, sizeof d);
        if (f.Angle)
            v.Angle(d);
        else
            v.Length(d);
    }
}
void Values(const TTanzaku& p, TDrawingValues& v) {
    for (Double d : p.Heights) v.Length(d);
}

template <class T>
std::string TableRefusal(const std::string& What, const TRecordTable<T>& t) {
    return FirstDrawingValueRefusal(What, t.Count(), [&](int32_t i, TDrawingValues& v) { Values(t[i], v); });
}

// A hardware joint's first value is its hardware code, not a length: one
// beyond any drawing's lengths is said as the code it is.
std::string HardwareCodeRefusal(const BuildingModel& B) {
    for (int32_t i = 1; i <= B.Kana.Count(); ++i) {
        const TKanaRec k = B.Kana[i];
        if (k.Code == kJointHardware && !DrawingLengthFits(k.Values.get(0))) return JointHardwareCodeRefusal(B, i);
    }
    // So is a crossing's fitting code, the first value of its bolt record.
    for (int32_t i = 1; i <= B.Bolts.Count(); ++i) {
        const TBoltRec b = B.Bolts[i];
        // Not through CrossingFittingOf: it takes the code as an Integer.
        const bool fitting = (b.Side == 0 || b.Side == 1) && b.Code == kBoltCrossingHardware;
        if (fitting && !DrawingLengthFits(b.Params.get(0))) return CrossingFittingCodeRefusal(B, i);
    }
    return {};
}

// The words for the first record of the store a drawing cannot hold.
std::string JointValueRefusal(const BuildingModel& B) {
    const std::string plates = FirstDrawingValueRefusal(
        "短冊金物", B.Tanzaku.Count(), [&](int32_t i, TDrawingValues& v) { Values(B.Tanzaku.GetItem(i - 1), v); });
    for (const std::string& why :
         {TableRefusal(ElementKindName(kKindAnkBolt), B.AnkBolts), TableRefusal(ElementKindName(kKindHiuchi), B.Hiuchi),
          HardwareCodeRefusal(B), TableRefusal("仕口", B.Kana), TableRefusal("仕口のボルト", B.ShikuEnds), TableRefusal("ボルト", B.Bolts), plates})
        if (!why.empty()) return why;
    return {};
}


Integer IdAt(const uint8_t* rec, size_t offset) {
    Integer v;
    std::memcpy(&v, rec + offset, 4);
    return v;
}

// ---- writing ----

// The writer stores the current form: every field, in its stored width.
template <class T>
void WriteRecord(std::string& out, const T& rec) {
    const auto* p = reinterpret_cast<const uint8_t*>(&rec);
    for (const TJointField& f : FieldsOf<T>()) {
        if (f.Kind == TStored::StreamId) {
            const Integer packed = PackOfsIdForStream(IdAt(p, f.Offset));
            out.append(reinterpret_cast<const char*>(&packed), 4);  // little-endian host
        } else {
            out.append(reinterpret_cast<const char*>(p + f.Offset), Width(f.Kind));
        }
    }
}

template <class T, class P>
void WriteSection(std::string& out, const TRecordTable<T, P>& t, Integer size) {
    const int32_t head[2] = {t.Count(), size};
    out.append(reinterpret_cast<const char*>(head), sizeof head);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const size_t start = out.size();
        WriteRecord(out, t[i]);
        // Each record must come out at exactly the size written in front of it.
        if (out.size() - start != static_cast<size_t>(size)) throw EAssertionFailed("KanaData record size");
    }
}

// ---- reading ----

Integer Unpack(Integer v) {
    try {
        return UnpackOfsId(v);
    } catch (const EIntOverflow&) {
        Damaged();
    }
}

// Records are read inside their stored size; reading past it means the
// record is shorter than its version's form: the file is damaged.
template <class T>
void ReadRecord(TByteReader& r, Integer N, T& rec) {
    auto* p = reinterpret_cast<uint8_t*>(&rec);
    auto put = [&](size_t offset, auto v) { std::memcpy(p + offset, &v, sizeof v); };
    for (const TJointField& f : FieldsOf<T>()) {
        if (N < f.Since) {
            if (f.KeepWhenAbsent) continue;
            switch (f.Kind) {
                case TStored::U8: put(f.Offset, static_cast<uint8_t>(f.Absent)); break;
                case TStored::U32: put(f.Offset, static_cast<uint32_t>(f.Absent)); break;
                case TStored::F64: put(f.Offset, f.Absent); break;
                case TStored::I32: put(f.Offset, static_cast<int32_t>(f.Absent)); break;
                // A slot missing from the file holds no member.
                case TStored::StreamId: put(f.Offset, Integer(0)); break;
            }
            continue;
        }
        switch (f.Kind) {
            case TStored::U8: put(f.Offset, r.U8()); break;
            case TStored::U32: put(f.Offset, r.U32()); break;
            case TStored::F64: put(f.Offset, r.F64()); break;
            case TStored::I32: put(f.Offset, r.I32()); break;
            case TStored::StreamId: {
                // From 10016 on the raw address that follows wins.
                const Integer packed = r.I32();
                put(f.Offset, N < cVerRawAddresses ? Unpack(packed) : Integer(0));
                break;
            }
        }
    }
}

// ---- the older integer forms, read only ----

TPoint2D IntPt(TByteReader& r) {
    TPoint2D p;
    p.X = r.I32();
    p.Y = r.I32();
    return p;
}

void ReadOldAnkBolt(TByteReader& r, TAnkBoltRec& a) {
    a.Owner = r.I32();
    a.ID = r.I32();
    a.Mark = r.U8();
    TPoint2D p = IntPt(r);
    a.X = p.X;
    a.Y = p.Y;
    a.Flags = r.U32();
    // type, washer, embedment and hook stay 0
}

void ReadOldHiuchi(TByteReader& r, Integer N, Integer position, THiuchiRec& h) {
    h.MasterCode = r.I32();
    h.Mark = r.U8();
    h.Floor = r.U8();
    TSegment2D line;
    h.Width = r.I32();
    h.Depth2 = r.I32();
    h.Drop = r.I32();
    for (size_t k = 0; k < 5; ++k) h.Outline.set(k, IntPt(r));
    h.JointNo1 = r.I32();
    h.JointNo2 = r.I32();
    h.Counterbore1 = r.U8();
    h.Counterbore2 = r.U8();
    line.P1 = IntPt(r);
    line.P2 = IntPt(r);
    h.Line = line;
    h.Flags = r.U32();
    h.ID = position;
    if (N >= cVerHiuchiId) {
        h.ID = r.I32();
        h.Length = r.F64();
    }
    if (N >= cVerHiuchiOption) h.Finish = r.U8();
    if (N >= cVerHiuchiAngles) {
        h.Angle1 = r.F64();
        h.Angle2 = r.F64();
    } else {
        h.Angle1 = LineAngleDiff(h.Outline.get(0), h.Outline.get(1), line.P1, line.P2);
        h.Angle2 = LineAngleDiff(h.Outline.get(2), h.Outline.get(3), line.P1, line.P2);
    }
}

void ReadOldKana(TByteReader& r, TKanaRec& k) {
    k.Mark = r.U8();
    k.Byte1 = r.U8();
    k.JointNo = r.I32();
    k.Code = r.U8();
    for (size_t i = 0; i < 6; ++i) k.Values.set(i, r.I32());
    k.Real145 = r.I32();
    k.Real153 = r.I32();
    k.Real161 = r.I32();
    k.Int2 = r.I32();
    k.Partner = r.I32();
    // size and second index stay 0
}

void ReadOldShikuEnd(TByteReader& r, TShikuEndRec& s) {
    s.Mark = r.U8();
    s.End = r.U8();
    s.Member = r.I32();
    for (size_t k = 0; k < 6; ++k) s.Partner.set(k, r.I32());
    for (size_t k = 0; k < 6; ++k) s.InUse.set(k, r.U8());
    for (size_t k = 0; k < 6; ++k) s.BoltKind.set(k, r.U8());
    for (size_t k = 0; k < 6; ++k) s.OwnCounterbore.set(k, r.U8());
    for (size_t k = 0; k < 6; ++k) s.PartnerCounterbore.set(k, r.U8());
    for (size_t k = 0; k < 6; ++k) s.Height.set(k, r.I32());
    for (size_t k = 0; k < 6; ++k) s.NameCode.set(k, r.I32());
    s.Flags = r.U32();
    // bolt master codes stay 0
}

void ReadOldBolt(TByteReader& r, Integer N, Integer position, TBoltRec& b) {
    b.Flags = r.U32();
    b.Side = r.U8();
    b.Host = r.I32();
    b.Code = r.U8();
    for (size_t k = 0; k < 6; ++k) b.Params.set(k, r.I32());
    b.X = r.I32();
    b.Y = r.I32();
    b.BoltNo = N >= cVerBoltNo ? r.I32() : position;
}

class TSectionReader {
public:
    TSectionReader(const std::string& bytes, size_t pos) : fReader(bytes) { fReader.Seek(pos); }

    // Reads one table section into a fresh table of exactly its count.
    template <class T, class P, class F>
    void Read(TRecordTable<T, P>& table, F&& read) {
        Integer count = fReader.I32();
        Integer size = fReader.I32();
        // Counts and sizes come from the file: check them against its length
        // before anything is allocated.
        if (count < 0 || size < 0 || (count > 0 && size == 0) || Int64(count) * Int64(size) > Int64(fReader.Left()))
            Damaged();
        // Records are read before the table is sized, so a stored size too
        // small for its version fails on the first record, not after a huge
        // allocation.
        std::vector<T> recs;
        for (Integer i = 1; i <= count; ++i) {
            TByteReader r = fReader.Sub(static_cast<size_t>(size));
            T rec{};
            read(r, i, rec);
            recs.push_back(rec);
        }
        table.SetCapacity(count);
        table.SetCount(count);
        for (Integer i = 1; i <= count; ++i) table[i] = recs[static_cast<size_t>(i - 1)];
    }
    size_t Position() const { return fReader.Pos(); }

private:
    TByteReader fReader;
};

}  // namespace

std::string BuildKanaDataBytes(const BuildingModel& Building) {
    std::string out;
    TDataFileHeader h = MakeDataFileHeader(TDataFileKind::Kana);
    out.append(reinterpret_cast<const char*>(h.data()), h.size());
    WriteSection(out, Building.AnkBolts, cAnkBoltSize);
    WriteSection(out, Building.Hiuchi, cHiuchiSize);
    WriteSection(out, Building.Kana, cKanaSize);
    WriteSection(out, Building.ShikuEnds, cShikuEndSize);
    WriteSection(out, Building.Bolts, cBoltSize);
    TMemoryStream plates;
    Building.Tanzaku.SaveToStream(plates);
    out += plates.Bytes();
    return out;
}

void ReadKanaDataBytes(BuildingModel& Building, const std::string& bytes, Integer& Version) {
    Version = 0;
    if (bytes.size() < cDataFileHeaderSize) Damaged();
    TDataFileHeaderInfo info;
    if (ReadDataFileHeader(TDataFileKind::Kana, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                           info) != THeaderCheck::Ok)
        Damaged();
    const Integer N = info.version;
    if (N < cVerFirst) Damaged();

    // Everything is read into fresh tables first: a damaged file leaves the
    // store as it was.
    TRecordTable<TAnkBoltRec> ank{Building.AnkBolts.Growth()};
    TRecordTable<THiuchiRec> hiuchi{Building.Hiuchi.Growth()};
    TRecordTable<TKanaRec> kana{Building.Kana.Growth()};
    TRecordTable<TShikuEndRec> shiku{Building.ShikuEnds.Growth()};
    TRecordTable<TBoltRec> bolts{Building.Bolts.Growth()};
    TList_Tanzaku plates;

    TSectionReader s(bytes, cDataFileHeaderSize);
    try {
        if (N < cVerCurrentForms) {
            s.Read(ank, [](TByteReader& r, Integer, TAnkBoltRec& a) { ReadOldAnkBolt(r, a); });
            s.Read(hiuchi, [N](TByteReader& r, Integer i, THiuchiRec& h) { ReadOldHiuchi(r, N, i, h); });
            s.Read(kana, [](TByteReader& r, Integer, TKanaRec& k) { ReadOldKana(r, k); });
            s.Read(shiku, [](TByteReader& r, Integer, TShikuEndRec& e) { ReadOldShikuEnd(r, e); });
            s.Read(bolts, [N](TByteReader& r, Integer i, TBoltRec& b) { ReadOldBolt(r, N, i, b); });
        } else {
            auto current = [N](TByteReader& r, Integer, auto& rec) { ReadRecord(r, N, rec); };
            s.Read(ank, current);
            s.Read(hiuchi, current);
            s.Read(kana, current);
            s.Read(shiku, current);
            s.Read(bolts, current);
        }
    } catch (const EByteRangeError&) {
        Damaged();
    }

    if (N < cVerBoltParamsFixed) {
        for (int32_t i = 1; i <= bolts.Count(); ++i) {
            TBoltRec& b = bolts[i];
            if (b.Code == 31) b.Params.set(3, -1);
            if (b.Code == 45) b.Params.set(4, -1);
        }
    }

    if (N >= cVerStripPlates) {
        TMemoryStream stream(bytes);
        stream.SetPosition(static_cast<Int64>(s.Position()));
        try {
            plates.LoadFromStream(N, true, stream);
        } catch (const EReadError&) {
            Damaged();
        }
    }

    Building.AnkBolts = std::move(ank);
    Building.Hiuchi = std::move(hiuchi);
    Building.Kana = std::move(kana);
    Building.ShikuEnds = std::move(shiku);
    Building.Bolts = std::move(bolts);
    Building.Tanzaku.TakeFrom(plates);
    Version = N;
}

namespace {

std::string KanaDataPath() { return IncludeTrailingPathDelimiter(gDataDir) + cKanaDataFileName; }

void ClearJointStore(BuildingModel& Building) {
    Building.AnkBolts.Clear();
    Building.Hiuchi.Clear();
    Building.Kana.Clear();
    Building.ShikuEnds.Clear();
    Building.Bolts.Clear();
    Building.Tanzaku.Clear();
}

}  // namespace

void SaveKanaData(BuildingModel& Building) {
    if (gDataDir.empty()) throw EInOutError("プロジェクトのフォルダが決まっていないため仕口データを保存できません。");
    SaveFileBytes(KanaDataPath(), BuildKanaDataBytes(Building));
}

void LoadKanaData(BuildingModel& Building, Integer& Version) {
    Version = 0;
    if (gDataDir.empty() || !FileExists(KanaDataPath())) {
        ClearJointStore(Building);
        return;
    }
    ReadKanaDataBytes(Building, LoadFileBytes(KanaDataPath()), Version);
    // What no drawing holds leaves nothing of the file in the store.
    if (const std::string why = JointValueRefusal(Building); !why.empty()) {
        ClearJointStore(Building);
        Version = 0;
        Damaged(why);
    }
}
