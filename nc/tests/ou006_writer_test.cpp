#include "core/paths/open_project_testing.h"
#include "model/tables/scoped_model_testing.h"
#include "nc/OU006/ou006_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/nc_machine_settings.h"
#include "core/settings/nc_settings.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "errorcheck/error_kinds.h"
#include "machining/kako_record.h"
#include "machining/nc_field_values.h"
#include "machining/nc_dispatch.h"
#include "model/access/grid_address_names.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "nc/nc_writers.h"
#include "nc/tests/nc_test_helpers.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/streams.h"
#include "tests/support/scoped_global.h"

namespace {

const std::string kStx(1, '\x02'), kEtx(1, '\x03');
std::string B(const std::string& Pos, const std::string& Codes) {
    return Pos + ",B," + kStx + "WWD001:01200:" + Codes + kEtx;
}
std::string C(const std::string& Pos, const std::string& Codes) {
    return Pos + ",C," + kStx + "WWD001:01200:" + Codes + kEtx;
}
const std::string sp = "8140";

// Codes: column 1 in field 1, column 2 in field 2.
class OU006Writer : public ::testing::Test {
protected:
    void SetUp() override {
        ForceDirectories(Project());
        ForceDirectories(Temp());
        OpenBuildInfo().FloorCount = 2;
        TStringList& c = set->MachineIni->BantukeCodeList;
        c.Clear();
        for (const char* l : {"　,8140,8141", "Ｆ,8265,8266", "１,8250,8251", "０,824F,824E", "Ｈ,8267,8268",
                              "一,9001,9101", "二,9002,9102", "三,9003,9103", "四,9004,9104", "五,9005,9105",
                              "六,9006,9106", "七,9007,9107", "八,9008,9108", "九,9009,9109", "十,9010,9110",
                              "い,9020,9120", "７,8256,8257", "２,8251,8252", "特,93C1,93C2"})
            c.Add(l);
    }
    void SetHouseCode(const std::string& Code) {
        TBuilder b;
        b.SetItem(9, Code);
        b.Save(Project());
    }
    std::string Project() const { return folder.Path() + "見本邸"; }
    std::string Temp() const { return folder.Path() + "tmp/"; }
    std::string Out() const { return folder.Path() + "tmp/"; }
    std::unique_ptr<TNCSet> Settings() const {
        return NcTestSettings(folder.Path(), 6, "シンクス墨付け");
    }
    static void Column(TKakoData& K) { SquareColumn(K); }
    std::string Run(TOU006Writer& W, TKakoData& K, bool Post) {
        W.PrepareNcOutput(*set);
        W.CollectNcMembers(*set, Post, env, K, nullptr);
        std::string path = Out();
        W.WriteNcFiles(*set, path, 0);
        return path;
    }
    static bool Has(const TStringList& L, const std::string& Line) { return L.IndexOf(Line) != -1; }

    TPrivateFolder folder{"nuperaku-ou006-"};
    TScopedModel model;
    TScopedOpenProjectDir dataDir{Project()};
    TScopedGlobal<std::string> tmpPath{gTmpPath, Temp()};
    TScopedGlobal<std::string> iniM{gIniMFile, std::string()};
    TScopedGlobal<TBuildInfoRec> info{OpenBuildInfo()};
    std::unique_ptr<TNCSet> set = Settings();
    TErrorEnvSet env;
};

}  // namespace

// A column with 平ホゾ (20) at both ends, 105 mm wide: at 45 mm from each end
// the codes blank, "F", "1", the end's symbol, blank; then its three labels
// at 150, 200 and 250 mm and the end record at its length.
TEST_F(OU006Writer, ColumnEndTenonsAndLabels) {
    auto K = std::make_unique<TKakoData>();
    Column(*K);
    K->StartJoint.Code = 20;
    K->EndJoint.Code = 20;
    K->StartGridName.XName = "1";
    K->StartGridName.YName = "い";
    TOU006Writer w{Model()};
    const std::string path = Run(w, *K, true);
    const TStringList& l = w.LastMemberLines();
    ASSERT_EQ(l.Count(), 6 + 6);
    EXPECT_EQ(l[0], "H0000,105,105,2730.0");
    EXPECT_EQ(l[1], "B１階管柱,未指定,未指定");
    EXPECT_EQ(l[6], B("D0045.0", "8140826582509A818140"));
    EXPECT_EQ(l[7], B("D0150.0", "824F824F824F824F8140")) << "\"0000 \": four zeros and a blank";
    EXPECT_EQ(l[8], B("D0200.0", "81408140" "82509020" "8140")) << "1い in width 5";
    EXPECT_EQ(l[9], B("D0250.0", "8140" "8250" "8140" "8265" "8140"));
    EXPECT_EQ(l[10], B("D2685.0", "8140826582509A808140"));
    EXPECT_EQ(l[11], "D2730.0,D");
    // Member 0: the work folder's 0001/0000, its copy, and the job file.
    EXPECT_TRUE(FileExists(Temp() + "NCOut/0001/0000"));
    EXPECT_EQ(path, Out() + "00000.DT");
    EXPECT_EQ(LoadFileBytes(Out() + "0001/0000"), LoadFileBytes(Temp() + "NCOut/0001/0000"));
    EXPECT_EQ(LoadFileBytes(path), "見本邸\r\n");
    const std::string bytes = LoadFileBytes(Out() + "0001/0000");
    EXPECT_EQ(bytes.substr(0, 22), "H0000,105,105,2730.0\r\n");
    EXPECT_NE(bytes.find("\r\nM\x02WMG001:001:\x03\r\nI\r\nN1\r\n"), std::string::npos);
}

// Twelve X axes typed "1" … "12" with style 7: a beam along X gets grid
// marks 十二 … (with the start's Y name) on the axes it reaches, and the axes
// keep their own labels.
TEST_F(OU006Writer, KanjiGridMarksAndUntouchedAxes) {
    for (int i = 0; i < 12; ++i) {
        TAxisPosRec r{};
        r.Label.set(std::to_string(i + 1));
        r.Coord = 91000.0 * i;
        model->AxisPosX.Append(r);
    }
    TAxisPosRec y{};
    y.Label.set("い");
    model->AxisPosY.Append(y);
    {
        TMemIniFile ini(Project() + "/DataWork.ini");
        ini.WriteString("名称", "Xボタン下げ", "7");
        ini.UpdateFile();
    }
    auto K = std::make_unique<TKakoData>();
    K->KakoKind = 3;
    K->Width = 10500, K->Height = 24000;
    K->Length = K->Length2 = 1092000;
    K->StartPt = {-45500, 0};
    K->EndPt = {1046500, 0};
    K->StartGridName.YName = "い";
    {
        // Axis 12 lies 10465.0 mm along: seven characters in the six of the
        // position field, refused rather than marked at 465 mm.
        TOU006Writer w{Model()};
        EXPECT_THROW(Run(w, *K, false), ENcFieldValue);
    }
    // 9900 mm long: axis 11 at 9555 mm is the last one marked.
    K->Length = K->Length2 = 990000;
    K->EndPt = {944500, 0};
    TOU006Writer w{Model()};
    Run(w, *K, false);
    const TStringList& l = w.LastMemberLines();
    // "十二い" in width 6: two blanks before, one after; column 2 codes.
    EXPECT_TRUE(Has(l, B("D0455.0", "81418141" "91109102" "9120" "8141"))) << "十二 on axis 1";
    EXPECT_TRUE(Has(l, B("D1365.0", "81418141" "91109101" "9120" "8141"))) << "十一 on axis 2";
    EXPECT_TRUE(Has(l, B("D9555.0", "81418141" "9102" "9120" "81418141"))) << "二 on axis 11";
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(model->AxisPosX[i].Label.str(), std::to_string(i)) << i;
    EXPECT_EQ(ActiveGridLabelOverride(), nullptr);
}

// An unsafe 邸コード gives the message and no file at all.
TEST_F(OU006Writer, UnsafeHouseCodeWritesNothing) {
    for (const char* bad : {"../x", "a/b", ".."}) {
        SetHouseCode(bad);
        TOU006Writer w{Model()};
        try {
            w.PrepareNcOutput(*set);
            ADD_FAILURE() << bad;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), "邸コードをファイル名に使えません。");
        }
        EXPECT_FALSE(DirectoryExists(Temp() + "NCOut"));
    }
    SetHouseCode("B705");
    TOU006Writer w{Model()};
    auto K = std::make_unique<TKakoData>();
    Column(*K);
    EXPECT_EQ(Run(w, *K, true), Out() + "B705.DT");
}

// A second run starts from an empty work folder; the delete stays inside the
// temporary root.
TEST_F(OU006Writer, SecondRunStartsAfresh) {
    ForceDirectories(Temp() + "NCOut/5501");
    TStringList stale;
    stale.Add("x");
    stale.SaveToFile(Temp() + "NCOut/5501/9999");
    TOU006Writer w{Model()};
    w.PrepareNcOutput(*set);
    EXPECT_FALSE(FileExists(Temp() + "NCOut/5501/9999"));
    TScopedGlobal<std::string> none{gTmpPath, std::string()};
    TOU006Writer v{Model()};
    EXPECT_THROW(v.PrepareNcOutput(*set), EInOutError);
}

// End notches of a beam with 大入れ at its start: depths 25 and 40 mm at one
// distance give one bracket mark and "99C3" with the code of "7"; 25 and 0
// give the bracket of notch 1 alone and "99C2" with "1"; 30 and 0 "特".
TEST_F(OU006Writer, BeamEndNotches) {
    struct {
        double d1, d2;
        const char* end;
        const char* bracket;
    } cases[] = {{2500, 4000, "8256" "99C3", "98DB81408140814081409 8DA"},
                 {2500, 0, "8250" "99C2", "81408140814081408140" "98DA"},
                 {3000, 0, "93C1" "99C4", "81408140814081408140" "98DA"}};
    for (const auto& c : cases) {
        auto K = std::make_unique<TKakoData>();
        K->KakoKind = 3;
        K->Width = 10500, K->Height = 24000;
        K->Length = K->Length2 = 364000;
        K->StartJoint.Code = 19;
        TShikuEndRec& e = K->StartShikuEnd;
        e.InUse.set(0, 1), e.BoltKind.set(0, 1), e.Height.set(0, c.d1);
        if (c.d2 > 0) e.InUse.set(1, 1), e.BoltKind.set(1, 1), e.Height.set(1, K->Height - c.d2);
        K->StartPartnerDepth[1] = K->StartPartnerDepth[2] = 10000;
        TOU006Writer w{Model()};
        Run(w, *K, false);
        const TStringList& l = w.LastMemberLines();
        std::string bracket = c.bracket;
        bracket.erase(std::remove(bracket.begin(), bracket.end(), ' '), bracket.end());
        EXPECT_TRUE(Has(l, B("D0045.0", std::string(c.end) + sp + sp + sp + "98D1"))) << c.d1 << " " << c.d2;
        EXPECT_TRUE(Has(l, C("D0100.0", bracket))) << c.d1 << " " << c.d2;
    }
}

// Beam middle records: no top or bottom joint gives an "A" line mark; a
// flat tenon from above (face 3) of a 105 mm member its symbol and "F".
// A brace end at 330° with d 40 mm and w 140 mm gives "999B" and "2", with
// "梁火打ち" 20 mm an "A" mark at the brace and the field 20 mm on.
TEST_F(OU006Writer, BeamMiddleAndBraceMarks) {
    for (bool shifted : {false, true}) {
        if (shifted) {
            // The machine environment the settings of the run read.
            TMemIniFile ini(folder.Path() + "machine.ini");
            ini.WriteString("印字墨付け", "梁火打ち", "20");
            ini.UpdateFile();
            TStringList codes;
            codes.Assign(set->MachineIni->BantukeCodeList);
            set = Settings();
            set->MachineIni->BantukeCodeList.Assign(codes);
        }
        auto K = std::make_unique<TKakoData>();
        K->KakoKind = 3;
        K->Width = 10500, K->Height = 24000;
        K->Length = K->Length2 = 364000;
        K->MidJointCount = 2;
        K->MidJoints[1].Pos = 91000;
        K->MidJoints[2].Pos = 182000;
        K->MidJoints[2].FaceUsed.set(3, 1);
        TKanaRec t{};
        t.Code = 20;
        K->MidJoints[2].FaceJoint.set(3, t);
        K->MidJoints[2].PartnerWidth.set(3, 10500);
        TBeamHiuchi* b = K->HiuchiList.Add();
        b->Pos = 273000;
        b->SideUsed[1] = 1;
        b->BraceAngle[1] = 330 * 3.14159265358979323846 / 180;
        b->BraceWidth[1] = 14000 / std::sqrt(2.0);
        b->BoltPos[1] = 8000;
        TOU006Writer w{Model()};
        Run(w, *K, false);
        const TStringList& l = w.LastMemberLines();
        EXPECT_TRUE(Has(l, "D0910.0,A"));
        EXPECT_TRUE(Has(l, C("D1820.0", "98D5" "8265" + sp + sp + sp + sp)));
        const std::string field = "999B" "8251" + sp + sp + sp + "99BC";
        if (!shifted) {
            EXPECT_TRUE(Has(l, C("D2730.0", field)));
        } else {
            EXPECT_TRUE(Has(l, "D2730.0,A"));
            EXPECT_TRUE(Has(l, B("D2750.0", field)));
        }
    }
}

TEST(MarkDigits, OffsetDigitsAndSizeLetters) {
    struct {
        double d1, d2;
        const char* digit;
    } digits[] = {{0, 0, "0"}, {0, 25, "2"}, {0, 40, "5"}, {25, 0, "1"}, {25, 25, "3"},
                  {25, 40, "7"}, {40, 0, "4"}, {40, 25, "8"}, {40, 40, "6"}, {30, 0, ""}};
    for (const auto& d : digits) EXPECT_EQ(MarkOffsetDigit(d.d1, d.d2), d.digit) << d.d1 << " " << d.d2;
    EXPECT_EQ(MarkSizeLetter(10500), "F");
    EXPECT_EQ(MarkSizeLetter(15000), "H");
    EXPECT_EQ(MarkSizeLetter(10000), "特");
}

TEST(OU006Registration, KindSixRunsTheMarkingWriter) {
    RegisterNcWriters();
    EXPECT_TRUE(IsNcWriterRegistered("OU006"));
    EXPECT_EQ(NcWriterFormsOfKind(6, 0), std::vector<std::string>{"OU006"});
}
