#pragma once
// For the length of a scope, the system is of a given operating-system kind; the
// sixteen-bit one is of kind 3, one of those that draw at 16-bit coordinates.
#include <optional>

#include "platform/Service.h"
#include "platform/SystemInfo.h"

namespace bw::test {

class SystemOfKind {
public:
    explicit SystemOfKind(int kind) : queries_(kind), scope_(std::in_place, queries_) { plat::RefreshSystemInfo(); }
    ~SystemOfKind() {
        scope_.reset();
        plat::RefreshSystemInfo();
    }
    SystemOfKind(const SystemOfKind&) = delete;
    SystemOfKind& operator=(const SystemOfKind&) = delete;

private:
    class Queries : public plat::SystemQueries {
    public:
        explicit Queries(int kind) : kind_(kind) {}
        plat::TSystemInfo Read() const override {
            plat::TSystemInfo info;
            info.osKind = kind_;
            return info;
        }

    private:
        int kind_;
    };
    Queries queries_;
    std::optional<plat::ScopedService<plat::SystemQueries>> scope_;
};

class SixteenBitSystem : public SystemOfKind {
public:
    SixteenBitSystem() : SystemOfKind(3) {}
};

}  // namespace bw::test
