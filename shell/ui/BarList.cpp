#include "shell/ui/BarList.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "shell/ui/ShellIcons.h"

namespace bw {

namespace {
constexpr QSize kButtonPictureSize{16, 16};
// The room the window's layout leaves between two bars of a row, and at its ends.
constexpr int kBarGap = 4;
}  // namespace

QIcon ToolButtonImage(const QString& name) {
    QStyle* style = QApplication::style();
    if (name == QLatin1String("new")) return style->standardIcon(QStyle::SP_FileIcon);
    if (name == QLatin1String("open")) return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (name == QLatin1String("save")) return style->standardIcon(QStyle::SP_DialogSaveButton);
    return ToolButtonPicture(name);
}

TBarList::TBarList(QMainWindow* owner, TMenuManager& menus, int toggleFirst, int toggleLast)
    : QObject(owner), owner_(owner), menus_(menus), toggleFirst_(toggleFirst), toggleLast_(toggleLast) {
    owner_->installEventFilter(this);
}

bool TBarList::CreateBar(int& index) {
    if (toggleFirst_ + GetCount() > toggleLast_) return false;
    return AddBar(new QToolBar(owner_), index);
}

bool TBarList::AddBar(QToolBar* bar, int& index) {
    if (toggleFirst_ + GetCount() > toggleLast_) return false;
    bar->setParent(owner_);
    index = GetCount() + 1;
    // The docking state is saved and restored by these names.
    bar->setObjectName(QStringLiteral("bar%1").arg(index));
    // The buttons' pictures at their own size, not blown up to the style's larger one:
    // a model window a third of a 1024-pixel screen wide holds its whole bar.
    bar->setIconSize(kButtonPictureSize);
    owner_->addToolBar(Qt::TopToolBarArea, bar);
    bars_.push_back(bar);
    bar->installEventFilter(this);
    connect(bar, &QToolBar::topLevelChanged, this, [this] { WrapRowsLater(); });
    AddCommands({{toggleFirst_ + index - 1, [bar] { bar->setVisible(bar->isHidden()); },
                  [bar](TCommandUI& ui) { ui.SetCheck(!bar->isHidden()); }}});
    return true;
}

QToolBar* TBarList::Bar(int index) const {
    return index >= 1 && index <= GetCount() ? bars_[std::size_t(index - 1)] : nullptr;
}

bool TBarList::LoadBar(int index, int resource) {
    QToolBar* bar = Bar(index);
    const res::ToolBarData* data = FindToolBarResource(resource);
    if (!bar || !data) return false;
    for (int i = 0; i < data->count; ++i) {
        const res::ToolButtonData& button = data->buttons[i];
        if (button.command == 0) {
            bar->addSeparator();
            continue;
        }
        // Without a menu item the button is named by its prompt's tip line, the short name.
        const QString prompt = QString::fromStdString(CommandPrompt(button.command));
        QString text = prompt.section(QLatin1Char('\n'), prompt.contains(QLatin1Char('\n')) ? 1 : 0);
        if (QAction* menuAction = menus_.ActionOf(button.command)) text = menuAction->text().remove(QLatin1Char('&'));
        // The menu items show the button's picture too, so that the two are recognised as one.
        if (menus_.CommandImage(button.command).isNull())
            menus_.SetCommandImage(button.command, ToolButtonImage(QString::fromUtf8(button.image)));
        QAction* action = menus_.MakeAction(button.command, text, bar);
        action->setToolTip(text);
        bar->addAction(action);
    }
    SetBarTitle(QString::fromUtf8(data->title), index);
    return true;
}

bool TBarList::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((watched == owner_ && type == QEvent::Resize) ||
        (watched != owner_ && (type == QEvent::Show || type == QEvent::Hide || type == QEvent::LayoutRequest)))
        WrapRowsLater();
    return QObject::eventFilter(watched, event);
}

void TBarList::WrapRowsLater() {
    if (wrapPending_) return;
    wrapPending_ = true;
    // Once the window has laid its bars out: their places give their order.
    QTimer::singleShot(0, this, [this] {
        wrapPending_ = false;
        WrapRows();
    });
}

void TBarList::WrapRows() {
    std::vector<QToolBar*> docked;
    for (QToolBar* bar : bars_) {
        const bool along = bar->isVisible() && !bar->isFloating() && owner_->toolBarArea(bar) == Qt::TopToolBarArea;
        if (!along && wrapped_.erase(bar) != 0 && owner_->toolBarBreak(bar)) owner_->removeToolBarBreak(bar);
        if (along) docked.push_back(bar);
    }
    std::sort(docked.begin(), docked.end(), [](const QToolBar* a, const QToolBar* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    const int room = owner_->width() - kBarGap;
    int used = 0;
    bool first = true;
    for (QToolBar* bar : docked) {
        const int width = bar->sizeHint().width() + kBarGap;
        const bool ours = wrapped_.count(bar) != 0;
        // A row the user began stays; one begun for want of room goes when there is room.
        const bool userRow = !ours && owner_->toolBarBreak(bar);
        const bool full = !first && used + width > room;
        if (first && ours) {
            owner_->removeToolBarBreak(bar);
            wrapped_.erase(bar);
        }
        if (userRow || first) {
            used = width;
        } else if (full) {
            if (!ours) {
                owner_->insertToolBarBreak(bar);
                wrapped_.insert(bar);
            }
            used = width;
        } else {
            if (ours) {
                owner_->removeToolBarBreak(bar);
                wrapped_.erase(bar);
            }
            used += width;
        }
        first = false;
    }
}

void TBarList::UnwrapRows() {
    for (QToolBar* bar : wrapped_)
        if (owner_->toolBarBreak(bar)) owner_->removeToolBarBreak(bar);
    wrapped_.clear();
}

void TBarList::EnableDocking(int index, Qt::ToolBarAreas areas) {
    if (QToolBar* bar = Bar(index)) bar->setAllowedAreas(areas);
}

void TBarList::DockBar(int index, Qt::ToolBarArea area) {
    if (QToolBar* bar = Bar(index)) owner_->addToolBar(area, bar);
}

void TBarList::SetBarTitle(const QString& title, int index) {
    if (QToolBar* bar = Bar(index)) bar->setWindowTitle(title);
}

void TBarList::ShowBar(int index, bool show) {
    if (QToolBar* bar = Bar(index)) bar->setVisible(show);
}

QMenu* TBarList::CaptionPopup(QWidget* parent) {
    auto* menu = new QMenu(parent);
    for (int k = 1; k <= GetCount(); ++k) {
        QAction* action = menus_.MakeAction(toggleFirst_ + k - 1, Bar(k)->windowTitle(), menu);
        action->setCheckable(true);
        menu->addAction(action);
    }
    menus_.UpdateMenu(menu);
    return menu;
}

}  // namespace bw
