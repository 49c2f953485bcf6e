#pragma once
// Whether a family of a model window draws an object: visible under the model's masking
// and the Frame window's clipping, and on the device (everything is in picture mode).
#include "graphics/DrawTarget.h"
#include "views/ModelScene.h"

namespace bw {

inline bool IsJointShown(const TDrawTarget& dc, const TModelScene& scene, int j) {
    return IsJointVisible(scene.Model(), scene.structure.clipping, j) && JointOnScreen(dc, scene.structure, j, false);
}

inline bool IsMemberShown(const TDrawTarget& dc, const TModelScene& scene, int m) {
    return IsMemberVisible(scene.Model(), scene.structure.clipping, m) && MemberOnScreen(dc, scene.structure, m, false);
}

inline bool IsSpringMemberShown(const TDrawTarget& dc, const TModelScene& scene, int i) {
    return IsSpringMemberVisible(scene.Model(), scene.structure.clipping, i) &&
           SpringMemberOnScreen(dc, scene.structure, i, false);
}

}  // namespace bw
