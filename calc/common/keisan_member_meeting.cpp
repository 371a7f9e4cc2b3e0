#include "calc/common/keisan_member_meeting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/common/section_geometry.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/outlines/post_faces.h"
#include "model/access/member_info.h"
#include "model/tables/member_plan_index.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kNone = 2147483647.0;

bool Eq(double A, double B) { return EqualEps(A, B, kEps); }

// The member's description with its end points in aligned copies (the
// description itself is packed).
struct TMeetMember {
    TBuzaiInfoRec Info{};
    TPoint2D P1{}, P2{};
    double W = 0;
    bool Point = false;
    double Bottom = 0, Top = 0;
    std::array<TPoint2D, 5> Outline{};  // closed
};

bool IsPointKind(Byte Kind) { return Kind == kKindColumn || Kind == kKindTuka || Kind == kKindKisoTuka; }

TMeetMember ReadMember(const BuildingModel& Building, Integer Ofs, double Width = -1) {
    TMeetMember m;
    FillMemberInfo(Building, Ofs, m.Info);
    const TBuzaiInfoRec& i = m.Info;
    m.P1 = TPoint2D{i.P1.X, i.P1.Y};
    m.P2 = TPoint2D{i.P2.X, i.P2.Y};
    m.W = i.W;
    m.Point = IsPointKind(i.Kind);
    if (m.Point) {
        // What rests on or meets a post does so at any angle as at 0.
        PostCompassOutline(m.P1, i.W, i.H, i.Angle, std::span<TPoint2D>(m.Outline));
        m.Bottom = i.ZTopS, m.Top = i.ZTopE;
    } else {
        if (IsBackwardDirection(m.P1.X, m.P1.Y, m.P2.X, m.P2.Y)) std::swap(m.P1, m.P2);
        MemberOutline(m.P1, m.P2, Width < 0 ? i.W : Width, std::span<TPoint2D>(m.Outline), 0, 0);
        if (i.Kind == kKindWall) m.Bottom = i.ZTopS, m.Top = i.ZTopE;
        else m.Bottom = i.ZTopS - i.H, m.Top = i.ZTopS;
    }
    m.Outline[4] = m.Outline[0];
    return m;
}

bool Overlap(const TMeetMember& A, const TMeetMember& B) {
    return RectOrPolygonOverlap(A.Outline.data(), 4, B.Outline.data(), 4);
}

// The point lies on the edge S→E lengthened by Half at both ends.
bool OnEdge(const TPoint2D& S, const TPoint2D& E, const TPoint2D& P, double Half, double& Side) {
    double before = 0, after = 0;
    if (!Pt_LineRelPos(S.X, S.Y, E.X, E.Y, P.X, P.Y, Side, before, after)) return false;
    return LessEps(before, Half, kEps) && LessEps(after, Half, kEps);
}

// The nearest face within Reach of an end, for members drawn a hair short
// of a face or past it: kept only when no face is met exactly.
struct TNearFace {
    double Off = kNone;
    uint8_t CodeA = 0, CodeB = 0;
    void Offer(double D, double Reach, uint8_t A, uint8_t B) {
        const double off = std::fabs(D);
        if (LessEps(off, Reach, kEps) && LessEps(off, Off, kEps)) Off = off, CodeA = A, CodeB = B;
    }
};

// A gap or an overlap of heights below Reach (but not exact) reads as
// resting, as the exact heights do.
bool NearHeight(double A, double B, double Reach) { return LessEps(std::fabs(A - B), Reach, kEps); }

// Side m of a line member's outline as its joint code.
uint8_t LineSideCode(int M) {
    static constexpr uint8_t kCodes[4] = {3, 6, 4, 5};
    return kCodes[M];
}

}  // namespace

void MemberJointRelation(const BuildingModel& Building, Integer A, Integer B, uint8_t& CodeA, uint8_t& CodeB,
                         bool FacesOnly) {
    CodeA = CodeB = 0;
    if (A == B) return;
    const TMeetMember a = ReadMember(Building, A);
    const TMeetMember b = ReadMember(Building, B);
    const double halfA = HalfWidthReach(a.W);
    // An end or a level a designer placed a millimetre off still meets: the
    // reach is a quarter of the narrower width, so that only an end nearer
    // the face than the centre line counts, and an end drawn on or a hair
    // off the other member's centre line stays as it is. An end short of a
    // post's face meets it by the one rule of a member cut at a post.
    TNearFace near;
    if (b.Point) {
        const double reach = NarrowerQuarterReach(a.W, std::min(std::fabs(b.Info.W), std::fabs(b.Info.H)));
        uint8_t ca = 0, cb = 0;
        if (Eq(b.Top, a.Bottom)) cb = 1, ca = 2;
        else if (Eq(b.Bottom, a.Top)) cb = 2, ca = 1;
        else if (LessEps(a.Bottom, b.Top, kEps) && LessEqEps(b.Top, a.Top, kEps)) cb = 1, ca = 2;
        else if (LessEqEps(a.Bottom, b.Bottom, kEps) && LessEps(b.Bottom, a.Top, kEps)) cb = 2, ca = 1;
        const bool overlap = Overlap(a, b);
        // A wall meets a post a hair off its face by the near reach above.
        const bool wall = a.Info.Kind == kKindWall;
        // An end a hair inside the footprint meets the face it passed, as
        // the end drawn on it does, not the post's top or foot.
        const bool level = PostEndFlush(b.Bottom, b.Top, a.Bottom, a.Top, kEps);
        const TPlanRing square(b.Outline.begin(), b.Outline.begin() + 4);
        if (ca != 0 && !FacesOnly && LineRestsOnPost(a.P1, a.P2, a.W, square, b.Info.W, b.Info.H, level)) {
            CodeA = ca, CodeB = cb;
            return;
        }
        auto nearHeight = [&] {
            if (FacesOnly || !overlap) return false;
            if (NearHeight(b.Top, a.Bottom, reach)) CodeB = 1, CodeA = 2;
            else if (NearHeight(b.Bottom, a.Top, reach)) CodeB = 2, CodeA = 1;
            return CodeA != 0;
        };
        if (!Val_Range(8, a.Top, a.Bottom, b.Top, b.Bottom, 0)) return void(nearHeight());
        // The side by the plan's compass (code 7 south, 8 east, 9 north, 10
        // west): the post as it lies square to the plan is asked first, as
        // at 0 degrees, then its own turned edges, so that a member meets a
        // post by its own direction, not by the post's angle.
        std::array<TPoint2D, 5> turned{};
        PointMemberOutline(b.P1, std::span<TPoint2D>(turned), b.Info.W, b.Info.H, b.Info.Angle);
        turned[4] = turned[0];
        for (const bool own : {false, true}) {
            const std::array<TPoint2D, 5>& ring = own ? turned : b.Outline;
            // The footprint's inside is on the left of its sides when it
            // runs counter-clockwise: the end that crosses into it is the
            // one met.
            double area = 0;
            for (int m = 0; m < 4; ++m) {
                const TPoint2D& s = ring[static_cast<size_t>(m)];
                const TPoint2D& e = ring[static_cast<size_t>(m + 1)];
                area += s.X * e.Y - e.X * s.Y;
            }
            const double inside = area < 0 ? -1.0 : 1.0;
            for (int m = 0; m < 4; ++m) {
                const TPoint2D& s = ring[static_cast<size_t>(m)];
                const TPoint2D& e = ring[static_cast<size_t>(m + 1)];
                double d1 = 0, d2 = 0;
                const bool on1 = OnEdge(s, e, a.P1, halfA, d1), on2 = OnEdge(s, e, a.P2, halfA, d2);
                const int face = own ? static_cast<int>(PostFaceOfEdge(m, b.Info.Angle)) : m;
                const auto code = static_cast<uint8_t>(7 + face);
                if (on1 && Eq(d1, 0)) return void((CodeB = code, CodeA = 5));
                if (on2 && Eq(d2, 0)) return void((CodeB = code, CodeA = 6));
                if (on1 && on2) {
                    if (d1 * inside > kEps && d2 * inside < -kEps) return void((CodeB = code, CodeA = 5));
                    if (d1 * inside < -kEps && d2 * inside > kEps) return void((CodeB = code, CodeA = 6));
                }
                if (wall) {
                    if (on1) near.Offer(d1, reach, 5, code);
                    if (on2) near.Offer(d2, reach, 6, code);
                    continue;
                }
                // Cut short of the face, as the section model and the floor
                // outline take it on to the post.
                if (on1 && EndCutShortOfSide(s, e, b.P1, a.P1, a.P2)) return void((CodeB = code, CodeA = 5));
                if (on2 && EndCutShortOfSide(s, e, b.P1, a.P2, a.P1)) return void((CodeB = code, CodeA = 6));
            }
        }
        if (nearHeight()) return;
        CodeA = near.CodeA, CodeB = near.CodeB;
        return;
    }
    // An end lapping a side by less than a hair past its corner only
    // touches the corner, as the section model reads it.
    const double pastB = EndPastSideCornerReach(b.W, a.W), pastA = EndPastSideCornerReach(a.W, b.W);
    const double reach = NarrowerQuarterReach(a.W, b.W);
    if (Eq(b.Top, a.Bottom) || Eq(b.Bottom, a.Top)) {
        if (Overlap(a, b)) {
            if (Eq(b.Top, a.Bottom)) CodeB = 1, CodeA = 2;
            else CodeB = 2, CodeA = 1;
        }
        return;
    }
    auto nearHeight = [&] {
        if (!Overlap(a, b)) return false;
        if (NearHeight(b.Top, a.Bottom, reach)) CodeB = 1, CodeA = 2;
        else if (NearHeight(b.Bottom, a.Top, reach)) CodeB = 2, CodeA = 1;
        return CodeA != 0;
    };
    if (!Val_Range(8, a.Top, a.Bottom, b.Top, b.Bottom, 0)) return void(nearHeight());
    TPoint2D x;
    // Drawn a hair off parallel, B lies along A as drawn square, as the
    // section model reads it: its ends meet A's end faces, not its sides.
    const bool parallel = Seg_Cross(a.P1, a.P2, b.P1, b.P2, x) == -1 || MembersLieAlong(a.P1, a.P2, a.W, b.P1, b.P2, b.W);
    // An end flush with a side at an L corner, running on through the other
    // member, butts nothing: the other's end frames into it, asked either
    // way (EndFlushAtCornerFace).
    for (int m : parallel ? std::array<int, 2>{1, 3} : std::array<int, 2>{0, 2}) {
        const TPoint2D& s = a.Outline[static_cast<size_t>(m)];
        const TPoint2D& e = a.Outline[static_cast<size_t>(m + 1)];
        double d = 0;
        if (OnEdge(s, e, b.P1, pastB, d) &&
            (parallel || !EndFlushAtCornerFace(a.P1, a.P2, b.P1, b.P2, b.W, 0))) {
            if (Eq(d, 0)) return void((CodeB = 5, CodeA = LineSideCode(m)));
            near.Offer(d, reach, LineSideCode(m), 5);
        }
        if (OnEdge(s, e, b.P2, pastB, d) &&
            (parallel || !EndFlushAtCornerFace(a.P1, a.P2, b.P1, b.P2, b.W, 1))) {
            if (Eq(d, 0)) return void((CodeB = 6, CodeA = LineSideCode(m)));
            near.Offer(d, reach, LineSideCode(m), 6);
        }
    }
    // An end inside the other's outline meets the side it comes from, as
    // the section model reads it, in the same order.
    if (const TEndInside in = parallel ? TEndInside{} : SecondsEndInside(a.P1, a.P2, a.W, b.P1, b.P2, b.W); in.End >= 0)
        return void((CodeB = in.End == 0 ? 5 : 6, CodeA = LineSideCode(in.FromLeft ? 2 : 0)));
    if (!parallel) {
        for (int m : {0, 2}) {
            const TPoint2D& s = b.Outline[static_cast<size_t>(m)];
            const TPoint2D& e = b.Outline[static_cast<size_t>(m + 1)];
            double d = 0;
            if (OnEdge(s, e, a.P1, pastA, d) && !EndFlushAtCornerFace(b.P1, b.P2, a.P1, a.P2, a.W, 0)) {
                if (Eq(d, 0)) return void((CodeB = LineSideCode(m), CodeA = 5));
                near.Offer(d, reach, 5, LineSideCode(m));
            }
            if (OnEdge(s, e, a.P2, pastA, d) && !EndFlushAtCornerFace(b.P1, b.P2, a.P1, a.P2, a.W, 1)) {
                if (Eq(d, 0)) return void((CodeB = LineSideCode(m), CodeA = 6));
                near.Offer(d, reach, 6, LineSideCode(m));
            }
        }
        if (const TEndInside in = SecondsEndInside(b.P1, b.P2, b.W, a.P1, a.P2, a.W); in.End >= 0)
            return void((CodeA = in.End == 0 ? 5 : 6, CodeB = LineSideCode(in.FromLeft ? 2 : 0)));
        // An end at the other's end point likewise, where no post carries it.
        if (const TEndInside in = SecondsEndAtFirstsEnd(Building, B, a.P1, a.P2, a.W, b.P1, b.P2, b.W); in.End >= 0)
            return void((CodeB = in.End == 0 ? 5 : 6, CodeA = LineSideCode(in.FromLeft ? 2 : 0)));
        if (const TEndInside in = SecondsEndAtFirstsEnd(Building, A, b.P1, b.P2, b.W, a.P1, a.P2, a.W); in.End >= 0)
            return void((CodeA = in.End == 0 ? 5 : 6, CodeB = LineSideCode(in.FromLeft ? 2 : 0)));
    }
    if (nearHeight()) return;
    CodeA = near.CodeA, CodeB = near.CodeB;
}

bool PostCarriesEnd(const BuildingModel& Building, Integer Member, const TPoint2D& P) {
    std::vector<int32_t> near;
    Building.PlanIndex().Near(TPlanTable::Columns, P, near);
    for (const int32_t c : near) {
        const Integer column = OfsAddress(kBaseColumn, c);
        const TMeetMember post = ReadMember(Building, column);
        if (Poly_PointInside(P, post.Outline.data(), 4) == 0) continue;
        uint8_t own = 0, its = 0;
        MemberJointRelation(Building, Member, column, own, its);
        if (own == 2 || own == 5 || own == 6) return true;
    }
    return false;
}

TEndInside SecondsEndAtFirstsEnd(const BuildingModel& Building, Integer Second, const TPoint2D& S1,
                                 const TPoint2D& E1, double W1, const TPoint2D& S2, const TPoint2D& E2, double W2,
                                 bool OnFaces) {
    const TEndInside in = SecondsEndInside(S1, E1, W1, S2, E2, W2, {.AtEnds = true, .OnFaces = OnFaces});
    if (in.End >= 0 && PostCarriesEnd(Building, Second, in.End == 0 ? S2 : E2)) return {};
    return in;
}

void LeverShares(double D0, double D1, double X, double& Share0, double& Share1) {
    Share0 = SafeDivide(X * D1, D0 + D1);
    Share1 = SafeDivide(X * D0, D0 + D1);
}

void AddSupportShare(Integer Column, double Share, TList_Longint& Ids, TList_Double& Shares) {
    Ids.Add(Column);
    Shares.Add(Share);
}

void SupportSearchAtEnds(const BuildingModel& Building, const TPoint2D& Q, Integer Beam, TBeamEndSupport (&Ends)[2]) {
    const BuildingModel& model = Building;
    const int32_t beams = model.Beams.Count(), columns = model.Columns.Count();
    auto beamAt = [](int32_t i) { return OfsAddress(kBaseBeam, i); };
    auto columnAt = [](int32_t i) { return OfsAddress(kBaseColumn, i); };
    // 1. The beams continuing the beam end to end on either side.
    std::vector<Integer> chains[2];
    for (int s = 0; s < 2; ++s) {
        chains[s].push_back(Beam);
        bool found = true;
        while (found) {
            found = false;
            for (int32_t i = 1; i <= beams; ++i) {
                const Integer b = beamAt(i);
                if (std::find(chains[s].begin(), chains[s].end(), b) != chains[s].end()) continue;
                uint8_t kc = 0, kb = 0;
                MemberJointRelation(Building, chains[s].back(), b, kc, kb);
                if ((kb == 5 || kb == 6) && kc == (s == 0 ? 5 : 6)) {
                    chains[s].push_back(b);
                    found = true;
                }
            }
        }
    }
    const TMeetMember k = ReadMember(Building, Beam);
    // A beam drawn a millimetre off square along X still runs along X (its
    // Y changes by less than a quarter of its width): by Y a column beside
    // its line could fall on the wrong side of the point.
    const bool alongX = Eq(k.P1.Y, k.P2.Y) || LessEps(std::fabs(k.P2.Y - k.P1.Y), std::fabs(k.W) / 4, kEps);
    auto coord = [alongX](const TPoint2D& P) { return alongX ? P.X : P.Y; };
    auto onSide = [&](int s, const TPoint2D& P) {
        return s == 0 ? LessEqEps(coord(P), coord(Q), kEps) : LessEqEps(coord(Q), coord(P), kEps);
    };
    for (int s = 0; s < 2; ++s) {
        TBeamEndSupport& end = Ends[s];
        end = TBeamEndSupport{};
        const uint8_t endCode = s == 0 ? 5 : 6;
        for (const Integer chain : chains[s]) {
            const TMeetMember cm = ReadMember(Building, chain);
            const TPoint2D e = s == 0 ? cm.P1 : cm.P2;
            for (int32_t c = 1; c <= columns; ++c) {
                uint8_t kc = 0, kb = 0;
                MemberJointRelation(Building, chain, columnAt(c), kc, kb);
                if (kc != 2 && kc != endCode) continue;
                const TPoint2D p{model.Columns[c].Pos.X, model.Columns[c].Pos.Y};
                if (!onSide(s, p)) continue;
                const double d = Pt_Dist(p.X, p.Y, Q.X, Q.Y);
                if (LessEps(d, end.Distance, kEps)) end.Column = c, end.Distance = d;
            }
            if (end.Column >= 0) continue;
            Integer fallBack = -1;
            std::vector<std::pair<Integer, double>> candidates;
            bool found = false;
            for (int32_t i = 1; i <= beams && !found; ++i) {
                const Integer b = beamAt(i);
                if (b == chain) continue;
                uint8_t kc = 0, kg = 0;
                MemberJointRelation(Building, chain, b, kc, kg);
                const TMeetMember bm = ReadMember(Building, b);
                if (kc == endCode) {
                    fallBack = b;
                    if (kg != 3 && kg != 4) continue;
                    TPoint2D t;
                    Seg_Cross(cm.P1, cm.P2, bm.P1, bm.P2, t);
                    for (int32_t c = 1; c <= columns; ++c) {
                        uint8_t kb = 0, kk = 0;
                        MemberJointRelation(Building, b, columnAt(c), kb, kk);
                        if (kb != 2) continue;
                        const TMeetMember col = ReadMember(Building, columnAt(c));
                        if (Poly_PointInside(t, col.Outline.data(), 4) == 0) continue;
                        end.Column = c;
                        end.Distance = Pt_Dist(col.P1.X, col.P1.Y, Q.X, Q.Y);
                        found = true;
                        break;
                    }
                } else if (kc == 3 || kc == 4) {
                    TPoint2D t;
                    Seg_Cross(cm.P1, cm.P2, bm.P1, bm.P2, t);
                    if (Pt_OnSegment(t, Q, e)) candidates.emplace_back(b, Pt_Dist(t.X, t.Y, Q.X, Q.Y));
                } else if (kc == 2) {
                    for (int32_t c = 1; c <= columns; ++c) {
                        uint8_t kb = 0, kk = 0;
                        MemberJointRelation(Building, b, columnAt(c), kb, kk);
                        if (kb != 2) continue;
                        const TPoint2D p{model.Columns[c].Pos.X, model.Columns[c].Pos.Y};
                        if (!onSide(s, p)) continue;
                        const double d = Pt_Dist(p.X, p.Y, Q.X, Q.Y);
                        if (LessEps(d, end.Distance, kEps)) end.Column = c, end.Distance = d, found = true;
                    }
                }
            }
            if (found) {
                end.Candidates.Clear();
                continue;
            }
            for (size_t i = 0; i + 1 < candidates.size(); ++i)
                for (size_t j = i + 1; j < candidates.size(); ++j)
                    if (LessEps(candidates[j].second, candidates[i].second, kEps)) std::swap(candidates[i], candidates[j]);
            TList_Longint ordered;
            if (fallBack >= 0) ordered.Add(fallBack);
            for (const auto& c : candidates) ordered.Add(c.first);
            for (int32_t i = 0; i < ordered.Count(); ++i) end.Candidates.Add(ordered.Items()[i]);
        }
    }
}

namespace {

// One beam of the support tree with the supports of its two ends.
struct TSupportNode {
    TPoint2D Point{};
    Integer Column[2] = {-1, -1};
    double Lever[2] = {0, 0};
    std::unique_ptr<TSupportNode> Child[2];
};

bool HasColumn(const TBeamEndSupport (&E)[2]) { return E[0].Column >= 0 || E[1].Column >= 0; }

// Ends without a column follow a candidate beam, down to level 2.
void BuildNode(const BuildingModel& Building, TSupportNode& Node, Integer Beam, int Level,
               std::vector<Integer>& Visited) {
    TBeamEndSupport ends[2];
    SupportSearchAtEnds(Building, Node.Point, Beam, ends);
    const TMeetMember k = ReadMember(Building, Beam);
    for (int s = 0; s < 2; ++s) {
        if (ends[s].Column >= 0) {
            Node.Column[s] = ends[s].Column;
            Node.Lever[s] = ends[s].Distance;
            continue;
        }
        if (Level >= 2) continue;
        for (int32_t i = 0; i < ends[s].Candidates.Count(); ++i) {
            const Integer c = ends[s].Candidates.Items()[i];
            if (std::find(Visited.begin(), Visited.end(), c) != Visited.end()) continue;
            Visited.push_back(c);
            const TMeetMember cm = ReadMember(Building, c);
            TPoint2D t;
            if (Seg_Cross(k.P1, k.P2, cm.P1, cm.P2, t) == -1) t = s == 0 ? cm.P1 : cm.P2;
            TBeamEndSupport probe[2];
            SupportSearchAtEnds(Building, t, c, probe);
            if (!HasColumn(probe)) continue;
            auto child = std::make_unique<TSupportNode>();
            child->Point = t;
            Node.Lever[s] = Pt_Dist(t.X, t.Y, Node.Point.X, Node.Point.Y);
            BuildNode(Building, *child, c, Level + 1, Visited);
            Node.Child[s] = std::move(child);
            break;
        }
    }
}

void EmitNode(const TSupportNode& Node, double Share, TList_Longint& Ids, TList_Double& Shares) {
    const bool has0 = Node.Column[0] >= 0 || Node.Child[0], has1 = Node.Column[1] >= 0 || Node.Child[1];
    if (Node.Column[0] >= 0 && Node.Column[0] == Node.Column[1]) {
        AddSupportShare(Node.Column[0], Share, Ids, Shares);
        return;
    }
    double s[2] = {0, 0};
    if (has0 && has1) LeverShares(Node.Lever[0], Node.Lever[1], Share, s[0], s[1]);
    else if (has0) s[0] = Share;
    else if (has1) s[1] = Share;
    for (int e = 0; e < 2; ++e) {
        if (Node.Column[e] >= 0) AddSupportShare(Node.Column[e], s[e], Ids, Shares);
        else if (Node.Child[e]) EmitNode(*Node.Child[e], s[e], Ids, Shares);
    }
}

}  // namespace

void DistributeOverBeam(const BuildingModel& Building, const TPoint2D& P, Integer Beam, TList_Longint& Ids,
                        TList_Double& Shares) {
    std::vector<Integer> visited{Beam};
    TSupportNode root;
    root.Point = P;
    BuildNode(Building, root, Beam, 0, visited);
    EmitNode(root, 1.0, Ids, Shares);
}

void FindLoadSupports(const BuildingModel& Building, const TBuzaiInfoRec& Member, bool OnlyItself, TList_Longint& Ids,
                      TList_Double& Shares) {
    Ids.Clear();
    Shares.Clear();
    if (OnlyItself) {
        Integer own = 0;
        GetMemberKind(Building, Member.OfsID, &own);
        AddSupportShare(own, 1.0, Ids, Shares);
        return;
    }
    const TPoint2D centre{Member.P1.X, Member.P1.Y};
    std::array<TPoint2D, 5> foot{};
    PostCompassOutline(centre, Member.W, Member.H, Member.Angle, std::span<TPoint2D>(foot));
    foot[4] = foot[0];
    const BuildingModel& model = Building;
    // Outlines overlap only where their boxes do: members whose records put
    // them well apart from the foot are passed over before they are read.
    const double footReach = std::fabs(Member.W) + std::fabs(Member.H) + 1000;
    const auto apart = [&](double X0, double Y0, double X1, double Y1, double Reach) {
        // A record with a value that is not finite is always read.
        if (!std::isfinite(X0 + Y0 + X1 + Y1 + Reach)) return false;
        const double r = Reach + footReach;
        return centre.X < std::min(X0, X1) - r || centre.X > std::max(X0, X1) + r ||
               centre.Y < std::min(Y0, Y1) - r || centre.Y > std::max(Y0, Y1) + r;
    };
    // The plan index leaves out only members that are apart as well.
    const TPoint2D lo{centre.X - footReach, centre.Y - footReach}, hi{centre.X + footReach, centre.Y + footReach};
    std::vector<int32_t> near;
    // A foot a millimetre above or below a head is carried as one on it is,
    // when no head meets it exactly: within a quarter of the narrower width.
    const double own = std::min(std::fabs(Member.W), std::fabs(Member.H));
    const auto meets = [&](double Top, double Width, bool Loose) {
        return Loose ? LessEps(std::fabs(Top - Member.ZTopS), NarrowerQuarterReach(own, Width), kEps)
                     : Eq(Top, Member.ZTopS);
    };
    for (const bool loose : {false, true}) {
        model.PlanIndex().Near(TPlanTable::Columns, lo, hi, near);
        for (int32_t c : near) {
            const Integer ofs = OfsAddress(kBaseColumn, c);
            if (ofs == Member.OfsID) continue;
            const TColmRec cr = model.Columns[c];
            const double cx = cr.Pos.X, cy = cr.Pos.Y, cw = cr.Width, cd = cr.Depth;
            if (apart(cx, cy, cx, cy, std::fabs(cw) + std::fabs(cd))) continue;
            const TMeetMember m = ReadMember(Building, ofs);
            if (!meets(m.Top, std::min(std::fabs(cw), std::fabs(cd)), loose)) continue;
            if (RectOrPolygonOverlap(m.Outline.data(), 4, foot.data(), 4)) {
                AddSupportShare(c, 1.0, Ids, Shares);
                return;
            }
        }
        model.PlanIndex().Near(TPlanTable::Beams, lo, hi, near);
        for (int32_t b : near) {
            const Integer ofs = OfsAddress(kBaseBeam, b);
            const TBeamRec br = model.Beams[b];
            const TPoint2D b1 = br.Line.P1, b2 = br.Line.P2;
            const double bw = br.Width;
            if (apart(b1.X, b1.Y, b2.X, b2.Y, std::fabs(bw))) continue;
            const TMeetMember m = ReadMember(Building, ofs);
            if (!meets(m.Top, bw, loose)) continue;
            if (RectOrPolygonOverlap(m.Outline.data(), 4, foot.data(), 4)) {
                DistributeOverBeam(Building, centre, ofs, Ids, Shares);
                return;
            }
        }
    }
}
