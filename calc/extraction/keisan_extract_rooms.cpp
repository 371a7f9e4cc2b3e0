/*
 * Turns one room of the model into a calculation record and then checks its floor joists.
 * ExtractRoom adds the record to Run.Root.Rooms and fills area, loads and diaphragm values;
 * CheckRoomJoists finds it again by room index and reads the pitch, loads and system factor stored
 * there, so extraction has to come first. CalcJoistSpan works from the model's geometry and the
 * run's members alone. Model lengths are hundredths of a millimetre; the records hold mm and ㎡.
 */
#include "calc/extraction/keisan_extract_rooms.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "calc/common/keisan_plan_geometry.h"
#include "calc/common/keisan_extract_context.h"
#include "calc/common/keisan_member_bending.h"
#include "calc/common/keisan_run_helpers.h"
#include "calc/results/main/keisan_main.h"
#include "core/shapes/polygon_measures.h"
#include "core/settings/project_settings.h"
#include "geometry/face_list.h"
#include "geometry/segment_list.h"
#include "geometry/near_reaches.h"
#include "geometry/tolerance.h"
#include "model/access/member_info.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_kinds.h"
#include "model/tables/element_record_fields.h"
#include "model/tables/element_records.h"
#include "core/masters/master_columns.h"

namespace {

// Ties the record's joist values to the shared bending routines, which take TJoistOps as their
// template argument.
KEISAN_BEND_OPS(TJoistOps, TKeisanRoom, Joist);

// Warnings name a room as this base plus its index: room 12 is 30000012.
constexpr int32_t cRoomBase = 30000000;

// The room's closed outline: points 1..n and the closing copy.
int RoomRing(const TRoomRec& R, TPoint2D* Out) {
    // At most 39 corners, so the loop writes at most 40 points into the callers' 41. The count
    // returned includes the closing point; routines that want corners get it less one.
    int n = std::min<int>(R.PointCount, 39);
    for (int k = 0; k <= n; ++k) Out[k] = R.Outline.get(static_cast<size_t>(k));
    return n + 1;
}

}  // namespace

double CalcSnowUnitLoad(const TCalcRun& Run) {
    const auto& k = Run.Work.Kouzou;
    double factor = 0;
    // Guards the table index: a grade outside 0 to 2 keeps the factor 0 and so gives no snow load
    // at all, unlike the -1 entry below.
    if (k.SnowGrade >= 0 && k.SnowGrade <= 2) {
        factor = Run.Env.TouBai[static_cast<size_t>(k.SnowGrade)][2];
        // A grade without a snow factor (-1) leaves the load unscaled.
        if (factor < 0) factor = 1;
    }
    return static_cast<double>(k.SnowDepth) * k.SnowWeight * factor;
}

void ExtractRoom(int32_t I, TCalcRun& Run) {
    const TRoomRec r = Run.Building.Rooms[I];
    auto own = std::make_unique<TKeisanRoom>(Run.Root.RoundingMode);
    TKeisanRoom& k = *own;
    Run.Root.Rooms.Add(std::move(own));
    k.SetRoomIndex(I);
    TPoint2D ring[41];
    // The area comes out in squared hundredths of a millimetre, hence the factor 1e-10 in all:
    // 400000 by 500000 gives 2e11, which is 20 ㎡.
    int n = RoomRing(r, ring);
    // The outline's orientation is the user's; the area is not.
    k.SetArea(PlanPointsArea(ring, n - 1) * 1e-4 * 1e-3 * 1e-3);
    if (LessEqEps(k.Area, 0, 1e-4)) Run.Warn(TCalcWarning::RoomAreaZero, cRoomBase + I, r.Floor);

    const auto& d = Run.Work.Kouzou;
    const Byte kind = r.RoomKind;
    std::string name;
    // Route 2 leaves the load fields unwritten; the diaphragm values further down are filled on
    // every route.
    if (Run.Route() != 2) {
        if (kind == kRoomVeranda || kind == kRoomFloorPlane) {
            k.SetCeilingLoadName("");
            k.SetCeilingLoad(0);
        } else {
            // The lookup also writes name, so the load has to be set before the name.
            k.SetCeilingLoad(GetFinishLoadEntry(RoomCeilingFinishCode(r), d.Ceiling, name));
            k.SetCeilingLoadName(name);
        }
        if (kind == kRoomVoid) {
            k.SetFloorLoadName("");
            k.SetFloorLoad(0);
        } else {
            k.SetFloorLoad(GetFinishLoadEntry(RoomFloorFinishCode(r), d.FloorFloor, name));
            k.SetFloorLoadName(name);
        }
        if (kind == kRoomVoid || kind == kRoomFloorPlane) {
            k.SetUseName("");
            k.SetLiveLoadFloor(0);
            k.SetLiveLoadBeam(0);
            k.SetLiveLoadSeismic(0);
        } else {
            k.SetLiveLoadFloor(GetMastGeneralEntry(RoomUseCode(r), d.Youto, TLiveLoadColumns::Floor, name));
            k.SetLiveLoadBeam(GetMastGeneralEntry(RoomUseCode(r), d.Youto, TLiveLoadColumns::Beam, name));
            k.SetLiveLoadSeismic(GetMastGeneralEntry(RoomUseCode(r), d.Youto, TLiveLoadColumns::Seismic, name));
            k.SetUseName(name);
        }
        k.SetSnowLoad(kind == kRoomVeranda || kind == kRoomEx ? CalcSnowUnitLoad(Run) : 0);
    }

    const Integer code = RoomDiaphragmCode(r);
    k.SetJoistEndKind(LookupMastGeneralValue(code, d.FloorDiaphragm, TDiaphragmColumns::JoistEnd));
    k.SetJoistPitch(LookupMastGeneralValue(code, d.FloorDiaphragm, TDiaphragmColumns::JoistPitch));
    k.SetShearAngle(LookupMastGeneralValue(code, d.FloorDiaphragm, TDiaphragmColumns::ShearAngle));
    Integer iv = 0;
    double fv = 0;
    std::string text;
    // Fetches the system factor, symbol and name together. The second lookup below overwrites fv,
    // so the factor must be stored before it.
    GetDiaphragmEntry(code, d.FloorDiaphragm, TDiaphragmColumns::JoistEnd, iv, TDiaphragmColumns::Fsys, fv,
                      TDiaphragmColumns::Symbol, text, name);
    k.SetSystemFactor(fv);
    if (kind == kRoomVoid) {
        k.SetDiaphragmSymbol("");
        k.SetDiaphragmName("");
        k.SetDiaphragmMultiplier(0);
    } else {
        k.SetDiaphragmSymbol(text);
        k.SetDiaphragmName(name);
        const bool wallQuantity = Run.Route() == 2 || Run.Route() == 3;
        GetDiaphragmEntry(code, d.FloorDiaphragm, TDiaphragmColumns::JoistEnd, iv,
                          wallQuantity ? TDiaphragmColumns::Multiplier : TDiaphragmColumns::UnitShear, fv,
                          TDiaphragmColumns::Symbol, text, name);
        // Other routes turn the unit shear into a multiplier: 3920 / 1960 gives 2.
        k.SetDiaphragmMultiplier(wallQuantity ? fv : fv / 1960);
    }
}

// Collects the lines that cross the joists (members inside the room and the room's own edges),
// sorts them along the joists and takes the widest gap between neighbours. With direction 0, edges
// at X 0 and 364000 and a beam at 182000 give 182000, or 1820 mm.
double CalcJoistSpan(int32_t I, const TCalcRun& Run) {
    const TRoomRec r = Run.Building.Rooms[I];
    const Byte dir = RoomJoistDirection(r);
    TPoint2D ring[41];
    const int n = RoomRing(r, ring);
    auto crosses = [dir](const TPoint2D& a, const TPoint2D& b) {
        if (dir == 0) return !EqualEps(a.Y, b.Y, 1e-4);
        if (dir == 1) return !EqualEps(a.X, b.X, 1e-4);
        return false;
    };
    TList_Line3D lines;
    for (Integer m : Run.Members) {
        TBuzaiInfoRec info;
        FillMemberInfo(Run.Building, m, info);
        if (info.Kind != kKindBeam && info.Kind != kKindSill && info.Kind != kKindSleeper) continue;
        // A member a hair off square, within half its width, runs along its axis.
        if (info.FloorS != r.Floor || !crosses(info.P1, info.P2) || RunsAlongAxis(info.P1, info.P2, dir == 0, AlongAxisReach(info.W)))
            continue;
        // Tested by footprint rather than centre line, so a beam on the room's edge counts once
        // its width reaches in.
        TPoint2D box[5];
        MemberOutline(info.P1, info.P2, info.W / 2, box, 0, 0);
        box[4] = box[0];
        if (!Poly_Overlap(box, 4, ring, n - 1)) continue;
        lines.AddSegment(info.P1.X, info.P1.Y, 0, info.P2.X, info.P2.Y, 0, 0);
    }
    TList_Face3D faces;
    TList_Point3D face;
    face.AddPoints2D(ring, n, 0);
    faces.AddPoints(face, 0);
    // Clipping comes before the room's edges are added, so only the members are cut to the room.
    lines.ClipByFaces(faces, false, false, true);
    for (int k = 0; k + 1 < n; ++k)
        if (crosses(ring[k], ring[k + 1]))
            lines.AddSegment(ring[k].X, ring[k].Y, 0, ring[k + 1].X, ring[k + 1].Y, 0, 0);

    std::vector<TLine3D> v;
    for (int32_t k = 0; k < lines.Count(); ++k) v.push_back(lines.Item(k));
    auto key = [dir](const TLine3D& l) { return dir == 0 ? l.P1.X : l.P1.Y; };
    for (size_t a = 0; a < v.size(); ++a)
        for (size_t b = a + 1; b < v.size(); ++b)
            if (LessEps(key(v[b]), key(v[a]), 1e-4)) std::swap(v[a], v[b]);
    double span = 0;
    for (size_t k = 0; k + 1 < v.size(); ++k) {
        const TLine3D& a = v[k];
        // A line without length gives no direction to measure from; it can still end the gap
        // before it.
        if (EqualEps(Pt_Dist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y), 0, 1e-4)) continue;
        const TLine3D& b = v[k + 1];
        // Both ends of the next line are measured, so a tapering bay counts at its wide end:
        // 180000 and 200000 give 200000.
        double d1 = std::fabs(Pt_SignedLineDist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, b.P1.X, b.P1.Y));
        double d2 = std::fabs(Pt_SignedLineDist(a.P1.X, a.P1.Y, a.P2.X, a.P2.Y, b.P2.X, b.P2.Y));
        span = std::max({span, d1, d2});
    }
    // Without a usable gap the span is the room's whole extent along the joists.
    if (EqualEps(span, 0, 1e-4)) {
        TPoint2D lo, hi;
        Poly_Extent(ring, n, lo, hi);
        span = dir == 1 ? hi.Y - lo.Y : hi.X - lo.X;
    }
    return span;
}

// A room without a record, or with the check off, passes. The result is that of the section and
// strength step alone; failed verdicts only add warnings.
bool CheckRoomJoists(int32_t I, TCalcRun& Run) {
    const int32_t at = Run.Root.Rooms.IndexOfId(I);
    if (at < 0) return true;
    TKeisanRoom& k = *Run.Root.Rooms.GetItem(at);
    const TRoomRec r = Run.Building.Rooms[I];
    const auto& d = Run.Work.Kouzou;
    bool check = RoomJoistCheckOn(r);
    if (r.RoomKind == kRoomVoid || LookupMastGeneralValue(RoomDiaphragmCode(r), d.FloorDiaphragm, TDiaphragmColumns::JoistEnd) == 0) check = false;
    k.SetJoistCheck(check ? 255 : 0);
    if (!check) return true;

    // Stock position 4: joists.
    const TBendCodes codes{TCalcWarning::JoistZZero, TCalcWarning::JoistEZero, TCalcWarning::JoistFbZero,
                           cRoomBase + I, r.Floor, 4, "根太"};
    bool ok = BendSectionAndStrength<TJoistOps>(k, RoomJoistWidth(r) / 100, RoomJoistDepth(r) / 100,
                                                RoomJoistMaterial(r), codes, Run.Warnings);
    k.SetJoistSpan(CalcJoistSpan(I, Run) / 100);
    const double L = k.Joist.Span, p = k.JoistPitch;
    const double G = k.FloorLoad, P = k.LiveLoadFloor, Ps = k.LiveLoadSeismic, S = k.SnowLoad;
    // Floor area borne by one joist in ㎡: pitch 303 and span 1820 give 0.551, which turns N/㎡ into
    // the joist's total load in N.
    const double f = p * 0.001 * L * 0.001;
    // Case 0 is without snow, 2 has 70% of it and 3 all of it. The deflection loads below use the
    // seismic live load instead of the floor one.
    k.SetJoistBendLoadW(0, (G + P) * f);
    k.SetJoistBendLoadW(2, (G + P + 0.7 * S) * f);
    k.SetJoistBendLoadW(3, (G + P + S) * f);
    k.SetJoistDeflLoadW(0, (G + Ps) * f);
    k.SetJoistDeflLoadW(2, (G + Ps + 0.7 * S) * f);
    k.SetJoistDeflLoadW(3, (G + Ps + S) * f);
    // Reads the section, span and loads stored above, so it has to follow them.
    BendVerdicts<TJoistOps>(k, k.SystemFactor, 96, Run.Env);

    // The same two kinds to which ExtractRoom gives a snow load; elsewhere the snow cases would
    // only repeat case 0.
    const bool snowRoom = r.RoomKind == kRoomVeranda || r.RoomKind == kRoomEx;
    auto warnIf = [&](bool failed, TCalcWarning W) {
        if (failed) Run.Warn(W, cRoomBase + I, r.Floor);
    };
    warnIf(!k.GetJoistBendVerdict(0), TCalcWarning::JoistBendLong);
    if (snowRoom) {
        warnIf(d.HeavySnow && !k.GetJoistBendVerdict(2), TCalcWarning::JoistBendSnowLong);
        warnIf(!k.GetJoistBendVerdict(3), TCalcWarning::JoistBendSnowShort);
    }
    warnIf(!k.GetJoistDeflVerdict(0), TCalcWarning::JoistDeflectionLong);
    if (snowRoom) {
        warnIf(d.HeavySnow && !k.GetJoistDeflVerdict(2), TCalcWarning::JoistDeflectionSnowLong);
        warnIf(!k.GetJoistDeflVerdict(3), TCalcWarning::JoistDeflectionSnowShort);
    }
    return ok;
}
