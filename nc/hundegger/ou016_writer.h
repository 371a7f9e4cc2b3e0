#pragma once

#include "nc/hundegger/ou007_writer.h"

struct TMemberView;
using TBuzaiInfoRec = TMemberView;
struct TJointDimRec;
class TNCSet;

// NC kind 16 (フンデガー(ダイテック)): the kind-7 BVN writer with its own
// part values and hole writers, and the joints at the ends and along the
// member (dovetails, gooseneck joints, housings, tenons, pockets, laps,
// stub tenons, bolt slots).
namespace nc_hundegger {

class TOU016Writer : public TOU007Writer {
public:
    using TOU007Writer::TOU007Writer;

    void PartValues(const TKakoData& Kako, bool IsVertical, int& Direction, int& Rotation) const override;
    void AddHoleWithCounterbore(const std::vector<int>& Ints, const std::vector<double>& Reals) override;
    // Ints [FaceSel, Side, Direction, Rotation, Mode, IsPin, Angle (whole degrees)].
    void AddHole(const std::vector<int>& Ints, const std::vector<double>& Reals) override;

    // True when the member Id meets, at one of its ends, a column that
    // carries Partner, and Partner is clearly shallower than the member.
    bool IsMemberAtPartnerEnd(Integer Id, Integer Partner, double PartnerHeight, double OwnHeight) const;
    static int EndOffsetSide(bool IsFarEnd, const TKanaRec& Rec);
    // Rise per 10 of run; false (nothing to write) for a member without plan length.
    static bool SlopeOfMember(const TBuzaiInfoRec& Info, double& Rise, double& Run);
    Integer FaceJointMember(const TKanaRec& Rec) const;

protected:
    bool ReadsCounterboreDepth() const override { return false; }
    double PinCounterboreDepth(const THoleRec& Hole) const override;
    void AddMemberProcessings(TNCSet& Set, const TKakoData& Kako, int Direction, int Rotation,
                              const TVertexRuns& Runs) override;

    void AddEndProcessings(const TNCSet& Set, const TKakoData& Kako, int End, const TKanaRec& J, int Direction,
                           int Rotation);
    void AddSlopedEndProcessings(const TNCSet& Set, const TKakoData& Kako, int End, const TKanaRec& J,
                                 double Angle, const TVertexRuns& Runs, int Direction, int Rotation);
    void AddBoltSlots(const TNCSet& Set, const TKakoData& Kako, int End, int Direction, int Rotation);
    void AddMidProcessings16(const TNCSet& Set, const TKakoData& Kako, int Direction, int Rotation);
};

}  // namespace nc_hundegger
