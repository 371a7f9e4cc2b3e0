/*
 * Replaces the model's anchor bolts with a fresh set laid out along the sills that run parallel to
 * the X or Y axis. For each such sill a short-lived object sets a bolt near either end, adds one
 * beside the columns standing on it, drops those that fail the sill-end, damper or foundation
 * tests, and then fills in bolts at the anchor span. Damper and foundation outlines are laid out
 * once and shared by all sills, while columns and neighbouring sills are found through the model's
 * plan index. Distances come from gAnchorSettings, and the bolt's own data from a dialog.
 */
#include "editor/commands/auto_anchor_bolts.h"

#include <array>
#include <cmath>
#include <vector>

#include "commands/hardware/hardware_requests.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "editor/plan/editor_settings.h"
#include "geometry/box_grid.h"
#include "geometry/tolerance.h"
#include "model/access/member_type_codes.h"
#include "model/generation/braces_anchor_bolts.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/member_plan_index.h"

namespace {

constexpr double kEps = 1e-4;
constexpr double kProbe = 500;  // 5 mm
constexpr double kNear = 100;   // 1 mm

using TRing = std::array<TPoint2D, 5>;

// The outline of a line member with square ends.
TRing LineOutline(const TPoint2D& A, const TPoint2D& B, double W) {
    // The normal of A to B, scaled to half the width, gives the corners; the fifth point repeats
    // the first to close the ring. A (0,0), B (1000,0) and W 200 give nx 0 and ny 100, so the
    // corners run (0,-100), (1000,-100), (1000,100), (0,100). A zero length takes the normal (0,
    // W/2) instead of dividing by zero.
    const double len = Pt_Dist(A.X, A.Y, B.X, B.Y);
    const double nx = len > 0 ? -(B.Y - A.Y) / len * W / 2 : 0, ny = len > 0 ? (B.X - A.X) / len * W / 2 : W / 2;
    return {TPoint2D{A.X - nx, A.Y - ny}, TPoint2D{B.X - nx, B.Y - ny}, TPoint2D{B.X + nx, B.Y + ny},
            TPoint2D{A.X + nx, A.Y + ny}, TPoint2D{A.X - nx, A.Y - ny}};
}

TRing ColumnOutline(const TColmRec& C) {
    TRing r{};
    const TPoint2D pos = C.Pos;
    PointMemberOutline(pos, r, C.Width, C.Depth, C.Angle);
    return r;
}

// Any non-zero result counts here, whereas StrictlyInside takes only the result 3. The count is 4
// because the ring's fifth point is a repeat.
bool Inside(const TRing& R, const TPoint2D& P) { return Poly_PointInside(P, R.data(), 4) != 0; }
bool StrictlyInside(const TRing& R, const TPoint2D& P) { return Poly_PointInside(P, R.data(), 4) == 3; }

// Kinds without a case of their own follow the storey column switch.
bool ColumnKindOn(Byte Kind) {
    const TAnchorSettings& s = gAnchorSettings;
    switch (Kind) {
        case kColmTypeTooshi: return s.ThroughColumnCheck;
        case kColmTypeVeranda: return s.BalconyColumnCheck;
        case kColmTypeDokuritsu: return s.FreeColumnCheck;
        default: return s.StoreyColumnCheck;
    }
}

// Whether a point lies on one of the line pieces of a table (dampers,
// strip foundations), each as wide as its record: the pieces are laid out
// once for the whole run, and a point reads only those near it.
class TLinePieces {
public:
    // Outlines and grid boxes are added in step, one each per record, because Holds uses the
    // grid's numbers as indices into fOutlines. An early exit between the two calls would shift
    // every later piece.
    template <class Table>
    explicit TLinePieces(const Table& T) {
        for (int32_t i = 1; i <= T.Count(); ++i) {
            const auto r = T[i];
            fOutlines.push_back(LineOutline(r.Line.P1, r.Line.P2, r.Width));
            // The outline and a millimetre more, for the on-edge tolerance.
            const TPoint2D a = r.Line.P1, b = r.Line.P2;
            const double w = std::fabs(r.Width) / 2 + 100;
            fGrid.Add({std::min(a.X, b.X) - w, std::min(a.Y, b.Y) - w}, {std::max(a.X, b.X) + w, std::max(a.Y, b.Y) + w});
        }
        fGrid.Build();
    }
    // The grid only narrows the choice by box; the outline test decides. fNear is a buffer reused
    // between calls, so one object must not be queried from two threads at once.
    bool Holds(const TPoint2D& P) const {
        fGrid.QueryNear(P, 0, fNear);
        for (int32_t i : fNear)
            if (Inside(fOutlines[static_cast<size_t>(i)], P)) return true;
        return false;
    }

private:
    std::vector<TRing> fOutlines;
    TBoxGrid fGrid;
    mutable std::vector<int32_t> fNear;
};

// What every sill of one run looks things up in.
struct TAnchorRun {
    // The outlines are copies, so dampers or foundations changed after this point are not seen by
    // the run.
    explicit TAnchorRun(const BuildingModel& M) : Dampers(M.Dampers), Foundations(M.NunoKiso) {}
    TLinePieces Dampers, Foundations;
};

struct TDialogValues {
    int32_t Type = -1;
    double Washer = 0, Embed = 0;
    bool Hook = false;
};

// The bolts of one sill.
class TSillBolts {
public:
    TSillBolts(const BuildingModel& Building, const TAnchorRun& Run, const TSillRec& S, int32_t Index)
        : fBuilding(Building), fRun(Run), fIndex(Index) {
        fA = S.Line.P1;
        fB = S.Line.P2;
        fAlongY = std::fabs(fA.X - fB.X) < 10;
        // Along reads fAlongY, so the direction must be settled before this line.
        fForward = Along(fA) < Along(fB) - kEps;
        const double ax = fA.X, ay = fA.Y, bx = fB.X, by = fB.Y;
        fLo = {ax < bx ? ax : bx, ay < by ? ay : by};
        fHi = {ax < bx ? bx : ax, ay < by ? by : ay};
        fOutline = LineOutline(fA, fB, S.Width);
        fHalfWidth = std::fabs(S.Width) / 2;
        // Height that a column's foot must match, within kEps, to count as standing on this sill.
        fTop = fBuilding.LevelHeight(1) + S.Z;
    }

    std::vector<TPoint2D> Run() {
        const TAnchorSettings& s = gAnchorSettings;
        const double sign = fForward ? 1 : -1;
        const TPoint2D u = fAlongY ? TPoint2D{0, sign} : TPoint2D{sign, 0};
        // Three probes per end, 5 mm into the sill, 5 mm beyond it and the end itself, so that a
        // column or sill which merely abuts the end is still found.
        const std::array<TPoint2D, 3> startProbes{TPoint2D{fA.X + u.X * kProbe, fA.Y + u.Y * kProbe},
                                                  TPoint2D{fA.X - u.X * kProbe, fA.Y - u.Y * kProbe}, fA};
        const std::array<TPoint2D, 3> endProbes{TPoint2D{fB.X + u.X * kProbe, fB.Y + u.Y * kProbe},
                                                TPoint2D{fB.X - u.X * kProbe, fB.Y - u.Y * kProbe}, fB};
        const int32_t startColumn = EndColumn(startProbes), endColumn = EndColumn(endProbes);
        bool startJoint = false, endJoint = false;
        const TPoint2D startBase = BasePoint(startColumn, startProbes, fA, startJoint);
        const TPoint2D endBase = BasePoint(endColumn, endProbes, fB, endJoint);
        // Both bolts are measured inwards from their base, hence the opposite signs. With bases at
        // 0 and 400000 and a column distance of 20000, a forward sill gets 20000 and 380000.
        const double startBolt = Along(startBase) + sign * (startJoint ? s.SillEndDistance : s.ColumnDistance);
        const double endBolt = Along(endBase) - sign * (endJoint ? s.SillEndDistance : s.ColumnDistance);
        fBolts.push_back(OnRun(startBolt));
        fBolts.push_back(OnRun(endBolt));
        // Entries below this index are the two end bolts. The sill-end test that follows spares
        // them, since their distance was already chosen from the settings.
        const size_t ends = fBolts.size();
        ColumnBolts(startColumn, endColumn);
        // Column bolts too near a sill end go.
        RemoveIf([&](size_t i, const TPoint2D& p) {
            return i >= ends && (LessEps(Dist(p, fA), s.SillEndDistance, kEps) ||
                                 LessEps(Dist(p, fB), s.SillEndDistance, kEps));
        });
        RemoveIf([&](size_t, const TPoint2D& p) { return OnDamper(p); });
        if (s.FoundationCheck) RemoveIf([&](size_t, const TPoint2D& p) { return !OnFoundation(p); });
        const double d = std::fabs(endBolt - startBolt);
        // Nothing is filled in when the tests above removed every bolt. For end bolts at 20000 and
        // 380000 and a span of 150000, d is 360000 and n is 2, which adds 170000 and 320000.
        if (!fBolts.empty() && GreaterEqEps(d, s.AnchorSpan, kEps) && s.AnchorSpan > 0) {
            const double from = startBolt < endBolt ? startBolt : endBolt;
            const int32_t n = static_cast<int32_t>(std::trunc(d / s.AnchorSpan));
            for (int32_t k = 1; k <= n; ++k) fBolts.push_back(OnRun(from + k * s.AnchorSpan));
        }
        return fBolts;
    }

private:
    double Along(const TPoint2D& P) const { return fAlongY ? P.Y : P.X; }
    // The cross coordinate is the sill's lower one, so all bolts of a sill share one straight line
    // even if its ends differ slightly.
    TPoint2D OnRun(double T) const { return fAlongY ? TPoint2D{fLo.X, T} : TPoint2D{T, fLo.Y}; }
    static double Dist(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }

    bool StandsOnSill(const TColmRec& C) const {
        return EqualEps(fBuilding.LevelHeight(C.FloorLo) + C.Z1, fTop, kEps);
    }

    // The probes' box; a record of the plan index left out of it holds none.
    template <size_t N>
    static void ProbeBox(const std::array<TPoint2D, N>& Probes, TPoint2D& Lo, TPoint2D& Hi) {
        Lo = Hi = Probes[0];
        for (const TPoint2D& p : Probes) {
            Lo = {std::min(Lo.X, p.X), std::min(Lo.Y, p.Y)};
            Hi = {std::max(Hi.X, p.X), std::max(Hi.Y, p.Y)};
        }
    }

    // Returns the first column, in the order the index lists them, that stands on the sill and
    // holds a probe. Records count from 1, so 0 means none.
    template <size_t N>
    int32_t EndColumn(const std::array<TPoint2D, N>& Probes) const {
        const auto& t = fBuilding.Columns;
        TPoint2D lo, hi;
        ProbeBox(Probes, lo, hi);
        std::vector<int32_t> near;
        fBuilding.PlanIndex().Near(TPlanTable::Columns, lo, hi, near);
        for (int32_t i : near) {
            const TColmRec c = t[i];
            if (!StandsOnSill(c)) continue;
            const TRing r = ColumnOutline(c);
            for (const TPoint2D& p : Probes)
                if (Inside(r, p)) return i;
        }
        return 0;
    }

    template <size_t N>
    TPoint2D BasePoint(int32_t Column, const std::array<TPoint2D, N>& Probes, const TPoint2D& End, bool& Joint) const {
        Joint = false;
        // A column at the end takes precedence over any neighbouring sill, and the end is then not
        // a joint.
        if (Column > 0) return fBuilding.Columns[Column].Pos;
        const auto& t = fBuilding.Sills;
        TPoint2D lo, hi;
        ProbeBox(Probes, lo, hi);
        std::vector<int32_t> near;
        fBuilding.PlanIndex().Near(TPlanTable::Sills, lo, hi, near);
        for (int32_t i : near) {
            // The sill's own outline holds its end probes, so it would otherwise find itself.
            if (i == fIndex) continue;
            const TSillRec o = t[i];
            const TPoint2D a = o.Line.P1, b = o.Line.P2;
            const TRing r = LineOutline(a, b, o.Width);
            bool hit = false;
            for (const TPoint2D& p : Probes) hit = hit || Inside(r, p);
            if (!hit) continue;
            // A neighbour running the same way makes the end a joint, which switches the caller
            // from ColumnDistance to SillEndDistance. The first sill hit settles the result.
            const bool same = fAlongY ? std::fabs(a.X - b.X) < 10 : std::fabs(a.Y - b.Y) < 10;
            if (same) {
                Joint = true;
                return End;
            }
            // Across: the crossing of the centre lines unless it lies on the other sill.
            const double d = (fB.X - fA.X) * (b.Y - a.Y) - (fB.Y - fA.Y) * (b.X - a.X);
            // Parallel centre lines have no crossing, and d is the divisor below. For a sill (0,0)
            // to (10000,0) and another (9500,-3000) to (9500,3000), d is 60000000 and t1 is 0.95,
            // so x is (9500,0); that lies on the other sill, and End is returned.
            if (std::fabs(d) < 1e-9) return End;
            const double t1 = ((a.X - fA.X) * (b.Y - a.Y) - (a.Y - fA.Y) * (b.X - a.X)) / d;
            const TPoint2D x{fA.X + t1 * (fB.X - fA.X), fA.Y + t1 * (fB.Y - fA.Y)};
            const TPoint2D foot = Pt_ProjectOnLine(a, b, x);
            const bool onOther = Pt_OnSegment(foot, a, b);
            return onOther ? End : x;
        }
        return End;
    }

    void ColumnBolts(int32_t StartColumn, int32_t EndColumn) {
        const TAnchorSettings& s = gAnchorSettings;
        const auto& t = fBuilding.Columns;
        // The columns standing within the sill's outline.
        const double r = fHalfWidth + 100;
        std::vector<int32_t> near;
        fBuilding.PlanIndex().Near(TPlanTable::Columns, {fLo.X - r, fLo.Y - r}, {fHi.X + r, fHi.Y + r}, near);
        for (int32_t i : near) {
            // These two already have their bolts from the sill's ends.
            if (i == StartColumn || i == EndColumn) continue;
            const TColmRec c = t[i];
            const TPoint2D pos = c.Pos;
            if (!ColumnKindOn(c.ColmType) || !Inside(fOutline, pos) || !StandsOnSill(c)) continue;
            // A column gets at most one bolt, on the side of the higher coordinate by preference.
            // The sides swap if that place is on a damper, and the other side also serves when the
            // preferred one is off the sill.
            TPoint2D first = OnRun(Along(pos) + s.ColumnDistance), second = OnRun(Along(pos) - s.ColumnDistance);
            if (OnDamper(first)) std::swap(first, second);
            bool near = false;
            // A bolt already within 1 mm of either side serves this column too. With a distance of
            // 15000, a column at 90000 places 105000; the next at 120000 has 135000 and 105000 to
            // choose from, finds the latter taken and adds none.
            for (const TPoint2D& b : fBolts) near = near || Dist(b, first) < kNear || Dist(b, second) < kNear;
            if (near) continue;
            const auto between = [&](const TPoint2D& p) {
                return GreaterEps(Along(p), Along(fLo), kEps) && LessEps(Along(p), Along(fHi), kEps);
            };
            if (between(first)) fBolts.push_back(first);
            else if (between(second)) fBolts.push_back(second);
        }
    }

    bool OnDamper(const TPoint2D& P) const { return fRun.Dampers.Holds(P); }
    bool OnFoundation(const TPoint2D& P) const { return fRun.Foundations.Holds(P); }

    // Removal moves the last entry into the freed place.
    template <class Pred>
    void RemoveIf(Pred P) {
        // origin carries each bolt's index from before the pass, because callers test that index
        // and removal reorders the list. If entry 2 of four goes, entry 3 moves into its slot,
        // still reports 3, and is tested next because i does not advance.
        std::vector<size_t> origin(fBolts.size());
        for (size_t i = 0; i < origin.size(); ++i) origin[i] = i;
        for (size_t i = 0; i < fBolts.size();) {
            if (P(origin[i], fBolts[i])) {
                fBolts[i] = fBolts.back();
                origin[i] = origin.back();
                fBolts.pop_back();
                origin.pop_back();
            } else {
                ++i;
            }
        }
    }

    const BuildingModel& fBuilding;
    const TAnchorRun& fRun;
    int32_t fIndex;
    TPoint2D fA, fB, fLo, fHi;
    double fHalfWidth = 0;
    bool fAlongY = false, fForward = false;
    TRing fOutline{};
    double fTop = 0;
    std::vector<TPoint2D> fBolts;
};

// Counts columns starting on floor 1 of type 0, and of type 1 only while the storey column switch
// is on. A point on a column's edge does not count as inside.
bool InsideFirstStoreyColumn(const BuildingModel& Building, const TPoint2D& P) {
    const auto& t = Building.Columns;
    std::vector<int32_t> near;
    Building.PlanIndex().Near(TPlanTable::Columns, P, near);
    for (int32_t i : near) {
        const TColmRec c = t[i];
        if (c.FloorLo != 1) continue;
        if (c.ColmType != 0 && !(c.ColmType == 1 && gAnchorSettings.StoreyColumnCheck)) continue;
        if (StrictlyInside(ColumnOutline(c), P)) return true;
    }
    return false;
}

}  // namespace

bool AutoPlaceAnchorBolts(BuildingModel& Building) {
    double start = 0;
    TDialogValues v;
    // A refused dialog leaves before Clear, so the existing bolts survive.
    if (!HardwareRequests().AnchorBoltParams(Building, "アンカーボルト自動", false, false, true, start, v.Type, v.Washer,
                                             v.Embed, v.Hook))
        return false;
    BuildingModel& m = Building;
    // All earlier anchor bolts go, including any that were placed by hand.
    m.AnkBolts.Clear();
    const auto& sills = m.Sills;
    const TAnchorRun run(m);
    for (int32_t i = 1; i <= sills.Count(); ++i) {
        const TSillRec s = sills[i];
        const TPoint2D a = s.Line.P1, b = s.Line.P2;
        const int32_t angle = RadToDeg10(Pt_Angle(a.X, a.Y, b.X, b.Y));
        // The angle is in tenths of a degree, so 0, 900 and 1800 pass while 450 is skipped.
        // TSillBolts works along a single axis and relies on this.
        if (angle % 900 != 0) continue;
        // Run appends to the object's own list, so each object is used for one call. The list
        // comes back by value and outlives the temporary that made it.
        for (const TPoint2D& p : TSillBolts(m, run, s, i).Run()) {
            if (InsideFirstStoreyColumn(m, p)) continue;
            AddAnkBolt(m, s.ID, p, v.Type, v.Washer, v.Embed, v.Hook ? 1 : 0);
        }
    }
    return true;
}
