/*
 * Forwards the model's joint rule calls to the free functions of the same names, and swaps the
 * installed rules for the lifetime of a scope object.
 */
#include "joints/model_joint_rules.h"

#include "joints/decisions/beam_end_joints.h"
#include "joints/joint_work_record.h"

// The leading :: matters: without it the method would call itself without end.
void TModelJointRules::ClearShikuWorkRec(TShikuWorkRec& w) { ::ClearShikuWorkRec(w); }

void TModelJointRules::DecideBeamEndJoints(Byte kind, Integer member, Byte level, Double angle, Double width,
                                           Double depth, Double relTop, const TPoint2D& endPoint, TShikuWorkRec& w,
                                           TStringList& hardware, Byte mode) {
    ::DecideBeamEndJoints(kind, member, level, angle, width, depth, relTop, endPoint, w, hardware, mode);
}

void TModelJointRules::PackKanaRec(const TShikuWorkRec& w, TKanaRec& rec) { ::PackKanaRec(w, rec); }

void TModelJointRules::PlaceHagoitaDefaults(Byte, Integer, Byte, Byte, TShikuEndRec&, const TBoltAutoSettings&,
                                            const TShikuEndRec&) {
    throw EServiceNotAvailable("仕口ボルトの自動配置が使えません（仕口ボルトの判定が組み込まれていません）。");
}

TModelJointRulesScope::TModelJointRulesScope(IModelJointRules& Rules) {
    fPrevious = TryModelJointRules();
    SetModelJointRules(&Rules);
}

// fOwn is only bound here; it is constructed before the delegated constructor's body registers its
// address.
TModelJointRulesScope::TModelJointRulesScope() : TModelJointRulesScope(fOwn) {}

// Nested scopes must end in reverse order, or an outdated pointer is reinstalled.
TModelJointRulesScope::~TModelJointRulesScope() { SetModelJointRules(fPrevious); }
