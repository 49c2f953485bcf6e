#pragma once
// The reactions of a solved state as the results store keeps them: per joint, in global
// axes, what its supports and its joint springs exert on the structure, and their totals.
// A joint spring is a support too: without its share the totals would not balance the
// loads.
#include "analysis/static/ActiveDof.h"

namespace bw {

class TFrameModel;
struct TResultSlot;

// The equation of joint spring s of the model's list (1..count); 0 when it has none:
// inactive, on a joint that does not exist or on a direction that is not solved.
int JointSpringEquation(const TFrameModel& model, const TActiveDof& dof, int spring);

// supportForces: per restrained degree of freedom (r at r - 1) the force its support
// exerts, in the joint's own directions. springStretch: per equation (e at e - 1) what a
// joint spring there is stretched by (the displacement; in a damped motion the
// displacement plus beta times the velocity); its reaction is minus the stiffness times
// that. Writes the slot's reactions and totals; false when a value is not finite.
bool StoreJointReactions(const TFrameModel& model, const TActiveDof& dof, const double* supportForces,
                         const double* springStretch, TResultSlot& slot);

}  // namespace bw
