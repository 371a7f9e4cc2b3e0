#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/masters/master_catalogue.h"
#include "joints/hardware/placement_driver.h"
#include "joints/schemes/scheme1.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "platform/progress.h"

namespace {

// 柱勝ち負け names plan directions: the portal's west post, a corner with
// the girder drawn to its east face and a floor beam drawn to its north
// face, both 240 deep. By scheme 1's key table the girder, which carries
// the portal's beam, takes key 8 (hardware 108, its variant row key 9, 109)
// and the floor beam key 6 (106, variant 107). At a corner the scheme gives
// the variant to the member the setting does not favour: with 0 to the
// east-west girder, with 1 to the north-south beam. Turned any angle, the
// post gives the rows of the post unturned.
class TurnedPostHardware : public ::testing::Test {
protected:
    TJointSettings Settings;
    TPortal P;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Beam{gMastBeamMetal, std::make_unique<TList_MetalData>()};
    TScopedGlobal<std::unique_ptr<TList_MetalData>> Colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    Integer North = 0;

    TurnedPostHardware() {
        for (Integer key = 1; key <= 16; ++key) {
            TMetalData r;
            r.SetCode(100 + key);
            r.SetInt(4, 3000);
            r.SetInt(12, key);
            gMastBeamMetal->AddCopy(r);
        }
        for (Integer kind : {1, 2, 3, 4, 5, 6, 7}) {
            TMetalData r;
            r.SetCode(700 + kind);
            r.SetInt(10, kind);
            gMastColmMetal->AddCopy(r);
        }
        North = P.AddBeamAt({0, 5250}, {0, 150000}, 24000);
        // The run places on the members chosen.
        for (int32_t i = 1; i <= P.M->Beams.Count(); ++i) {
            TBeamRec r = P.M->Beams[i];
            r.Mark = 1;
            P.M->Beams[i] = r;
        }
        TColmRec c = P.M->Columns[1];
        c.Mark = 1;
        P.M->Columns[1] = c;
        Settings.Maker(1, {});
        InstallScheme1Family();
    }
    ~TurnedPostHardware() override { SetHardwareSchemeFamily(1, nullptr); }

    Integer Joint(Integer Member, Byte End) {
        const std::array<Double, 3> v{-1, 0, 0};
        const Integer no = AddKanaRec(Model(), Member, 1, 0, v, 0, 0, 0, 0, 0, 0, 0, 0);
        SetMemberEndJointNo(Model(), Member, End, no);
        return no;
    }
    static double Hardware(Integer No) {
        TKanaRec k{};
        CopyKanaRec(Model(), No, k);
        return k.Values.get(0);
    }

    // The girder's and the north beam's hardware with the post at Angle.
    std::string Rows(double Angle, int WinLose) {
        TColmRec c = P.M->Columns[1];
        c.Angle = Angle;
        P.M->Columns[1] = c;
        const Integer girder = Joint(P.Girder, 0), north = Joint(North, 0);
        TMetalPlaceSettings s;
        s.ColumnWinLose = WinLose;
        TNullProgressWindow progress;
        PlaceMetalsByType(Model(), 1, s, 0, nullptr, progress);
        return std::to_string(Hardware(girder)) + " " + std::to_string(Hardware(north));
    }
};

TEST_F(TurnedPostHardware, TheCornerPostsVariantRowGoesByPlanDirections) {
    for (const int winLose : {0, 1}) {
        SCOPED_TRACE(winLose);
        const std::string square = Rows(0, winLose);
        EXPECT_EQ(square, winLose == 0 ? std::to_string(109.0) + " " + std::to_string(106.0)
                                       : std::to_string(108.0) + " " + std::to_string(107.0));
        for (const double angle : {20.0, 300.0, 450.0, 900.0, 1350.0, 1800.0, 2700.0}) {
            SCOPED_TRACE(angle);
            EXPECT_EQ(Rows(angle, winLose), square);
        }
    }
}

}  // namespace
