/*
 * Lays out the records of a report template on the pages of the report window. The renderers read
 * their fields from the run state, bound lengths to the sheet through PageLength and add texts,
 * lines, circles, bitmaps or drawings to the current page. Y grows upward, so moving on lowers
 * CurY, and the page operations start a new page once it would pass the bottom margin. Fields must
 * be split into the run state before a renderer is called. A missing or malformed field throws
 * ETemplateRecordError, while cut values and omitted figures are collected as notes naming the
 * template line.
 */
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <numbers>

#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "platform/exceptions.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/mbcs.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "report/composition/report_tags.h"
#include "report/composition/tag_expansion.h"
#include "report/template/table_builder.h"
#include "report/pages/page_standard.h"
#include "report/template/explanatory_figures.h"
#include "report/template/template_run.h"
#include "platform/service_seams.h"

namespace {

// Kinds of 4 and above share slot 0 with kind 0, so the index stays inside the array. The array is
// built on first use, which lets an expander be installed during static initialisation of another
// unit.
TReportTextExpander& Expander(uint8_t Kind) {
    static TReportTextExpander expanders[4];
    return expanders[Kind < 4 ? Kind : 0];
}

TPlanBitmapDrawer& PlanDrawer() {
    static TPlanBitmapDrawer d;
    return d;
}

// Throws instead of giving a default, so a short line becomes a skipped record and not a
// half-filled one. The reference points into Run.Fields and dies when the next line is split.
const std::string& Field(const TemplateRunState& Run, size_t N) {
    if (N >= Run.Fields.size()) throw ETemplateRecordError("テンプレートの項目が足りません");
    return Run.Fields[N];
}

double Number(const TemplateRunState& Run, size_t N) { return TemplateNumber(Field(Run, N)); }

// Field N as a length on the page (PageLength).
double Length(TemplateRunState& Run, size_t N, std::string_view What) {
    return PageLength(Run, Number(Run, N), Field(Run, N), What);
}

// Takes no fractions: "3.5" throws. Renderers test Fields.size() before using this for an optional
// field.
int32_t IntField(const TemplateRunState& Run, size_t N) {
    Integer v = 0;
    if (!TryStrToInt(Field(Run, N), v)) throw ETemplateRecordError("テンプレートの項目が整数ではありません");
    return v;
}

// Field N as a line width: no wider than the sheet either, so that the
// painter's scaled pen width stays a number it can hold.
int32_t PenWidth(TemplateRunState& Run, size_t N) {
    const int32_t w = IntField(Run, N);
    return static_cast<int32_t>(PageLength(Run, w, Field(Run, N), "線の太さ"));
}

// Templates number fonts from 1, the font list from 0. Zero, negative and too large numbers fall
// back to the first font: with 3 fonts, 3 gives index 2 and 4 gives index 0. An empty list gives 0
// as well, which LineHeight and FontSize answer with 0.
int FontIndexOf(const TemplateRunState& Run, int32_t Number1) {
    const int n = Run.Window.Kijun.Fonts.Count();
    return Number1 >= 1 && Number1 <= n ? Number1 - 1 : 0;
}

// The line pitch is the font's size plus its gap, so size 4 and gap 2 move a line by 6.
double LineHeight(const TemplateRunState& Run, int FontIndex) {
    const auto& fonts = Run.Window.Kijun.Fonts;
    if (FontIndex < 0 || FontIndex >= fonts.Count()) return 0;
    const TStatement_Kijun_Font* f = fonts.GetItem(FontIndex);
    return f->Gap + f->Size;
}

double FontSize(const TemplateRunState& Run, int FontIndex) {
    const auto& fonts = Run.Window.Kijun.Fonts;
    return FontIndex >= 0 && FontIndex < fonts.Count() ? fonts.GetItem(FontIndex)->Size : 0;
}

// An unknown style name falls back to style 0 rather than failing the record.
uint8_t StyleIndex(std::string_view Name) {
    for (uint8_t i = 0; i < 5; ++i)
        if (Name == cLineStyleNames[i]) return i;
    return 0;
}

// RenderTextRecord searches the raw text for these to recognise a numbered heading, so the test
// has to run before the tags are expanded.
const char* const cChapterTags[10] = {"$No1+$", "$No2+$", "$No3+$", "$No4+$", "$No5+$",
                                      "$No1$",  "$No2$",  "$No3$",  "$No4$",  "$No5$"};

// The figure names of a report kind and the chosen pattern of each.
struct TFigureChoice {
    bool Found = false;
    bool Elevation = false;
    std::string Pattern;
    const char* Section = "";
    std::string Figure;
};

// Looks the name up in the table of the report kind. Found with an empty Pattern means the figure
// exists but nothing was chosen for it; callers then draw nothing and write no note. A kind
// without a table leaves Found false.
TFigureChoice FindFigure(const TemplateRunState& Run, const std::string& Name) {
    TFigureChoice c;
    c.Figure = Name;
    const TKeisanEnv& env = ReportEnv(Run.Window);
    // Each name table lists its plan figures first and its elevations after them, so PlanCount is
    // the index of the first elevation. With 14 plans, index 13 is a plan and index 14 an
    // elevation. Changing the order or number of names means changing these counts too.
    auto look = [&](const auto& Names, const auto& Chosen, size_t PlanCount, const char* Section) {
        c.Section = Section;
        for (size_t i = 0; i < std::size(Names); ++i)
            if (Name == Names[i]) {
                c.Found = true;
                c.Elevation = i >= PlanCount;
                // The settings may hold fewer choices than there are names; the missing ones count
                // as not chosen.
                c.Pattern = i < Chosen.size() ? Chosen[i] : std::string();
            }
    };
    switch (Run.ReportKind()) {
        case kReportWallQuantity: look(HekStaFigureNames, env.HekSta_Zumen, 14, "壁量計算書の図面選択"); break;
        case kReportAllowableStress: look(KyoStaFigureNames, env.KyoSta_Zumen, 19, "構造計算書の図面選択"); break;
        case kReportSummary: look(GaiStaFigureNames, env.GaiSta_Zumen, 3, "構造計算概要書の図面選択"); break;
        default: break;
    }
    // The settings' word for "not set" is made equal to an empty choice, so callers need only one
    // test.
    if (c.Pattern == "未設定") c.Pattern.clear();
    return c;
}

// The chosen pattern's place in the report window's lists, or -1 said as
// the figure left out: the settings keep a choice whose pattern the drawing
// environment no longer has.
int ChosenPatternIndex(TemplateRunState& Run, const TFigureChoice& F) {
    // Plans and elevations have separate pattern lists, so the index has meaning only together
    // with F.Elevation.
    const TStringList& names = F.Elevation ? Run.Window.SectionPatternNames : Run.Window.PatternNames;
    const int index = names.IndexOf(F.Pattern);
    if (index >= 0) return index;
    const char* file = Run.ReportKind() == kReportWallQuantity ? "作図環境_壁量.ini" : "作図環境_許容.ini";
    NoteTemplateFigureLeftOut(Run, std::string("構造計算用設定（") + cKeisanIniFileName + "）の [" + F.Section + "] " +
                                       F.Figure + " に選ばれた図面パターン「" + F.Pattern + "」は " + file + " の" +
                                       (F.Elevation ? "断面" : "平面") +
                                       "の図面パターンにないため、この図を省きました。設定 → 計算環境の「図面選択」で選び直してください。");
    return -1;
}

// Works on its own copy, leaving the record's field as written. Chapter tags go first, as in
// ExpandRecordText, and share the run's number counters with the texts.
std::string ExpandFileName(TemplateRunState& Run, std::string Name) {
    std::string capped;
    ReplaceChapterTags(Run.Window, Name, Run.PageNo, 4, Run.NumberCounters.data(), &capped);
    if (!capped.empty()) NoteTemplateBound(Run, capped);
    ReplaceCommonTags(Run.Window, Name);
    return Name;
}

// Names come from project texts (the project name, the storey): one that
// would leave the picture folder is not used.
void NoteUnsafePictureName(TemplateRunState& Run, const std::string& Name) {
    NoteTemplateFigureLeftOut(Run, "画像のファイル名「" + Name +
                                       "」はフォルダーの区切りや使えない文字を含むため、この画像を省きました");
}

std::string PictureFolder(const TemplateRunState& Run) {
    return IncludeTrailingPathDelimiter(Run.Window.Kijun.Paper.ReportFolder) + "picture";
}

}  // namespace

void SetReportTextExpander(uint8_t ReportKind, TReportTextExpander E) { Expander(ReportKind) = std::move(E); }
void SetPlanBitmapDrawer(TPlanBitmapDrawer Drawer) {
    // Has to come before the move: a moved-from std::function is in an unspecified state, so the
    // test would no longer tell whether a drawer was given.
    NoteSeam("PlanBitmapDrawer", static_cast<bool>(Drawer));
    PlanDrawer() = std::move(Drawer);
}

bool IsSafeReportFileName(std::string_view Name) { return IsPlainFileName(Name, ":"); }

// Resets the cursor and the three horizontal anchors from the paper settings. With margins at 20
// and 190 the centre is 105. Callers that only break the page pass Run.PageKind to keep the kind.
void BeginTemplatePage(TemplateRunState& Run, uint8_t Kind) {
    NewPage(Run.Window, Run.PageNo);
    const TStatement_Kijun_Paper& p = Run.Window.Kijun.Paper;
    Run.PageKind = Kind;
    Run.CurY = p.PrintTop;
    Run.LeftX = p.PrintLeft;
    Run.CentreX = (p.PrintLeft + p.PrintRight) / 2;
    Run.RightX = p.PrintRight;
}

// Landing exactly on the bottom margin still fits. After a break CurY is the top of the new page
// and H has not been taken off there; a caller placing something must advance again, as
// PlaceAtCurrentLine does.
bool AdvanceLine(TemplateRunState& Run, double H) {
    Run.CurY -= H;
    if (Run.CurY >= Run.Bottom()) return false;
    BeginTemplatePage(Run, Run.PageKind);
    return true;
}

// Unlike AdvanceLine this leaves CurY alone when there is room, so it only reserves space. With
// the bottom at 20 and CurY at 50, a height of 30 stays and 31 breaks.
bool EnsureSpace(TemplateRunState& Run, double H) {
    if (Run.CurY - H >= Run.Bottom()) return false;
    BeginTemplatePage(Run, Run.PageKind);
    return true;
}

// The second advance consumes H on the new page. With the bottom at 20, the top at 280 and CurY at
// 25, a block of 10 would end at 15, so it is placed at 280 and CurY becomes 270.
double PlaceAtCurrentLine(TemplateRunState& Run, double H) {
    double y = Run.CurY;
    if (AdvanceLine(Run, H)) {
        y = Run.CurY;
        AdvanceLine(Run, H);
    }
    return y;
}

// Text is changed in place by the tag replacement. The order of the branches matters: cover and
// contents pages of the two calculation reports get the common tags even when an expander is
// installed, and an installed expander takes precedence over the built-in one.
void ExpandRecordText(TemplateRunState& Run, std::string& Text, TStringList& Out, int32_t Argument) {
    Out.Clear();
    std::string capped;
    ReplaceChapterTags(Run.Window, Text, Run.PageNo, 4, Run.NumberCounters.data(), &capped);
    if (!capped.empty()) NoteTemplateBound(Run, capped);
    const uint8_t kind = Run.ReportKind();
    if ((kind == kReportWallQuantity || kind == kReportAllowableStress) &&
        (Run.PageKind == kChapterCover || Run.PageKind == kChapterContents)) {
        ReplaceCommonTagsWrapped(Run.Window, Text, Out);
    } else if (const TReportTextExpander& e = Expander(kind)) {
        e(Run.Building, Run.Results, Run.Window, Text, Out, Argument, Run.PageKind);
    } else if (kind == kReportAllowableStress) {
        ExpandAllowableStressTags(Run.Building, Run.Results, Run.Window, Text, Out, Run.PageKind, Argument);
    } else {
        ReplaceCommonTagsWrapped(Run.Window, Text, Out);
    }
    // Guarantees at least one output line, so an empty text still takes up its line height on the
    // page.
    if (Out.Count() == 0) Out.Add(Text);
}

namespace {

// The template line being laid out as the file names it. The run reads the
// file without its empty lines and with its blocks resolved, so the line is
// found again in the file as it stands.
std::string TemplateLineWhere(TemplateRunState& Run) {
    std::string where = "テンプレート";
    if (Run.TemplateFile.empty()) return where + (Run.LineText.empty() ? "" : "「" + Run.LineText + "」");
    const std::string path = IncludeTrailingPathDelimiter(Run.Window.Kijun.Paper.TemplateFolder) + "template/" +
                             Run.TemplateFile;
    // The path is remembered before reading, so a missing or unreadable file is tried once and
    // then leaves notes without a line number. Read errors are swallowed because composing a note
    // must not stop the report.
    if (Run.NotedFile != path) {
        Run.NotedFile = path;
        Run.NotedFileLines.clear();
        TStringList lines;
        try {
            if (FileExists(path)) lines.LoadFromFile(path);
        } catch (const Exception&) {
            lines.Clear();
        }
        for (int i = 0; i < lines.Count(); ++i) Run.NotedFileLines.push_back(lines[i]);
    }
    where += " " + path;
    const auto at = std::find(Run.NotedFileLines.begin(), Run.NotedFileLines.end(), Run.LineText);
    if (at != Run.NotedFileLines.end()) where += " の " + std::to_string(at - Run.NotedFileLines.begin() + 1) + " 行目";
    if (!Run.LineText.empty()) where += "「" + Run.LineText + "」";
    return where;
}

}  // namespace

// For records that are still laid out, with a value cut or a chapter number capped; omitted
// records and figures go to their own lists.
void NoteTemplateBound(TemplateRunState& Run, const std::string& What) {
    Run.TemplateNotes.push_back(TemplateLineWhere(Run) + ": " + What);
}

void NoteTemplateRecordLeftOut(TemplateRunState& Run, const std::string& Why) {
    Run.RecordNotes.push_back(TemplateLineWhere(Run) + ": " + Why);
}

void NoteTemplateFigureLeftOut(TemplateRunState& Run, const std::string& Why) {
    Run.FigureNotes.push_back(TemplateLineWhere(Run) + ": " + Why);
}

double TemplateNumber(std::string_view Text) {
    Extended v = 0;
    // The strict reading is tried only when an e or E occurs. If it fails, the text still goes
    // through the loose reading.
    if (Text.find_first_of("eE") != std::string_view::npos && TryStrToFloat(Trim(Text), v)) return static_cast<double>(v);
    return static_cast<double>(StrToFloatLoose(Text));
}

double PageLength(TemplateRunState& Run, double Value, const std::string& Text, std::string_view What, bool Note) {
    const TStatement_Kijun_Paper& p = Run.Window.Kijun.Paper;
    const double side = std::max(p.SheetWidth(), p.SheetHeight());
    // Either sign is allowed, since offsets may point left or down. On a 210 by 297 sheet 250
    // passes unchanged, -500 becomes -297, infinity becomes 297 and NaN becomes 0.
    if (std::fabs(Value) <= side) return Value;  // false for NaN
    const double cut = std::isnan(Value) ? 0 : std::copysign(side, Value);
    if (Note)
        NoteTemplateBound(Run, std::string(What) + " " + Text + " はページに入らないため " + FloatToStrTrim(cut) +
                               " にしました");
    return cut;
}

// The bound applies to the template's value before scaling: at scale 0.5 a field of 10 moves down
// by 5.
void RenderSpaceRecord(TemplateRunState& Run) { AdvanceLine(Run, Length(Run, 1, "行送り") * Run.Scale()); }
void RenderKeepRecord(TemplateRunState& Run) { EnsureSpace(Run, Length(Run, 1, "改ページ判定の高さ") * Run.Scale()); }
void RenderNewPageRecord(TemplateRunState& Run) { BeginTemplatePage(Run, Run.PageKind); }
// Sets an absolute height on the sheet, unscaled, and does not test the bottom margin; the next
// placement or advance does.
void RenderMoveRecord(TemplateRunState& Run) { Run.CurY = Length(Run, 1, "移動先の位置"); }

// Reads every field its mode needs before touching the page, so a faulty record throws before it
// can break a page or expand a tag. Fields 1 to 3 are position, font and text; the meaning of
// field 4 onward depends on Mode.
void RenderTextRecord(TemplateRunState& Run, int Mode) {
    const std::string position = Field(Run, 1);
    const int font = FontIndexOf(Run, IntField(Run, 2));
    std::string text = Field(Run, 3);
    double factor = 1;
    if (Mode == 2) factor = Number(Run, 4);
    int32_t argument = -1;
    if (Mode == 0 && Run.Fields.size() > 4) argument = IntField(Run, 4);
    std::string styleName;
    int32_t width = 0, colour = 0;
    double frame[4] = {0, 0, 0, 0};
    if (Mode == 1) {
        for (size_t i = 0; i < 4; ++i) frame[i] = Length(Run, 4 + i, "枠の余白");
        styleName = Field(Run, 8);
        width = PenWidth(Run, 9);
        colour = IntField(Run, 10);
    }
    // Moves a numbered heading to a new page unless its line and 25 more fit below. It must
    // precede the expansion, which replaces the tags searched for here and is given the page
    // number.
    if (Run.PageKind != kChapterCover && Run.PageKind != kChapterContents &&
        std::any_of(std::begin(cChapterTags), std::end(cChapterTags),
                    [&](const char* t) { return text.find(t) != std::string::npos; }))
        EnsureSpace(Run, LineHeight(Run, font) + 25);

    const bool named = position == "左" || position == "中" || position == "右";
    // Resolved once outside the loop, so a position that is too large is noted once and not for
    // every expanded line.
    const double offset = named ? 0 : PageLength(Run, TemplateNumber(position), position, "文字の位置");
    TStringList lines;
    ExpandRecordText(Run, text, lines, argument);
    // Each line is placed separately, so a long text can continue on the next page.
    for (int i = 0; i < lines.Count(); ++i) {
        int anchor = 1;
        double x = Run.LeftX;
        if (position == "左") anchor = 1, x = Run.LeftX;
        else if (position == "中") anchor = 4, x = Run.CentreX;
        else if (position == "右") anchor = 7, x = Run.RightX;
        else x = Run.LeftX + offset;
        const double h = LineHeight(Run, font) * factor;
        const double y = PlaceAtCurrentLine(Run, h);
        // Formulas use the same anchors shifted by 100: 101, 104 and 107 for left, centre and
        // right.
        if (Mode == 2) anchor += 100;
        TStatement_Page& page = Run.Window.Page;
        page.Texts.Add(static_cast<uint8_t>(anchor), static_cast<uint8_t>(font), lines[i], 0, {x, y});
        if (Mode == 1) {
            const double s = FontSize(Run, font);
            // The frame is measured from the anchor point, not from the width of the text, and
            // vertically from half a font size below y. With y 100, size 4 and both vertical
            // margins 3, it runs from 95 to 101.
            const double l = x - frame[0], b = y - s / 2 - frame[1], r = x + frame[2], t = y - s / 2 + frame[3];
            const uint8_t st = StyleIndex(styleName);
            page.Lines.Add(l, b, r, b, st, width, colour);
            page.Lines.Add(r, b, r, t, st, width, colour);
            page.Lines.Add(r, t, l, t, st, width, colour);
            page.Lines.Add(l, t, l, b, st, width, colour);
        }
    }
}

void RenderResetRecord(TemplateRunState& Run) {
    if (Field(Run, 1) == "No") Run.NumberCounters.fill(0);
}

void RenderPageMarkRecord(TemplateRunState& Run) {
    const int32_t ref = IntField(Run, 1);
    const int32_t end = IntField(Run, 2);
    const int32_t mode = Run.Fields.size() > 3 ? IntField(Run, 3) : 0;
    // A mark outside the table is ignored without a note; the check also keeps the index below
    // within bounds.
    if (ref < 1 || ref > static_cast<int32_t>(cReferenceCount) || end < 1 || end > 2) return;
    int32_t& entry = Run.Window.Values.References[static_cast<size_t>(ref - 1)][static_cast<size_t>(end - 1)];
    // Mode 0 keeps the last page and mode 1 the first: from an empty entry, marks on pages 3 and 5
    // leave 5 in mode 0 and 3 in mode 1. Any other mode writes nothing.
    if (mode == 0 || (mode == 1 && entry == 0)) entry = Run.PageNo;
}

void RenderCircleRecord(TemplateRunState& Run) {
    const TPoint2D c{Run.LeftX + Length(Run, 1, "円の中心"), Run.CurY + Length(Run, 2, "円の中心")};
    const double radius = Length(Run, 3, "円の半径");
    // Templates give angles in degrees, the page stores radians: 180 becomes pi.
    const double a0 = Number(Run, 4) * std::numbers::pi / 180, a1 = Number(Run, 5) * std::numbers::pi / 180;
    const int32_t style = IntField(Run, 6);
    const int32_t width = PenWidth(Run, 7);
    const int32_t pen = IntField(Run, 8);
    const int32_t fill = IntField(Run, 9);
    const int32_t solid = IntField(Run, 10);
    // Checked before the cast below, which would wrap 256 to style 0.
    if (style < 0 || style > 255) throw ETemplateRecordError("線種が範囲外です");
    Run.Window.Page.Circles.Add(c, static_cast<uint8_t>(style), width, pen, fill, solid == 1 ? 0 : 1, radius, a0,
                                a1);
}

// All fields are read first, so a short record throws even when no pattern is chosen. A plan is
// drawn only with a chosen pattern, a first file name and an installed drawer.
void RenderFigureImageRecord(TemplateRunState& Run) {
    const TFigureChoice f = FindFigure(Run, Field(Run, 1));
    const std::string storey = Field(Run, 2);
    const std::string name2 = Field(Run, 3), name = Field(Run, 6);
    // The sizes of the plan bitmaps: a page's side at most.
    const double w = Length(Run, 4, "図の幅"), h = Length(Run, 5, "図の高さ"), w2 = Length(Run, 7, "図の幅"),
                 h2 = Length(Run, 8, "図の高さ");
    if (!f.Found || f.Pattern.empty()) return;
    const int index = ChosenPatternIndex(Run, f);
    if (index < 0) return;
    TPlanBitmapRequest q;
    q.PatternIndex = index;
    q.Storey = storey;
    q.PictureFolder = PictureFolder(Run);
    // Names come from project texts: each must stay one file inside the picture folder.
    if (!name2.empty()) {
        // The extension is added before the check, so what is checked is exactly the name handed
        // to the drawer.
        q.FileName2 = ExpandFileName(Run, name2) + ".bmp";
        if (!IsSafeReportFileName(q.FileName2)) return NoteUnsafePictureName(Run, q.FileName2);
    }
    if (!name.empty()) {
        q.FileName = ExpandFileName(Run, name) + ".bmp";
        if (!IsSafeReportFileName(q.FileName)) return NoteUnsafePictureName(Run, q.FileName);
    }
    q.Width = w, q.Height = h, q.Width2 = w2, q.Height2 = h2;
    if (f.Elevation || q.FileName.empty()) return;
    if (PlanDrawer()) PlanDrawer()(Run.Window, q);
}

void RenderPictureRecord(TemplateRunState& Run) {
    const std::string name = ExpandFileName(Run, Field(Run, 1)) + ".bmp";
    const double x1 = Length(Run, 2, "画像の位置"), y1 = Length(Run, 3, "画像の位置"), x2 = Length(Run, 4, "画像の位置"),
                 y2 = Length(Run, 5, "画像の位置");
    if (!IsSafeReportFileName(name)) return NoteUnsafePictureName(Run, name);
    const std::string source =
        IncludeTrailingPathDelimiter(Run.Window.Kijun.Paper.TemplateFolder) + "picture/" + name;
    if (!FileExists(source)) return NoteTemplateFigureLeftOut(Run, "画像 " + source + " がないため、省きました");
    const std::string folder = PictureFolder(Run);
    // A picture the report folder cannot take would leave a blank on the page.
    const std::string target = IncludeTrailingPathDelimiter(folder) + name;
    // Drops any failure text left by an earlier copy, so that the one taken below belongs to this
    // picture.
    TakeCopyFailure();
    if (!ForceDirectories(folder) || !CopyFile(source, target, false)) {
        const std::string why = TakeCopyFailure();
        // Not an ETemplateRecordError, so it is not the error by which a single faulty record is
        // skipped. The system error text serves when the copy left no reason.
        throw EInOutError(why.empty() ? FileWriteFailureText(target, errno) : why);
    }
    const double h = y2 - y1;
    // Placed only after the copy succeeded, so an omitted picture takes no space. With y1 0, y2 40
    // and a line at 200, the picture spans 160 to 200.
    const double y0 = PlaceAtCurrentLine(Run, h);
    Run.Window.Page.Bmps.Add(name, {Run.LeftX + x1, y0 - h}, {Run.LeftX + x2, y0 + y1});
}

void RenderDrawingRecord(TemplateRunState& Run) {
    const std::string figure = Field(Run, 1);
    const std::string param = Field(Run, 2);
    const std::string area = Field(Run, 3);
    const double x1 = Length(Run, 4, "図面の位置"), y1 = Length(Run, 5, "図面の位置"), x2 = Length(Run, 6, "図面の位置"),
                 y2 = Length(Run, 7, "図面の位置");
    // 0 is a plan, 1 an elevation and 2 a stress diagram. A stress diagram takes its name from the
    // area field and keeps param as text; n only proves that it is an integer.
    uint8_t kind = 2;
    std::string name;
    if (figure == "応力図") {
        name = area;
        ::Integer n = 0;
        if (!TryStrToInt(param, n)) throw ETemplateRecordError("応力図の番号が整数ではありません");
    } else {
        const TFigureChoice f = FindFigure(Run, figure);
        // The page stores the pattern by name; the index is looked up only to check that the
        // pattern still exists and to note it if not.
        if (!f.Found || f.Pattern.empty() || ChosenPatternIndex(Run, f) < 0) return;
        name = f.Pattern;
        kind = f.Elevation ? 1 : 0;
    }
    double y0 = Run.CurY;
    // A stress diagram is laid at the current line without advancing, so later records start at
    // the same height.
    if (kind != 2) y0 = PlaceAtCurrentLine(Run, y2 - y1);
    const TPageFrame r{{Run.LeftX + x1, y0 - (y2 - y1)}, {Run.LeftX + x2, y0 + y1}};
    // Exactly one of the two frames is filled, with its flag set to 1; the other stays empty with
    // flag 0. Stress diagrams always use the first.
    const bool drawing = kind == 2 || area == "図面";
    Run.Window.Page.Zumens.Add(name, param, kind, drawing ? 1 : 0, drawing ? 0 : 1, drawing ? r : TPageFrame{},
                               drawing ? TPageFrame{} : r);
}

void RenderFigureRecord(TemplateRunState& Run) { DrawExplanatoryFigure(Run); }
