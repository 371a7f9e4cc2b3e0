/*
 * Shows the environment settings on tabbed pages and keeps them in step with fModel. The Build
 * methods create the controls; a bound control writes user input into the model and also pushes a
 * closure onto fRefreshers that reads the value back. Refresh runs those closures, then refills
 * the master lists and the input size table, with fRefreshing set so that the handlers ignore the
 * changes it makes itself. The constructor has to build all pages before its first Refresh, which
 * uses their widgets. 確定 hands the result to fModel.Confirm and closes the dialog if that does not
 * throw.
 */
#include "dialogs/ui/environment_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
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
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/settings/environment_colour_kinds.h"
#include "core/settings/program_ini.h"
#include "dialogs/grid_axis_dialog_model.h"
#include "platform/sysutils.h"
#include "platform/exceptions.h"
#include "platform/dialogs.h"
#include "platform/ui/qt_text.h"
#include "tally/tally_layout.h"

namespace {

// Section names of the settings. They are passed with the keys to fModel.Settings and also form
// the first half of the controls' object names, so changing one changes which stored values are
// read.
const char* const kC = "共通";
const char* const kP = "平面環境";
const char* const kR = "屋根環境";

// TColor keeps red in the lowest byte, then green, then blue: 0xFF8000 becomes red 0, green 128,
// blue 255. FromQColor is the inverse and drops the alpha value.
QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
TColor FromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }
// Prefix of the keys for one axis direction: 0 gives X, anything else Y, so direction 1 with
// "方向本数" reads "Y方向本数".
std::string P(int d) { return d == 0 ? "X" : "Y"; }
// A control bound to a key is named by its section and key, as the file holds them.
QString KeyName(const std::string& Section, const std::string& Key) { return ToQString(Section + "|" + Key); }

}  // namespace

TKF001::TKF001(QWidget* Owner, bool SkipGlobals, bool NoCancel, const std::string& MetalPath,
               const std::string& IniPath, double GridModule, int StoreyCount, const TMastSet* MastSet)
    : QDialog(Owner), fModel(IniPath, MetalPath, SkipGlobals, NoCancel, GridModule, StoreyCount, MastSet) {
    setObjectName(QStringLiteral("KF001"));
    setWindowTitle(ToQString(GetProductName()) + QStringLiteral(" 環境設定"));
    // Takes away the title bar's close button. The disabled 中止 button and the check in reject()
    // close the other ways out.
    if (NoCancel) setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* top = new QVBoxLayout(this);
    top->addWidget(BuildMasterBar());
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->addTab(BuildCommon(), QStringLiteral("共通"));
    Pages->addTab(BuildPlan(), QStringLiteral("平面"));
    Pages->addTab(BuildRoof1(), QStringLiteral("屋根Ⅰ"));
    Pages->addTab(BuildRoof2(), QStringLiteral("屋根Ⅱ"));
    Pages->addTab(BuildSection(), QStringLiteral("断面"));
    Pages->addTab(BuildPerspective(), QStringLiteral("パース"));
    Pages->addTab(BuildColours(), QStringLiteral("色種"));
    Pages->addTab(BuildInputSizes(), QStringLiteral("入力初期ｻｲｽﾞ"));
    top->addWidget(Pages);
    // The 集計 page is not shown; its fields still carry their keys.
    QWidget* tally = BuildTally();
    tally->setParent(this);
    // The page is a child of the dialog but sits in no layout, so unless hidden it would be drawn
    // over the other controls.
    tally->hide();
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(QStringLiteral("中止"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setEnabled(!NoCancel);
    bar->addWidget(ok);
    bar->addWidget(cancel);
    top->addLayout(bar);
    connect(ok, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Gives these controls the Enter handling of eventFilter; line edits install the filter for
    // themselves in Edit. The loop runs before the first Refresh, so the combo boxes that
    // RefreshInputSizes creates are not among them.
    for (QWidget* w : Pages->findChildren<QWidget*>())
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QComboBox*>(w))
            w->installEventFilter(this);
    Refresh();
}

// Brings all bound controls up to date from the model. It repeats the whole set because one change
// can affect others, such as loading a master, the example name or the enabled state of a field.
// The flag stays up throughout, since setChecked and setCurrentIndex emit the same signals as a
// user's change.
void TKF001::Refresh() {
    fRefreshing = true;
    for (auto& f : fRefreshers) f();
    RefreshMasters();
    RefreshInputSizes();
    fRefreshing = false;
}

void TKF001::btnOkClick() {
    // A failed or refused write keeps the dialog open: no exception crosses
    // the event loop.
    try {
        fModel.Confirm();
    } catch (const Exception& e) {
        MessageDlg("環境設定を保存できませんでした。\n" + e.Message(), mtError, {mbOK});
        return;
    }
    accept();
}

void TKF001::reject() {
    // Without 中止 (a new project's first settings) 確定 is the only way out;
    // Escape would otherwise leave the project without its 環境.ini.
    if (!fModel.CancelEnabled()) return;
    QDialog::reject();
}

// ------------------------------------------------------------ bound controls

QLineEdit* TKF001::Edit(QWidget* parent, const char* section, const std::string& key) {
    // Makes a line edit bound to one key. The section is copied into a std::string because the
    // closures live on after this call and must not depend on the caller's pointer.
    auto* e = new QLineEdit(parent);
    e->setObjectName(KeyName(section, key));
    e->installEventFilter(this);
    std::string s = section;
    // textEdited fires for typing but not for setText, so the refresher below does not feed back
    // into the model. Every keystroke is stored at once and followed by a full Refresh.
    connect(e, &QLineEdit::textEdited, this, [this, s, key](const QString& t) {
        if (fRefreshing) return;
        fModel.Settings.SetText(s, key, FromQString(t));
        Refresh();
    });
    fRefreshers.push_back([this, e, s, key] {
        QString t = ToQString(fModel.Settings.Text(s, key));
        // setText would move the caret to the end. As Refresh runs on each keystroke, equal text
        // must be left alone for typing in the middle to work.
        if (e->text() != t) e->setText(t);
    });
    return e;
}

// Binds a check box to a boolean key. Unlike a line edit's textEdited, toggled also fires on
// setChecked, so the fRefreshing test is what stops a refresh from writing back and calling
// Refresh again.
QWidget* TKF001::Check(QWidget* parent, const QString& caption, const char* section, const std::string& key) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(KeyName(section, key));
    std::string s = section;
    connect(c, &QCheckBox::toggled, this, [this, s, key](bool on) {
        if (fRefreshing) return;
        fModel.Settings.SetBool(s, key, on);
        Refresh();
    });
    fRefreshers.push_back([this, c, s, key] { c->setChecked(fModel.Settings.Bool(s, key)); });
    return c;
}

// Binds a row of radio buttons to an integer key. values runs parallel to captions and must be at
// least as long; each entry is both the button's id and the number stored. Ids should not be
// negative, as QButtonGroup takes -1 for a request to assign one itself.
QWidget* TKF001::Radios(QWidget* parent, const QStringList& captions, const std::vector<int>& values,
                        const char* section, const std::string& key) {
    auto* box = new QWidget(parent);
    box->setObjectName(KeyName(section, key));
    auto* lay = new QHBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* r = new QRadioButton(captions[i], box);
        group->addButton(r, values[i]);
        lay->addWidget(r);
    }
    std::string s = section;
    connect(group, &QButtonGroup::idClicked, this, [this, s, key](int id) {
        if (fRefreshing) return;
        fModel.Settings.SetInt(s, key, id);
        Refresh();
    });
    fRefreshers.push_back([this, group, s, key] {
        // A stored number without a matching button changes nothing: button() returns null and the
        // group keeps its present state.
        if (QAbstractButton* b = group->button(fModel.Settings.Int(s, key))) b->setChecked(true);
    });
    return box;
}

// ------------------------------------------------------------ pages

QWidget* TKF001::BuildMasterBar() {
    auto* bar = new QWidget(this);
    auto* lay = new QHBoxLayout(bar);
    cmbEnvMaster = new QComboBox(bar);
    cmbEnvMaster->setObjectName(QStringLiteral("cmbEnvMaster"));
    cmbColourSet = new QComboBox(bar);
    cmbColourSet->setObjectName(QStringLiteral("cmbColourSet"));
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, bar);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    QPushButton* envReg = button(QStringLiteral("登録..."), "btnEnvRegister");
    QPushButton* envDel = button(QStringLiteral("削除"), "btnEnvDelete");
    QPushButton* colReg = button(QStringLiteral("登録..."), "btnColourRegister");
    QPushButton* colDel = button(QStringLiteral("削除"), "btnColourDelete");
    lay->addWidget(new QLabel(QStringLiteral("環境マスタ"), bar));
    lay->addWidget(cmbEnvMaster);
    lay->addWidget(envReg);
    lay->addWidget(envDel);
    lay->addWidget(new QLabel(QStringLiteral("色種マスタ"), bar));
    lay->addWidget(cmbColourSet);
    lay->addWidget(colReg);
    lay->addWidget(colDel);
    // activated comes from the user only, not from setCurrentIndex, so RefreshMasters can reselect
    // an entry without loading it again. The Refresh afterwards carries the chosen master's values
    // to all pages.
    connect(cmbEnvMaster, &QComboBox::activated, this, [this](int i) {
        fModel.SelectEnvMaster(i);
        Refresh();
    });
    connect(cmbColourSet, &QComboBox::activated, this, [this](int i) {
        fModel.SelectColourSet(i);
        Refresh();
    });
    // Returns an empty string both for a cancelled prompt and for an empty name, so the callers
    // beep and register nothing in either case. The prompt starts with the combo's current text,
    // which makes registering under the same name a single confirmation.
    auto ask = [this](const QString& caption, const QString& prompt, QComboBox* combo) {
        bool ok = false;
        QString name = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, combo->currentText(), &ok);
        return ok ? FromQString(name) : std::string();
    };
    // ask is captured by copy because the handler runs long after this method has returned; ask
    // itself holds nothing but this.
    connect(envReg, &QPushButton::clicked, this, [this, ask] {
        std::string name = ask(QStringLiteral("環境の登録"), QStringLiteral("作成した環境の名称"), cmbEnvMaster);
        if (name.empty()) QApplication::beep();
        else fModel.RegisterEnvMaster(name);
        Refresh();
    });
    connect(colReg, &QPushButton::clicked, this, [this, ask] {
        std::string name = ask(QStringLiteral("配色の登録"), QStringLiteral("作成した配色の名称"), cmbColourSet);
        if (name.empty()) QApplication::beep();
        else fModel.RegisterColourSet(name);
        Refresh();
    });
    // No index is passed: which entry goes is left to the model. The Refresh then rebuilds the
    // list and shows the selection the model reports.
    connect(envDel, &QPushButton::clicked, this, [this] {
        fModel.DeleteEnvMaster();
        Refresh();
    });
    connect(colDel, &QPushButton::clicked, this, [this] {
        fModel.DeleteColourSet();
        Refresh();
    });
    return bar;
}

// Rebuilds both lists from scratch, since registering and deleting change their entries. An index
// of -1 leaves the combo box without a selection.
void TKF001::RefreshMasters() {
    auto fill = [](QComboBox* combo, const std::vector<std::string>& names, int selected) {
        combo->clear();
        for (const std::string& n : names) combo->addItem(ToQString(n));
        combo->setCurrentIndex(selected);
    };
    fill(cmbEnvMaster, fModel.EnvMasters().Names(), fModel.SelectedEnvMaster());
    fill(cmbColourSet, fModel.ColourSets().Names(), fModel.SelectedColourSet());
}

QWidget* TKF001::BuildCommon() {
    auto* page = new QWidget(this);
    auto* lay = new QGridLayout(page);
    auto* view = new QGroupBox(QStringLiteral("表示設定"), page);
    auto* vf = new QFormLayout(view);
    vf->addRow(QStringLiteral("全体表示余白"), Edit(view, kC, "画面余白"));
    auto* aid = new QGroupBox(QStringLiteral("入力補助"), page);
    auto* af = new QFormLayout(aid);
    af->addRow(QStringLiteral("やり直し回数"), Edit(aid, kC, "やり直し回数"));
    af->addRow(QStringLiteral("ﾃﾞｰﾀ検出距離 ﾋﾟｸｾﾙ以内"), Edit(aid, kC, "ﾃﾞｰﾀｻｰﾁ距離"));
    af->addRow(QStringLiteral("or mm以内"), Edit(aid, kC, "ﾃﾞｰﾀｻｰﾁ距離mm"));
    af->addRow(QStringLiteral("ｸﾘｯｸ⇔ﾄﾞﾗｯｸﾞ"), Edit(aid, kC, "ﾄﾞﾗｯｸﾞ距離"));
    lay->addWidget(view, 0, 0);
    lay->addWidget(aid, 1, 0);

    // Group caption and radius key for each of the three marks. The row number is also the index
    // into MarkCircle, so the rows must keep that order.
    const char* marks[3][2] = {{"通柱表示", "通柱ﾊﾞﾙｰﾝ"}, {"ベランダ柱表示", "ﾍﾞﾗﾝﾀﾞ柱ﾊﾞﾙｰﾝ"}, {"独立柱表示", "独立柱ﾊﾞﾙｰﾝ"}};
    for (int m = 0; m < 3; ++m) {
        auto* g = new QGroupBox(ToQString(marks[m][0]), page);
        auto* gl = new QHBoxLayout(g);
        auto* circle = new QRadioButton(QStringLiteral("円"), g);
        auto* hexagon = new QRadioButton(QStringLiteral("六角形"), g);
        circle->setObjectName(QStringLiteral("rbCircle%1").arg(m));
        hexagon->setObjectName(QStringLiteral("rbHexagon%1").arg(m));
        gl->addWidget(circle);
        gl->addWidget(hexagon);
        gl->addWidget(new QLabel(QStringLiteral("半径"), g));
        gl->addWidget(Edit(g, kC, marks[m][1]));
        // Listening to the circle is enough: the two buttons exclude each other, so choosing the
        // hexagon unchecks the circle and arrives here with on false.
        connect(circle, &QRadioButton::toggled, this, [this, m](bool on) {
            if (!fRefreshing) fModel.Settings.MarkCircle[m] = on;
        });
        // Both calls are needed. A checked radio button ignores setChecked(false) while it is the
        // chosen one of its group; it is the other button's setChecked(true) that lifts it.
        fRefreshers.push_back([this, m, circle, hexagon] {
            circle->setChecked(fModel.Settings.MarkCircle[m]);
            hexagon->setChecked(!fModel.Settings.MarkCircle[m]);
        });
        lay->addWidget(g, 2 + m, 0);
    }
    // The second entry is a key prefix that the side completes: "通り脚" and "左" give "通り脚左". The two
    // groups take grid rows 0-1 and 2-3 of the middle column.
    const char* legs[2][2] = {{"通り脚の長さ", "通り脚"}, {"断面 通り脚の長さ", "断面通り脚"}};
    for (int l = 0; l < 2; ++l) {
        auto* g = new QGroupBox(ToQString(legs[l][0]), page);
        auto* gf = new QFormLayout(g);
        for (const char* side : {"左", "右", "上", "下"}) gf->addRow(ToQString(side), Edit(g, kC, std::string(legs[l][1]) + side));
        lay->addWidget(g, l * 2, 1, 2, 1);
    }
    auto* axes = new QGroupBox(QStringLiteral("通り芯初期値設定"), page);
    auto* al = new QHBoxLayout(axes);
    al->addWidget(BuildAxes(0));
    al->addWidget(BuildAxes(1));
    lay->addWidget(axes, 0, 2, 5, 1);
    return page;
}

// Builds the axis defaults of one direction, 0 for X and 1 for Y. Both use the same layout; the
// prefix p keeps their keys apart.
QWidget* TKF001::BuildAxes(int d) {
    auto* g = new QGroupBox(d == 0 ? QStringLiteral("X方向通り芯") : QStringLiteral("Y方向通り芯"), this);
    auto* f = new QFormLayout(g);
    std::string p = P(d);
    auto* count = new QSpinBox(g);
    count->setObjectName(KeyName(kC, p + "方向本数"));
    // The limits also apply to setValue, so a stored count beyond them is shown as the nearest
    // limit. The resulting signal arrives during a refresh and does not overwrite the stored
    // number.
    count->setRange(cGridAxisMinCount, cGridAxisMaxCount);
    connect(count, &QSpinBox::valueChanged, this, [this, p](int v) {
        if (!fRefreshing) fModel.Settings.SetInt(kC, p + "方向本数", v);
    });
    fRefreshers.push_back([this, count, p] { count->setValue(fModel.Settings.Int(kC, p + "方向本数")); });
    f->addRow(QStringLiteral("本数"), count);
    auto* pos = new QComboBox(g);
    pos->setObjectName(KeyName(kC, p + "方向名称"));
    if (d == 0) pos->addItems({QStringLiteral("下"), QStringLiteral("上"), QStringLiteral("上下")});
    else pos->addItems({QStringLiteral("左"), QStringLiteral("右"), QStringLiteral("左右")});
    // The item's index is what gets stored, so the order of the entries is part of the data: for
    // X, 2 means 上下. A combo box reports -1 when it loses its selection, and that must not be
    // stored.
    connect(pos, &QComboBox::currentIndexChanged, this, [this, p](int i) {
        if (!fRefreshing && i >= 0) fModel.Settings.SetInt(kC, p + "方向名称", i);
    });
    fRefreshers.push_back([this, pos, p] { pos->setCurrentIndex(fModel.Settings.Int(kC, p + "方向名称")); });
    f->addRow(QStringLiteral("名称"), pos);
    f->addRow(d == 0 ? QStringLiteral("Ｘ方向デフォルト名称") : QStringLiteral("Ｙ方向デフォルト名称"),
              Edit(g, kC, p + "方向端部名称"));
    f->addRow(QStringLiteral("基点"), Edit(g, kC, p + "方向基点"));
    auto* schemes = new QWidget(g);
    auto* sl = new QGridLayout(schemes);
    // Ten naming schemes, each with a button and a check box. b counts from 0 in the model, but
    // names and keys count from 1, so b = 0 belongs to "btnX_1" and "X表示_1".
    for (int b = 0; b < 10; ++b) {
        auto* btn = new QToolButton(schemes);
        btn->setObjectName(ToQString("btn" + p + "_" + IntToStr(b + 1)));
        btn->setText(ToQString(GridAxisButtonCaption(d, b)));
        btn->setCheckable(true);
        auto* use = new QCheckBox(schemes);
        use->setObjectName(KeyName(kC, p + "表示_" + IntToStr(b + 1)));
        sl->addWidget(btn, b, 0);
        sl->addWidget(use, b, 1);
        // Goes through the model rather than straight to the settings, and needs the Refresh,
        // because a press can also change the state of the other buttons.
        connect(btn, &QToolButton::clicked, this, [this, d, b](bool down) {
            if (fRefreshing) return;
            fModel.PressScheme(d, b, down);
            Refresh();
        });
        connect(use, &QCheckBox::toggled, this, [this, d, b](bool on) {
            if (fRefreshing) return;
            fModel.SetSchemeEnabled(d, b, on);
            Refresh();
        });
        // The button follows the check box: with the scheme off it is disabled. As the model gives
        // one pressed scheme for each direction, at most one of the ten buttons ends up down.
        fRefreshers.push_back([this, d, b, btn, use] {
            bool on = fModel.SchemeEnabled(d, b);
            use->setChecked(on);
            btn->setEnabled(on);
            btn->setChecked(fModel.PressedScheme(d) == b);
        });
    }
    f->addRow(schemes);
    f->addRow(Check(g, QStringLiteral("スパンを複写"), kC, p + "方向スパン"));
    f->addRow(QStringLiteral("開始文字 数字"), Edit(g, kC, p + "方向開始数字"));
    // Makes a combo box whose index is the stored number, so the order of the label lists must not
    // change. The full key is copied into k for the closures, which outlive both p and key.
    auto combo = [&](const char* key, const std::vector<std::string>& items) {
        auto* c = new QComboBox(g);
        c->setObjectName(KeyName(kC, p + key));
        for (const std::string& s : items) c->addItem(ToQString(s));
        std::string k = p + key;
        connect(c, &QComboBox::currentIndexChanged, this, [this, k](int i) {
            if (!fRefreshing && i >= 0) fModel.Settings.SetInt(kC, k, i);
        });
        fRefreshers.push_back([this, c, k] { c->setCurrentIndex(fModel.Settings.Int(kC, k)); });
        return c;
    };
    f->addRow(QStringLiteral("英字"), combo("方向開始英字", EnvLatinStartLabels()));
    f->addRow(QStringLiteral("和字"), combo("方向開始和字", EnvKanaStartLabels()));
    return g;
}

QWidget* TKF001::BuildPlan() {
    auto* page = new QWidget(this);
    auto* f = new QFormLayout(page);
    f->addRow(QStringLiteral("下柱記入倍率"), Edit(page, kP, "下柱記入倍率"));
    auto* joints = new QGroupBox(QStringLiteral("継手位置初期値"), page);
    auto* jf = new QFormLayout(joints);
    jf->addRow(QStringLiteral("梁"), Edit(joints, kP, "分割寸法"));
    jf->addRow(QStringLiteral("土台"), Edit(joints, kP, "分割寸法_土台"));
    jf->addRow(QStringLiteral("大引き"), Edit(joints, kP, "分割寸法_大引き"));
    jf->addRow(QStringLiteral("壁"), Edit(joints, kP, "分割寸法_壁"));
    f->addRow(joints);
    f->addRow(QStringLiteral("合わせ梁描画Ｗ倍率"), Edit(page, kP, "合わせ梁描画倍率"));
    f->addRow(QStringLiteral("筋違い表示"),
              Radios(page, {QStringLiteral("１"), QStringLiteral("２")}, {0, 1}, kP, "筋違い描画"));
    // The shown material groups: the brace of the wall page and the studs
    // of the wall framing, each with its species, width and height.
    auto material = [&](const QString& Caption, const std::string& Prefix, int Position) {
        auto* group = new QGroupBox(Caption, page);
        group->setObjectName(ToQString("grp" + Prefix));
        auto* gf = new QFormLayout(group);
        // Key suffixes by sheet number, the same number that Choices takes: sheet 1 with the
        // prefix "間柱" fills the list for "間柱_横幅".
        const char* suffixes[3] = {"_材種", "_横幅", "_高幅"};
        const char* labels[3] = {"材", "Ｗ", "Ｈ"};
        for (int sheet = 0; sheet < 3; ++sheet) {
            auto* c = new QComboBox(group);
            const std::string k = Prefix + suffixes[sheet];
            c->setObjectName(KeyName(kP, k));
            for (const TEnvChoice& ch : fModel.Choices(sheet, Position)) {
                std::string shown = ch.Name;
                for (char& x : shown)
                    if (x == '?') x = ' ';  // species and grade shown apart
                // The choice's code travels as item data and is what gets stored. Unlike the
                // index, it does not depend on where the entry stands in the list, and the text
                // can be altered for display without touching it.
                c->addItem(ToQString(shown), ch.Code);
            }
            connect(c, &QComboBox::currentIndexChanged, this, [this, c, k](int i) {
                if (!fRefreshing && i >= 0) fModel.Settings.SetInt(kP, k, c->itemData(i).toInt());
            });
            // findData returns -1 for a code that is not in the list. The combo box is then blank,
            // and the stored code stays until the user picks an entry.
            fRefreshers.push_back([this, c, k] { c->setCurrentIndex(c->findData(fModel.Settings.Int(kP, k))); });
            gf->addRow(ToQString(labels[sheet]), c);
        }
        f->addRow(group);
    };
    material(QStringLiteral("筋違い"), "筋違", 21);
    material(QStringLiteral("間柱"), "間柱", 18);
    return page;
}

QWidget* TKF001::BuildRoof1() {
    auto* page = new QWidget(this);
    auto* f = new QFormLayout(page);
    // These strings serve as both label and key, so rewording one for display would also change
    // the value it reads and writes.
    for (const char* k : {"屋根厚 上端", "屋根厚 下端", "屋根との高さの差", "入母屋ケラバの出", "入母屋妻壁位置",
                          "半切妻の棟の出", "勾配 １ ： 分子", "勾配 １ ： 分母"})
        f->addRow(ToQString(k), Edit(page, kR, k));
    f->addRow(QStringLiteral("軒裏形状"), Radios(page, {QStringLiteral("勾配"), QStringLiteral("水平")}, {0, 1}, kR, "軒裏形状"));
    f->addRow(QStringLiteral("軒先形状"), Radios(page, {QStringLiteral("勾配"), QStringLiteral("垂直")}, {0, 1}, kR, "軒先形状"));
    f->addRow(QStringLiteral("桁移動初期値 移動量"), Edit(page, kR, "桁移動量値"));
    f->addRow(QStringLiteral("方向"), Radios(page, {QStringLiteral("内側"), QStringLiteral("外側")}, {0, 1}, kR, "桁移動方向"));
    f->addRow(Check(page, QStringLiteral("小屋組部材削除する"), kR, "小屋組部材削除"));
    return page;
}

QWidget* TKF001::BuildRoof2() {
    auto* page = new QWidget(this);
    auto* f = new QFormLayout(page);
    f->addRow(QStringLiteral("屋根出寸法の押え方"),
              Radios(page, {QStringLiteral("Ａ"), QStringLiteral("Ｂ"), QStringLiteral("Ｃ"), QStringLiteral("Ｄ")},
                     {0, 1, 2, 3}, kR, "軒出寸法の押え方"));
    f->addRow(QStringLiteral("基準屋根位置"),
              Radios(page,
                     {QStringLiteral("芯に合わせて生成する"), QStringLiteral("外面に合わせて生成する"),
                      QStringLiteral("上げる"), QStringLiteral("ずらす")},
                     {0, 1, 2, 3}, kR, "垂木架け位置"));
    QLineEdit* value = Edit(page, kR, "垂木架け値");
    // The model decides whether the offset value applies. Clicking a radio button above runs
    // Refresh, so the field is enabled or disabled at once.
    fRefreshers.push_back([this, value] { value->setEnabled(fModel.RafterValueEnabled()); });
    f->addRow(QStringLiteral("寸法値"), value);
    f->addRow(QStringLiteral("桁変更時の屋根面"),
              Radios(page, {QStringLiteral("変更する"), QStringLiteral("変更しない")}, {0, 1}, kR, "桁変更時の屋根面設定"));
    return page;
}

QWidget* TKF001::BuildSection() {
    auto* page = new QWidget(this);
    auto* f = new QFormLayout(page);
    f->addRow(QStringLiteral("前文字"), Edit(page, "断面", "前文字"));
    f->addRow(QStringLiteral("後文字"), Edit(page, "断面", "後文字"));
    auto* example = new QLabel(page);
    example->setObjectName(QStringLiteral("lblSectionExample"));
    // The example is worked out again on each Refresh, and since Edit refreshes on every keystroke
    // it follows the two text fields as they are typed.
    fRefreshers.push_back([this, example] { example->setText(ToQString(fModel.SectionNameExample())); });
    f->addRow(QStringLiteral("例"), example);
    f->addRow(Check(page, QStringLiteral("柱・小屋束"), "断面", "自動展開検索_縦材"));
    f->addRow(Check(page, QStringLiteral("梁・土台・大引き・棟木・母屋"), "断面", "自動展開検索_横材"));
    f->addRow(Check(page, QStringLiteral("壁"), "断面", "自動展開検索_壁"));
    return page;
}

QWidget* TKF001::BuildPerspective() {
    auto* page = new QWidget(this);
    auto* f = new QFormLayout(page);
    f->addRow(QStringLiteral("Ｘ軸"), Edit(page, "パース", "X軸"));
    f->addRow(QStringLiteral("Ｚ軸"), Edit(page, "パース", "Z軸"));
    return page;
}

QWidget* TKF001::BuildColours() {
    auto* page = new QWidget(this);
    auto* lay = new QGridLayout(page);
    for (int g = 0; g < 4; ++g) {
        // rows translates a grid row into the colour's index in cColTypes and Settings.Colours.
        // The closures keep their own copy, because the grid row alone does not identify a colour.
        std::vector<int> rows = TEnvironmentDialogModel::GridRows(g);
        auto* grid = new QTableWidget(static_cast<int>(rows.size()), 2, page);
        grid->setObjectName(QStringLiteral("grdColour%1").arg(g));
        grid->setHorizontalHeaderLabels({ToQString(cColGridNames[g]), QString()});
        grid->verticalHeader()->hide();
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            grid->setItem(i, 0, new QTableWidgetItem(ToQString(cColTypes[rows[i]].Name)));
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, rows](int r, int c) {
            // The colour is in column 1; a double click on the name in column 0 does nothing.
            if (c != 1) return;
            QColor chosen = QColorDialog::getColor(ToQColor(fModel.Settings.Colours[rows[r]]), this);
            fModel.SetColourByHand(rows[r], chosen.isValid() ? FromQColor(chosen) : 0);
            Refresh();
        });
        fRefreshers.push_back([this, grid, rows] {
            for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
                // The table takes ownership of the item and deletes the one it replaces, so a new
                // item on every Refresh does not pile up.
                auto* cell = new QTableWidgetItem;
                cell->setBackground(ToQColor(fModel.Settings.Colours[rows[i]]));
                grid->setItem(i, 1, cell);
            }
        });
        ColourGrids[g] = grid;
        lay->addWidget(grid, 0, g);
    }
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("印刷線太さ倍率"), Edit(page, "色種", "印刷時線太さ"));
    f->addRow(QStringLiteral("PDF線太さ倍率"), Edit(page, "色種", "PDF時線太さ"));
    lay->addLayout(f, 1, 0, 1, 4);
    return page;
}

QWidget* TKF001::BuildInputSizes() {
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    // One row for each entry of InputSizes. The row count is fixed here, and RefreshInputSizes
    // uses it to index that list, so the list must not become shorter while the dialog is open.
    grdInputSize = new QTableWidget(static_cast<int>(fModel.Settings.InputSizes.size()), 6, page);
    grdInputSize->setObjectName(QStringLiteral("grdInputSize"));
    grdInputSize->setHorizontalHeaderLabels({QString(), QStringLiteral("材種"), QStringLiteral("等級"),
                                             QStringLiteral("Ｗ"), QStringLiteral("Ｈ"), QStringLiteral("厚み")});
    grdInputSize->verticalHeader()->hide();
    lay->addWidget(grdInputSize);
    lay->addWidget(Radios(page, {QStringLiteral("設定値"), QStringLiteral("前回入力値")}, {0, 1}, "入力初期ｻｲｽﾞ",
                          "表示初期値"));
    return page;
}

// Refills the whole table, since the grades on offer depend on the species and the choices on the
// row's position. Name items are replaced each time, while the combo boxes are created on the
// first pass and used again afterwards.
void TKF001::RefreshInputSizes() {
    for (int r = 0; r < grdInputSize->rowCount(); ++r) {
        auto* name = new QTableWidgetItem(ToQString(fModel.Settings.InputSizes[r].Name));
        name->setFlags(Qt::ItemIsEnabled);
        grdInputSize->setItem(r, 0, name);
        TEnvironmentDialogModel::TInputSizeCells cells = fModel.InputSizeCells(r);
        int position = fModel.Settings.InputSizes[r].Position;
        // Entries for one column: 1 lists the species, 2 the grades of the row's present species.
        // Columns 3 to 5 take choice sheets 1 to 3, so the height in column 4 comes from sheet 2.
        auto listOf = [&](int col) {
            std::vector<std::string> v;
            if (col == 1) return fModel.SpeciesList(r);
            if (col == 2) return fModel.GradeList(r, cells.Species);
            for (const TEnvChoice& c : fModel.Choices(col - 2, position)) v.push_back(c.Name);
            return v;
        };
        const std::string* texts[5] = {&cells.Species, &cells.Grade, &cells.Width, &cells.Height, &cells.Thickness};
        for (int col = 1; col <= 5; ++col) {
            auto* combo = qobject_cast<QComboBox*>(grdInputSize->cellWidget(r, col));
            // Keeping the combo box matters because its own handler ends in Refresh and so comes
            // back here: setCellWidget would replace the very widget whose signal is still being
            // handled.
            if (!combo) {
                combo = new QComboBox(grdInputSize);
                grdInputSize->setCellWidget(r, col, combo);
                connect(combo, &QComboBox::activated, this, [this, r, col, combo](int) {
                    if (fRefreshing) return;
                    // The cells are read again when the signal arrives; those of the pass that
                    // created the combo box may be out of date by then. One field is replaced and
                    // the row goes back as a whole: column 3 writes f[2], the width.
                    TEnvironmentDialogModel::TInputSizeCells c = fModel.InputSizeCells(r);
                    std::string* f[5] = {&c.Species, &c.Grade, &c.Width, &c.Height, &c.Thickness};
                    *f[col - 1] = FromQString(combo->currentText());
                    if (col == 1) {  // a grade the new species lacks becomes its first grade
                        std::vector<std::string> grades = fModel.GradeList(r, c.Species);
                        if (std::find(grades.begin(), grades.end(), c.Grade) == grades.end())
                            c.Grade = grades.empty() ? "" : grades.front();
                    }
                    fModel.SetInputSizeCells(r, c);
                    Refresh();
                });
            }
            combo->clear();
            // Thickness that cannot be edited is shown as an empty, disabled combo box, and no
            // choices are fetched for it.
            if (col == 5 && !cells.ThicknessEditable) {
                combo->setEnabled(false);
                continue;
            }
            for (const std::string& s : listOf(col)) combo->addItem(ToQString(s));
            // A text missing from the list gives -1 and shows as blank. setCurrentIndex does not
            // emit activated, so the model's cell is not changed by this.
            combo->setCurrentIndex(combo->findText(ToQString(*texts[col - 1])));
        }
    }
}

// ------------------------------------------------------------ edit fields

bool TKF001::eventFilter(QObject* Watched, QEvent* Event) {
    // Serves two kinds of control. Line edits get the select, confirm and restore handling of the
    // switch below; buttons and combo boxes only have Enter redirected.
    auto* edit = qobject_cast<QLineEdit*>(Watched);
    if (!edit) {
        // Enter in radio buttons, check boxes and combo boxes moves on.
        if (Event->type() == QEvent::KeyPress &&
            (qobject_cast<QAbstractButton*>(Watched) || qobject_cast<QComboBox*>(Watched))) {
            auto* key = static_cast<QKeyEvent*>(Event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Shift+Enter goes back, Enter alone goes forward. Returning true ends the event
                // here, otherwise Enter would reach the dialog and could press its default button.
                focusNextPrevChild(!(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
        }
        return QDialog::eventFilter(Watched, Event);
    }
    switch (Event->type()) {
        case QEvent::FocusIn:
            // Remembers the text on entry for Escape to restore. One string serves all line edits
            // because only one of them has the focus at a time.
            fRemembered = edit->text();
            fSelectAllOnClick = true;
            break;
        case QEvent::MouseButtonRelease:
            // The first mouse release after gaining the focus selects the whole text, so typing
            // replaces it. The flag is then cleared, and later clicks place the caret as usual.
            if (fSelectAllOnClick) {
                fSelectAllOnClick = false;
                edit->selectAll();
                return true;
            }
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(Event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // Enter accepts the text: from here on Escape returns to this value and not to the
                // one found on entry.
                fRemembered = edit->text();
                focusNextPrevChild(!(key->modifiers() & Qt::ShiftModifier));
                return true;
            }
            // Undoes the typing since entry or the last Enter. setText does not emit textEdited,
            // so the signal is raised by hand to put the old value back into the model too: 1000
            // overtyped with 910 is 1000 again in both. Returning true keeps Escape from closing
            // the dialog.
            if (key->key() == Qt::Key_Escape) {
                edit->setText(fRemembered);
                edit->textEdited(fRemembered);
                return true;
            }
            break;
        }
        default: break;
    }
    return QDialog::eventFilter(Watched, Event);
}

// The record form numbers of the tally sheets, labelled with the titles of
// their print layouts.
QWidget* TKF001::BuildTally() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pageTally"));
    auto* f = new QFormLayout(page);
    // The sheet number k, 0 to 3, picks the title and ends the key, as in "記録様式番号0". Edit adds a
    // refresher for each field, so they follow the model although the page is hidden.
    for (int k = 0; k <= 3; ++k) {
        auto* label = new QLabel(ToQString(ReadTallyTitle(k) + " 記録様式番号"), page);
        label->setObjectName(QStringLiteral("lblFormNo%1").arg(k));
        f->addRow(label, Edit(page, cEnvSecTally, "記録様式番号" + IntToStr(k)));
    }
    return page;
}
