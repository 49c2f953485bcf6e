#pragma once
// The model view's selection: the gestures that select with the window's tool, the
// picks under a point, the highlights of the window's set, the Select commands and the
// tool commands, and the tests of what the window has selected.
#include <functional>
#include <vector>

#include "document/CommandRouting.h"
#include "document/ModelDocument.h"
#include "views/Picking.h"
#include "views/SelectCommands.h"
#include "views/Selection.h"
#include "views/ViewStateProjection.h"

namespace bw {

class TWindowState;

class BWThreeDView;

// A model view as picking and selection see it, over its current projection.
struct TModelViewWindow {
    explicit TModelViewWindow(const BWThreeDView& owner);
    TModelViewWindow(const TModelViewWindow&) = delete;
    TModelViewWindow& operator=(const TModelViewWindow&) = delete;
    TViewStateProjection projection;
    TSelectionView view;
};

class TModelViewSelection {
public:
    TModelViewSelection(BWThreeDView& view, TModelDocument& document, TWindowState& windows);

    // Selects what lies under the point; with `track` the press may drag a rectangle or
    // a line that selects what it catches. One undo step.
    void SelectAt(int x, int y, int keyFlags, int track);
    // What lies under a client point, from the points of the window's current projection.
    bool PickItem(int x, int y, TPickResult& result, int tolerance, int designMode);
    // The highlights of the marks of this window's set the document told of.
    void ShowMarks(const std::vector<TDocumentChange::TMark>& marks);
    // The window's highlights, on the screen only.
    void DrawHighlights(TDrawTarget& target);
    // The Frame, Load and Plot windows keep only what each shows selected; with redraw
    // the three are drawn again.
    void Recount(bool redraw);

    // The Select commands and the selection tool commands.
    TCommandTable Table();
    // The Select commands that ask through a dialog; without it they stay disabled.
    void SetSelectByDialog(TSelectByDialog select) { selectByDialog_ = std::move(select); }
    // Which of the rules needing a dialog the installed one offers; none: all of them.
    void SetRulesOffered(std::function<bool(int rule)> offered) { offered_ = std::move(offered); }
    const TWindowSelection& Highlights() const { return highlights_; }

    // What is selected in this window.
    bool MembersSelected() const { return Count(document_.Model().Members.SetCounts) > 0; }
    bool SpringMembersSelected() const { return Count(document_.Model().SpringMembers.SetCounts) > 0; }
    bool JointsSelected() const { return Count(document_.Model().Joints.SetCounts) > 0; }
    bool AnythingSelected() const { return JointsSelected() || MembersSelected() || SpringMembersSelected(); }
    bool OneMemberSelected() const { return Count(document_.Model().Members.SetCounts) == 1; }
    bool OneSpringMemberSelected() const { return Count(document_.Model().SpringMembers.SetCounts) == 1; }
    bool OneJointSelected() const { return Count(document_.Model().Joints.SetCounts) == 1; }

private:
    int Count(const TSetCounts& counts) const;
    void RunRule(int rule);
    bool RuleEnabled(int rule) const;
    // The selection colours follow the windows' named colours.
    void TakeColours();

    BWThreeDView& view_;
    TModelDocument& document_;
    TWindowState& windows_;
    TWindowSelection highlights_;
    TSelectByDialog selectByDialog_;
    std::function<bool(int rule)> offered_;
};

}  // namespace bw
