#pragma once

// The four pinned houses run through the whole chain from the main
// window's menu: the fixture the pinned outputs and the moved houses share.

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "tests/support/designer_day.h"
#include "tests/support/plan_click.h"
#include "tests/support/when_shown.h"

namespace designer_day {

// What a designer adds to a house from the window's menu on the plan, each
// page confirmed as it is offered: 火打ち[入力] with a click inside a corner
// of the 2F floor beams for each brace, a 土台 on the 1F (土台 → 入力, its
// two ends) with an anchor bolt on it (アンカー → 配置, a click on the
// sill, the bolt 300 mm from the sill's end nearer the click as typed on
// its page), and a 床開口 on the 2F drawn corner to corner (床開口 → 矩形入力).
// Points in the plan's units (At).
struct THouseHardware {
    std::vector<TPoint2D> Braces;
    TPoint2D SillFrom, SillTo, Bolt;
    TPoint2D OpeningFrom, OpeningTo;
};

inline void PressPlanEscape(TPF900& Window) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Window.pntBrd, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Window.pntBrd, &up);
    Settled();
}

// The hardware entered on the opened house; each entry adds what its
// clicks ask for. The plan is left on the storey and pattern it showed.
inline void EnterHardwareFromTheMenu(TPF900& Window, const THouseHardware& Hardware) {
    const BuildingModel& m = Window.Core().Building();
    const int layer = Window.cmbLayer->currentIndex(), pattern = Window.cmbName->currentIndex();
    const auto show = [&Window](const QString& Storey) {
        Window.cmbLayer->setCurrentIndex(Window.cmbLayer->findText(Storey));
        if (const int at = Window.cmbName->findText(QStringLiteral("全表示")); at >= 0) Window.cmbName->setCurrentIndex(at);
        ASSERT_TRUE(Settled());
        // Every house and its eaves on the plan, a few millimetres a pixel.
        Window.pntBrd->ZoomToWorldRect(false, -100000, -100000, 1000000, 700000);
    };
    const auto entry = [&Window](const char* Object, const char* Caption, const std::vector<TPoint2D>& Clicks,
                                 const char* Edit = nullptr, const char* Typed = nullptr) {
        // The value typed on the page the command opens, then its OK; the
        // chain's answerer, which looks after this, finds the page gone.
        TWhenShown typing([Edit, Typed](QWidget* W) {
            auto* e = Edit ? W->findChild<QLineEdit*>(QString::fromLatin1(Edit)) : nullptr;
            if (!e) return false;
            e->selectAll();
            e->insert(ToQString(std::string(Typed)));
            emit e->editingFinished();
            if (auto* ok = W->findChild<QPushButton*>(QStringLiteral("btnOk"))) ok->click();
            return true;
        });
        QAction* a = EntryOf(Window.menuBar()->actions(), ToQString(std::string(Object)), ToQString(std::string(Caption)));
        ASSERT_TRUE(a && a->isEnabled()) << Object << " " << Caption;
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        a->trigger();
        ASSERT_TRUE(Settled());
        for (const TPoint2D& c : Clicks) {
            ClickPlanAt(Window, c.X, c.Y);
            ASSERT_TRUE(Settled());
        }
        PressPlanEscape(Window);
        PressPlanEscape(Window);
    };
    const int32_t braces = m.Hiuchi.Count(), openings = m.FloorOpenings.Count(), sills = m.Sills.Count(),
                  bolts = m.AnkBolts.Count();
    const auto said = [] { return PathToUtf8(ScriptedDialogs().LastText()); };
    ASSERT_NO_FATAL_FAILURE(show(QStringLiteral("２階")));
    for (const TPoint2D& b : Hardware.Braces) ASSERT_NO_FATAL_FAILURE(entry("火打ち", "入力", {b}));
    ASSERT_EQ(m.Hiuchi.Count(), braces + static_cast<int32_t>(Hardware.Braces.size())) << said();
    ASSERT_NO_FATAL_FAILURE(entry("床開口", "矩形入力", {Hardware.OpeningFrom, Hardware.OpeningTo}));
    ASSERT_EQ(m.FloorOpenings.Count(), openings + 1) << said();
    ASSERT_NO_FATAL_FAILURE(show(QStringLiteral("１階")));
    ASSERT_NO_FATAL_FAILURE(entry("土台", "入力", {Hardware.SillFrom, Hardware.SillTo}));
    ASSERT_EQ(m.Sills.Count(), sills + 1) << said();
    ASSERT_NO_FATAL_FAILURE(entry("アンカー", "配置", {Hardware.Bolt}, "KitenFEdit", "300"));
    ASSERT_EQ(m.AnkBolts.Count(), bolts + 1) << said();
    Window.cmbLayer->setCurrentIndex(layer);
    Window.cmbName->setCurrentIndex(pattern);
    ASSERT_TRUE(Settled());
}

// A report's text as pdftotext lays it out, its lines' words joined by one
// space, without the line stamping each page with the time of writing.
inline std::string PinnedReport(TPF900& Window, uint8_t Mode, const std::string& Pdf) {
    // The marks the pages need, as the menu command adds them before it opens the report.
    EnsureSectionMarks(Model(), cSectionFraming);
    auto report = std::make_unique<TFKOZ10>(nullptr, Model(), Window.Core().Results(), Mode);
    report->show();
    QApplication::processEvents();
    if (!report->WritePdf(Pdf)) return "not written: " + PathToUtf8(ScriptedDialogs().LastText()) + "\n";
    return house_figures::ReportText(Pdf);
}

inline std::string JoinedLines(const std::vector<std::string>& Rows) {
    std::string out;
    for (const std::string& r : Rows) out += r + "\n";
    return out;
}


// Every output of a house's whole chain from the main window's menu kept in
// tests/fixtures/pinned/<house>/ and compared file by file: the house
// opened from the project list and saved once (which numbers its members),
// 柱段[自動], 羽子板ﾎﾞﾙﾄ[自動] (its settings answered OK), 仕口[全自動],
// 構造計算[計算] on the project's route with the column hardware answered
// はい, the 壁量計算書, 集計 to its CSV, NC出力 for every maker of the
// installed NCMaker.ini (with the processing and hardware lists a factory
// fills in), then 構造計算[計算] on 計算ルート 1 and its 構造計算書. Kept:
// the figures of both routes (figures/), both reports' text, the tally's
// CSV, every NC file (CP932 text as UTF-8, a binary file as hex lines) and
// what each command said (said.txt). scripts/pin-outputs makes them again.
class PinnedOutputs : public DesignersDay {
protected:
    // A new project folder Name for a house entered through the commands,
    // with the maker and machine environment SetUp gave the first.
    void NewProject(const std::string& Name) {
        SetOpenProjectDirForTest(gDataPath + Name);
        ASSERT_TRUE(ForceDirectories(gDataDir));
        TDataWorkFile work;
        work.Read(gDataDir);
        work.MetalMakerName = kMaker;
        work.MachineEnvName = kMachineEnv;
        work.Write(gDataDir);
        SetOpenProjectIniSFileForTest(gDataDir + "/仕口設定.ini");
    }
    // The shipped sample copied into the program's data folder.
    void ShippedSample() {
        ASSERT_TRUE(CopyFolderTree(std::string(NUPERAKU_SOURCE_DIR) + "/data/program/Data/" + kSampleName,
                                   gDataPath + kSampleName));
    }
    // The house the answerer chooses opened from the project list (ファイル →
    // 開く), with the maker's masters and hardware lists as the chain loads
    // them.
    static void OpenWithMakerLists(TPF900& Window, TChainAnswers& Answers) {
        QAction* open = MenuAction(Window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
        ASSERT_TRUE(open && open->isEnabled());
        open->trigger();
        TakePostedCommands();
        ASSERT_TRUE(Answers.Chosen);
        LoadMakerMasters();
        WriteMakerHardwareLists();
    }
    // A menu entry with its questions answered Answer; what it said last.
    static std::string RunEntry(TPF900& Window, const char* Menu, const char* Entry, TModalResult Answer = mrYes) {
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(Answer);
        ChooseMenuEntry(Window, Menu, Entry);
        return ScriptedDialogs().LastText();
    }
    // The route chosen on the project's calculation page as a user fills it:
    // every code the page leaves unchosen at its first entry, Z 1.0, Vo 34.
    static void RouteOnThePage(uint8_t Route) { FillCalculationPage(Route); }

    // The chain over the project House in the data folder; Check looks at
    // the results of the wall route before they are pinned. With Additions
    // the designer first enters more in the opened window, which is saved
    // and opened again. With Place the house is then put there, saved and
    // opened again; a turned house gives its figures alone, taken back to
    // where it stood.
    TPinnedOutputs Chain(const std::string& House, const std::function<void(const TKeisanMain&)>& Check = {},
                         const TPlanPlace* Place = nullptr, const std::function<void(TPF900&)>& Additions = {}) {
        TPinnedOutputs out;
        RoofingProduct();
        WriteMakerProcessingLists();
        // Kind 13 takes a house code of at most five digits.
        {
            TBuilder owner;
            owner.Load(gDataPath + House);
            owner.SetItem(9, "12345");
            owner.Save(gDataPath + House);
        }
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrYes);
        // The window makes its own parameter panel only while no other
        // stands: the one the house was entered through goes first.
        if (Additions) {
            fReal.reset();
            fView = nullptr;
        }
        TStartedWindow started;
        TPF900& window = started.Window;
        out.Folders = {gTmpPath, gDataPath, gAppPath};
        TChainAnswers answers(House, {QStringLiteral("PF399"), QStringLiteral("PF301")});
        const auto open = [&] {
            answers.Chosen = false;
            QAction* entry = MenuAction(window, {QStringLiteral("ファイル"), QStringLiteral("開く")});
            if (!entry || !entry->isEnabled()) return false;
            entry->trigger();
            TakePostedCommands();
            return answers.Chosen && gDataDir == gDataPath + House;
        };
        if (!open()) {
            ADD_FAILURE() << "the project list did not open " << House << ": " << ScriptedDialogs().LastText();
            return out;
        }
        // The first 上書保存 numbers the members (NC names, member codes).
        window.Core().SetModified(true);
        window.Project().RefreshCommandStates();
        ChooseMenuEntry(window, "ファイル", "上書保存");
        EXPECT_TRUE(open());
        if (Additions) {
            Additions(window);
            if (HasFatalFailure()) {
                window.Core().SetModified(false);
                return out;
            }
            window.Core().SetModified(true);
            window.Project().RefreshCommandStates();
            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            ChooseMenuEntry(window, "ファイル", "上書保存");
            EXPECT_TRUE(open());
        }
        house_figures::TFrame frame;
        const bool turned = Place && Place->Quarter % 4 != 0;
        if (Place) {
            const std::vector<std::string> left = PlaceHouse(Model(), *Place);
            EXPECT_EQ(left, std::vector<std::string>{}) << "tables the move cannot carry";
            frame = {Place->Dx, Place->Dy, Place->Quarter, Place->Cx, Place->Cy};
            window.Core().SetModified(true);
            window.Project().RefreshCommandStates();
            ChooseMenuEntry(window, "ファイル", "上書保存");
            EXPECT_TRUE(open());
        }
        LoadMakerMasters();
        WriteMakerHardwareLists();
        std::string said;
        const auto run = [&](const char* Menu, const char* Entry, TModalResult Answer = mrYes) {
            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(Answer);
            ChooseMenuEntry(window, Menu, Entry);
            said += PathToUtf8(std::string(Entry) + ": ") + PathToUtf8(ScriptedDialogs().LastText()) + "\n";
        };
        run("自動配置", "柱段[自動]");
        // Its question offers OK and キャンセル.
        run("自動配置", "羽子板ﾎﾞﾙﾄ[自動]", mrOk);
        run("自動配置", "仕口[全自動]");
        run("図面・計算", "構造計算[計算]");
        const TKeisanMain& results = window.Core().Results();
        if (Check) Check(results);
        {
            house_figures::THouseFigures f;
            house_figures::CollectJoints(Model(), frame, f);
            house_figures::CollectNValues(results, Model(), frame, f);
            house_figures::CollectWallFigures(results, Model(), frame, f);
            house_figures::CollectWarnings(window.Core().Warnings(), "wall", f);
            out.Add("figures/joints.txt", JoinedLines(f.Joints));
            out.Add("figures/wall_route.txt", JoinedLines(f.NValues) + JoinedLines(f.WallFigures) + JoinedLines(f.Warnings));
        }
        if (!turned) out.Add(PathToUtf8("壁量計算書.txt"), PinnedReport(window, 2, gTmpPath + "wall.pdf"));
        if (!turned) {
            TOutputCommandWindows w;
            w.TallyStockDialog = PressTallyStockDialog;
            w.ShowTallyResults = [&] {
                said += PathToUtf8("集計リスト: ") + std::to_string(ExportReportKindCsv(0, "集計リスト")) + "\n";
                for (const TSearchRec& f : ListFolder(gDataDir, "*_集計リスト.csv", faAnyFile))
                    out.Add(PathToUtf8("集計/" + f.Name), PinnedReadable(TScratchFolder::ReadBytes(PathToUtf8(gDataDir + "/" + f.Name))));
            };
            SetOutputCommandWindows(w);
            run("出力", "集計");
            SetOutputCommandWindows({});
        }
        for (const std::string& maker : turned ? std::vector<std::string>{} : InstalledMakers()) {
            ServeNcMaker(maker);
            window.Project().RefreshCommandStates();
            ScriptedDialogs().Reset();
            ScriptedDialogs().SetDefaultAnswer(mrYes);
            ChooseMenuEntry(window, "出力", "NC出力");
            said += PathToUtf8("NC出力 " + maker) + ": " + PathToUtf8(ScriptedDialogs().LastText()) + "\n";
            for (const auto& [path, bytes] : FolderTree(gDataDir + "/NC"))
                if (bytes != "/") out.Add("NC/" + PathToUtf8(maker) + PathToUtf8(path), PinnedReadable(bytes));
            std::error_code ec;
            std::filesystem::remove_all(PathToUtf8(gDataDir + "/NC"), ec);
        }
        RouteOnThePage(cCalcKindAllowable);
        ScriptedDialogs().Reset();
        ScriptedDialogs().SetDefaultAnswer(mrNo);
        ChooseMenuEntry(window, "図面・計算", "構造計算[計算]");
        said += PathToUtf8("構造計算[計算] 計算ルート1: ") + PathToUtf8(ScriptedDialogs().LastText()) + "\n";
        {
            house_figures::THouseFigures f;
            house_figures::CollectTensions(results, Model(), f, frame);
            house_figures::CollectAllowableFigures(results, Model(), frame, f);
            house_figures::CollectWarnings(window.Core().Warnings(), "allowable", f);
            out.Add("figures/route1.txt", JoinedLines(f.Tensions) + JoinedLines(f.AllowableFigures) + JoinedLines(f.Warnings));
        }
        if (!turned) out.Add(PathToUtf8("構造計算書.txt"), PinnedReport(window, 1, gTmpPath + "allowable.pdf"));
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        if (!turned) out.Add("said.txt", said);
        EXPECT_EQ(answers.Unexpected, std::vector<std::string>{});
        window.Core().SetModified(false);
        return out;
    }

    // The outputs against the kept files (or the kept files made again).
    static void ExpectKept(const TPinnedOutputs& Made, const std::string& House) {
        const std::string kept = std::string(NUPERAKU_FIXTURES) + "/pinned/" + House;
        if (WritingPinnedOutputs()) {
            ASSERT_TRUE(WritePinnedOutputs(Made, kept)) << kept;
            return;
        }
        const std::string d = PinnedDifferences(Made, kept);
        EXPECT_TRUE(d.empty()) << d << "(scripts/pin-outputs makes the kept files again and shows the change)";
    }

    void TearDown() override {
        SetOutputCommandWindows({});
        ScriptedDialogs().SetDefaultAnswer(mrNone);
        DesignersDay::TearDown();
    }

public:
    // The four houses, each entered (or copied) into the data folder: its
    // project's name, and the hand-worked figures its wall route gives.
    using TWallCheck = std::function<void(const TKeisanMain&)>;
    using TMakeHouse = void (PinnedOutputs::*)(std::string&, TWallCheck&);
    void Sample(std::string& Name, TWallCheck& Check);
    void LHouse(std::string& Name, TWallCheck& Check);
    void LeanToVoid(std::string& Name, TWallCheck& Check);
    void Bay(std::string& Name, TWallCheck& Check);
    void ExpectHouseKept(TMakeHouse Make, const std::string& Kept);
};

// The sample is the first house with its roof-level beams, rooms and 2F
// joists (TheShippedSampleIsThisHouseCalculated): its floor areas and walls
// as worked by hand in AHouseEnteredThroughTheWindowCalculatesAsWorkedByHand.
inline void PinnedOutputs::Sample(std::string& Name, TWallCheck& Check) {
    ASSERT_NO_FATAL_FAILURE(ShippedSample());
    Name = kSampleName;
    Check = [](const TKeisanMain& r) {
        EXPECT_NEAR(r.Build.GetFloorArea(1), 39.7488, 1e-6);
        EXPECT_NEAR(r.Build.GetFloorArea(2), 29.8116, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallX(1), 37.128, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallY(1), 55.692, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallX(2), 37.128, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallY(2), 37.128, 1e-6);
    };
}

// The L-shaped house with the lean-to over its wing, worked by hand in
// AnLShapedHouseWithThickWallsCalculatesAsWorkedByHand.
inline void PinnedOutputs::LHouse(std::string& Name, TWallCheck& Check) {
    Name = "L字の家";
    ASSERT_NO_FATAL_FAILURE(NewProject(Name));
    EnterTheSecondHouse();
    RoofOverTheWing();
    RoofLevelBeams();
    ASSERT_NO_FATAL_FAILURE(SecondHouseGridAxes());
    ASSERT_NO_FATAL_FAILURE(CalculationPage());
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    Check = [](const TKeisanMain& r) {
        EXPECT_NEAR(r.Build.GetFloorArea(1), 43.0612, 1e-6);
        EXPECT_NEAR(r.Build.GetFloorArea(2), 29.8116, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallX(1), 80.444, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallY(1), 49.504, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallX(2), 37.128, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallY(2), 37.128, 1e-6);
    };
}

// The first house (the 2F set back over the west 5,460 x 5,460), a lean-to
// over the 1F's east part and a void of 1,820 x 1,820 in the 2F floor; its
// walls and 1F floor area as worked by hand in
// AHouseEnteredThroughTheWindowCalculatesAsWorkedByHand, the 2F floor
// without the void (床面積に吹抜け面積を加算する off): 29.8116 - 1.82 x 1.82
// = 26.4992 m2.
inline void PinnedOutputs::LeanToVoid(std::string& Name, TWallCheck& Check) {
    Name = "下屋と吹抜の家";
    ASSERT_NO_FATAL_FAILURE(NewProject(Name));
    EnterTheHouse();
    LeanToOverTheEast();
    Storey(2);
    Void(At(910, 910), At(2730, 2730));
    RoofLevelBeams();
    ASSERT_NO_FATAL_FAILURE(GridAxes());
    ASSERT_NO_FATAL_FAILURE(CalculationPage());
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    Check = [](const TKeisanMain& r) {
        EXPECT_NEAR(r.Build.GetFloorArea(1), 39.7488, 1e-6);
        EXPECT_NEAR(r.Build.GetFloorArea(2), 26.4992, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallX(1), 37.128, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallY(1), 55.692, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallX(2), 37.128, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallY(2), 37.128, 1e-6);
    };
}

// The bay house, worked by hand in ABayAtTurnedPostsCalculatesAsWorkedByHand.
inline void PinnedOutputs::Bay(std::string& Name, TWallCheck& Check) {
    Name = "出窓の家";
    ASSERT_NO_FATAL_FAILURE(NewProject(Name));
    EnterTheBayHouse();
    RoofLevelBeams(At(5460, 3640));
    ASSERT_NO_FATAL_FAILURE(
        GridAxesFromTheMenu({"", "1820", "1820", "1820"}, {"X0", "X2", "X4", "X6"}, {"", "1820", "1820"}, {"Y0", "Y2", "Y4"}));
    ASSERT_NO_FATAL_FAILURE(CalculationPage());
    ASSERT_NO_FATAL_FAILURE(SaveTheProject());
    Check = [](const TKeisanMain& r) {
        EXPECT_NEAR(r.Build.GetFloorArea(1), kBayFloor1, 1e-6);
        EXPECT_NEAR(r.Build.GetFloorArea(2), kBayFloor2, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallX(1), 34.034, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallY(1), 24.752, 1e-6);
        // 2F X: 3 x 1.82 + 2 x 2.73 = 10.92 m, 37.128 m; Y 24.752 m.
        EXPECT_NEAR(r.WallComp.GetExistWallX(2), 37.128, 1e-6);
        EXPECT_NEAR(r.WallComp.GetExistWallY(2), 24.752, 1e-6);
    };
}

inline void PinnedOutputs::ExpectHouseKept(TMakeHouse Make, const std::string& Kept) {
    std::string name;
    TWallCheck check;
    ASSERT_NO_FATAL_FAILURE((this->*Make)(name, check));
    const TPinnedOutputs made = Chain(name, check);
    ASSERT_FALSE(HasFatalFailure());
    ExpectKept(made, Kept);
}
}  // namespace designer_day
