#pragma once

// The values and rules of the owner information dialog (TPF102): the
// project name (the folder under gDataPath) and the owner items of
// BUILDER.DAT. For a new project OK creates the folder and its marker.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "project/dialog_values.h"

extern const char* const cProjectMarkerFileName;  // "Kolvanta"

// The longest project folder name, in UTF-8 bytes: the file system takes
// 255, and the verified copies of the folder (opening, 別名保存, 複写)
// stand beside it under its name and a few bytes more.
constexpr size_t cMaxProjectFolderBytes = 255 - cVerifiedCopyNameExtraBytes;

// Why a typed project name cannot be a folder name; "" when it can. The
// name must be one path component: not empty or blanks only, no "/" or "\"
// (a trail byte 0x5C of a double-byte character is no separator), not "."
// or "..", no leading ".", no control characters, valid CP932, and no
// longer than cMaxProjectFolderBytes once stored. Callers trim what the user
// typed first.
std::string ProjectNameProblem(std::string_view Name);

// The edit's cleaning when leaving the box: ";", ",", ":" and their
// double-byte forms "；", "、", "：", "，" removed, then one leading blank.
std::string CleanProjectName(std::string_view Name);

// Today as "2024/3/5".
std::string OwnerDateText();

class TOwnerDialogModel {
public:
    TOwnerDialogModel();  // FormCreate: the roof 仕様 names

    std::string ProjectName;
    int Mode = 0;  // 0 new project, 1 existing, 2+ view only
    TEditValues edtDataDir;
    bool DataDirReadOnly = false;
    std::array<TEditValues, 11> edtBld;  // 1..10
    std::array<std::string, 11> lblBld;  // captions, 1..10
    TComboValues cmbName;                // 屋根仕様
    bool RoofPanelVisible = false;
    bool OkEnabled = true;

    void LoadOwnerInfo(std::optional<std::string_view> Name = std::nullopt);
    // TPF102.Execute before the modal loop.
    void Begin(int AMode);
    void DataDirChange();
    void DataDirExit();
    // btnOkClick: true when the dialog closes with OK. For a new project the
    // folder and its marker are made; then BUILDER.DAT is written. A failure
    // is reported, the dialog stays open and a folder made here is removed.
    bool Ok();
    // Input method of each edit: 0 closed, 1 open, 2 hiragana.
    static int ImeModeOf(int Item);

private:
    void WriteBuilder(const std::string& Folder) const;
};
