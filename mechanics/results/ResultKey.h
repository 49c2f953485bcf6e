#pragma once
// The key of one result: kind 0 a static load case (sub-kind 0 linear, 1
// nonlinear), kind 1 a mode shape, kind 2 a time-history item; the index is
// the 1-based case, mode or item number.
#include <cstdint>

namespace bw {

struct ResultKey {
    int32_t kind = 0;
    int32_t subKind = 0;
    int32_t index = 0;

    friend bool operator==(const ResultKey&, const ResultKey&) = default;
};

inline bool IsStaticKey(const ResultKey& key) { return key.kind == 0; }
// The only key that the element matrices treat as nonlinear.
inline bool IsNonlinearStaticKey(const ResultKey& key) {
    return key.kind == 0 && key.subKind == 1;
}

// 0 linear static, 1 mode shapes, 2 time history, 3 nonlinear static.
inline int ResultFamilyOf(const ResultKey& key) {
    if (key.kind == 0 && key.subKind == 1) return 3;
    if (key.kind == 1) return 1;
    if (key.kind == 2) return 2;
    return 0;
}

}  // namespace bw
