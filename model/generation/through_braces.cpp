/*
 * Turns comma-text rows into one line record plus a stack of member records above it, either for a
 * line the caller gives or for each wide enough gap between columns. PlaceNukiInfo and
 * GenerateNuki both parse the rows through RowsBottomUp and store them through AddLine, which
 * appends the line record first because its members refer to it by ID. NukiRowsSizeProblem runs
 * the same parse, so it checks exactly the codes that would be stored. Lengths are in hundredths
 * of a millimetre and column angles in tenths of a degree.
 */
#include "model/generation/through_braces.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/generation/wall_framing.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "model/access/master_code_check.h"

namespace {

constexpr Extended kEps = 1e-4L;

struct TNukiRow {
    Double Step = 0;
    Integer Material = 0, WidthCode = 0, DepthCode = 0;
};

// The rows lowest first: the list reversed, on a copy.
std::vector<TNukiRow> RowsBottomUp(const TStringList& List) {
    // Heights add up from the base, so the last list line has to come first here.
    std::vector<TNukiRow> rows;
    for (int i = List.Count() - 1; i >= 0; --i) {
        TStringList f;
        f.SetCommaText(List[i]);
        // A missing trailing field reads as 0: the row "300" gives a step of 30000 (300 mm) and
        // zero for all three codes.
        auto field = [&](int k) { return k < f.Count() ? StrToFloatLoose(f[k]) : 0; };
        TNukiRow r;
        r.Step = static_cast<Double>(field(0)) * 100;
        r.Material = static_cast<Integer>(field(1));
        r.WidthCode = static_cast<Integer>(field(2));
        r.DepthCode = static_cast<Integer>(field(3));
        rows.push_back(r);
    }
    return rows;
}

void AddLine(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Byte Level, Byte Kind, Double BaseHeight,
             Double StartExt, Double EndExt, const std::string& Name, const std::vector<TNukiRow>& rows) {
    TNukiInfoRec info{};
    info.Level = Level;
    info.Kind = Kind;
    info.BaseZ = BaseHeight;
    info.StartExt = StartExt;
    info.EndExt = EndExt;
    info.P1 = P1;
    info.P2 = P2;
    const int32_t at = AddNukiInfo(Building, info, Name);
    // Members are linked by the stored record's ID, not by its position in the table.
    const Integer id = Building.NukiInfo[at].ID;
    Double z = BaseHeight;
    for (const TNukiRow& r : rows) {
        // Steps accumulate: base 0 with bottom-up steps of 300 and 900 mm gives members at Z 30000
        // and 120000.
        z += r.Step;
        TNukiRec n{};
        n.InfoID = id;
        n.Level = Level;
        n.Kind = Kind;
        n.Z = z;
        n.Width = MastSectionValue(1, r.WidthCode);
        n.Depth = MastSectionValue(2, r.DepthCode);
        n.Material = r.Material;
        n.WidthCode = r.WidthCode;
        n.DepthCode = r.DepthCode;
        AddNuki(Building, n);
    }
}

struct TSpan {
    Double S = 0, E = 0;
};

// Handles containment only: a span inside a listed one is dropped, and a wider one replaces the
// first listed span it covers. Partly overlapping spans both stay; the gap between them is
// negative and fails the length test in GenerateNuki.
void AddSpan(std::vector<TSpan>& list, const TSpan& n) {
    for (TSpan& e : list) {
        if (LessEqEps(e.S, n.S, kEps) && LessEqEps(n.E, e.E, kEps)) return;
        if (LessEqEps(n.S, e.S, kEps) && LessEqEps(e.E, n.E, kEps)) {
            e = n;
            return;
        }
    }
    list.push_back(n);
}

}  // namespace

void PlaceNukiInfo(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Byte Level, Byte Kind,
                   Double BaseHeight, Double StartExt, Double EndExt, const std::string& Name,
                   const TStringList& List) {
    AddLine(Building, P1, P2, Level, Kind, BaseHeight, StartExt, EndExt, Name, RowsBottomUp(List));
}

void GenerateNuki(BuildingModel& Building, bool UseColumns, const TPoint2D& Start, const TPoint2D& End, Byte Level,
                  Byte Kind, Double BaseHeight, Double StartExt, Double EndExt, const std::string& Name,
                  const TStringList& List, Double BandWidth) {
    const double a = Pt_Angle(Start.X, Start.Y, End.X, End.Y);
    const Double a10 = RadToDeg10(a);
    // In this frame Start is the origin and the line runs along +X, so X is the distance along it
    // and Y the offset from it.
    auto local = [&](const TPoint2D& p) { return Pt_Rotate({p.X - Start.X, p.Y - Start.Y}, -a); };
    const Double L = local(End).X;
    std::vector<TSpan> spans;
    if (UseColumns) {
        const Double h = Building.LevelHeight(Level);
        for (Integer i = 1; i <= Building.Columns.Count(); ++i) {
            TColmRec c = Building.Columns[i];
            c.Mark = 0;
            Building.Columns[i] = c;
            // The column must contain the line's level: one that starts at that height counts, one
            // that ends there does not.
            if (!LessEqEps(Building.LevelHeight(c.FloorLo) + c.Z1, h, kEps) ||
                !LessEps(h, Building.LevelHeight(c.FloorHi) + c.Z2, kEps))
                continue;
            const Extended d = std::fabs(static_cast<Extended>(c.Angle) - a10);
            // Columns turned by anything but a multiple of 90 degrees against the line are
            // ignored.
            if (std::fabs(FloatModTol(d, 900, 1e-7L)) >= 1e-7L) continue;
            const bool parallel = std::fabs(FloatModTol(d, 1800, 1e-7L)) < 1e-7L;
            // For a 10500 x 12000 column at right angles to the line, the half size along it is
            // 6000 and across it 5250.
            const Double along = parallel ? c.Width / 2 : c.Depth / 2, across = parallel ? c.Depth / 2 : c.Width / 2;
            const TPoint2D p = local(c.Pos);
            if (LessEps(0, p.X + along, kEps) && LessEps(p.X - along, L, kEps) &&
                LessEps(p.Y - across, BandWidth / 2, kEps) && LessEps(-BandWidth / 2, p.Y + across, kEps))
                AddSpan(spans, {p.X - along, p.X + along});
        }
    }
    // Zero-length spans at both ends make the gaps start and stop at the line's ends; without
    // columns they leave one gap, the whole line. A column standing over an end absorbs its
    // marker.
    AddSpan(spans, {0, 0});
    AddSpan(spans, {L, L});
    std::stable_sort(spans.begin(), spans.end(), [](const TSpan& x, const TSpan& y) { return LessEps(x.S, y.S, kEps); });
    const std::vector<TNukiRow> rows = RowsBottomUp(List);
    for (size_t i = 0; i + 1 < spans.size(); ++i) {
        if (!LessEqEps(1000, spans[i + 1].S - spans[i].E, kEps)) continue;
        AddLine(Building, Pt_Polar(Start, a, spans[i].E), Pt_Polar(Start, a, spans[i + 1].S), Level, Kind, BaseHeight,
                StartExt, EndExt, Name, rows);
    }
}

std::string NukiRowsSizeProblem(const TStringList& Rows, const std::string& Whose, const std::string& Cannot) {
    // The rows come reversed, so with several bad rows the one reported is the last in the
    // caller's list.
    for (const TNukiRow& r : RowsBottomUp(Rows))
        if (std::string p = SectionSizeProblem(r.WidthCode, r.DepthCode, Whose, Cannot); !p.empty()) return p;
    return {};
}
