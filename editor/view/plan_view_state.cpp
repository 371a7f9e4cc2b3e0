/*
 * Turns the paper, scale and offset settings into a sheet rectangle in model units and fits the
 * paint box's window around it. TakeViewFromControls writes the settings to globals, SheetOrigin
 * derives the sheet's corner from them, and FitViewWindow joins the sheet with the extent of the
 * plan. Offsets and paper sizes are in millimetres and become model units by multiplying with
 * gScale, so a change to any of these globals moves or resizes the sheet at the next call. The
 * remaining functions build the texts for levels and the caption.
 */
#include "editor/view/plan_view_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/settings/environment_globals.h"
#include "core/text/numeric_helpers.h"
#include "drawing/params/draw_params.h"
#include "drawing/elements/grid_drawing.h"
#include "geometry/paint_box.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

const std::array<TPaperSize, cPaperCount> cPaperTable = {{
    {"A0横", 1189, 841}, {"A0縦", 841, 1189}, {"A1横", 841, 594}, {"A1縦", 594, 841}, {"A2横", 594, 420},
    {"A2縦", 420, 594},  {"A3横", 420, 297},  {"A3縦", 297, 420}, {"A4横", 297, 210}, {"A4縦", 210, 297},
    {"A5横", 210, 148},  {"A5縦", 148, 210},  {"B0横", 1456, 1030}, {"B0縦", 1030, 1456}, {"B1横", 1030, 728},
    {"B1縦", 728, 1030}, {"B2横", 728, 515},  {"B2縦", 515, 728}, {"B3横", 515, 364}, {"B3縦", 364, 515},
    {"B4横", 364, 257},  {"B4縦", 257, 364},  {"B5横", 257, 182}, {"B5縦", 182, 257},
}};

int32_t gCurLevelIndex = 0;
int32_t gScale = 5000;
int32_t gPaperNo = 7;  // A3横
int32_t gOffsetX = 10;
int32_t gOffsetY = 10;

namespace {

constexpr double kTol = 1e-4;

int32_t RoundI(double V) { return static_cast<int32_t>(RoundHalfUpInt(V)); }

// Widens Box by P with margin M; true when it did.
bool AddPoint(TRect2D& Box, const TPoint2D& P, double M) {
    bool widened = false;
    // P counts as a square reaching M to each side. The sides are tested independently, so on an
    // inverted start box the first point sets all four. Differences within kTol are ignored and do
    // not count as widening.
    if (P.X - M < Box.X1 - kTol) Box.X1 = P.X - M, widened = true;
    if (P.Y - M < Box.Y1 - kTol) Box.Y1 = P.Y - M, widened = true;
    if (P.X + M > Box.X2 + kTol) Box.X2 = P.X + M, widened = true;
    if (P.Y + M > Box.Y2 + kTol) Box.Y2 = P.Y + M, widened = true;
    return widened;
}

std::string TrimmedNumber(double V, int Decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", Decimals, V);
    std::string s = buf;
    // Zeros are cut only behind a decimal point: "300.000000" becomes "300", while "300" printed
    // without decimals keeps its zeros.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A tiny negative value rounds to "-0.000000" and would otherwise keep its sign.
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

const TPaperSize& CurrentPaper() {
    if (gPaperNo < 1 || gPaperNo > cPaperCount) return cPaperTable[0];
    return cPaperTable[static_cast<size_t>(gPaperNo - 1)];
}

int32_t ScaleFromText(std::string_view Text) {
    // "50" gives 5000, the form in which gScale is stored.
    const Extended v = StrToFloatLoose(Text) * 100;
    // Out-of-range texts (many digits) end at the largest scale, not an error.
    if (!(v < 2e9L)) return 2000000000;
    const int32_t s = RoundI(static_cast<double>(v));
    return s < 100 ? 100 : s;
}

bool ViewComboKeyPasses(char32_t Key, bool CtrlOrAlt) {
    // Tested before the modifier keys, so Enter is dropped even with Ctrl or Alt down.
    if (Key == U'\r') return false;
    if (CtrlOrAlt) return true;
    return (Key >= U'0' && Key <= U'9') || Key == U'\b' || Key == U'\t';
}

int32_t ViewIntFromText(std::string_view Text) { return StrToInt(Text); }

std::string TakeViewFromControls(int32_t PaperIndex, std::string_view CutSize, std::string_view Grid,
                                 std::string_view OffsetX, std::string_view OffsetY) {
    // An index of -1, nothing selected, gives row 1. There is no upper limit here; CurrentPaper
    // handles rows beyond the table.
    gPaperNo = std::max<int32_t>(0, PaperIndex) + 1;
    gScale = ScaleFromText(CutSize);
    gDrawScale = gScale;
    const int32_t div = StrToIntDef(Grid, 1);
    gGridDiv = div == 0 ? 1 : div;
    // Boxes not filled in yet (while the window is first shown) keep the
    // current offsets.
    if (OffsetX.empty() || OffsetY.empty()) return {};
    try {
        gOffsetX = ViewIntFromText(OffsetX);
        gOffsetY = ViewIntFromText(OffsetY);
    } catch (const EConvertError& E) {
        return E.Message();
    }
    return {};
}

double WheelZoomScale(double Scale, int32_t Delta) {
    // Part notches round up: a Delta of 30 counts as one, 240 as two, and 0 leaves the scale
    // unchanged.
    const int32_t notches = (std::abs(Delta) + 119) / 120;
    for (int32_t i = 0; i < notches; ++i) Scale = Delta < 0 ? Scale * 1.1 : Scale / 1.1;
    return Scale;
}

bool ComputePlanExtent(const BuildingModel& M, TRect2D& Box) {
    // Starts inside out so that the first point sets every side. With no content it stays that
    // way, and FitViewWindow relies on this when it adds the sheet's corners.
    Box = {2147483647.0, 2147483647.0, -2147483647.0, -2147483647.0};
    bool any = false;
    const bool axes = M.AxisPosX.Count() > 0 || M.AxisPosY.Count() > 0 || M.AxisLines.Count() > 0;
    if (axes) {
        const TEnvSettings& e = gEnvSettings;
        any |= AddPoint(Box, {gGridExtent.XFirst - e.AxisLegLeft, gGridExtent.YFirst - e.AxisLegBottom}, 0);
        any |= AddPoint(Box, {gGridExtent.XLast + e.AxisLegRight, gGridExtent.YLast + e.AxisLegTop}, 0);
    }
    for (int32_t i = 1; i <= M.Columns.Count(); ++i) {
        const auto& c = M.Columns[i];
        // The whole diagonal is the margin on each side, so the column fits at any rotation: 10500
        // x 10500 gives 14849.
        any |= AddPoint(Box, c.Pos, std::round(std::hypot(c.Width, c.Depth)));
    }
    for (int32_t i = 1; i <= M.RoofFaces.Count(); ++i) {
        const auto& f = M.RoofFaces[i];
        const int32_t count = f.PointCount;  // packed record: copy out before binding
        const int32_t n = std::min<int32_t>(count, 51);
        for (int32_t k = 0; k < n; ++k) any |= AddPoint(Box, f.Outline[static_cast<size_t>(k)], 0);
    }
    return any;
}

TPoint2D SheetOrigin() {
    // An offset of 10 at gScale 5000 puts the sheet's corner 50000 units left of the axis legs'
    // corner.
    return {gGridExtent.XFirst - gEnvSettings.AxisLegLeft - double(gOffsetX) * gScale,
            gGridExtent.YFirst - gEnvSettings.AxisLegBottom - double(gOffsetY) * gScale};
}

std::string LevelName(int Storey, int StoreyCount) {
    // With two storeys, 0 gives "GL", 2 gives "2階" and 3 gives "R階".
    if (Storey <= 0) return "GL";
    if (Storey > StoreyCount) return "R階";
    return std::to_string(Storey) + "階";
}

std::string LevelStatusText(const TGridRec& Level, int StoreyCount) {
    const double mm = Level.Z / 100;
    std::string h = TrimmedNumber(mm, 6);
    // The text is compared, not the number, so a height that only rounds to zero also gets "±0". A
    // Z of 30000 gives "+300"; negative heights already carry their sign.
    if (h == "0") h = "±0";
    else if (mm > 0) h.insert(0, 1, '+');
    std::string s(1, ' ');
    s.append(LevelName(Level.Floor, StoreyCount)).append(1, ' ').append(h);
    return s;
}

std::string PlanCaption(std::string_view Title, std::string_view Version, bool ProjectOpen,
                        std::string_view ProjectName, std::string_view HouseCode, const TGridRec* Level) {
    std::string s = std::string(Title) + " [" + std::string(Version) + "]";
    if (!ProjectOpen) return s;
    s += " - " + std::string(ProjectName) + "(" + std::string(HouseCode) + ")";
    // A level without a name adds nothing (no bare " <>").
    if (Level && !Level->Name.str().empty()) s += " <" + Level->Name.str() + ">";
    return s;
}

bool TPlanViewWindow::FitViewWindow(TQPaintBox& Box, const BuildingModel& M, bool Recentre,
                                    const std::optional<TSheetRange>& FrameRange) {
    FPixelSize = {Box.Width(), Box.Height()};
    TRect2D b;
    double margin = 0;
    // A fixed box keeps its present world rectangle: plan, sheet, margin and offsets are left out,
    // and only the proportions are fitted to the pixels.
    const bool fixed = Box.FixedOn();
    if (fixed) {
        b = {double(RoundI(Box.GetWorldRect(0))), double(RoundI(Box.GetWorldRect(1))),
             double(RoundI(Box.GetWorldRect(2))), double(RoundI(Box.GetWorldRect(3)))};
    } else {
        margin = gEnvSettings.ViewMarginPx;
        const bool content = ComputePlanExtent(M, b);
        if (Recentre) {
            // An empty plan centres a sheet of nothing: width 0.
            const double bw = content ? std::fabs(b.X2 - b.X1) : 0, bh = content ? std::fabs(b.Y2 - b.Y1) : 0;
            const TPaperSize& p = CurrentPaper();
            if (FrameRange) {
                const TSheetRange& r = *FrameRange;
                // Centres the content in the frame's range. With a range from 20 to 400 mm and
                // content 1000000 wide at gScale 5000, which is 200 mm, the offset is 20 + (380 -
                // 200) / 2 = 110.
                gOffsetX = RoundI(r.X1 + (std::fabs(r.X2 - r.X1) - bw / gScale) / 2);
                gOffsetY = RoundI(r.Y1 + (std::fabs(r.Y2 - r.Y1) - bh / gScale) / 2);
            } else {
                // The same centring on the whole paper: (420 x 5000 - 1000000) / 2 / 5000 = 110.
                gOffsetX = RoundI((double(p.W) * gScale - bw) / 2 / gScale);
                gOffsetY = RoundI((double(p.H) * gScale - bh) / 2 / gScale);
            }
        }
        const TPaperSize& p = CurrentPaper();
        // Taken after the offsets are final, because SheetOrigin depends on them. For an empty
        // plan the two corners added next become the whole box.
        const TPoint2D o = SheetOrigin();
        AddPoint(b, o, 0);
        AddPoint(b, {o.X + double(p.W) * gScale, o.Y + double(p.H) * gScale}, 0);
    }
    // At least one pixel remains, so the divisions by pw and ph below stay valid in a tiny window
    // or with a large margin.
    const double pw = Box.GetPixelRect(2) - 2 * margin > 0 ? Box.GetPixelRect(2) - 2 * margin : 1;
    const double ph = Box.GetPixelRect(3) - 2 * margin > 0 ? Box.GetPixelRect(3) - 2 * margin : 1;
    const double cx = std::trunc((b.X1 + b.X2) / 2), cy = std::trunc((b.Y1 + b.Y2) / 2);
    if (!fixed) {
        constexpr double k4m = 400000, k8mHalf = 400000;
        // Less than 400000 units (4 m) is widened to 800000 around the centre, each direction on
        // its own: 390000 becomes 800000, but 410000 stays.
        if (b.X2 - b.X1 < k4m - kTol) b.X1 = cx - k8mHalf, b.X2 = cx + k8mHalf;
        if (b.Y2 - b.Y1 < k4m - kTol) b.Y1 = cy - k8mHalf, b.Y2 = cy + k8mHalf;
    }
    const double hw = std::trunc((b.X2 - b.X1) / 2), hh = std::trunc((b.Y2 - b.Y1) / 2);
    double x1 = b.X1, y1 = b.Y1, x2 = b.X2, y2 = b.Y2;
    // The tighter direction decides and the other grows to the pixel proportions. Half sizes 1000
    // x 1000 in 800 x 400 pixels: 1 is at least 0.5, so the height decides and the half width
    // becomes 2000. Testing hw first avoids dividing by zero.
    if (hw <= 0 || hh / hw >= ph / pw - kTol) {
        const double half = std::round(hh / ph * pw);
        x1 = cx - half, x2 = cx + half;
    } else {
        const double half = std::round(hw / pw * ph);
        y1 = cy - half, y2 = cy + half;
    }
    // The pixel margin in model units. One value serves both directions because the window now has
    // the pixels' proportions.
    const double mw = std::round((x2 - x1) / pw * margin);
    FWindow = {x1 - mw, y1 - mw, x2 + mw, y2 + mw};
    Box.SetPixelRect(0, 0, Box.Width(), Box.Height());
    Box.ZoomToWorldRect(true, FWindow[0], FWindow[1], FWindow[2], FWindow[3]);
    FFitScale = Box.Scale();
    // False for a fixed box even when Recentre was asked for, since the offsets were not touched.
    return Recentre && !fixed;
}

void TPlanViewWindow::TakeWindowFromBox(const TQPaintBox& Box) {
    for (int i = 0; i < 4; ++i) FWindow[static_cast<size_t>(i)] = RoundI(Box.GetWorldRect(i));
    FPixelSize = {Box.GetPixelRect(2), Box.GetPixelRect(3)};
}
