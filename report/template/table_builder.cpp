#include "report/template/table_builder.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "core/settings/project_settings.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/ini_counts.h"
#include "platform/ini_file.h"
#include "platform/mbcs.h"
#include "platform/string_list.h"
#include "platform/sysutils.h"
#include "report/filler/kinds/table_filler.h"
#include "report/tables/record_groups.h"
#include "report/filler/kinds/report_table_kinds.h"
#include "report/tables/report_work.h"
#include "report/composition/tag_expansion.h"

namespace {

constexpr const char* cBasic = "基本設定";
constexpr const char* cLines = "線設定";
constexpr const char* cCells = "Cell設定";
constexpr const char* cDefaultSize = "10";

bool In(int32_t K, int32_t From, int32_t To) { return K >= From && K <= To; }

// Definition lists split by the comma-text rule: a comma or a blank ends an
// item, double quotes group.
void SplitItems(std::string_view Text, TStringList& Items) {
    Items.Clear();
    Items.SetCommaText(Text);
}

// The columns and rows a definition can name: those its cell section holds
// (the most items of any cell row or of ColWidth; the rows of the row keys
// "r_T"/"r_F" as HeldRowCount bounds them, or the RowHeight items), or up
// to cDefaultedCells that take empty cells and default sizes, far more than
// a page can print. A damaged ColCount or RowCount is cut to them, so a
// count of billions, or one far-off row key, neither allocates nor loops
// over cells nobody wrote.
constexpr int cDefaultedCells = 256;

struct THeldCells {
    int Cols = cDefaultedCells;
    int Rows = cDefaultedCells;
};

THeldCells HeldCells(const TMemIniFile& Def) {
    THeldCells held;
    TStringList keys, items, rowNames;
    Def.ReadSection(cCells, keys);
    for (int k = 0; k < keys.Count(); ++k) {
        const std::string& key = keys[k];
        SplitItems(Def.ReadString(cCells, key, ""), items);
        if (key == "ColWidth") {
            held.Cols = std::max(held.Cols, items.Count());
        } else if (key == "RowHeight") {
            held.Rows = std::max(held.Rows, items.Count());
        } else if (key.size() > 2 && (key.ends_with("_T") || key.ends_with("_F"))) {
            rowNames.Add(key.substr(0, key.size() - 2));
            held.Cols = std::max(held.Cols, items.Count());
        }
    }
    const Integer rows = HeldRowCount(NumberedNames(rowNames), std::numeric_limits<Integer>::max(), cDefaultedCells);
    held.Rows = std::max<int>(held.Rows, rows);
    return held;
}

bool IsNumber(std::string_view S) {
    Extended v = 0;
    return TryStrToFloat(Trim(S), v);
}

// A size as its later readers take it (by its digits): one in an exponent
// form ("1.2e1") is written out, so it is not read as 1.21.
std::string SizeText(const std::string& S) {
    Extended v = 0;
    if (S.find_first_of("eE") == std::string::npos || !TryStrToFloat(Trim(S), v)) return S;
    return FloatToStrTrim(v);
}

int32_t IntOr(std::string_view S, int32_t Default) {
    Integer v = 0;
    return TryStrToInt(Trim(S), v) ? v : Default;
}

// The item without its first and last character (CP932 characters); one
// character gives an empty text.
std::string StripDelimiters(const std::string& Item) {
    if (Item.empty()) return Item;
    const size_t first = Cp932CharSize(Item, 0);
    if (first >= Item.size()) return {};
    size_t lastStart = first;
    for (size_t i = first; i < Item.size();) {
        lastStart = i;
        i += Cp932CharSize(Item, i);
    }
    return Item.substr(first, lastStart - first);
}

uint8_t LineStyleIndex(std::string_view Name) {
    for (size_t i = 0; i < std::size(cLineStyleNames); ++i)
        if (Name == cLineStyleNames[i]) return static_cast<uint8_t>(i);
    return 0;
}

TStatement_LineSetting ReadLineSetting(const TMemIniFile& Def, const char* Key) {
    TStringList items;
    SplitItems(Def.ReadString(cLines, Key, ""), items);
    TStatement_LineSetting s;
    s.Width = 1;
    s.Colour = 0;
    if (items.Count() != 3) return s;
    s.Style = LineStyleIndex(items[0]);
    s.Width = IntOr(items[1], 1);
    s.Colour = IntOr(items[2], 0);
    return s;
}

struct TBuild {
    TStatement_Work& Work;
    const TReportTableRequest& Q;
    const TKeisanEnv& Env;
    const TDataWorkFile& Project;
    TStatement_Work_Diagram& D;
    int32_t Kind = 0;
    int F = 0;   // fixed rows
    int T = 1;   // template rows
    int R = 1;   // rows the data asks for
    int G = 1;   // grid rows
    int Cols = 1;

    int StoreyCount() const { return Q.Building ? Q.Building->Info.FloorCount : 0; }
    bool HeavySnow() const { return Project.Kouzou.HeavySnow; }
    int TemplateRows() const { return T - F; }

    void SetText(int C, int Row, std::string_view S) {
        if (C >= 0 && C < Cols && Row >= 0 && Row < G) D.TextGrid.SetCell(C, Row, S);
    }
    void InnerLine(int C1, int Row, int C2, int Style) {
        D.Additions.Add(IntToStr(C1) + "," + IntToStr(Row) + "," + IntToStr(C2) + "," + IntToStr(Row) + "," +
                        IntToStr(Style) + "," + IntToStr(D.InnerLine.Width) + "," + IntToStr(D.InnerLine.Colour));
    }
    void InnerLine(int C1, int Row, int C2) { InnerLine(C1, Row, C2, D.InnerLine.Style); }
};

// ---- record groups

// The records of a grouped kind, none for any other kind.
std::vector<TRecordGroup> GroupsOf(const TBuild& B) {
    const TReportTableKindRow* row = FindReportTableKind(B.Kind);
    if (!row || !row->Grouping.Records) return {};
    return row->Grouping.Records(B.Work, B.HeavySnow());
}

int SumRows(const std::vector<TRecordGroup>& Groups) {
    int n = 0;
    for (const TRecordGroup& g : Groups) n += g.Rows;
    return n;
}

// ---- check lists

template <class TSet>
int CheckListRows(const TSet* List, int GroupFrom, int GroupTo) {
    int n = 0;
    if (!List) return n;
    for (int i = 0; i < List->Count(); ++i) {
        const auto* item = List->GetItem(i);
        if (item->Kind < GroupFrom || item->Kind > GroupTo) continue;
        int rows = 0;
        for (int d = 0; d < item->Datas.Count(); ++d) {
            const auto* data = item->Datas.GetItem(d);
            rows += std::max({data->Kous.Count(), data->Kiteis.Count(), data->Tadashis.Count()});
        }
        n += std::max(rows, 2);
    }
    return n;
}

// ---- row counts

// Data rows of the kinds laid out without the filler; nullopt for others.
std::optional<int> RowsWithoutFiller(const TBuild& B) {
    const TReportTableKindRow* row = FindReportTableKind(B.Q.ReportMode, B.Kind);
    if (!row || row->Filler) return std::nullopt;
    switch (row->Rows) {
        case TTableRows::Storeys: return B.StoreyCount() + 1;
        case TTableRows::Fixed: return row->PerItem;
        case TTableRows::WallCheckList: {
            const auto* list = B.Q.WallQuantityChecks ? B.Q.WallQuantityChecks : gHekStaChkList.get();
            return std::max(B.F + CheckListRows(list, row->CheckList.From, row->CheckList.To), 2) - B.F;
        }
        case TTableRows::CalcListing: {
            // One row per line the listing's tags print: a grade of 2 or
            // more adds its line.
            const auto& p = B.Project.Kouzou;
            int n = 20;
            if (p.SeismicGrade == 0 && p.WindGrade == 0) {
                n -= 2;
                if (!B.Env.NValueZatuWall) n -= 4;
            }
            if (p.SeismicGrade >= 2 || p.WindGrade >= 2) ++n;
            return n;
        }
        case TTableRows::StressCheckList: {
            const auto* list = B.Q.AllowableStressChecks ? B.Q.AllowableStressChecks : gKyoStaChkList.get();
            return std::max(B.F + CheckListRows(list, row->CheckList.From, row->CheckList.To), 2) - B.F;
        }
        case TTableRows::CalcSettings: return CalcSettingLineCount(B.Env);
        default: return std::nullopt;
    }
}

bool UsesFiller(uint8_t Mode, int32_t K) {
    const TReportTableKindRow* row = FindReportTableKind(Mode, K);
    return row && row->Filler;
}

int ListRows(const TStatement_Work& W, TTableRows Rows) {
    switch (Rows) {
        case TTableRows::Buzai: return W.Buzai.Count();
        case TTableRows::Zairyou: return W.Zairyou.Count();
        case TTableRows::Hekiryou: return W.Hekiryou.Count();
        case TTableRows::Balance: return W.Balance.Count();
        case TTableRows::Chutou: return W.Chutou.Count();
        case TTableRows::Seinou: return W.Seinou.Count();
        case TTableRows::Tairyoku: return W.Tairyoku.Count();
        case TTableRows::Yuka: return W.Yuka.Count();
        case TTableRows::Dousashi: return W.Dousashi.Count();
        case TTableRows::Gaisyuu: return W.Gaisyuu.Count();
        case TTableRows::Katei: return W.Katei.Count();
        case TTableRows::Keisan: return W.Keisan.Count();
        case TTableRows::Hari: return W.Hari.Count();
        case TTableRows::Suihei82: return W.Suihei82.Count();
        case TTableRows::Kajyuu: return W.Kajyuu.Count();
        case TTableRows::Kiso: return W.Kiso.Count();
        case TTableRows::Fuki: return W.Fuki.Count();
        case TTableRows::Gaiyou: return W.Gaiyou.Count();
        default: return 0;
    }
}

// Data rows after the fill.
int RowsFromLists(const TBuild& B, const TReportTableKindRow& Row) {
    switch (Row.Rows) {
        case TTableRows::Groups: return SumRows(GroupsOf(B));
        // The template's rows, once the handler found the member the template names.
        case TTableRows::FoundMember: return B.Work.Kajyuu.Count() > 0 ? B.T - B.F : 0;
        case TTableRows::Template: return B.T - B.F;
        default: return Row.PerItem * ListRows(B.Work, Row.Rows);
    }
}

// ---- headings

std::string StoreyHeading(int32_t Storey, int StoreyCount) {
    if (Storey == -1) return {};
    if (Storey == StoreyCount + 1) return "R階";
    return IntToStr(Storey) + "階";
}

void WriteHeadings(TBuild& B) {
    const TReportTableKindRow* row = FindReportTableKind(B.Kind);
    if (!row) return;
    const TReportTableRequest& q = B.Q;
    switch (row->Heading) {
        case TTableHeading::None: break;
        case TTableHeading::FloorMultiplierBasis:
            B.SetText(10, 2, B.Env.HiucKMenMin ? "(最小)" : "(平均)");
            break;
        case TTableHeading::Sense:
        case TTableHeading::SenseDirection: {
            std::string s = StoreyHeading(q.TableParam1, B.StoreyCount());
            if (q.TableParam2 == 0) s += "X";
            if (q.TableParam2 == 1) s += "Y";
            if (row->Heading == TTableHeading::SenseDirection) s += "方向";
            if (q.TableParam3 == 0) s += "(＋)";
            if (q.TableParam3 == 1) s += "(－)";
            B.SetText(0, row->HeadingRow, s);
            break;
        }
        case TTableHeading::MemberGroup: {
            static constexpr const char* cGroups[] = {"",   "土台", "大引き", "梁",   "棟木", "母屋", "隅木", "谷木",
                                                      "登り梁", "垂木", "根太", "垂木", "根太", "垂木", "根太"};
            std::string s = StoreyHeading(q.TableParam1, B.StoreyCount());
            if (In(q.TableParam4, 1, 14)) s += cGroups[q.TableParam4];
            B.SetText(0, row->HeadingRow, s);
            if (B.Kind == kTableVerticalLoadSummary && q.TableParam4 == 3 && B.Env.FlplBeamCheck)
                B.SetText(3, 2, B.D.TextGrid.Cells(3, 2) + "判定");
            break;
        }
        case TTableHeading::BucklingDirection:
            B.SetText(0, row->HeadingRow, q.TableParam2 == 0 ? "X方向" : "Y方向");
            if (!B.HeavySnow()) B.SetText(4, 3, "");
            if (!B.Env.ForceKyoZakutu) B.SetText(4, 4, "");
            break;
    }
}

// ---- layout rules

struct TTemplateRows {
    std::vector<std::vector<std::string>> Text, Format;
};

TTemplateRows SaveTemplateRows(const TBuild& B) {
    TTemplateRows t;
    for (int j = 0; j < B.TemplateRows(); ++j) {
        t.Text.emplace_back();
        t.Format.emplace_back();
        for (int c = 0; c < B.Cols; ++c) {
            t.Text.back().push_back(B.D.TextGrid.Cells(c, B.F + j));
            t.Format.back().push_back(B.D.FormatGrid.Cells(c, B.F + j));
        }
    }
    return t;
}

void PutTemplateRow(TBuild& B, const TTemplateRows& T, int Row, int J, int FromCol = 0, int ToCol = -1,
                    bool Texts = true, bool Formats = true) {
    if (T.Text.empty() || Row < 0 || Row >= B.G) return;
    const size_t j = static_cast<size_t>(J) % T.Text.size();
    const int last = ToCol < 0 ? B.Cols - 1 : std::min(ToCol, B.Cols - 1);
    for (int c = FromCol; c <= last; ++c) {
        if (Texts) B.D.TextGrid.SetCell(c, Row, T.Text[j][static_cast<size_t>(c)]);
        if (Formats) B.D.FormatGrid.SetCell(c, Row, T.Format[j][static_cast<size_t>(c)]);
    }
}

void FloorMultiplierRows(TBuild& B) {
    const int m = B.TemplateRows();
    if (m <= 0) return;
    const TTemplateRows t = SaveTemplateRows(B);
    int counter = m - 1;
    for (int row = B.T; row < B.R; ++row) {
        const int data = row - B.F;
        if (data >= B.Work.Yuka.Count()) break;
        counter = B.Work.Yuka.GetItem(data)->Flag(4) == 1 ? 0 : counter + 1;
        PutTemplateRow(B, t, row, std::min(counter, m - 1));
        if (counter >= m) B.SetText(7, row, "");
    }
}

void RuleLines(TBuild& B, const TReportTableKindRow& Row) {
    const TStatement_Work& w = B.Work;
    const int last = Row.LayoutLastCol;
    switch (Row.Layout) {
        case TTableLayout::BeamBlocks:
            for (int i = 0; i < w.Hari.Count(); ++i) B.InnerLine(2, B.F + 9 * i + 7, 7);
            break;
        case TTableLayout::SpanHeads:
            for (int i = 1; i < w.Suihei82.Count(); ++i)
                if (w.Suihei82.GetItem(i)->Int(6) == 1) B.InnerLine(0, B.F + i, last);
            break;
        case TTableLayout::MemberBlocks: {
            const int blocks = B.HeavySnow() ? 3 : 2;
            const int blockRows = Row.LayoutBlockRows;
            for (int i = 0; i < w.Kajyuu.Count(); ++i) {
                const int top = B.F + i * blocks * blockRows;
                if (i > 0) B.InnerLine(0, top, last);
                for (int b = 1; b < blocks; ++b) B.InnerLine(4, top + b * blockRows, last, 3);
            }
            // Outside heavy snow the records are shorter than the rows counted
            // for them; the rows past the last record stay blank instead of
            // showing the template's placeholders.
            for (int r = B.F + w.Kajyuu.Count() * blocks * blockRows; r < B.G; ++r)
                for (int c = 0; c < B.Cols; ++c) B.SetText(c, r, "");
            break;
        }
        case TTableLayout::SlabBars:
            for (int i = 0; i < w.Kiso.Count(); ++i) {
                B.InnerLine(2, B.F + 4 * i + 2, 8);
                if (i + 1 < w.Kiso.Count()) B.InnerLine(0, B.F + 4 * i + 4, 8);
            }
            break;
        default: break;
    }
}

// Work rows of the member record that opens at First: up to the next head.
int MemberWorkRows(const TList_Statement_Work_Kajyuu& L, int First) {
    int n = 1;
    while (First + n < L.Count() && L.GetItem(First + n)->Int(6) != 1) ++n;
    return n;
}

// The grid rows of each sub-record of a group, as the kind's rule counts
// them, cut at the group's end. Rows the group has beyond them (a minimum
// row count) carry no sub-record lines.
std::vector<int> SubRecordRows(const TBuild& B, const TRecordGrouping& Grouping, const TRecordGroup& G) {
    if (!Grouping.Subs) return {};
    // Never past the group: a short last sub-record takes what is left.
    std::vector<int> fitted;
    int used = 0;
    for (int r : Grouping.Subs(B.Work, B.HeavySnow(), G)) {
        if (used >= G.Rows) break;
        fitted.push_back(std::min(r, G.Rows - used));
        used += fitted.back();
    }
    return fitted;
}

void SubRecordLines(TBuild& B, const TSubRecordLines& S, int Top, const std::vector<int>& Subs) {
    const bool nested = S.To2 >= 0 && S.From2 > S.From1 && S.To2 <= S.To1;
    int row = Top;
    for (size_t i = 0; i < Subs.size(); ++i) {
        if (i > 0) {
            B.InnerLine(S.From1, row, S.To1);
            if (S.To2 >= 0 && !nested) B.InnerLine(S.From2, row, S.To2);
        }
        if (nested)
            for (int k = 1; k < Subs[i]; ++k) B.InnerLine(S.From2, row + k, S.To2);
        row += Subs[i];
    }
}

// The load tables (a member's own loads on the left beside what its
// supports take over on the right) and the rafter joints. A column's values
// come down the cells that hold its placeholder one row after the other,
// and a side gives values only for the rows that have it. So a grid row
// holds only the sides its work row has: template row 0 both, 1 the left
// alone, 2 the right alone (a template of fewer rows: row 0 for all); the
// rows a group counts beyond its work rows stay blank. Every group has a
// second row, whose key columns take those of template row 3 (the
// section's stretch below its line), where the template has one.

int SideTemplateRow(const TStatement_Work_Kajyuu& R, size_t TemplateRows) {
    const bool left = R.Flag(13) != 0, right = R.Flag(14) != 0;
    if (TemplateRows < 3 || (left && right)) return 0;
    if (left) return 1;
    return right ? 2 : -1;
}

void BlankRow(TBuild& B, const TTemplateRows& T, int Row) {
    PutTemplateRow(B, T, Row, 0, 0, -1, false, true);
    for (int c = 0; c < B.Cols; ++c) B.SetText(c, Row, "");
}

// The template row of row K of a group. A template of two blocks of one
// sub-record's rows gives the first sub-record the first block (the one
// with the values a record shows once) and the later ones the second; the
// rows a minimum row count adds after them get none (-1). Any other
// template's data rows follow in turn.

int GroupTemplateRow(const TRecordGrouping& Grouping, const TTemplateRows& T, const std::vector<int>& Subs, int K) {
    const bool blocks = Grouping.TemplateBlocks;
    const int size = Subs.empty() ? 0 : Subs.front();
    if (!blocks || size <= 0 || static_cast<int>(T.Text.size()) < 2 * size) return K;
    int top = 0;
    for (size_t i = 0; i < Subs.size(); ++i) {
        if (K < top + Subs[i]) return (i == 0 ? 0 : size) + (K - top);
        top += Subs[i];
    }
    return -1;
}

// Records one under the other from row F: a line above each but the
// first, the template's data rows in turn, the key columns written on the
// first row of a record only.
void GroupRecords(TBuild& B, const TRecordGrouping& S) {
    const TTemplateRows t = SaveTemplateRows(B);
    if (t.Text.empty()) return;
    const std::vector<TRecordGroup> groups = S.Records(B.Work, B.HeavySnow());
    const bool sided = S.Sided;
    int cursor = B.F;
    // Rows listed before the first record keep the plain repetition.
    if (S.LeadingRows && !groups.empty() && B.R - B.F > SumRows(groups)) cursor += B.R - B.F - SumRows(groups);
    for (size_t g = 0; g < groups.size(); ++g) {
        if (g > 0 && S.FullLine >= 0) B.InnerLine(0, cursor, S.FullLine);
        const std::vector<int> subs = SubRecordRows(B, S, groups[g]);
        const int work = sided ? MemberWorkRows(B.Work.Kajyuu, groups[g].First) : 0;
        for (int k = 0; k < groups[g].Rows; ++k) {
            const int row = cursor + k;
            if (sided) {
                const int j = k < work ? SideTemplateRow(*B.Work.Kajyuu.GetItem(groups[g].First + k), t.Text.size())
                                       : -1;
                if (j < 0) BlankRow(B, t, row);
                else PutTemplateRow(B, t, row, j);
                if (k == 1 && t.Text.size() > 3) {
                    PutTemplateRow(B, t, row, 3, 0, S.FirstSub - 1);
                    continue;
                }
            } else {
                const int j = GroupTemplateRow(S, t, subs, k);
                if (j < 0) {
                    PutTemplateRow(B, t, row, static_cast<int>(t.Text.size()) - 1, 0, -1, false, true);
                    for (int c = 0; c < B.Cols; ++c) B.SetText(c, row, "");
                    continue;
                }
                PutTemplateRow(B, t, row, j);
            }
            if (k > 0)
                for (int c = 0; c < S.FirstSub; ++c)
                    // A ditto mark writes no key: it lets a page that starts
                    // inside the record repeat the key at its top.
                    if (B.D.TextGrid.Cells(c, row) != "〃1〃") B.SetText(c, row, "");
        }
        if (S.SubLines.To1 >= 0) SubRecordLines(B, S.SubLines, cursor, subs);
        cursor += groups[g].Rows;
    }
    // The grid keeps every template row even when the records need fewer.
    if (sided)
        for (; cursor < B.G; ++cursor) BlankRow(B, t, cursor);
}

// The wall-line and span weight records and their sub-rows.
void WeightRecords(TBuild& B) {
    const TTemplateRows t = SaveTemplateRows(B);
    if (t.Text.empty()) return;
    const TList_Statement_Work_Suihei82& L = B.Work.Suihei82;
    int cursor = B.F;
    for (int i = 0; i < L.Count() && cursor < B.G; ++i) {
        const auto& head = *L.GetItem(i);
        if (head.Int(6) != 1) continue;
        const int n = head.Int(2);
        if (cursor != B.F) B.InnerLine(0, cursor, 7);
        for (int k = 1; k <= n; ++k) {
            const int row = cursor + k - 1;
            if (row >= B.G) break;
            for (int c = 0; c < B.Cols; ++c)
                B.D.FormatGrid.SetCell(c, row, t.Format[static_cast<size_t>(k - 1) % t.Format.size()][c]);
            for (int c : {0, 6})
                B.SetText(c, row, k == 1 && c < B.Cols ? t.Text[0][static_cast<size_t>(c)] : std::string());
            for (int c = 1; c <= 5; ++c) B.SetText(c, row, "");
        }
        for (int w = i; w < i + n && w < L.Count(); ++w) {
            const auto& sub = *L.GetItem(w);
            if (sub.Int(6) != 1 || sub.Int(2) <= 0) continue;
            for (int s = 0; s < sub.Int(2) && cursor < B.G; ++s) {
                PutTemplateRow(B, t, cursor, 0, 1, 5);
                if (s > 0) B.InnerLine(1, cursor, 6);
                ++cursor;
            }
        }
    }
}

// The mark of a ticked entry after the caption's leading full-width
// blanks, then the caption.
std::string CheckEntryText(std::string_view Caption, uint8_t Tick) {
    constexpr std::string_view cBlank = "　";
    size_t blanks = 0;
    while (blanks < 5 && Caption.substr(blanks * cBlank.size(), cBlank.size()) == cBlank) ++blanks;
    std::string s(Caption.substr(0, blanks * cBlank.size()));
    if (Tick == 0) s += "□";
    if (Tick == 1) s += "■";
    return s + std::string(Caption.substr(blanks * cBlank.size()));
}

// Check-list tables: an article per record from row F, its name and
// citation in column 0, then up to LastCol: the 項 labels in column 1 and
// the requirement and proviso rows with their ticks in columns 2 and 3
// (LastCol 3); the 項 labels and one tick column (2); one tick column alone
// (1). A single tick column shows a row's requirement, or its proviso where
// the requirement list is shorter.
template <class TSet, class TArticle, class TKou, class TRowText>
void CheckListRecords(TBuild& B, const TSet* List, int GroupFrom, int GroupTo, int LastCol, TArticle Article,
                      TKou Kou, TRowText RowText) {
    if (!List) return;
    const int firstTick = LastCol == 1 ? 1 : 2;
    int cursor = B.F;
    bool first = true;
    for (int i = 0; i < List->Count() && cursor < B.G; ++i) {
        const auto* item = List->GetItem(i);
        if (item->Kind < GroupFrom || item->Kind > GroupTo) continue;
        if (!first) B.InnerLine(0, cursor, LastCol);
        first = false;
        const int top = cursor;
        const auto& info = Article(item->Kind);
        B.SetText(0, top, info.Name ? info.Name : "");
        if (top + 1 < B.G) {
            B.SetText(0, top + 1, info.Citation ? info.Citation : "");
            const std::string f = B.D.FormatGrid.Cells(0, top + 1);
            B.D.FormatGrid.SetCell(0, top + 1, "右" + (f.empty() ? f : f.substr(Cp932CharSize(f, 0))));
        }
        int rows = 0;
        for (int d = 0; d < item->Datas.Count(); ++d) {
            const auto* data = item->Datas.GetItem(d);
            if (d > 0) B.InnerLine(1, top + rows, LastCol);
            const int n = std::max({data->Kous.Count(), data->Kiteis.Count(), data->Tadashis.Count()});
            const auto entry = [&](const auto& L, int k) {
                return CheckEntryText(RowText(L.GetItem(k)->TextNo), L.GetItem(k)->Check);
            };
            for (int k = 0; k < n; ++k) {
                const int row = top + rows + k;
                if (LastCol >= 2) B.SetText(1, row, k < data->Kous.Count() ? Kou(data->Kous.GetItem(k)->No) : "");
                if (LastCol == 3) {
                    B.SetText(2, row, k < data->Kiteis.Count() ? entry(data->Kiteis, k) : "");
                    B.SetText(3, row, k < data->Tadashis.Count() ? entry(data->Tadashis, k) : "");
                } else {
                    B.SetText(firstTick, row,
                              k < data->Kiteis.Count()     ? entry(data->Kiteis, k)
                              : k < data->Tadashis.Count() ? entry(data->Tadashis, k)
                                                           : "");
                }
            }
            rows += n;
        }
        cursor = top + std::max(rows, 2);
    }
}

void ApplyLayout(TBuild& B) {
    const TReportTableKindRow* kind = FindReportTableKind(B.Kind);
    if (!kind) return;
    if (kind->Layout == TTableLayout::FloorMultipliers) return FloorMultiplierRows(B);
    if (kind->Layout == TTableLayout::WeightRecords) return WeightRecords(B);
    if (const TReportTableKindRow* row = FindReportTableKind(B.Q.ReportMode, B.Kind)) {
        const TCheckListPart& c = row->CheckList;
        if (row->Rows == TTableRows::WallCheckList)
            return CheckListRecords(B, B.Q.WallQuantityChecks ? B.Q.WallQuantityChecks : gHekStaChkList.get(), c.From,
                                    c.To, c.LastCol, HekStaArticle, HekStaKouLabel, HekStaRowText);
        if (row->Rows == TTableRows::StressCheckList)
            return CheckListRecords(B, B.Q.AllowableStressChecks ? B.Q.AllowableStressChecks : gKyoStaChkList.get(),
                                    c.From, c.To, c.LastCol, KyoStaArticle, KyoStaKouLabel, KyoStaRowText);
    }
    if (kind->Grouping.Records) return GroupRecords(B, kind->Grouping);
    RuleLines(B, *kind);
}

const TKeisanEnv& DefaultEnv() {
    static const TKeisanEnv e;
    return e;
}

const TDataWorkFile& DefaultProject() {
    static const TDataWorkFile p;
    return p;
}

}  // namespace

bool BuildReportTable(TStatement_Work& Work, const TReportTableRequest& Request) {
    if (!Request.TableDef) throw EAssertionFailed("表定義ファイルが指定されていません");
    const TMemIniFile& def = *Request.TableDef;
    TStatement_Work_Diagram& d = Work.Diagram;
    TBuild b{Work, Request, Request.Env ? *Request.Env : DefaultEnv(),
             Request.DataWork ? *Request.DataWork : DefaultProject(), d};

    d.ColWidths.Clear();
    d.RowHeights.Clear();
    d.Additions.Clear();
    d.OffsetY = Request.TableOffset;

    // Sizes out of range in a hand-edited definition are brought into range
    // rather than let through to the grids.
    b.Kind = def.ReadInteger(cBasic, "種類", 0);
    Work.TableKind = b.Kind;
    const THeldCells held = HeldCells(def);
    b.Cols = std::clamp<int>(def.ReadInteger(cBasic, "ColCount", 1), 1, held.Cols);
    b.T = std::clamp<int>(def.ReadInteger(cBasic, "RowCount", 1), 1, held.Rows);
    d.RowCount = b.T;
    const int fixedCols = std::clamp<int>(def.ReadInteger(cBasic, "FixedCols", 0), 0, b.Cols);
    b.F = std::clamp<int>(def.ReadInteger(cBasic, "FixedRows", 0), 0, b.T);
    d.TextMargin = def.ReadInteger(cBasic, "文字余白", 0);
    d.NGFont = def.ReadInteger(cBasic, "フォント_NG", 1);

    b.R = b.T;
    const uint8_t mode = Request.ReportMode;
    if (std::optional<int> rows = RowsWithoutFiller(b)) {
        b.R = b.F + *rows;
    } else if (UsesFiller(mode, b.Kind)) {
        // A kind whose handler family is not installed yet builds no table.
        if (!FindReportTableHandler(mode, b.Kind)) return false;
        TReportFillContext c;
        c.ProjectDir = Request.ProjectDir;
        c.Building = Request.Building;
        c.KeisanMain = Request.Results;
        c.Env = &b.Env;
        c.DataWork = &b.Project;
        c.ReportMode = mode;
        c.TableKind = b.Kind;
        c.TableParam1 = Request.TableParam1;
        c.TableParam2 = Request.TableParam2;
        c.TableParam3 = Request.TableParam3;
        c.TableParam4 = Request.TableParam4;
        c.InterpreterFlag = Request.InterpreterFlag;
        c.HeadingNumbers = Request.HeadingNumbers;
        c.SabunRef = Request.SabunRef;
        FillReportTable(Work, c);
        b.R = b.F + RowsFromLists(b, *FindReportTableKind(b.Kind));
    }
    if (b.R <= b.F) return false;

    // The grid holds every template row even when the data needs fewer.
    b.G = std::max(b.R, b.T);
    for (TStringGrid* g : {&d.TextGrid, &d.FormatGrid}) {
        g->SetColCount(b.Cols);
        g->SetRowCount(b.G);
        g->FixedCols = fixedCols;
        g->FixedRows = b.F;
        g->ClearCells();
    }

    d.OuterLine = ReadLineSetting(def, "外枠線");
    d.FixedColLine = ReadLineSetting(def, "固定列線");
    d.FixedRowLine = ReadLineSetting(def, "固定行線");
    d.InnerLine = ReadLineSetting(def, "中線");

    TStringList items;
    for (int n = 1;; ++n) {
        SplitItems(def.ReadString(cLines, "追加" + IntToStr(n), ""), items);
        if (items.Count() != 7) break;
        std::string line;
        for (int i = 0; i < 7; ++i) {
            if (i > 0) line += ",";
            line += i == 4 ? IntToStr(LineStyleIndex(items[i])) : items[i];
        }
        d.Additions.Add(line);
    }

    for (int r = 1; r <= b.T; ++r)
        for (const char* suffix : {"_T", "_F"}) {
            SplitItems(def.ReadString(cCells, IntToStr(r) + suffix, ""), items);
            TStringGrid& g = suffix[1] == 'T' ? d.TextGrid : d.FormatGrid;
            for (int c = 0; c < b.Cols; ++c) g.SetCell(c, r - 1, c < items.Count() ? StripDelimiters(items[c]) : "");
        }

    const bool laidOut = mode == 1 || mode == 2;
    if (laidOut) WriteHeadings(b);

    for (int i = b.T; i < b.G; ++i)
        for (int c = 0; c < b.Cols; ++c) {
            const int from = i - b.T + b.F;
            d.TextGrid.SetCell(c, i, d.TextGrid.Cells(c, from));
            d.FormatGrid.SetCell(c, i, d.FormatGrid.Cells(c, from));
        }

    if (laidOut) {
        ApplyLayout(b);
        // The total's row of a frame variant shows its last cell alone.
        if (const TReportTableKindRow* row = FindReportTableKind(b.Kind); row && row->FrameVariant)
            for (int c = 0; c + 1 < b.Cols; ++c) d.TextGrid.SetCell(c, b.G - 1, "");
    }

    SplitItems(def.ReadString(cCells, "ColWidth", ""), items);
    for (int c = 0; c < b.Cols; ++c)
        d.ColWidths.Add(c < items.Count() && IsNumber(items[c]) ? SizeText(items[c]) : std::string(cDefaultSize));

    SplitItems(def.ReadString(cCells, "RowHeight", ""), items);
    std::vector<std::string> heights;
    for (int r = 0; r < b.T; ++r)
        heights.push_back(r < items.Count() && IsNumber(items[r]) ? SizeText(items[r]) : std::string(cDefaultSize));
    // A definition without template data rows (FixedRows = RowCount) has no
    // height to repeat.
    for (int i = b.T; i < b.G; ++i)
        heights.push_back(b.F < b.T ? heights[static_cast<size_t>(i - b.T + b.F)] : std::string(cDefaultSize));
    const TReportTableKindRow* row = FindReportTableKind(b.Kind);
    const double scale = row && row->KeepsRowHeights ? 1.0 : Request.PageScale;
    for (const std::string& h : heights) d.RowHeights.Add(FloatToStrTrim(StrToFloatLoose(h) * scale));
    return true;
}
