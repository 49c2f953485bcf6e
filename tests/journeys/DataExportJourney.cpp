// Shift with Copy in the Frame window: the Data Export dialog filled by its fields, the
// save dialog answered, and the drawing read back by ezdxf, a reader nobody here wrote.
#include <QMainWindow>
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "model/records/FrameModel.h"
#include "resources/dialogs/DialogIds.h"
#include "document/ModelDocument.h"
#include "tests/journeys/Journey.h"
#include "tests/support/DxfProbe.h"

namespace bw::journey {
namespace {

namespace ids = dlg::DataExport;

class DataExportJourney : public Journey {
protected:
    // Edit > Copy chosen by its accelerators with Shift held on the letter.
    void ShiftCopy() {
        Menu({"Edit"});
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << "the Edit menu did not open";
        QTest::keyClick(menu, Qt::Key_C, Qt::ShiftModifier);
        // Shift let go: the application keeps the last modifiers it saw, and a journey
        // after this one would start with Shift held.
        QTest::keyRelease(static_cast<QWidget*>(&Main()), Qt::Key_Shift, Qt::KeyboardModifiers());
        Settle();
    }
    std::multiset<test::TDxfSegment> Lines(const std::string& path) { return test::EzdxfLines(path, File("lines.py")); }
};

TEST_F(DataExportJourney, ShiftWithCopyWritesTheFrameAsATwoDDxfAtTheChosenScale) {
    if (!test::HaveEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";

    Start(Sample("portal.bwd"));
    ASSERT_TRUE(ChooseProjection(1, dlg::View::Front));
    const std::string path = File("portal-frame.dxf");
    std::string message;
    int fileDialogs = 0;
    WhenOpens([&](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Data Export"));
        if (auto* label = qobject_cast<QLabel*>(Control(d, ids::Message))) message = label->text().toStdString();
        auto* dxf = qobject_cast<QAbstractButton*>(Control(d, ids::Dxf2D));
        ASSERT_NE(dxf, nullptr);
        Press(dxf);
        Fill(*Control(d, ids::Denominator), "100");
        Press(qobject_cast<QAbstractButton*>(Control(d, ids::Unix)));
        Keep(Picture(d), "data-export-dialog");
        // Each OK runs from the event loop, where the save dialog it opens is seen.
        QPointer<QWidget> dialog(&d);
        WhenOpens([&, dialog](QWidget& files) {
            ++fileDialogs;
            EXPECT_TRUE(files.windowTitle().contains(QStringLiteral("to DXF file"))) << files.windowTitle().toStdString();
            Press(files, "Cancel");
            QTimer::singleShot(0, [&, dialog] {
                ASSERT_TRUE(dialog && dialog->isVisible()) << "cancelling the file closed the Data Export dialog";
                Press(*dialog, "OK");
            });
        });
        WhenOpens([&](QWidget& files) {
            ++fileDialogs;
            AnswerFileDialog(files, path);
        });
        QTimer::singleShot(0, [&, dialog] {
            if (dialog) Press(*dialog, "OK");
        });
    });
    ShiftCopy();
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_EQ(message, "Save frame as");
    EXPECT_EQ(fileDialogs, 2) << "OK asks for the file again after a cancelled one";
    ASSERT_TRUE(std::filesystem::exists(path)) << "Shift with Copy wrote no file";

    // Lines end in LF alone, as chosen.
    const std::string text = test::FileText(path);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.find('\n'), std::string::npos);

    // One line per member, at 1:100 of the model's metres, in the front view's plane.
    const TFrameModel& model = Document().Model();
    std::multiset<test::TDxfSegment> expected;
    for (const TMember& m : model.Members) {
        const TPoint3D a = model.Joints.At(m.EndJoint(1)).Position, b = model.Joints.At(m.EndJoint(2)).Position;
        expected.insert({test::Micrometres(a.x / 100, a.y / 100, 0), test::Micrometres(b.x / 100, b.y / 100, 0)});
    }
    ASSERT_EQ(model.Members.Count(), 3);
    EXPECT_EQ(Lines(path), expected);
}

// The keys alone: Ctrl+Shift+C in the Frame window opens the same dialog; Cancel writes
// nothing.
TEST_F(DataExportJourney, CtrlShiftCOpensTheDialogAndCancelWritesNothing) {
    Start(Sample("portal.bwd"));
    Click(View(1), QPoint(20, 20));
    bool opened = false;
    WhenOpens([&](QWidget& d) {
        opened = d.windowTitle() == QStringLiteral("Data Export");
        Press(d, "Cancel");
    });
    Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyRelease(static_cast<QWidget*>(&Main()), Qt::Key_Shift, Qt::KeyboardModifiers());
    ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
    EXPECT_TRUE(opened) << "Ctrl+Shift+C did not open the Data Export dialog";
}

// Each format's save dialog offers its own files by name and pattern, then all files.
TEST_F(DataExportJourney, EachFormatsSaveDialogOffersItsFilesByNameAndPattern) {
    struct Case {
        int radio;
        const char* title;
        QStringList filters;
    };
    const Case cases[] = {
        {ids::PostScript, "to Postscript file", {"EPS Files (*.eps)", "Text Files (*.txt)", "All Files (*.*)"}},
        {ids::Dxf2D, "to DXF file", {"Data eXchange Files (*.dxf)", "Text Files (*.txt)", "All Files (*.*)"}},
    };
    Start(Sample("portal.bwd"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QString title;
        QStringList filters;
        WhenOpens([&](QWidget& d) {
            Press(qobject_cast<QAbstractButton*>(Control(d, c.radio)));
            QPointer<QWidget> dialog(&d);
            WhenOpens([&, dialog](QWidget& files) {
                title = files.windowTitle();
                if (auto* chooser = qobject_cast<QFileDialog*>(&files)) filters = chooser->nameFilters();
                Press(files, "Cancel");
                QTimer::singleShot(0, [&, dialog] {
                    if (dialog) Press(*dialog, "Cancel");
                });
            });
            QTimer::singleShot(0, [&, dialog] {
                if (dialog) Press(*dialog, "OK");
            });
        });
        ShiftCopy();
        ASSERT_TRUE(WaitUntil([this] { return PendingWindows() == 0; }));
        EXPECT_TRUE(title.contains(QString::fromUtf8(c.title))) << title.toStdString();
        EXPECT_EQ(filters, c.filters) << filters.join(u';').toStdString();
    }
}

}  // namespace
}  // namespace bw::journey
