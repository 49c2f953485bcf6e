/*
 * Runs Qt's own font and colour dialogs, converting the caller's record to Qt's types on the way
 * in and back on the way out, and writes to it only after an accepted choice.
 */
#include "graphics/ui/FontAndColourDialogs.h"

#include <QColorDialog>
#include <QFontDialog>

#include "graphics/FontTable.h"
#include "graphics/ui/QtDrawing.h"
#include "platform/SystemInfo.h"

namespace bw::ui {

int ChooseFont(TFontSpec& fontRecord, QWidget* parent) {
    // The same resolution serves both conversions; two different ones would rescale the height.
    const int dpi = plat::GetSystemInfo().logicalDpiY;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, MakeDrawFont(fontRecord, dpi), parent, QString(),
                                              QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    if (!ok) return 0;
    fontRecord.logFont = LogFontOf(chosen, dpi);
    UpdatePointSize(fontRecord, nullptr);
    return 1;
}

bool PickSystemColour(TColour& colour, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(ToQColor(colour), parent, QString(), QColorDialog::DontUseNativeDialog);
    // A cancelled dialog answers with an invalid colour.
    if (!chosen.isValid()) return false;
    colour = FromQColor(chosen);
    return true;
}

}  // namespace bw::ui
