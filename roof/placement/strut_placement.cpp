/*
 * Places a roof strut by first settling its foot and head heights, then testing for obstacles,
 * then cutting what runs through its footprint, and last appending the record and updating the
 * floor panels. The heights F and H are absolute during the work and go back to level offsets only
 * when stored. All refusals return before the first cut, and that order must stay. Lengths are
 * internal units, 100 to the millimetre.
 */
#include "roof/placement/strut_placement.h"

#include <array>
#include <cmath>
#include <string>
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
#include "model/generation/column_placement.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"

namespace {

constexpr Extended kEps = 1e-4L;
using TRing = std::array<TPoint2D, 5>;

// Gathers the descriptions once, so that a caller can go over the same members in several passes.
std::vector<TBuzaiInfoRec> DescribeMembers(const BuildingModel& Building, const TElementKindSet& kinds, Byte mode) {
    TStringList l;
    ListElementsOfKinds(Building, kinds, &l, mode);
    std::vector<TBuzaiInfoRec> out;
    for (int i = 0; i < l.Count(); ++i) {
        TBuzaiInfoRec info{};
        GetMemberInfo(Building, static_cast<Integer>(l.Objects(i)), info);
        out.push_back(info);
    }
    return out;
}

struct TRel {
    double Side, Before, After;
};

// Side is the distance off the member's line. Before and After are negative while the point lies
// between the ends and turn positive past the start or the end, so -Width / 2 asks for half a
// strut of room and Width / 2 allows an overhang.
TRel RelPos(const TPoint2D& p, const TBuzaiInfoRec& m) {
    TRel r{};
    Pt_LineRelPos(m.P1.X, m.P1.Y, m.P2.X, m.P2.Y, p.X, p.Y, r.Side, r.Before, r.After);
    return r;
}

// Strict overlap of two height ranges: touching ends do not count.
bool RangesOverlap(double lo1, double hi1, double lo2, double hi2) {
    return Range_Relation(8, hi1, hi1 - lo1, hi2, hi2 - lo2, 0);
}

TRing LineRing(const TPoint2D& a, const TPoint2D& b, double w) {
    TRing r{};
    MemberOutline(a, b, w, r, 0, 0);
    return r;
}

// Outlives the call that set it. Each PlaceTuka clears it on entry, so it must be read before the
// next placement, PlaceTukaLike included.
std::string gStrutHeightRefusal;

}  // namespace

const std::string& StrutHeightRefusal() { return gStrutHeightRefusal; }

// The argument order picks the crossing: with A at 0, B at 1000 and a polygon spanning 400 to 600,
// the result is 600, and with A and B swapped it is 400. Polygon must hold EdgeCount + 1 points,
// since edge k ends at point k + 1.
TPoint2D ClipToOutline(const TPoint2D& A, const TPoint2D& B, const TPoint2D* Polygon, int32_t EdgeCount) {
    TPoint2D best = A;
    double bestD = 0;
    int found = 0;
    for (int32_t k = 0; k < EdgeCount && found < 10; ++k) {
        TPoint2D x;
        if (Seg_Cross(A, B, Polygon[k], Polygon[k + 1], x) != 3) continue;
        double d = Pt_Dist(x.X, x.Y, B.X, B.Y);
        if (found == 0 || LessEps(d, bestD, kEps)) {
            best = x;
            bestD = d;
        }
        ++found;
    }
    return best;
}

// An end that wins keeps its entered height and cuts the member it enters; an end that does not
// win is fitted to the member there. The search order matters, as the head is first lowered using
// the entered foot, then the foot is fitted, then the head once more.
Integer PlaceTuka(BuildingModel& building, Integer TestCount, const TPoint2D& P, const TPoint2D& Q,
                  Integer MaterialCode, Integer WidthCode, Integer DepthCode, Double Width, Double Depth,
                  Double HeadOffset, Double FootOffset, Double Angle, Byte FootLevel, Byte HeadLevel, bool FootWins,
                  bool HeadWins, Byte Attr1, Byte Attr2, Byte Attr3, Byte Attr4, Byte Attr5, Integer Attr6,
                  const std::string& Name) {
    BuildingModel& m = building;
    gStrutHeightRefusal.clear();
    double F = m.LevelHeight(FootLevel) + FootOffset;
    double H = m.LevelHeight(HeadLevel) + HeadOffset;
    TRing foot{};
    PointMemberOutline(P, foot, Width, Depth, Angle);
    static const TElementKindSet setA{kKindBeam, kKindMunagi, kKindMoya};
    static const TElementKindSet setB{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper};

    if (!HeadWins) {
        // Lowers the head to the underside of a member lying between foot and head. The first
        // match in list order ends the search.
        for (const TBuzaiInfoRec& b : DescribeMembers(m, setA, 3)) {
            TRel r = RelPos(P, b);
            if (std::fabs(r.Side) < b.W / 2 && LessEps(r.Before, 0, kEps) && LessEps(r.After, 0, kEps) &&
                F < b.ZBotS && b.ZBotS < H) {
                H = b.ZBotS;
                break;
            }
        }
    }
    if (!FootWins) {
        std::vector<TBuzaiInfoRec> below = DescribeMembers(m, setB, 3);
        bool any = false;
        for (const TBuzaiInfoRec& b : below) {
            TRel r = RelPos(P, b);
            // This pass wants the strut to stand with its full width within the member's length. F
            // rises inside the loop, so a later member resting on the one just found lifts it
            // again: F = 100 in a member 0..300 becomes 300, and a following member 300..450 makes
            // it 450.
            if (LessEqEps(b.ZBotS, F, kEps) && LessEqEps(F, b.ZTopS, kEps) && std::fabs(r.Side) < b.W / 2 &&
                LessEqEps(r.Before, -Width / 2, kEps) && LessEqEps(r.After, -Width / 2, kEps)) {
                F = b.ZTopS;
                any = true;
            }
        }
        // Only without a full bearing is a member accepted that the strut overhangs, its centre
        // less than half a width past the end.
        if (!any)
            for (const TBuzaiInfoRec& b : below) {
                TRel r = RelPos(P, b);
                if (LessEqEps(b.ZBotS, F, kEps) && LessEps(F, b.ZTopS, kEps) && std::fabs(r.Side) < b.W / 2 &&
                    LessEps(r.Before, Width / 2, kEps) && LessEps(r.After, Width / 2, kEps))
                    F = b.ZTopS;
            }
    }
    // The mirror of the foot search: a head inside a member's depth drops to its underside, so H =
    // 1000 in a member 900..1200 becomes 900. Full bearing is again preferred to an overhanging
    // one.
    if (!HeadWins) {
        std::vector<TBuzaiInfoRec> above = DescribeMembers(m, setB, 4);
        bool any = false;
        for (const TBuzaiInfoRec& b : above) {
            TRel r = RelPos(P, b);
            if (LessEqEps(b.ZBotS, H, kEps) && LessEqEps(H, b.ZTopS, kEps) && std::fabs(r.Side) < b.W / 2 &&
                LessEqEps(r.Before, -Width / 2, kEps) && LessEqEps(r.After, -Width / 2, kEps)) {
                H = b.ZBotS;
                any = true;
            }
        }
        if (!any)
            for (const TBuzaiInfoRec& b : above) {
                TRel r = RelPos(P, b);
                if (LessEps(b.ZBotS, H, kEps) && LessEqEps(H, b.ZTopS, kEps) && std::fabs(r.Side) < b.W / 2 &&
                    LessEps(r.Before, Width / 2, kEps) && LessEps(r.After, Width / 2, kEps))
                    H = b.ZBotS;
            }
    }

    // Every refusal comes before any cut, so a refused strut changes nothing.
    if (TestCount != -1) {
        // Struts beyond TestCount are not tested. Heights are compared first, so struts standing
        // one on top of the other in the same plan place are accepted.
        for (Integer i = 1; i <= TestCount && i <= m.Tuka.Count(); ++i) {
            const TTukaRec t = m.Tuka[i];
            double f = m.LevelHeight(t.Floor1) + t.Z1, h = m.LevelHeight(t.Floor2) + t.Z2;
            if (!RangesOverlap(F, H, f, h)) continue;
            TRing other{};
            PointMemberOutline(t.Pos, other, t.Width, t.Depth, t.Angle);
            if (Poly_OverlapSingle(foot.data(), 5, other.data(), 5) != 0) {
                MessageDlg("小屋束と重なりがあり配置できません。", mtInformation, {mbOK});
                return i;
            }
        }
    }
    // Columns are tested even when TestCount is -1, so re-applying the cuts can be refused as
    // well.
    for (Integer i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        double f = m.LevelHeight(c.FloorLo) + c.Z1, h = m.LevelHeight(c.FloorHi) + c.Z2;
        if (!RangesOverlap(F, H, f, h)) continue;
        TRing other{};
        PointMemberOutline(c.Pos, other, c.Width, c.Depth, c.Angle);
        if (Poly_OverlapSingle(foot.data(), 5, other.data(), 5) != 0) {
            MessageDlg("柱と重なりがあり配置できません。", mtInformation, {mbOK});
            return 0;
        }
    }
    if (!LessEps(F, H, kEps)) {
        // Kept for an input command to say; the height pass and the
        // automatic placements go on without a word.
        const auto mm = [&](double Z) { return std::to_string(std::lround((Z - m.LevelHeight(FootLevel)) / 100)); };
        // Both heights are given from the floor of the foot level, the head too, so that the two
        // numbers can be compared directly.
        gStrutHeightRefusal = "小屋束の下端が上端より下にならないため配置できません。\n下端 " + mm(F) + " mm、上端 " +
                              mm(H) + " mm（いずれも" + std::to_string(FootLevel) +
                              "階の床から。下端は下の横架材の上端に、上端は上の横架材の下端に合わせます）。\n"
                              "束を立てる位置に下の梁と上の母屋・棟木などがあるか、ページの上端・下端の高さを確かめてください。";
        return 0;
    }

    const double diagonal = std::nearbyint(std::sqrt(Width * Width + Depth * Depth));
    // Whether a horizontal member with this range and line is cut, and how.
    auto mustCut = [&](double top, double depth, const TPoint2D& a, const TPoint2D& b, double w) {
        double bottom = top - depth;
        if (!RangesOverlap(F, H, bottom, top)) return false;
        double perp = std::nearbyint(std::fabs(Pt_SignedLineDist(a.X, a.Y, b.X, b.Y, P.X, P.Y)));
        if (!(perp < (diagonal + w) / 2)) return false;
        TRing ring = LineRing(a, b, w);
        if (Poly_OverlapSingle(ring.data(), 5, foot.data(), 5) == 0) return false;
        // A member that holds the foot or the head within its depth supports that end and stays
        // whole, unless that end wins.
        if (!FootWins && bottom <= F && F < top) return false;
        if (!HeadWins && bottom < H && H <= top) return false;
        return true;
    };
    // 0 untouched, 1 start moved, 2 end moved, 3 passes through (X1, X2).
    auto cutLine = [&](TPoint2D& a, TPoint2D& b, TPoint2D& x1, TPoint2D& x2) {
        // Works on the caller's copies of the end points. An end inside the footprint moves out to
        // the crossing nearest the other end, so the part beyond the strut remains.
        if (Poly_PointInside(a, foot.data(), 4) != 0) {
            a = ClipToOutline(a, b, foot.data(), 4);
            return 1;
        }
        if (Poly_PointInside(b, foot.data(), 4) != 0) {
            b = ClipToOutline(b, a, foot.data(), 4);
            return 2;
        }
        // x1 is the crossing nearest the start and x2 the one nearest the end: a member from 0 to
        // 1000 over a footprint 400..600 gives 400 and 600.
        x1 = ClipToOutline(b, a, foot.data(), 4);
        x2 = ClipToOutline(a, b, foot.data(), 4);
        return 3;
    };

    // n is fixed beforehand so that records a division adds behind it are not visited; the live
    // count stops the loop should the table get shorter.
    for (Integer i = 1, n = m.Beams.Count(); i <= n && i <= m.Beams.Count(); ++i) {
        TBeamRec r = m.Beams[i];
        if (!mustCut(m.LevelHeight(r.Floor) + r.Z, r.Depth, r.Line.P1, r.Line.P2, r.Width)) continue;
        TPoint2D x1, x2;
        int how = cutLine(r.Line.P1, r.Line.P2, x1, x2);
        // For a member passing through, the copy is unchanged and the division does the work; a
        // shortened copy has to be stored back.
        if (how == 3) DivideMemberAt(m, OfsBaseValue(kBaseBeam) + i, x1, x2, Q, 0, false);
        else m.Beams[i] = r;
    }
    for (Integer i = 1, n = m.Rosu.Count(); i <= n && i <= m.Rosu.Count(); ++i) {
        TRosuRec r = m.Rosu[i];
        // Other roof framing kinds are left whole even where they cross the footprint.
        if (r.Kind != kKindMunagi && r.Kind != kKindMoya) continue;
        if (!mustCut(m.LevelHeight(r.Floor) + r.Z1, r.Depth, r.P1, r.P2, r.Width)) continue;
        TPoint2D x1, x2;
        int how = cutLine(r.P1, r.P2, x1, x2);
        if (how == 3) DivideMemberAt(m, OfsBaseValue(kBaseRosu) + i, x1, x2, Q, 0, false);
        else m.Rosu[i] = r;
    }

    double lo = F, hi = H;
    PlaceStudByHeights(building, P, Width, F, H, lo, hi);
    for (Integer i = 1, n = m.Walls.Count(); i <= n && i <= m.Walls.Count(); ++i) {
        TWallRec w = m.Walls[i];
        double bottom = m.LevelHeight(w.FloorLo) + w.Z1, top = m.LevelHeight(w.FloorHi) + w.Z2;
        // Only walls lying wholly within lo..hi are cut; a wall reaching above or below that range
        // is left alone.
        if (!(lo <= bottom && top <= hi)) continue;
        if (Poly_Overlap(LineRing(w.P1, w.P2, w.Thickness).data(), 5, foot.data(), 5) == 0) continue;
        if (Poly_PointInside(w.P1, foot.data(), 4) != 0) {
            w.P1 = ClipToOutline(w.P1, w.P2, foot.data(), 4);
            InsertWalls(m, w.ID, {&w, 1}, 0);
        } else if (Poly_PointInside(w.P2, foot.data(), 4) != 0) {
            w.P2 = ClipToOutline(w.P2, w.P1, foot.data(), 4);
            InsertWalls(m, w.ID, {&w, 1}, 0);
        } else {
            // nearEnd and nearStart are named after the wall end they lie closest to. A wall from
            // 0 to 1000 over a footprint 400..600 becomes 0..400 under its old ID and 600..1000
            // under a new one.
            TPoint2D nearEnd = ClipToOutline(w.P1, w.P2, foot.data(), 4);
            TPoint2D nearStart = ClipToOutline(w.P2, w.P1, foot.data(), 4);
            // AddWall is called for a new record and its ID. The record is then overwritten with
            // the original wall's values, keeping that ID.
            const int32_t k = AddWall(building, w, 0, false, {});
            TWallRec far = w;
            far.ID = m.Walls[k].ID;
            far.P1 = nearEnd;
            m.Walls[k] = far;
            w.P2 = nearStart;
            const std::array<TWallRec, 2> images{w, far};
            InsertWalls(m, w.ID, images, 0);
        }
    }

    // Re-applying cuts ends here, before a second record is appended.
    if (TestCount == -1) return 0;
    TTukaRec t{};
    t.Pos = P;
    t.Pos2 = Q;
    t.MaterialCode = MaterialCode;
    t.WidthCode = WidthCode;
    t.DepthCode = DepthCode;
    t.Width = Width;
    t.Depth = Depth;
    t.Angle = Angle;
    t.Floor1 = FootLevel;
    t.Floor2 = HeadLevel;
    // The fitted heights are stored, not the entered ones, so a strut placed again from its record
    // starts its search from these.
    t.Z1 = F - m.LevelHeight(FootLevel);
    t.Z2 = H - m.LevelHeight(HeadLevel);
    t.FootWins = FootWins ? 1 : 0;
    t.HeadWins = HeadWins ? 1 : 0;
    t.JointNo1 = t.JointNo2 = -1;
    // The same attribute order as a column's (finish first).
    t.Reserved120 = Attr1;
    t.Reserved143 = Attr2;
    t.Reserved144 = Attr3;
    t.Reserved141 = Attr4;
    t.Reserved142 = Attr5;
    t.Reserved145 = Attr6;
    Integer index = AddTuka(building, t);
    if (!Name.empty()) {
        TTukaRec named = m.Tuka[index];
        named.Name.set(Name);
        m.Tuka[index] = named;
    }
    // Clears marks left by earlier work, so that the deletion below acts only on those set by the
    // cutout pass for this strut.
    for (Integer i = 1; i <= m.Floors.Count(); ++i) {
        TFlplRec f = m.Floors[i];
        f.Mark = 0;
        m.Floors[i] = f;
    }
    FloorCutoutsPass(m, kKindTuka, index);
    DeleteMarked_FloorsDefault(m);
    return index;
}

// Tests against every strut in the table, so a record still standing at P with an overlapping
// height range blocks its own placement. The head offset Z2 goes before the foot offset Z1, and
// the reserved fields follow the order in which PlaceTuka stores them.
Integer PlaceTukaLike(BuildingModel& building, const TTukaRec& T, const TPoint2D& P, const TPoint2D& Q) {
    return PlaceTuka(building, building.Tuka.Count(), P, Q, T.MaterialCode, T.WidthCode, T.DepthCode, T.Width, T.Depth,
                     T.Z2, T.Z1, T.Angle, T.Floor1, T.Floor2, T.FootWins != 0, T.HeadWins != 0, T.Reserved120,
                     T.Reserved143, T.Reserved144, T.Reserved141, T.Reserved142, T.Reserved145, T.Name.str());
}
