#pragma once

// The rules that decide the default ticks of the check lists, evaluated
// once from the settings, the project settings, the model and the results.

#include <array>
#include <cstddef>
#include <cstdint>

class BuildingModel;
class TKeisanMain;

// How a row of the default list starts: a fixed tick, no box, or a rule.
enum class TCheckListDefault : uint8_t {
    crUnticked,
    crTicked,
    crNoBox,
    crCe1ByEccentricity,  // Ce 1 by eccentricity
    crCeByAlpha,  // Ce by alpha
    crCeByEccentricity,  // Ce by eccentricity
    crAnyFoundation,  // any foundation
    crAtticStorage,  // attic storage
    crBeamEndJointEntry,  // beam-end joint entry
    crBearingWallsOnly,  // bearing walls only
    crBothEndsSufficient,  // both ends sufficient
    crBracedWall,  // braced wall
    crColumnOnFoundation,  // column on foundation
    crCombinedBucklingCheck,  // combined buckling check
    crDetailedMethodPanel,  // detailed-method panel
    crDriftCheck,  // drift check
    crEccentricFoundation,  // eccentric foundation
    crEccentricityMethod,  // eccentricity method
    crEndPartInsufficient,  // end part insufficient
    crFoundationsPresent,  // foundations present
    crMatFoundationOn20Kn,  // mat foundation on 20 kN
    crNoWallsOnBeams,  // no walls on beams
    crNoWindBeam,  // no wind beam
    crOtherCornerColumn,  // other corner column
    crPanelBearingWallFace,  // panel bearing wall face
    crQuarterDivisionFailed,  // quarter-division failed
    crQuarterDivisionMethod,  // quarter-division method
    crQuasiBearingFace,  // quasi-bearing face
    crQuasiBearingWallsCounted,  // quasi-bearing walls counted
    crRoute3Or4,  // route 3 or 4
    crSillsPresent,  // sills present
    crSmallOneStoreyBuilding,  // small one-storey building
    crStandardBearingWalls,  // standard bearing walls
    crStripFoundationOn30Kn,  // strip foundation on 30 kN
    crTensionMethod0,  // tension method 0
    crTensionMethod1,  // tension method 1
    crTensionMethod2,  // tension method 2
    crTensionMethod3,  // tension method 3
    crTensionMethod4,  // tension method 4
    crTestedPanel,  // tested panel
    crThroughCornerColumn,  // through corner column
    crUpperHorizontalBrace,  // upper horizontal brace
    crVergeRoofLine,  // verge roof line
    crVergeStrutUplift,  // verge strut uplift
    crWallRatioFlag,  // wall-ratio flag
    crWallsOnBeams,  // walls on beams
    crWindBeam,  // wind beam
    // The wall-quantity list reads the corner columns from the N-value results.
    crNValueThroughCornerColumn,
    crNValueOtherCornerColumn,
    crCount
};

// What the rules read. The program fills it from its globals
// (CheckListInputsFromProgram); tests fill it themselves.
struct TCheckListInputs {
    int StoreyCount = 0;
    int CalcKind = 0;        // 計算ルート
    int32_t BearingFe = 0;   // 許容地耐力fe[N/㎡]
    int WallPostWay = 0;     // 0 quarter division, 1 eccentricity
    int ZishinCeWay = 0;     // 0 torsion factor, 1 by eccentricity
    bool UseCeOne = false;
    bool DriftRRig = false;
    int ColmSetuWay = 0;     // tension method 0..4
    bool BalanceNGEccent = false;
    const BuildingModel* Model = nullptr;
    const TKeisanMain* Results = nullptr;
};

class TCheckListRuleValues {
public:
    bool Holds(TCheckListDefault Rule) const { return fValues[static_cast<size_t>(Rule)]; }
    void Set(TCheckListDefault Rule, bool Value) { fValues[static_cast<size_t>(Rule)] = Value; }
    // The Check value of a row with this default (0, 1 or 2).
    uint8_t CheckOf(TCheckListDefault Default) const;

private:
    std::array<bool, static_cast<size_t>(TCheckListDefault::crCount)> fValues{};
};

TCheckListRuleValues EvaluateCheckListRules(const TCheckListInputs& In);
// The calculation settings loaded as the calculation loads them, the project
// settings of the open project (none when gDataDir is empty), the storey
// count and the program's model.
TCheckListInputs CheckListInputsFromProgram(const BuildingModel& Building, const TKeisanMain& Results);
