/*
 * Composes the selected records into pages of drawing items, and shows or prints the pages that
 * result. BuildTallyPages selects the records and lets TTallyComposer fill the page from the top,
 * area by area, with the items going to the tally page file. Display and printing then read one
 * loaded page at a time and draw it through DrawTallyItem; they differ in the TTallyView, which
 * maps hundredths of a millimetre to pixels. Placeholders for the page count stay in the texts
 * until drawing, because the total is not known while composing. Gestures change only the view,
 * never the items.
 */
#include "tally/tally_pages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/paths/program_paths.h"
#include "drawing/params/draw_primitives.h"
#include "geometry/vector_math.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "platform/sysutils.h"
#include "tally/tally_item_texts.h"
#include "tally/tally_settings.h"

namespace {

double Half(double V) { return std::trunc(V / 2); }

// Removes blanks at both ends only; a text of nothing but blanks becomes empty.
std::string Trim(const std::string& S) {
    size_t b = S.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    size_t e = S.find_last_not_of(' ');
    return S.substr(b, e - b + 1);
}

}  // namespace

// The result stays in area offsets with Y growing downward, so callers subtract it from the area's
// top. Halves are cut to whole units.
TTextAnchor TextAnchor(const TallyText& T) {
    TTextAnchor a;
    const double w = Half(T.Width), h = Half(T.Height);
    const int b = T.BasePoint;
    // Base points 1 to 3 lie on the left edge and 7 to 9 on the right; other values, 0 included,
    // stay at the centre. With StartX = 1000 and a width of 300, point 1 gives X = 850 and lets
    // the text start there, point 7 gives 1150 and lets it end there.
    if (b == 1 || b == 2 || b == 3) {
        a.X = T.StartX - w;
        a.HAlign = 1;
    } else if (b == 7 || b == 8 || b == 9) {
        a.X = T.StartX + w;
        a.HAlign = 255;
    } else {
        a.X = T.StartX;
    }
    if (b == 1 || b == 4 || b == 7) {
        a.Y = T.StartY - h;
        a.VAlign = 1;
    } else if (b == 3 || b == 6 || b == 9) {
        a.Y = T.StartY + h;
        a.VAlign = 255;
    } else {
        a.Y = T.StartY;
    }
    return a;
}

std::vector<const TPreData*> SelectTallyRecords() {
    // The pointers are borrowed from gPreDataList, so the list must stay unchanged until the pages
    // are built.
    std::vector<const TPreData*> out;
    if (!gPreDataList) return out;
    for (int i = 0; i < gPreDataList->Count(); ++i) {
        const TPreData* r = gPreDataList->GetItem(i);
        if (r->ReportKind == gTallyReportKind && r->MemberType < cTallyMemberTypes &&
            TallyTypeSetContains(gTallyReportKind, r->MemberType))
            out.push_back(r);
    }
    return out;
}

// The page number comes from the page file's state, so the same text can give another value after
// a flush.
std::string TTallyComposer::PrintedValue(const TallyText& T, int SubRow, const TPreData& Rec) const {
    return GetItemText(T.Kind, T.Text, SubRow, CurrentPageNumber(), fLayout.Page.Title.str(), Rec);
}

// The result tells whether the area printed anything, and so whether BuildPages lets it take up
// height. Rectangles and lines always count, a text only when its value is not empty.
bool TTallyComposer::EmitText(const TallyText& T, double X0, double Y0, int SubRow, const TPreData& Rec) {
    if (T.Kind == kTallyRectangle) {
        MakeRectItem(T.LineType, X0 + T.StartX, Y0 - T.StartY, X0 + T.EndX, Y0 - T.EndY);
        return true;
    }
    if (T.Kind == kTallyLine) {
        MakeLineItem(T.LineType, X0 + T.StartX, Y0 - T.StartY, X0 + T.EndX, Y0 - T.EndY);
        return true;
    }
    std::string v = PrintedValue(T, SubRow, Rec);
    if (v.empty()) return false;
    TTextAnchor a = TextAnchor(T);
    MakeTextItem(a.HAlign, a.VAlign, v, X0 + a.X, Y0 - a.Y, T.Size);
    return true;
}

bool TTallyComposer::EmitArea(const TallyArea& A, double X0, double Y0, int SubRow, const TPreData& Rec) {
    bool any = false;
    // EmitText stands on the left of the "or" on purpose: the other way round, the first printed
    // text would stop the rest from being emitted.
    for (const TallyText& t : fLayout.Texts)
        if (t.AreaId == A.Id) any = EmitText(t, X0, Y0, SubRow, Rec) || any;
    return any;
}

// Both records are evaluated under the same current page number, so that number alone never looks
// like a change. Differences in outer blanks are ignored too, and an area without texts never
// changes.
bool TTallyComposer::KeyChanged(const TallyArea& A, const TPreData& R1, const TPreData& R2) const {
    for (const TallyText& t : fLayout.Texts)
        if (t.AreaId == A.Id && Trim(PrintedValue(t, 1, R1)) != Trim(PrintedValue(t, 1, R2))) return true;
    return false;
}

void TTallyComposer::DrawPageFrame(const TPreData& Rec) {
    const TallyPageSettings& p = fLayout.Page;
    // fY is the top of the next band and fL the limit it may not go below. They start as the full
    // print range and are then narrowed by the header's lower edge and the footer's upper edge.
    fY = p.RangeEndY;
    fL = p.RangeStartY;
    for (const TallyArea& a : fLayout.Areas) {
        if (a.Kind == kTallyAreaHeader) fY = a.StartY;
        if (a.Kind == kTallyAreaFooter) fL = a.EndY;
        // Header and footer print at their own place in the layout, not at the moving fY, and take
        // their values from the first record of the page.
        if (a.Kind == kTallyAreaHeader || a.Kind == kTallyAreaFooter) EmitArea(a, a.StartX, a.EndY, 1, Rec);
    }
    for (const TallyFrame& f : fLayout.Frames) {
        MakeRectItem(f.OuterLine, f.StartX, f.StartY, f.EndX, f.EndY);
        for (int k = 1; k <= f.RowCount; ++k) {
            double y = f.EndY - k * f.RowHeight;
            MakeLineItem(f.InnerLine, f.StartX, y, f.EndX, y);
        }
        for (int k = 1; k <= std::min<int>(f.LineCount, cMaxFrameLines); ++k) {
            double x = f.StartX + f.LinePositions[static_cast<size_t>(k - 1)];
            MakeLineItem(f.InnerLine, x, f.StartY, x, f.EndY);
        }
    }
}

void TTallyComposer::BuildPages(const std::vector<const TPreData*>& Records) {
    // The settings must be set before opening, which writes them into the file.
    TallyPageSettingsRecord() = fLayout.Page;
    OpenTallyPageFile();
    const size_t S = Records.size();
    // Both count from 1: p is the record in work, g the one that began the current group and
    // serves as the comparison for key changes.
    size_t p = 1, g = 1;
    bool newPage = true;
    // A row that does not fit even an empty page is printed there all the
    // same: ending the page again would never finish.
    bool pageFresh = false;
    while (p <= S) {
        const TPreData& rec = *Records[p - 1];
        if (newPage) {
            // Closes the previous page. At the first pass there are no items yet, so nothing is
            // written.
            FlushTallyPage();
            DrawPageFrame(rec);
            newPage = false;
            pageFresh = true;
        }
        bool restart = false;
        // Gives up the rest of this record on the current page and runs it again on the next.
        // Setting g to p makes the title areas print again at the top of that page.
        auto endPage = [&] {
            g = p;
            newPage = true;
            restart = true;
        };
        for (const TallyArea& a : fLayout.Areas) {
            const double h = a.Height;
            switch (a.Kind) {
            case kTallyAreaHeader:
                // A changed header key asks for a new page, but not while the current page has no
                // band yet; then only the group start moves.
                if (p > 1 && KeyChanged(a, rec, *Records[g - 1])) {
                    if (!pageFresh) endPage();
                    g = p;
                }
                break;
            case kTallyAreaTitle:
                // A title prints for the first record of a group or when its own key changes.
                if (p != g && !KeyChanged(a, rec, *Records[g - 1])) break;
                // Moving g here also makes the later title areas of this record print, since p
                // equals g for them: a new main title brings its subtitles with it.
                g = p;
                // With fY = 5000, h = 600 and fL = 4500 the band would end at 4400, below the
                // limit, so the page ends. A band ending exactly on the limit still fits.
                if (fY - h < fL && !pageFresh) {
                    endPage();
                    break;
                }
                // The cursor moves only if something was printed, so an empty title leaves no gap.
                if (EmitArea(a, a.StartX, fY, 1, rec)) {
                    fY -= h;
                    pageFresh = false;
                }
                break;
            case kTallyAreaDataRow:
                if (fY - h < fL && !pageFresh) {
                    endPage();
                    break;
                }
                // As with titles, a row whose texts are all empty uses no height and leaves the
                // page fresh.
                if (EmitArea(a, a.StartX, fY, 1, rec)) {
                    fY -= h;
                    pageFresh = false;
                }
                break;
            case kTallyAreaDataRows: {
                const int n = rec.PieceCount;
                // The first piece belongs to the plain data row area, so a record of one piece has
                // nothing to add here.
                if (n <= 1) break;
                // The remaining rows are tested as one block to keep a record's pieces together: 4
                // pieces of height 500 need 1500.
                if (fY - (n - 1) * h < fL && !pageFresh) {
                    endPage();
                    break;
                }
                for (int s = 2; s <= n; ++s) {
                    // The result is ignored here, so an empty row still takes its height and the
                    // block fills just the space that was tested.
                    EmitArea(a, a.StartX, fY, s, rec);
                    fY -= h;
                }
                pageFresh = false;
                break;
            }
            default:
                break;
            }
            // The breaks above leave only the switch; this one leaves the area loop, so no later
            // area lands on the page just ended.
            if (restart) break;
        }
        // The record advances only when it ran through all areas; after a restart the same one is
        // taken again.
        if (!restart) ++p;
    }
    // Flushes the last page. Without records no item was made, and closing then deletes the file.
    CloseTallyPageFile();
}

void BuildTallyPages(const TallyLayout& Layout) {
    TTallyComposer c(Layout);
    c.BuildPages(SelectTallyRecords());
}

std::string ExpandPagePlaceholders(std::string_view Text, int PageCount) {
    std::string out;
    for (size_t i = 0; i < Text.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(Text[i]);
        // A double-byte character is copied as a pair so that its second byte is never examined on
        // its own. A lead byte at the very end is copied alone.
        if (IsCp932LeadByte(ch) && i + 1 < Text.size()) {
            out.append(Text.substr(i, 2));
            ++i;
            continue;
        }
        if (ch != '?') {
            out.push_back(Text[i]);
            continue;
        }
        // A lone question mark at the end is dropped.
        if (i + 1 >= Text.size()) break;
        // The character after the mark is used up even when it is no known code: "a?xb" becomes
        // "ab", and with 12 pages "?0" becomes "12".
        char c = Text[++i];
        if (c == '0') {
            out += IntToStr(PageCount);
        } else if (c == '1') {
            // The trailing delimiter has to go first, otherwise the last folder of the data path
            // would give an empty name.
            out += ExtractFileName(ExcludeTrailingPathDelimiter(gDataDir));
        } else if (c == '2') {
            // The clock is read once, so date and time belong together even around midnight.
            TDateTime now = Now();
            out += DateToStr(now) + "(" + TimeToStr(now) + ")";
        } else if (IsCp932LeadByte(static_cast<unsigned char>(c)) && i + 1 < Text.size()) {
            ++i;  // a double-byte character goes whole
        }
    }
    return out;
}

// --- Paper ---

namespace {

// Sides in tenths of a millimetre. A size uses its own entry as the long side and the next one as
// the short side, which is why six sizes need seven entries: A4 is 2970 by 2100.
constexpr std::array<std::array<int, 7>, 2> cPaperSides = {{{11890, 8410, 5940, 4200, 2970, 2100, 1490},
                                                            {14560, 10300, 7280, 5150, 3640, 2570, 1820}}};
constexpr std::array<std::array<int, 6>, 2> cPaperCodes = {{{256, 256, 256, 8, 9, 11}, {256, 256, 256, 256, 12, 13}}};

}  // namespace

TTallyPaper PaperSizeFromName(std::string_view Name) {
    int series = -1, index = -1;
    if (Name.size() >= 2) {
        series = Name[0] == 'A' ? 0 : Name[0] == 'B' ? 1 : -1;
        index = (Name[1] >= '0' && Name[1] <= '9') ? Name[1] - '0' : -1;
    }
    // A short name, another series or a size above 5 falls back to A4: "C3" and "A7" both end
    // there.
    if (series < 0 || index < 0 || index > 5) series = 0, index = 4;
    return {cPaperSides[series][index], cPaperSides[series][index + 1], cPaperCodes[series][index]};
}

void NearestPaperSize(int HorzMm, int VertMm, bool Landscape, int& WidthMm, int& HeightMm) {
    // Only the long side is compared, in tenths of a millimetre. A printable length of 284 mm is
    // 130 away from A4 and 270 from B5, so A4 wins and the nominal 297 by 210 comes back.
    const int longSide = Landscape ? HorzMm : VertMm;
    int bs = 0, bi = 0, best = -1;
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i <= 5; ++i) {
            int d = std::abs(cPaperSides[s][i] - 10 * longSide);
            if (best < 0 || d < best) best = d, bs = s, bi = i;
        }
    int l = cPaperSides[bs][bi] / 10, w = cPaperSides[bs][bi + 1] / 10;
    WidthMm = Landscape ? l : w;
    HeightMm = Landscape ? w : l;
}

// The orientation character must directly follow the series letter and the digit.
bool PaperIsPortrait(std::string_view PaperName) { return PaperName.size() >= 4 && PaperName.substr(2, 2) == "縦"; }

void SetPrinterPaper(TPrinter& Printer, std::string_view PaperName) {
    TTallyPaper s = PaperSizeFromName(PaperName.substr(0, std::min<size_t>(2, PaperName.size())));
    // Width and length are passed as for an upright sheet, and the orientation is set separately.
    // A name that is not recognised as upright prints in landscape.
    Printer.SetPaperSizeMm(s.Width / 10.0, s.Length / 10.0);
    Printer.SetOrientation(PaperIsPortrait(PaperName) ? poPortrait : poLandscape);
}

// --- View ---

int TTallyView::PixelX(double X) const { return static_cast<int>(Round((X - X1) * Width / (X2 - X1))); }
// Y is flipped: Y2, the upper edge of the view, falls on pixel 0 and Y1 on Height. The range must
// not be empty, as it is the divisor.
int TTallyView::PixelY(double Y) const { return static_cast<int>(Round((Y - Y2) * Height / (Y1 - Y2))); }
// Lengths use the horizontal scale alone, which is right as long as both directions share one
// scale.
int TTallyView::PixelLen(double L) const { return static_cast<int>(Round(Width * L / (X2 - X1))); }
double TTallyView::WorldX(int PX) const { return static_cast<double>(Round(X1 + PX * (X2 - X1) / Width)); }
double TTallyView::WorldY(int PY) const { return static_cast<double>(Round(Y2 + PY * (Y1 - Y2) / Height)); }

void TTallyView::Fit(const TallyPageSettings& Page, int Margin) {
    double a1, b1, a2, b2;
    int margin = Margin;
    if (FixedOn) {
        a1 = Fixed[0], b1 = Fixed[1], a2 = Fixed[2], b2 = Fixed[3];
        // A fixed range is shown edge to edge; the margin applies to the whole sheet only.
        margin = 0;
    } else {
        a1 = Page.PaperStartX, b1 = Page.PaperStartY, a2 = Page.PaperEndX, b2 = Page.PaperEndY;
    }
    const double aw = std::max(1, Width - 2 * margin), ah = std::max(1, Height - 2 * margin);
    const double cx = std::trunc((a1 + a2) / 2), cy = std::trunc((b1 + b2) / 2);
    const double hx = std::max(1.0, std::trunc((a2 - a1) / 2)), hy = std::max(1.0, std::trunc((b2 - b1) / 2));
    // The range is widened in one direction until it has the window's proportions, so nothing is
    // cut off. An upright A4 in 800 by 600 pixels has half sides 10500 and 14850; the half width
    // becomes 14850 / 600 * 800 = 19800, giving 49.5 units per pixel both ways.
    if (hy / hx > ah / aw) {
        double d = static_cast<double>(Round(hy / ah * aw));
        a1 = cx - d, a2 = cx + d;
    } else {
        double d = static_cast<double>(Round(hx / aw * ah));
        b1 = cy - d, b2 = cy + d;
    }
    // Turns the pixel margin into page units at the scale just found.
    const double m = static_cast<double>(Round((a2 - a1) / aw * margin));
    X1 = a1 - m, Y1 = b1 - m, X2 = a2 + m, Y2 = b2 + m;
}

void TTallyView::Resize(int NewWidth, int NewHeight) {
    // Must be taken before Width changes. The scale is rounded to whole units per pixel, 49.5
    // becoming 50, and the corner X1, Y1 stays in place while the other one moves.
    const double scale = std::floor((X2 - X1) / Width + 0.5);
    Width = std::max(1, NewWidth);
    Height = std::max(1, NewHeight);
    X2 = X1 + static_cast<double>(Round(Width * scale));
    Y2 = Y1 + static_cast<double>(Round(Height * scale));
}

int GestureKindOf(int DX, int DY, int DragDistance) {
    // A short move is a click and centres the view; a longer one is judged by direction alone.
    if (std::hypot(DX, DY) <= DragDistance) return kGestureCentre;
    double a = std::atan2(static_cast<double>(DY), static_cast<double>(DX));
    // Brings the angle into 0 to 2 pi. Pixel Y grows downward, so the quadrants run right-down,
    // left-down, left-up and right-up.
    if (a < 0) a += 2 * std::numbers::pi;
    if (a < std::numbers::pi / 2) return kGestureZoomBox;
    if (a < std::numbers::pi) return kGestureFixRange;
    if (a < 3 * std::numbers::pi / 2) return kGesturePrevious;
    return kGestureWholeSheet;
}

std::string GestureHint(int Kind, bool FixedOn) {
    switch (Kind) {
    case kGestureCentre: return "中心位置";
    case kGestureZoomBox: return "画面拡大";
    case kGestureWholeSheet: return FixedOn ? "固定範囲表示" : "全体表示";
    // The hint names what the gesture will do next: with a range already fixed, the same drag
    // releases it.
    case kGestureFixRange: return FixedOn ? "範囲固定解除" : "範囲固定";
    case kGesturePrevious: return "前画面";
    default: return "";
    }
}

// False means the zoom was refused and the view is unchanged; all other gestures give true, even
// an unknown kind.
bool ApplyGesture(TTallyView& V, int Kind, int PressX, int PressY, int ReleaseX, int ReleaseY,
                  const TallyPageSettings& Page, int Margin) {
    switch (Kind) {
    case kGestureCentre: {
        std::copy_n(std::array{V.X1, V.Y1, V.X2, V.Y2}.begin(), 4, V.Prev);
        const double cx = std::trunc((V.X1 + V.X2) / 2), cy = std::trunc((V.Y1 + V.Y2) / 2);
        // Moves the view by the distance from its centre to the pressed point, so its size stays
        // the same.
        const double dx = V.WorldX(PressX) - cx, dy = V.WorldY(PressY) - cy;
        V.X1 += dx, V.X2 += dx, V.Y1 += dy, V.Y2 += dy;
        return true;
    }
    case kGestureZoomBox: {
        double x1 = V.WorldX(std::min(PressX, ReleaseX)), x2 = V.WorldX(std::max(PressX, ReleaseX));
        // The larger pixel Y is the lower edge on the page, hence max for y1 and min for y2. The
        // box may be drawn from any corner.
        double y1 = V.WorldY(std::max(PressY, ReleaseY)), y2 = V.WorldY(std::min(PressY, ReleaseY));
        double w = x2 - x1, h = y2 - y1;
        const double aspect = static_cast<double>(V.Height) / V.Width;
        // The shorter direction grows to the window's proportions so that the whole box stays
        // visible: in 800 by 600, a box of 4000 by 1000 becomes 4000 by 3000.
        if (h < w * aspect) h = w * aspect; else w = h / aspect;
        // 0.02 mm per pixel is as close as the sheet is worth looking.
        if (w / 100 / V.Width <= 0.02) return false;
        // Saved only after the limit test, so a refused zoom does not overwrite the previous view.
        std::copy_n(std::array{V.X1, V.Y1, V.X2, V.Y2}.begin(), 4, V.Prev);
        const double cx = std::trunc((x1 + x2) / 2), cy = std::trunc((y1 + y2) / 2);
        const double hw = std::trunc(w / 2), hh = std::trunc(h / 2);
        V.X1 = cx - hw, V.X2 = cx + hw, V.Y1 = cy - hh, V.Y2 = cy + hh;
        return true;
    }
    // Prev is not updated here, so the previous view remains the one saved by an earlier gesture.
    case kGestureWholeSheet: V.Fit(Page, Margin); return true;
    case kGestureFixRange:
        // The current range is stored when fixing is switched on. The picture does not change now;
        // the range takes effect at the next Fit.
        if (!V.FixedOn) std::copy_n(std::array{V.X1, V.Y1, V.X2, V.Y2}.begin(), 4, V.Fixed);
        V.FixedOn = !V.FixedOn;
        return true;
    case kGesturePrevious: {
        // Current and previous view are exchanged, so repeating the gesture switches back and
        // forth.
        std::array<double, 4> cur{V.X1, V.Y1, V.X2, V.Y2};
        V.X1 = V.Prev[0], V.Y1 = V.Prev[1], V.X2 = V.Prev[2], V.Y2 = V.Prev[3];
        std::copy_n(cur.begin(), 4, V.Prev);
        return true;
    }
    default: return true;
    }
}

// --- Drawing ---

namespace {

void SetItemPen(TCanvas& C, Byte Style) {
    static constexpr std::array<std::pair<int, TPenStyle>, 6> cPens = {
        {{1, psSolid}, {2, psSolid}, {1, psDot}, {1, psDashDot}, {4, psSolid}, {2, psDot}}};
    // A style past the table leaves the width and line style of the pen used before.
    if (Style < cPens.size()) {
        C.Pen()->SetWidth(cPens[Style].first);
        C.Pen()->SetStyle(cPens[Style].second);
    }
    C.Pen()->SetColor(clBlack);
    C.Pen()->SetMode(pmCopy);
}

void ClippedLine(TCanvas& C, const TTallyView& V, double X1, double Y1, double X2, double Y2) {
    double a, b, c, d;
    // Clipping is done in page units before the conversion, which keeps the pixel values within
    // the window however far the view is zoomed in.
    if (!ClipSegmentToRect(X1, Y1, X2, Y2, V.X1, V.Y1, V.X2, V.Y2, a, b, c, d)) return;
    C.MoveTo(V.PixelX(a), V.PixelY(b));
    C.LineTo(V.PixelX(c), V.PixelY(d));
}

// 255 is -1 stored in a byte; the drawing call takes the signed form.
int AlignOf(Byte Code) { return Code == 1 ? 1 : Code == 255 ? -1 : 0; }

}  // namespace

void DrawTallyItem(TCanvas& C, const TTallyView& V, const TallyPageItem& It, int PageCount) {
    C.Brush()->SetStyle(bsClear);
    switch (It.Kind) {
    case tikLine:
        SetItemPen(C, It.Style);
        ClippedLine(C, V, It.X1, It.Y1, It.X2, It.Y2);
        break;
    case tikRect:
        SetItemPen(C, It.Style);
        // Drawn as four separate sides, so a rectangle partly out of view shows its visible sides
        // without a false edge along the window.
        ClippedLine(C, V, It.X1, It.Y1, It.X2, It.Y1);
        ClippedLine(C, V, It.X2, It.Y1, It.X2, It.Y2);
        ClippedLine(C, V, It.X2, It.Y2, It.X1, It.Y2);
        ClippedLine(C, V, It.X1, It.Y2, It.X1, It.Y1);
        break;
    case tikText: {
        std::string s = ExpandPagePlaceholders(It.Text.str(), PageCount);
        int h = V.PixelLen(static_cast<double>(Round(It.Height)));
        // The test comes after the expansion, which can empty a text, and also skips text too
        // small to reach one pixel.
        if (s.empty() || h <= 0) break;
        DrawRotatedText(C, s, clBlack, h, TPoint{V.PixelX(It.X1), V.PixelY(It.Y1)}, 0, AlignOf(It.HAlign),
                        AlignOf(It.VAlign));
        break;
    }
    default: break;
    }
}

void PaintTallyPage(TCanvas& C, const TTallyView& V, const TallyPageSettings& Page, TColor Background,
                    TColor PaperColour) {
    C.Brush()->SetColor(Background);
    C.Brush()->SetStyle(bsSolid);
    C.FillRect(TRect{0, 0, V.Width, V.Height});
    C.Pen()->SetStyle(psDot);
    C.Pen()->SetWidth(1);
    C.Pen()->SetColor(PaperColour);
    C.Pen()->SetMode(pmCopy);
    ClippedLine(C, V, 0, 0, Page.PaperEndX, 0);
    ClippedLine(C, V, Page.PaperEndX, 0, Page.PaperEndX, Page.PaperEndY);
    ClippedLine(C, V, Page.PaperEndX, Page.PaperEndY, 0, Page.PaperEndY);
    ClippedLine(C, V, 0, Page.PaperEndY, 0, 0);
    // Draws whatever page LoadTallyPage left in the shared buffer, so the page must be loaded
    // before painting.
    for (int i = 0; i < TallyPageItemCount(); ++i) DrawTallyItem(C, V, TallyPageItemAt(i), TallyPageCount());
}

void PrintTallyPages(TPrinter& P, const TallyPageSettings& Page, const std::string& Title, int From, int To,
                     int Reload, TProgressWindow& Progress) {
    Progress.BeginPhase("縮尺設定中...", To - From + 2);
    // Has to come first: the orientation and the printable size read below depend on the paper set
    // here.
    SetPrinterPaper(P, Page.PaperName.str());
    LoadTallyPage(From);
    int pw = 0, ph = 0;
    const bool landscape = P.Orientation() == poLandscape;
    NearestPaperSize(P.HorzSizeMm(), P.VertSizeMm(), landscape, pw, ph);
    TTallyView v;
    const double sx = Page.PaperEndX - Page.PaperStartX, sy = Page.PaperEndY - Page.PaperStartY;
    // Shrinks the page range to the printable part at true scale: 21000 units on a 210 mm sheet
    // with 203 mm printable leave 20300.
    const double ex = static_cast<double>(Round(sx * P.HorzSizeMm() / pw));
    const double ey = static_cast<double>(Round(sy * P.VertSizeMm() / ph));
    // Splits the unprintable rest evenly between both sides; in that example the view starts 350
    // units in.
    v.X1 = Page.PaperStartX + std::trunc((sx - ex) / 2);
    v.Y1 = Page.PaperStartY + std::trunc((sy - ey) / 2);
    v.X2 = v.X1 + ex;
    v.Y2 = v.Y1 + ey;
    P.SetTitle(Title);
    P.BeginDoc();
    v.Width = P.PageWidth();
    v.Height = P.PageHeight();
    try {
        for (int i = From; i <= To; ++i) {
            Progress.SetCaption(IntToStr(i) + "ページ印刷中...");
            TCanvas& c = *P.Canvas();
            for (int k = 0; k < TallyPageItemCount(); ++k) DrawTallyItem(c, v, TallyPageItemAt(k), TallyPageCount());
            // No new page after the last one, or the job would end with an empty sheet.
            if (i < To) {
                P.NewPage();
                LoadTallyPage(i + 1);
            }
            Progress.SetPosition(i - From + 1);
        }
        P.EndDoc();
        Progress.SetCaption("印刷終了設定中...");
    } catch (...) {
        // A failure stops the job, restores the caller's page as on the normal path, and passes
        // the exception on.
        if (P.Printing()) P.Abort();
        LoadTallyPage(Reload);
        Progress.Finish();
        throw;
    }
    // Printing loaded its pages into the buffer that the display also reads, so the page given by
    // Reload is put back.
    LoadTallyPage(Reload);
    Progress.Finish();
}
