#pragma once
// Undo and redo by whole-model snapshots. Opening an edit's step saves the model as the
// pending snapshot; the pending snapshot becomes a history entry when the next step
// opens or when the user undoes. Undo and Redo put a history entry back. The history is
// bounded: 10 entries, 2 once a model of more than 1320 members has opened a step.
//
// The states: idle (nothing pending, not browsing), editing (a step pending), browsing
// (after Undo or Redo: the model shows entry cursor + 1, and the newest entry is the
// state the first Undo left), and editing after Undo (pending and browsing: the redo
// entries survive until the step is pushed, or for good when it is cancelled).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tools/undo/ModelState.h"

namespace bw {

// Values an edit changes that live outside the model (settings a code's checker keeps for
// the whole program): every state keeps them and puts them back with the model.
class TUndoSideValues {
public:
    virtual ~TUndoSideValues() = default;
    virtual std::vector<double> Take() const = 0;
    virtual void Put(const std::vector<double>& values) = 0;
};

class TModelUndoStack {
public:
    static constexpr int kStartLimit = 10;

    // Works on the model and the current load case it is given, for its whole life; with
    // `sections`, the library's group of the model's own sections goes with each state.
    // With `side`, its values go with each state too.
    TModelUndoStack(TFrameModel& model, ResultKey& currentKey, TSectionLibrary* sections = nullptr,
                    TUndoSideValues* side = nullptr)
        : model_(model), currentKey_(currentKey), sections_(sections), side_(side) {}
    TModelUndoStack(const TModelUndoStack&) = delete;
    TModelUndoStack& operator=(const TModelUndoStack&) = delete;

    // ---- the edit's step
    // Pushes a pending step into the history, then saves the model as the new pending
    // step named by (list, item). 0 when it is pending; non-zero (memory ran out) when
    // the edit goes on without a step.
    int BeginStep(int list, int item);
    int BeginStep(TTextId step) { return BeginStep(step.list, step.item); }
    // Drops the pending step; with `restore` its snapshot goes back into the model
    // first. 0 when nothing was pending, when not restoring, or when the model is back;
    // non-zero when the snapshot could not be put back (the model is left as it is).
    int CancelStep(bool restore);

    // ---- the commands
    bool CanUndo() const;
    bool CanRedo() const;
    // Each does nothing when its test fails; otherwise puts the state back (0 when the
    // model is back, non-zero when memory ran out and the model stayed as it was).
    int Undo();
    int Redo();
    // "&Undo (name)\tCtrl+Z" and "&Redo (name)\tCtrl+Y", without the name when there is
    // nothing to undo or redo.
    std::string UndoMenuText() const;
    std::string RedoMenuText() const;

    // Section s of library group g went: every state held follows it, as the model did.
    // (The model's own group goes back with each state instead.)
    void SectionDeleted(int g, int s);

    // New, Close and every file read: no history and nothing pending; the limit stays.
    void ClearAll();
    // Back to idle; the history stays.
    void Reset();

    // ---- what it holds
    int Count() const { return static_cast<int>(history_.size()); }
    int Cursor() const { return cursor_; }
    bool Pending() const { return pending_; }
    bool Browsing() const { return browsing_; }
    int Limit() const { return limit_; }
    // Entry n (1 = the oldest); callers keep 1 <= n <= Count().
    const TModelState& Entry(int n) const { return *history_[static_cast<std::size_t>(n - 1)]; }
    const std::string& Description(int n) const { return Entry(n).Description(); }
    const std::string& PendingDescription() const { return pendingState_.Description(); }

private:
    int SavePending(int list, int item);
    void PushPending();
    void DropNewest();
    // The limit for a model of the present member count, told against `old`: true when
    // it should change.
    bool ChooseLimit(int& v) const;
    void SetLimit(int n);
    int RestoreState(int n);
    int PutBack(const TModelState& state);

    TFrameModel& model_;
    ResultKey& currentKey_;
    TSectionLibrary* sections_;
    TUndoSideValues* side_;
    std::deque<std::unique_ptr<TModelState>> history_;
    TModelState pendingState_;
    int cursor_ = 0;
    bool pending_ = false;
    bool browsing_ = false;
    int limit_ = kStartLimit;
};

}  // namespace bw
