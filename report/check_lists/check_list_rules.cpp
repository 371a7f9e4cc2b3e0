/*
 * Works out yes/no facts about the building, its settings and its calculation results, from which
 * the check lists take their default ticks. CheckListInputsFromProgram gathers the settings and
 * points to the model and results; EvaluateCheckListRules sets one value per rule from them;
 * CheckOf then turns a row's default into its Check value. The model and the results are read, not
 * changed, and the results should belong to the same model, because they refer to its columns by
 * record number.
 */
#include "report/check_lists/check_list_rules.h"

#include <array>
#include <cmath>
#include <vector>

#include "calc/results/main/keisan_main.h"
#include "core/keisan/keisan_env.h"
#include "core/shapes/polygon_boolean.h"
#include "core/paths/program_paths.h"
#include "core/settings/project_settings.h"
#include "model/outlines/member_outlines.h"
#include "model/tables/building_model.h"
#include "model/tables/element_bases.h"
#include "model/tables/joint_records.h"
#include "model/tables/level_heights.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "core/keisan/keisan_labels.h"

using enum TCheckListDefault;

namespace {

// Absolute tolerance for the comparisons of heights, areas, loads and bearing values below.
constexpr double cEps = 1e-4;

// The outside-corner byte: 1 forced corner, 2 forced not, otherwise the
// calculation's own yes (non-zero) or no.
bool CornerSet(uint8_t V) { return V != 0 && V != 2; }

// Gathers which kinds of column occur at outside corners: ColmType 0 sets Through, all others set
// Other. Once both are set nothing more can change, so the callers stop their loops on Both.
struct TCornerFacts {
    bool Through = false, Other = false;
    void Note(const BuildingModel& M, int32_t Record) {
        // Records count from 1; a number outside the table is ignored.
        if (Record < 1 || Record > M.Columns.Count()) return;
        const TColmRec c = M.Columns[Record];
        (c.ColmType == 0 ? Through : Other) = true;
    }
    bool Both() const { return Through && Other; }
};

// A building of fewer than two storeys yields neither fact.
TCornerFacts JointCorners(const TCheckListInputs& In) {
    TCornerFacts f;
    if (In.StoreyCount < 2) return f;
    const TList_ColmJoint& joints = In.Results->ColmJoints;
    const int32_t base = OfsBaseValue(kBaseColumn);
    for (int32_t i = 0; i < joints.Count() && !f.Both(); ++i) {
        const TColmJoint* j = joints.GetItem(i);
        if (!CornerSet(j->OutCorner)) continue;
        // OfsIndex packs table and record into one number, the column table's base plus the
        // record. Base + 7 is column 7; values outside the 1000000 numbers above the base belong
        // to no column and are passed over.
        if (j->OfsIndex > base && j->OfsIndex <= base + 1000000) f.Note(*In.Model, j->OfsIndex - base);
    }
    return f;
}

// Same facts as JointCorners, but from the N-value results: one corner storey is enough for the
// whole column to count.
TCornerFacts NValueCorners(const TCheckListInputs& In) {
    TCornerFacts f;
    if (In.StoreyCount < 2) return f;
    const TList_KeisanNValue& values = In.Results->NValues;
    for (int32_t i = 0; i < values.Count() && !f.Both(); ++i) {
        const TKeisanNValue* v = values.GetItem(i);
        bool corner = false;
        for (int32_t s = 0; s < v->Storeys.Count() && !corner; ++s) corner = CornerSet(v->Storeys.GetItem(s)->IsCorner);
        if (corner) f.Note(*In.Model, v->ColumnIndex);
    }
    return f;
}

// Without walls this is false, so a rule that negates it holds for an empty result.
template <class F>
bool AnyWall(const TCheckListInputs& In, F&& Test) {
    const TList_KeisanWall& walls = In.Results->Walls;
    for (int32_t i = 0; i < walls.Count(); ++i)
        if (Test(*walls.GetItem(i))) return true;
    return false;
}

// Y or X quarter-division record of some storey 1..StoreyCount.
template <class F>
bool AnyBalance(const TCheckListInputs& In, F&& Test) {
    // Limited to the storeys the balance results have room for. Either direction of one storey
    // suffices, and with no storeys the answer is false.
    const int n = std::min(In.StoreyCount, TKeisanBalance::cStoreys);
    for (int s = 1; s <= n; ++s)
        if (Test(*In.Results->Balance.GetBalanceY(s)) || Test(*In.Results->Balance.GetBalanceX(s))) return true;
    return false;
}

bool ColumnOnFoundation(const TCheckListInputs& In) {
    const BuildingModel& m = *In.Model;
    const TList_Kiso& kiso = m.Lists.Kiso;
    // Columns starting on floor 1 are collected once, so the table is not scanned again for each
    // foundation.
    std::vector<TColmRec> lower;
    for (int32_t c = 1; c <= m.Columns.Count(); ++c)
        if (m.Columns[c].FloorLo == 1) lower.push_back(m.Columns[c]);
    if (kiso.Count() == 0 || lower.empty()) return false;
    for (int32_t k = 0; k < kiso.Count(); ++k) {
        const TKiso& f = kiso.GetItem(k);
        std::array<TPoint2D, 5> outline;  // closed: the last corner repeats the first
        MemberOutline({f.StartX, f.StartY}, {f.EndX, f.EndY}, f.StemWidth, outline, 0, 0);
        // The outline has to be closed by hand before it goes to the point test, which is told of
        // 4 edges but gets 5 points.
        outline[4] = outline[0];
        for (const TColmRec& col : lower) {
            // The foundation's top stands Dg above the ground, where heights start.
            if (std::fabs(f.Dg - (m.LevelHeight(1) + col.Z1)) > cEps) continue;
            if (Poly_PointInside(col.Pos, outline.data(), 4) >= 2) return true;
        }
    }
    return false;
}

}  // namespace

// The fixed defaults need no rule. 2 is the value for which the dialog draws no box; each
// remaining default is a rule and becomes 1 or 0 by what was evaluated.
uint8_t TCheckListRuleValues::CheckOf(TCheckListDefault Default) const {
    switch (Default) {
        case crUnticked: return 0;
        case crTicked: return 1;
        case crNoBox: return 2;
        default: return Holds(Default) ? 1 : 0;
    }
}

TCheckListRuleValues EvaluateCheckListRules(const TCheckListInputs& In) {
    TCheckListRuleValues r;
    const BuildingModel& m = *In.Model;
    const TKeisanMain& res = *In.Results;

    r.Set(crSillsPresent, m.Sills.Count() >= 1);
    const TCornerFacts joints = JointCorners(In);
    r.Set(crThroughCornerColumn, joints.Through);
    r.Set(crOtherCornerColumn, joints.Other);
    const TCornerFacts nvalues = NValueCorners(In);
    r.Set(crNValueThroughCornerColumn, nvalues.Through);
    r.Set(crNValueOtherCornerColumn, nvalues.Other);
    r.Set(crBracedWall, AnyWall(In, [](const TKeisanWall& w) { return w.BraceMult > 0.0; }));
    bool upperBrace = false;
    for (int32_t i = 1; i <= m.Hiuchi.Count() && !upperBrace; ++i) upperBrace = m.Hiuchi[i].Floor >= 2;
    r.Set(crUpperHorizontalBrace, upperBrace);
    bool attic = false;
    // Looks at levels 2 up to one above the top storey, at most 6. For two storeys these are 2 and
    // 3.
    for (int s = 2; s <= std::min(In.StoreyCount + 1, 6) && !attic; ++s) attic = res.Build.GetAtticArea(s) >= cEps;
    r.Set(crAtticStorage, attic);

    // These two exclude each other, and another WallPostWay makes both false, which switches off
    // all the rules tied to them.
    const bool quarter = In.WallPostWay == 0;
    const bool eccent = In.WallPostWay == 1;
    r.Set(crQuarterDivisionMethod, quarter);
    r.Set(crEccentricityMethod, eccent);
    // This and the next rule each ask for one matching record, so they are not opposites. If one
    // storey passes and another fails, both hold; with no balance records neither does.
    r.Set(crBothEndsSufficient, quarter && AnyBalance(In, [](const TKeisanBalanceXY& b) { return b.BothSidesOk46 != 0; }));
    r.Set(crEndPartInsufficient, quarter && AnyBalance(In, [](const TKeisanBalanceXY& b) { return b.BothSidesOk46 == 0; }));
    r.Set(crWallRatioFlag, quarter && AnyBalance(In, [](const TKeisanBalanceXY& b) { return b.WallRateOk46 != 0; }));
    // Does not depend on the quarter method being chosen; BalanceNGEccent takes the place of that
    // condition.
    r.Set(crQuarterDivisionFailed,
          In.BalanceNGEccent && AnyBalance(In, [](const TKeisanBalanceXY& b) { return b.Verdict == 0; }));

    // Either face of a wall may supply the kind; 0 and 3 do not count.
    auto quasiCounted = [](uint8_t k) { return k != 0 && k != 3; };
    const bool anyQuasi =
        AnyWall(In, [&](const TKeisanWall& w) { return quasiCounted(w.StrengthKind1) || quasiCounted(w.StrengthKind2); });
    // With the eccentricity method exactly one of this and the next rule holds, otherwise neither.
    // Having no walls at all counts as bearing walls only.
    r.Set(crQuasiBearingWallsCounted, eccent && anyQuasi);
    r.Set(crBearingWallsOnly, eccent && !anyQuasi);
    r.Set(crStandardBearingWalls, AnyWall(In, [](const TKeisanWall& w) {
              return w.PanelClass1 < 2 || w.PanelClass2 < 2 || w.BraceMult >= cEps;
          }));
    // Narrower than quasiCounted, which also accepts kinds above 3, and used without regard to the
    // chosen method.
    auto kind12 = [](uint8_t k) { return k == 1 || k == 2; };
    r.Set(crQuasiBearingFace, AnyWall(In, [&](const TKeisanWall& w) { return kind12(w.StrengthKind1) || kind12(w.StrengthKind2); }));
    r.Set(crPanelBearingWallFace, AnyWall(In, [](const TKeisanWall& w) {
              return w.StrengthKind1 == kStrengthBearing || w.StrengthKind2 == kStrengthBearing;
          }));
    r.Set(crDetailedMethodPanel, AnyWall(In, [](const TKeisanWall& w) { return w.PanelClass1 == 2 || w.PanelClass2 == 2; }));
    r.Set(crTestedPanel, AnyWall(In, [](const TKeisanWall& w) { return w.PanelClass1 == 3 || w.PanelClass2 == 3; }));

    r.Set(crCeByAlpha, In.ZishinCeWay == 0);
    r.Set(crCeByEccentricity, In.ZishinCeWay == 1);
    // ZishinCeWay 0 needs UseCeOne as well, while 1 is enough by itself. Both need the
    // eccentricity method.
    r.Set(crCe1ByEccentricity, eccent && ((In.ZishinCeWay == 0 && In.UseCeOne) || In.ZishinCeWay == 1));
    r.Set(crDriftCheck, In.DriftRRig && eccent);
    // The position in this array is the ColmSetuWay value it stands for, so the order must be
    // kept. A value outside 0 to 4 leaves all five rules false.
    const TCheckListDefault tension[] = {crTensionMethod0, crTensionMethod1, crTensionMethod2, crTensionMethod3,
                                         crTensionMethod4};
    for (int n = 0; n < 5; ++n) r.Set(tension[n], In.ColmSetuWay == n);

    bool beamEnd = false;
    for (int32_t i = 0; i < res.BeamJoints.Count() && !beamEnd; ++i)
        for (int e = 0; e < 2 && !beamEnd; ++e) beamEnd = res.BeamJoints.GetItem(i)->GetEndData(e)->JointKind != kJointHardware;
    r.Set(crBeamEndJointEntry, beamEnd);

    bool combined = false, windBeam = false;
    // The outer loop has no early stop because windBeam may still turn true in a later record
    // after combined is settled.
    for (int32_t i = 0; i < res.SectionChecks.Count(); ++i) {
        const TDSantei* d = res.SectionChecks.GetItem(i);
        windBeam = windBeam || d->WindSections.Count() > 0;
        for (int32_t s = 0; s < d->Sections.Count() && !combined; ++s) {
            const TDSanteiSection* sec = d->Sections.GetItem(s);
            for (int32_t b = 0; b < sec->Bucklings.Count() && !combined; ++b) {
                const TDSanteiZakutu* z = sec->Bucklings.GetItem(b);
                // Either direction can be null, so the pointer is tested before its wind flag is
                // read.
                combined = (z->DataY && z->DataY->HasWindPressure) || (z->DataX && z->DataX->HasWindPressure);
            }
        }
    }
    r.Set(crCombinedBucklingCheck, combined);
    r.Set(crWindBeam, windBeam);
    r.Set(crNoWindBeam, !windBeam);
    r.Set(crWallsOnBeams, res.BeamDecs.Count() > 0);
    r.Set(crNoWallsOnBeams, res.BeamDecs.Count() == 0);

    bool verge = false;
    for (int32_t i = 1; i <= m.RoofLines.Count() && !verge; ++i) verge = m.RoofLines[i].LineKind == kRoofLineVerge;
    r.Set(crVergeRoofLine, verge);
    bool uplift = false;
    for (int32_t i = 0; i < res.TukaJoints.Count() && !uplift; ++i)
        uplift = std::fabs(res.TukaJoints.GetItem(i)->WindLoadW) >= cEps;
    r.Set(crVergeStrutUplift, uplift);

    const int32_t strips = m.Lists.Kiso.Count();
    const int32_t mats = m.BetaKiso.Count();
    // BearingFe is in N/㎡, so the limits are 20 and 30 kN/㎡, reached within the tolerance. One mat
    // rules out the strip rule: at 30000 with two strips and one mat, this rule holds and the next
    // does not.
    r.Set(crMatFoundationOn20Kn, In.BearingFe >= 20000 - cEps && mats >= 1);
    r.Set(crStripFoundationOn30Kn, In.BearingFe >= 30000 - cEps && strips > 0 && mats == 0);
    r.Set(crFoundationsPresent, strips > 0);
    r.Set(crAnyFoundation, strips + mats > 0);
    bool eccentric = false;
    for (int32_t i = 0; i < strips && !eccentric; ++i) eccentric = m.Lists.Kiso.GetItem(i).CoreOffset != 0;
    r.Set(crEccentricFoundation, eccentric);
    r.Set(crColumnOnFoundation, ColumnOnFoundation(In));
    // Exactly 50.0 still counts as small.
    r.Set(crSmallOneStoreyBuilding, In.StoreyCount == 1 && res.Build.TotalFloorArea <= 50.0);
    r.Set(crRoute3Or4, In.CalcKind == cCalcKindWallSection || In.CalcKind == cCalcKindSection);
    return r;
}

// The returned inputs keep the addresses of Building and Results, so both must outlive them.
TCheckListInputs CheckListInputsFromProgram(const BuildingModel& Building, const TKeisanMain& Results) {
    TCheckListInputs in;
    TKeisanEnv env;
    // Without an open project the master copy stands in for its settings.
    env.LoadFromIni(gMastDir, gDataDir.empty() ? gEstablishmentDir : gDataDir, gEstablishmentDir);
    in.WallPostWay = env.WallPostWay;
    in.ZishinCeWay = env.ZishinCeWay;
    in.UseCeOne = env.UseCeOne;
    in.DriftRRig = env.DriftRRig;
    in.ColmSetuWay = env.ColmSetuWay;
    in.BalanceNGEccent = env.BalanceNGEccent;
    TDataWorkFile project;
    // With no project open nothing is read here, and BearingFe and CalcKind take the values of a
    // freshly made TDataWorkFile, not those of the master copy used above.
    if (!gDataDir.empty()) project.Read(gDataDir);
    in.BearingFe = project.Kouzou.BearingFe;
    in.CalcKind = project.Kouzou.KeisanRoute;
    in.StoreyCount = Building.Info.FloorCount;
    in.Model = &Building;
    in.Results = &Results;
    return in;
}
