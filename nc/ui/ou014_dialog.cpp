#include "nc/ui/ou014_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

#include "core/text/numeric_helpers.h"
#include "core/paths/owner_info.h"
#include "core/paths/program_paths.h"
#include "core/ui/control_helpers.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/ui/qt_text.h"

using nc_ou014::TKakoSet;

namespace {

const char* const cKanaguItems[] = {"クレテック７０mm", "クレテック６０mm", "ＨＳメタル", "木建ＮＴ"};

QLabel* Label(QWidget* Parent, const char* Text) { return new QLabel(ToQString(Text), Parent); }

}  // namespace

QLineEdit* TOF014_Dlg::LengthEdit(QWidget* Parent, const char* Name, double TKakoSet::*Field) {
    auto* e = new QLineEdit(Parent);
    e->setObjectName(Name);
    e->setMaximumWidth(80);
    fLengths.push_back({e, Field});
    return e;
}

QRadioButton* TOF014_Dlg::RadioPair(QWidget* Parent, const char* AddName, const char* AddCaption,
                                    const char* FixedName, const char* FixedCaption, bool TKakoSet::*Field,
                                    QRadioButton** Fixed) {
    // Each pair in a widget of its own, so the pairs exclude only each other.
    auto* a = new QRadioButton(ToQString(AddCaption), Parent);
    a->setObjectName(AddName);
    auto* f = new QRadioButton(ToQString(FixedCaption), Parent);
    f->setObjectName(FixedName);
    *Fixed = f;
    fPairs.push_back({a, f, Field});
    return a;
}

TOF014_Dlg::TOF014_Dlg(QWidget* Parent) : QDialog(Parent) {
    setObjectName("OF014_Dlg");
    setWindowTitle(ToQString("NC出力設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    auto pairRow = [this](QWidget* Box, QGridLayout* G, int Row, const char* AddName, const char* AddCaption,
                          const char* FixedName, const char* FixedCaption, bool TKakoSet::*Field) {
        auto* holder = new QWidget(Box);
        auto* h = new QHBoxLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        QRadioButton* fixed = nullptr;
        QRadioButton* add = RadioPair(holder, AddName, AddCaption, FixedName, FixedCaption, Field, &fixed);
        h->addWidget(add);
        h->addWidget(fixed);
        G->addWidget(holder, Row, 0, 1, 2);
        return holder;
    };
    auto mm = [](QWidget* Box) { return Label(Box, "mm"); };

    // Top panel.
    auto* top = new QWidget(this);
    auto* tg = new QGridLayout(top);
    tg->addWidget(Label(top, "工事名"), 0, 0);
    fKojiMei = new QLineEdit(top);
    fKojiMei->setObjectName("KojiMeiE");
    tg->addWidget(fKojiMei, 0, 1, 1, 3);
    tg->addWidget(Label(top, "金具種"), 1, 0);
    fKanagu = new QComboBox(top);
    fKanagu->setObjectName("KanaguCB");
    for (const char* item : cKanaguItems) fKanagu->addItem(ToQString(item));
    tg->addWidget(fKanagu, 1, 1);
    tg->addWidget(Label(top, "工事番号(半角5桁)"), 1, 2);
    fKojiBango = new QLineEdit(ToQString("00001"), top);
    fKojiBango->setObjectName("KojiBangoE");
    tg->addWidget(fKojiBango, 1, 3);

    // 間柱欠き.
    auto* stud = new QGroupBox(ToQString("間柱欠き"), this);
    auto* sg = new QGridLayout(stud);
    int r = 0;
    for (auto [caption, name, field] :
         {std::tuple{"床合板欠き深さｸﾘｱﾗﾝｽ", "MColmYukaFE", &TKakoSet::YukaFukaClr},
          std::tuple{"床合板欠き上ｸﾘｱﾗﾝｽ", "MColmYukaEE", &TKakoSet::YukaUpClr},
          std::tuple{"深さ", "MColmFukaE", &TKakoSet::MColmFuka},
          std::tuple{"上ｸﾘｱﾗﾝｽ", "MColmFukaECE", &TKakoSet::MColmFukaUpClr},
          std::tuple{"下ｸﾘｱﾗﾝｽ", "MColmFukaECS", &TKakoSet::MColmFukaLowClr}}) {
        sg->addWidget(Label(stud, caption), r, 0);
        sg->addWidget(LengthEdit(stud, name, field), r, 1);
        sg->addWidget(mm(stud), r++, 2);
    }
    pairRow(stud, sg, r++, "MColm1RB", "幅クリア", "MColm2RB", "幅固定", &TKakoSet::MColmAdd);
    sg->addWidget(Label(stud, "45㎜未満"), r, 0);
    sg->addWidget(LengthEdit(stud, "MColmWideE", &TKakoSet::MColmWide), r, 1);
    sg->addWidget(mm(stud), r++, 2);
    sg->addWidget(Label(stud, "45㎜以上"), r, 0);
    sg->addWidget(LengthEdit(stud, "MColmWideE_45", &TKakoSet::MColmWide45), r, 1);
    sg->addWidget(mm(stud), r++, 2);

    // 垂木欠き, switched by its check box.
    fTarukiGB = new QGroupBox(this);
    fTarukiGB->setObjectName("TarukiGB");
    auto* rg = new QGridLayout(fTarukiGB);
    fTarukiCK = new QCheckBox(ToQString("垂木欠き"), fTarukiGB);
    fTarukiCK->setObjectName("TarukiCK");
    rg->addWidget(fTarukiCK, 0, 0, 1, 3);
    QWidget* tpair = pairRow(fTarukiGB, rg, 1, "Taruki1RB", "幅クリア", "Taruki2RB", "幅固定", &TKakoSet::TarukiAdd);
    fTaruki2RB = fPairs.back().Fixed;
    auto* wl = Label(fTarukiGB, "欠き幅");
    fTarukiWide = LengthEdit(fTarukiGB, "TarukiWideE", &TKakoSet::TarukiWide);
    auto* wm = mm(fTarukiGB);
    rg->addWidget(wl, 2, 0);
    rg->addWidget(fTarukiWide, 2, 1);
    rg->addWidget(wm, 2, 2);
    auto* al = Label(fTarukiGB, "欠き量");
    QLineEdit* amount = LengthEdit(fTarukiGB, "TarukiKakiE", &TKakoSet::TarukiKaki);
    auto* am = mm(fTarukiGB);
    rg->addWidget(al, 3, 0);
    rg->addWidget(amount, 3, 1);
    rg->addWidget(am, 3, 2);
    auto* note = Label(fTarukiGB, "0を指定すると計算値のまま出力");
    rg->addWidget(note, 4, 0, 1, 3);
    fTarukiControls = {tpair, wl, fTarukiWide, wm, al, amount, am, note};
    connect(fTarukiCK, &QCheckBox::clicked, this, &TOF014_Dlg::TarukiCKClick);

    // 座堀.
    auto* seat = new QGroupBox(ToQString("座堀"), this);
    auto* zg = new QGridLayout(seat);
    zg->addWidget(Label(seat, "深さ"), 0, 0);
    zg->addWidget(LengthEdit(seat, "ZahoriFukaE", &TKakoSet::ZahoriFuka), 0, 1);
    zg->addWidget(mm(seat), 0, 2);
    zg->addWidget(Label(seat, "火打ち深さ"), 1, 0);
    zg->addWidget(LengthEdit(seat, "ZahoriFukaHiuchi", &TKakoSet::ZahoriFukaHiuchi), 1, 1);
    zg->addWidget(mm(seat), 1, 2);

    // 火打ち欠き.
    auto* brace = new QGroupBox(ToQString("火打ち欠き"), this);
    auto* bg = new QGridLayout(brace);
    bg->addWidget(Label(brace, "深さ"), 0, 0);
    bg->addWidget(LengthEdit(brace, "HiuchiKakiDE", &TKakoSet::HiuchiKakiD), 0, 1);
    bg->addWidget(mm(brace), 0, 2);
    bg->addWidget(Label(brace, "0を指定すると計算値のまま出力"), 1, 0, 1, 3);
    bg->addWidget(Label(brace, "欠き量"), 2, 0);
    bg->addWidget(LengthEdit(brace, "HiuchiKakiTE", &TKakoSet::HiuchiKakiT), 2, 1);
    bg->addWidget(mm(brace), 2, 2);
    pairRow(brace, bg, 3, "Hiuchi1RB", "量クリア", "Hiuchi2RB", "量固定", &TKakoSet::HiuchiAmountAdd);
    bg->addWidget(Label(brace, "欠き幅"), 4, 0);
    bg->addWidget(LengthEdit(brace, "HiuchiKakiHE", &TKakoSet::HiuchiKakiH), 4, 1);
    bg->addWidget(mm(brace), 4, 2);
    pairRow(brace, bg, 5, "Hiuchi3RB", "幅クリア", "Hiuchi4RB", "幅固定", &TKakoSet::HiuchiWidthAdd);

    // ホゾパイプ.
    auto* pipe = new QGroupBox(ToQString("ホゾパイプ"), this);
    auto* pg = new QGridLayout(pipe);
    pg->addWidget(Label(pipe, "クリアランス"), 0, 0);
    pg->addWidget(LengthEdit(pipe, "HozoClrE", &TKakoSet::HozoClr), 0, 1);
    pg->addWidget(mm(pipe), 0, 2);

    // 根太欠き.
    auto* joist = new QGroupBox(ToQString("根太欠き"), this);
    auto* jg = new QGridLayout(joist);
    jg->addWidget(Label(joist, "欠き量"), 0, 0);
    jg->addWidget(LengthEdit(joist, "NetaKakiTE", &TKakoSet::NetaKakiT), 0, 1);
    jg->addWidget(mm(joist), 0, 2);
    pairRow(joist, jg, 1, "Neta1RB", "量クリア", "Neta2RB", "量固定", &TKakoSet::NetaAmountAdd);
    pairRow(joist, jg, 2, "Neta3RB", "幅クリア", "Neta4RB", "幅固定", &TKakoSet::NetaWidthAdd);
    jg->addWidget(Label(joist, "45㎜未満"), 3, 0);
    jg->addWidget(LengthEdit(joist, "NetaKakiHE", &TKakoSet::NetaKakiH), 3, 1);
    jg->addWidget(mm(joist), 3, 2);
    jg->addWidget(Label(joist, "45㎜以上"), 4, 0);
    jg->addWidget(LengthEdit(joist, "NetaKakiHE_45", &TKakoSet::NetaKakiH45), 4, 1);
    jg->addWidget(mm(joist), 4, 2);

    auto* defaults = new QPushButton(ToQString("初期値に設定"), this);
    defaults->setObjectName("btnSetDefult");
    defaults->setAutoDefault(false);
    auto* ok = new QPushButton(ToQString("OK"), this);
    ok->setObjectName("OkBB");
    ok->setAutoDefault(false);
    connect(defaults, &QPushButton::clicked, this, &TOF014_Dlg::btnSetDefultClick);
    connect(ok, &QPushButton::clicked, this, &TOF014_Dlg::OkBBClick);

    auto* groups = new QGridLayout;
    groups->addWidget(stud, 0, 0, 2, 1);
    groups->addWidget(fTarukiGB, 0, 1);
    groups->addWidget(seat, 1, 1);
    groups->addWidget(brace, 0, 2);
    groups->addWidget(pipe, 1, 2);
    groups->addWidget(joist, 0, 3, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(defaults);
    buttons->addWidget(ok);
    auto* main = new QVBoxLayout(this);
    main->addWidget(top);
    main->addLayout(groups);
    main->addLayout(buttons);

    // Half-width input only, and Enter moves on to the next control.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        e->setAttribute(Qt::WA_InputMethodEnabled, false);
        e->installEventFilter(this);
    }
    for (QRadioButton* b : findChildren<QRadioButton*>()) b->installEventFilter(this);
    fTarukiCK->installEventFilter(this);
}

bool TOF014_Dlg::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FocusNextControl(this);
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

int TOF014_Dlg::Execute(TKakoSet& Settings, const std::string& ProjectName, const std::string& HouseCode) {
    Begin(Settings, ProjectName, HouseCode);
    const int result = exec();
    End(Settings);
    return result;
}

void TOF014_Dlg::Begin(const TKakoSet& Settings, const std::string& ProjectName, const std::string& HouseCode) {
    fOwn.Assign(Settings);
    fProjectName = ProjectName;
    fHouseCode = HouseCode;
    fOwn.KojiMei = ProjectName;
    fOwn.KojiBango = nc_ou014::JobNumberOfHouseCode(HouseCode);
    // The list follows the hardware maker, not the settings.
    fKanagu->setCurrentIndex(nc_ou014::KanaguOfPlacement(gMetalMaker ? gMetalMaker->Kind : -1));
    SettingsToDialog(fOwn);
}

void TOF014_Dlg::SettingsToDialog(const TKakoSet& S) {
    char job[24];
    std::snprintf(job, sizeof job, "%.5d", static_cast<int>(S.KojiBango));
    fKojiBango->setText(ToQString(job));
    fKojiMei->setText(ToQString(S.KojiMei));
    for (const auto& b : fLengths) b.Edit->setText(ToQString(Inner100ToStr(S.*b.Field)));
    for (const auto& p : fPairs) (S.*p.Field ? p.Add : p.Fixed)->setChecked(true);
    fTarukiCK->setChecked(S.TarukiOn);
    TarukiCKClick();
}

void TOF014_Dlg::DialogToSettings(TKakoSet& S) const {
    const double job = static_cast<double>(StrToFloatLoose(FromQString(fKojiBango->text())));
    // Beyond 32 bits stays beyond the job number range.
    S.KojiBango = std::fabs(job) < 2e9 ? RoundHalfUpInt(job) : -1;
    S.KojiMei = FromQString(fKojiMei->text());
    S.Kanagu = fKanagu->currentIndex() < 0 ? 0 : fKanagu->currentIndex();
    for (const auto& b : fLengths) S.*b.Field = static_cast<double>(StrToInner100(FromQString(b.Edit->text())));
    for (const auto& p : fPairs) S.*p.Field = p.Add->isChecked();
    S.TarukiOn = fTarukiCK->isChecked();
}

void TOF014_Dlg::TarukiCKClick() {
    const bool on = fTarukiCK->isChecked();
    for (QWidget* w : fTarukiControls) w->setEnabled(on);
    QPalette pal = fTarukiGB->palette();
    pal.setColor(QPalette::WindowText,
                 QApplication::palette().color(on ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    fTarukiGB->setPalette(pal);
}

void TOF014_Dlg::OkBBClick() {
    const double job = static_cast<double>(StrToFloatLoose(FromQString(fKojiBango->text())));
    // Zero, and a number that cannot name a five-digit job file once
    // rounded, are asked for again.
    const int64_t stored = std::fabs(job) < 2e9 ? RoundHalfUpInt(job) : -1;
    if (std::trunc(job) == 0 || !nc_ou014::IsValidJobNumber(stored)) {
        ShowMessage(nc_ou014::cJobNumberMessage);
        fKojiBango->setFocus();
        return;
    }
    if (fTarukiCK->isChecked() && fTaruki2RB->isChecked() &&
        !(StrToInner100(FromQString(fTarukiWide->text())) > 0)) {
        ShowMessage("垂木加工幅を入力してください。");
        fTarukiWide->setFocus();
        return;
    }
    if (!fTarukiCK->isChecked() &&
        MessageDlg("垂木加工は出力しません。よろしいですか？", mtWarning, {mbYes, mbNo}) != mrYes) {
        fTarukiCK->setFocus();
        return;
    }
    DialogToSettings(fOwn);
    accept();
}

void TOF014_Dlg::btnSetDefultClick() {
    TKakoSet fresh;
    DialogToSettings(fresh);
    // The dialog stays open whatever the save did; a failure is said.
    try {
        fresh.SaveToFile(gMastDir);
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
}

namespace {

class TQtKakoSetDialog : public nc_ou014::IKakoSetDialog {
public:
    void Execute(TKakoSet& Settings, const std::string& ProjectName, const std::string& HouseCode) override {
        TOF014_Dlg dlg(QApplication::activeWindow());
        dlg.Execute(Settings, ProjectName, HouseCode);
    }
};

TQtKakoSetDialog gQtDialog;

}  // namespace

void InstallKakoSetDialog() { nc_ou014::SetKakoSetDialog(&gQtDialog); }
void UninstallKakoSetDialog() { nc_ou014::SetKakoSetDialog(nullptr); }
