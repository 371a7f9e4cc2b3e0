/*
 * Turns the bytes of BUILD.DAT into a TBuildInfoRec and back, and loads the open project's record
 * into the building model. Reading passes through Parse, which fills a copy and hands it over
 * after CheckUsable has accepted it, so a refused file leaves no half-filled record. Inside the
 * parser a fault travels as a thrown TBroken; outside it becomes a reason string and, for the
 * dialog, a control name. BuildingInfoRefusal sends the writer's own text through the same Parse,
 * so the dialog and the reader share one set of limits.
 */
#include "project/building_info_file.h"

#include <cmath>
#include <cstring>

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

const char* const cBuildInfoFileName = "BUILD.DAT";
const char* const cBuildInfoMagic = "QMT Kolvanta 建物情報ver010001";

namespace {

// field stays empty for faults of the file's shape, such as a missing line, which no control of
// the dialog stands for.
struct TBroken {
    std::string why;
    std::string field = {};  // the building information dialog's control
};

[[noreturn]] void Broken(std::string why, std::string field = {}) { throw TBroken{std::move(why), std::move(field)}; }

std::string FilePathIn(std::string_view folder) { return IncludeTrailingPathDelimiter(folder) + cBuildInfoFileName; }

// Storey counts, modules and heights that later code can index, divide by
// and hold as whole hundredths of a millimetre: a module or a rise far
// beyond any house (10 m, in hundredths of mm) is not a building file's.
constexpr Double cMaxBuildLength = 1000000;

// The comparisons are negated on purpose: a NaN fails "<=" and is refused, while it would slip
// through a plain ">" test. Heights above the storey count are checked as well.
void CheckUsable(const TBuildInfoRec& r) {
    if (r.FloorCount < 1 || r.FloorCount > cMaxFloorCount) Broken("階数が1～5の範囲にありません", "edtFloor");
    if (!(r.Module > 0)) Broken("モジュールが0以下です", "cmbModule");
    if (!(r.Module <= cMaxBuildLength)) Broken("モジュールが10000mmを超えています", "cmbModule");
    // Named as the building information dialog labels them.
    for (size_t i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        if (i <= 5 && !(std::fabs(r.FL[i]) <= cMaxBuildLength)) Broken(n + "FLが±10000mmの範囲にありません", "edtFL" + n);
        // The label depends on the storey count: with two storeys BL[1] is the sill, BL[2] the 2F
        // beam top and BL[3] the roof beam top.
        if (!(std::fabs(r.BL[i]) <= cMaxBuildLength))
            Broken((i == 1 ? std::string("土台天") : i == r.FloorCount + 1u ? std::string("R階梁天") : n + "階梁天") +
                       "が±10000mmの範囲にありません",
                   "edtBL" + n);
        if (i <= 5 && !(std::fabs(r.CL[i]) <= cMaxBuildLength))
            Broken(n + "階天井高が±10000mmの範囲にありません", "edtCL" + n);
    }
}

Integer Int32At(std::string_view b, size_t at) {
    Integer v;
    // The integers behind the count byte start at odd offsets (5, 25, 49), so they are copied out
    // instead of read through a cast pointer.
    std::memcpy(&v, b.data() + at, sizeof v);  // little-endian, as the file
    return v;
}

// Does not test the length itself; Parse calls it for exactly 70 bytes. The layout fills them
// without gaps: module 0-3, storeys 4, FL 5-24, BL 25-48, CL 49-68, corner 69.
void ParseOldForm(std::string_view b, TBuildInfoRec& r) {
    r.Module = Int32At(b, 0);
    r.FloorCount = static_cast<Byte>(b[4]);
    for (size_t i = 1; i <= 5; ++i) r.FL[i] = Int32At(b, 5 + 4 * (i - 1));
    for (size_t i = 1; i <= 6; ++i) r.BL[i] = Int32At(b, 25 + 4 * (i - 1));
    for (size_t i = 1; i <= 5; ++i) r.CL[i] = Int32At(b, 49 + 4 * (i - 1));
    r.LayoutCorner = static_cast<Byte>(b[69]);
}

Byte ByteLine(const TStringList& lines, int i, const char* what) {
    Integer v;
    // The range is tested before the cast, since 256 would otherwise wrap to 0.
    if (!TryStrToInt(lines[i], v) || v < 0 || v > 255) Broken(std::string(what) + "が整数ではありません");
    return static_cast<Byte>(v);
}

template <size_t N>
void ListLine(const TStringList& lines, int i, size_t count, std::array<Double, N>& out) {
    TStringList items;
    items.SetCommaText(lines[i]);
    if (items.Count() < static_cast<int>(count)) Broken(std::to_string(i + 1) + "行目の数値が足りません");
    for (size_t k = 0; k < count; ++k) out[k + 1] = static_cast<Double>(StrToFloatLoose(items[static_cast<int>(k)]));
}

void ParseTextForm(std::string_view b, TBuildInfoRec& r) {
    TStringList lines;
    lines.SetText(b);
    if (lines.Count() < 7) Broken("行が足りません");
    // Line 1 names the format; it is never compared.
    r.Module = static_cast<Double>(StrToFloatLoose(lines[1]));
    r.FloorCount = ByteLine(lines, 2, "階数");
    ListLine(lines, 3, 5, r.FL);
    ListLine(lines, 4, 6, r.BL);
    ListLine(lines, 5, 5, r.CL);
    r.LayoutCorner = ByteLine(lines, 6, "部材割付基準");
}

}  // namespace

namespace {

bool Parse(std::string_view Bytes, TBuildInfoRec& Rec, TBroken* Why) {
    // Only TBroken is caught below. A platform Exception passes on to the caller; ReadWhole turns
    // it into a reason.
    TBuildInfoRec r = Rec;
    try {
        // The size alone decides the form: exactly 70 bytes is the old one, any other length is
        // read as text.
        if (Bytes.size() == cBuildInfoOldFormSize)
            ParseOldForm(Bytes, r);
        else
            ParseTextForm(Bytes, r);
        CheckUsable(r);
    } catch (const TBroken& e) {
        if (Why) *Why = e;
        return false;
    }
    Rec = r;
    return true;
}

}  // namespace

bool ParseBuildingInfo(std::string_view Bytes, TBuildInfoRec& Rec, std::string* Why) {
    TBroken why;
    const bool read = Parse(Bytes, Rec, &why);
    if (!read && Why) *Why = why.why;
    return read;
}

TBuildInfoRefusal BuildingInfoRefusal(const TBuildInfoRec& Rec) {
    // A FloorCount of 6, for example, is written as "6", read back and refused by CheckUsable,
    // which gives "edtFloor" and its reason.
    TBuildInfoRec read;
    TBroken why;
    if (Parse(BuildingInfoText(Rec), read, &why)) return {};
    return {why.field, why.why};
}

std::string UnreadableBuildingInfoText(const TBuildInfoRefusal& Refused) {
    return "建物情報に、次に開くときに読み込めない値があります（" + Refused.Why + "）。";
}

std::string BuildingInfoText(const TBuildInfoRec& Rec) {
    // Starts at index 1 because slot 0 of the height arrays carries no value. CommaText is the
    // counterpart of SetCommaText in ListLine.
    auto list = [](const auto& values, size_t count) {
        TStringList items;
        for (size_t i = 1; i <= count; ++i) items.Add(FormatFloat2(false, values[i]));
        return items.CommaText();
    };
    TStringList lines;
    lines.Add(cBuildInfoMagic);
    lines.Add(FormatFloat2(false, Rec.Module));
    lines.Add(std::to_string(Rec.FloorCount));
    lines.Add(list(Rec.FL, 5));
    lines.Add(list(Rec.BL, 6));
    lines.Add(list(Rec.CL, 5));
    lines.Add(std::to_string(Rec.LayoutCorner));
    return lines.Text();
}

namespace {

// Reads the folder's file into Rec; false with the reason when it is there
// but cannot be read whole.
bool ReadWhole(const std::string& Path, TBuildInfoRec& Rec, std::string& Why) {
    try {
        // Seven short lines: anything far larger is not a building file.
        if (FileSizeOf(Path) > cBuildInfoMaxFileSize) {
            Why = "ファイルが大きすぎます";
            return false;
        }
        return ParseBuildingInfo(LoadFileBytes(Path), Rec, &Why);
    } catch (const Exception& e) {
        Why = e.Message();
        return false;
    }
}

}  // namespace

TBuildInfoRead ReadBuildingInfoFile(std::string_view Folder, TBuildInfoRec& Rec, std::string_view ErrorText) {
    if (Folder.empty()) return TBuildInfoRead::NoFile;
    const std::string path = FilePathIn(Folder);
    if (!FileExists(path)) return TBuildInfoRead::NoFile;
    std::string why;
    if (ReadWhole(path, Rec, why)) return TBuildInfoRead::Read;
    MessageDlg(std::string(ErrorText) + "\n" + path + (why.empty() ? "" : "\n" + why), mtError, {mbOK});
    return TBuildInfoRead::Refused;
}

bool BuildingInfoFileDamaged(std::string_view Folder) {
    if (Folder.empty()) return false;
    const std::string path = FilePathIn(Folder);
    if (!FileExists(path)) return false;
    // A throwaway record: just the outcome counts. A missing file is not a damaged one.
    TBuildInfoRec r;
    std::string why;
    return !ReadWhole(path, r, why);
}

void WriteBuildingInfoFile(std::string_view Folder, const TBuildInfoRec& Rec) {
    if (Folder.empty()) throw EInOutError("物件フォルダがありません");
    SaveFileBytes(FilePathIn(Folder), BuildingInfoText(Rec));
}

void ClearBuildingInfo() { OpenBuildInfo() = TBuildInfoRec{}; }

bool LoadBuildingInfo(const TBuildInfoRec* Instead) {
    // Clears before Instead is read, so Instead must not point at the record OpenBuildInfo()
    // returns.
    ClearBuildingInfo();
    BuildingModel& building = Model();
    // 910 mm in hundredths of a millimetre. The defaults go in before the read because a refused
    // file leaves the record untouched and levels are still derived from it.
    building.Info.Module = 91000;
    building.Info.FloorCount = 1;
    if (Instead) {
        building.Info = *Instead;
        DeriveBuildingLevels(building);
        return true;
    }
    switch (ReadBuildingInfoFile(gDataDir, building.Info, "物件情報ファイルが開けません")) {
        case TBuildInfoRead::Read: DeriveBuildingLevels(building); return true;
        case TBuildInfoRead::Refused: DeriveBuildingLevels(building); return false;
        case TBuildInfoRead::NoFile: return false;
    }
    return false;
}
