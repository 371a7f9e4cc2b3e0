#pragma once

// The drawing environment: the fixed item table of everything drawable, the
// item kinds with their parameter columns and defaults, and the drawing
// patterns read from "作図環境.ini", "作図環境_許容.ini" and "作図環境_壁量.ini".

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/string_list.h"
#include "platform/types.h"

class TMemIniFile;

constexpr int cDrawItemCount = 507;
constexpr int cDrawKindCount = 36;

struct TDrawSet {
    const char* Name;   // also the key in the pattern files
    const char* Group;  // "属性", "名称" or empty
    Byte Kind;
};

struct TDrawKind {
    std::array<const char*, 11> Captions;
    int CaptionCount;
    const char* Default;  // value string used when a file has none
};

extern const std::array<TDrawSet, cDrawItemCount> DrawItems;
extern const std::array<TDrawKind, cDrawKindCount> DrawKinds;

struct TDrawPtnParam {
    bool Visible = false;
    bool Enabled = false;
    std::array<Integer, 14> Values{};
    std::array<std::string, 2> Texts;  // 前文字, 後文字
};

struct TDrawPtnData {
    Integer ID = 0;
    std::string Name;
    std::array<TDrawPtnParam, cDrawItemCount> Params;
};

// The three pattern lists share their reader; they differ in the number
// of patterns, their section names and the corrections of older files.
class TDrawPtnListBase {
public:
    enum TListKind { lkPlan, lkSection, lkProjection };

    virtual ~TDrawPtnListBase() = default;
    int Count() const { return static_cast<int>(fPatterns.size()); }
    void Assign(const TDrawPtnListBase& Source);
    void GetParam(Integer Pattern, Word Item, TDrawPtnParam& Param) const;
    void SetParam(Integer Pattern, Word Item, const TDrawPtnParam& Param);
    void FillNames(TStringList& Strings) const;
    // Mode 1 reads the display flags too; any other mode keeps them (but a
    // flag "2" still hides and disables). A malformed value raises the
    // platform's error with a message naming file, section and item.
    void Load(Byte Mode, std::string_view FileName);
    const TDrawPtnData& Pattern(int Index) const;

protected:
    TDrawPtnListBase(TListKind Kind, int Count, const char* IdSection, const char* NameSection,
                     const char* DataPrefix);
    void GetPatternImpl(int Index, TDrawPtnData& Data) const { Data = Pattern(Index); }
    void LoadNamesImpl(std::string_view FileName);

private:
    TDrawPtnData& PatternRef(int Index);
    void ReadItem(const TMemIniFile& Ini, const std::string& Section, int Item, Byte Mode, TDrawPtnParam& P) const;

    TListKind fKind;
    const char* fIdSection;
    const char* fNameSection;
    const char* fDataPrefix;
    std::vector<std::unique_ptr<TDrawPtnData>> fPatterns;
};

// 30 plan patterns: sections "ID", "名称", "No." + NN.
class TDrawPtnList : public TDrawPtnListBase {
public:
    TDrawPtnList() : TDrawPtnListBase(lkPlan, 30, "ID", "名称", "No.") {}
    void GetPattern(int Index, TDrawPtnData& Data) const { GetPatternImpl(Index, Data); }
    void LoadNames(std::string_view FileName) { LoadNamesImpl(FileName); }
};

// 10 section-drawing patterns: "断面ID", "断面", "断面No." + NN.
class TDrawPtnListD : public TDrawPtnListBase {
public:
    TDrawPtnListD() : TDrawPtnListBase(lkSection, 10, "断面ID", "断面", "断面No.") {}
    void GetPattern(int Index, TDrawPtnData& Data) const { GetPatternImpl(Index, Data); }
    void LoadNames(std::string_view FileName) { LoadNamesImpl(FileName); }
};

// 10 projection-drawing patterns: "投影ID", "投影", "投影No." + NN.
class TDrawPtnListT : public TDrawPtnListBase {
public:
    TDrawPtnListT() : TDrawPtnListBase(lkProjection, 10, "投影ID", "投影", "投影No.") {}
};

struct TDrawBtnSet {
    Integer Row = -1;
    Integer Item = 0;
    Integer AttrItem = -1;
    Byte Group = 0;
    void SetRow(Integer v) { Row = v; }
    void SetItem(Integer v) { Item = v; }
    void SetAttrItem(Integer v) { AttrItem = v; }
    void SetGroup(Byte v) { Group = v; }
};

class TDrawBtnList {
public:
    int Count() const { return static_cast<int>(fItems.size()); }
    int Add(Integer Item, Integer AttrItem, Byte Group);
    int IndexOfRow(Integer Row) const;
    TDrawBtnSet* Items(int Index) const;

private:
    std::vector<std::unique_ptr<TDrawBtnSet>> fItems;
};

struct TDrawSize {
    std::array<std::string, 36> Texts;
};

// Choice lists of the drawing settings dialog.
extern const std::array<const char*, 4> DrawEndMarks;
extern const std::array<const char*, 4> DrawTextPatterns;
extern const std::array<const char*, 3> DrawReferenceSides;
extern const std::array<const char*, 3> DrawCircleMarks;
extern const std::array<const char*, 4> DrawRoundings;
extern const std::array<const char*, 2> DrawArrowMarks;
extern const std::array<const char*, 5> StoreyHeightMacros;
extern const std::array<const char*, 5> StoreyPitchMacros;

bool IsInInt16List(SmallInt Value, const std::vector<SmallInt>& Values);
// The last Width characters of Width zeros followed by N (1, 2 -> "01").
std::string ZeroPadInt(Integer N, Integer Width);
