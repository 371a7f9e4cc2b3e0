#pragma once

// The "構造計算" group of the wall pages and the wall record fields that
// hold it, in their stored order: sheathing, its height and the finish of
// the front face, the same of the back face, the framing load, and the
// stiffness reduction on beams with its two factors.

#include "core/panels/panel_column_wall_values.h"
#include "model/tables/element_records.h"

// The plain and partial wall pages carry the whole group.
template <class Values>
void WallCalcFieldsToRecord(const Values& V, TWallRec& R) {
    R.FaceSpec1 = V.FrontBoard;
    R.FaceValue1 = V.FrontBoardHeight;
    R.Attr99 = V.FrontFinish;
    R.FaceSpec2 = V.BackBoard;
    R.FaceValue2 = V.BackBoardHeight;
    R.Attr111 = V.BackFinish;
    R.Attr115 = V.FramingLoad;
    R.Attr119 = V.BeamReduction ? 1 : 0;
    R.Attr120 = V.ReductionMinus;
    R.Attr128 = V.ReductionPlus;
}

template <class Values>
void WallCalcFieldsFromRecord(const TWallRec& R, Values& V) {
    V.FrontBoard = R.FaceSpec1;
    V.FrontBoardHeight = R.FaceValue1;
    V.FrontFinish = R.Attr99;
    V.BackBoard = R.FaceSpec2;
    V.BackBoardHeight = R.FaceValue2;
    V.BackFinish = R.Attr111;
    V.FramingLoad = R.Attr115;
    V.BeamReduction = R.Attr119 != 0;
    V.ReductionMinus = R.Attr120;
    V.ReductionPlus = R.Attr128;
}

// The gable page has finishes and the framing load only.
inline void GableCalcFieldsToRecord(const TGableWallValues& V, TWallRec& R) {
    R.Attr99 = V.FrontFinish;
    R.Attr111 = V.BackFinish;
    R.Attr115 = V.FramingLoad;
}

inline void GableCalcFieldsFromRecord(const TWallRec& R, TGableWallValues& V) {
    V.FrontFinish = R.Attr99;
    V.BackFinish = R.Attr111;
    V.FramingLoad = R.Attr115;
}
