/*
 * Takes one member through prepare, build, collect, write and commit, in that order, with a
 * TNcOutputRun and one TKakoData record carrying the state between the steps. Each step before the
 * write can end the run with a message, so nothing reaches the disk for a member that was refused
 * earlier. Build and field errors are caught close to their call, where the member's name can be
 * put in the message; other exceptions fall to the outer handler, which shows their text alone.
 */
#include "machining/single_member_check.h"

#include <memory>
#include <vector>

#include "core/settings/nc_settings.h"
#include "core/paths/program_paths.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "machining/kako_values.h"
#include "machining/nc_field_values.h"
#include "machining/nc_dispatch.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/element_kinds.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/sysutils.h"

// What a full table left out, in the result set's order.
std::string KakoLeftOutText(TKakoResultSet R) {
    static const std::pair<int, const char*> names[] = {{HoleTableFull, "穴"},
                                                        {MidJointTableFull, "仕口"},
                                                        {WindowNotchTableFull, "窓台・まぐさ欠き"},
                                                        {NukiTableFull, "貫"},
                                                        {HipCutTableFull, "隅木・谷木欠き"}};
    std::string s;
    // Bits without an entry in the table add nothing, so the text can be empty; two set bits give
    // for example "穴、仕口".
    for (const auto& [bit, name] : names)
        if (R & KakoBit(bit)) s += (s.empty() ? "" : "、") + std::string(name);
    return s;
}

std::string CreateNcOutputFolder() {
    if (gTmpPath.empty()) return "";
    const std::string root = IncludeTrailingPathDelimiter(gTmpPath);
    if (!DirectoryExists(root) && !ForceDirectories(root)) return "";
    // CreateDir fails on an existing folder, so a name is never shared.
    const uint64_t stamp = GetTickCount64();
    // Two runs within the same tick share the stamp and differ by the counter: if NC5000_0 exists,
    // the next try is NC5000_1. Any other CreateDir failure also uses up a try, so an unwritable
    // root ends in "" after 1000.
    for (int i = 0; i < 1000; ++i) {
        const std::string path = root + "NC" + std::to_string(stamp) + "_" + std::to_string(i) + "/";
        if (CreateDir(path)) return path;
    }
    return "";
}

bool RunSingleMemberNcCheck(const BuildingModel& Building, TNCSet& Set, const TErrorEnvSet& ErrorEnv, Integer OfsId,
                            const TNcCheckerHost* Host, std::string* OutputFolder) {
    const uint8_t kind = Set.NcKind;
    TNcOutputRun run(Building, gMetalMaker ? gMetalMaker->Kind : 0);
    auto kako = std::make_unique<TKakoData>();
    try {
        PrepareNcOutputByKind(run, kind, Set);
        // The build takes this resolved index, while the name and kind lookups take OfsId itself;
        // the two are not interchangeable.
        const Integer index = ResolveMemberId(Building, OfsId);
        std::string name;
        GetMemberName(Building, OfsId, name);
        if (index <= 0) {
            MessageDlg("部材が見つかりません。", mtError, {mbOK});
            return false;
        }
        TKakoResultSet result = 0;
        try {
            result = MakeKakoData(Building, KakoMode({0}), Set, index, *kako);
        } catch (const EKakoBuildError& E) {
            // The build may have filled in the record's name before it threw; that name then
            // replaces the looked-up one.
            if (!kako->Name.empty()) name = kako->Name;
            MessageDlg(name + " の加工データを作成できませんでした。\n" + E.Message(), mtError, {mbOK});
            return false;
        }
        if (!kako->Name.empty()) name = kako->Name;
        if (result & KakoBit(BuildFailed)) {
            MessageDlg(name + " の加工データを作成できませんでした。", mtError, {mbOK});
            return false;
        }
        // Must come before the collect step, which hands the record's values to the writer.
        if (const std::string bad = NonFiniteKakoValue(*kako); !bad.empty()) {
            MessageDlg(name + " の" + bad + "が数値ではないため、NCデータを出力できません。", mtError, {mbOK});
            return false;
        }
        const Byte memberKind = GetMemberKind(Building, OfsId);
        const bool isPost = memberKind == kKindColumn || memberKind == kKindTuka;
        try {
            CollectNcMembersByKind(run, kind, Set, isPost, ErrorEnv, *kako, nullptr);
        } catch (const ENcFieldValue& E) {
            MessageDlg(E.MessageFor(name, {}) + "\nNCデータを出力できません。", mtError, {mbOK});
            return false;
        }
        // BuildFailed has already returned above, so the bits still set here only warn and the run
        // goes on.
        if (result != 0)
            MessageDlg(name + " の加工データに入りきらなかった項目があります（" + KakoLeftOutText(result) + "）。",
                       mtWarning, {mbOK});
        // Created only after the collect step, so a member refused there leaves no empty folder
        // behind.
        std::string folder = CreateNcOutputFolder();
        if (folder.empty()) {
            MessageDlg("NCデータの出力先フォルダーを作成できません。", mtError, {mbOK});
            return false;
        }
        WriteNcFilesByKind(run, kind, Set, folder, 1);
        // Reached only when the write did not throw; an exception there skips the commit.
        CommitNcOutputByKind(run, kind);
        // Set before the checker starts, so the caller has the folder even if the checker cannot
        // run; the earlier failure returns leave it untouched.
        if (OutputFolder) *OutputFolder = folder;
        std::string missing;
        // True means a setting the checker needs is missing. The files are already written, so the
        // result is still true.
        if (RunNcChecker(kind, folder, missing, Host)) MessageDlg(missing + "が設定されていない。", mtError, {mbOK});
        return true;
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
        return false;
    }
}
