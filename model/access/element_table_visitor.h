#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"

// Calls f(table) with the record table that a base addresses by identifier
// (base 4 is the beam table again); false when the base has none. M is
// BuildingModel or const BuildingModel.
template <class M, class F>
bool VisitElementTable(M& m, int base, F&& f) {
    switch (base) {
        case kBaseSill: f(m.Sills); return true;
        case kBaseSleeper: f(m.Sleepers); return true;
        case kBaseBeam:
        case kBaseBeamAlias: f(m.Beams); return true;
        case kBaseRosu: f(m.Rosu); return true;
        case kBaseJoist: f(m.Joists); return true;
        case kBaseColumn: f(m.Columns); return true;
        case kBaseTuka: f(m.Tuka); return true;
        case kBaseTaru: f(m.Taru); return true;
        case kBaseFloor: f(m.Floors); return true;
        case kBaseHiuchi: f(m.Hiuchi); return true;
        case kBaseJoistLedger: f(m.JoistLedgers); return true;
        case kBaseHagara: f(m.Hagara); return true;
        case kBaseRoofBoard: f(m.RoofBoards); return true;
        case kBaseRopl: f(m.Ropl); return true;
        case kBaseDummyMember: f(m.DummyMembers); return true;
        case kBaseWallGroove: f(m.WallGrooves); return true;
        case kBaseKerabaArea: f(m.KerabaAreas); return true;
        case kBaseRoofFace: f(m.RoofFaces); return true;
        case kBaseWall: f(m.Walls); return true;
        case kBaseHoldDown: f(m.HoldDowns); return true;
        case kBaseOpening: f(m.Openings); return true;
        case kBaseKisoTuka: f(m.KisoTuka); return true;
        case kBaseRoofLine: f(m.RoofLines); return true;
        case kBaseBetaKiso: f(m.BetaKiso); return true;
        case kBaseAnkBolt: f(m.AnkBolts); return true;
        case kBaseCanopy: f(m.Canopies); return true;
        case kBaseFloorSpacer: f(m.FloorSpacers); return true;
        case kBaseBolt: f(m.Bolts); return true;
        default: return false;
    }
}

// VisitElementTable for the bases a caller serves; false for any other.
template <class M, size_t N, class F>
bool VisitElementTableIn(M& m, int base, const int (&bases)[N], F&& f) {
    if (std::find(std::begin(bases), std::end(bases), base) == std::end(bases)) return false;
    return VisitElementTable(m, base, f);
}

// Same for the object lists addressed by item identifier (bases 23, 24, 34,
// 36, 42, 43, 44); the load adjustment lists are addressed by position and
// are not among them.
template <class M, class F>
bool VisitElementList(M& m, int base, F&& f) {
    switch (base) {
        case kBaseDanNet: f(m.Lists.DanNet); return true;
        case kBaseGohan: f(m.Lists.Gohan); return true;
        case kBaseNktn: f(m.Lists.Nktn); return true;
        case kBaseKiso: f(m.Lists.Kiso); return true;
        case kBaseInclineCeilling: f(m.Lists.InclineCeilling); return true;
        case kBaseDXFData: f(m.Lists.DXFData); return true;
        case kBaseFlplBeamLoad: f(m.Lists.FlplBeamLoad); return true;
        default: return false;
    }
}

// Same for the load adjustment lists, addressed by position.
template <class M, class F>
bool VisitAdjustList(M& m, int base, F&& f) {
    switch (base) {
        case kBaseAdjstPos: f(m.Lists.AdjstPos); return true;
        case kBaseAdjstLine: f(m.Lists.AdjstLine); return true;
        case kBaseAdjstFace: f(m.Lists.AdjstFace); return true;
        default: return false;
    }
}
