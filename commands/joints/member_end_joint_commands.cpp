/*
 * Edits what is stored at the ends of horizontal members: the joint, its male and female halves,
 * the end bolts and the strap plates. The input commands keep the picked member and the click in
 * the step fields, and a later event works on the end nearer that click. A joint edit combines the
 * rule for the member's table with the stored record, shows the dialog, writes the end and then
 * brings the partner's end into line. Bulk editing gathers ends through two mark bits per member
 * and applies one dialog page to them.
 */
#include "commands/joints/member_end_joint_commands.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "commands/hardware/hardware_requests.h"
#include "commands/support/command_support.h"
#include "core/masters/general_masters.h"
#include "core/operations/input_state.h"
#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "core/operations/step_fields.h"
#include "geometry/tolerance.h"
#include "joints/decisions/beam_end_joints.h"
#include "joints/decisions/notch_decisions.h"
#include "joints/decisions/joint_work_record.h"
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/access/splice_codes.h"
#include "model/edits/member_end_lists.h"
#include "model/picking/element_marks.h"
#include "model/picking/element_pick.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "model/tables/strip_plates.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"
#include "core/masters/master_columns.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kNear = 100;  // the global near distance (1 mm)

TBuzaiInfoRec InfoOf(const BuildingModel& Building, Integer OfsID) {
    // Starts from zeros, so a field that GetMemberInfo does not set reads as 0.
    TBuzaiInfoRec r{};
    GetMemberInfo(Building, OfsID, r);
    return r;
}

// End 1 is the end point; any other value gives the start.
TPoint2D EndPoint(const TBuzaiInfoRec& I, uint8_t End) { return End == 1 ? I.P2 : I.P1; }

// The end nearer the point; the end point on a tie.
uint8_t NearEnd(const TBuzaiInfoRec& I, const TPoint2D& P) {
    const double d1 = Pt_Dist(P.X, P.Y, I.P1.X, I.P1.Y), d2 = Pt_Dist(P.X, P.Y, I.P2.X, I.P2.Y);
    return LessEps(d1, d2, kEps) ? 0 : 1;
}

// Position of a point against a member's centre line: signed side distance
// (positive on the left of start→end) and distance along it from the start.
struct TLinePos {
    double Side = 0, Along = 0, Length = 0;
};
// Along is the dot product and Side the cross product with the unit direction. For a line
// (0,0)-(0,1000) and P (-50,300), Along is 300 and Side is +50, on the left. Along is not clamped,
// so it can be negative or exceed Length.
TLinePos LinePos(const TBuzaiInfoRec& I, const TPoint2D& P) {
    TLinePos r;
    const double dx = I.P2.X - I.P1.X, dy = I.P2.Y - I.P1.Y;
    r.Length = std::hypot(dx, dy);
    // Without a length there is no direction; the point then reads as lying on the line at its
    // start.
    if (r.Length <= 0) return r;
    const double ux = dx / r.Length, uy = dy / r.Length;
    const double px = P.X - I.P1.X, py = P.Y - I.P1.Y;
    r.Along = px * ux + py * uy;
    r.Side = ux * py - uy * px;
    return r;
}

// Distance from the joint end measured into the member (negative beyond it).
double FromJointEnd(const TLinePos& L, uint8_t End) { return End == 1 ? L.Length - L.Along : L.Along; }

double Lerp(double A, double B, double T) { return A + (B - A) * T; }

// Top and bottom levels of a horizontal member at a point.
void LevelsAt(const TBuzaiInfoRec& I, const TPoint2D& P, double& Top, double& Bottom) {
    const TLinePos L = LinePos(I, P);
    // Clamped, so a point beyond an end takes that end's level, and a member without length takes
    // its start levels.
    const double t = L.Length > 0 ? std::clamp(L.Along / L.Length, 0.0, 1.0) : 0.0;
    Top = Lerp(I.ZTopS, I.ZTopE, t);
    Bottom = Lerp(I.ZBotS, I.ZBotE, t);
}

// Members of kinds picked near one of their ends.
Integer PickMemberEnd(TEditorServices& Form, const TPoint2D& P, const std::vector<Byte>& Kinds, TStringList* List,
                      bool IncludeExcluded) {
    Byte side = 0;
    return PickElementAt(Form.Building(), false, true, P, Form.PickDistance(), Kinds, side, List, nullptr,
                         IncludeExcluded);
}

// ---- Male/female swap ----------------------------------------------------

void SwapRecordCode(BuildingModel& Building, Integer Number) {
    const Integer i = FindKanaRec(Building, Number);
    // A number that names no record is passed over, so callers need not check it first.
    if (i == 0) return;
    TKanaRec r = Building.Kana[i];
    Byte sex = 5;
    // sex goes in by reference, and the value it holds after the swap is stamped on the record's
    // items.
    r.Code = SwapMaleFemaleCode(r.Code, sex);
    // SubCount may be negative. It then clamps to 0, so the code is swapped and the items stay as
    // they are.
    const int n = std::clamp<int>(r.SubCount, 0, 5);
    for (int k = 0; k < n; ++k) {
        TKanaSubEntry e = r.Subs[k];
        e.Kind = sex;
        r.Subs.set(k, e);
    }
    Building.Kana[i] = r;
}

// Turns a splice round by exchanging the male and female codes of its two halves. The clicked end
// must hold such a code and its partner must still exist, otherwise nothing is changed.
uint8_t SwapSplice(BuildingModel& Building, TOpeType Op, Integer Member, const TPoint2D& Click) {
    const TBuzaiInfoRec info = InfoOf(Building, Member);
    const uint8_t end = NearEnd(info, Click);
    Integer no = -1;
    GetMemberEndJointNo(Building, Member, end, no);
    TKanaRec rec{};
    CopyKanaRec(Building, no, rec);
    if (!IsMaleSpliceCodeOf(rec.Code) && !IsFemaleSpliceCodeOf(rec.Code)) return crNothing;
    const Integer partner = rec.Partner;
    if (partner <= 0 || ResolveMemberId(Building, partner) <= 0) return crNothing;
    const TBuzaiInfoRec pinfo = InfoOf(Building, partner);
    // Halves of different depth cannot change roles. The check comes before the first write, so a
    // refusal leaves the model as it was.
    if (!EqualEps(info.H, pinfo.H, kEps)) {
        ShowMessage(cSwapDepthMessage);
        return crNothing;
    }
    // The partner's end is the one nearer our joint end, not the one nearer the click. It is
    // settled before the shift, which moves both end points.
    const uint8_t pend = NearEnd(pinfo, EndPoint(info, end));
    // The shift receives the code from before the swap and uses it to decide which member gives up
    // the stretch over the post.
    if (Op == cOpKako_Swap1) ShiftSpliceAcrossPost(Building, rec.Code, Member, end, pend, partner);
    Integer pno = -1;
    GetMemberEndJointNo(Building, partner, pend, pno);
    // Both records are changed together, so the splice remains one male and one female half.
    SwapRecordCode(Building, no);
    SwapRecordCode(Building, pno);
    return crModelChanged;
}

// ---- Joint change --------------------------------------------------------

bool IsMirroredSplice(Byte c) { return IsMaleSpliceCodeOf(c) || IsFemaleSpliceCodeOf(c); }
// The codes whose DimS holds a side and must be converted before and after the dialog.
bool IsDovetailWithSide(Byte c) { return c == 2 || c == 33 || c == 41 || c == 42 || c == 51; }

// Gives 0 when no catalogue is loaded or the code has no such field, so comparisons with 1 or 2 by
// the callers simply fail. The code is a double because record values are.
Integer BeamHwInt(int Field, double Code) {
    Integer v = 0;
    if (gMastBeamMetal && !gMastBeamMetal->GetIntOfCode(Field, v, Code)) v = 0;
    return v;
}

// The dovetail side between the stored form (signed, against the receiving
// member's line turned into 0°..180°) and the page's 1 / 2.
double ConvertDovetailSide(const BuildingModel& Building, int Direction, Integer Member, const TShikuWorkRec& W) {
    const double v = W.DimS;
    // A stored 0 means that no side is set, and the page receives it unchanged.
    if (Direction == 0 && v == 0) return 0;
    TBuzaiInfoRec ref = InfoOf(Building, W.MemberID);
    // The receiving member may be drawn either way. Turning its line into one half circle makes
    // the sign independent of that.
    if (Pt_Angle(ref.P1.X, ref.P1.Y, ref.P2.X, ref.P2.Y) >= 3.14159265358979323846 - kEps) std::swap(ref.P1, ref.P2);
    const TBuzaiInfoRec me = InfoOf(Building, Member);
    const TPoint2D mid{(me.P1.X + me.P2.X) / 2, (me.P1.Y + me.P2.Y) / 2};
    // The midpoint of our own member tells on which side of the receiving line it lies.
    const double d = LinePos(ref, mid).Side;
    // With our member on the left (d > 0), stored -1 is page 1 and stored 1 is page 2. On the
    // other side, stored 1 is page 1 and stored -1 is page 2. The line below is the exact inverse
    // and must be kept so.
    if (Direction == 0) return d > 0 ? (v < 0 ? 1 : 2) : (v > 0 ? 1 : 2);
    return d > 0 ? (v == 2 ? 1 : -1) : (v == 2 ? -1 : 1);
}

// Without a metal folder the maker keeps its default values and no file is read.
TMetalMaker LoadMaker() {
    TMetalMaker m;
    if (!gMetalPath.empty()) m.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    return m;
}

}  // namespace

// Items of a male splice get kind 4 and those of a female splice kind 5. Records with another code
// keep the kinds they have, and so do those with a negative SubCount, since it clamps to 0.
void MarkJointItemsBySex(TKanaRec& Rec) {
    Byte kind = 0;
    if (IsMaleSpliceCodeOf(Rec.Code)) kind = 4;
    else if (IsFemaleSpliceCodeOf(Rec.Code)) kind = 5;
    else return;
    const int n = std::clamp<int>(Rec.SubCount, 0, 5);
    for (int k = 0; k < n; ++k) {
        TKanaSubEntry e = Rec.Subs[k];
        e.Kind = kind;
        Rec.Subs.set(k, e);
    }
}

// Carries the sign of the item count and the lock over to joints of other members that meet the
// same partner at the same place, as two beams do from opposite sides of a girder.
void SyncFacingJointItems(BuildingModel& Building, Integer Member, const TKanaRec& Rec, uint8_t Lock) {
    // The magnitude is the number of items and the sign is a setting of its own, so the count is
    // taken without the sign. Five items at most are looked at.
    const int n = std::abs(static_cast<int>(Rec.SubCount));
    bool any = false;
    for (int k = 0; k < std::min(n, 5); ++k) {
        const Byte kind = Rec.Subs[k].Kind;
        any = any || kind == kPinThroughNarrow || kind == kPinThroughWide;
    }
    // Without a through pin among the items, or without a partner to share, there is no facing
    // joint to adjust.
    if (Rec.SubCount == 0 || !any || Rec.Partner <= 0) return;
    const TBuzaiInfoRec partner = InfoOf(Building, Rec.Partner), me = InfoOf(Building, Member);
    // Places are compared by projecting the start of each member on the partner's line. For a
    // member square to the partner, both its ends project to the same place.
    const double at = LinePos(partner, me.P1).Along;
    auto& t = Building.Kana;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        TKanaRec o = t[i];
        if (o.JointNo == Rec.JointNo || o.Partner != Rec.Partner) continue;
        Integer owner = 0;
        Byte isEnd = 0;
        // The other end of the same member may name the same partner; it is not a facing joint.
        if (!FindMemberByJointNo(Building, o.JointNo, owner, isEnd) || owner == Member) continue;
        if (!EqualEps(LinePos(partner, InfoOf(Building, owner).P1).Along, at, kEps)) continue;
        // The facing record takes over the sign and keeps its own count: with -2 here and 3 there,
        // the other becomes -3.
        if ((Rec.SubCount < 0 && o.SubCount > 0) || (Rec.SubCount > 0 && o.SubCount < 0)) {
            o.SubCount = -o.SubCount;
            t[i] = o;
        }
        // The facing end gets the lock state even if its sign already agreed.
        SetMemberEndFlagBit(Building, owner, isEnd, Lock >= 1 ? 0 : 1, 0);
    }
}

namespace {

// Writes Rec at the end's joint number, or appends it there when the end
// has none or its number names no record.
void StoreEndRecord(BuildingModel& Building, Integer Member, uint8_t End, TKanaRec Rec) {
    Integer no = -1;
    GetMemberEndJointNo(Building, Member, End, no);
    const Integer at = FindKanaRec(Building, no);
    if (no > -1 && at > 0) {
        Rec.JointNo = no;
        Building.Kana[at] = Rec;
        return;
    }
    // Rec is a copy, so the caller does not see this number and has to read it back from the
    // member's end.
    Rec.JointNo = NextFreeKanaNo(Building);
    Building.Kana.Append(Rec);
    SetMemberEndJointNo(Building, Member, End, Rec.JointNo);
}

// The partner's end lying at our end point (1 mm), or -1.
int PartnerEndAt(const BuildingModel& Building, Integer Partner, const TPoint2D& P) {
    if (Partner <= 0 || ResolveMemberId(Building, Partner) <= 0) return -1;
    const TBuzaiInfoRec i = InfoOf(Building, Partner);
    if (Pt_Dist(i.P1.X, i.P1.Y, P.X, P.Y) < kNear) return 0;
    if (Pt_Dist(i.P2.X, i.P2.Y, P.X, P.Y) < kNear) return 1;
    return -1;
}

// Runs the joint rule of the member's table for the end into Work; false
// for a table the command does not serve.
bool DecideEnd(BuildingModel& Building, Integer Member, const TBuzaiInfoRec& I, uint8_t End, const TMetalMaker& Maker,
               TShikuWorkRec& Work, TStringList& Hardware, bool& HasCounterbore) {
    BuildingModel& m = Building;
    const Integer at = ResolveMemberId(m, Member);
    const int base = OfsBaseOf(at);
    const TPoint2D p = EndPoint(I, End);
    // The rules take the top relative to the floor: an end at 300000 on a floor level of 290000
    // gives 10000.
    const double top = (End == 1 ? I.ZTopE : I.ZTopS) - m.LevelHeight(I.FloorS);
    HasCounterbore = false;
    switch (base) {
        case kBaseSill: case kBaseSleeper: case kBaseBeam:
            DecideBeamEndJoints(Building, I.Kind, Member, I.FloorS, I.Angle, I.W, I.H, top, p, Work, Hardware, 0);
            // Tells the caller that this end has a counterbore code to read before the dialog and
            // store after it.
            HasCounterbore = true;
            return true;
        case kBaseRosu:
            // Hips and valleys have a rule of their own. It takes the index within the table, not
            // the member id, and leaves Hardware as it came in.
            if (I.Kind == kKindSumigi || I.Kind == kKindTanigi)
                DecideHipValleySplice(Building, I.Kind, at - OfsBaseValue(base), I.FloorS, I.Angle, I.W, I.H, top, p,
                                      Work,
                                      nullptr);
            else DecideBeamEndJoints(Building, I.Kind, Member, I.FloorS, I.Angle, I.W, I.H, top, p, Work, Hardware, 0);
            HasCounterbore = true;
            return true;
        case kBaseJoist:
            DecideJoistNotches(Building, Member, I.FloorS, p, std::round(I.Angle), I.W, I.H, top, Maker, Work);
            return true;
        case kBaseHiuchi: {
            const THiuchiRec h = m.Hiuchi[at - OfsBaseValue(base)];
            const TMastGeneral* row = nullptr;
            if (gMastHiuchi)
                for (int i = 0; i < gMastHiuchi->Count() && !row; ++i)
                    if (gMastHiuchi->Get(i)->Code == h.MasterCode) row = gMastHiuchi->Get(i);
            // Only rows of kind 0 are served. A missing catalogue or an unknown master code also
            // ends here, before the rule runs.
            if (!row || row->GetInt(THiuchiColumns::Kind) != 0) return false;
            DecideHiuchiNotches(Building, Member, h.Floor, p, h.Drop, Maker, Work);
            return true;
        }
        default: return false;
    }
}

// Edits the joint at the clicked end. The rule supplies candidates and values, the stored record
// is laid over them, and the page edits the result. After that the end itself, its partner's end
// and the facing joints are written in that order. Cancelling the page returns before the first
// write.
uint8_t ChangeHorizontalJoint(BuildingModel& Building, Integer Member, const TPoint2D& Click) {
    const TMetalMaker maker = LoadMaker();
    const TBuzaiInfoRec info = InfoOf(Building, Member);
    const uint8_t end = NearEnd(info, Click);
    TShikuWorkRec work;
    ClearShikuWorkRec(work);
    TStringList hardware;
    bool counterbore = false;
    if (!DecideEnd(Building, Member, info, end, maker, work, hardware, counterbore)) return crNothing;
    // Stays at -2 for members without a counterbore code; for the others the end's code replaces
    // it.
    int8_t zahori = -2;
    if (counterbore) {
        Integer code = 0;
        GetMemberEndCode(Building, Member, end, code);
        zahori = static_cast<int8_t>(code);
    }
    uint8_t lock = TestMemberEndFlagBit(Building, Member, end, 0) ? 1 : 0;
    Integer no = -1;
    GetMemberEndJointNo(Building, Member, end, no);
    TKanaRec rec{};
    CopyKanaRec(Building, no, rec);
    work.JointCode = rec.Code;
    // The old code and partner are kept because rec is overwritten below, and a joint that stops
    // being mirrored must still release its former partner.
    const Byte oldCode = rec.Code;
    const Integer oldPartner = rec.Partner;
    int32_t items = rec.SubCount;
    const bool oldPair = oldCode == 0 || (oldCode == 1 && BeamHwInt(11, rec.Values[0]) == 1);
    // Runs after DecideEnd, which fills the same work record.
    UnpackKanaRec(rec, work);
    // At most 65 candidates are passed on, even if CandidateCount is larger.
    std::vector<uint8_t> codes(work.CandidateCodes.begin(),
                               work.CandidateCodes.begin() + std::min<int>(work.CandidateCount, 65));
    std::vector<std::string> lines;
    try {
        TStringList l;
        ListMemberLengthInfo(Building, Member, l);
        for (int i = 0; i < l.Count(); ++i) lines.push_back(l[i]);
    } catch (const EServiceNotAvailable&) {
        // Without the machining data the page shows no length lines.
    }
    // The page works with sides 1 and 2, the record with a signed value, so DimS is converted here
    // and back again after the dialog.
    if (IsDovetailWithSide(work.JointCode)) work.DimS = ConvertDovetailSide(Building, 0, Member, work);
    if (!HardwareRequests().HorizontalJointParams(maker.Kind, "仕口[横材]", hardware, codes, work, zahori, lock, items,
                                                  lines))
        return crStepReset;
    // JointCode is tested again because the page may have changed it.
    if (IsDovetailWithSide(work.JointCode)) work.DimS = ConvertDovetailSide(Building, 1, Member, work);
    SetMemberEndFlagBit(Building, Member, end, lock >= 1 ? 0 : 1, 0);
    if (counterbore) SetMemberEndCode(Building, Member, end, zahori);
    rec.SubCount = items;
    rec.Code = work.JointCode;
    // Hardware without a size takes the master's (field 4), except the
    // mirrored pairs of placement type 9.
    if (rec.Code == 1 && work.DimW == 0 &&
        !(BeamHwInt(12, work.HardwareNo) == 2 && maker.Kind == 9))  // bare: maker type 9 has no name
        work.DimW = BeamHwInt(4, work.HardwareNo);
    PackKanaRec(work, rec);
    // Read from the packed record, so the tests below see the hardware that will be stored.
    const double hw = rec.Values[0];
    const bool pairedHardware = rec.Code == 1 && BeamHwInt(11, hw) == 1;
    const bool keepMirror = BeamHwInt(12, hw) == 2 && maker.Kind == 9;  // bare: maker type 9 has no name
    // In a hardware pair Values[1] tells the halves apart: 0 at the edited end, 1 at the partner's
    // end, which is set further down.
    if (pairedHardware && !keepMirror) rec.Values.set(1, 0.0);
    MarkJointItemsBySex(rec);
    StoreEndRecord(Building, Member, end, rec);
    // StoreEndRecord may have given out a new number. SyncFacingJointItems needs it in rec to
    // recognise our own record.
    GetMemberEndJointNo(Building, Member, end, no);
    rec.JointNo = no;
    if (rec.Code == 0 || rec.Code == 1) {
        // The purge works on marks, so old ones are cleared first. Otherwise bolt records marked
        // elsewhere would be deleted along with the one at this end.
        ClearShikuEndMarks(Building);
        SetShikuEndMark(Building, Member, end, 1);
        PurgeMarkedShikuEnds(Building);
    }

    const TPoint2D at = EndPoint(info, end);
    const Byte c = rec.Code;
    // These joints are stored on both members. Code 0 is among them, so removing the joint here
    // also removes it from the partner's end.
    const bool mirror = IsMirroredSplice(c) || c == 64 || c == 0 || pairedHardware;
    const int pend = PartnerEndAt(Building, rec.Partner, at);
    if (mirror && pend >= 0) {
        // The partner's record starts as a copy of ours. The code, the hardware and the partner
        // reference are then turned round where the two halves differ.
        TKanaRec m = rec;
        Byte sex = 5;
        if (IsMirroredSplice(c)) m.Code = SwapMaleFemaleCode(c, sex);
        if (c == 1) {
            const Integer v = BeamHwInt(12, hw);
            if (maker.Kind == kMakerPanelWork) {
                if (v >= 1 && v <= 6) {
                    // The kinds pair up as 1-2, 3-4 and 5-6, so 3 looks for 4 and 4 looks for 3.
                    // If the catalogue has no such row, the partner keeps the same hardware.
                    const Integer want = v % 2 == 1 ? v + 1 : v - 1;
                    const Integer idx =
                        gMastBeamMetal ? gMastBeamMetal->CodeOfKind(TBeamHardwareColumns::Kind, want) : -1;
                    if (idx >= 0) m.Values.set(0, gMastBeamMetal->Get(idx)->Code);
                }
            } else if (keepMirror) {
                // Both values switch between 0 and 1, so the partner holds the mirror image of our
                // end.
                m.Values.set(1, 1 - m.Values[1]);
                m.Values.set(2, 1 - m.Values[2]);
            } else {
                m.Values.set(1, 1.0);
            }
        }
        // The copy still names the partner itself; its record has to point back at our member.
        m.Partner = Member;
        MarkJointItemsBySex(m);
        StoreEndRecord(Building, rec.Partner, static_cast<uint8_t>(pend), m);
        SetMemberEndFlagBit(Building, rec.Partner, static_cast<uint8_t>(pend), lock >= 1 ? 0 : 1, 0);
    } else if (!mirror && (IsMirroredSplice(oldCode) || oldCode == 64 || oldPair)) {
        // The former joint had a half on the old partner and the new one has none. That half is
        // reset to code 0 and its end flagged as for an unlocked joint, so no single half is left
        // behind.
        const int oend = PartnerEndAt(Building, oldPartner, at);
        if (oend >= 0) {
            Integer pno = -1;
            GetMemberEndJointNo(Building, oldPartner, static_cast<uint8_t>(oend), pno);
            const Integer pat = FindKanaRec(Building, pno);
            if (pat > 0) {
                TKanaRec r = Building.Kana[pat];
                r.Code = 0;
                Building.Kana[pat] = r;
            }
            SetMemberEndFlagBit(Building, oldPartner, static_cast<uint8_t>(oend), 1, 0);
        }
    }
    SyncFacingJointItems(Building, Member, rec, lock);
    return crModelChanged;
}

// ---- Splice shift --------------------------------------------------------

struct TPost {
    Integer OfsID = 0;
    TBuzaiInfoRec Info{};
};

// A snapshot of the columns and short posts: levels changed in the model later do not show in it.
std::vector<TPost> ListPosts(BuildingModel& Building) {
    std::vector<TPost> out;
    BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        TPost p;
        FillMemberInfo(m, OfsAddress(kBaseColumn, i), p.Info);
        p.OfsID = p.Info.OfsID;
        out.push_back(p);
    }
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        TPost p;
        FillMemberInfo(m, OfsAddress(kBaseTuka, i), p.Info);
        p.OfsID = p.Info.OfsID;
        out.push_back(p);
    }
    return out;
}

// Foot of a post is ZTopS, head ZTopE (absolute levels).
bool StandsOn(const TPost& P, const TBuzaiInfoRec& M) {
    // The member's top is taken where the post stands, so a post on a sloping member is matched
    // too.
    double top = 0, bot = 0;
    LevelsAt(M, P.Info.P1, top, bot);
    return EqualEps(P.Info.ZTopS, top, kEps);
}
bool StandsUnder(const TPost& P, const TBuzaiInfoRec& M) {
    double top = 0, bot = 0;
    LevelsAt(M, P.Info.P1, top, bot);
    return EqualEps(P.Info.ZTopE, bot, kEps);
}

// The nearest post standing on the member and the nearest one under it. An id of 0 means none was
// found, and the distance is then just the search limit.
struct TEndPosts {
    double OnDist = 0, UnderDist = 0;
    Integer On = 0, Under = 0;
};

// Looks from the joint end into the member for posts within half its width of the centre line and
// nearer than HalfModule. With a limit of 5000 and posts at 3000 and 1200, the one at 1200 is
// returned.
TEndPosts FindEndPosts(const std::vector<TPost>& Posts, const TBuzaiInfoRec& M, uint8_t End, double HalfModule) {
    TEndPosts r;
    r.OnDist = r.UnderDist = HalfModule;
    for (const TPost& p : Posts) {
        // A post that fits both ways counts as standing on the member.
        const bool on = StandsOn(p, M), under = !on && StandsUnder(p, M);
        if (!on && !under) continue;
        const TLinePos L = LinePos(M, p.Info.P1);
        const double x = FromJointEnd(L, End);
        // A post exactly at the joint end or beyond it is left out; the shift needs a distance
        // greater than 0.
        if (!(std::fabs(L.Side) < M.W / 2) || !(x > 0)) continue;
        double& best = on ? r.OnDist : r.UnderDist;
        // On equal distances the earlier post wins, and columns are listed before short posts.
        if (x < best) {
            best = x;
            (on ? r.On : r.Under) = p.OfsID;
        }
    }
    return r;
}

void SetKanaPartner(BuildingModel& Building, Integer Number, Integer Partner) {
    const Integer i = FindKanaRec(Building, Number);
    if (i == 0) return;
    TKanaRec r = Building.Kana[i];
    r.Partner = Partner;
    Building.Kana[i] = r;
}

// Re-bases a post's head (Head) or foot on R's level at R's start.
void RebasePost(BuildingModel& Building, const TPost& P, bool Head, const TBuzaiInfoRec& R, Integer A) {
    BuildingModel& m = Building;
    const Integer at = ResolveMemberId(m, P.OfsID);
    const int base = OfsBaseOf(at);
    const Integer local = at - OfsBaseValue(base);
    const double level = Head ? R.ZBotS : R.ZTopS;
    if (base == kBaseColumn) {
        TColmRec c = m.Columns[local];
        if (Head) {
            // Posts store their ends relative to a floor, so the absolute level is reduced: 580000
            // on a floor at 560000 becomes 20000.
            c.Z2 = level - m.LevelHeight(c.FloorHi);
            SetKanaPartner(Building, c.JointNo2, A);
        } else {
            c.Z1 = level - m.LevelHeight(c.FloorLo);
            SetKanaPartner(Building, c.JointNo1, A);
        }
        m.Columns[local] = c;
    } else if (base == kBaseTuka) {
        TTukaRec t = m.Tuka[local];
        if (Head) {
            t.Z2 = level - m.LevelHeight(t.Floor2);
            SetKanaPartner(Building, t.JointNo2, A);
        } else {
            t.Z1 = level - m.LevelHeight(t.Floor1);
            SetKanaPartner(Building, t.JointNo1, A);
        }
        m.Tuka[local] = t;
    }
}

// Gives member ids, not table indexes. From the roof table only ridges and purlins are taken.
std::vector<Integer> ListCrossingMembers(BuildingModel& Building) {
    std::vector<Integer> out;
    BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Sills.Count(); ++i) out.push_back(MemberIdFromIndex(m, OfsAddress(kBaseSill, i)));
    for (int32_t i = 1; i <= m.Sleepers.Count(); ++i) out.push_back(MemberIdFromIndex(m, OfsAddress(kBaseSleeper, i)));
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) out.push_back(MemberIdFromIndex(m, OfsAddress(kBaseBeam, i)));
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        TBuzaiInfoRec r{};
        FillMemberInfo(m, OfsAddress(kBaseRosu, i), r);
        if (r.Kind == kKindMunagi || r.Kind == kKindMoya) out.push_back(r.OfsID);
    }
    return out;
}

// Touching is not overlapping: ranges 300..200 and 200..100 give false, since 200 is not below 200
// less the slack.
bool RangesOverlap(double Top1, double Bot1, double Top2, double Bot2) {
    return Bot1 < Top2 - kEps && Bot2 < Top1 - kEps;
}

// Finds members that end against V's side face in the stretch changing hands, moves those ends to
// R's face, and makes A their partner in the joint and bolt records.
void HandCrossingMembers(BuildingModel& Building, const TBuzaiInfoRec& V, uint8_t E, double W, const TBuzaiInfoRec& R,
                         Integer A, Integer M, Integer P) {
    for (const Integer h : ListCrossingMembers(Building)) {
        // The two halves of the splice are skipped; their own ends are moved by MoveJointEnd.
        if (h == V.OfsID || h == M || h == P) continue;
        const TBuzaiInfoRec hi = InfoOf(Building, h);
        TSegment2D line{hi.P1, hi.P2};
        bool moved = false;
        for (uint8_t k = 0; k < 2; ++k) {
            const TPoint2D pt = k == 0 ? hi.P1 : hi.P2;
            double vTop = 0, vBot = 0;
            LevelsAt(V, pt, vTop, vBot);
            const double hTop = k == 0 ? hi.ZTopS : hi.ZTopE, hBot = k == 0 ? hi.ZBotS : hi.ZBotE;
            // Each bottom is rebuilt as the top less the absolute depth, which keeps the range in
            // order whichever level is stored higher.
            if (!RangesOverlap(hTop, hTop - std::fabs(hTop - hBot), vTop, vTop - std::fabs(vTop - vBot))) continue;
            const TLinePos L = LinePos(V, pt);
            // The end must lie on V's face, half a width from its centre line, and less than twice
            // the post distance from the joint.
            if (!EqualEps(std::fabs(L.Side), V.W / 2, kEps) || !(FromJointEnd(L, E) < 2 * W)) continue;
            // The gap between the end and R's face. An end 6000 from R's centre line with R 10500
            // wide gives 6000 - 5250 = 750 to add; with R 13500 wide it gives -750, a cut. When R
            // is V itself, the shift is 0.
            const double shift = std::fabs(LinePos(R, pt).Side) - R.W / 2;
            const TPoint2D other = k == 0 ? hi.P2 : hi.P1;
            const double len = Pt_Dist(other.X, other.Y, pt.X, pt.Y);
            if (len > 0) {
                // Moves along the member's own line, away from its other end, so its direction in
                // plan is kept.
                const TPoint2D np{pt.X + (pt.X - other.X) / len * shift, pt.Y + (pt.Y - other.Y) / len * shift};
                (k == 0 ? line.P1 : line.P2) = np;
                moved = true;
            }
            Integer no = -1;
            GetMemberEndJointNo(Building, h, k, no);
            SetKanaPartner(Building, no, A);
            const Integer s = FindShikuEnd(Building, h, k);
            if (s > 0) {
                TShikuEndRec r = Building.ShikuEnds[s];
                // More than one slot may name V, so the whole list is gone through.
                for (size_t f = 0; f < r.Partner.size(); ++f)
                    if (r.Partner[f] == V.OfsID) r.Partner.set(f, A);
                Building.ShikuEnds[s] = r;
            }
        }
        // Written once, after both ends are examined, so two moved ends are stored together.
        if (moved) SetMemberLine(Building, h, line);
    }
}

// Bolts, anchor bolts and hold-downs of V within the stretch change their host to A. Their
// positions stay, because the stretch itself does not move but passes to the other member.
void HandPointItems(BuildingModel& Building, const TBuzaiInfoRec& V, uint8_t E, double W, Integer A) {
    BuildingModel& m = Building;
    auto within = [&](const TPoint2D& p) { return FromJointEnd(LinePos(V, p), E) < 2 * W; };
    for (int32_t i = 1; i <= m.Bolts.Count(); ++i) {
        TBoltRec b = m.Bolts[i];
        if (b.Host != V.OfsID || !within({b.X, b.Y})) continue;
        b.Host = A;
        m.Bolts[i] = b;
    }
    for (int32_t i = 1; i <= m.AnkBolts.Count(); ++i) {
        TAnkBoltRec b = m.AnkBolts[i];
        if (b.Owner != V.OfsID || !within({b.X, b.Y})) continue;
        b.Owner = A;
        m.AnkBolts[i] = b;
    }
    for (int32_t i = 1; i <= m.HoldDowns.Count(); ++i) {
        THoldDownRec h = m.HoldDowns[i];
        if (h.HostID != V.OfsID || !within(h.Position)) continue;
        h.HostID = A;
        m.HoldDowns[i] = h;
    }
}

// A positive Amount lengthens the member at that end and a negative one shortens it:
// (0,0)-(4000,0) with End 1 and Amount -600 becomes (0,0)-(3400,0).
void MoveJointEnd(BuildingModel& Building, Integer Member, uint8_t End, double Amount) {
    TSegment2D line{};
    GetMemberLine(Building, Member, line);
    // p refers into line, so assigning to it changes the segment that is written back.
    TPoint2D& p = End == 1 ? line.P2 : line.P1;
    const TPoint2D& o = End == 1 ? line.P1 : line.P2;
    const double len = Pt_Dist(o.X, o.Y, p.X, p.Y);
    if (len <= 0) return;
    p = {p.X + (p.X - o.X) / len * Amount, p.Y + (p.Y - o.Y) / len * Amount};
    SetMemberLine(Building, Member, line);
}

// Drops every candidate that is the stored partner of an earlier
// candidate's near end; a single survivor is the pick.
Integer ReduceSpliceCandidates(const BuildingModel& Building, const TPoint2D& P, TStringList& List) {
    for (int a = 0; a + 1 < List.Count(); ++a) {
        const Integer id = static_cast<Integer>(List.Objects(a));
        if (id <= 0) continue;
        const TBuzaiInfoRec info = InfoOf(Building, id);
        Integer no = -1;
        GetMemberEndJointNo(Building, id, NearEnd(info, P), no);
        TKanaRec rec{};
        CopyKanaRec(Building, no, rec);
        const Integer partner = rec.Partner;
        // Runs backwards, so a deletion does not shift the entries still to be tested.
        for (int b = List.Count() - 1; b > a; --b)
            if (static_cast<Integer>(List.Objects(b)) == partner) List.Delete(b);
    }
    // The two halves of one splice shrink to a single entry. With more left, 0 tells the caller to
    // offer the candidates.
    return List.Count() == 1 ? static_cast<Integer>(List.Objects(0)) : 0;
}

}  // namespace

// Moves a splice to the other side of a nearby post. The post lies w from the joint, so moving the
// joint by 2w puts it as far beyond: with w = 600 one member loses 1200 and the other gains 1200.
// Posts, crossing members and bolts in that stretch are handed over with it.
void ShiftSpliceAcrossPost(BuildingModel& Building, uint8_t Code, Integer Member, uint8_t End, uint8_t PartnerEnd,
                           Integer Partner) {
    const std::vector<TPost> posts = ListPosts(Building);
    const TBuzaiInfoRec mi = InfoOf(Building, Member), pi = InfoOf(Building, Partner);
    // Posts half a module or more from the joint are not considered.
    const double half = Building.ModuleLength / 2;
    const TEndPosts me = FindEndPosts(posts, mi, End, half), pe = FindEndPosts(posts, pi, PartnerEnd, half);

    // v owns the post and gives the stretch up, A takes it over.
    Integer v = 0, a = 0, post = 0;
    uint8_t e = 0;
    double w = 0;
    const bool female = IsFemaleSpliceCodeOf(Code);
    if (female) {
        // For a female pick a post under the picked member comes first, then one standing on the
        // partner. For a male pick the two members change places in this search.
        if (me.Under != 0) v = Member, a = Partner, e = End, post = me.Under, w = me.UnderDist;
        else v = Partner, a = Member, e = PartnerEnd, post = pe.On, w = pe.OnDist;
    } else {
        if (pe.Under != 0) v = Partner, a = Member, e = PartnerEnd, post = pe.Under, w = pe.UnderDist;
        else v = Member, a = Partner, e = End, post = me.On, w = me.OnDist;
    }
    // With no post near the joint, the splice stays where it is.
    if (post == 0) return;
    // Taken before the ends are moved. The tests below measure from the old joint end, so the
    // MoveJointEnd calls have to come last.
    const TBuzaiInfoRec vi = InfoOf(Building, v);
    // A male pick keeps v as the reference: posts keep their levels.
    const TBuzaiInfoRec ri = female ? InfoOf(Building, a) : vi;

    for (const TPost& p : posts) {
        const bool on = StandsOn(p, vi), under = !on && StandsUnder(p, vi);
        if (!on && !under) continue;
        const TLinePos L = LinePos(vi, p.Info.P1);
        // Takes in the other posts of the stretch too, not just the one that set w.
        if (!(std::fabs(L.Side) < vi.W / 2) || !(FromJointEnd(L, e) < 2 * w)) continue;
        // A post under the member is attached by its head, one on it by its foot, so under doubles
        // as the choice of end.
        RebasePost(Building, p, under, ri, a);
    }
    HandCrossingMembers(Building, vi, e, w, ri, a, Member, Partner);
    HandPointItems(Building, vi, e, w, a);
    MoveJointEnd(Building, Member, End, Member == v ? -2 * w : 2 * w);
    MoveJointEnd(Building, Partner, PartnerEnd, Partner == v ? -2 * w : 2 * w);
}

uint8_t Cmd_HorizontalJointChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType Op,
                                  uint8_t, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    switch (Event) {
        case ceCandidatePicked:
            s.Pick1 = s.PickTag;
            // The work is done on a posted event, so a pick from the candidate list takes the same
            // path as a direct one.
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            // The pick comes from an earlier event, so the member is looked up again before use.
            if (s.Pick1 <= 0 || ResolveMemberId(Form.Building(), s.Pick1) <= 0) return crNothing;
            if (Op == cOpKako_Swap || Op == cOpKako_Swap1) return SwapSplice(Form.Building(), Op, s.Pick1, s.Pt1);
            return ChangeHorizontalJoint(Form.Building(), s.Pick1, s.Pt1);
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code != 1 && code != 9) return crNothing;
    // Kept for the later event, which needs the click to tell which end was meant.
    s.Pt1 = p;
    TStringList list;
    const Integer id = PickMemberEnd(Form, p,
                                     {kKindSill, kKindSleeper, kKindBeam, kKindMunagi, kKindMoya, kKindNoboriBari,
                                      kKindJoist, kKindSumigi, kKindTanigi, kKindHiuchi},
                                     &list, true);
    Integer found = id;
    // Both halves of a splice end at the same place, so a click there finds two members. Dropping
    // the second half can leave a clear pick.
    if (id == 0 && (Op == cOpKako_Swap || Op == cOpKako_Swap1))
        found = ReduceSpliceCandidates(Form.Building(), p, list);
    return PostPickOrOfferCandidates(Form, found, list, s.Pick1);
}

// ---- 羽子板 and pull bolts ------------------------------------------------

namespace {

const std::vector<Byte> cHagoKinds{kKindSill, kKindSleeper, kKindBeam, kKindMunagi, kKindMoya};

bool IsEastWest(double AngleTenths) {
    // Rounds to a whole tenth and folds full turns away: 3600.2 becomes 3600, then 0, and passes.
    const double a = std::fmod(std::floor(AngleTenths + 0.5), 3600.0);
    return EqualEps(a, 0, kEps) || EqualEps(a, 1800, kEps);
}

// Looking from the picked end into the member, the direction lies in [0°, 180°).
bool LooksMirrored(const TBuzaiInfoRec& I, uint8_t End) {
    // Measured from the picked end, so the answer does not depend on which way the member was
    // drawn.
    const TPoint2D from = EndPoint(I, End), to = EndPoint(I, End == 1 ? 0 : 1);
    const double a = Pt_Angle(from.X, from.Y, to.X, to.Y);
    return a < 3.14159265358979323846 - kEps;
}

// Gives the smallest listed size that is not below the depth: 12500 is above 120 mm and yields
// 150, while exactly 15000 yields 150 too. Beyond 450 the depth itself, divided by 100, is the
// key.
std::string DepthKey(double Depth) {
    static constexpr int cSteps[] = {90, 105, 120, 150, 180, 210, 240, 270, 300, 330, 360, 390, 420, 450};
    for (const int mm : cSteps)
        if (!LessEps(mm * 100.0, Depth, kEps)) return std::to_string(mm);
    return FloatToStrTrim(Depth / 100);
}

uint8_t EditHago(TEditorServices& Form, Integer Member, uint8_t End) {
    const Integer at = FindShikuEnd(Form.Building(), Member, End);
    TShikuEndRec work{};
    TShikuCounterparts pairs{};
    if (at > 0) {
        work = Form.Building().ShikuEnds[at];
        // The counterparts are found while work still holds the stored values; after the dialog
        // the old links could no longer be told from it.
        FindCounterpartSlots(Form.Building(), at, work, pairs);
    } else {
        // A new record starts with no bolt codes and with default heights for the member's depth.
        for (size_t f = 0; f < 8; ++f) work.BoltCode.set(f, -1);
        work.Member = Member;
        work.End = End;
        SetHagoDefaultHeights(Form.Building(), Member, work);
        work.BoltKind.set(6, 1);
        work.BoltKind.set(7, 1);
    }
    const TBuzaiInfoRec info = InfoOf(Form.Building(), Member);
    const bool eastWest = IsEastWest(info.Angle);
    const bool mirror = LooksMirrored(info, End);
    // The page shows the sides in one fixed sense. Mirroring twice restores the order, so the same
    // call after the dialog brings the slots back to the stored sense.
    if (mirror) MirrorHagoSides(work);
    if (!HardwareRequests().HagoParams("仕口ﾎﾞﾙﾄ[設定]", Form.IsContinuous(), eastWest, info.H, work))
        return crStepReset;
    if (mirror) MirrorHagoSides(work);
    // Old links are cleared before new partners are resolved, so a partner dropped in the dialog
    // keeps no slot.
    if (at > 0) ClearCounterpartSlots(Form.Building(), work, pairs);
    ResolveShikuEndPartners(Form.Building(), Member, End, work);
    // The partner resolution may append records: find ours again.
    const Integer now = FindShikuEnd(Form.Building(), Member, End);
    if (now > 0) Form.Building().ShikuEnds[now] = work;
    else
        AddShikuEnd(Form.Building(), work);
    return crModelChanged;
}

void MarkShikuEndsInBox(BuildingModel& Building, const TDragBox& R, uint8_t Floor) {
    BuildingModel& m = Building;
    // Points on the border count as inside. The box corners must come in ascending order.
    auto inside = [&](const TPoint2D& p) { return p.X >= R.X1 && p.X <= R.X2 && p.Y >= R.Y1 && p.Y <= R.Y2; };
    auto mark = [&](const TBuzaiInfoRec& I) {
        // Hidden members are passed over, so a box cannot mark what the user does not see.
        if ((I.Flags & kFlagDisplayed) == 0) return;
        if (inside(I.P1)) SetShikuEndMark(m, I.OfsID, 0, 1);
        if (inside(I.P2)) SetShikuEndMark(m, I.OfsID, 1, 1);
    };
    auto visit = [&](int Base, int32_t Count, bool RosuOnly) {
        for (int32_t i = 1; i <= Count; ++i) {
            TBuzaiInfoRec r{};
            FillMemberInfo(m, OfsAddress(Base, i), r);
            if (RosuOnly && r.Kind != kKindMunagi && r.Kind != kKindMoya) continue;
            mark(r);
        }
    };
    // Floor chooses the tables: sills and sleepers for 1, beams with ridges and purlins otherwise.
    // Within a table only the displayed flag is tested.
    if (Floor == 1) {
        visit(kBaseSill, m.Sills.Count(), false);
        visit(kBaseSleeper, m.Sleepers.Count(), false);
    } else {
        visit(kBaseBeam, m.Beams.Count(), false);
        visit(kBaseRosu, m.Rosu.Count(), true);
    }
}

}  // namespace

void SwapHagoFaces(TShikuEndRec& R, int A, int B) {
    // Works for arrays of any element type. Slot A is saved by value first, since it is
    // overwritten before B is set.
    auto swap = [&](auto& Arr) {
        const auto a = Arr[A];
        Arr.set(A, Arr[B]);
        Arr.set(B, a);
    };
    swap(R.InUse);
    swap(R.BoltKind);
    swap(R.OwnCounterbore);
    swap(R.PartnerCounterbore);
    swap(R.Height);
    swap(R.NameCode);
    swap(R.BoltCode);
}

// Exchanges slots 2-4, 3-5 and 6-7 and leaves 0 and 1 alone. Applying it twice gives back the
// first state, which EditHago relies on.
void MirrorHagoSides(TShikuEndRec& R) {
    SwapHagoFaces(R, 2, 4);
    SwapHagoFaces(R, 3, 5);
    SwapHagoFaces(R, 6, 7);
}

void SetHagoDefaultHeights(const BuildingModel& Building, Integer Member, TShikuEndRec& R) {
    Double width = 0, depth = 0, angle = 0;
    GetMemberSection(Building, Member, width, depth);
    GetMemberAngle(Building, Member, angle);
    TMemIniFile ini(gIniSFile);
    const char* env = "仕口環境";
    const std::string key = DepthKey(depth);
    const bool deep = !LessEps(depth, 33000, kEps);
    // A setting of 0, or none at all, means that the height is worked out from the depth instead.
    const double upper = static_cast<double>(StrToInner100(ini.ReadString(env, "羽子板上側" + key, "0")));
    const double lower = static_cast<double>(StrToInner100(ini.ReadString(env, "羽子板下側" + key, "0")));
    // Without settings, a depth of 24000 gives up 12000 and down 0, and a depth of 36000 gives up
    // 6000 and down 30000. A lower setting counts from the far face: 5000 at depth 24000 gives
    // down 19000.
    const double up = upper != 0 ? upper : deep ? 6000 : std::trunc(depth / 2);
    const double down = lower != 0 ? depth - lower : deep ? depth - 6000 : 0;
    // The pull bolt height has separate settings for the two directions, so that bolts crossing at
    // one post can sit at different levels.
    const double pull = static_cast<double>(
        IsEastWest(angle) ? StrToInner100(ini.ReadString(env, "片両ﾎﾞﾙﾄ東西", "75"))
                          : StrToInner100(ini.ReadString(env, "片両ﾎﾞﾙﾄ南北", "50")));
    // Slots 0 and 1 keep the same distance from the two opposite faces.
    R.Height.set(0, pull);
    R.Height.set(1, depth - pull);
    // Slots 2 and 4, and 3 and 5, get equal values, so the defaults look the same before and after
    // mirroring.
    R.Height.set(2, up);
    R.Height.set(4, up);
    R.Height.set(3, down);
    R.Height.set(5, down);
    R.Height.set(6, 0);
    R.Height.set(7, 0);
}

uint8_t Cmd_HagoBoltInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                          TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    switch (Event) {
        case ceCandidatePicked:
            s.Pick1 = s.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked:
            if (s.Pick1 <= 0 || ResolveMemberId(Form.Building(), s.Pick1) <= 0) return crNothing;
            // The end is worked out again from the stored click, since only the member id is kept.
            return EditHago(Form, s.Pick1, NearEnd(InfoOf(Form.Building(), s.Pick1), s.Pt1));
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 0, p);
    if (code != 1 && code != 9) return crNothing;
    s.Pt1 = p;
    TStringList list;
    const Integer id = PickMemberEnd(Form, p, cHagoKinds, &list, false);
    return PostPickOrOfferCandidates(Form, id, list, s.Pick1);
}

uint8_t Cmd_HagoBoltDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                           uint8_t Floor, TInpVar&, uint8_t&) {
    // Deletion happens on confirm and covers the records marked so far by clicks and boxes.
    if (Event == ceConfirm) return PurgeMarkedShikuEnds(Form.Building()) ? crModelChanged : crStepReset;
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
    if (code == 1 || code == 9) {
        const Integer id = PickMemberEnd(Form, p, cHagoKinds, nullptr, false);
        if (id <= 0) return crNothing;
        const uint8_t end = NearEnd(InfoOf(Form.Building(), id), p);
        const Integer at = FindShikuEnd(Form.Building(), id, end);
        // An end without a bolt record has nothing to mark.
        if (at == 0) return crNothing;
        TShikuEndRec r = Form.Building().ShikuEnds[at];
        // A click toggles the mark, whereas a box below just sets marks.
        r.Mark = r.Mark == 0 ? 1 : 0;
        Form.Building().ShikuEnds[at] = r;
        return crRedraw;
    }
    if (code != 5 || !Box) return crNothing;
    MarkShikuEndsInBox(Form.Building(), RoundedDragBox(*Box), Floor);
    return crRedraw;
}

// ---- 短冊 straps ----------------------------------------------------------

namespace {

const std::vector<Byte> cTanzakuKinds{kKindBeam, kKindSill, kKindMoya};

// The member end meeting the picked one: the last match in list order.
bool FindStrapPartner(const BuildingModel& Building, Integer Member, uint8_t End, Integer& Partner,
                      uint8_t& PartnerEnd) {
    const TBuzaiInfoRec me = InfoOf(Building, Member);
    const TPoint2D p = EndPoint(me, End);
    // The top level and depth at the picked end; a partner must overlap this range, not just meet
    // in plan.
    const double h = End == 1 ? me.ZTopE : me.ZTopS, d = me.H;
    std::vector<Integer> ids;
    const BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Sills.Count(); ++i) ids.push_back(MemberIdFromIndex(m, OfsAddress(kBaseSill, i)));
    for (int32_t i = 1; i <= m.Beams.Count(); ++i) ids.push_back(MemberIdFromIndex(m, OfsAddress(kBaseBeam, i)));
    for (int32_t i = 1; i <= m.Rosu.Count(); ++i) {
        TBuzaiInfoRec r{};
        FillMemberInfo(m, OfsAddress(kBaseRosu, i), r);
        if (r.Kind == kKindMoya) ids.push_back(r.OfsID);
    }
    bool found = false;
    // Strict on both sides: with h = 300 and d = 100, a member whose top is at 200 merely touches
    // and is not a partner.
    auto overlaps = [&](double Level, double Depth) { return h - d < Level && Level - Depth < h; };
    for (const Integer id : ids) {
        if (id == Member) continue;
        const TBuzaiInfoRec o = InfoOf(m, id);
        if (Pt_Dist(o.P1.X, o.P1.Y, p.X, p.Y) < kNear) {
            if (overlaps(o.ZTopS, o.H)) Partner = id, PartnerEnd = 0, found = true;
        } else if (Pt_Dist(o.P2.X, o.P2.Y, p.X, p.Y) < kNear && overlaps(o.ZTopE, o.H)) {
            Partner = id, PartnerEnd = 1, found = true;
        }
    }
    return found;
}

// Edits the strap joining the picked end to the member it meets, or adds one when the joint has
// none. Without a partner at that end there is nothing to join and no dialog is shown.
uint8_t EditStrap(TEditorServices& Form, Integer Member, uint8_t End) {
    Integer partner = 0;
    uint8_t pend = 0;
    if (!FindStrapPartner(Form.Building(), Member, End, partner, pend)) return crNothing;
    // The plate of the joint, whichever of its two members was picked.
    const int at = Form.Building().Tanzaku.IndexOfJoint(Member, End, partner, pend);
    TTanzakuValues v;
    if (at >= 0) {
        TTanzaku& t = Form.Building().Tanzaku.GetItem(at);
        // The plate stays marked while the dialog is open, so both ways out of the loop have to
        // clear the mark.
        t.SetMark();
        v.Count = t.PlateCount;
        v.Masters = t.MasterCodes;
        v.Heights = t.Heights;
        v.Sides = t.Faces;
        for (size_t k = 0; k < 3; ++k) v.Counterbores[k] = t.Counterbores[k] != 0;
    } else {
        v.Count = 1;
        v.Masters = {0, -1, -1};
    }
    const TPoint c = Form.CursorScreenPoint();
    for (;;) {
        // The dialog edits a fresh copy in each round, so after a refused entry it opens again
        // with the starting values.
        TTanzakuValues edit = v;
        if (!HardwareRequests().TanzakuParams("短冊金物入力", c.X, c.Y, edit)) {
            if (at >= 0) Form.Building().Tanzaku.GetItem(at).ClearMark();
            return crStepReset;
        }
        // A strap without plates is not accepted; the dialog returns until there is a count or it
        // is cancelled.
        if (edit.Count == 0) continue;
        std::array<Byte, 3> bores{};
        for (size_t k = 0; k < 3; ++k) bores[k] = edit.Counterbores[k] ? 1 : 0;
        if (at >= 0) {
            TTanzaku& t = Form.Building().Tanzaku.GetItem(at);
            t.ClearMark();
            t.PlateCount = edit.Count;
            t.MasterCodes = edit.Masters;
            t.Heights = edit.Heights;
            t.Faces = edit.Sides;
            t.Counterbores = bores;
        } else {
            Form.Building().Tanzaku.Add(Member, End, partner, pend, edit.Count, edit.Masters, edit.Heights, edit.Sides,
                                        bores);
        }
        return crModelChanged;
    }
}

}  // namespace

uint8_t Cmd_TanzakuInput(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                         TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    if (Event == ceConfirm) {
        if (s.Pick1 <= 0 || ResolveMemberId(Form.Building(), s.Pick1) <= 0) return crNothing;
        // Pick1 and Pt1 were stored by the click that posted this event, and the end follows from
        // them.
        return EditStrap(Form, s.Pick1, NearEnd(InfoOf(Form.Building(), s.Pick1), s.Pt1));
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1) return crNothing;
    const Integer id = PickMemberEnd(Form, p, cTanzakuKinds, nullptr, false);
    if (id <= 0) return crNothing;
    s.Pick1 = id;
    s.Pt1 = p;
    Form.PostCommandEvent(ceConfirm);
    return crNothing;
}

uint8_t Cmd_TanzakuDelete(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType, uint8_t,
                          TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    switch (Event) {
        case ceConfirm: {
            bool any = false;
            // Goes backwards because a deletion moves the later plates down by one.
            for (int i = Form.Building().Tanzaku.Count() - 1; i >= 0; --i) {
                if (!Form.Building().Tanzaku.GetItem(i).IsMarked()) continue;
                Form.Building().Tanzaku.Delete(i);
                any = true;
            }
            return any ? crModelChanged : crNothing;
        }
        case ceIndexPicked: {
            if (s.Pick1 <= 0 || ResolveMemberId(Form.Building(), s.Pick1) <= 0) return crNothing;
            const uint8_t end = NearEnd(InfoOf(Form.Building(), s.Pick1), s.Pt1);
            for (int i = 0; i < Form.Building().Tanzaku.Count(); ++i) {
                TTanzaku& t = Form.Building().Tanzaku.GetItem(i);
                // A strap belongs to two member ends, so it is found from either one. The first
                // match is toggled and the search stops.
                if ((t.Member1 == s.Pick1 && t.End1 == end) || (t.Member2 == s.Pick1 && t.End2 == end)) {
                    if (t.IsMarked()) t.ClearMark();
                    else t.SetMark();
                    return crRedraw;
                }
            }
            return crNothing;
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1) return crNothing;
    const Integer id = PickMemberEnd(Form, p, cTanzakuKinds, nullptr, false);
    if (id <= 0) return crNothing;
    s.Pick1 = id;
    s.Pt1 = p;
    Form.PostCommandEvent(ceIndexPicked);
    return crNothing;
}

namespace {

// These are bit numbers, not masks: EndMarked shifts by them.
constexpr Byte kStartMarkBit = kStartEndMarkBit, kEndMarkBit = kEndEndMarkBit;

bool EndMarked(const BuildingModel& Building, Integer Member, uint8_t End) {
    // The flags are made unsigned before the shift, so a set top bit is not carried down.
    return (static_cast<Cardinal>(GetElementFlags(Building, Member)) >> (End == 0 ? kStartMarkBit : kEndMarkBit)) & 1u;
}

void ClearEndMarks(BuildingModel& Building, Integer Member) {
    ClearMemberFlagBit(Building, Member, kStartMarkBit);
    ClearMemberFlagBit(Building, Member, kEndMarkBit);
}

// The page's joint code, 大入れ and 金物 values over the rule-decided record.
void TakePageFields(const TShikuWorkRec& Page, TShikuWorkRec& W) {
    // Fields not named here keep what the rule decided for that end. This matters because one page
    // serves many ends.
    W.JointCode = Page.JointCode;
    W.DimF = Page.DimF;
    W.DimG = Page.DimG;
    W.DimE = Page.DimE;
    W.DimC = Page.DimC;
    W.DimD = Page.DimD;
    W.DimP = Page.DimP;
    W.HardwareNo = Page.HardwareNo;
    W.DimV = Page.DimV;
    W.DimW = Page.DimW;
}

}  // namespace

// Toggles the mark of the end nearer the click and tells whether the member still has a marked
// end, since the other one may be marked from before.
bool ToggleHorizontalEndMark(BuildingModel& Building, Integer Member, const TPoint2D& Click) {
    const TBuzaiInfoRec info = InfoOf(Building, Member);
    const TPoint2D a = info.P1, b = info.P2;
    // On equal distances the end point is taken, as in NearEnd.
    const bool nearStart = Pt_Dist(a.X, a.Y, Click.X, Click.Y) < Pt_Dist(b.X, b.Y, Click.X, Click.Y);
    const Byte bit = nearStart ? kStartMarkBit : kEndMarkBit;
    if (EndMarked(Building, Member, nearStart ? 0 : 1)) ClearMemberFlagBit(Building, Member, bit);
    else SetMemberFlagBit(Building, Member, bit);
    return EndMarked(Building, Member, 0) || EndMarked(Building, Member, 1);
}

std::vector<Integer> MarkHorizontalEndsInBox(BuildingModel& Building, const TPoint2D& C1, const TPoint2D& C2) {
    // The corners may come in any order.
    const double x1 = std::min(C1.X, C2.X), x2 = std::max(C1.X, C2.X);
    const double y1 = std::min(C1.Y, C2.Y), y2 = std::max(C1.Y, C2.Y);
    auto inside = [&](const TPoint2D& P) { return P.X >= x1 && P.X <= x2 && P.Y >= y1 && P.Y <= y2; };
    std::vector<Integer> out;
    TStringList list;
    ListElementsOfKinds(Building, BulkHorizontalKinds(), &list, 0);
    for (int i = 0; i < list.Count(); ++i) {
        const Integer id = static_cast<Integer>(list.Objects(i));
        const TBuzaiInfoRec info = InfoOf(Building, id);
        // Hidden members and those already marked are left as they are and do not appear in the
        // result.
        if (!(static_cast<Cardinal>(info.Flags) & kFlagDisplayed) || IsElementMarked(Building, id) == 1) continue;
        const TPoint2D a = info.P1, b = info.P2;
        bool any = false;
        // The box sets marks and does not clear them. A member with both ends inside is still
        // returned once.
        if (inside(a)) SetMemberFlagBit(Building, id, kStartMarkBit), any = true;
        if (inside(b)) SetMemberFlagBit(Building, id, kEndMarkBit), any = true;
        if (any) out.push_back(id);
    }
    return out;
}

// Applies one dialog page to the ends marked so far. Unlike ChangeHorizontalJoint it writes just
// those ends and does not go on to partners or facing joints. The marks are removed whether the
// page is confirmed or cancelled.
uint8_t ConfirmBulkHorizontalJoints(TEditorServices& Editor, const std::string& Title) {
    TStringList list;
    ListElementsOfKinds(Editor.Building(), BulkHorizontalKinds(), &list, 0);
    std::vector<Integer> members;
    for (int i = 0; i < list.Count(); ++i) {
        const Integer id = static_cast<Integer>(list.Objects(i));
        // One marked end is enough for the member to be listed; which ends are meant is tested
        // again in the loop below.
        if (EndMarked(Editor.Building(), id, 0) || EndMarked(Editor.Building(), id, 1)) members.push_back(id);
    }
    // Removes both end marks and the element's own mark, so a later bulk command starts without
    // leftovers.
    auto unmark = [&Editor](Integer Id) {
        ClearEndMarks(Editor.Building(), Id);
        MarkElementNoRedraw(Editor.Building(), Id, 0);
    };
    if (members.empty()) return crNothing;
    const TMetalMaker maker = LoadMaker();
    TStringList names;
    if (gMastBeamMetal) gMastBeamMetal->FillStrings(names, true, 0);
    // The page offers the same three codes for the whole selection, not the candidates of a single
    // end.
    const std::vector<uint8_t> codes{0, 19, 1};
    TShikuWorkRec page;
    ClearShikuWorkRec(page);
    int8_t zahori = -1;
    uint8_t lock = 0;
    int32_t applePin = 0;
    if (!HardwareRequests().HorizontalJointParams(maker.Kind, Title, names, codes, page, zahori, lock, applePin, {})) {
        for (Integer id : members) unmark(id);
        return crNothing;
    }
    bool changed = false;
    for (Integer id : members) {
        const TBuzaiInfoRec info = InfoOf(Editor.Building(), id);
        for (uint8_t end = 0; end < 2; ++end) {
            if (!EndMarked(Editor.Building(), id, end)) continue;  // its joint, lock and 座彫 stay
            TShikuWorkRec w;
            ClearShikuWorkRec(w);
            TStringList hardware;
            bool counterbore = false;
            // Run for each end on its own, because level, section and neighbours differ between
            // the ends that share the page.
            DecideEnd(Editor.Building(), id, info, end, maker, w, hardware, counterbore);
            Integer no = -1;
            GetMemberEndJointNo(Editor.Building(), id, end, no);
            TKanaRec k{};
            // The stored record is the base, so what the packing does not write is carried over.
            CopyKanaRec(Editor.Building(), no, k);
            // Has to follow DecideEnd, whose values it overrides.
            TakePageFields(page, w);
            k.Code = w.JointCode;
            if (k.Code == 1 && w.DimW == 0 &&
                !(BeamHwInt(12, w.HardwareNo) == 2 && maker.Kind == 9))  // bare: maker type 9 has no name
                w.DimW = BeamHwInt(4, w.HardwareNo);
            PackKanaRec(w, k);
            SetMemberEndFlagBit(Editor.Building(), id, end, lock >= 1 ? 0 : 1, 0);
            // The page's counterbore value is reduced to two states: 1 or more is stored as 1,
            // anything lower as -1.
            SetMemberEndCode(Editor.Building(), id, end, zahori >= 1 ? 1 : -1);
            ClearMemberFlagBit(Editor.Building(), id, end == 0 ? kStartMarkBit : kEndMarkBit);
            // A number that names no record gets one appended and pointed at.
            StoreEndRecord(Editor.Building(), id, end, k);
            changed = true;
        }
        unmark(id);
    }
    // Tells whether an end was really written, so the model counts as changed only then.
    return changed ? crModelChanged : crNothing;
}
