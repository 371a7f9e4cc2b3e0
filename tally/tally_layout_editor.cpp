/*
 * Changes a print layout in place, finds the record under a point, and composes a sample page.
 * Areas and frames hold page coordinates with Y growing upward, while a text holds offsets from
 * its area's upper left corner with Y growing downward, so code that crosses between the two
 * subtracts Y from the area's EndY. The dialog functions come in pairs: one turns a record into
 * strings, the other parses, clamps and stores them back. The sample goes through the same page
 * file as the real output, so it cannot run while another composition is open.
 */
#include "tally/tally_layout_editor.h"

#include <algorithm>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "platform/sysutils.h"
#include "tally/tally_item_texts.h"
#include "tally/tally_page_file.h"
#include "tally/tally_pages.h"

namespace {

// The two corners may come in either order, and a point exactly on an edge counts as inside.
bool Inside(double X, double Y, double X1, double Y1, double X2, double Y2) {
    return X >= std::min(X1, X2) && X <= std::max(X1, X2) && Y >= std::min(Y1, Y2) && Y <= std::max(Y1, Y2);
}

// Cuts towards zero: 101 gives 50. The tiny nudge away from zero keeps a quotient that fell a hair
// below a whole number, such as 49.999999999999, from losing a full unit.
double HalfOf(double V) { return std::trunc(V / 2 + (V >= 0 ? 1e-11 : -1e-11)); }

std::string Mm(double V) { return Inner100ToStr(V); }
double Len(std::string_view S) { return static_cast<double>(StrToInner100(S)); }

// An integer of a dialog edit; a non-integer or a value outside a byte
// reads as 0.
int ByteOf(std::string_view S) {
    // Out of range is not clamped here: "300" gives 0, not 255.
    Integer v = 0;
    if (!TryStrToInt(std::string(S), v) || v < 0 || v > 255) return 0;
    return static_cast<int>(v);
}

// The four edges of a box as lines of type 5.
void Outline(const TPoint2D (&P)[4]) {
    // The modulo joins the last corner back to the first, so the corners must run around the box
    // in order.
    for (int i = 0; i < 4; ++i) MakeLineItem(5, P[i].X, P[i].Y, P[(i + 1) % 4].X, P[(i + 1) % 4].Y);
}

// The band of width W along A-B with square ends.
void BandOutline(const TPoint2D& A, const TPoint2D& B, double W) {
    const double dx = B.X - A.X, dy = B.Y - A.Y, l = std::hypot(dx, dy);
    // Coinciding end points have no direction; dividing by a zero length would spoil every corner,
    // so no line is made.
    if (l <= 0) return;
    // (-dy, dx) / l is the unit normal, scaled to half the width. From (0, 0) to (300, 400) with W
    // = 100, l is 500 and the offset is (-40, 30).
    const double nx = -dy / l * W / 2, ny = dx / l * W / 2;
    const TPoint2D p[4] = {{A.X + nx, A.Y + ny}, {B.X + nx, B.Y + ny}, {B.X - nx, B.Y - ny}, {A.X - nx, A.Y - ny}};
    Outline(p);
}

}  // namespace

void TLayoutClick::Press(bool Left, bool Right, int PX, int PY) {
    // The first button pressed stays recorded until its release; a second press in between changes
    // nothing. When both flags are set the left one wins.
    if (Button != 0 || (!Left && !Right)) return;
    Button = Left ? 1 : 2;
    X = PX;
    Y = PY;
}

// A right drag with Shift gives 1 + 2 + 4 + 8 = 15. A move of exactly DragDistance is still a
// click. The button is cleared, so a second release without a press gives 0.
int TLayoutClick::Release(bool Shift, int PX, int PY, int DragDistance) {
    if (Button == 0) return 0;
    int r = 1;
    if (Button == 2) r += 2;
    if (std::hypot(PX - X, PY - Y) > DragDistance) r += 4;
    if (Shift) r += 8;
    Button = 0;
    return r;
}

std::vector<std::string> TallyPaperNames() {
    std::vector<std::string> out;
    for (const char* orient : {"横", "縦"})
        for (char series : {'A', 'B'})
            for (char d = '0'; d <= '5'; ++d) out.push_back(std::string{series, d} + orient);
    return out;
}

// An id that no area has falls back to the page origin, so picking treats the offsets of such a
// text as measured from (0, 0).
TPoint2D AreaOrigin(const TallyLayout& L, Integer AreaId) {
    for (const TallyArea& a : L.Areas)
        if (a.Id == AreaId) return {a.StartX, a.EndY};
    return {0, 0};
}

// Gaps are filled first: with ids 1 and 3 in use the result is 2. Ids start at 1.
Integer NextFreeAreaId(const TallyLayout& L) {
    for (Integer id = 1;; ++id)
        if (std::none_of(L.Areas.begin(), L.Areas.end(), [&](const TallyArea& a) { return a.Id == id; })) return id;
}

// Y grows upward, so the largest EndY comes first. TTallyComposer::BuildPages takes the areas in
// list order, which makes this order the sequence of bands down the page. Area indexes taken
// before the call may point to other areas afterwards.
void SortAreasByTop(TallyLayout& L) {
    auto& a = L.Areas;
    for (size_t i = 0; i + 1 < a.size(); ++i)
        for (size_t j = i + 1; j < a.size(); ++j)
            if (a[i].EndY < a[j].EndY - 1e-4) std::swap(a[i], a[j]);
}

// Where areas overlap, the one earlier in the list is picked.
int PickArea(const TallyLayout& L, double X, double Y) {
    for (size_t i = 0; i < L.Areas.size(); ++i) {
        const TallyArea& a = L.Areas[i];
        if (Inside(X, Y, a.StartX, a.StartY, a.EndX, a.EndY)) return static_cast<int>(i);
    }
    return -1;
}

int PickFrame(const TallyLayout& L, double X, double Y) {
    for (size_t i = 0; i < L.Frames.size(); ++i) {
        const TallyFrame& f = L.Frames[i];
        if (Inside(X, Y, f.StartX, f.StartY, f.EndX, f.EndY)) return static_cast<int>(i);
    }
    return -1;
}

int PickText(const TallyLayout& L, double X, double Y) {
    for (size_t i = 0; i < L.Texts.size(); ++i) {
        const TallyText& t = L.Texts[i];
        const TPoint2D o = AreaOrigin(L, t.AreaId);
        // The start point of a text is the centre of its box. The first pass does not look at the
        // kind, so a line can also be hit through the box around its start point.
        const double cx = o.X + t.StartX, cy = o.Y - t.StartY;
        if (Inside(X, Y, cx - t.Width / 2, cy - t.Height / 2, cx + t.Width / 2, cy + t.Height / 2))
            return static_cast<int>(i);
    }
    int best = -1;
    double dist = 20000;
    for (size_t i = 0; i < L.Texts.size(); ++i) {
        const TallyText& t = L.Texts[i];
        if (t.Kind != kTallyLine) continue;
        const TPoint2D o = AreaOrigin(L, t.AreaId);
        const double d = DistancePointSegment(o.X + t.StartX, o.Y - t.StartY, o.X + t.EndX, o.Y - t.EndY, X, Y);
        // The margin of 1e-4 makes a later line win only when it is really nearer, so rounding
        // noise cannot decide between equal distances.
        if (d < dist - 1e-4) {
            dist = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

TallyText NewTextAt(const TallyArea& Area, double X, double Y) {
    TallyText t;
    t.AreaId = Area.Id;
    // The reverse of AreaOrigin: with EndY at 20000, a click at Y = 18500 gives a StartY of 1500.
    t.StartX = t.EndX = X - Area.StartX;
    t.StartY = t.EndY = Area.EndY - Y;
    t.Width = t.Height = 100;
    return t;
}

void DeleteArea(TallyLayout& L, int Index) {
    if (Index < 0 || Index >= static_cast<int>(L.Areas.size())) return;
    // The id is read before anything is erased, since the texts are tied to the area by id and not
    // by its index.
    const Integer id = L.Areas[static_cast<size_t>(Index)].Id;
    std::erase_if(L.Texts, [&](const TallyText& t) { return t.AreaId == id; });
    L.Areas.erase(L.Areas.begin() + Index);
}

void ChoosePaper(TallyLayout& L, std::string_view Name) {
    TallyPageSettings& p = L.Page;
    p.PaperName.set(Name);
    const std::string n = p.PaperName.str();
    // The first two characters carry series and size; a name that PaperSizeFromName does not know
    // is treated as A4.
    TTallyPaper s = PaperSizeFromName(n.substr(0, std::min<size_t>(2, n.size())));
    const bool landscape = n.find("横") != std::string::npos;
    // The table holds tenths of a millimetre, the page hundredths, hence the factor 10. A4
    // landscape becomes 29700 by 21000.
    const double x = (landscape ? s.Length : s.Width) * 10.0, y = (landscape ? s.Width : s.Length) * 10.0;
    // The shift must be taken before the old paper end is overwritten. From A4 to A3 upright dx is
    // 29700 - 21000 = 8700, so a range end of 20000 moves to 28700 and keeps its 1000 to the edge.
    const double dx = x - p.PaperEndX, dy = y - p.PaperEndY;
    p.PaperEndX = x;
    p.PaperEndY = y;
    // A range coordinate moves with the paper corner of its side: the start
    // corner stays, so only the end moves.
    p.RangeEndX += dx;
    p.RangeEndY += dy;
}

// Nothing flushes in between, so the whole sample becomes one page when the file is closed. The
// count is kept here because AddTallyItem drops surplus items silently.
int ComposeLayoutSample(const TallyLayout& L) {
    int asked = 0;
    // OpenTallyPageFile writes the settings into the file, so they have to be in place before it
    // runs.
    TallyPageSettingsRecord() = L.Page;
    OpenTallyPageFile();
    auto line = [&](Byte Style, double X1, double Y1, double X2, double Y2) {
        ++asked;
        MakeLineItem(Style, X1, Y1, X2, Y2);
    };
    for (const TallyArea& a : L.Areas) {
        // Skipping an area here also leaves out its texts, as they are visited from inside the
        // area loop.
        if (a.Kind > kTallyAreaTotal2) continue;
        line(5, a.StartX, a.StartY, a.EndX, a.StartY);
        line(5, a.EndX, a.StartY, a.EndX, a.EndY);
        line(5, a.EndX, a.EndY, a.StartX, a.EndY);
        line(5, a.StartX, a.EndY, a.StartX, a.StartY);
        // An extra line at the area's lower edge runs across the full paper width.
        line(5, L.Page.PaperStartX, a.StartY, L.Page.PaperEndX, a.StartY);
        for (const TallyText& t : L.Texts) {
            if (t.AreaId != a.Id) continue;
            const TPoint2D s{a.StartX + t.StartX, a.EndY - t.StartY}, e{a.StartX + t.EndX, a.EndY - t.EndY};
            if (t.Kind == kTallyRectangle || t.Kind == kTallyLine) {
                ++asked;
                if (t.Kind == kTallyRectangle)
                    MakeRectItem(t.LineType, s.X, s.Y, e.X, e.Y);
                else MakeLineItem(t.LineType, s.X, s.Y, e.X, e.Y);
                asked += 4;
                BandOutline(s, e, t.Width);
                continue;
            }
            // A data field has at least its two dollar signs, so only a fixed text can be empty
            // here.
            const std::string label = t.Kind == kTallyFixedText ? t.Text : "$" + TallyItemName(t.Kind) + "$";
            if (label.empty()) continue;
            // TextAnchor halves the size again and truncates. Passing twice the nudged half makes
            // both agree: a width of 101 goes in as 100 and comes back as 50.
            TTextAnchor an = TextAnchor(TallyText{t.Kind, t.BasePoint, t.AreaId, HalfOf(t.Width) * 2,
                                                  HalfOf(t.Height) * 2, t.Size, "", 0, t.StartX, t.StartY, 0, 0});
            ++asked;
            MakeTextItem(an.HAlign, an.VAlign, label, a.StartX + an.X, a.EndY - an.Y, t.Size);
            const double hw = t.Width / 2, hh = t.Height / 2;
            const TPoint2D box[4] = {{s.X - hw, s.Y - hh}, {s.X + hw, s.Y - hh}, {s.X + hw, s.Y + hh}, {s.X - hw, s.Y + hh}};
            asked += 4;
            Outline(box);
        }
    }
    for (const TallyFrame& f : L.Frames) {
        ++asked;
        MakeRectItem(f.OuterLine, f.StartX, f.StartY, f.EndX, f.EndY);
        // Rows are counted down from the top edge: with EndY = 10000 and a row height of 600 the
        // first line lies at 9400.
        for (int k = 1; k <= f.RowCount; ++k) line(f.InnerLine, f.StartX, f.EndY - k * f.RowHeight, f.EndX, f.EndY - k * f.RowHeight);
        // The cap keeps the index inside LinePositions even if the stored count is larger.
        for (int j = 1; j <= std::min<int>(f.LineCount, cMaxFrameLines); ++j) {
            const double x = f.StartX + f.LinePositions[static_cast<size_t>(j - 1)];
            line(f.InnerLine, x, f.StartY, x, f.EndY);
        }
    }
    CloseTallyPageFile();
    return asked;
}

void ConfirmAreaDialog(TallyArea& A, int Kind, std::string_view SX, std::string_view SY, std::string_view EX,
                       std::string_view EY) {
    A.Kind = static_cast<Byte>(std::clamp(Kind, 0, cTallyAreaKinds - 1));
    A.StartX = Len(SX);
    A.StartY = Len(SY);
    A.EndX = Len(EX);
    A.EndY = Len(EY);
    // BuildPages moves down the page by Height and not by the edges, so it must follow every
    // change of StartY or EndY. The absolute value allows either order of the edges.
    A.Height = std::fabs(A.EndY - A.StartY);
}

TTextDialogValues TextDialogValues(const TallyText& T) {
    return {T.Kind, T.BasePoint, T.LineType, Mm(T.StartX), Mm(T.StartY), Mm(T.EndX), Mm(T.EndY),
            Mm(T.Width), Mm(T.Height), Mm(T.Size), T.Text};
}

void ConfirmTextDialog(TallyText& T, const TTextDialogValues& V) {
    // Clamping comes before the cast to a byte, otherwise 300 would wrap round to 44 instead of
    // ending at 54.
    T.Kind = static_cast<Byte>(std::clamp(V.Kind, 0, 54));
    T.BasePoint = static_cast<Byte>(std::clamp(V.BasePoint, 0, 9));
    T.LineType = static_cast<Byte>(std::clamp(V.LineType, 0, 5));
    T.StartX = Len(V.SX);
    T.StartY = Len(V.SY);
    T.EndX = Len(V.EX);
    T.EndY = Len(V.EY);
    T.Width = Len(V.W);
    T.Height = Len(V.H);
    T.Size = Len(V.Size);
    T.Text = V.Text.substr(0, Cp932FitLength(V.Text, 50));
}

TFrameDialogValues FrameDialogValues(const TallyFrame& F) {
    TFrameDialogValues v{F.OuterLine, F.InnerLine, Mm(F.StartX), Mm(F.StartY), Mm(F.EndX), Mm(F.EndY),
                         Mm(F.RowHeight), IntToStr(F.RowCount), IntToStr(F.LineCount), {}};
    for (int j = 0; j < std::min<int>(F.LineCount, cMaxFrameLines); ++j)
        v.Positions.push_back(Mm(F.LinePositions[static_cast<size_t>(j)]));
    return v;
}

void ConfirmFrameDialog(TallyFrame& F, const TFrameDialogValues& V) {
    F.OuterLine = static_cast<Byte>(std::clamp(V.OuterLine, 0, 5));
    F.InnerLine = static_cast<Byte>(std::clamp(V.InnerLine, 0, 5));
    F.StartX = Len(V.SX);
    F.StartY = Len(V.SY);
    F.EndX = Len(V.EX);
    F.EndY = Len(V.EY);
    // Rows and column positions are whole hundredths in the file.
    F.RowHeight = std::round(Len(V.RowHeight));
    F.RowCount = static_cast<Byte>(ByteOf(V.RowCount));
    F.LineCount = static_cast<Byte>(std::min(ByteOf(V.LineCount), cMaxFrameLines));
    // Clearing the whole array first leaves no old position behind the new LineCount when columns
    // are removed.
    F.LinePositions.fill(0);
    for (int j = 0; j < F.LineCount; ++j)
        F.LinePositions[static_cast<size_t>(j)] =
            j < static_cast<int>(V.Positions.size()) ? std::round(Len(V.Positions[static_cast<size_t>(j)])) : 0;
}

void ConfirmColumnsDialog(std::vector<double>& Columns, int Count, const std::vector<std::string>& Cells) {
    Columns.clear();
    // The result has exactly Count entries: surplus cells are ignored, missing ones give 0, and a
    // Count of 0 or less leaves the list empty.
    for (int i = 0; i < Count; ++i) {
        const std::string c = i < static_cast<int>(Cells.size()) ? Cells[static_cast<size_t>(i)] : "";
        Columns.push_back(c.empty() ? 0 : static_cast<double>(StrToFloatLoose(c)));
    }
}

void RefreshDetailUse(TallyLayout& L) {
    for (TallyDetail& d : L.Details) {
        d.Used = false;
        // The data row is the starting value for the minimum taken below, so a use in a header,
        // footer or title area replaces it.
        d.AreaKind = kTallyAreaDataRow;
    }
    for (const TallyText& t : L.Texts) {
        // Details is indexed by Kind - 1; this test keeps kinds without a detail entry, and those
        // past its end, away from the array.
        if (t.Kind <= kTallyFixedText || t.Kind == kTallyRectangle || t.Kind == kTallyLine || t.Kind > cTallyDetails)
            continue;
        auto a = std::find_if(L.Areas.begin(), L.Areas.end(), [&](const TallyArea& x) { return x.Id == t.AreaId; });
        // A text of no area uses nothing.
        if (a == L.Areas.end() || a->Kind >= kTallyAreaDataRows) continue;
        TallyDetail& d = L.Details[static_cast<size_t>(t.Kind - 1)];
        d.Used = true;
        // The lowest area kind wins: a detail used both in a data row and in the footer follows
        // the footer's rules.
        d.AreaKind = std::min(d.AreaKind, a->Kind);
    }
    // A second pass is needed because the lowest kind is known only after all texts are seen.
    // Details that no text uses keep their options.
    for (TallyDetail& d : L.Details) {
        if (!d.Used) continue;
        if (d.AreaKind <= kTallyAreaFooter) {
            d.LineNo = d.SubTotal = d.Total = d.Omission = false;
            d.TitleBreak = true;
        } else if (d.AreaKind == kTallyAreaTitle) {
            d.TitleBreak = true;
            d.Omission = false;
        }
    }
}
