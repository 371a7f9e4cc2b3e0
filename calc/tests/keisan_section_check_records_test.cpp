/*
 * Fills the stored section-check records with values, saves them to bytes, loads them back and
 * compares, and pins the byte layout, the rounding rules, the index limits and the list lookups.
 * The Fill helpers build one member from the inside out: stresses go into spans, buckling data
 * into buckling records, and these into the member. A single counter is passed by reference
 * through them, so the values follow the order of the calls. The round-trip tests load through
 * LoadAll, which also checks how many bytes were read. Other tests build the expected bytes by
 * hand, since a reader and writer that share a mistake would still agree with each other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "calc/results/main/keisan_main.h"
#include "calc/results/records/keisan_section_checks.h"
#include "calc/tests/record_bytes.h"
#include "model/tables/element_bases.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

namespace {

// Reads the record and checks that it took exactly the written form.
template <class T>
void LoadAll(T& Record, const std::string& Bytes, int32_t Version = 10009) {
    // Load returns the number of bytes it took. A reader that stops early could still leave
    // believable values in the fields, so the count is checked on each load. EXPECT lets the
    // calling test go on, and its field comparisons then show where the two forms part. Tests of
    // older forms pass their own version number in place of the default.
    EXPECT_EQ(Load(Record, Bytes, Version), static_cast<int64_t>(Bytes.size()))
        << "the reader must take exactly the written form";
}

// Gives both lists two entries, so a filled stress record takes 32 bytes more than the empty one
// of 69, or 101 in all. A reader that skipped a list count or mixed up the two lists would then
// misplace everything after it.
void FillStress(TDSanteiStress& S, TCounter& C) {
    S.AddPosition(C.Next());
    S.AddPosition(C.Next());
    S.Values.Add(C.Next());
    S.Values.Add(C.Next());
    S.SetMaxPos(C.Next());
    S.SetMaxValue(C.Next());
    S.SetReactionRa(C.Next());
    S.SetReactionRb(C.Next());
    S.SetStress(C.Next());
    S.SetStressRatio(C.Next());
    S.SetJudgeOk(1);
    S.SetRequiredDepth(C.Next());
}

// Fills one direction's buckling data, including the two wind records it holds. The indexed fields
// come in two sizes, two entries for the N6 values and seven for the load cases, and an index past
// the end throws ERangeError.
void FillZakutuData(TDSanteiZakutuData& D, TCounter& C) {
    D.SetWallMinus(C.NextInt());
    D.SetWallPlus(C.NextInt());
    D.SetWallMinusQaPlus(C.Next());
    D.SetWallPlusQaPlus(C.Next());
    D.SetWallMinusQaMinus(C.Next());
    D.SetWallPlusQaMinus(C.Next());
    D.SetStoreyN6Plus(C.Next());
    D.SetStoreyN6Minus(C.Next());
    for (int d = 0; d < 2; ++d) {
        D.SetStoreyN6(d, C.Next());
        D.SetUpperStoreyN6(d, C.Next());
        D.SetN6(d, C.Next());
    }
    for (int c = 0; c < 7; ++c) {
        D.SetAxialForce(c, C.Next());
        D.SetBucklingStress(c, C.Next());
    }
    D.SetHasWindPressure(1);
    D.SetHeightZ(C.Next());
    D.SetKz(C.Next());
    D.SetTribWidth(C.Next());
    D.SetWindLoadWindward(C.Next());
    D.SetWindLoadLeeward(C.Next());
    D.SetWindMomentWindward(C.Next());
    D.SetWindMomentLeeward(C.Next());
    // Both wind records already exist once the data record is constructed, so they are filled in
    // place through raw pointers while the data record keeps ownership.
    for (TDSanteiZakutuWindData* w : {D.WindY.get(), D.WindX.get()}) {
        w->SetBendStress(C.Next());
        for (int c = 0; c < 7; ++c) {
            w->SetBucklingStressRatio(c, C.Next());
            w->SetBendingStressRatio(c, C.Next());
            w->SetJudgeValue(c, C.Next());
            // The judgement alternates 0, 1, 0 and so on over the seven cases, so a shift by one
            // case changes the stored bytes.
            w->SetJudgeOk(c, static_cast<uint8_t>(c % 2));
        }
    }
}

// Fills a span with one load and one buckling record, besides its 21 stress records (three kinds
// for each of seven cases). The order of the calls here need not match the stored order, because
// Save decides the layout.
void FillSection(TDSanteiSection& S, TCounter& C) {
    S.SetSupportMinus(0);
    S.SetSupportPlus(1);
    S.SetPosMinus(C.Next());
    S.SetPosPlus(C.Next());
    S.SetSupportPosMinus(C.Next());
    S.SetSupportPosPlus(C.Next());
    S.SetSupportForm(1);
    S.SetSectionLength(C.Next());
    S.SetSpanDepthRatioMinus(C.Next());
    S.SetSpanDepthMinusOk(1);
    S.SetSpanDepthRatioBetween(C.Next());
    S.SetSpanDepthBetweenOk(0);
    S.SetSpanDepthRatioPlus(C.Next());
    S.SetSpanDepthPlusOk(1);
    S.SetVolume(C.Next());
    S.SetSelfWeightG(C.Next());
    for (int c = 0; c < 7; ++c) {
        S.SetDeflectionLimit(c, C.Next());
        S.SetCreepFactor(c, C.Next());
        FillStress(*S.GetStressInfoQ(c), C);
        FillStress(*S.GetStressInfoM(c), C);
        FillStress(*S.GetDeflectionInfo(c), C);
    }
    S.SetLossRatioShear(C.Next());
    S.SetLossRatioBending(C.Next());
    S.SetLossRatioDeflection(C.Next());
    S.SetSystemFactorFsys(C.Next());
    auto load = std::make_unique<TDSanteiLoadInfo>(0);
    load->SetSourceId(C.NextInt());
    load->SetDeadLoadG(C.Next());
    // The list takes over the record and leaves the local pointer null, so the fields have to be
    // set before this call.
    S.Loads.Add(std::move(load));
    S.SetTributaryArea(C.Next());
    S.SetTributaryAreaProjection(C.Next());
    S.SetTributaryAreaEaves(C.Next());
    S.SetTributaryAreaMonoPitchTop(C.Next());
    for (int side = 0; side < 2; ++side) {
        S.SetDeadLoadAtSupport(side, C.Next());
        S.SetFloorLiveLoadAtSupport(side, C.Next());
        S.SetLiveLoadAtSupport(side, C.Next());
        S.SetSeismicLiveLoadAtSupport(side, C.Next());
        S.SetSnowLoadAtSupport(side, C.Next());
        S.SetWindLoadAtSupport(side, C.Next());
    }
    S.SetRequiredDepth(C.Next());
    // The buckling record brings its own DataY and DataX, which is why they can be dereferenced
    // below without being created first.
    auto z = std::make_unique<TDSanteiZakutu>(0);
    z->SetBucklingLength(C.Next());
    z->SetSlenderRatio(C.Next());
    z->SetSlenderRatioOk(1);
    z->SetLambdaX(C.Next());
    z->SetLambdaY(C.Next());
    z->SetBaseFkx(C.Next());
    z->SetBaseFky(C.Next());
    for (int c = 0; c < 7; ++c) {
        z->SetAllowableBucklingFkx(c, C.Next());
        z->SetAllowableBucklingFky(c, C.Next());
    }
    z->SetDeadLoad(C.Next());
    z->SetFloorLiveLoad(C.Next());
    z->SetBeamLiveLoad(C.Next());
    z->SetSeismicLiveLoad(C.Next());
    z->SetSnowLoad(C.Next());
    FillZakutuData(*z->DataY, C);
    FillZakutuData(*z->DataX, C);
    S.Bucklings.Add(std::move(z));
}

// Builds a member with entries in each of its five lists. Mode goes to the member itself, while
// the records added to its lists are made with mode 0, so a member of mode 2 holds parts that
// carry a different mode.
std::unique_ptr<TDSantei> FilledMember(TCounter& C, int32_t Mode = 0) {
    auto m = std::make_unique<TDSantei>(Mode);
    m->SetOfsIndex(OfsBaseValue(kBaseJoist) + C.NextInt());
    // The loop deduces a single pointer-to-member type from the list, so each setter named here
    // must have the same signature. One that takes an index or another argument type would stop
    // the code from compiling and needs a call of its own, as those below have.
    for (auto set : {&TDSantei::SetWidth, &TDSantei::SetHeight, &TDSantei::SetLength, &TDSantei::SetSlopeAngle,
                     &TDSantei::SetArea, &TDSantei::SetSpecificGravity, &TDSantei::SetYoungE, &TDSantei::SetBaseFc,
                     &TDSantei::SetBaseFt, &TDSantei::SetBaseFb, &TDSantei::SetBaseFbWidth, &TDSantei::SetBaseFs,
                     &TDSantei::SetBaseFcv, &TDSantei::SetShapeFactorAlpha, &TDSantei::SetZx, &TDSantei::SetZy,
                     &TDSantei::SetIx, &TDSantei::SetIy, &TDSantei::SetRadiusIx, &TDSantei::SetRadiusIy,
                     &TDSantei::SetSizeFactorKzx, &TDSantei::SetSizeFactorKzy, &TDSantei::SetBaseFbx,
                     &TDSantei::SetBaseFby, &TDSantei::SetRequiredDepth})
        ((*m).*set)(C.Next());
    // The texts are not ASCII, so their stored length in bytes differs from their number of
    // characters. A reader that counted characters would lose its place in the fields that follow.
    m->SetMaterial("スギ");
    m->SetGrade("無等級材");
    for (int c = 0; c < 7; ++c) {
        m->SetAllowableCompressionFc(c, C.Next());
        m->SetAllowableTensionFt(c, C.Next());
        m->SetAllowableBendingFbx(c, C.Next());
        m->SetAllowableBendingFby(c, C.Next());
        m->SetAllowableShearFs(c, C.Next());
        m->SetBearingIncreaseFactor(c, C.Next());
        m->SetAllowableBearingFm(c, C.Next());
    }
    m->SetStressPartType(2);
    m->SetSpanDepthOk(1);
    for (TDSanteiEdge* e : {m->EdgeMinus.get(), m->EdgePlus.get()}) {
        e->SetJointShape(1);
        e->SetJointAlpha(C.Next());
        e->SetJointWidth(C.Next());
        e->SetJointHeight(C.Next());
        e->SetJointAreaAo(C.Next());
        e->SetJointAreaAe(C.Next());
        for (int c = 0; c < 7; ++c) e->SetJointAllowableShearQa(c, C.Next());
    }
    // The first connection points at a column and the second is virtual. The round-trip test asks
    // item 1 whether it is virtual, so this order matters.
    for (int32_t target : {OfsBaseValue(kBaseColumn) + C.NextInt(), cVirtualConnection}) {
        auto con = std::make_unique<TDSanteiConnect>(0);
        con->SetTargetOfsIndex(target);
        con->SetTargetFace(1);
        con->SetOwnFace(2);
        con->SetLoadDirection(1);
        con->SetConnectKind(1);
        con->SetConnectPosMinus(C.Next());
        con->SetConnectPosPlus(C.Next());
        con->SetSupportIndex(0);
        m->Connects.Add(std::move(con));
    }
    auto sup = std::make_unique<TDSanteiSPos>(0);
    sup->SetSectionMinus(-1);
    sup->SetSectionPlus(0);
    sup->SetSectionOn(-1);
    sup->SetDeadLoad(C.Next());
    sup->SetFloorLiveLoad(C.Next());
    sup->SetBeamLiveLoad(C.Next());
    sup->SetSeismicLiveLoad(C.Next());
    sup->SetSnowLoad(C.Next());
    sup->SetLocalWindLoad(C.Next());
    // Indexes 0 and 1 refer to the two connections added above, in their order in the member's
    // list.
    sup->ConnectIndexes.Add(0);
    sup->ConnectIndexes.Add(1);
    m->Supports.Add(std::move(sup));
    auto sec = std::make_unique<TDSanteiSection>(0);
    FillSection(*sec, C);
    m->Sections.Add(std::move(sec));
    auto into = std::make_unique<TDSanteiInto>(0);
    into->SetTargetOfsIndex(C.NextInt());
    into->SetContactArea(C.Next());
    m->Bearings.Add(std::move(into));
    auto wind = std::make_unique<TDSanteiWindSection>(0);
    wind->SetMinusPos(C.Next());
    wind->SetPlusPos(C.Next());
    wind->SetLossRatio(C.Next());
    wind->SetSpanL(C.Next());
    wind->SetMeanStoreyHeight(C.Next());
    wind->SetWindForceCoefCf(C.Next());
    wind->SetMomentM(C.Next());
    wind->SetBendStress(C.Next());
    wind->SetStressRatio(C.Next());
    wind->SetJudgeOk(1);
    m->WindSections.Add(std::move(wind));
    return m;
}

TEST(KeisanSectionChecks, FilledMembersRoundTripExactly) {
    TCounter c;
    TList_DSantei list;
    list.Add(FilledMember(c));
    // The second member uses mode 2, so the check on RoundingMode further down proves that the
    // mode travels with the record: a fixed 0 would fail there.
    list.Add(FilledMember(c, 2));
    const std::string bytes = Save(list);

    TList_DSantei back;
    LoadAll(back, bytes);
    ASSERT_EQ(back.Count(), 2);
    // Equal bytes do not reveal a field that both Save and Load leave out, because it would be
    // absent from both strings. The comparisons below therefore read values straight from the
    // loaded objects, down to the deepest level.
    EXPECT_TRUE(Save(back) == bytes);

    const TDSantei& a = *list.GetItem(0);
    const TDSantei& b = *back.GetItem(0);
    EXPECT_EQ(b.OfsIndex, a.OfsIndex);
    EXPECT_EQ(b.Material, "スギ");
    EXPECT_EQ(b.BaseFbWidth, a.BaseFbWidth);
    EXPECT_EQ(b.GetAllowableBearingFm(6), a.GetAllowableBearingFm(6));
    EXPECT_EQ(b.EdgePlus->GetJointAllowableShearQa(3), a.EdgePlus->GetJointAllowableShearQa(3));
    ASSERT_EQ(b.Connects.Count(), 2);
    EXPECT_TRUE(b.Connects.GetItem(1)->IsVirtual());
    EXPECT_EQ(b.Supports.GetItem(0)->ConnectIndexes.Count(), 2);
    const TDSanteiSection& sa = *a.Sections.GetItem(0);
    const TDSanteiSection& sb = *b.Sections.GetItem(0);
    EXPECT_EQ(sb.GetDeflectionInfo(6)->MaxValue, sa.GetDeflectionInfo(6)->MaxValue);
    EXPECT_EQ(sb.GetStressInfoM(0)->Positions.GetItem(1), sa.GetStressInfoM(0)->Positions.GetItem(1));
    EXPECT_EQ(sb.GetWindLoadAtSupport(1), sa.GetWindLoadAtSupport(1));
    EXPECT_EQ(sb.Bucklings.GetItem(0)->DataX->WindY->GetJudgeValue(5),
              sa.Bucklings.GetItem(0)->DataX->WindY->GetJudgeValue(5));
    EXPECT_EQ(sb.Bucklings.GetItem(0)->SlenderRatio, sa.Bucklings.GetItem(0)->SlenderRatio);
    EXPECT_EQ(back.GetItem(1)->RoundingMode, 2);
    EXPECT_EQ(back.GetItem(0)->WindSections.GetItem(0)->MomentM, a.WindSections.GetItem(0)->MomentM);
}

// Sizes of the empty forms, worked out from the layout:
// stress 4 + 4 + 4 + 6*8 + 1 + 8; wind data 4 + 8 + 3*56 + 7;
// buckling data 12 + 6*8 + 3*16 + 2*56 + 1 + 7*8 + 2*187; buckling
// 4 + 5*8 + 2*56 + 5*8 + 2*651 + 9; span 12 + 33 + 35 + 16 + 112 + 9 + 32 + 4
// + 32 + 96 + 21*69 + 8 + 4; member 8 + 12*8 + 2*4 + 11*8 + 7*56 + 10 + 2*101
// + 5*4 + 8.
TEST(KeisanSectionChecks, EmptyFormSizesFollowTheLayout) {
    EXPECT_EQ(Save(TDSanteiStress(0)).size(), 69u);
    // The sizes not worked out above: edge 4 + 1 + 5*8 + 7*8 = 101; connection 4 + 4 + 4*1 + 2*8 +
    // 4 = 32; support 4 + 3*4 + 6*8 + 4 = 68, the last 4 being the count of its empty index list;
    // wind span 4 + 9*8 + 1 = 77.
    EXPECT_EQ(Save(TDSanteiEdge(0)).size(), 101u);
    EXPECT_EQ(Save(TDSanteiConnect(0)).size(), 32u);
    EXPECT_EQ(Save(TDSanteiSPos(0)).size(), 68u);
    EXPECT_EQ(Save(TDSanteiZakutuWindData(0)).size(), 187u);
    EXPECT_EQ(Save(TDSanteiZakutuData(0)).size(), 651u);
    EXPECT_EQ(Save(TDSanteiZakutu(0)).size(), 1507u);
    EXPECT_EQ(Save(TDSanteiSection(0)).size(), 1842u);
    EXPECT_EQ(Save(TDSanteiWindSection(0)).size(), 77u);
    EXPECT_EQ(Save(TDSantei(0)).size(), 832u);
}

TEST(KeisanSectionChecks, BytesFollowTheLayoutText) {
    TDSanteiConnect con(3);
    con.SetTargetOfsIndex(cVirtualConnection);
    con.SetTargetFace(7);
    con.SetOwnFace(6);
    con.SetLoadDirection(2);
    con.SetConnectKind(1);
    // The positions are assigned to the fields directly, since the setter rounds by the record's
    // mode and the expected bytes need 150.25 and 910.5 exactly.
    con.PosMinus = 150.25;
    con.PosPlus = 910.5;
    con.SetSupportIndex(4);
    EXPECT_TRUE(Save(con) ==
                TByteBuilder().i32(3).i32(-1000000).u8(7).u8(6).u8(2).u8(1).f64(150.25).f64(910.5).i32(4).b);

    // A fresh stress record: empty lists, zeros and the judgement 255.
    EXPECT_TRUE(Save(TDSanteiStress(1)) == TByteBuilder().i32(1).i32(0).i32(0).zeros(48).u8(255).f64(0).b);

    // Each list is stored as its count followed by its items, so one entry in each makes the form
    // 4 + 12 + 12 + 48 + 1 + 8 = 85 bytes. The 48 zero bytes are the six doubles between the lists
    // and the judgement.
    TDSanteiStress s(0);
    s.Positions.Add(0.5);
    s.Values.Add(-2.0);
    s.SetJudgeOk(0);
    s.RequiredDepth = 240;
    EXPECT_TRUE(Save(s) == TByteBuilder().i32(0).i32(1).f64(0.5).i32(1).f64(-2.0).zeros(48).u8(0).f64(240).b);

    TDSanteiWindSection w(0);
    // SpanL is the fourth double, after the two positions and the loss ratio. The five doubles
    // behind it make up the 40 zero bytes before the judgement.
    w.SpanL = 3.64;
    w.SetJudgeOk(1);
    EXPECT_TRUE(Save(w) == TByteBuilder().i32(0).f64(0).f64(0).f64(0).f64(3.64).zeros(40).u8(1).b);
}

TEST(KeisanSectionChecks, SpanStressesAreStoredInterleavedByCase) {
    // Each kind of stress gets its own hundred and each case its own unit, so a value read from
    // the bytes tells which record it came from: 201 is the bending record of case 1.
    TDSanteiSection span(0);
    for (int c = 0; c < 7; ++c) {
        span.GetStressInfoQ(c)->MaxPos = 100 + c;
        span.GetStressInfoM(c)->MaxPos = 200 + c;
        span.GetDeflectionInfo(c)->MaxPos = 300 + c;
    }
    const std::string bytes = Save(span);
    // The stress records start after the fixed head of 381 bytes and are 69 bytes each.
    const size_t first = 12 + 33 + 35 + 16 + 112 + 9 + 32 + 4 + 32 + 96;
    ASSERT_EQ(first, 381u);
    const double expected[] = {100, 200, 300, 101, 201, 301};
    for (size_t k = 0; k < 6; ++k) {
        double v;
        // MaxPos lies 12 bytes into a stress record, after the mode and two empty list counts. For
        // k = 4 the offset is 381 + 4*69 + 12 = 669, where 201 is expected. The bytes are copied
        // because such an offset is not aligned for a double.
        std::memcpy(&v, bytes.data() + first + k * 69 + 12, 8);
        EXPECT_EQ(v, expected[k]) << k;
    }
}

TEST(KeisanSectionChecks, OlderVersionsLeaveTheLaterFieldsAtZero) {
    // A member form of 10007 ends after the wind spans: no Fb across the width.
    TDSantei m(0);
    m.SetBaseFbWidth(9.75);
    m.SetOfsIndex(42);
    std::string bytes = Save(m);
    // The last 8 bytes are the one double that version 10008 added, so cutting them off yields a
    // form of 10007.
    bytes.resize(bytes.size() - 8);
    TDSantei old(0);
    // A value other than zero is put in first, so the test shows that loading an older form resets
    // the field instead of leaving what was there.
    old.BaseFbWidth = 5;
    LoadAll(old, bytes, 10007);
    EXPECT_EQ(old.OfsIndex, 42);
    EXPECT_EQ(old.BaseFbWidth, 0);
    TDSantei current(0);
    LoadAll(current, Save(m), 10008);
    EXPECT_EQ(current.BaseFbWidth, 9.75);

    // A buckling form of 10002 ends before the slenderness ratio.
    TDSanteiZakutu z(0);
    z.SetSlenderRatio(0.25);
    z.SetSlenderRatioOk(1);
    std::string zb = Save(z);
    // The 9 bytes removed are the slenderness ratio (8) and its judgement (1), which are read from
    // version 10003 on.
    zb.resize(zb.size() - 9);
    TDSanteiZakutu zold(0);
    zold.SlenderRatio = 3;
    zold.SlenderRatioOk = 1;
    LoadAll(zold, zb, 10002);
    EXPECT_EQ(zold.SlenderRatio, 0);
    EXPECT_EQ(zold.SlenderRatioOk, 0);
    TDSanteiZakutu znew(0);
    LoadAll(znew, Save(z), 10003);
    EXPECT_EQ(znew.SlenderRatio, 0.25);
    EXPECT_EQ(znew.SlenderRatioOk, 1);
}

TEST(KeisanSectionChecks, RequiredDepthsRoundUpUnderEveryMode) {
    // 123.42 at one decimal is 1234.2 units, an excess of 0.2. Half up and down give 1234 units,
    // or 123.4. Up gives 1235, because 0.2 is over its threshold of 0.1 unit. The stress and the
    // span store 123.5 whatever their mode, so their depth is never rounded below the need in
    // these cases.
    struct {
        int32_t Mode;
        double Member;  // the member's own depth follows its mode
    } cases[] = {{0, 123.4}, {1, 123.5}, {2, 123.4}};
    for (const auto& c : cases) {
        TDSanteiStress s(c.Mode);
        s.SetRequiredDepth(123.42);
        EXPECT_DOUBLE_EQ(s.RequiredDepth, 123.5) << c.Mode;
        TDSanteiSection span(c.Mode);
        span.SetRequiredDepth(123.42);
        EXPECT_DOUBLE_EQ(span.RequiredDepth, 123.5) << c.Mode;
        TDSantei m(c.Mode);
        m.SetRequiredDepth(123.42);
        EXPECT_DOUBLE_EQ(m.RequiredDepth, c.Member) << c.Mode;
    }
}

TEST(KeisanSectionChecks, StoredModeGovernsLaterSetters) {
    // Loading replaces the mode given to the constructor. 10.003 at two decimals is 1000.3 units,
    // which the loaded mode 1 raises to 1001, or 10.01; the mode 0 it was built with would give
    // 10.00.
    TDSanteiConnect up(1);
    TDSanteiConnect loaded(0);
    LoadAll(loaded, Save(up));
    loaded.SetConnectPosMinus(10.003);
    EXPECT_DOUBLE_EQ(loaded.PosMinus, 10.01);

    // The constructor accepts a mode that does not fit a byte. The error comes later, from the
    // first setter that rounds.
    TDSanteiEdge bad(256);
    EXPECT_THROW(bad.SetJointAlpha(1.0), ERangeError);
    EXPECT_NO_THROW(bad.SetJointWidth(1.0));  // unrounded fields take any mode
}

TEST(KeisanSectionChecks, IndexChecks) {
    TDSanteiSection span(0);
    EXPECT_THROW(span.SetDeadLoadAtSupport(2, 1.0), ERangeError);
    EXPECT_THROW(span.GetWindLoadAtSupport(-1), ERangeError);
    EXPECT_THROW(span.GetStressInfoQ(7), ERangeError);
    TDSanteiZakutuData d(0);
    EXPECT_THROW(d.SetN6(2, 1.0), ERangeError);
    EXPECT_THROW(d.GetUpperStoreyN6(2), ERangeError);
    EXPECT_NO_THROW(d.SetN6(1, 1.0));

    TDSanteiStress s(0);
    s.Values.Add(1.0);
    // AddValueAt adds to an entry that already exists, 1.0 + 0.25 here, and does not extend the
    // list. With one value stored, index 1 is already out of range.
    s.AddValueAt(0, 0.25);
    EXPECT_DOUBLE_EQ(s.Values.GetItem(0), 1.25);
    EXPECT_THROW(s.AddValueAt(1, 1.0), ERangeError);  // never written past the values
}

TEST(KeisanSectionChecks, StressListsAndClear) {
    TDSanteiStress s(0);
    TList_Double src{1.0004, 2.5};
    // Assigning replaces the old positions and rounds each new one: 1.0004 is 1000.4 units of a
    // thousandth and becomes 1.000. A null source counts as an empty list.
    s.AssignPositions(&src);
    ASSERT_EQ(s.Positions.Count(), 2);
    EXPECT_DOUBLE_EQ(s.Positions.GetItem(0), 1.0);  // rounded at the third place
    s.AssignPositions(nullptr);
    EXPECT_EQ(s.Positions.Count(), 0);
    s.AddPosition(3);
    s.Values.Add(4);
    s.SetMaxValue(9);
    // A fresh record holds the judgement 255, so Clear has to restore that value, and zeroing the
    // field would fail the comparison below.
    s.SetJudgeOk(0);
    s.Clear();
    EXPECT_TRUE(Save(s) == Save(TDSanteiStress(0)));
}

TEST(KeisanSectionChecks, Lookups) {
    TList_DSantei list;
    // The id 7 occurs twice, and the lookup must return the first of them.
    for (int32_t id : {7, 9, 7}) {
        auto m = std::make_unique<TDSantei>(0);
        m->SetOfsIndex(id);
        m->SetWidth(id == 7 ? list.Count() : 0);
        list.Add(std::move(m));
    }
    EXPECT_EQ(list.IndexOfId(7), 0);
    EXPECT_EQ(list.IndexOfId(9), 1);
    EXPECT_EQ(list.IndexOfId(8), -1);

    TList_DSanteiConnect cons;
    const double pos[] = {300, 100, 100, std::numeric_limits<double>::quiet_NaN(), 50};
    for (int i = 0; i < 5; ++i) {
        auto c = std::make_unique<TDSanteiConnect>(0);
        c->PosMinus = pos[i];
        c->SetTargetOfsIndex(i);
        cons.Add(std::move(c));
    }
    EXPECT_EQ(cons.IndexOfId(2), 2);
    EXPECT_EQ(cons.IndexOfId(cVirtualConnection), -1);
    // With a NaN present, a plain less-than on doubles is not a valid ordering for the standard
    // sort algorithms, so Sort has to give NaN a fixed place. The two entries at 100 (targets 1
    // and 2) also require a stable sort.
    cons.Sort();
    const int32_t order[] = {4, 1, 2, 0, 3};  // equal positions keep their order, NaN last
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cons.GetItem(i)->TargetOfsIndex, order[i]) << i;
}

TEST(KeisanSectionChecks, CheckedSpanQuery) {
    struct {
        double Length;
        uint8_t Form;
        bool Expected;
    } cases[] = {
        {3640, 1, true}, {3640, 2, true}, {3640, 4, true}, {3640, 0, false},
        {3640, 3, false}, {1e-9, 1, false}, {-100, 1, false},
    };
    // An empty list has no checked span. In the cases above, support forms 1, 2 and 4 count and 0
    // and 3 do not, and the length must exceed a small tolerance: 1e-9 is positive yet still
    // refused.
    EXPECT_FALSE(TList_DSanteiSection().HasCheckedSpan());
    for (const auto& c : cases) {
        TList_DSanteiSection list;
        auto s = std::make_unique<TDSanteiSection>(0);
        // The length goes straight into the field, so the query sees 1e-9 itself and not a value
        // that has passed through the setter.
        s->SectionLength = c.Length;
        s->SetSupportForm(c.Form);
        list.Add(std::move(s));
        EXPECT_EQ(list.HasCheckedSpan(), c.Expected) << c.Length << " " << int(c.Form);
    }
}

TEST(KeisanSectionChecks, ResultFileKeepsTheSectionChecks) {
    TKeisanMain k;
    TCounter c;
    k.SectionChecks.Add(FilledMember(c));
    k.SetCalculated(1);
    const std::string file = k.SaveToBytes();
    TKeisanMain back;
    ASSERT_TRUE(back.LoadFromBytes(file));
    ASSERT_EQ(back.SectionChecks.Count(), 1);
    EXPECT_EQ(back.SectionChecks.GetItem(0)->OfsIndex, k.SectionChecks.GetItem(0)->OfsIndex);
    // The whole file is compared, so saving must depend on the contents alone: anything that
    // changes from one save to the next would break this check.
    EXPECT_TRUE(back.SaveToBytes() == file);
    back.Clear();
    EXPECT_EQ(back.SectionChecks.Count(), 0);
}

}  // namespace
