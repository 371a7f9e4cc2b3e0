/*
 * Lets the user move lines between a candidate list on the left and a chosen list on the right,
 * then writes the result back. EditUsage fills both lists, runs the dialog modally and stores the
 * choice only after 確定. In between the right list widget itself holds the working choice: each
 * arrow button reads it out, lets ApplyUsageButton change the copy and rebuilds the widget from
 * it.
 */
#include "dialogs/ui/usage_list_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"

TMF001::TMF001(QWidget* Owner) : QDialog(Owner) {
    setWindowTitle(ToQString("リスト設定"));
    resize(792, 466);
    auto* root = new QVBoxLayout(this);
    lblName = new QLabel(this);
    QFont bold = lblName->font();
    bold.setBold(true);
    bold.setPixelSize(19);
    lblName->setFont(bold);
    lblName->setAlignment(Qt::AlignCenter);
    root->addWidget(lblName);
    auto* lists = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(ToQString("[ 選択可能部材 ]"), this));
    LstDat1 = new QListWidget(this);
    LstDat1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    left->addWidget(LstDat1);
    lists->addLayout(left);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    const char* hints[4] = {"選択された工事データ読込", "全ての工事データ読込", "選択された工事データ書込",
                            "全ての工事データ書込"};
    const char* marks[4] = {"<", "<<", ">", ">>"};
    // The tag is both the position in the two arrays plus one and the case number in
    // ApplyUsageButton, so the order of the marks must not change alone. It is captured by value
    // because the loop variable is gone when a click arrives.
    for (int tag = 1; tag <= 4; ++tag) {
        auto* b = new QPushButton(ToQString(marks[tag - 1]), this);
        b->setToolTip(ToQString(hints[tag - 1]));
        connect(b, &QPushButton::clicked, this, [this, tag] { SpeedButton(tag); });
        buttons->addWidget(b);
    }
    buttons->addStretch();
    lists->addLayout(buttons);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(ToQString("[ 使用部材 ]"), this));
    LstDat2 = new QListWidget(this);
    right->addWidget(LstDat2);
    lists->addLayout(right);
    root->addLayout(lists, 1);
    auto* ok = new QHBoxLayout;
    ok->addStretch();
    auto* btnOK = new QPushButton(ToQString("確定"), this);
    auto* btnCan = new QPushButton(ToQString("中止"), this);
    ok->addWidget(btnOK);
    ok->addWidget(btnCan);
    root->addLayout(ok);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);
}

// An item built with the list as parent adds itself. In plain mode no check state is set, so
// Chosen reads such lines as unchecked, which StoreUsageLines ignores in that mode. Rebuilding
// also drops the selection.
void TMF001::ShowChosen(const std::vector<TUsageLine>& Lines) {
    LstDat2->clear();
    for (const TUsageLine& l : Lines) {
        auto* item = new QListWidgetItem(ToQString(l.Name), LstDat2);
        item->setData(Qt::UserRole, static_cast<int>(l.Code));
        if (fCheckMode) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(l.Checked ? Qt::Checked : Qt::Unchecked);
        }
    }
}

std::vector<TUsageLine> TMF001::Chosen() const {
    std::vector<TUsageLine> lines;
    for (int i = 0; i < LstDat2->count(); ++i) {
        const QListWidgetItem* item = LstDat2->item(i);
        lines.push_back({item->data(Qt::UserRole).toInt(), FromQString(item->text()),
                         item->checkState() == Qt::Checked, item->isSelected()});
    }
    return lines;
}

// Selection is carried over by row number, which works because LstDat1 was filled from fCandidates
// in the same order. It goes into a copy, so the stored candidates stay unselected.
void TMF001::SpeedButton(int Tag) {
    std::vector<TUsageLine> candidates = fCandidates;
    for (int i = 0; i < LstDat1->count() && i < static_cast<int>(candidates.size()); ++i)
        candidates[static_cast<size_t>(i)].Selected = LstDat1->item(i)->isSelected();
    std::vector<TUsageLine> chosen = Chosen();
    ApplyUsageButton(Tag, candidates, chosen);
    ShowChosen(chosen);
}

bool TMF001::EditUsage(bool CheckMode, const std::string& Caption, const std::string& TypeName, TList_UseData& List,
                       const std::vector<TUsageLine>& Candidates) {
    // The mode has to be set before ShowChosen, which decides by it whether lines get a check box.
    fCheckMode = CheckMode;
    fCandidates = Candidates;
    setWindowTitle(ToQString(Caption));
    lblName->setText(ToQString(TypeName));
    LstDat1->clear();
    for (const TUsageLine& c : Candidates) LstDat1->addItem(ToQString(c.Name));
    LstDat2->setSelectionMode(CheckMode ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    ShowChosen(UsageLinesOf(List));
    // 中止 leaves here before List is touched, so the caller keeps its old entries.
    if (exec() != QDialog::Accepted) return false;
    StoreUsageLines(Chosen(), CheckMode, List);
    return true;
}
