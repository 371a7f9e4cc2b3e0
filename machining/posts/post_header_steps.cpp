// The header steps of columns and roof struts: base hardware shifts, the
// section orientation, the level marks, the end codes, the helmet cuts at
// foot and head and the hold-down holes.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "joints/decisions/column_tenons.h"
#include "joints/settings/metal_place_settings.h"
#include "machining/joint_lengths.h"
#include "machining/kako_build.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/outlines/post_faces.h"
#include "model/services/shiku_work_record.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "core/masters/master_columns.h"

namespace {

// Fills parts of a post's machining record Kako from the building tables. The free functions hold
// the plain geometry and naming, and the TKakoBuild methods write the results into Kako. Lengths
// run in hundredths of a millimetre and plan angles in tenths of a degree. StartTop and EndTop are
// changed in place by both the base hardware step and the cut step, so running either twice shifts
// an end twice. The hole step reads Kako.Length, which must be set by then.
double Mm(double V) { return V * 100; }
int MakerType() { return gMetalMaker ? gMetalMaker->Kind : -1; }

// The rise of storey N over the one below: what the level marks add up
// from the ground to a storey.
double StoreyRise(const BuildingModel& Building, int N) {
    // Summed from 1 to N the rises telescope to LevelHeight(N) - LevelHeight(0): levels 0, 50000
    // and 340000 give 50000 + 290000 = 340000. N must be at least 1, since the level below it is
    // read.
    return Building.LevelHeight(N) - Building.LevelHeight(N - 1);
}

// Returns -1 when the master is not loaded or lacks the joint's code; that matches no hardware
// class, so the caller's shift stays 0.
Integer ColumnHardwareClass(const TKanaRec& J) {
    Integer v = 0;
    if (!gMastColmMetal || !gMastColmMetal->GetKindOfCode(TColumnHardwareColumns::Kind, v, J.Values.get(0))) return -1;
    return v;
}

}  // namespace

// With a 10500 square post centred on 0,0 and the hardware at 6000,1000, overX is 750 and overY is
// -4250, so the face is East and Along is 1000. Along carries no sign: both halves of a face give
// the same value.
THoldDownFace HoldDownFaceOf(const TPoint2D& Centre, double Width, double Depth, const TPoint2D& Point) {
    // The hardware is set on a face by the plan's axes (the input steps it
    // out along one of them from the centre), so it is read back square to
    // the plan: the face it stands furthest beyond, and its offset along
    // that face, whatever the angle between the quarter turns.
    const double dx = Point.X - Centre.X, dy = Point.Y - Centre.Y;
    const double overX = std::fabs(dx) - Width / 2, overY = std::fabs(dy) - Depth / 2;
    THoldDownFace out;
    out.Outside = GreaterEps(overX, 0, 1e-4) || GreaterEps(overY, 0, 1e-4);
    // A tie, as straight off a corner of a square post, goes to the north or south face.
    const bool northSouth = GreaterEqEps(overY, overX, 1e-4);
    out.Face = northSouth ? (dy < 0 ? TPostFace::South : TPostFace::North) : (dx > 0 ? TPostFace::East : TPostFace::West);
    // Within the post: an offset past the face's end is drilled at its end.
    out.Along = northSouth ? std::min(std::fabs(dx), Width / 2) : std::min(std::fabs(dy), Depth / 2);
    return out;
}

namespace {

void Footprint(const TPoint2D& Centre, Double W, Double D, Double Angle, TPoint2D (&Out)[5]) {
    PointMemberOutline(Centre, std::span<TPoint2D>(Out, 5), W, D, Angle);
}

}  // namespace

double TKakoBuild::PostFootAngle() const { return ::PostFootAngle(Member.Angle); }

void TKakoBuild::PostFootprint(const TPoint2D& Centre, Double Width, Double Height, TPoint2D (&Out)[5]) const {
    Footprint(Centre, Width, Height, PostFootAngle(), Out);
}

void TKakoBuild::AdjustColumnEndsForBaseHardware() {
    const int maker = MakerType();
    if (maker != 4 && maker != 5) return;
    // Classes 103 and 104 take 2500 off an end and 105 takes 9500. The foot moves up and the head
    // down, so the post gets shorter at both.
    auto shift = [](Integer Class) { return Class == 103 || Class == 104 ? Mm(25) : Class == 105 ? Mm(95) : 0.0; };
    Kako.StartTop += shift(ColumnHardwareClass(Kako.StartJoint));
    Kako.EndTop -= shift(ColumnHardwareClass(Kako.EndJoint));
}

double PostMachineAngle(double PlanAngle) {
    int32_t a = RadToDeg10(NormAngle(std::numbers::pi / 2 - Deg10ToRad(PlanAngle)));
    // Exactly -450 also gains a full turn and becomes 3150, which leaves a above -450 before the
    // quarter turns are taken off.
    if (!(a > -450)) a += 3600;
    return a - 900.0 * AngleToQuadrant(PlanAngle);
}

// The inputs are copies, so a caller may pass the same variables as inputs and outputs. Mind the
// order: Height0 comes before Width0.
void OrientPointMemberSection(Double& Width, Double& Height, Double& Angle, Double Angle0, Double Height0,
                              Double Width0) {
    // A quarter turned once or three times lays the depth along side 1.
    if (PostQuarterTurns(Angle0) % 2 == 1) {
        Width = Height0;
        Height = Width0;
    } else {
        Width = Width0;
        Height = Height0;
    }
    Angle = PostMachineAngle(Angle0);
}

std::string LevelMarkName(const BuildingModel& Building, int Storey) {
    if (Storey == 0) return "GL";
    if (Storey == 1) return "土台天";
    // In a building of two floors storey 2 is marked 2 and storey 3 is marked R. Storeys 0 and 1
    // are settled before this, whatever the floor count.
    const std::string n = Storey == Building.Info.FloorCount + 1 ? std::string("R") : std::to_string(Storey);
    return n + "階梁天";
}

// Marks are measured from the post's foot, so base is taken off each height. The two unnamed
// marks, at 0 and at topMark - base, stand for the post's own ends.
void TKakoBuild::BuildColumnLevelMarks(Byte StartFloor, Byte EndFloor, Double TopOffset, Double BottomOffset) {
    double base = BottomOffset, topMark = TopOffset;
    for (int i = 1; i <= StartFloor; ++i) base += StoreyRise(Building, i);
    for (int i = 1; i <= EndFloor; ++i) topMark += StoreyRise(Building, i);
    auto add = [&](double H, const std::string& Name) {
        // Marks beyond the tenth are dropped without a message. The end marks are added last, so
        // they are the first to be lost when a post passes many storeys.
        if (Kako.LevelMarkCount >= 10) return;
        TLevelMarkRec& r = Kako.LevelMarks[++Kako.LevelMarkCount];
        r.MarkHeight = H;
        r.MarkName.set(Name);
    };
    for (int k = StartFloor; k <= EndFloor; ++k) add(Level(k) - base, LevelMarkName(Building, k));
    add(0, "");
    add(topMark - base, "");
    // Exchange sort: position i is examined again after every swap.
    int i = 1;
    while (i < Kako.LevelMarkCount) {
        int j = i + 1;
        while (j <= Kako.LevelMarkCount && !GreaterEps(Kako.LevelMarks[i].MarkHeight, Kako.LevelMarks[j].MarkHeight, 1e-4))
            ++j;
        if (j <= Kako.LevelMarkCount) {
            std::swap(Kako.LevelMarks[i], Kako.LevelMarks[j]);
        } else {
            ++i;
        }
    }
}

void TKakoBuild::SplitEndCodes(Byte EndNo, std::span<const Byte> Codes) {
    for (size_t p = 0; p < Codes.size(); ++p) {
        const int c = Codes[p];
        const Byte units = static_cast<Byte>(c % 10);
        int tens = c / 10;
        // The tens digit picks the slot and the units digit is stored: code 23 at end 0 puts 3 in
        // slot 2. On a reversed member the two sides change places, so the same code lands in slot
        // 0.
        if (Kako.Reversed != 0) tens = tens == 2 ? 1 : 2;
        const size_t slot = static_cast<size_t>(EndNo) + (tens == 2 ? 2 : 0);
        Kako.EndCodeDigits[static_cast<int>(p) + 1].at(slot) = units;
    }
}

// For each end this finds the horizontal member the post meets, then the joints other members have
// on it at the same place. Where such a tenon reaches the post, the whole end is moved back by the
// joint's depth; otherwise the face towards that member gets its own cut distance and depth.
void TKakoBuild::BuildColumnEndKabutoCuts() {
    const BuildingModel& m = Building;
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, Kako.MemberId, info);
    TPoint2D outline[5];
    Footprint(info.P1, info.W, info.H, info.Angle, outline);
    for (Byte e = 0; e <= 1; ++e) {
        const TKanaRec joint = e == 0 ? Kako.StartJoint : Kako.EndJoint;
        const TPoint2D p{Kako.StartPt.X + joint.Real145, Kako.StartPt.Y + joint.Real153};
        Integer partner = joint.Partner;
        // Without a recorded partner the tenon decision is run on a scratch record just to learn
        // which member the end meets.
        if (partner <= 0) {
            const Byte level = e == 0 ? Kako.Floor : Kako.UpperFloor;
            const double height = e == 0 ? Kako.StartTop - Level(Kako.Floor) : Kako.EndTop - Level(Kako.UpperFloor);
            TShikuWorkRec work{};
            const TMetalPlaceSettings settings{};
            DecideColumnTenons(Building, Kako.MemberId, e, level, height, Kako.StartPt, settings, work, true);
            partner = work.MemberID;
        }
        if (partner <= 0) continue;
        TBuzaiInfoRec pinfo{};
        GetMemberInfo(Building, partner, pinfo);
        double side = 0, before = 0, after = 0;
        // The place along the partner, measured from its P1. If the point cannot be set against
        // the line, the straight distance to the post's centre is used.
        const double station =
            Pt_LineRelPos(pinfo.P1.X, pinfo.P1.Y, pinfo.P2.X, pinfo.P2.Y, p.X, p.Y, side, before, after)
                ? std::fabs(before)
                : Pt_Dist(pinfo.P1.X, pinfo.P1.Y, Kako.StartPt.X, Kako.StartPt.Y);
        const Byte wanted = e == 0 ? 4 : 3;
        for (Integer i = 1; i <= m.Kana.Count(); ++i) {
            const TKanaRec r = m.Kana[i];
            if (r.Partner != partner || r.Code != wanted) continue;
            Integer owner = 0;
            Byte atEnd = 0;
            if (!FindMemberByJointNo(Building, r.JointNo, owner, atEnd) || owner <= 0) continue;
            TSegment2D line{};
            GetMemberLine(Building, owner, line);
            const TPoint2D from = atEnd != 0 ? line.P2 : line.P1;
            const TPoint2D to = atEnd != 0 ? line.P1 : line.P2;
            // The joint's point lies Values[0] in from the end that carries it, towards the other
            // end.
            const TPoint2D q = Pt_Polar(from, Pt_Angle(from.X, from.Y, to.X, to.Y), r.Values.get(0));
            if (!Pt_LineRelPos(pinfo.P1.X, pinfo.P1.Y, pinfo.P2.X, pinfo.P2.Y, q.X, q.Y, side, before, after) ||
                !EqualEps(std::fabs(before), station, 1e-4))
                continue;
            if (PartnerTenonReaches(partner, Kako.MemberId, joint, r)) {
                if (e == 0) {
                    Kako.StartTop += r.Real161;
                    Kako.FootShifted = 1;
                } else {
                    Kako.EndTop -= r.Real161;
                    Kako.HeadShifted = 1;
                }
                // Face cuts noted from earlier joints no longer apply once the whole end has
                // moved; the break keeps the end from being moved a second time.
                ClearKabutoCut(Kako.KabutoCut[e]);
                break;
            }
            const TPoint2D mid = Pt_Mid(line.P1, line.P2);
            // The line from the other member's middle to the post's centre leaves through the face
            // that looks at that member.
            for (int f = 0; f < 4; ++f) {
                TPoint2D cross{};
                if (Seg_Cross(outline[f], outline[f + 1], mid, Kako.StartPt, cross) != 3) continue;
                double perp = 0, b2 = 0, a2 = 0;
                if (!Pt_LineRelPos(outline[f].X, outline[f].Y, outline[f + 1].X, outline[f + 1].Y, q.X, q.Y, perp, b2,
                                   a2))
                    continue;
                if (perp > 0) {
                    Kako.KabutoCut[e].SetFaceDist(f, perp);
                    Kako.KabutoCut[e].SetFaceDepth(f, r.Real161);
                }
                break;
            }
        }
    }
}

void TKakoBuild::AddColumnHoldDownHoles() {
    const BuildingModel& m = Building;
    for (Integer i = 1; i <= m.HoldDowns.Count(); ++i) {
        const THoldDownRec h = m.HoldDowns[i];
        Integer cls = 0;
        if (!gMastHoleDown || !gMastHoleDown->GetValueOfCode(THoldDownColumns::ColumnFixing, cls, h.HardwareCode)) cls = 0;
        if (cls == 2) continue;
        int end = -1;
        // The upper column of a hold-down is held at its foot, the lower one at its head.
        if (h.UpperColumnID == Kako.MemberId) {
            end = 0;
        } else if (h.LowerColumnID == Kako.MemberId) {
            end = 1;
        } else {
            continue;
        }
        THoleRec r{};
        r.HoleClass = 3;
        const THoldDownFace at = HoldDownFaceOf(Kako.StartPt, Kako.Width, Kako.Height, h.Position);
        if (!at.Outside) continue;
        r.Y = at.Along;
        const bool counterbored = (h.Flags & 0x800u) != 0;
        r.Face = static_cast<Byte>(at.Face);
        r.Counterbore = counterbored && Set.EnvIni ? Set.EnvIni->GetHoldDownCounterbore(1) : 0;
        r.Radius = cls == 1 ? 0 : Mm(6);
        r.Z = 0;
        r.Mark = 6;
        r.Dir = static_cast<ShortInt>(counterbored ? 1 : -1);
        double pos = end == 0 ? h.P : Kako.Length - h.P;
        for (int k = 1; k <= 5; ++k) {
            Integer s = 0;
            if (!gMastHoleDown || !gMastHoleDown->GetValueOfCode(THoldDownColumns::Hole1 + k - 1, s, h.HardwareCode)) s = 0;
            if (!GreaterEps(s, 0, 1e-4)) continue;
            // The steps add up from the hardware's position into the post. With h.P 5000 and steps
            // 300 and 400, the foot holes stand at 8000 and 12000; at the head of a 300000 post
            // they stand at 292000 and 288000.
            pos += (end == 0 ? 1 : -1) * Mm(s / 10.0);
            r.X = pos;
            AddHoleRec(1, r);
        }
    }
}
