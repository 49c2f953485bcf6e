// What the model windows, tables and dialogs ask of the joint list: joint texts
// and labels, and the joints of a selection set.
#include <string>

#include "core/strings/BitSet.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "model/records/FrameModel.h"
#include "model/records/ModelSelection.h"
#include "resources/StringIds.h"

namespace bw {

std::string TJointList::JointText(int j, bool withLabel) const {
    std::string text = std::to_string(j);
    const std::string& label = At(j).Label;
    if (withLabel && !label.empty()) text += " (" + label + ")";
    return text;
}

int TJointList::SetJointNumbers(int s, TIntList& numbers) const {
    const int n = s >= 1 && s <= kCountedSets ? SetCounts[s - 1] : 0;
    if (n <= 0 || !numbers.SetSize(n)) return 0;
    int found = 0;
    for (int j = 1; j <= Count() && found < n; ++j)
        if (TModelSelection::InSet(At(j).SetBits, s)) numbers.At(++found) = j;
    numbers.SetSize(found);
    return found > 0 ? 1 : 0;
}

int TJointList::SetJointBits(int s, TBitSet& bits) const {
    if (!bits.SetSize(Count())) return 0;
    for (int j = 1; j <= Count(); ++j) bits.Set(j, TModelSelection::InSet(At(j).SetBits, s));
    return 1;
}

int CheckTextLength(const std::string& text, int n) {
    if (CharCount(text) <= n) return 1;
    ShowErrorText(0, FormatStrMenuText(texts::Labels::LabelTooLong, std::to_string(n)));
    return 0;
}

int CheckLabelLength(TJointList& joints, int j, const std::string& label, bool report) {
    if (CharCount(label) > kLabelLength) {
        if (report) CheckTextLength(label, kLabelLength);
        return 0;
    }
    joints.At(j).Label = label;
    return 1;
}

}  // namespace bw
