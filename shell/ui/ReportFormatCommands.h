#pragma once
// The report view's character and paragraph commands of the format bar (bold, italic,
// underline, the alignments, bullets, the colours and the colour menu), and its answers
// to the bar's boxes: the face and size of the selection, and the face or size chosen.
#include <functional>

#include "report/FormatBarRules.h"
#include "document/CommandRouting.h"

namespace bw {

class TFormatBar;
class TMenuManager;
class TReportView;

class TReportFormatCommands : public TFormatBarOwner {
public:
    TReportFormatCommands(TReportView& text, std::function<TMenuManager*()> menus);

    // The bar whose Color button the colour menu drops from.
    void SetFormatBar(TFormatBar* bar) { bar_ = bar; }
    TFormatBar* FormatBar() const { return bar_; }

    // The Report window's rows of the format bar's commands.
    TCommandTable Table();

    void FillFormat(TFormatNotify& notify) override;
    void ApplyFormat(const TFormatNotify& notify) override;
    // The report takes the keys again.
    void BoxDone() override;

private:
    // The selection's face, size and effects from the font dialog.
    void ChooseFont();
    void ToggleBullets();
    void SetAutomaticColour();
    void ShowColourMenu();
    // The alignment (1 centre, -1 right, 0 left) all paragraphs of the selection share;
    // 2 when they differ.
    int SharedAlignment() const;

    TReportView& text_;
    std::function<TMenuManager*()> menus_;
    TFormatBar* bar_ = nullptr;
};

}  // namespace bw
