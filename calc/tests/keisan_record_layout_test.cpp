/*
 * Checks byte for byte how the room, roof-face, wall and building records are written to a stream
 * and read back. Each test fills one record with values that follow a counting pattern, builds the
 * expected bytes by hand in a TByteBuilder and compares the two. The bytes then go through the
 * loader and are saved again, which must use up the stream and give the same bytes. FillBlock and
 * ExpectBlock share their start values, so a change to one needs the same change in the other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/results/records/keisan_build.h"
#include "calc/results/records/keisan_roof_faces.h"
#include "calc/results/records/keisan_rooms.h"
#include "calc/results/parts/keisan_walls.h"
#include "platform/streams.h"
#include "tests/support/byte_builder.h"

// Filled records against their stream layouts, field by field: every field
// has its own value, so a field written out of place shows.
namespace {

// Stores Base, Base + 1 and so on, the same sequence that f64Run(Base, n) appends on the expected
// side: seven elements from 510 are 510 to 516.
template <class A>
void FillRun(A& a, double Base) {
    for (size_t i = 0; i < a.size(); ++i) a[i] = Base + static_cast<double>(i);
}
// Byte counterpart, matched by u8Run: a start of 10 over seven flags gives 10 to 16. The values
// are not real verdicts; they differ so that swapped flags show.
template <size_t N>
void FillFlags(std::array<uint8_t, N>& a, uint8_t Base) {
    for (size_t i = 0; i < N; ++i) a[i] = static_cast<uint8_t>(Base + i);
}

// The joist or rafter block with values from 500 on; the expected bytes in
// the order of the layout: 5 doubles, 7, 1, 3 x 7, 7 bytes, 2 x 7, 7, 7 bytes,
// 3 x 7, 7 bytes.
void FillBlock(TKeisanBendCheck& b) {
    // Five neighbours counted up by one, so a single f64Run(501, 5) covers them in ExpectBlock.
    b.Z = 501, b.I = 502, b.E = 503, b.Kz = 504, b.Fb = 505;
    FillRun(b.AllowBendStress, 510);
    b.Span = 520;
    FillRun(b.BendLoadW, 530);
    FillRun(b.Moment, 540);
    FillRun(b.BendStress, 550);
    FillFlags(b.BendVerdict, 10);
    FillRun(b.DeflLoadW, 560);
    FillRun(b.Deflection, 570);
    FillRun(b.DeflLimitRatio, 580);
    FillFlags(b.DeflLimitFlag, 20);
    FillRun(b.DeflLimitMm, 590);
    FillRun(b.CreepFactor, 600);
    FillRun(b.DeflLimit, 610);
    FillFlags(b.DeflVerdict, 30);
}
// Appends 76 doubles and 21 flag bytes, 629 bytes in all, with no mode or length in front. It has
// to be called at the exact point where the block sits in the record, which is right after the
// check byte in both records that use it.
void ExpectBlock(TByteBuilder& e) {
    e.f64Run(501, 5).f64Run(510, 7).f64(520).f64Run(530, 7).f64Run(540, 7).f64Run(550, 7).u8Run(10, 7);
    e.f64Run(560, 7).f64Run(570, 7).f64Run(580, 7).u8Run(20, 7).f64Run(590, 7).f64Run(600, 7).f64Run(610, 7).u8Run(30, 7);
}

// The string holds raw stream bytes, zero bytes included, so it has to be compared by its length
// and not as C text.
template <class T>
std::string Saved(const T& r) {
    TMemoryStream s;
    r.SaveToStream(s);
    return s.Bytes();
}

// Reads into a record built with mode 0, while the records tested this way were saved with 1 or 2,
// so the mode has to come from the stream too. Comparing a second save covers the written fields
// without naming them. The position check shows a loader that stops early, which would shift
// whatever follows the record in a larger stream.
template <class T>
void ExpectReadBack(const std::string& bytes) {
    TMemoryStream in(bytes);
    T back(0);
    back.LoadFromStream(10009, in);
    EXPECT_EQ(in.Position(), in.Size());
    EXPECT_TRUE(Saved(back) == bytes);
}

TEST(KeisanRecordLayout, Room) {
    TKeisanRoom r(2);
    // Assigned straight to the fields, past the rounding setters, so that values such as 1.5
    // cannot change on the way in.
    r.RoomIndex = 7, r.Area = 1.5, r.CeilingLoadName = "天井", r.CeilingLoad = 2.5, r.FloorLoadName = "床";
    r.FloorLoad = 3.5, r.UseName = "住宅", r.LiveLoadFloor = 4.5, r.LiveLoadBeam = 5.5, r.LiveLoadSeismic = 6.5;
    r.SnowLoad = 7.5, r.DiaphragmSymbol = "F1", r.DiaphragmName = "構面", r.JoistEndKind = 3, r.JoistPitch = 8.5;
    r.DiaphragmMultiplier = 9.5, r.SystemFactor = 10.5, r.ShearAngle = 11.5, r.JoistCheck = 255;
    FillBlock(r.Joist);
    TByteBuilder e;
    e.i32(2).i32(7).f64(1.5).str("天井").f64(2.5).str("床").f64(3.5).str("住宅").f64(4.5).f64(5.5).f64(6.5).f64(7.5);
    e.str("F1").str("構面").i32(3).f64(8.5).f64(9.5).f64(10.5).f64(11.5).u8(255);
    ExpectBlock(e);
    EXPECT_TRUE(Saved(r) == e.b);
    ExpectReadBack<TKeisanRoom>(e.b);
}

TEST(KeisanRecordLayout, RoofFace) {
    TKeisanRosu f(1);
    f.FaceIndex = 4, f.Area = 1, f.SlopeAngle = 2, f.SlopeRise = 3, f.SlopeRun = 4, f.ShapeFactorMu = 5;
    f.FinishLoadName = "瓦", f.FinishLoad = 6, f.PurlinLoadName = "もや", f.PurlinLoad = 7, f.SnowLoad = 8;
    f.DiaphragmSymbol = "R", f.DiaphragmName = "屋根構面", f.RafterEndKind = 2;
    f.RafterPitch = 9, f.DiaphragmMultiplier = 10, f.SystemFactor = 11, f.ShearAngle = 12, f.RafterCheck = 255;
    FillBlock(f.Rafter);
    f.EaveJointSymbol = "E1", f.EaveJointName = "軒桁", f.EaveJointTa = 13;
    f.PurlinJointSymbol = "P1", f.PurlinJointName = "母屋", f.PurlinJointTa = 14;
    f.RoofingSymbol = "S1", f.RoofingName = "ふき材", f.RoofingUpliftAllow = 15;
    FillRun(f.ForceCoefficient, 20);
    FillRun(f.UnitWindPressure, 30);
    f.EaveOverhang = 40, f.UpperEndOverhang = 41, f.OmegaD = 42;
    FillRun(f.OmegaW, 50);  // eaves, upper end, roof, flat roof
    FillRun(f.Omega, 60);
    f.EaveMoment = 70, f.EaveBendStress = 71, f.EaveBendVerdict = 1, f.UpperEndMoment = 72;
    f.UpperEndBendStress = 73, f.UpperEndBendVerdict = 2, f.EaveJointPullOut = 74, f.RidgeJointPullOut = 75;
    f.EaveJointVerdict = 3, f.PurlinJointPullOut = 76, f.PurlinJointVerdict = 4, f.RoofingRatio = 77;
    f.RoofingVerdict = 5;
    TByteBuilder e;
    e.i32(1).i32(4).f64Run(1, 5).str("瓦").f64(6).str("もや").f64(7).f64(8).str("R").str("屋根構面").i32(2);
    e.f64Run(9, 4).u8(255);
    ExpectBlock(e);
    e.str("E1").str("軒桁").f64(13).str("P1").str("母屋").f64(14).str("S1").str("ふき材").f64(15);
    e.f64Run(20, 5).f64Run(30, 5).f64(40).f64(41).f64(42);
    // The two arrays were filled one after the other but are stored interleaved: 50, 60, 51, 61,
    // 52, 62, 53, 63.
    for (int i = 0; i < 4; ++i) e.f64(50 + i).f64(60 + i);  // ωw before ω, part by part
    // The ridge pull-out 75 stands between the eaves pull-out 74 and the eaves verdict 3.
    e.f64(70).f64(71).u8(1).f64(72).f64(73).u8(2).f64(74).f64(75).u8(3).f64(76).u8(4).f64(77).u8(5);
    EXPECT_TRUE(Saved(f) == e.b);
    ExpectReadBack<TKeisanRosu>(e.b);
}

TEST(KeisanRecordLayout, Wall) {
    TKeisanWall w(1);
    w.WallIndex = 9, w.FrameName = "軸", w.FrameLoad = 1, w.FinishName1 = "外", w.FinishLoad1 = 2;
    w.FinishName2 = "内", w.FinishLoad2 = 3, w.PanelSymbol1 = "A", w.PanelName1 = "合板";
    w.PanelMult1 = 4, w.PanelConvMult1 = 5, w.PanelMinWidth1 = 6, w.PanelMaxHWRatio1 = 7, w.PanelShearAngle1 = 8;
    w.PanelSymbol2 = "B", w.PanelName2 = "石膏";
    w.PanelMult2 = 9, w.PanelConvMult2 = 10, w.PanelMinWidth2 = 11, w.PanelMaxHWRatio2 = 12, w.PanelShearAngle2 = 13;
    w.PanelNailFactor1 = 14, w.PanelNailFactor2 = 15;
    w.PanelWallType1 = 1, w.PanelWallType2 = 2, w.PanelClass1 = 3, w.PanelClass2 = 4;
    w.BraceVolume = 16, w.BraceDensity = 17, w.BraceLoad = 18, w.BraceHWRatio = 19, w.BraceInvalid = 255;
    w.BraceMultName = "筋", w.BraceMult = 20, w.BraceMultComp = 21, w.BraceMultTens = 22, w.BraceJointSpec = "BP";
    w.StartX = 30, w.StartY = 31, w.EndX = 32, w.EndY = 33, w.Length = 34, w.StoreyHWRatio = 35, w.UpperH = 36;
    w.LowerH = 37, w.UpperArea = 38, w.LowerArea = 39, w.ClearHeight = 40, w.TopToTopHeight = 41;
    w.CentreHeight = 42, w.UpperLoad = 43, w.LowerLoad = 44, w.PanelHeight1 = 45, w.PanelHeight2 = 46;
    w.PanelEffHeight1 = 47, w.PanelEffHeight2 = 48, w.StrengthKind1 = 1, w.StrengthKind2 = 2;
    w.PanelEffMult1 = 50, w.PanelEffMult2 = 51, w.WallMult46 = 52, w.WallMultN = 53, w.WallMultPerf = 54;
    w.ShearAnglePlus = 60, w.ShearAngleMinus = 61, w.BeamStiffRedPlus = 62, w.BeamStiffRedMinus = 63;
    w.JoinCandidate1 = w.JoinCandidate2 = 255;  // not part of the file
    w.RoundingMode = 0;                         // the array setters below store unrounded whole numbers
    int k = 100;
    // Seventeen arrays of three take their values in stream order: setter number a, counted from
    // 0, stores 100 + 10a and the two numbers after it, so the last one gets 260 to 262. The list
    // compiles only while the setters share one signature.
    for (auto set :
         {&TKeisanWall::SetBraceEqMultPlus, &TKeisanWall::SetBraceEqMultMinus, &TKeisanWall::SetApportionRatio,
          &TKeisanWall::SetWallMultPlus, &TKeisanWall::SetWallMultMinus, &TKeisanWall::SetWallQty46,
          &TKeisanWall::SetWallQtyPerf, &TKeisanWall::SetWallQtyPlus, &TKeisanWall::SetWallQtyMinus,
          &TKeisanWall::SetAllowShearDQaPlus, &TKeisanWall::SetAllowShearDQaMinus, &TKeisanWall::SetAllowCapPlus,
          &TKeisanWall::SetAllowCapMinus, &TKeisanWall::SetEffAllowCapPlus, &TKeisanWall::SetEffAllowCapMinus,
          &TKeisanWall::SetEffShearStiffPlus, &TKeisanWall::SetEffShearStiffMinus}) {
        for (int i = 0; i < 3; ++i) (w.*set)(i, k + i);
        k += 10;
    }
    // The stream starts with the mode, expected as 1 below, so it has to be put back before
    // saving.
    w.RoundingMode = 1;
    TByteBuilder e;
    e.i32(1).i32(9).str("軸").f64(1).str("外").f64(2).str("内").f64(3).str("A").str("合板").f64Run(4, 5);
    e.str("B").str("石膏").f64Run(9, 7).i32(1).i32(2).i32(3).i32(4).f64Run(16, 4).u8(255).str("筋").f64Run(20, 3).str("BP");
    e.f64Run(30, 19).u8(1).u8(2).f64Run(50, 5);
    for (int a = 0; a < 13; ++a) e.f64Run(100 + 10 * a, 3);
    // The four shear-angle and beam-stiffness values split the arrays: thirteen go before them and
    // the four effective ones after.
    e.f64Run(60, 4);
    for (int a = 13; a < 17; ++a) e.f64Run(100 + 10 * a, 3);
    EXPECT_TRUE(Saved(w) == e.b);
    ExpectReadBack<TKeisanWall>(e.b);
}

TEST(KeisanRecordLayout, Building) {
    TKeisanBuild b;
    b.RoundingMode = 0;
    b.UseName = "住宅";
    b.LiveLoadFloor = 1, b.LiveLoadBeam = 2, b.LiveLoadSeismic = 3, b.GroundTc = 4, b.FloorFactorIncrease = 5;
    b.SeismicGradeFactor = 6, b.WindGradeFactor = 7, b.SnowGradeFactor = 8, b.ColmRatioTop = 9;
    b.ColmRatioOther = 10, b.ColmJointMethod = 3;
    // Whole numbers pass every rounding unchanged.
    for (int i = 2; i <= 5; ++i) b.SetDiaphragmRegionArea(i, 100 + i);
    // A value is its base plus the storey index, so a run for storeys 1 to 5 starts at base + 1
    // (111) and a run for levels 2 to 6 at base + 2 (212).
    for (int i = 1; i <= 5; ++i) {
        b.SetFloorRegionArea(i, 110 + i);
        b.SetAtriumArea(i, 120 + i);
        b.SetCumCentroidX(i, 130 + i);
        b.SetCumCentroidY(i, 140 + i);
        b.SetStoreyElevAreaX(i, 150 + i);
        b.SetElevAreaX(i, 160 + i);
        b.SetStoreyElevAreaY(i, 170 + i);
        b.SetElevAreaY(i, 180 + i);
        b.SetCentroidX(i, 190 + i);
        b.SetCentroidY(i, 200 + i);
    }
    for (int i = 2; i <= 6; ++i) {
        b.SetAtticArea(i, 210 + i);
        b.SetAtticClearHeight(i, 220 + i);
        b.SetAtticAreaAdded(i, 230 + i);
    }
    for (int i = 1; i <= 6; ++i) b.SetFloorArea(i, 240 + i);
    b.SetTotalFloorArea(250);
    b.SetMaxHeight(251);
    b.SetEaveHeight(252);
    auto piece = [](uint8_t shape) {
        auto p = std::make_unique<TFlplWHData>(1);
        p->Shape = shape, p->X = 1, p->Y = 2, p->Z = 3, p->WidthW = 4, p->HeightH = 5, p->Area = 6;
        return p;
    };
    // One piece per group, at storeys 1, 5 and 3 with shapes 1, 2 and 3, so a list stored under a
    // wrong storey or group shows.
    b.GetFloorAreaRegions(1)->Add(piece(1));
    b.GetElevRegionsX(5)->Add(piece(2));
    b.GetElevRegionsY(3)->Add(piece(3));

    // An empty list is a bare zero count. Otherwise the count is followed by the item length,
    // which includes its own four bytes: 4 + 53, where 53 is the mode (4), the shape byte and six
    // doubles (48).
    auto list = [](TByteBuilder& e, bool one, uint8_t shape) {
        if (!one) return e.i32(0), void();
        e.i32(1).i32(4 + 53).i32(1).u8(shape).f64Run(1, 6);
    };
    TByteBuilder e;
    e.i32(0).str("住宅").f64Run(1, 10).i32(3).f64Run(102, 4).f64Run(111, 5);
    for (int i = 1; i <= 5; ++i) list(e, i == 1, 1);
    // The stream order differs from the order of the setter calls: the cumulative centroids, set
    // third and fourth above, come after the floor areas and heights.
    e.f64Run(121, 5).f64Run(212, 5).f64Run(222, 5).f64Run(232, 5).f64Run(241, 6).f64Run(250, 3).f64Run(131, 5).f64Run(141, 5);
    for (int i = 1; i <= 5; ++i) list(e, i == 5, 2);
    e.f64Run(151, 5).f64Run(161, 5);
    for (int i = 1; i <= 5; ++i) list(e, i == 3, 3);
    // The storey centroids, 191 to 195 and 201 to 205, close the record; they are the 80 bytes a
    // version 10003 file lacks.
    e.f64Run(171, 5).f64Run(181, 5).f64Run(191, 5).f64Run(201, 5);
    EXPECT_TRUE(Saved(b) == e.b);

    // The same check as ExpectReadBack, written out with a default-constructed record. The three
    // region lists must come back with their pieces for the second save to match.
    TMemoryStream in(e.b);
    TKeisanBuild back;
    back.LoadFromStream(10009, in);
    EXPECT_EQ(in.Position(), in.Size());
    EXPECT_TRUE(Saved(back) == e.b);
}

}  // namespace
