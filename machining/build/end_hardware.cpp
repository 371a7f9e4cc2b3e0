// The hardware at the two ends of a line member: whether there is any, the
// depth of its seat and, for one hardware maker, the mark of its slit or pin.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/member_end_lists.h"
#include "model/tables/building_model.h"
#include "platform/string_list.h"

namespace {

using BeamHw = TBeamHardwareColumns;
using ColumnHw = TColumnHardwareColumns;
using AppliedHw = TAppliedHardwareColumns;

// Millimetres to internal units, 100 to the millimetre: Mm(50) is 5000.
double Mm(double V) { return V * 100; }
// Gives -1 while no maker is loaded, so the tests for kinds 0 and 10 below both fail.
int MakerType() { return gMetalMaker ? gMetalMaker->Kind : -1; }

// Splits at commas and keeps empty fields: "1,,3" gives three. Even an empty text gives one field,
// which is why EndEntries may read f[0] unchecked.
std::vector<std::string> Fields(const std::string& S) {
    std::vector<std::string> out(1);
    for (char c : S) {
        if (c == ',') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// Distance from the partner's start to the foot of P on its centre line.
double AlongPartner(const TBuzaiInfoRec& Partner, const TPoint2D& P) {
    const TPoint2D f = Pt_ProjectOnLine(Partner.P1, Partner.P2, P);
    return Pt_Dist(Partner.P1.X, Partner.P1.Y, f.X, f.Y);
}

struct TEndEntry {
    double Pos = 0;  // internal units
    std::string Row;
    Integer JointNo = -1;
    Integer Member = 0;
};

// A line "125.5,1,42" becomes Pos 12550, Row "1" and JointNo 42, while the member comes from the
// list's object slot. A missing second field leaves Row empty, which matches neither row, and a
// missing third gives joint -1.
std::vector<TEndEntry> EndEntries(const BuildingModel& Building, Integer Member) {
    TStringList list;
    ListMemberEnds(Building, Member, list);
    std::vector<TEndEntry> out;
    for (int i = 0; i < list.Count(); ++i) {
        const auto f = Fields(list.Strings(i));
        TEndEntry e;
        e.Pos = Mm(std::strtod(f[0].c_str(), nullptr));
        e.Row = f.size() > 1 ? f[1] : "";
        e.JointNo = f.size() > 2 ? static_cast<Integer>(std::strtol(f[2].c_str(), nullptr, 10)) : -1;
        e.Member = static_cast<Integer>(list.Objects(i));
        out.push_back(e);
    }
    return out;
}

}  // namespace

// Projects P on the partner's centre line and looks for an entry of row "1" less than 50 mm away
// along it. A joint without a code or a partner that isn't found (OfsID 0) counts as no hardware.
bool TKakoBuild::TestEndHardware(const TKanaRec& Joint, const TPoint2D& P) const {
    if (Joint.Code == 0) return false;
    TBuzaiInfoRec partner;
    GetMemberInfo(Building, Joint.Partner, partner);
    if (partner.OfsID == 0) return false;
    const double d = AlongPartner(partner, P);
    for (const TEndEntry& e : EndEntries(Building, partner.OfsID))
        if (e.Row == "1" && LessEps(std::fabs(e.Pos - d), Mm(50), 1e-4)) return true;
    return false;
}

// Only maker kind 0 and beam hardware whose Kind column is 2 have a depth here. It is read from
// the joint record at the partner's start, not from Joint, and the member's direction chooses the
// field; an oblique member gets 0.
Double TKakoBuild::GetEndHardwareDepth(Byte, const TKanaRec& Joint) const {
    if (MakerType() != 0) return 0;
    Integer v = 0;
    if (!gMastBeamMetal || !gMastBeamMetal->GetKindOfCode(BeamHw::Kind, v, Joint.Values.get(0))) v = 0;
    if (v != 2) return 0;
    TBuzaiInfoRec partner;
    GetMemberInfo(Building, Joint.Partner, partner);
    TKanaRec k{};
    CopyKanaRec(Building, partner.JointNoS, k);
    // Along Y or along X within a ten-thousandth of a radian, as the plan's
    // directions are judged: a member drawn a hair off its axis, or placed
    // far from the origin, keeps its axis.
    const double dx = std::fabs(Kako.EndPt.X - Kako.StartPt.X), dy = std::fabs(Kako.EndPt.Y - Kako.StartPt.Y);
    // With dy 400000 the limit is 40, so a member 30 units off the Y axis still counts as running
    // along Y.
    if (dx <= 1e-4 * dy || EqualEps(dx, 0, 1e-4)) return k.Real153;
    if (dy <= 1e-4 * dx || EqualEps(dy, 0, 1e-4)) return k.Real145;
    return 0;
}

// The allowances must be fetched before the two calls, since each end's allowance plus its cut's
// extra length is passed on as B and ends up as MarkPos = -B.
void TKakoBuild::ComputeEndHardwareMarks() {
    if (MakerType() != 10) return;
    // The allowances are this member's: a record reused from another member
    // would still hold that member's.
    GetEndJointLengths(Kako.StartExtension, Kako.EndExtension, Kako.StartJointAllowance, Kako.EndJointAllowance);
    ComputeEndHardwareMark(Kako.StartJoint, Kako.StartPt, Kako.StartHwMark,
                           Kako.StartJointAllowance + Kako.StartCutInfo.ExtraLength);
    ComputeEndHardwareMark(Kako.EndJoint, Kako.EndPt, Kako.EndHwMark,
                           Kako.EndJointAllowance + Kako.EndCutInfo.ExtraLength);
}

// Tries the cases in a fixed order: joints with pins, then 90 x 90 beams, then the other beams,
// sills and sleepers. The first two return even when they find nothing, so a later case never
// takes over. Mark is written only when a case succeeds; otherwise it keeps what it held.
void TKakoBuild::ComputeEndHardwareMark(const TKanaRec& Joint, const TPoint2D& P, THwMarkRec& Mark, Double B) const {
    const TNCEnvIni* env = Set.EnvIni.get();
    // Limits the claimed pin count to the five entries used, so that pins - 1 stays a valid index.
    const int pins = std::min<int>(Integer{Joint.SubCount}, 5);
    if (pins >= 1) {
        const TKanaSubEntry first = Joint.Subs.get(0), last = Joint.Subs.get(static_cast<size_t>(pins - 1));
        int kind = 0;
        TKanaSubEntry pin{};
        double sign = 1;
        if (last.Kind == 5) {  // bare: a pin kind the pin sets of the placement do not name
            kind = 2, pin = last, sign = -1;
        } else if (first.Kind == kPinThroughNarrow || first.Kind == kPinThroughWide) {
            // Joint code 3 takes the last pin and counts the 9 mm downwards in sign; other codes
            // take the first pin with a positive sign.
            if (Joint.Code == 3) kind = 2, pin = last, sign = -1;
            else kind = 1, pin = first, sign = 1;
        }
        if (kind != 0) {
            // The mark distance is in tenths of a millimetre: the fallback 810 gives Mm(81) =
            // 8100. It is set again after a failed lookup, in case the lookup changed d.
            Integer d = 810;
            if (!gMastApplMetal || !gMastApplMetal->LookupInt(AppliedHw::NailKind, pin.Kind, AppliedHw::MarkDistance, d))
                d = 810;
            Mark.MarkKind = static_cast<Byte>(kind);
            Mark.MarkPos = Mm(d / 10.0) + (env ? env->ApsEndSlitLength : 0);
            // 900 is 9 mm. With pin.Value 3000 and no up/down setting, kind 1 gives 3900 and kind
            // 2 gives 2100.
            Mark.MarkHeight = (900 + (env ? env->ApsEndSlitUpDown : 0)) * sign + pin.Value;
            Mark.MarkOffset = 0;
            return;
        }
        // A member with pins and at most 150 mm high may still get mark kind 4, if row "1"
        // hardware sits near its end and the partner is 150 mm deep. The depth is read only after
        // the search succeeds, because a failed search may leave it unset.
        if (LessEqEps(Kako.Height, Mm(150), 1e-4)) {
            double offset = 0, height = 0, depth = 0;
            if (FindEndHardwareOffset(1, Joint, P, offset, height, depth) && EqualEps(depth, Mm(150), 1e-4)) {
                // With Height 12000 and a hole height of 3000, MarkHeight becomes -(12000 - 3000 -
                // 900) = -8100.
                Mark.MarkKind = 4;
                Mark.MarkPos = -B;
                Mark.MarkHeight = -(Kako.Height - height - 900);
                Mark.MarkOffset = offset;
            }
        }
        return;
    }
    // A 90 x 90 beam without pins is marked only if another member with pins meets the same
    // partner at the same point and fits in height.
    if (Kako.KakoKind == kKakoBeam && EqualEps(Kako.Width, Mm(90), 1e-4) && EqualEps(Kako.Height, Mm(90), 1e-4)) {
        TSegment2D l{};
        GetMemberLine(Building, Joint.Partner, l);
        // A partner whose line shrinks to a point in plan is a post. It has no line to cross, so
        // its own point serves as the meeting point.
        const bool post = EqualEps(l.P1.X, l.P2.X, 1e-4) && EqualEps(l.P1.Y, l.P2.Y, 1e-4);
        TPoint2D c = l.P1;
        if (!post && Seg_Cross(l.P1, l.P2, Kako.StartPt, Kako.EndPt, c) < 0) return;
        const BuildingModel& m = Building;
        for (Integer i = 1; i <= m.Kana.Count(); ++i) {
            const TKanaRec r = m.Kana[i];
            if (r.JointNo == Joint.JointNo || r.Partner != Joint.Partner) continue;
            Integer owner = 0;
            Byte atEnd = 0;
            if (!FindMemberByJointNo(Building, r.JointNo, owner, atEnd) || owner <= 0) continue;
            TSegment2D ml{};
            GetMemberLine(Building, owner, ml);
            TPoint2D x{};
            if (post) {
                const double a1 = Pt_Angle(ml.P1.X, ml.P1.Y, ml.P2.X, ml.P2.Y);
                const double a2 = Pt_Angle(Kako.StartPt.X, Kako.StartPt.Y, Kako.EndPt.X, Kako.EndPt.Y);
                // Compares directions in tenths of a degree modulo 180 degrees, so members drawn
                // at 0 and 1800 count as one line through the post.
                if (!EqualEps(FloatModTol(RadToDeg10(a1) - RadToDeg10(a2), 1800, 1e-7), 0, 1e-7)) continue;
                x = l.P1;
            } else if (Seg_Cross(ml.P1, ml.P2, l.P1, l.P2, x) < 0) {
                continue;
            }
            // Both members must reach the partner at one point; a joint elsewhere on the same
            // partner doesn't count.
            if (!EqualEps(x.X, c.X, 1e-4) || !EqualEps(x.Y, c.Y, 1e-4)) continue;
            Double top = 0, bottom = 0;
            GetMemberHeights(Building, owner, 2, top, bottom);
            if (!Range_Relation(8, top, top - bottom, Kako.EndTop, Kako.Height, 1e-4)) continue;
            if (r.SubCount <= 0) continue;
            Mark.MarkKind = 3;
            Mark.MarkPos = Mm(15);
            // The height is 9000 here within the tolerance, so this gives about -1500.
            Mark.MarkHeight = -(Kako.Height - Mm(75));
            Mark.MarkOffset = 0;
            return;
        }
        return;
    }
    if (Kako.KakoKind == kKakoBeam || Kako.KakoKind == kKakoSill || Kako.KakoKind == kKakoSleeper) {
        double offset = 0, height = 0, depth = 0;
        // Row "0" is searched here, whereas the pin case searches row "1". A hole height of 3000
        // gives MarkHeight 900 - 3000 = -2100.
        if (FindEndHardwareOffset(0, Joint, P, offset, height, depth)) {
            Mark.MarkKind = 1;
            Mark.MarkPos = -B;
            Mark.MarkHeight = 900 - height;
            Mark.MarkOffset = offset;
        }
    }
}

// Offset and Height are cleared first, but PartnerDepth is set only once the joint has a code. The
// first entry of the row within 50 mm decides: if its joint has no usable column hardware, the
// search ends with false and later entries aren't tried.
bool TKakoBuild::FindEndHardwareOffset(Byte Row, const TKanaRec& Joint, const TPoint2D& P, Double& Offset,
                                       Double& Height, Double& PartnerDepth) const {
    Offset = Height = 0;
    if (Joint.Code == 0) return false;
    TBuzaiInfoRec partner;
    GetMemberInfo(Building, Joint.Partner, partner);
    PartnerDepth = partner.H;
    const double d = AlongPartner(partner, P);
    const std::string row = Row == 0 ? "0" : "1";
    for (const TEndEntry& e : EndEntries(Building, partner.OfsID)) {
        if (e.Row != row) continue;
        const double g = e.Pos - d;
        if (!LessEps(std::fabs(g), Mm(50), 1e-4)) continue;
        TKanaRec r{};
        CopyKanaRec(Building, e.JointNo, r);
        TMetalData item;
        if (r.Code != 1 || !gMastColmMetal || !gMastColmMetal->CopyOfCode(item, r.Values.get(0)) ||
            item.GetInt(ColumnHw::HeadHoles) <= 0)
            return false;
        // Moves the first hole's level from the partner's top to this member's: a hole at 45 mm
        // with this member 10 mm lower gives 4500 - 1000 = 3500.
        Height = Mm(item.GetPosB(0).Y) - (partner.ZTopE - Kako.EndTop);
        TSegment2D el{};
        GetMemberLine(Building, e.Member, el);
        // g is signed along the partner; the side on which the other member's start lies from this
        // member's line settles the sign of the offset.
        Offset = g * Pt_Side(Kako.StartPt.X, Kako.StartPt.Y, Kako.EndPt.X, Kako.EndPt.Y, el.P1.X, el.P1.Y);
        return true;
    }
    return false;
}
