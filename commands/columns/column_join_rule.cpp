/*
 * Changes which wins where a column or roof strut meets the beams at its head or foot, and divides
 * a column at storey levels or composes it with the one above. A click becomes an element address
 * in Pick1, and a posted ceIndexPicked event then runs the edit. An end is either cut through the
 * members it touches or pulled back while the members on opposite faces are joined over it. Both
 * walk a stack of members level by level and yield the new end height, which is written back as an
 * offset from a floor level. D is +1 for the head and -1 for the foot throughout, so the same
 * arithmetic works upward and downward.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "commands/columns/column_edit_commands.h"
#include "commands/support/command_support.h"
#include "core/operations/input_state.h"
#include "core/shapes/point_helpers.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/marked_deletes.h"
#include "model/edits/member_deletion.h"
#include "model/edits/member_divide.h"
#include "model/edits/member_edit_helpers.h"
#include "model/edits/member_join.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/element_pick.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/record_types.h"
#include "model/tables/roof_records.h"
#include "model/tables/strip_plates.h"
#include "platform/dialogs.h"

namespace {

constexpr double kEps = 1e-4;
constexpr Byte kLocked = 255;
// Shown when JoinPossible refuses. Its three reasons, depth, width and offset, are the three
// values SameSection compares.
constexpr const char* kJoinRefused = "梁成・梁幅・芯ズレ違いの為結合できません";

// A snapshot of one member: its plan line, levels and section. It does not follow later edits, so
// code that has changed a member reads it again through MemberOf.
struct TMember {
    Integer Id = 0;
    TPoint2D P1, P2;
    double Top = 0, Bottom = 0, Width = 0, Depth = 0;
};

// Beams, ridge beams and purlins; at a foot also sills and sleepers.
std::vector<TMember> EndMembers(const BuildingModel& Building, int D) {
    TStringList list;
    ListElementsOfKinds(Building, D > 0 ? TElementKindSet{2, 17, 18} : TElementKindSet{2, 17, 18, 88, 89}, &list, 0);
    std::vector<TMember> out;
    for (int i = 0; i < list.Count(); ++i) {
        TBuzaiInfoRec d;
        GetMemberInfo(Building, static_cast<Integer>(list.Objects(i)), d);
        out.push_back({d.OfsID, d.P1, d.P2, d.ZTopS, d.ZBotS, d.W, d.H});
    }
    return out;
}

// A point measured against a member's line: S is the signed distance from P1, Perp the distance
// off the line. Length stays 0 for a member without extent, and callers must test that before
// using the rest.
struct TAlong {
    double S = 0, Perp = 0, Length = 0;
    TPoint2D U;
};

// Projects P onto the line of M without clamping, so S may be negative or exceed Length. For a
// member from (0,0) to (4000,0) and the point (1000,50), S is 1000 and Perp is 50.
TAlong Along(const TMember& M, const TPoint2D& P) {
    TAlong a;
    const double dx = M.P2.X - M.P1.X, dy = M.P2.Y - M.P1.Y;
    a.Length = std::hypot(dx, dy);
    if (a.Length <= 0) return a;
    a.U = {dx / a.Length, dy / a.Length};
    a.S = (P.X - M.P1.X) * a.U.X + (P.Y - M.P1.Y) * a.U.Y;
    a.Perp = std::fabs((P.Y - M.P1.Y) * a.U.X - (P.X - M.P1.X) * a.U.Y);
    return a;
}

TPoint2D At(const TMember& M, const TAlong& A, double S) { return {M.P1.X + A.U.X * S, M.P1.Y + A.U.Y * S}; }

double HeadLevel(BuildingModel& Building, const TColmRec& C) { return Building.LevelHeight(C.FloorHi) + C.Z2; }
double FootLevel(BuildingModel& Building, const TColmRec& C) { return Building.LevelHeight(C.FloorLo) + C.Z1; }

// Near face of a member seen from the column end: its bottom above a head
// (D +1), its top below a foot (D -1); the far face the other.
double NearFace(const TMember& M, int D) { return D > 0 ? M.Bottom : M.Top; }
double FarFace(const TMember& M, int D) { return D > 0 ? M.Top : M.Bottom; }

// Cuts the members the column end meets at the column faces, on through the
// stack; answers the height beyond the last one.
double CutMembersAtColumnEnd(BuildingModel& Building, int D, const TColmRec& C, const std::vector<TMember>& List,
                             double H, bool Cut = true) {
    // Starts at H, so an end that meets nothing gets its own height back.
    double reached = H;
    for (const TMember& m : List) {
        if (!EqualEps(NearFace(m, D), H, kEps)) continue;
        const TAlong a = Along(m, C.Pos);
        // The column centre has to lie within the member's width, and along its length it may
        // overshoot either end by half the column width.
        if (a.Length <= 0 || !(a.Perp < m.Width / 2)) continue;
        if (!(GreaterEps(a.S, -C.Width / 2, kEps) && LessEps(a.S, a.Length + C.Width / 2, kEps))) continue;
        // In tenths of a degree, the unit that C.Angle is compared in. The remainder by 1800
        // treats a member drawn in the opposite direction as parallel too.
        const double angle10 = std::atan2(a.U.Y, a.U.X) * 1800 / 3.14159265358979323846;
        const double r = std::fmod(std::fabs(angle10 - C.Angle), 1800.0);
        // Half the column size measured along the member: Width when the member runs with the
        // column's angle, Depth otherwise.
        const double h = (std::fabs(r) < 0.1 || std::fabs(r - 1800) < 0.1) ? C.Width / 2 : C.Depth / 2;
        const bool nearEnd = a.S < h || a.S > a.Length - h;
        const TPoint2D from = At(m, a, a.S - h), to = At(m, a, a.S + h);
        if (Cut) DivideMemberAtById(Building, m.Id, from, to, to, nearEnd ? 2 * h : 1000, false);
        // The far face of this member is the near face of the next one in the stack. A head at
        // 2700 under a beam 300 deep goes on at 3000; at a foot D makes the step go down. With Cut
        // false the same walk measures the height and edits nothing.
        const double beyond = CutMembersAtColumnEnd(Building, D, C, List, H + D * m.Depth, Cut);
        // Several members can touch at one height, so the farthest result in the direction of D is
        // kept.
        if (D > 0 ? GreaterEps(beyond, reached, kEps) : LessEps(beyond, reached, kEps)) reached = beyond;
    }
    return reached;
}

// The member end that touches one face of the column. Id 0 means the face is free.
struct TSlot {
    Integer Id = 0;
    Byte End = 0;
    double Offset = 0, Width = 0, Depth = 0;
};

using TFaces = std::array<TSlot, 4>;

// Finds which member ends stop at the four column faces, among members whose far face is level
// with the column end. Faces f and f + 2 are opposite each other. If two ends touch one face, the
// later member in the list takes the slot.
TFaces FaceSlots(int D, const TColmRec& C, const std::vector<TMember>& List, double H) {
    std::array<TPoint2D, 5> o{};
    PointMemberOutline(C.Pos, o, C.Width, C.Depth, C.Angle);
    // Repeating the first corner closes the outline, so face 3 can use o[f + 1] like the others.
    o[4] = o[0];
    TFaces slots{};
    for (const TMember& m : List) {
        if (!EqualEps(FarFace(m, D), H, kEps)) continue;
        for (int f = 0; f < 4; ++f) {
            const TMember face{0, o[f], o[f + 1]};
            for (Byte end = 0; end < 2; ++end) {
                const TAlong a = Along(face, end == 0 ? m.P1 : m.P2);
                if (a.Length <= 0 || !(a.Perp < kEps)) continue;
                // The end must lie strictly between the corners; one exactly at a corner belongs
                // to no face.
                if (!(GreaterEps(a.S, 0, kEps) && LessEps(a.S, a.Length, kEps))) continue;
                double off = a.S - a.Length / 2;
                // The outline runs the opposite way along faces 2 and 3, so the sign is turned to
                // make offsets comparable. On a face 105 long, one line meets face 0 at 62.5 (+10)
                // and face 2 at 42.5 (-10, turned to +10).
                if (f >= 2) off = -off;
                slots[f] = {m.Id, end, off, m.Width, m.Depth};
                break;
            }
        }
    }
    return slots;
}

// Chooses the pair of faces whose member runs through: the pair with the deeper member. Depths of
// 300 on faces 0/2 and 240 on 1/3 give 0; equal depths give 1. The result is also the index of the
// pair's first face.
int JoinAxis(const TFaces& S) {
    const double d02 = std::max(S[0].Depth, S[2].Depth), d13 = std::max(S[1].Depth, S[3].Depth);
    return LessEps(d13, d02, kEps) ? 0 : 1;
}

bool SameSection(const TSlot& A, const TSlot& B) {
    return EqualEps(A.Depth, B.Depth, kEps) && EqualEps(A.Width, B.Width, kEps) && EqualEps(A.Offset, B.Offset, kEps);
}

// Whether every level of the stack can be joined, asked before anything is
// edited so that a refusal leaves the model as it was.
bool JoinPossible(int D, const TColmRec& C, const std::vector<TMember>& List, double H, int Depth = 0) {
    const TFaces s = FaceSlots(D, C, List, H);
    if (Depth > 16) return true;
    const int f = JoinAxis(s);
    const TSlot &a = s[f], &b = s[f + 2];
    if (a.Id != 0 && b.Id != 0) {
        if (!SameSection(a, b)) return false;
        // The next level is at the near face of this member, back toward the column: a head at
        // 3000 with a beam 300 deep continues at 2700.
        return JoinPossible(D, C, List, H - D * a.Depth, Depth + 1);
    }
    if (a.Id != 0 || b.Id != 0) return JoinPossible(D, C, List, H - D * (a.Id != 0 ? a.Depth : b.Depth), Depth + 1);
    return true;
}

// Reads the line first so that the other end keeps its position.
void SetEnd(BuildingModel& Building, Integer Id, Byte End, const TPoint2D& P) {
    TSegment2D line;
    GetMemberLine(Building, Id, line);
    (End == 0 ? line.P1 : line.P2) = P;
    SetMemberLine(Building, Id, line);
}

// Whatever was joined at one end of a member goes: its end bolts, its joint,
// a strip plate there and its end code.
void ClearMemberEndJoints(BuildingModel& Building, Integer Id, Byte End) {
    // The purge works on marks, so old ones are cleared first; otherwise ends marked earlier would
    // be purged along with this one.
    ClearShikuEndMarks(Building);
    SetShikuEndMark(Building, Id, End, 1);
    PurgeMarkedShikuEnds(Building);
    Integer no = -1;
    GetMemberEndJointNo(Building, Id, End, no);
    // -1 stands for no joint. The record is deleted before the member's reference to it is reset.
    if (no != -1) {
        DeleteKanaRec(Building, no);
        SetMemberEndJointNo(Building, Id, End, -1);
    }
    const int plate = Building.Tanzaku.IndexOfMemberEnd(Id, End);
    if (plate >= 0) Building.Tanzaku.Delete(plate);
    SetMemberEndCode(Building, Id, End, -1);
}

// Crossing of two centre lines; the column centre when they are parallel.
TPoint2D LineCross(const TMember& A, const TMember& B, const TPoint2D& Fallback) {
    const double ax = A.P2.X - A.P1.X, ay = A.P2.Y - A.P1.Y, bx = B.P2.X - B.P1.X, by = B.P2.Y - B.P1.Y;
    const double den = ax * by - ay * bx;
    if (std::fabs(den) < 1e-9) return Fallback;
    // The position of the crossing along A as a fraction of its length. It is not limited to 0..1,
    // so the crossing may lie beyond the drawn ends.
    const double t = ((B.P1.X - A.P1.X) * by - (B.P1.Y - A.P1.Y) * bx) / den;
    return {A.P1.X + ax * t, A.P1.Y + ay * t};
}

// Reads the member as it is now, for use after an edit has moved or joined it.
TMember MemberOf(const BuildingModel& Building, Integer Id) {
    TBuzaiInfoRec d;
    GetMemberInfo(Building, Id, d);
    return {d.OfsID, d.P1, d.P2, d.ZTopS, d.ZBotS, d.W, d.H};
}

// Joins the members on opposite faces over the column end (or carries one
// across it), then on through the stack; answers the end height reached.
double JoinMembersOverColumnEnd(BuildingModel& Building, int D, const TColmRec& C, double H, int Depth = 0) {
    // The members are listed afresh at each level, because the level before has moved, joined or
    // deleted some of them.
    const TFaces s = FaceSlots(D, C, EndMembers(Building, D), H);
    const int f = JoinAxis(s);
    TSlot a = s[f], b = s[f + 2];
    double next = H;
    Integer through = 0;
    if (a.Id != 0 && b.Id != 0) {
        for (const TSlot* x : {&a, &b}) {
            const TMember m = MemberOf(Building, x->Id);
            const TAlong al = Along(m, C.Pos);
            // Each end is moved to the column centre projected on its own member's line, so the
            // two ends meet under the column before they are joined.
            SetEnd(Building, x->Id, x->End, At(m, al, al.S));
        }
        JoinMembersByOfsID(Building, a.Id, a.End, b.Id, b.End == 0);
        const Integer gone = b.Id;
        // Asks whether a member can still be read under the second Id after the join; if so it is
        // deleted, since the first member now covers its length.
        if (MemberOf(Building, gone).Id == gone) DeleteLinearMember(Building, gone);
        through = a.Id;
        next = H - D * a.Depth;
    } else if (a.Id != 0 || b.Id != 0) {
        const TSlot& x = a.Id != 0 ? a : b;
        std::array<TPoint2D, 5> o{};
        PointMemberOutline(C.Pos, o, C.Width, C.Depth, C.Angle);
        // The edge next to the joined face: its length is the distance between the two opposite
        // faces, which is how far the single member must be carried to cross the column.
        const int e = f == 0 ? 1 : 0;
        const double size = std::hypot(o[e + 1].X - o[e].X, o[e + 1].Y - o[e].Y);
        const TMember m = MemberOf(Building, x.Id);
        const TAlong al = Along(m, m.P2);
        const TPoint2D p = x.End == 1 ? m.P2 : m.P1;
        // U points from P1 to P2, so moving outward is +U at the P2 end and -U at the P1 end. With
        // U (1,0) and a size of 120, an end P2 at (1000,0) moves to (1120,0).
        const double sign = x.End == 1 ? 1 : -1;
        SetEnd(Building, x.Id, x.End, {p.X + al.U.X * size * sign, p.Y + al.U.Y * size * sign});
        ClearMemberEndJoints(Building, x.Id, x.End);
        through = x.Id;
        next = H - D * x.Depth;
    } else {
        return H;
    }
    // The side members end at the faces of the continuous one.
    const TMember cont = MemberOf(Building, through);
    // The two faces not on the joined axis: 1 and 3 when f is 0, 2 and 0 when f is 1.
    for (int g : {(f + 1) % 4, (f + 3) % 4}) {
        const TSlot& side = s[g];
        if (side.Id == 0) continue;
        const TMember m = MemberOf(Building, side.Id);
        const TAlong al = Along(m, m.P2);
        const TPoint2D x = LineCross(m, cont, C.Pos);
        // Steps back from the crossing of the centre lines by half the continuous member's width,
        // toward the side member's own body.
        const double back = side.End == 1 ? -cont.Width / 2 : cont.Width / 2;
        SetEnd(Building, side.Id, side.End, {x.X + al.U.X * back, x.Y + al.U.Y * back});
        ClearMemberEndJoints(Building, side.Id, side.End);
    }
    // Bounds the recursion; normally it ends where no member touches the faces any more.
    if (Depth > 16) return next;
    return JoinMembersOverColumnEnd(Building, D, C, next, Depth + 1);
}

// The joint at one end of the column goes, with the start joint of the
// member it names.
void ClearColumnEndJoint(BuildingModel& Building, Integer& J, Cardinal& F) {
    if (J != -1) {
        Integer owner = 0;
        Byte isEnd = 0;
        if (FindMemberByJointNo(Building, J, owner, isEnd) && owner != 0) {
            Integer no = -1;
            GetMemberEndJointNo(Building, owner, 0, no);
            if (no != -1) {
                DeleteKanaRec(Building, no);
                SetMemberEndJointNo(Building, owner, 0, -1);
                SetMemberEndFlagBit(Building, owner, 0, 1, 0);
                SetMemberEndFlagBit(Building, owner, 0, 1, 2);
            }
        }
        DeleteKanaRec(Building, J);
    }
    J = -1;
    // Clears bits 0 and 2 of the end flags and keeps the others.
    F = F & ~Cardinal{0x5};
}

// Picks the joint fields of the head or the foot. It changes the record passed in, so the caller
// still has to write that back.
void ClearColumnEndJoint(BuildingModel& Building, TColmRec& C, int D) {
    Integer j = D > 0 ? C.JointNo2 : C.JointNo1;
    Cardinal f = D > 0 ? C.EndFlags2 : C.EndFlags1;
    ClearColumnEndJoint(Building, j, f);
    if (D > 0) {
        C.JointNo2 = j;
        C.EndFlags2 = f;
    } else {
        C.JointNo1 = j;
        C.EndFlags1 = f;
    }
}

// A column or a roof strut; a strut is read through the column record of the
// same fields and written back field by field.
struct TPost {
    bool Strut = false;
    int32_t Index = 0;
};

// Returns a copy, so changes reach the model through WritePost.
TColmRec ReadPost(BuildingModel& Building, const TPost& P) {
    BuildingModel& m = Building;
    if (!P.Strut) return m.Columns[P.Index];
    TColmRec c{};
    ColumnRecordFromStrut(m.Tuka[P.Index], c);
    return c;
}

// Only the fields the join rules change.
void WritePost(BuildingModel& Building, const TPost& P, const TColmRec& C) {
    BuildingModel& m = Building;
    if (!P.Strut) {
        m.Columns[P.Index] = C;
        return;
    }
    // Starts from the stored strut, because the column form is just a view of it and the fields
    // not listed below must survive.
    TTukaRec t = m.Tuka[P.Index];
    t.Z1 = C.Z1;
    t.Z2 = C.Z2;
    t.HeadWins = C.HeadFlag;
    t.FootWins = C.PostByte131;
    t.JointNo1 = C.JointNo1;
    t.JointNo2 = C.JointNo2;
    t.HardwareBits1 = C.EndFlags1;
    t.HardwareBits2 = C.EndFlags2;
    m.Tuka[P.Index] = t;
}

// Turns an absolute height into an offset from the end's floor level: 3000 over a level of 2900 is
// stored as 100. The joint at that end is dropped as well, since the end has moved.
void StoreEndHeight(BuildingModel& Building, const TPost& P, int D, double H) {
    BuildingModel& m = Building;
    TColmRec c = ReadPost(Building, P);
    if (D > 0) c.Z2 = H - m.LevelHeight(c.FloorHi);
    else c.Z1 = H - m.LevelHeight(c.FloorLo);
    ClearColumnEndJoint(m, c, D);
    WritePost(Building, P, c);
}

// 0 done, 1 the join was refused (nothing changed).
int SwitchColumnHeadLock(BuildingModel& Building, const TPost& P) {
    TColmRec c = ReadPost(Building, P);
    double h = HeadLevel(Building, c);
    if (c.HeadFlag == 0) {
        h = CutMembersAtColumnEnd(Building, +1, c, EndMembers(Building, +1), h);
    } else {
        // Has to come before the join, which edits level by level and could not be refused
        // halfway.
        if (!JoinPossible(+1, c, EndMembers(Building, +1), h)) return 1;
        h = JoinMembersOverColumnEnd(Building, +1, c, h);
    }
    // Read again after the members were edited, so the write below does not put back an older copy
    // of the post.
    c = ReadPost(Building, P);
    c.HeadFlag = c.HeadFlag == 0 ? kLocked : 0;
    WritePost(Building, P, c);
    StoreEndHeight(Building, P, +1, h);
    return 0;
}

// The storey whose level is at or below the height, and the height above it.
struct TStoreyHeight {
    Byte Storey = 1;
    double Above = 0;
};

// With levels 500 and 3400 for storeys 1 and 2, a height of 3000 gives storey 1 and 2500 above it,
// while 3400 gives storey 2 and 0. A height within kEps under a level counts as at it.
TStoreyHeight StoreyOfHeight(BuildingModel& Building, double H) {
    const BuildingModel& m = Building;
    Byte Storey = 1;
    for (int i = 1; i <= 6; ++i) {
        // The sixth storey has no level above it, so its range is left open.
        const double next = i < 6 ? m.LevelHeight(i + 1) : 1e300;
        if (!LessEps(H, m.LevelHeight(i), kEps) && LessEps(H, next, kEps)) {
            Storey = static_cast<Byte>(i);
            break;
        }
        if (i == 6) Storey = 6;
    }
    return {Storey, H - m.LevelHeight(Storey)};
}

// The storey column standing on the column's head at the height, 0 when none.
int32_t FindUpperColumn(BuildingModel& Building, int32_t Index, double H) {
    const BuildingModel& m = Building;
    const TColmRec c = m.Columns[Index];
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        if (i == Index) continue;
        const TColmRec u = m.Columns[i];
        if (u.ColmType != 1 || !EqualEps(FootLevel(Building, u), H, kEps)) continue;
        if (!EqualEps(u.Width, c.Width, kEps) || !EqualEps(u.Depth, c.Depth, kEps)) continue;
        // The centres may differ by less than 100 in plan; the first match in table order is
        // returned.
        if (std::hypot(u.Pos.X - c.Pos.X, u.Pos.Y - c.Pos.Y) < 100) return i;
    }
    return 0;
}

// 0 done, 1 no column above, 2 no storey level to divide at.
int DivideOrComposeColumn(BuildingModel& Building, int32_t Index) {
    BuildingModel& m = Building;
    const TColmRec c = m.Columns[Index];
    if (c.ColmType == 1) {
        double h = HeadLevel(Building, c);
        if (c.HeadFlag == 0) {
            // A trial without cutting: the beams are cut only if a matching column stands beyond
            // them, so the answer 1 leaves them untouched.
            const double above = CutMembersAtColumnEnd(Building, +1, c, EndMembers(m, +1), h, false);
            if (!EqualEps(above, h, kEps) && FindUpperColumn(Building, Index, above) > 0)
                h = CutMembersAtColumnEnd(Building, +1, c, EndMembers(m, +1), h, true);
        }
        const int32_t upper = FindUpperColumn(Building, Index, h);
        if (upper == 0) return 1;
        TColmRec u = m.Columns[upper];
        TColmRec l = m.Columns[Index];
        // The upper record survives and is extended down: it takes the lower column's foot height,
        // floor, foot lock and foot joint.
        u.ColmType = 0;
        u.Length = 0;
        u.PostByte131 = l.PostByte131;
        u.Flags = (u.Flags & ~Cardinal{0x10}) | (l.Flags & 0x10);
        u.FloorLo = l.FloorLo;
        u.Z1 = l.Z1;
        u.Z1b = l.Z1b;
        // The foot joints are exchanged, not just copied, so the upper column's old joint belongs
        // to the record deleted below and the lower column's joint stays with the survivor.
        const Integer joint = u.JointNo1;
        const Cardinal flags = u.EndFlags1;
        u.JointNo1 = l.JointNo1;
        u.EndFlags1 = l.EndFlags1;
        l.JointNo1 = joint;
        l.EndFlags1 = flags;
        m.Columns[upper] = u;
        m.Columns[Index] = l;
        DeleteColumnWithRefs(m, m.Columns.Count(), Index, true, true, true);
        DeleteMarked_HoldDowns(m);
        return 0;
    }
    const double foot = FootLevel(Building, c), head = HeadLevel(Building, c);
    // Heights where the pieces begin, in ascending order. With a foot at 0, a head at 6000 and
    // levels 0, 2900 and 5800, they are 0, 2900 and 5800; a level at the foot or head itself makes
    // no split.
    std::vector<double> splits{foot};
    for (int i = 1; i <= 6; ++i) {
        const double level = m.LevelHeight(i);
        if (LessEps(splits.back(), level, kEps) && LessEps(level, head, kEps)) splits.push_back(level);
    }
    if (splits.size() < 2) return 2;
    // The top piece keeps the existing record and with it the head's height, lock and joint. The
    // pieces below it are added as new columns.
    TColmRec top = c;
    top.ColmType = 1;
    const TStoreyHeight t = StoreyOfHeight(Building, splits.back());
    top.FloorLo = t.Storey;
    top.Z1 = t.Above;
    top.Z1b = top.Z1;
    int32_t first = 0;
    for (size_t k = 0; k + 1 < splits.size(); ++k) {
        TColmRec piece = c;
        piece.ColmType = 1;
        const TStoreyHeight lo = StoreyOfHeight(Building, splits[k]), hi = StoreyOfHeight(Building, splits[k + 1]);
        piece.FloorLo = lo.Storey;
        piece.Z1 = lo.Above;
        piece.FloorHi = hi.Storey;
        piece.Z2 = hi.Above;
        const int32_t added = AddColm(Building, piece, false);
        // Read back after the append, and the fields that must follow the original column are then
        // set on the stored record.
        TColmRec r = m.Columns[added];
        r.Flags = c.Flags & ~Cardinal{0x10};
        r.Name = c.Name;
        r.Z1b = r.Z1;
        r.Z2b = r.Z2;
        r.HeadFlag = 0;
        r.PostByte131 = k == 0 ? c.PostByte131 : 0;
        // The lowest piece has the original foot, so the foot joint, its flags and flag bit 0x10
        // go there.
        if (k == 0) {
            r.JointNo1 = c.JointNo1;
            r.EndFlags1 = c.EndFlags1;
            r.Flags = r.Flags | (c.Flags & 0x10);
            first = added;
        }
        m.Columns[added] = r;
    }
    if (first > 0) {
        // The joint has moved to the lowest piece; leaving it here too would make two columns
        // refer to one record.
        top.JointNo1 = -1;
        top.Flags = top.Flags & ~Cardinal{0x10};
        top.PostByte131 = 0;
    }
    m.Columns[Index] = top;
    return 0;
}

// 0 done, 1 the join was refused, 2 the end is locked (nothing changed).
int ChangeColumnEndPriority(BuildingModel& Building, int D, const TPost& P) {
    const TColmRec c = ReadPost(Building, P);
    // The end's own lock is tested before anything else, HeadFlag at the head and PostByte131 at
    // the foot.
    if ((D > 0 ? c.HeadFlag : c.PostByte131) != 0) return 2;
    const double h = D > 0 ? HeadLevel(Building, c) : FootLevel(Building, c);
    const std::vector<TMember> list = EndMembers(Building, D);
    // A member whose near face is at the column end shows that the column stops at it, so the
    // column is made to cut through. Otherwise the members are joined over the column and it is
    // shortened.
    bool resting = false;
    for (const TMember& m : list) {
        const TAlong a = Along(m, c.Pos);
        if (a.Length <= 0 || !LessEps(a.Perp, m.Width / 2 + c.Width / 2, kEps)) continue;
        if (!LessEps(-c.Width / 2, a.S, kEps) || !LessEps(a.S, a.Length + c.Width / 2, kEps)) continue;
        if (EqualEps(NearFace(m, D), h, kEps)) {
            resting = true;
            break;
        }
    }
    double reached = h;
    if (resting) {
        reached = CutMembersAtColumnEnd(Building, D, c, list, h);
    } else {
        if (!JoinPossible(D, c, list, h)) return 1;
        reached = JoinMembersOverColumnEnd(Building, D, c, h);
    }
    StoreEndHeight(Building, P, D, reached);
    return 0;
}

// The column or roof strut whose head lies within the height range of the
// beams under the pointer, nearest to it (its element address, 0 when none).
Integer ColumnUnderBeamAt(BuildingModel& Building, const TPoint2D& P, double Dist) {
    TStringList list;
    Byte side = 0;
    const Integer one = PickElementAt(Building, false, false, P, Dist, {2, 18, 17}, side, &list, nullptr, false);
    // Without a beam under the pointer this range stays open, and the head height then excludes
    // nothing.
    double lo = -2147483647.0, hi = 2147483647.0;
    if (one > 0) {
        GetMemberHeights(Building, one, 0, hi, lo);
    } else if (list.Count() > 0) {
        for (int i = 0; i < list.Count(); ++i) {
            double top = 0, bottom = 0;
            GetMemberHeights(Building, static_cast<Integer>(list.Objects(i)), 0, top, bottom);
            // Narrows to the heights the beams share: 2700 to 3000 and 2600 to 2900 leave 2700 to
            // 2900.
            hi = std::min(hi, top);
            lo = std::max(lo, bottom);
        }
    }
    // Beams that do not overlap leave the limits reversed. For 2700 to 3000 and 2300 to 2600 the
    // range becomes the gap between them, 2600 to 2700.
    if (lo > hi) std::swap(lo, hi);
    const BuildingModel& m = Building;
    Integer best = 0;
    double bestDist = Dist;
    const auto consider = [&](const TColmRec& C, Integer Address) {
        if ((C.Flags & kFlagDisplayed) == 0 || (C.Flags & 6144) != 0) return;
        const double head = HeadLevel(Building, C);
        if (LessEps(head, lo, kEps) || GreaterEps(head, hi, kEps)) return;
        const double d = std::hypot(C.Pos.X - P.X, C.Pos.Y - P.Y);
        // Starts from Dist and compares strictly, so a post exactly at the pick distance is not
        // taken and the earlier of two equally near ones wins, columns before struts.
        if (d < bestDist) {
            bestDist = d;
            best = Address;
        }
    };
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        if (c.ColmType <= 12) consider(c, OfsAddress(kBaseColumn, c.ID));
    }
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TColmRec c{};
        ColumnRecordFromStrut(m.Tuka[i], c);
        consider(c, OfsAddress(kBaseTuka, c.ID));
    }
    return best;
}

// The column or strut an element address names; Index 0 when neither.
TPost PostAt(BuildingModel& Building, Integer Address) {
    const Integer pos = Address > 0 ? ResolveMemberId(Building, Address) : 0;
    if (pos < 1) return {};
    const int base = OfsBaseOf(pos);
    const int32_t i = pos - OfsBaseValue(base);
    const BuildingModel& m = Building;
    if (base == kBaseColumn && i >= 1 && i <= m.Columns.Count()) return {false, i};
    if (base == kBaseTuka && i >= 1 && i <= m.Tuka.Count()) return {true, i};
    return {};
}

}  // namespace

uint8_t Cmd_ColumnJoinRule(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                           uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    if (Op != cOpColm_WinLose && Op != cOpColm_DivComp && Op != cOpColmSpriorChg && Op != cOpColmEpriorChg)
        return crNothing;
    TStepFields s(InpVar);
    // A choice from the candidate list is stored like a direct pick and goes on through the same
    // event.
    if (Event == ceCandidatePicked) {
        s.Pick1 = s.PickTag;
        Form.PostCommandEvent(ceIndexPicked);
        return crNothing;
    }
    // The pick holds the element address of the column or strut.
    if (Event == ceIndexPicked) {
        const TPost post = PostAt(Form.Building(), s.Pick1);
        if (post.Index == 0) return crNothing;
        if (Op == cOpColm_DivComp) {
            if (post.Strut) return crNothing;
            // Noted before the call, which may change the type or delete the record; it selects
            // the message if the call fails.
            const bool compose = Form.Building().Columns[post.Index].ColmType == 1;
            const int r = DivideOrComposeColumn(Form.Building(), post.Index);
            if (r == 0) return crModelChanged;
            MessageDlg(compose ? "上柱が無い為結合できません" : "階高で分割できません", mtError, {mbOK});
            return crNothing;
        }
        const int r = Op == cOpColm_WinLose
                          ? SwitchColumnHeadLock(Form.Building(), post)
                          : ChangeColumnEndPriority(Form.Building(), Op == cOpColmEpriorChg ? +1 : -1, post);
        if (r == 1) {
            MessageDlg(kJoinRefused, mtError, {mbOK});
            return crNothing;
        }
        if (r == 2) {
            const std::string text = std::string(Op == cOpColmEpriorChg ? "柱頭" : "柱脚") + "ロックの材は変更できません";
            MessageDlg(text, mtError, {mbOK});
            return crNothing;
        }
        return crModelChanged;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    const TCommandPoint pt = CommandPointOf(Form, Box, Event);
    if (pt.Code != 1) return crNothing;
    // These two operations pick the column or strut itself, and several hits are offered as
    // candidates. The head priority change goes by the beams under the pointer, and divide or
    // compose takes the nearest column of type 0 or 1.
    if (Op == cOpColm_WinLose || Op == cOpColmSpriorChg) {
        TStringList list;
        Byte side = 0;
        const Integer found = PickElementAt(Form.Building(), false, false, pt.Raw, Form.PickDistance(),
                                            {kKindColumn, kKindTuka}, side, &list, nullptr, false);
        return PostPickOrOfferCandidates(Form, found, list, s.Pick1, false);
    }
    Integer address = 0;
    if (Op == cOpColmEpriorChg) {
        address = ColumnUnderBeamAt(Form.Building(), pt.Raw, Form.PickDistance());
    } else {
        TByteSet storeyTypes;
        storeyTypes.set(0);
        storeyTypes.set(1);
        const Integer i =
            FindNearest_ColumnsOfKinds(Form.Building(), storeyTypes, pt.Raw, Floor, Form.PickDistance(), 0, 0);
        if (i > 0) address = OfsAddress(kBaseColumn, Form.Building().Columns[i].ID);
    }
    if (address <= 0) return crNothing;
    // Stored before the event is posted, because its handler reads the address from Pick1.
    s.Pick1 = address;
    Form.PostCommandEvent(ceIndexPicked);
    return crNothing;
}
