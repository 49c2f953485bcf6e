#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <filesystem>
#include <fstream>

#include "platform/qt/QtFileDialogs.h"
#include "tests/support/TestSupport.h"

namespace plat::qt {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bw_platform_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app =
        QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return app ? *app : *static_cast<QApplication*>(QApplication::instance());
}

// Answers the next modal file dialog: picks `name` in its folder and confirms, or cancels.
void AnswerNextDialog(const QString& name, bool confirm) {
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

TEST(QtFileDialogsTest, FiltersBecomeQtNameFilters) {
    EXPECT_EQ(NameFiltersOf("Braceworks Files (*.bwd)|*.bwd|Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"),
              (QStringList{"Braceworks Files (*.bwd)", "Text Files (*.txt)", "All Files (*.*)"}));
    EXPECT_EQ(NameFiltersOf("Microstran Archive Files(*.arc)|*.arc||"),
              QStringList{"Microstran Archive Files(*.arc)"});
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
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.defaultSuffix(), "dxf");
    EXPECT_EQ(dialog.windowTitle(), "Save frame as");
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

    chosen = "unchanged";
    AnswerNextDialog({}, false);
    EXPECT_FALSE(dialogs.Run(open, chosen));
    EXPECT_EQ(chosen, "unchanged");

    // A typed name without extension gets the default one.
    FileDialogRequest save = open;
    save.open = false;
    save.defaultExtension = "bwd";
    AnswerNextDialog("Mast", true);
    ASSERT_TRUE(dialogs.Run(save, chosen));
    EXPECT_EQ(std::filesystem::path(chosen), std::filesystem::path(dir.File("Mast.bwd")));
}

}  // namespace
}  // namespace plat::qt
