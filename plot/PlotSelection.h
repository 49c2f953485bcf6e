#pragma once
// What the Plot window has picked: the design entry whose diagrams and member details
// it shows, and a joint.
#include <cstdint>

namespace bw {

struct TPlotSelection {
    int32_t DesignEntry = 0;  // a design member, or minus a member number; 0 none
    int32_t Joint = 0;        // 0 none
};

}  // namespace bw
