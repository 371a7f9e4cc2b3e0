/*
 * Hands out element identifiers from one counter per kind. NewID folds related kinds onto a shared
 * slot through KindSlot and then steps that slot, while the other counter methods work on the raw
 * slots without folding. The path of the counter file is joined here as well.
 */
#include "model/tables/fix_id.h"

#include <string>

#include "model/tables/element_kinds.h"
#include "model/tables/table_growth.h"
#include "platform/exceptions.h"

int TFixID::KindSlot(int kind) {
    // The ranges compare numeric kind values, so a kind inserted inside one draws from that
    // family's counter.
    if (kind >= kKindMunagi && kind <= kKindKerabaUke) return kKindRosu;
    if (kind == kKindTaru) return kKindKoyaZaimoku;
    if (kind >= kKindHanakakushi && kind <= kKindTaruUke) return kKindRoofBoard;
    if (kind >= kKindTsumaPanel && kind <= kKindFloorKokabe) return kKindRoofWall;
    if (kind >= kKindNojiGohan && kind <= kKindNojiArea) return kKindRopl;
    if (kind == kKindNoUrethaneArea) return kKindRoofArea;
    if (kind >= kKindToiStop && kind <= kKindToiJoint) return kKindNokiToi;
    return kind;
}

Integer TFixID::NewID(Byte kind) {
    if (kind >= kElementKindCount) throw ERangeError("Range check error");
    Integer& c = fCounters[static_cast<size_t>(KindSlot(kind))];
    // An element's address is its base plus its identifier: the plan file
    // holds no identifier of the next base, and the open refuses one.
    if (c >= cLastElementID)
        throw EIdentifierCounterFull(ElementKindName(kind) + "の識別番号が上限の " + std::to_string(cLastElementID) +
                        " に達しているため、これ以上追加できません。");
    // The test above leaves c below cLastElementID, so cLastElementID itself is the last value
    // handed out; a fresh counter goes from 0 to 1.
    c = CheckedInc(c);
    return c;
}

void TFixID::ResetKinds(const TElementKindSet& kinds) {
    for (int k = 0; k < kElementKindCount; ++k)
        if (kinds.Contains(k)) fCounters[static_cast<size_t>(k)] = 0;
}

Integer TFixID::GetCounter(Byte kind) const {
    if (kind >= kElementKindCount) throw ERangeError("Range check error");
    return fCounters[kind];
}

void TFixID::SetCounter(Byte kind, Integer value) {
    if (kind >= kElementKindCount) throw ERangeError("Range check error");
    fCounters[kind] = value;
}

void TFixID::RaiseTo(const TFixID& other) {
    for (size_t k = 0; k < fCounters.size(); ++k)
        if (other.fCounters[k] > fCounters[k]) fCounters[k] = other.fCounters[k];
}

std::string FixIDFilePath(const std::string& folder, const std::string& fileName) {
    if (fileName.empty()) return folder + "/FixID.ini";
    // No separator is added here: "a" and "b.ini" give "ab.ini", so one of the two has to carry
    // it.
    return folder + fileName;
}
