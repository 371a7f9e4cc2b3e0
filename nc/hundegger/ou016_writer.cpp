/*
 * Turns the machining record of one member into numbered BVN records for the kind-16 writer,
 * reusing the kind-7 writer for end hardware, rafter, stud and brace notches, and the file itself.
 * AddMemberProcessings is the entry: it sends sloped beams, level beams and columns through the
 * end cuts and the work along the length, in an order that depends on the member. Each cut looks
 * up its joint dimensions in the NC set, works out position and size in hundredths of a
 * millimetre, and hands millimetres to Put, whose first argument selects the record type. The
 * dimension record T is refilled for each joint, so its indexes mean something only after the
 * lookup just before them. A tenon end and the mortise that receives it are computed separately,
 * from the same tables, with clearances added on the mortise side.
 */
#include "nc/hundegger/ou016_writer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "core/text/numeric_helpers.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/edits/member_end_lists.h"
#include "model/tables/element_kinds.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_numbers.h"
#include "nc/common/nc_field_defaults.h"
#include "platform/string_list.h"

namespace nc_hundegger {

namespace hf = nc_fields;

namespace {

// Used on values in internal units, so two lengths less than 0.0001 of a hundredth of a millimetre
// apart count as equal.
constexpr double cTol = 1e-4;
constexpr double cPi = 3.14159265358979323846;

// Whole degrees, half up.
int G(double Radians) { return NcInt32(Radians * 180.0 / cPi); }

// Internal units to millimetres: 10500 becomes 105. Values already in millimetres, such as the
// bolt hole diameter in fEnv, must not pass through here, which is why a few records below divide
// field by field.
std::vector<double> Div100(std::initializer_list<double> V) {
    std::vector<double> out;
    out.reserve(V.size());
    for (double x : V) out.push_back(x / 100);
    return out;
}

// The receiving member's width and depth come first, the joining member's second. End cuts
// therefore pass the partner before the member itself, and the cuts along the length pass the
// member first.
void Dims(const TNCSet& Set, int N, TJointDimRec& T, double Wf, double Hf, double Wm, double Hm) {
    Set.GetArikamaSet(N).GetJointDims(T, 0, Wf, Hf, Wm, Hm);
}

// Replaces the first two dimensions with those of the joint's size letter: SizeIndex 0 asks for
// "A", 2 for "C". It has to follow Dims, which fills the same record.
void Abc(const TNCSet& Set, int N, const TKanaRec& J, TJointDimRec& T) {
    const std::string letter(1, static_cast<char>('A' + J.SizeIndex));
    Set.GetArikamaSet(N).GetAbcValues(letter, T[0], T[1]);
}

// Sideways shift of an off-centre tenon, 12.5 mm when no environment settings are loaded. The
// tenon and its mortise both take it from here, so they move by the same amount.
double TenonShift(const TNCSet& Set) { return Set.EnvIni ? Set.EnvIni->HozoShift : 1250; }

// The record is cleared first, so without a tenon table the caller gets the cleared record and not
// the dimensions of an earlier joint.
void TenonDims(const TNCSet& Set, TJointDimRec& T, double Size) {
    T.Clear();
    if (Set.HozoSet) Set.HozoSet->GetTenonDims(T, Size);
}

// The shift of positions along the member when the machine works from
// the stock: the start allowance and both start extents.
double StartShift(const TNCSet& Set, const TKakoData& K) {
    // With ZaiLong other than 1, positions count from the member's own end and nothing is added.
    if (!Set.MachineIni || Set.MachineIni->ZaiLong != 1) return 0;
    return hf::ExtensionAt(K, 0) + nc_default::cEndExtent + nc_default::cEndExtent2;
}

// The same at the far end.
double EndShift(const TNCSet& Set, const TKakoData& K) {
    if (!Set.MachineIni || Set.MachineIni->ZaiLong != 1) return 0;
    return hf::ExtensionAt(K, 1) + nc_default::cEndExtent + nc_default::cEndExtent2;
}

bool IsSloped(const TKakoData& K) { return K.KakoKind == kKakoNoboriBari; }

// Depth of the mortise of a tenon record: through the member when the tenon
// goes through (the record's first value 1, as the tenon placement sets it
// for sills), else the tenon length and the tenon table's clearance.
double MortiseDepth(const TKanaRec& J, double Depth, const TJointDimRec& T) {
    return J.Values[0] == 1 ? Depth : J.Real161 + T[23];
}

}  // namespace

// ------------------------------------------------------- part values

void TOU016Writer::PartValues(const TKakoData& Kako, bool IsVertical, int& Direction, int& Rotation) const {
    // A sloped beam has fixed part values whatever IsVertical says. The sloped-end code relies on
    // Direction being -1 when it mirrors the cut angle, and positions along such a beam are
    // counted from the other end.
    if (IsSloped(Kako)) {
        Direction = -1, Rotation = 0;
        return;
    }
    TOU007Writer::PartValues(Kako, IsVertical, Direction, Rotation);
}

// Hands on the hole's own counterbore depth, in internal units, to the inherited hardware code.
double TOU016Writer::PinCounterboreDepth(const THoleRec& Hole) const { return Hole.Counterbore; }

// ------------------------------------------------------------- holes

void TOU016Writer::AddHoleWithCounterbore(const std::vector<int>& I, const std::vector<double>& Rin) {
    // Ints holds face axis, counterbore side, direction, rotation and mode; Reals needs seven
    // values. The at() calls throw when either is too short. Mode 0 leaves the hole to the base
    // class, which does its own division by 100, so Reals must be passed on undivided.
    const int mode = I.at(4);
    if (mode == 0) {
        TOU007Writer::AddHoleWithCounterbore(I, Rin);
        return;
    }
    std::vector<double> R(7);
    for (size_t k = 0; k < 7; ++k) R[k] = Rin.at(k) / 100;
    const double len = R[0], x = R[1], half = R[2], z = R[3], dia = R[4], cbDia = R[5], cbDepth = R[6];
    // A and B are the two opposite faces of the chosen axis: 1 and 3 when the first value is 1,
    // otherwise 4 and 2.
    const int A = I.at(0) == 1 ? 1 : 4, B = I.at(0) == 1 ? 3 : 2;
    const int side = I.at(1), dir = I.at(2), rot = I.at(3);
    // In the other modes the bolt hole is a record of its own with depth 0, and the counterbore
    // follows as a second, wider drilling at the same position.
    Put(5, {A, dir, rot}, {x, half, -z, dia, 0, len, 2 * half});
    if (side == 1) Put(5, {A, dir, rot}, {x, half, -z, cbDia, cbDepth, len, 2 * z});
    // Seen from the opposite face the sideways offset changes sign, hence z here and -z for face
    // A.
    if (side == 2) Put(5, {B, dir, rot}, {x, half, z, cbDia, cbDepth, len, 2 * z});
}

// Ints needs seven values (face axis, side, direction, rotation, mode, pin flag, angle in degrees)
// and Reals seven; a shorter vector throws.
void TOU016Writer::AddHole(const std::vector<int>& I, const std::vector<double>& Rin) {
    std::vector<double> R(7);
    for (size_t k = 0; k < 7; ++k) R[k] = Rin.at(k) / 100;
    const double len = R[0], x = R[1], ybase = R[2], size = R[3], dia = R[4], cbDia = R[5], cbDepth = R[6];
    // The same height measured from the opposite edge, for records placed on the other face: with
    // a size of 240 and a base of 100 it is 140.
    const double d = size - ybase;
    const int A = I.at(0) != 0 ? 1 : 2, B = I.at(0) != 0 ? 3 : 4;
    const int side = I.at(1), dir = I.at(2), rot = I.at(3), isPin = I.at(5), angle = I.at(6);
    // An inclined hole is forced to mode 0, because record 6 is the one that carries an angle.
    // Record 5, used for separate drillings, has no field for it.
    const int mode = angle != 90 ? 0 : I.at(4);
    // In mode 0 the hole and its counterbore share one record 6, on face A for side 1 and face B
    // for side 2. With no counterbore side, an inclined hole still needs record 6, while a square
    // one becomes a plain record 5, and the pin flag then picks the face it is drilled from.
    if (mode == 0) {
        if (side == 1)
            Put(6, {A, dir, rot, angle}, {x, d, 0, dia, cbDepth, len, size});
        else if (side == 2)
            Put(6, {B, dir, rot, angle}, {x, ybase, 0, dia, cbDepth, len, size});
        else if (angle != 90)
            Put(6, {A, dir, rot, angle}, {x, d, 0, dia, 0, len, size});
        else if (isPin == 1)
            Put(5, {B, dir, rot}, {x, ybase, 0, dia, 0, len, size});
        else
            Put(5, {A, dir, rot}, {x, d, 0, dia, 0, len, size});
        return;
    }
    // Here the hole is drilled first from face A and the counterbore added afterwards. Side 1 puts
    // the counterbore on face B and side 2 on face A, the reverse of the mode 0 branch.
    Put(5, {A, dir, rot}, {x, d, 0, dia, 0, len, size});
    if (side == 1) Put(5, {B, dir, rot}, {x, ybase, 0, cbDia, cbDepth, len, size});
    if (side == 2) Put(5, {A, dir, rot}, {x, d, 0, cbDia, cbDepth, len, size});
}

// ------------------------------------------------------- model answers

bool TOU016Writer::IsMemberAtPartnerEnd(Integer Id, Integer Partner, double PartnerHeight,
                                        double OwnHeight) const {
    // The comparison is strict: when the partner is as deep as the member, or deeper, the answer
    // is false without looking at the model.
    if (!LessEps(PartnerHeight, OwnHeight, cTol)) return false;
    TStringList ends;
    ListMemberEnds(fBuilding, Partner, ends);
    for (int i = 0; i < ends.Count(); ++i) {
        // Of the partner's ends, those whose field 1 is "1" are searched for the member. The match
        // is made on OfsID, so Id has to be that kind of number.
        if (CommaField(ends[i], 1) != "1") continue;
        TStringList partners;
        ListMemberEndPartners(fBuilding, static_cast<Integer>(ends.Objects(i)), partners, true);
        for (int k = 0; k < partners.Count(); ++k) {
            TBuzaiInfoRec info{};
            FillMemberInfo(fBuilding, static_cast<Integer>(partners.Objects(k)), info);
            if (info.OfsID == Id) return true;
        }
    }
    return false;
}

int TOU016Writer::EndOffsetSide(bool IsFarEnd, const TKanaRec& Rec) {
    // Byte1 gives the direction in which Real145 counts, and the far end mirrors the result. With
    // Byte1 0 and Real145 500, g is -500, giving -1 at the far end and 1 at the near end. An
    // offset within the tolerance gives 0, which cancels the sideways shift it is multiplied with.
    const double g = Rec.Byte1 != 0 ? Rec.Real145 : -Rec.Real145;
    if (GreaterEps(g, 0, cTol)) return IsFarEnd ? 1 : -1;
    if (LessEps(g, 0, cTol)) return IsFarEnd ? -1 : 1;
    return 0;
}

bool TOU016Writer::SlopeOfMember(const TBuzaiInfoRec& Info, double& Rise, double& Run) {
    const double dist = std::hypot(Info.P2.X - Info.P1.X, Info.P2.Y - Info.P1.Y);
    // The slope is expressed as rise over a run of 10: ends 3000 mm apart in plan and 1200 mm
    // apart in height give 4 over 10. Both outputs are set before the length test, so on false the
    // caller holds a level slope with a run it can still divide by.
    Run = 10;
    Rise = 0;
    if (IsZeroEps(dist)) return false;
    Rise = 10 * std::fabs(Info.ZTopS - Info.ZTopE) / dist;
    return true;
}

Integer TOU016Writer::FaceJointMember(const TKanaRec& Rec) const {
    // Returns -1 when no member carries the joint number; which end it was found at is dropped.
    Integer member = -1;
    Byte isEnd = 0;
    if (!FindMemberByJointNo(fBuilding, Rec.JointNo, member, isEnd)) return -1;
    return member;
}

// ------------------------------------------------------ the members

void TOU016Writer::AddMemberProcessings(TNCSet& Set, const TKakoData& Kako, int Direction, int Rotation,
                                        const TVertexRuns& Runs) {
    // Sloped beams get the work along the length first, then the far end, then the near end. The
    // end angles come from the highest run of the outline, right for the far end and left for the
    // near one, so Runs must already be filled.
    if (IsSloped(Kako)) {
        AddMidProcessings16(Set, Kako, Direction, Rotation);
        AddSlopedEndProcessings(Set, Kako, 1, hf::JointAt(Kako, 1), Runs[1].RightAngle, Runs, Direction,
                                Rotation);
        AddSlopedEndProcessings(Set, Kako, 0, hf::JointAt(Kako, 0), Runs[1].LeftAngle, Runs, Direction,
                                Rotation);
        return;
    }
    // Records go out in the order the machine position rises: a column's end 1 lies at position 0
    // and is written first, while a beam starts with end 0.
    const int first = fVertical ? 1 : 0;
    AddEndProcessings(Set, Kako, first, hf::JointAt(Kako, first), Direction, Rotation);
    AddEndProcessings(Set, Kako, 1 - first, hf::JointAt(Kako, 1 - first), Direction, Rotation);
    AddMidProcessings16(Set, Kako, Direction, Rotation);
}

void TOU016Writer::AddEndProcessings(const TNCSet& Set, const TKakoData& Kako, int E, const TKanaRec& J,
                                     int Direction, int Rotation) {
    const int code = J.Code;
    // Hardware ends leave here, so they do not reach the bolt slots at the bottom of this method.
    if (code == 1) {
        AddEndHardware(Kako, E, J, Direction, Rotation);
        return;
    }
    const double L = Kako.Length, W = Kako.Width, H = Kako.Height;
    TBuzaiInfoRec partner{};
    GetMemberInfo(fBuilding, J.Partner, partner);
    const double PW = partner.W, PH = partner.H;
    // s names the end face and p the position of that end. A beam runs from 0 at end 0 to its
    // length at end 1; a column is reversed, with end 1 at 0 and end 0 at the full length.
    int s = fVertical ? (E == 1 ? 1 : -1) : (E == 1 ? -2 : 2);
    double p = fVertical ? (E == 1 ? 0 : L) : (E == 1 ? L : 0);
    // Moves p inwards from either end of a beam. Columns count the other way round, which is why
    // the tenon case below changes p with the opposite signs and does not call this.
    const auto step = [&](double t) { p += E == 1 ? -t : t; };
    const double X0 = J.Real145, X1 = J.Real153, X2 = J.Real161;
    const auto V = [&](int k) { return J.Values[k]; };
    TJointDimRec T;
    switch (code) {
        case 2:
            if (IsMemberAtPartnerEnd(Kako.MemberId, J.Partner, PH, H)) {
                Dims(Set, 8, T, PW, PH, W, H);
                Abc(Set, 8, J, T);
                // The untouched end is kept because the second cut is placed from it, not from the
                // stepped-back position.
                const double p1 = p;
                step(T[5]);
                Put(21, {s, Direction, Rotation, 90, 0},
                    Div100({p, W / 2, 0, 0, T[3], H - (T[0] + T[6]), 0, T[0] + T[6], T[5], L}));
                // The cut overshoots the end by 12 mm so that no skin is left. With T[4] + T[5] =
                // 3000 and a length of 400000 it runs from 397000 to 401200 at the far end, and
                // from -1200 to 3000 at the near end.
                const double q = E == 1 ? p1 - (T[4] + T[5]) : p1 - 1200;
                Put(11, {4, 1, Direction, Rotation}, Div100({q, 0, 0, T[11], T[4] + T[5] + 1200, L}));
            } else {
                // Joints with a sideways offset take dimension set 6, centred ones set 0. The
                // mortise code along the length makes the same choice from Real145, so both halves
                // read one set.
                const int n = EqualEps(X0, 0, cTol) ? 0 : 6;
                Dims(Set, n, T, PW, PH, W, H);
                Abc(Set, n, J, T);
                step(T[5]);
                const int f = EndOffsetSide(E == 1, J);
                Put(20, {s, Direction, Rotation, 90, 0},
                    Div100({p, W / 2, f * T[9], T[1] - T[0], T[3], H - T[6] - T[0], T[4], (T[2] - T[3]) / 2, T[5],
                            L}));
            }
            break;
        case 5:
        case 6: {
            Dims(Set, 2, T, PW, PH, W, H);
            Abc(Set, 2, J, T);
            // Codes 5 and 6 are the two halves of one joint. The code 6 half adds the clearances
            // T[23] and T[37] to the same two heights and steps back by T[11] instead of T[4] +
            // T[5].
            const bool male = code == 5;
            const double a = male ? T[0] : T[0] + T[23];
            const double b = male ? T[1] : T[1] + T[37];
            step(male ? T[4] + T[5] : T[11]);
            Put(18, {s, Direction, Rotation, 90, male ? 0 : 1}, Div100({p, W / 2, X1, T[3], H - a, b - a, L}));
            break;
        }
        case 19:
            Dims(Set, 3, T, PW, PH, W, H);
            // What remains after V(0) and V(1) is the height of the tongue: a depth of 24000 with
            // 3000 and 6000 taken off leaves 15000, starting V(1) = 6000 from the edge.
            step(X0);
            Put(16, {s, 90, Direction, Rotation},
                Div100({p, W / 2, H / 2, 0, -X1, T[2], H - V(0) - V(1), X0, V(1), L}), {"0500"});
            break;
        case 20: case 21: case 22: case 23: case 24: case 25: case 26: {
            const double p1 = p;
            // Inwards for a column: X2, the tenon length, is added at end 1 (position 0) and
            // subtracted at end 0.
            p += E == 1 ? X2 : -X2;
            TenonDims(Set, T, std::max(W, H));
            double a = 0, b = 0;
            if (code == 20 || code == 23)
                a = T[0], b = T[1];
            else if (code == 26)
                a = T[4], b = T[5];
            else
                a = T[2], b = T[3];
            // Distance from the member's edge to the tenon. A 10500 wide column with a 9000 wide
            // tenon gives 750, and code 21 with the default shift of 1250 makes it 2000.
            double lat = W / 2 - a / 2;
            if (code == 21 || code == 25) lat += TenonShift(Set);
            if (code == 22 || code == 24) lat -= TenonShift(Set);
            // Codes 20 to 22 and 23 to 26 use different procedures, and the order and choice of
            // the two offsets changes with them: e1 and e2 swap X0 and X1.
            const bool low = code <= 22;
            const std::string proc = low ? "0500" : "0501";
            const int faceValue = low ? Rotation + 1 : Rotation;
            const double e1 = low ? -X1 : -X0, e2 = low ? -X0 : -X1;
            double ang = cPi / 2;
            // End 1 under a sloped beam: the shoulder has to follow the beam's underside, so the
            // angle, position, face and tenon width are worked out again.
            if (E == 1 && GetMemberKind(fBuilding, J.Partner) == kKindNoboriBari) {
                const bool up = LessEps(partner.ZTopS, partner.ZTopE, cTol);
                // Plan direction of the partner taken from its lower end to its higher one, so
                // that it points uphill whichever way the beam was entered.
                const double A = up ? Pt_Angle(partner.P1.X, partner.P1.Y, partner.P2.X, partner.P2.Y)
                                    : Pt_Angle(partner.P2.X, partner.P2.Y, partner.P1.X, partner.P1.Y);
                double rise = 0, run = 10;
                // Handled only when the uphill direction lies on a plan axis. For a beam at
                // another plan angle neither branch applies, and the square tenon computed above
                // is written.
                if (IntModTol(RadToDeg10(A), 900) == 0 && SlopeOfMember(partner, rise, run)) {
                    // Quarter turns of the uphill direction plus one, modulo 4: 0 degrees gives q
                    // = 1 and face 2, 90 degrees gives q = 2 and face 3.
                    const int q = (DivTol(RadToDeg10(A), 900, 1e-11) + 1) % 4;
                    ang = cPi / 2 - PitchAngle(0, rise, run);
                    const double K = std::sqrt(rise * rise + run * run);
                    // Starts again from p1, since p already contains the level tenon length. K /
                    // run stretches the tenon along the slope and the last term is the drop across
                    // half the width. For 4 over 10, K is 10.770, so X2 = 9000 and W = 10500 add
                    // 9693 + 1950 = 11643.
                    p = p1 + X2 * K / run + (W / 2) * rise / K;
                    s = q + 1;
                    // For odd q the tenon's two cross dimensions change places, so the edge
                    // distance must be recomputed after the swap. For even q the width itself is
                    // stretched by the slope. Either way a shift added earlier for codes 21, 22,
                    // 24 and 25 is replaced.
                    if (q == 1 || q == 3) {
                        std::swap(a, b);
                        lat = W / 2 - a / 2;
                    } else {
                        lat = (W * K / run) / 2 - a / 2;
                    }
                } else if (IntModTol(RadToDeg10(A), 900) == 0) {
                    // A partner without plan length has no slope: no tenon.
                    break;
                }
            }
            Put(16, {s, G(ang), Direction, faceValue}, Div100({p, W / 2, H / 2, e1, e2, b, a, X2, lat, L}), {proc});
            break;
        }
        case 49:
            // Without a notch at top or bottom the full section enters the partner and the end
            // needs no cut.
            if (EqualEps(V(0), 0, cTol) && EqualEps(V(1), 0, cTol)) break;
            step(X0);
            Put(16, {s, 90, Direction, Rotation},
                Div100({p, W / 2, H / 2, 0, -X1, W, H - V(0) - V(1), X0, V(1), L}), {"0500"});
            break;
        case 53: case 54: case 55: case 56: {
            Dims(Set, 9, T, PW, PH, W, H);
            step(V(5));
            // Code 53 measures the tongue's edge from V(1); the others place it against the
            // opposite edge, at depth less V(2).
            const double r = code == 53 ? V(1) : H - V(2);
            Put(16, {s, 90, Direction, Rotation}, Div100({p, W / 2, H / 2, 0, -X1, T[8], V(2), V(5), r, L}),
                {"0500"});
            // Record 11 runs towards higher positions from its start. With V(5) = 3000, V(6) =
            // 5000 and a length of 400000, p is 397000 after the step and must go back to 392000;
            // at the near end it can start at 3000 directly.
            if (E == 1) p -= V(6);
            Put(11, {1, 2, Direction, Rotation}, Div100({p, 0, 0, (W - T[2]) / 2, V(6), L}));
            break;
        }
        case 59:
        // The same tongue as codes 53 to 56, from dimension set 10 and without the second cut.
        case 60: {
            Dims(Set, 10, T, PW, PH, W, H);
            step(V(5));
            const double r = code == 59 ? V(1) : H - V(2);
            Put(16, {s, 90, Direction, Rotation}, Div100({p, W / 2, H / 2, 0, -X1, T[8], V(2), V(5), r, L}),
                {"0500"});
            break;
        }
        default: break;
    }
    // Reached for every beam end not ended by hardware, including codes the switch does not
    // handle, since bolts are recorded apart from the joint.
    if (!fVertical) AddBoltSlots(Set, Kako, E, Direction, Rotation);
}

void TOU016Writer::AddBoltSlots(const TNCSet& Set, const TKakoData& Kako, int E, int Direction, int Rotation) {
    const double L = Kako.Length, W = Kako.Width, H = Kako.Height;
    const double p0 = E == 1 ? L : 0;
    const int s = E == 1 ? -2 : 2;
    const double d = E == 1 ? -1 : 1;
    const TShikuEndRec ends = hf::ShikuEndAt(Kako, E);
    const double shift = ends.CoreOffset;
    for (int k : {0, 1, 6, 7}) {
        const auto ku = static_cast<size_t>(k);
        const int bolt = ends.BoltKind.get(ku);
        // A slot needs an entry in use with one of these four bolt kinds; other kinds leave the
        // beam uncut.
        if (!ends.InUse.get(ku) || (bolt != 1 && bolt != 2 && bolt != 4 && bolt != 102)) continue;
        const double level = ends.Height.get(ku);
        const double c =
            hf::ExtensionAt(Kako, E) + hf::PartnerDepthAt(Kako, E, k) + nc_default::cEndExtent + nc_default::cEndExtent2;
        // c is the distance from the member's end to the bolt, counted inwards from whichever end
        // is being worked.
        double p = E == 1 ? p0 - c : p0 + c;
        // Slot length, width and depth default to 57, 57 and 30 mm without settings.
        const double bd = Set.EnvIni ? Set.EnvIni->GetJointBolt(0) : 5700;
        const double bl = Set.EnvIni ? Set.EnvIni->GetJointBolt(1) : 5700;
        const double bz = Set.EnvIni ? Set.EnvIni->GetJointBolt(2) : 3000;
        // From the bolt's centre to the slot's start, downwards at both ends because the record
        // runs towards higher positions: a bolt at 380000 with a 5700 slot starts at 377150.
        p -= bd / 2;
        const double y = (W - bl) / 2 + d * shift;
        const double z = bz + level;
        Put(19, {4, Direction, Rotation, 0, 90, 10, 10}, Div100({p, W / 2, y, bd, bl, z, L}));
        // The bolt hole is drilled from the end face, where the core offset has the opposite sign
        // to that on the slot's face. BoltHoleDia is already in millimetres, so the other fields
        // are divided one by one.
        Put(7, {s, 90, Direction, Rotation},
            {p0 / 100, (W / 2) / 100, 0, -d * shift / 100, (H - level) / 100, fEnv.BoltHoleDia, c / 100, L / 100});
    }
}

void TOU016Writer::AddSlopedEndProcessings(const TNCSet& Set, const TKakoData& Kako, int E, const TKanaRec& J,
                                           double Angle, const TVertexRuns& Runs, int Direction, int Rotation) {
    const int code = J.Code;
    if (code == 1) {
        AddSlopedEndHardware(Kako, E, J, Runs, Angle, Direction, Rotation);
        return;
    }
    const double L = Kako.Length, W = Kako.Width, H = Kako.Height;
    TBuzaiInfoRec partner{};
    GetMemberInfo(fBuilding, J.Partner, partner);
    const double PW = partner.W, PH = partner.H;
    const int s = E == 1 ? -2 : 2;
    double p = E == 1 ? L : 0;
    // Moves the reference to the lower outline vertex when the upper one reaches further out. An
    // upper vertex at 400000 over a lower one at 396000 pulls the far end back by 4000; at the
    // near end, 0 over 4000 makes p 4000. If the lower vertex reaches further, p stays at the
    // member's end.
    if (E == 1) {
        const double delta = Runs[1].RightX - Runs[0].RightX;
        if (LessEps(0, delta, cTol)) p -= delta;
    } else {
        const double delta = Runs[1].LeftX - Runs[0].LeftX;
        if (LessEps(delta, 0, cTol)) p -= delta;
    }
    // The outline angle is mirrored for Direction -1, so 70 degrees is written as 110.
    const double a = Direction == -1 ? cPi - Angle : Angle;
    // PitchRatio is the rise over 1000, so slope is the rise over 10 and K / 10 is the stretch of
    // a plumb cut. A ratio of 400 gives slope 4 and K 10.770, and a depth of 24000 measures 25849
    // along the cut.
    const double slope = Kako.PitchRatio / 100;
    const double K = std::sqrt(slope * slope + 100);
    const auto step = [&](double t) { p += E == 1 ? -t : t; };
    const double X0 = J.Real145, X1 = J.Real153;
    const auto V = [&](int k) { return J.Values[k]; };
    TJointDimRec T;
    switch (code) {
        case 2:
            if (IsMemberAtPartnerEnd(Kako.MemberId, J.Partner, PH, H)) {
                Dims(Set, 8, T, PW, PH, W, H);
                Abc(Set, 8, J, T);
                step(T[5] * K / 10);
                Put(21, {s, Direction, Rotation, G(a), 0},
                    Div100({p, W / 2, 0, 0, T[3], H * K / 10 - (T[0] + T[6]), 0, T[0] + T[6], T[5], L}));
            } else {
                const int n = EqualEps(X0, 0, cTol) ? 0 : 6;
                Dims(Set, n, T, PW, PH, W, H);
                Abc(Set, n, J, T);
                step(T[5] * K / 10);
                const int f = EndOffsetSide(E == 1, J);
                Put(20, {s, Direction, Rotation, G(a), 0},
                    Div100({p, W / 2, f * T[9], T[1] - T[0], T[3], H * K / 10 - (T[0] + T[6]), T[4],
                            (T[2] - T[3]) / 2, T[5], L}));
            }
            break;
        case 5:
        case 6: {
            Dims(Set, 2, T, PW, PH, W, H);
            Abc(Set, 2, J, T);
            const bool male = code == 5;
            const double aa = male ? T[0] : T[0] + T[23];
            const double bb = male ? T[1] : T[1] + T[37];
            // This joint is cut square to the beam, so neither the step nor the heights are
            // stretched by the slope.
            step(male ? T[4] + T[5] : T[11]);
            Put(18, {s, Direction, Rotation, 90, male ? 0 : 1}, Div100({p, W / 2, X1, T[3], H - aa, bb - aa, L}));
            break;
        }
        case 19:
            Dims(Set, 3, T, PW, PH, W, H);
            step(X0 * K / 10);
            Put(16, {s, G(a), Direction, Rotation},
                Div100({p, W / 2, H / 2, 0, -X1, T[2], H * K / 10 - V(0) - V(1), X0, V(1), L}), {"0500"});
            break;
        case 61: {
            // A level beam has no rafter foot to cut.
            if (IsZeroEps(slope)) break;
            Dims(Set, 3, T, PW, PH, W, H);
            // Length along the beam over which the slope rises 30 mm: at slope 4 it is 3000 *
            // 10.770 / 4 = 8078. It grows without limit as the slope nears zero, hence the test
            // above.
            const double t = 3000 * K / slope;
            step(t);
            Put(16, {s, G(a), Direction, Rotation},
                Div100({p, W / 2, H / 2, 0, 0, T[2], (H - V(0) - V(1)) * K / 10 - 6000 - W / 2, t, V(1), L}),
                {"0500"});
            break;
        }
        default: break;
    }
}

// ------------------------------------------------- along the member

void TOU016Writer::AddMidProcessings16(const TNCSet& Set, const TKakoData& Kako, int Direction, int Rotation) {
    const double L = Kako.Length, W = Kako.Width, H = Kako.Height;
    const bool sloped = IsSloped(Kako);
    const double Zs = StartShift(Set, Kako);
    const double tenonShift = TenonShift(Set);
    const auto slot = [&](int side, std::initializer_list<double> R) {
        Put(19, {side, Direction, Rotation, 0, 90, 10, 10}, Div100(R));
    };
    // 1. Joints of the members meeting along the length.
    for (int i = 1; i <= Kako.MidJointCount; ++i) {
        const TMidJointRec& item = Kako.MidJoints[i];
        for (int f = 0; f < 4; ++f) {
            const auto fu = static_cast<size_t>(f);
            const TKanaRec J = item.FaceJoint.get(fu);
            // A joining member that ends in hardware is left to its holes.
            if (!item.FaceUsed.get(fu) || J.Code == 1) continue;
            static const int cBeamSide[4] = {1, -3, 4, 2};
            // Columns use the face index as the side number; beams translate it, so face 1 becomes
            // side -3.
            const int P = fVertical ? f : cBeamSide[f];
            // Joint positions on a sloped beam are mirrored along Length2 to suit its reversed
            // direction. The stock shift is added after mirroring.
            double p = sloped ? Kako.Length2 - item.Pos + Zs : item.Pos + Zs;
            const double SA = item.PartnerWidth[f], SB = item.PartnerDepth[f];
            const double Lv = item.PartnerLevel[f], Sh = item.PartnerOffset[f];
            const double X0 = J.Real145, X1 = J.Real153, X2 = J.Real161;
            const auto V = [&](int k) { return J.Values[k]; };
            TJointDimRec T;
            const auto dims = [&](int n) { Dims(Set, n, T, W, H, SA, SB); };
            switch (J.Code) {
                case 2: {
                    if (fVertical) break;
                    const Integer id = FaceJointMember(J);
                    if (IsMemberAtPartnerEnd(id, J.Partner, SB, H)) {
                        dims(8);
                        Abc(Set, 8, J, T);
                        Put(21, {P, Direction, Rotation, P == 1 ? 0 : 1, 1},
                            Div100({p, 0, 0, 0, T[3] + T[31], H - (T[0] + T[6]) + T[23], 500 + T[21], 0,
                                    T[4] + T[5] - 500 + T[21], L}));
                        // Housing for the joining member's whole width plus clearance, centred on
                        // p: a width of 10500 with 200 clearance starts 5350 before it.
                        slot(P, {p - (SA + T[22]) / 2, W / 2, 0, SA + T[22], 0, T[4] + T[21], L});
                        break;
                    }
                    const int n = EqualEps(X0, 0, cTol) ? 0 : 6;
                    dims(n);
                    Abc(Set, n, J, T);
                    p += T[9] * X0;
                    // The tenon's dimensions with clearances added, so that the mortise comes out
                    // larger than the piece the joining end is cut to.
                    const double da = T[1] - T[0] + T[23], db = T[3] + T[31];
                    double dc = H + X2 - (T[6] + T[0] + T[37]);
                    const double de = T[4] + T[21], dg = (T[2] + T[30] - T[3]) / 2, dh = T[5] + T[30];
                    if (sloped && !nc_default::cFlatFace) {
                        const double slope = Kako.PitchRatio / 100;
                        const double K = std::sqrt(slope * slope + 100);
                        const double p1 = p;
                        const double phi = PitchAngle(0, Kako.PitchRatio, 1000);
                        double ang = f == 1 ? -phi : phi;
                        const int fl = f == 1 ? 1 : 0;
                        // The mortise stands plumb in an inclined beam, so its height is split
                        // along and across the beam. With da = 20000 and slope 4 the start moves
                        // back 7428 and dc is the depth less 18570.
                        p = p1 - slope * da / K;
                        dc = H - 10 * da / K;
                        Put(22, {P, Direction, Rotation, G(ang), fl}, Div100({p, 0, dc, db, da, de, dh, L}));
                        const double w = SA + T[22];
                        // The housing is placed from the joint's own position p1, not from the
                        // shifted mortise. It is turned a quarter from the mortise, one way on
                        // face 1 and the other way on the opposite face, where y is also measured
                        // from the other edge.
                        p = p1 - slope * SB / K - (w / 2) * 10 / K;
                        double y = SB * 10 / K - slope * (w / 2) / K;
                        int fl2 = 10;
                        if (f == 1) {
                            fl2 = 40;
                            ang -= cPi / 2;
                        } else {
                            ang += cPi / 2;
                            y = H - y;
                        }
                        Put(19, {P, Direction, Rotation, 0, G(ang), 10, fl2}, Div100({p, W / 2, y, w, 0, de, L}));
                    } else {
                        Put(20, {P, Direction, Rotation, 90, 1}, Div100({p, 0, 0, da, db, dc, de, dg, dh, L}));
                    }
                    break;
                }
                case 19: {
                    TBuzaiInfoRec M{};
                    GetMemberInfo(fBuilding, FaceJointMember(J), M);
                    const bool slopedPartner = GetMemberKind(fBuilding, M.OfsID) == kKindNoboriBari;
                    if (fVertical && slopedPartner) break;
                    dims(3);
                    const double e = X0 + T[21], w = T[2] + T[22];
                    if (fVertical) {
                        const double dep = SB - V(0) - V(1);
                        // Column positions count from the opposite end, and a slot starts at its
                        // lower position: with a length of 300000, p = 200000, V(0) = 3000 and dep
                        // = 15000 it starts at 118000.
                        slot(P, {L - (p - V(0) - dep), W / 2, (W - w) / 2 - X1, dep, w, e, L});
                        break;
                    }
                    double hp = SB;
                    if (slopedPartner) {
                        double rise = 0, run = 10;
                        if (!SlopeOfMember(M, rise, run)) break;
                        // Plumb depth of a sloped joining beam: 24000 at 4 over 10 becomes 25849.
                        // If its slope cannot be found, no slot is written.
                        hp = SB * std::sqrt(rise * rise + run * run) / run;
                    }
                    const double dep = hp - V(0) - V(1);
                    p -= w / 2;
                    const double t = V(0) + dep - Lv;
                    // Faces 0 and the opposite one measure y from opposite edges. With H = 24000,
                    // V(0) = 3000, dep = 15000 and Lv = 0, t is 18000, so y is 6000 on face 0 and
                    // 3000 on the other, the same band of the beam.
                    const double y = f == 0 ? H - t : t - dep;
                    slot(P, {p, W / 2, y, w, dep, e, L});
                    break;
                }
                case 20: case 21: case 22: case 23: case 24: case 25: {
                    const int code = J.Code;
                    TenonDims(Set, T, std::max(SA, SB));
                    const bool plain = code == 20 || code == 23;
                    const double mw = plain ? T[0] + T[21] : T[2] + T[21];
                    const double mt = plain ? T[1] + T[22] : T[3] + T[22];
                    // The signs are the reverse of those at the tenon end.
                    if (code == 21 || code == 25) p -= tenonShift;
                    if (code == 22 || code == 24) p += tenonShift;
                    p -= mw / 2;
                    const double y = f == 2 ? -Sh : Sh;
                    Put(17, {P, Direction, Rotation}, Div100({p, W / 2, y, mw, MortiseDepth(J, H, T), mt, L}));
                    break;
                }
                case 26: {
                    TenonDims(Set, T, std::max(SA, SB));
                    const double mt = T[5] + T[21], mw = T[4] + T[21];
                    p += mw / 2;
                    slot(P, {p, W / 2, (W - mt) / 2 + X1, mw, mt, MortiseDepth(J, H, T), L});
                    break;
                }
                case 44:
                    p -= SB;
                    slot(P, {p, W / 2, (W - SA) / 2 - X1, SB, SA, Lv, L});
                    break;
                case 48:
                case 49: {
                    const bool joist = J.Code == 48;
                    // Code 49 gets only the first clearance; the other two apply to code 48.
                    // Without settings all three are 0.
                    const double c1 = Set.EnvIni ? Set.EnvIni->NedaNotchClear1 : 0;
                    const double c2 = Set.EnvIni && joist ? Set.EnvIni->NedaNotchClear2 : 0;
                    const double c3 = Set.EnvIni && joist ? Set.EnvIni->NedaNotchClear3 : 0;
                    const double dep = SB - Lv + c3, w = SA + c2;
                    p -= w / 2;
                    // On side 1 the notch is placed from the far edge, so H = 24000 and dep = 6000
                    // give 18000; on other sides it starts at 0.
                    slot(P, {p, W / 2, P == 1 ? H - dep : 0, w, dep, X0 + c1, L});
                    break;
                }
                case 53: case 54: case 55: case 56: {
                    dims(9);
                    const double p1 = fVertical ? L - (p - V(0)) : p - V(0);
                    // The depth V(5) + V(6) takes in both steps cut at the joining end. The slot
                    // written next has only the V(6) depth.
                    Put(17, {P, Direction, Rotation},
                        Div100({p1, W / 2, -Sh, V(2) + T[23], V(5) + V(6) + T[30], T[8] + T[31], L}));
                    const double m = V(2) + T[23];
                    const double p2 = fVertical ? L - (p - V(0) - m) : p - V(0) - m;
                    const double w2 = T[2] + T[22];
                    slot(P, {p2, W / 2, (W - w2) / 2 - Sh, m, w2, V(6) + T[21], L});
                    break;
                }
                case 59:
                case 60: {
                    dims(10);
                    const double p1 = fVertical ? L - (p - V(0)) : p - V(0);
                    Put(17, {P, Direction, Rotation},
                        Div100({p1, W / 2, X1, V(2) + T[23], V(5) + T[30], T[8] + T[31], L}));
                    break;
                }
                default: break;
            }
        }
    }

    const int mode = fEnv.CounterboreMode;
    const int n = Kako.HoleCount;
    if (fVertical) {
        // The column top, where members meet it; a dovetail keeps its own depth.
        const int topJoint = Kako.ColmTop.Joint.Code;
        for (int f = 0; f < 4; ++f) {
            const hf::TColumnTop t = hf::ColumnTop(Kako, f);
            if (!t.On) continue;
            double v = 0;
            if (topJoint == 2 || topJoint == 33) {
                TJointDimRec T;
                T.Clear();
                Set.GetArikamaSet(8).GetJointDimsChecked(T, W, H, t.Width, t.Depth);
                v = T[40];
            }
            // The end shift is added because the cut depth is measured from the end of the stock
            // when the machine works from it.
            Put(23, {f, Direction, Rotation}, Div100({0, t.EndDist, t.CutDepth - v + EndShift(Set, Kako), L}));
        }
        // Column cuts have no counterpart in the record.
        for (int k = 1; k <= n; ++k) {
            const THoleRec h = Kako.Holes[k];
            if (h.HoleClass != kHoleBolt || h.HoleKind != kHolePlain) continue;
            // Bit 0 of Face gives the axis, and with it the section size; the next bit gives the
            // side. Face 3 is axis 1, side 1, and Face 1 is axis 1, side 2. A zero counterbore
            // gives side 0.
            const int fb = h.Face & 1;
            const double size = fb == 1 ? H : W;
            const int side = IsZeroEps(h.Counterbore) ? 0 : (h.Face >> 1) == 1 ? 1 : 2;
            // In mode 0 a counterbored hole keeps the sign of its offset; otherwise the offset is
            // mirrored for holes entered from side 1.
            const double r = mode == 0 && (side == 1 || side == 2) ? 1 : (h.Face >> 1) == 1 ? -1 : 1;
            // The diameters in fEnv are in millimetres and the callee divides by 100, so they are
            // multiplied by 100 here.
            AddHoleWithCounterbore({fb, side, Direction, Rotation, mode},
                                   {L, L - (h.X - h.Z + Zs), size / 2, r * h.Y, fEnv.BoltHoleDia * 100,
                                    fEnv.CounterboreDia * 100, h.Counterbore});
        }
        // What follows is for beams only.
        return;
    }

    // 2. Strut seats (their positions are not shifted).
    const double lap = Set.EnvIni ? Set.EnvIni->WatariNotchDepth : 1500;
    for (int i = 0; i < Kako.SokuList.Count(); ++i) {
        const TBeamSoku& seat = *Kako.SokuList.GetItem(i);
        const double q = sloped ? L - seat.Pos : seat.Pos;
        const double t2 = seat.PartnerWidth, t3 = seat.NotchDepth;
        // Type 0 laps both side faces; the first slot starts at H - t3 and the second at 0 because
        // the two sides measure from opposite edges.
        if (seat.NotchType == 0) {
            const double p = q - t2 / 2;
            slot(1, {p, W / 2, H - t3, t2, t3, lap, L});
            slot(-3, {p, W / 2, 0, t2, t3, lap, L});
        } else if (seat.NotchType == 1) {
            // Type 1 leaves the lap uncut at both edges of the seat: a 10500 wide strut with a lap
            // of 1500 gives a 7500 long slot across the full width.
            const double w = t2 - 2 * lap;
            slot(2, {q - w / 2, W / 2, 0, w, W, t3, L});
        }
    }

    AddRafterAndStudNotches(Kako, Direction, Rotation, Zs, L / 100);

    // Brace notches.
    ForEachBraceNotch(Kako, [&](const TBeamHiuchi& b, int e, double w, double c) {
        const double p = b.Pos + Zs;
        const double y = e == -1 ? H - c : 0;
        // The notch depth in fEnv and L / 100 are millimetres, so the remaining fields are divided
        // here and not by Div100.
        Put(19, {e == -1 ? 1 : -3, Direction, Rotation, 0, 90, 10, 10},
            {(p - w / 2) / 100, (W / 2) / 100, y / 100, w / 100, c / 100, fEnv.BraceNotchDepth, L / 100});
    });

    // Holes.
    for (int k = 1; k <= n; ++k) {
        const THoleRec h = Kako.Holes[k];
        const int side = IsZeroEps(h.Counterbore) ? 0 : (h.Face & 1) == 1 ? 1 : 2;
        const double x = h.X + h.Y + Zs;
        // A sloped beam's hole heights are measured from the other edge.
        const double ybase = sloped ? H - h.Z : h.Z;
        const std::vector<int> ints{1, side, Direction, Rotation, mode, 0, 90};
        const auto reals = [&](double Y) {
            return std::vector<double>{L, x, Y, H, fEnv.BoltHoleDia * 100, fEnv.CounterboreDia * 100, h.Counterbore};
        };
        // Marked bolts take this path whatever their face or kind, and the continue keeps them
        // from being drilled again below.
        if (h.HoleClass == kHoleBolt && h.Mark == 1) {
            AddHole(ints, reals(ybase));
            continue;
        }
        const bool drilled = (h.HoleClass == kHoleBolt || h.HoleClass == kHoleDoubledBeamBolt || h.HoleClass == kHoleHoldDown) && h.HoleKind <= 1;
        if (!drilled) continue;
        if (h.Face <= 1) {
            AddHole(ints, reals(ybase));
            // A nonzero Z2 is a second hole at the same position along the beam, with the same
            // counterbore side.
            if (!EqualEps(h.Z2, 0, cTol)) AddHole(ints, reals(sloped ? H - h.Z2 : h.Z2));
            continue;
        }
        const double yside = W / 2 + h.Y;
        if (sloped) {
            // The counterbore measured along the inclined hole.
            const double depth = std::fabs(std::tan(h.Value3) * h.Counterbore);
            // The depth is the tangent of the hole's angle times the counterbore: 3000 at 60
            // degrees gives 5196. Side is fixed at 2, and unless the rounded angle is 90 AddHole
            // writes the hole and counterbore as one record.
            AddHole({0, 2, Direction, Rotation, mode, 0, G(-h.Value3)},
                    {L, L - h.X + h.Y + Zs, yside, H, fEnv.BoltHoleDia * 100, fEnv.CounterboreDia * 100, depth});
        } else {
            AddHole({0, side, Direction, Rotation, mode, 0, 90},
                    {L, x, yside, H, fEnv.BoltHoleDia * 100, fEnv.CounterboreDia * 100, h.Counterbore});
        }
    }
}

}  // namespace nc_hundegger

// Registers a factory for each kind, so a writer is made for the building at hand. The base writer
// keeps a reference to that building, which must therefore outlive the writer.
void RegisterHundeggerWriters() {
    RegisterNcWriter("OU007", [](const BuildingModel& B) { return std::make_unique<nc_hundegger::TOU007Writer>(B); });
    RegisterNcWriter("OU016", [](const BuildingModel& B) { return std::make_unique<nc_hundegger::TOU016Writer>(B); });
}
