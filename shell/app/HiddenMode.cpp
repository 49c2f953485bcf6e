#include "shell/app/HiddenMode.h"

#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"

namespace bw {

namespace {
constexpr int kSettingsNames = 4300;  // 1 "Settings"
constexpr int kShellList = 6000;
constexpr int kModeName = 25;
}  // namespace

bool IsHiddenModeOn() {
    return GetProfileInteger(GetStrMenuText(kSettingsNames, 1), GetStrMenuText(kShellList, kModeName), 0) ==
           kHiddenModeValue;
}

}  // namespace bw
