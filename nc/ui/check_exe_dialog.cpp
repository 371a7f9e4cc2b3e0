#include "nc/ui/check_exe_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_text.h"

namespace {

struct TRowKeys {
    const char* Caption;
    const char* PathEdit;
    const char* ExeEdit;
    const char* Button;
    std::string TKolvantaIni::*Path;
    std::string TKolvantaIni::*Exe;
};

const TRowKeys cRowKeys[TOF953::cRows] = {
    {"NCCheckJ", "edtNCCheckJPath", "edtNCCheckJExe", "btnNCCheckJ", &TKolvantaIni::NCCheckJPath,
     &TKolvantaIni::NCCheckJExe},
    {"ShinxCheck", "edtShinxCheckPath", "edtShinxCheckExe", "btnShinxCheck", &TKolvantaIni::ShinxCheckPath,
     &TKolvantaIni::ShinxCheckExe},
    {"DeriziCheck", "edtDeriziCheckPath", "edtDeriziCheckExe", "btnDeriziCheck", &TKolvantaIni::DeriziCheckPath,
     &TKolvantaIni::DeriziCheckExe},
    {"ShinxSumiCheck", "edtShinxSumiCheckPath", "edtShinxSumiCheckExe", "btnShinxSumiCheck",
     &TKolvantaIni::ShinxSumiCheckPath, &TKolvantaIni::ShinxSumiCheckExe},
};

// The program's open-file dialog takes and gives the CP932 path as it is.
bool ChooseExe(std::string& FileName) {
    return DialogService().QueryFileName("", "exe|*.exe", ExtractFilePath(FileName), FileName);
}

}  // namespace

TOF953::TOF953(std::string Folder, QWidget* Parent) : QDialog(Parent), fFolder(std::move(Folder)) {
    setObjectName("OF953");
    setWindowTitle(ToQString("設定"));
    fChoose = ChooseExe;

    TKolvantaIni ini;
    ini.Read(fFolder);

    auto* box = new QGroupBox(ToQString("チェックExe"), this);
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < cRows; ++i) {
        const TRowKeys& k = cRowKeys[i];
        grid->addWidget(new QLabel(ToQString(k.Caption), box), i, 0);
        auto* path = new QLineEdit(ToQString(ini.*k.Path), box);
        path->setObjectName(k.PathEdit);
        path->setMinimumWidth(260);
        auto* exe = new QLineEdit(ToQString(ini.*k.Exe), box);
        exe->setObjectName(k.ExeEdit);
        auto* btn = new QPushButton(ToQString("参照"), box);
        btn->setObjectName(k.Button);
        btn->setProperty("tag", i);
        connect(btn, &QPushButton::clicked, this, [this, btn] { btnNCCheckJClick(btn->property("tag").toInt()); });
        grid->addWidget(path, i, 1);
        grid->addWidget(exe, i, 2);
        grid->addWidget(btn, i, 3);
        fPath[static_cast<size_t>(i)] = path;
        fExe[static_cast<size_t>(i)] = exe;
        fBrowse[static_cast<size_t>(i)] = btn;
    }

    auto* ok = new QPushButton(ToQString("確定"), this);
    ok->setObjectName("Btnok");
    auto* cancel = new QPushButton(ToQString("中止"), this);
    cancel->setObjectName("Btncan");
    connect(ok, &QPushButton::clicked, this, &TOF953::BtnokClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(box);
    main->addLayout(buttons);
}

void TOF953::btnNCCheckJClick(int Tag) {
    const int row = (Tag >= 1 && Tag <= 3) ? Tag : 0;
    std::string file = FromQString(PathEdit(row)->text()) + FromQString(ExeEdit(row)->text());
    if (!fChoose || !fChoose(file)) return;
    PathEdit(row)->setText(ToQString(ExtractFilePath(file)));
    ExeEdit(row)->setText(ToQString(ExtractFileName(file)));
}

void TOF953::BtnokClick() {
    // Read afresh: other settings may have changed since the dialog opened.
    TKolvantaIni ini;
    ini.Read(fFolder);
    for (int i = 0; i < cRows; ++i) {
        ini.*cRowKeys[i].Path = FromQString(PathEdit(i)->text());
        ini.*cRowKeys[i].Exe = FromQString(ExeEdit(i)->text());
    }
    // A failed write keeps the dialog and what was entered in it.
    if (!StepShowingFailure("", [&] { ini.Write(fFolder); })) return;
    accept();
}

void ShowCheckExeSettings(QWidget* Parent) {
    TOF953 dlg(gAppPath, Parent);
    dlg.exec();
}
