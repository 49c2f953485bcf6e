#pragma once
// The print preview of a window: the pages of its job in the main window's client area,
// under the preview's own tool bar (Print, Next and Prev Page, one or two pages, Zoom In
// and Out, Titles, Colours and Close). Print closes the preview and runs the window's own
// Print.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "print/PreviewBar.h"

class QPrinter;
class QPrintPreviewWidget;
class QPushButton;

namespace bw {

// What the preview needs of the window it shows.
struct TPreviewRequest {
    QWidget* view = nullptr;                // the previewed window; the preview ends with it
    std::function<void(QPrinter&)> paint;   // draws every page of the job on the printer
    std::function<void()> print;            // the window's Print
    // Edits the page titles; true when they changed. None: Titles stays disabled.
    std::function<bool()> editTitles;
    // Chooses the print colours; true on OK. None: the window offers no colour choice.
    std::function<bool()> chooseColours;
    bool allowsTwoPages = false;
};

class TPreviewView : public QWidget {
    Q_OBJECT
public:
    // Takes the printer the pages are laid out for.
    TPreviewView(TPreviewRequest request, std::unique_ptr<QPrinter> printer, QWidget* host);
    ~TPreviewView() override;

    // The button of the bar with control id `id`.
    QPushButton* Button(int id) const;
    const TPreviewBarState& BarState() const { return state_; }
    QPrintPreviewWidget& Pages() const { return *pages_; }
    // A button of the bar was pressed.
    void OnButton(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildBar();
    void ApplyZoom();
    void Redraw();
    void RefreshBar();
    void ClosePreview();

    TPreviewRequest request_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* pages_ = nullptr;
    QWidget* bar_ = nullptr;
    TPreviewBarState state_;
    bool commandUsed_ = false;
    QPointer<QWidget> view_;
};

// Shows the preview of a window over the client area of the main window that holds it
// (over the window itself when there is none). When the printer cannot be used the
// message "Command failed." shows and nothing else happens; the answer is the preview
// shown, or null.
TPreviewView* ShowPrintPreview(TPreviewRequest request, std::unique_ptr<QPrinter> printer);
// The preview showing now, if any.
TPreviewView* ActivePrintPreview();

}  // namespace bw
