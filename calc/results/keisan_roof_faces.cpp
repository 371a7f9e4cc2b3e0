/*
 * Keeps the calculation results of roof faces: it streams a face's inputs, stresses and verdicts,
 * finds a face by index, and gathers the distinct slopes of the list. TKeisanRosu loads and saves
 * a long untagged run of fields, so the two methods must be edited as a pair. CollectDistinctPairs
 * reads SlopeRise, SlopeRun and SlopeAngle of the faces held at the time of the call, so they must
 * be filled or loaded first. It changes no face and hands its result back through the caller's
 * arrays.
 */
#include "calc/results/keisan_roof_faces.h"

#include <vector>

#include "geometry/text_stream_helpers.h"
#include "geometry/tolerance.h"

void TKeisanRosu::LoadFromStream(int32_t, TStream& Stream) {
    RoundingMode = Stream.ReadInt32();
    FaceIndex = Stream.ReadInt32();
    for (double* v : {&Area, &SlopeAngle, &SlopeRise, &SlopeRun, &ShapeFactorMu}) *v = Stream.ReadDouble();
    FinishLoadName = ReadStreamString(Stream);
    FinishLoad = Stream.ReadDouble();
    PurlinLoadName = ReadStreamString(Stream);
    PurlinLoad = Stream.ReadDouble();
    SnowLoad = Stream.ReadDouble();
    DiaphragmSymbol = ReadStreamString(Stream);
    DiaphragmName = ReadStreamString(Stream);
    RafterEndKind = Stream.ReadInt32();
    for (double* v : {&RafterPitch, &DiaphragmMultiplier, &SystemFactor, &ShearAngle}) *v = Stream.ReadDouble();
    RafterCheck = Stream.ReadUInt8();
    Rafter.LoadFromStream(Stream);
    EaveJointSymbol = ReadStreamString(Stream);
    EaveJointName = ReadStreamString(Stream);
    EaveJointTa = Stream.ReadDouble();
    PurlinJointSymbol = ReadStreamString(Stream);
    PurlinJointName = ReadStreamString(Stream);
    PurlinJointTa = Stream.ReadDouble();
    RoofingSymbol = ReadStreamString(Stream);
    RoofingName = ReadStreamString(Stream);
    RoofingUpliftAllow = Stream.ReadDouble();
    ReadDoubles(Stream, ForceCoefficient);
    ReadDoubles(Stream, UnitWindPressure);
    EaveOverhang = Stream.ReadDouble();
    UpperEndOverhang = Stream.ReadDouble();
    OmegaD = Stream.ReadDouble();
    // The two arrays are interleaved: with two elements the stream holds OmegaW[0], Omega[0],
    // OmegaW[1], Omega[1]. Reading one array after the other would mix the values up without any
    // read failing. The bound comes from OmegaW alone, so Omega must have at least as many
    // elements.
    for (size_t i = 0; i < OmegaW.size(); ++i) {
        OmegaW[i] = Stream.ReadDouble();
        Omega[i] = Stream.ReadDouble();
    }
    EaveMoment = Stream.ReadDouble();
    EaveBendStress = Stream.ReadDouble();
    EaveBendVerdict = Stream.ReadUInt8();
    UpperEndMoment = Stream.ReadDouble();
    UpperEndBendStress = Stream.ReadDouble();
    UpperEndBendVerdict = Stream.ReadUInt8();
    // Two pull-out forces precede a single verdict byte here, while the purlin joint below has one
    // force and one verdict.
    EaveJointPullOut = Stream.ReadDouble();
    RidgeJointPullOut = Stream.ReadDouble();
    EaveJointVerdict = Stream.ReadUInt8();
    PurlinJointPullOut = Stream.ReadDouble();
    PurlinJointVerdict = Stream.ReadUInt8();
    RoofingRatio = Stream.ReadDouble();
    RoofingVerdict = Stream.ReadUInt8();
}

void TKeisanRosu::SaveToStream(TStream& Stream) const {
    Stream.WriteInt32(RoundingMode);
    Stream.WriteInt32(FaceIndex);
    for (double v : {Area, SlopeAngle, SlopeRise, SlopeRun, ShapeFactorMu}) Stream.WriteDouble(v);
    WriteStreamString(Stream, FinishLoadName);
    Stream.WriteDouble(FinishLoad);
    WriteStreamString(Stream, PurlinLoadName);
    Stream.WriteDouble(PurlinLoad);
    Stream.WriteDouble(SnowLoad);
    WriteStreamString(Stream, DiaphragmSymbol);
    WriteStreamString(Stream, DiaphragmName);
    Stream.WriteInt32(RafterEndKind);
    for (double v : {RafterPitch, DiaphragmMultiplier, SystemFactor, ShearAngle}) Stream.WriteDouble(v);
    Stream.WriteUInt8(RafterCheck);
    Rafter.SaveToStream(Stream);
    WriteStreamString(Stream, EaveJointSymbol);
    WriteStreamString(Stream, EaveJointName);
    Stream.WriteDouble(EaveJointTa);
    WriteStreamString(Stream, PurlinJointSymbol);
    WriteStreamString(Stream, PurlinJointName);
    Stream.WriteDouble(PurlinJointTa);
    WriteStreamString(Stream, RoofingSymbol);
    WriteStreamString(Stream, RoofingName);
    Stream.WriteDouble(RoofingUpliftAllow);
    WriteDoubles(Stream, ForceCoefficient);
    WriteDoubles(Stream, UnitWindPressure);
    Stream.WriteDouble(EaveOverhang);
    Stream.WriteDouble(UpperEndOverhang);
    Stream.WriteDouble(OmegaD);
    for (size_t i = 0; i < OmegaW.size(); ++i) {
        Stream.WriteDouble(OmegaW[i]);
        Stream.WriteDouble(Omega[i]);
    }
    Stream.WriteDouble(EaveMoment);
    Stream.WriteDouble(EaveBendStress);
    Stream.WriteUInt8(EaveBendVerdict);
    Stream.WriteDouble(UpperEndMoment);
    Stream.WriteDouble(UpperEndBendStress);
    Stream.WriteUInt8(UpperEndBendVerdict);
    Stream.WriteDouble(EaveJointPullOut);
    Stream.WriteDouble(RidgeJointPullOut);
    Stream.WriteUInt8(EaveJointVerdict);
    Stream.WriteDouble(PurlinJointPullOut);
    Stream.WriteUInt8(PurlinJointVerdict);
    Stream.WriteDouble(RoofingRatio);
    Stream.WriteUInt8(RoofingVerdict);
}

// Gives the list position of the first face whose FaceIndex matches, or -1; the position and the
// FaceIndex need not be equal.
int32_t TList_KeisanRosu::IndexOfId(int32_t FaceIndex) const {
    for (int32_t i = 0; i < Count(); ++i)
        if (GetItem(i)->FaceIndex == FaceIndex) return i;
    return -1;
}

// Fills the three arrays with the distinct rise and run pairs, ordered by rise and then run, and
// returns their number. Faces with (4, 10), (3, 10) and (4, 10) yield (3, 10) and (4, 10) and a
// result of 2. The High arguments are the highest usable index of each array, not its length.
// Elements from the returned count onwards are left as they were.
int32_t TList_KeisanRosu::CollectDistinctPairs(double* Rise, int32_t RiseHigh, double* Run, int32_t RunHigh,
                                               double* Angle, int32_t AngleHigh) const {
    constexpr Extended cEps = 1e-4L;
    struct TSlope {
        double rise, run, angle;
    };
    std::vector<TSlope> slopes;
    // Each face is compared with the slopes kept so far. The angle plays no part in the
    // comparison: a repeated pair is dropped along with its angle, so the angle reported is that
    // of the first face with that pair.
    for (const auto& face : *this) {
        bool known = false;
        for (const TSlope& s : slopes)
            if (EqualEps(s.rise, face->SlopeRise, cEps) && EqualEps(s.run, face->SlopeRun, cEps)) known = true;
        if (!known) slopes.push_back({face->SlopeRise, face->SlopeRun, face->SlopeAngle});
    }
    // A stable insertion sort: slopes equal within the tolerance keep their
    // order, and a comparison that is not a strict order cannot misbehave.
    auto after = [&](const TSlope& a, const TSlope& b) {
        // Run decides only when the rises count as equal within the tolerance. Slopes equal in
        // both give false, which stops the shifting below and keeps their order.
        return GreaterEps(a.rise, b.rise, cEps) || (EqualEps(a.rise, b.rise, cEps) && GreaterEps(a.run, b.run, cEps));
    };
    for (size_t i = 1; i < slopes.size(); ++i) {
        TSlope s = slopes[i];
        size_t j = i;
        // Testing j > 0 first is essential: j is unsigned, so j - 1 at zero would wrap to a huge
        // index.
        while (j > 0 && after(slopes[j - 1], s)) {
            slopes[j] = slopes[j - 1];
            --j;
        }
        slopes[j] = s;
    }
    const int32_t n = static_cast<int32_t>(slopes.size());
    // With no slopes n - 1 would be -1 and fall outside any range, so the checks are skipped and
    // an empty list simply returns 0. Otherwise the last index is checked against all three arrays
    // before the first element is written.
    if (n > 0) {
        CheckIndexRange(n - 1, 0, RiseHigh);
        CheckIndexRange(n - 1, 0, RunHigh);
        CheckIndexRange(n - 1, 0, AngleHigh);
    }
    for (int32_t i = 0; i < n; ++i) {
        Rise[i] = slopes[static_cast<size_t>(i)].rise;
        Run[i] = slopes[static_cast<size_t>(i)].run;
        Angle[i] = slopes[static_cast<size_t>(i)].angle;
    }
    return n;
}
