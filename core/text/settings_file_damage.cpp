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

// A text editor's save leaves the last line whole but drops the empty line
// the program's writers end a file with; a cut inside a line leaves no line
// break at the end.
bool EndsInLineBreak(std::string_view Text) { return !Text.empty() && Text.back() == '\n'; }

std::string TextDamage(const std::string& Text, bool LastLineWhole) {
    if (Text.find_first_not_of(" \t\r\n") == std::string::npos) return "ファイルが空です";
    if (!(LastLineWhole ? EndsInLineBreak(Text) : IniTextEndsWhole(Text))) return cCut;
    return "";
}

void ParseText(const std::string& Text, TMemIniFile& File) {
    TStringList lines;
    lines.SetText(Text);
    File.SetStrings(lines);
}

// The first key of Written's Section that File lacks, empty when none.
std::string FirstLackedKey(const TMemIniFile& File, const TMemIniFile& Written, const std::string& Section,
                           const TIniMayLack& MayLack) {
    TStringList keys, present;
    Written.ReadSection(Section, keys);
    File.ReadSection(Section, present);
    for (int k = 0; k < keys.Count(); ++k)
        if (present.IndexOf(keys[k]) < 0 && !(MayLack && MayLack(File, Section, keys[k]))) return keys[k];
    return "";
}

}  // namespace

std::string IniUnfitValuesText(const TMemIniFile& File) {
    std::string lines;
    for (const std::string& l : File.UnfitValues()) lines += (lines.empty() ? "" : "、") + l;
    return lines.empty() ? lines : "値が扱える範囲を超えています（" + lines + "）";
}

std::string ValueItsReaderRefusesText(std::string_view Key, std::string_view Value, std::string_view Settings) {
    return "「" + std::string(Key) + "」の値「" + std::string(Value) + "」は、" + std::string(Settings) +
           "のファイルに扱える値ではありません。";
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
    ParseText(text, file);
    // The last line of a file cut inside it holds a part of its key or value.
    std::string cutSection, cutKey;
    if (!EndsInLineBreak(text)) {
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
    return why.empty() ? TextDamage(text, false) : why;
}

std::string IniSettingsDamage(std::string_view Path, const TMemIniFile& Written, bool CheckKeys,
                              const TIniMayLack& MayLack, const TIniRead& Read) {
    std::string text, why;
    if (!ReadText(Path, text, why)) return "";
    if (!why.empty()) return why;
    if (std::string d = TextDamage(text, true); !d.empty()) return d;
    // A cut that lands on the empty line after a section leaves a file that
    // ends whole: what it lost shows as sections its writer always stores.
    TMemIniFile file("");
    ParseText(text, file);
    TStringList sections;
    Written.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
        const std::string first = FirstLackedKey(file, Written, sections[s], MayLack);
        if (first.empty()) continue;
        if (!file.SectionExists(sections[s])) return std::string(cCut) + "（[" + sections[s] + "] がありません）";
        if (CheckKeys) return std::string(cCut) + "（[" + sections[s] + "] に " + first + " がありません）";
    }
    // Without its closing empty line the file may also have been cut after
    // a whole line: its last section then lacks the keys that followed.
    if (!IniTextEndsWhole(text)) {
        file.ReadSections(sections);
        const std::string last = sections.Count() > 0 ? sections[sections.Count() - 1] : std::string();
        if (const std::string first = last.empty() ? "" : FirstLackedKey(file, Written, last, MayLack); !first.empty())
            return std::string(cCut) + "（[" + last + "] に " + first + " がありません）";
    }
    if (!Read) return "";
    Read(file);
    return IniUnfitValuesText(file);
}

std::string IniTextWithoutCutLine(std::string_view Text) {
    if (Text.empty() || EndsInLineBreak(Text)) return std::string(Text);
    const size_t lastBreak = Text.find_last_of('\n');
    return lastBreak == std::string_view::npos ? std::string() : std::string(Text.substr(0, lastBreak + 1));
}

std::vector<std::string> IniSettingsDiffering(std::string_view Path, const TMemIniFile& Shipped) {
    std::string text, why;
    std::vector<std::string> out;
    if (!ReadText(Path, text, why) || !why.empty()) return out;
    TMemIniFile file("");
    ParseText(IniTextWithoutCutLine(text), file);
    TStringList sections, keys;
    Shipped.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
        Shipped.ReadSection(sections[s], keys);
        std::string line;
        for (int k = 0; k < keys.Count(); ++k) {
            if (!file.ValueExists(sections[s], keys[k])) continue;
            if (file.ReadString(sections[s], keys[k], "") == Shipped.ReadString(sections[s], keys[k], "")) continue;
            line += (line.empty() ? "" : ", ") + keys[k];
        }
        if (!line.empty()) out.push_back("[" + sections[s] + "] " + line);
    }
    return out;
}
