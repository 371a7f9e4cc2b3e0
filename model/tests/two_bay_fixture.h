#pragma once

// A small two-bay frame for picking, snapping and selection tests, in
// internal units (1/100 mm): X axes 1, 2, 3 at 0, 182000, 364000; Y axes
// い, ろ at 0, 182000; six 105 mm columns on the crossings; two beams along
// ろ; a sill along い; a joist on x = 91000; a horizontal brace in the corner
// at (0, 182000). Everything carries the displayed flag, as after a plan
// drawing. An editor fake snaps to a 300 mm grid.

#include <cmath>
#include <vector>

#include "model/outlines/member_outlines.h"
#include "model/services/editor_services.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/model_appends.h"
#include "model/tables/scoped_model_testing.h"

class TFakeEditor : public IModelEditorServices {
public:
    Double Pitch = 30000;
    Double Search = 15000;
    std::vector<int> Hidden;  // drawing kinds switched off
    std::vector<TEditorTempLine> TempLines;
    TSnapSwitches Switches;

    Double Snap(Double v) const { return std::nearbyint(v / Pitch) * Pitch; }
    TPoint2D SnapPoint(int32_t, const TPoint2D& p) override { return {Snap(p.X), Snap(p.Y)}; }
    Double GridSnapX(Double x) override { return Snap(x); }
    Double GridSnapY(Double y) override { return Snap(y); }
    TSnapSwitches GetSnapFlags() override { return Switches; }
    Double SearchDistance() override { return Search; }
    bool DrawKindVisible(int kind) override {
        for (int h : Hidden)
            if (h == kind) return false;
        return true;
    }
    std::vector<TEditorTempLine> TemporaryLines() override { return TempLines; }
};

// Installs the model, the editor fake and the grid extent for one test.
class TTwoBayModel {
public:
    TScopedModel M;
    TFakeEditor Editor;
    Integer Col[6] = {};  // OfsIDs: (0,0) (182000,0) (364000,0) (0,182000) (182000,182000) (364000,182000)
    Integer Beam[2] = {};
    Integer Sill = 0, Joist = 0, Brace = 0;

    TTwoBayModel() : fExtent(gGridExtent), fLegs(gGridLegs) {
        SetModelEditorServices(&Editor);
        gGridExtent = {0, 0, 364000, 182000};
        gGridLegs = {20000, 20000, 20000, 20000};
        M->LevelHeights = {0, 45000, 300000, 580000, 0, 0, 0};
        const char* xl[] = {"1", "2", "3"};
        const char* yl[] = {"い", "ろ"};
        for (int i = 0; i < 3; ++i) AddAxis(M->AxisPosX, xl[i], 182000.0 * i);
        for (int i = 0; i < 2; ++i) AddAxis(M->AxisPosY, yl[i], 182000.0 * i);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) {
                TColmRec c{};
                c.Pos = {182000.0 * i, 182000.0 * j};
                c.Width = c.Depth = 10500;
                c.ColmType = 1;
                c.FloorLo = 1;
                c.FloorHi = 2;
                int32_t k = AddColm(Model(), c, false);
                Shown(M->Columns[k]);
                Col[j * 3 + i] = OfsBaseValue(kBaseColumn) + M->Columns[k].ID;
            }
        for (int i = 0; i < 2; ++i) {
            TBeamRec b{};
            b.Line = {{182000.0 * i, 182000}, {182000.0 * (i + 1), 182000}};
            b.Width = 10500;
            b.Depth = 24000;
            b.Floor = 2;
            int32_t k = AddBeam(Model(), b, 0, 0);
            Shown(M->Beams[k]);
            Beam[i] = OfsBaseValue(kBaseBeam) + M->Beams[k].ID;
        }
        TSillRec s{};
        s.Line = {{0, 0}, {364000, 0}};
        s.Width = s.Depth = 10500;
        int32_t k = AddSill(Model(), s);
        Shown(M->Sills[k]);
        Sill = M->Sills[k].ID;
        TJoistRec jr{};
        jr.Line = {{91000, 0}, {91000, 182000}};
        jr.Width = 4500;
        jr.Depth = 4500;
        jr.Floor = 1;
        k = AddJoist(Model(), jr);
        Shown(M->Joists[k]);
        Joist = OfsBaseValue(kBaseJoist) + M->Joists[k].ID;
        k = M->Hiuchi.Append();
        THiuchiRec& h = M->Hiuchi[k];
        h.ID = 1;
        h.Line = TSegment2D{{0, 136500}, {45500, 182000}};
        h.Width = 9000;
        h.Depth2 = 9000;
        h.Floor = 2;
        h.JointNo1 = h.JointNo2 = -1;
        h.Flags = kFlagDisplayed;
        Brace = OfsBaseValue(kBaseHiuchi) + 1;
    }
    ~TTwoBayModel() {
        SetModelEditorServices(nullptr);
        gGridExtent = fExtent;
        gGridLegs = fLegs;
    }

    template <class R>
    static void Shown(R& r) {
        r.Flags = r.Flags | kFlagDisplayed;
    }
    static void AddAxis(TRecordTable<TAxisPosRec>& t, const char* label, Double coord) {
        int32_t k = t.Append();
        TAxisPosRec& a = t[k];
        a.Label.set(label);
        a.Coord = coord;
        a.Flags = kFlagDisplayed;
    }

private:
    TGridExtent fExtent;
    TGridLegs fLegs;
};
