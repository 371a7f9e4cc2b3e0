#include "tally/tally_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "platform/exceptions.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "tally/tally_item_texts.h"
#include "tally/tally_records.h"

namespace {

constexpr std::array<const char*, cTallyAreaKinds> cAreaKindNames = {
    "ヘッダー", "フッター", "タイトル", "データ１行", "データ複数", "小計",
    "合計",     "列ヘッダー", "列フッター", "空白行",   "小計2",     "合計2"};
constexpr std::array<const char*, 10> cBasePointNames = {"中心", "左上", "左中", "左下", "中上",
                                                         "中中", "中下", "右上", "右中", "右下"};
constexpr std::array<const char*, 6> cLineTypeNames = {"細線", "太線", "隠蔽線", "基準線", "太線の２倍", "隠蔽線の２倍"};

template <size_t N>
std::string NameOf(const std::array<const char*, N>& Names, int Index) {
    if (Index < 0 || Index >= static_cast<int>(N)) throw ERangeError("一覧の範囲外です");
    return Names[static_cast<size_t>(Index)];
}

std::string Cut(const std::string& S, size_t N) { return S.substr(0, Cp932FitLength(S, N)); }

void CheckKind(int ReportKind) {
    if (ReportKind < 0 || ReportKind >= cTallyReportKinds) throw ERangeError("帳票の種類が範囲外です");
}

// Reads one section with the file's defaults.
class TLayoutReader {
public:
    TLayoutReader(const TMemIniFile& Ini, std::string Section) : fIni(Ini), fSec(std::move(Section)) {}
    double Len(const std::string& Key, const char* Def) const { return StrToInner100(fIni.ReadString(fSec, Key, Def)); }
    Integer Int(const std::string& Key, Integer Def) const { return fIni.ReadInteger(fSec, Key, Def); }
    // A stored value outside 0..Max reads as the default: the editor never
    // writes one, so it can only come from a damaged file.
    Byte Small(const std::string& Key, Byte Def, int Max) const {
        Integer v = Int(Key, Def);
        return (v < 0 || v > Max) ? Def : static_cast<Byte>(v);
    }
    bool Bool(const std::string& Key, bool Def) const { return fIni.ReadBool(fSec, Key, Def); }
    std::string Str(const std::string& Key, const std::string& Def) const { return fIni.ReadString(fSec, Key, Def); }

private:
    const TMemIniFile& fIni;
    std::string fSec;
};

// Millimetres of a length in hundredths, 8 significant digits, no exponent
// and no trailing zeros.
std::string MmText(double V) {
    const double mm = V / 100;
    if (mm == 0 || !std::isfinite(mm)) return "0";
    const int whole = static_cast<int>(std::floor(std::log10(std::fabs(mm)))) + 1;
    const int decimals = std::clamp(8 - whole, 0, 15);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, mm);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

std::string N(const char* Key, int I) { return std::string(Key) + IntToStr(I); }

}  // namespace

std::string TallyAreaKindName(int Kind) { return NameOf(cAreaKindNames, Kind); }
std::string TallyBasePointName(int Point) { return NameOf(cBasePointNames, Point); }
std::string TallyLineTypeName(int Type) { return NameOf(cLineTypeNames, Type); }

std::string TallyLayoutPath() { return gMastDir + "/SyukeiPre.ini"; }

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
    CheckKind(ReportKind);
    TMemIniFile ini(Path);
    TLayoutReader r(ini, TallyReportKindName(ReportKind));
    TallyLayout l;

    TallyPageSettings& p = l.Page;
    p = TallyPageSettings{};
    p.PaperName.set(r.Str("用紙サイズ", "A4横"));
    p.PaperStartX = r.Len("用紙始点Ｘ", "0");
    p.PaperStartY = r.Len("用紙始点Ｙ", "0");
    p.PaperEndX = r.Len("用紙終点Ｘ", "297");
    p.PaperEndY = r.Len("用紙終点Ｙ", "210");
    p.RangeStartX = r.Len("範囲始点Ｘ", "5");
    p.RangeStartY = r.Len("範囲始点Ｙ", "5");
    p.RangeEndX = r.Len("範囲終点Ｘ", "292");
    p.RangeEndY = r.Len("範囲終点Ｙ", "205");
    p.ScaleX = r.Int("縮尺Ｘ", 30);
    p.ScaleY = r.Int("縮尺Ｙ", 30);
    p.DimLineSize = r.Len("寸法線サイズ", "4");
    p.DimTextSize = r.Len("寸法文字サイズ", "4");
    p.FrameWidth = r.Len("枠幅", "6");
    p.FrameTextSize = r.Len("枠文字サイズ", "6");
    p.Title.set(r.Str("$帳票タイトル$", TallyReportKindName(ReportKind)));

    // Each list takes the entries the file holds, whatever its count says.
    const std::string sec = TallyReportKindName(ReportKind);
    auto held = [&](Integer Count, std::initializer_list<std::string_view> Prefixes) {
        return HeldEntryCount(ini, sec, Prefixes, Count, 1, cDefaultedEntries);
    };
    const Integer areas = held(r.Int("エリア数", 0), {"エリアＩＤ", "エリア種類", "エリア縦幅", "エリア始点Ｘ", "エリア始点Ｙ",
                                                    "エリア終点Ｘ", "エリア終点Ｙ"});
    for (int n = 1; n <= areas; ++n) {
        TallyArea a;
        a.Id = r.Int(N("エリアＩＤ", n), n);
        a.Kind = r.Small(N("エリア種類", n), 0, cTallyAreaKinds - 1);
        a.Height = r.Len(N("エリア縦幅", n), "0");
        a.StartX = r.Len(N("エリア始点Ｘ", n), "0");
        a.StartY = r.Len(N("エリア始点Ｙ", n), "0");
        a.EndX = r.Len(N("エリア終点Ｘ", n), "0");
        a.EndY = r.Len(N("エリア終点Ｙ", n), "0");
        l.Areas.push_back(a);
    }

    const Integer texts = held(r.Int("文字数", 0), {"文字種", "文字基点", "文字エリアＩＤ", "文字列", "文字横幅", "文字縦幅",
                                                   "文字サイズ", "文字線種", "文字始点Ｘ", "文字始点Ｙ", "文字終点Ｘ",
                                                   "文字終点Ｙ"});
    for (int n = 1; n <= texts; ++n) {
        TallyText t;
        t.Kind = r.Small(N("文字種", n), 0, cTallyItemKinds - 1);
        t.BasePoint = r.Small(N("文字基点", n), 0, 9);
        t.AreaId = r.Int(N("文字エリアＩＤ", n), 0);
        t.Text = Cut(r.Str(N("文字列", n), ""), 50);
        t.Width = r.Len(N("文字横幅", n), "0");
        t.Height = r.Len(N("文字縦幅", n), "0");
        t.Size = r.Len(N("文字サイズ", n), "0");
        t.LineType = r.Small(N("文字線種", n), 0, 5);
        t.StartX = r.Len(N("文字始点Ｘ", n), "0");
        t.StartY = r.Len(N("文字始点Ｙ", n), "0");
        t.EndX = r.Len(N("文字終点Ｘ", n), "0");
        t.EndY = r.Len(N("文字終点Ｙ", n), "0");
        l.Texts.push_back(t);
    }

    const Integer frames = held(r.Int("枠数", 0), {"枠行幅", "枠行数", "枠線種１_", "枠線種２_", "枠始点Ｘ", "枠始点Ｙ",
                                                  "枠終点Ｘ", "枠終点Ｙ", "枠線数"});
    for (int n = 1; n <= frames; ++n) {
        TallyFrame f;
        f.RowHeight = r.Int(N("枠行幅", n), 0);
        f.RowCount = r.Small(N("枠行数", n), 0, 255);
        f.OuterLine = r.Small(N("枠線種１_", n), 0, 5);
        f.InnerLine = r.Small(N("枠線種２_", n), 0, 5);
        f.StartX = r.Len(N("枠始点Ｘ", n), "0");
        f.StartY = r.Len(N("枠始点Ｙ", n), "0");
        f.EndX = r.Len(N("枠終点Ｘ", n), "0");
        f.EndY = r.Len(N("枠終点Ｙ", n), "0");
        // The record holds 30 positions: further ones are dropped.
        Integer count = std::clamp<Integer>(r.Int(N("枠線数", n), 0), 0, cMaxFrameLines);
        f.LineCount = static_cast<Byte>(count);
        for (int j = 1; j <= count; ++j)
            f.LinePositions[static_cast<size_t>(j - 1)] = r.Int(N("枠線位置", n) + "_" + IntToStr(j), 0);
        l.Frames.push_back(f);
    }

    for (int i = 1; i <= cTallyDetails; ++i) {
        TallyDetail& d = l.Details[static_cast<size_t>(i - 1)];
        d = TallyDetail{};
        d.Id = r.Int(N("詳細ID", i), i);
        d.Used = r.Bool(N("詳細Visible", i), false);
        d.AreaKind = r.Small(N("詳細エリア", i), 3, cTallyAreaKinds - 1);
        d.Name = Cut(r.Str(N("詳細名称", i), TallyItemName(i)), 50);
        d.Sort = r.Int(N("詳細Sort", i), i);
        d.Descending = r.Bool(N("詳細UpDown", i), false);
        d.LineNo = r.Bool(N("詳細LineNo", i), false);
        d.TitleBreak = r.Bool(N("詳細Page", i), false);
        d.BreakKind = r.Small(N("詳細NewTyp", i), 0, 2);
        d.SubTotal = r.Bool(N("詳細Sub", i), false);
        d.Total = r.Bool(N("詳細Total", i), false);
        d.Omission = r.Bool(N("詳細Omission", i), false);
        d.Blank = r.Bool(N("詳細Blank", i), false);
    }
    l.PageSubTotal = r.Bool("詳細頁Sub", false);
    l.PageLineNo = r.Bool("詳細頁LineNo", false);
    l.PageOmission = r.Bool("詳細頁Omission", false);

    const Integer cols = std::max<Integer>(1, held(r.Int("列数", 0), {"列位置"}));
    for (int i = 1; i <= cols; ++i) {
        Double v = ini.ReadFloat(sec, N("列位置", i), 0);
        l.Columns.push_back(v);
    }
    return l;
}

void SaveTallyLayout(int ReportKind, TallyLayout& Layout) { SaveTallyLayout(ReportKind, Layout, TallyLayoutPath()); }

void SaveTallyLayout(int ReportKind, TallyLayout& Layout, const std::string& Path) {
    CheckKind(ReportKind);
    std::set<Integer> ids;
    for (const TallyArea& a : Layout.Areas) ids.insert(a.Id);
    std::erase_if(Layout.Texts, [&](const TallyText& t) { return !ids.contains(t.AreaId); });

    TMemIniFile ini(Path);
    const std::string sec = TallyReportKindName(ReportKind);
    ini.EraseSection(sec);
    auto S = [&](const std::string& Key, const std::string& V) { ini.WriteString(sec, Key, V); };
    auto L = [&](const std::string& Key, double V) { S(Key, MmText(V)); };
    auto I = [&](const std::string& Key, Integer V) { ini.WriteInteger(sec, Key, V); };
    auto B = [&](const std::string& Key, bool V) { ini.WriteBool(sec, Key, V); };

    const TallyPageSettings& p = Layout.Page;
    S("用紙サイズ", p.PaperName.str());
    L("用紙始点Ｘ", p.PaperStartX);
    L("用紙始点Ｙ", p.PaperStartY);
    L("用紙終点Ｘ", p.PaperEndX);
    L("用紙終点Ｙ", p.PaperEndY);
    L("範囲始点Ｘ", p.RangeStartX);
    L("範囲始点Ｙ", p.RangeStartY);
    L("範囲終点Ｘ", p.RangeEndX);
    L("範囲終点Ｙ", p.RangeEndY);
    I("縮尺Ｘ", p.ScaleX);
    I("縮尺Ｙ", p.ScaleY);
    L("寸法線サイズ", p.DimLineSize);
    L("寸法文字サイズ", p.DimTextSize);
    L("枠幅", p.FrameWidth);
    L("枠文字サイズ", p.FrameTextSize);
    S("$帳票タイトル$", p.Title.str());

    I("エリア数", static_cast<Integer>(Layout.Areas.size()));
    for (size_t k = 0; k < Layout.Areas.size(); ++k) {
        const TallyArea& a = Layout.Areas[k];
        int n = static_cast<int>(k + 1);
        I(N("エリアＩＤ", n), a.Id);
        I(N("エリア種類", n), a.Kind);
        L(N("エリア縦幅", n), a.Height);
        L(N("エリア始点Ｘ", n), a.StartX);
        L(N("エリア始点Ｙ", n), a.StartY);
        L(N("エリア終点Ｘ", n), a.EndX);
        L(N("エリア終点Ｙ", n), a.EndY);
    }
    I("文字数", static_cast<Integer>(Layout.Texts.size()));
    for (size_t k = 0; k < Layout.Texts.size(); ++k) {
        const TallyText& t = Layout.Texts[k];
        int n = static_cast<int>(k + 1);
        I(N("文字種", n), t.Kind);
        I(N("文字基点", n), t.BasePoint);
        I(N("文字エリアＩＤ", n), t.AreaId);
        L(N("文字横幅", n), t.Width);
        L(N("文字縦幅", n), t.Height);
        L(N("文字サイズ", n), t.Size);
        S(N("文字列", n), Cut(t.Text, 50));
        I(N("文字線種", n), t.LineType);
        L(N("文字始点Ｘ", n), t.StartX);
        L(N("文字始点Ｙ", n), t.StartY);
        L(N("文字終点Ｘ", n), t.EndX);
        L(N("文字終点Ｙ", n), t.EndY);
    }
    I("枠数", static_cast<Integer>(Layout.Frames.size()));
    for (size_t k = 0; k < Layout.Frames.size(); ++k) {
        const TallyFrame& f = Layout.Frames[k];
        int n = static_cast<int>(k + 1);
        S(N("枠行幅", n), FloatToStr(f.RowHeight));
        I(N("枠行数", n), f.RowCount);
        I(N("枠線種１_", n), f.OuterLine);
        I(N("枠線種２_", n), f.InnerLine);
        L(N("枠始点Ｘ", n), f.StartX);
        L(N("枠始点Ｙ", n), f.StartY);
        L(N("枠終点Ｘ", n), f.EndX);
        L(N("枠終点Ｙ", n), f.EndY);
        int count = std::min<int>(f.LineCount, cMaxFrameLines);
        I(N("枠線数", n), count);
        for (int j = 1; j <= count; ++j)
            S(N("枠線位置", n) + "_" + IntToStr(j), FloatToStr(f.LinePositions[static_cast<size_t>(j - 1)]));
    }
    I("詳細数", cTallyDetails);
    for (int i = 1; i <= cTallyDetails; ++i) {
        const TallyDetail& d = Layout.Details[static_cast<size_t>(i - 1)];
        I(N("詳細ID", i), d.Id);
        B(N("詳細Visible", i), d.Used);
        I(N("詳細エリア", i), d.AreaKind);
        S(N("詳細名称", i), Cut(d.Name, 50));
        I(N("詳細Sort", i), d.Sort);
        B(N("詳細UpDown", i), d.Descending);
        B(N("詳細LineNo", i), d.LineNo);
        B(N("詳細Page", i), d.TitleBreak);
        I(N("詳細NewTyp", i), d.BreakKind);
        B(N("詳細Sub", i), d.SubTotal);
        B(N("詳細Total", i), d.Total);
        B(N("詳細Omission", i), d.Omission);
        B(N("詳細Blank", i), d.Blank);
    }
    B("詳細頁Sub", Layout.PageSubTotal);
    B("詳細頁LineNo", Layout.PageLineNo);
    B("詳細頁Omission", Layout.PageOmission);
    I("列数", static_cast<Integer>(Layout.Columns.size()));
    for (size_t k = 0; k < Layout.Columns.size(); ++k) S(N("列位置", static_cast<int>(k + 1)), FloatToStr(Layout.Columns[k]));
    ini.UpdateFile();
}

std::string ReadTallyTitle(int ReportKind) {
    CheckKind(ReportKind);
    TMemIniFile ini(TallyLayoutPath());
    return Cut(ini.ReadString(TallyReportKindName(ReportKind), "$帳票タイトル$", TallyReportKindName(ReportKind)), 40);
}
