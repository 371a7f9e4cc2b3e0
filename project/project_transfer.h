#pragma once

// Projects copied between the data root and a transfer folder: plain project
// folders, LZH archives and the floppy split form (volumes N.000, N.001, ...
// with a 15-byte header on the first). The dialog (TPF104) shows the lists
// and calls these; every question goes through MessageDlg or the hooks below.
//
// Every archive is made, joined and unpacked in a private temporary folder of
// its own, removed afterwards, so a transfer never touches the temporary root
// with the open project's work copy.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

// The data capacity of a 1.44 MB floppy disk.
constexpr Int64 cFloppyVolumeSize = 1457664;
constexpr int cFloppyHeaderSize = 15;
extern const char* const cFloppyMarker;  // "QMT FDB001"

struct TTransferOptions {
    Int64 VolumeSize = cFloppyVolumeSize;
    // Whether a folder lies on a removable device (the platform's answer when
    // unset); only such targets are split and asked for disks.
    std::function<bool(std::string_view Folder)> IsRemovable;
    // Free bytes at a folder (the platform's answer when unset).
    std::function<Int64(std::string_view Folder)> FreeSpace;
    // Another destination name for a name already used; false: skip the item.
    std::function<bool(const std::string& Caption, const std::string& Prompt, std::string& Name)> AskOtherName;
};

// The item without ".LZH" or ".000" (its last four characters when its last
// three, in upper case, are "LZH" or "000").
std::string StripArchiveExt(std::string_view Item);

// Sub-folders of Root holding the marker file Kolvanta, names beginning with
// "." left out, in name order.
std::vector<std::string> ListDataRoot(const std::string& Root);
// The same, followed by the files whose names end in "LZH" or "000" (any case).
std::vector<std::string> ListTransferFolder(const std::string& Root);

// Copies SourceFolder/ArchiveName to TargetFolder/TargetName: whole when it is
// smaller than a volume or the target is not removable, else as volumes, one
// disk at a time. The archive is deleted afterwards. True when every part
// arrived.
bool SplitToMedia(const std::string& SourceFolder, const std::string& ArchiveName, const std::string& TargetFolder,
                  const std::string& TargetName, const TTransferOptions& Options);

// Joins SourceFolder/BaseName.000, .001, ... into OutArchive. False on Cancel
// or a damaged set (with its message); OutArchive is then incomplete.
bool JoinFromMedia(const std::string& SourceFolder, const std::string& BaseName, const std::string& OutArchive,
                   const TTransferOptions& Options);

// Reads (from SourceRoot into DestRoot) or writes (packing each project of
// SourceRoot into DestRoot) the given items, in order. A destination name in
// DestList, or one naming an existing folder, is asked for again. Each name
// that arrived is added to DestList; true when at least one did.
bool TransferItems(bool Read, const std::vector<std::string>& Items, const std::string& DestRoot,
                   const std::string& SourceRoot, std::vector<std::string>& DestList,
                   const TTransferOptions& Options = {});
