#include "core/paths/open_project_testing.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU013/ou013_writer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "machining/nc_dispatch.h"
#include "model/tables/building_model.h"
#include "nc/nc_writers.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/streams.h"
#include "tests/support/scoped_global.h"

using nc_ou013::TOU013Writer;
using nc_ou013::TTanzai;

namespace {

class OU013Writer : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Project());
        ForceDirectories(Temp());
    }
    void SetOwner(const std::string& Code, const std::string& Name) {
        TBuilder b;
        b.SetItem(9, Code);
        b.SetItem(0, Name);
        b.Save(Project());
    }
    std::string Project() const { return folder.Path() + "見本邸"; }
    std::string Temp() const { return folder.Path() + "tmp/"; }
    std::unique_ptr<TNCSet> Settings() const {
        return NcTestSettings(folder.Path(), 12);
    }
    // Members by identifier; the writer rebuilds each piece from here.
    void Builder(TOU013Writer& W) {
        W.SetPieceBuilder([this](TNCSet&, const TTanzai& P, TKakoData& K) {
            const TKakoData& m = *members.at(P.OfsID);
            K.Clear();
            K.MemberId = m.MemberId, K.KakoKind = m.KakoKind, K.TypeByte = m.TypeByte, K.Name = m.Name;
            K.Width = m.Width, K.Height = m.Height, K.Length = m.Length, K.Length2 = m.Length2;
            K.StartGridName = m.StartGridName, K.EndGridName = m.EndGridName;
            K.StartJoint = m.StartJoint, K.EndJoint = m.EndJoint, K.StartExtension = m.StartExtension;
            K.MidJointCount = m.MidJointCount;
            for (int i = 1; i <= m.MidJointCount; ++i) K.MidJoints[i] = m.MidJoints[i];
        });
    }
    TKakoData& Member(int Id, int Kind, double LengthMm, const std::string& Name) {
        auto k = std::make_unique<TKakoData>();
        k->MemberId = Id, k->KakoKind = static_cast<Byte>(Kind), k->Name = Name;
        k->Width = 10500, k->Height = 10500, k->Length = k->Length2 = LengthMm * 100;
        k->TypeByte = 1;
        TKakoData& r = *k;
        members[Id] = std::move(k);
        return r;
    }

    TPrivateFolder folder{"nuperaku-ou013-"};
    TScopedModel model;
    TScopedOpenProjectDir dataDir{Project()};
    TScopedGlobal<std::string> tmpPath{gTmpPath, Temp()};
    TScopedGlobal<std::string> debugDir{gDebugDir, folder.Path() + "debug/"};
    std::unique_ptr<TNCSet> set = Settings();
    TErrorEnvSet env;
    std::map<int, std::unique_ptr<TKakoData>> members;
};

}  // namespace

// Two code-44 lines at one position with third fields "0" and "1" (either
// order) become one with "2"; two code-10 lines with fifth field 0 one line
// with the smaller third field first; an exact duplicate is written once.
TEST_F(OU013Writer, MergePass) {
    struct {
        std::vector<std::string> in;
        std::vector<std::string> out;
    } cases[] = {
        {{"100,44,0,30,5,1,67", "100,44,1,30,8,1,67"}, {"100,44,2,30,8,1,67"}},
        {{"100,44,1,30,5,1,67", "100,44,0,40,8,1,67"}, {"100,44,2,40,5,1,67"}},
        {{"100,10,50,20,0,0,0", "100,10,30,25,0,0,0"}, {"100,10,30,25,50,20,0"}},
        {{"100,10,50,20,0,0,0", "100,10,30,25,0,0,1"}, {"100,10,50,20,0,0,0", "100,10,30,25,0,0,1"}},
        {{"0,91,1,柱", "0,91,1,柱"}, {"0,91,1,柱"}},
        {{"100,0,10,0", "100,0,20,0"}, {"100,0,10,0", "100,0,20,0"}},
    };
    SetOwner("B705", "見本");
    for (const auto& c : cases) {
        TOU013Writer w{Model()};
        w.PrepareNcOutput(*set);
        // The records as the builders would leave them.
        for (const std::string& l : c.in) const_cast<TStringList&>(w.Records()).Add(l);
        w.FlushRecords();
        const TStringList& f = w.FileLines();
        ASSERT_EQ(f.Count(), 1 + static_cast<int>(c.out.size())) << c.in[0];
        for (size_t i = 0; i < c.out.size(); ++i) EXPECT_EQ(f[static_cast<int>(i) + 1], c.out[i]) << c.in[0];
    }
}

// Without BUILDER.DAT the header is "*,<project>,3" and the file ".DAT";
// an owner of 12 double-byte characters keeps 5 (10 bytes), a name whose
// 10th byte starts a character keeps 9 bytes.
TEST_F(OU013Writer, HeaderAndOwnerText) {
    {
        TOU013Writer w{Model()};
        w.PrepareNcOutput(*set);
        EXPECT_EQ(w.FileLines()[0], "*,見本邸,3");
        EXPECT_EQ(w.FileName(), ".DAT");
        EXPECT_EQ(LoadFileBytes(Temp() + "~QMTHOUSE_NC/.DAT"), "*,見本邸,3\r\n");
    }
    EXPECT_EQ(nc_ou013::OwnerText("あいうえおかきくけこさし"), "あいうえお");
    EXPECT_EQ(nc_ou013::OwnerText("aあいうえおか"), "aあいうえ");
    SetOwner("B705", "あいうえおかきくけこさし");
    TOU013Writer w{Model()};
    w.PrepareNcOutput(*set);
    w.AddRecord(10, {0});
    EXPECT_EQ(w.Records()[0], "0,91,4,あいうえお,");
    SetOwner("../x", "見本");
    TOU013Writer bad{Model()};
    EXPECT_THROW(bad.PrepareNcOutput(*set), Exception);
}

// Number formats and a few record forms.
TEST_F(OU013Writer, RecordForms) {
    EXPECT_EQ(nc_ou013::LengthText(12000), "120");
    EXPECT_EQ(nc_ou013::LengthText(12050), "120.5");
    EXPECT_EQ(nc_ou013::LengthText(-500), "-5");
    EXPECT_EQ(nc_ou013::LengthText(4), "0");
    TOU013Writer w{Model()};
    w.PrepareNcOutput(*set);
    w.AddRecord(3, {0, 0, 10000, 2000, 0, 1});
    w.AddRecord(9, {5000, 3});
    w.AddRecord(14, {91000, 1, 10500});
    w.AddRecord(15, {1000, 1050, 101, 3000, 0, 4500}, {"87"});
    w.AddRecord(16, {1});
    const TStringList& r = w.Records();
    ASSERT_EQ(r.Count(), 5);
    EXPECT_EQ(r[0], "100,10,20,0,0,0,1");
    EXPECT_EQ(r[1], "50,91,3,上下,20");
    EXPECT_EQ(r[2], "872.5,86,30,1,10,20,30");
    EXPECT_EQ(r[3], "947.5,86,30,1,10,20,30");
    EXPECT_EQ(r[4], "10,87,10.5,0101,30,0,45");
}

// Two short beams of 300 and 400 mm: one stock of 750 mm, the 400 mm piece
// first; the second piece's records follow with no header between.
TEST_F(OU013Writer, JoinedPairHasOneHeader) {
    SetOwner("B705", "見本");
    TOU013Writer w{Model()};
    Builder(w);
    w.PrepareNcOutput(*set);
    w.CollectNcMembers(*set, false, env, Member(1, 1, 300, "梁A"), nullptr);
    w.CollectNcMembers(*set, false, env, Member(2, 1, 400, "梁B"), nullptr);
    std::string path = Temp();
    w.WriteNcFiles(*set, path, 0);
    EXPECT_EQ(path, Temp());
    const std::string file = LoadFileBytes(Temp() + "B705.DAT");
    EXPECT_EQ(file, LoadFileBytes(Temp() + "~QMTHOUSE_NC/B705.DAT"));
    const TStringList& l = w.FileLines();
    ASSERT_GE(l.Count(), 3);
    EXPECT_EQ(l[0], "*B705,見本邸,3");
    EXPECT_EQ(l[1], "#梁B,105,105,750,,1,2,33");
    int headers = 0;
    for (int i = 0; i < l.Count(); ++i) headers += l[i].rfind("#", 0) == 0;
    EXPECT_EQ(headers, 1);
    EXPECT_NE(l.IndexOf("450,91,1,梁A"), -1);
    EXPECT_NE(l.IndexOf("425,91,2,＋,"), -1);
}

// A sill with column hardware of type 2 standing on its bottom face: the
// code-13 record, the code-44 record with side 3 and depth 67 mm, and the
// print of the face ("下").
TEST_F(OU013Writer, SillWithColumnHardware) {
    SetOwner("B705", "見本");
    gMastColmMetal = std::make_unique<TList_MetalData>();
    TMetalData row;
    row.SetCode(8);
    row.SetInt(10, 2);
    row.SetInt(5, 1);
    row.SetInt(2, 9);
    row.SetPosB(0, {2.5, 3.0, 0});
    gMastColmMetal->AddCopy(row);
    TKakoData& sill = Member(1, 2, 3640, "土台");
    sill.MidJointCount = 1;
    sill.MidJoints[1].Pos = 91000;
    sill.MidJoints[1].FaceUsed.set(3, 1);
    TKanaRec j{};
    j.Code = 1;
    j.Values.set(0, 8);
    sill.MidJoints[1].FaceJoint.set(3, j);
    TOU013Writer w{Model()};
    Builder(w);
    w.PrepareNcOutput(*set);
    w.CollectNcMembers(*set, false, env, sill, nullptr);
    std::string path = Temp();
    w.WriteNcFiles(*set, path, 0);
    gMastColmMetal.reset();
    const TStringList& l = w.FileLines();
    EXPECT_EQ(l[1], "#土台,105,105,3640,,1,1,33");
    EXPECT_NE(l.IndexOf("910,13,102,0,0,0,0"), -1);
    EXPECT_NE(l.IndexOf("907.5,44,3,67,67,0,5"), -1);
    EXPECT_NE(l.IndexOf("910,91,3,下,20"), -1);
}

// A column without hardware, joints or notches: its header, then exactly the
// name, grid-name and owner records.
TEST_F(OU013Writer, PlainColumnRecords) {
    SetOwner("B705", "見本");
    TKakoData& c = Member(1, 0, 2730, "柱1");
    c.TypeByte = 0;  // 通し柱
    c.StartGridName.XName = "1";
    c.StartGridName.YName = "い";
    TOU013Writer w{Model()};
    Builder(w);
    w.PrepareNcOutput(*set);
    w.CollectNcMembers(*set, true, env, c, nullptr);
    std::string path = Temp();
    w.WriteNcFiles(*set, path, 0);
    const TStringList& l = w.FileLines();
    ASSERT_EQ(l.Count(), 5);
    EXPECT_EQ(l[1], "#柱1,105,105,2730,,2,4,33");
    EXPECT_EQ(l[2], "0,91,1,柱1");
    EXPECT_EQ(l[3], "0,91,2,1,い");
    EXPECT_EQ(l[4], "0,91,4,見本,");
}

// End codes of a piece: beam hardware type 1 gives 151 at the first end and
// 161 at the second; a column's first end is its top.
TEST_F(OU013Writer, PieceEndCodes) {
    gMastBeamMetal = std::make_unique<TList_MetalData>();
    gMastColmMetal = std::make_unique<TList_MetalData>();
    TMetalData b, c;
    b.SetCode(5), b.SetInt(12, 1);
    c.SetCode(6), c.SetInt(10, 1);
    gMastBeamMetal->AddCopy(b);
    gMastColmMetal->AddCopy(c);
    TKanaRec beamHw{}, colHw{};
    beamHw.Code = colHw.Code = 1;
    beamHw.Values.set(0, 5);
    colHw.Values.set(0, 6);
    TKakoData& beam = Member(1, 1, 3640, "梁");
    beam.StartJoint = beamHw, beam.EndJoint = beamHw;
    TTanzai p;
    nc_ou013::InitPiece(p, beam, false, 0);
    EXPECT_EQ(p.EndCode[0], 151);
    EXPECT_EQ(p.EndCode[1], 161);
    EXPECT_EQ(p.EndMark[0], 1);
    TKakoData& post = Member(2, 0, 100, "柱");
    post.StartJoint = colHw;  // the foot: the second end
    TTanzai q;
    nc_ou013::InitPiece(q, post, true, 0);
    EXPECT_EQ(q.EndCode[0], 0);
    EXPECT_EQ(q.EndCode[1], 30);
    EXPECT_EQ(q.EndMark[0], -1);
    EXPECT_EQ(q.EndMark[1], 0);
    EXPECT_EQ(q.Kubun, 3);
    gMastBeamMetal.reset();
    gMastColmMetal.reset();
}

// The sill of the test above with the machine working from the stock: the
// records along it move by the record's start extension of 25 mm.
TEST_F(OU013Writer, StockAllowanceMovesTheRecordsAlongTheMember) {
    SetOwner("B705", "見本");
    set->MachineIni->ZaiLong = 1;
    TScopedGlobal<std::unique_ptr<TList_MetalData>> colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TMetalData row;
    row.SetCode(8);
    row.SetInt(10, 2);
    row.SetInt(5, 1);
    row.SetInt(2, 9);
    row.SetPosB(0, {2.5, 3.0, 0});
    gMastColmMetal->AddCopy(row);
    TKakoData& sill = Member(1, 2, 3640, "土台");
    sill.StartExtension = 2500;
    sill.MidJointCount = 1;
    sill.MidJoints[1].Pos = 91000;
    sill.MidJoints[1].FaceUsed.set(3, 1);
    TKanaRec j{};
    j.Code = 1;
    j.Values.set(0, 8);
    sill.MidJoints[1].FaceJoint.set(3, j);
    TOU013Writer w{Model()};
    Builder(w);
    w.PrepareNcOutput(*set);
    w.CollectNcMembers(*set, false, env, sill, nullptr);
    std::string path = Temp();
    w.WriteNcFiles(*set, path, 0);
    const TStringList& l = w.FileLines();
    EXPECT_NE(l.IndexOf("935,13,102,0,0,0,0"), -1) << l.Text();
    EXPECT_NE(l.IndexOf("935,91,3,下,20"), -1) << l.Text();
}

// A column's foot fitting: the piece's end mark is the record's variant, and
// its code-30 record carries the variant + 1 and the two plan offsets (12
// and 34 mm), second offset first for any variant but 0.
TEST_F(OU013Writer, ColumnFittingTakesItsVariantAndOffsetsFromTheRecord) {
    SetOwner("B705", "見本");
    TScopedGlobal<std::unique_ptr<TList_MetalData>> colm{gMastColmMetal, std::make_unique<TList_MetalData>()};
    TMetalData c;
    c.SetCode(6), c.SetInt(10, 1);
    gMastColmMetal->AddCopy(c);
    struct Case {
        double Variant;
        int Mark;
        const char* Record;
    } cases[] = {{1, 1, "2730,30,2,-34,-12"}, {0, 0, "2730,30,1,-12,-34"}, {-1, -1, "2730,30,0,-34,-12"}};
    for (const Case& v : cases) {
        members.clear();
        TKakoData& post = Member(2, 0, 2730, "柱");
        post.StartJoint.Code = 1;
        post.StartJoint.Values.set(0, 6);
        post.StartJoint.Values.set(2, v.Variant);
        post.StartJoint.Real145 = 1200;
        post.StartJoint.Real153 = 3400;
        TTanzai q;
        nc_ou013::InitPiece(q, post, true, 0);
        EXPECT_EQ(q.EndMark[1], v.Mark) << v.Variant;
        TOU013Writer w{Model()};
        Builder(w);
        w.PrepareNcOutput(*set);
        w.CollectNcMembers(*set, true, env, post, nullptr);
        std::string path = Temp();
        w.WriteNcFiles(*set, path, 0);
        EXPECT_NE(w.FileLines().IndexOf(v.Record), -1) << v.Variant << "\n" << w.FileLines().Text();
    }
}

TEST(OU013Registration, KindTwelveRunsItsWriter) {
    RegisterNcWriters();
    EXPECT_TRUE(IsNcWriterRegistered("OU013"));
}
