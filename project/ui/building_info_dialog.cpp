#include "project/ui/building_info_dialog.h"

#include <algorithm>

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
#include <QScrollArea>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/program_paths.h"
#include "platform/files.h"
#include "platform/ui/qt_text.h"
#include "project/building_presets.h"

namespace {

const char* const kCorners[4] = {"左下", "右下", "左上", "右上"};

void FillCombo(QComboBox* Box, const TComboValues& V) {
    const QSignalBlocker block(Box);
    bool same = Box->count() == static_cast<int>(V.Items.size());
    for (int i = 0; same && i < Box->count(); ++i)
        same = Box->itemText(i) == ToQString(V.Items[static_cast<size_t>(i)].first);
    if (!same) {
        Box->clear();
        for (const auto& [text, obj] : V.Items) Box->addItem(ToQString(text), QVariant(static_cast<int>(obj)));
    }
    Box->setCurrentIndex(V.Selected() ? V.ItemIndex : -1);
    Box->setEnabled(V.Enabled);
}

void PullCombo(const QComboBox* Box, TComboValues& V) {
    const int i = Box->currentIndex();
    V.ItemIndex = i >= 0 && i < static_cast<int>(V.Items.size()) ? i : -1;
}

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

QValidator* HeightValidator(QObject* Parent) {
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), Parent);
}

}  // namespace

template <class F>
void TPF105::Apply(F&& Handler) {
    if (fPushing) return;
    Pull();
    Handler();
    Push();
}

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
        auto* area = new QScrollArea(pgcMain);
        area->setWidget(Page);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        return area;
    };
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
    for (QPushButton* b : {btnOk, btnCan, btnEnvSav, btnEnvDel}) b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCan);
    root->addLayout(buttons);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize want = sizeHint();
        const QRect room = screen->availableGeometry();
        resize(std::min(want.width(), room.width() - 40), std::min(want.height(), room.height() - 60));
    }

    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btnCan, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmbEnvMstr, qOverload<int>(&QComboBox::activated), this, [this](int) { Apply([this] { PresetChosen(Model); }); });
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
        const std::string file = image + "建物" + std::string(i == 1 ? "１" : i == 2 ? "２" : i == 3 ? "３" : i == 4 ? "４" : "５") + "階.bmp";
        if (FileExists(file)) img[i]->setPixmap(QPixmap(ToQString(PathToUtf8(file))));
    }
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    Push();
}

QComboBox* TPF105::Combo(const char* Name, QWidget* Parent) {
    auto* box = new QComboBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    return box;
}

QLineEdit* TPF105::Edit(const char* Name, QWidget* Parent) {
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    return edit;
}

QWidget* TPF105::BuildFirstPage() {
    auto* page = new QWidget(pgcMain);
    page->setObjectName(QStringLiteral("tabBuild"));
    auto* layout = new QHBoxLayout(page);

    auto* heights = new QGridLayout;
    int row = 0;
    heights->addWidget(new QLabel(QStringLiteral("ﾓｼﾞｭｰﾙ[mm]"), page), row, 0);
    cmbModule = Combo("cmbModule", page);
    cmbModule->setEditable(true);
    cmbModule->setValidator(HeightValidator(cmbModule));
    heights->addWidget(cmbModule, row++, 1);
    heights->addWidget(new QLabel(QStringLiteral("建物階数"), page), row, 0);
    edtFloor = Edit("edtFloor", page);
    edtFloor->setValidator(HeightValidator(edtFloor));
    spnFloor = new QSpinBox(page);
    spnFloor->setObjectName(QStringLiteral("spnFloor"));
    spnFloor->setRange(1, cMaxFloorCount);
    auto* floorBox = new QHBoxLayout;
    floorBox->addWidget(edtFloor);
    floorBox->addWidget(spnFloor);
    heights->addLayout(floorBox, row++, 1);
    heights->addWidget(new QLabel(QStringLiteral("GL"), page), row, 0);
    heights->addWidget(new QLabel(QStringLiteral("階高"), page), row++, 1);
    for (size_t i = 1; i <= 6; ++i) {
        lblBL[i] = new QLabel(page);
        lblBL[i]->setObjectName(QStringLiteral("lblBL%1").arg(i));
        edtBL[i] = Edit(("edtBL" + std::to_string(i)).c_str(), page);
        edtBL[i]->setValidator(HeightValidator(edtBL[i]));
        heights->addWidget(lblBL[i], row, 0);
        heights->addWidget(edtBL[i], row++, 1);
    }
    for (size_t i = 1; i <= 5; ++i) {
        lblFL[i] = new QLabel(QStringLiteral("%1FL").arg(i), page);
        lblFL[i]->setObjectName(QStringLiteral("lblFL%1").arg(i));
        edtFL[i] = Edit(("edtFL" + std::to_string(i)).c_str(), page);
        lblCL[i] = new QLabel(QStringLiteral("%1階天井高").arg(i), page);
        lblCL[i]->setObjectName(QStringLiteral("lblCL%1").arg(i));
        edtCL[i] = Edit(("edtCL" + std::to_string(i)).c_str(), page);
        for (QLineEdit* e : {edtFL[i], edtCL[i]}) e->setValidator(HeightValidator(e));
        heights->addWidget(lblFL[i], row, 0);
        heights->addWidget(edtFL[i], row++, 1);
        heights->addWidget(lblCL[i], row, 0);
        heights->addWidget(edtCL[i], row++, 1);
    }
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
    pnlRoofType = roof;
    cmbRoofType = Combo("cmbRoofType", roof);
    (new QVBoxLayout(roof))->addWidget(cmbRoofType);
    right->addWidget(roof);
    const std::pair<const char*, std::array<QRadioButton*, 4>*> groups[] = {{"部材割付基準", &rdoTaly},
                                                                             {"継手自動基準", &rdoTugi}};
    const char* prefixes[] = {"rdoTaly", "rdoTugi"};
    const char* suffixes[] = {"LB", "RB", "LT", "RT"};
    for (int g = 0; g < 2; ++g) {
        auto* box = new QGroupBox(ToQString(groups[g].first), page);
        auto* grid = new QGridLayout(box);
        for (int k = 0; k < 4; ++k) {
            auto* r = new QRadioButton(ToQString(kCorners[k]), box);
            r->setObjectName(QString::fromLatin1(prefixes[g]) + QString::fromLatin1(suffixes[k]));
            (*groups[g].second)[static_cast<size_t>(k)] = r;
            grid->addWidget(r, k < 2 ? 1 : 0, k % 2);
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

    connect(spnFloor, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int n) { Apply([this, n] { Model.SetFloorText(std::to_string(n)); }); });
    connect(edtFloor, &QLineEdit::editingFinished, this,
            [this] { Apply([this] { Model.SetFloorText(Model.edtFloor.Text); }); });
    connect(cmbShikuchi, qOverload<int>(&QComboBox::activated), this, [this](int) { Apply([] {}); });
    connect(cmbKeisan_KeisanRute, qOverload<int>(&QComboBox::activated), this,
            [this](int) { Apply([this] { Model.Calc.UpdateCalcControls(Model.spnFloor, Model.Showing); }); });
    return page;
}

QWidget* TPF105::BuildCalcPage() {
    auto* page = new QWidget(pgcMain);
    page->setObjectName(QStringLiteral("tabKeisan"));
    auto* layout = new QGridLayout(page);
    int row = 0, col = 0;
    auto place = [&](QWidget* control, const QString& caption) {
        auto* label = new QLabel(caption, page);
        layout->addWidget(label, row, col);
        layout->addWidget(control, row, col + 1);
        Caption(control, label);
        if (++row > 24) row = 0, col += 2;
    };
    const auto& combos = CalcCodeCombos();
    for (const TCalcCodeCombo& c : combos) {
        QComboBox* box = Combo(c.Name, page);
        cmbCodes.push_back(box);
        place(box, QString::fromLatin1(c.Name).mid(10));
    }
    struct Named {
        QComboBox** box;
        const char* name;
        const char* caption;
    } named[] = {
        {&cmbKeisan_ZishinZ, "cmbKeisan_ZishinZ", "地震地域係数Z"},
        {&cmbKeisan_FuuVo, "cmbKeisan_FuuVo", "基準風速Vo[m/s]"},
        {&cmbKeisan_TihyoSodo, "cmbKeisan_TihyoSodo", "地表面粗度区分"},
        {&cmbKeisan_ZibanSyu, "cmbKeisan_ZibanSyu", "地盤種別"},
        {&cmbKeisan_RoofType, "cmbKeisan_RoofType", "屋根仕様"},
        {&cmbKeisan_TouKyuSin, "cmbKeisan_TouKyuSin", "耐震等級"},
        {&cmbKeisan_TouKyuFuu, "cmbKeisan_TouKyuFuu", "耐風等級"},
        {&cmbKeisan_TouKyuSnow, "cmbKeisan_TouKyuSnow", "積雪等級"},
    };
    for (const Named& n : named) {
        *n.box = Combo(n.name, page);
        place(*n.box, ToQString(n.caption));
    }
    const char* statementNames[4] = {"cmbKeisan_KouzouJyou", "cmbKeisan_KouzouHousin", "cmbKeisan_KisoJibanManual",
                                     "cmbKeisan_TokuteiGyousei"};
    for (size_t k = 0; k < 4; ++k) {
        cmbStatements[k] = Combo(statementNames[k], page);
        place(cmbStatements[k], ToQString(cCalcStatementFolders[k]));
    }
    struct NamedEdit {
        QLineEdit** edit;
        const char* name;
        const char* caption;
    } edits[] = {
        {&edtKeisan_SekiSetu, "edtKeisan_SekiSetu", "積雪量(cm)"},
        {&edtKeisan_SekiJyu, "edtKeisan_SekiJyu", "積雪重量(N/cm/㎡)"},
        {&edtKeisan_SenDanCo, "edtKeisan_SenDanCo", "標準せん断力係数Co"},
        {&edtKeisan_KyoTaife, "edtKeisan_KyoTaife", "許容地耐力 fe[N/㎡]"},
        {&edtKeisan_HeiZizyu, "edtKeisan_HeiZizyu", "基礎平均自重[N/m3]"},
        {&edtKeisan_RC, "edtKeisan_RC", "ＲＣ部の重量[N]"},
        {&edtKeisan_IntoLossTop, "edtKeisan_IntoLossTop", "めり込み欠損率(上側)％"},
        {&edtKeisan_IntoLossBtm, "edtKeisan_IntoLossBtm", "めり込み欠損率(下側)％"},
        {&edtKeisan_AveBeamH2, "edtKeisan_AveBeamH2", "２階平均梁背[㎜]"},
        {&edtKeisan_AveBeamHR, "edtKeisan_AveBeamHR", "Ｒ階平均梁背[㎜]"},
        {&edtKeisan_AveBeamW2, "edtKeisan_AveBeamW2", "２階平均梁幅[㎜]"},
        {&edtKeisan_AveBeamWR, "edtKeisan_AveBeamWR", "Ｒ階平均梁幅[㎜]"},
        {&edtKeisan_DocNo, "edtKeisan_DocNo", "計算書No."},
    };
    for (const NamedEdit& e : edits) {
        *e.edit = Edit(e.name, page);
        place(*e.edit, ToQString(e.caption));
    }
    for (QLineEdit* e : {edtKeisan_SekiSetu, edtKeisan_SekiJyu})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    struct NamedCheck {
        QCheckBox** box;
        const char* name;
        const char* caption;
    } checks[] = {
        {&chkKeisan_TaSetu, "chkKeisan_TaSetu", "多雪地域"},
        {&chkKeisan_YukiStop, "chkKeisan_YukiStop", "雪止め"},
        {&chkKeisan_RC, "chkKeisan_RC", "１階ＲＣ混構造"},
        {&chkKeisan_DocNo, "chkKeisan_DocNo", "計算書No.手入力"},
    };
    for (const NamedCheck& c : checks) {
        *c.box = new QCheckBox(ToQString(c.caption), page);
        (*c.box)->setObjectName(QString::fromLatin1(c.name));
        layout->addWidget(*c.box, row, col, 1, 2);
        if (++row > 24) row = 0, col += 2;
    }
    AdvKeisan_Loss = new QTableWidget(3, 5, page);
    AdvKeisan_Loss->setObjectName(QStringLiteral("AdvKeisan_Loss"));
    AdvKeisan_Loss->setHorizontalHeaderLabels({QStringLiteral("上面(%)"), QStringLiteral("下面(%)"),
                                               QStringLiteral("側面(%)"), QStringLiteral("Max(%)"),
                                               QStringLiteral("一律")});
    AdvKeisan_Loss->setVerticalHeaderLabels(
        {QStringLiteral("せん断計算"), QStringLiteral("曲げ計算"), QStringLiteral("たわみ計算")});
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) AdvKeisan_Loss->setItem(r, c, new QTableWidgetItem);
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        AdvKeisan_Loss->setItem(r, 4, check);
    }
    layout->addWidget(AdvKeisan_Loss, 25, 0, 1, col + 2);
    for (size_t j = 0; j < 4; ++j) {
        lblJoints[j] = fCaptions[cmbCodes[cmbCodes.size() - 4 + j]];
    }

    for (QComboBox* box : cmbCodes)
        connect(box, qOverload<int>(&QComboBox::activated), this, [this](int) { Apply([] {}); });
    for (QComboBox* box : {cmbKeisan_TouKyuSin, cmbKeisan_TouKyuFuu})
        connect(box, qOverload<int>(&QComboBox::activated), this,
                [this](int) { Apply([this] { Model.Calc.GradeChanged(Model.spnFloor); }); });
    connect(chkKeisan_RC, &QCheckBox::clicked, this,
            [this] { Apply([this] { Model.Calc.UpdateCalcControls(Model.spnFloor, Model.Showing); }); });
    connect(chkKeisan_TaSetu, &QCheckBox::clicked, this,
            [this](bool on) { Apply([this, on] { Model.Calc.HeavySnowClick(on); }); });
    connect(chkKeisan_DocNo, &QCheckBox::clicked, this,
            [this](bool on) { Apply([this, on] { Model.Calc.DocNoClick(on); }); });
    connect(edtKeisan_SekiSetu, &QLineEdit::editingFinished, this,
            [this] { Apply([this] { Model.Calc.SnowDepthExit(); }); });
    return page;
}

void TPF105::Show(QWidget* Control, bool Visible) {
    Control->setVisible(Visible);
    auto it = fCaptions.find(Control);
    if (it != fCaptions.end()) it->second->setVisible(Visible);
}

void TPF105::Prepare(bool IsNew, int Mode, const std::string& ProjectName) {
    Model.Begin(IsNew, Mode, ProjectName);
    Push();
}

int TPF105::Execute(bool IsNew, int Mode, const std::string& ProjectName) {
    Prepare(IsNew, Mode, ProjectName);
    return exec() == QDialog::Accepted ? 1 : 2;
}

bool TPF105::OkClick() {
    Pull();
    const bool ok = Model.Ok();
    Push();
    if (ok) accept();
    return ok;
}

void TPF105::Push() {
    fPushing = true;
    TBuildingInfoDialogModel& m = Model;
    FillCombo(cmbEnvMstr, m.cmbEnvMstr);
    FillCombo(cmbModule, m.cmbModule);
    {
        const QSignalBlocker block(cmbModule);
        cmbModule->setEditText(ToQString(m.cmbModule.EditText));
    }
    PushEdit(edtFloor, m.edtFloor);
    {
        const QSignalBlocker block(spnFloor);
        spnFloor->setValue(m.spnFloor);
        spnFloor->setEnabled(m.edtFloor.Enabled);
    }
    for (size_t i = 1; i <= 6; ++i) {
        PushEdit(edtBL[i], m.edtBL[i]);
        edtBL[i]->setVisible(m.edtBL[i].Visible);
        lblBL[i]->setText(ToQString(m.lblBL[i]));
    }
    for (size_t i = 1; i <= 5; ++i) {
        PushEdit(edtFL[i], m.edtFL[i]);
        PushEdit(edtCL[i], m.edtCL[i]);
        for (QWidget* w : {static_cast<QWidget*>(edtFL[i]), static_cast<QWidget*>(lblFL[i])})
            w->setVisible(m.edtFL[i].Visible);
        for (QWidget* w : {static_cast<QWidget*>(edtCL[i]), static_cast<QWidget*>(lblCL[i])})
            w->setVisible(m.edtCL[i].Visible);
        img[i]->setVisible(m.imgVisible[i]);
    }
    FillCombo(cmbShikuchi, m.cmbShikuchi);
    FillCombo(cmbRoofType, m.cmbRoofType);
    pnlRoofType->setVisible(m.RoofPanelVisible);
    for (int k = 0; k < 4; ++k) {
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
    for (size_t k = 0; k < 4; ++k) {
        FillCombo(cmbStatements[k], c.Statements[k]);
        Show(cmbStatements[k], c.Statements[k].Visible);
        lblJoints[k]->setText(ToQString(c.JointLabels[k]));
    }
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
    fPushing = false;
}

void TPF105::Pull() {
    TBuildingInfoDialogModel& m = Model;
    PullCombo(cmbEnvMstr, m.cmbEnvMstr);
    m.cmbModule.EditText = FromQString(cmbModule->currentText());
    m.edtFloor.Text = FromQString(edtFloor->text());
    for (size_t i = 1; i <= 6; ++i) m.edtBL[i].Text = FromQString(edtBL[i]->text());
    for (size_t i = 1; i <= 5; ++i) {
        m.edtFL[i].Text = FromQString(edtFL[i]->text());
        m.edtCL[i].Text = FromQString(edtCL[i]->text());
    }
    PullCombo(cmbShikuchi, m.cmbShikuchi);
    PullCombo(cmbRoofType, m.cmbRoofType);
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
    for (int r = 0; r < 3; ++r) {
        for (int k = 0; k < 4; ++k)
            c.Loss[static_cast<size_t>(r)].Cells[static_cast<size_t>(k)] = FromQString(AdvKeisan_Loss->item(r, k)->text());
        c.Loss[static_cast<size_t>(r)].Uniform = AdvKeisan_Loss->item(r, 4)->checkState() == Qt::Checked;
    }
}

bool TPF105::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == cmbModule || Watched == cmbModule->lineEdit()) {
        if (Event->type() == QEvent::FocusIn) Apply([this] { Model.ModuleEnter(); });
        if (Event->type() == QEvent::FocusOut) Apply([this] { Model.ModuleExit(); });
    }
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        auto* w = qobject_cast<QWidget*>(Watched);
        if (enter && w && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                           qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
            if (w == edtFloor) Apply([this] { Model.SetFloorText(Model.edtFloor.Text); });
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}
