/*
 * Loads and saves the print layout of one report kind as one section of an ini file. The field
 * templates name the keys of a page, area, text, frame or detail and are run with a visitor:
 * TFieldReader fills the fields, TFieldWriter stores them, and TFieldKeys gathers key names so
 * that list lengths can be found. Reader and writer remember the current entry number, so Entry(0)
 * has to come before an unnumbered key that follows a list. Values that Load could not hold travel
 * in Unfit, and Save throws while that list is not empty.
 */
#include "tally/tally_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "platform/exceptions.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "tally/tally_item_texts.h"
#include "tally/tally_records.h"

namespace {

// The index is the TTallyAreaKind value, so a new kind needs its name at the same position here
// and a larger cTallyAreaKinds.
constexpr std::array<const char*, cTallyAreaKinds> cAreaKindNames = {
    "ヘッダー", "フッター", "タイトル", "データ１行", "データ複数", "小計",
    "合計",     "列ヘッダー", "列フッター", "空白行",   "小計2",     "合計2"};
constexpr std::array<const char*, 10> cBasePointNames = {"中心", "左上", "左中", "左下", "中上",
                                                         "中中", "中下", "右上", "右中", "右下"};
constexpr std::array<const char*, 6> cLineTypeNames = {"細線", "太線", "隠蔽線", "基準線", "太線の２倍", "隠蔽線の２倍"};

template <size_t N>
std::string NameOf(const std::array<const char*, N>& Names, int Index) {
    // The negative test must come first, because the cast below would turn -1 into a huge index.
    if (Index < 0 || Index >= static_cast<int>(N)) throw ERangeError("一覧の範囲外です");
    return Names[static_cast<size_t>(Index)];
}

// N is the limit given to Cp932FitLength; the bytes kept are the count it returns, which need not
// be N itself.
std::string Cut(const std::string& S, size_t N) { return S.substr(0, Cp932FitLength(S, N)); }

void CheckKind(int ReportKind) {
    if (ReportKind < 0 || ReportKind >= cTallyReportKinds) throw ERangeError("帳票の種類が範囲外です");
}

// Millimetres of a length in hundredths, 8 significant digits, no exponent
// and no trailing zeros.
std::string MmText(double V) {
    const double mm = V / 100;
    // Zero has to leave here: its logarithm is minus infinity, which cannot be cast to int. NaN
    // and infinities are written as "0" too.
    if (mm == 0 || !std::isfinite(mm)) return "0";
    // Digits before the point: 297 has log10 2.47, so whole is 3 and 5 decimals are printed. For
    // 0.05 whole is -1, giving 9 decimals, as leading zeros are not significant.
    const int whole = static_cast<int>(std::floor(std::log10(std::fabs(mm)))) + 1;
    // The lower bound serves numbers of 8 or more whole digits, the upper one stops tiny values
    // from asking for ever more decimals.
    const int decimals = std::clamp(8 - whole, 0, 15);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, mm);
    std::string s = buf;
    // Without a point the zeros belong to the number itself: stripping "100000000" would leave
    // "1".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        // "297.00000" has become "297." by now, so the point goes as well.
        if (s.back() == '.') s.pop_back();
    }
    // A negative value too small for 15 decimals prints as "-0.000..." and is stripped down to
    // "-0".
    return s == "-0" ? "0" : s;
}

// Numbered keys are the plain key with the number directly behind it, so entry 3 of "列位置" is
// "列位置3".
std::string N(const char* Key, int I) { return std::string(Key) + IntToStr(I); }

// The keys of a section, in the order they are written, each with its
// field: one list for the reader, the writer and the counts of the lists.
// A visitor V takes, per key, the field and what a missing key reads as,
// and gives the field back: the reader what the file holds, the others the
// field as it was.
//   Len   a length, millimetres in the file
//   Int   a whole number
//   Small a small number up to Max (the damaged file's value reads as the default)
//   Bool  a flag, false when missing
//   Text  a text (Cut: at most that many bytes)
//   Whole a figure read as a whole number and written as it is
// Entries of a list pass their number, appended to the key.

template <class V>
void PageFields(V& v, TallyPageSettings& p, const std::string& Title) {
    // The length defaults are texts in millimetres, since Len converts them like a stored value:
    // "297" becomes 29700. DefaultTallyPageSettings repeats the same defaults in hundredths, so
    // change both together.
    p.PaperName = v.Text("用紙サイズ", p.PaperName, "A4横");
    p.PaperStartX = v.Len("用紙始点Ｘ", p.PaperStartX, "0");
    p.PaperStartY = v.Len("用紙始点Ｙ", p.PaperStartY, "0");
    p.PaperEndX = v.Len("用紙終点Ｘ", p.PaperEndX, "297");
    p.PaperEndY = v.Len("用紙終点Ｙ", p.PaperEndY, "210");
    p.RangeStartX = v.Len("範囲始点Ｘ", p.RangeStartX, "5");
    p.RangeStartY = v.Len("範囲始点Ｙ", p.RangeStartY, "5");
    p.RangeEndX = v.Len("範囲終点Ｘ", p.RangeEndX, "292");
    p.RangeEndY = v.Len("範囲終点Ｙ", p.RangeEndY, "205");
    p.ScaleX = v.Int("縮尺Ｘ", p.ScaleX, 30);
    p.ScaleY = v.Int("縮尺Ｙ", p.ScaleY, 30);
    p.DimLineSize = v.Len("寸法線サイズ", p.DimLineSize, "4");
    p.DimTextSize = v.Len("寸法文字サイズ", p.DimTextSize, "4");
    p.FrameWidth = v.Len("枠幅", p.FrameWidth, "6");
    p.FrameTextSize = v.Len("枠文字サイズ", p.FrameTextSize, "6");
    p.Title = v.Text("$帳票タイトル$", p.Title, Title);
}

constexpr const char* cAreaCount = "エリア数";
template <class V>
void AreaFields(V& v, TallyArea& a, int n) {
    // An area stored without an id takes its entry number, so area 2 can still be found by texts
    // whose AreaId is 2.
    a.Id = v.Int("エリアＩＤ", a.Id, n);
    a.Kind = v.Small("エリア種類", a.Kind, 0, cTallyAreaKinds - 1);
    a.Height = v.Len("エリア縦幅", a.Height, "0");
    a.StartX = v.Len("エリア始点Ｘ", a.StartX, "0");
    a.StartY = v.Len("エリア始点Ｙ", a.StartY, "0");
    a.EndX = v.Len("エリア終点Ｘ", a.EndX, "0");
    a.EndY = v.Len("エリア終点Ｙ", a.EndY, "0");
}

constexpr const char* cTextCount = "文字数";
template <class V>
void TextFields(V& v, TallyText& t) {
    t.Kind = v.Small("文字種", t.Kind, 0, cTallyItemKinds - 1);
    t.BasePoint = v.Small("文字基点", t.BasePoint, 0, 9);
    t.AreaId = v.Int("文字エリアＩＤ", t.AreaId, 0);
    t.Width = v.Len("文字横幅", t.Width, "0");
    t.Height = v.Len("文字縦幅", t.Height, "0");
    t.Size = v.Len("文字サイズ", t.Size, "0");
    // The extra argument 50 selects the overload for std::string, which cuts by bytes; TText
    // fields such as the page title use the one without a limit.
    t.Text = v.Text("文字列", t.Text, "", 50);
    t.LineType = v.Small("文字線種", t.LineType, 0, 5);
    t.StartX = v.Len("文字始点Ｘ", t.StartX, "0");
    t.StartY = v.Len("文字始点Ｙ", t.StartY, "0");
    t.EndX = v.Len("文字終点Ｘ", t.EndX, "0");
    t.EndY = v.Len("文字終点Ｙ", t.EndY, "0");
}

// A frame's line positions follow its fields, as 枠線位置<n>_<j>.
constexpr const char* cFrameCount = "枠数";
constexpr const char* cFrameLineCount = "枠線数";
constexpr const char* cFrameLinePosition = "枠線位置";
template <class V>
void FrameFields(V& v, TallyFrame& f) {
    // Whole does no millimetre conversion: the number in the file is the number in memory, unlike
    // the Len fields below.
    f.RowHeight = v.Whole("枠行幅", f.RowHeight);
    f.RowCount = v.Small("枠行数", f.RowCount, 0, 255);
    // The underscore is part of the key and the entry number follows it, as in "枠線種１_2". Dropping
    // it would make the stored frames' line types unreadable.
    f.OuterLine = v.Small("枠線種１_", f.OuterLine, 0, 5);
    f.InnerLine = v.Small("枠線種２_", f.InnerLine, 0, 5);
    f.StartX = v.Len("枠始点Ｘ", f.StartX, "0");
    f.StartY = v.Len("枠始点Ｙ", f.StartY, "0");
    f.EndX = v.Len("枠終点Ｘ", f.EndX, "0");
    f.EndY = v.Len("枠終点Ｙ", f.EndY, "0");
}

// The details are always cTallyDetails; the file's count is not read.
constexpr const char* cDetailCount = "詳細数";
template <class V>
void DetailFields(V& v, TallyDetail& d, int i) {
    d.Id = v.Int("詳細ID", d.Id, i);
    d.Used = v.Bool("詳細Visible", d.Used);
    // 3 is the default (a data row), not a lower bound: Small accepts 0 to 11 here.
    d.AreaKind = v.Small("詳細エリア", d.AreaKind, 3, cTallyAreaKinds - 1);
    // The detail number doubles as the text kind, so a missing name becomes that item's name. i
    // runs from 1 to 54, which stays inside the 55 items.
    d.Name = v.Text("詳細名称", d.Name, TallyItemName(i), 50);
    d.Sort = v.Int("詳細Sort", d.Sort, i);
    d.Descending = v.Bool("詳細UpDown", d.Descending);
    d.LineNo = v.Bool("詳細LineNo", d.LineNo);
    d.TitleBreak = v.Bool("詳細Page", d.TitleBreak);
    d.BreakKind = v.Small("詳細NewTyp", d.BreakKind, 0, 2);
    d.SubTotal = v.Bool("詳細Sub", d.SubTotal);
    d.Total = v.Bool("詳細Total", d.Total);
    d.Omission = v.Bool("詳細Omission", d.Omission);
    d.Blank = v.Bool("詳細Blank", d.Blank);
}

template <class V>
void PageFlagFields(V& v, TallyLayout& l) {
    l.PageSubTotal = v.Bool("詳細頁Sub", l.PageSubTotal);
    l.PageLineNo = v.Bool("詳細頁LineNo", l.PageLineNo);
    l.PageOmission = v.Bool("詳細頁Omission", l.PageOmission);
}

constexpr const char* cColumnCount = "列数";
constexpr const char* cColumnPosition = "列位置";

// Reads the fields of one section (of entry Number, 0 for none): each
// gives what the file holds, or the default.
class TFieldReader {
public:
    // Only a reference to the ini is kept, so the ini must outlive the reader.
    TFieldReader(const TMemIniFile& Ini, std::string Section) : fIni(Ini), fSec(std::move(Section)) {}
    // Returning the reader lets a call such as AreaFields(r.Entry(n), ...) set the number and pass
    // the visitor at once. The number stays in force until the next Entry call.
    TFieldReader& Entry(int Number) {
        fNumber = Number;
        return *this;
    }
    // Read loosely as typed; a number its loose reading would change is noted.
    double Len(const char* Key, double, const char* Def) const { return ReadInnerLength(fIni, fSec, K(Key), Def); }
    Integer Int(const char* Key, Integer, Integer Def) const { return fIni.ReadInteger(fSec, K(Key), Def); }
    // A stored value outside 0..Max reads as the default: the editor never
    // writes one, so it can only come from a damaged file, and is noted.
    Byte Small(const char* Key, Byte, Byte Def, int Max) const {
        // With Max 5, a stored 9 yields Def and is noted, while a stored 5 is kept. The range test
        // runs on the Integer, because a cast to Byte first would turn 256 into 0 and let it pass.
        const Integer v = fIni.ReadInteger(fSec, K(Key), Def);
        if (v >= 0 && v <= Max) return static_cast<Byte>(v);
        if (fIni.ValueExists(fSec, K(Key))) fIni.NoteUnfit(fSec, K(Key));
        return Def;
    }
    // The unnamed parameter is the field's present value. The reader ignores it, but the signature
    // must match the calls made in the field templates.
    bool Bool(const char* Key, bool) const { return fIni.ReadBool(fSec, K(Key), false); }
    std::string Text(const char* Key, const std::string&, const std::string& Def, size_t Max) const {
        return Cut(fIni.ReadString(fSec, K(Key), Def), Max);
    }
    template <size_t S>
    std::string Text(const char* Key, const TText<S>&, const std::string& Def) const {
        return fIni.ReadString(fSec, K(Key), Def);
    }
    double Whole(const char* Key, double) const { return fIni.ReadInteger(fSec, K(Key), 0); }
    // Uses the current entry number as well: at 0 it reads a list's count, at n the line count of
    // frame n.
    Integer Count(const char* Key) const { return fIni.ReadInteger(fSec, K(Key), 0); }

private:
    std::string K(const char* Key) const { return fNumber ? N(Key, fNumber) : Key; }
    const TMemIniFile& fIni;
    std::string fSec;
    int fNumber = 0;
};

// Writes the fields of one section (of entry Number, 0 for none); each
// field keeps its value.
class TFieldWriter {
public:
    TFieldWriter(TMemIniFile& Ini, std::string Section) : fIni(Ini), fSec(std::move(Section)) {}
    TFieldWriter& Entry(int Number) {
        fNumber = Number;
        return *this;
    }
    double Len(const char* Key, double F, const char*) {
        // The default is ignored and the key is written even when the value equals it, so 29700 is
        // stored as "297".
        fIni.WriteString(fSec, K(Key), MmText(F));
        return F;
    }
    Integer Int(const char* Key, Integer F, Integer) {
        fIni.WriteInteger(fSec, K(Key), F);
        return F;
    }
    Byte Small(const char* Key, Byte F, Byte, int) {
        fIni.WriteInteger(fSec, K(Key), F);
        return F;
    }
    bool Bool(const char* Key, bool F) {
        fIni.WriteBool(fSec, K(Key), F);
        return F;
    }
    std::string Text(const char* Key, const std::string& F, const std::string&, size_t Max) {
        // Only the stored text is shortened; the caller gets F back uncut, so the layout in memory
        // does not change.
        fIni.WriteString(fSec, K(Key), Cut(F, Max));
        return F;
    }
    template <size_t S>
    TText<S> Text(const char* Key, const TText<S>& F, const std::string&) {
        fIni.WriteString(fSec, K(Key), F.str());
        return F;
    }
    double Whole(const char* Key, double F) {
        // Stored as the full figure, without rounding or division by 100.
        fIni.WriteString(fSec, K(Key), FloatToStr(F));
        return F;
    }
    void Count(const char* Key, size_t Value) { fIni.WriteInteger(fSec, K(Key), static_cast<Integer>(Value)); }

private:
    std::string K(const char* Key) const { return fNumber ? N(Key, fNumber) : Key; }
    TMemIniFile& fIni;
    std::string fSec;
    int fNumber = 0;
};

// The keys of a list's entries, without their numbers; each field keeps
// its value.
struct TFieldKeys {
    // The views do not own their text. That holds because the keys pushed here are string
    // literals, which live as long as the program; a key built at run time would dangle.
    std::vector<std::string_view> Keys;
    template <class T>
    T Field(const char* Key, const T& F) {
        Keys.push_back(Key);
        return F;
    }
    // Rest swallows the defaults and limits, so these methods fit the same calls as the reader and
    // writer although only the key matters.
    template <class T, class... Rest>
    T Len(const char* Key, const T& F, Rest&&...) { return Field(Key, F); }
    template <class T, class... Rest>
    T Int(const char* Key, const T& F, Rest&&...) { return Field(Key, F); }
    template <class T, class... Rest>
    T Small(const char* Key, const T& F, Rest&&...) { return Field(Key, F); }
    template <class T, class... Rest>
    T Bool(const char* Key, const T& F, Rest&&...) { return Field(Key, F); }
    template <class T, class... Rest>
    T Text(const char* Key, const T& F, Rest&&...) { return Field(Key, F); }
    template <class T, class... Rest>
    T Whole(const char* Key, const T& F, Rest&&...) { return Field(Key, F); }
};

// The entries a list takes: those the file holds under any key of Fields,
// whatever its count says.
template <class F>
Integer HeldEntries(const TMemIniFile& Ini, const std::string& Section, Integer Count, F ListFields) {
    // ListFields runs on a throwaway entry just to collect its keys, so a key added to a field
    // template is automatically counted here too.
    TFieldKeys k;
    ListFields(k);
    return HeldEntryCount(Ini, Section, k.Keys, Count, 1, cDefaultedEntries);
}

}  // namespace

std::string TallyAreaKindName(int Kind) { return NameOf(cAreaKindNames, Kind); }
std::string TallyBasePointName(int Point) { return NameOf(cBasePointNames, Point); }
std::string TallyLineTypeName(int Type) { return NameOf(cLineTypeNames, Type); }

std::string TallyLayoutPath() { return gMastDir + "/SyukeiPre.ini"; }

// Needs no file. The start of the paper stays at 0 from the empty initialisation, and the other
// values are in hundredths, so 29700 is 297 mm.
TallyPageSettings DefaultTallyPageSettings(int ReportKind) {
    TallyPageSettings p{};
    p.PaperName.set("A4横");
    p.PaperEndX = 29700;
    p.PaperEndY = 21000;
    p.RangeStartX = p.RangeStartY = 500;
    p.RangeEndX = 29200;
    p.RangeEndY = 20500;
    p.ScaleX = p.ScaleY = 30;
    p.DimLineSize = p.DimTextSize = 400;
    p.FrameWidth = p.FrameTextSize = 600;
    p.Title.set(TallyReportKindName(ReportKind));
    return p;
}

TallyLayout LoadTallyLayout(int ReportKind) { return LoadTallyLayout(ReportKind, TallyLayoutPath()); }

TallyLayout LoadTallyLayout(int ReportKind, const std::string& Path) {
    // Checked before the file is opened, so a bad kind fails without touching it.
    CheckKind(ReportKind);
    TMemIniFile ini(Path);
    const std::string sec = TallyReportKindName(ReportKind);
    TFieldReader r(ini, sec);
    TallyLayout l;
    l.Page = TallyPageSettings{};
    PageFields(r, l.Page, sec);

    // No Entry(0) is needed for this first count, because a new reader starts without a number.
    const Integer areas = HeldEntries(ini, sec, r.Count(cAreaCount), [](TFieldKeys& k) {
        TallyArea a;
        AreaFields(k, a, 0);
    });
    for (int n = 1; n <= areas; ++n) AreaFields(r.Entry(n), l.Areas.emplace_back(), n);

    // The area loop left the reader at its last entry; without Entry(0) this would look for "文字数3"
    // after three areas.
    const Integer texts = HeldEntries(ini, sec, r.Entry(0).Count(cTextCount), [](TFieldKeys& k) {
        TallyText t;
        TextFields(k, t);
    });
    for (int n = 1; n <= texts; ++n) TextFields(r.Entry(n), l.Texts.emplace_back());

    const Integer frames = HeldEntries(ini, sec, r.Entry(0).Count(cFrameCount), [](TFieldKeys& k) {
        TallyFrame f;
        FrameFields(k, f);
        // FrameFields does not visit the line count, so its key is added by hand. A frame present
        // only through that key is thereby searched for too.
        k.Keys.push_back(cFrameLineCount);
    });
    for (int n = 1; n <= frames; ++n) {
        TallyFrame& f = l.Frames.emplace_back();
        FrameFields(r.Entry(n), f);
        // The record holds 30 positions: further ones are dropped.
        const Integer lines = std::clamp<Integer>(r.Count(cFrameLineCount), 0, cMaxFrameLines);
        // The clamped number is stored, so 45 lines in the file become 30 and a negative count
        // becomes 0. This keeps the index below inside LinePositions.
        f.LineCount = static_cast<Byte>(lines);
        for (int j = 1; j <= lines; ++j)
            f.LinePositions[static_cast<size_t>(j - 1)] =
                ini.ReadInteger(sec, N(cFrameLinePosition, n) + "_" + IntToStr(j), 0);
    }

    for (int i = 1; i <= cTallyDetails; ++i) {
        TallyDetail& d = l.Details[static_cast<size_t>(i - 1)];
        d = TallyDetail{};
        DetailFields(r.Entry(i), d, i);
    }
    PageFlagFields(r.Entry(0), l);

    // Relies on the Entry(0) of the page flags just above; a call with another number in between
    // would break the count key.
    const Integer held =
        HeldEntries(ini, sec, r.Count(cColumnCount), [](TFieldKeys& k) { k.Keys.push_back(cColumnPosition); });
    // At least one column is read, so a section without columns gives a single one at position 0.
    for (int i = 1; i <= std::max<Integer>(1, held); ++i)
        l.Columns.push_back(ini.ReadFloat(sec, N(cColumnPosition, i), 0));
    // Taken last, because the reads above are what add the notes. A read placed after this line
    // could fall back to a default without blocking a save.
    l.Unfit = ini.UnfitValues();
    return l;
}

std::string TallyLayoutRefusal(const TallyLayout& Layout, const std::string& Path) {
    // An empty text is the go-ahead: SaveTallyLayout tests for it and throws anything else as its
    // error message.
    if (Layout.Unfit.empty()) return "";
    std::string text = "集計帳票の設定ファイルに、扱える範囲を超えた値があります。\n" + Path;
    for (const std::string& l : Layout.Unfit) text += "\n" + l;
    return text + "\n画面には既定値を表示しています。このファイルは書き換えません。"
                  "ファイルの値を直してから、もう一度開いてください。";
}

std::string TallyLayoutPreviewRefusal(const TallyLayout& Layout, const std::string& Path) {
    if (Layout.Unfit.empty()) return "";
    std::string text = "集計帳票の設定ファイルに扱える範囲を超えた値があるため、印刷ﾌﾟﾚﾋﾞｭｰを表示できません。\n"
                       "読み込めなかった値の代わりの既定値で帳票を作ると、正しくない帳票になります。\n" +
                       Path;
    for (const std::string& l : Layout.Unfit) text += "\n" + l;
    return text + "\nファイルの値を直してから、もう一度実行してください。";
}

void SaveTallyLayout(int ReportKind, TallyLayout& Layout) { SaveTallyLayout(ReportKind, Layout, TallyLayoutPath()); }

void SaveTallyLayout(int ReportKind, TallyLayout& Layout, const std::string& Path) {
    CheckKind(ReportKind);
    // Comes before every change, so a refused save leaves both Layout and the file as they were.
    if (const std::string why = TallyLayoutRefusal(Layout, Path); !why.empty()) throw EInOutError(why);
    std::set<Integer> ids;
    for (const TallyArea& a : Layout.Areas) ids.insert(a.Id);
    // With areas 1 and 3, a text of area 2 is removed, and a layout without areas loses all its
    // texts. The caller's layout changes too, which is why it is not const.
    std::erase_if(Layout.Texts, [&](const TallyText& t) { return !ids.contains(t.AreaId); });

    // The existing file is loaded first so that the sections of the other report kinds survive the
    // rewrite.
    TMemIniFile ini(Path);
    const std::string sec = TallyReportKindName(ReportKind);
    // Entries are found by their keys, not just by the count. If the old section stayed, a text
    // deleted from the end of the list could come back at the next load.
    ini.EraseSection(sec);
    TFieldWriter w(ini, sec);
    TallyLayout& l = Layout;

    PageFields(w, l.Page, sec);
    w.Count(cAreaCount, l.Areas.size());
    for (size_t k = 0; k < l.Areas.size(); ++k) {
        const int n = static_cast<int>(k + 1);
        AreaFields(w.Entry(n), l.Areas[k], n);
    }
    // Resets the number left by the area loop, so the count goes under the plain key where the
    // loader looks for it.
    w.Entry(0).Count(cTextCount, l.Texts.size());
    for (size_t k = 0; k < l.Texts.size(); ++k) TextFields(w.Entry(static_cast<int>(k + 1)), l.Texts[k]);
    w.Entry(0).Count(cFrameCount, l.Frames.size());
    for (size_t k = 0; k < l.Frames.size(); ++k) {
        TallyFrame& f = l.Frames[k];
        const int n = static_cast<int>(k + 1);
        FrameFields(w.Entry(n), f);
        // LineCount is a Byte and could hold up to 255, but LinePositions has only 30 places.
        const int lines = std::min<int>(f.LineCount, cMaxFrameLines);
        // Written while the writer is still at entry n, giving each frame its own count key.
        w.Count(cFrameLineCount, static_cast<size_t>(lines));
        for (int j = 1; j <= lines; ++j)
            ini.WriteString(sec, N(cFrameLinePosition, n) + "_" + IntToStr(j),
                            FloatToStr(f.LinePositions[static_cast<size_t>(j - 1)]));
    }
    w.Entry(0).Count(cDetailCount, cTallyDetails);
    for (int i = 1; i <= cTallyDetails; ++i) DetailFields(w.Entry(i), l.Details[static_cast<size_t>(i - 1)], i);
    PageFlagFields(w.Entry(0), l);
    // The writer is still at 0 from the page flags. An empty list stores 0 here and loads again as
    // one column at 0.
    w.Count(cColumnCount, l.Columns.size());
    for (size_t k = 0; k < l.Columns.size(); ++k)
        ini.WriteString(sec, N(cColumnPosition, static_cast<int>(k + 1)), FloatToStr(l.Columns[k]));
    // The writes above only change the ini in memory; this call puts them in the file, so an
    // exception before it leaves the file untouched.
    ini.UpdateFile();
}

// Reads the one key without loading the layout, with the same default as the page settings. The
// cut to 40 matches the size of the Title field.
std::string ReadTallyTitle(int ReportKind) {
    CheckKind(ReportKind);
    TMemIniFile ini(TallyLayoutPath());
    return Cut(ini.ReadString(TallyReportKindName(ReportKind), "$帳票タイトル$", TallyReportKindName(ReportKind)), 40);
}
