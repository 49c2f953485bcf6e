// The one message for an operation that ran out of memory.
#include <gtest/gtest.h>

#include "model/file/FileMessages.h"
#include "resources/StringIds.h"
#include "tests/support/TestSupport.h"

namespace bw {
namespace {

// Two low-memory warnings go to a headless platform, whose recorded message boxes are then read
// back for wording, icon and button.
TEST(LowMemoryWarning, ReasonFollowsTheOpeningAndTheAdviceFollowsWithoutSeparator) {
    test::HeadlessPlatform platform;
    ShowLowMemoryWarning(texts::LowMemoryReasons::GenerateFrame, false);
    // With true, the advice to save and quit is added straight after the reason, so the expected
    // text runs Renumber and Low together; false leaves it out.
    ShowLowMemoryWarning(texts::LowMemoryReasons::Renumber, true);
    ASSERT_EQ(platform.boxes.Shown().size(), 2u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "There is not enough memory to generate this Frame");
    EXPECT_EQ(platform.boxes.Shown()[1].text,
              "There is not enough memory to RenumberLow on memory. Save your work and quit as soon as possible");
    for (const plat::MessageRequest& box : platform.boxes.Shown()) {
        EXPECT_EQ(box.icon, plat::Icon::Exclamation);
        EXPECT_EQ(box.buttons, plat::Buttons::Ok);
    }
}

}  // namespace
}  // namespace bw
