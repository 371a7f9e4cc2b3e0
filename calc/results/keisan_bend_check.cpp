/*
 * Stores and restores one bending and deflection result as a flat run of doubles and arrays.
 * SaveToStream writes no version, rounding mode or field tags of its own, so LoadFromStream can
 * only tell values apart by position and both methods must keep the same order.
 */
#include "calc/results/keisan_bend_check.h"

void TKeisanBendCheck::LoadFromStream(TStream& Stream) {
    for (double* v : {&Z, &I, &E, &Kz, &Fb}) *v = Stream.ReadDouble();
    ReadDoubles(Stream, AllowBendStress);
    Span = Stream.ReadDouble();
    ReadDoubles(Stream, BendLoadW);
    ReadDoubles(Stream, Moment);
    ReadDoubles(Stream, BendStress);
    ReadBytesArray(Stream, BendVerdict);
    ReadDoubles(Stream, DeflLoadW);
    ReadDoubles(Stream, Deflection);
    ReadDoubles(Stream, DeflLimitRatio);
    ReadBytesArray(Stream, DeflLimitFlag);
    ReadDoubles(Stream, DeflLimitMm);
    ReadDoubles(Stream, CreepFactor);
    ReadDoubles(Stream, DeflLimit);
    ReadBytesArray(Stream, DeflVerdict);
}

void TKeisanBendCheck::SaveToStream(TStream& Stream) const {
    for (double v : {Z, I, E, Kz, Fb}) Stream.WriteDouble(v);
    WriteDoubles(Stream, AllowBendStress);
    Stream.WriteDouble(Span);
    WriteDoubles(Stream, BendLoadW);
    WriteDoubles(Stream, Moment);
    WriteDoubles(Stream, BendStress);
    WriteBytesArray(Stream, BendVerdict);
    WriteDoubles(Stream, DeflLoadW);
    WriteDoubles(Stream, Deflection);
    WriteDoubles(Stream, DeflLimitRatio);
    WriteBytesArray(Stream, DeflLimitFlag);
    WriteDoubles(Stream, DeflLimitMm);
    WriteDoubles(Stream, CreepFactor);
    WriteDoubles(Stream, DeflLimit);
    WriteBytesArray(Stream, DeflVerdict);
}
