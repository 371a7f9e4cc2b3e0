/*
 * Keeps one parsed copy of each settings file by path and hands it out as a shared read-only
 * object. Outside a hold a call reads the bytes again but parses them only when they differ;
 * inside one, an entry marked with the hold's number is returned without reading the file.
 */
#include "platform/ini_cache.h"

#include <map>
#include <mutex>

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/string_list.h"

namespace {

struct TIniCacheEntry {
    TSettingsFileBytes Stamp;
    std::shared_ptr<const TMemIniFile> Value;
    uint64_t HeldIn = 0;  // the hold it was last read in; 0 none
};

std::mutex gLock;
int gHoldDepth = 0;
uint64_t gHold = 0;
std::map<std::string, TIniCacheEntry> gIniCache;

}  // namespace

TSettingsFilesHeld::TSettingsFilesHeld() {
    std::lock_guard<std::mutex> lock(gLock);
    // Only the outermost hold takes a new number, so nested holds share their reads and entries of
    // earlier holds no longer match.
    if (gHoldDepth++ == 0) ++gHold;
}

TSettingsFilesHeld::~TSettingsFilesHeld() {
    std::lock_guard<std::mutex> lock(gLock);
    --gHoldDepth;
}

uint64_t CurrentSettingsHold() {
    std::lock_guard<std::mutex> lock(gLock);
    return gHoldDepth > 0 ? gHold : 0;
}

TSettingsFileBytes ReadSettingsFileBytes(const std::string& Path) {
    TSettingsFileBytes s;
    if (!FileExists(Path)) return s;
    try {
        s.Bytes = LoadFileBytes(Path);
        s.Exists = true;
    } catch (const Exception&) {
        return {};
    }
    return s;
}

std::shared_ptr<const TMemIniFile> CachedIniFile(const std::string& Path) {
    // Must run before gLock is taken here: it locks the same non-recursive mutex.
    const uint64_t hold = CurrentSettingsHold();
    if (hold != 0) {
        std::lock_guard<std::mutex> lock(gLock);
        const auto it = gIniCache.find(Path);
        if (it != gIniCache.end() && it->second.HeldIn == hold) return it->second.Value;
    }
    TSettingsFileBytes stamp = ReadSettingsFileBytes(Path);
    std::lock_guard<std::mutex> lock(gLock);
    TIniCacheEntry& e = gIniCache[Path];
    // The null test matters for a new entry, whose default stamp equals that of a missing file.
    if (!e.Value || !(e.Stamp == stamp)) {
        // A new object is built rather than the old one changed, so callers still holding that one
        // keep it intact.
        auto ini = std::make_shared<TMemIniFile>(std::string());
        if (stamp.Exists) {
            TStringList lines;
            lines.SetText(stamp.Bytes);
            ini->SetStrings(lines);
        }
        e.Stamp = std::move(stamp);
        e.Value = std::move(ini);
    }
    e.HeldIn = hold;
    return e.Value;
}

void ForgetCachedIniFile(const std::string& Path) {
    std::lock_guard<std::mutex> lock(gLock);
    gIniCache.erase(Path);
}
