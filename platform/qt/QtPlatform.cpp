#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

namespace plat::qt {

namespace {

QMessageBox::StandardButton ToQt(Answer a) {
    switch (a) {
        case Answer::Ok: return QMessageBox::Ok;
        case Answer::Cancel: return QMessageBox::Cancel;
        case Answer::Abort: return QMessageBox::Abort;
        case Answer::Retry: return QMessageBox::Retry;
        case Answer::Ignore: return QMessageBox::Ignore;
        case Answer::Yes: return QMessageBox::Yes;
        case Answer::No: return QMessageBox::No;
        case Answer::None: break;
    }
    return QMessageBox::NoButton;
}

Answer FromQt(int button) {
    switch (button) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Abort: return Answer::Abort;
        case QMessageBox::Retry: return Answer::Retry;
        case QMessageBox::Ignore: return Answer::Ignore;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

QMessageBox::StandardButtons ButtonsOf(Buttons b) {
    switch (b) {
        case Buttons::Ok: return QMessageBox::Ok;
        case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
        case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon IconOf(Icon i) {
    switch (i) {
        case Icon::None: return QMessageBox::NoIcon;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Information: return QMessageBox::Information;
        case Icon::Question: return QMessageBox::Question;
        case Icon::Stop: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

int QtKeyOf(int keyCode) {
    switch (keyCode) {
        case Key::Escape: return Qt::Key_Escape;
        case Key::F7: return Qt::Key_F7;
        case Key::F9: return Qt::Key_F9;
        default: return 0;
    }
}

}  // namespace

Answer QtMessageBoxes::Show(const MessageRequest& request) {
    const QString caption = request.caption.empty() ? QApplication::applicationDisplayName()
                                                    : QString::fromStdString(request.caption);
    QMessageBox box(IconOf(request.icon), caption, QString::fromStdString(request.text),
                    ButtonsOf(request.buttons), QApplication::activeWindow());
    box.setDefaultButton(ToQt(DefaultAnswer(request)));
    return FromQt(box.exec());
}

QtKeyState::QtKeyState() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

bool QtKeyState::IsDown(int keyCode) const {
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    switch (keyCode) {
        case Key::Shift: return mods.testFlag(Qt::ShiftModifier);
        case Key::Control: return mods.testFlag(Qt::ControlModifier);
        case Key::Menu: return mods.testFlag(Qt::AltModifier);
        default: return down_.contains(QtKeyOf(keyCode));
    }
}

bool QtKeyState::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress)
                down_.insert(key->key());
            else
                down_.remove(key->key());
        }
    } else if (event->type() == QEvent::ApplicationDeactivate) {
        down_.clear();
    }
    return QObject::eventFilter(watched, event);
}

QtPlatform::QtPlatform() : boxesScope_(boxes_), keysScope_(keys_) {}
QtPlatform::~QtPlatform() = default;

}  // namespace plat::qt
