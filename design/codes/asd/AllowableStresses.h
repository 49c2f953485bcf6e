#pragma once
// The allowable stresses of one design entry under the allowable-stress code, worked out by
// the member set-up of each load case and read by the check kinds. The checker keeps one
// record per entry; the records are never saved, so after a model is opened they hold
// zeros until a check sets the entries up.

namespace bw {

// Pascals; without the load case's allowable stress factor, which the checks apply.
struct AllowableStresses {
    float FbxTension = 0.0f;
    float FbxCompression = 0.0f;
    float FbyTension = 0.0f;
    float FbyCompression = 0.0f;
    float FtGross = 0.0f;
    float FtNet = 0.0f;
    float Fv = 0.0f;
    float Fa = 0.0f;
};

}  // namespace bw
