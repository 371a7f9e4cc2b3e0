/*
 * Derives heights and links of foundation members from what lies under or along them. The two
 * passes walk a whole table, copy each record, search other tables for the highest match and write
 * the copy back. The canopy and bolt functions instead test a single request against the model
 * before they append. Lengths and heights are in hundredths of a millimetre.
 */
#include "model/generation/foundation_bases.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/joint_store.h"
#include "model/generation/wall_framing.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/model_appends.h"

namespace {

constexpr Extended kEps = 1e-4L;
// Post sizes of kinds 0 and 1; the search tolerance is half the first and a
// quarter of the second.
constexpr Double kPostSizes[2] = {20000, 45000};

// Kind 1 gives 45000 / 4 = 11250; every other kind gives 20000 / 2 = 10000.
Double PostTolerance(Byte kind) { return kind == 1 ? kPostSizes[1] / 4 : kPostSizes[0] / 2; }

}  // namespace

void UpdateFoundationPostBases(BuildingModel& Building) {
    for (Integer i = 1; i <= Building.KisoTuka.Count(); ++i) {
        TKisoTukaRec p = Building.KisoTuka[i];
        const Double t = PostTolerance(p.Attr9), top = p.Z2;
        // Starts far below zero so that a negative top can win. The mat loop goes on with the same
        // best, so a mat replaces a strip only by being higher; at equal tops the first one found
        // stays.
        Double best = -2147483647.0;
        bool found = false;
        for (Integer k = 1; k <= Building.NunoKiso.Count(); ++k) {
            const TNunoKisoRec s = Building.NunoKiso[k];
            const Double sTop = s.Attr25;
            if (!(GreaterEps(sTop, best, kEps) && LessEps(sTop, top, kEps))) continue;
            const double lineDist =
                std::fabs(Pt_SignedLineDist(s.Line.P1.X, s.Line.P1.Y, s.Line.P2.X, s.Line.P2.Y, p.Pos.X, p.Pos.Y));
            // The post may stand beside the strip by its own tolerance: with width 15000 and kind
            // 0 the limit is 7500 + 10000 = 17500 from the centre line. The next test lets it
            // stand past the strip's end by less than t.
            if (!(lineDist < s.Width / 2 + t)) continue;
            const TPoint2D foot = Pt_ProjectOnLine(s.Line.P1, s.Line.P2, p.Pos);
            if (!(DistancePointSegment(s.Line.P1.X, s.Line.P1.Y, s.Line.P2.X, s.Line.P2.Y, foot.X, foot.Y) < t))
                continue;
            best = sTop;
            found = true;
        }
        for (Integer k = 1; k <= Building.BetaKiso.Count(); ++k) {
            const TBetaKisoRec b = Building.BetaKiso[k];
            const Double bTop = MatTopLevel(b);
            if (!(GreaterEps(bTop, best, kEps) && LessEps(bTop, top, kEps))) continue;
            // Only the post's centre is tested, with the mat's edges included. P1 has to be the
            // lower corner on both axes, or no post is found inside.
            const bool inside = LessEqEps(b.P1.X, p.Pos.X, kEps) && LessEqEps(p.Pos.X, b.P2.X, kEps) &&
                                LessEqEps(b.P1.Y, p.Pos.Y, kEps) && LessEqEps(p.Pos.Y, b.P2.Y, kEps);
            if (!inside) continue;
            best = bTop;
            found = true;
        }
        p.Z1 = found && LessEps(best, top, kEps) ? best : 0;
        Building.KisoTuka[i] = p;
    }
}

void StripFoundationGroundBeamPass(BuildingModel& Building) {
    for (Integer i = 1; i <= Building.NunoKiso.Count(); ++i) {
        TNunoKisoRec s = Building.NunoKiso[i];
        bool found = false;
        Double best = 0;
        for (Integer k = 1; k <= Building.GroundBeams.Count(); ++k) {
            const TGroundBeamRec g = Building.GroundBeams[k];
            if (!Seg_IsParallel(s.Line.P1, s.Line.P2, g.Line.P1, g.Line.P2, 1e-4)) continue;
            if (!Seg_Relation(s.Line.P1, s.Line.P2, g.Line.P1, g.Line.P2, (s.Width + g.Width) / 2, 0, 0)) continue;
            // The flag is asked first because best starts at 0: with beams at -30000 and -20000
            // the result is -20000, which a bare comparison with 0 would miss.
            if (!found || g.Attr25 > best) {
                best = g.Attr25;
                found = true;
            }
        }
        if (!found) continue;
        s.Attr17 = best;
        Building.NunoKiso[i] = s;
    }
}

std::string CanopyHeightProblem(Double MountHeight, Double HSize) {
    // Equal values pass: a mount height of 30000 with an H size of 30000 gives the empty text that
    // AddCanopyOverOpening takes as leave to go on.
    if (GreaterEqEps(MountHeight, HSize, kEps)) return {};
    return "取付高さ（" + Inner100ToStr(MountHeight) + "）をHｻｲｽﾞ（" + Inner100ToStr(HSize) + "）以上にしてください。";
}

bool AddCanopyOverOpening(BuildingModel& Building, Byte Level, const TPoint2D& P1, const TPoint2D& P2,
                          Double MountHeight, Double HSize) {
    if (!CanopyHeightProblem(MountHeight, HSize).empty()) return false;
    Integer best = -1;
    Double bestTop = 0;
    for (Integer i = 1; i <= Building.Openings.Count(); ++i) {
        const TOpeningRec o = Building.Openings[i];
        if (o.Level != Level) continue;
        const Double reach = Mul100(105);
        if (!(Seg_Relation(o.P1, o.P2, P1, P2, reach, 0, 1) || Seg_Relation(o.P1, o.P2, P1, P2, reach, 0, 4)))
            continue;
        Double bottom = 0, top = 0;
        OpeningHeightRange(Building, o, bottom, top);
        // The comparison is strict, so among openings with equal tops the first in the table is
        // tied to the canopy.
        if (best < 0 || top > bestTop) {
            best = o.ID;
            bestTop = top;
        }
    }
    // Without an opening under the line the canopy is still added, with -1 in Attr8 and 0 in
    // Attr13.
    TCanopyRec c{};
    c.Attr8 = best;
    c.Attr12 = Level;
    c.Attr13 = best >= 0 ? 10 : 0;
    c.Attr14 = HSize;
    c.Attr22 = MountHeight;
    c.P1 = P1;
    c.P2 = P2;
    AddCanopy(Building, c);
    return true;
}

bool AddBoltUnlessPresent(BuildingModel& Building, Integer BoltNo, Integer HostOfsID, Byte BoltType, Byte BoltKind,
                          std::span<const Double> Values, const TPoint2D& Position, bool Add) {
    for (Integer i = 1; i <= Building.Bolts.Count(); ++i) {
        const TBoltRec b = Building.Bolts[i];
        // Only the stored bolt's Side is asked; the type of the new bolt plays no part in the
        // search.
        if (b.Host == HostOfsID && (b.Side == 0 || b.Side == 1) && Pt_Near({b.X, b.Y}, Position)) return false;
    }
    // With Add off this is a pure question: the answer is true and the model stays as it was.
    if (Add) AddBolt(Building, BoltNo, HostOfsID, BoltType, BoltKind, Values, Position);
    return true;
}
