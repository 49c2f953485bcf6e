#pragma once
// The allowable stresses of the allowable-stress code, one record per design entry,
// worked out by the member set-up of each load case and read by the check kinds. The
// records are never saved: a store sized after a model is opened holds zeros until a
// check sets its entries up.
#include <cstdint>

#include "core/containers/GrowableArray.h"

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

class TAllowableStressStore {
public:
    static constexpr int kGrowStep = 15;

    // Exactly n records; those kept keep their values, new ones are zero. n = 0 frees
    // them all. 0, with error code 8 and the records as they were, when memory ran out.
    int SetSize(int n, int step = kGrowStep);
    int Count() const { return records_.GetSize(); }
    // Record m (1-based); nullptr outside the store.
    AllowableStresses* Find(int m);
    const AllowableStresses* Find(int m) const;
    // Removes record m; the later ones move down. 0 for an m outside the store.
    int RemoveAt(int m);
    uint8_t ErrorCode() const { return error_; }

private:
    TGrowableArray<AllowableStresses> records_;
    uint8_t error_ = 0;
};

}  // namespace bw
