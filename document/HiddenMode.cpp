#include "document/HiddenMode.h"

#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

namespace {
// lists::SettingsNames: 1 "Settings"
constexpr int kModeName = 25;
}  // namespace

bool IsHiddenModeOn() {
    return GetProfileInteger(GetStrMenuText(lists::SettingsNames, 1), GetStrMenuText(lists::Shell, kModeName), 0) ==
           kHiddenModeValue;
}

}  // namespace bw
