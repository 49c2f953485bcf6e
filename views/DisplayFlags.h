#pragma once
// The display switches the model windows share: which numbers, labels, symbols, loads,
// reactions and design overlays are drawn over the frame. Each switch is 0 off and
// non-zero on. Whoever changes a switch redraws the windows that show it.
#include <cstdint>
#include <string>

namespace bw {

struct TDisplayFlags {
    int32_t jointNumbers = 0;
    int32_t memberNumbers = 0;
    int32_t sectionNames = 0;
    int32_t memberLengths = 0;
    int32_t loadValues = 0;
    int32_t groupColours = 0;
    int32_t plotValues = 0;
    int32_t forceReactions = 1;
    int32_t momentReactions = 0;
    int32_t reactionValues = 0;
    int32_t reactionShading = 1;
    int32_t joints = 1;
    int32_t jointMasses = 1;
    int32_t jointReleases = 1;
    int32_t jointLabels = 0;
    int32_t jointLinks = 1;
    int32_t memberReleases = 1;
    int32_t memberMasses = 0;
    int32_t memberAxes = 0;
    int32_t groupNames = 0;
    int32_t memberLabels = 0;
    int32_t shrinkMembers = 0;
    int32_t selfWeights = 0;
    int32_t sectionAxes = 0;
    int32_t sectionShapes = 0;
    int32_t sectionColours = 1;
    int32_t restraints = 1;
    int32_t reserved = 1;  // kept through the settings; nothing draws by it
    int32_t loads = 1;
    int32_t loadShading = 1;
    int32_t lateralRestraints = 0;
    int32_t restraintLabels = 0;
    int32_t saveSettings = 1;  // restore the switches at the next start
    int32_t memberOffsets = 1;
    int32_t jointAxes = 1;
    int32_t designMembers = 1;
    int32_t designMemberLabels = 0;
    int32_t designMemberNumbers = 0;

    // The switches stored in a window's settings section. Missing or unusable values
    // (no first word, a version outside 1..4) change nothing; with saveSettings stored
    // off only saveSettings is taken; a switch that the stored version does not carry
    // keeps its value. The group switches are never stored.
    void Load(const std::string& section);
    // Write failures are not reported: the switches are only a convenience.
    void Save(const std::string& section) const;

    friend bool operator==(const TDisplayFlags&, const TDisplayFlags&) = default;
};

}  // namespace bw
