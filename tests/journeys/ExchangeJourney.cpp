#include <QAction>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>

#include "resources/CommandIds.h"
#include "resources/dialogs/DialogIds.h"
#include "shell/ui/MainFrame.h"
#include "tests/journeys/PortalSteps.h"

namespace bw::journey {
namespace {

using Point = std::vector<double>;  // x, y, z as the Joints sheet shows them

class Exchange : public PortalJourney {
public:
    // The model as the Data window shows it: each joint's coordinates, and each member as
    // the coordinates of its two ends (in either order), so that a file that numbers them
    // otherwise still shows the same frame.
    struct Frame {
        std::set<Point> joints;
        std::set<std::set<Point>> members;
        bool operator==(const Frame&) const = default;
    };

protected:
    // What the window system shows of the main window: its own copy, in which a part
    // nobody painted again keeps what was there before.
    QImage ScreenShows() {
        Settle(100);
        QWindow* window = Main().windowHandle();
        return window->screen()->grabWindow(window->winId()).toImage();
    }
    // The File menu's name of a command.
    QString ItemOf(int command) {
        QAction* item = static_cast<TMainFrame&>(Main()).Menus().ActionOf(command);
        return item ? ItemText(item->text()) : QString();
    }
    Frame Shown() {
        Frame frame;
        std::map<std::string, Point> at;
        ShowSheet(2, "Joints");
        for (const auto& row : SheetTexts(2)) {
            if (row.size() < 6 || CellNumber(row[1]) != CellNumber(row[1])) continue;  // headings, the empty row
            // Zero is zero whichever sign the file gave it.
            at[row[1]] = {CellNumber(row[3]) + 0.0, CellNumber(row[4]) + 0.0, CellNumber(row[5]) + 0.0};
            frame.joints.insert(at[row[1]]);
        }
        ShowSheet(2, "Member Geometry");
        for (const auto& row : SheetTexts(2)) {
            if (row.size() < 5 || !at.count(row[3]) || !at.count(row[4])) continue;
            frame.members.insert({at[row[3]], at[row[4]]});
        }
        return frame;
    }
    void Export(const QStringList& item, const std::string& path) {
        WhenOpens([this, path](QWidget& d) { AnswerFileDialog(d, path); });
        Menu(item);
        ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
};

void PrintTo(const Exchange::Frame& frame, std::ostream* out) {
    for (const Point& j : frame.joints) *out << "(" << j[0] << " " << j[1] << " " << j[2] << ") ";
    *out << "members:";
    for (const auto& m : frame.members) {
        *out << " [";
        for (const Point& j : m) *out << "(" << j[0] << " " << j[1] << " " << j[2] << ")";
        *out << "]";
    }
}

TEST_F(Exchange, TheFrameComesBackFromItsDxfAndItsArchive) {
    Start(ExamplesFolder() + "/portal.bwd");
    // The Data window across the lower half, where the import's dialog opens over it.
    Menu({"Window", "Editing Layout"});
    const Frame portal = Shown();
    ASSERT_EQ(portal.joints.size(), 4u);
    ASSERT_EQ(portal.members.size(), 3u);

    const std::string dxf = File("portal.dxf"), archive = File("portal.arc");
    Export({"File", "Export", "3D DXF"}, dxf);
    Export({"File", "Export", ItemOf(cmd::ExportArchive)}, archive);

    // The drawing opened as a model: the Import Options dialog asks how its axes map
    // into the model's; the program's own exporter writes the model's axes unchanged.
    QRect covered;
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, dxf); });
    WhenOpens([&](QWidget& d) {
        auto* configurations = qobject_cast<QListWidget*>(Control(d, dlg::ImportOptions::Configurations));
        ASSERT_NE(configurations, nullptr);
        ChooseInList(*configurations, QStringLiteral("Default - Braceworks"));
        covered = QRect(Main().mapFromGlobal(d.frameGeometry().topLeft()), d.frameGeometry().size());
        Press(d, "OK");
    });
    Menu({"File", "Open..."});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(Shown(), portal);

    // Where the dialog was, the screen shows the Data window as it draws itself now.
    const QImage screen = ScreenShows();
    QWidget& data = View(2);
    const QRect area = QRect(data.mapTo(&Main(), QPoint(0, 0)), data.size()).intersected(covered);
    ASSERT_FALSE(area.isEmpty()) << "the dialog did not open over the Data window";
    const QImage fresh = Picture(data);
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint inData = data.mapFrom(&Main(), QPoint(x, y));
            if (screen.pixel(x, y) != fresh.pixel(inData)) ++differing;
        }
    Keep(screen, "after-import-options");
    EXPECT_EQ(differing, 0) << "pixels under the closed dialog were not painted again";

    // The drawing's model is in no model file: the program asks before it goes.
    WhenOpens([this](QWidget& box) { Press(box, "No"); });
    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, archive); });
    Menu({"File", "Import", ItemOf(cmd::ImportArchive)});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(Shown(), portal);
}

// A text model file in feet opened while the program shows metres: the Data window
// heads its columns with the file's units, those its numbers are in.
TEST_F(Exchange, ATextModelInFeetShowsItsUnitsInTheDataWindow) {
    Start(ExamplesFolder() + "/portal.bwd");
    const std::string text = File("feet.txt");
    {
        std::ofstream out(text, std::ios::binary);
        out << "a beam in feet\r\nIMPERIAL\r\nJOINTS\r\n2\r\n1 0 0 0\r\n2 20 0 0\r\n"
               "MEMBERS\r\n1\r\n1 1 2 0 0 0.0\r\nSECTIONS\r\n0\r\nRESTRAINTS\r\n0\r\n"
               "SPRINGS\r\n0\r\nLOADS\r\n1\r\nLOAD CASE\r\nDead\r\nJOINT LOAD\r\n0\r\n"
               "MEMBER LOAD\r\n0\r\nTHERMAL LOAD\r\n0\r\nEND\r\n";
    }
    ShowSheet(2, "Joints");
    const auto headingOf = [this](const std::string& column) {
        const auto rows = SheetTexts(2);
        for (const std::string& heading : rows.front())
            if (heading.rfind(column + "\n", 0) == 0) return heading.substr(column.size() + 1);
        return std::string("no column ") + column;
    };
    ASSERT_EQ(headingOf("x"), "m");

    WhenOpens([&](QWidget& d) { AnswerFileDialog(d, text); });
    Menu({"File", "Import", ItemOf(cmd::ImportTextModel)});
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    const Frame beam = Shown();
    EXPECT_EQ(beam.joints, (std::set<Point>{{0, 0, 0}, {20, 0, 0}}));
    ShowSheet(2, "Joints");
    EXPECT_EQ(headingOf("x"), "ft");
}

}  // namespace
}  // namespace bw::journey
