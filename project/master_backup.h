#pragma once

// Export and import of the program's masters and settings (TBF000) as one
// LZH archive "yyyymmddhhnn(n).LZH" whose folders lie under
// "_Export_Import_Work_", one folder per kind named by its caption, each
// mirroring the paths below the program folder.
//
// Both work in a private temporary folder of their own. An import replaces a
// kind's files only once their new copy is complete beside them; the old
// ones then go to the recycle bin.

#include <string>
#include <string_view>
#include <vector>

#include "platform/sysutils.h"

extern const char* const cExportWorkFolder;  // "_Export_Import_Work_"

struct TMasterKind {
    const char* Caption;  // also the kind's folder in the archive
    int Bit;
};
// 部材マスター 1, 金物・仕口マスター 2, 図面設定 4, 環境設定 8, 機械設定 16, 計算環境設定 32.
extern const TMasterKind cMasterKinds[6];

// "yyyymmddhhnn(n).LZH" with the first n from 1 not yet in Folder.
std::string ExportArchiveName(const std::string& Folder, TDateTime Now);
// Longer than 18 characters: 12 digits, "(", digits, ")", ".LZH".
bool IsExportArchiveName(std::string_view Name);

struct TMasterArchive {
    std::string Name;  // without ".LZH"
    int Kinds = 0;     // bits of the kinds it holds
};
// The recognised archives of Folder that hold any kind, newest first.
std::vector<TMasterArchive> ScanArchives(const std::string& Folder);
// "○" / "×" per kind, in kind order.
std::vector<std::string> ArchiveColumns(const TMasterArchive& Archive);

// Packs the chosen kinds (bits) of the program folder into Folder; shows
// name + "　を出力しました" or "指定フォルダにエクスポートできませんでした".
// True with the archive's name when it is there.
bool ExportMasters(int Kinds, const std::string& Folder, std::string& ArchiveName);

// Replaces the chosen kinds that the archive holds; returns the bits of the
// kinds replaced and reports them ("・" + caption lines, "をインポートしました")
// or "インポートできませんでした" when none was.
int ImportMasters(const std::string& ArchivePath, int Kinds);
