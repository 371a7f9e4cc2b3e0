/*
 * Converts the project's roof tables to a byte image and back. Reading checks the header, fills a
 * scratch table set section by section with the layout the file's version calls for, adds the
 * incline ceilings from version 10022 on, has the values checked and moves the result into the
 * global model as the last step; failures on the way are thrown and become return codes. Records
 * are filled as raw bytes at the offsets RoofFileFields gives, so the table number must match the
 * record type. Writing walks the same tables in the same order and uses the current layout alone.
 */
#include "project/roof_data_file.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/text/data_file_header.h"
#include "core/paths/program_paths.h"
#include "model/edits/roof_upkeep.h"
#include "model/files/roof_data_tables.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "platform/byte_reader.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "project/roof_data_values.h"

const char* const cRoofDataFileName = "RoofData.prs";

namespace {

// A damaged file: the reader stops and nothing is taken over.
struct TRoofDamage {
    // Goes into the caller's Detail when ReadRoofDataBytes catches the throw.
    std::string why;
};

// Field n (1-based, declared order) of a table's model record: the table's
// file fields sorted by their place in the record.
struct TModelField {
    // Both in bytes. Offset counts from the start of the record in memory, not from the start of
    // the record in the file.
    uint16_t Offset, Width;
};

// RoofFileFields yields file order, which need not be the order in memory. For fields at offsets
// 8, 0 and 4 the sorted copy makes the one at 0 field 1 and the one at 8 field 3; the old layouts
// and the defaults count this way.
std::vector<TModelField> ModelFields(int table) {
    std::vector<TModelField> v;
    for (auto f : RoofFileFields(table)) v.push_back({f.Offset, f.Width});
    std::sort(v.begin(), v.end(), [](auto a, auto b) { return a.Offset < b.Offset; });
    return v;
}

// Writes and reads single fields of one record by number. It holds a bare pointer to the caller's
// record and must not outlive it. A write is compared with the record's end, not with the field's
// width, so the caller picks the method that fits the field.
class TRecordWriter {
public:
    TRecordWriter(unsigned char* raw, size_t size, int table) : fRaw(raw), fSize(size), fFields(ModelFields(table)) {}
    // Numbers start at 1. A number past the last field, or 0, makes at() throw, so a wrong entry
    // in a layout list does not turn into a stray write.
    TModelField Field(int n) const { return fFields.at(static_cast<size_t>(n - 1)); }
    // The other setters of this class end here, so a value that would run past the record throws
    // instead of overwriting memory behind it. In a 100-byte record 8 bytes fit at offset 92 and
    // throw at 93.
    void Put(size_t off, const void* v, size_t n) {
        if (off + n > fSize) throw TRoofDamage{"内部エラー: 屋根レコードの範囲外"};
        std::memcpy(fRaw + off, v, n);
    }
    void Byte(int n, uint8_t v) { Put(Field(n).Offset, &v, 1); }
    void I32(int n, int32_t v) { Put(Field(n).Offset, &v, 4); }
    void Dbl(int n, double v) { Put(Field(n).Offset, &v, 8); }
    void I32s(std::initializer_list<int> fields, int32_t v) {
        for (int n : fields) I32(n, v);
    }
    int32_t GetI32(int n) const {
        int32_t v;
        std::memcpy(&v, fRaw + Field(n).Offset, 4);
        return v;
    }
    // k picks an element of a field that holds several doubles in a row. Copying with memcpy works
    // at any alignment.
    double GetDbl(int n, int k = 0) const {
        double v;
        std::memcpy(&v, fRaw + Field(n).Offset + 8 * k, 8);
        return v;
    }
    uint8_t GetByte(int n) const { return fRaw[Field(n).Offset]; }
    // Element k, counted from 0, lies 8 * k bytes behind the field: element 1 of a field at 40
    // goes to 48.
    void SetDbl(int n, int k, double v) { Put(Field(n).Offset + 8 * static_cast<size_t>(k), &v, 8); }

private:
    unsigned char* fRaw;
    size_t fSize;
    std::vector<TModelField> fFields;
};

// ---------------------------------------------------------------- current layout

// File offsets from which a table's fields are present, and the version
// that brought them (fields behind a later gate are appended behind it).
struct TGate {
    // Counted in file bytes, that is the summed widths of the fields before it.
    uint16_t FileOffset;
    int32_t Version;
};

// Offsets and versions must both rise within a list, because the last gate reached wins. In table
// 3 a field starting at file byte 890 has passed 884 and 888 and so needs version 10021. A table
// without a case has no gates and is read in full.
std::vector<TGate> Gates(int table) {
    switch (table) {
        case 3: return {{884, 10018}, {888, 10021}, {941, 10023}, {949, 10024}};
        case 5: return {{55, 10017}};
        case 7: return {{159, 10012}, {165, 10019}};
        case 8: return {{169, 10016}, {185, 10019}, {187, 10027}, {219, 10028}, {228, 10030}};
        case 9: return {{127, 10013}, {128, 10026}, {136, 10027}, {174, 10029}};
        case 10: return {{136, 10027}, {154, 10029}};
        case 12: return {{438, 10015}};
        default: return {};
    }
}

// Values of fields that the file's version does not hold yet.
void CurrentDefaults(int table, int32_t version, int32_t position, TRecordWriter& w) {
    switch (table) {
        case 3:
            if (version < 10018) w.I32(9, -1);
            if (version < 10021) w.I32s({14, 15, 16, 17, 20, 21, 22, 25, 26}, -1);
            // The open project's module comes first; when it is 0 the model's module length is
            // used.
            if (version < 10023) w.Dbl(27, OpenBuildInfo().Module != 0 ? OpenBuildInfo().Module : Model().ModuleLength);
            if (version < 10024) w.I32(18, -1);
            break;
        case 5:
            // Field 1 takes the record's 1-based position, which is different for each record of
            // the table.
            if (version < 10017) w.I32(1, position);
            break;
        case 8:
            if (version < 10028) {
                w.Byte(28, 255);
                w.Dbl(29, 2400.0);
            }
            break;
        case 9:
            if (version < 10027) {
                w.Byte(21, 100);
                w.Byte(24, 100);
                for (int n : {27, 28, 30, 31}) w.Byte(n, 1);
            }
            break;
        case 10:
            if (version < 10027) {
                w.Byte(21, 100);
                w.Byte(24, 100);
            }
            break;
        case 13:
            // 10011 to 10024 stored the region kind one lower (62 for 63).
            if (version >= 10011 && version <= 10024 && w.GetByte(3) == 62) w.Byte(3, 63);
            break;
        default: break;
    }
}

// Reads the fields of one record in the current layout; returns the bytes used.
size_t ReadCurrentRecord(TByteReader& r, int table, int32_t version, unsigned char* raw, size_t recSize) {
    auto gates = Gates(table);
    size_t fileOff = 0;
    for (auto f : RoofFileFields(table)) {
        int32_t need = 0;
        for (auto g : gates)
            if (fileOff >= g.FileOffset) need = g.Version;
        // Gates rise with the offset, so the fields behind the first one that is too new are too
        // new as well. With table 3 and version 10022 reading ends once fileOff reaches 941, where
        // 10023 is needed.
        if (version < need) break;
        // This write goes to raw directly and does not pass through TRecordWriter::Put, so it
        // needs its own bounds check.
        if (size_t(f.Offset) + f.Width > recSize) throw TRoofDamage{"内部エラー"};
        r.Read(raw + f.Offset, f.Width);
        fileOff += f.Width;
    }
    return fileOff;
}

// ---------------------------------------------------------------- older layout

// One step of a record layout before version 10011: source kind, target
// field, value count and the version that brought it.
struct TOldOp {
    char Src;  // 'b' byte, 's' text, 'i' 32-bit, 'h' 16-bit, 'd' double, 'x' raw bytes, '*' table 1's split value
    uint8_t Field;
    // Number of values for 'i' and number of bytes for 'x'. Being a byte it holds at most 255.
    uint8_t Count;
    // 0 means the step applies to every version of the older layout.
    int32_t From;
};

// Short constructors for the lists below: f is the target field, n the count and from the first
// version that stores the value.
constexpr TOldOp B(int f, int32_t from = 0) { return {'b', uint8_t(f), 1, from}; }
constexpr TOldOp S(int f) { return {'s', uint8_t(f), 1, 0}; }
constexpr TOldOp I(int f, int n = 1, int32_t from = 0) { return {'i', uint8_t(f), uint8_t(n), from}; }
constexpr TOldOp H(int f) { return {'h', uint8_t(f), 1, 0}; }
constexpr TOldOp Dd(int f, int32_t from = 0) { return {'d', uint8_t(f), 1, from}; }
// n counts bytes here. X(27, 12, 10006) copies 12 bytes to the place of field 27, whatever the
// width of that field.
constexpr TOldOp X(int f, int n, int32_t from) { return {'x', uint8_t(f), uint8_t(n), from}; }

// The order of the entries is the order of the bytes in the file and the numbers are the targets,
// so moving an entry changes how everything behind it is read. Later additions stand at the end
// with their version. I(22, 102) in table 2 takes 102 values, 408 bytes, and stores them as
// doubles.
std::vector<TOldOp> OldLayout(int table) {
    switch (table) {
        case 1:
            return {B(1), B(2), B(4), S(5), B(6), B(7), B(8), B(9), B(10), I(11), I(12), {'*', 13, 1, 0},
                    I(14), H(15), H(16), I(17, 4), I(3)};
        case 2:
            return {B(1), B(3), S(4), B(5), I(6, 8), H(14), H(15), I(16), I(17), I(18), B(19), B(20), I(21),
                    I(22, 102), I(2)};
        case 3:
            return {B(1), B(3), S(4), B(5), B(6), B(7), H(8), Dd(10), Dd(11), Dd(12), Dd(13), I(28), I(29, 102), I(2)};
        case 5: return {B(2), B(4), B(5), I(8), I(9), I(6), I(10), I(11), I(7), I(3)};
        case 6: return {B(1), B(3), S(4), B(5), H(6), Dd(7), Dd(8), Dd(9), Dd(10), I(11), I(12, 102), I(2)};
        case 7:
            return {I(1), B(2), B(3), S(5), I(6), I(7), I(8), I(10), I(11), H(12), I(13), I(14), I(17), I(18),
                    B(19), B(20), B(22), B(23), B(24), I(25), I(26), I(33, 2), I(4), B(21), Dd(9, 10004),
                    X(27, 12, 10006), B(28, 10008), B(29, 10009), I(15, 1, 10010), I(16, 1, 10010)};
        case 8:
            return {I(1),  B(2),  B(4),  B(5),  S(6),  I(7),  I(8),  I(9),     I(11),    I(12),        I(13), I(14),
                    B(15), B(16), I(17), I(18), B(19), B(20), I(21), I(22), I(36, 4), I(37, 4), I(3), Dd(10, 10004),
                    B(23, 10006)};
        case 9:
            return {I(1),  B(2),  B(4),  B(6),  S(7),  I(8),  I(9),  I(10), H(11), I(13),
                    I(14), I(15), I(16), I(17), I(18), B(19), I(33, 4), I(3), Dd(12, 10004)};
        case 10:
            return {B(2),  B(4),  B(5),  B(6),  S(7),  I(8),  I(9),  I(10),    H(11), I(13),          I(14),
                    I(15), I(16), I(17), I(18), I(19), B(20), I(27, 4), I(3), I(1, 1, 10004), Dd(12, 10004)};
        case 11: return {B(1), B(3), B(4), B(5), I(6), B(7), S(8), S(9), I(10), I(11), I(12, 4), I(13, 4), I(2)};
        case 12:
            return {B(2),  B(4),  B(5),  B(6),  B(7),  S(8),  I(10), I(11),     I(12), I(9),          H(13),
                    H(14), I(15), I(16), I(17), B(18), B(19), B(20), S(22), I(23, 42), I(3), I(1, 1, 10007)};
        case 13: return {B(1), B(3), B(4), S(5), B(6), B(7), I(8, 102), I(2)};
        case 14: return {B(1), B(2), S(4), S(5), H(6), I(8), I(9), I(10), B(11), I(12, 22), I(13, 4), I(3), Dd(7, 10004)};
        case 15: return {B(1), B(2), H(4), I(5), I(6, 2), I(3)};
        case 16: return {B(1), H(3), I(4), I(5), I(6, 4), I(2)};
        case 17: return {B(1), B(2), S(4), H(5), H(6), I(7, 2), I(3)};
        // Table 18 needs no list, because ReadTable and RequiredRecordBytes treat it in the
        // current layout at every version.
        default: return {};
    }
}

// A 32-bit or 16-bit value into a field: converted to a double when the
// field is one, else kept as an integer of the field's width.
void PutInteger(TRecordWriter& w, int field, int64_t v, int count, int k) {
    TModelField f = w.Field(field);
    if (count > 1 || f.Width >= 8) {
        w.SetDbl(field, k, static_cast<double>(v));
    } else if (f.Width == 4) {
        int32_t x = static_cast<int32_t>(v);
        w.Put(f.Offset, &x, 4);
    } else if (f.Width == 2) {
        int16_t x = static_cast<int16_t>(v);
        w.Put(f.Offset, &x, 2);
    } else {
        uint8_t x = static_cast<uint8_t>(v);
        w.Put(f.Offset, &x, 1);
    }
}

// Runs the table's steps in order, each taking bytes from r, and then fills in what the version
// lacks. The second part uses fields the first has written, so it must stay behind the loop.
// Fields with neither a step nor a default keep the zero they began with.
void ReadOldRecord(TByteReader& r, int table, int32_t version, int32_t position, TRecordWriter& w) {
    for (const TOldOp& op : OldLayout(table)) {
        // A step the version lacks takes no input, so the next step starts at the right byte.
        if (version < op.From) continue;
        TModelField f = w.Field(op.Field);
        switch (op.Src) {
            case 'b': {
                uint8_t v;
                r.Read(&v, 1);
                w.Put(f.Offset, &v, 1);
                break;
            }
            case 's':
            case 'x': {
                // The length of a text comes from the record in memory, so changing the width of
                // such a field would also change how old files are read.
                size_t n = op.Src == 's' ? f.Width : op.Count;
                std::vector<unsigned char> tmp(n);
                r.Read(tmp.data(), n);
                w.Put(f.Offset, tmp.data(), n);
                break;
            }
            case 'd': {
                double v = r.F64();
                w.Put(f.Offset, &v, 8);
                break;
            }
            case 'i':
                for (int k = 0; k < op.Count; ++k) PutInteger(w, op.Field, r.I32(), op.Count, k);
                break;
            case 'h': PutInteger(w, op.Field, r.I16(), 1, 0); break;
            case '*': {
                // The two values of f13: stored as two from 10005, before as one
                // value placed by the value kind f10.
                if (version >= 10005) {
                    w.SetDbl(13, 0, r.I32());
                    w.SetDbl(13, 1, r.I32());
                    break;
                }
                // Field 10 is filled by an earlier step, so B(10) must stand before '*' in the
                // list. A stored 500 gives the pair 500, 0 for kind 3 and 0, 500 for kinds 1 and
                // 2; kinds 2 and 3 then become kind 0. For another kind both values are 0.
                double v = r.I32();
                uint8_t kind = w.GetByte(10);
                double a = 0, b = 0;
                if (kind == 1) b = v;
                else if (kind == 2) b = v, w.Byte(10, 0);
                else if (kind == 3) a = v, w.Byte(10, 0);
                w.SetDbl(13, 0, a);
                w.SetDbl(13, 1, b);
                break;
            }
            default: break;
        }
    }
    switch (table) {
        case 1:
            // Before 10003 a record of kind 1 had its value in field 11. It moves to the second
            // element of field 13, replacing what the '*' step put there, and field 11 is cleared.
            if (version < 10003 && w.GetByte(10) == 1) {
                w.SetDbl(13, 1, w.GetDbl(11));
                w.Dbl(11, 0);
            }
            break;
        // The old list of table 5 has no step for field 1, so no version test is needed.
        case 5: w.I32(1, position); break;
        case 7:
            if (version < 10010) {
                w.Dbl(15, w.GetDbl(17));
                w.Dbl(16, w.GetDbl(18));
            }
            // These two fields were read by steps without a version; the bytes had to be consumed
            // to keep the position, and the values are then replaced by 0.
            if (version < 10002) w.I32s({25, 26}, 0);
            break;
        case 8:
            if (version < 10002) w.I32s({21, 22}, 0);
            break;
        case 10:
            if (version < 10004) w.I32(1, position);
            break;
        case 12:
            if (version < 10007) w.I32(1, position);
            break;
        default: break;
    }
}

// Bytes a record of the version holds at least, so that counts from a file
// can be checked before any table is grown.
size_t RequiredRecordBytes(int table, int32_t version) {
    size_t n = 0;
    if (version < 10011 && table != 18) {
        auto fields = ModelFields(table);
        for (const TOldOp& op : OldLayout(table)) {
            if (version < op.From) continue;
            switch (op.Src) {
                case 'b': n += 1; break;
                case 's': n += fields.at(size_t(op.Field - 1)).Width; break;
                case 'x': n += op.Count; break;
                case 'd': n += 8; break;
                case 'i': n += 4u * op.Count; break;
                case 'h': n += 2; break;
                case '*': n += version >= 10005 ? 8 : 4; break;
                default: break;
            }
        }
        return n;
    }
    // n doubles as the running file offset here, as fileOff does in ReadCurrentRecord.
    auto gates = Gates(table);
    for (auto f : RoofFileFields(table)) {
        int32_t need = 0;
        for (auto g : gates)
            if (n >= g.FileOffset) need = g.Version;
        if (version < need) break;
        n += f.Width;
    }
    return n;
}

// ---------------------------------------------------------------- tables

template <class Table>
void ReadTable(TByteReader& r, Table& t, int table, int32_t version) {
    using Rec = std::remove_cvref_t<decltype(t[1])>;
    // A section starts with its record count and record size. The version decides which fields are
    // read, while the stored size is the step from one record to the next.
    int32_t count = r.I32();
    int32_t size = r.I32();
    std::string where = "屋根データの表" + std::to_string(table);
    if (count < 0 || size < 0) throw TRoofDamage{where + "の件数またはレコード長が負です"};
    // The product is formed in 64 bits so that it cannot wrap: 100000 records of 50000 bytes make
    // 5000000000, more than 32 bits hold.
    if (count > 0 && int64_t(count) * size > int64_t(r.Left()))
        throw TRoofDamage{where + "がファイルの残りより長いと記録されています"};
    // A record size of 0 would pass the test above at any count. The least size the version needs
    // stops it before the table grows.
    if (count > 0 && size_t(size) < RequiredRecordBytes(table, version))
        throw TRoofDamage{where + "のレコード長が短すぎます"};
    t.SetCapacity(count);
    t.SetCount(count);
    bool old = version < 10011 && table != 18;
    for (int32_t i = 1; i <= count; ++i) {
        size_t start = r.Pos();
        // A fresh zeroed record for each pass, so fields the file lacks are 0 and nothing carries
        // over from the record before.
        Rec rec{};
        auto* raw = reinterpret_cast<unsigned char*>(&rec);
        TRecordWriter w(raw, sizeof rec, table);
        size_t used;
        if (old) {
            ReadOldRecord(r, table, version, i, w);
            used = r.Pos() - start;
        } else {
            used = ReadCurrentRecord(r, table, version, raw, sizeof rec);
            CurrentDefaults(table, version, i, w);
        }
        // A record that used more than its stored size has taken bytes belonging to the next one.
        if (used > size_t(size)) throw TRoofDamage{where + "のレコード長が短すぎます"};
        t[i] = rec;
        // Steps by the stored size and not by used, which passes over bytes behind the known
        // fields.
        r.Seek(start + size_t(size));
    }
}

// Table 4: the shown byte of each roof face, no count of its own.
void ReadShownFlags(TByteReader& r, TRecordTable<TRoofFaceRec, Byte>& faces) {
    // Read even when there are no faces, because the size is stored in any case and the next
    // section follows it.
    int32_t size = r.I32();
    if (faces.Count() > 0 && (size < 1 || int64_t(size) * faces.Count() > int64_t(r.Left())))
        throw TRoofDamage{"屋根データの表4(屋根面見隠)が壊れています"};
    for (int32_t i = 1; i <= faces.Count(); ++i) {
        size_t start = r.Pos();
        Byte b;
        r.Read(&b, 1);
        faces.Par(i) = b;
        // An entry may be wider than one byte; the first is the flag and the rest is passed over.
        r.Seek(start + size_t(size));
    }
}

// The incline-ceiling block into a scratch list; a damaged block is a
// damaged file.
void ReadInclineBlock(TByteReader& r, const std::string& bytes, TList_InclineCeilling& out) {
    // The list loads from a stream, so the image is wrapped in one set to r's position. Afterwards
    // r is moved to where the stream stopped, which keeps the two in step.
    TMemoryStream s(bytes);
    s.SetPosition(Int64(r.Pos()));
    try {
        out.LoadFromStream(s);
    } catch (const EStreamError&) {
        throw TRoofDamage{"勾配天井のデータが壊れています"};
    }
    r.Seek(size_t(s.Position()));
}

// A table section in the current layout: count, record size, then each
// record's fields in file order.
template <class Table>
void WriteTable(TStream& s, const Table& t, int table) {
    auto fields = RoofFileFields(table);
    s.WriteInt32(t.Count());
    // Must equal the summed widths of the fields written below, since ReadTable steps by it.
    s.WriteInt32(RoofRecordSize(table));
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const auto rec = t[i];
        const auto* raw = reinterpret_cast<const unsigned char*>(&rec);
        // Writing field by field keeps padding bytes of the record in memory out of the file.
        for (auto f : fields) s.WriteBuffer(raw + f.Offset, f.Width);
    }
}

template <class Table, class Keep>
void KeepOnly(Table& t, Keep keep) {
    // Runs from the end, so a deletion does not change the index of a record still to be tested.
    for (int32_t i = t.Count(); i >= 1; --i)
        if (!keep(t[i])) t.DeleteAt(i);
    t.SetCapacity(t.Count());
}

}  // namespace

bool RoofDataExists(std::string_view Folder) {
    return !Folder.empty() && FileExists(std::string(Folder) + "/" + cRoofDataFileName);
}

// Bytes of another kind, an empty image included, give cRoofReadNotRead; once the header is
// recognised, a failure gives cRoofReadDamaged. Detail is written on failure alone.
Byte ReadRoofDataBytes(const std::string& Bytes, Integer& Version, std::string* Detail) {
    Version = 0;
    TDataFileHeaderInfo info;
    THeaderCheck check =
        ReadDataFileHeader(TDataFileKind::Roof, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size(), info);
    if (check == THeaderCheck::Foreign) {
        if (Detail) *Detail = Bytes.empty() ? "ファイルが空です" : "屋根データのファイルではありません";
        return cRoofReadNotRead;
    }
    if (check == THeaderCheck::BadVersion) {
        if (Detail) *Detail = "版数が数字ではありません";
        return cRoofReadDamaged;
    }
    int32_t version = info.version;
    TRoofTableSet t;
    TList_InclineCeilling incline;
    // The scratch list replaces the model's list below, so it takes over the last id first. With a
    // file older than 10022 it stays empty but still carries that id.
    incline.LastId = Model().Lists.InclineCeilling.LastId;
    try {
        if (Bytes.size() < cDataFileHeaderSize) throw TRoofDamage{"ヘッダーが途中で終わっています"};
        TByteReader r(Bytes);
        r.Seek(cDataFileHeaderSize);
        // The visiting order of ForEachRoofTable is the order of the sections in the file, and
        // RoofDataImage relies on the same walk.
        ForEachRoofTable(t, [&](auto& table, int n) {
            ReadTable(r, table, n, version);
            // Chosen by type at compile time, because the flags follow the roof faces directly and
            // ReadShownFlags takes no other table type.
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(table)>, decltype(t.RoofFaces)>)
                ReadShownFlags(r, table);
        });
        if (version >= 10022) ReadInclineBlock(r, Bytes, incline);
        if (std::string why = RoofDataValueRefusal(t, incline); !why.empty()) throw TRoofDamage{why};
    } catch (const TRoofDamage& d) {
        if (Detail) *Detail = d.why;
        return cRoofReadDamaged;
    } catch (const EByteRangeError& e) {
        if (Detail) *Detail = e.Message();
        return cRoofReadDamaged;
    }

    // Without the records of table 1 nothing that hangs on them is kept:
    // only the struts, ridge beams and purlins (with the ceilings) remain.
    if (t.Keta.Count() == 0) {
        ForEachRoofTable(t, [](auto& table, int n) {
            if (n != 7 && n != 8) table.Clear();  // struts and framing members stay
        });
        KeepOnly(t.Rosu, [](const TRosuRec& m) { return m.Kind == kKindMunagi || m.Kind == kKindMoya; });
    }

    BuildingModel& m = Model();
    // The model changes from here on. The recount comes after the move because it counts the new
    // records.
    m.RoofTables() = std::move(t);
    m.Lists.InclineCeilling = std::move(incline);
    RecountRoofTableKinds(m);
    // Set last, so that Version stays 0 on the other ways out.
    Version = version;
    return cRoofReadOk;
}

Byte ReadRoofData(Integer& Version, std::string* Detail) {
    Version = 0;
    if (!RoofDataExists(gDataDir)) return cRoofReadNotRead;
    const std::string path = gDataDir + "/" + cRoofDataFileName;
    std::string bytes;
    try {
        bytes = LoadFileBytes(path);
    } catch (const EFOpenError& e) {
        if (Detail) *Detail = e.Message();
        return cRoofReadCannotOpen;
    } catch (const EStreamError& e) {
        if (Detail) *Detail = e.Message();
        return cRoofReadDamaged;
    }
    const Byte code = ReadRoofDataBytes(bytes, Version, Detail);
    // A damaged file is named in front of what the reader found.
    if (code == cRoofReadDamaged && Detail) *Detail = path + (Detail->empty() ? "" : "\n" + *Detail);
    return code;
}

std::string RoofDataImage() {
    BuildingModel& m = Model();
    // Must run before the tables are written, or the file would hold the saved heights of an
    // earlier write.
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TTukaRec r = m.Tuka[i];
        r.SavedZ1 = r.Z1;
        r.SavedZ2 = r.Z2;
        m.Tuka[i] = r;
    }
    TDataFileHeader h = MakeDataFileHeader(TDataFileKind::Roof, cRoofDataVersion);
    TMemoryStream s;
    s.WriteBuffer(h.data(), Int64(h.size()));
    ForEachRoofTable(m.RoofTables(), [&](const auto& table, int n) {
        WriteTable(s, table, n);
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(table)>, std::remove_cvref_t<decltype(m.RoofFaces)>>) {
            // Entry size 1 and then one byte per face, as ReadShownFlags expects them right behind
            // the faces.
            s.WriteInt32(1);
            for (int32_t i = 1; i <= table.Count(); ++i) s.WriteUInt8(table.Par(i));
        }
    });
    // Needs no version test, as the version written is past 10022. It stands behind the tables,
    // where the reader looks for it.
    m.Lists.InclineCeilling.SaveToStream(s);
    return s.Bytes();
}

ShortInt WriteRoofData(std::string* Detail) {
    if (gDataDir.empty()) return cRoofWriteCannotOpen;
    // The image is complete before the file is touched, so a failure while building it leaves the
    // old file alone.
    std::string image = RoofDataImage();
    try {
        SaveFileBytes(gDataDir + "/" + cRoofDataFileName, image);
    } catch (const EFCreateError& e) {
        if (Detail) *Detail = e.Message();
        return cRoofWriteCannotOpen;
    } catch (const EStreamError& e) {
        if (Detail) *Detail = e.Message();
        return cRoofWriteFailed;
    } catch (const EInOutError& e) {
        if (Detail) *Detail = e.Message();
        return cRoofWriteFailed;
    }
    return cRoofWriteOk;
}

void RecountRoofTableKinds(BuildingModel& Building) { RecountAllRoofKinds(Building); }
