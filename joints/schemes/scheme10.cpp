/*
 * Lays out pins at the joints of beams, sills and columns and writes them into the joint records
 * of the building model. The family object at the end takes a hardware run and forwards its
 * building, pin tables, junction list and error list to one placing function for hosts, one for
 * columns and one for member ends. Each of these clears a record's pins, walks down a pitch table
 * while summing a height, appends pins and then closes the record. Lengths here are hundredths of
 * a mm while the pin tables work in mm, hence the factors of 100. Records are edited as copies, so
 * a change counts only once it is stored back.
 */
#include "joints/schemes/scheme10.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/masters/master_catalogue.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "joints/decisions/post_plan_section.h"
#include "joints/hardware/junction_list.h"
#include "joints/services/placement_services.h"
#include "joints/schemes/scheme_common.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"

namespace {

constexpr double kEps = 1e-4;
constexpr Byte kRowPin = 144;
constexpr const char* cSideOffset = "片引き芯ズレ";
constexpr const char* cTooManyPins = "ピン数超過";

// Returns a copy. Editing it leaves the model untouched until Store writes it back, and a copy
// held across another write to the same record would undo that write when stored.
TKanaRec Kana(BuildingModel& Building, Integer Rec) { return Building.Kana[Rec]; }
void Store(BuildingModel& Building, Integer Rec, const TKanaRec& K) { Building.Kana[Rec] = K; }

// Resets only the count, which is what AddApplePin tests. It has to come before the first pin of a
// pass, or pins of an earlier pass would still take up places in the record. Record numbers of 0
// or less are ignored.
void ClearPins(BuildingModel& Building, Integer Rec) {
    if (Rec <= 0) return;
    TKanaRec k = Kana(Building, Rec);
    k.SubCount = 0;
    Store(Building, Rec, k);
}

// Closes a record after its pins were added. Byte79 is zeroed only if at least one pin went in, so
// a record that ended up empty keeps its former value.
void PinsDone(BuildingModel& Building, Integer Rec) {
    if (Rec <= 0) return;
    TKanaRec k = Kana(Building, Rec);
    if (k.SubCount <= 0) return;
    k.Byte79 = 0;
    Store(Building, Rec, k);
}

// Turns a record into a housing: the code changes, the first seven values are wiped so that
// nothing of the former joint type is read under the new code, and Real145 becomes 1500, which is
// 15 mm.
void MakeHousing(BuildingModel& Building, Integer Rec) {
    TKanaRec k = Kana(Building, Rec);
    k.Code = 19;  // 大入れ
    for (size_t i = 0; i < 7; ++i) k.Values.set(i, 0);
    k.Real145 = 1500;
    Store(Building, Rec, k);
}

// True for a beam of 90 x 90 mm only; a column of the same section does not count. Member numbers
// of 0 or less give false, so callers may pass an empty slot.
bool Is90Square(const BuildingModel& Building, Integer Member) {
    if (Member <= 0) return false;
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Member, w, d, a);
    return m.Kind == kKindBeam && EqualEps(w, 9000, kEps) && EqualEps(d, 9000, kEps);
}

// Takes the depth in mm and returns the steps in mm from one pin to the next, not absolute
// heights. Callers add them up, and must check the size because the list may be shorter than the
// pin count.
std::vector<double> Pitches(const TList_Ap_Pichi& Table, double Depth) {
    TList_Double list;
    Table.GetPitches(&list, Depth);
    std::vector<double> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
    return out;
}

// The pin class of a member by its width as the plan lays it: a post's
// turned with it, so a post turned a quarter takes the pins of the post
// unturned of its section laid that way.
int WidthClassOf(const TBuzaiInfoRec& Member) { return TApplePinSet::WidthClass(MemberPlanSection(Member).Width / 100); }

int WidthClassOf(const BuildingModel& Building, Integer Member) {
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    return WidthClassOf(m);
}

}  // namespace

// Maps the two inputs to kinds 0 to 3; a through pin in width class 2 gives 3. Anything else falls
// back to 0, the same value as a one-sided pin of class 1, so callers turn away width class 0
// before they get here.
Byte ApplePinKind(int Through, int WidthClass) {
    if (Through == 0 && WidthClass == 1) return 0;
    if (Through == 0 && WidthClass == 2) return 1;
    if (Through == 1 && WidthClass == 1) return 2;
    if (Through == 1 && WidthClass == 2) return 3;
    return 0;
}

// Measures how far the start point of each listed member in Slot lies sideways from Member's axis,
// across the whole list and not just one junction. An offset of zero passes, and so does one so
// large that the two hardly overlap. For two members 10500 wide the bound is 10500 - 750 = 9750:
// an offset of 3000 fails, one of 10000 passes.
bool HasNoSideOffset(const BuildingModel& Building, Integer Member, int Slot, const TJunctionList& List) {
    TBuzaiInfoRec m;
    GetMemberInfo(Building, Member, m);
    // A member whose ends coincide in plan has no axis to measure from, so it counts as not
    // offset.
    if (Pt_IsNear(m.P1, m.P2)) return true;
    for (int n = 1; n <= List.Count(); ++n) {
        const Integer x = List.Item(n).MemberId[static_cast<size_t>(Slot)];
        if (x <= 0) continue;
        TBuzaiInfoRec o;
        GetMemberInfo(Building, x, o);
        // Members without a pin width class never get pins, so their offset does not matter here.
        if (WidthClassOf(o) == 0 || (o.Kind != kKindColumn && o.Kind != kKindBeam)) continue;
        double side = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(m.P1.X, m.P1.Y, m.P2.X, m.P2.Y, o.P1.X, o.P1.Y, side, before, after)) continue;
        const double d = std::fabs(side);
        if (!EqualEps(d, 0, kEps) && LessEps(d, (m.W + MemberPlanSection(o).Width) / 2 - 750, kEps)) return false;
    }
    return true;
}

// The error is placed at Reference's start point, but its height and floor come from Other: the
// top at Other's end, less the level of Other's floor. Without an error list nothing is looked up.
void ReportPinError(BuildingModel& Building, Byte Row, Integer Reference, Integer Other, const std::string& Text,
                    TStringList* Errors) {
    if (!Errors) return;
    TBuzaiInfoRec r, o;
    GetMemberInfo(Building, Reference, r);
    GetMemberInfo(Building, Other, o);
    const double value = o.ZTopE - Building.LevelHeight(o.FloorS);
    AddPlacementError(Errors, Row, Reference, r.P1, value, o.FloorS, Text);
}

// Finds the point Position along the host from its start and interpolates the host's top there, so
// a sloped host reports the height at the junction and not at one of its ends. The host's angle is
// kept in tenths of a degree.
void ReportPinErrorAlong(BuildingModel& Building, Byte Row, Integer Host, TStringList* Errors,
                         const std::string& Text, double Position) {
    if (!Errors) return;
    TBuzaiInfoRec h;
    GetMemberInfo(Building, Host, h);
    const TPoint2D p = Pt_Polar(h.P1, Deg10ToRad(h.Angle), Position);
    const double top = InterpolateAlongSegment(h.P1.X, h.P1.Y, h.ZTopS, h.P2.X, h.P2.Y, h.ZTopE, p.X, p.Y);
    AddPlacementError(Errors, Row, Host, p, top - Building.LevelHeight(h.FloorS), h.FloorS, Text);
}

// Reads the stored count anew on each call, so pins can be added one at a time without the caller
// tracking how many the record holds.
void AddApplePin(BuildingModel& Building, Integer Rec, Byte Kind, double Height, Integer Member, TStringList* Errors) {
    if (Rec <= 0) return;
    if (Kana(Building, Rec).SubCount >= 5) {
        ReportPinError(Building, kRowPin, Member, Member, cTooManyPins, Errors);
        return;
    }
    AddKanaSubEntry(Building, Rec, Kind, Height);
}

// Pins one end of Host where it meets Partner. Hosts that are no beam, have no joint record at
// that end or have no pin width class are left alone. Heights run downward from 0.
void PlaceEndMetals10(BuildingModel& Building, const TApplePinSet& Pins, Byte End, Integer Host, Integer Partner,
                      TStringList* Errors) {
    TBuzaiInfoRec h;
    GetMemberInfo(Building, Host, h);
    if (h.Kind != kKindBeam) return;
    const Integer rec = EndJointRecord(Building, Host, End);
    if (rec <= 0) return;
    Double w = 0, d = 0, a = 0;
    GetMemberSectionAngle(Building, Host, w, d, a);
    // Tested on the host's own width, before w and d may be overwritten with the partner's section
    // below.
    if (TApplePinSet::WidthClass(w / 100) == 0) return;
    const Byte code = Kana(Building, rec).Code;
    Byte kind = 4;
    // The listed joint codes give kind 4 and keep the host's depth. Any other code gives kind 5,
    // and then the partner's depth decides both the number of pins and their pitches.
    if (code != 5 && code != 7 && code != 29 && code != 34 && code != 36 && code != 38 && code != 57) {
        kind = 5;
        GetMemberSectionAngle(Building, Partner, w, d, a);
    }
    const Integer n = Pins.DepthCountJoint.PinsFor(d / 100);
    const std::vector<double> pitch = Pitches(Pins.PitchJoint, d / 100);
    ClearPins(Building, rec);
    double z = 0;
    // Stops at the shorter of pin count and pitch list. Pitches of 60 and 90 mm give pins at -6000
    // and -15000.
    for (Integer t = 0; t < n && t < static_cast<Integer>(pitch.size()); ++t) {
        z -= 100 * pitch[static_cast<size_t>(t)];
        AddApplePin(Building, rec, kind, z, Host, Errors);
    }
    PinsDone(Building, rec);
}

// Handles the four faces of a column at each junction as two opposite pairs, 0 with 2 and 1 with
// 3. Beams of a pair at the same level share one row of heights, other beams are pinned on their
// own. One-sided pins are noted against the opposite face, and the last step uses these notes to
// adjust joints there, so it must follow both pairs.
void PlaceColumnMetals10(BuildingModel& Building, const TApplePinSet& Pins, const TMetalPlaceSettings& Settings,
                         Integer Column,
                         const TJunctionList& List, TStringList* Errors) {
    TBuzaiInfoRec c;
    GetMemberInfo(Building, Column, c);
    const int cw = WidthClassOf(c);
    if (c.Kind != kKindColumn || cw == 0) return;
    struct TFace {
        Integer Member = 0, End = 0, Rec = 0, Count = 0;
        double Level = 0, Depth = 0;
        bool Locked = false;
    };
    // A one-sided pin at height Z, filed under the face opposite the beam that holds it.
    struct TNoted {
        size_t Face;
        double Z;
    };
    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        std::array<TFace, 4> f{};
        for (size_t d = 0; d < 4; ++d) {
            const Integer m = it.MemberId[d];
            if (m <= 0) continue;
            TBuzaiInfoRec r;
            GetMemberInfo(Building, m, r);
            // A face keeps its zero defaults unless a beam with a pin width class is there, so
            // Member == 0 below means nothing to pin, not that the slot is empty.
            if (r.Kind != kKindBeam || WidthClassOf(Building, m) == 0) continue;
            f[d].Member = m;
            f[d].End = it.MemberEnd[d];
            f[d].Level = it.Level[d];
            f[d].Locked = it.EndLocked[d] != 0;
            Double w = 0, dd = 0, a = 0;
            GetMemberSectionAngle(Building, m, w, dd, a);
            f[d].Depth = dd;
            f[d].Rec = EndJointRecord(Building, m, it.MemberEnd[d]);
            f[d].Count = Pins.DepthCount.PinsFor(dd / 100);
        }
        std::array<double, 4> offset{};
        // When beams meet the column in both directions, one pair starts 18 mm lower than the
        // other. With equal pitches the two rows then never share a height. ColumnWinLose picks
        // the pair that is lowered.
        if (Settings.ColumnWinLose == 1) {
            if (f[1].Member || f[3].Member) offset[0] = offset[2] = 1800;
        } else if (f[0].Member || f[2].Member) {
            offset[1] = offset[3] = 1800;
        }
        std::vector<TNoted> noted;
        for (size_t p = 0; p < 2; ++p) {
            const size_t q = p + 2;
            const bool both = f[p].Member && f[q].Member;
            // Level beams on opposite faces can share pins, so they are handled together; the
            // branch ends with continue to keep them from being pinned a second time one by one.
            if (both && EqualEps(f[p].Level, f[q].Level, kEps)) {
                if (!HasNoSideOffset(Building, f[p].Member, static_cast<int>(q), List)) {
                    ReportPinError(Building, kRowPin, Column, f[p].Member, cSideOffset, Errors);
                    continue;
                }
                // One pitch list, chosen by the deeper beam, serves both sides. With separate
                // lists the heights would not match and no pin could go through.
                const double deeper = std::max(f[p].Depth, f[q].Depth);
                const std::vector<double> pitch = Pitches(Pins.PitchColumn, deeper / 100);
                const Integer count = std::max(f[p].Count, f[q].Count);
                ClearPins(Building, f[p].Rec);
                ClearPins(Building, f[q].Rec);
                double z = -offset[q];
                // The larger count drives the loop, while each side stops at its own. With counts
                // 3 and 2, and all heights inside both beams, pins one and two go through and the
                // third is one-sided in the first beam.
                for (Integer t = 0; t < count && t < static_cast<Integer>(pitch.size()); ++t) {
                    z -= 100 * pitch[static_cast<size_t>(t)];
                    for (const auto& [a, b] : {std::pair{p, q}, std::pair{q, p}}) {
                        if (f[p].Locked || f[q].Locked || f[a].Count <= t) continue;
                        // Strictly between the beam's bottom and top. At level 0 and depth 24000 a
                        // pin at -18000 is inside, one at -24000 is not.
                        auto inside = [&](const TFace& x) {
                            return LessEps(x.Level - x.Depth, z, kEps) && LessEps(z, x.Level, kEps);
                        };
                        if (!inside(f[a])) continue;
                        const bool through = f[b].Count > t && inside(f[b]);
                        AddApplePin(Building, f[a].Rec, ApplePinKind(through ? 1 : 0, cw), z, f[a].Member, Errors);
                        if (!through) noted.push_back({b, z});
                    }
                }
                PinsDone(Building, f[p].Rec);
                PinsDone(Building, f[q].Rec);
                continue;
            }
            if (!f[p].Member && !f[q].Member) continue;
            // Reached for a lone beam or for two at different levels. Each side uses its own
            // depth, count and pitches, and its pins are all one-sided.
            for (const auto& [a, b] : {std::pair{p, q}, std::pair{q, p}}) {
                if (!f[a].Member || f[a].Locked || f[a].Count <= 0) continue;
                const std::vector<double> pitch = Pitches(Pins.PitchColumn, f[a].Depth / 100);
                if (!HasNoSideOffset(Building, f[a].Member, static_cast<int>(b), List)) {
                    ReportPinError(Building, kRowPin, Column, f[a].Member, cSideOffset, Errors);
                    continue;
                }
                const Byte kind = ApplePinKind(0, cw);
                ClearPins(Building, f[a].Rec);
                double z = -offset[a];
                for (Integer t = 0; t < f[a].Count && t < static_cast<Integer>(pitch.size()); ++t) {
                    z -= 100 * pitch[static_cast<size_t>(t)];
                    AddApplePin(Building, f[a].Rec, kind, z, f[a].Member, Errors);
                    noted.push_back({b, z});
                }
                PinsDone(Building, f[a].Rec);
                // Read from the junction item and not from f, because f leaves out beams without a
                // pin width class. The housing is made only after the pins of this side were laid
                // out.
                const Integer other = it.MemberId[b];
                if (Is90Square(Building, other))
                    if (const Integer r = EndJointRecord(Building, other, it.MemberEnd[b])) MakeHousing(Building, r);
            }
        }
        for (size_t d = 0; d < 4; ++d) {
            const Integer r = f[d].Rec;
            if (r <= 0) continue;
            // Read after the pins were stored. An earlier copy would bring back the old pin list
            // when it is stored below.
            const TKanaRec k = Kana(Building, r);
            if (k.Code != 56) continue;  // エリワ４
            // The values stack downward from 0 to give the upper edge of the joint's zone, and the
            // fifth value is the zone's height.
            const double top = -(k.Values.get(0) + k.Values.get(2) + k.Values.get(3));
            const double bottom = top - k.Values.get(4);
            for (const TNoted& x : noted) {
                if (x.Face != d) continue;
                // A pin counts as touching when the band of 18 mm above and below it meets the
                // zone. For a zone from -6000 to -12000 a pin at -13000 reaches up to -11200 and
                // touches; one at -14000 reaches only -12200 and does not. One hit is enough to
                // change the code.
                if (LessEqEps(x.Z - 1800, top, kEps) && LessEqEps(bottom, x.Z + 1800, kEps)) {
                    TKanaRec u = k;
                    u.Code = 53;  // エリワ１
                    Store(Building, r, u);
                    break;
                }
            }
        }
    }
}

// At each junction of a beam or sill, slots 0 and 1 hold the members on its two sides and get
// pins, while slots 2 and 3 get column hardware chosen by the host's depth class and by the deeper
// side beam. The pins come first, since a blocked junction leaves the loop early.
void PlaceHostMetals10(BuildingModel& Building, const TApplePinSet& Pins, Integer Host, double Angle,
                       const TJunctionList& List,
                       TStringList* Errors) {
    TBuzaiInfoRec h;
    GetMemberInfo(Building, Host, h);
    Double hw = 0, H = 0, ha = 0;
    GetMemberSectionAngle(Building, Host, hw, H, ha);
    const int hostWidth = TApplePinSet::WidthClass(hw / 100);
    if ((h.Kind != kKindBeam && h.Kind != kKindSill) || hostWidth == 0) return;
    const Byte hostClass = GetDepthClass(H);
    const double a10 = RadToDeg10(Angle);
    // 1 when the host runs at 90 or 270 degrees, otherwise 0; it is stored with the column
    // hardware.
    const double s3 = (EqualEps(a10, 900, kEps) || EqualEps(a10, 2700, kEps)) ? 1.0 : 0.0;

    for (int n = 1; n <= List.Count(); ++n) {
        const TJunctionItem& it = List.Item(n);
        std::array<Integer, 4> m{};
        std::array<bool, 4> locked{};
        for (size_t d = 0; d < 4; ++d) {
            const Integer x = it.MemberId[d];
            if (x <= 0) continue;
            TBuzaiInfoRec r;
            GetMemberInfo(Building, x, r);
            // Dropped members stay 0 in m, and the tests below treat them as absent. Only the
            // housing rule goes back to the item for them.
            if ((r.Kind != kKindColumn && r.Kind != kKindBeam) || WidthClassOf(Building, x) == 0) continue;
            m[d] = x;
            locked[d] = it.EndLocked[d] != 0;
        }
        std::array<Integer, 2> K{EndJointRecord(Building, m[0], it.MemberEnd[0]),
                                 EndJointRecord(Building, m[1], it.MemberEnd[1])};
        std::array<double, 2> D{};
        std::array<Integer, 2> c{};
        for (size_t s = 0; s < 2; ++s) {
            if (!m[s]) continue;
            Double w = 0, a = 0;
            GetMemberSectionAngle(Building, m[s], w, D[s], a);
            c[s] = Pins.DepthCount.PinsFor(D[s] / 100);
        }
        const Integer count = std::max(c[0], c[1]);
        // Without a member in slot 2 a pin must stay within the host's depth; with one there is in
        // effect no bound. For a host 30000 deep and a beam at level 0, a pin at -31500 is left
        // out.
        const double limit = m[2] ? 2147483647.0 : H;
        const bool shallow = (hostClass == 2 || hostClass == 3 || hostClass == 4) && !m[3];
        // The pitches follow the host's depth, so both sides share the same heights, while the
        // number of pins follows the side beams.
        const std::vector<double> pitch = Pitches(shallow ? Pins.PitchA : Pins.Pitch, H / 100);
        const bool blocked = hostClass == 4 && m[2] && m[3];
        const std::array<double, 2> level{it.Level[0], it.Level[1]};

        // Exactly one side has a member that takes pins. The other slot may still hold a beam that
        // was dropped above, and a 90 x 90 one becomes a housing.
        if (!blocked && (m[0] != 0) != (m[1] != 0)) {
            const size_t s = m[0] ? 0 : 1, o = 1 - s;
            bool housing = !locked[0] && !locked[1];
            if (housing) {
                if (!HasNoSideOffset(Building, m[s], static_cast<int>(o), List)) {
                    ReportPinErrorAlong(Building, kRowPin, Host, Errors, cSideOffset, it.Pos);
                    housing = false;
                } else {
                    const Byte kind = ApplePinKind(0, hostWidth);
                    ClearPins(Building, K[s]);
                    double z = 0;
                    for (Integer t = 0; t < count && t < static_cast<Integer>(pitch.size()); ++t) {
                        z -= 100 * pitch[static_cast<size_t>(t)];
                        if (LessEps(level[s] - z, limit, kEps)) AddApplePin(Building, K[s], kind, z, m[s], Errors);
                    }
                    PinsDone(Building, K[s]);
                }
            }
            const Integer other = it.MemberId[o];
            // No housing is made when the pins were ruled out by a lock or a side offset, or when
            // bit 0 of the opposite beam's end flags is set.
            if (housing && Is90Square(Building, other) &&
                !TestMemberEndFlagBit(Building, other, static_cast<Byte>(it.MemberEnd[o]), 0))
                if (const Integer r = EndJointRecord(Building, other, it.MemberEnd[o])) MakeHousing(Building, r);
        } else if (!blocked && m[0] && m[1] && EqualEps(level[0], level[1], kEps) && !locked[0] && !locked[1]) {
            // Two side beams at one level: a pin goes through where both reach its height and is
            // one-sided where just one does. With depths 24000 and 15000 at level 0, a pin at
            // -18000 lies in the first beam only.
            const std::array<double, 2> bottom{level[0] - D[0], level[1] - D[1]};
            ClearPins(Building, K[0]);
            ClearPins(Building, K[1]);
            double z = 0;
            auto inside = [&](size_t s) { return LessEps(bottom[s], z, kEps) && LessEps(z, level[s], kEps); };
            for (Integer t = 0; t < count && t < static_cast<Integer>(pitch.size()); ++t) {
                z -= 100 * pitch[static_cast<size_t>(t)];
                for (size_t s = 0; s < 2; ++s) {
                    const size_t o = 1 - s;
                    if (!LessEps(level[s] - z, limit, kEps) || c[s] <= t || !inside(s)) continue;
                    const int through = c[o] > t && inside(o) ? 1 : 0;
                    AddApplePin(Building, K[s], ApplePinKind(through, hostWidth), z, m[s], Errors);
                }
            }
            PinsDone(Building, K[0]);
            PinsDone(Building, K[1]);
        }

        // Writes column hardware to one slot. Absent or locked members and ends without a hardware
        // joint are skipped, so the calls below need no checks of their own.
        auto write = [&](size_t S, Integer Code, double S2, double T3) {
            if (!m[S] || locked[S]) return;
            const Integer r = HardwareJointOf(Building, m[S], it.MemberEnd[S]);
            if (r == 0) return;
            TKanaRec k = Kana(Building, r);
            k.Values.set(0, static_cast<Double>(Code));
            k.Values.set(1, S2);
            k.Values.set(2, s3);
            k.Real161 = T3;
            Store(Building, r, k);
        };
        if (m[2] && m[3]) {
            // This depth class takes no hardware when both slots are filled. The junction is
            // reported at its position along the host, and it got no pins above for the same
            // reason.
            if (hostClass == 4) {
                ReportPinErrorAlong(Building, kRowPin, Host, Errors, {}, it.Pos);
                continue;
            }
            if (hostClass == 2 || hostClass == 3) {
                // One row serves both ends, told apart by the second value, 1 or 2. If the
                // catalogue has no row of this kind, control falls through to the separate
                // hardware below.
                const Integer code = FirstColumnCode(7);
                if (code > 0) {
                    write(2, code, 1, 0);
                    write(3, code, 2, 0);
                    continue;
                }
            }
        }
        if (m[0] || m[1]) {
            // Per host depth class: the deepest side-beam class that still
            // takes kind 8 below (-1 never), and the offset of kind 2.
            static constexpr std::array<std::pair<int, double>, 16> kBelow{{{-1, 0},
                                                                            {-1, 0},
                                                                            {-1, 0},
                                                                            {-1, 1500},
                                                                            {4, 0},
                                                                            {4, 0},
                                                                            {4, 2000},
                                                                            {7, 0},
                                                                            {7, 2000},
                                                                            {9, 0},
                                                                            {9, 0},
                                                                            {9, 1500},
                                                                            {12, 0},
                                                                            {12, 0},
                                                                            {12, 1500},
                                                                            {-1, 0}}};
            // The depth class is used directly as an index, so it must stay within 0 to 15. Host
            // class 6 has bound 4 and offset 2000: a side beam of class 4 gives kind 8 with no
            // offset, one of class 5 gives kind 2 with offset 2000.
            const auto& [bound, off] = kBelow[hostClass];
            // An absent side has depth 0, so the larger value is always that of a beam present.
            const Byte side = GetDepthClass(std::max(D[0], D[1]));
            const bool eight = bound >= 0 && side <= bound;
            write(2, FirstColumnCode(eight ? 8 : 2), 0, eight ? 0 : off);
            write(3, FirstColumnCode(1), 0, 0);
        } else {
            write(2, FirstColumnCode(8), 0, 0);
            write(3, FirstColumnCode(8), 0, 0);
        }
    }
}

// The depth passed in is not used; the placing function reads it from the host's own section.
void TScheme10Family::PlaceHost(THardwareRun& Run, int, Integer Host, double Angle, double, double) {
    PlaceHostMetals10(Run.Building, Run.ApplePins, Host, Angle, Run.Junctions, Run.Errors);
}

// Partner and Host change places in the forwarded call, where the member that receives the pins
// comes first.
void TScheme10Family::PlaceEnd(THardwareRun& Run, Byte End, bool, Integer Partner, Integer Host) {
    PlaceEndMetals10(Run.Building, Run.ApplePins, End, Host, Partner, Run.Errors);
}

void TScheme10Family::PlaceColumn(THardwareRun& Run, Integer Column) {
    PlaceColumnMetals10(Run.Building, Run.ApplePins, Run.Settings, Column, Run.Junctions, Run.Errors);
}

// The object is static because only its address is registered, and it must outlive this call.
void InstallScheme10Family() {
    static TScheme10Family family;
    SetHardwareSchemeFamily(10, &family);
}
