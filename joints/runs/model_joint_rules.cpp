/*
 * Forwards each call of the joint rules interface to a free function that does the work, so model
 * code can reach the joint decisions through the installed object. The scope class registers such
 * an object as the current rules and restores the previous one when it ends. The forwarding
 * methods keep no state; the only shared state is the installed pointer.
 */
#include "joints/runs/model_joint_rules.h"

#include "joints/bolts/default_bolts.h"
#include "joints/decisions/beam_end_joints.h"
#include "joints/decisions/perimeter_sides.h"
#include "joints/decisions/joint_work_record.h"
#include "joints/runs/placement_report.h"
#include "joints/runs/reset_joints.h"

// The leading :: is needed here and below: the bare name would find this method first and call
// itself.
void TModelJointRules::ClearShikuWorkRec(TShikuWorkRec& w) { ::ClearShikuWorkRec(w); }

void TModelJointRules::DecideBeamEndJoints(const BuildingModel& building, Byte kind, Integer member, Byte level,
                                           Double angle, Double width, Double depth, Double relTop,
                                           const TPoint2D& endPoint, TShikuWorkRec& w, TStringList& hardware,
                                           Byte mode) {
    ::DecideBeamEndJoints(building, kind, member, level, angle, width, depth, relTop, endPoint, w, hardware, mode);
}

void TModelJointRules::PackKanaRec(const TShikuWorkRec& w, TKanaRec& rec) { ::PackKanaRec(w, rec); }

// The fifth parameter is ignored, any nonzero mode counts as true, and the record moves to the end
// of the argument list.
void TModelJointRules::PlaceHagoitaDefaults(BuildingModel& building, Byte mode, Integer member, Byte end, Byte,
                                            TShikuEndRec& rec, const TBoltAutoSettings& settings,
                                            const TShikuEndRec& tmpl) {
    ::PlaceHagoitaDefaults(building, mode != 0, member, end, tmpl, settings, rec);
}

void TModelJointRules::ReplaceHagoitaForKinds(BuildingModel& building, const TBoltAutoSettings& settings,
                                              const TShikuEndRec& tmpl) {
    ::ReplaceHagoitaForKinds(building, settings, tmpl);
}

TSideCodeTally TModelJointRules::SetColumnSideCodes(BuildingModel& building, Byte base) {
    return ::SetColumnSideCodes(building, base);
}

bool TModelJointRules::PerimeterSideTest(const BuildingModel& building, const TPoint2D& point, Byte side,
                                         Double height, Double distance) {
    return ::PerimeterSideTest(building, point, side, height, distance);
}

// Floor keeps only its low eight bits, so 256 would arrive as 0.
bool TModelJointRules::ResetJointsCommand(BuildingModel& building, bool KeepExisting, Integer Floor,
                                          const TPoint2D& Cursor, TStringList* Errors, Integer ColumnsOnly,
                                          TKeisanMain& Results, TList_KeisanWarning& Warnings) {
    return ::ResetJointsCommand(building, KeepExisting, static_cast<Byte>(Floor), Cursor, ColumnsOnly != 0, Errors,
                                Results, Warnings);
}

TColumnEndShortfall TModelJointRules::ColumnEndShortfall(const BuildingModel& building, const TKeisanMain& Results,
                                                         Integer ColumnId, bool Head, int CalcKind) {
    return ::ColumnEndShortfall(building, Results, ColumnId, Head, CalcKind);
}

// The previous pointer must be read before it is overwritten. Only the address of Rules is kept,
// so Rules has to outlive the scope.
TModelJointRulesScope::TModelJointRulesScope(IModelJointRules& Rules) {
    fPrevious = TryModelJointRules();
    SetModelJointRules(&Rules);
}

// The target constructor builds fOwn before its body installs the address.
TModelJointRulesScope::TModelJointRulesScope() : TModelJointRulesScope(fOwn) {}

// Scopes must end in reverse order of their start. If an outer one ended first, the inner one
// would later put back the outer one's rules after their lifetime.
TModelJointRulesScope::~TModelJointRulesScope() { SetModelJointRules(fPrevious); }
