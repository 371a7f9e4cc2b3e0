/*
 * Lists the maker names once on construction, preselects the project's current one when shown, and
 * on closing writes the selected name to the project's settings and then to gOpenMaker.
 */
#include "project/opening_maker_choice.h"

#include <algorithm>

#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "platform/write_guard.h"

TOpeningMakerChoice::TOpeningMakerChoice() {
    if (!gMastDir.empty()) {
        const std::string folder = IncludeTrailingPathDelimiter(gMastDir) + "Open";
        for (const TSearchRec& r : ListFolder(folder, "*.*", faAnyFile)) {
            if (r.Attr & faDirectory) continue;
            if (r.Name.empty() || r.Name[0] == '.') continue;
            if (std::string_view("MastGroup.ini").find(r.Name) != std::string_view::npos) continue;
            List.push_back(ChangeFileExt(r.Name, ""));
        }
    }
    HasEntries = !List.empty();
}

bool TOpeningMakerChoice::FormShow() {
    if (List.empty()) return false;
    auto it = gOpenMaker.empty() ? List.end() : std::find(List.begin(), List.end(), gOpenMaker);
    // A current maker that is empty or no longer listed falls back to the first entry, so closing
    // without another selection stores that one.
    ItemIndex = it == List.end() ? 0 : static_cast<int>(it - List.begin());
    return true;
}

void TOpeningMakerChoice::FormClose() {
    // With an empty list there is no valid index, so closing writes nothing.
    if (ItemIndex < 0 || ItemIndex >= static_cast<int>(List.size())) return;
    const std::string& name = List[static_cast<size_t>(ItemIndex)];
    try {
        TDataWorkFile work;
        // The settings are read first so that Write puts back the other values along with the new
        // maker.
        work.Read(gDataDir);
        work.SetOpenMaker(name);
        work.Write(gDataDir);
    } catch (const EWriteRefused& e) {
        MessageDlg(e.Message(), mtError, {mbOK});
        return;
    } catch (const Exception& e) {
        MessageDlg("開口メーカーを物件設定ファイル DataWork.ini に保存できませんでした。\n" + e.Message(), mtError,
                   {mbOK});
    }
    gOpenMaker = name;
}
