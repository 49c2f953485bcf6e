/*
 * Looks the setting up at each call, keeping no copy; the default of 0 means off.
 */
#include "document/HiddenMode.h"

#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"

namespace bw {

bool IsHiddenModeOn() {
    return GetProfileInteger(GetStrMenuText(texts::SettingsNames::Settings), GetStrMenuText(texts::Shell::Mode), 0) ==
           kHiddenModeValue;
}

}  // namespace bw
