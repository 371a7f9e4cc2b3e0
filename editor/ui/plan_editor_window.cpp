// The plan editor's main window.

#include "editor/ui/plan_editor_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "core/operations/editor_services.h"
#include "core/paths/open_project.h"
#include "core/settings/environment_masters.h"
#include "core/keisan/keisan_labels.h"
#include "core/paths/owner_info.h"
#include "core/shapes/paper_layout.h"
#include "core/settings/program_ini.h"
#include "core/paths/program_paths.h"
#include "core/ui/panel_window.h"
#include "drawing/params/draw_params.h"
#include "drawing/elements/grid_drawing.h"
#include "drawing/texts/member_texts.h"
#include "drawing/pass/plan_draw_pass.h"
#include "drawing/plan/plan_drawing_service.h"
#include "drawing/plan/plan_sub_passes.h"
#include "editor/operations/candidate_menu.h"
#include "editor/operations/command_states.h"
#include "editor/plan/derived_members.h"
#include "editor/plan/editor_settings.h"
#include "editor/view/frame_texts.h"
#include "editor/commands/help_pages.h"
#include "editor/operations/main_menu_file.h"
#include "editor/plan/member_info_refresh.h"
#include "editor/plan/member_line_list.h"
#include "editor/view/member_locate.h"
#include "editor/view/plan_frame.h"
#include "editor/plan/plan_level.h"
#include "editor/view/plan_redraw.h"
#include "editor/view/plan_view_state.h"
#include "editor/plan/section_window_services.h"
#include "editor/commands/startup_folders.h"
#include "editor/ui/error_list_binding.h"
#include "editor/ui/keisan_result_binding.h"
#include "editor/ui/new_project_dialogs.h"
#include "editor/ui/pattern_grid_widget.h"
#include "geometry/key_guard.h"
#include "geometry/ui/button_panel_widget.h"
#include "geometry/ui/paint_box_widget.h"
#include "geometry/vcl_canvas.h"
#include "model/access/member_labels.h"
#include "model/outlines/grid_crossings.h"
#include "model/tables/building_model.h"
#include "model/tables/level_heights.h"
#include "nc/ui/check_exe_dialog.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/files.h"
#include "platform/sysutils.h"
#include "platform/ui/qt_text.h"
#include "project/ui/project_list_window.h"
#include "project/ui/project_name_dialog.h"
#include "roof/panel/roof_option_panel.h"
#include "calc/check_list/check_list_model.h"
#include "calc/entries/keisan_services.h"
#include "calc/ui/stress_diagram_window.h"
#include "views/ui/persp_form.h"
#include "views/ui/section_window.h"

namespace {

// Every message box is a modal loop: posted commands wait until it closed.
class TModalCountingDialogs : public TDialogService {
public:
    // Both arguments are kept as references, so the wrapped service and the core must outlive this
    // object. The window's destructor relies on the same reference to put the wrapped service
    // back.
    TModalCountingDialogs(TDialogService& Inner, TPlanEditorCore& Core) : fInner(Inner), fCore(Core) {}
    TModalResult Show(const TMessageRequest& Request) override {
        // The scope object lives until the inner call has returned its answer, so the core counts
        // as modal for exactly the time the box is open, also when the call leaves by an
        // exception.
        TModalScope modal(fCore);
        return fInner.Show(Request);
    }
    bool QueryText(std::string_view Caption, std::string_view Prompt, std::string& Value) override {
        TModalScope modal(fCore);
        return fInner.QueryText(Caption, Prompt, Value);
    }
    bool QueryFileName(std::string_view Caption, std::string_view Filter, std::string_view InitialDir,
                       std::string& FileName) override {
        TModalScope modal(fCore);
        return fInner.QueryFileName(Caption, Filter, InitialDir, FileName);
    }
    TDialogService& Inner() { return fInner; }

private:
    TDialogService& fInner;
    TPlanEditorCore& fCore;
};

// Set in the window's constructor and dropped in its destructor. While it is set it is also the
// installed dialog service, so it must be uninstalled before it is reset.
std::unique_ptr<TModalCountingDialogs> gModalDialogs;
// Pairs key presses with releases per control. A press is pushed with the control that received
// it, and KeyReleased runs the command only when Pop accepts the same control and key. The canvas
// and the window share this one guard.
TSafeKeyPush gKeyGuard;

QString Path(const std::string& Cp932Path) { return QString::fromUtf8(PathToUtf8(Cp932Path)); }

// Yields a null icon when the picture file does not exist, so callers must test isNull and either
// show text or leave the button without a picture. gAppPath has to end with a separator, because
// "Image/" is appended directly.
QIcon GlyphOf(const std::string& File) {
    std::string path = gAppPath + "Image/" + File;
    if (!FileExists(path)) return {};
    return QIcon(Path(path));
}

// Position is meaning here: entry i belongs to button i, which the core knows as snap number i +
// 1. The hints below follow the same order, so a change in one table needs the same change in the
// other.
constexpr const char* kSnapFiles[8] = {
    "btnスナップALL.bmp",        "btnスナップグリッド１.bmp", "btnスナップグリッド２.bmp",   "btnスナップ仮芯.bmp",
    "btnスナップクロス.bmp",     "btnスナップエンドポイント.bmp", "btnスナップセンター.bmp", "btnスナップ延長.bmp"};
constexpr const char* kSnapHints[8] = {"通常スナップ",         "グリッドのみスナップ",   "グリッドスナップON/OFF",
                                       "仮芯スナップON/OFF",   "線交点スナップON/OFF",   "線端点スナップON/OFF",
                                       "線上スナップON/OFF",   "延長線交点スナップON/OFF"};

// One row of the popup menu behind the Etc button. Tag is the number handed to SuspendAndStart
// when the row is picked, and a caption of "-" makes the row a separator whose tag is never looked
// at.
struct TEtcMenuRow {
    int Tag;
    const char* Caption;
    bool Radio;
    bool Hidden;
};

// Hidden rows still get an action, made invisible, so row 8 exists in the menu without being
// offered. The tags are command numbers and not positions, which is why they jump from 9 to 11 and
// from 12 to 21.
constexpr TEtcMenuRow kEtcMenu[] = {
    {1, "仮芯【オフセット】", true, false},      {2, "仮芯【グリッド間】", true, false},
    {3, "仮芯【グリッド】", true, false},        {4, "仮芯【階数変更】", true, false},
    {5, "仮芯【端部伸縮】", true, false},        {6, "仮芯【仮芯距離】", true, false},
    {7, "仮芯【削除】", true, false},            {8, "仮芯【入力】", true, true},
    {9, "仮芯【オフセット(部材)】", true, true}, {0, "-", false, false},
    {11, "グリッド【仮グリッド追加】", true, false}, {12, "グリッド【仮グリッド削除】", true, false},
    {0, "-", false, false},                      {21, "寸法【入力】", true, false},
    {22, "寸法【連続入力】", true, false},       {23, "寸法【入力(屋根)】", true, false},
    {24, "寸法【削除】", true, false},           {25, "寸法【変更】", false, true},
    {26, "寸法【移動】", false, false},          {27, "寸法【入力(片追)】", true, false},
    {28, "寸法【足長変更】", false, false},
};


}  // namespace

// The order of construction matters throughout: canvas, core, dialog wrapper, menu, widgets,
// canvas events, project layer, and last the command frame that refers to all of them. The panels
// and the project itself wait for the first showEvent.
TPF900::TPF900(TCommandHandlerTable& Handlers, QWidget* Parent) : QMainWindow(Parent), fHandlers(Handlers) {
    setObjectName(QStringLiteral("PF900"));
    resize(1400, 900);

    pntBrd = new TQPaintBoxWidget(this);
    pntBrd->setObjectName(QStringLiteral("pntBrd"));
    pntBrd->SetColor(clWhite);
    // The core draws through this wrapper of the paint box's own canvas, so the paint box has to
    // exist first.
    fCanvas = std::make_unique<TVCLCanvas>(pntBrd->Canvas(), pntBrd);
    fCore = std::make_unique<TPlanEditorCore>(fCanvas->GetCanvas(), pntBrd, fHandlers);
    fCore->SetView(this);
    InstallPlanDrawing();
    // From here on every box shown through the dialog service holds back posted commands. It is
    // installed ahead of the first step that may have to report an error, and it needs the core to
    // count on.
    gModalDialogs = std::make_unique<TModalCountingDialogs>(DialogService(), *fCore);
    SetDialogService(gModalDialogs.get());

    // Environment masters and the user environment folder.
    try {
        // A failure is reported and the window still comes up.
        EnsureUserEnvFiles();
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
    // No project is open yet, so the caption is built from the product name and version alone.
    // ApplyLevel and ProjectChanged replace it later.
    setWindowTitle(ToQString(PlanCaption(GetProductName(), GetVersionText(), false, "", "", nullptr)));

    // The command menu.
    LoadMainMenu(gMastDir + "/MainMenu.dat", MainMenu, [this](TMenuItem& Item) { fCore->PostMenuCommand(&Item); });
    // Needs the loaded MainMenu. It runs before the button panel exists, which is why SyncMenuBar
    // tests btnPanel.
    BuildMenuBar();

    auto* central = new QWidget(this);
    auto* vbox = new QVBoxLayout(central);
    vbox->setContentsMargins(0, 0, 0, 0);
    vbox->setSpacing(0);
    vbox->addWidget(BuildTopBar());
    // The direct command buttons are chosen from MainMenu's entries, so this too has to come after
    // the menu was loaded.
    vbox->addWidget(BuildCommandRow());

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(2);
    auto* left = new QVBoxLayout;
    fPatternGrid = std::make_unique<TPatternGrid>(Patterns);
    // The model is passed as a function and not as a reference, so the grid gets whatever Model()
    // yields at the moment it asks.
    grdList = new TPatternGridWidget(*fPatternGrid, [] () -> const BuildingModel& { return Model(); }, central);
    connect(grdList, &TPatternGridWidget::PatternChanged, this, [this] {
        RedrawPlan();
        fCore->OperationRestart();
    });
    // ReloadPatterns already refills the name list and the grid rows, so the plan is all that is
    // left to redraw.
    connect(grdList, &TPatternGridWidget::ReloadRequested, this, [this] {
        ReloadPatterns();
        RedrawPlan();
    });
    body->addWidget(grdList);
    btnPanel = new TQBtnPanelWidget(central);
    btnPanel->setObjectName(QStringLiteral("btnPanel"));
    btnPanel->setFixedWidth(170);
    btnPanel->Panel.SetQBtnWidth(160);
    btnPanel->Panel.SetQBtnHeight(24);
    // The main window's panel colours: lime sub-menu marks, fuchsia under the mouse.
    btnPanel->Panel.SetQBtnSubColor(clLime);
    btnPanel->Panel.QBtnActvFontColor = clFuchsia;
    // The number of slots is worked out from the loaded menu before the menu itself is attached to
    // the panel.
    btnPanel->Panel.SetQBtnCount(ButtonPanelSlots(MainMenu.Items));
    btnPanel->Panel.SetQBtnMenu(&MainMenu);
    btnPanel->Panel.OnPrevClick = [this](TQBtnPanel*, TMenuItem*) { fCore->ReturnToNoOperation(); };
    // Slots the shown level does not use stay out of sight.
    auto sync = btnPanel->Panel.OnButtonsChanged;
    // Wraps the handler the panel widget had installed itself. That one runs first, so the loop
    // below sees the buttons of the new level; replacing it without the call would cut the widget
    // off from its panel.
    btnPanel->Panel.OnButtonsChanged = [this, sync](TQBtnPanel* Sender) {
        if (sync) sync(Sender);
        for (int i = 0; i < btnPanel->Panel.QBtnCount(); ++i) {
            const TQBtn& b = btnPanel->Panel.GetButton(i);
            // A slot without a menu item stays visible if it is the one that leads back to the
            // previous level.
            btnPanel->ButtonWidget(i)->setVisible(b.MenuItem != nullptr || b.Handler == qhGoPrev);
        }
    };
    btnPanel->Panel.SetLoaded();
    left->addWidget(btnPanel, 1);
    auto* pnlBtn = new QWidget(central);
    pnlBtn->setObjectName(QStringLiteral("pnlBtn"));
    auto* btnBox = new QVBoxLayout(pnlBtn);
    chkEnter = new QCheckBox(QStringLiteral("連続"), pnlBtn);
    chkEnter->setObjectName(QStringLiteral("chkEnter"));
    chkEnter->setToolTip(QStringLiteral("ダイアログ入力を省略します"));
    btnEnter = new QPushButton(QStringLiteral("入力確定"), pnlBtn);
    btnEnter->setObjectName(QStringLiteral("btnEnter"));
    btnBox->addWidget(chkEnter);
    btnBox->addWidget(btnEnter);
    left->addWidget(pnlBtn);
    // The debug panel: only with the marker file "DebugNC" in the debug folder.
    auto* pnlDebug = new QWidget(central);
    pnlDebug->setObjectName(QStringLiteral("pnlDebug"));
    auto* debugBox = new QVBoxLayout(pnlDebug);
    auto* btnCheckExeSet = new QPushButton(QStringLiteral("CheckExe設定"), pnlDebug);
    btnCheckExeSet->setObjectName(QStringLiteral("btnCheckExeSet"));
    connect(btnCheckExeSet, &QPushButton::clicked, this, [this] { ShowCheckExeSettings(this); });
    debugBox->addWidget(btnCheckExeSet);
    auto* btnNCOne = new QPushButton(QStringLiteral("NC１部材"), pnlDebug);
    btnNCOne->setObjectName(QStringLiteral("btnNCOne"));
    connect(btnNCOne, &QPushButton::clicked, this, [this] { fCore->StartCommand(cOpNCCheckOne, 0); });
    debugBox->addWidget(btnNCOne);
    // The marker is looked up once, while the window is built, so creating or deleting the file
    // takes effect at the next start.
    pnlDebug->setVisible(FileExists(gDebugDir + "DebugNC"));
    left->addWidget(pnlDebug);
    body->addLayout(left);
    body->addWidget(pntBrd, 1);
    vbox->addLayout(body, 1);
    setCentralWidget(central);

    connect(chkEnter, &QCheckBox::toggled, this, [this](bool On) {
        // The comparison stops an echo: when the box already agrees with the core there is nothing
        // to pass on. In the other direction ContinuousStateChanged blocks the box's signals.
        if (fCore->ContinuousChecked() != On) fCore->SetContinuousChecked(On);
    });
    connect(btnEnter, &QPushButton::clicked, this, [this] { fCore->ConfirmClicked(); });

    // The status line: operation title and step prompt, then the pointer.
    sbrMsg[0] = new QLabel(QStringLiteral("処理名"), this);
    sbrMsg[0]->setObjectName(QStringLiteral("sbrMsg0"));
    sbrMsg[0]->setFixedWidth(160);
    sbrMsg[0]->setAlignment(Qt::AlignCenter);
    sbrMsg[1] = new QLabel(QStringLiteral("説明"), this);
    sbrMsg[1]->setObjectName(QStringLiteral("sbrMsg1"));
    sbrMsg[1]->setMinimumWidth(400);
    statusBar()->addWidget(sbrMsg[0]);
    statusBar()->addWidget(sbrMsg[1], 1);
    for (int i = 0; i < 3; ++i) {
        sbrPos[i] = new QLabel(this);
        // Label 0 takes the floor text as well as view and drawing problems, so the latest writer
        // wins; labels 1 and 2 hold the pointer's X and Y.
        sbrPos[i]->setMinimumWidth(i == 0 ? 60 : 150);
        statusBar()->addPermanentWidget(sbrPos[i]);
    }

    // Canvas events go to the dispatcher.
    fCore->SetScreenPointOf([this](int32_t X, int32_t Y) {
        const QPoint g = pntBrd->mapToGlobal(QPoint(X, Y));
        return TPoint{g.x(), g.y()};
    });
    pntBrd->OnMouseDown = [this](TMouseButton, TShiftState S, int32_t X, int32_t Y) {
        fCore->CanvasEvent(cePress, S, X, Y);
    };
    pntBrd->OnMouseMove = [this](TShiftState S, int32_t X, int32_t Y) {
        ShowPointerPosition(X, Y);
        fCore->CanvasEvent(ceMove, S, X, Y);
    };
    pntBrd->OnMouseUp = [this](TMouseButton, TShiftState S, int32_t X, int32_t Y) {
        fCore->CanvasEvent(ceRelease, S, X, Y);
    };
    pntBrd->OnPaint = [this] { DrawEmptyPlan(); };
    pntBrd->OnKeyDown = [this](uint16_t& Key, TShiftState) {
        // A press is merely recorded. The command runs on release, through KeyReleased, and just
        // for Escape and Delete.
        if (Key == VK_ESCAPE || Key == VK_DELETE) gKeyGuard.Push(pntBrd, Key);
    };
    pntBrd->OnKeyUp = [this](uint16_t& Key, TShiftState) {
        if (Key == VK_ESCAPE || Key == VK_DELETE) KeyReleased(pntBrd, Key);
    };
    pntBrd->OnMouseWheel = [this](TShiftState, int32_t Delta, int32_t X, int32_t Y, bool& Handled) {
        // The outermost pixel on each side does not zoom. With a width of 500, X from 1 to 498 is
        // accepted, while 0 and 499 return with Handled untouched.
        if (X < 1 || Y < 1 || X >= pntBrd->Width() - 1 || Y >= pntBrd->Height() - 1) return;
        const double s = WheelZoomScale(pntBrd->Scale(), Delta);
        // The world point under the pointer is computed from the scale in force before the zoom,
        // and the new scale is clamped before it is applied.
        pntBrd->ZoomAtScale(pntBrd->PixelToWorldX(X), pntBrd->PixelToWorldY(Y), pntBrd->ClampScale(s));
        pntBrd->Repaint();
        Handled = true;
    };
    pntBrd->OnResize = [this] { FitPaper(); };

    // The project: file commands, undo ring and command states.
    TEditorProjectView& projectView = *this;
    // The project layer works on the core and reaches the widgets through the view interface this
    // window implements, so the widgets are built before it.
    fProject = std::make_unique<TEditorProject>(*fCore, projectView);
    fCore->SetModelHooks(fProject.get());
    fNewProjectDialogs = std::make_unique<TEditorNewProjectDialogs>(this);
    InstallNewProjectDialogs(fNewProjectDialogs.get());
    // The five error lists and the error list window, hidden.
    fErrorCheck = std::make_unique<TEditorErrorCheck>(*this);
    // The warning list and check-list windows, hidden, bound to the results.
    fKeisanResults = std::make_unique<TEditorKeisanResults>(*this);
    // The one-member check: the stress diagram window, or the member's page
    // of the check list (opened on its first page when it is not showing).
    fCore->SetMemberCheckShower([this](int32_t OfsIndex, bool StressDiagram) {
        // Results that do not belong to the open building are turned down with false before either
        // window is touched.
        if (!ResultsOfThisPlan(fCore->Results(), fCore->Building())) return false;
        if (StressDiagram)
            return ShowStressDiagramMember(this, fCore->Building(), fCore->Results(), OfsIndex) != nullptr;
        if (!CheckListWindow()) return false;
        // A list that is not showing is refreshed twice: first with -2 to open it, then with the
        // member's index to turn to its page.
        if (!IsCheckListShowing()) RefreshCheckList(fCore->Building(), 0, 1, -2);
        RefreshCheckList(fCore->Building(), 0, 1, OfsIndex);
        return true;
    });
    try {
        // Like the environment files above, lists that cannot be read give a message and do not
        // stop the start.
        ReloadMasterLists();
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
    // The drawing patterns and the label list of the member labels.
    ReloadPatterns();
    // Hands out a pointer into this window's Patterns, so the destructor must take it back before
    // Patterns goes away.
    InstallLabelList(&Patterns.Labels);
    // The texts members carry: the current pattern's items filled with the
    // member's values.
    TMemberTextSources texts;
    texts.PatternItem = [this](int32_t Item, TDrawPtnParam& P) {
        // The range is checked before the cast to Word, since -1 would otherwise turn into 65535
        // and pass as an item number. False means that there is no such item.
        if (Item < 0 || Item >= cDrawItemCount) return false;
        // gPatternNo is read at each call, so member texts follow the chosen pattern without being
        // installed again.
        Patterns.Working.GetParam(gPatternNo, static_cast<Word>(Item), P);
        return true;
    };
    texts.LabelText = [](const BuildingModel& Building, Integer OfsID, TDrawSize& Values) {
        TMemberLabelTexts t;
        try {
            MemberLabelText(Building, OfsID, t);
        } catch (const Exception&) {
            return false;  // an element the model no longer resolves writes no text
        }
        Values = ToDrawSize(t);
        return true;
    };
    SetMemberTextSources(std::move(texts));

    // The frame of every menu command (file, help, settings, automatic
    // placements ... and the arming of the interactive ones), with the
    // derived-member refresh of the model-changed tail behind the project's
    // hooks.
    fDerived = std::make_unique<TDerivedMemberHooks>();
    // Links the derived-member refresh behind the project's own hooks. These are plain pointers to
    // an object this window owns, and the destructor clears them.
    fProject->Next = fDerived.get();
    fProject->Derived = fDerived.get();
    TSubMenuView& subMenuView = *this;
    fSubMenu = std::make_unique<TSubMenuClick>(*fCore, subMenuView);
    fSubMenu->Project = fProject.get();
    fSubMenu->Derived = fDerived.get();
    // The panel is asked for at the time of use because it is created at the first show and
    // released on closing; before and after that the answer is null.
    fSubMenu->PanelOf = [this]() -> TPF301Reader* { return fPanel.get(); };
    fSubMenu->Dialogs.ReloadPanelMasters = [this] { PanelMastersChanged(); };
    fProject->Services.OpeningMastersChanged = [this] { PanelMastersChanged(); };
    fSubMenu->Dialogs.ReloadPatterns = [this] { ReloadPatterns(); };
    fSubMenu->Dialogs.ErrorList = [this] { fErrorCheck->ShowList(); };
    fSubMenu->Dialogs.RefreshLayerChoice = [this] { RefreshLayerChoice(); };
    // Changes both menu entries and direct buttons, so it needs fActions and fDirectOps filled by
    // the build steps above.
    ApplyStartupCommandStates();
    // Snap 1 is the start state. SetSnapDown changes the core alone, and the following sync brings
    // the eight buttons in line with it.
    fCore->SetSnapDown(1, true);
    SyncSnapButtons();
    InstallSectionWindowLink();
    // Comes last, so that whatever the steps above did to the flag, the editor starts out as
    // unmodified.
    fCore->SetModified(false);
}

// Takes down in the order of dependence: first the global hooks that point into this window, then
// the command frame, then the links between project and derived members, and the dialog service at
// the end so that earlier steps can still use it.
TPF900::~TPF900() {
    SetMemberTextSources({});  // they read this window's patterns
    InstallLabelList(nullptr);  // this window's patterns' labels
    ReleaseSectionWindowLink();
    // The command frame holds plain pointers to the project and the derived-member hooks, so it
    // goes before them.
    fSubMenu.reset();
    if (fProject) {
        fProject->Next = nullptr;
        fProject->Derived = nullptr;
    }
    ReleasePanel();
    fErrorCheck.reset();
    fKeisanResults.reset();
    InstallNewProjectDialogs(nullptr);
    // The core must not keep a pointer to the project layer, which is destroyed together with the
    // window's members.
    fCore->SetModelHooks(nullptr);
    if (gModalDialogs) {
        // The wrapped service is put back before the wrapper is deleted; the other way round the
        // program would be left with a pointer to a dead service.
        SetDialogService(&gModalDialogs->Inner());
        gModalDialogs.reset();
    }
}

// ---------------------------------------------------------------- menus and bars

void TPF900::BuildMenuBar() {
    // Builds the Qt menus as a mirror of the TMenuItem tree and notes the action of each item in
    // fActions, which SyncMenuBar later uses to carry states across. The function is held in a
    // variable because it calls itself for submenus, and its reference captures are valid because
    // it is used inside this method alone.
    std::function<void(QMenu*, TMenuItem&)> fill = [&](QMenu* Menu, TMenuItem& Parent) {
        for (int i = 0; i < Parent.Count(); ++i) {
            TMenuItem* item = Parent.Items(i);
            if (item->IsSeparator()) {
                fActions[item] = Menu->addSeparator();
            } else if (item->Count() > 0) {
                QMenu* sub = Menu->addMenu(ToQString(item->Caption));
                fActions[item] = sub->menuAction();
                fill(sub, *item);
            } else {
                QAction* a = Menu->addAction(ToQString(item->Caption));
                fActions[item] = a;
                // Picking an entry goes through the item's own Click and from there to the handler
                // given at loading, which posts the command to the core instead of running it on
                // the spot.
                connect(a, &QAction::triggered, this, [item] { item->Click(); });
            }
        }
    };
    // Top-level items become menus of the bar even when they have no children.
    for (int i = 0; i < MainMenu.Items.Count(); ++i) {
        TMenuItem* top = MainMenu.Items.Items(i);
        QMenu* m = menuBar()->addMenu(ToQString(top->Caption));
        fActions[top] = m->menuAction();
        fill(m, *top);
    }
    SyncMenuBar();
    // Menus run their own loops: commands picked there wait until they close.
    for (QMenu* m : menuBar()->findChildren<QMenu*>()) {
        // The search for menus is recursive, so an opened submenu adds its own begin and end.
        // Begin and end must therefore nest as a count, not act as a switch.
        connect(m, &QMenu::aboutToShow, this, [this] { fCore->BeginModal(); });
        m->setToolTipsVisible(true);
        connect(m, &QMenu::hovered, this, [this](QAction* A) {
            // Greyed entries are never triggered, so hovering is where the reason set by
            // SyncMenuBar reaches the user.
            if (!A->isEnabled() && !A->statusTip().isEmpty()) sbrMsg[1]->setText(A->statusTip());
        });
        // Ending the modal state waits for the next turn of the event loop. The menu starts to
        // hide before the picked entry's signal arrives, and the command should still be posted
        // while the count is up.
        connect(m, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { fCore->EndModal(); }); });
    }
}

// Fills the fixed lists of the bar before their signals are connected. A combo box selects its
// first entry when one is added, and a connected handler would then run without a project layer to
// report to.
QWidget* TPF900::BuildTopBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("pnlTop1"));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(4, 2, 4, 2);
    auto addLabel = [&](const QString& T) { h->addWidget(new QLabel(T, bar)); };
    btnFlrDn = new QPushButton(QStringLiteral("▼"), bar);
    btnFlrUp = new QPushButton(QStringLiteral("▲"), bar);
    btnFlrDn->setObjectName(QStringLiteral("btnFlrDn"));
    btnFlrUp->setObjectName(QStringLiteral("btnFlrUp"));
    btnFlrDn->setToolTip(QStringLiteral("下の階"));
    btnFlrUp->setToolTip(QStringLiteral("上の階"));
    // Both start disabled, and ApplyLevel enables them according to the level once a project is
    // open.
    for (QPushButton* b : {btnFlrDn, btnFlrUp}) {
        b->setFixedWidth(28);
        b->setEnabled(false);
    }
    cmbLayer = new QComboBox(bar);
    cmbLayer->setObjectName(QStringLiteral("cmbLayer"));
    cmbLayer->setMinimumWidth(90);
    cmbLayer->setEnabled(false);
    h->addWidget(btnFlrUp);
    h->addWidget(cmbLayer);
    h->addWidget(btnFlrDn);
    // The list runs from the top floor down: 上の階 moves up the list.
    auto moveFloor = [this](int Tag) {
        // A negative result means there is no entry in that direction, and the choice stays.
        // Otherwise setting the index fires the combo box's signal, so LayerChanged does the
        // actual work.
        const int i = FloorEntryAfterStep(cmbLayer->currentIndex(), cmbLayer->count(), Tag);
        if (i >= 0) cmbLayer->setCurrentIndex(i);
    };
    connect(btnFlrUp, &QPushButton::clicked, this, [moveFloor] { moveFloor(-1); });
    connect(btnFlrDn, &QPushButton::clicked, this, [moveFloor] { moveFloor(1); });
    connect(cmbLayer, &QComboBox::currentIndexChanged, this, [this] { LayerChanged(); });
    h->addSpacing(8);
    cmbName = new QComboBox(bar);
    cmbName->setObjectName(QStringLiteral("cmbName"));
    cmbName->setMinimumWidth(140);
    cmbName->setToolTip(QStringLiteral("作図パターン"));
    h->addWidget(cmbName);
    connect(cmbName, &QComboBox::currentIndexChanged, this, [this](int I) {
        // A combo box without a selection reports -1, which must not end up in gPatternNo as a
        // pattern index.
        if (I < 0) return;
        gPatternNo = I;
        PatternChanged();
    });
    // The patterns of the other pattern sets (許容応力度計算 and 壁量計算 can
    // be chosen from here): choosing one makes its set current.
    auto* btnOtherSets = new QToolButton(bar);
    btnOtherSets->setObjectName(QStringLiteral("AdvComboGrid"));
    btnOtherSets->setText(QStringLiteral("…"));
    btnOtherSets->setToolTip(QStringLiteral("他のパターンセットから選択"));
    btnOtherSets->setPopupMode(QToolButton::InstantPopup);
    auto* otherSets = new QMenu(btnOtherSets);
    btnOtherSets->setMenu(otherSets);
    // Filled afresh at each opening, because both the current set and the patterns of the other
    // sets can change in between.
    connect(otherSets, &QMenu::aboutToShow, this, [this, otherSets] {
        otherSets->clear();
        for (int32_t set : {1, 2}) {
            // The set in use is left out, as its patterns are already in cmbName. With set 1
            // current the menu holds set 2 alone.
            if (set == gPatternSetNo) continue;
            QMenu* sub = otherSets->addMenu(ToQString(cPatternSetNames[static_cast<size_t>(set)]));
            const TDrawPtnList& list = Patterns.Sets[static_cast<size_t>(set)];
            for (int i = 0; i < list.Count(); ++i) {
                TDrawPtnData d;
                list.GetPattern(i, d);
                // The set and the index are captured by value, since the loops are long over when
                // an entry is picked.
                connect(sub->addAction(ToQString(d.Name)), &QAction::triggered, this, [this, set, i] {
                    // The set is switched first and then copied into the working patterns, so that
                    // the index refers to the right list. FillPatternNames blocks the combo box's
                    // signals, hence the explicit PatternChanged at the end.
                    Patterns.SwitchPatternSet(set);
                    Patterns.ResetToSet();
                    gPatternNo = i;
                    FillPatternNames();
                    PatternChanged();
                });
            }
        }
    });
    h->addWidget(btnOtherSets);
    h->addSpacing(12);
    // 画面移動, 画面拡大, 画面縮小: at most one down; the paint box drags in
    // that mode until the button is released or the view is refitted.
    std::array<QToolButton*, 3> zoom{};
    const std::array<std::pair<const char16_t*, TQPZoomCmd>, 3> zoomKinds{
        {{u"画面移動", cQzMove}, {u"画面拡大", cQzZin1}, {u"画面縮小", cQzZout1}}};
    for (size_t i = 0; i < zoom.size(); ++i) {
        zoom[i] = new QToolButton(bar);
        zoom[i]->setText(QString::fromUtf16(zoomKinds[i].first));
        zoom[i]->setCheckable(true);
    }
    // A second loop on purpose: the handlers copy the array, so all three button pointers have to
    // be in it before the first handler is made.
    for (size_t i = 0; i < zoom.size(); ++i) {
        const TQPZoomCmd mode = zoomKinds[i].second;
        // Listens to clicked and not to toggled, because releasing the other two from code then
        // causes no further calls. A click on the button that is down arrives with Down false and
        // ends the drag mode.
        connect(zoom[i], &QToolButton::clicked, this, [this, zoom, i, mode](bool Down) {
            for (size_t k = 0; k < zoom.size(); ++k)
                if (k != i) zoom[k]->setChecked(false);
            pntBrd->SetDragMode(Down ? mode : cQzNone);
        });
        h->addWidget(zoom[i]);
    }
    // The drag mode and the buttons are reset together. Both view buttons below call it first, so
    // a refit never leaves a zoom button down.
    auto zoomOff = [this, zoom] {
        pntBrd->SetDragMode(cQzNone);
        for (QToolButton* b : zoom) b->setChecked(false);
    };
    auto* btnCenter = new QPushButton(QStringLiteral("全体表示"), bar);
    btnCenter->setObjectName(QStringLiteral("btnCenter"));
    connect(btnCenter, &QPushButton::clicked, this, [this, zoomOff] {
        zoomOff();
        FitPaper();
        RedrawPlan();
    });
    h->addWidget(btnCenter);
    auto* btnRecentre = new QPushButton(QStringLiteral("図面を中心に移動"), bar);
    connect(btnRecentre, &QPushButton::clicked, this, [this, zoomOff] {
        zoomOff();
        if (pntBrd->Width() < 10 || pntBrd->Height() < 10) return;
        // A true result means the sheet offsets are to be shown anew. Writing them into the edits
        // does not raise editingFinished, so the project has to be told by hand.
        if (fView.FitViewWindow(*pntBrd, Model(), true, PlanFrame().Range())) {
            edtOffX->setText(QString::number(gOffsetX));
            edtOffY->setText(QString::number(gOffsetY));
            fProject->ViewControlsChanged();
        }
        // Taken over whether or not the offsets moved, since fitting the view can change the scale
        // as well.
        fCore->SetFitScale(fView.FFitScale);
        RedrawPlan();
    });
    h->addWidget(btnRecentre);
    h->addSpacing(12);
    addLabel(QStringLiteral("グリッド分割"));
    cmbGridSet = new QComboBox(bar);
    // The index is one below the division it stands for: index 1 is a division of 2.
    for (int i = 1; i <= cGridDivisionMax; ++i) cmbGridSet->addItem(QString::number(i));
    h->addWidget(cmbGridSet);
    addLabel(QStringLiteral("オフセットX"));
    edtOffX = new QLineEdit(bar);
    edtOffX->setFixedWidth(50);
    h->addWidget(edtOffX);
    addLabel(QStringLiteral("Y"));
    edtOffY = new QLineEdit(bar);
    edtOffY->setFixedWidth(50);
    h->addWidget(edtOffY);
    addLabel(QStringLiteral("縮尺 1/"));
    cmbCutSize = new QComboBox(bar);
    // The list runs 1, 10 to 90 in tens, then 100 to 500, so index 5 is 1/50, the choice made at
    // the first show.
    cmbCutSize->addItem(QStringLiteral("1"));
    for (int i = 10; i <= 90; i += 10) cmbCutSize->addItem(QString::number(i));
    for (int v : {100, 150, 200, 300, 400, 500}) cmbCutSize->addItem(QString::number(v));
    h->addWidget(cmbCutSize);
    addLabel(QStringLiteral("用紙"));
    cmbPaper = new QComboBox(bar);
    for (const TPaperSize& p : cPaperTable) cmbPaper->addItem(ToQString(p.Name));
    h->addWidget(cmbPaper);
    h->addStretch(1);
    // The controls are read into the global view values first, as fitting and drawing work from
    // those; the project hears of the change last.
    auto apply = [this] {
        ApplyViewFromControls();
        FitPaper();
        RedrawPlan();
        fProject->ViewControlsChanged();
    };
    connect(cmbPaper, &QComboBox::currentIndexChanged, this, apply);
    connect(cmbCutSize, &QComboBox::currentIndexChanged, this, apply);
    connect(cmbGridSet, &QComboBox::currentIndexChanged, this, apply);
    // Applied on Enter or when the edit loses the focus, not at each typed character.
    connect(edtOffX, &QLineEdit::editingFinished, this, apply);
    connect(edtOffY, &QLineEdit::editingFinished, this, apply);
    return bar;
}

QWidget* TPF900::BuildCommandRow() {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("pnlTop2"));
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(3, 3, 3, 3);
    h->setSpacing(3);
    h->addWidget(BuildEtcButton());

    auto* pnlSnap = new QWidget(row);
    pnlSnap->setObjectName(QStringLiteral("pnlSnap"));
    auto* sh = new QHBoxLayout(pnlSnap);
    sh->setContentsMargins(0, 0, 0, 0);
    sh->setSpacing(1);
    for (int i = 0; i < 8; ++i) {
        auto* b = new QToolButton(pnlSnap);
        b->setObjectName(QStringLiteral("btnSnap_%1").arg(i + 1));
        b->setCheckable(true);
        b->setToolTip(ToQString(kSnapHints[i]));
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(30, 30);
        // After telling the core, all eight buttons are read back from it, since one snap may
        // switch or disable others. The sync blocks signals, so it does not lead back here.
        connect(b, &QToolButton::toggled, this, [this, i](bool Down) {
            fCore->SetSnapDown(i + 1, Down);
            SyncSnapButtons();
        });
        btnSnap[i] = b;
        sh->addWidget(b);
    }
    // Runs after the loop because it sets the icon of all eight buttons without testing for null.
    LoadSnapGlyphs();
    h->addWidget(pnlSnap);
    h->addSpacing(12);
    BuildDirectCommandButtons(row);
    h->addSpacing(12);
    btnUndo = new QToolButton(row);
    btnUndo->setObjectName(QStringLiteral("btnUndo"));
    btnUndo->setText(QStringLiteral("元に戻す"));
    btnUndo->setMinimumHeight(30);
    btnUndo->setEnabled(false);
    connect(btnUndo, &QToolButton::clicked, this, [this] { fProject->UndoClick(); });
    h->addWidget(btnUndo);
    btnRedo = new QToolButton(row);
    btnRedo->setObjectName(QStringLiteral("btnRedo"));
    btnRedo->setText(QStringLiteral("やり直し"));
    btnRedo->setMinimumHeight(30);
    btnRedo->setEnabled(false);
    connect(btnRedo, &QToolButton::clicked, this, [this] { fProject->RedoClick(); });
    h->addWidget(btnRedo);
    btnUpDate = new QToolButton(row);
    btnUpDate->setObjectName(QStringLiteral("btnUpDate"));
    btnUpDate->setText(QStringLiteral("更新"));
    btnUpDate->setMinimumHeight(30);
    connect(btnUpDate, &QToolButton::clicked, this, [this] {
        UpdateButtonClick(*fCore);
        RedrawPlan();
    });
    h->addWidget(btnUpDate);
    btnSectionWindow = new QToolButton(row);
    btnSectionWindow->setObjectName(QStringLiteral("btnSectionWindow"));
    btnSectionWindow->setText(QStringLiteral("立面図"));
    btnSectionWindow->setToolTip(QStringLiteral("断面図ウィンドウを表示"));
    btnSectionWindow->setMinimumHeight(30);
    h->addWidget(btnSectionWindow);
    btnPerspectiveWindow = new QToolButton(row);
    btnPerspectiveWindow->setObjectName(QStringLiteral("btnPerspectiveWindow"));
    btnPerspectiveWindow->setText(QStringLiteral("投影図"));
    btnPerspectiveWindow->setToolTip(QStringLiteral("投影図ウィンドウを表示"));
    btnPerspectiveWindow->setMinimumHeight(30);
    h->addWidget(btnPerspectiveWindow);
    btnInfo = new QToolButton(row);
    btnInfo->setObjectName(QStringLiteral("btnInfo"));
    btnInfo->setText(QStringLiteral("情報"));
    btnInfo->setCheckable(true);
    btnInfo->setMinimumHeight(30);
    connect(btnInfo, &QToolButton::clicked, this, [this] {
        // The information command is an optional hook, so an unset one gives the usual notice
        // instead of a call to an empty function.
        if (fSubMenu && fSubMenu->Dialogs.Information)
            fSubMenu->Dialogs.Information();
        else
            MessageDlg(cCommandNotAvailableMessage, mtInformation, {mbOK});
        // The button is checkable but does not act as a switch, so it comes up again after the
        // click.
        btnInfo->setChecked(false);
    });
    h->addWidget(btnInfo);
    h->addStretch(1);
    return row;
}

QWidget* TPF900::BuildEtcButton() {
    btnEtcMenu = new QToolButton(this);
    btnEtcMenu->setObjectName(QStringLiteral("btnEtcMenu"));
    btnEtcMenu->setText(ToQString(TPlanEditorCore::cEtcMenuCaption));
    btnEtcMenu->setMinimumHeight(30);
    popEtcMenu = new QMenu(this);
    for (const TEtcMenuRow& r : kEtcMenu) {
        if (std::string(r.Caption) == "-") {
            popEtcMenu->addSeparator();
            continue;
        }
        QAction* a = popEtcMenu->addAction(ToQString(r.Caption));
        a->setVisible(!r.Hidden);
        int tag = r.Tag;
        connect(a, &QAction::triggered, this, [this, tag] { fCore->SuspendAndStart(tag); });
    }
    connect(btnEtcMenu, &QToolButton::pressed, this, [this] {
        // One button, two roles: while an Etc command runs, pressing it goes back to the suspended
        // command, and otherwise it opens the popup.
        if (fCore->EtcCommandRunning()) {
            fCore->ResumeSuspended();
            return;
        }
        // The popup runs its own event loop, and a picked row is handled inside it, so posted
        // commands wait until the menu is gone.
        TModalScope modal(*fCore);
        popEtcMenu->exec(btnEtcMenu->mapToGlobal(QPoint(0, btnEtcMenu->height())));
        // The popup swallows the mouse release, so without this the button would stay drawn as
        // pressed.
        btnEtcMenu->setDown(false);
    });
    return btnEtcMenu;
}

void TPF900::BuildDirectCommandButtons(QWidget* Row) {
    // The caller's row must already have a QHBoxLayout; the cast is not checked.
    auto* h = static_cast<QHBoxLayout*>(Row->layout());
    const std::vector<TOpeType> carried = DirectCommandsOfMenu(MainMenu.Items);
    for (const TDirectCommand& d : DirectCommands()) {
        // A button is made only for a command the loaded menu contains, so a menu file without a
        // command drops its button too.
        if (std::find(carried.begin(), carried.end(), d.Op) == carried.end()) continue;
        auto* b = new QToolButton(Row);
        b->setToolTip(ToQString(d.Hint));
        QIcon icon = GlyphOf(d.Bitmap);
        // Without a bitmap the hint serves as the caption, so the button is never blank.
        if (icon.isNull()) b->setText(ToQString(d.Hint));
        else b->setIcon(icon);
        b->setMinimumHeight(30);
        TOpeType op = d.Op;
        connect(b, &QToolButton::clicked, this, [this, op] {
            // A running Etc command is ended by going back to the suspended one before the new
            // command is posted.
            if (fCore->EtcCommandRunning()) fCore->ResumeSuspended();
            TMenuItem item;
            item.Tag = op;
            fCore->PostMenuCommand(&item);
        });
        DirectCommandButtons.push_back(b);
        // SetCommandState finds the buttons through these pairs of operation and button.
        fDirectOps.emplace_back(op, b);
        h->addWidget(b);
    }
}

void TPF900::LoadSnapGlyphs() {
    for (int i = 0; i < 8; ++i) {
        QIcon icon = GlyphOf(kSnapFiles[i]);
        if (!icon.isNull()) btnSnap[i]->setIcon(icon);
    }
}

void TPF900::SyncSnapButtons() {
    for (int i = 0; i < 8; ++i) {
        QToolButton* b = btnSnap[i];
        if (!b) continue;
        // Without the blocker setChecked would raise toggled, which calls SetSnapDown and then
        // this method again.
        QSignalBlocker block(b);
        b->setChecked(fCore->SnapDown(i + 1));
        b->setEnabled(fCore->SnapEnabled(i + 1));
    }
}

// Copies the state of the TMenuItem tree to the Qt actions and the button panel. Code that changes
// an item's Visible or Enabled must end up here, since the Qt side does not look at the items
// itself.
void TPF900::SyncMenuBar() {
    fMenuBarStale = false;
    ++fMenuBarSyncs;
    for (auto& [item, action] : fActions) {
        action->setVisible(item->Visible);
        action->setEnabled(item->Enabled);
        // A greyed entry keeps its place and says why on the status line.
        auto reason = fUnavailableReasons.find(static_cast<TOpeType>(item->Tag));
        // The reason appears only while the entry is disabled and has a tag; in other cases both
        // tips fall back, so an old reason does not linger after the command becomes available.
        const QString why = !item->Enabled && item->Tag != 0 && reason != fUnavailableReasons.end()
                                ? ToQString(reason->second)
                                : QString();
        action->setStatusTip(why);
        action->setToolTip(why.isEmpty() ? action->text() : why);
    }
    // The panel shows the entries' states too, not only when it changes level.
    if (btnPanel) {
        btnPanel->Panel.UpdateEnabled();
        // Calls the wrapped handler from the constructor, so slots that became empty or filled are
        // hidden or shown as well.
        if (btnPanel->Panel.OnButtonsChanged) btnPanel->Panel.OnButtonsChanged(&btnPanel->Panel);
    }
}

// An empty text removes the reason. The menu does not change here; the new text appears with the
// next SyncMenuBar.
void TPF900::SetUnavailableReason(TOpeType Op, const std::string& Reason) {
    if (Reason.empty()) fUnavailableReasons.erase(Op);
    else fUnavailableReasons[Op] = Reason;
}

void TPF900::SetCommandState(int Mode, TOpeType Op, bool Value) {
    // ApplyCommandState changes the menu items and returns the operations whose direct buttons
    // have to follow, so Value is applied to those buttons here. Commands without a button match
    // nothing.
    for (TOpeType buttonOp : ApplyCommandState(MainMenu.Items, Mode, Op, Value))
        for (auto& [op, b] : fDirectOps)
            if (op == buttonOp) b->setEnabled(Value);
    // Within a batch the costly sync of the whole menu is just noted as due. The direct buttons
    // above change at once in either case.
    if (fCommandStateBatch > 0) fMenuBarStale = true;
    else SyncMenuBar();
}

void TPF900::BeginCommandStates() { ++fCommandStateBatch; }

void TPF900::EndCommandStates() {
    // Batches nest, and the sync runs when the outermost one ends and something has changed.
    // Begin, Begin, ten changes, End, End gives one sync instead of ten. An End without a Begin is
    // ignored, so the count does not go below zero.
    if (fCommandStateBatch > 0 && --fCommandStateBatch == 0 && fMenuBarStale) SyncMenuBar();
}

void TPF900::ApplyStartupCommandStates() {
    TProcessEnv env;
    env.Load(gMastDir + "/");
    BeginCommandStates();
    // The states come as a list in which later entries may act on the same command, so the order
    // of the list is kept.
    for (const TCommandState& c : StartupCommandStates(env)) SetCommandState(c.Mode, c.Op, c.Value);
    EndCommandStates();
}

// ---------------------------------------------------------------- view

void TPF900::ApplyViewFromControls() {
    // Passes the texts as they were typed and gets back a description of what was wrong, empty
    // when all was accepted. The core then receives the global values as they stand, whether or
    // not there was a problem.
    const std::string problem =
        TakeViewFromControls(cmbPaper->currentIndex(), FromQString(cmbCutSize->currentText()),
                             FromQString(cmbGridSet->currentText()), edtOffX ? FromQString(edtOffX->text()) : "",
                             edtOffY ? FromQString(edtOffY->text()) : "");
    fCore->SetGridDivision(gGridDiv);
    fCore->SetScaleDenominator(gScale);
    if (!problem.empty()) sbrPos[0]->setText(ToQString(problem));
}

void TPF900::FitPaper() {
    // A paint box that has not been laid out yet can be a few pixels wide, and fitting to that
    // would give a meaningless scale. The old fit is kept.
    if (pntBrd->Width() < 10 || pntBrd->Height() < 10) return;
    fView.FitViewWindow(*pntBrd, Model(), false);
    fCore->SetFitScale(fView.FFitScale);
}

void TPF900::GetCurrentPatternData(TDrawPtnData& Data) const { Patterns.Working.GetPattern(gPatternNo, Data); }

void TPF900::DrawEmptyPlan() {
    // Held while the project is loaded for the first time; showEvent sets the lock to 0 and then
    // paints once.
    if (fRedrawLock > 0) return;
    // The plan itself: the drawing passes installed for the model.
    TDrawParam p;
    fCore->GetDrawParams(p);
    // The core's parameters are taken as a base, then the scale and the pattern are overwritten
    // with the global ones in force now.
    p.Scale = gScale;
    Patterns.Working.GetPattern(gPatternNo, p.PtnData);
    // Moved member texts are kept per pattern by its index.
    gCurrentPatternSlot = gPatternNo;
    // Renewed on each paint because the texts include the current time and the chosen floor and
    // pattern names.
    ApplyFrameTexts();
    // This runs inside a paint event, and Qt does not support exceptions leaving an event handler.
    // The message goes to the status line, since a box here could cause another paint.
    try {
        DrawPlanView(*fCanvas, *pntBrd, Model(), p);
    } catch (const Exception& E) {
        sbrPos[0]->setText(ToQString(E.Message()));
    }
}

void TPF900::ShowPointerPosition(int32_t X, int32_t Y) {
    // Rounds to the nearest whole world unit, halves upward, also below zero: -2.5 becomes -2. The
    // display then divides by 100, so 123456.7 is rounded to 123457 and shown as 1234.57.
    double wx = std::floor(pntBrd->PixelToWorldX(X) + 0.5), wy = std::floor(pntBrd->PixelToWorldY(Y) + 0.5);
    if (gRunParam && gRunParam->XYPos) {
        sbrPos[1]->setText(QString::asprintf("X:%10.2f", wx / 100));
        sbrPos[2]->setText(QString::asprintf("Y:%10.2f", wy / 100));
    } else {
        // The offsets from the nearest grid lines come with the grid lines of
        // the open project; without one there is no line to measure from.
        sbrPos[1]->clear();
        sbrPos[2]->clear();
    }
}

// ---------------------------------------------------------------- TEditorView

void TPF900::StatusTextChanged(int Panel, const std::string& Text) { sbrMsg[Panel]->setText(ToQString(Text)); }

void TPF900::RedrawPlan() {
    if (fRedrawLock > 0) return;
    // Repaint draws before it returns, unlike update, so the core is told of the repaint when the
    // new picture is really there.
    pntBrd->Repaint();
    fCore->PlanRepainted();
}

void TPF900::PopupCandidates(const std::vector<TCandidate>& Entries) {
    QMenu menu(this);
    for (const TCandidate& c : Entries) {
        const TCandidateEntry e = CandidateEntryOf(c);
        QAction* a = menu.addAction(ToQString(e.Caption));
        a->setCheckable(true);
        a->setChecked(e.Checked);
        a->setEnabled(e.Enabled);
        const std::string hint = e.Hint;
        const int32_t number = c.Number;
        // The number and the hint are copied into the handler, as the entry they come from lasts
        // for a single turn of the loop.
        connect(a, &QAction::triggered, this, [this, number, hint] { fCore->PickCandidate(number, hint); });
    }
    // Declared after the entries are built and kept until the menu has closed, so a pick made
    // inside exec still falls within the modal scope.
    TModalScope modal(*fCore);
    menu.exec(QCursor::pos());
}

void TPF900::ContinuousStateChanged() {
    // Without the blocker the box would report the core's own state back to the core.
    QSignalBlocker block(chkEnter);
    chkEnter->setChecked(fCore->ContinuousChecked());
    chkEnter->setEnabled(fCore->ContinuousEnabled());
}

void TPF900::EtcMenuStateChanged() {
    bool running = fCore->EtcCommandRunning();
    btnEtcMenu->setText(ToQString(fCore->EtcMenuCaption()));
    btnEtcMenu->setStyleSheet(running ? QStringLiteral("color: red;") : QString());
    // With an Etc command running, the panel and the menu bar are locked. The Etc button and the
    // direct buttons stay usable, and both lead back to the suspended command.
    btnPanel->setEnabled(!running);
    menuBar()->setEnabled(!running);
}

void TPF900::CursorChanged(int32_t Cursor) {
    pntBrd->setCursor(Cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TPF900::FocusConfirm() {
    if (btnEnter) btnEnter->setFocus();
}

void TPF900::ScheduleDrain() {
    // However many events are posted before the timer fires, a single drain is queued for them.
    if (fDrainQueued) return;
    fDrainQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before draining, so that a command posted during the drain can queue the next
        // one; cleared afterwards, that event would be left waiting.
        fDrainQueued = false;
        fCore->DrainPosted();
    });
}

// ---------------------------------------------------------------- form events

void TPF900::showEvent(QShowEvent* Event) {
    QMainWindow::showEvent(Event);
    // Qt sends this event again when a hidden window reappears, but the start-up below must run
    // once.
    if (fShownOnce) return;
    fShownOnce = true;
    // The values below are the defaults used until a project supplies its own. The combo boxes run
    // the full apply when they change, but text set in the edits does not, so the view is read
    // once more afterwards.
    cmbPaper->setCurrentIndex(6);
    cmbCutSize->setCurrentIndex(5);
    cmbGridSet->setCurrentIndex(1);
    edtOffX->setText(QStringLiteral("10"));
    edtOffY->setText(QStringLiteral("10"));
    ApplyViewFromControls();
    // The parameter panel is made before the project is loaded, because ProjectLoaded hands the
    // project's defaults to it.
    CreatePanel();
    // The project of gDataDir, or the empty plan when none is open.
    fProject->LoadProjectIntoEditor();
    // The roof panel comes after the load, as its constructor takes the module of the open
    // project.
    CreateRoofPanel();
    fCore->OperationStart(false);
    fRedrawLock = 0;
    FitPaper();
    RedrawPlan();
}

void TPF900::closeEvent(QCloseEvent* Event) {
    // A refusal here leaves the window fully working, because nothing has been released yet.
    if (!fProject->CloseQuery()) {
        Event->ignore();
        return;
    }
    fCore->CloseWindow();
    AskFeedbackOnce();
    // The destructor calls this again, which does no harm because released panels are null by
    // then.
    ReleasePanel();
    Event->accept();
}

// ---------------------------------------------------------------- parameter panel

namespace {

// Posted editor events wait while the panel's modal loop runs.
class TCoreModalGate : public TPanelModalGate {
public:
    explicit TCoreModalGate(TPlanEditorCore& Core) : fCore(Core) {}
    void BeginModal() override { fCore.BeginModal(); }
    void EndModal() override { fCore.EndModal(); }

private:
    TPlanEditorCore& fCore;
};

}  // namespace

void TPF900::CreatePanel() {
    if (gPF301Exists) return;
    fPanel = std::make_unique<TPF301>();
    PF301 = fPanel.get();
    fPanelWindow = std::make_unique<TPanelWindow>(*fPanel, this);
    // This gate also serves the roof panel, so CreatePanel has to run before CreateRoofPanel and
    // the gate must outlive both panels.
    fPanelGate = std::make_unique<TCoreModalGate>(*fCore);
    fPanel->SetModalGate(fPanelGate.get());
    fPanel->PostCommandEvent = [this](uint8_t Event) { fCore->PostCommandEvent(Event); };
    fCore->SetPanel(fPanel.get());
    if (PanelCreated) PanelCreated(*fPanel, *fPanelWindow);
}

void TPF900::CreateRoofPanel() {
    if (gTF301Exists) return;
    // A project without a module, or no project at all, gives 0 here, and 91000 takes its place.
    // PanelProjectDefaults applies the same rule.
    fRoofPanel = std::make_unique<TTF301>(OpenBuildInfo().Module > 0 ? OpenBuildInfo().Module : 91000);
    TF301 = fRoofPanel.get();
    fRoofPanelWindow = std::make_unique<TPanelWindow>(*fRoofPanel, this);
    fRoofPanel->SetModalGate(fPanelGate.get());
    fCore->SetRoofPanel(fRoofPanel.get());
    if (RoofPanelCreated) RoofPanelCreated(*fRoofPanel, *fRoofPanelWindow);
}

void TPF900::ReleasePanel() {
    // The roof panel goes first because it uses the gate owned by the other one. For each panel
    // the core and the view are detached, then the window that refers to the panel is destroyed,
    // then the panel.
    if (fRoofPanel) {
        fCore->SetRoofPanel(nullptr);
        fRoofPanel->SetView(nullptr);
        fRoofPanelWindow.reset();
        fRoofPanel.reset();
    }
    if (!gPF301Exists || !fPanel) return;
    fCore->SetPanel(nullptr);
    fPanel->SetView(nullptr);
    fPanelWindow.reset();
    fPanel.reset();
    fPanelGate.reset();
}

void TPF900::PanelStoreyCount() {
    if (!gPF301Exists || !fPanel) return;
    // At least one storey is passed, also when no project is open and the count is 0.
    fPanel->SetStoreyCount(OpenBuildInfo().FloorCount > 0 ? OpenBuildInfo().FloorCount : 1);
}

void TPF900::PanelProjectDefaults() {
    if (!gPF301Exists || !fPanel) return;
    PanelStoreyCount();
    // Storey count, module and environment file are set before LoadProjectDefaults, which runs on
    // a panel prepared for this project.
    fPanel->SetModule(OpenBuildInfo().Module > 0 ? OpenBuildInfo().Module : 91000);
    fPanel->SetEnvironmentPath(ProjectEnvironmentFile());
    fPanel->LoadProjectDefaults();
    // The roof defaults too, once the roof panel exists.
    if (gTF301Exists && fRoofPanel) {
        fRoofPanel->SetModule(OpenBuildInfo().Module > 0 ? OpenBuildInfo().Module : 91000);
        fRoofPanel->LoadRoofEnv();
    }
}

void TPF900::CommandEnded() {
    if (gPF301Exists && fPanel) fPanel->SetPinned(false);
    if (gTF301Exists && fRoofPanel) fRoofPanel->SetPinned(false);
}

void TPF900::SheetOffsetChanged() {
    // Setting the texts does not raise editingFinished, so the usual apply is bypassed and the
    // project is told directly that its view values changed.
    edtOffX->setText(QString::number(gOffsetX));
    edtOffY->setText(QString::number(gOffsetY));
    fProject->ViewControlsChanged();
}

void TPF900::PanelMastersChanged() {
    if (gPF301Exists && fPanel) fPanel->ReloadMasters();
    if (fRoofPanel) fRoofPanel->ClearRoofMaterialLists();
}

void TPF900::changeEvent(QEvent* Event) {
    // A key still held from another window must not count as a command here.
    if (Event->type() == QEvent::ActivationChange && isActiveWindow()) gKeyGuard.Save(this);
    QMainWindow::changeEvent(Event);
}

bool TPF900::KeyReleased(const void* Control, uint16_t Key) {
    // False means the press was not recorded for this control, for instance because the key went
    // down in another window. The release is then left to the normal handling.
    if (!gKeyGuard.Pop(Control, Key)) return false;
    if (Key == VK_ESCAPE) fCore->EscapeKey();
    else if (Key == VK_DELETE) fCore->DeleteKey();
    return true;
}

void TPF900::keyPressEvent(QKeyEvent* Event) {
    // A held key sends repeated presses; leaving those out makes one hold count as one command.
    if (!Event->isAutoRepeat()) {
        uint16_t key = Event->key() == Qt::Key_Escape ? VK_ESCAPE : Event->key() == Qt::Key_Delete ? VK_DELETE : 0;
        if (key) gKeyGuard.Push(this, key);
    }
    QMainWindow::keyPressEvent(Event);
}

void TPF900::keyReleaseEvent(QKeyEvent* Event) {
    if (!Event->isAutoRepeat()) {
        uint16_t key = Event->key() == Qt::Key_Escape ? VK_ESCAPE : Event->key() == Qt::Key_Delete ? VK_DELETE : 0;
        // A release that ran a command stops here and is not passed on to the base class.
        if (key && KeyReleased(this, key)) return;
    }
    QMainWindow::keyReleaseEvent(Event);
}

// ---------------------------------------------------------------- TEditorProjectView

void TPF900::EnableProjectControls(bool Enabled) {
    // Null entries are skipped, so the call is valid while some of the controls have not been
    // made.
    for (QWidget* w : std::initializer_list<QWidget*>{cmbLayer, cmbName, cmbPaper, cmbCutSize, cmbGridSet, edtOffX,
                                                      edtOffY, btnEtcMenu})
        if (w) w->setEnabled(Enabled);
}

void TPF900::RefreshItemCounts() {
    // The grid is built after the project layer, which refreshes early.
    if (grdList) grdList->RefreshCells();
}

void TPF900::FillLayerCombo(const std::vector<std::string>& Names) {
    LayerNames = Names;
    // Signals stay blocked while the list is rebuilt, so LayerChanged does not run for half-filled
    // states. The caller has to call ApplyLevel itself.
    QSignalBlocker block(cmbLayer);
    cmbLayer->clear();
    for (const std::string& n : Names) cmbLayer->addItem(ToQString(n));
    cmbLayer->setMaxVisibleItems(std::max<int>(1, static_cast<int>(Names.size())));
    // The last line is current.
    cmbLayer->setCurrentIndex(static_cast<int>(Names.size()) - 1);
    // gCurLevelIndex counts from 1 and the combo box from 0: four names give index 3 and level 4.
    // An empty list gives -1 and 0, which ApplyLevel reads as no level.
    gCurLevelIndex = static_cast<int32_t>(Names.size());
}

void TPF900::RefreshLayerChoice() {
    const BuildingModel& m = Model();
    std::vector<std::string> names;
    for (int32_t i = 1; i <= m.Grids.Count(); ++i) names.push_back(m.Grids[i].Name.str());
    int keep = cmbLayer ? cmbLayer->currentIndex() : -1;
    // The level shown stays shown: a storey count changed moves its line.
    const uint8_t shown = fCore->CurrentFloor();
    // The two range tests come first because keep + 1 is used as an index into Grids. When the row
    // no longer shows the same floor, the first storey level with that floor is taken; if there is
    // none, keep stays as it was.
    if (keep < 0 || keep >= m.Grids.Count() || m.Grids[keep + 1].Floor != shown)
        for (int32_t i = 1; i <= m.Grids.Count(); ++i)
            if (m.Grids[i].Kind == kLevelKindStorey && m.Grids[i].Floor == shown) {
                keep = i - 1;
                break;
            }
    FillLayerCombo(names);
    // The panel's storey rows list the storeys the levels now hold.
    PanelStoreyCount();
    // FillLayerCombo has selected the last line, so the kept row is put back, again without
    // signals. A row outside the new list leaves the last line current.
    if (keep >= 0 && keep < static_cast<int>(names.size())) {
        QSignalBlocker block(cmbLayer);
        cmbLayer->setCurrentIndex(keep);
        gCurLevelIndex = keep + 1;
    }
    ApplyLevel(false);
    if (grdList) grdList->RefreshCells();
    RedrawPlan();
}

void TPF900::ApplyLevel(bool Force) {
    BuildingModel& m = Model();
    uint8_t level = 0;
    // An index outside the grid list leaves the level at 0.
    if (gCurLevelIndex >= 1 && gCurLevelIndex <= m.Grids.Count()) level = m.Grids[gCurLevelIndex].Floor;
    // Putting the core on floor 0 first makes the following call a real change, even when the
    // floor number is the same as before, as it may be after another project was opened.
    if (Force) fCore->FloorChanged(0);
    const TCaptionSource c = ProjectCaptionSource(GetProductName(), GetVersionText());
    const TLevelControls out = SetLevelAndCaption(*fCore, m, level, true, gPatternNo, c);
    if (sbrPos[0]) sbrPos[0]->setText(ToQString(out.FloorText));
    btnFlrUp->setEnabled(out.UpEnabled && c.ProjectOpen);
    btnFlrDn->setEnabled(out.DownEnabled && c.ProjectOpen);
    setWindowTitle(ToQString(out.Caption));
}

void TPF900::LayerChanged() {
    // The level must be in place before the steps below, since command states, counts, the plan
    // and the restarted operation all depend on it.
    gCurLevelIndex = cmbLayer->currentIndex() + 1;
    ApplyLevel(false);
    fProject->RefreshCommandStates();
    grdList->RefreshCells();
    RedrawPlan();
    fCore->OperationRestart();
    if (fCore->UsesMemberLineList(fCore->CurrentOperation())) {
        // The list belongs to one floor, so it is cleared and built anew for the floor now shown,
        // provided the current command works with it.
        ClearMemberLineList();
        BuildMemberLineList(Model(), 0, fCore->CurrentFloor());
    }
}

void TPF900::FillPatternNames() {
    QSignalBlocker block(cmbName);
    cmbName->clear();
    for (int i = 0; i < Patterns.Working.Count(); ++i) {
        TDrawPtnData d;
        Patterns.Working.GetPattern(i, d);
        cmbName->addItem(ToQString(d.Name));
    }
    // An index outside the list selects the first name but does not correct gPatternNo;
    // ReloadPatterns does that before it calls here.
    cmbName->setCurrentIndex(gPatternNo >= 0 && gPatternNo < cmbName->count() ? gPatternNo : 0);
}

void TPF900::PatternChanged() {
    grdList->RebuildRows();
    // The axis lines depend on the pattern, so they are rebuilt before the plan is drawn.
    RebuildLevelAxisLines(Model(), fCore->CurrentFloor(), gPatternNo);
    RedrawPlan();
}

void TPF900::ReloadPatterns() {
    // If the reload fails, the message is shown and the steps below still run on the patterns as
    // they then stand. The plan is not redrawn here; callers do that where it is needed.
    try {
        Patterns.Reload(gMastDir, 1);
    } catch (const Exception& E) {
        MessageDlg(E.Message(), mtError, {mbOK});
    }
    if (gPatternNo < 0 || gPatternNo >= Patterns.Working.Count()) gPatternNo = 0;
    FillPatternNames();
    grdList->RebuildRows();
    // The elevation and perspective windows read the same pattern files.
    ReloadSectionPatterns();
    ReloadPerspectivePatterns();
}

void TPF900::ApplyFrameTexts() {
    TPlanFrame& frame = PlanFrame();
    if (frame.Empty()) return;
    frame.SetTexts(BuildFrameTexts(ProjectFrameTextSource(Model(), FromQString(cmbLayer->currentText()),
                                                          FromQString(cmbName->currentText()), Now())));
}

void TPF900::ShowViewControls(const TViewControls& Values) {
    // The combo boxes are blocked because each change would otherwise apply a mixture of old and
    // new values. The values are just shown here, and ApplyViewFromControls has to follow for them
    // to take effect.
    QSignalBlocker b1(cmbPaper), b2(cmbCutSize), b3(cmbGridSet);
    if (Values.Paper >= 0 && Values.Paper < cmbPaper->count()) cmbPaper->setCurrentIndex(Values.Paper);
    // A text that is not in the list is ignored, and the old choice remains.
    int cut = cmbCutSize->findText(ToQString(Values.CutSize));
    if (cut >= 0) cmbCutSize->setCurrentIndex(cut);
    int grid = cmbGridSet->findText(ToQString(Values.Grid));
    if (grid >= 0) cmbGridSet->setCurrentIndex(grid);
    edtOffX->setText(ToQString(Values.OffsetX));
    edtOffY->setText(ToQString(Values.OffsetY));
}

TPF900::TViewControls TPF900::ViewControls() const {
    TViewControls v;
    v.Paper = cmbPaper->currentIndex();
    v.CutSize = FromQString(cmbCutSize->currentText());
    v.Grid = FromQString(cmbGridSet->currentText());
    v.OffsetX = FromQString(edtOffX->text());
    v.OffsetY = FromQString(edtOffY->text());
    return v;
}

void TPF900::SetUndoButtons(bool CanUndo, bool CanRedo) {
    if (btnUndo) btnUndo->setEnabled(CanUndo);
    if (btnRedo) btnRedo->setEnabled(CanRedo);
}

void TPF900::ShowFirstMenuLevel() {
    // Without a loaded menu there is no level to show, and the panel is left alone.
    if (btnPanel && MainMenu.Items.Count() > 0) btnPanel->Panel.ShowLevel(&MainMenu.Items);
}

void TPF900::ProjectChanged() {
    const TCaptionSource c = ProjectCaptionSource(GetProductName(), GetVersionText());
    setWindowTitle(ToQString(PlanCaption(c.Title, c.Version, c.ProjectOpen, c.ProjectName, c.HouseCode, nullptr)));
    // Title, section window, frame and pattern set come first and the level follows, so that the
    // rows and the plan are built from the new project's data.
    SectionWindowProjectChanged();
    // The project's drawing frame; a file that cannot be read leaves none.
    if (PlanFrame().FileName() != fProject->FrameFileName || fProject->FrameFileName.empty()) {
        try {
            if (fProject->FrameFileName.empty()) PlanFrame().Unload();
            else PlanFrame().Load(fProject->FrameFileName);
        } catch (const Exception& E) {
            MessageDlg(E.Message(), mtError, {mbOK});
        }
    }
    // The pattern set follows the project's calculation kind.
    if (fProject->ProjectOpen()) {
        // Sets are switched only when the kind of calculation asks for another one, since
        // resetting to the set replaces the working patterns.
        const int32_t set = PatternSetOfCalcKind(fCore->Building().CalcKind);
        if (set != gPatternSetNo) {
            Patterns.SwitchPatternSet(set);
            Patterns.ResetToSet();
            FillPatternNames();
        }
    }
    // Forced because the new project may be on the same floor number as the old one.
    ApplyLevel(true);
    grdList->RebuildRows();
    // Before the first show the paint box has no real size, and showEvent fits and draws by itself
    // after loading.
    if (!fShownOnce) return;
    ApplyViewFromControls();
    FitPaper();
    RedrawPlan();
}

bool TPF900::ChooseProject(const std::function<void()>& CloseProject) {
    TPF100 list(this, CloseProject);
    list.setWindowTitle(QStringLiteral("工事データ選択"));
    TModalScope modal(*fCore);
    // Accepting the dialog is not enough: a project counts as chosen only when a data folder is
    // set as well.
    return list.exec() == QDialog::Accepted && !gDataDir.empty();
}

bool TPF900::AskSaveAsName(std::string& Name, std::string& HouseCode) {
    TPF107 dlg(this);
    TModalScope modal(*fCore);
    return dlg.Execute(2, Name, HouseCode) == 1;
}

void TPF900::CloseWindow() {
    // Put off to the event loop, so that the command asking for it has returned before the window
    // starts to close.
    QTimer::singleShot(0, this, [this] { close(); });
}

// ---------------------------------------------------------------- location

void TPF900::ProjectLoaded() {
    if (fErrorCheck) fErrorCheck->ProjectLoaded();
    if (fKeisanResults) fKeisanResults->ProjectLoaded();
    PanelProjectDefaults();
}

void TPF900::HandCalcResults(TKeisanMain& Results, TList_KeisanWarning& Warnings) {
    fCore->SetResults(&Results);
    fCore->SetWarnings(&Warnings);
    // Both pointers are set in the core before the result windows are bound, as those take their
    // data from the core.
    if (fKeisanResults) fKeisanResults->BindCoreResults();
}

bool TPF900::SelectStorey(uint8_t Floor) {
    const BuildingModel& m = Model();
    for (int32_t i = 1; i <= m.Grids.Count(); ++i)
        if (m.Grids[i].Floor == Floor) {
            if (cmbLayer && i - 1 < cmbLayer->count() && cmbLayer->currentIndex() != i - 1)
                cmbLayer->setCurrentIndex(i - 1);
            return true;
        }
    return false;
}

void TPF900::ShowLocation(const TLocatePlan& Plan, bool ShiftHeld) {
    if (!Plan.Locate || pntBrd->Width() < 10 || pntBrd->Height() < 10) return;
    double w = Plan.ViewW, h = Plan.ViewH, win[4];
    // Adjusts the width and height in place to the shape of the paint box before the window is
    // laid around the centre.
    FitLocateView(w, h, pntBrd->Width(), pntBrd->Height());
    LocateWindow(Plan.Centre, w, h, win);
    pntBrd->ZoomToWorldRect(true, win[0], win[1], win[2], win[3]);
    // The plan is painted at the new zoom first, because the marks are combined with the pixels
    // already there.
    RedrawPlan();
    // XOR over the white plan gives pure red; drawing twice erases.
    auto draw = [this, Plan] {
        TExCanvas& c = *fCanvas;
        TPen* pen = c.GetPen();
        // The pen gets red XOR white, FFFF00. On white, FFFFFF, this gives 0000FF, which is red in
        // TColor's order, and applied again it gives FFFFFF, so the white is back.
        pen->SetColor(static_cast<TColor>(0x000000FF ^ clWhite));
        pen->SetWidth(3);
        pen->SetStyle(psSolid);
        pen->SetMode(pmXor);
        for (const TSegment2D& s : Plan.Segments) c.Line(s.P1.X, s.P1.Y, s.P2.X, s.P2.Y);
        // The arms grow with the box's scale: at a scale of 5 a cross reaches 100 world units from
        // its point in each direction.
        const double d = 20 * pntBrd->Scale();
        for (const TPoint2D& p : Plan.Crosses) {
            c.Line(p.X - d, p.Y - d, p.X + d, p.Y + d);
            c.Line(p.X - d, p.Y + d, p.X + d, p.Y - d);
        }
        // The pen belongs to the shared canvas, so later drawing would come out inverted if the
        // mode were left at XOR.
        pen->SetMode(pmCopy);
        pntBrd->update();
    };
    auto steps = std::make_shared<std::vector<TFlashStep>>(FlashSchedule(ShiftHeld));
    // Each pending timer holds the chain; the last step lets it go.
    auto next = std::make_shared<std::function<void(size_t)>>();
    // The function refers to itself weakly. A strong reference would form a ring that is never
    // freed, whereas now the pending timer alone keeps it alive between two steps.
    std::weak_ptr<std::function<void(size_t)>> weak = next;
    *next = [this, steps, weak, draw](size_t i) {
        auto self = weak.lock();
        if (!self || i >= steps->size()) return;
        if ((*steps)[i].Draw) draw();
        // Step i waits its own time before step i + 1 runs. The timer is tied to the window, so
        // the flashing stops if the window is destroyed, and an empty schedule ends at once above.
        if (i + 1 < steps->size()) QTimer::singleShot((*steps)[i].WaitMs, this, [self, i] { (*self)(i + 1); });
    };
    (*next)(0);
}

// ---------------------------------------------------------------- button panel for the menu frame

TMenuItem* TPF900::FindMenuEntry(TOpeType Op) {
    // Searches depth first and returns the first leaf with the tag. Items with children are
    // searched but never returned themselves, and null means the menu does not contain the
    // operation.
    std::function<TMenuItem*(TMenuItem&)> find = [&](TMenuItem& Parent) -> TMenuItem* {
        for (int i = 0; i < Parent.Count(); ++i) {
            TMenuItem& item = *Parent.Items(i);
            if (item.Count() == 0 && item.Tag == Op) return &item;
            if (TMenuItem* found = find(item)) return found;
        }
        return nullptr;
    };
    return find(MainMenu.Items);
}

void TPF900::ShowOnButtonPanel(TOpeType Op) {
    if (!btnPanel) return;
    // cOpNone passes null on, which leaves no item active on the panel.
    TMenuItem* item = Op == cOpNone ? nullptr : FindMenuEntry(Op);
    btnPanel->Panel.SetActiveItem(item);
    btnPanel->update();
}

void TPF900::ShowFollowUpOnButtonPanel(TOpeType Chosen, TOpeType FollowUp) {
    if (!btnPanel) return;
    TMenuItem* chosen = FindMenuEntry(Chosen);
    TMenuItem* follow = nullptr;
    // The same operation can occur in several places of the menu, so a neighbour of the chosen
    // entry is preferred. If several neighbours match, the last one counts; with none, the first
    // leaf in the whole menu is taken.
    if (chosen && chosen->Parent())
        for (int i = 0; i < chosen->Parent()->Count(); ++i)
            if (chosen->Parent()->Items(i)->Tag == FollowUp) follow = chosen->Parent()->Items(i);
    btnPanel->Panel.SetActiveItem(follow ? follow : FindMenuEntry(FollowUp));
    btnPanel->update();
}

void TPF900::ReleaseZoomButtons() {
    if (pntBrd) pntBrd->SetDragMode(cQzNone);
}
