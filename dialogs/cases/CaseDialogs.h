#pragma once
// The dialogs of the static load cases: renaming a case ("Load Case"), naming a new one
// ("Static Load Case", optionally with copies of the current case's loads), a combined
// case's name and factors ("Combined Load Case") and the choice of cases to delete.
#include <functional>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "controls/SelectionDialogs.h"

namespace bw {

class TLoadCase;
class TLoadCaseList;
class TTimeHistoryCaseList;

// Load case names hold 1 to 31 characters; false after the message.
bool AcceptCaseName(const std::string& name);

class TLoadCaseDialog : public TDialog {
public:
    explicit TLoadCaseDialog(TLoadCase& loadCase);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    TLoadCase& case_;
};

class TStaticLoadCaseDialog : public TDialog {
public:
    // `duplicate` takes the box's state at OK; the box is offered only with `canDuplicate`.
    TStaticLoadCaseDialog(TLoadCase& loadCase, int& duplicate, bool canDuplicate);
    bool OnInitDialog() override;
    void OnOK() override;

private:
    TLoadCase& case_;
    int& duplicate_;
    bool canDuplicate_;
};

// The factors of a combined case k over the cases 1 .. k - 1, one row each: the case's
// name and its factor. Rows and columns count from 1.
class TFactorTable {
public:
    TFactorTable(const TLoadCaseList& cases, std::vector<double>& factors, bool& changed,
                 const TNumericsFormat& numbers)
        : cases_(cases), factors_(factors), changed_(changed), numbers_(numbers) {}
    int RowCount() const { return static_cast<int>(factors_.size()); }
    static constexpr int ColumnCount() { return 2; }
    static std::string Heading(int column);
    static bool IsEditable(int column) { return column == 2; }
    std::string CellText(int row, int column) const;
    // A factor that is no number is kept as NaN, refused at OK; false for a cell that
    // takes no entry.
    bool SetCellText(int row, int column, const std::string& text);

private:
    const TLoadCaseList& cases_;
    std::vector<double>& factors_;
    bool& changed_;
    const TNumericsFormat& numbers_;
};

class TCombinedLoadCaseDialog : public TDialog {
public:
    TCombinedLoadCaseDialog(TLoadCaseList& cases, int k, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnEditChange(int id) override;
    void OnOK() override;

    TFactorTable& Factors() { return table_; }
    // The factors changed from outside the grid (the window side listens).
    std::function<void()> factorsChanged;

private:
    TLoadCaseList& cases_;
    int k_;
    std::vector<double> factors_;
    bool nameChanged_ = false;
    bool factorsEdited_ = false;
    TFactorTable table_;
};

// The cases to delete: every static case, then (after an empty line) every time-history
// case. Refuses to delete every static case, and any static case while construction
// steps (`stepsExist`) name the cases by number.
class TDeleteCaseDialog : public TGeneralSelectionDialog {
public:
    TDeleteCaseDialog(const TLoadCaseList& statics, const TTimeHistoryCaseList& timeHistories, bool stepsExist);
    bool OnInitDialog() override;
    void FillList() override;
    int GetListId() override;
    void OnOK() override;

    // The choice at OK: static and time-history case numbers, each ascending.
    const std::vector<int>& StaticCases() const { return staticChosen_; }
    const std::vector<int>& TimeHistoryCases() const { return timeHistoryChosen_; }

private:
    const TLoadCaseList& statics_;
    const TTimeHistoryCaseList& timeHistories_;
    bool stepsExist_;
    int staticCount_ = 0;
    int timeHistoryCount_ = 0;
    std::vector<int> staticChosen_;
    std::vector<int> timeHistoryChosen_;
};

}  // namespace bw
