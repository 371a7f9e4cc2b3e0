/*
 * Finds which members meet a given one and writes them as comma separated lines, with the member
 * kept as the line's object. Posts are matched by height and position, horizontal members by their
 * ends lying on or inside an outline. ApplyEndJointList takes such lines back, detaches the listed
 * ends from their joint records and purges those records. While a TMemberEndsHeld is alive,
 * ListMemberEnds answers from posts read once into a grid instead of reading them all again. A
 * separate function writes a member's lengths and grid distances as text.
 */
#include "model/edits/member_end_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/text/numeric_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/box_grid.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/edit_geometry.h"
#include "model/outlines/member_outlines.h"
#include "model/services/edit_services.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "platform/text_field.h"

namespace {

bool RangesOverlap(double top1, double depth1, double top2, double depth2) {
    return Range_Relation(8, top1, depth1, top2, depth2, 0);
}

// A point on the face line (below one internal unit off it) strictly within its span.
bool OnFace(const TPoint2D& p, const TPoint2D& a, const TPoint2D& b, bool& degenerate) {
    TEditRelPos r;
    // Reported apart from a plain miss, so that callers can skip an edge of no length.
    degenerate = !EditRelPos(p, a, b, r);
    if (degenerate) return false;
    return std::fabs(r.D * 100) < 100 && EditStrictlyWithin(r);
}

}  // namespace

// Fields count from 0: field 1 of "始,-1" is "-1". A text with too few commas gives an empty
// string, the same as an empty field.
std::string CommaField(const std::string& text, int i) {
    size_t start = 0;
    for (int k = 0; k < i; ++k) {
        size_t c = text.find(',', start);
        if (c == std::string::npos) return {};
        start = c + 1;
    }
    size_t c = text.find(',', start);
    return text.substr(start, c == std::string::npos ? std::string::npos : c - start);
}

namespace {

// The line of ListMemberEnds for post N (its view Ni) on member M, if the
// post stands on it or carries it.
void AddMemberEnd(const BuildingModel& Building, const TBuzaiInfoRec& M, Integer N, const TBuzaiInfoRec& Ni,
                  TStringList& List) {
    int e;
    Integer j;
    // A post whose foot is level with the member's top stands on it (0); one whose head is level
    // with its underside carries it (1). The member's heights are those at its start.
    if (EqualEps(M.ZTopS, Ni.ZTopS, 1e-4)) {
        e = 0;
        j = Ni.JointNoS;
    } else if (EqualEps(M.ZBotS, Ni.ZTopE, 1e-4)) {
        e = 1;
        j = Ni.JointNoE;
    } else {
        return;
    }
    TKanaRec k;
    CopyKanaRec(Building, j, k);
    // The joint record can shift the meeting point away from the post's own position.
    TPoint2D p{Ni.P1.X + k.Real145, Ni.P1.Y + k.Real153};
    TEditRelPos r;
    if (!EditRelPos(p, M.P1, M.P2, r)) return;
    if (!(LessEps(std::fabs(r.D), M.W / 2, 1e-4) && LessEps(r.A, Ni.W / 2, 1e-4) && LessEps(r.R, Ni.W / 2, 1e-4)))
        return;
    // The fields are the position along the member, the end, the joint number and the member's
    // height. SupportedMembers and ApplyEndJointList depend on the end being field 1.
    List.AddObject(Inner100ToStr(-r.A) + "," + std::to_string(e) + "," + std::to_string(j) + "," + Inner100ToStr(M.H),
                   N);
}

// The posts of one model as ListMemberEnds reads them, in its order, with
// the points each may meet a member at (either end's joint offset from its
// position): items 2 i and 2 i + 1 of the grid are post i's.
class TPostEnds {
public:
    explicit TPostEnds(const BuildingModel& Building) {
        TStringList cands;
        ListElementsOfKinds(Building, TElementKindSet{kKindColumn, kKindTuka}, &cands, 0);
        fPosts.resize(static_cast<size_t>(cands.Count()));
        fGrid.Reserve(2 * cands.Count());
        for (int i = 0; i < cands.Count(); ++i) {
            TPost& post = fPosts[static_cast<size_t>(i)];
            post.Id = static_cast<Integer>(cands.Objects(i));
            GetMemberInfo(Building, post.Id, post.View);
            fWidth = std::max(fWidth, std::fabs(post.View.W));
            // A post of no finite width is asked every time: the grid
            // answers an inverted box (and a point not finite) to every query.
            const bool placed = std::isfinite(post.View.W);
            // Both ends are filed, since it depends on the member asked about which one meets it.
            // Two items go in for each post, placed or not, because List gets the post back as k /
            // 2.
            for (Integer j : {post.View.JointNoS, post.View.JointNoE}) {
                TKanaRec k;
                CopyKanaRec(Building, j, k);
                const TPoint2D p{post.View.P1.X + k.Real145, post.View.P1.Y + k.Real153};
                placed ? fGrid.Add(p, p) : fGrid.Add({1, 1}, {0, 0});
            }
        }
        fGrid.Build();
    }

    // The lines of the posts near M, in order.
    void List(const BuildingModel& Building, const TBuzaiInfoRec& M, TStringList& Out) {
        // A post's point lies within a rectangle about the member's line,
        // half the larger width to every side; its box reaches √2 times that.
        const double grow = 1.5 * std::max(std::fabs(M.W), fWidth) / 2 + 100;
        const TPoint2D a = M.P1, b = M.P2;  // out of the packed view
        // For a member 120 wide and posts up to 105 the box grows by 1.5 * 60 + 100 = 190, more
        // than the 85 that √2 * 60 needs. The grid only narrows the choice; AddMemberEnd makes the
        // exact test.
        fGrid.Query({std::min(a.X, b.X) - grow, std::min(a.Y, b.Y) - grow},
                    {std::max(a.X, b.X) + grow, std::max(a.Y, b.Y) + grow}, fFound);
        int last = -1;
        for (const int32_t k : fFound) {
            // Items 6 and 7 are both post 3, which must be listed once. This needs the grid's
            // answer in ascending order.
            if (k / 2 == last) continue;
            last = k / 2;
            const TPost& post = fPosts[static_cast<size_t>(last)];
            AddMemberEnd(Building, M, post.Id, post.View, Out);
        }
    }

private:
    // View is the post as it was when the grid was built; later changes to the post do not show in
    // it.
    struct TPost {
        Integer Id = 0;
        TBuzaiInfoRec View{};
    };
    std::vector<TPost> fPosts;
    TBoxGrid fGrid;
    std::vector<int32_t> fFound;
    // Largest absolute post width, which widens the query box in List.
    double fWidth = 0;
};

}  // namespace

// Posts stays null until ListMemberEnds first needs it, so a hold that goes unused costs no
// listing.
struct TMemberEndsHold {
    const BuildingModel* Building = nullptr;
    std::unique_ptr<TPostEnds> Posts;
};

namespace {
TMemberEndsHold* gMemberEndsHold = nullptr;
}  // namespace

// The outer hold is remembered and put back at the end, so holds may be nested but must end in
// reverse order.
TMemberEndsHeld::TMemberEndsHeld(const BuildingModel& Building) : fSaved(gMemberEndsHold) {
    fHold = new TMemberEndsHold{&Building, nullptr};
    gMemberEndsHold = fHold;
}

TMemberEndsHeld::~TMemberEndsHeld() {
    // Restored before the delete, so that the global pointer does not outlive its target.
    gMemberEndsHold = fSaved;
    delete fHold;
}

// Rebuilds List from scratch. A hold serves just the model it was made for, judged by address; for
// another model the posts are read afresh.
void ListMemberEnds(const BuildingModel& Building, Integer Member, TStringList& List) {
    List.Clear();
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    if (gMemberEndsHold && gMemberEndsHold->Building == &Building) {
        // The posts are read at the first call under a hold and not again, so columns and struts
        // must stay unchanged while it lasts. The member itself is read anew at each call.
        if (!gMemberEndsHold->Posts) gMemberEndsHold->Posts = std::make_unique<TPostEnds>(Building);
        gMemberEndsHold->Posts->List(Building, m, List);
        return;
    }
    TStringList cands;
    ListElementsOfKinds(Building, TElementKindSet{kKindColumn, kKindTuka}, &cands, 0);
    for (int i = 0; i < cands.Count(); ++i) {
        const Integer n = static_cast<Integer>(cands.Objects(i));
        TBuzaiInfoRec ni;
        GetMemberInfo(Building, n, ni);
        AddMemberEnd(Building, m, n, ni, List);
    }
}

// Adds to List without clearing it, at most one line per member. Outline edges 0 and 2 are tried
// first as sides -1 and 1; edges 1 and 3 follow for splices if WithSplices is set.
void ListMemberEndJoints(const BuildingModel& Building, Integer Member, TStringList& List, bool WithSplices) {
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    auto o = EditMemberOutline(m.P1, m.P2, m.W);
    TStringList cands;
    ListElementsOfKinds(
        Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper, kKindJoist}, &cands, 0);
    for (int i = 0; i < cands.Count(); ++i) {
        Integer n = static_cast<Integer>(cands.Objects(i));
        if (n == Member) continue;
        TBuzaiInfoRec ni;
        GetMemberInfo(Building, n, ni);
        if (!RangesOverlap(m.ZTopS, m.H, ni.ZTopS, ni.H)) continue;
        bool added = false;
        const char* sides[2] = {"-1", "1"};
        for (int s = 0; s < 2 && !added; ++s) {
            int k = s * 2;
            bool deg1, deg2;
            bool on1 = OnFace(ni.P1, o[k], o[k + 1], deg1);
            // The end is tried just when the start misses, so a member touching with both ends is
            // listed by its start.
            bool on2 = !deg1 && !on1 && OnFace(ni.P2, o[k], o[k + 1], deg2);
            if (deg1) continue;
            if (on1) {
                List.AddObject(std::string("始,") + sides[s], n);
                added = true;
            } else if (on2) {
                List.AddObject(std::string("終,") + sides[s], n);
                added = true;
            }
        }
        if (added || !WithSplices) continue;
        const int faceEdge[2] = {1, 3};
        for (int f = 0; f < 2 && !added; ++f) {
            int k = faceEdge[f];
            bool deg1, deg2;
            bool on1 = OnFace(ni.P1, o[k], o[k + 1], deg1);
            if (deg1) continue;
            bool on2 = !on1 && OnFace(ni.P2, o[k], o[k + 1], deg2);
            if (on1) {
                List.AddObject(std::string("継始,") + sides[f], n);
                added = true;
            } else if (on2) {
                List.AddObject(std::string("継終,") + sides[f], n);
                added = true;
            }
        }
    }
}

void ListMemberEndPartners(const BuildingModel& Building, Integer Column, TStringList& List, bool WithSlopedBeams) {
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Column, m);
    std::array<TPoint2D, 5> f;
    PointMemberOutline(m.P1, f, m.W, m.H, m.Angle);
    double colDepth = std::fabs(m.ZTopE - m.ZTopS);
    // An end counts when it lies between face n and halfway into the section: with H 120, faces 0
    // and 2 accept 0 to 60. These zones overlap near the corners, where the first matching face is
    // taken.
    auto zoneHit = [&](const TPoint2D& p, int n) {
        TEditRelPos r;
        if (!EditRelPos(p, f[n], f[n + 1], r)) return false;
        double z = (n == 0 || n == 2) ? m.H / 2 : m.W / 2;
        return LessEqEps(0, r.D, 1e-4) && LessEqEps(r.D, z, 1e-4) && EditStrictlyWithin(r);
    };
    TStringList cands;
    ListElementsOfKindsByMark(Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill, kKindSleeper},
                              &cands, 0);
    for (int i = 0; i < cands.Count(); ++i) {
        Integer idx = static_cast<Integer>(cands.Objects(i));
        TBuzaiInfoRec ni;
        FillMemberInfo(Building, idx, ni);
        if (!RangesOverlap(m.ZTopE, colDepth, ni.ZTopS, ni.H)) continue;
        for (int n = 0; n < 4; ++n) {
            if (zoneHit(ni.P1, n)) {
                List.AddObject("始," + std::to_string(n), idx);
                break;
            }
            if (zoneHit(ni.P2, n)) {
                List.AddObject("終," + std::to_string(n), idx);
                break;
            }
        }
    }
    if (!WithSlopedBeams) return;
    cands.Clear();
    ListElementsOfKindsByMark(Building, TElementKindSet{kKindNoboriBari}, &cands, 0);
    for (int i = 0; i < cands.Count(); ++i) {
        Integer idx = static_cast<Integer>(cands.Objects(i));
        TBuzaiInfoRec ni;
        FillMemberInfo(Building, idx, ni);
        double l = Pt_Dist(ni.P1.X, ni.P1.Y, ni.P2.X, ni.P2.Y);
        // A sloped beam of no plan length has no plumb depth to test.
        if (IsZeroEps(l)) continue;
        double dz = ni.ZTopE - ni.ZTopS;
        // Depth measured plumb instead of square to the slope: plan length 3000 and rise 4000 give
        // a slant of 5000, so H 120 becomes 5000 * 120 / 3000 = 200.
        double v = std::sqrt(l * l + dz * dz) * ni.H / l;
        auto onFaceLine = [&](const TPoint2D& p, int n) {
            bool deg;
            return OnFace(p, f[n], f[n + 1], deg);
        };
        bool found = false;
        // The two ends of a sloped beam can differ in height, so each is compared with its own
        // top. The end is tried if the start gave nothing.
        if (RangesOverlap(m.ZTopE, colDepth, ni.ZTopS, v)) {
            for (int n = 0; n < 4; ++n)
                if (onFaceLine(ni.P1, n)) {
                    List.AddObject("始," + std::to_string(n), idx);
                    found = true;
                    break;
                }
        }
        if (!found && RangesOverlap(m.ZTopE, colDepth, ni.ZTopE, v)) {
            for (int n = 0; n < 4; ++n)
                if (onFaceLine(ni.P2, n)) {
                    List.AddObject("終," + std::to_string(n), idx);
                    break;
                }
        }
    }
}

void ListMemberLengthInfo(const BuildingModel& Building, Integer Member, TStringList& Lines) {
    IModelMachining& mc = ModelMachining();
    Integer index = ResolveMemberId(Building, Member);
    TKakoSummary k = mc.MakeKakoSummary(index);
    std::string label = mc.MachiningNameOf(Member);
    IModelEditorServices& ed = ModelEditorServices();
    TPoint2D gs = ed.SnapPoint(-1, k.Start), ge = ed.SnapPoint(-1, k.End);
    std::string st, et;
    // A member along Y is measured in Y from its snapped point, one along X in X: start 1250
    // snapped to 1000 gives 250. A skew member leaves both texts empty.
    if (EqualEps(k.Start.X, k.End.X, 1e-4)) {
        st = Inner100ToStr(k.Start.Y - gs.Y);
        et = Inner100ToStr(k.End.Y - ge.Y);
    } else if (EqualEps(k.Start.Y, k.End.Y, 1e-4) || Pt_Near(k.Start, k.End)) {
        st = Inner100ToStr(k.Start.X - gs.X);
        et = Inner100ToStr(k.End.X - ge.X);
    }
    Lines.Clear();
    std::string head = "材番," + k.Name;
    // The label is added after the cut, so a long name cannot push it out.
    head.resize(Cp932FitLength(head, 205));
    Lines.AddObject(head + "(" + label + ")", 0);
    Lines.AddObject("全長," + Inner100ToStr(k.TotalLength), 0);
    Lines.AddObject("胴付長," + Inner100ToStr(k.ShoulderLength), 0);
    // Columns and struts report their core offsets and stop before the two distance lines.
    if (index >= 1 && (OfsBaseOf(index) == kBaseColumn || OfsBaseOf(index) == kBaseTuka)) {
        Lines.AddObject("芯ずれＸ," + Inner100ToStr(k.CoreX), 0);
        Lines.AddObject("芯ずれＹ," + Inner100ToStr(k.CoreY), 0);
        return;
    }
    std::string a = "始点距離　" + k.GridXStart + k.GridYStart + "," + st;
    std::string b = "終点距離　" + k.GridXEnd + k.GridYEnd + "," + et;
    // The labels move with their values, so this changes just the order of the two lines.
    if (k.Reversed) std::swap(a, b);
    Lines.AddObject(a, 0);
    Lines.AddObject(b, 0);
}

void ApplyEndJointList(BuildingModel& Building, const TStringList& List) {
    // Leaves before the purge too, so joint records marked elsewhere are not removed by an empty
    // list.
    if (List.Count() == 0) return;
    for (int i = 0; i < List.Count(); ++i) {
        Integer n = static_cast<Integer>(List.Objects(i));
        const std::string& text = List[i];
        TBuzaiInfoRec d;
        GetMemberInfo(Building, n, d);
        // Stays -1 if the text names no end; the joints are then left alone.
        int end = -1;
        if (d.Kind == kKindColumn || d.Kind == kKindTuka) {
            std::string f1 = CommaField(text, 1);
            if (f1 == "0") end = 0;
            else if (f1 == "1") end = 1;
        } else if (d.Kind == kKindBeam || d.Kind == kKindMunagi || d.Kind == kKindMoya || d.Kind == kKindSill ||
                   d.Kind == kKindSleeper) {
            // A search rather than a comparison, so the splice entries 継始 and 継終 are accepted as
            // well.
            std::string f0 = CommaField(text, 0);
            if (f0.find("始") != std::string::npos) end = 0;
            else if (f0.find("終") != std::string::npos) end = 1;
            // The listed end goes to the foot of the perpendicular from the matching point of
            // Line2 onto the member's axis; the other end stays.
            TSegment2D line{d.P1, d.P2};
            if (end == 0) line.P1 = Pt_ProjectOnLine(d.P1, d.P2, d.Line2.P1);
            else if (end == 1) line.P2 = Pt_ProjectOnLine(d.P1, d.P2, d.Line2.P2);
            SetMemberLine(Building, n, line);
        } else {
            // Other kinds are passed over, among them the joists that ListMemberEndJoints can
            // list.
            continue;
        }
        if (end < 0) continue;
        // The record is marked through the number still held in d, then the member lets go of it
        // with -1.
        SetKanaMark(Building, end == 0 ? d.JointNoS : d.JointNoE, 1);
        SetMemberEndJointNo(Building, n, static_cast<Byte>(end), -1);
    }
    // Done once after the loop, when the listed ends no longer refer to the marked records.
    PurgeMarkedKanaRecs(Building);
}
