#pragma once
// One undo snapshot: a copy of everything an edit can change in the frame model (its
// records with their selection bits and per-set counts, the named sets, the design entry
// map, the load and time-history cases and the design data), the current load case, and
// the name of the edit, and the model's own group of sections when a library is given
// (its members name those sections by number). Construction steps, results and the rest
// of the libraries are no part of it; values kept outside the model ride along as the
// undo stack hands them over.
#include <optional>
#include <string>
#include <vector>

#include "mechanics/results/ResultKey.h"
#include "model/records/FrameModel.h"
#include "resources/TextId.h"
#include "sections/SectionLibrary.h"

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
    // With `sections`, its model's own group is kept too.
    int TakeFromModel(const TFrameModel& model, const ResultKey& key, int list, int item,
                      const TSectionLibrary* sections = nullptr);
    int TakeFromModel(const TFrameModel& model, const ResultKey& key, TTextId step,
                      const TSectionLibrary* sections = nullptr) {
        return TakeFromModel(model, key, step.list, step.item, sections);
    }
    // Puts the snapshot back. The restored parts are built aside and taken only when
    // all of them could be copied, so a failure (non-zero, the marks) leaves the model
    // and the key exactly as they were. A kept own group replaces the library's.
    int PutIntoModel(TFrameModel& model, ResultKey& key, TSectionLibrary* sections = nullptr) const;
    // Section s of library group g went: the members follow, as the model's did.
    void SectionDeleted(int g, int s) { model_.SectionDeleted(g, s); }
    // Empties the model and the description; the key stays.
    void Clear();

    const std::string& Description() const { return description_; }
    const ResultKey& Key() const { return key_; }
    const TFrameModel& Model() const { return model_; }
    const std::vector<double>& SideValues() const { return sideValues_; }
    void SetSideValues(std::vector<double> values) { sideValues_ = std::move(values); }

private:
    ResultKey key_{0, 0, 1};
    TFrameModel model_;
    std::optional<TSectionGroup> ownSections_;
    std::string description_;
    std::vector<double> sideValues_;
};

}  // namespace bw
