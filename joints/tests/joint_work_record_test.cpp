/*
 * Checks how a joint's working record TShikuWorkRec is packed into the fixed 169-byte TKanaRec and
 * unpacked again. The joint code steers both directions: it decides which dimensions are stored,
 * in which slots, and which member is recorded as the owner. Packed() clears the target, sets its
 * code and calls PackKanaRec. The tests then compare raw bytes, look at single fields, or unpack
 * into a cleared working record to see what survives.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "joints/decisions/joint_work_record.h"
#include "tests/support/byte_builder.h"
#include "tests/support/scoped_global.h"

namespace {

// The length is passed explicitly because the record contains zero bytes, at which a plain C
// string would end.
std::string BytesOf(const TKanaRec& k) { return std::string(reinterpret_cast<const char*>(&k), sizeof k); }

// The record is zeroed first, so slots that a code does not fill compare as zero instead of
// holding stray memory. The code must be set before the call, since PackKanaRec gets it through k.
TKanaRec Packed(const TShikuWorkRec& w, Byte code) {
    TKanaRec k;
    std::memset(&k, 0, sizeof k);
    k.Code = code;
    PackKanaRec(w, k);
    return k;
}

// The shoulder-cut codes 53..60 with a distinct value in every field the
// group reads, so a value in the wrong slot shows.
TShikuWorkRec ShoulderWork() {
    TShikuWorkRec w;
    ClearShikuWorkRec(w);
    w.MemberID = 6000003;
    w.PartnerID = 2000007;
    w.AltPartnerID = 2000009;
    w.DimN = 1000;
    w.DimO = 2000;
    // The CodeDim arrays are indexed by joint code, so each tested code needs its own entries; the
    // other dimensions are shared by all codes.
    for (size_t c : {53u, 54u, 60u}) {
        w.CodeDim1[c] = 3000;
        w.CodeDim2[c] = 4000;
        w.CodeDim3[c] = 5000;
    }
    w.DimH = 6000;
    w.DimI = 7000;
    w.DimK = 8000;
    w.DimL = 9000;
    w.DimM = 9500;
    w.ExtFlag = 1;
    w.SetExtDouble(0, 1200);
    w.SetExtDouble(1, 3400);
    return w;
}

TEST(JointPacking, ShoulderCodesAgainstTheStoredLayout) {
    struct Case {
        // The seven slots are the same for the group but are fed differently. Code 53 takes DimN
        // and DimO first and DimH and DimI last, 54 leaves the first two at zero and ends with
        // DimK and DimL, and 60 has DimM in the sixth slot and zero in the seventh.
        Byte code;
        std::vector<double> s;
    } cases[] = {{53, {1000, 2000, 3000, 4000, 5000, 6000, 7000}},
                 {54, {0, 0, 3000, 4000, 5000, 8000, 9000}},
                 {60, {0, 0, 3000, 4000, 5000, 9500, 0}}};
    const TShikuWorkRec w = ShoulderWork();
    for (const Case& c : cases) {
        TByteBuilder b;
        // Builds the layout without gaps: the owner at offset 10, the code at 14, seven doubles
        // from 15 to 70, two integers from 71, the extension byte at 79 and its doubles at 80 and
        // 88. The three closing doubles start at 145, 153 and 161, which gives 169 bytes.
        b.u8(0).u8(0).zeros(4).i32(0).i32(6000003).u8(c.code);
        for (double v : c.s) b.f64(v);
        // no size classes for this group; extension byte and two doubles
        b.i32(0).i32(0).u8(1).f64(1200).f64(3400).zeros(4).zeros(45).f64s({0, 0, 0});
        ASSERT_EQ(b.size(), 169u);
        EXPECT_EQ(BytesOf(Packed(w, c.code)), b.b) << int(c.code);
    }
}

// The Partner field of the packed record receives one of three ids, depending on the code. Code 3
// takes the alternative partner, the codes in the first rows the partner, and the remaining ones
// the member itself.
TEST(JointPacking, OwnersByCode) {
    TShikuWorkRec w;
    ClearShikuWorkRec(w);
    w.MemberID = 2000001;
    w.PartnerID = 2000002;
    w.AltPartnerID = 2000003;
    auto list = std::make_unique<TList_MetalData>();
    TMetalData plain, spliceable;
    plain.Code = 11;
    spliceable.Code = 12;
    // This entry is the single difference between the two rows apart from their code, and it is
    // what lets hardware 12 hand ownership to the partner.
    spliceable.SetInt(11, 1);
    list->AddCopy(plain);
    list->AddCopy(spliceable);
    // Packing finds the hardware row through the global gMastBeamMetal, so the test list takes its
    // place for this scope.
    TScopedGlobal<std::unique_ptr<TList_MetalData>> masters(gMastBeamMetal, std::move(list));
    // For code 1 the hardware number decides. 12 has a row that allows a splice, 11 has one that
    // does not, and 99 has no row at all, which counts as not allowed.
    struct Case {
        Byte code;
        Integer hardware;
        Integer owner;
    } cases[] = {{3, -1, 2000003},  {5, -1, 2000002},  {8, -1, 2000002},  {29, -1, 2000002}, {30, -1, 2000002},
                 {34, -1, 2000002}, {39, -1, 2000002}, {57, -1, 2000002}, {58, -1, 2000002}, {2, -1, 2000001},
                 {19, -1, 2000001}, {53, -1, 2000001}, {64, -1, 2000001}, {0, -1, 2000001},
                 // hardware: the partner's only when the master row may serve a splice
                 {1, 12, 2000002},  {1, 11, 2000001},  {1, 99, 2000001}};
    for (const Case& c : cases) {
        w.HardwareNo = c.hardware;
        TKanaRec k = Packed(w, c.code);
        EXPECT_EQ(Integer(k.Partner), c.owner) << int(c.code) << " " << c.hardware;
    }
}

TEST(JointPacking, ClearedRecordAndGroupSpecials) {
    TShikuWorkRec w;
    ClearShikuWorkRec(w);
    // A cleared record is not all zeros: it has one candidate, code 0, and uses -1 for "none" in
    // the hardware number and both ranks, since 0 could be a real value there.
    EXPECT_EQ(w.CandidateCount, 1);
    EXPECT_EQ(w.CandidateCodes[0], 0);
    EXPECT_EQ(w.HardwareNo, -1);
    EXPECT_EQ(w.SizeRank, -1);
    EXPECT_EQ(w.SizeRank2, -1);
    w.MemberID = 42;
    TKanaRec zero = Packed(w, 0);
    TByteBuilder b;
    // For code 0 the owner at offset 10 is the one thing stored; the remaining bytes, its own code
    // included, are zero.
    b.zeros(10).i32(42).zeros(169 - 14);
    EXPECT_EQ(BytesOf(zero), b.b);

    // Code 52 drops the dovetail offset that code 2 keeps.
    w.DimQ = 1234;
    w.DimP = 10500;
    w.DimS = 24000;
    w.DimT = 3000;
    w.SubType = 1;
    // The conversion copies the field out first. At offset 145 the double is not aligned, and the
    // test macro would otherwise bind a reference to it.
    EXPECT_EQ(Double(Packed(w, 2).Real145), 1234);
    EXPECT_EQ(Double(Packed(w, 52).Real145), 0);
    // For code 2, DimP and DimS go to the first two value slots, DimT to Real161 and SubType to
    // Byte1.
    TKanaRec k = Packed(w, 2);
    EXPECT_EQ(k.Values.get(0), 10500);
    EXPECT_EQ(k.Values.get(1), 24000);
    EXPECT_EQ(Double(k.Real161), 3000);
    EXPECT_EQ(k.Byte1, 1);
    // ranks stay -1 from the clear for the dovetail family
    EXPECT_EQ(Integer(k.SizeIndex), -1);
    // splices keep their offset in T2; codes above 60 store only the owner
    w.EndOffset = -2500;
    EXPECT_EQ(Double(Packed(w, 6).Real153), -2500);
    TKanaRec high = Packed(w, 62);
    EXPECT_EQ(Double(high.Real153), 0);
    EXPECT_EQ(high.Values.get(0), 0);
}

// Packs each code from a fully filled record and unpacks it into a cleared one. What differs from
// the cleared state afterwards is what both directions carry for that code.
TEST(JointPacking, PackThenUnpackKeepsWhatBothDirectionsCopy) {
    TShikuWorkRec w;
    ClearShikuWorkRec(w);
    w.DimA = 13500;
    w.DimB = 4500;
    w.DimC = 1500;
    w.DimD = 1600;
    w.DimE = 1;
    w.DimF = 1700;
    w.DimG = 1800;
    w.DimP = 10500;
    w.DimQ = 900;
    w.DimR = 5250;
    w.DimS = 24000;
    w.DimT = 4500;
    w.DimU = -300;
    w.DimV = 77;
    w.DimW = 88;
    w.DimX = 5250;
    w.DimN = 1000;
    w.DimO = 2000;
    w.DimH = 6000;
    w.DimI = 7000;
    w.DimJ = 6500;
    w.DimK = 8000;
    w.DimL = 9000;
    w.DimM = 9500;
    w.SubType = 3;
    w.HardwareNo = 17;
    w.SizeRank = 2;
    w.SizeRank2 = 5;
    w.EndOffset = 1111;
    w.ExtFlag = 1;
    w.SetExtDouble(0, 300);
    w.SetExtDouble(1, 400);
    for (size_t c = 0; c < 65; ++c) {
        // The per-code values grow with the index, so reading the entry of a neighbouring code
        // shows up: code 12 must give 1200, not 1100 or 1300.
        w.CodeDim1[c] = 100.0 * static_cast<double>(c);
        w.CodeDim2[c] = 200.0 * static_cast<double>(c);
        w.CodeDim3[c] = 300.0 * static_cast<double>(c);
    }
    for (int code = 0; code <= 64; ++code) {
        SCOPED_TRACE(code);
        const Byte c = static_cast<Byte>(code);
        TKanaRec k = Packed(w, c);
        TShikuWorkRec u;
        ClearShikuWorkRec(u);
        // Unpacking is told the code through the working record, so it has to be set after the
        // clear and before the call.
        u.JointCode = c;
        UnpackKanaRec(k, u);
        // The rank is filed under the joint code for all 65 codes, including those whose other
        // fields are not restored.
        EXPECT_EQ(u.CodeSizeRank[c], Integer(k.SizeIndex));
        // The packed owner is not read back, so the member id keeps its cleared value and a caller
        // has to supply it.
        EXPECT_EQ(u.MemberID, 0);
        EXPECT_EQ(u.DimS, 0);  // written, never read back
        EXPECT_EQ(u.EndOffset, 0);
        const bool ext = JointCodeHasExtension(c);
        // The extension flag and its doubles travel together. A code without extension drops both,
        // although the source record has them filled.
        EXPECT_EQ(u.ExtFlag, ext ? 1 : 0);
        EXPECT_EQ(u.ExtDouble(1), ext ? 400 : 0);
        // Groups codes by the fields they restore. Codes without a case of their own get just the
        // common checks above.
        switch (code) {
            case 2: case 33: case 41: case 42: case 51: case 52:
                EXPECT_EQ(u.SubType, 3);
                EXPECT_EQ(u.DimP, 10500);
                EXPECT_EQ(u.DimQ, code == 52 ? 0 : 900);
                EXPECT_EQ(u.DimT, 4500);
                EXPECT_EQ(u.SizeRank, 2);
                EXPECT_EQ(u.SizeRank2, 5);
                break;
            case 3:
                EXPECT_EQ(u.DimR, 5250);
                EXPECT_EQ(u.DimU, -300);
                break;
            case 4:
                EXPECT_EQ(u.DimR, 5250);
                EXPECT_EQ(u.DimP, 10500);
                EXPECT_EQ(u.DimT, 4500);
                break;
            case 54:
                // Zero here means not stored: the source had 1000 and 2000, but code 54 leaves
                // those two slots empty.
                EXPECT_EQ(u.DimN, 0);
                EXPECT_EQ(u.DimO, 0);
                EXPECT_EQ(u.CodeDim3[54], 300.0 * 54);
                EXPECT_EQ(u.DimK, 8000);
                EXPECT_EQ(u.DimL, 9000);
                break;
            case 55:
                EXPECT_EQ(u.DimN, 0);
                EXPECT_EQ(u.DimO, 2000);
                EXPECT_EQ(u.DimH, 6000);
                break;
            case 59:
                EXPECT_EQ(u.DimN, 1000);
                EXPECT_EQ(u.DimJ, 6500);
                break;
            case 9:
                EXPECT_EQ(u.CodeDim2[9], 200.0 * 9);
                EXPECT_EQ(u.DimK, 8000);
                EXPECT_EQ(u.DimL, 9000);
                break;
            case 12:
                EXPECT_EQ(u.CodeDim1[12], 1200);
                EXPECT_EQ(u.DimI, 7000);
                break;
            case 14:
                EXPECT_EQ(u.DimM, 9500);
                EXPECT_EQ(u.DimJ, 0);
                break;
            case 16:
                EXPECT_EQ(u.DimJ, 6500);
                break;
            case 19: case 48: case 50:
                EXPECT_EQ(u.DimF, 1700);
                EXPECT_EQ(u.DimG, 1800);
                EXPECT_EQ(u.DimP, 10500);
                EXPECT_EQ(u.DimE, 1);
                EXPECT_EQ(u.DimC, 1500);
                break;
            case 49:
                EXPECT_EQ(u.DimD, 1600);
                // Code 49 carries DimD where its relatives 19, 48 and 50 carry DimC, so DimC stays
                // at zero.
                EXPECT_EQ(u.DimC, 0);
                break;
            case 1:
                EXPECT_EQ(u.HardwareNo, 17);
                EXPECT_EQ(u.DimV, 77);
                EXPECT_EQ(u.DimW, 88);
                break;
            case 29: case 30:
                EXPECT_EQ(u.DimA, 13500);
                EXPECT_EQ(u.DimB, 4500);
                break;
            case 46:
                EXPECT_EQ(u.DimP, 10500);
                EXPECT_EQ(u.DimT, 4500);
                break;
            case 47:
                EXPECT_EQ(u.DimX, 5250);
                break;
            case 0: case 20: case 27: case 31: case 45: case 61: case 64:
                // nothing but the code survives
                EXPECT_EQ(u.DimP, 0);
                EXPECT_EQ(u.DimT, 0);
                // -1 is the value left by the clear. The source held 17, so any other result would
                // mean that packing or unpacking touched the field for these codes.
                EXPECT_EQ(u.HardwareNo, -1);
                break;
            default:
                break;
        }
    }
}

}  // namespace
