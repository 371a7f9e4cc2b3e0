#pragma once

#include "model/services/edit_services.h"

// The joint decisions the member edits of the model call: clearing and
// packing the work record and the beam-end decision. The default joint
// bolts are not here yet; asking for them raises EServiceNotAvailable.
class TModelJointRules : public IModelJointRules {
public:
    void ClearShikuWorkRec(TShikuWorkRec& w) override;
    void DecideBeamEndJoints(Byte kind, Integer member, Byte level, Double angle, Double width, Double depth,
                             Double relTop, const TPoint2D& endPoint, TShikuWorkRec& w, TStringList& hardware,
                             Byte mode) override;
    void PackKanaRec(const TShikuWorkRec& w, TKanaRec& rec) override;
    void PlaceHagoitaDefaults(Byte mode, Integer member, Byte end, Byte flag, TShikuEndRec& rec,
                              const TBoltAutoSettings& settings, const TShikuEndRec& tmpl) override;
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
