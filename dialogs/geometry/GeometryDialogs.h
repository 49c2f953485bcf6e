#pragma once
// The Geometry commands' dialogs. Each reads its fields only on OK (or as the user
// types, where an end follows a joint number), converts them from the display units and
// hands its values to the caller; none changes the model except the Joint dialog, whose
// OK stores the joint's position and label.
#include <array>

#include "controls/Dialog.h"
#include "core/geometry/Vector3D.h"
#include "model/merge/ModelMerge.h"

namespace bw {

class TFrameModel;

// One member by its two ends: a joint number each, or coordinates.
class TAddMemberDialog : public TDialog {
public:
    // The caller's ends: joint numbers (0: given by coordinates) and points in metres.
    TAddMemberDialog(const TFrameModel& model, int& fromJoint, int& toJoint, TPoint3D& fromPoint, TPoint3D& toPoint,
                     const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnEditChange(int id) override;
    void OnOK() override;

private:
    struct TEnd {
        int numberId;
        std::array<int, 3> coordinateIds;
        int& joint;
        TPoint3D& point;
        std::array<bool, 3> edited{};
    };
    // The end's fields show joint j and its point becomes j's position.
    void FillFromJoint(TEnd& end, int j);
    // OK's reading of one end; false when it is not valid.
    bool ReadEnd(TEnd& end);

    const TFrameModel& model_;
    TEnd from_;
    TEnd to_;
};

// One joint's coordinates and label.
class TJointDialog : public TDialog {
public:
    // Centred over `over` when given (the window the joint was picked in), else its owner.
    TJointDialog(TFrameModel& model, int joint, const TNumericsFormat& numbers, const TDrawTarget* over = nullptr);
    bool OnInitDialog() override;
    void OnEditChange(int id) override;
    void OnOK() override;

    bool PositionChanged() const { return positionChanged_; }
    bool LabelChanged() const { return labelChanged_; }

private:
    TFrameModel& model_;
    int joint_;
    const TDrawTarget* over_;
    std::array<bool, 3> edited_{};
    bool positionChanged_ = false;
    bool labelChanged_ = false;
};

// Runs the Joint dialog; true when OK changed the joint's position or its label.
bool EditJointDialog(TFrameModel& model, int joint, const TNumericsFormat& numbers, bool* positionChanged = nullptr,
                     const TDrawTarget* over = nullptr);

// The offset of the selection, or of the origin.
class TMoveDialog : public TDialog {
public:
    // `selection`: some joint is selected, so the selection can be moved.
    TMoveDialog(bool selection, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnOK() override;

    bool MovesOrigin() const { return origin_; }
    const TPoint3D& Offset() const { return offset_; }

private:
    bool selection_;
    bool origin_ = false;
    TPoint3D offset_{};
};

// A centre and three turns.
class TRotateDialog : public TDialog {
public:
    explicit TRotateDialog(const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnOK() override;

    const TPoint3D& Centre() const { return centre_; }
    // Radians about x, y and z.
    const TPoint3D& Angles() const { return angles_; }

private:
    TPoint3D centre_{};
    TPoint3D angles_{};
};

// The copies' count, kind, spacings and what they carry; OK writes the caller's record.
class TDuplicateDialog : public TDialog {
public:
    TDuplicateDialog(TDuplicateSettings& settings, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    // Labels, units and spacings of the current kind; the boxes follow it.
    void ShowKind();

    TDuplicateSettings& settings_;
    TDuplicateSettings edited_;
};

// The extrusion vector and whether the far ends join joints found there; OK stores the
// vector as the Duplicate dialog's linear spacing and the box as its Connect.
class TExtrudeDialog : public TDialog {
public:
    TExtrudeDialog(TDuplicateSettings& settings, const TNumericsFormat& numbers);
    bool OnInitDialog() override;
    void OnOK() override;

    const TPoint3D& Vector() const { return vector_; }
    bool Connect() const { return connect_; }

private:
    TDuplicateSettings& settings_;
    TPoint3D vector_{};
    bool connect_ = true;
};

// The record as the program starts: one linear copy, no spacing, every attribute copied
// but the design data, and joined to the joints met.
TDuplicateSettings StartingDuplicateSettings();

}  // namespace bw
