#include "joints/runs/model_joint_rules.h"

#include "calc/results/keisan_main.h"
#include "joints/bolts/default_bolts.h"
#include "joints/decisions/beam_end_joints.h"
#include "joints/decisions/perimeter_sides.h"
#include "joints/decisions/joint_work_record.h"
#include "joints/runs/reset_joints.h"

void TModelJointRules::ClearShikuWorkRec(TShikuWorkRec& w) { ::ClearShikuWorkRec(w); }

void TModelJointRules::DecideBeamEndJoints(Byte kind, Integer member, Byte level, Double angle, Double width,
                                           Double depth, Double relTop, const TPoint2D& endPoint, TShikuWorkRec& w,
                                           TStringList& hardware, Byte mode) {
    ::DecideBeamEndJoints(kind, member, level, angle, width, depth, relTop, endPoint, w, hardware, mode);
}

void TModelJointRules::PackKanaRec(const TShikuWorkRec& w, TKanaRec& rec) { ::PackKanaRec(w, rec); }

void TModelJointRules::PlaceHagoitaDefaults(Byte mode, Integer member, Byte end, Byte, TShikuEndRec& rec,
                                            const TBoltAutoSettings& settings, const TShikuEndRec& tmpl) {
    ::PlaceHagoitaDefaults(mode != 0, member, end, tmpl, settings, rec);
}

void TModelJointRules::ReplaceHagoitaForKinds(const TBoltAutoSettings& settings, const TShikuEndRec& tmpl) {
    ::ReplaceHagoitaForKinds(settings, tmpl);
}

void TModelJointRules::SetColumnSideCodes(Byte base) { ::SetColumnSideCodes(base); }

bool TModelJointRules::PerimeterSideTest(const TPoint2D& point, Byte side, Double height, Double distance) {
    return ::PerimeterSideTest(point, side, height, distance);
}

bool TModelJointRules::ResetJointsCommand(bool KeepExisting, Integer Floor, const TPoint2D& Cursor,
                                          TStringList* Errors, Integer ColumnsOnly) {
    return ::ResetJointsCommand(KeepExisting, static_cast<Byte>(Floor), Cursor, ColumnsOnly != 0, Errors, KeisanMain());
}

TModelJointRulesScope::TModelJointRulesScope(IModelJointRules& Rules) {
    fPrevious = TryModelJointRules();
    SetModelJointRules(&Rules);
}

TModelJointRulesScope::TModelJointRulesScope() : TModelJointRulesScope(fOwn) {}

TModelJointRulesScope::~TModelJointRulesScope() { SetModelJointRules(fPrevious); }
