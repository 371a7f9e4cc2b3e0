#include "machining/building_nc_output.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include "core/settings/nc_kinds.h"
#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "joints/decisions/joint_environment.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "machining/kako_values.h"
#include "machining/machined_members.h"
#include "machining/nc_dispatch.h"
#include "machining/nc_field_values.h"
#include "machining/nc_kind_rows.h"
#include "machining/single_member_check.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/edits/member_end_lists.h"
#include "model/outlines/grid_crossings.h"
#include "model/tables/element_kinds.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "platform/sysutils.h"

namespace {

constexpr const char* cBuildFailedReason = "加工データを作成できませんでした。";

std::string NoteLines(const std::vector<TNcMemberNote>& Notes) {
    std::string text;
    for (const TNcMemberNote& n : Notes) text += "\n" + n.Name + "（" + n.Number + "）：" + n.Reason;
    return text;
}

// Every process kind: the whole building, not the drawings in use.
TProcessKindSet AllProcessKinds() {
    TProcessKindSet k;
    for (int i = 0; i < 48; ++i) k.Include(i);
    return k;
}

// The folders a stopped swap leaves beside the target (its name, the copy
// tag and a number). One that holds what the target holds is a copy of it
// and goes; any other holds output the target lacks and is kept, named.
std::vector<std::string> SettleLeftoverCopies(const std::string& Target) {
    std::vector<std::string> kept;
    const std::string parent = ExtractFileDir(Target), name = ExtractFileName(Target);
    if (parent.empty() || name.empty()) return kept;
    std::vector<std::string> found;
    TSearchRec sr;
    if (FindFirst(IncludeTrailingPathDelimiter(parent) + "*.*", faDirectory, sr) == 0) {
        do {
            const std::string& n = sr.Name;
            if (!(sr.Attr & faDirectory) || n.size() <= name.size() || n.compare(0, name.size(), name) != 0) continue;
            const std::string rest = n.substr(name.size());
            if (rest.size() <= 7 && rest[0] == '~' && IsVerifiedCopyAsideName(rest)) found.push_back(n);
        } while (FindNext(sr) == 0);
    }
    FindClose(sr);
    std::sort(found.begin(), found.end());
    for (const std::string& n : found) {
        const std::string path = IncludeTrailingPathDelimiter(parent) + n;
        bool removed = false;
        if (FolderTreesEqual(path, Target)) {
            try {
                removed = DeletePermanently(path, parent);
            } catch (const EInOutError&) {
                removed = false;
            }
        }
        if (!removed) kept.push_back(path);
    }
    return kept;
}

// The staging folder beside the target; a dot name keeps it out of the
// project's work copy. Whatever an earlier broken run left there goes.
std::string FreshStagingFolder(const std::string& Target) {
    const std::string target = ExcludeTrailingPathDelimiter(Target);
    const std::string parent = ExcludeTrailingPathDelimiter(ExtractFilePath(target));
    const std::string staging = IncludeTrailingPathDelimiter(parent) + "." + ExtractFileName(target) + ".writing";
    if (DirectoryExists(staging) || FileExists(staging)) DeletePermanently(staging, parent);
    // The files are written beside the target first: a folder the user may
    // not write into is named with the reason.
    if (!ForceDirectories(staging))
        throw EInOutError("NCデータの出力先のフォルダ「" + parent + "」に書き込めません（" + WriteFailureReason(errno) +
                          "）。");
    return IncludeTrailingPathDelimiter(staging);
}

// Removes the staging folder on every way out.
class TStagingScope {
public:
    explicit TStagingScope(std::string Folder) : fFolder(ExcludeTrailingPathDelimiter(Folder)) {}
    ~TStagingScope() {
        try {
            DeletePermanently(fFolder, ExcludeTrailingPathDelimiter(ExtractFilePath(fFolder)));
        } catch (const Exception&) {
            // A staging folder left behind is removed by the next run.
        }
    }
    TStagingScope(const TStagingScope&) = delete;
    TStagingScope& operator=(const TStagingScope&) = delete;

private:
    std::string fFolder;
};

bool UsesProcessingList(uint8_t Kind) {
    const TNcKindRow* row = NcKindRow(Kind);
    return row && row->ProcessingList;
}

// True when the folder or one below it holds a file.
bool HoldsAFile(const std::string& Folder) {
    for (const TSearchRec& r : ListFolder(Folder, "*", faAnyFile)) {
        const std::string path = IncludeTrailingPathDelimiter(Folder) + r.Name;
        if (FileExists(path) || (DirectoryExists(path) && HoldsAFile(path))) return true;
    }
    return false;
}

std::string MemberName(const BuildingModel& Building, Integer OfsIndex, const TKakoData& Kako) {
    if (!Kako.Name.empty()) return Kako.Name;
    std::string name;
    const Integer id = MemberIdFromIndex(Building, OfsIndex);
    if (id > 0) GetMemberName(Building, id, name);
    return name;
}

}  // namespace

std::string NonFiniteValueMessage(const std::string& Name, const std::string& Number, const std::string& What) {
    return "部材 " + Name + "（" + Number + "）の" + What + "が数値ではないため、NCデータを出力できません。" +
           "\n部材の寸法と仕口・金物の設定を確かめてください。";
}

TBuildingNcResult WriteBuildingNcOutput(const BuildingModel& Building, TNCSet& Set, const TErrorEnvSet& ErrorEnv,
                                        const std::string& Target, TProgressWindow& Progress,
                                        const TKakoBuilder& Build) {
    if (ExcludeTrailingPathDelimiter(Target).empty()) throw EInOutError("NCデータの出力先がありません。");
    const uint8_t kind = Set.NcKind;
    TBuildingNcResult result;
    TMachinedMemberList members;
    ListMachinedMembers(Building, Set, AllProcessKinds(), members);

    TNcOutputRun run(Building, gMetalMaker ? gMetalMaker->Kind : 0);
    // The writer's own settings dialog comes with its prepare step, before
    // any member is built.
    PrepareNcOutputByKind(run, kind, Set);
    SettleNcOutputByKind(run, kind, Target);
    result.LeftoverFolders = SettleLeftoverCopies(ExcludeTrailingPathDelimiter(Target));

    TProgressScope scope(Progress, "NCデータ作成中", members.Count);
    const TSettingsFilesHeld held;
    const TMemberEndsHeld ends(Building);
    const TGridCrossingsHeld crossings(Building);
    auto kako = std::make_unique<TKakoData>();
    for (size_t i = 0; i < members.Items.size(); ++i) {
        const TMachinedMemberItem item = members.Items[i];
        Progress.SetPosition(static_cast<int>(i));
        Progress.CheckCancel();
        TKakoResultSet built = 0;
        std::string reason;
        try {
            built = Build ? Build(Set, item.OfsIndex, *kako)
                          : MakeKakoData(Building, KakoMode({0}), Set, item.OfsIndex, *kako);
            if (built & KakoBit(BuildFailed)) reason = cBuildFailedReason;
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& E) {
            reason = E.Message().empty() ? std::string(cBuildFailedReason) : E.Message();
        } catch (const std::exception&) {
            reason = cBuildFailedReason;
        }
        TNcMemberNote note{MemberName(Building, item.OfsIndex, *kako), MachinedMemberLabel(item), reason};
        if (!reason.empty()) {
            result.Failed.push_back(std::move(note));
            continue;
        }
        // Asked before the collect step, which would end the run on it.
        note.Reason = NcMemberRefusedByKind(run, kind, *kako);
        if (!note.Reason.empty()) {
            result.Refused.push_back(std::move(note));
            continue;
        }
        // A value that is no number would reach the factory as "NAN" or
        // worse: the whole run stops before anything replaces the previous
        // files.
        if (const std::string bad = NonFiniteKakoValue(*kako); !bad.empty())
            throw EInOutError(NonFiniteValueMessage(note.Name, note.Number, bad));
        const Byte memberKind = GetMemberKindOfIndex(Building, item.OfsIndex);
        const bool isPost = memberKind == kKindColumn || memberKind == kKindTuka;
        // A writer that fails half way through a member may hold part of it:
        // the run stops rather than write that.
        // A number its field cannot hold ends the run, naming the member.
        // A member whose name holds no number (a horizontal brace) takes
        // its place in the run, as the writers that count their members
        // number it.
        const int own = MemberNumberOfName(kako->Name);
        try {
            CollectNcMembersByKind(run, kind, Set, isPost, ErrorEnv, *kako, nullptr, own != 0 ? own : result.Written);
        } catch (const ENcFieldValue& E) {
            throw EInOutError(E.MessageFor(note.Name, note.Number) + cNcFieldRefusedTail);
        }
        ++result.Written;
        for (std::string& end : TakeUncodedHardwareByKind(run, kind))
            result.Uncoded.push_back({note.Name, note.Number, std::move(end)});
        if (built != 0) {
            note.Reason = KakoLeftOutText(built);
            result.LeftOut.push_back(std::move(note));
        }
    }
    Progress.SetPosition(members.Count);
    if (result.Written == 0) {
        if (result.Failed.empty() && result.Refused.empty()) throw EInOutError("NC出力する部材がありません。");
        throw EInOutError("NCデータを出力できる部材がありません。" + NoteLines(result.Failed) +
                          NoteLines(result.Refused));
    }

    Progress.SetCaption("NCデータ書込中");
    const std::string target = ExcludeTrailingPathDelimiter(Target);
    const std::string stagingFolder = FreshStagingFolder(target);
    TStagingScope staging(stagingFolder);
    std::string path = stagingFolder;
    try {
        WriteNcFilesByKind(run, kind, Set, path, 0);
    } catch (const ENcFieldValue& E) {
        // A building-wide record (a list, a header): no member to name.
        throw EInOutError(E.MessageFor({}, {}) + cNcFieldRefusedTail);
    }
    // The count the files hold: a format may write nothing for a member it
    // took, or one header for the members cut from one stock piece.
    if (const int n = WrittenMemberCountByKind(run, kind); n >= 0) result.Written = n;
    Progress.SetCaption("NCデータ保存中");
    // The failed copy's own word: which file and why (a full disk, ...).
    TakeCopyFailure();
    const auto why = [] {
        const std::string w = TakeCopyFailure();
        return w.empty() ? w : "\n" + w;
    };
    // Some writers answer the file they wrote, some a folder of their own:
    // either joins the staging folder, so the swap below carries every file.
    if (path.rfind(stagingFolder, 0) != 0) {
        if (DirectoryExists(path)) {
            // Every file of every level, or the run fails and the previous output stays.
            if (!CopyWholeFolderTree(path, stagingFolder))
                throw EInOutError("NCデータ「" + path + "」を出力先にコピーできません。" + why());
        } else if (FileExists(path) && !CopyFile(path, stagingFolder + ExtractFileName(path), false)) {
            throw EInOutError("NCデータ「" + path + "」を出力先にコピーできません。" + why());
        }
    }
    if (!HoldsAFile(stagingFolder))
        throw EInOutError(cNoFileWrittenMessage);
    const std::string source = ExcludeTrailingPathDelimiter(stagingFolder);
    if (!ReplaceTreeByVerifiedCopy(source, target, TOldCopy::Delete))
        throw EInOutError("NCデータをフォルダ「" + target + "」に保存できませんでした。前回のNCデータはそのままです。" + why());
    CommitNcOutputByKind(run, kind);
    result.Folder = IncludeTrailingPathDelimiter(target);
    // The code-record makers translate every machining step through the
    // maker's processing list: without it the files hold member lines only.
    if (UsesProcessingList(kind) && !Set.MakerName.empty() &&
        (!Set.MachineIni || Set.MachineIni->KakoList.Count() == 0)) {
        result.MissingLists.push_back(Set.MakerName + "_加工");
        result.MissingListsFile = Set.MakerFile;
    }
    return result;
}

std::string BuildingNcResultText(const TBuildingNcResult& Result) {
    std::string text = IntToStr(Result.Written) + "部材のNCデータを出力しました。\n" + Result.Folder;
    if (!Result.Failed.empty()) {
        text += "\n\n次の" + IntToStr(static_cast<Integer>(Result.Failed.size())) +
                "部材は加工データを作成できなかったため出力していません。" + NoteLines(Result.Failed);
    }
    if (!Result.Refused.empty()) {
        text += "\n\n次の" + IntToStr(static_cast<Integer>(Result.Refused.size())) +
                "部材はこのNC機種の出力対象ではないため出力していません。" + NoteLines(Result.Refused);
    }
    if (!Result.LeftOut.empty()) {
        text += "\n\n次の部材は加工データに入りきらなかった項目があります。" + NoteLines(Result.LeftOut);
    }
    if (!Result.Uncoded.empty()) {
        text += "\n\n次の部材端の金物はこのNC機種の加工コードがないため、金物の加工を出力していません。"
                "工場に伝えてください。" +
                NoteLines(Result.Uncoded);
    }
    if (!Result.LeftoverFolders.empty()) {
        text += "\n\n前にNC出力が途中で止まったときのフォルダが、出力先の横に残っています。消さずに置いてあります。";
        for (const std::string& f : Result.LeftoverFolders) text += "\n" + f;
        text += "\n中身を確かめ、要らないものは削除してください。";
    }
    for (const std::string& list : Result.MissingLists) {
        text += "\n\n" + list + " が設定されていないため、加工データは出力されていません。";
        // No dialog edits the list: the maker's settings file holds it.
        if (!Result.MissingListsFile.empty())
            text += "\n加工の一覧は、機械メーカーの設定ファイル「" + Result.MissingListsFile + "」の [" + list +
                    "] に「数」と 1 からの番号の行で設定します。";
    }
    return text;
}
