#pragma once
// The Bending settings of design entries: for the AS4100 and NZS3404 codes the lateral
// restraints with their types at each flange, the load height and the stiffener spacing
// (TBendingRestraintsPage); for the other codes the unbraced lengths, the bending
// coefficient and the web stiffener spacing (TBendingPage).
#include <string>

#include "dialogs/design/DesignSettingsPage.h"
#include "model/design/RestraintPoints.h"
#include "tables/data/RestraintGridTable.h"
#include "tables/grid/GridCore.h"

namespace bw {


class TBendingPage : public TDesignSettingsPage {
public:
    explicit TBendingPage(TMemberSheetData& data);
    int GetMainControlId() override;
    void DoDataExchange(TDataExchange& dx) override;

protected:
    void Load() override;
    bool Store() override;
    void WriteEntry(TDesignRecord& record, int entry) override;

private:
    // Evaluates the four texts; false after the first one's message.
    bool ReadTexts(int entry, double& lbx, double& lby, double& cb, double& a);

    std::string lbx_, lby_, cb_, a_;
};

class TBendingRestraintsPage : public TDesignSettingsPage {
public:
    explicit TBendingRestraintsPage(TMemberSheetData& data);
    int GetMainControlId() override;
    void DoDataExchange(TDataExchange& dx) override;
    void OnCommand(int id) override;
    void OnKillFocus(int id) override;

    // The restraints grid over the page's own list (the page shows it where the template
    // keeps its room).
    TGridCore& Grid() { return grid_; }
    const TRestraintPointList& Restraints() const { return points_; }

protected:
    void FillLists() override;
    void Load() override;
    bool Store() override;
    void WriteEntry(TDesignRecord& record, int entry) override;

private:
    // The buttons: a point after the selected rows, the selected rows deleted, the
    // restraints generated anew.
    void InsertRestraint();
    void DeleteRestraints();
    void GenerateRestraintsByDialog();
    void ResizeFromCountField();
    // The count field and the grid show the list again.
    void Refresh();

    TRestraintPointList points_;
    TRestraintGridTable table_;
    TGridCore grid_;
    std::string count_, spacing_;
    int loadHeight_ = 1;
};

}  // namespace bw
