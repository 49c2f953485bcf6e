#pragma once
// The calculation sheet on screen: one grid widget over the sheet, its editing keys
// (Enter and Ctrl+Enter insert rows, Ctrl+Delete deletes them), its paste rule, the undo
// and redo of its own edits, its font and column-width settings, and printing.
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/settings/FontSpec.h"
#include "tables/calc/CalcSheet.h"
#include "tables/grid/SheetCommands.h"
#include "tables/ui/BrowserGridWidget.h"
#include "tables/ui/GridPrinter.h"

class QPagedPaintDevice;

namespace bw {

class TCalcSheetView : public QWidget, private ISheetViewHost {
    Q_OBJECT
public:
    explicit TCalcSheetView(QWidget* parent = nullptr);

    TCalcSheet& Sheet() { return sheet_; }
    TBrowserGridWidget& GridWidget() { return *grid_; }

    // The cell being edited is stored first, so that a half-typed equation takes part.
    TCalcEvaluation EvaluateSheet(const TNumericsFormat& numbers);
    void StorePendingEdit();
    // The clipboard's text: a single value goes into the cell being edited; otherwise the
    // sheet's paste rule.
    bool Paste();

    void SetSheetFont(const TFontSpec& font);
    TFontSpec SheetFont() const;
    // "Font Structure" and the widths named "Width %d" of columns 1 to 3; a missing width
    // is a third of the grid's width.
    void LoadSettings(const std::string& section);
    void SaveSettings(const std::string& section) const;

    // The menu commands the sheet handles, each followed by the widget's layout.
    const TCommandMap& Commands() const { return commands_; }

    // Prints with the titles the drawer gives; the answer is the number of pages.
    using TTitleDrawer = std::function<QRect(QPainter&, const QRect& page, int pageNumber, int pageCount)>;
    void SetTitleDrawer(TTitleDrawer drawer) { titles_ = std::move(drawer); }
    TGridPrintTarget& PrintTarget() { return printTarget_; }
    int Print(QPagedPaintDevice& device);
    // The font dialog; replaced by tests. True on OK.
    using TFontChooser = std::function<bool(TFontSpec&, QWidget*)>;
    void SetFontChooser(TFontChooser chooser) { fontChooser_ = std::move(chooser); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCommandTable Table();
    // ISheetViewHost
    void ChooseFont() override;
    void PrintWindow() override;
    void PrintSheet() override;
    std::unique_ptr<TGridPrinter> MakeGridPrinter();
    // True when the key was the sheet's.
    bool SheetKey(int key, Qt::KeyboardModifiers modifiers);
    // Edit > Undo and Redo: one step of the sheet's history.
    void StepHistory(bool undo);
    void AfterRowChange();
    // Columns without a stored width take a third of the grid's width.
    void ApplyDefaultWidths();
    void SetWidthsUnrecorded(const TColumnWidths& widths);

    TBrowserGridWidget* grid_;
    TCalcSheet sheet_;
    TSheetCommands sheetCommands_;
    TCommandMap commands_;
    TTitleDrawer titles_;
    TFontChooser fontChooser_;
    TGridPrintTarget printTarget_;
    std::vector<int> columnsWithoutWidth_;
    int defaultWidth_ = 0;
};

}  // namespace bw
