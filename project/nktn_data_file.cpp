/*
 * Turns a soffit list into the bytes of its data file and back in memory, with two thin functions
 * around that for the disk. Reading checks its counts against the bytes at hand, collects the
 * items apart from the caller's list, and replaces that list only when everything has been
 * accepted. Writer and reader must keep the same field order and widths, since the file carries no
 * field names.
 */
#include "project/nktn_data_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/text/data_file_header.h"
#include "model/tables/object_lists.h"
#include "platform/byte_reader.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "project/plan_data_values.h"

const char* const cNktnDataFileName = "Nktn.prs";

namespace {

struct TDamage {};

// A given file name is joined without a delimiter, so it must bring its own unless the folder ends
// with one: "/P" and "/A.prs" give "/P/A.prs".
std::string PathOf(std::string_view folder, std::string_view fileName) {
    return fileName.empty() ? IncludeTrailingPathDelimiter(folder) + cNktnDataFileName
                            : std::string(folder) + std::string(fileName);
}

}  // namespace

std::string SoffitFileImage(const TList_Nktn& List) {
    TDataFileHeader h = MakeDataFileHeader(TDataFileKind::Nktn, cNktnDataVersion);
    TMemoryStream s;
    s.WriteBuffer(h.data(), Int64(h.size()));
    s.WriteInt32(List.Count());
    for (int32_t i = 0; i < List.Count(); ++i) {
        const TNktn& it = List.GetItem(i);
        Int64 start = s.Position();
        s.WriteInt32(0);
        s.WriteInt32(it.ID);
        s.WriteInt32(it.Flags);
        s.WriteInt32(it.RoofFaceNo);
        s.WriteUInt8(it.Storey);
        s.WriteInt32(it.LoadSettingId);
        s.WriteInt32(it.Faces.Count());
        for (int32_t f = 0; f < it.Faces.Count(); ++f) {
            const TList_Point3D& face = it.Faces.Face(f);
            s.WriteInt32(face.Count());
            for (int32_t p = 0; p < face.Count(); ++p) {
                TPoint3D q = face.Item(p);
                s.WriteDouble(q.X);
                s.WriteDouble(q.Y);
                s.WriteDouble(q.Z);
                s.WriteInt32(face.Tag(p));
            }
        }
        Int64 end = s.Position();
        s.SetPosition(start);
        // The length counts its own four bytes: one face of four points gives 25 + 4 + 4 * 28 =
        // 141. The position must then go back to the end, or the next record would overwrite this
        // one.
        s.WriteInt32(static_cast<int32_t>(end - start));
        s.SetPosition(end);
    }
    s.WriteInt32(4);
    s.WriteInt32(List.LastId);
    return s.Bytes();
}

Integer ReadSoffitFileBytes(const std::string& Bytes, TList_Nktn& List, Integer* Version) {
    TDataFileHeaderInfo info;
    THeaderCheck check =
        ReadDataFileHeader(TDataFileKind::Nktn, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size(), info);
    if (check == THeaderCheck::BadVersion) return -1;
    // 999999 passes the version test for the closing pair below, so a foreign file has its counter
    // read as well.
    int32_t version = check == THeaderCheck::Foreign ? 999999 : info.version;
    std::vector<std::unique_ptr<TNktn>> items;
    Integer lastId = 0;
    try {
        TByteReader r(Bytes);
        r.Seek(cDataFileHeaderSize);
        int32_t n = r.Get<int32_t>();
        // 25 bytes is the smallest record: six 4-byte integers, one of them the length, and the
        // storey byte. A count the remaining bytes cannot hold is damage.
        if (n < 0 || size_t(n) > r.Left() / 25) throw TDamage{};
        for (int32_t i = 0; i < n; ++i) {
            size_t start = r.Pos();
            int32_t len = r.Get<int32_t>();
            // Left() no longer includes the four length bytes just read, but len does, hence the +
            // 4.
            if (len < 25 || size_t(len) > r.Left() + 4) throw TDamage{};
            auto it = std::make_unique<TNktn>();
            it->ID = r.Get<int32_t>();
            it->Flags = r.Get<int32_t>();
            it->RoofFaceNo = r.Get<int32_t>();
            it->Storey = r.Get<uint8_t>();
            it->LoadSettingId = r.Get<int32_t>();
            int32_t faces = r.Get<int32_t>();
            if (faces < 0 || size_t(faces) > size_t(len) / 4) throw TDamage{};
            for (int32_t f = 0; f < faces; ++f) {
                int32_t pts = r.Get<int32_t>();
                // A point takes three doubles and a tag, 28 bytes. With len 141 up to 5 points
                // pass here; the check after the faces catches an overrun.
                if (pts < 0 || size_t(pts) > size_t(len) / 28) throw TDamage{};
                TList_Point3D& face = it->Faces.Face(it->Faces.AddFace());
                for (int32_t p = 0; p < pts; ++p) {
                    double x = r.Get<double>(), y = r.Get<double>(), z = r.Get<double>();
                    face.AddPoint(x, y, z, r.Get<int32_t>());
                }
            }
            if (r.Pos() > start + size_t(len)) throw TDamage{};  // the record said it was shorter
            // Skips whatever a longer record holds after its faces, so the next one starts where
            // the length says.
            r.Seek(start + size_t(len));
            items.push_back(std::move(it));
        }
        Integer largest = 0;
        for (auto& it : items) largest = std::max(largest, it->ID);
        // The first number of the pair is passed over. With a counter of 3 and a largest
        // identifier of 7, LastId becomes 7; without the pair it is the largest identifier, or 0
        // for no items.
        if (version >= 10002 && r.Left() >= 8) {
            r.Get<int32_t>();
            lastId = r.Get<int32_t>();
        }
        // New items take the counter plus one: never below an identifier in use.
        lastId = std::max(lastId, largest);
    } catch (const TDamage&) {
        return -1;
    } catch (const EByteRangeError&) {
        return -1;
    }
    // A soffit is addressed by its identifier: one past the base's numbers,
    // or one another soffit holds, names another element.
    struct TRead {
        // Gives the collected items the Count and GetItem shape of a list, so their identifiers
        // are checked before List is touched.
        const std::vector<std::unique_ptr<TNktn>>& Items;
        int32_t Count() const { return int32_t(Items.size()); }
        const TNktn& GetItem(int32_t i) const { return *Items[size_t(i)]; }
    };
    if (!ListIdentifierRefusal(TNktn::cAddressedAs, TRead{items}).empty()) return -1;
    List.Clear();
    for (auto& it : items) List.Add(std::move(it));
    List.LastId = lastId;
    if (Version) *Version = check == THeaderCheck::Foreign ? cNktnDataVersion : version;
    return 1;
}

Integer ReadSoffitFile(TList_Nktn& List, std::string_view Folder, std::string_view FileName, Integer* Version) {
    // No folder is no project: nothing to read, never a file at the root.
    if (Folder.empty()) return 0;
    std::string path = PathOf(Folder, FileName);
    if (!FileExists(path)) return 0;
    try {
        return ReadSoffitFileBytes(LoadFileBytes(path), List, Version);
    } catch (const Exception&) {
        // A file that exists but cannot be loaded gives -1, which a caller can tell from 0 for no
        // file.
        return -1;
    }
}

Integer WriteSoffitFile(const TList_Nktn& List, std::string_view Folder, std::string_view FileName, std::string* Detail) {
    if (Folder.empty()) return -1;
    try {
        if (!ForceDirectories(ExcludeTrailingPathDelimiter(Folder))) {
            if (Detail) *Detail = "フォルダ " + std::string(Folder) + " を作成できません";
            return -1;
        }
        SaveFileBytes(PathOf(Folder, FileName), SoffitFileImage(List));
    } catch (const Exception& e) {
        // The write's own word: the file and why (a full disk, ...).
        if (Detail) *Detail = e.Message();
        return -1;
    }
    return 1;
}
