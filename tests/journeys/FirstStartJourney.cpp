#include "tests/journeys/Journey.h"

#include <QMainWindow>
#include <QMdiArea>

#include <filesystem>
#include <fstream>

#include "shell/ui/ChildFrame.h"
#include "tests/support/TestSupport.h"

namespace bw::journey {
namespace {

constexpr int kWindowKinds = 7;

class FirstStart : public Journey {
protected:
    QRect Area() const {
        auto* area = Main().findChild<QMdiArea*>();
        return area ? area->viewport()->rect() : QRect();
    }
    // A window the user can work in: shown, not minimised, and at least a quarter of the
    // area wide and a third high.
    void ExpectUsable(int kind) const {
        TChildFrame& window = Frame(kind);
        EXPECT_TRUE(window.isVisible()) << "window " << kind;
        EXPECT_FALSE(window.isMinimized()) << "window " << kind;
        EXPECT_GE(window.width(), Area().width() / 4 - 1) << "window " << kind;
        EXPECT_GE(window.height(), Area().height() / 3) << "window " << kind;
    }
};

TEST_F(FirstStart, EveryWindowIsShownSideBySideAndComesBackFromTheWindowMenuAtAUsableSize) {
    Start();
    Keep(Picture(Main()), "first-start");
    const QRect area = Area();
    for (int kind = 1; kind <= kWindowKinds; ++kind) {
        ExpectUsable(kind);
        const QRect r = Frame(kind).geometry();
        EXPECT_TRUE(area.contains(r)) << "window " << kind << " reaches out of the area";
        for (int other = 1; other < kind; ++other)
            EXPECT_FALSE(r.intersects(Frame(other).geometry())) << "windows " << other << " and " << kind << " overlap";
    }

    // The Editing layout minimises the Result window; the Window menu brings it back.
    Menu({"Window", "Editing Layout"});
    EXPECT_TRUE(Frame(4).isMinimized());
    Menu({"Window", "4 Result"});
    ExpectUsable(4);

    // Placed by the user once, the windows start where they were left.
    Menu({"Window", "Editing Layout"});
    const QRect frame = Frame(1).geometry();
    Quit();
    Start();
    EXPECT_EQ(Frame(1).geometry(), frame);
    EXPECT_TRUE(Frame(4).isMinimized());
    Menu({"Window", "4 Result"});
    ExpectUsable(4);
}

// An animation's frame file that a killed run left in the temporary folder (it may take
// gigabytes) goes when the program starts next.
TEST_F(FirstStart, FrameFilesOfKilledRunsAreRemovedAtStart) {
    const std::filesystem::path killed = std::filesystem::temp_directory_path() /
                                         (".braceworks-frames." + std::to_string(test::EndedProcess()) + "-1.tmp");
    std::ofstream(killed) << "frames of a killed run";
    ASSERT_TRUE(std::filesystem::exists(killed));
    Start();
    EXPECT_FALSE(std::filesystem::exists(killed));
}

}  // namespace
}  // namespace bw::journey
