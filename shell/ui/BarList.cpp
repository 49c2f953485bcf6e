#include "shell/ui/BarList.h"

#include <QApplication>
#include <QStyle>

#include "shell/ui/ShellIcons.h"

namespace bw {

QIcon ToolButtonImage(const QString& name) {
    QStyle* style = QApplication::style();
    if (name == QLatin1String("new")) return style->standardIcon(QStyle::SP_FileIcon);
    if (name == QLatin1String("open")) return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (name == QLatin1String("save")) return style->standardIcon(QStyle::SP_DialogSaveButton);
    return ToolButtonPicture(name);
}

TBarList::TBarList(QMainWindow* owner, TMenuManager& menus, int toggleFirst, int toggleLast)
    : QObject(owner), owner_(owner), menus_(menus), toggleFirst_(toggleFirst), toggleLast_(toggleLast) {}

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
    owner_->addToolBar(Qt::TopToolBarArea, bar);
    bars_.push_back(bar);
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
