// The 羽子板 and pull-bolt pages and the bulk joint page of vertical members.

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "commands/hardware/hardware_dialog.h"
#include "commands/hardware/hardware_requests.h"
#include "core/masters/general_masters.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/open_project_testing.h"
#include "core/paths/program_paths.h"
#include "tests/support/scoped_global.h"

namespace hago_pages_test {

namespace {

using TScript = std::function<bool(TPF399&)>;

// Plays the user: a dialog that asks for its window gets the next queued script run on its form,
// and the script's result becomes the modal result. The queue is held by reference, so the fixture
// that owns it must outlive the view.
class TScriptView : public THardwareDialogView {
public:
    explicit TScriptView(std::deque<TScript>& Answers) : fAnswers(Answers) {}
    bool ShowModal(TPF399& Form) override {
        // An empty queue answers like a cancelled window. A test that queues too few scripts
        // therefore sees false from the Ask routine instead of hanging.
        if (fAnswers.empty()) return false;
        // The script leaves the queue before it runs, so one answer serves one dialog.
        TScript s = std::move(fAnswers.front());
        fAnswers.pop_front();
        return s(Form);
    }
    TFormBounds WorkArea() const override { return {0, 0, 1280, 1024}; }

private:
    std::deque<TScript>& fAnswers;
};

// Codes FirstCode, FirstCode + 1, ... so the masters are told apart.
std::unique_ptr<TList_MastGeneral> Master(const char* Name, int FirstCode) {
    auto m = std::make_unique<TList_MastGeneral>();
    // Rows take their codes from here upwards: Master("羽子板", 10) gives 羽子板0 code 10 and 羽子板1 code
    // 11. With starts of 10, 20 and 30 a code read back in a test also tells which master it came
    // from.
    m->NextCode = FirstCode;
    for (int i = 0; i < 2; ++i)
        m->Append(TMastGeneral(std::string(Name) + std::to_string(i), std::vector<double>(TMastGeneral::cFloats, 0),
                               std::vector<std::string>(TMastGeneral::cTexts),
                               std::vector<Integer>(TMastGeneral::cInts, 0), 0));
    return m;
}

// Puts two-line masters in place of the three global bolt lists and routes dialogs to the scripts
// in Answers. A test queues its scripts first and then calls the Ask routine, which runs them
// before it returns.
class HagoPagesTest : public ::testing::Test {
protected:
    HagoPagesTest()
        : fHago(gMastHagoBolt, Master("羽子板", 10)),
          fKata(gMastKataBolt, Master("片引き", 20)),
          fRyou(gMastRyouBolt, Master("両引き", 30)),
          fIniS(std::string()) {
        // Each dialog gets a fresh view, but the views share one queue, so scripts are used up in
        // order across several calls in a test.
        SetHardwareDialogViewFactory([this] { return std::make_unique<TScriptView>(Answers); });
    }
    // The factory captured this, so it has to be removed before the fixture goes away.
    ~HagoPagesTest() override { SetHardwareDialogViewFactory(nullptr); }
    std::deque<TScript> Answers;

private:
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> fHago, fKata, fRyou;
    TScopedOpenProjectIniSFile fIniS;
};

// Builds a record with faces 1, 3, 4 and 6 in use and the rest zero. Faces 4 and 6 carry the fixed
// kinds 103 and 102, which the page may not change, next to the editable kind 0 on faces 1 and 3.
TShikuEndRec EndRec() {
    TShikuEndRec r{};
    // A marker on all eight faces. After confirming, a face the page rewrote no longer holds 7,
    // while a fixed face still does.
    for (size_t i = 0; i < 8; ++i) r.BoltCode.set(i, 7);
    r.InUse.set(1, 255);
    r.BoltKind.set(1, 0);  // 羽子板 on the lower face: no height
    r.Height.set(1, 3000);
    r.InUse.set(3, 255);
    r.BoltKind.set(3, 0);
    r.Height.set(3, 18000);
    r.NameCode.set(3, 11);
    r.InUse.set(6, 255);
    r.BoltKind.set(6, 102);  // fixed 両引き
    r.Height.set(6, 5000);
    r.InUse.set(4, 255);
    r.BoltKind.set(4, 103);  // fixed 羽子板貫通
    // Sign and size are shown apart: -1500 appears as 左 in the combo and 15 in the edit field, and
    // both are joined again on confirming.
    r.CoreOffset = -1500;
    return r;
}

// Runs the page three times on one record: confirmed with edits, cancelled after an edit, and with
// the flag that skips the window. The last two must leave the record byte for byte as it was.
TEST_F(HagoPagesTest, FacesShowAndStoreTheirHeights) {
    TShikuEndRec r = EndRec();
    Answers.push_back([](TPF399& f) {
        TPanelPage& p = f.Current();
        // Face 1 has kind 0, so its stored height of 3000 is not offered, and confirming writes 0
        // in its place.
        EXPECT_FALSE(p["edtHago_Taka1"].Visible);
        EXPECT_EQ(p["edtHago_Taka3"].Text, "60");  // 240 - 180 from the bottom
        EXPECT_EQ(p["cmbHago_Name3"].Combo.Text, "羽子板1");
        EXPECT_EQ(p["cmbHago_Zure"].Combo.Text, "左");
        EXPECT_EQ(p["edtHago_Zure"].Text, "15");
        EXPECT_TRUE(p["pnlHago_Men3"].Visible);
        EXPECT_FALSE(p["pnlHago_Men0"].Visible);
        EXPECT_FALSE(p["cmbHago_Bsyu6"].Enabled);
        EXPECT_EQ(p["cmbHago_Bsyu6"].Combo.Text, "両引きﾎﾞﾙﾄ");
        // Typed as a distance from the bottom: 24000 - 5000 gives the 19000 expected below.
        p["edtHago_Taka3"].Text = "50";
        // Typed into a face of fixed kind 102. The height must still be 5000 afterwards, so this
        // input is dropped.
        p["edtHago_Taka6"].Text = "99";
        p["chkHago_Zaho04"].Checked = true;
        p["cmbHago_Bsyu4"].Combo.Select(0);
        // Face 0 on an east-west member: 片引き with its default height.
        p["chkHago_Men0"].Checked = true;
        // Changed runs the page rules for the named control. The script calls it after setting a
        // value, since the checks that follow read what those rules produced.
        f.Changed("chkHago_Men0");
        EXPECT_TRUE(p["pnlHago_Men0"].Visible);
        p["cmbHago_Bsyu0"].Combo.Select(1);
        f.Changed("cmbHago_Bsyu0");
        EXPECT_EQ(p["edtHago_Taka0"].Text, "75");
        EXPECT_EQ(p["cmbHago_Name0"].Combo.Text, "片引き0");
        return true;
    });
    ASSERT_TRUE(AskHagoParams("仕口ﾎﾞﾙﾄ[設定]", false, true, 24000, r));
    EXPECT_DOUBLE_EQ(r.Height[3], 19000);
    EXPECT_DOUBLE_EQ(r.Height[1], 0);
    EXPECT_EQ(r.NameCode[3], 11);
    // Face 3 was rewritten, which turns its marker 7 into -1. The fixed faces 6 and 4 keep their
    // 7.
    EXPECT_EQ(r.BoltCode[3], -1);
    EXPECT_DOUBLE_EQ(double(r.CoreOffset), -1500);
    // Fixed faces: 102 untouched, 103 only its counterbores.
    EXPECT_EQ(r.BoltKind[6], 102);
    EXPECT_DOUBLE_EQ(r.Height[6], 5000);
    EXPECT_EQ(r.BoltCode[6], 7);
    EXPECT_EQ(r.BoltKind[4], 103);
    EXPECT_EQ(r.OwnCounterbore[4], 255);
    EXPECT_EQ(r.BoltCode[4], 7);
    EXPECT_EQ(r.InUse[0], 255);
    EXPECT_EQ(r.BoltKind[0], 1);
    // The default of 75 shown on face 0 is stored directly as 7500, without being taken from the
    // member depth as on face 3.
    EXPECT_DOUBLE_EQ(r.Height[0], 7500);
    EXPECT_EQ(r.NameCode[0], 20);

    const TShikuEndRec before = r;
    Answers.push_back([](TPF399& f) {
        f.Current()["edtHago_Taka3"].Text = "1";
        return false;
    });
    EXPECT_FALSE(AskHagoParams("仕口ﾎﾞﾙﾄ[設定]", false, true, 24000, r));
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);
    // No script is left here, so a window would have answered false. True with an unchanged record
    // shows that the flag confirms without asking.
    EXPECT_TRUE(AskHagoParams("仕口ﾎﾞﾙﾄ[設定]", true, true, 24000, r));
    EXPECT_EQ(std::memcmp(&before, &r, sizeof r), 0);
}

// The record starts full of old face data to prove that the page builds faces 0 to 2 anew and
// clears the rest, while the depth thresholds in the settings pass through unchanged.
TEST_F(HagoPagesTest, AutoPageBuildsThreeFacesAndKeepsTheThresholds) {
    TShikuEndRec t = EndRec();
    TBoltAutoSettings s;
    s.HangerMinDepth = 21000;
    s.HangerMinLength = 2;
    s.HangerDepthCondition = true;
    s.TopBottomDepth2 = 27000;
    s.PullMinDepth = 18000;
    s.AutoHanger = s.AutoPull = true;
    s.HangerOnPairedBeams = true;
    Answers.push_back([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_EQ(p["chkHagoAuto_H"].Caption, "♂材成 210以上に配置");
        EXPECT_EQ(p["chkHagoAuto_L"].Caption, "♂材長 2ﾓｼﾞｭｰﾙ以上に配置");
        EXPECT_EQ(p["edtHagoAuto_CTak1"].Text, "50");
        EXPECT_EQ(p["edtHagoAuto_CTak2"].Text, "75");
        return true;
    });
    ASSERT_TRUE(AskHagoAutoParams("仕口ﾎﾞﾙﾄ自動", false, t, s));
    EXPECT_EQ(Integer(t.Member), 0);
    EXPECT_EQ(t.BoltKind[0], 1);
    // The heights come from the two fields checked in the script, 50 and 75, times 100. The name
    // codes 20, 30 and 10 are the first lines of the three masters.
    EXPECT_DOUBLE_EQ(t.Height[0], 5000);
    EXPECT_EQ(t.NameCode[0], 20);
    EXPECT_EQ(t.BoltKind[1], 2);
    EXPECT_DOUBLE_EQ(t.Height[1], 7500);
    EXPECT_EQ(t.NameCode[1], 30);
    EXPECT_EQ(t.BoltKind[2], 0);
    EXPECT_EQ(t.NameCode[2], 10);
    for (size_t i = 0; i < 8; ++i) {
        // EndRec had set 255 on four faces and the bolt code 7 on all eight, so zeros here can't
        // be leftovers from the input.
        EXPECT_EQ(t.InUse[i], 0);
        EXPECT_EQ(t.BoltCode[i], 0);
    }
    EXPECT_DOUBLE_EQ(double(t.CoreOffset), 0);
    EXPECT_DOUBLE_EQ(s.TopBottomDepth1, 30000);
    EXPECT_DOUBLE_EQ(s.TopBottomDepth2, 27000);
    // Went in as true and no control was touched, so this setting is not carried through the page
    // as the thresholds are.
    EXPECT_FALSE(s.HangerOnPairedBeams);
    EXPECT_TRUE(s.HangerDepthCondition);
    EXPECT_DOUBLE_EQ(s.HangerMinDepth, 21000);
    EXPECT_DOUBLE_EQ(s.PullMinDepth, 18000);
}

// A value that differs or is absent is shown as a blank field, and a blank field comes back with
// Uniform off. The first pass leaves the fields as shown, the second empties them.
TEST_F(HagoPagesTest, BulkVerticalBlankFieldsLeaveValuesUnset) {
    TStringList hw;
    hw.AddObject("なし", -1);
    hw.AddObject("HD-15", 15);
    TBulkVerticalJointValues v;
    v.FootJoint = {1, 1, 1, 0, 0};
    v.FootHw = {1, 1, 15, 0, 0};
    v.HeadDepth = {1, 1, 0, 4500, 0};
    Answers.push_back([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_EQ(p["cmbKakoChgTA_S"].Combo.Text, "金物");
        // The hardware combo follows the joint beside it: the foot is 金物, so its hardware can be
        // chosen, while the head has no common joint and its combo is greyed.
        EXPECT_TRUE(p["cmbKakoChgTA_SM"].Enabled);
        EXPECT_EQ(p["cmbKakoChgTA_SM"].Combo.Text, "HD-15");
        EXPECT_FALSE(p["cmbKakoChgTA_EM"].Enabled);
        EXPECT_EQ(p["edtKakoChgTA_HukaE"].Text, "45");
        EXPECT_EQ(p["edtKakoChgTA_HukaS"].Text, "");
        return true;
    });
    ASSERT_TRUE(AskBulkVerticalJointParams("仕口[縦材]", 100, 100, hw, {0, 1, 20}, {0, 20}, v));
    EXPECT_TRUE(v.FootJoint.Uniform);
    EXPECT_EQ(v.FootJoint.IntValue, 1);
    EXPECT_TRUE(v.FootHw.Uniform);
    EXPECT_EQ(v.FootHw.IntValue, 15);
    EXPECT_TRUE(v.HeadDepth.Uniform);
    EXPECT_DOUBLE_EQ(v.HeadDepth.RealValue, 4500);
    // The head joint was never filled in and stayed blank, so confirming must not turn it into a
    // real choice.
    EXPECT_FALSE(v.HeadJoint.Uniform);

    Answers.push_back([](TPF399& f) {
        TPanelPage& p = f.Current();
        for (const char* n : {"cmbKakoChgTA_S", "cmbKakoChgTA_SM", "cmbKakoChgTA_E", "cmbKakoChgTA_EM"}) {
            // Both the selection and the text are cleared, because the combo keeps them separately
            // and a blank field needs neither to remain.
            p[n].Combo.Select(-1);
            p[n].Combo.Text.clear();
        }
        p["edtKakoChgTA_HukaE"].Text.clear();
        return true;
    });
    ASSERT_TRUE(AskBulkVerticalJointParams("仕口[縦材]", 100, 100, hw, {0, 1, 20}, {0, 20}, v));
    for (const TSelectionState* s : {&v.FootJoint, &v.HeadJoint, &v.FootHw, &v.HeadHw, &v.FootDepth, &v.HeadDepth})
        EXPECT_FALSE(s->Uniform);
    EXPECT_EQ(v.FootJoint.IsSet, 1);  // the present flag is left alone
}

}  // namespace

namespace {

// Builds one end of a member. Value 0 is the hardware code 15 (HD-15 in the list below), and the 9
// in value 3 is a marker that shows whether the values were cleared or kept.
TKanaRec EndOf(uint8_t Code, double Depth) {
    TKanaRec r{};
    r.Code = Code;
    r.Real161 = Depth;
    r.Real145 = 1000;
    r.Values.set(0, 15);
    r.Values.set(3, 9);
    return r;
}

// The foot goes from tenon to hardware and back, the head from no joint through a tenon to
// hardware. Each kind must keep its own depth, and the stored values must suit the kind chosen
// last.
TEST_F(HagoPagesTest, VerticalJointPageKeepsADepthPerKind) {
    TStringList hw;
    hw.AddObject("なし", -1);
    hw.AddObject("HD-15", 15);
    TKanaRec foot = EndOf(20, 4500), head = EndOf(0, 0);
    // 2 is the undecided state of the lock: the box is shown greyed and, left alone, comes back as
    // 2.
    uint8_t footLock = 2, headLock = 0;
    const std::vector<uint8_t> codes = {0, 1, 20, 27};
    Answers.push_back([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_EQ(p["edtKakoChgT_HukaS"].Text, "45");
        EXPECT_TRUE(p["chkKakoChgT_LS"].Grayed);
        EXPECT_FALSE(p["edtKakoChgT_HukaE"].Enabled);
        EXPECT_EQ(p["edtKakoChgT_DX1"].Text, "10");
        // 平ホゾ -> 金物 -> 平ホゾ shows 45 again.
        p["cmbKakoChgT_S"].Combo.Select(1);
        f.Changed("cmbKakoChgT_S");
        // 金物 has its own depth, still 0. The 12 typed next belongs to that kind as well, so
        // returning to the tenon shows 45 and not 12.
        EXPECT_EQ(p["edtKakoChgT_HukaS"].Text, "0");
        EXPECT_TRUE(p["cmbKakoChgT_SM"].Enabled);
        p["edtKakoChgT_HukaS"].Text = "12";
        p["cmbKakoChgT_S"].Combo.Select(2);
        f.Changed("cmbKakoChgT_S");
        EXPECT_EQ(p["edtKakoChgT_HukaS"].Text, "45");
        EXPECT_FALSE(p["cmbKakoChgT_SBH"].Enabled);  // the foot meets no sill
        // From 加工なし to a tenon: the head's default, rounded to whole hundredths.
        p["cmbKakoChgT_E"].Combo.Select(2);
        f.Changed("cmbKakoChgT_E");
        // The second default, 6000.6, is rounded to 6001 before it is shown, which gives 60.01
        // rather than 60.006.
        EXPECT_EQ(p["edtKakoChgT_HukaE"].Text, "60.01");
        p["cmbKakoChgT_E"].Combo.Select(1);
        f.Changed("cmbKakoChgT_E");
        p["cmbKakoChgT_EM"].Combo.Select(1);
        p["cmbKakoChgT_PE"].Combo.Select(1);
        return true;
    });
    ASSERT_TRUE(AskVerticalJointParams(Model(), "仕口[縦材]", hw, codes, codes, {4500, 6000.6, 3000, 3000}, foot, head,
                                       footLock, headLock, {"部材,管柱"}));
    EXPECT_EQ(footLock, 2);
    EXPECT_EQ(foot.Code, 20);
    EXPECT_DOUBLE_EQ(double(foot.Real161), 4500);
    EXPECT_DOUBLE_EQ(double(foot.Real145), 1000);
    // The foot ends as a tenon, which has no hardware, so even the 15 and the 9 it came with are
    // cleared.
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(foot.Values[i], 0) << i;
    EXPECT_EQ(head.Code, 1);
    EXPECT_EQ(head.Values[0], 15);
    EXPECT_EQ(head.Values[2], 1);
    EXPECT_EQ(head.Values[3], 9);  // kept
    EXPECT_EQ(head.Values[4], 0);

    // A code outside the list: 確定 is refused until a line is chosen.
    TKanaRec odd = EndOf(47, 0);
    // 47 is not among the offered codes 0, 1, 20 and 27, so no line matches it. Choosing a line
    // and calling Changed lifts the refusal; the script then cancels, and the record must still
    // hold 47.
    Answers.push_back([](TPF399& f) {
        EXPECT_FALSE(f.CanConfirm());
        EXPECT_FALSE(f.RefusalMessage().empty());
        f.Current()["cmbKakoChgT_S"].Combo.Select(0);
        f.Changed("cmbKakoChgT_S");
        EXPECT_TRUE(f.CanConfirm());
        return false;
    });
    EXPECT_FALSE(AskVerticalJointParams(Model(), "仕口[縦材]", hw, codes, codes, {0, 0, 0, 0}, odd, head, footLock,
                                        headLock, {}));
    EXPECT_EQ(odd.Code, 47);
}

}  // namespace

}  // namespace hago_pages_test
