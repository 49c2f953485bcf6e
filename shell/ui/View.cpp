#include "shell/ui/View.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "shell/ui/MenuManager.h"
#include "views/WindowLayouts.h"

namespace bw {

namespace {
// lists::Shell: 1..7 the window titles
int KeyFlags(Qt::KeyboardModifiers modifiers) {
    int flags = 0;
    if (modifiers & Qt::ShiftModifier) flags |= 0x4;    // the usual shift flag
    if (modifiers & Qt::ControlModifier) flags |= 0x8;  // and control flag
    return flags;
}
int KeyFlags(const QInputEvent* event) { return KeyFlags(event->modifiers()); }
}  // namespace

gmTView::gmTView(QWidget* parent) : TDrawWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

std::string gmTView::GetFrameTitle() const { return Frame() ? Frame()->FrameTitle() : std::string(); }

void gmTView::ShowContextMenu(TMenuManager& menus, int menu, int x, int y,
                              const std::function<void(QMenu& popup)>& extend) {
    QMenu* popup = menus.LoadPopup(menu, 1, this);
    if (!popup) return;
    if (extend) extend(*popup);
    // The point is in device pixels, as the view is clicked.
    const double ratio = PixelRatio();
    popup->exec(mapToGlobal(QPoint(int(x / ratio), int(y / ratio))));
    delete popup;
}

void gmTView::UpdateNow() {
    RedrawPending();
    repaint();
}

void gmTView::resizeEvent(QResizeEvent* event) {
    TDrawWidget::resizeEvent(event);
    const TIntRect client = ClientRect();
    Resize(client.left, client.top, client.right, client.bottom);
}

QPoint gmTView::DevicePoint(const QMouseEvent* event) const { return (event->position() * PixelRatio()).toPoint(); }

void gmTView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = DevicePoint(event);
    if (event->button() == Qt::LeftButton) LeftButtonDown(p.x(), p.y(), KeyFlags(event), false);
    else if (event->button() == Qt::RightButton) RightButtonDown(p.x(), p.y(), KeyFlags(event), false);
}

void gmTView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint p = DevicePoint(event);
    if (event->button() == Qt::LeftButton) LeftButtonDown(p.x(), p.y(), KeyFlags(event), true);
    else if (event->button() == Qt::RightButton) RightButtonDown(p.x(), p.y(), KeyFlags(event), true);
}

void gmTView::mouseMoveEvent(QMouseEvent* event) {
    UpdateCursor();
    // A tip already shown follows the mouse, and goes where nothing is named.
    if (QToolTip::isVisible())
        ShowHoverTip(event->position().toPoint(), event->globalPosition().toPoint(), KeyFlags(event));
}

bool gmTView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return TDrawWidget::event(event);
    // The mouse came to rest: the platform's moment for a tip.
    const auto* help = static_cast<QHelpEvent*>(event);
    ShowHoverTip(help->pos(), help->globalPos(), KeyFlags(QGuiApplication::keyboardModifiers()));
    return true;
}

void gmTView::ShowHoverTip(const QPoint& point, const QPoint& globalPoint, int keyFlags) {
    if (!ToolTipsEnabled() || QWidget::mouseGrabber() != nullptr) return QToolTip::hideText();
    const QPoint p = (QPointF(point) * PixelRatio()).toPoint();
    const std::string text = GetHoverText(p.x(), p.y(), keyFlags);
    if (text.empty()) QToolTip::hideText();
    else QToolTip::showText(globalPoint, QString::fromStdString(text), this);
}

void gmTView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
            return;
        default:
            KeyDown(event->key(), event->modifiers() & Qt::ShiftModifier);
    }
}

TModelWindowView::TModelWindowView(int kind, const std::string& section, QWidget* parent)
    : gmTView(parent), kind_(kind) {
    SetSettingsSection(section);
}

bool TModelWindowView::LayoutRect(int layout, const TIntRect& client, TLayoutPlacement& out) const {
    out = LayoutRectOfKind(kind_, layout, client);
    return true;
}

void TEmptyModelView::paintEvent(QPaintEvent* event) {
    TDrawWidget::paintEvent(event);
    const int kind = WindowKind();
    if (kind != kDataWindow && kind != kResultWindow && kind != kCalcWindow) return;
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int rowHeight = metrics.height() + 6;
    const int headerWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 8;
    const int columnWidth = metrics.horizontalAdvance(QStringLiteral("0000000000")) + 8;
    const QPalette& colours = palette();
    painter.fillRect(0, 0, width(), rowHeight, colours.color(QPalette::Button));
    painter.fillRect(0, 0, headerWidth, height(), colours.color(QPalette::Button));
    painter.setPen(colours.color(QPalette::Mid));
    for (int y = rowHeight; y < height(); y += rowHeight) painter.drawLine(0, y, width(), y);
    for (int x = headerWidth; x < width(); x += columnWidth) painter.drawLine(x, 0, x, height());
}

std::string WindowSettingsSection(int kind) {
    switch (kind) {
        case kFrameWindow: return GetStrMenuText(texts::WindowSettings::FrameWindowSection);
        case kResultWindow: return GetStrMenuText(texts::WindowSettings::ResultWindowSection);
        case kDataWindow: return GetStrMenuText(texts::WindowSettings::DataWindowSection);
        case kPlotWindow: return GetStrMenuText(texts::WindowSettings::PlotWindowSection);
        case kLoadWindow: return GetStrMenuText(texts::WindowSettings::LoadWindowSection);
        case kCalcWindow: return GetStrMenuText(texts::SettingsNames::CalcWindowSection);
        case kReportWindow: return GetStrMenuText(texts::SettingsNames::ReportWindowSection);
        default: return {};
    }
}

std::string WindowKindTitle(int kind) {
    return kind >= 1 && kind <= kWindowKindCount ? GetStrMenuText(lists::Shell, kind) : std::string();
}

}  // namespace bw
