// The close of every sloped-member build: the eave allowance, the turn into
// member coordinates and the short-edge clean-up.
#include <algorithm>
#include <cmath>

#include "core/settings/nc_joint_env.h"
#include "core/settings/nc_settings.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "machining/roof_members.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/general_masters.h"
#include "core/shapes/polygon_boolean.h"
#include "model/access/element_address.h"
#include "model/tables/element_bases.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/access/joint_store.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"

namespace {
// One tolerance serves the comparisons of coordinates, levels and edge lengths as well as the
// angle test on the diagonal mark.
constexpr double cEps = 1e-4;
double Dist(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }

// Counter-clockwise copy of a closed ring (last point = first).
std::vector<TPoint2D> Ccw(std::vector<TPoint2D> Ring) {
    // Shoelace sum, twice the signed area: the square (0,0), (1,0), (1,1), (0,1), (0,0) gives +2
    // and stays, while its mirror order gives -2 and is reversed. Reversing a closed ring leaves
    // it closed. The loop needs the repeated last point to count the closing edge.
    double area = 0;
    for (size_t i = 0; i + 1 < Ring.size(); ++i) area += Ring[i].X * Ring[i + 1].Y - Ring[i + 1].X * Ring[i].Y;
    if (area < 0) std::reverse(Ring.begin(), Ring.end());
    return Ring;
}

// The ring rotated to start at its leftmost-lowest point (closed again).
void RotateToLowLeft(std::vector<TPoint2D>& Ring) {
    if (Ring.size() < 3) return;
    // n leaves out the repeated closing point. Without that the point would appear twice once the
    // ring is rotated.
    const int n = int(Ring.size()) - 1;
    int best = 0;
    // A candidate replaces the current best only when it is no further right and also passes the Y
    // test, so a point further left but higher does not win.
    for (int i = 1; i < n; ++i)
        if (!(Ring[size_t(i)].X > Ring[size_t(best)].X) && LessEps(Ring[size_t(i)].Y, Ring[size_t(best)].Y, cEps))
            best = i;
    std::vector<TPoint2D> r;
    for (int i = 0; i < n; ++i) r.push_back(Ring[size_t((best + i) % n)]);
    r.push_back(r.front());
    Ring = r;
}

// First ring of a boolean of two closed rings; empty when none results.
std::vector<TPoint2D> Boolean(const std::vector<TPoint2D>& A, const std::vector<TPoint2D>& B, uint8_t Op) {
    const std::vector<TPoint2D> a = Ccw(A), c = Ccw(B);
    std::vector<TPoint2D> out;
    // The counts passed are one less than the sizes because the last point repeats the first. In
    // this file Op 2 cuts a box from the profile, 1 forms the notch outline and 3 merges two
    // notches.
    if (Poly_Boolean(a.data(), int32_t(a.size()) - 1, c.data(), int32_t(c.size()) - 1, Op) > 0) {
        int32_t high = 0;
        Poly_GetP(1, out, high);
        // The callers rely on a closed ring, so the first point is repeated unless the result
        // already ends on it.
        if (!out.empty() && !(Pt_Dist(out.front().X, out.front().Y, out.back().X, out.back().Y) < 1e-6))
            out.push_back(out.front());
    }
    // Runs whether or not a ring resulted, and only after the ring has been copied to out.
    Poly_FreeWork();
    return out;
}

// The closed ring of a square-ended member outline.
std::vector<TPoint2D> Ring(const TPoint2D& A, const TPoint2D& B, double W) {
    std::array<TPoint2D, 5> o{};
    MemberOutline(A, B, W, o, 0, 0);
    o[4] = o[0];
    return {o.begin(), o.end()};
}

// A range without length counts as a point and may sit on the other's limits, but two real ranges
// must share some length. So 100..100 meets 100..200, while 0..100 and 100..200 do not overlap.
bool RangesOverlap(double Lo1, double Hi1, double Lo2, double Hi2) {
    if (Hi1 - Lo1 <= 0) return Lo1 >= Lo2 && Lo1 <= Hi2;
    if (Hi2 - Lo2 <= 0) return Lo2 >= Lo1 && Lo2 <= Hi1;
    return Lo1 < Hi2 && Lo2 < Hi1;
}
}  // namespace

// Works in an elevation whose X is the distance along the member's plan axis and whose Y is the
// level above the floor. Supports are cut out of the profile one after another, each cut starting
// from the last result; meanwhile the support nearest Start is remembered for the marking line.
// Only then is everything turned and shifted into member coordinates, and short edges go last.
// With Apply false the profile keeps its shape and no seats are recorded, but the nearest support
// is still found.
void BuildRoofMemberSupportCuts(TKakoBuild& b, bool Apply, Byte Kind, const TPoint2D& Start, const TPoint2D& End,
                                const TPoint2D& RefStart, const TPoint2D& RefEnd, const TPoint2D& Origin,
                                const TPoint2D& Bottom0, const TPoint2D& Bottom1, double Depth, double SectionHeight,
                                double Width, double LowLevel, double HighLevel, Byte Floor) {
    (void)RefStart;
    TSlopedBlock& s = b.Kako.SlopedBlock;
    auto& pr = s.Profile;
    // The plain profile must be copied before the first seatBox call, since that call can
    // overwrite pr. From here on it is moved along with the cut profile but gets no notches.
    s.PlainProfileHigh = s.ProfileHigh;
    for (int i = 0; i <= s.ProfileHigh; ++i) s.PlainProfile[i] = pr[i];
    const TNCEnvIni* env0 = b.Set.EnvIni.get();
    const double cu = env0 ? env0->NotchClearTop : 500, cs = env0 ? env0->NotchClearSide : 500;
    const bool hip = Kind == kKindSumigi || Kind == kKindTanigi;
    const BuildingModel& model = b.Building;
    const double fl = model.LevelHeight(Floor);
    const double theta = Pt_Angle(Start.X, Start.Y, End.X, End.Y);
    const double L = Dist(Start, End);
    // The distances start at the full length and the mark at End, so a support has to lie nearer
    // than End to be taken. A mark still at End later means that none was found.
    double nearSupport = L, nearFace = L, markLevel = HighLevel, halfWidth = 0;
    TPoint2D mark = End;
    // Absolute top and vertical reach of the member, for comparison with the supports' absolute
    // heights. With floor 3000, levels 0 and 1500 and depth 100, the member spans 4500 - 1600 =
    // 2900 up to 4500.
    const double topAbs = fl + HighLevel, extent = std::fabs(HighLevel - LowLevel) + Depth;
    const std::vector<TPoint2D> plan = Ring(Start, End, Width);
    // Turns a plan point about Start until the member axis lies along X, then measures from Start.
    // This gives the elevation's X, and points behind Start come out negative.
    auto alongX = [&](const TPoint2D& p) { return Pt_RotateAbout(p, Start, -theta).X - Start.X; };
    auto profileRing = [&]() {
        std::vector<TPoint2D> r;
        for (int i = 0; i <= s.ProfileHigh; ++i) r.push_back(pr[i]);
        return r;
    };
    // Rotates a closed ring so that vertex 0 is the one nearest Bottom0, since a boolean result
    // may start elsewhere. high is the index of the closing point and so also the number of
    // distinct vertices, which is why the modulo uses it.
    auto reanchor = [&](auto& ring, Integer high) {
        int best = 0;
        for (int i = 1; i <= high; ++i)
            if (Dist(ring[i], Bottom0) < Dist(ring[best], Bottom0)) best = i;
        if (best == 0) return;
        std::vector<TPoint2D> r;
        for (int i = 0; i < high; ++i) r.push_back(ring[(best + i) % high]);
        for (int i = 0; i < high; ++i) ring[i] = r[size_t(i)];
        ring[high] = ring[0];
    };
    std::vector<TPoint2D> notch;
    // Cuts the box over one support out of the profile; true when it changed
    // the profile's vertex count. The notch outline goes to notch.
    auto seatBox = [&](const TPoint2D& P, const TPoint2D& Q, int Mode, double Level, double SupDepth) {
        TPoint2D a{}, c{};
        double w = 0;
        const double xp = alongX(P), xq = alongX(Q);
        if (Mode == 1) {
            // The box axis is vertical and moved 5000 along, and the width has 10000 added, so the
            // near side keeps its clearance while the far side runs on. With SupDepth 105 and cs
            // 500 the box goes from xp - 552.5 to xp + 10552.5. For hip kinds the root of two
            // allows for the support's diagonal.
            a = {xp + 5000, Level + cu}, c = {xq + 5000, Level - 2 * SupDepth};
            w = (hip ? SupDepth * std::sqrt(2.0) : SupDepth) + 2 * cs + 10000;
        } else {
            // Here the box axis is horizontal, one support depth below the top, and the width is
            // measured vertically. With Level 3000, SupDepth 240 and cu 500 the axis is at 2760
            // and the box reaches from 2020 to 3500.
            a = {xp, Level - SupDepth}, c = {xq, Level - SupDepth};
            // Packed fields: swapped by value.
            if (a.X > c.X) {
                const double x = a.X;
                a.X = c.X;
                c.X = x;
            }
            a.X -= cs, c.X += cs + 5000;
            w = 2 * SupDepth + 2 * cu;
        }
        const std::vector<TPoint2D> box = Ring(a, c, w);
        const std::vector<TPoint2D> cut = Boolean(profileRing(), box, 2);
        bool changed = false;
        if (!cut.empty()) {
            // Compared before ProfileHigh is updated. Only the number of points counts: a cut that
            // moves vertices but keeps their number reports no change, and an empty result leaves
            // the profile as it was.
            changed = int(cut.size()) != s.ProfileHigh + 1;
            if (Apply) {
                // The limit is tested on the raw result, before repeated points are removed and
                // before anything is written to the profile.
                if (int(cut.size()) > 51) throw ERangeError("Range check error");
                std::vector<TPoint2D> r = cut;
                int n = int(r.size());
                RemoveRepeatedPoints(n, r);
                for (int i = 0; i < n; ++i) pr[i] = r[size_t(i)];
                s.ProfileHigh = n - 1;
            }
        }
        reanchor(pr, s.ProfileHigh);
        reanchor(s.PlainProfile, s.PlainProfileHigh);
        notch.clear();
        if (Apply) {
            // The band follows the bottom edge, lengthened by one module at both ends and
            // SectionHeight tall, so a notch outline can reach past the member's own ends.
            const double back = model.ModuleLength;
            const double e = Pt_Angle(Bottom0.X, Bottom0.Y, Bottom1.X, Bottom1.Y);
            const TPoint2D l0 = Pt_Polar(Bottom0, e + cPi, back), l1 = Pt_Polar(Bottom1, e, back);
            const std::vector<TPoint2D> band{l0, l1, {l1.X, l1.Y + SectionHeight}, {l0.X, l0.Y + SectionHeight}, l0};
            notch = Boolean(band, box, 1);
            if (notch.size() > 11) throw ERangeError("Range check error");
            RotateToLowLeft(notch);
        }
        return changed;
    };
    // The hardware of a seat: its code, two master fields and its holes
    // after those already there.
    auto Hardware = [&](TSeatCut& sc, Integer Code) {
        if (Code == -1) return;
        sc.Code = Code;
        Integer f8 = 0, f1 = 0;
        if (gMastBeamMetal) gMastBeamMetal->GetIntOfCode(8, f8, Code), gMastBeamMetal->GetIntOfCode(1, f1, Code);
        sc.HwField8 = f8, sc.HwField1 = f1;
        std::array<TPoint2D, 6> holes{};
        int count = sc.HoleCount;
        for (int i = 0; i < count && i < 6; ++i) holes[size_t(i)] = sc.Holes.get(size_t(i));
        AppendHardwareHoles(Code, sc.Pos, count, holes);
        sc.HoleCount = count;
        for (int i = 0; i < count; ++i) sc.Holes.set(size_t(i), holes[size_t(i)]);
    };
    auto addSeat = [&](const TPoint2D& Centre, double Level, Integer Code) {
        const TPoint2D pos{alongX(Centre), Level};
        // Seats are told apart by their X along the member alone. A second support at the same X
        // merges its notch into the existing seat, which keeps its first position and level; if
        // the merge yields nothing, the old outline stays.
        for (int n = 1; n <= s.SeatCutCount; ++n) {
            TSeatCut& sc = s.SeatCuts[n];
            if (!EqualEps(sc.Pos.X, pos.X, cEps)) continue;
            std::vector<TPoint2D> old;
            for (int i = 0; i <= sc.OutlineHigh; ++i) old.push_back(sc.Outline.get(size_t(i)));
            std::vector<TPoint2D> u = Boolean(old, notch, 3);
            if (!u.empty()) {
                if (u.size() > 21) throw ERangeError("Range check error");
                RotateToLowLeft(u);
                sc.OutlineHigh = int(u.size()) - 1;
                for (size_t i = 0; i < u.size(); ++i) sc.Outline.set(i, u[i]);
            }
            Hardware(sc, Code);
            return;
        }
        // Seats are numbered from 1, so the count is raised before it is used as the index.
        TSeatCut& sc = s.SeatCuts[++s.SeatCutCount];
        sc = TSeatCut{};
        sc.OutlineHigh = int(notch.size()) - 1;
        for (size_t i = 0; i < notch.size(); ++i) sc.Outline.set(i, notch[i]);
        sc.Pos = pos;
        TPoint2D c{};
        // A vertical dropped from the seat position finds the bottom edge at the same X.
        Seg_Cross(pos, {pos.X, pos.Y - 100000}, Bottom0, Bottom1, c);
        sc.BottomPt = c;
        // Set before the call because Hardware returns at once on -1, and the seat would otherwise
        // not carry the mark for no hardware.
        sc.Code = -1;
        Hardware(sc, Code);
    };

    // Point supports: columns and roof struts.
    for (int base : {kBaseColumn, kBaseTuka}) {
        const int32_t count = base == kBaseColumn ? model.Columns.Count() : model.Tuka.Count();
        for (int32_t i = 1; i <= count; ++i) {
            TBuzaiInfoRec info;
            FillMemberInfo(model, OfsAddress(base, i), info);
            const double hi = std::max({info.ZTopS, info.ZTopE}), lo = std::min({info.ZTopS, info.ZTopE});
            // The height test comes first and passes over supports on other levels before any
            // outline is built. Both ranges are absolute here, whereas the level handed to seatBox
            // is relative to the floor.
            if (!RangesOverlap(hi - (hi - lo), hi, topAbs - extent, topAbs)) continue;
            std::array<TPoint2D, 5> foot{};
            PointMemberOutline(info.P1, foot, info.W, info.H, info.Angle);
            foot[4] = foot[0];
            if (Poly_OverlapSingle(foot.data(), 5, plan.data(), 5) == 0) continue;
            const double level = hi - fl;
            const bool changed = seatBox(info.P1, info.P1, 1, level, info.H);
            if (changed && Dist(Start, info.P1) < nearSupport) {
                // The mark stands on the axes of the beams through the
                // support; its face nearest the start decides.
                TPoint2D snap{};
                SnapToSupportAxes(model, info.P1, snap, hi, lo, info.W);
                auto mid = [&](int e) { return Pt_Mid(foot[size_t(e)], foot[size_t(e + 1)]); };
                // The two centre lines of the support's outline, each joining the midpoints of
                // opposite sides. The first is moved only in X and the second only in Y to reach
                // the snapped axes.
                TSegment2D lines[2] = {{mid(0), mid(2)}, {mid(3), mid(1)}};
                for (TPoint2D* p : {&lines[0].P1, &lines[0].P2}) p->X += snap.X - info.P1.X;
                for (TPoint2D* p : {&lines[1].P1, &lines[1].P2}) p->Y += snap.Y - info.P1.Y;
                bool taken = false;
                for (TSegment2D& line : lines) {
                    OffsetSegmentToward(Start, line, info.W / 2);
                    TPoint2D c{};
                    if (Seg_Cross(line.P1, line.P2, plan[0], plan[1], c) == 3 && Dist(Start, c) < nearFace)
                        nearFace = Dist(Start, c), taken = true;
                }
                // Position, level, distance and half width change together so that they describe
                // the same support. A nearer support whose face does not improve nearFace changes
                // none of them.
                if (taken)
                    mark = snap, markLevel = level, nearSupport = Dist(Start, info.P1), halfWidth = info.W / 2;
            }
            // notch is empty when Apply is false, so this test also keeps seats from being
            // recorded in that case.
            if (notch.size() >= 2) {
                Integer code = -1;
                TKanaRec j;
                CopyKanaRec(model, info.JointNoE, j);
                if (j.Byte1 == 1) code = Integer(std::nearbyint(j.Values.get(0)));
                addSeat(info.P1, level, code);
            }
        }
    }
    // Line supports: beams, ridges and purlins.
    for (int base : {kBaseBeam, kBaseRosu}) {
        const int32_t count = base == kBaseBeam ? model.Beams.Count() : model.Rosu.Count();
        for (int32_t i = 1; i <= count; ++i) {
            TBuzaiInfoRec info;
            FillMemberInfo(model, OfsAddress(base, i), info);
            const bool beam = base == kBaseBeam;
            // Of the Rosu table only these two kinds carry the member; its other kinds are passed
            // over.
            if (!beam && info.Kind != kKindMunagi && info.Kind != kKindMoya) continue;
            const double level = info.ZTopS;
            if (!RangesOverlap(level - info.H, level, topAbs - extent, topAbs)) continue;
            const std::vector<TPoint2D> out = Ring(info.P1, info.P2, info.W);
            if (Poly_OverlapSingle(out.data(), 5, plan.data(), 5) == 0) continue;
            TPoint2D x{};
            const int32_t rel = Seg_Cross(info.P1, info.P2, Start, End, x);
            if (beam ? rel < 2 : rel < 0) continue;
            // Underside of the member beside a plan point, interpolated along the axis. With
            // levels 0 and 1500, length 3000 and depth 100, a point 1000 from Start gives 500 -
            // 100 = 400. The lower bound on L prevents division by zero for a member without
            // length.
            auto bottomAt = [&](const TPoint2D& p) {
                const TPoint2D f = Pt_ProjectOnLine(Start, End, p);
                return LowLevel + (HighLevel - LowLevel) * Dist(Start, f) / std::max(L, 1e-9) - Depth;
            };
            double bottom = bottomAt(x);
            // The underside is also taken where the support's two long sides cross the axis, and
            // the lowest value counts, because a sloping member is lower at one side of the
            // support than at its middle.
            for (int e : {0, 2}) {
                TPoint2D c{};
                if (Seg_Cross(out[size_t(e)], out[size_t(e + 1)], Start, End, c) >= 0)
                    bottom = std::min(bottom, bottomAt(c));
            }
            // Slack for the climb over half the support's width: 120 wide with nearFace 3000 and a
            // climb of 1500 gives 60 / 3000 * 1500 = 30. nearFace is what the supports handled so
            // far have left, so changing the order of the loops changes this value.
            const double rise = nearFace > 0 ? (info.W / 2) / nearFace * (HighLevel - LowLevel) : 0;
            if (!GreaterEqEps(level, fl + bottom - rise, cEps)) continue;
            TPoint2D rc{};
            // Only the result of this crossing matters; the point rc is not used.
            if (Seg_Cross(info.P1, info.P2, RefStart, RefEnd, rc) < 2) continue;
            // Both ends start at the crossing point and are then widened, so the box covers the
            // support's full width along the member and not just its axis.
            TPoint2D low = x, high = x;
            WidenCrossingSpan(info.P1, info.P2, Start, info.W, End, Width, low, high, Kind);
            const bool changed = seatBox(low, high, 2, level - fl, info.H);
            if (changed && Dist(Start, x) < nearSupport) {
                TSegment2D line{info.P1, info.P2};
                OffsetSegmentToward(Start, line, info.W / 2);
                TPoint2D c{};
                if (Seg_Cross(line.P1, line.P2, plan[0], plan[1], c) >= 2 && Dist(Start, c) < nearFace) {
                    nearFace = Dist(Start, c);
                    mark = x, markLevel = level - fl, nearSupport = Dist(Start, x), halfWidth = info.W / 2;
                }
            }
            if (notch.size() >= 2) {
                // The hardware bolted to this support at the crossing.
                Integer code = -1;
                const auto& bolts = model.Bolts;
                // The first matching record decides and later ones at the same crossing are
                // ignored. Without a match the seat gets no hardware from this support.
                for (int32_t n = 1; n <= bolts.Count(); ++n) {
                    const TBoltRec& bolt = bolts[n];
                    const TPoint2D at{bolt.X, bolt.Y};
                    if (bolt.Host == info.OfsID && bolt.Side == 0 && bolt.Code == 1 && Pt_Near(at, x)) {
                        code = Integer(std::nearbyint(bolt.Params.get(0)));
                        break;
                    }
                }
                addSeat(x, level - fl, code);
            }
        }
    }

    // The marking line at the support nearest the low end.
    const bool marking = Kind != kKindTaru || !env0 || env0->TaruMarking != 0;
    if (!Pt_Near(mark, End) && marking) {
        // A rafter is marked square to its axis, other kinds at 45 degrees to it. For a hip
        // running at 45 degrees in plan, a1 is 0 and a2 is -90 degrees, so the two candidates
        // follow the plan's X and Y directions.
        const double a1 = Kind == kKindTaru ? theta - cPi / 2 : theta - cPi / 4;
        TSegment2D seg{Pt_Polar(mark, a1, 10000), Pt_Polar(mark, a1, -10000)};
        const double a2 = Kind == kKindTaru ? a1 : theta - 3 * cPi / 4;
        TSegment2D other{Pt_Polar(mark, a2, 10000), Pt_Polar(mark, a2, -10000)};
        OffsetSegmentToward(Start, seg, halfWidth);
        OffsetSegmentToward(Start, other, halfWidth);
        if (hip) {
            // The other diagonal where it meets the member over a support.
            TPoint2D c{};
            if (Seg_Cross(other.P1, other.P2, plan[0], plan[1], c) >= 0) {
                const TPoint2D f = Pt_ProjectOnLine(Start, End, c);
                // The angle test accepts only a foot on End's side of Start; a foot behind Start
                // would give the opposite direction.
                if (AngleEqualEps(Pt_Angle(Start.X, Start.Y, f.X, f.Y), theta, cEps) &&
                    PointOverSupport(model, c, fl + markLevel))
                    seg = other;
            }
        }
        TPoint2D m{};
        if (!Pt_Near(seg.P1, seg.P2) && Seg_Cross(seg.P1, seg.P2, plan[0], plan[1], m) >= 0) {
            MakeGridName(model, mark, s.MarkGridName);
            // The mark's place along the member becomes a vertical in the elevation, and its
            // crossings with the bottom edge and with the parallel line Depth above it give the
            // ends of the marking line.
            const double x = alongX(Pt_ProjectOnLine(Start, End, m));
            TPoint2D p1{}, p2{};
            const TPoint2D v0{x, markLevel}, v1{x, markLevel - 100000};
            Seg_Cross(v0, v1, Bottom0, Bottom1, p1);
            Seg_Cross(v0, v1, {Bottom0.X, Bottom0.Y + Depth}, {Bottom1.X, Bottom1.Y + Depth}, p2);
            AddSlopedCutItem(b, 3, 5, 100, p1, p2);
        }
    }

    // Into member coordinates: X along the bottom edge from its lowest
    // point, Y up from it.
    const TPoint2D b0 = Bottom0, b1 = Bottom1;
    // Minus the bottom edge's slope, so the edge becomes level: a slope of 30 degrees is turned by
    // -30. Origin is the fixed point of the turn, which is why its unchanged Y can serve as the
    // vertical shift below.
    const double psi = -Pt_Angle(b0.X, b0.Y, b1.X, b1.Y);
    auto turn = [&](TPoint2D& p) { p = Pt_RotateAbout(p, Origin, psi); };
    for (int i = 0; i <= s.ProfileHigh; ++i) turn(pr[i]);
    for (int i = 0; i <= s.PlainProfileHigh; ++i) turn(s.PlainProfile[i]);
    // Only items given on the profile outline share its coordinates, so other kinds are left
    // alone. Cuts are numbered from 1, unlike the profile points. The shift below must pick the
    // same items as this turn.
    for (int i = 1; i <= s.CutCount; ++i)
        if (s.Cuts[i].Kind == kOutlineProfile) turn(s.Cuts[i].P1), turn(s.Cuts[i].P2);
    for (int i = 1; i <= s.TriCutCount; ++i)
        if (s.TriCuts[i].Kind == kOutlineProfile) turn(s.TriCuts[i].P1), turn(s.TriCuts[i].P2), turn(s.TriCuts[i].P3);
    // Applies one movement to the outline, both reference points and the holes of every seat.
    // Using it for the turn and the shift alike keeps the seats in step with the profile.
    auto seats = [&](auto&& f) {
        for (int n = 1; n <= s.SeatCutCount; ++n) {
            TSeatCut& sc = s.SeatCuts[n];
            for (int i = 0; i <= sc.OutlineHigh; ++i) {
                TPoint2D p = sc.Outline.get(size_t(i));
                f(p);
                sc.Outline.set(size_t(i), p);
            }
            TPoint2D pos = sc.Pos, bp = sc.BottomPt;
            f(pos), f(bp);
            sc.Pos = pos, sc.BottomPt = bp;
            for (int i = 0; i < sc.HoleCount; ++i) {
                TPoint2D p = sc.Holes.get(size_t(i));
                f(p);
                sc.Holes.set(size_t(i), p);
            }
        }
    };
    seats(turn);
    auto minX = [](auto& ring, int high) {
        double x = ring[0].X;
        for (int i = 1; i <= high; ++i) x = std::min({x, ring[i].X});
        return x;
    };
    // Measured after the turn, since turning changes which point is leftmost. The two profiles get
    // their own X shift because a notch can remove the leftmost part: minima of -40 and -60 give
    // shifts of 40 and 60. Cuts and seats follow the cut profile's shift.
    const double dy = -Origin.Y, dx = -minX(pr, s.ProfileHigh), pdx = -minX(s.PlainProfile, s.PlainProfileHigh);
    auto shift = [&](TPoint2D& p) { p.X += dx, p.Y += dy; };
    for (int i = 0; i <= s.ProfileHigh; ++i) shift(pr[i]);
    for (int i = 0; i <= s.PlainProfileHigh; ++i) s.PlainProfile[i].X += pdx, s.PlainProfile[i].Y += dy;
    for (int i = 1; i <= s.CutCount; ++i)
        if (s.Cuts[i].Kind == kOutlineProfile) shift(s.Cuts[i].P1), shift(s.Cuts[i].P2);
    for (int i = 1; i <= s.TriCutCount; ++i)
        if (s.TriCuts[i].Kind == kOutlineProfile)
            shift(s.TriCuts[i].P1), shift(s.TriCuts[i].P2), shift(s.TriCuts[i].P3);
    seats(shift);
    // The rafter's eave allowance lengthens its marking line's place.
    const TNCEnvIni* env = b.Set.EnvIni.get();
    // Comes after the shift, when X runs along the member, so the allowance is a plain addition to
    // X. The profile and the seats do not move with it.
    if (Kind == kKindTaru && env && env->TaruEaveCut != 0)
        for (int i = 1; i <= s.CutCount; ++i)
            if (s.Cuts[i].Kind == kOutlineProfile && s.Cuts[i].Flag2 == kCutMarking)
                s.Cuts[i].P1.X += env->TaruEaveCut, s.Cuts[i].P2.X += env->TaruEaveCut;
    // Removes the far end of each edge that passes the 100 length test by swapping it to the end
    // and lowering high. The search then restarts, because the joined edge has a new length:
    // points at 0, 60 and 130 on a line lose 60, and the remaining edge of 130 stays. It ends
    // because high falls with every removal.
    auto dropShort = [](auto& ring, Integer& high) {
        for (bool again = true; again;) {
            again = false;
            for (int i = 0; i < high; ++i) {
                if (!LessEps(Dist(ring[i], ring[i + 1]), 100, cEps)) continue;
                for (int j = i + 1; j < high; ++j) std::swap(ring[j], ring[j + 1]);
                --high;
                again = true;
                break;
            }
        }
    };
    // The two rings are cleaned separately and may lose different vertices, so an index in one
    // need not match the same index in the other.
    dropShort(pr, s.ProfileHigh);
    dropShort(s.PlainProfile, s.PlainProfileHigh);

}
