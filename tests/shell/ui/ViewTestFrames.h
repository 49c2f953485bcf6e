#pragma once
// What the view tests share: the portal they draw, and a view shown in its own child frame
// as the shell shows it.
#include <memory>

#include <QApplication>
#include <gtest/gtest.h>

#include "model/records/FrameModel.h"
#include "shell/ui/ChildFrame.h"
#include "shell/ui/View.h"

namespace bw::test {

// Two 5 m columns and a 12 m beam: joints 1 to 4, members 1 to 3 from base to base.
inline void AddViewTestPortal(TFrameModel& model) {
    for (const TPoint3D& p : {TPoint3D{0, 0, 0}, {0, 5, 0}, {12, 5, 0}, {12, 0, 0}}) EXPECT_TRUE(model.AddJoint(p));
    for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}}) EXPECT_TRUE(model.AddMember(a, b));
}

// The frame owns the view; the view is in the application's view list once shown.
inline std::unique_ptr<TChildFrame> ShowInChildFrame(gmTView* view, const char* title, TMenuManager& menus,
                                                     int width, int height) {
    auto frame = std::make_unique<TChildFrame>(view, title, menus);
    frame->resize(width, height);
    frame->show();
    QApplication::processEvents();
    view->RegisterInViewList();
    QApplication::processEvents();
    return frame;
}

}  // namespace bw::test
