#pragma once
// The Qt widgets of one dialog, built from its template with automatic layout:
// controls placed in grid cells (group boxes hold grids of their own), unplaced
// controls below, unplaced push buttons in a row at the bottom right. The panel is
// the dialog's view: it shows the control states and reports what the user does.
#include <QDialog>
#include <QHash>
#include <QWidget>
#include <functional>

#include "controls/Dialog.h"

class QGridLayout;

namespace bw::ui {

class TDialogPanel : public QWidget, public TDialogView {
    Q_OBJECT
public:
    TDialogPanel(TDialog& dialog, QWidget* parent = nullptr);
    ~TDialogPanel() override;

    TDialog* Dialog() const { return dialog_; }
    QWidget* Control(int id) const { return widgets_.value(id, nullptr); }
    // Shows every control state again.
    void RefreshAll();
    // Gives the focus asked for before the window was shown.
    void ApplyFocus();

    // TDialogView
    void ControlChanged(int id) override;
    void Repaint(int id) override;
    void UpdateControl(int id) override;
    void ControlAttached(int id) override;
    void ControlAdded(int id) override;
    void TitleChanged() override;
    void FocusControl(int id, bool selectAll) override;
    bool GetControlRect(int id, TIntRect& rect) override;
    void SetControlRect(int id, const TIntRect& rect) override;
    TIntPoint ClientOrigin() override;
    int ControlClientWidth(int id) override;
    void CentreOver(const TIntRect& screenRect) override;
    void Closed() override;

    // Called after each thing the user did (the dialog may have ended).
    std::function<void()> afterUserAction;
    std::function<void()> titleChanged;

private:
    void Build();
    QWidget* MakeControl(const TControlState& c, QWidget* parent);
    // An own control's window, or a picture button's.
    QWidget* MakeOwnDrawn(const TControlState& c, QWidget* parent);
    // The object that took the control over, when it is one that draws itself.
    TControlWindow* Taker(int id) const;
    void Show(const TControlState& c, QWidget* w);
    void Acted();

    TDialog* dialog_;
    QHash<int, QWidget*> widgets_;
    bool pushing_ = false;
    int focusId_ = 0;
    bool focusSelectAll_ = false;
};

// A dialog window around a panel. Escape and the close box ask the dialog to cancel;
// the window stays while the dialog does not end.
class TDialogWindow : public QDialog {
    Q_OBJECT
public:
    TDialogWindow(TDialog& dialog, QWidget* parent);
    TDialogPanel* Panel() const { return panel_; }
    void reject() override;
    void accept() override;
    // Places the window over the middle of the window it belongs to.
    void CentreOver(QWidget* owner);
    // Places the window over the middle of the screen rectangle.
    void CentreOver(const QRect& area);
    // A window without a caption: no title bar, a thin frame of its own.
    void SetCaptionless();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool framed_ = false;
    TDialogPanel* panel_;
};

// QLabel mnemonics: "&&" is an ampersand, a single "&" marks the shortcut letter.
QString WithoutMnemonic(const QString& text);

}  // namespace bw::ui
