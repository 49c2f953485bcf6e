#include "controls/Messages.h"

#include "core/strings/StringLists.h"

#include "resources/StringIds.h"
#include "tests/controls/ControlsFixture.h"

namespace bw {
namespace {

using MessageText = test::ControlsTest;

TEST_F(MessageText, StylesMapToButtonsIconsAndResults) {
    platform.boxes.QueueAnswer(plat::Answer::No);
    EXPECT_EQ(ShowMessage("t", MB_YESNOCANCEL | MB_DEFBUTTON2, MB_ICONQUESTION), IDNO);
    const auto& r = platform.boxes.Shown().back();
    EXPECT_EQ(r.buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(r.icon, plat::Icon::Question);
    EXPECT_EQ(r.defaultButton, 2);
    platform.boxes.QueueAnswer(plat::Answer::None);  // the box could not be shown
    EXPECT_EQ(ShowMessage("t", MB_OK, 0), 0);
}

TEST_F(MessageText, PlaceholdersAreReplacedOnceEach) {
    WarnWithArgs("a ^0 b ^0 c ^1", "", "X");
    WarnByIdWithArgs(texts::NumberMessages::DecimalsRange, "0", "30");
    ASSERT_EQ(platform.boxes.Shown().size(), 2u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "a  b ^0 c X");
    EXPECT_EQ(platform.boxes.Shown()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(platform.boxes.Shown()[1].text, "Number of decimal places must be between 0 and 30");
}

TEST_F(MessageText, ConfirmContinueAsksYesNo) {
    platform.boxes.QueueAnswer(plat::Answer::Yes);
    EXPECT_TRUE(ConfirmContinue("Members overlap"));
    platform.boxes.QueueAnswer(plat::Answer::No);
    EXPECT_FALSE(ConfirmContinue(""));
    platform.boxes.QueueAnswer(plat::Answer::None);
    EXPECT_FALSE(ConfirmContinueById(texts::NumberMessages::NoSense));
    const auto& shown = platform.boxes.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "Members overlap. Continue ?");
    EXPECT_EQ(shown[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(shown[0].icon, plat::Icon::Question);
    EXPECT_EQ(shown[1].text, ". Continue ?");
    EXPECT_EQ(shown[2].text, "The number entered does not make sense. Continue ?");
}

TEST_F(MessageText, MissingItemShowsAnEmptyText) {
    int count = 0;
    ASSERT_TRUE(GetStrMenuCount(lists::NumberMessages, count));
    WarnById(lists::NumberMessages, count + 1);
    ASSERT_EQ(platform.boxes.Shown().size(), 1u);
    EXPECT_EQ(platform.boxes.Shown()[0].text, "");
}

}  // namespace
}  // namespace bw
