/*
 * Moves a project's report folders between their unpacked form and their LZH archives, and deletes
 * either form. The operations over the whole set take the project from gDataDir, do nothing when
 * it is empty, and visit the folders in table order. Their deletions go through one helper that
 * keeps to the project folder. PackReportFolders clears the work folders first, then packs,
 * unpacks or removes folder by folder through the single-folder functions.
 */
#include "report/output/report_archives.h"

#include "core/settings/feature_switches.h"
#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/lzh_archive.h"
#include "platform/sysutils.h"

// Each row holds the folder name, the unpacking message and the packing message. The folder name
// also forms the archive name, so changing it leaves existing folders and archives unfound.
const std::array<TReportFolderName, 6> cReportFolders = {{
    {"構造計算書", "構造計算書情報　展開中..", "構造計算書情報　収束中.."},
    {"構造計算概要書", "構造計算概要書情報　展開中..", "構造計算概要書情報　収束中.."},
    {"壁量計算書", "壁量計算書情報　展開中..", "壁量計算書情報　収束中.."},
    {"構造計算書_差分", "構造計算書差分情報　展開中..", "構造計算書差分情報　収束中.."},
    {"構造計算概要書_差分", "構造計算概要書差分情報　展開中..", "構造計算概要書差分情報　収束中.."},
    {"壁量計算書_差分", "壁量計算書差分情報　展開中..", "壁量計算書差分情報　収束中.."},
}};

const std::array<const char*, 3> cReportWorkFolders = {"構造計算書_差分_作業用", "構造計算概要書_差分_作業用",
                                                       "壁量計算書_差分_作業用"};

namespace {

std::string Inside(std::string_view ProjectFolder, std::string_view Name) {
    return IncludeTrailingPathDelimiter(std::string(ProjectFolder)) + std::string(Name);
}

// The guarded delete: never anything outside the project folder.
void Remove(std::string_view ProjectFolder, const std::string& Path) {
    if (!FileExists(Path) && !DirectoryExists(Path)) return;
    try {
        // A failed delete is swallowed so that a sweep goes on to its next folder; the callers are
        // not told.
        DeletePermanently(Path, ProjectFolder);
    } catch (const Exception&) {
    }
}

void Step(TProgressWindow* Steps, int& Position, const char* Message) {
    if (!Steps) return;
    Steps->SetCaption(Message);
    // Incremented before use, so the first folder shows 1 and the sixth 6, the full length of the
    // phase.
    Steps->SetPosition(++Position);
}

// A report folder and its archive.
void RemoveStored(const std::string& Project, const TReportFolderName& F) {
    Remove(Project, Inside(Project, F.Folder));
    Remove(Project, ReportArchiveOf(Project, F.Folder));
}

}  // namespace

std::string ReportArchiveOf(std::string_view ProjectFolder, std::string_view Folder) {
    return Inside(ProjectFolder, std::string(Folder) + ".LZH");
}

bool ArchiveReportFolder(bool Extract, std::string_view ProjectFolder, std::string_view Folder, std::string* Why) {
    // An empty folder name would make the target the project folder itself, so it is refused here.
    // Why stays untouched, as it does for every false that comes without an exception.
    if (ProjectFolder.empty() || Folder.empty()) return false;
    const std::string archive = ReportArchiveOf(ProjectFolder, Folder);
    try {
        if (Extract) {
            // Unpacked apart and only the report's own folder taken: an archive
            // holding anything else (a plan file, the results) never reaches
            // the project.
            const std::string target = Inside(ProjectFolder, Folder);
            // An existing target is refused, so extraction never merges into or overwrites an
            // unpacked report.
            if (DirectoryExists(target) || FileExists(target)) return false;
            TPrivateFolder stage("report-unpack");
            LzhExtractArchive(archive, stage.Path());
            // No delimiter is added here, so the stage path must already end in one.
            const std::string unpacked = stage.Path() + std::string(Folder);
            // An archive without the expected folder at its top level yields false and leaves the
            // project as it was.
            return DirectoryExists(unpacked) && MoveFile(unpacked, target);
        }
        // Written beside the old archive and swapped in only when whole, so a
        // failed pack keeps the last good one.
        LzhPackArchive(archive, std::string(ProjectFolder), {std::string(Folder)}, TLzhPackMode::Replace);
        return true;
    } catch (const Exception& e) {
        if (Why) *Why = e.Message();
        return false;
    }
}

// With Pack set but Condition false, only the work folders are removed; no archive is touched and
// no folder step is shown.
void PackReportFolders(TReportWindowState& Window, bool Pack, bool Condition, TProgressWindow* Steps) {
    ShowProgressStep(Pack ? "計算書情報　収束中.." : "計算書情報　展開中..", Window.Progress);
    const std::string project = gDataDir;
    if (project.empty()) return;
    // The 6 must match the size of cReportFolders, because Step is called at most once for each of
    // its rows.
    if (Steps) Steps->BeginPhase(Pack ? "計算書情報　収束中.." : "計算書情報　展開中..", 6);
    int position = 0;
    std::string failed;
    for (const char* work : cReportWorkFolders) Remove(project, Inside(project, work));
    for (const TReportFolderName& f : cReportFolders) {
        const std::string folder = Inside(project, f.Folder);
        const std::string archive = ReportArchiveOf(project, f.Folder);
        if (!Pack) {
            Step(Steps, position, f.Unpacking);
            if (Condition) {
                // A folder already unpacked takes precedence over its archive. The result is not
                // looked at: a folder that fails to unpack simply stays absent.
                if (!DirectoryExists(folder) && FileExists(archive)) ArchiveReportFolder(true, project, f.Folder);
            } else {
                RemoveStored(project, f);
            }
        } else if (Condition) {
            // Stepped before the folder is looked for, so the progress also advances past reports
            // that do not exist.
            Step(Steps, position, f.Packing);
            std::string why;
            // Failures are gathered, one line each, so the remaining folders are still packed and
            // the user gets a single message at the end.
            if (DirectoryExists(folder) && !ArchiveReportFolder(false, project, f.Folder, &why))
                failed += "\n" + why;
        }
    }
    // A full disk or a file-size limit: said, so the folder is not taken
    // for packed (the last good archive stays as it was).
    if (!failed.empty())
        MessageDlg("計算書情報を書庫に保存できませんでした。前回の書庫はそのままです。" + failed, mtError, {mbOK});
}

void RemoveStoredReports() {
    const std::string project = gDataDir;
    if (project.empty()) return;
    // The difference view's work folders go too, as they do in PackReportFolders.
    for (const char* work : cReportWorkFolders) Remove(project, Inside(project, work));
    for (const TReportFolderName& f : cReportFolders) RemoveStored(project, f);
}

void DeleteReportWorkFolders() {
    const std::string project = gDataDir;
    // Unlike RemoveStoredReports, this also requires a project name. Anything changed in the
    // folders since the last pack is lost; the next unpack restores what the archives hold.
    if (project.empty() || GetProjectName().empty()) return;
    for (const TReportFolderName& f : cReportFolders) {
        const std::string folder = Inside(project, f.Folder);
        if (DirectoryExists(folder)) Remove(project, folder);
    }
}
