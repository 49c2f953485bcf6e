#pragma once
// What the readers of results take at an element's ends: the displacements of its end
// joints in a result slot, and the transfers across its rigid offsets.
#include "core/geometry/MemberTransform.h"

namespace bw {

class TFrameModel;
struct TResultSlot;

// Element kinds as the result queries name them.
constexpr int kMemberElement = 1;
constexpr int kSpringMemberElement = 2;

// The twelve displacements of an element's end joints in a slot, widened to doubles.
void MemberEndDisplacements(const TFrameModel& model, const TResultSlot& slot, int kind, int element,
                            TVector12& out);
// Joint displacements become displacements of the element's offset ends.
void MemberOffsetTransform(const TFrameModel& model, int kind, int element, TVector12& v);
// Forces at the element's offset ends become forces and moments at its joints.
void OffsetForceTransfer12(const TFrameModel& model, int kind, int element, TVector12& v);

}  // namespace bw
