#pragma once

#include "model/services/edit_services.h"

// The joint decisions the member edits of the model and the main window's
// commands call: the work record, the beam-end decision, the default joint
// bolts, the face side codes and the perimeter side test.
class TModelJointRules : public IModelJointRules {
public:
    void ClearShikuWorkRec(TShikuWorkRec& w) override;
    void DecideBeamEndJoints(const BuildingModel& building, Byte kind, Integer member, Byte level, Double angle,
                             Double width, Double depth, Double relTop, const TPoint2D& endPoint, TShikuWorkRec& w,
                             TStringList& hardware, Byte mode) override;
    void PackKanaRec(const TShikuWorkRec& w, TKanaRec& rec) override;
    void PlaceHagoitaDefaults(BuildingModel& building, Byte mode, Integer member, Byte end, Byte flag,
                              TShikuEndRec& rec, const TBoltAutoSettings& settings, const TShikuEndRec& tmpl) override;
    void ReplaceHagoitaForKinds(BuildingModel& building, const TBoltAutoSettings& settings,
                                const TShikuEndRec& tmpl) override;
    TSideCodeTally SetColumnSideCodes(BuildingModel& building, Byte base) override;
    bool PerimeterSideTest(const BuildingModel& building, const TPoint2D& point, Byte side, Double height,
                           Double distance) override;
    bool ResetJointsCommand(BuildingModel& building, bool KeepExisting, Integer Floor, const TPoint2D& Cursor,
                            TStringList* Errors, Integer ColumnsOnly, TKeisanMain& Results,
                            TList_KeisanWarning& Warnings) override;
    TColumnEndShortfall ColumnEndShortfall(const BuildingModel& building, const TKeisanMain& Results,
                                           Integer ColumnId, bool Head, int CalcKind) override;
};

// Installs the rules for its lifetime and puts back what was there before.
class TModelJointRulesScope {
public:
    explicit TModelJointRulesScope(IModelJointRules& Rules);
    TModelJointRulesScope();
    ~TModelJointRulesScope();
    TModelJointRulesScope(const TModelJointRulesScope&) = delete;
    TModelJointRulesScope& operator=(const TModelJointRulesScope&) = delete;

private:
    TModelJointRules fOwn;
    IModelJointRules* fPrevious = nullptr;
};
