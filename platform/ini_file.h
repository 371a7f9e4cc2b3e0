#pragma once

// TMemIniFile: an ini file read whole into memory and written back whole by
// UpdateFile. Sections and keys compare case-insensitively (AnsiCompareText);
// the first of two equal sections or keys is the one read. Every read takes
// a default for a missing key (and for an unreadable number). A missing file
// reads as empty. Comment lines (';') and lines before the first section are
// not kept; blanks around keys, values and section names are dropped.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/string_list.h"
#include "platform/types.h"

class TMemIniFile {
public:
    explicit TMemIniFile(std::string_view fileName);
    TMemIniFile(const TMemIniFile&) = delete;
    TMemIniFile& operator=(const TMemIniFile&) = delete;
    ~TMemIniFile();

    const std::string& FileName() const { return fFileName; }

    std::string ReadString(std::string_view section, std::string_view ident, std::string_view def) const;
    // Decimal, "$hex" or "0xhex"; anything else gives def (and is noted
    // as unfit unless the value is empty).
    Integer ReadInteger(std::string_view section, std::string_view ident, Integer def) const;
    // An integer: non-zero is true; unreadable gives def.
    bool ReadBool(std::string_view section, std::string_view ident, bool def) const;
    // StrToFloat form; unreadable gives def (noted unless empty).
    Double ReadFloat(std::string_view section, std::string_view ident, Double def) const;

    // The values read as numbers that do not fit what they were read into
    // (too large, a word for infinity or NaN, a number in another form or
    // text that is no number), "[section] key=value" in the order first
    // read: each read gave its default. A reader that keeps a value in a
    // narrower field notes one that does not fit it.
    const std::vector<std::string>& UnfitValues() const { return fUnfit; }
    void NoteUnfit(std::string_view section, std::string_view ident) const;

    // A new key goes to the end of its section, a new section to the end of
    // the file; an existing key keeps its place and takes the new spelling.
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view ident, Integer value);
    void WriteBool(std::string_view section, std::string_view ident, bool value);  // "1" / "0"
    void WriteFloat(std::string_view section, std::string_view ident, Double value);  // FloatToStr

    // Keys of a section in file order (cleared first).
    void ReadSection(std::string_view section, TStringList& idents) const;
    void ReadSections(TStringList& sections) const;
    // The section's "key=value" lines.
    void ReadSectionValues(std::string_view section, TStringList& lines) const;
    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view ident);
    // True when the section holds at least one key: callers that test for a
    // section before reading it treat an empty one as absent.
    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view ident) const;

    void Clear();
    // The file's text as lines, and back (parsed as a file would be).
    void GetStrings(TStringList& lines) const;
    void SetStrings(const TStringList& lines);
    // Writes every section, each followed by an empty line, CR LF, replacing
    // the file safely. Raises EFCreateError or EWriteError.
    void UpdateFile() const;

private:
    struct Section;
    // Position in fSections of the first section of that name, or npos.
    size_t IndexOfSection(std::string_view section) const;
    const Section* FindSection(std::string_view section) const;
    Section* FindSection(std::string_view section);
    Section& AddSection(std::string_view section);

    std::string fFileName;
    std::vector<std::unique_ptr<Section>> fSections;
    // Sections by their upper-cased name (the first of equal names), so that
    // a file of thousands of sections reads in linear time. Built on first
    // use; erasing a section drops it.
    mutable std::unordered_map<std::string, size_t> fSectionIndex;
    mutable bool fSectionsIndexed = false;
    mutable std::vector<std::string> fUnfit;
};

// UpdateFile ends every section with an empty line, the last one too, as the
// writers of earlier versions did: text that does not end in an empty line
// was cut short (inside a line or after one) and has lost what followed.
// Empty text is whole (a file of no sections).
bool IniTextEndsWhole(std::string_view text);
