#pragma once
// What the drawing layer needs to know of printing: whether a print pass is drawing a
// page set now. The printing subsystem sets it for the time it prints; until one runs
// the answer is no.
#include "platform/Service.h"

namespace bw {

class TPrintStatus {
public:
    virtual ~TPrintStatus() = default;
    virtual bool PrintInProgress() const = 0;
};

}  // namespace bw

template <>
bw::TPrintStatus& plat::ServiceSlot<bw::TPrintStatus>::Fallback();

namespace bw {

inline bool PrintInProgress() { return plat::ServiceSlot<TPrintStatus>::Get().PrintInProgress(); }

}  // namespace bw
