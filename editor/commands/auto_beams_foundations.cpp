#include "editor/commands/auto_beams_foundations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "geometry/box_grid.h"
#include "geometry/collinear_grid.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "model/generation/beam_placement.h"
#include "model/generation/foundation_placement.h"
#include "model/edits/strip_foundation_cells.h"
#include "model/outlines/member_pair.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"
#include "model/tables/table_resize.h"
#include "platform/sysutils.h"

namespace {

constexpr Double kEps = 1e-4;
constexpr Double kOnLine = 10;  // 0.1 mm
constexpr Double kNear = 100;   // 1 mm
// What a grid query reaches beyond the tests' own distances: their
// tolerances and the rounding of the feet (1 mm).
constexpr Double kReachSlack = 100;

struct TSeg {
    TPoint2D P1, P2;
    Double Offset = 0;
};

// Whole model units of a half size (a quotient within 1e-11 of a whole
// number counts as that number).
Double HalfOf(Double V) { return std::floor(V / 2 + 1e-11); }

int64_t AngleTenths(const TPoint2D& From, const TPoint2D& To) {
    return RoundHalfUp(Pt_Angle(From.X, From.Y, To.X, To.Y) * 1800.0L / std::numbers::pi_v<long double>);
}

Double Len(const TPoint2D& A, const TPoint2D& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

// Foot of the perpendicular from P on the line A-B.
TPoint2D Foot(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const Double dx = B.X - A.X, dy = B.Y - A.Y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return A;
    const Double t = ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / l2;
    return {A.X + t * dx, A.Y + t * dy};
}

Double LineDist(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) { return Len(Foot(A, B, P), P); }

// Crossing of the lines A-B and C-D; false when parallel.
bool Crossing(const TPoint2D& A, const TPoint2D& B, const TPoint2D& C, const TPoint2D& D, TPoint2D& X) {
    const Double r1 = B.X - A.X, r2 = B.Y - A.Y, s1 = D.X - C.X, s2 = D.Y - C.Y;
    const Double den = r1 * s2 - r2 * s1;
    if (std::fabs(den) < 1e-12) return false;
    const Double t = ((C.X - A.X) * s2 - (C.Y - A.Y) * s1) / den;
    X = {A.X + t * r1, A.Y + t * r2};
    return true;
}

TPoint2D MoveAlong(const TPoint2D& P, const TPoint2D& From, const TPoint2D& To, Double D) {
    const Double l = Len(From, To);
    if (l <= 0) return P;
    return {P.X + (To.X - From.X) / l * D, P.Y + (To.Y - From.Y) / l * D};
}

bool MultipleOf(int64_t A, int64_t M) { return ((A % M) + M) % M == 0; }

// The half sizes of a column across and along a direction: false when its
// rotation is neither parallel nor square to it.
bool HalfSizes(const TColmRec& C, int64_t Dir, Double& Across, Double& Along) {
    const int64_t rot = RoundHalfUp(C.Angle);
    const int64_t diff = Dir - rot;
    if (MultipleOf(diff, 1800)) {
        Across = HalfOf(C.Depth);
        Along = HalfOf(C.Width);
        return true;
    }
    if (MultipleOf(diff - 900, 1800)) {
        Across = HalfOf(C.Width);
        Along = HalfOf(C.Depth);
        return true;
    }
    return false;
}

// The collinear hull of the segments:
// A grows over B when they lie on one line and overlap or touch.
bool JoinCollinear(TSeg& A, const TSeg& B) {
    TPoint2D a1 = A.P1, a2 = A.P2;
    if (!Seg_MergeCollinear(a1, a2, B.P1, B.P2, 0)) return false;
    A.P1 = a1;
    A.P2 = a2;
    return true;
}

// A segment's box widened by Grow on every side.
void SegmentBox(const TSeg& S, double Grow, TPoint2D& Lo, TPoint2D& Hi) {
    Lo = {std::min(S.P1.X, S.P2.X) - Grow, std::min(S.P1.Y, S.P2.Y) - Grow};
    Hi = {std::max(S.P1.X, S.P2.X) + Grow, std::max(S.P1.Y, S.P2.Y) + Grow};
}

// The segments in a box grid, each box widened by Grow: one that has moved
// by at most Grow since is still found. A query answers in ascending order.
class TSegGrid {
public:
    TSegGrid(const std::vector<TSeg>& Segs, double Grow) {
        fGrid.Reserve(static_cast<int32_t>(Segs.size()));
        for (const TSeg& s : Segs) {
            TPoint2D lo, hi;
            SegmentBox(s, Grow, lo, hi);
            fGrid.Add(lo, hi);
        }
        fGrid.Build();
    }
    const std::vector<int32_t>& Near(const TPoint2D& P, double Reach) {
        fGrid.QueryNear(P, Reach, fNear);
        return fNear;
    }

private:
    TBoxGrid fGrid;
    std::vector<int32_t> fNear;
};

// The largest finite half size of the values; 0 for none.
template <class F>
Double LargestHalf(int32_t Count, F Value) {
    Double most = 0;
    for (int32_t i = 1; i <= Count; ++i) {
        const Double h = HalfOf(Value(i));
        if (std::isfinite(h)) most = std::max(most, h);
    }
    return most;
}

// The largest finite half width or depth of the columns.
Double LargestColumnHalf(const TRecordTable<TColmRec>& Cols) {
    return std::max(LargestHalf(Cols.Count(), [&Cols](int32_t c) { return Cols[c].Width; }),
                    LargestHalf(Cols.Count(), [&Cols](int32_t c) { return Cols[c].Depth; }));
}

// Later candidates that join an earlier one are folded into it: each into
// the last earlier one it joins. A segment joins only one whose ends lie
// within 0.2 mm of its line and whose box comes within 1 mm of its own, so
// each asks the grid of the segments (kept up with the hulls as they grow)
// for the earlier ones that can, the last first; those after it are never
// asked again.
void DropOverlapped(std::vector<TSeg>& Segs) {
    constexpr double cReach = 100;  // 1 mm
    // A join takes ends 10 off the line, the far one 20 when parallel, each
    // rounded to a whole unit.
    constexpr double cLean = 32;
    TCollinearGrid grid(cLean);
    grid.Reserve(static_cast<int32_t>(Segs.size()));
    for (const TSeg& s : Segs) grid.Add(s.P1, s.P2);
    grid.Build();
    for (int a = static_cast<int>(Segs.size()); a >= 2; --a) {
        const int32_t ia = a - 1;
        grid.Remove(ia);
        const TSeg& s = Segs[static_cast<size_t>(ia)];
        TPoint2D lo, hi;
        SegmentBox(s, cReach, lo, hi);
        grid.QueryAlong(s.P1, s.P2, lo, hi);
        for (int32_t b = grid.Next(); b >= 0; b = grid.Next()) {
            TSeg hull = s;
            TSeg& earlier = Segs[static_cast<size_t>(b)];
            if (!JoinCollinear(hull, earlier)) continue;
            earlier.P1 = hull.P1;
            earlier.P2 = hull.P2;
            grid.Move(b, hull.P1, hull.P2);
            Segs[static_cast<size_t>(ia)] = Segs.back();
            Segs.pop_back();
            break;
        }
    }
}

// The level record of the storey (kind 1); 1 when there is none.
int32_t StoreyLevelRecord(const BuildingModel& Building, Byte Storey) {
    const auto& grids = Building.Grids;
    for (int32_t i = 1; i <= grids.Count(); ++i) {
        const TGridRec g = grids[i];
        if (g.Kind == kLevelKindStorey && g.Floor == Storey) return i;
    }
    return 1;
}

struct TEndColumn {
    bool Found = false;
    int Side = 0;
    TPoint2D Centre;
};

// The columns that can hold a candidate's end, filed by their centres. The
// column of an end has its centre within its half size across of the line
// and its foot within its half size along (and 1 mm) of the end, so within
// the two half sizes and 1 mm of it; one whose size is not finite can lie
// anywhere and is always asked. An end asks them in table order, as the
// first that holds it is its column.
class TEndColumns {
public:
    TEndColumns(const BuildingModel& Building, Byte Storey) : fCols(Building.Columns) {
        fReach = 2 * LargestColumnHalf(fCols) + kNear + kReachSlack;
        for (int32_t i = 1; i <= fCols.Count(); ++i) {
            const TColmRec c = fCols[i];
            // A centre off the plane is at no finite distance from any line.
            if (!ColumnReachesStorey(c, Storey) || !std::isfinite(c.Pos.X) || !std::isfinite(c.Pos.Y)) continue;
            if (!std::isfinite(c.Width) || !std::isfinite(c.Depth)) {
                fAlways.push_back(i);
                continue;
            }
            fFiled.push_back(i);
            fGrid.Add(c.Pos, c.Pos);
        }
        fGrid.Build();
    }

    TEndColumn At(const TSeg& S, const TPoint2D& P, const TPoint2D& Other) {
        fGrid.QueryNear(P, fReach + S.Offset, fNear);
        fAsked.clear();
        for (const int32_t n : fNear) fAsked.push_back(fFiled[static_cast<size_t>(n)]);
        if (!fAlways.empty()) {
            fAsked.insert(fAsked.end(), fAlways.begin(), fAlways.end());
            std::sort(fAsked.begin(), fAsked.end());
        }
        TEndColumn out;
        const int64_t dir = AngleTenths(Other, P);
        for (const int32_t i : fAsked) {
            const TColmRec c = fCols[i];
            Double across = 0, along = 0;
            if (!HalfSizes(c, dir, across, along)) continue;
            if (!(LineDist(S.P1, S.P2, c.Pos) < across + S.Offset - kEps)) continue;
            const TPoint2D f = Foot(S.P1, S.P2, c.Pos);
            if (std::fabs(Len(f, P) - along) > kNear) continue;
            const double rad = -static_cast<double>(dir) * std::numbers::pi / 1800.0;
            const TPoint2D rc = Pt_RotateAbout(c.Pos, P, rad);
            out.Found = true;
            out.Centre = c.Pos;
            if (std::fabs((rc.Y - across) - (P.Y - S.Offset)) <= kOnLine) out.Side = -1;
            else if (std::fabs((rc.Y + across) - (P.Y + S.Offset)) <= kOnLine) out.Side = 1;
            return out;
        }
        return out;
    }

private:
    const TRecordTable<TColmRec>& fCols;
    double fReach = 0;
    TBoxGrid fGrid;
    // The table index of each filed column, and the columns asked always.
    std::vector<int32_t> fFiled, fAlways, fNear, fAsked;
};

}  // namespace

bool AutoPlaceBeams(TPF301Reader& Panel, const TPanelCall& Call, Byte Storey, Integer& Beams,
                    TAutoBeamTally* Tally) {
    Beams = 0;
    TAutoBeamTally tally;
    TPanelCall call = Call;
    call.Caption = "梁の入力";
    BuildingModel& Building = Model();
    TBeamInputValues v;
    v.Level = Storey;
    // The beams go to this storey's level: the page names it and measures
    // the top from it, as 梁[入力] does.
    v.MemberLevelRecord = StoreyLevelRecord(Building, Storey);
    tally.Level = Building.Grids.Count() >= v.MemberLevelRecord && v.MemberLevelRecord >= 1
                      ? Building.Grids[v.MemberLevelRecord].Name.str()
                      : std::string();
    if (!Panel.ReadBeamInput(call, v)) return false;
    const Double h = HalfOf(v.Width);

    // Candidates between every pair of qualifying columns.
    const auto& cols = Building.Columns;
    std::vector<int32_t> q;
    for (int32_t i = 1; i <= cols.Count(); ++i) {
        const TColmRec c = cols[i];
        if ((c.ColmType == 0 || c.ColmType == 1) && ColumnReachesStorey(c, Storey)) q.push_back(i);
    }
    std::vector<TSeg> segs;
    if (q.size() >= 2) segs.reserve(q.size() * (q.size() - 1) / 2);  // at most one a pair
    for (size_t i = 0; i + 1 < q.size(); ++i)
        for (size_t j = i + 1; j < q.size(); ++j) {
            std::array<TSegment2D, 3> lines{};
            const Integer a = cols[q[i]].ID + 6000000, b = cols[q[j]].ID + 6000000;
            if (MemberPairPolygon(Building, a, b, lines, 2)) segs.push_back({lines[1].P1, lines[1].P2, 0});
        }
    tally.Accepted = static_cast<int>(segs.size());
    DropOverlapped(segs);
    tally.Columns = static_cast<int>(q.size());
    tally.Candidates = static_cast<int>(segs.size());

    // The beams placed below change no column's place, size or storeys.
    TEndColumns endColumns(Building, Storey);
    for (TSeg& s : segs) {
        const TEndColumn c2 = endColumns.At(s, s.P2, s.P1);
        const TEndColumn c1 = endColumns.At(s, s.P1, s.P2);
        if (!c1.Found || !c2.Found) continue;
        ++tally.Framed;
        const int side1 = -c1.Side, side2 = c2.Side;
        const int shift = (side1 == -1 || side2 == -1) ? -1 : ((side1 == 1 || side2 == 1) ? 1 : 0);
        if (shift != 0) {
            const double dir = Pt_Angle(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y) - shift * std::numbers::pi / 2;
            const Double d = h - s.Offset;
            s.P1 = {s.P1.X + std::cos(dir) * d, s.P1.Y + std::sin(dir) * d};
            s.P2 = {s.P2.X + std::cos(dir) * d, s.P2.Y + std::sin(dir) * d};
        }
        const TPoint2D r1 = Foot(c1.Centre, c2.Centre, s.P1), r2 = Foot(c1.Centre, c2.Centre, s.P2);
        const Integer pieces = PlaceBeam(Building, kKindBeam, TElementKindSet{1, 2, 15, 88, 89}, s.P1, s.P2, r1, r2,
                                         v.Material, v.WidthCode, v.HeightCode, v.Kind, Storey, v.Width, v.Height,
                                         v.TopHeight, 0, 0, 0);
        if (pieces <= 0) ++tally.Refused;
        Beams += pieces;
    }
    if (Tally) *Tally = tally;
    return true;
}

std::string AutoBeamReport(const TAutoBeamTally& Tally, Integer Beams, Byte Storey, Byte StoreyCount) {
    const std::string level = Tally.Level.empty() ? IntToStr(Storey) + "階" : Tally.Level;
    if (Beams > 0) {
        std::string text = level + "に梁を " + IntToStr(Beams) + " 本配置しました。";
        if (Tally.Refused > 0)
            text += "\n柱の間 " + IntToStr(Tally.Refused) + " 箇所は、既にある部材と重なるため配置していません。";
        return text;
    }
    std::string text = level + "には梁を配置しませんでした。\n";
    if (Tally.Columns < 2) {
        text += "梁[自動]は、この階の高さを通る柱（通し柱）と柱頭でこの階の梁を受ける柱（柱勝ち）の間に梁を"
                "掛けます。その柱が " + IntToStr(Tally.Columns) + " 本です。";
    } else if (Tally.Framed == 0) {
        text += "梁を掛ける柱 " + IntToStr(Tally.Columns) + " 本のうち、梁の両端を柱の面で受ける向きと位置に並ぶ組が"
                "ありません。";
    } else {
        text += "柱の間 " + IntToStr(Tally.Framed) + " 箇所とも、既にある部材と重なるなどして配置できませんでした。";
    }
    if (Storey <= 1)
        text += "\n1階の平面（土台天）の横架材は土台です。土台[入力] で入力してください。1階の柱の上の梁は2階の平面に"
                "配置します。";
    else if (Storey == StoreyCount + 1)
        text += "\n屋根の高さの外周の梁（軒桁・妻梁）は、梁[入力] または 梁[柱間] で入力してください。";
    else
        text += "\n梁は 梁[入力] または 梁[柱間] で入力してください。";
    return text;
}

bool AutoPlaceStripFoundations(TPF301Reader& Panel, const TPanelCall& Call, Integer& Foundations) {
    Foundations = 0;
    TPanelCall call = Call;
    call.Caption = "布基礎の入力";
    call.Silent = false;  // shown always, also with continuous input
    TStripFoundationValues v;
    v.Thickness = 12000;
    v.WidthOnly = true;  // "GL～上端" disabled
    if (!Panel.ReadFndInp(call, v)) return false;
    const Double h = HalfOf(v.Thickness);

    BuildingModel& m = Model();
    m.NunoKiso.SetCount(0);
    ResizeNunoKisoTable(m, 4);

    const auto& sills = m.Sills;
    std::vector<TSeg> segs;
    for (int32_t i = 1; i <= sills.Count(); ++i) {
        const TSillRec s = sills[i];
        segs.push_back({s.Line.P1, s.Line.P2, 0});
    }

    // Ends meeting a square sill move onto its centre line. An end moves by
    // half a sill's width at most; a sill it meets lies within half the two
    // widths of it.
    const Double halfSill = LargestHalf(sills.Count(), [&sills](int32_t i) { return sills[i].Width; });
    TSegGrid sillGrid(segs, halfSill + 1);
    for (size_t i = 0; i < segs.size(); ++i) {
        const int64_t ai = AngleTenths(segs[i].P1, segs[i].P2);
        const Double halfI = HalfOf(sills[static_cast<int32_t>(i) + 1].Width);
        for (int e = 0; e < 2; ++e) {
            TPoint2D& E = e == 0 ? segs[i].P1 : segs[i].P2;
            for (const int32_t near : sillGrid.Near(E, halfI + halfSill + kReachSlack)) {
                const size_t k = static_cast<size_t>(near);
                if (k == i) continue;
                const int64_t ak = AngleTenths(segs[k].P1, segs[k].P2);
                if (!MultipleOf(ai - ak - 900, 1800)) continue;
                const TPoint2D f = Foot(segs[k].P1, segs[k].P2, E);
                const Double halfK = HalfOf(sills[static_cast<int32_t>(k) + 1].Width);
                if (Len(f, E) <= halfK + kEps && DistancePointSegment(f, segs[k].P1, segs[k].P2) < halfI - kEps) {
                    E = f;
                    break;
                }
            }
        }
    }

    // Ends run on to the columns that stand on the foundation: within the
    // column's two half sizes and the foundation's half width of the end.
    const auto& cols = m.Columns;
    const Double halfColumn = LargestColumnHalf(cols);
    TBoxGrid columnGrid;
    columnGrid.Reserve(cols.Count());
    for (int32_t c = 1; c <= cols.Count(); ++c) {
        const TPoint2D p = cols[c].Pos;
        columnGrid.Add(p, p);
    }
    columnGrid.Build();
    std::vector<int32_t> nearColumns;
    for (TSeg& s : segs) {
        const int64_t dir = AngleTenths(s.P1, s.P2);
        for (int e = 0; e < 2; ++e) {
            TPoint2D& E = e == 0 ? s.P1 : s.P2;
            columnGrid.QueryNear(E, 2 * halfColumn + h + kNear + kReachSlack, nearColumns);
            for (const int32_t near : nearColumns) {
                const TColmRec col = cols[near + 1];
                if (col.FloorLo != 1 || !(col.Z1 < -kEps)) continue;
                Double across = 0, along = 0;
                if (!HalfSizes(col, dir, across, along)) continue;
                const TPoint2D f = Foot(s.P1, s.P2, col.Pos);
                if (!(Len(f, col.Pos) < across + h - kEps)) continue;
                if (!(Len(E, f) <= along + kNear + kEps)) continue;
                E = f;
                break;
            }
        }
    }

    DropOverlapped(segs);
    std::vector<std::array<bool, 2>> trimmed(segs.size(), {false, false});

    // Ends at a crossing foundation stop at its near face. A foundation an
    // end meets lies within twice the half width of it, and the end moves
    // by about as much (to the crossing of the square lines and half the
    // width on).
    const double moved = 2.01 * h + 2 * kReachSlack;
    TSegGrid nearFaces(segs, moved);
    for (size_t i = 0; i < segs.size(); ++i) {
        for (int e = 1; e >= 0; --e) {
            TPoint2D& E = e == 0 ? segs[i].P1 : segs[i].P2;
            const TPoint2D O = e == 0 ? segs[i].P2 : segs[i].P1;
            const int64_t ai = AngleTenths(O, E);
            for (const int32_t near : nearFaces.Near(E, 2 * h + kReachSlack)) {
                const size_t k = static_cast<size_t>(near);
                if (k == i) continue;
                const int64_t ak = AngleTenths(segs[k].P1, segs[k].P2);
                if (!MultipleOf(ai - ak - 900, 1800)) continue;
                const TPoint2D f = Foot(segs[k].P1, segs[k].P2, E);
                if (!(Len(f, E) <= h + kEps)) continue;
                if (!(DistancePointSegment(f, segs[k].P1, segs[k].P2) < h - kEps)) continue;
                const Double lk = Len(segs[k].P1, segs[k].P2), li = Len(segs[i].P1, segs[i].P2);
                const TPoint2D mid{(segs[k].P1.X + segs[k].P2.X) / 2, (segs[k].P1.Y + segs[k].P2.Y) / 2};
                if (!(lk >= li - kEps || Len(f, mid) + h < lk / 2 - kEps)) continue;
                TPoint2D x;
                if (!Crossing(O, E, segs[k].P1, segs[k].P2, x)) continue;
                E = MoveAlong(x, E, O, h);
                trimmed[i][static_cast<size_t>(e)] = true;
                break;
            }
        }
    }

    // Untrimmed ends at a crossing foundation run on to its far face.
    TSegGrid farFaces(segs, moved);
    for (size_t i = 0; i < segs.size(); ++i) {
        for (int e = 1; e >= 0; --e) {
            if (trimmed[i][static_cast<size_t>(e)]) continue;
            TPoint2D& E = e == 0 ? segs[i].P1 : segs[i].P2;
            const TPoint2D O = e == 0 ? segs[i].P2 : segs[i].P1;
            const int64_t ai = AngleTenths(O, E);
            for (const int32_t near : farFaces.Near(E, 2 * h + kReachSlack)) {
                const size_t k = static_cast<size_t>(near);
                if (k == i) continue;
                const int64_t ak = AngleTenths(segs[k].P1, segs[k].P2);
                if (!MultipleOf(ai - ak - 900, 1800)) continue;
                const TPoint2D f = Foot(segs[k].P1, segs[k].P2, E);
                if (!(Len(f, E) <= h + kEps) || !(DistancePointSegment(f, segs[k].P1, segs[k].P2) <= h + kEps))
                    continue;
                TPoint2D x;
                if (!Crossing(O, E, segs[k].P1, segs[k].P2, x)) continue;
                E = MoveAlong(x, O, E, h);
                break;
            }
        }
    }

    // The foundation top is the underside of the first sill above GL.
    Double top = OpenBuildInfo().BL[1];
    if (sills.Count() > 0) {
        const TSillRec s = sills[1];
        top = OpenBuildInfo().BL[1] + s.Z - s.Depth;
    }
    TStripFoundationCells cells(m);
    for (const TSeg& s : segs) Foundations += PlaceStripFoundation(m, s.P1, s.P2, v.Thickness, top, &cells);
    return true;
}
