/*
 * Writes the tally as one binary image: version text, price user, then the counted records and the
 * counted stock masters from the global lists. The order and width of the writes are the file
 * format itself, so programs that read the file depend on each of them. SaveTallyData builds the
 * whole image in memory before it touches the disk, and treats an empty tally as a file to be
 * removed.
 */
#include "tally/tally_data_file.h"

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"
#include "tally/tally_records.h"

namespace {

template <size_t N>
void WriteText(TStream& s, const TText<N>& t) {
    // The length byte is capped at N and all N data bytes follow, so a text takes N + 1 bytes
    // whatever it holds. That keeps the record size fixed.
    s.WriteUInt8(t.len <= N ? t.len : static_cast<uint8_t>(N));
    s.WriteBuffer(t.data, N);
}

void WriteRecord(TStream& s, const TPreData& r) {
    s.WriteInt32(r.ReportKind);
    s.WriteUInt8(r.WorkFlag);
    s.WriteUInt8(r.Floor);
    s.WriteUInt8(r.Category);
    s.WriteUInt8(r.MemberType);
    WriteText(s, r.UnitName);
    WriteText(s, r.Name);
    WriteText(s, r.LayoutName);
    WriteText(s, r.GridText);
    WriteText(s, r.MachiningNo);
    for (double v : {r.TotalLength, r.StockLength, r.RemnantLength, r.Width, r.Height, r.Length}) s.WriteDouble(v);
    for (Integer v : {r.UnitPrice, r.Count, r.MasterIndex, r.RoundedLength}) s.WriteInt32(v);
    s.WriteUInt8(r.PriceUnit);
    s.WriteUInt8(r.PieceCount);
    // PieceValues is not part of this group; it follows further down, after Values.
    for (size_t i = 0; i < cTallyPieces; ++i) {
        s.WriteDouble(r.PieceLength[i]);
        WriteText(s, r.PieceName[i]);
        s.WriteUInt8(r.PieceFloor[i]);
        WriteText(s, r.PieceGrid[i]);
        WriteText(s, r.PieceNote[i]);
        WriteText(s, r.PieceMachiningNo[i]);
        s.WriteUInt8(r.PieceFlag[i]);
    }
    s.WriteDouble(r.Volume);
    WriteText(s, r.Note);
    for (Integer v : {r.RowNo, r.PanelKind, r.BoxQuantity, r.Seq, r.OrderNo, r.Reserved}) s.WriteInt32(v);
    for (Integer v : r.Values) s.WriteInt32(v);
    for (const auto& piece : r.PieceValues)
        for (Integer v : piece) s.WriteInt32(v);
    WriteText(s, r.PackGroup);
}

// Unlike the records, a master varies in size with its stock entries, so their count is written
// ahead of them.
void WriteMaster(TStream& s, const TMasterData& m) {
    s.WriteUInt8(m.MasterType);
    s.WriteInt32(m.MaterialCode);
    s.WriteInt32(m.KeyWidth);
    s.WriteInt32(m.KeyHeight);
    s.WriteInt32(m.StockEntries.Count());
    for (int i = 0; i < m.StockEntries.Count(); ++i) {
        TTeiDat t;
        t.FromText(m.StockEntries[i]);
        s.WriteDouble(t.Length);
        s.WriteUInt8(t.Usable ? 1 : 0);
        s.WriteUInt8(t.Preferred);
        s.WriteInt32(t.Price);
        for (Integer v : t.Extra) s.WriteInt32(v);
    }
}

}  // namespace

std::string TallyDataFileName(int Selector) {
    switch (Selector) {
        case 0: return "PreD.Dat";
        case 1: return "PreD1.Dat";
        case 2: return "PreD2.Dat";
        case 3: return "PreD3.Dat";
        default: return "";
    }
}

std::string TallyDataBytes() {
    TMemoryStream s;
    s.WriteBytes(cTallyDataVersion);
    s.WriteInt32(gTallyPriceUser);
    const int n = gPreDataList ? gPreDataList->Count() : 0;
    s.WriteInt32(n);
    for (int i = 0; i < n; ++i) {
        Int64 at = s.Position();
        WriteRecord(s, *gPreDataList->GetItem(i));
        // Catches a changed field width or text capacity, but not two fields of equal width that
        // have swapped places.
        if (s.Position() - at != cTallyRecordBytes) throw EAssertionFailed("集計データの長さが正しくありません。");
    }
    const int m = gMasterDataList ? gMasterDataList->Count() : 0;
    s.WriteInt32(m);
    for (int i = 0; i < m; ++i) WriteMaster(s, *gMasterDataList->GetItem(i));
    return s.Bytes();
}

void SaveTallyData(std::string_view Path) {
    if (Path.empty()) throw EInOutError("集計データの保存先がありません。");
    if (!gPreDataList || gPreDataList->Count() == 0) {
        // A file that cannot be deleted is an error, since it would pass for the current tally.
        if (FileExists(Path) && !DeleteFile(Path))
            throw EInOutError(Format("ファイル %s を削除できません。", std::string(Path)));
        return;
    }
    SaveFileBytes(Path, TallyDataBytes());
}
