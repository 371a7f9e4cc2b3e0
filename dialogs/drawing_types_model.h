#pragma once

// The drawing types (図面タイプ) of TAF001: label templates stored once for
// the program in the section "ﾊﾟﾀｰﾝﾘｽﾄ" of "作図環境.ini", each the text
// "揃え,名称,値,囲み" with "," written "%CM%" and line breaks "%CR%". The
// drawings expand them through ExpandDrawingType.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TMemIniFile;

extern const char* const cDrawTypeSection;  // "ﾊﾟﾀｰﾝﾘｽﾄ"
extern const char* const cDrawTypeFile;     // "作図環境.ini"

// One stored type: its identifier and the stored text with every "%CR%"
// turned back into a line break (CR LF).
struct TDrawTypeText {
    int32_t ID = 0;
    std::string Text;
};

// The types of the section in file order; a missing "Val" key reads as
// Default. An empty section gives an empty list.
std::vector<TDrawTypeText> ReadDrawTypeTexts(const TMemIniFile& Ini, std::string_view Default);

// A type as the drawing settings' ﾀｲﾌﾟ column lists it: the name with
// "%CM%" shown as ",".
struct TDrawTypeName {
    std::string Name;
    int32_t ID = 0;
};
// Never empty: without any type the list holds "なし" with identifier 0.
std::vector<TDrawTypeName> ReadDrawTypeNames(const TMemIniFile& Ini);

// The macro palette: 3 columns of the codes below (255 an empty cell);
// code k is the macro cDrawSizePlaceholders[k].
constexpr int cMacroPaletteColumns = 3;
extern const std::array<uint8_t, 33> cMacroPaletteCodes;
// The button caption of a code; empty for 255 and unknown codes.
std::string MacroCaption(int Code);
// The macro a code inserts; empty for 255 and unknown codes.
std::string MacroText(int Code);

class TDrawTypesModel {
public:
    // Reads the section: without any type one "0,なし," with identifier 0
    // is listed and the next identifier raised by one.
    void Load(const TMemIniFile& Ini);
    // Erases the section and writes LastID, Count and every ID/Val pair.
    void Save(TMemIniFile& Ini) const;
    // Save into the file at Path, written safely; false with a message
    // naming the file when it cannot be written.
    bool SaveToFile(const std::string& Path, std::string& Error) const;

    int Count() const { return static_cast<int>(fTypes.size()); }
    int32_t NextID() const { return fNextID; }
    const TDrawTypeText& Type(int Index) const { return fTypes.at(static_cast<size_t>(Index)); }

    // A list row: ID, 揃え, 名称, 値, 囲み, with "%CM%" shown as ",".
    std::array<std::string, 5> Row(int Index) const;

    // What the controls show for a selected type.
    struct TEdits {
        int Align = 0;  // 0 左, 1 中, 2 右
        std::string Name, Value;
        int Frame = 0;  // 0 なし, 1 一括, 2 一行
    };
    // Index -1 selects nothing (the edits are left as they are).
    bool Select(int Index, TEdits& Edits);
    int Selected() const { return fSelected; }

    // 追加 and 変更: "," in Name and Value becomes "%CM%" (the edits show
    // it so). Align and Frame are the pressed buttons' indexes, -1 none.
    void Add(int Align, std::string& Name, std::string& Value, int Frame);
    // False (nothing changed) when no type is selected.
    bool Change(int Align, std::string& Name, std::string& Value, int Frame);

private:
    std::string BuildText(int Align, std::string& Name, std::string& Value, int Frame) const;

    std::vector<TDrawTypeText> fTypes;
    int32_t fNextID = 0;
    int fSelected = -1;
};
