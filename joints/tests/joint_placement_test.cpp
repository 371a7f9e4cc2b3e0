#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calc/driver/calc_phases_testing.h"
#include "calc/driver/keisan_driver.h"
#include "calc/horizontal/keisan_as_joints.h"
#include "calc/results/records/keisan_colm_joints.h"
#include "calc/results/main/keisan_main.h"
#include "calc/results/parts/keisan_warnings.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_settings.h"
#include "joints/runs/auto_place_joints.h"
#include "joints/decisions/perimeter_sides.h"
#include "joints/hardware/column_junctions.h"
#include "joints/hardware/counterbores.h"
#include "joints/hardware/junction_list.h"
#include "joints/hardware/placement_driver.h"
#include "joints/hardware/hardware_choice.h"
#include "joints/services/placement_services.h"
#include "joints/runs/model_joint_rules.h"
#include "joints/runs/post_placement.h"
#include "joints/runs/reset_joints.h"
#include "joints/tests/joint_fixtures.h"
#include "model/access/joint_store.h"
#include "model/access/member_access.h"
#include "model/access/member_info.h"
#include "model/access/record_order_key.h"
#include "model/edits/edit_follow_up.h"
#include "model/files/joint_data_file.h"
#include "model/tables/element_bases.h"
#include "model/tables/scoped_model_testing.h"

namespace {

// The program's master lists for one test, freed again at its end.
class TMasters {
public:
    TMasters() { LoadMasterLists(); }
    ~TMasters() { FreeMasterLists(); }
};

void AddColumnItem(Integer Code, Integer Class, double NValue, Integer Tension) {
    TMetalData r;
    r.SetCode(Code);
    r.SetName("柱金物" + std::to_string(Code));
    r.SetInt(10, Class);
    r.SetFloat(0, NValue);
    r.SetInt2(2, Tension);
    gMastColmMetal->AddCopy(r);
}

// Notices and dialog calls of one test.
class TRecorder {
public:
    std::vector<std::string> Notices;
    int Dialogs = 0;
    bool Answer = true;
    TRecorder() {
        SetJointNoticeSink([this](const std::string&, const std::string& t) { Notices.push_back(t); });
        SetResetDialogRunner([this](TResetDialogRequest&) {
            ++Dialogs;
            return Answer;
        });
    }
    ~TRecorder() {
        SetJointNoticeSink(nullptr);
        SetResetDialogRunner(nullptr);
    }
};

TKanaRec Joint(Integer No) {
    TKanaRec k{};
    CopyKanaRec(Model(), No, k);
    return k;
}

Integer Owner(Integer No) {
    const TKanaRec k = Joint(No);
    const Integer o = k.Partner;
    return o;
}

Integer AddJoint(Byte Code, Integer Partner) {
    TKanaRec k{};
    k.Code = Code;
    k.Partner = Partner;
    return AppendPackedKanaRec(Model(), k);
}

Integer EndJointNo(Integer Member, Byte End) {
    TBuzaiInfoRec m;
    GetMemberInfo(Model(), Member, m);
    return End == 0 ? m.JointNoS : m.JointNoE;
}

Cardinal EndFlags(Integer Member, Byte End) {
    TBuzaiInfoRec m;
    GetMemberInfo(Model(), Member, m);
    return End == 0 ? m.EndFlagsS : m.EndFlagsE;
}

}  // namespace

// The column master of the notice's 1460 classes: (class: capacity) 1:0.0,
// 2:0.65, 3:1.0, 4:1.4, 5:1.6, 6:1.8, 7:2.8, 12:1.5. Worked by hand: the
// nearest capacity above N, class 12 only at a storey-1 foot.
TEST(HardwareChoice, ColumnClassNearestAboveTheNValue) {
    TMasters masters;
    const std::pair<Integer, double> items[] = {{1, 0.0}, {2, 0.65}, {3, 1.0}, {4, 1.4},
                                                {5, 1.6}, {6, 1.8},  {7, 2.8}, {12, 1.5}};
    for (const auto& [cls, n] : items) AddColumnItem(100 + cls, cls, n, 0);
    struct Case {
        double N;
        uint8_t Floor, Head;
        int32_t Class;
    } cases[] = {
        {1.2, 1, 0, 4}, {1.45, 1, 0, 12}, {1.45, 1, 1, 5}, {1.45, 2, 0, 5}, {1.0, 1, 0, 3}, {3.0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        TColumnEndQuery q;
        MakeColumnEndQuery(c.Floor, c.Head, 0, q, 0, 0);
        EXPECT_EQ(ChooseColumnHardwareForNValue(q, c.N), c.Class) << c.N << " floor " << int(c.Floor);
    }
    EXPECT_FALSE(NValueHardwareInsufficient(103, 1.0));  // exactly at the capacity
    EXPECT_TRUE(NValueHardwareInsufficient(103, 1.01));
}

// Equal margins keep the earlier item; tension reads value slot 2.
TEST(HardwareChoice, ColumnTensionEqualMarginsKeepTheFirst) {
    TMasters masters;
    AddColumnItem(201, 1, 0, 5000);
    AddColumnItem(202, 2, 0, 10000);
    AddColumnItem(203, 3, 0, 10000);
    TColumnEndQuery q;
    MakeColumnEndQuery(2, 1, 0, q, 0, 0);
    EXPECT_EQ(ChooseColumnHardwareForTension(q, 6000), 2);
    EXPECT_EQ(ChooseColumnHardwareForTension(q, 4000), 1);
    EXPECT_EQ(ChooseColumnHardwareForTension(q, 12000), 0);
    EXPECT_TRUE(TensionHardwareInsufficient(201, 6000));
}

// The beam choice orders by tension without requiring it: the chosen item
// may fall short, and the caller is told.
TEST(HardwareChoice, BeamChoiceStagesAndShortTension) {
    TMasters masters;
    auto beam = [](Integer code, Integer longQ, Integer shortQ, Integer ta) {
        TMetalData r;
        r.SetCode(code);
        r.SetInt2(0, longQ);
        r.SetInt2(1, shortQ);
        r.SetInt2(2, longQ);
        r.SetInt2(3, shortQ);
        r.SetInt2(5, ta);
        gMastBeamMetal->AddCopy(r);
    };
    beam(1, 5000, 8000, 2000);
    beam(2, 9000, 12000, 3000);
    int32_t stage = 0;
    bool shortT = false;
    EXPECT_EQ(ChooseBeamHardware({4000, 7000, 1000}, 0, stage, &shortT), 1);
    EXPECT_EQ(stage, 0);
    EXPECT_FALSE(shortT);
    EXPECT_EQ(ChooseBeamHardware({4000, 7000, 5000}, 0, stage, &shortT), 1);
    EXPECT_TRUE(shortT);
    EXPECT_TRUE(BeamHardwareInsufficient({4000, 7000, 5000}, 1));
    EXPECT_EQ(ChooseBeamHardware({4000, 13000, 0}, 0, stage), -1);
    EXPECT_EQ(stage, 2);  // the short-term shear failed
    EXPECT_EQ(ChooseBeamHardware({10000, 0, 0}, 0, stage), -1);
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(ChooseBeamHardware({-4000, 7000, 0}, 0, stage), 1);  // by magnitude
    EXPECT_EQ(ChooseBeamHardware({4000, -7000, 0}, 0, stage), -1);  // never on a negative short-term shear
}

class PortalReset : public ::testing::Test {
protected:
    TMasters Masters;
    TJointSettings S;
    TPortal F;
    TRecorder R;
    TKeisanMain Results;
    TList_KeisanWarning Warnings;
    void SetUp() override {
        S.Maker(-1, {"蟻", "鎌継手", "大入れ", "エリワ１", "エリワ２", "エリワ３"});
        S.Rules({{"仕口配置0_1_4", "54"}, {"仕口配置1_1_0", "2"}, {"仕口配置1_1_2", "5"}});
        S.SizeTable(0);
        S.SizeTable(2);
    }
    void Run(bool KeepExisting, TStringList* Errors = nullptr) {
        ResetJointsCommand(Model(), KeepExisting, 0, {100, 100}, false, Errors, Results, Warnings);
    }
};

TEST_F(PortalReset, AutoAllStoresEveryDecidedEnd) {
    Run(false);
    EXPECT_EQ(R.Dialogs, 0);  // nothing to replace, no option: no question
    struct Case {
        const char* what;
        Integer member;
        Byte end;
        int code;
        Integer owner;
    } cases[] = {
        {"girder west end", F.Girder, 0, 53, F.Col[0]},
        {"girder east end", F.Girder, 1, 53, F.Col[1]},
        {"beam into girder", F.Beam, 0, 2, F.Girder},
        {"west beam at the splice", F.West, 1, 6, F.East},
        {"east beam at the splice", F.East, 0, 5, F.West},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Integer no = EndJointNo(c.member, c.end);
        ASSERT_GE(no, 0);
        EXPECT_EQ(int(Joint(no).Code), c.code);
        EXPECT_EQ(Owner(no), c.owner);
    }
    EXPECT_EQ(EndJointNo(F.Beam, 1), -1);  // free end: nothing decided, nothing stored
    // Work marks are cleared at the end.
    const TBeamRec girder = F.M->Beams[1];
    EXPECT_EQ(int(girder.Mark), 0);
    // A second run asks before replacing and gives the same joints.
    const int32_t records = F.M->Kana.Count();
    Run(false);
    EXPECT_EQ(R.Dialogs, 1);
    EXPECT_EQ(int(Joint(EndJointNo(F.Girder, 0)).Code), 53);
    EXPECT_EQ(F.M->Kana.Count(), records);
}

TEST_F(PortalReset, CancelledConfirmationChangesNoJoint) {
    const Integer no = AddJoint(19, F.Col[0]);
    SetMemberEndJointNo(Model(), F.Girder, 0, no);
    R.Answer = false;
    Run(false);
    EXPECT_EQ(R.Dialogs, 1);
    EXPECT_EQ(EndJointNo(F.Girder, 0), no);
    EXPECT_EQ(EndJointNo(F.Girder, 1), -1);
}

TEST_F(PortalReset, UserLockedEndKeepsRecordAndNumber) {
    const Integer no = AddJoint(19, 0);
    SetMemberEndJointNo(Model(), F.Girder, 0, no);
    SetMemberEndFlagBit(Model(), F.Girder, 0, 0, 0);
    Run(false);
    EXPECT_EQ(EndJointNo(F.Girder, 0), no);
    EXPECT_EQ(int(Joint(no).Code), 19);
    EXPECT_EQ(Owner(no), F.Col[0]);  // the owner follows the member found now
    EXPECT_NE(EndFlags(F.Girder, 0) & 1u, 0u);  // still locked
    EXPECT_EQ(int(Joint(EndJointNo(F.Girder, 1)).Code), 53);
}

TEST_F(PortalReset, AutoNLeavesEndsWithJointsUntouched) {
    const Integer no = AddJoint(9, F.Col[0]);
    SetMemberEndJointNo(Model(), F.Girder, 0, no);
    const TKanaRec before = Joint(no);
    Run(true);
    EXPECT_EQ(R.Dialogs, 0);
    EXPECT_EQ(EndJointNo(F.Girder, 0), no);
    const TKanaRec after = Joint(no);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&before), sizeof before),
              std::string(reinterpret_cast<const char*>(&after), sizeof after));
    EXPECT_EQ(EndFlags(F.Girder, 0) & 1u, 0u);  // its temporary lock is given back
    EXPECT_EQ(int(Joint(EndJointNo(F.Girder, 1)).Code), 53);
}

TEST_F(PortalReset, ProtectedBoltsSurviveAndTheJointFileRoundTrips) {
    const Double params[6] = {};
    for (Byte code : {31, 44, 7, 8}) AddBolt(Model(), NextFreeBoltNo(Model()), F.Girder, 0, code, params, {1000, 0});
    TBoltRec flagged = F.M->Bolts[4];
    flagged.Flags |= 64u;
    F.M->Bolts[4] = flagged;
    Run(false);
    std::vector<int> codes;
    for (int32_t i = 1; i <= F.M->Bolts.Count(); ++i) {
        const TBoltRec b = F.M->Bolts[i];
        codes.push_back(b.Code);
    }
    EXPECT_EQ(codes, (std::vector<int>{31, 44, 8}));

    const std::string bytes = BuildKanaDataBytes(Model());
    Integer version = 0;
    ReadKanaDataBytes(Model(), bytes, version);
    EXPECT_TRUE(BuildKanaDataBytes(Model()) == bytes);
}

// A kept-ends entry outside every table is skipped; a column's keep-record
// bit comes back.
TEST_F(PortalReset, KeptEndsAreGivenBack) {
    TStringList kept;
    const Integer no = AddJoint(20, 0);
    SetMemberEndJointNo(Model(), F.Col[0], 1, no);
    SetMemberEndFlagBit(Model(), F.Col[0], 1, 0, 2);
    KeepEndForRun(Model(), F.Col[0], 1, no, kept, EndFlags(F.Col[0], 1));
    ASSERT_EQ(kept.Count(), 1);
    EXPECT_EQ(kept[0], "11");
    SetMemberEndFlagBit(Model(), F.Col[0], 1, 1, 2);
    kept.AddObject("00", 99 * 1000000 + 1);
    RestoreKeptEnds(Model(), kept);
    EXPECT_EQ(EndFlags(F.Col[0], 1) & 5u, 4u);
}

TEST(PlacementErrors, EntriesWithoutTheErrorCheck) {
    TStringList list;
    AddPlacementError(&list, 135, 6000001, {100, 200}, 3000, 1);
    AddPlacementError(&list, 135, 6000001, {100, 200}, 3000, 1);
    AddPlacementError(nullptr, 135, 6000001, {100, 200}, 3000, 1);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], "1,0,135,6000001,3000,100,200,0,0");
}

TEST(PlacementDriver, SchemesWithoutFamilyPlaceNothingAndSayItOnce) {
    TMasters masters;
    TScopedModel model;
    TRecorder r;
    TStringList errors;
    TNullProgressWindow progress;
    PlaceMetalsByType(Model(), 3, TMetalPlaceSettings{}, 0, &errors, progress);
    ASSERT_EQ(r.Notices.size(), 2u);
    EXPECT_EQ(r.Notices[0], cSchemeNotAvailable);
    EXPECT_EQ(r.Notices[1], cErrorSearchNotAvailable);
    r.Notices.clear();
    for (int scheme : {-1, 8, 11}) PlaceMetalsByType(Model(), scheme, TMetalPlaceSettings{}, 0, &errors, progress);
    EXPECT_EQ(r.Notices.size(), 3u);  // only the search, once per run
}

// A registered family visits the members of the run only.
TEST(PlacementDriver, FamilyVisitsMarkedMembers) {
    TMasters masters;
    TPortal f;
    TRecorder r;
    struct TFamily : IHardwareSchemeFamily {
        std::vector<Integer> Hosts, Columns;
        std::vector<int> Junctions;
        std::vector<Integer> Met;
        void PlaceHost(THardwareRun& Run, int, Integer Host, double, double, double) override {
            Hosts.push_back(Host);
            Junctions.push_back(Run.Junctions.Count());
            for (int i = 1; i <= Run.Junctions.Count(); ++i)
                for (Integer m : Run.Junctions.Item(i).MemberId)
                    if (m != 0) Met.push_back(m);
        }
        void PlaceColumn(THardwareRun& Run, Integer Column) override {
            Columns.push_back(Column);
            Junctions.push_back(Run.Junctions.Count());
        }
    } family;
    SetHardwareSchemeFamily(2, &family);
    TBeamRec b = f.M->Beams[1];
    b.Mark = 1;
    f.M->Beams[1] = b;
    TColmRec c = f.M->Columns[1];
    c.Mark = 1;
    f.M->Columns[1] = c;
    TNullProgressWindow progress;
    PlaceMetalsByType(Model(), 2, TMetalPlaceSettings{}, 0, nullptr, progress);
    SetHardwareSchemeFamily(2, nullptr);
    EXPECT_EQ(family.Hosts, std::vector<Integer>{f.Girder});
    EXPECT_EQ(family.Columns, std::vector<Integer>{f.Col[0]});
    // The beam butting into the girder's north face is its one junction;
    // the girder's west end on the column's face has no joint yet, so the
    // rebuilt column list leaves it out.
    EXPECT_EQ(family.Met, std::vector<Integer>{f.Beam});
    EXPECT_EQ(family.Junctions, (std::vector<int>{1, 0}));
}

TEST(JunctionList, GrowsPastAHundredAndOrdersSlots) {
    TJunctionList list;
    for (int i = 0; i < 150; ++i) AddJunctionPoint(Model(), 0, 2000001 + i, 0, 0, i * 1000.0, 0, {}, 0, 0, {}, list);
    EXPECT_EQ(list.Count(), 150);
    // Opposite sides 0.05 mm apart share an item.
    AddJunctionPoint(Model(), 0, 2000999, 1, 0, 5, 0, {}, 0, 1, {}, list);
    EXPECT_EQ(list.Count(), 150);
    EXPECT_EQ(list.Item(1).MemberId[1], 2000999);
    // Two on one side at one position: the higher top goes first.
    TJunctionList two;
    AddJunctionPoint(Model(), 0, 1, 0, -3000, 500, 0, {}, 0, 0, {}, two);
    AddJunctionPoint(Model(), 0, 2, 0, 0, 500, 0, {}, 0, 0, {}, two);
    AddJunctionPoint(Model(), 0, 3, 2, 0, 500, 0, {}, 0, 0, {}, two);
    ASSERT_EQ(two.Count(), 2);
    OrderJunctionSlots(two);
    EXPECT_EQ(two.Item(1).MemberId[0], 2);
    EXPECT_EQ(two.Item(2).MemberId[0], 1);
    EXPECT_EQ(two.Item(1).MemberId[2], 3);  // slots 2 and 3 never move
}

TEST(JunctionList, DepthClasses) {
    EXPECT_EQ(GetDepthClass(9000), 1);
    EXPECT_EQ(GetDepthClass(9001), 2);
    EXPECT_EQ(GetDepthClass(0), 0);
    EXPECT_EQ(GetDepthClass(48000), 15);
    EXPECT_EQ(GetDepthClass(50000), 0);
    EXPECT_EQ(LookupMetalSizeCode(0), 0);
}

TEST(PostPlacement, ReleasedLocksMessage) {
    EXPECT_EQ(ReleasedLocksText(3), "ロック箇所の相手材がなくなったため、\r部材の仕口を解除しました。\r\t全 3件");
}

TEST_F(PortalReset, OrphanedLocksAreReleasedUnderSchemeSix) {
    const Integer no = AddJoint(19, -1);
    SetMemberEndJointNo(Model(), F.Girder, 0, no);
    SetMemberEndFlagBit(Model(), F.Girder, 0, 0, 0);
    EXPECT_EQ(ReleaseOrphanedLocks(Model()), 1);
    EXPECT_EQ(EndJointNo(F.Girder, 0), -1);
    EXPECT_EQ(EndFlags(F.Girder, 0) & 1u, 0u);
    EXPECT_EQ(FindKanaRec(Model(), no), 0);
}

namespace {

// What the entries below change in a portal: the girder's first end, the
// joint records and the side codes of the columns and beams.
struct TPortalState {
    Integer JointNo = 0;
    Cardinal Flags = 0;
    int32_t Joints = 0;
    std::vector<int> ColumnSides, BeamSides;
    bool operator==(const TPortalState&) const = default;
};

TPortalState StateOf(TPortal& P) {
    const BuildingModel& b = *P.M;
    TPortalState s;
    TBuzaiInfoRec g;
    GetMemberInfo(b, P.Girder, g);
    s.JointNo = g.JointNoS;
    s.Flags = g.EndFlagsS;
    s.Joints = b.Kana.Count();
    for (int32_t i = 1; i <= b.Columns.Count(); ++i)
        for (Byte c : b.Columns[i].SideData) s.ColumnSides.push_back(c);
    for (int32_t i = 1; i <= b.Beams.Count(); ++i) s.BeamSides.push_back(b.Beams[i].AttrA);
    return s;
}

// A portal, open while it is built, whose girder end is locked on a joint
// whose partner has gone.
std::unique_ptr<TPortal> PortalWithOrphanedLock() {
    auto p = std::make_unique<TPortal>();
    const Integer no = AddJoint(19, -1);
    SetMemberEndJointNo(Model(), p->Girder, 0, no);
    SetMemberEndFlagBit(Model(), p->Girder, 0, 0, 0);
    return p;
}

}  // namespace

// An entry handed a building that is not the open document works on that
// building alone, and leaves it as the same entry leaves the open document.
TEST(HandedBuilding, JointEntriesChangeOnlyTheBuildingTheyAreHanded) {
    TMasters masters;
    TJointSettings settings;
    struct Case {
        const char* What;
        void (*Run)(BuildingModel&);
    } const cases[] = {
        {"orphaned locks released", [](BuildingModel& B) { EXPECT_EQ(ReleaseOrphanedLocks(B), 1); }},
        {"side codes of the columns and beams", [](BuildingModel& B) { SetColumnSideCodes(B, 1); }},
        {"locks released, then side codes through the installed rules",
         [](BuildingModel& B) {
             TModelJointRulesScope rules;
             EXPECT_EQ(ReleaseOrphanedLocks(B), 1);
             ModelJointRules().SetColumnSideCodes(B, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The reference: the entry on the open document, as the commands run it.
        TPortalState expected;
        {
            auto alone = PortalWithOrphanedLock();
            c.Run(Model());
            expected = StateOf(*alone);
        }
        auto handed = PortalWithOrphanedLock();
        auto open = PortalWithOrphanedLock();
        ASSERT_EQ(&Model(), &*open->M);
        const TPortalState before = StateOf(*open);
        ASSERT_EQ(StateOf(*handed), before);
        c.Run(*handed->M);
        EXPECT_EQ(StateOf(*open), before);
        EXPECT_EQ(StateOf(*handed), expected);
        EXPECT_NE(StateOf(*handed), before);
    }
}

// Scheme 8 on the portal after an allowable-stress calculation: the west
// column's foot needs 8,000 N (hardware 1 carries 5,000: the weakest item
// that carries it is class 2), the east one 30,000 N (nothing carries it:
// error 135 and no hardware); heads need nothing.
class TensionHardware : public PortalReset {
protected:
    TScopedGlobal<uint8_t> Kind{F.M->CalcKind, 1};
    void SetUp() override {
        PortalReset::SetUp();
        S.Maker(8, {"ホゾ"});
        AddColumnItem(101, 1, 0, 5000);
        AddColumnItem(102, 2, 0, 10000);
        AddColumnItem(103, 3, 0, 20000);
        Calculated();
    }
    // The results as the calculation left them (a run's recomputation
    // replaces them).
    void Calculated() {
        Results.Clear();
        const double need[2] = {8000, 30000};
        for (int i = 0; i < 2; ++i) {
            auto j = std::make_unique<TColmJoint>(0);
            j->SetOfsIndex(OfsAddress(kBaseColumn, i + 1));
            j->SetStorey(1);
            j->DataY->Plus->SetRequiredT(0, need[i]);
            Results.ColmJoints.Add(std::move(j));
        }
        Results.SetCalculated(1);
        Results.SetPlanKey(RecordOrderKey(Model()));
    }
};

TEST_F(TensionHardware, WeakestSufficientItemOrError135) {
    // Stale results of this plan are used, checked again on the new
    // hardware as current ones are, and stay marked stale.
    Results.SetNeedsRecalc(1);
    ClearCalcPhases();
    InstallJointPhases();
    SetCalcPhase(TCalcPhaseId::Sills, [](TCalcPhaseContext&) { return true; });
    TStringList errors;
    ResetJointsCommand(Model(), false, 0, {0, 0}, true, &errors, Results, Warnings);
    ClearCalcPhases();
    const TKanaRec west = Joint(EndJointNo(F.Col[0], 0));
    EXPECT_EQ(int(west.Code), 1);
    EXPECT_EQ(west.Values.get(0), 102);
    const Integer east = EndJointNo(F.Col[1], 0);
    ASSERT_GE(east, 0);
    EXPECT_EQ(int(Joint(east).Code), 0);
    EXPECT_EQ(int(Joint(EndJointNo(F.Col[0], 1)).Code), 0);  // no force at the head: no hardware
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors[0].substr(0, 8), "1,0,135,");
    EXPECT_GT(Results.CalcDate, 0);  // stamped by the recomputation
    EXPECT_NE(Results.NeedsRecalc, 0);
    // Beams keep their joints after a calculation.
    EXPECT_EQ(EndJointNo(F.Girder, 0), -1);
}

// A post under the girder's middle, its head at the girder's underside:
// no force pulls either end (the results hold nothing for it) and the
// rules give a post head into a beam (仕口配置1_0_8) and a post foot on a
// sill no joint, yet each end meets a member. With results each takes the
// flat tenon the N value asks for, code 23 (平ホゾ) into a member along x,
// far from its ends, with the member as partner; never no joint. Without
// results there is no N value: the ends keep what their rules give.
TEST_F(TensionHardware, AnUnpulledEndMeetingAMemberTakesTheFlatTenon) {
    TColmRec c{};
    c.Pos = {182000, 0};
    c.Width = c.Depth = 10500;
    c.ColmType = 1;
    c.FloorLo = 1;
    c.FloorHi = 2;
    c.Z2 = -24000;
    const Integer mid = OfsBaseValue(kBaseColumn) + F.M->Columns[AddColm(Model(), c, false)].ID;
    // The results are of the plan with the post.
    Results.SetPlanKey(RecordOrderKey(Model()));
    for (const bool calculated : {true, false}) {
        SCOPED_TRACE(calculated ? "results" : "no results");
        Results.SetCalculated(calculated ? 1 : 0);
        ClearCalcPhases();
        InstallJointPhases();
        SetCalcPhase(TCalcPhaseId::Sills, [](TCalcPhaseContext&) { return true; });
        ResetJointsCommand(Model(), false, 0, {0, 0}, true, nullptr, Results, Warnings);
        ClearCalcPhases();
        for (const auto& [end, partner] : {std::pair{Byte(0), F.Sill}, std::pair{Byte(1), F.Girder}}) {
            const Integer no = EndJointNo(mid, end);
            if (!calculated) {
                EXPECT_TRUE(no < 0 || Joint(no).Code == 0) << "end " << +end;
                continue;
            }
            ASSERT_GE(no, 0) << "end " << +end;
            EXPECT_EQ(int(Joint(no).Code), 23) << "end " << +end;
            EXPECT_EQ(Owner(no), partner) << "end " << +end;
        }
    }
}

// The results are read only while they are this plan's and route's: the
// west foot's 8,000 N takes item 102 on the allowable route's results;
// results of the wall route hold no tension for it, and the run places what
// a run without results places; results keyed to another order of the
// posts are refused with the note, nothing placed. Stale or current alike.
TEST_F(TensionHardware, ResultsOfAnotherRouteOrOrderAreNotRead) {
    const uint64_t key = RecordOrderKey(Model());
    const auto run = [&] {
        ClearCalcPhases();
        InstallJointPhases();
        SetCalcPhase(TCalcPhaseId::Sills, [](TCalcPhaseContext&) { return true; });
        ResetJointsCommand(Model(), false, 0, {0, 0}, true, nullptr, Results, Warnings);
        ClearCalcPhases();
        const TKanaRec west = Joint(EndJointNo(F.Col[0], 0));
        return std::pair<int, double>{int(west.Code), west.Values.get(0)};
    };
    Results.SetCalculated(0);
    const auto none = run();
    ASSERT_NE(none, (std::pair<int, double>{1, 102}));
    struct TCase {
        const char* Name;
        uint64_t Key;
        uint8_t Route;
        bool Refused;
    };
    for (const uint8_t stale : {uint8_t{0}, uint8_t{1}})
        for (const TCase& c : {TCase{"this route", key, cCalcKindAllowable, false},
                               TCase{"the wall route", key, cCalcKindWall, false},
                               TCase{"another order", key + 1, cCalcKindAllowable, true}}) {
            SCOPED_TRACE(std::string(c.Name) + (stale ? ", stale" : ""));
            Calculated();
            Results.SetNeedsRecalc(stale);
            Results.SetPlanKey(c.Key);
            Results.SetRoute(c.Route);
            R.Notices.clear();
            const TKanaRec before = Joint(EndJointNo(F.Col[0], 0));
            const auto seen = run();
            EXPECT_EQ(R.Notices == std::vector<std::string>{cResultsOfAnotherPlanNote}, c.Refused);
            if (c.Refused) EXPECT_EQ(seen, (std::pair<int, double>{int(before.Code), before.Values.get(0)}));
            else if (c.Route == cCalcKindAllowable) EXPECT_EQ(seen, (std::pair<int, double>{1, 102}));
            else EXPECT_EQ(seen, none);
        }
}

// Current results are recomputed on the new hardware and stay calculated.
TEST_F(TensionHardware, CurrentResultsAreRecomputed) {
    ClearCalcPhases();
    InstallJointPhases();
    SetCalcPhase(TCalcPhaseId::Sills, [](TCalcPhaseContext&) { return true; });
    ResetJointsCommand(Model(), false, 0, {0, 0}, true, nullptr, Results, Warnings);
    ClearCalcPhases();
    EXPECT_EQ(Joint(EndJointNo(F.Col[0], 0)).Values.get(0), 102);
    EXPECT_NE(Results.Calculated, 0);
    EXPECT_EQ(Results.NeedsRecalc, 0);
    EXPECT_GT(Results.CalcDate, 0);  // stamped by the recomputation
}

// Two beam ends on a host from opposite sides: shared through-bolts need no
// counterbore, an unmatched bolt does, a master of more than ten positions
// reads ten.
TEST(Counterbores, OppositeHardwareEnds) {
    TMasters masters;
    TPortal f;
    auto item = [](Integer code, std::vector<TPoint3D> pos, Integer count, Integer noBore) {
        TMetalData r;
        r.SetCode(code);
        for (size_t i = 0; i < pos.size(); ++i) r.SetPosA(int(i), pos[i]);
        r.SetInt(9, count);
        r.SetInt(6, noBore);
        gMastBeamMetal->AddCopy(r);
    };
    item(1, {{0, 60, 0}, {0, 120, 0}}, 2, 0);   // on the centre: shared
    item(2, {{30, 60, 0}}, 1, 0);              // off the centre: mirrored apart
    item(3, {{0, 10, 0}}, 99, 0);              // a data error: ten positions
    item(4, {{0, 60, 0}}, 1, 2);               // never counterbored
    auto hardware = [&](double code) {
        TKanaRec k{};
        k.Code = 1;
        k.Values.set(0, code);
        return FindKanaRec(Model(), AppendPackedKanaRec(Model(), k));
    };
    TBoltPointList pts;
    bool allows = true;
    CollectBoltPoints(1, 2, 0, 0, pts, allows);
    ASSERT_EQ(pts.Count, 1);
    const TPoint2D first = pts.Points[0];
    const double fx = first.X, fy = first.Y;
    EXPECT_EQ(fx, -3000);
    EXPECT_EQ(fy, -6000);
    CollectBoltPoints(0, 3, 0, 0, pts, allows);
    EXPECT_EQ(pts.Count, 10);
    const TPoint2D last = pts.Points[9];
    const double ly = last.Y;
    EXPECT_EQ(ly, -1000);  // only the first position steps down

    auto code = [&](Integer member, Byte end) {
        Integer c = 0;
        GetMemberEndCode(Model(), member, end, c);
        return c;
    };
    struct Case {
        const char* what;
        double hw0, hw1;
        int code0, code1;
    } cases[] = {{"shared through-bolts", 1, 1, 0, 0},
                 {"mirrored apart", 2, 2, 1, 1},
                 {"never counterbored", 4, 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetMemberEndCode(Model(), f.West, 1, 0);
        SetMemberEndCode(Model(), f.East, 0, 0);
        MarkEndCounterbores(Model(), {hardware(c.hw0), hardware(c.hw1)}, {f.West, f.East}, {1, 0}, {0, 0}, {0, 0}, -1,
                            0, 0, 0);
        EXPECT_EQ(code(f.West, 1), c.code0);
        EXPECT_EQ(code(f.East, 0), c.code1);
    }
    // Nothing opposite: flagged unless locked.
    SetMemberEndCode(Model(), f.West, 1, 0);
    MarkEndCounterbores(Model(), {hardware(1), 0}, {f.West, 0}, {1, 0}, {0, 0}, {1, 0}, -1, 0, 0, 0);
    EXPECT_EQ(code(f.West, 1), 0);
    MarkEndCounterbores(Model(), {hardware(1), 0}, {f.West, 0}, {1, 0}, {0, 0}, {0, 0}, -1, 0, 0, 0);
    EXPECT_EQ(code(f.West, 1), 1);
}

// The two beams in line meet at a 鎌継手 of 150 mm: the male end reaches
// 150 mm into the female one, both ends at the same point; a second run
// moves nothing again.
TEST_F(PortalReset, SpliceEndsMoveOnceByTheSpliceLength) {
    S.Rules({{"鎌継手", "150"}});
    for (int32_t i = 1; i <= F.M->Beams.Count(); ++i) {
        TBeamRec b = F.M->Beams[i];
        b.Line2 = b.Line;  // as placed: the drawn line
        F.M->Beams[i] = b;
    }
    Run(false);
    TSegment2D west, east;
    GetMemberLine(Model(), F.West, west);
    GetMemberLine(Model(), F.East, east);
    const TPoint2D we = west.P2, es = east.P1;
    const double wx = we.X, ex = es.X;
    EXPECT_EQ(std::fabs(wx - 182000), 15000);
    EXPECT_EQ(wx, ex);
    Run(false);
    GetMemberLine(Model(), F.West, west);
    const TPoint2D again = west.P2;
    const double ax = again.X;
    EXPECT_EQ(ax, wx);
}

// A sill housed into the portal's sill at mid-span, and a column whose foot
// hardware sits on the same sill 20 mm beside it: the housing goes (code 0)
// with one pin error (kind 22), and a second check adds no second error.
// A column far along the sill changes nothing.
TEST_F(PortalReset, HousingMeetingAPinIsRemovedOnce) {
    TSillRec s{};
    s.Line = {{182000, 5250}, {182000, 100000}};
    s.Width = s.Depth = 10500;
    const Integer branch = OfsAddress(kBaseSill, F.M->Sills[AddSill(Model(), s)].ID);
    const Integer housing = AddJoint(19, F.Sill);
    SetMemberEndJointNo(Model(), branch, 0, housing);
    SetMemberEndJointNo(Model(), F.Col[1], 0, AddJoint(1, F.Sill));  // far along: no conflict
    const TNCSet nc(gMastDir, gIniSFile, gIniMFile);
    TStringList errors;
    CheckHousingConflicts(Model(), nc, &errors);
    EXPECT_EQ(int(Joint(housing).Code), 19);
    EXPECT_EQ(errors.Count(), 0);

    TColmRec c{};
    c.Pos = {184000, 0};
    c.Width = c.Depth = 10500;
    c.ColmType = 1;
    c.FloorLo = 1;
    c.FloorHi = 2;
    const Integer column = OfsAddress(kBaseColumn, F.M->Columns[AddColm(Model(), c, false)].ID);
    SetMemberEndJointNo(Model(), column, 0, AddJoint(1, F.Sill));
    CheckHousingConflicts(Model(), nc, &errors);
    EXPECT_EQ(int(Joint(housing).Code), 0);
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors[0].substr(0, 7), "1,0,22,");
    TKanaRec again = Joint(housing);
    again.Code = 19;
    F.M->Kana[FindKanaRec(Model(), housing)] = again;
    CheckHousingConflicts(Model(), nc, &errors);
    EXPECT_EQ(errors.Count(), 1);
}

// A column with a beam end on face 0 and one on face 1, and a second beam
// of the same top on face 0: two bands, the second linked to the first and
// sharing its top and its face flag (members on both axes). An end without
// a joint drops out.
TEST(ColumnJunctions, BandsFromTheBottomUp) {
    TMasters masters;
    TPortal f;
    auto joint = [&](Integer member, Byte end) { SetMemberEndJointNo(Model(), member, end, AddJoint(2, 0)); };
    joint(f.Girder, 0);
    joint(f.Beam, 0);
    joint(f.West, 0);
    TJunctionList list;
    AddJunctionRange(Model(), 0, f.Girder, 0, 276000, 300000, 0, {}, 0, 0, {}, list);
    AddJunctionRange(Model(), 0, f.Beam, 1, 279000, 300000, 0, {}, 0, 0, {}, list);
    AddJunctionRange(Model(), 0, f.West, 0, 200000, 224000, 0, {}, 0, 0, {}, list);
    AddJunctionRange(Model(), 0, f.East, 2, 276000, 300000, 0, {}, 0, 0, {}, list);  // no joint
    std::vector<uint8_t> flags;
    RebuildColumnJunctions(Model(), 0, 0, list, flags);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1).MemberId[0], f.Girder);
    EXPECT_EQ(list.Item(1).MemberId[1], f.Beam);
    EXPECT_EQ(list.Item(1).MemberId[2], 0);
    EXPECT_EQ(list.Item(2).MemberId[0], f.West);
    EXPECT_EQ(list.Item(2).Pos, list.Item(1).Pos);
    EXPECT_EQ(flags, (std::vector<uint8_t>{0, 1, 1}));
}
