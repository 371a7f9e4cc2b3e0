#pragma once

#include <string>

#include "model/services/edit_services.h"
#include "machining/machined_members.h"
#include "platform/string_list.h"

class BuildingModel;

// What the model asks of the machining data: the length summary of one
// member and the machining labels (code and four-digit process number) of
// the machined members, which BuildMachiningLabels refreshes whenever a
// project is loaded.
class TModelMachining : public IModelMachining {
public:
    // Building: the model this service answers for.
    explicit TModelMachining(const BuildingModel& Building) : fBuilding(Building) {}

    TKakoSummary MakeKakoSummary(Integer ofsIndex) override;
    std::string MachiningNameOf(Integer ofsId) override;
    void MachiningLengths(const std::vector<Integer>& ofsIndexes, std::vector<Double>& lengths) override;

    // Rebuilds the labels from the current settings and process switches.
    void BuildMachiningLabels();
    // The same from a list already made.
    void SetMachiningLabels(const TMachinedMemberList& List);
    // Label texts with the members' OfsIndex as objects.
    const TStringList& MachiningLabelList() const { return fLabels; }

private:
    const BuildingModel& fBuilding;
    TStringList fLabels;
};

// Installs a TModelMachining for its lifetime and removes it again.
class TModelMachiningScope {
public:
    explicit TModelMachiningScope(const BuildingModel& Building);
    ~TModelMachiningScope();
    TModelMachiningScope(const TModelMachiningScope&) = delete;
    TModelMachiningScope& operator=(const TModelMachiningScope&) = delete;
    TModelMachining& Service() { return fService; }

private:
    TModelMachining fService;
};
