// The hole generators: bolts, pins, strip plates, anchors, hold-downs and
// hardware of the model become hole records of the member's hole table.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "model/access/element_address.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/strip_plates.h"

namespace {

using BeamHw = TBeamHardwareColumns;
using ColumnHw = TColumnHardwareColumns;

// Millimetres to internal units, 100 to the millimetre; master values in tenths are divided by 10
// before they come here.
double Mm(double V) { return V * 100; }
double Half(double X) { return DivTol(X, 2, 1e-11); }

// Reads one allowance through a member pointer. Without environment settings it is 0, so
// counterbores and shifts built on it vanish instead of failing.
double Env(const TNCSet& Set, double TNCEnvIni::* Field) { return Set.EnvIni ? Set.EnvIni.get()->*Field : 0; }
double Bolt(const TNCSet& Set, int N) { return Set.EnvIni ? Set.EnvIni->GetJointBolt(N) : 0; }

int MakerType() { return gMetalMaker ? gMetalMaker->Kind : -1; }

// Found tells a missing code or list from a stored 0, which the returned value alone can't.
Integer MasterInt(const TList_MastGeneral* List, int Field, Integer Code, bool& Found) {
    Integer v = 0;
    Found = List && List->GetValueOfCode(Field, v, Code);
    return v;
}

// The records of a table that Keep takes, by their distance from the
// member's start From, then identifier: a member's holes come in their
// order along it whatever order the records stand in.
template <class Table, class KeepFn, class PointFn>
std::vector<Integer> AlongMember(const Table& T, const TPoint2D& From, KeepFn Keep, PointFn At) {
    // Collects record indexes, not copies; the tables count from 1.
    std::vector<Integer> v;
    for (Integer i = 1; i <= T.Count(); ++i)
        if (Keep(T[i])) v.push_back(i);
    const auto distance = [&](Integer i) {
        const TPoint2D p = At(T[i]);
        return Pt_Dist(From.X, From.Y, p.X, p.Y);
    };
    // Distances equal within the tolerance fall back to the identifier, so two records at one spot
    // keep the same order from build to build.
    std::stable_sort(v.begin(), v.end(), [&](Integer a, Integer b) {
        const double da = distance(a), db = distance(b);
        if (!EqualEps(da, db, 1e-4)) return da < db;
        return T[a].ID < T[b].ID;
    });
    return v;
}

}  // namespace

// Adds one hole per plate at each end of the member. j is the end as machined, e the end as stored
// in the model: with Reversed set, j = 0 looks up stored end 1. Position and face follow j, while
// the plate lookup needs e.
void TKakoBuild::AddStripPlateHoles() {
    for (int j = 0; j < 2; ++j) {
        const Byte e = static_cast<Byte>(Kako.Reversed != 0 ? 1 - j : j);
        const int at = Building.Tanzaku.IndexOfMemberEnd(Kako.MemberId, e);
        if (at < 0) continue;
        const TTanzaku& plate = Building.Tanzaku.GetItem(at);
        // A plate names two members, and this one may be either. Face and height are recorded from
        // the first member's view, so for the second both are converted.
        const bool second = plate.Member2 == Kako.MemberId && plate.End2 == e;
        double shift = 0;
        if (second) {
            Double t2 = 0, b2 = 0, t1 = 0, b1 = 0;
            GetMemberHeights(Building, plate.Member2, plate.End2, t2, b2);
            GetMemberHeights(Building, plate.Member1, plate.End1, t1, b1);
            // Heights count down from the top: if this member's top is 1000 above the first
            // member's, the same hole lies 1000 further down in it.
            shift = t2 - t1;
        }
        // The per-plate arrays are read for three plates at most, whatever count the record
        // claims.
        const int count = std::min<int>(Byte{plate.PlateCount}, 3);
        for (int i = 0; i < count; ++i) {
            const size_t k = static_cast<size_t>(i);
            bool found0 = false, found1 = false;
            // The distance is in tenths of a millimetre, the diameter in whole millimetres: 455
            // puts the hole 4550 units from the end. A plate lacking either value in the master,
            // or with no positive diameter, gives no hole.
            const Integer distance = MasterInt(gMastTanzakuMetal.get(), 0, plate.MasterCodes[k], found0);
            const Integer diameter = MasterInt(gMastTanzakuMetal.get(), 1, plate.MasterCodes[k], found1);
            if (!found0 || !found1 || !GreaterEps(Mm(diameter), 0, 1e-4)) continue;
            const Byte side = plate.Faces[k];
            THoleRec h{};
            if (side == 2) {
                h.Face = 0;
            } else {
                // The face is mirrored at the far end and once more for the second member. Side 0
                // at the far end becomes 1, and for the second member 0 again.
                Byte f = static_cast<Byte>(j == 0 ? side : 1 - side);
                if (second) f = static_cast<Byte>(1 - f);
                h.Face = f;
            }
            h.X = j == 0 ? Mm(distance / 10.0) : Kako.Length - Mm(distance / 10.0);
            h.Y = 0;
            h.Radius = Half(Mm(diameter));
            h.Z = plate.Heights[k] + shift;
            // Side 2 never gets a counterbore, even if the record sets one.
            const bool counterbored = plate.Counterbores[k] != 0 && side != 2;
            h.Counterbore = counterbored ? Env(Set, &TNCEnvIni::ZahoriTanzaku) : 0;
            h.Dir = static_cast<ShortInt>(counterbored ? 1 : -1);
            AddHoleRec(1, h);
        }
    }
}

// Adds the strap holes that this member's own end bolts need, up to two per strap. The partner's
// holes for such bolts come from AddPartnerEndHoles, called when the partner's counterpart is
// built.
void TKakoBuild::AddEndPartnerHoles() {
    TSegment2D line{};
    GetMemberLine(Building, Kako.MemberId, line);
    // Puts P1 at the machined start, so that end 0 measures from P1 and end 1 from P2.
    if (Kako.Reversed != 0) std::swap(line.P1, line.P2);
    const TPoint2D mid = Pt_Mid(line.P1, line.P2);
    const double hagoita = Env(Set, &TNCEnvIni::ZahoriHagoita);
    for (int end = 0; end < 2; ++end) {
        const TShikuEndRec& r = end == 0 ? Kako.StartShikuEnd : Kako.EndShikuEnd;
        // Slots 0 and 1 are skipped here; of the others, only those in use with one of the three
        // strap kinds count.
        for (size_t s = 2; s <= 7; ++s) {
            const Byte kind = r.BoltKind.get(s);
            if (r.InUse.get(s) == 0 ||
                !(kind == kEndBoltHagoita || kind == kEndBoltHagoitaThrough || kind == kEndBoltHagoitaThroughOther))
                continue;
            std::array<Double, 6> sd{};
            GetBoltMasterDims(kind, EndBoltMasterCode(r, s), sd);
            for (int b = 0; b < 2; ++b) {
                // sd[0] and sd[1] are the distances of the two holes along the strap, and sd[3]
                // and sd[4] must be nonzero for the hole to exist. sd[5] is the diameter shared by
                // both.
                const double a = b == 0 ? sd[0] : sd[1];
                if (!GreaterEps(a, 0, 1e-4) || IsZeroEps(b == 0 ? sd[3] : sd[4])) continue;
                THoleRec h{};
                h.Face = s == 2 || s == 3 ? 0 : 1;
                const bool counterbored = r.PartnerCounterbore.get(s) != 0;
                // The strap lies on this member from the partner's near face
                // on: its holes are that far into the member (a hole measured
                // from the partner's far face would lie in the partner).
                if (end == 0) {
                    // If the partner takes up 5250 units and a is 20000, X is 25250. A counterbore
                    // in the partner lets the strap sink in, so the hole moves by that depth.
                    h.X = std::nearbyint(MemberLengthAt(Building, line.P1, mid, r.Partner.get(s))) + a;
                    if (counterbored) h.X += hagoita;
                } else {
                    // The same measure mirrored from the far end: with Length 300000 the example
                    // gives 274750, and the counterbore shift is subtracted.
                    h.X = Kako.Length - (std::nearbyint(MemberLengthAt(Building, line.P2, mid, r.Partner.get(s))) + a);
                    if (counterbored) h.X -= hagoita;
                }
                // A strap longer than its member: no NC field may carry a
                // hole beyond the member's ends.
                if (LessEps(h.X, 0, 1e-4) || GreaterEps(h.X, Kako.Length, 1e-4))
                    throw EKakoBuildError("羽子板ボルトの穴の位置 " + Inner100ToStr(h.X) + " mm が部材の長さ（" +
                                          Inner100ToStr(Kako.Length) + " mm）の外にあります。");
                h.Y = 0;
                // The partner's counterbore moved X above; this member's own one sets the depth
                // and direction of the hole.
                const bool own = r.OwnCounterbore.get(s) != 0;
                h.Counterbore = own ? hagoita : 0;
                h.Radius = Half(sd[5]);
                h.Z = r.Height.get(s);
                h.Mark = 1;
                h.Dir = static_cast<ShortInt>(own ? 1 : -1);
                AddHoleRec(1, h);
            }
        }
    }
}

// Adds the holes that the end bolts of another member, PartnerId, make in this one. Only slots in
// use that name this member as partner count. The slot and the bolt kind together choose one of
// three forms; other combinations add nothing.
void TKakoBuild::AddPartnerEndHoles(Integer PartnerId, Byte Mode, Byte PartnerEnd, Byte Side, Double Top,
                                    Double Pos, Double Base) {
    const Integer at = FindShikuEnd(Building, PartnerId, PartnerEnd);
    if (at <= 0) return;
    const TShikuEndRec r = Building.ShikuEnds[at];
    // In Mode 1 heights run along the piece, so the place along it is X - Z: Pos 300000 and Z 2000
    // give 298000, tested against Length. In other modes Z itself must lie within Height.
    auto inside = [&](const THoleRec& h) {
        if (Mode == 1) return LessEps(0, h.X - h.Z, 1e-4) && LessEps(h.X - h.Z, Kako.Length, 1e-4);
        return LessEps(0, h.Z, 1e-4) && LessEps(h.Z, Kako.Height, 1e-4);
    };
    // Mode 0 has just two side faces, so each nonzero Side becomes 1; other modes use Side as it
    // stands.
    const Byte f = Mode != 0 ? Side : Side == 0 ? 0 : 1;
    for (size_t s = 0; s < 8; ++s) {
        if (r.InUse.get(s) == 0 || r.Partner.get(s) != Kako.MemberId) continue;
        std::array<Double, 6> sd{};
        const Byte k = r.BoltKind.get(s);
        GetBoltMasterDims(k, EndBoltMasterCode(r, s), sd);
        THoleRec h{};
        h.X = Pos;
        // Turns the recorded height into one measured from Top, the reference level the caller
        // passes.
        h.Z = r.Height.get(s) - Top;
        h.Radius = Half(sd[5]);
        const bool counterbored = r.PartnerCounterbore.get(s) != 0;
        const bool outer = s == 0 || s == 1 || s == 6 || s == 7;
        if (outer && (k == 1 || k == 2)) {
            h.Face = f;
            h.Y = Base + r.CoreOffset;
            h.Counterbore = counterbored ? Env(Set, &TNCEnvIni::ZahoriKatabiki) : 0;
            h.Mark = k == 1 ? 2 : 0;
            // Slot 1 gets -1 even when counterbored; the other slots get 1 with a counterbore.
            h.Dir = static_cast<ShortInt>(s == 1 ? -1 : counterbored ? 1 : -1);
            if (inside(h)) AddHoleRec(1, h);
        } else if (outer && k == 4) {
            h.HoleClass = 4;
            h.HoleKind = 4;
            h.Dir = -1;
            if (Mode != 0) {
                h.Face = Side;
                h.Y = Base + r.CoreOffset;
                // The depth is half the section as seen from the bored face, plus half of bolt
                // size 5. Sides 0 and 2 go through the height, the others through the width.
                h.Counterbore = Half(Side == 0 || Side == 2 ? Kako.Height : Kako.Width) + Bolt(Set, 5) / 2;
            } else {
                h.Face = f;
                h.Y = 0;
                h.Counterbore = Half(Kako.Width) + Bolt(Set, 6) + Bolt(Set, 5) / 2;
            }
            h.Value1 = Bolt(Set, 5);
            h.Value2 = Bolt(Set, 3);
            // Mode 1 exchanges the two sizes, matching its heights that run along the piece.
            if (Mode == 1) {
                const double v1 = h.Value1;
                h.Value1 = h.Value2;
                h.Value2 = v1;
            }
            // Leaving here also skips the companion hole below, so the two are added together or
            // not at all.
            if (!inside(h)) continue;
            AddHoleRec(1, h);
            // The companion keeps X and Z, hence needs no range test of its own, and takes a 9 mm
            // radius. In Mode 0 it goes to face 2, set off sideways by bolt size 6; otherwise it
            // goes to a neighbouring face: Side 0 or 2 gives face 1, Side 1 or 3 gives face 0.
            THoleRec g = h;
            g.HoleKind = 0;
            g.Radius = Mm(9);
            g.Dir = -1;
            if (Mode != 0) {
                g.Face = Side != 0 && Side != 2 ? 0 : 1;
                g.Y = 0;
                g.Counterbore = 0;
            } else {
                g.Y = h.Face == 1 ? -Bolt(Set, 6) : Bolt(Set, 6);
                g.Counterbore = Mm(180);
                g.Face = 2;
            }
            AddHoleRec(1, g);
        } else if (s >= 2 && s <= 5 && (k == 0 || k == 3)) {
            // In Mode 0 a partner running at exactly 90 or 270 degrees, in tenths 900 or 2700, has
            // its left and right exchanged, so the sideways offset changes sign.
            double q = 1;
            if (Mode == 0) {
                TSegment2D line{};
                GetMemberLine(Building, PartnerId, line);
                const int32_t a = RadToDeg10(Pt_Angle(line.P1.X, line.P1.Y, line.P2.X, line.P2.Y));
                if (a == 900 || a == 2700) q = -1;
            }
            Double w = 0, d = 0;
            GetMemberSection(Building, PartnerId, w, d);
            h.Face = f;
            // The bolt runs beside the partner: with w 10500, sd[2] 300 and sd[5] 1200 the offset
            // is 5250 + 300 + 600 = 6150. Slots 2 and 3 take the negative side, 4 and 5 the
            // positive, before q is applied.
            h.Y = (Half(w) + sd[2] + Half(sd[5])) * (s == 2 || s == 3 ? -1 : 1) * q;
            h.Counterbore = counterbored ? Env(Set, &TNCEnvIni::ZahoriHagoita) : 0;
            h.Mark = 3;
            h.Dir = -1;
            if (inside(h)) AddHoleRec(1, h);
        }
    }
}

// Adds a hole for the one bolt of that type found on the host, or nothing if there is none. Mode 0
// is the case that tests X - Z along the length here, whereas AddPartnerEndHoles does so for Mode
// 1; don't pass one method's Mode to the other.
void TKakoBuild::AddBoltHoleOfType(Byte Mode, Integer HostId, Byte BoltType, Double ZRef, Double X, Double Y) {
    const Integer at = FindBoltOfMemberType(Building, HostId, BoltType);
    if (at <= 0) return;
    const TBoltRec bolt = Building.Bolts[at];
    THoleRec h{};
    h.Face = 0;
    h.Radius = Mm(6);
    h.Dir = -1;
    h.X = X;
    h.Y = Y;
    // The bolt's first parameter is its height; ZRef brings it to this piece's reference.
    h.Z = bolt.Params.get(0) - ZRef;
    const bool in = Mode == 0 ? LessEps(0, h.X - h.Z, 1e-4) && LessEps(h.X - h.Z, Kako.Length, 1e-4)
                              : LessEps(0, h.Z, 1e-4) && LessEps(h.Z, Kako.Height, 1e-4);
    if (in) AddHoleRec(Mode, h);
}

// Adds one hole per drift pin of the joint. As in AddBoltHoleOfType, Mode 0 tests the place along
// the length and other modes test the height. Pins out of range are dropped one by one, and the
// rest are still added.
void TKakoBuild::AddJointPinHoles(Byte Mode, const TKanaRec& Joint, Byte Face, Double, Double ZRef, Double X,
                                  Double Y) {
    // A record read from a file may claim more pins than it has room for.
    const int count = std::clamp<int>(Integer{Joint.SubCount}, 0, 5);
    for (int k = 0; k < count; ++k) {
        const TKanaSubEntry pin = Joint.Subs.get(static_cast<size_t>(k));
        THoleRec h{};
        h.X = X;
        // The sum is negated, so ZRef -20000 with a pin value of 5000 gives Z 15000.
        h.Z = -(ZRef + pin.Value);
        const bool in = Mode == 0 ? LessEps(0, h.X - h.Z, 1e-4) && LessEps(h.X - h.Z, Kako.Length, 1e-4)
                                  : LessEps(0, h.Z, 1e-4) && LessEps(h.Z, Kako.Height, 1e-4);
        if (!in) continue;
        h.HoleClass = 5;
        h.Face = Face;
        // The pin kind travels with the hole as its owner code.
        h.OwnerCode = pin.Kind;
        // Blind pins get a 15 mm depth and direction 1, through pins direction -1. Other kinds
        // keep the initial values but are still added.
        if (pin.Kind == kPinBlindNarrow || pin.Kind == kPinBlindWide) {
            h.Counterbore = Mm(15);
            h.Dir = 1;
        } else if (pin.Kind == kPinThroughNarrow || pin.Kind == kPinThroughWide) {
            h.Dir = -1;
        }
        h.Y = Y;
        h.Radius = Half(Mm(18));
        AddHoleRec(Mode, h);
    }
}

// Adds the host's anchor bolts in order from P. X is a plain distance without sign, so P has to be
// the start of the member for the positions to be right.
void TKakoBuild::AddAnchorBoltHoles(Integer HostId, const TPoint2D& P) {
    const BuildingModel& m = Building;
    for (const Integer i : AlongMember(m.AnkBolts, P, [&](const TAnkBoltRec& a) { return a.Owner == HostId; },
                                       [](const TAnkBoltRec& a) { return TPoint2D{a.X, a.Y}; })) {
        const TAnkBoltRec a = m.AnkBolts[i];
        THoleRec h{};
        h.Face = 2;
        h.X = Pt_Dist(P.X, P.Y, a.X, a.Y);
        h.Radius = Mm(16);
        h.Dir = -1;
        // The anchor-bolt code, not the record: the NC writers look the
        // anchor's type up by it.
        const Integer type = a.TypeCode;
        // Type 12 becomes 38000012; a negative type code becomes -1, so no type is derived from
        // it.
        h.OwnerCode = type >= 0 ? 38000000 + type : -1;
        AddHoleRec(1, h);
    }
}

// Adds the host's hold-downs in order from P1 and, as a side effect, flags in Kako.EndValues the
// ends that have one close by.
void TKakoBuild::AddHoldDownHoles(Integer HostId, const TPoint2D& P1, const TPoint2D& P2) {
    const BuildingModel& m = Building;
    // Without machine settings a hold-down less than 100 mm from an end counts as near it.
    const double endReach = Set.MachineIni ? Set.MachineIni->HDHoleEndTolerance : Mm(100);
    for (const Integer i : AlongMember(m.HoldDowns, P1, [&](const THoldDownRec& r) { return r.HostID == HostId; },
                                       [](const THoldDownRec& r) { return r.Position; })) {
        const THoldDownRec r = m.HoldDowns[i];
        double perp = 0, before = 0, rest = 0;
        // Works in millimetres, so the results go through Mm again below. A position that can't be
        // related to the line is skipped.
        if (!Pt_LineRelPos(P1.X / 100, P1.Y / 100, P2.X / 100, P2.Y / 100, r.Position.X / 100, r.Position.Y / 100, perp,
                           before, rest))
            continue;
        const double along = -before;
        bool nearEnd = false;
        // The start is tested first: on a member so short that both ends are in reach, only the
        // start is flagged.
        if (LessEps(Mm(std::fabs(along)), endReach, 1e-4)) {
            Kako.EndValues.Line.StartHoldDown = 1.0;
            nearEnd = true;
        } else if (LessEps(Mm(std::fabs(rest)), endReach, 1e-4)) {
            Kako.EndValues.Line.EndHoldDown = 1.0;
            nearEnd = true;
        }
        THoleRec h{};
        h.HoleClass = 3;
        h.HoleKind = nearEnd ? 1 : 0;
        // Face 3 is used only when there is a lower column and no upper one; otherwise the hole is
        // on face 2.
        h.Face = r.UpperColumnID == 0 && r.LowerColumnID > 0 ? 3 : 2;
        h.X = Mm(along);
        h.Y = Mm(perp);
        h.Radius = Mm(8.5);
        h.Value1 = r.P;
        const bool linked = r.UpperColumnID > 0 && r.LowerColumnID > 0;
        // A hold-down that joins an upper and a lower column gets no counterbore, even with the
        // flag set. The depth setting is chosen by the face, so h.Face must be set before this.
        if ((r.Flags & 4096u) != 0 && !linked && Set.EnvIni)
            h.Counterbore = Set.EnvIni->GetHoldDownCounterbore(h.Face == 3 ? 2 : 0);
        if (linked) {
            h.SubKind = 2;
        } else {
            Integer v = 0;
            if (!gMastHoleDown || !gMastHoleDown->GetValueOfCode(9, v, r.HardwareCode)) v = 0;
            // A nonzero master value matters only on a sill, giving sub-kind 3 without a mark.
            // Otherwise the sub-kind is 1 with a counterbore and 0 without, and mark 4 is set.
            if (v != 0 && GetMemberKind(Building, HostId) == kKindSill) {
                h.SubKind = 3;
            } else {
                h.SubKind = IsZeroEps(h.Counterbore) ? 0 : 1;
                h.Mark = 4;
            }
        }
        // The direction follows the actual depth, so a flagged hold-down whose depth setting is 0
        // still gets -1.
        h.Dir = static_cast<ShortInt>(GreaterEps(h.Counterbore, 0, 1e-4) ? 1 : -1);
        AddHoleRec(1, h);
    }
}

// Turns the hole positions of the joint's beam hardware into records built in Candidates. Mode 0
// adds them to the hole table at once and frees the slot; other modes leave them in the list,
// counted by CandidateCount. Returns true if at least one position lies within Height, and false
// if the hardware is unknown.
bool TKakoBuild::AddMetalHardwareHoles(Byte Mode, Byte Face, const TKanaRec& Joint, Double Pos, Double PartnerDepth,
                                       Double PartnerLevel, Byte PartnerEnd, Double Height) {
    TMetalData item;
    if (!gMastBeamMetal || !gMastBeamMetal->CopyOfCode(item, Joint.Values.get(0))) return false;
    item.AccumulateA(BeamHw::Holes, Joint.Real161 / 100);
    bool result = false;
    const int count = item.GetInt(BeamHw::Holes);
    for (int k = 0; k < count; ++k) {
        const TPoint3D p = item.GetPosA(k);
        const double u = p.X, v = p.Y;
        // The third coordinate is not a length but a code that chooses the hole's form.
        const Integer c = static_cast<Integer>(std::nearbyint(p.Z));
        // A full candidate list drops the position and says so; the build
        // goes on.
        if (CandidateCount >= 100) {
            AddResult(HoleTableFull);
            continue;
        }
        // The count is raised before it is used, so the list is filled from index 1 up to 100.
        ++CandidateCount;
        THoleRec& h = Candidates[CandidateCount];
        h = THoleRec{};
        h.Face = Face;
        h.HoleClass = 1;
        h.Y = 0;
        if (c == 2 || c == 3) {
            h.HoleKind = 5;
            h.X = Pos;
            // For codes 2 and 3, u gives the depth, not the place along the member: u = 40 gives
            // Mm(51.5) = 5150, and X stays at Pos.
            h.Counterbore = Mm(u + 11.5);
            h.Dir = -1;
            h.Value1 = Mm(22);
            h.Value2 = c == 2 ? Mm(54) : 0;
        } else {
            if (c == 4) h.HoleKind = 8;
            // Face 1 is seen from the other side, so u is mirrored there: u = 40 adds 4000 on face
            // 0 but subtracts 4000 on face 1.
            h.X = Mm(u * (Face == 1 ? -1 : 1)) + Pos;
            h.Counterbore = PartnerEnd > 0 ? Env(Set, &TNCEnvIni::ZahoriDepth) : 0;
            h.Radius = Mm(6);
            h.Dir = static_cast<ShortInt>(PartnerEnd);
        }
        // Positions given from the underside are turned over by the partner's depth: depth 24000,
        // v 60 and level 3000 give 24000 - 6000 - 3000 = 15000.
        h.Z = item.GetInt(BeamHw::FromUnderside) == 1 ? PartnerDepth - Mm(v) - PartnerLevel : Mm(v) - PartnerLevel;
        if (LessEps(0, h.Z, 1e-4) && LessEps(h.Z, Height, 1e-4)) {
            result = true;
            if (Mode == 0) {
                AddHoleRec(1, h);
                if (c == 2 || c == 3) {
                    // Codes 2 and 3 need a second hole from face 2 at the same X and Z, so the
                    // record is changed and added again. The depth direction becomes the sideways
                    // offset from the centre: u 40 and Width 10500 give -1250, turned to 1250 on
                    // face 0.
                    h.HoleKind = 0;
                    h.Face = 2;
                    h.Y = (Mm(u) - Kako.Width / 2) * (Face == 0 ? -1 : 1);
                    h.Radius = Mm(6);
                    h.Counterbore = h.Value1 = h.Value2 = 0;
                    AddHoleRec(1, h);
                }
                // Added holes leave the list, so it never fills over a build.
                --CandidateCount;
            }
        } else {
            // Gives the slot back; the next position overwrites it.
            --CandidateCount;
        }
    }
    return result;
}

// Adds the bolt holes of the joint's column hardware. The item's column 7 chooses between holes on
// faces 2 and 3, placed by X and Y, and holes on face 0, placed by X and height. Unknown hardware
// adds nothing.
void TKakoBuild::AddMetalBoltHoles(Byte SwapLists, Byte Side, Byte Match, Double X0, Double Lim,
                                   const TKanaRec& Joint, Byte Neg) {
    TMetalData item;
    if (!gMastColmMetal || !gMastColmMetal->CopyOfCode(item, Joint.Values.get(0))) return;
    const int maker = MakerType();
    // This sign reaches only the face 0 holes of the formP layout; the other branches don't use
    // it.
    const double sign = (maker == 0 || maker == 7) && item.GetKind(ColumnHw::Kind) == 50 && Neg != 0 ? -1 : 1;
    // The exchange must come before the accumulation and the count, because all later steps read
    // only the head side. After it, that side holds the foot holes.
    if (SwapLists != 0) item.SwapSides(ColumnHw::FootHoles, ColumnHw::HeadHoles);
    item.AccumulateB(ColumnHw::HeadHoles, 0);
    const bool formP = Side == 1 || (Side == 0 && item.GetInt(ColumnHw::Type) == 4);
    const int count = item.GetInt(ColumnHw::HeadHoles);
    const Integer variant = item.GetKind(ColumnHw::Kind);
    for (int k = 0; k < count; ++k) {
        const TPoint3D p = item.GetPosB(k);
        const double u = p.X, v = p.Y, w = p.Z;
        const Integer wi = static_cast<Integer>(std::nearbyint(w));
        THoleRec h{};
        h.OwnerCode = static_cast<Integer>(std::nearbyint(Joint.Values.get(0)));
        h.Dir = -1;
        if (item.GetInt(7) == 1) {
            h.Radius = Mm(6);
            if (formP) {
                h.HoleClass = 1;
                h.HoleKind = wi == 1 ? 3 : 0;
                h.Y = Mm(v);
            } else {
                h.HoleClass = 1;
                // Here the third value picks the form: 1 gives kind 3, 2 gives class 0, kind 7 and
                // an 11 mm radius. In the formP layout above, only 1 is special.
                if (wi == 1) {
                    h.HoleKind = 3;
                } else if (wi == 2) {
                    h.HoleClass = 0;
                    h.HoleKind = 7;
                    h.Radius = Mm(11);
                }
                h.Y = -Mm(v);
            }
            h.Face = Side == 1 ? 2 : 3;
            h.X = Mm(u) + X0;
            // Certain hardware kinds of these makers have Y turned to the other side, on top of
            // the sign the layout already gave it.
            const bool flip =
                ((maker == 4 || maker == 5) && (variant == 103 || variant == 104 || variant == 105) && Match == 1) ||
                (maker == 0 && (variant == 3 || variant == 4 || variant == 10 || variant == 11) && Side == 0);
            if (flip) h.Y = -h.Y;
            AddHoleRec(1, h);
        } else {
            h.HoleClass = 1;
            h.HoleKind = 2;
            h.Face = 0;
            h.Radius = Mm(6);
            h.EndNo = Side;
            if (formP) {
                h.X = Mm(u) * sign + X0;
                // Measured from the far side, Lim 24000, v 60 and Real161 1000 give 24000 - 6000 -
                // 1000 = 17000; measured directly, the same values give 5000.
                h.Z = item.GetInt(ColumnHw::FromPartnerDepth) == 1 ? Lim - Mm(v) - Joint.Real161
                                                                    : Mm(v) - Joint.Real161;
            } else {
                h.X = Mm(u) + X0;
                h.Z = Lim - Mm(v) - Joint.Real161;
            }
            // On face 0 the third value says which positions belong to this call: only those equal
            // to Match are added, and only if their height lies within Lim. The branch for faces 2
            // and 3 has neither test.
            if (LessEps(0, h.Z, 1e-4) && LessEps(h.Z, Lim, 1e-4) && w == Match) AddHoleRec(1, h);
        }
    }
}
