#pragma once
// The Geometry menu's commands over the model document, on the frame window's
// selection: Move, Rotate, Duplicate and Extrude, the Add Member dialog, the Joint dialog
// and the two mouse edits (a drag of the selection, a member drawn between two points).
// Each is one undo step; a cancelled or refused command leaves model and history as
// they were. The Duplicate record lives here for as long as the program runs.
#include <cstdint>
#include <functional>

#include "dialogs/geometry/MouseEditing.h"
#include "model/merge/ModelMerge.h"
#include "document/CommandRouting.h"
#include "resources/TextId.h"

namespace bw {

class TDrawTarget;

class TModelDocument;

// After a geometry edit, inside its step: every result goes, the plot starts afresh, the
// extents follow the joints, and the windows hear of the geometry and `kinds`.
void RefreshAfterGeometryEdit(TModelDocument& document, uint32_t kinds);

class TGeometryCommands {
public:
    explicit TGeometryCommands(TModelDocument& document);

    // Move, Rotate, Extrude and Duplicate.
    TCommandTable Table();

    // Which joints the frame window draws, so which selected joints move; without it,
    // those the model's masking shows.
    void SetJointVisibility(std::function<bool(int)> visible) { visible_ = std::move(visible); }

    // Each true when the model changed.
    bool RunMoveCommand();
    bool RunRotateCommand();
    bool RunDuplicateCommand();
    bool RunExtrudeCommand();
    // The Add Member dialog, its ends taken from the selected joints.
    bool AddMemberByDialog();
    // The Joint dialog on joint j.
    // Joint j's dialog, centred over `over` when given.
    bool EditJoint(int j, const TDrawTarget* over = nullptr);
    // The frame window's drop of a drag (see DropMovingSet); its outcome.
    TDragOutcome DropDrag(const TFramePicks& picks, TMovingSet& moving, int picked, const TIntPoint& start,
                          const TIntPoint& end);
    // Members drawn with the mouse, all in one step: `trackLine` gives the next line from
    // a point (false when the user gave none or pressed Escape). Chained, each line
    // starts where the last member placed ended, until no line comes; `placed` hears of
    // each member added. True when some member was added.
    using TLineSource = std::function<bool(const TIntPoint& from, bool first, TIntPoint& to)>;
    bool AddMembersByMouse(const TFramePicks& picks, const TIntPoint& press, bool chained,
                           const TLineSource& trackLine, const std::function<void()>& placed = {});
    // One spring member drawn with the mouse from joint to joint, and one between the two
    // joints selected in the frame window; each one step, true when it was added.
    bool AddSpringMemberByMouse(const TFramePicks& picks, const TIntPoint& press, const TLineSource& trackLine);
    bool AddSpringMemberBetweenSelected();

    // Members may be added: no construction steps; otherwise the warning and false.
    bool MayAddMembers() const;
    const TDuplicateSettings& DuplicateSettings() const { return duplicate_; }

private:
    bool StepsExist() const;
    bool JointsOrMembersSelected() const;
    // Moves the selected visible joints to target(position), in the named step.
    bool MoveSelection(TTextId step, const std::function<TPoint3D(const TPoint3D&)>& target);
    // A spring member added by `add` in its own step; nothing changes when it adds none.
    bool AddSpringMemberStep(const std::function<bool(TFrameModel&)>& add);
    // An edit that appends members, in the named step: on success its new members become
    // the frame window's selection; a refusal (`refused` gives its message) changes nothing.
    bool AppendMembers(TTextId step, uint32_t kinds, const std::function<bool()>& append,
                       const std::function<void()>& refused);
    // After a geometry edit: every result goes, the plot starts afresh, the windows hear.
    void GeometryChanged(uint32_t kinds);

    TModelDocument& document_;
    std::function<bool(int)> visible_;
    TDuplicateSettings duplicate_;
};

}  // namespace bw
