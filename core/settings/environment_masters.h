#pragma once

// Named environments (環境マスタ) and colour sets (色種マスタ) in the user
// environment folder gEnviDir, and the start-up check that makes sure the
// folder, a reference environment and a reference colour set exist.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

class TEnvironmentSettings;
class TMemIniFile;

inline constexpr int cEnvMasterLimit = 100;

// One name list file, written through to disk on every change.
class TEnvNameList {
public:
    // _環境設定.ini [環境マスタ] 設定数 / 名称<i>, or _色設定.ini
    // [_全般設定_] 配色数 / 名称<i>.
    static TEnvNameList EnvMasters();
    static TEnvNameList ColourSets();
    TEnvNameList(std::string FilePath, std::string Section, std::string CountKey);
    TEnvNameList(TEnvNameList&&) noexcept;
    ~TEnvNameList();

    // The names as the file lists them (at most cEnvMasterLimit, empty
    // names skipped).
    std::vector<std::string> Names() const;
    // The stored count, 0 when missing.
    Integer StoredCount() const;
    int IndexOf(std::string_view Name) const;
    // Adds the name unless it is listed or the list is full; returns its
    // index, -1 when the list was full.
    int Register(std::string_view Name);
    // Removes entry Index and renumbers the rest.
    void Delete(int Index);

    TMemIniFile& Ini() { return *fIni; }
    const std::string& FilePath() const { return fPath; }

private:
    std::string fPath, fSection, fCountKey;
    std::unique_ptr<TMemIniFile> fIni;
};

// "" when the name can be registered, else the message to show. Names must
// not be empty nor hold "[", "]" or "_"; since a name is also a file name,
// it must not hold path separators or control characters nor start with
// "." either.
std::string CheckEnvMasterName(std::string_view Name);

// gEnviDir + "/" + name + ".ini".
std::string EnvMasterFileName(std::string_view Name);

// Registers the name (when there is room) and writes the settings without
// colours to its file, also when the list was full. Returns the index, -1
// when not listed. A name CheckEnvMasterName refuses raises EInOutError.
int RegisterEnvMaster(TEnvNameList& List, const TEnvironmentSettings& Settings, std::string_view Name);
// Registers the colour set and writes the settings' 191 colours into its
// section of _色設定.ini; the colours then count as unchanged.
int RegisterColorSet(TEnvNameList& List, TEnvironmentSettings& Settings, std::string_view Name);
// Removes the master and its file (a missing file is no error).
void DeleteEnvMaster(TEnvNameList& List, int Index);
// Removes the set and its section.
void DeleteColorSet(TEnvNameList& List, int Index);
// Applies a colour set: every kind from the set's section (its default
// when the key is missing, a stored -1 unchanged); the colours then count
// as unchanged and ColourSetIndex is the set's index.
void ApplyColorSet(TEnvNameList& List, TEnvironmentSettings& Settings, int Index);
// Applies an environment master: its settings, the colours kept (nothing
// for a name that is no valid master name).
void ApplyEnvMaster(TEnvironmentSettings& Settings, std::string_view Name);

// Run at start-up: creates gEnviDir when missing (EInOutError when it
// cannot be made), registers "参考値" as environment master and colour set
// when the lists are empty, and writes _未選択環境.ini with the default
// environment when missing. Does nothing when all three are present.
void EnsureUserEnvFiles();
