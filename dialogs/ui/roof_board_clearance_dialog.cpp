/*
 * Edits a set of named clearance patterns, one tab per pattern, with a value and an A/B switch for
 * every edge. The model holds all patterns while the widgets show the current one. A change of
 * count or tab takes one path: Read copies the widgets into the model, the model switches, and
 * Show writes its new state back. fRefreshing keeps Show's own widget changes from starting that
 * path again. EditRoofSheathingPatterns wraps this in a modal call.
 */
#include "dialogs/ui/roof_board_clearance_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/exceptions.h"
#include "platform/ui/qt_text.h"

namespace {
// The position in this table is the edge index k shared by Edit, RadioGroup and the model's
// ValueTexts and Switches. Reordering it alone would put a label beside another edge's value.
const char* const kEdgeLabels[reEdgeCount] = {"軒部", "ケラバ部", "棟部", "片流れ棟部", "隅部", "谷部", "壁際部(勾配)", "壁際部(水平)"};
}  // namespace

TTF311::TTF311(QWidget* Owner) : QDialog(Owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("TF311"));
    setWindowTitle(QStringLiteral("野地合板外周領域クリア設定"));
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("設定数"), this));
    btnCnt = new QSpinBox(this);
    btnCnt->setObjectName(QStringLiteral("btnCnt"));
    btnCnt->setRange(1, TRoofBoardClearanceModel::cMaxPatterns);
    head->addWidget(btnCnt);
    top->addLayout(head);
    tab = new QTabBar(this);
    tab->setObjectName(QStringLiteral("tab"));
    top->addWidget(tab);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel(QStringLiteral("名称"), this));
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    name->addWidget(edtName);
    top->addLayout(name);
    top->addWidget(new QLabel(QStringLiteral("＋の値＝出寸法、－の値＝クリアランス"), this));
    auto* grid = new QGridLayout;
    for (int k = 0; k < reEdgeCount; ++k) {
        grid->addWidget(new QLabel(ToQString(kEdgeLabels[k]), this), k, 0);
        Edit[k] = new QLineEdit(this);
        Edit[k]->setObjectName(QStringLiteral("Edit%1").arg(k + 1));
        grid->addWidget(Edit[k], k, 1);
        grid->addWidget(new QLabel(QStringLiteral("mm"), this), k, 2);
        RadioGroup[k] = new QButtonGroup(this);
        RadioGroup[k]->setObjectName(QStringLiteral("RadioGroup%1").arg(k + 1));
        for (int i = 0; i < 2; ++i) {
            auto* r = new QRadioButton(i == 0 ? QStringLiteral("Ａ") : QStringLiteral("Ｂ"), this);
            // The explicit ids 0 (Ａ) and 1 (Ｂ) are the values kept in the model's Switches; Read
            // and Show depend on them.
            RadioGroup[k]->addButton(r, i);
            grid->addWidget(r, k, 3 + i);
        }
    }
    top->addLayout(grid);
    top->addWidget(new QLabel(QStringLiteral("※値を変更すると､現在の設定に上書きします"), this));
    auto* back = new QPushButton(QStringLiteral("戻る"), this);
    back->setObjectName(QStringLiteral("BitBtn1"));
    top->addWidget(back);
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCnt, &QSpinBox::valueChanged, this, [this](int v) {
        if (fRefreshing) return;
        // Typed values live in the widgets until Read runs, and Show overwrites the widgets, so
        // they must be fetched before the count changes.
        Read();
        try {
            fModel.CountChanged(std::to_string(v));
        } catch (const EConvertError&) {
        }
        Show();
    });
    connect(tab, &QTabBar::currentChanged, this, [this](int i) {
        if (fRefreshing) return;
        // The model still points at the old tab here, as do the widgets. After SelectTab the same
        // Read would store the old tab's values under the new one.
        Read();
        fModel.SelectTab(i);
        Show();
    });
}

void TTF311::Read() {
    fModel.NameText = FromQString(edtName->text());
    for (int k = 0; k < reEdgeCount; ++k) {
        fModel.ValueTexts[k] = FromQString(Edit[k]->text());
        // checkedId() is -1 when neither button is checked; that counts as 0, the same as Ａ.
        fModel.Switches[k] = RadioGroup[k]->checkedId() == 1 ? 1 : 0;
    }
}

void TTF311::Show() {
    // The setters below emit currentChanged and valueChanged at once. Without the flag their
    // handlers would Read half-updated widgets back into the model.
    fRefreshing = true;
    // Tabs are added or removed at the end until the counts agree: with 2 tabs and 4 captions,
    // caps[2] and caps[3] are appended.
    std::vector<std::string> caps = fModel.TabCaptions();
    while (tab->count() > static_cast<int>(caps.size())) tab->removeTab(tab->count() - 1);
    while (tab->count() < static_cast<int>(caps.size())) tab->addTab(ToQString(caps[tab->count()]));
    tab->setCurrentIndex(fModel.CurrentTab());
    btnCnt->setValue(fModel.Count());
    edtName->setText(ToQString(fModel.NameText));
    for (int k = 0; k < reEdgeCount; ++k) {
        Edit[k]->setText(ToQString(fModel.ValueTexts[k]));
        // Needs a switch of 0 or 1, since button() returns null for any other id.
        RadioGroup[k]->button(fModel.Switches[k])->setChecked(true);
    }
    fRefreshing = false;
}

void TTF311::LoadPatterns(const TRoplPatternSet& Set) {
    fModel.LoadPatterns(Set);
    Show();
}

void TTF311::StorePatterns(TRoplPatternSet& Set) {
    // Edits to the name, values and switches have no handler of their own, so the last ones on the
    // current tab reach the model here.
    Read();
    fModel.StorePatterns(Set);
}

bool EditRoofSheathingPatterns(const std::string& Caption, int X, int Y, TRoplPatternSet& Set) {
    TTF311 dlg;
    dlg.LoadPatterns(Set);
    dlg.setWindowTitle(ToQString(Caption));
    // The size has to be settled before it is used to centre the dialog on (X, Y): 300 by 400 at
    // (500, 500) gives (350, 300).
    dlg.adjustSize();
    dlg.move(X - dlg.width() / 2, Y - dlg.height() / 2);
    // Escape ends here, leaving the caller's Set as it was.
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.StorePatterns(Set);
    return true;
}
