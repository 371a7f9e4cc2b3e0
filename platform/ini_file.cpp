#include "platform/ini_file.h"

#include <unordered_map>

#include "platform/files.h"
#include "platform/ini_cache.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"

struct TMemIniFile::Section {
    std::string name;
    TStringList lines;  // "key=value" (or a bare line), as read

    // Key look-up by the upper-cased name, so that reading or writing every
    // key of a large section stays linear. Built on first use; a deletion
    // drops it.
    mutable std::unordered_map<std::string, int> index;
    mutable bool indexed = false;

    int IndexOfKey(std::string_view ident) const {
        if (!indexed) {
            index.clear();
            for (int i = 0; i < lines.Count(); ++i) {
                const std::string& t = lines[i];
                const int p = AnsiPos("=", t);
                if (p > 0) index.emplace(AnsiUpperCase(std::string_view(t).substr(0, static_cast<size_t>(p - 1))), i);
            }
            indexed = true;
        }
        auto it = index.find(AnsiUpperCase(ident));
        return it == index.end() ? -1 : it->second;
    }
    void AddLine(std::string line, std::string_view ident) {
        lines.Add(std::move(line));
        if (indexed) index.emplace(AnsiUpperCase(ident), lines.Count() - 1);
    }
};

namespace {

// Blanks are cut from both ends of a section or key name or a value, but never a byte
// that completes a double-byte character: the name of "[\x83 ]" keeps its
// blank, since "[\x83]" would read back with the bracket as a trail byte and
// the section's keys would fall into the one before it.
std::string TrimName(std::string_view s) {
    size_t b = 0;
    while (b < s.size() && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    size_t e = b;
    for (size_t i = b; i < s.size();) {
        const size_t w = Cp932CharSize(s, i);
        if (w == 2 || static_cast<unsigned char>(s[i]) > ' ') e = i + w;
        i += w;
    }
    return std::string(s.substr(b, e - b));
}

}  // namespace

TMemIniFile::TMemIniFile(std::string_view fileName) : fFileName(fileName) {
    if (!fFileName.empty() && FileExists(fFileName)) {
        TStringList lines;
        lines.LoadFromFile(fFileName);
        SetStrings(lines);
    }
}

TMemIniFile::~TMemIniFile() = default;

size_t TMemIniFile::IndexOfSection(std::string_view section) const {
    // Equal under AnsiCompareText is equal after AnsiUpperCase.
    if (!fSectionsIndexed) {
        fSectionIndex.clear();
        for (size_t i = 0; i < fSections.size(); ++i) fSectionIndex.emplace(AnsiUpperCase(fSections[i]->name), i);
        fSectionsIndexed = true;
    }
    const auto it = fSectionIndex.find(AnsiUpperCase(section));
    return it == fSectionIndex.end() ? std::string::npos : it->second;
}

const TMemIniFile::Section* TMemIniFile::FindSection(std::string_view section) const {
    const size_t i = IndexOfSection(section);
    return i == std::string::npos ? nullptr : fSections[i].get();
}

TMemIniFile::Section* TMemIniFile::FindSection(std::string_view section) {
    const size_t i = IndexOfSection(section);
    return i == std::string::npos ? nullptr : fSections[i].get();
}

TMemIniFile::Section& TMemIniFile::AddSection(std::string_view section) {
    fSections.push_back(std::make_unique<Section>());
    fSections.back()->name = std::string(section);
    // emplace keeps an earlier section of the same name the one found.
    if (fSectionsIndexed) fSectionIndex.emplace(AnsiUpperCase(section), fSections.size() - 1);
    return *fSections.back();
}

std::string TMemIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view def) const {
    const Section* s = FindSection(section);
    if (s) {
        int i = s->IndexOfKey(ident);
        if (i >= 0) return s->lines.ValueFromIndex(i);
    }
    return std::string(def);
}

Integer TMemIniFile::ReadInteger(std::string_view section, std::string_view ident, Integer def) const {
    std::string v = ReadString(section, ident, "");
    if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) v = "$" + v.substr(2);
    Integer x;
    if (TryStrToInt(v, x)) return x;
    // A value held in another form (1e400, 1.5, NAN) is no Integer either:
    // with the default in its place the next save would store it over the
    // file's value.
    if (!Trim(v).empty()) NoteUnfit(section, ident);
    return def;
}

bool TMemIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

Double TMemIniFile::ReadFloat(std::string_view section, std::string_view ident, Double def) const {
    std::string v = ReadString(section, ident, "");
    if (v.empty()) return def;
    Extended x;
    if (TryStrToFloat(v, x)) return static_cast<Double>(x);
    if (!Trim(v).empty()) NoteUnfit(section, ident);
    return def;
}

void TMemIniFile::NoteUnfit(std::string_view section, std::string_view ident) const {
    const std::string line = "[" + std::string(section) + "] " + std::string(ident) + "=" + ReadString(section, ident, "");
    for (const std::string& l : fUnfit)
        if (l == line) return;
    fUnfit.push_back(line);
}

void TMemIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
    Section* s = FindSection(section);
    if (!s) s = &AddSection(section);
    std::string line = std::string(ident) + "=" + std::string(value);
    int i = s->IndexOfKey(ident);
    if (i >= 0)
        s->lines.Put(i, line);
    else
        s->AddLine(std::move(line), ident);
}

void TMemIniFile::WriteInteger(std::string_view section, std::string_view ident, Integer value) {
    WriteString(section, ident, IntToStr(value));
}

void TMemIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
    WriteString(section, ident, value ? "1" : "0");
}

void TMemIniFile::WriteFloat(std::string_view section, std::string_view ident, Double value) {
    WriteString(section, ident, FloatToStr(value));
}

void TMemIniFile::ReadSection(std::string_view section, TStringList& idents) const {
    idents.BeginUpdate();
    idents.Clear();
    if (const Section* s = FindSection(section))
        for (int i = 0; i < s->lines.Count(); ++i) idents.Add(s->lines.Names(i));
    idents.EndUpdate();
}

void TMemIniFile::ReadSections(TStringList& sections) const {
    sections.BeginUpdate();
    sections.Clear();
    for (const auto& s : fSections) sections.Add(s->name);
    sections.EndUpdate();
}

void TMemIniFile::ReadSectionValues(std::string_view section, TStringList& lines) const {
    lines.BeginUpdate();
    lines.Clear();
    if (const Section* s = FindSection(section)) lines.AddStrings(s->lines);
    lines.EndUpdate();
}

void TMemIniFile::EraseSection(std::string_view section) {
    const size_t i = IndexOfSection(section);
    if (i == std::string::npos) return;
    fSections.erase(fSections.begin() + static_cast<std::ptrdiff_t>(i));
    // The positions after it move, and a later section of the same name
    // becomes the one found.
    fSectionsIndexed = false;
}

void TMemIniFile::DeleteKey(std::string_view section, std::string_view ident) {
    if (Section* s = FindSection(section)) {
        int i = s->IndexOfKey(ident);
        if (i >= 0) {
            s->lines.Delete(i);
            s->indexed = false;
        }
    }
}

bool TMemIniFile::SectionExists(std::string_view section) const {
    const Section* s = FindSection(section);
    return s && s->lines.Count() > 0;
}

bool TMemIniFile::ValueExists(std::string_view section, std::string_view ident) const {
    // The section's key index, as a read asks it: listing the section's
    // names at every question made reading a file of many keys square.
    const Section* s = FindSection(section);
    if (!s) return false;
    if (s->IndexOfKey(ident) >= 0) return true;
    // A line without "=" is named "" as ReadSection lists it.
    if (ident.empty())
        for (int i = 0; i < s->lines.Count(); ++i)
            if (AnsiPos("=", s->lines[i]) == 0) return true;
    return false;
}

void TMemIniFile::Clear() {
    fSections.clear();
    fUnfit.clear();
    fSectionsIndexed = false;
}

void TMemIniFile::GetStrings(TStringList& lines) const {
    lines.BeginUpdate();
    lines.Clear();
    for (const auto& s : fSections) {
        lines.Add("[" + s->name + "]");
        lines.AddStrings(s->lines);
        lines.Add("");
    }
    lines.EndUpdate();
}

void TMemIniFile::SetStrings(const TStringList& lines) {
    Clear();
    Section* current = nullptr;
    for (int i = 0; i < lines.Count(); ++i) {
        // Values keep such a byte too: a value ending in a lead byte and a
        // control byte would lose the control byte at its first save.
        std::string s = TrimName(lines[i]);
        if (s.empty() || s[0] == ';') continue;
        // The closing bracket must be a character of its own, not the trail
        // byte of a double-byte character.
        if (s[0] == '[' && s.back() == ']' && StrByteType(s, s.size() - 1) == mbSingleByte) {
            current = &AddSection(TrimName(std::string_view(s).substr(1, s.size() - 2)));
            continue;
        }
        if (!current) continue;
        int p = AnsiPos("=", s);
        if (p > 0)
            current->lines.Add(TrimName(std::string_view(s).substr(0, static_cast<size_t>(p - 1))) + "=" +
                               TrimName(std::string_view(s).substr(static_cast<size_t>(p))));
        else
            current->lines.Add(s);
    }
}

void TMemIniFile::UpdateFile() const {
    TStringList lines;
    GetStrings(lines);
    lines.SaveToFile(fFileName);
    ForgetCachedIniFile(fFileName);
}

bool IniTextEndsWhole(std::string_view text) {
    if (text.empty()) return true;
    // The last line ends in a line break and holds nothing but blanks, after
    // a line break of its own.
    if (text.back() != '\n') return false;
    text.remove_suffix(1);
    const size_t lastBreak = text.find_last_of('\n');
    if (lastBreak == std::string_view::npos) return false;
    return text.substr(lastBreak + 1).find_first_not_of(" \t\r") == std::string_view::npos;
}
