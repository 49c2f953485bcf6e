// The application started under the offscreen platform, driven through command ids.
#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOption>
#include <QUrl>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// The results store has a member named like Qt's "slots" keyword.
#pragma push_macro("slots")
#undef slots
#include "graphics/ViewExtents.h"
#include "results/ResultsStore.h"
#pragma pop_macro("slots")
#include "controls/Dialog.h"
#include "controls/NumericsDialog.h"
#include "controls/UnitsDialog.h"
#include "controls/ui/DialogPanel.h"
#include "controls/ui/QtDialogHosts.h"
#include "dialogs/AnalyseDialog.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "mechanics/results/ResultQuantities.h"
#include "model/loads/LoadLibrary.h"
#include "model/records/FrameModel.h"
#include "document/ModelDocument.h"
#include "model/records/ModelSelection.h"
#include "shell/ui/CalcView.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/analysis/AnalysisFixture.h"
#include "model/steps/StepManager.h"
#include "dialogs/AddSubstructureDialog.h"
#include "document/FrameModelDocumentIO.h"
#include "core/numbers/NumberFormat.h"
#include "core/units/DisplayFormat.h"
#include "core/units/UnitConversion.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/units/Units.h"
#include "platform/HeadlessFileDialogs.h"
#include "platform/StatusBar.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"
#include "resources/CommandIds.h"
#include "resources/MenuData.h"
#include "document/Workspace.h"
#include "shell/ui/Application.h"
#include "shell/ui/ModelView.h"
#include "shell/ui/CalcReportView.h"
#include "shell/ui/DataSheetWindow.h"
#include "shell/ui/ResultWindowView.h"
#include "results/ResultKeyNames.h"
#include "shell/ui/SheetWindowView.h"
#include "shell/ui/View.h"
#include "views/ViewList.h"
#include "views/WindowLayouts.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/support/EditingTest.h"
#include "tests/support/QtTestApplication.h"
#include "tests/support/TestSections.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

QApplication& Qt() { return test::TestApp(); }

void AddOneSection(TSectionLibrary& library);

// Records the engine steps of start-up with what was on show at that moment. The library
// it opens is the analysis tests' one steel section, which the cantilever file names.
class RecordingWorkspace : public TWorkspaceServices {
public:
    explicit RecordingWorkspace(TAppBase*& app) : app_(app) {}
    void OpenSectionsLibrary(TModelDocument& document, const std::string& file) override {
        Note("sections " + file);
        AddOneSection(document.Sections());
    }
    void OpenLoadLibrary(TModelDocument&, const std::string& file, const std::string& section) override {
        Note("load library " + file + " " + section);
    }
    void AddFrameGroup(TModelDocument&) override { Note("frame group"); }
    void LoadPreferences(TModelDocument&, const std::string& section) override { Note("load preferences " + section); }
    void SavePreferences(const TModelDocument&, const std::string& section) override {
        Note("save preferences " + section);
    }

    struct Step {
        std::string what;
        std::string splash;  // the splash window's status line
        int windows;         // model windows registered
    };
    std::vector<Step> steps;

private:
    void Note(const std::string& what) {
        steps.push_back({what, app_ && app_->Splash() ? app_->Splash()->Status().toStdString() : "",
                         ApplicationViewList().GetCount()});
    }
    TAppBase*& app_;
};

class ShellApp : public ::testing::Test {
protected:
    ShellApp()
        : settings_(settingsFolder_.File("settings.conf")),
          workspace(current),
          dialogsScope_(dialogs),
          workspaceScope_(workspace) {
        Qt();
    }
    ~ShellApp() override { Stop(); }

    TBWApp& Start(QStringList arguments = {QStringLiteral("braceworks")}, bool splash = true) {
        Stop();
        app = std::make_unique<TBWApp>();
        current = app.get();
        app->GetModelDocument().SetModelIO(modelIO);
        EXPECT_TRUE(app->InitInstance(arguments, splash));
        QApplication::processEvents();
        ModelBuilt();
        return *app;
    }
    // The program has started on its model, and the test has built what it starts from:
    // from here on every change is an edit, inside its step.
    void ModelBuilt() { changesAtStart_ = Data().ChangesOutsideSteps(); }
    void Stop() {
        if (!app) return;
        test::ExpectNoChangesOutsideSteps(Data(), changesAtStart_);
        app->ExitInstance();
        app.reset();
        current = nullptr;
    }
    bool Run(int command) { return app->Router().Execute(command); }
    // The running application's model and what goes with it.
    TModelDocument& Data() { return app->GetModelDocument().Data(); }
    TWindowState& Windows() { return app->WindowState(); }
    const plat::MessageRequest* LastBox() const {
        return platform.boxes.Shown().empty() ? nullptr : &platform.boxes.Shown().back();
    }

    test::TempDir dir;
    test::HeadlessPlatform platform;
    test::SettingsFolder settingsFolder_;
    ScopedSettingsFile settings_;
    TAppBase* current = nullptr;
    RecordingWorkspace workspace;
    test::FakeModelIO io;
    // What the application's document reads and writes through (nullptr: its own).
    TModelDocumentIO* modelIO = &io;
    plat::HeadlessFileDialogs dialogs;
    std::unique_ptr<TBWApp> app;

private:
    plat::ScopedService<plat::FileDialogs> dialogsScope_;
    plat::ScopedService<TWorkspaceServices> workspaceScope_;
    int changesAtStart_ = 0;
};

TEST_F(ShellApp, StartUpRunsInOrder) {
    WriteProfileInteger("Settings\\Load Window", "ToolTips", 0);
    Start();

    // The seven model windows, in their order, each under its settings section.
    {
        TViewList& list = ApplicationViewList();
        ASSERT_EQ(list.GetCount(), 7);
        // The sheet windows name their current sheet, the Load and Result windows the case
        // shown (a new model's one case is "Load Case 1"), the Plot window its caption.
        const char* titles[] = {"Frame", "Data View - Joints", "Load View -  Load Case 1  ",
                                "Result View - Displacements - Load Case 1",
                                "Plot View - This load case has not been analyzed", "CalcSheet", "Report"};
        for (int i = 1; i <= 7; ++i) {
            EXPECT_EQ(list.KindAt(i), i);
            EXPECT_EQ(list.GetAt(i)->GetTitle(), titles[i - 1]);
        }
        EXPECT_EQ(list.ViewOfKind(kFrameWindow)->SettingsSection(), "Settings\\Frame Window");
        EXPECT_EQ(list.ViewOfKind(kCalcWindow)->SettingsSection(), "Settings\\Calc Window");
        EXPECT_FALSE(list.ViewOfKind(kLoadWindow)->ToolTipsEnabled()) << "the window's section was read";
        EXPECT_TRUE(list.ViewOfKind(kDataWindow)->ToolTipsEnabled());
        EXPECT_EQ(list.ActiveKind(), kFrameWindow);
    }

    // The engine steps, with the splash texts and the windows that existed then.
    const auto& s = workspace.steps;
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].what, "sections ");
    EXPECT_EQ(s[0].splash, "Loading Sections Library ...");
    EXPECT_EQ(s[1].what, "load library  Settings");
    EXPECT_EQ(s[1].splash, "Loading Load Library ...");
    EXPECT_EQ(s[1].windows, 0);
    EXPECT_EQ(s[2].what, "frame group");
    EXPECT_EQ(s[2].windows, 7);
    EXPECT_EQ(s[3].what, "load preferences Settings");

    EXPECT_EQ(app->Splash(), nullptr) << "the splash closes at the end of start-up";
    EXPECT_EQ(app->GetModelDocument().GetTitle(), "");
    EXPECT_GE(io.clears, 1) << "the model is reset once the windows exist";
    EXPECT_EQ(app->GetStatusText(), "Ready");
    // The symbols the windows draw, the section shapes and the model's last.
    ASSERT_EQ(app->Symbols().Count(), 364);
    EXPECT_TRUE(app->Symbols().GetSymbol(12)->HasBits());
    EXPECT_TRUE(app->Symbols().GetSymbol(364)->HasBits());
}

TEST_F(ShellApp, ClippingAndMaskingActOnTheThreeModelWindowsTogether) {
    Start();
    const auto style = [](int kind) {
        const auto* view = dynamic_cast<const BWThreeDView*>(ApplicationViewList().ViewOfKind(kind));
        return view && view->State() ? view->State()->ClipFrameStyle() : -1;
    };
    EXPECT_EQ(style(kFrameWindow), kClipFrameOff);
    EXPECT_TRUE(Run(cmd::ClipGray));
    for (const int kind : {kFrameWindow, kLoadWindow, kPlotWindow}) EXPECT_EQ(style(kind), kClipFrameGray) << kind;
    EXPECT_TRUE(app->Router().Update(cmd::ClipGray).checked);
    EXPECT_TRUE(Run(cmd::NoClipping));
    EXPECT_EQ(style(kLoadWindow), kClipFrameOff);
    EXPECT_TRUE(Run(cmd::ClipToggle)) << "back on with the last style";
    EXPECT_EQ(style(kPlotWindow), kClipFrameGray);
    // Masking chosen while clipping is on takes clipping with it.
    EXPECT_TRUE(Run(cmd::MaskInvisible));
    EXPECT_EQ(Data().Model().MaskMode, kClipFrameInvisible);
    EXPECT_EQ(style(kFrameWindow), kClipFrameInvisible);
    EXPECT_TRUE(app->Router().Update(cmd::MaskToggle).checked);
    // In 3D a window's rectangle has no depth; nothing is selected to clip or mask to.
    EXPECT_TRUE(app->Router().Update(cmd::ClipToWindow).enabled) << "the frame window opens in the front view";
    SetProjectionType(*dynamic_cast<BWThreeDView*>(ApplicationViewList().ViewOfKind(kFrameWindow))->State(), k3DView);
    EXPECT_FALSE(app->Router().Update(cmd::ClipToWindow).enabled);
    EXPECT_FALSE(app->Router().Update(cmd::MaskToSelection).enabled);
    EXPECT_TRUE(app->Router().Update(cmd::ClipToFrame).enabled);
}

TEST_F(ShellApp, TheColourCommandWithShiftGoesBackToTheStandardColoursButKeepsJointLinks) {
    Start();
    TColourSettings& colours = Windows().Colours();
    const TColour black{0, 0, 0, 0}, red{0xFF00, 0, 0, 0};
    colours.SetNamedColour(NamedColour::Background, black);
    colours.SetNamedColour(NamedColour::JointLinks, red);
    platform.keys.Press(plat::Key::Shift);
    EXPECT_TRUE(Run(cmd::ViewColours));
    EXPECT_EQ(colours.GetNamedColour(NamedColour::Background), (TColour{0xFFFF, 0xFFFF, 0xFFFF, 0}));
    EXPECT_EQ(colours.GetNamedColour(NamedColour::JointLinks), red);
}

TEST_F(ShellApp, TheDisplaySwitchesAreKeptWithEachModelWindowsSettings) {
    Start();
    Windows().DisplayFlags().joints = 0;
    Stop();
    for (const char* section : {"Settings\\Frame Window", "Settings\\Load Window", "Settings\\Plot Window"}) {
        EXPECT_EQ(GetProfileDword(section, "Display Symbols\\Version", 0), 4u) << section;
        EXPECT_NE(GetProfileDword(section, "Display Symbols\\Flags1", 0), 0u) << section;
    }
    Start();
    EXPECT_EQ(Windows().DisplayFlags().joints, 0) << "read back at start-up";
}

TEST_F(ShellApp, TheProgramsAcceleratorsAreNotTakenByTheModelWindowsOwnMenus) {
    Start();
    TChildFrame* frame = app->ChildOfKind(kFrameWindow);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->systemMenu(), nullptr);
    for (const QAction* item : frame->systemMenu()->actions()) EXPECT_TRUE(item->shortcuts().isEmpty());
    const QAction* zoom = app->GetMainFrame()->Menus().ActionOf(cmd::ViewZoom);
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+W"))));
}

TEST_F(ShellApp, EachModelWindowDrawsThroughItsOwnContextIntoItsOwnSurface) {
    Start();
    auto* frame = dynamic_cast<gmTView*>(ApplicationViewList().ViewOfKind(kFrameWindow));
    ASSERT_NE(frame, nullptr);
    TDrawTarget* context = GetViewDrawContext(kFrameWindow);
    EXPECT_EQ(context, &frame->TDrawWidget::DrawContext());
    EXPECT_NE(GetViewDrawContext(kLoadWindow), context);
    EXPECT_EQ(RefreshAllViews(), 7);
    // The surface holds the window's picture, in the window's background colour.
    ASSERT_FALSE(frame->Surface().isNull());
    EXPECT_EQ(frame->Surface().size(), frame->size() * frame->devicePixelRatio());
    EXPECT_EQ(QColor(frame->Surface().pixel(1, 1)), frame->palette().color(QPalette::Base));
}

// Diagrams are filled until the user stores "Fill" off.
TEST_F(ShellApp, DiagramsAreFilledUntilStoredOff) {
    TModelDocument document;
    TWindowState windows{document};
    TPlotState& plot = windows.PlotState();
    windows.LoadPreferences("Settings");
    EXPECT_EQ(plot.DiagramFill, 1);
    plot.DiagramFill = 0;
    windows.SavePreferences("Settings");
    EXPECT_EQ(GetProfileInteger("Settings", "Fill", 7), 0);
    plot.DiagramFill = 1;
    windows.LoadPreferences("Settings");
    EXPECT_EQ(plot.DiagramFill, 0);
}

// Moments are drawn as arcs until the user stores "Moment Arcs" off.
TEST_F(ShellApp, MomentArcsAreOnUntilStoredOff) {
    TProgramWorkspace program;
    TModelDocument document;
    const TResultDisplayPreferences saved = ResultDisplayPreferences();
    ResultDisplayPreferences().momentArcs = 5;
    program.LoadPreferences(document, "Settings");
    EXPECT_EQ(ResultDisplayPreferences().momentArcs, 1);
    ResultDisplayPreferences().momentArcs = 0;
    program.SavePreferences(document, "Settings");
    EXPECT_EQ(GetProfileInteger("Settings", "Moment Arcs", 7), 0);
    ResultDisplayPreferences().momentArcs = 1;
    program.LoadPreferences(document, "Settings");
    EXPECT_EQ(ResultDisplayPreferences().momentArcs, 0);
    ResultDisplayPreferences() = saved;
}

// The Check dialog's boxes start as the last run of the program left them; every one on
// before any run.
TEST_F(ShellApp, TheCheckBoxesAreReadAtStartUp) {
    TProgramWorkspace program;
    TModelDocument first, next;
    program.LoadPreferences(first, "Settings");
    EXPECT_EQ(first.CheckSettings().RememberedKinds, 0xFFFFFFFEu);
    first.CheckSettings().RememberedKinds = 1u << 3;
    first.CheckSettings().RememberedGroups = 1u << CheckGroup::Combined;
    SaveCheckSettings(first.CheckSettings(), "Settings");
    program.LoadPreferences(next, "Settings");
    EXPECT_EQ(next.CheckSettings().RememberedKinds, 1u << 3);
    EXPECT_EQ(next.CheckSettings().RememberedGroups, 1u << CheckGroup::Combined);
}

// The user's number format is kept in the settings and read into the document at start-up;
// a document's format is its own.
TEST_F(ShellApp, TheNumberFormatIsKeptInTheSettingsAndReadIntoTheDocument) {
    TProgramWorkspace program;
    TModelDocument edited, started;
    edited.DisplayFormat().numbers = {0, 0, 5};
    program.SavePreferences(edited, "Settings");
    TNumericsFormat stored;
    ASSERT_TRUE(ReadProfileNumberFormat("Settings", "Float Format", stored));
    EXPECT_EQ(stored.fixed, 0);
    EXPECT_EQ(stored.decimals, 5);

    EXPECT_EQ(started.Numbers().decimals, 3) << "a new document starts from the default format";
    program.LoadPreferences(started, "Settings");
    EXPECT_EQ(started.Numbers().fixed, 0);
    EXPECT_EQ(started.Numbers().decimals, 5);
    started.DisplayFormat().numbers.decimals = 2;
    EXPECT_EQ(edited.Numbers().decimals, 5) << "one document's format does not change another's";
    EXPECT_EQ(FormatReal(1500.0, started.Numbers()), "1.50e+003");
    EXPECT_EQ(FormatReal(1500.0, edited.Numbers()), "1.50000e+003");
}

TEST_F(ShellApp, TheResultPreferencesAndTheStationCountAreKeptInTheSettings) {
    TProgramWorkspace program;
    TModelDocument document;
    TWindowState windows{document};
    TMemberStationTable& stations = windows.MemberStations();
    const TResultDisplayPreferences saved = ResultDisplayPreferences();
    // Nothing stored yet: the defaults.
    ResultDisplayPreferences() = {5, 5};
    stations.StationCount = 4;
    program.LoadPreferences(document, "Settings");
    windows.LoadPreferences("Settings");
    EXPECT_EQ(ResultDisplayPreferences().tensionPositive, 0);
    EXPECT_EQ(ResultDisplayPreferences().tensionFace, 1);
    EXPECT_EQ(stations.StationCount, 9);

    ResultDisplayPreferences() = {1, 0};
    ASSERT_TRUE(stations.Resize(15));
    program.SavePreferences(document, "Settings");
    windows.SavePreferences("Settings");
    EXPECT_EQ(GetProfileInteger("Settings", "Tension Positive", 7), 1);
    EXPECT_EQ(GetProfileInteger("Settings", "Tension Face", 7), 0);
    EXPECT_EQ(GetProfileInteger("Settings", "Member Precision", 7), 15);
    ResultDisplayPreferences() = {};
    stations.Reset();
    program.LoadPreferences(document, "Settings");
    windows.LoadPreferences("Settings");
    EXPECT_EQ(ResultDisplayPreferences().tensionPositive, 1);
    EXPECT_EQ(ResultDisplayPreferences().tensionFace, 0);
    EXPECT_EQ(stations.StationCount, 15);
    EXPECT_EQ(stations.Arrays[20].size(), 15u) << "the table was sized to the count";

    // A count the program cannot have written, or none at all, leaves the table as it was.
    for (uint32_t stored : {0u, 0x7fffffffu}) {
        WriteProfileDword("Settings", "Member Precision", stored);
        program.LoadPreferences(document, "Settings");
        windows.LoadPreferences("Settings");
        EXPECT_EQ(stations.StationCount, 15) << stored;
    }
    ResultDisplayPreferences() = saved;
}

TEST_F(ShellApp, TheProgramWorkspaceAddsTheFrameGroupLast) {
    TProgramWorkspace program;
    plat::ScopedService<TWorkspaceServices> scope(program);
    Start();
    // Whether or not a library file was found, the model's own group comes last.
    const TSectionLibrary& sections = Data().Sections();
    ASSERT_GE(sections.GroupCount(), 1);
    EXPECT_TRUE(sections.HasFrameGroup());
    EXPECT_EQ(sections.GetGroup(sections.GroupCount()).name, "Frame");
    const int groups = sections.GroupCount();
    program.AddFrameGroup(Data());
    EXPECT_EQ(sections.GroupCount(), groups) << "one Frame group, however often it is asked for";
    WriteProfileText("Settings", "Sections Library", "stale");
    ASSERT_TRUE(app->QueryQuit());
    EXPECT_EQ(GetProfileText("Settings", "Sections Library"), sections.file.GetPath());
}

TEST_F(ShellApp, EveryMenuItemHasAHandler) {
    Start();
    QList<QAction*> unhandled;
    for (QMenu* menu : app->GetMainFrame()->menuBar()->findChildren<QMenu*>()) {
        Q_EMIT menu->aboutToShow();
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || action->menu()) continue;
            const int command = CommandOf(action);
            EXPECT_NE(command, 0) << action->text().toStdString();
            if (!app->Router().Update(command).handled) unhandled << action;
        }
    }
    for (QAction* a : unhandled) ADD_FAILURE() << "no handler for " << a->text().toStdString();
    const QStringList expected = {"&File", "&Edit", "&View", "&Geometry", "Fra&me", "&Load", "&Case", "&Time", "Analy&ze", "De&sign", "&Results", "&Window", "&Help"};
    QStringList titles;
    for (QAction* a : app->GetMainFrame()->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, expected);
    // Shortcuts from the menu texts and the accelerator table.
    EXPECT_EQ(app->GetMenuManager()->ActionOf(cmd::FileSave)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

// Every command of every menu, right-button menu and tool bar of the resources has a
// handler in some window: a dead item, one that nothing ever answers, fails.
TEST_F(ShellApp, EveryCommandOfTheMenusAndBarsHasAHandler) {
    Start();
    std::set<int> commands;
    for (int i = 0; i < res::kMenuCount; ++i)
        for (int k = 0; k < res::kMenus[i].count; ++k)
            if (res::kMenus[i].items[k].kind == res::MenuItemKind::Item) commands.insert(res::kMenus[i].items[k].command);
    for (int i = 0; i < res::kToolBarCount; ++i)
        for (int k = 0; k < res::kToolBars[i].count; ++k)
            if (res::kToolBars[i].buttons[k].command != 0) commands.insert(res::kToolBars[i].buttons[k].command);
    ASSERT_FALSE(commands.empty());
    std::set<int> handled;
    for (int kind = kFrameWindow; kind <= kWindowKindCount; ++kind) {
        ApplicationViewList().Activate(kind);
        QApplication::processEvents();
        for (int command : commands)
            if (app->Router().Update(command).handled) handled.insert(command);
    }
    for (int command : commands)
        if (handled.count(command) == 0) ADD_FAILURE() << "no handler for command " << command;
}

// The letter a menu item is chosen by (the character after a single '&'); 0 for none.
char MenuLetter(const char* text) {
    for (const char* c = text; c && *c && *c != '\t'; ++c) {
        if (*c != '&') continue;
        if (c[1] == '&') {
            ++c;
            continue;
        }
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c[1])));
    }
    return 0;
}

// Within every menu and submenu of the resources each letter chooses one item, so that
// the keyboard reaches every item that has a letter at one key.
TEST(MenuResources, EachMenuGivesALetterToOneItemOnly) {
    for (int i = 0; i < res::kMenuCount; ++i) {
        const res::MenuData& menu = res::kMenus[i];
        std::vector<std::map<char, std::string>> open(1);
        for (int k = 0; k < menu.count; ++k) {
            const res::MenuItemData& item = menu.items[k];
            if (item.kind == res::MenuItemKind::End) {
                if (open.size() > 1) open.pop_back();
                continue;
            }
            if (item.kind == res::MenuItemKind::Separator) continue;
            if (const char letter = MenuLetter(item.text); letter != 0) {
                const auto [at, added] = open.back().emplace(letter, item.text);
                EXPECT_TRUE(added) << "menu " << menu.number << ": '" << letter << "' chooses both \"" << at->second
                                   << "\" and \"" << item.text << "\"";
            }
            if (item.kind == res::MenuItemKind::Popup) open.emplace_back();
        }
    }
}

// One row per command: no table of the menus, and no map of a window's part, was refused
// for an id that another row holds (or a replacement of a row that is not there).
TEST_F(ShellApp, NoTableOrWindowPartClaimsACommandTwice) {
    Start();
    EXPECT_EQ(app->TableClashes(), std::vector<int>{});
    EXPECT_EQ(app->GetMainFrame()->CommandClash(), 0);
    EXPECT_EQ(app->GetMainFrame()->Bars().CommandClash(), 0);
    ASSERT_NE(app->FormatBar(), nullptr);
    EXPECT_EQ(app->FormatBar()->CommandClash(), 0);
    for (int kind = kFrameWindow; kind <= kWindowKindCount; ++kind) {
        TChildFrame* child = app->ChildOfKind(kind);
        ASSERT_NE(child, nullptr) << kind;
        EXPECT_EQ(child->View()->CommandClash(), 0) << kind;
        EXPECT_EQ(child->Bars().CommandClash(), 0) << kind;
    }
}

TEST_F(ShellApp, TheEditKeysTheFitKeyAndTheDisplayBarReachTheModelWindow) {
    Start();
    TMenuManager& menus = *app->GetMenuManager();
    const auto keys = [&](int command) {
        QStringList found;
        if (const QAction* action = menus.ActionOf(command))
            for (const QKeySequence& key : action->shortcuts()) found << key.toString();
        return found;
    };
    EXPECT_EQ(keys(cmd::EditUndo), (QStringList{"Ctrl+Z", "Alt+Backspace"}));
    EXPECT_EQ(keys(cmd::EditRedo), QStringList{"Ctrl+Y"});
    // Ctrl+T fits the frame or the clipping box: the Frame item only shows the key.
    EXPECT_EQ(keys(cmd::ViewSizeToFit), QStringList{"Ctrl+T"});
    EXPECT_TRUE(keys(cmd::SizeToFitFrame).isEmpty());
    EXPECT_TRUE(menus.ActionOf(cmd::SizeToFitFrame)->text().endsWith(QStringLiteral("\tCtrl+T")));

    QToolBar* display = app->GetMainFrame()->Bars().Bar(2);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->windowTitle(), "Display");
    QList<int> buttons;
    for (const QAction* action : display->actions()) buttons << (action->isSeparator() ? 0 : CommandOf(action));
    EXPECT_EQ(buttons, (QList<int>{cmd::ToggleJointNumbers, cmd::ToggleJointLabels, 0, cmd::ToggleMemberNumbers,
                                   cmd::ToggleMemberLabels, cmd::ToggleMemberAxes, 0, cmd::ToggleSectionNames,
                                   cmd::ToggleSectionAxes, cmd::ToggleRendering}));
    EXPECT_FALSE(display->actions()[0]->icon().isNull()) << "each button has its picture";

    // The toggle reaches the active model window, and its check mark follows the switch.
    ASSERT_EQ(Windows().DisplayFlags().jointNumbers, 0);
    EXPECT_TRUE(Run(cmd::ToggleJointNumbers));
    EXPECT_EQ(Windows().DisplayFlags().jointNumbers, 1);
    EXPECT_TRUE(app->Router().Update(cmd::ToggleJointNumbers).checked);
    EXPECT_FALSE(app->Router().Update(cmd::EditUndo).enabled) << "no undo history yet";
}

TEST_F(ShellApp, ClosingAModelWindowOnlyMinimisesIt) {
    Start();
    TChildFrame* data = app->ChildOfKind(kDataWindow);
    Run(cmd::LayoutFirst);  // Editing: the Data window is shown
    ASSERT_FALSE(data->isMinimized());
    const TIntRect shownAt = data->CurrentPlacement().rect;
    EXPECT_FALSE(data->close());
    QApplication::processEvents();
    EXPECT_TRUE(data->isMinimized());
    EXPECT_EQ(data->CurrentPlacement().rect, shownAt) << "the normal rectangle is kept while minimised";
    EXPECT_EQ(ApplicationViewList().ViewOfKind(kDataWindow), data->View());
    Run(cmd::ShowWindowFirst + kDataWindow - 1);
    EXPECT_FALSE(data->isMinimized());
    EXPECT_EQ(ApplicationViewList().ActiveKind(), kDataWindow);
}

TEST_F(ShellApp, TheDataAndResultWindowsAreSheetWindows) {
    Start();
    for (const int kind : {kDataWindow, kResultWindow}) {
        SCOPED_TRACE(kind);
        TChildFrame* child = app->ChildOfKind(kind);
        auto* view = dynamic_cast<TSheetWindowView*>(child->View());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(child->FrameTitle(), WindowKindTitle(kind));
        // Each sheet window opens at its first sheet.
        EXPECT_EQ(view->GetTitle(), WindowKindTitle(kind) + (kind == kDataWindow ? " View - Joints"
                                                                                : " View - Displacements - Load Case 1"));
        EXPECT_EQ(view->SettingsSection(), WindowSettingsSection(kind));
    }
}

// The Data window's tab commands show the window and the tab from another window, and
// the Load Case bar applies to its sheets of the shown case only.
TEST_F(ShellApp, TheDataTabCommandsReachTheDataWindowFromAnotherWindow) {
    Start();
    auto* data = dynamic_cast<TDataSheetWindowView*>(app->ChildOfKind(kDataWindow)->View());
    ASSERT_NE(data, nullptr);
    ApplicationViewList().Activate(kFrameWindow);
    ASSERT_EQ(ApplicationViewList().ActiveKind(), kFrameWindow);
    EXPECT_TRUE(app->Router().Update(cmd::DataMemberLoadsTab).enabled);
    EXPECT_TRUE(app->Router().Update(cmd::DataDesignDetailsTab).enabled);
    EXPECT_TRUE(Run(cmd::DataMemberLoadsTab));
    EXPECT_EQ(ApplicationViewList().ActiveKind(), kDataWindow);
    EXPECT_EQ(data->Sheets().CurrentTab(), 5);
    EXPECT_TRUE(app->Router().Update(cmd::DataMemberLoadsTab).checked);
    EXPECT_FALSE(app->Router().Update(cmd::DataJointsTab).checked);
    // The bar follows on the program's idle pass, which runs before the event loop waits.
    auto idle = [] {
        QTimer::singleShot(10, [] {});
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    QComboBox* selector = app->LoadCaseBar()->Selector();
    idle();
    EXPECT_TRUE(selector->isEnabled());
    EXPECT_TRUE(Run(cmd::DataJointsTab));
    idle();
    EXPECT_FALSE(selector->isEnabled());
    ApplicationViewList().Activate(kLoadWindow);
    idle();
    EXPECT_TRUE(selector->isEnabled());
    // The Frame window shows no results: no case is chosen while it is in front.
    ApplicationViewList().Activate(kFrameWindow);
    idle();
    EXPECT_FALSE(selector->isEnabled());
}

TEST_F(ShellApp, TheCalcSheetWindowIsTheCalculationSheet) {
    Start();
    TChildFrame* child = app->ChildOfKind(kCalcWindow);
    auto* view = dynamic_cast<TBWCalcView*>(child->View());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SettingsSection(), "Settings\\Calc Window");
    EXPECT_EQ(view->SheetView().Sheet().RowCount(), 1);
    EXPECT_FALSE(app->Router().Update(cmd::Calculate).enabled) << "another window is active";
    Run(cmd::ShowWindowFirst + kCalcWindow - 1);
    ASSERT_EQ(ApplicationViewList().ActiveKind(), kCalcWindow);
    EXPECT_FALSE(app->Router().Update(cmd::Calculate).enabled) << "no member picked in the Plot window";
    Data().Model().Members.SetCounts[kPlotWindow - 1] = 1;
    EXPECT_TRUE(app->Router().Update(cmd::Calculate).enabled);
    Data().Model().Members.SetCounts[kPlotWindow - 1] = 2;
    EXPECT_FALSE(app->Router().Update(cmd::Calculate).enabled);
    Data().Model().Members.SetCounts[kPlotWindow - 1] = 0;

    // The File commands act on the calculation document while the window is active.
    TCalcSheet& sheet = view->SheetView().Sheet();
    sheet.Grid().Cells().StoreCell(1, 1, "A=2");
    EXPECT_TRUE(app->GetCalcDocument().GetModifiedFlag());
    platform.boxes.QueueAnswer(plat::Answer::No);
    Run(cmd::FileNew);
    EXPECT_EQ(sheet.Rows(), std::vector<TCalcRow>{TCalcRow{}});
    ASSERT_NE(LastBox(), nullptr);
    EXPECT_EQ(LastBox()->text, "Save changes to 'Untitled' before new calcs?");
    // A calculation file named on the way in goes to the sheet.
    const std::string file = dir.File("check.clc");
    std::ofstream(file, std::ios::binary) << "B=3	3.000	note\r\n";
    EXPECT_TRUE(app->OpenFileByPath(file));
    EXPECT_EQ(sheet.Rows(), (std::vector<TCalcRow>{{"B=3", "3.000", "note"}}));
    // A new pick in the Plot window empties the Result column, and that alone asks for no save.
    ASSERT_FALSE(app->GetCalcDocument().GetModifiedFlag());
    Windows().PlotSelection().DesignEntry = -1;
    Data().RefreshResultWindows();
    EXPECT_EQ(sheet.Rows()[0].Result, "");
    EXPECT_FALSE(app->GetCalcDocument().GetModifiedFlag());
}

TEST_F(ShellApp, CalculateIsCarriedOutFromThePlotWindowAndANewPickWithoutResultsAsksNothing) {
    Start();
    TChildFrame* child = app->ChildOfKind(kCalcWindow);
    auto* view = dynamic_cast<TBWCalcView*>(child->View());
    ASSERT_NE(view, nullptr);
    Data().Model().Members.SetCounts[kPlotWindow - 1] = 1;
    for (const int kind : {kFrameWindow, kDataWindow, kResultWindow, kReportWindow}) {
        ApplicationViewList().Activate(kind);
        EXPECT_FALSE(app->Router().Update(cmd::Calculate).enabled) << "window " << kind;
    }
    ApplicationViewList().Activate(kPlotWindow);
    EXPECT_TRUE(app->Router().Update(cmd::Calculate).enabled);
    // No results: the sheet's names only, and the message says why the member gives none.
    view->SheetView().Sheet().LoadRows({{"A = 2", "", ""}, {"B = LENGTH", "", ""}});
    EXPECT_TRUE(Run(cmd::Calculate));
    EXPECT_EQ(ApplicationViewList().ActiveKind(), kPlotWindow);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(LastBox()->text,
              "Undefined variable 'LENGTH'\n\nNames the sheet assigns above this row: A\n"
              "No member names are defined: no member is picked in the Plot window, or the shown case has no results.");
    EXPECT_EQ(view->SheetView().Sheet().Rows()[0].Result, "2.000");
    // A new pick with no results for the shown case is not calculated again: no message
    // opens after an edit that took the results away.
    Windows().PlotSelection().DesignEntry = -1;
    Data().RefreshResultWindows();
    QApplication::processEvents();
    EXPECT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(view->SheetView().Sheet().Rows()[0].Result, "");
    Data().Model().Members.SetCounts[kPlotWindow - 1] = 0;
    EXPECT_FALSE(app->Router().Update(cmd::Calculate).enabled) << "no member picked";
}

TEST_F(ShellApp, LayoutCommandsPlaceTheWindows) {
    Start();
    // Which windows each layout shows (the rest are minimised).
    const std::vector<int> shown[] = {
        {kFrameWindow, kDataWindow, kLoadWindow},                // Editing
        {kLoadWindow, kResultWindow, kPlotWindow},               // Result
        {kLoadWindow, kPlotWindow, kCalcWindow},                 // Calc
        {kLoadWindow, kPlotWindow, kReportWindow},               // Report
    };
    const int h = plat::GetSystemInfo().minimisedHeight;
    for (int layout = 1; layout <= 4; ++layout) {
        Run(cmd::LayoutFirst + layout - 1);
        QApplication::processEvents();
        TIntRect area = app->GetMainFrame()->MdiClientRect();
        area.bottom -= h;  // every layout minimises some window
        ASSERT_NE(app->GetMainFrame()->ActiveChild(), nullptr);
        EXPECT_FALSE(app->GetMainFrame()->ActiveChild()->isMinimized()) << "layout " << layout;
        for (int kind = 1; kind <= kWindowKindCount; ++kind) {
            TChildFrame* child = app->ChildOfKind(kind);
            const bool show = std::find(shown[layout - 1].begin(), shown[layout - 1].end(), kind) !=
                              shown[layout - 1].end();
            EXPECT_EQ(!child->isMinimized(), show) << "layout " << layout << " kind " << kind;
            if (!show) continue;
            const TLayoutPlacement p = LayoutRectOfKind(kind, layout, area);
            EXPECT_EQ(child->CurrentPlacement().rect, p.rect) << "layout " << layout << " kind " << kind;
        }
    }
}

TEST_F(ShellApp, FileCommandsThroughTheDocument) {
    Start();
    TBWDocument& doc = app->GetModelDocument();
    const std::string file = dir.File("portal.bwd");

    dialogs.QueueChoice(file);
    Run(cmd::FileOpen);
    ASSERT_EQ(io.reads.size(), 1u);
    EXPECT_EQ(doc.GetTitle(), "portal.bwd");
    EXPECT_EQ(app->GetMainFrame()->PaneText(1), "portal.bwd");

    doc.SetModified(true);
    EXPECT_EQ(app->GetMainFrame()->PaneText(1), "portal.bwd*");
    // A modified model asks before New; Cancel stops it.
    platform.boxes.QueueAnswer(plat::Answer::Cancel);
    const int clears = io.clears;
    Run(cmd::FileNew);
    ASSERT_NE(LastBox(), nullptr);
    EXPECT_EQ(LastBox()->text, "Save changes to '" + file + "' before new?");
    EXPECT_EQ(io.clears, clears);
    EXPECT_TRUE(doc.GetModifiedFlag());

    Run(cmd::FileSave);
    ASSERT_EQ(io.writes.size(), 1u);
    EXPECT_EQ(io.writes[0], file);
    EXPECT_EQ(app->GetMainFrame()->PaneText(1), "portal.bwd");

    dialogs.QueueChoice(dir.File("copy"));
    Run(cmd::FileSaveAs);
    ASSERT_EQ(io.writes.size(), 2u);
    EXPECT_EQ(io.writes[1], dir.File("copy.bwd"));
    EXPECT_EQ(doc.GetTitle(), "copy.bwd");

    Run(cmd::FileClose);
    EXPECT_EQ(doc.GetTitle(), "");
    EXPECT_EQ(app->GetMainFrame()->PaneText(1), "Untitled");
    EXPECT_EQ(io.clears, clears + 1);
}

TEST_F(ShellApp, DiscardedResultsMarkTheModelModified) {
    Start();
    ASSERT_FALSE(app->GetModelDocument().GetModifiedFlag());
    Data().DiscardResults(4, 0);
    EXPECT_TRUE(app->GetModelDocument().GetModifiedFlag());
    EXPECT_EQ(app->GetMainFrame()->PaneText(1), "Untitled*");
}

TEST_F(ShellApp, TheSplashStepsAsideForAQuestion) {
    Qt();
    TSplashWindow splash;
    splash.show();
    QWidget tool;
    tool.show();
    EXPECT_TRUE(splash.isVisible()) << "an ordinary window leaves it";
    QWidget question;
    question.setWindowModality(Qt::ApplicationModal);
    question.show();
    EXPECT_FALSE(splash.isVisible());
}

TEST_F(ShellApp, QuitWithAModifiedModelCanBeCancelled) {
    Start();
    app->GetModelDocument().SetModified(true);
    platform.boxes.QueueAnswer(plat::Answer::Cancel);
    EXPECT_FALSE(app->GetMainFrame()->close());
    EXPECT_EQ(LastBox()->text, "Save changes to 'Untitled' before quitting?");
    EXPECT_TRUE(app->GetMainFrame()->isVisible());

    platform.boxes.QueueAnswer(plat::Answer::No);
    EXPECT_TRUE(app->GetMainFrame()->close());
}

TEST_F(ShellApp, CommandLineFileIsOpenedAndRemembered) {
    const std::string file = dir.File("beam.bwd");
    Start({QStringLiteral("braceworks"), QString::fromStdString(file)});
    ASSERT_EQ(io.reads.size(), 1u);
    EXPECT_EQ(io.reads[0], file);
    EXPECT_EQ(app->GetModelDocument().GetTitle(), "beam.bwd");
    EXPECT_EQ(app->RecentFiles().GetAt(1), file);
    EXPECT_EQ(workspace.steps[0].what, "sections " + file);

    // A name relative to the current folder is remembered as a full path.
    const QString home = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.path().string()));
    Start({QStringLiteral("braceworks"), QStringLiteral("./sub/../frame.bwd")});
    QDir::setCurrent(home);
    EXPECT_EQ(io.reads.back(), dir.File("frame.bwd"));
    EXPECT_EQ(app->RecentFiles().GetAt(1), dir.File("frame.bwd"));

    // Anything else named there is refused with a message, not guessed at.
    Start({QStringLiteral("braceworks"), QString::fromStdString(dir.File("notes.bin"))});
    ASSERT_NE(LastBox(), nullptr);
    EXPECT_EQ(LastBox()->text, "'" + dir.File("notes.bin") + "' is not a Braceworks model file.");
    EXPECT_EQ(app->GetModelDocument().GetTitle(), "");

    // A section or load library named there is opened as the library and is no model
    // to refuse: the program starts without a message and without reading a model.
    for (const char* name : {"steel.slb", "loads.llb"}) {
        platform.boxes.Clear();
        const std::string library = dir.File(name);
        std::ofstream(library, std::ios::binary) << std::string("\0e\0\x0f\0\x01", 6);
        const size_t readsBefore = io.reads.size();
        Start({QStringLiteral("braceworks"), QString::fromStdString(library)});
        const auto opened = [&](const std::string& what) {
            return std::any_of(workspace.steps.begin(), workspace.steps.end(),
                               [&](const auto& step) { return step.what.rfind(what + library, 0) == 0; });
        };
        EXPECT_TRUE(opened("sections ") && opened("load library ")) << name;
        EXPECT_TRUE(platform.boxes.Shown().empty()) << name;
        EXPECT_EQ(io.reads.size(), readsBefore) << name;
        EXPECT_EQ(app->GetModelDocument().GetTitle(), "") << name;
    }
}

// The window system follows the title with the program's name; the title itself holds
// only the model's file name, so that the name is shown once.
TEST_F(ShellApp, TheMainWindowIsTitledByTheModelsFileName) {
    // The title follows the document when the program has nothing else to do.
    auto idle = [] {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    };
    const std::string file = dir.File("portal.bwd");
    Start({QStringLiteral("braceworks"), QString::fromStdString(file)});
    idle();
    EXPECT_EQ(app->GetMainFrame()->windowTitle().toStdString(), "portal.bwd");
    EXPECT_EQ(app->GetMainFrame()->windowFilePath().toStdString(), file);
    Run(cmd::FileNew);
    idle();
    EXPECT_TRUE(app->GetMainFrame()->windowTitle().isEmpty());
    EXPECT_TRUE(app->GetMainFrame()->windowFilePath().isEmpty());
}

// A later document of the open chain: takes calculation files.
class CalcFiles : public TDocument {
public:
    TOpenAnswer OpenIfNative(const std::string& path) override {
        if (TPathName(path).GetFileTypeCode() != MakeTypeCode("DARA")) return TOpenAnswer::NotMine;
        opened.push_back(path);
        return TOpenAnswer::Opened;
    }
    int SaveDocument(bool, bool&) override { return 1; }
    void NewDocument() override {}
    int OpenDocument() override { return 0; }
    bool AskSaveChanges(int, bool&) override { return false; }
    std::vector<std::string> opened;
};

TEST_F(ShellApp, DroppedFilesGoDownTheOpenChain) {
    Start();
    // The stand-in takes the place of the program's own calculation document, which
    // without its sheet takes no file.
    app->GetCalcDocument().AttachSheet(nullptr);
    CalcFiles calc;
    app->AddToOpenChain(calc);
    const std::string model = dir.File("tower.bwd"), sheet = dir.File("loads.clc"), other = dir.File("photo.png");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(model)), QUrl::fromLocalFile(QString::fromStdString(sheet)),
                  QUrl::fromLocalFile(QString::fromStdString(other))});
    // Straight to the window's handlers: an event sent through the application is
    // only delivered during a drag that the window system started.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(app->GetMainFrame())->event(&enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(app->GetMainFrame())->event(&drop);

    ASSERT_EQ(io.reads.size(), 1u);
    EXPECT_EQ(io.reads[0], model);
    EXPECT_EQ(calc.opened, std::vector<std::string>{sheet}) << "the model document passed it on";
    ASSERT_NE(LastBox(), nullptr);
    EXPECT_EQ(LastBox()->text, "'" + other + "' is not a Braceworks model file.");
    // Both kinds of file are remembered, most recent first.
    EXPECT_EQ(app->RecentFiles().GetAt(1), sheet);
    EXPECT_EQ(app->RecentFiles().GetAt(2), model);

    // A model file that fails to read is taken by the model document all the same.
    io.readSucceeds = 0;
    platform.boxes.Clear();
    EXPECT_FALSE(app->OpenFileByPath(dir.File("broken.bwd")));
    EXPECT_TRUE(calc.opened.size() == 1 && platform.boxes.Shown().empty());
    EXPECT_EQ(app->RecentFiles().GetAt(1), sheet);
}

TEST_F(ShellApp, WithoutTheModelFileOpenRefusesAndKeepsTheModel) {
    io.readable = false;
    io.writable = false;
    Start();
    app->GetModelDocument().SetModified(true);
    platform.boxes.QueueAnswer(plat::Answer::No);
    dialogs.QueueChoice(dir.File("portal.bwd"));
    Run(cmd::FileOpen);
    EXPECT_EQ(LastBox()->text, "Model files cannot be read yet: '" + dir.File("portal.bwd") + "' was not opened.");
    EXPECT_TRUE(app->GetModelDocument().GetModifiedFlag());
    Run(cmd::FileSave);
    EXPECT_EQ(LastBox()->text, "Model files cannot be written yet: the model was not saved.");
}

TEST_F(ShellApp, RecentFilesInTheFileMenu) {
    Start();
    QAction* first = app->GetMenuManager()->ActionOf(cmd::RecentFileFirst);
    app->GetMenuManager()->UpdateAction(first);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_EQ(first->text(), "Recent File");

    const std::string a = dir.File("a.bwd"), b = dir.File("b.bwd");
    app->RecentFiles().Add(a);
    app->RecentFiles().Add(b);
    app->GetMainFrame()->RefreshRecentFiles();
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(first->text().toStdString(), "&1 " + b);
    QAction* second = nullptr;
    for (QAction* act : qobject_cast<QWidget*>(first->parent())->actions())
        if (CommandOf(act) == cmd::RecentFileFirst + 1) second = act;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text().toStdString(), "&2 " + a);

    // Choosing an entry opens it; a file that has gone leaves the list.
    Run(cmd::RecentFileFirst + 1);
    ASSERT_EQ(io.reads.size(), 1u);
    EXPECT_EQ(io.reads[0], a);
    io.readSucceeds = 0;
    Run(cmd::RecentFileFirst + 1);  // b, which does not exist
    EXPECT_EQ(app->RecentFiles().GetCount(), 1);
}

TEST_F(ShellApp, SettingsWrittenAtExitAreReadAtTheNextStart) {
    Start();
    app->GetMainFrame()->setGeometry(40, 30, 900, 640);
    TChildFrame* plot = app->ChildOfKind(kPlotWindow);
    plot->ApplyPlacement(TLayoutPlacement{kPlaceNormal, TIntRect{10, 20, 310, 220}});
    app->RecentFiles().Add("/models/frame.bwd");
    app->GetMainFrame()->Bars().ShowBar(1, false);
    SetUnitSet(3);
    ASSERT_TRUE(app->QueryQuit());
    EXPECT_EQ(workspace.steps.back().what, "save preferences Settings");
    Stop();

    EXPECT_EQ(GetProfileInteger("Settings", "TOOLBAR_VERSION", 0), 3);
    SetUnitSet(1);
    Start();
    EXPECT_EQ(GetUnitSet(), 3) << "the user's unit set came back";
    EXPECT_EQ(app->GetMainFrame()->geometry(), QRect(40, 30, 900, 640));
    EXPECT_EQ(app->ChildOfKind(kPlotWindow)->CurrentPlacement().rect, (TIntRect{10, 20, 310, 220}));
    EXPECT_EQ(app->RecentFiles().GetAt(1), "/models/frame.bwd");
    EXPECT_TRUE(app->GetMainFrame()->Bars().Bar(1)->isHidden()) << "the tool bar layout came back";

    // A rectangle left on a screen that has gone is not restored: the window must be reachable.
    Stop();
    WriteProfileRect("Settings", "Window Size", TIntRect{20000, 20000, 20900, 20640});
    Start();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().intersects(app->GetMainFrame()->geometry()));
}

TEST_F(ShellApp, ShiftAtStartUpOffersToDeleteThePreferences) {
    for (plat::Answer answer : {plat::Answer::No, plat::Answer::Yes}) {
        WriteProfileText("Settings", "Marker", "kept");
        WriteProfileText("Recent File List", "File1", "/models/old.bwd");
        platform.keys.Press(plat::Key::Shift);
        platform.boxes.Clear();
        platform.boxes.QueueAnswer(answer);
        Start();
        platform.keys.Release(plat::Key::Shift);
        ASSERT_FALSE(platform.boxes.Shown().empty());
        EXPECT_EQ(platform.boxes.Shown()[0].text, "Delete all saved preferences?");
        EXPECT_EQ(GetProfileText("Settings", "Marker"), answer == plat::Answer::Yes ? "" : "kept");
        EXPECT_EQ(app->RecentFiles().GetCount(), answer == plat::Answer::Yes ? 0 : 1)
            << "the recent files go with the preferences";
    }
}

TEST_F(ShellApp, GeneratedListsGoIntoTheMenuThatHoldsTheirAnchor) {
    Start();
    TMenuManager& menus = *app->GetMenuManager();
    QMenu* file = nullptr;
    int exitAt = 0;
    ASSERT_TRUE(menus.FindCommand(cmd::AppExit, file, exitAt));
    auto texts = [&] {
        QStringList shown;
        for (QAction* a : file->actions()) shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return shown;
    };
    const QStringList before = texts();

    test::ListOfItems cases(39851, 40000, true, {"Dead", "Live", "", "Mode 1"}, 1);
    cases.maxItems = 3;
    ASSERT_TRUE(menus.InsertList(cases, cmd::AppExit, 0));
    QStringList expected = before;
    expected.insert(exitAt, QStringLiteral("-"));
    expected.insert(exitAt, QStringLiteral("&2 Live"));
    expected.insert(exitAt, QStringLiteral("&1 Dead"));
    EXPECT_EQ(texts(), expected) << "at most three, just before the anchor";
    EXPECT_EQ(CommandOf(file->actions()[exitAt + 1]), 39852);

    // A fresh list of the same kind replaces the items of the old one, one place earlier.
    test::ListOfItems fewer(39851, 40000, true, {"Wind"}, 1);
    ASSERT_TRUE(menus.InsertList(fewer, cmd::AppExit, -1));
    expected = before;
    expected.insert(exitAt - 1, QStringLiteral("&1 Wind"));
    EXPECT_EQ(texts(), expected);
    EXPECT_FALSE(menus.InsertList(fewer, 12345, 0)) << "no menu holds the anchor";

    // A menu resource's first popup appended to a menu of its own.
    QMenu extra;
    ASSERT_TRUE(menus.AppendPopup(&extra, TMainFrame::kMainResource));
    ASSERT_FALSE(extra.actions().isEmpty());
    EXPECT_EQ(CommandOf(extra.actions()[0]), cmd::FileNew);
    EXPECT_FALSE(menus.AppendPopup(&extra, 9999));
}

// A menu as the style sees each of its items.
class OptionMenu : public QMenu {
public:
    QStyleOptionMenuItem Option(QAction* action) {
        actionGeometry(action);  // lays the items out
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option;
    }
};

TEST_F(ShellApp, MenuItemsShowTheirCommandsPictureStyleAndAccelerator) {
    Start();
    TMenuManager& menus = *app->GetMenuManager();
    QAction* open = menus.ActionOf(cmd::FileOpen);
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->icon().isNull()) << "the tool bar button's picture";
    EXPECT_EQ(open->icon().cacheKey(), menus.CommandImage(cmd::FileOpen).cacheKey());
    EXPECT_TRUE(menus.ActionOf(cmd::FileSaveAs)->icon().isNull()) << "a command without a button has none";
    OptionMenu menu;
    menu.addAction(open);
    const QStyleOptionMenuItem item = menu.Option(open);
    EXPECT_EQ(item.text, QStringLiteral("&Open...\tCtrl+O")) << "the accelerator goes after a tab";
    EXPECT_GT(item.reservedShortcutWidth, 0) << "and gets a column of its own at the right";
    EXPECT_FALSE(item.font.bold());

    // A factored load case shows in bold; the style of a command reaches its items made before.
    test::ListOfItems cases(39851, 40000, true, {"Dead", "1.2G + 1.5Q"}, 1);
    cases.styles = {{}, {-1, 1, 1, 0, 0}};
    ASSERT_TRUE(menus.InsertList(cases, cmd::AppExit, 0));
    QAction* dead = menus.ActionOf(39851);
    QAction* factored = menus.ActionOf(39852);
    menu.addAction(dead);
    menu.addAction(factored);
    EXPECT_FALSE(menu.Option(dead).font.bold());
    EXPECT_TRUE(menu.Option(factored).font.bold());
    EXPECT_EQ(menu.Option(factored).font.family(), menu.font().family()) << "the rest is the menu's font";
    menus.SetCommandStyle(cmd::FileOpen, {-1, 1, 0, 1, 1});
    EXPECT_TRUE(menu.Option(open).font.underline());
    EXPECT_TRUE(menu.Option(open).font.italic());
    EXPECT_FALSE(menu.Option(open).font.bold());
    cases.styles.clear();
    ASSERT_TRUE(menus.InsertList(cases, cmd::AppExit, 0));
    EXPECT_FALSE(menus.ActionOf(39852)->font().bold()) << "the fresh list's style";
}

TEST_F(ShellApp, NumbersCommandRunsTheNumericsDialog) {
    Start();
    THeadlessDialogHosts hosts;
    plat::ScopedService<TDialogHosts> hostsScope(hosts);
    test::HeardChanges heard;
    Data().Subscribe(heard);
    hosts.QueueScript([](TDialog& d) {
        d.UserSetText(dlg::Numerics::Decimals, "5");
        d.UserOk();
    });
    EXPECT_TRUE(Run(cmd::ViewNumbers));
    EXPECT_EQ(hosts.modalRuns, 1);
    EXPECT_EQ(Data().Numbers().decimals, 5) << "the document's format";
    ASSERT_EQ(heard.changes.size(), 1u) << "the windows hear of the new format";
    EXPECT_EQ(heard.changes[0].kinds, Change::Units);
    EXPECT_FALSE(app->GetModelDocument().GetModifiedFlag()) << "a display change is no edit";
    hosts.QueueScript([](TDialog& d) {
        d.UserSetText(dlg::Numerics::Decimals, "7");
        d.UserCancel();
    });
    Run(cmd::ViewNumbers);
    EXPECT_EQ(Data().Numbers().decimals, 5) << "Cancel keeps the format";
    EXPECT_EQ(heard.changes.size(), 1u);
    Data().Unsubscribe(heard);
}

// Units... sits in the View menu under Numbers... and runs the Units dialog.
TEST_F(ShellApp, UnitsCommandRunsTheUnitsDialog) {
    Start();
    QMenu* view = nullptr;
    for (QAction* title : app->GetMainFrame()->menuBar()->actions())
        if (title->text().remove(QLatin1Char('&')) == QStringLiteral("View")) view = title->menu();
    ASSERT_NE(view, nullptr);
    bool listed = false;
    for (QAction* item : view->actions()) listed = listed || CommandOf(item) == cmd::ViewUnits;
    EXPECT_TRUE(listed);

    THeadlessDialogHosts hosts;
    plat::ScopedService<TDialogHosts> hostsScope(hosts);
    InitUnits();
    auto setNumber = [](const std::string& name) {
        for (int s = 1; s <= kUnitSetCount; ++s)
            if (UnitSets()[s].name == name) return s;
        return 0;
    };
    const int before = GetUnitSet();
    const int european = setNumber("European");
    ASSERT_NE(european, before);
    hosts.QueueScript([&](TDialog& d) {
        d.UserSelect(dlg::Units::SetList, european - 1);
        d.UserCancel();
    });
    EXPECT_TRUE(Run(cmd::ViewUnits));
    EXPECT_EQ(GetUnitSet(), before) << "Cancel keeps the unit set";
    hosts.QueueScript([&](TDialog& d) {
        d.UserSelect(dlg::Units::SetList, european - 1);
        d.UserOk();
    });
    Run(cmd::ViewUnits);
    EXPECT_EQ(hosts.modalRuns, 2);
    EXPECT_EQ(GetUnitSet(), european);
    InitUnits();
}

// Load Library exchanges the library for a file the user picks; with members in the model
// the results go, since its time histories may have used the old series.
TEST_F(ShellApp, LoadLibraryCommandReadsAnotherLibrary) {
    Start();
    const std::string path = dir.File("other.llb");
    {
        TLoadLibrary other;
        int group = 0, series = 0;
        ASSERT_TRUE(other.AddGroup(group, "", 1));
        ASSERT_EQ(other.FirstTable().AddSeries(series, 2, "Gust", 2), 0);
        other.FirstTable().Series(series).Point(2) = {1.0f, 5.0f};
        other.SetPath(path);
        ASSERT_EQ(other.WriteFile(), 0);
    }
    Data().Model().ClearAll();
    ASSERT_TRUE(Data().Model().AddJoint({0, 0, 0}));
    ASSERT_TRUE(Data().Model().AddJoint({3, 0, 0}));
    ASSERT_TRUE(Data().Model().AddMember(1, 2));
    ASSERT_EQ(Data().Results().AllocateFamily(ResultFamily::Static, 1, 2, 1), 0);
    Data().Results().SetFamilyPresent(ResultFamily::Static, 1);
    ModelBuilt();

    ASSERT_NE(app->GetMenuManager()->ActionOf(cmd::OpenLoadLibrary), nullptr);
    dialogs.QueueChoice(std::nullopt);
    Run(cmd::OpenLoadLibrary);
    EXPECT_EQ(Data().Results().IsFamilyPresent(ResultFamily::Static), 1) << "cancelled: nothing changes";

    dialogs.QueueChoice(path);
    Run(cmd::OpenLoadLibrary);
    EXPECT_EQ(dialogs.Requests().back().title, "Please locate the load library");
    EXPECT_EQ(Data().LoadLibrary().GetPath(), path);
    ASSERT_EQ(Data().LoadLibrary().FirstTable().Count(), 1);
    EXPECT_EQ(Data().LoadLibrary().FirstTable().Series(1).Name, "Gust");
    EXPECT_EQ(Data().Results().IsFamilyPresent(ResultFamily::Static), 0);
    // Emptied as an edit empties it, so that the program closes on no model.
    TModelDocument::TEditStep step(Data());
    Data().Model().ClearAll();
}

TEST_F(ShellApp, CaptionPopupTogglesTheBars) {
    Start();
    std::unique_ptr<QMenu> popup(app->GetMainFrame()->createPopupMenu());
    // The Standard, Display and Selection bars, the Load Case bar, and the report's format
    // bar, which shows only with the Report window.
    ASSERT_EQ(popup->actions().size(), 5);
    EXPECT_EQ(CommandOf(popup->actions()[0]), cmd::MainBarToggleFirst);
    EXPECT_TRUE(popup->actions()[0]->isChecked());
    EXPECT_EQ(popup->actions()[3]->text(), "Load Case");
    EXPECT_TRUE(popup->actions()[3]->isChecked());
    EXPECT_EQ(popup->actions()[4]->text(), "Formatting");
    EXPECT_FALSE(popup->actions()[4]->isChecked());
    Run(cmd::MainBarToggleFirst);
    EXPECT_TRUE(app->GetMainFrame()->Bars().Bar(1)->isHidden());
    EXPECT_FALSE(app->GetMainFrame()->Bars().Bar(2)->isHidden());
    EXPECT_FALSE(app->Router().Update(cmd::MainBarToggleFirst + 5).handled) << "no sixth bar";
}

TEST_F(ShellApp, StatusBarProgress) {
    Start();
    TMainFrame* frame = app->GetMainFrame();
    frame->ShowProgress(true, 100);
    EXPECT_TRUE(frame->ProgressShown());
    plat::CurrentFileProgress().StepBy(30);
    frame->StepProgress(200);  // never beyond the range
    frame->ShowProgress(false, 0);
    EXPECT_FALSE(frame->ProgressShown());

    // The progress services reach the same bar through the platform's status bar.
    plat::StatusBar& status = plat::CurrentStatusBar();
    status.SetText("Reading");
    EXPECT_EQ(app->GetStatusText(), "Reading");
    status.SetProgressPaneWidth(180);
    status.ShowProgress(true);
    EXPECT_TRUE(frame->ProgressShown());
    EXPECT_GT(status.ProgressClientWidth(), 0);
    QProgressBar* bar = frame->findChild<QProgressBar*>();
    ASSERT_NE(bar, nullptr);
    status.SetProgressWindowPos(1000);
    EXPECT_EQ(bar->value(), 1000);
    EXPECT_EQ(bar->maximum(), 2000);
    status.SetProgressWindowPos(5000);
    EXPECT_EQ(bar->value(), 2000);
    status.ShowProgress(false);
    EXPECT_FALSE(status.IsProgressShown());
}

// Renders the main window with its seven windows in each layout for a person to look at.
TEST_F(ShellApp, Screenshot) {
    Start();
    app->GetMainFrame()->resize(1200, 800);
    QApplication::processEvents();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
    QDir().mkpath(folder);
    const char* names[] = {"editing", "result", "calc", "report"};
    for (int layout = 1; layout <= 4; ++layout) {
        Run(cmd::LayoutFirst + layout - 1);
        QApplication::processEvents();
        const QImage image = app->GetMainFrame()->grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(folder + QStringLiteral("/main-window-%1.png").arg(QLatin1String(names[layout - 1]))));
    }
    TSplashWindow splash;
    splash.SetStatus(QStringLiteral("Loading Sections Library ..."));
    EXPECT_TRUE(splash.grab().save(folder + QStringLiteral("/splash.png")));

    // The menus as they drop down, their items updated.
    app->RecentFiles().Add("/models/portal.bwd");
    for (QAction* title : app->GetMainFrame()->menuBar()->actions()) {
        QMenu* menu = title->menu();
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        const QString name = title->text().remove(QLatin1Char('&')).toLower();
        EXPECT_TRUE(menu->grab().save(folder + QStringLiteral("/menu-%1.png").arg(name)));
        menu->hide();
    }
}

// The analysis tests' library of one steel section, made the way they make it.
class OneSectionLibrary : public test::AnalysisTest {
public:
    void TestBody() override {}
    using test::AnalysisTest::SetUp;
    using test::AnalysisTest::sections;
};

// Appends that section's group to `library`, as a library file read at start-up would
// bring it (the library is left unmodified).
void AddOneSection(TSectionLibrary& library) {
    OneSectionLibrary one;
    one.SetUp();
    int n = 0;
    ASSERT_TRUE(library.AddGroupCopy(one.sections.GetGroup(1), n));
    library.modified = 0;
}

// One steel section in the library and a two-member cantilever along x, fixed at joint
// 1, with a tip load in y; written to a model file and the program's model emptied.
void WriteCantileverFile(const std::string& path) {
    TModelDocument document;
    AddOneSection(document.Sections());
    TFrameModelDocumentIO io(document);
    TFrameModel& model = document.Model();
    model.Initialise();
    for (double x : {0.0, 2.0, 4.0}) ASSERT_TRUE(model.AddJoint({x, 0, 0}));
    for (int j = 1; j <= 2; ++j) {
        ASSERT_TRUE(model.AddMember(j, j + 1));
        model.Members.At(j).Section = {1, 1};
    }
    model.SetJointRestraint(1, {1, 1, 1, 1, 1, 1});
    int number = 0;
    ASSERT_EQ(model.LoadCases.AddCase(CaseType::Ordinary, number), 0);
    model.LoadCases.Case(1).Name = "Tip";
    ASSERT_EQ(model.LoadCases.Case(1).AddJointLoad(3, -1e3, 2), 0);
    ASSERT_EQ(io.Write(path), 1);
}

ui::TDialogPanel& PanelOf(QWidget& window) { return *static_cast<ui::TDialogWindow&>(window).Panel(); }

void Click(QWidget& window, int id) {
    auto* button = qobject_cast<QAbstractButton*>(PanelOf(window).Control(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// The progress window while it shows; nullptr otherwise.
QWidget* ProgressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ui::TDialogWindow*>(w);
        if (window && window->isVisible() && window->Panel()->Dialog() &&
            window->Panel()->Dialog()->TemplateId() == dlg::Progress::kTemplate)
            return window;
    }
    return nullptr;
}

TEST_F(ShellApp, AnalyseRunsTheOpenedModelAndRebuildsTheLoadCaseSelector) {
    const std::string path = dir.File("cantilever.bwd");
    WriteCantileverFile(path);
    modelIO = nullptr;
    ui::TQtControlsServices controls;
    Start();
    ASSERT_TRUE(app->OpenFileByPath(path));
    ASSERT_EQ(Data().Model().Joints.Count(), 3);
    Data().Request() = TAnalysisRequest{};
    EXPECT_TRUE(app->Router().Update(cmd::Analyse).enabled);
    EXPECT_EQ(app->GetMenuManager()->ActionOf(cmd::Analyse)->shortcut(), QKeySequence(QStringLiteral("F2")));

    // Linear static and modal: the dialog as the user fills it.
    int dialogs = 0;
    controls.Hosts().onModalShown = [&](QDialog& w) {
        ++dialogs;
        QTimer::singleShot(0, &w, [&w] {
            Click(w, dlg::Analyse::Dynamic);
            auto* modes = qobject_cast<QLineEdit*>(PanelOf(w).Control(dlg::Analyse::Modes));
            ASSERT_NE(modes, nullptr);
            modes->selectAll();
            modes->insert(QStringLiteral("2"));
            Click(w, kIdOk);
        });
    };
    EXPECT_TRUE(Run(cmd::Analyse));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(LastBox(), nullptr) << LastBox()->text;
    EXPECT_EQ(Data().Results().IsFamilyPresent(ResultFamily::Static), 1);
    EXPECT_EQ(Data().Results().IsFamilyPresent(ResultFamily::Modes), 1);
    EXPECT_EQ(Data().Results().Family(ResultFamily::Modes).slotCount, 2);
    QComboBox* selector = app->LoadCaseBar()->Selector();
    ASSERT_EQ(selector->count(), 3);
    EXPECT_EQ(selector->itemText(0), "1  Tip");
    EXPECT_TRUE(selector->itemText(2).startsWith("Mode 2  ("));
    EXPECT_TRUE(app->GetModelDocument().GetModifiedFlag());
    selector->setCurrentIndex(1);
    Q_EMIT selector->activated(1);
    EXPECT_EQ(Data().ShownKey(), (ResultKey{1, 0, 1}));

    // A second run cancelled from the progress window leaves neither family.
    controls.Hosts().onModalShown = [](QDialog& w) { QTimer::singleShot(0, &w, [&w] { Click(w, kIdOk); }); };
    int cancels = 0;
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        if (QWidget* progress = ProgressWindow(); progress && cancels == 0) {
            ++cancels;
            const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
            QDir().mkpath(folder);
            EXPECT_TRUE(progress->grab().save(folder + QStringLiteral("/analysis-progress.png")));
            Click(*progress, kIdCancel);
        }
    });
    canceller.start(0);
    EXPECT_TRUE(Run(cmd::Analyse));
    canceller.stop();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Data().Results().IsFamilyPresent(ResultFamily::Static), 0);
    EXPECT_EQ(Data().Results().IsFamilyPresent(ResultFamily::Modes), 0);
    ASSERT_NE(LastBox(), nullptr);
    EXPECT_EQ(LastBox()->text, "The analysis was cancelled.");
    EXPECT_EQ(selector->count(), 1);
    EXPECT_EQ(Data().ShownKey(), (ResultKey{0, 0, 1})) << "the shown mode went with its family";
    EXPECT_EQ(ProgressWindow(), nullptr);
    Data().Results().FreeFamily(ResultFamily::All);
    Data().Model().Initialise();
    ClearSectionsLibrary(Data().Sections());
}


// The program's model file behind the document, with the status text shown while each
// read, write and export ran.
class StatusRecordingIO : public TModelDocumentIO {
public:
    explicit StatusRecordingIO(TAppBase*& app) : app_(app) {}
    void ClearModel() override { real().ClearModel(); }
    bool CanRead(TTypeCode code) const override { return real().CanRead(code); }
    bool CanWrite() const override { return real().CanWrite(); }
    int Read(const std::string& path, TTypeCode code) override {
        Note();
        return real().Read(path, code);
    }
    int Write(const std::string& path) override {
        Note();
        return real().Write(path);
    }
    int Export(const std::string& path, int code) override {
        Note();
        return real().Export(path, code);
    }
    int ImportStructure(const std::string& path, const TPoint3D& offset, bool connect) override {
        Note();
        return real().ImportStructure(path, offset, connect);
    }
    int StaticLoadCaseCount() const override { return real().StaticLoadCaseCount(); }

    std::vector<std::string> shown;

private:
    TModelDocumentIO& real() const { return app_->GetModelDocument().OwnModelIO(); }
    void Note() { shown.push_back(app_ ? app_->GetStatusText() : std::string()); }
    TAppBase*& app_;
};

using test::FileText;

class ShellFileCommands : public ShellApp {
protected:
    ShellFileCommands() : recording(current) { modelIO = &recording; }
    ~ShellFileCommands() override { Stop(); }
    // The cantilever opened as the user's model.
    void OpenCantilever() {
        WriteCantileverFile(model);
        Start();
        ASSERT_TRUE(app->OpenFileByPath(model));
        ASSERT_EQ(Data().Model().Joints.Count(), 3);
        recording.shown.clear();
    }
    void Menu(int command) {
        QAction* action = app->GetMenuManager()->ActionOf(command);
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }
    void ExpectModelKept(const std::string& title, bool modified) {
        EXPECT_EQ(Data().Model().Joints.Count(), 3);
        EXPECT_EQ(Data().Model().Members.Count(), 2);
        EXPECT_EQ(Data().Model().Joints.At(3).Label, "Tip");
        EXPECT_EQ(app->GetModelDocument().GetTitle(), title);
        EXPECT_EQ(app->GetModelDocument().GetModifiedFlag(), modified);
    }

    const std::string model = dir.File("cantilever.bwd");
    StatusRecordingIO recording;
};

// The Report window shows what a nonlinear run wrote to the calculation log, from its end;
// the report is a document of its own, which another model opened or a new one leaves.
TEST_F(ShellFileCommands, TheReportWindowShowsTheCalculationLogOfTheModel) {
    ui::TQtControlsServices controls;
    OpenCantilever();
    app->GetMainFrame()->resize(1200, 800);
    TChildFrame* window = app->ChildOfKind(kReportWindow);
    ASSERT_NE(window, nullptr);
    auto* view = qobject_cast<OVReportView*>(window->View());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view, app->GetReportView());
    EXPECT_EQ(view->SettingsSection(), "Settings\\Report Window");
    QTextEdit* edit = view->TextView();
    EXPECT_FALSE(edit->isReadOnly()) << "the report is edited";
    EXPECT_EQ(edit->toPlainText(), "");

    // Both dialogs (Analyse, then Nonlinear Analysis) taken as the request fills them.
    controls.Hosts().onModalShown = [](QDialog& w) { QTimer::singleShot(0, &w, [&w] { Click(w, kIdOk); }); };
    const auto analyse = [&](int reporting, int increments) {
        Data().Request() = TAnalysisRequest{};
        Data().Request().LinearStatic = 0;
        Data().Request().NonlinearStatic = 1;
        Data().Request().NonlinearSettings.SetIncrements(increments);
        Data().Request().Reporting = reporting;
        platform.boxes.Clear();
        EXPECT_TRUE(Run(cmd::Analyse));
        EXPECT_EQ(LastBox(), nullptr) << LastBox()->text;
        EXPECT_EQ(Data().Results().IsFamilyPresent(ResultFamily::Nonlinear), 1);
    };
    const QRegularExpression converged(QStringLiteral("^Converged: \\d+ load increments, \\d+ iterations in all$"),
                                       QRegularExpression::MultilineOption);
    // Enough increments for a log longer than the window.
    analyse(ReportingLevel::Detailed, 20);
    const QString text = edit->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("\nNonlinear analysis of load case 1 (Tip)\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(converged)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nIncrement 20 of 20, load factor 1\n"))) << "the detailed lines";
    EXPECT_TRUE(edit->textCursor().atEnd());

    // The report layout shows the window in full, its last lines in view.
    Run(cmd::LayoutFirst + 3);
    QApplication::processEvents();
    edit->ensureCursorVisible();
    QScrollBar* bar = edit->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/report-window.png")));

    // Another model writes on at the end of the same report; a brief run writes no
    // detailed lines.
    platform.boxes.QueueAnswer(plat::Answer::No);
    ASSERT_TRUE(app->OpenFileByPath(model));
    EXPECT_EQ(edit->toPlainText(), text);
    analyse(ReportingLevel::Brief, 1);
    const QString added = edit->toPlainText().mid(text.size());
    EXPECT_TRUE(added.contains(converged)) << added.toStdString();
    EXPECT_FALSE(added.contains(QStringLiteral("Increment 1 of ")));

    platform.boxes.QueueAnswer(plat::Answer::No);
    EXPECT_TRUE(Run(cmd::FileNew));
    EXPECT_EQ(Data().Model().Joints.Count(), 0);
    EXPECT_EQ(Data().CalcLog().GetCurrentReportView(), view) << "the new model writes to the same window";
    Stop();
}

TEST_F(ShellFileCommands, OpenShowsItsProgressTextAndABadFileLeavesTheModelAsItWas) {
    WriteCantileverFile(model);
    Start();
    Data().Request().AnalysisTypeChosen = 1;
    Data().Request().ModeCount = 4;
    ASSERT_TRUE(app->OpenFileByPath(model));
    recording.shown.clear();
    // The 2D/3D choice is proposed again for an opened model; the number of modes stays.
    EXPECT_EQ(Data().Request().AnalysisTypeChosen, 0);
    EXPECT_EQ(Data().Request().ModeCount, 4);
    Data().Model().Joints.At(3).Label = "Tip";
    app->GetModelDocument().SetModified(true);

    const std::string bad = dir.File("other.bwd");
    std::ofstream(bad) << "not a model file, only text that fills more than a header would";
    platform.boxes.QueueAnswer(plat::Answer::No);  // the changes are not saved
    dialogs.QueueChoice(bad);
    Menu(cmd::FileOpen);
    ASSERT_EQ(recording.shown.size(), 1u);
    EXPECT_EQ(recording.shown[0], "Reading from file '" + bad + "'.");
    ASSERT_NE(LastBox(), nullptr);
    EXPECT_EQ(LastBox()->text, "This is not a Braceworks file");
    ExpectModelKept("cantilever.bwd", true);
    EXPECT_EQ(app->GetMainFrame()->PaneText(1), "cantilever.bwd*");

    // A model file cut short fails half way through its chunks: the model stays too.
    const std::string cut = dir.File("cut.bwd");
    std::filesystem::copy_file(model, cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 40);
    platform.boxes.QueueAnswer(plat::Answer::No);
    dialogs.QueueChoice(cut);
    Menu(cmd::FileOpen);
    ExpectModelKept("cantilever.bwd", true);

    // Saved, the model is written under its name with the save text on show.
    recording.shown.clear();
    Menu(cmd::FileSave);
    ASSERT_EQ(recording.shown.size(), 1u);
    EXPECT_EQ(recording.shown[0], "Saving to Braceworks file '" + model + "'.");
    EXPECT_FALSE(app->GetModelDocument().GetModifiedFlag());
    platform.boxes.Clear();
    Menu(cmd::FileNew);
    EXPECT_EQ(Data().Model().Joints.Count(), 0);
    EXPECT_EQ(LastBox(), nullptr) << "an unmodified model is not asked about";
    ASSERT_TRUE(app->OpenFileByPath(model));
    EXPECT_EQ(Data().Model().Joints.At(3).Label, "Tip");
}

TEST_F(ShellFileCommands, ExportsAndTheTextImportRunFromTheFileMenu) {
    OpenCantilever();
    Data().Model().Joints.At(3).Label = "Tip";
    const struct {
        int command;
        const char* format;
        const char* file;
        const char* start;  // how the written file begins
    } exports[] = {
        {cmd::ExportTextModel, "FORTRAN Text", "cantilever.txt", ""},
        {cmd::ExportSpreadsheetText, "Spreadsheet Text", "actions-sheet.txt", "Braceworks\rMember\tFrom\tTo\t"},
        {cmd::ExportDesignText, "Design Text", "actions-design.txt", "Braceworks\rMember\tFrom\tTo\t"},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.format);
        const std::string path = dir.File(e.file);
        dialogs.QueueChoice(path);
        recording.shown.clear();
        Menu(e.command);
        EXPECT_EQ(dialogs.Requests().back().title, std::string("Export ") + e.format + " file as");
        ASSERT_EQ(recording.shown.size(), 1u);
        EXPECT_EQ(recording.shown[0], std::string("Saving to ") + e.format + " file '" + path + "'.");
        const std::string text = FileText(path);
        EXPECT_EQ(text.substr(0, std::string(e.start).size()), e.start);
        ExpectModelKept("cantilever.bwd", false);
    }
    // The design variant names the program's sign convention; the spreadsheet one its own.
    EXPECT_NE(FileText(dir.File("actions-design.txt")).find("Max. Ten(-)"), std::string::npos);
    EXPECT_NE(FileText(dir.File("actions-sheet.txt")).find("Max. Ten(+)"), std::string::npos);
    EXPECT_NE(FileText(dir.File("cantilever.txt")).find("JOINTS"), std::string::npos);

    // The text model comes back as an untitled model that no model file holds yet.
    Data().Model().Initialise();
    const std::string text = dir.File("cantilever.txt");
    dialogs.QueueChoice(text);
    recording.shown.clear();
    Menu(cmd::ImportTextModel);
    EXPECT_EQ(dialogs.Requests().back().title, "Import FORTRAN Text file ");
    ASSERT_EQ(recording.shown.size(), 1u);
    EXPECT_EQ(recording.shown[0], "Reading from text file '" + text + "'.");
    ASSERT_EQ(Data().Model().Joints.Count(), 3);
    Data().Model().Joints.At(3).Label = "Tip";  // the text model carries no labels
    ExpectModelKept("", true);
    EXPECT_EQ(app->GetMainFrame()->PaneText(1), "Untitled*");
    EXPECT_EQ(Data().Model().Members.At(2).Section.group, 1);
    EXPECT_EQ(Data().Model().Members.At(2).Section.section, 1);
    EXPECT_EQ(Data().Model().LoadCases.Case(1).Name, "Tip");
}

TEST_F(ShellFileCommands, ARefusedImportLeavesTheModelAsItWas) {
    OpenCantilever();
    Data().Model().Joints.At(3).Label = "Tip";
    app->GetModelDocument().SetModified(true);
    const std::string bad = dir.File("bad.txt");
    std::ofstream(bad, std::ios::binary) << "title\r\nMETRIC\r\nJOINTS\r\n1\r\n1 0.0 1x5 0.0\r\n";
    platform.boxes.QueueAnswer(plat::Answer::No);
    dialogs.QueueChoice(bad);
    Menu(cmd::ImportTextModel);
    ASSERT_NE(LastBox(), nullptr);
    EXPECT_NE(LastBox()->text.find("Line 5: \"1x5\" is not a number"), std::string::npos) << LastBox()->text;
    ExpectModelKept("cantilever.bwd", true);

    // The foreign text format has no reader and no menu item: its command refuses.
    platform.boxes.QueueAnswer(plat::Answer::No);
    dialogs.QueueChoice(bad);
    EXPECT_TRUE(Run(cmd::ImportSpaceGassText));
    EXPECT_EQ(dialogs.Requests().back().title, "Import Space Gass Text file ");
    EXPECT_EQ(LastBox()->text, "'" + bad + "' was not read: files of this kind cannot be read.");
    ExpectModelKept("cantilever.bwd", true);

    // Nor has it a writer: its export says so before asking for a file's name.
    const size_t asked = dialogs.Requests().size();
    EXPECT_TRUE(Run(cmd::ExportSpaceGassText));
    EXPECT_EQ(dialogs.Requests().size(), asked);
    EXPECT_EQ(LastBox()->text, "Space Gass Text files cannot be written: nothing was exported.");
    ExpectModelKept("cantilever.bwd", true);
}


TEST_F(ShellFileCommands, ImportStructureMergesTheFileWhereTheDialogPlacesIt) {
    OpenCantilever();
    Data().Model().Joints.At(3).Label = "Tip";
    ui::TQtControlsServices controls;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
    QDir().mkpath(folder);
    // The user's answer to the dialog: the x offset typed (none: the offered values), then OK.
    std::optional<double> typedX;
    bool cancel = false;
    int shown = 0;
    controls.Hosts().onModalShown = [&](QDialog& w) {
        ++shown;
        QTimer::singleShot(0, &w, [&] {
            auto* x = qobject_cast<QLineEdit*>(PanelOf(w).Control(dlg::AddSubstructure::X));
            ASSERT_NE(x, nullptr);
            if (typedX) {
                x->selectAll();
                x->insert(QString::fromStdString(FormatReal(LengthToUser(*typedX), Data().Numbers())));
            }
            EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/add-substructure.png")));
            Click(w, cancel ? kIdCancel : kIdOk);
        });
    };
    EXPECT_EQ(app->GetMenuManager()->ActionOf(cmd::ImportStructure)->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+F7")));

    // Cancelled in the dialog: nothing read.
    cancel = true;
    dialogs.QueueChoice(model);
    Menu(cmd::ImportStructure);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialogs.Requests().back().title, "Import Braceworks file ");
    EXPECT_TRUE(recording.shown.empty());
    ExpectModelKept("cantilever.bwd", false);

    // The same model on top of itself, joined: refused, and the model is as it was.
    cancel = false;
    dialogs.QueueChoice(model);
    Menu(cmd::ImportStructure);
    ASSERT_NE(LastBox(), nullptr);
    EXPECT_EQ(LastBox()->text, "You can not copy members on top of existing members");
    ExpectModelKept("cantilever.bwd", false);

    // Placed 4 m along x it meets the tip: one joint shared, two members added and marked,
    // and the results of the smaller model gone.
    ASSERT_EQ(Data().Results().AllocateFamily(ResultFamily::Static, 1, 3, 2), 0);
    Data().Results().SetFamilyPresent(ResultFamily::Static, 1);
    Data().Steps().ResultsPresent = true;
    typedX = 4.0;
    dialogs.QueueChoice(model);
    recording.shown.clear();
    Menu(cmd::ImportStructure);
    ASSERT_EQ(recording.shown.size(), 1u);
    EXPECT_EQ(recording.shown[0], "Reading from file '" + model + "'.");
    ASSERT_EQ(Data().Model().Joints.Count(), 5) << (LastBox() ? LastBox()->text : std::string());
    ASSERT_EQ(Data().Model().Members.Count(), 4);
    EXPECT_EQ(Data().Model().Joints.At(3).ConnectedMembers.Count, 2);
    EXPECT_DOUBLE_EQ(Data().Model().Joints.At(5).Position.x, 8.0);
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(TModelSelection(Data().Model()).IsMemberInSet(m, 1), m > 2) << m;
    EXPECT_EQ(Data().Model().Members.At(4).Section.section, 1) << "the section came with the member";
    EXPECT_EQ(Data().Results().IsFamilyPresent(ResultFamily::Static), 0);
    EXPECT_FALSE(Data().Steps().ResultsPresent) << "the step results went with them";
    EXPECT_EQ(app->GetModelDocument().GetTitle(), "cantilever.bwd");
    EXPECT_TRUE(app->GetModelDocument().GetModifiedFlag());
    EXPECT_EQ(app->GetMainFrame()->PaneText(1), "cantilever.bwd*");
}

TEST_F(ShellApp, TheResultWindowShowsTheAnalysedPortal) {
    const std::string path = dir.File("portal.bwd");
    std::filesystem::copy_file(std::filesystem::path(BW_EXAMPLES_DIR) / "portal.bwd", path);
    modelIO = nullptr;
    ui::TQtControlsServices controls;
    Start();
    // The example's members name sections of the shipped library.
    test::ReadShippedSections(Data().Sections());
    ASSERT_TRUE(app->OpenFileByPath(path));
    TResultWindowView* result = app->ResultWindow();
    ASSERT_NE(result, nullptr);
    TResultWindowSheets& sheets = result->ResultSheets();
    ASSERT_NE(sheets.Grid(kReactionsSheet), nullptr);
    EXPECT_EQ(sheets.Grid(kReactionsSheet)->GetRowCount(), 0) << "nothing analysed yet";

    Data().Request() = TAnalysisRequest{};
    controls.Hosts().onModalShown = [](QDialog& w) { QTimer::singleShot(0, &w, [&w] { Click(w, kIdOk); }); };
    ASSERT_TRUE(Run(cmd::Analyse));
    ASSERT_EQ(LastBox(), nullptr) << LastBox()->text;
    ASSERT_EQ(Data().Results().IsFamilyPresent(ResultFamily::Static), 1);

    // The Results menu brings the window up at its Reactions tab.
    ASSERT_TRUE(Run(cmd::ResultReactions));
    EXPECT_EQ(ApplicationViewList().ActiveKind(), kResultWindow);
    QTabBar& tabs = result->Sheets().Tabs();
    const QStringList expected = {"Displacements", "Reactions", "Member Actions", "Member Stresses",
                                  "Member Details", "Dynamics", "Design Efficiency"};
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i) titles << tabs.tabText(i);
    EXPECT_EQ(titles, expected);
    EXPECT_EQ(result->Sheets().CurrentTab(), sheets.TabOf(kReactionsSheet));
    EXPECT_TRUE(app->Router().Update(cmd::ResultReactions).checked);
    EXPECT_EQ(app->GetMenuManager()->ActionOf(cmd::ResultMemberCapacity), nullptr) << "only in the hidden mode";
    EXPECT_FALSE(app->Router().Update(cmd::ResultMemberCapacity).enabled);

    // The roof load, 4 kN/m over the 12 m beam, comes back in the total row.
    TGridCore& grid = *sheets.Grid(kReactionsSheet);
    const int joints = Data().Model().Joints.Count();
    ASSERT_EQ(grid.GetRowCount(), joints + 1);
    EXPECT_EQ(grid.Cells().CellLook(joints + 1, 1).Text, "Total");
    const std::string ry = grid.Cells().CellLook(joints + 1, 4).Text;
    ASSERT_EQ(ry.rfind("Ry=", 0), 0u) << ry;
    EXPECT_NEAR(ForceFromUser(ParseReal(ry.substr(3))), 4e3 * 12.0, 1e-3 * 4e3 * 12.0);
    EXPECT_TRUE(grid.Cells().CellLook(joints + 1, 4).Bold);
    EXPECT_EQ(grid.Caption(), GetResultKeyName(Data().Model(), Data().ShownKey(), true));
    EXPECT_EQ(result->GetTitle().rfind("Result View - Reactions - ", 0), 0u) << result->GetTitle();

    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts");
    QDir().mkpath(folder);
    EXPECT_TRUE(app->GetMainFrame()->grab().save(folder + QStringLiteral("/result-window.png")));

    // The hidden mode's item goes right after Design Efficiency, in the same menu.
    ASSERT_TRUE(AddMemberCapacityMenuItem(*app->GetMenuManager()));
    QMenu* menu = nullptr;
    int efficiency = 0, capacity = 0;
    ASSERT_TRUE(app->GetMenuManager()->FindCommand(cmd::ResultDesignEfficiency, menu, efficiency));
    QMenu* capacityMenu = nullptr;
    ASSERT_TRUE(app->GetMenuManager()->FindCommand(cmd::ResultMemberCapacity, capacityMenu, capacity));
    EXPECT_EQ(capacityMenu, menu);
    EXPECT_EQ(capacity, efficiency + 1);
    EXPECT_EQ(app->GetMenuManager()->ActionOf(cmd::ResultMemberCapacity)->text(), QStringLiteral("Member &Capacity"));
}

}  // namespace
}  // namespace bw
