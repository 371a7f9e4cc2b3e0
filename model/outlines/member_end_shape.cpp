/*
 * Works out the drawn shape of a member's two ends from the joint at each: outline, extra figure,
 * line segments and marks. MemberEndShape clears the record, reads both joints, moves the end
 * points where the element flags ask for it, takes corners from MemberOutline and runs one
 * TEndBuilder per end. The builder collects points in its end's own frame, and Build turns them
 * into model coordinates as its last step. The centre line must be stored before the builders run,
 * because they hold references into it and may shorten it.
 */
#include "model/outlines/member_end_shape.h"

#include <cmath>
#include <cstring>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/shapes/point_helpers.h"
#include "geometry/tolerance.h"
#include "model/access/element_lists.h"
#include "model/access/joint_store.h"
#include "model/access/splice_codes.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/joint_records.h"
#include "platform/sysutils.h"

namespace {

constexpr double kPi = static_cast<double>(cPi);

// What the figures read of the joint record at one end.
struct TEndJoint {
    Byte Kind = 0;
    Byte Side = 0;         // the dovetail family's type byte; 0 turns the dovetail offset round
    double Hardware = 0;   // hardware number of a hardware joint
    double Dovetail = 0;   // lateral offset of the dovetail
    double Splice = 0;     // lateral offset of the end from the splice partner
};

// A number below 1 gives the default joint with kind 0 and no offsets, without touching the joint
// table.
TEndJoint ReadJoint(const BuildingModel& Building, Integer Number) {
    TEndJoint j;
    if (Number < 1) return j;  // "none" (-1) never names a record
    TKanaRec r;
    CopyKanaRec(Building, Number, r);
    j.Kind = r.Code;
    j.Side = r.Byte1;
    j.Hardware = r.Values.get(0);
    j.Dovetail = r.Real145;
    j.Splice = r.Real153;
    return j;
}

// False when the hardware master is not loaded or has no answer; callers then fall back on a
// default instead of using Value.
bool HardwareInt(double Code, int Field, Integer& Value) {
    return gMastBeamMetal && gMastBeamMetal->GetIntOfCode(Field, Value, Code);
}

// A joint end stands back by the pull-back, except a splice or a hardware
// whose master says it fastens to the partner (field 11 set).
bool PullsBack(const TEndJoint& J) {
    // IsSpliceKind also holds for kJointNone, so an end of that kind is not pulled back either.
    if (IsSpliceKind(J.Kind)) return false;
    Integer v = 0;
    if (J.Kind == kJointHardware && HardwareInt(J.Hardware, 11, v) && v != 0) return false;
    return true;
}

// Square when the cut is 0 or a right angle, as the member outline takes it.
bool SquareCut(double C) {
    // The right angles count as square because the face width is divided by the cosine of the cut,
    // which is zero there.
    return IsZeroEps(C) || EqualEps(C, kPi / 2, ZeroEps) || EqualEps(C, -kPi / 2, ZeroEps);
}

// Cuts the fraction off towards zero, so parts may not add up: a face of 10000 in thirds gives
// 3333 three times. Shoulder, for one, therefore ends on fF itself and keeps the full face width.
double Div(double X, int N) { return std::trunc(X / N); }

// One end, in the end's own frame: along points out of the member along the
// cut's normal, across runs from the corner P0 to the other corner.
class TEndBuilder {
public:
    // Out: unit vector of the member's axis pointing out of this end.
    TEndBuilder(TMemberEndShapeRec& Shape, int End, const TEndJoint& J, const TPoint2D& Corner, const TPoint2D& Out,
                double Cut, double W, double S, TPoint2D& CentreEnd)
        : fShape(Shape), fEnd(End), fJ(J), fP0(Corner), fOut(Out), fS(S), fCentreEnd(CentreEnd) {
        // Decided first, since the frame and the face width below depend on it. A square end gets
        // a cut of exactly 0, so later sines and cosines add no skew.
        fSquare = SquareCut(Cut);
        fCut = fSquare ? 0 : Cut;
        fWs = static_cast<double>(RoundHalfUp(W * S));
        fUa = fOut;
        if (!fSquare) {
            fCos = std::cos(std::fabs(fCut));
            const double c = std::cos(fCut), s = std::sin(fCut);
            fUa = {fOut.X * c - fOut.Y * s, fOut.X * s + fOut.Y * c};
            // A skew face is longer than the member is wide: a scaled width of 105 cut at 45
            // degrees gives 105 / 0.7071, rounded to 148.
            fF = static_cast<double>(Round(W * S / fCos));
        } else {
            fF = fWs;
        }
        // Across is along turned a quarter turn to the left: along (1, 0) gives across (0, 1).
        fUc = {-fUa.Y, fUa.X};
        // The across axes of the two ends point opposite ways. Turning the sign at end 1 makes a
        // positive offset move the figure to the same side of the member at both ends.
        fO = J.Splice == 0 ? 0 : Len(J.Splice) * (End == 1 ? -1 : 1);
    }

    void Build();

private:
    // Direction of the member's axis out of this end, and of the end's
    // along axis (out of the member along the cut's normal), in [0, 2π).
    double AxisOut() const { return Pt_Angle(0, 0, fOut.X, fOut.Y); }
    double AlongAngle() const {
        // The loops bring in what ReduceTurns may leave outside the range, such as a negative
        // angle: -π/2 becomes 3π/2. Scarf compares the result with fixed limits and needs this.
        double a = static_cast<double>(ReduceTurns(AxisOut() + fCut, 2 * kPi));
        while (a < 0) a += 2 * kPi;
        while (a >= 2 * kPi) a -= 2 * kPi;
        return a;
    }
    // Takes millimetres, at 100 drawing units each before the scale: 17.5 at scale 1 gives 1750.
    // Len is for values already in those units and only scales them.
    double Mm(double V) const { return static_cast<double>(RoundHalfUp(V * 100 * fS)); }
    double Len(double V) const { return static_cast<double>(RoundHalfUp(V * fS)); }
    // Turns a depth square to the cut into the distance along the member's axis that covers it:
    // 2500 at a 60 degree cut becomes 5000.
    double Skew(double D) const { return fSquare ? D : static_cast<double>(Round(D / fCos)); }

    void Out(double Along, double Across) {
        // Points beyond the tenth are dropped without notice. KamaSplice, Housing and the longer
        // form of Scarf use all ten, so a further point there needs larger arrays.
        if (fN < 10) fLoc[fN++] = {Along, Across};
    }
    // Starts the outline again, so it may follow points already collected; the figure and the
    // segments stay.
    void Straight() {
        fN = 0;
        Out(0, 0);
        Out(0, fF);
    }
    void Fig(double Along, double Across) {
        if (fFig < 10) fFigLoc[fFig++] = {Along, Across};
    }
    // Outline points From..To and From again.
    void FigOfOutline(int From, int To, bool Close) {
        // Copies from the outline collected so far, so the outline must be complete before this is
        // called.
        for (int i = From; i <= To && i < fN; ++i) Fig(fLoc[i].X, fLoc[i].Y);
        if (Close && From < fN) Fig(fLoc[From].X, fLoc[From].Y);
    }
    void Seg(const TPoint2D& A, const TPoint2D& B) {
        if (fSeg < 6) fSegLoc[fSeg++] = {A, B};
    }
    // The end face and the centre-line end move into the member along its axis.
    void Back(double D) {
        // D runs along the axis, not along the cut's normal, so callers pass a depth through Skew.
        // fCentreEnd refers to the caller's centre line, which is shortened with it.
        fP0 = {fP0.X - D * fOut.X, fP0.Y - D * fOut.Y};
        fCentreEnd = {fCentreEnd.X - D * fOut.X, fCentreEnd.Y - D * fOut.Y};
    }
    // The member's inward axis in the end's frame.
    TPoint2D InwardLocal(double D) const { return {-D * std::cos(fCut), D * std::sin(fCut)}; }
    // Uses fP0 as it is at the time of the call: a point converted before Back would stay at the
    // old face.
    TPoint2D World(const TPoint2D& L) const {
        return {fP0.X + L.X * fUa.X + L.Y * fUc.X, fP0.Y + L.X * fUa.Y + L.Y * fUc.Y};
    }

    void Dovetail();
    void DovetailSplice();
    void KamaSplice();
    void Housing();
    void Shoulder();
    void Mortise();
    void HalfLap();
    void ShoulderHeld();
    void Scarf();
    void Hardware();

    // Shape and the centre-line end are references to the caller's record and must outlive the
    // builder.
    TMemberEndShapeRec& fShape;
    int fEnd;
    TEndJoint fJ;
    alignas(8) TPoint2D fP0;
    alignas(8) TPoint2D fOut;
    double fS;
    TPoint2D& fCentreEnd;
    bool fSquare = true;
    // fWs is the scaled member width, fF the length of the end face, equal to fWs on a square cut,
    // and fO the signed splice offset.
    double fCut = 0, fCos = 1, fWs = 0, fF = 0, fO = 0;
    alignas(8) TPoint2D fUa{1, 0};  // along
    alignas(8) TPoint2D fUc{0, 1};  // across
    // Held in the end's frame until Build converts them, so a move of fP0 carries the points with
    // it, whether they were added before or after.
    alignas(8) TPoint2D fLoc[10]{};
    alignas(8) TPoint2D fFigLoc[10]{};
    alignas(8) TSegment2D fSegLoc[6]{};
    int fN = 0, fFig = 0, fSeg = 0;
    Byte fStyle = 0;
};

void TEndBuilder::Dovetail() {
    const Byte k = fJ.Kind;
    Back(Skew(Mm(k == kJointChausu || k == kJointKabutoAri ? 50 : 25)));
    // Only the sign of the offset is used, to choose one of three forms; its size does not move
    // the figure. Side 0 turns the sign round.
    double v = fJ.Dovetail;
    if (fJ.Side == 0) v = -v;
    const double h = Div(fF, 2), t = Div(fF, 3), d = Mm(25), n = Mm(10);
    Out(0, 0);
    if (GreaterEps(v, 0, 1e-4)) {
        Out(0, h), Out(d, h), Out(d, t), Out(0, t);
    } else if (LessEps(v, 0, 1e-4)) {
        Out(0, t), Out(d, t - n), Out(d, h), Out(0, h);
    } else {
        Out(0, t), Out(d, t - n), Out(d, t), Out(0, t);
    }
    Out(0, fF);
    // Each of the three forms adds exactly four points after the first corner, so entries 1 to 4
    // are the dovetail whichever was chosen. A form with another number of points would break this
    // and the segment below.
    if (k == kJointChausu || k == kJointSakaAri || k == kJointSillColumnOtoshiAri) FigOfOutline(1, 4, true);
    // The face was moved back by 50 for these two kinds, so this box reaches out again to where
    // the end stood.
    if (k == kJointChausu || k == kJointKabutoAri) {
        const double b = Mm(50);
        Seg({0, 0}, {b, 0});
        Seg({b, 0}, {b, fF});
        Seg({b, fF}, {0, fF});
    }
    if (k == kJointOtoshiAri) Seg(fLoc[1], fLoc[4]);
    // Two lines across the full face, 10 and 20 inside the member.
    if (k == kJointKeshoAri)
        for (double in : {Mm(10), Mm(20)}) Seg({-in, 0}, {-in, fF});
}

void TEndBuilder::DovetailSplice() {
    const Byte k = fJ.Kind;
    // The male tail stands out of the face; the female one is the same figure turned into the
    // member.
    const double u = (k == kJointAriSpliceFemale || k == kJointSakaAriSpliceFemale) ? -1 : 1;
    // Centres a neck 35 wide, then shifts it by the splice offset. A face of 10500 at scale 1
    // without offset gives y = 3500: the neck runs from 3500 to 7000 and the wide end from 2500 to
    // 8000.
    const double y = Div(fF - Mm(35), 2) - fO;
    Out(0, 0), Out(0, y), Out(u * Mm(25), y - Mm(10)), Out(u * Mm(25), y + Mm(45)), Out(0, y + Mm(35)), Out(0, fF);
    if (k == kJointSakaAriSpliceMale) FigOfOutline(1, 4, true);
}

void TEndBuilder::KamaSplice() {
    const Byte k = fJ.Kind;
    const double u = (k == kJointKamaFemale || k == kJointSakaKamaFemale) ? -1 : 1;
    // Half the neck width of 35 is taken off the middle of the face. The head is 48 wide where it
    // starts, 60 from the face, and narrows to 34 at 120.
    const double y = Div(fF, 2) - Mm(17.5) - fO;
    const double a = u * Mm(60), b = u * Mm(120);
    Out(0, 0), Out(0, y), Out(a, y), Out(a, y - Mm(6.5)), Out(b, y + Mm(0.5)), Out(b, y + Mm(34.5));
    Out(a, y + Mm(41.5)), Out(a, y + Mm(35)), Out(0, y + Mm(35)), Out(0, fF);
    if (k == kJointSakaKamaMale) FigOfOutline(1, 9, true);
}

void TEndBuilder::Housing() {
    Back(Skew(Mm(45)));
    // The tongue covers the middle half of the face for 15, then the middle quarter up to 45. On a
    // face of 12000 that is 3000 to 9000, then 4500 to 7500; its tip reaches the place the face
    // was moved back from.
    const double q = Div(fF, 4), e = Div(fF, 8), a = Mm(15), b = Mm(45);
    Out(0, 0), Out(0, q), Out(a, q), Out(a, q + e), Out(b, q + e), Out(b, 2 * q + e), Out(a, 2 * q + e);
    Out(a, 2 * q + 2 * e), Out(0, 2 * q + 2 * e), Out(0, fF);
    if (fJ.Kind == kJointEriwa2) FigOfOutline(1, 8, true);
}

void TEndBuilder::Shoulder() {
    Back(Skew(Mm(30)));
    // The middle third fills the 30 by which the face was moved back: on a face of 10500 the
    // tongue runs from 3500 to 7000.
    const double t = Div(fF, 3), a = Mm(30);
    Out(0, 0), Out(0, t), Out(a, t), Out(a, 2 * t), Out(0, 2 * t), Out(0, fF);
    if (fJ.Kind == kJointTanHozo2) FigOfOutline(1, 4, true);
}

void TEndBuilder::Mortise() {
    Straight();
    // Skew divides by the cosine and InwardLocal multiplies by it, so the figure is 15 deep square
    // to the cut while its sides follow the member's axis.
    const TPoint2D in = InwardLocal(Skew(Mm(15)));
    Fig(0, 0);
    Fig(in.X, in.Y);
    Fig(in.X, fF + in.Y);
    Fig(0, fF);
    Fig(0, 0);
}

void TEndBuilder::HalfLap() {
    // The male end starts 60 further out, and the step of -60 below leads back to the member's own
    // end line. Unlike Back, this leaves the centre line as it is.
    if (fJ.Kind == kJointAikakiMale) fP0 = World({Mm(60), 0});
    const double t = Div(fF, 3), b = -Mm(60);
    Out(0, 0), Out(0, t), Out(b, t), Out(b, t + t);
}

void TEndBuilder::ShoulderHeld() {
    // The tongue leaves 5 free at each side of the face; the segment at h marks half its length.
    const double k = Skew(Mm(40)), m = Mm(5), h = Skew(Mm(20));
    Back(k);
    Out(0, 0), Out(0, m), Out(k, m), Out(k, fF - m), Out(0, fF - m), Out(0, fF);
    Seg({h, m}, {h, fF - m});
}

void TEndBuilder::Scarf() {
    const Byte k = fJ.Kind;
    const double h = Div(fF, 2);
    const double along = AlongAngle();
    // The range spans exactly half a turn, so two ends that face each other always fall on
    // different sides of it. Male and female use the answer the opposite way round, which gives
    // such a pair the same u.
    const bool back = GreaterEps(along, kPi * 3 / 4, ZeroEps) && LessEqEps(along, kPi * 7 / 4, ZeroEps);
    const bool female = k == kJointOikakeFemale || k == kJointDaimochiFemale;
    const double u = (female ? back : !back) ? -1 : 1;
    auto slant = [&](double Along, double Sign) {
        const double a = Along * 100 * fS;
        const double len = static_cast<double>(RoundHalfUp(std::hypot(h, a)));
        const double ang = std::atan2(h, a);
        return TPoint2D{-u * len * std::cos(ang), Sign * len * std::sin(ang)};
    };
    const TPoint2D s1 = slant(67.5, 1), s2 = slant(135, -1);
    // Telling the pairs apart by order needs both Daimochi codes to be larger than
    // kJointOikakeFemale, here and in the test below.
    TPoint2D p{u * (k <= kJointOikakeFemale ? Div(fF, 4) : Mm(135)), 0};
    Out(p.X, p.Y);
    // Each step counts from the point before it, so the order of the calls is the shape. Nine
    // steps and the start point fill the outline array.
    auto step = [&](double Along, double Across) {
        p = {p.X + Along, p.Y + Across};
        Out(p.X, p.Y);
    };
    if (k <= kJointOikakeFemale) {
        const double a = u * Div(fF, 4), c = Div(fF, 8);
        step(0, c), step(a, 0), step(0, c);
        step(s1.X, s1.Y), step(s2.X, s2.Y), step(s1.X, s1.Y);
        step(0, c), step(a, 0), step(0, c);
    } else {
        // The three slants go half a face forward, back and forward again. With the quarters at
        // both ends they cross the whole face: 3000 + 6000 - 6000 + 6000 + 3000 = 12000, but for
        // rounding.
        const double c = Div(fF, 4);
        step(0, c);
        step(s1.X, s1.Y), step(s2.X, s2.Y), step(s1.X, s1.Y);
        step(0, c);
    }
}

void TEndBuilder::Hardware() {
    Integer t = -1;
    // A failed lookup ends in the default branch with a straight end, whatever the call left in t.
    if (!HardwareInt(fJ.Hardware, 6, t)) t = -1;
    const double h = Div(fF, 2), d = -Mm(80);
    switch (t) {
        case 1: {
            // A slot 14 wide and 80 deep round the middle of the face, shifted by the splice
            // offset: a face of 10500 without offset gives 4550 to 5950.
            const double y = h - Mm(7) - fO;
            Out(0, 0), Out(0, y), Out(d, y), Out(d, y + Mm(14)), Out(0, y + Mm(14)), Out(0, fF);
            break;
        }
        case 0: {
            const double a = Mm(20), b = -Mm(30), g = Mm(25), e = -Mm(85);
            // The path runs in to 80 and returns to 30 before it crosses, so both side lines
            // overrun the cross line. The order of these points matters.
            Out(0, 0), Out(0, h - a), Out(d, h - a), Out(b, h - a), Out(b, h + a), Out(d, h + a), Out(0, h + a);
            Out(0, fF);
            Fig(0, h - g), Fig(e, h - g), Fig(e, h + g), Fig(0, h + g), Fig(0, h - g);
            fStyle = 1;
            break;
        }
        case 2: {
            // A U-shaped plate round the end: a strip along each face from 80
            // inside to 7 beyond the end, joined beyond it.
            Straight();
            const double w = Mm(7);
            Fig(d, -w), Fig(w, -w), Fig(w, fF + w), Fig(d, fF + w), Fig(d, fF), Fig(0, fF), Fig(0, 0), Fig(d, 0);
            Fig(d, -w);
            break;
        }
        case 3: {
            Straight();
            const double w = Mm(30);
            // The plate lies on one side of the middle line only, from h to h + 30.
            Fig(0, h), Fig(d, h), Fig(d, h + w), Fig(0, h + w), Fig(0, h);
            break;
        }
        case 4: {
            // The cut in tenths of a degree: 45 degrees gives 450. A cut that rounds to 0 is drawn
            // straight, and the sine test keeps the divisions below away from zero.
            const int32_t tenths = static_cast<int32_t>(RoundHalfUp(fCut * 1800 / kPi));
            const double sn = std::sin(fCut), cs = std::cos(fCut);
            if (tenths == 0 || std::fabs(sn) < 1e-12) {
                Straight();
                break;
            }
            // X: where the perpendicular from the cut through Q meets the face.
            if (tenths > 0) {
                // Half of what the skew face has over the square width. A width of 10500 cut at 30
                // degrees has a face of 12124, so qy = 812 and x = -812 / 0.5 * 0.866 = -1406, a
                // point inside the member.
                const double qy = Div(fF - fWs, 2);
                const double x = static_cast<double>(RoundHalfUp(-qy / sn * cs));
                Out(x, qy), Out(0, qy), Out(0, fF);
            } else {
                // The mirror case, measured from the far corner. The sine is negative here, so x
                // again lies inside the member.
                const double qy = fF - Div(fF - fWs, 2);
                const double x = static_cast<double>(RoundHalfUp((fF - qy) / sn * cs));
                Out(0, 0), Out(0, qy), Out(x, qy);
            }
            break;
        }
        default: Straight(); break;
    }
}

void TEndBuilder::Build() {
    switch (fJ.Kind) {
        case kJointAri:
        case kJointChausu:
        case kJointKabutoAri:
        case kJointSakaAri:
        case kJointOtoshiAri:
        case kJointKeshoAri:
        case kJointAri2:
        case kJointSillColumnOtoshiAri:
            Dovetail();
            break;
        case kJointAriSpliceMale:
        case kJointAriSpliceFemale:
        case kJointSakaAriSpliceMale:
        case kJointSakaAriSpliceFemale:
            DovetailSplice();
            break;
        case kJointKamaMale:
        case kJointKamaFemale:
        case kJointSakaKamaMale:
        case kJointSakaKamaFemale:
            KamaSplice();
            break;
        case kJointDozashi:
        case kJointDozashiTopCut:
        case kJointDozashiBottomCut:
        case kJointDozashiBothCut:
        case kJointDozashiMidCut:
        case kJointEriwa1:
        case kJointEriwa2:
        case kJointEriwa3:
        case kJointEriwa4:
            Housing();
            break;
        case kJointKetazashi:
        case kJointKetazashiTopCut:
        case kJointKetazashiBottomCut:
        case kJointKetazashiBothCut:
        case kJointKetazashiMidCut:
        case kJointTanHozo1:
        case kJointTanHozo2:
            Shoulder();
            break;
        case kJointOire:
        case kJointJoistHousing:
        case kJointSleeperHousing:
        case kJointHiuchiHousing:
            Mortise();
            break;
        case kJointAikakiMale:
        case kJointAikakiFemale:
            HalfLap();
            break;
        case kJointKetazashiMotase:
            ShoulderHeld();
            break;
        case kJointOikakeMale:
        case kJointOikakeFemale:
        case kJointDaimochiMale:
        case kJointDaimochiFemale:
            Scarf();
            break;
        case kJointHardware:
            Hardware();
            break;
        case kJointHandWork: {
            Straight();
            const TPoint2D mid = World({0, Div(fF, 2)});
            auto& marks = fShape.Marks[static_cast<size_t>(fEnd)];
            // The mark goes straight into the record in model coordinates, pointing from the
            // middle of the face into the member. No other kind writes MarkCount.
            fShape.MarkCount[static_cast<size_t>(fEnd)] =
                static_cast<Byte>(HandMachiningMark(mid, AxisOut() + kPi, fF, marks));
            break;
        }
        case kJointYatoi: {
            Straight();
            const double m = Div(fF, 2), a = Mm(30), d = -Mm(105);
            // A piece 60 wide, reaching 105 into the member round the middle of the face; the
            // outline itself stays straight.
            Fig(0, m - a), Fig(d, m - a), Fig(d, m + a), Fig(0, m + a), Fig(0, m - a);
            fStyle = 2;
            break;
        }
        default: Straight(); break;
    }
    if (fN == 0) Straight();
    const size_t e = static_cast<size_t>(fEnd);
    // Converted only now, when the joint has finished moving the corner.
    for (int i = 0; i < fN; ++i) fShape.Outline[e][static_cast<size_t>(i)] = World(fLoc[i]);
    fShape.OutlineCount[e] = static_cast<Byte>(fN);
    for (int i = 0; i < fFig; ++i) fShape.Figure[e][static_cast<size_t>(i)] = World(fFigLoc[i]);
    fShape.FigureCount[e] = static_cast<Byte>(fFig);
    for (int i = 0; i < fSeg; ++i)
        fShape.Segments[e][static_cast<size_t>(i)] = {World(fSegLoc[i].P1), World(fSegLoc[i].P2)};
    fShape.SegmentCount[e] = static_cast<Byte>(fSeg);
    fShape.EndStyle[e] = fStyle;
}

}  // namespace

// kJointNone counts as a splice here, which IsSpliceCode alone need not say.
bool IsSpliceKind(Byte Kind) { return Kind == kJointNone || IsSpliceCode(Kind); }

// Writes three lines as pairs of points: the shaft from the centre to the tip and two barbs, 30
// degrees to either side of the way back. Size 12000 gives a shaft of 6000 and barbs of 3000. With
// room for fewer than six points nothing is written and the answer is 0.
int HandMachiningMark(const TPoint2D& Centre, double Direction, double Size, std::span<TPoint2D> Out) {
    if (Out.size() < 6) return 0;
    const TPoint2D tip = Pt_Polar(Centre, Direction, Size / 2);
    Out[0] = Centre;
    Out[1] = tip;
    Out[2] = tip;
    Out[3] = Pt_Polar(tip, Direction + kPi - kPi / 6, Size / 4);
    Out[4] = tip;
    Out[5] = Pt_Polar(tip, Direction + kPi + kPi / 6, Size / 4);
    return 6;
}

// The points come start first, but the cut angles and the joints come end first.
void MemberEndShape(const BuildingModel& Building, Integer OfsIndex, const TPoint2D& Start, const TPoint2D& End,
                    Double EndCutAngle, Double StartCutAngle, TMemberEndShapeRec& Shape, Double S, Double G,
                    Integer EndJoint, Integer StartJoint, Double W) {
    // Shape must stay plain data for this. MarkCount relies on it, since Build sets that for one
    // joint kind only.
    std::memset(static_cast<void*>(&Shape), 0, sizeof Shape);
    // The axis as a unit vector: the ends need no angles unless a joint asks.
    const double dx = End.X - Start.X, dy = End.Y - Start.Y, len = std::sqrt(dx * dx + dy * dy);
    // Start and end in the same place have no direction; the X axis then stands in and avoids a
    // division by zero.
    const TPoint2D u = len > 0 ? TPoint2D{dx / len, dy / len} : TPoint2D{1, 0};
    const Cardinal flags = static_cast<Cardinal>(GetElementFlagsOfIndex(Building, OfsIndex));
    const TEndJoint js = ReadJoint(Building, StartJoint), je = ReadJoint(Building, EndJoint);
    TPoint2D a = Start, b = End;
    if (flags & 0x30u) {
        const double a0 = Pt_Angle(Start.X, Start.Y, End.X, End.Y);
        const double pull = static_cast<double>(RoundHalfUp(G * 100 * S));
        // Bit 0x10 pulls the start and 0x20 the end, each towards the other. This must come before
        // MemberOutline, so that the corners belong to the moved ends.
        if ((flags & 0x10u) && PullsBack(js)) a = Pt_Polar(a, a0, pull);
        if ((flags & 0x20u) && PullsBack(je)) b = Pt_Polar(b, a0 + kPi, pull);
    }
    alignas(8) TPoint2D q[5];
    MemberOutline(a, b, W, q, StartCutAngle, EndCutAngle);
    Shape.CentreLine = {a, b};
    // Each end gets the axis pointing out of the member, hence the turned signs at the start, and
    // its own end of the stored centre line to shorten.
    TEndBuilder(Shape, 0, js, q[3], {-u.X, -u.Y}, StartCutAngle, W, S, Shape.CentreLine.P1).Build();
    TEndBuilder(Shape, 1, je, q[1], u, EndCutAngle, W, S, Shape.CentreLine.P2).Build();
}
