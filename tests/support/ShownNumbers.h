#pragma once
// The number format that what is not handed one writes in, set for a scope's life: the
// scope's own format (the default one unless given), which the test may change; the
// previous one comes back afterwards.
#include "core/numbers/NumberFormat.h"
#include "core/units/DisplayFormat.h"

namespace bw::test {

class ShownNumbersScope {
public:
    explicit ShownNumbersScope(TNumericsFormat format = {}) : format_(format), previous_(&ShownNumbers()) {
        ShowNumbersOf(&format_);
    }
    ~ShownNumbersScope() { ShowNumbersOf(previous_); }
    ShownNumbersScope(const ShownNumbersScope&) = delete;
    ShownNumbersScope& operator=(const ShownNumbersScope&) = delete;

    TNumericsFormat& Format() { return format_; }

private:
    TNumericsFormat format_;
    const TNumericsFormat* previous_;
};

}  // namespace bw::test
