// The hole generators of posts: the hardware of members meeting a face,
// the hardware at the foot and head, and the holes through a flat tenon.
#include <algorithm>
#include <cmath>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/nc_dimension_sets.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"

namespace {

double Mm(double V) { return V * 100; }
// Without maker data this is -1, so the tests for maker 0 fail and their special cases stay off.
int MakerType() { return gMetalMaker ? gMetalMaker->Kind : -1; }
double Half(double X) { return DivTol(X, 2, 1e-11); }

}  // namespace

// Serves as a trial and as a generator. With Test set it stops at the first hole that falls on the
// post and returns true without adding anything. Otherwise it adds the holes and returns false, so
// the result means something in a trial only. Flag is cleared first and is therefore false when
// the hardware is not found.
bool TKakoBuild::AddSideHardwareHoles(bool Test, Byte Face, const TKanaRec& Joint, bool& Flag, ShortInt DirSign,
                                      Double Height, Double MemberDepth, Double SideOffset, Double ColumnLength) {
    Flag = false;
    TMetalData item;
    if (!gMastBeamMetal || !gMastBeamMetal->CopyOfCode(item, Joint.Values.get(0))) return false;
    item.AccumulateA(TBeamHardwareColumns::Holes, Div100(Joint.Real161));
    const int count = item.GetInt(TBeamHardwareColumns::Holes);
    auto raiseFlag = [&] {
        if (MakerType() == 0 && item.GetKind(TBeamHardwareColumns::Kind) == 2) Flag = true;
    };
    const double counterbore = DirSign > 0 && Set.EnvIni ? Set.EnvIni->ZahoriDepth : 0;
    for (int i = 0; i < count; ++i) {
        const TPoint3D p = item.GetPosA(i);
        // The third coordinate of a position holds the hole type, not a length. It is rounded
        // because it is stored as a floating value.
        const Integer type = static_cast<Integer>(std::nearbyint(p.Z));
        THoleRec h{};
        h.HoleClass = 1;
        h.Face = Face;
        h.X = Height;
        // Types 2 and 3 make a pair: this record on the member's face and a drilled hole on the
        // next face, added further down.
        if (type == 2 || type == 3) {
            h.HoleKind = 5;
            h.Y = SideOffset;
            h.Counterbore = Mm(p.X + 11.5);
            h.Dir = -1;
            h.Value1 = type == 2 ? Mm(54) : 0;
            h.Value2 = Mm(22);
        } else {
            h.HoleKind = type == 4 ? 8 : 0;
            h.Y = Mm(p.X) + SideOffset;
            h.Counterbore = counterbore;
            h.Dir = DirSign;
            h.Radius = Mm(6);
        }
        // Z is the distance down from the member's top. For hardware measured from the underside
        // it is taken from the depth: a depth of 24000 and a position of 60 give 18000, where the
        // other way gives 6000.
        h.Z = item.GetInt(TBeamHardwareColumns::FromUnderside) == 1 ? MemberDepth - Mm(p.Y) : Mm(p.Y);
        // X less Z is the hole's height on the post. At a height of 280000 and a Z of 6000 that is
        // 274000. Holes exactly at the foot or the head are left out.
        if (!(GreaterEps(h.X - h.Z, 0, 1e-4) && LessEps(h.X - h.Z, ColumnLength, 1e-4))) continue;
        if (Test) {
            raiseFlag();
            return true;
        }
        AddHoleRec(0, h);
        if (type == 2 || type == 3) {
            THoleRec h2 = h;
            h2.HoleKind = 0;
            // The next face round, with 3 going back to 0. The copy keeps X and Z, so both holes
            // of the pair lie at the same height.
            h2.Face = static_cast<Byte>((Face + 1) % 4);
            // Turns a distance from the post's edge into one from its middle: a position of 40 on
            // a 10500 wide post gives 4000 - 5250 = -1250.
            h2.Y = Mm(p.X) - (h2.Face == 1 || h2.Face == 3 ? Half(Kako.Height) : Half(Kako.Width));
            h2.Radius = Mm(6);
            h2.Counterbore = h2.Value1 = h2.Value2 = 0;
            h2.AuxFlag = 255;
            h2.AuxCode = static_cast<Integer>(std::nearbyint(Joint.Values.get(0)));
            AddHoleRec(0, h2);
        }
    }
    // Reached when a trial finds no hole on the post, so a caller can get false together with a
    // raised flag. BuildColumnFaceJoints relies on this to keep the member's height.
    raiseFlag();
    return false;
}

// Places the hardware holes at the foot or head of a post. Base is the height they are measured
// from, upwards at the foot and downwards at the head. Without a partner its depth counts as 0,
// and unknown hardware adds nothing.
void TKakoBuild::AddColumnEndHardwareHoles(bool AtFoot, Byte Face, const TKanaRec& Joint, Double Base) {
    Double width2 = 0, depth2 = 0;
    if (Joint.Partner > 0) GetMemberSection(Building, Joint.Partner, width2, depth2);
    TMetalData item;
    if (!gMastColmMetal || !gMastColmMetal->CopyOfCode(item, Joint.Values.get(0))) return;
    const Integer type = item.GetInt(TColumnHardwareColumns::Type);
    // Certain types have a second list of positions for the head, used when the joint's fourth
    // value is exactly 1.
    const bool headVariant = !AtFoot && (type == 1 || type == 3 || type == 4) && Joint.Values.get(3) == 1.0;
    int count = 0;
    std::array<double, TMetalData::cPos> xs{};
    std::array<TPoint3D, TMetalData::cPos> ps{};
    if (headVariant) {
        const Integer cat = Joint.Partner > 0 ? GetMemberCategory(Building, Joint.Partner) : 0;
        const double shift = cat == 0 || cat == 7 ? 0 : depth2;
        item.AccumulateB(TColumnHardwareColumns::HeadHoles, Div100(-Joint.Real161));
        // The count comes from the master, while the arrays have a fixed size, so it is limited to
        // keep the loops within them.
        count = std::clamp<int>(item.GetInt(TColumnHardwareColumns::HeadHoles), 0, TMetalData::cPos);
        for (int i = 0; i < count; ++i) {
            ps[static_cast<size_t>(i)] = item.GetPosB(i);
            // The partner's depth lifts the holes: a base of 280000, a position of 150 and a depth
            // of 12000 give 280000 - 15000 + 12000 = 277000.
            xs[static_cast<size_t>(i)] = Base - Mm(ps[static_cast<size_t>(i)].X) + shift;
        }
    } else {
        double shift = AtFoot && item.GetInt(TColumnHardwareColumns::FromPartnerDepth) == 1 ? Double{depth2} : 0.0;
        // The shift is subtracted below at both ends, so taking the height off it moves the holes
        // up by that height. BuildColumnFaceJoints must have set the height before.
        if (MakerType() == 0 && item.GetKind(TColumnHardwareColumns::Kind) == 7) shift -= Kako.ColmHwHeight;
        const double s = AtFoot ? 1 : -1;
        item.AccumulateA(TColumnHardwareColumns::FootHoles, s * Div100(Joint.Real161));
        count = std::clamp<int>(item.GetInt(TColumnHardwareColumns::FootHoles), 0, TMetalData::cPos);
        for (int i = 0; i < count; ++i) {
            ps[static_cast<size_t>(i)] = item.GetPosA(i);
            const double along = Mm(ps[static_cast<size_t>(i)].X);
            xs[static_cast<size_t>(i)] = AtFoot ? Base + along - shift : Base - along - shift;
        }
    }
    // Taken from the requested face, not from the one swapped below, so a hole moved to the paired
    // face keeps its direction.
    const double s2 = Face == 2 || Face == 3 ? -1 : 1;
    for (int i = 0; i < count; ++i) {
        const TPoint3D p = ps[static_cast<size_t>(i)];
        Byte face = Face;
        if (p.Z == 1.0) face = static_cast<Byte>(face ^ 1u);  // 0<->1, 2<->3
        THoleRec h{};
        h.HoleClass = 1;
        h.HoleKind = 2;
        h.SubKind = static_cast<Byte>(i);
        h.EndNo = AtFoot ? 1 : 0;
        h.Face = face;
        h.X = xs[static_cast<size_t>(i)];
        // The joint's offset follows the final face, so a hole swapped to the paired face uses the
        // other of the two offsets.
        h.Y = (face == 1 || face == 3 ? Double{Joint.Real153} : Double{Joint.Real145}) + s2 * Mm(p.Y);
        h.Radius = Mm(6);
        h.Dir = -1;
        h.OwnerCode = static_cast<Integer>(std::nearbyint(Joint.Values.get(0)));
        if (GreaterEps(h.X, 0, 1e-4) && LessEps(h.X, Kako.Length, 1e-4)) AddHoleRec(0, h);
    }
}

// Gathers the holes that other members' hardware and bolts make in the tenon's partner, then adds
// those that meet the tenon to the post. The candidate count is cleared before the first return,
// so nothing left from an earlier call is counted.
void TKakoBuild::AddTenonBoltHoles(bool AtHead, const TPoint2D& Point, const TKanaRec& Joint) {
    const BuildingModel& m = Building;
    CandidateCount = 0;
    if (Joint.Partner <= 0) return;
    const TPoint2D p{Point.X + Joint.Real145, Point.Y + Joint.Real153};
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, Joint.Partner, info);
    {
        const int32_t a = RadToDeg10(Pt_Angle(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y));
        // Partners pointing between 90 and 270 degrees are turned round, so that distances along
        // them start from the same side however they were drawn. Exactly 90 degrees stays, and 270
        // becomes 90.
        if (a > 900 && a <= 2700) ReverseMemberInfo(info);
    }
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y, p.X, p.Y, side, before, after)) return;
    const double along = -before;
    const int32_t dir = RadToDeg10(Pt_Angle(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y));
    const Byte faceFlag = dir == 900 || dir == 2700 ? 1 : 0;

    TJointDimRec dims;
    if (Set.HozoSet) Set.HozoSet->GetTenonDims(dims, std::max<double>(Kako.Width, Kako.Height));
    const double shift = Set.EnvIni ? Set.EnvIni->HozoShift : Mm(12.5);
    const double tolerance = Set.EnvIni ? Set.EnvIni->HozoBoltTolerance : 0;
    double half = 0;
    // The code selects the dimension and the way the shift acts. With a third dimension of 9000
    // and a shift of 1250, codes 21 and 25 give 3250, and codes 22 and 24 give 5750.
    switch (Joint.Code) {
        case 21:
        case 25: half = Half(dims[2]) - shift; break;
        case 22:
        case 24: half = Half(dims[2]) + shift; break;
        case 26: half = Half(dims[3]); break;
        default: half = Half(dims[0]); break;
    }
    // The band around the tenon's middle that a bolt may miss it by.
    const double xLow = half - tolerance, xHigh = half + tolerance;
    // The partner's length from its start, in the bolt positions' unit: the
    // record keeps it in millimetres; a record that keeps none has its plan
    // length.
    const double reach = EqualEps(info.Length, 0, 1e-4) ? Pt_Dist(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y)
                                                       : Mm(info.Length);
    double zLow = 0, zHigh = 0;
    // The tolerance shortens this range at either end of the post, whereas it widens the band
    // across the tenon. At the foot, 9000 with a tolerance of 200 gives 0 to 8800.
    if (AtHead) {
        zHigh = reach;
        zLow = reach - Joint.Real161 + tolerance;
    } else {
        zHigh = Joint.Real161 - tolerance;
        zLow = 0;
    }

    for (Integer i = 1; i <= m.Kana.Count(); ++i) {
        const TKanaRec r = m.Kana[i];
        // Looks for the other hardware joints on the same partner; the tenon's own joint is left
        // out.
        if (r.Code != 1 || r.Partner != Joint.Partner || r.JointNo == Joint.JointNo) continue;
        Integer owner = 0;
        Byte atEnd = 0;
        if (!FindMemberByJointNo(Building, r.JointNo, owner, atEnd) || owner <= 0) continue;
        TBuzaiInfoRec m2{};
        GetMemberInfo(Building, owner, m2);
        const TPoint2D endPt = atEnd != 0 ? m2.P2 : m2.P1;
        const double endZ = atEnd != 0 ? m2.ZTopE : m2.ZTopS;
        // The partner may slope, so its top is taken at the place where the member meets it.
        // Between 280000 and 290000 the middle is 285000, and a member end at 286000 has a lift of
        // 1000.
        const double lift =
            endZ - InterpolateAlongSegment(info.P1.X, info.P1.Y, info.ZTopS, info.P2.X, info.P2.Y, info.ZTopE, endPt.X,
                                           endPt.Y);
        double s2 = 0, b2 = 0, a2 = 0;
        if (!Pt_LineRelPos(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y, endPt.X, endPt.Y, s2, b2, a2)) continue;
        Integer code = 0;
        GetMemberEndCode(Building, owner, atEnd, code);
        AddMetalHardwareHoles(1, 0, r, -b2, m2.H, lift, static_cast<Byte>(code), info.H);
    }
    for (Integer i = 1; i <= m.Bolts.Count(); ++i) {
        const TBoltRec bolt = m.Bolts[i];
        if (bolt.Code != 31 || bolt.Host != Joint.Partner || (bolt.Side != 2 && bolt.Side != 3)) continue;
        double s2 = 0, b2 = 0, a2 = 0;
        if (!Pt_LineRelPos(info.P1.X, info.P1.Y, info.P2.X, info.P2.Y, bolt.X, bolt.Y, s2, b2, a2)) continue;
        double z = 0;
        for (size_t k = 0; k < 4; ++k) {
            const double spacing = bolt.Params.get(k);
            if (!GreaterEps(spacing, 0, 1e-4)) continue;
            // The parameters are spacings, not positions: 3000 and 4500 put bolts at 3000 and
            // 7500. An empty one is passed over without ending the row.
            z += spacing;
            if (CandidateCount >= 100) {
                AddResult(HoleTableFull);
                continue;
            }
            THoleRec& c = Candidates[++CandidateCount];
            c = THoleRec{};
            c.X = b2;  // minus the distance along
            c.Z = z;
        }
    }
    for (int i = 1; i <= CandidateCount; ++i) {
        const THoleRec c = Candidates[i];
        if (!(LessEqEps(xLow, c.X, 1e-4) && LessEqEps(c.X, xHigh, 1e-4) && LessEqEps(zLow, c.Z, 1e-4) &&
              LessEqEps(c.Z, zHigh, 1e-4)))
            continue;
        THoleRec h{};
        h.HoleClass = 1;
        h.EndNo = AtHead ? 1 : 0;
        h.Face = faceFlag;
        // These holes lie in the tenon, beyond the post's own length, so there is no test against
        // it. At the foot a Z of 4000 gives -4000; at the head a Z 4000 short of reach gives the
        // length plus 4000.
        h.X = AtHead ? reach - c.Z + Kako.Length : -c.Z;
        h.Y = c.X - along;
        h.Radius = Mm(6);
        h.Dir = -1;
        h.OwnerCode = -1;
        AddHoleRec(0, h);
    }
}
