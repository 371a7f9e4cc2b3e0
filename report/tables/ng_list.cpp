/*
 * Keeps the report's list of failed checks in memory and turns it into one binary file and back.
 * Saving writes a header, a record count and length-prefixed records; loading checks the header,
 * reads the records into a separate list and hands them to List once the last one has passed. The
 * file methods add only folder and file handling around the byte methods, so the format lives in
 * SaveToBytes and LoadFromBytes, which must change together.
 */
#include "report/tables/ng_list.h"

#include "core/text/data_file_header.h"
#include "platform/byte_reader.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "report/pages/report_stream.h"

namespace {

// Length field, page, five headings and the text's byte count.
constexpr int32_t cRecordFixedBytes = 4 + 4 + 4 * 5 + 4;

}  // namespace

// Numbers after the fifth are ignored, and Text stays empty in the new record.
int TList_Statement_NG_Data::Add(int32_t Page, std::span<const int32_t> Headings) {
    if (Headings.size() < 5) throw ERangeError("見出し番号が足りません");
    auto r = std::make_unique<TStatement_NG_Data>();
    r->Page = Page;
    r->Heading1 = Headings[0];
    r->Heading2 = Headings[1];
    r->Heading3 = Headings[2];
    r->Heading4 = Headings[3];
    r->Heading5 = Headings[4];
    return Add(std::move(r));
}

// The order of page, five headings and text must match the reads in LoadFromBytes. Each record
// sits in its own sized item, whose length lets the loader find the next record.
std::string TStatement_NG::SaveToBytes() const {
    TMemoryStream m;
    const TDataFileHeader header = MakeDataFileHeader(TDataFileKind::StaNG);
    m.WriteBytes(std::string_view(reinterpret_cast<const char*>(header.data()), header.size()));
    m.WriteInt32(List.Count());
    for (int i = 0; i < List.Count(); ++i) {
        const TStatement_NG_Data& r = *List.GetItem(i);
        TSizedItemWriter item(m);
        m.WriteInt32(r.Page);
        for (int32_t h : {r.Heading1, r.Heading2, r.Heading3, r.Heading4, r.Heading5}) m.WriteInt32(h);
        WriteReportText(m, r.Text);
        item.Finish();
    }
    return m.Bytes();
}

int32_t TStatement_NG::LoadFromBytes(std::string_view Bytes) {
    // Cleared before the first check, so a refused file does not leave the previous list behind.
    List.Clear();
    TDataFileHeaderInfo info;
    if (ReadDataFileHeader(TDataFileKind::StaNG, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size(),
                           info) != THeaderCheck::Ok)
        return 0;
    TList_Statement_NG_Data read;
    try {
        TByteReader r(Bytes);
        r.Seek(cDataFileHeaderSize);
        const int32_t n = r.I32();
        // The smallest record takes 32 bytes, so 100 bytes left allow at most 3 records and a
        // count of 4 is refused before the loop starts.
        if (n < 0 || static_cast<size_t>(n) > r.Left() / static_cast<size_t>(cRecordFixedBytes))
            throw EByteRangeError("record count beyond the data");
        for (int32_t k = 0; k < n; ++k) {
            const size_t start = r.Pos();
            const int32_t length = r.I32();
            // The length counts its own four bytes. The lower bound also catches negative values
            // before the cast and makes the loop move forward; comparing with the bytes after
            // start avoids a sum that could overflow.
            if (length < cRecordFixedBytes || static_cast<size_t>(length) > r.Size() - start)
                throw EByteRangeError("record length outside the data");
            TByteReader item = r.Range(start, static_cast<size_t>(length));
            // Skips the length field, already read through the outer reader.
            item.Seek(4);
            auto rec = std::make_unique<TStatement_NG_Data>();
            rec->Page = item.I32();
            rec->Heading1 = item.I32();
            rec->Heading2 = item.I32();
            rec->Heading3 = item.I32();
            rec->Heading4 = item.I32();
            rec->Heading5 = item.I32();
            // A text longer than its record is damage (the item reader stops it).
            rec->Text = ReadReportText(item);
            read.Add(std::move(rec));
            // A later version's longer record is skipped to its end.
            r.Seek(start + static_cast<size_t>(length));
        }
    } catch (const EByteRangeError&) {
        return 0;
    }
    while (read.Count() > 0) List.Add(read.Extract(read.First()));
    return 1;
}

void TStatement_NG::SaveToFile(std::string_view Folder) const {
    if (Folder.empty()) throw EInOutError("プロジェクトが開かれていないため、NGリストを保存できません。");
    EnsureReportFolder(Folder);
    SaveFileBytes(ReportFilePath(Folder, cNGListFileName), SaveToBytes());
}

int32_t TStatement_NG::LoadFromFile(std::string_view Folder) {
    // Emptied here too, because the two early returns below never reach LoadFromBytes.
    List.Clear();
    if (Folder.empty()) return 0;
    std::string bytes;
    if (!ReadReportFile(ReportFilePath(Folder, cNGListFileName), bytes)) return 0;
    return LoadFromBytes(bytes);
}
