#pragma once
// What the developer tools share: where the section library is found and how the
// program's message boxes reach the terminal.
#include <string>

#include "platform/MessageBox.h"

namespace bw::tools {

// The library named, else $BW_SECTIONS_LIBRARY, else share/braceworks/SectionsLibrary.slb
// in the tool's folder or one above it; empty when there is none.
std::string FindSectionsLibrary(const std::string& named, const char* argv0);

// Every message box the program would show goes to standard error after the tool's name.
class TStderrBoxes : public plat::MessageBoxes {
public:
    explicit TStderrBoxes(std::string tool) : tool_(std::move(tool)) {}
    plat::Answer Show(const plat::MessageRequest& request) override;
    int Shown() const { return shown_; }

private:
    std::string tool_;
    int shown_ = 0;
};

}  // namespace bw::tools
