/*
 * Reads and writes the labels of frame members and builds their display texts, and edits roll
 * angle, length and slope. Members and spring members pass their records to the same helpers, so
 * both follow the same rules. Label and roll edits change one record, while the length and slope
 * edit also moves joint B in the model. That edit tries out places for the joint without touching
 * the model, and writes the position once when the search ends.
 */
#include "mechanics/geometry/MemberTexts.h"

#include <cmath>
#include <numbers>

#include "core/geometry/MemberTransform.h"
#include "core/strings/ErrorMessages.h"
#include "core/strings/StringHelpers.h"
#include "core/strings/StringLists.h"
#include "mechanics/geometry/MemberGeometry.h"
#include "resources/StringIds.h"

namespace bw {

namespace {

// Used in two senses: radians from the vertical for a slope, and a horizontal length below which a
// member counts as having no horizontal direction.
constexpr double kAngleTolerance = 1e-6;
constexpr int kMaxPlacingSteps = 50;

// A text of exactly kLabelLength characters is still accepted. A refused text leaves the record
// untouched, so the old label remains valid after a return of 0.
int SetLabel(TMemberCommon& record, const std::string& text, bool report) {
    if (CharCount(text) <= kLabelLength) {
        record.Label = text;
        return 1;
    }
    if (report)
        ShowErrorText(0, FormatStrMenuText(texts::Labels::LabelTooLong,
                                           std::to_string(kLabelLength)));
    return 0;
}

std::string NumberedText(int number, const std::string& label, bool withLabel) {
    std::string text = std::to_string(number);
    // Number 7 with label B1 gives "7 (B1)"; an empty label gives plain "7" rather than empty
    // brackets.
    if (withLabel && !label.empty()) text += " (" + label + ")";
    return text;
}

// End e of the record with joint B at `jointB`, without touching the model.
TPoint3D EndWithJointB(const TFrameModel& model, const TMemberCommon& record, int e,
                       const TPoint3D& jointB) {
    const TPoint3D a = model.Joints.At(record.EndJoint(1)).Position;
    const TPoint3D joint = e == 1 ? a : jointB;
    if (!record.HasEndOffset(e)) return joint;
    TPoint3D offset = record.EndOffsets[e == 1 ? 0 : 1];
    // These offsets turn with the trial line from a to jointB, so even the position of end 1
    // depends on where joint B is tried.
    if (record.MemberFlags & MemberFlag::OffsetsInMemberAxes)
        MemberToGlobalVector(a, jointB, record.RollAngle, offset.x, offset.y, offset.z);
    return AddVectors(joint, offset);
}

int SetLengthAndSlope(TFrameModel& model, TMemberCommon& record, double length, double slope) {
    const TMemberGeometry g(model.Joints, record);
    const TPoint3D e1 = g.EndPosition(1);
    TPoint3D e2;
    if (std::fabs(std::fabs(slope) - std::numbers::pi / 2) >= kAngleTolerance) {
        const TPoint3D d = SubtractVectors(g.EndPosition(2), e1);
        const double h = std::hypot(d.x, d.z);
        const double hx = h >= kAngleTolerance ? d.x / h : 1.0;
        const double hz = h >= kAngleTolerance ? d.z / h : 0.0;
        // A length of 5 with cosine 0.8 and sine 0.6 gives a run of 4 and a rise of 3; hx and hz
        // then share the run between global x and z.
        const double run = length * std::cos(slope);
        e2 = {e1.x + run * hx, e1.y + length * std::sin(slope), e1.z + run * hz};
    } else {
        // Only slopes close to plus or minus pi/2 get here, so one that is not upward is downward.
        const double rise = std::fabs(slope - std::numbers::pi / 2) < kAngleTolerance ? length : -length;
        e2 = {e1.x, e1.y + rise, e1.z};
    }
    // Joint B goes where the member runs from end 1 to e2. An offset held in
    // member axes turns with the line between the joints, and so moves end 1
    // too: the place is found by correction before the joint is moved once.
    const TPoint3D vector = SubtractVectors(e2, e1);
    const int b = record.EndJoint(2);
    // The first guess uses the offset of end 2 as it stands before the move. Offsets that do not
    // turn with the member need at most one correction, apart from rounding.
    TPoint3D joint = SubtractVectors(e2, g.EndOffsetVector(2, 1));
    const double tolerance = 1e-12 * (1.0 + Length3(e2));
    for (int step = 0; step < kMaxPlacingSteps; ++step) {
        // The miss is the wanted vector from end 1 to end 2 less the one this trial gives;
        // shifting the joint by it would be exact if the offsets stayed still.
        const TPoint3D miss = SubtractVectors(
            vector, SubtractVectors(EndWithJointB(model, record, 2, joint),
                                    EndWithJointB(model, record, 1, joint)));
        if (Length3(miss) <= tolerance) break;
        joint = AddVectors(joint, miss);
    }
    // Moving the joint may turn the member round (the model's direction rule).
    model.SetJointPosition(b, joint);
    record.Length = length;
    // The line between the joints has changed, so a rotation cached for the old line must not be
    // reused.
    ResetMemberTransformCache();
    return 1;
}

}  // namespace

int SetMemberLabel(TFrameModel& model, int member, const std::string& text, bool report) {
    return SetLabel(model.Members.At(member), text, report);
}

int SetSpringMemberLabel(TFrameModel& model, int springMember, const std::string& text,
                         bool report) {
    return SetLabel(model.SpringMembers.At(springMember), text, report);
}

std::string MemberLabel(const TFrameModel& model, int member) {
    return model.Members.At(member).Label;
}

std::string SpringMemberLabel(const TFrameModel& model, int springMember) {
    return model.SpringMembers.At(springMember).Label;
}

std::string JointLabel(const TFrameModel& model, int joint) { return model.Joints.At(joint).Label; }

std::string MemberDisplayText(const TFrameModel& model, int member, bool withLabel) {
    return NumberedText(member, MemberLabel(model, member), withLabel);
}

std::string SpringMemberDisplayText(const TFrameModel& model, int springMember, bool withLabel) {
    return NumberedText(springMember, SpringMemberLabel(model, springMember), withLabel);
}

int IsInDesignMember(const TFrameModel& model, int member) {
    return model.Members.At(member).DesignMemberNumber > 0 ? 1 : 0;
}

uint16_t MemberFixityBits(const TFrameModel& model, int member) {
    const auto& bytes = model.Members.At(member).EndFixity.Bytes;
    // Bytes 0x12 and 0x34 give 0x1234, whatever the byte order of the machine.
    return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

int SetMemberOrientationAngle(TFrameModel& model, int member, double angle) {
    model.Members.At(member).RollAngle = angle;
    return 1;
}

int SetMemberLengthAndSlope(TFrameModel& model, int member, double length, double slope) {
    return SetLengthAndSlope(model, model.Members.At(member), length, slope);
}

int SetSpringMemberLengthAndSlope(TFrameModel& model, int springMember, double length,
                                  double slope) {
    return SetLengthAndSlope(model, model.SpringMembers.At(springMember), length, slope);
}

}  // namespace bw
