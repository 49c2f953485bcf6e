#include "controls/ui/DialogPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "controls/ControlWindow.h"
#include "controls/ui/OwnDrawnWidget.h"
#include "controls/ui/Statics.h"

namespace bw::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Edit controls keep line breaks as "\r\n"; Qt's text widgets use "\n".
QString ToWidgetText(const std::string& s) { return Q(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
std::string FromWidgetText(const QString& s) { return QString(s).replace('\n', QStringLiteral("\r\n")).toStdString(); }

bool IsInput(TControlKind k) {
    return k == TControlKind::Edit || k == TControlKind::Combo || k == TControlKind::ListBox;
}

// A control that draws itself: an own control, or a button a picture button took over.
// A line edit that tells when the user takes the focus away from it. A window opening over
// the dialog (a message box) or a popup takes the focus too, without the user leaving.
class TLeavingLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void()> left;

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        const Qt::FocusReason reason = event->reason();
        if (left && (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
                     reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason))
            left();
    }
};

bool IsOwnDrawn(const TControlState& c) {
    return c.kind == TControlKind::User || (c.window && c.window->AsOwnDrawn());
}

Qt::CheckState CheckStateOf(int check) {
    return check == 2 ? Qt::PartiallyChecked : check ? Qt::Checked : Qt::Unchecked;
}

QStringList Items(const TControlState& c) {
    QStringList items;
    for (const std::string& t : c.items) items << Q(t);
    return items;
}

}  // namespace

QString WithoutMnemonic(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

TDialogPanel::TDialogPanel(TDialog& dialog, QWidget* parent) : QWidget(parent), dialog_(&dialog) {
    Build();
    dialog.SetView(this);
    RefreshAll();
}

TDialogPanel::~TDialogPanel() {
    // Own controls' windows ask the panel for their control as they go.
    qDeleteAll(findChildren<TOwnDrawnWidget*>());
    if (dialog_ && dialog_->View() == this) dialog_->SetView(nullptr);
}

void TDialogPanel::Build() {
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    QHash<int, QGridLayout*> groupGrids;
    std::vector<QWidget*> buttons;
    struct Cell {
        QGridLayout* grid;
        int row, column;
    };
    QHash<int, Cell> cells;

    for (const TControlState& c : dialog_->Controls()) {
        if (c.kind != TControlKind::Group) continue;
        auto* box = new QGroupBox(this);
        groupGrids.insert(c.id, new QGridLayout(box));
        widgets_.insert(c.id, box);
    }
    QHash<QGridLayout*, QSet<int>> stretchColumns;
    for (const TControlState& c : dialog_->Controls()) {
        QWidget* w = c.kind == TControlKind::Group ? widgets_.value(c.id) : MakeControl(c, this);
        if (!w) continue;
        widgets_.insert(c.id, w);
        const res::DialogControl* src = c.source;
        if (src && src->minWidth > 0) w->setMinimumWidth(src->minWidth * fontMetrics().averageCharWidth() / 4);
        if (src && src->minHeight > 0) w->setMinimumHeight(src->minHeight * fontMetrics().height() / 8);
        if (!src || src->row < 0) {
            if (c.kind == TControlKind::Button) buttons.push_back(w);
            else outer->addWidget(w);
            continue;
        }
        QGridLayout* target = src->inGroup ? groupGrids.value(src->inGroup, grid) : grid;
        Qt::Alignment align;
        if (c.kind == TControlKind::Static)
            align = c.Has(res::kFlagCenter) ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
        else if (c.kind == TControlKind::Button && c.Has(res::kFlagCenter))
            align = Qt::AlignHCenter;
        target->addWidget(w, src->row, src->column, src->rowSpan, src->columnSpan, align);
        cells.insert(c.id, Cell{target, src->row, src->column});
        if (IsInput(c.kind) || c.kind == TControlKind::Progress)
            for (int col = src->column; col < src->column + src->columnSpan; ++col) stretchColumns[target].insert(col);
    }
    for (auto it = stretchColumns.begin(); it != stretchColumns.end(); ++it)
        for (int col : it.value()) it.key()->setColumnStretch(col, 1);
    if (!buttons.empty()) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        for (QWidget* b : buttons) row->addWidget(b);
        outer->addLayout(row);
    }

    // A label with a shortcut letter leads to the field right of it, or below it.
    for (const TControlState& c : dialog_->Controls()) {
        if (c.kind != TControlKind::Static || WithoutMnemonic(Q(c.text)) == Q(c.text) || !cells.contains(c.id)) continue;
        const Cell cell = cells.value(c.id);
        for (const TControlState& other : dialog_->Controls()) {
            if (!IsInput(other.kind) || !cells.contains(other.id)) continue;
            const Cell o = cells.value(other.id);
            if (o.grid == cell.grid && ((o.row == cell.row && o.column == cell.column + 1) ||
                                        (o.column == cell.column && o.row == cell.row + 1))) {
                static_cast<QLabel*>(widgets_.value(c.id))->setBuddy(widgets_.value(other.id));
                break;
            }
        }
    }
}

TControlWindow* TDialogPanel::Taker(int id) const {
    const TControlState* s = dialog_ ? dialog_->FindControl(id) : nullptr;
    return s ? s->window : nullptr;
}

QWidget* TDialogPanel::MakeOwnDrawn(const TControlState& c, QWidget* parent) {
    const int id = c.id;
    auto* w = new TOwnDrawnWidget(
        [this, id]() -> TOwnDrawnControl* {
            TControlWindow* taker = Taker(id);
            return taker ? taker->AsOwnDrawn() : nullptr;
        },
        parent);
    w->afterUserAction = [this] { Acted(); };
    return w;
}

QWidget* TDialogPanel::MakeControl(const TControlState& c, QWidget* parent) {
    const int id = c.id;
    if (IsOwnDrawn(c)) return MakeOwnDrawn(c, parent);
    switch (c.kind) {
        case TControlKind::Static: {
            auto* label = new TClickStatic(parent);
            if (c.Has(res::kFlagCenter)) label->setAlignment(Qt::AlignCenter);
            connect(label, &TClickStatic::clicked, this, [this, id] {
                if (!dialog_) return;
                dialog_->UserClick(id);
                Acted();
            });
            return label;
        }
        case TControlKind::Edit: {
            if (c.Has(res::kFlagMultiLine)) {
                auto* edit = new QPlainTextEdit(parent);
                edit->setReadOnly(c.Has(res::kFlagReadOnly));
                edit->setMinimumSize(420, 280);
                connect(edit, &QPlainTextEdit::textChanged, this, [this, id, edit] {
                    if (pushing_ || !dialog_) return;
                    dialog_->UserSetText(id, FromWidgetText(edit->toPlainText()));
                    Acted();
                });
                return edit;
            }
            auto* edit = new TLeavingLineEdit(parent);
            edit->setReadOnly(c.Has(res::kFlagReadOnly));
            edit->left = [this, id] {
                if (pushing_ || !dialog_) return;
                dialog_->UserKillFocus(id);
                Acted();
            };
            connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                if (pushing_ || !dialog_) return;
                dialog_->UserSetText(id, text.toStdString());
                Acted();
            });
            return edit;
        }
        case TControlKind::Button:
        case TControlKind::Radio:
        case TControlKind::Check: {
            QAbstractButton* button = nullptr;
            if (c.kind == TControlKind::Button) {
                auto* push = new QPushButton(parent);
                if (c.Has(res::kFlagDefault)) push->setDefault(true);
                push->setMinimumWidth(80);
                button = push;
            } else if (c.kind == TControlKind::Radio) {
                auto* radio = new QRadioButton(parent);
                radio->setAutoExclusive(false);  // the dialog keeps its group's checks
                button = radio;
            } else {
                button = new QCheckBox(parent);
            }
            // A press button's command goes at the press; the click then brings nothing more.
            connect(button, &QAbstractButton::pressed, this, [this, id] {
                TControlWindow* taker = Taker(id);
                if (pushing_ || !taker || !taker->CommandOnPress()) return;
                dialog_->UserPress(id);
                Acted();
            });
            connect(button, &QAbstractButton::clicked, this, [this, id] {
                if (pushing_ || !dialog_) return;
                if (TControlWindow* taker = Taker(id); taker && taker->CommandOnPress()) return;
                dialog_->UserClick(id);
                if (dialog_) ControlChanged(id);  // the state decides the check mark
                Acted();
            });
            return button;
        }
        case TControlKind::ListBox: {
            auto* list = new QListWidget(parent);
            const bool multi = c.Has(res::kFlagMulti);
            list->setSelectionMode(multi ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
            if (multi) {
                connect(list, &QListWidget::itemSelectionChanged, this, [this, id, list] {
                    if (pushing_ || !dialog_) return;
                    const TControlState* s = dialog_->FindControl(id);
                    for (int i = 0; s && i < list->count(); ++i) {
                        const bool on = list->item(i)->isSelected();
                        const bool was = static_cast<size_t>(i) < s->selected.size() && s->selected[i];
                        if (on != was) dialog_->UserSetSelected(id, i, on);
                        s = dialog_ ? dialog_->FindControl(id) : nullptr;
                    }
                    Acted();
                });
            } else {
                connect(list, &QListWidget::currentRowChanged, this, [this, id](int row) {
                    if (pushing_ || !dialog_) return;
                    dialog_->UserSelect(id, row);
                    Acted();
                });
            }
            connect(list, &QListWidget::itemDoubleClicked, this, [this, id] {
                if (pushing_ || !dialog_) return;
                dialog_->UserDoubleClick(id);
                Acted();
            });
            return list;
        }
        case TControlKind::Combo: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(c.Has(res::kFlagDropDown));
            // The dialog keeps the entries: a typed text becomes one only when it says so.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            connect(combo, &QComboBox::activated, this, [this, id](int index) {
                if (pushing_ || !dialog_) return;
                dialog_->UserSelect(id, index);
                Acted();
            });
            if (combo->isEditable())
                connect(combo, &QComboBox::editTextChanged, this, [this, id](const QString& text) {
                    if (pushing_ || !dialog_) return;
                    dialog_->UserSetText(id, text.toStdString());
                    Acted();
                });
            return combo;
        }
        case TControlKind::Progress: {
            auto* bar = new QProgressBar(parent);
            bar->setRange(0, 2000);  // the window range of the kit's progress bars
            bar->setTextVisible(false);
            return bar;
        }
        default:
            return nullptr;
    }
}

void TDialogPanel::Show(const TControlState& c, QWidget* w) {
    const QSignalBlocker block(w);
    pushing_ = true;
    w->setEnabled(c.enabled);
    w->setVisible(c.visible);
    if (auto* own = qobject_cast<TOwnDrawnWidget*>(w)) {
        own->InvalidateSurface(nullptr, true);
        pushing_ = false;
        return;
    }
    switch (c.kind) {
        case TControlKind::Static: {
            auto* label = static_cast<QLabel*>(w);
            label->setText(label->buddy() ? Q(c.text) : WithoutMnemonic(Q(c.text)));
            // A longer text widens a window on show rather than being cut.
            QWidget* window = label->window();
            if (window->isVisible() && label->isVisible() && label->sizeHint().width() > label->width())
                window->resize(window->size().expandedTo(window->sizeHint()));
            break;
        }
        case TControlKind::Group:
            static_cast<QGroupBox*>(w)->setTitle(WithoutMnemonic(Q(c.text)));
            break;
        case TControlKind::Edit:
            if (auto* line = qobject_cast<QLineEdit*>(w)) {
                if (line->text() != Q(c.text)) line->setText(Q(c.text));
            } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
                const QString text = ToWidgetText(c.text);
                if (plain->toPlainText() != text) plain->setPlainText(text);
            }
            break;
        case TControlKind::Button:
        case TControlKind::Radio:
        case TControlKind::Check: {
            auto* button = static_cast<QAbstractButton*>(w);
            button->setText(Q(c.text));
            if (auto* push = qobject_cast<QPushButton*>(button)) push->setDefault(c.Has(res::kFlagDefault));
            if (auto* box = qobject_cast<QCheckBox*>(button)) {
                box->setTristate(c.threeState);
                box->setCheckState(CheckStateOf(c.check));
            } else if (c.kind != TControlKind::Button) {
                button->setCheckable(true);
                button->setChecked(c.check != 0);
            }
            break;
        }
        case TControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(w);
            const QStringList items = Items(c);
            bool same = list->count() == items.size();
            for (int i = 0; same && i < items.size(); ++i) same = list->item(i)->text() == items[i];
            if (!same) {
                list->clear();
                list->addItems(items);
            }
            if (c.Has(res::kFlagMulti)) {
                for (int i = 0; i < list->count(); ++i)
                    list->item(i)->setSelected(static_cast<size_t>(i) < c.selected.size() && c.selected[i]);
                if (c.curSel >= 0) list->setCurrentRow(c.curSel, QItemSelectionModel::NoUpdate);
            } else {
                list->setCurrentRow(c.curSel);
                if (c.curSel < 0) list->clearSelection();
            }
            break;
        }
        case TControlKind::Combo: {
            auto* combo = static_cast<QComboBox*>(w);
            const QStringList items = Items(c);
            bool same = combo->count() == items.size();
            for (int i = 0; same && i < items.size(); ++i) same = combo->itemText(i) == items[i];
            if (!same) {
                combo->clear();
                combo->addItems(items);
            }
            combo->setCurrentIndex(c.curSel);
            if (combo->isEditable() && combo->currentText() != Q(c.text)) combo->setEditText(Q(c.text));
            combo->setMaxVisibleItems(c.maxVisible > 0 ? c.maxVisible : 10);
            break;
        }
        case TControlKind::Progress:
            static_cast<QProgressBar*>(w)->setValue(c.barPos);
            break;
        default:
            break;
    }
    pushing_ = false;
}

void TDialogPanel::RefreshAll() {
    if (!dialog_) return;
    for (const TControlState& c : dialog_->Controls())
        if (QWidget* w = widgets_.value(c.id)) Show(c, w);
}

void TDialogPanel::ControlChanged(int id) {
    if (!dialog_) return;
    const TControlState* c = dialog_->FindControl(id);
    QWidget* w = widgets_.value(id);
    if (c && w) Show(*c, w);
}

void TDialogPanel::Repaint(int id) {
    if (id == 0) window()->update();
    else if (auto* own = qobject_cast<TOwnDrawnWidget*>(widgets_.value(id))) own->InvalidateSurface(nullptr, true);
    else if (QWidget* w = widgets_.value(id)) w->update();
}

void TDialogPanel::UpdateControl(int id) {
    QWidget* w = widgets_.value(id);
    if (auto* own = qobject_cast<TOwnDrawnWidget*>(w)) own->RedrawPending();
    if (w) w->repaint();
}

void TDialogPanel::ControlAttached(int id) {
    const TControlState* c = dialog_ ? dialog_->FindControl(id) : nullptr;
    QWidget* old = widgets_.value(id);
    if (!c || !old) return;
    if (IsOwnDrawn(*c) == (qobject_cast<TOwnDrawnWidget*>(old) != nullptr)) return Show(*c, old);
    // A picture button took a button over, or gave it back: the window changes.
    QWidget* parent = old->parentWidget();
    QWidget* w = MakeControl(*c, parent);
    if (!w) return;
    w->setMinimumSize(old->minimumSize());
    QLayout* layout = parent ? parent->layout() : nullptr;
    if (QLayoutItem* replaced = layout ? layout->replaceWidget(old, w) : nullptr) delete replaced;
    else w->setGeometry(old->geometry());
    widgets_.insert(id, w);
    old->hide();
    old->deleteLater();
    Show(*c, w);
}

void TDialogPanel::ControlAdded(int id) {
    const TControlState* c = dialog_ ? dialog_->FindControl(id) : nullptr;
    if (!c || widgets_.contains(id)) return;
    // Placed where the program puts it, outside the layout.
    QWidget* w = MakeControl(*c, this);
    if (!w) return;
    widgets_.insert(id, w);
    Show(*c, w);
}

void TDialogPanel::TitleChanged() {
    if (titleChanged) titleChanged();
}

void TDialogPanel::ApplyFocus() {
    if (focusId_) FocusControl(focusId_, focusSelectAll_);
}

void TDialogPanel::FocusControl(int id, bool selectAll) {
    QWidget* w = widgets_.value(id);
    if (!w) return;
    focusId_ = id;
    focusSelectAll_ = selectAll;
    w->setFocus(Qt::OtherFocusReason);
    if (!selectAll) return;
    if (auto* line = qobject_cast<QLineEdit*>(w)) line->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
}

bool TDialogPanel::GetControlRect(int id, TIntRect& rect) {
    QWidget* w = widgets_.value(id);
    if (!w) return false;
    const QPoint tl = w->mapToGlobal(QPoint(0, 0));
    rect = TIntRect{tl.x(), tl.y(), tl.x() + w->width(), tl.y() + w->height()};
    return true;
}

void TDialogPanel::SetControlRect(int id, const TIntRect& rect) {
    QWidget* w = widgets_.value(id);
    if (!w || !w->parentWidget()) return;
    const QPoint tl = w->parentWidget()->mapFromGlobal(QPoint(rect.left, rect.top));
    w->setGeometry(tl.x(), tl.y(), rect.right - rect.left, rect.bottom - rect.top);
}

TIntPoint TDialogPanel::ClientOrigin() {
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
}

int TDialogPanel::ControlClientWidth(int id) {
    QWidget* w = widgets_.value(id);
    if (!w) return 0;
    return w->isVisible() ? w->contentsRect().width() : w->sizeHint().width();
}

void TDialogPanel::CentreOver(const TIntRect& r) {
    if (auto* window = qobject_cast<TDialogWindow*>(this->window()))
        window->CentreOver(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

void TDialogPanel::Closed() { dialog_ = nullptr; }

void TDialogPanel::Acted() {
    if (afterUserAction) afterUserAction();
}

// --- TDialogWindow --------------------------------------------------------------

TDialogWindow::TDialogWindow(TDialog& dialog, QWidget* parent)
    : QDialog(parent), panel_(new TDialogPanel(dialog, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel_);
    setWindowTitle(Q(dialog.Caption()));
    panel_->titleChanged = [this] {
        if (panel_->Dialog()) setWindowTitle(Q(panel_->Dialog()->Caption()));
    };
}

void TDialogWindow::reject() {
    TDialog* d = panel_->Dialog();
    if (!d) return QDialog::reject();
    d->OnCancel();
    if (panel_->afterUserAction) panel_->afterUserAction();
}

void TDialogWindow::accept() {
    TDialog* d = panel_->Dialog();
    if (!d) return QDialog::accept();
    d->OnOK();
    if (panel_->afterUserAction) panel_->afterUserAction();
}

void TDialogWindow::SetCaptionless() {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    framed_ = true;
}

void TDialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    panel_->ApplyFocus();
}

void TDialogWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!framed_) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TDialogWindow::CentreOver(QWidget* owner) {
    QRect area;
    if (owner && owner->isVisible()) area = owner->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen()) area = screen->availableGeometry();
    CentreOver(area);
}

void TDialogWindow::CentreOver(const QRect& area) {
    adjustSize();
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace bw::ui
