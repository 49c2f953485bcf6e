#pragma once
// The dialogs in front of a drawing import. Both show three rows, one per model axis, each
// naming the file axis that feeds it and its sign, and the file's length unit:
// - the Import Options dialog edits the program's list of import configurations (every
//   edit goes into the list at once, so it survives Cancel) and picks the one to use;
// - the Import dialog holds one parameter set of its own.
#include <array>
#include <cstdint>
#include <string>

#include "controls/Dialog.h"

namespace bw {

class TImportOptions;

// The axis rows and the units group the two dialogs share. Rows: 0 the model X, 1 Y, 2 Z.
class TImportAxesDialog : public TDialog {
public:
    TImportAxesDialog(int templateId, std::string prompt, bool relabelAxes, bool hideThirdAxis);

    // Gives row `row` the file axis a; any other row that used a takes this row's old axis.
    void ChooseAxis(int row, int32_t axis);

protected:
    virtual int32_t& AxisOf(int row) = 0;
    virtual int32_t& SignOf(int row) = 0;
    virtual int32_t& Units() = 0;
    // A units button was clicked (the units are already set).
    virtual void OnUnitsClicked() {}

    void SetRowOptions(std::string prompt, bool relabelAxes, bool hideThirdAxis);
    // Prompt, relabelling, hiding of the third row.
    void InitRows();
    void RefreshAxes();
    void RefreshSigns();
    void RefreshUnits();
    // The number of the checked units button, or the units as they were.
    int32_t CheckedUnits();
    static bool IsUnitsButton(int id);
    // Handles the unit, sign and axis buttons; false for any other control.
    bool OnRowCommand(int id);

private:
    std::string prompt_;
    bool relabel_;
    bool hideThird_;
};

class TImportOptionsDialog : public TImportAxesDialog {
public:
    TImportOptionsDialog(TImportOptions& options, std::string prompt, bool relabelAxes, bool hideThirdAxis);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;
    void OnEditChange(int id) override;
    void OnSelChange(int id) override;
    void DoDataExchange(TDataExchange& dx) override;

    // Shows configuration k (1..count): it becomes current and the format's binding.
    void ShowConfiguration(int k);

protected:
    int32_t& AxisOf(int row) override;
    int32_t& SignOf(int row) override;
    int32_t& Units() override;
    void OnUnitsClicked() override;

private:
    void FillList();
    void ShowArcLength();
    void Add();
    void Delete();

    TImportOptions& options_;
    std::string name_;
    std::string arcText_;
};

// The one parameter set of the Import dialog.
struct TImportParameters {
    int32_t units = 2;  // 0 mm, 1 cm, 2 metres, 3 feet, 4 inches
    std::array<int32_t, 3> axis{0, 1, 2};  // forward, starboard, up rows
    std::array<int32_t, 3> sign{1, 1, 1};  // 1 "+ve", 0 "-ve"; the up row negates at 1
};

class TImportDialog : public TImportAxesDialog {
public:
    TImportDialog() : TImportAxesDialog(3500, {}, false, false) {}

    // Stores the three values, runs the dialog; 1 when it ended with OK.
    int RunImportDialog(const std::string& prompt, bool relabelAxes, bool hideThirdAxis);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

    double UnitFactor() const;
    double MapX(double x, double y, double z) const;
    double MapY(double x, double y, double z) const;
    double MapZ(double x, double y, double z) const;
    void CopyFrom(const TImportDialog& other) { parameters = other.parameters; }

    TImportParameters parameters;

protected:
    int32_t& AxisOf(int row) override { return parameters.axis[static_cast<size_t>(row)]; }
    int32_t& SignOf(int row) override { return parameters.sign[static_cast<size_t>(row)]; }
    int32_t& Units() override { return parameters.units; }
};

// Sets the format being imported (the name of its binding, and its kind).
void SetImportFormat(const std::string& name, int kind);
// Runs the Import Options dialog over the program's import options; 1 when it ended with
// OK, 0 on Cancel. In tests the installed dialog host plays the user.
int RunImportOptions(const std::string& prompt, bool relabelAxes, bool hideThirdAxis);

}  // namespace bw
