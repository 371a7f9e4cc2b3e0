// Reading and writing 構造計算用設定.ini. One list of sections and keys
// (ProcessSections) drives both directions, so the reader and the writer can
// never disagree on a key, its form or its order.

#include <algorithm>
#include <memory>
#include <mutex>
#include <span>

#include "core/shapes/drawing_styles.h"
#include "core/keisan/keisan_env.h"
#include "core/text/settings_file_damage.h"
#include "core/keisan/keisan_labels.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_cache.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"

namespace {

// Marks a drawing choice that names no pattern. The pattern lists are built without this word, so
// a lookup of it finds nothing and Zumen falls back to the same word.
constexpr const char* cNotSet = "未設定";
// A design-policy line count read from a file is never trusted beyond this.
constexpr int32_t cMaxSekkeiLines = 1000;

// Default rows of the N-value brace correction, [size][position].
const char* const kNValueSujiDefaults[5][3] = {
    {"0,0,0,0.5,0.5,0,0.5,0.5,0,2.0,2.0,0", "0,0,0,0.5,0,0,0.5,0,0,2.0,0,0", "0,0,0,0.5,0,0,0.5,0,0,2.0,0,0"},
    {"0.5,0.5,0.5,1.0,1.0,0.5,1.0,1.0,0.5,2.5,2.5,0.5", "0.5,0,0,1.0,0,0,1.0,0,0,2.5,0,0",
     "0,0,0,0.5,0,0,0.5,0,0,2.0,0,0"},
    {"0.5,0.5,0.5,1.0,1.0,0.5,1.0,1.0,0.5,2.5,2.5,0.5", "0.5,0,0,1.0,0,0,1.0,0,0,2.5,0,0",
     "0,0,0,0.5,0,0,0.5,0,0,2.0,0,0"},
    {"2.0,2.0,2.0,2.5,2.5,2.0,2.5,2.5,2.0,4.0,4.0,2.0", "2.0,0,0,2.5,0,0,2.5,0,0,4.0,0,0",
     "0,0,0,0.5,0,0,0.5,0,0,2.0,0,0"},
    {"0,0,0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0,0,0", "0,0,0,0.5,-0.5,0,0.5,-0.5,0,2.0,-2.0,0"},
};
// Suffixes of the brace keys, in the order of the second index of kNValueSujiDefaults and of
// NValueSuji. Reordering them here would pair each key with another position's numbers.
const char* const kBracePositions[3] = {"上", "下", "×"};

// Four items per row, in the order ColmDusa reads and writes them: code, required value, joint
// text, rate. Single items of these rows also fill the gaps when the file's list is shorter.
const char* const kColmDusaDefaults[3] = {
    "T1,1.9,胴差を柱にかたぎ大入れ短ほぞ差しの上、羽子板ボルト、かね折り金物又は同等以上の仕口,1.9",
    "T2,1.9,胴差を柱にかたぎ大入れ短ほぞ差しの上、短冊金物又は同等以上の仕口で胴差相互を緊結,1.9",
    "T3,3.0,胴差を通し柱に15KN用引き寄せ金物を水平に用いて緊結,3.0",
};
const char* const kOutBeamEdgeDefaults[4] = {"A", "B", "C", "D"};

const char* const kSekkeiDefaults[4] = {
    "この構造計算書は主として次のものに基づき安全性を確認することとした",
    "　1. 建築基準法並び施行令及び告示",
    "　2. 木造軸組工法住宅の許容応力度設計",
    "　3. 木質構造設計規準・同解説",
};

// Keys, defaults and the Ouryoku flags of both reports share one index. A new member needs an
// entry at the same place in both arrays; with these defaults only the first three are drawn.
const char* const kOuryokuKeys[cOuryokuMembers] = {"梁", "棟木", "母屋", "隅木", "谷木", "登り梁", "大引き", "根太", "垂木"};
const bool kOuryokuDefaults[cOuryokuMembers] = {true, true, true, false, false, false, false, false, false};

// Paired by index with kSikDefaults and picked one by one in ProcessSections, where each index is
// tied to its own field. Inserting an entry in the middle would shift values between fields.
const char* const kSikKeys[10] = {"資格級", "資格省", "資格省号", "資格者", "資格事務所",
                                  "資格県", "資格県号", "資格郵便", "資格所在", "資格電話"};
const char* const kSikDefaults[10] = {"　級", "国土交通大臣", "　　　　", "　　　　　", "　　　建築士事務所",
                                      "　　　", "　　　", "", "", ""};

// Pattern names to choose by default, in the order of GaiStaFigureNames, which supplies the keys.
// The first three are looked up among the plan patterns and the last among the section patterns.
const char* const kGaiStaZumenDefaults[cGaiStaFigures] = {"梁伏図", "柱壁伏図", "基礎反力図", "軸組図"};

// Plan and section pattern names of one drawing-environment file, without
// "未設定".
struct TPatternNames {
    // Zumen searches just one of the two lists for a figure, so a name found only among the
    // sections does not count as a match for a plan figure.
    TStringList Plan;
    TStringList Section;
};

// Appends to Names without clearing it; the caller does that. The placeholder is dropped so that
// it cannot pass for a real pattern in a lookup.
void AddNamesExceptNotSet(const TDrawPtnListBase& Patterns, TStringList& Names) {
    TStringList all;
    Patterns.FillNames(all);
    for (const auto& item : all)
        if (item.text != cNotSet) Names.Add(item.text);
}

// Reads the same file twice, once through each list type, because plan and section patterns are
// kept in separate lists. Both results are emptied first, so a reused Names never mixes two
// folders.
void LoadPatternNames(const std::string& PatternFolder, const char* FileName, TPatternNames& Names) {
    Names.Plan.Clear();
    Names.Section.Clear();
    // Without a folder both lists stay empty. A default drawing name then finds no match and
    // becomes "未設定", while a single name stored in the settings file is still kept.
    if (PatternFolder.empty()) return;
    const std::string path = IncludeTrailingPathDelimiter(PatternFolder) + FileName;
    TDrawPtnList plan;
    plan.LoadNames(path);
    AddNamesExceptNotSet(plan, Names.Plan);
    TDrawPtnListD section;
    section.LoadNames(path);
    AddNamesExceptNotSet(section, Names.Section);
}

// ---------------------------------------------------------------- reader

class TKeisanIniReader {
public:
    TKeisanIniReader(const TMemIniFile& Ini, TKeisanLoadLog& Log, const TPatternNames& Kyoyou, const TPatternNames& Hekiryo)
        : fIni(Ini), fLog(Log), fKyoyou(Kyoyou), fHekiryo(Hekiryo) {}

    // A missing or empty value quietly takes the default. Text that is present but not a number
    // also takes it, and is in addition logged and noted on the file, so the two cases can be told
    // apart afterwards.
    void Number(const char* Sec, const std::string& Key, double Def, double& Field) {
        std::string text;
        if (!Present(Sec, Key, text)) {
            Field = Def;
            return;
        }
        try {
            Field = KeisanStrictFloat(text);
        } catch (const Exception&) {
            Bad(Sec, Key, text);
            Field = Def;
            Unfit<Extended>(Sec, Key, text, TryStrToFloat);
        }
    }

    // The default goes in first, which settles the missing key. It is set again after a failed
    // conversion, so the result does not depend on what TryStrToInt leaves in Field.
    void Integer(const char* Sec, const std::string& Key, int32_t Def, int32_t& Field) {
        std::string text;
        Field = Def;
        if (Present(Sec, Key, text) && !TryStrToInt(text, Field)) {
            Bad(Sec, Key, text);
            Field = Def;
            Unfit<int32_t>(Sec, Key, text, TryStrToInt);
        }
    }

    // Goes through Integer, so a bad flag is logged like a bad number. A value other than 0 counts
    // as true: "2" reads as true and is saved as "1". Passing value as both default and target
    // works because the default is taken by copy.
    void Flag(const char* Sec, const std::string& Key, bool Def, bool& Field) {
        int32_t value = Def ? 1 : 0;
        Integer(Sec, Key, value, value);
        Field = value != 0;
    }

    void Text(const char* Sec, const std::string& Key, const char* Def, std::string& Field) {
        Field = fIni.ReadString(Sec, Key, Def);
    }

    // Items go to consecutive elements. A short list takes the default's
    // items for the elements it lacks (a zero factor from a truncated line
    // would pass every check); a list with an item that is no number is
    // taken as its default.
    template <size_t N>
    void List(const char* Sec, const std::string& Key, const std::string& Def, std::array<double, N>& Field) {
        // With the default "0.11,0.29,0.15,0.46,0.34,0.18", a file line "0.2,0.3" gives 0.2, 0.3,
        // 0.15, 0.46, 0.34, 0.18. Items past N are ignored, and elements that neither list reaches
        // keep the value they had.
        std::vector<double> values = Numbers(Sec, Key, Def);
        for (size_t i = 0; i < values.size() && i < N; ++i) Field[i] = values[i];
    }

    // Item 1 to element 0, item 2 to element 2, item 3 to element 1.
    void WallCpe(const char* Sec, const char* Key, const std::string& Def, std::array<double, 3>& Field) {
        // The default "0,-0.5,-1.0" of a roof row puts 0 in element 0, -0.5 in element 2 and -1.0
        // in element 1. A list of two items, such as the wall default "0.8,-0.4", leaves element 1
        // untouched.
        std::vector<double> values = Numbers(Sec, Key, Def);
        if (values.size() > 0) Field[0] = values[0];
        if (values.size() > 1) Field[2] = values[1];
        if (values.size() > 2) Field[1] = values[2];
    }

    // The roof rows are stored in the same order as the wall row.
    void RoofCpe(const char* Sec, const char* Key, const std::string& Def, std::array<double, 3>& Field) {
        WallCpe(Sec, Key, Def, Field);
    }

    // Missing trailing items come from the default row: "T9,2.5" keeps the default joint text and
    // rate. The two numbers are read with the loose conversion, so this row adds nothing to the
    // log and notes nothing on the file, unlike List.
    void ColmDusa(const char* Sec, const char* Key, const char* Def, TColmDusa& Row) {
        auto items = WithDefaults(SplitKeisanList(fIni.ReadString(Sec, Key, Def)), SplitKeisanList(Def));
        if (items.size() > 0) Row.Code = items[0];
        if (items.size() > 1) Row.Required = KeisanLooseFloat(items[1]);
        if (items.size() > 2) Row.Joint = items[2];
        if (items.size() > 3) Row.Rate = KeisanLooseFloat(items[3]);
    }

    // Takes the first item only; further items in the file are ignored and are gone after the next
    // save, since the writer stores just the symbol.
    void OutBeamEdge(const char* Sec, const char* Key, const char* Def, TOutBeamEdge& Row) {
        auto items = WithDefaults(SplitKeisanList(fIni.ReadString(Sec, Key, Def)), SplitKeisanList(Def));
        if (!items.empty()) Row.Symbol = items[0];
    }

    void Sekkei(const char* Sec, std::vector<std::string>& Lines) {
        int32_t count = 4;
        Integer(Sec, "行数", 4, count);
        // The limit keeps a damaged count from driving a huge loop and allocation. A count over
        // 1000 is logged and cut to 1000; zero or a negative count passes and gives no lines at
        // all.
        if (count > cMaxSekkeiLines) {
            fLog.push_back(KeisanTooManyText(Sec, "行数", IntToStr(count), cMaxSekkeiLines));
            count = cMaxSekkeiLines;
        }
        Lines.clear();
        for (int32_t i = 1; i <= count; ++i)
            Lines.push_back(fIni.ReadString(Sec, IntToStr(i) + "行目", i <= 4 ? kSekkeiDefaults[i - 1] : ""));
    }

    // A drawing choice must name a pattern of its list (letter case aside);
    // anything else is "未設定".
    void Zumen(const char* Sec, const char* Key, const char* Def, bool Hekiryo, bool PlanPattern,
               std::string& Field) {
        auto items = SplitKeisanList(fIni.ReadString(Sec, Key, Def));
        // A one-item list is its item, so a quoted name (one holding a blank)
        // still finds its pattern; several items name no pattern.
        std::string name = items.size() == 1 ? items[0] : JoinKeisanList(items);
        // The two flags choose the list: Hekiryo picks the drawing-environment file, PlanPattern
        // picks plan or section patterns inside it.
        const TPatternNames& names = Hekiryo ? fHekiryo : fKyoyou;
        const TStringList& list = PlanPattern ? names.Plan : names.Section;
        // A name the file holds stays though the drawing environment lacks
        // its pattern (renamed or deleted there): the report says which
        // figure it leaves out, and a save keeps the choice.
        std::string held;
        // Reads the key again with no default, because name may have come from Def. Only a name
        // that really stands in the file as a single item is kept without a matching pattern; a
        // default needs the match.
        const bool stored = Present(Sec, Key, held) && items.size() == 1;
        Field = list.IndexOf(name) >= 0 || stored ? name : cNotSet;
    }

    // These two take the file for writing but only read it.
    void Units(const TStaUnitSection& Section, std::span<TStaUnit> Units) {
        LoadStaUnits(const_cast<TMemIniFile&>(fIni), Section, Units, &fLog);
    }

    // Works for a table type that offers LoadFromIni here and SaveToIni in the writer. The table
    // knows its own rows and keys; ProcessSections gives only the section name.
    template <class TTable>
    void Table(const char* Sec, TTable& Table) {
        Table.LoadFromIni(const_cast<TMemIniFile&>(fIni), Sec, &fLog);
    }

private:
    // An empty value counts as absent, the same as a missing key, so "key=" yields the default
    // without a log entry. Text holds what was read for use in a message.
    bool Present(const char* Sec, const std::string& Key, std::string& Text) {
        Text = fIni.ReadString(Sec, Key, "");
        return !Text.empty();
    }

    void Bad(const char* Sec, const std::string& Key, const std::string& Text) {
        fLog.push_back(KeisanBadValueText(Sec, Key, Text));
        // With the default in its place the next save would store it over
        // the file's value: the load calls the file damaged.
        fIni.NoteUnfit(Sec, Key);
    }

    // A number too large for its field is noted on the file, so that its
    // load calls the file damaged.
    template <class T, class F>
    void Unfit(const char* Sec, const std::string& Key, const std::string& Text, F&& TryRead) {
        T v;
        bool outOfRange = false;
        if (!TryRead(Text, v, &outOfRange) && outOfRange) fIni.NoteUnfit(Sec, Key);
    }

    // All or nothing: one bad item empties Values and returns false, so the numbers before it
    // cannot be used by mistake.
    static bool ParseNumbers(const std::string& Text, std::vector<double>& Values) {
        Values.clear();
        try {
            for (const auto& item : SplitKeisanList(Text)) Values.push_back(KeisanStrictFloat(item));
            return true;
        } catch (const Exception&) {
            Values.clear();
            return false;
        }
    }

    // The numbers of a list, completed from the default's items.
    std::vector<double> Numbers(const char* Sec, const std::string& Key, const std::string& Def) {
        // The default is parsed first because both outcomes need it: as the whole result when the
        // file's list is bad, and as the source of the missing tail when it is short. A missing
        // key reads as Def itself and so gives the defaults with no log entry.
        std::vector<double> values, defaults;
        ParseNumbers(Def, defaults);
        std::string text = fIni.ReadString(Sec, Key, Def);
        if (!ParseNumbers(text, values)) {
            Bad(Sec, Key, text);
            return defaults;
        }
        for (size_t i = values.size(); i < defaults.size(); ++i) values.push_back(defaults[i]);
        return values;
    }

    // Items is taken by value and extended, so the caller's list is not changed. Only missing
    // items at the end are filled; an item that is present stays, even when it is empty.
    static std::vector<std::string> WithDefaults(std::vector<std::string> Items, const std::vector<std::string>& Defaults) {
        for (size_t i = Items.size(); i < Defaults.size(); ++i) Items.push_back(Defaults[i]);
        return Items;
    }

    // The reader keeps references only. The file, the log and both name lists must outlive it, as
    // the locals in LoadFromIni and DamageIn do.
    const TMemIniFile& fIni;
    TKeisanLoadLog& fLog;
    const TPatternNames& fKyoyou;
    const TPatternNames& fHekiryo;
};

// ---------------------------------------------------------------- writer

class TKeisanIniWriter {
public:
    // Offers the same method names and argument places as the reader, which is what lets
    // ProcessSections run with either. Arguments the writer has no use for, such as defaults and
    // pattern flags, stay unnamed; removing one would break the shared calls.
    explicit TKeisanIniWriter(TMemIniFile& Ini) : fIni(Ini) {}

    void Number(const char* Sec, const std::string& Key, double, const double& Field) {
        fIni.WriteString(Sec, Key, KeisanSingleFloat(Field));
    }
    void Integer(const char* Sec, const std::string& Key, int32_t, const int32_t& Field) {
        fIni.WriteString(Sec, Key, IntToStr(Field));
    }
    void Flag(const char* Sec, const std::string& Key, bool, const bool& Field) {
        fIni.WriteString(Sec, Key, Field ? "1" : "0");
    }
    void Text(const char* Sec, const std::string& Key, const char*, const std::string& Field) {
        fIni.WriteString(Sec, Key, Field);
    }

    // Writes all N elements, so a line that was short in the file comes out complete, with the
    // default items the reader filled in.
    template <size_t N>
    void List(const char* Sec, const std::string& Key, const std::string&, const std::array<double, N>& Field) {
        std::vector<std::string> items;
        for (double v : Field) items.push_back(KeisanListFloat(v));
        fIni.WriteString(Sec, Key, JoinKeisanList(items));
    }

    // Element 0, element 2, element 1: the order the reader takes them in.
    void WallCpe(const char* Sec, const char* Key, const std::string&, const std::array<double, 3>& Field) {
        fIni.WriteString(Sec, Key,
                         JoinKeisanList({KeisanListFloat(Field[0]), KeisanListFloat(Field[2]), KeisanListFloat(Field[1])}));
    }
    void RoofCpe(const char* Sec, const char* Key, const std::string& Def, const std::array<double, 3>& Field) {
        WallCpe(Sec, Key, Def, Field);
    }

    // Items must stay in the order the reader's ColmDusa takes them: code, required value, joint,
    // rate.
    void ColmDusa(const char* Sec, const char* Key, const char*, const TColmDusa& Row) {
        fIni.WriteString(Sec, Key,
                         JoinKeisanList({Row.Code, KeisanListFloat(Row.Required), Row.Joint, KeisanListFloat(Row.Rate)}));
    }

    void OutBeamEdge(const char* Sec, const char* Key, const char*, const TOutBeamEdge& Row) {
        fIni.WriteString(Sec, Key, JoinKeisanList({Row.Symbol}));
    }

    // Writes the count and then the lines from 1. Keys of an earlier, longer text are not deleted
    // here, but the reader stops at 行数 and so does not pick them up.
    void Sekkei(const char* Sec, const std::vector<std::string>& Lines) {
        fIni.WriteString(Sec, "行数", IntToStr(static_cast<Int64>(Lines.size())));
        for (size_t i = 0; i < Lines.size(); ++i) fIni.WriteString(Sec, IntToStr(static_cast<Int64>(i + 1)) + "行目", Lines[i]);
    }

    // Stored as a list of one item, the form the reader splits again. "未設定" is written like a real
    // name and reads back as "未設定".
    void Zumen(const char* Sec, const char* Key, const char*, bool, bool, const std::string& Field) {
        fIni.WriteString(Sec, Key, JoinKeisanList({Field}));
    }

    void Units(const TStaUnitSection& Section, std::span<const TStaUnit> Units) { SaveStaUnits(fIni, Section, Units); }

    template <class TTable>
    void Table(const char* Sec, const TTable& Table) {
        Table.SaveToIni(fIni, Sec);
    }

private:
    TMemIniFile& fIni;
};

// ---------------------------------------------------------------- sections and keys

std::string Cat(const char* A, const char* B) { return std::string(A) + B; }

// Every section and key in file order. Env is TKeisanEnv for the reader and
// const TKeisanEnv for the writer.
template <class IO, class Env>
void ProcessSections(IO& io, Env& e) {
    // Each call below names section, key, default and field once for both directions. The literals
    // are the file format: changing the spelling of a section or key makes existing files fall
    // back to the default for it. A new setting needs just one more line here, with a type the
    // reader and the writer both handle.
    io.Table("たわみ制限", *e.Tawami);

    const char* s = "令46条 耐震必要壁量 床面積に乗ずる係数[m/㎡]";
    io.List(s, RoofWeightNames[0], "0.11,0.29,0.15,0.46,0.34,0.18", e.HekiRyo46Yuka[0]);
    io.List(s, RoofWeightNames[1], "0.15,0.33,0.21,0.50,0.39,0.24", e.HekiRyo46Yuka[1]);
    // The variable s is reused for the next section, so calls using it must stay below the
    // assignment that belongs to them.
    s = "令46条 耐震必要壁量 床面積に乗ずる係数多雪[m/㎡]";
    io.List(s, SnowRowNames[0], "0.25,0.43,0.33,0.60,0.51,0.35", e.HekiRyo46Tasetsu[0]);
    io.List(s, SnowRowNames[1], "0.39,0.57,0.51,0.74,0.68,0.55", e.HekiRyo46Tasetsu[1]);
    io.Number("令46条 耐風必要壁量 見付面積に乗ずる係数[m/㎡]", "耐風必要壁量", 0.5, e.HekiRyoMi);

    io.Table("壁量計算用 耐震必要壁量(性能表示)", *e.SinHekiRyo);
    io.Table("地震地域係数Z", *e.ZishinZ);
    io.Table("壁量計算用 耐風必要壁量・必要床倍率(性能表示)", *e.FuuHekiRyo);
    io.Table("地表面粗度区分", *e.TihyoMenSodo);
    io.Table("地盤種別", *e.ZibanSyu);

    // One default list per grade, in the order of GradeKeyNames. The same index selects key,
    // default and field, so the three must be changed together.
    const char* const touBai[3] = {"1.0,1.0,1.0", "1.25,1.2,1.2", "1.5,-1,-1"};
    for (int g = 0; g < 3; ++g) io.List("等級倍率", GradeKeyNames[g], touBai[g], e.TouBai[g]);
    io.Number("Cpi", "Cpi", -0.2, e.Cpi);
    io.WallCpe("壁面のCpe", "Cpe", "0.8,-0.4", e.WallCpe);
    const char* const roofCpe[5] = {"0,-0.5,-1.0", "0,-0.5,-1.0", "0.2,-0.5,-0.3", "0.4,-0.5,0", "0.8,-0.5,0"};
    for (int a = 0; a < 5; ++a) io.RoofCpe("屋根面のCpe", RoofAngleNames[a], roofCpe[a], e.RoofCpe[a]);
    const char* const roofPeak[3] = {"-4.3,0", "-3.2,0", "-3.2,0"};
    for (int a = 0; a < 3; ++a) io.List("屋根ふき材に対するピーク係数", RoofSlopeNames[a], roofPeak[a], e.RoofPeak[a]);
    io.Number("建築物の設計用一次固有周期[s]", "固有周期", 1.0, e.Syuki);

    // Fifteen keys, each made of a size name followed by "上", "下" or "×", with twelve numbers per
    // default. Both loops index names, defaults and fields alike, so a new size needs a row in
    // each of them.
    for (int size = 0; size < 5; ++size)
        for (int pos = 0; pos < 3; ++pos)
            io.List("N値計算の筋違い倍率補正値", Cat(BraceSizeNames[size], kBracePositions[pos]),
                    kNValueSujiDefaults[size][pos], e.NValueSuji[size][pos]);

    // The number and the flag share a section and differ only by key. Within one section the keys
    // must be distinct, while a key such as "加算" or "算定方法" may recur under other section names.
    io.Number("床面に用いる梁せい条件", "梁せい条件", 12, e.FlplBeam);
    io.Flag("床面に用いる梁せい条件", "梁せい条件のチェック", false, e.FlplBeamCheck);
    io.List("柱の小径割合", RoofWeightNames[0], "33,30", e.ColmSWari[0]);
    io.List("柱の小径割合", RoofWeightNames[1], "30,28", e.ColmSWari[1]);
    io.Flag("床面積に吹抜け面積を加算する", "吹抜け面積加算", false, e.HoleSpace);
    io.Flag("小屋裏面積を最下階まで加算する", "小屋裏面積を最下階", false, e.KoyaUraFlr);
    io.Integer("柱頭柱脚接合部の必要引張耐力の算定方法", "算定方法", 0, e.ColmSetuWay);
    io.Number("横架材端部接合部の仕様規定の必要引張耐力", "必要引張耐力", 3000, e.BeamEdgeForce);
    io.Number("Ｎ値計算の最寄距離[㎜]", "最寄距離", 1000, e.NValueDist);
    io.Integer("水平構面の負担面積せん断力の算定方法", "算定方法", 0, e.LeveQWay);
    io.Flag("分布荷重を中央集中荷重として応力計算する", "応力計算", false, e.TouToOneSyu);
    io.Number("分布荷重から集中荷重への変換間隔[㎜]", "変換間隔", 50, e.KazyuToutoSyu);
    io.Integer("火打ち構面の区画", "区画", 1, e.HiuchiKuga);
    io.Flag("比重から計算した小屋組部材(棟木、母屋、隅木、谷木、登り梁、小屋束)の荷重を加算する", "加算", false, e.HizyuCabi);
    io.Flag("比重から計算した軸組部材(梁、土台、大引き)の荷重を加算する", "加算", false, e.HizyuBeam);
    io.Flag("比重から計算した軸組部材(柱、筋違い、基礎束)の荷重を加算する", "加算", false, e.HizyuColm);
    io.Integer("壁荷重の配分方法", "配分方法", 0, e.KabeKazyuHaibun);
    io.Integer("壁荷重の上下分割位置", "配分位置", 1, e.WallBunpPosi);
    io.Integer("壁配置の検定方法", "検定方法", 1, e.WallPostWay);
    io.Integer("水平力の算定に使用する割増係数Ceの算定方法", "算定方法", 0, e.ZishinCeWay);
    io.Number("耐力壁の高さ制限[㎜]", "高さ制限", 1350, e.TWallHeight);
    io.Number("準耐力壁・腰壁等の長さ制限(最小値)[㎜]", "長さ制限(最小値)", 900, e.ZyuTWallLongMin);
    io.Number("準耐力壁・腰壁等の長さ制限(最大値)[㎜]", "長さ制限(最大値)", 2000, e.ZyuTWallLongMax);
    io.Number("筋かいの幅高さ比", "筋かいの幅高さ比", 3.5, e.SujiWHRate);
    io.Number("筋かいの幅制限", "筋かいの幅制限", 900, e.SujiWLimit);
    io.Number("壁線間隔の最小値制限[㎜]", "最小値制限", 150, e.WallLineDist);
    io.Flag("開口荷重を考慮する", "開口荷重", false, e.OpenKazyu);
    io.Integer("端数処理", "端数処理", 0, e.Frac);
    io.Flag("小屋裏面積が１／８以下でも加算する", "小屋裏面積が１／８", false, e.KoyaUra1_8);
    io.Flag("斜め壁の耐力を考慮する", "斜め壁の耐力", false, e.WallSlant);
    io.Flag("火打ち構面の倍率計算に平均接続材背を使用する", "火打ち構面", false, e.HiucKMenAve);
    io.Flag("火打ち構面の倍率計算で区画内の最小倍率を使用する", "火打ち構面倍率", false, e.HiucKMenMin);
    io.Text("火打ち構面領域記号の頭文字", "火打ち構面頭文字", "H", e.HKouMHeader);
    io.Flag("柱脚柱頭接合部の引張耐力検定で直交壁効果を有効にする", "引張耐力検定直交壁", true, e.ColmJointCrossWall);
    io.Flag("1/4バランスで性能表示の壁量計算用床面積を使用する", "1/4バランス", true, e.BalanceFlpl);
    io.Flag("1/4バランスがNGの場合に偏心率による検定を行う", "1/4バランス偏芯率", false, e.BalanceNGEccent);
    io.Flag("偏心率計算で性能表示の壁量を使用する", "偏芯率で性能表示の壁量", false, e.EccentWallCompEffic);
    io.Integer("N値計算で下階柱への配分方法", "配分方法", 0, e.NValueUnderColmWay);
    io.Flag("N値計算で準耐力壁と腰壁等を考慮する", "N値計算", false, e.NValueZatuWall);
    io.Number("準耐力壁・腰壁等の高さ制限(最小値)[㎜]", "高さ制限(最小値)", 360, e.ZyuTWallHeight);

    for (int c = 0; c < 3; ++c) io.ColmDusa("通し柱と胴差の条件", DousaJointCaseNames[c], kColmDusaDefaults[c], e.ColmDusa[c]);
    for (int c = 0; c < 4; ++c)
        io.OutBeamEdge("外周横架材の接合部", OuterBeamJointCaseNames[c], kOutBeamEdgeDefaults[c], e.OutBeamEdge[c]);

    io.Flag("筋かい端部の金物が横架材に緊結", "筋かい金物緊結", true, e.SujiMetalBeam);
    io.Flag("土台以外の横架材のめり込み検定を行う", "めり込み検定", false, e.BeamIntoCheck);
    io.Flag("はね出し単純梁の応力計算は支持位置で分割して、片持ち梁と単純梁で計算する", "片持ち梁と単純梁で計算する", false,
            e.HaneBeamDivi);
    io.Flag("層間変形角、剛性率の確認する", "層間変形角、剛性率", true, e.DriftRRig);
    io.Integer("層間変形角、剛性率の確認する", "層間変形角の警告値", 120, e.DriftRLim);
    io.Flag("鉛直荷重が基礎ばりの交点にかかる場合に直交基礎ばりと分配する", "直交基礎ばりと分配する", true, e.KisoCrossDivi);
    io.Integer("基礎検定での基礎区間", "基礎区間", 0, e.KisoSection);
    io.Flag("上階／当該階水平力検定比、による低減を行う", "低減", true, e.LevePowerDec);
    io.Flag("勾配面の風圧力算定に鉛直構面の風圧力係数Cfを使用する", "風力係数Cf使用", false, e.WindUseCf);
    io.Flag("風圧力の算定で割増係数Ceを使用する", "風圧係数Ce使用", true, e.WindUseCe);
    io.Flag("基礎ばりの検定で、せん断スパン比による割増係数を1.0に固定する", "割増係数を1.0に固定", true, e.KisoQSpanRate1);
    io.Number("コンクリート短期せん断許容応力度の長期に対する倍数", "倍数", 1.5, e.ConkQLongBai);
    io.Number("コンクリート短期付着許容応力度の長期に対する倍数", "倍数", 2.0, e.ConkFLongBai);
    io.Flag("割増係数Ceにねじれ補正係数αを使用する場合、偏心率が0.15以下の場合はCe=1とする", "割増係数Ce", true, e.UseCeOne);
    io.Flag("腰壁等を非耐力壁とする", "腰壁等を非耐力壁", false, e.KosiWallNoForce);
    io.Flag("隣接する壁を合わせた耐力壁条件", "隣接する壁を合わせた耐力壁条件", false, e.TWallJoken);
    io.Integer("壁倍率の加算方法", "加算方法", 0, e.WallPreWay);
    io.Integer("見付幅の割増方法", "取得方法", 0, e.Mitsu);
    io.Number("見付幅の割増方法", "割増寸法", 100, e.MitsuDist);
    io.Flag("耐力壁の許容耐力時の軸力による座屈検定を行う", "座屈検定", false, e.ForceKyoZakutu);

    io.Table("異等級集成材の寸法調整係数", *e.SunpKeiIkei);
    io.Table("同一等級集成材の寸法調整係数", *e.SunpKeiDou);

    // Allowable-stress report.
    io.Text("構造計算書の基準ファイル", "基準ファイル", "構造計算書（基準）.ini", e.KyoSta_KijunFile);
    io.Flag("構造計算書のチェックリスト", "出力", true, e.KyoSta_ChkList);
    io.Flag("構造計算書の部材の検定に用いる鉛直荷重の算定", "出力", true, e.KyoSta_Enchoku);
    // One flag per member, under its own key in a common section. The wall-quantity report below
    // uses the same keys and defaults with another section and its own array.
    for (size_t m = 0; m < cOuryokuMembers; ++m)
        io.Flag("構造計算書の応力図及び断面検定比図", kOuryokuKeys[m], kOuryokuDefaults[m], e.KyoSta_Ouryoku[m]);
    io.Number("構造計算書の応力図及び断面検定比図", "文字サイズ", 4, e.KyoSta_OuryokuSiz);
    io.Sekkei("構造計算書の設計方針", e.KyoSta_Sekkei);
    // The figure's name serves as key and also as the default pattern. Figures 0 to 18 search the
    // plan patterns and the rest the section patterns; false selects the 許容 drawing environment.
    for (size_t f = 0; f < cKyoStaFigures; ++f)
        io.Zumen("構造計算書の図面選択", KyoStaFigureNames[f], KyoStaFigureNames[f], false, f < 19, e.KyoSta_Zumen[f]);
    // The position in StaUnitSections ties each group to its field: 0 to 9 belong to this report
    // and 10 to 22 to the wall-quantity report. Inserting an entry in that table shifts the later
    // groups, so the numbers here must follow.
    io.Units(StaUnitSections[0], e.KyoSta_Ippan);
    io.Units(StaUnitSections[1], e.KyoSta_Zairyou);
    io.Units(StaUnitSections[2], e.KyoSta_Katei);
    io.Units(StaUnitSections[3], e.KyoSta_Keisan);
    io.Units(StaUnitSections[4], e.KyoSta_Suihei46);
    io.Units(StaUnitSections[5], e.KyoSta_Hari);
    io.Units(StaUnitSections[6], e.KyoSta_Suihei82);
    io.Units(StaUnitSections[7], e.KyoSta_Kajyuu);
    io.Units(StaUnitSections[8], e.KyoSta_Kiso);
    io.Units(StaUnitSections[9], e.KyoSta_Fuki);

    // Summary.
    io.Text("構造計算概要書の基準ファイル", "基準ファイル", "構造計算概要書（基準）.ini", e.GaiSta_KijunFile);
    // The ten qualification texts go to separate fields, so they are listed singly rather than in
    // a loop. The index into kSikKeys and kSikDefaults must be the same within each call.
    const char* g = "構造計算概要書の構造計算を行った者";
    io.Text(g, kSikKeys[0], kSikDefaults[0], e.GaiSta_SikKyu);
    io.Text(g, kSikKeys[1], kSikDefaults[1], e.GaiSta_SikSyou);
    io.Text(g, kSikKeys[2], kSikDefaults[2], e.GaiSta_SikSyouGo);
    io.Text(g, kSikKeys[3], kSikDefaults[3], e.GaiSta_SikSya);
    io.Text(g, kSikKeys[4], kSikDefaults[4], e.GaiSta_SikJimu);
    io.Text(g, kSikKeys[5], kSikDefaults[5], e.GaiSta_SikKen);
    io.Text(g, kSikKeys[6], kSikDefaults[6], e.GaiSta_SikKenGo);
    io.Text(g, kSikKeys[7], kSikDefaults[7], e.GaiSta_SikYubin);
    io.Text(g, kSikKeys[8], kSikDefaults[8], e.GaiSta_SikSyozai);
    io.Text(g, kSikKeys[9], kSikDefaults[9], e.GaiSta_SikTel);
    // Here the default pattern comes from its own table instead of the key name. Figures 0 to 2
    // use plan patterns and the others section patterns.
    for (size_t f = 0; f < cGaiStaFigures; ++f)
        io.Zumen("構造計算概要書の図面選択", GaiStaFigureNames[f], kGaiStaZumenDefaults[f], false, f < 3, e.GaiSta_Zumen[f]);

    // Wall-quantity report.
    io.Text("壁量計算書の基準ファイル", "基準ファイル", "壁量計算書（基準）.ini", e.HekSta_KijunFile);
    io.Flag("壁量計算書のチェックリスト", "出力", false, e.HekSta_ChkList);
    io.Flag("壁量計算書の部材の検定に用いる鉛直荷重の算定", "出力", true, e.HekSta_Enchoku);
    for (size_t m = 0; m < cOuryokuMembers; ++m)
        io.Flag("壁量計算書の応力図及び断面検定比図", kOuryokuKeys[m], kOuryokuDefaults[m], e.HekSta_Ouryoku[m]);
    io.Number("壁量計算書の応力図及び断面検定比図", "文字サイズ", 4, e.HekSta_OuryokuSiz);
    // True selects the 壁量 drawing environment, whose pattern lists are separate from those of the
    // other two reports. Figures 0 to 13 use plan patterns, the rest section patterns.
    for (size_t f = 0; f < cHekStaFigures; ++f)
        io.Zumen("壁量計算書の図面選択", HekStaFigureNames[f], HekStaFigureNames[f], true, f < 14, e.HekSta_Zumen[f]);
    io.Units(StaUnitSections[10], e.HekSta_Ippan);
    io.Units(StaUnitSections[11], e.HekSta_Zairyou);
    io.Units(StaUnitSections[12], e.HekSta_Hekiryou);
    io.Units(StaUnitSections[13], e.HekSta_Balance);
    io.Units(StaUnitSections[14], e.HekSta_Chutou);
    io.Units(StaUnitSections[15], e.HekSta_Seinou);
    io.Units(StaUnitSections[16], e.HekSta_Tairyoku);
    io.Units(StaUnitSections[17], e.HekSta_Yuka);
    io.Units(StaUnitSections[18], e.HekSta_Dousashi);
    io.Units(StaUnitSections[19], e.HekSta_Gaisyuu);
    io.Units(StaUnitSections[20], e.HekSta_Katei);
    io.Units(StaUnitSections[21], e.HekSta_Kajyuu);
    io.Units(StaUnitSections[22], e.HekSta_Kiso);
}

}  // namespace

namespace {

// The last load and the bytes of the files it read: while they are the same,
// a load copies it instead of parsing the settings and the two pattern files
// again (every calculation loads them). Bytes, not time and size: a rewrite
// within the same second and of the same size must still be seen.
struct TLastLoad {
    // The first five fields form the key of the copy. The pattern files belong to it because their
    // names decide whether a default drawing choice is kept or becomes "未設定".
    std::string PatternFolder, FileName;
    TSettingsFileBytes Ini, Kyoyou, Hekiryo;
    std::unique_ptr<TKeisanEnv> Env;
    std::vector<std::string> Problems;
};

// The last settings saved (or found already in the file) and the file's
// bytes then: the same settings over the same bytes would write the same
// text again, so nothing is built or compared.
struct TLastSave {
    std::string Path;
    TSettingsFileBytes File;
    std::unique_ptr<TKeisanEnv> Env;
};

// Guards both records below. It is held only to compare, copy or replace them; reading and parsing
// files happens outside it, so a slow disk does not block other threads.
std::mutex gLastLock;
TLastLoad gLastLoad;
TLastSave gLastSave;

// No folder gives an empty result, matching LoadPatternNames, which reads nothing in that case.
TSettingsFileBytes PatternFileBytes(const std::string& PatternFolder, const char* FileName) {
    if (PatternFolder.empty()) return {};
    return ReadSettingsFileBytes(IncludeTrailingPathDelimiter(PatternFolder) + FileName);
}

}  // namespace

void TKeisanEnv::LoadFromIni(const std::string& PatternFolder, const std::string& ProjectFolder,
                             const std::string& MasterFolder) {
    // The project copy, when there is one, hides the master copy entirely.
    std::string fileName;
    // The project folder counts only if the file exists there. Otherwise the master path is taken
    // without a test, and with neither folder the name stays empty, which means defaults
    // throughout.
    if (!ProjectFolder.empty() && FileExists(IncludeTrailingPathDelimiter(ProjectFolder) + IniFileName))
        fileName = IncludeTrailingPathDelimiter(ProjectFolder) + IniFileName;
    else if (!MasterFolder.empty())
        fileName = IncludeTrailingPathDelimiter(MasterFolder) + IniFileName;

    // The bytes are taken before the parsing below. If a file is rewritten in between, the record
    // keeps the older bytes, so the next load sees a difference and parses again.
    TSettingsFileBytes iniBytes = fileName.empty() ? TSettingsFileBytes{} : ReadSettingsFileBytes(fileName);
    TSettingsFileBytes kyoyouBytes = PatternFileBytes(PatternFolder, "作図環境_許容.ini");
    TSettingsFileBytes hekiryoBytes = PatternFileBytes(PatternFolder, "作図環境_壁量.ini");
    {
        const std::lock_guard<std::mutex> lock(gLastLock);
        const TLastLoad& last = gLastLoad;
        if (last.Env && last.PatternFolder == PatternFolder && last.FileName == fileName && last.Ini == iniBytes &&
            last.Kyoyou == kyoyouBytes && last.Hekiryo == hekiryoBytes) {
            // Copied while the lock is held, since another thread may replace the record at any
            // moment. The problems are restored as well, so a load served from the copy reports
            // the same bad values as the one that parsed the file.
            Assign(*last.Env);
            LoadProblems = last.Problems;
            return;
        }
    }

    TPatternNames kyoyou, hekiryo;
    LoadPatternNames(PatternFolder, "作図環境_許容.ini", kyoyou);
    LoadPatternNames(PatternFolder, "作図環境_壁量.ini", hekiryo);
    // A missing file reads as empty: every default.
    const std::shared_ptr<const TMemIniFile> ini =
        fileName.empty() ? std::make_shared<const TMemIniFile>(std::string()) : CachedIniFile(fileName);
    // The reader only appends to the log, so entries of an earlier load must go first.
    LoadProblems.clear();
    TKeisanIniReader reader(*ini, LoadProblems, kyoyou, hekiryo);
    ProcessSections(reader, *this);

    // Reached only after ProcessSections has finished; an exception on the way leaves the previous
    // record intact. The settings are copied in, so later changes to this object do not alter the
    // record.
    const std::lock_guard<std::mutex> lock(gLastLock);
    TLastLoad& last = gLastLoad;
    if (!last.Env) last.Env = std::make_unique<TKeisanEnv>();
    last.Env->Assign(*this);
    last.Problems = LoadProblems;
    last.PatternFolder = PatternFolder;
    last.FileName = fileName;
    last.Ini = std::move(iniBytes);
    last.Kyoyou = std::move(kyoyouBytes);
    last.Hekiryo = std::move(hekiryoBytes);
}

void TKeisanEnv::SaveToIni(const std::string& Folder) const {
    // No folder is no project: never a file at the root.
    if (Folder.empty()) throw EInOutError(Format("%s の保存先フォルダーが指定されていません。", IniFileName));
    const std::string path = IncludeTrailingPathDelimiter(Folder) + IniFileName;
    // The present bytes serve two tests: whether the last save still stands in the file, and
    // whether the new text differs from it.
    TSettingsFileBytes before = ReadSettingsFileBytes(path);
    {
        const std::lock_guard<std::mutex> lock(gLastLock);
        const TLastSave& last = gLastSave;
        // Needs all of these at once: same path, unchanged file and equal settings. If someone
        // else changed the file since, the comparison fails and the settings are merged and
        // checked again.
        if (last.Env && last.Path == path && last.File == before && last.Env->Compare(*this) == 0) return;
    }
    // Starts from the file's present content, so sections and keys that ProcessSections does not
    // name are carried through the save.
    TMemIniFile ini(path);
    TKeisanIniWriter writer(ini);
    ProcessSections(writer, *this);
    // Settings as the file holds them are not written again: every
    // calculation saves them, and a rewrite makes every reader parse anew.
    TStringList lines;
    ini.GetStrings(lines);
    // A missing file is always written, even if its text would be empty. An existing one is
    // rewritten only when the text differs.
    if (!(before.Exists && before.Bytes == lines.Text())) {
        ini.UpdateFile();
        // Read back after writing, so that the record holds what is really on disk and the next
        // save of equal settings can stop early.
        before = ReadSettingsFileBytes(path);
    }
    // Updated only once the file is known to hold these settings. If UpdateFile throws, the old
    // record stays and the next save tries again.
    const std::lock_guard<std::mutex> lock(gLastLock);
    TLastSave& last = gLastSave;
    if (!last.Env) last.Env = std::make_unique<TKeisanEnv>();
    last.Env->Assign(*this);
    last.Path = path;
    last.File = std::move(before);
}

// Builds the file's text in memory with the same writer as a save. Without UpdateFile nothing
// reaches the disk, and since it starts from an empty file the text depends on these settings
// alone.
std::string TKeisanEnv::SettingsText() const {
    TMemIniFile ini("");
    TKeisanIniWriter writer(ini);
    ProcessSections(writer, *this);
    TStringList lines;
    ini.GetStrings(lines);
    return lines.Text();
}

// Gives equal text for settings that differ only in their report part. It works on a copy, so this
// object keeps its report settings.
std::string TKeisanEnv::CalcSettingsText() const {
    TKeisanEnv calc;
    calc.Assign(*this);
    // Assigning through the base reference replaces only the TKeisanReportSettings part of the
    // copy; the other fields keep their values.
    static_cast<TKeisanReportSettings&>(calc) = TKeisanReportSettings{};
    // These three are set to fixed values by hand. Their sections still appear in the text, but
    // with 行数 0 and one constant character size, so the user's choice makes no difference.
    calc.KyoSta_Sekkei.clear();
    calc.KyoSta_OuryokuSiz = calc.HekSta_OuryokuSiz = 0;
    return calc.SettingsText();
}

std::string TKeisanEnv::DamageIn(const std::string& ProjectFolder) {
    if (ProjectFolder.empty()) return "";
    TKeisanEnv defaults;
    // With three empty folders no file is read, so this yields the defaults of ProcessSections.
    // Written out below, they show the sections and keys that a full settings file has.
    defaults.LoadFromIni("", "", "");
    TMemIniFile written("");
    TKeisanIniWriter writer(written);
    ProcessSections(writer, defaults);
    // Runs a normal read only for its side effect: unfit values are noted on File. The settings
    // and the log are thrown away. Empty pattern lists do no harm, because Zumen notes nothing on
    // the file.
    const auto read = [](const TMemIniFile& File) {
        TKeisanEnv scratch;
        TKeisanLoadLog log;
        const TPatternNames none;
        TKeisanIniReader reader(File, log, none, none);
        ProcessSections(reader, scratch);
    };
    return IniSettingsDamage(IncludeTrailingPathDelimiter(ProjectFolder) + cKeisanIniFileName, written, false, {},
                             read);
}
