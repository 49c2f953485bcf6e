#pragma once
// What a person would find wrong in a dialog built from its template: controls on
// top of each other, a label not level with its field, cut texts, OK and Cancel
// not side by side at the bottom.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "controls/ui/DialogPanel.h"

namespace bw::test {

inline QRect InWindow(QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

inline void CheckLayout(ui::TDialogPanel& panel, const TDialog& dialog, bool buttonsAtBottom = true) {
    std::vector<std::pair<int, QWidget*>> shown;
    for (const TControlState& c : dialog.Controls()) {
        QWidget* w = panel.Control(c.id);
        if (w && w->isVisible()) shown.emplace_back(c.id, w);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        QWidget* a = shown[i].second;
        // Texts fit their controls.
        if (qobject_cast<QAbstractButton*>(a) || qobject_cast<QLabel*>(a)) {
            EXPECT_GE(a->width(), a->minimumSizeHint().width()) << "control " << shown[i].first << " is cut";
        }
        for (size_t j = i + 1; j < shown.size(); ++j) {
            QWidget* b = shown[j].second;
            if (qobject_cast<QGroupBox*>(a) || qobject_cast<QGroupBox*>(b)) continue;
            EXPECT_FALSE(InWindow(a).intersects(InWindow(b)))
                << "controls " << shown[i].first << " and " << shown[j].first << " overlap";
        }
    }
    // A label and the field right of it stand level.
    for (const TControlState& c : dialog.Controls()) {
        if (c.kind != TControlKind::Static || !c.source || c.source->row < 0) continue;
        QWidget* label = panel.Control(c.id);
        if (!label || !label->isVisible()) continue;
        for (const TControlState& f : dialog.Controls()) {
            if (!f.source || f.source->row != c.source->row || f.source->column != c.source->column + 1 ||
                f.source->inGroup != c.source->inGroup)
                continue;
            QWidget* field = panel.Control(f.id);
            if (!field || !field->isVisible() || f.source->rowSpan != 1) continue;
            EXPECT_LE(std::abs(InWindow(label).center().y() - InWindow(field).center().y()), 3)
                << "label " << c.id << " is not level with " << f.id;
        }
    }
    QWidget* ok = panel.Control(kIdOk);
    QWidget* cancel = panel.Control(kIdCancel);
    if (buttonsAtBottom && ok && cancel && ok->isVisible() && cancel->isVisible()) {
        EXPECT_LT(InWindow(ok).right(), InWindow(cancel).left() + 1) << "OK is not left of Cancel";
        EXPECT_EQ(InWindow(ok).top(), InWindow(cancel).top());
    }
    if (buttonsAtBottom)
        for (QWidget* button : {ok, cancel}) {
            if (!button || !button->isVisible()) continue;
            for (auto& [id, w] : shown) {
                if (w == ok || w == cancel) continue;
                EXPECT_LE(InWindow(w).bottom(), InWindow(button).top()) << "control " << id << " below the buttons";
            }
        }
}

}  // namespace bw::test
