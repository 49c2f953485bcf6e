/*
 * Builds a menu with one action per colour and paints it itself. The item's position links
 * everything: it picks the name, gives the action its command, and is recovered from that command
 * to find the swatch colour when painting.
 */
#include "shell/ui/ColorMenu.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>

#include "core/strings/StringLists.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "shell/ui/MenuManager.h"

namespace bw {

namespace {
// The swatch runs from 5 to 45 pixels, the name starts at 50.
constexpr int kSwatchLeft = 5, kSwatchRight = 45, kTextLeft = 50, kSwatchInset = 2;
}  // namespace

TColorMenu::TColorMenu(TMenuManager& menus, QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("colourMenu"));
    int widest = 0;
    for (int item = 0; item < kColourMenuCount; ++item) {
        // The string list counts from 1 and the commands from ColourFirst, so item 0 takes string
        // 1 and command ColourFirst itself. The names must therefore stay in the order of the
        // colours.
        const QString name = QString::fromStdString(GetStrMenuText(lists::ColourMenuNames, item + 1));
        addAction(menus.MakeAction(cmd::ColourFirst + item, name, this));
        // The widest name sets the menu's width: a name of 70 pixels gives 70 + 50 + 10 = 130.
        widest = std::max(widest, fontMetrics().horizontalAdvance(name));
    }
    // The items span the menu's width: room for the swatch before the widest name.
    setMinimumWidth(widest + kTextLeft + 2 * kSwatchLeft);
}

QColor TColorMenu::GetMenuColor(int command) {
    // Read at each call, so "Automatic" follows a change of the application's palette.
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    const TRgb windowText{uint8_t(text.red()), uint8_t(text.green()), uint8_t(text.blue())};
    const TRgb rgb = bw::GetMenuColor(command - cmd::ColourFirst, windowText);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void TColorMenu::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QStyleOptionMenuItem frame;
    frame.initFrom(this);
    // This override replaces QMenu's own painting, so the panel has to be drawn here before the
    // items.
    style()->drawPrimitive(QStyle::PE_PanelMenu, &frame, &painter, this);
    for (QAction* action : actions()) {
        const QRect r = actionGeometry(action);
        // Items without a place in the menu or outside the area to repaint are skipped.
        if (r.isEmpty() || !event->rect().intersects(r)) continue;
        const bool selected = action == activeAction();
        painter.fillRect(r, palette().color(selected ? QPalette::Highlight : QPalette::Base));
        if (selected) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = r;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
        // In an item 20 pixels high at the left edge, the swatch starts at 5, is 40 wide and 16
        // high, and leaves 5 pixels before the name.
        const QRect swatch(r.left() + kSwatchLeft, r.top() + kSwatchInset, kSwatchRight - kSwatchLeft,
                           r.height() - 2 * kSwatchInset);
        painter.fillRect(swatch, GetMenuColor(CommandOf(action)));
        // One pen serves the swatch's outline and the name, so both stay readable on the
        // highlight.
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        // A one-pixel outline extends past the rectangle's right and bottom, so it is drawn one
        // smaller to stay on the swatch.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.drawText(r.adjusted(kTextLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, action->text());
    }
}

}  // namespace bw
