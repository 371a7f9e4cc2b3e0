#pragma once

// The plain side of the print layout editor (集計帳票の設定): the click
// rule, picking, the area helpers, the paper choice, the sample page, and
// the values of the area, text, frame, column and detail dialogs.

#include <string>
#include <string_view>
#include <vector>

#include "geometry/vector_math.h"
#include "tally/tally_layout.h"

enum TLayoutEditMode {
    lemNone = 0, lemChangeArea = 1, lemChangeText = 2, lemAddArea = 3, lemAddText = 4,
    lemDeleteArea = 5, lemDeleteText = 6, lemAddFrame = 7, lemChangeFrame = 8
};

// Press records the button (1 left, 2 right); release gives 1, + 2 for the
// right button, + 4 beyond the drag distance, + 8 with Shift (0 when no
// button was recorded). A command runs only on exactly 1.
struct TLayoutClick {
    int Button = 0;
    int X = 0, Y = 0;
    void Press(bool Left, bool Right, int PX, int PY);
    int Release(bool Shift, int PX, int PY, int DragDistance);
};

// The 24 paper names of the editor's menu, in menu order.
std::vector<std::string> TallyPaperNames();

TPoint2D AreaOrigin(const TallyLayout& Layout, Integer AreaId);
Integer NextFreeAreaId(const TallyLayout& Layout);
void SortAreasByTop(TallyLayout& Layout);
// Index of the picked record, -1 for none.
int PickArea(const TallyLayout& Layout, double X, double Y);
int PickFrame(const TallyLayout& Layout, double X, double Y);
// Boxes first (the earlier wins), then the nearest 直線 within 200 mm (at
// equal distance the earlier).
int PickText(const TallyLayout& Layout, double X, double Y);

// A new text of the area at the click point: start and end point relative
// to the area's upper left corner, 1 mm square.
TallyText NewTextAt(const TallyArea& Area, double X, double Y);
// Removes the area and its texts.
void DeleteArea(TallyLayout& Layout, int Index);
// Paper end from the JIS table; the range keeps its distances to the edges.
void ChoosePaper(TallyLayout& Layout, std::string_view Name);

// The sample page: areas outlined, data fields as "$name$"; gives the
// number of items it asked for (more than 2000 are not kept).
int ComposeLayoutSample(const TallyLayout& Layout);

// --- dialog values (lengths typed in millimetres, read loosely) ---

void ConfirmAreaDialog(TallyArea& Area, int Kind, std::string_view SX, std::string_view SY, std::string_view EX,
                       std::string_view EY);
struct TTextDialogValues {
    int Kind = 0, BasePoint = 0, LineType = 0;
    std::string SX, SY, EX, EY, W, H, Size, Text;
};
TTextDialogValues TextDialogValues(const TallyText& Text);
void ConfirmTextDialog(TallyText& Text, const TTextDialogValues& Values);
struct TFrameDialogValues {
    int OuterLine = 0, InnerLine = 0;
    std::string SX, SY, EX, EY, RowHeight, RowCount, LineCount;
    std::vector<std::string> Positions;
};
TFrameDialogValues FrameDialogValues(const TallyFrame& Frame);
// Counts outside a byte read as 0; more than 30 column lines keep 30.
void ConfirmFrameDialog(TallyFrame& Frame, const TFrameDialogValues& Values);
// The first Count cells, an empty one as 0.
void ConfirmColumnsDialog(std::vector<double>& Columns, int Count, const std::vector<std::string>& Cells);

// Which details the layout's texts use, with the header and title rules.
void RefreshDetailUse(TallyLayout& Layout);
