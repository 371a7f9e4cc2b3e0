/*
 * Builds the joint settings dialog, whose fields are bound to section and key pairs in fValues.
 * The field builders each connect a handler that writes user edits into fValues and add a
 * refresher to fRefreshers that copies the value back to the widget. Loading a project file or
 * picking, registering or deleting a joint master changes fValues first, and Refresh then runs the
 * refreshers with fRefreshing set so that showing a value does not store it again. The rule grids
 * work the same way but write straight into the rule records. Pages must be built before FormShow
 * runs, because the refreshers come from building them. The two Execute functions at the end run
 * the dialog modally and report whether it was accepted.
 */
#include "joints/ui/joint_settings_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"
#include "platform/sysutils.h"
#include "core/settings/nc_kinds.h"

namespace {

// Section names handed to fValues together with a key. They also form the first half of each
// field's object name, as in "その他|間柱クリア".
const char* const cEnv = "仕口環境";
const char* const cClear = "ｸﾘｱﾗﾝｽ";
const char* const cOther = "その他";

// The values double as tab indexes, so their order is the tab order. cPageCount has to stay last,
// because it bounds the build loop and sizes the caption array.
enum TPage { pgNames, pgJoint1, pgJoint2, pgJoint3, pgJoint4, pgJoint5, pgAuto1, pgAuto2, pgAuto3, pgAuto4,
             pgMetal1, pgMetal2, pgAxial, pgRoof, pgBoard, pgClear, pgOutput, pgOther, cPageCount };

// Indexed by TPage, so a page added to the enum needs its caption at the same position here.
const std::array<const char*, cPageCount> cPageCaptions = {
    "名称", "仕口Ⅰ", "仕口Ⅱ", "仕口Ⅲ", "仕口Ⅳ", "仕口Ⅴ", "自動配置Ⅰ", "自動配置Ⅱ", "自動配置Ⅲ",
    "自動配置Ⅳ", "金物設定①", "金物設定②", "軸材", "羽柄材", "面材", "ｸﾘｱﾗﾝｽ", "出力設定", "その他"};

// The box starts without a parent. The layout it is added to hands it to its page, which then owns
// and deletes it.
QGroupBox* Group(const QString& Title) {
    auto* g = new QGroupBox(Title);
    return g;
}

}  // namespace

// The order of steps matters: build the pages, connect the bar, load the list of masters, install
// the event filter on the finished fields, and last call FormShow, which fills everything in.
TKF002::TKF002(QWidget* Owner, TJointSettingsContext Context, std::string ProjectFile, std::string EnvFolder)
    : QDialog(Owner), fValues(std::move(Context)), fProjectFile(std::move(ProjectFile)),
      fEnvFolder(std::move(EnvFolder)) {
    setObjectName(QStringLiteral("KF002"));
    setWindowTitle(ToQString(GetProductName()) + QStringLiteral(" 仕口設定"));
    resize(885, 585);
    auto* top = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("PageControl1"));
    // Context has been moved into fValues by now, so the settings are read back from there and not
    // from the parameter.
    const TJointSettingsContext& c = fValues.Context();
    // bare: a hardware maker type; the maker settings number their makers without names
    const bool rules = c.Maker.Kind != 9;
    // Each page gets a tab even when it is not shown, so that a tab's index stays equal to its
    // TPage value. Skipping a hidden page would shift the later tabs and break setTabVisible here
    // and the page choice in FormShow.
    for (int p = 0; p < cPageCount; ++p) {
        QWidget* page = nullptr;
        bool shown = false;
        switch (p) {
            case pgJoint1: page = BuildJoint1(), shown = true; break;
            // The rule pages are built even when their tabs stay hidden, so RuleGrids and the rule
            // refreshers are filled in either case. The clearance and other pages below are built
            // only when shown.
            case pgAuto1: page = BuildRules({1, 2}), shown = rules; break;
            case pgAuto2: page = BuildRules({3, 4}), shown = rules; break;
            case pgAuto3: page = BuildRules({5}), shown = rules; break;
            case pgAuto4: page = BuildRules({6, 7}), shown = rules; break;
            case pgClear:
                shown = c.NcKind == kNcShinx;
                page = shown ? BuildClearance() : Hidden();
                break;
            case pgOther:
                shown = c.NcKind == kNcHundegger || c.NcKind == kNcHundeggerDaitec;
                page = shown ? BuildOther() : Hidden();
                break;
            default: page = Hidden(); break;
        }
        Pages->addTab(page, ToQString(cPageCaptions[static_cast<size_t>(p)]));
        Pages->setTabVisible(p, shown);
    }
    top->addWidget(Pages, 1);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("仕口マスタ")));
    cmbEnvMstr = new QComboBox(this);
    cmbEnvMstr->setObjectName(QStringLiteral("cmbEnvMstr"));
    cmbEnvMstr->setMinimumWidth(200);
    bar->addWidget(cmbEnvMstr);
    btnEnvSav = new QPushButton(QStringLiteral("登録..."), this);
    btnEnvSav->setObjectName(QStringLiteral("btnEnvSav"));
    btnEnvDel = new QPushButton(QStringLiteral("削除"), this);
    btnEnvDel->setObjectName(QStringLiteral("btnEnvDel"));
    bar->addWidget(btnEnvSav);
    bar->addWidget(btnEnvDel);
    lblEnvHint = new QLabel(this);
    lblEnvHint->setObjectName(QStringLiteral("lblEnvHint"));
    lblEnvHint->hide();
    bar->addWidget(lblEnvHint);
    bar->addStretch();
    btnOk = new QPushButton(QStringLiteral("確定"), this);
    btnOk->setObjectName(QStringLiteral("Btnok"));
    btnCancel = new QPushButton(QStringLiteral("中止"), this);
    btnCancel->setObjectName(QStringLiteral("BtnCancel"));
    bar->addWidget(btnOk);
    bar->addWidget(btnCancel);
    top->addLayout(bar);

    connect(btnOk, &QPushButton::clicked, this, [this] { BtnokClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // activated fires only when the user chooses an entry. RefreshEnvList can therefore clear and
    // refill the list without setting off another PickEnv.
    connect(cmbEnvMstr, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { cmbEnvMstrClick(i); });
    connect(btnEnvSav, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(this, QStringLiteral("環境の登録"), QStringLiteral("作成した環境の名称"),
                                                   QLineEdit::Normal, ToQString(fValues.SelectedEnv()), &ok);
        // Cancelling the name prompt ends here without a sound, while confirming an empty name
        // goes on to btnEnvSavClick, which beeps.
        if (ok) btnEnvSavClick(FromQString(name));
    });
    connect(btnEnvDel, &QPushButton::clicked, this, [this] { btnEnvDelClick(); });

    fValues.LoadEnvList(fEnvFolder);
    // Without a project file there is nowhere to store the settings, so the dialog can be looked
    // through but not confirmed.
    btnOk->setEnabled(!fProjectFile.empty());
    // findChildren searches the pages at all depths, so the combos inside the rule grids are
    // included. It sees only widgets that exist now: a field created later needs its own
    // installEventFilter call. The master combo lies outside Pages and is not covered.
    for (QWidget* w : Pages->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w))
            w->installEventFilter(this);
    FormShow();
}

// An empty page that only holds its place in the tab order.
QWidget* TKF002::Hidden() { return new QWidget; }

// Binds a text field to one key. textEdited reports typing but not setText, and the text goes to
// fValues unchecked on each keystroke.
QLineEdit* TKF002::Edit(const char* Section, const std::string& Key) {
    auto* e = new QLineEdit;
    e->setObjectName(ToQString(std::string(Section) + "|" + Key));
    e->setMaximumWidth(80);
    std::string s = Section;
    connect(e, &QLineEdit::textEdited, this, [this, s, Key](const QString& t) {
        if (!fRefreshing) fValues.SetValue(s, Key, FromQString(t));
    });
    fRefreshers.push_back([this, e, s, Key] {
        const QString t = ToQString(fValues.Value(s, Key));
        // Setting equal text again would still move the cursor to the end and drop the selection,
        // so the field is left alone when nothing differs.
        if (e->text() != t) e->setText(t);
    });
    return e;
}

// Binds a check box to a key stored as "1" or "0". Any nonzero number shows as checked. Since
// toggled also fires from setChecked, the fRefreshing test is what keeps a stored 2, say, from
// turning into 1 just by being shown.
QWidget* TKF002::Check(const QString& Caption, const char* Section, const std::string& Key) {
    auto* b = new QCheckBox(Caption);
    b->setObjectName(ToQString(std::string(Section) + "|" + Key));
    std::string s = Section;
    connect(b, &QCheckBox::toggled, this, [this, s, Key](bool on) {
        if (!fRefreshing) fValues.SetValue(s, Key, on ? "1" : "0");
    });
    fRefreshers.push_back([this, b, s, Key] { b->setChecked(fValues.IntValue(s, Key) != 0); });
    return b;
}

// Binds a combo to a key that stores the position of the choice, not its text: for 左面 and 右面 the
// values are 0 and 1. Reordering Items would therefore change the meaning of stored values.
QWidget* TKF002::Combo(const QStringList& Items, const char* Section, const std::string& Key) {
    auto* b = new QComboBox;
    b->addItems(Items);
    b->setObjectName(ToQString(std::string(Section) + "|" + Key));
    std::string s = Section;
    connect(b, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, s, Key](int i) {
        if (!fRefreshing) fValues.SetValue(s, Key, IntToStr(i));
    });
    // A stored number outside the list leaves the combo blank with index -1. The handler runs for
    // that change too, and fRefreshing stops it from storing the -1.
    fRefreshers.push_back([this, b, s, Key] { b->setCurrentIndex(fValues.IntValue(s, Key)); });
    return b;
}

// Both groups depend on the maker settings, so without Zairai the page is shown empty.
QWidget* TKF002::BuildJoint1() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    const TJointSettingsContext& c = fValues.Context();
    if (c.Maker.Zairai) {
        auto* bolts = Group(QStringLiteral(" 仕口ボルト 設定 "));
        bolts->setObjectName(QStringLiteral("grpJointBolt"));
        auto* bl = new QHBoxLayout(bolts);
        auto* hago = Group(QStringLiteral(" 羽子板ﾎﾞﾙﾄ "));
        auto* hl = new QVBoxLayout(hago);
        auto* grid = new QTableWidget(14, 2);
        grid->setObjectName(QStringLiteral("grdHagoita"));
        grid->setHorizontalHeaderLabels({QStringLiteral("上側"), QStringLiteral("下側")});
        for (int d = 0; d < 14; ++d) {
            grid->setVerticalHeaderItem(d, new QTableWidgetItem(ToQString(cBoltTableDepths[static_cast<size_t>(d)])));
            grid->verticalHeader()->resizeSection(d, 20);
        }
        grid->horizontalHeader()->setDefaultSectionSize(60);
        grid->setMinimumWidth(180);
        // cellChanged fires for setItem as well as for user edits, so the refresher below would
        // write back every cell it fills if fRefreshing were not tested.
        connect(grid, &QTableWidget::cellChanged, this, [this, grid](int r, int col) {
            if (fRefreshing) return;
            // The key joins the side's name and the depth text of the row, so column 1 of row 0
            // gives "羽子板下側" followed by the first entry of cBoltTableDepths. The refresher has to
            // build its keys in the same way.
            const std::string key = std::string(col == 0 ? "羽子板上側" : "羽子板下側") + cBoltTableDepths[static_cast<size_t>(r)];
            fValues.SetValue(cEnv, key, FromQString(grid->item(r, col)->text()));
        });
        fRefreshers.push_back([this, grid] {
            for (int d = 0; d < 14; ++d)
                for (int col = 0; col < 2; ++col) {
                    const std::string key =
                        std::string(col == 0 ? "羽子板上側" : "羽子板下側") + cBoltTableDepths[static_cast<size_t>(d)];
                    // The table takes ownership of the new item and deletes the one it replaces.
                    grid->setItem(d, col, new QTableWidgetItem(ToQString(fValues.Value(cEnv, key))));
                }
        });
        hl->addWidget(grid);
        auto* autoBox = Group(QStringLiteral("自動配置"));
        auto* al = new QGridLayout(autoBox);
        al->addWidget(Check(QStringLiteral("♂材成"), cEnv, "羽子板自動材成"), 0, 0);
        al->addWidget(Edit(cEnv, "羽子板自動材成値"), 0, 1);
        al->addWidget(new QLabel(QStringLiteral("以上に配置")), 0, 2);
        al->addWidget(Check(QStringLiteral("♂材長"), cEnv, "羽子板自動材長"), 1, 0);
        al->addWidget(Edit(cEnv, "羽子板自動材長値"), 1, 1);
        al->addWidget(new QLabel(QStringLiteral("以上に配置")), 1, 2);
        al->addWidget(new QLabel(QStringLiteral("中間自動ﾃﾞﾌｫﾙﾄ")), 2, 0);
        al->addWidget(Combo({QStringLiteral("左面"), QStringLiteral("右面")}, cEnv, "羽子板自動ﾃﾞﾌｫﾙﾄ"), 2, 1, 1, 2);
        hl->addWidget(autoBox);
        bl->addWidget(hago);
        auto* kata = Group(QStringLiteral("片引き・両引きボルト高さ設定"));
        auto* kl = new QFormLayout(kata);
        kl->addRow(QStringLiteral("南北"), Edit(cEnv, "片両ﾎﾞﾙﾄ南北"));
        kl->addRow(QStringLiteral("東西"), Edit(cEnv, "片両ﾎﾞﾙﾄ東西"));
        auto* right = new QVBoxLayout;
        right->addWidget(kata);
        right->addStretch();
        bl->addLayout(right);
        row->addWidget(bolts, 0, Qt::AlignTop);
    }
    // The question is asked for 大入れ下まくり alone, and its answer decides whether both housing fields
    // appear.
    if (c.Maker.Zairai && JointKeyInUse(TJointKeyDef{cEnv, "大入れ下まくり", TJointKeyForm::Length, "0",
                                                     TJointKeyGate::Housing},
                                        c)) {
        auto* housing = Group(QStringLiteral("大入れまくり"));
        housing->setObjectName(QStringLiteral("grpHousing"));
        auto* fl = new QFormLayout(housing);
        fl->addRow(QStringLiteral("下まくり"), Edit(cEnv, "大入れ下まくり"));
        fl->addRow(QStringLiteral("上まくり"), Edit(cEnv, "大入れ上まくり"));
        row->addWidget(housing, 0, Qt::AlignTop);
    }
    row->addStretch();
    return page;
}

// Makes one table for each grid number given. Each rule record carries its own Grid and Row, so
// the rules of one set can be spread over several grids, and every grid scans all the sets for its
// own rules.
QWidget* TKF002::BuildRules(std::initializer_list<int> Grids) {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    TShikuList& list = fValues.Rules();
    for (int g : Grids) {
        int rows = 0;
        // The table has to reach the highest Row used, not the number of rules: rules on rows 0, 1
        // and 4 give rows = 5, with rows 2 and 3 left blank.
        for (int b = 0; b < list.Count(); ++b)
            for (int j = 0; j < list.GetSet(b).Count(); ++j)
                if (list.GetSet(b).GetRule(j).Grid == g) rows = std::max(rows, list.GetSet(b).GetRule(j).Row + 1);
        // A grid that no rule uses still gets one empty row.
        auto* grid = new QTableWidget(std::max(rows, 1), 4);
        grid->setObjectName(QStringLiteral("grdShiku%1").arg(g));
        grid->setHorizontalHeaderLabels(
            {QStringLiteral("部材"), QStringLiteral("相手"), QStringLiteral("関係"), QStringLiteral("仕口")});
        grid->verticalHeader()->hide();
        grid->setColumnWidth(0, 60);
        grid->setColumnWidth(1, 60);
        grid->setColumnWidth(2, 80);
        grid->setColumnWidth(3, 150);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Grid numbers start at 1 while the array starts at 0, so grid 7 goes into slot 6.
        RuleGrids[static_cast<size_t>(g - 1)] = grid;
        for (int b = 0; b < list.Count(); ++b) {
            TShikuSet& set = list.GetSet(b);
            for (int j = 0; j < set.Count(); ++j) {
                TShikuRec& rec = set.GetRule(j);
                if (rec.Grid != g) continue;
                const auto cell = [](const char* t) {
                    auto* it = new QTableWidgetItem(ToQString(t));
                    it->setTextAlignment(Qt::AlignCenter);
                    return it;
                };
                // j counts within the set, so only the set's first rule names the member and the
                // rows after it leave the column blank, which makes the set read as one block.
                grid->setItem(rec.Row, 0, cell(j == 0 ? MemberKindName(rec.MemberKind) : ""));
                grid->setItem(rec.Row, 1, cell(MemberKindName(rec.PartnerKind)));
                // A negative Relation means that the rule has none to show.
                grid->setItem(rec.Row, 2, cell(rec.Relation < 0 ? "" : JointRelationName(rec.Relation)));
                // A rule without a list of choices keeps its first three cells but gets no combo
                // and no refresher.
                if (!rec.Choices) continue;
                auto* combo = new QComboBox;
                for (int i = 0; i < rec.Choices->Count(); ++i) combo->addItem(ToQString((*rec.Choices)[i]));
                grid->setCellWidget(rec.Row, 3, combo);
                // The handler and the refresher both keep this pointer for the life of the dialog.
                // The rule records must stay at their addresses, so loading or picking a master
                // has to change them in place and not rebuild the list.
                TShikuRec* r = &rec;
                // Connected after the items are added, because the first addItem moves the index
                // from -1 to 0 and would otherwise store the first choice in the rule.
                connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, r, combo](int) {
                    if (!fRefreshing) r->Text = FromQString(combo->currentText());
                });
                // The choice is found again by its text. A text that is not among the choices
                // gives -1 and a blank combo, while the rule keeps its text until the user picks
                // something.
                fRefreshers.push_back([r, combo] { combo->setCurrentIndex(combo->findText(ToQString(r->Text))); });
            }
        }
        row->addWidget(grid);
    }
    return page;
}

QWidget* TKF002::BuildClearance() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    // Makes a titled group with one length field for each key.
    const auto box = [this](const QString& Title, std::initializer_list<const char*> Keys) {
        auto* g = Group(Title);
        auto* fl = new QFormLayout(g);
        int n = 0;
        // The label is the nth character of the string, so the second key gets ②. There are three
        // characters, and a fourth key would have an empty label.
        for (const char* k : Keys) fl->addRow(QString::fromUtf16(u"①②③").mid(n++, 1), Edit(cClear, k));
        return g;
    };
    grid->addWidget(box(QStringLiteral("根太彫りｸﾘｱ"), {"根太欠きクリア１", "根太欠きクリア２", "根太欠きクリア３"}), 0, 0);
    grid->addWidget(box(QStringLiteral("垂木欠きｸﾘｱ"), {"垂木欠きクリア１", "垂木欠きクリア２"}), 0, 1);
    grid->addWidget(box(QStringLiteral("火打ち彫りｸﾘｱ"), {"火打ち欠きクリア１", "火打ち欠きクリア２", "火打ち欠きクリア３"}), 1, 0);
    grid->addWidget(box(QStringLiteral("渡欠きｸﾘｱ"), {"渡欠きクリア１", "渡欠きクリア２"}), 2, 0);
    grid->addWidget(box(QStringLiteral("大引き彫りｸﾘｱ"), {"大引き欠きクリア１", "大引き欠きクリア２", "大引き欠きクリア３"}), 3, 0);
    auto* studs = Group(QStringLiteral("間柱"));
    auto* sl = new QFormLayout(studs);
    sl->addRow(QStringLiteral("柱脚欠き深さ"), Edit(cClear, "間柱ｸﾘｱ2"));
    sl->addRow(QStringLiteral("柱頭欠き深さ"), Edit(cClear, "間柱ｸﾘｱ9"));
    grid->addWidget(studs, 1, 1);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

// The print settings exist twice, once for members of at least the reference length and once for
// shorter ones. Both sets are built from the same table of keys.
QWidget* TKF002::BuildOther() {
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* stud = Group(QStringLiteral(" 間柱"));
    auto* sl = new QFormLayout(stud);
    sl->addRow(QStringLiteral("クリア"), Edit(cOther, "間柱クリア"));
    // The stud notch amount is the head depth of 仕口環境.
    sl->addRow(QStringLiteral("欠き量"), Edit(cEnv, "間柱深さ柱頭"));
    auto* rafter = Group(QStringLiteral(" 垂木"));
    auto* rl = new QFormLayout(rafter);
    rl->addRow(QStringLiteral("クリア"), Edit(cOther, "垂木欠きクリア"));
    rl->addRow(QStringLiteral("欠き量"), Edit(cOther, "垂木欠き深さ"));
    left->addWidget(stud);
    left->addWidget(rafter);
    left->addStretch();
    row->addLayout(left);
    auto* print = Group(QStringLiteral(" 印字情報"));
    auto* pl = new QVBoxLayout(print);
    auto* ref = new QFormLayout;
    ref->addRow(QStringLiteral("基準長さ"), Edit(cOther, "印字_基準長さ"));
    pl->addLayout(ref);
    auto* sets = new QHBoxLayout;
    // The suffix is appended to each key of the set: 印字_材番柱材 belongs to the longer members and
    // 印字_材番柱材_未満 to the shorter ones.
    for (const char* suffix : {"", "_未満"}) {
        const std::string s = suffix;
        auto* g = Group(s.empty() ? QStringLiteral("基準長さ以上") : QStringLiteral("基準長さ未満"));
        auto* gl = new QGridLayout(g);
        // Each row holds the caption, the key of the check box and the key of the value beside it.
        // The key texts select the stored values, so they must not be reworded to match the
        // captions.
        const std::array<std::array<const char*, 3>, 6> rows = {{{"材番 柱材", "印字_材番柱材ﾁｪｯｸ", "印字_材番柱材"},
                                                                 {"材番 横材", "印字_材番横材ﾁｪｯｸ", "印字_材番横材"},
                                                                 {"地番 柱脚", "印字_地番柱脚ﾁｪｯｸ", "印字_材番柱脚距離"},
                                                                 {"地番 柱頭", "印字_地番柱頭ﾁｪｯｸ", "印字_材番柱頭距離"},
                                                                 {"地番 開始", "印字_地番開始ﾁｪｯｸ", "印字_材番開始距離"},
                                                                 {"地番 終了", "印字_地番終了ﾁｪｯｸ", "印字_材番終了距離"}}};
        int r = 0;
        for (const auto& item : rows) {
            gl->addWidget(Check(ToQString(item[0]), cOther, item[1] + s), r, 0);
            gl->addWidget(Edit(cOther, item[2] + s), r, 1);
            ++r;
        }
        sets->addWidget(g);
    }
    pl->addLayout(sets);
    row->addWidget(print);
    row->addStretch();
    return page;
}

// Brings all widgets in line with fValues. The flag has to cover the whole run, because setting
// check boxes, combos and table cells fires the same signals as a user's edit.
void TKF002::Refresh() {
    fRefreshing = true;
    for (auto& f : fRefreshers) f();
    RefreshEnvList();
    fRefreshing = false;
}

// Rebuilds the list from EnvNames, since registering or deleting can change both the names and the
// selected index.
void TKF002::RefreshEnvList() {
    cmbEnvMstr->clear();
    for (const std::string& n : fValues.EnvNames) cmbEnvMstr->addItem(ToQString(n));
    cmbEnvMstr->setCurrentIndex(fValues.EnvIndex);
    // The last remaining master cannot be deleted from here.
    btnEnvDel->setEnabled(fValues.EnvNames.size() > 1);
}

// Called from the constructor and not from a show event, so a load warning appears before the
// dialog itself does.
void TKF002::FormShow() {
    // With no project file the values stay as the context set them up.
    if (!fProjectFile.empty()) fValues.Load(fProjectFile);
    // Said when the file is read: its 確定 will not store the defaults
    // shown in place of what it could not hold.
    if (const std::string why = fValues.LoadRefusal(); !why.empty()) MessageDlg(why, mtWarning, {mbOK});
    Refresh();
    // Opens on the first visible page in this order, which differs from the tab order in trying
    // the names page last.
    for (int p : {pgJoint1, pgAuto1, pgMetal1, pgAxial, pgRoof, pgBoard, pgClear, pgOutput, pgOther, pgNames})
        if (Pages->isTabVisible(p)) {
            Pages->setCurrentIndex(p);
            break;
        }
}

void TKF002::BtnokClick() {
    if (!fValues.Confirm(fProjectFile)) return;  // the dialog stays open
    accept();
}

// Takes the name as a parameter, apart from the input prompt. An empty name is refused with a beep
// and leaves the list and the values as they were.
void TKF002::btnEnvSavClick(const std::string& Name) {
    if (Name.empty()) {
        QApplication::beep();
        return;
    }
    fValues.RegisterEnvClick(fEnvFolder, Name);
    Refresh();
}

void TKF002::btnEnvDelClick() {
    fValues.DeleteEnvClick(fEnvFolder);
    Refresh();
}

// Shared by the combo and OfferStandardMaster. Picking a master can change any bound value, so the
// whole dialog is refreshed and not just the list.
void TKF002::cmbEnvMstrClick(int Index) {
    fValues.PickEnv(fEnvFolder, Index);
    Refresh();
}

// Call this before exec(): setWindowFlags hides a window that is already showing. The flags used
// when cancelling is off leave a title bar without a close button.
void TKF002::SetCancelEnabled(bool Enabled) {
    fCancelEnabled = Enabled;
    btnCancel->setEnabled(Enabled);
    if (!Enabled) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// The cancel button, the Escape key and closing the window all end up in this override, so this
// one test blocks all three. Disabling the button alone would still let Escape through.
void TKF002::reject() {
    if (fCancelEnabled) QDialog::reject();
}

// Enter in a field moves the focus on, as Tab does. Returning true consumes the key; if it were
// passed on, QDialog could take it as a press of the default button and close the dialog in the
// middle of input.
bool TKF002::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextPrevChild(true);
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

// Preselects a master for a project that has none. Returns false and changes nothing when there
// are no masters to offer.
bool TKF002::OfferStandardMaster() {
    if (fValues.EnvNames.empty()) return false;
    const auto standard = std::find(fValues.EnvNames.begin(), fValues.EnvNames.end(), std::string("標準"));
    // Falls back to the first master when none is called 標準. With the names {"A", "標準"} the index
    // is 1, and with {"A", "B"} it is 0.
    const int index = standard == fValues.EnvNames.end() ? 0 : static_cast<int>(standard - fValues.EnvNames.begin());
    // The click handler is called directly because setting the combo's index from code does not
    // fire activated, so the master's values would not be loaded.
    cmbEnvMstrClick(index);
    lblEnvHint->setText(QStringLiteral("仕口マスタが選ばれていないため、仕口の配置規則がありません。\n"
                                       "使う仕口マスタを選んで［確定］を押してください。"));
    lblEnvHint->show();
    return true;
}

// The result of OfferStandardMaster is not needed: with no masters the dialog still opens, just
// without the hint. Returns true only when the user confirmed.
bool ExecuteJointMasterPrompt(QWidget* Owner) {
    TKF002 dlg(Owner, JointSettingsContextFromGlobals(), gIniSFile, gIniSDir);
    dlg.OfferStandardMaster();
    return dlg.exec() == QDialog::Accepted;
}

bool ExecuteJointSettingsDialog(QWidget* Owner, bool CanCancel) {
    TKF002 dlg(Owner, JointSettingsContextFromGlobals(), gIniSFile, gIniSDir);
    // Has to come before exec() because it changes the window flags. With CanCancel false the
    // dialog ends only through a successful 確定.
    dlg.SetCancelEnabled(CanCancel);
    return dlg.exec() == QDialog::Accepted;
}
