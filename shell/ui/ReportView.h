#pragma once
// The report's rich-text view: a text edit on the report's document that is also an
// output sink writing into it. Its output goes on at the end of the text, in the format
// the caret has there (BeginOutput moves the caret to the end): every formatting write
// changes only its own attributes for its one text and puts the formats back afterwards.
// Between BeginOutput and EndOutput the output gathers and goes into the document in
// large steps; a write outside them goes in at once. Edits are gathered for a second
// before the document hears of them.
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <vector>

#include "report/ReportSink.h"
#include "shell/ui/ReportOutput.h"

namespace bw {

class TReportView : public QTextEdit, public TReportSink {
    Q_OBJECT
public:
    static constexpr int kChangeDelayMs = 1000;

    explicit TReportView(QWidget* parent = nullptr);
    ~TReportView() override;

    // Called one second after the last of a run of edits (and when the view goes while
    // one is pending).
    void SetDocumentUpdate(std::function<void()> update) { documentUpdate_ = std::move(update); }
    bool ChangePending() const { return changePending_; }
    // Runs a pending update now.
    void FlushChange();

    // Empties the text and gives it the default formats: the plain-text or the rich-text
    // default character format, the default paragraph format, the caret at the start, no
    // undo and not modified.
    void ResetFormats(bool plainText);
    // 10 points in the face of font 1 of the program's font table, automatic colour; the
    // face and size of the report printing font once one is given.
    QTextCharFormat DefaultCharFormat() const;
    // The report printing font: what is written from now on, and the default format.
    void SetReportFont(const TFontSpec& font);
    // Turns bold, italic or underline (a CharMask bit) on or off in the selection; on a
    // selection that mixes it, on throughout.
    void ToggleEffect(int effect);
    // Whether Paste has something to put in. The clipboard is read when it changes, not
    // on each idle pass: reading it is a round trip to the window system whose answer
    // wakes the program for another pass, so an idle Report window never rested.
    bool PasteOffered() const { return clipboardPasteable_ && !isReadOnly(); }
    // Widgets from which a click in the text only brings the focus back to the text: the
    // click moves no caret and selects nothing.
    void SetClickOnlyFocusesFrom(std::function<bool(const QWidget*)> isGiver) { clickOnlyFocusesFrom_ = std::move(isGiver); }
    // Where a file dropped on the text goes (the first of several); without it a drop is
    // the edit's own.
    void SetFileDrop(std::function<void(const std::string& path)> open) { fileDrop_ = std::move(open); }

    int BeginOutput() override;
    int EndOutput() override;
    int ResetDocument() override { return 1; }
    int PageBreak() override { return 1; }
    int SetPageLayout(const TPrinterSettings&) override { return 1; }
    int Indent(int points) override;
    int SetAlignment(int alignment) override;
    int InsertPicture(const TgmPicture&) override { return 0; }
    int ReservedOperation(int) override { return 0; }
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

    // The calculation log's bold rows: bold from the open to the close, which puts the
    // formats back as they were at the open.
    void OpenBoldScope();
    void CloseBoldScope();
    // The tallest text output fills, in pixels (a test's smaller limit).
    void SetOutputHeightLimit(double pixels) { output_.SetHeightLimit(pixels); }

protected:
    // Ctrl+B, Ctrl+I and Ctrl+U toggle bold, italic and underline of the selection, ahead
    // of the main window's shortcuts of those keys.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A picture with no text (an image, or a metafile another program copied) goes in as
    // a picture of the report.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The effect bit (CharMask) that a key toggles; 0 for other keys.
    static int EffectOfKey(const QKeyEvent& key);
    // A formatting write: effects set to exactly `effects` (-1 leaves them), the size set
    // (0 leaves it), then the offset and size change, the Symbol face when asked; the
    // text; the formats as they were.
    int WriteFormatted(const std::string& text, int endLine, int effects, int sizePoints, int offsetPoints,
                       int sizeDeltaPoints, bool symbol);
    struct TSavedFormats {
        QTextCharFormat chars;
        QTextBlockFormat block;
        std::size_t paragraph = 0;  // the output's paragraphs begun when saved
    };
    void RestoreFormats(const TSavedFormats& saved);
    // The output's call, in a run of output of its own when none is open; answers 1.
    template <typename TCall>
    int Output(TCall output);
    void ContentsChanged();
    void ClipboardChanged();
    void ChangeTimerFired();
    void FocusChanged(QWidget* old, QWidget* now);
    // The first dropped local file, or "" when the data names none or no one takes it.
    std::string DroppedFile(const QMimeData* data) const;

    QTimer changeTimer_;
    bool changePending_ = false;
    bool clipboardPasteable_ = false;
    std::function<void()> documentUpdate_;
    std::function<bool(const QWidget*)> clickOnlyFocusesFrom_;
    std::function<void(const std::string&)> fileDrop_;
    // The press that brought the focus back, until its button is released.
    bool eatingClick_ = false;
    QTextBlockFormat defaultBlock_;
    std::string reportFace_;
    int reportPoints_ = 0;
    TReportOutput output_;
    std::vector<TSavedFormats> boldScopes_;
};

}  // namespace bw
