#pragma once
// The application object: start-up in its fixed order, the one model document, the
// seven model windows, the recent-file list, opening files by name, and saving the
// settings at exit.
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "controls/Progress.h"
#include "graphics/SymbolList.h"
#include "commands/analyze/AnalyseCommand.h"
#include "commands/help/AboutCommand.h"
#include "commands/edit/FindMembersCommand.h"
#include "commands/edit/UndoCommands.h"
#include "commands/load/IncrementMenu.h"
#include "commands/load/LoadCaseMenu.h"
#include "commands/load/LoadLibraryCommands.h"
#include "commands/load/ResultStepping.h"
#include "commands/load/ProgramLoadDialogs.h"
#include "commands/geometry/GenerateCommands.h"
#include "commands/frame/JointCommands.h"
#include "commands/edit/SectionCommands.h"
#include "commands/design/DesignCommands.h"
#include "commands/frame/DesignMemberCommands.h"
#include "commands/frame/GroupCommands.h"
#include "commands/frame/MemberCommands.h"
#include "commands/geometry/GeometryCommands.h"
#include "commands/geometry/ToolCommands.h"
#include "commands/frame/MemberSheetCommands.h"
#include "dialogs/ui/ProgramDialogHosts.h"
#include "model/loads/LoadLibrary.h"
#include "platform/FileDialogs.h"
#include "platform/qt/QtPlatform.h"
#include "print/ui/PrintSummary.h"
#include "plot/WindowState.h"
#include "print/PrinterSettings.h"
#include "report/CalcLog.h"
#include "report/ReportEditor.h"
#include "document/CommandRouting.h"
#include "document/RecentFileList.h"
#include "document/BWDocument.h"
#include "tables/calc/CalcDocument.h"
#include "document/DocTemplate.h"
#include "commands/file/ExchangeCommands.h"
#include "commands/file/RecentFileCommands.h"
#include "commands/ui/PrintCommands.h"
#include "commands/load/LoadCommands.h"
#include "commands/plot/PlotCommands.h"
#include "views/ViewGeometryExporter.h"
#include "commands/view/ClipCommands.h"
#include "commands/view/ViewSettingsCommands.h"
#include "shell/ui/FormatBar.h"
#include "shell/ui/LoadCaseBar.h"
#include "shell/ui/MainFrame.h"
#include "shell/ui/ModelWindowFont.h"
#include "commands/view/PreferencesCommand.h"
#include "views/DrawingScales.h"

namespace bw {

class TDataSheetWindowView;
class OVReportView;
class TReportDoc;

// The window shown while the program starts, with a line of status text.
class TResultWindowView;
class TSheetWindowView;

class TSplashWindow : public QWidget {
    Q_OBJECT
public:
    TSplashWindow();
    void SetStatus(const QString& text);
    QString Status() const { return status_->text(); }

protected:
    // A question asked during start-up (a library to locate, the preferences to delete)
    // must not open behind the splash: the splash steps aside for any modal window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* status_;
};

class TAppBase : public QObject, public TLoadLibraryHost, private TDocumentListener {
    Q_OBJECT
public:
    TAppBase();
    ~TAppBase() override;

    // Runs the start-up; the arguments are the program's (the first is its name).
    // False when the main window could not be made.
    bool InitInstance(const QStringList& arguments, bool showSplash = true);
    // Saves the settings (when the quit question has not done so) and closes the windows.
    void ExitInstance();

    TMainFrame* GetMainFrame() const { return frame_.get(); }
    TBWDocument& GetModelDocument() { return document_; }
    // What the model windows show beside the model, for the run of the program.
    TWindowState& WindowState() { return windowState_; }
    TCalcDocument& GetCalcDocument() { return calcDocument_; }
    TRecentFileList& RecentFiles() { return recent_; }
    TMenuManager* GetMenuManager() const { return frame_ ? &frame_->Menus() : nullptr; }
    const TCommandRouter& Router() const { return router_; }
    // The ids that two commands tables claimed at start-up; none in a sound program.
    const std::vector<int>& TableClashes() const { return tableClashes_; }
    // Paper, margins and the listing font of every printout, as Page Setup left them.
    TPrinterSettings& PrinterSettings() { return printerSettings_; }
    TBWPrintListView& ListingView() { return listingView_; }
    // The settings section of the application ("Settings").
    const std::string& SettingsSection() const { return section_; }

    void SetStatusText(const std::string& text);
    std::string GetStatusText() const;
    // The splash window's status line: the text and " ..."; nothing without a splash.
    void SetStartUpStatus(const std::string& text) override;
    // A step of reading or writing the load library: its text in the status bar and
    // the wait cursor, until the step ends.
    void BeginProgressStep(const std::string& text) override;
    void EndProgressStep() override;
    TSplashWindow* Splash() const { return splash_.get(); }

    // Files that belong in the recent-file list: model files and calculation files.
    virtual bool IsModelFile(const std::string& path) const;
    // Offers the file to the documents of the open chain in turn (the model document
    // first); the first that takes it ends the chain. Says so when none takes it.
    bool OpenFileByPath(const std::string& path);
    // Puts a document at the end of the open chain (the calculation document, then
    // the report document, as they are made).
    void AddToOpenChain(TDocument& document);
    // The quit question, then the settings; false when the user cancelled.
    bool QueryQuit();
    void SaveSettings();

    // Draws every model window again.
    void RedrawModelWindows();
    // The Report window's view, into which the calculation log writes; none before the
    // windows exist.
    OVReportView* GetReportView() const { return reportWindow_; }
    // The report editor's one document, made with the windows; none before.
    TReportDoc* GetReportDocument() const { return reportDoc_; }
    TReportEditor& ReportEditor() { return reportEditor_; }
    // The numbered symbols that buttons, previews and the model windows draw.
    const TSymbolList& Symbols() const { return symbols_; }
    // The named drawing scales of the picture exports.
    TScaleList& GetScaleList() { return scales_; }

    // The "Load Case" bar's selector.
    TLoadCaseBar* LoadCaseBar() const { return caseBar_; }
    TFormatBar* FormatBar() const { return formatBar_; }

    // The model window of a kind.
    TChildFrame* ChildOfKind(int kind) const;
    // The Result window's view; none before the windows exist.
    TResultWindowView* ResultWindow() const;

protected:
    // Product hooks, in the order the start-up runs them.
    virtual void PreCreateMainFrame() {}
    virtual void InitialiseWorkspace() = 0;
    virtual void OpenStartUpFile() = 0;
    void CreateModelWindows();

    std::string commandLineFile_;

private:
    // The View menu's and the Plot window's diagram tables, and the font boxes over a model
    // window.
    void AddWindowMenuTables();
    // The windows follow the model's document.
    void DocumentChanged(const TDocumentChange& change) override;
    std::vector<TCommandTarget*> Route() const;
    // A commands file's table joins the menus' map; a clash is noted in TableClashes().
    void AddTable(TCommandTable table);
    // The tables of the File, Edit, Analyze, Load, Design, Results and Help menus.
    void AddModelMenuTables();
    // The tables of the Geometry and Frame menus.
    void AddFrameMenuTables();
    void ParseCommandLine(const QStringList& arguments);
    void RestoreMainWindow();
    void RebuildCaseBar();
    // The Data window, when it is made.
    TDataSheetWindowView* DataWindow() const;
    // The Load Case bar and the case commands take another case: while the Data window is
    // active, only on its sheets of the shown case.
    bool CaseChoiceOpen() const;
    void OfferToDeletePreferences();
    void RemoveReportView();
    // The report document on the Report window, its options loaded and a new, empty
    // report in it; the last of the open chain.
    void CreateReportDocument();

    TCommandRouter router_;
    TBWDocument document_;
    TWindowState windowState_{document_.Data()};
    TExchangeCommands exchangeCommands_{document_, windowState_};
    // The CalcSheet window's document, for the life of the program.
    TCalcDocument calcDocument_;
    TRecentFileList recent_;
    std::string section_;
    OVReportView* reportWindow_ = nullptr;
    TReportEditor reportEditor_;
    // Makes the report document once and opens every report file into it.
    TDocTemplate reportTemplate_;
    TReportDoc* reportDoc_ = nullptr;
    TSymbolList symbols_;
    TScaleList scales_;
    // What Shift with Copy in the model windows writes, and the choices it keeps.
    TViewGeometryExporter geometryExporter_{scales_, document_.Data().Numbers()};
    TPrinterSettings printerSettings_;
    // Prints the listings, which no window shows, for the whole run.
    TBWPrintListView listingView_{&printerSettings_};
    TClipCommands clipCommands_{document_.Data(), windowState_};
    TUndoCommands undoCommands_{document_.Data(), clipCommands_};
    TProgramLoadDialogs loadDialogs_{document_.Data(), windowState_};
    TLoadCommands loadCommands_{document_.Data(), &loadDialogs_};
    // The Plot window's diagram commands answer from every window.
    TPlotCommands plotCommands_{document_.Data(), windowState_};
    TPreferencesCommand preferencesCommand_{document_.Data(), windowState_};
    TLoadCaseMenuList caseMenu_{document_.Data()};
    TResultStepCommands resultSteps_{document_.Data()};
    // The Frame window shows no results; a Data window sheet may take no case.
    TResultGate resultGate_;
    TJointCommands jointCommands_{document_.Data(), [this] { return clipCommands_.ViewStateOf(kFrameWindow); },
                                  symbols_};
    TMemberCommands memberCommands_{document_.Data()};
    TDesignMemberCommands designMemberCommands_{document_.Data(), windowState_};
    TGroupCommands groupCommands_{document_.Data()};
    TDesignCommands designCommands_{document_, windowState_};
    TIncrementMenuList incrementMenu_{document_.Data()};
    TGeometryCommands geometryCommands_{document_.Data()};
    TGenerateCommands generateCommands_{document_.Data()};
    TToolCommands toolCommands_{document_.Data()};
    TAboutCommand aboutCommand_{document_.Data()};
    TFindMembersCommand findMembers_{document_.Data()};
    TMemberSheetCommands memberSheetCommands_{document_.Data()};
    TSectionCommands sectionCommands_{document_.Data(), symbols_};
    TViewSettingsCommands viewSettingsCommands_{document_.Data(), windowState_};
    TAnalyseCommand analyseCommand_{document_};
    TLoadLibraryCommands loadLibraryCommands_{document_};
    TRecentFileCommands recentFileCommands_;
    TPrintCommands printCommands_{printerSettings_, listingView_};
    std::vector<int> tableClashes_;
    std::unique_ptr<TMainFrame> frame_;
    std::unique_ptr<TSplashWindow> splash_;
    std::unique_ptr<plat::qt::IdleHook> idle_;
    std::vector<TChildFrame*> children_;
    std::vector<TDocument*> openChain_;
    std::unique_ptr<plat::ScopedService<plat::RecentFiles>> recentScope_;
    std::unique_ptr<plat::ScopedService<plat::FileProgress>> progressScope_;
    plat::ScopedService<TLoadLibraryHost> loadLibraryHostScope_;
    std::vector<std::unique_ptr<TStatusMessage>> progressSteps_;
    bool settingsSaved_ = false;
    TLoadCaseBar* caseBar_ = nullptr;
    // The report editor's format bar, made after the main frame's other bars. It works
    // for the Report window, or for the active model window's font.
    void CreateFormatBar();
    TFormatBarOwner* FormatBarOwner();
    TFormatBar* formatBar_ = nullptr;
    TModelWindowFont modelWindowFont_{[this] {
        TChildFrame* child = frame_ ? frame_->ActiveChild() : nullptr;
        return child ? child->View() : nullptr;
    }};
    // Dialogs with grids of their own, over the hosts installed before the application.
    std::unique_ptr<ui::TProgramDialogHosts> dialogHosts_;
    // What the selector was last built from, so that idle rebuilds it only after a change.
};

// Braceworks' application: the workspace and start-up file steps.
class TBWApp : public TAppBase {
    Q_OBJECT
protected:
    void InitialiseWorkspace() override;
    void OpenStartUpFile() override;
};

}  // namespace bw
