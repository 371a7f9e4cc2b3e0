#include "project/nktn_data_file.h"

#include <algorithm>
#include <cstring>

#include "core/data_file_header.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

const char* const cNktnDataFileName = "Nktn.prs";

namespace {

struct TDamage {};

class TReader {
public:
    explicit TReader(const std::string& b) : fB(b) {}
    size_t Pos() const { return fPos; }
    size_t Left() const { return fB.size() - fPos; }
    void Seek(size_t p) {
        if (p > fB.size()) throw TDamage{};
        fPos = p;
    }
    template <class T>
    T Get() {
        T v;
        if (sizeof v > Left()) throw TDamage{};
        std::memcpy(&v, fB.data() + fPos, sizeof v);
        fPos += sizeof v;
        return v;
    }

private:
    const std::string& fB;
    size_t fPos = 0;
};

std::string PathOf(std::string_view folder, std::string_view fileName) {
    return fileName.empty() ? IncludeTrailingPathDelimiter(folder) + cNktnDataFileName
                            : std::string(folder) + std::string(fileName);
}

}  // namespace

std::string NktnFileImage(const TNktnFileData& Data) {
    TDataFileHeader h = MakeDataFileHeader(TDataFileKind::Nktn, cNktnDataVersion);
    TMemoryStream s;
    s.WriteBuffer(h.data(), Int64(h.size()));
    s.WriteInt32(static_cast<int32_t>(Data.Items.size()));
    for (const TNktnFileItem& it : Data.Items) {
        Int64 start = s.Position();
        s.WriteInt32(0);
        s.WriteInt32(it.ID);
        s.WriteInt32(it.Flags);
        s.WriteInt32(it.RoofFaceNo);
        s.WriteUInt8(it.Storey);
        s.WriteInt32(it.LoadSettingId);
        s.WriteInt32(static_cast<int32_t>(it.Faces.size()));
        for (const auto& face : it.Faces) {
            s.WriteInt32(static_cast<int32_t>(face.size()));
            for (const TNktnFilePoint& p : face) {
                s.WriteDouble(p.X);
                s.WriteDouble(p.Y);
                s.WriteDouble(p.Z);
                s.WriteInt32(p.Tag);
            }
        }
        Int64 end = s.Position();
        s.SetPosition(start);
        s.WriteInt32(static_cast<int32_t>(end - start));
        s.SetPosition(end);
    }
    s.WriteInt32(4);
    s.WriteInt32(Data.LastID);
    return s.Bytes();
}

Integer ReadNktnFileBytes(const std::string& Bytes, TNktnFileData& Data) {
    TDataFileHeaderInfo info;
    THeaderCheck check =
        ReadDataFileHeader(TDataFileKind::Nktn, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size(), info);
    if (check == THeaderCheck::BadVersion) return -1;
    int32_t version = check == THeaderCheck::Foreign ? 999999 : info.version;
    TNktnFileData out;
    out.LastID = Data.LastID;
    try {
        TReader r(Bytes);
        r.Seek(cDataFileHeaderSize);
        int32_t n = r.Get<int32_t>();
        if (n < 0 || size_t(n) > r.Left() / 25) throw TDamage{};
        for (int32_t i = 0; i < n; ++i) {
            size_t start = r.Pos();
            int32_t len = r.Get<int32_t>();
            if (len < 25 || size_t(len) > r.Left() + 4) throw TDamage{};
            TNktnFileItem it;
            it.ID = r.Get<int32_t>();
            it.Flags = r.Get<int32_t>();
            it.RoofFaceNo = r.Get<int32_t>();
            it.Storey = r.Get<uint8_t>();
            it.LoadSettingId = r.Get<int32_t>();
            int32_t faces = r.Get<int32_t>();
            if (faces < 0 || size_t(faces) > size_t(len) / 4) throw TDamage{};
            for (int32_t f = 0; f < faces; ++f) {
                int32_t pts = r.Get<int32_t>();
                if (pts < 0 || size_t(pts) > size_t(len) / 28) throw TDamage{};
                std::vector<TNktnFilePoint> face(static_cast<size_t>(pts));
                for (auto& p : face) {
                    p.X = r.Get<double>();
                    p.Y = r.Get<double>();
                    p.Z = r.Get<double>();
                    p.Tag = r.Get<int32_t>();
                }
                it.Faces.push_back(std::move(face));
            }
            if (r.Pos() > start + size_t(len)) throw TDamage{};  // the record said it was shorter
            r.Seek(start + size_t(len));
            out.Items.push_back(std::move(it));
        }
        Integer largest = 0;
        for (auto& it : out.Items) largest = std::max(largest, it.ID);
        if (version >= 10002 && r.Left() >= 8) {
            r.Get<int32_t>();
            out.LastID = r.Get<int32_t>();
        } else {
            out.LastID = 0;
        }
        // New items take the counter plus one: never below an identifier in use.
        out.LastID = std::max(out.LastID, largest);
    } catch (const TDamage&) {
        return -1;
    }
    Data = std::move(out);
    return 1;
}

Integer ReadNktnFile(std::string_view Folder, std::string_view FileName, TNktnFileData& Data) {
    std::string path = PathOf(Folder, FileName);
    if (!FileExists(path)) return 0;
    try {
        return ReadNktnFileBytes(LoadFileBytes(path), Data);
    } catch (const Exception&) {
        return -1;
    }
}

Integer WriteNktnFile(std::string_view Folder, std::string_view FileName, const TNktnFileData& Data) {
    try {
        if (!ForceDirectories(ExcludeTrailingPathDelimiter(Folder))) return -1;
        SaveFileBytes(PathOf(Folder, FileName), NktnFileImage(Data));
    } catch (const Exception&) {
        return -1;
    }
    return 1;
}
