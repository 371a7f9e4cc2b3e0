#pragma once

// Nktn.prs: the soffit ceilings of a project behind a 64-byte header of kind
// 軒天 (version 10002): item count, the items with their record lengths and
// 3-D faces, then the pair (4, LastID).
//
// The model's soffit list does not hold the faces yet, so the file is read
// and written here on a full image of its own; the project load and save
// leave Nktn.prs on disk as it is until that list can take it.

#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

extern const char* const cNktnDataFileName;  // "Nktn.prs"
constexpr Integer cNktnDataVersion = 10002;

struct TNktnFilePoint {
    Double X = 0, Y = 0, Z = 0;
    Integer Tag = 0;
    bool operator==(const TNktnFilePoint&) const = default;
};

struct TNktnFileItem {
    Integer ID = -1;
    Integer Flags = 0;
    Integer RoofFaceNo = -1;
    Byte Storey = 0;
    Integer LoadSettingId = -1;
    std::vector<std::vector<TNktnFilePoint>> Faces;
    bool operator==(const TNktnFileItem&) const = default;
};

struct TNktnFileData {
    std::vector<TNktnFileItem> Items;
    Integer LastID = 0;
    bool operator==(const TNktnFileData&) const = default;
};

std::string NktnFileImage(const TNktnFileData& Data);

// 1 read; -1 damaged (Data unchanged). A file whose magic is not ours is read
// as the current version, as the original did.
Integer ReadNktnFileBytes(const std::string& Bytes, TNktnFileData& Data);

// Folder + FileName (empty: "/Nktn.prs"). Read: 0 when there is no file.
// Write: creates the folder when missing and replaces the file only once the
// new one is complete; 1, or -1 on failure.
Integer ReadNktnFile(std::string_view Folder, std::string_view FileName, TNktnFileData& Data);
Integer WriteNktnFile(std::string_view Folder, std::string_view FileName, const TNktnFileData& Data);
