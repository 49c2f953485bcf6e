#pragma once
// The Data window: a sheet window with every input table of the model, one tab each. It
// owns the table models and the edit context they write through, keeps the unit lines in
// the current units, adds the shown load case to its title on the load sheets, and reads
// its rows again when the document says the records or the shown case changed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "mechanics/results/ResultKey.h"
#include "resources/TextId.h"
#include "document/ModelDocument.h"
#include "tables/data/SheetEditDocument.h"
#include "shell/ui/SheetWindowView.h"
#include "tables/grid/GridCommands.h"

namespace bw {

class TWindowState;

struct TDataSheetEntry;

class TDataSheetWindowView : public TSheetWindowView, private TDocumentListener {
    Q_OBJECT
public:
    // The sheets show the labels and sections the model windows show.
    TDataSheetWindowView(const std::string& section, TModelDocument& document, const TWindowState& windows,
                         QWidget* parent = nullptr);
    ~TDataSheetWindowView() override;

    void UnitsChanged() override { UpdateDataSheetHeaders(); }
    std::string GetTitle() const override;
    void Invalidate() override;

    // The tab that a command shows, built or not; 0 for a command of no tab.
    static int TabPositionOfCommand(int command);

    // Every unit line in the current units; widths stay.
    void UpdateDataSheetHeaders();
    // The load sheets read the rows of the shown case again.
    void UpdateLoadSheets();
    // The sheets of `kinds` read their rows again and repaint.
    void RefreshSheets(uint32_t kinds);

    // The current tab lists the loads of the shown static case or the cases themselves,
    // so the load-case selection applies to it.
    bool TakesLoadCase() const;

    TSheetEditDocument& EditContext() { return context_; }

protected:
    void BuildSheets() override { BuildDataSheets(); }
    int TabOfCommand(int command) const override;

private:
    void BuildDataSheets();
    void DocumentChanged(const TDocumentChange& change) override;
    // The rows are read again after the edit that changed them has returned.
    void QueueRefresh(uint32_t kinds);
    // The sheets of the entries chosen read their rows again; the window repaints.
    void RefreshRowsOf(const std::function<bool(const TDataSheetEntry&)>& which);
    // Sheet `index` (from 0) reads its rows again, after what it derives is renewed.
    void RefreshSheet(size_t index);
    bool HasSheet(int tab) const;
    // An edit of the current sheet's grid as one step named `step`, dropped when no cell
    // changed.
    void EditCurrentSheet(TTextId step, const std::function<void(TTabGridLeaf&)>& edit);
    void FillCurrentSheet(TFillDirection direction);
    // Fill from Top Row and Fill from Left Column, the grid's Fill items and Paste.
    TCommandTable BulkEditTable();

    TModelDocument& document_;
    TSheetEditDocument context_;
    std::vector<std::unique_ptr<TSheetTable>> tables_;
    std::vector<TGridCore*> grids_;  // per entry; none when its sheet could not be made
    ResultKey rowsKey_;              // the shown key the load sheets read their rows for
    uint32_t queuedKinds_ = 0;
};

}  // namespace bw
