/*
 * Connects the program's platform interfaces to Qt and supplies the window pieces its frames use.
 * QtPlatform owns the services and a scope for each, while the message box, key, system, clipboard
 * and wait cursor services translate between program values and Qt's. The windows rest on Qt
 * events: child windows track their last normal rectangle from move and resize events, and the
 * main window asks its virtual methods about closing and dropped files. StatusBarService drives
 * the progress control through StatusPanes, so both share one shown flag. Key tracking and the
 * idle hook need the Qt application to exist before they are constructed.
 */
#include "platform/qt/QtPlatform.h"

#include <QMenu>

#include <algorithm>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

namespace plat::qt {

namespace {

// Answer::None leaves the switch and yields NoButton, which names no button as the default.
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

// Takes the plain int of QMessageBox::exec. A result outside the seven buttons counts as Cancel,
// even for a box without a Cancel button, so Answer::None is not returned.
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

// Maps the non-modifier keys that IsDown can look up. A further key needs its case here, since the
// key set holds Qt codes and not the program's.
int QtKeyOf(int keyCode) {
    switch (keyCode) {
        case Key::Tab: return Qt::Key_Tab;
        case Key::Escape: return Qt::Key_Escape;
        case Key::F7: return Qt::Key_F7;
        case Key::F9: return Qt::Key_F9;
        default: return 0;
    }
}

}  // namespace

// Blocks until the box is answered. The active window becomes its parent, so the box stays in
// front of it; an empty caption falls back to the application's display name.
Answer QtMessageBoxes::Show(const MessageRequest& request) {
    const QString caption = request.caption.empty() ? QApplication::applicationDisplayName()
                                                    : QString::fromStdString(request.caption);
    QMessageBox box(IconOf(request.icon), caption, QString::fromStdString(request.text),
                    ButtonsOf(request.buttons), QApplication::activeWindow());
    box.setDefaultButton(ToQt(DefaultAnswer(request)));
    return FromQt(box.exec());
}

// The filter on the application object sees key events before their receivers do. Without an
// application at this point no filter is installed, and the set of held keys stays empty.
QtKeyState::QtKeyState() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

bool QtKeyState::IsDown(int keyCode) const {
    // Asks the window system for the modifiers at this moment, so they are right even when no key
    // event has reached the program yet.
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    switch (keyCode) {
        case Key::Shift: return mods.testFlag(Qt::ShiftModifier);
        case Key::Control: return mods.testFlag(Qt::ControlModifier);
        case Key::Menu: return mods.testFlag(Qt::AltModifier);
        default: return down_.contains(QtKeyOf(keyCode));
    }
}

// Observes without consuming: the base call returns false, so events go on to their receivers.
// Auto-repeat is skipped because a held key can arrive as repeated release and press pairs, which
// would make it look released in between. An event offered to several widgets does no harm, as the
// set holds a key once.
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
        // A key let go while another program is active sends its release there, so it would
        // otherwise stay down here.
        down_.clear();
    }
    return QObject::eventFilter(watched, event);
}

TSystemInfo QtSystemQueries::Read() const {
    TSystemInfo info;
    const QLocale locale = QLocale::system();
    // Both the US and the UK imperial systems give false.
    info.metric = locale.measurementSystem() == QLocale::MetricSystem;
    info.decimalComma = locale.decimalPoint().startsWith(QLatin1Char(','));
    info.countryCode = CountryCodeOf(QLocale::territoryToString(locale.territory()).toStdString());
    info.dbcs = false;
    info.osKind = 5;
    info.osName = QSysInfo::prettyProductName().toStdString();
    info.osVersionText = QSysInfo::kernelVersion().toStdString();
    // Style metrics and the font need a full QApplication; with a lesser application object these
    // fields keep their initial values.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyle* style = app->style();
        const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        // Half the layout margin in whole pixels, but at least 1: a margin of 9 gives 4, and one
        // of 0 or 1 gives 1.
        info.margin = std::max(1, style->pixelMetric(QStyle::PM_LayoutLeftMargin) / 2);
        info.minimisedHeight = style->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * frame;
        info.guiFontFace = QApplication::font().family().toStdString();
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Adding 0.5 before the cut to int rounds to the nearest whole number: 95.6 becomes 96.
        info.logicalDpiX = int(screen->logicalDotsPerInchX() + 0.5);
        info.logicalDpiY = int(screen->logicalDotsPerInchY() + 0.5);
    }
    return info;
}

bool QtClipboard::SetText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(QString::fromStdString(text));
    return true;
}

// On false, text is left as it was; this covers a clipboard that holds no text.
bool QtClipboard::GetText(std::string& text) const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasText()) return false;
    text = data->text().toStdString();
    return true;
}

// Offers one picture in several formats, so the receiving program can take the one it knows. An
// empty png leaves the SVG alone; if the PNG can't be decoded, its bytes are still offered but no
// image is.
bool QtClipboard::SetPicture(const std::string& svg, const std::string& png) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    auto* mime = new QMimeData;
    mime->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(svg));
    if (!png.empty()) {
        const QByteArray bytes = QByteArray::fromStdString(png);
        mime->setData(QStringLiteral("image/png"), bytes);
        const QImage image = QImage::fromData(bytes, "PNG");
        if (!image.isNull()) mime->setImageData(image);
    }
    // The clipboard takes ownership of mime here, so it must not be deleted or changed afterwards.
    clipboard->setMimeData(mime);
    return true;
}

// Calls nest: the outermost Begin pushes one override cursor and the matching End pops it. Begin,
// Begin, End leaves the depth at 1 and the wait cursor on.
void QtWaitCursor::Begin() {
    if (depth_++ == 0) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

// An End without a Begin is ignored, so it can't pop an override cursor set elsewhere.
void QtWaitCursor::End() {
    if (depth_ > 0 && --depth_ == 0) QGuiApplication::restoreOverrideCursor();
}

// Members are built in the order of the class declaration, services before scopes, and destroyed
// in reverse. A scope therefore refers to a finished service and ends before that service goes;
// keep new pairs in this order.
QtPlatform::QtPlatform()
    : boxesScope_(boxes_),
      keysScope_(keys_),
      systemScope_(system_),
      clipboardScope_(clipboard_),
      waitCursorScope_(waitCursor_),
      fileDialogsScope_(fileDialogs_),
      shellOpenScope_(shellOpen_),
      pageSetupScope_(pageSetup_),
      localeFormatsScope_(localeFormats_) {}
QtPlatform::~QtPlatform() = default;

// Listens to the dispatcher of the constructing thread. If there is none yet, the hook stays
// silent for good. With this as the connection's context, destroying the hook ends the calls.
IdleHook::IdleHook(std::function<void()> handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
    if (!dispatcher) return;
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        // The handler may pump events itself; one idle pass at a time.
        if (running_) return;
        running_ = true;
        handler_();
        running_ = false;
    });
}

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }
// QRect::right() is left + width - 1, so the outer edges are computed from width and height. {10,
// 20, 110, 70} becomes a QRect at 10, 20 of 100 by 50 and comes back unchanged.
Rect FromQRect(const QRect& r) { return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

MdiChildWindow::MdiChildWindow(QWidget* parent) : QMdiSubWindow(parent) {
    // The program's accelerators own the keys: the window menu's own Close key (Ctrl+W)
    // would otherwise make the program's command of that key ambiguous, and neither runs.
    if (QMenu* menu = systemMenu())
        for (QAction* item : menu->actions()) item->setShortcuts({});
}

// For Maximised, rect is not used.
void MdiChildWindow::Place(State state, const Rect& rect) {
    switch (state) {
        case Minimised:
            // The rectangle is where the window comes back when it is shown again. One
            // smaller than any window can be (a minimised window's own bar) is no such place.
            if (const QRect normal = ToQRect(rect); normal.width() >= minimumSizeHint().width() &&
                                                    normal.height() >= minimumSizeHint().height()) {
                // The geometry must be set in the normal state and before minimising; otherwise it
                // would apply to the minimised bar and not to the place of return.
                if (isMinimized()) showNormal();
                setGeometry(normal);
                normal_ = normal;
            }
            showMinimized();
            break;
        case Maximised:
            showMaximized();
            break;
        case Normal:
            if (isMinimized() || isMaximized()) showNormal();
            else show();
            // Set after showing, because showNormal brings back the window's earlier geometry.
            // normal_ is also stored directly, without relying on a move or resize event to
            // arrive.
            setGeometry(ToQRect(rect));
            normal_ = ToQRect(rect);
            break;
    }
}

MdiChildWindow::State MdiChildWindow::CurrentState() const {
    if (isMinimized()) return Minimised;
    if (isMaximized()) return Maximised;
    return Normal;
}

// Until a normal rectangle has been recorded, normal_ is invalid and the current geometry stands
// in.
Rect MdiChildWindow::NormalRect() const { return FromQRect(normal_.isValid() ? normal_ : geometry()); }

void MdiChildWindow::closeEvent(QCloseEvent* event) {
    // The model windows live as long as the program: closing one puts it aside.
    event->ignore();
    showMinimized();
}

void MdiChildWindow::moveEvent(QMoveEvent* event) {
    QMdiSubWindow::moveEvent(event);
    RememberNormal();
}

void MdiChildWindow::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    RememberNormal();
}

// Move and resize events also come while the window is minimised or maximised; recording those
// would lose the rectangle to return to.
void MdiChildWindow::RememberNormal() {
    // The active window carries Qt::WindowActive in its state: only the shown state counts.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) normal_ = geometry();
}

MainWindowBase::MainWindowBase(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    // Without this Qt delivers no drag or drop events to the window.
    setAcceptDrops(true);
}

// Measured on the viewport, which leaves out the area's frame and scroll bars.
Rect MainWindowBase::ClientRect() const { return Rect{0, 0, mdi_->viewport()->width(), mdi_->viewport()->height()}; }

void MainWindowBase::closeEvent(QCloseEvent* event) {
    if (QueryClose())
        event->accept();
    else
        event->ignore();
}

// Accepts a drag with URLs of whatever kind; dropEvent then picks out the local files.
void MainWindowBase::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Two files dropped with a web link hand on two paths; with no local file DropFiles is not called.
void MainWindowBase::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    DropFiles(paths);
}

// The bar is the Qt parent of this object, the labels and the progress control, so it deletes
// them. Pane 0 and the progress control stand on the left, the other panes on the right as
// permanent widgets, which temporary messages don't cover.
StatusPanes::StatusPanes(QStatusBar* bar, const std::vector<int>& widths)
    : QObject(bar), bar_(bar), progress_(new QProgressBar(bar)) {
    for (std::size_t i = 0; i < widths.size(); ++i) {
        auto* label = new QLabel(bar);
        label->setMinimumWidth(widths[i]);
        if (i == 0) {
            bar->addWidget(label, 1);
        } else {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            bar->addPermanentWidget(label);
        }
        panes_.push_back(label);
    }
    progress_->setTextVisible(false);
    bar->addWidget(progress_);
    progress_->hide();
}

QString StatusPanes::Text(int pane) const {
    return pane >= 0 && pane < PaneCount() ? panes_[std::size_t(pane)]->text() : QString();
}

void StatusPanes::SetText(int pane, const QString& text) {
    if (pane < 0 || pane >= PaneCount()) return;
    QLabel* label = panes_[std::size_t(pane)];
    label->setText(text);
    // Painting at once makes the text appear even while a long operation keeps the event loop from
    // running.
    if (label->isVisible()) label->repaint();
}

// A second show while shown changes nothing: range, width and position stay as they were. A range
// of 0 or less becomes 0 to 0, which Qt draws as a busy indicator.
void StatusPanes::ShowProgress(bool show, int range, int width) {
    if (show == shown_) return;
    if (show) {
        progress_->setFixedWidth(width);
        progress_->setRange(0, std::max(0, range));
        progress_->setValue(0);
        progress_->show();
    } else {
        progress_->hide();
    }
    shown_ = show;
    if (show && bar_->isVisible()) bar_->repaint();
}

void StatusPanes::Step(long n) {
    if (!shown_) return;
    // QProgressBar ignores a value beyond its maximum, so an overshoot is cut to it: at 1990 of
    // 2000, a step of 50 ends at 2000 and not at 1990.
    const long value = std::min<long>(progress_->maximum(), long(progress_->value()) + n);
    progress_->setValue(int(value));
}

}  // namespace plat::qt

namespace plat::qt {

// While the control isn't visible its real width is not settled, so the planned pane width is
// returned, 180 until another is set.
int StatusBarService::ProgressClientWidth() const {
    const QProgressBar* bar = panes_.Progress();
    return bar->isVisible() ? bar->contentsRect().width() : width_;
}

// Clamps to the control's actual range, as Qt would ignore a value outside it: of 2000, 2500
// becomes 2000 and -5 becomes 0. While hidden, positions are dropped, not kept for the next show.
void StatusBarService::SetProgressWindowPos(int pos) {
    if (!panes_.ProgressShown()) return;
    panes_.Progress()->setValue(std::clamp(pos, 0, panes_.Progress()->maximum()));
}

}  // namespace plat::qt
