// The hardware-processing dialog: the frame's layout and placement, the
// request routines answered by a scripted window, and the page rules.

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "commands/hardware/hardware_dialog.h"
#include "commands/hardware/hardware_dialog_context.h"
#include "commands/hardware/hardware_pages.h"
#include "commands/hardware/hardware_requests.h"
#include "core/masters/general_masters.h"
#include "core/keisan/keisan_labels.h"
#include "core/masters/master_catalogue.h"
#include "core/paths/program_paths.h"
#include "platform/exceptions.h"
#include "platform/sysutils.h"
#include "tests/support/scoped_global.h"

namespace hardware_dialog_test {

namespace {

using TScript = std::function<bool(TPF399&)>;

// The window as a script: each request takes the next answer, which may
// edit the page through the form's rules and says 確定 (true) or 中止.
class TScriptView : public THardwareDialogView {
public:
    explicit TScriptView(std::deque<TScript>& Answers) : fAnswers(Answers) {}
    bool ShowModal(TPF399& Form) override {
        // A window nobody expected is a test failure here, not just a cancel. Returning false
        // still ends the request normally so that the test can go on.
        if (fAnswers.empty()) {
            ADD_FAILURE() << "dialog shown without an answer";
            return false;
        }
        TScript s = std::move(fAnswers.front());
        fAnswers.pop_front();
        return s(Form);
    }
    TFormBounds WorkArea() const override { return {0, 0, 1280, 1024}; }

private:
    std::deque<TScript>& fAnswers;
};

std::unique_ptr<TList_MastGeneral> Master(std::initializer_list<std::pair<const char*, int>> Rows) {
    auto m = std::make_unique<TList_MastGeneral>();
    for (auto [name, allow] : Rows) {
        std::vector<Integer> ints(TMastGeneral::cInts, 0);
        // Integer 1 of a row is the flag that the tanzaku page reads to allow a counterbore when
        // the metal sits on both sides.
        ints[1] = allow;
        m->Append(TMastGeneral(name, std::vector<double>(TMastGeneral::cFloats, 0),
                               std::vector<std::string>(TMastGeneral::cTexts), ints, 0));
    }
    return m;
}

// Gives each test a small bolt master and tanzaku master, the program's data folder for the
// pictures, and a fresh anchor bolt store, so values confirmed in one test don't reach the next.
class HardwareDialogTest : public ::testing::Test {
protected:
    HardwareDialogTest()
        : fBolts(gMastAnkBoltHiki, Master({{"M12", 0}, {"M16", 0}})),
          fTanzaku(gMastTanzakuMetal, Master({{"短冊S", 1}, {"短冊N", 0}})),
          fApp(gAppPath, std::string(NUPERAKU_SOURCE_DIR) + "/data/program/"),
          fIniM(gIniMFile, std::string()),
          fStore(AnchorBoltStore(), TAnchorBoltStore{}) {
        SetHardwareDialogViewFactory([this] {
            // Counts the windows created. A request that must answer from kept values is proved by
            // this staying at 0.
            ++Shown;
            return std::make_unique<TScriptView>(Answers);
        });
    }
    // The factory holds this, so it is removed before the members it uses are destroyed.
    ~HardwareDialogTest() override { SetHardwareDialogViewFactory(nullptr); }

    void Answer(TScript S) { Answers.push_back(std::move(S)); }

    std::deque<TScript> Answers;
    int Shown = 0;

private:
    TScopedGlobal<std::unique_ptr<TList_MastGeneral>> fBolts, fTanzaku;
    TScopedGlobal<std::string> fApp, fIniM;
    TScopedGlobal<TAnchorBoltStore> fStore;
};

// Checks the frame around a page: the button bar sits under the panel, and property lines, if
// given, push it down by their own height.
TEST_F(HardwareDialogTest, PageLayoutGrowsByThePropertyRows) {
    TPF399 f;
    f.ShowPage(4, nullptr);
    EXPECT_FALSE(f.PrpVisible);
    EXPECT_EQ(f.OkBarTop, f.PagePanel(4).Height);
    EXPECT_EQ(f.ClientHeight, f.PagePanel(4).Height + TPF399::cOkBarHeight);
    EXPECT_EQ(f.OkBarLeft, (f.PagePanel(4).Width - TPF399::cOkBarWidth) / 2);

    const std::vector<std::string> lines = {"部材,床梁 105x240", "寸法,105x240", "階,2F"};
    f.ShowPage(5, &lines);
    // Three lines give three grid rows plus 6 for the border. The same amount has to appear in the
    // bar position and in the client height, or the bar would be cut off.
    const int grow = 3 * TPF399::cGridRowHeight + 6;
    ASSERT_TRUE(f.PrpVisible);
    EXPECT_EQ(f.PrpHeight, grow);
    EXPECT_EQ(f.PrpTop, f.PagePanel(5).Height);
    EXPECT_EQ(f.OkBarTop, f.PagePanel(5).Height + grow);
    EXPECT_EQ(f.ClientHeight, f.PagePanel(5).Height + TPF399::cOkBarHeight + grow);
    ASSERT_EQ(f.PropItems.size(), 3u);
    // Each line is split at its comma into a name and a value, so 寸法,105x240 fills the two columns
    // of its row.
    EXPECT_EQ(f.PropItems[1].first, "寸法");
    EXPECT_EQ(f.PropItems[1].second, "105x240");
    EXPECT_EQ(f.PropItems[0].second, "床梁 105x240");
    EXPECT_EQ(f.PropRow, 0);

    try {
        f.ShowPage(11, nullptr);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "PanelTypeが不正");
    }
}

TEST_F(HardwareDialogTest, FormIsPlacedBesideThePointInsideTheWorkArea) {
    // The form is 300 by 200 and keeps 30 away from the point. At x = 1200 the right side would
    // end at 1530, past 1280, so it goes to 1200 - 300 - 30 = 870. At y = 1000 the centred form
    // would end at 1100, so its top moves up to 824.
    struct TCase {
        int X, Y, Left, Top;
    } cases[] = {
        {100, 300, 130, 300 - 200 / 2},  // right of the point
        {1200, 300, 1200 - 300 - 30, 200},  // near the right edge: left of it
        {100, 20, 130, 0},               // never above the work area
        {100, 1000, 130, 1024 - 200},    // nor below it
        {250, 300, 0, 200},              // left of the point would leave the area
    };
    for (const TCase& c : cases) {
        TPF399 f;
        f.Width = 300;
        f.Height = 200;
        // The case at x = 250 gets a narrower area: on the right the form would end at 580, past
        // 560, and on the left it would start at -80, so it is held at 0.
        f.PlaceNearPoint(c.X, c.Y, c.X == 250 ? TFormBounds{0, 0, 560, 1024} : TFormBounds{0, 0, 1280, 1024});
        EXPECT_EQ(f.Left, c.Left) << c.X << "," << c.Y;
        EXPECT_EQ(f.Top, c.Top) << c.X << "," << c.Y;
    }
}

// The dimension split of the エリワ and 短ホゾ joints.
TEST(JointDimensionSplit, SplitsTheTotalHeight) {
    // The typed sizes are taken off the total and the rest is shared out. Code 55 gives (240 - 30)
    // / 3 = 70 for three parts, code 60 gives 105 - 45 = 60 for one. Shares are whole numbers:
    // with 30.5 and 0 on code 56, 209.5 splits into 69, 71.5 and 69.
    struct TCase {
        uint8_t Code;
        double H;
        const char* D1;
        const char* D2;
        std::array<const char*, 7> Want;
    } cases[] = {
        {55, 240, "30", "0", {"30", "70", "70", "70", "0", "0", "0"}},
        {56, 240, "30", "30", {"30", "30", "60", "60", "60", "0", "0"}},
        {60, 105, "45", "0", {"45", "60", "0", "0", "0", "0", "0"}},
        {53, 240, "30", "45", {"30", "45", "165", "0", "0", "0", "0"}},
        {55, 241, "30", "0", {"30", "70", "71", "70", "0", "0", "0"}},  // the remainder in the middle
        {56, 240, "30.5", "0", {"30.5", "0", "69", "71.5", "69", "0", "0"}},
    };
    for (const TCase& c : cases) {
        // Fields start as "0", so a part the joint doesn't use must still read 0 after the split.
        std::array<std::string, 7> f{c.D1, c.D2, "0", "0", "0", "0", "0"};
        SplitJointDimensions(c.Code, c.H, f);
        for (size_t i = 0; i < 7; ++i) EXPECT_EQ(f[i], c.Want[i]) << int(c.Code) << " D" << i + 1;
    }
}

// TotalHeight is in hundredths, the unit of the record, so 24000 here is the 240 that the page
// calculates with.
TShikuWorkRec EriwaWork(uint8_t Code, double TotalHeight) {
    TShikuWorkRec w{};
    w.JointCode = Code;
    w.DimS = TotalHeight;
    w.HardwareNo = -1;
    return w;
}

// The page shows lengths divided by 100 and recalculates the dependent fields when a typed field
// is left. Confirming multiplies them back into the record.
TEST_F(HardwareDialogTest, HorizontalPageSplitsOnLeavingAndWritesTheTables) {
    TStringList names;
    names.AddObject("なし", -1);
    TShikuWorkRec w = EriwaWork(55, 24000);
    w.DimO = 5000;
    int8_t bore = -1;
    uint8_t lock = 0;
    int32_t pin = 0;
    Answer([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_EQ(p["lblKakoChgY_D2"].Caption, "加工高Ｄ");
        EXPECT_FALSE(p["edtKakoChgY_D2"].Enabled);  // greyed, computed
        // Whole-number split again: 190 / 3 is 63.33 and is shown as 63.
        EXPECT_EQ(p["edtKakoChgY_D2"].Text, "63");  // (240 - 50) / 3 at opening
        p["edtKakoChgY_D1"].Text = "30";
        // Setting the text alone starts no calculation; the split runs when the field is left, as
        // with real input.
        f.FieldLeft("edtKakoChgY_D1");
        EXPECT_EQ(p["edtKakoChgY_D2"].Text, "70");
        EXPECT_EQ(p["edtKakoChgY_D3"].Text, "70");
        EXPECT_EQ(p["edtKakoChgY_D4"].Text, "70");
        p["edtKakoChgY_D5"].Text = "12";
        return true;
    });
    ASSERT_TRUE(AskHorizontalJointParams(0, "仕口[横材]", names, {0, 55, 56}, w, bore, lock, pin, {}));
    EXPECT_EQ(w.JointCode, 55);
    EXPECT_DOUBLE_EQ(w.DimO, 3000);
    // These tables are indexed by joint code, so the three computed heights of 70 land in row 55
    // and other joints keep theirs.
    EXPECT_DOUBLE_EQ(w.CodeDim1[55], 7000);
    EXPECT_DOUBLE_EQ(w.CodeDim2[55], 7000);
    EXPECT_DOUBLE_EQ(w.CodeDim3[55], 7000);
    EXPECT_DOUBLE_EQ(w.DimH, 1200);
    EXPECT_EQ(bore, -1);

    // エリワ４ and 短ホゾ２ through the page.
    struct TCase {
        uint8_t Code;
        double H;
        const char* D1;
        const char* D2;
        int Field;
        const char* Want;
    } cases[] = {{56, 24000, "30", "30", 3, "60"}, {56, 24000, "30", "30", 5, "60"}, {60, 10500, "45", nullptr, 2, "60"}};
    for (const TCase& c : cases) {
        TShikuWorkRec e = EriwaWork(c.Code, c.H);
        // Captures the loop variable by reference, which works because the Ask call below runs the
        // script before the iteration ends.
        Answer([&](TPF399& f) {
            TPanelPage& p = f.Current();
            p["edtKakoChgY_D1"].Text = c.D1;
            f.FieldLeft("edtKakoChgY_D1");
            // Code 60 has no second typed size: its D2 is computed as 105 - 45 = 60, so nothing
            // may be entered there.
            if (c.D2) {
                p["edtKakoChgY_D2"].Text = c.D2;
                f.FieldLeft("edtKakoChgY_D2");
            }
            EXPECT_EQ(p["edtKakoChgY_D" + std::to_string(c.Field)].Text, c.Want) << int(c.Code);
            // Cancelled on purpose, since these cases check what the page displays and not what it
            // stores.
            return false;
        });
        EXPECT_FALSE(AskHorizontalJointParams(0, "仕口[横材]", names, {c.Code}, e, bore, lock, pin, {}));
    }
}

TEST_F(HardwareDialogTest, HorizontalPageApplePinStopsTheSplitAndNaburi) {
    TStringList names;
    TShikuWorkRec w = EriwaWork(60, 10500);
    w.ExtFlag = 1;
    // With -2 the counterbore box is hidden altogether. A hidden box can't be ticked, so -1 comes
    // back.
    int8_t bore = -2;
    uint8_t lock = 1;
    int32_t pin = 3;
    Answer([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_TRUE(p["chkKakoChgY_Ap"].Visible);
        EXPECT_TRUE(p["chkKakoChgY_Ap"].Checked);
        EXPECT_FALSE(p["chkKakoChgY_NabuUse"].Checked);
        EXPECT_FALSE(p["chkKakoChgY_NabuUse"].Enabled);
        EXPECT_FALSE(p["chkKakoChgY_Zh"].Visible);
        // Code 60 would normally turn 45 into a remainder of 60 in D2. With the apple pin ticked
        // the split is off, so the text read before the edit has to stay.
        const std::string before = p["edtKakoChgY_D2"].Text;
        p["edtKakoChgY_D1"].Text = "45";
        f.FieldLeft("edtKakoChgY_D1");
        EXPECT_EQ(p["edtKakoChgY_D2"].Text, before);
        // Off again: なぶり returns to its remembered state.
        p["chkKakoChgY_Ap"].Checked = false;
        f.Changed("chkKakoChgY_Ap");
        EXPECT_TRUE(p["chkKakoChgY_NabuUse"].Checked);
        EXPECT_TRUE(p["chkKakoChgY_NabuUse"].Enabled);
        return true;
    });
    ASSERT_TRUE(AskHorizontalJointParams(10, "仕口[横材]", names, {60}, w, bore, lock, pin, {}));
    EXPECT_EQ(bore, -1);  // hidden comes back as not checked
    EXPECT_EQ(lock, 1);
    // The pin keeps its size of 3 when the box is unticked, but its sign turns.
    EXPECT_EQ(pin, -3);
    EXPECT_EQ(w.ExtFlag, 1);
}

// Switching the joint kind refills the fields from the page's copy of the record. Each kind reads
// its own fields: code 2 shows DimP in D5, code 3 shows DimR in D1 and DimU in D5.
TEST_F(HardwareDialogTest, HorizontalPageRedisplaysFromTheCopyAndFallsBackToLineZero) {
    TStringList names;
    names.AddObject("金物A", 7);
    names.AddObject("金物B", 8);
    TShikuWorkRec w{};
    w.JointCode = 2;
    w.DimP = 1500;  // 落とし量
    w.DimR = 4500;
    w.DimU = 900;
    int8_t bore = 0;
    uint8_t lock = 0;
    int32_t pin = 0;
    Answer([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_EQ(p["edtKakoChgY_D5"].Text, "15");
        EXPECT_TRUE(p["cmbKakoChgY_D1"].Visible);
        EXPECT_FALSE(p["edtKakoChgY_D1"].Visible);
        // Never stored, because the kind changes before confirming. Back on the first kind, D5 is
        // 15 from DimP again.
        p["edtKakoChgY_D5"].Text = "99";
        p["cmbKakoChgY_S"].Combo.Select(1);  // 茶臼
        f.Changed("cmbKakoChgY_S");
        EXPECT_EQ(p["edtKakoChgY_D1"].Text, "45");
        EXPECT_EQ(p["edtKakoChgY_D5"].Text, "9");
        EXPECT_EQ(p["lblKakoChgY_D5"].Caption, "茶臼量");
        p["cmbKakoChgY_S"].Combo.Select(0);
        f.Changed("cmbKakoChgY_S");
        EXPECT_EQ(p["edtKakoChgY_D5"].Text, "15");  // the stored value, not the typed one
        return false;
    });
    EXPECT_FALSE(AskHorizontalJointParams(0, "仕口[横材]", names, {2, 3}, w, bore, lock, pin, {}));
    // The cancel leaves the record as it was, in spite of the typed value and two changes of kind.
    EXPECT_EQ(w.DimP, 1500);
    EXPECT_EQ(bore, 0);

    // A code the list does not offer: line 0 and the first hardware line.
    w.JointCode = 47;
    Answer([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_EQ(p["cmbKakoChgY_S"].Combo.ItemIndex, 0);
        EXPECT_EQ(p["cmbKakoChgY_M"].Combo.ItemIndex, 0);
        EXPECT_TRUE(p["cmbKakoChgY_M"].Enabled);
        return true;
    });
    ASSERT_TRUE(AskHorizontalJointParams(0, "仕口[横材]", names, {1, 2}, w, bore, lock, pin, {}));
    // The fallback is written on confirming: the unknown 47 becomes code 1, the first line of the
    // list, and the hardware becomes 7, the first line of names.
    EXPECT_EQ(w.JointCode, 1);
    EXPECT_EQ(w.HardwareNo, 7);
}

// The letter is read from the table row of the current joint code and returned in SizeRank. A
// stored value that no line matches must survive, because no selection means no change.
TEST_F(HardwareDialogTest, HorizontalPageKeepsTheLetterWithoutASelection) {
    TStringList names;
    TShikuWorkRec w{};
    w.JointCode = 2;
    w.CodeSizeRank[2] = 30;  // not a letter of the list
    w.SizeRank = -1;
    int8_t bore = 0;
    uint8_t lock = 0;
    int32_t pin = 0;
    Answer([](TPF399& f) {
        EXPECT_EQ(f.Current()["cmbKakoChgY_AriC"].Combo.ItemIndex, -1);
        // With 26 lines the valid values are 0 to 25, so 30 selects nothing. SizeRank went in as
        // -1 and comes back as 30, the value from the table.
        EXPECT_EQ(f.Current()["cmbKakoChgY_AriC"].Combo.Items.Count(), 26);
        return true;
    });
    ASSERT_TRUE(AskHorizontalJointParams(0, "仕口[横材]", names, {2}, w, bore, lock, pin, {}));
    EXPECT_EQ(w.SizeRank, 30);

    w.CodeSizeRank[2] = 3;
    Answer([](TPF399& f) {
        // Lines count from zero, so 3 is D.
        EXPECT_EQ(f.Current()["cmbKakoChgY_AriC"].Combo.Text, "D");
        f.Current()["cmbKakoChgY_AriC"].Combo.Select(5);
        return true;
    });
    ASSERT_TRUE(AskHorizontalJointParams(0, "仕口[横材]", names, {2}, w, bore, lock, pin, {}));
    EXPECT_EQ(w.SizeRank, 5);
}

// The letters over the picture belong to it: they are placed at fixed spots when the file is found
// and hidden when it isn't.
TEST_F(HardwareDialogTest, HorizontalPageShowsThePictureWithItsLetters) {
    TStringList names;
    TShikuWorkRec w{};
    w.JointCode = 2;
    int8_t bore = 0;
    uint8_t lock = 0;
    int32_t pin = 0;
    Answer([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_NE(p["imgKakoChgY"].Picture.find("Image/"), std::string::npos);
        EXPECT_TRUE(p["lblKakoChgY_1"].Visible);
        EXPECT_EQ(p["lblKakoChgY_1"].Caption, "落とし量");
        EXPECT_EQ(p["lblKakoChgY_1"].X, 132);
        EXPECT_EQ(p["lblKakoChgY_1"].Y, 178);
        EXPECT_FALSE(p["lblKakoChgY_2"].Visible);
        return false;
    });
    // The result is not checked because the script cancels; the expectations are inside the
    // script.
    AskHorizontalJointParams(0, "仕口[横材]", names, {2}, w, bore, lock, pin, {});

    // Without the picture file its letters stay hidden.
    TScopedGlobal<std::string> noPictures(gAppPath, "/nonexistent/");
    Answer([](TPF399& f) {
        EXPECT_TRUE(f.Current()["imgKakoChgY"].Picture.empty());
        EXPECT_FALSE(f.Current()["lblKakoChgY_1"].Visible);
        return false;
    });
    AskHorizontalJointParams(0, "仕口[横材]", names, {2}, w, bore, lock, pin, {});
}

// Follows the kept store through four calls: skipped before any input, confirmed with a window,
// skipped again, and a detail change that must neither read the store nor write to it.
TEST_F(HardwareDialogTest, AnchorBoltParamsSkipAndKeptStore) {
    // Deliberately different from the store's values, so the checks show that a skipped call
    // overwrites each of them.
    double start = 1, washer = 2, embed = 3;
    int32_t type = 9;
    bool hook = false;
    // Skip: the kept values at once, no dialog.
    ASSERT_TRUE(AskAnchorBoltParams(cCalcKindNone, "アンカー[配置]", true, false, true, start, type, washer, embed, hook));
    EXPECT_EQ(Shown, 0);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(type, -1);
    EXPECT_EQ(washer, 4500);
    EXPECT_EQ(embed, 36000);
    EXPECT_TRUE(hook);

    // First placement of a run shows the kept store.
    Answer([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_EQ(f.Caption, "アンカー[配置]");
        EXPECT_EQ(p["KitenFEdit"].Text, "0");
        // The kept type is -1, which matches no bolt. The page then offers the first line rather
        // than an empty combo.
        EXPECT_EQ(p["cmbKanaInp_BoltType"].Combo.ItemIndex, 0);
        EXPECT_EQ(p["edtKanaInp_ZaganeSize"].Text, "45");
        EXPECT_EQ(p["edtKanaInp_KisoLong"].Text, "360");
        EXPECT_TRUE(p["chkKanaInp_Fuck"].Checked);
        // The start is stored as typed, 150.5, while the washer and embedment sizes are multiplied
        // by 100.
        p["KitenFEdit"].Text = "150.5";
        p["cmbKanaInp_BoltType"].Combo.Select(1);
        // Text after a leading number is ignored in this field: 4.5x is read as 4.5 and stored as
        // 450. The start field is stricter and raises an error on such input.
        p["edtKanaInp_ZaganeSize"].Text = "4.5x";
        p["chkKanaInp_Fuck"].Checked = false;
        return true;
    });
    ASSERT_TRUE(
        AskAnchorBoltParams(cCalcKindNone, "アンカー[配置]", false, false, true, start, type, washer, embed, hook));
    EXPECT_EQ(start, 150.5);
    EXPECT_EQ(type, 1);
    EXPECT_DOUBLE_EQ(washer, 450);
    EXPECT_DOUBLE_EQ(embed, 36000);
    EXPECT_FALSE(hook);

    // Continuous input hands back exactly the confirmed values.
    double s2 = 0, w2 = 0, e2 = 0;
    int32_t t2 = 0;
    bool h2 = true;
    // Fresh variables, so the values can come from nowhere but the store that the confirmed call
    // filled.
    ASSERT_TRUE(AskAnchorBoltParams(cCalcKindNone, "アンカー[配置]", true, false, true, s2, t2, w2, e2, h2));
    EXPECT_EQ(s2, 150.5);
    EXPECT_EQ(t2, 1);
    EXPECT_DOUBLE_EQ(w2, 450);
    EXPECT_FALSE(h2);

    // Detail change: starts from the bolt, leaves the store alone.
    double s3 = 77, w3 = 6000, e3 = 40000;
    int32_t t3 = 99;  // not in the master: the first line
    bool h3 = true;
    Answer([](TPF399& f) {
        // The 77 passed in is not shown; a detail change opens with a start of 0.
        EXPECT_EQ(f.Current()["KitenFEdit"].Text, "0");
        EXPECT_EQ(f.Current()["cmbKanaInp_BoltType"].Combo.ItemIndex, 0);
        EXPECT_EQ(f.Current()["edtKanaInp_ZaganeSize"].Text, "60");
        return true;
    });
    ASSERT_TRUE(AskAnchorBoltParams(cCalcKindNone, "アンカー[詳細変更]", false, false, false, s3, t3, w3, e3, h3));
    EXPECT_EQ(t3, 0);
    EXPECT_DOUBLE_EQ(w3, 6000);
    // The store still holds the values of the placement, not the 6000 washer and type 0 just
    // confirmed.
    EXPECT_EQ(AnchorBoltStore().Start, 150.5);
    EXPECT_DOUBLE_EQ(AnchorBoltStore().Washer, 450);
    EXPECT_EQ(AnchorBoltStore().Type, 1);
}

TEST_F(HardwareDialogTest, AnchorBoltStartThatIsNoNumberRaisesAfterTheDialog) {
    std::string platformMessage;
    // Fetches the message from the platform's own conversion, so the comparison below holds
    // whatever the wording is.
    try {
        StrToFloat("12a");
    } catch (const EConvertError& E) {
        platformMessage = E.Message();
    }
    ASSERT_FALSE(platformMessage.empty());
    double start = 5, washer = 1, embed = 1;
    int32_t type = 0;
    bool hook = true;
    Answer([](TPF399& f) {
        f.Current()["KitenFEdit"].Text = "12a";
        // A valid entry next to the bad one. It must not be stored either, since the failing start
        // leaves the whole set unwritten.
        f.Current()["edtKanaInp_ZaganeSize"].Text = "99";
        return true;
    });
    try {
        AskAnchorBoltParams(cCalcKindNone, "アンカー[配置]", false, false, true, start, type, washer, embed, hook);
        FAIL() << "no conversion error";
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), platformMessage);
    }
    // The caller's variables and the store are both as before: nothing is handed back once the
    // conversion has failed.
    EXPECT_EQ(start, 5);
    EXPECT_EQ(washer, 1);
    // A reference to the live store, so the later check of MoveAmount sees its state after the
    // second failure.
    const TAnchorBoltStore& kept = AnchorBoltStore();
    EXPECT_EQ(kept.Start, 0);
    EXPECT_EQ(kept.Washer, 4500);

    // The move amount too.
    double amount = 3;
    Answer([](TPF399& f) {
        EXPECT_EQ(f.Current()["Bolt_Idou"].Text, "0");
        f.Current()["Bolt_Idou"].Text = "x1";
        return true;
    });
    EXPECT_THROW(AskBoltMoveAmount("アンカー[移動]", false, amount), EConvertError);
    EXPECT_EQ(kept.MoveAmount, 0);
    Answer([](TPF399& f) {
        // The amount may be negative, and like the start it is kept unscaled. The skipped call
        // that follows returns the same -45.5.
        f.Current()["Bolt_Idou"].Text = "-45.5";
        return true;
    });
    ASSERT_TRUE(AskBoltMoveAmount("アンカー[移動]", false, amount));
    EXPECT_EQ(amount, -45.5);
    double again = 0;
    ASSERT_TRUE(AskBoltMoveAmount("アンカー[移動]", true, again));
    EXPECT_EQ(again, -45.5);
}

// For wall quantity calculation the bolt group is greyed and just the start can be edited. Greyed
// fields still return the bolt's own values, so confirming doesn't reset them.
TEST_F(HardwareDialogTest, AnchorGroupGreyedForWallQuantityYetHandedBack) {
    double start = 0, washer = 5000, embed = 40000;
    int32_t type = 1;
    bool hook = false;
    Answer([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_FALSE(p["grpKanaInp_Keisan"].Enabled);
        EXPECT_FALSE(p["cmbKanaInp_BoltType"].Enabled);
        EXPECT_FALSE(p["chkKanaInp_Fuck"].Enabled);
        EXPECT_TRUE(p["KitenFEdit"].Enabled);
        return true;
    });
    ASSERT_TRUE(AskAnchorBoltParams(cCalcKindWall, "アンカー[詳細変更]", false, false, false, start, type, washer,
                                    embed, hook));
    EXPECT_EQ(type, 1);
    EXPECT_DOUBLE_EQ(washer, 5000);
    EXPECT_DOUBLE_EQ(embed, 40000);
    EXPECT_FALSE(hook);
}

TEST_F(HardwareDialogTest, VerticalHardwareLineZeroIsNone) {
    TStringList names;
    names.AddObject("なし", 0);
    names.AddObject("HD-10", 10);
    names.AddObject("HD-20", 20);
    int32_t foot = -1, head = 20;
    Answer([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_EQ(p["cmbKakoChgTs_SM"].Combo.ItemIndex, 0);
        EXPECT_EQ(p["cmbKakoChgTs_EM"].Combo.ItemIndex, 2);
        p["cmbKakoChgTs_EM"].Combo.Select(0);
        return true;
    });
    ASSERT_TRUE(AskVerticalHardwareParams("金物[縦材]", names, foot, head));
    EXPECT_EQ(foot, -1);
    EXPECT_EQ(head, -1);

    // Unlike -1, an unlisted code selects no line at all, but confirming gives -1 in both cases,
    // so the 55 is lost.
    foot = 55;  // not listed: no line, and none comes back
    head = 10;
    Answer([](TPF399& f) {
        EXPECT_EQ(f.Current()["cmbKakoChgTs_SM"].Combo.ItemIndex, -1);
        return true;
    });
    ASSERT_TRUE(AskVerticalHardwareParams("金物[縦材]", names, foot, head));
    EXPECT_EQ(foot, -1);
    EXPECT_EQ(head, 10);

    foot = head = 20;
    Answer([](TPF399&) { return false; });
    EXPECT_FALSE(AskVerticalHardwareParams("金物[縦材]", names, foot, head));
    EXPECT_EQ(foot, 20);
}

// The first pass edits rows and cancels, the second ticks the third row and confirms. Rows up to
// Count start ticked; the next one can be ticked but its fields are greyed until then.
TEST_F(HardwareDialogTest, TanzakuRowsAndCancel) {
    TTanzakuValues v;
    v.Count = 2;
    v.Masters = {1, 0, -1};
    v.Heights = {4500, 9000, 0};
    v.Sides = {2, 0, 1};
    v.Counterbores = {true, true, false};
    const TTanzakuValues before = v;
    Answer([](TPF399& f) {
        TPanelPage& p = f.Current();
        EXPECT_TRUE(p["chkTanzaku_1"].Checked && p["chkTanzaku_2"].Checked);
        EXPECT_FALSE(p["chkTanzaku_3"].Checked);
        EXPECT_TRUE(p["chkTanzaku_3"].Enabled);
        EXPECT_FALSE(p["cmbTanzaku_3"].Enabled);
        EXPECT_EQ(p["cmbTanzaku_1"].Combo.ItemIndex, 1);
        EXPECT_EQ(p["edtTanzaku_1"].Text, "45");
        EXPECT_FALSE(p["chkTanzaku_Z1"].Enabled);  // 両方, and the master forbids it
        // Row 2 uses master 0, 短冊S, whose flag is 1, and its side is 0, so its counterbore stays
        // available.
        EXPECT_TRUE(p["chkTanzaku_Z2"].Enabled);
        p["chkTanzaku_1"].Checked = false;
        f.Changed("chkTanzaku_1");
        p["edtTanzaku_2"].Text = "1";
        return false;
    });
    EXPECT_FALSE(AskTanzakuParams("短冊金物入力", 500, 400, v));
    // Compared field by field because the script changed a tick and a height before it cancelled.
    EXPECT_EQ(v.Count, before.Count);
    EXPECT_EQ(v.Masters, before.Masters);
    EXPECT_EQ(v.Heights, before.Heights);
    EXPECT_EQ(v.Sides, before.Sides);
    EXPECT_EQ(v.Counterbores, before.Counterbores);

    Answer([](TPF399& f) {
        TPanelPage& p = f.Current();
        p["chkTanzaku_3"].Checked = true;
        f.Changed("chkTanzaku_3");
        EXPECT_TRUE(p["cmbTanzaku_3"].Enabled);
        p["edtTanzaku_3"].Text = "60mm";
        p["chkTanzaku_Z3"].Checked = true;
        return true;
    });
    ASSERT_TRUE(AskTanzakuParams("短冊金物入力", 500, 400, v));
    EXPECT_EQ(v.Count, 3);
    EXPECT_EQ(v.Masters[0], 1);
    // Read like the washer size, by its leading number: 60mm gives 60 and is stored as 6000.
    EXPECT_DOUBLE_EQ(v.Heights[2], 6000);
    EXPECT_EQ(v.Sides[2], 1);
    EXPECT_FALSE(v.Counterbores[0]);  // 両方 hands back none
    EXPECT_TRUE(v.Counterbores[1]);
    EXPECT_TRUE(v.Counterbores[2]);
}

// The form works on its own copy in SideWork and writes to it at once on each change. The caller's
// list takes the result over when confirmed, so the first pass, which cancels, must leave the list
// untouched.
TEST_F(HardwareDialogTest, SideJointsEditACopy) {
    // Stand for the two members. Their addresses serve as identity and the text function below
    // turns them into names; the values are never used.
    int upper = 0, lower = 0;
    TList_SokuWork list;
    TStringList metals;
    metals.AddObject("ﾎﾞﾙﾄM12", 40);
    metals.AddObject("ﾎﾞﾙﾄM16", 41);
    auto a = std::make_unique<TSokuWork>();
    a->Setup(1, &upper, &lower, 0, 0, &metals, {0, 1, 32});
    // Entry 1 belongs to code 1, 金物, and -1 means that no hardware is chosen yet.
    a->Entries.GetItem(1)->SetValue(0, -1);
    list.Add(std::move(a));
    auto b = std::make_unique<TSokuWork>();
    b->Setup(0, &lower, &upper, 32, 1, nullptr, {0, 32});
    // For this row entry 1 is code 32, since its list is 0 and 32. The depth of 1500 is shown as
    // 15.
    b->Entries.GetItem(1)->SetValue(0, 1500);
    list.Add(std::move(b));
    const auto text = [&](const void* m) { return m == &upper ? std::string("梁 2F +0") : std::string("土台 1F -45"); };

    Answer([](TPF399& f) {
        TPanelPage& p = f.Current();
        const TPanelControl& l = p["lstSokuInp"];
        EXPECT_EQ(l.Rows, 3);
        // Two rows and a header of four columns make 12 cells. With fewer the script stops here,
        // as the reads below would run past the end.
        if (l.Cells.size() < 12) return false;
        // Cells lie row after row, so 4 * row + column addresses one: 4 + 1 is the second column
        // of the first data row.
        EXPECT_EQ(l.Cells[4 + 1], "平行");
        EXPECT_EQ(l.Cells[4 + 2], "梁 2F +0");
        EXPECT_EQ(l.Cells[8 + 1], "直交");
        EXPECT_EQ(p["cmbSokuInp_S"].Combo.Items.Count(), 3);
        EXPECT_FALSE(p["skMetal"].Visible);
        // 金物 with no hardware code takes the first line at once.
        p["cmbSokuInp_S"].Combo.Select(1);
        f.Changed("cmbSokuInp_S");
        EXPECT_TRUE(p["skMetal"].Visible);
        EXPECT_EQ(p["cmbSokuInp_Metal"].Combo.ItemIndex, 0);
        // Written to the copy as soon as the kind changes, without waiting for 確定: 40 is the code
        // of the first metal.
        EXPECT_EQ(f.SideWork.GetItem(0)->Entries.GetItem(1)->GetValue(0), 40);
        EXPECT_EQ(f.SideWork.GetItem(0)->Flag1, 1);
        // The second row: 渡欠き with its depth.
        p["lstSokuInp"].Combo.ItemIndex = 1;
        f.Changed("lstSokuInp");
        EXPECT_TRUE(p["chkSokuInp_Lock"].Checked);
        EXPECT_TRUE(p["skWatariCut"].Visible);
        EXPECT_EQ(p["edtSokuInp_Watari_Z"].Text, "15");
        p["edtSokuInp_Watari_Z"].Text = "20";
        // Leaving the field writes the depth, and 20 becomes 2000 in the copy.
        f.FieldLeft("edtSokuInp_Watari_Z");
        EXPECT_EQ(f.SideWork.GetItem(1)->Entries.GetItem(1)->GetValue(0), 2000);
        // A kind without values: the empty page, nothing written.
        p["cmbSokuInp_S"].Combo.Select(0);
        f.Changed("cmbSokuInp_S");
        EXPECT_FALSE(p["skWatariCut"].Visible);
        EXPECT_EQ(f.SideWork.GetItem(1)->Entries.GetItem(0)->GetValue(0), 0);
        return false;
    });
    EXPECT_FALSE(AskSideJointParams("横材中間加工設定", 10, 10, list, text));
    // The copy held 1, 40 and 2000 by the time it was cancelled; the list still has 0, -1 and
    // 1500.
    EXPECT_EQ(list.GetItem(0)->Flag1, 0);
    EXPECT_EQ(list.GetItem(0)->Entries.GetItem(1)->GetValue(0), -1);
    EXPECT_EQ(list.GetItem(1)->Entries.GetItem(1)->GetValue(0), 1500);

    Answer([](TPF399& f) {
        f.Current()["cmbSokuInp_S"].Combo.Select(1);
        f.Changed("cmbSokuInp_S");
        return true;
    });
    ASSERT_TRUE(AskSideJointParams("横材中間加工設定", 10, 10, list, text));
    EXPECT_EQ(list.GetItem(0)->Flag1, 1);
    EXPECT_EQ(list.GetItem(0)->Entries.GetItem(1)->GetValue(0), 40);
    EXPECT_EQ(list.GetItem(0)->Texts.Count(), 2);
}

// A storey above the building's top one is written as RF, as with storey 3 of 2. Heights are
// divided by 100 and carry a sign even at zero, so 1250 becomes +12.5.
TEST(SideMemberText, StoreyAndSignedHeight) {
    EXPECT_EQ(SideMemberText("土台", 1, 2, 0), "土台 1F +0");
    EXPECT_EQ(SideMemberText("土台", 1, 2, -4500), "土台 1F -45");
    EXPECT_EQ(SideMemberText("小屋梁", 3, 2, 1250), "小屋梁 RF +12.5");
}

// Two things have to be in place: the request service for HardwareRequests and the view factory
// for a window. Each is taken away in turn to see the exception.
TEST_F(HardwareDialogTest, RequestsNeedAnInstalledServiceAndWindow) {
    InstallHardwareRequests(nullptr);
    EXPECT_THROW(HardwareRequests(), Exception);
    TPF399Requests r;
    InstallHardwareRequests(&r);
    double amount = 0;
    // The skip flag answers from the kept amount, so this succeeds without a script in the queue.
    EXPECT_TRUE(HardwareRequests().BoltMoveAmount("アンカー[移動]", true, amount));
    // r is a local object held by pointer, so it is uninstalled before it goes out of scope.
    InstallHardwareRequests(nullptr);
    SetHardwareDialogViewFactory(nullptr);
    EXPECT_THROW(AskBoltMoveAmount("アンカー[移動]", false, amount), Exception);
}

}  // namespace

}  // namespace hardware_dialog_test
