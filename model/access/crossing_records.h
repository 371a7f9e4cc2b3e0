#pragma once

#include <cmath>

#include "model/tables/joint_records.h"

// A crossing's bolt records as 横材中間加工設定 writes them: one on each
// member of the pair (side 1 the upper, 0 the lower), their kind byte the
// joint code (0 加工なし, kBoltCrossingHardware 金物, 32 渡欠き), and for a
// fitting the six values: 0 the fitting's code, 1 its master (1 the beam
// hardware, else the column hardware), 2 1 when the fitting's member stands
// upright, 3 the pipe's extra length, 4 the side of the member the fitting
// belongs to, 5 the through value. Every reader of a crossing's fitting
// reads it here.
struct TCrossingFitting {
    Integer Code = 0;
    bool BeamMaster = false;
    double Upright = 0;
    double Extra = 0;
    Byte OwnerSide = 0;
    double Through = 0;
};

// Whether B is one of the two records of a crossing (a member pair's side
// record), whatever joint it holds.
inline bool IsCrossingRecord(const TBoltRec& B) {
    return (B.Side == 0 || B.Side == 1) && (B.Code == 0 || B.Code == kBoltCrossingHardware || B.Code == 32 ||
                                            B.Code == 40);
}

// The fitting a crossing's record holds, when it holds one.
inline bool CrossingFittingOf(const TBoltRec& B, TCrossingFitting& Out) {
    if ((B.Side != 0 && B.Side != 1) || B.Code != kBoltCrossingHardware) return false;
    Out.Code = static_cast<Integer>(std::nearbyint(B.Params.get(0)));
    Out.BeamMaster = B.Params.get(1) == 1.0;
    Out.Upright = B.Params.get(2);
    Out.Extra = B.Params.get(3);
    Out.OwnerSide = B.Params.get(4) == 1.0 ? Byte(1) : Byte(0);
    Out.Through = B.Params.get(5);
    return true;
}

// The column fitting a crossing carries, from the one record of its pair
// that belongs to the fitting's member: a crossing counts its fitting once.
inline bool CarriedCrossingColumnFitting(const TBoltRec& B, Integer& Code) {
    TCrossingFitting f;
    if (!CrossingFittingOf(B, f) || B.Params.get(1) != 0 || B.Params.get(4) != B.Side) return false;
    Code = f.Code;
    return true;
}
