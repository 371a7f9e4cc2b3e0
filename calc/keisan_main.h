#pragma once

// The root of the calculation results: status flags, rounding mode, date and
// the 37 result members, in the order of their sections in Keisan.dat.

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/keisan_beam_reduction.h"
#include "calc/keisan_braces.h"
#include "calc/keisan_build.h"
#include "calc/keisan_eave_ceilings.h"
#include "calc/keisan_load_adjustments.h"
#include "calc/keisan_openings.h"
#include "calc/keisan_pending_sections.h"
#include "calc/keisan_roof_faces.h"
#include "calc/keisan_rooms.h"
#include "calc/keisan_walls.h"
#include "platform/sysutils.h"

class TStringList;

constexpr int32_t cKeisanFileVersion = 10009;
constexpr int cKeisanMemberCount = 37;
extern const char* const cKeisanFileName;  // "Keisan.dat"

// The change notes of the versions after FromVersion up to the current one,
// one line each, without the lines that concern only the allowable-stress
// results ("【許容】").
void KeisanChangeNotes(int32_t FromVersion, TStringList& Lines);

class TKeisanMain {
public:
    TKeisanMain();
    TKeisanMain(const TKeisanMain&) = delete;
    TKeisanMain& operator=(const TKeisanMain&) = delete;

    uint8_t Calculated = 0;
    uint8_t ReportCurrent = 0;
    uint8_t NeedsRecalc = 0;
    int32_t RoundingMode = 0;
    TDateTime CalcDate = 0;

    TKeisanBuild Build;                    // 1
    TList_KeisanRoom Rooms;                // 2
    TList_KeisanRosu RoofFaces;            // 3
    TList_KeisanNktn EaveCeilings;         // 4
    TList_KeisanHiuc Braces;               // 5
    TList_KeisanHiucKouM BraceRegions;     // 6
    TList_KeisanOpen Openings;             // 7
    TList_KeisanWall Walls;                // 8
    TList_KeisanAjsL LineLoadAdjs;         // 9
    TList_KeisanAjsF FaceLoadAdjs;         // 10
    TList_KeisanFlplBeam FloorBeamLoads;   // 11
    TKeisanPendingSection WallComp;        // 12
    TKeisanPendingSection Balance;         // 13
    TKeisanPendingSection Wind;            // 14
    TKeisanPendingSection StreetCalc;      // 15
    TKeisanPendingSection SectionCalc;     // 16
    TKeisanPendingSection Eccent;          // 17
    TKeisanPendingSection Ai;              // 18
    TKeisanPendingSection SectionChecks;   // 19
    TKeisanPendingSection CounterWeights;  // 20
    TKeisanPendingSection BorderBeamQ;     // 21
    TKeisanPendingSection ColmJoints;      // 22
    TKeisanPendingSection TaruJoints;      // 23
    TKeisanPendingSection TukaJoints;      // 24
    TKeisanPendingSection BeamJoints;      // 25
    TKeisanPendingSection BaseInfos;       // 26
    TKeisanPendingSection KisoInfos;       // 27
    TKeisanPendingSection KisoColmLegs;    // 28
    TKeisanPendingSection FunbInfos;       // 29
    TList_BeamDec BeamDecs;                // 30
    TKeisanPendingSection WallCompEffic;   // 31
    TKeisanPendingSection WallLine;        // 32
    TKeisanPendingSection FlplPower;       // 33
    TKeisanPendingSection NValues;         // 34
    TKeisanPendingSection ColmSides;       // 35
    TKeisanPendingSection OutBeamEdges;    // 36
    TKeisanPendingSection FallMoment;      // 37

    // Flags and date to 0 and every member emptied, so nothing of an earlier
    // project or run stays; the rounding mode stays.
    void Clear();
    void SetCalculated(uint8_t V) { Calculated = V; }
    void SetAuxFlag(uint8_t V) { ReportCurrent = V; }
    void SetNeedsRecalc(uint8_t V) { NeedsRecalc = V; }
    void SetCalcDate(TDateTime V) { CalcDate = V; }
    void SetRoundingMode(int32_t Mode);

    // Folder without a trailing separator. A missing, foreign or uncalculated
    // file leaves the results cleared without a word; a file of another
    // version shows its change notes; a damaged one is reported and loads
    // as not calculated, never with part of its sections.
    void LoadFromProject(std::string_view Folder);
    // Writes folder/Keisan.dat through a temporary file; a missing folder
    // writes nothing. Write errors reach the caller.
    void SaveToProject(std::string_view Folder) const;

    // The file image; LoadFromBytes returns false (and shows the message)
    // for a damaged file.
    std::string SaveToBytes() const;
    bool LoadFromBytes(const std::string& Bytes);

private:
    void SaveSections(TStream& Stream, class TKeisanProgressWin& Progress) const;
    void LoadSections(int32_t Version, TStream& Stream);
    void ClearMembers();
    void ReportDamagedFile();
};

// The one result root of the program, made at start and kept until exit.
TKeisanMain& KeisanMain();
