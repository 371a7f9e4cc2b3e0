/*
 * Gives a numbering test a small building to work on and sets the global state that numbering
 * depends on for the life of one TNumberingScope. The constructor saves each global before
 * changing it and the destructor puts it back, so a test creates the scope before it touches
 * settings or adds members. Most helpers fill a zeroed record from a few arguments, hand it to the
 * matching Add function and return its index. Sizes are in hundredths of a millimetre.
 */
#pragma once

// Scaffolding of the member numbering tests: a private model, building
// information, an own 環境.ini in a temporary folder and the normal running
// tolerance; all restored afterwards.

#include <stdlib.h>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "geometry/tolerance.h"
#include "model/numbering/numbering_settings.h"
#include "model/numbering/roof_numbering.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "core/settings/roof_settings.h"
#include "model/tables/model_appends.h"
#include "model/tables/roof_tables.h"
#include "model/tables/scoped_model_testing.h"
#include "platform/ini_file.h"
#include "tests/support/scratch_folder.h"

class TNumberingScope {
public:
    TScopedModel M;

    // The old values are copied in the initialiser list, before the body overwrites any of them.
    // The body assigns nothing to gNumberingSettings, so a test that depends on certain settings
    // assigns them itself.
    TNumberingScope()
        : fInfo(OpenBuildInfo()), fIni(gIniFile), fSettings(gNumberingSettings), fZeroEps(ZeroEps),
          fClearance(gRoofClearance) {
        SetOpenProjectIniFileForTest(fDir + "/環境.ini");
        OpenBuildInfo() = TBuildInfoRec{};
        // Rafter and Board place their members on floor 3, one above these two storeys.
        OpenBuildInfo().FloorCount = 2;
        UseEditingZeroEps();
        // Every roof kind on the roof top surface.
        gRoofClearance.Osae.fill(1);
    }
    ~TNumberingScope() {
        gRoofClearance = fClearance;
        // Drops services a test may have installed, so that the next test does not call into
        // objects that are gone.
        SetRoofNumberingServices(nullptr);
        OpenBuildInfo() = fInfo;
        SetOpenProjectIniFileForTest(fIni);
        gNumberingSettings = fSettings;
        ZeroEps = fZeroEps;
    }

    // Writes one key of section [割付番号] of the project's 環境.ini.
    void SetKey(const std::string& key, const std::string& value) {
        // Opens the ini file the constructor selected. Keys written by earlier calls are read back
        // in and stay.
        TMemIniFile ini(gIniFile);
        ini.WriteString("割付番号", key, value);
        // TMemIniFile holds changes in memory; without this call the key would not reach the file.
        ini.UpdateFile();
    }

    static TNumberingKinds AllKinds() { return TNumberingKinds().set(); }
    static TNumberingModes Modes(Byte mode) {
        TNumberingModes m;
        m.fill(mode);
        return m;
    }

    int32_t Column(double x, double y, Byte type, Byte lo, Byte hi) {
        TColmRec c{};
        c.Pos = {x, y};
        c.Width = c.Depth = 10500;
        c.ColmType = type;
        c.FloorLo = lo;
        c.FloorHi = hi;
        // With the head flag set the column also counts at the storey where it ends, not only at
        // those it runs through.
        c.HeadFlag = 1;
        return AddColm(Model(), c, false);
    }
    int32_t Beam(TPoint2D a, TPoint2D b, Byte floor) {
        TBeamRec r{};
        r.Line = {a, b};
        r.Width = 10500;
        r.Depth = 24000;
        r.Floor = floor;
        // End modes 0 and 0 leave both end flags of the beam empty.
        return AddBeam(Model(), r, 0, 0);
    }
    int32_t Sill(TPoint2D a, TPoint2D b) {
        TSillRec r{};
        r.Line = {a, b};
        r.Width = r.Depth = 10500;
        return AddSill(Model(), r);
    }
    int32_t Sleeper(TPoint2D a, TPoint2D b) {
        TSillRec r{};
        r.Line = {a, b};
        r.Width = r.Depth = 10500;
        return AddSleeper(Model(), r, 0, 0);
    }
    int32_t Ledger(TPoint2D a, TPoint2D b, Byte floor) {
        TJoistLedgerRec r{};
        r.Line = {a, b};
        r.Width = 4500;
        r.Depth = 9000;
        r.Floor = floor;
        return AddJoistLedger(Model(), r);
    }
    int32_t Joist(TPoint2D a, TPoint2D b, Byte floor, Byte type, double width = 4500, double depth = 6000) {
        TJoistRec r{};
        r.Line = {a, b};
        r.Width = width;
        r.Depth = depth;
        r.Floor = floor;
        r.JoistType = type;
        return AddJoist(Model(), r);
    }
    // Four corners, counter-clockwise, without repeating the first; Perimeter and FloorPanel see
    // to the closing point.
    static std::vector<TPoint2D> Rect(double x1, double y1, double x2, double y2) {
        return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    }
    int32_t Perimeter(Byte floor, const std::vector<TPoint2D>& pts) {
        TPerimeterRec r{};
        r.Floor = floor;
        r.RegionKind = 0;
        return AddPerimeter(Model(), r, pts, {});
    }
    // Writes straight into the table, so it has to close the outline and fill the parallel entry
    // itself. PointCount includes the closing point here: 4 corners give 5. The list must not be
    // empty, since its first point is read.
    int32_t FloorPanel(Byte floor, const std::vector<TPoint2D>& pts) {
        auto& t = Model().Floors;
        int32_t i = t.Append();
        t[i].Floor = floor;
        TFlplShapeRec s{};
        for (size_t k = 0; k < pts.size(); ++k) s.Outline.set(k, pts[k]);
        s.Outline.set(pts.size(), pts[0]);
        s.PointCount = static_cast<SmallInt>(pts.size() + 1);
        t.Par(i) = s;
        return i;
    }
    int32_t Face(Byte floor, Word faceNo, const std::vector<TPoint2D>& pts, Byte layer = 1) {
        TRoofFaceRec r{};
        r.Floor = floor;
        r.Layer = layer;
        // All faces share roof body 1, so tests tell them apart by FaceNo, the number that Rafter,
        // Board and Panel also take.
        r.RoofBodyID = 1;
        r.FaceNo = faceNo;
        return AddRoofFace(Model(), r, pts);
    }
    int32_t Strut(double x, double y, Byte floor) {
        TTukaRec r{};
        r.Pos = {x, y};
        r.Width = r.Depth = 9000;
        // Both floor fields get the same value, so the strut belongs to a single floor.
        r.Floor1 = floor;
        r.Floor2 = floor;
        return AddTuka(Model(), r);
    }
    int32_t Framing(Byte kind, TPoint2D a, TPoint2D b, Byte floor) {
        TRosuRec r{};
        r.Kind = kind;
        r.Floor = floor;
        r.P1 = a;
        r.P2 = b;
        return AddRosu(Model(), r, false);
    }
    int32_t Rafter(Word faceNo, TPoint2D a, TPoint2D b) {
        TTaruRec r{};
        r.Kind = 33;
        r.FaceNo = faceNo;
        r.Floor = 3;
        r.P1 = a;
        r.P2 = b;
        return AddTaru(Model(), r, false, false);
    }
    int32_t Board(Byte kind, Word faceNo, TPoint2D a, TPoint2D b) {
        TRoofBoardRec r{};
        r.Kind = kind;
        r.FaceNo = faceNo;
        r.Floor = 3;
        r.P1 = a;
        r.P2 = b;
        return AddRoofBoard(Model(), r, false);
    }
    // A sheathing panel (kind 48) with its row and corner code.
    int32_t Panel(Word faceNo, Byte floor, Integer row, Byte corner, const std::vector<TPoint2D>& pts) {
        TRoplRec r{};
        r.Kind = 48;
        r.FaceNo = faceNo;
        r.Floor = floor;
        r.Direction = corner;
        r.PieceTag = row;
        return AddRopl(Model(), r, pts, {});
    }

private:
    TBuildInfoRec fInfo;
    std::string fIni;
    TNumberingSettings fSettings;
    Extended fZeroEps;
    TClear fClearance;
    TScratchFolder fScratch;
    // Must stay below fScratch: members are initialised in the order of declaration, and the path
    // comes from the folder object. Both are ready before the constructor body uses fDir, and the
    // folder object outlives the destructor body.
    std::string fDir = fScratch.Dir();
};
