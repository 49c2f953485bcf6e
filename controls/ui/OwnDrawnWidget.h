#pragma once
// The window of an own-drawn control (a picture button, a preview, a colour box): it
// lends the control its drawing context and hands it its paints, presses, keys, focus
// and cursor questions. The control is looked up each time, so a control that went is
// never called.
#include <functional>

#include "controls/OwnDrawnControl.h"
#include "graphics/ui/DrawWidget.h"

namespace bw::ui {

class TOwnDrawnWidget : public TDrawWidget {
    Q_OBJECT
public:
    TOwnDrawnWidget(std::function<TOwnDrawnControl*()> control, QWidget* parent = nullptr);
    ~TOwnDrawnWidget() override;

    QSize sizeHint() const override;
    // After each press and key the control handled (the dialog may have ended).
    std::function<void()> afterUserAction;

protected:
    void DrawSurface() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The control, given this window's drawing context; none when it went.
    TOwnDrawnControl* Control();
    bool Press(QMouseEvent* event, bool doubleClick);

    std::function<TOwnDrawnControl*()> find_;
};

}  // namespace bw::ui
