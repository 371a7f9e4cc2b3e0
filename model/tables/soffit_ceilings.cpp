/*
 * Copies, fills and clears the soffit and sloped ceiling items, and stores the sloped ceilings as
 * a stream. The stream is a header block followed by one block per ceiling, each starting with its
 * own length in bytes. SaveToStream fills the lengths in afterwards; LoadFromStream checks them
 * against the stream and uses them to step from block to block. Loaded items are collected apart
 * and replace the list only when all have been read.
 */
#include <algorithm>
#include <memory>

#include "model/tables/object_lists.h"
#include "platform/streams.h"

namespace {

// Face by face as they are: TList_Face3D::Assign would drop short faces and
// close open rings, and the soffit file must come back as it was stored.
void CopyFacesExactly(const TList_Face3D& from, TList_Face3D& to) {
    // AddFace returns the new face's index, and the tag is copied separately because it belongs to
    // the list, not to the face.
    to.Clear();
    for (int32_t f = 0; f < from.Count(); ++f) {
        int32_t at = to.AddFace();
        to.Face(at).Assign(from.Face(f));
        to.SetTag(at, from.Tag(f));
    }
}

// Four 32-bit values: length, block version, last identifier and item count.
constexpr int32_t cInclineHeaderSize = 16;
// 4 + 4 + 4 + 1 + 8 + 4 bytes: length, ID, flags, storey, value and point count. Each point adds
// 24, so a ceiling with two points takes 73.
constexpr int32_t cInclineItemFixed = 25;  // length .. point count

[[noreturn]] void Damaged() { throw EReadError("勾配天井のデータが壊れています"); }

}  // namespace

void TNktn::Assign(const TNktn& Other) {
    ID = Other.ID;
    Flags = Other.Flags;
    RoofFaceNo = Other.RoofFaceNo;
    Storey = Other.Storey;
    LoadSettingId = Other.LoadSettingId;
    CopyFacesExactly(Other.Faces, Faces);
}

void TNktn::Clear() {
    ID = -1;
    Flags = 0;
    RoofFaceNo = -1;
    Storey = 0;
    LoadSettingId = -1;
    Faces.Clear();
}

void TInclineCeilling::Clear() {
    ID = -1;
    Flags = 0;
    Storey = 0;
    Value = 0;
    Points.Clear();
}

int32_t TList_Nktn::Add(Integer RoofFaceNo, Byte Storey, const TList_Face3D& Faces) {
    auto it = std::make_unique<TNktn>();
    // Past the counter's end the numbers of soffits gone are taken again.
    it->ID = NextOrFreeId();
    it->RoofFaceNo = RoofFaceNo;
    it->Storey = Storey;
    CopyFacesExactly(Faces, it->Faces);
    return Add(std::move(it));
}

int32_t TList_InclineCeilling::Add(Byte Storey, const TList_Point3D& Points) {
    auto it = std::make_unique<TInclineCeilling>();
    it->ID = NextId();
    it->Storey = Storey;
    it->Points.Assign(Points);
    return Add(std::move(it));
}

int32_t TList_InclineCeilling::AddFromPlanPoints(Byte Storey, int32_t Count, std::span<const TPoint2D> Points) {
    // A negative Count is caught before the cast, which would turn it into a huge size. Count may
    // be smaller than the span; the rest is then ignored.
    if (Count < 0 || static_cast<size_t>(Count) > Points.size())
        throw EListError("List index out of bounds (" + std::to_string(Count) + ")");
    TList_Point3D pts;
    pts.AddPoints2D(Points.data(), Count, 0);
    return Add(Storey, pts);
}

void TList_InclineCeilling::SaveToStream(TStream& Stream) const {
    // Replaces the 0 written at start with the block's length, its own four bytes included, and
    // returns to the end so that the next block follows on.
    auto patch = [&](Int64 start) {
        Int64 end = Stream.Position();
        if (end - start > INT32_MAX) throw EWriteError("勾配天井のデータが大きすぎます");
        Stream.SetPosition(start);
        Stream.WriteInt32(static_cast<int32_t>(end - start));
        Stream.SetPosition(end);
    };
    Int64 start = Stream.Position();
    Stream.WriteInt32(0);
    Stream.WriteInt32(1);
    Stream.WriteInt32(LastId);
    Stream.WriteInt32(Count());
    patch(start);
    for (int32_t i = 0; i < Count(); ++i) {
        const TInclineCeilling& c = GetItem(i);
        Int64 at = Stream.Position();
        Stream.WriteInt32(0);
        Stream.WriteInt32(c.ID);
        Stream.WriteInt32(c.Flags);
        Stream.WriteUInt8(c.Storey);
        Stream.WriteDouble(c.Value);
        Stream.WriteInt32(c.Points.Count());
        for (int32_t p = 0; p < c.Points.Count(); ++p) {
            TPoint3D q = c.Points.Item(p);
            Stream.WriteDouble(q.X);
            Stream.WriteDouble(q.Y);
            Stream.WriteDouble(q.Z);
        }
        patch(at);
    }
}

void TList_InclineCeilling::LoadFromStream(TStream& Stream) {
    Int64 start = Stream.Position();
    Int64 size = Stream.Size();
    int32_t h = Stream.ReadInt32();
    Stream.ReadInt32();  // block version: no layout depends on it
    Integer lastId = Stream.ReadInt32();
    int32_t n = Stream.ReadInt32();
    // The count is limited by dividing the bytes left by the smallest item, so a damaged count is
    // refused before any item is read.
    if (h < cInclineHeaderSize || h > size - start || n < 0 || n > (size - start - h) / cInclineItemFixed) Damaged();
    Stream.SetPosition(start + h);
    std::vector<std::unique_ptr<TInclineCeilling>> items;
    for (int32_t i = 0; i < n; ++i) {
        Int64 at = Stream.Position();
        int32_t len = Stream.ReadInt32();
        if (len < cInclineItemFixed || len > size - at) Damaged();
        auto c = std::make_unique<TInclineCeilling>();
        c->ID = Stream.ReadInt32();
        c->Flags = Stream.ReadInt32();
        c->Storey = Stream.ReadUInt8();
        c->Value = Stream.ReadDouble();
        int32_t points = Stream.ReadInt32();
        // Three doubles make 24 bytes: a length of 73 leaves 48 and allows two points.
        if (points < 0 || points > (len - cInclineItemFixed) / 24) Damaged();
        for (int32_t p = 0; p < points; ++p) {
            double x = Stream.ReadDouble(), y = Stream.ReadDouble(), z = Stream.ReadDouble();
            c->Points.AddPoint(x, y, z, 0);
        }
        // Goes by the stored length, so bytes after the points that this reader does not know are
        // skipped.
        Stream.SetPosition(at + len);
        items.push_back(std::move(c));
    }
    // Reached only when every item has been read, so a damaged stream leaves the present list as
    // it was.
    Clear();
    for (auto& c : items) Add(std::move(c));
    // New ceilings take the counter plus one: never an identifier in use.
    LastId = std::max(lastId, LargestId());
}
