#include "shell/ui/Application.h"

#include <QApplication>
#include <QByteArray>
#include <QFrame>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>
#include <filesystem>

// The results store has a member named like Qt's "slots" keyword.
#pragma push_macro("slots")
#undef slots
#include "design/DesignCode.h"
#include "document/ModelDocument.h"
#pragma pop_macro("slots")
#include "controls/Utilities.h"
#include "commands/WindowOnlyCommands.h"
#include "commands/select/SelectCommands.h"
#include "exchange/animation/Movie.h"
#include "exchange/cad/ImportConfigurations.h"
#include "core/eval/Evaluator.h"
#include "core/files/PathName.h"
#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "core/strings/StringLists.h"
#include "core/units/Units.h"
#include "graphics/Cursors.h"
#include "graphics/FontTable.h"
#include "graphics/ui/FontAndColourDialogs.h"
#include "model/loads/AnalysisRequest.h"
#include "model/records/FrameModel.h"
#include "model/steps/StepManager.h"
#include "platform/KeyState.h"
#include "platform/MessageBox.h"
#include "platform/SystemInfo.h"
#include "print/PrintTitles.h"
#include "resources/StringIds.h"
#include "resources/CommandIds.h"
#include "document/Workspace.h"
#include "print/ui/PageTitles.h"
#include "shell/ui/CalcReportView.h"
#include "shell/ui/ReportDoc.h"
#include "shell/ui/FrameView.h"
#include "shell/ui/LoadView.h"
#include "shell/ui/PlotView.h"
#include "shell/ui/ModelView.h"
#include "shell/ui/DataSheetWindow.h"
#include "shell/ui/DataSheets.h"
#include "shell/ui/ResultWindowView.h"
#include "shell/ui/CalcView.h"
#include "shell/ui/SheetWindowView.h"
#include "shell/ui/ShellIcons.h"
#include "views/ModelSymbols.h"
#include "views/ViewList.h"

namespace bw {

namespace {

constexpr int kToolBarVersion = 3;

const int kWindowOrder[] = {kFrameWindow, kDataWindow, kLoadWindow, kResultWindow,
                            kPlotWindow,  kCalcWindow, kReportWindow};

QString AppTitle() { return QString::fromStdString(LoadResourceString(programinfo::Title)); }

// The text of a command's item in a menu resource; empty when it has none.
QString ResourceItemText(int resource, int command) {
    const res::MenuData* menu = FindMenuResource(resource);
    for (int i = 0; menu && i < menu->count; ++i)
        if (menu->items[i].kind == res::MenuItemKind::Item && menu->items[i].command == command)
            return MenuLabel(menu->items[i].text);
    return {};
}

// A saved main-window rectangle worth restoring: not too small to use, and with
// enough of it on some screen to be grabbed (a screen may have gone since).
bool IsUsableWindowRect(const QRect& r) {
    if (r.width() < 200 || r.height() < 150) return false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(r);
        if (shown.width() >= 100 && shown.height() >= 50) return true;
    }
    return false;
}

}  // namespace

TSplashWindow::TSplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("splash"));
    setWindowIcon(ApplicationIcon());
    // A frameless window needs an edge of its own to stand out from what lies behind it.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setBackgroundRole(QPalette::Base);
    panel->setAutoFillBackground(true);
    outer->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    auto* picture = new QLabel(panel);
    const QPixmap icon = ApplicationIcon().pixmap(32, 32);
    picture->setPixmap(icon.scaled(icon.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    picture->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(AppTitle(), panel);
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    status_ = new QLabel(panel);
    status_->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture, 2);
    layout->addWidget(title, 1);
    layout->addWidget(status_);
    setFixedSize(360, 200);
    qApp->installEventFilter(this);
}

bool TSplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
        const auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && window->windowModality() != Qt::NonModal) hide();
    }
    return QWidget::eventFilter(watched, event);
}

void TSplashWindow::SetStatus(const QString& text) {
    status_->setText(text);
    if (isVisible()) status_->repaint();
}

TAppBase::TAppBase()
    : router_([this] { return Route(); }),
      reportTemplate_(TMainFrame::kMainResource,
                      [this] { return std::make_unique<TReportDoc>(reportEditor_, reportTemplate_); },
                      [this] { return frame_ != nullptr; }),
      recentFileCommands_(recent_, [this](const std::string& path) { return OpenFileByPath(path); },
                          ResourceItemText(TMainFrame::kMainResource, cmd::RecentFileFirst).toStdString()),
      openChain_{&document_, &calcDocument_},
      loadLibraryHostScope_(*this) {
    document_.Data().Subscribe(*this);
    resultGate_ = {[] { return ApplicationViewList().ActiveKind() != kFrameWindow; }, [this] { return CaseChoiceOpen(); }};
    caseMenu_.SetGate(resultGate_);
    resultSteps_.SetGate(resultGate_);
    AddModelMenuTables();
    AddFrameMenuTables();
    AddWindowMenuTables();
}

void TAppBase::AddFrameMenuTables() {
    for (TCommandTable table : {jointCommands_.Table(), memberCommands_.Table(), designMemberCommands_.Table(),
                                groupCommands_.Table(), memberSheetCommands_.Table(), geometryCommands_.Table(),
                                generateCommands_.Table(), toolCommands_.Table()})
        AddTable(std::move(table));
}

TAppBase::~TAppBase() {
    document_.Data().Unsubscribe(*this);
    RemoveReportView();
    SetPageTitleDocument({});
    ApplicationViewList().Clear();
    children_.clear();
}

std::vector<TCommandTarget*> TAppBase::Route() const {
    std::vector<TCommandTarget*> route;
    if (!frame_) return route;
    // The main frame offers every command to the active model window first.
    TChildFrame* child = frame_->ActiveChild();
    if (child) route.push_back(child->View());
    route.push_back(frame_.get());
    if (formatBar_) route.push_back(formatBar_);
    if (child) route.push_back(&child->Bars());
    return route;
}

void TAppBase::AddTable(TCommandTable table) {
    int clash = 0;
    if (!router_.AddTable(std::move(table), &clash)) tableClashes_.push_back(clash);
}

void TAppBase::AddModelMenuTables() {
    // The model's document is the five model windows'; the Report and CalcSheet windows
    // hand the File commands to their own documents before the menus' map is asked.
    AddTable(document_.FileTable());
    AddTable(exchangeCommands_.Table());
    AddTable(recentFileCommands_.Table());
    // The report's rich-text batches take the new paper and margins.
    printCommands_.SetPageSetupDone([this] {
        if (reportWindow_) reportWindow_->SetPageLayout(printerSettings_);
    });
    AddTable(printCommands_.Table());
    AddTable(findMembers_.Table());
    AddTable(undoCommands_.Table());
    AddTable(sectionCommands_.Table());
    AddTable(analyseCommand_.Table());
    AddTable(loadLibraryCommands_.Table());
    AddTable(loadCommands_.Table());
    AddTable(caseMenu_.Table());
    AddTable(resultSteps_.Table());
    AddTable(incrementMenu_.Table());
    AddTable(designCommands_.Table());
    AddTable(aboutCommand_.Table());
    const auto sheets = [](int kind) {
        return [kind]() -> TSheetTabs* {
            return dynamic_cast<TSheetWindowView*>(ApplicationViewList().ViewOfKind(kind));
        };
    };
    AddTable(SheetTabTable(DataTabCommands(), sheets(kDataWindow)));
    AddTable(SheetTabTable(ResultTabCommands(), sheets(kResultWindow)));
    AddTable(WindowOnlyTable());
    AddTable(CalculateFromPlotWindowTable(
        [] { return dynamic_cast<TBWCalcView*>(ApplicationViewList().ViewOfKind(kCalcWindow)); }));
}

void TAppBase::AddWindowMenuTables() {
    AddTable(clipCommands_.Table());
    AddTable(plotCommands_.Table());
    preferencesCommand_.SetReportFont({&printerSettings_.font, [this](TFontSpec& font) {
                                           if (ui::ChooseFont(font, QApplication::activeWindow()) != 1) return false;
                                           if (reportWindow_) reportWindow_->TakeReportFont(font);
                                           return true;
                                       }});
    AddTable(preferencesCommand_.Table());
    AddTable(viewSettingsCommands_.Table());
    AddTable(modelWindowFont_.Table());
}

void TAppBase::ParseCommandLine(const QStringList& arguments) {
    commandLineFile_.clear();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(QLatin1Char('-'))) continue;
        // Kept as a full path: the recent-file list must name it from any folder.
        std::error_code error;
        const std::filesystem::path full = std::filesystem::absolute(arguments[i].toStdString(), error);
        commandLineFile_ = error ? arguments[i].toStdString() : full.lexically_normal().string();
        break;
    }
}

void TAppBase::OfferToDeletePreferences() {
    if (!plat::IsShiftDown()) return;
    plat::MessageRequest request;
    request.text = GetStrMenuText(texts::Shell::DeletePreferences);
    request.buttons = plat::Buttons::YesNo;
    request.icon = plat::Icon::Question;
    request.defaultButton = 2;
    if (plat::ShowMessage(request) == plat::Answer::Yes) DeleteProfileSection({});
}

bool TAppBase::InitInstance(const QStringList& arguments, bool showSplash) {
    settingsSaved_ = false;
    RemoveKilledRunsFrameFiles();
    if (!dialogHosts_) dialogHosts_ = std::make_unique<ui::TProgramDialogHosts>();
    loadDialogs_.Loads().SetButtonPictures(&symbols_, [this] { return clipCommands_.ViewStateOf(kLoadWindow); });
    TCalcLog& log = document_.Data().CalcLog();
    // The check report's heading names the model's file and code.
    log.Hooks().documentFileName = [this] { return document_.FileTitle(); };
    log.Hooks().designCodeName = [this] { return GetDesignCodeName(GetDesignCode(document_.Data().Model())); };
    // Printed pages name the model's file.
    SetPageTitleDocument([this] {
        TPageTitleSource source;
        source.hasDocument = true;
        source.documentTitle = document_.FileTitle();
        source.filePath = document_.GetPathName();
        source.hasFilePath = !source.filePath.empty();
        return source;
    });
    log.Hooks().dateTimeText = [] {
        const std::time_t now = std::time(nullptr);
        return FormatDate(now, 0) + " " + FormatTime(now, false);
    };
    section_ = GetStrMenuText(texts::SettingsNames::Settings);
    LoadPrintTitles(section_);
    listingView_.title = GetStrMenuText(texts::PrintingTexts::Printing);
    ParseCommandLine(arguments);
    PreCreateMainFrame();

    frame_ = std::make_unique<TMainFrame>(*this, router_);
    frame_->setWindowTitle(AppTitle());
    frame_->setWindowIcon(ApplicationIcon());
    TIntRect size;
    const QRect saved = ReadProfileRect(section_, GetStrMenuText(texts::SettingsNames::WindowSize), size)
                            ? plat::qt::ToQRect(plat::qt::Rect{size.left, size.top, size.right, size.bottom})
                            : QRect();
    if (IsUsableWindowRect(saved))
        frame_->setGeometry(saved);
    else
        frame_->resize(1024, 720);
    if (showSplash) {
        splash_ = std::make_unique<TSplashWindow>();
        splash_->show();
    }
    frame_->show();
    // Before the model windows, whose selection the summary may list.
    TModelDocument& data = document_.Data();
    listingView_.CreateListingWindow(frame_.get(), {&data.Model(), &data.Results(), &data.Sections(), &data.Numbers(), [] {
                                         const int kind = GetActiveViewKind();
                                         return kind == kFrameWindow || kind == kLoadWindow ? kind : kPlotWindow;
                                     }});
    progressScope_ = std::make_unique<plat::ScopedService<plat::FileProgress>>(*frame_);
    caseBar_ = new TLoadCaseBar(document_.Data(), frame_.get());
    if (!caseBar_->Create(frame_->Bars())) frame_->addToolBar(caseBar_);
    caseBar_->onChosen = [this] { RedrawModelWindows(); };
    CreateFormatBar();

    OfferToDeletePreferences();
    // The list is read before any file opens, so that a file named on the command line
    // goes to its top instead of being replaced by the stored entries.
    recent_.Load();
    recentScope_ = std::make_unique<plat::ScopedService<plat::RecentFiles>>(recent_);

    // Shared state: the unit tables and sets (the user's units over the locale's
    // choice), a fresh evaluator, and the number display following the user's
    // decimal separator.
    SetUserDecimalComma(plat::RefreshSystemInfo().decimalComma);
    InitUnits();
    LoadUnitSettings();
    LoadScales(scales_);
    // The drawing import's configurations.
    InitImportExchange();
    ResetEvaluator();
    // The decimal separator mode, hatch patterns and cursors; then the fonts for the user's country.
    LoadSharedCursors();
    InitFontTable();
    // After the units and the fonts, whose current set and listing font it starts from.
    printerSettings_.Load();
    // The symbols, before any window that draws them.
    RegisterModelSymbols(symbols_);

    InitialiseWorkspace();
    OpenStartUpFile();
    // A library named there was opened as the library above; it is no model to open.
    if (!commandLineFile_.empty() && !IsLibraryFileType(TPathName(commandLineFile_).GetFileTypeCode()))
        OpenFileByPath(commandLineFile_);

    RestoreMainWindow();
    // The format bar shows with the Report window, whatever the saved layout says.
    if (formatBar_) formatBar_->setVisible(ApplicationViewList().ActiveKind() == kReportWindow);
    splash_.reset();
    idle_ = std::make_unique<plat::qt::IdleHook>([this] {
        plat::ResetFpuControl();
        if (!frame_) return;
        frame_->Menus().UpdateAll();
        if (caseBar_)
            caseBar_->EnableBoxes(router_.Update(cmd::LoadCaseTypeBox).enabled, resultGate_.Choice());
        frame_->ShowDocumentTitle(document_.GetTitle(), document_.GetPathName());
    });
    plat::ResetFpuControl();
    return true;
}

void TAppBase::RestoreMainWindow() {
    const int state = GetProfileInteger(section_, GetStrMenuText(texts::SettingsNames::WindowState), kPlaceNormal);
    if (state == kPlaceMaximised) frame_->showMaximized();
    if (GetProfileInteger(section_, GetStrMenuText(texts::Shell::ToolBarVersion), 0) == kToolBarVersion) {
        const std::string saved = GetProfileText(section_, GetStrMenuText(texts::Shell::BarState));
        if (!saved.empty()) frame_->restoreState(QByteArray::fromHex(QByteArray::fromStdString(saved)), kToolBarVersion);
    }
}

void TAppBase::CreateModelWindows() {
    for (int kind : kWindowOrder) {
        gmTView* view = nullptr;
        if (kind == kReportWindow) {
            reportWindow_ = new OVReportView;
            reportWindow_->PrintTarget().SetPrinterSettings(&printerSettings_);
            reportWindow_->SetPageLayout(printerSettings_);
            reportWindow_->FormatCommands().SetFormatBar(formatBar_);
            document_.Data().CalcLog().SetCurrentReportView(reportWindow_);
            view = reportWindow_;
        }
        else if (kind == kFrameWindow || kind == kLoadWindow || kind == kPlotWindow) {
            BWThreeDView* model = nullptr;
            if (kind == kLoadWindow)
                model = new BWLoadView(WindowSettingsSection(kind), document_.Data(), windowState_, loadCommands_);
            else if (kind == kFrameWindow) {
                auto* frame = new BWFrameView(WindowSettingsSection(kind), document_.Data(), windowState_,
                                              geometryCommands_, generateCommands_);
                frame->SetMemberSheets(&memberSheetCommands_);
                model = frame;
            } else
                model = new BWPlotView(WindowSettingsSection(kind), document_.Data(), windowState_);
            model->Painter().SetSymbols(&symbols_);
            model->Selection().SetSelectByDialog([this](int rule, bool add, int set, const TMemberShown& shown) {
                return RunSelectByInput(document_.Data().Model(), rule, add, set, &document_.Data().Sections(), shown);
            });
            model->Selection().SetRulesOffered(SelectRuleHasInput);
            // The page is laid out within the margins of the user's page setup.
            model->Output().PrintTarget().SetPrinterSettings(&printerSettings_);
            model->Output().SetGeometryExporter(geometryExporter_.Exporter());
            view = model;
        }
        else if (kind == kDataWindow || kind == kResultWindow) {
            TSheetWindowView* sheets = nullptr;
            if (kind == kDataWindow)
                sheets = new TDataSheetWindowView(WindowSettingsSection(kind), document_.Data(), windowState_);
            else sheets = new TResultWindowView(WindowSettingsSection(kind), document_.Data(), windowState_);
            sheets->Sheets().SetPrinterSettings(&printerSettings_);
            view = sheets;
        }
        else if (kind == kCalcWindow) {
            auto* calc = new TBWCalcView(WindowSettingsSection(kind), document_.Data(), windowState_, calcDocument_);
            calc->SheetView().PrintTarget().SetPrinterSettings(&printerSettings_);
            view = calc;
        }
        else view = new TEmptyModelView(kind, WindowSettingsSection(kind));
        auto* child = new TChildFrame(view, QString::fromStdString(WindowKindTitle(kind)), frame_->Menus());
        child->setObjectName(QStringLiteral("window%1").arg(kind));
        child->setWindowIcon(WindowKindIcon(kind));
        if (QAction* item = frame_->Menus().ActionOf(cmd::ShowWindowFirst + kind - 1)) item->setIcon(WindowKindIcon(kind));
        frame_->AddChild(child);
        children_.push_back(child);
        view->RegisterInViewList();
        view->CreateToolBars();
    }
    CreateReportDocument();
    frame_->ApplyLayout(0);
    for (TChildFrame* child : children_) child->View()->RestoreWindowState();
    ApplicationViewList().Activate(kFrameWindow);
}

TResultWindowView* TAppBase::ResultWindow() const {
    TChildFrame* child = ChildOfKind(kResultWindow);
    return child ? dynamic_cast<TResultWindowView*>(child->View()) : nullptr;
}

TChildFrame* TAppBase::ChildOfKind(int kind) const {
    for (TChildFrame* child : children_)
        if (child->View()->WindowKind() == kind) return child;
    return nullptr;
}

void TAppBase::SetStatusText(const std::string& text) {
    if (frame_) frame_->SetPaneText(0, text);
}

std::string TAppBase::GetStatusText() const { return frame_ ? frame_->PaneText(0) : std::string(); }

void TAppBase::SetStartUpStatus(const std::string& text) {
    if (splash_) splash_->SetStatus(QString::fromStdString(text + " ..."));
}

void TAppBase::BeginProgressStep(const std::string& text) {
    progressSteps_.push_back(std::make_unique<TStatusMessage>(text));
}

void TAppBase::EndProgressStep() {
    if (!progressSteps_.empty()) progressSteps_.pop_back();
}

bool TAppBase::IsModelFile(const std::string& path) const {
    return IsModelFileType(TPathName(path).GetFileTypeCode());
}

bool TAppBase::OpenFileByPath(const std::string& path) {
    if (path.empty()) return false;
    for (TDocument* document : openChain_) {
        const TOpenAnswer answer = document->OpenIfNative(path);
        if (answer == TOpenAnswer::NotMine) continue;
        if (answer == TOpenAnswer::Opened && IsModelFile(path)) recent_.Add(path);
        return answer == TOpenAnswer::Opened;
    }
    plat::ShowWarning(FormatStrMenuText(texts::Shell::NotAModelFile, path));
    return false;
}

void TAppBase::AddToOpenChain(TDocument& document) {
    if (std::find(openChain_.begin(), openChain_.end(), &document) == openChain_.end())
        openChain_.push_back(&document);
}

bool TAppBase::QueryQuit() {
    if (!document_.CanProceed(kVerbQuit) || !calcDocument_.CanProceed(kVerbQuit)) return false;
    if (reportDoc_ && !reportDoc_->CanProceed(kVerbQuit)) return false;
    SaveSettings();
    return true;
}

void TAppBase::SaveSettings() {
    TSettingsBatch batch;  // one file write for everything stored at exit
    CurrentWorkspace().SavePreferences(document_.Data(), section_);
    windowState_.SavePreferences(section_);
    SaveUnitSettings();
    SaveScales(scales_);
    SavePrintTitles(section_);
    printerSettings_.Save();
    ExitImportExchange();
    if (frame_) {
        const int state = frame_->isMaximized() ? kPlaceMaximised : kPlaceNormal;
        const plat::qt::Rect r = plat::qt::FromQRect(frame_->isMaximized() ? frame_->normalGeometry() : frame_->geometry());
        WriteProfileInteger(section_, GetStrMenuText(texts::SettingsNames::WindowState), int16_t(state));
        WriteProfileRect(section_, GetStrMenuText(texts::SettingsNames::WindowSize),
                         TIntRect{r.left, r.top, r.right, r.bottom});
        WriteProfileInteger(section_, GetStrMenuText(texts::Shell::ToolBarVersion), kToolBarVersion);
        // The next start's window may be wider: the bars wrap again there as it needs.
        frame_->Bars().UnwrapRows();
        WriteProfileText(section_, GetStrMenuText(texts::Shell::BarState),
                         frame_->saveState(kToolBarVersion).toHex().toStdString());
    }
    for (TChildFrame* child : children_) child->View()->SaveWindowState();
    recent_.Save();
    settingsSaved_ = true;
}

void TAppBase::ExitInstance() {
    if (!settingsSaved_) SaveSettings();
    RemoveReportView();
    caseBar_ = nullptr;
    formatBar_ = nullptr;
    idle_.reset();
    ApplicationViewList().Clear();
    children_.clear();
    progressScope_.reset();
    recentScope_.reset();
    frame_.reset();
    dialogHosts_.reset();
}

void TAppBase::CreateFormatBar() {
    auto* bar = new TFormatBar(frame_->Menus(), [this] { return FormatBarOwner(); }, frame_.get());
    // A bar whose buttons could not be loaded stays hidden, unused.
    bar->hide();
    if (bar->Create(frame_->Bars())) formatBar_ = bar;
}

TFormatBarOwner* TAppBase::FormatBarOwner() {
    if (reportWindow_ && ApplicationViewList().ActiveKind() == kReportWindow) return &reportWindow_->FormatCommands();
    return &modelWindowFont_;
}

void TAppBase::RebuildCaseBar() {
    if (caseBar_) caseBar_->Rebuild();
}

TDataSheetWindowView* TAppBase::DataWindow() const {
    return dynamic_cast<TDataSheetWindowView*>(ApplicationViewList().ViewOfKind(kDataWindow));
}

bool TAppBase::CaseChoiceOpen() const {
    const TDataSheetWindowView* data = DataWindow();
    return ApplicationViewList().ActiveKind() != kDataWindow || !data || data->TakesLoadCase();
}

void TAppBase::DocumentChanged(const TDocumentChange& change) {
    // A box left from the last model, or the windows' first, would clip the new one.
    if (change.Has(Change::NewModel | Change::ClipToExtents)) clipCommands_.ClipBoxesToModel();
    // The selector lists the cases and the result families present.
    if (change.Has(Change::NewModel | Change::Loads | Change::ResultsNew | Change::ResultsDiscarded |
                   Change::CurrentCase)) {
        RebuildCaseBar();
        if (frame_) {
            frame_->Menus().InsertList(caseMenu_, cmd::SelectLoadCase, -1);
            frame_->Menus().InsertList(incrementMenu_, cmd::SelectIncrement, 0);
            frame_->Menus().UpdateAll();
        }
    }
    RedrawModelWindows();
}

void TAppBase::RedrawModelWindows() {
    for (TChildFrame* child : children_) child->View()->Invalidate();
}

// A view installed over ours since is left in place.
void TAppBase::CreateReportDocument() {
    if (!reportDoc_) reportDoc_ = static_cast<TReportDoc*>(reportTemplate_.CreateNewDocument());
    if (!reportDoc_) return;
    reportEditor_.LoadEditorOptions();
    reportDoc_->AttachView(reportWindow_);
    reportDoc_->SetBarExchange([this] { return frame_->saveState().toStdString(); },
                               [this](const std::string& layout) {
                                   return frame_->restoreState(QByteArray::fromStdString(layout));
                               });
    if (reportWindow_) reportWindow_->SetDocument(reportDoc_);
    AddToOpenChain(*reportDoc_);
    reportDoc_->OpenReportFile(nullptr);
}

void TAppBase::RemoveReportView() {
    TCalcLog& log = document_.Data().CalcLog();
    if (reportWindow_ && log.GetCurrentReportView() == reportWindow_) log.SetCurrentReportView(nullptr);
    if (reportDoc_) reportDoc_->AttachView(nullptr);
    reportWindow_ = nullptr;
}

void TBWApp::InitialiseWorkspace() {
    TWorkspaceServices& workspace = CurrentWorkspace();
    SetStartUpStatus(GetStrMenuText(texts::StartUpTexts::LoadingSections));
    workspace.OpenSectionsLibrary(GetModelDocument().Data(), commandLineFile_);
    SetStartUpStatus(GetStrMenuText(texts::StartUpTexts::LoadingLoads));
    workspace.OpenLoadLibrary(GetModelDocument().Data(), commandLineFile_, SettingsSection());
    SetStartUpStatus(GetStrMenuText(texts::StartUpTexts::CreatingWindows));
    CreateModelWindows();
    WindowState().ResetForNewModel();
    GetModelDocument().NewModel();
}

void TBWApp::OpenStartUpFile() {
    TWorkspaceServices& workspace = CurrentWorkspace();
    workspace.AddFrameGroup(GetModelDocument().Data());
    workspace.LoadPreferences(GetModelDocument().Data(), SettingsSection());
    WindowState().LoadPreferences(SettingsSection());
}

}  // namespace bw
