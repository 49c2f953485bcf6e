/*
 * Keeps a tab strip and a stack of sheet views in step: AddTab appends to both, so one index
 * serves for either, and a change of tab brings the matching view to the front through TabChanged.
 * Numbers passed in and out count from 1, while Qt's indexes count from 0. A number outside the
 * tabs yields null, a default value or no action rather than an error.
 */
#include "tables/ui/MultiSheetView.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "print/PrintTitles.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "print/ui/PageTitles.h"

namespace bw {

TMultiSheetView::TMultiSheetView(int kind, TSheetViewMaker makeSheetView, QWidget* parent)
    : QWidget(parent), kind_(kind), makeSheetView_(std::move(makeSheetView)), tabs_(new QTabBar(this)),
      stack_(new QStackedWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(stack_, 1);
    layout->addWidget(tabs_);
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    setFocusProxy(stack_);
    // Connected before the first tab is added: QTabBar makes its first tab current by itself and
    // signals it, so TabChanged(0) already runs inside AddTab and activates the first view.
    connect(tabs_, &QTabBar::currentChanged, this, &TMultiSheetView::TabChanged);
    if (TTabGridLeaf* first = makeSheetView_ ? makeSheetView_() : nullptr) {
        AddTab(first, GetStrMenuText(texts::SheetTabs::FirstTab));
        first->SetSheetNumber(1);
    }
}

int TMultiSheetView::AddTab(TTabGridLeaf* view, const std::string& title) {
    view->SetHost(this);
    // The view goes on the stack before its tab exists, because adding the first tab calls
    // TabChanged at once, which drops an index the stack does not reach.
    stack_->addWidget(view);
    tabs_->addTab(QString::fromStdString(title));
    return tabs_->count();
}

TTabGridLeaf* TMultiSheetView::SheetView(int n) const {
    if (n < 1 || n > stack_->count()) return nullptr;
    // The cast holds because AddTab alone fills the stack, and it takes nothing but TTabGridLeaf.
    return static_cast<TTabGridLeaf*>(stack_->widget(n - 1));
}

int TMultiSheetView::CurrentTab() const { return tabs_->currentIndex() + 1; }

void TMultiSheetView::ShowSheet(int n) {
    if (n >= 1 && n <= tabs_->count()) tabs_->setCurrentIndex(n - 1);
}

void TMultiSheetView::TabChanged(int index) {
    // QTabBar signals -1 when no tab is left.
    if (index < 0 || index >= stack_->count()) return;
    stack_->setCurrentIndex(index);
    TTabGridLeaf* view = CurrentView();
    if (view && isVisible()) view->setFocus();
    if (view) view->ActivateSheet();
    Q_EMIT SheetShown(index + 1);
}

std::string TMultiSheetView::WindowTitle() const { return SheetWindowTitle(frameTitle_ ? frameTitle_() : ""); }

bool TMultiSheetView::RunSheetCommand(int command) {
    const TTabGridLeaf* view = CurrentView();
    return view && view->Commands().Execute(command);
}

bool TMultiSheetView::UpdateSheetCommand(int command, TCommandUI& ui) const {
    const TTabGridLeaf* view = CurrentView();
    return view && view->Commands().Update(command, ui);
}

void TMultiSheetView::RepaintSheets() {
    tabs_->update();
    if (TTabGridLeaf* view = CurrentView()) {
        view->GridWidget().viewport()->update();
        view->update();
    }
}

void TMultiSheetView::StorePendingEdit() {
    if (TTabGridLeaf* view = CurrentView(); view && view->GridWidget().IsEditing()) view->GridWidget().CommitEdit();
}

int TMultiSheetView::SheetCount() const { return tabs_->count(); }

std::string TMultiSheetView::SheetTitle(int n) const {
    return n >= 1 && n <= tabs_->count() ? tabs_->tabText(n - 1).toStdString() : std::string();
}

TGridCore* TMultiSheetView::SheetGrid(int n) const {
    TTabGridLeaf* view = SheetView(n);
    return view ? &view->Grid() : nullptr;
}

// The number stored in the view, which need not equal its tab's position; 0 without a view.
int TMultiSheetView::CurrentSheet() const {
    const TTabGridLeaf* view = CurrentView();
    return view ? view->SheetNumber() : 0;
}

TFontSpec TMultiSheetView::SheetFont(int n) const {
    const TTabGridLeaf* view = SheetView(n);
    return view ? view->GridFont() : TFontSpec();
}

void TMultiSheetView::SetSheetFont(int n, const TFontSpec& font) {
    if (TTabGridLeaf* view = SheetView(n)) view->SetGridFont(font);
}

QRect TMultiSheetView::DrawPageTitles(QPainter& painter, const QRect& page, int pageNumber, int pageCount) {
    TPageTitleSource source;
    source.pageCount = pageCount;
    source.frameText = WindowTitle();
    return PrintPageTitles(painter, page, pageNumber, source);
}

QMenu* TMultiSheetView::MakeGridMenu(const TGridContextMenu& choice, QWidget* parent) {
    return menuMaker_ ? menuMaker_(choice, parent) : nullptr;
}

// Reuse only retitles tab 1, so the view there keeps its grid and its sheet number until
// SetSheetNumber changes it. Otherwise the answer is the new tab's position, 4 when three tabs
// were open, or 0 when no view could be made.
int TMultiSheetView::OpenSheetTab(const std::string& title, bool reuseFirst) {
    if (reuseFirst && SheetCount() >= 1) {
        tabs_->setTabText(0, QString::fromStdString(title));
        return 1;
    }
    TTabGridLeaf* view = makeSheetView_ ? makeSheetView_() : nullptr;
    return view ? AddTab(view, title) : 0;
}

void TMultiSheetView::SetSheetNumber(int tab, int number) {
    if (TTabGridLeaf* view = SheetView(tab)) view->SetSheetNumber(number);
}

}  // namespace bw
