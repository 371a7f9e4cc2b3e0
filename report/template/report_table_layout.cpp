#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/paths/program_paths.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/sysutils.h"
#include "report/filler/kinds/report_table_kinds.h"
#include "report/template/table_builder.h"
#include "report/composition/tag_expansion.h"
#include "report/template/template_run.h"
#include "report/pages/page_standard.h"

namespace {

constexpr const char* cDitto1 = "〃1〃";
constexpr const char* cDitto2 = "〃2〃";

bool In(int32_t K, int32_t A, int32_t B) { return K >= A && K <= B; }

TStatement_Work_Diagram& Diagram(TemplateRunState& Run) { return Run.Window.Work.Diagram; }

// The number a text reads as, remembered for the last text read: a table's
// rows share a few heights and its cells a few formats, read over and over
// while the pages are laid out.
class TLastNumber {
public:
    double Of(std::string_view Text) {
        if (!fKnown || Text != fText) {
            fValue = TemplateNumber(Text);
            fText.assign(Text);
            fKnown = true;
        }
        return fValue;
    }

private:
    std::string fText;
    double fValue = 0;
    bool fKnown = false;
};

double Height(const TStatement_Work_Diagram& D, int Row) {
    thread_local TLastNumber last;
    return Row < D.RowHeights.Count() ? last.Of(D.RowHeights[Row]) : 0;
}
double Width(const TStatement_Work_Diagram& D, int Col) {
    thread_local TLastNumber last;
    return Col < D.ColWidths.Count() ? last.Of(D.ColWidths[Col]) : 0;
}
double Heights(const TStatement_Work_Diagram& D, int From, int To) {
    double h = 0;
    for (int r = From; r < To; ++r) h += Height(D, r);
    return h;
}

bool RowHasDitto2(const TStatement_Work_Diagram& D, int Row) {
    if (Row < 0 || Row >= D.TextGrid.RowCount()) return false;
    for (int c = 0; c < D.TextGrid.ColCount(); ++c)
        if (D.TextGrid.Cells(c, Row) == cDitto2) return true;
    return false;
}

bool IsDitto(const std::string& S) { return S == cDitto1 || S == cDitto2; }

int AnchorOf(std::string_view Format) {
    static const char* const words[9] = {"左上", "左中", "左下", "中上", "中中", "中下", "右上", "右中", "右下"};
    for (int i = 0; i < 9; ++i)
        if (Format.substr(0, 4) == words[i]) return i + 1;
    return 1;
}

bool HasFrameVariant(int32_t K) {
    const TReportTableKindRow* row = FindReportTableKind(K);
    return row && row->FrameVariant;
}

// Extra line: column 1, row 1, column 2, row 2, style, width, colour.
struct TExtraLine {
    int C1 = 0, R1 = 0, C2 = 0, R2 = 0, Style = 0, Width = 0, Colour = 0;
};
bool ParseExtra(const std::string& S, TExtraLine& L) {
    // The usual form, as the table builder writes it: seven plain integers
    // between commas, read without the list.
    int v[7];
    size_t at = 0;
    int n = 0;
    while (n < 7 && at <= S.size()) {
        const size_t end = std::min(S.find(',', at), S.size());
        size_t i = at;
        const bool minus = i < end && S[i] == '-';
        if (minus) ++i;
        if (i == end || end - i > 9) break;
        int x = 0;
        for (; i < end && S[i] >= '0' && S[i] <= '9'; ++i) x = x * 10 + (S[i] - '0');
        if (i != end) break;
        v[n++] = minus ? -x : x;
        at = end + 1;
    }
    if (n == 7 && at == S.size() + 1) {
        L = {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
        return true;
    }
    TStringList l;
    l.SetCommaText(S);
    if (l.Count() < 7) return false;
    for (int i = 0; i < 7; ++i)
        if (!TryStrToInt(l[i], v[i])) return false;
    L = {v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
    return true;
}

std::string ExtraLineText(const TExtraLine& L) {
    return IntToStr(L.C1) + "," + IntToStr(L.R1) + "," + IntToStr(L.C2) + "," + IntToStr(L.R2) + "," +
           IntToStr(L.Style) + "," + IntToStr(L.Width) + "," + IntToStr(L.Colour);
}

bool InnerLinesOff(int32_t K) {
    const TReportTableKindRow* row = FindReportTableKind(K);
    return row && row->InnerLinesOff;
}

// The extra lines of a table, read once for all its pages: those within the
// header rows, which every page draws, and the others by their upper row, so
// that a page of a long table looks at the lines of its own rows only.
class TTableExtras {
public:
    explicit TTableExtras(const TStatement_Work_Diagram& D) {
        const int fr = D.TextGrid.FixedRows;
        for (int i = 0; i < D.Additions.Count(); ++i) {
            TExtraLine e;
            if (!ParseExtra(D.Additions[i], e)) continue;
            (e.R1 <= fr && e.R2 <= fr ? fHead : fBody).push_back(static_cast<int>(fLines.size()));
            fLines.push_back(e);
        }
        std::stable_sort(fBody.begin(), fBody.end(), [&](int A, int B) { return Upper(A) < Upper(B); });
    }
    const TExtraLine& operator[](int I) const { return fLines[static_cast<size_t>(I)]; }
    // In the definition's order, the header's lines and those whose rows
    // lie within From..To.
    void OnPage(int From, int To, std::vector<int>& Out) const {
        Out = fHead;
        auto it = std::lower_bound(fBody.begin(), fBody.end(), From, [&](int I, int Row) { return Upper(I) < Row; });
        for (; it != fBody.end() && Upper(*it) <= To; ++it)
            if (std::max(fLines[size_t(*it)].R1, fLines[size_t(*it)].R2) <= To) Out.push_back(*it);
        std::sort(Out.begin(), Out.end());
    }

private:
    int Upper(int I) const { return std::min(fLines[size_t(I)].R1, fLines[size_t(I)].R2); }
    std::vector<TExtraLine> fLines;
    std::vector<int> fHead, fBody;
};

}  // namespace

int TableGroupSize(int32_t K, bool HeavySnow) {
    const TReportTableKindRow* row = FindReportTableKind(K);
    if (!row) return 0;
    return HeavySnow && row->HeavySnowGroupSize != 0 ? row->HeavySnowGroupSize : row->GroupSize;
}

namespace {

void InsertRow(TStatement_Work_Diagram& D, int At, int Model, bool Ditto, TStringGrid* Heights = nullptr);

void FixTimberStrengthTexts(TStatement_Work_Diagram& D) {
    TStringGrid& t = D.TextGrid;
    TStringGrid& f = D.FormatGrid;
    if (t.ColCount() < 14) return;
    if (t.RowCount() > 16) {
        for (int r = 17; r < t.RowCount(); ++r)
            for (int c = 6; c <= 13; ++c) t.SetCell(c, r, cDitto1);
    } else {
        while (t.RowCount() < 17) {
            const int last = t.RowCount() - 1;
            InsertRow(D, last + 1, last, false);
            for (int c = 0; c < t.ColCount(); ++c) t.SetCell(c, last + 1, c >= 6 && c <= 13 ? "" : cDitto1);
        }
    }
    (void)f;
    for (int r = 9; r <= 16; ++r)
        for (int c = 6; c <= 13; ++c) t.SetCell(c, r, cDitto1);
    static const char* const c7[9] = {"　　　基準強度の1.1/3", "　　　ただし、積雪時の構造計", "　　　算をするに当たっては、",
                                      "　　　これに1.3を乗じて得た", "　　　数値とする。また、めり", "　　　込みについては、土台そ",
                                      "　　　の他のこれに類する横架", "　　　材については、基準強度", "　　　の1.5/3"};
    static const char* const c11[9] = {"　　　基準強度の2/3", "　　　ただし、積雪時の構造計", "　　　算をするに当たっては、",
                                       "　　　これに0.8を乗じて得た", "　　　数値とする。また、めり", "　　　込みについては、土台そ",
                                       "　　　の他のこれに類する横架", "　　　材については、基準強度", "　　　の2/3"};
    for (int i = 0; i < 9; ++i) {
        t.SetCell(7, 8 + i, c7[i]);
        t.SetCell(11, 8 + i, c11[i]);
    }
}

}  // namespace

char TableWrapMode(uint8_t ReportKind, int32_t K) {
    const TReportTableKindRow* row = FindReportTableKind(ReportKind, K);
    return row ? row->Wrap : 'D';
}

TCellPlacement PlaceCellText(TemplateRunState& Run, std::string_view Text, const std::string& Format, bool Draw,
                             int Row, int Col, double Left, double Top, double W, double H) {
    TStatement_Work_Diagram& d = Diagram(Run);
    const int32_t kind = Run.Window.Work.TableKind;
    TCellPlacement p;
    p.Anchor = AnchorOf(Format);
    // Font numbers are 1-based and range-checked before the shift, so a
    // hand-edited number far out of range falls back to the first font.
    const int fonts = Run.Window.Kijun.Fonts.Count();
    thread_local TLastNumber lastFont;
    const double number = lastFont.Of(Format.size() > 4 ? std::string_view(Format).substr(4) : "1");
    p.FontIndex = number >= 1 && number < fonts + 1 ? static_cast<int>(number) - 1 : 0;
    const bool ng = Text == "NG" || Text == "×" ||
                    (Text.size() >= 3 && Text.compare(Text.size() - 3, 3, ")NG") == 0);
    if (ng) p.FontIndex = d.NGFont >= 1 && d.NGFont <= fonts ? d.NGFont - 1 : 0;
    const double m = d.TextMargin;
    const int a = p.Anchor;
    const double x = a <= 3 ? Left + m : a <= 6 ? Left + W / 2 : Left + W - m;
    const int v = (a - 1) % 3;
    const double y = v == 0 ? Top - m : v == 1 ? Top - H / 2 : Top - H + m;
    if (const TReportTableKindRow* row = FindReportTableKind(kind)) {
        const TCellBlock& f = row->FormulaCells;
        if (Col >= f.FromCol && Col <= f.ToCol && Row >= f.FromRow && Row <= f.ToRow) p.Anchor += 100;
    }
    if (Draw) {
        const std::string shown(Text == "××" ? std::string_view("×") : Text);
        Run.Window.Page.Texts.Add(static_cast<uint8_t>(p.Anchor), static_cast<uint8_t>(p.FontIndex), shown, 0,
                                  {x, y});
        if (ng) Run.Window.NG.List.Add(Run.PageNo, Run.NumberCounters);
    }
    return p;
}

void EnsureTableHeadFits(TemplateRunState& Run) {
    const TStatement_Work_Diagram& d = Diagram(Run);
    if (Run.CurY - Heights(d, 0, d.TextGrid.FixedRows + 1) < Run.Bottom()) BeginTemplatePage(Run, Run.PageKind);
}

namespace {

int LayoutTablePage(TemplateRunState& Run, int S, const TTableExtras& Extras) {
    TStatement_Work_Diagram& d = Diagram(Run);
    const TStringGrid& t = d.TextGrid;
    const int32_t kind = Run.Window.Work.TableKind;
    const int rows = t.RowCount(), cols = t.ColCount();
    const int fr = t.FixedRows, fc = t.FixedCols;
    const double y0 = Run.CurY, x0 = Run.LeftX + d.OffsetY;
    // Column edges and the row edges from S, summed once and in the order a
    // single sum takes them, so large tables lay out in linear time with the
    // same values.
    std::vector<double> colX(static_cast<size_t>(cols) + 1, 0.0);
    for (int c = 0; c < cols; ++c) colX[size_t(c) + 1] = colX[size_t(c)] + Width(d, c);
    // The row edges from S are summed as far as they are asked for: a long
    // table lays out page by page, each page reading its own rows.
    std::vector<double> rowFromS(1, 0.0);
    const auto downFromS = [&](int r) {
        if (std::min(r, rows) <= S) return 0.0;
        const size_t n = size_t(std::min(r, rows) - S);
        while (rowFromS.size() <= n)
            rowFromS.push_back(rowFromS.back() + Height(d, S + static_cast<int>(rowFromS.size()) - 1));
        return rowFromS[n];
    };
    const int headRows = std::clamp(fr, 0, rows);
    std::vector<double> rowFrom0(static_cast<size_t>(headRows) + 1, 0.0);
    for (int r = 0; r < headRows; ++r) rowFrom0[size_t(r) + 1] = rowFrom0[size_t(r)] + Height(d, r);
    const auto edgeX = [&](int c) { return colX[size_t(std::clamp(c, 0, cols))]; };
    // The widths of columns 0..C-1 and the heights of rows 0..R-1 from the
    // sums above, summed on in the same order past them.
    const auto widthsTo = [&](int C) {
        if (C <= cols) return colX[size_t(std::max(C, 0))];
        double w = colX[size_t(cols)];
        for (int c = cols; c < C; ++c) w += Width(d, c);
        return w;
    };
    const auto heightsTo = [&](int R) {
        if (R <= headRows) return rowFrom0[size_t(std::max(R, 0))];
        double h = rowFrom0[size_t(headRows)];
        for (int r = headRows; r < R; ++r) h += Height(d, r);
        return h;
    };
    const double H = heightsTo(fr), W = edgeX(cols), F = edgeX(fc);
    const double bottom = Run.Bottom();
    const TDataWorkFile& project = ReportProject(Run.Window);
    const int g = TableGroupSize(kind, project.Kouzou.HeavySnow);

    // 1. Whole groups while they fit.
    double run = H;
    int l = S;
    bool accepted = false;
    if (g != 0) {
        int m = S;
        while (m < rows) {
            int end = m;  // last row of the group
            if (g > 0) {
                int n = g;
                for (int r = m; r < m + n && r < rows; ++r)
                    if (RowHasDitto2(d, r)) ++n;
                end = std::min(m + n - 1, rows - 1);
                if (RowHasDitto2(d, end + 1)) end = std::min(end + 1, rows - 1);
                if (HasFrameVariant(kind) && end == rows - 2) end = rows - 1;
            } else {
                const int k = g >= -100 ? -g - 1 : g >= -200 ? -g - 101 : -g - 201;
                end = m;
                if (g >= -100) {
                    while (end + 1 < rows && t.Cells(k, end + 1) == cDitto1) ++end;
                } else if (g >= -200) {
                    while (end + 1 < rows && t.Cells(k, end + 1).empty()) ++end;
                } else {
                    while (end + 1 < rows && t.Cells(k, end + 1).empty()) ++end;
                    if (end + 1 < rows) ++end;
                }
            }
            const double h = Heights(d, m, end + 1);
            if (y0 - (run + h) < bottom) break;
            run += h;
            l = end;
            accepted = true;
            m = end + 1;
        }
    }
    // 2. Single rows; a page always takes at least one.
    if (!accepted) {
        run = H + Height(d, S);
        l = S;
        for (int r = S + 1; r < rows; ++r) {
            if (y0 - (run + Height(d, r)) < bottom) break;
            run += Height(d, r);
            l = r;
        }
    }
    const double T = run;
    TStatement_Page& page = Run.Window.Page;
    const auto line = [&](double X1, double Y1, double X2, double Y2, const TStatement_LineSetting& L) {
        page.Lines.Add(X1, Y1, X2, Y2, L.Style, L.Width, L.Colour);
    };
    const bool lastPage = l == rows - 1;
    const bool variant = HasFrameVariant(kind) && lastPage;
    const double lastH = Height(d, rows - 1);
    // 3. Outer frame.
    line(x0, y0, x0 + W, y0, d.OuterLine);
    line(x0 + W, y0, x0 + W, y0 - T, d.OuterLine);
    if (variant) {
        line(x0 + W - Width(d, cols - 1), y0 - T, x0 + W, y0 - T, d.OuterLine);
        line(x0, y0, x0, y0 - T + lastH, d.OuterLine);
    } else {
        line(x0, y0 - T, x0 + W, y0 - T, d.OuterLine);
        line(x0, y0, x0, y0 - T, d.OuterLine);
    }
    // 4. and 5. Header column and header rows.
    if (fc > 0) line(x0 + F, y0, x0 + F, y0 - T, d.FixedColLine);
    if (fr > 0) {
        line(x0 + F, y0 - H, x0 + W, y0 - H, d.FixedRowLine);
        TList_Point2D band{{x0 + F, y0}, {x0 + W, y0}, {x0 + W, y0 - H}, {x0 + F, y0 - H}, {x0 + F, y0}};
        const TStatement_LineSetting& L = d.FixedRowLine;
        page.Polygons.Add(L.Style, L.Width, L.Colour, 13290186, 0, &band);
    }
    // 6. Inner vertical lines.
    if (kind != kTableFixedLayout89 && kind != kTableSeismicEccentricity && kind != kTableWindEccentricity) {
        for (int c = fc; c < cols - 1; ++c) {
            if (d.ColWidths[c] == "0") continue;
            if (kind == kTableSummaryTimberStrengths && (c == 6 || c == 7 || c == 8 || c == 10 || c == 11 || c == 12))
                continue;
            double yEnd = y0 - T;
            if (lastPage && variant && c != cols - 2) yEnd += lastH;
            if (lastPage && kind == kTableLineResistance && c == fc) yEnd += lastH;
            // The closing rows of these tables span their first data columns.
            if ((kind == kTableLineWeightRows && c == fc) || (kind == kTableLineWindForces && c <= fc + 1)) {
                if (lastPage) yEnd += lastH + (rows >= 2 && rows - 2 >= S ? Height(d, rows - 2) : 0);
                else if (l == rows - 2) yEnd += Height(d, l);
            }
            if (lastPage && (kind == kTableStoreyShearByLinesSeismic || kind == kTableStoreyShearByLinesWind) &&
                c <= fc + 4)
                yEnd += lastH;
            const double x = x0 + edgeX(c + 1);
            line(x, y0 - H, x, yEnd, d.InnerLine);
        }
    }
    // 7. Inner horizontal lines.
    const int p = d.RowCount - fr;
    for (int r = S; r < l; ++r) {
        if (d.RowHeights[r] == "0" || RowHasDitto2(d, r + 1)) continue;
        if (InnerLinesOff(kind)) continue;
        const bool beamEnds = In(kind, kTableBeamEndTension, kTableBeamEndTensionShear);
        if (!(kind == 3 || kind == kTableBraceFloorMultipliers || beamEnds) && p >= 2 && (r - fr + 1) % p != 0)
            continue;
        if ((In(kind, kTableNValueX2, kTableNValueY1) || kind == kTableDeadLoads) && t.Cells(0, r + 1) == cDitto1)
            continue;
        if (In(kind, kTableRequiredFloorMultipliers, kTableFloorMultiplierVerdicts) &&
            t.Cells(cols - 1, r + 1) == cDitto1)
            continue;
        if ((kind == kTableGirthJoints || kind == kTableGirthJointsAgain) && t.Cells(1, r + 1) == cDitto1) continue;
        if (kind == kTablePerimeterJoints) {
            const auto plain = [&](int Row) { return !IsDitto(t.Cells(1, Row)); };
            if (!plain(r + 1)) continue;
            int n = 0;
            for (int q = fr; q <= r + 1; ++q) n += plain(q) ? 1 : 0;
            if (n % 2 == 0) continue;
        }
        if (beamEnds && p >= 1) {
            int n = 0;
            for (int q = fr; q <= r + 1; ++q) n += RowHasDitto2(d, q) ? 0 : 1;
            if (n % p != 1) continue;
        }
        const double y = y0 - (H + downFromS(r + 1));
        const bool summaryStrengths = kind == kTableSummaryTimberStrengths && Run.ReportKind() == 3;
        const bool wallParts = kind == kTablePerimeterParts && Run.ReportKind() == 1;
        double segStart = -1;
        for (int c = fc; c <= cols; ++c) {
            const bool skip = c == cols || t.Cells(c, r + 1) == cDitto1 || (summaryStrengths && In(c, 6, 13)) ||
                              (wallParts && c == 2 && r != 3);
            const double x = x0 + edgeX(c);
            if (!skip && segStart < 0) segStart = x;
            if (skip && segStart >= 0) {
                line(segStart, y, x, y, d.InnerLine);
                segStart = -1;
            }
        }
    }
    // 8. Extra lines.
    std::vector<int> extras;
    Extras.OnPage(S, l + 1, extras);
    for (const int i : extras) {
        const TExtraLine& e = Extras[i];
        const double xa = x0 + widthsTo(e.C1), xb = x0 + widthsTo(e.C2);
        const TStatement_LineSetting L{static_cast<uint8_t>(std::clamp(e.Style, 0, 255)), e.Width, e.Colour};
        if (e.R1 <= fr && e.R2 <= fr) {
            line(xa, y0 - heightsTo(e.R1), xb, y0 - heightsTo(e.R2), L);
        } else if (e.R1 >= S && e.R2 >= S && e.R1 <= l + 1 && e.R2 <= l + 1) {
            line(xa, y0 - H - downFromS(e.R1), xb, y0 - H - downFromS(e.R2), L);
        }
    }
    // 9. Texts of the header rows and the placed rows.
    const auto texts = [&](int From, int To, double Top) {
        for (int r = From; r <= To; ++r) {
            for (int c = 0; c < cols; ++c) {
                const std::string& s = t.Cells(c, r);
                if (s.empty() || IsDitto(s)) continue;
                PlaceCellText(Run, s, d.FormatGrid.Cells(c, r), true, r, c, x0 + edgeX(c), Top, Width(d, c),
                              Height(d, r));
            }
            Top -= Height(d, r);
        }
    };
    texts(0, fr - 1, y0);
    texts(S, l, y0 - H);
    // 10. The next page, with the labels of merged cells repeated.
    const int next = l + 1;
    if (next < rows) {
        BeginTemplatePage(Run, Run.PageKind);
        for (int c = 0; c < cols; ++c) {
            if (t.Cells(c, next) != cDitto1) continue;
            for (int r = next - 1; r >= 0; --r)
                if (!IsDitto(t.Cells(c, r))) {
                    d.TextGrid.SetCell(c, next, t.Cells(c, r));
                    break;
                }
        }
    } else {
        AdvanceLine(Run, T);
    }
    return next;
}

}  // namespace

int LayoutReportTable(TemplateRunState& Run, int S) { return LayoutTablePage(Run, S, TTableExtras(Diagram(Run))); }


namespace {

// Heights, when given, holds the row heights in place of the diagram's list.
void InsertRow(TStatement_Work_Diagram& D, int At, int Model, bool Ditto, TStringGrid* Heights) {
    TStringGrid& t = D.TextGrid;
    TStringGrid& f = D.FormatGrid;
    const int cols = t.ColCount();
    t.InsertRow(At);
    f.InsertRow(At);
    const int model = Model >= At ? Model + 1 : Model;
    for (int c = 0; c < cols; ++c) {
        t.SetCell(c, At, Ditto ? cDitto2 : "");
        f.SetCell(c, At, f.Cells(c, model));
    }
    if (Heights) {
        const std::string h = model < Heights->RowCount() ? Heights->Cells(0, model) : std::string("0");
        Heights->InsertRow(At);
        Heights->SetCell(0, At, h);
        return;
    }
    const std::string h = model < D.RowHeights.Count() ? D.RowHeights[model] : std::string("0");
    D.RowHeights.Insert(At, h);
}

// The row heights of a table in a grid of one column while rows go in one
// by one (a list would move every height below each new row), back in the
// list when done.
class TRowHeightsHeld {
public:
    explicit TRowHeightsHeld(TStatement_Work_Diagram& D) : fD(D) {
        Grid.SetColCount(1);
        Grid.SetRowCount(D.RowHeights.Count());
        for (int i = 0; i < D.RowHeights.Count(); ++i) Grid.SetCell(0, i, D.RowHeights[i]);
    }
    ~TRowHeightsHeld() {
        fD.RowHeights.Clear();
        for (int i = 0; i < Grid.RowCount(); ++i) fD.RowHeights.Add(Grid.Cells(0, i));
    }
    TRowHeightsHeld(const TRowHeightsHeld&) = delete;
    TRowHeightsHeld& operator=(const TRowHeightsHeld&) = delete;
    TStringGrid Grid;

private:
    TStatement_Work_Diagram& fD;
};

// The extra lines of a table while its cells wrap, read once. A row put in
// moves down the lines below it, or stretches those reaching across it: the
// rows a line starts and ends at move by the rows put in above them, counted
// in a tree over those rows, so that a wrapped row costs log n rather than
// reading and writing every line again. The lines moved go back into the
// definition, written as the table builder writes them, when done.
class TWrapExtras {
public:
    explicit TWrapExtras(TStatement_Work_Diagram& D) : fD(D) {
        const int cols = std::max(D.TextGrid.ColCount(), 0);
        std::vector<int64_t> rows;
        for (int i = 0; i < D.Additions.Count(); ++i) {
            TExtraLine e;
            if (!ParseExtra(D.Additions[i], e)) continue;
            fLines.push_back({i, e});
            rows.push_back(e.R2);
            if (e.R1 <= e.R2) rows.push_back(e.R1);
        }
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        fRows = std::move(rows);
        fTree.assign(fRows.size() + 1, 0);
        const auto at = [&](int64_t Row) {
            return static_cast<size_t>(std::lower_bound(fRows.begin(), fRows.end(), Row) - fRows.begin());
        };
        fSpanning.resize(static_cast<size_t>(cols) + 1);
        for (size_t k = 0; k < fLines.size(); ++k) {
            TLine& l = fLines[k];
            l.At2 = at(l.E.R2);
            l.At1 = l.E.R1 <= l.E.R2 ? static_cast<int64_t>(at(l.E.R1)) : -1;
            for (int c = std::max(l.E.C1, 0); c < std::min(l.E.C2, cols); ++c)
                fSpanning[static_cast<size_t>(c)].push_back(static_cast<int>(k));
            fSpanning[static_cast<size_t>(cols)].push_back(static_cast<int>(k));
        }
        fFirst.assign(fSpanning.size(), 0);
    }
    ~TWrapExtras() {
        for (const TLine& l : fLines) {
            const int64_t r2 = R2(l);
            if (r2 == l.E.R2) continue;  // never moved
            TExtraLine e = l.E;
            e.R1 = static_cast<int>(R1(l)), e.R2 = static_cast<int>(r2);
            fD.Additions.Put(l.Index, ExtraLineText(e));
        }
    }
    TWrapExtras(const TWrapExtras&) = delete;
    TWrapExtras& operator=(const TWrapExtras&) = delete;

    // The row above the first extra line in the definition's order that
    // lies wholly below Row and spans Col (any column when AnyColumn), or
    // the table's last row.
    int BlockEnd(int Row, int Col, bool AnyColumn) {
        // A line that lies no longer below the rows asked of never does
        // again while the rows asked of go down and rows go in below them,
        // so each list is walked from where the last question left it.
        if (Row < fAsked) std::fill(fFirst.begin(), fFirst.end(), size_t{0});
        fAsked = Row;
        const size_t list = AnyColumn ? fSpanning.size() - 1 : static_cast<size_t>(Col);
        if (AnyColumn || (Col >= 0 && list + 1 < fSpanning.size())) {
            const std::vector<int>& lines = fSpanning[list];
            size_t& first = fFirst[list];
            while (first < lines.size() && !Below(fLines[static_cast<size_t>(lines[first])], Row)) ++first;
            if (first < lines.size()) return static_cast<int>(R1(fLines[static_cast<size_t>(lines[first])]) - 1);
        }
        return fD.TextGrid.RowCount() - 1;
    }

    // A row put in below End: the lines below it move one row down, those
    // reaching across it grow by one.
    void Shift(int End) {
        if (End < fAsked) fAsked = std::numeric_limits<int64_t>::min();
        // The rows the lines start or end at keep their order as they move,
        // so those below End are the ones from the first found below it.
        size_t lo = 0, hi = fRows.size();
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (Now(mid) > End) hi = mid;
            else lo = mid + 1;
        }
        if (lo == fRows.size()) return;
        for (size_t p = lo + 1; p < fTree.size(); p += LowBit(p)) ++fTree[p];
    }

private:
    struct TLine {
        int Index = 0;  // in the definition's list
        TExtraLine E;   // as read
        size_t At2 = 0;  // R2 among fRows
        int64_t At1 = -1;  // R1 among fRows; none when it lies below R2
    };
    static size_t LowBit(size_t P) { return P & (~P + 1); }
    // Where the row read as fRows[At] lies now.
    int64_t Now(size_t At) const {
        int64_t moved = 0;
        for (size_t p = At + 1; p > 0; p -= LowBit(p)) moved += fTree[p];
        return fRows[At] + moved;
    }
    int64_t R2(const TLine& L) const { return Now(L.At2); }
    // A line whose R1 lies below its R2 moves as R2 does: a row put in above
    // R2 moves both ends, one put in anywhere else neither.
    int64_t R1(const TLine& L) const {
        return L.At1 >= 0 ? Now(static_cast<size_t>(L.At1)) : L.E.R1 + (R2(L) - L.E.R2);
    }
    bool Below(const TLine& L, int Row) const { return R1(L) > Row && R2(L) > Row; }

    TStatement_Work_Diagram& fD;
    std::vector<TLine> fLines;
    std::vector<int64_t> fRows;  // the rows the lines start and end at as read, ascending
    std::vector<int64_t> fTree;  // rows put in above each of fRows, as a Fenwick tree of counts
    // Per column, and last for any column, the lines spanning it in order;
    // and where the walk for the rows asked of stands in each.
    std::vector<std::vector<int>> fSpanning;
    std::vector<size_t> fFirst;
    int64_t fAsked = std::numeric_limits<int64_t>::min();
};

// The sizes a table definition gives, bounded by the page: widths, heights
// and line widths by the sheet's side (the first width or height cut is
// noted, the repeated data rows would say it again), and the columns an extra
// line reaches by the table's columns, so that summing its width never runs
// on to a far-off column number.
void BoundTableSizes(TemplateRunState& Run, TStatement_Work_Diagram& D, const std::string& Name) {
    const std::string of = "表定義 " + Name + " の";
    const auto bound = [&](TStringList& Sizes, const std::string& What) {
        bool noted = false;
        for (int i = 0; i < Sizes.Count(); ++i) {
            const double v = TemplateNumber(Sizes[i]);
            const double cut = PageLength(Run, v, Sizes[i], What, !noted);
            if (cut == v) continue;
            noted = true;
            Sizes.Put(i, FloatToStrTrim(cut));
        }
    };
    bound(D.ColWidths, of + "列幅");
    bound(D.RowHeights, of + "行の高さ");
    D.TextMargin = PageLength(Run, D.TextMargin, FloatToStrTrim(D.TextMargin), of + "文字余白");
    for (TStatement_LineSetting* l : {&D.OuterLine, &D.FixedColLine, &D.FixedRowLine, &D.InnerLine})
        l->Width = static_cast<int32_t>(PageLength(Run, l->Width, IntToStr(l->Width), of + "線の太さ"));
    const int cols = D.TextGrid.ColCount();
    for (int i = 0; i < D.Additions.Count(); ++i) {
        TExtraLine e;
        if (!ParseExtra(D.Additions[i], e)) continue;
        const int32_t width = static_cast<int32_t>(PageLength(Run, e.Width, IntToStr(e.Width), of + "追加線の太さ"));
        if (e.C1 <= cols && e.C2 <= cols && width == e.Width) continue;
        if (e.C1 > cols || e.C2 > cols)
            NoteTemplateBound(Run, of + "追加線の列 " + IntToStr(std::max(e.C1, e.C2)) + " は表の列数を超えるため " +
                                       IntToStr(cols) + " にしました");
        e.C1 = std::min(e.C1, cols), e.C2 = std::min(e.C2, cols), e.Width = width;
        D.Additions.Put(i, ExtraLineText(e));
    }
}

}  // namespace

void WrapTableCells(TemplateRunState& Run, char Mode, const TTextMeasure& Measure) {
    TStatement_Work_Diagram& d = Diagram(Run);
    TStringGrid& t = d.TextGrid;
    const bool modeA = Mode == 'A' || Mode == 'a';
    const double margins = d.TextMargin * (modeA ? 3 : 2);
    TRowHeightsHeld heights(d);
    TWrapExtras extras(d);
    // A wrapped text goes down its column as offsets into the one text: the
    // row below holds only a stand-in until its own turn cuts it, so no row
    // copies the rest of a long text (which made a long text without a
    // break take quadratic time and memory).
    struct TRest {
        std::string Text;  // the whole text the rest is cut from
        size_t From = 0;
        int Row = -1;  // the row the rest went to; that text is known not to be the cell's own
    };
    std::vector<TRest> rests(static_cast<size_t>(t.ColCount()));
    // What the row below shows of its rest meanwhile: the whole rest when it
    // is short, else its head; either answers as the rest does to the only
    // questions asked of it before its turn (empty, a ditto mark).
    const auto standIn = [](std::string_view Rest) {
        constexpr size_t kShort = 64;
        if (Rest.size() <= kShort) return std::string(Rest);
        size_t n = 0;
        while (n < kShort / 2) n += std::max<size_t>(Cp932CharSize(Rest, n), 1);
        return std::string(Rest.substr(0, n));
    };
    for (int r = t.FixedRows; r < t.RowCount(); ++r) {
        bool inserted = false;
        for (int c = Mode == 'C' ? 1 : 0; c < t.ColCount(); ++c) {
            TRest& held = rests[static_cast<size_t>(c)];
            const bool own = held.Row != r;
            std::string ownText;
            if (own) ownText = t.Cells(c, r);
            const std::string_view text = own ? std::string_view(ownText) : std::string_view(held.Text).substr(held.From);
            // A rest that is not cut again goes into its cell whole.
            const auto keepRest = [&] {
                if (own) return;
                t.SetCell(c, r, text);
                held = TRest{};
            };
            if (text.empty() || (text.size() <= 8 && IsDitto(std::string(text)))) {
                keepRest();
                continue;
            }
            if (Mode == 'a' && (c == 1 || c == 2 || c == 3 || c == 5)) continue;
            const TCellPlacement p = PlaceCellText(Run, text, d.FormatGrid.Cells(c, r), false, r, c, 0, 0, 0, 0);
            const double w = Width(d, c);
            const auto fits = [&](size_t Bytes) {
                return Measure(std::string(text.substr(0, Bytes)), p.FontIndex) + margins - w <= 1e-4;
            };
            // A cell's own text is measured whole once: most fit.
            if (own && fits(text.size())) continue;
            // The longest head of whole characters that fits. A head grows no
            // narrower as it takes more characters, and each measure shapes
            // the head again: heads of 1, 2, 4, ... characters until one does
            // not fit, then halving between the last two, so a row costs
            // about its own length however long the text still is (measuring
            // the whole rest at every row made a long text without a break
            // take quadratic time).
            std::vector<size_t> ends{0};  // ends[i]: the bytes of the first i characters, as far as read
            const auto charsUpTo = [&](size_t Chars) {
                while (ends.size() <= Chars && ends.back() < text.size())
                    ends.push_back(std::min(text.size(), ends.back() + std::max<size_t>(Cp932CharSize(text, ends.back()), 1)));
                return std::min(Chars, ends.size() - 1);
            };
            size_t keep = 0, over = 0;  // characters known to fit, and the fewest known not to (0: none yet)
            for (size_t n = 1; over == 0; n *= 2) {
                const size_t chars = charsUpTo(n);
                const bool whole = ends[chars] == text.size();
                if ((whole && own) || !fits(ends[chars])) over = chars;
                else if (whole) break;  // the whole rest fits
                else keep = chars;
            }
            // A rest that fits, and one character that does not fit its
            // column, stay as they are.
            if (over == 0 || keep == 0) {
                keepRest();
                continue;
            }
            while (over - keep > 1) {
                const size_t mid = keep + (over - keep) / 2;
                (fits(ends[mid]) ? keep : over) = mid;
            }
            const size_t cut = ends[keep];
            // Puts the head in this row and the rest, as a stand-in, in Row.
            const auto wrapTo = [&](int Row) {
                const std::string head(text.substr(0, cut));
                if (own) held.Text = std::move(ownText), held.From = cut;
                else held.From += cut;
                held.Row = Row;
                t.SetCell(c, r, head);
                t.SetCell(c, Row, standIn(std::string_view(held.Text).substr(held.From)));
            };
            if (modeA) {
                int end = extras.BlockEnd(r, c, false);
                bool hasEmpty = false;
                for (int k = r + 1; k <= end && k < t.RowCount() && !hasEmpty; ++k) hasEmpty = t.Cells(c, k).empty();
                if (!hasEmpty && !inserted) {
                    InsertRow(d, end + 1, end, false, &heights.Grid);
                    for (int cc = 0; cc < t.ColCount(); ++cc) t.SetCell(cc, end + 1, "");
                    extras.Shift(end);
                    inserted = true;
                    ++end;
                }
                int firstEmpty = r + 1;
                while (firstEmpty < t.RowCount() && !t.Cells(c, firstEmpty).empty()) ++firstEmpty;
                if (firstEmpty >= t.RowCount()) {
                    keepRest();
                    continue;
                }
                for (int k = firstEmpty; k > r + 1; --k) t.SetCell(c, k, t.Cells(c, k - 1));
                wrapTo(r + 1);
                if (c != 0 && r + 2 < t.RowCount() && !t.Cells(0, r).empty() && t.Cells(0, r + 1).empty() &&
                    !t.Cells(0, r + 2).empty() && d.FormatGrid.Cells(0, r + 2).rfind("右", 0) == 0) {
                    const std::string tx = t.Cells(0, r + 1), fx = d.FormatGrid.Cells(0, r + 1);
                    t.SetCell(0, r + 1, t.Cells(0, r + 2));
                    d.FormatGrid.SetCell(0, r + 1, d.FormatGrid.Cells(0, r + 2));
                    t.SetCell(0, r + 2, tx);
                    d.FormatGrid.SetCell(0, r + 2, fx);
                }
                continue;
            }
            if (!inserted) {
                InsertRow(d, r + 1, r, true, &heights.Grid);
                if (Mode == 'B' || Mode == 'C') extras.Shift(extras.BlockEnd(r, c, Mode == 'B'));
                inserted = true;
            }
            wrapTo(r + 1);
        }
    }
    // Each rest is taken up at its row; should one be left, its cell gets it whole.
    for (size_t c = 0; c < rests.size(); ++c)
        if (rests[c].Row >= 0 && rests[c].Row < t.RowCount())
            t.SetCell(static_cast<int>(c), rests[c].Row, std::string_view(rests[c].Text).substr(rests[c].From));
}

void RenderTableRecord(TemplateRunState& Run) {
    const std::string name = Run.Fields.size() > 1 ? Run.Fields[1] : throw ETemplateRecordError("表定義がありません");
    const std::string offsetText = Run.Fields.size() > 2 ? Run.Fields[2] : throw ETemplateRecordError("表の位置がありません");
    const double offset = PageLength(Run, TemplateNumber(offsetText), offsetText, "表の位置");
    int32_t sel[4] = {-1, -1, -1, -1};
    for (size_t i = 0; i < 4; ++i)
        if (Run.Fields.size() > 3 + i && !TryStrToInt(Run.Fields[3 + i], sel[i]))
            throw ETemplateRecordError("表の選択が整数ではありません");
    if (sel[0] == 0) sel[0] = Run.Building.Info.FloorCount + 1;
    const std::string file = IncludeTrailingPathDelimiter(Run.Window.Kijun.Paper.TemplateFolder) + "diagram/" + name;
    if (!IsSafeReportFileName(name)) throw ETemplateRecordError("表定義のファイル名「" + name + "」は使えません");
    if (!FileExists(file)) throw ETemplateRecordError("表定義のファイル " + file + " がありません");
    std::unique_ptr<TMemIniFile>& held = Run.TableDefs[file];
    if (!held) held = std::make_unique<TMemIniFile>(file);
    const TMemIniFile& def = *held;
    TReportTableRequest q;
    q.ProjectDir = gDataDir;
    q.Building = &Run.Building;
    q.Results = &Run.Results;
    q.Env = &ReportEnv(Run.Window);
    q.DataWork = &ReportProject(Run.Window);
    q.TableDef = &def;
    q.ReportMode = Run.ReportKind();
    q.PageScale = Run.Scale();
    q.TableOffset = offset;
    q.TableParam1 = sel[0], q.TableParam2 = sel[1], q.TableParam3 = sel[2], q.TableParam4 = sel[3];
    q.InterpreterFlag = Run.BuildFlag;
    q.HeadingNumbers = Run.NumberCounters;
    q.SabunRef = &Run.Window.Sabun;
    if (!BuildReportTable(Run.Window.Work, q)) return;

    TStatement_Work_Diagram& d = Diagram(Run);
    BoundTableSizes(Run, d, name);
    const int32_t kind = Run.Window.Work.TableKind;
    const auto expandColumnCells = [&](int Col, int Row) {
        const std::string original = d.TextGrid.Cells(Col, Row);
        std::string text = original;
        TStringList lines;
        ExpandRecordText(Run, text, lines, -1);
        int next = 0;
        for (int r = Row; r < d.TextGrid.RowCount() && next < lines.Count(); ++r) {
            if (d.TextGrid.Cells(Col, r) != original) continue;
            d.TextGrid.SetCell(Col, r, lines[next]);
            if (lines[next] == "-") {
                std::string f = d.FormatGrid.Cells(Col, r);
                if (f.size() >= 2) f.replace(0, 2, "中");
                d.FormatGrid.SetCell(Col, r, f);
            }
            ++next;
        }
    };
    for (int c = 0; c < d.TextGrid.ColCount(); ++c)
        for (int r = 0; r < std::min(d.RowCount, d.TextGrid.RowCount()); ++r)
            if (!d.TextGrid.Cells(c, r).empty()) expandColumnCells(c, r);
    // The local wind load tables lay out their sides as the vertical loads
    // do: a side a member's first rows lack first shows further down.
    const TReportTableKindRow* kindRow = FindReportTableKind(kind);
    const TCellTags tags = kindRow ? kindRow->CellTags : TCellTags::None;
    const bool percentOrTag = tags == TCellTags::PercentOrTag;
    if (tags != TCellTags::None)
        for (int c = 0; c < d.TextGrid.ColCount(); ++c)
            for (int r = d.RowCount; r < d.TextGrid.RowCount(); ++r) {
                const std::string& s = d.TextGrid.Cells(c, r);
                if (s.find('%') != std::string::npos || (percentOrTag && !s.empty() && s[0] == '$'))
                    expandColumnCells(c, r);
            }

    if (const char mode = TableWrapMode(Run.ReportKind(), kind)) {
        // Widths in whole millimetres: pixels of a font as high as its rounded size.
        TBitmap bitmap(1, 1);
        const auto& fonts = Run.Window.Kijun.Fonts;
        WrapTableCells(Run, mode, [&](const std::string& Text, int Font) {
            if (Font < 0 || Font >= fonts.Count()) return 0.0;
            bitmap.Canvas()->SetFont(fonts.GetItem(Font)->Font);
            return static_cast<double>(bitmap.Canvas()->TextWidth(Text));
        });
    }
    if (kind == kTableSummaryTimberStrengths && Run.ReportKind() == 3) FixTimberStrengthTexts(d);
    // The member's properties and load diagram start level with its results.
    if (kind == kTableMemberResults) Run.SavedY = Run.CurY;
    if (kind == kTableMemberProperties || kind == kTableMemberLoads) Run.CurY = Run.SavedY;
    EnsureTableHeadFits(Run);
    int row = d.TextGrid.FixedRows;
    const TTableExtras extras(d);
    while (row < d.TextGrid.RowCount()) row = LayoutTablePage(Run, row, extras);
}
