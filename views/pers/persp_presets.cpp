/*
 * Loads and saves the list of named cameras with their shown member kinds, and answers for the
 * texts of the combo that lists them. Read sizes the list from the stored count checked against
 * the sections present, then fills each entry through ReadPreset; Write sends the list back
 * through WritePerspectivePreset. Kinds travel as names, not numbers, in both directions. Entry 0
 * is the working entry, so its stored name is replaced on reading and its combo text comes from
 * Item0.
 */
#include "views/pers/persp_presets.h"

#include <algorithm>

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "views/pers/persp_patterns.h"

namespace {

std::string SectionOf(int Index) { return "名称" + std::to_string(Index); }

// The presets of a file naming Count of them: those its preset sections
// hold, or up to a hundred presets taking defaults. A damaged count of
// billions, or one far-off section, must not make billions of empty presets.
int PresetsHeld(const TMemIniFile& Ini, Integer Count) {
    constexpr int cDefaultedPresets = 100;
    TStringList sections;
    Ini.ReadSections(sections);
    // Preset i lies in section "名称" + i from 0: row i + 1 of the table.
    std::vector<Integer> rows = NumberedNames(sections, "名称");
    for (Integer& n : rows) ++n;
    // Section 0 is looked up by itself and put in front as row 1; sections 0, 1 and 2 thus become
    // rows 1, 2 and 3.
    if (Ini.SectionExists(SectionOf(0))) rows.insert(rows.begin(), 1);
    return HeldRowCount(rows, Count, cDefaultedPresets);
}

// Three coordinates of a comma list; a shorter list takes the default whole.
TPoint3S ReadPoint(const TMemIniFile& Ini, const std::string& Section, const char* Key, const char* Default) {
    TStringList l;
    l.SetCommaText(Ini.ReadString(Section, Key, Default));
    // Two coordinates such as "5,6" are not filled up with a default third; all three come from
    // Default. Parts after the third are ignored.
    if (l.Count() < 3) l.SetCommaText(Default);
    return {float(StrToFloatLoose(l[0])), float(StrToFloatLoose(l[1])), float(StrToFloatLoose(l[2]))};
}

std::string PointText(const TPoint3S& P) {
    return FloatToStrTrim(P.X) + "," + FloatToStrTrim(P.Y) + "," + FloatToStrTrim(P.Z);
}

}  // namespace

std::string DefaultPerspShownNames() {
    TStringList l;
    for (int k = cPerspKindFirst; k <= cPerspKindLast; ++k) l.Add(DrawItems[size_t(k)].Name);
    return l.CommaText();
}

std::string PerspPresetFile() {
    if (gEnviDir.empty()) return {};
    return IncludeTrailingPathDelimiter(gEnviDir) + "Projection.ini";
}

void TPersIni::ReadPreset(int Index, const TMemIniFile& Ini) {
    const std::string s = SectionOf(Index);
    Name = Ini.ReadString(s, "Name", "");
    Eye = ReadPoint(Ini, s, "Eye", "0,0,-20000");
    Tgt = ReadPoint(Ini, s, "Tgt", "0,0,0");
    TStringList names;
    // A preset without this key shows the perspective's own kinds 430 to 506.
    names.SetCommaText(Ini.ReadString(s, "表示", DefaultPerspShownNames()));
    for (int k = 0; k < cDrawItemCount; ++k) Shown[size_t(k)] = names.IndexOf(DrawItems[size_t(k)].Name) >= 0;
}

void WritePerspectivePreset(const TPersIni& Preset, int Index, TMemIniFile& Ini) {
    const std::string s = SectionOf(Index);
    // Erasing first keeps keys of an earlier preset in this section from surviving beside the new
    // ones.
    Ini.EraseSection(s);
    Ini.WriteString(s, "Name", Preset.Name);
    Ini.WriteString(s, "Eye", PointText(Preset.Eye));
    Ini.WriteString(s, "Tgt", PointText(Preset.Tgt));
    TStringList names;
    for (int k = 0; k < cDrawItemCount; ++k)
        if (Preset.Shown[size_t(k)]) names.Add(DrawItems[size_t(k)].Name);
    Ini.WriteString(s, "表示", names.CommaText());
}

void TPerspPresets::Read(const std::string& File, const TPoint3S& Eye, const TPoint3S& Tgt) {
    List.clear();
    const TMemIniFile ini(File);
    const int n = File.empty() ? 0 : PresetsHeld(ini, ini.ReadInteger("名称", "Count", 0));
    if (n <= 0) {
        // Name and camera are set here, so only the shown kinds come from ReadPreset. The list
        // therefore holds at least one entry after Read.
        TPersIni p;
        p.ReadPreset(0, ini);
        p.Name = cPersWorkingName;
        p.Eye = Eye;
        p.Tgt = Tgt;
        List.push_back(p);
    } else {
        for (int i = 0; i < n; ++i) {
            TPersIni p;
            p.ReadPreset(i, ini);
            if (i == 0) p.Name = cPersWorkingName;
            List.push_back(std::move(p));
        }
    }
    Item0.clear();
    ItemIndex = 0;
    // No entry counts as chosen until the user picks one, although the combo already stands on
    // item 0.
    Index = -1;
}

void TPerspPresets::Write(const std::string& File) const {
    if (File.empty()) return;
    // The user folder is made at start-up; a removed one is made again.
    const std::string dir = ExtractFilePath(File);
    if (!dir.empty() && !DirectoryExists(dir)) ForceDirectories(dir);
    // The existing file is loaded first, so sections not touched below are kept. Changes stay in
    // memory until UpdateFile.
    TMemIniFile ini(File);
    for (const char* s : {"視野", "部材種類", "初期位置", "初期表示"}) ini.EraseSection(s);
    ini.WriteInteger("名称", "Count", Integer(List.size()));
    for (size_t i = 0; i < List.size(); ++i) WritePerspectivePreset(List[i], int(i), ini);
    ini.UpdateFile();
}

std::string TPerspPresets::ItemText(int Item) const {
    // Item 0 never shows List[0].Name; right after Read its text is empty.
    if (Item == 0) return Item0;
    return Item > 0 && Item < ItemCount() ? List[size_t(Item)].Name : std::string();
}

int TPerspPresets::IndexOfItem(const std::string& Text) const {
    // The first match wins, so of two presets with the same name the one with the lower index is
    // found.
    for (int i = 0; i < ItemCount(); ++i)
        if (ItemText(i) == Text) return i;
    return -1;
}
