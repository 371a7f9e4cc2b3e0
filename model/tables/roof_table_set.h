#pragma once

#include <concepts>
#include <type_traits>

#include "core/masters/globals_records.h"
#include "model/tables/record_table.h"
#include "model/tables/roof_records.h"

// The tables themselves, declared once: the model is a set, and the roof
// file reader fills a scratch set that it takes over whole. The panel edit
// lines are work data outside the file and stay with the model.
struct TRoofTableSet {
    TRecordTable<TKetaRec> Keta{TTableGrowth::WhenFull};
    TRecordTable<TRoofBodyRec> RoofBodies{TTableGrowth::WhenFull};
    TRecordTable<TRoofFaceRec, Byte> RoofFaces{TTableGrowth::WhenFull};  // parallel: RoofFaceShown
    TRecordTable<TRoofLineRec> RoofLines{TTableGrowth::WhenFull};
    TRecordTable<TRoofOpeningRec> RoofOpenings{TTableGrowth::WhenFull};
    TRecordTable<TTukaRec> Tuka{TTableGrowth::WhenFull};
    TRecordTable<TRosuRec, TRosuExtRec> Rosu{TTableGrowth::WhenFull};
    TRecordTable<TTaruRec, TRosuExtRec> Taru{TTableGrowth::WhenFull};
    TRecordTable<TRoofBoardRec, TRosuExtRec> RoofBoards{TTableGrowth::WhenFull};
    TRecordTable<TRoofWallRec> RoofWalls{TTableGrowth::WhenFull};
    TRecordTable<TRoplRec> Ropl{TTableGrowth::WhenFull};
    TRecordTable<TRoofRegionRec> RoofRegions{TTableGrowth::WhenFull};
    TRecordTable<TPanelFrameRec> PanelFrames{TTableGrowth::WhenFull};
    TRecordTable<TUrethanePortRec> UrethanePorts{TTableGrowth::WhenFull};
    TRecordTable<TScrewNailHoleRec> ScrewNailHoles{TTableGrowth::WhenFull};
    TRecordTable<TLiftingFixtureRec> LiftingFixtures{TTableGrowth::WhenFull};
    TRecordTable<TRoofRec558> RoofRec558{TTableGrowth::WhenFull};
};

// Calls Fn(table, n) for every table of the set in file order, n being its
// section number (4 rides with the roof faces, n = 3).
template <class Set, class Fn>
    requires std::derived_from<std::remove_const_t<Set>, TRoofTableSet>
void ForEachRoofTable(Set& set, Fn&& fn) {
    fn(set.Keta, 1);
    fn(set.RoofBodies, 2);
    fn(set.RoofFaces, 3);
    fn(set.RoofLines, 5);
    fn(set.RoofOpenings, 6);
    fn(set.Tuka, 7);
    fn(set.Rosu, 8);
    fn(set.Taru, 9);
    fn(set.RoofBoards, 10);
    fn(set.RoofWalls, 11);
    fn(set.Ropl, 12);
    fn(set.RoofRegions, 13);
    fn(set.PanelFrames, 14);
    fn(set.UrethanePorts, 15);
    fn(set.ScrewNailHoles, 16);
    fn(set.LiftingFixtures, 17);
    fn(set.RoofRec558, 18);
}

// The model's roof part: the file's tables and the work data outside the
// file: the panel edit lines and the framing regions of the faces (rebuilt
// by every framing shape update, never saved).
struct TRoofModelTables : TRoofTableSet {
    TRecordTable<TRoofRec40> RoofRec40{TTableGrowth::WhenFull};
    TList_RosuPoly RosuPoly;
};
