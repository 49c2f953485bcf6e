#include "platform/ShellOpen.h"

namespace plat {

template <>
ShellOpen& ServiceSlot<ShellOpen>::Fallback() {
    static HeadlessShellOpen headless;
    return headless;
}

}  // namespace plat
