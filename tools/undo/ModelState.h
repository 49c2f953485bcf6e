#pragma once
// One undo snapshot: a copy of everything an edit can change in the frame model (its
// records with their selection bits and per-set counts, the named sets, the design entry
// map, the load and time-history cases and the design data), the current load case, and
// the name of the edit. Construction steps, results and libraries are no part of it.
#include <string>

#include "mechanics/results/ResultKey.h"
#include "model/records/FrameModel.h"

namespace bw {

class TModelState {
public:
    // Key (0, 0, 1), an empty model and no description.
    TModelState() = default;
    // A deep copy; `failed` says whether memory ran out on the way.
    TModelState(const TModelState& other, int& failed);
    TModelState(const TModelState&) = delete;
    TModelState& operator=(const TModelState&) = delete;

    // The model and the key as they are now, named by string list `list`, item `item`;
    // 0 when the copy is complete, else the out-of-memory mark (8).
    int TakeFromModel(const TFrameModel& model, const ResultKey& key, int list, int item);
    // Puts the snapshot back. The restored parts are built aside and taken only when
    // all of them could be copied, so a failure (non-zero, the marks) leaves the model
    // and the key exactly as they were.
    int PutIntoModel(TFrameModel& model, ResultKey& key) const;
    // Empties the model and the description; the key stays.
    void Clear();

    const std::string& Description() const { return description_; }
    const ResultKey& Key() const { return key_; }
    const TFrameModel& Model() const { return model_; }

private:
    ResultKey key_{0, 0, 1};
    TFrameModel model_;
    std::string description_;
};

}  // namespace bw
