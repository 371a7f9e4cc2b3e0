/*
 * Translates member records into Hundegger processing lines. PrepareNcOutput loads the settings
 * and opens the file, CollectNcMembers takes one member from its header through print marks and
 * processings to the part end, and WriteNcFiles saves and drops the file. The records hold lengths
 * in hundredths of a millimetre, which are divided by 100 on the way to THundegger; its selectors
 * carry out the mirroring and rotation chosen by PartValues. The methods share the open file, the
 * settings with the current member's length, and the flag for a vertical member.
 */
#include "nc/hundegger/ou007_writer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "core/settings/feature_switches.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/shapes/point_helpers.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "machining/kako_record.h"
#include "model/access/grid_address_names.h"
#include "model/access/member_info.h"
#include "nc/common/kako_fields.h"
#include "nc/common/nc_numbers.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"

namespace {
using BeamHw = TBeamHardwareColumns;
using ColumnHw = TColumnHardwareColumns;
}  // namespace

namespace nc_hundegger {

namespace hf = nc_fields;

namespace {

constexpr double cTol = 1e-4;
constexpr double cPi = 3.14159265358979323846;

bool IsSloped(const TKakoData& K) { return K.KakoKind == kKakoNoboriBari; }

std::string GridText(const BuildingModel& Building, const TPoint2D& P) {
    Byte xi = 0, yi = 0;
    std::string x, y;
    GridAddressName(Building, P, xi, yi, x, 255, y, 255);
    return x + y;
}

double Sign(double X) { return X > 0 ? 1 : X < 0 ? -1 : 0; }

// The second section value the model keeps for a member (its depth).
double PartnerDepth(const BuildingModel& Building, Integer OfsId) {
    TBuzaiInfoRec info{};
    GetMemberInfo(Building, OfsId, info);
    return info.H;
}

}  // namespace

// Tenths of a degree, the unit of the literal 900 passed for a right angle: pi / 2 gives 900.
int Deg10(double Radians) { return NcInt32(Radians * 180.0 / cPi * 10.0); }

bool HouseCodeNumber(const std::string& Code, int& Number) {
    const Extended v = StrToFloatLoose(Code);
    // The negated test also refuses a NaN, which fails both comparisons. Number keeps its old
    // value when the code is refused.
    if (!(v > -1e9L && v < 1e9L)) return false;
    Number = NcInt32(v);
    return true;
}

TOU007Writer::TOU007Writer(const BuildingModel& Building, THundeggerClock Clock)
    : fBuilding(Building), fClock(std::move(Clock)) {}

void TOU007Writer::Put(int Selector, std::vector<int> Ints, std::vector<double> Reals, std::vector<std::string> Strs) {
    fFile->WriteProcessing(Selector, std::move(Ints), std::move(Reals), std::move(Strs));
}

// ------------------------------------------------------------ the run

void TOU007Writer::PrepareNcOutput(TNCSet&) {
    // The old file goes first, so an error further down leaves no earlier run for WriteNcFiles to
    // save.
    fFile.reset();
    fPartNumber = 0;
    fEnv.Load(gIniSFile, gMastColmMetal.get(), gMastBeamMetal.get(), ReadsCounterboreDepth());
    TBuilder b;
    std::string code, person;
    if (!gDataDir.empty()) {
        code = b.ReadItem(gDataDir, 9);
        person = b.GetItem(5);
    }
    // The file is named by the house code; a code that cannot name it
    // stops the run before anything is written.
    int number = 0;
    if (!HouseCodeNumber(code, number)) throw EConvertError(cBadHouseCodeMessage);
    fFile = std::make_unique<THundegger>(fClock);
    fFile->BeginFile(number, GetProjectName(), person);
}

void TOU007Writer::WriteNcFiles(TNCSet&, std::string& Path, uint8_t) {
    // Without an open file Path stays unchanged. Dropping the file after the save makes the next
    // member start a new run.
    if (!fFile) return;
    fFile->SaveFile(Path);
    fFile.reset();
}

// Direction -1 makes the selectors mirror positions about the length, and rotation 2 moves side 1
// to 3 and side 2 to 4. Horizontal members are therefore written from the far end, vertical ones
// unmirrored but turned. The slope is tested first, so a sloped member gets neither.
void TOU007Writer::PartValues(const TKakoData& Kako, bool IsVertical, int& Direction, int& Rotation) const {
    if (IsSloped(Kako)) {
        Direction = 1, Rotation = 0;
    } else if (IsVertical) {
        Direction = 1, Rotation = 2;
    } else {
        Direction = -1, Rotation = 0;
    }
}

bool TOU007Writer::CollectNcMembers(TNCSet& Set, bool IsPost, const TErrorEnvSet&, TKakoData& Kako, void*) {
    if (!fFile) PrepareNcOutput(Set);
    fVertical = IsPost;
    int direction = 1, rotation = 0;
    PartValues(Kako, IsPost, direction, rotation);
    TVertexRuns runs;
    // Comes first: it empties the part buffers and sets the length by which the marks choose their
    // print settings.
    AddPartHeader(Kako, rotation, direction, runs);
    if (IsPost)
        AddColumnPrintMarks(Kako, direction, rotation);
    else
        AddBeamPrintMarks(Kako, direction, rotation);
    AddMemberProcessings(Set, Kako, direction, rotation, runs);
    fFile->WritePartEnd();
    return true;
}

void TOU007Writer::AddMemberProcessings(TNCSet&, const TKakoData& Kako, int Direction, int Rotation,
                                        const TVertexRuns& Runs) {
    // The call order is the line order within the part, apart from pending records. Sloped members
    // write the processings along the length before the end hardware, the others after it.
    if (IsSloped(Kako)) {
        AddMidProcessings(Kako, Direction, Rotation);
        AddSlopedEndHardware(Kako, 1, hf::JointAt(Kako, 1), Runs, Runs[1].RightAngle, Direction, Rotation);
        AddSlopedEndHardware(Kako, 0, hf::JointAt(Kako, 0), Runs, Runs[1].LeftAngle, Direction, Rotation);
        return;
    }
    // Vertical members start with end 1 and horizontal ones with end 0, in both cases the end that
    // AddEndHardware puts at position 0.
    const int first = fVertical ? 1 : 0;
    AddEndHardware(Kako, first, hf::JointAt(Kako, first), Direction, Rotation);
    AddEndHardware(Kako, 1 - first, hf::JointAt(Kako, 1 - first), Direction, Rotation);
    AddMidProcessings(Kako, Direction, Rotation);
}

// ------------------------------------------------------- the part header

bool TOU007Writer::ScanOutline(const TKakoData& Kako, TVertexRuns& Runs) {
    // Runs[0] collects the points with the smallest Y and Runs[1] those with the largest, keeping
    // the leftmost and rightmost of each. For the outline (0,0), (100000,0), (100000,24000),
    // (5000,24000) the second run lies at Y 24000 from X 5000 (index 3) to X 100000 (index 2).
    const std::vector<TPoint2D> pts = hf::SideOutline(Kako);
    const int n = static_cast<int>(pts.size());
    Runs = TVertexRuns();
    if (n == 0) return false;
    constexpr double tol = 1.0;
    for (TVertexRun& r : Runs) r.Y = pts[0].Y, r.LeftX = r.RightX = pts[0].X;
    for (int j = 1; j < n; ++j) {
        const TPoint2D& p = pts[static_cast<size_t>(j)];
        for (int k = 0; k < 2; ++k) {
            TVertexRun& r = Runs[static_cast<size_t>(k)];
            const bool beyond = k == 0 ? LessEps(p.Y, r.Y, tol) : GreaterEps(p.Y, r.Y, tol);
            if (beyond) {
                r = TVertexRun();
                r.Y = p.Y, r.LeftX = r.RightX = p.X, r.LeftIndex = r.RightIndex = j;
            } else if (EqualEps(p.Y, r.Y, tol)) {
                if (LessEps(p.X, r.LeftX, tol))
                    r.LeftX = p.X, r.LeftIndex = j;
                else if (GreaterEps(p.X, r.RightX, tol))
                    r.RightX = p.X, r.RightIndex = j;
            }
        }
    }
    // Angle between the two edges at a vertex, from the directions of its neighbours. The
    // remainders join the last point to the first, and a negative difference gets a full turn
    // added.
    const auto interior = [&](int v) {
        const TPoint2D& pv = pts[static_cast<size_t>(v)];
        const TPoint2D& prev = pts[static_cast<size_t>((v + n - 1) % n)];
        const TPoint2D& next = pts[static_cast<size_t>((v + 1) % n)];
        double a = Pt_Angle(prev.X, prev.Y, pv.X, pv.Y) - Pt_Angle(next.X, next.Y, pv.X, pv.Y);
        if (LessEps(a, 0, cTol)) a += 2 * cPi;
        return a;
    };
    bool usable = true;
    for (TVertexRun& r : Runs) {
        // A run of one point has no edge along its Y, so it gets no angles and AddPartHeader falls
        // back to square cuts.
        if (r.LeftIndex == r.RightIndex) {
            usable = false;
            continue;
        }
        r.LeftAngle = interior(r.LeftIndex);
        r.RightAngle = interior(r.RightIndex);
    }
    return usable;
}

void TOU007Writer::AddSquareCuts(const TKakoData& Kako) {
    Put(1, {3, 900, 900}, {0, 0, 0});
    Put(1, {-3, 900, 900}, {Kako.Length / 100, 0, 0});
}

void TOU007Writer::AddPartHeader(const TKakoData& Kako, int Rotation, int Direction, TVertexRuns& Runs) {
    const double L = Kako.Length / 100;
    fEnv.CurrentLength = L;
    ++fPartNumber;
    Runs = TVertexRuns();
    fFile->WritePartHeader(fPartNumber, hf::MemberNumber(Kako), Kako.Width / 100,
                           Kako.Height / 100, L, false, {1});
    const bool sloped = IsSloped(Kako);
    if (sloped && ScanOutline(Kako, Runs)) {
        const int n = static_cast<int>(hf::SideOutline(Kako).size());
        const TVertexRun& r0 = Runs[0];
        const TVertexRun& r1 = Runs[1];
        // The left cut is placed at the full height when the upper run begins further right than
        // the lower one, else at 0.
        const double h = GreaterEps(r1.LeftX, r0.LeftX, cTol) ? Kako.Height / 100 : 0;
        // Exactly one point between the two left corners means that the left end consists of two
        // cuts, written as one record with that point and both angles. With five points, corners 3
        // and 0 have point 4 between them; with four points, (3 + 2) % 4 is 1, not 0, and a single
        // cut follows.
        if ((r1.LeftIndex + 2) % n == r0.LeftIndex) {
            const TPoint2D p = hf::SideOutline(Kako)[static_cast<size_t>((r1.LeftIndex + 1) % n)];
            Put(14, {1, 900, Deg10(r1.LeftAngle), 900, Deg10(r0.LeftAngle), Direction, Rotation},
                {p.X / 100, p.Y / 100, 0, L});
        } else if (Direction == -1) {
            // Measured from the far end, the left cut belongs there.
            Put(1, {-3, Deg10(r1.LeftAngle), 900}, {L, h, 0});
        } else {
            Put(1, {3, Deg10(r1.LeftAngle), 900}, {0, h, 0});
        }
        if (Direction == -1)
            Put(1, {3, Deg10(r1.RightAngle), 900}, {0, 0, 0});
        else
            Put(1, {-3, Deg10(r1.RightAngle), 900}, {L, 0, 0});
    } else {
        AddSquareCuts(Kako);
    }
    const int kind = Kako.KakoKind;
    if (sloped)
        Put(0, {3, 0, 10, 4}, {});
    else
        Put(0, {3, kind == kKakoColumn || kind == kKakoTuka ? 10 : 0, 10, 40}, {});
}

void TOU007Writer::AddColumnPrintMarks(const TKakoData& Kako, int Direction, int Rotation) {
    const double L = Kako.Length / 100;
    // Side 2 with a column's rotation of 2 is written as side 4. Both grid marks name StartPt, one
    // measured from either end.
    const auto mark = [&](int a, int b, double x, const std::string& text) {
        Put(4, {2, a, b, Direction, Rotation, 3}, {x, 0, 0, 0, L}, {text});
    };
    if (fEnv.ColumnNoCheck()) mark(0, 10, L - fEnv.ColumnNoPos(), hf::MemberNumber(Kako));
    if (fEnv.HeadGridCheck()) mark(10, 0, fEnv.HeadGridPos(), GridText(fBuilding, Kako.StartPt));
    if (fEnv.FootGridCheck()) mark(10, 10, L - fEnv.FootGridPos(), GridText(fBuilding, Kako.StartPt));
}

void TOU007Writer::AddBeamPrintMarks(const TKakoData& Kako, int Direction, int Rotation) {
    const double L = Kako.Length / 100;
    // The last code is 1 when the ends differ by at least 1 mm in X, else 5; the mirror step of
    // selector 4 turns these into 0 and 3.
    const int face = std::fabs(Kako.StartPt.X - Kako.EndPt.X) >= 100 ? 1 : 5;
    const auto mark = [&](int a, int b, double x, const std::string& text) {
        Put(4, {4, a, b, Direction, Rotation, face}, {x, 0, 0, 0, L}, {text});
    };
    // Mirroring turns the positions round: with length 3000 and a setting of 500, the number is
    // passed at 2500 and printed at 500.
    if (fEnv.BeamNoCheck()) mark(0, 10, L - fEnv.BeamNoPos(), hf::MemberNumber(Kako));
    if (fEnv.StartGridCheck()) mark(10, 0, fEnv.StartGridPos(), GridText(fBuilding, Kako.StartPt));
    if (fEnv.EndGridCheck()) mark(10, 10, L - fEnv.EndGridPos(), GridText(fBuilding, Kako.EndPt));
}

// ------------------------------------------------------ end hardware

double TOU007Writer::PinCounterboreDepth(const THoleRec&) const { return fEnv.CounterboreDepth * 100; }

void TOU007Writer::AddEndHardware(const TKakoData& Kako, int End, const TKanaRec& J, int Direction, int Rotation) {
    if (J.Code != 1) return;
    const double Lin = Kako.Length;
    const double L = Lin / 100, W = Kako.Width / 100, H = Kako.Height / 100;
    TMetalData m;
    if (fVertical) {
        if (!gMastColmMetal || !gMastColmMetal->CopyOfCode(m, J.Values[0])) return;
        double d = m.GetInt(ColumnHw::ColumnSideDepth) / 10.0;
        const double t = fEnv.ColumnMetals.ValueOf(m.Code, 0);
        int s = 1;
        double b = 0;
        if (End == 1) {
            if (J.Values[1] == 1.0) {
                d = m.GetInt(ColumnHw::BeamSideDepth) / 10.0;
                if (EqualEps(m.GetInt(ColumnHw::Type), 4, cTol)) d -= PartnerDepth(fBuilding, J.Partner) / 100;
            }
            // A positive Real161 reduces the depth at end 1 and increases it at end 0: a depth of
            // 90 with Real161 at 500 becomes 85 or 95.
            d -= J.Real161 / 100;
        } else {
            s = -1, b = Lin;
            d += J.Real161 / 100;
        }
        Put(7, {s, 90, Direction, Rotation},
            {b / 100, W / 2, H / 2, J.Real145 / 100, J.Real153 / 100, t, d, L});
        for (int k = 1; k <= Kako.HoleCount; ++k) {
            const THoleRec h = Kako.Holes[k];
            // The hole's EndNo numbers the ends the other way round from End.
            if (h.HoleClass != kHoleHardware || h.HoleKind != kHoleHardwareBolt || h.EndNo != 1 - End) continue;
            // The lowest bit of Face picks the axis and with it the section size, the next bit the
            // sign: face 3 uses the height and -1, face 0 the width and 1.
            const int f = h.Face & 1;
            const double size = f == 1 ? Kako.Height : Kako.Width;
            const double r = (h.Face >> 1) == 1 ? -1 : 1;
            double c = fEnv.ColumnMetals.PinClearanceOf(h.OwnerCode) * 100;
            // The clearance moves a pin away from its own end. EndNo 1 goes with the end at the
            // full length, so there it is subtracted.
            if (h.EndNo == 1) c = -c;
            // Side 0 means no counterbore, so a single drilling is written in either mode.
            AddHoleWithCounterbore({f, 0, Direction, Rotation, fEnv.CounterboreMode},
                                   {Lin, Lin - (h.X - h.Z) + c, size / 2, -h.Y * r, fEnv.PinHoleDia * 100,
                                    fEnv.CounterboreDia * 100, PinCounterboreDepth(h)});
        }
        return;
    }
    if (!gMastBeamMetal || !gMastBeamMetal->CopyOfCode(m, J.Values[0])) return;
    const int s = End == 1 ? -3 : 3;
    const double b = End == 1 ? Lin : 0;
    m.AccumulateB(BeamHw::Pins, J.Real161 / 100);
    const double p = fEnv.BeamMetals.PinClearanceOf(m.Code);
    for (int i = 0; i < m.GetInt(BeamHw::Pins); ++i) {
        const TPoint3D hole = m.GetPosB(i);
        // The pin lies inward from its end: with length 3000, hole.X 50 and clearance 2 it is at
        // 52 for end 0 and at 2948 for end 1.
        const double x = b / 100 + Sign(s) * (hole.X + p);
        const double y = m.GetInt(BeamHw::FromUnderside) == 1 ? H - hole.Y : hole.Y;
        Put(5, {3, Direction, Rotation}, {x, y, 0, fEnv.PinHoleDia, 0, L, H});
    }
    const double v = fEnv.BeamMetals.ValueOf(m.Code, 0);
    // One selector 3 line goes ahead of the first pending record of a part; the count is back at 0
    // after the next part header.
    if (fFile->PendingCount() == 0) Put(3, {1}, {});
    Put(9, {s, Direction, Rotation}, {b / 100, W / 2 - 20.5, v, 0, L});
}

void TOU007Writer::AddSlopedEndHardware(const TKakoData& Kako, int End, const TKanaRec& J, const TVertexRuns& Runs,
                                        double Angle, int Direction, int Rotation) {
    if (J.Code != 1 || !gMastBeamMetal || gMastBeamMetal->IndexOfCode(J.Values[0]) < 0) return;
    const double Lin = Kako.Length;
    const int s = End == 1 ? -3 : 3;
    const double b = End == 1 ? Lin : Runs[1].LeftX - Runs[0].LeftX;
    // End 0 takes the rest of the full circle: 70 degrees becomes 290, written as 2900.
    const double a = End == 1 ? Angle : 2 * cPi - Angle;
    if (fFile->PendingCount() == 0) Put(3, {1}, {});
    Put(10, {s, Deg10(a), Direction, Rotation},
        {b / 100 + Sign(s) * 150, Kako.Width / 100 / 2 - 18.5, 150, Lin / 100});
}

// ------------------------------------------------------------- holes

void TOU007Writer::AddHoleWithCounterbore(const std::vector<int>& I, const std::vector<double>& Rin) {
    // Expected order, in hundredths of a millimetre: length, position, half the section size,
    // offset from the centre, hole diameter, counterbore diameter, counterbore depth. A shorter
    // list raises from at().
    std::vector<double> R(7);
    for (size_t k = 0; k < 7; ++k) R[k] = Rin.at(k) / 100;
    const double len = R[0], x = R[1], half = R[2], z = R[3], dia = R[4], cbDia = R[5], cbDepth = R[6];
    const int A = I.at(0) == 1 ? 1 : 4, B = I.at(0) == 1 ? 3 : 2;
    const int side = I.at(1), dir = I.at(2), rot = I.at(3), mode = I.at(4);
    // Mode 0 writes hole and counterbore as one selector 6 record with the hole's diameter and the
    // counterbore's depth. Other modes write the hole and then a second, wider drilling on the
    // counterbored side.
    if (mode == 0 && (side == 1 || side == 2)) {
        Put(6, {side == 1 ? B : A, dir, rot, 90}, {x, half, -z, dia, cbDepth, len});
        return;
    }
    Put(5, {A, dir, rot}, {x, half, -z, dia, 0, len, 2 * half});
    if (mode == 0) return;
    if (side == 1) Put(5, {B, dir, rot}, {x, half, -z, cbDia, cbDepth, len, 2 * half});
    if (side == 2) Put(5, {A, dir, rot}, {x, half, -z, cbDia, cbDepth, len, 2 * half});
}

void TOU007Writer::AddHole(const std::vector<int>& I, const std::vector<double>& Rin) {
    std::vector<double> R(7);
    for (size_t k = 0; k < 7; ++k) R[k] = Rin.at(k) / 100;
    const double len = R[0], x = R[1], ybase = R[2], size = R[3], dia = R[4], cbDia = R[5], cbDepth = R[6];
    // Side 3 takes the distance as given and side 1 its complement: with a size of 240 and ybase
    // 60, side 1 gets 180 for the same hole.
    const double d = size - ybase;
    const int side = I.at(1), dir = I.at(2), rot = I.at(3), mode = I.at(4), isPin = I.at(5);
    if (mode == 0) {
        if (side == 1)
            Put(6, {1, dir, rot, 90}, {x, d, 0, dia, cbDepth, len, size});
        else if (side == 2)
            Put(6, {3, dir, rot, 90}, {x, ybase, 0, dia, cbDepth, len, size});
        else if (isPin == 1)
            Put(5, {3, dir, rot}, {x, ybase, 0, dia, 0, len, size});
        else
            Put(5, {1, dir, rot}, {x, d, 0, dia, 0, len, size});
        return;
    }
    // Outside mode 0 the hole itself is written with depth 0, followed by the wider drilling when
    // there is a counterbore.
    Put(5, {1, dir, rot}, {x, d, 0, dia, 0, len, size});
    if (side == 1) Put(5, {3, dir, rot}, {x, ybase, 0, cbDia, cbDepth, len, size});
    if (side == 2) Put(5, {1, dir, rot}, {x, d, 0, cbDia, cbDepth, len, size});
}

// ------------------------------------------------- along the member

bool TOU007Writer::IsJointAt(const TKakoData& Kako, double X) const {
    for (int i = 1; i <= Kako.MidJointCount; ++i) {
        // Joints count from 1. Faces 2 and 3 do not qualify here; pins at such joints are written
        // by the joint loop of AddMidProcessings.
        const TMidJointRec& j = Kako.MidJoints[i];
        if (EqualEps(j.Pos, X, cTol) && (j.FaceUsed.get(0) || j.FaceUsed.get(1))) return true;
    }
    return false;
}

void TOU007Writer::ForEachBraceNotch(const TKakoData& Kako, const TBraceNotchFn& Fn) const {
    if (GreaterEps(fEnv.BraceNotchDepth, 0, cTol))
        for (int i = 0; i < Kako.HiuchiList.Count(); ++i) {
            const TBeamHiuchi& b = *Kako.HiuchiList.GetItem(i);
            for (int e : {-1, 1}) {
                TKanaRec ej{};
                b.GetEndKana(e, ej);
                const int code = ej.Code;
                if (!b.GetEndFlag(e) || b.GetEndInt(e) != 0 || (code != 19 && code != 50)) continue;
                // The square root of 2 gives the length that a width takes up at 45 degrees: 9000
                // becomes about 12728. Both values go to Fn in record units.
                const double w = std::sqrt(2.0) * b.GetEndReal1(e);
                const double c = b.GetEndReal2(e) / 2 - b.GetEndReal3(e);
                Fn(b, e, w, c);
            }
        }
}

// Zs shifts the positions along the member in record units, whereas Length is already in
// millimetres. AddMidProcessings passes a shift of 0.
void TOU007Writer::AddRafterAndStudNotches(const TKakoData& Kako, int Direction, int Rotation, double Zs,
                                           double Length) {
    // Rafter notches.
    for (int side = 0; side <= 1; ++side) {
        const TList_BeamTaru& list = Kako.TaruList[static_cast<size_t>(side)];
        for (int i = 0; i < list.Count(); ++i) {
            const TBeamTaru& t = *list.GetItem(i);
            // Selector 12 divides by the rise, so records without one must not reach it.
            if (!GreaterEps(t.Rise, 0, cTol)) continue;
            // A setting of 0 means that the notch takes its depth from the record's Drop.
            const double dn = fEnv.RafterNotchDepth != 0 ? fEnv.RafterNotchDepth : t.Drop / 100;
            // Passes the near edge, with the clearance added on both sides: centre 1000, seat 105
            // and clearance 1 give position 946.5 and length 107.
            Put(12, {side == 1 ? 1 : 4, Direction, Rotation},
                {(t.Centre + Zs - t.SeatLength / 2) / 100 - fEnv.RafterNotchClearance,
                 t.SeatLength / 100 + 2 * fEnv.RafterNotchClearance, 0, dn, t.Rise / 100, Length},
                {""});
        }
    }

    // Stud notches.
    for (int i = 1; i <= Kako.MidJointCount; ++i) {
        const TMidJointRec& j = Kako.MidJoints[i];
        const auto stud = [&](int a) {
            const int c = j.FaceJoint.get(static_cast<size_t>(a)).Code;
            return j.FaceUsed.get(static_cast<size_t>(a)) && (c == 27 || c == 28);
        };
        const auto record = [&](int a, int which) {
            const double sa = j.PartnerWidth[a];
            Put(11, {4, which, Direction, Rotation},
                {(j.Pos + Zs - sa / 2) / 100 - fEnv.StudClearance, 0, 0,
                 j.FaceJoint.get(static_cast<size_t>(a)).Real161 / 100, sa / 100 + 2 * fEnv.StudClearance,
                 Length});
        };
        const bool s2 = stud(2), s3 = stud(3);
        // Studs with equal width and Real161 on both faces share one record with code 2, which
        // selector 11 writes as 10 in both fields. Otherwise a stud on face 2 gets code 0 and one
        // on face 3 gets code 1.
        if (s2 && s3 && EqualEps(j.PartnerWidth[2], j.PartnerWidth[3], cTol) &&
            EqualEps(j.FaceJoint.get(2).Real161, j.FaceJoint.get(3).Real161, cTol)) {
            record(2, 2);
        } else {
            if (s2) record(2, 0);
            if (s3) record(3, 1);
        }
    }
}

void TOU007Writer::AddMidProcessings(const TKakoData& Kako, int Direction, int Rotation) {
    const double Lin = Kako.Length, Hin = Kako.Height, Win = Kako.Width;
    const double L = Lin / 100, W = Win / 100, H = Hin / 100;
    const int mode = fEnv.CounterboreMode;
    const int n = Kako.HoleCount;
    // Among the hardware holes, kHolePlain marks those drilled with the bolt diameter;
    // kHoleHardwareBolt takes the pin diameter below.
    const auto isBolt = [](const THoleRec& h) { return h.HoleClass == kHoleHardware && h.HoleKind == kHolePlain; };
    // The holes in the order they are written; the record stays as built.
    std::vector<THoleRec> holes;
    for (int k = 1; k <= n; ++k) holes.push_back(Kako.Holes[k]);
    if (fVertical) {
        // Bolts of faces 0 and 2 go ahead of those of faces 1 and 3.
        for (size_t i = 0; i + 1 < holes.size(); ++i) {
            const THoleRec hi = holes[i];
            if (!isBolt(hi) || (hi.Face != 1 && hi.Face != 3)) continue;
            for (size_t j = i + 1; j < holes.size(); ++j) {
                const THoleRec hj = holes[j];
                if (!isBolt(hj) || (hj.Face != 0 && hj.Face != 2)) continue;
                const auto at = [&](size_t k) { return holes.begin() + static_cast<std::ptrdiff_t>(k); };
                // Moves the bolt forward and shifts those in between by one, so their order stays:
                // faces 1, 3, 0, 2 become 0, 1, 3, 2 and then 0, 2, 1, 3.
                std::rotate(at(i), at(j), at(j + 1));
                break;
            }
        }
    }
    const bool sloped = IsSloped(Kako);
    for (const THoleRec& h : holes) {
        if (fVertical) {
            if (!isBolt(h)) continue;
            const int f = h.Face & 1;
            const double size = f == 1 ? Hin : Win;
            const int side = IsZeroEps(h.Counterbore) ? 0 : (h.Face >> 1) == 1 ? 1 : 2;
            const double r = mode == 0 && (side == 1 || side == 2) ? 1 : (h.Face >> 1) == 1 ? -1 : 1;
            AddHoleWithCounterbore({f, side, Direction, Rotation, mode},
                                   {Lin, Lin - (h.X - h.Z), size / 2, -h.Y * r, fEnv.BoltHoleDia * 100,
                                    fEnv.CounterboreDia * 100, fEnv.CounterboreDepth * 100});
            continue;
        }
        if (h.HoleClass != kHoleHardware) continue;
        const bool pin = h.HoleKind == kHoleHardwareBolt;
        // Pins away from a joint on face 0 or 1 are left to the joint loop below, which in turn
        // skips the joints covered here, so a pin is not written twice.
        if (pin && !IsJointAt(Kako, h.X)) continue;
        const double dia = pin ? fEnv.PinHoleDia : fEnv.BoltHoleDia;
        const int side = IsZeroEps(h.Counterbore) ? 0 : (h.Face & 1) == 1 ? 1 : 2;
        const double ybase = sloped ? Hin - h.Z : h.Z;
        AddHole({1, side, Direction, Rotation, mode, pin ? 1 : 0},
                {Lin, h.X, ybase, Hin, dia * 100, fEnv.CounterboreDia * 100, fEnv.CounterboreDepth * 100});
    }
    if (fVertical) return;

    // Hardware of the members meeting along the length.
    for (int i = 1; i <= Kako.MidJointCount; ++i) {
        const TMidJointRec& j = Kako.MidJoints[i];
        for (int a = 2; a <= 3; ++a) {
            const TKanaRec f = j.FaceJoint.get(static_cast<size_t>(a));
            TMetalData m;
            if (!j.FaceUsed.get(static_cast<size_t>(a)) || f.Code != 1 || !gMastColmMetal ||
                !gMastColmMetal->CopyOfCode(m, f.Values[0]))
                continue;
            // Type 4 keeps depth 0, which selector 5 marks at column 97. For that reason Real161
            // is added just to a depth that is not 0.
            double d = m.GetInt(ColumnHw::Type) == 4 ? 0 : m.GetInt(ColumnHw::BeamSideDepth) / 10.0;
            const double t = fEnv.ColumnMetals.ValueOf(m.Code, 1);
            const int face = a == 3 ? 2 : 4;
            const double s = a == 3 ? 1 : -1;
            if (d != 0) d += s * f.Real161 / 100;
            Put(5, {face, Direction, Rotation}, {j.Pos / 100, W / 2, s * j.PartnerOffset[a] / 100, t, d, L, H});
            if (!IsJointAt(Kako, j.Pos))
                for (const THoleRec& h : holes) {
                    if (h.HoleClass != kHoleHardware || h.HoleKind != kHoleHardwareBolt || !EqualEps(h.X, j.Pos, cTol) ||
                        h.EndNo != (a == 2 ? 0 : 1))
                        continue;
                    const double ybase = sloped ? Hin - h.Z : h.Z;
                    AddHole({1, 0, Direction, Rotation, mode, 1}, {Lin, h.X, ybase, Hin, fEnv.PinHoleDia * 100,
                                                                   fEnv.CounterboreDia * 100,
                                                                   fEnv.CounterboreDepth * 100});
                }
            // Type 4 hardware on face 2 ends the loop, so face 3 gets no second record at this
            // joint.
            if (m.GetInt(ColumnHw::Type) == 4) break;
        }
    }

    AddRafterAndStudNotches(Kako, Direction, Rotation, 0, L);

    // Brace notches.
    ForEachBraceNotch(Kako, [&](const TBeamHiuchi& b, int e, double w, double c) {
        // Passes the far edge of the notch, its centre plus half the width, which is what the
        // mirror step of selector 13 works from.
        Put(13, {e == -1 ? 3 : 1, 0, 4, 3, 90, Direction, Rotation},
            {(b.Pos + w / 2) / 100, c / 100, 0, w / 100, fEnv.BraceNotchDepth, L, H});
    });

    // Other bolts.
    for (const THoleRec& h : holes) {
        // Reached by members that are not vertical, and limited to bolts with Mark 1.
        if (h.HoleClass != kHoleBolt || h.Mark != 1) continue;
        const int side = IsZeroEps(h.Counterbore) ? 0 : (h.Face & 1) == 0 ? 1 : 2;
        const double ybase = sloped ? Hin - h.Z : h.Z;
        AddHole({1, side, Direction, Rotation, mode, 0}, {Lin, h.X, ybase, Hin, fEnv.BoltHoleDia * 100,
                                                          fEnv.CounterboreDia * 100, fEnv.CounterboreDepth * 100});
    }
}

}  // namespace nc_hundegger
