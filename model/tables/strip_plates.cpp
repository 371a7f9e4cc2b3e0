/*
 * Keeps strip plate joints in a list and moves them to and from a versioned binary stream. A list
 * section is a count, a record size and the records; the list reader checks both numbers against
 * the bytes left, lets each record read itself, then jumps ahead by the announced size.
 * RecordSize, the record reader and the record writer describe one layout and have to change
 * together.
 */
#include "model/tables/strip_plates.h"

#include <string>

#include "model/tables/element_bases.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

namespace {

constexpr Integer cFacesFrom = 10010;  // faces and counterbores when Version > this
constexpr Integer cRawFrom = 10014;    // raw member addresses when Version > this

}  // namespace

TTanzaku::TTanzaku() = default;

// The sum follows the read order field by field: 51 bytes up to version 10010, 57 from 10011 and
// 65 from 10015. The last must equal StreamSize, which the list writer announces.
int32_t TTanzaku::RecordSize(Integer Version) {
    int32_t n = 4 + 4 + 1 + 4 + 1 + 1 + 12 + 24;
    if (Version > cFacesFrom) n += 6;
    if (Version > cRawFrom) n += 8;
    return n;
}

void TTanzaku::LoadFromStream(Integer Version, TStream& Stream) {
    Flags = Stream.ReadUInt32();
    // The packed addresses are read at every version because each record form holds their bytes;
    // they are used only when the raw ones are absent.
    Integer packed1 = Stream.ReadInt32();
    End1 = Stream.ReadUInt8();
    Integer packed2 = Stream.ReadInt32();
    End2 = Stream.ReadUInt8();
    PlateCount = Stream.ReadUInt8();
    for (auto& c : MasterCodes) c = Stream.ReadInt32();
    for (auto& h : Heights) h = Stream.ReadDouble();
    if (Version > cFacesFrom) {
        for (auto& f : Faces) f = Stream.ReadUInt8();
        for (auto& c : Counterbores) c = Stream.ReadUInt8();
    } else {
        for (size_t k = 0; k < 3; ++k) {
            // Records without faces count their plates as lying on both sides: PlateCount 2 gives
            // 2, 2, 0.
            Faces[k] = PlateCount > k ? 2 : 0;
            Counterbores[k] = 0;
        }
    }
    if (Version > cRawFrom) {
        Member1 = Stream.ReadInt32();
        Member2 = Stream.ReadInt32();
    } else {
        Member1 = UnpackOfsId(packed1);
        Member2 = UnpackOfsId(packed2);
    }
}

// Takes no version and writes the 65-byte form, with packed and raw addresses both, so it must be
// read back with a Version above 10014.
void TTanzaku::SaveToStream(TStream& Stream) const {
    Stream.WriteUInt32(Flags);
    Stream.WriteInt32(PackOfsIdForStream(Member1));
    Stream.WriteUInt8(End1);
    Stream.WriteInt32(PackOfsIdForStream(Member2));
    Stream.WriteUInt8(End2);
    Stream.WriteUInt8(PlateCount);
    for (auto c : MasterCodes) Stream.WriteInt32(c);
    for (auto h : Heights) Stream.WriteDouble(h);
    for (auto f : Faces) Stream.WriteUInt8(f);
    for (auto c : Counterbores) Stream.WriteUInt8(c);
    Stream.WriteInt32(Member1);
    Stream.WriteInt32(Member2);
}

bool TTanzaku::HasPlateOnSide(Byte Side) const {
    // The bound of 3 keeps the index inside Faces even when a loaded PlateCount is larger.
    for (size_t k = 0; k < 3 && k < PlateCount; ++k)
        if (Faces[k] == Side || Faces[k] == 2) return true;
    return false;
}

void TList_Tanzaku::Add(Integer Member1, Byte End1, Integer Member2, Byte End2, Byte Count,
                        std::span<const Integer> Masters, std::span<const Double> Heights,
                        std::span<const Byte> Faces, std::span<const Byte> Counterbores) {
    // Checked before anything is built, so a refusal leaves the list unchanged. Longer spans are
    // accepted: only the first Count values are taken, and unused slots keep their defaults.
    if (Count < 1 || Count > 3 || Masters.size() < Count || Heights.size() < Count || Faces.size() < Count ||
        Counterbores.size() < Count)
        throw ERangeError("Range check error");
    auto t = std::make_unique<TTanzaku>();
    t->Member1 = Member1;
    t->End1 = End1;
    t->Member2 = Member2;
    t->End2 = End2;
    t->PlateCount = Count;
    for (size_t k = 0; k < Count; ++k) {
        t->MasterCodes[k] = Masters[k];
        t->Heights[k] = Heights[k];
        t->Faces[k] = Faces[k];
        t->Counterbores[k] = Counterbores[k];
    }
    TObjectList<TTanzaku>::Add(std::move(t));
}

int TList_Tanzaku::IndexOfJoint(Integer Member1, Byte End1, Integer Member2, Byte End2) const {
    for (int i = 0; i < Count(); ++i) {
        const TTanzaku& t = GetItem(i);
        if (t.Member1 == Member1 && t.End1 == End1 && t.Member2 == Member2 && t.End2 == End2) return i;
        // A joint also matches from its other side: one stored as 5/1 to 9/0 is found when asked
        // for as 9/0 to 5/1.
        if (t.Member1 == Member2 && t.End1 == End2 && t.Member2 == Member1 && t.End2 == End1) return i;
    }
    return -1;
}

int TList_Tanzaku::IndexOfMemberEnd(Integer Member, Byte End) const {
    for (int i = 0; i < Count(); ++i) {
        const TTanzaku& t = GetItem(i);
        if ((t.Member1 == Member && t.End1 == End) || (t.Member2 == Member && t.End2 == End)) return i;
    }
    return -1;
}

void TList_Tanzaku::ReplaceMemberEnd(Integer OldMember, Byte OldEnd, Integer NewMember, Byte NewEnd) {
    for (int i = 0; i < Count(); ++i) {
        TTanzaku& t = GetItem(i);
        if (t.Member1 == OldMember && t.End1 == OldEnd) {
            t.Member1 = NewMember;
            t.End1 = NewEnd;
        }
        // Tested apart from the first member, so both ends of one plate can be replaced in the
        // same pass.
        if (t.Member2 == OldMember && t.End2 == OldEnd) {
            t.Member2 = NewMember;
            t.End2 = NewEnd;
        }
    }
}

void TList_Tanzaku::DeleteMarked() {
    // Runs backwards because a deletion shifts the later items down, which would make a forward
    // loop skip one.
    for (int i = Count() - 1; i >= 0; --i)
        if (GetItem(i).IsMarked()) Delete(i);
}

void TList_Tanzaku::LoadFromStream(Integer Version, bool Present, TStream& Stream) {
    if (!Present) return;
    const std::string bad = "短冊金物のデータが壊れているため読み込めません。";
    Int64 size = Stream.Size();
    if (size - Stream.Position() < 8) throw EReadError(bad);
    Integer n = Stream.ReadInt32();
    Integer s = Stream.ReadInt32();
    // Sizes come from the file: check them before anything is allocated.
    if (n < 0 || s < 0 || (n > 0 && s < TTanzaku::RecordSize(Version)) ||
        Int64(n) * Int64(s) > size - Stream.Position())
        throw EReadError(bad);
    // Records gather here first, so an exception part way through leaves the present contents
    // alone.
    TList_Tanzaku fresh;
    for (Integer i = 0; i < n; ++i) {
        Int64 p = Stream.Position();
        auto t = std::make_unique<TTanzaku>();
        try {
            t->LoadFromStream(Version, Stream);
        } catch (const EIntOverflow&) {
            throw EReadError(bad);
        }
        fresh.TObjectList<TTanzaku>::Add(std::move(t));
        // Skips bytes this version does not know: at version 10012 a record uses 57 bytes, and
        // with s = 65 the last 8 are passed over.
        Stream.SetPosition(p + s);
    }
    TakeFrom(fresh);
}

void TList_Tanzaku::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(Count());
    Stream.WriteInt32(TTanzaku::StreamSize);
    for (int i = 0; i < Count(); ++i) GetItem(i).SaveToStream(Stream);
}

void TList_Tanzaku::TakeFrom(TList_Tanzaku& Other) {
    // Clear comes first, so Other has to be a different list. Taking the first object each time
    // keeps the order and leaves Other empty.
    Clear();
    while (Other.Count() > 0) TObjectList<TTanzaku>::Add(Other.Extract(Other.First()));
}
