/*
 * Copies the display switches and named colours that the structure pass needs out of the window's
 * full settings, turning each integer flag into a bool.
 */
#include "views/ModelScene.h"

namespace bw {

TStructureSwitches StructureSwitchesOf(const TDisplayFlags& flags) {
    // A switch counts as on for any value but 0, so a flag of 2 works like 1.
    TStructureSwitches s;
    s.joints = flags.joints != 0;
    s.shrinkMembers = flags.shrinkMembers != 0;
    s.memberOffsets = flags.memberOffsets != 0;
    s.sectionColours = flags.sectionColours != 0;
    s.groupColours = flags.groupColours != 0;
    s.designMembers = flags.designMembers != 0;
    return s;
}

TStructureColours StructureColoursOf(const TColourSettings& settings) {
    TStructureColours c;
    c.background = settings.GetNamedColour(NamedColour::Background);
    c.clipping = settings.GetNamedColour(NamedColour::Clipping);
    c.memberOffsets = settings.GetNamedColour(NamedColour::MemberOffsets);
    c.designMembers = settings.GetNamedColour(NamedColour::DesignMembers);
    c.springMembers = settings.GetNamedColour(NamedColour::SpringMembers);
    return c;
}

}  // namespace bw
