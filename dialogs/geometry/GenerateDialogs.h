#pragma once
// The dialogs of the geometry generators (the chooser, frame, portal, continuous beam and
// arc) and of Size and Rescale. Each is built for one run and starts from its fixed
// defaults; the values it holds are in model units once it closed with OK.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "controls/PictureButton.h"
#include "controls/UserControl.h"
#include "model/queries/ModelExtents.h"
#include "tools/generate/Generators.h"

namespace bw {

// The generator the chooser gives.
enum class TGenerator { Beam = 1, Arc = 2, Portal = 3, Frame = 4 };

class TGenerateDialog : public TDialog {
public:
    TGenerateDialog();
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    TGenerator Choice() const { return choice_; }

private:
    TGenerator choice_ = TGenerator::Beam;
    std::array<TPictureButton, 4> pictures_;
};

// Runs the chooser; false on Cancel.
bool ChooseGenerator(TGenerator& choice);

class TGenerateFrameDialog : public TDialog {
public:
    explicit TGenerateFrameDialog(const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnOK() override;
    const TFrameGrid& Grid() const { return grid_; }

private:
    TFrameGrid grid_;
};

class TGeneratePortalDialog : public TDialog {
public:
    explicit TGeneratePortalDialog(const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnOK() override;
    double Width() const { return width_; }
    double ColumnHeight() const { return height_; }
    double Slope() const { return slope_; }

private:
    double width_ = 0.0;
    double height_ = 0.0;
    double slope_ = 0.0;
};

// The beam's spans as the dialog's grid shows them: the span number and its length in
// the display unit. Rows and columns count from 1.
class TSpanTable {
public:
    TSpanTable(std::vector<double>& spans, const TNumericsFormat& numbers) : spans_(spans), numbers_(numbers) {}
    int RowCount() const { return static_cast<int>(spans_.size()); }
    static constexpr int ColumnCount() { return 2; }
    // The length's heading has the unit on its second line.
    static std::string Heading(int column);
    static bool IsEditable(int column) { return column == 2; }
    std::string CellText(int row, int column) const;
    // A length that is no number, or too short to part two joints, is refused with its
    // message; false for a cell that takes no entry or was refused.
    bool SetCellText(int row, int column, const std::string& text);

private:
    std::vector<double>& spans_;
    const TNumericsFormat& numbers_;
};

class TGenerateBeamDialog : public TDialog {
public:
    explicit TGenerateBeamDialog(const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnEditChange(int id) override;
    void OnOK() override;
    const std::vector<double>& Spans() const { return spans_; }
    TSpanTable& Table() { return table_; }
    // The grid's rows changed (the window side listens).
    std::function<void()> spansChanged;

private:
    // Reads the span count and resizes the spans to it; false when it was refused.
    bool TakeSpanCount();

    std::vector<double> spans_;
    TSpanTable table_{spans_, Numbers()};
};

class TGenerateArcDialog : public TDialog {
public:
    // The plane is that of the view of projection type 1..6.
    TGenerateArcDialog(int projectionType, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnOK() override;
    const TArc& Arc() const { return arc_; }
    const TArcPlane& Plane() const { return plane_; }

private:
    TArcPlane plane_;
    TArc arc_;
    TPictureControl picture_;
};

// The box the model windows are zoomed to, typed; fields left as shown keep the exact
// value of the box.
class TSizeDialog : public TDialog {
public:
    TSizeDialog(const TModelBox& box, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnOK() override;
    // The box after OK: the typed one, or the one given when a minimum exceeds its maximum.
    const TModelBox& Box() const { return box_; }

private:
    TModelBox box_;
    std::array<std::string, 6> shown_;
};

class TRescaleDialog : public TDialog {
public:
    explicit TRescaleDialog(const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnOK() override;
    const TPoint3D& Factors() const { return factors_; }

private:
    TPoint3D factors_{1.0, 1.0, 1.0};
};

}  // namespace bw
