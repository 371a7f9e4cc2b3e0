// The pinned bay house opened from the project list and jointed from the
// window's menu (柱段[自動], 羽子板ﾎﾞﾙﾄ[自動], 仕口[全自動], 構造計算[計算],
// 仕口[全自動] again on the results), the member information brought up to
// date with the update button, then エラーチェック and its 全検索.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "errorcheck/ui/error_list_window.h"
#include "joints/decisions/column_tenons.h"
#include "model/access/joint_store.h"
#include "model/access/member_info.h"
#include "tests/support/pinned_houses.h"

namespace joint_errors_test {

using namespace designer_day;

namespace {

class BayJointErrors : public PinnedOutputs {};

// Each row of the error list's pages as its cells read, joined by " | ".
std::vector<std::string> ListedRows(const TEF000& Errors) {
    std::vector<std::string> rows;
    for (QTreeWidget* v : {Errors.lstShiku, Errors.lstJiku})
        for (int i = 0; i < v->topLevelItemCount(); ++i) {
            std::string row;
            for (int c = 0; c < v->columnCount(); ++c) row += PathToUtf8(FromQString(v->topLevelItem(i)->text(c))) + " | ";
            rows.push_back(row);
        }
    return rows;
}

// The bay house's 20 posts, 40 ends. Worked from the house: the nine 1F
// posts of the box stand under the 2F floor beams on its outline (105 wide,
// their bottoms at the posts' heads) and the nine 2F posts on them, under
// the roof-level beams; the two bay posts stand at Y -455, turned 45°: a
// 105 square reaches 105/√2 = 74.2 mm from its centre, to Y -380.8, and
// the south floor beam's face is at Y -52.5, so nothing meets their heads.
// The 1F feet meet nothing either (no sills). So the ends that meet a
// member are the 9 + 9 heads and the 9 2F feet, 27, and each has its
// tenon or fitting after 仕口[全自動]; the two bay heads are named by its
// closing list and the error search finds no end that meets a member
// without a joint. The end flags the error search reads and the partner
// the joint placement searches agree at every end.
TEST_F(BayJointErrors, TheErrorSearchFindsNoEndMeetingAMemberWithoutAJoint) {
    std::string name;
    TWallCheck wallCheck;
    ASSERT_NO_FATAL_FAILURE(Bay(name, wallCheck));
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(name, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ASSERT_NO_FATAL_FAILURE(OpenWithMakerLists(window, answers));
    std::string jointsSaid;
    const auto run = [&](const char* Menu, const char* Entry, TModalResult Answer = mrYes) {
        return RunEntry(window, Menu, Entry, Answer);
    };
    run("自動配置", "柱段[自動]");
    run("自動配置", "羽子板ﾎﾞﾙﾄ[自動]", mrOk);
    run("自動配置", "仕口[全自動]");
    run("図面・計算", "構造計算[計算]");
    jointsSaid = run("自動配置", "仕口[全自動]");
    EXPECT_NE(jointsSaid.find("　1階 柱[10] 柱頭\n　1階 柱[11] 柱頭\n部材を入力してから"), std::string::npos) << PathToUtf8(jointsSaid);
    ASSERT_TRUE(window.btnUpDate && window.btnUpDate->isEnabled());
    window.btnUpDate->click();
    TakePostedCommands();

    const BuildingModel& m = Model();
    ASSERT_EQ(m.Columns.Count(), 20);
    int meeting = 0;
    for (Integer c = 1; c <= m.Columns.Count(); ++c) {
        const Integer id = MemberIdFromIndex(m, OfsAddress(kBaseColumn, c));
        TBuzaiInfoRec info{};
        GetMemberInfo(m, id, info);
        const bool bay = info.P1.Y < 0;
        for (const Byte end : {Byte{0}, Byte{1}}) {
            const bool flagged = (info.Flags >> (end == 0 ? 4 : 5) & 1) != 0;
            const bool expected = end == 1 ? !bay : info.FloorS == 2;
            EXPECT_EQ(flagged, expected) << "post " << c << " end " << +end;
            EXPECT_EQ(ColumnEndMeetsMember(m, id, end), flagged) << "post " << c << " end " << +end;
            const Integer no = end == 1 ? m.Columns[c].JointNo2 : m.Columns[c].JointNo1;
            const Integer at = no < 0 ? 0 : FindKanaRec(m, no);
            if (flagged) {
                ++meeting;
                EXPECT_TRUE(at > 0 && m.Kana[at].Code != 0) << "post " << c << " end " << +end;
            }
        }
    }
    EXPECT_EQ(meeting, 27);

    ScriptedDialogs().Reset();
    QAction* check = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("エラーチェック")});
    ASSERT_TRUE(check && check->isEnabled());
    check->trigger();
    TakePostedCommands();
    TEF000* errors = ErrorListForm();
    ASSERT_NE(errors, nullptr);
    errors->btnReAutoJiku1->click();
    TakePostedCommands();
    EXPECT_EQ(ListedRows(*errors), std::vector<std::string>{});
    window.Core().SetModified(false);
}

// The bay house jointed as above, then a 土台 entered along the south wall
// line (土台 → 入力, from the south-west corner post to the south-east
// one) without 更新: the feet of the 1F posts on that line now meet a sill
// and have no joint. エラーチェック → 全検索 finds them as it does after
// 更新: the search brings the member-end flags it reads up to date first.
TEST_F(BayJointErrors, TheErrorSearchReadsThePlanAsItIsWithoutTheUpdateButton) {
    std::string name;
    TWallCheck wallCheck;
    ASSERT_NO_FATAL_FAILURE(Bay(name, wallCheck));
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    // The window makes its own parameter panel, which the entry asks for,
    // only while no other stands.
    fReal.reset();
    fView = nullptr;
    TStartedWindow started;
    TPF900& window = started.Window;
    TChainAnswers answers(name, {QStringLiteral("PF399"), QStringLiteral("PF301")});
    ASSERT_NO_FATAL_FAILURE(OpenWithMakerLists(window, answers));
    const auto run = [&](const char* Menu, const char* Entry, TModalResult Answer = mrYes) {
        return RunEntry(window, Menu, Entry, Answer);
    };
    run("自動配置", "柱段[自動]");
    run("自動配置", "羽子板ﾎﾞﾙﾄ[自動]", mrOk);
    run("自動配置", "仕口[全自動]");
    ASSERT_TRUE(window.btnUpDate && window.btnUpDate->isEnabled());
    window.btnUpDate->click();
    TakePostedCommands();

    const auto search = [&] {
        std::vector<std::string> rows;
        ScriptedDialogs().Reset();
        QAction* check = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("エラーチェック")});
        EXPECT_TRUE(check && check->isEnabled());
        if (!check) return rows;
        check->trigger();
        TakePostedCommands();
        TEF000* errors = ErrorListForm();
        EXPECT_NE(errors, nullptr);
        if (!errors) return rows;
        errors->btnReAutoJiku1->click();
        TakePostedCommands();
        rows = ListedRows(*errors);
        errors->close();
        return rows;
    };
    EXPECT_EQ(search(), std::vector<std::string>{});

    // The sill on the 1F, entered from the menu.
    window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("１階")));
    if (const int at = window.cmbName->findText(QStringLiteral("全表示")); at >= 0) window.cmbName->setCurrentIndex(at);
    ASSERT_TRUE(Settled());
    window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 1000000, 700000);
    const int32_t sills = Model().Sills.Count();
    QAction* sill = EntryOf(window.menuBar()->actions(), ToQString(std::string("土台")), ToQString(std::string("入力")));
    ASSERT_TRUE(sill && sill->isEnabled());
    ScriptedDialogs().Reset();
    ScriptedDialogs().SetDefaultAnswer(mrYes);
    sill->trigger();
    ASSERT_TRUE(Settled());
    for (const TPoint2D& p : {At(0, 0), At(5460, 0)}) {
        ClickPlanAt(window, p.X, p.Y);
        ASSERT_TRUE(Settled());
    }
    PressPlanEscape(window);
    PressPlanEscape(window);
    ASSERT_EQ(Model().Sills.Count(), sills + 1) << PathToUtf8(ScriptedDialogs().LastText());

    const std::vector<std::string> seen = search();
    EXPECT_FALSE(seen.empty());
    ASSERT_TRUE(window.btnUpDate->isEnabled());
    window.btnUpDate->click();
    TakePostedCommands();
    EXPECT_EQ(seen, search());
    window.Core().SetModified(false);
}

}  // namespace

}  // namespace joint_errors_test
