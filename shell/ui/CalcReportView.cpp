/*
 * Shows the calculation log in a text window with a ruler above it, and passes each output call to
 * one of two receivers. BeginOutput opens a rich-text batch in writer_ when F7 is down; while that
 * batch is open the write calls go to it, otherwise straight to text_. EndOutput streams the batch
 * through rtfTarget_, which the constructor points at the text window's own document, so both
 * paths end in the same place. The choice is made anew in each call from writer_.IsOpen(), so
 * calls that belong together, such as opening and closing a bold scope, must fall on the same side
 * of a batch's start and end.
 */
#include "shell/ui/CalcReportView.h"

#include <QContextMenuEvent>
#include <QVBoxLayout>

#include "graphics/FontTable.h"
#include "graphics/ui/PictureOutput.h"
#include "platform/KeyState.h"
#include "platform/SystemInfo.h"
#include "print/PrinterSettings.h"
#include "print/ui/PrintWindow.h"
#include "report/ReportEditor.h"
#include "report/ui/DocumentRtf.h"
#include "resources/CommandIds.h"
#include "shell/ui/FormatBar.h"
#include "shell/ui/RulerBar.h"

namespace bw {

namespace {

// Goes with the face name of the default table font when BeginOutput opens a batch.
constexpr int kBatchPoints = 9;

TPicturePng PngOfPictures() {
    return [](const TgmPicture& picture) { return ui::PicturePng(picture).toStdString(); };
}

// The edit's right-button menu is the window's.
class TContextMenuFilter : public QObject {
public:
    // The function receives the position as the event carries it, relative to the widget the event
    // was sent to.
    explicit TContextMenuFilter(std::function<void(const QPoint&)> show) : show_(std::move(show)) {}

protected:
    // Returning true ends the event here, so the text edit's built-in menu does not open as well;
    // other events pass on untouched.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
        show_(static_cast<QContextMenuEvent*>(event)->pos());
        return true;
    }

private:
    std::function<void(const QPoint&)> show_;
};

}  // namespace

// The print target gets functions rather than values, so document and title are looked up when it
// asks for them. The rich-text target, in contrast, is bound to the document text_ holds at this
// moment.
OVReportView::OVReportView(QWidget* parent)
    : TModelWindowView(kReportWindow, WindowSettingsSection(kReportWindow), parent),
      TCalcReportView(static_cast<TReportSink&>(*this)),
      text_(new TReportView(this)),
      ruler_(new TRulerBar(*text_, this)),
      writer_(PngOfPictures()),
      windowTarget_(std::make_unique<TTextDocumentRtfTarget>(*text_->document())),
      rtfTarget_(windowTarget_.get()),
      printTarget_([this] { return text_->document(); }, [this] { return GetFrameTitle(); }),
      formatCommands_(*text_, [this] { return Menus(); }),
      dialogCommands_(*text_),
      findCommands_(*text_) {
    text_->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ruler_);
    layout->addWidget(text_);
    // The page is worked out each time the ruler calls this, so changed printer settings are
    // picked up. Without settings in the print target, the defaults for the system's metric or
    // other units stand in.
    ruler_->SetPage([this] {
        const TPrinterSettings* settings = printTarget_.GetPrinterSettings();
        return RulerPageOf(settings ? *settings : DefaultPrinterSettings(plat::GetSystemInfo().metric));
    });
    // Focus given to the window lands in the text, so typing works without a click there.
    setFocusProxy(text_);
    auto* filter = new TContextMenuFilter([this](const QPoint& p) { ShowMenuAt(p); });
    // Ownership passes to the view, which deletes the filter with its other children.
    filter->setParent(this);
    text_->viewport()->installEventFilter(filter);
    // A right click arrives at the viewport but the keyboard's menu key at the focused edit, so
    // the filter sits on both.
    text_->installEventFilter(filter);
    // A click in the text while a format-bar box has the focus only gives the text the
    // focus back.
    text_->SetClickOnlyFocusesFrom([this](const QWidget* widget) {
        const TFormatBar* bar = formatCommands_.FormatBar();
        return bar && bar->isAncestorOf(widget);
    });
    // document_ is read when a command runs, so the table stays right if the view is given another
    // document later.
    AddCommands(WindowDocumentTable([this] { return document_; }));
    AddCommands(formatCommands_.Table());
    AddCommands(dialogCommands_.Table());
    AddCommands(findCommands_.Table());
    AddCommands(EditTable());
}

OVReportView::~OVReportView() {
    // A pending edit reaches the document while this view is whole; the text view, a
    // child destroyed after it, must not call back into it.
    text_->FlushChange();
    text_->SetDocumentUpdate({});
}

// The ruler's function keeps the bare pointer, so the editor must outlive its use here or be
// replaced by another call. With null the ruler gets units::kUnset.
void OVReportView::SetReportEditor(const TReportEditor* editor) {
    ruler_->SetUnits([editor] { return editor ? editor->Units() : units::kUnset; });
    dialogCommands_.SetEditor(editor);
}

// The point is in viewport coordinates and the menu wants the view's. With a ruler 20 pixels high
// above the text, (5, 10) becomes (5, 30). Nothing opens while the view has no menus.
void OVReportView::ShowMenuAt(const QPoint& point) {
    const QPoint at = text_->viewport()->mapTo(this, point);
    if (Menus()) ShowContextMenu(*Menus(), kContextMenu, at.x(), at.y());
}

void OVReportView::Activate() {
    TModelWindowView::Activate();
    if (TFormatBar* bar = formatCommands_.FormatBar()) bar->show();
}

// Mirrors Activate: the bar goes before the base class deactivates. Both allow for a view that has
// no format bar.
void OVReportView::Deactivate() {
    if (TFormatBar* bar = formatCommands_.FormatBar()) bar->hide();
    TModelWindowView::Deactivate();
}

TCommandTable OVReportView::EditTable() {
    // Captured by value in the table's functions, since they outlive this local; a reference would
    // dangle once EditTable returns.
    const auto selected = [this] { return text_->textCursor().hasSelection(); };
    return {
        {cmd::EditCut, [this] { text_->cut(); },
         [this, selected](TCommandUI& ui) { ui.Enable(selected() && !text_->isReadOnly()); }},
        {cmd::EditCopy, [this] { text_->copy(); }, [selected](TCommandUI& ui) { ui.Enable(selected()); }},
        {cmd::EditPaste, [this] { text_->paste(); }, [this](TCommandUI& ui) { ui.Enable(text_->PasteOffered()); }},
        {cmd::EditUndo, [this] { text_->undo(); },
         [this](TCommandUI& ui) { ui.Enable(text_->document()->isUndoAvailable()); }},
        {cmd::EditRedo, [this] { text_->redo(); },
         [this](TCommandUI& ui) { ui.Enable(text_->document()->isRedoAvailable()); }},
        {cmd::SelectAll, [this] { text_->selectAll(); },
         [this](TCommandUI& ui) { ui.Enable(!text_->document()->isEmpty()); }},
        {cmd::ViewRuler, [this] { ruler_->setVisible(ruler_->isHidden()); },
         [this](TCommandUI& ui) { ui.SetCheck(!ruler_->isHidden()); }},
        {cmd::FilePrint, [this] { PrintTargetPages(printTarget_, this); }, {}},
        {cmd::FilePrintWindow,
         [this] { PrintWindowCommand(&printTarget_, this, [this] { PrintTargetPages(printTarget_, this); }); }, {}},
    };
}

// Goes to the text window even while a batch is open.
void OVReportView::TakeReportFont(const TFontSpec& font) { text_->SetReportFont(font); }

// The key is read once, here. Releasing F7 during the output does not end the batch, and pressing
// it later does not start one.
int OVReportView::BeginOutput() {
    if (plat::CurrentKeyState().IsDown(plat::Key::F7)) {
        // Handed over before Open, so the batch starts on the page last set outside a batch. If
        // none was set yet, the writer is left as it is.
        if (pageLayout_) writer_.SetPageLayout(*pageLayout_);
        writer_.Open({GetTableFont(FontEntry::Default).logFont.FaceName(), kBatchPoints, 0});
    }
    // Runs with or without a batch, and its result is the one returned, so text_ sees a matching
    // begin and end each time.
    return text_->BeginOutput();
}

int OVReportView::EndOutput() {
    // Tests the writer, not the key, which may be up by now. The batch is streamed before text_
    // ends its output, so its text arrives within the same output.
    if (writer_.IsOpen()) writer_.StreamInto(rtfTarget_);
    return text_->EndOutput();
}

// While an RTF batch is open everything goes to its document.
int OVReportView::ResetDocument() { return writer_.IsOpen() ? writer_.Reset() : text_->ResetDocument(); }
int OVReportView::PageBreak() { return writer_.IsOpen() ? writer_.PageBreak() : text_->PageBreak(); }

int OVReportView::SetPageLayout(const TPrinterSettings& settings) {
    // A layout set inside a batch goes to the writer alone: neither pageLayout_ nor the text
    // window changes.
    if (writer_.IsOpen()) return writer_.SetPageLayout(settings, 1);
    // Every rich-text batch to come is laid out on this page.
    pageLayout_ = settings;
    return text_->SetPageLayout(settings);
}

int OVReportView::Indent(int points) { return writer_.IsOpen() ? writer_.Indent(points) : text_->Indent(points); }

int OVReportView::SetAlignment(int alignment) {
    return writer_.IsOpen() ? writer_.SetAlignment(alignment) : text_->SetAlignment(alignment);
}

int OVReportView::InsertPicture(const TgmPicture& picture) {
    return writer_.IsOpen() ? writer_.InsertPicture(picture) : text_->InsertPicture(picture);
}

int OVReportView::ReservedOperation(int value) {
    return writer_.IsOpen() ? writer_.ReservedOperation(value) : text_->ReservedOperation(value);
}

int OVReportView::SetFont(const TFontSpec& font) { return writer_.IsOpen() ? writer_.SetFont(font) : text_->SetFont(font); }

int OVReportView::SetTextColour(const TColour& colour) {
    // The writer takes the colour as a colour reference, the text window as the TColour itself.
    return writer_.IsOpen() ? writer_.SetTextColour(ColourRefOf(colour), 1) : text_->SetTextColour(colour);
}

int OVReportView::WriteText(const std::string& text, int endLine) {
    return writer_.IsOpen() ? writer_.WriteText(text, endLine) : text_->WriteText(text, endLine);
}

int OVReportView::WriteTitle(const std::string& text, int endLine) {
    return writer_.IsOpen() ? writer_.WriteTitle(text, endLine) : text_->WriteTitle(text, endLine);
}

int OVReportView::WriteHeading(const std::string& text, int endLine) {
    return writer_.IsOpen() ? writer_.WriteHeading(text, endLine) : text_->WriteHeading(text, endLine);
}

int OVReportView::WriteSubheading(const std::string& text, int endLine) {
    return writer_.IsOpen() ? writer_.WriteSubheading(text, endLine) : text_->WriteSubheading(text, endLine);
}

int OVReportView::WriteStrongLine(const std::string& text, int endLine) {
    return writer_.IsOpen() ? writer_.WriteStrongLine(text, endLine) : text_->WriteStrongLine(text, endLine);
}

int OVReportView::WriteBold(const std::string& text, int endLine) {
    return writer_.IsOpen() ? writer_.WriteBold(text, endLine) : text_->WriteBold(text, endLine);
}

int OVReportView::WriteItalic(const std::string& text, int endLine) {
    return writer_.IsOpen() ? writer_.WriteItalic(text, endLine) : text_->WriteItalic(text, endLine);
}

int OVReportView::WriteError(const std::string& text, int endLine) {
    // Errors and cautions share one writer function; 0 selects the error and 1, in WriteCaution,
    // the caution.
    return writer_.IsOpen() ? writer_.WriteWarning(0, text, endLine) : text_->WriteError(text, endLine);
}

int OVReportView::WriteCaution(const std::string& text, int endLine) {
    return writer_.IsOpen() ? writer_.WriteWarning(1, text, endLine) : text_->WriteCaution(text, endLine);
}

int OVReportView::WriteSuperscript(const std::string& text, int endLine) {
    // The writer's first argument chooses the direction: 1 raises the text, 0 lowers it. The
    // symbol variants below make the same call with the "Symbol" font named.
    return writer_.IsOpen() ? writer_.WriteScript(1, text, endLine, {}) : text_->WriteSuperscript(text, endLine);
}

int OVReportView::WriteSubscript(const std::string& text, int endLine) {
    return writer_.IsOpen() ? writer_.WriteScript(0, text, endLine, {}) : text_->WriteSubscript(text, endLine);
}

int OVReportView::WriteSymbol(const std::string& codes, int endLine) {
    return writer_.IsOpen() ? writer_.WriteSymbol(codes, endLine) : text_->WriteSymbol(codes, endLine);
}

int OVReportView::WriteSymbolSuperscript(const std::string& codes, int endLine) {
    return writer_.IsOpen() ? writer_.WriteScript(1, codes, endLine, "Symbol")
                            : text_->WriteSymbolSuperscript(codes, endLine);
}

int OVReportView::WriteSymbolSubscript(const std::string& codes, int endLine) {
    return writer_.IsOpen() ? writer_.WriteScript(0, codes, endLine, "Symbol")
                            : text_->WriteSymbolSubscript(codes, endLine);
}

void OVReportView::OpenBoldScope() {
    if (writer_.IsOpen()) {
        // There is one saved format, so within a batch a bold scope must be closed before the next
        // is opened.
        rtfBoldSaved_ = writer_.GetCurrentFormat();
        TRtfCharFormat bold = rtfBoldSaved_;
        // Adds the bold flag to the effects already set, so italic text becomes bold italic
        // instead of losing its slant.
        bold.effects |= rtf::kBold;
        writer_.SelectFontSpec(bold);
        return;
    }
    text_->OpenBoldScope();
}

void OVReportView::CloseBoldScope() {
    if (writer_.IsOpen()) {
        // Puts back the whole saved format rather than clearing the bold flag, so text that was
        // bold before the scope stays bold after it.
        writer_.SelectFontSpec(rtfBoldSaved_);
        return;
    }
    text_->CloseBoldScope();
}

}  // namespace bw
