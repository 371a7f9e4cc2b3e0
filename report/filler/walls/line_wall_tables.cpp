/*
 * Lists the walls of each wall line of one storey and direction in one of three table families,
 * then adds a storey total for two of them. TableOf decides family, storey and direction from the
 * context; TWalker goes through the lines, drops and orders their walls, and hands each remaining
 * wall to the row writer of its family. Labels, flags and facing values come from one shared
 * description of the wall, which DescribeLineWall also offers to other tables. The calculation
 * results are only read.
 */
#include "report/filler/walls/line_wall_tables.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/element_record_fields.h"
#include "report/filler/rows/index_sorts.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;
constexpr uint8_t cBraceFrameKind = 7;
// Indexed by the grade byte, 0 to 3.
constexpr const char* cGradeMarks[4] = {"(耐)", "(準)", "(腰)", "(非)"};

// The family decides which results are read, which walls are left out and which work table
// receives the rows.
enum class TFamily { Performance, NValue, Article46 };

struct TTable {
    TFamily Family = TFamily::Article46;
    int Storey = 1;
    bool X = true;
};

// In report mode 2 the parameters give storey and direction, with 0 for X; otherwise the table
// kind gives all three, so kind 54 is the N-value table of storey 2 in Y. The storey parameter is
// passed on unchecked, and Run tests its range.
TTable TableOf(const TReportFillContext& C) {
    const int k = C.TableKind;
    if (C.ReportMode == 2) return {TFamily::Article46, C.TableParam1, C.TableParam2 == 0};
    switch (k) {
        case 28: return {TFamily::Performance, 2, true};
        case 30: return {TFamily::Performance, 1, true};
        case 29: return {TFamily::Performance, 2, false};
        case 31: return {TFamily::Performance, 1, false};
        case 53: return {TFamily::NValue, 2, true};
        case 55: return {TFamily::NValue, 1, true};
        case 54: return {TFamily::NValue, 2, false};
        case 56: return {TFamily::NValue, 1, false};
        case 50: return {TFamily::Article46, 2, true};
        case 52: return {TFamily::Article46, 1, true};
        case 51: return {TFamily::Article46, 2, false};
        default: return {TFamily::Article46, 1, false};  // 19
    }
}

// An absent facing comes back as the default value with Present unset. For Article 46 a present
// one carries just its symbol and multiplier; the other families accept each grade and add its
// mark, so symbol "A" with grade 1 reads "A(準)".
TLineWallFacing Facing(const std::string& Symbol, uint8_t Grade, double EffHeight, double Ratio, double Nail,
               double EffRatio, bool Article46) {
    TLineWallFacing f;
    if (Article46) {
        // The building standard counts bearing facings only; a side without
        // a facing material (no symbol) has none, whatever its grade byte.
        if (Grade != 0 || Symbol.empty()) return f;
        f.Present = true;
        f.Label = Symbol;
        f.Ratio = Ratio;
        return f;
    }
    if (Symbol.empty()) return f;
    f.Present = true;
    // A grade byte of 4 or more gets no mark instead of reading past the table.
    f.Label = Symbol + (Grade < std::size(cGradeMarks) ? cGradeMarks[Grade] : "");
    f.EffHeight = EffHeight, f.Ratio = Ratio, f.NailFactor = Nail, f.EffRatio = EffRatio;
    return f;
}

TLineWallText Describe(const BuildingModel& Building, const TKeisanWall& W, bool Article46, bool KeepFixed = false) {
    const BuildingModel& m = Building;
    TLineWallText t;
    t.Facing1 = Facing(W.PanelSymbol1, W.StrengthKind1, W.PanelEffHeight1, W.PanelMult1, W.PanelNailFactor1,
                       W.PanelEffMult1, Article46);
    t.Facing2 = Facing(W.PanelSymbol2, W.StrengthKind2, W.PanelEffHeight2, W.PanelMult2, W.PanelNailFactor2,
                       W.PanelEffMult2, Article46);
    // Wall records are 1-based. Without a valid one the wall keeps its facings but gets no brace,
    // fixed mark or openings, since those are found through the record.
    const bool hasRecord = W.WallIndex >= 1 && W.WallIndex <= m.Walls.Count();
    const int32_t wallId = hasRecord ? m.Walls[W.WallIndex].ID : 0;
    if (hasRecord && !W.BraceMultName.empty()) {
        const THagaraRec* first = nullptr;
        int hits = 0;
        // The search ends at the second brace because the label only tells one from several: one
        // hit gives "(片)", two or more "(両)". Sizes are taken from the first hit.
        for (int i = 1; i <= m.Hagara.Count() && hits < 2; ++i) {
            const THagaraRec& h = m.Hagara[i];
            if (h.FrameKind != cBraceFrameKind || h.WallID != wallId) continue;
            if (++hits == 1) first = &h;
        }
        if (first) {
            t.BracePresent = true;
            const double width = first->Width, depth = first->Depth;
            t.BraceLabel = Inner100ToStr(width) + "x" + Inner100ToStr(depth) + (hits > 1 ? "(両)" : "(片)");
            t.BraceAspect = Article46 ? 0 : W.BraceHWRatio;
            t.BraceRatio = W.BraceMult;
        }
    }
    // This has to follow the facing and brace steps, whose results it overrides. The labels stay;
    // the present flags are cleared unless the caller keeps them, and Article 46 also sets the
    // multipliers to 0.
    if (hasRecord && WallDirectMultOn(m.Walls[W.WallIndex])) {
        t.Fixed = true;
        if (!KeepFixed) t.Facing1.Present = t.Facing2.Present = t.BracePresent = false;
        if (Article46) t.Facing1.Ratio = t.Facing2.Ratio = t.BraceRatio = 0;
    }
    if (hasRecord && !Article46)
        for (int i = 1; i <= m.Openings.Count(); ++i) {
            const TOpeningRec& o = m.Openings[i];
            if (o.WallID != wallId) continue;
            t.HasOpening = true;
            // The column is the opening's height: the larger of its two
            // heights, never its width. Copies: the record is packed.
            const double height = o.Height, second = o.Height1;
            // Openings of the same wall add up: stored heights 11000 and 9000 add 110, and a
            // second opening of 5000 and 0 brings the sum to 160.
            t.OpeningSum += std::max(height, second) / 100;
        }
    // The angle is in tenths of a degree, so 0, 900 and 1800 are along an axis and 450 is oblique.
    t.Oblique = RadToDeg10(Pt_Angle(W.StartX, W.StartY, W.EndX, W.EndY)) % 900 != 0;
    return t;
}

uint8_t B(bool V) { return V ? 1 : 0; }

// Keeps references to the work tables, the context and the main results, so all must outlive it.
// The constructor dereferences KeisanMain, which therefore must not be null.
class TWalker {
public:
    TWalker(TStatement_Work& Work, const TReportFillContext& C)
        : fWork(Work), fC(C), fMain(*C.KeisanMain), fTable(TableOf(C)) {}

    void Run() {
        // The storey can come straight from a report parameter, so it is checked before it selects
        // any results.
        if (fTable.Storey < 1 || fTable.Storey > 5) return;
        const int s = fTable.Storey;
        const bool x = fTable.X;
        const TList_KeisanWallCompTori* lines = nullptr;
        if (fTable.Family == TFamily::Article46) {
            lines = x ? fMain.WallComp.GetWallLinesX(s) : fMain.WallComp.GetWallLinesY(s);
        } else {
            const TKeisanWallCompEfficData& d = *fMain.WallCompEffic.GetStoreyData(s);
            lines = &(x ? d.DirX : d.DirY).Lines;
        }
        const int n = lines->Count();
        // X lines are taken from last to first, Y lines from first to last: with three lines the
        // order is 2, 1, 0 against 0, 1, 2.
        for (int j = 0; j < n; ++j) Line(*lines, *lines->GetItem(x ? n - 1 - j : j));
        Total();
    }

private:
    void Line(const TList_KeisanWallCompTori& Lines, const TKeisanWallCompTori& L) {
        // Article 46 leaves out lines with no existing wall quantity; the other families still
        // list their walls.
        if (fTable.Family == TFamily::Article46 && EqualEps(L.ExistWall, 0, cEps)) return;
        const bool x = fTable.X;
        std::vector<int> order(static_cast<size_t>(L.WallIndices.Count()));
        SortWallIdsByCoordinate(L.WallIndices, fMain.Walls, x ? 1 : 8, order);
        // Without an environment the setting counts as off, and oblique walls are then dropped
        // below.
        const bool slant = fC.Env && fC.Env->WallSlant;
        for (const int k : order) {
            const int32_t id = L.WallIndices.GetItem(k);
            const int32_t at = fMain.Walls.IndexOfId(id);
            if (at < 0) continue;
            const TKeisanWall& w = *fMain.Walls.GetItem(at);
            // A wall with multiplier 0 adds nothing to the Article 46 quantity and gets no row.
            if (fTable.Family == TFamily::Article46 && EqualEps(w.WallMult46, 0, cEps)) continue;
            const TLineWallText t = Describe(*fC.Building, w, fTable.Family == TFamily::Article46);
            if (t.Oblique && !slant) continue;
            const int dir = x ? 2 : 1;
            // The N-value family reads the performance quantity too, but its row does not carry
            // it.
            double qty = fTable.Family == TFamily::Article46 ? w.GetWallQty46(dir) : w.GetWallQtyPerf(dir);
            // An oblique wall held by two lines counts half on each.
            if (t.Oblique && Lines.CountContaining(id) > 1) qty /= 2;
            // Y walls are given from EndY to StartY, the reverse of the X case.
            const double start = x ? w.StartX : w.EndY, end = x ? w.EndX : w.StartY;
            Row(w, t, L, qty, start, end);
        }
    }

    void Row(const TKeisanWall& W, const TLineWallText& T, const TKeisanWallCompTori& L, double Qty, double Start,
             double End) {
        const auto floor = static_cast<uint8_t>(fTable.Storey);
        const std::string dir = fTable.X ? "X" : "Y";
        const int d = fTable.X ? 2 : 1;
        switch (fTable.Family) {
            case TFamily::Performance: {
                // Slots not named below stay 0. Slot 22 holds the existing quantity of the line
                // here and that of the storey in Total, so both fall in one column.
                TRowValues<28> v{};
                v[6] = W.ClearHeight;
                v[7] = W.Length;
                v[8] = W.GetApportionRatio(d);
                v[9] = T.OpeningSum;
                v[10] = T.Facing1.EffHeight, v[11] = T.Facing2.EffHeight;
                v[12] = T.BraceAspect;
                v[13] = T.Facing1.Ratio, v[14] = T.Facing2.Ratio;
                v[15] = T.Facing1.NailFactor, v[16] = T.Facing2.NailFactor;
                v[17] = T.Facing1.EffRatio, v[18] = T.Facing2.EffRatio;
                v[19] = T.BraceRatio;
                v[20] = W.WallMultPerf;
                v[21] = Qty;
                v[22] = L.ExistWall;
                fWork.Seinou.AddRow(*fC.Building, floor, "", dir, {T.Facing1.Label, T.Facing2.Label, T.BraceLabel},
                                    {0, 0, B(T.HasOpening), B(T.Facing1.Present), B(T.Facing2.Present),
                                     B(T.BracePresent), B(T.Oblique), B(T.Fixed)},
                                    L.Position, Start, End, v);
                break;
            }
            case TFamily::NValue:
                fWork.Chutou.AddRow(
                    *fC.Building, floor, {}, {}, TPoint2D{0, 0}, TPoint2D{0, 0}, {}, dir,
                    {T.Facing1.Label, T.Facing2.Label, T.BraceLabel},
                    {B(T.HasOpening), B(T.Facing1.Present), B(T.Facing2.Present), B(T.BracePresent), B(T.Oblique),
                     B(T.Fixed)},
                    L.Position, Start, End,
                    {W.ClearHeight, W.Length, T.OpeningSum, T.Facing1.EffHeight, T.Facing2.EffHeight, T.BraceAspect,
                     T.Facing1.Ratio, T.Facing2.Ratio, T.Facing1.NailFactor, T.Facing2.NailFactor, T.Facing1.EffRatio,
                     T.Facing2.EffRatio, T.BraceRatio, W.WallMultN});
                break;
            case TFamily::Article46: {
                // Works like the performance row, with slot 24 shared between line and storey
                // quantity.
                TRowValues<30> v{};
                v[17] = W.Length;
                v[18] = W.GetApportionRatio(d);
                v[19] = T.Facing1.Ratio, v[20] = T.Facing2.Ratio;
                v[21] = T.BraceRatio;
                v[22] = W.WallMult46;
                v[23] = Qty;
                v[24] = L.ExistWall;
                fWork.Hekiryou.AddRow(
                    *fC.Building, floor, {"", T.Facing1.Label, T.Facing2.Label, T.BraceLabel}, dir, "", L.Position,
                    Start, End, {0, 0}, 1,
                    {B(T.Facing1.Present), B(T.Facing2.Present), B(T.BracePresent), B(T.Oblique), B(T.Fixed)}, v);
                break;
            }
        }
    }

    // Runs after the lines, and also when none of them gave a row. The total has an empty
    // direction text and no wall data; the N-value family has no total.
    void Total() {
        const auto floor = static_cast<uint8_t>(fTable.Storey);
        const int s = fTable.Storey;
        if (fTable.Family == TFamily::Performance) {
            const TKeisanWallCompEfficData& d = *fMain.WallCompEffic.GetStoreyData(s);
            TRowValues<28> v{};
            v[22] = (fTable.X ? d.DirX : d.DirY).Existing;
            fWork.Seinou.AddRow(*fC.Building, floor, "", "", {}, {}, 0, 0, 0, v);
        } else if (fTable.Family == TFamily::Article46) {
            TRowValues<30> v{};
            v[24] = fTable.X ? fMain.WallComp.GetExistWallX(s) : fMain.WallComp.GetExistWallY(s);
            fWork.Hekiryou.AddRow(*fC.Building, floor, {}, "", "", 0, 0, 0, {}, 0, {}, v);
        }
    }

    TStatement_Work& fWork;
    const TReportFillContext& fC;
    const TKeisanMain& fMain;
    TTable fTable;
};

}  // namespace

TLineWallText DescribeLineWall(const BuildingModel& Building, const TKeisanWall& W, bool KeepFixed) {
    // Always uses the full form with grades, nail factors and openings, never the reduced Article
    // 46 one.
    return Describe(Building, W, false, KeepFixed);
}

void FillLineWallRows(TStatement_Work& Work, const TReportFillContext& Context) {
    // Must come before the walker is built, since its constructor dereferences the results.
    if (!Context.KeisanMain) return;
    TWalker(Work, Context).Run();
}
