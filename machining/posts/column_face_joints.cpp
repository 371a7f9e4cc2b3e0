// What the four faces of a post ask for: the members whose ends meet it
// (joints on its top and the stack of side joints below), the window sills
// and lintels framing into it, the through-rails and furring strips that
// pass it, and the holes of the hardware and tenons at its ends.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/nc_dimension_sets.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "geometry/vector_math.h"
#include "machining/kako_build.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/member_plan_index.h"
#include "model/tables/roof_records.h"
#include "model/access/member_type_codes.h"

namespace {

using BeamHw = TBeamHardwareColumns;

// Lengths here are counted in hundredths of a millimetre, so Mm(100) is 10000.
double Mm(double V) { return V * 100; }

// Places of the joint record's values by role, as a housing (大入れ) packs
// them: 上まくり and 下まくり in the first two values, its depth in DX.
double HousingLength(const TKanaRec& J) { return J.Real145; }
double LowerAllowance(const TKanaRec& J) { return J.Values.get(1); }
double UpperAllowance(const TKanaRec& J) { return J.Values.get(0); }
void SetLowerAllowance(TKanaRec& J, double V) { J.Values.set(1, V); }
// Compared with exactly 1.0 when the end hardware is placed: that value turns it to face 1, and
// other values leave it on face 0.
double Orientation(const TKanaRec& J) { return J.Values.get(2); }

// Joint codes that make a side joint record even when the member rises above the post's top. Over
// a bearer they also get a seat of -1, which keeps them out of the top joint group.
bool TopJoinCode(Byte C) { return (C >= 9 && C <= 18) || (C >= 53 && C <= 56) || C == 59 || C == 60; }

}  // namespace

// Fills the post's face records in an order that matters. The bearer under the top is found first
// because its width sets the outline that catches member ends. The member loop then leaves two
// results for the end holes: ColmHwHeight, and the foot height passed to
// AddColumnEndHardwareHoles. Width, Height, StartTop, EndTop, Length and the two end joints of
// Kako must be set before the call. Heights are stored relative to StartTop.
void TKakoBuild::BuildColumnFaceJoints(const TPoint2D& Point) {
    const BuildingModel& m = Building;
    // Phase A.
    // The run's settings hold dimension set 8 as read from the machine
    // settings file.
    const TArikamaSet& dims = Set.GetArikamaSet(8);
    // Four corners and a closing point, so edge f runs from outline[f] to outline[f + 1]. The edge
    // index doubles as the face number in the records below.
    TPoint2D outline[5];
    PostFootprint(Point, Kako.Width, Kako.Height, outline);
    MakeGridName(m, Point, Kako.StartGridName);
    Kako.EndGridName = Kako.StartGridName;
    // The grid names are set before this test, so a post built without mode 0 still carries them.
    if (!HasMode(0)) return;

    // Phase B: members meeting the faces. Sills, sleepers, beams, then
    // ridges, purlins and rising beams, each by identifier (their address
    // order, as a line member takes its partners): those the plan index
    // finds in the box, which holds every member whose outline or line can
    // reach into it (the point tests answer "outside" beyond 1,000 units of
    // a ring's box).
    auto candidatesIn = [&](const TPoint2D& Lo, const TPoint2D& Hi) {
        // One integer carries both table and record: sills keep their ID, and the other tables are
        // moved up by one, two or three million. Sleeper 12 becomes 1000012. The ranges stay apart
        // as long as the IDs remain below a million.
        std::vector<Integer> candidates;
        std::vector<int32_t> near;
        m.PlanIndex().NearById(TPlanTable::Sills, Lo, Hi, near);
        // Record fields are packed: copied out, never bound to push_back's reference.
        for (int32_t i : near) candidates.push_back(Integer{m.Sills[i].ID});
        m.PlanIndex().NearById(TPlanTable::Sleepers, Lo, Hi, near);
        for (int32_t i : near) candidates.push_back(1000000 + m.Sleepers[i].ID);
        m.PlanIndex().NearById(TPlanTable::Beams, Lo, Hi, near);
        for (int32_t i : near) {
            // A beam on a storey without a level meets no column face.
            if (static_cast<size_t>(m.Beams[i].Floor) >= m.LevelHeights.size()) continue;
            candidates.push_back(2000000 + m.Beams[i].ID);
        }
        m.PlanIndex().NearById(TPlanTable::Rosu, Lo, Hi, near);
        for (int32_t i : near) {
            const TRosuRec r = m.Rosu[i];
            // A negative floor turns into a very large number in the cast, so this one comparison
            // drops floors both below and above the table.
            if (static_cast<size_t>(r.Floor) >= m.LevelHeights.size()) continue;
            if (r.Kind == kKindMunagi || r.Kind == kKindMoya || r.Kind == kKindNoboriBari)
                candidates.push_back(3000000 + r.ID);
        }
        std::vector<Integer> byId;
        // PartnerAddressOrder gives positions in the candidate list, not identifiers, hence the
        // lookup. The order has effects: it decides which bearer is found first and which member
        // opens a side joint level.
        for (size_t n : PartnerAddressOrder(candidates)) byId.push_back(candidates[n]);
        return byId;
    };
    // The bearer's outline holds the point.
    std::vector<Integer> candidates = candidatesIn(Point, Point);
    Integer bearer = 0;
    Double bearerWidth = 0, bearerTop = 0;
    TSegment2D bearerLine{};
    for (Integer c : candidates) {
        Double top = 0, bottom = 0;
        GetMemberHeights(Building, c, 0, top, bottom);
        if (Val_Differ10(bottom, Kako.EndTop)) {
            TMemberView info;
            GetMemberInfo(Building, c, info);
            const TSegment2D l{info.P1, info.P2};
            const Double w = info.W;
            TPoint2D ring[5];
            MemberOutline(l.P1, l.P2, w, std::span<TPoint2D>(ring, 5), 0, 0);
            // The first candidate that passes both tests becomes the bearer, and the break keeps
            // later ones from replacing it. If none passes, bearer stays 0 and its width stays 0.
            if (Poly_PointInside(Point, ring, 4) != 0) {
                bearer = c;
                bearerWidth = w;
                bearerTop = top;
                bearerLine = l;
                break;
            }
        }
    }
    TPoint2D catchOutline[5];
    if (bearer != 0) {
        // The outline grows by the difference in width whichever of the two is wider, and so never
        // becomes smaller than the post. A 10500 post takes 12000 both for a 12000 bearer and for
        // a 9000 one. This catches ends that stop at the bearer's side, outside the post itself.
        PostFootprint(Point, Kako.Width + std::fabs(Kako.Width - bearerWidth),
                      Kako.Height + std::fabs(Kako.Height - bearerWidth), catchOutline);
    } else {
        std::copy(outline, outline + 5, catchOutline);
    }
    // The members with an end in the catching outline, which keeps within
    // half its sizes of the point.
    {
        // The box is a coarse filter and may be too large, but must not be too small; the point
        // tests below decide. Without a bearer the width differences are the full sizes: a 10500
        // square post gives 10500 + 21000 + 1000 = 32500.
        const double reach = (std::fabs(Kako.Width) + std::fabs(Kako.Height)) / 2 +
                             std::fabs(Kako.Width - bearerWidth) + std::fabs(Kako.Height - bearerWidth) + 1000;
        candidates = candidatesIn({Point.X - reach, Point.Y - reach}, {Point.X + reach, Point.Y + reach});
    }
    // Stays 0 unless a member with a suitable fitting covers the post's foot. Phase F measures the
    // foot hardware from it.
    double savedFootHeight = 0;
    bool hwFlag = false;  // the flag of the latest side hardware test
    for (Integer c : candidates) {
        TSegment2D l{};
        GetMemberLine(Building, c, l);
        Byte inside = 0;
        // The start is tested first, so a member with both ends in the outline is taken by its
        // start. From here on, inside is 0 for the start and 1 for the end.
        if (Poly_PointInside(l.P1, catchOutline, 4) != 0) {
            inside = 0;
        } else if (Poly_PointInside(l.P2, catchOutline, 4) != 0) {
            inside = 1;
        } else {
            continue;
        }
        const TPoint2D in = inside == 0 ? l.P1 : l.P2, far = inside == 0 ? l.P2 : l.P1;
        // The end was caught by the enlarged outline but lies outside the post's own section. Such
        // a member gets no end distance.
        const bool notInColumn = Poly_PointInside(in, outline, 4) == 0;
        // A member whose line runs through a corner of a turned post (one
        // at 45 degrees off its quarter) meets the face it runs to by the
        // plan's compass, as the joints take it: the east face (edge 1 of
        // a post unturned) turned by the quarters of the member's direction.
        const int towards = static_cast<int>(
            PostFaceOfEdge(1, RadToDeg10(Pt_Angle(Point.X, Point.Y, far.X, far.Y))));
        int face = -1;
        // The first edge crossed is kept as a fallback, and the compass face replaces it if it is
        // crossed too. With edges 0 and 1 crossed and towards equal to 1, face goes from 0 to 1
        // and the loop stops.
        for (int f = 0; f < 4 && face != towards; ++f) {
            double x = 0, y = 0;
            if (IntersectLines2D(x, y, catchOutline[f].X, catchOutline[f].Y, catchOutline[f + 1].X, catchOutline[f + 1].Y,
                                 l.P1.X, l.P1.Y, l.P2.X, l.P2.Y) == 3 &&
                (face < 0 || f == towards))
                face = f;
        }
        if (face < 0) continue;
        TPoint2D cross{};
        {
            double x = 0, y = 0;
            // The face was chosen on the enlarged outline, but distances must start at the post's
            // real face, so the crossing is worked out again on the same edge of the post's own
            // outline.
            IntersectLines2D(x, y, outline[face].X, outline[face].Y, outline[face + 1].X, outline[face + 1].Y, l.P1.X,
                             l.P1.Y, l.P2.X, l.P2.Y);
            cross = {x, y};
        }
        bool record = false, hardware = false;
        Double mTop = 0, mBottom = 0;
        GetMemberHeights(Building, c, inside, mTop, mBottom);
        // The member must overlap the post in height. One that merely touches it, with its
        // underside at the post's top or its top at the post's foot, is passed over.
        if (!(GreaterEps(Kako.EndTop, mBottom, 1e-4) && LessEps(Kako.StartTop, mTop, 1e-4))) continue;
        // The member's end joint, section, end code and kind.
        TMemberView info;
        GetMemberInfo(Building, c, info);
        TKanaRec joint{};
        CopyKanaRec(Building, inside == 0 ? info.JointNoS : info.JointNoE, joint);
        const Byte code = joint.Code;
        const Double mw = info.W, md = info.H;
        const bool sloped = info.Kind == kKindNoboriBari;
        // Three cases follow: members rising above the post's top, housings, and the rest. A
        // rising beam goes to the latter two even when its top is higher, because its height
        // changes along its length.
        if (GreaterEps(mTop, Kako.EndTop, 1e-4) && !sloped) {
            if (bearer == 0) {
                record = TopJoinCode(code) || code == 19;
            } else {
                const TPoint2D footPt = Pt_ProjectOnLine(bearerLine.P1, bearerLine.P2, cross);
                TJointDimRec jd;
                dims.GetJointDims(jd, joint.SizeIndex, bearerWidth, 0, 0, 0);
                // The seat is the distance from the post's face to the bearer's centre line, less
                // a dimension of the joint. With a distance of 5250, a dimension of 1500 and an
                // end distance of 500, it comes to 3750 and then 3250.
                double seat = Pt_Dist(cross.X, cross.Y, footPt.X, footPt.Y) - jd[11];
                double endDist = notInColumn ? 0 : Pt_Dist(cross.X, cross.Y, in.X, in.Y);
                // A seat of -1 is also the mark for no top joint. A computed value that lands on
                // it is set to 0 if the member has an end distance; otherwise it stays as the
                // mark.
                if (EqualEps(seat, -1, 1e-4)) {
                    if (endDist != 0) seat = 0;
                } else {
                    seat -= endDist;
                }
                // Added after the seat has been reduced, so the extra length does not shorten the
                // seat. For code 1 it does count, since the seat is then taken from endDist
                // itself.
                if (joint.Byte79 != 0) endDist += joint.Real88;
                double kabutoRise = 0;
                if (code == 0) {
                    seat = 0;
                } else if (code == 1) {
                    seat = endDist != 0 ? endDist : -1;
                } else if (code == 3 || TopJoinCode(code)) {
                    // The mark keeps these codes out of the top group. Those of TopJoinCode still
                    // get a side joint record below, while code 3 gets neither.
                    seat = -1;
                } else if (code == 4) {
                    kabutoRise = mTop - bearerTop;
                }
                const double offset0 = -Pt_SignedLineDist(in.X, in.Y, far.X, far.Y, Point.X, Point.Y);
                if (GreaterEps(seat, -1, 1e-4)) {
                    // The group has one slot per face, so a later member on the same face
                    // overwrites the earlier one. Joint is shared by the four faces and holds the
                    // last member's joint.
                    TColmTopGroup& t = Kako.ColmTop;
                    const size_t f = static_cast<size_t>(face);
                    t.Used[f] = 255;
                    t.Values[f][ctWidth] = mw;
                    t.Values[f][ctDepth] = md;
                    t.Values[f][ctOver] = mTop - Kako.EndTop;
                    t.Values[f][ctBearerWidth] = bearerWidth;
                    t.Values[f][ctRise] = kabutoRise;
                    t.Values[f][ctSeat] = code == 19 ? HousingLength(joint) : seat;
                    t.Values[f][ctEndDist] = endDist;
                    t.Member[f] = c;
                    t.End[f] = inside;
                    t.Values[f][ctOffset] = offset0;
                    // The depth is measured from the post's top down to the member's underside.
                    // With the top at 280000 and the underside at 268000 it is 12000; a housing
                    // with a lower allowance of 1500 leaves 10500.
                    t.Values[f][ctCutDepth] =
                        std::fabs(Kako.EndTop - mBottom) - (code == 19 ? LowerAllowance(joint) : 0);
                    t.Values[f][ctValue] = HousingLength(joint);
                    t.Joint = joint;
                    // The overlap test above ensures a positive depth before the allowance, so
                    // this can apply to code 19 alone. Its seat was set to the housing length and
                    // therefore falls to 0.
                    if (t.Values[f][ctCutDepth] <= 0) t.Values[f][ctSeat] -= HousingLength(joint);
                    AddPartnerEndHoles(c, 1, inside, static_cast<Byte>(face), 0, mTop - Kako.StartTop, offset0);
                    AddJointPinHoles(0, joint, static_cast<Byte>(face), Kako.EndTop - Kako.StartTop, 0,
                                     mTop - Kako.StartTop, offset0);
                    // Clears just the mark: the values stay in the slot, and the holes added above
                    // remain.
                    if (joint.SizeIndex > 0 && t.Values[f][ctEndDist] == 0) t.Used[f] = 0;
                }
                if (code == 1) {
                    hardware = true;
                    // A trial run that adds no holes. It answers whether a hole of the hardware
                    // would fall on the post, and it also renews hwFlag.
                    record = AddSideHardwareHoles(true, static_cast<Byte>(face), joint, hwFlag, -1,
                                                  std::fabs(mTop - Kako.StartTop), md, 0, Kako.Length);
                } else if (TopJoinCode(code)) {
                    record = true;
                }
            }
        } else if (code == 19 || code == 49) {
            // The allowances narrow the housing from below and above, and what is left must still
            // overlap the post. With the post's top at 280000, an underside at 279000 and a lower
            // allowance of 1500, the housing starts at 280500 and makes no record.
            record = GreaterEps(Kako.EndTop, mBottom + LowerAllowance(joint), 1e-4) &&
                     LessEps(Kako.StartTop, mTop - UpperAllowance(joint), 1e-4);
        } else {
            // The trial has to stand before the code test. In the other order, codes from 2 up
            // would skip it and hwFlag would keep an earlier member's result.
            record = AddSideHardwareHoles(true, static_cast<Byte>(face), joint, hwFlag, -1,
                                          std::fabs(mTop - Kako.StartTop), md, 0, Kako.Length) ||
                     code >= 2;
        }
        if (!record) {
            // A member without a side record can still pass its height on:
            // AddColumnEndHardwareHoles moves certain hardware up by it, so this must be set
            // before phase F.
            if (hwFlag) Kako.ColmHwHeight = std::fabs(mTop - Kako.StartTop);
            continue;
        }
        // The member's offset from the post, along its own line or, for a
        // skew member meeting a square face off its line, square to the face.
        TPoint2D la = l.P1, lb = l.P2;
        const int32_t dm = RadToDeg10(Pt_Angle(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y));
        const int32_t df = RadToDeg10(
            Pt_Angle(outline[face + 1].X, outline[face + 1].Y, outline[face].X, outline[face].Y));
        // Angles are in tenths of a degree, so 900 is a right angle. The member's own line is
        // replaced only if it misses the post's centre, runs skew, and meets a face that lies
        // square to the plan.
        if (!EqualEps(Pt_SignedLineDist(l.P1.X, l.P1.Y, l.P2.X, l.P2.Y, Point.X, Point.Y), 0, 1e-4) && dm % 900 != 0 &&
            df % 900 == 0) {
            la = cross;
            lb = Pt_Polar(cross, Pt_Angle(outline[face + 1].X, outline[face + 1].Y, outline[face].X, outline[face].Y) -
                                     std::numbers::pi / 2,
                          Mm(100));
        }
        // For a member's own line this puts the end at the post first, so the sign of the offset
        // does not depend on which way the member was drawn.
        if (inside == 1) std::swap(la, lb);
        const double lineOffset = -std::nearbyint(Pt_SignedLineDist(la.X, la.Y, lb.X, lb.Y, Point.X, Point.Y));
        const double top = std::fabs(mTop - Kako.StartTop), low = top - md;
        int level = 0;
        const size_t f = static_cast<size_t>(face);
        // A member joins the first level that overlaps it in height and has its face free. Given a
        // level from 256000 to 280000 used on face 0, a member from 250000 to 270000 joins it on
        // face 2 and widens it to 250000, but on face 0 it opens a new level.
        for (int j = 1; j <= Kako.MidJointCount && level == 0; ++j) {
            const TMidJointRec& mj = Kako.MidJoints[j];
            if (GreaterEps(top, mj.Value0, 1e-4) && LessEps(low, mj.Pos, 1e-4) && mj.FaceUsed.get(f) == 0) level = j;
        }
        if (level == 0) {
            // Levels are numbered from 1 to 100. When the table is full the member is reported and
            // dropped together with its holes.
            if (Kako.MidJointCount >= 100) {
                AddResult(MidJointTableFull);
                continue;
            }
            level = ++Kako.MidJointCount;
            TMidJointRec& mj = Kako.MidJoints[level];
            mj.Pos = top;
            mj.Value0 = low;
            mj.GridName = Kako.StartGridName;
        } else {
            TMidJointRec& mj = Kako.MidJoints[level];
            if (GreaterEps(top, mj.Pos, 1e-4)) mj.Pos = top;
            if (LessEps(low, mj.Value0, 1e-4)) mj.Value0 = low;
        }
        TMidJointRec& mj = Kako.MidJoints[level];
        const Integer endCode = inside == 0 ? info.EndCodeS : info.EndCodeE;
        mj.FaceUsed.set(f, 255);
        mj.PartnerWidth.set(f, mw);
        mj.PartnerDepth.set(f, md);
        mj.PartnerLevel.set(f, top);
        // Set for code 1 members that rise above the post's top over a bearer, since hardware
        // becomes true nowhere else.
        mj.MarkOnly.set(f, hardware && bearer != 0 && GreaterEps(mTop, Kako.EndTop, 1e-4) ? 1 : 0);
        mj.FaceJoint.set(f, joint);
        mj.PartnerEnd.set(f, static_cast<ShortInt>(endCode));
        mj.PartnerOffset.set(f, lineOffset);
        TKanaRec fj = mj.FaceJoint.get(f);
        // A housing that reaches below the post's foot is cut off there: with its top at 9000 and
        // a depth of 12000, the depth becomes 9000 and no lower allowance remains. The changed
        // joint is a copy and has to be written back. The holes below read the values after this
        // cut.
        if (fj.Code == 19 && LessEps(mj.PartnerLevel.get(f) - mj.PartnerDepth.get(f), 0, 1e-4)) {
            mj.PartnerDepth.set(f, mj.PartnerLevel.get(f));
            SetLowerAllowance(fj, 0);
            mj.FaceJoint.set(f, fj);
        }
        const double pl = mj.PartnerLevel.get(f), pd = mj.PartnerDepth.get(f), po = mj.PartnerOffset.get(f);
        const ShortInt pe = mj.PartnerEnd.get(f);
        AddPartnerEndHoles(c, 1, inside, static_cast<Byte>(face), 0, pl, po);
        // The same generator as in the trial, now adding the holes, with the real side offset and
        // the partner's end code as direction.
        if (fj.Code == 1) AddSideHardwareHoles(false, static_cast<Byte>(face), fj, hwFlag, pe, pl, pd, po, Kako.Length);
        if (info.Kind == kKindNoboriBari) AddBoltHoleOfType(0, c, inside, 0, pl, po);
        AddJointPinHoles(0, fj, static_cast<Byte>(face), Kako.EndTop - Kako.StartTop, 0, pl, po);
        // The member covers the post's foot. If its hardware's first part is a beam-and-column
        // fitting, the member's top becomes the base for the foot hardware. A missing master or
        // code leaves the height as it was, and the last such member wins.
        if (low <= 0 && GreaterEps(top, 0, 1e-4) && fj.Code == 1) {
            Integer metal = 0, kind = 0;
            if (gMastBeamMetal && gMastBeamMetal->GetIntOfCode(BeamHw::Part1, metal, fj.Values.get(0)) && gMastMetal &&
                gMastMetal->GetValueOfCode(TFittingColumns::Kind, kind, metal) && kind == kFittingBeamAndColumn)
                savedFootHeight = top;
        }
    }

    // Phase C: window sills and lintels.
    const TNCEnvIni* env = Set.EnvIni.get();
    if (env && env->FrameNotch) {
        for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
            const THagaraRec r = m.Hagara[i];
            if (r.FrameKind != kFrameMadoMagusa && r.FrameKind != kFrameMadodai) continue;
            const double top = Level(r.FloorHi) + r.Z2, bottom = Level(r.FloorLo) + r.Z1;
            for (int f = 0; f < 4; ++f) {
                TPoint2D x{};
                // The test runs per face, so a frame passing right through the post gets a notch
                // on both faces it crosses.
                if (Seg_Cross(outline[f], outline[f + 1], r.P1, r.P2, x) != 3) continue;
                if (!Range_Relation(8, top, top - bottom, Kako.EndTop, Kako.EndTop - Kako.StartTop, 0)) continue;
                if (Kako.ColmWinCount >= 10) {
                    AddResult(WindowNotchTableFull);
                    continue;
                }
                TNotchItem& w = Kako.ColmWin[++Kako.ColmWinCount];
                // The clearance is added to both height and span, so it opens the notch upwards
                // only. A top of 200000, a depth of 4500 and a clearance of 100 give 200100 and
                // 4600, and the lower edge stays at 195500.
                w.AtHeight = top - Kako.StartTop + env->FrameClear3;
                w.Slope = r.Width;
                w.Span = r.Depth + env->FrameClear3;
                w.Depth = env->FrameClear2;
                w.Side = static_cast<Byte>(f);
            }
        }
    }

    // Phases D and E: through-rails and furring strips.
    for (int32_t i = 1; i <= m.NukiInfo.Count(); ++i) {
        TNukiInfoRec line = m.NukiInfo[i];
        if (line.Kind != kNukiThroughBrace && line.Kind != kNukiFurringStrip) continue;
        // Gives a line the same direction whichever way it was drawn, so offsets and strip
        // directions agree. The record is a copy, and the model keeps its own order.
        if (RadToDeg10(Pt_Angle(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y)) >= 1800) std::swap(line.P1, line.P2);
        Integer faces = 0;
        Byte direction = 0;
        double endDist = 0, faceOffset = 0;
        for (int f = 0; f < 4; ++f) {
            TPoint2D x{};
            if (Seg_Cross(outline[f], outline[f + 1], line.P1, line.P2, x) != 3) continue;
            const bool first = faces == 0;
            // One bit per face: a rail through faces 0 and 2 gives 1 + 4 = 5.
            faces |= 1 << f;
            // Set when an end of the line lies within the post. A line that passes right through
            // keeps 0.
            if (Poly_PointInside(line.P1, outline, 4) != 0) {
                endDist = Pt_Dist(x.X, x.Y, line.P1.X, line.P1.Y);
            } else if (Poly_PointInside(line.P2, outline, 4) != 0) {
                endDist = Pt_Dist(x.X, x.Y, line.P2.X, line.P2.Y);
            }
            const TPoint2D mid = Pt_Mid(outline[f], outline[f + 1]);
            const double o = Pt_SignedLineDist(Point.X, Point.Y, mid.X, mid.Y, x.X, x.Y);
            if (line.Kind == kNukiFurringStrip && first) {
                const bool neg = LessEps(o, 0, 1e-4);
                // The first face crossed decides the direction, and the side of the face's middle
                // picks between its two codes. A strip exactly on the middle takes the second one.
                direction = f == 0 ? (neg ? 1 : 2) : f == 1 ? (neg ? 6 : 7) : f == 2 ? (neg ? 3 : 4) : (neg ? 8 : 5);
            }
            // Seen from the post's centre, left and right swap between opposite faces. Turning the
            // sign for faces 2 and 3 gives a straight through-rail one offset at both ends.
            faceOffset = f >= 2 ? -o : o;
        }
        if (faces == 0) continue;
        for (int32_t j = 1; j <= m.Nuki.Count(); ++j) {
            const TNukiRec rail = m.Nuki[j];
            // One plan line can carry several rails at different heights, and each that overlaps
            // the post in height gets its own record with the faces found above.
            if (rail.InfoID != line.ID) continue;
            const double h = Level(rail.Level) + rail.Z;
            if (!Range_Relation(8, h, rail.Depth, Kako.EndTop, Kako.EndTop - Kako.StartTop, 0)) continue;
            if (line.Kind == kNukiThroughBrace) {
                if (Kako.ColmNukiCount >= 30) {
                    AddResult(NukiTableFull);
                    continue;
                }
                TNukiPassRec& p = Kako.ColmNuki[++Kako.ColmNukiCount];
                p.Faces = faces;
                p.Width = rail.Width;
                p.Depth = rail.Depth;
                p.Height = h - Kako.StartTop;
                p.EndDist = endDist;
                p.FaceOffset = faceOffset;
            } else {
                TColmDouB& d = *Kako.DouBList.Add();
                d.Faces = faces;
                d.Direction = direction;
                d.StripWidth = rail.Width;
                d.StripDepth = rail.Depth;
                d.Level = h - Kako.StartTop;
                d.EndDist = endDist;
                d.Offset = faceOffset;
            }
        }
    }

    // Phase F: end holes.
    const TKanaRec foot = Kako.StartJoint, head = Kako.EndJoint;
    // The foot hardware is measured upwards from the height saved in phase B, and the head
    // hardware downwards from the post's length. Codes 20 to 25 are tenons and take the bolt holes
    // of their partner instead.
    if (foot.Code == 1) {
        AddColumnEndHardwareHoles(true, Orientation(foot) == 1.0 ? 1 : 0, foot, savedFootHeight);
    } else if (foot.Code >= 20 && foot.Code <= 25) {
        AddTenonBoltHoles(false, Point, foot);
    }
    if (head.Code == 1) {
        AddColumnEndHardwareHoles(false, Orientation(head) == 1.0 ? 1 : 0, head, Kako.Length);
    } else if (head.Code >= 20 && head.Code <= 25) {
        AddTenonBoltHoles(true, Point, head);
    }
}
