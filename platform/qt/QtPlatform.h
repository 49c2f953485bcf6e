#pragma once
// The Qt implementations of the platform interfaces, installed at start-up.
#include <QObject>
#include <QSet>

#include "platform/KeyState.h"
#include "platform/MessageBox.h"

namespace plat::qt {

class QtMessageBoxes : public MessageBoxes {
public:
    Answer Show(const MessageRequest& request) override;
};

// Modifiers come from the window system; other keys from the key events seen
// by the application.
class QtKeyState : public QObject, public KeyState {
    Q_OBJECT
public:
    QtKeyState();
    bool IsDown(int keyCode) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<int> down_;
};

// Installs the Qt implementations for the life of the object.
class QtPlatform {
public:
    QtPlatform();
    ~QtPlatform();

private:
    QtMessageBoxes boxes_;
    QtKeyState keys_;
    ScopedService<MessageBoxes> boxesScope_;
    ScopedService<KeyState> keysScope_;
};

}  // namespace plat::qt
