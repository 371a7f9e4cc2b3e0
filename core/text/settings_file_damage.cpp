#include "core/text/settings_file_damage.h"

#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

constexpr const char* cCut = "ファイルが途中で切れています";

// The text as read, or why it could not be; false when there is no file.
bool ReadText(std::string_view Path, std::string& Text, std::string& Why) {
    if (Path.empty() || !FileExists(Path)) return false;
    try {
        Text = LoadFileBytes(Path);
    } catch (const Exception& e) {
        Why = e.Message();
    }
    return true;
}

std::string TextDamage(const std::string& Text) {
    if (Text.find_first_not_of(" \t\r\n") == std::string::npos) return "ファイルが空です";
    if (!IniTextEndsWhole(Text)) return cCut;
    return "";
}

}  // namespace

std::string IniUnfitValuesText(const TMemIniFile& File) {
    std::string lines;
    for (const std::string& l : File.UnfitValues()) lines += (lines.empty() ? "" : "、") + l;
    return lines.empty() ? lines : "値が扱える範囲を超えています（" + lines + "）";
}

void RefuseUnfitValues(const TMemIniFile& File, std::string_view What) {
    if (File.UnfitValues().empty()) return;
    std::string lines;
    for (const std::string& l : File.UnfitValues()) lines += "\n" + l;
    throw EInOutError("設定ファイルの値が扱える範囲を超えているため、" + std::string(What) + "できません。\n" +
                      File.FileName() + lines + "\nファイルの値を直してから、もう一度実行してください。");
}

std::vector<std::string> IniSettingsLost(std::string_view Path, const TMemIniFile& Written, const TIniMayLack& MayLack,
                                         const TIniRead& Read) {
    std::string text, why;
    std::vector<std::string> out;
    if (!ReadText(Path, text, why) || !why.empty()) return out;
    TMemIniFile file("");
    TStringList lines;
    lines.SetText(text);
    file.SetStrings(lines);
    // The last line of a file cut inside it holds a part of its key or value.
    std::string cutSection, cutKey;
    if (!IniTextEndsWhole(text)) {
        TStringList sections, keys;
        file.ReadSections(sections);
        if (sections.Count() > 0) {
            file.ReadSection(sections[sections.Count() - 1], keys);
            if (keys.Count() > 0) {
                cutSection = sections[sections.Count() - 1];
                cutKey = keys[keys.Count() - 1];
            }
        }
    }
    TStringList sections, keys, present;
    Written.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
        Written.ReadSection(sections[s], keys);
        file.ReadSection(sections[s], present);
        std::string line;
        for (int k = 0; k < keys.Count(); ++k) {
            const bool cut = SameText(sections[s], cutSection) && SameText(keys[k], cutKey);
            if (!cut && (present.IndexOf(keys[k]) >= 0 || (MayLack && MayLack(file, sections[s], keys[k])))) continue;
            line += (line.empty() ? "" : ", ") + keys[k] + (cut ? "（行が途中で切れています）" : "");
        }
        if (!line.empty()) out.push_back("[" + sections[s] + "] " + line);
    }
    if (Read) {
        Read(file);
        for (const std::string& l : file.UnfitValues()) out.push_back(l + "（値が扱える範囲を超えています）");
    }
    return out;
}

std::string IniSettingsDamage(std::string_view Path) {
    std::string text, why;
    if (!ReadText(Path, text, why)) return "";
    return why.empty() ? TextDamage(text) : why;
}

std::string IniSettingsDamage(std::string_view Path, const TMemIniFile& Written, bool CheckKeys,
                              const TIniMayLack& MayLack, const TIniRead& Read) {
    std::string text, why;
    if (!ReadText(Path, text, why)) return "";
    if (!why.empty()) return why;
    if (std::string d = TextDamage(text); !d.empty()) return d;
    // A cut that lands on the empty line after a section leaves a file that
    // ends whole: what it lost shows as sections its writer always stores.
    TMemIniFile file("");
    TStringList lines;
    lines.SetText(text);
    file.SetStrings(lines);
    TStringList sections, keys, present;
    Written.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
        Written.ReadSection(sections[s], keys);
        file.ReadSection(sections[s], present);
        std::string first;
        for (int k = 0; k < keys.Count() && first.empty(); ++k)
            if (present.IndexOf(keys[k]) < 0 && !(MayLack && MayLack(file, sections[s], keys[k]))) first = keys[k];
        if (first.empty()) continue;
        if (!file.SectionExists(sections[s])) return std::string(cCut) + "（[" + sections[s] + "] がありません）";
        if (CheckKeys) return std::string(cCut) + "（[" + sections[s] + "] に " + first + " がありません）";
    }
    if (!Read) return "";
    Read(file);
    return IniUnfitValuesText(file);
}
