/*
 * Moves the window's client area, or without a context the control's rectangle, to origin 0: (10,
 * 20, 110, 50) gives (0, 0, 100, 30).
 */
#include "controls/OwnDrawnControl.h"

#include "graphics/DrawTarget.h"

namespace bw {

TIntRect TOwnDrawnControl::ClientRectFor(const TIntRect& r) const {
    if (context_) {
        const TIntRect client = context_->GetClientRect();
        return {0, 0, client.right - client.left, client.bottom - client.top};
    }
    return {0, 0, r.right - r.left, r.bottom - r.top};
}

}  // namespace bw
