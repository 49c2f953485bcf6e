#pragma once
// The Member Orientation dialog: the roll angle of the selected members' sections, typed
// (an expression in each member's own variables) or set by dragging round the preview,
// and the two section flips. The preview's outline, axes and drag are plain functions.
#include <vector>

#include "controls/Dialog.h"
#include "controls/UserControl.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/settings/IntRect.h"

namespace bw {

class TFrameModel;
class TSectionLibrary;

// Shapes 1..12 as the section library numbers them; any other shows as the I section.
int PreviewShape(int shape);
// The outline of the shape in the box, unturned (no vertices for tubes and round bars).
std::vector<TIntPoint> OrientationOutline(int shape, const TIntRect& box);
// A vertex turned by `angle` (radians, anticlockwise on the screen) about the centre,
// after the flips.
TIntPoint TurnedVertex(const TIntPoint& p, const TIntPoint& centre, double angle, bool flipXX, bool flipYY);
// The ends of the y and x axes drawn from the centre (20 pixels long).
struct TPreviewAxes {
    TIntPoint y, x;
};
TPreviewAxes PreviewAxes(const TIntPoint& centre, double angle, bool flipXX, bool flipYY);
// Bearing of the point about the rectangle's centre, whole degrees 0..359: 0 straight up,
// clockwise, the shorter side scaled to the longer.
int PointBearingInRect(const TIntRect& rect, const TIntPoint& p);
// The angle after the mouse moved from bearing `from` to bearing `to` (a clockwise move
// lowers it), in whole degrees and brought into -pi..pi.
double DraggedAngle(double angle, int from, int to);

class TMemberOrientationDialog;

class TOrientationPreview : public TUserControl {
public:
    explicit TOrientationPreview(TMemberOrientationDialog& dialog) : dialog_(dialog) {}
    void Paint() override;
    int OnMouseDown(int x, int y, int shift) override;
    bool flipXX = false;
    bool flipYY = false;

private:
    TMemberOrientationDialog& dialog_;
};

class TMemberOrientationDialog : public TDialog {
public:
    TMemberOrientationDialog(TFrameModel& model, const TSectionLibrary& sections, const TNumericsFormat& numbers);

    bool OnInitDialog() override;
    void OnEditChange(int id) override;
    void OnSelChange(int id) override;
    void OnCommand(int id) override;
    void OnOK() override;

    // The angle field shows the angle (radians); with `reload` the preview follows.
    void SetAngle(double angle, bool reload);
    double CurrentAngle() const { return angle_; }
    int Shape() const { return shape_; }
    const TOrientationPreview& PreviewState() const { return preview_; }

private:
    // The angle text for every selected member, or false after the message.
    bool PlanAngles(const std::string& text, std::vector<std::pair<int, double>>& plan);
    void TakeTypedAngle(int id);

    TFrameModel& model_;
    const TSectionLibrary& sections_;
    int first_ = 0;
    int shape_ = 1;
    double angle_ = 0.0;
    TOrientationPreview preview_;
};

// Runs the dialog on the members selected in the Frame window; true after OK.
bool RunMemberOrientationCommand(TFrameModel& model, const TSectionLibrary& sections, const TNumericsFormat& numbers);

}  // namespace bw
