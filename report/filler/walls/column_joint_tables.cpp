/*
 * Turns the N-value and wall-quantity results into rows of Work.Chutou and Work.Seinou. The
 * N-value fillers visit the columns in one sorted order and pick the wanted storey from each
 * column's own list. One of them spreads a column's walls and upper columns over several rows, the
 * other writes a foot row and a head row. An end that fails in either direction shows a reason
 * instead of its joint text when one can be given. The performance rows go storey by storey from
 * the top.
 */
#include "report/filler/walls/column_joint_tables.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_labels.h"
#include "core/text/numeric_helpers.h"
#include "model/access/element_address.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/services/edit_services.h"
#include "report/filler/rows/index_sorts.h"
#include "report/filler/rows/table_fill_context.h"
#include "report/tables/report_table_kind_names.h"
#include "report/tables/report_work.h"

namespace {

constexpr double cEps = 1e-4;
// The 仕様 cell of an end that has nothing to fasten a fitting to,
// as the joint automation's closing message says it.
constexpr const char* cNothingToFasten = "金物を留める部材なし";
// ... of an end whose force is more than any item of the column hardware
// master carries, and of an end no fitting was chosen for.
constexpr const char* cNoneStrongEnough = "耐力の足りる金物なし";
constexpr const char* cNothingChosen = "金物未選択";
constexpr int cFoot = 0, cHead = 1;
// The N-value results in column order of the tables.
constexpr int cColumnOrderMode = 2;

int StoreyCount(const TReportFillContext& C) { return C.Building->Info.FloorCount; }

// The sort fills a vector that must already have one entry per column. The entries are positions
// for List.GetItem, not column record numbers.
std::vector<int> ColumnOrder(const BuildingModel& Building, const TList_KeisanNValue& List) {
    std::vector<int> index(static_cast<size_t>(List.Count()));
    SortNValueColumns(Building, List, cColumnOrderMode, index);
    return index;
}

// A column whose position cannot be found is put at the origin, so its row is kept.
TPoint2D ColumnPoint(const BuildingModel& Building, int32_t Record) {
    return ColumnPosition(Building, Record).value_or(TPoint2D{0, 0});
}

// Gives an empty text past the side's last wall and "-" for code 0. The bounds test keeps a code
// beyond the name table from reading outside it.
std::string BraceText(const TKeisanNValuePlusMnus& Side, int I) {
    if (I >= Side.Walls.Count()) return {};
    const uint8_t c = Side.Walls.GetItem(I)->BraceConnection;
    if (c == 0) return "-";
    return c < std::size(BeamEdgeNames) ? BeamEdgeNames[c] : "";
}

double EffectiveRatio(const TKeisanNValuePlusMnus& Side, int I) {
    return I < Side.Walls.Count() ? Side.Walls.GetItem(I)->EffectiveWallRatio : 0;
}

// Lays the walls of both sides and the upper columns next to each other, one of each per row. With
// 1 minus wall, 3 plus walls and 2 upper columns it writes 3 rows, where the minus cells are
// filled in the first row only and the upper cells in the first two. A column with none of them
// still gets one row.
void AddNValueData(const BuildingModel& Building, TStatement_Work& Work, const TKeisanNValue& N,
                   const TKeisanNValueData& D, bool X) {
    const TKeisanNValueXY& xy = X ? *D.DirX : *D.DirY;
    const TKeisanNValuePlusMnus& minus = *xy.MinusSide;
    const TKeisanNValuePlusMnus& plus = *xy.PlusSide;
    const int rows = std::max({1, minus.Walls.Count(), plus.Walls.Count(), xy.TopColumns.Count()});
    const TPoint2D column = ColumnPoint(Building, N.ColumnIndex);
    for (int i = 0; i < rows; ++i) {
        const bool hasTop = i < xy.TopColumns.Count();
        const TKeisanNValueXYTopColm* top = hasTop ? xy.TopColumns.GetItem(i) : nullptr;
        const TPoint2D upper = top ? ColumnPoint(Building, top->ColumnIndex) : TPoint2D{0, 0};
        // Flags 2 to 4 tell whether each list reaches this row, which separates a padded 0 from a
        // calculated 0. Flag 5 marks the first row of the column's block.
        const TRowFlags<6> flags{0,
                                 0,
                                 static_cast<uint8_t>(i < minus.Walls.Count()),
                                 static_cast<uint8_t>(i < plus.Walls.Count()),
                                 static_cast<uint8_t>(hasTop),
                                 static_cast<uint8_t>(i == 0)};
        // Only the two wall ratios and the three upper-column values change with i; the others
        // repeat on each row. These are indexes 0 to 9, while AddJointRow uses 10 to 14 of the
        // same layout.
        const TRowValues<15> v{EffectiveRatio(minus, i),
                               EffectiveRatio(plus, i),
                               xy.BraceCorrection,
                               xy.WallRatioDiffA,
                               D.HoldEffectB,
                               top ? top->WallRatioDiffA2 : 0,
                               top ? top->HoldEffectB2 : 0,
                               top ? top->ShareRatio : 0,
                               D.HoldDownForceL,
                               xy.NValue};
        Work.Chutou.AddRow(Building, D.Storey, {BraceText(minus, i), BraceText(plus, i), ""}, flags, column, upper, v,
                           "", {}, {}, 0, 0, 0, {});
    }
}

// The 仕様 cell of an NG end: why no fitting carries the force there, from
// the decision the joint placement's closing list names the end by; an end
// the placement has not reached yet says that nothing is chosen.
std::string ShortfallText(const BuildingModel& Building, const TKeisanMain* Results, const TKeisanNValue& N, int End,
                          const TKeisanNValueShiku& J, bool MemberEnd) {
    TColumnEndShortfall why = TColumnEndShortfall::None;
    // The placement decides at the column's own foot and head: a through
    // column's rows at the floors between them are none of its ends.
    if (IModelJointRules* rules = TryModelJointRules(); rules && Results && MemberEnd) {
        // When the service is not available the reason falls back to None, so the report goes on
        // and the end is judged by its own joint data below.
        try {
            why = rules->ColumnEndShortfall(Building, *Results, OfsAddress(kBaseColumn, N.ColumnIndex), End == cHead,
                                            Building.CalcKind);
        } catch (const EServiceNotAvailable&) {
            why = TColumnEndShortfall::None;
        }
    }
    switch (why) {
        case TColumnEndShortfall::NoMember: return cNothingToFasten;
        case TColumnEndShortfall::NoneStrongEnough: return cNoneStrongEnough;
        case TColumnEndShortfall::None: break;
    }
    // Reached when the rules name no shortfall. The end counts as not chosen only if it has
    // neither a joint nor auxiliary hardware; otherwise the empty result makes the caller print
    // the ordinary joint text.
    return J.JointKind == kJointNone && J.AuxHardware.Count() == 0 ? std::string(cNothingChosen) : std::string();
}

// Returns 1 for OK, 2 for NG, and 0 when the judge value is negative beyond the tolerance,
// whatever the OK flag says. A value of -1 gives 0, while -0.00005 is still taken as zero and goes
// on to the flag.
uint8_t Verdict(const TKeisanNValueXY& XY, int End) {
    if (XY.GetJudgeValue(End) < -cEps) return 0;
    return XY.GetJudgeOk(End) ? 1 : 2;
}

void AddJointRow(const BuildingModel& Building, const TKeisanMain* Results, TStatement_Work& Work,
                 const TKeisanNValue& N, const TKeisanNValueData& D, int End) {
    const TKeisanNValueShiku& j = *D.GetShiku(End);
    TJointTextSource src{j.JointKind, j.HardwareMark, {}, false};
    if (j.AuxHardwareNames.Count() > 0) src.FirstAuxName = j.AuxHardwareNames[0], src.HasAux = true;
    TRowValues<15> v{};
    v[10] = j.JointRatio;
    v[11] = D.DirX->NValue;
    v[12] = D.DirY->NValue;
    v[13] = D.DirX->GetJudgeValue(End);
    v[14] = D.DirY->GetJudgeValue(End);
    const uint8_t x = Verdict(*D.DirX, End), y = Verdict(*D.DirY, End);
    // An NG says why no fitting carries the force there.
    int lowest = D.Storey, highest = D.Storey;
    // Finds the column's storey span without relying on the order of its storey list.
    for (int d = 0; d < N.Storeys.Count(); ++d) {
        lowest = std::min<int>(lowest, N.Storeys.GetItem(d)->Storey);
        highest = std::max<int>(highest, N.Storeys.GetItem(d)->Storey);
    }
    // For a column with records on storeys 1 and 2, the foot on 1 and the head on 2 are member
    // ends; the head on 1 and the foot on 2 are not.
    const bool memberEnd = End == cHead ? D.Storey == highest : D.Storey == lowest;
    // NG in one direction is enough to ask for a reason.
    const std::string why = x == 2 || y == 2 ? ShortfallText(Building, Results, N, End, j, memberEnd) : std::string();
    // An NG end that has a joint and no named shortfall comes back with an empty reason, so it
    // shows its joint text next to the NG verdict.
    const std::string spec = why.empty() ? ColumnEndJointText(Building, src) : why;
    Work.Chutou.AddRow(Building, D.Storey, {"", "", spec}, {x, y}, ColumnPoint(Building, N.ColumnIndex),
                       TPoint2D{0, 0}, v, "", {}, {}, 0, 0, 0, {});
}

std::string WithoutPercent(std::string S) {
    std::erase(S, '%');
    return S;
}

}  // namespace

std::string ColumnEndJointText(const BuildingModel& Building, const TJointTextSource& End) {
    std::string s;
    switch (End.JointKind) {
        case kJointThrough: s = "通し"; break;
        case kJointNone: break;
        case kJointHardware: s = End.HardwareMark; break;
        default: {
            // The top bit marks the joint's direction; codes past the 65
            // names are a damaged record and keep the report going.
            const IModelJointNames* names = Building.JointNames;
            // Masking with 127 drops the top bit, so a code of 130 arriving here asks for name 2.
            // Without a name table the text stays empty.
            if (names) s = names->JointCodeName(End.JointKind & 127);
            break;
        }
    }
    // The bracket is added even to an empty text, so an end with auxiliary hardware alone shows
    // just the bracketed name.
    if (End.HasAux) s += "（" + End.FirstAuxName + "）";
    return s;
}

void FillNValueRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const int kind = Context.TableKind;
    // A kind other than the three compared here falls through to storey 1 and the Y direction.
    const uint8_t storey = kind == kTableNValueX2 || kind == kTableNValueY2 ? 2 : 1;
    const bool x = kind == kTableNValueX2 || kind == kTableNValueX1;
    const TList_KeisanNValue& list = Context.KeisanMain->NValues;
    for (const int k : ColumnOrder(*Context.Building, list)) {
        const TKeisanNValue& n = *list.GetItem(k);
        for (int d = 0; d < n.Storeys.Count(); ++d)
            if (n.Storeys.GetItem(d)->Storey == storey)
                AddNValueData(*Context.Building, Work, n, *n.Storeys.GetItem(d), x);
    }
}

void FillNValueJointRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TList_KeisanNValue& list = Context.KeisanMain->NValues;
    const std::vector<int> order = ColumnOrder(*Context.Building, list);
    // The column order is worked out once and reused, so the columns follow the same sequence on
    // each storey.
    for (int s = StoreyCount(Context); s >= 1; --s)
        for (const int k : order) {
            const TKeisanNValue& n = *list.GetItem(k);
            for (int d = 0; d < n.Storeys.Count(); ++d) {
                const TKeisanNValueData& data = *n.Storeys.GetItem(d);
                if (data.Storey != s) continue;
                // The foot row comes before the head row of the same column and storey.
                AddJointRow(*Context.Building, Context.KeisanMain, Work, n, data, cFoot);
                AddJointRow(*Context.Building, Context.KeisanMain, Work, n, data, cHead);
            }
        }
}

void FillPerformanceWallRows(TStatement_Work& Work, const TReportFillContext& Context) {
    if (!Context.KeisanMain) return;
    const TKeisanMain& main = *Context.KeisanMain;
    const TKeisanWallCompEffic& e = main.WallCompEffic;
    for (int s = StoreyCount(Context); s >= 1; --s) {
        const TKeisanWallCompEfficData& d = *e.GetStoreyData(s);
        const auto floor = static_cast<uint8_t>(s);
        // Any kind other than the floor areas takes the projected-area branch below.
        if (Context.TableKind == kTablePerformanceFloorAreas) {
            const std::string text = WithoutPercent(d.Formula);
            // Factors exist for storeys 1 and 2 only; a higher storey shows 0.
            const double k = s == 1 ? e.K1 : s == 2 ? e.K2 : 0;
            // Gives three rows per storey that differ only in v[0]. The areas are read one level
            // up, so the rows of storey 1 show the diaphragm, balcony and added attic areas stored
            // for level 2.
            for (const double first : {e.GetDiaphragmArea(s + 1), e.GetBalconyArea(s + 1),
                                       main.Build.GetAtticAreaAdded(s + 1)}) {
                TRowValues<28> v{};
                v[0] = first;
                v[1] = e.GetFloorAreaForWalls(s);
                v[2] = e.Rf;
                v[3] = k;
                v[4] = d.SeismicUnitRequired;
                v[5] = d.SeismicRequired;
                Work.Seinou.AddRow(*Context.Building, floor, text, "", {}, {}, 0, 0, 0, v);
            }
        } else {
            for (const bool x : {true, false}) {
                TRowValues<28> v{};
                // The letters cross on purpose of the pairing: the X row puts GetElevAreaY beside
                // the wind requirement of DirX, and the Y row the reverse.
                v[0] = x ? main.Build.GetElevAreaY(s) : main.Build.GetElevAreaX(s);
                v[4] = e.WindUnitRequired;
                v[5] = x ? d.DirX.WindRequired : d.DirY.WindRequired;
                Work.Seinou.AddRow(*Context.Building, floor, "", x ? "X" : "Y", {}, {}, 0, 0, 0, v);
            }
        }
    }
}
