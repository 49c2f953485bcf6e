// The named colours of a model window: their defaults, their stored form in the
// window's settings, the Color command and the ramps of the result plots.
#include "views/ColourSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "controls/ColourPicker.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsStore.h"
#include "graphics/Colours.h"
#include "resources/dialogs/DialogIds.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

// Checks the table of sixteen named colours through its defaults, its stored form, the Color
// command and the picker, and then the two colour ramps of the result plots. Colours have 16 bits
// per channel in memory but are stored as one number with 8 bits per channel, red in the lowest
// byte. Loading therefore changes a colour whose low bytes are not zero, while a value that is not
// stored leaves the colour in memory alone. The settings live in a temporary file, and the system
// colour dialog is replaced by prepared answers.
const char* const kSection = "Settings\\Frame Window";
// Load and save are given kSection, but the values lie under this longer key. The tests read and
// write it directly, which pins the name as well as the values.
const char* const kKey = "Settings\\Frame Window Color Settings";
constexpr TColour kRed{0xFF00, 0, 0, 0};

class ColourSettings : public test::ControlsTest {
protected:
    ColourSettings() : colourScope_(picks) {}

    test::TempDir dir;
    // Must follow dir, since the file lies inside that directory.
    ScopedSettingsFile settings{dir.File("settings.conf")};
    THeadlessColourDialog picks;

private:
    // Declared after picks, so the dialog service is withdrawn before the object behind it is
    // destroyed.
    plat::ScopedService<TSystemColourDialog> colourScope_;
};

TEST_F(ColourSettings, TheDefaultsByNumberAndName) {
    struct Row {
        int entry;
        const char* name;
        TColour colour;
    };
    const Row rows[] = {
        {1, "Rendering", {0x0000, 0xFFFF, 0xFFFF, 0}},         {2, "Background", {0xFFFF, 0xFFFF, 0xFFFF, 0}},
        {3, "Clipping", {0xBFFF, 0xBFFF, 0xBFFF, 0}},          {4, "Member Offsets", {0x0000, 0xFFFF, 0x0000, 0}},
        {5, "Design Members", {0x0000, 0x0000, 0xFFFF, 0}},    {6, "Joint Axes", {0xFFFF, 0x7FFF, 0x0000, 0}},
        {7, "Member Axes", {0xFFFF, 0x0000, 0xFFFF, 0}},       {8, "Section Axes", {0xFFFF, 0x0000, 0xFFFF, 0}},
        {9, "Joint Springs", {0, 0, 0, 0}},                    {10, "Joint Restraints", {0, 0, 0, 0}},
        {11, "Joint Masses", {0, 0, 0, 0}},                    {12, "Labels", {0, 0, 0, 0}},
        {13, "Selection", {0, 0, 0, 0}},                       {14, "Joint Links", {0, 0, 0, 0}},
        {15, "Lateral Restraints", {0x7FFF, 0x7FFF, 0xFFFF, 0}}, {16, "Spring Members", {0x0000, 0x0000, 0xFFFF, 0}},
    };
    const TColourSettings colours;
    for (const Row& r : rows) {
        EXPECT_EQ(TColourSettings::ColourName(r.entry), r.name);
        EXPECT_EQ(colours.GetNamedColour(r.entry), r.colour) << r.name;
    }
    // Valid entries run from 1 to 16; a number on either side gives black instead of failing.
    EXPECT_EQ(colours.GetNamedColour(0), ColourBlack);
    EXPECT_EQ(colours.GetNamedColour(17), ColourBlack);
}

TEST_F(ColourSettings, StoredColoursComeBackAsMultiplesOf256) {
    // Read from the low byte up this is red 00, green 80, blue FF. Each byte moves up by 8 bits on
    // loading, so green becomes 0x8000 and blue 0xFF00.
    ASSERT_TRUE(WriteProfileDword(kKey, "Background", 0x00FF8000));
    TColourSettings colours;
    colours.LoadColourSettings(kSection);
    EXPECT_EQ(colours.GetNamedColour(NamedColour::Background), (TColour{0x0000, 0x8000, 0xFF00, 0}));
    EXPECT_EQ(colours.GetNamedColour(NamedColour::Clipping), (TColour{0xBFFF, 0xBFFF, 0xBFFF, 0}))
        << "a missing value keeps the colour exactly";

    TColourSettings defaults;
    defaults.SaveColourSettings(kSection);
    EXPECT_EQ(GetProfileDword(kKey, "Version", 0), 1u);
    // Saving keeps the high byte of each channel: red 0xFFFF gives FF, green 0x7FFF gives 7F and
    // blue 0 gives 00.
    EXPECT_EQ(GetProfileDword(kKey, "Joint Axes", 0), 0x00007FFFu);
    EXPECT_EQ(GetProfileDword(kKey, "Lateral Restraints", 0), 0x00FF7F7Fu);
    colours.LoadColourSettings(kSection);
    EXPECT_EQ(colours.GetNamedColour(NamedColour::Background), (TColour{0xFF00, 0xFF00, 0xFF00, 0}))
        << "white comes back with 0xFF00 in every channel";
    // This colour was exact after the first load, when it had no stored value. Now it has been
    // saved as BF and comes back as 0xBF00.
    EXPECT_EQ(colours.GetNamedColour(NamedColour::Clipping), (TColour{0xBF00, 0xBF00, 0xBF00, 0}));
}

TEST_F(ColourSettings, ShiftRestoresTheDefaultsButJointLinksWithoutThePicker) {
    TColourSettings colours;
    colours.SetNamedColour(NamedColour::Selection, kRed);
    colours.SetNamedColour(NamedColour::JointLinks, kRed);
    // The second argument stands for the Shift key.
    RunColourCommand(colours, true);
    EXPECT_EQ(hosts.modalRuns, 0);
    TColourSettings expected;
    expected.SetNamedColour(NamedColour::JointLinks, kRed);
    EXPECT_EQ(colours, expected);
}

TEST_F(ColourSettings, ThePickerEditsTheSixteenNamedColours) {
    namespace ids = dlg::ColourPicker;
    for (bool ok : {false, true}) {
        picks.answers = {kRed};
        // Queued before the command because the dialog runs modally inside it, and the script is
        // what closes it.
        hosts.QueueScript([ok](TDialog& d) {
            const auto& list = static_cast<TColourPickerDialog&>(d).Working();
            EXPECT_EQ(list.Count(), 16);
            EXPECT_EQ(list.Entry(13)->name, "Selection");
            // The list counts from 0 and the entries from 1, so row 12 is entry 13, Selection.
            d.UserSelect(ids::Names, 12);
            d.UserClick(ids::Box);
            ok ? d.UserOk() : d.UserCancel();
        });
        TColourSettings colours;
        RunColourCommand(colours, false);
        TColourSettings expected;
        if (ok) expected.SetNamedColour(NamedColour::Selection, kRed);
        // After Cancel the defaults must remain although the colour was picked, so the picker may
        // only edit its working list until OK.
        EXPECT_EQ(colours, expected) << (ok ? "OK" : "Cancel");
    }
}

bool Near(const TColour& c, int red, int green, int blue) {
    constexpr int kTolerance = 200;
    return std::abs(c.red - red) <= kTolerance && std::abs(c.green - green) <= kTolerance &&
           std::abs(c.blue - blue) <= kTolerance;
}

TEST(ColourRamps, RunFromPaleToDeepAndStayOnTheRamp) {
    // Hue 1 is red: pale red is (1, 0.8, 0.8); the deep end (0.7, 0.175, 0.175).
    EXPECT_TRUE(Near(RedRampColour(0.0, 0.0, 10.0), 65535, 52428, 52428));
    // The deep end is 0.7 x 65535 = 45875 for red and 0.175 x 65535 = 11469 for the other two
    // channels.
    EXPECT_TRUE(Near(RedRampColour(10.0, 0.0, 10.0), 45875, 11469, 11469));
    EXPECT_TRUE(Near(RedRampColour(25.0, 0.0, 10.0), 45875, 11469, 11469)) << "clamped";
    // Hue 0.667 is blue, a little towards magenta.
    EXPECT_TRUE(Near(BlueRampColour(-4.0, -4.0, 4.0), 52428, 52428, 65535));
    // Hue 0.667 lies just past two thirds, which lifts red slightly above green: 11537 against
    // 11469.
    EXPECT_TRUE(Near(BlueRampColour(4.0, -4.0, 4.0), 11537, 11469, 45875));
    // With equal limits the position along the ramp would be zero divided by zero, so this case
    // needs its own answer.
    EXPECT_TRUE(Near(BlueRampColour(3.0, 3.0, 3.0), 52428, 52428, 65535)) << "an empty range is its start";
}

}  // namespace
}  // namespace bw
