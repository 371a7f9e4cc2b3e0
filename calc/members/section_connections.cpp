#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "calc/common/keisan_member_meeting.h"
#include "calc/common/section_roofs.h"
#include "calc/members/section_members.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "geometry/box_grid.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/numbering/joist_names.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "model/tables/roof_tables.h"
#include "model/outlines/load_flows.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"

namespace {

constexpr double kEps = 1e-4;

enum : uint8_t { fNone = 0, fTop = 1, fBottom = 2, fRight = 3, fLeft = 4, fStart = 5, fEnd = 6, fSide0 = 7 };
enum : uint8_t { dNone = 0, dIn = 1, dOut = 2 };

bool Eq(double A, double B) { return EqualEps(A, B, kEps); }
bool Lt(double A, double B) { return LessEps(A, B, kEps); }
bool Le(double A, double B) { return LessEqEps(A, B, kEps); }

void Add(TDSantei& D, int32_t Partner, uint8_t PartnerFace, uint8_t OwnFace, uint8_t Dir, uint8_t Kind, double Minus,
         double Plus) {
    auto c = std::make_unique<TDSanteiConnect>(D.RoundingMode);
    c->SetTargetOfsIndex(Partner);
    c->SetTargetFace(PartnerFace);
    c->SetOwnFace(OwnFace);
    c->SetLoadDirection(Dir);
    c->SetConnectKind(Kind);
    c->SetConnectPosMinus(Minus);
    c->SetConnectPosPlus(Plus);
    c->SetSupportIndex(-1);
    D.Connects.Add(std::move(c));
}
void AddPoint(TDSantei& D, int32_t Partner, uint8_t PartnerFace, uint8_t OwnFace, uint8_t Dir, double Pos) {
    Add(D, Partner, PartnerFace, OwnFace, Dir, 0, Pos, Pos);
}

// A partner as the contact rules see it.
struct TPartner {
    TOrientedMember M;
    int32_t OfsIndex = 0;
    bool Wall = false;
    double Bottom = 0, Top = 0, EndTop = 0;  // line partners (walls: first and third heights)
    TPlanRing Outline;                       // footprint or line outline
};

TPartner MakePartner(const BuildingModel& Building, int32_t OfsIndex) {
    TPartner p;
    p.OfsIndex = OfsIndex;
    p.M = OrientMember(Building, OfsIndex);
    const TBuzaiInfoRec& d = p.M.Info;
    p.Wall = d.Kind == kKindWall;
    if (p.M.Class == TMemberClass::Vertical) {
        // What rests on or meets a post does so at any angle as at 0.
        p.Outline = PostSquareRing(d.P1, d.W, d.H, d.Angle);
    } else {
        p.Outline = LineMemberRing(p.M.S, p.M.E, d.W);
        if (p.Wall) {
            p.Bottom = d.ZTopS;
            p.Top = p.EndTop = d.ZTopE;
        } else {
            p.Bottom = d.ZBotS;
            p.Top = d.ZTopS;
            p.EndTop = d.ZTopE;
        }
    }
    return p;
}

// Two horizontal members' depths meet: each one's bottom at or below the
// other's top.
bool DepthsMeet(const TBuzaiInfoRec& A, const TBuzaiInfoRec& B) { return Le(A.ZBotS, B.ZTopS) && Le(B.ZBotS, A.ZTopS); }

struct TBox {
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    bool Near(const TBox& O, double Margin) const {
        return X0 <= O.X1 + Margin && O.X0 <= X1 + Margin && Y0 <= O.Y1 + Margin && O.Y0 <= Y1 + Margin;
    }
};
TBox BoxOf(const TPlanRing& R) {
    TBox b{1e300, 1e300, -1e300, -1e300};
    for (const TPoint2D& p : R) b.X0 = std::min(b.X0, p.X), b.Y0 = std::min(b.Y0, p.Y), b.X1 = std::max(b.X1, p.X), b.Y1 = std::max(b.Y1, p.Y);
    return b;
}

}  // namespace

// A joist ledger (根太掛) fixed to checked members: the joists ending on it
// rest on the member it runs along at each joist's end.
struct TLedgerHost {
    int32_t Address = 0;  // the member's address
    size_t Item = 0;      // and its partner entry
};
struct TLedgerOnHost {
    TOrientedMember M;
    std::vector<TLedgerHost> Hosts;  // in the order of their addresses
    TPlanRing Outline;
};

struct TSectionPartnerCache {
    std::vector<TPartner> Items;
    // The ledgers fixed to checked members, their outlines' boxes, and the
    // ledgers of each such member.
    std::vector<TLedgerOnHost> Ledgers;
    TBoxGrid LedgerBoxes;
    std::unordered_map<int32_t, std::vector<size_t>> LedgersOf;
    std::vector<TBox> Boxes;
    // The boxes grown a little past their margins, so that a member asks
    // only the partners near it.
    TBoxGrid Grid;
    // The rooms' plan boxes: a room clear of a member's box leaves nothing
    // on its faces. Likewise the load adjustment faces and floor-beam loads.
    TBoxGrid Rooms, AdjustmentFaces, BeamLoads;
};

namespace {

double PartnerMargin(const TPartner& P) {
    const double w = P.M.Info.W;
    return std::max(w, 0.0) + 1;
}

// The box of Count points; one no query misses when a point is not finite.
void AddPointsBox(TBoxGrid& Grid, const TPoint2D* P, int Count) {
    TBox b{1e300, 1e300, -1e300, -1e300};
    bool finite = true;
    for (int i = 0; i < Count; ++i) {
        const TPoint2D q = P[i];  // the records are packed
        finite = finite && std::isfinite(q.X) && std::isfinite(q.Y);
        b.X0 = std::min(b.X0, q.X), b.Y0 = std::min(b.Y0, q.Y), b.X1 = std::max(b.X1, q.X), b.Y1 = std::max(b.Y1, q.Y);
    }
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (!finite) b = {-inf, -inf, inf, inf};
    Grid.Add({b.X0, b.Y0}, {b.X1, b.Y1});
}

const TSectionPartnerCache& PartnersOf(TSectionRunContext& Run) {
    if (!Run.Partners) {
        auto c = std::make_shared<TSectionPartnerCache>();
        for (int32_t ofs : Run.Members) {
            c->Items.push_back(MakePartner(Run.Building, ofs));
            c->Boxes.push_back(BoxOf(c->Items.back().Outline));
            const TBox& b = c->Boxes.back();
            const double grow = PartnerMargin(c->Items.back()) + 1;
            c->Grid.Add({b.X0 - grow, b.Y0 - grow}, {b.X1 + grow, b.Y1 + grow});
        }
        c->Grid.Build();
        const BuildingModel& m = Run.Building;
        std::vector<int32_t> near;
        for (int32_t i = 1; i <= m.JoistLedgers.Count(); ++i) {
            const TJoistLedgerRec r = m.JoistLedgers[i];
            TLedgerOnHost g;
            g.M = OrientMember(m, OfsAddress(kBaseJoistLedger, i));
            g.Outline = LineMemberRing(g.M.S, g.M.E, g.M.Info.W);
            // Every sill, sleeper (storey 1) or beam of its storey it lies
            // along at its height: a ledger along two beams end to end is
            // fixed to both, one above or below a beam to neither.
            const TBox box = BoxOf(g.Outline);
            near.clear();
            c->Grid.Query({box.X0, box.Y0}, {box.X1, box.Y1}, near);
            for (const int32_t k : near) {
                const TBuzaiInfoRec& q = c->Items[static_cast<size_t>(k)].M.Info;
                const bool storey = q.Kind == kKindBeam ? q.FloorS == r.Floor
                                                        : (q.Kind == kKindSill || q.Kind == kKindSleeper) && r.Floor == 1;
                if (!storey || !DepthsMeet(q, g.M.Info)) continue;
                if (!LiesAlongSupport(q.P1, q.P2, q.W, r.Line, r.Width)) continue;
                g.Hosts.push_back({c->Items[static_cast<size_t>(k)].OfsIndex, static_cast<size_t>(k)});
            }
            if (g.Hosts.empty()) continue;
            std::sort(g.Hosts.begin(), g.Hosts.end(),
                      [](const TLedgerHost& a, const TLedgerHost& b) { return a.Address < b.Address; });
            // A joist's end on the ledger's face only touches this box.
            c->LedgerBoxes.Add({box.X0 - 1, box.Y0 - 1}, {box.X1 + 1, box.Y1 + 1});
            for (const TLedgerHost& h : g.Hosts) c->LedgersOf[h.Address].push_back(c->Ledgers.size());
            c->Ledgers.push_back(std::move(g));
        }
        c->LedgerBoxes.Build();
        for (int32_t i = 1; i <= m.Rooms.Count(); ++i) {
            const TRoomRec& r = m.Rooms[i];
            const TBox b = BoxOf(RecordPoints(r.Outline, std::clamp<int>(r.PointCount, 0, 39)));
            c->Rooms.Add({b.X0, b.Y0}, {b.X1, b.Y1});
        }
        c->Rooms.Build();
        for (int32_t i = 0; i < m.Lists.AdjstFace.Count(); ++i) {
            const TAdjstFace& a = m.Lists.AdjstFace.GetItem(i);
            AddPointsBox(c->AdjustmentFaces, a.Vertices.data(), std::clamp<int>(a.VertexCount, 0, 40));
        }
        c->AdjustmentFaces.Build();
        for (int32_t i = 0; i < m.Lists.FlplBeamLoad.Count(); ++i) {
            const std::vector<TPoint2D> corners = FloorBeamLoadCorners(m.Lists.FlplBeamLoad.GetItem(i));
            AddPointsBox(c->BeamLoads, corners.data(), static_cast<int>(corners.size()));
        }
        c->BeamLoads.Build();
        Run.Partners = std::move(c);
    }
    return *Run.Partners;
}

// The partners whose plan outline comes near the member's: nothing farther
// can touch it.
template <class F>
void EachNearPartner(TSectionRunContext& Run, const TDSantei& D, const TPlanRing& Own, F&& Visit) {
    const TSectionPartnerCache& c = PartnersOf(Run);
    const TBox own = BoxOf(Own);
    std::vector<int32_t> near;
    c.Grid.Query({own.X0, own.Y0}, {own.X1, own.Y1}, near);
    for (int32_t k : near) {
        const size_t i = static_cast<size_t>(k);
        const TPartner& p = c.Items[i];
        if (p.OfsIndex == D.OfsIndex) continue;
        if (!own.Near(c.Boxes[i], PartnerMargin(p))) continue;
        Visit(p);
    }
}

TSurface SurfaceOf(const TOrientedMember& M) {
    // The rectangle of the member lifted to its bottom along its line.
    TSurface s;
    s.Ring = LineMemberRing(M.S, M.E, M.Info.W);
    const double len = PlanDistance(M.S, M.E);
    for (const TPoint2D& p : s.Ring) {
        const double t = len > 0 ? AlongLine(M.S, M.E, p) / len : 0;
        s.Heights.push_back(M.Info.ZBotS + t * (M.Info.ZBotE - M.Info.ZBotS));
    }
    return s;
}

// Where the point's foot lies along the member, mm, clamped to 0..L.
double PosOn(const TOrientedMember& M, const TPoint2D& P, double L) {
    return std::clamp(AlongLine(M.S, M.E, P) / 100, 0.0, L);
}

// The smallest and largest distance along the member of the points of a face.
void FaceRangeAlongMember(const TPlanRing& Face, const TOrientedMember& M, double& Lo, double& Hi) {
    Lo = Hi = 0;
    for (size_t i = 0; i < Face.size(); ++i) {
        const double t = AlongLine(M.S, M.E, Face[i]) / 100;
        if (i == 0) Lo = Hi = t;
        Lo = std::min(Lo, t), Hi = std::max(Hi, t);
    }
}

// The foot of P on the line of the edge A-B lies less than Reach beyond
// either end, as the joint relations of the members read it: a member whose
// side is flush with the edge's end only touches its corner.
bool WithinEdge(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double Reach) {
    const double t = AlongLine(A, B, P);
    return t > -Reach + kEps && t < PlanDistance(A, B) + Reach - kEps;
}

// The point lies on the edge A-B (on its line) within Reach beyond its ends.
bool OnEdge(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double Reach) {
    return std::fabs(SideOfLine(A, B, P)) < kEps && WithinEdge(A, B, P, Reach);
}

// Which end of the line S-E meets the side A-B of a post footprint about
// Centre: 0 the start, 1 the end, -1 neither. An end on the side's line
// within Reach beyond its corners meets it; a line running through the
// side, both feet within those bounds, meets it with the end that reaches
// into the footprint. So does an end short of the side, the line leaving
// the post, while the gap is less than the side's distance from the
// centre: the member was cut at the face of a post that stood where its
// line still ends inside the footprint, and the post since moved by less
// than that (a designer's millimetre off the axis is the same frame). A
// wall ends short of a post by the wall's own reach instead (ShortOf off).
int SideHit(const TPoint2D& A, const TPoint2D& B, const TPoint2D& Centre, const TPoint2D& S, const TPoint2D& E,
            double Reach, bool ShortOf = true) {
    if (OnEdge(A, B, S, Reach)) return 0;
    if (OnEdge(A, B, E, Reach)) return 1;
    auto within = [&](const TPoint2D& P) { return WithinEdge(A, B, P, Reach); };
    const double ss = SideOfLine(A, B, S), se = SideOfLine(A, B, E);
    const double sc = SideOfLine(A, B, Centre);
    if (within(S) && within(E) && ((ss < 0 && se > 0) || (ss > 0 && se < 0))) return (ss < 0) == (sc < 0) ? 0 : 1;
    if (ShortOf && within(S) && EndCutShortOfSide(A, B, Centre, S, E)) return 0;
    if (ShortOf && within(E) && EndCutShortOfSide(A, B, Centre, E, S)) return 1;
    return -1;
}

// Which end of a wall S-E ends short of a post's ring, as the wall quantity
// and the outline take a wall end on to a post: the ring within half the
// wall's thickness (Reach) beyond the end along the wall; the ring's side
// in Side.
int WallEndShortOfRing(const TPlanRing& Ring, const TPoint2D& S, const TPoint2D& E, double Reach, int& Side) {
    std::array<TPoint2D, 5> closed{};
    for (size_t k = 0; k < 4 && k < Ring.size(); ++k) closed[k] = Ring[k];
    closed[4] = closed[0];
    double gap = 0;
    if ((Side = RingSideWithinReachBeyondEnd(E, S, closed, Reach, gap)) >= 0) return 0;
    if ((Side = RingSideWithinReachBeyondEnd(S, E, closed, Reach, gap)) >= 0) return 1;
    return -1;
}

// SideHit of the line S-E against the sides of a post, the side by the
// plan's compass (0 south, 1 east, 2 north, 3 west) in Side. The post as it
// lies square to the plan is asked first, as at 0 degrees, then its own
// turned edges: a member meets a post by its own direction, not by the
// post's angle.
int PostSideHit(const TBuzaiInfoRec& Post, const TPoint2D& S, const TPoint2D& E, double Reach, int& Side,
                bool Wall = false) {
    const TPlanRing square = PostSquareRing(Post.P1, Post.W, Post.H, Post.Angle);
    for (int s = 0; s < 4; ++s) {
        const int end = SideHit(square[static_cast<size_t>(s)], square[static_cast<size_t>((s + 1) % 4)], Post.P1, S,
                                E, Reach, !Wall);
        if (end < 0) continue;
        Side = s;
        return end;
    }
    const TPlanRing Ring = PostRing(Post.P1, Post.W, Post.H, Post.Angle);
    for (int s = 0; s < 4; ++s) {
        const int end =
            SideHit(Ring[static_cast<size_t>(s)], Ring[static_cast<size_t>((s + 1) % 4)], Post.P1, S, E, Reach, !Wall);
        if (end < 0) continue;
        Side = static_cast<int>(PostFaceOfEdge(s, Post.Angle));
        return end;
    }
    if (!Wall) return -1;
    if (const int end = WallEndShortOfRing(square, S, E, Reach, Side); end >= 0) return end;
    int edge = 0;
    const int end = WallEndShortOfRing(Ring, S, E, Reach, edge);
    if (end >= 0) Side = static_cast<int>(PostFaceOfEdge(edge, Post.Angle));
    return end;
}

uint8_t JointCodeOf(const BuildingModel& Building, Integer JointNo) {
    TKanaRec k{};
    CopyKanaRec(Building, JointNo, k);
    return k.Code;
}

bool StrictOverlap(double Lo1, double Hi1, double Lo2, double Hi2) { return Lo1 < Hi2 && Lo2 < Hi1; }

void VerticalConnections(TSectionRunContext& Run, TDSantei& D, const TOrientedMember& Own) {
    const TBuzaiInfoRec& o = Own.Info;
    // What the post stands on and what rests on it, at any angle as at 0.
    const TPlanRing F = PostSquareRing(o.P1, o.W, o.H, o.Angle);
    const double foot = Own.Foot(), head = Own.Head(), L = D.Length;
    // A foundation post stands on the mat foundations its footprint overlaps.
    if (o.Kind == kKindKisoTuka) {
        const BuildingModel& m = Run.Building;
        for (int32_t i = 1; i <= m.BetaKiso.Count(); ++i) {
            const TBetaKisoRec& b = m.BetaKiso[i];
            const TPoint2D p = b.P1, q = b.P2;  // copies: the record is packed
            const double x0 = std::min(p.X, q.X), x1 = std::max(p.X, q.X);
            const double y0 = std::min(p.Y, q.Y), y1 = std::max(p.Y, q.Y);
            if (OutlinesOverlap(F, TPlanRing{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}))
                AddPoint(D, OfsAddress(kBaseBetaKiso, i), fTop, fBottom, dOut, 0);
        }
    }
    // A column stands on the strip foundations under its footprint: the
    // foundation's top (Dg, above ground level 0) at its foot, or its foot
    // within the foundation's height (Df up to Dg).
    if (o.Kind == kKindColumn) {
        const TList_Kiso& strips = Run.Building.Lists.Kiso;
        for (int32_t i = 0; i < strips.Count(); ++i) {
            const TKiso& k = strips.GetItem(i);
            if (!OutlinesOverlap(F, LineMemberRing({k.StartX, k.StartY}, {k.EndX, k.EndY}, k.StemWidth))) continue;
            if (Eq(k.Dg, foot) || (Le(k.Df, foot) && Lt(foot, k.Dg)))
                AddPoint(D, OfsAddress(kBaseKiso, i + 1), fTop, fBottom, dOut, 0);
        }
    }
    EachNearPartner(Run, D, F, [&](const TPartner& p) {
        const int32_t ofs = p.OfsIndex;
        const TBuzaiInfoRec& q = p.M.Info;
        if (p.M.Class == TMemberClass::Vertical) {
            if (!OutlinesOverlap(F, p.Outline)) return;
            if (Eq(q.ZTopE, foot)) AddPoint(D, ofs, fTop, fBottom, dOut, 0);
            else if (Eq(q.ZTopS, head)) AddPoint(D, ofs, fBottom, fTop, dIn, L);
            return;
        }
        if (p.M.Class == TMemberClass::Inclined) {
            TPlanRing region;
            if (FaceContactRegion(SurfaceOf(p.M), F, head, q.Length, region) && !region.empty())
                AddPoint(D, ofs, fBottom, fTop, dIn, L);
            return;
        }
        int rule = 0;
        if (Eq(p.EndTop, foot)) rule = 1;
        else if (Eq(p.Bottom, head) || (Lt(p.Bottom, head) && Le(head, p.Top))) rule = 2;
        else if (Le(p.Bottom, foot) && Lt(foot, p.Top)) rule = 1;
        if (rule != 0 && LineRestsOnPost(p.M.S, p.M.E, q.W, F, o.W, o.H, PostEndFlush(foot, head, p.Bottom, p.EndTop, kEps))) {
            if (rule == 1) AddPoint(D, ofs, fTop, fBottom, p.Wall ? dIn : dOut, 0);
            else AddPoint(D, ofs, fBottom, fTop, dIn, L);
            return;
        }
        // Otherwise (no height rule, or one whose outlines do not overlap: a
        // member butting a post whose head is flush with its top) a line
        // member butting against a side of the post.
        if (!StrictOverlap(p.Bottom, p.EndTop, foot, head)) return;
        int side = 0;
        const int end = PostSideHit(o, p.M.S, p.M.E, q.W / 2, side, p.Wall);
        if (end >= 0)
            AddPoint(D, ofs, end == 0 ? fStart : fEnd, static_cast<uint8_t>(fSide0 + side), dIn,
                     std::min(L, (p.EndTop - foot) / 100));
    });
}

// The top height of a line member over a plan point, along its line.
double TopHeightAt(const TOrientedMember& M, const TPoint2D& P) {
    const double len = PlanDistance(M.Info.P1, M.Info.P2);
    const double t = len > 0 ? AlongLine(M.Info.P1, M.Info.P2, P) / len : 0;
    return M.Info.ZTopS + t * (M.Info.ZTopE - M.Info.ZTopS);
}

// A rafter whose end rests across another inclined member (a hip or valley
// rafter): the lines cross at one of the rafter's ends, on both members,
// the tops there lie within the rafter's depth and the outlines meet.
void RafterEndOnMember(TDSantei& D, const TOrientedMember& Own, const TPartner& P) {
    TPoint2D x;
    if (!LinesCross(Own.S, Own.E, P.M.S, P.M.E, x)) return;
    auto onSegment = [](const TPoint2D& a, const TPoint2D& b, const TPoint2D& q) {
        const double t = AlongLine(a, b, q);
        return std::fabs(SideOfLine(a, b, q)) < kEps && t >= -kEps && t <= PlanDistance(a, b) + kEps;
    };
    if (!onSegment(Own.S, Own.E, x) || !onSegment(P.M.S, P.M.E, x)) return;
    if (std::fabs(TopHeightAt(Own, x) - TopHeightAt(P.M, x)) >= Own.Info.H) return;
    if (ClipRingByConvex(LineMemberRing(Own.S, Own.E, Own.Info.W), LineMemberRing(P.M.S, P.M.E, P.M.Info.W)).empty())
        return;
    // The partner's side is the one the rafter's other end lies on.
    auto side = [&](const TPoint2D& other) { return SideOfLine(P.M.S, P.M.E, other) > 0 ? fLeft : fRight; };
    if (PlanDistance(x, Own.S) < kEps) AddPoint(D, P.OfsIndex, side(Own.E), fStart, dOut, 0);
    else if (PlanDistance(x, Own.E) < kEps) AddPoint(D, P.OfsIndex, side(Own.S), fEnd, dOut, D.Length);
}

// The plan part two surfaces share where they lie within Reach of each
// other (heights compared at its centroid).
bool SurfacesMeet(const TSurface& A, const TSurface& B, double Reach, TPlanRing& Region) {
    Region = ClipRingByConvex(A.Ring, B.Ring);
    if (Region.empty()) return false;
    const TPoint2D c = RingCentroid(Region);
    return std::fabs(A.HeightAt(c) - B.HeightAt(c)) <= Reach + kEps && RingArea(Region) >= 0.25;
}

// Roof faces resting on a rafter, hip, valley or rafter beam of their
// storey, and the soffit boards hanging from it.
void InclinedRoofConnections(const BuildingModel& Building, TDSantei& D, const TOrientedMember& Own,
                             const TSurface& S) {
    const BuildingModel& m = Building;
    double lo, hi;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Layer != 1 || f.Floor != Own.Info.FloorS) continue;
        const TPlanRing piece = ClipRingByConvex(RoofFaceRing(f), S.Ring);
        if (piece.empty()) continue;
        FaceRangeAlongMember(piece, Own, lo, hi);
        Add(D, OfsAddress(kBaseRoofFace, i), fBottom, fTop, dIn, 1, lo, hi);
    }
    const TList_Nktn& soffits = m.Lists.Nktn;
    for (int32_t i = 0; i < soffits.Count(); ++i) {
        const TNktn& s = soffits.GetItem(i);
        if (s.Storey != Own.Info.FloorS) continue;
        const int32_t fi = SoffitRoofFace(m, s);
        if (fi <= 0) continue;
        const TRoofFaceRec f = m.RoofFaces[fi];
        for (int32_t b = 0; b < s.Faces.Count(); ++b) {
            const TPlanRing ring = SoffitBoardRing(s, b);
            if (ring.size() < 3) continue;
            TPlanRing region;
            if (!SurfacesMeet(RoofFaceSurface(m, f, ring), S, Own.Info.H, region)) continue;
            FaceRangeAlongMember(region, Own, lo, hi);
            Add(D, OfsAddress(kBaseNktn, i + 1), fTop, fBottom, dIn, 1, lo, hi);
        }
    }
}

// Roof faces whose underside meets the top of a line member within its
// depth and the roof body's thicknesses, and soffit boards lying on it.
void HorizontalRoofConnections(const BuildingModel& Building, TDSantei& D, const TOrientedMember& Own,
                               const TPlanRing& O) {
    const BuildingModel& m = Building;
    const double T = Own.Info.ZTopS, H = Own.Info.H;
    double lo, hi;
    TPlanRing region;
    for (int32_t i = 1; i <= m.RoofFaces.Count(); ++i) {
        const TRoofFaceRec f = m.RoofFaces[i];
        if (f.Layer != 1) continue;
        const int32_t u = FindRoofFace(m, 2, f.FaceNo);
        if (u <= 0) continue;
        const TRoofFaceRec under = m.RoofFaces[u];
        double reach = H;
        const int32_t body = FindRoofBody(m, under.RoofBodyID);
        if (body > 0) {
            const TRoofBodyRec& r = m.RoofBodies[body];
            reach += r.TopThickness + r.BottomThickness;
        }
        if (!FaceContactRegion(RoofFaceSurface(m, under, RoofFaceRing(under)), O, T, reach, region)) continue;
        FaceRangeAlongMember(region, Own, lo, hi);
        Add(D, OfsAddress(kBaseRoofFace, i), fBottom, fTop, dIn, 1, lo, hi);
    }
    const TList_Nktn& soffits = m.Lists.Nktn;
    for (int32_t i = 0; i < soffits.Count(); ++i) {
        const TNktn& s = soffits.GetItem(i);
        const int32_t fi = SoffitRoofFace(m, s);
        if (fi <= 0) continue;
        const TRoofFaceRec f = m.RoofFaces[fi];
        for (int32_t b = 0; b < s.Faces.Count(); ++b) {
            const TPlanRing ring = SoffitBoardRing(s, b);
            if (ring.size() < 3 || !FaceContactRegion(RoofFaceSurface(m, f, ring), O, T, H, region)) continue;
            FaceRangeAlongMember(region, Own, lo, hi);
            Add(D, OfsAddress(kBaseNktn, i + 1), fBottom, fTop, dIn, 1, lo, hi);
        }
    }
}

void InclinedConnections(TSectionRunContext& Run, TDSantei& D, const TOrientedMember& Own) {
    const TSurface S = SurfaceOf(Own);
    const double L = D.Length;
    EachNearPartner(Run, D, S.Ring, [&](const TPartner& p) {
        const int32_t ofs = p.OfsIndex;
        const TBuzaiInfoRec& q = p.M.Info;
        TPlanRing region;
        if (p.M.Class == TMemberClass::Vertical) {
            if (q.Kind == kKindKisoTuka) return;
            if (FaceContactRegion(S, p.Outline, q.ZTopE, Own.Info.Length, region) && !region.empty())
                AddPoint(D, ofs, fTop, fBottom, dOut, std::clamp(AlongLine(Own.S, Own.E, q.P1) / 100, 0.0, L));
            return;
        }
        if (p.M.Class == TMemberClass::Inclined) {
            // Collinear in the same direction and meeting end to end: drawn a
            // hair off, both its ends within half the narrower width of our
            // line, and its end within that of ours.
            const double narrower = std::min(std::fabs(Own.Info.W), std::fabs(q.W));
            const double reach = AlongAxisReach(narrower), endReach = HalfWidthReach(narrower);
            const bool sameWay =
                (Own.E.X - Own.S.X) * (p.M.E.X - p.M.S.X) + (Own.E.Y - Own.S.Y) * (p.M.E.Y - p.M.S.Y) > 0;
            auto same = [&](const TPoint2D& a, const TPoint2D& b) {
                return LessEqEps(PlanDistance(a, b), endReach, kEps);
            };
            if (!sameWay || !LessEqEps(std::fabs(SideOfLine(Own.S, Own.E, p.M.S)), reach, kEps) ||
                !LessEqEps(std::fabs(SideOfLine(Own.S, Own.E, p.M.E)), reach, kEps)) {
                if (Own.Info.Kind == kKindTaru) RafterEndOnMember(D, Own, p);
                return;
            }
            if (same(p.M.S, Own.S)) AddPoint(D, ofs, fStart, fStart, dOut, 0);
            else if (same(p.M.E, Own.S)) AddPoint(D, ofs, fEnd, fStart, dOut, 0);
            else if (same(p.M.S, Own.E)) AddPoint(D, ofs, fStart, fEnd, dOut, L);
            else if (same(p.M.E, Own.E)) AddPoint(D, ofs, fEnd, fEnd, dOut, L);
            return;
        }
        TPoint2D x;
        if (FaceContactRegion(S, p.Outline, p.Top, Own.Info.Length, region) && !region.empty() &&
            LinesCross(Own.S, Own.E, p.M.S, p.M.E, x))
            AddPoint(D, ofs, fTop, fBottom, dOut, std::clamp(AlongLine(Own.S, Own.E, x) / 100, 0.0, L));
    });
    InclinedRoofConnections(Run.Building, D, Own, S);
}

// Which of two crossing members frames into the other by where their ends
// lie: 1 the partner into Own, 2 Own into the partner, 0 neither (a
// corner, or an end at the other's end point that a post carries). The
// face steps below ask the same two tests in the same order; here an end
// on a face counts as one inside, since the face steps, not reached once
// the heights have a rule, would have it meet that face.
int FramingInto(const BuildingModel& Building, const TOrientedMember& Own, int32_t OwnOfs,
                const TOrientedMember& Partner, int32_t PartnerOfs) {
    constexpr bool onFaces = true;
    constexpr TEndReach faces{.OnFaces = onFaces};
    const double w = Own.Info.W, pw = Partner.Info.W;
    if (SecondsEndInside(Own.S, Own.E, w, Partner.S, Partner.E, pw, faces).End >= 0) return 1;
    if (SecondsEndInside(Partner.S, Partner.E, pw, Own.S, Own.E, w, faces).End >= 0) return 2;
    if (SecondsEndAtFirstsEnd(Building, PartnerOfs, Own.S, Own.E, w, Partner.S, Partner.E, pw, onFaces).End >= 0)
        return 1;
    if (SecondsEndAtFirstsEnd(Building, OwnOfs, Partner.S, Partner.E, pw, Own.S, Own.E, w, onFaces).End >= 0) return 2;
    return 0;
}

// Two crossing beams whose ends meet where no post carries either: each
// end lies less than the other's half width from the crossing of their
// centre lines, so a hair along or across, or either record order, reads
// the same joint. Which of the two carries the other is the load
// directions' to decide, by where each is supported (an end at a
// cantilever's free tip rests on the tip: the girder there stands on its
// posts, the beam's end on nothing). OwnEnd, TheirEnd: 0 start, 1 end.
bool EndsMeetAtACorner(const BuildingModel& Building, const TOrientedMember& Own, int32_t OwnOfs,
                       const TOrientedMember& Partner, int32_t PartnerOfs, int& OwnEnd, int& TheirEnd) {
    if (Own.Info.Kind != kKindBeam || Partner.Info.Kind != kKindBeam) return false;
    TPoint2D x;
    if (!LinesCross(Own.S, Own.E, Partner.S, Partner.E, x)) return false;
    const TPoint2D* own[2] = {&Own.S, &Own.E};
    const TPoint2D* theirs[2] = {&Partner.S, &Partner.E};
    double best = 0;
    OwnEnd = TheirEnd = -1;
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            const double da = PlanDistance(*own[a], x), db = PlanDistance(*theirs[b], x);
            if (!(da < Partner.Info.W / 2 - kEps && db < Own.Info.W / 2 - kEps)) continue;
            if (OwnEnd < 0 || da + db < best) best = da + db, OwnEnd = a, TheirEnd = b;
        }
    if (OwnEnd < 0) return false;
    return !PostCarriesEnd(Building, OwnOfs, *own[OwnEnd]) && !PostCarriesEnd(Building, PartnerOfs, *theirs[TheirEnd]);
}

// The side of the line member (右 or 左) that faces P.
uint8_t SideFacing(const TOrientedMember& M, const TPoint2D& P) { return SideOfLine(M.S, M.E, P) > 0 ? fLeft : fRight; }

// The foot of P on the line A->B lies strictly between A and B.
bool EndFootInside(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P) {
    const double t = AlongLine(A, B, P);
    return t > kEps && t < PlanDistance(A, B) - kEps;
}

// The bottom of the first line member of the run (the beam included) whose
// end top is the beam's and whose start or end is the beam's end point; the
// beam's own bottom when none is. Posts have no bottom of that kind.
double EndPartnerBottomHeight(TSectionRunContext& Run, const TOrientedMember& Beam, bool AtStart) {
    const TPoint2D& end = AtStart ? Beam.S : Beam.E;
    auto same = [](const TPoint2D& a, const TPoint2D& b) { return PlanDistance(a, b) < kEps; };
    for (const TPartner& p : PartnersOf(Run).Items) {
        if (p.M.Class == TMemberClass::Vertical || p.Wall) continue;
        if (!Eq(p.M.Info.ZTopE, Beam.Info.ZTopE)) continue;
        if (same(p.M.S, end) || same(p.M.E, end)) return p.M.Info.ZBotS;
    }
    return Beam.Info.ZBotS;
}

// Nothing of the ring remains once the pieces are taken off (pieces are
// taken as not overlapping one another).
// True when one edge of the convex ring has every point well outside it, so
// ClipRingByConvex of the points by the ring leaves nothing: every point it
// makes lies between two points, outside that edge as well. The margin is
// far above the rounding of the crossings and of the test.
class TConvexApart {
public:
    explicit TConvexApart(const TPlanRing& Convex) : fRing(Convex), fOrient(RingSignedArea(Convex) < 0 ? -1.0 : 1.0) {
        for (const TPoint2D& p : Convex) fSize = std::max({fSize, std::fabs(p.X), std::fabs(p.Y)});
    }
    template <class Points>
    bool Apart(const Points& P, int Count) const {
        if (fRing.size() < 3 || Count <= 0) return false;
        double size = fSize;
        for (int i = 0; i < Count; ++i) {
            const TPoint2D q = P[static_cast<size_t>(i)];
            size = std::max({size, std::fabs(q.X), std::fabs(q.Y)});
        }
        if (!std::isfinite(size)) return false;
        const double margin = 1e-9 * (size + 1) * (size + 1);
        for (size_t e = 0; e < fRing.size(); ++e) {
            const TPoint2D &a = fRing[e], &b = fRing[(e + 1) % fRing.size()];
            bool outside = true;
            for (int i = 0; i < Count && outside; ++i) {
                const TPoint2D q = P[static_cast<size_t>(i)];
                outside = fOrient * ((b.X - a.X) * (q.Y - a.Y) - (b.Y - a.Y) * (q.X - a.X)) < -margin;
            }
            if (outside) return true;
        }
        return false;
    }

private:
    const TPlanRing& fRing;
    double fOrient, fSize = 0;
};

bool WhollyCovered(const TPlanRing& Ring, const std::vector<TPlanRing>& Pieces) {
    double covered = 0;
    for (const TPlanRing& p : Pieces) covered += RingArea(ClipRingByConvex(p, Ring));
    return covered >= RingArea(Ring) - 1;
}

// The joist's end P lies on the ledger: in plan on its outline (its faces
// and end points included), the joist crossing it, their depths meeting.
bool JoistEndOnLedger(const TLedgerOnHost& G, const TOrientedMember& Joist, const TPoint2D& P) {
    TPoint2D x;
    if (!LinesCross(Joist.S, Joist.E, G.M.S, G.M.E, x) ||
        !EndInsideLineOutline(G.M.S, G.M.E, G.M.Info.W, P, {.AtEnds = true, .OnFaces = true}))
        return false;
    return DepthsMeet(G.M.Info, Joist.Info);
}

// The member of the ledger a joist's end P rests on: the one it runs along
// there, else the nearest along it (the ledger running on past its end).
const TLedgerHost& HostAt(const TSectionPartnerCache& C, const TLedgerOnHost& G, const TPoint2D& P) {
    const TLedgerHost* best = &G.Hosts.front();
    double nearest = std::numeric_limits<double>::infinity();
    for (const TLedgerHost& h : G.Hosts) {
        const TOrientedMember& m = C.Items[h.Item].M;
        const double t = AlongLine(m.S, m.E, P), len = PlanDistance(m.S, m.E);
        const double off = t < 0 ? -t : t > len ? t - len : 0;
        if (off < nearest - kEps) nearest = off, best = &h;
    }
    return *best;
}

bool ConnectedTo(const TDSantei& D, int32_t Partner) {
    for (int32_t i = 0; i < D.Connects.Count(); ++i)
        if (D.Connects.GetItem(i)->TargetOfsIndex == Partner) return true;
    return false;
}

// A joist ending on a ledger rests on the sill, sleeper or beam the ledger
// is fixed to at the joist's end, as a joist framing into that member's
// side does; a ledger fixed to no checked member carries nothing.
void LedgerConnections(TSectionRunContext& Run, TDSantei& D, const TOrientedMember& Own) {
    const TSectionPartnerCache& c = PartnersOf(Run);
    const double L = D.Length;
    std::vector<int32_t> near;
    if (Own.Info.Kind == kKindJoist) {
        const TBox box = BoxOf(LineMemberRing(Own.S, Own.E, Own.Info.W));
        c.LedgerBoxes.Query({box.X0, box.Y0}, {box.X1, box.Y1}, near);
        for (const int32_t k : near) {
            const TLedgerOnHost& g = c.Ledgers[static_cast<size_t>(k)];
            const TPoint2D* ends[2] = {&Own.S, &Own.E};
            for (int e = 0; e < 2; ++e) {
                if (!JoistEndOnLedger(g, Own, *ends[e])) continue;
                const TLedgerHost& h = HostAt(c, g, *ends[e]);
                if (ConnectedTo(D, h.Address)) continue;
                AddPoint(D, h.Address, SideFacing(c.Items[h.Item].M, *ends[1 - e]), e == 0 ? fStart : fEnd, dOut,
                         e == 0 ? 0 : L);
            }
        }
        return;
    }
    const auto mine = c.LedgersOf.find(D.OfsIndex);
    if (mine == c.LedgersOf.end()) return;
    for (const size_t l : mine->second) {
        const TLedgerOnHost& g = c.Ledgers[l];
        const TBox box = BoxOf(g.Outline);
        near.clear();
        c.Grid.Query({box.X0, box.Y0}, {box.X1, box.Y1}, near);
        for (const int32_t k : near) {
            const TPartner& p = c.Items[static_cast<size_t>(k)];
            if (p.M.Info.Kind != kKindJoist) continue;
            const TPoint2D* ends[2] = {&p.M.S, &p.M.E};
            for (int e = 0; e < 2; ++e) {
                if (!JoistEndOnLedger(g, p.M, *ends[e]) || ConnectedTo(D, p.OfsIndex)) continue;
                if (HostAt(c, g, *ends[e]).Address != D.OfsIndex) continue;
                AddPoint(D, p.OfsIndex, e == 0 ? fStart : fEnd, SideFacing(Own, *ends[1 - e]), dIn,
                         PosOn(Own, *ends[e], L));
            }
        }
    }
}

// Where a line member's end would lie drawn to the face of a post it was cut
// short of (the rule of SideHit: the gap less than the face's distance from
// the post's centre, the line leaving the post), the post's height meeting
// the end's; the end itself when it is short of none. An end a little short
// of a thicker post's face meets what it would meet drawn to the face.
TPoint2D EndAtPostFace(TSectionRunContext& Run, const TOrientedMember& M, int32_t OfsIndex, bool AtStart) {
    const TPoint2D& P = AtStart ? M.S : M.E;
    const TPoint2D& Other = AtStart ? M.E : M.S;
    const double bottom = AtStart ? M.Info.ZBotS : M.Info.ZBotE, top = AtStart ? M.Info.ZTopS : M.Info.ZTopE;
    const TSectionPartnerCache& c = PartnersOf(Run);
    std::vector<int32_t> near;
    c.Grid.Query(P, P, near);
    for (const int32_t k : near) {
        const TPartner& post = c.Items[static_cast<size_t>(k)];
        if (post.OfsIndex == OfsIndex || post.M.Class != TMemberClass::Vertical) continue;
        const TBuzaiInfoRec& q = post.M.Info;
        if (!Le(q.ZTopS, top) || !Le(bottom, q.ZTopE)) continue;
        const TPlanRing& square = post.Outline;
        for (size_t s = 0; s < square.size(); ++s) {
            const TPoint2D &a = square[s], &b = square[(s + 1) % square.size()];
            if (!WithinEdge(a, b, P, M.Info.W / 2) || !EndCutShortOfSide(a, b, q.P1, P, Other)) continue;
            const double gap = SideOfLine(a, b, P), other = SideOfLine(a, b, Other);
            const double t = gap / (other - gap);
            return {P.X + (P.X - Other.X) * t, P.Y + (P.Y - Other.Y) * t};
        }
    }
    return P;
}

void HorizontalConnections(TSectionRunContext& Run, TDSantei& D, const TOrientedMember& Own) {
    const TBuzaiInfoRec& o = Own.Info;
    const TPlanRing O = LineMemberRing(Own.S, Own.E, o.W);
    const double B = o.ZBotS, T = o.ZTopS, L = D.Length;
    std::vector<TPlanRing> onTop, underBottom;
    const TPoint2D ownFaces[2] = {EndAtPostFace(Run, Own, D.OfsIndex, true), EndAtPostFace(Run, Own, D.OfsIndex, false)};
    EachNearPartner(Run, D, O, [&](const TPartner& p) {
        const int32_t ofs = p.OfsIndex;
        const TBuzaiInfoRec& q = p.M.Info;
        if (p.M.Class == TMemberClass::Vertical) {
            const double head = q.ZTopE, foot = q.ZTopS;
            if (Eq(foot, T)) onTop.push_back(p.Outline);
            if (Eq(head, B)) underBottom.push_back(p.Outline);
            int rule = 0;
            if (Eq(head, B)) rule = 1;
            else if (Eq(foot, T)) rule = 2;
            else if (Lt(B, head) && Le(head, T)) rule = 1;
            else if (Le(B, foot) && Lt(foot, T)) rule = 2;
            if (rule != 0 && LineRestsOnPost(Own.S, Own.E, o.W, p.Outline, q.W, q.H, PostEndFlush(foot, head, B, T, kEps))) {
                const double at = PosOn(Own, q.P1, L);
                if (rule == 1) AddPoint(D, ofs, fTop, fBottom, dOut, at);
                else AddPoint(D, ofs, fBottom, fTop, dIn, at);
                return;
            }
            // Otherwise, the height ranges overlapping, the member's end
            // butting a side of the post rests on it.
            if (!StrictOverlap(B, T, foot, head)) return;
            int side = 0;
            const int end = PostSideHit(q, Own.S, Own.E, o.W / 2, side);
            if (end >= 0)
                AddPoint(D, ofs, static_cast<uint8_t>(fSide0 + side), end == 0 ? fStart : fEnd, dOut, end == 0 ? 0 : L);
            return;
        }
        TPoint2D x;
        bool cross = LinesCross(Own.S, Own.E, p.M.S, p.M.E, x);
        if (p.M.Class == TMemberClass::Inclined) {
            TPlanRing region;
            if (FaceContactRegion(SurfaceOf(p.M), O, T, q.Length, region) && !region.empty() && cross)
                AddPoint(D, ofs, fBottom, fTop, dIn, std::min(L, std::max(0.0, AlongLine(Own.S, Own.E, x) / 100)));
            return;
        }
        // A wall or member a hair off parallel, within half the narrower
        // width of our line, rests along it as drawn square.
        if (cross && MembersLieAlong(Own.S, Own.E, o.W, p.M.S, p.M.E, q.W)) cross = false;
        if (!p.Wall) {
            if (Eq(p.Bottom, T)) onTop.push_back(p.Outline);
            if (Eq(p.Top, B)) underBottom.push_back(p.Outline);
        }
        int rule = 0;
        const bool overlap = OutlinesOverlap(p.Outline, O);
        // A member whose top lies within this one's depth carries it only when
        // it reaches below this one's bottom: one held wholly within the depth
        // (a joist let in below a beam's top) hangs on this member instead.
        if (Le(B, p.Top) && Lt(p.Top, T) && (p.Wall || Lt(p.Bottom, B)) && overlap) rule = 1;
        else if (Lt(B, p.Bottom) && Le(p.Bottom, T) && overlap) rule = 2;
        else if (o.Kind == kKindBeam && p.Wall && overlap) {
            // A beam whose end sits over the wall rests on it at the bottom
            // of the member meeting it at that end.
            double he = 0;
            if (EndFootInside(p.M.S, p.M.E, Own.S)) {
                he = EndPartnerBottomHeight(Run, Own, true);
                rule = 3;
            } else if (EndFootInside(p.M.S, p.M.E, Own.E)) {
                he = EndPartnerBottomHeight(Run, Own, false);
                rule = 3;
            }
            if (rule == 3 && !Eq(p.Top, he)) rule = 0;
        }
        // Where one member's end lies on the other in plan, within its depth,
        // the one framing in rests on the one it frames into whatever their
        // depths (a deep joist hung a little below the beam tops reaches below
        // their soffits); the heights decide for members that cross or lap,
        // and for one laid on or under another's end.
        int cornerOwn = -1, cornerTheirs = -1;
        const bool corner = !p.Wall && cross && StrictOverlap(B, T, p.Bottom, p.Top) &&
                            EndsMeetAtACorner(Run.Building, Own, D.OfsIndex, p.M, ofs, cornerOwn, cornerTheirs);
        if (corner) rule = 0;
        if (!corner && !p.Wall && cross && (rule == 1 || rule == 2) && StrictOverlap(B, T, p.Bottom, p.Top)) {
            const int framing = FramingInto(Run.Building, Own, D.OfsIndex, p.M, ofs);
            if (framing == 1) rule = 2;
            else if (framing == 2) rule = 1;
        }
        if (rule != 0) {
            const uint8_t pf = rule == 2 ? fBottom : fTop, of = rule == 2 ? fTop : fBottom;
            const uint8_t dir = rule == 1 ? (p.Wall ? dIn : dOut) : dIn;
            if (!cross) {
                const double a = PosOn(Own, p.M.S, L), b = PosOn(Own, p.M.E, L);
                Add(D, ofs, pf, of, dir, 1, std::min(a, b), std::max(a, b));
            } else {
                AddPoint(D, ofs, pf, of, dir, PosOn(Own, x, L));
            }
            return;
        }
        if (p.Wall || !StrictOverlap(B, T, p.Bottom, p.Top)) return;
        if (corner) {
            // End face to end face where the ends meet, at the partner's end
            // along this one; an end lying at the other's end point while
            // the other's lies off this one frames in as read, else each
            // takes the other as resting on it until the directions settle.
            const TPoint2D& theirEnd = cornerTheirs == 0 ? p.M.S : p.M.E;
            uint8_t dir = dIn;
            if (SecondsEndInside(p.M.S, p.M.E, q.W, Own.S, Own.E, o.W, {.AtEnds = true, .OnFaces = true}).End >= 0 &&
                SecondsEndInside(Own.S, Own.E, o.W, p.M.S, p.M.E, q.W, {.AtEnds = true, .OnFaces = true}).End < 0)
                dir = dOut;
            AddPoint(D, ofs, cornerTheirs == 0 ? fStart : fEnd, cornerOwn == 0 ? fStart : fEnd, dir, PosOn(Own, theirEnd, L));
            return;
        }
        const bool bothSills = o.Kind == kKindSill && q.Kind == kKindSill;
        // (a) the partner's ends against this member's sides or end faces.
        const int edges[2] = {cross ? 0 : 1, cross ? 2 : 3};
        const uint8_t faces[2] = {static_cast<uint8_t>(cross ? fRight : fEnd), static_cast<uint8_t>(cross ? fLeft : fStart)};
        const TPoint2D* theirEnds[2] = {&p.M.S, &p.M.E};
        const Integer theirJoints[2] = {q.JointNoS, q.JointNoE};
        bool found = false;
        // An end lapping a side by less than a hair past its corner only
        // touches the corner, as the joint relations read it.
        const double reach = NarrowerQuarterReach(o.W, q.W);
        const double theirSpan = EndPastSideCornerReach(q.W, o.W), ownSpan = EndPastSideCornerReach(o.W, q.W);
        auto theirEndMeets = [&](int e, uint8_t ownFace) {
            const uint8_t code = JointCodeOf(Run.Building, theirJoints[e]);
            const uint8_t dir = bothSills ? dNone : (code == 3 || code == 33) ? dOut : dIn;
            AddPoint(D, ofs, e == 0 ? fStart : fEnd, ownFace, dir, PosOn(Own, *theirEnds[e], L));
            found = true;
        };
        for (int k = 0; k < 2 && !found; ++k) {
            const TPoint2D &a = O[static_cast<size_t>(edges[k])], &b = O[static_cast<size_t>((edges[k] + 1) % 4)];
            for (int e = 0; e < 2; ++e) {
                if (!OnEdge(a, b, *theirEnds[e], theirSpan)) continue;
                // Flush with our side at an L corner, running on through us:
                // our end frames into it instead, as the joint relations read it.
                if (cross && EndFlushAtCornerFace(Own.S, Own.E, p.M.S, p.M.E, q.W, e)) continue;
                theirEndMeets(e, faces[k]);
                break;
            }
        }
        const TPoint2D* ends[2] = {&Own.S, &Own.E};
        const Integer joints[2] = {o.JointNoS, o.JointNoE};
        auto ownEndMeets = [&](int e, uint8_t partnerFace) {
            const uint8_t code = JointCodeOf(Run.Building, joints[e]);
            const uint8_t dir = bothSills ? dNone : (code == 3 || code == 33) ? dIn : dOut;
            AddPoint(D, ofs, partnerFace, e == 0 ? fStart : fEnd, dir, e == 0 ? 0 : L);
            found = true;
        };
        // An end lying inside this member's outline rests on it as one
        // against its side does, on the side it comes from, as the joint
        // relations read it (so also the other way below).
        if (const TEndInside in = cross ? SecondsEndInside(Own.S, Own.E, o.W, p.M.S, p.M.E, q.W) : TEndInside{};
            !found && in.End >= 0)
            theirEndMeets(in.End, in.FromLeft ? fLeft : fRight);
        if (found) return;
        // (b) this member's ends against the partner's sides. Members along
        // each other meet only end face to end face: the near ends below.
        for (int e = 0; e < 2 && !found && cross; ++e)
            for (int k = 0; k < 2; ++k) {
                const int edge = k == 0 ? 0 : 2;
                const TPoint2D &a = p.Outline[static_cast<size_t>(edge)], &b = p.Outline[static_cast<size_t>(edge + 1)];
                if (!OnEdge(a, b, *ends[e], ownSpan)) continue;
                if (EndFlushAtCornerFace(p.M.S, p.M.E, Own.S, Own.E, o.W, e)) continue;
                ownEndMeets(e, k == 0 ? fRight : fLeft);
                break;
            }
        if (const TEndInside in = cross ? SecondsEndInside(p.M.S, p.M.E, q.W, Own.S, Own.E, o.W) : TEndInside{};
            !found && in.End >= 0)
            ownEndMeets(in.End, in.FromLeft ? fLeft : fRight);
        if (found) return;
        // An end at the other's end point, within its width, likewise,
        // unless the other's end lies on it too (a corner) or a post
        // carries it there.
        const BuildingModel& building = Run.Building;
        if (const TEndInside in = cross ? SecondsEndAtFirstsEnd(building, ofs, Own.S, Own.E, o.W, p.M.S, p.M.E, q.W)
                                        : TEndInside{};
            in.End >= 0)
            theirEndMeets(in.End, in.FromLeft ? fLeft : fRight);
        else if (const TEndInside at = cross ? SecondsEndAtFirstsEnd(building, D.OfsIndex, p.M.S, p.M.E, q.W, Own.S,
                                                                     Own.E, o.W)
                                             : TEndInside{};
                 at.End >= 0)
            ownEndMeets(at.End, at.FromLeft ? fLeft : fRight);
        // An end a designer drew a hair short of the side (or of the end
        // face of a member along this one) still meets it, as the joint
        // relations read it: within a quarter of the narrower width, and
        // only when nothing met exactly.
        // An end cut short of a post's face is measured from that face.
        // Of the ends that near, the nearest meets, as there: a hair turn
        // that brings the other's end within reach of this one's side past
        // its corner leaves this one's end on the other's side.
        double nearest = reach - kEps;
        int pickEnd = -1;
        bool pickTheirs = false;
        uint8_t pickFace = 0;
        auto offer = [&](const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double Half, bool Theirs, int E,
                         uint8_t Face) {
            const double d = std::fabs(SideOfLine(A, B, P));
            if (d < nearest && WithinEdge(A, B, P, Half)) nearest = d, pickEnd = E, pickTheirs = Theirs, pickFace = Face;
        };
        const TPoint2D theirFaces[2] = {EndAtPostFace(Run, p.M, ofs, true), EndAtPostFace(Run, p.M, ofs, false)};
        for (int k = 0; k < 2; ++k) {
            const TPoint2D &a = O[static_cast<size_t>(edges[k])], &b = O[static_cast<size_t>((edges[k] + 1) % 4)];
            for (int e = 0; e < 2; ++e) {
                offer(a, b, *theirEnds[e], theirSpan, true, e, faces[k]);
                if (cross) offer(a, b, theirFaces[e], theirSpan, true, e, faces[k]);
            }
        }
        for (int e = 0; e < 2 && cross; ++e)
            for (int k = 0; k < 2; ++k) {
                const int edge = k == 0 ? 0 : 2;
                const TPoint2D &a = p.Outline[static_cast<size_t>(edge)], &b = p.Outline[static_cast<size_t>(edge + 1)];
                offer(a, b, *ends[e], ownSpan, false, e, k == 0 ? fRight : fLeft);
                offer(a, b, ownFaces[e], ownSpan, false, e, k == 0 ? fRight : fLeft);
            }
        if (pickEnd >= 0 && pickTheirs) theirEndMeets(pickEnd, pickFace);
        else if (pickEnd >= 0) ownEndMeets(pickEnd, pickFace);
    });
    LedgerConnections(Run, D, Own);

    HorizontalRoofConnections(Run.Building, D, Own, O);
    const BuildingModel& m = Run.Building;
    const TConvexApart apart(O);
    // Pieces of a plan polygon on the top face, as incoming ranges.
    auto onTopFace = [&](const TPoint2D* points, int count, int32_t id, uint8_t partnerFace, uint8_t ownFace) {
        if (apart.Apart(points, count)) return;
        const TPlanRing piece = ClipRingByConvex(OpenRing(points, count), O);
        if (piece.empty()) return;
        double lo, hi;
        FaceRangeAlongMember(piece, Own, lo, hi);
        Add(D, id, partnerFace, ownFace, dIn, 1, lo, hi);
    };
    // Clipped by the member's ring, a face whose box lies clear of the
    // ring's leaves nothing: the clip's points lie in both boxes.
    const TBox ownBox = BoxOf(O);
    const TSectionPartnerCache& near = PartnersOf(Run);
    std::vector<int32_t> found;
    auto nearOwn = [&](const TBoxGrid& Grid, int32_t Count) -> const std::vector<int32_t>& {
        found.clear();
        if (Grid.Count() == Count) {
            Grid.Query({ownBox.X0 - 100, ownBox.Y0 - 100}, {ownBox.X1 + 100, ownBox.Y1 + 100}, found);
        } else {
            for (int32_t k = 0; k < Count; ++k) found.push_back(k);
        }
        return found;
    };
    const TList_AdjstFace& adjustments = m.Lists.AdjstFace;
    for (int32_t i : nearOwn(near.AdjustmentFaces, adjustments.Count())) {
        const TAdjstFace& a = adjustments.GetItem(i);
        if (a.Storey != o.FloorS) continue;
        onTopFace(a.Vertices.data(), std::clamp<int>(a.VertexCount, 0, 40), OfsAddress(kBaseAdjstFace, i + 1), fBottom,
                  fTop);
    }

    // Rooms and floor-beam loads on 梁, 土台 and 大引; a joist carries the
    // floor of its room too, or that floor would reach no member.
    const bool joist = o.Kind == kKindJoist;
    if (!joist && o.Kind != kKindBeam && o.Kind != kKindSill && o.Kind != kKindSleeper) return;
    const TList_FlplBeamLoad& beamLoads = m.Lists.FlplBeamLoad;
    for (int32_t i : nearOwn(near.BeamLoads, joist ? 0 : beamLoads.Count())) {
        const TFlplBeamLoad& f = beamLoads.GetItem(i);
        if (f.Storey != o.FloorS) continue;
        const std::vector<TPoint2D> corners = FloorBeamLoadCorners(f);
        onTopFace(corners.data(), static_cast<int>(corners.size()), OfsAddress(kBaseFlplBeamLoad, i + 1), fBottom, fTop);
    }
    bool topCovered = false, bottomCovered = false;
    if (o.Kind == kKindBeam) {
        topCovered = WhollyCovered(O, onTop);
        bottomCovered = WhollyCovered(O, underBottom);
    }
    // Likewise the rooms.
    const std::vector<int32_t>& rooms = nearOwn(near.Rooms, m.Rooms.Count());
    for (int32_t k : rooms) {
        const int32_t i = k + 1;
        const TRoomRec& r = m.Rooms[i];
        const bool floor = !topCovered && r.Floor == o.FloorS;
        const bool ceiling = !joist && !bottomCovered && r.Floor + 1 == o.FloorS;
        if (!floor && !ceiling) continue;
        // A damaged count never reads past the ring.
        const int n = std::clamp<int>(r.PointCount, 0, 39);
        if (apart.Apart(r.Outline, std::min(n, static_cast<int>(r.Outline.size())))) continue;
        const std::vector<TPoint2D> pts = RecordPoints(r.Outline, n);
        if (floor) onTopFace(pts.data(), static_cast<int>(pts.size()), OfsAddress(kBaseRoom, i), fBottom, fTop);
        else onTopFace(pts.data(), static_cast<int>(pts.size()), OfsAddress(kBaseRoom, i), fTop, fBottom);
    }
}


// Point and line load adjustments placed on the member.
void AdjustmentConnections(const BuildingModel& Building, TDSantei& D, const TOrientedMember& Own) {
    const BuildingModel& m = Building;
    const double L = D.Length;
    const bool vertical = Own.Class == TMemberClass::Vertical;
    const TList_AdjstPos& points = m.Lists.AdjstPos;
    for (int32_t i = 0; i < points.Count(); ++i) {
        const TAdjstPos& a = points.GetItem(i);
        if (a.Element != Own.Info.OfsID) continue;
        AddPoint(D, OfsAddress(kBaseAdjstPos, i + 1), fBottom, fTop, dIn,
                 vertical ? L : AlongLine(Own.S, Own.E, a.Pos) / 100);
    }
    if (vertical) return;
    const TList_AdjstLine& lines = m.Lists.AdjstLine;
    for (int32_t i = 0; i < lines.Count(); ++i) {
        const TAdjstLine& a = lines.GetItem(i);
        if (a.Element != Own.Info.OfsID) continue;
        const double p = AlongLine(Own.S, Own.E, a.Seg.P1) / 100, q = AlongLine(Own.S, Own.E, a.Seg.P2) / 100;
        Add(D, OfsAddress(kBaseAdjstLine, i + 1), fBottom, fTop, dIn, 1, std::min(p, q), std::min(std::max(p, q), L));
    }
}

// The point is an end shared by two foundations lying along the member, one
// continuing the other: a foundation crossing there is already under it.
bool IsJointOfTwoAlong(const TList_Kiso& List, const std::vector<bool>& Along, const TPoint2D& X) {
    int ends = 0;
    for (int32_t i = 0; i < List.Count(); ++i) {
        if (!Along[static_cast<size_t>(i)]) continue;
        const TKiso& k = List.GetItem(i);
        if (PlanDistance({k.StartX, k.StartY}, X) < kEps || PlanDistance({k.EndX, k.EndY}, X) < kEps) ++ends;
    }
    return ends >= 2;
}

// Strip foundations under a sill or sleeper: those along it, then those
// crossing it, widening a range already found.
void FoundationConnections(const BuildingModel& Building, TDSantei& D, const TOrientedMember& Own,
                           const TPlanRing& Top) {
    const TList_Kiso& list = Building.Lists.Kiso;
    const double halfW = AlongAxisReach(Own.Info.W), len = PlanDistance(Own.S, Own.E);
    std::vector<bool> along(static_cast<size_t>(list.Count()), false);
    auto range = [&](const TKiso& k, double& lo, double& hi) {
        const TPlanRing strip = LineMemberRing({k.StartX, k.StartY}, {k.EndX, k.EndY}, k.StemWidth);
        const TPlanRing piece = ClipRingByConvex(strip, Top);
        if (piece.empty()) return false;
        FaceRangeAlongMember(piece, Own, lo, hi);
        return true;
    };
    for (int32_t i = 0; i < list.Count(); ++i) {
        const TKiso& k = list.GetItem(i);
        const TPoint2D a{k.StartX, k.StartY}, b{k.EndX, k.EndY};
        TPoint2D x;
        // Drawn a hair off parallel, both its ends within our half width, it
        // is along the sill as drawn square.
        if (LinesCross(Own.S, Own.E, a, b, x) && !LiesAlongLine(Own.S, Own.E, a, b, halfW - kEps)) continue;
        if (std::fabs(SideOfLine(Own.S, Own.E, a)) >= halfW) continue;
        const TPoint2D mOwn{(Own.S.X + Own.E.X) / 2, (Own.S.Y + Own.E.Y) / 2}, mK{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
        if (PlanDistance(mOwn, mK) >= (len + PlanDistance(a, b)) / 2) continue;
        double lo = 0, hi = 0;  // set by range when it holds
        if (!range(k, lo, hi)) continue;
        Add(D, OfsAddress(kBaseKiso, i + 1), fTop, fBottom, dOut, 1, lo, hi);
        along[static_cast<size_t>(i)] = true;
    }
    for (int32_t i = 0; i < list.Count(); ++i) {
        if (along[static_cast<size_t>(i)]) continue;
        const TKiso& k = list.GetItem(i);
        const TPoint2D a{k.StartX, k.StartY}, b{k.EndX, k.EndY};
        TPoint2D x;
        if (!LinesCross(Own.S, Own.E, a, b, x)) continue;
        const double t = AlongLine(Own.S, Own.E, x), u = AlongLine(a, b, x);
        if (t < -kEps || t > len + kEps || u < -kEps || u > PlanDistance(a, b) + kEps) continue;
        if (IsJointOfTwoAlong(list, along, x)) continue;
        double lo = 0, hi = 0;  // set by range when it holds
        if (!range(k, lo, hi)) continue;
        bool widened = false;
        for (int32_t c = 0; c < D.Connects.Count() && !widened; ++c) {
            TDSanteiConnect& e = *D.Connects.GetItem(c);
            if (OfsBaseOf(e.TargetOfsIndex) != kBaseKiso || e.PosPlus < lo - kEps || e.PosMinus > hi + kEps) continue;
            e.SetConnectPosMinus(std::min(e.PosMinus, lo));
            e.SetConnectPosPlus(std::max(e.PosPlus, hi));
            widened = true;
        }
        if (!widened) Add(D, OfsAddress(kBaseKiso, i + 1), fTop, fBottom, dOut, 1, lo, hi);
    }
}

// Partners met at one position come in the order of the search, which is
// the order of the file's records; another program may write them the
// other way round. Among them the house decides: the partner's table, then
// where it stands, then how it meets the member.
bool PartnerBefore(const BuildingModel& Building, const TDSanteiConnect& A, const TDSanteiConnect& B) {
    auto key = [&](const TDSanteiConnect& C) {
        TBuzaiInfoRec p{};
        const bool real = !C.IsVirtual() && C.TargetOfsIndex > 0;
        if (real) FillMemberInfo(Building, C.TargetOfsIndex, p);
        // The record is packed: its fields are copied, not bound.
        const TPoint2D p1 = p.P1, p2 = p.P2;
        const double zBotS = p.ZBotS, zTopS = p.ZTopS, zBotE = p.ZBotE, zTopE = p.ZTopE;
        return std::make_tuple(real ? OfsBaseOf(C.TargetOfsIndex) : -1, int{p.FloorS}, double{p1.X}, double{p1.Y},
                               double{p2.X}, double{p2.Y}, zBotS, zTopS, zBotE, zTopE, C.PosPlus, int{C.TargetFace},
                               int{C.OwnFace}, int{C.ConnectKind}, int{C.LoadDirection});
    };
    return key(A) < key(B);
}

}  // namespace

void BuildMemberConnections(TSectionRunContext& Run, TDSantei& Member) {
    const TOrientedMember own = OrientMember(Run.Building, Member.OfsIndex);
    switch (own.Class) {
        case TMemberClass::Vertical: VerticalConnections(Run, Member, own); break;
        case TMemberClass::Inclined: InclinedConnections(Run, Member, own); break;
        case TMemberClass::Horizontal: HorizontalConnections(Run, Member, own); break;
    }
    AdjustmentConnections(Run.Building, Member, own);
    if (own.Info.Kind == kKindSill || own.Info.Kind == kKindSleeper)
        FoundationConnections(Run.Building, Member, own, LineMemberRing(own.S, own.E, own.Info.W));
    // Members resting on nothing stand on a virtual support. A wall met at
    // the foot loads the member there and holds nothing up: a post moved a
    // millimetre onto the end of a wall that butted its face still stands
    // where it stood.
    bool below = false;
    for (int32_t i = 0; i < Member.Connects.Count(); ++i) {
        const TDSanteiConnect& c = *Member.Connects.GetItem(i);
        if (c.OwnFace == fBottom && c.LoadDirection == dOut) below = true;
    }
    const uint8_t kind = own.Info.Kind;
    if (!below && (kind == kKindColumn || kind == kKindKisoTuka) && LessEqEps(own.Foot(), Run.Building.LevelHeight(1), kEps))
        AddPoint(Member, cVirtualConnection, fTop, fBottom, dOut, 0);
    else if (!below && kind == kKindSill)
        Add(Member, cVirtualConnection, fTop, fBottom, dOut, 1, 0, Member.Length);
    const BuildingModel& building = Run.Building;
    Member.Connects.Sort(
        [&](const TDSanteiConnect& A, const TDSanteiConnect& B) { return PartnerBefore(building, A, B); });
}
