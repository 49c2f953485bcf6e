/*
 * Picks the menu by the first test that holds, so a held key outranks the add-member tool.
 */
#include "commands/frame/FrameContextMenu.h"

namespace bw {

int FrameContextMenu(const TFrameMenuState& state) {
    if (state.shiftOrControl) return kThreeDViewMenu;
    if (state.adding) return 0;
    if (state.selectedMembers > 0) return kFrameMemberMenu;
    if (state.selectedJoints > 0) return kFrameJointMenu;
    return kFrameMenu;
}

}  // namespace bw
