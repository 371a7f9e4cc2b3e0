/*
 * Reads and writes two small settings files: twenty plain text lines held by position, and an ini
 * file with one maker's data and a flag for each joint shape. Both loaders pass over a missing
 * file without an error, whereas saving the lines reports a failure. The joint flags share their
 * index with the key table, so its order is part of the data.
 */
#include "core/paths/owner_info.h"

#include <vector>

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"

TBuilder::TBuilder() : FileName("/BUILDER.DAT") {}

void TBuilder::Load(std::string_view Folder) {
    const std::string path = std::string(Folder) + FileName;
    if (!FileExists(path)) return;
    std::string bytes;
    try {
        bytes = LoadFileBytes(path);
    } catch (const EStreamError&) {
        return;  // unreadable: the items keep their values
    }
    size_t i = 0, item = 0;
    while (i < bytes.size() && item <= static_cast<size_t>(LastIndex)) {
        // A line ends at CR, LF or CRLF, and the pair counts as one end. So "a\r\n\r\nb" fills
        // items 0 to 2 with "a", "" and "b".
        size_t e = bytes.find_first_of("\r\n", i);
        if (e == std::string::npos) e = bytes.size();
        fItems[item++] = bytes.substr(i, e - i);
        if (e < bytes.size() && bytes[e] == '\r' && e + 1 < bytes.size() && bytes[e + 1] == '\n') ++e;
        i = e + 1;
    }
}

void TBuilder::Save(std::string_view Folder) const {
    std::string text;
    // Items must hold no line break, as Load would take the rest of such an item for the next one.
    for (const std::string& s : fItems) text += s + "\r\n";
    const std::string path = std::string(Folder) + FileName;
    try {
        SaveFileBytes(path, text);
    } catch (const EStreamError& e) {
        // The stream's message names the file and why (a full disk, ...).
        throw EInOutError("施主情報を保存できませんでした: " + e.Message());
    }
}

std::string TBuilder::GetItem(int Index) const {
    if (Index < 0 || Index > LastIndex) throw ERangeError("Range check error");
    return fItems[Index];
}

void TBuilder::SetItem(int Index, std::string_view Text) {
    if (Index < 0 || Index > LastIndex) throw ERangeError("Range check error");
    fItems[Index] = std::string(Text);
}

// Items set but not yet saved are replaced by the file's lines here.
std::string TBuilder::ReadItem(std::string_view Folder, int Index) {
    Load(Folder);
    return GetItem(Index);
}

// Load tells the 胴差し group (5 to 9) and the 横差し group (10 to 14) by position, so a key added
// before them shifts both ranges.
const std::array<const char*, cMetalMakerJointCount> cMetalMakerJointKeys = {
    "蟻",         "茶臼",       "兜蟻",       "鎌継手",     "蟻継手",     "胴差し(標準)", "胴差し(上側)", "胴差し(下側)",
    "胴差し(上下)", "胴差し(中間)", "横差し(標準)", "横差し(上側)", "横差し(下側)", "横差し(上下)", "横差し(中間)", "大入れ",
    "ホゾ",       "相欠き",     "渡欠き",     "逆蟻",       "逆蟻継",     "逆鎌継",     "追掛継",     "ケガキ",
    "落し蟻",     "化粧蟻",     "２枚ホゾ",   "桁差し持たせ", "手加工",     "根太彫り",   "大引き彫り", "火打ち彫り",
    "第２蟻",     "同芯土台柱落とし蟻", "エリワ１", "エリワ２", "エリワ３", "エリワ４", "台持ち継手", "短ホゾ１",
    "短ホゾ２",   "やとい継",   "合掌下端"};

void TMetalMaker::Clear() {
    Name.clear();
    Version = 0;
    Zairai = false;
    Kind = -1;
}

void TMetalMaker::Load(std::string_view FileName) {
    Clear();
    if (!FileExists(FileName)) return;
    TMemIniFile ini(FileName);
    Name = ini.ReadString("会社", "名称", "");
    Version = ini.ReadInteger("会社", "version", 0);
    Zairai = ini.ReadBool("会社", "在来", false);
    Kind = ini.ReadInteger("会社", "配置", -1);
    // A group key, when present, decides its five variants and their own keys go unread: 胴差し=1
    // sets Joints[5] to Joints[9]. ValueExists is needed because a missing key and a false one
    // read alike.
    const bool doAll = ini.ValueExists("在来", "胴差し"), yokoAll = ini.ValueExists("在来", "横差し");
    const bool doValue = doAll && ini.ReadBool("在来", "胴差し", false);
    const bool yokoValue = yokoAll && ini.ReadBool("在来", "横差し", false);
    for (int i = 0; i < cMetalMakerJointCount; ++i) {
        if (doAll && i >= 5 && i <= 9) Joints[i] = doValue;
        else if (yokoAll && i >= 10 && i <= 14) Joints[i] = yokoValue;
        else Joints[i] = ini.ReadBool("在来", cMetalMakerJointKeys[i], false);
    }
}
