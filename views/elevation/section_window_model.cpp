/*
 * Holds the elevation window's state and turns commands into changes and drawing. Menu picks and
 * events wait in a queue that DrainPosted works off; a command code is looked up for its element
 * kind and handler family, and the handler's result code decides whether input is reset, an undo
 * state pushed, the mark list reread and the view repainted. DrawNow paints background, paper,
 * frame and elevation and refills the line lists that snapping and picking read. Three pattern
 * environments are held, with fPatterns the working copy of the current one. DrawForReport borrows
 * the same state for another canvas.
 */
#include "views/elevation/section_window_model.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "core/keisan/keisan_example.h"
#include "core/settings/environment_globals.h"
#include "core/settings/feature_switches.h"
#include "core/shapes/figures.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "core/settings/section_view_settings.h"
#include "core/operations/step_fields.h"
#include "geometry/ex_canvas.h"
#include "geometry/paint_box.h"
#include "geometry/tolerance.h"
#include "model/generation/ventilation_battens.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/plan_core_lists.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "views/elevation/elevation_geometry.h"
#include "views/elevation/extent_canvas.h"
#include "platform/service_seams.h"

// Width and height in millimetres. A paper number is the position in this table plus one and is
// stored with the project, so reordering the entries would change the paper of existing projects.
const std::array<TSectionPaper, 24> SectionPapers = {{
    {"A0横", 1189, 841}, {"A0縦", 841, 1189}, {"A1横", 841, 594}, {"A1縦", 594, 841}, {"A2横", 594, 420},
    {"A2縦", 420, 594},  {"A3横", 420, 297},  {"A3縦", 297, 420}, {"A4横", 297, 210}, {"A4縦", 210, 297},
    {"A5横", 210, 149},  {"A5縦", 149, 210},  {"B0横", 1456, 1030}, {"B0縦", 1030, 1456}, {"B1横", 1030, 728},
    {"B1縦", 728, 1030}, {"B2横", 728, 515},  {"B2縦", 515, 728}, {"B3横", 515, 364}, {"B3縦", 364, 515},
    {"B4横", 364, 257},  {"B4縦", 257, 364},  {"B5横", 257, 182}, {"B5縦", 182, 257},
}};

const std::array<const char*, 16> SectionScaleTexts = {"1",  "10", "20", "30",  "40",  "50",  "60",  "70",
                                                       "80", "90", "100", "150", "200", "300", "400", "500"};

namespace {

// Not owned and possibly null; the callers here test it, and without a host undo, refresh and the
// keeping of settings simply do not happen.
ISectionWindowHost* gHost = nullptr;

struct TSectionCommand {
    uint8_t Kind;
    const char* Family;  // nullptr: no handler in this window
};

// Built on the first call and constant afterwards. A code entered twice keeps the later entry.
// Codes with a null family are still known to the window, so they can become the current command
// with a proper element kind, but CommandDispatch finds nothing to run for them.
const std::map<Word, TSectionCommand>& CommandTable() {
    static const std::map<Word, TSectionCommand> table = [] {
        std::map<Word, TSectionCommand> t;
        auto add = [&](std::initializer_list<Word> codes, uint8_t kind, const char* family) {
            for (Word c : codes) t[c] = {kind, family};
        };
        add({cOpTmpl_Ofs}, 0, "SecCmd_TempLineOffset");
        add({cOpTmpl_Del, cOpDtld_Del}, 0, "SecCmd_Delete");
        add({cOpDtld_Inp}, 0, "SecCmd_DimensionInput");
        add({cOpDtld_Chg, cOpDtld_DistChg}, 0, "SecCmd_TextChange");
        add({cOpBuzaiSelect}, 0, nullptr);
        add({cOpMoji_Inp}, 81, "SecCmd_TextInput");
        add({cOpMoji_Inp1}, 81, "SecCmd_TextInput1");
        add({cOpMoji_Mov}, 81, "SecCmd_TextMove");
        add({cOpMoji_Chg}, 81, "SecCmd_TextChange");
        add({cOpMoji_Del}, 81, "SecCmd_Delete");
        add({cOpFlplGohan_Del}, 134, "SecCmd_Delete");
        add({cOpWallDanNet_Del}, 133, "SecCmd_Delete");
        add({cOpOutTyo_Chg}, 156, "SecCmd_OutTyoChange");
        add({cOpWallGohan_Plus}, 134, "SecCmd_WallPlywoodCompose");
        add({cOpWallGohan_Div}, 134, "SecCmd_WallPlywoodDivide");
        add({cOpWallGohan_Edge}, 134, "SecCmd_WallPlywoodEdge");
        add({cOpHojoLine_Inp}, 138, "SecCmd_AnnotationInput");
        add({cOpHojoLine_Ofs, cOpHojoLine_Chg, cOpHojoLine_Mov, cOpHojoData_OfsL}, 138, "SecCmd_AnnotationEdit");
        add({cOpHojoLine_Del}, 138, "SecCmd_Delete");
        add({cOpHojoRect_Inp}, 139, "SecCmd_AnnotationInput");
        add({cOpHojoRect_Ofs, cOpHojoRect_Chg, cOpHojoRect_Mov}, 139, "SecCmd_AnnotationEdit");
        add({cOpHojoRect_Del}, 139, "SecCmd_Delete");
        add({cOpHojoCircle_Inp}, 140, "SecCmd_AnnotationInput");
        add({cOpHojoCircle_Ofs, cOpHojoCircle_Chg, cOpHojoCircle_Mov}, 140, "SecCmd_AnnotationEdit");
        add({cOpHojoCircle_Del}, 140, "SecCmd_Delete");
        add({cOpWallShitaji_Chg, cOpWallShitaji_Del}, 109, "SecCmd_WallUnderlayEdit");
        add({cOpTsuukiSo_Ofs, cOpTsuukiSo_Dtl, cOpTsuukiSo_Edge, cOpTsuukiSo_Del}, 0, "SecCmd_VentLayerEdit");
        add({cOpWallKumitate_One, cOpPWWall_Auto2, cOpPWWall_ND, cOpPWWaku_PitCng}, 3, nullptr);
        add({cOpMabaUk_Dtl, cOpMabaUk_Edge, cOpMabaUk_Del, cOpMabaUk_ChgA}, 118, nullptr);
        add({cOpMaba_Ofs, cOpMaba_Dtl, cOpMaba_Move, cOpMaba_Edge, cOpMaba_EdgeClr, cOpMaba_Del, cOpMaba_ChgA}, 125,
            nullptr);
        add({cOpMagu_Edge}, 129, nullptr);
        add({cOpMdai_Edge}, 128, nullptr);
        add({cOpOpen_Dtl, cOpOpen_Del}, 9, nullptr);
        // 527 is left out of the range, so SectionCommandOf does not know that code.
        for (Word c = 520; c <= 532; ++c)
            if (c != 527) t[c] = {135, nullptr};
        for (Word c = 533; c <= 538; ++c) t[c] = {136, nullptr};
        for (Word c = 539; c <= 542; ++c) t[c] = {137, nullptr};
        return t;
    }();
    return table;
}

// A local static exists from its first use, so handlers can be installed at start-up whatever the
// order in which global objects are initialised.
std::map<std::string, TSectionCommandHandler>& Handlers() {
    static std::map<std::string, TSectionCommandHandler> h;
    return h;
}

const char* ElementKindName(uint8_t Kind) {
    switch (Kind) {
        case kKindGrid: return "通り芯";
        case kKindWall: return "壁";
        case kKindOpening: return "開口";
        case kKindNoteText: return "記入文字";
        case kKindHagara: return "羽柄枠材";
        case kKindMabashiraUke: return "間柱受材";
        case kKindMabashira: return "間柱";
        case kKindMadodai: return "窓台";
        case kKindMadoMagusa: return "窓まぐさ";
        case kKindDanNet: return "断熱材";
        case kKindGohan: return "面材";
        case kKindWallFrame: return "壁枠材";
        case kKindWallBoard: return "壁面材";
        case kKindWallInsulation: return "壁断熱材";
        case kKindNoteLine: return "記入線";
        case kKindNoteRect: return "記入矩形";
        case kKindNoteCircle: return "記入円";
        case kKindDesumiChosei: return "出隅調整材";
        default: return "";
    }
}

bool In(Word C, std::initializer_list<Word> L) {
    for (Word x : L)
        if (x == C) return true;
    return false;
}

// Cut to N bytes, never inside a double-byte character.
std::string CutBytes(const std::string& S, size_t N) {
    size_t p = 0;
    while (p < S.size()) {
        const unsigned char c = static_cast<unsigned char>(S[p]);
        // A lead byte counts two bytes with its successor; as the last byte of the string it
        // counts one. With N = 4, one single-byte and two double-byte characters give 1 + 2 = 3
        // bytes, since the next step would reach 5.
        const size_t n = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && p + 1 < S.size() ? 2 : 1;
        if (p + n > N) break;
        p += n;
    }
    return S.substr(0, p);
}

// Env is also the value of fStructMode and must be 0 to 2, as it indexes the names unchecked.
std::string EnvFile(int Env) {
    static const char* names[3] = {"作図環境.ini", "作図環境_許容.ini", "作図環境_壁量.ini"};
    return IncludeTrailingPathDelimiter(gMastDir) + names[Env];
}

const TSectionPaper& PaperOf(int32_t No) {
    // Paper numbers outside the table fall back to the default paper, so callers always get a
    // usable size.
    if (No < 1 || No > 24) return SectionPapers[cSectionDefaultPaperNo - 1];
    return SectionPapers[static_cast<size_t>(No - 1)];
}

}  // namespace

ISectionWindowHost* SectionWindowHost() { return gHost; }
void SetSectionWindowHost(ISectionWindowHost* Host) { NoteSeam("SectionWindowHost", Host != nullptr); gHost = Host; }

double SectionHalfModule() {
    const ISectionWindowHost* host = SectionWindowHost();
    const double m = host ? host->GridModule() : 91000;
    const double q = m / 2;
    const double r = std::round(q);
    // Rounding catches a quotient that lies a hair under a whole number: 45499.999999999993
    // becomes 45500, where cutting alone would give 45499. A true fraction is cut, so a module of
    // 90901 gives 45450.
    return std::fabs(q - r) < 1e-11 ? r : std::trunc(q);
}

// Returns true with an empty Family for a command that is known but has no handler here. When it
// returns false, both outputs are left as they were.
bool SectionCommandOf(TOpeType Code, uint8_t& ElementKind, std::string& Family) {
    auto it = CommandTable().find(Code);
    if (it == CommandTable().end()) return false;
    ElementKind = it->second.Kind;
    Family = it->second.Family ? it->second.Family : "";
    return true;
}

void InstallSectionCommand(const std::string& Family, TSectionCommandHandler Handler) {
    // A second handler under the same family replaces the first. Families are matched by the exact
    // text used in CommandTable.
    Handlers()[Family] = std::move(Handler);
}
void UninstallSectionCommand(const std::string& Family) { Handlers().erase(Family); }

std::string SectionMenuCaption(std::string_view Caption) {
    // The blanket replacement also hits the word 断面算定, which must keep its wording, so the next
    // line turns that one back.
    std::string s = StringReplace(Caption, "断面", "立面", rfReplaceAll);
    if (s.find("立面算定") != std::string::npos) s = StringReplace(s, "立面算定", "断面算定", rfReplaceAll);
    return s;
}

// ------------------------------------------------------------------ window

TSectionWindowModel::TSectionWindowModel(BuildingModel& Building, TKeisanMain* Results, TQPaintBox& Box,
                                         TExCanvas& Canvas)
    : fBuilding(Building),
      fResults(Results),
      fBox(Box),
      fCanvas(Canvas),
      fInp(std::make_unique<TInpVar>(Box.Canvas(), &Box)),
      fTitleFig(std::make_unique<TFigVar>()),
      fPatterns(std::make_unique<TDrawPtnListD>()) {
    // The environments are used without null checks in the pattern methods below, so the three
    // lists are created before anything can ask for them.
    for (auto& e : fEnv) e = std::make_unique<TDrawPtnListD>();
    // These two widths are also the limits at which MouseWheel stops zooming.
    fBox.SetMinW(300);
    fBox.SetMaxW(1000000000);
    fBox.JWZoom2On = true;
    FillSectionElementRows();
    Caption = BuildCaption();
}

TSectionWindowModel::~TSectionWindowModel() = default;

// World units per millimetre of paper: the text holds the scale's denominator and a millimetre has
// 100 units, so "50" gives 5000. Anything below 1 or not finite counts as 1:1, which lets callers
// divide by the result.
double TSectionWindowModel::GetScale() const {
    const double s = static_cast<double>(StrToFloatLoose(ScaleText)) * 100;
    return s < 100 || !std::isfinite(s) ? 100 : s;
}
double TSectionWindowModel::GetOffsetX() const { return static_cast<double>(StrToFloatLoose(OffsetXText)); }
double TSectionWindowModel::GetOffsetY() const { return static_cast<double>(StrToFloatLoose(OffsetYText)); }

Integer TSectionWindowModel::GetPatternId() const { return fPatterns->Pattern(fPatternIndex).ID; }

bool TSectionWindowModel::GetChosenMark(int32_t& Index) const {
    Index = -1;
    // The mark is looked up by its ID because the list item is a copy: the model's list may have
    // been sorted, or the mark deleted, since MarkItems was filled. A deleted mark gives -1 and
    // false.
    if (MarkItemIndex >= 0 && MarkItemIndex < static_cast<int32_t>(MarkItems.size()))
        Index = Building().CoreLists.Danmen->IndexOfID(MarkItems[static_cast<size_t>(MarkItemIndex)].Id);
    return Index >= 0;
}

int32_t TSectionWindowModel::GetMarkIndex() const {
    int32_t i;
    GetChosenMark(i);
    return i;
}

// Without a chosen mark the angle is 0, the same as for a mark running along X; callers that must
// tell the two apart ask GetMarkIndex.
double TSectionWindowModel::GetMarkAngle() const {
    const TDanmen* m = SectionMarkAt(Building(), GetMarkIndex());
    return m ? Pt_Angle(m->X1, m->Y1, m->X2, m->Y2) : 0;
}

Byte TSectionWindowModel::GetDirClass() const {
    // Angles are in tenths of a degree, and the remainder by 1800 drops the sense of the mark: 900
    // and 2700 both give class 1, 0 and 1800 give class 2, and a slanted mark gives 0.
    const int32_t a = RadToDeg10(GetMarkAngle()) % 1800;
    if (a == 900) return 1;
    if (a == 0) return 2;
    return 0;
}

void TSectionWindowModel::SetContinuousEnabled(bool Enabled) {
    ContinuousEnabled = Enabled;
    Changed();
}

// Searches the lines recorded by the last drawing, so the result is as old as that drawing and
// there is nothing to snap to before the first one.
bool TSectionWindowModel::SnapToDrawing(const TPoint2D& P, double& X, double& Y, double Dist) const {
    return ElevDrawnLines.SnapNear(true, X, Y, P.X, P.Y, Dist);
}

bool TSectionWindowModel::PickDrawnSegment(const TPoint2D& P, TSegment2D& Seg, double Dist) const {
    int32_t i;
    // When no line lies within Dist, Seg is left unchanged.
    if (!ElevPickLines.FindNear(i, P.X, P.Y, Dist)) return false;
    const TLine3D l = ElevPickLines.Item(i);
    Seg = {{l.P1.X, l.P1.Y}, {l.P2.X, l.P2.Y}};
    return true;
}

void TSectionWindowModel::GetDrawPattern(Word Kind, TDrawPtnParam& Param) const {
    fPatterns->GetParam(fPatternIndex, Kind, Param);
}

// Collects what the drawing routines need from the window. Without a mark, the mark fields and the
// two angles keep the values Param came with.
void TSectionWindowModel::FillDrawParam(TElevDrawParam& Param) const {
    Param.PaintBox = &fBox;
    Param.Building = &Building();
    Param.Results = fResults;
    Param.Scale = GetScale();
    Param.ReportMode = 0;
    for (int i = 0; i < 4; ++i) Param.WorldRect[i] = fBox.GetWorldRect(i);
    Param.PixelRight = fBox.GetPixelRect(2);
    Param.PixelBottom = fBox.GetPixelRect(3);
    Param.MarkIndex = GetMarkIndex();
    Param.DirClass = GetDirClass();
    Param.PatternId = GetPatternId();
    if (const TDanmen* m = SectionMarkAt(ElevBuilding(Param), Param.MarkIndex)) {
        Param.Mark.ID = m->ID;
        Param.Mark.Kind = m->Kind;
        Param.Mark.X1 = m->X1;
        Param.Mark.Y1 = m->Y1;
        Param.Mark.X2 = m->X2;
        Param.Mark.Y2 = m->Y2;
        Param.Mark.Lower = m->Lower;
        Param.Mark.Upper = m->Upper;
        Param.Mark.Name = m->Name;
        Param.AngleForward = Pt_Angle(m->X1, m->Y1, m->X2, m->Y2);
        Param.AngleBackward = Pt_Angle(m->X2, m->Y2, m->X1, m->Y1);
    }
    // The function holds this model's address and reads the pattern chosen at the time of the
    // call, so Param must not outlive the model.
    Param.PatternOf = [this](Word Kind, TDrawPtnParam& P) { GetDrawPattern(Kind, P); };
}

// The inverse of GetScale: 5000 is stored as the text "50". The values live as texts, and the
// getters parse them anew at each call.
void TSectionWindowModel::SetScale(double X) { ScaleText = FloatToStrTrim(static_cast<Extended>(X) / 100); }
void TSectionWindowModel::SetOffsetX(double X) { OffsetXText = FloatToStrTrim(X); }
void TSectionWindowModel::SetOffsetY(double X) { OffsetYText = FloatToStrTrim(X); }
void TSectionWindowModel::SetPaperNo(int32_t N) {
    // A stored number outside the table would leave no paper at all.
    PaperIndex = N >= 1 && N <= 24 ? N - 1 : cSectionDefaultPaperNo - 1;
}

void TSectionWindowModel::Initialise(int32_t StructMode) {
    // The mode is set before the patterns are loaded, because LoadPatternEnvironments works on the
    // environment it points to. A value outside 0 to 2 becomes 2.
    fStructMode = StructMode >= 0 && StructMode <= 2 ? StructMode : 2;
    LoadPatternEnvironments(true);
    SelectEnvironment();
    LoadSettings(true);
    // Set after LoadSettings, which reads paper, scale and offsets only while this is still false.
    Created = true;
    Changed();
}

// Chooses the list item with the ID of the mark at that model index. An invalid index is ignored,
// and a mark that is not in the list leaves the choice as it was. The view is not repainted here.
void TSectionWindowModel::SelectMarkByIndex(int32_t MarkIndex) {
    if (MarkIndex == -1) return;
    const TDanmen* m = SectionMarkAt(Building(), MarkIndex);
    if (!m) return;
    for (size_t i = 0; i < MarkItems.size(); ++i)
        if (MarkItems[i].Id == m->ID) {
            MarkItemIndex = static_cast<int32_t>(i);
            break;
        }
    Changed();
}

// The form in which the settings are stored: paper 7 becomes 6 and a scale of 5000 becomes 50.
// Scale and offsets are rounded to whole numbers, so a fraction typed in the window is not kept.
TSectionViewSettings TSectionWindowModel::CurrentViewSettings() const {
    TSectionViewSettings s;
    s.Paper = GetPaperNo() - 1;
    s.Scale = static_cast<Integer>(Round(GetScale() / 100));
    s.OffsetX = static_cast<Integer>(Round(GetOffsetX()));
    s.OffsetY = static_cast<Integer>(Round(GetOffsetY()));
    return s;
}

// Rereads the project's settings, the drawing frame and the mark list. It runs at opening, after
// model changes, for a report and when the chosen mark has vanished; Fit also zooms to the paper.
void TSectionWindowModel::LoadSettings(bool Fit) {
    TDataWorkFile settings;
    settings.Read(gDataDir);
    TList_TDanmen& marks = *Building().CoreLists.Danmen;
    marks.DescX = settings.Naming.XAllocation != 0;
    marks.DescY = settings.Naming.YAllocation != 0;
    // Paper, scale and offsets are taken over the first time only, since a later call would
    // overwrite what was typed in the window. Settings the host keeps for the next save are asked
    // for after the file's values, so that they win.
    if (!Created) {
        TSectionViewSettings v{settings.PaperSizeDan, settings.ScaleSizeDan, settings.OffsetXDan, settings.OffsetYDan};
        if (gHost) gHost->KeptSectionView(v);
        SetPaperNo(v.Paper + 1);
        SetScale(static_cast<double>(v.Scale) * 100);
        SetOffsetX(v.OffsetX);
        SetOffsetY(v.OffsetY);
    }
    fTitleVars.Clear();
    // The frame file is named by the project: read only a DXF, through the
    // bounded reader, and leave the frame empty when it cannot be read.
    try {
        const std::string path = ExpandPathMacros(StringReplace(settings.FilePath_Dan, "\\", "/", rfReplaceAll));
        if (!path.empty() && LowerCase(ExtractFileExt(path)) == ".dxf" && FileExists(path))
            fTitleFig->LoadFromFile(path);
        else
            fTitleFig->Unload();
    } catch (const Exception&) {
        fTitleFig->Unload();
    }
    if (Fit) FitPaper(false);
    marks.SortViews();
    // The chosen mark is remembered by ID, not by position, because the list is rebuilt in sorted
    // order. If the ID is gone, the first mark is chosen; with no marks at all the index stays -1.
    const Integer keep = MarkItemIndex >= 0 && MarkItemIndex < static_cast<int32_t>(MarkItems.size())
                             ? MarkItems[static_cast<size_t>(MarkItemIndex)].Id
                             : -1;
    MarkItems.clear();
    MarkItemIndex = -1;
    for (int i = 0; i < marks.Count(); ++i) {
        const TDanmen* d = marks.GetItem(i);
        if (d->Side != 0) continue;  // framing marks only
        MarkItems.push_back({d->Name.str(), d->ID});
    }
    if (!MarkItems.empty()) {
        MarkItemIndex = 0;
        for (size_t i = 0; i < MarkItems.size(); ++i)
            if (MarkItems[i].Id == keep) MarkItemIndex = static_cast<int32_t>(i);
    }
    ShowPromptText();
    Changed();
}

// Sets or clears the bit 1024 on dimensions, texts, auxiliary figures and temporary lines,
// according to whether their pattern set contains the current pattern. It also clears the wall
// items' shown bit.
void TSectionWindowModel::MarkAnnotations() {
    const Integer P = GetPatternId();
    // A pattern set holds one bit per pattern ID: the value 5 contains patterns 0 and 2. IDs
    // outside 0 to 31 are refused because shifting a 32-bit value by them is undefined.
    auto holds = [P](Integer Set) { return P >= 0 && P < 32 && (static_cast<uint32_t>(Set) >> P & 1u); };
    auto show = [](Integer& Flags, bool On) {
        if (On) Flags |= 1024;
        else Flags &= ~1024;
    };
    TList_Dimensions& dims = *Building().CoreLists.Dimensions;
    for (int i = 0; i < dims.Count(); ++i) {
        TDimensions* d = dims.GetItem(i);
        if (d->Kind == kDimensionKindElevation) show(d->Flags, holds(d->Layers));
    }
    {
        auto& texts = Building().Annotations;
        for (Integer i = 1; i <= texts.Count(); ++i) {
            // This list counts from 1, and r is a copy, so the changed record has to be written
            // back. The same holds for Hagara below; the object lists count from 0 and are changed
            // in place.
            TAnnotationRec r = texts[i];
            if (r.Attr9 != 1) continue;  // view byte: elevation texts only
            Integer flags = static_cast<Integer>(r.Flags);
            show(flags, holds(r.Attr5));
            r.Flags = static_cast<Cardinal>(flags);
            texts[i] = r;
        }
    }
    TModelObjects& lists = Building().Lists;
    for (int32_t i = 0; i < lists.HojoData.Count(); ++i) {
        THojoData& h = lists.HojoData.GetItem(i);
        if (h.Window == 1) show(h.Flags, holds(h.PatternSet));
    }
    const TDanmen* mark = SectionMarkAt(Building(), GetMarkIndex());
    for (int32_t i = 0; i < lists.KariLine.Count(); ++i) {
        TKariLine& k = lists.KariLine.GetItem(i);
        // Temporary lines belong to one mark and show only in that mark's elevation, and in none
        // while no mark is chosen.
        show(k.Flags, mark && holds(k.PatternSet) && k.Section == mark->ID);
    }
    // Nothing drawn so far marks wall items as shown in this elevation.
    constexpr Integer cShownInElevation = 16777216;
    BuildingModel& m = Building();
    for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
        THagaraRec r = m.Hagara[i];
        r.Flags &= ~static_cast<Cardinal>(cShownInElevation);
        m.Hagara[i] = r;
    }
    for (int32_t i = 0; i < lists.Gohan.Count(); ++i) lists.Gohan.GetItem(i).Flags &= ~cShownInElevation;
    for (int32_t i = 0; i < lists.DanNet.Count(); ++i) lists.DanNet.GetItem(i).Flags &= ~cShownInElevation;
    for (int32_t i = 0; i < lists.TsuukiSo.Count(); ++i) lists.TsuukiSo.GetItem(i).Flags &= ~cShownInElevation;
}

void TSectionWindowModel::Redraw() {
    // With a repaint callback the drawing is left to the window, which is expected to come back to
    // DrawNow; without one it is done at once.
    if (RequestRepaint) RequestRepaint();
    else DrawNow();
}

void TSectionWindowModel::DrawNow() {
    // While redrawing is suspended nothing is painted, and the line lists and extents keep their
    // last state.
    if (gRedrawSuspend > 0) return;
    // Background.
    const double wx1 = fBox.GetWorldRect(0), wy1 = fBox.GetWorldRect(1), wx2 = fBox.GetWorldRect(2),
                 wy2 = fBox.GetWorldRect(3);
    if (TBrush* b = fCanvas.GetBrush()) {
        b->SetStyle(bsSolid);
        b->SetColor(gEnvColors[cColRowBackground]);
    }
    if (TPen* p = fCanvas.GetPen()) {
        p->SetColor(gEnvColors[cColRowBackground]);
        p->SetStyle(psSolid);
        p->SetMode(pmCopy);
        p->SetWidth(1);
    }
    // Fills the whole visible area with the background colour. The brush is cleared right after,
    // so later closed shapes do not paint over what lies beneath them.
    fCanvas.Rectangle(wx1, wy1, wx2, wy2);
    if (TBrush* b = fCanvas.GetBrush()) b->SetStyle(bsClear);

    // Paper outline.
    const double s = GetScale();
    const TSectionPaper& paper = PaperOf(GetPaperNo());
    // The offsets say how far the world origin lies inside the paper, in paper millimetres. At
    // scale 5000 an offset of 50 puts the left edge at -250000, and a width of 420 puts the right
    // edge at 2100000 - 250000 = 1850000.
    const double L = -static_cast<double>(RoundHalfUp(s * GetOffsetX()));
    const double B = -static_cast<double>(RoundHalfUp(s * GetOffsetY()));
    const double R = static_cast<double>(RoundHalfUp(s * paper.Width + L));
    const double T = static_cast<double>(RoundHalfUp(s * paper.Height + B));
    if (TPen* p = fCanvas.GetPen()) {
        p->SetColor(clBlue);
        p->SetStyle(psDot);
        p->SetMode(pmCopy);
    }
    const TPoint2D outline[5] = {{L, B}, {R, B}, {R, T}, {L, T}, {L, B}};
    for (int i = 0; i < 4; ++i) fCanvas.Line(outline[i].X, outline[i].Y, outline[i + 1].X, outline[i + 1].Y);
    if (TPen* p = fCanvas.GetPen()) p->SetStyle(psSolid);

    // Drawing frame and title block.
    PrepareTitleBlock();
    if (fTitleFig->Records->Count() > 0) {
        fTitleFig->SetScale(1.0 / s);
        fTitleFig->SetX(L);
        fTitleFig->SetY(B);
        if (TPen* p = fCanvas.GetPen()) p->SetColor(clBlack);
        fTitleFig->DrawOn(fCanvas);
    }

    int32_t index;
    if (GetChosenMark(index)) {
        // Must come before the drawing: it clears the shown bits of the wall items, and the
        // drawing sets them again for what it shows.
        MarkAnnotations();
        TElevDrawParam param;
        FillDrawParam(param);
        // The paint registers the report's example figures afresh.
        gKeisanExample.Clear();
        DrawElevation(fCanvas, param, &ElevDrawnLines, &ElevPickLines);
        gKeisanExample.DeleteUnnamed();
        if (ElevDrawnLines.Count() == 0) {
            // With nothing drawn, the minimum is set above the maximum, the mark of an empty
            // extent.
            ExtentMin = {2147483647, 2147483647};
            ExtentMax = {-2147483647, -2147483647};
        } else {
            const TLine3D f = ElevDrawnLines.Item(0);
            ExtentMin = {std::min(f.P1.X, f.P2.X), std::min(f.P1.Y, f.P2.Y)};
            ExtentMax = {std::max(f.P1.X, f.P2.X), std::max(f.P1.Y, f.P2.Y)};
            for (int32_t i = 0; i < ElevDrawnLines.Count(); ++i) {
                // Lines tagged -2 do not widen the extent, which FitPaper uses to centre the
                // drawing on the paper.
                if (ElevDrawnLines.Tag(i) == -2) continue;
                const TLine3D l = ElevDrawnLines.Item(i);
                for (const TPoint3D& q : {l.P1, l.P2}) {
                    if (LessEps(q.X, ExtentMin.X, 1e-4)) ExtentMin.X = q.X;
                    if (LessEps(q.Y, ExtentMin.Y, 1e-4)) ExtentMin.Y = q.Y;
                    if (GreaterEps(q.X, ExtentMax.X, 1e-4)) ExtentMax.X = q.X;
                    if (GreaterEps(q.Y, ExtentMax.Y, 1e-4)) ExtentMax.Y = q.Y;
                }
            }
        }
    }
    const std::string c = BuildCaption();
    // Painting happens often, so the window is told only when the caption really differs.
    if (c != Caption) {
        Caption = c;
        Changed();
    }
}

// Zooms the box so that the whole paper is visible with a pixel margin. With Centre it first
// recomputes the offsets from the extent of the last drawing.
void TSectionWindowModel::FitPaper(bool Centre) {
    const double s = GetScale();
    const TSectionPaper& paper = PaperOf(GetPaperNo());
    const double W = paper.Width, H = paper.Height;
    if (Centre) {
        const double w = ExtentMax.X - ExtentMin.X, h = ExtentMax.Y - ExtentMin.Y;
        // Half the free width in paper millimetres, less the drawing's own start. At scale 5000 on
        // 420 mm, a drawing from 50000 to 1050000 leaves (2100000 - 1000000) / 2 / 5000 = 110,
        // less 10 for its start, so the offset is 100.
        SetOffsetX(Round(((s * W - std::fabs(w)) / 2) / s) - Round(ExtentMin.X / s));
        SetOffsetY(Round(((s * H - std::fabs(h)) / 2) / s) - Round(ExtentMin.Y / s));
    }
    const double L = -s * GetOffsetX(), B = -s * GetOffsetY();
    const double R = s * W + L, T = s * H + B;
    const double margin = gEnvSettings.ViewMarginPx;
    const double PW = fBox.GetPixelRect(2) - 2 * margin, PH = fBox.GetPixelRect(3) - 2 * margin;
    if (PW > 0 && PH > 0) {
        // f is world units per pixel for the side that limits the view. For 800 by 400 pixels and
        // a paper of 2100000 by 1485000, 0.5 is less than 0.707, so the height decides and f =
        // 1485000 / 400 = 3712.5. The margin is widened by the same factor.
        const double f = LessEps(PH / PW, (T - B) / (R - L), 1e-4) ? (T - B) / PH : (R - L) / PW;
        const double m = margin * f;
        fBox.ZoomToWorldRect(true, L - m, B - m, R + m, T + m);
    }
    // Needs the new zoom, so it follows it: the search distance is the millimetre setting or the
    // pixel setting in world units, whichever is larger.
    gEnvSettings.SectionSearchDist = std::max(gEnvSettings.PickDistMm, gEnvSettings.PickDistPx * fBox.Scale());
    Changed();
}

// The plan is refreshed first, then the mark list is reread. The view is not refitted, so the
// user's zoom survives an edit.
void TSectionWindowModel::AfterModelChange() {
    if (gHost) gHost->RefreshAfterChange();
    LoadSettings(false);
}

// Overwrites the working patterns without saving them and goes back to the first pattern. Whoever
// switches the environment has to write fPatterns back beforehand.
void TSectionWindowModel::SelectEnvironment() {
    fPatterns->Assign(*fEnv[static_cast<size_t>(fStructMode)]);
    fPatterns->FillNames(PatternNames);
    fPatternIndex = 0;
    FillElementList();
}

void TSectionWindowModel::LoadPatternEnvironments(bool Initial) {
    // The working copy is stored first, so an environment without a file keeps its present state
    // instead of falling back to an older one. Files that exist are then loaded over it.
    fEnv[static_cast<size_t>(fStructMode)]->Assign(*fPatterns);
    for (int e = 0; e < 3; ++e) {
        const std::string file = EnvFile(e);
        if (FileExists(file)) fEnv[static_cast<size_t>(e)]->Load(Initial ? 1 : 0, file);
    }
    fPatterns->Assign(*fEnv[static_cast<size_t>(fStructMode)]);
    fPatterns->FillNames(PatternNames);
    FillElementList();
}

void TSectionWindowModel::ReloadPatterns() {
    LoadPatternEnvironments(false);
    Changed();
}

std::string TSectionWindowModel::BuildCaption() const {
    std::string face;
    if (GetMarkIndex() >= 0) {
        // Tenths of a degree of the mark's line, in quarters centred on the axes: 900 reads as the
        // east face, 1800 north, 2700 west. The last branch takes both ends of the circle, below
        // 450 and from 3150 up.
        const int32_t a = RadToDeg10(GetMarkAngle());
        if (a >= 450 && a < 1350) face = " 東面";
        else if (a >= 1350 && a < 2250) face = " 北面";
        else if (a >= 2250 && a < 3150) face = " 西面";
        else face = " 南面";
    }
    return "ぬぺらく壁量 - " + GetProjectName() + " <" + "立面" + "図" + face + ">";
}

void TSectionWindowModel::PrepareTitleBlock() {
    fTitleVars.Clear();
    if (gHost) gHost->FillTitleVars(fTitleVars);
    const std::string name =
        MarkItemIndex >= 0 && MarkItemIndex < static_cast<int32_t>(MarkItems.size()) ? MarkItems[static_cast<size_t>(MarkItemIndex)].Name : "";
    // Set after the host has filled in its values, so that the name and scale come from this
    // window. Without a chosen mark the name is empty.
    fTitleVars.SetValue("?図面名", name);
    fTitleVars.SetValue("?縮尺", FloatToStrTrim(static_cast<Extended>(GetScale()) / 100));
    fTitleFig->SetVariables(&fTitleVars);
}

// Hands changed paper settings to the host when the window loses focus. They are compared with
// those already kept, or else with the project's file, because keeping them marks the project
// modified and an unchanged view must not do that.
void TSectionWindowModel::Deactivated() {
    if (gDataDir.empty()) return;
    const TSectionViewSettings now = CurrentViewSettings();
    TSectionViewSettings before;
    if (!gHost || !gHost->KeptSectionView(before)) {
        TDataWorkFile settings;
        settings.Read(gDataDir);
        before = {settings.PaperSizeDan, settings.ScaleSizeDan, settings.OffsetXDan, settings.OffsetYDan};
    }
    if (now != before && gHost) gHost->KeepSectionView(now);
}

void TSectionWindowModel::Activated() {
    UpdateUndoButtons();
    // An item is chosen but its mark is no longer in the model, for instance after a deletion in
    // the plan, so the list is rebuilt and refitted.
    if (MarkItemIndex >= 0 && GetMarkIndex() < 0) {
        LoadSettings(true);
        Redraw();
    }
}

// Exchanging the ends turns the mark's angle by 180 degrees, so the elevation is seen from the
// other side: an east face becomes a west face, and the caption follows at the next paint.
void TSectionWindowModel::SwapMarkEnds() {
    TDanmen* m = SectionMarkAt(Building(), GetMarkIndex());
    if (!m) return;
    std::swap(m->X1, m->X2);
    std::swap(m->Y1, m->Y2);
    // A change of the model like any other: undoable and saved.
    PushUndo();
    Redraw();
}

void TSectionWindowModel::OffsetsEdited() {
    FitPaper(false);
    Redraw();
}

void TSectionWindowModel::CentreDrawing() {
    fBox.SetDragMode(cQzNone);
    // Uses the extent recorded by the last DrawNow, so the drawing should have been painted
    // before.
    FitPaper(true);
    Redraw();
}

void TSectionWindowModel::MarkChosen(int32_t ItemIndex) {
    MarkItemIndex = ItemIndex;
    Redraw();
}

void TSectionWindowModel::ChoosePattern(int32_t Index) {
    if (Index < 0 || Index >= fPatterns->Count()) return;
    fPatternIndex = Index;
    // Which elements are enabled depends on the pattern, so the row numbers are given out again.
    FillElementList();
    if (fCurrentOp == cOpDtld_Inp) SetContinuousEnabled(false);
    Changed();
    Redraw();
}

// Draws one mark twice: a first pass collects its lines and text box, the report's paint box is
// zoomed to them, and a second pass draws at that zoom. The environment in use is put back at the
// end.
void TSectionWindowModel::DrawForReport(TExCanvas& Canvas, TQPaintBox& PaintBox, Byte StructMode, Byte PatternIndex,
                                        Byte ReportMode, int32_t MarkIndex) {
    const int32_t saved = fStructMode;
    // Stores the working patterns before fPatterns is lent to the report; the last lines of the
    // method restore them from here.
    fEnv[static_cast<size_t>(fStructMode)]->Assign(*fPatterns);
    fStructMode = StructMode <= 2 ? StructMode : 2;
    fPatterns->Assign(*fEnv[static_cast<size_t>(fStructMode)]);
    fPatternIndex = PatternIndex < 10 ? PatternIndex : 0;
    LoadSettings(true);
    ElevDrawnLines.Clear();
    FitPaper(false);
    // Looked up after LoadSettings, which sorts the marks, so MarkIndex counts in the sorted list.
    const TDanmen* mark = SectionMarkAt(Building(), MarkIndex);
    MarkItemIndex = -1;
    if (mark)
        for (size_t i = 0; i < MarkItems.size(); ++i)
            if (MarkItems[i].Name == mark->Name.str()) {
                MarkItemIndex = static_cast<int32_t>(i);
                break;
            }
    if (mark) {
        const TElevPatternOf of = [this](Word Kind, TDrawPtnParam& P) { GetDrawPattern(Kind, P); };
        TExtentCanvas measured(Canvas);
        DrawElevationForMark(Building(), fResults, measured, fBox, *mark, GetScale(), GetPatternId(), ReportMode != 0,
                             &ElevDrawnLines, of, nullptr);
        // Fit the report's paint box to what was drawn, the texts beside
        // the outermost lines included (or to the paper).
        double x1, y1, x2, y2;
        if (ElevDrawnLines.Count() > 0) {
            x1 = y1 = 1e300;
            x2 = y2 = -1e300;
            for (int32_t i = 0; i < ElevDrawnLines.Count(); ++i) {
                const TLine3D l = ElevDrawnLines.Item(i);
                for (const TPoint3D& q : {l.P1, l.P2}) {
                    x1 = std::min(x1, q.X);
                    y1 = std::min(y1, q.Y);
                    x2 = std::max(x2, q.X);
                    y2 = std::max(y2, q.Y);
                }
            }
            double t1, u1, t2, u2;
            if (measured.TextBox(t1, u1, t2, u2)) {
                x1 = std::min(x1, t1), y1 = std::min(y1, u1);
                x2 = std::max(x2, t2), y2 = std::max(y2, u2);
            }
        } else {
            // Nothing was drawn, so the paper rectangle is fitted instead, placed by the offsets
            // as in FitPaper.
            const double s = GetScale();
            const TSectionPaper& paper = PaperOf(GetPaperNo());
            x1 = -s * GetOffsetX();
            y1 = -s * GetOffsetY();
            x2 = s * paper.Width + x1;
            y2 = s * paper.Height + y1;
        }
        const double margin = gEnvSettings.ViewMarginPx;
        const double PW = (PaintBox.GetPixelRect(2) - PaintBox.GetPixelRect(0)) - 2 * margin;
        const double PH = (PaintBox.GetPixelRect(3) - PaintBox.GetPixelRect(1)) - 2 * margin;
        // Both sides must have a length, as each is a divisor or decides the zoom; for a figure
        // without width or height the paint box keeps its zoom.
        if (PW > 0 && PH > 0 && x2 > x1 && y2 > y1) {
            const double f = LessEps(PH / PW, (y2 - y1) / (x2 - x1), 1e-4) ? (y2 - y1) / PH : (x2 - x1) / PW;
            const double m = margin * f;
            PaintBox.ZoomToWorldRect(true, x1 - m, y1 - m, x2 + m, y2 + m);
        }
        // The final pass draws on the plain canvas and records no lines, so the list from the
        // first pass stays as measured.
        DrawElevationForMark(Building(), fResults, Canvas, PaintBox, *mark, GetScale(), GetPatternId(), ReportMode != 0, nullptr,
                             of, nullptr);
    }
    fStructMode = saved;
    fPatterns->Assign(*fEnv[static_cast<size_t>(saved)]);
    // From now on LoadSettings leaves paper, scale and offsets alone, also in a hidden model that
    // has not gone through Initialise.
    Created = true;
}

// False means that the cursor is outside the box and the wheel was not used. At a zoom limit the
// result is still true, though nothing changes.
bool TSectionWindowModel::MouseWheel(int32_t Delta, int32_t X, int32_t Y) {
    if (X < 1 || X >= fBox.Width() || Y < 1 || Y >= fBox.Height()) return false;
    const double visible = fBox.GetWorldRect(2) - fBox.GetWorldRect(0);
    double scale = fBox.Scale();
    // Part of a notch counts as a full one: 30 and 120 give one step, 121 gives two. Two steps
    // outwards multiply the world units per pixel by 1.21.
    const int steps = (std::abs(Delta) + 119) / 120;
    if (Delta < 0) {
        if (!(visible < fBox.MaxW())) return true;
        for (int i = 0; i < steps; ++i) scale *= 1.1;
    } else {
        if (!(visible > fBox.MinW())) return true;
        for (int i = 0; i < steps; ++i) scale /= 1.1;
    }
    fBox.ZoomAtScale(fBox.PixelToWorldX(X), fBox.PixelToWorldY(Y), scale);
    Redraw();
    return true;
}

std::array<std::string, 2> TSectionWindowModel::CursorTexts() const {
    char x[32], y[32];
    // World units are hundredths of a millimetre, so 45500 is shown as 455.00. Rounding to whole
    // units comes first.
    std::snprintf(x, sizeof x, "X:%10.2f", static_cast<double>(RoundHalfUp(fBox.MouseWorldX())) / 100);
    std::snprintf(y, sizeof y, "Y:%10.2f", static_cast<double>(RoundHalfUp(fBox.MouseWorldY())) / 100);
    return {x, y};
}

// ------------------------------------------------------------------ menu

void TSectionWindowModel::BuildSectionMenu(const TStringList& Lines) {
    TMenuFileOptions options;
    // Captions pass through SectionMenuCaption, so the menu text may speak of sections while the
    // window shows elevations. The click function holds this model's address, so the menu must not
    // outlive it.
    options.Caption = SectionMenuCaption;
    options.RequireSixFields = true;
    const TMenuBuildResult r =
        BuildMenuFromLines(Lines, MainMenu1, [this](TMenuItem& Item) { MenuClick(Item); }, options);
    SecToolItems = r.ToolBarItems;
    if (!r.ShortLines.empty())
        MessageDlg("立面図のメニューファイルに読めない行があります（" + std::to_string(r.ShortLines.front()) +
                       "行目ほか " + std::to_string(r.ShortLines.size()) + " 行）。その行を除いて開きます。",
                   mtWarning, {mbOK});
}

void TSectionWindowModel::LoadSectionMenu(const std::string& FileName) {
    SecToolItems.clear();
    // Without the file the menu keeps its present items and only the toolbar list is emptied.
    if (!FileExists(FileName)) return;
    TStringList lines;
    lines.LoadFromFile(FileName);
    BuildSectionMenu(lines);
}

// Searches depth first and returns the first item with that code that is itself visible and
// enabled, or nullptr. Submenus of hidden or disabled items are searched too.
TMenuItem* TSectionWindowModel::GetOpeTypeMenuAll(Word Code) const {
    std::function<TMenuItem*(const TMenuItem&)> walk = [&](const TMenuItem& P) -> TMenuItem* {
        for (int i = 0; i < P.Count(); ++i) {
            TMenuItem* it = P.Items(i);
            if (it->Visible && it->Enabled && static_cast<Word>(it->Tag) == Code) return it;
            if (TMenuItem* c = walk(*it)) return c;
        }
        return nullptr;
    };
    return walk(MainMenu1.Items);
}

void TSectionWindowModel::MenuClick(TMenuItem& Item) {
    // The click is queued rather than run, because it may arrive while a handler or a dialog is
    // still active. The item is kept by address and must exist until the queue is drained.
    fPosted.push_back({&Item, 0});
    if (ScheduleDrain) ScheduleDrain();
}

void TSectionWindowModel::PostEvent(uint8_t Event) {
    fPosted.push_back({nullptr, Event});
    if (ScheduleDrain) ScheduleDrain();
}

void TSectionWindowModel::DrainPosted() {
    // While a handler runs or a dialog is open the queue stays as it is, since a new command would
    // change fInp and fCurrentOp under the one still working.
    if (fInHandler || ModalDepth > 0) return;
    while (!fPosted.empty() && !fInHandler && ModalDepth == 0) {
        const TPosted p = fPosted.front();
        // Taken out before it runs, so an entry that fails is not run again and a nested call
        // finds the next one. An Exception is shown and the loop goes on.
        fPosted.pop_front();
        try {
            if (p.Item) SubMenuClick(p.Item);
            else CommandDispatch(p.Event, 0);
        } catch (const Exception& E) {
            MessageDlg(E.Message(), mtError, {mbOK});
        }
    }
}

void TSectionWindowModel::SelectMenuItem(TMenuItem* Item) {
    fActiveItem = Item;
    if (Item) fShownMenu = Item->Parent();
    // Choosing another item, or none, releases the member-selection button.
    if (!Item || static_cast<Word>(Item->Tag) != cOpBuzaiSelect) fSelectDown = false;
    if (OnSelectMenuItem) OnSelectMenuItem(Item);
}

void TSectionWindowModel::SubMenuClick(TMenuItem* Item) {
    SelectMenuItem(Item);
    fBox.SetDragMode(cQzNone);
    // The old command has to end before fCurrentOp changes, because the end event goes to the
    // handler of the current command.
    EndOperation();
    const Word tag = Item ? static_cast<Word>(Item->Tag) : 0;
    uint8_t kind;
    std::string family;
    if (SectionCommandOf(static_cast<TOpeType>(tag), kind, family)) {
        fOpElementKind = kind;
        fCurrentOp = static_cast<TOpeType>(tag);
    } else if (tag == cOpCancelEnd) {
        if (CloseWindow) CloseWindow();
        return;
    } else if (tag == cOpZumenMast) {
        RunDrawingSettings();
    } else if (tag == cOpDanNameChg) {
        RenameMark();
    } else if (tag == cOpTsuukiSo_Auto) {
        GenerateVentLayers();
    }
    // Settings and renaming are not in the command table, so after them the previous command
    // starts again from its first step. After the generation of ventilation layers it is the
    // offset command chosen there.
    StartOperation(true);
}

void TSectionWindowModel::RunDrawingSettings() {
    if (!gHost) return;
    // The raised depth holds back queued clicks while the dialog is open. It is lowered on an
    // exception too, or the queue would stay blocked for good.
    ++ModalDepth;
    bool ok = false;
    try {
        ok = gHost->ShowDrawingSettings(fPatternIndex);
    } catch (...) {
        --ModalDepth;
        throw;
    }
    --ModalDepth;
    if (!ok) return;
    ReloadPatterns();
    gHost->ReloadPatterns();
    Redraw();
}

void TSectionWindowModel::RenameMark() {
    TDanmen* m = SectionMarkAt(Building(), GetMarkIndex());
    if (!m || !AskRename) return;
    std::string name = m->Name.str();
    ++ModalDepth;
    const bool ok = AskRename(name);
    --ModalDepth;
    if (!ok || name.empty()) return;
    // The model keeps at most 40 bytes of the name. The list item takes the full text for the
    // moment, until AfterModelChange rebuilds the list from the model.
    m->Name.set(CutBytes(name, 40));
    if (MarkItemIndex >= 0) MarkItems[static_cast<size_t>(MarkItemIndex)].Name = name;
    PushUndo();
    AfterModelChange();
    Redraw();
}

void TSectionWindowModel::GenerateVentLayers() {
    // Read from the file at the run: a switch edited since the open to
    // neither 1 nor 0 would lay the battens one way without a word.
    if (const std::string why =
            TDataWorkFile::UnfitRefusalIn(gDataDir, "通気層[自動生成]", {"[壁パネル工法] 縦サイディング="});
        !why.empty()) {
        ++ModalDepth;
        MessageDlg(why, mtError, {mbOK});
        --ModalDepth;
        return;
    }
    bool yes = true;
    // The question is asked only when there are layers to lose; otherwise the generation starts
    // straight away.
    if (Building().Lists.TsuukiSo.Count() > 0) {
        ++ModalDepth;
        yes = MessageDlg("現在の通気層が破棄されます、再生成しますか？", mtInformation, {mbYes, mbNo}) == mrYes;
        --ModalDepth;
    }
    if (!yes) return;
    fOpElementKind = 0;
    fCurrentOp = cOpTsuukiSo_Auto;
    StartOperation(true);
    TDataWorkFile settings;
    settings.Read(gDataDir);
    // The old layers go even when nothing new comes out: that is a change
    // to keep an undo step of too.
    if (RegenerateTsuukiSo(Building(), settings.VerticalSiding).Changed()) {
        AfterModelChange();
        PushUndo();
    }
    EndOperation();
    // Leaves the offset command selected, so the new layers can be edited at once. The element
    // kind 0 set above is the one the table gives for it.
    fCurrentOp = cOpTsuukiSo_Ofs;
    SelectMenuItem(GetOpeTypeMenuAll(cOpTsuukiSo_Ofs));
}

void TSectionWindowModel::ResetStep(bool Full) {
    TInpVar& s = *fInp;
    StepHighlightedFace(s) = -1;
    s.Step = 0;
    // A finished change also clears the counter and the flag; a mere step reset leaves them for
    // the same command to go on with.
    if (Full) {
        s.Count1 = 0;
        s.Flag3 = 0;
    }
    s.InputPoint->Reset();
    s.Lines->Clear();
    s.Points->Clear();
}

void TSectionWindowModel::CommandDispatch(uint8_t Event, TShiftState Shift) {
    // ShowPromptText may itself send a prompt request through here, so it must not be called for
    // that event or the two would call each other without end.
    if (Event != cePromptRequest) ShowPromptText();
    uint8_t result = crNothing;
    uint8_t kind;
    std::string family;
    if (SectionCommandOf(fCurrentOp, kind, family) && !family.empty()) {
        auto it = Handlers().find(family);
        if (it != Handlers().end() && it->second) {
            // Keeps DrainPosted from starting another command inside the handler; it is taken back
            // on an exception too.
            fInHandler = true;
            try {
                result = it->second(*this, &fBox, Event, StepGuideShown(*fInp), *fInp, 1, fCurrentOp, Shift);
            } catch (...) {
                fInHandler = false;
                throw;
            }
            fInHandler = false;
        }
    }
    switch (result) {
        // Input is dropped first, then the undo state is pushed, and only then are the plan and
        // the mark list refreshed and the view repainted.
        case crModelChanged:
            ResetStep(true);
            PushUndo();
            AfterModelChange();
            Redraw();
            break;
        case crStepReset:
            ResetStep(false);
            Redraw();
            break;
        case crRedraw: Redraw(); break;
        // The same without AfterModelChange: the plan is not refreshed and the mark list is not
        // reread.
        case crChangedNoRefresh:
            ResetStep(true);
            PushUndo();
            Redraw();
            break;
        default: break;
    }
}

void TSectionWindowModel::ClearMarks() {
    Building().CoreLists.Dimensions->ClearMarks();
}

// Starts the command already set in fCurrentOp on empty input, so a caller sets the code first.
// The title is shown before the prompt because a new title blanks the prompt panel.
void TSectionWindowModel::StartOperation(bool WithRedraw) {
    ContinuousEnabled = false;
    fInp->Clear();
    StepHighlightedFace(*fInp) = -1;
    ClearMarks();
    CommandDispatch(ceStart, 0);
    if (WithRedraw) Redraw();
    ShowStatusText();
    ShowPromptText();
    Changed();
}

void TSectionWindowModel::EndOperation() {
    // Must run while fCurrentOp still names the command that is ending.
    CommandDispatch(ceEnd, 0);
    ClearMarks();
    RedrawPreview();
}

void TSectionWindowModel::ShowStatusText() {
    const Word op = fCurrentOp;
    const std::string N = ElementKindName(fOpElementKind);
    std::string T = "処理未選択";
    if (In(op, {62, 551, 558, 563, 573})) T = N + "[オフセット]";
    else if (In(op, {63, 164, 328, 449, 467, 556, 561, 566})) T = N + "[削除]";
    else if (In(op, {160, 324, 325, 550, 557, 562})) T = N + "[入力]";
    else if (op == 169) T = N + "[足長変更]";
    else if (In(op, {326, 555, 560, 565})) T = N + "[移動]";
    else if (In(op, {327, 552, 559, 564})) T = N + "[変更]";
    else if (op == 471) T = "出隅調整材変更";
    else if (op == 472) T = "壁面材合成";
    else if (op == 473) T = "壁面材分割";
    else if (op == 474) T = "壁面材伸縮";
    else if (op == 660) T = "オブジェクト選択";
    else {
        // For a code without a title above, the handler is asked. The text is cleared first so
        // that an earlier command's title is not taken for an answer; if it stays empty, the
        // default remains.
        StepTitleText(*fInp).clear();
        CommandDispatch(ceTitleRequest, 0);
        if (!StepTitleText(*fInp).empty()) T = StepTitleText(*fInp);
    }
    if (T != StatusPanels[0]) {
        StatusPanels[0] = T;
        // A new title empties the prompt, so the next ShowPromptText finds a difference and writes
        // it again.
        StatusPanels[1] = " ";
        Changed();
    }
}

void TSectionWindowModel::ShowPromptText() {
    const Word op = fCurrentOp;
    // The step chooses the sentence. A listed command in a step without a sentence of its own
    // shows the default text.
    const uint8_t S = fInp->Step;
    const std::string N = ElementKindName(fOpElementKind);
    std::string T = "処理を選択してください";
    if (op == 62) {
        if (S == 0) T = "オフセットする" + N + "を選択";
        else if (S == 1) T = "オフセットする方向を指示";
    } else if (In(op, {63, 164, 328, 449, 467, 556, 561, 566})) T = "削除する" + N + "を選択";
    else if (op == 160) {
        if (S == 0) T = "一点目を指示";
        else if (S == 1) T = "二点目を指示";
        else if (S == 2) T = "文字位置を指示";
    } else if (In(op, {165, 327, 552, 559, 564})) T = "変更する" + N + "を選択";
    else if (op == 169) T = "足長変更する" + N + "を選択";
    else if (op == 324) T = "文字位置を指示";
    else if (op == 325) {
        if (S == 0) T = "引出線の始点を指示";
        else if (S == 1) T = "文字位置を指示";
    } else if (In(op, {326, 555, 560, 565})) {
        if (S == 0) T = "移動する" + N + "を選択";
        else if (S == 1 || S == 2) T = "移動する座標を指示";
    } else if (op == 471) T = "変更する出隅調整材を選択";
    else if (op == 472) T = "合成する面材の稜線を指示";
    else if (op == 473) {
        if (S == 0) T = "分割する壁面材を選択";
        else if (S == 1) T = "分割位置を指示";
    } else if (op == 474) {
        if (S == 0) T = "伸縮する壁面材の端部を選択";
        else if (S == 1) T = "伸縮位置を指示";
    } else if (In(op, {550, 557})) {
        if (S == 0) T = "始点を指示";
        else if (S == 1) T = "終点を指示";
    } else if (In(op, {551, 558, 563, 573})) {
        if (S == 0) T = "オフセットする" + N + "を選択";
        else if (S == 1) T = "オフセットする座標を指示";
    } else if (op == 562) {
        if (S == 0) T = "円の中心を指示";
        else if (S == 1) T = "円の大きさを指示";
    } else if (op == 660) T = "[枠材・面材]を選択後、右クリック";
    else {
        // As with the title, the handler supplies the prompt of commands not listed above, and an
        // empty answer keeps the default.
        StepPromptText(*fInp).clear();
        CommandDispatch(cePromptRequest, 0);
        if (!StepPromptText(*fInp).empty()) T = StepPromptText(*fInp);
    }
    // A window without any section mark has nothing to show: say where the marks come from.
    if (MarkItems.empty() && op == cOpNone) T = cNoSectionMarksText;
    // Runs with nearly every event, so the window is told only when the text has changed.
    if (T != StatusPanels[1]) {
        StatusPanels[1] = T;
        Changed();
    }
}

void TSectionWindowModel::PushUndo() {
    if (gHost) gHost->PushUndo();
    UpdateUndoButtons();
}

void TSectionWindowModel::UpdateUndoButtons() {
    // Without a host both are false, which leaves the undo and redo buttons off.
    const bool u = gHost && gHost->CanUndo(), r = gHost && gHost->CanRedo();
    if (u != CanUndo || r != CanRedo) {
        CanUndo = u;
        CanRedo = r;
        Changed();
    }
}

void TSectionWindowModel::UndoClick() {
    // The command ends on the old model and starts afresh on the restored one, so no half-entered
    // step carries over the change. Redo keeps the same order.
    EndOperation();
    if (gHost) gHost->Undo();
    UpdateUndoButtons();
    AfterModelChange();
    StartOperation(true);
}

void TSectionWindowModel::RedoClick() {
    EndOperation();
    if (gHost) gHost->Redo();
    UpdateUndoButtons();
    AfterModelChange();
    StartOperation(true);
}

void TSectionWindowModel::PickCandidate(int32_t Tag, const std::string& Hint) {
    StepPickedCandidate(*fInp) = Tag;
    TStringList parts;
    parts.SetCommaText(Hint);
    // The hint is a comma-separated list whose third part "1" switches the flag on: "a,b,1" gives
    // 255, "a,b" gives 0. Tag and flag must be in place before the handler gets the event.
    fInp->Flag3 = parts.Count() >= 3 && parts[2] == "1" ? 255 : 0;
    CommandDispatch(ceCandidatePicked, 0);
}

void TSectionWindowModel::SelectButton(bool Down) {
    fSelectDown = Down;
    if (Down) {
        TMenuItem* item = GetOpeTypeMenuAll(cOpBuzaiSelect);
        SelectMenuItem(item);
        // Set again after each call because SelectMenuItem, which SubMenuClick also runs, releases
        // the button when the menu has no such item.
        fSelectDown = true;
        SubMenuClick(item);
        fSelectDown = true;
    } else {
        // Releasing ends the selection while its code is still current, then falls back to no
        // command, without a repaint and with no menu item chosen.
        EndOperation();
        fOpElementKind = 0;
        fCurrentOp = cOpNone;
        StartOperation(false);
        SelectMenuItem(nullptr);
    }
}
