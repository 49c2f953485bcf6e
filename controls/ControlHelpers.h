#pragma once
// Small helpers of dialog controls: a rectangle of a given size centred in another, and
// the radio buttons of a group box by number.
#include "core/settings/IntRect.h"

namespace bw {

class TDialog;

// A w x h rectangle centred in `source` and grown by g on every side; the centre and the
// halves are truncated towards zero.
TIntRect CenterRect(const TIntRect& source, int w, int h, int g);

// The radio buttons inside group box `box`, counted from 1 in the dialog's order. With
// `set`: checks button n and unchecks the others, 0. Without: the number of the first
// checked one, 0 for none. 0 when the dialog has no such box.
int RadioGroupIndex(TDialog& dialog, int box, int set, int n);

}  // namespace bw
