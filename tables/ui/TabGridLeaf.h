#pragma once
// The view behind one tab of a tabbed sheet window: one grid widget filling it, the sheet's
// number, the routing of the menu commands to the grid, the grid's pop-up menu, the font
// command and printing.
#include <QWidget>
#include <functional>
#include <memory>

#include "core/settings/FontSpec.h"
#include "tables/grid/SheetCommands.h"
#include "tables/ui/BrowserGridWidget.h"
#include "tables/ui/GridPrinter.h"
#include "tables/ui/SheetHost.h"

class QMenu;
class QPagedPaintDevice;

namespace bw {

class TTabGridLeaf : public QWidget, private ISheetViewHost, private IGridListener {
    Q_OBJECT
public:
    explicit TTabGridLeaf(QWidget* parent = nullptr);
    ~TTabGridLeaf() override;

    int SheetNumber() const { return sheetNumber_; }
    void SetSheetNumber(int number) { sheetNumber_ = number; }

    TGridCore& Grid() { return grid_->Core(); }
    const TGridCore& Grid() const { return grid_->Core(); }
    TBrowserGridWidget& GridWidget() { return *grid_; }

    void SetHost(ISheetHost* host) { host_ = host; }
    ISheetHost* Host() const { return host_; }

    // The grid's font (at zoom 100); the grid repaints.
    void SetGridFont(const TFontSpec& font);
    TFontSpec GridFont() const;

    // Run once the sheet is filled, and on activation and each change of the selection.
    virtual void OnSheetInitialUpdate() {}
    virtual void OnSheetActivated() {}
    // The tabbed window activates the sheet.
    void ActivateSheet() { OnSheetActivated(); }

    // The menu commands the sheet handles, each followed by the widget's layout.
    const TCommandMap& Commands() const { return commands_; }

    // The pop-up menu the selection and the permissions choose; none without a host.
    std::unique_ptr<QMenu> GridMenu();
    void ShowGridMenu(const QPoint& globalPoint);

    // The font dialog; replaced by tests. True on OK.
    using TFontChooser = std::function<bool(TFontSpec&, QWidget*)>;
    void SetFontChooser(TFontChooser chooser) { fontChooser_ = std::move(chooser); }

    // Prints the sheet with the host's page titles; the answer is the number of pages.
    int Print(QPagedPaintDevice& device);

private:
    // ISheetViewHost
    void ChooseFont() override;
    void PrintWindow() override;
    void PrintSheet() override;
    std::unique_ptr<TGridPrinter> MakeGridPrinter();
    // IGridListener
    void NotifyParent(int) override {}
    void SelectionChanged() override { OnSheetActivated(); }

    TBrowserGridWidget* grid_;
    TSheetCommands sheetCommands_;
    TCommandMap commands_;
    ISheetHost* host_ = nullptr;
    int sheetNumber_ = 1;
    TFontChooser fontChooser_;
    TGridPrintTarget printTarget_;
};

}  // namespace bw
