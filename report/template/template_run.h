#pragma once

// Composing a report from its chapter templates: the template lines and
// their fields, the run state the record renderers share, the page
// operations of the run, the renderers of the record letters, the
// conditions and loops of the templates and the run over the chapters.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/progress.h"
#include "platform/string_list.h"
#include "report/composition/report_window_state.h"

class BuildingModel;
class TKeisanMain;
class TList_DSantei;

// Fields of one template line: commas separate; outside double quotes any
// character of code 32 or less ends a field and is skipped around the
// separators; a quoted field runs to the next lone quote, "" inside it
// standing for one quote.
std::vector<std::string> SplitTemplateFields(std::string_view Line);

// The lines of a template file without its empty lines; false (and Lines
// empty) when the file is missing.
bool ReadTemplateLines(std::string_view FileName, std::vector<std::string>& Lines);

// The state of one run of the interpreter over the results of Building.
struct TemplateRunState {
    TemplateRunState(TReportWindowState& W, const BuildingModel& B, TKeisanMain& R)
        : Window(W), Building(B), Results(R) {}

    TReportWindowState& Window;
    const BuildingModel& Building;
    TKeisanMain& Results;
    int32_t PageNo = 0;
    uint8_t PageKind = 0;
    double CurY = 0;
    double LeftX = 0, CentreX = 0, RightX = 0;
    std::array<int32_t, 5> NumberCounters{};
    double SavedY = 0;
    std::vector<std::string> Fields;
    uint8_t BuildFlag = 0;

    // The stress-diagram selection: index in the section-check list, member
    // class 1..9, number of distinct load entries.
    std::vector<int32_t> SelectedIndex, SelectedClass, SelectedLoads;
    int SelectedCount = 0;

    // The template line being laid out (file name, 1-based number, text),
    // and what the run had to bound in the templates, one line each.
    std::string TemplateFile;
    size_t LineNo = 0;
    std::string LineText;
    std::vector<std::string> TemplateNotes;
    // The records left out because they could not be read, one line each.
    std::vector<std::string> RecordNotes;
    // The figures and pictures left out because what they draw was not
    // found, one line each.
    std::vector<std::string> FigureNotes;
    // The lines of the template file the notes name, read once per file.
    std::string NotedFile;
    std::vector<std::string> NotedFileLines;

    // The chapter being read, the loops of the run left out of it (one line
    // each, naming the chapter and the records) and the lines the chapter's
    // loops inside loops have grown to.
    std::string ChapterTitle;
    std::vector<std::string> LoopNotes;
    size_t NestedLoopLines = 0;

    // The table definitions read in this run, by file: a member table's
    // definition is laid out again for every member.
    std::map<std::string, std::unique_ptr<TMemIniFile>, std::less<>> TableDefs;

    std::string ElevationPrefix = "軸組断面図";
    std::string ElevationSuffix = "通り";

    uint8_t ReportKind() const { return Window.Kijun.Paper.ReportKind; }
    double Bottom() const { return Window.Kijun.Paper.PrintBottom; }
    double Top() const { return Window.Kijun.Paper.PrintTop; }
    double Scale() const { return Window.Kijun.Paper.Scale; }
};

// Page operations ----------------------------------------------------------

void BeginTemplatePage(TemplateRunState& Run, uint8_t Kind);
// CurY down by H; a new page (CurY at its top) and true when that runs
// below the printable area.
bool AdvanceLine(TemplateRunState& Run, double H);
// A new page and true unless H fits below CurY.
bool EnsureSpace(TemplateRunState& Run, double H);
// The top of a block of height H at the current line; the block moves
// whole to the next page when it does not fit.
double PlaceAtCurrentLine(TemplateRunState& Run, double H);

// Renderers ----------------------------------------------------------------

// A record lacking a field its renderer reads, or holding a non-integer
// where an integer is read, raises this; the interpreter skips the record.
class ETemplateRecordError : public Exception {
public:
    using Exception::Exception;
};

void RenderSpaceRecord(TemplateRunState& Run);
void RenderKeepRecord(TemplateRunState& Run);
void RenderNewPageRecord(TemplateRunState& Run);
void RenderMoveRecord(TemplateRunState& Run);
// Mode 0 text (T), 1 framed text (R), 2 formula (K).
void RenderTextRecord(TemplateRunState& Run, int Mode);
void RenderResetRecord(TemplateRunState& Run);
void RenderPageMarkRecord(TemplateRunState& Run);
void RenderCircleRecord(TemplateRunState& Run);
void RenderFigureImageRecord(TemplateRunState& Run);
void RenderPictureRecord(TemplateRunState& Run);
void RenderDrawingRecord(TemplateRunState& Run);
void RenderTableRecord(TemplateRunState& Run);
// Explanatory figures (the V records).
void RenderFigureRecord(TemplateRunState& Run);

// The expanders of the record texts by report kind: the text, its output
// lines, the expander argument and the page kind.
using TReportTextExpander =
    std::function<void(const BuildingModel& Building, const TKeisanMain& Results, const TReportWindowState&,
                       std::string& Text, TStringList& Out, int32_t Argument, uint8_t PageKind)>;
// Kind 2 has the allowable-stress expander built in; kinds 1 and 3 replace
// the common tags until theirs are installed. An empty function restores
// the default.
void SetReportTextExpander(uint8_t ReportKind, TReportTextExpander Expander);
// The chapter tags and then the report kind's tags, as for a text record.
void ExpandRecordText(TemplateRunState& Run, std::string& Text, TStringList& Out, int32_t Argument);
// Notes what a template line asked beyond a page's bounds, naming the line.
void NoteTemplateBound(TemplateRunState& Run, const std::string& What);
// Notes the record being laid out as left out for Why, naming the file and
// its line in the file.
void NoteTemplateRecordLeftOut(TemplateRunState& Run, const std::string& Why);
// Notes the figure or picture of the record being laid out as left out for
// Why, naming the file and its line in the file.
void NoteTemplateFigureLeftOut(TemplateRunState& Run, const std::string& Why);
// A length or place in mm a template gives, bounded by the longer side of
// the sheet (a value past it, infinite or not a number cannot be on the
// page): beyond it the value is cut to the side and the line noted under
// What (unless Note is false). Sizes a page cannot hold would otherwise
// drive bitmaps, loops of repeated marks or coordinates no page shows.
double PageLength(TemplateRunState& Run, double Value, const std::string& Text, std::string_view What,
                  bool Note = true);
// A number a template gives, read loosely (its digits, a point and a
// leading minus); one in an exponent form is taken at its value ("1e2" is
// 100, not 12).
double TemplateNumber(std::string_view Text);

// The drawer of plan figures: pattern position, storey text, picture
// folder, second file name, file name, width and height in mm, second
// width and height. Absent (headless) a B record writes no image.
struct TPlanBitmapRequest {
    int PatternIndex = 0;
    std::string Storey;
    std::string PictureFolder;
    std::string FileName2, FileName;
    double Width = 0, Height = 0, Width2 = 0, Height2 = 0;
};
using TPlanBitmapDrawer = std::function<void(TReportWindowState&, const TPlanBitmapRequest&)>;
void SetPlanBitmapDrawer(TPlanBitmapDrawer Drawer);

// True when Name is a single path component a template may write or copy:
// not empty, no separator, not "..", no leading ".", no control character.
bool IsSafeReportFileName(std::string_view Name);

// Report tables ------------------------------------------------------------

// Anchor and font of one cell text; with Draw the text element is added and
// an NG mark is registered in the NG list.
struct TCellPlacement {
    int FontIndex = 0;
    int Anchor = 1;
};
TCellPlacement PlaceCellText(TemplateRunState& Run, std::string_view Text, const std::string& Format, bool Draw,
                             int Row, int Col, double Left, double Top, double Width, double Height);
void EnsureTableHeadFits(TemplateRunState& Run);
// Lays out the header and the rows from First that fit on this page; the
// first row not yet placed.
int LayoutReportTable(TemplateRunState& Run, int First);
// Group size of a table kind, as its row gives it; HeavySnow picks the
// heavy-snow size of a row that has one.
int TableGroupSize(int32_t TableKind, bool HeavySnow);
// Wrapping of the cell texts too wide for their columns in a mode of
// TableWrapMode; Measure gives a text's width in whole mm for a font index.
using TTextMeasure = std::function<double(const std::string& Text, int FontIndex)>;
void WrapTableCells(TemplateRunState& Run, char Mode, const TTextMeasure& Measure);
// The wrapping mode of a table: 'A', 'a' (A2), 'B', 'C', 'D' or 0 (none).
char TableWrapMode(uint8_t ReportKind, int32_t TableKind);

// Conditions and loops -----------------------------------------------------

bool EvaluateTemplateCondition(std::string_view Name, const TemplateRunState& Run);
// Every name of the vocabulary, in byte order.
std::vector<std::string> TemplateConditionNames();
// The nine switches in the order 梁, 棟木, 母屋, 隅木, 谷木, 登り梁, 大引き, 根太, 垂木.
int SelectStressDiagramMembers(const TList_DSantei& Checks, TemplateRunState& Run,
                               const std::array<bool, 9>& Switches);

// Pass 1 (conditional blocks and loops) and pass 2 (redundant page breaks)
// over the lines of one chapter.
void ResolveTemplateBlocks(TemplateRunState& Run, std::vector<std::string>& Lines);
void RemoveRedundantBreaks(std::vector<std::string>& Lines);
// Lays out one line (pass 4); a record error skips the line.
void LayoutTemplateLine(TemplateRunState& Run, const std::string& Line);

// The progress windows of a run: level 1 steps through the chapters, level
// 2 through the lines of one chapter, each shown below the one before.
// Absent (headless) the run shows no steps of its own.
using TTemplateProgressFactory = std::function<std::unique_ptr<TProgressWindow>(int Level)>;
void SetTemplateProgressFactory(TTemplateProgressFactory Factory);

// Runs the chapter templates of the page standard; the number of pages
// written (the last page left open in the state).
int32_t RunReportTemplate(const BuildingModel& Building, TKeisanMain& Results, TReportWindowState& Window,
                          uint8_t BuildFlag);
