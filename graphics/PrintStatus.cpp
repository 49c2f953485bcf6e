/*
 * Supplies the default print status: one shared object, made on first use, that answers no.
 */
#include "graphics/PrintStatus.h"

namespace {

class TNoPrintPass : public bw::TPrintStatus {
public:
    bool PrintInProgress() const override { return false; }
};

}  // namespace

template <>
bw::TPrintStatus& plat::ServiceSlot<bw::TPrintStatus>::Fallback() {
    static TNoPrintPass none;
    return none;
}
