#include "tables/ui/TabGridLeaf.h"

#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include <cstdlib>

#include "graphics/ui/FontAndColourDialogs.h"
#include "graphics/ui/QtDrawing.h"
#include "platform/SystemInfo.h"
#include "tables/ui/GridPrinter.h"

namespace bw {

namespace {
// Fonts are kept as the screen sees them at zoom 100.
constexpr int kScreenPixelsPerInch = 96;
}  // namespace

TTabGridLeaf::TTabGridLeaf(QWidget* parent)
    : QWidget(parent), grid_(new TBrowserGridWidget(this)), commands_(grid_->Core(), this),
      fontChooser_([](TFontSpec& font, QWidget* owner) { return ui::ChooseFont(font, owner) == 1; }) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    setFocusProxy(grid_);
    Grid().SetListener(this);
    grid_->SetContextMenuHandler([this](const QPoint& point) { ShowGridMenu(point); });
    grid_->SetCommandHandler([this](int command) { return OnCommand(command); });
}

TTabGridLeaf::~TTabGridLeaf() { Grid().SetListener(nullptr); }

void TTabGridLeaf::SetGridFont(const TFontSpec& font) {
    grid_->SetGridFont(ui::MakeDrawFont(font, kScreenPixelsPerInch));
}

TFontSpec TTabGridLeaf::GridFont() const {
    TFontSpec font;
    font.logFont = ui::LogFontOf(grid_->GridFont(), kScreenPixelsPerInch);
    // The settings keep a font only with its size in points.
    font.pointSize = plat::PixelsToPoints(std::abs(font.logFont.height), kScreenPixelsPerInch);
    return font;
}

bool TTabGridLeaf::OnCommand(int command) {
    const bool handled = commands_.Run(command);
    if (handled) grid_->SyncLayout();
    return handled;
}

std::unique_ptr<QMenu> TTabGridLeaf::GridMenu() {
    if (!host_) return nullptr;
    return std::unique_ptr<QMenu>(host_->MakeGridMenu(Grid().ContextMenuChoice(), this));
}

void TTabGridLeaf::ShowGridMenu(const QPoint& globalPoint) {
    if (std::unique_ptr<QMenu> menu = GridMenu()) menu->exec(globalPoint);
}

void TTabGridLeaf::ChooseFont() {
    TFontSpec font = GridFont();
    if (!fontChooser_ || !fontChooser_(font, this)) return;
    if (host_) host_->SetAllSheetsFont(font);
    else SetGridFont(font);
}

int TTabGridLeaf::Print(QPagedPaintDevice& device) {
    TGridPrinter printer(Grid(), grid_->ZoomedFont());  // the widths are those of the zoomed font
    if (host_) {
        printer.SetTitleDrawer([this](QPainter& painter, const QRect& page, int number, int count) {
            return host_->DrawPageTitles(painter, page, number, count);
        });
    }
    return printer.Print(device);
}

// The preview stands in for the printing subsystem's own until that exists.
void TTabGridLeaf::PrintWindow() {
    if (!host_) return;
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { Print(*target); });
    preview.exec();
}

}  // namespace bw
