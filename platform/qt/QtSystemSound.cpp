/*
 * Sounds the beep while a QApplication exists and otherwise does nothing.
 */
#include "platform/qt/QtSystemSound.h"

#include <QApplication>

namespace plat::qt {

void QtSystemSound::Beep() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

}  // namespace plat::qt
