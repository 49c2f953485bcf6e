/*
 * Joins one grid widget to the window that holds it: menu commands reach the grid through one
 * command map, and selection changes come back through the listener interface. Menus, page titles
 * and printer settings are asked of the host, which is set after construction and may be null.
 * Printing builds a fresh grid printer for each job.
 */
#include "tables/ui/TabGridLeaf.h"

#include <QMenu>
#include <QPrinter>
#include <QVBoxLayout>

#include "graphics/ui/FontAndColourDialogs.h"
#include "resources/CommandIds.h"
#include "tables/ui/GridFontSpec.h"
#include "tables/ui/GridPrinter.h"

namespace bw {

TTabGridLeaf::TTabGridLeaf(QWidget* parent)
    : QWidget(parent), grid_(new TBrowserGridWidget(this)), sheetCommands_(grid_->Core(), this),
      fontChooser_([](TFontSpec& font, QWidget* owner) { return ui::ChooseFont(font, owner) == 1; }),
      printTarget_([this] { return MakeGridPrinter(); }) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    setFocusProxy(grid_);
    Grid().SetListener(this);
    grid_->SetContextMenuHandler([this](const QPoint& point) { ShowGridMenu(point); });
    commands_.Add(sheetCommands_.Table([this] { grid_->SyncLayout(); }));
    grid_->SetCommandHandler([this](int command) { return commands_.Execute(command); });
    // The host is read when the titles are asked for, since none is set yet here.
    printTarget_.Titles().source = [this] {
        TPageTitleSource source;
        if (host_) source.frameText = host_->PrintTitle();
        return source;
    };
}

// The grid is a child widget, deleted by the QWidget base after this class's own part is gone, so
// it must stop calling the listener first.
TTabGridLeaf::~TTabGridLeaf() { Grid().SetListener(nullptr); }

void TTabGridLeaf::SetGridFont(const TFontSpec& font) { SetGridFontSpec(*grid_, font); }

TFontSpec TTabGridLeaf::GridFont() const { return GridFontSpec(*grid_); }

std::unique_ptr<QMenu> TTabGridLeaf::GridMenu() {
    if (!host_) return nullptr;
    // The unique pointer deletes the menu after use although it may also have a parent; Qt then
    // drops it from the parent's children.
    return std::unique_ptr<QMenu>(host_->MakeGridMenu(Grid().Commands().ContextMenuChoice(), this));
}

void TTabGridLeaf::ShowGridMenu(const QPoint& globalPoint) {
    if (std::unique_ptr<QMenu> menu = GridMenu()) menu->exec(globalPoint);
}

void TTabGridLeaf::ChooseFont() {
    // The chooser edits this copy, so a cancelled dialog leaves the grid's font as it was.
    TFontSpec font = GridFont();
    if (!fontChooser_ || !fontChooser_(font, this)) return;
    if (host_) host_->SetAllSheetsFont(font);
    else SetGridFont(font);
}

std::unique_ptr<TGridPrinter> TTabGridLeaf::MakeGridPrinter() {
    // The widths are those of the zoomed font.
    auto printer = std::make_unique<TGridPrinter>(Grid(), grid_->ZoomedFont());
    if (host_) {
        printer->SetTitleDrawer([this](QPainter& painter, const QRect& page, int number, int count) {
            return host_->DrawPageTitles(painter, page, number, count);
        });
    }
    return printer;
}

int TTabGridLeaf::Print(QPagedPaintDevice& device) { return MakeGridPrinter()->Print(device); }

void TTabGridLeaf::PrintWindow() {
    if (host_) printTarget_.SetPrinterSettings(host_->PrinterSettings());
    PrintWindowCommand(host_ ? &printTarget_ : nullptr, this, [this] { commands_.Execute(cmd::FilePrint); });
}

void TTabGridLeaf::PrintSheet() {
    if (!host_) return;
    printTarget_.SetPrinterSettings(host_->PrinterSettings());
    PrintTargetPages(printTarget_, this);
}

}  // namespace bw
