/*
 * Holds the report's rich text, which the user edits and the program writes its output into. The
 * writing calls pass through output_, which gathers paragraphs and puts them into the document in
 * steps, the last when the outermost run closes; BeginOutput with EndOutput, and the two bold
 * scope calls, must therefore be paired. Changes to the text start a timer, and documentUpdate_ is
 * called once they pause or FlushChange is called. Input is filtered on its way to QTextEdit:
 * effect keys, dropped files, pasted pictures and the click that only brings the focus are handled
 * here.
 */
#include "shell/ui/ReportView.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "core/strings/StringLists.h"
#include "graphics/FontTable.h"
#include "report/SymbolFont.h"
#include "resources/StringIds.h"
#include "report/ui/ClipboardPicture.h"
#include "report/ui/ReportFormats.h"
#include "report/ui/RichTextDocument.h"

namespace bw {

namespace {

constexpr int kOutputPoints = 9;
constexpr int kTitlePoints = 18;
// Bits for the `effects` of WriteFormatted: 0x1 | 0x4 = 0x5 writes bold and underlined.
constexpr int kBold = 0x1, kItalic = 0x2, kUnderline = 0x4;
// Superscripts are raised 4 points, subscripts lowered 1, both 2 points smaller.
constexpr int kRaise = 4, kLower = -1, kScriptShrink = -2;

// The length is passed along, so a zero byte inside the text does not end it.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TReportView::TReportView(QWidget* parent) : QTextEdit(parent), output_(*this) {
    setAcceptRichText(true);
    changeTimer_.setSingleShot(true);
    changeTimer_.setInterval(kChangeDelayMs);
    connect(&changeTimer_, &QTimer::timeout, this, &TReportView::ChangeTimerFired);
    connect(this, &QTextEdit::textChanged, this, &TReportView::ContentsChanged);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TReportView::ClipboardChanged);
    connect(qApp, &QApplication::focusChanged, this, &TReportView::FocusChanged);
    // The signal tells only of later changes, so what the clipboard already holds is looked at
    // here.
    ClipboardChanged();
    // Must be taken before ResetFormats, which gives this format to the emptied document.
    defaultBlock_ = textCursor().blockFormat();
    defaultBlock_.clearProperty(QTextFormat::TabPositions);
    ResetFormats(false);
}

TReportView::~TReportView() {
    // The focus leaves this window in QWidget's destructor, when this part of it is gone.
    disconnect(qApp, &QApplication::focusChanged, this, &TReportView::FocusChanged);
    // A change still waiting for the timer is reported now, so whatever documentUpdate_ uses must
    // still exist when the view is destroyed.
    FlushChange();
}

// The answer is worked out once per clipboard change and kept; a clipboard without data counts as
// not pasteable.
void TReportView::ClipboardChanged() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    clipboardPasteable_ = data && canInsertFromMimeData(data);
}

void TReportView::ContentsChanged() {
    // Starting a running timer begins its wait again, so a burst of typing ends in one update,
    // kChangeDelayMs after the last change.
    changeTimer_.start();
    changePending_ = true;
}

void TReportView::ChangeTimerFired() {
    changeTimer_.stop();
    FlushChange();
}

void TReportView::FlushChange() {
    changeTimer_.stop();
    if (!changePending_) return;
    // Cleared before the call, so a change the callback itself makes counts as a new one and is
    // not lost.
    changePending_ = false;
    if (documentUpdate_) documentUpdate_();
}

// Until SetReportFont has given a face and a size above 0, the font table's default face and 10
// points stand in.
QTextCharFormat TReportView::DefaultCharFormat() const {
    QTextCharFormat format;
    format.setFontPointSize(reportPoints_ > 0 ? reportPoints_ : 10);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    format.setFontFamilies({QString::fromStdString(
        !reportFace_.empty() ? reportFace_ : GetTableFont(FontEntry::Default).logFont.FaceName())});
    format.setProperty(kCharOffsetTwips, 0);
    format.setVerticalAlignment(QTextCharFormat::AlignNormal);
    return format;
}

void TReportView::SetReportFont(const TFontSpec& font) {
    reportFace_ = font.logFont.FaceName();
    reportPoints_ = font.pointSize;
    // Only face and size are merged, so the selection keeps its bold, italic and colour. Text
    // outside the selection is not touched; the stored font serves the next ResetFormats.
    QTextCharFormat change;
    const QTextCharFormat chars = DefaultCharFormat();
    change.setFontFamilies(chars.fontFamilies().toStringList());
    change.setFontPointSize(chars.fontPointSize());
    mergeCurrentCharFormat(change);
}

void TReportView::ResetFormats(bool /*plainText*/) {
    // Both defaults are the same format: plain text keeps only its face and size.
    const QTextCharFormat chars = DefaultCharFormat();
    QTextDocument* doc = document();
    // Turning undo off drops the history and keeps the reset itself out of it, so no undo can
    // bring the old text back.
    doc->setUndoRedoEnabled(false);
    clear();
    // The document's default font follows as well: the font dialog and the bar's boxes fall back
    // on it where the text names no face or size.
    QFont font = doc->defaultFont();
    font.setFamilies(chars.fontFamilies().toStringList());
    font.setPointSizeF(chars.fontPointSize());
    doc->setDefaultFont(font);
    QTextCursor cursor(doc);
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(chars);
    cursor.setBlockFormat(defaultBlock_);
    // An empty paragraph has no characters to carry a format, so the paragraph's own character
    // format is set too.
    cursor.setBlockCharFormat(chars);
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
    setCurrentCharFormat(chars);
    doc->setUndoRedoEnabled(true);
    // Comes last, since the edits above would mark the document modified again.
    doc->setModified(false);
}

// Control must be the only one of the three modifiers held: Ctrl+B gives Bold, Ctrl+Shift+B gives
// 0, which means the key is not an effect key.
int TReportView::EffectOfKey(const QKeyEvent& key) {
    if ((key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) != Qt::ControlModifier)
        return 0;
    switch (key.key()) {
        case Qt::Key_B: return CharMask::Bold;
        case Qt::Key_I: return CharMask::Italic;
        case Qt::Key_U: return CharMask::Underline;
        default: return 0;
    }
}

bool TReportView::event(QEvent* event) {
    // Accepting the override makes Qt deliver the key to keyPressEvent instead of setting off a
    // shortcut bound to the same keys.
    if (event->type() == QEvent::ShortcutOverride && EffectOfKey(*static_cast<QKeyEvent*>(event)) != 0) {
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

void TReportView::keyPressEvent(QKeyEvent* event) {
    const int effect = EffectOfKey(*event);
    if (effect == 0) return QTextEdit::keyPressEvent(event);
    ToggleEffect(effect);
    event->accept();
}

// Qt moves the focus before it delivers the press that moved it: the press is known by
// the button held while the focus comes.
void TReportView::FocusChanged(QWidget* old, QWidget* now) {
    // Set afresh at each focus change. The click is eaten only when focus comes from a widget that
    // clickOnlyFocusesFrom_ accepts, with the left button down; focus by the Tab key, or from no
    // widget at all, leaves the mouse working as usual.
    const bool toText = now && (now == this || isAncestorOf(now));
    eatingClick_ = toText && old && clickOnlyFocusesFrom_ && clickOnlyFocusesFrom_(old) &&
                   (QGuiApplication::mouseButtons() & Qt::LeftButton);
}

void TReportView::mousePressEvent(QMouseEvent* event) {
    if (eatingClick_) return event->accept();
    QTextEdit::mousePressEvent(event);
}

void TReportView::mouseMoveEvent(QMouseEvent* event) {
    if (eatingClick_) return event->accept();
    QTextEdit::mouseMoveEvent(event);
}

void TReportView::mouseReleaseEvent(QMouseEvent* event) {
    if (eatingClick_) {
        // Eating goes on until the last button is up, so a second button still held cannot start a
        // selection halfway through the click.
        if (event->buttons() == Qt::NoButton) eatingClick_ = false;
        return event->accept();
    }
    QTextEdit::mouseReleaseEvent(event);
}

void TReportView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (eatingClick_) return event->accept();
    QTextEdit::mouseDoubleClickEvent(event);
}

// Gives the first local file among the URLs. An empty result, also when no fileDrop_ is set,
// leaves the drag to QTextEdit in all three handlers.
std::string TReportView::DroppedFile(const QMimeData* data) const {
    if (!fileDrop_ || !data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile().toStdString();
    return {};
}

void TReportView::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(event->mimeData()).empty()) return QTextEdit::dragEnterEvent(event);
    event->acceptProposedAction();
}

void TReportView::dragMoveEvent(QDragMoveEvent* event) {
    if (DroppedFile(event->mimeData()).empty()) return QTextEdit::dragMoveEvent(event);
    event->acceptProposedAction();
}

void TReportView::dropEvent(QDropEvent* event) {
    const std::string path = DroppedFile(event->mimeData());
    if (path.empty()) return QTextEdit::dropEvent(event);
    // The path is captured by value because the event's data is gone when the queued call runs.
    // With `this` as its context the call is dropped if the view is destroyed first.
    event->acceptProposedAction();
    // Opened once the drop is over: the open may ask about unsaved changes first.
    QMetaObject::invokeMethod(this, [this, path] { if (fileDrop_) fileDrop_(path); }, Qt::QueuedConnection);
}

bool TReportView::canInsertFromMimeData(const QMimeData* source) const {
    return (source && CarriesPicture(*source)) || QTextEdit::canInsertFromMimeData(source);
}

void TReportView::insertFromMimeData(const QMimeData* source) {
    // A picture is looked for first, so data that carries both a picture and text goes in as the
    // picture.
    const std::optional<TRichPicture> picture = source ? ClipboardPicture(*source) : std::nullopt;
    if (!picture) return QTextEdit::insertFromMimeData(source);
    // textCursor gives a copy, so the caret moves past the picture only when the cursor is set
    // back.
    QTextCursor cursor = textCursor();
    bw::InsertPicture(cursor, *picture);
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Turns the effect off only when the whole selection has it. A half bold selection becomes all
// bold, and a second call makes it normal. `change` carries that one property, so the merge leaves
// the others alone.
void TReportView::ToggleEffect(int effect) {
    TSelectionFormat selection(*this);
    const QTextCharFormat format = selection.GetCharFormat();
    const bool uniform = selection.CharMaskOfSelection() & effect;
    QTextCharFormat change;
    if (effect == CharMask::Bold) change.setFontWeight(uniform && format.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    if (effect == CharMask::Italic) change.setFontItalic(!(uniform && format.fontItalic()));
    if (effect == CharMask::Underline) change.setFontUnderline(!(uniform && format.fontUnderline()));
    mergeCurrentCharFormat(change);
}

// Runs `output` between an Open and a Close. A format set outside any run still lasts: the close
// leaves it at the caret, where the next Open reads it.
template <typename TCall>
int TReportView::Output(TCall output) {
    // A write outside a run of output is a run of its own; inside one it only nests.
    output_.Open();
    output();
    output_.Close();
    return 1;
}

int TReportView::BeginOutput() {
    // Open reads its starting formats from the caret, so the caret goes to the end first. Inside
    // an open run the formats are already held in output_, and moving the caret would serve
    // nothing.
    if (!output_.IsOpen()) {
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::End);
        setTextCursor(cursor);
    }
    output_.Open();
    // A nested call sets these formats as well, and EndOutput does not bring the outer run's back.
    QTextCharFormat& chars = output_.Chars();
    charformat::SetEffects(chars, 0);
    charformat::SetSizePoints(chars, kOutputPoints);
    charformat::SetFace(chars, GetTableFont(FontEntry::Default).logFont.FaceName());
    // Block gives a const reference, so a copy is changed and handed back through SetBlock.
    QTextBlockFormat block = output_.Block();
    SetParagraphAlignment(block, 0);
    output_.SetBlock(block);
    return 1;
}

int TReportView::EndOutput() {
    output_.Close();
    return 1;
}

int TReportView::Indent(int points) {
    return Output([&] {
        QTextBlockFormat format = output_.Block();
        // Relative to the present margin and reckoned in twips: from 0, Indent(18) adds 18 * 20 =
        // 360, and Indent(-18) then takes it back to 0.
        format.setLeftMargin(TwipsToPixels(PixelsToTwips(format.leftMargin()) + points * 20));
        output_.SetBlock(format);
    });
}

int TReportView::SetAlignment(int alignment) {
    return Output([&] {
        QTextBlockFormat format = output_.Block();
        SetParagraphAlignment(format, alignment);
        output_.SetBlock(format);
    });
}

int TReportView::SetFont(const TFontSpec& font) {
    return Output([&] { charformat::ApplyFontSpec(output_.Chars(), font); });
}

int TReportView::SetTextColour(const TColour& colour) {
    return Output([&] { charformat::SetColour(output_.Chars(), colour); });
}

int TReportView::WriteText(const std::string& text, int endLine) {
    // A nonzero `endLine` begins a new paragraph after the text; with 0 the next write goes on in
    // the same one.
    return Output([&] { output_.Write(Utf8(text), endLine != 0); });
}

void TReportView::OpenBoldScope() {
    // This open stays in force until CloseBoldScope, so everything written between them belongs to
    // one run. Scopes may nest, each restoring the formats saved at its own start.
    output_.Open();
    boldScopes_.push_back({output_.Chars(), output_.Block(), output_.ParagraphsBegun()});
    charformat::SetBold(output_.Chars(), true);
}

void TReportView::CloseBoldScope() {
    // A close without a scope is ignored, so it cannot close a run that BeginOutput opened.
    if (boldScopes_.empty()) return;
    // Done before Close, because the last close puts the current formats into the document.
    RestoreFormats(boldScopes_.back());
    boldScopes_.pop_back();
    output_.Close();
}

void TReportView::RestoreFormats(const TSavedFormats& saved) {
    // For example, formats saved at count 5 meet count 6 after one line end, and the block then
    // goes through FollowingBlockFormat.
    output_.Chars() = saved.chars;
    // Put back on a later paragraph, the format is that of one following the saved one.
    output_.SetBlock(output_.ParagraphsBegun() == saved.paragraph ? saved.block : FollowingBlockFormat(saved.block));
}

// Each argument has a value that leaves the format alone: below 0 for `effects`, where 0 would
// clear them, 0 for `sizePoints`, and 0 for both offset and size delta. The formats are restored
// after the write, so they never reach the next one.
int TReportView::WriteFormatted(const std::string& text, int endLine, int effects, int sizePoints, int offsetPoints,
                                int sizeDeltaPoints, bool symbol) {
    return Output([&] {
        const TSavedFormats saved{output_.Chars(), output_.Block(), output_.ParagraphsBegun()};
        QTextCharFormat& chars = output_.Chars();
        if (effects >= 0) charformat::SetEffects(chars, effects);
        if (sizePoints > 0) charformat::SetSizePoints(chars, sizePoints);
        if (offsetPoints != 0 || sizeDeltaPoints != 0) charformat::SetOffsetAndSize(chars, offsetPoints, sizeDeltaPoints);
        // The codes become the characters they stand for, in the text's own face: the face
        // named "Symbol" on this system need not hold them.
        output_.Write(Utf8(symbol ? SymbolTextToUtf8(text) : text), endLine != 0);
        RestoreFormats(saved);
    });
}

int TReportView::WriteTitle(const std::string& text, int endLine) {
    return WriteFormatted(text, endLine, kBold | kUnderline, kTitlePoints, 0, 0, false);
}

int TReportView::WriteHeading(const std::string& text, int endLine) {
    return WriteFormatted(text, endLine, kBold | kUnderline, kOutputPoints, 0, 0, false);
}

int TReportView::WriteSubheading(const std::string& text, int endLine) {
    return WriteFormatted(text, endLine, kBold | kUnderline, kOutputPoints, 0, 0, false);
}

int TReportView::WriteStrongLine(const std::string& text, int endLine) {
    return WriteFormatted(text, endLine, kBold, kOutputPoints, 0, 0, false);
}

// The size is left at 0, so the text keeps the size in force, unlike the strong line, which sets 9
// points.
int TReportView::WriteBold(const std::string& text, int endLine) {
    return WriteFormatted(text, endLine, kBold, 0, 0, 0, false);
}

int TReportView::WriteItalic(const std::string& text, int endLine) {
    return WriteFormatted(text, endLine, kItalic, 0, 0, 0, false);
}

int TReportView::WriteError(const std::string& text, int endLine) {
    // The marker is joined to the text before the write, so both go out bold as one piece.
    return WriteBold(GetStrMenuText(texts::ReportTexts::ErrorMarker) + text, endLine);
}

int TReportView::WriteCaution(const std::string& text, int endLine) {
    return WriteBold(GetStrMenuText(texts::ReportTexts::CautionMarker) + text, endLine);
}

int TReportView::WriteSuperscript(const std::string& text, int endLine) {
    // With effects at -1, a superscript inside bold text stays bold; 9-point text gives one of 7
    // points.
    return WriteFormatted(text, endLine, -1, 0, kRaise, kScriptShrink, false);
}

int TReportView::WriteSubscript(const std::string& text, int endLine) {
    return WriteFormatted(text, endLine, -1, 0, kLower, kScriptShrink, false);
}

int TReportView::WriteSymbol(const std::string& codes, int endLine) {
    // Every format argument is neutral here, so only the conversion of the codes sets this apart
    // from WriteText.
    return WriteFormatted(codes, endLine, -1, 0, 0, 0, true);
}

int TReportView::WriteSymbolSuperscript(const std::string& codes, int endLine) {
    return WriteFormatted(codes, endLine, -1, 0, kRaise, kScriptShrink, true);
}

int TReportView::WriteSymbolSubscript(const std::string& codes, int endLine) {
    return WriteFormatted(codes, endLine, -1, 0, kLower, kScriptShrink, true);
}

}  // namespace bw
