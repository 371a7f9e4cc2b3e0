/*
 * Finds, for each bolt slot in use at one end of a member, the post or beam it fastens to, and
 * mirrors bolts that run through onto the member beyond. Slots 0, 1, 6 and 7 try the posts first;
 * a slot still without a partner tries the beams. A slot that finds nothing is switched off in
 * rec. Otherwise, beams that end opposite and in line get the bolt written into their own record
 * in Building.ShikuEnds, or taken out of it when it does not run through.
 */
#include <array>
#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"

namespace {

constexpr Extended kTol = 1e-4L;
constexpr double kNear = 100.0;  // the global near distance

// Relation of p to the line a-b, on coordinates divided by 100; the
// perpendicular distance comes back in internal units.
struct TRel {
    bool ok = false;
    double perp = 0, before = 0, after = 0;
};
TRel Relate(const TPoint2D& a, const TPoint2D& b, const TPoint2D& p) {
    TRel r;
    double side = 0, before = 0, after = 0;
    r.ok = Pt_LineRelPos(a.X / 100, a.Y / 100, b.X / 100, b.Y / 100, p.X / 100, p.Y / 100, side, before, after);
    r.perp = side * 100;
    // These two stay on the divided scale, so the callers use only their signs: both are negative
    // when the foot of p lies between a and b.
    r.before = before;
    r.after = after;
    return r;
}

// The point lies less than `dist` from the edge line and strictly inside it.
bool NearInside(const TPoint2D& a, const TPoint2D& b, const TPoint2D& p, double dist, bool atMost) {
    TRel r = Relate(a, b, p);
    if (!r.ok) return false;
    bool near = atMost ? LessEqEps(std::fabs(r.perp), dist, kTol) : LessEps(std::fabs(r.perp), dist, kTol);
    return near && r.before < 0 && r.after < 0;
}

// Taken at the start point P1. Corner 4 repeats corner 0, so edge e runs from fp[e] to fp[(e + 1)
// % 4] and the opposite edge is e + 2.
std::array<TPoint2D, 5> Footprint(const TBuzaiInfoRec& p) {
    std::array<TPoint2D, 5> fp;  // closed ring
    PointMemberOutline(p.P1, fp, p.W, p.H, p.Angle);
    return fp;
}

double SignedDist(const TPoint2D& a, const TPoint2D& b, const TPoint2D& p) {
    return SignedDistancePointLine(a.X, a.Y, b.X, b.Y, p.X, p.Y);
}

// Distance along C from its start to the foot of p.
double AlongFrom(const TBuzaiInfoRec& c, const TPoint2D& p) {
    TPoint2D f = Pt_ProjectOnLine(c.P1, c.P2, p);
    return std::hypot(f.X - c.P1.X, f.Y - c.P1.Y);
}

}  // namespace

void ResolveShikuEndPartners(BuildingModel& Building, Integer member, Byte end, TShikuEndRec& rec) {
    TBuzaiInfoRec m;
    GetMemberInfo(Building, member, m);
    // Everything below reads P1 and ZTopS as the end being resolved, so end 1 is turned round
    // first.
    if (end == 1) ReverseMemberInfo(m);
    TStringList postList, beamList;
    ListElementsOfKinds(Building, TElementKindSet{kKindColumn, kKindTuka}, &postList, 0);
    ListElementsOfKinds(Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper},
                        &beamList, 0);
    // Both lists are filled before any slot is resolved, because post and beam point into them and
    // a later push_back could leave those pointers dangling.
    std::vector<TBuzaiInfoRec> posts, beams;
    for (int i = 0; i < postList.Count(); ++i) {
        TBuzaiInfoRec d;
        GetMemberInfo(Building, static_cast<Integer>(postList.Objects(i)), d);
        posts.push_back(d);
    }
    for (int i = 0; i < beamList.Count(); ++i) {
        Integer id = static_cast<Integer>(beamList.Objects(i));
        // Left in, the member could be taken for the beam beyond, since it lies exactly in line
        // with itself.
        if (id == member) continue;
        TBuzaiInfoRec d;
        GetMemberInfo(Building, id, d);
        beams.push_back(d);
    }
    const TPoint2D start = m.P1;
    for (size_t s = 0; s < 8; ++s) {
        if (rec.InUse.get(s) == 0) continue;
        double z = m.ZTopS - rec.Height.get(s);
        Integer partner = 0;
        int edge = -1;
        const TBuzaiInfoRec* post = nullptr;
        const TBuzaiInfoRec* beam = nullptr;
        bool faceSlot = s == 0 || s == 1 || s == 6 || s == 7;
        if (faceSlot) {
            for (auto& p : posts) {
                if (!(LessEps(p.ZTopS, z, kTol) && LessEps(z, p.ZTopE, kTol))) continue;
                auto fp = Footprint(p);
                for (int e = 0; e < 4 && edge < 0; ++e)
                    if (NearInside(fp[e], fp[(e + 1) % 4], start, kNear, false)) edge = e;
                if (edge >= 0) {
                    partner = p.OfsID;
                    post = &p;
                    break;
                }
            }
        }
        TPoint2D q = start;
        if (partner == 0) {
            double a = Deg10ToRad(m.Angle);
            double back = NormAngle(a + static_cast<double>(cPi));
            // Of the direction and its opposite the smaller angle is kept, so that the side a slot
            // stands for does not depend on which way the member runs.
            if (GreaterEps(a, back, kTol)) a = back;
            if (!faceSlot) {
                std::array<Double, 6> dims;
                GetBoltMasterDims(rec.BoltKind.get(s), EndBoltMasterCode(rec, s), dims);
                // Slots 2 to 5 lie beside the member: half its width out, then dims[2] and half of
                // dims[5]. Their partner is sought at that point q, not at the member's end.
                double r = DivTol(m.W, 2, 1e-11L) + dims[2] + DivTol(dims[5], 2, 1e-11L);
                double dir = (s == 2 || s == 3) ? a - static_cast<double>(cPi) / 2 : a + static_cast<double>(cPi) / 2;
                q = Pt_Polar(start, dir, r);
            }
            for (auto& b : beams) {
                if (!NearInside(b.P1, b.P2, q, DivTol(b.W, 2, 1e-11L) + kNear, true)) continue;
                // A sloping beam has other levels at q than at its ends, so both are interpolated
                // there before z is tested.
                double top = InterpolateAlongSegment(b.P1.X, b.P1.Y, b.ZTopS, b.P2.X, b.P2.Y, b.ZTopE, q.X, q.Y);
                double bot = InterpolateAlongSegment(b.P1.X, b.P1.Y, b.ZBotS, b.P2.X, b.P2.Y, b.ZBotE, q.X, q.Y);
                if (bot < z && z < top) {
                    partner = b.OfsID;
                    beam = &b;
                    break;
                }
            }
        }
        rec.Partner.set(s, partner);
        if (partner == 0) {
            rec.InUse.set(s, 0);
            continue;
        }
        double s0 = 0;
        if (beam) {
            if (std::hypot(beam->P2.X - beam->P1.X, beam->P2.Y - beam->P1.Y) == 0) continue;
            s0 = AlongFrom(*beam, q);
        }
        for (auto& d : beams) {
            int dEnd = -1;
            const TPoint2D ends[2] = {d.P1, d.P2};
            for (int k = 0; k < 2 && dEnd < 0; ++k) {
                bool counts = false;
                if (post) {
                    auto fp = Footprint(*post);
                    // The far side of the post is two edges on: a member at edge 3 looks for ends
                    // at edge 1.
                    int o = (edge + 2) % 4;
                    counts = NearInside(fp[o], fp[(o + 1) % 4], ends[k], kNear, false);
                } else {
                    TRel r = Relate(beam->P1, beam->P2, ends[k]);
                    counts = r.ok && std::fabs(AlongFrom(*beam, ends[k]) - s0) < kNear &&
                             LessEqEps(std::fabs(r.perp), DivTol(beam->W, 2, 1e-11L), kTol) && r.after < 0;
                }
                if (counts) dEnd = k;
            }
            if (dEnd < 0) continue;
            double dTop = dEnd == 0 ? d.ZTopS : d.ZTopE;
            double dBot = dEnd == 0 ? d.ZBotS : d.ZBotE;
            if (!(dBot < z && z < dTop)) continue;
            TRel across = Relate(d.P1, d.P2, start);
            // Only a beam nearly in line counts: with m.W at 10500 its axis must pass less than
            // 2625 from the member's end.
            if (!across.ok || !(std::fabs(across.perp) < m.W / 4)) continue;

            Integer idx = FindShikuEnd(Building, d.OfsID, static_cast<Byte>(dEnd));
            TPoint2D ldStart = ends[dEnd], ldEnd = ends[1 - dEnd];
            double off = 0;
            // The offset between the two axes goes to the wider member's record and the other gets
            // 0; at equal widths rec holds it.
            if (m.W < d.W) {
                TPoint2D f = Pt_ProjectOnLine(m.P1, m.P2, ldStart);
                off = SignedDist(f, m.P1, ldStart);
                rec.CoreOffset = 0;
            } else {
                TPoint2D f = Pt_ProjectOnLine(ldStart, ldEnd, m.P1);
                rec.CoreOffset = SignedDist(f, ldStart, m.P1);
                off = 0;
            }
            Byte kind = rec.BoltKind.get(s);
            size_t k = s;
            if (kind == kEndBoltRyobiki || kind == kEndBoltHagoitaThrough) {
                TShikuEndRec t{};
                // A far end without a record starts a fresh one with every BoltCode at -1; an
                // existing one is copied so that its other slots survive.
                if (idx == 0) {
                    t.Member = d.OfsID;
                    t.End = static_cast<Byte>(dEnd);
                    for (size_t j = 0; j < 8; ++j) t.BoltCode.set(j, -1);
                } else {
                    t = Building.ShikuEnds[idx];
                }
                t.Flags = rec.Flags;
                t.CoreOffset = off;
                auto put = [&](size_t slot, Byte inUse) {
                    t.Partner.set(slot, partner);
                    t.InUse.set(slot, inUse);
                    t.BoltKind.set(slot, static_cast<Byte>(kind + kEndBoltOtherSide));
                    // Heights count down from each member's own top, so both records mean the same
                    // level: z at 38000 under a top of 47000 becomes 9000.
                    t.Height.set(slot, dTop - z);
                    t.NameCode.set(slot, rec.NameCode.get(s));
                    t.OwnCounterbore.set(slot, rec.OwnCounterbore.get(s));
                };
                put(k, 255);
                if (k == 6) put(7, 0);
                if (idx == 0) AddShikuEnd(Building, t);
                else Building.ShikuEnds[idx] = t;
            } else if (idx > 0) {
                TShikuEndRec t = Building.ShikuEnds[idx];
                Byte kk = t.BoltKind.get(k);
                // Only a slot that mirrors a through bolt is released; a bolt the far end holds in
                // its own right stays.
                if (t.InUse.get(k) != 0 && (kk == kEndBoltRyobikiOther || kk == kEndBoltHagoitaThroughOther)) {
                    t.InUse.set(k, 0);
                    t.BoltKind.set(k, 0);
                    t.Height.set(k, 0);
                    t.NameCode.set(k, -1);
                    t.OwnCounterbore.set(k, 0);
                    t.PartnerCounterbore.set(k, 0);
                    t.CoreOffset = 0;
                    Building.ShikuEnds[idx] = t;
                }
            }
        }
    }
}
