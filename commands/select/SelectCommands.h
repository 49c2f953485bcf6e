#pragma once
// The Select commands that ask the user first: by joint, member or design member
// number (the select-by-number dialog), by user group, and by joint, member or design
// member label. Each asks for its input, then (unless adding) empties the window's
// set and marks what the input names; Cancel leaves the set as it was.
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "views/SelectCommands.h"

namespace bw {

class TFrameModel;
class TSectionLibrary;

// The items of a number or label text, split at "," and ";", blanks trimmed, empty
// items dropped.
std::vector<std::string> SplitSelectItems(const std::string& text);

// The numbers a number text stands for: each item is an expression, or "a-b" for every
// whole number from a to b either way. Both ends of a range are checked before it is
// expanded, and the numbers checked are the ones marked. On the first item refused,
// `ok` is false and its message has been shown (the range message with ^0 the largest
// number, or the evaluator's own).
struct TNumberListResult {
    bool ok = true;
    std::vector<int> numbers;
};
TNumberListResult ReadNumberList(const std::string& text, int largest, const std::string& rangeMessage);

// The select-by-number dialog: the caption names the group box and the window; OK
// checks every item and stays open on the first it refuses.
class TSelectNumberDialog : public TDialog {
public:
    TSelectNumberDialog(std::string& text, int largest, std::string caption, std::string rangeMessage);
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(TDataExchange& dx) override;
    // The numbers OK accepted.
    const std::vector<int>& Numbers() const { return numbers_; }

private:
    std::string& text_;
    int largest_;
    std::string caption_, rangeMessage_;
    std::vector<int> numbers_;
};

// Runs the Select command of `rule` (one that needs input) on set s; false when the
// input was cancelled or the rule has no input here. The section and group rules mark
// only the members `shown` tells of (none given: every member).
// The section choice takes its sections from `sections` and is not offered without.
bool RunSelectByInput(TFrameModel& model, int rule, bool add, int s, const TSectionLibrary* sections = nullptr,
                      const TMemberShown& shown = {});
// The rules RunSelectByInput offers.
bool SelectRuleHasInput(int rule);

// Marks, for rule 9, 10 or 11, every joint, member or design member whose label matches
// one of the text's patterns.
void MarkByLabels(TFrameModel& model, int rule, const std::string& text, int s);

}  // namespace bw
