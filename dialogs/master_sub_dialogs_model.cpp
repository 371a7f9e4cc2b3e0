/*
 * Supplies small master-editor dialogs with names, checks and positions, without touching widgets.
 * Price-user names travel to and from one CSV list under gMastZaiDir, matched by row position
 * alone. Maker folder names pass the same single-folder check when they are listed and again when
 * one is chosen.
 */
#include "dialogs/master_sub_dialogs_model.h"

#include "platform/cp932.h"

#include <algorithm>

#include "core/masters/general_masters.h"
#include "core/paths/program_paths.h"
#include "core/text/text_helpers.h"
#include "platform/file_names.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {
const char* const kUserFile = "\\MastTankaUser.CSV";
}

std::array<std::string, cPriceUsers> LoadPriceUserNames() {
    TList_MastGeneral list(kUserFile);
    list.LoadFromFolder(gMastZaiDir);
    std::array<std::string, cPriceUsers> names;
    // A file of 3 rows gives its own names for indices 0 to 2 and ﾕｰｻﾞｰ4 to ﾕｰｻﾞｰ10 for the rest;
    // rows past the tenth are ignored.
    for (int i = 0; i < cPriceUsers; ++i)
        names[static_cast<size_t>(i)] = i < list.Count() ? list.Get(i)->Name : "ﾕｰｻﾞｰ" + IntToStr(i + 1);
    return names;
}

void SavePriceUserNames(const std::array<std::string, cPriceUsers>& Names) {
    TList_MastGeneral list(kUserFile);
    for (const std::string& name : Names) {
        TMastGeneral rec;
        rec.Name = name;
        list.Append(rec);
    }
    list.SaveToFolder(gMastZaiDir);
}

std::string PriceUserLabel(int Index) { return "ユーザ" + ToZenkaku(IntToStr(Index + 1)); }

bool IsSingleFolderName(std::string_view Name) {
    const TFileNameFault fault = FileNameFault(Name, ":");
    return fault == TFileNameFault::None || fault == TFileNameFault::Hidden;
}

bool IsMasterFileStem(std::string_view Name) { return IsPlainFileName(Name, ":*?\"<>|"); }

std::vector<std::string> MetalMakerChoices() {
    TStringList found;
    ListMetalMakers(&found);
    std::vector<std::string> names;
    for (int i = 0; i < found.Count(); ++i)
        if (IsSingleFolderName(found[i])) names.push_back(found[i]);
    return names;
}

std::string MetalFolderOf(const std::vector<std::string>& Choices, const std::string& Chosen) {
    // Membership in Choices is required too, so a well-formed name that was not offered leaves the
    // path as it is.
    if (!IsSingleFolderName(Chosen) || std::find(Choices.begin(), Choices.end(), Chosen) == Choices.end())
        return gMetalPath;
    return gMetalDir + Chosen;
}

// Anchor 4 at (100, 50) with W 40 and H 21 is column 1, row 1 and gives {80, 40}, as 21 / 2
// truncates to 10.
std::pair<int, int> AnchoredTopLeft(int Anchor, int X, int Y, int W, int H) {
    const int column = Anchor % 3, row = Anchor / 3;
    const int left = column == 0 ? X : column == 1 ? X - W / 2 : X - W;
    const int top = row == 0 ? Y : row == 1 ? Y - H / 2 : Y - H;
    return {left, top};
}
