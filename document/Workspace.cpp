/*
 * Carries out the start-up and shut-down steps by handing each to the library or settings code
 * that does the work. The class holds no state: what is loaded lands in the document passed in or
 * in the shared result display preferences. LoadPreferences and SavePreferences use the same
 * setting names, so a name changed in one must change in the other.
 */
#include "document/Workspace.h"

#include "core/numbers/NumberFormat.h"
#include "core/settings/Settings.h"
#include "core/strings/StringLists.h"
#include "mechanics/results/ResultQuantities.h"
#include "document/ModelDocument.h"
#include "resources/StringIds.h"
#include "sections/SectionLibrary.h"
#include "sections/SectionLibraryStartup.h"

template <>
bw::TWorkspaceServices& plat::ServiceSlot<bw::TWorkspaceServices>::Fallback() {
    // Built on the first call and then the same object for the rest of the run.
    static bw::TProgramWorkspace program;
    return program;
}

namespace bw {

void TProgramWorkspace::OpenSectionsLibrary(TModelDocument& document, const std::string& commandLineFile) {
    // The qualifier reaches the free function; without it, name lookup would stop at this method
    // of the same name.
    bw::OpenSectionsLibrary(document.Sections(), commandLineFile);
}

void TProgramWorkspace::OpenLoadLibrary(TModelDocument& document, const std::string& commandLineFile,
                                        const std::string& section) {
    document.LoadLibrary().Open(commandLineFile, section);
}

void TProgramWorkspace::AddFrameGroup(TModelDocument& document) {
    // Resetting the model may have made the group already; there is only ever one.
    TSectionLibrary& sections = document.Sections();
    // Makes the call repeatable: a second one finds the group and changes nothing.
    if (!sections.HasFrameGroup()) bw::AddFrameGroup(sections);
}

void TProgramWorkspace::LoadPreferences(TModelDocument& document, const std::string& section) {
    // The store accepts 0 to 30 decimals, as the Numerics dialog; a stored 0 is the user's choice and stays.
    const TNumericsFormat fallback{};
    document.DisplayFormat().numbers =
        GetProfileNumberFormat(section, GetStrMenuText(texts::WindowSettings::FloatFormat), fallback);
    document.FollowUnitSet();
    // These preferences are reached without the document, so loading them for one document changes
    // them for all.
    TResultDisplayPreferences& display = ResultDisplayPreferences();
    // The last argument is the value used when the setting has not been stored: 0 here, 1 for the
    // next two.
    display.tensionPositive = GetProfileInteger(section, GetStrMenuText(texts::WindowSettings::TensionPositive), 0);
    display.tensionFace = GetProfileInteger(section, GetStrMenuText(texts::WindowSettings::TensionFace), 1);
    display.momentArcs = GetProfileInteger(section, GetStrMenuText(texts::WindowSettings::MomentArcs), 1);
    LoadCheckSettings(document.CheckSettings(), section);
}

void TProgramWorkspace::SavePreferences(const TModelDocument& document, const std::string& section) {
    WriteProfileNumberFormat(section, GetStrMenuText(texts::WindowSettings::FloatFormat), document.Numbers());
    const TResultDisplayPreferences& display = ResultDisplayPreferences();
    // The casts narrow to 16 bits, so the three values must stay within -32768 to 32767 to come
    // back unchanged.
    WriteProfileInteger(section, GetStrMenuText(texts::WindowSettings::TensionPositive),
                        static_cast<int16_t>(display.tensionPositive));
    WriteProfileInteger(section, GetStrMenuText(texts::WindowSettings::TensionFace),
                        static_cast<int16_t>(display.tensionFace));
    WriteProfileInteger(section, GetStrMenuText(texts::WindowSettings::MomentArcs),
                        static_cast<int16_t>(display.momentArcs));
    SaveSectionsLibraryPath(document.Sections());
    document.LoadLibrary().SaveLocation(section);
}

}  // namespace bw
