#pragma once
// The Steel Grade page: a grade of the current code's tables (for AS4100 and NZS3404 a
// standard first, then one of its grades) or typed strengths, which select the grade they
// match, and the member's fabrication.
#include "design/codes/CodeCheckers.h"
#include "design/codes/CodeDispatch.h"
#include "dialogs/design/DesignSettingsPage.h"
#include "dialogs/design/SteelPageRules.h"

namespace bw {

class TSteelGradePage : public TDesignSettingsPage {
public:
    explicit TSteelGradePage(TMemberSheetData& data);

    void OnEditChange(int id) override;
    void OnSelChange(int id) override;
    int GetMainControlId() override;

protected:
    void FillLists() override;
    void Load() override;
    bool Store() override;
    void WriteEntry(TDesignRecord& record, int entry) override;
    bool UsesEntryVariables() const override { return false; }

private:
    bool HasStandards() const;
    // The grade list of the current standard, then the choice and its strengths shown.
    void ShowChoice();
    // The strengths of a table grade become the kept ones.
    void TakeGradeStrengths();
    void ShowStrengths();
    // The typed strengths (SI, positive); false after the message of the one that failed.
    bool ReadStrengths(bool report);
    int ChosenFabrication();

    // The grade tables are constant data of the codes' checkers.
    TCodeCheckers checkers_;
    TCodeDispatch codes_;
    TGradeChoice choice_;
    double fy_ = 0.0;
    double fu_ = 0.0;
};

}  // namespace bw
