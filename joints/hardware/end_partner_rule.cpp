/*
 * Starts from the answer yes for any nonzero joint code and withdraws it only for column or strut
 * hardware that the kind, type, maker or foot tests exempt. Other element kinds and other joint
 * codes skip those tests.
 */
#include "joints/hardware/end_partner_rule.h"

#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/paths/owner_info.h"
#include "model/tables/element_kinds.h"

namespace {

constexpr Byte cHardwareJoint = 1;

// A missing master and an unknown code both give 0, which differs from the exempt type 5, so a
// failed lookup exempts nothing by itself.
Integer ColumnHardwareType(double Code) {
    Integer v = 0;
    if (!gMastColmMetal || !gMastColmMetal->GetIntOfCode(TColumnHardwareColumns::Type, v, Code)) return 0;
    return v;
}

}  // namespace

bool EndNeedsPartner(Byte Kind, const TKanaRec& Joint, const TMetalMaker& Maker, bool GroundFoot) {
    bool needs = Joint.Code != 0;
    if ((Kind == kKindColumn || Kind == kKindTuka) && Joint.Code == cHardwareJoint) {
        const double code = Joint.Values.get(0);
        const Integer fitting = ColumnHardwareKind(code);
        if (ColumnHardwareType(code) == 5 || (GroundFoot && Kind == kKindColumn)) needs = false;
        if (Maker.Kind == 0 && fitting == 7) needs = false;                       // bare: maker type 0 has no name
        const bool cretecOr5 = Maker.Kind == kMakerCretec || Maker.Kind == 5;  // bare: maker type 5 has no name
        if (cretecOr5 && (fitting == 100 || fitting == 101 || fitting == 102)) needs = false;
    }
    return needs;
}
