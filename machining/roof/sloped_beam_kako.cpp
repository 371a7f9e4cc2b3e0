// Machining data of sloped beams (登り梁): the side view of the member
// notched where it sits on or crosses other members, turned flat along its
// axis, with its end cuts, holes, crossing records, side joints and marks.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "geometry/face_list.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "machining/roof_members.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"

namespace {

// Builds the side view of one sloped beam and everything marked on it. The work starts in a side
// frame, with X along the plan axis and Y as real height. The beam's own polygon is the first
// face, silhouettes of crossing members are added to it, and the traced result becomes the
// profile. That profile is then turned by the pitch about its first point and shifted so that its
// smallest X and Y are 0. Joints, holes and marks placed later must use the same turn and shift to
// fall in the right place.
constexpr double cEps = 1e-4;

double Dist(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }

// Joints that continue the member: their ends are cut square to the axis.
bool IsSpliceJoint(Byte Code) {
    static constexpr std::array<Byte, 15> cCodes{5, 6, 7, 8, 29, 30, 34, 35, 36, 37, 38, 39, 57, 58, 64};
    return std::find(cCodes.begin(), cCodes.end(), Code) != cCodes.end();
}

// The fifth point repeats the first because the overlap test is given all five points.
std::array<TPoint2D, 5> SquareOutline(const TPoint2D& A, const TPoint2D& B, double W) {
    std::array<TPoint2D, 5> o{};
    MemberOutline(A, B, W, o, 0, 0);
    o[4] = o[0];
    return o;
}

// Meant for a single run: the face list and the record counters only grow. It holds references
// into the build, which must outlive it.
class TSlopedBeamBuild {
public:
    explicit TSlopedBeamBuild(TKakoBuild& B)
        : b(B), k(B.Kako), s(B.Kako.SlopedBlock), m(B.Building), self(B.Member) {
        ofsId = self.OfsID;
    }

    void Run();

private:
    TKakoBuild& b;
    TKakoData& k;
    TSlopedBlock& s;
    const BuildingModel& m;
    const TMemberView& self;  // the member's view: its line, tops, section and offsets
    Integer ofsId = 0;
    // P0 is the lower end and P1 the higher one, whatever the order in the record. R is P1 turned
    // into the side frame.
    TPoint2D P0{}, P1{}, R{};
    // theta is the plan direction and L the plan length. g is the rise per 10 of run and plumb the
    // depth measured vertically. alpha and beta are both the pitch, the first derived from g and
    // the second from the end heights.
    double H0 = 0, H1 = 0, theta = 0, L = 0, g = 0, plumb = 0, alpha = 0, beta = 0;
    std::array<TPoint2D, 5> plan{};
    TList_Face3D faces;

    // Turns the member's axis onto the X direction, keeping P0 where it is. Y is still a plan
    // distance after this, so callers combine the X with a height.
    TPoint2D Side(const TPoint2D& P) const { return Pt_RotateAbout(P, P0, -theta); }
    // A square end drops H at right angles to the slope, a plumb end drops the longer vertical
    // depth straight down.
    TPoint2D BottomOf(const TPoint2D& Top, bool Square) const {
        return Square ? Pt_Polar(Top, beta - cPi / 2, self.H) : TPoint2D{Top.X, Top.Y - plumb};
    }
    // Height of the beam's top edge above a plan point, interpolated between the two ends.
    double TopAt(const TPoint2D& P) const { return InterpolateAlongSegment(P0.X, P0.Y, H0, P1.X, P1.Y, H1, P.X, P.Y); }

    static TList_Point3D Silhouette(std::span<const TPoint2D> Points, double Top, double Bottom, double TopOffset,
                                    double BottomOffset);
    bool AddIfNew(const TList_Point3D& Poly);
    void AddCrossingCut(const TPoint2D& A, const TPoint2D& B, double Pitch, double Width);
    void Posts();
    void LineMembers();
    void SideJoint(const TBuzaiInfoRec& Info);
    void CollectJointHolePoints(int Sign, const TPoint2D& P, const TKanaRec& Joint, std::vector<TPoint2D>& Out) const;
    void AppendHoleRec(Byte Face, const TPoint2D& Q, Integer Owner);
    void AddEndBoltMark(int End, const TPoint2D& F, double Angle);
    void AddGooseneckMarks(const TKanaRec& Joint, double X, double Angle);
    void AddRafterFootMark();
};

// A rectangle over the x range of Points between Bottom and Top, clockwise
// when Top is above Bottom; the offsets bring the top down and the bottom up.
TList_Point3D TSlopedBeamBuild::Silhouette(std::span<const TPoint2D> Points, double Top, double Bottom,
                                           double TopOffset, double BottomOffset) {
    // Only X is read from the points; with no points the rectangle has no width.
    double lo = 0, hi = 0;
    for (size_t i = 0; i < Points.size(); ++i) {
        const double x = Points[i].X;
        if (i == 0 || x < lo) lo = x;
        if (i == 0 || x > hi) hi = x;
    }
    const bool moved = !(IsZeroEps(TopOffset) && IsZeroEps(BottomOffset));
    const double top = moved ? Top - TopOffset : Top, bottom = moved ? Bottom + BottomOffset : Bottom;
    TList_Point3D p;
    p.AddPoint(lo, bottom, 0, 0);
    p.AddPoint(lo, top, 0, 0);
    p.AddPoint(hi, top, 0, 0);
    p.AddPoint(hi, bottom, 0, 0);
    p.AddPoint(lo, bottom, 0, 0);
    return p;
}

// Two members can give the very same rectangle, and the polygon is then kept once. The return
// value lets the caller leave out the crossing record as well.
bool TSlopedBeamBuild::AddIfNew(const TList_Point3D& Poly) {
    for (int32_t i = 0; i < faces.Count(); ++i)
        if (faces.Face(i).Equals(Poly)) return false;
    faces.AddPoints(Poly, 0);
    return true;
}

// A full crossing table is reported and the crossing dropped.
void TSlopedBeamBuild::AddCrossingCut(const TPoint2D& A, const TPoint2D& B, double Pitch, double Width) {
    if (s.SeatCutCount >= 10) {
        b.AddResult(BuildFailed);
        return;
    }
    TSeatCut& c = s.SeatCuts[++s.SeatCutCount];
    // The two points are in different frames. A is in the side frame and is flattened at the end
    // of Run, while B is a plan point and stays as it is.
    c.Outline.set(0, A);
    c.Outline.set(1, B);
    // OutlineHigh carries the crossed member's width here and not a point count, and HwField8
    // carries the pitch.
    c.OutlineHigh = RoundHalfUpInt(Width);
    c.HwField8 = RoundHalfUpInt(Pitch);
}

void TSlopedBeamBuild::Posts() {
    for (int base : {kBaseColumn, kBaseTuka}) {
        const int32_t count = base == kBaseColumn ? m.Columns.Count() : m.Tuka.Count();
        for (int32_t i = 1; i <= count; ++i) {
            TBuzaiInfoRec info;
            FillMemberInfo(m, OfsAddress(base, i), info);
            const TPoint2D centre = info.P1;
            std::array<TPoint2D, 5> foot{};
            PointMemberOutline(centre, foot, info.W, info.H, info.Angle);
            foot[4] = foot[0];
            // The plan overlap is tested before the foot is turned into the side frame, because
            // plan is in building coordinates.
            if (Poly_Overlap(plan.data(), 5, foot.data(), 5) == 0) continue;
            const double topAt = TopAt(centre);
            for (TPoint2D& p : foot) p = Side(p);
            const double zs = info.ZTopS, ze = info.ZTopE;
            const double top = std::max(zs, ze), bottom = std::min(zs, ze);
            // Overlap in plan is not enough. The post's height range must also meet the beam's
            // range, which hangs down by plumb from the top edge at the post's centre.
            if (!Range_Relation(8, topAt, plumb, top, top - bottom, 0)) continue;
            AddIfNew(Silhouette(foot, top, bottom, 0, 0));
        }
    }
}

void TSlopedBeamBuild::LineMembers() {
    for (int base : {kBaseBeam, kBaseRosu}) {
        const int32_t count = base == kBaseBeam ? m.Beams.Count() : m.Rosu.Count();
        for (int32_t i = 1; i <= count; ++i) {
            TBuzaiInfoRec info;
            FillMemberInfo(m, OfsAddress(base, i), info);
            const bool beam = base == kBaseBeam;
            if (!beam && info.Kind != kKindMunagi && info.Kind != kKindMoya) continue;
            const TPoint2D a = info.P1, c = info.P2;
            const double w = info.W, depth = info.H, topS = info.ZTopS, topE = info.ZTopE;
            std::array<TPoint2D, 5> outline = SquareOutline(a, c, w);
            if (Poly_Overlap(plan.data(), 5, outline.data(), 5) == 0) {
                // A member that butts against a long face only touches the beam, so it has no
                // overlapping area and is tried as a side joint.
                SideJoint(info);
                continue;
            }
            TPoint2D x{};
            if (Seg_Cross(a, c, P0, P1, x) < 0) {
                // Running along the member: cut where the other's top line
                // passes the member's bottom line.
                const TPoint2D l0{P0.X, H0 - plumb}, l1{P0.X + L, H1 - plumb};
                auto sidePoint = [&](const TPoint2D& p, double top) {
                    // Length of the point's projection on the beam's axis, measured from P0.
                    const double along = (p.X - P0.X) * std::cos(theta) + (p.Y - P0.Y) * std::sin(theta);
                    return TPoint2D{P0.X + along, top};
                };
                const std::array<TPoint2D, 2> pts{sidePoint(a, topS), sidePoint(c, topE)};
                TPoint2D cross{};
                if (Seg_Cross(l0, l1, pts[0], pts[1], cross) != 3) continue;
                // A member shallower than the beam still gets a notch as deep as the beam's plumb
                // depth.
                const double d = LessEps(depth, plumb, cEps) ? plumb : depth;
                AddIfNew(Silhouette(pts, pts[0].Y, pts[0].Y - d, 0, 0));
                continue;
            }
            const double topAt = TopAt(x);
            double otherTop = topS, otherBottom = otherTop - depth;
            // A lap (渡欠き) bolt at the crossing moves the seat by the drop
            // over half the crossed member's width less its own offset.
            double adjust = 0;
            int sub = -1;
            if (const Integer bi = FindBoltInBox(m, info.OfsID, x, 255); bi > 0) {
                const TBoltRec bolt = m.Bolts[bi];
                // With w = 10500, g = 4 and a bolt offset of 500 the drop is 2100 and the
                // adjustment 1600.
                if (bolt.Code == 32) adjust = w / 2 * g / 10 - bolt.Params.get(0), sub = bolt.Side;
            }
            // For a beam the adjustment changes its height range before the range test. For a
            // ridge or purlin the test uses the real heights and the silhouette applies the
            // adjustment afterwards.
            if (beam && sub == 0) otherTop -= adjust;
            if (beam && sub == 1) otherBottom += adjust;
            if (!Range_Relation(8, topAt, plumb, otherTop, otherTop - otherBottom, 0)) continue;
            for (TPoint2D& p : outline) p = Side(p);
            // Deepened only after the range test, so that a shallow member is judged by its real
            // depth. Ridges and purlins go 1000 deeper than the beam itself.
            if (LessEps(depth, plumb, cEps)) otherBottom = otherTop - (beam ? plumb : plumb + 1000);
            const double topOffset = !beam && sub == 0 ? adjust : 0, bottomOffset = !beam && sub == 1 ? adjust : 0;
            // A crossing record is written only for a notch that is really new.
            if (AddIfNew(Silhouette(outline, otherTop, otherBottom, topOffset, bottomOffset)))
                AddCrossingCut({Side(a).X, topAt}, x, Mul100(g), w);
        }
    }
}

// A member end against one of the long faces becomes a side joint.
void TSlopedBeamBuild::SideJoint(const TBuzaiInfoRec& Info) {
    // A beam without plan length has no direction to measure sides from.
    if (Pt_Near(P0, P1)) return;
    const TPoint2D ends[2] = {Info.P1, Info.P2};
    const double tops[2] = {Info.ZTopS, Info.ZTopE};
    const Integer joints[2] = {Info.JointNoS, Info.JointNoE};
    const Integer codes[2] = {Info.EndCodeS, Info.EndCodeE};
    const double w = Info.W, depth = Info.H;
    for (int e = 0; e < 2; ++e) {
        const TPoint2D p = ends[e];
        const double ux = std::cos(theta), uy = std::sin(theta);
        const double dx = Div100(p.X - P0.X), dy = Div100(p.Y - P0.Y);
        // The cross product gives the signed distance from the axis and the dot product the
        // position along it, both in hundredths of the plan units.
        const double d = ux * dy - uy * dx, along = ux * dx + uy * dy;
        const double before = -along, after = along - Div100(L);
        // The end must lie on the face itself: for a width of 12000 its distance from the axis has
        // to be 6000 within cEps.
        if (!EqualEps(Mul100(std::fabs(d)), DivTol(k.Width, 2, 1e-11), cEps)) continue;
        // Both ends of the beam are excluded, so a member meeting exactly at an end makes no side
        // joint.
        if (!LessEps(before, 0, cEps) || !LessEps(after, 0, cEps)) continue;
        TPoint2D x{};
        double z = 0, under = 0;
        if (!MemberAxesMeet(P0, P1, k.Height, H0, H1, Info.P1, Info.P2, depth, Info.ZTopS, Info.ZTopE, x, z, under))
            continue;
        // Positions are measured along the slope from the upper end P1, not from P0.
        const double pos = Pt3_DistRound(P1.X, P1.Y, H1, x.X, x.Y, z);
        const Byte f = d > 0 ? 1 : 0;
        // The joint may already exist for the opposite face. The values below are therefore stored
        // per face, so two members meeting at one place can share a record.
        const int n = b.FindOrAddMidJoint(pos, f, x);
        if (n == 0) continue;
        TMidJointRec& mj = k.MidJoints[n];
        mj.FaceUsed.set(f, 255);
        // Positive when the partner's top stands above the meeting point.
        mj.PartnerLevel.set(f, tops[e] - z);
        mj.PartnerWidth.set(f, w);
        mj.PartnerDepth.set(f, depth);
        TKanaRec j{};
        CopyKanaRec(m, joints[e], j);
        mj.FaceJoint.set(f, j);
        // The low byte is read as a signed value, so 255 becomes -1.
        mj.PartnerEnd.set(f, ShortInt(static_cast<int8_t>(codes[e] & 0xFF)));
    }
}

void TSlopedBeamBuild::CollectJointHolePoints(int Sign, const TPoint2D& P, const TKanaRec& Joint,
                                              std::vector<TPoint2D>& Out) const {
    // Cleared before any early return, because Run passes the same vector for both ends and would
    // otherwise repeat the first end's holes.
    Out.clear();
    if (Joint.Code != 1) return;
    TMetalData hw;
    if (!gMastBeamMetal || !gMastBeamMetal->CopyOfCode(hw, Joint.Values.get(0))) return;
    hw.AccumulateB(TBeamHardwareColumns::Pins, Div100(Joint.Real161));
    const int n = hw.GetInt(TBeamHardwareColumns::Pins);
    for (int i = 0; i < n; ++i) {
        const TPoint3D q = hw.GetPosB(i);
        // Sign is 1 at the lower end and -1 at the upper, so the pins lie inward from either end;
        // pin Y counts downward from the top.
        Out.push_back({P.X + Sign * Mul100(q.X), P.Y - Mul100(q.Y)});
    }
}

void TSlopedBeamBuild::AppendHoleRec(Byte Face, const TPoint2D& Q, Integer Owner) {
    // Once 100 holes are stored further ones are dropped without a report, unlike a full crossing
    // table.
    if (k.HoleCount >= 100) return;
    THoleRec& h = k.Holes[++k.HoleCount];
    h.HoleClass = 0, h.HoleKind = 0, h.Face = Face;
    h.X = Q.X, h.Z = Q.Y;
    h.Radius = Mul100(6);
    h.OwnerCode = Owner;
}

// The bolt through the apex of a pair of sloped beams: its hole along the
// member and the rectangle of its path.
void TSlopedBeamBuild::AddEndBoltMark(int End, const TPoint2D& F, double Angle) {
    const Integer bi = FindBoltOfMemberType(m, ofsId, Byte(End));
    if (bi == 0) return;
    const TBoltRec bolt = m.Bolts[bi];
    const double own = End == 0 ? self.ZOffS : self.ZOffE, other = End == 0 ? self.ZOffE : self.ZOffS;
    // The end is judged by the record's offsets and not by P0 and P1. Equal offsets count as the
    // upper end.
    const bool lower = LessEps(own, other, cEps);
    const auto& so = s.SideOutline;
    const int K = lower ? 0 : 3;
    const TPoint2D e0 = lower ? so[1] : so[3], e1 = lower ? so[2] : so[4];
    // q2 only gives a horizontal direction; the bolt line starts below the corner by the bolt's
    // first parameter.
    const TPoint2D q1{so[K].X, so[K].Y - bolt.Params.get(0)}, q2{q1.X + 10, q1.Y};
    TPoint2D x{};
    // The lower end looks for the beam's bottom edge and the upper end for its top edge. Without
    // an accepted crossing neither hole nor marks are made.
    if (Seg_Cross(q1, q2, e0, e1, x) <= 1) return;
    // At the lower end the crossing is on the bottom edge, so it is carried square onto the top
    // edge, along which the distance from the upper end is measured.
    if (lower) x = Pt_ProjectOnLine(so[3], so[4], x);
    const double d = Dist(so[3], x);
    if (k.HoleCount >= 100) return;
    THoleRec& h = k.Holes[++k.HoleCount];
    h = THoleRec{};
    h.Face = lower ? 3 : 2;
    h.X = d, h.Y = 0, h.Radius = 600, h.Dir = -1, h.Value3 = Angle;
    // The rectangle stays in the side frame about F, as the outline is.
    std::array<TPoint2D, 5> c{};
    // The band reaches 600 to either side of the bolt line. F is added to X alone, because the
    // side outline starts at X = 0 but keeps real heights.
    RectOutline({F.X + x.X, q1.Y - 600}, {F.X + q1.X, q1.Y + 600}, c, false);
    for (int i = 0; i < 4; ++i) AddSlopedCutItem(b, 3, 2, 0, c[size_t(i)], c[size_t(i + 1)]);
}

void TSlopedBeamBuild::AddGooseneckMarks(const TKanaRec& Joint, double X, double Angle) {
    // Run also calls this for code 19, which leaves here without a mark.
    if (Joint.Code != 5 && Joint.Code != 6) return;
    // Code 6 draws the same shape in the opposite direction, back into the beam instead of out
    // past its end.
    const double turn = Joint.Code == 6 ? cPi : 0;
    // The start lies 1750 above the shape's centre line, which is half the width plus Real153.
    TPoint2D p{X, Mul100(17.5) + k.Width * 0.5 + Joint.Real153};
    // Moves p to the end of the line just drawn, so the calls below form one continuous path.
    auto to = [&](const TPoint2D& q) {
        AddSlopedCutItem(b, 2, 1, 0, p, q);
        p = q;
    };
    const double fwd = Angle + turn, back = Angle + cPi + turn;
    // With Angle 0 and code 5 the path runs 6000 along the neck, widens by 650, tapers over
    // another 6000 and returns symmetrically. It ends 3500 below its start, so the neck is 3500
    // wide, the head 4800 at its base and 3400 at its tip.
    to(Pt_Polar(p, fwd, 6000));
    to(Pt_Polar(p, cPi / 2, 650));
    to(Pt_Polar(Pt_Polar(p, -cPi / 2, 700), fwd, 6000));
    to(Pt_Polar(p, -cPi / 2, 3400));
    to(Pt_Polar(Pt_Polar(p, -cPi / 2, 700), back, 6000));
    to(Pt_Polar(p, cPi / 2, 650));
    to(Pt_Polar(p, back, 6000));
}

// The seat of a rafter foot (合掌下端): an 86 x 30 mm rectangle under the
// first profile edge that starts at x = 0; its edge on the profile is not
// marked.
void TSlopedBeamBuild::AddRafterFootMark() {
    const auto& pr = s.Profile;
    for (int i = 0; i < s.ProfileHigh; ++i) {
        const TPoint2D a = pr[i], c = pr[i + 1];
        // Relies on the profile having been shifted so that its smallest X is 0; Run therefore
        // calls this last.
        if (!IsZeroEps(a.X)) continue;
        const TPoint2D mid = Pt_Mid(a, c);
        const double t = Pt_Angle(a.X, a.Y, c.X, c.Y);
        std::array<TPoint2D, 5> r4{};
        RectOutline({-4300, 0}, {4300, -3000}, r4, false);
        // The rectangle is built about the origin, turned to the direction of the edge and then
        // moved to the edge's middle.
        for (int j = 0; j < 4; ++j) r4[size_t(j)] = Pt_RotateAbout(r4[size_t(j)], {0, 0}, t);
        r4[4] = r4[0];
        for (int j = 1; j <= 3; ++j)
            AddSlopedCutItem(b, 3, 1, 0, {mid.X + r4[size_t(j)].X, mid.Y + r4[size_t(j)].Y},
                             {mid.X + r4[size_t(j + 1)].X, mid.Y + r4[size_t(j + 1)].Y});
        return;
    }
}

void TSlopedBeamBuild::Run() {
    P0 = self.P1, P1 = self.P2;
    H0 = self.ZTopS, H1 = self.ZTopE;
    // The lower end comes first; the joints stay with their record ends.
    if (GreaterEps(H0, H1, cEps)) std::swap(P0, P1), std::swap(H0, H1);
    L = Dist(P0, P1);
    if (L < 1e-11)
        throw EZeroDivide("登り梁 ID " + std::to_string(self.RecordID) +
                          ": 部材の平面長さが0のため加工データを作れません。");
    plan = SquareOutline(P0, P1, self.W);
    theta = Pt_Angle(P0.X, P0.Y, P1.X, P1.Y);
    // A rise of 4000 over a plan length of 10000 gives 4.
    g = (H1 - H0) / (L / 10);
    // Vertical depth of a sloping section: H = 12000 at g = 4 gives 1200 times the root of 116,
    // rounded to 12924.
    plumb = RoundHalfUpInt(self.H / 10 * std::sqrt(g * g + 100));
    alpha = PitchAngle(0, Mul100(g), Mul100(10));
    beta = Pt_Angle(0, H0, L, H1);
    k.PitchRatio = Mul100(g);
    const TKanaRec j0 = k.StartJoint, j1 = k.EndJoint;
    const bool square0 = IsSpliceJoint(j0.Code), square1 = IsSpliceJoint(j1.Code);

    s.SideOutlineHigh = 4;
    auto& so = s.SideOutline;
    // The side outline counts X from 0, while the polygon put into the face list keeps P0.X as its
    // start. Both hold real heights.
    so[0] = {0, H0};
    so[1] = BottomOf(so[0], square0);
    so[3] = {L, H1};
    so[2] = BottomOf(so[3], square1);
    so[4] = so[0];

    R = Pt_RotateAbout(P1, P0, -theta);
    const TPoint2D t0{P0.X, H0}, t1{R.X, H1};
    TList_Point3D side;
    for (const TPoint2D& p : {t0, BottomOf(t0, square0), BottomOf(t1, square1), t1}) side.AddPoint(p.X, p.Y, 0, 0);
    // The beam's own polygon has to go in first, ahead of the silhouettes of the other members.
    faces.AddPoints(side, 0);

    Posts();
    LineMembers();
    // Runs after both member passes, since the profile below is read from the traced result.
    faces.TraceRegions(0, 0, -1);

    // Side joints in ascending position.
    for (int i = 1; i < k.MidJointCount; ++i)
        for (int j = i + 1; j <= k.MidJointCount; ++j)
            if (k.MidJoints[i].Pos > k.MidJoints[j].Pos) std::swap(k.MidJoints[i], k.MidJoints[j]);

    auto& pr = s.Profile;
    if (faces.Count() > 0) {
        const TList_Point3D& f = faces.Face(0);
        int32_t n = f.Count();
        // Closed ring: the last point repeats the first.
        const TPoint3D first = f.Item(0), last = f.Item(n - 1);
        const bool closed = n > 1 && Pt_Dist(first.X, first.Y, last.X, last.Y) < 1e-6;
        // The profile has 51 slots. An open ring needs one more for its closing point, so at most
        // 50 of its points fit.
        if ((closed ? n : n + 1) > 51) throw ERangeError("Range check error");
        for (int32_t i = 0; i < n; ++i) pr[i] = {f.Item(i).X, f.Item(i).Y};
        if (!closed) pr[n] = pr[0], ++n;
        s.ProfileHigh = n - 1;
    } else {
        s.ProfileHigh = s.SideOutlineHigh;
        for (int i = 0; i <= 50; ++i) pr[i] = so[i];
    }
    // Copied before the turn overwrites the profile; flat needs the unturned point as its centre.
    const TPoint2D F = pr[0];
    TPoint2D M{};
    for (int i = 0; i <= s.ProfileHigh; ++i) {
        const TPoint2D p = Pt_RotateAbout(pr[i], F, -alpha);
        pr[i] = p;
        // The smallest X and Y are found separately and may come from different corners.
        if (i == 0 || p.X < M.X) M.X = p.X;
        if (i == 0 || p.Y < M.Y) M.Y = p.Y;
    }
    k.Length2 = 0;
    for (int i = 0; i <= s.ProfileHigh; ++i) {
        pr[i] = {pr[i].X - M.X, pr[i].Y - M.Y};
        // After the shift the largest X is the beam's full length along its axis, square and plumb
        // ends included.
        if (LessEps(k.Length2, pr[i].X, cEps)) k.Length2 = pr[i].X;
    }
    // Takes a side-frame point through the same turn and shift as the profile. It can be used only
    // from here on, when M is final.
    auto flat = [&](const TPoint2D& p) {
        const TPoint2D q = Pt_RotateAbout(p, F, -alpha);
        return TPoint2D{q.X - M.X, q.Y - M.Y};
    };

    // The side outline must be complete by now, as the bolt line is met with its edges.
    AddEndBoltMark(0, F, alpha - cPi / 2);
    AddEndBoltMark(1, F, alpha - cPi / 2);

    s.PlanOutlineHigh = 4;
    const std::array<TPoint2D, 5> po{TPoint2D{0, 0}, TPoint2D{k.Length2, 0}, TPoint2D{k.Length2, k.Width},
                                     TPoint2D{0, k.Width}, TPoint2D{0, 0}};
    for (int i = 0; i <= 4; ++i) s.PlanOutline[i] = po[size_t(i)];

    std::vector<TPoint2D> holes;
    CollectJointHolePoints(1, t0, j0, holes);
    for (const TPoint2D& p : holes) AppendHoleRec(0, flat(p), Integer(std::nearbyint(j0.Values.get(0))));
    CollectJointHolePoints(-1, t1, j1, holes);
    for (const TPoint2D& p : holes) AppendHoleRec(1, flat(p), Integer(std::nearbyint(j1.Values.get(0))));

    // At g = 4 the pitch is 21.8 degrees, so plumb ends are stored as 68.2 and 111.8 degrees;
    // spliced ends are 90.
    s.StartCutAngle = square0 ? cPi / 2 : cPi / 2 - alpha;
    s.EndCutAngle = square1 ? cPi / 2 : cPi / 2 + alpha;

    for (int n = 1; n <= s.SeatCutCount; ++n) {
        TSeatCut& c = s.SeatCuts[n];
        // Point 0 was stored in the side frame before the turn was known; point 1 is a plan point
        // and is left alone.
        c.Outline.set(0, flat(c.Outline.get(0)));
    }

    // A marking line at every corner inside the length; 5 where the profile
    // stands above the corner. The closing point is point 0 again.
    std::vector<TPoint2D> ring;
    for (int i = 0; i <= s.ProfileHigh; ++i) ring.push_back(pr[i]);
    for (int i = 0; i < s.ProfileHigh; ++i) {
        const TPoint2D v = pr[i];
        // Corners at either end of the length are left out, since they belong to the end cuts.
        if (!(LessEps(0, v.X, cEps) && LessEps(v.X, k.Length2, cEps))) continue;
        const bool under = RayCrossesOutline(false, v, ring, 500 + k.Height);
        AddSlopedCutItem(b, 2, under ? 5 : 1, 0, {v.X, 0}, {v.X, k.Width});
    }

    // The angle points out of the beam at either end: back past 0 at the start and onward past the
    // full length at the far end.
    if (j0.Code == 5 || j0.Code == 6 || j0.Code == 19) AddGooseneckMarks(j0, 0, cPi);
    if (j1.Code == 5 || j1.Code == 6 || j1.Code == 19) AddGooseneckMarks(j1, k.Length2, 0);
    if (j0.Code == 61) AddRafterFootMark();
}

}  // namespace

void MakeSlopedBeamKakoData(TKakoBuild& Build) { TSlopedBeamBuild(Build).Run(); }
