#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/tables/record_types.h"
#include "platform/types.h"

class BuildingModel;
class TNCSet;

// The members of the model that the selected maker machines, in process
// order, each with its process number in that maker's numbering. Read from
// the model tables alone; no machining record is built.

// Process kinds 0..47 (bit k for kind k), six bytes.
struct TProcessKindSet {
    std::array<uint8_t, 6> Bits{};
    void Include(int Kind) { Bits[static_cast<size_t>(Kind / 8)] |= static_cast<uint8_t>(1u << (Kind % 8)); }
    bool Has(int Kind) const {
        return Kind >= 0 && Kind < 48 && (Bits[static_cast<size_t>(Kind / 8)] >> (Kind % 8) & 1u) != 0;
    }
};

constexpr Byte cProcessNotMachined = 28;

#pragma pack(push, 1)
struct TMachinedMemberItem {
    Byte FromMaster;
    Byte NotFromMaster;
    Byte Present;
    Byte SubKind;
    Byte FaceCode;
    Integer KindCount;
    Integer OfsIndex;
    Byte ProcessKind;
    Integer Number;
    Integer SortKey;
    TText<20> Code;
    Integer MasterIndex;
    Integer HasMaster;
    TText<50> Note;
    Integer Tail;
};
#pragma pack(pop)

struct TMachinedMemberList {
    Integer Count = 0;
    std::vector<TMachinedMemberItem> Items;
};

// Member category of a process kind (0..48): the index into MemberCodes.
int MemberCategoryOfProcess(Byte ProcessKind, Byte SubKind, Byte FaceCode);

// Fills List from scratch with the members of Building; returns the number
// of entries. The NC kind of Set chooses the numbering.
Integer ListMachinedMembers(const BuildingModel& Building, const TNCSet& Set, const TProcessKindSet& Kinds,
                            TMachinedMemberList& List);
// The same by NC kind, for callers without a settings object.
Integer ListMachinedMembersOfKind(const BuildingModel& Building, uint8_t NcKind, const TProcessKindSet& Kinds,
                                  TMachinedMemberList& List);

// The label of an entry: its code and its number as four digits ("0012").
std::string MachinedMemberLabel(const TMachinedMemberItem& Item);
