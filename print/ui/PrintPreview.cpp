/*
 * Lays a widget over the main window's client area that shows a job's pages and a button bar.
 * ShowPrintPreview checks the printer, closes any earlier preview and creates the new one; the
 * page widget then calls the request's paint function whenever it needs the pages. Button presses
 * go through OnButton, which changes state_, and ApplyZoom and RefreshBar bring the page widget
 * and the buttons into line with it. The widget deletes itself after closing, so outside pointers
 * to it must not be kept.
 */
#include "print/ui/PrintPreview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Messages.h"
#include "core/strings/StringLists.h"
#include "resources/StringIds.h"
#include "resources/dialogs/DialogData.h"
#include "resources/dialogs/DialogIds.h"

namespace bw {

namespace {

namespace Bar = dlg::PreviewBar;
// The dynamic property that ties a button to its control id; Button and RefreshBar look buttons up
// by it.
constexpr char kIdProperty[] = "controlId";
// The closer looks of Zoom In, as a share of the page's printed size.
constexpr double kZoomFactors[] = {0.0, 1.0, 2.0};

// Becomes null by itself when the preview is deleted.
QPointer<TPreviewView> activePreview;

// The client area of the main window that holds `view`: the preview covers it.
QWidget* PreviewHost(QWidget* view) {
    // With no view there is no host either, and the preview opens as a window of its own.
    QWidget* top = view ? view->window() : nullptr;
    if (auto* main = qobject_cast<QMainWindow*>(top))
        if (main->centralWidget()) return main->centralWidget();
    return top;
}

}  // namespace

// view_ is read from request_, not from the parameter, which has been moved from by then; this
// needs request_ to be declared before view_ in the class.
TPreviewView::TPreviewView(TPreviewRequest request, std::unique_ptr<QPrinter> printer, QWidget* host)
    : QWidget(host), request_(std::move(request)), printer_(std::move(printer)), view_(request_.view) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildBar();
    layout->addWidget(bar_);
    pages_ = new QPrintPreviewWidget(printer_.get(), this);
    layout->addWidget(pages_, 1);
    // Connected before the first updatePreview below, which needs it to get any pages.
    connect(pages_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        if (request_.paint) request_.paint(*target);
    });
    connect(pages_, &QPrintPreviewWidget::previewChanged, this, [this] { RefreshBar(); });
    state_.targetAllowsTwoPages = request_.allowsTwoPages;
    state_.targetOffersColours = static_cast<bool>(request_.chooseColours);
    state_.titlesEditable = static_cast<bool>(request_.editTitles);
    // The request's functions belong to the previewed window, so the preview must not outlast it.
    if (view_) connect(view_.data(), &QObject::destroyed, this, [this] { close(); });
    if (host) {
        // The host's layout does not manage this widget, so its size is set here and followed in
        // eventFilter.
        host->installEventFilter(this);
        setGeometry(host->rect());
    }
    pages_->setViewMode(QPrintPreviewWidget::SinglePageView);
    ApplyZoom();
    pages_->updatePreview();
    RefreshBar();
}

TPreviewView::~TPreviewView() {
    // Without Titles, Colours or Print the window the user came from takes the keys again.
    if (!commandUsed_ && view_) view_->setFocus();
}

void TPreviewView::BuildBar() {
    bar_ = new QWidget(this);
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(2, 2, 2, 2);
    const res::DialogTemplate* bar = res::FindDialogTemplate(Bar::kTemplate);
    // If the template is not found the loop does not run and the bar stays without buttons.
    for (int i = 0; bar && i < bar->count; ++i) {
        const res::DialogControl& control = bar->controls[i];
        auto* button = new QPushButton(QString::fromUtf8(control.text), bar_);
        button->setProperty(kIdProperty, control.id);
        // Reachable with Tab, but a mouse click does not take the focus.
        button->setFocusPolicy(Qt::TabFocus);
        const int id = control.id;
        connect(button, &QPushButton::clicked, this, [this, id] { OnButton(id); });
        row->addWidget(button);
    }
    row->addStretch(1);
}

QPushButton* TPreviewView::Button(int id) const {
    for (QPushButton* button : bar_->findChildren<QPushButton*>())
        if (button->property(kIdProperty).toInt() == id) return button;
    return nullptr;
}

void TPreviewView::ApplyZoom() {
    // Step 0 fits whole pages, one or two side by side, so the first entry of kZoomFactors is not
    // used. The closer steps index that table and show one page.
    if (state_.zoom == 0) {
        pages_->setViewMode(state_.zoomOutPages == 2 ? QPrintPreviewWidget::FacingPagesView
                                                     : QPrintPreviewWidget::SinglePageView);
        pages_->fitInView();
    } else {
        pages_->setViewMode(QPrintPreviewWidget::SinglePageView);
        pages_->setZoomFactor(kZoomFactors[state_.zoom]);
    }
    pages_->setCurrentPage(state_.currentPage);
}

void TPreviewView::Redraw() {
    pages_->updatePreview();
    RefreshBar();
}

void TPreviewView::RefreshBar() {
    // The floor of 1 keeps the clamp below valid, since std::clamp needs its lower bound not above
    // the upper. If a repaint leaves 3 pages while page 7 was current, page 3 becomes current.
    state_.pageCount = std::max(1, pages_->pageCount());
    state_.currentPage = std::clamp(state_.currentPage, 1, state_.pageCount);
    for (QPushButton* button : bar_->findChildren<QPushButton*>()) {
        const int id = button->property(kIdProperty).toInt();
        button->setEnabled(PreviewButtonEnabled(state_, id));
        if (id == Bar::Pages) button->setText(QString::fromStdString(PagesButtonText(state_)));
    }
}

void TPreviewView::OnButton(int id) {
    // OnButton is public, so a call can arrive without a click on an enabled button. Titles and
    // Colours below call their functions without testing them, so this check has to refuse them
    // when the request has none.
    if (!PreviewButtonEnabled(state_, id)) return;
    switch (id) {
        case Bar::Print: {
            commandUsed_ = true;
            // Copied out first, because closing schedules this object for deletion and the print
            // job may run long. If the view is gone, nothing is printed.
            const std::function<void()> print = view_ ? request_.print : nullptr;
            ClosePreview();
            if (print) print();
            return;
        }
        case Bar::Close: ClosePreview(); return;
        // With two pages fitted in view a step moves by two: page 3 goes to 5. In a document of 6
        // pages, 5 goes to 7 and the clamp after the switch brings it back to 6.
        case Bar::NextPage: state_.currentPage += state_.zoom == 0 ? state_.zoomOutPages : 1; break;
        case Bar::PrevPage: state_.currentPage -= state_.zoom == 0 ? state_.zoomOutPages : 1; break;
        case Bar::Pages: state_.zoomOutPages = state_.zoomOutPages == 1 ? 2 : 1; break;
        case Bar::ZoomIn: ++state_.zoom; break;
        case Bar::ZoomOut: --state_.zoom; break;
        case Bar::Titles:
            // Set even if the dialog is cancelled, so the destructor leaves the focus alone.
            commandUsed_ = true;
            if (request_.editTitles()) Redraw();
            return;
        case Bar::Colours:
            commandUsed_ = true;
            if (request_.chooseColours()) Redraw();
            return;
        default: return;
    }
    state_.currentPage = std::clamp(state_.currentPage, 1, state_.pageCount);
    ApplyZoom();
    RefreshBar();
}

void TPreviewView::ClosePreview() {
    // Deletion waits for the event loop, so the preview is taken off the screen first.
    hide();
    close();
}

bool TPreviewView::eventFilter(QObject* watched, QEvent* event) {
    // The event is still passed on, so the host handles its own resize as usual.
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

TPreviewView* ShowPrintPreview(TPreviewRequest request, std::unique_ptr<QPrinter> printer) {
    if (!printer || !printer->isValid()) {
        MessageById(texts::PreviewTexts::CommandFailed, MB_OK, 0);
        return nullptr;
    }
    // A single preview exists at a time for the user; the old one goes before the new one covers
    // the host.
    if (activePreview) activePreview->close();
    QWidget* host = PreviewHost(request.view);
    auto* preview = new TPreviewView(std::move(request), std::move(printer), host);
    if (!host) preview->setWindowFlag(Qt::Window);
    preview->show();
    preview->raise();
    preview->setFocus();
    activePreview = preview;
    return preview;
}

TPreviewView* ActivePrintPreview() { return activePreview.data(); }

}  // namespace bw
