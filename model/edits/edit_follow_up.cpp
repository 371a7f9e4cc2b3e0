/*
 * Brings the things attached to a member into line with its new geometry once its record has been
 * rewritten. UpdateAfterMemberChange runs the steps in order: joints and posts first, then the
 * ends of partner members, and after them the bolts, hold-downs, splice offsets and braces, which
 * are tested against the partners as they then stand. Old line, section and top come in as
 * arguments because the table no longer holds them. The bolt, hold-down and brace checks share one
 * pattern: clear old marks, mark the rows that no longer fit, then purge the marked ones.
 */
#include "model/edits/edit_follow_up.h"

#include <cmath>
#include <span>

#include "core/shapes/polygon_boolean.h"
#include "core/text/text_helpers.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/edit_geometry.h"
#include "model/edits/joint_bolt_updates.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_end_lists.h"
#include "model/outlines/member_outlines.h"
#include "model/services/bolt_auto_settings.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/joint_records.h"
#include "platform/dialogs.h"

namespace {

// Bit 0 of an end's flags; with it set, RedecideMemberEndJoints leaves that end's joint code as it
// is.
bool HasHandSetJoint(Cardinal endFlags) { return (endFlags & 1) != 0; }

double HeightAt(const TBuzaiInfoRec& m, double zs, double ze, const TPoint2D& p) {
    return InterpolateAlongSegment(m.P1.X, m.P1.Y, zs, m.P2.X, m.P2.Y, ze, p.X, p.Y);
}

// Within the member: below its width / 2 truncated to whole units, the
// foot within the span ends included.
bool WithinMember(const TPoint2D& p, const TBuzaiInfoRec& m) {
    // A width of 105 gives a limit of 52: an offset of 51.9 passes, 52 does not. A member of no
    // length gives no position to test and fails.
    TEditRelPos r;
    if (!EditRelPos(p, m.P1, m.P2, r)) return false;
    return std::fabs(r.D) < std::trunc(m.W / 2) && EditWithinInclusive(r);
}

TPoint2D Shift(const TPoint2D& p, double dx, double dy) { return {p.X + dx, p.Y + dy}; }

// Unit vector from a to b scaled to len; zero when a and b coincide.
void Toward(const TPoint2D& a, const TPoint2D& b, double len, double& dx, double& dy) {
    double l = Pt_Dist(a.X, a.Y, b.X, b.Y);
    // Set first, so coinciding points give no movement instead of a division by zero. A negative
    // len points away from b, which the brace move relies on when a member gets narrower.
    dx = dy = 0;
    if (l > 0) {
        dx = (b.X - a.X) / l * len;
        dy = (b.Y - a.Y) / l * len;
    }
}

// Line and outline take the same shift, so the stored corners keep their place relative to the
// brace's line.
void MoveBrace(THiuchiRec& b, double dx, double dy) {
    b.Line = TSegment2D{Shift(b.Line.P1, dx, dy), Shift(b.Line.P2, dx, dy)};
    for (size_t i = 0; i < b.Outline.size(); ++i) b.Outline.set(i, Shift(b.Outline.get(i), dx, dy));
}

}  // namespace

Integer AppendPackedKanaRec(BuildingModel& building, const TKanaRec& rec) {
    Double values[7];
    for (size_t i = 0; i < 7; ++i) values[i] = rec.Values.get(i);
    Integer no = AddKanaRec(building, rec.Partner, rec.Code, rec.Byte1, std::span<const Double>(values, 7), rec.Real145,
                            rec.Real153, rec.Real161, rec.SizeIndex, rec.Index2, rec.Byte79, rec.Real80, rec.Real88);
    Integer k = FindKanaRec(building, no);
    // The whole of rec is written over the row just added, so whatever the call above does not
    // take is kept too. Mark and JointNo are replaced because rec may carry those of another
    // joint.
    TKanaRec r = rec;
    r.Mark = 0;
    r.JointNo = no;
    building.Kana[k] = r;
    return no;
}

void MoveMemberEndsToSide(BuildingModel& Building, Integer Member, const TStringList& EndJointList, double Dz) {
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    // Built from the member's new line and width: points 0-1 are its right face and 2-3 its left
    // face, looking from start to end.
    auto o = EditMemberOutline(m.P1, m.P2, m.W);
    for (int i = 0; i < EndJointList.Count(); ++i) {
        Integer n = static_cast<Integer>(EndJointList.Objects(i));
        const std::string& text = EndJointList[i];
        TBuzaiInfoRec ni;
        GetMemberInfo(Building, n, ni);
        // The list text carries both side and end: "-1" picks the right face and "始" the partner's
        // start; without them the left face and the partner's end are taken.
        bool right = text.find("-1") != std::string::npos;
        TPoint2D x;
        int code = right ? Seg_Cross(ni.P1, ni.P2, o[0], o[1], x) : Seg_Cross(ni.P1, ni.P2, o[2], o[3], x);
        // No crossing (a partner parallel to the face): the end stays where it is.
        if (code != -1) {
            // x lies on the partner's own line, so moving one end there changes the partner's
            // length but not its axis.
            TSegment2D line{ni.P1, ni.P2};
            if (text.find("始") != std::string::npos) line.P1 = x;
            else line.P2 = x;
            SetMemberLine(Building, n, line);
        }
        if (!IsZeroEps(Dz)) {
            BuildingModel& md = Building;
            // Taken from ni, which was read before the line moved, and relative to the floor level
            // of each end: a top of 3200 on a level of 3000 is 200, and a Dz of 30 stores 230.
            double s = ni.ZTopS - md.LevelHeight(ni.FloorS);
            double e = ni.ZTopE - md.LevelHeight(ni.FloorE);
            SetMemberHeightOffsets(md, n, s + Dz, e + Dz);
            // Read again so that the posts are updated along the moved line. The depth goes in as
            // both new and old, because this step changes the height but not the section.
            TBuzaiInfoRec now;
            GetMemberInfo(md, n, now);
            ModelRoofEngine().UpdatePostsUnderMember(md, now.FloorS, now.P1, now.P2, now.W, now.H, s + Dz, now.H, s,
                                                     now.CutAngleA, now.CutAngleB);
        }
    }
}

// Rows with the same BoltNo belong together. A row of this member is kept if at least one other
// such row has a host that still meets the member at the bolt's position and height; a row without
// a counterpart is marked. Rows with Code 44 are passed over.
bool CheckBoltsOfMember(BuildingModel& Building, Integer Member) {
    ClearBoltMarks(Building);
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    auto& t = Building.Bolts;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TBoltRec b = t[i];
        if (b.Host != Member || b.Code == 44) continue;
        TPoint2D pos{b.X, b.Y};
        bool keep = false;
        for (int32_t k = 1; k <= t.Count() && !keep; ++k) {
            if (k == i) continue;
            TBoltRec b2 = t[k];
            if (b2.BoltNo != b.BoltNo) continue;
            TBuzaiInfoRec p;
            GetMemberInfo(Building, b2.Host, p);
            bool on;
            TPoint2D x;
            // With result 3 the bolt must sit at the crossing point of the two lines. With any
            // other result it is enough that both members cover the bolt's position.
            if (Seg_Cross(m.P1, m.P2, p.P1, p.P2, x) == 3) on = Pt_IsNear(x, pos);
            else on = WithinMember(pos, m) && WithinMember(pos, p);
            if (!on) continue;
            double h1, h2;
            // Side 0 pairs this member's top with the other's underside; any other side pairs its
            // underside with the other's top. Heights are interpolated at the bolt, so sloping
            // members are compared where the bolt stands.
            if (b.Side == 0) {
                h1 = HeightAt(m, m.ZTopS, m.ZTopE, pos);
                h2 = HeightAt(p, p.ZBotS, p.ZBotE, pos);
            } else {
                h1 = HeightAt(m, m.ZBotS, m.ZBotE, pos);
                h2 = HeightAt(p, p.ZTopS, p.ZTopE, pos);
            }
            if (EqualEps(h1, h2, 1e-4)) keep = true;
        }
        if (!keep) {
            b.Flags |= kFlagMarked;
            t[i] = b;
        }
    }
    return PurgeMarkedBolts(Building);
}

bool CheckHoldDownsOfMember(BuildingModel& Building, Integer Member) {
    ClearSelect_HoldDowns(Building);
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    auto& t = Building.HoldDowns;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        THoldDownRec h = t[i];
        if (h.HostID != Member) continue;
        // Marked first and cleared on success, so a member of no length, for which EditRelPos
        // fails, loses its hold-downs. The offset must be under half the width: at a width of 120,
        // 59 stays and 60 goes.
        h.Flags |= kFlagMarked;
        TEditRelPos r;
        if (EditRelPos(h.Position, m.P1, m.P2, r) && LessEps(std::fabs(r.D), m.W / 2, 1e-4) && EditStrictlyWithin(r))
            h.Flags &= ~Cardinal(kFlagMarked);
        t[i] = h;
    }
    return DeleteMarked_HoldDowns(Building);
}

// The offset is kept on the wider member's joint record: the one at this end if this member is
// wider than its partner, otherwise, equal widths included, the one at the partner's nearer end.
// Its value is the signed distance of the narrower member's end from the wider one's line,
// positive to the left.
void UpdateSpliceOffsets(BuildingModel& Building, Integer StartJointNo, Integer EndJointNo, const TPoint2D& NewStart,
                         const TPoint2D& NewEnd, double Width) {
    const Integer numbers[2] = {StartJointNo, EndJointNo};
    const TPoint2D points[2] = {NewStart, NewEnd};
    for (int e = 0; e < 2; ++e) {
        Integer rk = FindKanaRec(Building, numbers[e]);
        if (rk == 0) continue;
        TKanaRec r = Building.Kana[rk];
        if (!IsSpliceCode(r.Code)) continue;
        const TPoint2D& p = points[e];
        TBuzaiInfoRec j;
        GetMemberInfo(Building, r.Partner, j);
        // At equal distances the partner's start counts as the near end.
        bool nearIsEnd = GreaterEps(Pt_Dist(j.P1.X, j.P1.Y, p.X, p.Y), Pt_Dist(j.P2.X, j.P2.Y, p.X, p.Y), 1e-4);
        Integer uk = FindKanaRec(Building, nearIsEnd ? j.JointNoE : j.JointNoS);
        if (uk == 0) continue;
        TPoint2D nearPt = nearIsEnd ? j.P2 : j.P1;
        TEditRelPos rel;
        if (GreaterEps(Width, j.W, 1e-4)) {
            // A line from this end in the member's direction; its length has no effect on rel.D. A
            // new line of no length has no direction, so the end is then skipped.
            TPoint2D q = Pt_Polar(p, Pt_Angle(NewStart.X, NewStart.Y, NewEnd.X, NewEnd.Y), 20000);
            if (Pt_Dist(NewStart.X, NewStart.Y, NewEnd.X, NewEnd.Y) == 0) continue;
            if (!EditRelPos(nearPt, p, q, rel)) continue;
            r.Real153 = rel.D;
            Building.Kana[rk] = r;
        } else {
            if (!EditRelPos(p, j.P1, j.P2, rel)) continue;
            TKanaRec u = Building.Kana[uk];
            u.Real153 = rel.D;
            Building.Kana[uk] = u;
        }
    }
}

// Relation is a bit number that becomes the mask for Range_Relation: 3 gives 8, the mask passed
// directly in UpdateBracesAfterMemberMove, and 6 gives 64. The sign of D is dropped, so the point
// may be on either face, but its foot must not fall on an end of the member.
bool IsOnMemberSide(int Relation, const TPoint2D& LineA, const TPoint2D& LineB, double BraceTop, double BraceDepth,
                    double MemberTop, double MemberDepth, double MemberWidth, const TPoint2D& Point) {
    TEditRelPos r;
    if (!EditRelPos(Point, LineA, LineB, r)) return false;
    if (!EqualEps(std::fabs(r.D), MemberWidth / 2, 1e-4) || !EditStrictlyWithin(r)) return false;
    return Range_Relation(1 << Relation, MemberTop, MemberDepth, BraceTop, BraceDepth, 0);
}

// A brace with an end on the member's old side face is shifted with the member, then deleted if
// either end no longer sits on its face or the brace overlaps another beam or sill. Braces with
// neither end there, or without the tested height relation to the old member, stay as they are.
void UpdateBracesAfterMemberMove(BuildingModel& Building, Byte Level, const TPoint2D& OldStart, const TPoint2D& OldEnd,
                                 double OldWidth, double OldDepth, double OldTop, const TPoint2D& NewStart,
                                 const TPoint2D& NewEnd, double NewWidth, double NewDepth, double NewTop) {
    BuildingModel& md = Building;
    TStringList cands;
    ListElementsOfKinds(md, TElementKindSet{kKindBeam, kKindSill}, &cands, 0);
    double level = md.LevelHeight(Level);
    double oldTopAbs = level + OldTop, newTopAbs = level + NewTop;
    auto onOldSide = [&](const TPoint2D& p, bool& failed) {
        TEditRelPos r;
        failed = !EditRelPos(p, OldStart, OldEnd, r);
        return !failed && EqualEps(std::fabs(r.D), OldWidth / 2, 1e-4) && EditStrictlyWithin(r);
    };
    auto& t = md.Hiuchi;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        THiuchiRec b = t[i];
        // Cleared and stored before any continue, so the purge at the end acts just on marks set
        // in this loop.
        b.Mark = 0;
        t[i] = b;
        TBuzaiInfoRec bi;
        GetMemberInfo(md, OfsBaseValue(kBaseHiuchi) + b.ID, bi);
        double bTop = bi.ZTopS, bDepth = bi.H;
        bool f1, f2;
        bool firstOn = onOldSide(b.Line.P1, f1);
        bool secondOn = !firstOn && onOldSide(b.Line.P2, f2);
        // f2 is set just when the first end missed, so it is read under that same condition. A
        // failure means the old line has no length and nothing can be decided.
        if (f1 || (!firstOn && f2)) continue;
        if (!firstOn && !secondOn) continue;
        TPoint2D onEnd = firstOn ? b.Line.P1 : b.Line.P2;
        TPoint2D other = firstOn ? b.Line.P2 : b.Line.P1;
        if (!Range_Relation(8, oldTopAbs, OldDepth, bTop, bDepth, 0)) continue;
        // The other end must lie on a side of a beam or sill as the brace stands before its move.
        // The first one found becomes the partner; a brace without one is marked for deletion.
        Integer partner = 0;
        TBuzaiInfoRec pi{};
        for (int c = 0; c < cands.Count(); ++c) {
            Integer id = static_cast<Integer>(cands.Objects(c));
            TBuzaiInfoRec ci;
            GetMemberInfo(md, id, ci);
            if (IsOnMemberSide(3, ci.P1, ci.P2, bTop, bDepth, ci.ZTopS, ci.H, ci.W, other)) {
                partner = id;
                pi = ci;
                break;
            }
        }
        if (partner == 0) {
            b.Mark = 1;
            t[i] = b;
            continue;
        }
        // The end's feet on the old and the new line give the member's sideways movement at that
        // end. A shift of the member along its own axis therefore moves no brace.
        TPoint2D f1p = Pt_ProjectOnLine(OldStart, OldEnd, onEnd);
        TPoint2D f2p = Pt_ProjectOnLine(NewStart, NewEnd, onEnd);
        double dist = Pt_Dist(f1p.X, f1p.Y, f2p.X, f2p.Y);
        double dx, dy;
        if (!IsZeroEps(dist)) {
            Toward(f1p, f2p, dist, dx, dy);
            MoveBrace(b, dx, dy);
        }
        // Half the width change moves the brace away from the centre line: from 105 to 120 it goes
        // 7.5 outwards, from 120 to 105 it goes 7.5 inwards through the negative length.
        if (!EqualEps(NewWidth, OldWidth, 1e-4)) {
            Toward(f1p, onEnd, (NewWidth - OldWidth) / 2, dx, dy);
            MoveBrace(b, dx, dy);
        }
        TPoint2D newOn = firstOn ? b.Line.P1 : b.Line.P2;
        TPoint2D newOther = firstOn ? b.Line.P2 : b.Line.P1;
        // The brace was shifted as a whole, so its other end may have left the partner's face.
        // Both ends are tested again, the changed member with its new line, section and top.
        bool ok = IsOnMemberSide(6, pi.P1, pi.P2, bTop, bDepth, pi.ZTopS, pi.H, pi.W, newOther) &&
                  IsOnMemberSide(6, NewStart, NewEnd, bTop, bDepth, newTopAbs, NewDepth, NewWidth, newOn);
        if (ok) {
            std::array<TPoint2D, 5> bo, dout;
            MemberOutline(b.Line.P1, b.Line.P2, b.Width, bo, b.Angle1, b.Angle2);
            for (int c = 0; c < cands.Count() && ok; ++c) {
                Integer id = static_cast<Integer>(cands.Objects(c));
                if (id == partner) continue;
                TBuzaiInfoRec di;
                GetMemberInfo(md, id, di);
                if (!Range_Relation(8, di.ZTopS, di.H, bTop, bDepth, 0)) continue;
                MemberOutline(di.P1, di.P2, di.W, dout, di.CutAngleA, di.CutAngleB);
                if (Poly_OverlapSingle(bo.data(), 5, dout.data(), 5) != 0) ok = false;
            }
        }
        if (!ok) b.Mark = 1;
        t[i] = b;
    }
    PurgeMarkedHiuchi(md);
}

// Works in two passes: first the member's own two ends, with their joint records and ShikuEnds
// rows, then the partner ends that ListMemberEndJoints reports for this member. m is read from the
// table and so has the new depth; the old one is needed just for the difference.
void RedecideMemberEndJoints(BuildingModel& Building, Integer Member, double OldDepth, double NewDepth) {
    IModelJointRules& rules = ModelJointRules();
    BuildingModel& md = Building;
    TBoltAutoSettings settings;
    TShikuEndRec tmpl{};
    ReadBoltAutoSettings(settings, tmpl);
    TBuzaiInfoRec m;
    GetMemberInfo(md, Member, m);
    Byte kind = GetMemberKind(md, Member);
    double relTop = m.ZTopS - md.LevelHeight(m.FloorS);
    bool boltRemoved = false;
    for (Byte end = 0; end <= 1; ++end) {
        TShikuWorkRec w;
        rules.ClearShikuWorkRec(w);
        TStringList scratch;
        TPoint2D ep = end == 0 ? m.P1 : m.P2;
        rules.DecideBeamEndJoints(md, kind, Member, m.FloorS, m.Angle, m.W, m.H, relTop, ep, w, scratch, 2);
        Integer jno = end == 0 ? m.JointNoS : m.JointNoE;
        Integer rk = FindKanaRec(md, jno);
        bool handSet = HasHandSetJoint(end == 0 ? m.EndFlagsS : m.EndFlagsE);
        if (!handSet) {
            if (rk != 0) {
                TKanaRec r = md.Kana[rk];
                r.Code = w.JointCode;
                rules.PackKanaRec(w, r);
                md.Kana[rk] = r;
            } else {
                TKanaRec r{};
                r.Code = w.JointCode;  // the packing goes by the record's code
                rules.PackKanaRec(w, r);
                SetMemberEndJointNo(md, Member, end, AppendPackedKanaRec(md, r));
            }
        } else if (rk != 0) {
            // A hand-set end keeps its record, and the stored code replaces the decided one so
            // that the test for code 1 below goes by what the end has.
            w.JointCode = md.Kana[rk].Code;
        }
        if (w.JointCode == 1) continue;
        // Looked up before a row is added, so si stays 0 for a new row and the depth correction
        // below applies just to ends that already had one.
        Integer si = FindShikuEnd(md, Member, end);
        TShikuEndRec s{};
        rules.PlaceHagoitaDefaults(md, 1, Member, end, 0, s, settings, tmpl);
        if (si > 0) md.ShikuEnds[si] = s;
        else AddShikuEnd(md, s);
        if (si == 0 || EqualEps(OldDepth, NewDepth, 1e-4) || s.InUse.get(1) == 0) continue;
        Byte bk = s.BoltKind.get(1);
        if (bk == 1) {
            // From a depth of 240 to 300 the height grows by 60.
            s.Height.set(1, s.Height.get(1) + (NewDepth - OldDepth));
            md.ShikuEnds[si] = s;
        } else if (bk == 2 || bk == 102) {
            // These kinds are switched off instead of shifted, and so is the matching slot at
            // another member's end: the one with the same partner whose line crosses that partner
            // at the same point. The search stops at the first match.
            s.InUse.set(1, 0);
            md.ShikuEnds[si] = s;
            Integer partner = s.Partner.get(1);
            TBuzaiInfoRec p;
            GetMemberInfo(md, partner, p);
            TPoint2D x0;
            if (Seg_Cross(m.P1, m.P2, p.P1, p.P2, x0) != -1) {
                auto& t = md.ShikuEnds;
                for (int32_t k = 1; k <= t.Count(); ++k) {
                    if (k == si) continue;
                    TShikuEndRec o = t[k];
                    if (o.Partner.get(1) != partner) continue;
                    TBuzaiInfoRec om;
                    GetMemberInfo(md, o.Member, om);
                    TPoint2D x1;
                    if (Seg_Cross(om.P1, om.P2, p.P1, p.P2, x1) == -1 || !Pt_Near(x1, x0)) continue;
                    o.InUse.set(1, 0);
                    t[k] = o;
                    break;
                }
            }
            boltRemoved = true;
        }
    }
    // Reported once after both ends, even if both lost a bolt.
    if (boltRemoved) MessageBox("端部下面の両引きボルトが削除されました。確認してください", "確認", MB_OK);
    TStringList l;
    ListMemberEndJoints(md, Member, l, false);
    for (int i = 0; i < l.Count(); ++i) {
        Integer n = static_cast<Integer>(l.Objects(i));
        Byte nk = GetMemberKind(md, n);
        // Partner ends of other kinds keep their joints, as do hand-set ends below.
        if (!(nk == 2 || nk == 17 || nk == 18 || nk == 88 || nk == 89)) continue;
        TBuzaiInfoRec ni;
        GetMemberInfo(md, n, ni);
        Byte end = l[i].find("終") != std::string::npos ? 1 : 0;
        if (HasHandSetJoint(end == 0 ? ni.EndFlagsS : ni.EndFlagsE)) continue;
        TShikuWorkRec w;
        rules.ClearShikuWorkRec(w);
        TStringList scratch;
        rules.DecideBeamEndJoints(md, nk, n, ni.FloorS, ni.Angle, ni.W, ni.H, ni.ZTopS - md.LevelHeight(ni.FloorS),
                                  end == 0 ? ni.P1 : ni.P2, w, scratch, 2);
        Integer jno;
        GetMemberEndJointNo(md, n, end, jno);
        // A dangling number gets a fresh record, as an end without one does.
        if (jno == -1 || FindKanaRec(md, jno) == 0) {
            // An empty record is enough, since its code and contents are filled in just below
            // under the new number.
            jno = AppendPackedKanaRec(md, TKanaRec{});
            SetMemberEndJointNo(md, n, end, jno);
        }
        Integer k = FindKanaRec(md, jno);
        TKanaRec r = md.Kana[k];
        r.Code = w.JointCode;
        rules.PackKanaRec(w, r);
        md.Kana[k] = r;
    }
}

void UpdateAfterMemberChange(BuildingModel& Building, Cardinal Options, Byte Level, Integer Member,
                             Integer StartJointNo, Integer EndJointNo, double OldWidth, double OldDepth, double OldTop,
                             double NewWidth, double NewDepth, double NewTop, const TPoint2D& OldStart,
                             const TPoint2D& OldEnd, const TPoint2D& NewStart, const TPoint2D& NewEnd,
                             double StartCutAngle, double EndCutAngle, const TStringList& EndList) {
    // Positive when the top goes up: from 100 to 130 it is 30.
    double d = NewTop - OldTop;
    TJointCondition kabuto, chausu;
    SplitKabutoChausu(ReadKabutoChausuConditions(), kabuto, chausu);
    // A change of width or height alone skips this step.
    if (!EqualEps(OldDepth, NewDepth, 1e-4)) RedecideMemberEndJoints(Building, Member, OldDepth, NewDepth);
    ModelRoofEngine().UpdatePostsUnderMember(Building, Level, NewStart, NewEnd, NewWidth, NewDepth, NewTop, OldDepth,
                                             OldTop, StartCutAngle, EndCutAngle);
    ReviseEndJoints(Building, StartJointNo, EndJointNo, kabuto, d, d, chausu);
    ReviseJointsOnMemberByConditions(Building, Member, d);
    if (Options & kMemberChangeRoofShape)
        ModelRoofEngine().UpdateRoofMemberShape(Building, Level, NewStart, NewEnd, NewWidth, NewDepth, NewTop, OldStart,
                                                OldEnd, OldWidth, OldDepth, OldTop);
    // Without the raise option the partner ends move in plan but keep their heights. This comes
    // before the checks below because they read the partners' lines and heights from the tables; a
    // bolt would otherwise be compared with an end not yet moved.
    MoveMemberEndsToSide(Building, Member, EndList, (Options & kMemberChangeRaiseSides) ? d : 0);
    CheckBoltsOfMember(Building, Member);
    CheckHoldDownsOfMember(Building, Member);
    UpdateSpliceOffsets(Building, StartJointNo, EndJointNo, NewStart, NewEnd, NewWidth);
    UpdateBracesAfterMemberMove(Building, Level, OldStart, OldEnd, OldWidth, OldDepth, OldTop, NewStart, NewEnd,
                                NewWidth, NewDepth, NewTop);
}
