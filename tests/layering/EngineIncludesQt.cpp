// Compiled with an engine library's flags; must fail: the engine sees no Qt.
#include <QtCore/QString>

QString Probe() { return QString(); }
