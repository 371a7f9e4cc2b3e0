/*
 * Settles the height range of a new column, refuses it where it overlaps a column or roof strut,
 * cuts the members and walls in its way, appends the record and renews the floor cutouts.
 * PlaceColumnOrStrut drives the work: foot first, then head, since the head search uses the
 * settled foot and the later tests rest on both heights. The overlap tests come before the cuts
 * because the cuts write straight into the tables. CoverOf decides for one member between a trim
 * at one end and a split at the column's two faces.
 */
#include "model/generation/column_placement.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/member_info.h"
#include "model/edits/floor_panel_regeneration.h"
#include "model/edits/member_divide.h"
#include "model/edits/wall_insertion.h"
#include "model/generation/placement_geometry.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"

namespace {

constexpr Extended kEps = 1e-4L;

using TRing = std::array<TPoint2D, 5>;

TRing ColumnFootprint(const TPoint2D& c, Double w, Double d, Double angle) {
    TRing r{};
    PointMemberOutline(c, r, w, d, angle);
    return r;
}

TRing LineFootprint(const TPoint2D& a, const TPoint2D& b, Double w) {
    TRing r{};
    MemberOutline(a, b, w, r, 0, 0);
    return r;
}

// Position of P against the line A-B: signed distance across, distance along
// from A and the line's length.
struct TLinePos {
    Double P, T, L;
};

// The unit vector u runs from A to B; its cross product with A-to-p gives P, its dot product gives
// T. For A (0,0), B (1000,0) and p (300,50) the result is P = 50, T = 300, L = 1000. A line of no
// length returns L = 0, so callers must test L before they rely on P or T.
TLinePos LinePos(const TPoint2D& p, const TPoint2D& a, const TPoint2D& b) {
    Double dx = b.X - a.X, dy = b.Y - a.Y;
    Double l = std::sqrt(dx * dx + dy * dy);
    if (l == 0) return {0, 0, 0};
    Double ux = dx / l, uy = dy / l;
    Double px = p.X - a.X, py = p.Y - a.Y;
    return {ux * py - uy * px, ux * px + uy * py, l};
}

const TElementKindSet& HorizontalKinds() {
    static const TElementKindSet k{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper};
    return k;
}

std::vector<TBuzaiInfoRec> ListHorizontal(const BuildingModel& Building, Byte mode) {
    TStringList l;
    ListElementsOfKinds(Building, HorizontalKinds(), &l, mode);
    std::vector<TBuzaiInfoRec> out;
    out.reserve(static_cast<size_t>(l.Count()));
    for (int i = 0; i < l.Count(); ++i) {
        TBuzaiInfoRec info{};
        GetMemberInfo(Building, static_cast<Integer>(l.Objects(i)), info);
        out.push_back(info);
    }
    return out;
}

enum class TCarry { None, Partly, Fully };

// Sideways the two widths must overlap; lengthways the column's half width decides. With w = 100
// and L = 1000, T = 60 is Fully (60 >= 50), T = 20 is Partly (the column hangs over the end) and T
// = -60 is None. Depth and angle of the column play no part.
TCarry Carries(const TBuzaiInfoRec& m, const TPoint2D& c, Double w) {
    TLinePos q = LinePos(c, m.P1, m.P2);
    if (q.L == 0) return TCarry::None;
    if (!LessEps(std::fabs(q.P), (m.W + w) / 2, kEps)) return TCarry::None;
    if (GreaterEqEps(q.T, w / 2, kEps) && GreaterEqEps(q.L - q.T, w / 2, kEps)) return TCarry::Fully;
    if (GreaterEps(q.T, -w / 2, kEps) && GreaterEps(q.L - q.T, -w / 2, kEps)) return TCarry::Partly;
    return TCarry::None;
}

// The column as the cutting helpers need it. Foot is derived from C, Width, Depth and Angle, so
// these must change together; Ref is passed on to DivideMemberAt.
struct TColumnCut {
    TPoint2D C;
    TRing Foot;
    Double Width, Depth, Angle;
    TPoint2D Ref;
};

// Column half extents along and across a member; false when the member is not
// at a right angle (or parallel) to the column.
bool HalfExtents(const TColumnCut& col, const TPoint2D& s, const TPoint2D& e, Double& a, Double& b) {
    // Directions are in tenths of a degree, so 900 is a right angle. A column of Width 120 and
    // Depth 150 at angle 0 against a member in direction 900 passes this test but not the one for
    // 1800, and gets a = 75 along the member and b = 60 across it.
    Double dir = PlacementDirection10(s, e);
    if (!AngleMultipleOf(dir, col.Angle, 900)) return false;
    if (AngleMultipleOf(dir, col.Angle, 1800)) {
        a = col.Width / 2;
        b = col.Depth / 2;
    } else {
        a = col.Depth / 2;
        b = col.Width / 2;
    }
    return true;
}

enum class TCover { None, Start, End, Middle };

// Where the column covers the line S-E; the cut points at its two faces.
TCover CoverOf(const TColumnCut& col, const TPoint2D& s, const TPoint2D& e, TPoint2D& faceLo, TPoint2D& faceHi) {
    Double a = 0, b = 0;
    if (!HalfExtents(col, s, e, a, b)) return TCover::None;
    // Turning the line about the column's centre by -th lays it along x and leaves the centre
    // where it is, so the column becomes a plain box of c ± a by c ± b.
    Double th = Pt_Angle(s.X, s.Y, e.X, e.Y);
    TPoint2D s1 = Pt_RotateAbout(s, col.C, -th), e1 = Pt_RotateAbout(e, col.C, -th);
    const TPoint2D& c = col.C;
    if (!(LessEqEps(c.X - a, e1.X, kEps) && LessEqEps(s1.X, c.X + a, kEps) && LessEqEps(c.Y - b, s1.Y, kEps) &&
          LessEqEps(e1.Y, c.Y + b, kEps)))
        return TCover::None;
    // The face points take the line's own Y, not the centre's, so the cuts stay on the member's
    // axis when the column stands beside it. They are then turned back into plan.
    faceLo = Pt_RotateAbout({c.X - a, s1.Y}, c, th);
    faceHi = Pt_RotateAbout({c.X + a, s1.Y}, c, th);
    // With c.X = 1000 and a = 60, a line from 980 to 3000 is covered at its Start, as 940 <= 980,
    // and will begin at 1060. A line from 0 to 3000 reaches past both faces and is Middle, cut at
    // 940 and 1060.
    if (LessEqEps(c.X - a, s1.X, kEps)) return TCover::Start;
    if (LessEqEps(e1.X, c.X + a, kEps)) return TCover::End;
    return TCover::Middle;
}

// Trims or splits one horizontal member whose line is Line (read and written
// through the record).
template <class Rec>
void CutLineMember(BuildingModel& Building, const TColumnCut& col, Rec& r, Integer ofsIndex, bool& write) {
    TPoint2D lo{}, hi{};
    switch (CoverOf(col, r.Line.P1, r.Line.P2, lo, hi)) {
        case TCover::None: return;
        case TCover::Start: r.Line.P1 = hi; write = true; return;
        case TCover::End: r.Line.P2 = lo; write = true; return;
        case TCover::Middle:
            // The split is made through Building by element index, so write stays false; otherwise
            // the caller would store its old copy r over the divided member.
            DivideMemberAt(Building, ofsIndex, lo, hi, col.Ref, r.Width, false);
            return;
    }
}

bool Overlaps(const TRing& a, const TRing& b) { return Poly_OverlapSingle(a.data(), 5, b.data(), 5) != 0; }

}  // namespace

void PlaceStudByHeights(const BuildingModel& Building, const TPoint2D& Centre, Double ColumnWidth, Double Foot,
                        Double Head, Double& Lo, Double& Hi) {
    std::vector<TBuzaiInfoRec> list;
    for (const TBuzaiInfoRec& m : ListHorizontal(Building, 3)) {
        TLinePos q = LinePos(Centre, m.P1, m.P2);
        if (q.L == 0) continue;
        // Members that reach under or over the column just with an end are taken too, as long as
        // part of the column's width lies on them.
        if (std::fabs(q.P) < (m.W + ColumnWidth) / 2 && q.T > -ColumnWidth / 2 && q.L - q.T > -ColumnWidth / 2)
            list.push_back(m);
    }
    Hi = Head;
    bool run = false;
    // Follows a stack upwards: with Head 2700, members at 2700-2900 and 2900-3000 raise Hi to 2900
    // and then 3000. This needs lower members earlier in the list. Once the stack has begun, the
    // first member that does not continue it ends the walk.
    for (const TBuzaiInfoRec& m : list) {
        if (EqualEps(m.ZBotS, Hi, kEps)) {
            Hi = m.ZTopS;
            run = true;
        } else if (run) {
            break;
        }
    }
    Lo = Foot;
    run = false;
    // The same walk downwards, hence the reversed list: a member whose top meets Lo moves Lo to
    // its underside.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (EqualEps(it->ZTopS, Lo, kEps)) {
            Lo = it->ZBotS;
            run = true;
        } else if (run) {
            break;
        }
    }
}

Integer PlaceColumnOrStrut(BuildingModel& Building, Integer TestCount, const TPoint2D& Centre, const TPoint2D& RefPoint,
                           Integer MatCode1, Integer MatCode2, Integer MatCode3, Double Width, Double Depth,
                           Double Angle, Byte ColmKind, Byte LowerLevel, Byte UpperLevel, Byte FootFixed,
                           Byte HeadFixed, Double FootHeight, Double HeadHeight, Byte Attr1, Byte Attr2, Byte Attr3,
                           Integer Attr4, Byte Attr5, Byte Attr6, bool ExtraFlag) {
    const TColumnCut col{Centre, ColumnFootprint(Centre, Width, Depth, Angle), Width, Depth, Angle, RefPoint};
    Double F = Building.LevelHeight(LowerLevel) + FootHeight;
    Double H = Building.LevelHeight(UpperLevel) + HeadHeight;

    // A foot that is not fixed and lies within a member's depth is raised to that member's top: F
    // = 2800 in a beam at 2700-2900 becomes 2900. A member carrying the full width takes
    // precedence over a partial one, and among equals the later list entry decides.
    if (FootFixed == 0) {
        Double full = 0, part = 0;
        bool hasFull = false, hasPart = false;
        for (const TBuzaiInfoRec& b : ListHorizontal(Building, 3)) {
            if (!(LessEqEps(b.ZBotS, F, kEps) && LessEqEps(F, b.ZTopS, kEps))) continue;
            TCarry c = Carries(b, Centre, Width);
            if (c == TCarry::Fully) full = b.ZTopS, hasFull = true;
            else if (c == TCarry::Partly) part = b.ZTopS, hasPart = true;
        }
        if (hasFull) F = full;
        else if (hasPart) F = part;
    }

    if (HeadFixed == 0) {
        bool hasA = false, hasB = false;
        Double aBot = 0, bTop = 0, bBot = 0;
        for (const TBuzaiInfoRec& b : ListHorizontal(Building, 4)) {
            bool inside = LessEqEps(b.ZBotS, H, kEps) && LessEqEps(H, b.ZTopS, kEps);
            bool ok = inside;
            if (!ok) {
                // Members that do not contain H can still stop the column when their underside
                // lies between F and H, but for ColmKind 0 or a fixed foot those starting below
                // UpperLevel are passed over.
                if ((ColmKind == 0 || FootFixed != 0) && b.FloorS < UpperLevel) continue;
                TLinePos q = LinePos(Centre, b.P1, b.P2);
                ok = LessEqEps(F, b.ZBotS, kEps) && LessEqEps(b.ZBotS, H, kEps) && q.L != 0 &&
                     GreaterEqEps(q.T, 0, kEps) && GreaterEqEps(q.L - q.T, 0, kEps);
            }
            if (!ok) continue;
            TCarry c = Carries(b, Centre, Width);
            if (c == TCarry::Fully) {
                aBot = b.ZBotS;
                hasA = true;
            } else if (c == TCarry::Partly && inside) {
                bTop = b.ZTopS;
                bBot = b.ZBotS;
                hasB = true;
            }
        }
        // If the full carrier rests on or above the partial one, the partial one is met first:
        // aBot = 2900 with a partial member at 2700-2900 gives H = 2700. With aBot = 2600 the full
        // carrier is lower and H = 2600.
        if (hasA && hasB) H = LessEps(aBot, bTop, kEps) ? aBot : bBot;
        else if (hasA) H = aBot;
        else if (hasB) H = bBot;
    }

    // A column that cannot stand is refused before anything is cut; only the
    // re-cutting mode (-1) cuts without appending.
    if (TestCount != -1 && !LessEps(F, H, kEps)) return 0;

    for (Integer i = 1; i <= TestCount && i <= Building.Columns.Count(); ++i) {
        TColmRec c = Building.Columns[i];
        Double f = Building.LevelHeight(c.FloorLo) + c.Z1, h = Building.LevelHeight(c.FloorHi) + c.Z2;
        // Footprints may coincide in plan when the height ranges have nothing in common, as with
        // columns stacked storey on storey.
        if (!HeightRangesOverlap(f, h, F, H)) continue;
        TRing other = ColumnFootprint(c.Pos, c.Width, c.Depth, c.Angle);
        if (Poly_Overlap(other.data(), 5, col.Foot.data(), 5) != 0) {
            MessageDlg("柱と重なりがあり配置できません。", mtInformation, {mbOK});
            return 0;
        }
    }
    // Unlike the column test, this one does not depend on TestCount and runs through the whole
    // strut table.
    for (Integer i = 1; i <= Building.Tuka.Count(); ++i) {
        TTukaRec t = Building.Tuka[i];
        Double f = Building.LevelHeight(t.Floor1) + t.Z1, h = Building.LevelHeight(t.Floor2) + t.Z2;
        if (!HeightRangesOverlap(f, h, F, H)) continue;
        TRing other = ColumnFootprint(t.Pos, t.Width, t.Depth, t.Angle);
        if (Overlaps(other, col.Foot)) {
            MessageDlg("小屋束と重なりがあり配置できません。", mtInformation, {mbOK});
            return 0;
        }
    }

    auto sillPass = [&](TRecordTable<TSillRec>& table, int base) {
        // The count is taken before the loop so that pieces appended by a split are not visited
        // again for the same column.
        Integer n = table.Count();
        for (Integer i = 1; i <= n && i <= table.Count(); ++i) {
            TSillRec r = table[i];
            if (!Overlaps(LineFootprint(r.Line.P1, r.Line.P2, r.Width), col.Foot)) continue;
            Double top = Building.LevelHeight(1) + r.Z, bot = top - r.Depth;
            // A sill is cut when the column passes through it. For a sill at 280-400, a free foot
            // snapped to 400 stands on it and leaves it whole, while a fixed foot at 300 cuts it.
            bool footBelow = LessEps(F, bot, kEps) || (FootFixed != 0 && LessEps(F, top, kEps));
            if (!(footBelow && GreaterEps(H, top, kEps))) continue;
            bool write = false;
            CutLineMember(Building, col, r, OfsBaseValue(base) + i, write);
            if (write) table[i] = r;
        }
    };
    auto horizontalCut = [&](Double bot, Double top) {
        // A member that holds the head or the foot within its depth is cut just when that end is
        // fixed; otherwise the column ends against it. For F = 0 and H = 2800, a beam at 2700-2900
        // depends on HeadFixed, one at 2400-2600 is cut, and one at 2800-3000 is left alone.
        if (LessEps(bot, H, kEps) && LessEqEps(H, top, kEps)) return HeadFixed != 0;
        if (LessEqEps(bot, F, kEps) && LessEps(F, top, kEps)) return FootFixed != 0;
        return LessEps(F, top, kEps) && LessEqEps(top, H, kEps);
    };
    sillPass(Building.Sills, kBaseSill);
    sillPass(Building.Sleepers, kBaseSleeper);
    {
        Integer n = Building.Beams.Count();
        for (Integer i = 1; i <= n && i <= Building.Beams.Count(); ++i) {
            TBeamRec r = Building.Beams[i];
            if (!Overlaps(LineFootprint(r.Line.P1, r.Line.P2, r.Width), col.Foot)) continue;
            Double top = Building.LevelHeight(r.Floor) + r.Z;
            if (!horizontalCut(top - r.Depth, top)) continue;
            bool write = false;
            CutLineMember(Building, col, r, OfsBaseValue(kBaseBeam) + i, write);
            if (write) Building.Beams[i] = r;
        }
    }
    {
        Integer n = Building.Rosu.Count();
        for (Integer i = 1; i <= n && i <= Building.Rosu.Count(); ++i) {
            TRosuRec r = Building.Rosu[i];
            if (r.Kind != kKindMunagi && r.Kind != kKindMoya) continue;
            if (!Overlaps(LineFootprint(r.P1, r.P2, r.Width), col.Foot)) continue;
            Double top = Building.LevelHeight(r.Floor) + r.Z1;
            if (!horizontalCut(top - r.Depth, top)) continue;
            TPoint2D lo{}, hi{};
            // These records hold P1 and P2 directly instead of a Line, so CutLineMember cannot
            // serve them and its cases are spelled out here.
            switch (CoverOf(col, r.P1, r.P2, lo, hi)) {
                case TCover::None: break;
                case TCover::Start:
                    r.P1 = hi;
                    Building.Rosu[i] = r;
                    break;
                case TCover::End:
                    r.P2 = lo;
                    Building.Rosu[i] = r;
                    break;
                case TCover::Middle:
                    DivideMemberAt(Building, OfsBaseValue(kBaseRosu) + i, lo, hi, RefPoint, r.Width, false);
                    break;
            }
        }
    }

    Double lo = F, hi = H;
    // Walls are measured against the range widened through the stacked members, so a wall running
    // past the foot or head into such a member still counts as within the column's height.
    PlaceStudByHeights(Building, Centre, Width, F, H, lo, hi);
    {
        const Integer n = Building.Walls.Count();
        for (Integer i = 1; i <= n && i <= Building.Walls.Count(); ++i) {
            TWallRec w = Building.Walls[i];
            if (Poly_Overlap(LineFootprint(w.P1, w.P2, w.Thickness).data(), 5, col.Foot.data(), 5) == 0) continue;
            const Double bottom = Building.LevelHeight(w.FloorLo) + w.Z1, top = Building.LevelHeight(w.FloorHi) + w.Z2;
            if (!(lo <= bottom && top <= hi)) continue;
            TPoint2D faceLo{}, faceHi{};
            const TCover cover = CoverOf(col, w.P1, w.P2, faceLo, faceHi);
            if (cover == TCover::None) continue;
            if (cover == TCover::Start || cover == TCover::End) {
                (cover == TCover::Start ? w.P1 : w.P2) = cover == TCover::Start ? faceHi : faceLo;
                InsertWalls(Building, w.ID, {&w, 1}, 0);
                continue;
            }
            // The far piece is a new wall with every attribute of the old one.
            const int32_t k = AddWall(Building, w, 0, false, {});
            TWallRec far = w;
            // The copy also took the old wall's ID, so the one AddWall assigned is put back. P2 of
            // the old wall is changed after the copy, which lets the far piece keep the original
            // end.
            far.ID = Building.Walls[k].ID;
            far.P1 = faceHi;
            Building.Walls[k] = far;
            w.P2 = faceLo;
            const std::array<TWallRec, 2> images{w, far};
            InsertWalls(Building, w.ID, images, 0);
        }
    }

    // Re-cutting ends here with its cuts made, so 0 in that mode does not mean a refusal.
    if (TestCount == -1 || !LessEps(F, H, kEps)) return 0;

    TColmRec r{};
    r.MatCode1 = MatCode1;
    r.MatCode2 = MatCode2;
    r.MatCode3 = MatCode3;
    r.ColmType = ColmKind;
    r.Width = Width;
    r.Depth = Depth;
    r.Angle = Angle;
    // The settled heights go back to offsets from their levels: F = 3020 over a lower level at
    // 2900 stores Z1 = 120.
    r.Z1 = F - Building.LevelHeight(LowerLevel);
    r.Z2 = H - Building.LevelHeight(UpperLevel);
    r.FloorLo = LowerLevel;
    r.FloorHi = UpperLevel;
    r.HeadFlag = HeadFixed;
    r.Finish = Attr1;
    r.Attr122 = 0;
    r.PostByte131 = FootFixed;
    r.Attr132 = Attr2;
    r.Attr133 = Attr3;
    r.Exposure = static_cast<Cardinal>(Attr4);
    r.Attr150 = Attr5;
    r.Attr151 = Attr6;
    r.Pos = Centre;
    r.RefPoint = RefPoint;
    AddColm(Building, r, ExtraFlag);
    Integer index = Building.Columns.Count();

    // Old marks are cleared first, so that the deletion after the cutout pass does not act on
    // marks left by earlier work.
    for (Integer i = 1; i <= Building.Floors.Count(); ++i) {
        TFlplRec f = Building.Floors[i];
        f.Mark = 0;
        Building.Floors[i] = f;
    }
    FloorCutoutsPass(Building, kKindColumn, index);
    DeleteMarked_FloorsDefault(Building);
    return index;
}

Integer PlaceColumnLike(BuildingModel& Building, const TColmRec& C, const TPoint2D& Centre, bool ExtraFlag) {
    // The full column count is passed, so a record of the same column still in the table would be
    // tested as an obstacle. Z1 and Z2 go in as heights and are snapped again unless the record's
    // flags fix those ends.
    return PlaceColumnOrStrut(Building, Building.Columns.Count(), Centre, C.RefPoint, C.MatCode1, C.MatCode2,
                              C.MatCode3, C.Width, C.Depth, C.Angle, C.ColmType, C.FloorLo, C.FloorHi, C.PostByte131,
                              C.HeadFlag, C.Z1, C.Z2, C.Finish, C.Attr132, C.Attr133, static_cast<Integer>(C.Exposure),
                              C.Attr150, C.Attr151, ExtraFlag);
}
