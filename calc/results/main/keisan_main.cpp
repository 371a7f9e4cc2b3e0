/*
 * Turns the results root into the image of Keisan.dat and back, and clears it, sets its rounding
 * mode and handles its members one at a time. The image is a file header, an information block
 * that gives its own length, and the 37 sections. One walk over the members sets the order for
 * clearing, saving, loading and the section numbers. A load clears the root first and reads the
 * sections only when the file is marked calculated and has the current version. Changes are marked
 * before the members are touched, so that watches still see the old state.
 */
#include "calc/results/main/keisan_main.h"

#include <array>

#include "calc/results/basics/keisan_message_info.h"
#include "calc/results/basics/keisan_progress.h"
#include "calc/results/main/keisan_generation.h"
#include "core/text/data_file_header.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/string_list.h"

const char* const cKeisanFileName = "Keisan.dat";

namespace {

// The block's length without its optional tail: 4 for the length itself, 3 flag bytes, 4 for the
// rounding mode and 8 for the date.
constexpr int32_t cInfoBlockLength = 19;

// Entries are comma text: one line per item.
struct TChangeNote {
    int32_t Version;
    const char* Entry;
};
// A comma inside an entry makes two lines. The entry of 10006 splits into a 【許容】 line and a 【壁量】
// line, and only the second survives KeisanChangeNotes.
constexpr TChangeNote cChangeNotes[] = {
    {10001, "新規作成"},
    {10003, "【許容】座屈情報に小径割合を追加"},
    {10004, "【壁量】図心を累積図心と図心に分解"},
    {10006, "【許容】鉛直構面斜め壁を考慮,【壁量】床倍率の計算精度を上げる"},
    {10007, "【許容】梁上低減正誤表対応"},
    {10008, "【許容】曲げ基準強度Fb(幅方向)情報の保持"},
    {10009, "【許容】短期の有効地耐力feの追加"},
};

// SaveSections picks these by a running count, so they must stand in the order of ForEachMember.
// An entry too few would still compile and leave a null text at the end.
constexpr std::array<const char*, cKeisanMemberCount> cWriteTexts = {
    "構造計算【建物情報】書込み中...",
    "構造計算【部屋情報】書込み中...",
    "構造計算【屋根情報】書込み中...",
    "構造計算【軒裏天井情報】書込み中...",
    "構造計算【火打ち情報】書込み中...",
    "構造計算【火打ち構面領域】書込み中...",
    "構造計算【開口情報】書込み中...",
    "構造計算【壁情報】書込み中...",
    "構造計算【荷重加減(線)】書込み中...",
    "構造計算【荷重加減(面)】書込み中...",
    "構造計算【床ばり荷重】書込み中...",
    "構造計算【壁量計算】書込み中...",
    "構造計算【バランス】書込み中...",
    "構造計算【風圧力算定】書込み中...",
    "構造計算【通り算定】書込み中...",
    "構造計算【区間算定】書込み中...",
    "構造計算【偏心率等】書込み中...",
    "構造計算【Ai分布と各階地震力の算定】書込み中...",
    "構造計算【断面算定】書込み中...",
    "構造計算【カウンターウェイト】書込み中...",
    "構造計算【境界梁せん断力】書込み中...",
    "構造計算【柱脚柱頭接合部】書込み中...",
    "構造計算【垂木・軒桁母屋接合部】書込み中...",
    "構造計算【母屋・束接合部】書込み中...",
    "構造計算【横架材端部接合部】書込み中...",
    "構造計算【土台情報】書込み中...",
    "構造計算【基礎情報】書込み中...",
    "構造計算【基礎用脚部軸力】書込み中...",
    "構造計算【べた基礎情報】書込み中...",
    "構造計算【梁上剛性低減】書込み中...",
    "構造計算【性能表示壁量計算】書込み中...",
    "構造計算【壁線】書込み中...",
    "構造計算【床倍率】書込み中...",
    "構造計算【Ｎ値計算】書込み中...",
    "構造計算【胴差・通し柱接合部】書込み中...",
    "構造計算【外周横架材接合部】書込み中...",
    "構造計算【転倒モーメント】書込み中...",
};

// Calls f on each of the 37 members in section order.
template <class Root, class F>
void ForEachMember(Root& m, F&& f) {
    // This order is the layout of the file and the source of the section numbers. Moving or
    // inserting a member changes both, and cWriteTexts and cKeisanMemberCount have to follow.
    f(m.Build);
    f(m.Rooms);
    f(m.RoofFaces);
    f(m.EaveCeilings);
    f(m.Braces);
    f(m.BraceRegions);
    f(m.Openings);
    f(m.Walls);
    f(m.LineLoadAdjs);
    f(m.FaceLoadAdjs);
    f(m.FloorBeamLoads);
    f(m.WallComp);
    f(m.Balance);
    f(m.Wind);
    f(m.StreetCalc);
    f(m.SectionCalc);
    f(m.Eccent);
    f(m.Ai);
    f(m.SectionChecks);
    f(m.CounterWeights);
    f(m.BorderBeamQ);
    f(m.ColmJoints);
    f(m.TaruJoints);
    f(m.TukaJoints);
    f(m.BeamJoints);
    f(m.BaseInfos);
    f(m.KisoInfos);
    f(m.KisoColmLegs);
    f(m.FunbInfos);
    f(m.BeamDecs);
    f(m.WallCompEffic);
    f(m.WallLine);
    f(m.FlplPower);
    f(m.NValues);
    f(m.ColmSides);
    f(m.OutBeamEdges);
    f(m.FallMoment);
}

}  // namespace

void KeisanChangeNotes(int32_t FromVersion, TStringList& Lines) {
    Lines.Clear();
    for (const TChangeNote& note : cChangeNotes) {
        // From 10004 the entries of 10006 to 10009 pass, and after the filter below one line is
        // left. A file newer than this program gets no notes at all.
        if (note.Version <= FromVersion || note.Version > cKeisanFileVersion) continue;
        TStringList entry;
        entry.SetCommaText(note.Entry);
        Lines.AddStrings(entry);
    }
    // Runs backwards because a deletion moves the later lines down by one, and a forward loop
    // would skip the line after it.
    for (int i = Lines.Count() - 1; i >= 0; --i)
        if (Lines[i].find("【許容】") != std::string::npos) Lines.Delete(i);
}

TKeisanMain::TKeisanMain() { StartResultsGeneration(*this); }

void TKeisanMain::ClearMembers() {
    ForEachMember(*this, [](auto& member) { member.Clear(); });
    // Modes a loaded file gave the records go too: the empty sections carry
    // the root's mode, and 0 where the root does not hand its mode down.
    SetRoundingMode(RoundingMode);
    Eccent.ResetRoundingModes();
    FlplPower.ResetRoundingModes();
}

void TKeisanMain::Clear() {
    // Marked before the members go (SetRoundingMode marks them again).
    MarkResultsChanged(*this);
    Calculated = ReportCurrent = NeedsRecalc = 0;
    CalcDate = 0;
    PlanKey = 0;
    SavedPlanKey = 0;
    InputsEdition = 0;
    ReportEdition = 0;
    ReportStamp = 0;
    Route = cRouteUnknown;
    ClearMembers();
}

void TKeisanMain::SetRoundingMode(int32_t Mode) {
    // Comes first because a watch may raise: the old mode then stays in the root and in all
    // members.
    MarkResultsChanged(*this);
    RoundingMode = Mode;
    Build.RoundingMode = Mode;
    WallComp.SetRoundingMode(Mode);
    Ai.SetRoundingMode(Mode);
    Balance.SetRoundingMode(Mode);
    Wind.SetRoundingMode(Mode);
    WallLine.SetRoundingMode(Mode);
    BorderBeamQ.SetRoundingMode(Mode);
    WallCompEffic.SetRoundingMode(Mode);
    FallMoment.SetRoundingMode(Mode);
}

void TKeisanMain::SaveSections(TStream& Stream, TKeisanProgressWin& Progress) const {
    // Counts along with the walk, so each message names the section about to be written.
    size_t i = 0;
    ForEachMember(*this, [&](auto& member) {
        Progress.StepMessage(cWriteTexts[i++]);
        member.SaveToStream(Stream);
    });
}

void TKeisanMain::LoadSections(int32_t Version, TStream& Stream) {
    ForEachMember(*this, [&](auto& member) { member.LoadFromStream(Version, Stream); });
}

std::string TKeisanMain::SaveToBytes() const {
    TMemoryStream stream;
    std::unique_ptr<TKeisanProgressWin> progress = CreateKeisanProgressWin();
    // One step for the information block and one for each of the 37 sections.
    progress->SetBar(0, cKeisanMemberCount + 1, true);
    progress->ShowNow();
    progress->StepMessage("構造計算【ファイル情報】書込み中...");
    const TDataFileHeader header = MakeDataFileHeader(TDataFileKind::Keisan, cKeisanFileVersion);
    stream.WriteBuffer(header.data(), static_cast<Int64>(header.size()));

    const Int64 start = stream.Position();
    // Holds the place of the length, which is known only after the optional tail is written. It is
    // filled in below and counts from here, its own four bytes included.
    stream.WriteInt32(0);
    stream.WriteUInt8(Calculated);
    stream.WriteUInt8(ReportCurrent);
    stream.WriteUInt8(NeedsRecalc);
    stream.WriteInt32(RoundingMode);
    stream.WriteDouble(CalcDate);
    // The plan's record-order key, when the results hold one, inside the
    // block's length: a reader that knows only the fields before skips it,
    // and results without one keep the block as it always was.
    // The route follows the key the same way, the key of the plan saved
    // beside the results follows the route, and the edition of the
    // settings and masters follows that key, the edition of the report
    // settings the report was made with follows that one, and the stamp of
    // the pages made follows their edition.
    if (PlanKey != 0) {
        stream.WriteInt64(static_cast<int64_t>(PlanKey));
        // The loader tells the tail fields apart by the block's length alone, so a field may be
        // written only when all before it are. A block with a plan key and a route but no saved
        // plan key is 19 + 8 + 1 = 28 long, and the editions and the stamp are then left out even
        // if set. The full block is 60 long.
        if (Route != cRouteUnknown) {
            stream.WriteUInt8(Route);
            if (SavedPlanKey != 0) {
                stream.WriteInt64(static_cast<int64_t>(SavedPlanKey));
                if (InputsEdition != 0) {
                    stream.WriteInt64(static_cast<int64_t>(InputsEdition));
                    if (ReportEdition != 0) {
                        stream.WriteInt64(static_cast<int64_t>(ReportEdition));
                        if (ReportStamp != 0) stream.WriteInt64(static_cast<int64_t>(ReportStamp));
                    }
                }
            }
        }
    }
    const Int64 end = stream.Position();
    stream.SetPosition(start);
    stream.WriteInt32(static_cast<int32_t>(end - start));
    // Back to the end of the block; without this the first section would overwrite the flags just
    // behind the length.
    stream.SetPosition(end);

    SaveSections(stream, *progress);
    return stream.Bytes();
}

void TKeisanMain::SaveToProject(std::string_view Folder) const {
    if (Folder.empty() || !DirectoryExists(Folder)) return;
    // The whole image is made before the file is touched, so an error while building it leaves the
    // earlier file as it was.
    const std::string bytes = SaveToBytes();
    SaveFileBytes(IncludeTrailingPathDelimiter(Folder) + cKeisanFileName, bytes);
}

void TKeisanMain::ReportDamagedFile() {
    // The sections may have been read in part by now, and the fields below may already hold the
    // file's values, so both are emptied again before the message is shown.
    ClearMembers();
    Calculated = ReportCurrent = NeedsRecalc = 0;
    CalcDate = 0;
    PlanKey = 0;
    SavedPlanKey = 0;
    InputsEdition = 0;
    ReportEdition = 0;
    ReportStamp = 0;
    Route = cRouteUnknown;
    MessageDlg(
        "計算結果ファイル(Keisan.dat)が壊れているため、計算結果を読み込めませんでした。\n"
        "再度計算を行う必要があります",
        mtWarning, TMsgDlgButtons{mbOK});
}

// True means only that the file was not damaged. A foreign file, an uncalculated one and one of
// another version return true as well, so a caller that needs results has to look at Calculated.
bool TKeisanMain::LoadFromBytes(const std::string& Bytes) {
    Clear();
    const auto* data = reinterpret_cast<const uint8_t*>(Bytes.data());
    TDataFileHeaderInfo info;
    switch (ReadDataFileHeader(TDataFileKind::Keisan, data, Bytes.size(), info)) {
        case THeaderCheck::Foreign:
            return true;  // not a result file: nothing to read
        case THeaderCheck::BadVersion:
            ReportDamagedFile();
            return false;
        case THeaderCheck::Ok:
            break;
    }
    const int32_t version = info.version;
    try {
        TMemoryStream stream(Bytes);
        stream.SetPosition(static_cast<Int64>(cDataFileHeaderSize));
        const Int64 start = stream.Position();
        const int32_t length = stream.ReadInt32();
        // The lower bound makes sure the fixed fields are there; the upper one keeps the jump to
        // the sections inside the data.
        if (length < cInfoBlockLength || length > stream.Size() - start) RaiseKeisanFileDamaged();
        // The block is read into locals first, so the root stays cleared until the length and the
        // date have passed their checks.
        const uint8_t calculated = stream.ReadUInt8();
        const uint8_t reportCurrent = stream.ReadUInt8();
        const uint8_t needsRecalc = stream.ReadUInt8();
        const int32_t roundingMode = stream.ReadInt32();
        // The range test that follows is written as a negation because comparisons with NaN are
        // false, so NaN is turned down too. The upper limit is open, which lets a time of day on
        // the last date pass.
        const double calcDate = stream.ReadDouble();
        // The days a date names, 0001-01-01 (-693,593) to 9999-12-31
        // (2,958,465): NaN or one past them prints as no date on every page.
        if (!(calcDate >= -693593 && calcDate < 2958466)) RaiseKeisanFileDamaged();
        // Each limit is the end of its field. A length of 28 gives the plan key (27) and the route
        // (28), while the saved key would need 36 and becomes 0.
        const uint64_t planKey = length >= cInfoBlockLength + 8 ? static_cast<uint64_t>(stream.ReadInt64()) : 0;
        const uint8_t route = length >= cInfoBlockLength + 9 ? stream.ReadUInt8() : cRouteUnknown;
        const uint64_t savedKey = length >= cInfoBlockLength + 17 ? static_cast<uint64_t>(stream.ReadInt64()) : 0;
        const uint64_t edition = length >= cInfoBlockLength + 25 ? static_cast<uint64_t>(stream.ReadInt64()) : 0;
        const uint64_t reportEdition =
            length >= cInfoBlockLength + 33 ? static_cast<uint64_t>(stream.ReadInt64()) : 0;
        const uint64_t reportStamp = length >= cInfoBlockLength + 41 ? static_cast<uint64_t>(stream.ReadInt64()) : 0;
        // Goes by the stored length, not by what was read, so a longer block with fields unknown
        // here is skipped over.
        stream.SetPosition(start + length);

        Calculated = calculated;
        // Files before 10005 do not have their report mark taken over, whatever the byte says.
        ReportCurrent = version < 10005 ? 0 : reportCurrent;
        NeedsRecalc = needsRecalc;
        RoundingMode = roundingMode;
        CalcDate = calcDate;
        PlanKey = planKey;
        Route = route;
        SavedPlanKey = savedKey;
        InputsEdition = edition;
        ReportEdition = reportEdition;
        ReportStamp = reportStamp;
        if (Calculated == 0) return true;

        // Older and newer files both stop here with their sections unread, so LoadSections meets
        // the current version only. The date, keys and route from the block stay, but Calculated
        // goes to 0.
        if (version != cKeisanFileVersion) {
            TStringList notes;
            KeisanChangeNotes(version, notes);
            ShowMessageInfo("確認", "再度計算を行う必要があります", notes);
            Calculated = 0;
            return true;
        }
        LoadSections(version, stream);
    } catch (const Exception&) {
        ReportDamagedFile();
        return false;
    }
    return true;
}

void TKeisanMain::LoadFromProject(std::string_view Folder) {
    Clear();
    if (Folder.empty()) return;
    const std::string fileName = IncludeTrailingPathDelimiter(Folder) + cKeisanFileName;
    if (!FileExists(fileName)) return;
    std::string bytes;
    try {
        bytes = LoadFileBytes(fileName);
    } catch (const Exception&) {
        // A file that exists but cannot be read gets the same message as a damaged one.
        ReportDamagedFile();
        return;
    }
    // The result is not needed: on failure the message has been shown and the root emptied.
    LoadFromBytes(bytes);
}

namespace {

// Calls f on the member of Section alone.
template <class Root, class F>
void OnSection(Root& m, int Section, F&& f) {
    // Sections count from 1. A number outside 1..37 matches no member, and f is not called.
    int i = 0;
    ForEachMember(m, [&](auto& member) {
        if (++i == Section) f(member);
    });
}

}  // namespace

// The bytes hold the bare section without header, length or version. A section number out of range
// gives an empty string.
std::string TKeisanMain::SaveSectionToBytes(int Section) const {
    TMemoryStream stream;
    OnSection(*this, Section, [&](const auto& member) { member.SaveToStream(stream); });
    return stream.Bytes();
}

void TKeisanMain::LoadSectionFromBytes(int Section, const std::string& Bytes) {
    TMemoryStream stream(Bytes);
    // Marked before the load, so that a watch can still save the old member; if it raises, the
    // member is not touched.
    MarkResultSectionsChanged(*this, {Section});
    // The image carries no version, so it is taken to have the layout SaveSectionToBytes writes
    // now.
    OnSection(*this, Section, [&](auto& member) { member.LoadFromStream(cKeisanFileVersion, stream); });
    // Bytes left over mean the image does not fit this section. The member has been overwritten by
    // then, so a caller that catches the error must not go on using it as it was.
    if (stream.Position() != stream.Size()) RaiseKeisanFileDamaged();
}

// Goes by address, not content: an equal member of another root gives 0.
int TKeisanMain::SectionOf(const void* Member) const {
    int i = 0, found = 0;
    ForEachMember(*this, [&](const auto& member) {
        ++i;
        if (static_cast<const void*>(&member) == Member) found = i;
    });
    return found;
}
