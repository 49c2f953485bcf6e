#pragma once
// Opening a document or an address with the program the desktop gives it (a web address
// in the browser, a mail address in the mail program).
#include <string>
#include <vector>

#include "platform/Service.h"

namespace plat {

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // True when the desktop opened the target.
    virtual bool Open(const std::string& target) = 0;
};

template <>
ShellOpen& ServiceSlot<ShellOpen>::Fallback();

inline bool OpenWithShell(const std::string& target) { return ServiceSlot<ShellOpen>::Get().Open(target); }

// Headless: records the targets and answers as told (no desktop: nothing opens).
class HeadlessShellOpen : public ShellOpen {
public:
    bool Open(const std::string& target) override {
        opened.push_back(target);
        return succeeds;
    }
    bool succeeds = false;
    std::vector<std::string> opened;
};

}  // namespace plat
