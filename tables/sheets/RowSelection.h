#pragma once
// The hand-over of a sheet's whole-row selection to the model's selection under the
// window's kind: joints from the joint rows, members (with their end joints) from the
// member rows. Only objects drawn normally in the Frame window are marked.
#include "views/ViewPoints.h"

namespace bw {

class TFrameModel;
class TGridCore;

// The Data window's sheets whose rows hand their selection over.
enum TDataSelectionSheet : int { kJointsSheet = 1, kMemberGeometrySheet = 2, kMemberPropertiesSheet = 3 };

// Empties set `kind` when it holds a joint or a member; true when it did.
bool ClearWindowSelection(TFrameModel& model, int kind);
// The grid's one selected range is a range of whole rows.
bool HasRowSelection(const TGridCore& grid);
// Each selected row's table row is a joint number; the number of joints marked.
int SelectJointsFromRows(TFrameModel& model, const TClipping& clipping, const TGridCore& grid, int kind);
// Each selected row's first cell holds a member number (a member may have several rows);
// the number of rows that marked a member.
int SelectMembersFromRows(TFrameModel& model, const TClipping& clipping, const TGridCore& grid, int kind);
// The Data window's rule for its sheet `sheet`: the set is emptied, then whole rows of
// the joint and member sheets are marked. True when the set changed.
bool HandOverDataSheetSelection(TFrameModel& model, const TClipping& clipping, const TGridCore& grid, int sheet,
                                int kind);

// The Result window's sheets whose rows hand their selection over.
enum TResultSelectionSheet : int {
    kJointDisplacementsSheet = 1,
    kJointReactionsSheet = 2,
    kMemberEndActionsSheet = 3,
    kMemberEndStressesSheet = 4
};
// The Result window's rule: joints from the displacement and reaction rows, members from
// the end action and stress rows. True when the set changed.
bool HandOverResultSheetSelection(TFrameModel& model, const TClipping& clipping, const TGridCore& grid, int sheet,
                                  int kind);

}  // namespace bw
