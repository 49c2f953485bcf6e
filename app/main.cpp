// Until the application shell exists the program opens its main window only.
#include <QApplication>
#include <QMainWindow>

#include "core/strings/StringLists.h"
#include "platform/qt/QtPlatform.h"

namespace {
constexpr int kApplicationTitle = 128;  // string table
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString title = QString::fromStdString(bw::LoadResourceString(kApplicationTitle));
    QApplication::setApplicationDisplayName(title);
    plat::qt::QtPlatform platform;

    QMainWindow frame;
    frame.setWindowTitle(title);
    frame.resize(1024, 720);
    frame.show();
    return app.exec();
}
