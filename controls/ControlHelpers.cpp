/*
 * Computes centred rectangles, and reads or sets the radio buttons of a group box by their
 * position in it.
 */
#include "controls/ControlHelpers.h"

#include <vector>

#include "controls/Dialog.h"

namespace bw {

TIntRect CenterRect(const TIntRect& source, int w, int h, int g) {
    // Source 10..50 across with w 15 and g 0: the centre is 30 and half the width 7, giving
    // 23..37.
    const int cx = (source.left + source.right) / 2;
    const int cy = (source.top + source.bottom) / 2;
    return {cx - w / 2 - g, cy - h / 2 - g, cx + w / 2 + g, cy + h / 2 + g};
}

int RadioGroupIndex(TDialog& dialog, int box, int set, int n) {
    const TControlState* group = dialog.FindControl(box);
    if (!group || group->kind != TControlKind::Group) return 0;
    // The layout places a control inside the box that its template puts there.
    std::vector<int> radios;
    // A control without a template source is left out, as nothing tells which box it belongs to.
    for (const TControlState& c : dialog.Controls())
        if (c.kind == TControlKind::Radio && c.source && c.source->inGroup == box) radios.push_back(c.id);
    for (int i = 1; i <= static_cast<int>(radios.size()); ++i) {
        TControlProxy radio = dialog.Item(radios[i - 1]);
        // Setting goes through all the buttons, so an n outside their range, such as 0, leaves
        // none checked.
        if (set) radio.SetCheck(i == n ? 1 : 0);
        else if (radio.GetCheck()) return i;
    }
    return 0;
}

}  // namespace bw
