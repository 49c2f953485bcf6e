#pragma once
// The system's font and colour dialogs on the drawing layer's records.
#include "core/files/Colour.h"
#include "core/settings/FontSpec.h"

class QWidget;

namespace bw::ui {

// The font dialog on the record's font, screen fonts only. OK: the chosen font
// becomes its logical font, with its point size from the height on the screen, and the
// answer is 1; Cancel leaves it and answers 0.
int ChooseFont(TFontSpec& fontRecord, QWidget* parent = nullptr);
// The colour dialog on the colour (its custom part always shows). OK: the chosen colour's
// bytes times 256, flags 0, and true.
bool PickSystemColour(TColour& colour, QWidget* parent = nullptr);

}  // namespace bw::ui
