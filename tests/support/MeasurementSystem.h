/*
 * Installs its own system queries, which answer with a default record whose metric flag is the one
 * the test chose, and refreshes the system information after each change of the flag.
 */
#pragma once
// For the length of a scope, the user's locale measures in the metric system or not.
#include <optional>

#include "platform/Service.h"
#include "platform/SystemInfo.h"

namespace bw::test {

class ScopedMeasurementSystem {
public:
    explicit ScopedMeasurementSystem(bool metric = true) : scope_(std::in_place, queries_) { SetMetric(metric); }
    ~ScopedMeasurementSystem() {
        // The scope has to end before the refresh, which would otherwise still run with this
        // object's queries installed.
        scope_.reset();
        plat::RefreshSystemInfo();
    }
    ScopedMeasurementSystem(const ScopedMeasurementSystem&) = delete;
    ScopedMeasurementSystem& operator=(const ScopedMeasurementSystem&) = delete;

    void SetMetric(bool metric) {
        queries_.metric = metric;
        plat::RefreshSystemInfo();
    }

private:
    class Queries : public plat::SystemQueries {
    public:
        plat::TSystemInfo Read() const override {
            plat::TSystemInfo info;
            info.metric = metric;
            return info;
        }
        bool metric = true;
    };
    // Declared before scope_, which is handed it on construction, and so also destroyed after it.
    Queries queries_;
    std::optional<plat::ScopedService<plat::SystemQueries>> scope_;
};

}  // namespace bw::test
