#pragma once
// The CalcSheet window: a model window whose client is the calculation sheet. It adds the
// Calculate command, and offers the File commands to the calculation document while it is
// the active window. Once calculated, the sheet follows the Plot window's picks.
#include "document/ModelDocument.h"
#include "shell/ui/View.h"
#include "tables/ui/CalcSheetView.h"

namespace bw {

class TCalcDocument;
class TWindowState;

class TBWCalcView : public TModelWindowView, private TDocumentListener {
    Q_OBJECT
public:
    // The entry picked in the Plot window is the one the sheet's variables describe.
    TBWCalcView(const std::string& section, TModelDocument& model, const TWindowState& windows, TCalcDocument& calc,
                QWidget* parent = nullptr);
    ~TBWCalcView() override;

    TCalcSheetView& SheetView() { return *sheet_; }

    // Exactly one member picked in the Plot window.
    bool CanCalculate() const;
    // The picked entry's variables, the sheet evaluated with them, the variables freed.
    TCalcEvaluation Calculate();

    void LoadSettings(const std::string& section) override { sheet_->LoadSettings(section); }
    void SaveSettings(const std::string& section) override;
    bool GetFontSpec(TFontSpec& font) const override;
    bool SetFontSpec(const TFontSpec& font) override;
    void SystemCommand(long /*wParam*/, long /*lParam*/) override { sheet_->StorePendingEdit(); }
    // The window's own rows (Calculate, the File commands), then the sheet's.
    bool CommandNotify(int command) override;
    bool OnUpdateCommand(int command, TCommandUI& ui) override;

private:
    // The printed pages' window title: the window's title and "View".
    std::string PrintedTitle() const;
    // A new Plot pick (or case) empties the Result column; a sheet that was calculated is
    // calculated again for the new pick, once the pick has been made.
    void DocumentChanged(const TDocumentChange& change) override;
    void RecalculateForNewPick();

    TModelDocument& model_;
    const TWindowState& windows_;
    TCalcDocument& calc_;
    TCalcSheetView* sheet_;
    bool calculated_ = false;
    bool recalculationQueued_ = false;
};

// Calculate while the Plot window, where the member is picked, is the active window: the
// CalcSheet window calculates as if it were active. Other windows show it disabled.
TCommandTable CalculateFromPlotWindowTable(std::function<TBWCalcView*()> calcWindow);

}  // namespace bw
