/*
 * Answers the model's machining questions by two routes. Summaries and lengths come from a record
 * that MakeKakoData builds on each call, with a TNCSet constructed for that call. Names come from
 * fLabels, which outlives the calls, so MachiningNameOf finds nothing until BuildMachiningLabels
 * or SetMachiningLabels has run. TModelMachiningScope ties the installed service to its own
 * lifetime.
 */
#include "machining/model_machining.h"

#include <memory>

#include "core/settings/nc_settings.h"
#include "core/shapes/paper_layout.h"
#include "core/paths/program_paths.h"
#include "machining/kako_build.h"
#include "machining/kako_record.h"
#include "machining/machined_members.h"
#include "model/access/element_address.h"
#include "model/outlines/grid_crossings.h"

TKakoSummary TModelMachining::MakeKakoSummary(Integer ofsIndex) {
    TNCSet set(gMastDir, gIniSFile, gIniMFile);
    auto kako = std::make_unique<TKakoData>();
    // A member that cannot be built shows what the build got before it stopped.
    try {
        MakeKakoData(fBuilding, KakoMode({1, 3}), set, ofsIndex, *kako);
    } catch (const EKakoBuildError&) {
    }
    TKakoSummary s;
    s.Name = kako->Name;
    s.Reversed = kako->Reversed != 0;
    s.CoreX = kako->SnapOffset.X;
    s.CoreY = kako->SnapOffset.Y;
    s.Start = kako->StartPt;
    s.End = kako->EndPt;
    s.ShoulderLength = kako->Length;
    s.TotalLength = kako->Length2;
    s.GridXStart = kako->StartGridName.XName.str();
    s.GridYStart = kako->StartGridName.YName.str();
    s.GridXEnd = kako->EndGridName.XName.str();
    s.GridYEnd = kako->EndGridName.YName.str();
    return s;
}

void TModelMachining::MachiningLengths(const std::vector<Integer>& ofsIndexes, std::vector<Double>& lengths) {
    TNCSet set(gMastDir, gIniSFile, gIniMFile);
    auto kako = std::make_unique<TKakoData>();
    // Keeps lengths parallel to ofsIndexes: a member that fails to build holds its place with 0.
    lengths.assign(ofsIndexes.size(), 0);
    const TGridCrossingsHeld crossings(fBuilding);
    for (size_t i = 0; i < ofsIndexes.size(); ++i) {
        try {
            MakeKakoData(fBuilding, KakoMode({2}), set, ofsIndexes[i], *kako);
        } catch (const EKakoBuildError&) {
            continue;  // no length for a member that cannot be built
        }
        // MakeKakoSummary passes Length2 on undivided; here 364000 becomes 3640.
        lengths[i] = kako->Length2 / 100;
    }
}

std::string TModelMachining::MachiningNameOf(Integer ofsId) {
    const Integer index = ResolveMemberId(fBuilding, ofsId);
    // An id that resolves to no positive index has no label; otherwise the first entry carrying
    // that index wins.
    if (index <= 0) return "";
    for (int i = 0; i < fLabels.Count(); ++i)
        if (fLabels.Objects(i) == index) return fLabels[i];
    return "";
}

void TModelMachining::SetMachiningLabels(const TMachinedMemberList& List) {
    fLabels.Clear();
    for (const TMachinedMemberItem& it : List.Items) fLabels.AddObject(MachinedMemberLabel(it), it.OfsIndex);
}

void TModelMachining::BuildMachiningLabels() {
    fLabels.Clear();
    TNCSet set(gMastDir, gIniSFile, gIniMFile);
    TProcessEnv env;
    env.Load(gMastDir + "/");
    TProcessKindSet kinds;
    // Include does not check its range, so cKinds must stay within the set's 48 bits.
    for (int i = 0; i < TProcessEnv::cKinds; ++i)
        if (env.GetPaper(i).Used) kinds.Include(i);
    TMachinedMemberList list;
    ListMachinedMembers(fBuilding, set, kinds, list);
    SetMachiningLabels(list);
}

TModelMachiningScope::TModelMachiningScope(const BuildingModel& Building) : fService(Building) {
    SetModelMachining(&fService);
}
// Runs before fService is destroyed, so the installed pointer never outlives it. It passes
// nullptr, not an earlier service, so scopes should not be nested.
TModelMachiningScope::~TModelMachiningScope() { SetModelMachining(nullptr); }
