#pragma once

// Reading the project list from a data root, in the background from program
// start. The loader thread works on a list and settings objects of its own;
// the list becomes gProjectList only once the thread has finished, so no
// lock is needed.

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "project/project_list.h"

// The list the window shows; made by StartProjectListThread when missing and
// freed by the window when it closes.
extern std::unique_ptr<TList_KoujiData> gProjectList;
// The direction of the next sort (true ascending); every sort flips it.
extern bool gSortAscending;

// True for a sub-folder of DataPath whose name does not begin with "." and
// which holds both "Kolvanta" and "BUILD.DAT".
bool IsProjectFolder(std::string_view DataPath, std::string_view Name);
// One row read from DataPath + Name: the owner information, the settings'
// creation date and metal maker, the last-modified date.
TKoujiData ReadProjectRecord(std::string_view DataPath, std::string_view Name);
// Empties List, then appends a record for every project folder of DataPath
// in name order (case-insensitive). Stop, when given, is examined before
// each folder entry and before each project; a stopped load keeps the
// records made so far.
void LoadProjectList(TList_KoujiData& List, std::string_view DataPath, const std::atomic<bool>* Stop = nullptr);
// The same on gProjectList and gDataPath, on the caller's thread.
void LoadProjectList();
// The folders of DataPath a stopped save or copy of a project left (its
// copy, or the holder of the folder it was replacing), in name order: no project of the
// list, and nothing the program removes, for one may hold the only whole
// copy of a project.
std::vector<std::string> LeftoverCopyFolders(std::string_view DataPath);
// What the list says of them: empty when there are none.
std::string LeftoverCopyFoldersText(const std::vector<std::string>& Names);

// True when more than one metal maker is installed and the debug marker
// "Debug_ShikuInfo" exists: the list then shows the maker column.
bool ProjectListMakerColumn();

// Starts the loader on gDataPath (as it is now) unless one exists; makes
// gProjectList when missing.
void StartProjectListThread();
// Waits for a started loader, then its list replaces gProjectList. Nothing
// happens when no loader exists.
void WaitProjectListThread();
// Asks a running loader to stop, then waits for it.
void StopProjectListThread();
bool ProjectListThreadExists();
