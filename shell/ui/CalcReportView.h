#pragma once
// The Report window's view: the report's rich-text view, into which the calculation log
// writes. A batch begun with F7 held goes into an RTF document in memory instead, which
// is appended to the window in one piece when the batch ends.
#include <memory>
#include <optional>

#include "print/PrinterSettings.h"
#include "report/CalcLog.h"
#include "report/rtf/RtfWriter.h"
#include "document/Document.h"
#include "commands/ui/ReportDialogCommands.h"
#include "commands/ui/ReportFindCommands.h"
#include "shell/ui/ReportFormatCommands.h"
#include "shell/ui/ReportPrinting.h"
#include "shell/ui/ReportView.h"
#include "shell/ui/View.h"

namespace bw {

class TReportEditor;
class TRulerBar;

class OVReportView : public TModelWindowView, public TReportSink, public TCalcReportView {
    Q_OBJECT
public:
    static constexpr int kContextMenu = 1014;

    explicit OVReportView(QWidget* parent = nullptr);
    ~OVReportView() override;

    TReportView* TextView() const { return text_; }
    TRulerBar* Ruler() const { return ruler_; }
    // The editor whose units the ruler and the dialogs' lengths are in.
    void SetReportEditor(const TReportEditor* editor);
    // Where an RTF batch goes at its end: the end of the window's text unless another
    // target is given; none leaves the batch out.
    void SetRtfTarget(TRtfStreamTarget* target) { rtfTarget_ = target; }
    bool RtfBatchOpen() const { return writer_.IsOpen(); }
    // The report document, which takes the File commands while the window is active.
    void SetDocument(TDocument* document) { document_ = document; }
    // The report's pages for Print and Print Window.
    TReportPrintTarget& PrintTarget() { return printTarget_; }
    // The format bar's commands and its boxes' owner; the bar shows while the window is
    // the active one.
    TReportFormatCommands& FormatCommands() { return formatCommands_; }
    // The report printing font chosen in the Preferences dialog.
    void TakeReportFont(const TFontSpec& font);

    void Invalidate() override {}
    void Activate() override;
    void Deactivate() override;

    int BeginOutput() override;
    int EndOutput() override;
    int ResetDocument() override;
    int PageBreak() override;
    int SetPageLayout(const TPrinterSettings& settings) override;
    int Indent(int points) override;
    int SetAlignment(int alignment) override;
    int InsertPicture(const TgmPicture& picture) override;
    int ReservedOperation(int value) override;
    int SetFont(const TFontSpec& font) override;
    int SetTextColour(const TColour& colour) override;
    int WriteText(const std::string& text, int endLine) override;
    int WriteTitle(const std::string& text, int endLine) override;
    int WriteHeading(const std::string& text, int endLine) override;
    int WriteSubheading(const std::string& text, int endLine) override;
    int WriteStrongLine(const std::string& text, int endLine) override;
    int WriteBold(const std::string& text, int endLine) override;
    int WriteItalic(const std::string& text, int endLine) override;
    int WriteError(const std::string& text, int endLine) override;
    int WriteCaution(const std::string& text, int endLine) override;
    int WriteSuperscript(const std::string& text, int endLine) override;
    int WriteSubscript(const std::string& text, int endLine) override;
    int WriteSymbol(const std::string& codes, int endLine) override;
    int WriteSymbolSuperscript(const std::string& codes, int endLine) override;
    int WriteSymbolSubscript(const std::string& codes, int endLine) override;

protected:
    void OpenBoldScope() override;
    void CloseBoldScope() override;

private:
    // The editing commands on the text, the ruler and the printing.
    TCommandTable EditTable();
    void ShowMenuAt(const QPoint& point);

    TReportView* text_;
    TRulerBar* ruler_;
    TRtfWriter writer_;
    std::unique_ptr<TRtfStreamTarget> windowTarget_;
    TRtfStreamTarget* rtfTarget_ = nullptr;
    // The page setup's paper and margins, for the rich-text batches.
    std::optional<TPrinterSettings> pageLayout_;
    TDocument* document_ = nullptr;
    TReportPrintTarget printTarget_;
    TReportFormatCommands formatCommands_;
    TReportDialogCommands dialogCommands_;
    TReportFindCommands findCommands_;
    TRtfCharFormat rtfBoldSaved_;
};

}  // namespace bw
