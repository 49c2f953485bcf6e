#pragma once
// For the length of a scope, the system is one of those that draw at 16-bit
// coordinates (operating-system kind 3).
#include <optional>

#include "platform/Service.h"
#include "platform/SystemInfo.h"

namespace bw::test {

class SixteenBitSystem {
public:
    SixteenBitSystem() : scope_(std::in_place, queries_) { plat::RefreshSystemInfo(); }
    ~SixteenBitSystem() {
        scope_.reset();
        plat::RefreshSystemInfo();
    }
    SixteenBitSystem(const SixteenBitSystem&) = delete;
    SixteenBitSystem& operator=(const SixteenBitSystem&) = delete;

private:
    class Queries : public plat::SystemQueries {
    public:
        plat::TSystemInfo Read() const override {
            plat::TSystemInfo info;
            info.osKind = 3;
            return info;
        }
    };
    Queries queries_;
    std::optional<plat::ScopedService<plat::SystemQueries>> scope_;
};

}  // namespace bw::test
