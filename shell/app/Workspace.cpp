#include "shell/app/Workspace.h"

#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "model/loads/LoadLibrary.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"

template <>
bw::TWorkspaceServices& plat::ServiceSlot<bw::TWorkspaceServices>::Fallback() {
    static bw::TProgramWorkspace program;
    return program;
}

namespace bw {

namespace {
constexpr int kPreferenceNames = 298;
constexpr int kFloatFormatName = 6;
}  // namespace

void TProgramWorkspace::OpenSectionsLibrary(const std::string& commandLineFile) {
    bw::OpenSectionsLibrary(commandLineFile);
}

void TProgramWorkspace::OpenLoadLibrary(const std::string& commandLineFile, const std::string& section) {
    CurrentLoadLibrary.Open(commandLineFile, section);
}

void TProgramWorkspace::AddFrameGroup() {
    // Resetting the model may have made the group already; there is only ever one.
    if (!HasFrameGroup()) bw::AddFrameGroup();
}

void TProgramWorkspace::LoadPreferences(const std::string& section) {
    // The store accepts 0 to 30 decimals, as the Numerics dialog; a stored 0 is the user's choice and stays.
    const TNumericsFormat fallback{};
    NumericsFormat = GetProfileNumberFormat(section, GetStrMenuText(kPreferenceNames, kFloatFormatName), fallback);
}

void TProgramWorkspace::SavePreferences(const std::string& section) {
    WriteProfileNumberFormat(section, GetStrMenuText(kPreferenceNames, kFloatFormatName), NumericsFormat);
    SaveSectionsLibraryPath();
    CurrentLoadLibrary.SaveLocation(section);
}

}  // namespace bw
