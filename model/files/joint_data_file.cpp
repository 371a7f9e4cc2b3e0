#include "model/files/joint_data_file.h"

#include <cstring>
#include <type_traits>
#include <vector>

#include "core/data_file_header.h"
#include "core/program_paths.h"
#include "model/access/element_address.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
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

// ---- writing ----

class TWriter {
public:
    explicit TWriter(std::string& out) : fOut(out) {}
    template <class T>
    void Put(T v) {
        static_assert(std::is_trivially_copyable_v<T>);
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));  // little-endian host
        fOut.append(b, sizeof(T));
    }
    void I32(Integer v) { Put<int32_t>(v); }
    void U32(Cardinal v) { Put<uint32_t>(v); }
    void U8(Byte v) { Put<uint8_t>(v); }
    void R(Double v) { Put<double>(v); }
    void Pt(const TPoint2D& p) {
        R(p.X);
        R(p.Y);
    }
    size_t Size() const { return fOut.size(); }

private:
    std::string& fOut;
};

// Each record must come out at exactly the size written in front of it.
void CheckRecordSize(size_t start, const TWriter& w, Integer size) {
    if (w.Size() - start != static_cast<size_t>(size)) throw EAssertionFailed("KanaData record size");
}

void WriteAnkBolt(TWriter& w, const TAnkBoltRec& r) {
    w.I32(r.Owner);
    w.I32(r.ID);
    w.U8(r.Mark);
    w.R(r.X);
    w.R(r.Y);
    w.U32(r.Flags);
    w.I32(r.TypeCode);
    w.R(r.Washer);
    w.R(r.Embedment);
    w.U8(r.Hook);
}

void WriteHiuchi(TWriter& w, const THiuchiRec& r) {
    w.I32(r.MasterCode);
    w.U8(r.Mark);
    w.U8(r.Floor);
    w.R(r.Width);
    w.R(r.Depth2);
    w.R(r.Drop);
    for (size_t k = 0; k < 5; ++k) w.Pt(r.Outline.get(k));
    w.I32(r.JointNo1);
    w.I32(r.JointNo2);
    w.U8(r.Counterbore1);
    w.U8(r.Counterbore2);
    TSegment2D line = r.Line;
    w.Pt(line.P1);
    w.Pt(line.P2);
    w.U32(r.Flags);
    w.I32(r.ID);
    w.R(r.Length);
    w.U8(r.Finish);
    w.R(r.Angle1);
    w.R(r.Angle2);
    w.U32(r.EndFlags1);
    w.U32(r.EndFlags2);
}

void WriteKana(TWriter& w, const TKanaRec& r) {
    w.U8(r.Mark);
    w.U8(r.Byte1);
    w.I32(r.JointNo);
    w.U8(r.Code);
    for (size_t k = 0; k < 7; ++k) w.R(r.Values.get(k));
    w.R(r.Real145);
    w.R(r.Real153);
    w.R(r.Real161);
    w.I32(r.Int2);
    w.I32(PackOfsIdForStream(r.Partner));
    w.I32(r.SizeIndex);
    w.I32(r.Index2);
    w.U8(r.Byte79);
    w.R(r.Real80);
    w.R(r.Real88);
    w.I32(r.Partner);
    w.I32(r.SubCount);
    for (size_t k = 0; k < 5; ++k) {
        TKanaSubEntry e = r.Subs.get(k);
        w.U8(e.Kind);
        w.R(e.Value);
    }
}

void WriteShikuEnd(TWriter& w, const TShikuEndRec& r) {
    w.U8(r.Mark);
    w.U8(r.End);
    w.I32(PackOfsIdForStream(r.Member));
    for (size_t k = 0; k < 6; ++k) w.I32(PackOfsIdForStream(r.Partner.get(k)));
    for (size_t k = 0; k < 6; ++k) w.U8(r.InUse.get(k));
    for (size_t k = 0; k < 6; ++k) w.U8(r.BoltKind.get(k));
    for (size_t k = 0; k < 6; ++k) w.U8(r.OwnCounterbore.get(k));
    for (size_t k = 0; k < 6; ++k) w.U8(r.PartnerCounterbore.get(k));
    for (size_t k = 0; k < 6; ++k) w.R(r.Height.get(k));
    for (size_t k = 0; k < 6; ++k) w.I32(r.NameCode.get(k));
    w.U32(r.Flags);
    w.R(r.CoreOffset);
    for (size_t k = 6; k < 8; ++k) {
        w.I32(PackOfsIdForStream(r.Partner.get(k)));
        w.U8(r.InUse.get(k));
        w.U8(r.BoltKind.get(k));
        w.U8(r.OwnCounterbore.get(k));
        w.U8(r.PartnerCounterbore.get(k));
        w.R(r.Height.get(k));
        w.I32(r.NameCode.get(k));
    }
    for (size_t k = 0; k < 8; ++k) w.I32(r.BoltCode.get(k));
    w.I32(r.Member);
    for (size_t k = 0; k < 8; ++k) w.I32(r.Partner.get(k));
}

void WriteBolt(TWriter& w, const TBoltRec& r) {
    w.U32(r.Flags);
    w.U8(r.Side);
    w.I32(PackOfsIdForStream(r.Host));
    w.U8(r.Code);
    for (size_t k = 0; k < 6; ++k) w.R(r.Params.get(k));
    w.R(r.X);
    w.R(r.Y);
    w.I32(r.BoltNo);
    w.I32(r.Host);
}

template <class T, class P, class F>
void WriteSection(TWriter& w, const TRecordTable<T, P>& t, Integer size, F&& write) {
    w.I32(t.Count());
    w.I32(size);
    for (int32_t i = 1; i <= t.Count(); ++i) {
        size_t start = w.Size();
        write(w, t[i]);
        CheckRecordSize(start, w, size);
    }
}

// ---- reading ----

// Records are read inside their stored size; reading past it means the
// record is shorter than its version's form: the file is damaged.
TPoint2D Pt(TByteReader& r) {
    TPoint2D p;
    p.X = r.F64();
    p.Y = r.F64();
    return p;
}
TPoint2D IntPt(TByteReader& r) {
    TPoint2D p;
    p.X = r.I32();
    p.Y = r.I32();
    return p;
}

Integer Unpack(Integer v) {
    try {
        return UnpackOfsId(v);
    } catch (const EIntOverflow&) {
        Damaged();
    }
}

void ReadAnkBolt(TByteReader& r, Integer N, TAnkBoltRec& a) {
    a.Owner = r.I32();
    a.ID = r.I32();
    a.Mark = r.U8();
    if (N < cVerCurrentForms) {
        TPoint2D p = IntPt(r);
        a.X = p.X;
        a.Y = p.Y;
        a.Flags = r.U32();
        return;  // type, washer, embedment and hook stay 0
    }
    a.X = r.F64();
    a.Y = r.F64();
    a.Flags = r.U32();
    a.TypeCode = -1;
    a.Washer = 4500;
    a.Embedment = 25000;
    a.Hook = 255;
    if (N >= cVerAnkType) {
        a.TypeCode = r.I32();
        a.Washer = r.F64();
    }
    if (N >= cVerAnkEmbedment) a.Embedment = r.F64();
    if (N >= cVerAnkHook) a.Hook = r.U8();
}

void ReadHiuchi(TByteReader& r, Integer N, Integer position, THiuchiRec& h) {
    h.MasterCode = r.I32();
    h.Mark = r.U8();
    h.Floor = r.U8();
    TSegment2D line;
    if (N < cVerCurrentForms) {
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
        return;
    }
    h.Width = r.F64();
    h.Depth2 = r.F64();
    h.Drop = r.F64();
    for (size_t k = 0; k < 5; ++k) h.Outline.set(k, Pt(r));
    h.JointNo1 = r.I32();
    h.JointNo2 = r.I32();
    h.Counterbore1 = r.U8();
    h.Counterbore2 = r.U8();
    line.P1 = Pt(r);
    line.P2 = Pt(r);
    h.Line = line;
    h.Flags = r.U32();
    h.ID = r.I32();
    h.Length = r.F64();
    h.Finish = r.U8();
    h.Angle1 = r.F64();
    h.Angle2 = r.F64();
    if (N >= cVerHiuchiInts) {
        h.EndFlags1 = r.U32();
        h.EndFlags2 = r.U32();
    }
}

void ReadKana(TByteReader& r, Integer N, TKanaRec& k) {
    k.Mark = r.U8();
    k.Byte1 = r.U8();
    k.JointNo = r.I32();
    k.Code = r.U8();
    if (N < cVerCurrentForms) {
        for (size_t i = 0; i < 6; ++i) k.Values.set(i, r.I32());
        k.Real145 = r.I32();
        k.Real153 = r.I32();
        k.Real161 = r.I32();
        k.Int2 = r.I32();
        k.Partner = r.I32();
        return;  // size and second index stay 0
    }
    size_t reals = N >= cVerKanaSeventh ? 7 : 6;
    for (size_t i = 0; i < reals; ++i) k.Values.set(i, r.F64());
    k.Real145 = r.F64();
    k.Real153 = r.F64();
    k.Real161 = r.F64();
    k.Int2 = r.I32();
    Integer packed = r.I32();
    k.SizeIndex = -1;
    k.Index2 = -1;
    if (N >= cVerKanaIndexes) {
        k.SizeIndex = r.I32();
        k.Index2 = r.I32();
    }
    if (N >= cVerKana79) {
        k.Byte79 = r.U8();
        k.Real80 = r.F64();
        k.Real88 = r.F64();
    }
    k.Partner = N >= cVerRawAddresses ? r.I32() : Unpack(packed);
    if (N >= cVerKanaSubs) {
        k.SubCount = r.I32();
        for (size_t i = 0; i < 5; ++i) {
            TKanaSubEntry e;
            e.Kind = r.U8();
            e.Value = r.F64();
            k.Subs.set(i, e);
        }
    }
}

void ReadShikuEnd(TByteReader& r, Integer N, TShikuEndRec& s) {
    s.Mark = r.U8();
    s.End = r.U8();
    if (N < cVerCurrentForms) {
        s.Member = r.I32();
        for (size_t k = 0; k < 6; ++k) s.Partner.set(k, r.I32());
        for (size_t k = 0; k < 6; ++k) s.InUse.set(k, r.U8());
        for (size_t k = 0; k < 6; ++k) s.BoltKind.set(k, r.U8());
        for (size_t k = 0; k < 6; ++k) s.OwnCounterbore.set(k, r.U8());
        for (size_t k = 0; k < 6; ++k) s.PartnerCounterbore.set(k, r.U8());
        for (size_t k = 0; k < 6; ++k) s.Height.set(k, r.I32());
        for (size_t k = 0; k < 6; ++k) s.NameCode.set(k, r.I32());
        s.Flags = r.U32();
        return;  // bolt master codes stay 0
    }
    Integer member = r.I32();
    std::array<Integer, 8> partners{};
    for (size_t k = 0; k < 6; ++k) partners[k] = r.I32();
    for (size_t k = 0; k < 6; ++k) s.InUse.set(k, r.U8());
    for (size_t k = 0; k < 6; ++k) s.BoltKind.set(k, r.U8());
    for (size_t k = 0; k < 6; ++k) s.OwnCounterbore.set(k, r.U8());
    for (size_t k = 0; k < 6; ++k) s.PartnerCounterbore.set(k, r.U8());
    for (size_t k = 0; k < 6; ++k) s.Height.set(k, r.F64());
    for (size_t k = 0; k < 6; ++k) s.NameCode.set(k, r.I32());
    s.Flags = r.U32();
    if (N >= cVerCoreOffset) s.CoreOffset = r.F64();
    if (N >= cVerSlots67) {
        for (size_t k = 6; k < 8; ++k) {
            partners[k] = r.I32();
            s.InUse.set(k, r.U8());
            s.BoltKind.set(k, r.U8());
            s.OwnCounterbore.set(k, r.U8());
            s.PartnerCounterbore.set(k, r.U8());
            s.Height.set(k, r.F64());
            s.NameCode.set(k, r.I32());
        }
        for (size_t k = 0; k < 8; ++k) s.BoltCode.set(k, r.I32());
    } else {
        for (size_t k = 0; k < 8; ++k) s.BoltCode.set(k, -1);
    }
    if (N >= cVerRawAddresses) {
        s.Member = r.I32();
        for (size_t k = 0; k < 8; ++k) s.Partner.set(k, r.I32());
    } else {
        s.Member = Unpack(member);
        for (size_t k = 0; k < 8; ++k) s.Partner.set(k, Unpack(partners[k]));
    }
}

void ReadBolt(TByteReader& r, Integer N, Integer position, TBoltRec& b) {
    b.Flags = r.U32();
    b.Side = r.U8();
    if (N < cVerCurrentForms) {
        b.Host = r.I32();
        b.Code = r.U8();
        for (size_t k = 0; k < 6; ++k) b.Params.set(k, r.I32());
        b.X = r.I32();
        b.Y = r.I32();
        b.BoltNo = N >= cVerBoltNo ? r.I32() : position;
        return;
    }
    Integer packed = r.I32();
    b.Code = r.U8();
    for (size_t k = 0; k < 6; ++k) b.Params.set(k, r.F64());
    b.X = r.F64();
    b.Y = r.F64();
    b.BoltNo = r.I32();
    b.Host = N >= cVerRawAddresses ? r.I32() : Unpack(packed);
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

std::string BuildKanaDataBytes() {
    BuildingModel& m = Model();
    std::string out;
    TDataFileHeader h = MakeDataFileHeader(TDataFileKind::Kana);
    out.append(reinterpret_cast<const char*>(h.data()), h.size());
    TWriter w(out);
    WriteSection(w, m.AnkBolts, cAnkBoltSize, WriteAnkBolt);
    WriteSection(w, m.Hiuchi, cHiuchiSize, WriteHiuchi);
    WriteSection(w, m.Kana, cKanaSize, WriteKana);
    WriteSection(w, m.ShikuEnds, cShikuEndSize, WriteShikuEnd);
    WriteSection(w, m.Bolts, cBoltSize, WriteBolt);
    TMemoryStream plates;
    gTanzakuList.SaveToStream(plates);
    out += plates.Bytes();
    return out;
}

void ReadKanaDataBytes(const std::string& bytes, Integer& Version) {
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
    BuildingModel& m = Model();
    TRecordTable<TAnkBoltRec> ank{m.AnkBolts.Growth()};
    TRecordTable<THiuchiRec> hiuchi{m.Hiuchi.Growth()};
    TRecordTable<TKanaRec> kana{m.Kana.Growth()};
    TRecordTable<TShikuEndRec> shiku{m.ShikuEnds.Growth()};
    TRecordTable<TBoltRec> bolts{m.Bolts.Growth()};
    TList_Tanzaku plates;

    TSectionReader s(bytes, cDataFileHeaderSize);
    try {
        s.Read(ank, [N](TByteReader& r, Integer, TAnkBoltRec& a) { ReadAnkBolt(r, N, a); });
        s.Read(hiuchi, [N](TByteReader& r, Integer i, THiuchiRec& h) { ReadHiuchi(r, N, i, h); });
        s.Read(kana, [N](TByteReader& r, Integer, TKanaRec& k) { ReadKana(r, N, k); });
        s.Read(shiku, [N](TByteReader& r, Integer, TShikuEndRec& e) { ReadShikuEnd(r, N, e); });
        s.Read(bolts, [N](TByteReader& r, Integer i, TBoltRec& b) { ReadBolt(r, N, i, b); });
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

    m.AnkBolts = std::move(ank);
    m.Hiuchi = std::move(hiuchi);
    m.Kana = std::move(kana);
    m.ShikuEnds = std::move(shiku);
    m.Bolts = std::move(bolts);
    gTanzakuList.TakeFrom(plates);
    Version = N;
}

namespace {

std::string KanaDataPath() { return IncludeTrailingPathDelimiter(gDataDir) + cKanaDataFileName; }

}  // namespace

void SaveKanaData() {
    if (gDataDir.empty()) throw EInOutError("プロジェクトのフォルダが決まっていないため仕口データを保存できません。");
    SaveFileBytes(KanaDataPath(), BuildKanaDataBytes());
}

void LoadKanaData(Integer& Version) {
    Version = 0;
    if (gDataDir.empty() || !FileExists(KanaDataPath())) {
        BuildingModel& m = Model();
        m.AnkBolts.Clear();
        m.Hiuchi.Clear();
        m.Kana.Clear();
        m.ShikuEnds.Clear();
        m.Bolts.Clear();
        gTanzakuList.Clear();
        return;
    }
    ReadKanaDataBytes(LoadFileBytes(KanaDataPath()), Version);
}
