#pragma once

// The root of the calculation results: status flags, rounding mode, date and
// the 37 result members, in the order of their sections in Keisan.dat.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "calc/results/parts/keisan_ai.h"
#include "calc/results/parts/keisan_balance.h"
#include "calc/results/parts/keisan_beam_reduction.h"
#include "calc/results/records/keisan_border_beam.h"
#include "calc/results/parts/keisan_braces.h"
#include "calc/results/records/keisan_build.h"
#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/records/keisan_column_legs.h"
#include "calc/results/records/keisan_counterweights.h"
#include "calc/results/parts/keisan_eave_ceilings.h"
#include "calc/results/records/keisan_eccentricity.h"
#include "calc/results/parts/keisan_fall_moment.h"
#include "calc/results/parts/keisan_floor_diaphragms.h"
#include "calc/results/records/keisan_foundations.h"
#include "calc/results/records/keisan_girth_joints.h"
#include "calc/results/parts/keisan_load_adjustments.h"
#include "calc/results/records/keisan_mat_foundation.h"
#include "calc/results/records/keisan_member_joints.h"
#include "calc/results/records/keisan_nvalues.h"
#include "calc/results/parts/keisan_openings.h"
#include "calc/results/records/keisan_perf_walls.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/results/records/keisan_sill_results.h"
#include "calc/results/records/keisan_spans.h"
#include "calc/results/records/keisan_street.h"
#include "calc/results/records/keisan_wall_results.h"
#include "calc/results/parts/keisan_walls.h"
#include "calc/results/parts/keisan_wind.h"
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
    // The record-order key of the plan the results were calculated on
    // (RecordOrderKey); 0 when the file holds none.
    uint64_t PlanKey = 0;
    // The calculation route (the plan's calc kind) the results were
    // calculated on; cRouteUnknown when the file holds none.
    static constexpr uint8_t cRouteUnknown = 255;
    uint8_t Route = cRouteUnknown;
    // The key of the plan and settings the results file was saved beside
    // (PlanResultsKey), made as the file is written; 0 when the file holds
    // none.
    uint64_t SavedPlanKey = 0;
    // The edition of the settings and masters the calculation read for the
    // results (CalcInputsEdition), taken as the run starts; 0 when the file
    // holds none.
    uint64_t InputsEdition = 0;
    // The edition of the report settings the report's pages were made with
    // (ReportSettingsEdition), set with ReportCurrent; 0 when the file holds
    // none.
    uint64_t ReportEdition = 0;
    // The stamp of the making of the report's pages (NoteReportMade), also
    // written beside the pages: the pages in the report folders are this
    // mark's only while theirs is the same. 0 when the file holds none.
    uint64_t ReportStamp = 0;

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
    TKeisanWallComp WallComp;              // 12
    TKeisanBalance Balance;                // 13
    TKeisanWindCa Wind;                    // 14
    TKeisanStreetCa StreetCalc;            // 15
    TKeisanSectionCa SectionCalc;          // 16
    TKeisanEccentEtc Eccent;               // 17
    TKeisanAi Ai;                          // 18
    TList_DSantei SectionChecks;           // 19
    TList_CounterWeight CounterWeights;    // 20
    TBorderBeamQ BorderBeamQ;              // 21
    TList_ColmJoint ColmJoints;            // 22
    TList_TaruJoint TaruJoints;            // 23
    TList_TukaJoint TukaJoints;            // 24
    TList_BeamJoint BeamJoints;            // 25
    TList_BaseInfo BaseInfos;              // 26
    TList_KisoInfo KisoInfos;              // 27
    TList_KisoColmLeg KisoColmLegs;        // 28
    TList_FunbInfo FunbInfos;              // 29
    TList_BeamDec BeamDecs;                // 30
    TKeisanWallCompEffic WallCompEffic;    // 31
    TKeisanWallLine WallLine;              // 32
    TKeisanFlplPower FlplPower;            // 33
    TList_KeisanNValue NValues;            // 34
    TList_KeisanColmSide ColmSides;        // 35
    TList_KeisanOutBeamEdge OutBeamEdges;  // 36
    TKeisanFallMoment FallMoment;          // 37

    // Flags and date to 0 and every member emptied, so nothing of an earlier
    // project or run stays; the rounding mode stays.
    void Clear();
    void SetCalculated(uint8_t V) { Calculated = V; }
    void SetAuxFlag(uint8_t V) { ReportCurrent = V; }
    void SetNeedsRecalc(uint8_t V) { NeedsRecalc = V; }
    void SetPlanKey(uint64_t V) { PlanKey = V; }
    void SetRoute(uint8_t V) { Route = V; }
    void SetSavedPlanKey(uint64_t V) { SavedPlanKey = V; }
    void SetInputsEdition(uint64_t V) { InputsEdition = V; }
    void SetReportEdition(uint64_t V) { ReportEdition = V; }
    void SetReportStamp(uint64_t V) { ReportStamp = V; }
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

    // One member's section of the file image (Section 1..37 in file order)
    // and back, the other members as they are: an undo step keeps the
    // members apart. The loader raises on a damaged image.
    std::string SaveSectionToBytes(int Section) const;
    void LoadSectionFromBytes(int Section, const std::string& Bytes);
    // The section of a member of this root (&Root.ColmJoints), 0 for none.
    int SectionOf(const void* Member) const;

private:
    friend uint64_t ResultsGeneration(const TKeisanMain&);
    friend uint64_t ResultSectionGeneration(const TKeisanMain&, int);
    friend void MarkResultsChanged(TKeisanMain&);
    friend void StartResultsGeneration(TKeisanMain&);
    friend void MarkResultSectionsChanged(TKeisanMain&, std::initializer_list<int>);
    // The change numbers of keisan_generation.h: the whole's, and of each
    // section the whole's number at its last change (entry 0 unused).
    uint64_t fGeneration = 0;
    std::array<uint64_t, cKeisanMemberCount + 1> fSectionChanged{};

    void SaveSections(TStream& Stream, class TKeisanProgressWin& Progress) const;
    void LoadSections(int32_t Version, TStream& Stream);
    void ClearMembers();
    void ReportDamagedFile();
};
