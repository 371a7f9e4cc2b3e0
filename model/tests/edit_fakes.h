#pragma once

// Fakes of the joint rules, the roof engine and the member generation for
// the member edit tests: each records its calls and answers as told.

#include <string>
#include <vector>

#include "model/services/edit_services.h"
#include "model/tables/building_model.h"
#include "model/tables/joint_records.h"
#include "model/tables/roof_records.h"

class TFakeJointRules : public IModelJointRules {
public:
    Byte Code = 0;                   // the decided joint code
    // Must fit CandidateCodes: the entries are copied there from index 0, and the size becomes the
    // Byte CandidateCount.
    std::vector<Byte> Allowed;       // the allowed codes left in the work record
    int Decisions = 0;
    int Placements = 0;
    std::vector<Integer> PlacedMembers;

    void ClearShikuWorkRec(TShikuWorkRec& w) override { w = TShikuWorkRec{}; }
    void DecideBeamEndJoints(const BuildingModel&, Byte, Integer, Byte, Double, Double, Double, Double,
                             const TPoint2D&, TShikuWorkRec& w, TStringList&, Byte) override {
        ++Decisions;
        w.JointCode = Code;
        w.CandidateCount = static_cast<Byte>(Allowed.size());
        for (size_t i = 0; i < Allowed.size(); ++i) w.CandidateCodes[i] = Allowed[i];
    }
    void PackKanaRec(const TShikuWorkRec& w, TKanaRec& rec) override { rec.Code = w.JointCode; }
    void PlaceHagoitaDefaults(BuildingModel& building, Byte, Integer member, Byte end, Byte, TShikuEndRec& rec,
                              const TBoltAutoSettings&, const TShikuEndRec&) override {
        ++Placements;
        PlacedMembers.push_back(member);
        // Table positions start at 1, so 0 means none found. The scan does not stop at a hit: of
        // several records for the same member and end, the last one is taken.
        Integer k = 0;
        for (int32_t i = 1; i <= building.ShikuEnds.Count(); ++i)
            if (building.ShikuEnds[i].Member == member && building.ShikuEnds[i].End == end) k = i;
        // A record already in the table is returned with all its fields; otherwise rec is cleared
        // and gets just member and end. The table is not changed in either case.
        if (k > 0) {
            rec = building.ShikuEnds[k];
        } else {
            rec = TShikuEndRec{};
            rec.Member = member;
            rec.End = end;
        }
    }
};

class TFakeRoofEngine : public IModelRoofEngine {
public:
    int PostUpdates = 0;
    int ShapeUpdates = 0;
    void UpdatePostsUnderMember(BuildingModel&, Byte, const TPoint2D&, const TPoint2D&, Double, Double, Double, Double,
                                Double, Double, Double) override {
        ++PostUpdates;
    }
    void UpdateRoofMemberShape(BuildingModel&, Byte, const TPoint2D&, const TPoint2D&, Double, Double, Double,
                               const TPoint2D&, const TPoint2D&, Double, Double, Double) override {
        ++ShapeUpdates;
    }
};

class TFakeGeneration : public IModelGeneration {
public:
    // Keeps the position and the bits of one requested column; the other arguments are dropped and
    // the model gets no new record.
    struct Call {
        TPoint2D P;
        Cardinal Bits;
    };
    std::vector<Call> Calls;
    void PlaceStudColumn(BuildingModel&, Integer, Byte, const TPoint2D& p, const TPoint2D&, Double,
                         const std::array<Integer, 3>&, Double, Double, Cardinal bits) override {
        Calls.push_back({p, bits});
    }
};

// Installs the fakes for one test and removes them again.
class TEditServicesScope {
public:
    // As members, the fakes exist before the constructor body registers them and are destroyed
    // after the destructor body has cleared the pointers.
    TFakeJointRules Rules;
    TFakeRoofEngine Roof;
    TFakeGeneration Generation;
    TEditServicesScope() {
        SetModelJointRules(&Rules);
        SetModelRoofEngine(&Roof);
        SetModelGeneration(&Generation);
    }
    // Sets null instead of putting back what was registered before, so scopes must not be nested:
    // the end of an inner one would leave the outer one without services.
    ~TEditServicesScope() {
        SetModelJointRules(nullptr);
        SetModelRoofEngine(nullptr);
        SetModelGeneration(nullptr);
    }
};
