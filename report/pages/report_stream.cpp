/*
 * Reads and writes the framing that the report files share (sized items, counted texts, list
 * counts) and wraps the folder and whole-file access around it. A sized item starts with a
 * placeholder length, and only Finish fills that in, so call it once the item's last field is
 * written and before the next item starts.
 */
#include "report/pages/report_stream.h"

#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/sysutils.h"

TSizedItemWriter::TSizedItemWriter(TStream& Stream) : fStream(Stream), fStart(Stream.Position()) {
    fStream.WriteInt32(0);
}

void TSizedItemWriter::Finish() {
    const Int64 end = fStream.Position();
    fStream.SetPosition(fStart);
    // The length counts its own four bytes: an item with 10 bytes of fields is stored as 14.
    fStream.WriteInt32(static_cast<int32_t>(end - fStart));
    fStream.SetPosition(end);
}

void WriteReportText(TStream& Stream, std::string_view Text) {
    Stream.WriteInt32(static_cast<int32_t>(Text.size()));
    Stream.WriteBytes(Text);
}

std::string ReadReportText(TByteReader& Reader) {
    const int32_t n = Reader.I32();
    if (n <= 0) return {};
    return Reader.Bytes(static_cast<size_t>(n));
}

int32_t ReadReportCount(TByteReader& Reader) {
    const int32_t n = Reader.I32();
    if (n <= 0) return 0;
    // With 20 bytes left a count of 5 passes and 6 throws.
    if (static_cast<size_t>(n) > Reader.Left() / 4) throw EByteRangeError("list count beyond the data");
    return n;
}

void EnsureReportFolder(std::string_view Folder) {
    if (DirectoryExists(Folder)) return;
    if (!ForceDirectories(Folder))
        throw EInOutError("フォルダ " + std::string(Folder) + " を作成できません");
}

std::string ReportFilePath(std::string_view Folder, std::string_view Name) {
    return IncludeTrailingPathDelimiter(Folder) + std::string(Name);
}

bool ReadReportFile(std::string_view Path, std::string& Bytes) {
    if (!FileExists(Path)) return false;
    TMemoryStream m;
    m.LoadFromFile(Path);
    Bytes = m.Bytes();
    return true;
}

std::string ReportFolderOf(std::string_view Name) {
    if (gDataDir.empty()) return {};
    return IncludeTrailingPathDelimiter(gDataDir) + std::string(Name);
}
