// 環境設定's 平面 page shows the studs' section beside the brace's, so the
// default a wall code with studs takes is one the designer can see and
// change; 確定 writes it where the wall pages read it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include <string>
#include <vector>

#include "core/masters/material_masters.h"
#include "core/paths/program_paths.h"
#include "dialogs/ui/environment_dialog.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/ui/qt_text.h"
#include "tests/support/scratch_folder.h"

namespace environment_stud_section_test {

namespace {

std::vector<std::string> Lines(const QComboBox* Box) {
    std::vector<std::string> out;
    for (int i = 0; i < Box->count(); ++i) out.push_back(Box->itemText(i).toStdString());
    return out;
}

}  // namespace

// The shipped master offers studs 27, 30, 36 and 45 wide and 105 or 120
// deep. A project file that leaves the studs open shows no size; the
// designer picks 30 × 105 on the 平面 page and 確定 writes their codes.
TEST(EnvironmentStudSection, ThePlanPageShowsAndWritesTheStudsSection) {
    TScratchFolder folder;
    const std::string savedEnvi = gEnviDir;
    gEnviDir = folder.Dir() + "/UserEnv";
    ForceDirectories(gEnviDir);
    TMastSet set("\\MastSet0.CSV", "\\MastSet1.CSV", "\\MastSet2.CSV", "\\MastSet3.CSV");
    set.LoadFromFolder(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Master/QMT");
    const std::string env = folder.Dir() + "/環境.ini";
    {
        TKF001 dlg(nullptr, true, false, "", env, 91000, 2, &set);
        dlg.show();
        dlg.Pages->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(dlg.Pages->tabText(1), QStringLiteral("平面"));
        auto* group = dlg.findChild<QGroupBox*>(ToQString(std::string("grp間柱")));
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->isVisible());
        EXPECT_EQ(group->title(), QStringLiteral("間柱"));
        auto* width = dlg.findChild<QComboBox*>(ToQString(std::string("平面環境|間柱_横幅")));
        auto* depth = dlg.findChild<QComboBox*>(ToQString(std::string("平面環境|間柱_高幅")));
        ASSERT_TRUE(width && depth);
        EXPECT_EQ(Lines(width), (std::vector<std::string>{"27", "30", "36", "45"}));
        EXPECT_EQ(Lines(depth), (std::vector<std::string>{"105", "120"}));
        EXPECT_EQ(width->currentIndex(), -1) << "a size the project leaves open shows none";
        width->setCurrentIndex(width->findText(QStringLiteral("30")));
        depth->setCurrentIndex(depth->findText(QStringLiteral("105")));
        dlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    }
    gEnviDir = savedEnvi;
    const TMemIniFile ini(env);
    EXPECT_EQ(ini.ReadInteger("平面環境", "間柱_横幅", -1), set.GetSheet(1).IndexOfName("30"));
    EXPECT_EQ(ini.ReadInteger("平面環境", "間柱_高幅", -1), set.GetSheet(2).IndexOfName("105"));
}

}  // namespace environment_stud_section_test
