/*
 * Runs a modal dialog for a building's heights, storeys, corner settings and structural
 * calculation inputs, with the widgets mirroring a model that holds the values and the rules. User
 * events go through Apply, which copies the widgets into the model, runs one model operation, and
 * writes the whole model back, visibility included. The flag fPushing stops that write-back from
 * starting another round. The constructor must build both pages before the first write-back, since
 * it touches the widgets of each. Execute loads the model and runs the dialog; the OK button lets
 * the model accept or refuse the input.
 */
#include "project/ui/building_info_dialog.h"

#include <algorithm>
#include <tuple>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QScrollArea>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/ui/window_placement.h"
#include "core/paths/program_paths.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "project/building_presets.h"

namespace {

// The index is also the number stored in LayoutRadio and JointBaseRadio: 0 bottom left, 1 bottom
// right, 2 top left, 3 top right. The name suffixes LB, RB, LT, RT in BuildFirstPage follow the
// same order.
const char* const kCorners[4] = {"左下", "右下", "左上", "右上"};

// The list is rebuilt only when the count or a text differs, so an unchanged combo keeps its items
// through the frequent Push calls. The blocker holds back the combo's signals while items and
// index change.
void FillCombo(QComboBox* Box, const TComboValues& V) {
    const QSignalBlocker block(Box);
    bool same = Box->count() == static_cast<int>(V.Items.size());
    for (int i = 0; same && i < Box->count(); ++i)
        same = Box->itemText(i) == ToQString(V.Items[static_cast<size_t>(i)].first);
    if (!same) {
        Box->clear();
        for (const auto& [text, obj] : V.Items) Box->addItem(ToQString(text), QVariant(static_cast<int>(obj)));
    }
    // Index -1 shows no entry, the same value PullCombo stores for no selection.
    Box->setCurrentIndex(V.Selected() ? V.ItemIndex : -1);
    Box->setEnabled(V.Enabled);
    // Never narrower than its longest entry: a small screen scrolls the
    // page instead of cutting the texts.
    if (Box->sizeAdjustPolicy() == QComboBox::AdjustToContents) Box->setMinimumWidth(Box->sizeHint().width());
}

// An index outside the model's list becomes -1: with three items, 0 to 2 are kept and anything
// else means no selection.
void PullCombo(const QComboBox* Box, TComboValues& V) {
    const int i = Box->currentIndex();
    V.ItemIndex = i >= 0 && i < static_cast<int>(V.Items.size()) ? i : -1;
}

// setText moves the cursor to the end and drops the selection and undo history, so it is called
// only when the text really differs. Without the test, each Push would disturb an edit the user is
// working in.
void PushEdit(QLineEdit* Edit, const TEditValues& V) {
    const QSignalBlocker block(Edit);
    if (Edit->text() != ToQString(V.Text)) Edit->setText(ToQString(V.Text));
    Edit->setEnabled(V.Enabled);
}

void PushCheck(QCheckBox* Box, const TCheckValues& V) {
    const QSignalBlocker block(Box);
    Box->setChecked(V.Checked);
    Box->setEnabled(V.Enabled);
}

// The pattern limits the characters, not the number's form: empty text and "1.2.3" both pass, so
// whoever reads the text must cope with them. Parent owns the validator.
QValidator* HeightValidator(QObject* Parent) {
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), Parent);
}

}  // namespace

// One round trip for a user action. Pull comes first so that Handler sees what is on screen,
// including edits that have no signal of their own; Push then shows whatever Handler changed. An
// empty Handler still makes sense, as it stores the choice and refreshes the dialog. While Push is
// running the call does nothing, Handler included.
template <class F>
void TPF105::Apply(F&& Handler) {
    if (fPushing) return;
    Pull();
    Handler();
    Push();
}

// Widgets are created first, then signals are connected, then the event filter is installed, and
// Push comes last because it dereferences the controls of both pages.
TPF105::TPF105(QWidget* Owner) : QDialog(Owner) {
    setObjectName(QStringLiteral("PF105"));
    setWindowTitle(QStringLiteral("建物情報"));
    auto* root = new QVBoxLayout(this);

    auto* bar = new QGroupBox(QStringLiteral("建物情報設定"), this);
    auto* barLayout = new QHBoxLayout(bar);
    cmbEnvMstr = Combo("cmbEnvMstr", bar);
    btnEnvSav = new QPushButton(QStringLiteral("登録"), bar);
    btnEnvSav->setObjectName(QStringLiteral("btnEnvSav"));
    btnEnvDel = new QPushButton(QStringLiteral("削除"), bar);
    btnEnvDel->setObjectName(QStringLiteral("btnEnvDel"));
    barLayout->addWidget(cmbEnvMstr, 1);
    barLayout->addWidget(btnEnvSav);
    barLayout->addWidget(btnEnvDel);
    root->addWidget(bar);

    pgcMain = new QTabWidget(this);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    // The pages scroll, so the dialog fits a small screen with its buttons.
    auto scrolled = [this](QWidget* Page) {
        auto* area = new TPageScroller(pgcMain);
        area->setWidget(Page);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        return area;
    };
    // The tab order matters: Push shows and hides the calculation page by its index 1, and index 2
    // is the empty page hidden below.
    pgcMain->addTab(scrolled(BuildFirstPage()), QStringLiteral("建物情報"));
    pgcMain->addTab(scrolled(BuildCalcPage()), QStringLiteral("構造計算"));
    auto* danmen = new QWidget(pgcMain);
    danmen->setObjectName(QStringLiteral("tabDanmen"));
    pgcMain->addTab(danmen, QStringLiteral("断面算定"));
    pgcMain->setTabVisible(2, false);
    root->addWidget(pgcMain);

    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton(QStringLiteral("確定"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCan = new QPushButton(QStringLiteral("中止"), this);
    btnCan->setObjectName(QStringLiteral("btnCan"));
    // Push buttons in a QDialog are auto-default, so Enter could click one of them. Here Enter
    // moves to the next control instead, see eventFilter.
    for (QPushButton* b : {btnOk, btnCan, btnEnvSav, btnEnvDel}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCan);
    root->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);
    // activated comes from a user's choice and not from setCurrentIndex, so filling the combo
    // cannot trigger the preset by itself.
    connect(cmbEnvMstr, qOverload<int>(&QComboBox::activated), this, [this](int) { Apply([this] { PresetChosen(Model); }); });
    // The name is asked for before Apply, so cancelling leaves the model untouched. The current
    // preset name is offered as the default. When registering returns false the dialog beeps, and
    // Push still runs afterwards.
    connect(btnEnvSav, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, QStringLiteral("環境の登録"), QStringLiteral("作成した環境の名称"),
                                                   QLineEdit::Normal, cmbEnvMstr->currentText(), &ok);
        if (!ok) return;
        Apply([this, &name] {
            if (!PresetRegisterClick(Model, FromQString(name))) QApplication::beep();
        });
    });
    connect(btnEnvDel, &QPushButton::clicked, this, [this] { Apply([this] { PresetDeleteClick(Model); }); });

    // Pictures, each only when its file exists.
    const std::string image = gAppPath + "Image/";
    for (size_t i = 1; i <= 5; ++i) {
        // The storey digit in the file name is full-width: i = 3 gives 建物３階.bmp. A label whose
        // file does not exist stays without a picture.
        const std::string file = image + "建物" + std::string(i == 1 ? "１" : i == 2 ? "２" : i == 3 ? "３" : i == 4 ? "４" : "５") + "階.bmp";
        if (FileExists(file)) img[i]->setPixmap(QPixmap(ToQString(PathToUtf8(file))));
    }
    // findChildren searches the whole tree, so the edits inside the spin box and the editable
    // combo are watched too. Widgets created after this point would not get the Enter and focus
    // handling.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    Push();
}

// The object name is more than a label: OkClick finds the control to focus by comparing it with
// the name in Model.MissingControl. Parent owns the combo.
QComboBox* TPF105::Combo(const char* Name, QWidget* Parent) {
    auto* box = new QComboBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    return box;
}

// No signal is connected here, so typed text reaches the model at the next Pull, whichever control
// causes it.
QLineEdit* TPF105::Edit(const char* Name, QWidget* Parent) {
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    return edit;
}

// Builds three columns: the height grid, the storey pictures, and the groups for joints, roof,
// corner settings and calculation route. Texts and visibility that depend on the model are left to
// Push.
QWidget* TPF105::BuildFirstPage() {
    auto* page = new QWidget(pgcMain);
    page->setObjectName(QStringLiteral("tabBuild"));
    auto* layout = new QHBoxLayout(page);

    auto* heights = new QGridLayout;
    int row = 0;
    heights->addWidget(new QLabel(QStringLiteral("ﾓｼﾞｭｰﾙ[mm]"), page), row, 0);
    cmbModule = Combo("cmbModule", page);
    // The user may pick a listed module or type another, so Pull reads the edit text and not the
    // index. The value is acted on when the focus leaves, through ModuleExit in eventFilter.
    cmbModule->setEditable(true);
    cmbModule->setValidator(HeightValidator(cmbModule));
    heights->addWidget(cmbModule, row++, 1);
    heights->addWidget(new QLabel(QStringLiteral("建物階数"), page), row, 0);
    // The storey count is shown once: the up-down's own edit is edtFloor.
    spnFloor = new QSpinBox(page);
    spnFloor->setObjectName(QStringLiteral("spnFloor"));
    spnFloor->setRange(1, cMaxFloorCount);
    // This edit belongs to the spin box and is only borrowed. Giving it a name lets Pull's source
    // and a lookup for "edtFloor" be the same widget.
    edtFloor = spnFloor->findChild<QLineEdit*>();
    edtFloor->setObjectName(QStringLiteral("edtFloor"));
    heights->addWidget(spnFloor, row++, 1);
    heights->addWidget(new QLabel(QStringLiteral("GL"), page), row, 0);
    heights->addWidget(new QLabel(QStringLiteral("階高"), page), row++, 1);
    // Each height counts from another level: the level is named beside it.
    auto base = [page](const QString& Name, const QString& Text) {
        auto* label = new QLabel(Text, page);
        label->setObjectName(Name);
        return label;
    };
    // Label, edit and base text share a grid row; row advances with the third widget. For i = 4
    // the base text reads 3階梁天から. The arrays are used from index 1, so the index equals the number
    // in the control's name.
    for (size_t i = 1; i <= 6; ++i) {
        lblBL[i] = new QLabel(page);
        lblBL[i]->setObjectName(QStringLiteral("lblBL%1").arg(i));
        // The temporary string lives until the call ends, which is enough because Edit copies the
        // name into a QString.
        edtBL[i] = Edit(("edtBL" + std::to_string(i)).c_str(), page);
        edtBL[i]->setValidator(HeightValidator(edtBL[i]));
        lblBLBase[i] = base(QStringLiteral("lblBLBase%1").arg(i),
                            i == 1 ? QStringLiteral("GLから")
                            : i == 2 ? QStringLiteral("土台天から")
                                     : QStringLiteral("%1階梁天から").arg(i - 1));
        heights->addWidget(lblBL[i], row, 0);
        heights->addWidget(edtBL[i], row, 1);
        heights->addWidget(lblBLBase[i], row++, 2);
    }
    // Each storey takes two rows, floor level then ceiling height. For i = 2 the floor counts from
    // 1FL and the ceiling from 2FL.
    for (size_t i = 1; i <= 5; ++i) {
        lblFL[i] = new QLabel(QStringLiteral("%1FL").arg(i), page);
        lblFL[i]->setObjectName(QStringLiteral("lblFL%1").arg(i));
        edtFL[i] = Edit(("edtFL" + std::to_string(i)).c_str(), page);
        lblCL[i] = new QLabel(QStringLiteral("%1階天井高").arg(i), page);
        lblCL[i]->setObjectName(QStringLiteral("lblCL%1").arg(i));
        edtCL[i] = Edit(("edtCL" + std::to_string(i)).c_str(), page);
        for (QLineEdit* e : {edtFL[i], edtCL[i]}) e->setValidator(HeightValidator(e));
        lblFLBase[i] = base(QStringLiteral("lblFLBase%1").arg(i),
                            i == 1 ? QStringLiteral("GLから") : QStringLiteral("%1FLから").arg(i - 1));
        lblCLBase[i] = base(QStringLiteral("lblCLBase%1").arg(i), QStringLiteral("%1FLから").arg(i));
        heights->addWidget(lblFL[i], row, 0);
        heights->addWidget(edtFL[i], row, 1);
        heights->addWidget(lblFLBase[i], row++, 2);
        heights->addWidget(lblCL[i], row, 0);
        heights->addWidget(edtCL[i], row, 1);
        heights->addWidget(lblCLBase[i], row++, 2);
    }
    heights->setRowStretch(row, 1);  // spare height below the rows, not between them
    layout->addLayout(heights);

    auto* pictures = new QVBoxLayout;
    for (size_t i = 1; i <= 5; ++i) {
        img[i] = new QLabel(page);
        img[i]->setObjectName(QStringLiteral("img%1").arg(i));
        pictures->addWidget(img[i]);
    }
    layout->addLayout(pictures);

    auto* right = new QVBoxLayout;
    auto* shikuchi = new QGroupBox(QStringLiteral("仕口"), page);
    cmbShikuchi = Combo("cmbShikuchi", shikuchi);
    (new QVBoxLayout(shikuchi))->addWidget(cmbShikuchi);
    right->addWidget(shikuchi);
    auto* roof = new QGroupBox(QStringLiteral("屋根設定"), page);
    roof->setObjectName(QStringLiteral("pnlRoofType"));
    // Kept so that Push can hide the whole roof group, frame included.
    pnlRoofType = roof;
    cmbRoofType = Combo("cmbRoofType", roof);
    (new QVBoxLayout(roof))->addWidget(cmbRoofType);
    right->addWidget(roof);
    // Pointers to the two member arrays let one loop fill both groups.
    const std::pair<const char*, std::array<QRadioButton*, 4>*> groups[] = {{"部材割付基準", &rdoTaly},
                                                                             {"継手自動基準", &rdoTugi}};
    const char* prefixes[] = {"rdoTaly", "rdoTugi"};
    const char* suffixes[] = {"LB", "RB", "LT", "RT"};
    for (int g = 0; g < 2; ++g) {
        // Radio buttons exclude each other among siblings, so each set needs its own box as
        // parent; under one parent the eight would form a single choice.
        auto* box = new QGroupBox(ToQString(groups[g].first), page);
        auto* grid = new QGridLayout(box);
        for (int k = 0; k < 4; ++k) {
            auto* r = new QRadioButton(ToQString(kCorners[k]), box);
            r->setObjectName(QString::fromLatin1(prefixes[g]) + QString::fromLatin1(suffixes[k]));
            (*groups[g].second)[static_cast<size_t>(k)] = r;
            // Places the buttons like the corners themselves: k = 2 (top left) goes to row 0,
            // column 0, and k = 1 (bottom right) to row 1, column 1.
            grid->addWidget(r, k < 2 ? 1 : 0, k % 2);
            // One choice emits toggled from the button going off as well as the one going on, so
            // Apply may run twice. The handler is empty, so the second run just repeats the same
            // refresh.
            connect(r, &QRadioButton::toggled, this, [this](bool) { Apply([] {}); });
        }
        right->addWidget(box);
    }
    auto* calc = new QGroupBox(QStringLiteral("構造計算"), page);
    cmbKeisan_KeisanRute = Combo("cmbKeisan_KeisanRute", calc);
    (new QVBoxLayout(calc))->addWidget(cmbKeisan_KeisanRute);
    right->addWidget(calc);
    right->addStretch();
    layout->addLayout(right);
    layout->addStretch(1);  // spare width beside the page, not in its edits

    // Connected after setRange, which raises the spin box's initial 0 to 1 and would emit
    // valueChanged. Apply at that moment would read controls that had not been created yet.
    connect(spnFloor, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int n) { Apply([this, n] { Model.SetFloorText(std::to_string(n)); }); });
    // This policy is also the switch for the minimum width in FillCombo; the preset combo above
    // the tabs is not covered and may shrink.
    for (QComboBox* box : page->findChildren<QComboBox*>()) box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(cmbShikuchi, qOverload<int>(&QComboBox::activated), this, [this](int) { Apply([] {}); });
    // The route decides which calculation controls apply, so the model recomputes them from the
    // storey count and the following Push shows the result, including whether the calculation tab
    // is visible.
    connect(cmbKeisan_KeisanRute, qOverload<int>(&QComboBox::activated), this,
            [this](int) { Apply([this] { Model.Calc.UpdateCalcControls(Model.spnFloor, Model.Showing); }); });
    return page;
}

// Creates the calculation controls and records in fShownWithAny which labels, boxes and columns
// depend on which members. Entries must be added from the inside outwards, because Push walks the
// list once and an outer entry tests the state its inner boxes have just been given.
QWidget* TPF105::BuildCalcPage() {
    auto* page = new QWidget(pgcMain);
    page->setObjectName(QStringLiteral("tabKeisan"));
    auto* columns = new QHBoxLayout(page);
    // A column of group boxes; a column whose members are all hidden
    // (the load groups under 壁量計算) gives its room to the others.
    auto column = [&](std::vector<QWidget*> Members) {
        auto* w = new QWidget(page);
        auto* v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        for (QWidget* m : Members) v->addWidget(m);
        v->addStretch();
        columns->addWidget(w, 0, Qt::AlignTop);
        // Added after the entries of the boxes it holds, so their visibility is settled before the
        // column's own is decided.
        fShownWithAny.push_back({w, std::move(Members)});
        return w;
    };

    // The code combos in their groups: a row per building part, a second
    // column for the second of a pair (始/終, ①/②). The wall boards' long
    // master names put ② under ①, so the page fits a screen's width.
    const auto& combos = CalcCodeCombos();
    const auto stacked = [](std::string_view Group) { return Group == "構面"; };
    std::map<std::string, QGroupBox*> groups;
    std::vector<QGroupBox*> groupOrder;
    // (group, row) -> grid row and the entry of its label in fShownWithAny.
    std::map<std::pair<std::string, std::string>, std::pair<int, size_t>> rows;
    for (const TCalcCodeCombo& c : combos) {
        // A new map entry starts as null, which marks the group's first combo. The reference stays
        // valid because std::map does not move its elements.
        QGroupBox*& box = groups[c.Group];
        if (!box) {
            box = new QGroupBox(ToQString(c.Group), page);
            auto* grid = new QGridLayout(box);
            grid->setColumnStretch(2, 1);
            if (!stacked(c.Group)) grid->setColumnStretch(1, 1);
            // Column headings are needed only if some row has a second combo. Combos with an empty
            // Row are left out, since their Slot is a joint index and not a column.
            bool pairs = false;
            for (const TCalcCodeCombo& d : combos)
                pairs = pairs || (std::string_view(d.Group) == c.Group && d.Slot == 1 && *d.Row != 0);
            if (pairs && !stacked(c.Group)) {
                const bool finish = std::string_view(c.Group) == "仕上荷重";
                grid->addWidget(new QLabel(finish ? QStringLiteral("始") : QStringLiteral("①"), box), 0, 1,
                                Qt::AlignHCenter);
                grid->addWidget(new QLabel(finish ? QStringLiteral("終") : QStringLiteral("②"), box), 0, 2,
                                Qt::AlignHCenter);
            }
            groupOrder.push_back(box);
        }
        auto* grid = static_cast<QGridLayout*>(box->layout());
        QComboBox* combo = Combo(c.Name, box);
        combo->setToolTip(ToQString(c.Caption));
        // cmbCodes keeps the order of CalcCodeCombos. Push and Pull match entry i with
        // Model.Calc.CodeCombos[i], so the two sequences must stay in step.
        cmbCodes.push_back(combo);
        // The four hardware combos each have a row and a label of their own.
        const bool hardware = *c.Row == 0;
        // Combos with the same Group and Row get the same key and so share a row. A hardware combo
        // has no Row text and uses its own name, which gives it a separate row.
        const auto key = std::make_pair(std::string(c.Group), std::string(hardware ? c.Name : c.Row));
        auto it = rows.find(key);
        if (it == rows.end()) {
            // Row 0 is kept for the ①/② or 始/終 headings. In a stacked group a pair at row 1 also
            // fills row 2, so the next label goes to row 3; this works only while the two combos
            // of a pair are listed one after the other.
            const int row = std::max(grid->rowCount(), 1);
            auto* label = new QLabel(hardware ? QString() : ToQString(c.Row), box);
            grid->addWidget(label, row, 0);
            // The text stays empty here and comes from the model's JointLabels in Push, under the
            // same index.
            if (hardware) lblJoints[static_cast<size_t>(c.Slot)] = label;
            fShownWithAny.push_back({label, {}});
            // The entry is remembered by index, because later push_back calls may move the
            // vector's contents and would leave a pointer or reference dangling.
            it = rows.emplace(key, std::make_pair(row, fShownWithAny.size() - 1)).first;
        }
        const int row = it->second.first;
        if (stacked(c.Group) && !hardware) {
            // Column 1 marks the two of a pair, each shown with its combo.
            grid->addWidget(combo, row + c.Slot, 2);
            if (c.Slot == 1) {
                // Relies on the Slot 0 combo having been placed already: in CalcCodeCombos it must
                // come before its Slot 1 partner, or there is no item at this position to take.
                QWidget* first = grid->itemAtPosition(row, 2)->widget();
                const std::tuple<int, QString, QWidget*> marks[] = {{row, QStringLiteral("①"), first},
                                                                     {row + 1, QStringLiteral("②"), combo}};
                for (const auto& [r, mark, member] : marks) {
                    auto* label = new QLabel(mark, box);
                    grid->addWidget(label, r, 1);
                    fShownWithAny.push_back({label, {member}});
                }
            }
        } else {
            // Slot 0 goes to column 1 and Slot 1 to column 2. A hardware combo stays in column 1
            // whatever its Slot, which there means the joint's index.
            grid->addWidget(combo, row, hardware ? 1 : 1 + c.Slot);
        }
        // The row's label thus stays visible as long as either combo of the row does.
        fShownWithAny[it->second.second].second.push_back(combo);
    }
    // Each group box shows while any of its combos does.
    for (QGroupBox* box : groupOrder) {
        std::vector<QWidget*> members;
        for (QComboBox* combo : cmbCodes)
            if (combo->parentWidget() == box) members.push_back(combo);
        fShownWithAny.push_back({box, members});
    }

    // Columns 0 to 3 hold text and column 4 a check box. Edits in the table trigger nothing by
    // themselves; the cells are read at the next Pull.
    AdvKeisan_Loss = new QTableWidget(3, 5, page);
    AdvKeisan_Loss->setObjectName(QStringLiteral("AdvKeisan_Loss"));
    AdvKeisan_Loss->setHorizontalHeaderLabels({QStringLiteral("上面(%)"), QStringLiteral("下面(%)"),
                                               QStringLiteral("側面(%)"), QStringLiteral("Max(%)"),
                                               QStringLiteral("一律")});
    AdvKeisan_Loss->setVerticalHeaderLabels(
        {QStringLiteral("せん断計算"), QStringLiteral("曲げ計算"), QStringLiteral("たわみ計算")});
    for (int r = 0; r < 3; ++r) {
        // A new QTableWidget has no items, and Push and Pull use item() without a null test, so
        // each cell needs one from the start.
        for (int c = 0; c < 4; ++c) AdvKeisan_Loss->setItem(r, c, new QTableWidgetItem);
        auto* check = new QTableWidgetItem;
        // Without the editable flag the cell can be ticked but not typed into.
        check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        AdvKeisan_Loss->setItem(r, 4, check);
    }
    // The table takes its full size and the page around it scrolls, so it needs no scroll bars of
    // its own. The text cells are still empty when the columns are sized, so their widths come
    // from the headings.
    AdvKeisan_Loss->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AdvKeisan_Loss->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AdvKeisan_Loss->resizeColumnsToContents();
    AdvKeisan_Loss->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* loss = new QGroupBox(QStringLiteral("断面欠損率"), page);
    (new QVBoxLayout(loss))->addWidget(AdvKeisan_Loss);
    fShownWithAny.push_back({loss, {AdvKeisan_Loss}});

    // These names must match Group values in CalcCodeCombos exactly. operator[] adds a null box
    // for an unknown name, which the column would then take as a member.
    column({groups["荷重"], groups["仕上荷重"], groups["屋根葺材"], loss});
    column({groups["構面"], groups["貼高"], groups["継手・仕口"]});

    // The other values: a label beside each control, hidden with it.
    auto form = [&](const char* Title) {
        auto* box = new QGroupBox(ToQString(Title), page);
        return std::make_pair(box, new QGridLayout(box));
    };
    // Control must already have its group box as parent, since the label is created beside it.
    // Caption links the two, so that Show can hide both.
    auto place = [this](QGridLayout* Grid, QWidget* Control, const QString& CaptionText) {
        const int row = Grid->rowCount();
        auto* label = new QLabel(CaptionText, Control->parentWidget());
        Grid->addWidget(label, row, 0);
        Grid->addWidget(Control, row, 1);
        Caption(Control, label);
    };
    // A check box carries its own text, so it spans both columns and gets no linked label; Push
    // therefore calls setVisible on it directly. Box is the address of the member to fill.
    auto check = [](QGridLayout* Grid, QCheckBox** Box, const char* Name, const char* CaptionText) {
        *Box = new QCheckBox(ToQString(CaptionText), Grid->parentWidget());
        (*Box)->setObjectName(QString::fromLatin1(Name));
        Grid->addWidget(*Box, Grid->rowCount(), 0, 1, 2);
    };
    auto [site, siteGrid] = form("地震・風・地盤");
    auto [snow, snowGrid] = form("積雪");
    auto [other, otherGrid] = form("その他");
    auto [texts, textsGrid] = form("説明書");
    // These records carry the address of the member pointer, so one call creates the control,
    // stores it in the dialog and places it with its caption.
    struct NamedCombo {
        QComboBox** box;
        const char* name;
        const char* caption;
        QGridLayout* grid;
    };
    struct NamedEdit {
        QLineEdit** edit;
        const char* name;
        const char* caption;
        QGridLayout* grid;
    };
    auto combo = [&](const NamedCombo& n) {
        *n.box = Combo(n.name, n.grid->parentWidget());
        place(n.grid, *n.box, ToQString(n.caption));
    };
    auto edit = [&](const NamedEdit& e) {
        *e.edit = Edit(e.name, e.grid->parentWidget());
        place(e.grid, *e.edit, ToQString(e.caption));
    };
    combo({&cmbKeisan_ZishinZ, "cmbKeisan_ZishinZ", "地震地域係数Z", siteGrid});
    edit({&edtKeisan_SenDanCo, "edtKeisan_SenDanCo", "標準せん断力係数Co", siteGrid});
    combo({&cmbKeisan_FuuVo, "cmbKeisan_FuuVo", "基準風速Vo[m/s]", siteGrid});
    combo({&cmbKeisan_TihyoSodo, "cmbKeisan_TihyoSodo", "地表面粗度区分", siteGrid});
    combo({&cmbKeisan_ZibanSyu, "cmbKeisan_ZibanSyu", "地盤種別", siteGrid});
    edit({&edtKeisan_KyoTaife, "edtKeisan_KyoTaife", "許容地耐力 fe[N/㎡]", siteGrid});
    edit({&edtKeisan_HeiZizyu, "edtKeisan_HeiZizyu", "基礎平均自重[N/m3]", siteGrid});
    combo({&cmbKeisan_RoofType, "cmbKeisan_RoofType", "屋根仕様", siteGrid});
    combo({&cmbKeisan_TouKyuSin, "cmbKeisan_TouKyuSin", "耐震等級", siteGrid});
    combo({&cmbKeisan_TouKyuFuu, "cmbKeisan_TouKyuFuu", "耐風等級", siteGrid});
    edit({&edtKeisan_SekiSetu, "edtKeisan_SekiSetu", "積雪量(cm)", snowGrid});
    check(snowGrid, &chkKeisan_TaSetu, "chkKeisan_TaSetu", "多雪地域");
    edit({&edtKeisan_SekiJyu, "edtKeisan_SekiJyu", "積雪重量(N/cm/㎡)", snowGrid});
    check(snowGrid, &chkKeisan_YukiStop, "chkKeisan_YukiStop", "雪止め");
    combo({&cmbKeisan_TouKyuSnow, "cmbKeisan_TouKyuSnow", "積雪等級", snowGrid});
    check(otherGrid, &chkKeisan_RC, "chkKeisan_RC", "１階ＲＣ混構造");
    edit({&edtKeisan_RC, "edtKeisan_RC", "ＲＣ部の重量[N]", otherGrid});
    edit({&edtKeisan_IntoLossTop, "edtKeisan_IntoLossTop", "めり込み欠損率(上側)％", otherGrid});
    edit({&edtKeisan_IntoLossBtm, "edtKeisan_IntoLossBtm", "めり込み欠損率(下側)％", otherGrid});
    edit({&edtKeisan_AveBeamH2, "edtKeisan_AveBeamH2", "２階平均梁背[㎜]", otherGrid});
    edit({&edtKeisan_AveBeamHR, "edtKeisan_AveBeamHR", "Ｒ階平均梁背[㎜]", otherGrid});
    edit({&edtKeisan_AveBeamW2, "edtKeisan_AveBeamW2", "２階平均梁幅[㎜]", otherGrid});
    edit({&edtKeisan_AveBeamWR, "edtKeisan_AveBeamWR", "Ｒ階平均梁幅[㎜]", otherGrid});
    check(otherGrid, &chkKeisan_DocNo, "chkKeisan_DocNo", "計算書No.手入力");
    edit({&edtKeisan_DocNo, "edtKeisan_DocNo", "計算書No.", otherGrid});
    // Index k ties together the name here, the caption in cCalcStatementFolders and the model's
    // Statements entry; reordering one means reordering the others.
    const char* statementNames[4] = {"cmbKeisan_KouzouJyou", "cmbKeisan_KouzouHousin", "cmbKeisan_KisoJibanManual",
                                     "cmbKeisan_TokuteiGyousei"};
    for (size_t k = 0; k < 4; ++k) {
        cmbStatements[k] = Combo(statementNames[k], texts);
        place(textsGrid, cmbStatements[k], ToQString(cCalcStatementFolders[k]));
    }
    // Whole numbers only: unlike the height edits, these two refuse a decimal point.
    for (QLineEdit* e : {edtKeisan_SekiSetu, edtKeisan_SekiJyu})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    // Labels are skipped because they follow their controls; counting them could keep an otherwise
    // empty box on screen. Call this after the box is filled, since it lists the children present
    // at that moment.
    auto members = [](QWidget* Box) {
        std::vector<QWidget*> m;
        for (QWidget* w : Box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QLabel*>(w)) m.push_back(w);
        return m;
    };
    for (QGroupBox* box : {site, snow, other, texts}) fShownWithAny.push_back({box, members(box)});
    column({site, snow, other, texts});
    columns->addStretch();

    for (QComboBox* box : page->findChildren<QComboBox*>()) box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (QComboBox* box : cmbCodes)
        connect(box, qOverload<int>(&QComboBox::activated), this, [this](int) { Apply([] {}); });
    // A changed earthquake or wind grade lets the model adjust dependent values for the current
    // storey count before they are shown.
    for (QComboBox* box : {cmbKeisan_TouKyuSin, cmbKeisan_TouKyuFuu})
        connect(box, qOverload<int>(&QComboBox::activated), this,
                [this](int) { Apply([this] { Model.Calc.GradeChanged(Model.spnFloor); }); });
    // clicked reports user clicks and not setChecked, so Push can set the box without running the
    // handler.
    connect(chkKeisan_RC, &QCheckBox::clicked, this,
            [this] { Apply([this] { Model.Calc.UpdateCalcControls(Model.spnFloor, Model.Showing); }); });
    connect(chkKeisan_TaSetu, &QCheckBox::clicked, this,
            [this](bool on) { Apply([this, on] { Model.Calc.HeavySnowClick(on); }); });
    connect(chkKeisan_DocNo, &QCheckBox::clicked, this,
            [this](bool on) { Apply([this, on] { Model.Calc.DocNoClick(on); }); });
    // editingFinished comes when the focus leaves. Enter gets there as well, because eventFilter
    // turns it into a move to the next control.
    connect(edtKeisan_SekiSetu, &QLineEdit::editingFinished, this,
            [this] { Apply([this] { Model.Calc.SnowDepthExit(); }); });
    return page;
}

// Hides or shows a control with its linked label. A control without an entry in fCaptions, such as
// a code combo, is simply switched alone; its row label is handled through fShownWithAny.
void TPF105::Show(QWidget* Control, bool Visible) {
    Control->setVisible(Visible);
    auto it = fCaptions.find(Control);
    if (it != fCaptions.end()) it->second->setVisible(Visible);
}

// Loads the model and shows it without entering the modal loop, so the dialog can be set up
// separately from running it.
void TPF105::Prepare(bool IsNew, int Mode, const std::string& ProjectName) {
    Model.Begin(IsNew, Mode, ProjectName);
    Push();
}

int TPF105::Execute(bool IsNew, int Mode, const std::string& ProjectName) {
    Prepare(IsNew, Mode, ProjectName);
    // 1 stands for confirmed and 2 for every other way of closing, such as the cancel button or
    // Escape.
    return exec() == QDialog::Accepted ? 1 : 2;
}

// Does not use Apply, because it needs the model's answer. Pull brings in text still waiting in
// the edits, and Push runs before the answer is acted on, so that after a refusal the controls
// already show the model's current state.
bool TPF105::OkClick() {
    Pull();
    const bool ok = Model.Ok();
    Push();
    if (ok) {
        accept();
    } else if (!Model.MissingControl.empty()) {
        // Show the control the refusal named.
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(Model.MissingControl.c_str()))) {
            // The tab has to be switched before scrolling and focusing: the scroll area is taken
            // from the current tab, and a control on a hidden page cannot receive the focus.
            for (int t = 0; t < pgcMain->count(); ++t)
                if (pgcMain->widget(t)->isAncestorOf(w)) pgcMain->setCurrentIndex(t);
            if (auto* area = qobject_cast<QScrollArea*>(pgcMain->currentWidget())) area->ensureWidgetVisible(w);
            w->setFocus(Qt::OtherFocusReason);
        }
    }
    return ok;
}

// Writes the whole model to the widgets. The order counts: values and single visibility first,
// then the labels, boxes and columns that depend on them, and the dialog's size last, when its
// contents are known.
void TPF105::Push() {
    // Blockers cover a single widget at a time, while a change can make another one emit or move
    // the focus. The flag covers the entire method, so such side effects end at the first line of
    // Apply.
    fPushing = true;
    TBuildingInfoDialogModel& m = Model;
    FillCombo(cmbEnvMstr, m.cmbEnvMstr);
    FillCombo(cmbModule, m.cmbModule);
    {
        // Must follow FillCombo: setting the index of an editable combo replaces the edit's text,
        // so a typed value that is not in the list would be lost.
        const QSignalBlocker block(cmbModule);
        cmbModule->setEditText(ToQString(m.cmbModule.EditText));
    }
    {
        // The blocker keeps setValue from reporting a change of storey count. The spin box limits
        // the value to its range, 1 to cMaxFloorCount.
        const QSignalBlocker block(spnFloor);
        spnFloor->setValue(m.spnFloor);
        spnFloor->setEnabled(m.edtFloor.Enabled);
    }
    for (size_t i = 1; i <= 6; ++i) {
        PushEdit(edtBL[i], m.edtBL[i]);
        edtBL[i]->setVisible(m.edtBL[i].Visible);
        lblBL[i]->setText(ToQString(m.lblBL[i]));
        lblBL[i]->setVisible(m.edtBL[i].Visible);  // the rows close up
        lblBLBase[i]->setVisible(m.edtBL[i].Visible);
    }
    for (size_t i = 1; i <= 5; ++i) {
        PushEdit(edtFL[i], m.edtFL[i]);
        PushEdit(edtCL[i], m.edtCL[i]);
        for (QWidget* w : {static_cast<QWidget*>(edtFL[i]), static_cast<QWidget*>(lblFL[i]),
                           static_cast<QWidget*>(lblFLBase[i])})
            w->setVisible(m.edtFL[i].Visible);
        for (QWidget* w : {static_cast<QWidget*>(edtCL[i]), static_cast<QWidget*>(lblCL[i]),
                           static_cast<QWidget*>(lblCLBase[i])})
            w->setVisible(m.edtCL[i].Visible);
        img[i]->setVisible(m.imgVisible[i]);
    }
    FillCombo(cmbShikuchi, m.cmbShikuchi);
    FillCombo(cmbRoofType, m.cmbRoofType);
    pnlRoofType->setVisible(m.RoofPanelVisible);
    for (int k = 0; k < 4; ++k) {
        // Going from corner 0 to 2, checking button 2 makes Qt uncheck button 0, whose blocker
        // ended with its own pass. That toggled signal does get out, and fPushing is what stops
        // it.
        const QSignalBlocker a(rdoTaly[static_cast<size_t>(k)]), b(rdoTugi[static_cast<size_t>(k)]);
        rdoTaly[static_cast<size_t>(k)]->setChecked(m.LayoutRadio == k);
        rdoTugi[static_cast<size_t>(k)]->setChecked(m.JointBaseRadio == k);
    }
    btnOk->setEnabled(m.OkEnabled);

    TCalcPageModel& c = m.Calc;
    FillCombo(cmbKeisan_KeisanRute, c.KeisanRute);
    pgcMain->setTabVisible(1, c.PageVisible);
    for (size_t i = 0; i < cmbCodes.size(); ++i) {
        FillCombo(cmbCodes[i], c.CodeCombos[i]);
        Show(cmbCodes[i], c.CodeCombos[i].Visible);
    }
    const std::pair<QComboBox*, TComboValues*> combos[] = {
        {cmbKeisan_ZishinZ, &c.ZishinZ},     {cmbKeisan_FuuVo, &c.FuuVo},         {cmbKeisan_TihyoSodo, &c.TihyoSodo},
        {cmbKeisan_ZibanSyu, &c.ZibanSyu},   {cmbKeisan_RoofType, &c.RoofType},   {cmbKeisan_TouKyuSin, &c.TouKyuSin},
        {cmbKeisan_TouKyuFuu, &c.TouKyuFuu}, {cmbKeisan_TouKyuSnow, &c.TouKyuSnow}};
    for (const auto& [box, v] : combos) {
        FillCombo(box, *v);
        Show(box, v->Visible);
    }
    // Two unrelated sets of four share this loop: for the statements k is the combo's index, for
    // the joint labels it is the Slot given in CalcCodeCombos.
    for (size_t k = 0; k < 4; ++k) {
        FillCombo(cmbStatements[k], c.Statements[k]);
        Show(cmbStatements[k], c.Statements[k].Visible);
        lblJoints[k]->setText(ToQString(c.JointLabels[k]));
    }
    // Pull holds the same pairs. An edit listed only here would lose its typed text at the next
    // Apply, because the old model value would be written over it.
    const std::pair<QLineEdit*, TEditValues*> edits[] = {
        {edtKeisan_SekiSetu, &c.SekiSetu},       {edtKeisan_SekiJyu, &c.SekiJyu},
        {edtKeisan_SenDanCo, &c.SenDanCo},       {edtKeisan_KyoTaife, &c.KyoTaife},
        {edtKeisan_HeiZizyu, &c.HeiZizyu},       {edtKeisan_RC, &c.RC},
        {edtKeisan_IntoLossTop, &c.IntoLossTop}, {edtKeisan_IntoLossBtm, &c.IntoLossBtm},
        {edtKeisan_AveBeamH2, &c.AveBeamH2},     {edtKeisan_AveBeamHR, &c.AveBeamHR},
        {edtKeisan_AveBeamW2, &c.AveBeamW2},     {edtKeisan_AveBeamWR, &c.AveBeamWR},
        {edtKeisan_DocNo, &c.DocNo}};
    for (const auto& [edit, v] : edits) {
        PushEdit(edit, *v);
        Show(edit, v->Visible);
    }
    const std::pair<QCheckBox*, TCheckValues*> checks[] = {{chkKeisan_TaSetu, &c.TaSetu},
                                                           {chkKeisan_YukiStop, &c.YukiStop},
                                                           {chkKeisan_RC, &c.ChkRC},
                                                           {chkKeisan_DocNo, &c.ChkDocNo}};
    for (const auto& [box, v] : checks) {
        PushCheck(box, *v);
        box->setVisible(v->Visible);
    }
    {
        const QSignalBlocker block(AdvKeisan_Loss);
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 4; ++k)
                AdvKeisan_Loss->item(r, k)->setText(ToQString(c.Loss[static_cast<size_t>(r)].Cells[static_cast<size_t>(k)]));
            AdvKeisan_Loss->item(r, 4)->setCheckState(c.Loss[static_cast<size_t>(r)].Uniform ? Qt::Checked : Qt::Unchecked);
        }
        AdvKeisan_Loss->setVisible(c.LossVisible);
    }
    // isHidden tells whether the widget itself was switched off; isVisible would also be false
    // while the dialog or its tab is not on screen, and everything would vanish. Members got their
    // own setVisible earlier, so their state is current. An entry with no members is hidden.
    for (const auto& [w, members] : fShownWithAny)
        w->setVisible(std::any_of(members.begin(), members.end(), [](const QWidget* m) { return !m->isHidden(); }));
    FitToScreen();
    // Cleared last, as hiding or disabling a focused control above may move the focus and reach
    // eventFilter.
    fPushing = false;
}

void TPF105::FitToScreen() {
    // Sized before it shows, so the pages show whole as far as the screen
    // allows; past that the pages scroll. Once up, the dialog keeps its size
    // and place whatever a choice on it shows: nothing moves under the
    // designer's pointer.
    if (isVisible()) return;
    // The screen limit applies to the wanted size: with 1920 x 1040 available, at most 1880 x 980
    // is asked for. Without a primary screen the size hint is used as it is.
    QSize want = sizeHint();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        want = want.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    // The dialog does not shrink below its present size, so repeated Push calls before it opens
    // can only enlarge it.
    want = want.expandedTo(size());
    if (want != size()) resize(want);
}

void TPF105::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Placed where it opens, inside the screen; it stays there.
    ClampFormToWorkArea(this);
}

// The reverse of Push, for user input alone: enabled state, visibility and captions are decided by
// the model and are not read back. Hidden controls are read too, so their values survive the round
// trip.
void TPF105::Pull() {
    TBuildingInfoDialogModel& m = Model;
    PullCombo(cmbEnvMstr, m.cmbEnvMstr);
    m.cmbModule.EditText = FromQString(cmbModule->currentText());
    // Takes the text of the edit and not the spin box's value, so the model sees exactly what has
    // been typed so far.
    m.edtFloor.Text = FromQString(edtFloor->text());
    for (size_t i = 1; i <= 6; ++i) m.edtBL[i].Text = FromQString(edtBL[i]->text());
    for (size_t i = 1; i <= 5; ++i) {
        m.edtFL[i].Text = FromQString(edtFL[i]->text());
        m.edtCL[i].Text = FromQString(edtCL[i]->text());
    }
    PullCombo(cmbShikuchi, m.cmbShikuchi);
    PullCombo(cmbRoofType, m.cmbRoofType);
    // -1 remains when no button of a group is checked. Counting down lets the lowest index win if
    // two were ever found checked.
    m.LayoutRadio = m.JointBaseRadio = -1;
    for (int k = 3; k >= 0; --k) {
        if (rdoTaly[static_cast<size_t>(k)]->isChecked()) m.LayoutRadio = k;
        if (rdoTugi[static_cast<size_t>(k)]->isChecked()) m.JointBaseRadio = k;
    }
    TCalcPageModel& c = m.Calc;
    PullCombo(cmbKeisan_KeisanRute, c.KeisanRute);
    for (size_t i = 0; i < cmbCodes.size(); ++i) PullCombo(cmbCodes[i], c.CodeCombos[i]);
    PullCombo(cmbKeisan_ZishinZ, c.ZishinZ);
    PullCombo(cmbKeisan_FuuVo, c.FuuVo);
    PullCombo(cmbKeisan_TihyoSodo, c.TihyoSodo);
    PullCombo(cmbKeisan_ZibanSyu, c.ZibanSyu);
    PullCombo(cmbKeisan_RoofType, c.RoofType);
    PullCombo(cmbKeisan_TouKyuSin, c.TouKyuSin);
    PullCombo(cmbKeisan_TouKyuFuu, c.TouKyuFuu);
    PullCombo(cmbKeisan_TouKyuSnow, c.TouKyuSnow);
    for (size_t k = 0; k < 4; ++k) PullCombo(cmbStatements[k], c.Statements[k]);
    // The same pairs as in Push; a new edit has to be added to both lists.
    const std::pair<QLineEdit*, TEditValues*> edits[] = {
        {edtKeisan_SekiSetu, &c.SekiSetu},       {edtKeisan_SekiJyu, &c.SekiJyu},
        {edtKeisan_SenDanCo, &c.SenDanCo},       {edtKeisan_KyoTaife, &c.KyoTaife},
        {edtKeisan_HeiZizyu, &c.HeiZizyu},       {edtKeisan_RC, &c.RC},
        {edtKeisan_IntoLossTop, &c.IntoLossTop}, {edtKeisan_IntoLossBtm, &c.IntoLossBtm},
        {edtKeisan_AveBeamH2, &c.AveBeamH2},     {edtKeisan_AveBeamHR, &c.AveBeamHR},
        {edtKeisan_AveBeamW2, &c.AveBeamW2},     {edtKeisan_AveBeamWR, &c.AveBeamWR},
        {edtKeisan_DocNo, &c.DocNo}};
    for (const auto& [edit, v] : edits) v->Text = FromQString(edit->text());
    c.TaSetu.Checked = chkKeisan_TaSetu->isChecked();
    c.YukiStop.Checked = chkKeisan_YukiStop->isChecked();
    c.ChkRC.Checked = chkKeisan_RC->isChecked();
    c.ChkDocNo.Checked = chkKeisan_DocNo->isChecked();
    // The cells go to the model as raw text, without any conversion or range check here.
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k)
            c.Loss[static_cast<size_t>(r)].Cells[static_cast<size_t>(k)] = FromQString(AdvKeisan_Loss->item(r, k)->text());
        c.Loss[static_cast<size_t>(r)].Uniform = AdvKeisan_Loss->item(r, 4)->checkState() == Qt::Checked;
    }
}

bool TPF105::eventFilter(QObject* Watched, QEvent* Event) {
    // The combo and its inner edit are both tested because either can be the object that receives
    // the focus event. The event is not consumed, so the widget still handles it afterwards; focus
    // changes caused by Push are dropped in Apply.
    if (Watched == cmbModule || Watched == cmbModule->lineEdit()) {
        if (Event->type() == QEvent::FocusIn) Apply([this] { Model.ModuleEnter(); });
        if (Event->type() == QEvent::FocusOut) Apply([this] { Model.ModuleExit(); });
    }
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        // Qt reports the main Enter key and the one on the numeric keypad as different keys.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto* w = qobject_cast<QWidget*>(Watched);
        // The storey count's keys reach the up-down, which holds the focus
        // for its own edit.
        if (enter && w && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || w == spnFloor)) {
            // Apply pulls first, so the handler finds the text just typed in Model.edtFloor.Text
            // and commits it before the focus moves on.
            if (w == edtFloor || w == spnFloor) Apply([this] { Model.SetFloorText(Model.edtFloor.Text); });
            // Enter acts like Tab. Leaving the control also triggers its focus-out work, such as
            // SnowDepthExit or ModuleExit. Returning true keeps the key from the control and from
            // QDialog's own Enter handling.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

// Opens the dialog for existing data, with Lock passed on as the mode. The dialog and its model
// are destroyed on return, so the caller learns only whether the input was confirmed.
bool ShowBuildingInfo(int Lock, const std::string& ProjectName, QWidget* Owner) {
    TPF105 dialog(Owner);
    return dialog.Execute(false, Lock, ProjectName) == 1;
}
