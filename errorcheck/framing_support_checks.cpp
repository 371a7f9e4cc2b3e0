/*
 * Checks that braces, studs, columns, partition walls and stud receivers meet something that
 * carries them, and that brace spans, splice studs and framing widths keep to their limits.
 * Framing and wall records hold heights relative to a floor level, so the support checks add that
 * level, skip a record whose level cannot be found, and then compare absolute heights and plan
 * outlines within cCheckEps. The checks share small outline and comparison helpers but hold no
 * state of their own between runs. The last function registers them as search steps, one of them
 * twice with different mode flags.
 */
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "core/shapes/polygon_measures.h"
#include "errorcheck/check_support.h"
#include "errorcheck/error_kinds.h"
#include "errorcheck/error_search.h"
#include "errorcheck/member_checks.h"
#include "geometry/face_list.h"
#include "geometry/point_lists.h"
#include "geometry/segment_list.h"
#include "geometry/tolerance.h"
#include "model/access/member_type_codes.h"
#include "model/outlines/member_outlines.h"
#include "model/picking/table_pickers.h"
#include "model/tables/building_model.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"

namespace {

using TRing = std::array<TPoint2D, 5>;

// Added to a framing record's ID in error entries. CheckSpliceStuds also adds it to a table index
// to mark a slot as holding a stud, so row 7 becomes 12000007.
constexpr Integer cHagaraBase = 12000000;
// The same for walls. It must stay above cHagaraBase plus the largest framing index, because
// CheckSpliceStuds tells walls from studs by this bound alone.
constexpr Integer cWallBase = 19000000;
constexpr double cSpliceStudWidth = 4500;

// Framing kinds of the wall framing table.
constexpr Byte cStud = 0, cLintel = 1, cWindowSill = 2, cMullion = 3, cLowerReceiver = 4, cGableStud = 5,
               cBrace = 7, cUpperReceiver = 8;

Integer IdAt(const TStringList& L, int i) { return static_cast<Integer>(L.Objects(i)); }
// These three fix the tolerance at cCheckEps, so the comparisons below agree on when two heights
// or lengths are the same.
bool Less(double A, double B) { return LessEps(A, B, cCheckEps); }
bool AtMost(double A, double B) { return LessEqEps(A, B, cCheckEps); }
bool Equal(double A, double B) { return EqualEps(A, B, cCheckEps); }

TRing Footprint(const TPoint2D& P, double W, double D, double Angle) {
    TRing r{};
    PointMemberOutline(P, std::span<TPoint2D>(r), W, D, Angle);
    return r;
}
TRing Footprint(const TBuzaiInfoRec& M) { return Footprint(M.P1, M.W, M.H, M.Angle); }
// Passes 0 for both cut angles, so the outline ends square whatever end cuts the member has.
TRing SquareOutline(const TPoint2D& P1, const TPoint2D& P2, double W) {
    TRing r{};
    MemberOutline(P1, P2, W, std::span<TPoint2D>(r), 0, 0);
    return r;
}

// Members that cannot be read are left out, so an index into the result need not match the index
// in L.
std::vector<TBuzaiInfoRec> ReadMembers(const BuildingModel& Building, const TStringList& L) {
    std::vector<TBuzaiInfoRec> r;
    TBuzaiInfoRec M{};
    for (int i = 0; i < L.Count(); ++i)
        if (ReadMember(Building, IdAt(L, i), M)) r.push_back(M);
    return r;
}

// On the face from A to B: no perpendicular distance, along it from 0 to its
// length, ends included.
bool OnFace(const TPoint2D& P, const TPoint2D& A, const TPoint2D& B) {
    // before is minus the distance from A and after is the distance past B. On a face 105 long, a
    // point at 30 gives -30 and -75 and passes, while one at 120 gives after = 15 and fails.
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(A.X, A.Y, B.X, B.Y, P.X, P.Y, side, before, after)) return false;
    return IsZeroEps(side) && AtMost(before, 0) && AtMost(after, 0);
}
bool OnAnyFace(const TPoint2D& P, const TRing& R) {
    // The ring's fifth point repeats the first, so four steps cover the four faces.
    for (size_t k = 0; k < 4; ++k)
        if (OnFace(P, R[k], R[k + 1])) return true;
    return false;
}

// Within half the member's width of its centre line and between its ends.
bool OnMember(const TPoint2D& P, const TBuzaiInfoRec& H) {
    double side = 0, before = 0, after = 0;
    if (!Pt_LineRelPos(H.P1.X, H.P1.Y, H.P2.X, H.P2.Y, P.X, P.Y, side, before, after)) return false;
    // The width test is strict, so a point on the member's side face does not count, while a point
    // level with one of its ends does.
    return Less(std::fabs(side), H.W / 2) && AtMost(before, 0) && AtMost(after, 0);
}

void Report(const TErrorCheckArgs& A, Integer Kind, Byte Floor, Integer Member, double Value, const TPoint2D& P) {
    ReportError(A.Errors, Kind, Floor, Member, Value, P);
}

// A floor panel reduced to what the support tests need. Z is the underside relative to Floor's
// level, and Z plus Thickness is the upper face.
struct TPanel {
    Byte Floor = 0;
    double Z = 0, Thickness = 0;
    std::vector<TPoint2D> Ring;
};

// Takes the whole table without filtering, so callers must look up the panel's level themselves
// and handle a failure.
std::vector<TPanel> FloorPanels(const BuildingModel& Building) {
    std::vector<TPanel> r;
    const auto& t = Building.Floors;
    for (int32_t i = 1; i <= t.Count(); ++i) {
        const TFlplRec f = t[i];
        TPanel p;
        p.Floor = f.Floor;
        p.Z = f.Z;
        p.Thickness = f.Thickness;
        p.Ring = ClosedFloorPanelRing(t.Par(i));
        r.push_back(std::move(p));
    }
    return r;
}

bool InsideRing(const TPoint2D& P, const std::vector<TPoint2D>& Ring) {
    // A closed ring needs at least four points, a triangle with its first corner repeated. The
    // repeated corner is left out of the count passed on, and no result but 3 is taken as inside.
    return Ring.size() >= 4 && Poly_PointInside(P, Ring.data(), int32_t(Ring.size() - 1)) == 3;
}

}  // namespace

// Gives the depth H of the first listed horizontal whose underside rests on the column's head and
// whose centre line passes over the column, or 0 if there is none. With two such members the list
// order decides.
double DepthOfMemberOnColumn(const BuildingModel& Building, const TBuzaiInfoRec& C, const TStringList& Horizontals) {
    TBuzaiInfoRec H{};
    for (int i = 0; i < Horizontals.Count(); ++i) {
        if (!ReadMember(Building, IdAt(Horizontals, i), H)) continue;
        double side = 0, before = 0, after = 0;
        if (!Pt_LineRelPos(H.P1.X, H.P1.Y, H.P2.X, H.P2.Y, C.P1.X, C.P1.Y, side, before, after)) continue;
        // Strictly between the ends: along the line above 0 and below its length.
        if (!Less(before, 0) || !Less(after, 0) || !Less(std::fabs(side), H.W / 2)) continue;
        // The column's head height is compared with the member's underside at its start.
        if (Equal(C.ZTopE, H.ZBotS)) return H.H;
    }
    return 0;
}

// Handles braces when ModeFlag is 0 and studs otherwise. For each framing record four "missing"
// flags are set up first, then cleared as columns, horizontals, panels or receivers turn up, and
// what is still set at the end is reported.
void CheckFramingSupports(const TErrorCheckArgs& A) {
    const bool brace = A.ModeFlag == 0;
    BeginErrorCheck(A, brace ? "筋違い端部に柱なし、筋違い上下横架材なし" : "間柱上下横架材も床もなし");
    const bool on146 = A.Env.GetEnv(cErrorKindStudFootNoSupport).Enabled,
               on147 = A.Env.GetEnv(cErrorKindStudHeadNoSupport).Enabled;
    const bool on51 = A.Env.GetEnv(cErrorKindBraceEndNoColumn).Enabled,
               on52 = A.Env.GetEnv(cErrorKindBraceNoHorizontal).Enabled;
    TStringList columnList, horizontalList;
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindColumn}, columnList);
    // Braces accept beams and sills; studs accept two more kinds of horizontal.
    if (brace)
        CollectMembersOfKinds(A.Building, TElementKindSet{kKindBeam, kKindSill}, horizontalList);
    else
        CollectMembersOfKinds(A.Building, TElementKindSet{kKindBeam, kKindMunagi, kKindMoya, kKindSill},
                              horizontalList);
    const std::vector<TBuzaiInfoRec> horizontals = ReadMembers(A.Building, horizontalList);
    std::vector<TBuzaiInfoRec> columns;
    std::vector<double> carried;  // the depth resting on each column's head
    if (brace) {
        columns = ReadMembers(A.Building, columnList);
        // carried runs parallel to columns, so it is built from the filtered vector and not from
        // columnList.
        for (const auto& c : columns) carried.push_back(DepthOfMemberOnColumn(A.Building, c, horizontalList));
    }
    // Panels can hold up a stud's foot but play no part for braces, so the brace run leaves this
    // empty.
    const std::vector<TPanel> panels = brace ? std::vector<TPanel>{} : FloorPanels(A.Building);
    auto& table = A.Building.Hagara;
    auto& walls = A.Building.Walls;
    for (int32_t i = 1; i <= table.Count(); ++i) {
        const THagaraRec F = table[i];
        // The conditional spans the whole test: the brace run skips what is not a brace, the stud
        // run what is neither stud nor gable stud.
        if (brace ? F.FrameKind != cBrace : F.FrameKind != cStud && F.FrameKind != cGableStud) continue;
        double lo = 0, hi = 0;
        if (!LevelHeightOf(A.Building, F.FloorLo, lo) || !LevelHeightOf(A.Building, F.FloorHi, hi)) continue;
        // Z1 counts from the lower floor's level and Z2 from the upper one's. With levels 500 and
        // 3400, Z1 = 100 and Z2 = -200 give 600 and 3200.
        const double bottom = F.Z1 + lo, top = F.Z2 + hi;
        const TPoint2D p1 = F.P1, p2 = F.P2;
        bool noColumnLow = true, noColumnHigh = true, noMemberLow = true, noMemberHigh = true;
        if (!brace) {
            // A stud's end is judged only for an enabled kind, wall or not.
            noMemberLow = on146;
            noMemberHigh = on147;
            // The wall's type or the stud's SubKind can waive an end: a hanging wall asks for
            // nothing below, a waist or balcony wall for nothing above. Without a valid wall index
            // both ends keep their setting.
            if (const Integer w = FindWallIndexByID(A.Building, F.WallID); w > 0 && w <= walls.Count()) {
                const Byte kind = walls[w].WallType, pos = F.SubKind;
                noMemberLow = noMemberLow && kind != kWallHanging && pos != 1 && pos != 5;
                noMemberHigh = noMemberHigh && kind != kWallWaist && kind != kWallBalcony && kind != kWallGable && pos != 2 && pos != kWallGable;
            }
        }
        for (size_t c = 0; brace && c < columns.size(); ++c) {
            const TBuzaiInfoRec& C = columns[c];
            // A brace may end beside the member lying on the column, so that depth extends the
            // column upwards. A column top at 2800 under a member 120 deep reaches 2920, and a
            // brace top at 2900 still finds it.
            const double head = C.ZTopE + carried[c];
            int n = 0;
            // Bit 1 means the column's height range takes in the brace's lower end, bit 2 its
            // upper end. Where one column stops and the next starts at 2920, a lower end at 2920
            // belongs to the upper column and an upper end at 2920 to the lower one.
            if (AtMost(C.ZTopS, bottom) && Less(bottom, head)) n |= 1;
            if (Less(C.ZTopS, top) && AtMost(top, head)) n |= 2;
            if (n == 0) continue;
            const TRing ring = Footprint(C);
            // The end must lie on one of the column's faces; a point inside the footprint does not
            // pass.
            if ((n & 1) && noColumnLow && OnAnyFace(p1, ring)) noColumnLow = false;
            if ((n & 2) && noColumnHigh && OnAnyFace(p2, ring)) noColumnHigh = false;
            if (!noColumnLow && !noColumnHigh) break;
        }
        // A stud is tested at P1 for both its foot and its head; the brace branch replaces both
        // points.
        TPoint2D low = p1, high = p1;
        TRing studRing{};
        if (brace) {
            // The two angles are taken in opposite order, so the ends shift by half the Depth in
            // opposite directions along the brace's plan line.
            low = Pt_Polar(p1, Pt_Angle(p2.X, p2.Y, p1.X, p1.Y), F.Depth / 2);
            high = Pt_Polar(p2, Pt_Angle(p1.X, p1.Y, p2.X, p2.Y), F.Depth / 2);
        } else {
            studRing = Footprint(p1, F.Width, F.Depth, F.Angle);
            // A gable stud's head is not judged, so kind 147 is not entered for it.
            if (F.FrameKind == cGableStud) noMemberHigh = false;
        }
        for (const auto& H : horizontals) {
            if (noMemberLow && OnMember(low, H)) {
                // The direct case: the horizontal's upper face is at the lower end's height.
                bool held = Equal(H.ZTopS, bottom);
                // A stud may also stand on a panel that lies on this horizontal, so panels are
                // searched when the direct test fails.
                for (size_t k = 0; !held && !brace && k < panels.size(); ++k) {
                    const TPanel& P = panels[k];
                    double level = 0;
                    if (!LevelHeightOf(A.Building, P.Floor, level)) continue;
                    const double floor = P.Z + level;
                    bool inside = InsideRing(low, P.Ring);
                    // One corner of the stud's footprint inside the panel is enough, which covers
                    // a stud whose centre falls outside the panel's outline.
                    for (size_t c = 0; !inside && c < 4; ++c) inside = InsideRing(studRing[c], P.Ring);
                    // Member, panel and stud must stack without gaps: with the member's top at 500
                    // and a panel 24 thick, the panel's underside must be at 500 and the stud's
                    // foot at 524.
                    held = inside && Equal(H.ZTopS, floor) && Equal(bottom, floor + P.Thickness);
                }
                if (held) noMemberLow = false;
            }
            if (noMemberHigh && OnMember(high, H) && Equal(H.ZBotS, top)) noMemberHigh = false;
        }
        // Last chance for a stud: a receiver of the same wall can hold an end that met no
        // horizontal.
        if (!brace && (noMemberLow || noMemberHigh)) {
            for (int32_t j = 1; j <= table.Count(); ++j) {
                const THagaraRec G = table[j];
                if (G.WallID != F.WallID) continue;
                double gLo = 0, gHi = 0;
                if (!LevelHeightOf(A.Building, G.FloorLo, gLo) || !LevelHeightOf(A.Building, G.FloorHi, gHi)) continue;
                if (noMemberLow && G.FrameKind == cLowerReceiver) {
                    // The stud's point must fall inside the receiver's outline, and its foot must
                    // be at the height the receiver's Z1 gives on its lower floor.
                    const TRing r = SquareOutline(G.P1, G.P2, G.Width);
                    if (Poly_PointInside(low, r.data(), 4) == 3 && Equal(bottom, G.Z1 + gLo)) noMemberLow = false;
                }
                if (noMemberHigh && G.FrameKind == cUpperReceiver) {
                    const TRing r = SquareOutline(G.P1, G.P2, G.Width);
                    if (Poly_PointInside(high, r.data(), 4) == 3 && Equal(top, gHi + G.Z1 - G.Depth))
                        noMemberHigh = false;
                }
            }
        }
        const Integer id = F.ID + cHagaraBase;
        if (brace) {
            // Only the enabled one of the two kinds is entered.
            if (on51 && noColumnLow) Report(A, 51, F.FloorLo, id, F.Z1, p1);
            if (on51 && noColumnHigh) Report(A, 51, F.FloorLo, id, F.Z1, p2);
            if (on52 && noMemberLow) Report(A, 52, F.FloorLo, id, F.Z1, p1);
            if (on52 && noMemberHigh) Report(A, 52, F.FloorLo, id, F.Z1, p2);
        } else {
            // No test of on146 or on147 is needed here, since the flags started out false for a
            // disabled kind.
            if (noMemberLow) Report(A, 146, F.FloorLo, id, F.Z1, p1);
            // The entry names the lower floor, so the head's height is given from that level. With
            // lo = 500 and top = 3200 the value is 2700, where Z2 would count from the upper
            // floor.
            if (noMemberHigh) Report(A, 147, F.FloorLo, id, top - lo, p2);
        }
    }
}

// Measures a brace between the centres of the columns at its ends, not between the column faces
// where it stops, and reports it from two grid modules upwards.
void CheckBraceSpan(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "筋違い１間以上");
    TStringList columnList;
    CollectMembersOfKinds(A.Building, TElementKindSet{kKindColumn}, columnList);
    const std::vector<TBuzaiInfoRec> columns = ReadMembers(A.Building, columnList);
    const double module = GridModule(A.Building);
    const auto& table = A.Building.Hagara;
    for (int32_t i = 1; i <= table.Count(); ++i) {
        const THagaraRec F = table[i];
        if (F.FrameKind != cBrace) continue;
        double lo = 0, hi = 0;
        if (!LevelHeightOf(A.Building, F.FloorLo, lo) || !LevelHeightOf(A.Building, F.FloorHi, hi)) continue;
        const double bottom = F.Z1 + lo, top = F.Z2 + hi;
        const TPoint2D p1 = F.P1, p2 = F.P2;
        // An end that finds no column keeps its own point, so the brace is still measured.
        TPoint2D low = p1, high = p2;
        bool lowFound = false, highFound = false;
        for (const auto& C : columns) {
            int n = 0;
            // The same height bits as in CheckFramingSupports, but the column's own top is the
            // limit here, without the depth of a member lying on it.
            if (AtMost(C.ZTopS, bottom) && Less(bottom, C.ZTopE)) n |= 1;
            if (Less(C.ZTopS, top) && AtMost(top, C.ZTopE)) n |= 2;
            if (n == 0) continue;
            const TRing ring = Footprint(C);
            const TPoint2D at = C.P1, end = C.P2;
            if ((n & 1) && !lowFound && OnAnyFace(p1, ring)) {
                // The column's centre is projected onto the brace's line so that an offset column
                // does not lengthen the span.
                low = Pt_ProjectOnLine(p1, p2, at);
                lowFound = true;
            }
            if ((n & 2) && !highFound && OnAnyFace(p2, ring)) {
                // The upper end uses the column's P2, its lower end P1.
                high = Pt_ProjectOnLine(p1, p2, end);
                highFound = true;
            }
            if (lowFound && highFound) break;
        }
        // Exactly two modules is already reported. With a module of 910, a brace from 52.5 to
        // 1767.5 is 1715 long, but its column centres at 0 and 1820 give 1820, which is entered.
        if (AtMost(2 * module, Pt_Dist(low.X, low.Y, high.X, high.Y)))
            Report(A, 57, F.FloorLo, F.ID + cHagaraBase, F.Z1, Pt_Mid(p1, p2));
    }
}

// Looks for a column whose head is at C's foot and whose P1 lies within C's footprint, the border
// included.
bool IsColumnFootOnColumn(const BuildingModel& Building, const TStringList& ColumnSideList, const TBuzaiInfoRec& C) {
    const TRing ring = Footprint(C);
    TBuzaiInfoRec D{};
    for (int i = 0; i < ColumnSideList.Count(); ++i) {
        if (!ReadMember(Building, IdAt(ColumnSideList, i), D)) continue;
        if (Equal(D.ZTopE, C.ZTopS) && Poly_PointInside(D.P1, ring.data(), 4) != 0) return true;
    }
    return false;
}

// Tests the foot and head of the columns in ColumnSideList against the horizontals in SideList.
// The two ends are judged separately, so one column can give two errors.
void CheckColumnSupport(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "柱材上下に横架材なし");
    const bool on148 = A.Env.GetEnv(cErrorKindColumnFootNoHorizontal).Enabled,
               on149 = A.Env.GetEnv(cErrorKindColumnHeadNoHorizontal).Enabled;
    const std::vector<TBuzaiInfoRec> sides = ReadMembers(A.Building, A.SideList);
    // Kept parallel to sides, so index i names the same member in both.
    std::vector<TRing> outlines;
    for (const auto& M : sides) outlines.push_back(SquareOutline(M.P1, M.P2, M.W));
    // A foot needs a member's upper face at its height, a head needs a member's underside.
    auto supported = [&](const TPoint2D& P, double H, bool Foot) {
        for (size_t i = 0; i < sides.size(); ++i) {
            const TBuzaiInfoRec& M = sides[i];
            if (Poly_PointInside(P, outlines[i].data(), 4) == 0) continue;
            // The face height is taken at the point's projection on the centre line, which lets
            // sloping members count. A top rising from 3000 to 3400 over 4000 is 3100 at 1000 from
            // its start.
            const TPoint2D f = Pt_ProjectOnLine(M.P1, M.P2, P);
            const double r = Foot ? InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZTopS, M.P2.X, M.P2.Y, M.ZTopE, f.X, f.Y)
                                  : InterpolateAlongSegment(M.P1.X, M.P1.Y, M.ZBotS, M.P2.X, M.P2.Y, M.ZBotE, f.X, f.Y);
            if (Equal(r, H)) return true;
        }
        return false;
    };
    TBuzaiInfoRec C{};
    for (int i = 0; i < A.ColumnSideList.Count(); ++i) {
        if (!ReadMember(A.Building, IdAt(A.ColumnSideList, i), C)) continue;
        double level = 0;
        if (!LevelHeightOf(A.Building, C.FloorS, level)) continue;
        const Byte type = C.SubType;
        // PostByte1 or SubType 9 waives the foot. The searches over columns and members come last
        // because && stops at the first test that fails.
        if (on148 && C.PostByte1 == 0 && type != 9 && !IsColumnFootOnColumn(A.Building, A.ColumnSideList, C) &&
            !supported(C.P1, C.ZTopS, true))
            Report(A, 148, C.FloorS, C.OfsID, C.ZTopS - level, C.P1);
        // The entry records the start floor, so its duplicate test does too:
        // a rerun cannot enter the same head twice.
        if (on149 && C.PostByte2 == 0 && type != 2 && type != 3 && type != 10 && type != 11 &&
            !supported(C.P2, C.ZTopE, false))
            Report(A, 149, C.FloorS, C.OfsID, C.ZTopE - level, C.P2);
    }
}

// Checks that the centre line of a wall is covered over its full length, below by what its bottom
// stands on and above by what its top meets.
void CheckPartitionSupport(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "上下間仕切りに横架材が無い");
    TStringList list;
    CollectMembersOfKinds(
        A.Building, TElementKindSet{kKindColumn, kKindBeam, kKindTuka, kKindMunagi, kKindMoya, kKindSill, kKindSleeper},
        list);
    // A member as a plan outline with one bottom and one top height, so uprights and horizontals
    // can be compared with a wall in the same way.
    struct TPiece {
        TRing Ring;
        double Bottom, Top;
    };
    std::vector<TPiece> pieces;
    for (const auto& M : ReadMembers(A.Building, list)) {
        const Byte kind = GetMemberKind(A.Building, M.OfsID);
        // In an upright ZTopS is the foot and ZTopE the head. In a horizontal the start's
        // underside and upper face are the two heights.
        if (kind == kKindColumn || kind == kKindHokyoColumn || kind == kKindTuka)
            pieces.push_back({Footprint(M), M.ZTopS, M.ZTopE});
        else
            pieces.push_back({SquareOutline(M.P1, M.P2, M.W), M.ZBotS, M.ZTopS});
    }
    auto& walls = A.Building.Walls;
    for (int32_t i = 1; i <= walls.Count(); ++i) {
        const TWallRec W = walls[i];
        double lo = 0, hi = 0;
        if (!LevelHeightOf(A.Building, W.FloorLo, lo) || !LevelHeightOf(A.Building, W.FloorHi, hi)) continue;
        const TPoint2D p1 = W.P1, p2 = W.P2;
        const TRing outline = SquareOutline(p1, p2, W.Thickness);
        const double top = hi + W.Z2, bottom = lo + W.Z1;
        TList_Face3D above, below;
        for (const auto& P : pieces) {
            if (Poly_OverlapSingle(P.Ring.data(), 5, outline.data(), 5) == 0) continue;
            TList_Point2D ring;
            ring.AddPoints(P.Ring.data(), 5);
            // A piece goes above when its underside is at the wall's top, below when its upper
            // face is at the wall's bottom, and is dropped when neither height meets.
            if (Equal(P.Bottom, top)) above.AddPoints2D(ring, 0, 0);
            else if (Equal(P.Top, bottom)) below.AddPoints2D(ring, 0, 0);
        }
        // The parts of the centre line no footprint covers; a set without
        // footprints leaves the whole line.
        bool flagged = false;
        for (const TList_Face3D* set : {&below, &above}) {
            TList_Line3D line;
            line.AddSegment(p1.X, p1.Y, 0, p2.X, p2.Y, 0, 0);
            // Clipping takes out the covered stretches. On a wall 3640 long, a member under the
            // first 2730 leaves 910, and that remainder is enough to flag the wall.
            line.ClipByFaces(*set, true, true, false);
            line.RemoveZeroLength();
            if (line.Count() > 0) flagged = true;
        }
        // A gap below and a gap above give one entry for the wall, not two.
        if (flagged)
            ReportLineError(A.Building, W.ID + cWallBase, cErrorKindPartitionNoHorizontal, p1, p2, W.Z1, W.FloorLo,
                            A.Errors);
    }
}

// Looks for a horizontal's top or a floor panel's upper face directly at the underside of a lower
// stud receiver; one touching support is enough.
void CheckStudReceiverSupport(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "間柱受材(下)下端に横架材・床なし");
    try {
        TStringList memberList;
        CollectMembersOfKinds(A.Building, TElementKindSet{kKindBeam, kKindSill, kKindSleeper}, memberList);
        const std::vector<TBuzaiInfoRec> members = ReadMembers(A.Building, memberList);
        const std::vector<TPanel> panels = FloorPanels(A.Building);
        auto& table = A.Building.Hagara;
        for (int32_t i = 1; i <= table.Count(); ++i) {
            const THagaraRec h = table[i];
            if (h.FrameKind != cLowerReceiver) continue;
            double lo = 0, hi = 0;
            if (!LevelHeightOf(A.Building, h.FloorLo, lo) || !LevelHeightOf(A.Building, h.FloorHi, hi)) continue;
            const TRing ring = SquareOutline(h.P1, h.P2, h.Width);
            // The receiver's underside, taken from its upper height: with hi = 3000, Z2 = -2400
            // and Depth = 45 it lies at 555.
            const double z = hi + h.Z2 - h.Depth;
            bool held = false;
            for (const auto& M : members) {
                const TRing m = SquareOutline(M.P1, M.P2, M.W);
                // Overlap of the outlines is enough, so the receiver need not lie wholly on the
                // member.
                if (Equal(M.ZTopE, z) && Poly_Overlap(m.data(), 5, ring.data(), 5) != 0) {
                    held = true;
                    break;
                }
            }
            for (size_t k = 0; !held && k < panels.size(); ++k) {
                const TPanel& P = panels[k];
                double level = 0;
                // A ring of fewer than four points encloses no area and cannot hold the receiver.
                if (!LevelHeightOf(A.Building, P.Floor, level) || P.Ring.size() < 4) continue;
                held = Equal(level + P.Z + P.Thickness, z) &&
                       Poly_Overlap(P.Ring.data(), int32_t(P.Ring.size()), ring.data(), 5) != 0;
            }
            // z is absolute, so lo is taken off to give the height on the floor named in the
            // entry.
            if (!held) Report(A, 158, h.FloorLo, h.ID + cHagaraBase, z - lo, Pt_Mid(h.P1, h.P2));
        }
    } catch (const EAssertionFailed&) {
        // A member the look-up cannot resolve ends the check quietly; what
        // was entered stays.
    }
}

// Works in three passes: note which wall meets each wall end, replace that note by a stud standing
// at the seam, then report seams still without a stud and studs of the wrong width.
void CheckSpliceStuds(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "継手間柱未入力・サイズ");
    const bool on142 = A.Env.GetEnv(cErrorKindWallSeamNoSpliceStud).Enabled,
               on143 = A.Env.GetEnv(cErrorKindSpliceStudSize).Enabled;
    auto& walls = A.Building.Walls;
    auto& framing = A.Building.Hagara;
    const int32_t n = walls.Count();
    // One pair per wall, for its P1 and P2 ends, with index 0 unused because the tables count from
    // 1. A slot is -1 for a free end, a wall index plus cWallBase, or a framing index plus
    // cHagaraBase.
    std::vector<std::array<Integer, 2>> slots(size_t(n) + 1, {-1, -1});
    for (int32_t v = 1; v <= n; ++v) {
        const TWallRec V = walls[v];
        for (int32_t w = 1; w <= n; ++w) {
            if (w == v) continue;
            const TWallRec W = walls[w];
            // Walls meet only if they start on the same floor, even where their end points
            // coincide in plan.
            if (W.FloorLo != V.FloorLo) continue;
            if (Pt_Near(V.P1, W.P1) || Pt_Near(V.P1, W.P2)) slots[size_t(v)][0] = w + cWallBase;
            if (Pt_Near(V.P2, W.P1) || Pt_Near(V.P2, W.P2)) slots[size_t(v)][1] = w + cWallBase;
            if (slots[size_t(v)][0] != -1 && slots[size_t(v)][1] != -1) break;
        }
    }
    auto isWall = [](Integer s) { return s >= cWallBase; };
    for (int32_t v = 1; v <= n; ++v) {
        auto& s = slots[size_t(v)];
        if (s[0] == -1 && s[1] == -1) continue;
        const TWallRec V = walls[v];
        for (int32_t h = 1; h <= framing.Count(); ++h) {
            const THagaraRec H = framing[h];
            // Just the wall's own studs and gable studs can settle its seams.
            if (H.WallID != V.ID || (H.FrameKind != cStud && H.FrameKind != cGableStud)) continue;
            double side = 0, before = 0, after = 0;
            if (!Pt_LineRelPos(V.P1.X, V.P1.Y, V.P2.X, V.P2.Y, H.P1.X, H.P1.Y, side, before, after)) continue;
            // before = -a and after = a - L.
            for (int e = 0; e < 2; ++e) {
                // A zero before puts the stud at the wall's P1, a zero after at P2. The slot must
                // still name a wall, so the first stud found at an end keeps it.
                if (!IsZeroEps(e == 0 ? before : after) || !isWall(s[size_t(e)])) continue;
                // The neighbour's index must be read out before the stud overwrites the slot.
                const Integer t = s[size_t(e)] - cWallBase;
                s[size_t(e)] = h + cHagaraBase;
                if (t >= 1 && t <= n) {
                    // The stud settles the neighbour's side of the seam too. If walls 2 and 3 meet
                    // and stud row 7 stands at wall 2's end, the slots 19000003 and 19000002 both
                    // become 12000007.
                    auto& ts = slots[size_t(t)];
                    if (ts[0] == v + cWallBase) ts[0] = h + cHagaraBase;
                    else ts[1] = h + cHagaraBase;
                }
            }
        }
    }
    for (int32_t v = 1; v <= n; ++v) {
        const TWallRec V = walls[v];
        for (int e = 0; e < 2; ++e) {
            const Integer s = slots[size_t(v)][size_t(e)];
            if (s == -1) continue;
            if (!isWall(s)) {
                // The slot holds a table index, so it leads straight to the row; the entry below
                // uses the record's ID instead.
                const THagaraRec H = framing[s - cHagaraBase];
                if (on143 && !Equal(cSpliceStudWidth, H.Width))
                    Report(A, 143, H.FloorLo, H.ID + cHagaraBase, H.Z1, H.P1);
            } else if (on142) {
                // The seam is entered at this wall's own end point, so the two walls of an open
                // seam are judged one after the other.
                Report(A, 142, V.FloorLo, V.ID + cWallBase, V.Z1, e == 0 ? V.P1 : V.P2);
            }
        }
    }
}

// Compares the framing size measured across the wall with the wall's thickness; equality within
// the tolerance is required, so both thinner and thicker pieces are entered.
void CheckFramingWidth(const TErrorCheckArgs& A) {
    BeginErrorCheck(A, "間柱・窓台・まぐさ・方立ての幅が壁厚と違う");
    auto& walls = A.Building.Walls;
    auto& table = A.Building.Hagara;
    for (int32_t i = 1; i <= table.Count(); ++i) {
        const THagaraRec h = table[i];
        const Byte k = h.FrameKind;
        if (k != cStud && k != cLintel && k != cWindowSill && k != cMullion && k != cGableStud) continue;
        const Integer w = FindWallIndexByID(A.Building, h.WallID);
        // Without a valid wall there is no thickness to compare with, so the record is skipped.
        if (w <= 0 || w > walls.Count()) continue;
        // For lintels and window sills Width is the size across the wall, for studs and mullions
        // it is Depth. The same choice decides whether the entry uses the upper floor with Z2 or
        // the lower floor with Z1.
        const bool across = k == cLintel || k == cWindowSill;
        if (Equal(walls[w].Thickness, across ? h.Width : h.Depth)) continue;
        Report(A, 159, across ? h.FloorHi : h.FloorLo, h.ID + cHagaraBase, across ? h.Z2 : h.Z1, Pt_Mid(h.P1, h.P2));
    }
}

// Appends the steps in the order the checks are listed here.
void DeclareFramingSupportSteps(TErrorSearchSteps& Steps) {
    // One check, two steps: brace ends (flag 0) and stud ends (flag 1).
    TErrorSearchStep braces = ErrorCheckStep("CheckFramingSupports", CheckFramingSupports,
                                             {cErrorKindBraceEndNoColumn, cErrorKindBraceNoHorizontal});
    // Both steps run the same function, so each gets its own Step name to tell them apart.
    braces.Step = "CheckBraceSupports";
    Steps.push_back(braces);
    TErrorSearchStep studs = ErrorCheckStep("CheckFramingSupports", CheckFramingSupports,
                                            {cErrorKindStudFootNoSupport, cErrorKindStudHeadNoSupport});
    studs.Step = "CheckStudSupports";
    // Must be set before the push; a step added without it would carry the brace flag and repeat
    // the brace run.
    studs.ModeFlag = 1;
    Steps.push_back(studs);
    Steps.push_back(ErrorCheckStep("CheckBraceSpan", CheckBraceSpan, {cErrorKindBraceSpan}));
    Steps.push_back(ErrorCheckStep("CheckColumnSupport", CheckColumnSupport,
                                   {cErrorKindColumnFootNoHorizontal, cErrorKindColumnHeadNoHorizontal}));
    Steps.push_back(ErrorCheckStep("CheckPartitionSupport", CheckPartitionSupport, {cErrorKindPartitionNoHorizontal}));
    Steps.push_back(
        ErrorCheckStep("CheckStudReceiverSupport", CheckStudReceiverSupport, {cErrorKindStudReceiverNoSupport}));
    Steps.push_back(ErrorCheckStep("CheckSpliceStuds", CheckSpliceStuds,
                                   {cErrorKindWallSeamNoSpliceStud, cErrorKindSpliceStudSize}));
    Steps.push_back(ErrorCheckStep("CheckFramingWidth", CheckFramingWidth, {cErrorKindFramingWidth}));
}
