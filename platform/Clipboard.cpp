#include "platform/Clipboard.h"

namespace plat {

template <>
Clipboard& ServiceSlot<Clipboard>::Fallback() {
    static HeadlessClipboard headless;
    return headless;
}

template <>
WaitCursor& ServiceSlot<WaitCursor>::Fallback() {
    static HeadlessWaitCursor headless;
    return headless;
}

}  // namespace plat
