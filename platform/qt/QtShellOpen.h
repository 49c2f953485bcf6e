#pragma once
#include "platform/ShellOpen.h"

namespace plat::qt {

// Opens web and mail addresses with the desktop's programs. Anything else (a file, a
// program, an unknown scheme) is refused: the desktop would run what it names.
class QtShellOpen : public ShellOpen {
public:
    bool Open(const std::string& target) override;
};

}  // namespace plat::qt
