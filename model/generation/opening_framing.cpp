/*
 * Decides whether an opening fits its wall and which framing it gets, then creates both. One
 * private test yields the reason for a refusal, and the yes-or-no check, the user message and the
 * placement all rest on it, so they agree. Placement narrows the wanted members by the project's
 * limits, appends a new opening, then places lintel and sill before the mullions, whose ends
 * depend on them. Heights are compared as absolute values and passed on as offsets from a floor.
 * Braces cut by openings are removed in a separate call.
 */
#include "model/generation/opening_framing.h"

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "model/access/member_type_codes.h"
#include "model/generation/wall_framing.h"
#include "model/outlines/wall_heights.h"
#include "model/tables/building_model.h"
#include "model/tables/model_appends.h"
#include "platform/ini_file.h"
#include "model/access/master_code_check.h"

namespace {

constexpr Extended kEps = 1e-4L;

// Overlap along the line by a positive length, no tolerance: the midpoints
// closer than half the summed lengths.
bool OverlapAlong(const TPoint2D& a1, const TPoint2D& a2, const TPoint2D& b1, const TPoint2D& b2) {
    // Holds only for segments on one line, which the caller ensures by projecting both on the
    // wall. Stretches 0 to 100 and 100 to 180 have midpoints 90 apart and a half sum of 90, so
    // touching does not count.
    const TPoint2D ma = Pt_Mid(a1, a2), mb = Pt_Mid(b1, b2);
    const double half = (Pt_Dist(a1.X, a1.Y, a2.X, a2.Y) + Pt_Dist(b1.X, b1.Y, b2.X, b2.Y)) / 2;
    return Pt_Dist(ma.X, ma.Y, mb.X, mb.Y) < half;
}

// Why the opening does not fit the wall, or empty when it does.
std::string Misfit(const BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Integer WallIndex,
                   const TOpeningRec& Values, Integer Exclude) {
    const TWallRec w = Building.Walls[WallIndex];
    // An opening drawn beside the wall's centre line is judged by its projection on that line.
    const TPoint2D f1 = Pt_ProjectOnLine(w.P1, w.P2, P1), f2 = Pt_ProjectOnLine(w.P1, w.P2, P2);
    auto onWall = [&](const TPoint2D& p) {
        return Pt_OnSegment(p, w.P1, w.P2) || Pt_Near(p, w.P1) || Pt_Near(p, w.P2);
    };
    // Ends that fall together after projection are refused too, as the opening would have no width
    // along the wall.
    if (!onWall(f1) || !onWall(f2) || Pt_Near(f1, f2)) return "開口が壁の範囲に収まりません。";
    Double bottom = 0, top = 0;
    OpeningHeightRange(Building, Values, bottom, top);
    const Double wallBottom = Building.LevelHeight(w.FloorLo) + w.Z1, wallTop = Building.LevelHeight(w.FloorHi) + w.Z2;
    // Only the opening's top is held between the wall's foot and head; its bottom may lie lower.
    if (GreaterEps(top, wallTop, kEps) || LessEps(top, wallBottom, kEps)) return "開口の高さが壁の高さの範囲を外れます。";
    for (Integer i = 1; i <= Building.Openings.Count(); ++i) {
        if (i == Exclude) continue;
        const TOpeningRec o = Building.Openings[i];
        if (o.WallID != w.ID) continue;
        const TPoint2D g1 = Pt_ProjectOnLine(w.P1, w.P2, o.P1), g2 = Pt_ProjectOnLine(w.P1, w.P2, o.P2);
        if (!OverlapAlong(f1, f2, g1, g2)) continue;
        Double ob = 0, ot = 0;
        OpeningHeightRange(Building, o, ob, ot);
        // The ranges must cross in height as well as along the wall, so one opening may sit
        // directly above another, even touching it.
        if (LessEps(bottom, ot, kEps) && LessEps(ob, top, kEps)) return "同じ壁の他の開口と重なります。";
    }
    return {};
}

}  // namespace

Cardinal OpeningChoiceFlags(bool RoughOpening, bool MullionsAtStuds, Byte DoorChoice) {
    Cardinal f = 0;
    if (RoughOpening) f |= kOpeningRough;
    if (MullionsAtStuds) f |= kOpeningMullionsAtStuds;
    // The range test also guards the array index. A rough opening with choice 2 gives 0x80000 |
    // 0x2000 = 0x82000.
    if (DoorChoice >= 1 && DoorChoice <= 4) f |= kOpeningDoorChoiceBits[DoorChoice - 1];
    return f;
}

TFramingLimits ReadOpeningFramingLimits() {
    TFramingLimits l;
    // Without a project file the struct's defaults of 15000 stand.
    if (gIniFile.empty()) return l;
    const TMemIniFile ini(gIniFile);
    auto read = [&](const char* key) {
        // The file holds millimetres, the model hundredths of them: 150 becomes 15000.
        return static_cast<Double>(StrToFloatLoose(ini.ReadString("平面環境", key, "150"))) * 100;
    };
    l.Lintel = read("窓まぐさ_配置限界値");
    l.Sill = read("窓台_配置限界値");
    l.Mullion = read("方立て_配置限界値");
    return l;
}

bool CheckOpeningPlacement(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Integer WallIndex,
                           const TOpeningRec& Values, Integer ExcludeIndex) {
    return Misfit(Building, P1, P2, WallIndex, Values, ExcludeIndex).empty();
}

std::string OpeningPlacementProblem(BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2, Integer WallIndex,
                                    const TOpeningRec& Values, Integer ExcludeIndex) {
    return Misfit(Building, P1, P2, WallIndex, Values, ExcludeIndex);
}

// Members switched off are skipped, so their size codes need not be valid.
std::string OpeningFramingSizeProblem(const TOpeningFramingSpec& F, const std::string& Cannot) {
    if (F.LintelOn)
        if (std::string p = SectionSizeProblem(F.LintelWidthCode, F.LintelDepthCode, "まぐさ", Cannot); !p.empty())
            return p;
    if (F.SillOn)
        if (std::string p = SectionSizeProblem(F.SillWidthCode, F.SillDepthCode, "窓台", Cannot); !p.empty()) return p;
    if (F.MullionOn) return SectionSizeProblem(F.MullionWidthCode, F.MullionDepthCode, "方立て", Cannot);
    return {};
}

bool MullionBesideOpening(const TWallRec& Wall, const TPoint2D& P1, const TPoint2D& P2, const TFramingLimits& Limits) {
    // Ends are paired by number, so opening and wall must run the same way. A gap equal to the
    // limit is not enough.
    return GreaterEps(Pt_Dist(Wall.P1.X, Wall.P1.Y, P1.X, P1.Y), Limits.Mullion, kEps) ||
           GreaterEps(Pt_Dist(Wall.P2.X, Wall.P2.Y, P2.X, P2.Y), Limits.Mullion, kEps);
}

TOpeningFramingSpec PlacedOpeningFraming(const BuildingModel& Building, const TPoint2D& P1, const TPoint2D& P2,
                                         Integer WallIndex, const TOpeningRec& Values,
                                         const TOpeningFramingSpec& Framing) {
    const TFramingLimits limits = ReadOpeningFramingLimits();
    const TWallRec w = Building.Walls[WallIndex];
    Double bottom = 0, top = 0;
    OpeningHeightRange(Building, Values, bottom, top);
    const Double wallBottom = Building.LevelHeight(w.FloorLo) + w.Z1, wallTop = Building.LevelHeight(w.FloorHi) + w.Z2;
    TOpeningFramingSpec f = Framing;
    // The free wall above and below is compared with the limits: a wall top at 290000 over an
    // opening top at 280000 leaves 10000, so at the default 15000 the lintel is dropped. Only the
    // sill ignores Shape.
    f.LintelOn = f.LintelOn && GreaterEps(wallTop - top, limits.Lintel, kEps) && Values.Shape == 0;
    f.SillOn = f.SillOn && GreaterEps(bottom - wallBottom, limits.Sill, kEps);
    f.MullionOn = f.MullionOn && Values.Shape == 0 && MullionBesideOpening(w, P1, P2, limits);
    return f;
}

bool PlaceOpeningFraming(BuildingModel& Building, Byte Mode, const TPoint2D& P1, const TPoint2D& P2, Integer WallIndex,
                         Integer OpeningID, const TOpeningRec& Values, const TOpeningFramingSpec& F) {
    const TFramingLimits limits = ReadOpeningFramingLimits();
    Integer exclude = 0;
    // An existing opening would overlap itself in the test, so its index is excluded; 0 excludes
    // none.
    if (Mode != 0)
        for (Integer i = 1; i <= Building.Openings.Count(); ++i)
            if (Building.Openings[i].ID == OpeningID) exclude = i;
    if (!Misfit(Building, P1, P2, WallIndex, Values, exclude).empty()) return false;

    const TWallRec w = Building.Walls[WallIndex];
    const TOpeningFramingSpec placed = PlacedOpeningFraming(Building, P1, P2, WallIndex, Values, F);
    // Members are tied to the opening's identifier, which for a new opening is known only after
    // the append.
    Integer owner = OpeningID;
    if (Mode == 0) {
        TOpeningRec r = Values;
        r.WallID = w.ID;
        r.P1 = P1;
        r.P2 = P2;
        const int32_t at = AddOpening(Building, r);
        // The page's choices are flag bits of the record, as the detail
        // change stores them.
        TOpeningRec added = Building.Openings[at];
        // Bits are only added; those already in Values stay set.
        added.Flags |= OpeningChoiceFlags(F.RoughOpening, F.MullionsAtStuds, F.DoorChoice);
        Building.Openings[at] = added;
        owner = added.ID;
    }
    Double bottom = 0, top = 0;
    OpeningHeightRange(Building, Values, bottom, top);
    const Double wallBottom = Building.LevelHeight(w.FloorLo) + w.Z1;
    // Turns absolute heights into offsets from the lower floor: floor 50000, opening top 250000
    // and a clearance of 1000 put the lintel at 201000.
    const Double lowBase = Building.LevelHeight(w.FloorLo);

    bool lintel = false, sill = false;
    if (placed.LintelOn) {
        PlaceOpeningMember(Building, 1, 0, WallIndex, owner, w.P1, w.P2, w.FloorLo, w.FloorLo,
                           top + F.LintelClearance - lowBase, 0, 0, F.LintelMaterial, F.LintelWidthCode,
                           F.LintelDepthCode, F.LintelStudNotch, F.RoughOpening, F.LintelColumnNotch);
        lintel = true;
    }
    if (placed.SillOn) {
        PlaceOpeningMember(Building, 2, 0, WallIndex, owner, w.P1, w.P2, w.FloorLo, w.FloorLo,
                           bottom - F.SillClearance - lowBase, 0, 0, F.SillMaterial, F.SillWidthCode, F.SillDepthCode,
                           F.SillStudNotch, F.RoughOpening, F.SillColumnNotch);
        sill = true;
    }
    if (placed.MullionOn) {
        const Double wm = MastSectionValue(1, F.MullionWidthCode);
        const Extended a = Pt_Angle(P1.X, P1.Y, P2.X, P2.Y);
        // Half the mullion plus the clearance, such as 4500 / 2 + 500 = 2750. m1 lies back from P1
        // and m2 onward from P2, so both stand outside the opening.
        const Extended r = wm / 2 + F.MullionClearance;
        const TPoint2D m1{static_cast<double>(P1.X + r * std::cos(a + cPi)), static_cast<double>(P1.Y + r * std::sin(a + cPi))};
        const TPoint2D m2{static_cast<double>(P2.X + r * std::cos(a)), static_cast<double>(P2.Y + r * std::sin(a))};
        // Mullions end at the lintel and sill heights where those were placed, else at the wall's
        // own head and foot. The top counts from FloorHi, the bottom from FloorLo.
        const Double topOfs = lintel ? top + F.LintelClearance - Building.LevelHeight(w.FloorHi) : w.Z2;
        Double bottomOfs = sill ? bottom - F.SillClearance - lowBase : w.Z1;
        if (bottom < wallBottom) bottomOfs = wallBottom - lowBase;
        // MullionOn says only that at least one side has room, so each side is tested again by its
        // own gap.
        if (GreaterEps(Pt_Dist(w.P1.X, w.P1.Y, P1.X, P1.Y), limits.Mullion, kEps))
            PlaceOpeningMember(Building, 3, 0, WallIndex, owner, m1, m1, w.FloorLo, w.FloorHi, topOfs, bottomOfs, 0,
                               F.MullionMaterial, F.MullionWidthCode, F.MullionDepthCode, 0, 0, 255);
        if (GreaterEps(Pt_Dist(w.P2.X, w.P2.Y, P2.X, P2.Y), limits.Mullion, kEps))
            PlaceOpeningMember(Building, 3, 0, WallIndex, owner, m2, m2, w.FloorLo, w.FloorHi, topOfs, bottomOfs, 0,
                               F.MullionMaterial, F.MullionWidthCode, F.MullionDepthCode, 0, 0, 255);
    }
    return true;
}

int32_t RemoveBracesCutByOpenings(BuildingModel& Building, Integer WallIndex) {
    TWallRec& w = Building.Walls[WallIndex];
    auto& t = Building.Hagara;
    Cardinal cleared = 0;
    const int32_t before = t.Count();
    // Records for which the callback returns false are dropped, so a brace's pattern bits are
    // gathered here while it can still be read.
    t.Pack([&](int32_t i) {
        const THagaraRec& h = t[i];
        if (h.FrameKind != kFrameSujikai || h.WallID != w.ID || !BraceCrossesAnOpening(Building, h)) return true;
        // Its pattern bit: from which end of the wall it rises, on which face.
        const bool fromEnd = Pt_Dist(h.P1.X, h.P1.Y, w.P2.X, w.P2.Y) < Pt_Dist(h.P1.X, h.P1.Y, w.P1.X, w.P1.Y);
        const TPoint2D& end = fromEnd ? w.P2 : w.P1;
        // Cross product of the wall's direction and the offset to the brace's start; positive lies
        // left of P1 to P2. For a wall from (0, 0) to (100, 0) and a start at (0, 5) it is 500,
        // which clears 0x2000.
        const double side = (w.P2.X - w.P1.X) * (h.P1.Y - end.Y) - (w.P2.Y - w.P1.Y) * (h.P1.X - end.X);
        const Cardinal right = fromEnd ? 0x1000 : 0x800, left = fromEnd ? 0x4000 : 0x2000;
        // A brace on the centre line could be either face's.
        cleared |= side > 0 ? left : side < 0 ? right : (left | right);
        return false;
    });
    const int32_t gone = before - t.Count();
    // A wall that loses no brace keeps its flags untouched.
    if (gone > 0) {
        t.SetCapacity(t.Count());
        w.Flags = w.Flags & ~cleared;
    }
    return gone;
}
