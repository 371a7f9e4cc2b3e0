/*
 * Edits the foot and head joints of columns and struts in three ways: one picked post through its
 * joint page, marked posts through a hardware page, or marked posts in bulk. Each way gathers the
 * current records, asks its page, and writes only after the page is accepted. A member end holds a
 * joint number that names a record in the Kana table. Where a joint runs on into the post beyond,
 * the facing end's record is written too, so one edit can touch two members. Geometry finds both
 * the partner and the post beyond, so levels and plan positions must be current.
 */
#include "commands/joints/vertical_joint_commands.h"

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
#include "model/access/element_address.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/member_end_lists.h"
#include "model/edits/rect_selection_attrs.h"
#include "model/picking/element_pick.h"
#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"
#include "platform/exceptions.h"
#include "platform/ini_file.h"
#include "platform/sysutils.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kLevelNear = 10;  // 0.1 mm
constexpr int kJointHozo = 16, kJointTwoHozo = 26, kJointHand = 28;  // keys of [在来]

// Reads the ini afresh on every call; with no metal path set, the caller gets a
// default-constructed record.
TMetalMaker LoadMetalMaker() {
    TMetalMaker m;
    if (!gMetalPath.empty()) m.Load(IncludeTrailingPathDelimiter(gMetalPath) + "MetalMaker.ini");
    return m;
}
// Zairai gates the whole group: when it is off, a joint switch counts as off whatever its own
// entry says. Key indexes Joints unchecked, so it must be a valid position.
bool Switch(const TMetalMaker& M, int Key) { return M.Zairai && M.Joints[static_cast<size_t>(Key)]; }

// Angles are in tenths of a degree, so 900 and 2700 are the two vertical plan directions. The
// value is not normalised first: -900 would not match.
bool IsUpright(double AngleTenths) { return EqualEps(AngleTenths, 900, kEps) || EqualEps(AngleTenths, 2700, kEps); }

TBuzaiInfoRec InfoOf(const BuildingModel& Building, Integer OfsID) {
    TBuzaiInfoRec r{};
    GetMemberInfo(Building, OfsID, r);
    return r;
}

// Parameter t of P's projection on the segment and whether P lies inside or
// on the outline of the given width.
bool OnOutline(const TPoint2D& A, const TPoint2D& B, double Width, const TPoint2D& P, double& T) {
    const double dx = B.X - A.X, dy = B.Y - A.Y, len = std::hypot(dx, dy);
    // A segment of no length has no direction to project on; T is left untouched here, but it is
    // written in the other failing cases.
    if (len <= 0) return false;
    // T is 0 at A and 1 at B. For A (0,0), B (1000,0), width 100 and P (250,50), T is 250000 /
    // 1000000 = 0.25 and side is 50, which is on the edge and still counts.
    T = ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / (len * len);
    const double side = std::fabs(dx * (P.Y - A.Y) - dy * (P.X - A.X)) / len;
    // T is a fraction of the length, so the distance tolerance is divided by len to let P
    // overshoot either end by the same kEps as at the sides.
    return T > -kEps / len && T < 1 + kEps / len && !(side > Width / 2 + kEps);
}

// Collects OfsIDs, not table positions. The order matters: ListColumnEndJointCodes stops at the
// first member that fits, so a sill wins over a beam at the same spot.
std::vector<Integer> HorizontalMembers(BuildingModel& Building) {
    std::vector<Integer> out;
    BuildingModel& m = Building;
    auto add = [&](int Base, int32_t Count, bool RosuKinds) {
        for (int32_t i = 1; i <= Count; ++i) {
            TBuzaiInfoRec r{};
            FillMemberInfo(m, OfsAddress(Base, i), r);
            // The Rosu table is narrowed to these two kinds; its other entries do not serve as
            // partners for a post end.
            if (RosuKinds && r.Kind != kKindMunagi && r.Kind != kKindMoya) continue;
            out.push_back(r.OfsID);
        }
    };
    add(kBaseSill, m.Sills.Count(), false);
    add(kBaseSleeper, m.Sleepers.Count(), false);
    add(kBaseBeam, m.Beams.Count(), false);
    add(kBaseRosu, m.Rosu.Count(), true);
    return out;
}

TStringList HardwareNames() {
    TStringList names;
    if (gMastColmMetal) gMastColmMetal->FillStrings(names, true, 0);
    return names;
}

// Looks up one integer field of a hardware code. A missing master or an unknown code gives 0,
// which matches none of the types that lead to sharing.
Integer HardwareInt(int Field, double Code) {
    Integer v = 0;
    if (gMastColmMetal && !gMastColmMetal->GetIntOfCode(Field, v, Code)) v = 0;
    return v;
}

// Post tables: the local index and whether the address is a column.
struct TPostRef {
    bool Column = true;
    Integer Local = 0;
};
// The OfsID is resolved to a table address first, because Local must be a position in the column
// or strut table and not an ID.
TPostRef PostOf(const BuildingModel& Building, Integer OfsID) {
    const Integer at = ResolveMemberId(Building, OfsID);
    return {OfsBaseOf(at) == kBaseColumn, at - OfsBaseValue(OfsBaseOf(at))};
}

}  // namespace

void ListColumnEndJointCodes(BuildingModel& Building, uint8_t End, const TPoint2D& P, Integer& Partner,
                             std::vector<uint8_t>& Codes, double& Depth, double Level) {
    const TMetalMaker mm = LoadMetalMaker();
    // 0 means no member met, 1 a partner running at 90 or 270 degrees in plan, 2 a partner in
    // another direction. Partner and Depth keep the caller's values while this stays 0.
    int state = 0;
    bool sloped = false;
    for (const Integer id : HorizontalMembers(Building)) {
        const TBuzaiInfoRec r = InfoOf(Building, id);
        double t = 0;
        if (!OnOutline(r.P1, r.P2, r.W, P, t)) continue;
        // A foot stands on the member's top face and a head touches its bottom face. The level is
        // interpolated along a slope: tops of 30000 and 32000 with t = 0.25 give 30500, which must
        // lie within kLevelNear of Level.
        const double level = End == 0 ? r.ZTopS + (r.ZTopE - r.ZTopS) * t : r.ZBotS + (r.ZBotE - r.ZBotS) * t;
        if (!(std::fabs(level - Level) < kLevelNear)) continue;
        state = IsUpright(r.Angle) ? 1 : 2;
        Partner = id;
        Depth = r.H;
        sloped = r.Kind == kKindNoboriBari;
        break;
    }
    auto add = [&](uint8_t c) {
        // The limit counts entries the caller put in beforehand, such as the leading 0; further
        // codes are dropped silently.
        if (Codes.size() < 65) Codes.push_back(c);
    };
    if (Switch(mm, kJointHozo) && state != 0) {
        // Upright partners get 20 to 22 and others 23 to 25, with 26 common to both. A sloped
        // partner is offered just the first code of its group.
        add(state == 1 ? 20 : 23);
        if (!sloped) {
            add(state == 1 ? 21 : 24);
            add(state == 1 ? 22 : 25);
            add(26);
        }
    }
    // Dummy members are tried only when no real member was met. They come after the block above,
    // so they can lead to codes 43 and 47 but not to 20 to 26.
    if (state == 0) {
        BuildingModel& m = Building;
        for (int32_t i = 1; i <= m.DummyMembers.Count(); ++i) {
            const TDummyMemberRec d = m.DummyMembers[i];
            double t = 0;
            if (!OnOutline(d.P1, d.P2, d.Width, P, t)) continue;
            // Top is stored relative to the dummy's floor level, so the level height is added
            // before comparing with the absolute Level.
            const double top = d.Top + m.LevelHeight(d.Level);
            const double level = End == 0 ? top : top - d.Height;
            if (!(std::fabs(level - Level) < kLevelNear)) continue;
            // A dummy has no stored angle here; it is derived from its line and rounded to whole
            // tenths so that IsUpright can compare it with 900 and 2700.
            const double a = std::round(RadToDeg10Rounded(MemberLineAngle(d.P1, d.P2)));
            state = IsUpright(a) ? 1 : 2;
            Partner = d.ID + OfsBaseValue(kBaseDummyMember);
            Depth = std::round(d.Height);
            break;
        }
    }
    if (Switch(mm, kJointTwoHozo) && state != 0) add(43);
    // Code 1, the hardware joint, depends on the hardware master alone, so it is offered even at
    // an end that meets no member.
    if (gMastColmMetal && gMastColmMetal->Count() > 0) add(1);
    if (Switch(mm, kJointHand) && state != 0 && !sloped) add(47);
}

double ReadTenonLength(BuildingModel& Building, uint8_t End, Integer Member) {
    const TPostRef p = PostOf(Building, Member);
    // The key is built from post type and end: a column with ColmType 0 reads 通し柱ホゾ柱頭 at its head,
    // another column 管柱ホゾ柱頭. Anything that is not a column keeps the strut wording.
    std::string word = "小屋束ホゾ";
    if (p.Column) word = Building.Columns[p.Local].ColmType == 0 ? "通し柱ホゾ" : "管柱ホゾ";
    TMemIniFile ini(gIniSFile);
    const std::string key = word + (End == 1 ? "柱頭" : "柱脚");
    // When the ini has no such key, the text 60 is used for a head and 45 for a foot, then
    // converted to internal units like a stored entry.
    return static_cast<double>(StrToInner100(ini.ReadString("仕口環境", key, End == 1 ? "60" : "45")));
}

int FindPostAtEnd(BuildingModel& m, uint8_t End, const TPoint2D& P, double Level, Integer& Index) {
    auto inside = [&](const TPoint2D& C, double W, double D, double AngleTenths) {
        // Turns P back by the post's angle so it can be tested against width and depth in the
        // post's own axes. At 900 tenths an offset of (0, 4000) becomes x = 4000, y = 0 and is
        // checked against the width.
        const double a = -AngleTenths / 10 * 3.14159265358979323846 / 180;
        const double x = (P.X - C.X) * std::cos(a) - (P.Y - C.Y) * std::sin(a);
        const double y = (P.X - C.X) * std::sin(a) + (P.Y - C.Y) * std::cos(a);
        // The comparison is strict: with a width of 10000, an offset of 4999 is inside and one of
        // 5000, on the face, is not.
        return std::fabs(x) < W / 2 && std::fabs(y) < D / 2;
    };
    int found = kNoPost;
    // The loop has no early exit, so of several matching columns the last in the table is
    // returned. Index is left untouched when nothing matches.
    for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
        const TColmRec c = m.Columns[i];
        // Below a foot the other post's top level counts, above a head its bottom level; each is
        // relative to its own floor and made absolute here.
        const double lv = End == 0 ? c.Z2 + m.LevelHeight(c.FloorHi) : c.Z1 + m.LevelHeight(c.FloorLo);
        if (inside(c.Pos, c.Width, c.Depth, c.Angle) && std::fabs(lv - Level) < kLevelNear)
            found = kPostColumn, Index = i;
    }
    if (found != kNoPost) return found;
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        const TTukaRec t = m.Tuka[i];
        const double lv = End == 0 ? t.Z2 + m.LevelHeight(t.Floor2) : t.Z1 + m.LevelHeight(t.Floor1);
        if (inside(t.Pos, t.Width, t.Depth, t.Angle) && std::fabs(lv - Level) < kLevelNear)
            found = kPostStrut, Index = i;
    }
    return found;
}

namespace {

// Writes a record over the one with its number, or appends it with a new
// number when the end has none or its number names no record.
Integer StoreKana(BuildingModel& Building, Integer Number, TKanaRec Rec) {
    // JointNo is overwritten in both branches, so callers may pass a copy of another end's record
    // without giving two records the same number. The result is the number under which the record
    // now stands.
    const Integer at = FindKanaRec(Building, Number);
    if (Number > -1 && at > 0) {
        Rec.JointNo = Number;
        Building.Kana[at] = Rec;
        return Number;
    }
    Rec.JointNo = NextFreeKanaNo(Building);
    Building.Kana.Append(Rec);
    return Rec.JointNo;
}

// The partner's record named No stops sharing the joint.
void EndSharing(BuildingModel& Building, Integer No) {
    const Integer at = FindKanaRec(Building, No);
    if (at <= 0) return;
    TKanaRec r = Building.Kana[at];
    // Values[1] is the sharing mark: 1 or 2 while shared, 0 when not. The rest of the record, its
    // code included, stays as it was.
    r.Values.set(1, 0.0);
    Building.Kana[at] = r;
}

// The member's own end record written back, the end pointed at it when it was appended.
void StoreOwnEnd(BuildingModel& Building, Integer Member, uint8_t End, const TKanaRec& Rec) {
    // The number is read from the model now, not from a member info taken earlier, because a
    // previous write may have given this end a record in the meantime.
    Integer own = -1;
    GetMemberEndJointNo(Building, Member, End, own);
    const Integer stored = StoreKana(Building, own, Rec);
    if (stored != own) SetMemberEndJointNo(Building, Member, End, stored);
}

void SetLockBits(BuildingModel& Building, Integer Member, uint8_t End, uint8_t Lock) {
    // Both bits are first brought to the same state whatever they held; Lock 1 then changes bit 0
    // alone and Lock 2 bit 2 alone. Any other value stops after this reset, so the two locks
    // cannot remain together.
    SetMemberEndFlagBit(Building, Member, End, 1, 0);
    SetMemberEndFlagBit(Building, Member, End, 1, 2);
    if (Lock == 1)
        SetMemberEndFlagBit(Building, Member, End, 0, 0);
    else if (Lock == 2)
        SetMemberEndFlagBit(Building, Member, End, 0, 2);
}

// The continuing post's OfsID, plan centre and facing end.
struct TContinuing {
    int Kind = kNoPost;
    Integer OfsID = 0;
    TPoint2D Centre;
};
// Turns the table position from FindPostAtEnd into an address based on the record's ID, the form
// stored in Partner. For kNoPost the index is not read and OfsID stays 0.
TContinuing ContinuingOf(BuildingModel& Building, int Kind, Integer Index) {
    TContinuing c;
    c.Kind = Kind;
    if (Kind == kPostColumn) {
        const TColmRec r = Building.Columns[Index];
        c.OfsID = r.ID + OfsBaseValue(kBaseColumn);
        c.Centre = r.Pos;
    } else if (Kind == kPostStrut) {
        const TTukaRec r = Building.Tuka[Index];
        c.OfsID = r.ID + OfsBaseValue(kBaseTuka);
        c.Centre = r.Pos;
    }
    return c;
}

// A code-43 joint records whether its partner stands upright.
void MarkUprightPartner(const BuildingModel& Building, TKanaRec& K) {
    // Values[0] depends on the code: this flag for 43, the hardware code for 1. Other codes must
    // therefore be left alone, and Partner must be set before the call.
    if (K.Code != 43) return;
    const Integer partner = K.Partner;
    K.Values.set(0, partner > 0 && IsUpright(InfoOf(Building, partner).Angle) ? 1.0 : 0.0);
}

// The post the member's end E meets (Depth beyond its top) and the joint
// record of that post's end facing it.
struct TFacingEnd {
    int Kind = 0;
    TContinuing Cont;
    uint8_t Facing = 0;
    // Stays -1 when no post is found, which callers take as having no record to overwrite.
    Integer OtherNo = -1;
    TKanaRec Other{};
};

TFacingEnd FacingEndAt(BuildingModel& Building, uint8_t E, const TBuzaiInfoRec& Info, double Depth) {
    TFacingEnd f;
    // Looks across the horizontal member: a foot at 30000 on a beam 12000 deep seeks a post whose
    // top is at 18000. With Depth 0 the posts must meet directly at the same level.
    const double level = E == 0 ? Info.ZTopS - Depth : Info.ZTopE + Depth;
    Integer index = 0;
    // P1 serves both ends because a vertical member has a single plan position.
    f.Kind = FindPostAtEnd(Building, E, Info.P1, level, index);
    f.Cont = ContinuingOf(Building, f.Kind, index);
    f.Facing = E == 0 ? 1 : 0;
    if (f.Kind != kNoPost) {
        GetMemberEndJointNo(Building, f.Cont.OfsID, f.Facing, f.OtherNo);
        CopyKanaRec(Building, f.OtherNo, f.Other);
    }
    return f;
}

void ApplyEnd(BuildingModel& Building, uint8_t E, Integer Member, const TBuzaiInfoRec& Info, TKanaRec& Slot,
              double PartnerDepth, uint8_t Lock, int Placement) {
    // Runs before the copy for the facing end is taken, so both records carry the same flag.
    MarkUprightPartner(Building, Slot);
    // These are copies made before any write, so the decisions below rest on what the facing end
    // held at the start.
    const auto [kind, cont, facing, otherNo, other] = FacingEndAt(Building, E, Info, PartnerDepth);
    // 0 writes this end only; 1 shares the joint with the facing end; 2 ends an existing sharing;
    // 3 copies the joint across but leaves the sharing mark unchanged and reverses Values[2].
    int share = 0;
    const double hw = Slot.Values[0];
    if (kind != 0 && other.Code == 1) {
        const Integer f3 = HardwareInt(3, hw);
        // Hardware types 1, 2 and 4 are shared through a member of whatever depth, type 3 only
        // where the posts meet with nothing between them.
        if (f3 == 1 || f3 == 2 || f3 == 4) share = 1;
        else if (f3 == 3 && PartnerDepth == 0) share = 1;
        const long mark = std::lround(other.Values[1]);
        // The facing record is marked as shared but the new hardware does not qualify, so the link
        // has to be dissolved or the facing mark would claim a sharing that is gone.
        if (share == 0 && (mark == 1 || mark == 2)) share = 2;
        if (share == 0 && (Placement == 4 || Placement == 5) && ColumnHardwareKind(hw) == 103) share = 3;
    }
    // Reached without a decision, for instance when the facing end has no hardware. Posts that
    // meet directly share any joint; across a member only type 4 hardware does. A decision to undo
    // is not overridden.
    if (share == 0 && kind != 0) {
        if (PartnerDepth == 0) share = 1;
        else if (Slot.Code == 1 && HardwareInt(3, hw) == 4) share = 1;
    }
    if (share == 1 || share == 3) {
        // In a shared pair the head carries 1 and the foot 2. This is the facing end's value, put
        // in the slot for the copy: editing a foot (E = 0) gives the facing head 1. The slot is
        // switched to its own value further down.
        if (share == 1) Slot.Values.set(1, E == 0 ? 1.0 : 2.0);
        if (otherNo > -1) {
            const Integer at = FindKanaRec(Building, otherNo);
            if (at > 0) {
                TKanaRec r = Slot;
                r.JointNo = otherNo;
                r.Partner = Member;
                // Set after r was copied, so the two records end up naming each other as partner.
                Slot.Partner = cont.OfsID;
                // DX, DY: the absolute position against the continuing post's centre.
                r.Real145 = std::floor(Info.P1.X + Slot.Real145 - cont.Centre.X + 0.5);
                r.Real153 = std::floor(Info.P1.Y + Slot.Real153 - cont.Centre.Y + 0.5);
                // Values[2] holds opposite flags on the two sides: 0 here becomes 1 there, and
                // anything else becomes 0.
                if (share == 3) r.Values.set(2, Slot.Values[2] == 0 ? 1.0 : 0.0);
                Building.Kana[at] = r;
            }
        } else {
            TKanaRec r = Slot;
            r.Partner = Member;
            const Integer no = StoreKana(Building, -1, r);
            SetMemberEndJointNo(Building, cont.OfsID, facing, no);
        }
        // The facing end takes the same lock as this one, whether its record was overwritten or
        // newly made.
        SetLockBits(Building, cont.OfsID, facing, Lock);
        // Back to this end's own half of the pair, 1 to 2 or 2 to 1. Doing it before the copy
        // above would give both ends the same mark.
        if (share == 1) Slot.Values.set(1, std::lround(Slot.Values[1]) == 1 ? 2.0 : 1.0);
    } else if (share == 2) {
        Slot.Values.set(1, 0.0);
        EndSharing(Building, otherNo);
    }
    // Comes last because the branches above still change the slot's partner and sharing mark.
    StoreOwnEnd(Building, Member, E, Slot);
}

uint8_t ChangeVerticalJoint(BuildingModel& Building, TEditorServices&, Integer Member) {
    const TMetalMaker mm = LoadMetalMaker();
    const TBuzaiInfoRec info = InfoOf(Building, Member);
    std::array<TKanaRec, 2> slot{};
    CopyKanaRec(Building, info.JointNoS, slot[0]);
    CopyKanaRec(Building, info.JointNoE, slot[1]);
    uint8_t footLock = (info.EndFlagsS & 1u) ? 1 : 0, headLock = (info.EndFlagsE & 1u) ? 1 : 0;
    std::vector<uint8_t> footCodes{0}, headCodes{0};
    double footDepth = 0, headDepth = 0;
    // Seeded with the stored partners, so an end that meets no member now keeps the one on record.
    Integer footPartner = slot[0].Partner, headPartner = slot[1].Partner;
    ListColumnEndJointCodes(Building, 0, info.P1, footPartner, footCodes, footDepth, info.ZTopS);
    ListColumnEndJointCodes(Building, 1, info.P1, headPartner, headCodes, headDepth, info.ZTopE);
    slot[0].Partner = footPartner;
    slot[1].Partner = headPartner;
    const std::array<double, 4> defaults{ReadTenonLength(Building, 0, Member), ReadTenonLength(Building, 1, Member), 0,
                                         0};
    std::vector<std::string> lines;
    try {
        TStringList l;
        ListMemberLengthInfo(Building, Member, l);
        for (int i = 0; i < l.Count(); ++i) lines.push_back(l.Strings(i));
    } catch (const EServiceNotAvailable&) {
        // Without the machining data the page shows no length lines.
    }
    if (!HardwareRequests().VerticalJointParams(Building, "仕口[縦材]", HardwareNames(), footCodes, headCodes, defaults,
                                                slot[0], slot[1], footLock, headLock, lines))
        return crStepReset;
    // Locks and joint records are written only from here on, so refusing the page leaves them as
    // they were.
    SetLockBits(Building, Member, 0, footLock);
    SetLockBits(Building, Member, 1, headLock);
    // The foot goes first. The info taken at the start still serves for the head, since ApplyEnd
    // uses its geometry and reads joint numbers from the model.
    ApplyEnd(Building, 0, Member, info, slot[0], footDepth, footLock, mm.Kind);
    ApplyEnd(Building, 1, Member, info, slot[1], headDepth, headLock, mm.Kind);
    return crModelChanged;
}

}  // namespace

// A click that finds one post stores it in Pick1 and posts ceConfirm, which opens the page; an
// ambiguous click offers the candidates first and returns through ceCandidatePicked. The step
// fields carry the pick between these separate calls.
uint8_t Cmd_VerticalJointChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                uint8_t, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    switch (Event) {
        case ceCandidatePicked:
            s.Pick1 = s.PickTag;
            Form.PostCommandEvent(ceConfirm);
            return crNothing;
        case ceConfirm:
            // The pick was made in an earlier event, so the member is resolved again before use.
            if (s.Pick1 <= 0 || ResolveMemberId(Form.Building(), s.Pick1) <= 0) return crNothing;
            return ChangeVerticalJoint(Form.Building(), Form, s.Pick1);
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    if (Form.PaintBoxBandRect(Box, Event, 0, p) != 1) return crNothing;
    TStringList list;
    Byte side = 0;
    const Integer id = PickElementAt(Form.Building(), true, true, p, Form.PickDistance(), {kKindColumn, kKindTuka},
                                     side, &list, nullptr, false);
    s.Pick1 = id;
    if (id > 0) {
        Form.PostCommandEvent(ceConfirm);
        return crNothing;
    }
    // No single hit, yet several posts were in reach: the user is asked to choose among them.
    return list.Count() > 0 ? PostPickOrOfferCandidates(Form, 0, list, s.Pick1) : uint8_t{crNothing};
}

// ---- Hardware change of marked vertical members --------------------------

namespace {

// Tag of the 金物無し row in the hardware list; ApplyHardware turns it into joint code 0.
constexpr Integer kNoHardwareCode = 9999999;

// Takes a resolved table address, not an OfsID. Other bases and positions out of range are
// ignored, so an ID that no longer resolves does no harm.
void SetPostMark(BuildingModel& Building, Integer OfsIndex, Byte Value) {
    BuildingModel& m = Building;
    const int base = OfsBaseOf(OfsIndex);
    const Integer local = OfsIndex - OfsBaseValue(base);
    if (base == kBaseColumn && local >= 1 && local <= m.Columns.Count()) m.Columns[local].Mark = Value;
    else if (base == kBaseTuka && local >= 1 && local <= m.Tuka.Count()) m.Tuka[local].Mark = Value;
}

// Returns table addresses, columns first. The first entry supplies the values the hardware page
// opens with.
std::vector<Integer> MarkedPosts(BuildingModel& Building) {
    std::vector<Integer> out;
    BuildingModel& m = Building;
    for (int32_t i = 1; i <= m.Columns.Count(); ++i)
        if (m.Columns[i].Mark == 1) out.push_back(OfsAddress(kBaseColumn, i));
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i)
        if (m.Tuka[i].Mark == 1) out.push_back(OfsAddress(kBaseTuka, i));
    return out;
}

// Columns, sills, sleepers, beams, struts, ridges, purlins, in table order.
std::vector<TBuzaiInfoRec> PartnerCandidates(BuildingModel& Building) {
    // The order is the precedence in ApplyHardware, which takes the first fit. Rosu is scanned
    // twice so that ridges come before purlins.
    std::vector<TBuzaiInfoRec> out;
    BuildingModel& m = Building;
    constexpr Byte anyKind = 0;
    auto add = [&](int Base, int32_t Count, Byte Kind) {
        for (int32_t i = 1; i <= Count; ++i) {
            TBuzaiInfoRec r{};
            FillMemberInfo(m, OfsAddress(Base, i), r);
            if (Kind == anyKind || r.Kind == Kind) out.push_back(r);
        }
    };
    add(kBaseColumn, m.Columns.Count(), anyKind);
    add(kBaseSill, m.Sills.Count(), anyKind);
    add(kBaseSleeper, m.Sleepers.Count(), anyKind);
    add(kBaseBeam, m.Beams.Count(), anyKind);
    add(kBaseTuka, m.Tuka.Count(), anyKind);
    add(kBaseRosu, m.Rosu.Count(), kKindMunagi);
    add(kBaseRosu, m.Rosu.Count(), kKindMoya);
    return out;
}

bool IsPostKind(Byte Kind) { return Kind == kKindColumn || Kind == kKindTuka || Kind == kKindKisoTuka; }

Integer EnsureKana(BuildingModel& Building, Integer Member, uint8_t End, const TKanaRec* CopyParams) {
    Integer no = -1;
    GetMemberEndJointNo(Building, Member, End, no);
    // An existing record is returned unchanged; CopyParams fills only a newly made one. On return
    // the end names a record that exists, which lets callers index the table without a check.
    if (FindKanaRec(Building, no) > 0) return no;
    TKanaRec r{};
    if (CopyParams) r.Values = CopyParams->Values;
    const Integer made = StoreKana(Building, -1, r);
    SetMemberEndJointNo(Building, Member, End, made);
    return made;
}

void ApplyHardware(BuildingModel& Building, const TBuzaiInfoRec& Me, uint8_t End, int32_t Hw,
                   const std::vector<TBuzaiInfoRec>& Candidates, Byte Priority) {
    const Integer no = EnsureKana(Building, Me.OfsID, End, nullptr);
    const Integer at = FindKanaRec(Building, no);
    TKanaRec r = Building.Kana[at];
    // The page passes back -1 for an end that had no hardware or the tag of the 金物無し row; both
    // clear the code, while the old hardware value stays in Values[0].
    if (Hw == -1 || Hw == kNoHardwareCode) {
        r.Code = 0;
    } else {
        r.Code = 1;
        r.Values.set(0, Hw);
    }
    const double level = End == 0 ? Me.ZTopS : Me.ZTopE;
    const TBuzaiInfoRec* partner = nullptr;
    for (const TBuzaiInfoRec& c : Candidates) {
        // The candidates include the post itself, which would otherwise be compared with its own
        // ends.
        if (c.OfsID == Me.OfsID) continue;
        if (IsPostKind(c.Kind)) {
            const double facing = End == 0 ? c.ZTopE : c.ZTopS;
            // Half the largest side of either section: sides of 10500 and one of 12000 allow the
            // centres to be up to about 6000 apart. The levels must agree within kEps, far tighter
            // than kLevelNear.
            const double reach = std::max({Me.W, Me.H, c.W, c.H}) / 2;
            if (EqualEps(facing, level, kEps) && LessEps(Pt_Dist(c.P1.X, c.P1.Y, Me.P1.X, Me.P1.Y), reach, kEps)) {
                partner = &c;
                break;
            }
        } else {
            const double facing = End == 0 ? c.ZTopS : c.ZBotS;
            if (!EqualEps(facing, level, kEps)) continue;
            const double dx = c.P2.X - c.P1.X, dy = c.P2.Y - c.P1.Y, len = std::hypot(dx, dy);
            if (len <= 0) continue;
            // Here the position is a length, not a fraction: on a member from (0,0) to (10000,0),
            // a post at (2500,300) gives along = 2500 and side = 300.
            const double along = ((Me.P1.X - c.P1.X) * dx + (Me.P1.Y - c.P1.Y) * dy) / len;
            const double side = std::fabs(dx * (Me.P1.Y - c.P1.Y) - dy * (Me.P1.X - c.P1.X)) / len;
            if (LessEps(side, c.W / 2, kEps) && GreaterEps(along, 0, kEps) && LessEps(along, len, kEps)) {
                partner = &c;
                break;
            }
        }
    }
    // With no partner found, the stored partner and the values at 1 and 2 stay as they were; only
    // the hardware choice is saved.
    if (partner) {
        r.Partner = partner->OfsID;
        if (IsPostKind(partner->Kind)) {
            // Same convention as in ApplyEnd: 1 on the head, 2 on the foot, with the facing end
            // set to the opposite below.
            r.Values.set(1, End == 1 ? 1.0 : 2.0);
            r.Values.set(2, Priority);
            const uint8_t facingEnd = End == 1 ? 0 : 1;
            // Stored before the facing end is handled and read back after it. If both ends named
            // the same record, the final write would otherwise overwrite what the facing side had
            // just set.
            Building.Kana[at] = r;
            const Integer fno = EnsureKana(Building, partner->OfsID, facingEnd, &r);
            const Integer fat = FindKanaRec(Building, fno);
            TKanaRec f = Building.Kana[fat];
            f.Code = r.Code;
            f.Partner = Me.OfsID;
            f.Values.set(0, r.Values[0]);
            f.Values.set(1, End == 1 ? 2.0 : 1.0);
            f.Values.set(2, Priority);
            Building.Kana[fat] = f;
            r = Building.Kana[at];
        } else {
            // A horizontal partner does not share the joint, and Values[2] then tells whether it
            // runs upright in plan instead of holding the priority.
            r.Values.set(1, 0.0);
            r.Values.set(2, IsUpright(partner->Angle) ? 1.0 : 0.0);
        }
    }
    Building.Kana[at] = r;
}

uint8_t ConfirmHardware(BuildingModel& Building) {
    const std::vector<Integer> marked = MarkedPosts(Building);
    if (marked.empty()) return crNothing;
    TStringList names = HardwareNames();
    names.InsertObject(0, "金物無し", kNoHardwareCode);
    TBuzaiInfoRec first{};
    FillMemberInfo(Building, marked.front(), first);
    auto current = [&](Integer No) {
        TKanaRec r{};
        CopyKanaRec(Building, No, r);
        // -1 tells the page that the end has no hardware, and comes back into ApplyHardware with
        // the same meaning.
        return r.Code == 1 ? static_cast<int32_t>(std::lround(r.Values[0])) : -1;
    };
    int32_t foot = current(first.JointNoS), head = current(first.JointNoE);
    if (!HardwareRequests().VerticalHardwareParams("金物[縦材]", names, foot, head)) return crStepReset;
    // Taken once for all posts: the loop changes joint records and flags, and the matching uses
    // only kind, geometry and OfsID.
    const std::vector<TBuzaiInfoRec> candidates = PartnerCandidates(Building);
    TMemIniFile ini(gIniSFile);
    const Byte priority = static_cast<Byte>(ini.ReadInteger("金物配置", "柱勝ち負け", 0) & 0xFF);
    for (const Integer at : marked) {
        SetPostMark(Building, at, 0);
        TBuzaiInfoRec me{};
        FillMemberInfo(Building, at, me);
        for (uint8_t e = 0; e < 2; ++e) {
            // Leaves both ends in the state SetLockBits gives for Lock 2. Ends locked earlier are
            // not skipped here, unlike in the bulk change.
            SetMemberEndFlagBit(Building, me.OfsID, e, 1, 0);
            SetMemberEndFlagBit(Building, me.OfsID, e, 0, 2);
        }
        ApplyHardware(Building, me, 0, foot, candidates, priority);
        FillMemberInfo(Building, at, me);  // the foot may have received a new joint number
        ApplyHardware(Building, me, 1, head, candidates, priority);
    }
    return crModelChanged;
}

}  // namespace

// Clicks toggle the mark of one post and a dragged band marks several; ceConfirm then opens the
// hardware page for all marked posts. The marks in the model are the only selection kept between
// events.
uint8_t Cmd_VerticalHardwareChange(TEditorServices& Form, TQPaintBox* Box, uint8_t Event, TShiftState, TOpeType,
                                   uint8_t Floor, TInpVar& InpVar, uint8_t&) {
    TStepFields s(InpVar);
    switch (Event) {
        case ceConfirm: return ConfirmHardware(Form.Building());
        case ceCandidatePicked:
            s.Pick1 = s.PickTag;
            Form.PostCommandEvent(ceIndexPicked);
            return crNothing;
        case ceIndexPicked: {
            const Integer at = ResolveMemberId(Form.Building(), s.Pick1);
            const int base = OfsBaseOf(at);
            // The address is computed before the pick is tested, but it is used only after both
            // the pick and the table base have been accepted.
            if (s.Pick1 <= 0 || (base != kBaseColumn && base != kBaseTuka)) return crNothing;
            SetPostMark(Form.Building(), at, IsElementMarkedOfIndex(Form.Building(), at) == 1 ? 0 : 1);
            return crRedraw;
        }
        default: break;
    }
    if (Event < cePress || Event > ceRelease) return crNothing;
    TPoint2D p;
    const int32_t code = Form.PaintBoxBandRect(Box, Event, 1, p);
    // 1 is a plain click at p; 5, handled below, is a finished band.
    if (code == 1) {
        TStringList list;
        Byte side = 0;
        const Integer id = PickElementAt(Form.Building(), true, true, p, Form.PickDistance(), {kKindColumn, kKindTuka},
                                         side, &list, nullptr, false);
        return PostPickOrOfferCandidates(Form, id, list, s.Pick1);
    }
    if (code != 5 || !Box) return crNothing;
    const TDragBox r = RoundedDragBox(*Box);
    SelectInRect_Columns(Form.Building(), 0, Floor, {r.X1, r.Y1}, {r.X2, r.Y2}, nullptr, nullptr);
    BuildingModel& m = Form.Building();
    for (int32_t i = 1; i <= m.Tuka.Count(); ++i) {
        const TTukaRec t = m.Tuka[i];
        if ((t.Flags & kFlagDisplayed) == 0) continue;
        // Struts are judged by their centre, borders included, and Floor is not consulted for
        // them. The band only adds marks, so struts already marked outside it stay marked.
        if (t.Pos.X >= r.X1 && t.Pos.X <= r.X2 && t.Pos.Y >= r.Y1 && t.Pos.Y <= r.Y2) m.Tuka[i].Mark = 1;
    }
    return crRedraw;
}

namespace {

// A page field counts only if it is set and the same for all posts; a mixed or empty one leaves
// each post its own value.
bool Given(const TSelectionState& S) { return S.IsSet != 0 && S.Uniform != 0; }

void AddCodesOnce(std::vector<uint8_t>& Into, const std::vector<uint8_t>& Codes) {
    for (uint8_t c : Codes)
        if (std::find(Into.begin(), Into.end(), c) == Into.end()) Into.push_back(c);
}

// The joint at one end of one post after the bulk page (foot E = 0, head 1).
void ApplyBulkEnd(BuildingModel& Building, uint8_t E, Integer Member, const TBuzaiInfoRec& Info, TKanaRec& K,
                  double Depth, const TBulkVerticalJointValues& Page) {
    const TSelectionState& joint = E == 0 ? Page.FootJoint : Page.HeadJoint;
    const TSelectionState& hwPage = E == 0 ? Page.FootHw : Page.HeadHw;
    const TSelectionState& depthPage = E == 0 ? Page.FootDepth : Page.HeadDepth;
    // Each field falls back on the post's own record, so changing only the depth in the page keeps
    // differing joints and hardware.
    const uint8_t code = Given(joint) ? static_cast<uint8_t>(joint.IntValue) : K.Code;
    const Integer hw = Given(hwPage) ? hwPage.IntValue : static_cast<Integer>(std::trunc(K.Values[0]));
    const double depth = Given(depthPage) ? +depthPage.RealValue : +K.Real161;
    K.Code = code;
    // Written for hardware only, since Values[0] has another meaning under other codes such as 43.
    if (code == 1) K.Values.set(0, static_cast<double>(hw));
    K.Real161 = depth;
    MarkUprightPartner(Building, K);
    // Depth is the horizontal member's height and decides where the post beyond is sought; the
    // lower-case depth is the joint's own value kept in Real161.
    const auto [kind, cont, facing, otherNo, other] = FacingEndAt(Building, E, Info, Depth);
    enum { kNone, kShare, kUndo } share = kNone;
    const double hwCode = K.Values[0];
    if (kind != 0 && other.Code == 1) {
        // Only hardware is carried through the member: a tenon left over a
        // shared hardware joint undoes the sharing instead of overwriting
        // the post beyond with it.
        const Integer type = K.Code == 1 ? HardwareInt(3, hwCode) : 0;
        // With a member 12000 deep, a facing hardware record marked 1 and a new code 20, type is
        // 0, nothing qualifies for sharing, and the mark leads to kUndo.
        if (type == 1 || type == 2 || type == 4) share = kShare;
        else if (type == 3 && IsZeroEps(Depth)) share = kShare;
        const long mark = std::lround(other.Values[1]);
        if (share == kNone && (mark == 1 || mark == 2)) share = kUndo;
    }
    if (share == kNone && kind != 0) {
        if (IsZeroEps(Depth)) share = kShare;
        else if (K.Code == 1 && HardwareInt(3, hwCode) == 4) share = kShare;
    }
    if (share == kShare) {
        // The facing end's mark, set for the copy and switched to this end's own mark after it, as
        // in ApplyEnd.
        K.Values.set(1, E == 0 ? 1.0 : 2.0);
        if (otherNo > -1) {
            const Integer at = FindKanaRec(Building, otherNo);
            TKanaRec r = K;
            r.Partner = Member;
            K.Partner = cont.OfsID;
            // A number naming no record gets one appended and pointed at.
            const Integer no = StoreKana(Building, at > 0 ? otherNo : -1, r);
            if (no != otherNo) SetMemberEndJointNo(Building, cont.OfsID, facing, no);
        } else {
            TKanaRec r = K;
            r.Partner = Member;
            SetMemberEndJointNo(Building, cont.OfsID, facing, StoreKana(Building, -1, r));
        }
        K.Values.set(1, std::lround(K.Values[1]) == 1 ? 2.0 : 1.0);
    } else if (share == kUndo) {
        K.Values.set(1, 0.0);
        EndSharing(Building, otherNo);
    }
    StoreOwnEnd(Building, Member, E, K);
}

}  // namespace

uint8_t ConfirmBulkVerticalJoints(TEditorServices& Form, const std::string& Title) {
    std::vector<Integer> members;
    TStringList list;
    ListElementsOfKinds(Form.Building(), TElementKindSet{kKindColumn, kKindTuka}, &list, 0);
    for (int i = list.Count() - 1; i >= 0; --i) {
        const Integer id = static_cast<Integer>(list.Objects(i));
        if (IsElementMarked(Form.Building(), id) == 1) members.push_back(id);
    }
    auto unmarkAll = [&]() {
        // The list holds OfsIDs while SetPostMark wants table addresses, hence the resolving.
        for (Integer id : members) SetPostMark(Form.Building(), ResolveMemberId(Form.Building(), id), 0);
    };
    if (members.empty()) return crNothing;
    TBulkVerticalJointValues page;
    std::vector<uint8_t> footCodes{0}, headCodes{0};
    for (Integer id : members) {
        const TBuzaiInfoRec info = InfoOf(Form.Building(), id);
        TKanaRec foot{}, head{};
        CopyKanaRec(Form.Building(), info.JointNoS, foot);
        CopyKanaRec(Form.Building(), info.JointNoE, head);
        UpdateSelectionState(0, foot.Code, 0, 0, page.FootJoint);
        UpdateSelectionState(0, head.Code, 0, 0, page.HeadJoint);
        // Only ends that have hardware feed this field; a tenon among them would otherwise make
        // the common hardware look mixed. The depth fields below likewise skip ends without a
        // joint.
        if (foot.Code == 1) UpdateSelectionState(0, static_cast<Integer>(std::trunc(foot.Values[0])), 0, 0, page.FootHw);
        if (head.Code == 1) UpdateSelectionState(0, static_cast<Integer>(std::trunc(head.Values[0])), 0, 0, page.HeadHw);
        if (foot.Code != 0) UpdateSelectionState(1, 0, 0, foot.Real161, page.FootDepth);
        if (head.Code != 0) UpdateSelectionState(1, 0, 0, head.Real161, page.HeadDepth);
        std::vector<uint8_t> f, h;
        // Needed only to satisfy the call: this pass collects codes for the page, and partner and
        // depth are worked out again when the joints are applied.
        Integer partner = 0;
        double depth = 0;
        ListColumnEndJointCodes(Form.Building(), 0, info.P1, partner, f, depth, info.ZTopS);
        ListColumnEndJointCodes(Form.Building(), 1, info.P1, partner, h, depth, info.ZTopE);
        if (f.size() > 64) f.resize(64);
        if (h.size() > 64) h.resize(64);
        // The page offers the union: a code is listed if at least one marked post can take it at
        // that end.
        AddCodesOnce(footCodes, f);
        AddCodesOnce(headCodes, h);
    }
    const TPoint at = Form.CursorScreenPoint();
    if (!HardwareRequests().BulkVerticalJointParams(Title, at.X, at.Y, HardwareNames(), footCodes, headCodes, page)) {
        unmarkAll();
        return crNothing;
    }
    for (Integer id : members) {
        // Read inside the loop because a post handled earlier may have shared its joint into this
        // one, changing its joint number or record.
        const TBuzaiInfoRec info = InfoOf(Form.Building(), id);
        std::array<TKanaRec, 2> k{};
        CopyKanaRec(Form.Building(), info.JointNoS, k[0]);
        CopyKanaRec(Form.Building(), info.JointNoE, k[1]);
        std::array<double, 2> d{0, 0};
        Integer partner = k[0].Partner;
        // Filled but not used; these calls are made for the partner and for the depth, which stays
        // 0 at an end that meets no member.
        std::vector<uint8_t> codes;
        ListColumnEndJointCodes(Form.Building(), 0, info.P1, partner, codes, d[0], info.ZTopS);
        k[0].Partner = partner;
        partner = k[1].Partner;
        ListColumnEndJointCodes(Form.Building(), 1, info.P1, partner, codes, d[1], info.ZTopE);
        k[1].Partner = partner;
        for (uint8_t e = 0; e < 2; ++e) {
            const Cardinal flags = e == 0 ? info.EndFlagsS : info.EndFlagsE;
            if (flags & 1u) continue;  // a locked end is left alone
            ApplyBulkEnd(Form.Building(), e, id, InfoOf(Form.Building(), id), k[e], d[e], page);
        }
        // Also reached when both ends are locked, so a post left unchanged still loses its mark.
        SetPostMark(Form.Building(), ResolveMemberId(Form.Building(), id), 0);
    }
    return crModelChanged;
}
