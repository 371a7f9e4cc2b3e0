// The shipped sample with values its settings files cannot hold, typed in
// by hand as a designer edits a file: a number no field of its kind holds
// (1e400, 1e300, NAN, 4.9e-324 in an integer key, 1e400 or NAN in a real
// one) or one past the range its field keeps. Opened from the project
// list, the open names the file and each value; 上書保存 and the OK of
// every settings dialog leave the file byte for byte. A write that fails
// under a dialog's OK keeps the dialog and the program.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calc/entries/keisan_services.h"
#include "calc/results/main/keisan_main.h"
#include "calc/ui/keisan_env_dialog_window.h"
#include "core/paths/open_project.h"
#include "core/masters/master_catalogue.h"
#include "core/masters/master_columns.h"
#include "core/paths/program_paths.h"
#include "core/settings/environment_settings.h"
#include "core/settings/nc_dimension_sets.h"
#include "core/settings/nc_settings.h"
#include "core/settings/project_settings.h"
#include "editor/ui/plan_editor_window.h"
#include "geometry/ui/paint_box_widget.h"
#include "joints/settings/machine_settings_values.h"
#include "commands/edits/detail_change_commands.h"
#include "model/access/joint_store.h"
#include "model/access/master_code_check.h"
#include "model/files/joint_data_file.h"
#include "model/tables/building_model.h"
#include "model/tables/object_lists.h"
#include "model/tables/roof_records.h"
#include "machining/building_nc_output.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/string_list.h"
#include "platform/ui/qt_text.h"
#include "project/plan_data_file.h"
#include "project/roof_data_file.h"
#include "project/ui/project_list_window.h"
#include "tally/ui/tally_forms.h"
#include "tests/support/allowable_route.h"
#include "tests/support/calculation_kind_choice.h"
#include "tests/support/declining_user.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/folder_tree.h"
#include "tests/support/kept_program_globals.h"
#include "tests/support/nc_maker_settings.h"
#include "tests/support/plan_click.h"
#include "tests/support/project_list_choice.h"
#include "tests/support/settled.h"
#include "tests/support/shipped_program_copy.h"
#include "tests/support/started_window.h"
#include "tests/support/window_changes.h"
#include "tests/support/window_menu.h"
#include "tests/support/progress_answer.h"
#include "tests/support/work_clock.h"
#include "tally/stock_selection.h"

namespace settings_value_fit_test {

namespace {

constexpr const char* kSample = "サンプル住宅";
// A command that has worked this long (processor time) has hung.
constexpr qint64 kStepMs = 60000;

QString Q(const char* Cp932) { return ToQString(std::string(Cp932)); }

// The user: the sample chosen in the project list; a message is read and
// answered with its cancel (a plain one with its OK); any other window is
// answered with its OK, and with its cancel when it stays after that.
class TUser {
public:
    TUser() : fChanges([this] { Look(); }) {
        fHang.OnHang([](const std::string& Why) {
            QWidget* top = QApplication::activeModalWidget();
            ADD_FAILURE() << "the step " << Why << "; on top: " << DescribeWindow(top, 200).toStdString();
            if (auto* d = qobject_cast<QDialog*>(top)) d->done(QDialog::Rejected);
        });
    }
    std::vector<std::string> Messages;  // CP932, in order
    std::vector<QString> Forms;         // the object names of the other windows, each time answered
    std::string OkTo;                   // a message holding this is answered with its OK
    std::function<void(QWidget*)> Fill;  // fills in a window before its OK

    void Play(const std::function<void()>& Do) {
        Messages.clear();
        Forms.clear();
        fAnswering.Clear();
        fChanges.Start();
        fHang.Start();
        Do();
        // The command's end by its own steps, not a quiet spell.
        Settled(fHang.LeftMs());
        fHang.Stop();
        fChanges.Stop();
    }
    bool Said(const std::string& Part) const {
        for (const std::string& m : Messages)
            if (m.find(Part) != std::string::npos) return true;
        return false;
    }
    std::string All() const {
        std::string s;
        for (const std::string& m : Messages) s += m + "\n----\n";
        return s;
    }

private:
    static QAbstractButton* OkButtonOf(QWidget* W) {
        if (auto* box = qobject_cast<QMessageBox*>(W)) {
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == QMessageBox::AcceptRole || box->buttonRole(b) == QMessageBox::YesRole) return b;
            return nullptr;
        }
        for (QPushButton* b : W->findChildren<QPushButton*>()) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            const QString n = b->objectName().toLower();
            const QString t = b->text().remove(QLatin1Char('&'));
            if (n == QLatin1String("btnok") || t == QLatin1String("OK") || t == QStringLiteral("確定")) return b;
        }
        return nullptr;
    }

    // From the event loop whenever a window is shown, hidden or made modal.
    void Look() {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible() || LetProgressRun(top)) return;
        // A window whose answer still runs: the window it opened has closed.
        if (fAnswering.Has(top)) return;
        // One still up after its answer stays, and is answered again.
        const bool again = fStayed == top || std::find(fOked.begin(), fOked.end(), top) != fOked.end();
        QPointer<QWidget> w(top);
        if (auto* list = dynamic_cast<TPF100*>(top)) {
            // Chosen once: the choice is made from the list's own loop.
            if (fChosen != list) ChooseInProjectList(list, kSample);
            fChosen = list;
            return;
        }
        const bool box = qobject_cast<QMessageBox*>(top) != nullptr;
        if (box && !again) Messages.push_back(FromQString(qobject_cast<QMessageBox*>(top)->text()));
        if (!box) Forms.push_back(top->objectName());
        if (!box && !again) fOked.emplace_back(top);
        const bool agree = box && !OkTo.empty() && Messages.back().find(OkTo) != std::string::npos;
        fAnswering.Begin(top);
        QMetaObject::invokeMethod(
            top,
            [this, w, again, box, agree] {
                if (w) {
                    if (!box && !again && Fill) Fill(w);
                    QAbstractButton* b = agree ? OkButtonOf(w) : box || again ? CancelButtonOf(w) : OkButtonOf(w);
                    if (b && !(box && again)) b->click();
                    else if (auto* d = qobject_cast<QDialog*>(w.data())) d->done(QDialog::Rejected);
                    else w->close();
                }
                fAnswering.End(w);
                // Closed: a later showing of it is a window of its own.
                fStayed = w && w->isVisible() ? w : nullptr;
                fChanges.Post();
            },
            Qt::QueuedConnection);
    }

    TAnswering fAnswering;
    TWindowChanges fChanges;
    TStepHang fHang{double(kStepMs) / 1000};
    QPointer<QWidget> fStayed, fChosen;
    std::vector<QPointer<QWidget>> fOked;  // the windows whose OK was pressed
};

// The file's text with Key of Section holding Value (CP932 bytes).
void SetValue(std::string& Text, const std::string& Section, const std::string& Key, const std::string& Value) {
    const size_t s = Text.find("[" + Section + "]\r\n");
    ASSERT_NE(s, std::string::npos) << Section;
    const size_t k = Text.find("\n" + Key + "=", s);
    const size_t next = Text.find("\n[", s + 1);
    ASSERT_TRUE(k != std::string::npos && k < next) << Key;
    const size_t from = k + 1 + Key.size() + 1, to = Text.find("\r\n", from);
    Text.replace(from, to - from, Value);
}

struct TValue {
    const char *Section, *Key, *Value;
};

// One settings file and the values typed into it: integer keys first,
// then real ones. A past-range value is one above what its field keeps:
// 2147483648 in an Integer, 10 digits of a 1 to 9 digit count, 21474837 mm
// of a length kept in hundredths in an Integer (2147483700 > 2147483647).
struct TFile {
    const char* File;
    std::vector<TValue> Values;
};

const TFile kFiles[] = {
    {"DataWork.ini",
     {{"構造計算", "屋根_構面倍率", "1e400"},
      {"構造計算", "床_構面倍率", "1e300"},
      {"構造計算", "外壁_壁面材倍率①", "NAN"},
      {"構造計算", "内壁_壁面材倍率①", "4.9e-324"},
      {"構造計算", "雑壁_壁面材倍率①", "2147483648"},
      {"構造計算", "地震地域係数Z", "1e400"},
      {"構造計算", "標準せん断力", "NAN"},
      // The 24 papers by their index, 0 to 23: one past the last, one below.
      {"表示環境", "用紙サイズ", "24"},
      {"表示環境", "用紙サイズ断面", "-1"}}},
    {"環境.ini",
     {{"共通", "ﾄﾞﾗｯｸﾞ距離", "1e400"},
      {"共通", "ﾃﾞｰﾀｻｰﾁ距離", "1e300"},
      {"集計", "金物集計手入力数", "NAN"},
      {"共通", "やり直し回数", "4.9e-324"},
      {"割付番号", "番号桁数", "10"},
      {"加工", "鋸アサリ巾", "1e400"},
      {"加工", "パネルシャクリ", "1e300"},
      {"屋根環境", "桁移動量値", "NAN"},
      {"屋根環境", "垂木最短部材長", "21474837"}}},
    {"仕口設定.ini",
     {{"仕口環境", "ｱﾝｶｰ通し柱判断", "1e400"},
      {"仕口環境", "ｱﾝｶｰ管柱判断", "1e300"},
      {"仕口環境", "ｱﾝｶｰﾍﾞﾗﾝﾀﾞ柱判断", "NAN"},
      {"仕口環境", "ｱﾝｶｰ独立柱判断", "4.9e-324"},
      {"仕口環境", "ｱﾝｶｰ基礎判断", "2147483648"},
      {"仕口環境", "ｱﾝｶｰﾎﾞﾙﾄｻｲｽﾞ", "21474837"},
      {"仕口環境", "ｱﾝｶｰ柱芯距離", "1e400"},
      {"仕口環境", "ｱﾝｶｰスパン", "NAN"}}},
    {"構造計算用設定.ini",
     {{"壁量計算用 耐震必要壁量(性能表示)", "Count", "1e400"},
      {"令46条 耐風必要壁量 見付面積に乗ずる係数[m/㎡]", "耐風必要壁量", "1e400"}}},
};

// The settings dialogs, each answered with its OK.
const char* const kDialogs[] = {"環境設定", "仕口設定", "機械設定", "計算環境", "通り芯", "建物情報"};

class SettingsValueFit : public ::testing::Test {
protected:
    TKeptProgramGlobals fKeptGlobals;
    TShippedProgramCopy fProgram;
    void SetUp() override { ASSERT_TRUE(fProgram.Make()); }
    std::string Folder() const { return gAppPath + "Data/" + kSample; }

    void Open(TPF900& Window, TUser& User) {
        QAction* open = MenuAction(Window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
        ASSERT_TRUE(open && open->isEnabled());
        User.Play([open] { open->trigger(); });
        ASSERT_EQ(gDataDir, Folder());
    }
    // The sample opened, and the menu's entry of one settings page.
    QAction* OpenWithPage(TPF900& Window, TUser& User, const char* Page) {
        Open(Window, User);
        return MenuAction(Window, {QStringLiteral("設定"), Q(Page)});
    }
    std::pair<int, int> WalkEnvironmentEdits(const std::function<std::vector<std::string>(const TEnvKeyDef&)>& Values);
};

TEST_F(SettingsValueFit, ValuesNoFieldHoldsAreSaidAtTheOpenAndNoWriterStoresOverThem) {
    for (const TFile& f : kFiles) {
        SCOPED_TRACE(f.File);
        const std::string path = Folder() + "/" + f.File;
        const std::string shipped = LoadFileBytes(path);
        std::string text = shipped;
        for (const TValue& v : f.Values) SetValue(text, v.Section, v.Key, v.Value);
        SaveFileBytes(path, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            EXPECT_TRUE(user.Said(f.File)) << user.All();
            for (const TValue& v : f.Values) {
                const std::string named = std::string("[") + v.Section + "] " + v.Key + "=" + v.Value;
                EXPECT_TRUE(user.Said(named)) << named << "\n" << user.All();
            }
            // 上書保存, then every settings dialog's OK.
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_NE(save, nullptr);
            if (save->isEnabled()) user.Play([save] { save->trigger(); });
            EXPECT_EQ(LoadFileBytes(path), text) << "上書保存";
            for (const char* d : kDialogs) {
                SCOPED_TRACE(d);
                QAction* a = MenuAction(window, {QStringLiteral("設定"), Q(d)});
                if (!a || !a->isEnabled()) continue;
                user.Play([a] { a->trigger(); });
                EXPECT_EQ(LoadFileBytes(path), text) << user.All();
            }
            window.Core().SetModified(false);
        }
        // The project closed: the file goes back past the guard the open left,
        // and the next window opens no project of itself.
        OpenProjectFolder("");
        SaveFileBytes(path, shipped);
    }
}

// Each key of 環境設定's registry that Values gives values for, typed in
// turn into its edit (found by 「section|key」) on the page opened from the
// menu of the sample, then OK: the page names the key and the file stays
// byte for byte, or the file reads back what the field took, its reader
// refusing nothing. The edits found and the values refused (by the page
// or by the field).
std::pair<int, int> SettingsValueFit::WalkEnvironmentEdits(
    const std::function<std::vector<std::string>(const TEnvKeyDef&)>& Values) {
    const std::string path = Folder() + "/環境.ini";
    const std::string shipped = LoadFileBytes(path);
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    QAction* page = OpenWithPage(window, user, "環境設定");
    EXPECT_TRUE(page && page->isEnabled());
    if (!page || !page->isEnabled()) return {0, 0};
    const TEnvironmentSettings walk(91000, 2);
    int fields = 0, refused = 0;
    for (const TEnvKeyDef& d : walk.Keys()) {
        if (!d.Written) continue;
        const std::vector<std::string> values = Values(d);
        const QString name = ToQString(d.Section + "|" + d.Key);
        bool shown = false;
        for (const std::string& v : values) {
            SCOPED_TRACE(d.Section + " " + d.Key + "=" + v);
            QString took;  // what the field holds once typed into
            user.Fill = [&](QWidget* W) {
                auto* e = W->findChild<QLineEdit*>(name);
                if (!e || !e->isEnabled()) return;
                shown = true;
                e->selectAll();
                e->insert(ToQString(v));
                took = e->text();
            };
            user.Play([page] { page->trigger(); });
            user.Fill = {};
            if (!shown) break;
            const std::string key = "「" + d.Key + "」";
            if (user.Said(key)) {
                ++refused;
                EXPECT_EQ(LoadFileBytes(path), shipped) << "refused, yet written";
            } else {
                // A field that takes no such text keeps what it took.
                if (took != ToQString(v)) ++refused;
                TMemIniFile ini(path);
                EXPECT_EQ(ReadEnvKey(ini, d), FromQString(took)) << user.All();
                EXPECT_TRUE(ini.UnfitValues().empty()) << "written, yet its reader refuses it";
            }
            SaveFileBytes(path, shipped);
        }
        fields += shown;
    }
    window.Core().SetModified(false);
    return {fields, refused};
}

// Every number field of 環境設定, walked over the keys the file's reader
// knows (a new key is walked too): its largest value, one past it and a
// text that is not a whole number of its kind typed into the field, then
// OK. Either the file then holds what was typed and the program's reader
// takes it as it stands, or the page said which key it refuses and the
// file is as it was. A length takes up to 21,474,836.47 mm (2,147,483,647
// hundredths); a whole number up to 2,147,483,647 or its key's maximum.
TEST_F(SettingsValueFit, TheEnvironmentPageWritesNoNumberItsReaderRefuses) {
    const auto [fields, refused] = WalkEnvironmentEdits([](const TEnvKeyDef& d) {
        if (d.Kind == TEnvKeyKind::Number) return std::vector<std::string>{"21474836.47", "21474836.48", "15abc"};
        if (d.Kind != TEnvKeyKind::Integer) return std::vector<std::string>{};
        if (d.Max >= d.Min) return std::vector<std::string>{IntToStr(d.Max), IntToStr(d.Max + 1), "1.5"};
        return std::vector<std::string>{"2147483647", "2147483648", "1.5"};
    });
    // The page holds 39 edits of written number keys: the walk finds each.
    EXPECT_GE(fields, 39);
    EXPECT_GT(refused, 0);
    std::printf("number fields: %d, values refused by the page: %d\n", fields, refused);
}

// Every Text key of 環境設定's registry with an edit on the page, typed with
// text a number's reader would read by its digits ("abc", "１５", "15abc",
// "-Infinity", "-nan") and a plain name: a text key keeps any text, so
// each is written and read back exactly as the field took it, or refused
// naming the key with the file byte for byte.
TEST_F(SettingsValueFit, TheEnvironmentPagesTextKeysAreKeptExactlyOrRefused) {
    const auto [fields, refused] = WalkEnvironmentEdits([](const TEnvKeyDef& d) {
        if (d.Kind != TEnvKeyKind::Text) return std::vector<std::string>{};
        return std::vector<std::string>{"abc", "１５", "15abc", "-Infinity", "-nan", "東"};
    });
    EXPECT_GT(fields, 0);
    std::printf("text fields: %d, values refused: %d\n", fields, refused);
}

// Every length field of 機械設定, walked over the keys its file's readers
// know (a new key is walked too), under each maker whose page shows some:
// シンクス the cutter radii and the router's member length, シンクス墨付け
// the marking positions. Typed into the field, then OK: 0; the largest
// length, 21,474,836.47 mm (2,147,483,647 hundredths, the largest Integer);
// one hundredth past it; 1.5 (150 hundredths); and text. The page names
// the key it refuses and the file stays byte for byte, or the file holds
// what was typed, the page's own load takes it and the machining reads it
// as the hundredths above.
TEST_F(SettingsValueFit, TheMachinePageWritesNoLengthItsReaderRefuses) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    QAction* page = OpenWithPage(window, user, "機械設定");
    ASSERT_TRUE(page && page->isEnabled());
    const std::string path = gIniMFile;
    const std::string shipped = LoadFileBytes(path);
    struct TTyped {
        const char* Text;
        bool Refused;
        double Hundredths;
    };
    const TTyped typed[] = {
        {"0", false, 0}, {"21474836.47", false, 2147483647.0}, {"21474836.48", true, 0}, {"1.5", false, 150}, {"15abc", true, 0},
    };
    std::set<std::string> fields;
    for (const char* maker : {"シンクス", "シンクス墨付け"}) {
        SCOPED_TRACE(maker);
        ServeNcMaker(maker);
        for (const TMachineEnvLengthKey& k : cMachineEnvLengthKeys) {
            const QString name = ToQString(std::string(k.Section) + "|" + k.Key);
            bool shown = false;
            for (const TTyped& t : typed) {
                SCOPED_TRACE(std::string(k.Section) + " " + k.Key + "=" + t.Text);
                user.Fill = [&](QWidget* W) {
                    auto* e = W->findChild<QLineEdit*>(name);
                    if (!e || !e->isEnabled()) return;
                    shown = true;
                    e->selectAll();
                    e->insert(ToQString(t.Text));
                };
                user.Play([page] { page->trigger(); });
                user.Fill = {};
                if (!shown) break;
                fields.insert(std::string(k.Section) + "|" + k.Key);
                EXPECT_EQ(user.Said("「" + std::string(k.Key) + "」の値「" + t.Text + "」は、機械設定のファイルに扱える値ではありません"),
                          t.Refused) << user.All();
                if (t.Refused) {
                    EXPECT_EQ(LoadFileBytes(path), shipped) << "refused, yet written";
                } else {
                    TMachineSettingsValues read;
                    read.Load(path);
                    EXPECT_EQ(read.LoadRefusal(), "");
                    EXPECT_EQ(read.Value(k.Section, k.Key), t.Text);
                    const TNCSet machining(gMastDir, gIniSFile, path);
                    EXPECT_TRUE(machining.MachineEnvUnfit.empty()) << "written, yet its reader refuses it";
                    EXPECT_EQ(machining.MachineEnvLength(k.Section, k.Key), t.Hundredths);
                }
                SaveFileBytes(path, shipped);
            }
        }
    }
    // シンクス shows 3 lengths, シンクス墨付け the 13 marking positions.
    EXPECT_EQ(fields.size(), 16u);
    window.Core().SetModified(false);
}

// The tenon page of 機械設定 (♀側クリア 幅/厚さ/深さ, 間柱ﾎｿﾞｻｲｽﾞ 横幅/縦幅),
// walked over every value its file keeps (a new key is walked too): text
// read by its digits would be another length ("abc" and "１５" 0, "15abc"
// 15, "-Infinity" and "-nan" 0), so the OK names the key and the file
// stays byte for byte; 1.5 is written as 150 hundredths and read back so.
// A size of the page's rows that is no length as a whole is noted by the
// machining's reader, as "55" is not.
TEST_F(SettingsValueFit, TheMachinePagesTenonValuesAreReadWholeOrRefused) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    QAction* page = OpenWithPage(window, user, "機械設定");
    ASSERT_TRUE(page && page->isEnabled());
    const std::string path = gIniMFile;
    const std::string shipped = LoadFileBytes(path);
    int walked = 0;
    for (int i = 0; i < THozoSet::cValueCount; ++i) {
        const std::string key = THozoSet::KeyOf(i);
        if (key.empty()) continue;
        ++walked;
        const QString name = ToQString("ホゾ設定|" + key);
        for (const char* text : {"abc", "１５", "15abc", "-Infinity", "-nan", "1.5"}) {
            SCOPED_TRACE(key + "=" + text);
            const bool refused = std::string(text) != "1.5";
            bool shown = false;
            user.Fill = [&](QWidget* W) {
                auto* e = W->findChild<QLineEdit*>(name);
                if (!e) return;
                shown = true;
                e->selectAll();
                e->insert(ToQString(text));
            };
            user.Play([page] { page->trigger(); });
            user.Fill = {};
            ASSERT_TRUE(shown);
            EXPECT_EQ(user.Said("「" + key + "」の値「" + text + "」は、機械設定のファイルに扱える値ではありません"), refused)
                << user.All();
            if (refused) {
                EXPECT_EQ(LoadFileBytes(path), shipped) << "refused, yet written";
            } else {
                THozoSet read;
                read.LoadFromFile(path);
                EXPECT_EQ(read.GetValue(i), 150);
            }
            SaveFileBytes(path, shipped);
        }
    }
    EXPECT_EQ(walked, 5);
    for (const auto& [size, unfit] : {std::pair{"55", false}, std::pair{"15abc", true}, std::pair{"-nan", true}}) {
        SCOPED_TRACE(size);
        TMemIniFile ini(path);
        ini.WriteInteger("ホゾ設定", "Count", 1);
        ini.WriteString("ホゾ設定", "1", std::string("105,79,29.8,") + size + ",30");
        ini.UpdateFile();
        const TNCSet machining(gMastDir, gIniSFile, path);
        EXPECT_EQ(!machining.MachineEnvUnfit.empty(), unfit);
        SaveFileBytes(path, shipped);
    }
    window.Core().SetModified(false);
}

// Every number field of 計算環境, typed into a key at a time as a user
// types (its field lets in what its digits allow), then OK, in rounds:
// twelve nines, a point and twelve nines (a field lets in up to 9 and 8
// after the point, 17 digits); the same cut to 15 digits in all; 0; 1.5
// (15 in a field without a point). The file keeps a number in 15
// significant digits (its writer's general form), so a field of more is
// named by the OK with what it holds and the file stays byte for byte;
// every other round is written, and the page opened again shows each
// field as it was typed.
TEST_F(SettingsValueFit, TheCalculationSettingsPageWritesNoNumberItsFileKeepsOtherwise) {
    const std::string path = Folder() + "/構造計算用設定.ini";
    const std::string shipped = LoadFileBytes(path);
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    QAction* page = OpenWithPage(window, user, "計算環境");
    ASSERT_TRUE(page && page->isEnabled());
    const auto digits = [](const QString& T) {
        return static_cast<int>(std::count_if(T.begin(), T.end(), [](QChar c) { return c.isDigit(); }));
    };
    struct TRound {
        std::string Typed;
        int MostDigits;  // typing stops there
    };
    const std::string nines = "999999999999.999999999999";
    const TRound rounds[] = {{nines, 99}, {nines, 15}, {"0", 99}, {"1.5", 99}};
    std::map<QString, QString> written;  // field name -> text, as the file holds it
    size_t fields = 0;
    for (size_t r = 0; r <= std::size(rounds); ++r) {
        SCOPED_TRACE(r);
        const bool last = r == std::size(rounds);
        std::map<QString, QString> took;
        user.Fill = [&](QWidget* W) {
            // The settings of the locked pages are changed after saying so.
            if (auto* b = W->findChild<QCheckBox*>(QStringLiteral("chkKeisan_Enable")); b && !b->isChecked()) b->click();
            for (QLineEdit* e : W->findChildren<QLineEdit*>()) {
                if (!e->validator() || !e->isEnabled() || e->isHidden() || e->objectName().isEmpty()) continue;
                if (written.contains(e->objectName())) {
                    EXPECT_EQ(e->text(), written[e->objectName()]) << e->objectName().toStdString();
                }
                if (last) continue;
                e->selectAll();
                e->del();
                for (const char c : rounds[r].Typed)
                    if (digits(e->text()) < rounds[r].MostDigits || !std::isdigit(static_cast<unsigned char>(c)))
                        e->insert(QString(QLatin1Char(c)));
                took[e->objectName()] = e->text();
            }
        };
        const std::string before = LoadFileBytes(path);
        user.Play([page] { page->trigger(); });
        user.Fill = {};
        if (last) break;
        fields = std::max(fields, took.size());
        int longer = 0;
        for (const auto& [name, text] : took) longer += digits(text) > 15;
        const bool refused = user.Said("構造計算用設定のファイルに扱える値ではありません");
        EXPECT_EQ(refused, longer > 0) << user.All();
        if (refused) {
            EXPECT_EQ(LoadFileBytes(path), before) << "refused, yet written";
            for (const auto& [name, text] : took) {
                const std::string named = "」の値「" + FromQString(text) + "」は、";
                EXPECT_EQ(user.Said(named), digits(text) > 15) << name.toStdString() << "\n" << user.All();
            }
            continue;
        }
        written = took;
        TMemIniFile ini(path);
        EXPECT_TRUE(ini.UnfitValues().empty());
    }
    SaveFileBytes(path, shipped);
    // The sample's page holds 134 number fields.
    EXPECT_GE(fields, 134u);
    window.Core().SetModified(false);
}

// What a cell shows of the text its editor held: a number as written
// without the zeros that say nothing ("1.50000" is 1.5, "015" is 15); a
// text left with no number in it (empty, a lone minus) is no value, and the
// cell keeps Before. A cell without a number filter shows the text.
QString CellKeeps(const QString& Edited, bool Numeric, const QString& Before) {
    if (!Numeric) return Edited;
    static const QRegularExpression number(QStringLiteral("^(-?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch m = number.match(Edited);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return Before;
    QString whole = m.captured(2), fraction = m.captured(3);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0'))) whole.remove(0, 1);
    if (whole.isEmpty()) whole = QStringLiteral("0");
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
    const QString shown = whole + (fraction.isEmpty() ? QString() : QStringLiteral(".") + fraction);
    return shown == QStringLiteral("0") ? shown : m.captured(1) + shown;
}

// Every cell of every grid of 計算環境 (the page's own list of grids) that
// opens an edit, walked in rounds: in each, every such cell takes one text
// as a user types it (the cell's editor opened, the old text deleted, the
// text typed key by key, Enter), then OK. The cell must show at once what
// it keeps — the number the editor let through, or its earlier value when
// nothing of a number was let through (「abc」, 「１５」, 「-nan」, cleared)
// — the file must take it with its reader refusing nothing, and the page
// opened again must show every cell as it showed before the OK. The
// brace-correction table (symmetric: a typed cell's mirror takes its value)
// takes the same text in every cell of a round, so no mirror hides a
// typed value; the file's rows are checked by hand values.
TEST_F(SettingsValueFit, TheCalculationSettingsGridsKeepEachCellAsShownOrAsItWas) {
    const std::string path = Folder() + "/構造計算用設定.ini";
    const std::string shipped = LoadFileBytes(path);
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    QAction* page = OpenWithPage(window, user, "計算環境");
    ASSERT_TRUE(page && page->isEnabled());
    // A valid value, the next value at five decimals (3 decimals take
    // 1.500, whole-number cells 150001, the two-digit decimals cells 15),
    // then texts with no number or with one behind letters.
    const std::vector<std::string> rounds = {"15", "1.50001", "abc", "１５", "15abc", "-nan", ""};
    std::map<std::string, QString> shown;  // grid|row|column -> the cell's text after its edit
    std::set<std::string> grids, walked;
    size_t cells = 0;
    QElapsedTimer clock;
    clock.start();
    for (size_t r = 0; r <= rounds.size(); ++r) {
        const bool last = r == rounds.size();
        SCOPED_TRACE(last ? std::string("opened again") : "typed 「" + rounds[r] + "」");
        std::map<std::string, QString> after;
        size_t typed = 0;
        user.Fill = [&](QWidget* W) {
            if (auto* b = W->findChild<QCheckBox*>(QStringLiteral("chkKeisan_Enable")); b && !b->isChecked()) b->click();
            if (auto* d = dynamic_cast<TKF006*>(W))
                for (const TKF006Grid& g : d->State().Grids) grids.insert(g.Name);
            const auto each = [&](const std::function<void(QTableWidget*, int, int, const std::string&)>& Do) {
                for (QTableWidget* t : W->findChildren<QTableWidget*>()) {
                    if (t->objectName().isEmpty() || !t->isEnabled() || t->isHidden()) continue;
                    walked.insert(FromQString(t->objectName()));
                    for (int row = 0; row < t->rowCount(); ++row)
                        for (int col = 0; col < t->columnCount(); ++col)
                            if (t->item(row, col) && (t->item(row, col)->flags() & Qt::ItemIsEditable) &&
                                !t->isColumnHidden(col))
                                Do(t, row, col,
                                   FromQString(t->objectName()) + "|" + std::to_string(row) + "|" + std::to_string(col));
                }
            };
            // First every cell as the page opened it (a brace cell's typing
            // changes its mirror further on).
            each([&](QTableWidget* t, int row, int col, const std::string& at) {
                if (shown.contains(at)) {
                    EXPECT_EQ(FromQString(t->item(row, col)->text()), FromQString(shown[at])) << at;
                }
            });
            if (last) return;
            each([&](QTableWidget* t, int row, int col, const std::string& at) {
                const QString before = t->item(row, col)->text();
                t->setCurrentCell(row, col);
                t->editItem(t->item(row, col));
                QWidget* editor = t->indexWidget(t->model()->index(row, col));
                auto* e = qobject_cast<QLineEdit*>(editor);
                if (!e) {  // a list of offers
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    if (editor) QApplication::sendEvent(editor, &escape);
                    return;
                }
                ++typed;
                e->selectAll();
                e->del();
                for (const QChar c : ToQString(rounds[r])) e->insert(QString(c));
                const QString edited = e->text();
                const bool numeric = e->validator() != nullptr;
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(e, &enter);
                QApplication::processEvents();
                EXPECT_EQ(FromQString(t->item(row, col)->text()), FromQString(CellKeeps(edited, numeric, before)))
                    << at << " held 「" << FromQString(edited) << "」";
            });
            // What every cell shows once all are typed: the brace table's
            // mirrors took the same text.
            each([&](QTableWidget* t, int row, int col, const std::string& at) { after[at] = t->item(row, col)->text(); });
        };
        user.Play([page] { page->trigger(); });
        user.Fill = {};
        if (last) break;
        cells = std::max(cells, typed);
        // Every value a cell keeps is one the file holds: nothing refused.
        EXPECT_FALSE(user.Said("構造計算用設定のファイルに扱える値ではありません")) << user.All();
        EXPECT_FALSE(user.Said("保存できませんでした")) << user.All();
        shown = after;
        TMemIniFile ini(path);
        EXPECT_TRUE(ini.UnfitValues().empty()) << user.All();
        // By hand: every shown brace cell is 15 after 「15」 and after 「15abc」
        // (the letters are not let in), 1.50001 after that; the rounds with
        // no number leave the round before's. Row 12 is the key －×; the
        // keys －上 and －下 are not shown and keep their zeros.
        const std::string brace = r == 0 || r >= 4 ? "15" : "1.50001";
        std::string twelve;
        for (int i = 0; i < 12; ++i) twelve += (i ? "," : "") + brace;
        for (const char* key : {"15×90上", "30×90下", "90×90×", "－×"})
            EXPECT_EQ(ini.ReadString("N値計算の筋違い倍率補正値", key, ""), twelve) << key;
        EXPECT_EQ(ini.ReadString("N値計算の筋違い倍率補正値", "－上", ""), "0,0,0,0,0,0,0,0,0,0,0,0");
    }
    SaveFileBytes(path, shipped);
    // Every grid of the page's list was found on it and walked.
    EXPECT_EQ(walked, grids);
    // The sample's page: 1,467 cells with a typed edit.
    EXPECT_GE(cells, 1467u);
    std::printf("grid cells typed into: %zu, %lld ms\n", cells, static_cast<long long>(clock.elapsed()));
    window.Core().SetModified(false);
}

// The offers of a control bound to a key: a check box's two states (on,
// off), a row of options in their order, a list's lines.
int OfferCount(QWidget* W) {
    if (qobject_cast<QCheckBox*>(W)) return 2;
    if (auto* c = qobject_cast<QComboBox*>(W)) return c->count();
    return static_cast<int>(W->findChildren<QRadioButton*>().size());
}

// The offer the control shows, -1 none.
int ShownOffer(QWidget* W) {
    if (auto* b = qobject_cast<QCheckBox*>(W)) return b->isChecked() ? 0 : 1;
    if (auto* c = qobject_cast<QComboBox*>(W)) return c->currentIndex();
    const QList<QRadioButton*> options = W->findChildren<QRadioButton*>();
    for (int i = 0; i < options.size(); ++i)
        if (options[i]->isChecked()) return i;
    return -1;
}

// Takes offer I as a user does: a click on the box or the option, a line
// picked from the list.
void TakeOffer(QWidget* W, int I) {
    if (ShownOffer(W) == I) return;
    if (auto* c = qobject_cast<QComboBox*>(W)) c->setCurrentIndex(I);
    else if (auto* b = qobject_cast<QCheckBox*>(W)) b->click();
    else W->findChildren<QRadioButton*>()[I]->click();
}

// Every check box, row of options and list of 環境設定 bound to a switch,
// a choice or a master code of the file's reader, walked over the reader's
// own key table (a new key is walked too): in round r each control takes
// its r-th offer, then OK. The file then holds each value as its reader
// reads it, and the page opened again shows each offer as it was taken, so
// no two offers of one key read back as one. An offer the reader would
// refuse may be refused by the OK naming the key, the file as it was.
TEST_F(SettingsValueFit, TheEnvironmentPageOffersNoChoiceItsReaderRefuses) {
    const std::string path = Folder() + "/環境.ini";
    const std::string shipped = LoadFileBytes(path);
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    QAction* page = OpenWithPage(window, user, "環境設定");
    ASSERT_TRUE(page && page->isEnabled());
    const TEnvironmentSettings walk(91000, 2);
    std::vector<const TEnvKeyDef*> keys;
    for (const TEnvKeyDef& d : walk.Keys())
        if (d.Written && d.Kind != TEnvKeyKind::Text && d.Kind != TEnvKeyKind::Number && d.Kind != TEnvKeyKind::Integer)
            keys.push_back(&d);
    std::map<const TEnvKeyDef*, int> offers, written, taken;  // by key: offers found, offer in the file, offer taken
    std::set<const TEnvKeyDef*> refused;
    int rounds = 1;
    for (int r = 0; r <= rounds; ++r) {
        SCOPED_TRACE(r);
        const bool last = r == rounds;
        taken = written;
        user.Fill = [&](QWidget* W) {
            for (const TEnvKeyDef* d : keys) {
                QWidget* w = W->findChild<QWidget*>(ToQString(d->Section + "|" + d->Key));
                if (!w || !w->isEnabled()) continue;
                if (written.contains(d)) {
                    EXPECT_EQ(ShownOffer(w), written[d]) << d->Section << " " << d->Key;
                }
                if (last || refused.contains(d)) continue;
                offers[d] = OfferCount(w);
                rounds = std::max(rounds, offers[d]);
                if (offers[d] == 0) continue;
                TakeOffer(w, r % offers[d]);
                taken[d] = ShownOffer(w);
                EXPECT_EQ(taken[d], r % offers[d]) << d->Section << " " << d->Key;
            }
        };
        const std::string before = LoadFileBytes(path);
        user.Play([page] { page->trigger(); });
        user.Fill = {};
        if (user.Said("環境設定のファイルに扱える値ではありません")) {
            EXPECT_EQ(LoadFileBytes(path), before) << "refused, yet written";
            bool named = false;
            for (const TEnvKeyDef* d : keys) {
                if (!taken.contains(d) || !user.Said("「" + d->Key + "」の値「")) continue;
                named = true;
                refused.insert(d);
            }
            EXPECT_TRUE(named) << user.All();
            continue;
        }
        written = taken;
        TMemIniFile ini(path);
        EXPECT_TRUE(ini.UnfitValues().empty()) << "written, yet its reader refuses it";
        for (const auto& [d, offer] : written)
            EXPECT_EQ(ReadEnvKey(ini, *d), ini.ReadString(d->Section, d->Key, "(none)")) << d->Section << " " << d->Key;
    }
    SaveFileBytes(path, shipped);
    // The page's 46 controls: 26 check boxes (the ten use boxes of each axis
    // among them), 14 rows of options or lists of a choice, 6 master lists.
    EXPECT_GE(offers.size(), 46u);
    std::printf("controls: %zu, rounds: %d, keys refused by the page: %zu\n", offers.size(), rounds, refused.size());
    window.Core().SetModified(false);
}

// The machine settings file edited by hand while the project is open: NC出力
// and the one-member check read it at their start, and a value no field of
// its page holds would go out as its default. NC出力 refuses, naming the
// file, the section, the key and the value, and writes nothing; with the
// file put back it writes the members.
TEST_F(SettingsValueFit, NcOutputRefusesAMachineSettingsValueItsFieldCannotHold) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    // A maker this installation writes for, so the output is not refused
    // for want of one.
    ServeNcMaker("城南製作所");
    const std::string path = gIniMFile;
    ASSERT_TRUE(FileExists(path)) << path;
    const std::string shipped = LoadFileBytes(path);
    std::string text = shipped;
    SetValue(text, "ホゾ設定", "間柱横ｻｲｽﾞ", "1e400");
    SaveFileBytes(path, text);
    const std::filesystem::path nc = PathToUtf8(Folder() + "/" + cNcOutputFolderName);
    std::error_code ec;
    std::filesystem::remove_all(nc, ec);

    QAction* out = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("NC出力")});
    ASSERT_TRUE(out && out->isEnabled());
    user.Play([out] { out->trigger(); });
    EXPECT_TRUE(user.Said("NC出力は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。")) << user.All();
    EXPECT_TRUE(user.Said(path)) << user.All();
    EXPECT_TRUE(user.Said("[ホゾ設定] 間柱横ｻｲｽﾞ=1e400")) << user.All();
    EXPECT_FALSE(user.Said("部材のNCデータを出力しました")) << user.All();
    EXPECT_FALSE(std::filesystem::exists(nc, ec)) << "NC出力 wrote its folder";
    EXPECT_EQ(LoadFileBytes(path), text);

    SaveFileBytes(path, shipped);
    user.Play([out] { out->trigger(); });
    EXPECT_TRUE(user.Said("部材のNCデータを出力しました")) << user.All();
    EXPECT_TRUE(std::filesystem::exists(nc, ec));
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// The commands that read a settings file again at their run: a suite of
// its own, so that ctest runs it beside the opens.
class SettingsValueFitCommands : public SettingsValueFit {};
// The view values and the emptied machine settings, beside the rest.
class SettingsValueFitKept : public SettingsValueFit {};
// The same by topic, each a suite of its own beside it: the machine
// settings and the NC writers' settings; the roof settings.
class SettingsValueFitMachineSettings : public SettingsValueFitCommands {};
class SettingsValueFitRoofSettings : public SettingsValueFitCommands {};

// The names of the files that differ between two trees.
std::string Changed(const std::map<std::string, std::string>& Before, const std::map<std::string, std::string>& After) {
    std::string names;
    for (const auto& [name, bytes] : After)
        if (!Before.count(name) || Before.at(name) != bytes) names += " " + name;
    for (const auto& entry : Before)
        if (!After.count(entry.first)) names += " gone " + entry.first;
    return names;
}

// A menu command: its menu, its entries and the caption its refusal names.
struct TMenuCommand {
    const char* Menu;
    std::vector<const char*> Entries;
    const char* Caption;
};

QAction* ActionOf(TPF900& W, const TMenuCommand& C) {
    std::vector<QString> path{Q(C.Menu)};
    for (const char* e : C.Entries) path.push_back(Q(e));
    return MenuAction(W, path);
}

// Each command triggered from the menu says the one refusal, Said first,
// and opens no other window; the project is unchanged on disk and in memory.
void ExpectRefusals(TPF900& Window, TUser& User, const std::vector<TMenuCommand>& Commands, const std::string& Said,
                    const std::vector<std::string>& Named, const std::string& Folder) {
    const std::map<std::string, std::string> before = FolderTree(Folder);
    for (const TMenuCommand& c : Commands) {
        SCOPED_TRACE(c.Caption);
        QAction* a = ActionOf(Window, c);
        ASSERT_TRUE(a && a->isEnabled());
        User.Play([a] { a->trigger(); });
        ASSERT_EQ(User.Messages.size(), 1u) << User.All();
        const std::string& said = User.Messages.front();
        EXPECT_TRUE(said.starts_with(std::string(c.Caption) + Said)) << said;
        for (const std::string& n : Named) EXPECT_NE(said.find(n), std::string::npos) << n << "\n" << said;
        EXPECT_TRUE(User.Forms.empty()) << User.Forms.front().toStdString();
        EXPECT_FALSE(Window.Project().Modified());
        EXPECT_EQ(Changed(before, FolderTree(Folder)), "");
    }
}

// Each value typed in turn into the file at Path (holding Shipped) refuses
// every command as ExpectRefusals does, naming the file and the value, and
// leaves the file as typed; the shipped file is put back after.
void ExpectEachValueRefused(TPF900& Window, TUser& User, const std::vector<TMenuCommand>& Commands,
                            const std::string& Said, const std::string& Path, const std::string& Shipped,
                            const std::vector<TValue>& Values, const std::string& Folder) {
    for (const TValue& v : Values) {
        SCOPED_TRACE(v.Key);
        std::string text = Shipped;
        SetValue(text, v.Section, v.Key, v.Value);
        SaveFileBytes(Path, text);
        ExpectRefusals(Window, User, Commands, Said, {Path, std::string("[") + v.Section + "] " + v.Key + "=" + v.Value},
                       Folder);
        EXPECT_EQ(LoadFileBytes(Path), text);
    }
    SaveFileBytes(Path, Shipped);
}

// The machine settings file (標準.ini) edited by hand: every command whose
// run reads it refuses at the menu, naming the file and each value, before
// it numbers, places or writes anything; the file stays byte for byte.
// A length its page shows as typed and the machining reads by its digits
// (隅半径, 残し幅) is unfit in an exponent form or past its hundredths.
TEST_F(SettingsValueFitMachineSettings, EveryCommandReadingTheMachineSettingsRefusesAValueNoFieldHolds) {
    const std::vector<TMenuCommand> commands = {
        {"出力", {"NC出力"}, "NC出力"},
        {"図面・計算", {"NCCheck", "１部材"}, "NCCheck １部材"},
        {"出力", {"集計"}, "集計"},
        {"出力", {"集計(軸組)"}, "集計(軸組)"},
        {"出力", {"集計(羽柄)"}, "集計(羽柄)"},
        {"出力", {"集計(合板)"}, "集計(合板)"},
        {"出力", {"加工エラー一覧"}, "加工エラー一覧"},
        {"図面・計算", {"エラーチェック"}, "エラーチェック"},
        {"自動配置", {"仕口[全自動]"}, "仕口[全自動]"},
        {"自動配置", {"仕口[自動]"}, "仕口[自動]"},
    };
    const std::vector<TValue> values = {
        {"ホゾ設定", "間柱横ｻｲｽﾞ", "1e400"},
        {"工具径", "隅半径", "1e2"},
        {"柱落とし大入れ", "残し幅", "21474837"},
        {"間柱加工", "ﾙｰﾀｰ加工部材長", "NAN"},
    };
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = gIniMFile;
    ASSERT_TRUE(FileExists(path)) << path;
    const std::string shipped = LoadFileBytes(path);
    ExpectEachValueRefused(window, user, commands, "は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。",
                           path, shipped, values, Folder());
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// The allowable-stress route reads the joints' machining sizes from the
// machine settings: with a value there no field holds, 構造計算[計算]
// refuses, naming it, before it stores its settings or clears the last
// results; with the file put back it calculates.
TEST_F(SettingsValueFitMachineSettings, TheAllowableStressCalculationRefusesAMachineSettingsValueNoFieldHolds) {
    // One roofing product in the calculation master, which the route asks for.
    EnterTestRoofingProduct();
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    QAction* info = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("建物情報")});
    ASSERT_TRUE(info && info->isEnabled());
    user.Fill = [](QWidget* w) {
        if (auto* d = dynamic_cast<TPF105*>(w)) ChooseRoute(*d, QStringLiteral("許容応力度計算"));
    };
    user.Play([info] { info->trigger(); });
    user.Fill = nullptr;
    TDataWorkFile work;
    work.Read(gDataDir);
    ASSERT_EQ(work.Kouzou.KeisanRoute, 1) << user.All();

    const std::string path = gIniMFile;
    const std::string shipped = LoadFileBytes(path);
    std::string text = shipped;
    SetValue(text, "ホゾ設定", "間柱縦ｻｲｽﾞ", "NAN");
    SetValue(text, "工具径", "兜茶臼径", "3.85e1");
    SaveFileBytes(path, text);
    const uint8_t calculated = window.Core().Results().Calculated;
    const std::map<std::string, std::string> before = FolderTree(Folder());
    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    ASSERT_TRUE(calc && calc->isEnabled());
    user.Play([calc] { calc->trigger(); });
    EXPECT_TRUE(user.Said("構造計算[計算]は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。"))
        << user.All();
    EXPECT_TRUE(user.Said(path)) << user.All();
    EXPECT_TRUE(user.Said("[ホゾ設定] 間柱縦ｻｲｽﾞ=NAN")) << user.All();
    EXPECT_TRUE(user.Said("[工具径] 兜茶臼径=3.85e1")) << user.All();
    EXPECT_EQ(window.Core().Results().Calculated, calculated);
    EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
    EXPECT_EQ(LoadFileBytes(path), text);

    SaveFileBytes(path, shipped);
    user.Play([calc] { calc->trigger(); });
    EXPECT_FALSE(user.Said("機械設定のファイルに扱える範囲を超えた値")) << user.All();
    EXPECT_NE(window.Core().Results().Calculated, 0) << user.All();
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// 環境.ini edited by hand while the project is open: the tally reads its
// lengths, digits and range again at its run and refuses a value no field
// holds before it numbers or tallies anything.
TEST_F(SettingsValueFitCommands, TheTallyRefusesAnEnvironmentValueEditedSinceTheOpen) {
    const std::vector<TMenuCommand> commands = {
        {"出力", {"集計"}, "集計"},
        {"出力", {"集計(軸組)"}, "集計(軸組)"},
        {"出力", {"集計(羽柄)"}, "集計(羽柄)"},
        {"出力", {"集計(合板)"}, "集計(合板)"},
    };
    const std::vector<TValue> values = {
        {"加工", "鋸アサリ巾", "1e400"},
        {"集計", "クリア寸法", "1.5e3"},
        {"集計", "木取り短材寸法", "21474837"},
        {"集計", "有効桁数", "7"},
        {"集計", "端切り寸法", "1e300"},
        {"集計", "0_柱", "1e400"},
    };
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = Folder() + "/環境.ini";
    const std::string shipped = LoadFileBytes(path);
    ExpectEachValueRefused(window, user, commands, "は、環境設定のファイルに扱える範囲を超えた値があるため、実行できません。",
                           path, shipped, values, Folder());
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// The report's page standard comes from its template set's file when the
// report folder has none: a value of it no field holds refuses the report,
// naming the file and the values, before its old pages go; with the file
// put back the report composes.
TEST_F(SettingsValueFitCommands, AReportRefusesAPageStandardValueNoFieldHolds) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    ASSERT_TRUE(calc && calc->isEnabled());
    user.Play([calc] { calc->trigger(); });
    ASSERT_NE(window.Core().Results().Calculated, 0) << user.All();

    const std::string ini = gHekryoStatementDir + "/壁量計算書（基準）.ini";
    const std::string shipped = LoadFileBytes(ini);
    std::string text = shipped;
    SetValue(text, "用紙", "余白上", "1e400");
    SetValue(text, "フォント1", "サイズ", "1e300");
    SaveFileBytes(ini, text);
    const std::map<std::string, std::string> before = FolderTree(Folder());
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    ASSERT_TRUE(report && report->isEnabled());
    user.Play([report] { report->trigger(); });
    EXPECT_TRUE(user.Said("計算書を作成できません")) << user.All();
    EXPECT_TRUE(user.Said(ini)) << user.All();
    EXPECT_TRUE(user.Said("[用紙] 余白上=1e400")) << user.All();
    EXPECT_TRUE(user.Said("[フォント1] サイズ=1e300")) << user.All();
    EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
    EXPECT_EQ(LoadFileBytes(ini), text);

    SaveFileBytes(ini, shipped);
    user.Play([report] { report->trigger(); });
    EXPECT_FALSE(user.Said("計算書を作成できません")) << user.All();
    EXPECT_TRUE(FileExists(Folder() + "/壁量計算書/StaKjn.dat")) << user.All();
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// The joint names' section ends the file; a cut at a line end among its
// last six lines leaves a file that looks whole but lacks names its saves
// store: the open says so, and 仕口設定's OK does not store the built-in
// names over what the project held.
TEST_F(SettingsValueFit, AJointSettingsFileCutInItsNamesIsSaidDamaged) {
    const std::string path = Folder() + "/仕口設定.ini";
    const std::string shipped = LoadFileBytes(path);
    // Without its closing empty line: the line ends of the last six lines.
    const std::string body = shipped.substr(0, shipped.find_last_not_of("\r\n") + 1) + "\r\n";
    std::vector<size_t> ends;
    for (size_t at = body.size(); ends.size() < 6;) {
        ends.push_back(at);
        at = body.rfind("\r\n", at - 3) + 2;
    }
    for (size_t i = 1; i < ends.size(); ++i) {
        const std::string cut = body.substr(0, ends[i]);
        SCOPED_TRACE(cut.substr(cut.rfind('\n', cut.size() - 3) + 1));
        OpenProjectFolder("");
        SaveFileBytes(path, cut);
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        EXPECT_TRUE(user.Said("仕口設定.ini")) << user.All();
        QAction* a = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("仕口設定")});
        ASSERT_NE(a, nullptr);
        if (a->isEnabled()) user.Play([a] { a->trigger(); });
        EXPECT_EQ(LoadFileBytes(path), cut);
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    SaveFileBytes(path, shipped);
}

// A copy of Nktn.prs that stopped half way: 軒裏天井[再生成] offers to set
// it aside and builds the soffits from the roof again; the project may then
// be saved, and the cut file stays beside it.
TEST_F(SettingsValueFit, ACutSoffitFileIsSetAsideAndTheSoffitsRebuilt) {
    const std::string path = Folder() + "/Nktn.prs";
    const std::string whole = LoadFileBytes(path);
    const std::string cut = whole.substr(0, whole.size() / 2);
    SaveFileBytes(path, cut);
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    EXPECT_TRUE(user.Said("Nktn.prs")) << user.All();
    window.SelectStorey(3);
    QApplication::processEvents();
    // A command that reads the soffits refuses and names the way out.
    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    ASSERT_TRUE(calc && calc->isEnabled());
    user.Play([calc] { calc->trigger(); });
    EXPECT_TRUE(user.Said("軒裏天井[再生成] で、このファイルを別の名前で残し")) << user.All();
    EXPECT_EQ(LoadFileBytes(path), cut);

    QAction* rebuild = MenuAction(window, {QStringLiteral("自動配置"), QStringLiteral("軒裏天井[再生成]")});
    ASSERT_TRUE(rebuild && rebuild->isEnabled());
    user.OkTo = "として同じフォルダに残し、屋根から軒裏天井を作り直しますか。";
    user.Play([rebuild] { rebuild->trigger(); });
    user.OkTo.clear();
    EXPECT_TRUE(user.Said("Nktn.prs.damaged")) << user.All();
    EXPECT_EQ(LoadFileBytes(path + ".damaged"), cut);
    EXPECT_GT(Model().Lists.Nktn.Count(), 0);
    // The project saves again, the soffits with it.
    QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
    ASSERT_TRUE(save && save->isEnabled());
    user.OkTo = "データを保存しますか";
    user.Play([save] { save->trigger(); });
    user.OkTo.clear();
    EXPECT_FALSE(user.Said("保存できません")) << user.All();
    ASSERT_TRUE(FileExists(path)) << user.All();
    EXPECT_NE(LoadFileBytes(path), cut);
    window.Core().SetModified(false);
}

// 通り芯 answered OK on a full disk: the write error is said, the dialog
// stays with what was entered (the user then cancels it), the program goes
// on and the plan's axes and DataWork.ini are as they were.
TEST_F(SettingsValueFit, AGridAxisOkThatCannotWriteKeepsTheDialogAndTheProgram) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = Folder() + "/DataWork.ini";
    const std::string before = LoadFileBytes(path);
    const int axesX = Model().AxisPosX.Count(), axesY = Model().AxisPosY.Count();
    QAction* a = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("通り芯")});
    ASSERT_TRUE(a && a->isEnabled());
    {
        const TFileSizeLimit full(16);
        user.Play([a] { a->trigger(); });
    }
    EXPECT_TRUE(user.Said("通り芯を保存できませんでした。")) << user.All();
    // OK, then the cancel of the dialog that stayed.
    EXPECT_EQ(user.Forms, (std::vector<QString>{QStringLiteral("PF306"), QStringLiteral("PF306")}));
    EXPECT_EQ(LoadFileBytes(path), before);
    EXPECT_EQ(Model().AxisPosX.Count(), axesX);
    EXPECT_EQ(Model().AxisPosY.Count(), axesY);
    // The program answers the menu again.
    user.Play([a] { a->trigger(); });
    EXPECT_FALSE(user.Forms.empty());
    window.Core().SetModified(false);
}

// The codes of the 構造計算 page in DataWork.ini, typed in by hand as a
// code no row of its master carries: one past the master's last row (as a
// master edited to fewer rows leaves it), 999 and the largest integer, and
// a load code left open (-1). On the wall-quantity route and on routes 1, 3
// and 4 chosen in 建物情報, 構造計算[計算] from the menu refuses each code
// the route reads, naming its key, and keeps the last results and every
// file; the values the page chose run.
class CalculationCodes : public SettingsValueFit {};

// Rows of the shipped masters (codes 0 to n − 1): 固定荷重 25, 積載荷重 10,
// 壁面材倍率 16, 床・屋根構面倍率 14. The sample (the designer's day
// house) has outer walls, some with a board of their own on face ①, and
// inner walls with their own face-① board; no 雑壁 or 妻壁, no soffits, and
// rooms that each carry their own use: a key no element of it takes is
// read by nothing, and the run goes on. The building's own use is read
// whenever the page holds one.
enum TSampleTakes { cTaken, cNotTaken, cOwnUses };
struct TPageKey {
    const char* Key;
    int Rows;
    bool Load;  // read by the routes that weigh; else by every route
    TSampleTakes Sample;
};
const TPageKey kPageKeys[] = {
    {"外壁_壁面材倍率①", 16, false, cTaken},     {"外壁_壁面材倍率②", 16, false, cTaken},
    {"内壁_壁面材倍率①", 16, false, cNotTaken},  {"内壁_壁面材倍率②", 16, false, cTaken},
    {"雑壁_壁面材倍率①", 16, false, cNotTaken},  {"雑壁_壁面材倍率②", 16, false, cNotTaken},
    {"屋根_構面倍率", 14, false, cTaken},        {"床_構面倍率", 14, false, cTaken},
    {"用途", 10, true, cOwnUses},                {"屋根_もや", 25, true, cTaken},
    {"屋根_屋根", 25, true, cTaken},             {"軒天_軒天", 25, true, cNotTaken},
    {"天井_天井", 25, true, cTaken},             {"床_床ばり", 25, true, cTaken},
    {"床_床", 25, true, cTaken},                 {"外壁_壁軸組", 25, true, cTaken},
    {"外壁_壁仕上①", 25, true, cTaken},          {"外壁_壁仕上②", 25, true, cTaken},
    {"内壁_壁軸組", 25, true, cTaken},           {"内壁_壁仕上①", 25, true, cTaken},
    {"内壁_壁仕上②", 25, true, cTaken},          {"雑壁_壁軸組", 25, true, cNotTaken},
    {"雑壁_壁仕上①", 25, true, cNotTaken},       {"雑壁_壁仕上②", 25, true, cNotTaken},
    {"妻壁_壁軸組", 25, true, cNotTaken},        {"妻壁_壁仕上①", 25, true, cNotTaken},
    {"妻壁_壁仕上②", 25, true, cNotTaken},       {"開口_開口", 25, true, cTaken},
};

TEST_F(CalculationCodes, EveryCodeNoRowCarriesIsRefusedNamingItsKeyOnEveryRouteThatReadsIt) {
    // One roofing product in the calculation master, which routes 1, 3 and 4 ask for.
    EnterTestRoofingProduct();
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = Folder() + "/DataWork.ini";
    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    ASSERT_TRUE(calc && calc->isEnabled());
    QAction* info = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("建物情報")});
    ASSERT_TRUE(info && info->isEnabled());
    struct TRoute {
        const char* Name;  // as 建物情報 lists it; none: the sample's own
        Integer Kind;
    };
    for (const TRoute route : {TRoute{nullptr, 2}, TRoute{"許容応力度計算", 1}, TRoute{"壁量計算＋断面算定", 3},
                               TRoute{"断面算定", 4}}) {
        SCOPED_TRACE(route.Kind);
        if (route.Name) {
            window.Core().SetModified(false);  // the last run's results: not asked to be saved
            user.Fill = [&route](QWidget* w) {
                if (auto* d = dynamic_cast<TPF105*>(w)) ChooseRoute(*d, Q(route.Name), Qt::MatchExactly);
            };
            user.Play([info] { info->trigger(); });
            user.Fill = nullptr;
        }
        TDataWorkFile work;
        work.Read(gDataDir);
        ASSERT_EQ(work.Kouzou.KeisanRoute, route.Kind) << user.All();
        // The values the page chose run.
        const std::string chosen = LoadFileBytes(path);
        user.Play([calc] { calc->trigger(); });
        ASSERT_FALSE(user.Said("計算できません")) << user.All();
        ASSERT_NE(window.Core().Results().Calculated, 0) << user.All();
        for (const TPageKey& k : kPageKeys) {
            if (k.Load && route.Kind == 2) continue;
            std::vector<std::string> values = {std::to_string(k.Rows), "999", "2147483647"};
            if (k.Load && k.Sample == cTaken) values.insert(values.begin(), "-1");
            // Read by nothing: once, and it runs.
            if (k.Sample == cNotTaken) values = {"999"};
            for (const std::string& v : values) {
                SCOPED_TRACE(std::string(k.Key) + "=" + v);
                std::string text = chosen;
                SetValue(text, "構造計算", k.Key, v);
                SaveFileBytes(path, text);
                ASSERT_EQ(LoadFileBytes(path), text) << "not written";
                const std::map<std::string, std::string> before = FolderTree(Folder());
                window.Core().Results().SetCalculated(7);
                user.Play([calc] { calc->trigger(); });
                if (k.Sample == cNotTaken) {
                    EXPECT_FALSE(user.Said("計算できません")) << user.All();
                    EXPECT_EQ(window.Core().Results().Calculated, 255) << user.All();
                    continue;
                }
                const std::string named = std::string("[構造計算] ") + k.Key + (v == "-1" ? "）" : "=" + v + "）");
                EXPECT_TRUE(user.Said(named)) << named << "\n" << user.All();
                EXPECT_TRUE(user.Said("計算できません")) << user.All();
                EXPECT_EQ(window.Core().Results().Calculated, 7);
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
        }
        SaveFileBytes(path, chosen);
    }
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// Each edit of the file at Path (holding Shipped) in turn: every command
// says Said and the value, opens no other window, and leaves the project
// and the file as they were; then the OK of each dialog that writes the
// file leaves it byte for byte too. The shipped file is put back after.
struct TEdit {
    const char* Name;
    std::function<std::string(const std::string&)> Apply;
    std::string Named;  // what the refusal names beside the file
};

void ExpectEachEditRefused(TPF900& Window, TUser& User, const std::vector<std::pair<TMenuCommand, std::string>>& Commands,
                           const std::string& Path, const std::string& Shipped, const std::vector<TEdit>& Edits,
                           const std::vector<const char*>& Dialogs, const std::string& Folder) {
    for (const TEdit& e : Edits) {
        SCOPED_TRACE(e.Name);
        const std::string text = e.Apply(Shipped);
        ASSERT_NE(text, Shipped);
        SaveFileBytes(Path, text);
        const std::map<std::string, std::string> before = FolderTree(Folder);
        for (const auto& [c, said] : Commands) {
            SCOPED_TRACE(c.Caption);
            QAction* a = ActionOf(Window, c);
            ASSERT_TRUE(a && a->isEnabled());
            User.Play([a] { a->trigger(); });
            ASSERT_EQ(User.Messages.size(), 1u) << User.All();
            const std::string& m = User.Messages.front();
            EXPECT_NE(m.find(said), std::string::npos) << said << "\n" << m;
            EXPECT_NE(m.find(Path), std::string::npos) << m;
            EXPECT_NE(m.find(e.Named), std::string::npos) << e.Named << "\n" << m;
            EXPECT_TRUE(User.Forms.empty()) << User.Forms.front().toStdString();
            EXPECT_EQ(Changed(before, FolderTree(Folder)), "");
        }
        for (const char* d : Dialogs) {
            SCOPED_TRACE(d);
            QAction* a = MenuAction(Window, {QStringLiteral("設定"), Q(d)});
            ASSERT_TRUE(a && a->isEnabled());
            User.Play([a] { a->trigger(); });
            EXPECT_FALSE(User.Messages.empty()) << "the dialog did not say what it could not read";
            EXPECT_EQ(LoadFileBytes(Path), text) << User.All();
        }
        Window.Core().SetModified(false);
        EXPECT_EQ(LoadFileBytes(Path), text);
    }
    SaveFileBytes(Path, Shipped);
}

// The text with the value of Key in Section replaced (see SetValue).
std::function<std::string(const std::string&)> Typed(const char* Section, const char* Key, const char* Value) {
    return [=](const std::string& Shipped) {
        std::string t = Shipped;
        SetValue(t, Section, Key, Value);
        return t;
    };
}

// 仕口設定.ini edited by hand while the project is open: the joint
// placement and the NC data read its lengths by their digits and its
// placement rules as joint codes. A command that reads it refuses a value
// no reader holds (an exponent form, a rule code that is no joint code),
// and 仕口設定 shows what it could read and stores nothing over the file.
TEST_F(SettingsValueFitCommands, TheJointSettingsEditedSinceTheOpenAreCheckedAtEachCommand) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = Folder() + "/仕口設定.ini";
    const std::string shipped = LoadFileBytes(path);
    const std::string said = "設定ファイルの値が扱える範囲を超えているため、";
    ExpectEachEditRefused(window, user,
                          {{{"出力", {"NC出力"}, "NC出力"}, said + "NCデータを出力できません。"},
                           {{"自動配置", {"仕口[全自動]"}, "仕口[全自動]"}, said + "仕口[全自動]を実行できません。"}},
                          path, shipped,
                          {{"tenon 1e400", Typed("仕口環境", "管柱ホゾ柱頭", "1e400"), "[仕口環境] 管柱ホゾ柱頭=1e400"},
                           {"rule 1e400", Typed("仕口環境", "仕口配置1_1_2", "1e400"), "[仕口環境] 仕口配置1_1_2=1e400"},
                           // 65 codes, 0 to 64: one past the last and the low byte of 261 (5).
                           {"rule 65", Typed("仕口環境", "仕口配置1_1_2", "65"), "[仕口環境] 仕口配置1_1_2=65"},
                           {"rule 261", Typed("仕口環境", "仕口配置1_1_2", "261"), "[仕口環境] 仕口配置1_1_2=261"},
                           // Two choices, 0 and 1 (-1 none): the next one and one below none.
                           {"choice 2", Typed("仕口環境", "ホゾ芯位置", "2"), "[仕口環境] ホゾ芯位置=2"},
                           {"choice -2", Typed("金物配置", "柱勝ち負け", "-2"), "[金物配置] 柱勝ち負け=-2"}},
                          {"仕口設定"}, Folder());
    OpenProjectFolder("");
}

// 金物[縦材] (仕口 → 縦材複数変更) reads [金物配置] 柱勝ち負け at its run, and
// 仕口[縦材変更] the tenon lengths: 仕口設定.ini edited since the open is
// checked again at each one's start, as at the automatic joint commands.
// The shipped file lets each start.
TEST_F(SettingsValueFitCommands, TheVerticalMemberJointCommandsCheckTheJointSettingsAgainAtTheirStart) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = Folder() + "/仕口設定.ini";
    const std::string shipped = LoadFileBytes(path);
    const std::string said = "設定ファイルの値が扱える範囲を超えているため、";
    const TMenuCommand hardware{"仕口", {"縦材複数変更"}, "金物[縦材]"};
    const TMenuCommand joints{"仕口", {"縦材変更"}, "仕口[縦材変更]"};
    ExpectEachEditRefused(window, user,
                          {{hardware, said + "金物[縦材]を実行できません。"},
                           {joints, said + "仕口[縦材変更]を実行できません。"}},
                          path, shipped,
                          // Two choices, 0 and 1 (-1 none): the next one, one below none, an exponent form.
                          {{"priority 2", Typed("金物配置", "柱勝ち負け", "2"), "[金物配置] 柱勝ち負け=2"},
                           {"priority -2", Typed("金物配置", "柱勝ち負け", "-2"), "[金物配置] 柱勝ち負け=-2"},
                           {"priority 1e0", Typed("金物配置", "柱勝ち負け", "1e0"), "[金物配置] 柱勝ち負け=1e0"},
                           {"tenon 1e400", Typed("仕口環境", "管柱ホゾ柱頭", "1e400"), "[仕口環境] 管柱ホゾ柱頭=1e400"}},
                          {}, Folder());
    ASSERT_EQ(LoadFileBytes(path), shipped);
    for (const TMenuCommand& c : {hardware, joints}) {
        SCOPED_TRACE(c.Caption);
        QAction* a = ActionOf(window, c);
        ASSERT_TRUE(a && a->isEnabled());
        user.Play([a] { a->trigger(); });
        EXPECT_TRUE(user.Messages.empty()) << user.All();
        EXPECT_NE(window.Core().CurrentOperation(), cOpNone);
        PressEscapeOver(window.pntBrd);
        PressEscapeOver(window.pntBrd);
    }
    OpenProjectFolder("");
}

// 仕口設定.ini's placement rules with a value no joint code is: the open
// names it, and no save or settings dialog stores a code over it.
TEST_F(SettingsValueFit, APlacementRuleNoJointCodeIsIsSaidAtTheOpen) {
    const std::string path = Folder() + "/仕口設定.ini";
    const std::string shipped = LoadFileBytes(path);
    for (const char* value : {"1e400", "-2", "65"}) {
        SCOPED_TRACE(value);
        std::string text = shipped;
        SetValue(text, "仕口環境", "仕口配置1_1_2", value);
        SaveFileBytes(path, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            EXPECT_TRUE(user.Said(std::string("[仕口環境] 仕口配置1_1_2=") + value)) << user.All();
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            if (save && save->isEnabled()) user.Play([save] { save->trigger(); });
            for (const char* d : kDialogs) {
                QAction* a = MenuAction(window, {QStringLiteral("設定"), Q(d)});
                if (a && a->isEnabled()) user.Play([a] { a->trigger(); });
                EXPECT_EQ(LoadFileBytes(path), text) << d << "\n" << user.All();
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
    }
    SaveFileBytes(path, shipped);
}

// The machine settings file's なぶり rows (flag, width, depth in mm) typed
// by hand: the joint decision reads the lengths by their digits ("1.5e1"
// as 1.51 mm). A row that is not "0" or "1" and two lengths refuses every
// command that reads the machine settings, and 機械設定 stores nothing
// over it; a cut file does the same, and the open does not write it.
TEST_F(SettingsValueFitMachineSettings, TheMachineSettingsNaburiRowsAndACutFileRefuseTheCommands) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = gIniMFile;
    ASSERT_TRUE(FileExists(path)) << path;
    const std::string shipped = LoadFileBytes(path);
    const auto naburi = [](const char* Row) {
        return [Row](const std::string& Shipped) {
            return std::string("[なぶり]\r\n柱=") + Row + "\r\n梁=0,0.0,0.0\r\n\r\n" + Shipped;
        };
    };
    // A cut inside a line, and one at the line end before the last row of
    // a table (its count names 15 rows).
    const size_t table = shipped.find("[0_0テーブル]");
    ASSERT_NE(table, std::string::npos);
    const size_t row15 = shipped.find("\r\n15=", table);
    ASSERT_NE(row15, std::string::npos);
    const std::string unfit = "は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。";
    const std::string cut = "は、機械設定のファイルが読み込めないため、実行できません。";
    const std::vector<std::pair<TMenuCommand, std::string>> unfitCommands = {
        {{"出力", {"NC出力"}, "NC出力"}, "NC出力" + unfit},
        {{"自動配置", {"仕口[全自動]"}, "仕口[全自動]"}, "仕口[全自動]" + unfit},
    };
    ExpectEachEditRefused(window, user, unfitCommands, path, shipped,
                          {{"exponent", naburi("1,1.5e1,0.0"), "[なぶり] 柱=1,1.5e1,0.0"},
                           {"1e3", naburi("1,1e3,0.0"), "[なぶり] 柱=1,1e3,0.0"},
                           {"two fields", naburi("1,15.0"), "[なぶり] 柱=1,15.0"},
                           {"flag 2", naburi("2,15.0,0.0"), "[なぶり] 柱=2,15.0,0.0"},
                           {"letters", naburi("1,abc,0.0"), "[なぶり] 柱=1,abc,0.0"},
                           {"full-width digits", naburi("1,１５,0.0"), "[なぶり] 柱=1,１５,0.0"},
                           {"hexadecimal", naburi("1,0x0F,0.0"), "[なぶり] 柱=1,0x0F,0.0"},
                           {"digits then letters", naburi("1,15abc,0.0"), "[なぶり] 柱=1,15abc,0.0"}},
                          {"機械設定"}, Folder());
    const std::vector<std::pair<TMenuCommand, std::string>> cutCommands = {
        {{"出力", {"NC出力"}, "NC出力"}, "NC出力" + cut},
        {{"自動配置", {"仕口[全自動]"}, "仕口[全自動]"}, "仕口[全自動]" + cut},
    };
    ExpectEachEditRefused(window, user, cutCommands, path, shipped,
                          {{"inside a line", [](const std::string& s) { return s.substr(0, s.size() / 2 + 3); },
                            "ファイルが途中で切れています"},
                           {"before row 15", [row15](const std::string& s) { return s.substr(0, row15 + 2); },
                            "[0_0テーブル] に 15 がありません"}},
                          {"機械設定"}, Folder());
    // The shipped file runs: 仕口[全自動] is not refused for it.
    QAction* joints = MenuAction(window, {QStringLiteral("自動配置"), QStringLiteral("仕口[全自動]")});
    ASSERT_TRUE(joints && joints->isEnabled());
    user.Play([joints] { joints->trigger(); });
    EXPECT_FALSE(user.Said("機械設定のファイル")) << user.All();
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// The NC writers' own settings, read again at NC出力's run: 環境.ini's saw
// kerf (丸仲鐵工所) and KakoSet.ini of the master folder (丸仲Kuretec, the
// defaults its NC出力設定 dialog stores with 初期値に設定). Edited by hand
// since the open, a length read by its digits would go into the NC data as
// another number ("1e3" as 13 mm, "1.5e1" as 1.51 mm). NC出力 refuses
// before its dialog shows, naming the file and the value, writes nothing,
// and leaves the file byte for byte; put back, it writes the members.
TEST_F(SettingsValueFitMachineSettings, NcOutputRefusesItsWritersSettingsNoFieldHolds) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    QAction* out = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("NC出力")});
    const TMenuCommand nc{"出力", {"NC出力"}, "NC出力"};
    {
        SCOPED_TRACE("丸仲鐵工所");
        ServeNcMaker("丸仲鐵工所");
        const std::string path = Folder() + "/環境.ini";
        const std::string shipped = LoadFileBytes(path);
        ExpectEachEditRefused(
            window, user,
            {{nc, "環境設定のファイルに扱える範囲を超えた値があるため、NCデータを出力できません。"}}, path, shipped,
            {{"1e3", Typed("加工", "鋸アサリ巾", "1e3"), "[加工] 鋸アサリ巾=1e3"},
             {"1.5e1", Typed("加工", "鋸アサリ巾", "1.5e1"), "[加工] 鋸アサリ巾=1.5e1"},
             {"past its hundredths", Typed("加工", "鋸アサリ巾", "21474837"), "[加工] 鋸アサリ巾=21474837"}},
            {}, Folder());
        ASSERT_TRUE(out && out->isEnabled());
        user.Play([out] { out->trigger(); });
        EXPECT_TRUE(user.Said("部材のNCデータを出力しました")) << user.All();
        EXPECT_EQ(LoadFileBytes(path), shipped);
    }
    {
        SCOPED_TRACE("丸仲Kuretec");
        ServeNcMaker("丸仲Kuretec");
        const std::string path = gMastDir + "/KakoSet.ini";
        ASSERT_FALSE(FileExists(path));
        // The sample's 邸コード names no job: the designer types one, and
        // on the first run stores the dialog's defaults with 初期値に設定.
        bool store = true;
        user.Fill = [&store](QWidget* W) {
            if (W->objectName() != QStringLiteral("OF014_Dlg")) return;
            if (auto* job = W->findChild<QLineEdit*>(QStringLiteral("KojiBangoE"))) job->setText(QStringLiteral("12"));
            if (auto* b = W->findChild<QPushButton*>(QStringLiteral("btnSetDefult")); b && store) b->click();
            store = false;
        };
        ASSERT_TRUE(out && out->isEnabled());
        user.Play([out] { out->trigger(); });
        EXPECT_TRUE(user.Said("部材のNCデータを出力しました")) << user.All();
        ASSERT_TRUE(FileExists(path));
        const std::string stored = LoadFileBytes(path);
        const size_t last = stored.find("\r\n根太欠き欠き幅=");
        ASSERT_NE(last, std::string::npos);
        const std::string unfit = "NC出力設定のファイルに扱える範囲を超えた値があるため、NCデータを出力できません。";
        ExpectEachEditRefused(
            window, user, {{nc, unfit}}, path, stored,
            {{"depth 1e3", Typed("出力設定", "間柱欠き深さ", "1e3"), "[出力設定] 間柱欠き深さ=1e3"},
             {"clearance 1.5e1", Typed("出力設定", "ホゾパイプクリア", "1.5e1"), "[出力設定] ホゾパイプクリア=1.5e1"},
             {"past its hundredths", Typed("出力設定", "座堀深さ", "21474837"), "[出力設定] 座堀深さ=21474837"},
             {"switch 1e3", Typed("出力設定", "垂木欠きON,OFF", "1e3"), "[出力設定] 垂木欠きON,OFF=1e3"}},
            {}, Folder());
        ExpectEachEditRefused(
            window, user, {{nc, "NC出力設定のファイルが読み込めないため、NCデータを出力できません。"}}, path, stored,
            {{"inside a line", [](const std::string& S) { return S.substr(0, S.size() - 6); }, "ファイルが途中で切れています"},
             {"at a line's end", [last](const std::string& S) { return S.substr(0, last + 2); },
              "[出力設定] に 根太欠き欠き幅 がありません"}},
            {}, Folder());
        user.Play([out] { out->trigger(); });
        EXPECT_TRUE(user.Said("部材のNCデータを出力しました")) << user.All();
        EXPECT_EQ(LoadFileBytes(path), stored);
        user.Fill = nullptr;
        DeleteFile(path);
    }
    {
        // The maker's own rows in NCMaker.ini: the machining reads an APS
        // height, 城南製作所's NC data a hardware offset, by their digits.
        SCOPED_TRACE("NCMaker.ini");
        ServeNcMaker("城南製作所");
        const std::string path = gMastDir + "/NCMaker.ini";
        const std::string served = LoadFileBytes(path);
        const auto rows = [](const char* Section, const char* Row) {
            return [=](const std::string& S) { return S + "[" + Section + "]\r\n数=1\r\n1=" + Row + "\r\n\r\n"; };
        };
        const std::string unfit = "は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。";
        ExpectEachEditRefused(
            window, user,
            {{nc, "NC出力" + unfit},
             {{"自動配置", {"仕口[全自動]"}, "仕口[全自動]"}, "仕口[全自動]" + unfit},
             {{"出力", {"集計"}, "集計"}, "集計" + unfit}},
            path, served,
            {{"APS height 1e3", rows("城南製作所_APS蟻高さ", "105,1e3"), "[城南製作所_APS蟻高さ] 1=105,1e3"},
             {"offset 1.5e1", rows("城南製作所_加工", "ホゾ,A1,A2,3,P,1.5e1"), "[城南製作所_加工] 1=ホゾ,A1,A2,3,P,1.5e1"}},
            {}, Folder());
        // The same rows in plain numbers run.
        SaveFileBytes(path, rows("城南製作所_APS蟻高さ", "105,85")(served));
        user.Play([out] { out->trigger(); });
        EXPECT_TRUE(user.Said("部材のNCデータを出力しました")) << user.All();
        SaveFileBytes(path, served);
    }
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// DataWork.ini's splice base, 継手基準, one of four radio buttons (0 左下 to
// 3 右上), hand-edited to a number none of them is: the joint runs would
// splice by 左下 and 建物情報 would show 左下 and store 0 over it. Before
// the open it is said and every writer leaves the file byte for byte;
// edited since the open, 仕口[全自動] and 仕口[自動] refuse naming it.
TEST_F(SettingsValueFit, ASpliceBaseNoneOfItsChoicesIsSaidAndRefusesTheJointRuns) {
    const std::string path = Folder() + "/DataWork.ini";
    const std::string shipped = LoadFileBytes(path);
    for (const char* value : {"4", "255", "-1", "1e3"}) {
        SCOPED_TRACE(value);
        std::string text = shipped;
        SetValue(text, "建物仕様", "継手基準", value);
        SaveFileBytes(path, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            EXPECT_TRUE(user.Said(std::string("[建物仕様] 継手基準=") + value)) << user.All();
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_NE(save, nullptr);
            if (save->isEnabled()) user.Play([save] { save->trigger(); });
            EXPECT_EQ(LoadFileBytes(path), text) << "上書保存";
            for (const char* d : kDialogs) {
                SCOPED_TRACE(d);
                QAction* a = MenuAction(window, {QStringLiteral("設定"), Q(d)});
                if (!a || !a->isEnabled()) continue;
                user.Play([a] { a->trigger(); });
                EXPECT_EQ(LoadFileBytes(path), text) << user.All();
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        SaveFileBytes(path, shipped);
    }
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string said = "は継手自動基準の4つの選択（0 左下、1 右下、2 左上、3 右上）のどれでもないため、";
    ExpectEachEditRefused(window, user,
                          {{{"自動配置", {"仕口[全自動]"}, "仕口[全自動]"}, said + "仕口[全自動]を実行できません"},
                           {{"自動配置", {"仕口[自動]"}, "仕口[自動]"}, said + "仕口[自動]を実行できません"}},
                          path, shipped,
                          {{"4", Typed("建物仕様", "継手基準", "4"), "[建物仕様] 継手基準=4"},
                           {"-1", Typed("建物仕様", "継手基準", "-1"), "[建物仕様] 継手基準=-1"},
                           {"1e3", Typed("建物仕様", "継手基準", "1e3"), "[建物仕様] 継手基準=1e3"}},
                          {}, Folder());
    // The last choice runs.
    SaveFileBytes(path, [&] {
        std::string t = shipped;
        SetValue(t, "建物仕様", "継手基準", "3");
        return t;
    }());
    QAction* joints = MenuAction(window, {QStringLiteral("自動配置"), QStringLiteral("仕口[全自動]")});
    ASSERT_TRUE(joints && joints->isEnabled());
    user.Play([joints] { joints->trigger(); });
    EXPECT_FALSE(user.Said("継手基準")) << user.All();
    window.Core().SetModified(false);
    OpenProjectFolder("");
    SaveFileBytes(path, shipped);
}

// A machine settings file cut short before the open: the open says so and
// leaves it byte for byte (the sets it lost are not stored from their
// built-in rows); 機械設定 says it too and stores nothing over it.
TEST_F(SettingsValueFit, ACutMachineSettingsFileIsNotRewrittenAtTheOpen) {
    const std::string path = gAppPath + "Master/Zairai/標準.ini";
    ASSERT_TRUE(FileExists(path)) << path;
    const std::string shipped = LoadFileBytes(path);
    const std::string cut = shipped.substr(0, shipped.size() / 2 + 3);
    SaveFileBytes(path, cut);
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        EXPECT_TRUE(user.Said("機械設定のファイルが読み込めません\n" + path + "\nファイルが途中で切れています")) << user.All();
        EXPECT_EQ(LoadFileBytes(path), cut);
        QAction* a = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("機械設定")});
        ASSERT_TRUE(a && a->isEnabled());
        user.Play([a] { a->trigger(); });
        EXPECT_TRUE(user.Said("ファイルが途中で切れています")) << user.All();
        EXPECT_EQ(LoadFileBytes(path), cut);
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    SaveFileBytes(path, shipped);
}

// The report's page standard with numbers every reader takes but no page
// holds, or cut after the seventh chapter of [内容] at a line's end (it
// then reads as whole): 壁量計算書出力 refuses, naming the file, before its
// old pages go, and leaves the file byte for byte.
TEST_F(SettingsValueFitCommands, AReportRefusesAPageStandardNoPageHoldsOrCut) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    ASSERT_TRUE(calc && calc->isEnabled());
    user.Play([calc] { calc->trigger(); });
    ASSERT_NE(window.Core().Results().Calculated, 0) << user.All();
    const std::string ini = gHekryoStatementDir + "/壁量計算書（基準）.ini";
    const std::string shipped = LoadFileBytes(ini);
    const size_t eighth = shipped.find("\r\n8=", shipped.find("[内容]"));
    ASSERT_NE(eighth, std::string::npos);
    struct TCase {
        const char* Name;
        std::string Text, Named;
    };
    std::vector<TCase> cases;
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"余白上", "1e300"}, {"余白左", "-1"}, {"余白下", "282"}, {"縮尺", "0"}, {"縮尺", "0.5"}, {"縮尺", "1e300"}}) {
        std::string t = shipped;
        SetValue(t, "用紙", key, value);
        cases.push_back({key, t, std::string("[用紙] ") + key + "=" + value});
    }
    cases.push_back({"cut after 7", shipped.substr(0, eighth + 2), "第8章"});
    cases.push_back({"cut in 8", shipped.substr(0, eighth + 6), "最後の行が途中で切れています"});
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    ASSERT_TRUE(report && report->isEnabled());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveFileBytes(ini, c.Text);
        const std::map<std::string, std::string> before = FolderTree(Folder());
        user.Play([report] { report->trigger(); });
        EXPECT_TRUE(user.Said("計算書を作成できません")) << user.All();
        EXPECT_TRUE(user.Said(ini)) << user.All();
        EXPECT_TRUE(user.Said(c.Named)) << user.All();
        EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
        EXPECT_EQ(LoadFileBytes(ini), c.Text);
    }
    // The shipped file composes.
    SaveFileBytes(ini, shipped);
    user.Play([report] { report->trigger(); });
    EXPECT_FALSE(user.Said("計算書を作成できません")) << user.All();
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// 建物情報 確定 with a storey height changed writes BUILD.DAT, the settings,
// the plan, the roof and the results together. On a full disk none of them
// changes and the message names the level change; with room it goes through.
TEST_F(SettingsValueFitKept, ALevelChangeOnAFullDiskWritesNoFileOfTheProject) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    QAction* info = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("建物情報")});
    ASSERT_TRUE(info && info->isEnabled());
    QString risen;
    user.Fill = [&risen](QWidget* w) {
        auto* d = dynamic_cast<TPF105*>(w);
        if (!d) return;
        auto* bl = d->findChild<QLineEdit*>(QStringLiteral("edtBL2"));
        if (!bl) return;
        // 100 mm up: a whole number of millimetres its field holds.
        risen = QString::number(bl->text().toDouble() + 100);
        bl->setText(risen);
        emit bl->editingFinished();
    };
    const std::map<std::string, std::string> before = FolderTree(Folder());
    {
        // Room for the settings and BUILD.DAT, not for the plan.
        const TFileSizeLimit full(8192);
        user.Play([info] { info->trigger(); });
    }
    ASSERT_FALSE(risen.isEmpty()) << user.All();
    EXPECT_TRUE(user.Said("の階高の変更を保存できませんでした。")) << user.All();
    EXPECT_TRUE(user.Said("どのファイルも変更する前のままです。")) << user.All();
    EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
    // With room the change goes through: BUILD.DAT and the plan change.
    user.Play([info] { info->trigger(); });
    EXPECT_FALSE(user.Said("の階高の変更を保存できませんでした。")) << user.All();
    const std::map<std::string, std::string> after = FolderTree(Folder());
    EXPECT_NE(after.at("/BUILD.DAT"), before.at("/BUILD.DAT")) << user.All();
    EXPECT_NE(after.at("/PlanData.prs"), before.at("/PlanData.prs")) << user.All();
    user.Fill = nullptr;
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// 壁量計算書出力 on a full disk: the message says the report was not made
// and that the one before is gone (its pages were removed for the new
// ones), and no work file of the pages is left in the project; with room
// the report composes.
TEST_F(SettingsValueFitCommands, AReportOnAFullDiskSaysWhatWasLostAndLeavesNoWorkFile) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    ASSERT_TRUE(calc && calc->isEnabled());
    user.Play([calc] { calc->trigger(); });
    ASSERT_NE(window.Core().Results().Calculated, 0) << user.All();
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    ASSERT_TRUE(report && report->isEnabled());
    {
        // Room for a few pages, not for the report.
        const TFileSizeLimit full(20000);
        user.Play([report] { report->trigger(); });
    }
    EXPECT_TRUE(user.Said("計算書を作成できませんでした。前に作成した計算書は、作り直すために削除したため残っていません。"))
        << user.All();
    for (const auto& entry : FolderTree(Folder()))
        EXPECT_EQ(entry.first.find("pending-pages.tmp"), std::string::npos) << entry.first;
    user.Play([report] { report->trigger(); });
    EXPECT_FALSE(user.Said("計算書を作成できませんでした")) << user.All();
    EXPECT_TRUE(FileExists(Folder() + "/壁量計算書/StaKjn.dat")) << user.All();
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// The master codes of the joint data that the joint placement, the
// machining data, the NC writers, the tally and the reports read, in
// KanaData.prs as another program leaves it: the hardware code of a
// column end's and of a beam end's joint record (a Real), as -1, one past
// the master's last row (柱金物 10 rows, 梁金物 7, codes 0 to n − 1), 999
// and the largest integer, and a joint code (a byte) one past the 65 joint
// kinds and at 255. Opened from the project list, every command of the
// menus that reads them refuses, naming the file, the member and its end,
// the code and the command that sets it, and leaves every file of the
// project as it was (the largest integer the open refuses already, as no
// value of the record's Reals); the shipped file and a beam end's last
// hardware row run them.
class MasterCodes : public SettingsValueFit {};
// The same cases by topic, each a suite of its own, so that ctest runs them
// side by side: the machine and opening makers; the members' materials and
// grades; the roof faces' and the brace master's; the foundation posts'
// grade; the size rows read as millimetres; the opening and NC names; the
// change pages' stored codes; the roof pages'; the values the detail
// changes keep.
class MasterCodesMakers : public MasterCodes {};
class MasterCodesMaterials : public MasterCodes {};
class MasterCodesRoofAndBraceMaterials : public MasterCodes {};
class MasterCodesFoundationPosts : public MasterCodes {};
class MasterCodesSizes : public MasterCodes {};
class MasterCodesNames : public MasterCodes {};
class MasterCodesChangePages : public MasterCodes {};
class MasterCodesRoofPages : public MasterCodes {};
class MasterCodesKeptValues : public MasterCodes {};

// The joint record of JointNo in the joint data file's bytes: past the
// 64-byte header, the sections of the anchor bolts and the braces, then the
// joint records (joint number at +2, joint code at +6, the first Real at +7).
size_t JointRecordAt(const std::string& Bytes, Integer JointNo) {
    size_t p = 64;
    auto i32 = [&Bytes](size_t At) {
        int32_t v = 0;
        std::memcpy(&v, Bytes.data() + At, 4);
        return v;
    };
    for (int section = 0; section < 2; ++section) p += 8 + size_t(i32(p)) * size_t(i32(p + 4));
    const int32_t count = i32(p), size = i32(p + 4);
    EXPECT_EQ(size, 173);
    p += 8;
    for (int32_t i = 0; i < count; ++i, p += size_t(size))
        if (i32(p + 2) == JointNo) return p;
    ADD_FAILURE() << "no joint record " << JointNo;
    return std::string::npos;
}

struct TCodeCommand {
    const char* Top;
    const char* Entry;
};
const TCodeCommand kCodeCommands[] = {
    {"自動配置", "仕口[全自動]"},        {"自動配置", "仕口[自動]"},
    {"自動配置", "羽子板ﾎﾞﾙﾄ[自動]"},    {"自動配置", "羽子板ﾎﾞﾙﾄ[自動(未配置のみ)]"},
    {"自動配置", "火打ち[座彫り自動]"},  {"出力", "NC出力"},
    {"出力", "加工エラー一覧"},          {"出力", "集計"},
    {"出力", "集計(軸組)"},              {"出力", "集計(羽柄)"},
    {"出力", "集計(合板)"},              {"図面・計算", "エラーチェック"},
    {"図面・計算", "壁量計算書出力"},   {"出力", "PDF出力"},
};

TEST_F(MasterCodes, ACodeNoMasterRowCarriesRefusesEveryCommandThatReadsItNamingTheMember) {
    // A maker this installation writes for, so that NC出力 is on the menu.
    ServeNcMaker("城南製作所");
    const std::string path = Folder() + "/" + cKanaDataFileName;
    const std::string shipped = LoadFileBytes(path);
    // The members as the user sees them: the first column end that holds
    // hardware, and the first beam end with a joint no column shares (the
    // sample's beams hold dovetails: another program makes it a hardware
    // joint, code 1, with the hardware code).
    struct TTarget {
        std::string Where;  // "柱[3]の柱頭"
        Integer JointNo = 0;
    } column, beam;
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        const BuildingModel& m = Model();
        auto hardware = [&m](Integer No) { return No > 0 && FindKanaRec(m, No) > 0 && m.Kana[FindKanaRec(m, No)].Code == 1; };
        std::set<Integer> columnJoints;
        for (int32_t i = 1; i <= m.Columns.Count(); ++i) {
            const TColmRec c = m.Columns[i];
            columnJoints.insert({c.JointNo1, c.JointNo2});
            for (int e = 0; e < 2 && column.JointNo == 0; ++e)
                if (const Integer no = e == 0 ? c.JointNo1 : c.JointNo2; hardware(no))
                    column = {"柱[" + std::to_string(i) + "]の" + (e == 0 ? "柱脚" : "柱頭"), no};
        }
        for (int32_t i = 1; i <= m.Beams.Count() && beam.JointNo == 0; ++i) {
            const TBeamRec b = m.Beams[i];
            for (int e = 0; e < 2 && beam.JointNo == 0; ++e)
                if (const Integer no = e == 0 ? b.JointNo1 : b.JointNo2;
                    no > 0 && FindKanaRec(m, no) > 0 && !columnJoints.count(no))
                    beam = {"梁[" + std::to_string(i) + "]の" + (e == 0 ? "始端" : "終端"), no};
        }
        ASSERT_NE(column.JointNo, 0);
        ASSERT_NE(beam.JointNo, 0);
        // The shipped codes: no command says a code has no row.
        for (const TCodeCommand& c : kCodeCommands) {
            SCOPED_TRACE(c.Entry);
            QAction* a = MenuAction(window, {Q(c.Top), Q(c.Entry)});
            ASSERT_TRUE(a && a->isEnabled());
            user.Play([a] { a->trigger(); });
            EXPECT_FALSE(user.Said("のどの行にもないため")) << user.All();
        }
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    SaveFileBytes(path, shipped);

    struct TCase {
        const TTarget* Target;
        bool JointCode;       // the joint code byte, else the hardware Real
        double Value;
        std::string Named;    // what the refusal says of the code; "": it runs
    };
    const std::string colm = "の金物（番号", code = "の仕口の種類（番号";
    const std::string colmMaster = "）は柱金物マスター（MastColmMetal.CSV）のどの行にもないため";
    const std::string beamMaster = "）は梁金物マスター（MastBeamMetal.CSV）のどの行にもないため";
    const std::string kinds = "）は仕口の種類の表（番号0〜64）のどの行にもないため";
    const std::vector<TCase> cases = {
        {&column, false, -1, colm + "-1" + colmMaster},
        {&column, false, 10, colm + "10" + colmMaster},
        {&column, false, 999, colm + "999" + colmMaster},
        {&column, false, 2147483647, colm + "2147483647" + colmMaster},
        {&beam, false, 6, ""},  // the master's last row
        {&beam, false, -1, colm + "-1" + beamMaster},
        {&beam, false, 7, colm + "7" + beamMaster},
        {&beam, false, 999, colm + "999" + beamMaster},
        {&beam, false, 2147483647, colm + "2147483647" + beamMaster},
        {&column, true, 65, code + "65" + kinds},
        {&beam, true, 255, code + "255" + kinds},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Target->Where + k.Named);
        std::string text = shipped;
        const size_t at = JointRecordAt(text, k.Target->JointNo);
        ASSERT_NE(at, std::string::npos);
        if (k.JointCode) {
            text[at + 6] = static_cast<char>(static_cast<uint8_t>(k.Value));
        } else {
            text[at + 6] = 1;
            std::memcpy(text.data() + at + 7, &k.Value, 8);
        }
        SaveFileBytes(path, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            // The largest integer is no dimension of a joint record either: the
            // open names the file, the record and the value, and every command
            // refuses what the load lost.
            const bool atOpen = k.Value == 2147483647;
            if (atOpen) {
                EXPECT_TRUE(user.Said("仕口データファイル(KanaData.prs)が壊れているため読み込めません。")) << user.All();
                // Said as the code it is: the member's end, the code and its master.
                const std::string master = k.Target == &column ? "柱金物マスター（MastColmMetal.CSV）" : "梁金物マスター（MastBeamMetal.CSV）";
                EXPECT_TRUE(user.Said("件目（" + k.Target->Where + "）の金物の番号 2147483647 は" + master + "のどの行にもない番号です"))
                    << user.All();
                EXPECT_FALSE(user.Said("座標・寸法")) << user.All();
            }
            const std::map<std::string, std::string> before = FolderTree(Folder());
            const std::string named = std::string("金物データ（KanaData.prs）の") + k.Target->Where + k.Named;
            const std::string setter = k.Target == &column ? "仕口[縦材変更]で選び直してください。" : "仕口[横材変更]で選び直してください。";
            for (const TCodeCommand& c : kCodeCommands) {
                SCOPED_TRACE(c.Entry);
                QAction* a = MenuAction(window, {Q(c.Top), Q(c.Entry)});
                // The joint file changed beside the results: they are another
                // plan's, and no report is offered until 構造計算[計算].
                if (std::string(c.Entry) == "壁量計算書出力") {
                    EXPECT_TRUE(a && !a->isEnabled());
                    continue;
                }
                ASSERT_TRUE(a && a->isEnabled());
                user.Play([a] { a->trigger(); });
                if (k.Named.empty()) {
                    EXPECT_FALSE(user.Said("のどの行にもないため")) << user.All();
                    continue;
                }
                ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                const std::string& said = user.Messages.front();
                if (atOpen) {
                    EXPECT_NE(said.find(std::string(c.Entry) + "は、この物件を開いたときに読み込めなかった"), std::string::npos)
                        << said;
                    EXPECT_NE(said.find("金物データ (KanaData.prs)"), std::string::npos) << said;
                } else {
                    EXPECT_NE(said.find(named + c.Entry + "を実行できません"), std::string::npos) << named << "\n" << said;
                    EXPECT_NE(said.find(setter), std::string::npos) << said;
                }
                EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        EXPECT_EQ(LoadFileBytes(path), text);
    }
    SaveFileBytes(path, shipped);
}

// The bolts of the member-end bolt records that 羽子板ﾎﾞﾙﾄ[自動] placed on
// the sample and 上書保存 stored, with a slot's bolt master code (the name
// code, where the placement keeps it) edited in KanaData.prs as another
// program leaves it: −1 is "none" to the record and runs, and so do the
// code as placed (0) and the master's last row (1); one past the master's last row, 999 and the largest
// integer refuse every command that reads it, naming the file, the member's
// end and face, the code, the master and 羽子板ﾎﾞﾙﾄ[配置].
TEST_F(MasterCodes, AnEndBoltCodeNoMasterRowCarriesRefusesTheCommandsThatReadIt) {
    ServeNcMaker("城南製作所");
    const std::string path = Folder() + "/" + cKanaDataFileName;
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        QAction* bolts = MenuAction(window, {QStringLiteral("自動配置"), QStringLiteral("羽子板ﾎﾞﾙﾄ[自動]")});
        ASSERT_TRUE(bolts && bolts->isEnabled());
        // The sample has no perimeter: the command asks, and is told to go on.
        user.OkTo = "仕口ﾎﾞﾙﾄの自動配置を行いますか";
        user.Play([bolts] { bolts->trigger(); });
        user.OkTo.clear();
        ASSERT_GT(Model().ShikuEnds.Count(), 0) << user.All();
        QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
        ASSERT_TRUE(save && save->isEnabled());
        const std::string before = LoadFileBytes(path);
        user.OkTo = "データを保存しますか";
        user.Play([save] { save->trigger(); });
        user.OkTo.clear();
        ASSERT_TRUE(LoadFileBytes(path) != before) << "not saved\n" << user.All();
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    const std::string placed = LoadFileBytes(path);
    // The member-end bolt section: past the header and the anchor, brace
    // and joint sections; each record 246 bytes, the in-use bytes of slots
    // 0..5 at +30 and their kinds at +36, their name master codes at +102.
    auto i32 = [](const std::string& B, size_t At) {
        int32_t v = 0;
        std::memcpy(&v, B.data() + At, 4);
        return v;
    };
    size_t p = 64;
    for (int section = 0; section < 3; ++section) p += 8 + size_t(i32(placed, p)) * size_t(i32(placed, p + 4));
    ASSERT_EQ(i32(placed, p + 4), 246);
    const int32_t count = i32(placed, p);
    p += 8;
    size_t slotAt = std::string::npos;
    int slot = -1, kind = -1;
    // Slots 6 and 7 keep theirs in blocks of 20 at +138 and +158 (in use at
    // +4, kind at +5, name master code at +16).
    auto inUseAt = [](int K) { return K < 6 ? size_t(30 + K) : size_t(138 + 20 * (K - 6) + 4); };
    auto kindAt = [](int K) { return K < 6 ? size_t(36 + K) : size_t(138 + 20 * (K - 6) + 5); };
    auto codeAt = [](int K) { return K < 6 ? size_t(102 + 4 * K) : size_t(138 + 20 * (K - 6) + 16); };
    for (int32_t r = 0; r < count && slotAt == std::string::npos; ++r)
        for (int k = 0; k < 8 && slotAt == std::string::npos; ++k)
            if (placed[p + size_t(r) * 246 + inUseAt(k)] != 0) {
                slotAt = p + size_t(r) * 246 + codeAt(k);
                slot = k;
                kind = static_cast<uint8_t>(placed[p + size_t(r) * 246 + kindAt(k)]);
            }
    ASSERT_NE(slotAt, std::string::npos) << "no bolt placed among " << count << " records";
    // The sample's hanger bolts: the shipped 羽子板ﾎﾞﾙﾄ master has 2 rows,
    // codes 0 and 1; the placement takes the first (DataWork.ini names none).
    ASSERT_TRUE(kind == 0 || kind == 3) << kind;
    ASSERT_EQ(i32(placed, slotAt), 0);
    static const char* const kFaces[8] = {"上面", "下面", "左面上", "左面下", "右面上", "右面下", "左面中", "右面中"};
    const std::string master = "）は羽子板ﾎﾞﾙﾄマスター（MastHagoBolt.CSV）のどの行にもないため";
    const std::vector<TCodeCommand> commands = {
        {"出力", "NC出力"}, {"出力", "集計"}, {"出力", "加工エラー一覧"}, {"自動配置", "仕口[自動]"}, {"図面・計算", "エラーチェック"}};
    for (const int32_t v : {0, 1, -1, 2, 999, 2147483647}) {
        SCOPED_TRACE(v);
        std::string text = placed;
        std::memcpy(text.data() + slotAt, &v, 4);
        SaveFileBytes(path, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            const std::map<std::string, std::string> before = FolderTree(Folder());
            for (const TCodeCommand& c : commands) {
                SCOPED_TRACE(c.Entry);
                QAction* a = MenuAction(window, {Q(c.Top), Q(c.Entry)});
                ASSERT_TRUE(a && a->isEnabled());
                user.Play([a] { a->trigger(); });
                if (v == -1 || v == 0 || v == 1) {
                    EXPECT_FALSE(user.Said("のどの行にもないため")) << user.All();
                    continue;
                }
                ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                const std::string& said = user.Messages.front();
                EXPECT_NE(said.find("金物データ（KanaData.prs）の"), std::string::npos) << said;
                EXPECT_NE(said.find(std::string(" ") + kFaces[slot] + "の羽子板ﾎﾞﾙﾄ（番号" + std::to_string(v) + master +
                                    c.Entry + "を実行できません"),
                          std::string::npos)
                    << said;
                EXPECT_NE(said.find("羽子板ﾎﾞﾙﾄ[配置]で選び直してください。"), std::string::npos) << said;
                EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        if (v != -1 && v != 0 && v != 1) {
            EXPECT_EQ(LoadFileBytes(path), text);
        }
    }
}

// 仕口設定.ini's [金物配置] codes as a hand edit or another program leaves
// them: the initial column hardware of a position (柱金物初期N, a row of
// MastColmMetal.CSV; -1 leaves it to the master) and a bolt's replacement
// (ボルト変更 and the bolt's code, a row of MastBoltMastFile.CSV; -1 none).
// A code no row carries is said at the open with the key and the page that
// holds it; every command that reads the file refuses, and no save or
// settings dialog stores a default over it; so for an exponent form and a
// file cut inside such a line. Edited while the project is open, each
// command names the key itself.
TEST_F(MasterCodes, AJointSettingsCodeNoMasterRowCarriesIsSaidAndNothingStoredOverIt) {
    const std::string path = Folder() + "/仕口設定.ini";
    const std::string shipped = LoadFileBytes(path);
    // The sample's maker ships column hardware 0 to 9 and no bolt master;
    // its file leaves every position to the master (-1), which runs.
    struct TCodeEdit {
        const char* Key;
        const char* Value;
        std::string Named;  // "" when said as a value no field holds
    };
    const std::string colm = "）の金物（番号", bolt = "）のﾎﾞﾙﾄ（番号";
    const std::string colmMaster = "）は柱金物マスター（MastColmMetal.CSV）のどの行にもないため";
    const std::string boltMaster = "）はﾎﾞﾙﾄマスター（MastBoltMastFile.CSV）のどの行にもないため";
    const std::vector<TCodeEdit> edits = {
        {"柱金物初期3", "10", "[金物配置] 柱金物初期3（管柱の柱脚" + colm + "10" + colmMaster},
        {"柱金物初期1", "999", "[金物配置] 柱金物初期1（通し柱の柱脚" + colm + "999" + colmMaster},
        {"柱金物初期6", "2147483647", "[金物配置] 柱金物初期6（小屋束の柱頭" + colm + "2147483647" + colmMaster},
        {"柱金物初期4", "-2", "[金物配置] 柱金物初期4（管柱の柱頭" + colm + "-2" + colmMaster},
        {"柱金物初期2", "1e3", ""},
        {"ボルト変更7", "0", "[金物配置] ボルト変更7（ﾎﾞﾙﾄ7の替え" + bolt + "0" + boltMaster},
        {"ボルト変更7", "1e3", ""},
        // Cut inside the line: "-" is left of the position's -1.
        {"柱金物初期3", nullptr, ""},
    };
    // The file with Key holding Value; a bolt's replacement is a line of its own.
    const auto edited = [&shipped](const TCodeEdit& E) {
        std::string text = shipped;
        if (!E.Value) {
            const size_t at = text.find(std::string("\r\n") + E.Key + "=-1\r\n");
            EXPECT_NE(at, std::string::npos);
            if (at != std::string::npos) text.resize(at + 2 + std::strlen(E.Key) + 2);
        } else if (std::string(E.Key).rfind("ボルト変更", 0) == 0) {
            const std::string after = "\r\nボルト変更=-1\r\n";
            const size_t at = text.find(after);
            EXPECT_NE(at, std::string::npos);
            if (at != std::string::npos) text.insert(at + after.size(), std::string(E.Key) + "=" + E.Value + "\r\n");
        } else {
            SetValue(text, "金物配置", E.Key, E.Value);
        }
        return text;
    };
    const std::vector<TMenuCommand> commands = {{"自動配置", {"仕口[全自動]"}, "仕口[全自動]"},
                                                {"自動配置", {"仕口[自動]"}, "仕口[自動]"},
                                                {"出力", {"集計"}, "集計"}};
    // At the open.
    for (const TCodeEdit& e : edits) {
        SCOPED_TRACE(std::string(e.Key) + "=" + (e.Value ? e.Value : "(cut)"));
        const std::string text = edited(e);
        SaveFileBytes(path, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            EXPECT_TRUE(user.Said("仕口設定のファイルが読み込めません\n" + path)) << user.All();
            if (!e.Value) {
                EXPECT_TRUE(user.Said("ファイルが途中で切れています")) << user.All();
            } else if (e.Named.empty()) {
                EXPECT_TRUE(user.Said(std::string("[金物配置] ") + e.Key + "=" + e.Value)) << user.All();
            } else {
                EXPECT_TRUE(user.Said("仕口設定（" + path + "）の" + e.Named + "仕口の自動配置と集計に使えません")) << user.All();
                EXPECT_TRUE(user.Said("「金物設定①」ページの値")) << user.All();
            }
            const std::map<std::string, std::string> before = FolderTree(Folder());
            for (const TMenuCommand& c : commands) {
                SCOPED_TRACE(c.Caption);
                QAction* a = ActionOf(window, c);
                ASSERT_TRUE(a && a->isEnabled());
                user.Play([a] { a->trigger(); });
                ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                EXPECT_NE(user.Messages.front().find(std::string(c.Caption) + "は、この物件を開いたときに読み込めなかった"),
                          std::string::npos)
                    << user.Messages.front();
                EXPECT_NE(user.Messages.front().find("仕口設定 (" + path + ")"), std::string::npos) << user.Messages.front();
                if (!e.Named.empty()) {
                    EXPECT_NE(user.Messages.front().find(e.Named + "使えません"), std::string::npos) << user.Messages.front();
                }
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            if (save && save->isEnabled()) user.Play([save] { save->trigger(); });
            EXPECT_EQ(LoadFileBytes(path), text);
            for (const char* d : kDialogs) {
                QAction* a = MenuAction(window, {QStringLiteral("設定"), Q(d)});
                if (a && a->isEnabled()) user.Play([a] { a->trigger(); });
                EXPECT_EQ(LoadFileBytes(path), text) << d << "\n" << user.All();
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        EXPECT_EQ(LoadFileBytes(path), text);
    }
    SaveFileBytes(path, shipped);

    // Edited while the project is open: each command names the key, and
    // 仕口設定 says it and stores nothing over it.
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    EXPECT_FALSE(user.Said("のどの行にもないため")) << user.All();
    std::vector<TEdit> codeEdits;
    for (const TCodeEdit& e : edits)
        if (!e.Named.empty())
            codeEdits.push_back({e.Key, [&edited, e](const std::string&) { return edited(e); }, e.Named});
    std::vector<std::pair<TMenuCommand, std::string>> refusing;
    for (const TMenuCommand& c : commands) refusing.push_back({c, std::string(c.Caption) + "を実行できません（"});
    ExpectEachEditRefused(window, user, refusing, path, shipped, codeEdits, {"仕口設定"}, Folder());
    OpenProjectFolder("");
}

// The machine maker the installation serves, named in the master folder's
// NCMaker.ini as another program or a hand edit leaves it: by a number
// (−1, 21 one past the maker table's 20 rows, 999, the largest integer) or
// in half-width kana. No row of the maker table carries it, so every reader
// would take kind 0, no machine: each command that reads the machine
// settings refuses, naming the file, the key and the name, and leaves every
// project file as it was; NC出力 stays greyed and says why. The shipped
// maker runs them, and no name at all is no machine (NC出力 greyed as ever).
TEST_F(MasterCodesMakers, AMachineMakerTheMakerTableLacksRefusesEveryCommandThatReadsTheMachineSettings) {
    const std::vector<TCodeCommand> commands = {
        {"自動配置", "仕口[全自動]"}, {"自動配置", "仕口[自動]"},   {"出力", "加工エラー一覧"},
        {"出力", "集計"},             {"出力", "集計(軸組)"},     {"出力", "集計(羽柄)"},
        {"出力", "集計(合板)"},       {"図面・計算", "エラーチェック"},
    };
    const std::string ini = LoadFileBytes(gMastDir + "/NCMaker.ini");
    const std::string said = "」は加工機メーカーの表のどの名前でもないため";
    for (const char* name : {"城南製作所", "", "-1", "21", "999", "2147483647", "ｼﾞｮｳﾅﾝｾｲｻｸｼｮ"}) {
        SCOPED_TRACE(name);
        SaveFileBytes(gMastDir + "/NCMaker.ini", ini);
        ServeNcMaker(name);
        const bool known = std::string(name) == "城南製作所", none = std::string(name).empty();
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            const std::map<std::string, std::string> before = FolderTree(Folder());
            QAction* nc = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("NC出力")});
            ASSERT_TRUE(nc);
            EXPECT_EQ(nc->isEnabled(), known);
            if (!known && !none) {
                const std::string why = FromQString(nc->statusTip());
                EXPECT_NE(why.find(std::string("NCMaker.ini の [機械メーカー] 会社名「") + name + said + "使えません"),
                          std::string::npos)
                    << why;
                EXPECT_NE(why.find("宮川工機(新)"), std::string::npos) << why;
            }
            for (const TCodeCommand& c : commands) {
                SCOPED_TRACE(c.Entry);
                QAction* a = MenuAction(window, {Q(c.Top), Q(c.Entry)});
                ASSERT_TRUE(a && a->isEnabled());
                user.Play([a] { a->trigger(); });
                if (known || none) {
                    EXPECT_FALSE(user.Said(said)) << user.All();
                    continue;
                }
                ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                const std::string& m = user.Messages.front();
                EXPECT_NE(m.find(gMastDir + "/NCMaker.ini）の [機械メーカー] 会社名「" + name + said + c.Entry +
                                 "を実行できません"),
                          std::string::npos)
                    << m;
                EXPECT_NE(m.find("NCMaker.ini の会社名を次のどれかに"), std::string::npos) << m;
                EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
    }
    SaveFileBytes(gMastDir + "/NCMaker.ini", ini);
}


// The project's opening maker, DataWork.ini's [開口] メーカー, as another
// program or a hand edit leaves it: a name the Open folder holds no master
// of (−1, 22 one past the shipped master's 22 rows as a name, 999, the
// largest integer). The open says which file it lacks and no other
// project's master stands in; the sample's openings have no name chosen
// (−1), so NC出力 runs. Then an opening's name code in PlanData.prs as
// another program leaves it: the master's last row (21) runs; one past
// it, 999 and the largest integer, and any code under a maker without its
// master, refuse NC出力 of the kind whose summary names every opening
// (トステム), naming the file, the opening and the code, and leave every
// project file as it was; a kind that never reads the names runs.
TEST_F(MasterCodesMakers, AnOpeningMakerWithoutItsMasterIsSaidAtTheOpenAndAnOpeningNameNoRowCarriesRefusesNcOutput) {
    ServeNcMaker("トステム");
    const std::string work = Folder() + "/DataWork.ini", plan = Folder() + "/" + cPlanDataFileName;
    const std::string shippedWork = LoadFileBytes(work), shippedPlan = LoadFileBytes(plan);
    const std::string done = "部材のNCデータを出力しました";
    std::string record;  // the first opening's leading bytes, as the plan file stores them
    for (const char* maker : {"標準開口", "-1", "22", "999", "2147483647"}) {
        SCOPED_TRACE(maker);
        const bool known = std::string(maker) == "標準開口";
        std::string text = shippedWork;
        SetValue(text, "開口", "メーカー", maker);
        SaveFileBytes(work, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            const std::string said = std::string("物件の設定（DataWork.ini）の [開口] メーカー「") + maker +
                                     "」の開口マスター（" + gMastDir + "/Open/" + maker + ".CSV）がないため";
            EXPECT_EQ(user.Said(said), !known) << user.All();
            EXPECT_EQ(gMastOpen->Count(), known ? 22 : 0);
            const BuildingModel& m = Model();
            ASSERT_EQ(m.Openings.Count(), 2);
            for (int32_t i = 1; i <= 2; ++i) EXPECT_EQ(+m.Openings[i].NameCode, -1);
            const TOpeningRec o = m.Openings[1];
            record.assign(reinterpret_cast<const char*>(&o), 20);
            QAction* nc = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("NC出力")});
            ASSERT_TRUE(nc && nc->isEnabled());
            user.Play([nc] { nc->trigger(); });
            EXPECT_TRUE(user.Said(done)) << user.All();
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
    }
    // The opening's record in the plan file: its id and wall id, then its
    // flags (the load sets some of them), then the name code at +12, level,
    // shape and height switches as the model holds them.
    size_t at = std::string::npos;
    for (size_t p = shippedPlan.find(record.substr(0, 8)); p != std::string::npos;
         p = shippedPlan.find(record.substr(0, 8), p + 1))
        if (shippedPlan.compare(p + 12, 8, record, 12, 8) == 0) {
            ASSERT_EQ(at, std::string::npos) << "two records match";
            at = p;
        }
    ASSERT_NE(at, std::string::npos);
    struct TCase {
        const char* Maker;
        const char* Served;
        int32_t Code;
        bool Refused;
    };
    const TCase cases[] = {
        {"標準開口", "トステム", 21, false},         {"標準開口", "トステム", 22, true},
        {"標準開口", "トステム", 999, true},         {"標準開口", "トステム", 2147483647, true},
        {"999", "トステム", 0, true},                {"標準開口", "城南製作所", 999, false},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::string(k.Maker) + " " + k.Served + " " + std::to_string(k.Code));
        ServeNcMaker(k.Served);
        std::string text = shippedWork;
        SetValue(text, "開口", "メーカー", k.Maker);
        SaveFileBytes(work, text);
        std::string planText = shippedPlan;
        std::memcpy(planText.data() + at + 12, &k.Code, 4);
        SaveFileBytes(plan, planText);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            ASSERT_EQ(+Model().Openings[1].NameCode, k.Code);
            const std::map<std::string, std::string> before = FolderTree(Folder());
            QAction* nc = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("NC出力")});
            ASSERT_TRUE(nc && nc->isEnabled());
            user.Play([nc] { nc->trigger(); });
            if (!k.Refused) {
                EXPECT_TRUE(user.Said(done)) << user.All();
                EXPECT_FALSE(user.Said("のどの行にもないため")) << user.All();
            } else {
                ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                const std::string& said = user.Messages.front();
                EXPECT_NE(said.find("平面データ（PlanData.prs）の開口[1]の名前（番号" + std::to_string(k.Code) +
                                    "）は開口マスター（Open/" + k.Maker + ".CSV）のどの行にもないためNC出力を実行できません"),
                          std::string::npos)
                    << said;
                EXPECT_NE(said.find("開口[詳細変更]で選び直してください。"), std::string::npos) << said;
                EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        if (k.Refused) {
            EXPECT_EQ(LoadFileBytes(plan), planText);
        }
    }
    SaveFileBytes(work, shippedWork);
    SaveFileBytes(plan, shippedPlan);
}

// The place of a beam's grade code in the plan file's bytes, the beam
// given by the leading bytes of its record as the model holds it. The
// file's version lays the record out as: the id, 23 bytes on the three
// codes (grade, width, depth), one byte, the width and the depth.
size_t BeamGradeAt(const std::string& Plan, const std::string& Record) {
    size_t at = std::string::npos;
    for (size_t p = Plan.find(Record.substr(31, 12)); p != std::string::npos; p = Plan.find(Record.substr(31, 12), p + 1))
        if (p >= 27 && Plan.compare(p - 27, 4, Record, 0, 4) == 0 && Plan.compare(p + 13, 16, Record, 53, 16) == 0) {
            EXPECT_EQ(at, std::string::npos) << "two records match";
            at = p;
        }
    return at;
}

// The beam's grade after the open, by the rule of the load's refresh: a
// row of the master not usable for beams becomes the first usable one; a
// usable row and a code no row carries stay as stored.
int32_t BeamGradeAfterOpen(int32_t Stored) {
    const TMastSheet& grades = gMastSet->GetSheet(0);
    TStringList usable;
    grades.FillStrings(1, usable, 0);
    if (grades.IndexOfCode(Stored) < 0 || usable.Count() == 0) return Stored;
    for (int i = 0; i < usable.Count(); ++i)
        if (usable.Objects(i) == Stored) return Stored;
    return static_cast<int32_t>(usable.Objects(0));
}

// A member's material codes in PlanData.prs as another program leaves
// them: the first beam's grade (材種, MastSet0: 25 rows, codes 0 to 24) at
// −1, one past the last row, 999 and the largest integer, and its width
// code (MastSet1: 11 rows) one past the last and at the largest integer.
// Opened from the project list, each command that reads the grade refuses
// it from the menu, naming the file, the member, the code, the master and
// the command that sets it, and leaves every project file as it was: the
// tally reads all three codes, the NC data and the report the grade. The
// other commands of the table run. The shipped codes and the grade's last
// row run (the open makes a row not usable for beams the first beam grade).
// A width code the master lacks is taken again at the open from
// the beam's width, as the shipped file stores it, and every command runs;
// the file is not rewritten by the open.
TEST_F(MasterCodesMaterials, AMemberMaterialCodeNoMasterRowCarriesRefusesTheCommandsThatReadIt) {
    ServeNcMaker("城南製作所");
    const std::string plan = Folder() + "/" + cPlanDataFileName;
    const std::string shipped = LoadFileBytes(plan);
    std::string record;  // the first beam's leading bytes, as the model holds them
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        const BuildingModel& m = Model();
        ASSERT_GE(m.Beams.Count(), 1);
        // The shipped sample and masters: every member's codes have their rows.
        EXPECT_EQ(ModelMasterCodeProblem(m, "", cCodeGrades | cCodeSizes), "");
        EXPECT_EQ(ModelMasterCodeProblem(m, "", cCodeGrades | cCodeStructuralGrades), "");
        const TBeamRec b = m.Beams[1];
        record.assign(reinterpret_cast<const char*>(&b), 69);
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    const size_t at = BeamGradeAt(shipped, record);
    ASSERT_NE(at, std::string::npos);

    // What reads which code, by the command's entry.
    const std::set<std::string> tally = {"集計", "集計(軸組)", "集計(羽柄)", "集計(合板)"};
    const std::set<std::string> grade = {"集計", "集計(軸組)", "集計(羽柄)", "集計(合板)", "NC出力", "壁量計算書出力"};
    struct TCase {
        size_t Offset;  // 0 the grade, 4 the width code
        int32_t Code;
        bool Refused;
    };
    const TCase cases[] = {
        {0, 24, false}, {0, -1, true}, {0, 25, true}, {0, 999, true}, {0, 2147483647, true},
        {4, 11, false}, {4, 2147483647, false},
    };
    int32_t shippedWidthCode = 0;
    std::memcpy(&shippedWidthCode, shipped.data() + at + 4, 4);
    for (const TCase& k : cases) {
        const bool isGrade = k.Offset == 0;
        SCOPED_TRACE(std::string(isGrade ? "grade " : "width ") + std::to_string(k.Code));
        std::string text = shipped;
        std::memcpy(text.data() + at + k.Offset, &k.Code, 4);
        SaveFileBytes(plan, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            if (isGrade) ASSERT_EQ(+Model().Beams[1].MatCode1, BeamGradeAfterOpen(k.Code));
            else ASSERT_EQ(+Model().Beams[1].MatCode2, shippedWidthCode) << "the width's own row";
            const std::string named = std::string("平面データ（PlanData.prs）の梁[1]の") + (isGrade ? "材種" : "幅") + "（番号" +
                                      std::to_string(k.Code) + "）は" +
                                      (isGrade ? "材種マスター（MastSet0.CSV）" : "幅マスター（MastSet1.CSV）") +
                                      "のどの行にもないため";
            const std::string setter = isGrade ? "梁[材種変更]で選び直してください。" : "梁[詳細変更]で選び直してください。";
            // The readers first, on the project as opened; then the others run.
            const std::map<std::string, std::string> before = FolderTree(Folder());
            for (int readers = 1; readers >= 0; --readers)
                for (const TCodeCommand& c : kCodeCommands) {
                    const bool reads = (isGrade ? grade : tally).count(c.Entry) > 0;
                    if (reads != (readers == 1)) continue;
                    SCOPED_TRACE(c.Entry);
                    QAction* a = MenuAction(window, {Q(c.Top), Q(c.Entry)});
                    // The plan file changed beside the results: they are
                    // another plan's, and no report is offered until
                    // 構造計算[計算].
                    if (std::string(c.Entry) == "壁量計算書出力") {
                        EXPECT_TRUE(a && !a->isEnabled());
                        continue;
                    }
                    ASSERT_TRUE(a && a->isEnabled());
                    user.Play([a] { a->trigger(); });
                    if (!k.Refused || !reads) {
                        EXPECT_FALSE(user.Said("のどの行にもないため")) << user.All();
                        continue;
                    }
                    ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                    const std::string& said = user.Messages.front();
                    EXPECT_NE(said.find(named + c.Entry + "を実行できません"), std::string::npos) << named << "\n" << said;
                    EXPECT_NE(said.find(setter), std::string::npos) << said;
                    EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                    EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
                    EXPECT_FALSE(window.Project().Modified());
                }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        EXPECT_EQ(LoadFileBytes(plan), text) << "the member file is not rewritten";
    }
    SaveFileBytes(plan, shipped);
}

// The first beam's grade in PlanData.prs as another program leaves it,
// on the allowable-stress route (1) chosen in 建物情報, which reads every
// member's strengths by its grade: one past the master's last row (25
// rows), 999 and the largest integer refuse 構造計算[計算] from the menu,
// naming the file, the beam, the code and 梁[材種変更], and keep the last
// results and every file; the last row runs, and so does −1, the grade
// the run itself warns of as none. The wall-quantity route reads no
// grade and runs on 999.
TEST_F(MasterCodesMaterials, AMemberGradeNoMasterRowCarriesRefusesTheCalculationOfTheRoutesThatReadIt) {
    EnterTestRoofingProduct();  // one roofing product, which route 1 asks for
    const std::string plan = Folder() + "/" + cPlanDataFileName, work = Folder() + "/DataWork.ini";
    const std::string shipped = LoadFileBytes(plan), shippedWork = LoadFileBytes(work);
    std::string record, allowable;  // the first beam's leading bytes; DataWork.ini on route 1
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        const TBeamRec b = Model().Beams[1];
        record.assign(reinterpret_cast<const char*>(&b), 69);
        QAction* info = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("建物情報")});
        ASSERT_TRUE(info && info->isEnabled());
        user.Fill = [](QWidget* w) {
            if (auto* d = dynamic_cast<TPF105*>(w)) ChooseRoute(*d, QStringLiteral("許容応力度計算"), Qt::MatchExactly);
        };
        user.Play([info] { info->trigger(); });
        user.Fill = nullptr;
        TDataWorkFile chosen;
        chosen.Read(gDataDir);
        ASSERT_EQ(chosen.Kouzou.KeisanRoute, 1) << user.All();
        allowable = LoadFileBytes(work);
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    const size_t at = BeamGradeAt(shipped, record);
    ASSERT_NE(at, std::string::npos);
    struct TCase {
        bool Allowable;  // route 1, else the sample's wall-quantity route
        int32_t Code;
        bool Refused;
    };
    const TCase cases[] = {{true, 24, false}, {true, -1, false},        {true, 25, true},
                           {true, 999, true}, {true, 2147483647, true}, {false, 999, false}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::string(k.Allowable ? "route 1 " : "route 2 ") + std::to_string(k.Code));
        std::string text = shipped;
        std::memcpy(text.data() + at, &k.Code, 4);
        SaveFileBytes(plan, text);
        SaveFileBytes(work, k.Allowable ? allowable : shippedWork);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            ASSERT_EQ(+Model().Beams[1].MatCode1, BeamGradeAfterOpen(k.Code));
            QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
            ASSERT_TRUE(calc && calc->isEnabled());
            const std::map<std::string, std::string> before = FolderTree(Folder());
            window.Core().Results().SetCalculated(7);
            user.Play([calc] { calc->trigger(); });
            if (!k.Refused) {
                EXPECT_FALSE(user.Said("計算できません")) << user.All();
                EXPECT_NE(window.Core().Results().Calculated, 7) << user.All();
            } else {
                EXPECT_TRUE(user.Said("平面データ（PlanData.prs）の梁[1]の材種（番号" + std::to_string(k.Code) +
                                      "）は材種マスター（MastSet0.CSV）のどの行にもないため計算できません"))
                    << user.All();
                EXPECT_TRUE(user.Said("梁[材種変更]で選び直してください。")) << user.All();
                EXPECT_EQ(window.Core().Results().Calculated, 7);
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        EXPECT_EQ(LoadFileBytes(plan), text);
    }
    SaveFileBytes(plan, shipped);
    SaveFileBytes(work, shippedWork);
}

// 開口[詳細変更] from the menu on an opening whose name code PlanData.prs
// holds as another program leaves it: one past the shipped master's last
// row (22 of rows 0 to 21), 999 and the largest integer. The page says the
// code has no row, naming the master and the command that chooses the
// maker; its OK without a change and 上書保存 store the plan file as they
// store it for the master's last row (21), with the code as it was. A name
// chosen on the page, and a width typed with the name left alone, are
// stored.
TEST_F(MasterCodesNames, AnOpeningNameNoRowCarriesIsSaidOnItsPageAndItsOkKeepsIt) {
    const std::string work = Folder() + "/DataWork.ini", plan = Folder() + "/" + cPlanDataFileName;
    const std::string shippedWork = LoadFileBytes(work), shippedPlan = LoadFileBytes(plan);
    std::string text = shippedWork;
    SetValue(text, "開口", "メーカー", "標準開口");
    SaveFileBytes(work, text);
    // The first opening: its record's leading bytes, its storey and middle.
    std::string record;
    QString storey;
    TPoint2D middle{};
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        const BuildingModel& m = Model();
        ASSERT_GE(m.Openings.Count(), 1);
        const TOpeningRec o = m.Openings[1];
        record.assign(reinterpret_cast<const char*>(&o), 20);
        middle = {(o.P1.X + o.P2.X) / 2, (o.P1.Y + o.P2.Y) / 2};
        for (int32_t i = 1; i <= m.Walls.Count(); ++i)
            if (m.Walls[i].ID == o.WallID) storey = m.Walls[i].FloorLo == 2 ? QStringLiteral("２階") : QStringLiteral("１階");
        ASSERT_FALSE(storey.isEmpty());
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    // The name code at +12 of the record, after its id, wall id and flags.
    size_t at = std::string::npos;
    for (size_t p = shippedPlan.find(record.substr(0, 8)); p != std::string::npos;
         p = shippedPlan.find(record.substr(0, 8), p + 1))
        if (shippedPlan.compare(p + 12, 8, record, 12, 8) == 0) at = p;
    ASSERT_NE(at, std::string::npos);
    auto withCode = [&](std::string Bytes, int32_t Code) {
        std::memcpy(Bytes.data() + at + 12, &Code, 4);
        return Bytes;
    };

    enum TEdit { kNone, kName, kWidth };
    struct TCase {
        int32_t Code;
        TEdit Edit;
        int32_t Stored;  // the name code the OK stores
    };
    // Row 0 of the shipped master is 引違い窓 W780×H370 of group 1 (窓),
    // the group the page lists first.
    const TCase cases[] = {{21, kNone, 21},          {22, kNone, 22},    {999, kNone, 999},
                           {2147483647, kNone, 2147483647}, {999, kName, 0}, {999, kWidth, 999}};
    std::string savedForARow;  // the plan file as the OK and 上書保存 leave it for code 21
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::to_string(k.Code) + " edit " + std::to_string(k.Edit));
        const std::string planText = withCode(shippedPlan, k.Code);
        SaveFileBytes(plan, planText);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            ASSERT_EQ(+Model().Openings[1].NameCode, k.Code);
            const double width = Model().Openings[1].Width;
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(storey));
            QApplication::processEvents();
            QAction* change = MenuAction(window, {QStringLiteral("壁・開口"), QStringLiteral("開口"), QStringLiteral("詳細変更")});
            ASSERT_TRUE(change && change->isEnabled());
            user.Play([change] { change->trigger(); });
            user.Fill = [&k](QWidget* W) {
                if (k.Edit == kName) {
                    auto* names = W->findChild<QComboBox*>(QStringLiteral("cmbOpenInp_Name"));
                    ASSERT_TRUE(names && names->count() > 0);
                    names->setCurrentIndex(0);
                } else if (k.Edit == kWidth) {
                    auto* edit = W->findChild<QLineEdit*>(QStringLiteral("edtOpenInp_W"));
                    ASSERT_TRUE(edit);
                    // 10 mm narrower than the opening.
                    edit->setText(edit->text() == QStringLiteral("1690") ? QStringLiteral("1680") : QStringLiteral("700"));
                    Q_EMIT edit->textEdited(edit->text());
                    Q_EMIT edit->editingFinished();
                }
            };
            user.Play([&window, middle] { ClickPlanAt(window, middle.X, middle.Y); });
            user.Fill = nullptr;
            ASSERT_EQ(user.Forms.size(), 1u) << user.All();
            const std::string said = "この開口の名前（番号" + std::to_string(k.Code) +
                                     "）は開口マスター（Open/標準開口.CSV）のどの行にもないため";
            EXPECT_EQ(user.Said(said), k.Code != 21) << user.All();
            if (k.Code != 21) {
                EXPECT_TRUE(user.Said("名前を選ばずにOKすると番号" + std::to_string(k.Code) + "のまま残します")) << user.All();
                EXPECT_TRUE(user.Said("設定 → 開口メーカー変更")) << user.All();
            }
            EXPECT_FALSE(user.Said("配置できませんでした")) << user.All();
            const TOpeningRec o = Model().Openings[1];
            EXPECT_EQ(+o.NameCode, k.Stored);
            const double changed = o.Width;
            if (k.Edit == kName) {
                EXPECT_EQ(changed, 78000);
            } else if (k.Edit == kWidth) {
                EXPECT_EQ(changed, width == 169000 ? 168000 : 70000);
            }
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_TRUE(save && save->isEnabled());
            user.OkTo = "データを保存しますか";
            user.Play([save] { save->trigger(); });
            user.OkTo.clear();
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        const std::string saved = LoadFileBytes(plan);
        ASSERT_GT(saved.size(), at + 16);
        int32_t code = 0;
        std::memcpy(&code, saved.data() + at + 12, 4);
        EXPECT_EQ(code, k.Stored);
        if (k.Code == 21) {
            savedForARow = saved;
        } else if (k.Edit == kNone) {
            EXPECT_TRUE(saved == withCode(savedForARow, k.Code)) << "the plan file differs";
        }
    }
    SaveFileBytes(work, shippedWork);
    SaveFileBytes(plan, shippedPlan);
}

// The settings files 保存 does not write, cut as a text editor or a full
// disk leaves them: the open lists the commands that will not run on them,
// and says nothing of running on defaults; each listed command the menus
// hold refuses, naming the file, and leaves every project file as it was.
TEST_F(SettingsValueFit, TheOpensWordsOnADamagedSettingsFileAreWhatTheCommandsDo) {
    ServeNcMaker("城南製作所");
    struct TCase {
        const char* File;
        const char* Cut;  // the file ends before this section
        const char* Listed;
    } const cases[] = {
        {"構造計算用設定.ini", "[構造計算書の梁上に載る耐力壁の剛性低減係数と横架材の短期曲げに対する断面検定]", "構造計算[計算]"},
        {"環境.ini", "[色種]", "集計"},
        {"仕口設定.ini", "[ｸﾘｱﾗﾝｽ]", "仕口[全自動]"},
    };
    const std::string lead = "この設定を読む次のコマンドは、ファイルを元に戻して物件を開き直すか、作り直すまで実行できません。";
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        const std::string path = Folder() + "/" + c.File, shipped = LoadFileBytes(path);
        const size_t cut = shipped.find(c.Cut);
        ASSERT_NE(cut, std::string::npos);
        SaveFileBytes(path, shipped.substr(0, cut));
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            std::string said;
            for (const std::string& m : user.Messages)
                if (m.find(std::string("のファイルが読み込めません\n") + path) != std::string::npos) said = m;
            ASSERT_FALSE(said.empty()) << user.All();
            EXPECT_EQ(said.find("既定値を使います"), std::string::npos) << said;
            EXPECT_NE(said.find("このファイルは書き換えません。"), std::string::npos) << said;
            const size_t from = said.find(lead);
            ASSERT_NE(from, std::string::npos) << said;
            // The listed commands: indented lines after the lead, "、" between them.
            std::vector<std::string> listed;
            for (size_t p = said.find('\n', from); p != std::string::npos && said.compare(p, 3, "\n  ") == 0;) {
                const size_t end = said.find('\n', p + 1);
                const std::string line = said.substr(p + 3, end == std::string::npos ? std::string::npos : end - p - 3);
                for (size_t q = 0; q <= line.size();) {
                    const size_t comma = line.find("、", q);
                    listed.push_back(line.substr(q, comma == std::string::npos ? std::string::npos : comma - q));
                    q = comma == std::string::npos ? line.size() + 1 : comma + std::string("、").size();
                }
                p = end;
            }
            EXPECT_NE(std::find(listed.begin(), listed.end(), c.Listed), listed.end()) << said;
            // Every entry of the menus by its caption.
            std::map<std::string, QAction*> entries;
            // An element's entry is named by its menu too ("梁" + "[詳細変更]").
            std::vector<std::pair<std::string, QList<QAction*>>> menus{{"", window.menuBar()->actions()}};
            while (!menus.empty()) {
                const auto [title, actions] = menus.back();
                menus.pop_back();
                for (QAction* a : actions) {
                    const std::string text = FromQString(a->text());
                    if (a->menu()) menus.push_back({text, a->menu()->actions()});
                    else if (!text.empty()) {
                        entries.emplace(text, a);
                        entries.emplace(title + (text.starts_with("[") ? text : "[" + text + "]"), a);
                    }
                }
            }
            const std::map<std::string, std::string> before = FolderTree(Folder());
            int run = 0;
            for (const std::string& command : listed) {
                SCOPED_TRACE(command);
                const auto e = entries.find(command);
                if (e == entries.end() || !e->second->isEnabled()) continue;
                ++run;
                QAction* a = e->second;
                user.Play([a] { a->trigger(); });
                ASSERT_FALSE(user.Messages.empty()) << "ran";
                EXPECT_NE(user.Messages.front().find(command + "は、この物件を開いたときに読み込めなかった次のデータを使うため、実行できません。"),
                          std::string::npos)
                    << user.All();
                EXPECT_NE(user.Messages.front().find(path), std::string::npos) << user.All();
                EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
            }
            EXPECT_GE(run * 2, static_cast<int>(listed.size())) << said;
            EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        EXPECT_EQ(LoadFileBytes(path), shipped.substr(0, cut));
        SaveFileBytes(path, shipped);
    }
}

// ---- Sizes read from the material set's row names as millimetres.

// Field Field (counted from 0) of the row of Code in a master CSV's text
// (two header lines, CR LF), replaced by Value.
std::string WithCsvField(const std::string& Text, Integer Code, int Field, const std::string& Value) {
    const std::string lead = "\n" + std::to_string(Code) + ",";
    size_t at = Text.find("\n", Text.find("\n") + 1);  // after the second header line
    at = Text.find(lead, at);
    EXPECT_NE(at, std::string::npos) << Code;
    if (at == std::string::npos) return Text;
    size_t from = at + 1;
    for (int f = 0; f < Field; ++f) from = Text.find(',', from) + 1;
    const size_t to = Text.find_first_of(",\r\n", from);
    return Text.substr(0, from) + Value + Text.substr(to);
}
std::string CsvField(const std::string& Text, size_t LineStart, int Field) {
    size_t from = LineStart;
    for (int f = 0; f < Field; ++f) from = Text.find(',', from) + 1;
    return Text.substr(from, Text.find_first_of(",\r\n", from) - from);
}

// The material set's width, depth and stock-length rows are sizes in
// millimetres that the tally sorts and cuts by: a row name a hand edit
// leaves no size (a unit, an exponent form, empty, negative, zero, a form
// no lookup finds) or a member-list row whose stock length no row of
// MastSet3 carries refuses every 集計 command from the menu, naming the
// master file, its row and the name as it stands, with no window and every
// project file byte for byte; the next plain size runs. トステムＴＳ's
// NC出力, which tallies and writes the roof boards' nominal sizes, refuses
// too; a kind that reads no size (城南製作所) runs.
TEST_F(MasterCodesSizes, ASizeRowNameThatIsNoSizeRefusesTheCommandsThatReadItAsMillimetres) {
    ServeNcMaker("城南製作所");
    const std::string zai = gAppPath + "Master/QMT/";
    const std::string widths = zai + "MastSet1.CSV", depths = zai + "MastSet2.CSV", lengths = zai + "MastSet3.CSV",
                      list = zai + "MastData.CSV";
    std::map<std::string, std::string> shipped;
    for (const std::string& f : {widths, depths, lengths, list}) shipped[f] = LoadFileBytes(f);
    const std::string &shippedWidths = shipped[widths], &shippedDepths = shipped[depths],
                      &shippedLengths = shipped[lengths], &shippedList = shipped[list];
    Integer material = 0, width = 0, depth = 0;
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        const BuildingModel& m = Model();
        ASSERT_GE(m.Beams.Count(), 1);
        // The shipped masters: every size the tally reads is one.
        EXPECT_EQ(ModelMasterCodeProblem(m, "", cCodeGrades | cCodeSizes), "");
        EXPECT_EQ(StockLengthProblem(m, ""), "");
        material = m.Beams[1].MatCode1, width = m.Beams[1].MatCode2, depth = m.Beams[1].MatCode3;
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    // The beam's first member-list row (kind 1 梁: code, kind, 木取り,
    // material, W, H, L, ...) and its stock length's code.
    std::string listCode, lengthCode;
    for (size_t at = shippedList.find("\n", shippedList.find("\n") + 1); at != std::string::npos && listCode.empty();
         at = shippedList.find("\n", at + 1)) {
        if (at + 1 >= shippedList.size()) break;
        if (CsvField(shippedList, at + 1, 1) == "1" && CsvField(shippedList, at + 1, 3) == std::to_string(material) &&
            CsvField(shippedList, at + 1, 4) == std::to_string(width) &&
            CsvField(shippedList, at + 1, 5) == std::to_string(depth))
            listCode = CsvField(shippedList, at + 1, 0), lengthCode = CsvField(shippedList, at + 1, 6);
    }
    ASSERT_FALSE(listCode.empty()) << "the beam's section is in the member list";
    // The sheet's next code (its second line), one past its last row.
    const int lengthRows = std::stoi(shippedLengths.substr(shippedLengths.find("\n") + 1));

    const std::vector<TMenuCommand> tally = {{"出力", {"集計"}, "集計"},
                                             {"出力", {"集計(軸組)"}, "集計(軸組)"},
                                             {"出力", {"集計(羽柄)"}, "集計(羽柄)"},
                                             {"出力", {"集計(合板)"}, "集計(合板)"}};
    struct TCase {
        const char* Trace;
        std::string File;  // the master edited
        std::string Text;  // as the hand edit leaves it
        std::string Named;  // "" for a size that runs
    };
    const auto name = [](const std::string& Master, const std::string& Code, const std::string& Value) {
        return Master + "の番号" + Code + "の行の名前「" + Value + "」はmmの寸法の数値ではないため";
    };
    std::vector<TCase> cases;
    for (const char* v : {"10.5cm", "abc", "1e3", "", "-105", "0", "105.0", "0105"})
        cases.push_back({v, widths, WithCsvField(shippedWidths, width, 1, v),
                         name("幅マスター（MastSet1.CSV）", std::to_string(width), v)});
    cases.push_back({"105.5", widths, WithCsvField(shippedWidths, width, 1, "105.5"), ""});
    cases.push_back({"depth 2.4e2", depths, WithCsvField(shippedDepths, depth, 1, "2.4e2"),
                     name("せいマスター（MastSet2.CSV）", std::to_string(depth), "2.4e2")});
    for (const char* v : {"4e3", "4000mm", "", "-4000", "4000.0"})
        cases.push_back({v, lengths, WithCsvField(shippedLengths, std::stoi(lengthCode), 1, v),
                         name("定尺・厚みマスター（MastSet3.CSV）", lengthCode, v)});
    cases.push_back({"4001", lengths, WithCsvField(shippedLengths, std::stoi(lengthCode), 1, "4001"), ""});
    // The member list's stock length past the sheet's last row.
    for (const std::string& code : {std::to_string(lengthRows), std::string("999"), std::string("2147483647")})
        cases.push_back({"L code", list, WithCsvField(shippedList, std::stoi(listCode), 6, code),
                         "部材マスター（MastData.CSV）の番号" + listCode + "の行の定尺（番号" + code +
                             "）は定尺・厚みマスター（MastSet3.CSV）のどの行にもないため"});
    cases.push_back({"L code, last row", list,
                     WithCsvField(shippedList, std::stoi(listCode), 6, std::to_string(lengthRows - 1)), ""});

    for (const TCase& k : cases) {
        SCOPED_TRACE(std::string(k.Trace) + " in " + k.File);
        SaveFileBytes(k.File, k.Text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            const std::map<std::string, std::string> before = FolderTree(Folder());
            if (k.Named.empty()) {
                QAction* a = ActionOf(window, tally.front());
                ASSERT_TRUE(a && a->isEnabled());
                user.Play([a] { a->trigger(); });
                EXPECT_FALSE(user.Said("mmの寸法の数値ではない") || user.Said("のどの行にもない")) << user.All();
                EXPECT_FALSE(user.Forms.empty()) << "the stock-length dialog";
            } else {
                for (const TMenuCommand& c : tally) {
                    SCOPED_TRACE(c.Caption);
                    QAction* a = ActionOf(window, c);
                    ASSERT_TRUE(a && a->isEnabled());
                    user.Play([a] { a->trigger(); });
                    ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                    const std::string& said = user.Messages.front();
                    EXPECT_NE(said.find(k.Named + c.Caption + "を実行できません"), std::string::npos) << k.Named << "\n" << said;
                    EXPECT_NE(said.find("マスター → 部材マスター"), std::string::npos) << said;
                    EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                    EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
                    EXPECT_FALSE(window.Project().Modified());
                }
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        EXPECT_EQ(LoadFileBytes(k.File), k.Text) << "the master is not rewritten";
        SaveFileBytes(k.File, shipped[k.File]);
    }

    // The NC kinds: one that tallies, one that reads no size. (The sample
    // has no roof sheathing, whose nominal sizes the first reads too.)
    struct TNcCase {
        const char* Maker;
        std::string File, Text;
        std::string Named;
    };
    const TNcCase ncCases[] = {
        {"トステムＴＳ", widths, WithCsvField(shippedWidths, width, 1, "1e3"),
         name("幅マスター（MastSet1.CSV）", std::to_string(width), "1e3")},
        {"トステムＴＳ", lengths, WithCsvField(shippedLengths, std::stoi(lengthCode), 1, "4e3"),
         name("定尺・厚みマスター（MastSet3.CSV）", lengthCode, "4e3")},
        {"城南製作所", widths, WithCsvField(shippedWidths, width, 1, "1e3"), ""},
        {"城南製作所", lengths, WithCsvField(shippedLengths, std::stoi(lengthCode), 1, "4e3"), ""},
        {"トステムＴＳ", widths, shippedWidths, ""},
    };
    for (const TNcCase& k : ncCases) {
        SCOPED_TRACE(std::string(k.Maker) + " " + k.Named);
        ServeNcMaker(k.Maker);
        SaveFileBytes(k.File, k.Text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            const std::map<std::string, std::string> before = FolderTree(Folder());
            QAction* out = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("NC出力")});
            ASSERT_TRUE(out && out->isEnabled());
            user.Play([out] { out->trigger(); });
            if (k.Named.empty()) {
                EXPECT_TRUE(user.Said("部材のNCデータを出力しました")) << user.All();
            } else {
                ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                EXPECT_NE(user.Messages.front().find(k.Named + "NC出力を実行できません"), std::string::npos)
                    << user.Messages.front();
                EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        std::error_code ec;
        std::filesystem::remove_all(PathToUtf8(Folder() + "/" + cNcOutputFolderName), ec);
        SaveFileBytes(k.File, shipped[k.File]);
    }
    ServeNcMaker("城南製作所");
}

// NaigaiNC.ini, the species and grade codes of 内外羽柄's NC data: a
// section that lists names but not the member's is refused by NC出力 from
// the menu, naming the file, the section, its rows and the name, with no
// NC file written; the file absent (or the section) is the format's "00"
// and runs, and so does a list that holds the name.
TEST_F(MasterCodesNames, AnInnerOuterNcNameItsCodeFileLacksRefusesNcOutput) {
    ServeNcMaker("内外羽柄");
    const std::string path = gMastDir + "/NaigaiNC.ini";
    ASSERT_FALSE(FileExists(path));
    // The sample's timber is スギ?無等級 (row 0 of MastSet0.CSV).
    struct TCase {
        const char* Trace;
        std::string Text;  // "" for no file
        std::string Named;
    };
    const auto file = [](const std::string& Species, const std::string& Grades) {
        return "[樹種]\r\nCount=" + std::to_string(std::count(Species.begin(), Species.end(), '\n')) + "\r\n" + Species +
               "[等級]\r\nCount=" + std::to_string(std::count(Grades.begin(), Grades.end(), '\n')) + "\r\n" + Grades;
    };
    const TCase cases[] = {
        {"species lacking", file("1=ヒノキ,01\r\n2=ベイマツ,02\r\n", "1=無等級,01\r\n"), "[樹種] 1～2 のどの行にも「スギ」がない"},
        {"grade lacking", file("1=スギ,03\r\n", "1=E70,05\r\n"), "[等級] 1～1 のどの行にも「無等級」がない"},
        {"both held", file("1=ヒノキ,01\r\n2=スギ,03\r\n", "1=無等級,01\r\n"), ""},
        {"no grade section", "[樹種]\r\nCount=1\r\n1=スギ,03\r\n", ""},
        {"no file", "", ""},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Trace);
        if (k.Text.empty()) DeleteFile(path);
        else SaveFileBytes(path, k.Text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            const std::map<std::string, std::string> before = FolderTree(Folder());
            QAction* out = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("NC出力")});
            ASSERT_TRUE(out && out->isEnabled());
            user.Play([out] { out->trigger(); });
            if (k.Named.empty()) {
                EXPECT_TRUE(user.Said("部材のNCデータを出力しました")) << user.All();
            } else {
                EXPECT_TRUE(user.Said("NaigaiNC.ini（" + path + "）の " + k.Named + "ため、NCデータを出力できません。"))
                    << user.All();
                EXPECT_FALSE(user.Said("部材のNCデータを出力しました")) << user.All();
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "") << "no NC file";
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        std::error_code ec;
        std::filesystem::remove_all(PathToUtf8(Folder() + "/" + cNcOutputFolderName), ec);
    }
    DeleteFile(path);
    ServeNcMaker("城南製作所");
}

// ---- Settings values read by a strict conversion or taken loosely ----

// DataWork.ini's switches are stored as 1 or 0. A hand edit to 2 or -1
// read as on, and 上書保存 or 建物情報 stored 1 over it; 1e0 or a word read
// as the default. Each is said at the open naming the key, and the file
// stays byte for byte after 上書保存 and every settings dialog's OK; the
// switch at 1 opens without a word about the file.
TEST_F(SettingsValueFit, ADataWorkSwitchNeitherOneNorZeroIsSaidAndNothingStoredOverIt) {
    const std::string path = Folder() + "/DataWork.ini";
    const std::string shipped = LoadFileBytes(path);
    const TValue cases[] = {
        {"建物仕様", "断熱仕様", "2"},
        {"構造計算", "多雪地域", "-1"},
        {"壁パネル工法", "縦サイディング", "1e0"},
        {"構造計算", "せん断_一律", "abc"},
    };
    for (const TValue& v : cases) {
        const std::string named = std::string("[") + v.Section + "] " + v.Key + "=" + v.Value;
        SCOPED_TRACE(named);
        std::string text = shipped;
        SetValue(text, v.Section, v.Key, v.Value);
        SaveFileBytes(path, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            EXPECT_TRUE(user.Said(path)) << user.All();
            EXPECT_TRUE(user.Said(named)) << user.All();
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_NE(save, nullptr);
            if (save->isEnabled()) user.Play([save] { save->trigger(); });
            EXPECT_EQ(LoadFileBytes(path), text) << "上書保存";
            for (const char* d : kDialogs) {
                SCOPED_TRACE(d);
                QAction* a = MenuAction(window, {QStringLiteral("設定"), Q(d)});
                if (!a || !a->isEnabled()) continue;
                user.Play([a] { a->trigger(); });
                EXPECT_EQ(LoadFileBytes(path), text) << user.All();
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        SaveFileBytes(path, shipped);
    }
    // Every one of them on: said nowhere.
    std::string on = shipped;
    for (const TValue& v : cases) SetValue(on, v.Section, v.Key, "1");
    SaveFileBytes(path, on);
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        EXPECT_FALSE(user.Said("DataWork.ini")) << user.All();
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    SaveFileBytes(path, shipped);
}

// NCMaker.ini's rows that the NC writers convert strictly: the column
// bearing rows "limit,minimum" (mm) of 城南製作所 and 丸仲Kuretec's hardware
// rows, whose fourth and fifth fields are the record codes of the fittings
// (a signed byte). Text that is no number stopped NC出力 half way with a
// conversion error naming no key, or went unread. Every command reading the
// machine settings refuses it at the menu, naming the file and the row,
// and writes nothing; the rows in range run.
TEST_F(SettingsValueFitMachineSettings, TheMakerRowsTheWritersConvertStrictlyRefuseTheCommandsNamingTheRow) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    QAction* out = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("NC出力")});
    ASSERT_TRUE(out && out->isEnabled());
    const std::string path = gMastDir + "/NCMaker.ini";
    const auto rows = [](const char* Section, const char* Row) {
        return [=](const std::string& S) { return S + "[" + Section + "]\r\n数=1\r\n1=" + Row + "\r\n\r\n"; };
    };
    const std::string unfit = "は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。";
    const std::vector<std::pair<TMenuCommand, std::string>> commands = {
        {{"出力", {"NC出力"}, "NC出力"}, "NC出力" + unfit},
        {{"自動配置", {"仕口[全自動]"}, "仕口[全自動]"}, "仕口[全自動]" + unfit},
    };
    {
        SCOPED_TRACE("城南製作所_柱もたせ");
        ServeNcMaker("城南製作所");
        const std::string served = LoadFileBytes(path);
        const char* const bad[] = {"abc,10", ",10", "120,1O", "120,NAN"};
        std::vector<TEdit> edits;
        for (const char* row : bad)
            edits.push_back({row, rows("城南製作所_柱もたせ", row), std::string("[城南製作所_柱もたせ] 1=") + row});
        ExpectEachEditRefused(window, user, commands, path, served, edits, {}, Folder());
        // A limit alone (its minimum 0), in plain numbers or an exponent
        // the reader takes at its value, runs.
        for (const char* row : {"120", "120,10", "1.2e2,10"}) {
            SCOPED_TRACE(row);
            SaveFileBytes(path, rows("城南製作所_柱もたせ", row)(served));
            user.Play([out] { out->trigger(); });
            EXPECT_TRUE(user.Said("部材のNCデータを出力しました")) << user.All();
        }
        SaveFileBytes(path, served);
    }
    {
        SCOPED_TRACE("丸仲Kuretec_金物");
        ServeNcMaker("丸仲Kuretec");
        const std::string served = LoadFileBytes(path);
        const char* const bad[] = {"ホールダウン,HD,HD,1e0,5", "ホールダウン,HD,HD,128,5", "ホールダウン,HD,HD,5,-129",
                                   "ホールダウン,HD,HD,5,abc"};
        std::vector<TEdit> edits;
        for (const char* row : bad)
            edits.push_back({row, rows("丸仲Kuretec_金物", row), std::string("[丸仲Kuretec_金物] 1=") + row});
        ExpectEachEditRefused(window, user, commands, path, served, edits, {}, Folder());
        // The byte's ends run; the job number typed in the writer's dialog.
        user.Fill = [](QWidget* W) {
            if (W->objectName() != QStringLiteral("OF014_Dlg")) return;
            if (auto* job = W->findChild<QLineEdit*>(QStringLiteral("KojiBangoE"))) job->setText(QStringLiteral("12"));
        };
        SaveFileBytes(path, rows("丸仲Kuretec_金物", "ホールダウン,HD,HD,127,-128")(served));
        user.Play([out] { out->trigger(); });
        EXPECT_TRUE(user.Said("部材のNCデータを出力しました")) << user.All();
        user.Fill = nullptr;
        SaveFileBytes(path, served);
        DeleteFile(gMastDir + "/KakoSet.ini");
    }
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// KakoSet.ini's switches are stored as 1 or 0 by NC出力設定's 初期値に設定;
// 2 or -1 read as on. NC出力 refuses before its dialog, naming the key.
TEST_F(SettingsValueFitMachineSettings, AKakoSetSwitchNeitherOneNorZeroRefusesNcOutput) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    ServeNcMaker("丸仲Kuretec");
    QAction* out = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("NC出力")});
    ASSERT_TRUE(out && out->isEnabled());
    const std::string path = gMastDir + "/KakoSet.ini";
    bool store = true;
    user.Fill = [&store](QWidget* W) {
        if (W->objectName() != QStringLiteral("OF014_Dlg")) return;
        if (auto* job = W->findChild<QLineEdit*>(QStringLiteral("KojiBangoE"))) job->setText(QStringLiteral("12"));
        if (auto* b = W->findChild<QPushButton*>(QStringLiteral("btnSetDefult")); b && store) b->click();
        store = false;
    };
    user.Play([out] { out->trigger(); });
    ASSERT_TRUE(FileExists(path)) << user.All();
    const std::string stored = LoadFileBytes(path);
    const TMenuCommand nc{"出力", {"NC出力"}, "NC出力"};
    ExpectEachEditRefused(
        window, user, {{nc, "NC出力設定のファイルに扱える範囲を超えた値があるため、NCデータを出力できません。"}}, path,
        stored,
        {{"2", Typed("出力設定", "垂木欠きON,OFF", "2"), "[出力設定] 垂木欠きON,OFF=2"},
         {"-1", Typed("出力設定", "間柱欠きクリアランスor幅固定", "-1"), "[出力設定] 間柱欠きクリアランスor幅固定=-1"}},
        {}, Folder());
    // 0 runs.
    SaveFileBytes(path, Typed("出力設定", "間柱欠きクリアランスor幅固定", "0")(stored));
    user.Play([out] { out->trigger(); });
    EXPECT_TRUE(user.Said("部材のNCデータを出力しました")) << user.All();
    user.Fill = nullptr;
    DeleteFile(path);
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// The machine settings' ABC table rows "font,back,C,D": the colours whole
// numbers, C and D lengths the joints read by their digits. A colour that
// is no number stopped 定数設定 with a conversion error naming no key, and
// 1e3 in C was taken as 13 mm. The commands reading the machine settings
// refuse naming the row; 機械設定 says it and its OK leaves the file byte
// for byte; its 定数設定 refuses before its table opens (its 確定 stores
// the set); a row in plain numbers runs.
TEST_F(SettingsValueFitMachineSettings, AnAbcRowNoFieldHoldsRefusesTheCommandsAndTheTableButton) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = gIniMFile;
    ASSERT_TRUE(FileExists(path)) << path;
    const std::string shipped = LoadFileBytes(path);
    const std::string head = "[0_ABCテーブル]\r\nCount=0\r\n";
    ASSERT_NE(shipped.find(head), std::string::npos);
    const auto row = [head](const std::string& Row) {
        return [head, Row](const std::string& S) {
            std::string t = S;
            t.replace(t.find(head), head.size(), "[0_ABCテーブル]\r\nCount=1\r\n1=" + Row + "\r\n");
            return t;
        };
    };
    const std::string unfit = "は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。";
    std::vector<TEdit> edits;
    for (const char* r : {"red,0,1,2", "1e0,0,1,2", "0,16777215,1e3,2", "0,16777215,1,21474837"})
        edits.push_back({r, row(r), std::string("[0_ABCテーブル] 1=") + r});
    ExpectEachEditRefused(window, user,
                          {{{"出力", {"NC出力"}, "NC出力"}, "NC出力" + unfit},
                           {{"自動配置", {"仕口[全自動]"}, "仕口[全自動]"}, "仕口[全自動]" + unfit}},
                          path, shipped, edits, {"機械設定"}, Folder());
    // 定数設定 of the first set, pressed in 機械設定 before its OK.
    const std::string bad = row("red,0,1,2")(shipped);
    SaveFileBytes(path, bad);
    user.Fill = [](QWidget* W) {
        if (W->objectName() != QStringLiteral("KF003")) return;
        if (auto* b = W->findChild<QPushButton*>(QStringLiteral("btnSet_0"))) b->click();
    };
    QAction* settings = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("機械設定")});
    ASSERT_TRUE(settings && settings->isEnabled());
    user.Play([settings] { settings->trigger(); });
    EXPECT_TRUE(user.Said("[0_ABCテーブル] 1=red,0,1,2")) << user.All();
    EXPECT_EQ(std::count(user.Forms.begin(), user.Forms.end(), QStringLiteral("KF004")), 0) << user.All();
    EXPECT_EQ(LoadFileBytes(path), bad);
    user.Fill = nullptr;
    // A row in plain numbers runs.
    SaveFileBytes(path, row("255,65280,1.5,2")(shipped));
    QAction* joints = MenuAction(window, {QStringLiteral("自動配置"), QStringLiteral("仕口[全自動]")});
    ASSERT_TRUE(joints && joints->isEnabled());
    user.Play([joints] { joints->trigger(); });
    EXPECT_FALSE(user.Said("機械設定のファイル")) << user.All();
    SaveFileBytes(path, shipped);
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// SYUKEI_CSV.ini, the tally CSV's templates: a count that is no whole
// number of 0 or more read as no line, and CSV出力 wrote nothing without a
// word. Through 集計 from the menu, its stock dialog's 集計処理, the list's
// button and its CSV出力: refused naming the file, the section, the key and
// the value, and no CSV written; the count 5 writes the list.
TEST_F(SettingsValueFitCommands, ATallyCsvCountThatIsNoWholeNumberRefusesCsvOutput) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = gMastDir + "/SYUKEI_CSV.ini";
    const std::string shipped = LoadFileBytes(path);
    QAction* tally = MenuAction(window, {QStringLiteral("出力"), QStringLiteral("集計")});
    ASSERT_TRUE(tally && tally->isEnabled());
    user.Fill = [](QWidget* W) {
        if (W->objectName() == QStringLiteral("SF000") || qobject_cast<TSF000*>(W)) {
            // Its 集計処理 is the dialog's OK.
            for (QPushButton* b : W->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("集計処理")) b->setObjectName(QStringLiteral("btnok"));
        } else if (qobject_cast<TSF005*>(W)) {
            if (auto* b = W->findChild<QPushButton*>(QStringLiteral("btnSyu0"))) b->click();
        } else if (qobject_cast<TSF001*>(W)) {
            for (QAction* a : W->findChildren<QAction*>())
                if (a->text() == QStringLiteral("CSV出力")) a->trigger();
        }
    };
    const auto csvs = [this] { return ListFolder(Folder(), std::string(kSample) + "_集計リスト.csv", faAnyFile).size(); };
    for (const char* count : {"5e0", "-1", "abc"}) {
        SCOPED_TRACE(count);
        std::string text = shipped;
        SetValue(text, "集計リスト", "count", count);
        SaveFileBytes(path, text);
        for (const TSearchRec& f : ListFolder(Folder(), std::string(kSample) + "_*.csv", faAnyFile))
            DeleteFile(Folder() + "/" + f.Name);
        user.Play([tally] { tally->trigger(); });
        EXPECT_TRUE(user.Said("CSV出力は、CSV設定のファイルの行数が0以上の整数ではないため、実行できません。")) << user.All();
        EXPECT_TRUE(user.Said(path)) << user.All();
        EXPECT_TRUE(user.Said(std::string("[集計リスト] count=") + count)) << user.All();
        EXPECT_EQ(csvs(), 0u);
        EXPECT_EQ(LoadFileBytes(path), text);
    }
    SaveFileBytes(path, shipped);
    user.Play([tally] { tally->trigger(); });
    EXPECT_FALSE(user.Said("CSV設定のファイル")) << user.All();
    EXPECT_EQ(csvs(), 1u) << user.All();
    user.Fill = nullptr;
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// A record of a report template that cannot be read (a font that is no
// whole number, a text record cut after its place) was left out of the
// pages without a word. 壁量計算書出力 says each, naming the template file,
// the line in the file and the record, after composing; the shipped
// templates compose without it.
TEST_F(SettingsValueFitCommands, AReportTemplateRecordThatCannotBeReadIsSaidNamingItsFileAndLine) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    ASSERT_TRUE(calc && calc->isEnabled() && report && report->isEnabled());
    const std::string lead = "テンプレートの次の行は記録として読めないため、省きました。";
    const std::string file = gHekryoStatementDir + "/壁量計算書（基準）/template/一般事項.txt";
    const std::string shipped = LoadFileBytes(file);
    ASSERT_TRUE(shipped.starts_with("T,")) << file;
    // Line 2 a font that is no number; line 4 (after an empty line 3, which
    // the run skips) a text record cut after its place; line 5 a table whose
    // definition the set lacks; line 6 a record of no kind.
    const size_t first = shipped.find("\r\n") + 2;
    SaveFileBytes(file, shipped.substr(0, first) + "T,左,abc,文字\r\n\r\nT,左\r\nD,無い表.ini,0\r\nQ,1\r\n" +
                            shipped.substr(first));
    // Calculated afresh, the report composes its pages anew.
    user.Play([calc] { calc->trigger(); });
    ASSERT_NE(window.Core().Results().Calculated, 0) << user.All();
    user.Play([report] { report->trigger(); });
    EXPECT_TRUE(user.Said(lead)) << user.All();
    EXPECT_TRUE(user.Said(file + " の 2 行目「T,左,abc,文字」: テンプレートの項目が整数ではありません")) << user.All();
    EXPECT_TRUE(user.Said(file + " の 4 行目「T,左」: テンプレートの項目が足りません")) << user.All();
    EXPECT_TRUE(user.Said(file + " の 5 行目「D,無い表.ini,0」: 表定義のファイル " + gHekryoStatementDir +
                          "/壁量計算書（基準）/diagram/無い表.ini がありません"))
        << user.All();
    EXPECT_TRUE(user.Said(file + " の 6 行目「Q,1」: 記録の種類「Q」がありません")) << user.All();
    // The shipped templates compose without it.
    SaveFileBytes(file, shipped);
    user.Play([calc] { calc->trigger(); });
    user.Play([report] { report->trigger(); });
    EXPECT_FALSE(user.Said(lead)) << user.All();
    EXPECT_TRUE(user.Forms.size() >= 1 && user.Forms.back() == QStringLiteral("FKOZ10")) << user.All();
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// ---- the edits and inputs that read 仕口設定.ini at their run ----

// The edits that decide or revise the joints at the members' ends, from
// the menu.
std::vector<TMenuCommand> EndJointEdits() {
    return {
        {"軸組", {"横材", "詳細変更"}, "横材[詳細変更]"},
        {"軸組", {"横材", "一括詳細変更"}, "横材[一括詳細変更]"},
        {"軸組", {"横材", "一括高さ変更"}, "横材[一括高さ変更]"},
        {"軸組", {"梁", "詳細変更"}, "梁[詳細変更]"},
        {"一括変更", {"梁一括変更"}, "梁一括変更"},
        {"一括変更", {"仕口(横材)一括変更"}, "仕口(横材)一括変更"},
        {"仕口", {"横材変更"}, "仕口[横材変更]"},
        {"屋根・小屋", {"屋根面", "勾配変更"}, "屋根面[勾配変更]"},
        {"屋根・小屋", {"屋根面", "高さ(部材追従)"}, "屋根面[高さ(部材追従)]"},
    };
}

// Those edits, the inputs that take the joint settings' lengths into what
// they place, and last 仕口情報クリア, which pulls the members back by the
// splice lengths after its question.
std::vector<TMenuCommand> JointSettingsReadersAtTheirRun() {
    std::vector<TMenuCommand> all = EndJointEdits();
    all.push_back({"仕口", {"羽子板ﾎﾞﾙﾄ", "配置"}, "羽子板ﾎﾞﾙﾄ[配置]"});
    all.push_back({"軸組", {"火打ち", "入力"}, "火打ち[入力]"});
    all.push_back({"軸組", {"間柱", "単独入力"}, "間柱[単独入力]"});
    all.push_back({"削除・消去", {"仕口情報クリア"}, "仕口情報クリア"});
    return all;
}

// The edits whose follow-up decides the joints at the members' ends again or
// revises them (詳細変更, 一括詳細変更, 一括高さ変更, 一括変更, 仕口[横材変更],
// the roof faces that ridges and purlins follow) read 仕口設定.ini and the
// splice base 継手基準 at their run, and the inputs 羽子板ﾎﾞﾙﾄ[配置],
// 火打ち[入力] and 間柱[単独入力] take its lengths into what they place.
// Edited since the open, each checks the file again at its start, before
// anything changes, and the edits the splice base and the machine settings'
// tables as well; the shipped files let each start.
TEST_F(SettingsValueFitCommands, TheEditsAndInputsThatReadTheJointSettingsCheckThemAgainAtTheirStart) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::vector<TMenuCommand> edits = EndJointEdits();
    const std::vector<TMenuCommand> all = JointSettingsReadersAtTheirRun();
    const auto refusals = [](const std::vector<TMenuCommand>& Commands, const std::string& Lead,
                             const std::string& End) {
        std::vector<std::pair<TMenuCommand, std::string>> out;
        for (const TMenuCommand& c : Commands) out.push_back({c, Lead + c.Caption + End});
        return out;
    };
    const std::string path = Folder() + "/仕口設定.ini";
    const std::string shipped = LoadFileBytes(path);
    const std::string unfit = "設定ファイルの値が扱える範囲を超えているため、";
    // Two choices, 0 and 1 (-1 none): the next one, one below none, an exponent form.
    ExpectEachEditRefused(window, user, refusals(all, unfit, "を実行できません。"), path, shipped,
                          {{"priority 2", Typed("金物配置", "柱勝ち負け", "2"), "[金物配置] 柱勝ち負け=2"},
                           {"priority -2", Typed("金物配置", "柱勝ち負け", "-2"), "[金物配置] 柱勝ち負け=-2"},
                           {"priority 1e0", Typed("金物配置", "柱勝ち負け", "1e0"), "[金物配置] 柱勝ち負け=1e0"},
                           {"tenon 1e400", Typed("仕口環境", "管柱ホゾ柱頭", "1e400"), "[仕口環境] 管柱ホゾ柱頭=1e400"}},
                          {}, Folder());
    // Cut inside the tenon's line (its value read as its first digit) and
    // at the end of the line before it, without the file's closing empty line.
    const std::string tenon = "管柱ホゾ柱頭=";
    const size_t at = shipped.find(tenon);
    ASSERT_NE(at, std::string::npos);
    const size_t lineStart = shipped.rfind('\n', at);
    ASSERT_NE(lineStart, std::string::npos);
    const std::string cut = "仕口設定のファイルが読み込めないため、";
    ExpectEachEditRefused(window, user, refusals(all, cut, "を実行できません。"), path, shipped,
                          {{"cut in a value", [&](const std::string& S) { return S.substr(0, at + tenon.size() + 1); },
                            "ファイルが途中で切れています"},
                           {"cut at a line end", [&](const std::string& S) { return S.substr(0, lineStart + 1); },
                            "ファイルが途中で切れています"}},
                          {}, Folder());
    ASSERT_EQ(LoadFileBytes(path), shipped);
    // The splice base the joint decision reads with the file, edited in
    // DataWork.ini: four radio buttons, 0 to 3.
    const std::string work = Folder() + "/DataWork.ini";
    const std::string workShipped = LoadFileBytes(work);
    ExpectEachEditRefused(window, user, refusals(edits, "", "を実行できません（継手の向きが左下の基準で決まります）。"),
                          work, workShipped,
                          {{"base 4", Typed("建物仕様", "継手基準", "4"), "[建物仕様] 継手基準=4"},
                           {"base -1", Typed("建物仕様", "継手基準", "-1"), "[建物仕様] 継手基準=-1"},
                           {"base 1e0", Typed("建物仕様", "継手基準", "1e0"), "[建物仕様] 継手基準=1e0"}},
                          {}, Folder());
    ASSERT_EQ(LoadFileBytes(work), workShipped);
    // The machine settings' size tables and なぶり rows the decision reads
    // with them, edited in 標準.ini: a length in exponent form, a table cut
    // before its last row (its count names 15).
    const std::string machine = gIniMFile;
    ASSERT_TRUE(FileExists(machine)) << machine;
    const std::string machineShipped = LoadFileBytes(machine);
    const size_t table = machineShipped.find("[0_0テーブル]");
    ASSERT_NE(table, std::string::npos);
    const size_t row15 = machineShipped.find("\r\n15=", table);
    ASSERT_NE(row15, std::string::npos);
    ExpectEachEditRefused(
        window, user, refusals(edits, "", "は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。"),
        machine, machineShipped,
        {{"naburi 1.5e1", [](const std::string& S) { return "[なぶり]\r\n柱=1,1.5e1,0.0\r\n\r\n" + S; },
          "[なぶり] 柱=1,1.5e1,0.0"}},
        {}, Folder());
    ExpectEachEditRefused(window, user, refusals(edits, "", "は、機械設定のファイルが読み込めないため、実行できません。"),
                          machine, machineShipped,
                          {{"before row 15", [row15](const std::string& S) { return S.substr(0, row15 + 2); },
                            "[0_0テーブル] に 15 がありません"}},
                          {}, Folder());
    ASSERT_EQ(LoadFileBytes(machine), machineShipped);
    for (const TMenuCommand& c : all) {
        SCOPED_TRACE(c.Caption);
        QAction* a = ActionOf(window, c);
        ASSERT_TRUE(a && a->isEnabled());
        user.Play([a] { a->trigger(); });
        if (&c == &all.back()) {
            // Its question, answered with no: nothing cleared.
            ASSERT_EQ(user.Messages.size(), 1u) << user.All();
            EXPECT_NE(user.Messages.front().find("仕口情報を消去します"), std::string::npos) << user.All();
            continue;
        }
        EXPECT_TRUE(user.Messages.empty()) << user.All();
        EXPECT_NE(window.Core().CurrentOperation(), cOpNone);
        PressEscapeOver(window.pntBrd);
        PressEscapeOver(window.pntBrd);
    }
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// 仕口設定.ini cut at the empty line before a section, as the open found
// it: the open says so, and each edit and input that reads the file at its
// run refuses it, naming the file, before anything changes.
TEST_F(SettingsValueFit, TheEditsAndInputsThatReadTheJointSettingsRefuseAFileTheOpenFoundCut) {
    const std::string path = Folder() + "/仕口設定.ini";
    const std::string shipped = LoadFileBytes(path);
    const size_t cut = shipped.find("[ｸﾘｱﾗﾝｽ]");
    ASSERT_NE(cut, std::string::npos);
    SaveFileBytes(path, shipped.substr(0, cut));
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        EXPECT_TRUE(user.Said(std::string("のファイルが読み込めません\n") + path)) << user.All();
        const std::map<std::string, std::string> before = FolderTree(Folder());
        for (const TMenuCommand& c : JointSettingsReadersAtTheirRun()) {
            SCOPED_TRACE(c.Caption);
            QAction* a = ActionOf(window, c);
            ASSERT_TRUE(a && a->isEnabled());
            user.Play([a] { a->trigger(); });
            ASSERT_EQ(user.Messages.size(), 1u) << user.All();
            const std::string& m = user.Messages.front();
            EXPECT_NE(m.find(std::string(c.Caption) +
                             "は、この物件を開いたときに読み込めなかった次のデータを使うため、実行できません。"),
                      std::string::npos)
                << m;
            EXPECT_NE(m.find(path), std::string::npos) << m;
            EXPECT_NE(m.find("設定 → 仕口設定"), std::string::npos) << m;
            EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
            EXPECT_EQ(window.Core().CurrentOperation(), cOpNone);
        }
        EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    EXPECT_EQ(LoadFileBytes(path), shipped.substr(0, cut));
    SaveFileBytes(path, shipped);
}

// ---- The roof faces' rafter grade and the brace master's material column

// The roof face records of RoofData.prs: past the 64-byte header, the eave
// lines and the roof bodies (each a count, a record size and the records).
struct TFaceRecords {
    size_t First = std::string::npos;
    int32_t Count = 0, Size = 0;
};
TFaceRecords RoofFaceRecords(const std::string& Bytes) {
    auto i32 = [&Bytes](size_t At) {
        int32_t v = 0;
        std::memcpy(&v, Bytes.data() + At, 4);
        return v;
    };
    size_t p = 64;
    for (int table = 0; table < 2; ++table) p += 8 + size_t(i32(p)) * size_t(i32(p + 4));
    TFaceRecords f{p + 8, i32(p), i32(p + 4)};
    EXPECT_EQ(f.Size, 953);
    return f;
}

// The rafter section every face of the sample's roof gives for the
// calculation ("この情報を使用" of 屋根[変更構造計算値]), as another program
// stores it in RoofData.prs: 45 × 90 (width code 4, depth code 6 of the
// shipped sizes) and a grade. The report's member tables and its timber
// summary, and the plan's rafter text in the PDF, name that grade: one no
// row of the material set carries (−1 with the section in use, 25 one past
// the 25 rows, 999, the largest integer) refuses 壁量計算書出力 and PDF出力,
// naming the file, the face, the code, the master and the page, with no
// window and every project file byte for byte. The other commands read no
// roof face and run; so do the last row (24) and the shipped file, whose
// faces use the placed rafters and hold −1.
TEST_F(MasterCodesRoofAndBraceMaterials, ARoofFacesRafterGradeNoMasterRowCarriesRefusesTheReportAndThePdf) {
    ServeNcMaker("城南製作所");
    const std::string roof = Folder() + "/" + cRoofDataFileName;
    const std::string shipped = LoadFileBytes(roof);
    const TFaceRecords faces = RoofFaceRecords(shipped);
    ASSERT_GE(faces.Count, 1);
    // The fields by their place in the file's record: the switch, the three
    // codes, then the width and depth in hundredths of a millimetre.
    constexpr size_t kUse = 904, kGrade = 905, kWidthCode = 909, kDepthCode = 913, kWidth = 917, kDepth = 925;
    const std::set<std::string> readers = {"壁量計算書出力", "PDF出力"};
    struct TCase {
        bool Section;  // the face's own rafter section in use
        int32_t Grade;
        bool Refused;
    };
    const TCase cases[] = {{false, -1, false}, {true, 24, false}, {true, -1, true},
                           {true, 25, true},   {true, 999, true}, {true, 2147483647, true}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::string(k.Section ? "section, grade " : "shipped, grade ") + std::to_string(k.Grade));
        std::string text = shipped;
        if (k.Section)
            for (int32_t i = 0; i < faces.Count; ++i) {
                char* r = text.data() + faces.First + size_t(i) * size_t(faces.Size);
                const int32_t widthCode = 4, depthCode = 6;
                const double width = 4500, depth = 9000;
                r[kUse] = static_cast<char>(255);
                std::memcpy(r + kGrade, &k.Grade, 4);
                std::memcpy(r + kWidthCode, &widthCode, 4);
                std::memcpy(r + kDepthCode, &depthCode, 4);
                std::memcpy(r + kWidth, &width, 8);
                std::memcpy(r + kDepth, &depth, 8);
            }
        SaveFileBytes(roof, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            ASSERT_EQ(Model().RoofFaces.Count(), faces.Count);
            ASSERT_EQ(+Model().RoofFaces[1].UseRafterInfo, k.Section ? 255 : 0) << user.All();
            ASSERT_EQ(+Model().RoofFaces[1].RafterMaterialCode, k.Grade);
            EXPECT_EQ(double(Model().RoofFaces[1].RafterWidth), k.Section ? 4500.0 : 0.0);
            const std::string named = "屋根データ（RoofData.prs）の屋根面[1]の垂木の材種（番号" + std::to_string(k.Grade) +
                                      "）は材種マスター（MastSet0.CSV）のどの行にもないため";
            const std::map<std::string, std::string> before = FolderTree(Folder());
            // The readers first, on the project as opened; then the others run.
            for (int reading = 1; reading >= 0; --reading)
                for (const TCodeCommand& c : kCodeCommands) {
                    const bool reads = readers.count(c.Entry) > 0;
                    if (reads != (reading == 1)) continue;
                    SCOPED_TRACE(c.Entry);
                    QAction* a = MenuAction(window, {Q(c.Top), Q(c.Entry)});
                    // A file changed beside the results makes them another
                    // plan's: no report is offered until 構造計算[計算].
                    if (std::string(c.Entry) == "壁量計算書出力" && window.Core().Results().Calculated == 0) {
                        EXPECT_TRUE(a && !a->isEnabled());
                        continue;
                    }
                    ASSERT_TRUE(a && a->isEnabled());
                    user.Play([a] { a->trigger(); });
                    if (!k.Refused || !reads) {
                        EXPECT_FALSE(user.Said("のどの行にもないため")) << user.All();
                        continue;
                    }
                    ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                    const std::string& said = user.Messages.front();
                    EXPECT_NE(said.find(named + c.Entry + "を実行できません"), std::string::npos) << named << "\n" << said;
                    EXPECT_NE(said.find("屋根[変更構造計算値]で選び直してください。"), std::string::npos) << said;
                    EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                    EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
                    EXPECT_FALSE(window.Project().Modified());
                }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        EXPECT_EQ(LoadFileBytes(roof), text) << "the roof file is not rewritten";
    }
    SaveFileBytes(roof, shipped);
}

// The brace master (MastHiuchi.CSV, edited by hand in the master folder)
// with the material column (材種・等級, a row of MastSet0) of the row a
// brace uses at a code no row carries: −1, 25 (one past the 25 rows), 999
// and the largest integer. A brace placed from the menu in a corner of the
// sample's second-storey beams (軸組 → 火打ち → 入力(パネル表示), the panel's first row) and
// stored by 上書保存: the tally (which keys the brace's stock by it and
// left the brace out), NC出力 (which names it) and, for a wooden brace,
// 構造計算[計算] (which weighs it by the grade) refuse, naming the master,
// its row, the brace, the column, the code and the master editor's page;
// no window opens and every project file and the master stay byte for
// byte. A steel brace is weighed by nothing: the calculation runs on it.
// The shipped row (0) and the last row (24) run everywhere.
TEST_F(MasterCodesRoofAndBraceMaterials, ABraceMastersMaterialNoMasterRowCarriesRefusesTheCommandsThatReadIt) {
    ServeNcMaker("城南製作所");
    const std::string master = gMastDir + "/QMT/MastHiuchi.CSV";
    const std::string shippedMaster = LoadFileBytes(master);
    const std::string kana = Folder() + "/" + cKanaDataFileName;
    const std::string shippedKana = LoadFileBytes(kana);
    Integer braceCode = -1;
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        ASSERT_EQ(Model().Hiuchi.Count(), 0);
        // The corner of least X and least Y of the second storey's beams,
        // and a point inside it.
        const BuildingModel& m = Model();
        double x = 1e300, y = 1e300;
        int beams = 0;
        for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
            const TBeamRec r = m.Beams[i];
            if (r.Floor != 2) continue;
            ++beams;
            const TSegment2D l = r.Line;
            x = std::min({x, double(l.P1.X), double(l.P2.X)});
            y = std::min({y, double(l.P1.Y), double(l.P2.Y)});
        }
        ASSERT_GE(beams, 2);
        window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("２階")));
        QApplication::processEvents();
        QAction* place = MenuAction(window, {QStringLiteral("軸組"), QStringLiteral("火打ち"), QStringLiteral("入力(パネル表示)")});
        ASSERT_TRUE(place && place->isEnabled());
        user.Play([place] { place->trigger(); });
        // 450 mm inside the corner each way.
        user.Play([&window, x, y] { ClickPlanAt(window, x + 45000, y + 45000); });
        ASSERT_EQ(Model().Hiuchi.Count(), 1) << user.All();
        braceCode = Model().Hiuchi[1].MasterCode;
        QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
        ASSERT_TRUE(save && save->isEnabled());
        user.OkTo = "データを保存しますか";
        user.Play([save] { save->trigger(); });
        user.OkTo.clear();
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    const std::string placed = LoadFileBytes(kana);
    ASSERT_NE(placed, shippedKana) << "the brace is stored";
    // The row of the brace's code, as a text editor leaves it: code, name,
    // price, then 材種・等級, Ｗ, Ｈ and 種類 (0 wooden, 1 steel).
    const std::string lead = "\n" + std::to_string(braceCode) + ",";
    const size_t rowAt = shippedMaster.find(lead);
    ASSERT_NE(rowAt, std::string::npos);
    const size_t rowEnd = shippedMaster.find_first_of("\r\n", rowAt + 1);
    std::vector<std::string> fields;
    for (size_t p = rowAt + 1; p <= rowEnd;) {
        const size_t comma = std::min(shippedMaster.find(',', p), rowEnd);
        fields.push_back(shippedMaster.substr(p, comma - p));
        p = comma + 1;
    }
    ASSERT_GE(fields.size(), 7u);
    ASSERT_EQ(fields[6], "0") << "a wooden brace";
    const std::string rowName = fields[1];
    auto withRow = [&](int32_t Material, bool Steel) {
        std::vector<std::string> f = fields;
        f[3] = std::to_string(Material);
        if (Steel) f[6] = "1";
        std::string row;
        for (size_t i = 0; i < f.size(); ++i) row += (i ? "," : "") + f[i];
        return shippedMaster.substr(0, rowAt + 1) + row + shippedMaster.substr(rowEnd);
    };
    const std::set<std::string> readers = {"集計", "集計(軸組)", "集計(羽柄)", "集計(合板)", "NC出力"};
    struct TCase {
        int32_t Material;  // -2: the shipped master
        bool Steel;
        bool Refused;
    };
    const TCase cases[] = {{-2, false, false}, {24, false, false}, {-1, false, true},        {25, false, true},
                           {999, false, true}, {2147483647, false, true}, {999, true, true}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::to_string(k.Material) + (k.Steel ? " steel" : ""));
        const std::string text = k.Material == -2 ? shippedMaster : withRow(k.Material, k.Steel);
        SaveFileBytes(master, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            ASSERT_EQ(Model().Hiuchi.Count(), 1);
            const std::string named = "火打ちマスター（MastHiuchi.CSV）の番号" + std::to_string(braceCode) + "の行「" + rowName +
                                      "」（火打ち[1]の種類）の材種・等級（番号" + std::to_string(k.Material) +
                                      "）は材種マスター（MastSet0.CSV）のどの行にもないため";
            const std::string setter = "マスター → 部材マスターの「火打ち」で選び直してください。";
            const std::map<std::string, std::string> before = FolderTree(Folder());
            for (int reading = 1; reading >= 0; --reading)
                for (const TCodeCommand& c : kCodeCommands) {
                    const bool reads = readers.count(c.Entry) > 0;
                    if (reads != (reading == 1)) continue;
                    // The placed brace left no current results to report.
                    if (std::string(c.Entry) == "壁量計算書出力") continue;
                    SCOPED_TRACE(c.Entry);
                    QAction* a = MenuAction(window, {Q(c.Top), Q(c.Entry)});
                    ASSERT_TRUE(a && a->isEnabled());
                    user.Play([a] { a->trigger(); });
                    if (!k.Refused || !reads) {
                        EXPECT_FALSE(user.Said("のどの行にもないため")) << user.All();
                        continue;
                    }
                    ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                    const std::string& said = user.Messages.front();
                    EXPECT_NE(said.find(named + c.Entry + "を実行できません"), std::string::npos) << named << "\n" << said;
                    EXPECT_NE(said.find(setter), std::string::npos) << said;
                    EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                    EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
                    EXPECT_FALSE(window.Project().Modified());
                }
            // The calculation on the sample's route, which weighs a wooden
            // brace by its grade.
            QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
            ASSERT_TRUE(calc && calc->isEnabled());
            const std::map<std::string, std::string> beforeCalc = FolderTree(Folder());
            window.Core().Results().SetCalculated(7);
            user.Play([calc] { calc->trigger(); });
            if (k.Refused && !k.Steel) {
                EXPECT_TRUE(user.Said(named + "計算できません")) << user.All();
                EXPECT_TRUE(user.Said(setter)) << user.All();
                EXPECT_EQ(window.Core().Results().Calculated, 7);
                EXPECT_EQ(Changed(beforeCalc, FolderTree(Folder())), "");
            } else {
                EXPECT_FALSE(user.Said("のどの行にもないため")) << user.All();
                EXPECT_NE(window.Core().Results().Calculated, 7) << user.All();
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        EXPECT_EQ(LoadFileBytes(master), text) << "the master is not rewritten";
        EXPECT_EQ(LoadFileBytes(kana), placed);
    }
    SaveFileBytes(master, shippedMaster);
    SaveFileBytes(kana, shippedKana);
}

// The first foundation post's grade in PlanData.prs as another program
// leaves it. The calculation checks the posts' sections by their grade and
// the report names it (no tally or NC data reads a foundation post): one
// past the master's last row (25 rows), 999 and the largest integer refuse
// 壁量計算書出力 and, on the allowable-stress route (1) chosen in 建物情報,
// 構造計算[計算], naming the file, the post, the code and 基礎束[詳細変更],
// with every file kept and the last results kept; −1 refuses the report,
// which would print no grade, while the calculation warns of it itself and
// runs. The last row (24) and the shipped file run everywhere.
TEST_F(MasterCodesFoundationPosts, AFoundationPostsGradeNoMasterRowCarriesRefusesTheReportAndTheCalculation) {
    ServeNcMaker("城南製作所");
    EnterTestRoofingProduct();  // one roofing product, which route 1 asks for
    const std::string plan = Folder() + "/" + cPlanDataFileName, work = Folder() + "/DataWork.ini";
    const std::string shippedPlan = LoadFileBytes(plan), shippedWork = LoadFileBytes(work);
    std::string allowable;  // DataWork.ini on route 1
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        QAction* info = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("建物情報")});
        ASSERT_TRUE(info && info->isEnabled());
        user.Fill = [](QWidget* w) {
            if (auto* d = dynamic_cast<TPF105*>(w)) ChooseRoute(*d, QStringLiteral("許容応力度計算"), Qt::MatchExactly);
        };
        user.Play([info] { info->trigger(); });
        user.Fill = nullptr;
        TDataWorkFile chosen;
        chosen.Read(gDataDir);
        ASSERT_EQ(chosen.Kouzou.KeisanRoute, 1) << user.All();
        allowable = LoadFileBytes(work);
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    SaveFileBytes(work, shippedWork);
    // The sample has no foundation post: a mat foundation at the corner of
    // least X and Y of the second storey's beams, 1820 mm square, and a
    // post on the grid inside it, each from the menu with its page's
    // defaults; then the calculation on the sample's route and 上書保存.
    std::string record;  // the post as the model holds it
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        ASSERT_EQ(Model().KisoTuka.Count(), 0);
        double x = 1e300, y = 1e300;
        for (int32_t i = 1; i <= Model().Beams.Count(); ++i) {
            const TBeamRec r = Model().Beams[i];
            if (r.Floor != 2) continue;
            const TSegment2D l = r.Line;
            x = std::min({x, double(l.P1.X), double(l.P2.X)});
            y = std::min({y, double(l.P1.Y), double(l.P2.Y)});
        }
        ASSERT_LT(x, 1e300);
        window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("１階")));
        QApplication::processEvents();
        QAction* mat = MenuAction(window, {QStringLiteral("基礎"), QStringLiteral("ベタ基礎"), QStringLiteral("矩形")});
        ASSERT_TRUE(mat && mat->isEnabled());
        user.Play([mat] { mat->trigger(); });
        // The page as a designer fills it: 100 mm below the ground, 150 mm
        // thick, covers of 40 and 60 mm, bars at 200 mm, each bar's first row.
        user.Fill = [](QWidget* W) {
            const std::pair<const char*, const char*> values[] = {
                {"edtFnbInp_GLD", "-100"}, {"edtFnbInp_H", "150"},   {"edtFnbInp_TopKabH", "40"},
                {"edtFnbInp_BtmKabH", "60"}, {"edtFnbInp_XEB", "200"}, {"edtFnbInp_XCT", "200"},
                {"edtFnbInp_YEB", "200"},    {"edtFnbInp_YCT", "200"}};
            for (const auto& [name, value] : values)
                if (auto* e = W->findChild<QLineEdit*>(QString::fromLatin1(name))) {
                    e->setText(QString::fromLatin1(value));
                    Q_EMIT e->textEdited(e->text());
                    Q_EMIT e->editingFinished();
                }
            for (QComboBox* c : W->findChildren<QComboBox*>())
                if (c->objectName().startsWith(QStringLiteral("cmbFnbInp_")) && c->currentIndex() < 0 && c->count() > 0)
                    c->setCurrentIndex(0);
        };
        user.Play([&window, x, y] { ClickPlanAt(window, x, y); });
        user.Play([&window, x, y] { ClickPlanAt(window, x + 182000, y + 182000); });
        user.Fill = nullptr;
        ASSERT_EQ(Model().BetaKiso.Count(), 1) << user.All();
        QAction* post = MenuAction(window, {QStringLiteral("基礎"), QStringLiteral("基礎束"), QStringLiteral("グリッド・通り芯")});
        ASSERT_TRUE(post && post->isEnabled());
        // The panel is one window: a user of its own answers its next page.
        TUser poster;
        poster.Play([post] { post->trigger(); });
        // On the grid, 910 mm inside the mat's first corner each way.
        const TPoint2D corner = Model().BetaKiso[1].P1;
        poster.Play([&window, corner] { ClickPlanAt(window, corner.X + 91000, corner.Y + 91000); });
        ASSERT_EQ(Model().KisoTuka.Count(), 1) << poster.All();
        const TKisoTukaRec r = Model().KisoTuka[1];
        record.assign(reinterpret_cast<const char*>(&r), sizeof r);
        EXPECT_EQ(ModelMasterCodeProblem(Model(), "", cCodeGrades | cCodeFoundationPostGrades), "");
        QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
        ASSERT_TRUE(calc && calc->isEnabled());
        user.Play([calc] { calc->trigger(); });
        QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
        ASSERT_TRUE(save && save->isEnabled());
        user.OkTo = "データを保存しますか";
        user.Play([save] { save->trigger(); });
        user.OkTo.clear();
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    const std::string shipped = LoadFileBytes(plan);  // with the post
    // The record as the file holds it: the identifier and mark, the kind,
    // the heights and the place, the flags, then the grade, the size codes
    // and the sizes.
    const std::string lead = record.substr(0, 5) + record.substr(9, 1) + record.substr(38, 32) + record.substr(5, 4);
    size_t at = std::string::npos;
    for (size_t p = shipped.find(lead); p != std::string::npos; p = shipped.find(lead, p + 1))
        if (shipped.compare(p + lead.size() + 4, 24, record, 14, 24) == 0) {
            EXPECT_EQ(at, std::string::npos) << "two records match";
            at = p + lead.size();
        }
    ASSERT_NE(at, std::string::npos);
    struct TCase {
        int32_t Code;
        bool Report, Calculation;  // refused by each
    };
    const TCase cases[] = {{24, false, false}, {-1, true, false}, {25, true, true}, {999, true, true},
                           {2147483647, true, true}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Code);
        std::string text = shipped;
        std::memcpy(text.data() + at, &k.Code, 4);
        SaveFileBytes(plan, text);
        SaveFileBytes(work, shippedWork);
        const std::string named = "平面データ（PlanData.prs）の基礎束[1]の材種（番号" + std::to_string(k.Code) +
                                  "）は材種マスター（MastSet0.CSV）のどの行にもないため";
        const std::string setter = "基礎束[詳細変更]で選び直してください。";
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            ASSERT_EQ(+Model().KisoTuka[1].MatCode1, k.Code);
            const std::map<std::string, std::string> before = FolderTree(Folder());
            for (int reading = 1; reading >= 0; --reading)
                for (const TCodeCommand& c : kCodeCommands) {
                    const bool reads = std::string(c.Entry) == "壁量計算書出力";
                    if (reads != (reading == 1)) continue;
                    SCOPED_TRACE(c.Entry);
                    QAction* a = MenuAction(window, {Q(c.Top), Q(c.Entry)});
                    // A file changed beside the results makes them another
                    // plan's: no report is offered until 構造計算[計算].
                    if (std::string(c.Entry) == "壁量計算書出力" && window.Core().Results().Calculated == 0) {
                        EXPECT_TRUE(a && !a->isEnabled());
                        continue;
                    }
                    ASSERT_TRUE(a && a->isEnabled());
                    user.Play([a] { a->trigger(); });
                    if (!k.Report || !reads) {
                        EXPECT_FALSE(user.Said("のどの行にもないため")) << user.All();
                        continue;
                    }
                    ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                    const std::string& said = user.Messages.front();
                    EXPECT_NE(said.find(named + c.Entry + "を実行できません"), std::string::npos) << named << "\n" << said;
                    EXPECT_NE(said.find(setter), std::string::npos) << said;
                    EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                    EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
                    EXPECT_FALSE(window.Project().Modified());
                }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        EXPECT_EQ(LoadFileBytes(plan), text) << "the member file is not rewritten";
        // The calculation on route 1.
        SaveFileBytes(work, allowable);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
            ASSERT_TRUE(calc && calc->isEnabled());
            const std::map<std::string, std::string> before = FolderTree(Folder());
            window.Core().Results().SetCalculated(7);
            user.Play([calc] { calc->trigger(); });
            if (!k.Calculation) {
                EXPECT_FALSE(user.Said("計算できません")) << user.All();
                EXPECT_NE(window.Core().Results().Calculated, 7) << user.All();
            } else {
                EXPECT_TRUE(user.Said(named + "計算できません")) << user.All();
                EXPECT_TRUE(user.Said(setter)) << user.All();
                EXPECT_EQ(window.Core().Results().Calculated, 7);
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        EXPECT_EQ(LoadFileBytes(plan), text);
    }
    SaveFileBytes(plan, shippedPlan);
    SaveFileBytes(work, shippedWork);
}

// ---------------------------------------------------------------- stored codes on the change pages

// A span of a record: where the file holds it, where the model does, its length.
struct TSpan {
    size_t File, Model, Length;
};

// Where a record of the model starts in a file's bytes: the spans of it
// match there, and nowhere else.
size_t RecordIn(const std::string& Bytes, const std::string& Record, const std::vector<TSpan>& Spans) {
    size_t at = std::string::npos;
    int found = 0;
    const TSpan& first = Spans.front();
    const std::string key = Record.substr(first.Model, first.Length);
    for (size_t p = Bytes.find(key); p != std::string::npos; p = Bytes.find(key, p + 1)) {
        if (p < first.File) continue;
        const size_t start = p - first.File;
        bool all = true;
        for (const TSpan& s : Spans)
            all = all && start + s.File + s.Length <= Bytes.size() &&
                  Bytes.compare(start + s.File, s.Length, Record, s.Model, s.Length) == 0;
        if (all) at = start, ++found;
    }
    EXPECT_EQ(found, 1) << "the record is not once in the file";
    return found == 1 ? at : std::string::npos;
}

// The parameter panel's window, shown beside the plan or over it.
QWidget* PanelWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PF301") && w->isVisible()) return w;
    return nullptr;
}

// A change page run from the menu on a record whose code the project file
// holds as another program or a master edited to fewer rows leaves it:
// 壁[詳細変更] on a wall's master code (MastWall.CSV rows 0 to 3; line 0
// 手入力 shares object 0 with row 0) and 柱[詳細変更] on a post's kind (the
// page's twelve kinds 0 to 11). A code no line carries shows blank with
// 「番号N（一覧にない番号です）」, and the page's OK and 上書保存 store the
// project file as they store it for the reference code, with the code as it
// was. A line chosen in the window is stored.
TEST_F(MasterCodesChangePages, AStoredCodeNoLineOfItsChangePageCarriesIsKeptByItsOk) {
    struct TPick {
        std::string Record;  // the record's bytes in the model
        QString Storey;
        TPoint2D At{};
    };
    struct TFamily {
        const char* Name;
        const char* File;
        std::vector<QString> Menu;
        bool Modal;         // the page shown over the plan, else beside it until 入力確定
        bool Enter;         // 入力確定 after the pick
        const char* Combo;
        std::vector<TSpan> Spans;  // what finds the record in the file, as the file orders its fields
        size_t CodeAt;             // in the file's record
        size_t Width;              // 4, or 1 for a byte
        int32_t Reference;  // a listed code: the others save as it saves
        std::vector<int32_t> Kept;  // each shown as none of the page's lines, or a listed one below
        std::vector<int32_t> Listed;
        int ChooseLine;     // chosen in the window
        int32_t Chosen;     // and the code it stores
        std::function<bool(const BuildingModel&, TPick&)> Pick;
    };
    auto storey = [](int Floor) { return Floor == 2 ? QStringLiteral("２階") : QStringLiteral("１階"); };
    const TFamily families[] = {
        {"wall code", cPlanDataFileName,
         {QStringLiteral("壁・開口"), QStringLiteral("壁"), QStringLiteral("詳細変更")},
         // The id, and P1 and P2 after the file's first three runs (11 + 32 + 12
         // bytes); then the master code.
         true, true, "cmbWallInp_Code", {{0, 0, 4}, {55, 332, 32}}, 87, 4, 3, {4, 999, 2147483647, 0}, {0}, 1, 0,
         [&](const BuildingModel& M, TPick& P) {
             for (int32_t i = 1; i <= M.Walls.Count(); ++i) {
                 const TWallRec w = M.Walls[i];
                 if (w.WallType > 1 || w.FloorLo != 1) continue;
                 P.Record.assign(reinterpret_cast<const char*>(&w), sizeof w);
                 P.Storey = storey(1);
                 P.At = {(w.P1.X + w.P2.X) / 2, (w.P1.Y + w.P2.Y) / 2};
                 return true;
             }
             return false;
         }},
        {"post kind", cPlanDataFileName,
         {QStringLiteral("軸組"), QStringLiteral("柱"), QStringLiteral("詳細変更")},
         // The id; the width, depth and angle after runs of 6 and 34 bytes; the
         // foot, head and storeys after one more of 32. The kind ends the
         // second run.
         // 12 is the reinforcement column's, with a command of its own.
         false, true, "cmbClmChgTyp", {{0, 0, 4}, {40, 52, 24}, {72, 100, 19}}, 39, 1, 11, {13, 255}, {}, 1, 1,
         [&](const BuildingModel& M, TPick& P) {
             for (int32_t i = 1; i <= M.Columns.Count(); ++i) {
                 const TColmRec c = M.Columns[i];
                 if (c.ColmType != 1 || c.FloorLo != 1) continue;
                 P.Record.assign(reinterpret_cast<const char*>(&c), sizeof c);
                 P.Storey = storey(1);
                 P.At = c.Pos;
                 return true;
             }
             return false;
         }},
    };
    for (const TFamily& f : families) {
        SCOPED_TRACE(f.Name);
        const std::string path = Folder() + "/" + f.File;
        const std::string shipped = LoadFileBytes(path);
        TPick pick;
        {
            TStartedWindow started;
            TUser user;
            Open(started.Window, user);
            ASSERT_TRUE(f.Pick(Model(), pick)) << "the sample has no such record";
            started.Window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        const size_t at = RecordIn(shipped, pick.Record, f.Spans);
        ASSERT_NE(at, std::string::npos);
        auto codeIn = [&f](const std::string& Bytes, size_t At) {
            int32_t c = 0;
            std::memcpy(&c, Bytes.data() + At + f.CodeAt, f.Width);
            return f.Width == 1 ? static_cast<int32_t>(static_cast<uint8_t>(c)) : c;
        };
        auto withCode = [&f](std::string Bytes, size_t At, int32_t Code) {
            std::memcpy(Bytes.data() + At + f.CodeAt, &Code, f.Width);
            return Bytes;
        };
        struct TCase {
            int32_t Code;
            bool Choose;
        };
        std::vector<TCase> cases = {{f.Reference, false}};
        for (int32_t k : f.Kept) cases.push_back({k, false});
        cases.push_back({f.Kept.front(), true});
        std::string reference;
        for (const TCase& k : cases) {
            SCOPED_TRACE(std::to_string(k.Code) + (k.Choose ? " chosen" : ""));
            SaveFileBytes(path, withCode(shipped, at, k.Code));
            const bool listed = k.Code == f.Reference || std::count(f.Listed.begin(), f.Listed.end(), k.Code) > 0;
            {
                TStartedWindow started;
                TPF900& window = started.Window;
                TUser user;
                Open(window, user);
                window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(pick.Storey));
                QApplication::processEvents();
                QAction* change = MenuAction(window, f.Menu);
                ASSERT_TRUE(change && change->isEnabled());
                user.Play([change] { change->trigger(); });
                int shownLine = -2;
                QString placeholder = QStringLiteral("?");
                auto onPage = [&](QWidget* W) {
                    auto* combo = W ? W->findChild<QComboBox*>(QString::fromLatin1(f.Combo)) : nullptr;
                    ASSERT_TRUE(combo);
                    shownLine = combo->currentIndex();
                    placeholder = combo->placeholderText();
                    if (k.Choose) combo->setCurrentIndex(f.ChooseLine);
                };
                if (f.Modal) user.Fill = onPage;
                user.Play([&window, &pick] { ClickPlanAt(window, pick.At.X, pick.At.Y); });
                if (!f.Modal) onPage(PanelWindow());
                if (f.Enter) user.Play([&window] { window.btnEnter->click(); });
                user.Fill = nullptr;
                EXPECT_EQ(user.Forms.size(), f.Modal ? 1u : 0u) << user.All();
                EXPECT_TRUE(user.Messages.empty()) << user.All();
                if (listed) {
                    EXPECT_GE(shownLine, 0);
                    EXPECT_FALSE(placeholder.contains(QStringLiteral("一覧にない"))) << placeholder.toStdString();
                } else {
                    EXPECT_EQ(shownLine, -1);
                    EXPECT_EQ(FromQString(placeholder), "番号" + std::to_string(k.Code) + "（一覧にない番号です）");
                }
                QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
                ASSERT_TRUE(save && save->isEnabled());
                user.OkTo = "データを保存しますか";
                user.Play([save] { save->trigger(); });
                user.OkTo.clear();
                window.Core().SetModified(false);
            }
            OpenProjectFolder("");
            const std::string saved = LoadFileBytes(path);
            const size_t now = RecordIn(saved, pick.Record, f.Spans);
            ASSERT_NE(now, std::string::npos);
            EXPECT_EQ(codeIn(saved, now), k.Choose ? f.Chosen : k.Code);
            if (k.Code == f.Reference && !k.Choose) {
                reference = saved;
            } else if (!k.Choose) {
                const size_t there = RecordIn(reference, pick.Record, f.Spans);
                ASSERT_NE(there, std::string::npos);
                EXPECT_TRUE(saved == withCode(reference, there, k.Code)) << "the saved file differs";
            }
        }
        SaveFileBytes(path, shipped);
    }
}

// ---- Frame sizes read from the material set's row names when a page is
// confirmed.

// 開口[詳細変更] from the menu on the sample's first opening with a framing
// member, the width row of that member's section edited in MastSet1.CSV as
// a hand edit leaves it: the page's OK is refused, naming the master, the
// row and the name as it stands, before anything changes (the lenient
// reader framed it at 10.5, 1 or 0 mm); every project file stays byte for
// byte. The shipped master, and the next plain size, change the opening.
TEST_F(MasterCodesSizes, AFrameSizeRowNameThatIsNoSizeRefusesTheOpeningDetailChange) {
    const std::string widths = gAppPath + "Master/QMT/MastSet1.CSV";
    const std::string shippedWidths = LoadFileBytes(widths);
    // The first opening that has a lintel, sill or mullion: its middle, its
    // storey and that member's width code.
    QString storey;
    TPoint2D middle{};
    Integer width = -1;
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        const BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.Openings.Count() && width < 0; ++i) {
            const TOpeningRec o = m.Openings[i];
            for (Byte kind : {Byte{1}, Byte{2}, Byte{3}}) {
                const int32_t h = FindOpeningMember(m, o.ID, kind);
                if (h < 1 || width >= 0) continue;
                width = m.Hagara[h].MatCode2;
                middle = {(o.P1.X + o.P2.X) / 2, (o.P1.Y + o.P2.Y) / 2};
                for (int32_t w = 1; w <= m.Walls.Count(); ++w)
                    if (m.Walls[w].ID == o.WallID)
                        storey = m.Walls[w].FloorLo == 2 ? QStringLiteral("２階") : QStringLiteral("１階");
            }
        }
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    ASSERT_GE(width, 0) << "the sample frames an opening";
    ASSERT_FALSE(storey.isEmpty());
    struct TCase {
        const char* Name;  // nullptr: the shipped row
        bool Refused;
    };
    const TCase cases[] = {{"10.5cm", true}, {"1e3", true}, {"abc", true}, {"", true},    {"-105", true},
                           {"0", true},      {"105.0", true}, {nullptr, false}, {"105.5", false}};
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Name ? std::string("[") + k.Name + "]" : std::string("shipped"));
        const std::string text = k.Name ? WithCsvField(shippedWidths, width, 1, k.Name) : shippedWidths;
        SaveFileBytes(widths, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            const std::map<std::string, std::string> before = FolderTree(Folder());
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(storey));
            QApplication::processEvents();
            QAction* change = MenuAction(window, {QStringLiteral("壁・開口"), QStringLiteral("開口"), QStringLiteral("詳細変更")});
            ASSERT_TRUE(change && change->isEnabled());
            user.Play([change] { change->trigger(); });
            user.Play([&window, middle] { ClickPlanAt(window, middle.X, middle.Y); });
            ASSERT_EQ(user.Forms.size(), 1u) << user.All();
            const std::string said = std::string("幅マスター（MastSet1.CSV）の番号") + std::to_string(width) +
                                     "の行の名前「" + (k.Name ? k.Name : "") + "」はmmの寸法の数値ではないため";
            if (k.Refused) {
                EXPECT_TRUE(user.Said(said)) << user.All();
                EXPECT_TRUE(user.Said("開口[詳細変更]を実行できません")) << user.All();
                EXPECT_TRUE(user.Said("マスター → 部材マスター の「W」")) << user.All();
                EXPECT_FALSE(window.Project().Modified());
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            } else {
                EXPECT_FALSE(user.Said("mmの寸法の数値ではない")) << user.All();
                EXPECT_TRUE(window.Project().Modified()) << user.All();
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        EXPECT_EQ(LoadFileBytes(widths), text) << "the master is not rewritten";
    }
    SaveFileBytes(widths, shippedWidths);
}


// ---- the material change page's OK with nothing chosen

// 梁[材種変更] and 梁[材成変更] from the menu, on the sample's first beam
// marked by a click, with its grade in PlanData.prs as another program or a
// master edited to fewer rows leaves it (MastSet0: 25 rows, codes 0 to 24):
// the shipped code, one past the last row, 999 and the largest integer. The
// page starts blank; its OK with nothing chosen asks for a choice and keeps
// the page, and 中止 then leaves the beam as it was: the project file ends
// as it ends for the shipped code, with the grade as it was and the depth
// untouched (before, -1 went over the grade, and over the
// depth code with a depth of 0). Choosing the lines of the shipped grade's
// row stores that code through 上書保存.
TEST_F(MasterCodesChangePages, TheMaterialChangePagesOkWithNothingChosenAsksAndStoresNothing) {
    const std::string plan = Folder() + "/" + cPlanDataFileName;
    const std::string shipped = LoadFileBytes(plan);
    std::string record;
    QString storeyText;
    TPoint2D middle{};
    std::string gradeName;  // the shipped grade's row, 材種?等級
    double shippedDepth = 0;
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        const BuildingModel& m = Model();
        ASSERT_GE(m.Beams.Count(), 1);
        const TBeamRec b = m.Beams[1];
        record.assign(reinterpret_cast<const char*>(&b), 69);
        storeyText = b.Floor == 2 ? QStringLiteral("２階") : QStringLiteral("１階");
        middle = {(b.Line.P1.X + b.Line.P2.X) / 2, (b.Line.P1.Y + b.Line.P2.Y) / 2};
        gradeName = gMastSet->GetSheet(0).GetNameOfCode(b.MatCode1);
        shippedDepth = b.Depth;
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    const size_t at = BeamGradeAt(shipped, record);
    ASSERT_NE(at, std::string::npos);
    ASSERT_NE(gradeName.find('?'), std::string::npos) << gradeName;
    int32_t shippedGrade = 0, shippedDepthCode = 0;
    std::memcpy(&shippedGrade, shipped.data() + at, 4);
    std::memcpy(&shippedDepthCode, shipped.data() + at + 8, 4);
    auto i32At = [](const std::string& Bytes, size_t At) {
        int32_t v = 0;
        std::memcpy(&v, Bytes.data() + At, 4);
        return v;
    };
    auto withGrade = [](std::string Bytes, size_t At, int32_t Code) {
        std::memcpy(Bytes.data() + At, &Code, 4);
        return Bytes;
    };
    struct TCase {
        const char* Entry;
        int32_t Grade;
        bool Choose;  // the shipped grade's lines chosen
    };
    const TCase cases[] = {
        {"材種変更", shippedGrade, false}, {"材種変更", 25, false},         {"材種変更", 999, false},
        {"材種変更", 2147483647, false},   {"材種変更", 999, false},        {"材種変更", 999, true},
        {"材成変更", shippedGrade, false}, {"材成変更", 2147483647, false},
    };
    const std::string asks[2] = {"変更後の材種と等級を[材]の一覧から選んでください",
                                 "変更後の材成を[Ｈ]の一覧から選んでください"};
    std::string reference[2];
    for (const TCase& k : cases) {
        const bool depth = std::string(k.Entry) == "材成変更";
        SCOPED_TRACE(std::string(k.Entry) + " " + std::to_string(k.Grade) + (k.Choose ? " chosen" : ""));
        SaveFileBytes(plan, withGrade(shipped, at, k.Grade));
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            ASSERT_EQ(+Model().Beams[1].MatCode1, k.Grade) << "kept at the open";
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(storeyText));
            QApplication::processEvents();
            QAction* change = MenuAction(window, {QStringLiteral("軸組"), QStringLiteral("梁"), Q(k.Entry)});
            ASSERT_TRUE(change && change->isEnabled());
            user.Play([change] { change->trigger(); });
            user.Play([&window, middle] { ClickPlanAt(window, middle.X, middle.Y); });
            ASSERT_EQ(+Model().Beams[1].Mark, 1) << "the click marks the beam";
            int shownLine = -2;
            user.Fill = [&](QWidget* W) {
                auto* main = W ? W->findChild<QComboBox*>(QStringLiteral("cmbZaisyuChg")) : nullptr;
                ASSERT_TRUE(main);
                shownLine = main->currentIndex();
                if (!k.Choose) return;
                const QString species = Q(gradeName.substr(0, gradeName.find('?')).c_str());
                const QString grade = Q(gradeName.substr(gradeName.find('?') + 1).c_str());
                main->setCurrentIndex(main->findText(species));
                QApplication::processEvents();
                auto* grades = W->findChild<QComboBox*>(QStringLiteral("cmbZaisyuChgT"));
                ASSERT_TRUE(grades);
                grades->setCurrentIndex(grades->findText(grade));
            };
            user.Play([&window] { window.btnEnter->click(); });
            user.Fill = nullptr;
            EXPECT_EQ(shownLine, -1) << "the page starts blank";
            if (k.Choose) {
                EXPECT_TRUE(user.Messages.empty()) << user.All();
                EXPECT_EQ(+Model().Beams[1].MatCode1, shippedGrade);
            } else {
                ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                EXPECT_TRUE(user.Said(asks[depth ? 1 : 0])) << user.All();
                EXPECT_EQ(+Model().Beams[1].MatCode1, k.Grade);
                EXPECT_EQ(+Model().Beams[1].MatCode3, shippedDepthCode);
                EXPECT_EQ(+Model().Beams[1].Depth, shippedDepth);
            }
            // Offered once the project changed: nothing changed is nothing to save.
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_TRUE(save);
            if (k.Choose) {
                EXPECT_TRUE(save->isEnabled());
            }
            if (save->isEnabled()) {
                user.OkTo = "データを保存しますか";
                user.Play([save] { save->trigger(); });
                user.OkTo.clear();
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        const std::string saved = LoadFileBytes(plan);
        ASSERT_EQ(saved.size(), shipped.size());
        EXPECT_EQ(i32At(saved, at), k.Choose ? shippedGrade : k.Grade);
        EXPECT_EQ(i32At(saved, at + 8), shippedDepthCode);
        std::string& ref = reference[depth ? 1 : 0];
        if (k.Choose) continue;
        if (k.Grade == shippedGrade) ref = saved;
        else EXPECT_TRUE(saved == withGrade(ref, at, k.Grade)) << "the saved file differs";
    }
    SaveFileBytes(plan, shipped);
}


// ---- the roof face's change page keeps a stored code its list lacks

// 屋根・小屋 → 屋根 → 変更構造計算値 from the menu and a click on the
// sample's first roof face, with the diaphragm code (屋根の構面, the page's
// one shown combo) and the roof finish's load code (kept by the page
// without a widget) of every face in RoofData.prs as another program or a
// master edited to fewer rows leaves them: a listed code, one past the
// master's last row, 999 (twice) and the largest integer. A code no line
// carries shows blank, the diaphragm's said as 「番号N（一覧にない番号で
// す）」; the page's OK and 上書保存 store the roof file as they store it
// for the listed code, with the code as it was (before, -1 went over it).
// -1 ("none") is stored as -1. A diaphragm line chosen in the window is
// stored.
TEST_F(MasterCodesRoofPages, TheRoofFacesChangePageKeepsAStoredCodeNoLineCarries) {
    const std::string roof = Folder() + "/" + cRoofDataFileName;
    const std::string shipped = LoadFileBytes(roof);
    const TFaceRecords faces = RoofFaceRecords(shipped);
    ASSERT_GE(faces.Count, 1);
    // The codes by their place in the file's record: after the planes
    // (to 68), the point count, the outline's 816 bytes, the flags and the
    // load code, then the finish's load code, the purlin's, a spare and the
    // diaphragm (the switch of the face's own rafter follows, at 904).
    constexpr size_t kFinish = 888, kDiaphragm = 900;
    QString layer;
    TPoint2D inside{};
    Integer lastDiaphragm = -1, lastLoad = -1;
    std::vector<Integer> roofDiaphragms, roofFinishes;
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        const BuildingModel& m = Model();
        ASSERT_EQ(m.RoofFaces.Count(), faces.Count);
        const TRoofFaceRec f = m.RoofFaces[1];
        layer = f.Floor == 1 ? QStringLiteral("１階") : f.Floor == 2 ? QStringLiteral("２階") : QStringLiteral("Ｒ階");
        double x = 0, y = 0;
        const int32_t points = f.PointCount;
        ASSERT_GE(points, 3);
        for (int32_t i = 0; i < points; ++i) {
            const TPoint2D p = f.Outline[size_t(i)];
            x += p.X, y += p.Y;
        }
        inside = {x / points, y / points};
        // The lines the page offers: the roof rows of each master.
        for (int i = 0; i < gMastBaiFlplKoumen->Count(); ++i) {
            const TMastGeneral* r = gMastBaiFlplKoumen->Get(i);
            lastDiaphragm = std::max(lastDiaphragm, r->Code);
            if (r->GetInt(TDiaphragmColumns::Part) == 1) roofDiaphragms.push_back(r->Code);
        }
        for (int i = 0; i < gMastEtcKajyu->Count(); ++i) {
            const TMastGeneral* r = gMastEtcKajyu->Get(i);
            lastLoad = std::max(lastLoad, r->Code);
            if (r->GetInt(TDeadLoadColumns::Part) == 0) roofFinishes.push_back(r->Code);
        }
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    ASSERT_GE(roofDiaphragms.size(), 2u);
    ASSERT_GE(roofFinishes.size(), 1u);
    auto withCode = [&faces](std::string Bytes, size_t Field, int32_t Code) {
        for (int32_t i = 0; i < faces.Count; ++i)
            std::memcpy(Bytes.data() + faces.First + size_t(i) * size_t(faces.Size) + Field, &Code, 4);
        return Bytes;
    };
    auto codeOf = [&faces](const std::string& Bytes, int32_t Face, size_t Field) {
        int32_t v = 0;
        std::memcpy(&v, Bytes.data() + faces.First + size_t(Face) * size_t(faces.Size) + Field, 4);
        return v;
    };
    struct TField {
        const char* Name;
        size_t At;
        std::function<int32_t(const TRoofFaceRec&)> Code;
        int32_t Reference;
        std::vector<int32_t> Kept;
        bool Shown;  // a combo of the window
    };
    const TField fields[] = {
        {"diaphragm", kDiaphragm, [](const TRoofFaceRec& R) -> int32_t { return R.DiaphragmCode; }, roofDiaphragms.front(),
         {lastDiaphragm + 1, 999, 2147483647, -1}, true},
        {"roof finish", kFinish, [](const TRoofFaceRec& R) -> int32_t { return R.FinishLoadCode; }, roofFinishes.front(),
         {lastLoad + 1, 999, 2147483647, -1}, false},
    };
    for (const TField& f : fields) {
        SCOPED_TRACE(f.Name);
        struct TCase {
            int32_t Code;
            bool Choose;
        };
        std::vector<TCase> cases = {{f.Reference, false}};
        for (int32_t k : f.Kept) cases.push_back({k, false});
        cases.push_back({f.Kept[1], false});  // twice
        if (f.Shown) cases.push_back({f.Kept[1], true});
        std::string reference;
        for (const TCase& k : cases) {
            SCOPED_TRACE(std::to_string(k.Code) + (k.Choose ? " chosen" : ""));
            SaveFileBytes(roof, withCode(shipped, f.At, k.Code));
            const bool listed = k.Code == f.Reference;
            {
                TStartedWindow started;
                TPF900& window = started.Window;
                TUser user;
                Open(window, user);
                ASSERT_EQ(f.Code(Model().RoofFaces[1]), k.Code) << "the code's place in the file";
                window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(layer));
                QApplication::processEvents();
                QAction* change = MenuAction(
                    window, {QStringLiteral("屋根・小屋"), QStringLiteral("屋根"), QStringLiteral("変更構造計算値")});
                ASSERT_TRUE(change && change->isEnabled());
                user.Play([change] { change->trigger(); });
                int shownLine = -2;
                QString placeholder = QStringLiteral("?");
                user.Fill = [&](QWidget* W) {
                    auto* combo = W ? W->findChild<QComboBox*>(QStringLiteral("cmbRosuInp1_RosuKouM")) : nullptr;
                    ASSERT_TRUE(combo);
                    shownLine = combo->currentIndex();
                    placeholder = combo->placeholderText();
                    if (k.Choose) combo->setCurrentIndex(1);
                };
                // The click on a face shows the page.
                user.Play([&window, inside] { ClickPlanAt(window, inside.X, inside.Y); });
                user.Fill = nullptr;
                EXPECT_EQ(user.Forms.size(), 1u) << user.All();
                EXPECT_TRUE(user.Messages.empty()) << user.All();
                if (f.Shown && listed) {
                    EXPECT_GE(shownLine, 0);
                } else if (f.Shown) {
                    EXPECT_EQ(shownLine, -1);
                    // "None" shows the page's own hint of the default, and no number.
                    const std::string shown = FromQString(placeholder);
                    if (k.Code == -1) {
                        EXPECT_EQ(shown.find("一覧にない"), std::string::npos) << shown;
                    } else {
                        EXPECT_EQ(shown, "番号" + std::to_string(k.Code) + "（一覧にない番号です）");
                    }
                }
                QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
                ASSERT_TRUE(save && save->isEnabled());
                user.OkTo = "データを保存しますか";
                user.Play([save] { save->trigger(); });
                user.OkTo.clear();
                window.Core().SetModified(false);
            }
            OpenProjectFolder("");
            const std::string saved = LoadFileBytes(roof);
            ASSERT_EQ(saved.size(), shipped.size());
            EXPECT_EQ(codeOf(saved, 0, f.At), k.Choose ? roofDiaphragms[1] : k.Code);
            if (k.Choose) continue;
            if (listed) reference = saved;
            else EXPECT_TRUE(saved == withCode(reference, f.At, k.Code)) << "the saved file differs";
        }
    }
    SaveFileBytes(roof, shipped);
}


// ---------------------------------------------------------------- leftovers

// 継手基準 edited since the open: NC出力, NCCheck, the tally and the error
// lists decide the beams' ends by it as the joint runs do, and refuse it
// naming the key before they write or show anything; the file stays byte
// for byte. The last choice lets them run.
TEST_F(SettingsValueFitCommands, TheSpliceBaseEditedSinceTheOpenRefusesEveryCommandThatDecidesBeamEnds) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = Folder() + "/DataWork.ini";
    const std::string shipped = LoadFileBytes(path);
    const std::string said = "は継手自動基準の4つの選択（0 左下、1 右下、2 左上、3 右上）のどれでもないため、";
    std::vector<std::pair<TMenuCommand, std::string>> commands;
    for (const TMenuCommand& c : std::vector<TMenuCommand>{
             {"出力", {"NC出力"}, "NC出力"},
             {"図面・計算", {"NCCheck", "１部材"}, "NCCheck １部材"},
             {"出力", {"集計"}, "集計"},
             {"出力", {"集計(軸組)"}, "集計(軸組)"},
             {"出力", {"集計(羽柄)"}, "集計(羽柄)"},
             {"出力", {"加工エラー一覧"}, "加工エラー一覧"},
             {"図面・計算", {"エラーチェック"}, "エラーチェック"},
         })
        commands.push_back({c, said + c.Caption + "を実行できません"});
    ExpectEachEditRefused(window, user, commands, path, shipped,
                          {{"4", Typed("建物仕様", "継手基準", "4"), "[建物仕様] 継手基準=4"},
                           {"-1", Typed("建物仕様", "継手基準", "-1"), "[建物仕様] 継手基準=-1"},
                           {"1e0", Typed("建物仕様", "継手基準", "1e0"), "[建物仕様] 継手基準=1e0"}},
                          {}, Folder());
    SaveFileBytes(path, [&] {
        std::string t = shipped;
        SetValue(t, "建物仕様", "継手基準", "3");
        return t;
    }());
    QAction* check = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("エラーチェック")});
    ASSERT_TRUE(check && check->isEnabled());
    user.Play([check] { check->trigger(); });
    EXPECT_FALSE(user.Said("継手基準")) << user.All();
    window.Core().SetModified(false);
    OpenProjectFolder("");
    SaveFileBytes(path, shipped);
}

// A damaged 仕口設定.ini at the open: its list of the commands it refuses
// names the edits and inputs without a menu row of their own that read it
// at their run, and those reached from the menu refuse as listed.
TEST_F(SettingsValueFit, TheOpensListOfCommandsADamagedJointSettingsFileRefusesNamesTheEditsThatReadIt) {
    const std::string path = Folder() + "/仕口設定.ini", shipped = LoadFileBytes(path);
    const size_t cut = shipped.find("[ｸﾘｱﾗﾝｽ]");
    ASSERT_NE(cut, std::string::npos);
    SaveFileBytes(path, shipped.substr(0, cut));
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        std::string said;
        for (const std::string& m : user.Messages)
            if (m.find("のファイルが読み込めません\n" + path) != std::string::npos) said = m;
        ASSERT_FALSE(said.empty()) << user.All();
        const size_t from = said.find("この設定を読む次のコマンドは");
        ASSERT_NE(from, std::string::npos) << said;
        const std::string list = said.substr(from);
        // An item of the list: after its indent or "、", before "、" or the line's end.
        const auto Listed = [&](const std::string& c) {
            for (const char* lead : {"\n  ", "、"})
                for (const char* tail : {"、", "\n"})
                    if (list.find(lead + c + tail) != std::string::npos) return true;
            return false;
        };
        for (const char* c : {"梁[詳細変更]", "火打ち[詳細変更]", "羽子板ﾎﾞﾙﾄ[配置]", "屋根面[勾配変更]", "梁一括変更",
                              "仕口情報クリア", "仕口[全自動]"})
            EXPECT_TRUE(Listed(c)) << c << "\n" << said;
        const std::map<std::string, std::string> before = FolderTree(Folder());
        for (const TMenuCommand& c : std::vector<TMenuCommand>{{"削除・消去", {"仕口情報クリア"}, "仕口情報クリア"},
                                                               {"一括変更", {"梁一括変更"}, "梁一括変更"}}) {
            SCOPED_TRACE(c.Caption);
            EXPECT_TRUE(Listed(c.Caption)) << said;
            QAction* a = ActionOf(window, c);
            ASSERT_TRUE(a && a->isEnabled());
            user.Play([a] { a->trigger(); });
            ASSERT_FALSE(user.Messages.empty()) << "ran";
            EXPECT_NE(user.Messages.front().find(std::string(c.Caption) +
                                                 "は、この物件を開いたときに読み込めなかった次のデータを使うため、実行できません。"),
                      std::string::npos)
                << user.All();
            EXPECT_NE(user.Messages.front().find(path), std::string::npos) << user.All();
            EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
        }
        EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    EXPECT_EQ(LoadFileBytes(path), shipped.substr(0, cut));
    SaveFileBytes(path, shipped);
}

// The machine settings' two-button switches (腰掛 of the dovetail and
// gooseneck splices, 延び返り of the post bearing) hold 0 or 1: another
// number is refused by the commands that read them, naming the key, and
// 機械設定 stores nothing over it; the other choice runs.
TEST_F(SettingsValueFitMachineSettings, TheMachineSettingsSwitchesRefuseANumberNotZeroOrOne) {
    const std::vector<TMenuCommand> commands = {
        {"出力", {"NC出力"}, "NC出力"},
        {"図面・計算", {"NCCheck", "１部材"}, "NCCheck １部材"},
        {"出力", {"集計"}, "集計"},
        {"自動配置", {"仕口[全自動]"}, "仕口[全自動]"},
    };
    const std::vector<TValue> values = {
        {"0_蟻鎌継", "腰掛", "2"},
        {"0_蟻鎌継", "腰掛", "-1"},
        {"15_蟻鎌継", "腰掛", "2"},
        {"5_柱もたせ", "延び返り", "2"},
        {"5_柱もたせ", "延び返り", "-1"},
    };
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = gIniMFile;
    ASSERT_TRUE(FileExists(path)) << path;
    const std::string shipped = LoadFileBytes(path);
    ExpectEachValueRefused(window, user, commands, "は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。",
                           path, shipped, values, Folder());
    // 機械設定 says the value and leaves the file.
    std::string text = shipped;
    SetValue(text, "0_蟻鎌継", "腰掛", "2");
    SaveFileBytes(path, text);
    QAction* dialog = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("機械設定")});
    ASSERT_TRUE(dialog && dialog->isEnabled());
    user.Play([dialog] { dialog->trigger(); });
    EXPECT_TRUE(user.Said("[0_蟻鎌継] 腰掛=2")) << user.All();
    EXPECT_EQ(LoadFileBytes(path), text);
    // The other choice of the switch runs.
    text = shipped;
    SetValue(text, "0_蟻鎌継", "腰掛", "0");
    SaveFileBytes(path, text);
    QAction* check = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("エラーチェック")});
    ASSERT_TRUE(check && check->isEnabled());
    user.Play([check] { check->trigger(); });
    EXPECT_FALSE(user.Said("扱える範囲を超えた値")) << user.All();
    SaveFileBytes(path, shipped);
    window.Core().SetModified(false);
    OpenProjectFolder("");
}



// The master folder's roof setting (TClear.ini) as a hand edit leaves it:
// a 押え or 条件 item or 屋根仕様 that is no integer 0..255 (a word stopped
// the open with a conversion error naming nothing; 300 wrapped to 44, -1
// to 255). The open says the file, the section and the key; the commands
// that read the roof refuse it; no dialog's OK nor 上書保存 writes the
// file; the largest byte runs.
TEST_F(SettingsValueFitRoofSettings, ARoofSettingValueNoByteHoldsIsSaidAtTheOpenAndRefusedByTheRoofReaders) {
    const std::string path = gMastDir + "/TClear.ini";
    ASSERT_TRUE(FileExists(path)) << path;
    const std::string shipped = LoadFileBytes(path);
    const struct {
        const char *Key, *Value;
    } cases[] = {{"押え", "0,0,300,0,0,0,0,0,0,0,0,0"}, {"押え", "0,0,0,0,0,-1,0,0,0,0,0,0"},
                 {"押え", "0,1e0,0,0,0,0,0,0,0,0,0,0"}, {"押え", "0,0,0,0,0,0,0,0,0,0,0,a"},
                 {"条件", "0,0,256"},                    {"条件", "1.5,0,0"},
                 {"屋根仕様", "1e0"},                    {"屋根仕様", "256"}};
    const std::vector<TMenuCommand> commands = {
        {"出力", {"NC出力"}, "NC出力"},
        {"出力", {"集計"}, "集計"},
        {"図面・計算", {"エラーチェック"}, "エラーチェック"},
    };
    for (const auto& c : cases) {
        const std::string named = std::string("[0] ") + c.Key + "=" + c.Value;
        SCOPED_TRACE(named);
        std::string text = shipped;
        SetValue(text, "0", c.Key, c.Value);
        ASSERT_NE(text, shipped);
        SaveFileBytes(path, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            EXPECT_TRUE(user.Said("屋根設定のファイルに扱える範囲を超えた値があります。\n  " + path + "\n  " + named))
                << user.All();
            const std::map<std::string, std::string> before = FolderTree(Folder());
            for (const TMenuCommand& m : commands) {
                SCOPED_TRACE(m.Caption);
                QAction* a = ActionOf(window, m);
                ASSERT_TRUE(a && a->isEnabled());
                user.Play([a] { a->trigger(); });
                ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                EXPECT_TRUE(user.Messages.front().starts_with(
                    std::string(m.Caption) + "は、屋根設定のファイルに扱える範囲を超えた値があるため、実行できません。"))
                    << user.Messages.front();
                EXPECT_NE(user.Messages.front().find(named), std::string::npos) << user.Messages.front();
                EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_NE(save, nullptr);
            if (save->isEnabled()) user.Play([save] { save->trigger(); });
            EXPECT_EQ(LoadFileBytes(path), text) << "上書保存";
            for (const char* d : kDialogs) {
                SCOPED_TRACE(d);
                QAction* a = MenuAction(window, {QStringLiteral("設定"), Q(d)});
                if (!a || !a->isEnabled()) continue;
                user.Play([a] { a->trigger(); });
                EXPECT_EQ(LoadFileBytes(path), text) << user.All();
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
    }
    // The largest byte of each key opens without a word and runs.
    std::string text = shipped;
    SetValue(text, "0", "押え", "255,0,0,0,0,0,0,0,0,0,0,255");
    SetValue(text, "0", "条件", "0,0,255");
    SaveFileBytes(path, text);
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        EXPECT_FALSE(user.Said("屋根設定のファイル")) << user.All();
        QAction* check = MenuAction(started.Window, {QStringLiteral("図面・計算"), QStringLiteral("エラーチェック")});
        ASSERT_TRUE(check && check->isEnabled());
        user.Play([check] { check->trigger(); });
        EXPECT_FALSE(user.Said("屋根設定のファイル")) << user.All();
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    SaveFileBytes(path, shipped);
}

// ---- report figures whose chosen pattern the drawing environment lacks ----

// A figure choice naming a pattern the master's drawing environment no
// longer has (renamed there, or a project from a machine whose master has
// it) became 未設定 at every load without a word: the report lost the figure
// and the calculation's save wrote 未設定 over the choice. The choice is
// kept byte for byte and 壁量計算書出力 says which figure it left out.
TEST_F(SettingsValueFitCommands, AFigureWhosePatternIsGoneIsSaidByTheReportAndItsChoiceKept) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    ASSERT_TRUE(calc && calc->isEnabled() && report && report->isEnabled());
    const std::string settings = Folder() + "/構造計算用設定.ini";
    const std::string choices = LoadFileBytes(settings);
    ASSERT_NE(choices.find("柱壁伏図=柱壁伏図"), std::string::npos);
    const std::string patterns = gMastDir + "/作図環境_壁量.ini";
    const std::string shipped = LoadFileBytes(patterns);
    const std::string said = "[壁量計算書の図面選択] 柱壁伏図 に選ばれた図面パターン「柱壁伏図」は 作図環境_壁量.ini "
                             "の平面の図面パターンにないため、この図を省きました。";
    for (const char* renamed : {"名称5=柱壁伏図２", "名称5="}) {
        SCOPED_TRACE(renamed);
        std::string text = shipped;
        const size_t at = text.find("名称5=柱壁伏図\r\n");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string("名称5=柱壁伏図").size(), renamed);
        SaveFileBytes(patterns, text);
        user.Play([calc] { calc->trigger(); });
        ASSERT_NE(window.Core().Results().Calculated, 0) << user.All();
        user.Play([report] { report->trigger(); });
        EXPECT_TRUE(user.Said("テンプレートの次の図と画像は、描くものが見つからないため省きました。")) << user.All();
        EXPECT_TRUE(user.Said(said)) << user.All();
        EXPECT_TRUE(user.Said("構造図.txt の 9 行目「Z,柱壁伏図,2,図面,0,0,180,125」")) << user.All();
        EXPECT_EQ(LoadFileBytes(settings), choices) << "the calculation's save keeps the choice";
    }
    SaveFileBytes(patterns, shipped);
    user.Play([calc] { calc->trigger(); });
    user.Play([report] { report->trigger(); });
    EXPECT_FALSE(user.Said("描くものが見つからない")) << user.All();
    EXPECT_EQ(LoadFileBytes(settings), choices);
    window.Core().SetModified(false);
    OpenProjectFolder("");
}


// ---------------------------------------------------------------- settingsre

// The commands that read the roof setting at their run: 桁[入力] shows the
// eave offsets of its pitch, the roof-face edits find and refit their
// members on the layers 押え gives, NC出力 and エラーチェック have rows.
std::vector<TMenuCommand> RoofSettingReaders() {
    return {
        {"屋根・小屋", {"桁", "入力"}, "桁[入力]"},
        {"屋根・小屋", {"屋根面", "勾配変更"}, "屋根面[勾配変更]"},
        {"屋根・小屋", {"屋根面", "高さ(部材追従)"}, "屋根面[高さ(部材追従)]"},
        {"出力", {"NC出力"}, "NC出力"},
        {"図面・計算", {"エラーチェック"}, "エラーチェック"},
    };
}

// The master folder's TClear.ini as a hand edit leaves it: an offset row
// that is no three or four plain numbers (a lenient read took 1e0 as 1 and
// a word or an empty item as 0), and the file cut inside a line (押え=12
// cut to 押え=1, the keys after it gone) or after a whole offset row its
// count names. The open says it; 桁[入力], the roof-face edits and the
// commands with rows refuse naming the file and the row, before any page
// opens; 上書保存 and every settings dialog leave the file byte for byte.
// A plain row opens without a word and lets 桁[入力] start.
TEST_F(SettingsValueFitRoofSettings, ARoofSettingOffsetRowOrCutIsSaidAtTheOpenAndRefusedByTheRoofCommands) {
    const std::string path = gMastDir + "/TClear.ini";
    ASSERT_TRUE(FileExists(path)) << path;
    const std::string shipped = LoadFileBytes(path);
    ASSERT_TRUE(shipped.ends_with("\r\n"));
    const auto withOffsets = [&](const std::string& Rows) { return shipped + "[オフセット]\r\n" + Rows; };
    std::string cutOsae = shipped;
    SetValue(cutOsae, "0", "押え", "12,0,0,0,0,0,0,0,0,0,0,0");
    cutOsae = cutOsae.substr(0, cutOsae.find("押え=12") + std::string("押え=1").size());
    const struct {
        const char* Name;
        std::string Text;
        std::string Open, Refused, Named;
    } cases[] = {
        {"exponent", withOffsets("Count=1\r\n1=4,1e0,0,0\r\n"), "屋根設定のファイルに扱える範囲を超えた値があります。",
         "は、屋根設定のファイルに扱える範囲を超えた値があるため、実行できません。", "[オフセット] 1=4,1e0,0,0"},
        {"word", withOffsets("Count=1\r\n1=4,abc,0,0\r\n"), "屋根設定のファイルに扱える範囲を超えた値があります。",
         "は、屋根設定のファイルに扱える範囲を超えた値があるため、実行できません。", "[オフセット] 1=4,abc,0,0"},
        {"empty item", withOffsets("Count=1\r\n1=4,,12,0\r\n"), "屋根設定のファイルに扱える範囲を超えた値があります。",
         "は、屋根設定のファイルに扱える範囲を超えた値があるため、実行できません。", "[オフセット] 1=4,,12,0"},
        {"empty row", withOffsets("Count=1\r\n1=\r\n"), "屋根設定のファイルに扱える範囲を超えた値があります。",
         "は、屋根設定のファイルに扱える範囲を超えた値があるため、実行できません。", "[オフセット] 1="},
        {"pitch out of order", withOffsets("Count=2\r\n1=5,10,12,0\r\n2=4.5,20,24,0\r\n"),
         "屋根設定のファイルに扱える範囲を超えた値があります。",
         "は、屋根設定のファイルに扱える範囲を超えた値があるため、実行できません。",
         "[オフセット] 2=4.5,20,24,0（勾配 4.5 が前の行の 5 以下です。"},
        {"cut in 押え", cutOsae, "屋根設定のファイルが読み込めません。",
         "は、屋根設定のファイルが読み込めないため、実行できません。", "ファイルが途中で切れています"},
        {"cut after a row", withOffsets("Count=2\r\n1=4,10,12,0\r\n"), "屋根設定のファイルが読み込めません。",
         "は、屋根設定のファイルが読み込めないため、実行できません。", "ファイルが途中で切れています"},
    };
    const std::vector<TMenuCommand> commands = RoofSettingReaders();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveFileBytes(path, c.Text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            EXPECT_TRUE(user.Said(c.Open + "\n  " + path + "\n  " + c.Named)) << user.All();
            const std::map<std::string, std::string> before = FolderTree(Folder());
            for (const TMenuCommand& m : commands) {
                SCOPED_TRACE(m.Caption);
                QAction* a = ActionOf(window, m);
                ASSERT_TRUE(a && a->isEnabled());
                user.Play([a] { a->trigger(); });
                ASSERT_EQ(user.Messages.size(), 1u) << user.All();
                EXPECT_TRUE(user.Messages.front().starts_with(std::string(m.Caption) + c.Refused)) << user.Messages.front();
                EXPECT_NE(user.Messages.front().find(path), std::string::npos) << user.Messages.front();
                EXPECT_NE(user.Messages.front().find(c.Named), std::string::npos) << user.Messages.front();
                EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
                EXPECT_FALSE(window.Project().Modified());
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_NE(save, nullptr);
            if (save->isEnabled()) user.Play([save] { save->trigger(); });
            EXPECT_EQ(LoadFileBytes(path), c.Text) << "上書保存";
            for (const char* d : kDialogs) {
                SCOPED_TRACE(d);
                QAction* a = MenuAction(window, {QStringLiteral("設定"), Q(d)});
                if (!a || !a->isEnabled()) continue;
                user.Play([a] { a->trigger(); });
                EXPECT_EQ(LoadFileBytes(path), c.Text) << user.All();
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
    }
    // Plain rows, one with a fraction and a negative deduction, the last
    // line whole: no word, and the roof commands start.
    const std::string plain = withOffsets("Count=2\r\n1=4,10.5,12,0\r\n2=12.5,20,24,-1.5\r\n");
    SaveFileBytes(path, plain);
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        EXPECT_FALSE(user.Said("屋根設定")) << user.All();
        for (const TMenuCommand& m : commands) {
            SCOPED_TRACE(m.Caption);
            QAction* a = ActionOf(started.Window, m);
            ASSERT_TRUE(a && a->isEnabled());
            user.Play([a] { a->trigger(); });
            EXPECT_FALSE(user.Said("屋根設定のファイル")) << user.All();
            started.Window.Core().SetModified(false);
        }
    }
    OpenProjectFolder("");
    SaveFileBytes(path, shipped);
}

// 継手基準 edited since the open is read by the joint decision at the
// members' ends: 羽子板ﾎﾞﾙﾄ[自動], アンカー[自動] and 火打ち[座彫り自動] decide
// no end (the straps go onto the joints as they stand), so they no longer
// refuse it; 構造計算[計算] does decide them, through the column hardware it
// offers after its run, and still refuses. None writes over the value.
TEST_F(SettingsValueFitCommands, TheSpliceBaseIsRefusedOnlyByTheCommandsThatDecideMembersEnds) {
    const std::string path = Folder() + "/DataWork.ini";
    const std::string shipped = LoadFileBytes(path);
    const std::vector<TMenuCommand> free = {
        {"自動配置", {"羽子板ﾎﾞﾙﾄ[自動]"}, "羽子板ﾎﾞﾙﾄ[自動]"},
        {"自動配置", {"アンカー[自動]"}, "アンカー[自動]"},
        {"自動配置", {"火打ち[座彫り自動]"}, "火打ち[座彫り自動]"},
    };
    for (const char* value : {"4", "-1", "1e0"}) {
        SCOPED_TRACE(value);
        std::string text = shipped;
        SetValue(text, "建物仕様", "継手基準", value);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            SaveFileBytes(path, text);
            for (const TMenuCommand& m : free) {
                SCOPED_TRACE(m.Caption);
                QAction* a = ActionOf(window, m);
                ASSERT_TRUE(a && a->isEnabled());
                user.Play([a] { a->trigger(); });
                EXPECT_FALSE(user.Said("継手基準")) << user.All();
                EXPECT_NE(LoadFileBytes(path).find(std::string("継手基準=") + value + "\r\n"), std::string::npos);
            }
            QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
            ASSERT_TRUE(calc && calc->isEnabled());
            user.Play([calc] { calc->trigger(); });
            ASSERT_EQ(user.Messages.size(), 1u) << user.All();
            EXPECT_NE(user.Messages.front().find(std::string("[建物仕様] 継手基準=") + value), std::string::npos)
                << user.Messages.front();
            EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        SaveFileBytes(path, shipped);
    }
}

// DataWork.ini's [構造計算] switches are read from the file at the
// calculation's run (雪止め the roofs' snow, １階ＲＣ混構造 the storey
// forces, the margins' 一律 the section losses), not as the open took them.
// Edited since the open to neither 1 nor 0, or in another form, 構造計算[計算]
// refuses naming the file and the key before it computes anything, and
// the file stays byte for byte; 0 and 1 let it run.
TEST_F(SettingsValueFitCommands, TheCalculationsSwitchesEditedSinceTheOpenRefuseItNamingTheKey) {
    const std::string path = Folder() + "/DataWork.ini";
    const std::string shipped = LoadFileBytes(path);
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    ASSERT_TRUE(calc && calc->isEnabled());
    const TValue cases[] = {
        {"構造計算", "雪止め", "2"},
        {"構造計算", "雪止め", "-1"},
        {"構造計算", "１階ＲＣ混構造", "1e0"},
        {"構造計算", "曲げ_一律", "2"},
        {"構造計算", "多雪地域", "abc"},
    };
    for (const TValue& v : cases) {
        const std::string named = std::string("[") + v.Section + "] " + v.Key + "=" + v.Value;
        SCOPED_TRACE(named);
        std::string text = shipped;
        SetValue(text, v.Section, v.Key, v.Value);
        SaveFileBytes(path, text);
        const std::map<std::string, std::string> before = FolderTree(Folder());
        user.Play([calc] { calc->trigger(); });
        ASSERT_EQ(user.Messages.size(), 1u) << user.All();
        EXPECT_TRUE(user.Messages.front().starts_with("構造計算[計算]は、物件の設定（" + path +
                                                      "）に扱える範囲を超えた値があるため、実行できません。"))
            << user.Messages.front();
        EXPECT_NE(user.Messages.front().find(named), std::string::npos) << user.Messages.front();
        EXPECT_TRUE(user.Forms.empty()) << user.Forms.front().toStdString();
        EXPECT_FALSE(window.Project().Modified());
        EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
    }
    // Both choices of the switch run.
    for (const char* value : {"0", "1"}) {
        SCOPED_TRACE(value);
        std::string text = shipped;
        SetValue(text, "構造計算", "雪止め", value);
        SaveFileBytes(path, text);
        user.Play([calc] { calc->trigger(); });
        EXPECT_FALSE(user.Said("扱える範囲を超えた値")) << user.All();
        EXPECT_EQ(LoadFileBytes(path), text);
    }
    window.Core().SetModified(false);
    OpenProjectFolder("");
    SaveFileBytes(path, shipped);
}



// ---------------------------------------------------------------- fixed choices

// 屋根・小屋 → 屋根面 → 線種変更 from the menu and a click on the sample's
// first roof line, with that line's kind byte in RoofData.prs as another
// program leaves it: its shipped kind (listed), 14 (one past the fourteen
// kinds), 99 (twice) and 255. A kind no line carries shows blank and said
// as 「番号N（一覧にない番号です）」; the page's OK and 上書保存 store the
// roof file as they store it for the listed kind, with the kind as it was
// (before, kind 0 「軒」 went over it). A line chosen in the window is stored.
TEST_F(MasterCodesRoofPages, TheRoofLineKindChangeKeepsAStoredKindNoLineCarries) {
    const std::string roof = Folder() + "/" + cRoofDataFileName;
    const std::string shipped = LoadFileBytes(roof);
    // The roof lines' table: after the eave lines, the roof bodies, the
    // faces and the faces' shown bytes (a size, then one record a face).
    auto i32At = [](const std::string& Bytes, size_t At) {
        int32_t v = 0;
        std::memcpy(&v, Bytes.data() + At, 4);
        return v;
    };
    const TFaceRecords faces = RoofFaceRecords(shipped);
    ASSERT_GE(faces.Count, 1);
    const size_t shownAt = faces.First + size_t(faces.Count) * size_t(faces.Size);
    const size_t linesAt = shownAt + 4 + size_t(i32At(shipped, shownAt)) * size_t(faces.Count);
    ASSERT_GE(i32At(shipped, linesAt), 1);
    ASSERT_EQ(i32At(shipped, linesAt + 4), 59);
    // The record's fields in file order: the mark, the storey, the kind.
    const size_t kindAt = linesAt + 8 + 2;
    const int shippedKind = static_cast<unsigned char>(shipped[kindAt]);
    ASSERT_LE(shippedKind, 13);
    auto withKind = [kindAt](std::string Bytes, int Kind) {
        Bytes[kindAt] = static_cast<char>(Kind);
        return Bytes;
    };
    QString layer;
    TPoint2D middle{};
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        const BuildingModel& m = Model();
        ASSERT_GE(m.RoofLines.Count(), 1);
        const TRoofLineRec l = m.RoofLines[1];
        ASSERT_EQ(int{l.LineKind}, shippedKind) << "the kind's place in the file";
        layer = l.Floor == 1 ? QStringLiteral("１階") : l.Floor == 2 ? QStringLiteral("２階") : QStringLiteral("Ｒ階");
        middle = {(l.P1.X + l.P2.X) / 2, (l.P1.Y + l.P2.Y) / 2};
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    struct TCase {
        int Kind;
        bool Choose;  // the line after the shipped kind's chosen in the window
    };
    const int chosen = shippedKind == 13 ? 12 : shippedKind + 1;
    const TCase cases[] = {{shippedKind, false}, {14, false}, {99, false}, {99, false}, {255, false}, {99, true}};
    std::string reference;
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::to_string(k.Kind) + (k.Choose ? " chosen" : ""));
        SaveFileBytes(roof, withKind(shipped, k.Kind));
        const bool listed = k.Kind <= 13;
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            // A file changed beside the results: the open says only that
            // they are another plan's.
            for (const std::string& m : user.Messages)
                EXPECT_NE(m.find(cResultsOfAnotherPlanText), std::string::npos) << user.All();
            ASSERT_EQ(int{Model().RoofLines[1].LineKind}, k.Kind);
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(layer));
            QApplication::processEvents();
            QAction* change =
                MenuAction(window, {QStringLiteral("屋根・小屋"), QStringLiteral("屋根面"), QStringLiteral("線種変更")});
            ASSERT_TRUE(change && change->isEnabled());
            user.Play([change] { change->trigger(); });
            int shownLine = -2;
            QString placeholder = QStringLiteral("?");
            user.Fill = [&](QWidget* W) {
                auto* combo = W ? W->findChild<QComboBox*>(QStringLiteral("cmbRoliChg_Typ")) : nullptr;
                ASSERT_TRUE(combo);
                shownLine = combo->currentIndex();
                placeholder = combo->placeholderText();
                if (k.Choose) combo->setCurrentIndex(chosen);
            };
            // The click on the line shows the page.
            user.Play([&window, middle] { ClickPlanAt(window, middle.X, middle.Y); });
            user.Fill = nullptr;
            EXPECT_EQ(user.Forms.size(), 1u) << user.All();
            EXPECT_TRUE(user.Messages.empty()) << user.All();
            EXPECT_EQ(shownLine, listed ? k.Kind : -1);
            EXPECT_EQ(FromQString(placeholder),
                      listed ? std::string() : "番号" + std::to_string(k.Kind) + "（一覧にない番号です）");
            EXPECT_EQ(int{Model().RoofLines[1].LineKind}, k.Choose ? chosen : k.Kind);
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_TRUE(save && save->isEnabled());
            user.OkTo = "データを保存しますか";
            user.Play([save] { save->trigger(); });
            user.OkTo.clear();
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        const std::string saved = LoadFileBytes(roof);
        ASSERT_EQ(saved.size(), shipped.size());
        EXPECT_EQ(static_cast<unsigned char>(saved[kindAt]), k.Choose ? chosen : k.Kind);
        if (k.Choose) continue;
        if (listed) reference = saved;
        else EXPECT_TRUE(saved == withKind(reference, k.Kind)) << "the saved file differs";
    }
    SaveFileBytes(roof, shipped);
}

// ---------------------------------------------------------------- roof sections

// 屋根・小屋 → 屋根 → 変更構造計算値 from the menu and a click on the
// sample's first roof face, every face using its own rafter section
// (「この情報を使用」, 45 × 90: width code 4, depth code 6, 4500 and 9000
// hundredths) with the width code as a master edited to fewer rows or
// another program leaves it: one past the width master's last row, 999
// (twice) and the largest integer. The page keeps the rafter's section
// without a widget; its OK and 上書保存 store RoofData.prs as they store it
// for the listed code 4, with the code as it was and the width's 45 mm
// beside it (before, -1 and 0 went over every face's rafter unseen).
TEST_F(MasterCodesRoofPages, TheRoofFacesChangePageKeepsAStoredRafterWidthNoMasterRowCarries) {
    const std::string roof = Folder() + "/" + cRoofDataFileName;
    const std::string shipped = LoadFileBytes(roof);
    const TFaceRecords faces = RoofFaceRecords(shipped);
    ASSERT_GE(faces.Count, 1);
    // As the rafter-grade case places them: the switch, the grade, the two
    // size codes, then the width and depth in hundredths of a millimetre.
    constexpr size_t kUse = 904, kGrade = 905, kWidthCode = 909, kDepthCode = 913, kWidth = 917, kDepth = 925;
    auto withSection = [&faces](std::string Bytes, int32_t WidthCode) {
        for (int32_t i = 0; i < faces.Count; ++i) {
            char* r = Bytes.data() + faces.First + size_t(i) * size_t(faces.Size);
            const int32_t grade = 24, depthCode = 6;
            const double width = 4500, depth = 9000;
            r[kUse] = static_cast<char>(255);
            std::memcpy(r + kGrade, &grade, 4);
            std::memcpy(r + kWidthCode, &WidthCode, 4);
            std::memcpy(r + kDepthCode, &depthCode, 4);
            std::memcpy(r + kWidth, &width, 8);
            std::memcpy(r + kDepth, &depth, 8);
        }
        return Bytes;
    };
    auto fieldOf = [&faces](const std::string& Bytes, size_t Field, size_t Size) {
        double d = 0;
        int32_t v = 0;
        std::memcpy(Size == 8 ? static_cast<void*>(&d) : static_cast<void*>(&v),
                    Bytes.data() + faces.First + Field, Size);
        return Size == 8 ? d : double(v);
    };
    auto withCode = [&faces](std::string Bytes, int32_t Code) {
        for (int32_t i = 0; i < faces.Count; ++i)
            std::memcpy(Bytes.data() + faces.First + size_t(i) * size_t(faces.Size) + kWidthCode, &Code, 4);
        return Bytes;
    };
    QString layer;
    TPoint2D inside{};
    Integer lastWidth = -1;
    {
        SaveFileBytes(roof, withSection(shipped, 4));
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        const TRoofFaceRec f = Model().RoofFaces[1];
        layer = f.Floor == 1 ? QStringLiteral("１階") : f.Floor == 2 ? QStringLiteral("２階") : QStringLiteral("Ｒ階");
        double x = 0, y = 0;
        const int32_t points = f.PointCount;
        ASSERT_GE(points, 3);
        for (int32_t i = 0; i < points; ++i) {
            const TPoint2D p = f.Outline[size_t(i)];
            x += p.X, y += p.Y;
        }
        inside = {x / points, y / points};
        const TMastSheet& widths = gMastSet->GetSheet(1);
        for (int i = 0; i < widths.Rows.Count(); ++i) lastWidth = std::max(lastWidth, widths.Rows.Get(i)->Code);
        ASSERT_EQ(widths.GetNameOfCode(4), "45");
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    std::string reference;
    for (const int32_t code : {int32_t{4}, lastWidth + 1, int32_t{999}, int32_t{999}, int32_t{2147483647}}) {
        SCOPED_TRACE(code);
        SaveFileBytes(roof, withSection(shipped, code));
        const bool listed = code == 4;
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            ASSERT_EQ(+Model().RoofFaces[1].RafterWidthCode, code) << "the code's place in the file";
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(layer));
            QApplication::processEvents();
            QAction* change = MenuAction(
                window, {QStringLiteral("屋根・小屋"), QStringLiteral("屋根"), QStringLiteral("変更構造計算値")});
            ASSERT_TRUE(change && change->isEnabled());
            user.Play([change] { change->trigger(); });
            // The pick's event is posted: the page shows when it is taken.
            user.Play([&window, inside] {
                ClickPlanAt(window, inside.X, inside.Y);
                QApplication::processEvents();
            });
            EXPECT_EQ(user.Forms.size(), 1u) << user.All();
            EXPECT_TRUE(user.Messages.empty()) << user.All();
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_TRUE(save && save->isEnabled());
            user.OkTo = "データを保存しますか";
            user.Play([save] { save->trigger(); });
            user.OkTo.clear();
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        const std::string saved = LoadFileBytes(roof);
        ASSERT_EQ(saved.size(), shipped.size());
        EXPECT_EQ(fieldOf(saved, kWidthCode, 4), double(code));
        EXPECT_EQ(fieldOf(saved, kWidth, 8), 4500.0);
        EXPECT_EQ(fieldOf(saved, kDepthCode, 4), 6.0);
        if (listed) reference = saved;
        else EXPECT_TRUE(saved == withCode(reference, code)) << "the saved file differs";
    }
    SaveFileBytes(roof, shipped);
}

// ---------------------------------------------------------------- radios

// 壁・開口 → 壁 → 詳細変更 from the menu, a click on the sample's first
// storey wall, OK and 上書保存, with the wall's brace bits in PlanData.prs as
// another program leaves them: first-row ／ alone (listed), both first-row
// braces ／＼ (a cross on that face; twice), both second-row ones, and the
// cross with first-row ＼ clicked in the window. A cross checks no button of
// its row; the saved wall keeps both bits, every other bit as the listed
// case's save has it, and the wall two braces on that face. Before, ／ was
// checked and the ＼ brace dropped.
TEST_F(MasterCodesKeptValues, TheWallDetailChangeKeepsBothBracesOfAFace) {
    const std::string path = Folder() + "/" + cPlanDataFileName;
    const std::string shipped = LoadFileBytes(path);
    constexpr uint32_t kBraces = 0x7800;
    std::string record;
    QString storey;
    TPoint2D at{};
    Integer wallId = 0;
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        const BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.Walls.Count() && record.empty(); ++i) {
            const TWallRec w = m.Walls[i];
            if (w.WallType > 1 || w.FloorLo != 1) continue;
            record.assign(reinterpret_cast<const char*>(&w), sizeof w);
            storey = QStringLiteral("１階");
            at = {(w.P1.X + w.P2.X) / 2, (w.P1.Y + w.P2.Y) / 2};
            wallId = w.ID;
        }
        ASSERT_FALSE(record.empty()) << "the sample has no such wall";
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    // The id, and P1 and P2 after the file's first three runs; the flags
    // follow the id.
    const std::vector<TSpan> spans = {{0, 0, 4}, {55, 332, 32}};
    const size_t place = RecordIn(shipped, record, spans);
    ASSERT_NE(place, std::string::npos);
    auto flagsIn = [](const std::string& Bytes, size_t At) {
        uint32_t f = 0;
        std::memcpy(&f, Bytes.data() + At + 4, 4);
        return f;
    };
    auto withBraces = [&flagsIn](std::string Bytes, size_t At, uint32_t Bits) {
        const uint32_t f = (flagsIn(Bytes, At) & ~kBraces) | Bits;
        std::memcpy(Bytes.data() + At + 4, &f, 4);
        return Bytes;
    };
    struct TCase {
        uint32_t Bits;
        const char* Click;  // a button clicked in the window, or none
        uint32_t Saved;
        int Braces;  // the wall's braces after
    };
    const TCase cases[] = {
        {0x800, nullptr, 0x800, 1},          {0x1800, nullptr, 0x1800, 2}, {0x1800, nullptr, 0x1800, 2},
        {0x6000, nullptr, 0x6000, 2},        {0x1800, "rdoWallInp_FE", 0x1000, 1},
    };
    std::string reference;
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::to_string(k.Bits) + (k.Click ? " clicked" : ""));
        SaveFileBytes(path, withBraces(shipped, place, k.Bits));
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(storey));
            QApplication::processEvents();
            QAction* change =
                MenuAction(window, {QStringLiteral("壁・開口"), QStringLiteral("壁"), QStringLiteral("詳細変更")});
            ASSERT_TRUE(change && change->isEnabled());
            user.Play([change] { change->trigger(); });
            int checked = -1;
            user.Fill = [&](QWidget* W) {
                ASSERT_TRUE(W);
                checked = 0;
                for (const char* n : {"rdoWallInp_FN", "rdoWallInp_FS", "rdoWallInp_FE"}) {
                    auto* r = W->findChild<QRadioButton*>(QString::fromLatin1(n));
                    ASSERT_TRUE(r) << n;
                    if (r->isChecked()) ++checked;
                }
                if (k.Click) W->findChild<QRadioButton*>(QString::fromLatin1(k.Click))->click();
            };
            user.Play([&window, at] { ClickPlanAt(window, at.X, at.Y); });
            user.Play([&window] { window.btnEnter->click(); });
            user.Fill = nullptr;
            EXPECT_EQ(user.Forms.size(), 1u) << user.All();
            EXPECT_TRUE(user.Messages.empty()) << user.All();
            EXPECT_EQ(checked, k.Bits == 0x1800 ? 0 : 1);
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_TRUE(save && save->isEnabled());
            user.OkTo = "データを保存しますか";
            user.Play([save] { save->trigger(); });
            user.OkTo.clear();
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        const std::string saved = LoadFileBytes(path);
        const size_t now = RecordIn(saved, record, spans);
        ASSERT_NE(now, std::string::npos);
        EXPECT_EQ(flagsIn(saved, now) & kBraces, k.Saved);
        if (k.Bits == 0x800) reference = saved;
        else {
            const size_t there = RecordIn(reference, record, spans);
            ASSERT_NE(there, std::string::npos);
            EXPECT_EQ(flagsIn(saved, now), flagsIn(withBraces(reference, there, k.Saved), there));
        }
        {
            TStartedWindow started;
            TUser user;
            Open(started.Window, user);
            int braces = 0;
            const BuildingModel& m = Model();
            for (int32_t i = 1; i <= m.Hagara.Count(); ++i)
                if (m.Hagara[i].WallID == wallId && m.Hagara[i].FrameKind == 7) ++braces;
            EXPECT_EQ(braces, k.Braces);
            started.Window.Core().SetModified(false);
        }
        OpenProjectFolder("");
    }
    SaveFileBytes(path, shipped);
}

// ---------------------------------------------------------------- brace finish

// A brace placed from the menu in a corner of the sample's second-storey
// beams (軸組 → 火打ち → 入力(パネル表示)) and stored, then its finish byte
// set in KanaData.prs as another program or an older file leaves it: 0,
// 1 あらわし, 3 サンダー, 2 (no radio's), 99 (twice) and 255. 軸組 →
// 火打ち → 詳細変更, a click on the brace, OK on its page (whose finish row
// every metal hides) and 上書保存 store the file as they store it for 0,
// with the finish as it was (before, 0 went over it).
TEST_F(MasterCodesKeptValues, TheBraceDetailChangeKeepsTheFinishItsPageHides) {
    const std::string kana = Folder() + "/" + cKanaDataFileName;
    const std::string shippedKana = LoadFileBytes(kana);
    TPoint2D inside{};
    int32_t braceId = 0;
    double braceLength = 0;
    {
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        ASSERT_EQ(Model().Hiuchi.Count(), 0);
        const BuildingModel& m = Model();
        double x = 1e300, y = 1e300;
        for (int32_t i = 1; i <= m.Beams.Count(); ++i) {
            const TBeamRec r = m.Beams[i];
            if (r.Floor != 2) continue;
            const TSegment2D l = r.Line;
            x = std::min({x, double(l.P1.X), double(l.P2.X)});
            y = std::min({y, double(l.P1.Y), double(l.P2.Y)});
        }
        ASSERT_LT(x, 1e300);
        window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("２階")));
        QApplication::processEvents();
        QAction* place = MenuAction(window, {QStringLiteral("軸組"), QStringLiteral("火打ち"), QStringLiteral("入力(パネル表示)")});
        ASSERT_TRUE(place && place->isEnabled());
        user.Play([place] { place->trigger(); });
        user.Play([&window, x, y] { ClickPlanAt(window, x + 45000, y + 45000); });
        ASSERT_EQ(Model().Hiuchi.Count(), 1) << user.All();
        const THiuchiRec b = Model().Hiuchi[1];
        braceId = b.ID;
        braceLength = b.Length;
        inside = {(b.Line.P1.X + b.Line.P2.X) / 2, (b.Line.P1.Y + b.Line.P2.Y) / 2};
        ASSERT_EQ(int{b.Finish}, 0);
        // Drawn on the layer it was placed on, so that a click can pick it.
        EXPECT_NE(b.Flags & kFlagDisplayed, 0u) << "the brace is drawn";
        QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
        ASSERT_TRUE(save && save->isEnabled());
        user.OkTo = "データを保存しますか";
        user.Play([save] { save->trigger(); });
        user.OkTo.clear();
        window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    const std::string placed = LoadFileBytes(kana);
    // The stored brace: its identifier and length, then its finish byte.
    std::string key(12, '\0');
    std::memcpy(key.data(), &braceId, 4);
    std::memcpy(key.data() + 4, &braceLength, 8);
    const auto finishAt = [&key](const std::string& Bytes) {
        const size_t at = Bytes.find(key);
        EXPECT_NE(at, std::string::npos);
        EXPECT_EQ(Bytes.find(key, at + 1), std::string::npos) << "the brace is once in the file";
        return at == std::string::npos ? at : at + key.size();
    };
    const size_t at = finishAt(placed);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(placed[at], '\0');
    auto withFinish = [](std::string Bytes, size_t At, int Finish) {
        Bytes[At] = static_cast<char>(Finish);
        return Bytes;
    };
    std::string reference;
    for (const int finish : {0, 1, 3, 2, 99, 99, 255}) {
        SCOPED_TRACE(finish);
        SaveFileBytes(kana, withFinish(placed, at, finish));
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            // A file changed beside the results: the open says only that
            // they are another plan's.
            for (const std::string& m : user.Messages)
                EXPECT_NE(m.find(cResultsOfAnotherPlanText), std::string::npos) << user.All();
            ASSERT_EQ(Model().Hiuchi.Count(), 1);
            ASSERT_EQ(int{Model().Hiuchi[1].Finish}, finish);
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("２階")));
            QApplication::processEvents();
            QAction* change = MenuAction(window, {QStringLiteral("軸組"), QStringLiteral("火打ち"), QStringLiteral("詳細変更")});
            ASSERT_TRUE(change && change->isEnabled());
            user.Play([change] { change->trigger(); });
            // The pick's event is posted: the page shows when it is taken.
            user.Play([&window, inside] {
                ClickPlanAt(window, inside.X, inside.Y);
                QApplication::processEvents();
            });
            EXPECT_EQ(user.Forms.size(), 1u) << user.All();
            EXPECT_TRUE(user.Messages.empty()) << user.All();
            EXPECT_EQ(int{Model().Hiuchi[1].Finish}, finish);
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_TRUE(save);
            if (save->isEnabled()) {
                user.OkTo = "データを保存しますか";
                user.Play([save] { save->trigger(); });
                user.OkTo.clear();
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        const std::string saved = LoadFileBytes(kana);
        const size_t now = finishAt(saved);
        ASSERT_NE(now, std::string::npos);
        EXPECT_EQ(static_cast<unsigned char>(saved[now]), finish);
        if (finish == 0) reference = saved;
        else EXPECT_TRUE(saved == withFinish(reference, now, finish)) << "the saved file differs";
    }
    SaveFileBytes(kana, shippedKana);
}


// ---------------------------------------------------------------- the opening's shape

// 壁・開口 → 開口 → 詳細変更 from the menu, a click on the sample's first
// opening, OK and 上書保存, with the opening's shape in PlanData.prs as a
// hand edit or another program leaves it (a byte; 形状１..３ are 0..2):
// 形状２ (listed), 3 and 255 (255 twice), and 3 with 形状１ clicked in the
// window. A shape no button carries checks none and says its number on the
// buttons; the saved file equals the listed case's save but for that byte,
// which keeps the shape. Before, 形状１ was checked and 0 saved, and the
// opening took a lintel a shape other than 0 does not have.
TEST_F(MasterCodesKeptValues, TheOpeningDetailChangeKeepsAStoredShapeNoButtonCarries) {
    const std::string path = Folder() + "/" + cPlanDataFileName;
    const std::string shipped = LoadFileBytes(path);
    std::string record;
    QString storey;
    TPoint2D middle{};
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        const BuildingModel& m = Model();
        ASSERT_GE(m.Openings.Count(), 1) << "the sample has no opening";
        const TOpeningRec o = m.Openings[1];
        record.assign(reinterpret_cast<const char*>(&o), sizeof o);
        middle = {(o.P1.X + o.P2.X) / 2, (o.P1.Y + o.P2.Y) / 2};
        for (int32_t w = 1; w <= m.Walls.Count(); ++w)
            if (m.Walls[w].ID == o.WallID)
                storey = m.Walls[w].FloorLo == 2 ? QStringLiteral("２階") : QStringLiteral("１階");
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    ASSERT_FALSE(storey.isEmpty());
    // The id and the wall's, and the name and the level, as the file's
    // first run holds them (the change moves the ends and clears flags);
    // the shape follows the level.
    const std::vector<TSpan> spans = {{0, 0, 8}, {12, 12, 5}};
    constexpr size_t kShape = 17;
    const size_t place = RecordIn(shipped, record, spans);
    ASSERT_NE(place, std::string::npos);
    auto withShape = [](std::string Bytes, size_t At, int Shape) {
        Bytes[At + kShape] = static_cast<char>(Shape);
        return Bytes;
    };
    struct TCase {
        int Shape;
        const char* Click;  // a button clicked in the window, or none
        int Saved;
    };
    const TCase cases[] = {{1, nullptr, 1}, {3, nullptr, 3}, {255, nullptr, 255}, {255, nullptr, 255},
                           {3, "rdoOpenInp_S1", 0}};
    std::string reference;
    for (const TCase& k : cases) {
        SCOPED_TRACE(std::to_string(k.Shape) + (k.Click ? " clicked" : ""));
        SaveFileBytes(path, withShape(shipped, place, k.Shape));
        const bool listed = k.Shape <= 2;
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(storey));
            QApplication::processEvents();
            QAction* change =
                MenuAction(window, {QStringLiteral("壁・開口"), QStringLiteral("開口"), QStringLiteral("詳細変更")});
            ASSERT_TRUE(change && change->isEnabled());
            user.Play([change] { change->trigger(); });
            int checked = -1;
            QString tip = QStringLiteral("?");
            user.Fill = [&](QWidget* W) {
                ASSERT_TRUE(W);
                checked = 0;
                for (const char* n : {"rdoOpenInp_S1", "rdoOpenInp_S2", "rdoOpenInp_S3"}) {
                    auto* r = W->findChild<QRadioButton*>(QString::fromLatin1(n));
                    ASSERT_TRUE(r) << n;
                    if (r->isChecked()) ++checked;
                    tip = r->toolTip();
                }
                if (k.Click) W->findChild<QRadioButton*>(QString::fromLatin1(k.Click))->click();
            };
            user.Play([&window, middle] { ClickPlanAt(window, middle.X, middle.Y); });
            user.Fill = nullptr;
            EXPECT_EQ(user.Forms.size(), 1u) << user.All();
            EXPECT_TRUE(user.Messages.empty()) << user.All();
            EXPECT_EQ(checked, listed ? 1 : 0);
            EXPECT_EQ(FromQString(tip), listed ? std::string() : "番号" + std::to_string(k.Shape) + "（一覧にない番号です）");
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_TRUE(save && save->isEnabled());
            user.OkTo = "データを保存しますか";
            user.Play([save] { save->trigger(); });
            user.OkTo.clear();
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        const std::string saved = LoadFileBytes(path);
        const size_t now = RecordIn(saved, record, spans);
        ASSERT_NE(now, std::string::npos);
        EXPECT_EQ(static_cast<uint8_t>(saved[now + kShape]), k.Saved);
        if (listed) {
            reference = saved;
        } else if (!k.Click) {
            const size_t there = RecordIn(reference, record, spans);
            ASSERT_NE(there, std::string::npos);
            EXPECT_TRUE(saved == withShape(reference, there, k.Shape)) << "the saved file differs";
        }
    }
    SaveFileBytes(path, shipped);
}

// 一括変更 → 雑壁一括変更 from the menu on the sample's first storey wall
// whose kind PlanData.prs holds as 7 (a kind the command picks but offers
// no button for), a click, 入力確定, OK and 上書保存: no kind button is
// checked and the buttons say the number; the saved file equals the file
// saved as opened, the kind kept. With 腰壁 clicked the wall becomes 3.
// Before, 垂れ壁 was checked and 2 saved.
TEST_F(MasterCodesKeptValues, ThePartialWallBulkChangeKeepsAStoredKindNoButtonCarries) {
    const std::string path = Folder() + "/" + cPlanDataFileName;
    const std::string shipped = LoadFileBytes(path);
    std::string record;
    TPoint2D at{};
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        const BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.Walls.Count() && record.empty(); ++i) {
            const TWallRec w = m.Walls[i];
            if (w.WallType > 1 || w.FloorLo != 1) continue;
            record.assign(reinterpret_cast<const char*>(&w), sizeof w);
            at = {(w.P1.X + w.P2.X) / 2, (w.P1.Y + w.P2.Y) / 2};
        }
        ASSERT_FALSE(record.empty()) << "the sample has no such wall";
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    // The id, and P1 and P2 after the file's first three runs; the kind is
    // the record's ninth byte.
    const std::vector<TSpan> spans = {{0, 0, 4}, {55, 332, 32}};
    constexpr size_t kKind = 8;
    const size_t place = RecordIn(shipped, record, spans);
    ASSERT_NE(place, std::string::npos);
    std::string edited = shipped;
    edited[place + kKind] = 7;
    auto save = [](TPF900& Window, TUser& User) {
        QAction* a = MenuAction(Window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
        ASSERT_TRUE(a && a->isEnabled());
        User.OkTo = "データを保存しますか";
        User.Play([a] { a->trigger(); });
        User.OkTo.clear();
        Window.Core().SetModified(false);
    };
    // The file as the program saves it, opened and saved with no change.
    std::string asSaved;
    {
        SaveFileBytes(path, edited);
        {
            TStartedWindow started;
            TUser user;
            Open(started.Window, user);
            // 上書保存 is offered for a change.
            started.Window.Core().SetModified(true);
            started.Window.Project().RefreshCommandStates();
            save(started.Window, user);
        }
        OpenProjectFolder("");
        asSaved = LoadFileBytes(path);
        const size_t now = RecordIn(asSaved, record, spans);
        ASSERT_NE(now, std::string::npos);
        ASSERT_EQ(asSaved[now + kKind], 7) << "the open keeps the kind";
    }
    struct TCase {
        const char* Click;  // a button clicked in the window, or none
        int Saved;
    };
    for (const TCase& k : {TCase{nullptr, 7}, TCase{nullptr, 7}, TCase{"RdoWallChgA2_Kosi", 3}}) {
        SCOPED_TRACE(k.Click ? k.Click : "none clicked");
        SaveFileBytes(path, edited);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(QStringLiteral("１階")));
            QApplication::processEvents();
            QAction* change = MenuAction(window, {QStringLiteral("一括変更"), QStringLiteral("雑壁一括変更")});
            ASSERT_TRUE(change && change->isEnabled());
            user.Play([change] { change->trigger(); });
            int checked = -1;
            QString tip = QStringLiteral("?");
            user.Fill = [&](QWidget* W) {
                ASSERT_TRUE(W);
                checked = 0;
                for (const char* n : {"RdoWallChgA2_Tare", "RdoWallChgA2_Kosi", "RdoWallChgA2_Vera"}) {
                    auto* r = W->findChild<QRadioButton*>(QString::fromLatin1(n));
                    ASSERT_TRUE(r) << n;
                    if (r->isChecked()) ++checked;
                    tip = r->toolTip();
                }
                if (k.Click) W->findChild<QRadioButton*>(QString::fromLatin1(k.Click))->click();
            };
            user.Play([&window, at] { ClickPlanAt(window, at.X, at.Y); });
            user.Play([&window] { window.btnEnter->click(); });
            user.Fill = nullptr;
            EXPECT_EQ(user.Forms.size(), 1u) << user.All();
            EXPECT_TRUE(user.Messages.empty()) << user.All();
            EXPECT_EQ(checked, 0);
            EXPECT_EQ(FromQString(tip), "番号7（一覧にない番号です）");
            save(window, user);
        }
        OpenProjectFolder("");
        const std::string saved = LoadFileBytes(path);
        const size_t now = RecordIn(saved, record, spans);
        ASSERT_NE(now, std::string::npos);
        EXPECT_EQ(saved[now + kKind], k.Saved);
        if (!k.Click) {
            EXPECT_TRUE(saved == asSaved) << "the saved file differs";
        }
    }
    SaveFileBytes(path, shipped);
}

// The machine settings' code tables (標準.ini [n_0テーブル]) edited by hand:
// each cell is one letter "A" to "Z" or "0" for no code; the joints rank a
// pair of members by the letter's place from "A". A row with a lower-case
// letter, two letters, a digit or an empty cell refuses the commands that
// read the machine settings, naming the row, and 機械設定 says it at its
// open and stores nothing over it; the shipped tables run.
TEST_F(SettingsValueFitMachineSettings, ACodeTableCellThatIsNoLetterIsSaidAndRefusedByTheCommands) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = gIniMFile;
    ASSERT_TRUE(FileExists(path)) << path;
    const std::string shipped = LoadFileBytes(path);
    const std::string unfit = "は、機械設定のファイルに扱える範囲を超えた値があるため、実行できません。";
    const std::vector<std::pair<TMenuCommand, std::string>> commands = {
        {{"出力", {"NC出力"}, "NC出力"}, "NC出力" + unfit},
        {{"自動配置", {"仕口[全自動]"}, "仕口[全自動]"}, "仕口[全自動]" + unfit},
        {{"出力", {"集計"}, "集計"}, "集計" + unfit},
    };
    const struct {
        const char *Name, *Section, *Key, *Row;
    } rows[] = {
        {"a lower-case letter", "0_0テーブル", "2", "I,a,A,A,A,A,A,A,A,A,A,A,A,A,A"},
        {"two letters", "0_0テーブル", "2", "I,AB,A,A,A,A,A,A,A,A,A,A,A,A,A"},
        {"a digit", "0_0テーブル", "2", "I,1,A,A,A,A,A,A,A,A,A,A,A,A,A"},
        {"an empty cell", "0_0テーブル", "2", "I,,A,A,A,A,A,A,A,A,A,A,A,A,A"},
        {"a full-width letter", "13_0テーブル", "6", "0,0,0,0,0,Ｃ,C,C,C,C,C,C,C"},
    };
    std::vector<TEdit> edits;
    for (const auto& r : rows)
        edits.push_back({r.Name, Typed(r.Section, r.Key, r.Row), std::string("[") + r.Section + "] " + r.Key + "=" + r.Row});
    ExpectEachEditRefused(window, user, commands, path, shipped, edits, {"機械設定"}, Folder());
    // 機械設定 names the row when it opens.
    SaveFileBytes(path, edits.front().Apply(shipped));
    QAction* dialog = MenuAction(window, {QStringLiteral("設定"), QStringLiteral("機械設定")});
    ASSERT_TRUE(dialog && dialog->isEnabled());
    user.Play([dialog] { dialog->trigger(); });
    EXPECT_TRUE(user.Said("機械設定のファイルに、扱える範囲を超えた値があります。")) << user.All();
    EXPECT_TRUE(user.Said(edits.front().Named)) << user.All();
    EXPECT_EQ(LoadFileBytes(path), edits.front().Apply(shipped));
    // The shipped letters, and "Z" where a letter stood, run.
    SaveFileBytes(path, Typed("0_0テーブル", "2", "I,Z,A,A,A,A,A,A,A,A,A,A,A,A,A")(shipped));
    QAction* joints = MenuAction(window, {QStringLiteral("自動配置"), QStringLiteral("仕口[全自動]")});
    ASSERT_TRUE(joints && joints->isEnabled());
    user.Play([joints] { joints->trigger(); });
    EXPECT_FALSE(user.Said("機械設定のファイル")) << user.All();
    SaveFileBytes(path, shipped);
    user.Play([joints] { joints->trigger(); });
    EXPECT_FALSE(user.Said("機械設定のファイル")) << user.All();
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// 開口[詳細変更] from the menu on the sample's first framed opening, the
// width row of its framing's section edited to "10.5cm": with the project's
// 環境.ini placement limits (窓まぐさ_, 窓台_, 方立て_配置限界値) raised past
// any wall, the change stands no lintel, sill or mullion, reads none of
// their rows and runs; at the shipped limits the same row refuses it.
TEST_F(MasterCodesSizes, TheOpeningDetailChangeReadsNoSizeRowOfFramingItDoesNotStand) {
    const std::string widths = gAppPath + "Master/QMT/MastSet1.CSV";
    const std::string shippedWidths = LoadFileBytes(widths);
    const std::string env = Folder() + "/環境.ini";
    const std::string shippedEnv = LoadFileBytes(env);
    QString storey;
    TPoint2D middle{};
    Integer width = -1, opening = 0;
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        const BuildingModel& m = Model();
        for (int32_t i = 1; i <= m.Openings.Count() && width < 0; ++i) {
            const TOpeningRec o = m.Openings[i];
            for (Byte kind : {Byte{1}, Byte{2}, Byte{3}}) {
                const int32_t h = FindOpeningMember(m, o.ID, kind);
                if (h < 1 || width >= 0) continue;
                width = m.Hagara[h].MatCode2;
                opening = o.ID;
                middle = {(o.P1.X + o.P2.X) / 2, (o.P1.Y + o.P2.Y) / 2};
                for (int32_t w = 1; w <= m.Walls.Count(); ++w)
                    if (m.Walls[w].ID == o.WallID)
                        storey = m.Walls[w].FloorLo == 2 ? QStringLiteral("２階") : QStringLiteral("１階");
            }
        }
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    ASSERT_GE(width, 0) << "the sample frames an opening";
    SaveFileBytes(widths, WithCsvField(shippedWidths, width, 1, "10.5cm"));
    for (const bool raised : {true, false}) {
        SCOPED_TRACE(raised ? "limits raised" : "shipped limits");
        std::string text = shippedEnv;
        if (raised)
            for (const char* key : {"窓まぐさ_配置限界値", "窓台_配置限界値", "方立て_配置限界値"})
                SetValue(text, "平面環境", key, "99999");
        SaveFileBytes(env, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            const std::map<std::string, std::string> before = FolderTree(Folder());
            window.cmbLayer->setCurrentIndex(window.cmbLayer->findText(storey));
            QApplication::processEvents();
            QAction* change = MenuAction(window, {QStringLiteral("壁・開口"), QStringLiteral("開口"), QStringLiteral("詳細変更")});
            ASSERT_TRUE(change && change->isEnabled());
            user.Play([change] { change->trigger(); });
            user.Play([&window, middle] { ClickPlanAt(window, middle.X, middle.Y); });
            ASSERT_EQ(user.Forms.size(), 1u) << user.All();
            if (raised) {
                EXPECT_FALSE(user.Said("mmの寸法の数値ではない")) << user.All();
                EXPECT_TRUE(window.Project().Modified()) << user.All();
                int framing = 0;
                const BuildingModel& m = Model();
                for (int32_t i = 1; i <= m.Hagara.Count(); ++i)
                    framing += m.Hagara[i].OpeningID == opening && m.Hagara[i].FrameKind >= 1 && m.Hagara[i].FrameKind <= 3;
                EXPECT_EQ(framing, 0) << "the opening keeps a lintel, sill or mullion";
            } else {
                EXPECT_TRUE(user.Said("の行の名前「10.5cm」はmmの寸法の数値ではないため開口[詳細変更]を実行できません"))
                    << user.All();
                EXPECT_FALSE(window.Project().Modified());
                EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
            }
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
    }
    SaveFileBytes(env, shippedEnv);
    SaveFileBytes(widths, shippedWidths);
}

// 軸組 → 間柱 → 入力 from the menu on the sample's first storey: the two
// ends of a wall along X, a click on that wall, 入力確定, the page's OK with
// the project's stud section. The width row of that section (the one the
// first run's studs take) edited in MastSet1.CSV to "10.5cm" refuses the
// input, and the wall the user chose is let go: no wall stays marked, and
// the project and its folder are as they were. With the master put back the
// same steps place the studs again.
TEST_F(MasterCodesSizes, StudInputRefusedLetsTheChosenWallGoAndPlacesOnceTheMasterIsMended) {
    const std::string widths = gAppPath + "Master/QMT/MastSet1.CSV";
    const std::string shippedWidths = LoadFileBytes(widths);
    TPoint2D a{}, b{};
    {
        TStartedWindow started;
        TUser user;
        Open(started.Window, user);
        const BuildingModel& m = Model();
        // The longest wall along X on the first storey, with no other wall
        // of the storey near its middle (the pick there would offer a choice).
        const auto alone = [&m](int32_t Self) {
            const TWallRec w = m.Walls[Self];
            const TPoint2D mid{(w.P1.X + w.P2.X) / 2, (w.P1.Y + w.P2.Y) / 2};
            for (int32_t k = 1; k <= m.Walls.Count(); ++k) {
                const TWallRec o = m.Walls[k];
                if (k == Self || o.FloorLo != w.FloorLo) continue;
                const double dx = o.P2.X - o.P1.X, dy = o.P2.Y - o.P1.Y, len2 = dx * dx + dy * dy;
                const double t = len2 > 0 ? std::clamp(((mid.X - o.P1.X) * dx + (mid.Y - o.P1.Y) * dy) / len2, 0.0, 1.0) : 0;
                if (std::hypot(o.P1.X + t * dx - mid.X, o.P1.Y + t * dy - mid.Y) < 50000) return false;
            }
            return true;
        };
        for (int32_t i = 1; i <= m.Walls.Count(); ++i) {
            const TWallRec w = m.Walls[i];
            if (w.WallType > 1 || w.FloorLo != 1 || std::fabs(w.P1.Y - w.P2.Y) > 1e-3 ||
                std::fabs(w.P1.X - w.P2.X) <= std::fabs(b.X - a.X) || !alone(i))
                continue;
            a = w.P1.X < w.P2.X ? w.P1 : w.P2;
            b = w.P1.X < w.P2.X ? w.P2 : w.P1;
        }
        started.Window.Core().SetModified(false);
    }
    OpenProjectFolder("");
    ASSERT_GE(b.X - a.X, 91000) << "the sample has a wall along X on the first storey";
    const TPoint2D middle{(a.X + b.X) / 2, a.Y};
    const auto marked = [] {
        int n = 0;
        for (int32_t i = 1; i <= Model().Walls.Count(); ++i) n += (Model().Walls[i].Flags & 2u) != 0;
        return n;
    };
    const auto input = [&](TPF900& Window, TUser& User) {
        Window.cmbLayer->setCurrentIndex(Window.cmbLayer->findText(QStringLiteral("１階")));
        QApplication::processEvents();
        QAction* studs = MenuAction(Window, {QStringLiteral("軸組"), QStringLiteral("間柱"), QStringLiteral("入力")});
        ASSERT_TRUE(studs && studs->isEnabled());
        User.Play([studs] { studs->trigger(); });
        User.Play([&Window, a] { ClickPlanAt(Window, a.X, a.Y); });
        User.Play([&Window, b] { ClickPlanAt(Window, b.X, b.Y); });
        User.Play([&Window, middle] { ClickPlanAt(Window, middle.X, middle.Y); });
        ASSERT_EQ(marked(), 1) << User.All();
        User.Play([&Window] { Window.btnEnter->click(); });
    };
    Integer width = -1;
    for (const int run : {0, 1, 2}) {
        SCOPED_TRACE(run == 1 ? "the width row 10.5cm" : "the shipped master");
        SaveFileBytes(widths, run == 1 ? WithCsvField(shippedWidths, width, 1, "10.5cm") : shippedWidths);
        TStartedWindow started;
        TPF900& window = started.Window;
        TUser user;
        Open(window, user);
        const std::map<std::string, std::string> before = FolderTree(Folder());
        const int32_t framing = Model().Hagara.Count();
        input(window, user);
        EXPECT_EQ(marked(), 0) << "a wall stays chosen";
        if (run == 1) {
            EXPECT_TRUE(user.Said("の行の名前「10.5cm」はmmの寸法の数値ではないため間柱入力を実行できません")) << user.All();
            EXPECT_FALSE(window.Project().Modified());
            EXPECT_EQ(Model().Hagara.Count(), framing);
            EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
        } else {
            EXPECT_FALSE(user.Said("mmの寸法の数値ではない")) << user.All();
            EXPECT_TRUE(window.Project().Modified()) << user.All();
            ASSERT_GT(Model().Hagara.Count(), framing) << user.All();
            const Integer placed = Model().Hagara[Model().Hagara.Count()].MatCode2;
            if (run == 0) width = placed;
            EXPECT_EQ(placed, width);
            ASSERT_GE(width, 0);
        }
        window.Core().SetModified(false);
        OpenProjectFolder("");
    }
    SaveFileBytes(widths, shippedWidths);
}


// ---------------------------------------------------------------- view settings

// The plan window's paper box (its 24 papers, A3横 the seventh).
QComboBox* PaperBox(TPF900& Window) {
    for (QComboBox* c : Window.findChildren<QComboBox*>())
        if (c->window() == &Window && c->count() == 24 && c->itemText(6) == QStringLiteral("A3横")) return c;
    return nullptr;
}

// DataWork.ini's plan view as a hand edit leaves it: 縮尺サイズ and グリッド設定
// at whole numbers no entry of their boxes carries (1/1 to 1/500 in 16
// entries, 1 to 6), the largest and the smallest Integer and 21474837. The
// window shows the shipped 1/50 and 2, the open says the key and the value,
// and no writer stores the shown value over it: every settings dialog's OK
// leaves the file byte for byte, and after the paper is changed 上書保存
// stores the paper alone, the file as the same steps leave the shipped one
// but for the value typed. The offsets' boxes take any whole number: at
// the extremes they open without a word and are kept likewise.
TEST_F(SettingsValueFitKept, AViewValueNoBoxTakesIsSaidAtTheOpenAndNoWriterStoresOverIt) {
    const std::string path = Folder() + "/DataWork.ini";
    const std::string shipped = LoadFileBytes(path);
    // The steps on one file: open, every dialog's OK, paper to A2横, 上書保存
    // and every dialog's OK again; the file after each.
    const auto steps = [&](const std::string& Text, const std::string& Named, bool Said) {
        SaveFileBytes(path, Text);
        std::vector<std::string> after;
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            if (Said) {
                EXPECT_TRUE(user.Said(path)) << user.All();
                EXPECT_TRUE(user.Said(Named)) << user.All();
                EXPECT_TRUE(user.Said("画面では選べません")) << user.All();
            } else {
                EXPECT_FALSE(user.Said("DataWork.ini")) << user.All();
            }
            const auto dialogs = [&] {
                for (const char* d : kDialogs) {
                    QAction* a = MenuAction(window, {QStringLiteral("設定"), Q(d)});
                    if (a && a->isEnabled()) user.Play([a] { a->trigger(); });
                    after.push_back(LoadFileBytes(path));
                }
            };
            dialogs();
            QComboBox* paper = PaperBox(window);
            EXPECT_NE(paper, nullptr);
            if (paper) user.Play([paper] { paper->setCurrentIndex(4); });
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            EXPECT_TRUE(save && save->isEnabled());
            user.OkTo = "データを保存しますか";
            if (save && save->isEnabled()) user.Play([save] { save->trigger(); });
            user.OkTo.clear();
            after.push_back(LoadFileBytes(path));
            dialogs();
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        SaveFileBytes(path, shipped);
        return after;
    };
    // The shipped file: the paper stored as its index 4, the rest as the
    // writers store it.
    const std::vector<std::string> base = steps(shipped, "", false);
    ASSERT_EQ(base.size(), 2 * std::size(kDialogs) + 1);
    const std::string& saved = base[std::size(kDialogs)];
    EXPECT_NE(saved.find("\r\n用紙サイズ=4\r\n"), std::string::npos) << saved.substr(saved.find("[表示環境]"), 60);
    const TValue cases[] = {
        {"表示環境", "縮尺サイズ", "2147483647"},   {"表示環境", "縮尺サイズ", "-2147483648"},
        {"表示環境", "縮尺サイズ", "21474837"},     {"表示環境", "グリッド設定", "2147483647"},
        {"表示環境", "グリッド設定", "-2147483648"}, {"表示環境", "グリッド設定", "21474837"},
        {"表示環境", "オフセットＸ", "2147483647"}, {"表示環境", "オフセットＹ", "-2147483648"},
    };
    for (const TValue& v : cases) {
        const std::string named = std::string("[") + v.Section + "] " + v.Key + "=" + v.Value;
        SCOPED_TRACE(named);
        const bool offset = std::string(v.Key).starts_with("オフセット");
        std::string text = shipped;
        SetValue(text, v.Section, v.Key, v.Value);
        const std::vector<std::string> after = steps(text, named, !offset);
        ASSERT_EQ(after.size(), base.size());
        for (size_t i = 0; i < after.size(); ++i) {
            SCOPED_TRACE(i);
            std::string expected = base[i];
            SetValue(expected, v.Section, v.Key, v.Value);
            EXPECT_EQ(after[i], expected);
        }
    }
}

// ---------------------------------------------------------------- machine settings emptied

// The machine settings file (標準.ini) emptied, as a full disk or an editor
// leaves it: read as the built-in sets, the open wrote them into it (0 B
// became 13,488 B) and the joints and the NC data were made from them.
std::vector<TEdit> MachineSettingsCuts() {
    return {{"emptied", [](const std::string&) { return std::string(); }, "ファイルが空です"}};
}

const std::vector<TMenuCommand> kMachineSettingsJointAndNc = {
    {"自動配置", {"仕口[全自動]"}, "仕口[全自動]"},
    {"出力", {"NC出力"}, "NC出力"},
};

// Found so at the open: the open says the file and that it is empty and
// leaves it byte for byte, so do 上書保存 and every settings dialog's OK;
// 仕口[全自動] and NC出力 refuse, naming the file and why.
TEST_F(SettingsValueFitKept, AnEmptiedMachineSettingsFileIsSaidAndNotRewritten) {
    const std::string path = gAppPath + "Master/Zairai/標準.ini";
    ASSERT_TRUE(FileExists(path)) << path;
    const std::string shipped = LoadFileBytes(path);
    for (const TEdit& c : MachineSettingsCuts()) {
        SCOPED_TRACE(c.Name);
        const std::string text = c.Apply(shipped);
        ASSERT_NE(text, shipped);
        SaveFileBytes(path, text);
        {
            TStartedWindow started;
            TPF900& window = started.Window;
            TUser user;
            Open(window, user);
            EXPECT_TRUE(user.Said("機械設定のファイルが読み込めません\n" + path + "\n")) << user.All();
            EXPECT_TRUE(user.Said(c.Named)) << user.All();
            EXPECT_EQ(LoadFileBytes(path), text);
            QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
            ASSERT_NE(save, nullptr);
            if (save->isEnabled()) user.Play([save] { save->trigger(); });
            EXPECT_EQ(LoadFileBytes(path), text) << "上書保存";
            for (const char* d : kDialogs) {
                SCOPED_TRACE(d);
                QAction* a = MenuAction(window, {QStringLiteral("設定"), Q(d)});
                if (!a || !a->isEnabled()) continue;
                user.Play([a] { a->trigger(); });
                EXPECT_EQ(LoadFileBytes(path), text) << user.All();
            }
            window.Core().SetModified(false);
            ExpectRefusals(window, user, kMachineSettingsJointAndNc,
                           "は、機械設定のファイルが読み込めないため、実行できません。", {path, c.Named}, Folder());
            EXPECT_EQ(LoadFileBytes(path), text);
            window.Core().SetModified(false);
        }
        OpenProjectFolder("");
        SaveFileBytes(path, shipped);
    }
}

// Emptied while the project is open: 仕口[全自動] and NC出力 refuse, naming
// the file and why, and 機械設定's OK stores nothing over it.
TEST_F(SettingsValueFitCommands, AMachineSettingsFileEmptiedSinceTheOpenRefusesTheCommands) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    const std::string path = gIniMFile;
    ASSERT_TRUE(FileExists(path)) << path;
    const std::string shipped = LoadFileBytes(path);
    const std::string cut = "は、機械設定のファイルが読み込めないため、実行できません。";
    std::vector<std::pair<TMenuCommand, std::string>> commands;
    for (const TMenuCommand& c : kMachineSettingsJointAndNc) commands.push_back({c, c.Caption + cut});
    ExpectEachEditRefused(window, user, commands, path, shipped, MachineSettingsCuts(), {"機械設定"}, Folder());
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

// ---------------------------------------------------------------- page standard emptied, cut before its chapters

// The report's page standard emptied, cut at a line's end before its
// [内容] section or just after its heading (every chapter gone), and a
// font whose gap below its line no page holds (1e300, NAN, and a line of
// -3 mm: 3.5 mm type less 6.5): 壁量計算書出力 made 0 pages without a word,
// and 121 pages for 30 at 1e300. It refuses, naming the file and what it
// lacks or the key, before its old pages go; the file stays byte for byte
// through the refusal, 上書保存 and every settings dialog's OK. The
// shipped file composes.
TEST_F(SettingsValueFitCommands, AReportRefusesAPageStandardWithoutChaptersOrAFontGapNoPageHolds) {
    TStartedWindow started;
    TPF900& window = started.Window;
    TUser user;
    Open(window, user);
    QAction* calc = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("構造計算[計算]")});
    ASSERT_TRUE(calc && calc->isEnabled());
    user.Play([calc] { calc->trigger(); });
    ASSERT_NE(window.Core().Results().Calculated, 0) << user.All();
    const std::string ini = gHekryoStatementDir + "/壁量計算書（基準）.ini";
    const std::string shipped = LoadFileBytes(ini);
    const size_t contents = shipped.find("\r\n[内容]\r\n");
    ASSERT_NE(contents, std::string::npos);
    struct TCase {
        const char* Name;
        std::string Text, Named;
    };
    std::vector<TCase> cases = {
        {"emptied", "", "ファイルが空です"},
        {"cut before [内容]", shipped.substr(0, contents + 2), "[内容] に章がひとつもありません"},
        {"cut after [内容]", shipped.substr(0, contents + std::strlen("\r\n[内容]\r\n")), "[内容] に章がひとつもありません"},
    };
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"フォント1", "1e300"}, {"フォント2", "NAN"}, {"フォント1", "-6.5"}}) {
        std::string t = shipped;
        SetValue(t, key, "隙間", value);
        cases.push_back({key, t, std::string("[") + key + "] 隙間=" + value});
    }
    QAction* report = MenuAction(window, {QStringLiteral("図面・計算"), QStringLiteral("壁量計算書出力")});
    ASSERT_TRUE(report && report->isEnabled());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveFileBytes(ini, c.Text);
        const std::map<std::string, std::string> before = FolderTree(Folder());
        user.Play([report] { report->trigger(); });
        EXPECT_TRUE(user.Said("計算書を作成できません")) << user.All();
        EXPECT_TRUE(user.Said(ini)) << user.All();
        EXPECT_TRUE(user.Said(c.Named)) << user.All();
        EXPECT_EQ(Changed(before, FolderTree(Folder())), "");
        EXPECT_EQ(LoadFileBytes(ini), c.Text);
    }
    // The shipped file composes; a gap of 0 too.
    SaveFileBytes(ini, shipped);
    user.Play([report] { report->trigger(); });
    EXPECT_FALSE(user.Said("計算書を作成できません")) << user.All();
    std::string zero = shipped;
    SetValue(zero, "フォント1", "隙間", "0");
    SaveFileBytes(ini, zero);
    user.Play([report] { report->trigger(); });
    EXPECT_FALSE(user.Said("計算書を作成できません")) << user.All();
    // No save or settings dialog writes the page standard (建物情報's OK
    // leaves the results to calculate again, so this comes last).
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveFileBytes(ini, c.Text);
        QAction* save = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("上書保存")});
        ASSERT_NE(save, nullptr);
        if (save->isEnabled()) user.Play([save] { save->trigger(); });
        for (const char* d : kDialogs) {
            SCOPED_TRACE(d);
            QAction* a = MenuAction(window, {QStringLiteral("設定"), Q(d)});
            if (!a || !a->isEnabled()) continue;
            user.Play([a] { a->trigger(); });
            EXPECT_EQ(LoadFileBytes(ini), c.Text) << user.All();
        }
    }
    SaveFileBytes(ini, shipped);
    window.Core().SetModified(false);
    OpenProjectFolder("");
}

}  // namespace

}  // namespace settings_value_fit_test
