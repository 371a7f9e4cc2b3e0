#pragma once

// Settings files that whole-house work asks for again and again, parsed
// once and kept: parsed again only when their bytes changed, and inside a
// TSettingsFilesHeld read only once.

#include <cstdint>
#include <memory>
#include <string>

class TMemIniFile;

// While one lives, each settings file is read once: a whole-house command
// asks for the same files at every member, and re-reading them each time
// costs more than the work. A file this program rewrites through
// TMemIniFile::UpdateFile is read again at its next call, even inside a
// hold; any other rewrite is seen at the first call after the last hold
// ends. Open one only around work that does not let the user edit these
// files by other means (no settings dialog inside). They nest.
class TSettingsFilesHeld {
public:
    TSettingsFilesHeld();
    ~TSettingsFilesHeld();
    TSettingsFilesHeld(const TSettingsFilesHeld&) = delete;
    TSettingsFilesHeld& operator=(const TSettingsFilesHeld&) = delete;
};

// The number of the hold now open, 0 when none: caches of files parsed in
// other ways keep what they read in a hold for its length.
uint64_t CurrentSettingsHold();

// A file known by its bytes: a rewrite within the same second and of the
// same size must still be seen, so time and size alone do not do.
struct TSettingsFileBytes {
    bool Exists = false;
    std::string Bytes;
    bool operator==(const TSettingsFileBytes&) const = default;
};
// Not Exists, no bytes, for a missing or unreadable file.
TSettingsFileBytes ReadSettingsFileBytes(const std::string& Path);

// The settings file as last read; an empty file for a missing one.
std::shared_ptr<const TMemIniFile> CachedIniFile(const std::string& Path);

// Drops what is kept of the file: its writer has just replaced it.
void ForgetCachedIniFile(const std::string& Path);
