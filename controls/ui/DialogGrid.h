#pragma once
// A table used as a control inside a dialog: Tab and Shift+Tab leave it for the next
// or previous control, Enter and Escape go to the dialog (its default button, its
// Cancel), and it takes the first cell as current when it gets the focus without one.
#include <QTableView>

namespace bw::ui {

class TDialogGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDialogGrid(QWidget* parent = nullptr) : QTableView(parent) {}

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace bw::ui
