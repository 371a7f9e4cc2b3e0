#pragma once

// The item framing shared by the report files: a list is an Int32 count and
// its items, each item an Int32 length that counts itself, then its fields.
// Readers work on a byte image and check every count and length against the
// bytes left, so a damaged file raises EByteRangeError instead of reading
// past its end or allocating for counts it cannot hold.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/byte_reader.h"
#include "platform/streams.h"

// Writes an item's length over its placeholder once the fields are in.
class TSizedItemWriter {
public:
    explicit TSizedItemWriter(TStream& Stream);
    void Finish();

private:
    TStream& fStream;
    Int64 fStart;
};

// A stream string: Int32 byte count, then the CP932 bytes.
void WriteReportText(TStream& Stream, std::string_view Text);
// A count of 0 or less is the empty text.
std::string ReadReportText(TByteReader& Reader);

// A list count; a negative count is an empty list. Every item takes at least
// its four length bytes, so a count the bytes left cannot hold is damage.
int32_t ReadReportCount(TByteReader& Reader);

// Reads one item: hands Body a reader over the item's own bytes, positioned
// after the length, then continues after the item however much Body read.
template <class F>
void ReadSizedItem(TByteReader& Reader, F&& Body) {
    const size_t start = Reader.Pos();
    const int32_t length = Reader.I32();
    if (length < 4) throw EByteRangeError("item length below its own field");
    TByteReader item = Reader.Range(start, static_cast<size_t>(length));
    item.Seek(4);
    Body(item);
    Reader.Seek(start + static_cast<size_t>(length));
}

// Creates the report folder when missing; EInOutError when it cannot.
void EnsureReportFolder(std::string_view Folder);
// Folder + "/" + Name.
std::string ReportFilePath(std::string_view Folder, std::string_view Name);
// The whole file, or false when it does not exist.
bool ReadReportFile(std::string_view Path, std::string& Bytes);

// The report folders of the open project.
inline constexpr const char* cKyoyouReportFolder = "構造計算書";
inline constexpr const char* cGaiyouReportFolder = "構造計算概要書";
inline constexpr const char* cHekryoReportFolder = "壁量計算書";
// gDataDir + Name; "" when no project is open (an empty gDataDir), and every
// report routine reads and writes nothing for an empty folder.
std::string ReportFolderOf(std::string_view Name);
