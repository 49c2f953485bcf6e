#pragma once
// The Data Export dialog in front of Shift with Copy: the format, the geometry it takes,
// the line ends of the text formats, the drawing scale (typed as the N of "1:N" or taken
// from the named scales) and then the file. Its choices go into the export options of
// the program's writer and stay there for the run of the program.
#include <string>

#include "controls/Dialog.h"

namespace bw {

struct TExportOptions;
class TExportGeometryTable;
class TScaleList;

// What the caller hands the dialog: the text shown in place of "Message:", the scale and
// 3D flag it gets back on OK, the length unit (written back unchanged) and the geometry
// types each format accepts.
struct TDataExportRequest {
    std::string message;
    double& scale;
    int& unitIndex;
    int& is3D;
    const TExportGeometryTable& allowed;
};

class TDataExportDialog : public TDialog {
public:
    TDataExportDialog(TExportOptions& state, TScaleList& scales, const TNumericsFormat& numbers,
                      const TDataExportRequest& request);

    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnKillFocus(int id) override;
    void OnOK() override;
    void DoDataExchange(TDataExchange& dx) override;

private:
    void OnFormat(int row);
    void OnGeometryType(int type);
    // Enables the geometry types and line ends the chosen format takes; a checked type it
    // does not take gives way to the first one it does.
    void UpdateGeometryTypes();
    void OnScaleSelected();
    void OnScaleEdited();
    void OnScales();
    void SelectCurrentScale();
    void ShowRatio(float ratio);

    TExportOptions& state_;
    TScaleList& scales_;
    TDataExportRequest request_;
    int formatRow_ = 0;        // row of the format table: dialog format code less 5
    int geometryChecked_ = 0;  // the type whose radio was last checked (1 to 5); 0 none
    int geometryType_ = 1;     // the chosen format's remembered type
    std::string denominator_;
};

// Runs the dialog modally; 1 when it closed with OK (the file chosen), else 0.
int RunDataExportDialog(TExportOptions& state, TScaleList& scales, const TNumericsFormat& numbers,
                        const TDataExportRequest& request);

}  // namespace bw
