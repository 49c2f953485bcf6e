#pragma once
// The colour menu under the format bar's Color button: sixteen colours and "Automatic",
// each item drawn as a swatch of its colour beside its name.
#include <QColor>
#include <QMenu>

#include "report/FormatBarRules.h"

namespace bw {

class TMenuManager;

class TColorMenu : public QMenu {
    Q_OBJECT
public:
    // The items' commands go along the main frame's route, as the menus' do.
    TColorMenu(TMenuManager& menus, QWidget* parent = nullptr);

    // The colour of a colour command; "Automatic" gives the window-text colour.
    static QColor GetMenuColor(int command);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace bw
