#pragma once

#include <cstdint>

#include "machining/fixed_table.h"
#include "machining/kako_record.h"
#include "platform/types.h"

class TNCSet;

// The machining build of one member. MakeKakoData clears the record, reads
// the member's table record, fills what every kind shares, prepares the
// two ends and hands over to the builders of the member's kind; a finishing
// pass settles counterbores and lengths. Any exception ends the build with
// exactly {BuildFailed}; a full table adds its element and the build goes on.

// The NC kind 3 rule of the finishing pass: a counterbored hardware hole
// under the hardware seat of a joint across the member gets the hardware's
// extra counterbore once, from the first joint that fits. Dcb: the
// counterbore diameter of the machine settings.
void ApplyCounterboreRule(TKakoData& Kako, double Dcb);

// Index: the member's OfsIndex (base + 1-based record index).
TKakoResultSet MakeKakoData(TKakoMode Mode, TNCSet& Set, Integer Index, TKakoData& Kako);

// The state one MakeKakoData call shares with its steps. Nothing of it
// outlives the call.
class TKakoBuild {
public:
    TKakoBuild(TKakoMode Mode, TNCSet& Set, Integer Index, TKakoData& Kako)
        : Kako(Kako), Set(Set), Index(Index), Mode(Mode) {}

    TKakoData& Kako;
    TNCSet& Set;
    Integer Index;
    TKakoMode Mode;
    TKakoResultSet Result = 0;
    // Hardware holes waiting to be finished by the column steps.
    Byte CandidateCount = 0;
    TFixedTable<THoleRec, 1, 100> Candidates;

    bool HasMode(int Element) const { return (Mode >> Element & 1u) != 0; }
    void AddResult(int Element) { Result = static_cast<TKakoResultSet>(Result | KakoBit(Element)); }

    // Adds a hole to the hole table or merges it into one already there
    // (Mode 0 or 1 picks the matching rule); a full table sets
    // HoleTableFull.
    void AddHoleRec(Byte Mode, const THoleRec& Rec);

    // The end cut record of one end (0 start, 1 end) from its joint.
    void ComputeEndCutInfo(Byte EndNo, const TKanaRec& J, TEndCutInfo& Info) const;
    // The per-end partner records and the reach of their bolts.
    void LoadEndJointPartners();
    // Length and offset that each end joint gives.
    void GetEndJointLengths(Double& StartLength, Double& EndLength, Double& StartOffset, Double& EndOffset) const;
};

// The grid point nearest to P on the module snap or, when clearly nearer,
// a crossing of the grid lines and the storey lines of Level.
void SnapPointToGrid(const TPoint2D& P, Byte Level, TPoint2D& Q);
// The default end joint of a joist: 大入れ by the joist notch depth.
void MakeDefaultEndJoint(const TNCSet& Set, TKanaRec& J);
