#pragma once
// What a model document's edits leave for a test to read: the name of each undo step
// with the count of steps dropped, and the notifications heard.
#include <string>
#include <vector>

#include "core/strings/StringLists.h"
#include "shell/document/ModelDocument.h"

namespace bw::test {

class StepLabels : public TModelSnapshots {
public:
    bool Take(const TModelDocument&, int list, int item) override {
        labels.push_back(GetStrMenuText(list, item));
        return true;
    }
    bool Restore(TModelDocument&) override { return true; }
    void Drop() override { ++dropped; }
    std::vector<std::string> labels;
    int dropped = 0;
};

class ChangeSpy : public TDocumentListener {
public:
    void DocumentChanged(const TDocumentChange& change) override {
        ++heard;
        last = change;
    }
    int heard = 0;
    TDocumentChange last;
};

}  // namespace bw::test
