// The display switches in a window's settings: the two bit words, the version rules and
// the switches that are never stored.
#include "views/DisplayFlags.h"

#include <gtest/gtest.h>

#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Writes display switches to a temporary settings file and reads them back, either through Save
// and Load or by storing the raw words by hand. Load works on an object that already holds values
// and replaces only what the stored version carries, so most tests compare the result with a
// default object. Inverted supplies values that differ from the defaults, which makes a switch
// that was lost on the way visible.
const char* const kSection = "Settings\\Frame Window";
const char* const kFlags1 = "Display Symbols\\Flags1";
const char* const kFlags2 = "Display Symbols\\Flags2";
const char* const kVersion = "Display Symbols\\Version";

// Bits of the first word by hand: bit n at mask 0x80 >> n % 8 of byte n / 8.
constexpr uint32_t kBit0 = 0x00000080, kRestraintsBit2 = 0x00000020, kRestraintsBit19 = 0x00100000,
                   kBit31 = 0x01000000;

class DisplayFlags : public ::testing::Test {
protected:
    // A failed ASSERT here leaves this helper only; the calling test runs on and is still reported
    // as failed.
    void Store(uint32_t flags1, uint32_t flags2, uint32_t version) {
        ASSERT_TRUE(WriteProfileDword(kSection, kFlags1, flags1));
        ASSERT_TRUE(WriteProfileDword(kSection, kFlags2, flags2));
        ASSERT_TRUE(WriteProfileDword(kSection, kVersion, version));
    }

    // Every switch the other way round, saveSettings on.
    static TDisplayFlags Inverted() {
        // saveSettings is missing from the list on purpose of the round trip: stored as off, it
        // would make Load skip all the other switches.
        TDisplayFlags f;
        for (int32_t* s : {&f.jointNumbers, &f.memberNumbers, &f.sectionNames, &f.memberLengths, &f.loadValues,
                           &f.groupColours, &f.plotValues, &f.forceReactions, &f.momentReactions, &f.reactionValues,
                           &f.reactionShading, &f.joints, &f.jointMasses, &f.jointReleases, &f.jointLabels,
                           &f.jointLinks, &f.memberReleases, &f.memberMasses, &f.memberAxes, &f.groupNames,
                           &f.memberLabels, &f.shrinkMembers, &f.selfWeights, &f.sectionAxes, &f.sectionShapes,
                           &f.sectionColours, &f.restraints, &f.reserved, &f.loads, &f.loadShading,
                           &f.lateralRestraints, &f.restraintLabels, &f.memberOffsets, &f.jointAxes,
                           &f.designMembers, &f.designMemberLabels, &f.designMemberNumbers})
            *s = *s != 0 ? 0 : 1;
        return f;
    }

    test::TempDir dir;
    // Must follow dir, whose folder it uses when built; being destroyed first, it also lets go of
    // the file before the folder goes.
    ScopedSettingsFile settings{dir.File("settings.conf")};
};

TEST_F(DisplayFlags, SavingTheDefaultsWritesTheTwoWordsAndVersionFour) {
    TDisplayFlags().Save(kSection);
    // The low byte 0xE0 holds bits 0, 1 and 2, as bit 0 is the highest bit of its byte. A changed
    // default or a moved bit breaks this number.
    EXPECT_EQ(GetProfileDword(kSection, kFlags1, 0), 0x735D4CE0u);
    EXPECT_EQ(GetProfileDword(kSection, kFlags2, 0), 0x00400040u);
    EXPECT_EQ(GetProfileDword(kSection, kVersion, 0), 4u);
}

TEST_F(DisplayFlags, EveryStoredSwitchComesBackAndTheGroupSwitchesAreNeverStored) {
    const TDisplayFlags inverted = Inverted();
    inverted.Save(kSection);
    // Bits 0 and 31 are set here just as in the default word, although the other switches have
    // been turned round.
    EXPECT_EQ(GetProfileDword(kSection, kFlags1, 0) & (kBit0 | kBit31), kBit0 | kBit31);
    TDisplayFlags loaded;
    loaded.Load(kSection);
    TDisplayFlags expected = inverted;
    // Not being stored, the group switches come back as the loading object had them, here 0.
    expected.groupColours = expected.groupNames = 0;
    EXPECT_EQ(loaded, expected);

    TDisplayFlags groups;
    groups.groupColours = groups.groupNames = 1;
    groups.Save(kSection);
    EXPECT_EQ(GetProfileDword(kSection, kFlags1, 0), 0x735D4CE0u) << "the group switches leave the words alone";
    EXPECT_EQ(GetProfileDword(kSection, kFlags2, 0), 0x00400040u);
}

TEST_F(DisplayFlags, WhatTheStoredVersionCarriesIsRestored) {
    const TDisplayFlags inverted = Inverted();
    inverted.Save(kSection);
    const uint32_t flags1 = GetProfileDword(kSection, kFlags1, 0);
    const uint32_t flags2 = GetProfileDword(kSection, kFlags2, 0);
    for (uint32_t version : {1u, 2u, 3u}) {
        // Only the version changes; the words stay those of version 4. What Load leaves out is
        // therefore decided by the version and not by missing bits.
        ASSERT_TRUE(WriteProfileDword(kSection, kVersion, version));
        TDisplayFlags loaded;
        loaded.Load(kSection);
        const TDisplayFlags defaults;
        EXPECT_EQ(loaded.jointLabels, inverted.jointLabels) << "bit 24, version " << version;
        EXPECT_EQ(loaded.loads, inverted.loads) << "bit 1, version " << version;
        // Version 1 already carries the joint labels and the loads, version 2 adds these two
        // switches, and version 3 the reaction ones below.
        EXPECT_EQ(loaded.memberOffsets, version >= 2 ? inverted.memberOffsets : defaults.memberOffsets) << version;
        EXPECT_EQ(loaded.jointAxes, version >= 2 ? inverted.jointAxes : defaults.jointAxes) << version;
        EXPECT_EQ(loaded.reactionShading, version >= 3 ? inverted.reactionShading : defaults.reactionShading)
            << version;
        EXPECT_EQ(loaded.forceReactions, version >= 3 ? inverted.forceReactions : defaults.forceReactions)
            << version;
        EXPECT_EQ(loaded.designMembers, defaults.designMembers) << "the second word is version 4's";
        EXPECT_EQ(loaded.loadShading, defaults.loadShading) << version;
    }
    // Unusable values change nothing.
    for (const auto& [f1, version] : {std::pair{flags1, 5u}, std::pair{0u, 4u}, std::pair{flags1, 0u}}) {
        Store(f1, flags2, version);
        TDisplayFlags loaded;
        loaded.Load(kSection);
        EXPECT_EQ(loaded, TDisplayFlags()) << "flags1 " << f1 << " version " << version;
    }
}

TEST_F(DisplayFlags, NoStoredValuesKeepTheDefaults) {
    TDisplayFlags loaded;
    loaded.Load(kSection);
    EXPECT_EQ(loaded, TDisplayFlags());
}

TEST_F(DisplayFlags, SaveSettingsOffIsTheOnlySwitchTaken) {
    const TDisplayFlags inverted = Inverted();
    inverted.Save(kSection);
    // Bit 31 is saveSettings. With it cleared, the inverted switches still in the first word must
    // be ignored, along with the empty second word.
    Store(GetProfileDword(kSection, kFlags1, 0) & ~kBit31, 0, 4);
    TDisplayFlags loaded;
    loaded.Load(kSection);
    TDisplayFlags expected;
    expected.saveSettings = 0;
    EXPECT_EQ(loaded, expected);
}

TEST_F(DisplayFlags, RestraintsComeFromTheirSecondBit) {
    // Restraints have two bits in the first word. Bit 2 alone must load as 0 and bit 19 alone as
    // 1, so only the second one counts.
    for (const auto& [bits, restraints] : {std::pair{kRestraintsBit2, 0}, std::pair{kRestraintsBit19, 1}}) {
        // Bit 31 has to be set as well, or Load would take nothing from the word except
        // saveSettings.
        Store(kBit0 | kBit31 | bits, 0, 4);
        TDisplayFlags loaded;
        // Starts from the opposite value, so the check passes only if Load really writes the
        // switch.
        loaded.restraints = 1 - restraints;
        loaded.Load(kSection);
        EXPECT_EQ(loaded.restraints, restraints) << std::hex << bits;
    }
}

}  // namespace
}  // namespace bw
