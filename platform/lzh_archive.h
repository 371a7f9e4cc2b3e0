#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/lzh_error.h"

// LZH archives: reading (header levels 0, 1 and 2; -lh0-, -lh5-, -lh6-,
// -lh7-) and writing (level 2, -lh5- or -lh0-). Paths and entry names are
// CP932 with '/' between folders. Every failure raises ELzhError with a
// result code and a Japanese message.

struct TLzhEntry {
    std::string Name;  // folders separated by '/', no leading or trailing '/'
    bool IsDirectory = false;
    bool IsLink = false;  // a stored link: listed, never extracted
    std::string Method;   // "-lh5-", "-lhd-", ...
    uint64_t PackedSize = 0;
    uint64_t OriginalSize = 0;
    uint16_t Crc = 0;
    int64_t MTime = 0;  // seconds since 1970-01-01 UTC
    int HeaderLevel = 0;
};

// The entries in archive order. Names are as stored, only with the
// separators made '/'; unsafe names are listed, not refused.
std::vector<TLzhEntry> LzhListArchive(const std::string& archivePath);

// Extracts every entry with its path below targetDir (created when missing).
// All entries are first written to a private folder inside targetDir and
// moved into place only when the whole archive decoded with correct CRCs, so
// a damaged archive leaves targetDir as it was. Absolute names, "..", links
// and special files are refused.
void LzhExtractArchive(const std::string& archivePath, const std::string& targetDir);

// How a pack treats an archive that already exists.
enum class TLzhPackMode {
    Replace,  // the new archive holds only the packed items
    Add,      // other entries stay; entries of the same name are replaced
    Update,   // as Add, but an entry is replaced only by a newer file
};

// Packs items (files or folders, relative to baseDir; folders with their
// whole tree, empty folders included) into archivePath. An empty baseDir is
// the current folder. The archive is written to a temporary file beside it
// and replaces the old one only when complete, so Replace is the safe form
// of deleting an archive and packing it anew.
void LzhPackArchive(const std::string& archivePath, const std::string& baseDir,
                    const std::vector<std::string>& items, TLzhPackMode mode = TLzhPackMode::Replace);
