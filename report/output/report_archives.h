#pragma once

// The report folders of the project folder and their LZH archives: unpacked
// when the report window opens, packed again when it closes after pages
// were rebuilt, removed when the stored report no longer belongs to the
// results, and the unpacked folders removed when the project is left.

#include <array>
#include <string>
#include <string_view>

#include "platform/progress.h"
#include "report/composition/report_window_state.h"

struct TReportFolderName {
    const char* Folder;
    const char* Unpacking;
    const char* Packing;
};
// The six report folders in the order every operation visits them.
extern const std::array<TReportFolderName, 6> cReportFolders;
// The work folders of the difference view, removed before every pack and unpack.
extern const std::array<const char*, 3> cReportWorkFolders;

// "<folder>.LZH" in the project folder.
std::string ReportArchiveOf(std::string_view ProjectFolder, std::string_view Folder);

// Extract: the archive of Folder into the project folder (entries stay below
// it). Pack: the folder into a new archive that replaces the old one only
// when it was written whole. False (nothing changed) when the archiver failed;
// Why, when given, then holds its word (the file and the reason).
bool ArchiveReportFolder(bool Extract, std::string_view ProjectFolder, std::string_view Folder,
                         std::string* Why = nullptr);

// Pack = false unpacks: with Condition (the report is current) each missing
// folder is extracted from its archive, without it every folder and archive
// is removed. Pack = true with Condition (pages were rebuilt) packs every
// existing folder again. Steps go to the window's progress and, one per
// folder, to Steps when given.
void PackReportFolders(TReportWindowState& Window, bool Pack, bool Condition, TProgressWindow* Steps = nullptr);

// Removes the six report folders of the open project (gDataDir) with their
// archives: a stored report that is not the results' own. Nothing without
// an open project.
void RemoveStoredReports();

// Removes the six report folders of the open project (gDataDir); the
// archives stay. Nothing without an open project.
void DeleteReportWorkFolders();
