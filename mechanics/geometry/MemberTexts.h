#pragma once
// Labels and display texts of members and spring members, and the edits of a
// member's label, roll angle, length and slope.
#include <cstdint>
#include <string>

#include "model/records/FrameModel.h"

namespace bw {

// At most 15 characters: stored, 1. Longer: the label stays, 0, and with
// `report` the message "Label must be no longer than 15 characters long".
int SetMemberLabel(TFrameModel& model, int member, const std::string& text, bool report);
int SetSpringMemberLabel(TFrameModel& model, int springMember, const std::string& text,
                         bool report);

std::string MemberLabel(const TFrameModel& model, int member);
std::string SpringMemberLabel(const TFrameModel& model, int springMember);
std::string JointLabel(const TFrameModel& model, int joint);
// The number; with the flag and a non-empty label followed by " (label)".
std::string MemberDisplayText(const TFrameModel& model, int member, bool withLabel);
std::string SpringMemberDisplayText(const TFrameModel& model, int springMember, bool withLabel);

int IsInDesignMember(const TFrameModel& model, int member);
// The end fixity word as stored, most significant byte first.
uint16_t MemberFixityBits(const TFrameModel& model, int member);

int SetMemberOrientationAngle(TFrameModel& model, int member, double angle);
// Moves joint B so that the member (offsets applied) has length L and slope
// theta (radians), keeping its horizontal direction (global X when it had
// none); stores L as the member's length and clears the member rotation cache.
int SetMemberLengthAndSlope(TFrameModel& model, int member, double length, double slope);
int SetSpringMemberLengthAndSlope(TFrameModel& model, int springMember, double length,
                                  double slope);

}  // namespace bw
