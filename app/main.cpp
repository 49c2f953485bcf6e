// The braceworks executable: installs the platform layer and runs the application.
#include <QApplication>

#include "controls/ui/QtDialogHosts.h"
#include "core/containers/Allocation.h"
#include "core/files/PlatformFile.h"
#include "core/strings/StringLists.h"
#include "platform/qt/QtPlatform.h"
#include "resources/StringIds.h"
#include "shell/ui/Application.h"

int main(int argc, char** argv) {
    // A save past the file-size limit then fails with its message instead of ending the program.
    bw::IgnoreFileSizeSignal();
    // An analysis run again reuses the memory the one before freed.
    bw::KeepFreedBlocksForReuse(bw::kProgramKeptBlockBytes);
    QApplication qtApp(argc, argv);
    QApplication::setApplicationDisplayName(QString::fromStdString(bw::LoadResourceString(bw::programinfo::Title)));
    plat::qt::QtPlatform platform;
    // The dialogs' windows and the busy state's look at the user's input.
    bw::ui::TQtControlsServices controls;

    bw::TBWApp app;
    if (!app.InitInstance(QApplication::arguments())) return 1;
    // The main window's close runs the quit question and saves the settings.
    const int code = qtApp.exec();
    app.ExitInstance();
    return code;
}
