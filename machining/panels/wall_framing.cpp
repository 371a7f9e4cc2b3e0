// The machining of wall framing: which wall a piece belongs to, which way
// it runs, how far it is let into the members above and below, the brace
// and rail notches of studs, the stud seats of receivers, the end cuts of
// braces, head ties and copings, and the cut and stock lengths.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/settings/environment_globals.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "core/shapes/polygon_boolean.h"
#include "geometry/tolerance.h"
#include "machining/kako_build.h"
#include "model/tables/building_model.h"
#include "model/tables/element_records.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "platform/text_field.h"
#include "model/access/member_type_codes.h"

namespace {

constexpr double cHalfTurn = std::numbers::pi;
constexpr Cardinal cHeadLetIn = 2048, cFootLetIn = 4096;

// Exact comparison: equal plan points mark an upright piece, which has no direction to normalise.
bool Same(const TPoint2D& A, const TPoint2D& B) { return A.X == B.X && A.Y == B.Y; }
double Dist(const TPoint2D& A, const TPoint2D& B) { return Pt_Dist(A.X, A.Y, B.X, B.Y); }
double Dir(const TPoint2D& A, const TPoint2D& B) { return Pt_Angle(A.X, A.Y, B.X, B.Y); }

// Distance along A-B of the foot of P, with the signed side distance;
// false for a line of no length.
bool Along(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double& D, double& Side) {
    double before = 0, after = 0;
    if (!Pt_LineRelPos(A.X, A.Y, B.X, B.Y, P.X, P.Y, Side, before, after)) return false;
    D = -before;
    return true;
}

// Both ends count. The side distance is dropped, so a point far off the line passes too; the
// callers restrict themselves to pieces of one wall first.
bool WithinLength(const TPoint2D& A, const TPoint2D& B, const TPoint2D& P, double& D) {
    double side = 0;
    return Along(A, B, P, D, side) && GreaterEqEps(D, 0, 1e-4) && LessEqEps(D, Dist(A, B), 1e-4);
}

void SetNotch(TNotchItem& N, double AtHeight, double Slope, double Span, double Depth, Byte Side) {
    N.AtHeight = AtHeight;
    N.Slope = Slope;
    N.Span = Span;
    N.Depth = Depth;
    N.Side = Side;
}

}  // namespace

// Works in tenths of a degree; 45 degrees itself answers false and 225 true. Opposite directions
// thus get opposite answers, 0 true and 180 false, which lets callers use it as a reversal flag.
bool AngleOutside45To225(double Angle) {
    const int32_t a = RadToDeg10(Angle);
    return a < 450 || a >= 2250;
}

bool AngleIn135To315(double Angle) {
    const int32_t a = RadToDeg10(Angle);
    return a >= 1350 && a <= 3149;
}

// A and B are the two legs of the brace's slope, D its depth, and CX, CY an offset from the line
// through them. That offset shifts how D is split into o and e, which still add up to D. The
// return value is the offset's share along the brace, which the caller takes off at both ends.
// Legs 900 and 2700 with depth 90 and no offset make o and e 45, the figures 135, 45, 15, 45, 135,
// and the return value 0.
double BraceEndCutFigures(double A, double B, double D, double CY, double CX, std::array<double, 5>& Figures) {
    Figures.fill(0);
    // A brace without run or rise has no slope to cut to.
    if (A == 0 || B == 0) return 0;
    const double s = Pt_SignedLineDist(0, 0, A, B, CX, CY);
    const double o = D / 2 + s, e = D - o;
    Figures[0] = RoundHalfUpInt(e / A * B);
    Figures[1] = RoundHalfUpInt(e);
    Figures[2] = RoundHalfUpInt(o / B * A);
    Figures[3] = RoundHalfUpInt(o);
    Figures[4] = RoundHalfUpInt(o / A * B);
    const double len = std::hypot(A, B);
    return (CX * A + CY * B) / len;
}

// Kako must already hold the piece's end points, heights, sizes and angle, and the stages depend
// on their order. Stage 3 fixes the direction in which the incline and joint positions are
// measured, stage 5 sets the stud states, notches and end cuts, and stage 6 turns them into
// lengths and shifts the notches to match.
void TKakoBuild::MakeWallFramingKakoData(Integer Record) {
    const BuildingModel& m = Building;
    const TMemberView& r = Member;
    // The end links are the record's own side table.
    const THagaraEndRec links = m.Hagara.Par(Record);
    const TNCEnvIni* env = Set.EnvIni.get();
    auto envv = [&](double TNCEnvIni::* F) { return env ? env->*F : 0.0; };
    const Byte type = r.SubType;
    // These types belong to no wall here and use their own end points as the reference line.
    const bool ownLine = type >= 15 && type <= 20;

    // 1. Reference line.
    TPoint2D refA = r.P1, refB = r.P2;
    TWallRec wall{};
    bool hasWall = false;
    if (!ownLine) {
        for (int32_t i = 1; i <= m.Walls.Count() && !hasWall; ++i)
            if (m.Walls[i].ID == r.WallID) {
                wall = m.Walls[i];
                hasWall = true;
            }
        // Nothing in Kako has been written yet, so a piece whose wall is missing keeps what it
        // had.
        if (!hasWall) return;
        refA = wall.P1, refB = wall.P2;
    }
    auto sameWall = [&](const THagaraRec& o) { return !ownLine && o.WallID == r.WallID; };

    // 2. Direction flag and the wall's grid names.
    Kako.WallReversed = AngleOutside45To225(Dir(refA, refB)) ? 1 : 0;
    MakeGridName(m, refA, Kako.WallStartGridName);
    MakeGridName(m, refB, Kako.WallEndGridName);
    if (Kako.WallReversed == 1) std::swap(Kako.WallStartGridName, Kako.WallEndGridName);

    // 3. End normalisation.
    if (!Same(Kako.StartPt, Kako.EndPt)) {
        // Braces, type 7, are absent: they keep their direction, and stage 5 turns the sign of the
        // rise instead.
        const bool turns = ownLine || type == 1 || type == 2 || type == 4 || type == 6 || type == 8;
        if (turns && AngleIn135To315(Dir(Kako.StartPt, Kako.EndPt))) {
            std::swap(Kako.StartPt, Kako.EndPt);
            // The heights have to travel with the points, or the incline taken below would change
            // sign.
            if (type == 4 || type == 6 || type == 8) std::swap(Kako.StartTop, Kako.EndTop);
        }
    }

    // 4. Common values.
    const double headDepth = envv(&TNCEnvIni::StudA), footDepth = envv(&TNCEnvIni::StudB);
    const double L = Dist(Kako.StartPt, Kako.EndPt);
    const double incline = std::atan2(Kako.EndTop - Kako.StartTop, L);
    const Byte sub = r.SubKind;
    Kako.TypeByte = sub;
    // Foot states: 0 plain, 1 and 2 a floor panel on one side, 3 on both, 4 a receiver of the same
    // wall at the stud, 5 from the sub-kind. Head states: 0 plain, 1 from the sub-kind, 2 a
    // sloping tie. Stage 5 leaves a state set by the sub-kind alone, and stage 6 picks the length
    // additions by these codes.
    Kako.StudFootState = sub == 1 || sub == 3 || sub == 5 ? 5 : 0;
    Kako.StudHeadState = sub == 2 || sub == 4 || sub == 5 || sub == 6 ? 1 : 0;
    if (Same(Kako.StartPt, Kako.EndPt)) Kako.EndValue = cHalfTurn / 2;

    double plyThickness = 0, headExtra = 0, braceCut = 0;
    bool plainEnd = false;
    std::array<double, 5> cut{};

    // 5. Stage 1 by type.
    if (type == 0 || type == 5) {
        if (Kako.StudFootState == 0) {
            const double t0 = Deg10ToRad(Kako.Angle);
            for (int k = 0; k <= 1; ++k) {
                const TPoint2D p = Pt_Polar(Kako.StartPt, t0 + k * cHalfTurn, Kako.Width / 2);
                // The probes lie a quarter of Height to either side of the stud's axis, at both
                // ends of its width. At angle 0, width 30 and Height 120 they fall at X 15 and
                // -15, with Y -30 for q1 and 30 for q2, so q1 stands for bit 1 and q2 for bit 2 at
                // both ends.
                const TPoint2D q1 = Pt_Polar(p, t0 - cHalfTurn / 2, Kako.Height / 4);
                const TPoint2D q2 = Pt_Polar(p, t0 + cHalfTurn / 2, Kako.Height / 4);
                for (int32_t i = 1; i <= m.Floors.Count(); ++i) {
                    const TFlplRec f = m.Floors[i];
                    const double z = Level(f.Floor) + f.Z;
                    // Floors level with or above the stud's head are out, as are those whose top
                    // lies more than 1000 below its foot: with the foot at 3000, a top at 1900 is
                    // skipped and one at 2100 kept.
                    if (LessEqEps(Kako.EndTop, z, 1e-4) || LessEps(z + f.Thickness + 1000, Kako.StartTop, 1e-4))
                        continue;
                    const TFlplShapeRec shape = m.Floors.Par(i);
                    const int32_t n = std::clamp<int32_t>(SmallInt{shape.PointCount}, 0, 59);
                    std::vector<TPoint2D> ring;
                    for (int32_t j = 0; j < n; ++j) ring.push_back(shape.Outline.get(static_cast<size_t>(j)));
                    if (n > 0) ring.push_back(ring.front());
                    // Braced lists copy the packed fields rather than bind them.
                    TPoint2D lo{std::min({f.Layout1.X, f.Layout2.X}), std::min({f.Layout1.Y, f.Layout2.Y})};
                    TPoint2D hi{std::max({f.Layout1.X, f.Layout2.X}), std::max({f.Layout1.Y, f.Layout2.Y})};
                    auto inside = [&](const TPoint2D& q) {
                        return q.X > lo.X && q.X < hi.X && q.Y > lo.Y && q.Y < hi.Y && n >= 3 &&
                               Poly_PointInside(q, ring.data(), n) == 3;
                    };
                    if (inside(q1)) {
                        Kako.StudFootState |= 1;
                        plyThickness = f.Thickness;
                    }
                    if (inside(q2)) {
                        Kako.StudFootState |= 2;
                        plyThickness = f.Thickness;
                    }
                }
            }
            for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
                const THagaraRec o = m.Hagara[i];
                double d = 0;
                if (o.FrameKind != kFrameMabashiraUke || !sameWall(o) || !WithinLength(o.P1, o.P2, Kako.StartPt, d)) continue;
                // A receiver replaces whatever the floor panels set, so the panel thickness is
                // cleared too.
                Kako.StudFootState = 4;
                plyThickness = 0;
                break;
            }
        }
        Kako.EndValue = cHalfTurn / 2;
        if (links.Code2 != 0) {
            if (Kako.StudHeadState == 0) {
                for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
                    const THagaraRec o = m.Hagara[i];
                    if ((o.FrameKind != kFrameAtamaTsunagi && o.FrameKind != kFrameUnset) || !sameWall(o)) continue;
                    const double lr = Dist(o.P1, o.P2);
                    const double hr = (Level(o.FloorHi) + o.Z2) - (Level(o.FloorLo) + o.Z1);
                    // A tie of no plan length gives the stud no sloping head.
                    if (lr != 0) {
                        // The sloping head rises beyond the stud's centre by half its width times
                        // the slope: 600 over 3000 at width 100 adds 10.
                        headExtra = RoundHalfUpInt(std::fabs(hr) * Kako.Width / lr * 0.5);
                        Kako.StudHeadState = 2;
                        Kako.EndValue = std::atan2(hr, lr) + cHalfTurn / 2;
                        // Mirrors the cut for a tie running the other way: a slope of 10 degrees
                        // gives 100, mirrored 80.
                        if (AngleOutside45To225(Dir(o.P1, o.P2))) Kako.EndValue = cHalfTurn - Kako.EndValue;
                        Kako.EndValue = NormAngle(Kako.EndValue);
                    }
                    break;
                }
            }
            // The sides were found from the stud's angle; on a reversed wall 1 and 2 change
            // places.
            if ((Kako.StudFootState == 1 || Kako.StudFootState == 2) && Kako.WallReversed == 1)
                Kako.StudFootState = static_cast<Byte>(3 - Kako.StudFootState);
        }
        if (type == 0) {
            if (env && env->StudBraceNotch == 1) {
                for (int32_t i = 1; i <= m.Hagara.Count() && Kako.BraceNotchCount < 2; ++i) {
                    const THagaraRec o = m.Hagara[i];
                    if (o.FrameKind != kFrameSujikai || !sameWall(o)) continue;
                    const double lb = Dist(o.P1, o.P2);
                    if (lb == 0) continue;  // a brace without plan length crosses no stud
                    const double hb = (Level(o.FloorHi) + o.Z2) - (Level(o.FloorLo) + o.Z1);
                    double d = 0, side = 0;
                    if (!Along(o.P1, o.P2, Kako.StartPt, d, side)) continue;
                    double slope = std::atan2(hb, lb);
                    const Byte s0 = side >= 0 ? 0 : 1;
                    // Seen from the other side the brace leans the opposite way, so the slope
                    // changes sign with the side; the cosine below is unaffected.
                    if (s0 == 1) slope = -slope;
                    Byte s = s0;
                    if (AngleOutside45To225(Dir(o.P1, o.P2))) s = static_cast<Byte>(1 - s);
                    // The height is taken where the brace passes the stud: a brace rising 2700
                    // over 900 is 1350 up at d 450. Dividing by the cosine turns the brace's depth
                    // into the longer span it covers along the upright stud.
                    SetNotch(Kako.BraceNotches[++Kako.BraceNotchCount],
                             Level(o.FloorLo) + o.Z1 - Kako.StartTop + d / lb * hb, slope,
                             (2 * env->BraceClear[3] + o.Depth) / std::cos(slope), o.Width + env->BraceClear[2], s);
                }
            }
            for (int32_t i = 1; i <= m.NukiInfo.Count(); ++i) {
                const TNukiInfoRec line = m.NukiInfo[i];
                if (line.Kind != kNukiBoardReceiver) continue;
                if (!Seg_Relation(refA, refB, line.P1, line.P2, wall.Thickness, 0, 4)) continue;
                double d = 0, side = 0;
                if (!Along(line.P1, line.P2, Kako.StartPt, d, side) || LessEps(d, 0, 1e-4) ||
                    GreaterEps(d, Dist(line.P1, line.P2), 1e-4))
                    continue;
                for (int32_t j = 1; j <= m.Nuki.Count(); ++j) {
                    const TNukiRec rail = m.Nuki[j];
                    if (rail.InfoID != line.ID) continue;
                    const double z = Level(rail.Level) + rail.Z, h = rail.Depth, w = rail.Width;
                    if (!Range_Relation(8, z, h, Kako.EndTop, Kako.EndTop - Kako.StartTop, 0)) continue;
                    // Half the rail's width less the gap between its line and the stud's face.
                    // With w 40, side 60 and Height 90 the gap is 15 and the overlap 5; zero or
                    // less means no notch.
                    const double overlap = w / 2 - (std::fabs(side) - Kako.Height / 2);
                    if (!(overlap > 0)) continue;
                    // The stud keeps its first 20 rail notches; each further one is reported and
                    // skipped.
                    if (Kako.RailNotchCount >= 20) {
                        AddResult(NukiTableFull);
                        continue;
                    }
                    Byte s = side >= 0 ? 0 : 1;
                    if (AngleOutside45To225(Dir(line.P1, line.P2))) s = static_cast<Byte>(1 - s);
                    const double c8 = env ? env->StudClearMore[1] : 0, c7 = env ? env->StudClearMore[0] : 0;
                    // The rail's level is its centre, so half the widened depth comes off to give
                    // the notch's lower edge.
                    SetNotch(Kako.RailNotches[++Kako.RailNotchCount], z - (h + c8) / 2 - Kako.StartTop, 0, h + c8,
                             overlap + c7, s);
                }
            }
        }
    } else if ((type == 4 && footDepth != 0) || (type == 8 && headDepth != 0)) {
        const bool lower = type == 4;
        for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
            const THagaraRec o = m.Hagara[i];
            if (!sameWall(o)) continue;
            if (lower ? (o.FrameKind != kFrameMabashira && o.FrameKind != kFrameKirizumaMabashira) : o.FrameKind != kFrameMabashira) continue;
            if ((o.Flags & (lower ? cFootLetIn : cHeadLetIn)) == 0) continue;
            // A lower receiver accepts feet up to 1000 above its start height; an upper one
            // accepts heads no higher than its underside, EndTop less Height.
            if (lower ? !LessEqEps(Level(o.FloorLo) + o.Z1, Kako.StartTop + 1000, 1e-4)
                      : !LessEqEps(Level(o.FloorHi) + o.Z2, Kako.EndTop - Kako.Height, 1e-4))
                continue;
            double d = 0;
            if (!WithinLength(Kako.StartPt, Kako.EndPt, o.P1, d)) continue;
            if (Kako.MidJointCount >= 100) {
                AddResult(MidJointTableFull);
                break;
            }
            TMidJointRec& mj = Kako.MidJoints[++Kako.MidJointCount];
            MakeGridName(m, o.P1, mj.GridName);
            mj.Pos = RoundHalfUpInt(d);
            const size_t f = lower ? 2 : 3;
            TKanaRec joint{};
            joint.Code = 27;
            joint.Real161 = lower ? footDepth : headDepth;
            mj.FaceUsed.set(f, 255);
            mj.FaceJoint.set(f, joint);
            mj.PartnerWidth.set(f, o.Width + 2 * envv(&TNCEnvIni::StudClear3));
            mj.PartnerDepth.set(f, Double{o.Depth});
            mj.PartnerLevel.set(f, 0);
            mj.PartnerOffset.set(f, 0);
        }
    } else if (type == 6) {
        Kako.StartValue = cHalfTurn / 2;
        Kako.EndValue = cHalfTurn / 2;
        // The lower end gets the plain cut when Code1 is 0; equal heights take the second branch.
        // With Code1 0 and an incline of 10 degrees rising from the start, the start becomes 180 -
        // 10 = 170 and the end 90 - 10 = 80.
        if (Kako.StartTop < Kako.EndTop) {
            if (links.Code1 == 0) {
                Kako.StartValue = cHalfTurn;
                plainEnd = true;
            }
        } else if (links.Code1 == 0) {
            Kako.EndValue = 0;
            plainEnd = true;
        }
        Kako.StartValue = NormAngle(Kako.StartValue - incline);
        Kako.EndValue = NormAngle(Kako.EndValue - incline);
    } else if (type == 7) {
        double rise = Kako.EndTop - Kako.StartTop;
        // The rise gets the sign it would have in the other direction, because the brace's points
        // were not swapped.
        if (AngleOutside45To225(Dir(Kako.StartPt, Kako.EndPt))) rise = -rise;
        const auto& bc = env ? env->BraceClear : std::array<double, 4>{};
        // A falling brace swaps its legs and its two clearances together, which keeps the legs
        // from going negative. A level one passes 0 as the first leg and gets zero figures.
        braceCut = rise > 0 ? BraceEndCutFigures(L, rise, Kako.Height, bc[0], bc[1], cut)
                            : BraceEndCutFigures(-rise, L, Kako.Height, bc[1], bc[0], cut);
        for (size_t i = 0; i < 5; ++i) Kako.EndValues.BraceCut[i] = cut[i];
    } else if (type == 19) {
        for (int32_t i = 1; i <= m.Hagara.Count(); ++i) {
            if (i == Record) continue;
            const THagaraRec o = m.Hagara[i];
            if (o.FrameKind != kFrameKasagi || !EqualEps(Level(o.FloorHi) + o.Z2, Kako.EndTop, 1e-4)) continue;
            double d1 = 0, s1 = 0, d2 = 0, s2 = 0;
            if (!Along(Kako.StartPt, Kako.EndPt, o.P1, d1, s1) || !Along(Kako.StartPt, Kako.EndPt, o.P2, d2, s2))
                continue;
            // Both feet must lie strictly inside the length and, by the next test, the ends on
            // opposite sides, so the other coping really crosses this one's axis.
            if (!(GreaterEps(d1, 0, 1e-4) && LessEps(d1, L, 1e-4) && GreaterEps(d2, 0, 1e-4) && LessEps(d2, L, 1e-4)))
                continue;
            if (SignOf(s1) == SignOf(s2)) continue;
            const double hw = o.Width / 2;
            auto pick = [&] {
                if (EqualEps(std::fabs(s1), Kako.Width / 2, 1e-4)) return s1;
                if (EqualEps(std::fabs(s2), Kako.Width / 2, 1e-4)) return s2;
                return 0.0;
            };
            // The other coping's axis meets this one half its own width from the start, so the two
            // are flush at the corner; for one 120 wide d1 is 60. The start then gets 45 or 135
            // degrees by the side pick returns, and the far end below uses the mirrored pair. When
            // pick returns 0 the end value stays.
            if (EqualEps(d1, hw, 1e-4)) {
                const int sg = SignOf(pick());
                if (sg == -1) Kako.StartValue = cHalfTurn / 4;
                if (sg == 1) Kako.StartValue = 3 * cHalfTurn / 4;
            } else if (EqualEps(L - d1, hw, 1e-4)) {
                const int sg = SignOf(pick());
                if (sg == -1) Kako.EndValue = 3 * cHalfTurn / 4;
                if (sg == 1) Kako.EndValue = cHalfTurn / 4;
            }
        }
    }

    // 6. Length.
    const double rise = std::fabs(Kako.EndTop - Kako.StartTop);
    if (type == 0 || type == 5) {
        // The amount added below the stud's start height. It turns negative in state 3, where
        // panels lie on both sides and the foot is held back by the clearance.
        const bool footIn = (r.Flags & cFootLetIn) != 0;
        double f = 0;
        switch (Kako.StudFootState) {
            case 0:
            case 4: f = footIn ? footDepth : 0; break;
            case 1:
            case 2:
                f = footIn ? footDepth : 0;
                // Thickness 24, f 15 and a clearance of 1 give a notch height of 40.
                Kako.PlywoodNotchHeight = plyThickness + f + envv(&TNCEnvIni::StudClear5);
                break;
            case 3: f = -envv(&TNCEnvIni::StudClear6); break;
            case 5: f = gEnvSettings.LintelStudNotch ? gEnvSettings.LintelStudNotchDepth : 0; break;
            default: break;
        }
        if (type == 5) f += env ? env->StudClearMore[12] : 0;
        Kako.Length = rise + f;
        // Notch heights were measured from StartTop, but the stud now begins f lower. With f 15 a
        // notch at 1350 moves to 1365.
        for (int i = 1; i <= Kako.BraceNotchCount; ++i) Kako.BraceNotches[i].AtHeight += f;
        for (int i = 1; i <= Kako.RailNotchCount; ++i) Kako.RailNotches[i].AtHeight += f;
        for (int i = 1; i <= Kako.ColmWinCount; ++i) Kako.ColmWin[i].AtHeight += f;
        if (Kako.StudHeadState == 0 && (r.Flags & cHeadLetIn) != 0) Kako.Length += headDepth;
        if (Kako.StudHeadState == 1 && gEnvSettings.SillStudNotch) Kako.Length += gEnvSettings.SillStudNotchDepth;
        if (Kako.StudHeadState == 2) Kako.Length += headExtra;
        if (Kako.StudFootState < 5 && Kako.StudHeadState == 0) Kako.Length -= envv(&TNCEnvIni::StudClear1);
    } else if (type == 1 || type == 2) {
        const double ext = envv(&TNCEnvIni::FrameClear2) - envv(&TNCEnvIni::FrameClear1);
        Kako.Length = L + 2 * ext;
        Kako.StartExtension = Kako.EndExtension = ext;
    } else if (type == 3) {
        Kako.Length = rise;
    } else if (type == 4 || type == 8 || type == 19) {
        Kako.Length = L;
    } else if (type == 6) {
        // A sloped tie without a plain end then gains its Height times the slope: rise 300 over
        // 3000 with Height 100 adds 10.
        Kako.Length = Pt3_DistRound(Kako.StartPt.X, Kako.StartPt.Y, Kako.StartTop, Kako.EndPt.X, Kako.EndPt.Y,
                                    Kako.EndTop);
        // A tie of no plan length has no slope to add for.
        if (!plainEnd && L != 0) Kako.Length += RoundHalfUpInt(rise * Kako.Height / L);
    } else if (type == 7) {
        Kako.Length = RoundHalfUpInt(Pt3_DistRound(Kako.StartPt.X, Kako.StartPt.Y, Kako.StartTop, Kako.EndPt.X,
                                                   Kako.EndPt.Y, Kako.EndTop) -
                                     2 * braceCut);
    } else if (type == 9) {
        Kako.Length = rise - envv(&TNCEnvIni::InsideCornerClear1) - envv(&TNCEnvIni::InsideCornerClear2);
    } else {
        Kako.Length = Same(Kako.StartPt, Kako.EndPt) ? rise : L;
    }

    // 7. Final fields.
    Kako.Length2 = Kako.Length;
    // The stock reaches past the sloped cuts at both ends: a last brace figure of 135 makes it 270
    // longer than the piece.
    Kako.StockLength = type == 7 ? Kako.Length + 2 * Kako.EndValues.BraceCut[4] : Kako.Length;
    if ((type == 5 || type == 6) && hasWall) {
        const std::string level = wall.FloorLo == m.Info.FloorCount + 1 ? std::string("R")
                                                                           : std::to_string(wall.FloorLo);
        // Floor 2, wall W1 and piece 3 give "2-W1-3"; a wall on the level after the last floor
        // reads "R" in place of the number.
        const std::string name = level + "-" + wall.Name.str() + "-" + r.Name.str();
        Kako.Name = name.substr(0, Cp932FitLength(name, 200));
    }
}
