/*
 * Builds the row quantities for chapters 6 to 13 of the wall-quantity report and for chapter 8 of
 * the allowable-stress report. A quantity pairs a row count with a function that makes one cell's
 * text from a row of a work list; its place in the vector is its item number, counted from 0, so
 * the order of the push_back calls must be kept. Rows wraps a cell function into such a quantity.
 * The tables are built once, on first use, hold no row data and read the report state that comes
 * with each call. InstallWallCheckChapterQuantities registers them by address.
 */
#include "report/tags/wall_check_quantities.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/keisan/keisan_env.h"
#include "core/keisan/keisan_report_units.h"
#include "core/settings/project_settings.h"
#include "geometry/tolerance.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "platform/exceptions.h"
#include "report/pages/report_format.h"
#include "report/composition/report_window_state.h"
#include "report/tables/report_work.h"
#include "report/composition/tag_expansion.h"
#include "report/composition/section_quantity_table.h"

namespace {

// Also looked for in the rows' own texts (axis, direction, from), where it marks a cell that
// continues the one above, so it has to be the same string the work rows hold.
constexpr const char* cDitto = "〃1〃";
constexpr double cEps = 1e-4;
constexpr uint8_t cFirstChapter = 6, cLastChapter = 13;
constexpr uint8_t cAllowableWallChapter = 8;
constexpr int cAllowableWallSection = 4;

using TOpt = std::optional<std::string>;

std::string Fmt(const TQuantityCall& C, uint8_t Source, double Value) {
    return FormatValue(C.Results, Source, Value, C.Setting, false);
}
// Grade 0 counts as no grade; the graded items of chapters 9 and 11 then print "-" in place of a
// value.
bool SeismicGraded(const TQuantityCall& C) { return ReportProject(C.State).Kouzou.SeismicGrade != 0; }
bool WindGraded(const TQuantityCall& C) { return ReportProject(C.State).Kouzou.WindGrade != 0; }

// A row quantity over one row list; no text skips the row.
template <class TList, class TRow>
TChapterQuantity Rows(const TList TStatement_Work::*List,
                      std::function<TOpt(const TQuantityCall&, const TList&, int, const TRow&)> Value,
                      int LastNumber = 0) {
    TChapterQuantity q;
    // Highest numbered form of the item; the form asked for reaches the cell function as C.Number.
    // 0 stands for an item without numbered forms.
    q.LastNumber = LastNumber;
    // The member pointer is captured, not a list, so a table built once counts and reads the rows
    // of whatever state the call brings.
    q.RowCount = [List](const TQuantityCall& C) { return (C.State.Work.*List).Count(); };
    q.Row = [List, Value](const TQuantityCall& C, int R, std::string& Text) {
        const TList& l = C.State.Work.*List;
        const TOpt v = Value(C, l, R, *l.GetItem(R));
        // No value returns false and the row is left out, whereas an empty string returns true and
        // prints a blank cell. Mixing the two up would give the item fewer lines than its
        // neighbouring columns.
        if (!v) return false;
        Text = *v;
        return true;
    };
    return q;
}

// The wall columns shared by the column-joint and performance rows: the
// fields of the first face material, the second and the brace, given by
// their field numbers in the row.
struct TWallFields {
    // Symbol1 and Face1 are each the first of three consecutive numbers: first face, second face,
    // brace. With Symbol1 4 the brace's symbol is Text(6), and with Face1 8 its flag is Flag(10).
    int Symbol1, Opening, Face1, Brace, Oblique, Manual;  // text / flag numbers
    int InnerHeight;                                      // first of the 14 values from the inner height on
};

template <class TRow>
struct TWallView {
    const TRow& R;
    TWallFields F;
    const std::string& Symbol(int K) const { return R.Text(F.Symbol1 + K - 1); }
    uint8_t Counts(int K) const { return R.Flag(F.Face1 + K - 1); }
    // Values from the inner height on, in row order: inner height, wall
    // length, (apportioning ratio,) opening, sheath 1, sheath 2, aspect,
    // ratio 1, ratio 2, reduction 1, reduction 2, eff 1, eff 2, eff 3, eff.
    double V(int Offset) const { return R.Value(F.InnerHeight + Offset); }
};

// Items "壁長" to "高/幅比" of a wall; Shift is 1 where an apportioning
// ratio stands after the wall length.
template <class TList, class TRow>
void AddWallItems(std::vector<TChapterQuantity>& Q, const TList TStatement_Work::*List, TWallFields F, int Shift,
                  bool WithApportion) {
    using TV = TWallView<TRow>;
    auto row = [List](auto Body, int LastNumber = 0) {
        return Rows<TList, TRow>(List, Body, LastNumber);
    };
    Q.push_back(row([F](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        const TV w{R, F};
        return (R.Flag(F.Oblique) == 1 ? "(斜)" : "") + Fmt(C, 1, w.V(1));
    }));
    if (WithApportion)
        Q.push_back(row([F](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            const double a = TV{R, F}.V(2);
            // A ratio of 0 or 1, within 0.0001, prints blank; 0.5 is printed in brackets.
            if (EqualEps(a, 0, cEps) || EqualEps(a, 1, cEps)) return "";
            return "(" + Fmt(C, 0, a) + ")";
        }));
    Q.push_back(row([F](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt { return Fmt(C, 1, TV{R, F}.V(0)); }));
    Q.push_back(row([F, Shift](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        return R.Flag(F.Opening) == 1 ? Fmt(C, 1, TV{R, F}.V(2 + Shift)) : "";
    }));
    // Numbered forms: 1 the first face material, any other the second.
    auto face = [F, Shift](int Offset, uint8_t Source, bool NeedsCount, bool Brackets) {
        return [=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            const TV w{R, F};
            const int k = C.Number == 1 ? 1 : 2;
            if (w.Symbol(k).empty() || (NeedsCount && w.Counts(k) != 1)) return "";
            // For the second face's ratio in chapter 9, 6 + 1 + 2 - 1 = 8, and from inner height
            // field 7 that is Value(15). In chapter 8 the same item has no shift: 7 from field 16
            // is Value(23).
            const std::string v = Fmt(C, Source, w.V(Offset + Shift + k - 1));
            return Brackets ? "(" + v + ")" : v;
        };
    };
    Q.push_back(row(face(3, 1, false, false), 5));
    Q.push_back(row(face(6, 0, true, false), 5));
    Q.push_back(row(face(8, 0, true, true), 5));
    Q.push_back(row(
        [F, Shift](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            const TV w{R, F};
            // Forms 1 and 2 are the faces, 3 the brace, which is judged by its flag alone with no
            // look at its symbol. Any other number gives the figure for the wall as a whole, with
            // a prefix when it is flagged as set by hand.
            switch (C.Number) {
                case 1:
                case 2: {
                    const int k = C.Number;
                    if (w.Symbol(k).empty() || w.Counts(k) != 1) return "";
                    return Fmt(C, 0, w.V(10 + Shift + k - 1));
                }
                case 3: return w.Counts(3) == 1 ? Fmt(C, 0, w.V(12 + Shift)) : "";
                default: return (R.Flag(F.Manual) == 1 ? "(手)" : "") + Fmt(C, 0, w.V(13 + Shift));
            }
        },
        5));
    Q.push_back(row([F, Shift](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        const TV w{R, F};
        return w.Symbol(3).empty() ? "" : Fmt(C, 0, w.V(5 + Shift));
    }));
}

// Chapter 8: column-joint rows.
TChapterQuantityTable ColumnJoints() {
    using TList = TList_Statement_Work_Chutou;
    using TRow = TStatement_Work_Chutou;
    constexpr auto list = &TStatement_Work::Chutou;
    // Symbols Text4..6, flags 7 opening, 8..10 counts, 11 oblique, 12 by
    // hand, values from 16 (inner height).
    constexpr TWallFields f{4, 7, 8, 10, 11, 12, 16};
    std::vector<TChapterQuantity> q;
    AddWallItems<TList, TRow>(q, list, f, 0, false);
    auto row = [list](auto Body, int LastNumber = 0) { return Rows<TList, TRow>(list, Body, LastNumber); };
    // Flag 3/4 walls on the (-)/(+) side, 5 second position, 6 first line.
    auto side = [row](int Flag, int Field) {
        return row([=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return R.Flag(Flag) == 0 ? "" : Fmt(C, 0, R.Value(Field));
        });
    };
    auto first = [row](int Field) {
        return row([=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return R.Flag(6) == 0 ? std::string(cDitto) : Fmt(C, 0, R.Value(Field));
        });
    };
    auto upper = [row](int Field) {
        return row([=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return R.Flag(5) == 0 ? "" : Fmt(C, 0, R.Value(Field));
        });
    };
    q.push_back(side(3, 1));
    q.push_back(side(4, 2));
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        // Order matters here: a continued line shows the ditto mark whatever its walls, a first
        // line with no wall on either side is blank, and one whose two texts are both empty or "-"
        // shows "-". The value is left for the rest.
        if (R.Flag(6) == 0) return cDitto;
        if (R.Flag(3) == 0 && R.Flag(4) == 0) return "";
        auto none = [](const std::string& S) { return S.empty() || S == "-"; };
        if (none(R.Text(1)) && none(R.Text(2))) return "-";
        return Fmt(C, 0, R.Value(3));
    }));
    q.push_back(first(4));
    q.push_back(first(5));
    q.push_back(upper(6));
    q.push_back(upper(7));
    q.push_back(upper(8));
    q.push_back(first(9));
    q.push_back(first(10));
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt { return Fmt(C, 0, R.Value(11)); }));
    q.push_back(row(
        [](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            // Continuation is read from the row's own text here, not from flag 6 as in the items
            // above. Form 1 takes field 12; any other number takes 13.
            if (R.FromText == cDitto) return cDitto;
            return Fmt(C, 0, R.Value(C.Number == 1 ? 12 : 13));
        },
        5));
    q.push_back(row(
        [](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return Fmt(C, 0, R.Value(C.Number == 1 ? 14 : 15));
        },
        5));
    // The section number is the chapter plus 6 throughout chapters 6 to 13, here 8 + 6 = 14; the
    // allowable-stress table has its own.
    return SectionQuantityTable(14, std::move(q));
}

// Chapter 9: performance-method rows.
TChapterQuantityTable PerformanceWalls() {
    using TList = TList_Statement_Work_Seinou;
    using TRow = TStatement_Work_Seinou;
    constexpr auto list = &TStatement_Work::Seinou;
    auto row = [list](auto Body, int LastNumber = 0) { return Rows<TList, TRow>(list, Body, LastNumber); };
    auto formula = [row](int Field, uint8_t Source) {
        return row([=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return R.Text(1) == cDitto ? std::string(cDitto) : Fmt(C, Source, R.Value(Field));
        });
    };
    // Blank cells that hold item numbers 6 to 8, so the wall items after them start at 9. They
    // return an empty string, not nothing, and so still take up their rows.
    auto empty = [row] { return row([](const TQuantityCall&, const TList&, int, const TRow&) -> TOpt { return ""; }); };
    std::vector<TChapterQuantity> q;
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt { return Fmt(C, 6, R.Value(1)); }));
    q.push_back(formula(2, 6));
    q.push_back(row([](const TQuantityCall& C, const TList&, int I, const TRow& R) -> TOpt {
        return I > 0 ? std::string(cDitto) : Fmt(C, 0, R.Value(3));
    }));
    q.push_back(formula(4, 0));
    q.push_back(row([](const TQuantityCall& C, const TList&, int I, const TRow& R) -> TOpt {
        // A row with a direction prints its value on the first row of the list alone; with an
        // empty direction, any row whose Text(1) is not the ditto mark prints it.
        if (R.Text(1) == cDitto || (!R.Direction.empty() && I > 0)) return cDitto;
        return Fmt(C, 15, R.Value(5));
    }));
    q.push_back(formula(6, 3));
    q.push_back(empty());
    q.push_back(empty());
    q.push_back(empty());
    // Symbols Text2..4, flags 3 opening, 4..6 counts, 7 oblique, 8 by
    // hand, values from 7 (inner height), the apportioning ratio at 9.
    constexpr TWallFields f{2, 3, 4, 6, 7, 8, 7};
    // Flags and values are numbered apart, so 7 is both the oblique flag and the inner height.
    // With the shift the wall values end at Value(7 + 13 + 1) = Value(21), and field 22 follows
    // below.
    AddWallItems<TList, TRow>(q, list, f, 1, true);
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt { return Fmt(C, 1, R.Value(22)); }));
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        return R.AxisText == cDitto ? std::string(cDitto) : Fmt(C, 3, R.Value(23));
    }));
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt { return Fmt(C, 3, R.Value(24)); }));
    q.push_back(row([](const TQuantityCall& C, const TList& L, int I, const TRow& R) -> TOpt {
        // The storey test comes before the grade test, so without a seismic grade the first row of
        // a storey prints "-" and the rest still print the ditto mark. The next item, field 26, is
        // written on every row instead.
        if (I > 0 && L.GetItem(I - 1)->Floor == R.Floor) return cDitto;
        return SeismicGraded(C) ? Fmt(C, 3, R.Value(25)) : "-";
    }));
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        return SeismicGraded(C) ? Fmt(C, 0, R.Value(26)) : "-";
    }));
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        return WindGraded(C) ? Fmt(C, 3, R.Value(27)) : "-";
    }));
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        return WindGraded(C) ? Fmt(C, 0, R.Value(28)) : "-";
    }));
    return SectionQuantityTable(15, std::move(q));
}

// Chapter 10: bearing wall lines.
TChapterQuantityTable BearingWallLines() {
    using TList = TList_Statement_Work_Tairyoku;
    using TRow = TStatement_Work_Tairyoku;
    constexpr auto list = &TStatement_Work::Tairyoku;
    auto value = [list](int Field) {
        return Rows<TList, TRow>(list, [=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return Fmt(C, 3, R.Value(Field));
        });
    };
    std::vector<TChapterQuantity> q{value(1), value(2), value(3)};
    q.push_back(Rows<TList, TRow>(list, [](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        // Flag1 chooses a number, a blank or an arrow; any value other than 0, 1 and 2 falls to
        // the down arrow.
        switch (R.Flag1) {
            case 0: return "";
            case 1: return Fmt(C, 3, R.Value(4));
            case 2: return "↑";
            default: return "↓";
        }
    }));
    return SectionQuantityTable(16, std::move(q));
}

// Chapter 11: floor ratios. Flag 4 starts a group, 5 a floor or roof
// plane, 6 a horizontal-brace depth.
TChapterQuantityTable FloorRatios() {
    using TList = TList_Statement_Work_Yuka;
    using TRow = TStatement_Work_Yuka;
    constexpr auto list = &TStatement_Work::Yuka;
    auto row = [list](auto Body) { return Rows<TList, TRow>(list, Body); };
    // Grade 0: not checked; -1: no grade applies.
    auto lead = [row](int Field, uint8_t Source, int Grade = -1) {
        return row([=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            if (R.Flag(4) != 1) return cDitto;
            if ((Grade == 0 && !SeismicGraded(C)) || (Grade == 1 && !WindGraded(C))) return "-";
            return Fmt(C, Source, R.Value(Field));
        });
    };
    // Continued by storey instead of by flag 4: a group that starts on the same floor as the row
    // above still shows the ditto mark.
    auto perStorey = [row](int Field, uint8_t Source, bool Seismic) {
        return row([=](const TQuantityCall& C, const TList& L, int I, const TRow& R) -> TOpt {
            if (I > 0 && L.GetItem(I - 1)->Floor == R.Floor) return cDitto;
            if (!(Seismic ? SeismicGraded(C) : WindGraded(C))) return "-";
            return Fmt(C, Source, R.Value(Field));
        });
    };
    auto plane = [row](int Field, uint8_t Source) {
        return row([=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return R.Flag(5) != 1 ? "" : Fmt(C, Source, R.Value(Field));
        });
    };
    auto groupOnly = [row](int Field) {
        return row([=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            // These two items leave continued rows out altogether, so they have one line per
            // group, not one per row: five rows in two groups give two lines.
            if (R.Flag(4) != 1) return std::nullopt;
            return Fmt(C, 6, R.Value(Field));
        });
    };
    auto depth = [row](int Field, uint8_t Source) {
        return row([=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            // A row with its own brace depth prints it even inside a group; without one, the
            // group's first row is blank and the others continue it.
            if (R.Flag(6) == 1) return Fmt(C, Source, R.Value(Field));
            return R.Flag(4) == 1 ? "" : cDitto;
        });
    };
    // The field numbers run 1 to 22 in step with the positions, so field n is item n - 1. Fields
    // 5, 19 and 20 hang on the seismic grade, 7, 21 and 22 on the wind grade.
    std::vector<TChapterQuantity> q{lead(1, 3),        lead(2, 0),        lead(3, 3),         perStorey(4, 15, true),
                                    lead(5, 0, 0),     perStorey(6, 0, false), lead(7, 0, 1), plane(8, 0),
                                    plane(9, 3),       lead(10, 0),       groupOnly(11),      groupOnly(12),
                                    depth(13, 1),      depth(14, 0),      lead(15, 0),        lead(16, 0),
                                    lead(17, 0),       lead(18, 0),       lead(19, 0, 0),     lead(20, 0, 0),
                                    lead(21, 0, 1),    lead(22, 0, 1)};
    return SectionQuantityTable(17, std::move(q));
}

// Chapter 12: girths and through columns; Flag2 starts a group.
TChapterQuantityTable GirthJoints() {
    using TList = TList_Statement_Work_Dousashi;
    using TRow = TStatement_Work_Dousashi;
    auto value = [](int Field) {
        return Rows<TList, TRow>(&TStatement_Work::Dousashi,
                                 [=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
                                     return R.Flag2 != 1 ? std::string(cDitto) : Fmt(C, 0, R.Value(Field));
                                 });
    };
    return SectionQuantityTable(18, {value(1), value(2), value(3)});
}

// Chapter 13: perimeter joints; Flag 2 a location applies, 3 starts a group.
TChapterQuantityTable PerimeterJoints() {
    using TList = TList_Statement_Work_Gaisyuu;
    using TRow = TStatement_Work_Gaisyuu;
    auto value = [](int Field, uint8_t Source, bool ByLocation) {
        return Rows<TList, TRow>(&TStatement_Work::Gaisyuu,
                                 [=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
                                     // Tested before the location, so a continued row shows the
                                     // ditto mark even when its location does not apply; the two
                                     // items for fields 4 and 5 never look at the location.
                                     if (R.Flag(3) != 1) return cDitto;
                                     if (ByLocation && R.Flag(2) != 1) return "-";
                                     return Fmt(C, Source, R.Value(Field));
                                 });
    };
    return SectionQuantityTable(19, {value(1, 3, true), value(2, 0, true), value(3, 0, true), value(4, 0, false),
                      value(5, 0, false)});
}

// ---- chapter 6: the 令46条 wall-quantity check over the wall-quantity rows.
// Values 1..30 in record order: area, well area, attic A, attic h, A×h/2.1,
// floor area, W, H, elevation area, total, cumulative, seismic floor area,
// unit, required, wind area, unit, required, wall length, apportioning
// ratio, ratio 1..3, ratio, wall amount, line amount, existing, the check's
// seismic required and ratio, its wind required and ratio. Flags 3..5 the
// ratios that count, 6 oblique, 7 by hand.
std::vector<TChapterQuantity> WallQuantityCheckItems() {
    using TList = TList_Statement_Work_Hekiryou;
    using TRow = TStatement_Work_Hekiryou;
    constexpr auto list = &TStatement_Work::Hekiryou;
    using TBody = std::function<TOpt(const TQuantityCall&, const TList&, int, const TRow&)>;
    auto row = [list](TBody Body, int LastNumber = 0) { return Rows<TList, TRow>(list, Body, LastNumber); };
    // One above the storey count: in a two-storey building rows with Floor 3 are the top ones, and
    // belowTop prints "-" for them.
    const auto top = [](const TQuantityCall& C) { return static_cast<int>(C.Building.Info.FloorCount) + 1; };
    // A row of the same storey as the one above continues its cell.
    auto sameStorey = [](TBody Body) -> TBody {
        return [Body](const TQuantityCall& C, const TList& L, int R, const TRow& Row) -> TOpt {
            // Body runs first so that a row it skips stays skipped. Its other results, a "-"
            // included, give way to the ditto mark when the row just above has the same Floor,
            // which works as long as a storey's rows stand together.
            TOpt v = Body(C, L, R, Row);
            if (v && R > 0 && L.GetItem(R - 1)->Floor == Row.Floor) return std::string(cDitto);
            return v;
        };
    };
    auto field = [](int K, uint8_t Source) -> TBody {
        return [=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt { return Fmt(C, Source, R.Value(K)); };
    };
    auto belowTop = [top](int K) -> TBody {
        return [=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return R.Floor == top(C) ? std::string("-") : Fmt(C, 6, R.Value(K));
        };
    };
    auto aboveGround = [](int K, uint8_t Source) -> TBody {
        return [=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return R.Floor == 1 ? std::string("-") : Fmt(C, Source, R.Value(K));
        };
    };
    // The text member says which column the figure belongs to: Direction for the totals of fields
    // 10 and 11, AxisText for field 25. Where the row holds the ditto mark there, the figure is
    // continued too.
    auto unlessDitto = [](std::string TRow::*Text, int K, uint8_t Source) -> TBody {
        return [=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return R.*Text == cDitto ? std::string(cDitto) : Fmt(C, Source, R.Value(K));
        };
    };
    std::vector<TChapterQuantity> q;
    q.push_back(row(belowTop(1)));
    q.push_back(row(sameStorey(belowTop(2))));
    q.push_back(row(sameStorey(aboveGround(3, 6))));
    q.push_back(row(sameStorey(aboveGround(4, 1))));
    q.push_back(row(sameStorey(aboveGround(5, 6))));
    q.push_back(row(sameStorey(belowTop(6))));
    q.push_back(row(field(7, 3)));
    q.push_back(row(field(8, 3)));
    q.push_back(row(field(9, 6)));
    q.push_back(row(unlessDitto(&TRow::Direction, 10, 6)));
    q.push_back(row(unlessDitto(&TRow::Direction, 11, 6)));
    q.push_back(row(field(12, 6)));
    q.push_back(row(field(13, 15)));
    q.push_back(row(field(14, 3)));
    q.push_back(row(field(15, 6)));
    q.push_back(row([](const TQuantityCall& C, const TList&, int R, const TRow& Row) -> TOpt {
        return R > 0 ? std::string(cDitto) : Fmt(C, 15, Row.Value(16));
    }));
    q.push_back(row(field(17, 3)));
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        return (R.Flag(6) == 1 ? "(斜)" : "") + Fmt(C, 1, R.Value(18));
    }));
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        const double a = R.Value(19);
        if (EqualEps(a, 0, cEps) || EqualEps(a, 1, cEps)) return "";
        return "(" + Fmt(C, 0, a) + ")";
    }));
    q.push_back(row(
        [](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            // Form n reads flag 2 + n and field 19 + n: form 2 is Flag(4) and Value(21). Forms
            // outside 1 to 3 give the row's ratio, field 23, with the by-hand mark where flagged.
            if (C.Number >= 1 && C.Number <= 3)
                return R.Flag(2 + C.Number) == 1 ? Fmt(C, 0, R.Value(19 + C.Number)) : "";
            return (R.Flag(7) == 1 ? "(手)" : "") + Fmt(C, 0, R.Value(23));
        },
        5));
    q.push_back(row(field(24, 1)));
    q.push_back(row(unlessDitto(&TRow::AxisText, 25, 3)));
    q.push_back(row(field(26, 3)));
    q.push_back(row(sameStorey(field(27, 3))));
    q.push_back(row(field(28, 0)));
    q.push_back(row(field(29, 3)));
    q.push_back(row(field(30, 0)));
    // 27 items in all, fields 20 to 23 sharing one; AllowableStressWallItems appends the balance
    // items after them, so an item added here moves those as well.
    return q;
}

// ---- chapter 7: quarter-division balance and eccentricity over the
// balance rows. Values 1..19: quarter area, balcony, attic, floor area for
// walls, unit, required, existing 46, ratio 46, wall-rate ratio 46,
// existing perf, ratio perf, wall-rate ratio perf, centroid, rigidity
// centre, stiffness moment, KT, elastic radius, eccentricity, its ratio;
// WallQty / WallQtyPerf the wall amounts. Flag3 the wall-rate judgement.
// With Numbered (the allowable-stress report) the forms 1..3 exist on
// items 6, 7, 8, 10, 11: 1 the 令46条 field, others the performance one.
std::vector<TChapterQuantity> BalanceItems(bool Numbered, size_t Count) {
    using TList = TList_Statement_Work_Balance;
    using TRow = TStatement_Work_Balance;
    constexpr auto list = &TStatement_Work::Balance;
    using TBody = std::function<TOpt(const TQuantityCall&, const TList&, int, const TRow&)>;
    auto row = [list, Numbered](TBody Body, bool HasNumbers = false) {
        return Rows<TList, TRow>(list, Body, Numbered && HasNumbers ? 3 : 0);
    };
    // Without Numbered this is false for any number, so the wall-quantity report gets the 令46条
    // fields. With it, form 1 gives those and every other number, 0 included, the performance
    // ones.
    auto perf = [Numbered](const TQuantityCall& C) { return Numbered && C.Number != 1; };
    auto field = [](int K, uint8_t Source) -> TBody {
        return [=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt { return Fmt(C, Source, R.Value(K)); };
    };
    auto either = [perf](int K46, int KPerf, uint8_t Source) -> TBody {
        return [=](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return Fmt(C, Source, R.Value(perf(C) ? KPerf : K46));
        };
    };
    std::vector<TChapterQuantity> q;
    q.push_back(row(field(1, 6)));
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        return ReportEnv(C.State).BalanceFlpl ? Fmt(C, 6, R.Value(2)) : std::string("-");
    }));
    q.push_back(row(field(3, 6)));
    q.push_back(row(field(4, 6)));
    q.push_back(row(field(5, 15)));
    q.push_back(row(field(6, 3)));
    q.push_back(row(
        [perf](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            return Fmt(C, 1, perf(C) ? R.WallQtyPerf : R.WallQty);
        },
        true));
    q.push_back(row(
        [perf](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            // The same fields as the next item, but this one is continued by axis line while the
            // next prints on every row.
            if (R.AxisText == cDitto) return std::string(cDitto);
            return Fmt(C, 3, R.Value(perf(C) ? 10 : 7));
        },
        true));
    q.push_back(row(either(7, 10, 3), true));
    // Field 6 a second time, already item 5; here it is item 9, and taking it out would renumber
    // the items that follow.
    q.push_back(row(field(6, 3)));
    q.push_back(row(either(8, 11, 0), true));
    q.push_back(row(
        [perf](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
            if (R.Direction == cDitto) return std::string(cDitto);
            if (R.Flag3 == 0) return std::string("-");
            return Fmt(C, 0, R.Value(perf(C) ? 12 : 9));
        },
        true));
    q.push_back(row(field(13, 3)));
    q.push_back(row(field(14, 3)));
    q.push_back(row(field(15, 52)));
    q.push_back(row([](const TQuantityCall& C, const TList&, int, const TRow& R) -> TOpt {
        // The Y row, its direction written in half or full width, shows the ditto mark, so the
        // figure is printed on the rows of other directions.
        if (R.Direction == "Y" || R.Direction == "Ｙ") return std::string(cDitto);
        return Fmt(C, 52, R.Value(16));
    }));
    q.push_back(row(field(17, 3)));
    q.push_back(row(field(18, 3)));
    q.push_back(row(field(19, 0)));
    // 19 items are built; a Count of 12 keeps those up to the wall-rate ratio. A larger Count than
    // 19 would append default quantities.
    q.resize(Count);
    return q;
}

TChapterQuantityTable AllowableStressWallItems() {
    std::vector<TChapterQuantity> q = WallQuantityCheckItems();
    // The balance items land at 27 to 38, so their item 6 is item 33 here. The range-for keeps the
    // returned vector alive while its elements are moved out.
    for (TChapterQuantity& b : BalanceItems(true, 12)) q.push_back(std::move(b));
    return SectionQuantityTable(cAllowableWallSection, std::move(q));
}

}  // namespace

const TChapterQuantityTable& AllowableStressWallCheckQuantities() {
    // A function-local static is built on the first call and lives to the end of the program, so
    // the address given to SetChapterQuantityTable stays valid.
    static const TChapterQuantityTable table = AllowableStressWallItems();
    return table;
}

const TChapterQuantityTable& WallCheckQuantities(uint8_t Chapter) {
    // All eight are built together on the first call, and their order must be that of the
    // chapters: index 3, the performance walls, is reached as 9 - 6.
    static const std::array<TChapterQuantityTable, 8> tables = {SectionQuantityTable(12, WallQuantityCheckItems()),
                                                                SectionQuantityTable(13, BalanceItems(false, 19)),
                                                                ColumnJoints(), PerformanceWalls(),
                                                                BearingWallLines(), FloorRatios(),
                                                                GirthJoints(), PerimeterJoints()};
    if (Chapter < cFirstChapter || Chapter > cLastChapter) throw ERangeError("章番号が範囲外です");
    return tables[static_cast<size_t>(Chapter - cFirstChapter)];
}

void InstallWallCheckChapterQuantities() {
    for (uint8_t c = cFirstChapter; c <= cLastChapter; ++c)
        SetChapterQuantityTable(cWallQuantityReport, c, &WallCheckQuantities(c));
    // Chapter 8 means different things in the two reports: column joints in the loop above, and
    // the joined wall check and balance items here.
    SetChapterQuantityTable(cAllowableStressReport, cAllowableWallChapter, &AllowableStressWallCheckQuantities());
}
