#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/lists.h"
#include "platform/types.h"

class TStream;

// Strip plates (短冊金物): up to three plates across the splice of two
// horizontal members, joining end 1 of member 1 to end 2 of member 2.
class TTanzaku {
public:
    static constexpr int32_t StreamSize = 65;

    TTanzaku();
    virtual ~TTanzaku() = default;

    // One stream record; Version is the data-file version (2,147,483,647 in
    // undo snapshots). The reader reads exactly RecordSize(Version) bytes.
    virtual void LoadFromStream(Integer Version, TStream& Stream);
    virtual void SaveToStream(TStream& Stream) const;
    // Bytes of the record form of a version.
    static int32_t RecordSize(Integer Version);

    bool HasPlateOnSide(Byte Side) const;
    bool IsMarked() const { return (Flags & 2) != 0; }
    void SetMark() { Flags |= 2; }
    void ClearMark() { Flags &= ~Cardinal(2); }

    Cardinal Flags = 0;
    Integer Member1 = 0;
    Byte End1 = 0;
    Integer Member2 = 0;
    Byte End2 = 0;
    Byte PlateCount = 0;
    std::array<Integer, 3> MasterCodes{-1, -1, -1};
    std::array<Double, 3> Heights{};
    std::array<Byte, 3> Faces{};         // 0 "左", 1 "右", 2 "両方"
    std::array<Byte, 3> Counterbores{};  // 0 none
};

class TList_Tanzaku : public TObjectList<TTanzaku> {
public:
    void Add(Integer Member1, Byte End1, Integer Member2, Byte End2, Byte Count, std::span<const Integer> Masters,
             std::span<const Double> Heights, std::span<const Byte> Faces, std::span<const Byte> Counterbores);
    TTanzaku& GetItem(int Position) const { return *Items(Position); }
    using TObjectList<TTanzaku>::Insert;

    int IndexOfJoint(Integer Member1, Byte End1, Integer Member2, Byte End2) const;
    int IndexOfMemberEnd(Integer Member, Byte End) const;
    void ReplaceMemberEnd(Integer OldMember, Byte OldEnd, Integer NewMember, Byte NewEnd);
    void DeleteMarked();

    // The list section: Int32 count, Int32 record size, the records. With
    // Present false nothing is read. A section that announces more bytes
    // than the stream holds, or records shorter than the version's form,
    // raises EReadError and leaves the list as it was.
    virtual void LoadFromStream(Integer Version, bool Present, TStream& Stream);
    virtual void SaveToStream(TStream& Stream) const;

    // Moves every object of Other into this list, replacing its contents.
    void TakeFrom(TList_Tanzaku& Other);
};

// The strip plates of the open document, for the callers above the editor; a
// layer handed a building reads that building's Tanzaku.
TList_Tanzaku& OpenTanzakuList();
