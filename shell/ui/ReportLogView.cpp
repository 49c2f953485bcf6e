/*
 * Copies the log into a read-only edit when the view is invalidated, keeping the text last shown
 * to tell whether anything changed.
 */
#include "shell/ui/ReportLogView.h"

#include <QFontDatabase>
#include <QVBoxLayout>

#include "report/PlainTextSink.h"

namespace bw {

TReportLogView::TReportLogView(const TTextBufferSink& log, QWidget* parent)
    : TModelWindowView(kReportWindow, WindowSettingsSection(kReportWindow), parent),
      log_(log),
      edit_(new QPlainTextEdit(this)) {
    edit_->setReadOnly(true);
    // The log indents with blanks: they line up in a fixed-pitch font.
    edit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edit_->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit_);
    // Focus given to the view goes on to the edit, which handles the keys.
    setFocusProxy(edit_);
}

void TReportLogView::Invalidate() {
    // An unchanged log is not set again, which would lose the reader's selection and scroll
    // position.
    if (log_.Text() != shown_) {
        shown_ = log_.Text();
        edit_->setPlainText(QString::fromStdString(shown_));
        edit_->moveCursor(QTextCursor::End);
        edit_->ensureCursorVisible();
    }
    gmTView::Invalidate();
}

}  // namespace bw
