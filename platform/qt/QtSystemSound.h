#pragma once
#include "platform/SystemInfo.h"

namespace plat::qt {

// The window system's warning beep.
class QtSystemSound : public SystemSound {
public:
    void Beep() override;
};

}  // namespace plat::qt
