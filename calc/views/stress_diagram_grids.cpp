/*
 * Turns the results of one section-checked member into text tables: its properties, its loads with
 * a total row, and its stresses per section. The load table first gathers rows from all sections,
 * applying the drawability test and group sums of the member diagrams, and only then sizes and
 * writes the grid. The fill functions write to the caller's TStressGridModel and start by
 * resetting its cells, so texts and colours set earlier do not survive a fill. The alignment
 * functions only answer questions about a cell; the one for loads reads the grid's text, so it
 * needs a filled grid.
 */
#include "calc/views/stress_diagram_grids.h"

#include <algorithm>
#include <cmath>

#include "calc/results/records/keisan_load_infos.h"
#include "calc/results/basics/keisan_rounding.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/views/member_diagrams.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_env_globals.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/material_masters.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/vector_math.h"
#include "model/access/element_address.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/exceptions.h"

namespace {

std::string Num(double V) { return FloatToStrTrim(V); }

// One row of the load table, before it becomes text. The figures start at zero because the same
// type also accumulates the total row.
struct TLoadMoji {
    std::string Symbol, Source;
    int32_t Number = 0;
    uint8_t LoadType = 0;
    double G = 0, PFloor = 0, PBeam = 0, PSeismic = 0, S = 0, W = 0, Total = 0, Area = 0;
};

// Total counts just one of the three live loads; the other two are carried for display. With G
// 100, PFloor 60, PBeam 40, no snow and local wind 20 in load case 6, a non-vertical member of
// part type 1 gets 100 + 60 + 20 = 180, while a vertical one gets 100 + 40 = 140, since wind is
// dropped there.
TLoadMoji RowOf(const BuildingModel& Building, const TDSanteiLoadInfo& E, bool Vertical, uint8_t PartType,
                uint8_t LoadCase) {
    TLoadMoji r;
    r.Source = LoadSourceName(Building, E.SourceId);
    r.LoadType = E.LoadType;
    r.G = E.DeadLoadG, r.PFloor = E.FloorLiveLoadP, r.PBeam = E.BeamLiveLoadP, r.PSeismic = E.SeismicLiveLoadP;
    r.S = SnowForCase(E.SnowLoadS, LoadCase);
    r.W = !Vertical && LoadCase == 6 ? E.LocalWindLoadW : 0;
    const double main = Vertical || PartType != 1 ? r.PBeam : r.PFloor;
    r.Total = r.G + main + r.S + r.W;
    r.Area = E.TribArea;
    return r;
}

// Collects the rows in section order, numbering them as they are found. The P and W counters run
// on across sections, so a symbol stays unique within the member. Vertical members give every
// accepted entry its own P row, without the joint test or grouping.
std::vector<TLoadMoji> LoadRows(const BuildingModel& Building, const TDSantei& M, bool Vertical, uint8_t LoadCase) {
    std::vector<TLoadMoji> rows;
    const uint8_t part = M.StressPartType;
    int32_t p = 0, w = 0;
    for (int32_t si = 0; si < M.Sections.Count(); ++si) {
        const TDSanteiSection& s = *M.Sections.GetItem(si);
        // Group keys already summed in this section. The list restarts with each section, so a key
        // that recurs in the next section gets a row of its own there.
        std::vector<int32_t> shown;
        for (int32_t li = 0; li < s.Loads.Count(); ++li) {
            const TDSanteiLoadInfo& e = *s.Loads.GetItem(li);
            const uint8_t t = e.LoadType;
            if (Vertical) {
                if (t != 1 && t != 3 && t != 4) continue;
                TLoadMoji r = RowOf(Building, e, true, part, LoadCase);
                r.Symbol = "P", r.Number = ++p;
                rows.push_back(r);
                continue;
            }
            // Entries rejected here get no row and use up no number, and so they are also absent
            // from the total row.
            if (!IsJointDrawable(Building, M.Connects, e.SourceId)) continue;
            const int32_t key = e.Number;
            // Key -1 marks an entry that belongs to no group. For drawable type 1 entries with
            // keys 5, 5 and -1, the first makes W1 with the sum for key 5, the second is skipped
            // because 5 is in shown, and the third makes P1.
            if ((t == 1 || t == 3) && key == -1) {
                TLoadMoji r = RowOf(Building, e, false, part, LoadCase);
                r.Symbol = "P", r.Number = ++p;
                rows.push_back(r);
            } else if (t == 4 || t == 2) {
                TLoadMoji r = RowOf(Building, e, false, part, LoadCase);
                r.Symbol = "W", r.Number = ++w;
                rows.push_back(r);
            } else if ((t == 1 || t == 3) && std::find(shown.begin(), shown.end(), key) == shown.end()) {
                TDSanteiLoadInfo sum(M.RoundingMode);
                // The outline is produced together with the sum but is not read here; the table
                // needs only the sum.
                std::vector<TPoint2D> points;
                BuildGroupLoadShape(part, LoadCase, M.Connects, M.SlopeAngle, s, key, s.Loads, points, sum);
                TLoadMoji r = RowOf(Building, sum, false, part, LoadCase);
                // Type 2 makes the summed group behave as a distributed load from here on: it
                // sorts behind the point types, and FillLoadInfoGrid shows its area.
                r.Symbol = "W", r.Number = ++w, r.LoadType = 2;
                rows.push_back(r);
                shown.push_back(key);
            }
        }
    }
    // Moves the point types ahead of type 2 and puts rows of equal type in number order, so P1,
    // W1, P2 with types 1, 2, 1 becomes P1, P2, W1. Types 1 and 3 are not compared with each
    // other. Numbers were given before this step and travel with their rows.
    if (!Vertical) {
        auto point = [](uint8_t T) { return T == 1 || T == 3 || T == 4; };
        for (size_t i = 0; i + 1 < rows.size(); ++i)
            for (size_t j = i + 1; j < rows.size(); ++j)
                if ((point(rows[j].LoadType) && rows[i].LoadType == 2) ||
                    (rows[i].LoadType == rows[j].LoadType && rows[j].Number < rows[i].Number))
                    std::swap(rows[i], rows[j]);
    }
    return rows;
}

}  // namespace

void TStressGridModel::Reset(int Cols, int Rows, int FixedCols, int FixedRows) {
    Cells.SetColCount(Cols);
    Cells.SetRowCount(Rows);
    Cells.ClearCells();
    Cells.FixedCols = FixedCols;
    Cells.FixedRows = FixedRows;
    Colours.clear();
}

std::string GradeNameOfCode(int32_t Code) {
    if (!gMastSet) return {};
    const std::string name = gMastSet->GetSheet(0).GetNameOfCode(static_cast<double>(Code));
    // "?" is never a CP932 trail byte: a plain split is safe.
    std::vector<std::string> pieces;
    size_t from = 0;
    // The bound includes the length itself: after a trailing "?" the search starts at the end,
    // finds nothing, yields an empty piece that is dropped, and leaves through the break.
    while (from <= name.size()) {
        const size_t at = name.find('?', from);
        const std::string piece = name.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!piece.empty()) pieces.push_back(piece);
        if (at == std::string::npos) break;
        from = at + 1;
    }
    if (pieces.empty()) return {};
    if (pieces.size() == 1) return pieces[0];
    return pieces[0] + " " + pieces[1];
}

// An index combines a base for the element table with a 1-based record number. If the base value
// were 1000, index 1012 would be record 12 and the text would end in "[12]". An index below 1
// belongs to no table and is shown bare, as "[0]".
std::string LoadSourceName(const BuildingModel& Building, int32_t OfsIndex) {
    if (OfsIndex < 1) return "[" + std::to_string(OfsIndex) + "]";
    const int base = OfsBaseOf(OfsIndex);
    const int32_t local = OfsIndex - OfsBaseValue(base);
    std::string name;
    if (base == kBaseRoom) {
        const BuildingModel& m = Building;
        // A room number beyond the table must not be used to index it; such a source keeps an
        // empty name and shows just its bracketed number.
        if (local >= 1 && local <= m.Rooms.Count()) {
            const TRoomRec r = m.Rooms[local];
            const Byte floor = r.Floor;
            const Integer code = r.RoomCode;
            name = std::to_string(floor) + "F" + (gMastRoom ? gMastRoom->GetNameOfCode(code) : std::string());
        }
    } else {
        uint8_t kind = 0;
        try {
            kind = GetMemberKindOfIndex(Building, OfsIndex);
        } catch (const Exception&) {
            kind = 0;  // a record the results outlived: no kind name
        }
        name = ElementKindName(kind);
    }
    return name + "[" + std::to_string(local) + "]";
}

// Gives 11 rows for a horizontal or sloping member and 9 for a vertical one, which has no grade or
// slope row.
void FillMemberInfoGrid(const BuildingModel& Building, const TDSantei& M, bool Vertical, uint8_t LoadCase,
                        TStressGridModel& Grid) {
    std::vector<std::pair<std::string, std::string>> rows;
    TBuzaiInfoRec info{};
    if (!Vertical) {
        try {
            FillMemberInfo(Building, M.OfsIndex, info);
        } catch (const Exception&) {
            // A throw can leave the record partly filled, so it is emptied before the grade
            // lookup. The other rows come from M and do not depend on it.
            info = TBuzaiInfoRec{};
        }
        rows.push_back({"材種等級", GradeNameOfCode(info.MatCode1)});
    }
    rows.push_back({"Ｗ(㎜)", Num(M.Width)});
    rows.push_back({"Ｈ(㎜)", Num(M.Height)});
    rows.push_back({"Ｌ(㎜)", Num(M.Length)});
    if (!Vertical) rows.push_back({"勾配(rad)", Num(M.SlopeAngle)});
    rows.push_back({"Ａ(㎜2)", Num(M.Area)});
    rows.push_back({"Ｚ(㎜3)", Num(M.Zy)});
    rows.push_back({"Ｉ(㎜4)", Num(M.Iy)});
    rows.push_back({"Ｅ(N/㎜2)", Num(M.YoungE)});
    // These two strengths depend on the load case, unlike the other rows, so the grid has to be
    // refilled when the case changes.
    rows.push_back({"fs(N/㎜2)", Num(M.GetAllowableShearFs(LoadCase))});
    rows.push_back({"fb(N/㎜2)", Num(M.GetAllowableBendingFby(LoadCase))});
    // The size is taken from the finished list, so adding or removing a row above needs no change
    // here.
    Grid.Reset(2, static_cast<int>(rows.size()), 0, 0);
    for (size_t r = 0; r < rows.size(); ++r) {
        Grid.Cells.SetCell(0, static_cast<int>(r), rows[r].first);
        Grid.Cells.SetCell(1, static_cast<int>(r), rows[r].second);
    }
}

void FillLoadInfoGrid(const BuildingModel& Building, const TDSantei& M, bool Vertical, uint8_t LoadCase,
                      TStressGridModel& Grid) {
    const std::vector<TLoadMoji> rows = LoadRows(Building, M, Vertical, LoadCase);
    const int n = static_cast<int>(rows.size());
    // Row 0 holds the headings and rows 1 to n the loads. Three loads put the total in row 4 of 5;
    // with no loads the total row follows the headings directly and shows zeros.
    const int sumRow = n + 1;
    TLoadMoji sum;
    for (const TLoadMoji& r : rows) {
        sum.G += r.G, sum.PFloor += r.PFloor, sum.PBeam += r.PBeam, sum.PSeismic += r.PSeismic;
        sum.S += r.S, sum.W += r.W, sum.Total += r.Total, sum.Area += r.Area;
    }
    auto symbol = [](const TLoadMoji& R) { return R.Symbol + std::to_string(R.Number); };
    if (Vertical) {
        Grid.Reset(9, n + 2, 2, 1);
        Grid.ColWidths[6] = 10;
        Grid.ColWidths[7] = -1;
        const char* heads[] = {"記号", "荷重元", "Ｇ(Ｎ)", "Ｐ(梁用)(Ｎ)", "Ｓ(Ｎ)", "荷重(Ｎ)", "", "Ｐ(床用)(Ｎ)",
                               "Ｐ(地震)(Ｎ)"};
        for (int c = 0; c < 9; ++c) Grid.Cells.SetCell(c, 0, heads[c]);
        // Load rows and the total row share this writer, so a total always stands under the column
        // it sums.
        auto put = [&](int Row, const TLoadMoji& R) {
            Grid.Cells.SetCell(2, Row, Num(R.G));
            Grid.Cells.SetCell(3, Row, Num(R.PBeam));
            Grid.Cells.SetCell(4, Row, Num(R.S));
            Grid.Cells.SetCell(5, Row, Num(R.Total));
            Grid.Cells.SetCell(7, Row, Num(R.PFloor));
            Grid.Cells.SetCell(8, Row, Num(R.PSeismic));
            // Grey sets apart the blank divider column and the two live loads that are not counted
            // in a vertical member's Total.
            for (int c = 6; c <= 8; ++c) Grid.Colours[{c, Row}] = cGridGrey;
        };
        for (int i = 0; i < n; ++i) {
            Grid.Cells.SetCell(0, i + 1, symbol(rows[size_t(i)]));
            Grid.Cells.SetCell(1, i + 1, rows[size_t(i)].Source);
            put(i + 1, rows[size_t(i)]);
        }
        Grid.Cells.SetCell(1, sumRow, "合計");
        put(sumRow, sum);
        return;
    }
    Grid.Reset(11, n + 2, 2, 1);
    Grid.ColWidths[7] = -1;
    Grid.ColWidths[8] = 10;
    const uint8_t part = M.StressPartType;
    // The part type decides which live load stands among the main columns: type 1 puts the floor
    // load in column 4 and the beam load in column 9, type 2 the reverse. The headings here and
    // the cells in put must swap together.
    const std::string mainName = part == 1 ? "床用" : (part == 2 ? "梁用" : "");
    const std::string otherName = part == 1 ? "梁用" : (part == 2 ? "床用" : "");
    const std::string heads[] = {"記号",   "荷重元", "負担面積(㎡)", "Ｇ(Ｎ)",    "Ｐ(" + mainName + ")(Ｎ)",
                                 "Ｓ(Ｎ)", "Ｗ(Ｎ)", "荷重(Ｎ)",     "",          "Ｐ(" + otherName + ")(Ｎ)",
                                 "Ｐ(地震)(Ｎ)"};
    for (int c = 0; c < 11; ++c) Grid.Cells.SetCell(c, 0, heads[c]);
    auto put = [&](int Row, const TLoadMoji& R) {
        Grid.Cells.SetCell(3, Row, Num(R.G));
        // Part type "なし" has no main live load: its cells stay empty.
        if (part == 1 || part == 2) {
            Grid.Cells.SetCell(4, Row, Num(part == 1 ? R.PFloor : R.PBeam));
            Grid.Cells.SetCell(9, Row, Num(part == 1 ? R.PBeam : R.PFloor));
        }
        Grid.Cells.SetCell(5, Row, Num(R.S));
        Grid.Cells.SetCell(6, Row, Num(R.W));
        Grid.Cells.SetCell(7, Row, Num(R.Total));
        Grid.Cells.SetCell(10, Row, Num(R.PSeismic));
        for (int c = 8; c <= 10; ++c) Grid.Colours[{c, Row}] = cGridGrey;
        Grid.Colours[{7, Row}] = cGridWhite;
    };
    for (int i = 0; i < n; ++i) {
        const TLoadMoji& r = rows[size_t(i)];
        Grid.Cells.SetCell(0, i + 1, symbol(r));
        Grid.Cells.SetCell(1, i + 1, r.Source);
        // Point loads leave the area blank. The total row uses this column for its label, so no
        // area sum is shown.
        if (r.LoadType == 2) Grid.Cells.SetCell(2, i + 1, Num(r.Area));
        put(i + 1, r);
        Grid.Colours[{5, i + 1}] = cGridWhite;
    }
    Grid.Cells.SetCell(2, sumRow, "合計");
    put(sumRow, sum);
}

// Lays the table out sideways, one column per section after the label column. Vertical members get
// only number and length, because they have no stress diagrams.
void FillStressInfoGrid(const TDSantei& M, bool Vertical, uint8_t Kind, uint8_t LoadCase, TStressGridModel& Grid) {
    const int n = M.Sections.Count();
    // Without sections the label column is the only one, and it is left unfixed so that the grid
    // keeps at least one ordinary column.
    const int fixedCols = n > 0 ? 1 : 0;
    if (Vertical) {
        Grid.Reset(n + 1, 2, fixedCols, 1);
        Grid.Cells.SetCell(0, 0, "セクション");
        Grid.Cells.SetCell(0, 1, "長さ(㎜)");
        for (int i = 0; i < n; ++i) {
            Grid.Cells.SetCell(i + 1, 0, std::to_string(i + 1));
            Grid.Cells.SetCell(i + 1, 1, Num(M.Sections.GetItem(i)->SectionLength));
        }
        return;
    }
    Grid.Reset(n + 1, 10, fixedCols, 1);
    const bool known = Kind >= 1 && Kind <= 3;
    const char* maxLabel =
        Kind == cStressShear ? "最大値(Ｎ)" : (Kind == cStressMoment ? "最大値(N･ｍ)" : "最大値(㎜)");
    const char* labels[] = {"セクション", "長さ(㎜)", "欠損率(％)", "Fsys", known ? maxLabel : "",
                            "最大位置(㎜)", "必要材せい(㎜)", "反力(Ｎ)(－側)", "反力(Ｎ)(＋側)", "判定"};
    for (int r = 0; r < 10; ++r) Grid.Cells.SetCell(0, r, labels[r]);
    const double c = static_cast<double>(CosSnap(M.SlopeAngle));
    const uint8_t mode = RoundingModeByte(M.RoundingMode);
    for (int i = 0; i < n; ++i) {
        const TDSanteiSection& s = *M.Sections.GetItem(i);
        const int col = i + 1;
        Grid.Cells.SetCell(col, 0, std::to_string(i + 1));
        // Converts a length measured along the horizontal to one along the slope: 1000 at a cosine
        // of 0.8 becomes 1250. A zero cosine keeps the stored length instead of dividing by zero.
        const double len = c == 0 ? s.SectionLength : s.SectionLength / c;
        Grid.Cells.SetCell(col, 1, Num(static_cast<double>(RoundToPow10(len, -2))));
        Grid.Cells.SetCell(col, 3, Num(s.SystemFactorFsys));
        // Must stay ahead of the lines below: Kind - 1 indexes the decimals table, and kind 0
        // would turn into a huge index. Unknown kinds still get number, length and Fsys.
        if (!known) continue;
        const TDSanteiStress& r = Kind == cStressShear    ? *s.GetStressInfoQ(LoadCase)
                                  : Kind == cStressMoment ? *s.GetStressInfoM(LoadCase)
                                                          : *s.GetDeflectionInfo(LoadCase);
        const double loss = Kind == cStressShear ? s.LossRatioShear
                                                 : (Kind == cStressMoment ? s.LossRatioBending : s.LossRatioDeflection);
        Grid.Cells.SetCell(col, 2, Num(loss));
        // The clamp limits the rounding exponent below to between 0 and -16, whatever the setting
        // holds: -1 gives 0, 1 gives -2, and 20 is cut to 15 and gives -16.
        const int32_t d = std::clamp(gOuryokuDecimals[static_cast<size_t>(Kind - 1)], -1, 15);
        // Moments are scaled by 1/1000 to match the N･ｍ label, so 2500000 shows as 2500. Scaling
        // comes before rounding, so the decimals apply to the displayed unit.
        const double v = Kind == cStressMoment ? r.MaxValue * 0.001 : r.MaxValue;
        Grid.Cells.SetCell(col, 4, Num(static_cast<double>(RoundByMode(static_cast<int16_t>(-(d + 1)), mode, v))));
        Grid.Cells.SetCell(col, 5, Num(r.MaxPos));
        Grid.Cells.SetCell(col, 6, Num(r.RequiredDepth));
        Grid.Cells.SetCell(col, 7, Num(r.ReactionRa));
        Grid.Cells.SetCell(col, 8, Num(r.ReactionRb));
        Grid.Cells.SetCell(col, 9, r.JudgeOk != 0 ? "OK" : "NG");
    }
}

// This grid has no heading row, so the row is ignored. In all three functions labels take -1 and
// figures 1; headings take 0 in the two below.
int MemberGridAlignment(int Col, int) { return Col == 0 ? -1 : 1; }

int LoadGridAlignment(const TStressGridModel& Grid, int Col, int Row) {
    if (Row == 0) return 0;
    // The total label is found by its text because its column differs: 1 for vertical members, 2
    // for the others. The bounds are tested first so that a position outside the grid never reads
    // a cell.
    if (Col < Grid.Cells.ColCount() && Row < Grid.Cells.RowCount() && Grid.Cells.Cells(Col, Row) == "合計") return 1;
    return Col <= 1 ? -1 : 1;
}

int StressGridAlignment(int Col, int Row) {
    // Testing the column first gives the corner cell the label alignment, whereas the load grid
    // treats its corner as a heading.
    if (Col == 0) return -1;
    if (Row == 0) return 0;
    return 1;
}
