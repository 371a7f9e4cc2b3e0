/*
 * Builds the project list from the sub-folders of a data root, on the caller's thread or on one
 * background thread. StartProjectListThread hands the thread a copy of the root path and a list of
 * its own; WaitProjectListThread joins the thread and only then moves that list into gProjectList.
 * StopProjectListThread raises a flag that the load polls, then waits the same way. Folders left
 * by a stopped copy are kept out of the list and gathered separately by LeftoverCopyFolders.
 */
#include "project/project_list_loader.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/text/text_helpers.h"
#include "platform/files.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "project/building_info_file.h"
#include "project/new_project.h"
#include "project/owner_dialog_model.h"

std::unique_ptr<TList_KoujiData> gProjectList;
bool gSortAscending = false;

namespace {

// The quoted separators are literal, so regional settings do not replace them.
constexpr const char* cDateFormat = "yyyy\"/\"mm\"/\"dd\" \"hh\":\"nn";

// The settings keep file dates in the packed DOS form.
bool DosToDateTime(Integer Dos, TDateTime& Value) {
    // From the top: 7 bits of years since 1980, 4 of month, 5 of day, 5 of hour, 6 of minute and 5
    // of seconds halved. 0x586573CA gives 2024-03-05 14:30:20.
    const auto d = static_cast<uint32_t>(Dos);
    const int year = 1980 + static_cast<int>(d >> 25), month = static_cast<int>((d >> 21) & 15),
              day = static_cast<int>((d >> 16) & 31), hour = static_cast<int>((d >> 11) & 31),
              minute = static_cast<int>((d >> 5) & 63), second = static_cast<int>(d & 31) * 2;
    TDateTime date;
    // Value stays untouched on failure. The fields can hold more than a clock or calendar allows,
    // such as hour 31 or month 0, hence the checks before encoding.
    if (Dos <= 0 || hour > 23 || minute > 59 || second > 59 || !TryEncodeDate(year, month, day, date)) return false;
    Value = date + EncodeTime(hour, minute, second, 0);
    return true;
}

// Relaxed order is enough, because the flag carries no data with it; the list is handed over by
// the join.
bool Stopped(const std::atomic<bool>* Stop) { return Stop && Stop->load(std::memory_order_relaxed); }

struct TLoader {
    std::thread Thread;
    std::atomic<bool> Stop{false};
    TList_KoujiData List;
    // A loader still running when the program ends is stopped, not abandoned.
    ~TLoader() {
        // Destroying a joinable std::thread ends the program, and the thread still writes to List,
        // so it has to finish before the members go.
        if (Thread.joinable()) {
            Stop = true;
            Thread.join();
        }
    }
};

// Set from the start of a load until its list has been taken over, even if the thread has long
// finished.
std::unique_ptr<TLoader> gLoader;

}  // namespace

bool IsProjectFolder(std::string_view DataPath, std::string_view Name) {
    // Hidden folders, and the copy or the old folder a stopped 名前を付けて保存 left.
    if (Name.empty() || Name[0] == '.' || IsVerifiedCopyAsideName(Name)) return false;
    const std::string folder = IncludeTrailingPathDelimiter(DataPath) + std::string(Name);
    return DirectoryExists(folder) && FileExists(folder + "/" + cProjectMarkerFileName) &&
           FileExists(folder + "/" + cBuildInfoFileName);
}

TKoujiData ReadProjectRecord(std::string_view DataPath, std::string_view Name) {
    const std::string folder = IncludeTrailingPathDelimiter(DataPath) + std::string(Name);
    TDataWorkFile work;
    work.Read(folder);
    TBuilder owner;
    owner.Load(folder);
    TKoujiData rec;
    rec.Texts[kjName] = Name;
    rec.Texts[kjCode] = owner.GetItem(9);
    TDateTime created;
    // A creation date that does not decode leaves the column empty.
    if (DosToDateTime(work.CreateDate, created)) rec.Texts[kjCreated] = FormatDateTime(cDateFormat, created);
    rec.Texts[kjModified] = FormatProjectDate(folder);
    rec.Texts[kjPerson] = owner.GetItem(5);
    rec.Texts[kjDeliveryCode] = owner.GetItem(7);
    rec.Texts[kjDelivery] = owner.GetItem(8);
    rec.Texts[kjMaker] = work.MetalMakerName;
    return rec;
}

void LoadProjectList(TList_KoujiData& List, std::string_view DataPath, const std::atomic<bool>* Stop) {
    // Emptied before the path is looked at, so an empty data path gives an empty list and not the
    // previous one.
    List.Clear();
    if (DataPath.empty()) return;
    TStringList names;
    TSearchRec sr;
    const std::string root = IncludeTrailingPathDelimiter(DataPath);
    if (FindFirst(root + "*.*", faDirectory, sr) == 0) {
        do {
            if (Stopped(Stop)) break;
            if ((sr.Attr & faDirectory) && IsProjectFolder(root, sr.Name)) names.Add(sr.Name);
        } while (FindNext(sr) == 0);
    }
    FindClose(sr);
    if (Stopped(Stop)) return;
    // Sorting before reading means that a load stopped in the second loop holds the first names in
    // order. One stopped during the folder scan holds nothing.
    names.Sort();
    List.Reserve(names.Count());
    for (int i = 0; i < names.Count(); ++i) {
        if (Stopped(Stop)) return;
        List.Add(ReadProjectRecord(root, names[i]));
    }
}

std::vector<std::string> LeftoverCopyFolders(std::string_view DataPath) {
    std::vector<std::string> names;
    if (DataPath.empty()) return names;
    TSearchRec sr;
    const std::string root = IncludeTrailingPathDelimiter(DataPath);
    if (FindFirst(root + "*.*", faDirectory, sr) == 0) {
        do {
            if ((sr.Attr & faDirectory) && !sr.Name.empty() && sr.Name[0] != '.' && IsVerifiedCopyAsideName(sr.Name))
                names.push_back(sr.Name);
        } while (FindNext(sr) == 0);
    }
    FindClose(sr);
    std::sort(names.begin(), names.end());
    return names;
}

std::string LeftoverCopyFoldersText(const std::vector<std::string>& Names) {
    if (Names.empty()) return {};
    std::string text = "データフォルダに、途中で止まった保存やコピーが残したフォルダがあります。"
                       "物件の一覧には出していません。\n";
    for (const std::string& n : Names) text += "\n" + n;
    text += "\n\n「~new」の付くフォルダは途中までの写し、「~old」の付くフォルダは置き換える前の元の物件を"
            "中に持ちます。中身を確かめ、要る物件はフォルダを移して名前を戻し、要らないものは削除してください。";
    return text;
}

void LoadProjectList() {
    if (!gProjectList) gProjectList = std::make_unique<TList_KoujiData>();
    LoadProjectList(*gProjectList, gDataPath);
}

bool ProjectListMakerColumn() {
    // The marker file is tested first, so without it the makers are not listed at all.
    if (!FileExists(gDebugDir + "Debug_ShikuInfo")) return false;
    TStringList makers;
    ListMetalMakers(&makers);
    return makers.Count() > 1;
}

void StartProjectListThread() {
    if (!gProjectList) gProjectList = std::make_unique<TList_KoujiData>();
    // A loader that has finished but not been waited for also counts, so a new load needs
    // WaitProjectListThread first.
    if (gLoader) return;
    gLoader = std::make_unique<TLoader>();
    TLoader* loader = gLoader.get();
    // The root is captured by value, so a later change of gDataPath does not reach the running
    // thread. The raw pointer stays valid because gLoader is reset only after the join.
    loader->Thread = std::thread([loader, root = gDataPath] {
        // An exception leaving a thread's function would end the program.
        try {
            LoadProjectList(loader->List, root, &loader->Stop);
        } catch (...) {
            // A project that cannot be read ends the background load; the
            // window then shows what was read.
        }
    });
}

void WaitProjectListThread() {
    if (!gLoader) return;
    // The join also makes everything the thread wrote to its list visible here, so the move below
    // needs no lock.
    if (gLoader->Thread.joinable()) gLoader->Thread.join();
    if (!gProjectList) gProjectList = std::make_unique<TList_KoujiData>();
    *gProjectList = std::move(gLoader->List);
    gLoader.reset();
}

void StopProjectListThread() {
    if (!gLoader) return;
    // The records read up to the stop still replace gProjectList.
    gLoader->Stop = true;
    WaitProjectListThread();
}

bool ProjectListThreadExists() { return static_cast<bool>(gLoader); }
