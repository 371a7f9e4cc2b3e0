#pragma once

// Nktn.prs: the soffit ceilings of a project behind a 64-byte header of kind
// 軒天 (version 10002): item count, the items with their record lengths and
// 3-D faces, then the pair (4, LastId). Every face is stored as it is, with
// its point tags (the per-face tags are not stored and read back as 0).

#include <string>
#include <string_view>

#include "platform/types.h"

class TList_Nktn;

extern const char* const cNktnDataFileName;  // "Nktn.prs"
constexpr Integer cNktnDataVersion = 10002;

std::string SoffitFileImage(const TList_Nktn& List);

// 1 read; -1 damaged (the list unchanged). A file whose magic is not ours is
// read as the current version rather than refused; damage still gives -1. Emptying the list keeps
// nothing of its items; the counter comes from the file, never below the
// largest identifier read.
// Version, when given, receives the version the file was read as.
Integer ReadSoffitFileBytes(const std::string& Bytes, TList_Nktn& List, Integer* Version = nullptr);

// Folder + FileName (empty: "/Nktn.prs"). Read: 0 when there is no file (the
// list unchanged). Write: creates the folder when missing and replaces the
// file only once the new one is complete; 1, or -1 on failure (Detail, when
// given, then says which file and why).
Integer ReadSoffitFile(TList_Nktn& List, std::string_view Folder, std::string_view FileName,
                       Integer* Version = nullptr);
Integer WriteSoffitFile(const TList_Nktn& List, std::string_view Folder, std::string_view FileName,
                        std::string* Detail = nullptr);
