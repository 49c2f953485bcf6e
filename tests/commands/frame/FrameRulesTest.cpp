// The Frame window's rules that need no model: which right-button menu shows, when the
// design commands are offered, and how its three bars are made.
#include <gtest/gtest.h>

#include <vector>

#include "commands/design/DesignCommandRules.h"
#include "commands/frame/FrameBars.h"
#include "commands/frame/FrameContextMenu.h"
#include "core/strings/StringLists.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"

namespace bw {
namespace {

// Checks three sets of rules by passing them plain values, with no document or window. The context
// menu is chosen by precedence: Shift or Ctrl first, then the add-member tool, then selected
// members, then joints. The design commands depend on the design code, on whether steps exist and
// on how many members are selected. The bars are described by layouts that CreateFrameBars hands
// one by one to a callback, which makes the bar and reports whether it could.
TEST(FrameContextMenu, TheKeysTheToolAndTheSelectionChooseTheMenu) {
    struct Case {
        TFrameMenuState state;
        int menu;
    } cases[] = {
        {{false, false, 0, 0}, kFrameMenu},
        {{false, false, 0, 2}, kFrameJointMenu},
        {{false, false, 1, 0}, kFrameMemberMenu},
        {{false, false, 2, 3}, kFrameMemberMenu},  // members win over joints
        {{false, true, 2, 3}, 0},                  // the add-member tool: no menu
        {{false, true, 0, 0}, 0},
        {{true, true, 2, 3}, kThreeDViewMenu},     // Shift or Ctrl first
        {{true, false, 0, 0}, kThreeDViewMenu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameContextMenu(c.state), c.menu)
            << c.state.shiftOrControl << c.state.adding << c.state.selectedMembers << c.state.selectedJoints;
}

TEST(DesignCommandRules, CodePagesBelongToTheirCodes) {
    using namespace DesignCodeNumber;
    // The fields are the code, whether steps exist, and the number of selected members. No steps
    // and one member leave the code alone to decide.
    const TDesignCommandState base{0, false, 1};
    // Walks the numbers from AS1250 to User, so a code placed between them is tested too and is
    // expected to have Combined but not Serviceability unless the lines below name it.
    for (int code = AS1250; code <= User; ++code) {
        TDesignCommandState state = base;
        state.code = code;
        const bool allowable = code == AIJ || code == ASD || code == User;
        const bool serviceability = code == AS4100 || code == NZS3404;
        EXPECT_EQ(DesignCommandEnabled(cmd::DesignAllowableStress, state), allowable) << code;
        EXPECT_EQ(DesignCommandEnabled(cmd::DesignServiceability, state), serviceability) << code;
        EXPECT_EQ(DesignCommandEnabled(cmd::DesignCapacityFactors, state), serviceability) << code;
        // Combined is the exact opposite of Serviceability: a code has one of the two pages and
        // not both.
        EXPECT_EQ(DesignCommandEnabled(cmd::DesignCombined, state), !serviceability) << code;
        EXPECT_EQ(DesignCommandEnabled(cmd::DesignSeismic, state), code == NZS3404) << code;
        EXPECT_TRUE(DesignCommandEnabled(cmd::DesignBending, state)) << code;
    }
}

TEST(DesignCommandRules, SelectionAndStepsRules) {
    struct Case {
        int command;
        bool withSteps, withoutMembers;
    } cases[] = {
        {cmd::DesignCheck, false, false},     {cmd::AutoDesign, false, false},
        {cmd::DesignBending, false, false},   {cmd::DesignSectionGrade, false, false},
        {cmd::DesignConstraints, false, false}, {cmd::DesignCombined, true, false},
        {cmd::DesignFrameType, true, true},   {cmd::UseBestSections, true, true},
        {cmd::DesignAllowableStress, true, true}, {cmd::DesignDetails, false, false},
    };
    for (const Case& c : cases) {
        // Allowable Stress is not offered for BS5950, so its row needs a code that has it. BS5950
        // suits the other rows, Combined included.
        const int code = c.command == cmd::DesignAllowableStress ? DesignCodeNumber::ASD : DesignCodeNumber::BS5950;
        // The first call is the state in which every row is enabled. The next two change one field
        // each, so a difference can be put down to the steps or to the empty selection.
        EXPECT_TRUE(DesignCommandEnabled(c.command, {code, false, 1})) << c.command;
        EXPECT_EQ(DesignCommandEnabled(c.command, {code, true, 1}), c.withSteps) << c.command;
        EXPECT_EQ(DesignCommandEnabled(c.command, {code, false, 0}), c.withoutMembers) << c.command;
    }
    // Design Details opens the sheet of one entry: two members are one too many.
    EXPECT_FALSE(DesignCommandEnabled(cmd::DesignDetails, {DesignCodeNumber::AS4100, false, 2}));
    // A command that is not a design command is turned down even in a state that suits the design
    // commands.
    EXPECT_FALSE(IsDesignCommand(cmd::SectionType));
    EXPECT_FALSE(DesignCommandEnabled(cmd::SectionType, {1, false, 1}));
}

TEST(FrameBars, GenerateMemberJointInOrderAndAFailedBarIsLeftOut) {
    std::vector<int> tried;
    std::vector<int> made;
    // Builds a callback that fails for one resource number; 0 matches none of the bars, so all are
    // made. The number is captured by value because the inner lambda outlives this call, while the
    // two lists belong to the test and are shared by reference.
    const auto maker = [&](int failing) {
        return [&, failing](const TFrameBarLayout& layout) {
            tried.push_back(layout.resource);
            if (layout.resource == failing) return false;
            made.push_back(layout.resource);
            return true;
        };
    };
    EXPECT_EQ(CreateFrameBars(maker(0)), 1);
    EXPECT_EQ(made, (std::vector<int>{30800, 30850, 30810}));
    tried.clear();
    made.clear();
    // The result drops from 1 to 0 when the Member bar fails, yet the bars after it are still
    // tried.
    EXPECT_EQ(CreateFrameBars(maker(30850)), 0);
    EXPECT_EQ(tried, (std::vector<int>{30800, 30850, 30810}));
    EXPECT_EQ(made, (std::vector<int>{30800, 30810})) << "Generate and Joint still come";
}

TEST(FrameBars, EachBarItsTitleDockingAndTheSectionChoiceOnTheMemberBar) {
    std::vector<TFrameBarLayout> layouts;
    CreateFrameBars([&](const TFrameBarLayout& layout) {
        layouts.push_back(layout);
        return true;
    });
    // An assertion and not an expectation, because the lines below index three layouts and would
    // read past the end of a shorter list.
    ASSERT_EQ(layouts.size(), 3u);
    const char* titles[] = {"Generate", "Member", "Joint"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GetStrMenuText(layouts[std::size_t(i)].title), titles[i]);
    EXPECT_EQ(layouts[0].docking, TBarDocking::AnySideTop);
    EXPECT_EQ(layouts[1].docking, TBarDocking::TopOrBottomBeside);
    EXPECT_EQ(layouts[2].docking, TBarDocking::AnySideLeft);
    EXPECT_TRUE(layouts[1].sectionChoice);
    EXPECT_FALSE(layouts[0].sectionChoice || layouts[2].sectionChoice);
}

}  // namespace
}  // namespace bw
