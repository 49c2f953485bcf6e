/*
 * Runs Qt file dialogs without a user and checks the filters, the setup, the path chosen and what
 * a cancel leaves behind. Running a dialog blocks until it closes, so the answer is queued on a
 * zero timer beforehand and fires inside the dialog's own event loop. Tests that build widgets
 * call App() first, because Qt widgets need an application object.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>

#include <filesystem>
#include <fstream>

#include "platform/qt/QtFileDialogs.h"
#include "tests/support/TestSupport.h"

namespace plat::qt {
namespace {

// The order of the statics matters: the configuration folder is made and XDG_CONFIG_HOME is set
// before the application is constructed. argc and argv are static because QApplication refers to
// them for as long as it lives. When an application exists already, app stays null and the
// existing one is returned.
QApplication& App() {
    // Qt's file dialog keeps its layout and history in the user's configuration;
    // these runs keep theirs in a folder of their own.
    static bw::test::TempDir config;
    static const bool configured = ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1) == 0;
    (void)configured;
    static int argc = 1;
    static char name[] = "bw_platform_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app =
        QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return app ? *app : *static_cast<QApplication*>(QApplication::instance());
}

// Answers the next modal file dialog: picks `name` in its folder and confirms, or cancels.
void AnswerNextDialog(const QString& name, bool confirm) {
    // Call this before Run. The timer fires only once an event loop turns, which is then the modal
    // dialog's, so activeModalWidget finds the dialog. The name is captured by value, since this
    // function has returned by then.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (!confirm) {
            dialog->reject();
            return;
        }
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();  // runs the file dialog's own accept
    });
}

// Answers a save dialog with a name in a missing folder: the dialog must refuse it with
// a warning and stay open; the warning is closed and then the dialog cancelled.
void AnswerWithMissingFolder(const QString& name, bool& warned) {
    // warned is captured by reference and written while the dialog runs, so the caller's variable
    // must live until Run returns.
    QTimer::singleShot(0, [=, &warned] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Queued before accept() below, which does not return while the warning is open. The timer
        // fires in the warning's event loop, where the message box is the active modal widget.
        QTimer::singleShot(0, [=, &warned] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            warned = box != nullptr && box->text().contains(u"Directory not found");
            if (box != nullptr) box->reject();
            // One more turn of the event loop lets the closed warning go away first. Only then can
            // the file dialog be the active modal widget again and be rejected, which ends Run.
            QTimer::singleShot(0, [=] {
                EXPECT_EQ(QApplication::activeModalWidget(), dialog);  // still asking
                dialog->reject();
            });
        });
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();
    });
}

TEST(QtFileDialogsTest, FiltersBecomeQtNameFilters) {
    // A label that already shows its pattern in brackets is kept as it stands. "Pictures" shows
    // none, so its patterns are added, with spaces in place of the semicolons. The closing bars
    // yield no empty filter.
    EXPECT_EQ(NameFiltersOf("Braceworks Files (*.bwd)|*.bwd|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"),
              (QStringList{"Braceworks Files (*.bwd)", "Text Files (*.txt)", "All Files (*.*)"}));
    EXPECT_EQ(NameFiltersOf("Archive Files(*.arc)|*.arc||"),
              QStringList{"Archive Files(*.arc)"});
    EXPECT_EQ(NameFiltersOf("Pictures|*.png;*.bmp||"), QStringList{"Pictures (*.png *.bmp)"});
    EXPECT_TRUE(NameFiltersOf("|").isEmpty());
}

TEST(QtFileDialogsTest, TheDialogIsSetUpAsRequested) {
    App();
    bw::test::TempDir dir;
    FileDialogRequest save;
    save.open = false;
    save.filter = "Data eXchange Files (*.dxf)|*.dxf|Braceworks Files (*.bwd)|*.bwd|All Files (*.*)|*.*||";
    save.defaultExtension = "dxf";
    save.initialName = "Tower";
    save.title = "Save frame as";
    save.initialFolder = dir.path().string();
    QFileDialog dialog;
    ConfigureFileDialog(dialog, save);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
    // With this option off, the dialog asks before an existing file is replaced.
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.defaultSuffix(), "dxf");
    EXPECT_EQ(dialog.windowTitle(), "Save frame as");
    // Canonical paths are compared, so a temporary folder reached through a symbolic link still
    // matches.
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(QString::fromStdString(save.initialFolder)).canonicalPath());
    EXPECT_EQ(dialog.selectedNameFilter(), "Data eXchange Files (*.dxf)");
    EXPECT_EQ(dialog.nameFilters().size(), 3);

    FileDialogRequest open;
    open.filter = "Load Libraries (*.llb)|*.llb|All Files (*.*)|*.*||";
    open.defaultExtension = "llb";
    open.initialName = "*.llb";
    QFileDialog openDialog;
    ConfigureFileDialog(openDialog, open);
    EXPECT_EQ(openDialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(openDialog.fileMode(), QFileDialog::ExistingFile);
}

TEST(QtFileDialogsTest, RunGivesTheChosenPathOrNothingWhenCancelled) {
    App();
    bw::test::TempDir dir;
    // The file has to be on disk, because an open dialog accepts existing files only.
    const std::string existing = dir.File("Wind.llb");
    std::ofstream(existing) << "x";
    QtFileDialogs dialogs;

    FileDialogRequest open;
    open.filter = "Load Libraries (*.llb)|*.llb||";
    open.defaultExtension = "llb";
    open.initialFolder = dir.path().string();
    std::string chosen = "unchanged";
    AnswerNextDialog("Wind.llb", true);
    ASSERT_TRUE(dialogs.Run(open, chosen));
    EXPECT_EQ(std::filesystem::path(chosen), std::filesystem::path(existing));

    // Set back to a known text, so that the check below shows that a cancelled run does not touch
    // the caller's path.
    chosen = "unchanged";
    AnswerNextDialog({}, false);
    EXPECT_FALSE(dialogs.Run(open, chosen));
    EXPECT_EQ(chosen, "unchanged");

    // A typed name without extension gets the default one.
    FileDialogRequest save = open;
    save.open = false;
    // The filter copied from the open request still says *.llb, so the result Mast.bwd shows that
    // the added extension comes from defaultExtension and not from the filter.
    save.defaultExtension = "bwd";
    AnswerNextDialog("Mast", true);
    ASSERT_TRUE(dialogs.Run(save, chosen));
    EXPECT_EQ(std::filesystem::path(chosen), std::filesystem::path(dir.File("Mast.bwd")));
}

TEST(QtFileDialogsTest, SaveAsRefusesAFolderThatDoesNotExist) {
    App();
    bw::test::TempDir dir;
    QtFileDialogs dialogs;
    FileDialogRequest save;
    save.open = false;
    save.filter = "Braceworks Files (*.bwd)|*.bwd||";
    save.defaultExtension = "bwd";
    save.initialFolder = dir.path().string();
    std::string chosen = "unchanged";
    bool warned = false;
    // The folder in this name is never created, which is what makes the dialog refuse it. After
    // the refusal the dialog is cancelled, so Run gives false and leaves the path alone.
    AnswerWithMissingFolder(QString::fromStdString(dir.File("no such folder/Mast")), warned);
    EXPECT_FALSE(dialogs.Run(save, chosen));
    EXPECT_TRUE(warned);
    EXPECT_EQ(chosen, "unchanged");
}

// What the user sees first: the offered name, the current kind's filter selected, the
// title. Set BW_RENDER_DIR to keep a picture of the dialog.
TEST(QtFileDialogsTest, TheShownSaveDialogOffersTheNameAndTheFirstFilter) {
    App();
    bw::test::TempDir dir;
    std::ofstream(dir.File("Tower.bwd")) << "x";
    std::ofstream(dir.File("Notes.txt")) << "x";
    FileDialogRequest save;
    save.open = false;
    save.filter = "Braceworks Files (*.bwd)|*.bwd|Text Files (*.txt)|*.txt|Data eXchange Files (*.dxf)|*.dxf|"
                  "All Files (*.*)|*.*||";
    save.defaultExtension = "bwd";
    save.initialName = "Tower";
    save.title = "Save frame as";
    save.initialFolder = dir.path().string();
    QFileDialog dialog;
    ConfigureFileDialog(dialog, save);
    dialog.show();
    QApplication::processEvents();
    // These are the object names inside Qt's own dialog widget. A native dialog would have no such
    // children, so both pointers are asserted before use.
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(name->text(), "Tower");
    EXPECT_EQ(types->count(), 4);
    EXPECT_EQ(types->currentText(), "Braceworks Files (*.bwd)");
    EXPECT_EQ(dialog.windowTitle(), "Save frame as");
    if (const char* folder = std::getenv("BW_RENDER_DIR"))
        dialog.grab().save(QString::fromLocal8Bit(folder) + "/save-as-dialog.png");
    dialog.close();
}

}  // namespace
}  // namespace plat::qt
