#pragma once
// The geometry generators: a regular frame, a pitched portal, a continuous beam and a
// circular arc, each appended to the model with the next free joint and member numbers
// as plain members with the model's default attributes. Lengths in metres, angles in
// radians.
#include <array>
#include <string>
#include <vector>

#include "core/geometry/Vector3D.h"

namespace bw {

class TFrameModel;

// A grid of bays along x, storeys up y and frames along z, its first joint at the origin.
struct TFrameGrid {
    int bays = 0;
    int storeys = 0;
    int frames = 0;
    double baySpacing = 0.0;
    double storeyHeight = 0.0;
    double frameSpacing = 0.0;
};

enum class TGenerateOutcome {
    Generated,
    Nothing,       // a count of zero or less: nothing to generate
    NoMemory,      // the lists could not take the frame (or it is beyond any model's size)
    OnTopOfJoints  // a joint of the frame would stand on an existing joint
};

// The most joints or members one frame may add: beyond it the counts would overflow.
constexpr long long kMaxGeneratedRecords = 2000000;

// Joints and members the grid needs, in 64 bits so that no count overflows.
long long FrameJointCount(const TFrameGrid& grid);
long long FrameMemberCount(const TFrameGrid& grid);

// Columns and beams frame by frame, each frame's levels above the base tied to the next
// frame. A refusal leaves the model's joint and member counts as they were.
TGenerateOutcome GenerateFrame(TFrameModel& model, const TFrameGrid& grid);

// Five joints (left base, left eaves, apex, right eaves, right base) and four members in
// the x-y plane; a negative slope gives a valley. No joints are looked for.
// False when a list could not grow (what was made stays).
bool GeneratePortal(TFrameModel& model, double width, double columnHeight, double slope);

// A beam from the origin along x, one member per span. No joints are looked for.
// False when a list could not grow (what was made stays).
bool GenerateBeam(TFrameModel& model, const std::vector<double>& spans);

// The arc's plane in a view of projection type 1..6 (front, top, right, left, rear,
// bottom): the global axes (0 x, 1 y, 2 z) of its first and second plane axes.
struct TArcPlane {
    int first = 0;
    int second = 1;
    // The picture with start and end exchanged (seen from behind).
    bool reversed = false;
};
TArcPlane ArcPlaneOf(int projectionType);
// The point (u, v) of the plane in 3D; the plane passes through the origin.
TPoint3D ArcPlanePoint(const TArcPlane& plane, double u, double v);

struct TArc {
    double centreU = 0.0;
    double centreV = 0.0;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    int members = 0;
    // Joints found on the arc's points are used instead of new ones.
    bool connect = false;
};

// True when consecutive points of the arc stand far enough apart to be distinct joints.
bool ArcPointsDistinct(const TArc& arc);

// n equal members from the start angle to the end angle, angles running from the first
// plane axis towards the second. A point that falls on the joint of the point before
// makes no member. False when a list could not grow (what was made stays).
bool GenerateArc(TFrameModel& model, const TArc& arc, const TArcPlane& plane);

}  // namespace bw
