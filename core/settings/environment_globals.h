#pragma once

// The environment settings record and colour table that the editor, the
// drawing and the commands consult instead of 環境.ini, and their loader.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/environment_colour_kinds.h"
#include "platform/types.h"

class TMemIniFile;

// Lengths are internal (millimetres × 100) unless marked mm or px.
struct TEnvSettings {
    int8_t UndoDepth1 = 6;  // やり直し回数 + 1
    double PickDistMm = 15000;
    double PickDistPx = 15;
    double DragPx = 25;
    double ViewMarginPx = 10;
    // The elevation window's pick distance in model units: the larger of
    // PickDistMm and PickDistPx pixels, refreshed by its fit after a zoom.
    double SectionSearchDist = 15000;
    double AxisLegLeft = 200000, AxisLegRight = 200000, AxisLegTop = 200000, AxisLegBottom = 200000;
    double ThroughColmRadius = 12000;
    double VerandaColmRadius = 12000;
    bool ThroughColmCircle = true;
    bool VerandaColmCircle = false;
    bool GridXSet = false;
    double GridX = 50000;
    bool GridYSet = false;
    double GridY = 50000;
    double FreeColmRadius = 12000;
    bool FreeColmCircle = true;
    bool ErrorRegister = false, ErrorScreen = false;
    double JointDist = 2000, AdjacentBeamDist = 2000;
    double BodyGap = 10000, BodyToColm = 1000, BodyLowerLimit = 5000;
    int32_t ThroughColmKind = 1, VerandaColmKind = 1, FreeColmKind = 1;
    double ThroughColmRadius2 = 15000, VerandaColmRadius2 = 15000, FreeColmRadius2 = 15000;
    bool LintelStudNotch = false, SillStudNotch = false, ColmNotch = false;
    double LintelStudNotchDepth = 0, SillStudNotchDepth = 0, ColmNotchDepth = 0;
    double EndRecogHip = 40000, EndRecogValley = 40000, EndRecogRafter = 20000;
    bool RenumberOnSave = true, RenumberAllDrawings = true;
    double FixedLength300 = 30000;
    uint8_t JoistsOnSleepers = 0;
    double PairedBeamScale = 1;
    uint8_t BraceDrawStyle = 0;
    double LowerColmScale = 0.01;  // 下柱記入倍率 ÷ 100
    double FixedLength45 = 4500;
    bool SearchAboveColmRef = false;
    double FixedFactor = 1.0;
    double SleeperClear1 = 750, SleeperClear2 = 12450;
    double FloorSpacerColmClear = 0, FloorSpacerClear = 0;
    int32_t FloorSpacerMatCode = -1;
    bool FloorSpacerTotal = false, FloorSpacerStock = false;
    double FloorSpacerStockLength = 3000;  // mm
    double WallHagaraClearU = 0, WallHagaraClearL = 0;
    bool NoNotchAtWallEndStuds = true;
    bool SectionSearchColumns = true, SectionSearchBeams = true, SectionSearchWalls = true;
    double PrintLineScale = 1, PdfLineScale = 6;
    double StrutRadius = 12000;
    bool StrutCircle = true;
    double PanelRebateGap = 0;  // mm
    bool ColourPrint = false;
    int32_t FixedInt1 = 1;
    double LowerThroughColmRadius = 12000, LowerVerandaColmRadius = 12000, LowerFreeColmRadius = 12000;
    int32_t LowerThroughColmKind = 0, LowerVerandaColmKind = 0, LowerFreeColmKind = 0;
    // ZiveVize.ini [断熱材]
    std::string InsulationName = "ｼﾞｭﾋﾟ";
    double InsulationThick1 = 45;  // mm
    bool InsulationTwoLayers = false;
    double InsulationThick2 = 45;
    double InsulationClear = 5;
    std::string InsulationInitialName;

    // The undo depth as the undo ring takes it.
    int UndoDepth() const { return UndoDepth1 - 1; }
};

extern TEnvSettings gEnvSettings;
extern std::array<TColor, cColTypeCount> gEnvColors;

// Reads the environment file at Path into gEnvSettings and gEnvColors, has
// the error check reload its kind settings from it, then reads the
// insulation defaults from gMastDir + "/ZiveVize.ini". Never fails on the
// file's content: a missing file or key and a value that cannot be read
// (text where a number belongs, an undo depth or brace style out of range)
// give the defaults, and the load goes on.
void LoadEnvGlobals(std::string_view Path);

// The same from an ini already read (no error-check reload, no insulation).
void ReadEnvGlobals(const TMemIniFile& Ini, TEnvSettings& Settings, std::array<TColor, cColTypeCount>& Colours);

// The error check installs its reload here (ini of the environment file,
// the hardware maker's folder); none installed: nothing to reload.
using TEnvErrorReload = void (*)(const TMemIniFile& Ini, const std::string& MetalPath);
void SetEnvErrorReload(TEnvErrorReload Reload);
