/*
 * Passes a typed address to the desktop if its scheme is http, https or mailto.
 */
#include "platform/qt/QtShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace plat::qt {

bool QtShellOpen::Open(const std::string& target) {
    // A bare host name is given the http scheme here and so passes the test below.
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(target).trimmed());
    const QString scheme = url.scheme().toLower();
    const bool address = scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                         scheme == QLatin1String("mailto");
    return url.isValid() && address && QDesktopServices::openUrl(url);
}

}  // namespace plat::qt
