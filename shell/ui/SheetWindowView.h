#pragma once
// The Data and Result windows: a model window whose client is a tabbed sheet window, and
// the sheet views of the two windows, which hand a whole-row selection over to the
// model's selection under the window's kind.
#include <functional>
#include <span>

#include "commands/results/SheetTabCommands.h"
#include "shell/ui/View.h"
#include "tables/ui/MultiSheetView.h"
#include "views/ViewPoints.h"

namespace bw {

class TFrameModel;
class TModelDocument;

// The sheet view of both windows: the selection hand-over as one document step.
class TBWGridView : public TTabGridLeaf {
    Q_OBJECT
public:
    TBWGridView(TModelDocument& document, int kind, QWidget* parent = nullptr)
        : TTabGridLeaf(parent), document_(document), kind_(kind) {}

protected:
    // Runs the hand-over; the selection notice goes out when it changed the model's
    // selection.
    void HandOverSelection(const std::function<bool(TFrameModel&, const TClipping&)>& handOver);
    int Kind() const { return kind_; }

private:
    TModelDocument& document_;
    int kind_;
};

// The Data window's sheets: joints from the Joints sheet, members from the two member
// sheets.
class TBWDataView : public TBWGridView {
    Q_OBJECT
public:
    using TBWGridView::TBWGridView;
    void OnSheetActivated() override;
};

// The Result window's sheets: joints from the joint sheets, members from the member
// sheets; the others only clear the window's selection.
class TBWResultView : public TBWGridView {
    Q_OBJECT
public:
    using TBWGridView::TBWGridView;
    void OnSheetActivated() override;
};

// The Frame window's clipping, which the sheets show and mark their rows by.
TClipping FrameWindowClipping();

class TSheetWindowView : public TModelWindowView, public TSheetTabs {
    Q_OBJECT
public:
    TSheetWindowView(int kind, const std::string& section, TModelDocument& document, QWidget* parent = nullptr);

    TMultiSheetView& Sheets() { return *sheets_; }
    const TMultiSheetView& Sheets() const { return *sheets_; }

    // The window's sheets are built and take their stored font and widths.
    void CreateView() override;
    void Invalidate() override { sheets_->RepaintSheets(); }
    void SystemCommand(long /*wParam*/, long /*lParam*/) override { sheets_->StorePendingEdit(); }
    void LoadSettings(const std::string& section) override { sheets_->LoadSheetSettings(section); }
    void SaveSettings(const std::string& section) override;
    bool GetFontSpec(TFontSpec& font) const override;
    bool SetFontSpec(const TFontSpec& font) override;
    std::string GetTitle() const override { return sheets_->WindowTitle(); }
    // The window's own rows (its tab commands, ...), then the current sheet's.
    bool CommandNotify(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;

    // A command of one of the window's tabs shows the window at that tab (nothing while
    // its sheet is not built); false for other commands. The application offers these
    // commands from any window.
    bool ShowTabOfCommand(int command) override;
    // Enabled while the tab's sheet is built, checked while it is current; false for other
    // commands.
    bool UpdateTabCommand(int command, TCommandUI& ui) const override;

    // Activates or deactivates the window when the frame's activity and the view list's
    // active kind disagree.
    void SyncActivation();

protected:
    // Makes the window's sheets, before their settings are read; none by default.
    virtual void BuildSheets() {}
    // The derived window's tab commands, rows of the window: each shows its tab, enabled
    // while the tab's sheet is built and checked while it is current.
    void AddTabCommands(std::span<const int> commands);
    // The tab a tab command shows; 0 while its sheet is not built.
    virtual int TabOfCommand(int /*command*/) const { return 0; }

private:
    TMultiSheetView* sheets_;
    // The tab commands' rows again, for the application, which offers them from any window.
    TCommandMap tabs_;
};

// The clipping of the Frame window, whose drawing the sheets show and mark.
TClipping FrameWindowClipping();

}  // namespace bw
