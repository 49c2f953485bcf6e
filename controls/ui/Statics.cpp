#include "controls/ui/Statics.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ShellOpen.h"
#include "platform/SystemInfo.h"

namespace bw::ui {

void TClickStatic::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        Q_EMIT clicked();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

TEllipsisStatic::TEllipsisStatic(bool pathEllipsis, Qt::Alignment format, QWidget* parent)
    : QWidget(parent), pathEllipsis_(pathEllipsis), format_(format) {
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TEllipsisStatic::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    updateGeometry();
    update();
}

QString TEllipsisStatic::ShownText() const {
    const QFontMetrics fm(parentWidget() ? parentWidget()->font() : font());
    return fm.elidedText(text_, pathEllipsis_ ? Qt::ElideMiddle : Qt::ElideRight, contentsRect().width());
}

QSize TEllipsisStatic::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text_) + 4, fm.height() + 2};
}

QSize TEllipsisStatic::minimumSizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QStringLiteral("...")) + 4, fm.height() + 2};
}

void TEllipsisStatic::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(parentWidget() ? parentWidget()->font() : font());
    p.drawText(contentsRect(), int(format_ | Qt::AlignVCenter) | Qt::TextSingleLine, ShownText());
}

TColourStatic::TColourStatic(const QColor& colour, QWidget* parent) : QLabel(parent), colour_(colour) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    SetColour(colour);
}

void TColourStatic::SetColour(const QColor& colour) {
    colour_ = colour;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour_);
    setPalette(pal);
}

void TColourStatic::showEvent(QShowEvent* event) {
    // The font is made once, from the font the control was given, when first shown.
    if (!fontMade_) {
        fontMade_ = true;
        QFont f = font();
        FontHook(f);
        setFont(f);
    }
    QLabel::showEvent(event);
}

TStaticLink::TStaticLink(QWidget* parent) : TColourStatic(UnvisitedColour(), parent) {
    setCursor(Qt::PointingHandCursor);
}

void TStaticLink::FontHook(QFont& font) { font.setUnderline(true); }

void TStaticLink::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return TColourStatic::mousePressEvent(event);
    event->accept();
    OpenLink();
}

void TStaticLink::OpenLink() {
    if (link_.isEmpty()) link_ = text();
    if (link_.isEmpty()) return;
    if (!plat::OpenWithShell(link_.toStdString())) {
        plat::Beep();
        return;
    }
    SetColour(VisitedColour());
    update();
}

}  // namespace bw::ui
