/*
 * Keeps a font name box and a font size box in step with whichever owner the bar serves at the
 * moment. Data flows two ways: on idle passes and on Escape, Resynchronise asks the owner for its
 * format and shows it, and when a box loses the focus its Commit sends the face or size back. The
 * owner is fetched through a function at each use and may be null, so no pointer to it is kept.
 * The size box reads the font box to decide which sizes to list, and the bar stops refreshing
 * while either box is in use, so typed text is not overwritten.
 */
#include "shell/ui/FormatBar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCollator>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <numeric>

#include "core/strings/StringLists.h"
#include "platform/MessageBox.h"
#include "platform/SystemInfo.h"
#include "platform/qt/QtPlatform.h"
#include "resources/CommandIds.h"
#include "resources/StringIds.h"
#include "resources/icons/font_scalable.xpm"
#include "shell/ui/BarList.h"
#include "shell/ui/MenuManager.h"

namespace bw {

namespace {

constexpr int kFontBoxChars = 48, kSizeBoxChars = 10;
constexpr int kListHeight = 200;
constexpr uint8_t kFixedPitch = 1, kVariablePitch = 2;

// The character set that stands for each writing system in a font description.
bool CharSetOf(QFontDatabase::WritingSystem system, uint8_t& charSet) {
    // Only the systems named here yield a character set; for others the result is false and
    // charSet is left untouched, so the caller must test the result first.
    switch (system) {
        case QFontDatabase::Latin: charSet = 0; return true;
        case QFontDatabase::Symbol: charSet = 2; return true;
        case QFontDatabase::Japanese: charSet = 128; return true;
        case QFontDatabase::Korean: charSet = 129; return true;
        case QFontDatabase::SimplifiedChinese: charSet = 134; return true;
        case QFontDatabase::TraditionalChinese: charSet = 136; return true;
        case QFontDatabase::Greek: charSet = 161; return true;
        case QFontDatabase::Vietnamese: charSet = 163; return true;
        case QFontDatabase::Hebrew: charSet = 177; return true;
        case QFontDatabase::Arabic: charSet = 178; return true;
        case QFontDatabase::Cyrillic: charSet = 204; return true;
        case QFontDatabase::Thai: charSet = 222; return true;
        default: return false;
    }
}

std::string Std(const QString& text) { return text.toStdString(); }

void ShowRefusal(TTextId message) {
    plat::MessageRequest request;
    request.text = GetStrMenuText(message);
    request.icon = plat::Icon::Information;
    plat::ShowMessage(request);
}

// The message of a refused size; none for a size that is not refused.
TTextId RefusalOf(TSizeProblem problem) {
    switch (problem) {
        case TSizeProblem::NotANumber: return texts::FormatBarTexts::NotANumber;
        case TSizeProblem::OutOfRange: return texts::FormatBarTexts::SizeOutOfRange;
        // Callers recognise "not refused" by an item of 0 in the empty id.
        default: return {};
    }
}

}  // namespace

// --- both boxes ----------------------------------------------------------------------

TFormatBox::TFormatBox(QWidget* parent, TOwnerSource owner) : QComboBox(parent), owner_(std::move(owner)) {
    setEditable(true);
    // Typed text must not become a list item: in the font box the items run parallel to entries_
    // and texts_, and an extra one would break the match by index.
    setInsertPolicy(QComboBox::NoInsert);
    // The box takes what is typed as it is typed.
    setCompleter(nullptr);
}

// Both branches compare before they set, so repeated calls with the same text leave the box
// undisturbed. The text is compared as well as the index, because typing in an editable combo box
// changes the text and leaves the index where it was.
void TFormatBox::SelectOrSetText(const QString& text, bool exact) {
    std::vector<std::string> texts;
    for (int i = 0; i < count(); ++i) texts.push_back(Std(itemText(i)));
    const int found = FindListText(texts, Std(text), exact);
    if (found >= 0) {
        if (currentIndex() != found || currentText() != itemText(found)) setCurrentIndex(found);
        return;
    }
    // The index goes first: setting it to -1 empties the edit line, so text set before it would be
    // lost.
    if (currentIndex() != -1) setCurrentIndex(-1);
    if (currentText() != text) setEditText(text);
}

void TFormatBox::Clear() {
    if (currentIndex() != -1) setCurrentIndex(-1);
    if (!currentText().isEmpty()) setEditText({});
}

void TFormatBox::hidePopup() {
    QComboBox::hidePopup();
    // After the list has given the box its choice.
    QTimer::singleShot(0, this, [this] { NotifyDone(); });
}

void TFormatBox::NotifyDone() {
    if (TFormatBarOwner* owner = Owner()) owner->BoxDone();
}

// Tab has to be caught here because QWidget::event uses it to move the focus before keyPressEvent
// would see it. Returning true stops that default move.
bool TFormatBox::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && tabToNext) {
            tabToNext(*this);
            return true;
        }
    }
    return QComboBox::event(event);
}

void TFormatBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // The owner's format is put back before the owner hears that the box is done. If the
            // focus then leaves, Commit finds the restored value and not the abandoned text.
            if (resync) resync();
            NotifyDone();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter commits nothing itself; the value is sent by focusOutEvent once the focus
            // really leaves the box.
            NotifyDone();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // A plain arrow opens the list instead of stepping through the items unseen. With Alt
            // or Ctrl, or with the list already open, the key goes on to QComboBox.
            if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) && !view()->isVisible()) {
                showPopup();
                return;
            }
            break;
        default:
            break;
    }
    QComboBox::keyPressEvent(event);
}

void TFormatBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    // Focus coming back from the box's own list is no new entry, just as losing it to the list is
    // no leaving.
    if (event->reason() == Qt::PopupFocusReason) return;
    if (TFormatBarOwner* owner = Owner()) owner->BoxFocusChanged(true);
}

void TFormatBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // The box's own list taking the keys is no leaving.
    if (event->reason() == Qt::PopupFocusReason) return;
    // The owner learns that the box was left before it receives the value from Commit.
    if (TFormatBarOwner* owner = Owner()) owner->BoxFocusChanged(false);
    Commit();
}

// --- the font name box ---------------------------------------------------------------

TFontComboBox::TFontComboBox(QWidget* parent, TOwnerSource owner) : TFormatBox(parent, std::move(owner)) {
    setObjectName(QStringLiteral("fontNameBox"));
    lineEdit()->setMaxLength(kMaxTextLength);
    setIconSize(QSize(16, 15));
}

void TFontComboBox::FillFontList() {
    // Saved first, because clear() further down also empties the edit line.
    const QString shown = currentText();
    const bool doubleByte = plat::GetSystemInfo().dbcs;
    std::vector<TFontEntry> found;
    for (const QString& family : QFontDatabase::families()) {
        // Bitmap faces come at a few sizes only; the screen lists the scalable ones.
        if (!QFontDatabase::isScalable(family)) continue;
        const uint8_t pitch = QFontDatabase::isFixedPitch(family) ? kFixedPitch : kVariablePitch;
        bool listed = false;
        for (const QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(family)) {
            uint8_t charSet = 0;
            if (!CharSetOf(system, charSet)) continue;
            const TFontEntry entry{Std(family), Std(QFontDatabase::writingSystemName(system)), charSet, pitch,
                                   fontkind::kScalable};
            if (IsListedFont(entry, doubleByte)) found.push_back(entry);
            // Set even when IsListedFont turned the entry down. Otherwise a family whose sets were
            // all rejected would come back below under the default set.
            listed = true;
        }
        // Reached only by a family with no writing system that CharSetOf knows; it gets a single
        // entry without a script name.
        if (!listed) found.push_back({Std(family), {}, kDefaultCharSet, pitch, fontkind::kScalable});
    }
    const std::vector<std::string> texts = FontListTexts(found);
    // Sorts indices rather than the texts, so that entries, texts and items can be filled in one
    // order. With order {2, 0, 1}, item 0 takes both found[2] and texts[2]. Everything that looks
    // up entries_ by item number depends on this.
    std::vector<std::size_t> order(found.size());
    std::iota(order.begin(), order.end(), 0);
    QCollator collator;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return collator.compare(QString::fromStdString(texts[a]), QString::fromStdString(texts[b])) < 0;
    });
    entries_.clear();
    texts_.clear();
    clear();
    const QIcon scalable{QPixmap(font_scalable_xpm)};
    for (const std::size_t i : order) {
        entries_.push_back(found[i]);
        texts_.push_back(texts[i]);
        addItem(found[i].kind & fontkind::kScalable ? scalable : QIcon(), QString::fromStdString(texts[i]));
    }
    // Adding items to an empty combo box may select the first one, so the saved text is shown
    // again last.
    SelectOrSetText(shown, false);
}

void TFontComboBox::MatchFont(const QString& name, uint8_t charSet) {
    const int item = MatchFontItem(texts_, entries_, Std(name), charSet);
    if (item >= 0) {
        if (currentIndex() != item || currentText() != itemText(item)) setCurrentIndex(item);
        return;
    }
    if (currentIndex() != -1) setCurrentIndex(-1);
    if (currentText() != name) setEditText(name);
}

// The pointer leads into entries_ and is good only until the next FillFontList.
const TFontEntry* TFontComboBox::EntryOfText(const QString& text) const {
    const int item = FindListText(texts_, Std(text), true);
    return item >= 0 ? &entries_[std::size_t(item)] : nullptr;
}

// The index alone proves nothing, since it stays put while the user types over the chosen name;
// the text must still equal the item's. The result points into entries_, as with EntryOfText.
const TFontEntry* TFontComboBox::CurrentEntry() const {
    const int item = currentIndex();
    return item >= 0 && item < int(entries_.size()) && itemText(item) == currentText() ? &entries_[std::size_t(item)]
                                                                                      : nullptr;
}

void TFontComboBox::Commit() {
    const QString text = currentText();
    SelectOrSetText(text, false);
    // An empty box sends nothing. A box that shows a name sends it each time the focus leaves,
    // whether or not the user changed it.
    if (text.isEmpty()) return;
    TFormatNotify notify;
    notify.faceValid = true;
    if (const TFontEntry* entry = EntryOfText(text)) {
        notify.faceName = entry->faceName;
        notify.charSet = entry->charSet;
        notify.pitchAndFamily = entry->pitchAndFamily;
    } else {
        // A face the list does not hold, in whatever set the system gives it.
        notify.faceName = Std(text);
        notify.charSet = kDefaultCharSet;
        notify.pitchAndFamily = 0;
    }
    if (TFormatBarOwner* owner = Owner()) owner->ApplyFormat(notify);
}

// --- the font size box ---------------------------------------------------------------

TSizeComboBox::TSizeComboBox(QWidget* parent, TOwnerSource owner, const TFontComboBox& fonts)
    : TFormatBox(parent, std::move(owner)), fonts_(fonts) {
    setObjectName(QStringLiteral("fontSizeBox"));
    lineEdit()->setMaxLength(kMaxTextLength);
}

int TSizeComboBox::GetTwipSize() const { return ParseTwipSize(Std(currentText())); }

void TSizeComboBox::SetTwipSize(int twips) {
    // Compared as sizes, not as texts, so a text that already reads as this size stays as it is. A
    // size of 12 points arrives here as 240 twips.
    if (twips != GetTwipSize()) SelectOrSetText(QString::fromStdString(SizeText(twips)), true);
    lastValid_ = twips;
}

// Emptying the list also empties the edit line, even when no sizes follow, so a caller must read
// the size beforehand and set it again afterwards, as showPopup does. The entry is the font box's
// current one, so the face passed should be that box's text.
void TSizeComboBox::FillSizes(const QString& face) {
    clear();
    const TFontEntry* entry = fonts_.CurrentEntry();
    if (face.isEmpty() || entry == nullptr || !(entry->kind & fontkind::kScalable)) return;
    for (const int points : ScalableFontSizes()) addItem(QString::number(points));
}

void TSizeComboBox::showPopup() {
    // Read before FillSizes wipes the text, then written back by SetTwipSize once the items exist,
    // so that the matching size is the chosen item when the list opens.
    int twips = GetTwipSize();
    if (const TTextId refusal = RefusalOf(CheckTwipSize(twips)); refusal.item != 0) {
        // Back to the last good size first: the message takes the focus from the box,
        // which must not find the refused text again.
        twips = lastValid_;
        SelectOrSetText(QString::fromStdString(SizeText(twips)), true);
        ShowRefusal(refusal);
    }
    FillSizes(fonts_.currentText());
    SetTwipSize(twips);
    QComboBox::showPopup();
}

bool TSizeComboBox::Accept(int twips) {
    const TTextId refusal = RefusalOf(CheckTwipSize(twips));
    if (refusal.item == 0) return true;
    // The refusal is captured by value because the message is shown after this call has returned.
    QTimer::singleShot(0, this, [refusal] { ShowRefusal(refusal); });
    return false;
}

void TSizeComboBox::Commit() {
    const int twips = GetTwipSize();
    // A size below 1 is not sent either, even when it brings no refusal message.
    if (!Accept(twips) || twips < 1) return;
    TFormatNotify notify;
    notify.sizeValid = true;
    // The owner deals in points and the box in twips, 20 to a point: 240 twips go out as 12, and
    // Resynchronise multiplies by 20 on the way back.
    notify.size = twips / 20;
    if (TFormatBarOwner* owner = Owner()) owner->ApplyFormat(notify);
}

// --- the bar -------------------------------------------------------------------------

TFormatBar::TFormatBar(TMenuManager& menus, TFormatBox::TOwnerSource owner, QWidget* parent)
    : QToolBar(parent), menus_(menus), owner_(std::move(owner)) {
    // The font box must exist first, as the size box keeps a reference to it. Both are children of
    // the bar, which deletes them.
    fontBox_ = new TFontComboBox(this, owner_);
    sizeBox_ = new TSizeComboBox(this, owner_, *fontBox_);
    const int average = fontMetrics().averageCharWidth();
    fontBox_->setFixedWidth(kFontBoxChars * average);
    sizeBox_->setFixedWidth(kSizeBoxChars * average);
    // Turns the list height into a number of rows: with a font 16 pixels high, 200 / 16 gives 12.
    // The inner max prevents a division by zero, the outer one keeps at least one row.
    const int rows = std::max(1, kListHeight / std::max(1, fontMetrics().height()));
    for (TFormatBox* box : {static_cast<TFormatBox*>(fontBox_), static_cast<TFormatBox*>(sizeBox_)}) {
        box->setMaxVisibleItems(rows);
        box->resync = [this] { Resynchronise(); };
        // The focus reason is Tab and not Popup, so the box being left passes the test in
        // focusOutEvent and commits its value.
        box->tabToNext = [this](TFormatBox& from) {
            (&from == fontBox_ ? static_cast<QWidget*>(sizeBox_) : fontBox_)->setFocus(Qt::TabFocusReason);
        };
    }
    // The boxes are enabled as their commands are, on the main frame's idle pass.
    fontBoxCommand_ = menus_.MakeAction(cmd::FontNameBox, {}, this);
    sizeBoxCommand_ = menus_.MakeAction(cmd::FontSizeBox, {}, this);
    connect(fontBoxCommand_, &QAction::changed, this, [this] { fontBox_->setEnabled(fontBoxCommand_->isEnabled()); });
    connect(sizeBoxCommand_, &QAction::changed, this, [this] { sizeBox_->setEnabled(sizeBoxCommand_->isEnabled()); });
    // Uses isHidden, the bar's own state, because isVisible is also false while a parent window is
    // hidden and would then give a wrong check mark.
    AddCommands({{cmd::ViewFormatBar, [this] { setVisible(isHidden()); },
                  [this](TCommandUI& ui) { ui.SetCheck(!isHidden()); }}});
}

// Defined here and not in the header, where IdleHook is only declared: unique_ptr needs the
// complete type to delete it.
TFormatBar::~TFormatBar() = default;

// The steps depend on each other: LoadBar brings the buttons and separators that PlaceBoxes
// replaces, and the idle hook comes last, so its first pass finds the boxes placed and the fonts
// listed. After a failure no hook is made and the bar does not refresh itself.
bool TFormatBar::Create(TBarList& bars) {
    int index = 0;
    if (!bars.AddBar(this, index)) return false;
    if (!bars.LoadBar(index, kToolBarResource)) return false;
    bars.EnableDocking(index, Qt::TopToolBarArea | Qt::BottomToolBarArea);
    bars.DockBar(index, Qt::TopToolBarArea);
    setIconSize(QSize(16, 16));
    PlaceBoxes();
    fontBox_->FillFontList();
    idle_ = std::make_unique<plat::qt::IdleHook>([this] { IdleUpdate(); }, this);
    return true;
}

void TFormatBar::PlaceBoxes() {
    // A copy of the action list, so places 0 and 2 still mean the original separators after the
    // first box has gone in. Each box is inserted before its separator is removed, because the
    // separator marks the spot.
    const QList<QAction*> items = actions();
    // Any other layout of the tool bar resource leaves both boxes out of the bar's actions.
    if (items.size() < 3 || !items[0]->isSeparator() || !items[2]->isSeparator()) return;
    insertWidget(items[0], fontBox_);
    removeAction(items[0]);
    insertWidget(items[2], sizeBox_);
    removeAction(items[2]);
}

QWidget* TFormatBar::Button(int command) const {
    // Null comes back for a command without an action here, and also for an action that has no
    // widget.
    for (QAction* action : actions())
        if (CommandOf(action) == command) return widgetForAction(action);
    return nullptr;
}

void TFormatBar::IdleUpdate() {
    if (!isVisible()) return;
    const QWidget* focus = QApplication::focusWidget();
    // The open list is tested separately because it is a popup of its own that can hold the focus
    // outside the box. Without these tests an idle pass would replace half-typed text with the
    // owner's format.
    for (const TFormatBox* box : {static_cast<TFormatBox*>(fontBox_), static_cast<TFormatBox*>(sizeBox_)})
        if (focus == box || box->isAncestorOf(focus) || box->view()->isVisible()) return;
    Resynchronise();
}

// Also serves as the boxes' resync on Escape, so unlike IdleUpdate it has to work while a box has
// the focus. A part the owner does not mark valid is shown as an empty box.
void TFormatBar::Resynchronise() {
    TFormatNotify notify;
    if (TFormatBarOwner* owner = owner_()) owner->FillFormat(notify);
    if (notify.faceValid && !notify.faceName.empty())
        fontBox_->MatchFont(QString::fromStdString(notify.faceName), notify.charSet);
    else
        fontBox_->Clear();
    // SetTwipSize also records the size as the last good one, so a refused entry in showPopup
    // falls back to the owner's size.
    if (notify.sizeValid)
        sizeBox_->SetTwipSize(notify.size * 20);
    else
        sizeBox_->Clear();
}

}  // namespace bw
