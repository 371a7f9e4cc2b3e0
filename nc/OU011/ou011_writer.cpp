/*
 * Runs the output of one data file from preparation to commit. CollectNcMembers prepares the run
 * on its first call, then writes a header line for each member, lets the horizontal or vertical
 * collector fill fRecords through AddRecord, and flushes them into fLines, which are saved again
 * after each member. WriteNcFiles hands the work folder to the caller and leaves a due file beside
 * the project's count file. The count itself changes only in CommitNcOutput, or in SettleNcOutput
 * when an earlier run stopped before its commit.
 */
#include "nc/OU011/ou011_writer.h"

#include <cmath>
#include <cstring>

#include "core/settings/feature_switches.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "model/access/grid_address_names.h"
#include "model/tables/building_model.h"
#include "nc/common/hole_groups.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_text.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

namespace nc_ou011 {

namespace {

constexpr double cTol = 1e-4;

// Indexed by KakoKind, so the order has to stay that of the kind numbers.
const char* const cKindNames[7] = {"柱", "梁", "土台", "大引", "棟木", "母屋", "小屋束"};

bool IsVertical(int Kind) { return Kind == kKakoColumn || Kind == kKakoTuka; }

std::string L(double V) { return NcInner100(V); }
std::string N(double V) { return NcWholeText(V); }

// Pads on the left with zeros: 2 gives "00002". A code of five or more digits stays whole.
std::string FiveDigits(int Code) {
    std::string s = std::to_string(Code);
    return s.size() >= 5 ? s : std::string(5 - s.size(), '0') + s;
}

}  // namespace

int32_t MemberNumberOf(const TKakoData& K) {
    // The range test comes before the cast, because casting an outsized floating value to int32_t
    // is undefined. The fraction is cut off, not rounded: 12.7 gives 12.
    const long double v = std::trunc(StrToFloatLoose(K.Name));
    if (v < INT32_MIN || v > INT32_MAX)
        throw ERangeError("部材 " + K.Name + " の割付番号は丸仲鐵工所のNCデータの部材番号（-2147483648～2147483647）に" +
                          "収まらないため、NCデータを出力できません。\n割付番号を10桁以内に直してから出力し直してください。");
    return static_cast<int32_t>(v);
}

// ---------------------------------------------------------- hole groups

void GroupHoles(int Mode, std::vector<THoleEntry>& E) {
    nc_holes::GroupHoleRows(Mode, E, {});
    for (auto& e : E) {
        // Entries merged into a row keep empty texts, so callers must skip a Count1 of 0 too.
        // Code2Text is filled only in mode 1, the one that pairs a second row.
        if (e.Count1 == 0) continue;
        e.Code1Text = FiveDigits(e.Code1);
        if (Mode == 1) e.Code2Text = FiveDigits(e.Code2);
    }
}

// ------------------------------------------------------- hardware labels

std::string HardwareLabel(const TNCSet& Set, const std::string& Name) {
    if (!Set.MachineIni) return {};
    const std::string name = Trim(Name);
    if (name.empty()) return {};
    const TStringList& list = Set.MachineIni->KanaList;
    for (int i = 0; i < list.Count(); ++i) {
        TStringList fields;
        fields.SetCommaText(list[i]);
        // The first line with this name decides, even when it has no label field. The label comes
        // back untrimmed.
        if (fields.Count() > 0 && Trim(fields[0]) == name) return fields.Count() > 1 ? fields[1] : std::string();
    }
    return {};
}

namespace {
std::string LabelOfList(const TNCSet& Set, const TList_MetalData* List, double Code) {
    if (!List) return {};
    const int i = List->IndexOfCode(static_cast<double>(NcInt32(Code)));
    if (i < 0) return {};
    return HardwareLabel(Set, List->Get(i)->Name);
}
}  // namespace

std::string BeamHardwareLabel(const TNCSet& Set, double Code) { return LabelOfList(Set, gMastBeamMetal.get(), Code); }
std::string ColumnHardwareLabel(const TNCSet& Set, double Code) {
    return LabelOfList(Set, gMastColmMetal.get(), Code);
}

// ------------------------------------------------------------ the writer

void TOU011Writer::PrepareNcOutput(TNCSet&) {
    fNotes.clear();
    fWrittenMembers = 0;
    fSawKerf = 1500;
    if (!gIniFile.empty() && FileExists(gIniFile)) {
        TMemIniFile ini(gIniFile);
        // Read again at each run, so an edit since the open is read here:
        // "1e3" read by its digits would go out as 13 mm.
        fSawKerf = ReadInnerLength(ini, "加工", "鋸アサリ巾", "15");
        // This throw comes before the old work folder is removed, so a bad setting leaves that
        // folder as it was.
        if (!ini.UnfitValues().empty())
            throw EInOutError("環境設定のファイルに扱える範囲を超えた値があるため、NCデータを出力できません。\n" + gIniFile + "\n" +
                              ini.UnfitValues().front() +
                              "\n設定 → 環境設定 の鋸アサリ巾を直すか、ファイルの値を直してから、もう一度実行してください。");
    }
    std::fill(fKindCounters.begin(), fKindCounters.end(), 0);
    fRecords.Clear();
    fLines.Clear();

    // The work folder is made anew, and only ever inside the temporary root.
    if (gTmpPath.empty()) throw EInOutError(cNoTempRootMessage);
    const std::string root = IncludeTrailingPathDelimiter(gTmpPath);
    fWorkFolder = root + cWorkFolderName;
    // Whatever stands under the work folder's name goes first, be it a folder or a plain file, so
    // no older data mixes with this run.
    if (DirectoryExists(fWorkFolder) || FileExists(fWorkFolder)) DeletePermanently(fWorkFolder, root);
    if (!ForceDirectories(fWorkFolder)) throw EInOutError("フォルダ「" + fWorkFolder + "」を作成できません。");

    TBuilder b;
    std::string code, owner;
    if (!gDataDir.empty()) {
        code = b.ReadItem(gDataDir, 9);
        owner = b.GetItem(0);
    }
    // Only the label printed on members is cut to cOwnerLabelBytes; the first line of the data
    // file carries the full name.
    fOwnerLabel = NcCutBytes(owner, cOwnerLabelBytes);
    const double module = fBuilding.ModuleLength;
    fLines.Add("*" + code + "," + GetProjectName() + "," + owner + "," + L(module) + "," + L(fSawKerf));
    // From here on the file exists, so a run without members still yields one holding its first
    // line.
    SaveDataFile();
    fCount = 0;
    // Set last: if a step above throws on a fresh writer, the next call prepares again from the
    // start.
    fPrepared = true;
}

void TOU011Writer::SaveDataFile() const {
    NcSaveLines(fLines, IncludeTrailingPathDelimiter(fWorkFolder) + cDataFileName);
}

namespace {

std::string KidDuePath() { return IncludeTrailingPathDelimiter(gDataDir) + cKidDueFileName; }

}  // namespace

TOU011Writer::~TOU011Writer() {
    // fKidDue is still set only when WriteNcFiles ran and no commit followed.
    if (fKidDue && !gDataDir.empty() && FileExists(KidDuePath())) DeleteFile(KidDuePath());
}

void TOU011Writer::CommitNcOutput() {
    // The project's count file changes only with a run whose output is saved.
    if (!fKidDue) return;
    // Cleared before the write. Should the write throw, the destructor then leaves the due file in
    // place and SettleNcOutput can finish the job later.
    fKidDue = false;
    WriteKidFile();
}

std::string TOU011Writer::KidBytes() const {
    std::string bytes(4, '\0');
    const uint32_t v = static_cast<uint32_t>(fCount);
    // Lowest byte first, whatever the machine's own order: 258 gives the bytes 2, 1, 0, 0. The
    // unsigned copy keeps the shifts well defined for a negative count.
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return bytes;
}

void TOU011Writer::WriteKidFile() {
    // Without an open project there is no folder to write into.
    if (gDataDir.empty()) {
        if (fNotes.empty()) fNotes.push_back(cNoProjectKidMessage);
        return;
    }
    // The count is saved before the due file goes. A stop between the two leaves the due file, and
    // settling writes the same count again.
    SaveFileBytes(IncludeTrailingPathDelimiter(gDataDir) + cKidFileName, KidBytes());
    if (FileExists(KidDuePath())) DeleteFile(KidDuePath());
}

// The count with the data file it goes with: a stop after the folder swap
// is told from one before it by the data file the folder then holds.
void TOU011Writer::WriteKidDueFile() const {
    if (gDataDir.empty()) return;
    SaveFileBytes(KidDuePath(), KidBytes() + LoadFileBytes(IncludeTrailingPathDelimiter(fWorkFolder) + cDataFileName));
}

void TOU011Writer::SettleNcOutput(const std::string& Folder) {
    if (gDataDir.empty() || !FileExists(KidDuePath())) return;
    const std::string due = LoadFileBytes(KidDuePath());
    const std::string data = IncludeTrailingPathDelimiter(Folder) + cDataFileName;
    // The due file holds four count bytes and then a copy of the data file. If Folder holds the
    // same data, the swap took place and the count is owed; if not, the count is dropped. The size
    // test keeps substr within the text.
    if (due.size() >= 4 && FileExists(data) && LoadFileBytes(data) == std::string_view(due).substr(4))
        SaveFileBytes(IncludeTrailingPathDelimiter(gDataDir) + cKidFileName, due.substr(0, 4));
    // Removed in both cases, so that a due count is settled once.
    DeleteFile(KidDuePath());
}

bool TOU011Writer::CollectNcMembers(TNCSet& Set, bool, const TErrorEnvSet&, TKakoData& Kako, void*) {
    if (!fPrepared) PrepareNcOutput(Set);
    const int kind = Kako.KakoKind;
    if (kind < kKakoColumn || kind > kKakoTuka) return true;
    ++fWrittenMembers;
    // The length is cut to a whole number in the caller's record, so the header and the end
    // positions work from the same value.
    Kako.Length = NcInt32(Kako.Length);
    // The header comes first because it clears fRecords and sets the counter that a master-named
    // column prints.
    WriteMemberHeader(Kako, false);
    if (IsVertical(kind))
        CollectVerticalMember(Set, Kako);
    else
        CollectHorizontalMember(Set, Kako);
    FlushRecords();
    return true;
}

void TOU011Writer::WriteMemberHeader(const TKakoData& K, bool HeaderFlag) {
    NcInRecord(std::string("部材の見出し行"), [&] {
        const int kind = K.KakoKind;
        if (kind < kKakoColumn || kind > kKakoTuka) return;
        const bool master = K.MasterNamed != 0;
        int32_t number = 0;
        if (master) {
            // Master-named members are numbered within their kind, so the third such beam of a run
            // is number 3 whatever columns came between.
            number = ++fKindCounters.at(static_cast<size_t>(kind));
            fCounterOfMember = number;
        } else {
            number = MemberNumberOf(K);
        }
        std::string material;
        if (gMastSet) {
            TStringList parts;
            SplitText(gMastSet->GetSheet(0).GetNameOfCode(K.MasterCode), "?", parts);
            if (parts.Count() > 0) material = parts[0];
        }
        const int cls = HeaderFlag ? 5 : nc_fields::MemberClassCode(K);
        const bool vertical = IsVertical(kind);
        // The last class repeats cls except for a vertical member of TypeByte 12, which gets 7.
        const int last = vertical && K.TypeByte == 12 ? 7 : cls;
        // A master-named member does not use its own floor: beams go out on level 2, other kinds
        // on level 1.
        const int level = master ? (kind == kKakoBeam ? 2 : 1) : K.Floor;
        const char* dir = vertical ? "2" : (K.AlongY ? "2" : "1");
        fLines.Add("#" + std::to_string(number) + "," + L(K.Width) + "," + L(K.Height) + "," + L(K.Length) + "," +
                   cKindNames[kind] + "," + std::to_string(cls) + "," + std::to_string(level) + "," + material + "," +
                   dir + "," + std::to_string(last) + "," + (master ? "1" : "0"));
        fRecords.Clear();
    });
}

void TOU011Writer::AddRecord(int Kind, const std::vector<double>& V, const std::vector<std::string>& T) {
    NcInRecord("加工レコード（" + std::to_string(Kind) + "）", [&] {
        // Checked access, so a caller that passes too few values fails here instead of writing a
        // line from stray memory.
        auto v = [&](size_t i) { return V.at(i); };
        auto t = [&](size_t i) -> const std::string& { return T.at(i); };
        std::string line;
        switch (Kind) {
            case kRecordEndCut:
                line = L(v(1)) + "," + N(v(0)) + "," + L(v(2)) + "," + L(v(3));
                break;
            case kRecordHardwareDepths:
                line = L(v(0)) + ",71," + N(v(1)) + "," + L(v(2)) + "," + L(v(3));
                break;
            case kRecordHoleGroup: {
                const int a = NcInt32(v(0)), b = NcInt32(v(1));
                // Two counts from 1 to 4 become two digits: 3 and 2 give 32. When the second count
                // is out of range the code is 30, and when the first is, -2.
                const int code = (a >= 1 && a <= 4) ? (b >= 1 && b <= 4 ? 10 * a + b : 10 * a) : -2;
                line = L(v(2)) + "," + std::to_string(code) + "," + L(v(3)) + "," + t(0) + "," + L(v(4)) + "," + t(1);
                break;
            }
            case kRecordEndHardware:
                line = L(v(0)) + ",81," + L(v(1)) + "," + L(v(2)) + "," + L(v(3));
                break;
            case kRecordHoleColumn: {
                const int a = NcInt32(v(0));
                // One to four holes give codes 74 to 77; another count gives -2.
                const int code = (a >= 1 && a <= 4) ? 73 + a : -2;
                line = L(v(1)) + "," + std::to_string(code) + "," + N(v(2)) + "," + t(0) + "," + L(v(3));
                break;
            }
            case kRecordRidgeEnd:
                line = L(v(0)) + ",86," + L(v(1)) + "," + L(v(2)) + "," + L(v(3)) + "," + N(v(4));
                break;
            case kRecordNumberPrint:
                line = L(v(0)) + ",91,1," + t(0);
                break;
            case kRecordGridPrint: {
                line = L(v(0)) + ",91,2";
                Byte xi = 0, yi = 0;
                std::string xn, yn;
                // When no grid address is found the line ends after the 2, without empty name
                // fields.
                if (GridAddressName(fBuilding, TPoint2D{v(1), v(2)}, xi, yi, xn, 40, yn, 40)) line += "," + xn + "," + yn;
                break;
            }
            case kRecordLabelPrint: {
                const bool a = NcInt32(v(1)) != 0, b = NcInt32(v(2)) != 0;
                const int w = NcInt32(v(3));
                static const char* const words[4][3] = {
                    {"南", "北", "南北"}, {"東", "西", "東西"}, {"上", "下", "上下"}, {"前", "奥", "前奥"}};
                // The two flags pick the row of words and w picks the column: flags 0 and 1 with w
                // 2 give 西. Columns use the first two rows. Any w outside 1 to 3 leaves the word
                // empty.
                const std::string word = (w >= 1 && w <= 3) ? words[(a ? 2 : 0) + (b ? 1 : 0)][w - 1] : "";
                line = L(v(0)) + ",91,3," + word + "," + t(0);
                break;
            }
            case kRecordOwnerPrint:
                // This return leaves the lambda before fRecords.Add, so a member shorter than
                // 200000 gets no owner line.
                if (!LessEqEps(200000, v(0), cTol)) return;
                line = "700,91,4," + fOwnerLabel;
                break;
            default: throw ERangeError("NCレコードの種類が範囲外です。");
        }
        fRecords.Add(line);
    });
}

void TOU011Writer::FlushRecords() {
    NcMoveDistinctRecords(fRecords, fLines);
    SaveDataFile();
}

void TOU011Writer::WriteNcFiles(TNCSet& Set, std::string& Path, uint8_t) {
    // Covers a run in which no member was collected: the folder and the first line are still made.
    if (!fPrepared) PrepareNcOutput(Set);
    SaveDataFile();
    fCount = 0;
    fRecords.Clear();
    // The next CollectNcMembers call on this writer starts a new run with fresh counters and
    // lines.
    fPrepared = false;
    // Set before the due file is written, so the destructor also removes one that was left half
    // written.
    fKidDue = true;
    WriteKidDueFile();
    // The data file lies in the work folder: the caller takes it from there.
    Path = IncludeTrailingPathDelimiter(fWorkFolder);
}

}  // namespace nc_ou011

void RegisterOU011Writer() {
    // The writer keeps only a reference to the model, so B has to outlive the writer made here.
    RegisterNcWriter("OU011",
                     [](const BuildingModel& B) { return std::make_unique<nc_ou011::TOU011Writer>(B); });
}
